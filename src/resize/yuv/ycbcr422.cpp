// The 4:2:2 resize that takes its source rectangle and method on every call, and its buffer.
//
// Every method but nearest is one separable resampler over its tap count: per-axis tables of a
// base sample and weights, a ring of horizontally filtered float rows kept as Y Cb Y Cr vectors
// and keyed by source row, and one vertical pass. Every tap is clamped into the image. The edge
// zones, where the taps may leave the image, are summed byte by byte from their taps, the
// weights of a repeated sample added first on the top rows and in the bands, and round half up;
// the middle rounds half to even.
#include "resize/yuv/ycbcr422.hpp"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/element.hpp"
#include "core/fp_control.hpp"
#include "resize/cubic_weights.hpp"
#include "resize/weights.hpp"
#include "zubip/resize_yuv.h"

namespace zub::yuv {

void owniResizeLanczos3CoefTab(const f32* fractions, Index count, f32* weights) {
  constexpr int lobes = 3, samplesPerPixel = 100;
  static constexpr int sumOrder[3][6] = {
      {1, 2, 3, 0, 5, 4},  // the first fraction of two
      {0, 1, 3, 4, 5, 2},  // the second
      {0, 1, 3, 2, 4, 5},  // a last one alone
  };
  const f32* const table = resize::lanczosTable(lobes);
  for (Index m = 0; m < count; ++m) {
    const f32 u = -fractions[m] - 2.0f;
    f32 q[6];
    for (int k = 0; k < 6; ++k) {
      // A distance of three lobes or more reads the two zeros at the table's end.
      const f32 d = std::min(std::fabs(u + f32(k)), f32(lobes));
      const f32 s = samplesPerPixel * d;
      const int i = int(s);
      q[k] = (s - f32(i)) * (table[i + 1] - table[i]) + table[i];
    }
    const int* const order = sumOrder[m + 1 == count && count % 2 == 1 ? 2 : m % 2];
    f32 sum = 0;
    for (int k = 0; k < 6; ++k) sum += q[order[k]];
    for (int k = 0; k < 6; ++k) weights[6 * m + k] = q[k] / sum;
  }
}

namespace {

/// Nearest, linear, the two cubics and Lanczos: the codes set in this mask, none above 16.
constexpr uint32_t acceptedMethods = 0x10056;

bool isAccepted(ZubInterpolation interpolation) {
  const auto code = uint32_t(interpolation);
  return code <= 16 && ((acceptedMethods >> code) & 1) != 0;
}

constexpr Index align16(Index n) { return (n + 15) & ~Index(15); }
constexpr Index roundDown(Index n, Index multiple) { return n / multiple * multiple; }

/// The buffer of every method for a destination of pairs P, columns E = 2P and rows H: the three
/// index tables, then the fractions of the interpolating methods and their float rows and
/// weights, each term with the slack that aligns its arrays.
Index bufferSize(ZubRoiSize dstSize, ZubInterpolation interpolation) {
  const Index pairs = dstSize.width >> 1, columns = 2 * pairs, rows = dstSize.height;
  const Index tables = (4 * rows + 60) / 64 * 64 + 4 * align16(pairs) + 4 * align16(columns);
  switch (interpolation) {
    case zubInterpNearest: return tables + 64;
    case zubInterpLinear:
      return 2 * tables + roundDown(8 * columns + 252, 128) + roundDown(8 * columns + 248, 256) +
             64;
    case zubInterpLanczos:
      return 2 * tables + 3 * roundDown(12 * columns + 380, 128) + roundDown(24 * rows + 764, 128) +
             2 * roundDown(24 * columns + 764, 128) + 64;
    default:  // the two cubics
      return 2 * tables + 3 * roundDown(8 * columns + 252, 128) + roundDown(16 * rows + 508, 128) +
             2 * roundDown(16 * columns + 508, 128) + 64;
  }
}

/// What every body works on: the source image, the rectangle as the entry cut it, and the
/// destination's pairs P, written columns E = 2P and rows H.
struct Geometry {
  const u8* src;
  Index srcStep;
  int32_t srcW, srcH;
  ZubRoiRect roi;
  u8* dst;
  Index dstStep;
  int32_t width, pairs, columns, rows;
};

const u8* rowAt(const u8* image, Index step, Index row) {
  return reinterpret_cast<const u8*>(reinterpret_cast<intptr_t>(image) + row * step);
}

/// Carves the work buffer from its first 16-byte boundary on, within the size of bufferSize().
class Carver {
 public:
  explicit Carver(u8* buffer)
      : next_((reinterpret_cast<uintptr_t>(buffer) + 15) & ~uintptr_t(15)) {}
  template <class T>
  T* take(Index count, Index alignment = 16) {
    next_ = (next_ + alignment - 1) & ~uintptr_t(alignment - 1);
    T* const taken = reinterpret_cast<T*>(next_);
    next_ += count * sizeof(T);
    return taken;
  }

