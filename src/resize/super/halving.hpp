// The exact halving of 8u images on both axes, in integers.
#pragma once

#include "core/view.hpp"

namespace zub::resize {

/// Each of `dstSize` pixels is the mean of its 2x2 block, rounded half to even, which is what the
/// float sums give when the caller rounds to the nearest: they are exact, and so is their quarter.
template <int channels>
void owniResizeSuperHalve(Source<u8> src, Image<u8> dst, Size dstSize);

}  // namespace zub::resize
