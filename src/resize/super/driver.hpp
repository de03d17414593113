// One tile of area averaging, for every element type and channel count.
#pragma once

#include "resize/entry.hpp"

namespace zub::resize {

/// Writes the clipped tile. zubWarnNoOperation: the moved picture misses the tile.
template <class T, int channels>
ZubResult owniResizeSuperDriver(const Tile& tile);

/// The same for a record whose picture is not moved; it also serves two channels of 8u. With
/// `tablesInCutPeriods`, as in pass::RowPass.
template <class T, int channels>
ZubResult owniResizeSuperUnshifted(const Tile& tile, bool tablesInCutPeriods = false);

}  // namespace zub::resize
