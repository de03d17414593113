// The least and the greatest value of each channel, with the place of its first occurrence.
//
// The row pass holds no places: each row is reduced to its extrema, and the region keeps the best
// value of each channel and the first row that holds it. A search of that one row then finds the
// column.
#include "core/export.hpp"
#include "stats/extrema.hpp"
#include "zubip/extrema.h"

namespace zub::stats {
namespace {

/// Folds the lanes of `v` by halving until each of its first `channels` lanes holds the extremum of
/// its channel.
template <int channels, class Order, class T, int half = lanesOf<T> / 2>
ZUB_INLINE Vec<T> foldToChannels(Vec<T> v) {
  if constexpr (half < channels)
    return v;
  else
    return foldToChannels<channels, Order, T, half / 2>(Order::keep(slide<half>(v, v), v));
}

/// The extrema of each channel of one row. Elements enter on the left of the comparison, so that
/// a NaN never replaces a value; the lanes past the row hold the start value.
template <class Order, class T, int channels>
ZUB_INLINE void rowExtrema(const T* row, Index count, T* out) {
  constexpr int vectors = channels == 3 ? 3 : 2;
  constexpr int lanes = lanesOf<T>;
  const Vec<T> start = splat<T>(Order::template start<T>);
  Vecs<T, vectors> acc;
  unrolled<vectors>([&](auto i) { acc[i] = start; });
  // Written out, so that the accumulators stay in registers.
  Index at = 0;
  for (; at <= count - vectors * lanes; at += vectors * lanes) {
    const auto run = loadVecs<vectors>(row + at);
    unrolled<vectors>([&](auto i) { acc[i] = Order::keep(run[i], acc[i]); });
  }
  if (at < count) {
    const auto run = loadRun<vectors>(row + at, count - at, start);
    unrolled<vectors>([&](auto i) { acc[i] = Order::keep(run[i], acc[i]); });
  }
  if constexpr (!isFloat<T>) {
    // The extremum of integers does not depend on the order in which lanes are folded.
    if constexpr (channels == 3) {
      const Vecs<T, 3> planes = deinterleave<T, 3>(acc);
      unrolled<3>([&](auto c) { out[c] = lane<0>(foldToChannels<1, Order>(planes[c])); });
    } else {
      T l[lanes];
      store(l, foldToChannels<channels, Order>(Order::keep(acc[1], acc[0])));
      copyElements(l, out, channels);
    }
  } else {
    // Of equal floats, such as zeros of both signs, the first in this order is kept.
    T l[vectors][lanes];
    unrolled<vectors>([&](auto i) { store(l[i], acc[i]); });
    for (int c = 0; c < channels; ++c) out[c] = Order::template start<T>;
    for (int i = 0; i < vectors; ++i) {
      for (int k = 0; k < lanes; ++k) {
        T& best = out[(i * lanes + k) % channels];
        if (Order::beats(l[i][k], best)) best = l[i][k];
      }
    }
  }
}

/// The first pixel of a row whose channel equals the value, in ordered comparison, or -1.
template <class T>
Index findInRow(const T* row, Index width, int channels, T value) {
  for (Index x = 0; x < width; ++x) {
    if (loadElement(row + x * channels) == value) return x;
  }
  return -1;
}

template <class Order, class T, class Layout>
ZubResult extremumIndex(Source<T> src, Size roi, T* value, int* column, int* row) {
  if (anyNull(src, value, column, row)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  constexpr int channels = Layout::channels, colours = Layout::colours;
  T best[channels];
  Index bestRow[channels] = {};
  for (int c = 0; c < colours; ++c) best[c] = Order::template start<T>;

  for (Index y = 0; y < roi.height; ++y) {
    T extrema[channels];
    rowExtrema<Order, T, channels>(src.row(y), roi.width * channels, extrema);
    bool allAtBound = !isFloat<T>;
    for (int c = 0; c < colours; ++c) {
      if (Order::beats(extrema[c], best[c])) best[c] = extrema[c], bestRow[c] = y;
      allAtBound = allAtBound && best[c] == Order::template bound<T>;
    }
    // No later row can change the result.
    if (allAtBound) break;
  }

  for (int c = 0; c < colours; ++c) {
    Index x = findInRow(src.row(bestRow[c]) + c, roi.width, channels, best[c]);
    // Only floats get here: the rows before the first that holds the start value held nothing
    // but NaN, or every value of the channel is NaN, and then its first pixel answers.
    for (Index y = 0; x < 0 && y < roi.height; ++y) {
      x = findInRow(src.row(y) + c, roi.width, channels, best[c]);
      bestRow[c] = y;
    }
    if (x < 0) {
      best[c] = loadElement(src.row(0) + c);
      x = 0, bestRow[c] = 0;
    }
    value[c] = best[c];
    column[c] = int(x);
    row[c] = int(bestRow[c]);
  }
  return zubOk;
}

template <class T, class Layout>
ZubResult minIndex(Source<T> src, Size roi, T* value, int* column, int* row) {
  return extremumIndex<Least, T, Layout>(src, roi, value, column, row);
}

template <class T, class Layout>
ZubResult maxIndex(Source<T> src, Size roi, T* value, int* column, int* row) {
  return extremumIndex<Greatest, T, Layout>(src, roi, value, column, row);
}

}  // namespace
}  // namespace zub::stats

using namespace zub;
using namespace zub::stats;

#define ZUB_EXTREMUM_INDEX(name, body, T, Layout)                                      \
  extern "C" ZubResult name(const T* pSrc, int srcStep, ZubRoiSize roiSize, T* pValue, \
                            int* pIndexX, int* pIndexY) {                              \
    return body<T, Layout>({pSrc, srcStep}, roiSize, pValue, pIndexX, pIndexY);        \
  }

ZUB_EXTREMUM_INDEX(zubiMinIndx_8u_C1R, minIndex, u8, C1)
ZUB_EXTREMUM_INDEX(zubiMinIndx_8u_C3R, minIndex, u8, C3)
ZUB_EXTREMUM_INDEX(zubiMinIndx_8u_C4R, minIndex, u8, C4)
ZUB_EXTREMUM_INDEX(zubiMinIndx_8u_AC4R, minIndex, u8, AC4)
ZUB_EXTREMUM_INDEX(zubiMinIndx_16u_C1R, minIndex, u16, C1)
ZUB_EXTREMUM_INDEX(zubiMinIndx_16u_C3R, minIndex, u16, C3)
ZUB_EXTREMUM_INDEX(zubiMinIndx_16u_C4R, minIndex, u16, C4)
ZUB_EXTREMUM_INDEX(zubiMinIndx_16u_AC4R, minIndex, u16, AC4)
ZUB_EXTREMUM_INDEX(zubiMinIndx_16s_C1R, minIndex, s16, C1)
ZUB_EXTREMUM_INDEX(zubiMinIndx_16s_C3R, minIndex, s16, C3)
ZUB_EXTREMUM_INDEX(zubiMinIndx_16s_C4R, minIndex, s16, C4)
ZUB_EXTREMUM_INDEX(zubiMinIndx_16s_AC4R, minIndex, s16, AC4)
ZUB_EXTREMUM_INDEX(zubiMinIndx_32f_C1R, minIndex, f32, C1)
ZUB_EXTREMUM_INDEX(zubiMinIndx_32f_C3R, minIndex, f32, C3)
ZUB_EXTREMUM_INDEX(zubiMinIndx_32f_C4R, minIndex, f32, C4)
ZUB_EXTREMUM_INDEX(zubiMinIndx_32f_AC4R, minIndex, f32, AC4)

ZUB_EXTREMUM_INDEX(zubiMaxIndx_8u_C1R, maxIndex, u8, C1)
ZUB_EXTREMUM_INDEX(zubiMaxIndx_8u_C3R, maxIndex, u8, C3)
ZUB_EXTREMUM_INDEX(zubiMaxIndx_8u_C4R, maxIndex, u8, C4)
ZUB_EXTREMUM_INDEX(zubiMaxIndx_8u_AC4R, maxIndex, u8, AC4)
ZUB_EXTREMUM_INDEX(zubiMaxIndx_16u_C1R, maxIndex, u16, C1)
ZUB_EXTREMUM_INDEX(zubiMaxIndx_16u_C3R, maxIndex, u16, C3)
ZUB_EXTREMUM_INDEX(zubiMaxIndx_16u_C4R, maxIndex, u16, C4)
ZUB_EXTREMUM_INDEX(zubiMaxIndx_16u_AC4R, maxIndex, u16, AC4)
ZUB_EXTREMUM_INDEX(zubiMaxIndx_16s_C1R, maxIndex, s16, C1)
ZUB_EXTREMUM_INDEX(zubiMaxIndx_16s_C3R, maxIndex, s16, C3)
ZUB_EXTREMUM_INDEX(zubiMaxIndx_16s_C4R, maxIndex, s16, C4)
ZUB_EXTREMUM_INDEX(zubiMaxIndx_16s_AC4R, maxIndex, s16, AC4)
ZUB_EXTREMUM_INDEX(zubiMaxIndx_32f_C1R, maxIndex, f32, C1)
ZUB_EXTREMUM_INDEX(zubiMaxIndx_32f_C3R, maxIndex, f32, C3)
ZUB_EXTREMUM_INDEX(zubiMaxIndx_32f_C4R, maxIndex, f32, C4)
ZUB_EXTREMUM_INDEX(zubiMaxIndx_32f_AC4R, maxIndex, f32, AC4)
