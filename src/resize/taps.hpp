// The tables that the separable kernels work from.
#pragma once

#include <algorithm>

#include "core/simd.hpp"

namespace zub::resize {

/// A run of destination rows or columns. With n taps, position i is made of the source pixels
/// index[i] - n / 2 + 1 to index[i] + n / 2.
template <class Weight>
struct TapTable {
  Index count;
  const s32* index;
  const Weight* weights;
  /// One for each tap. Two taps have only the second one's, except along a row in Q14.
  int weightsEach;

  const Weight* weightsOf(Index i) const { return weights + i * weightsEach; }

  TapTable slice(Index first, Index length) const {
    return {length, index + first, weightsOf(first), weightsEach};
  }
};

/// How far the first tap lies before the indexed pixel.
template <int taps>
inline constexpr int tapsBefore = taps / 2 - 1;

/// How many entries of a rising table lie before the last source pixel that it names.
inline Index entriesBeforeLastPixel(const s32* index, Index count) {
  return std::lower_bound(index, index + count, index[count - 1]) - index;
}

/// The member `i` of a group of forEachGroup(). A short group repeats its last one, so that every
/// lane is computed from memory that may be read.
ZUB_INLINE constexpr Index memberOf(Index first, int i, Whole) { return first + i; }
ZUB_INLINE constexpr Index memberOf(Index first, int i, Index count) {
  return first + std::min<Index>(i, count - 1);
}

}  // namespace zub::resize
