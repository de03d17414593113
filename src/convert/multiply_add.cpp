/*
 * Multiplies single-channel pixels by one constant and adds another, converting between element
 * types on the way. The exported functions, stamped out by two macros, just pack their arguments
 * and call scaleC. That hands constants that change nothing to passOn, which copies or converts
 * without them, and sends the rest to multiplyAddPixels. Both routes check the images before they
 * touch a pixel, but not with the same demands on the steps, so the constants can decide whether a
 * step is looked at.
 */
#include "convert/multiply_add.hpp"

#include <cmath>

#include "convert/convert.hpp"
#include "frame/copy.hpp"
#include "zubip/scale.h"

namespace zub::conversion {
namespace {

/// The comparisons are quiet, so a NaN constant raises nothing.
bool isIdentity(f64 factor, f64 addend) {
  constexpr f64 epsilon = std::numeric_limits<f64>::epsilon();
  // With epsilon at 2^-52, the only factors that pass are 1 and 1 - 2^-53: 1 + 2^-52 is off by
  // exactly epsilon, which isless refuses. An addend of 1e-16 passes and is dropped, even where
  // the source is 0.
  return std::isless(std::abs(factor - 1), epsilon) && std::isless(std::abs(addend), epsilon);
}

/// The pairs that zubiConvert offers only with a scale factor.
template <class From, class To>
inline constexpr bool convertsScaled = (isOneOf<From, u8, u16, s16> && isOneOf<To, s8>) ||
                                       (isOneOf<From, u16> && isOneOf<To, s16>) ||
                                       (isOneOf<From, s32> && isOneOf<To, u16, s16>) ||
                                       (isOneOf<From, f32> && isOneOf<To, s32>);

/// The copy or conversion that stands for the identity, with its own checks.
template <class From, class To>
ZubResult passOn(Source<From> src, Image<To> dst, Size roi) {
  if constexpr (isOneOf<From, To>) {
    if (const ZubResult error = checkImages(src, dst, roi, Steps::any)) return error;
    // Equal pointers alone are not enough: with different steps the rows after the first lie
    // elsewhere and must still be copied.
    const bool inPlace = src.data == dst.data && src.step == dst.step;
    return inPlace ? ZubResult{zubOk} : copyPixels<C1>(src, dst, roi);
  } else if constexpr (convertsScaled<From, To>) {
    // Scale factor 0 leaves the value alone, so integers are just saturated: u16 300 becomes 127
    // in s8. For f32 to s32 a NaN gives 0.
    return convertScaled(src, dst, roi, zubRoundNearestEven, 0);
  } else if constexpr (isFloat<From>) {
    // What arrives here is f32 to 8 or 16 bits. Ties go to even, so 2.5 gives 2 and 3.5 gives 4,
    // and a NaN gives the highest value of To.
    return convertRounded<To, C1>(src, dst, roi, zubRoundNearestEven);
  } else {
    return convert<From, To, C1>(src, dst, roi);
  }
}

template <class From, class To>
ZubResult scaleC(Source<From> src, f64 factor, f64 addend, Image<To> dst, Size roi, ZubHint hint) {
  // Pairs with f64 do the arithmetic even for 1 and 0. The test must be made at compile time: f64
  // to u8 would otherwise instantiate convertRounded, which takes an f32 source.
  if constexpr (!isOneOf<f64, From, To>) {
    if (isIdentity(factor, addend)) return passOn(src, dst, roi);
  }
  if (const ZubResult error = checkImages(src, dst, roi, Steps::positive)) return error;

  using Fast = std::conditional_t<isOneOf<From, f64> && isOneOf<To, f64>, f64, f32>;
  // Any other hint counts as fast. It matters unless both types are f64: the s32 value 16777217
  // (2^24 + 1) fits an f64 exactly, but not an f32.
  if (hint == zubHintAccurate) return multiplyAddPixels<f64>(src, factor, addend, dst, roi);
  return multiplyAddPixels<Fast>(src, factor, addend, dst, roi);
}

}  // namespace
}  // namespace zub::conversion

using namespace zub;
using namespace zub::conversion;

#define ZUB_SCALE_C(name, From, To)                                                       \
  extern "C" ZubResult name(const From* pSrc, int srcStep, f64 mVal, f64 aVal, To* pDst,  \
                            int dstStep, ZubRoiSize roiSize, ZubHint hint) {              \
    return scaleC<From, To>({pSrc, srcStep}, mVal, aVal, {pDst, dstStep}, roiSize, hint); \
  }

// Source and destination share pointer and step, so identity constants end in passOn with zubOk
// and no write.
#define ZUB_SCALE_C_IN_PLACE(name, T)                                                             \
  extern "C" ZubResult name(T* pSrcDst, int srcDstStep, f64 mVal, f64 aVal, ZubRoiSize roiSize,   \
                            ZubHint hint) {                                                       \
    return scaleC<T, T>({pSrcDst, srcDstStep}, mVal, aVal, {pSrcDst, srcDstStep}, roiSize, hint); \
  }

