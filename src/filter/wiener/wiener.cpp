// The adaptive Wiener filter: each pixel moves toward the mean of its window by as much as the
// window's variance exceeds the noise.
#include "zubip/wiener.h"

#include <cmath>

#include "core/checked_size.hpp"
#include "core/checks.hpp"
#include "core/rounding.hpp"
#include "core/simd.hpp"
#include "stats/means.hpp"
#include "vector/sum.hpp"
#include "zubip/copy.h"
#include "zubip/extrema.h"
#include "zubip/stats.h"

namespace zub::wiener {
namespace {

/// Below this a level asks for an estimate, and a noise power makes the call a copy.
constexpr f32 tinyLevel = 1.1920929e-7f;

/// 8u sums of squares are exact in 32 bits while 65025 times the mask's area stays below 2^31.
constexpr Index largest8uMask = 33025;

/// One row of window sums: values in `mean`, squares in `var`, until they are converted.
template <class Sum>
struct Pair {
  Sum* mean;
  Sum* var;
};

// `channels` counts the elements of a pixel in memory, `levels` the noise entries read and
// written. They differ only when alpha is kept: then there are 4 channels but 3 levels.
struct Layout {
  int channels, levels;
  bool keepsAlpha;
};

// Accumulator type for the window sums. s16 and f32 both sum in f32, so their running sums can
// round; u8 has its own integer case. Both accumulator types take 4 bytes, which lets a row of
// sums be turned into floats in the same memory.
template <class T>
struct Traits {
  using Sum = f32;
};
template <>
struct Traits<u8> {
  using Sum = s32;
};

/// The row length in bytes of the work buffer.
CheckedSize rowBytes(Index width, Index maskWidth, int channels) {
  // Both forms round up to whole vectors and leave space past the last element. One channel also
  // needs the mask's width, because nextRowByDifferences first stores a difference for every
  // column the windows touch. Width 10 and mask width 3 give (13 * 4 + 24) / 16 * 16 = 64 bytes,
  // or 16 elements.
  if (channels == 1) return ((CheckedSize(width) + maskWidth) * 4 + 24) / 16 * 16;
  return (CheckedSize(width) * channels + 6) / 4 * 16;
}

// Four rows of rowBytes plus 15 bytes for moving the start up to a 16-byte boundary. With one
// channel, width 10 and mask width 3, k is 13, so (208 + 96) / 64 * 64 + 15 = 271, which is 4 * 64
// + 15. Change this together with rowBytes and the Statistics constructor, which lays the rows
// out.
CheckedSize bufferBytes(Index width, Index maskWidth, int channels) {
  const CheckedSize k =
      channels == 1 ? CheckedSize(width) + maskWidth : CheckedSize(width) * channels;
  return (k * 16 + 96) / 64 * 64 + 15;
}

// The arguments of one filter call. The field order matters: ZUB_WIENER fills this by position.
template <class T>
struct Call {
  Source<T> src;
  Image<T> dst;
  Size roi, mask;
  Point anchor;
  // Read as the levels and, when they are estimated, overwritten with the estimates.
  f32* noise;
  u8* buffer;
};

/// The noise power of each element of a row of interleaved channels, four elements at a time.
class PowerCycle {
 public:
  PowerCycle(const f32* power, Index channels) {
    for (int i = 0; i < period; ++i) cycle_[i] = power[i % channels];
  }
  // `element` has to be a multiple of 4, so the offset is 0, 4 or 8 and four values stay inside
  // the table. With three channels, element 4 loads the powers of channels 1, 2, 0, 1.
  Vec<f32> at(Index element) const { return load(cycle_ + element % period); }

 private:
  static constexpr int period = 12;  // a multiple of every channel count and of the vector
  f32 cycle_[period];
};

/// The statistics of the window rows of one pass, carried from row to row.
template <class T>
class Statistics {
 public:
  using Sum = typename Traits<T>::Sum;

