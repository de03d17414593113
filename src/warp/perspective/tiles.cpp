// The nearest and bilinear paths of a perspective tile, for every element type and layout.
#include "warp/perspective/tiles.hpp"

namespace zub::warp {

ZUB_PERSPECTIVE_TILES(perspectiveNearestTile, u8)
ZUB_PERSPECTIVE_TILES(perspectiveNearestTile, u16)
ZUB_PERSPECTIVE_TILES(perspectiveNearestTile, s16)
ZUB_PERSPECTIVE_TILES(perspectiveNearestTile, f32)
ZUB_PERSPECTIVE_TILES(perspectiveLinearTile, u8)
ZUB_PERSPECTIVE_TILES(perspectiveLinearTile, u16)
ZUB_PERSPECTIVE_TILES(perspectiveLinearTile, s16)
ZUB_PERSPECTIVE_TILES(perspectiveLinearTile, f32)

}  // namespace zub::warp
