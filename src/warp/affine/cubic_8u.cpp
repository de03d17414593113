// The cubic warp of one tile for 8u.
#include "warp/affine/cubic_tile.hpp"

namespace zub::warp {

ZUB_CUBIC_TILES(u8)

}  // namespace zub::warp
