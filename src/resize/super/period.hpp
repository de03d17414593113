// The period tables of area averaging: for each destination position of one period of an axis,
// the source pixels that its footprint covers and how much of each.
//
// A period is `srcReduced` source pixels that give `dstReduced` destination pixels. The weights are
// in source pixels, so those of one position sum to the ratio; the operations scale them back.
#pragma once

#include "core/element.hpp"

namespace zub::resize {

/// Weights up to this are stored as 0, and shifts below it count as none.
inline constexpr f64 negligibleWeight = 1e-10;

/// The entries of each position: the whole pixels it covers, and room for the partly covered ones
/// at either end.
constexpr int superTaps(Index srcReduced, Index dstReduced) {
  const Index rest = srcReduced % dstReduced;
  return int(srcReduced / dstReduced + (rest > 2 ? 2 : rest));
}

/// Fills `dstReduced * taps` entries, where a position's footprint starts at j * ratio. Positions
/// count from the period's first source pixel; a position that covers fewer pixels than `taps`
/// repeats its last pixel with weight 0. `taps` is at least 2.
void owniResizeSuperAxisTable(Index srcReduced, Index dstReduced, int taps, s32* index,
                              f32* weight);

/// The same for a footprint of position 0 that covers `firstCover` of pixel 0 (1 when it is at most
/// negligibleWeight). Pixel srcLength and beyond, which the last period may reach, are left out.
void owniResizeSuperShiftAxisTable(Index srcReduced, Index dstReduced, int taps, f64 firstCover,
                                   s32* index, f32* weight, Index srcLength);

}  // namespace zub::resize
