// Products with double-precision constants.
#include "arith/checks.hpp"
#include "arith/mul.hpp"
#include "core/fp_control.hpp"
#include "core/pointwise.hpp"
#include "zubip/mul.h"

namespace zub::arith {
namespace {

/// Four values times four doubles. The doubles come as their low and their high words, because a
/// Pattern has no room for a pixel of four whole ones.
template <class Value>
ZUB_INLINE Vecs<f64, 2> timesDoubles(Vec<Value> quad, Vec<u32> lowWords, Vec<u32> highWords) {
  const Vecs<f64, 2> values = toDouble(quad);
  // Interleaving puts each low word just below its high word, which is how x86 stores a double.
  // 1.5, for instance, is joined from 0 and 0x3FF80000.
  return {values[0] * bitCast<f64>(zipLow(lowWords, highWords)),
          values[1] * bitCast<f64>(zipHigh(lowWords, highWords))};
}

/// From double products to integers, in the current rounding mode.
template <class T>
struct RoundDirectly {
  Vec<s32> operator()(Vecs<f64, 2> products) const {
    // Limiting comes first because x86 converts a value beyond s32 to the lowest s32, so a huge
    // product would end up as the lowest T and not the highest.
    return roundToInt(clampTo<T>(products[0]), clampTo<T>(products[1]));
  }
};

/// From double products to single precision, and from there half away from zero. A NaN gives 0.
template <class T>
struct RoundHalfAway {
  Vec<s32> operator()(Vecs<f64, 2> products) const {
    // This first rounding can create a tie: 2.49999999 becomes 2.5 if the current mode is to
    // nearest, and then 3.
    const Vec<f32> single = toFloat(products[0], products[1]);
    // NaNs are cleared before limiting, which would turn them into the lowest value.
    const Vec<f32> limited = clampTo<T>(without(single, isNaN(single)));
    // Doubling keeps the half as an integer bit: 2.5 gives 5 and then 3, -2.5 gives -5 and then
    // -3, and 2.4 gives 4 and then 2.
    return halveAwayFromZero(truncateToInt(limited + limited));
  }
};

template <class T, class Round>
struct MulByDouble {
  using Words = Vecs<u32, quadsOf<T>>;

  Vec<T> operator()(Vec<T> v, Words lowWords, Words highWords) const {
    auto quads = widen<s32>(v);
    // Quad i of the elements needs quad i of the words, or channels would get each other's
    // constants.
    unrolled<quadsOf<T>>(
        [&](auto i) { quads[i] = Round{}(timesDoubles(quads[i], lowWords[i], highWords[i])); });
    return narrowSaturated<T>(quads);
  }
};

// Floats are neither limited nor rounded to integers, so Round has no effect on them, and NaNs and
// infinities pass through.
struct MulFloatsByDouble {
  Vec<f32> operator()(Vec<f32> v, Vec<u32> lowWords, Vec<u32> highWords) const {
    const Vecs<f64, 2> products = timesDoubles(v, lowWords, highWords);
    return toFloat(products[0], products[1]);
  }
};

template <class Layout, class Round, class T>
ZubResult mapInDouble(Source<T> src, const f64* values, Image<T> dst, Size roi) {
  u32 lowWords[Layout::channels], highWords[Layout::channels];
  for (int c = 0; c < Layout::channels; ++c) {
    const u64 bits = std::bit_cast<u64>(loadElement(values + c));
    lowWords[c] = u32(bits);
    highWords[c] = u32(bits >> 32);
  }
  using Kernel = std::conditional_t<isFloat<T>, MulFloatsByDouble, MulByDouble<T, Round>>;
  // The low words go first, as in the kernel's parameters. Both patterns have the same type, so
  // the compiler would not notice an exchange.
  return mapPixels<Layout>(roi, dst, Kernel{}, src, patternOf<Layout>(lowWords),
                           patternOf<Layout>(highWords));
}

/// The constants too are rounded in the current mode.
template <class Layout, class T>
ZubResult mapInSingle(Source<T> src, const f64* values, Image<T> dst, Size roi) {
  f32 factors[Layout::channels];
  // With rounding down, 0.1 becomes 0.099999994, so 10 * 0.1 ends as 0 for integers here but as 1
  // in mapInDouble.
  for (int c = 0; c < Layout::channels; ++c) factors[c] = f32(loadElement(values + c));
  using Kernel = std::conditional_t<isFloat<T>, MulSat<f32>, MulBySingle<T>>;
  return mapPixels<Layout>(roi, dst, Kernel{}, src, patternOf<Layout>(factors));
}

template <class T, class Layout>
ZubResult mulC64f(Source<T> src, const f64* values, Image<T> dst, Size roi, ZubHint hint,
                  ZubRoundMode mode) {
  if (const ZubResult error = checkPointersSize(roi, src, values, dst)) return error;
  // Kept as a callable so that withRounding covers the conversion of the constants as well as the
  // products. Any hint but zubHintAccurate selects single precision.
  const auto inCurrentMode = [&] {
    return hint == zubHintAccurate ? mapInDouble<Layout, RoundDirectly<T>>(src, values, dst, roi)
                                   : mapInSingle<Layout>(src, values, dst, roi);
  };
  // For this function, the mode that truncates elsewhere is defined to round down.
  switch (mode) {
    // So -1.2 becomes -2 and 1.2 becomes 1.
    case zubRoundTowardZero: return withRounding(mxcsr::roundDown, inCurrentMode);
    case zubRoundNearestEven: return withRounding(mxcsr::roundNearest, inCurrentMode);
    // The processor has no such rounding mode, so the kernel does it by arithmetic. The hint is
    // not consulted, and the conversion to single precision uses the caller's mode.
    case zubRoundHalfAway: return mapInDouble<Layout, RoundHalfAway<T>>(src, values, dst, roi);
    // Other values of `mode` leave the caller's rounding mode in force.
    default: return inCurrentMode();
  }
}

}  // namespace
}  // namespace zub::arith