 private:
  uintptr_t next_;
};

/// The source cell of index i at `scale`, a boundary going to the lower cell.
int32_t nearestCell(int32_t i, double scale) { return int32_t((i + 0.5) * scale + -1e-10); }

void nearestBody(const Geometry& g, u8* buffer) {
  Carver carver(buffer);
  int32_t* const luma = carver.take<int32_t>(g.width);
  int32_t* const chroma = carver.take<int32_t>(g.pairs);
  int32_t* const rows = carver.take<int32_t>(g.rows);
  // Each tap is clamped into the image: the rectangle may begin left of it or above it.
  const double sx = double(g.roi.width) / double(g.width);
  const int32_t firstPair = g.roi.x >> 1, lastPair = g.srcW / 2 - 1;
  for (int32_t i = 0; i < g.width; ++i)
    luma[i] = 2 * std::clamp(g.roi.x + nearestCell(i, sx), 0, g.srcW - 1);
  for (int32_t i = 0; i < g.pairs; ++i)
    chroma[i] = 4 * std::clamp(firstPair + nearestCell(i, sx), 0, lastPair);
  const double q = 1.0 / double(g.rows);
  for (int32_t r = 0; r < g.rows; ++r) {
    const int32_t s = int32_t(((r + 0.5) * g.roi.height) * q + -1e-10);
    rows[r] = std::clamp(g.roi.y + s, 0, g.srcH - 1);
  }
  u8* dst = g.dst;
  for (int32_t r = 0; r < g.rows; ++r, dst += g.dstStep) {
    if (r > 0 && rows[r] == rows[r - 1]) {
      std::memmove(dst, dst - g.dstStep, 4 * size_t(g.pairs));
      continue;
    }
    const u8* const s = rowAt(g.src, g.srcStep, rows[r]);
    for (int32_t k = 0; k < g.pairs; ++k) {
      dst[4 * k] = s[luma[2 * k]];
      dst[4 * k + 1] = s[chroma[k] + 1];
      dst[4 * k + 2] = s[luma[2 * k + 1]];
      dst[4 * k + 3] = s[chroma[k] + 3];
    }
  }
}

/// The byte of an edge sum: half up, by a constant a little above one half, and clamped.
u8 edgeByte(float v) {
  const double r = std::trunc(double(v) + 0.5000001);
  return u8(std::clamp(r, 0.0, 255.0));
}

/// A resampling filter of `taps` taps: the taps of position p are floor(p) - before .. floor(p) -
/// before + taps - 1. Linear blends by its fraction; the others weigh the taps.
template <int taps>
struct Filter {
  static constexpr int before = taps / 2 - 1;
  static constexpr int weights = taps == 2 ? 1 : taps;  ///< floats kept a position

