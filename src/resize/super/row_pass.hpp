// The passes along one accumulated row of floats: the tables, with the grouping of sums of each
// channel count and type, and the fixed weights of the common ratios.
#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>

#include "core/simd.hpp"
#include "resize/super/axis.hpp"
#include "resize/super/ratios.hpp"
#include "resize/super/turned.hpp"

namespace zub::resize::pass {

using ratio::Ratio;

/// How a pass over the tables adds the products of one pixel's taps.
enum class Grouping {
  smallSets,      ///< one channel, 1 to 4 taps: p0, p0 + p1, (p0 + p1) + p2, (p0 + p2) + (p1 + p3)
  runningFours,   ///< sum + ((p0 + p2) + (p1 + p3)) for each four, then the rest from the last
  fourSums,       ///< four sums of every fourth tap, (s0 + s2) + (s1 + s3), then the rest in order
  threeChannels,  ///< p3 + ((p2 + p1) + (p0 + sum)) for each four, then the rest from the last
  inOrder,        ///< one sum in the order of the taps
};

/// The grouping of the general pass, and of the pass of a tile whose rows are not reduced.
template <class T, int channels>
constexpr Grouping groupingOf(bool rowsReduced, int taps) {
  if constexpr (channels == 4) return Grouping::inOrder;
  if constexpr (channels == 3) return Grouping::threeChannels;
  if (rowsReduced && taps <= 4) return Grouping::smallSets;
  return isOneOf<T, f32> ? Grouping::runningFours : Grouping::fourSums;
}

/// A scalar, or the same value in every lane.
template <class V>
ZUB_INLINE V broadcast(f32 value) {
  if constexpr (isOneOf<V, f32>)
    return value;
  else
    return splat<f32>(value);
}

/// The sum of p(0) to p(taps - 1) in the order of the grouping. With `fixedTaps` nonzero the
/// count is a constant, and the loops unroll.
template <class V, Grouping grouping, int fixedTaps, class Product>
ZUB_INLINE V sumTaps(int runTaps, Product p) {
  const int taps = fixedTaps ? fixedTaps : runTaps;
  const int fours = taps / 4 * 4;
  V sum = broadcast<V>(0.0f);
  if constexpr (grouping == Grouping::smallSets) {
    if (taps == 1) return p(0);  // an unreduced axis that a whole-pixel shift leaves one tap
    if (taps == 2) return p(0) + p(1);
    if (taps == 3) return (p(0) + p(1)) + p(2);
    return (p(0) + p(2)) + (p(1) + p(3));
  } else if constexpr (grouping == Grouping::runningFours) {
    for (int k = 0; k < fours; k += 4) sum = sum + ((p(k) + p(k + 2)) + (p(k + 1) + p(k + 3)));
    for (int k = taps - 1; k >= fours; --k) sum = sum + p(k);
    return sum;
  } else if constexpr (grouping == Grouping::fourSums) {
    V s[4] = {sum, sum, sum, sum};
    for (int k = 0; k < fours; ++k) s[k % 4] = s[k % 4] + p(k);
    sum = (s[0] + s[2]) + (s[1] + s[3]);
    for (int k = fours; k < taps; ++k) sum = sum + p(k);
    return sum;
  } else if constexpr (grouping == Grouping::threeChannels) {
    for (int k = 0; k < fours; k += 4) sum = p(k + 3) + ((p(k + 2) + p(k + 1)) + (p(k) + sum));
    for (int k = taps - 1; k >= fours; --k) sum = sum + p(k);
    return sum;
  } else {
    for (int k = 0; k < taps; ++k) sum = sum + p(k);
    return sum;
  }
}

template <Grouping kind, int count>
struct PassKind {
  static constexpr Grouping grouping = kind;
  static constexpr int taps = count;
};

/// body(PassKind) with the grouping a constant, and the common counts of taps too.
template <class Body>
void withPassKind(Grouping grouping, int taps, Body body) {
  const auto withTaps = [&](auto g) {
    constexpr Grouping kind = decltype(g)::value;
    switch (taps) {
      case 2: return body(PassKind<kind, 2>{});
      case 3: return body(PassKind<kind, 3>{});
      case 4: return body(PassKind<kind, 4>{});
      default: return body(PassKind<kind, 0>{});
    }
  };
  switch (grouping) {
    case Grouping::smallSets:
      return withTaps(std::integral_constant<Grouping, Grouping::smallSets>{});
    case Grouping::runningFours:
      return withTaps(std::integral_constant<Grouping, Grouping::runningFours>{});
    case Grouping::fourSums:
      return withTaps(std::integral_constant<Grouping, Grouping::fourSums>{});
    case Grouping::threeChannels:
      return withTaps(std::integral_constant<Grouping, Grouping::threeChannels>{});
    default: return withTaps(std::integral_constant<Grouping, Grouping::inOrder>{});
  }
}

template <int channels, Grouping grouping, int fixedTaps>
struct TablePixel;

/// What varies between the passes along a row.
template <class T, int channels>
struct RowPass {
  const SuperAxis& columns;
  Index x0, width, firstColumn;  ///< the tile's columns, and the first accumulated one
  Index elements;                ///< of the accumulated row
  /// Whether a fixed ratio with three or more outputs a period takes the tables in the periods
  /// that the tile cuts, rather than giving every tile the pixels of one call.
  bool tablesInCutPeriods = false;

