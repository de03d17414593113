// The cubic warp of one tile for 16u.
#include "warp/affine/cubic_tile.hpp"

namespace zub::warp {

ZUB_CUBIC_TILES(u16)

}  // namespace zub::warp