  /// The horizontal and the vertical sums, in the middle path's order.
  static float horizontal(const float* w, const float* s) {
    if constexpr (taps == 2)
      return (s[1] - s[0]) * w[0] + s[0];
    else if constexpr (taps == 4)
      return (w[0] * s[0] + w[1] * s[1]) + (w[2] * s[2] + w[3] * s[3]);
    else
      return ((w[0] * s[0] + w[1] * s[1]) + w[4] * s[4]) +
             ((w[2] * s[2] + w[3] * s[3]) + w[5] * s[5]);
  }
  /// The horizontal sum of a pair's four values at once, each lane as horizontal() would be.
  static __m128 horizontal(const __m128* w, const __m128* s) {
    auto mul = [](__m128 a, __m128 b) { return _mm_mul_ps(a, b); };
    auto add = [](__m128 a, __m128 b) { return _mm_add_ps(a, b); };
    if constexpr (taps == 2)
      return add(mul(_mm_sub_ps(s[1], s[0]), w[0]), s[0]);
    else if constexpr (taps == 4)
      return add(add(mul(w[0], s[0]), mul(w[1], s[1])), add(mul(w[2], s[2]), mul(w[3], s[3])));
    else
      return add(add(add(mul(w[0], s[0]), mul(w[1], s[1])), mul(w[4], s[4])),
                 add(add(mul(w[2], s[2]), mul(w[3], s[3])), mul(w[5], s[5])));
  }

  /// The vertical sum of four values at once, each lane as a scalar sum would be.
  static __m128 vertical(const __m128* w, const __m128* s) {
    auto mul = [](__m128 a, __m128 b) { return _mm_mul_ps(a, b); };
    auto add = [](__m128 a, __m128 b) { return _mm_add_ps(a, b); };
    if constexpr (taps == 2)
      return add(mul(_mm_sub_ps(s[1], s[0]), w[0]), s[0]);
    else if constexpr (taps == 4)
      return add(add(mul(w[0], s[0]), mul(w[1], s[1])), add(mul(w[2], s[2]), mul(w[3], s[3])));
    else
      return add(
          add(add(add(add(mul(w[0], s[0]), mul(w[1], s[1])), mul(w[2], s[2])), mul(w[3], s[3])),
              mul(w[4], s[4])),
          mul(w[5], s[5]));
  }
};

/// One axis: the base sample of every position, limited to -1 .. last, its fraction and weights.
struct Axis {
  int32_t* base;
  float* fractions;
  float* weights;
};

/// The weights of `count` fractions for the method. Linear blends by the fractions, which are
/// its weights already.
void setWeights(ZubInterpolation interpolation, const float* fractions, Index count,
                float* weights) {
  switch (interpolation) {
    case zubInterpLinear: break;
    case zubInterpCubic: cubicLagrangeWeights(fractions, count, weights); break;
    case zubInterpCubicBC: cubicCatmullRomWeights(fractions, count, weights); break;
    default: owniResizeLanczos3CoefTab(fractions, count, weights);
  }
}

/// Which bytes are edges: the top and bottom rows, and in the rows between them the pairs that
/// the luma or the chroma zones of either side reach.
struct Zones {
  int32_t top, bottom, leftPairs, rightPairs;  ///< counts; bottom and right from the far end
};

template <int taps>
class Resampler {
  using F = Filter<taps>;

 public:
  Resampler(const Geometry& g, ZubInterpolation interpolation, u8* buffer) : g_(g) {
    Carver carver(buffer);
    luma_.base = carver.take<int32_t>(g.columns);
    chroma_.base = carver.take<int32_t>(g.pairs);
    rows_.base = carver.take<int32_t>(g.rows);
    // Linear blends by the fractions, which serve as its weights.
    const bool ownFractions = taps != 2;
    luma_.fractions = ownFractions ? carver.take<float>(g.columns) : nullptr;
    chroma_.fractions = ownFractions ? carver.take<float>(g.pairs) : nullptr;
    rows_.fractions = ownFractions ? carver.take<float>(g.rows) : nullptr;
    luma_.weights = carver.take<float>(Index(F::weights) * g.columns);
    chroma_.weights = carver.take<float>(Index(F::weights) * g.pairs);
    rows_.weights = carver.take<float>(Index(F::weights) * g.rows);
    if (!ownFractions) {
      luma_.fractions = luma_.weights;
      chroma_.fractions = chroma_.weights;
      rows_.fractions = rows_.weights;
    }
    for (int slot = 0; slot < taps; ++slot) {
      ring_[slot] = carver.take<float>(4 * Index(g.pairs), 32);
      held_[slot] = noRow;
    }
    buildTables(interpolation);
    findInnerPairs(std::min(zones_.leftPairs, g.pairs),
                   std::max(std::min(zones_.leftPairs, g.pairs), g.pairs - zones_.rightPairs));
  }

