// Cutting a tile into the part that a separable kernel serves and the bands around it.
#pragma once

#include "warp/geometry/resize_plan.hpp"

namespace zub::warp {

/// A tile cut by a rectangle: their intersection and up to four bands of the tile around it, in
/// the order top (the whole width), left, right, bottom (the whole width). The left band ends on
/// the intersection's first column and the right band starts on its last one, so that a worker
/// run over the bands after the separable kernel has the last word on those two columns.
struct TileSplit {
  Corners inner;
  int bandCount = 0;
  Corners bands[4];
  /// 0 when the tile misses the rectangle, else 1 + the number of bands.
  int pieces() const { return inner.x0 > inner.x1 || inner.y0 > inner.y1 ? 0 : 1 + bandCount; }
};

TileSplit owniWarpSplitTile(Point offset, Size size, const Corners& rect);

}  // namespace zub::warp
