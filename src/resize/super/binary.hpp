// Area averaging of 8u images where every weight is a binary fraction.
#pragma once

#include "resize/entry.hpp"

namespace zub::resize {

/// Where qx and qy are powers of two, every weight of the tables is a multiple of 1 / (qx * qy),
/// and the float sums of 8u pixels are exact. So they are formed in integers, and scaled once:
/// the same values as in floats, in the caller's rounding mode. Returns false, writing nothing,
/// where this does not apply.
template <int channels>
bool owniResizeSuperBinary(const Tile& tile, f32 scale);

}  // namespace zub::resize
