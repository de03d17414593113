// Softening the outline of a warped image.
#pragma once

#include "warp/geometry/region.hpp"

namespace zub::warp {

/// pixel = pixel * ownWeight + neighbour * neighbourWeight, in double, for weights that sum to one.
/// Integers round half away from zero.
void owniWarpSmoothEdgePixel(PixelFormat format, u8* pixel, const u8* neighbour, f64 ownWeight,
                             f64 neighbourWeight);

/// Wherever a slanted edge of `outline` passes between a pixel of `written` and one outside it,
/// both in the tile, blends the first into the second by how far the edge reaches.
void owniWarpSmoothEdge(const Tile& tile, const Quad& outline, bool clockwise,
                        const Region& written);

}  // namespace zub::warp