  // Splits the work buffer into four rows: values of pair 0, values of pair 1, squares of pair 0,
  // squares of pair 1. The object keeps a reference to `call`, so the call must outlive it.
  Statistics(const Call<T>& call, const Layout& layout, Index rowBytes)
      : call_(call), n_(layout.channels), elements_(call.roi.width * layout.channels) {
    u8* base =
        reinterpret_cast<u8*>((reinterpret_cast<uintptr_t>(call.buffer) + 15) & ~uintptr_t(15));
    pairs_[0] = {reinterpret_cast<Sum*>(base), reinterpret_cast<Sum*>(base + 2 * rowBytes)};
    pairs_[1] = {reinterpret_cast<Sum*>(base + rowBytes),
                 reinterpret_cast<Sum*>(base + 3 * rowBytes)};
    // The reciprocal of N, the number of pixels in the window.
    invN_ = 1.0f / f32(s32(call.mask.width * call.mask.height));
  }

  f32 invN() const { return invN_; }

  /// The window's top row for region row r.
  const T* windowOrigin(Index r) const {
    // The anchor counts from the window's bottom right corner, so the window covers rows r - up to
    // r + anchor.y. With a mask 5 high and anchor.y = 1, `up` is 3 and row r uses rows r - 3 to r
    // + 1. The source must be readable that far outside the region.
    const Index up = call_.mask.height - 1 - call_.anchor.y;
    const Index left = call_.mask.width - 1 - call_.anchor.x;
    return call_.src.row(r - up) - left * n_;
  }

  /// Converts row r's sums into means and variance terms, after leaving row r + 1's sums in the
  /// other pair. Returns the converted rows as floats.
  Pair<f32> row(Index r, const f32* power) {
    // Rows must be asked for in order from 0, since each one finds its sums where the previous
    // call left them. The pairs alternate by the parity of r. Asking for row 0 sums afresh, so a
    // second pass can use the same object.
    const Pair<Sum> cur = pairs_[r & 1], other = pairs_[(r + 1) & 1];
    if (r == 0) firstRow(cur);
    // This has to come before the conversion below, which overwrites the sums in `cur` that the
    // next row is built from. The last row has no successor, so nothing below its window is read.
    if (r + 1 < call_.roi.height) nextRow(r, cur, other);
    const Pair<f32> out = {reinterpret_cast<f32*>(cur.mean), reinterpret_cast<f32*>(cur.var)};
    const PowerCycle powers(power, n_);
    const Vec<f32> invN = splat<f32>(invN_);
    // The rows have room for a last group of four that runs past the row.
    for (Index e = 0; e < elements_; e += 4) {
      const Vec<f32> sum = asFloats(load(cur.mean + e)), squares = asFloats(load(cur.var + e));
      store(out.mean + e, sum * invN);
      // The variance term is N times the variance: values 1, 1, 3, 3 have sum 8 and squares 20,
      // giving 20 - 64 / 4 = 4 for a variance of 1. Raising it to at least the noise power makes
      // (var - p) / var zero where the noise dominates, so the result is the mean, and also keeps
      // negative rounding residue out.
      store(out.var + e, max(squares - (sum * sum) * invN, powers.at(e)));
    }
    return out;
  }

 private:
  static Vec<f32> asFloats(Vec<Sum> v) {
    if constexpr (isOneOf<Sum, s32>)
      return toFloat(v);
    else
      return v;
  }
  static Sum value(T v) { return Sum(v); }
  static Sum square(T v) { return Sum(v) * Sum(v); }

