// What the exponential and the logarithm share.
#pragma once

#include <algorithm>

#include "core/simd.hpp"
#include "core/view.hpp"

namespace zub::arith {

/// Rounds a value that is not negative half up, and saturates it.
template <class T>
T roundHalfUp(f64 value) {
  return T(std::min<f64>(value + 0.5, highestOf<T>));
}

/// A function of integers that varies over 16 consecutive arguments at most, and is constant on
/// either side of them.
template <class T>
class WindowTable {
 public:
  static constexpr int size = vectorBytes;

  WindowTable(T first, auto valueAt) : first_(splat<T>(first)), last_(splat<T>(first + size - 1)) {
    u8 lowBytes[size], highBytes[size];
    for (int i = 0; i < size; ++i) {
      const T entry = valueAt(first + i);
      lowBytes[i] = u8(entry);
      highBytes[i] = u8(entry >> 8);
    }
    lowBytes_ = load(lowBytes);
    highBytes_ = load(highBytes);
  }

  Vec<T> operator()(Vec<T> x) const {
    const Vec<u8> index = bitCast<u8>(clamp(x, first_, last_) - first_);
    const Vec<T> low = bitCast<T>(shuffleBytes(lowBytes_, index));
    if constexpr (sizeof(T) == 1)
      return low;
    else
      return (low & splat<T>(0xFF)) | bitCast<T>(shuffleBytes(highBytes_, index)) << 8;
  }

 private:
  Vec<T> first_, last_;
  Vec<u8> lowBytes_, highBytes_;
};

/// Runs function(source row, destination row, length) on each row, and gives the first status that
/// is not zubOk. Rows are never joined, since the last cause in a run decides its status.
template <class Layout>
ZubResult firstWarningOfRows(Source<f32> src, Image<f32> dst, Size roi, auto function) {
  ZubResult first = zubOk;
  for (Index y = 0; y < roi.height; ++y) {
    const ZubResult status = function(src.row(y), dst.row(y), roi.width * Layout::channels);
    if (first == zubOk) first = status;
  }
  return first;
}

}  // namespace zub::arith
