// The bodies of zubiConvert, which zubiScaleC calls too when its constants change nothing.
#pragma once

#include "convert/checks.hpp"
#include "convert/from_float.hpp"
#include "convert/from_integer.hpp"

namespace zub::conversion {

/// Which of the plain integer conversions look at their steps.
template <class From, class To>
constexpr Steps stepsOf() {
  // s8 to u16 qualifies, while s16 to u8 does not, because it narrows: 1 byte is less than 2.
  const bool clearsSign =
      std::is_signed_v<From> && std::is_unsigned_v<To> && sizeof(To) >= sizeof(From);
  // The other pairs are listed one by one. A pair that is not named falls to Steps::positive, as
  // u8 to u16 does.
  const bool takesAny = clearsSign || (isOneOf<From, s8> && isOneOf<To, s16>) ||
                        (isOneOf<From, u16, s16> && isOneOf<To, u32, s32>) ||
                        (isOneOf<From, u32, s32> && isOneOf<To, f32>);
  return takesAny ? Steps::any : Steps::positive;
}

/// Whether a conversion looks at the width before the pointers.
template <class From, class To, class Layout>
inline constexpr bool widthFailsFirst = isOneOf<Layout, C3, C4> &&
                                        (isOneOf<From, u8> ||
                                         (isOneOf<From, s16> && isOneOf<To, u8>));

template <class From, class To, class Layout>
ZubResult convert(Source<From> src, Image<To> dst, Size roi) {
  // This settles which error wins when several arguments are bad: a u8 source in C3 with width 0
  // gives zubErrSize whatever its pointers are.
  if (widthFailsFirst<From, To, Layout> && roi.width < 1) return zubErrSize;
  if (const ZubResult error = checkImages(src, dst, roi, stepsOf<From, To>())) return error;
  return convertPixels<Layout>(src, dst, roi);
}

template <class To, class Layout>
ZubResult convertRounded(Source<f32> src, Image<To> dst, Size roi, ZubRoundMode mode) {
  if (const ZubResult error = checkImages(src, dst, roi, Steps::positive)) return error;
  return roundPixels<Layout>(src, dst, roi, mode);
}

// The source type picks the overload of convertScaledPixels: integers are shifted, f32 and f64 are
// scaled as floats. These handle one channel, so there is no Layout to choose.
template <class From, class To>
ZubResult convertScaled(Source<From> src, Image<To> dst, Size roi, ZubRoundMode mode,
                        int scaleFactor) {
  if (const ZubResult error = checkImages(src, dst, roi, Steps::any)) return error;
  return convertScaledPixels(src, dst, roi, mode, scaleFactor);
}

}  // namespace zub::conversion
