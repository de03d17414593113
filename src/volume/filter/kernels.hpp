// The arithmetic of the bordered volume filters: a weighted sum over any kernel shape, and the
// median of an odd window. A kernel gets the first voxel of the first output's window, in data
// that holds every voxel its windows reach; it knows nothing of borders. Steps in bytes may leave
// voxels off their alignment, so the plain kernels reach them by copy.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/rounding.hpp"
#include "volume/filter/records.hpp"

namespace zub {

/// Outputs of a row that share one pass over the taps; their sums stay in the first cache.
inline constexpr Index volRowChunk = 256;

/// The nearest integer in the current rounding mode, saturated to T. A NaN gives the lowest.
template <class T, class F>
T roundSaturated(F value) {
  if (value != value) return lowestOf<T>;
  value = std::clamp(value, F(lowestOf<T>), F(highestOf<T>));
  return T(std::nearbyint(value));
}

/// Single or double taps: the sum is the value.
template <class T>
struct FloatFinish {
  template <class Sum>
  T store(Sum sum) const {
    if constexpr (std::is_floating_point_v<T>)
      return T(sum);
    else
      return roundSaturated<T>(sum);
  }
};

/// 16-bit taps and a divisor: the exact integer sum, times the divisor's reciprocal.
template <class T, class Sum>
struct IntegerTaps {
  /// 8u with the flag clear scales in single precision; everything else in double.
  bool single;
  float reciprocal32;
  double reciprocal64;

  IntegerTaps(int divisor, bool single)
      : single(single), reciprocal32(float(1.0 / divisor)), reciprocal64(1.0 / divisor) {}

  T store(Sum sum) const {
    if (single) return roundSaturated<T>(float(sum) * reciprocal32);
    return roundSaturated<T>(double(sum) * reciprocal64);
  }
};

/// A weighted sum of the voxels under the kernel, as stored: a correlation.
template <class T, class Tap, class Sum, class Finish>
void filterLinear(Volume<const T> window, Volume<T> dst, VolSize block, VolSize kernel,
                  const Tap* taps, const Finish& finish) {
  alignas(64) Sum sums[volRowChunk];
  for (Index z = 0; z < block.depth; ++z)
    for (Index y = 0; y < block.height; ++y)
      for (Index x0 = 0; x0 < block.width; x0 += volRowChunk) {
        const Index n = std::min(volRowChunk, block.width - x0);
        std::fill_n(sums, n, Sum(0));
        Index t = 0;
        for (Index l = 0; l < kernel.depth; ++l)
          for (Index j = 0; j < kernel.height; ++j) {
            const T* row = window.voxel(x0, y + j, z + l);
            for (Index i = 0; i < kernel.width; ++i, ++t) {
              Tap tap;
              std::memcpy(&tap, taps + t, sizeof tap);
              const Sum weight = Sum(tap);
              const T* v = row + i;
              for (Index x = 0; x < n; ++x) sums[x] += weight * Sum(loadElement(v + x));
            }
          }
        T* out = dst.voxel(x0, y, z);
        for (Index x = 0; x < n; ++x) storeElement(out + x, finish.store(sums[x]));
      }
}

/// Ordered comparisons, as the exchange sort makes them. A window with a NaN or with zeros of both
/// signs depends on the order of its elements, so it is sorted that way; any other window's
/// middle element is found by selection.
template <class T>
T middleOf(T* values, Index count) {
  const Index middle = (count - 1) / 2;
  if constexpr (std::is_floating_point_v<T>) {
    bool orderMatters = false, positiveZero = false, negativeZero = false;
    for (Index i = 0; i < count; ++i) {
      orderMatters |= values[i] != values[i];
      if (values[i] == T(0)) (std::signbit(values[i]) ? negativeZero : positiveZero) = true;
    }
    if (orderMatters || (positiveZero && negativeZero)) {
      for (Index pass = 0; pass + 1 < count; ++pass)
        for (Index q = 0; q + 1 < count - pass; ++q)
          if (values[q] > values[q + 1]) std::swap(values[q], values[q + 1]);
      return values[middle];
    }
  }
  std::nth_element(values, values + middle, values + count);
  return values[middle];
}

template <class T>
void filterMedian(Volume<const T> window, Volume<T> dst, VolSize block, VolSize mask, T* gathered) {
  const Index count = mask.width * mask.height * mask.depth;
  for (Index z = 0; z < block.depth; ++z)
    for (Index y = 0; y < block.height; ++y) {
      T* out = dst.voxel(0, y, z);
      for (Index x = 0; x < block.width; ++x) {
        T* next = gathered;
        for (Index l = 0; l < mask.depth; ++l)
          for (Index j = 0; j < mask.height; ++j, next += mask.width)
            copyElements(window.voxel(x, y + j, z + l), next, mask.width);
        storeElement(out + x, middleOf(gathered, count));
      }
    }
}

/// Bytes: a count table slides along each row, and the median moves with it.
inline void filterMedian8u(Volume<const u8> window, Volume<u8> dst, VolSize block, VolSize mask) {
  const Index rank = (mask.width * mask.height * mask.depth - 1) / 2 + 1;
  Index counts[256];
  for (Index z = 0; z < block.depth; ++z)
    for (Index y = 0; y < block.height; ++y) {
      std::fill_n(counts, 256, 0);
      for (Index l = 0; l < mask.depth; ++l)
        for (Index j = 0; j < mask.height; ++j) {
          const u8* row = window.voxel(0, y + j, z + l);
          for (Index i = 0; i < mask.width; ++i) ++counts[row[i]];
        }
      int m = 0;
      Index below = counts[0];  // values at most m
      while (below < rank) below += counts[++m];
      u8* out = dst.voxel(0, y, z);
      out[0] = u8(m);
      for (Index x = 1; x < block.width; ++x) {
        for (Index l = 0; l < mask.depth; ++l)
          for (Index j = 0; j < mask.height; ++j) {
            const u8* row = window.voxel(x - 1, y + j, z + l);
            const u8 leaving = row[0], entering = row[mask.width];
            --counts[leaving];
            ++counts[entering];
            below += (entering <= m) - (leaving <= m);
          }
        while (below < rank) below += counts[++m];
        while (below - counts[m] >= rank) below -= counts[m--];
        out[x] = u8(m);
      }
    }
}

}  // namespace zub