  /// Writes the tile's pixels to `out`, which may be the start of the accumulated row: a pixel
  /// never reads a column before its own position in the tile.
  template <class Pixel>
  void run(f32* out, const Pixel& pixel) const {
    run(out, pixel, 0);
  }

  /// The same from the tile's pixel `done` on. Three channels go as one vector where a load of
  /// four floats stays in the row.
  template <class Pixel>
  void run(f32* const outputs, const Pixel& pixel, Index done) const {
    // The phase and the period move on without a division for each pixel.
    int j = columns.phase(x0 + done);
    Index base = columns.periodStart(x0 + done) - firstColumn;
    const auto oneOf = [&](Index x, const auto& from) {
      f32* const out = outputs + x * channels;
      if constexpr (channels == 4) {
        store(out, from.lanes(j, base));
      } else if constexpr (channels == 3) {
        if ((base + from.reach(j)) * 3 + 4 <= elements) {
          storeFirst<3>(out, from.lanes(j, base));
        } else {
          f32 v[3];
          for (int c = 0; c < 3; ++c) v[c] = from(j, base, c);
          for (int c = 0; c < 3; ++c) out[c] = v[c];
        }
      } else if constexpr (channels == 2) {
        // Both before either store, which may land on a column that the pixel reads.
        const f32 first = from(j, base, 0), second = from(j, base, 1);
        out[0] = first;
        out[1] = second;
      } else {
        *out = from(j, base, 0);
      }
      if (++j == columns.dst) {
        j = 0;
        base += columns.src;
      }
    };
    const Index head = (columns.dst - columns.phase(x0)) % columns.dst;
    const Index tail = head + std::max<Index>(width - head, 0) / columns.dst * columns.dst;
    const auto one = [&](Index x) {
      if constexpr (requires { Pixel::ratio; }) {
        if constexpr (Pixel::ratio.dst >= 3) {
          if (tablesInCutPeriods && (x < head || x >= tail)) {
            const TablePixel<channels, Grouping::inOrder, 0> table{columns, pixel.acc, pixel.scale};
            return oneOf(x, table);
          }
        }
      }
      oneOf(x, pixel);
    };
    Index x = done;
    if constexpr (requires { Pixel::ratio; }) {
      if constexpr (channels > 2)
        x = wholePeriods<Pixel::ratio>(outputs, pixel, x, j, base, one);
      else if constexpr (channels == 1 && Pixel::ratio.dst > 1)
        x = fourPeriods<Pixel::ratio>(outputs, pixel, x, j, base, one);
    }
    for (; x < width; ++x) one(x);
  }

 private:
  /// The fixed weights of ratio r a whole period at a time, with each phase a constant, from the
  /// tile's pixel x on. Returns the pixels done.
  template <Ratio r, class Pixel, class One>
  ZUB_INLINE Index wholePeriods(f32* const outputs, const Pixel& pixel, Index x, int& j,
                                Index& base, const One& one) const {
    while (x < width && j != 0) one(x++);
    // Three channels store four floats where the next pixel's store follows; in place, that
    // float may still be read.
    const bool wideStores = channels == 3 && outputs != pixel.acc;
    for (; x + r.dst <= width; x += r.dst, base += r.src) {
      if (channels == 3 && (base + r.src - 1) * 3 + 4 > elements) break;
      const bool lastOfRow = x + r.dst == width;
      [&]<int... phase>(std::integer_sequence<int, phase...>) {
        ((storePixel(outputs + (x + phase) * channels, pixel.lanes(phase, base),
                     wideStores && !(lastOfRow && phase == r.dst - 1))),
         ...);
      }
      (std::make_integer_sequence<int, r.dst>{});
    }
    return x;
  }

