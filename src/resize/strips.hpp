// Where the edge strips of a tile lie.
#pragma once

#include <algorithm>

#include "resize/record.hpp"

namespace zub::resize {

/// How many rows or columns at either end of a tile have taps that are not in memory.
struct Strips {
  Index low, high;
};

inline Strips stripsOf(const ZubResizeAxis& axis, Index first, Index count, bool lowInMemory,
                       bool highInMemory) {
  const Index after = axis.dstLen - (first + count);
  return {lowInMemory ? 0 : std::clamp<Index>(axis.lowCount - first, 0, count),
          highInMemory ? 0 : std::clamp<Index>(axis.highCount - after, 0, count)};
}

inline Strips rowStrips(const ZubResizeSpec& spec, Rect tile, ZubBorderType border) {
  return stripsOf(spec.axisY, tile.y, tile.height, border & zubBorderInMemTop,
                  border & zubBorderInMemBottom);
}

inline Strips columnStrips(const ZubResizeSpec& spec, Rect tile, ZubBorderType border) {
  return stripsOf(spec.axisX, tile.x, tile.width, border & zubBorderInMemLeft,
                  border & zubBorderInMemRight);
}

}  // namespace zub::resize
