// Medians of a fixed number of vectors, lane by lane, by minimum and maximum alone.
#pragma once

#include "filter/rank/lanes.hpp"

namespace zub::rank {

template <class V>
ZUB_INLINE void sortPair(V& lo, V& hi) {
  const V smaller = Smaller{}(lo, hi);
  hi = Larger{}(lo, hi);
  lo = smaller;
}

template <class V>
ZUB_INLINE V medianOf3(V a, V b, V c) {
  return Larger{}(Smaller{}(a, b), Smaller{}(Larger{}(a, b), c));
}

/// The middle of n values, n odd, by forgetful selection: of k + 2 values, k = n / 2, the smallest
/// and the largest are dropped and the next value joins, until three are left. A dropped largest
/// value has k + 1 others at or below it (those held, and the dropped smallest ones), so it lies
/// above the median, and likewise a dropped smallest value below it.
template <int n, class V>
ZUB_INLINE V medianOf(const V* v) {
  static_assert(n % 2 == 1);
  if constexpr (n == 1) {
    return v[0];
  } else {
    constexpr int held = n / 2 + 2;
    V h[held];
#pragma GCC unroll 32
    for (int i = 0; i < held; ++i) h[i] = v[i];
#pragma GCC unroll 32
    for (int next = held; next < n; ++next) {
      const int size = held - (next - held);
#pragma GCC unroll 32
      for (int i = 1; i < size; ++i) sortPair(h[0], h[i]);
#pragma GCC unroll 32
      for (int i = 1; i + 1 < size; ++i) sortPair(h[i], h[size - 1]);
      h[0] = v[next];
    }
    return medianOf3(h[0], h[1], h[2]);
  }
}

/// Sorts eight values in ascending order, by Batcher's odd-even merge.
template <class V>
ZUB_INLINE void sort8(V* v) {
  constexpr int pairs[19][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3}, {4, 6},
                                {5, 7}, {1, 2}, {5, 6}, {0, 4}, {1, 5}, {2, 6}, {3, 7},
                                {2, 4}, {3, 5}, {1, 2}, {3, 4}, {5, 6}};
#pragma GCC unroll 32
  for (const auto& [a, b] : pairs) sortPair(v[a], v[b]);
}

}  // namespace zub::rank