  // Sums the first window of each channel in full, then slides right: every later element takes
  // the sums one pixel to its left, drops the column that leaves and adds the one that enters.
  void firstRow(Pair<Sum> cur) const {
    const T* top = windowOrigin(0);
    const Index mw = call_.mask.width, mh = call_.mask.height;
    const auto column = [&](Index c, Sum& values, Sum& squares) {
      values = 0;
      squares = 0;
      for (Index i = 0; i < mh; ++i) {
        // Rows are stepped in bytes, since the source step need not be a multiple of the element
        // size.
        const T v = loadElement(advanceBytes(top, i * call_.src.step) + c);
        values += value(v);
        squares += square(v);
      }
    };
    // One full window per channel, as the sliding below starts from the element n_ places to the
    // left.
    for (Index e = 0; e < n_ && e < elements_; ++e) {
      Sum values = 0, squares = 0;
      for (Index k = 0; k < mw; ++k) {
        Sum v, s;
        column(e + n_ * k, v, s);
        values += v;
        squares += s;
      }
      cur.mean[e] = values;
      cur.var[e] = squares;
    }
    for (Index e = n_; e < elements_; ++e) {
      Sum outV, outS, inV, inS;
      column(e - n_, outV, outS);
      column(e - n_ + n_ * mw, inV, inS);
      cur.mean[e] = cur.mean[e - n_] - outV + inV;
      cur.var[e] = cur.var[e - n_] - outS + inS;
    }
  }

  // Moves the window down one row: new sum = old sum + row entering below - row leaving at the
  // top. `below` is mask.height rows under `top`, so it is the first row that the current window
  // does not cover.
  void nextRow(Index r, Pair<Sum> cur, Pair<Sum> other) const {
    const T* top = windowOrigin(r);
    const T* below = advanceBytes(top, call_.mask.height * call_.src.step);
    const Index mw = call_.mask.width;
    // Exact sums may be added in any order; float sums take this order for masks 3 and 5 wide.
    if (n_ == 1 && (isOneOf<T, u8> || mw == 3 || mw == 5)) {
      return nextRowByDifferences(top, below, cur, other);
    }
    // The change for the first window of each channel is summed over the whole mask width, and
    // later windows update it. Starting over on every row keeps float rounding in the change
    // itself from passing to the next row.
    for (Index e = 0; e < n_ && e < elements_; ++e) {
      Sum dv = 0, ds = 0;
      for (Index k = 0; k < mw; ++k) {
        const T b = loadElement(below + e + n_ * k), t = loadElement(top + e + n_ * k);
        dv += value(b) - value(t);
        ds += square(b) - square(t);
      }
      carried_[e] = {dv, ds};
    }
    for (Index e = 0; e < elements_; ++e) {
      // Each channel has its own running change, picked by e % n_. The window moving right by a
      // pixel adds the entering column's below-minus-top difference and removes that of the
      // leaving column.
      Delta& delta = carried_[e % n_];
      if (e >= n_) {
        const Index in = e - n_ + n_ * mw, out = e - n_;
        const T bi = loadElement(below + in), bo = loadElement(below + out);
        const T ti = loadElement(top + in), to = loadElement(top + out);
        delta.values = delta.values + (value(bi) - value(bo)) - (value(ti) - value(to));
        delta.squares = delta.squares + (square(bi) - square(bo)) - (square(ti) - square(to));
      }
      other.mean[e] = cur.mean[e] + delta.values;
      other.var[e] = cur.var[e] + delta.squares;
    }
  }

  /// One channel: the vertical differences first, then the sums of each window's differences.
  void nextRowByDifferences(const T* top, const T* below, Pair<Sum> cur, Pair<Sum> other) const {
    // Windows starting at each of the row's elements together touch width + mask width - 1
    // columns: 12 for width 10 and mask width 3. The differences go into `other`, which serves as
    // scratch space before it receives the sums.
    const Index mw = call_.mask.width, columns = elements_ + mw - 1;
    const auto difference = [&](Index c, Vec<Sum> b, Vec<Sum> t) {
      store(other.mean + c, b - t);
      store(other.var + c, b * b - t * t);
    };
    Index c = 0;
    for (; c + 4 <= columns; c += 4) difference(c, loadAs<Sum>(below + c), loadAs<Sum>(top + c));
    // The last columns are loaded by count, so the source is not read past the last column in use.
    // The store is still a full vector and relies on the slack from rowBytes.
    if (c < columns) {
      difference(c, loadAs<Sum>(below + c, columns - c), loadAs<Sum>(top + c, columns - c));
    }
    // Left to right, each group overwrites differences that no later window reads.
    for (Index e = 0; e < elements_; e += 4) {
      // Lane i gathers columns e + i to e + i + mw - 1 by adding vectors loaded one element
      // further each time. The last group's extra lanes read past the useful differences, but they
      // only affect results beyond the row.
      Vec<Sum> dv = load(other.mean + e), ds = load(other.var + e);
      for (Index k = 1; k < mw; ++k) {
        dv += load(other.mean + e + k);
        ds += load(other.var + e + k);
      }
      store(other.mean + e, load(cur.mean + e) + dv);
      store(other.var + e, load(cur.var + e) + ds);
    }
  }

