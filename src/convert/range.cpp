// zubiScale: the range of one type, mapped onto that of another.
#include "convert/checks.hpp"
#include "convert/multiply_add.hpp"
#include "zubip/scale.h"

namespace zub::conversion {
namespace {

/// Multiplies by 255/256 and keeps the top byte.
template <class From>
struct CompressFast {
  // Works on signed values centred on zero. For u16, 65535 becomes 32767; subtracting 32767 >> 8 =
  // 127 leaves 32640, the shift by 8 gives 127, and flipping the sign bit gives 255. Likewise 0
  // goes through -32768, -32640 and -128 back to 0.
  Block<u8> operator()(const From* src) const {
    const auto topBytes = eachVector(loadBlock<From>(src), [](Vec<From> v) {
      const auto signedValue = centred(v);
      // The subtraction moves towards zero, so it cannot overflow. Both shifts round down, so the
      // result can differ from CompressAccurately: u16 32767 gives 128 here and 127 there.
      return (signedValue - (signedValue >> 8)) >> (bitsOf<From> - 8);
    });
    // The shifted values already lie in -128..127, so the signed pack narrows them without
    // changing them.
    return {flipSign(saturateBlock<s8>(topBytes)[0])};
  }

  // Flipping the top bit of an unsigned value subtracts half its range, so the same signed shifts
  // serve both kinds of source.
  static auto centred(Vec<From> v) {
    if constexpr (std::is_signed_v<From>)
      return v;
    else
      return flipSign(v);
  }
};

/// (src - lowest) * 255 / (highest - lowest), in a float that holds every source value.
template <class From>
struct CompressAccurately {
  using Real = std::conditional_t<sizeof(From) == 2, f32, f64>;
  // The highest value of the unsigned type of this size equals highest - lowest of From, so 16-bit
  // sources get 255 / 65535 = 1/257.
  static constexpr Real factor = Real(255) / highestOf<Bits<From>>;
  static constexpr Real offset = -Real(lowestOf<From>);

  // Rounds in the current mode, which compress() sets to nearest. For s16, -1 becomes 32767 after
  // the offset, and 32767 / 257 = 127.498 gives 127.
  Block<u8> operator()(const From* src) const {
    return saturateBlock<u8>(roundBlock(eachVector(loadBlock<Real>(src), [](Vec<Real> v) {
      if constexpr (std::is_signed_v<From>) v += splat<Real>(offset);
      return v * splat<Real>(factor);
    })));
  }
};

// Maps low..high linearly onto 0..255. With bounds -1 and 1, factor and offset are both 127.5, so
// -1 gives 0, 1 gives 255, and 0 gives 127.5, which rounds to the even 128.
class CompressFloats {
 public:
  CompressFloats(f32 low, f32 high)
      : low_(splat<f32>(low)),
        high_(splat<f32>(high)),
        factor_(splat<f32>(255 / (high - low))),
        offset_(splat<f32>(-low) * factor_) {}

  Block<u8> operator()(const f32* src) const {
    // Clamping comes before scaling, so an infinite source value ends as 0 or 255.
    return saturateBlock<u8>(roundBlock(eachVector(loadBlock<f32>(src), [&](Vec<f32> v) {
      // In this order a NaN becomes the upper bound.
      return max(min(v, high_), low_) * factor_ + offset_;
    })));
  }

 private:
  // offset_ is computed from factor_, so factor_ must stay declared before it: members are
  // initialised in this order, whatever the constructor lists.
  Vec<f32> low_, high_, factor_, offset_;
};

/// Repeats the byte in every byte of the result.
template <class To>
struct Spread {
  // Repeating a byte multiplies it by 257 for 16 bits and by 0x01010101 for 32, which takes 0 and
  // 255 exactly to the ends of the unsigned range.
  Block<To> operator()(const u8* src) const {
    const auto repeated =
        rearrange<bytesOf<To>>(loadBlock<u8>(src), [](int at) { return at / bytesOf<To>; });
    // The lowest value is 0 for an unsigned type and the lone sign bit for a signed one: 0x80
    // becomes 0x8080 in u16, but 0x0080 = 128 in s16.
    return blockOf<To>([&](int i) { return bitCast<To>(repeated[i]) ^ splat<To>(lowestOf<To>); });
  }
};

template <class From, class Layout>
ZubResult compress(Source<From> src, Image<u8> dst, Size roi, ZubHint hint) {
  if (const ZubResult error = checkImages(src, dst, roi, Steps::positive)) return error;
  // Every hint but zubHintAccurate takes the fast path, which is integer arithmetic and so needs
  // no rounding scope.
  if (hint != zubHintAccurate) return mapBlocks<Layout>(src, dst, roi, CompressFast<From>{});
  return withRounding(mxcsr::roundNearest,
                      [&] { return mapBlocks<Layout>(src, dst, roi, CompressAccurately<From>{}); });
}

template <class To, class Layout>
ZubResult spread(Source<u8> src, Image<To> dst, Size roi) {
  if (const ZubResult error = checkImages(src, dst, roi, Steps::positive)) return error;
  return mapBlocks<Layout>(src, dst, roi, Spread<To>{});
}

template <class Layout>
ZubResult compressFloats(Source<f32> src, Image<u8> dst, Size roi, f32 low, f32 high) {
  // Tested before the images, so a bad range is reported even if a pointer is null too. Equal
  // bounds would make CompressFloats divide by zero.
  if (high - low <= 0) return zubErrScaleRange;
  if (const ZubResult error = checkImages(src, dst, roi, Steps::positive)) return error;
  return withRounding(mxcsr::roundNearest,
                      [&] { return mapBlocks<Layout>(src, dst, roi, CompressFloats(low, high)); });
}

template <class Layout>
ZubResult spreadToFloats(Source<u8> src, Image<f32> dst, Size roi, f32 low, f32 high) {
  if (high - low <= 0) return zubErrScaleRange;
  if (const ZubResult error = checkImages(src, dst, roi, Steps::positive)) return error;
  constexpr f32 oneLevel = 1.0f / 255;
  // Level 0 gives low, and level 255 gives high up to rounding. No rounding scope is set, so the
  // caller's mode applies.
  return mapBlocks<Layout>(src, dst, roi, MultiplyAdd<u8, f32, f32>((high - low) * oneLevel, low));
}

}  // namespace
}  // namespace zub::conversion

