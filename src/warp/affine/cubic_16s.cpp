// The cubic warp of one tile for 16s.
#include "warp/affine/cubic_tile.hpp"

namespace zub::warp {

ZUB_CUBIC_TILES(s16)

}  // namespace zub::warp