  /// One channel: the fixed weights of ratio r four whole periods at a time, each period in a lane
  /// and each phase a vector, interleaved into the row; from the tile's pixel x on. Stops where the
  /// next four periods would load beyond `elements`, and returns the pixels done. Every group's
  /// columns are loaded before its pixels are stored, which lie before the next group's columns.
  template <Ratio r, class Pixel, class One>
  ZUB_INLINE Index fourPeriods(f32* const outputs, const Pixel& pixel, Index x, int& j, Index& base,
                               const One& one) const {
    while (x < width && j != 0) one(x++);
    constexpr int quads = (r.src + 3) / 4;  // of columns, turned four at a time
    for (; x + 4 * r.dst <= width; x += 4 * r.dst, base += 4 * r.src) {
      if (base + 3 * r.src + 4 * quads > elements) break;
      Vecs<f32, 4 * quads> column;  // column k of the four periods
      unrolled<quads>([&](auto q) {
        Vecs<f32, 4> periods;
        for (int p = 0; p < 4; ++p) periods[p] = load(pixel.acc + base + p * r.src + 4 * q);
        const Vecs<f32, 4> turned = transposed<f32>(periods);
        for (int i = 0; i < 4; ++i) column[4 * q + i] = turned[i];
      });
      Vecs<f32, r.dst> phases;
      unrolled<r.dst>([&](auto phase) {
        const auto a = [&](int k) { return column[k]; };
        phases[phase] = ratio::OneChannel::value<Vec<f32>>(r, phase, a) * splat<f32>(pixel.scale);
      });
      store(outputs + x, interleave<f32, r.dst>(phases));
    }
    return x;
  }

  ZUB_INLINE static void storePixel(f32* out, Vec<f32> value, bool wide) {
    if (channels == 4 || wide)
      store(out, value);
    else
      storeFirst<3>(out, value);
  }
};

/// A pixel through the tables: each element, or the channels of a pixel in one vector.
template <int channels, Grouping grouping, int fixedTaps>
struct TablePixel {
  const SuperAxis& columns;
  const f32* acc;
  f32 scale;

  Index reach(int j) const { return columns.index[(j + 1) * columns.taps - 1]; }

  f32 operator()(int j, Index base, int c) const {
    const s32* const index = columns.index + j * columns.taps;
    const f32* const weight = columns.weight + j * columns.taps;
    const auto product = [&](int k) { return weight[k] * acc[(base + index[k]) * channels + c]; };
    return sumTaps<f32, grouping, fixedTaps>(columns.taps, product) * scale;
  }

  Vec<f32> lanes(int j, Index base) const {
    const s32* const index = columns.index + j * columns.taps;
    const f32* const weight = columns.weight + j * columns.taps;
    const auto product = [&](int k) {
      return splat<f32>(weight[k]) * load(acc + (base + index[k]) * channels);
    };
    return sumTaps<Vec<f32>, grouping, fixedTaps>(columns.taps, product) * splat<f32>(scale);
  }
};

template <class T, int channels, Grouping grouping, int fixedTaps>
auto tablePixel(const SuperAxis& columns, const f32* acc, f32 scale,
                PassKind<grouping, fixedTaps>) {
  return TablePixel<channels, grouping, fixedTaps>{columns, acc, scale};
}

/// A pixel with the fixed weights of ratio r, which as a constant lets the choice of formula fold
/// away.
template <int channels, Ratio r>
struct RatioPixel {
  static constexpr Ratio ratio = r;
  const f32* acc;
  f32 scale;

  static constexpr Index reach(int) { return r.src - 1; }

  f32 operator()(int j, Index base, int c) const {
    const auto a = [&](int k) { return acc[(base + k) * channels + c]; };
    if constexpr (channels == 3)
      return ratio::ThreeChannels::value(r, j, a, c) * scale;
    else
      return ratio::OneChannel::value(r, j, a) * scale;
  }

