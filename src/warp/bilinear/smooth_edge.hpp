// Softening the stair-step outline that a bilinear warp leaves in the destination.
#pragma once

#include "warp/geometry/region.hpp"

namespace zub::warp::bilinear {

/// Along every slanted edge of the quadrilateral, trimmed to `box` (inclusive), blends each pixel
/// just outside into its neighbour just inside, by where the edge crosses between their centres.
/// Both pixels of a pair lie in the box, or the pair is left alone. `dst` is pixel (0, 0).
void smoothEdges(Image<u8> dst, PixelFormat format, const Quad& quad, const Box& box,
                 bool clockwise);

}  // namespace zub::warp::bilinear