  void run() {
    const float* sources[taps];
    u8* dst = g_.dst;
    const int32_t lastRow = g_.srcH - 1;
    for (int32_t r = 0; r < g_.rows; ++r, dst += g_.dstStep) {
      // The bottom rows take their row taps one by one, the top rows add the weights of a
      // repeated row first; the bands of the rows between add those of a repeated column.
      const bool bottom = r >= g_.rows - zones_.bottom, top = !bottom && r < zones_.top;
      const bool middleRow = !bottom && !top;
      const Taps rowTaps = tapsAt(rows_, r, lastRow, top && taps != 2);
      const u8* rowStarts[taps];
      for (int t = 0; t < rowTaps.count; ++t)
        rowStarts[t] = rowAt(g_.src, g_.srcStep, rowTaps.index[t]);
      const int32_t first = middleRow ? inner_.middleFirst : g_.pairs;
      const int32_t end = middleRow ? inner_.middleEnd : g_.pairs;
      for (int32_t q = 0; q < first; ++q) edgePair(r, rowTaps, rowStarts, middleRow, q, dst);
      for (int32_t q = end; q < g_.pairs; ++q) edgePair(r, rowTaps, rowStarts, middleRow, q, dst);
      if constexpr (taps == 2) {
        if (middleRow) blendSeams(r, dst);
      }
      if (end == first) continue;

      for (int t = 0; t < taps; ++t) sources[t] = filtered(rowTaps.index[t]);
      const float* const w = rows_.weights + F::weights * r;
      __m128 weights[taps];
      for (int t = 0; t < taps; ++t) weights[t] = _mm_set1_ps(w[taps == 2 ? 0 : t]);
      auto sumAt = [&](int32_t q) {
        __m128 column[taps];
        for (int t = 0; t < taps; ++t) column[t] = _mm_load_ps(sources[t] + 4 * q);
        return F::vertical(weights, column);
      };
      int32_t q = first;
      for (; q + 4 <= end; q += 4) {
        const __m128i low =
            _mm_packs_epi32(_mm_cvtps_epi32(sumAt(q)), _mm_cvtps_epi32(sumAt(q + 1)));
        const __m128i high =
            _mm_packs_epi32(_mm_cvtps_epi32(sumAt(q + 2)), _mm_cvtps_epi32(sumAt(q + 3)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4 * q), _mm_packus_epi16(low, high));
      }
      for (; q < end; ++q) {
        const __m128i v = _mm_cvtps_epi32(sumAt(q));
        const int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(v, v), v));
        std::memcpy(dst + 4 * q, &bytes, 4);
      }
    }
  }

 private:
  static constexpr Index noRow = INT64_MIN;

