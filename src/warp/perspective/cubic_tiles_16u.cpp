// The cubic paths of a perspective tile for 16u.
#include "warp/perspective/tiles.hpp"

namespace zub::warp {

ZUB_PERSPECTIVE_TILES(perspectiveCubicTile, u16)

}  // namespace zub::warp
