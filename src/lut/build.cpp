// The size query and the builders of the look-up table record.
#include <algorithm>
#include <bit>
#include <cmath>

#include "core/checks.hpp"
#include "lut/spec.hpp"
#include "zubip/lut.h"

namespace zub::lut {
namespace {

// The code is kept apart from the channel count because C3 and AC4 both map three channels.
struct Layout {
  int code;      ///< The layout's place in the identifier.
  int channels;  ///< Channels that are mapped, each with its own levels.
};

// The codes have to match layoutCode in apply.cpp, or the look-ups would refuse the record.
// `*layout` is left unset for an unknown channel code.
constexpr bool layoutOf(ZubChannelCode channels, Layout* layout) {
  switch (channels) {
    case zubChannelsC1: *layout = {0, 1}; return true;
    case zubChannelsC3: *layout = {1, 3}; return true;
    case zubChannelsC4: *layout = {2, 4}; return true;
    case zubChannelsAC4: *layout = {3, 3}; return true;
    default: return false;
  }
}

// Leaves `*kind` unset for an unknown interpolation, so callers return before they use it.
constexpr bool kindOf(ZubInterpolation interpolation, Kind* kind) {
  switch (interpolation) {
    case zubInterpNearest: *kind = Kind::nearest; return true;
    case zubInterpLinear: *kind = Kind::linear; return true;
    case zubInterpCubicBC: *kind = Kind::cubic; return true;
    default: return false;
  }
}

/// The sum of the counts of the mapped channels.
CheckedSize levelsOf(const int* counts, int channels) {
  // Summed as a CheckedSize rather than an int, since the counts come from the caller and their
  // sum is scaled further before init tests it with fits<int>.
  CheckedSize sum = 0;
  for (int c = 0; c < channels; ++c) sum += loadElement(counts + c);
  return sum;
}

/// A cubic table needs four points in every channel; else the whole record is linear.
Kind builtKind(Kind kind, const int* counts, int channels) {
  // Nearest and linear fail the loop condition at once and come back unchanged. For a cubic with
  // the counts 5, 3, 6 the second channel turns all three linear.
  for (int c = 0; c < channels && kind == Kind::cubic; ++c) {
    if (loadElement(counts + c) < 4) return Kind::linear;
  }
  return kind;
}

// One entry for each value of the 8-bit or 16-bit type.
constexpr Index entriesOf(int type) { return type == 0 ? 256 : 65536; }

/// Where the 16-bit nearest tables keep the level and value copies for their search path.
constexpr bool keepsCopies(int type, Kind kind, Layout layout) {
  // Type 3 is 32f, whose look-up always works on the levels. The codes below 2 are C1 and C3, the
  // layouts for which lookUp has a search path.
  return type == 3 || (type != 0 && kind == Kind::nearest && layout.code < 2);
}

/// The bytes of the copies of values and levels, as int32 or float: one block for each channel.
CheckedSize copyBytes(const int* counts, Layout layout, bool rounded) {
  // A point takes 8 bytes: 4 for its value and 4 for its level.
  const CheckedSize bytes = levelsOf(counts, layout.channels) * 8;
  return rounded ? bytes.roundedUp(dataAlignment) : bytes;
}

// Has to add up the same parts, with the same rounding, as init lays out; a part that is added
// there and not here would be written past the end of the caller's block.
CheckedSize specSize(int type, Kind kind, Layout layout, const int* counts) {
  const CheckedSize fixed = headerBytes + headerSlack;
  if (type < 3) {
    // For 16-bit C3 this is 65536 * 2 * 3 = 393216 bytes, whatever the number of levels.
    const CheckedSize tables = CheckedSize(entriesOf(type)) * (type == 0 ? 1 : 2) * layout.channels;
    if (!keepsCopies(type, kind, layout)) return tables + fixed;
    return copyBytes(counts, layout, layout.channels > 1) + tables + fixed;
  }
  const Kind built = builtKind(kind, counts, layout.channels);
  // The same condition as the rounding in init.
  const bool rounded = layout.channels > 1 || built != Kind::nearest;
  // A channel with n levels has n - 1 intervals, hence one less for each channel.
  const CheckedSize intervals = levelsOf(counts, layout.channels) - layout.channels;
  // A linear interval stores its slope as one double, a cubic one three coefficients; nearest
  // needs only the copies.
  const CheckedSize perInterval = built == Kind::nearest ? 0 : built == Kind::linear ? 8 : 24;
  return copyBytes(counts, layout, rounded) + intervals * perInterval + fixed;
}

// The numbers carry meaning elsewhere: 0 selects 256 entries, and anything below 3 is an integer
// type with tables.
constexpr int typeOf(ZubDataType dataType) {
  switch (dataType) {
    case zubType8u: return 0;
    case zubType16u: return 1;
    case zubType16s: return 2;
    case zubType32f: return 3;
    default: return -1;
  }
}

// The order of the checks decides which error is reported when several arguments are bad. The
// region is only checked and has no influence on the size.
ZubResult getSize(ZubInterpolation interpolation, ZubDataType dataType, ZubChannelCode channels,
                  Size roi, const int* counts, int* specSize_) {
  Kind kind;
  Layout layout;
  if (!kindOf(interpolation, &kind)) return zubErrInterpolation;
  if (anyNull(counts, specSize_)) return zubErrNullPtr;
  if (isEmpty(roi)) return zubErrSize;
  if (!layoutOf(channels, &layout)) return zubErrChannel;
  // Two levels make the smallest table, with a single interval. The counts are tested before the
  // data type, so a bad count wins over a bad type.
  for (int c = 0; c < layout.channels; ++c) {
    if (loadElement(counts + c) < 2) return zubErrLutLevels;
  }
  const int type = typeOf(dataType);
  if (type < 0) return zubErrDataType;
  return reportSize(specSize(type, kind, layout, counts), specSize_);
}

// Integer tables.

/// The exact value of a + x * y / d, d > 0, rounded half up. |x * y| < 2^64 and d < 2^32, so the
/// quotient is within 2^33 and its estimate in extended precision within one of it; products of
/// 128 bits settle it without a division routine.
s64 addRoundedHalfUp(s64 a, s64 x, s64 y, s64 d) {
  // Half up means floor(x * y / d + 1/2), which is floor((2 * x * y + d) / (2 * d)). For x * y = 5
  // and d = 2 that is floor(12 / 4) = 3, and for -5 it is floor(-8 / 4) = -2, so ties go upwards
  // for negative values too.
  const __int128 twice = 2 * (__int128{x} * y) + d, divisor = 2 * __int128{d};
  const long double estimate = (2.0L * x * y + d) / (2.0L * d);
  // The loops below correct the estimate until quotient * divisor <= twice < (quotient + 1) *
  // divisor, which is the exact floor for either sign.
  s64 quotient = s64(std::floor(estimate));
  while (quotient * divisor > twice) --quotient;
  while ((quotient + 1) * divisor <= twice) ++quotient;
  return a + quotient;
}

/// The determinant of the rows (x^3, x^2, x) for x = a, b, c, with one column replaced by y.
struct Cramer {
  // The coefficients of x^3, x^2 and x are n3 / d, n2 / d and n1 / d; the callers do the division.
  f64 d, n3, n2, n1;