  struct Delta {
    Sum values, squares;
  };

  const Call<T>& call_;
  Index n_, elements_;
  Pair<Sum> pairs_[2];
  f32 invN_;
  // Working state of nextRow, mutable because that method is const. Four entries cover the largest
  // channel count, and each call sets them before use.
  mutable Delta carried_[4];
};

/// mean + (var - p) / var * (src - mean), rounded in the caller's mode and saturated. The division
/// is exact everywhere.
template <class T>
void applyRow(const T* src, Pair<f32> stats, T* dst, const f32* power, Index width,
              const Layout& layout) {
  // The variance terms must be at least the noise power, and that power above zero, or the
  // division could be by zero. Statistics::row raises the variance and `filter` copies instead
  // when a power is too small.
  const PowerCycle powers(power, layout.channels);
  const Index elements = width * layout.channels;
  const auto group = [&](Index e, Vec<f32> value, Vec<f32> kept) {
    // With mean 10, variance term 40, power 10 and source 20, the usual form gives 10 + 30 / 40 *
    // 10 = 17.5, and the three-channel byte form gives 20 + 10 * (10 - 20) / 40 = 17.5. The two
    // can differ in the last bits, which may change a rounded result.
    const Vec<f32> mean = load(stats.mean + e), var = load(stats.var + e), p = powers.at(e);
    // Three channels of bytes move the source toward the mean: the same in exact arithmetic.
    const Vec<f32> out = isOneOf<T, u8> && layout.channels == 3 && !layout.keepsAlpha
                             ? value + (p * (mean - value)) / var
                             : mean + (var - p) / var * (value - mean);
    const Vec<f32> result = layout.keepsAlpha ? select(alphaLanes<f32>(), kept, out) : out;
    if constexpr (isFloat<T>) {
      return result;
    } else {
      const Vec<s32> rounded = roundToInt(result);
      // Narrowing saturates at both steps, so a value beyond the s16 range is clamped first and
      // then clamped again to 0..255 for bytes.
      const Vec<s16> words = narrowSaturated<s16>(rounded, rounded);
      if constexpr (isOneOf<T, s16>)
        return words;
      else
        return narrowSaturated<u8>(words, words);
    }
  };
  Index e = 0;
  for (; e + 4 <= elements; e += 4) {
    // Alpha comes from the destination, not the source: the fourth element is read back and stored
    // unchanged.
    const Vec<f32> kept = layout.keepsAlpha ? loadAs<f32>(dst + e) : zeros<f32>();
    storeFirst<4>(dst + e, group(e, loadAs<f32>(src + e), kept));
  }
  if (e < elements) {  // only in one channel or three, which keep no alpha
    const Index count = elements - e;
    store(dst + e, group(e, loadAs<f32>(src + e, count), zeros<f32>()), count);
  }
}

// The square of the value range, which turns a level between 0 and 1 into a variance in squared
// pixel units. Integers use the full range of the type: 255 * 255 for bytes, and 65535 * 65535
// rounded to f32 for s16. Floats measure the range in the image.
template <class T>
f32 typeScale(const Call<T>& call, const Layout& layout, const T* origin) {
  if constexpr (isOneOf<T, u8>) {
    return 65025.0f;
  } else if constexpr (isOneOf<T, s16>) {
    return 4294836224.0f;
  } else {
    // The area covers every window of the region, not just the region itself, so `origin` must be
    // the first window's corner.
    const ZubRoiSize area = {int(call.roi.width + call.mask.width - 1),
                             int(call.roi.height + call.mask.height - 1)};
    const int step = int(call.src.step);
    f32 low = 0, high = 0;
    if (layout.keepsAlpha) {
      f32 lows[3], highs[3];
      zubiMinMax_32f_AC4R(origin, step, area, lows, highs);
      low = std::fmin(lows[0], std::fmin(lows[1], lows[2]));
      high = std::fmax(highs[0], std::fmax(highs[1], highs[2]));
    } else {
      // Interleaved channels are scanned as one wide channel, so they share a single range.
      zubiMinMax_32f_C1R(origin, step, {area.width * layout.channels, area.height}, &low, &high);
    }
    const f32 range = high - low;
    return range * range;
  }
}

/// The noise powers from the caller's levels, in the units of the statistics.
template <class T>
void givenPowers(const f32* level, f32 scale, Size mask, const Layout& layout, f32* power) {
  // power = level * scale * N, because the variance terms are N times the variance too. A byte
  // level of 0.01 with a 3 by 3 mask gives 0.01 * 65025 * 9 = 5852.25. The products are grouped
  // differently by case, and regrouping them can change the rounding.
  const f32 mw = f32(mask.width), mh = f32(mask.height);
  for (int c = 0; c < layout.levels; ++c) {
    if constexpr (isFloat<T>)
      power[c] =
          layout.channels == 1 ? ((mw * level[c]) * mh) * scale : (level[c] * scale) * (mh * mw);
    else
      power[c] =
          layout.channels == 1 ? (mh * level[c]) * (mw * scale) : level[c] * ((mw * scale) * mh);
  }
}

/// N times the mean local variance of each channel over the region.
template <class T>
void meanVariances(Statistics<T>& stats, const Call<T>& call, const Layout& layout, f32* variance) {
  // Zero powers leave the variance terms unraised, apart from stopping them at zero, so the
  // average reflects the image alone.
  const f32 none[4] = {};
  f64 sums[4] = {};
  const Index width = call.roi.width, height = call.roi.height;
  const ZubRoiSize row = {int(width), 1};
  for (Index r = 0; r < height; ++r) {
    const f32* var = stats.row(r, none).var;
    if (layout.channels == 1) {
      // Each row is averaged first and the row means are then averaged in f64. All rows have the
      // same width, so this equals the mean over the region, up to rounding.
      f32 mean = 0;
      ownsMean_32f(var, width, &mean, zubHintFast);
      sums[0] += mean;
      continue;
    }
    f64 means[4] = {};
    const int step = int(width * layout.channels * 4);
    if (layout.keepsAlpha)
      owniMean_32f_AC4R(var, step, row, means, zubHintFast);
    else if (layout.channels == 3)
      zubiMean_32f_C3R(var, step, row, means, zubHintFast);
    else
      zubiMean_32f_C4R(var, step, row, means, zubHintFast);
    for (int c = 0; c < layout.levels; ++c) sums[c] += means[c];
  }
  for (int c = 0; c < layout.levels; ++c) {
    variance[c] =
        layout.channels == 1 ? f32(sums[c] / f64(height)) : f32(sums[c] * (1.0 / f64(height)));
  }
}

/// The level that a mean variance stands for, written back to the caller.
template <class T>
f32 estimatedLevel(f32 variance, f32 invN, f32 scale, int channels) {
  // The inverse of givenPowers: divide by N and by the scale. A byte variance term of 5852.25 with
  // a 3 by 3 mask gives 5852.25 / 9 / 65025 = 0.01. The integer factors are the reciprocals of the
  // scales in typeScale.
  if constexpr (isOneOf<T, u8>) {
    return (1.5378700e-5f * invN) * variance;
  } else if constexpr (isOneOf<T, s16>) {
    return (2.3283775e-10f * invN) * variance;
  } else {
    if (scale == 0) return 0;  // a flat area: no noise to speak of
    return channels == 1 ? (invN * variance) / scale : ((1.0f / scale) * invN) * variance;
  }
}

template <class T>
void copyRegion(const Call<T>& call, const Layout& layout) {
  const int srcStep = int(call.src.step), dstStep = int(call.dst.step);
  const ZubRoiSize roi = {int(call.roi.width), int(call.roi.height)};
  const auto copy = [&](auto c1, auto c3, auto c4, auto ac4) {
    // The layout picks among four functions of one element type, which must share a signature for
    // the conditional to compile. Alpha is tested first, since that layout also has 4 channels.
    const auto f = layout.keepsAlpha      ? ac4
                   : layout.channels == 1 ? c1
                   : layout.channels == 3 ? c3
                                          : c4;
    f(call.src.data, srcStep, call.dst.data, dstStep, roi);
  };
  if constexpr (isOneOf<T, u8>)
    copy(zubiCopy_8u_C1R, zubiCopy_8u_C3R, zubiCopy_8u_C4R, zubiCopy_8u_AC4R);
  else if constexpr (isOneOf<T, s16>)
    copy(zubiCopy_16s_C1R, zubiCopy_16s_C3R, zubiCopy_16s_C4R, zubiCopy_16s_AC4R);
  else
    copy(zubiCopy_32f_C1R, zubiCopy_32f_C3R, zubiCopy_32f_C4R, zubiCopy_32f_AC4R);
}

// The first failing test decides the status, so reordering them changes what callers see for input
// with several errors. The null test has to precede the loop that reads the levels.
template <class T>
ZubResult check(const Call<T>& call, const Layout& layout) {
  if (anyNull(call.src, call.dst, call.noise, call.buffer)) return zubErrNullPtr;
  if (isEmpty(call.roi)) return zubErrSize;
  if (call.mask.width < 2 || call.mask.height < 2) return zubErrMaskSize;
  // At the limit, 33025 * 65025 = 2147450625 still fits in s32; one more pixel of 255 would bring
  // the sum of squares to 2147515650, which does not.
  if (isOneOf<T, u8> && call.mask.width * call.mask.height > largest8uMask) return zubErrMaskSize;
  if (call.anchor.x < 0 || call.anchor.x >= call.mask.width || call.anchor.y < 0 ||
      call.anchor.y >= call.mask.height)
    return zubErrAnchor;
  if (anyStepBelow(1, call.src, call.dst)) return zubErrStep;
  for (int c = 0; c < layout.levels; ++c) {
    if (!(call.noise[c] >= 0 && call.noise[c] < 1)) return zubErrNoiseLevel;  // NaN fails too
  }
  return zubOk;
}

// Validates, settles the noise power of each channel, then filters row by row. Estimating costs an
// extra pass over the region before the filtering pass.
template <class T, int channels, bool keepsAlpha = false>
ZubResult filter(const Call<T>& call) {
  constexpr Layout layout = {channels, keepsAlpha ? 3 : channels, keepsAlpha};
  if (const ZubResult status = check(call, layout); status != zubOk) return status;

  Statistics<T> stats(call, layout, rowBytes(call.roi.width, call.mask.width, channels).value());
  const f32 scale = typeScale(call, layout, stats.windowOrigin(0));

  bool estimates = false;
  // One level near zero is enough for all of them to be estimated, replacing the others that the
  // caller gave.
  for (int c = 0; c < layout.levels; ++c) estimates |= std::fabs(call.noise[c]) < tinyLevel;
  f32 power[4];
  if (estimates) {
    // The mean variance terms serve directly as the powers, being in the same units. The levels
    // are only derived for the caller, who receives them even if the call ends up copying.
    meanVariances(stats, call, layout, power);
    for (int c = 0; c < layout.levels; ++c) {
      call.noise[c] = estimatedLevel<T>(power[c], stats.invN(), scale, channels);
    }
  } else {
    givenPowers<T>(call.noise, scale, call.mask, layout, power);
  }
  // Vectors always carry four elements, so alpha needs a power too, although its result is
  // discarded.
  if (keepsAlpha) power[3] = power[2];

  bool copies = false;
  // A single channel with almost no noise power turns the whole call into a copy, whatever the
  // other channels hold. A flat float image gets here with a scale of 0.
  for (int c = 0; c < layout.levels; ++c) copies |= power[c] < tinyLevel;
  if (copies) {
    copyRegion(call, layout);
    return zubOk;
  }
  // Starts again from row 0, which discards any sums left by the estimation pass.
  for (Index r = 0; r < call.roi.height; ++r) {
    const Pair<f32> rows = stats.row(r, power);
    applyRow(call.src.row(r), rows, call.dst.row(r), power, call.roi.width, layout);
  }
  return zubOk;
}

// The size does not depend on the pixel type, because sums take 4 bytes for every type. `*size` is
// written only on success, and a size beyond int is reported instead of being cut short.
ZubResult getBufferSize(Size roi, Size mask, int channels, int* size) {
  if (size == nullptr) return zubErrNullPtr;
  if (isEmpty(roi)) return zubErrSize;
  if (channels != 1 && channels != 3 && channels != 4) return zubErrNumChannels;
  if (mask.width < 2 || mask.height < 2) return zubErrMaskSize;
  const CheckedSize bytes = bufferBytes(roi.width, mask.width, channels);
  if (!bytes.fits<int>()) return zubErrTooBig;
  *size = int(bytes.value());
  return zubOk;
}

}  // namespace
}  // namespace zub::wiener

