// The cubic paths of a perspective tile for 16s.
#include "warp/perspective/tiles.hpp"

namespace zub::warp {

ZUB_PERSPECTIVE_TILES(perspectiveCubicTile, s16)

}  // namespace zub::warp