using namespace zub;
using namespace zub::arith;

#define ZUB_DOUBLE_CONSTANT(name, body, T, Layout)                                                 \
  extern "C" ZubResult name(const T* pSrc, int srcStep, const double* value, T* pDst, int dstStep, \
                            ZubRoiSize roiSize, ZubHint hint, ZubRoundMode rndMode) {              \
    return body<T, Layout>({pSrc, srcStep}, value, {pDst, dstStep}, roiSize, hint, rndMode);       \
  }

// Source and destination are the same pointer and step, so the body overwrites the elements it
// reads.
#define ZUB_DOUBLE_CONSTANT_IN_PLACE(name, body, T, Layout)                                      \
  extern "C" ZubResult name(T* pSrcDst, int srcDstStep, const double* value, ZubRoiSize roiSize, \
                            ZubHint hint, ZubRoundMode rndMode) {                                \
    return body<T, Layout>({pSrcDst, srcDstStep}, value, {pSrcDst, srcDstStep}, roiSize, hint,   \
                           rndMode);                                                             \
  }

ZUB_DOUBLE_CONSTANT(zubiMulC64f_8u_C1R, mulC64f, u8, C1)
ZUB_DOUBLE_CONSTANT(zubiMulC64f_8u_C3R, mulC64f, u8, C3)
ZUB_DOUBLE_CONSTANT(zubiMulC64f_8u_C4R, mulC64f, u8, C4)
ZUB_DOUBLE_CONSTANT_IN_PLACE(zubiMulC64f_8u_C1IR, mulC64f, u8, C1)
ZUB_DOUBLE_CONSTANT_IN_PLACE(zubiMulC64f_8u_C3IR, mulC64f, u8, C3)
ZUB_DOUBLE_CONSTANT_IN_PLACE(zubiMulC64f_8u_C4IR, mulC64f, u8, C4)

ZUB_DOUBLE_CONSTANT(zubiMulC64f_16u_C1R, mulC64f, u16, C1)
ZUB_DOUBLE_CONSTANT(zubiMulC64f_16u_C3R, mulC64f, u16, C3)
ZUB_DOUBLE_CONSTANT(zubiMulC64f_16u_C4R, mulC64f, u16, C4)
ZUB_DOUBLE_CONSTANT_IN_PLACE(zubiMulC64f_16u_C1IR, mulC64f, u16, C1)
ZUB_DOUBLE_CONSTANT_IN_PLACE(zubiMulC64f_16u_C3IR, mulC64f, u16, C3)
ZUB_DOUBLE_CONSTANT_IN_PLACE(zubiMulC64f_16u_C4IR, mulC64f, u16, C4)

ZUB_DOUBLE_CONSTANT(zubiMulC64f_16s_C1R, mulC64f, s16, C1)
ZUB_DOUBLE_CONSTANT(zubiMulC64f_16s_C3R, mulC64f, s16, C3)
ZUB_DOUBLE_CONSTANT(zubiMulC64f_16s_C4R, mulC64f, s16, C4)
ZUB_DOUBLE_CONSTANT_IN_PLACE(zubiMulC64f_16s_C1IR, mulC64f, s16, C1)
ZUB_DOUBLE_CONSTANT_IN_PLACE(zubiMulC64f_16s_C3IR, mulC64f, s16, C3)
ZUB_DOUBLE_CONSTANT_IN_PLACE(zubiMulC64f_16s_C4IR, mulC64f, s16, C4)

ZUB_DOUBLE_CONSTANT(zubiMulC64f_32f_C1R, mulC64f, f32, C1)
ZUB_DOUBLE_CONSTANT(zubiMulC64f_32f_C3R, mulC64f, f32, C3)
ZUB_DOUBLE_CONSTANT(zubiMulC64f_32f_C4R, mulC64f, f32, C4)
ZUB_DOUBLE_CONSTANT_IN_PLACE(zubiMulC64f_32f_C1IR, mulC64f, f32, C1)
ZUB_DOUBLE_CONSTANT_IN_PLACE(zubiMulC64f_32f_C3IR, mulC64f, f32, C3)
ZUB_DOUBLE_CONSTANT_IN_PLACE(zubiMulC64f_32f_C4IR, mulC64f, f32, C4)