  /// Positions in double precision; the fractions go through float to the weights.
  void buildTables(ZubInterpolation interpolation) {
    const ZubRoiRect& roi = g_.roi;
    constexpr int reach = F::before;  // the edge zones: within `reach` of the first or last
    // Rows: the ratio is h times the reciprocal of H; linear multiplies in another order.
    const double reciprocal = 1.0 / double(g_.rows);
    const double ratio = double(roi.height) * reciprocal;
    for (int32_t r = 0; r < g_.rows; ++r) {
      const double sy = taps == 2 ? (r + 0.5) * roi.height * reciprocal + (roi.y - 0.5)
                                  : (r + 0.5) * ratio + (roi.y - 0.5);
      const double floor = std::floor(sy);
      rows_.base[r] = int32_t(std::clamp<double>(floor, -1, g_.srcH - 1));
      rows_.fractions[r] = float(sy - floor);
      zones_.top += sy < reach;
      zones_.bottom += sy >= g_.srcH - 1 - reach;
    }

    const double sx = double(roi.width & ~1) / double(g_.columns);
    const int32_t x0 = roi.x & ~1, xp = roi.x >> 1;
    const int32_t evenWidth = g_.srcW & ~1, wholePairs = g_.srcW >> 1;
    int32_t lumaLeft = 0, lumaRight = 0, chromaLeft = 0, chromaRight = 0;
    for (int32_t i = 0; i < g_.columns; ++i) {
      double px;
      if (i < g_.pairs) {
        const double t = (i + 0.5) * sx + -0.5;
        px = t + x0;
        const double pc = t + xp, floor = std::floor(pc);
        chroma_.base[i] = int32_t(std::clamp<double>(floor, -1, wholePairs - 1));
        chroma_.fractions[i] = float(pc - floor);
        chromaLeft += pc < reach;
        chromaRight += pc >= wholePairs - 1 - reach;
        lumaLeft += px < reach;
      } else {
        px = (i + 0.5) * sx + (x0 - 0.5);
        lumaRight += px >= evenWidth - 1 - reach;
      }
      const double floor = std::floor(px);
      luma_.base[i] = int32_t(std::clamp<double>(floor, -1, g_.srcW - 1));
      luma_.fractions[i] = float(px - floor);
    }
    setWeights(interpolation, luma_.fractions, g_.columns, luma_.weights);
    setWeights(interpolation, chroma_.fractions, g_.pairs, chroma_.weights);
    setWeights(interpolation, rows_.fractions, g_.rows, rows_.weights);
    if constexpr (taps == 2) {
      // The chroma of linear follows the luma zones.
      chromaLeft = lumaLeft;
      chromaRight = lumaRight;
    }
    zones_.leftPairs = std::max(lumaLeft, chromaLeft);
    zones_.rightPairs = std::max(lumaRight, chromaRight);
  }

  /// The samples that one position of an axis reads, each limited into [0, last], and their
  /// weights. With `fold`, taps that land on one sample are read once with their weights added,
  /// left to right.
  struct Taps {
    int count;
    int32_t index[taps];
    float weight[taps];
  };
  static Taps tapsAt(const Axis& axis, int32_t i, int32_t last, bool fold) {
    Taps set{};
    const int32_t base = axis.base[i] - F::before;
    for (int t = 0; t < taps; ++t) {
      const int32_t index = std::clamp(base + t, 0, last);
      const float weight = axis.weights[F::weights * i + (taps == 2 ? 0 : t)];
      if (fold && set.count > 0 && set.index[set.count - 1] == index) {
        set.weight[set.count - 1] += weight;
      } else {
        set.index[set.count] = index;
        set.weight[set.count] = weight;
        ++set.count;
      }
    }
    return set;
  }

  /// One edge value from the rows of `rows` and the columns of `columns`, whose indices are
  /// byte offsets. Linear blends by the fractions; the others sum, left to right, the products of
  /// each row's column sum.
  float edgeValue(const Taps& rows, const u8* const* rowStarts, const Taps& columns, float fx,
                  float fy) const {
    if constexpr (taps == 2) {
      auto along = [&](const u8* row) {
        const float a = row[columns.index[0]], b = row[columns.index[1]];
        return (b - a) * fx + a;
      };
      const float upper = along(rowStarts[0]), lower = along(rowStarts[1]);
      return (lower - upper) * fy + upper;
    } else {
      float acc = 0;
      for (int r = 0; r < rows.count; ++r) {
        float h = 0;
        for (int c = 0; c < columns.count; ++c)
          h += columns.weight[c] * float(rowStarts[r][columns.index[c]]);
        acc += rows.weight[r] * h;
      }
      return acc;
    }
  }

  /// The taps of one position as byte offsets within a row, `scale` bytes a sample.
  static Taps byteTaps(const Axis& axis, int32_t i, int32_t last, bool fold, int scale) {
    Taps set = tapsAt(axis, i, last, fold && taps != 2);
    for (int t = 0; t < set.count; ++t) set.index[t] *= scale;
    return set;
  }

