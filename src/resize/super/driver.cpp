// Area averaging of one tile: a copy, one reduced axis, a ratio with fixed weights or the tables.
//
// Each destination row is accumulated over its source rows in floats, vertically first with the
// rows' weights in table order, and then reduced along the row. The weights are not normalised:
// one float scale multiplies each sum at the end.
#include "resize/super/driver.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/rounding.hpp"
#include "core/simd.hpp"
#include "resize/float_passes.hpp"
#include "resize/super/axis.hpp"
#include "resize/super/binary.hpp"
#include "resize/super/general.hpp"
#include "resize/super/halving.hpp"
#include "resize/super/period.hpp"
#include "resize/super/ratios.hpp"
#include "resize/super/turned.hpp"

namespace zub::resize {
namespace {

using ratio::Ratio;

/// How a pass over the tables adds the products of one pixel's taps.
enum class Grouping {
  smallSets,      ///< one channel, 2 to 4 taps: p0 + p1, (p0 + p1) + p2, (p0 + p2) + (p1 + p3)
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

/// The ratios with fixed weights of each channel count.
template <int channels>
bool hasFixedWeights(Ratio r) {
  static constexpr Ratio common[] = {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {9, 8},
                                     {3, 1}, {5, 2}, {5, 3}, {7, 3}, {4, 1}};
  static constexpr Ratio wider[] = {{9, 4}, {10, 7}, {7, 2}, {8, 3}};
  if (std::ranges::find(common, r) != std::end(common)) return true;
  if (channels == 3) return false;
  if (std::ranges::find(wider, r) != std::end(wider)) return true;
  return channels == 1 && r == Ratio{8, 1};
}

/// qx / px folded into one rounded constant, for the ratios whose quotient is not exact enough.
f32 foldedRatio(Ratio r) {
  if (r == Ratio{5, 3}) return ratio::threeFifthsScale;
  if (r == Ratio{7, 3}) return ratio::threeSeventhsScale;
  if (r == Ratio{9, 4}) return ratio::fourNinthsScale;
  if (r == Ratio{10, 7}) return ratio::sevenTenthsScale;
  if (r == Ratio{8, 3}) return ratio::threeEighthsScale;
  return 0;
}

using Span = SuperSpan;

/// Float rows to elements, in the caller's rounding mode, saturated.
template <class T>
void storeRow(const f32* values, T* out, Index count) {
  if constexpr (isOneOf<T, f32>) {
    std::memcpy(out, values, count * sizeof(f32));
  } else {
    constexpr int vectors = 4 / sizeof(T);
    forEachGroup<lanesOf<T>>(count, [&](Index first, auto n) {
      store(out + first, roundedToElements<T>(loadVecs<vectors>(values + first, n)), n);
    });
  }
}

/// acc = ((0 + w0 * r0) + w1 * r1) + ... over the rows of destination row y with a weight, which
/// are the only ones read. Up to `heldRows` rows are summed in registers and stored once.
template <class T>
void accumulateRows(Source<T> src, const SuperAxis& rows, Index y, Index anchorY,
                    const T* columnsStart, Index elements, f32* acc) {
  constexpr int heldRows = 8;
  const s32* const index = rows.indices(y);
  const f32* const weight = rows.weights(y);
  const Index period = rows.periodStart(y) + anchorY;
  const T* lines[heldRows];
  f32 weights[heldRows];
  bool first = true;
  int held = 0;
  // The count of rows, and whether they all weigh 1, are constants where they are common.
  const auto sums = [&](auto fixedRows, auto units) {
    constexpr int fixed = decltype(fixedRows)::value;
    constexpr bool whole = decltype(units)::value;
    const int count = fixed ? fixed : held;
    const auto part = [&](Index at, auto n) {
      Vec<f32> sum = first ? zeros<f32>() : load(acc + at, n);
      for (int k = 0; k < count; ++k) {
        const Vec<f32> value = loadAs<f32>(lines[k] + at, n);
        sum = sum + (whole ? value : value * splat<f32>(weights[k]));
      }
      store(acc + at, sum, n);
    };
    forEachGroup<8>(elements, [&](Index i, auto n) {
      if constexpr (std::is_same_v<decltype(n), Whole>) {
        part(i, n);
        part(i + 4, n);
      } else {
        part(i, std::min<Index>(n, 4));
        if (n > 4) part(i + 4, n - 4);
      }
    });
  };
  const auto withUnits = [&](auto fixedRows) {
    if (std::all_of(weights, weights + held, [](f32 w) { return w == 1.0f; }))
      sums(fixedRows, std::true_type{});
    else
      sums(fixedRows, std::false_type{});
  };
  const auto flush = [&] {
    switch (held) {
      case 0: return;
      case 1: withUnits(std::integral_constant<int, 1>{}); break;
      case 2: withUnits(std::integral_constant<int, 2>{}); break;
      case 3: withUnits(std::integral_constant<int, 3>{}); break;
      default: withUnits(std::integral_constant<int, 0>{}); break;
    }
    first = false;
    held = 0;
  };
  for (int t = 0; t < rows.taps; ++t) {
    if (weight[t] == 0.0f) continue;
    lines[held] = advanceBytes(columnsStart, (period + index[t]) * src.step);
    weights[held] = weight[t];
    if (++held == heldRows) flush();
  }
  flush();
  if (first) std::memset(acc, 0, elements * sizeof(f32));
}

/// What varies between the passes along a row.
template <class T, int channels>
struct RowPass {
  const SuperAxis& columns;
  Index x0, width, firstColumn;  ///< the tile's columns, and the first accumulated one

