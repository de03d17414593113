// Conversions of runs of values, for the families that compute in another type than they store.
// For whole regions there are convertPixels(), roundPixels() and convertScaledPixels().
#pragma once

#include "convert/convert.hpp"

namespace zub {

/// Integers to any type: saturated, or as the nearest float. Nothing is checked.
template <class From, class To>
void owniConvertRow(const From* src, To* dst, Index length) {
  using namespace conversion;
  convertPixels<C1>(asRow(src), asRow(dst), {length, 1});
}

/// The same behind the checks of the pointers and the length.
template <class From, class To>
ZubResult ownsConvert(const From* src, To* dst, Index length) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (length < 1) return zubErrSize;
  owniConvertRow(src, dst, length);
  return zubOk;
}

/// One row of a zubiConvert_*_C1RSfs, or of f64 to s32. With the defaults, f32 is rounded half to
/// even whatever the caller's rounding field is, and NaN gives 0.
template <class From, class To>
ZubResult ownsConvert_Sfs(const From* src, To* dst, Index length,
                          ZubRoundMode mode = zubRoundNearestEven, int scaleFactor = 0) {
  using namespace conversion;
  return convertScaled(asRow(src), asRow(dst), {length, 1}, mode, scaleFactor);
}

/// src * 2^-scaleFactor for a scale factor from 1 to 31, with halves away from zero, saturated.
void ownsConvertHalfAwayImpl_64s32s_Sfs(const s64* src, s32* dst, Index length, int scaleFactor);

}  // namespace zub