  // Positions and values are relative to a fourth point, which lies at the origin, so the cubic
  // has no constant term. The positions must be distinct and not 0, or d vanishes. For x = -1, 1,
  // 2 with y = -1, 1, 8, d and n3 are 12 and the others 0, which is y = x^3.
  Cramer(f64 a, f64 b, f64 c, f64 ya, f64 yb, f64 yc) {
    const auto det = [](const f64(&m)[3][3]) {
      return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
             m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
             m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    const f64 x[3] = {a, b, c}, y[3] = {ya, yb, yc};
    f64 m[3][3];
    const auto fill = [&](int replaced) {
      for (int i = 0; i < 3; ++i) {
        const f64 row[3] = {x[i] * x[i] * x[i], x[i] * x[i], x[i]};
        for (int j = 0; j < 3; ++j) m[i][j] = j == replaced ? y[i] : row[j];
      }
      return det(m);
    };
    // No column has the index -1, so the first call gives the determinant of the unchanged matrix.
    d = fill(-1), n3 = fill(0), n2 = fill(1), n1 = fill(2);
  }
};

/// Four levels of a cubic's window of which two are equal.
template <class L>
bool hasEqualLevels(const L* levels) {
  // All six pairs are compared, not just neighbours, because any equal pair makes the determinant
  // of Cramer 0.
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      if (levels[i] == levels[j]) return true;
    }
  }
  return false;
}

/// The window of interval k: its first point.
constexpr int windowOf(int k, int n) { return std::min(std::max(k - 1, 0), n - 4); }

// Clamping comes before the conversion, since converting a double outside the range of T is
// undefined. Callers round first, as the conversion itself truncates.
template <class T>
T saturated(f64 value) {
  return T(std::clamp<f64>(value, lowestOf<T>, highestOf<T>));
}

template <class T>
T saturated(s64 value) {
  return T(std::clamp<s64>(value, lowestOf<T>, highestOf<T>));
}

/// Entry t - lo holds the result for input t. Later steps overwrite earlier ones.
template <class T>
void buildTable(T* table, Kind kind, const s32* valuesIn, const s32* levelsIn, int n) {
  // The levels are 32-bit and may lie far outside T. In 64 bits their differences cannot overflow,
  // and `t` can step past the highest value of T to end a loop.
  constexpr s64 lo = lowestOf<T>, hi = highestOf<T>;
  const auto V = [&](int i) { return s64(loadElement(valuesIn + i)); };
  const auto L = [&](int i) { return s64(loadElement(levelsIn + i)); };
  const auto identity = [&](s64 from, s64 to) {
    for (s64 t = std::max(from, lo); t <= std::min(to, hi); ++t) table[t - lo] = T(t);
  };

  // Inputs below the first level map to themselves: with a first level of 10, u8 entries 0 to 9
  // hold 0 to 9.
  identity(lo, L(0) - 1);
  for (int k = 0; k + 1 < n; ++k) {
    // The interval includes its lower level and not its upper one, cut to the range of T. For u8
    // levels 250 and 300 it fills entries 250 to 255, while the slope below still uses the full
    // distance of 50.
    const s64 from = std::max(L(k), lo), to = std::min(L(k + 1) - 1, hi);
    // Intervals that do not rise are skipped, which also keeps dL above 0 as addRoundedHalfUp
    // requires.
    if (L(k + 1) <= L(k) || from > to) continue;
    const s64 dL = L(k + 1) - L(k), dV = V(k + 1) - V(k);
    const auto linear = [&](s64 t) {
      return saturated<T>(addRoundedHalfUp(V(k), t - L(k), dV, dL));
    };
    if (kind == Kind::nearest) {
      for (s64 t = from; t <= to; ++t) table[t - lo] = saturated<T>(V(k));
      continue;
    }
    // The four points from k - 1 to k + 2, moved inwards at the ends: with n = 6, the intervals 0
    // to 4 start at 0, 0, 1, 2, 2.
    const int j = windowOf(k, n);
    const auto hasEqualPoints = [&] {
      const s64 window[4] = {L(j), L(j + 1), L(j + 2), L(j + 3)};
      return hasEqualLevels(window);
    };
    // The kind must be tested first. With fewer than four points j is negative, and only the short
    // circuit keeps hasEqualPoints from reading in front of the levels.
    if (kind == Kind::linear || hasEqualPoints()) {
      for (s64 t = from; t <= to; ++t) table[t - lo] = linear(t);
      continue;
    }
    // The second point of the window becomes the origin that Cramer expects; its value is added
    // back below.
    const s64 base = L(j + 1);
    const Cramer cramer(f64(L(j) - base), f64(L(j + 2) - base), f64(L(j + 3) - base),
                        f64(V(j) - V(j + 1)), f64(V(j + 2) - V(j + 1)), f64(V(j + 3) - V(j + 1)));
    const f64 reciprocal = 1 / cramer.d;
    for (s64 t = from; t <= to; ++t) {
      const f64 d = f64(t - base);
      const f64 r =
          ((cramer.n3 * d + cramer.n2) * (d * d) + cramer.n1 * d) * reciprocal + f64(V(j + 1));
      // Rounds half up like the linear case. A cubic can overshoot the values of its points, so
      // saturation is needed even if all of them fit T.
      table[t - lo] = saturated<T>(std::floor(r + 0.5));
    }
  }
  // The last level itself is mapped to itself, in agreement with searchNearest.
  identity(L(n - 1), hi);
}

// 32f data.

/// The slope of a float interval, formed in single precision.
f64 slopeOf(const f32* values, const f32* levels, int k) {
  const f32 dL = levels[k + 1] - levels[k], dV = values[k + 1] - values[k];
  // Avoids a division by zero. The slope of such an empty interval is never used, since intervalOf
  // cannot return it.
  return dL == 0 ? 0.0 : f64(dV / dL);
}

void buildSlopes(f64* slopes, const f32* values, const f32* levels, int n) {
  for (int k = 0; k + 1 < n; ++k) slopes[k] = slopeOf(values, levels, k);
}

/// A3, A2 and A1, each n - 1 doubles.
void buildCubic(f64* a3, const f32* values, const f32* levels, int n) {
  // With n = 5, A3 fills doubles 0 to 3, A2 4 to 7 and A1 8 to 11; FloatChannel::map reads them at
  // the same places.
  f64 *a2 = a3 + (n - 1), *a1 = a2 + (n - 1);
  for (int k = 0; k + 1 < n; ++k) {
    a3[k] = a2[k] = a1[k] = 0;
    // Written as a negation so that a NaN level is skipped as well; the coefficients then stay 0.
    if (!(levels[k + 1] > levels[k])) continue;
    const int j = windowOf(k, n);
    if (hasEqualLevels(levels + j)) {
      // The window admits no cubic, so the interval becomes a straight line: the marker goes where
      // map looks for it, and the slope takes the place of A1.
      a3[k] = std::bit_cast<f64>(linearIntervalBits);
      a1[k] = slopeOf(values, levels, k);
      continue;
    }
    // The differences are taken in single precision, and map must use this same point as its
    // origin.
    const f32 base = levels[j + 1], value = values[j + 1];
    const Cramer cramer(levels[j] - base, levels[j + 2] - base, levels[j + 3] - base,
                        values[j] - value, values[j + 2] - value, values[j + 3] - value);
    const f64 reciprocal = 1 / cramer.d;
    a3[k] = cramer.n3 * reciprocal, a2[k] = cramer.n2 * reciprocal, a1[k] = cramer.n1 * reciprocal;
  }
}

// Values and levels share this type: float for 32f, 32-bit integers for all integer tables.
template <class T>
using LevelOf = std::conditional_t<isFloat<T>, f32, s32>;

/// Checks the channels' arrays in one of the two orders, before anything is written.
template <class T>
ZubResult checkChannels(const LevelOf<T>* const* values, const LevelOf<T>* const* levels,
                        const int* counts, Kind kind, int channels) {
  // Both orders make the same tests and differ only in which error comes first. If channel 0 has
  // one level and channel 1 a null pointer, the grouped order reports the pointer and the other
  // one the levels.
  const bool grouped = isOneOf<T, u8> || (!isFloat<T> && kind != Kind::nearest) ||
                       (isFloat<T> && kind == Kind::cubic && channels > 1);
  if (grouped) {
    for (int c = 0; c < channels; ++c) {
      if (isNull(loadElement(values + c))) return zubErrNullPtr;
    }
    for (int c = 0; c < channels; ++c) {
      if (isNull(loadElement(levels + c))) return zubErrNullPtr;
    }
    for (int c = 0; c < channels; ++c) {
      if (loadElement(counts + c) < 2) return zubErrLutLevels;
    }
    return zubOk;
  }
  for (int c = 0; c < channels; ++c) {
    if (anyNull(loadElement(values + c), loadElement(levels + c))) return zubErrNullPtr;
    if (loadElement(counts + c) < 2) return zubErrLutLevels;
  }
  return zubOk;
}

// Fills the caller's block with a header, the copies if the kind needs them, and then either
// interval coefficients or finished tables. Every check precedes the first write, so a failed call
// leaves the block as it was.
template <class T>
ZubResult init(ZubInterpolation interpolation, ZubChannelCode channels, Size roi,
               const LevelOf<T>* const* values, const LevelOf<T>* const* levels, const int* counts,
               ZubLutSpec* spec) {
  Kind kind;
  Layout layout;
  if (!kindOf(interpolation, &kind)) return zubErrInterpolation;
  if (isEmpty(roi)) return zubErrSize;
  if (anyNull(values, levels, counts, spec)) return zubErrNullPtr;
  if (!layoutOf(channels, &layout)) return zubErrChannel;
  if (const ZubResult error = checkChannels<T>(values, levels, counts, kind, layout.channels)) {
    return error;
  }
  constexpr int type = typeCode<T>;
  // Uses the same sum as getSize, whose result has to fit the caller's int.
  if (!specSize(type, kind, layout, counts).fits<int>()) return zubErrTooBig;

  u8* const block = reinterpret_cast<u8*>(spec);
  Header header = {};
  // The identifier records the kind that was asked for; `linearFallback` tells the 32f look-up
  // that something else was built.
  header.identifier = identifierOf(kind, type, layout.code);
  header.channels = layout.channels;
  const Kind built = builtKind(kind, counts, layout.channels);
  header.linearFallback = built != kind;
  // Positions are kept as offsets from the start of the block, not as pointers.
  const Index start = dataOffset(block);
  Index next = start;
  for (int c = 0; c < layout.channels; ++c) header.counts[c] = loadElement(counts + c);

  // Copies of the levels and values, and the 32f intervals.
  if (keepsCopies(type, kind, layout)) {
    // Values come first, then levels. A channel of 3 points has its values at `next`, its levels
    // 12 bytes on, and the next channel starts after 24.
    for (int c = 0; c < layout.channels; ++c) {
      const Index bytes = 4 * Index{header.counts[c]};
      header.values[c] = next;
      std::memcpy(block + next, loadElement(values + c), bytes);
      header.levels[c] = next + bytes;
      std::memcpy(block + next + bytes, loadElement(levels + c), bytes);
      next += 2 * bytes;
    }
    // Must round in the same cases as specSize, or the parts that follow would not fit the
    // reported size.
    if (layout.channels > 1 || (isFloat<T> && built != Kind::nearest)) {
      next = start + roundUp(next - start, dataAlignment);
    }
  }
  if constexpr (isFloat<T>) {
    for (int c = 0; c < layout.channels && built != Kind::nearest; ++c) {
      const int n = header.counts[c];
      // The intervals are built from the copies in the block, so the copying above has to come
      // first.
      const auto* v = at<f32>(block, header.values[c]);
      const auto* l = at<f32>(block, header.levels[c]);
      auto* coefficients = reinterpret_cast<f64*>(block + next);
      header.coefficients[c] = next;
      if (built == Kind::linear) {
        buildSlopes(coefficients, v, l, n);
      } else {
        buildCubic(coefficients, v, l, n);
      }
      next += (built == Kind::linear ? 8 : 24) * Index(n - 1);
    }
  } else {
    // The tables lie one after another, entriesOf(type) entries apart. They are built from the
    // caller's arrays, because many integer records have no copies.
    header.table = next;
    T* table = reinterpret_cast<T*>(block + next);
    for (int c = 0; c < layout.channels; ++c) {
      buildTable(table + c * entriesOf(type), built, loadElement(values + c),
                 loadElement(levels + c), header.counts[c]);
    }
  }
  // The header is collected in a local and stored last, when all its offsets are known.
  std::memcpy(block, &header, sizeof header);
  return zubOk;
}

}  // namespace
}  // namespace zub::lut

