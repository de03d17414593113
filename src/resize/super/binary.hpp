// Area averaging of 8u images where every weight is a binary fraction.
#pragma once

#include "core/fp_control.hpp"
#include "resize/entry.hpp"

namespace zub::resize {

/// 8u results round in the caller's mode; the sums of whole pixels over a power-of-two area,
/// formed and halved in integers, agree with it only when that is to the nearest.
inline bool roundsToNearest() {
  return (ownGetFPControl() & mxcsr::roundingField) == mxcsr::roundNearest;
}

/// Where qx and qy are powers of two, every weight of the tables is a multiple of 1 / (qx * qy),
/// and the float sums of 8u pixels are exact. So they are formed in integers, and scaled once:
/// the same values as in floats, in the caller's rounding mode. Returns false, writing nothing,
/// where this does not apply.
template <int channels>
bool owniResizeSuperBinary(const Tile& tile, f32 scale);

}  // namespace zub::resize
