// Transforms of short rows, four at a time: the rows of a one-channel or a complex image, or the
// colours of a pixel row, one in each lane of a quad. A single row would fill one lane of the
// butterflies and pay for three. Each lane makes the operations of transformReal() or
// transformComplex() in their order, so the values are those of the rows one by one.
#include "transform/fourier/row_lanes.hpp"

#include <algorithm>

#include "transform/fourier/plan.hpp"

namespace zub::fourier {
namespace {

/// The longest complex transform of a halved row that runs in lanes: its places fit on the stack.
constexpr Index longestInLanes = 256;

using Pairs = Quad[quadLanes];

/// Four rows of one channel, or of complex values; those after the first `count` are repeats that
/// are read and not written.
struct RowQuad {
  const f32* in[quadLanes];
  f32* out[quadLanes];
  int count;

  /// The four complex values whose real parts are at `at`, `at` + 2, and so on, of each row.
  ZUB_INLINE void loadPairs(Index at, Pairs& values) const {
    Vecs<f32, quadLanes> re, im;
    unrolled<quadLanes>([&](int r) {
      const Quad row = loadInterleaved(in[r] + at);
      re[r] = row.re;
      im[r] = row.im;
    });
    re = transposed<f32>(re);
    im = transposed<f32>(im);
    unrolled<quadLanes>([&](int m) { values[m] = {re[m], im[m]}; });
  }

  ZUB_INLINE void storePairs(Index at, const Pairs& values) const {
    Vecs<f32, quadLanes> re, im;
    unrolled<quadLanes>([&](int m) {
      re[m] = values[m].re;
      im[m] = values[m].im;
    });
    re = transposed<f32>(re);
    im = transposed<f32>(im);
    unrolled<quadLanes>([&](int r) {
      if (r < count) storeInterleaved(out[r] + at, {re[r], im[r]});
    });
  }

  ZUB_INLINE Vec<f32> loadFloat(Index at) const {
    return _mm_setr_ps(loadElement(in[0] + at), loadElement(in[1] + at), loadElement(in[2] + at),
                       loadElement(in[3] + at));
  }

  ZUB_INLINE void storeFloat(Index at, Vec<f32> value) const {
    f32 lanes[quadLanes];
    store(lanes, value);
    for (int r = 0; r < count; ++r) storeElement(out[r] + at, lanes[r]);
  }
};

/// The colours of one pixel row. Alpha is neither read nor written.
template <class Layout>
struct PixelRow {
  static constexpr int channels = Layout::channels, colours = Layout::colours;
  const f32* in;
  f32* out;

  ZUB_INLINE void loadPairs(Index at, Pairs& values) const {
    unrolled<quadLanes>([&](int m) {
      const f32* const pixel = in + (at + 2 * m) * channels;
      values[m] = {loadFirst<colours>(pixel), loadFirst<colours>(pixel + channels)};
    });
  }

  ZUB_INLINE void storePairs(Index at, const Pairs& values) const {
    unrolled<quadLanes>([&](int m) {
      f32* const pixel = out + (at + 2 * m) * channels;
      storeFirst<colours>(pixel, values[m].re);
      storeFirst<colours>(pixel + channels, values[m].im);
    });
  }

  ZUB_INLINE Vec<f32> loadFloat(Index at) const { return loadFirst<colours>(in + at * channels); }
  ZUB_INLINE void storeFloat(Index at, Vec<f32> value) const {
    storeFirst<colours>(out + at * channels, value);
  }
};

/// Up to four lines of floats that lie a step apart, such as columns, or the colours of a pixel
/// column; a lane for each, of which the first `count` are wanted.
struct Scattered {
  const f32* in[quadLanes];
  f32* out[quadLanes];
  Index inStep, outStep;
  int count;

  ZUB_INLINE Vec<f32> loadFloat(Index at) const {
    const auto value = [&](int l) { return loadElement(advanceBytes(in[l], at * inStep)); };
    return _mm_setr_ps(value(0), value(1), value(2), value(3));
  }