  /// The four bytes of pair q of an edge, each on its own from its taps.
  void edgePair(int32_t r, const Taps& rows, const u8* const* rowStarts, bool foldColumns,
                int32_t q, u8* dst) const {
    const int32_t lastColumn = g_.srcW - 1, lastPair = g_.srcW / 2 - 1;
    const float fy = rows_.weights[F::weights * r];
    for (int half = 0; half < 2; ++half) {
      const int32_t c = 2 * q + half;
      const Taps columns = byteTaps(luma_, c, lastColumn, foldColumns, 2);
      dst[4 * q + 2 * half] = edgeByte(edgeValue(rows, rowStarts, columns, luma_.weights[c], fy));
    }
    const Taps pairs = byteTaps(chroma_, q, lastPair, foldColumns, 4);
    for (int component = 1; component < 4; component += 2) {
      Taps columns = pairs;
      for (int t = 0; t < columns.count; ++t) columns.index[t] += component;
      dst[4 * q + component] =
          edgeByte(edgeValue(rows, rowStarts, columns, chroma_.weights[q], fy));
    }
  }

  Index rowTap(int32_t r, int t) const {
    return std::clamp<Index>(Index(rows_.base[r]) - F::before + t, 0, g_.srcH - 1);
  }

  /// Source row s filtered horizontally, kept in the slot of its index modulo the taps: the rows
  /// of one destination row lie within `taps` consecutive indices.
  const float* filtered(Index s) {
    const int slot = int(s % taps);
    if (held_[slot] != s) {
      filterRow(s, ring_[slot]);
      held_[slot] = s;
    }
    return ring_[slot];
  }

  /// The middle pairs of row s; between the edges no tap needs clamping.
  void filterRow(Index s, float* out) const {
    const u8* const row = rowAt(g_.src, g_.srcStep, s);
    int32_t q = inner_.middleFirst;
    for (; q < inner_.first; ++q) filterPair<true>(row, q, out);
    for (; q < inner_.end; ++q) filterInnerPair(row, q, out);
    for (; q < inner_.middleEnd; ++q) filterPair<true>(row, q, out);
  }
  /// The four values of pair q from one source row; between the edges no tap needs clamping.
  template <bool clamped>
  void filterPair(const u8* row, int32_t q, float* out) const {
    const int32_t lastColumn = g_.srcW - 1, lastPair = g_.srcW / 2 - 1;
    auto limit = [](int32_t tap, int32_t last) { return clamped ? std::clamp(tap, 0, last) : tap; };
    float samples[taps];
    for (int half = 0; half < 2; ++half) {
      const int32_t c = 2 * q + half;
      const int32_t base = luma_.base[c] - F::before;
      for (int t = 0; t < taps; ++t) samples[t] = row[2 * limit(base + t, lastColumn)];
      out[4 * q + 2 * half] = F::horizontal(luma_.weights + F::weights * c, samples);
    }
    const int32_t base = chroma_.base[q] - F::before;
    for (int component = 1; component < 4; component += 2) {
      for (int t = 0; t < taps; ++t) samples[t] = row[4 * limit(base + t, lastPair) + component];
      out[4 * q + component] = F::horizontal(chroma_.weights + F::weights * q, samples);
    }
  }

