// The cubic warp of one tile for 32f.
#include "warp/affine/cubic_tile.hpp"

namespace zub::warp {

ZUB_CUBIC_TILES(f32)

}  // namespace zub::warp
