// The inner rectangle of a cubic warp that only scales and shifts, through the separable resize.
#pragma once

#include "warp/geometry/resize_plan.hpp"

namespace zub::warp {

/// The bytes of work buffer that owniWarpAffineCubicInner() takes for `rect`, its alignment
/// slack included.
CheckedSize owniWarpAffineCubicInnerBytes(Corners rect, int channels);

/// Writes the pixels of `rect`, the first of which `dst` addresses, from the record's plan,
/// whose rectangle holds `rect`. The buffer may lie at any address. The caller's rounding mode
/// rounds the results, and tiny values are not flushed.
template <class T, int channels>
ZubResult owniWarpAffineCubicInner(Source<T> src, Image<T> dst, Corners rect,
                                   const ZubWarpResizePlan* plan, void* buffer);

}  // namespace zub::warp
