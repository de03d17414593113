// One tile of area averaging, for every element type and channel count.
#pragma once

#include "resize/entry.hpp"

namespace zub::resize {

/// Writes the clipped tile. zubWarnNoOperation: the moved picture misses the tile.
template <class T, int channels>
ZubResult owniResizeSuperDriver(const Tile& tile);

}  // namespace zub::resize
