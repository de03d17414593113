// The source of the local binary patterns, which have no work buffer to build a border in.
#pragma once

#include <algorithm>

#include "border/neighbourhood/border_word.hpp"
#include "core/view.hpp"

namespace zub::lbp {

/// An image that goes on without end: in memory on the flagged sides, replicated on the others.
template <class T>
struct Replicated {
  Source<T> image;
  Size size;
  ZubBorderType border;

  /// `count` pixels from (x, y): where they lie if they all do, or else gathered in `scratch`.
  const T* run(Index x, Index y, Index count, T* scratch) const {
    if (!liesInMemory(border, zubBorderInMemTop)) y = std::max<Index>(y, 0);
    if (!liesInMemory(border, zubBorderInMemBottom)) y = std::min(y, size.height - 1);
    const T* row = image.row(y);

    const auto missing = [&](ZubBorderType side, Index beyond) {
      return liesInMemory(border, side) ? 0 : std::clamp<Index>(beyond, 0, count);
    };
    const Index before = missing(zubBorderInMemLeft, -x);
    const Index after = missing(zubBorderInMemRight, x + count - size.width);
    if (before == 0 && after == 0) return row + x;

    if (before > 0) std::fill_n(scratch, before, loadElement(row));
    copyElements(row + x + before, scratch + before, count - before - after);
    if (after > 0) std::fill_n(scratch + count - after, after, loadElement(row + size.width - 1));
    return scratch;
  }
};

}  // namespace zub::lbp
