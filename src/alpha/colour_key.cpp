// Compositing in which one colour of the first image is transparent.
#include "alpha/narrow_formulas.hpp"
#include "core/export.hpp"
#include "core/pointwise.hpp"
#include "zubip/alpha.h"

namespace zub::alpha {
namespace {

// Writes each pixel of a, or the pixel of b at the same place where all channels of a equal the
// key. The loop works on interleaved values, but the decision must be per pixel, so the channel
// masks are combined before anything is selected.
template <class T, int channels>
void replaceKeyedPixels(Source<T> a, Source<T> b, Image<T> dst, Size roi, const T* key) {
  const Pattern<T> keys = patternOf<Interleaved<channels>>(key);
  const auto replaceRow = [keys](Index width, const T* rowA, const T* rowB, T* out) {
    forEachGroup<lanesOf<T>>(width, [&](Index x, auto count) {
      auto pixels = loadVecs<channels>(rowA + x * channels, count * channels);
      const auto behind = loadVecs<channels>(rowB + x * channels, count * channels);

      // The comparison gives one mask per value. With three channels and the key (10, 20, 30), the
      // pixel (10, 20, 31) matches in two channels only; the AND over the separated channels
      // clears its mask and the pixel is kept.
      Vecs<T, channels> same;
      unrolled<channels>([&](int i) { same[i] = equal(pixels[i], keys.vector(i)); });
      same = deinterleave(same);
      Vecs<T, 1> keyed = {allOnes<T>()};
      unrolled<channels>([&](int c) { keyed[0] = keyed[0] & same[c]; });
      // Spreads the one mask per pixel back over its interleaved values: with three channels,
      // lanes 0 to 2 take mask 0 and lanes 3 to 5 take mask 1.
      same = rearrange<channels>(keyed, [](int at) { return at / channels; });

      unrolled<channels>([&](int i) { pixels[i] = select(same[i], behind[i], pixels[i]); });
      store(out + x * channels, pixels, count * channels);
    });
  };
  forEachRow(roi, replaceRow, Pixels{a, channels}, Pixels{b, channels}, Pixels{dst, channels});
}

// Checks pointers, then size, then steps, so the first failure decides the status. Pixels are only
// compared and copied, so the work is done on their bit patterns.
template <class T, class Layout>
ZubResult compColorKey(Source<T> a, Source<T> b, Image<T> dst, Size roi, const T* key) {
  if (anyNull(a, b, dst, key)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  if (anyStepBelow(1, a, b, dst)) return zubErrStep;
  replaceKeyedPixels<Bits<T>, Layout::channels>(asBits(a), asBits(b), asBits(dst), roi,
                                                reinterpret_cast<const Bits<T>*>(key));
  return zubOk;
}

// The alphas are one constant per image, spread over all lanes; the fourth byte of a pixel is not
// used as its alpha.
struct BlendOver {
  Vec<u8> alphaA, alphaB;

  Vec<u8> operator()(Vec<u8> a, Vec<u8> b) const {
    return straightColour<Type<Op::over, false>>(a, alphaA, b, alphaB);
  }
};

/// The other operations: (a * weightA + b * weightB) * factor. The weights are integers and the
/// sum stays below 2^24, so only the last product rounds.
struct BlendByFactor {
  f32 weightA, weightB, factor;

  Vec<u8> operator()(Vec<u8> a, Vec<u8> b) const {
    const auto x = widen<f32>(a), y = widen<f32>(b);
    Vecs<s32, 4> mixed;
    unrolled<4>([&](int i) {
      const Vec<f32> sum = x[i] * splat<f32>(weightA) + y[i] * splat<f32>(weightB);
      mixed[i] = roundToInt(sum * splat<f32>(factor));
    });
    // Saturation matters for sums above white: under plus with both alphas 255, 200 and 100 give
    // 300, which is stored as 255.
    return narrowSaturated<u8>(mixed);
  }
};

// Splits each formula into integer weights and one scale. For atop with a = 200, b = 100, alphaA =
// 51 and alphaB = 255, the sum is 200 * 51 + 100 * 204 = 30600, and the factor 1 / 255 makes it
// 120. The default serves plus; over must not come here.
BlendByFactor blendOf(ZubAlphaType type, f32 alphaA, f32 alphaB) {
  constexpr f32 full = opaque<u8>, inverse = 1 / full, inverseSquare = 1 / (full * full);
  switch (type) {
    case zubAlphaIn: return {1, 0, alphaA * inverseSquare * alphaB};
    case zubAlphaOut: return {1, 0, alphaA * inverseSquare * (full - alphaB)};
    case zubAlphaAtop: return {alphaA, full - alphaA, alphaB * inverseSquare};
    case zubAlphaXor: return {(full - alphaB) * alphaA, (full - alphaA) * alphaB, inverseSquare};
    default: return {alphaA, alphaB, inverse};
  }
}

// Blends every pixel, then puts b, unweighted by its alpha, where a equals the key. The comparison
// takes a pixel's four bytes as one number, so the fourth byte must match too.
template <class Blend>
struct Keyed {
  static constexpr bool isLong = true;
  Vec<u32> key;
  Blend blend;

  Vec<u8> operator()(Vec<u8> a, Vec<u8> b) const {
    return select(bitCast<u8>(equal(bitCast<u32>(a), key)), b, blend(a, b));
  }
};

// The type must be checked before blendOf, whose default would treat an unknown one as plus. Once
// the checks pass, the status is that of mapPixels.
ZubResult alphaCompColorKey(Source<u8> a, u8 alphaA, Source<u8> b, u8 alphaB, Image<u8> dst,
                            Size roi, const u8* key, ZubAlphaType type) {
  if (anyNull(a, b, dst, key)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  if (type < zubAlphaOver || type > zubAlphaPlus) return zubErrAlphaType;
  // Key and pixels are both reinterpreted from memory as 32-bit values, so the byte order does not
  // affect the comparison.
  const Vec<u32> keys = splat<u32>(loadElement(reinterpret_cast<const u32*>(key)));
  if (type == zubAlphaOver) {
    return mapPixels<AC4>(roi, dst, Keyed<BlendOver>{keys, {splat<u8>(alphaA), splat<u8>(alphaB)}},
                          a, b);
  }
  return mapPixels<AC4>(roi, dst, Keyed<BlendByFactor>{keys, blendOf(type, alphaA, alphaB)}, a, b);
}

}  // namespace
}  // namespace zub::alpha

using namespace zub;
using namespace zub::alpha;

// The array parameter colorKey is really a pointer, so a null key can arrive and is reported as
// zubErrNullPtr.
ZubResult zubiAlphaCompColorKey_8u_AC4R(const u8* pSrc1, int src1Step, u8 alpha1, const u8* pSrc2,
                                        int src2Step, u8 alpha2, u8* pDst, int dstStep,
                                        ZubRoiSize roiSize, const u8 colorKey[4],
                                        ZubAlphaType alphaType) {
  return alphaCompColorKey({pSrc1, src1Step}, alpha1, {pSrc2, src2Step}, alpha2, {pDst, dstStep},
                           roiSize, colorKey, alphaType);
}

// Layout sets both the type of colorKey and the number of channels compared; valuesOf yields the
// pointer to the key's values that compColorKey expects.
#define ZUB_COLOR_KEY(name, T, Layout)                                                             \
  extern "C" ZubResult name(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step, T* pDst,   \
                            int dstStep, ZubRoiSize roiSize, ZUB_VALUE(T, Layout) colorKey) {      \
    return compColorKey<T, Layout>({pSrc1, src1Step}, {pSrc2, src2Step}, {pDst, dstStep}, roiSize, \
                                   valuesOf(colorKey));                                            \
  }

// In the C4 variants the fourth channel is an ordinary one: it takes part in the match and is
// copied with the rest.
ZUB_COLOR_KEY(zubiCompColorKey_8u_C1R, u8, C1)
ZUB_COLOR_KEY(zubiCompColorKey_8u_C3R, u8, C3)
ZUB_COLOR_KEY(zubiCompColorKey_8u_C4R, u8, C4)
ZUB_COLOR_KEY(zubiCompColorKey_16u_C1R, u16, C1)
ZUB_COLOR_KEY(zubiCompColorKey_16u_C3R, u16, C3)
ZUB_COLOR_KEY(zubiCompColorKey_16u_C4R, u16, C4)
ZUB_COLOR_KEY(zubiCompColorKey_16s_C1R, s16, C1)
ZUB_COLOR_KEY(zubiCompColorKey_16s_C3R, s16, C3)
ZUB_COLOR_KEY(zubiCompColorKey_16s_C4R, s16, C4)
