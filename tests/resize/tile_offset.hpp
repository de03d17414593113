// The offset of a destination tile, as the resize exports of either width take it.
#pragma once

#include "core/view.hpp"
#include "zubip/types.h"

namespace zub::test {

/// A point that converts to the argument of the 32-bit and of the `_L` form alike.
struct Offset : Point {
  using Point::Point;
  operator ZubRoiPoint() const { return {int(x), int(y)}; }
  operator ZubRoiPointL() const { return {x, y}; }
};

}  // namespace zub::test