// Every pairing of the seven element types has an entry, and each type has one in place. A new
// type also needs a route through passOn.
ZUB_SCALE_C(zubiScaleC_8u_C1R, u8, u8)
ZUB_SCALE_C_IN_PLACE(zubiScaleC_8u_C1IR, u8)
ZUB_SCALE_C(zubiScaleC_8u8s_C1R, u8, s8)
ZUB_SCALE_C(zubiScaleC_8u16u_C1R, u8, u16)
ZUB_SCALE_C(zubiScaleC_8u16s_C1R, u8, s16)
ZUB_SCALE_C(zubiScaleC_8u32s_C1R, u8, s32)
ZUB_SCALE_C(zubiScaleC_8u32f_C1R, u8, f32)
ZUB_SCALE_C(zubiScaleC_8u64f_C1R, u8, f64)
ZUB_SCALE_C(zubiScaleC_8s8u_C1R, s8, u8)
ZUB_SCALE_C(zubiScaleC_8s_C1R, s8, s8)
ZUB_SCALE_C_IN_PLACE(zubiScaleC_8s_C1IR, s8)
ZUB_SCALE_C(zubiScaleC_8s16u_C1R, s8, u16)
ZUB_SCALE_C(zubiScaleC_8s16s_C1R, s8, s16)
ZUB_SCALE_C(zubiScaleC_8s32s_C1R, s8, s32)
ZUB_SCALE_C(zubiScaleC_8s32f_C1R, s8, f32)
ZUB_SCALE_C(zubiScaleC_8s64f_C1R, s8, f64)
ZUB_SCALE_C(zubiScaleC_16u8u_C1R, u16, u8)
ZUB_SCALE_C(zubiScaleC_16u8s_C1R, u16, s8)
ZUB_SCALE_C(zubiScaleC_16u_C1R, u16, u16)
ZUB_SCALE_C_IN_PLACE(zubiScaleC_16u_C1IR, u16)
ZUB_SCALE_C(zubiScaleC_16u16s_C1R, u16, s16)
ZUB_SCALE_C(zubiScaleC_16u32s_C1R, u16, s32)
ZUB_SCALE_C(zubiScaleC_16u32f_C1R, u16, f32)
ZUB_SCALE_C(zubiScaleC_16u64f_C1R, u16, f64)
ZUB_SCALE_C(zubiScaleC_16s8u_C1R, s16, u8)
ZUB_SCALE_C(zubiScaleC_16s8s_C1R, s16, s8)
ZUB_SCALE_C(zubiScaleC_16s16u_C1R, s16, u16)
ZUB_SCALE_C(zubiScaleC_16s_C1R, s16, s16)
ZUB_SCALE_C_IN_PLACE(zubiScaleC_16s_C1IR, s16)
ZUB_SCALE_C(zubiScaleC_16s32s_C1R, s16, s32)
ZUB_SCALE_C(zubiScaleC_16s32f_C1R, s16, f32)
ZUB_SCALE_C(zubiScaleC_16s64f_C1R, s16, f64)
ZUB_SCALE_C(zubiScaleC_32s8u_C1R, s32, u8)
ZUB_SCALE_C(zubiScaleC_32s8s_C1R, s32, s8)
ZUB_SCALE_C(zubiScaleC_32s16u_C1R, s32, u16)
ZUB_SCALE_C(zubiScaleC_32s16s_C1R, s32, s16)
ZUB_SCALE_C(zubiScaleC_32s_C1R, s32, s32)
ZUB_SCALE_C_IN_PLACE(zubiScaleC_32s_C1IR, s32)
ZUB_SCALE_C(zubiScaleC_32s32f_C1R, s32, f32)
ZUB_SCALE_C(zubiScaleC_32s64f_C1R, s32, f64)
ZUB_SCALE_C(zubiScaleC_32f8u_C1R, f32, u8)
ZUB_SCALE_C(zubiScaleC_32f8s_C1R, f32, s8)
ZUB_SCALE_C(zubiScaleC_32f16u_C1R, f32, u16)
ZUB_SCALE_C(zubiScaleC_32f16s_C1R, f32, s16)
ZUB_SCALE_C(zubiScaleC_32f32s_C1R, f32, s32)
ZUB_SCALE_C(zubiScaleC_32f_C1R, f32, f32)
ZUB_SCALE_C_IN_PLACE(zubiScaleC_32f_C1IR, f32)
ZUB_SCALE_C(zubiScaleC_32f64f_C1R, f32, f64)
ZUB_SCALE_C(zubiScaleC_64f8u_C1R, f64, u8)
ZUB_SCALE_C(zubiScaleC_64f8s_C1R, f64, s8)
ZUB_SCALE_C(zubiScaleC_64f16u_C1R, f64, u16)
ZUB_SCALE_C(zubiScaleC_64f16s_C1R, f64, s16)
ZUB_SCALE_C(zubiScaleC_64f32s_C1R, f64, s32)
ZUB_SCALE_C(zubiScaleC_64f32f_C1R, f64, f32)
ZUB_SCALE_C(zubiScaleC_64f_C1R, f64, f64)
ZUB_SCALE_C_IN_PLACE(zubiScaleC_64f_C1IR, f64)
