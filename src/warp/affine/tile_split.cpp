/*
 * Clips a tile to a rectangle, both with inclusive corners, and cuts the remainder into bands.
 */
#include "warp/affine/tile_split.hpp"

namespace zub::warp {

TileSplit owniWarpSplitTile(Point offset, Size size, const Corners& rect) {
  const Index x = offset.x, y = offset.y;
  const Index xe = x + size.width - 1, ye = y + size.height - 1;
  TileSplit split;
  Corners& i = split.inner;
  i = {std::max(x, rect.x0), std::max(y, rect.y0), std::min(xe, rect.x1), std::min(ye, rect.y1)};
  // An empty intersection has inverted corners, and bands cut from those could reach outside the
  // tile.
  if (split.pieces() == 0) return split;
  const auto add = [&](Corners band) { split.bands[split.bandCount++] = band; };
  if (rect.y0 > y) add({x, y, xe, i.y0 - 1});
  // With x = 0, rect.x0 = 10 gives columns 0 to 10, while rect.x0 = 0 gives no band.
  if (rect.x0 > x) add({x, i.y0, i.x0, i.y1});
  if (rect.x1 < xe) add({i.x1, i.y0, xe, i.y1});
  if (rect.y1 < ye) add({x, i.y1 + 1, xe, ye});
  return split;
}

}  // namespace zub::warp
