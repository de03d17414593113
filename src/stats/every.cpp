// The lesser or the greater of two images, element by element, on the pointwise driver.
#include "core/export.hpp"
#include "core/pointwise.hpp"
#include "stats/extrema.hpp"
#include "zubip/extrema.h"

namespace zub::stats {
namespace {

/// keep(left, right) with the source on the left: for floats, a NaN on either side or equal
/// values keep the destination. So it is out of place, with the first source on the left.
template <class Order>
struct Keep {
  // One template serves both floats and integers: Order::keep settles ties and NaN by operand
  // position alone, so swapping left and right would change float results.
  template <class T>
  ZUB_INLINE Vec<T> operator()(Vec<T> left, Vec<T> right) const {
    // With Least, left 3 and right NaN give NaN, because 3 < NaN is false and the right operand
    // wins; left NaN and right 5 give 5.
    return Order::keep(left, right);
  }
};

/// One channel in place: the destination on the left, but a NaN source keeps the destination.
template <class Order>
struct KeepUnlessNaN {
  // As a non-template, this overload is chosen over the template below for f32 vectors.
  ZUB_INLINE Vec<f32> operator()(Vec<f32> src, Vec<f32> dst) const {
    // With dst first, keep yields src on a tie or when either side is NaN. A NaN dst is thus
    // replaced by src (NaN and 3 give 3), while the select puts dst back where src is NaN (5 and
    // NaN give 5).
    return select(isNaN(src), dst, Order::keep(dst, src));
  }
  // Integers have no NaN and equal values have equal bits, so operand order cannot show here.
  template <class T>
  ZUB_INLINE Vec<T> operator()(Vec<T> src, Vec<T> dst) const {
    return Order::keep(src, dst);
  }
};

// The order of the tests decides which error is reported when several apply: null pointer, then
// size, then step.
template <class T>
constexpr ZubResult checkEvery(Size roi, auto... images) {
  if (anyNull(images...)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  // A step of zero or less is refused; any step from 1 up passes, whatever the width of the roi.
  return anyStepBelow(1, images...) ? zubErrStep : zubOk;
}

template <class Order, bool inPlace, class T, class Layout>
ZubResult every(Source<T> a, Source<T> b, Image<T> dst, Size roi) {
  // Any nonzero result returns before a pixel is mapped.
  if (const ZubResult error = checkEvery<T>(roi, a, b, dst)) return error;
  // The kernels differ only for f32: with src 3 and dst NaN, C1 in place gives 3, while the other
  // in-place layouts keep the NaN.
  if constexpr (inPlace && std::is_same_v<Layout, C1>)
    return mapPixels<Layout>(roi, dst, KeepUnlessNaN<Order>{}, a, b);
  else
    return mapPixels<Layout>(roi, dst, Keep<Order>{}, a, b);
}

// For floats the sources are not interchangeable: on a tie or a NaN, the element of b is written.
template <class T, class Layout>
ZubResult minEvery(Source<T> a, Source<T> b, Image<T> dst, Size roi) {
  return every<Least, false, T, Layout>(a, b, dst, roi);
}
template <class T, class Layout>
ZubResult maxEvery(Source<T> a, Source<T> b, Image<T> dst, Size roi) {
  return every<Greatest, false, T, Layout>(a, b, dst, roi);
}
// srcDst has to stay second, since both kernels treat their second operand as the destination.
template <class T, class Layout>
ZubResult minEveryInPlace(Source<T> src, Source<T> srcDst, Image<T> dst, Size roi) {
  return every<Least, true, T, Layout>(src, srcDst, dst, roi);
}
// For f32 in C1, src 7 over 4 gives 7, and a NaN over 4 leaves 4.
template <class T, class Layout>
ZubResult maxEveryInPlace(Source<T> src, Source<T> srcDst, Image<T> dst, Size roi) {
  return every<Greatest, true, T, Layout>(src, srcDst, dst, roi);
}

}  // namespace
}  // namespace zub::stats

using namespace zub;
using namespace zub::stats;

// In-place entries cover four layouts of u8, u16, s16 and f32; the out-of-place ones are C1 only,
// without s16.
ZUB_BINARY_IN_PLACE(zubiMinEvery_8u_C1IR, minEveryInPlace, u8, C1)
ZUB_BINARY_IN_PLACE(zubiMinEvery_8u_C3IR, minEveryInPlace, u8, C3)
ZUB_BINARY_IN_PLACE(zubiMinEvery_8u_C4IR, minEveryInPlace, u8, C4)
ZUB_BINARY_IN_PLACE(zubiMinEvery_8u_AC4IR, minEveryInPlace, u8, AC4)
ZUB_BINARY_IN_PLACE(zubiMinEvery_16u_C1IR, minEveryInPlace, u16, C1)
ZUB_BINARY_IN_PLACE(zubiMinEvery_16u_C3IR, minEveryInPlace, u16, C3)
ZUB_BINARY_IN_PLACE(zubiMinEvery_16u_C4IR, minEveryInPlace, u16, C4)
ZUB_BINARY_IN_PLACE(zubiMinEvery_16u_AC4IR, minEveryInPlace, u16, AC4)
ZUB_BINARY_IN_PLACE(zubiMinEvery_16s_C1IR, minEveryInPlace, s16, C1)
ZUB_BINARY_IN_PLACE(zubiMinEvery_16s_C3IR, minEveryInPlace, s16, C3)
ZUB_BINARY_IN_PLACE(zubiMinEvery_16s_C4IR, minEveryInPlace, s16, C4)
ZUB_BINARY_IN_PLACE(zubiMinEvery_16s_AC4IR, minEveryInPlace, s16, AC4)
ZUB_BINARY_IN_PLACE(zubiMinEvery_32f_C1IR, minEveryInPlace, f32, C1)
ZUB_BINARY_IN_PLACE(zubiMinEvery_32f_C3IR, minEveryInPlace, f32, C3)
ZUB_BINARY_IN_PLACE(zubiMinEvery_32f_C4IR, minEveryInPlace, f32, C4)
ZUB_BINARY_IN_PLACE(zubiMinEvery_32f_AC4IR, minEveryInPlace, f32, AC4)
ZUB_BINARY(zubiMinEvery_8u_C1R, minEvery, u8, C1)
ZUB_BINARY(zubiMinEvery_16u_C1R, minEvery, u16, C1)
ZUB_BINARY(zubiMinEvery_32f_C1R, minEvery, f32, C1)

ZUB_BINARY_IN_PLACE(zubiMaxEvery_8u_C1IR, maxEveryInPlace, u8, C1)
ZUB_BINARY_IN_PLACE(zubiMaxEvery_8u_C3IR, maxEveryInPlace, u8, C3)
ZUB_BINARY_IN_PLACE(zubiMaxEvery_8u_C4IR, maxEveryInPlace, u8, C4)
ZUB_BINARY_IN_PLACE(zubiMaxEvery_8u_AC4IR, maxEveryInPlace, u8, AC4)
ZUB_BINARY_IN_PLACE(zubiMaxEvery_16u_C1IR, maxEveryInPlace, u16, C1)
ZUB_BINARY_IN_PLACE(zubiMaxEvery_16u_C3IR, maxEveryInPlace, u16, C3)
ZUB_BINARY_IN_PLACE(zubiMaxEvery_16u_C4IR, maxEveryInPlace, u16, C4)
ZUB_BINARY_IN_PLACE(zubiMaxEvery_16u_AC4IR, maxEveryInPlace, u16, AC4)
ZUB_BINARY_IN_PLACE(zubiMaxEvery_16s_C1IR, maxEveryInPlace, s16, C1)
ZUB_BINARY_IN_PLACE(zubiMaxEvery_16s_C3IR, maxEveryInPlace, s16, C3)
ZUB_BINARY_IN_PLACE(zubiMaxEvery_16s_C4IR, maxEveryInPlace, s16, C4)
ZUB_BINARY_IN_PLACE(zubiMaxEvery_16s_AC4IR, maxEveryInPlace, s16, AC4)
ZUB_BINARY_IN_PLACE(zubiMaxEvery_32f_C1IR, maxEveryInPlace, f32, C1)
ZUB_BINARY_IN_PLACE(zubiMaxEvery_32f_C3IR, maxEveryInPlace, f32, C3)
ZUB_BINARY_IN_PLACE(zubiMaxEvery_32f_C4IR, maxEveryInPlace, f32, C4)
ZUB_BINARY_IN_PLACE(zubiMaxEvery_32f_AC4IR, maxEveryInPlace, f32, AC4)
ZUB_BINARY(zubiMaxEvery_8u_C1R, maxEvery, u8, C1)
ZUB_BINARY(zubiMaxEvery_16u_C1R, maxEvery, u16, C1)
ZUB_BINARY(zubiMaxEvery_32f_C1R, maxEvery, f32, C1)