  ZUB_INLINE void storeFloat(Index at, Vec<f32> value) const {
    f32 lanes[quadLanes];
    store(lanes, value);
    for (int l = 0; l < count; ++l) storeElement(advanceBytes(out[l], at * outStep), lanes[l]);
  }

  ZUB_INLINE void loadPairs(Index at, Pairs& values) const {
    unrolled<quadLanes>([&](int m) {
      values[m] = {loadFloat(at + 2 * m), loadFloat(at + 2 * m + 1)};
    });
  }

  ZUB_INLINE void storePairs(Index at, const Pairs& values) const {
    unrolled<quadLanes>([&](int m) {
      storeFloat(at + 2 * m, values[m].re);
      storeFloat(at + 2 * m + 1, values[m].im);
    });
  }
};

/// Where a halved plan's values go for the first pass: see runLanes().
void tabulatePlaces(const Plan& plan, u32* places) {
  const Index butterflies = plan.length / plan.firstRadix;
  for (Index leg = 0; leg < plan.firstRadix; ++leg) {
    PlaceCursor cursor(plan);
    for (Index i = 0; i < butterflies; ++i)
      places[leg * butterflies + i] = u32(cursor.next() + leg);
  }
}

// The Pack order has the real part of bin k at 2k - 1; a row whose first float has moved behind
// the others (`shift` 1) has everything one float earlier, and the mean last.

template <class Lines>
[[gnu::flatten]] void forwardInLanes(const Plan& plan, Lines lines, int shift, const u32* places,
                                     f32* quads) {
  const Index half = plan.length, length = plan.realLength;
  for (Index n = 0; n < half; n += quadLanes) {
    Pairs values;
    lines.loadPairs(2 * n, values);
    unrolled<quadLanes>([&](int m) { storeSplit(quads + places[n + m] * quadFloats, values[m]); });
  }
  const Finish finish = {Direction::forward, runLanes(plan, plan.forwardScale, quads)};
  const auto bin = [&](Index k) { return finish(loadSplit(quads + k * quadFloats)); };

  // A power of two is scaled in its complex transform, so the split scales by 1.
  constexpr f32 scale = 1;
  const Vec<f32> halfOf = splat<f32>(0.5f);
  forEachBinPair(half, [&](Index k, Index mirror) {
    Pairs low, high;
    unrolled<quadLanes>([&](int m) {
      const Quad a = bin(k + m), b = bin(half - k - m);
      const Quad factor = {halfOf - halfOf * splat<f32>(plan.sines[k + m]),
                           splat<f32>(-0.5f) * splat<f32>(plan.cosines[k + m])};
      const Quad t = Quad{a.re - b.re, a.im + b.im} * factor;
      low[m] = Quad{b.re + t.re, t.im - b.im} * scale;
      high[quadLanes - 1 - m] = Quad{a.re - t.re, t.im - a.im} * scale;
    });
    lines.storePairs(2 * k - 1 - shift, low);
    lines.storePairs(2 * mirror - 1 - shift, high);
  });
  const Quad sums = bin(0);
  lines.storeFloat(shift == 0 ? 0 : length - 1, (sums.re + sums.im) * splat<f32>(scale));
  lines.storeFloat(length - 1 - shift, (sums.re - sums.im) * splat<f32>(scale));
}

template <class Lines>
[[gnu::flatten]] void inverseInLanes(const Plan& plan, Lines lines, int shift, const u32* places,
                                     f32* quads) {
  const Index half = plan.length, length = plan.realLength;
  const auto put = [&](Index n, Quad value) {
    storeSplit(quads + places[n] * quadFloats, oriented(value, Direction::inverse));
  };
  const Vec<f32> mean = lines.loadFloat(shift == 0 ? 0 : length - 1);
  const Vec<f32> nyquist = lines.loadFloat(length - 1 - shift);
  forEachBinPair(half, [&](Index k, Index mirror) {
    Pairs low, high;
    lines.loadPairs(2 * k - 1 - shift, low);
    lines.loadPairs(2 * mirror - 1 - shift, high);
    // Where k + m meets its partner, the partner's value is the one that stays, as in one row.
    unrolled<quadLanes>([&](int m) {
      const Quad a = low[m], b = high[quadLanes - 1 - m];
      const Quad sum = {a.re + b.re, a.im - b.im};
      const Quad t = Quad{a.re - b.re, a.im + b.im} *
                     Quad{splat<f32>(plan.cosines[k + m]), splat<f32>(plan.sines[k + m])};
      put(k + m, plusI(sum, t));
      put(half - k - m, {sum.re + t.im, t.re - sum.im});
    });
  });
  put(0, {mean + nyquist, mean - nyquist});
  const Finish finish = {Direction::inverse, runLanes(plan, plan.inverseScale, quads)};
  for (Index n = 0; n < half; n += quadLanes) {
    Pairs values;
    unrolled<quadLanes>(
        [&](int m) { values[m] = finish(loadSplit(quads + (n + m) * quadFloats)); });
    lines.storePairs(2 * n, values);
  }
}

/// A short plan transforms its whole length at once, one butterfly with the samples for real
/// parts, scaled on the way in.
template <class Lines>
[[gnu::flatten]] void wholeInLanes(const Plan& plan, Direction direction, Lines lines, int shift) {
  const Index length = plan.realLength;
  const Vec<f32> scale = splat<f32>(plan.scale(direction));
  const auto packed = [&](Index p) { return shift == 0 ? p : (p + length - 1) % length; };
  alignas(blockAlignment) f32 quads[longestShort * quadFloats];
  const auto put = [&](Index j, Quad value) { storeSplit(quads + j * quadFloats, value); };
  const auto bin = [&](Index k) { return loadSplit(quads + k * quadFloats); };
  if (direction == Direction::forward) {
    for (Index j = 0; j < length; ++j) put(j, {lines.loadFloat(j) * scale, zeros<f32>()});
    runLanes(plan, 1, quads);
    lines.storeFloat(packed(0), bin(0).re);
    for (Index k = 1; 2 * k < length; ++k) {
      lines.storeFloat(packed(2 * k - 1), bin(k).re);
      lines.storeFloat(packed(2 * k), bin(k).im);
    }
    if (length % 2 == 0) lines.storeFloat(packed(length - 1), bin(length / 2).re);
    return;
  }
  // The samples are the forward transform of the conjugate of their whole spectrum.
  const auto value = [&](Index p) { return lines.loadFloat(packed(p)) * scale; };
  put(0, {value(0), zeros<f32>()});
  if (length % 2 == 0) put(length / 2, {value(length - 1), zeros<f32>()});
  for (Index k = 1; 2 * k < length; ++k) {
    const Vec<f32> re = value(2 * k - 1), im = value(2 * k);
    put(k, {re, negated(im)});
    put(length - k, {re, im});
  }
  runLanes(plan, 1, quads);
  for (Index j = 0; j < length; ++j) lines.storeFloat(j, bin(j).re);
}

template <class Lines>
ZUB_INLINE void transformInLanes(const Plan& plan, Direction direction, Lines lines, int shift,
                                 const u32* places, f32* quads) {
  if (plan.length == plan.realLength) return wholeInLanes(plan, direction, lines, shift);
  if (direction == Direction::forward)
    forwardInLanes(plan, lines, shift, places, quads);
  else
    inverseInLanes(plan, lines, shift, places, quads);
}

/// Four rows of complex values. A plan of passes runs as fast on one row, which fills its lanes
/// with neighbouring positions; a single butterfly would fill only one.
void complexInLanes(const Plan& plan, Direction direction, const RowQuad& lines, const u32* places,
                    f32* quads) {
  for (Index n = 0; n < plan.length; n += quadLanes) {
    Pairs values;
    lines.loadPairs(2 * n, values);
    unrolled<quadLanes>([&](int m) {
      storeSplit(quads + places[n + m] * quadFloats, oriented(values[m], direction));
    });
  }
  const Finish finish = {direction, runLanes(plan, plan.scale(direction), quads)};
  for (Index k = 0; k < plan.length; k += quadLanes) {
    Pairs values;
    unrolled<quadLanes>(
        [&](int m) { values[m] = finish(loadSplit(quads + (k + m) * quadFloats)); });
    lines.storePairs(2 * k, values);
  }
}

/// Four rows from `y` on, of which `count` - y are wanted.
RowQuad rowQuad(Source<f32> src, Image<f32> dst, Index y, Index count) {
  const int rows = int(std::min<Index>(count - y, quadLanes));
  RowQuad lines;
  lines.count = rows;
  for (int r = 0; r < quadLanes; ++r) {
    lines.in[r] = src.row(y + (r < rows ? r : 0));
    lines.out[r] = dst.row(y + (r < rows ? r : 0));
  }
  return lines;
}

bool runsInLanes(const Plan& plan) {
  return plan.method == Method::single || plan.method == Method::passes;
}

/// A plan of halved powers of two, or a single butterfly that scales its samples.
bool runsRealInLanes(const Plan& plan) {
  if (plan.length == plan.realLength)
    return plan.method == Method::single && plan.length <= longestShort;
  return isPowerOfTwo(plan.length) && runsInLanes(plan) && plan.length <= longestInLanes;
}

}  // namespace

bool transformComplexRowsInLanes(const Plan& plan, Direction direction, Source<f32> src,
                                 Image<f32> dst, Index count) {
  if (plan.method != Method::single || plan.length % quadLanes != 0) return false;
  u32 places[longestDirect];
  alignas(blockAlignment) f32 quads[longestDirect * quadFloats];
  tabulatePlaces(plan, places);
  for (Index y = 0; y < count; y += quadLanes) {
    complexInLanes(plan, direction, rowQuad(src, dst, y, count), places, quads);
  }
  return true;
}

template <class Layout>
bool transformRealRowsInLanes(const Plan& plan, Direction direction, Source<f32> src,
                              Image<f32> dst, Index count, int packShift, f32* work) {
  if (!runsRealInLanes(plan)) return false;
  u32 places[longestInLanes];
  tabulatePlaces(plan, places);
  if constexpr (Layout::channels == 1) {
    for (Index y = 0; y < count; y += quadLanes) {
      transformInLanes(plan, direction, rowQuad(src, dst, y, count), packShift, places, work);
    }
  } else {
    for (Index y = 0; y < count; ++y) {
      transformInLanes(plan, direction, PixelRow<Layout>{src.row(y), dst.row(y)}, packShift, places,
                       work);
    }
  }
  return true;
}

bool transformRealColumnsInLanes(const Plan& plan, Direction direction, Source<f32> src,
                                 Image<f32> dst, const Index* columns, int count, f32* work) {
  if (!runsRealInLanes(plan)) return false;
  u32 places[longestInLanes];
  tabulatePlaces(plan, places);
  Scattered lines = {{}, {}, src.step, dst.step, count};
  for (int l = 0; l < quadLanes; ++l) {
    lines.in[l] = src.data + columns[l < count ? l : 0];
    lines.out[l] = dst.data + columns[l < count ? l : 0];
  }
  transformInLanes(plan, direction, lines, 0, places, work);
  return true;
}

template bool transformRealRowsInLanes<C1>(const Plan&, Direction, Source<f32>, Image<f32>, Index,
                                           int, f32*);
template bool transformRealRowsInLanes<C3>(const Plan&, Direction, Source<f32>, Image<f32>, Index,
                                           int, f32*);
template bool transformRealRowsInLanes<C4>(const Plan&, Direction, Source<f32>, Image<f32>, Index,
                                           int, f32*);
template bool transformRealRowsInLanes<AC4>(const Plan&, Direction, Source<f32>, Image<f32>, Index,
                                            int, f32*);

}  // namespace zub::fourier
