// The row walker under the pointwise operations.
#pragma once

#include "core/view.hpp"

namespace zub {

/// An image that knows how many elements its pixels have.
template <class T>
struct Pixels {
  Image<T> image;
  int channels;

  bool isGapless(Index width) const { return image.step == width * channels * bytesOf<T>; }
  T* row(Index y) const { return image.row(y); }
};
template <class T>
Pixels(Image<T>, int) -> Pixels<T>;

/// Calls body(width, row of each operand...) from top to bottom. When no operand has gaps between
/// its rows, and the count of all their elements fits an Index, the region is one long row. An
/// operand is anything with isGapless() and row().
template <class Body, class... Operands>
ZUB_INLINE void forEachRow(Size roi, Body&& body, const Operands&... operands) {
  Index merged;
  if ((operands.isGapless(roi.width) && ...) &&
      !__builtin_mul_overflow(roi.width, roi.height, &merged)) {
    roi = {merged, 1};
  }
  for (Index y = 0; y < roi.height; ++y) body(roi.width, operands.row(y)...);
}

}  // namespace zub
