// The exact halving of 16-bit images.
#pragma once

#include "core/view.hpp"

namespace zub::resize {

/// Each of `dstSize` pixels is the mean of its 2x2 block, rounded half to even whatever the
/// rounding mode. For u16 and s16 with one, three or four channels.
template <class T, int channels>
void owniResizeAverage2x2(Source<T> src, Image<T> dst, Size dstSize);

}  // namespace zub::resize