using namespace zub;
using namespace zub::lut;

extern "C" ZubResult zubiLUT_GetSize(ZubInterpolation interpolation, ZubDataType dataType,
                                     ZubChannelCode channels, ZubRoiSize roiSize,
                                     const int* nLevels, int* pSpecSize) {
  return getSize(interpolation, dataType, channels, roiSize, nLevels, pSpecSize);
}

// Unlike the look-ups, one function serves all layouts, since the channel code is an argument. The
// pointer arrays need an entry for each mapped channel, which is three for AC4.
#define ZUB_LUT_INIT(name, T, Level)                                                            \
  extern "C" ZubResult name(ZubInterpolation interpolation, ZubChannelCode channels,            \
                            ZubRoiSize roiSize, const Level* pValues[], const Level* pLevels[], \
                            const int* nLevels, ZubLutSpec* pSpec) {                            \
    return init<T>(interpolation, channels, roiSize, pValues, pLevels, nLevels, pSpec);         \
  }

// Level has to be LevelOf<T>, or the pointer arrays would not convert to the parameters of init.
ZUB_LUT_INIT(zubiLUT_Init_8u, u8, int32_t)
ZUB_LUT_INIT(zubiLUT_Init_16u, u16, int32_t)
ZUB_LUT_INIT(zubiLUT_Init_16s, s16, int32_t)
ZUB_LUT_INIT(zubiLUT_Init_32f, f32, float)