  /// filterPair<false> with the four values of the pair in the lanes of one vector.
  void filterInnerPair(const u8* row, int32_t q, float* out) const {
    const u8* const luma0 = row + 2 * (luma_.base[2 * q] - F::before);
    const u8* const luma1 = row + 2 * (luma_.base[2 * q + 1] - F::before);
    const u8* const chroma = row + 4 * (chroma_.base[q] - F::before);
    const float* const w0 = luma_.weights + F::weights * 2 * q;
    const float* const w1 = w0 + F::weights;
    const float* const wc = chroma_.weights + F::weights * q;
    __m128 samples[taps], weights[taps];
    if constexpr (taps == 4) {
      // The luma taps of a column are bytes 0, 2, 4, 6 of one 8-byte load, the chroma taps of the
      // pair bytes 1, 5, 9, 13 and 3, 7, 11, 15 of one 16-byte load; all lie inside the row.
      const __m128i luma =
          _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(luma0)),
                             _mm_loadl_epi64(reinterpret_cast<const __m128i*>(luma1)));
      const __m128i pair = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chroma));
      for (int t = 0; t < 4; ++t) {
        const char y0 = char(2 * t), y1 = char(8 + 2 * t), cb = char(4 * t + 1),
                   cr = char(4 * t + 3), none = char(0x80);
        const __m128i lumaLanes =
            _mm_shuffle_epi8(luma, _mm_setr_epi8(y0, none, none, none, none, none, none, none, y1,
                                                 none, none, none, none, none, none, none));
        const __m128i chromaLanes =
            _mm_shuffle_epi8(pair, _mm_setr_epi8(none, none, none, none, cb, none, none, none, none,
                                                 none, none, none, cr, none, none, none));
        samples[t] = _mm_cvtepi32_ps(_mm_or_si128(lumaLanes, chromaLanes));
      }
      const __m128 a = _mm_loadu_ps(w0), b = _mm_loadu_ps(w1), c = _mm_loadu_ps(wc);
      const __m128 acLow = _mm_unpacklo_ps(a, c), acHigh = _mm_unpackhi_ps(a, c);
      const __m128 bcLow = _mm_unpacklo_ps(b, c), bcHigh = _mm_unpackhi_ps(b, c);
      weights[0] = _mm_shuffle_ps(acLow, bcLow, _MM_SHUFFLE(1, 0, 1, 0));
      weights[1] = _mm_shuffle_ps(acLow, bcLow, _MM_SHUFFLE(3, 2, 3, 2));
      weights[2] = _mm_shuffle_ps(acHigh, bcHigh, _MM_SHUFFLE(1, 0, 1, 0));
      weights[3] = _mm_shuffle_ps(acHigh, bcHigh, _MM_SHUFFLE(3, 2, 3, 2));
      _mm_store_ps(out + 4 * q, F::horizontal(weights, samples));
      return;
    }
    for (int t = 0; t < taps; ++t) {
      samples[t] = _mm_cvtepi32_ps(
          _mm_setr_epi32(luma0[2 * t], chroma[4 * t + 1], luma1[2 * t], chroma[4 * t + 3]));
    }
    for (int t = 0; t < F::weights; ++t) weights[t] = _mm_setr_ps(w0[t], wc[t], w1[t], wc[t]);
    _mm_store_ps(out + 4 * q, F::horizontal(weights, samples));
  }

  /// The run of middle pairs [first, end) whose taps all lie inside the image, and the middle
  /// itself; a run since the bases never decrease.
  void findInnerPairs(int32_t middleFirst, int32_t middleEnd) {
    const int32_t lastColumn = g_.srcW - 1, lastPair = g_.srcW / 2 - 1;
    auto inside = [&](int32_t q) {
      const int32_t luma0 = luma_.base[2 * q] - F::before,
                    luma1 = luma_.base[2 * q + 1] - F::before;
      const int32_t chroma = chroma_.base[q] - F::before;
      return luma0 >= 0 && luma1 + taps - 1 <= lastColumn && chroma >= 0 &&
             chroma + taps - 1 <= lastPair && luma1 >= luma0;
    };
    int32_t first = middleFirst;
    while (first < middleEnd && !inside(first)) ++first;
    int32_t end = first;
    while (end < middleEnd && inside(end)) ++end;
    inner_ = {middleFirst, middleEnd, first, end};
  }

  /// Linear: the luma columns next to the edge columns, whose own taps lie inside the image but
  /// whose pair's chroma does not, blend the lower row's offset from the upper one. Where the
  /// two sides meet, the right edge and seam stand.
  void blendSeams(int32_t r, u8* dst) const {
    const u8* const upper = rowAt(g_.src, g_.srcStep, rowTap(r, 0));
    const u8* const lower = rowAt(g_.src, g_.srcStep, rowTap(r, 1));
    const float fy = rows_.weights[r];
    auto seam = [&](int32_t first, int32_t end) {
      for (int32_t c = std::max(first, 0); c < std::min(end, g_.columns); ++c) {
        const int32_t k0 = 2 * std::clamp(luma_.base[c], 0, g_.srcW - 1);
        const int32_t k1 = 2 * std::clamp(luma_.base[c] + 1, 0, g_.srcW - 1);
        const float fx = luma_.weights[c];
        const float a0 = upper[k0], b0 = upper[k1], a1 = lower[k0], b1 = lower[k1];
        const float top = a0 + (b0 - a0) * fx;
        dst[2 * c] = edgeByte(top + ((a1 - top) + (b1 - a1) * fx) * fy);
      }
    };
    const int32_t left = zones_.leftPairs, right = zones_.rightPairs;
    seam(left, std::min(2 * left, g_.columns - right));
    seam(g_.columns - 2 * right, g_.columns - right);
  }

  const Geometry& g_;
  Axis luma_{}, chroma_{}, rows_{};
  float* ring_[taps];
  Index held_[taps];
  Zones zones_{};
  struct {
    int32_t middleFirst, middleEnd;  ///< the pairs that round to even on the middle rows
    int32_t first, end;              ///< those of them whose taps need no clamping
  } inner_{};
};

