// A volume copied into a larger one, with its margins filled plane by plane by the image border
// copies. Nothing here checks: sizes are positive, the source fits at its offset, and the steps
// may have any relation to each other.
#pragma once

#include "border/extend.hpp"
#include "volume/view.hpp"

namespace zub {

/// Where the source lands in the destination, in voxels.
struct VolOffset {
  Index left = 0, top = 0, front = 0;
};

/// `fill` is constant, replicate or mirror. A mirror that reaches past the first or last plane
/// reflects again, with period 2 * depth - 2.
void copyVolumeBorder(Volume<const u8> src, VolSize srcSize, Volume<u8> dst, VolSize dstSize,
                      VolOffset offset, int voxelBytes, BorderFill fill);

}  // namespace zub