using namespace zub;

extern "C" ZubResult zubiFilterWienerGetBufferSize(ZubRoiSize roiSize, ZubRoiSize maskSize,
                                                   int nChannels, int* pBufferSize) {
  return wiener::getBufferSize(roiSize, maskSize, nChannels, pBufferSize);
}

// The variable arguments are the channel count and, for the AC4 forms, `true` for keeping alpha.
#define ZUB_WIENER(name, T, ...)                                                                  \
  extern "C" ZubResult name(const T* pSrc, int srcStep, T* pDst, int dstStep, ZubRoiSize roiSize, \
                            ZubRoiSize maskSize, ZubRoiPoint anchor, float* pNoise,               \
                            uint8_t* pBuffer) {                                                   \
    return wiener::filter<T, __VA_ARGS__>({{pSrc, srcStep},                                       \
                                           {pDst, dstStep},                                       \
                                           roiSize,                                               \
                                           maskSize,                                              \
                                           {anchor.x, anchor.y},                                  \
                                           pNoise,                                                \
                                           pBuffer});                                             \
  }

ZUB_WIENER(zubiFilterWiener_8u_C1R, u8, 1)
ZUB_WIENER(zubiFilterWiener_8u_C3R, u8, 3)
ZUB_WIENER(zubiFilterWiener_8u_C4R, u8, 4)
ZUB_WIENER(zubiFilterWiener_8u_AC4R, u8, 4, true)
ZUB_WIENER(zubiFilterWiener_16s_C1R, s16, 1)
ZUB_WIENER(zubiFilterWiener_16s_C3R, s16, 3)
ZUB_WIENER(zubiFilterWiener_16s_C4R, s16, 4)
ZUB_WIENER(zubiFilterWiener_16s_AC4R, s16, 4, true)
ZUB_WIENER(zubiFilterWiener_32f_C1R, f32, 1)
ZUB_WIENER(zubiFilterWiener_32f_C3R, f32, 3)
ZUB_WIENER(zubiFilterWiener_32f_C4R, f32, 4)
ZUB_WIENER(zubiFilterWiener_32f_AC4R, f32, 4, true)