template <int taps>
void interpolatingBody(const Geometry& g, ZubInterpolation interpolation, u8* buffer) {
  Resampler<taps> resampler(g, interpolation, buffer);
  resampler.run();
}

}  // namespace
}  // namespace zub::yuv

using namespace zub;
using namespace zub::yuv;

extern "C" ZubResult zubiResizeYCbCr422_8u_C2R(const uint8_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                               ZubRoiRect srcRoi, uint8_t* pDst, int dstStep,
                                               ZubRoiSize dstSize, ZubInterpolation interpolation,
                                               uint8_t* pBuffer) {
  if (!pSrc || !pDst || !pBuffer) return zubErrNullPtr;
  if (srcSize.width < 2 || srcRoi.width < 2 || dstSize.width < 2 || srcSize.height < 1 ||
      srcRoi.height < 1 || dstSize.height < 1)
    return zubErrSize;
  if (!isAccepted(interpolation)) return zubErrInterpolation;
  if (Index(srcSize.width) - srcRoi.x <= 0 || Index(srcSize.height) - srcRoi.y <= 0 ||
      Index(srcRoi.x) + srcRoi.width <= 0 || Index(srcRoi.y) + srcRoi.height <= 0)
    return zubWarnRoiOutsideSource;
  ZubRoiRect roi = srcRoi;
  roi.width = int32_t(std::min<Index>(roi.width, Index(srcSize.width) - roi.x));
  roi.height = int32_t(std::min<Index>(roi.height, Index(srcSize.height) - roi.y));
  const int32_t pairs = dstSize.width >> 1;
  const Geometry g{pSrc,    srcStep,       srcSize.width, srcSize.height, roi,           pDst,
                   dstStep, dstSize.width, pairs,         2 * pairs,      dstSize.height};
  switch (interpolation) {
    case zubInterpNearest: nearestBody(g, pBuffer); break;
    case zubInterpLinear:
      // Tiny intermediate values must not trap; the caller's mask and flag come back afterwards.
      withFpControl(mxcsr::underflowMasked, mxcsr::underflowMasked, mxcsr::underflowFlag, [&] {
        interpolatingBody<2>(g, interpolation, pBuffer);
        return 0;
      });
      break;
    case zubInterpLanczos: interpolatingBody<6>(g, interpolation, pBuffer); break;
    default: interpolatingBody<4>(g, interpolation, pBuffer);
  }
  const bool odd = (srcSize.width & 1) || (roi.x & 1) || (roi.width & 1) || (dstSize.width & 1);
  return odd ? zubWarnOddSize : zubOk;
}

extern "C" ZubResult zubiResizeYCbCr422GetBufSize(ZubRoiRect srcRoi, ZubRoiSize dstSize,
                                                  ZubInterpolation interpolation, int* pBufSize) {
  if (srcRoi.width < 2 || dstSize.width < 2 || srcRoi.height < 1 || dstSize.height < 1)
    return zubErrSize;
  if (!isAccepted(interpolation)) return zubErrInterpolation;
  if (!pBufSize) return zubErrNullPtr;
  // Sizes reach 2^39 at the largest destinations; one that an int cannot hold is refused.
  const Index size = bufferSize(dstSize, interpolation);
  if (size > INT32_MAX) return zubErrTooBig;
  *pBufSize = int(size);
  const bool odd = (srcRoi.x & 1) || (srcRoi.width & 1) || (dstSize.width & 1);
  return odd ? zubWarnOddSize : zubOk;
}
