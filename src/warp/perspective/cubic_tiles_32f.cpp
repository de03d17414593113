// The cubic paths of a perspective tile for 32f.
#include "warp/perspective/tiles.hpp"

namespace zub::warp {

ZUB_PERSPECTIVE_TILES(perspectiveCubicTile, f32)

}  // namespace zub::warp