  Vec<f32> lanes(int j, Index base) const {
    const auto a = [&](int k) { return load(acc + (base + k) * channels); };
    if constexpr (channels == 4)
      return ratio::FourChannels::value<Vec<f32>>(r, j, a) * splat<f32>(scale);
    else
      return ratio::ThreeChannels::lanes(r, j, a) * splat<f32>(scale);
  }
};

template <class T, int channels, Ratio r>
auto ratioPixel(const f32* acc, f32 scale) {
  return RatioPixel<channels, r>{acc, scale};
}

template <Ratio r>
struct RatioConstant {
  constexpr Ratio operator()() const { return r; }
};

/// body(constant) for a ratio with fixed weights.
template <class Body>
void withRatio(Ratio r, Body body) {
  const auto is = [&](Ratio other) { return r == other; };
  if (is({2, 1})) return body(RatioConstant<Ratio{2, 1}>{});
  if (is({3, 1})) return body(RatioConstant<Ratio{3, 1}>{});
  if (is({4, 1})) return body(RatioConstant<Ratio{4, 1}>{});
  if (is({8, 1})) return body(RatioConstant<Ratio{8, 1}>{});
  if (is({3, 2})) return body(RatioConstant<Ratio{3, 2}>{});
  if (is({5, 2})) return body(RatioConstant<Ratio{5, 2}>{});
  if (is({7, 2})) return body(RatioConstant<Ratio{7, 2}>{});
  if (is({4, 3})) return body(RatioConstant<Ratio{4, 3}>{});
  if (is({5, 3})) return body(RatioConstant<Ratio{5, 3}>{});
  if (is({7, 3})) return body(RatioConstant<Ratio{7, 3}>{});
  if (is({8, 3})) return body(RatioConstant<Ratio{8, 3}>{});
  if (is({5, 4})) return body(RatioConstant<Ratio{5, 4}>{});
  if (is({9, 4})) return body(RatioConstant<Ratio{9, 4}>{});
  if (is({6, 5})) return body(RatioConstant<Ratio{6, 5}>{});
  if (is({10, 7})) return body(RatioConstant<Ratio{10, 7}>{});
  return body(RatioConstant<Ratio{9, 8}>{});
}

/// The first pixels of a row of one channel, four a step, to `out`: each output's first four
/// columns are loaded at once and turned into one vector a tap. Stops where the next four would
/// read beyond `elements`, and returns the pixels done.
template <Grouping grouping, int fixedTaps>
Index fourAtOnce(const SuperAxis& columns, const TurnedTables& turned, const f32* acc,
                 Index elements, Index x0, Index width, Index firstColumn, f32 scale, f32* out) {
  constexpr int taps = fixedTaps ? fixedTaps : TurnedTables::taps;
  int j = columns.phase(x0);
  Index base = columns.periodStart(x0) - firstColumn;
  Index x = 0;
  for (; x + 4 <= width; x += 4) {
    // The last of the four reads the furthest.
    if (base + turned.first(j + 3) + 4 > elements) break;
    Vecs<f32, 4> rows;
    for (int i = 0; i < 4; ++i) rows[i] = load(acc + base + turned.first(j + i));
    const Vecs<f32, 4> columnsOf = transposed<f32>(rows);
    const auto product = [&](int k) { return turned.weights(k, j) * columnsOf[k]; };
    const Vec<f32> sum = sumTaps<Vec<f32>, grouping, taps>(columns.taps, product);
    store(out + x, sum * splat<f32>(scale));
    j += 4;
    while (j >= int(columns.dst)) {
      j -= int(columns.dst);
      base += columns.src;
    }
  }
  return x;
}

/// The first pixels of a row of one channel with a whole ratio, four a step, to `out`: each
/// output's columns are loaded at once and turned into one vector a column. Returns the pixels
/// done.
template <int px>
Index wholeRatioFour(const f32* acc, Index elements, Index width, f32 scale, f32* out) {
  Index x = 0;
  for (; x + 4 <= width && (x + 3) * px + 4 * (px > 4 ? 2 : 1) <= elements; x += 4) {
    const f32* const at = acc + x * px;
    const auto turned = [&](int offset) {
      Vecs<f32, 4> rows;
      for (int i = 0; i < 4; ++i) rows[i] = load(at + i * px + offset);
      return transposed<f32>(rows);
    };
    Vec<f32> sum;
    if constexpr (px == 8) {
      const Vecs<f32, 4> low = turned(0), high = turned(4);
      sum = ((low[0] + high[0]) + (low[2] + high[2])) + ((low[1] + high[1]) + (low[3] + high[3]));
    } else {
      const Vecs<f32, 4> a = turned(0);
      if constexpr (px == 2) sum = a[0] + a[1];
      if constexpr (px == 3) sum = (a[0] + a[1]) + a[2];
      if constexpr (px == 4) sum = (a[0] + a[1]) + (a[2] + a[3]);
    }
    store(out + x, sum * splat<f32>(scale));
  }
  return x;
}

}  // namespace zub::resize::pass
