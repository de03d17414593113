// The two kernels of the antialiasing resize: the edge strips, summed straight from each window
// through tables of folded offsets, and the inner block, filtered separably through a ring of rows.
#pragma once

#include <algorithm>

#include "core/arena.hpp"
#include "core/rounding.hpp"
#include "core/simd.hpp"
#include "resize/antialias/sums.hpp"

namespace zub::resize::antialias {

/// Sums are f32, or f64 for f64 images.
template <class T>
using RealOf = std::conditional_t<isOneOf<T, f64>, f64, f32>;

/// A block of a tile, with its tables from the block's first row and column.
template <class T>
struct Block {
  using Real = RealOf<T>;
  const T* src;   ///< Source pixel (0, 0); the tables hold positions in the whole source.
  Index srcStep;  ///< In elements, as is everything below.
  T* dst;
  Index dstStep;
  Index width, height;
  int radiusX, radiusY;
  const s32* rows;     ///< The centre source row of each block row.
  const s32* columns;  ///< The centre source column of each block column, times the channels.
  const Real* rowWeights;
  const Real* columnWeights;  ///< 2 * radiusX for each column.
  const f32* secondWeights;   ///< At radius 1 in f32: one for each column, else null.
};

/// The strips of a tile and their tables of folded offsets, 2 * radius entries a position.
struct StripTables {
  Index top, bottom, left, right;
  const Index *topRows, *bottomRows;        ///< Source row times the source step.
  const Index *leftColumns, *rightColumns;  ///< Source column times the channels.
};

template <class T, class Real>
ZUB_INLINE T converted(Real sum) {
  if constexpr (isFloat<T>)
    return T(sum);
  else
    return saturate<T>(roundToInt(f64(sum)));  // NaN gives the lowest value
}

/// Writes the four edge strips. A horizontal sum depends only on the source row and the
/// destination column, so the bands keep the sums of recent source rows over the whole width, and
/// the side strips keep those of a window's rows over their columns.
template <class T, int channels>
void owniResizeAntialiasingBorder(const Block<T>& b, const StripTables& s, Arena scratch) {
  using Real = RealOf<T>;
  using Orders = StripOrders<T, channels>;
  const int tapsX = 2 * b.radiusX, tapsY = 2 * b.radiusY;
  const Index n = b.width * channels;
  const Index middleEnd = b.width - s.right;

  // The window columns of column c: from a table in a side strip, else a run.
  const auto columnSum = [&](const T* row, Index c, int ch) {
    const Real* const w = b.columnWeights + c * tapsX;
    if (c < s.left || c >= middleEnd) {
      const Index* const offsets =
          c < s.left ? s.leftColumns + c * tapsX : s.rightColumns + (c - middleEnd) * tapsX;
      return sumInOrder<Orders::table, Real>(
          tapsX, [&](int j) { return w[j] * Real(row[offsets[j] + ch]); });
    }
    const T* const first = row + b.columns[c] + (1 - b.radiusX) * channels + ch;
    return sumInOrder<Orders::run, Real>(tapsX,
                                         [&](int j) { return w[j] * Real(first[j * channels]); });
  };

  if (s.top > 0 || s.bottom > 0) {
    Arena bandScratch = scratch;  // the side strips use the same memory afterwards
    Image<Real> cache = bandScratch.takeImage<Real>(n, tapsY + 1, 32);
    Real* const sums = cache.row(tapsY);
    Index* const cached = bandScratch.take<Index>(tapsY, 8);
    std::fill_n(cached, tapsY, lowestOf<Index>);

    const Index rowStep = b.srcStep == 0 ? 1 : b.srcStep;
    const auto horizontalSums = [&](Index offset) -> const Real* {
      const int slot = int(((offset / rowStep) % tapsY + tapsY) % tapsY);
      Real* const h = cache.row(slot);
      if (cached[slot] != offset) {
        const T* const row = b.src + offset;
        for (Index c = 0; c < b.width; ++c) {
          for (int ch = 0; ch < channels; ++ch) h[c * channels + ch] = columnSum(row, c, ch);
        }
        cached[slot] = offset;
      }
      return h;
    };
    const auto band = [&](Index first, Index count, const Index* table) {
      for (Index r = first; r < first + count; ++r) {
        const Index* const offsets = table + (r - first) * tapsY;
        const Real* const w = b.rowWeights + r * tapsY;
        std::fill_n(sums, n, Real(0));
        for (int k = 0; k < tapsY; ++k) {
          const Real* const h = horizontalSums(offsets[k]);
          for (Index e = 0; e < n; ++e) sums[e] = sums[e] + h[e] * w[k];
        }
        T* const out = b.dst + r * b.dstStep;
        for (Index e = 0; e < n; ++e) out[e] = converted<T>(sums[e]);
      }
    };
    band(0, s.top, s.topRows);
    band(b.height - s.bottom, s.bottom, s.bottomRows);
  }

  // The side strips between the bands read their rows in place. Each source row is summed once
  // for all their columns, into a ring of rows as in the inner block.
  const Index sideColumns = s.left + s.right, firstRow = s.top, endRow = b.height - s.bottom;
  if (sideColumns == 0 || firstRow >= endRow) return;
  const Image<Real> ring = scratch.takeImage<Real>(sideColumns * channels, tapsY, 32);
  const auto slotOf = [&](Index row) { return ring.row(((row % tapsY) + tapsY) % tapsY); };
  const auto columnOf = [&](Index q) { return q < s.left ? q : middleEnd + (q - s.left); };
  Index filtered = lowestOf<Index>;
  for (Index r = firstRow; r < endRow; ++r) {
    const Index first = Index{b.rows[r]} - b.radiusY + 1, last = first + tapsY - 1;
    for (Index y = std::max(first, filtered + 1); y <= last; ++y) {
      Real* const h = slotOf(y);
      for (Index q = 0; q < sideColumns; ++q) {
        for (int ch = 0; ch < channels; ++ch) {
          h[q * channels + ch] = columnSum(b.src + y * b.srcStep, columnOf(q), ch);
        }
      }
    }
    filtered = std::max(filtered, last);
    const Real* const w = b.rowWeights + r * tapsY;
    T* const out = b.dst + r * b.dstStep;
    for (Index q = 0; q < sideColumns; ++q) {
      for (int ch = 0; ch < channels; ++ch) {
        Real sum = 0;
        for (int k = 0; k < tapsY; ++k) sum = sum + slotOf(first + k)[q * channels + ch] * w[k];
        out[columnOf(q) * channels + ch] = converted<T>(sum);
      }
    }
  }
}

/// One pixel of a source row as floats, in the first lanes.
template <int channels, class T>
ZUB_INLINE Vec<f32> pixelAt(const T* p) {
  if constexpr (isOneOf<T, f32>)
    return loadFirst<channels>(p);
  else
    return toFloat(extend<s32>(loadFirst<channels>(p)));
}

/// The same for tap k of a window: three channels load four elements, from the pixel or, for the
/// last tap, up to the window's end, so that no load leaves the window. The fourth lane is junk.
template <int channels, class T>
ZUB_INLINE Vec<f32> tapAt(const T* p, bool isLast) {
  if constexpr (channels == 3) {
    if (!isLast) return pixelAt<4>(p);
    return bitCast<f32>(Vec<u8>(_mm_srli_si128(bitCast<u8>(pixelAt<4>(p - 1)).raw, 4)));
  } else {
    return pixelAt<channels>(p);
  }
}

/// Filters one source row of f32 sums. One channel adds its taps in fours across the window,
/// `taps` being fixed when not 0; pixels of three and four channels are summed a pixel at a time.
template <class T, int channels, int fixedTaps>
void filterRow(const T* row, const Block<T>& b, f32* out) {
  const int taps = fixedTaps ? fixedTaps : 2 * b.radiusX;
  const int before = taps / 2 - 1;
  for (Index i = 0; i < b.width; ++i) {
    const T* const s = row + b.columns[i] - before * channels;
    const f32* const w = b.columnWeights + i * taps;
    if constexpr (channels == 1) {
      Vec<f32> lanes = splat<f32>(0);
      int k = 0;
      for (; k + 4 <= taps; k += 4) lanes += loadAs<f32>(s + k) * load(w + k);
      f32 l[4];
      store(l, lanes);
      f32 sum = (l[0] + l[2]) + (l[1] + l[3]);
      for (; k < taps; ++k) sum += f32(s[k]) * w[k];
      out[i] = sum;
    } else {
      const auto p = [&](int k) {
        return tapAt<channels>(s + k * channels, k + 1 == taps) * splat<f32>(w[k]);
      };
      Vec<f32> v;
      if constexpr (fixedTaps == 4) {
        v = (p(0) + p(3)) + (p(1) + p(2));
      } else if constexpr (fixedTaps == 6) {
        v = ((p(0) + p(1)) + (p(2) + p(3))) + (p(4) + p(5));
      } else {
        const int groups = taps / 4;
        if constexpr (channels == 3) {
          Vec<f32> q[4] = {splat<f32>(0), splat<f32>(0), splat<f32>(0), splat<f32>(0)};
          for (int g = 0; g < groups; ++g) {
            for (int j = 0; j < 4; ++j) q[j] = q[j] + p(4 * g + j);
          }
          v = (q[1] + q[3]) + (q[0] + q[2]);
        } else {
          Vec<f32> a = splat<f32>(0), c = splat<f32>(0);
          for (int g = 0; g < groups; ++g) {
            a = a + (p(4 * g) + p(4 * g + 1));
            c = c + (p(4 * g + 2) + p(4 * g + 3));
          }
          v = a + c;
        }
        if (taps % 4) v = (v + p(4 * groups)) + p(4 * groups + 1);
      }
      if (i + 1 < b.width)
        store(out + i * channels, v);  // the next pixel overwrites the fourth lane
      else
        storeFirst<channels>(out + i * channels, v);
    }
  }
}

/// The same at radius 1, from the second weight t alone: a + t * (b - a).
template <class T, int channels>
void filterRowWithSecondWeights(const T* row, const Block<T>& b, f32* out) {
  for (Index i = 0; i < b.width; ++i) {
    const T* const s = row + b.columns[i];
    const f32 t = b.secondWeights[i];
    if constexpr (channels == 1) {
      const f32 first = f32(s[0]), second = f32(s[1]);
      out[i] = (second - first) * t + first;
    } else {
      const Vec<f32> first = tapAt<channels>(s, false),
                     second = tapAt<channels>(s + channels, true);
      const Vec<f32> v = (second - first) * splat<f32>(t) + first;
      if (i + 1 < b.width)
        store(out + i * channels, v);  // the next pixel overwrites the fourth lane
      else
        storeFirst<channels>(out + i * channels, v);
    }
  }
}

/// Doubles: groups of eight taps, then the pairs left over from the last pair to the first.
inline void filterRowOfDoubles(const f64* row, const Block<f64>& b, f64* out) {
  const int taps = 2 * b.radiusX, before = b.radiusX - 1;
  for (Index i = 0; i < b.width; ++i) {
    const f64* const s = row + b.columns[i] - before;
    const f64* const w = b.columnWeights + i * taps;
    const auto p = [&](int k) { return w[k] * s[k]; };
    f64 sum = 0;
    int k = 0;
    for (; k + 8 <= taps; k += 8) {
      sum = sum + (((p(k) + p(k + 4)) + (p(k + 2) + p(k + 6))) +
                   ((p(k + 1) + p(k + 5)) + (p(k + 3) + p(k + 7))));
    }
    for (int h = taps - 2; h >= k; h -= 2) sum = sum + (p(h) + p(h + 1));
    out[i] = sum;
  }
}

template <class T, int channels>
void filterSourceRow(const T* row, const Block<T>& b, RealOf<T>* out) {
  if constexpr (isOneOf<T, f64>) {
    filterRowOfDoubles(row, b, out);
  } else {
    switch (b.radiusX) {
      case 1: return filterRowWithSecondWeights<T, channels>(row, b, out);
      case 2: return filterRow<T, channels, 4>(row, b, out);
      case 3: return filterRow<T, channels, 6>(row, b, out);
      default:
        if constexpr (channels == 1) {
          switch (b.radiusX) {
            case 4: return filterRow<T, 1, 8>(row, b, out);
            case 5: return filterRow<T, 1, 10>(row, b, out);
            case 6: return filterRow<T, 1, 12>(row, b, out);
            case 7: return filterRow<T, 1, 14>(row, b, out);
            default: break;
          }
        }
        return filterRow<T, channels, 0>(row, b, out);
    }
  }
}

/// Stores lanes of sums as elements of T.
template <class T, class Real, class Count>
ZUB_INLINE void storeSums(T* dst, Vec<Real> v, Count count) {
  if constexpr (isOneOf<T, Real>) {
    store(dst, v, count);
  } else {
    constexpr int lanes = lanesOf<Real>;
    Real l[lanes];
    store(l, v);
    Index size = lanes;
    if constexpr (!std::is_same_v<Count, Whole>) size = count;
    for (Index e = 0; e < size; ++e) dst[e] = converted<T>(l[e]);
  }
}

/// One destination row from the 2 * radius filtered rows of its window.
template <class T>
void combineRows(T* dst, Index n, int radius, const RealOf<T>* w, const RealOf<T>* const* rows) {
  using Real = RealOf<T>;
  constexpr int lanes = lanesOf<Real>;
  const int taps = 2 * radius;
  forEachGroup<lanes>(n, [&](Index e, auto count) {
    [[maybe_unused]] const auto p = [&](int k) {
      return load(rows[k] + e, count) * splat<Real>(w[k]);
    };
    Vec<Real> v;
    if constexpr (isOneOf<Real, f64>) {
      // Radius 1 weighs the first row by 1 - t.
      const Real first = radius == 1 ? 1 - w[1] : w[0];
      const auto q = [&](int k) {
        return load(rows[k] + e, count) * splat<Real>(k == 0 ? first : w[k]);
      };
      v = splat<Real>(0);
      int k = 0;
      for (; k + 8 <= taps; k += 8) {
        v = (q(k + 6) + q(k + 7)) +
            (((q(k + 3) + q(k + 4)) + q(k + 5)) + ((v + q(k)) + (q(k + 1) + q(k + 2))));
      }
      for (; k < taps; ++k) v = v + q(k);
    } else if (radius == 1) {
      const Vec<Real> r0 = load(rows[0] + e, count);
      v = (load(rows[1] + e, count) - r0) * splat<Real>(w[1]) + r0;
    } else if (radius == 2) {
      v = (p(0) + p(1)) + (p(2) + p(3));
    } else if (radius == 3) {
      v = ((p(0) + p(1)) + (p(2) + p(3))) + (p(4) + p(5));
    } else if constexpr (isFloat<T>) {
      v = splat<Real>(0);
      for (int k = 0; k < taps; ++k) v = v + p(k);
    } else {
      v = (p(0) + p(1)) + (p(2) + p(3));
      int k = 4;
      for (; k + 4 <= taps; k += 4) v = (p(k + 2) + p(k + 3)) + ((p(k) + p(k + 1)) + v);
      if (k < taps) v = p(k + 1) + (p(k) + v);
    }
    storeSums(dst + e, v, count);
  });
}

/// Writes a block whose windows lie in memory. Each source row that it needs is filtered once,
/// into the ring slot of its number modulo the window's height.
template <class T, int channels>
void owniResizeAntialiasingInner(const Block<T>& b, Arena scratch) {
  using Real = RealOf<T>;
  const int taps = 2 * b.radiusY;
  const Index n = b.width * channels;
  const Image<Real> ring = scratch.takeImage<Real>(n, taps, 32);
  const Real** const window = scratch.take<const Real*>(taps, 8);
  const auto slotOf = [&](Index row) { return ring.row(((row % taps) + taps) % taps); };

  Index filtered = lowestOf<Index>;
  for (Index i = 0; i < b.height; ++i) {
    const Index first = Index{b.rows[i]} - b.radiusY + 1, last = first + taps - 1;
    for (Index y = std::max(first, filtered + 1); y <= last; ++y) {
      filterSourceRow<T, channels>(b.src + y * b.srcStep, b, slotOf(y));
    }
    filtered = std::max(filtered, last);
    for (int k = 0; k < taps; ++k) window[k] = slotOf(first + k);
    combineRows(b.dst + i * b.dstStep, n, b.radiusY, b.rowWeights + i * taps, window);
  }
}

}  // namespace zub::resize::antialias