using namespace zub;
using namespace zub::conversion;

#define ZUB_COMPRESS(name, From, Layout)                                            \
  extern "C" ZubResult name(const From* pSrc, int srcStep, u8* pDst, int dstStep,   \
                            ZubRoiSize roiSize, ZubHint hint) {                     \
    return compress<From, Layout>({pSrc, srcStep}, {pDst, dstStep}, roiSize, hint); \
  }

#define ZUB_SPREAD(name, To, Layout)                                            \
  extern "C" ZubResult name(const u8* pSrc, int srcStep, To* pDst, int dstStep, \
                            ZubRoiSize roiSize) {                               \
    return spread<To, Layout>({pSrc, srcStep}, {pDst, dstStep}, roiSize);       \
  }

// `body` is a template over the layout alone, with fixed element types that From and To must
// match.
#define ZUB_SCALE_FLOAT(name, body, From, To, Layout)                             \
  extern "C" ZubResult name(const From* pSrc, int srcStep, To* pDst, int dstStep, \
                            ZubRoiSize roiSize, f32 vMin, f32 vMax) {             \
    return body<Layout>({pSrc, srcStep}, {pDst, dstStep}, roiSize, vMin, vMax);   \
  }

ZUB_COMPRESS(zubiScale_16u8u_C1R, u16, C1)
ZUB_COMPRESS(zubiScale_16u8u_C3R, u16, C3)
ZUB_COMPRESS(zubiScale_16u8u_C4R, u16, C4)
ZUB_COMPRESS(zubiScale_16u8u_AC4R, u16, AC4)
ZUB_COMPRESS(zubiScale_16s8u_C1R, s16, C1)
ZUB_COMPRESS(zubiScale_16s8u_C3R, s16, C3)
ZUB_COMPRESS(zubiScale_16s8u_C4R, s16, C4)
ZUB_COMPRESS(zubiScale_16s8u_AC4R, s16, AC4)
ZUB_COMPRESS(zubiScale_32s8u_C1R, s32, C1)
ZUB_COMPRESS(zubiScale_32s8u_C3R, s32, C3)
ZUB_COMPRESS(zubiScale_32s8u_C4R, s32, C4)
ZUB_COMPRESS(zubiScale_32s8u_AC4R, s32, AC4)

ZUB_SPREAD(zubiScale_8u16u_C1R, u16, C1)
ZUB_SPREAD(zubiScale_8u16u_C3R, u16, C3)
ZUB_SPREAD(zubiScale_8u16u_C4R, u16, C4)
ZUB_SPREAD(zubiScale_8u16u_AC4R, u16, AC4)
ZUB_SPREAD(zubiScale_8u16s_C1R, s16, C1)
ZUB_SPREAD(zubiScale_8u16s_C3R, s16, C3)
ZUB_SPREAD(zubiScale_8u16s_C4R, s16, C4)
ZUB_SPREAD(zubiScale_8u16s_AC4R, s16, AC4)
ZUB_SPREAD(zubiScale_8u32s_C1R, s32, C1)
ZUB_SPREAD(zubiScale_8u32s_C3R, s32, C3)
ZUB_SPREAD(zubiScale_8u32s_C4R, s32, C4)
ZUB_SPREAD(zubiScale_8u32s_AC4R, s32, AC4)

ZUB_SCALE_FLOAT(zubiScale_8u32f_C1R, spreadToFloats, u8, f32, C1)
ZUB_SCALE_FLOAT(zubiScale_8u32f_C3R, spreadToFloats, u8, f32, C3)
ZUB_SCALE_FLOAT(zubiScale_8u32f_C4R, spreadToFloats, u8, f32, C4)
ZUB_SCALE_FLOAT(zubiScale_8u32f_AC4R, spreadToFloats, u8, f32, AC4)
ZUB_SCALE_FLOAT(zubiScale_32f8u_C1R, compressFloats, f32, u8, C1)
ZUB_SCALE_FLOAT(zubiScale_32f8u_C3R, compressFloats, f32, u8, C3)
ZUB_SCALE_FLOAT(zubiScale_32f8u_C4R, compressFloats, f32, u8, C4)
ZUB_SCALE_FLOAT(zubiScale_32f8u_AC4R, compressFloats, f32, u8, AC4)
