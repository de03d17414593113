// The cubic warp of one tile for 64f.
#include "warp/affine/cubic_tile.hpp"

namespace zub::warp {

ZUB_CUBIC_TILES(f64)

}  // namespace zub::warp
