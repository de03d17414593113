// The cubic paths of a perspective tile for 8u.
#include "warp/perspective/tiles.hpp"

namespace zub::warp {

ZUB_PERSPECTIVE_TILES(perspectiveCubicTile, u8)

}  // namespace zub::warp
