// Medians of a fixed number of vectors, lane by lane, by minimum and maximum alone.
#pragma once

#include "filter/rank/lanes.hpp"

namespace zub::rank {

template <int n, class V>
V medianOf(const V* v);
template <class V>
V medianOf9(V* v);
template <class V>
V medianOf25(V* v);
template <class V>
V medianOfSortedColumns(V* v);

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
  if constexpr (n == 9 || n == 25) {
    V copy[n];
#pragma GCC unroll 32
    for (int i = 0; i < n; ++i) copy[i] = v[i];
    if constexpr (n == 9)
      return medianOf9(copy);
    else
      return medianOf25(copy);
  } else if constexpr (n == 1) {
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

template <class V>
ZUB_INLINE void sort5(V* v, int stride = 1) {
  constexpr int pairs[9][2] = {{0, 1}, {3, 4}, {2, 4}, {2, 3}, {0, 3},
                               {0, 2}, {1, 4}, {1, 3}, {1, 2}};
#pragma GCC unroll 16
  for (const auto& [a, b] : pairs) sortPair(v[a * stride], v[b * stride]);
}

/// Nine values as three triples: the median is that of the largest low, the middle middle and the
/// smallest high, for any grouping.
template <class V>
ZUB_INLINE V medianOf9(V* v) {
#pragma GCC unroll 4
  for (int t = 0; t < 9; t += 3) {
    sortPair(v[t], v[t + 1]);
    sortPair(v[t + 1], v[t + 2]);
    sortPair(v[t], v[t + 1]);
  }
  const V largestLow = Larger{}(Larger{}(v[0], v[3]), v[6]);
  const V smallestHigh = Smaller{}(Smaller{}(v[2], v[5]), v[8]);
  return medianOf3(largestLow, medianOf3(v[1], v[4], v[7]), smallestHigh);
}

/// Twenty-five values as a square, whose columns and then rows are sorted. An element at (row i,
/// column j) of such a square has (i + 1)(j + 1) values at or below it and (5 - i)(5 - j) at or
/// above it, which leaves 13 places that may hold the median, with 6 values known below them: so
/// the median is the middle of those 13.
template <class V>
ZUB_INLINE V medianOfSortedColumns(V* v) {
#pragma GCC unroll 8
  for (int r = 0; r < 5; ++r) sort5(v + 5 * r);
  constexpr int places[13] = {3, 4, 7, 8, 9, 11, 12, 13, 15, 16, 17, 20, 21};
  V candidates[13];
#pragma GCC unroll 16
  for (int i = 0; i < 13; ++i) candidates[i] = v[places[i]];
  return medianOf<13>(candidates);
}

template <class V>
ZUB_INLINE V medianOf25(V* v) {
#pragma GCC unroll 8
  for (int c = 0; c < 5; ++c) sort5(v + c, 5);
  return medianOfSortedColumns(v);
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
