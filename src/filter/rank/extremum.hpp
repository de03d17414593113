// The separable kernels of the minimum and maximum filters: a fold along a row, then a fold of the
// rows of a window. Both fold in image order, left to right and top to bottom.
#pragma once

#include <algorithm>

#include "filter/rank/lanes.hpp"

namespace zub::rank {

/// Calls put(i, compute(i, count), count) on blocks of a vector from element 0, and finishes with
/// one vector that overlaps the last block; a run shorter than a vector is one partial block. The
/// last block is computed first and put last, so that `put` may write over what later blocks read.
template <class T, class Compute, class Put>
ZUB_INLINE void forEachBlock(Index length, Compute&& compute, Put&& put) {
  constexpr Index lanes = lanesOf<T>;
  if (length < lanes) return put(0, compute(0, length), length);
  const Vec<T> last = compute(length - lanes, Whole{});
  Index i = 0;
  for (; i + 2 * lanes <= length; i += 2 * lanes) {
    const Vec<T> a = compute(i, Whole{}), b = compute(i + lanes, Whole{});
    put(i, a, Whole{});
    put(i + lanes, b, Whole{});
  }
  if (i + lanes <= length) put(i, compute(i, Whole{}), Whole{});
  put(length - lanes, last, Whole{});
}

/// out[i] = in[i] op in[i + step] op ... op in[i + (taps - 1) * step], for `length` outputs.
/// `out` may be `in`. `fixedTaps` 0 takes `taps`; other counts are unrolled.
template <int fixedTaps, class T, class Op>
void foldAlongRow(const T* in, T* out, Index length, Index taps, Index step, Op op) {
  const auto compute = [&](Index i, auto count) __attribute__((always_inline)) {
    Vec<T> acc = load(in + i, count);
    if constexpr (fixedTaps > 0) {
      unrolled<fixedTaps - 1>([&](auto k) { acc = op(acc, load(in + i + (k + 1) * step, count)); });
    } else {
      for (Index k = 1; k < taps; ++k) acc = op(acc, load(in + i + k * step, count));
    }
    return acc;
  };
  const auto put = [&](Index i, Vec<T> v, auto count) __attribute__((always_inline)) {
    store(out + i, v, count);
  };
  forEachBlock<T>(length, compute, put);
}

/// The same for integers, by doubling: spans of 2, 4, 8, ... taps are folded in turn over a chunk
/// of the row on the stack, so that a fold costs log2(taps) passes. Integer folds do not depend on
/// their order.
template <class T, class Op>
void foldAlongRowDoubling(const T* in, T* out, Index length, Index taps, Index step, Op op) {
  constexpr Index lanes = lanesOf<T>, chunk = 2048 / sizeof(T), reachMost = 2048 / sizeof(T);
  if ((taps - 1) * step > reachMost) return foldAlongRow<0>(in, out, length, taps, step, op);
  alignas(16) T spans[chunk + reachMost + lanes];
  for (Index first = 0; first < length; first += chunk) {
    const Index outputs = std::min(chunk, length - first);
    const T* const from = in + first;
    // Pairs, straight from the row, with exact loads.
    Index span = 2, valid = outputs + (taps - 2) * step;
    foldAlongRow<2>(from, spans, valid, 2, step, op);
    for (; 2 * span <= taps; span *= 2) {
      valid = outputs + (taps - 2 * span) * step;
      const Index offset = span * step;
      for (Index i = 0; i < valid; i += lanes) {
        store(spans + i, op(load(spans + i), load(spans + i + offset)));
      }
    }
    const Index rest = (taps - span) * step;
    const auto compute = [&](Index i, auto count) __attribute__((always_inline)) {
      return op(load(spans + i, count), load(spans + i + rest, count));
    };
    T* const to = out + first;
    const auto put = [&](Index i, Vec<T> v, auto count) { store(to + i, v, count); };
    forEachBlock<T>(outputs, compute, put);
  }
}

/// The most rows that one pass of foldAcrossRows() takes.
inline constexpr int rowsAPass = 16;

/// dst[i] = the fold of element i of rows[0] to rows[count - 1], with dst[i] itself first if
/// `ontoDst`. With `keepsAlpha` the fourth element of every pixel of dst keeps its bits.
template <int fixedRows, bool keepsAlpha, class T, class Op>
void foldAcrossRows(const T* const* rows, int count, bool ontoDst, T* dst, Index length, Op op) {
  const auto compute = [&](Index i, auto n) __attribute__((always_inline)) {
    if constexpr (fixedRows > 0) {
      Vec<T> acc = load(rows[0] + i, n);
      unrolled<fixedRows - 1>([&](auto r) { acc = op(acc, load(rows[r + 1] + i, n)); });
      return acc;
    } else {
      Vec<T> acc = load(ontoDst ? dst + i : rows[0] + i, n);
      for (int r = ontoDst ? 0 : 1; r < count; ++r) acc = op(acc, load(rows[r] + i, n));
      return acc;
    }
  };
  const auto put = [&](Index i, Vec<T> v, auto n) __attribute__((always_inline)) {
    if constexpr (keepsAlpha) v = select(alphaLanes<T>(), load(dst + i, n), v);
    store(dst + i, v, n);
  };
  forEachBlock<T>(length, compute, put);
}

/// The same over the `count` rows of a window, `rowAt(r)` giving row r.
template <bool keepsAlpha, class T, class Op, class RowAt>
void foldWindowRows(Index count, RowAt rowAt, T* dst, Index length, Op op) {
  const T* rows[rowsAPass];
  const auto gather = [&](Index first, int n) {
    for (int r = 0; r < n; ++r) rows[r] = rowAt(first + r);
  };
  if (count >= 2 && count <= 5) {
    gather(0, int(count));
    switch (count) {
      case 2: return foldAcrossRows<2, keepsAlpha>(rows, 2, false, dst, length, op);
      case 3: return foldAcrossRows<3, keepsAlpha>(rows, 3, false, dst, length, op);
      case 4: return foldAcrossRows<4, keepsAlpha>(rows, 4, false, dst, length, op);
      default: return foldAcrossRows<5, keepsAlpha>(rows, 5, false, dst, length, op);
    }
  }
  for (Index first = 0; first < count; first += rowsAPass) {
    const int n = int(std::min<Index>(rowsAPass, count - first));
    gather(first, n);
    foldAcrossRows<0, keepsAlpha>(rows, n, first > 0, dst, length, op);
  }
}

}  // namespace zub::rank