  /// Writes the tile's pixels over the start of the row, which they no longer need: a pixel never
  /// reads a column before its own position in the tile.
  template <class Pixel>
  void run(f32* acc, Pixel pixel) const {
    run(acc, pixel, 0);
  }

  /// The same from the tile's pixel `done` on.
  template <class Pixel>
  void run(f32* acc, Pixel pixel, Index done) const {
    // The phase and the period move on without a division for each pixel.
    int j = columns.phase(x0 + done);
    Index base = columns.periodStart(x0 + done) - firstColumn;
    for (Index x = done; x < width; ++x) {
      f32* const out = acc + x * channels;
      if constexpr (channels == 4) {
        const Vec<f32> v = pixel(j, base, 0);
        store(out, v);
      } else {
        f32 v[channels];
        for (int c = 0; c < channels; ++c) v[c] = pixel(j, base, c);
        for (int c = 0; c < channels; ++c) out[c] = v[c];
      }
      if (++j == columns.dst) {
        j = 0;
        base += columns.src;
      }
    }
  }
};

template <int channels>
using LaneOf = std::conditional_t<channels == 4, Vec<f32>, f32>;

template <class T, int channels, Grouping grouping, int fixedTaps>
auto tablePixel(const SuperAxis& columns, const f32* acc, f32 scale,
                PassKind<grouping, fixedTaps>) {
  return [=, &columns](int j, Index base, int c) {
    const s32* const index = columns.index + j * columns.taps;
    const f32* const weight = columns.weight + j * columns.taps;
    using V = LaneOf<channels>;
    const auto product = [&](int k) {
      const Index pixel = base + index[k];
      if constexpr (channels == 4)
        return splat<f32>(weight[k]) * load(acc + pixel * 4);
      else
        return weight[k] * acc[pixel * channels + c];
    };
    const V sum = sumTaps<V, grouping, fixedTaps>(columns.taps, product);
    if constexpr (channels == 4)
      return sum * splat<f32>(scale);
    else
      return sum * scale;
  };
}

/// With the ratio a constant, the choice of formula folds away.
template <class T, int channels, Ratio r>
auto ratioPixel(const f32* acc, f32 scale) {
  return [=](int j, Index base, int c) {
    if constexpr (channels == 4) {
      const auto a = [&](int k) { return load(acc + (base + k) * 4); };
      return ratio::FourChannels::value<Vec<f32>>(r, j, a) * splat<f32>(scale);
    } else {
      const auto a = [&](int k) { return acc[(base + k) * channels + c]; };
      if constexpr (channels == 3)
        return ratio::ThreeChannels::value(r, j, a, c) * scale;
      else
        return ratio::OneChannel::value(r, j, a) * scale;
    }
  };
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

/// The first pixels of a row of one channel, four a step: each output's first four columns are
/// loaded at once and turned into one vector a tap. Stops where the next four would read beyond
/// `elements`, and returns the pixels done.
template <Grouping grouping, int fixedTaps>
Index fourAtOnce(const SuperAxis& columns, const TurnedTables& turned, f32* acc, Index elements,
                 Index x0, Index width, Index firstColumn, f32 scale) {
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
    store(acc + x, sum * splat<f32>(scale));
    j += 4;
    while (j >= int(columns.dst)) {
      j -= int(columns.dst);
      base += columns.src;
    }
  }
  return x;
}

/// The first pixels of a row of one channel with a whole ratio, four a step: each output's
/// columns are loaded at once and turned into one vector a column. Returns the pixels done.
template <int px>
Index wholeRatioFour(f32* acc, Index elements, Index width, f32 scale) {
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
    store(acc + x, sum * splat<f32>(scale));
  }
  return x;
}

}  // namespace

/// The general pass over a block of the destination, with the record's tables or the shifted
/// ones. Table column c is source column c + the span's anchor.
template <class T, int channels>
void owniResizeSuperGeneral(const Tile& tile, Source<T> src, Image<T> dst, Rect block,
                            SuperSpan cols, Index anchorY, f32 scale, Ratio fixed) {
  const SuperAxis columns(tile.spec.axisX), rows(tile.spec.axisY);
  Arena scratch = tile.scratch;
  const Index elements = cols.length * channels;
  f32* const acc = scratch.take<f32>(std::max<Index>(elements, block.width * channels), 32);
  const T* const columnsStart = src.data + (cols.first + cols.anchor) * channels;
  const RowPass<T, channels> pass{columns, block.x, block.width, cols.first};
  const Grouping grouping = groupingOf<T, channels>(true, columns.taps);
  TurnedTables turnedRoom;
  const TurnedTables* const turned = channels == 1 && !isOneOf<T, f32> && !fixed.src
                                         ? TurnedTables::build(columns, scratch, turnedRoom)
                                         : nullptr;
  for (Index y = 0; y < block.height; ++y) {
    accumulateRows(src, rows, block.y + y, anchorY, columnsStart, elements, acc);
    if (fixed.src)
      withRatio(fixed, [&](auto r) {
        constexpr Ratio ratio = r();
        Index done = 0;
        if constexpr (channels == 1 && ratio.dst == 1 && ratio.src != 8)
          done = wholeRatioFour<ratio.src>(acc, elements, block.width, scale);
        else if constexpr (channels == 1 && ratio.dst == 1)
          done = wholeRatioFour<8>(acc, elements, block.width, scale);
        pass.run(acc, ratioPixel<T, channels, ratio>(acc, scale), done);
      });
    else
      withPassKind(grouping, columns.taps, [&](auto kind) {
        Index done = 0;
        if constexpr (channels == 1 && !isOneOf<T, f32>) {
          if (turned) {
            done = fourAtOnce<kind.grouping, kind.taps>(columns, *turned, acc, elements, block.x,
                                                        block.width, cols.first, scale);
          }
        }
        pass.run(acc, tablePixel<T, channels>(columns, acc, scale, kind), done);
      });
    storeRow(acc, dst.row(y), block.width * channels);
  }
}

namespace {

/// Only the rows are reduced: each accumulated element, scaled.
template <class T, int channels>
void heightOnly(const Tile& tile, Source<T> src, Image<T> dst, Rect block, Span cols) {
  const SuperAxis rows(tile.spec.axisY);
  Arena scratch = tile.scratch;
  const Index elements = block.width * channels;
  f32* const acc = scratch.take<f32>(elements, 32);
  const f32 scale = f32(rows.dst) / f32(rows.src);
  const T* const columnsStart = src.data + cols.first * channels;
  for (Index y = 0; y < block.height; ++y) {
    accumulateRows(src, rows, block.y + y, 0, columnsStart, elements, acc);
    forEachGroup<4>(elements, [&](Index i, auto n) {
      store(acc + i, load(acc + i, n) * splat<f32>(scale), n);
    });
    storeRow(acc, dst.row(y), elements);
  }
}

/// Only the columns are reduced: each source row, as floats, through the tables.
template <class T, int channels>
void widthOnly(const Tile& tile, Source<T> src, Image<T> dst, Rect block, Span cols) {
  const SuperAxis columns(tile.spec.axisX);
  Arena scratch = tile.scratch;
  const Index elements = cols.length * channels;
  f32* const acc = scratch.take<f32>(elements, 32);
  const f32 scale = f32(columns.dst) / f32(columns.src);
  const RowPass<T, channels> pass{columns, block.x, block.width, cols.first};
  const Grouping grouping = groupingOf<T, channels>(false, columns.taps);
  for (Index y = 0; y < block.height; ++y) {
    const T* const line = src.row(block.y + y) + cols.first * channels;
    forEachGroup<4>(elements, [&](Index i, auto n) {
      store(acc + i, zeros<f32>() + loadAs<f32>(line + i, n), n);
    });
    withPassKind(grouping, columns.taps, [&](auto kind) {
      pass.run(acc, tablePixel<T, channels>(columns, acc, scale, kind));
    });
    storeRow(acc, dst.row(y), block.width * channels);
  }
}

template <class T, int channels>
void copyRows(Source<T> src, Image<T> dst, Rect block, Span cols) {
  for (Index y = 0; y < block.height; ++y) {
    std::memcpy(dst.row(y), src.row(block.y + y) + cols.first * channels,
                block.width * channels * sizeof(T));
  }
}

template <class T, int channels>
ZubResult unshifted(const Tile& tile) {
  const SuperAxis columns(tile.spec.axisX), rows(tile.spec.axisY);
  const Rect block = tile.area;
  const Source<T> src = tile.src.as<T>();
  const Image<T> dst = tile.dst.as<T>();
  const Index first = columns.firstColumn(block.x);
  const Span cols{first, columns.endColumn(block.x + block.width) - first, 0};

  if (!columns.isReduced() && !rows.isReduced()) {
    copyRows<T, channels>(src, dst, block, cols);
  } else if (!columns.isReduced()) {
    heightOnly<T, channels>(tile, src, dst, block, cols);
  } else if (!rows.isReduced()) {
    widthOnly<T, channels>(tile, src, dst, block, cols);
  } else if (isOneOf<T, u8> && columns.src == 2 * columns.dst && rows.src == 2 * rows.dst &&
             columns.dst == 1 && rows.dst == 1) {
    owniResizeSuperHalve<channels>(tile.src.from(cols.first * channels, 2 * block.y), tile.dst,
                                   block.size());
  } else {
    const Ratio r{int(std::min<Index>(columns.src, 16)), int(columns.dst)};
    const bool fixed = columns.src <= 10 && hasFixedWeights<channels>(r);
    const f32 folded = fixed ? foldedRatio(r) : 0;
    const f32 scale = folded
                          ? f32(rows.dst) * folded / f32(rows.src)
                          : f32(rows.dst) * f32(columns.dst) / (f32(rows.src) * f32(columns.src));
    if constexpr (isOneOf<T, u8>) {
      if (owniResizeSuperBinary<channels>(tile, scale)) return zubOk;
    }
    owniResizeSuperGeneral<T, channels>(tile, src, dst, block, cols, 0, scale,
                                        fixed ? r : Ratio{0, 0});
  }
  return zubOk;
}

}  // namespace

template <class T, int channels>
ZubResult owniResizeSuperDriver(const Tile& tile) {
  if (tile.spec.shiftX != 0 || tile.spec.shiftY != 0)
    return owniResizeSuperShifted<T, channels>(tile);
  return unshifted<T, channels>(tile);
}

#define ZUB_SUPER_DRIVER(T, channels)                                                       \
  template ZubResult owniResizeSuperDriver<T, channels>(const Tile&);                       \
  template void owniResizeSuperGeneral<T, channels>(const Tile&, Source<T>, Image<T>, Rect, \
                                                    SuperSpan, Index, f32, Ratio);

#define ZUB_SUPER_DRIVERS(T) ZUB_SUPER_DRIVER(T, 1) ZUB_SUPER_DRIVER(T, 3) ZUB_SUPER_DRIVER(T, 4)
ZUB_SUPER_DRIVERS(u8)
ZUB_SUPER_DRIVERS(u16)
ZUB_SUPER_DRIVERS(s16)
ZUB_SUPER_DRIVERS(f32)

}  // namespace zub::resize
