#include "transform/wavelet/filters.hpp"

#include <type_traits>

namespace zub::wavelet {
namespace {

using V = Vec<f32>;

constexpr Index lanes = lanesOf<f32>;

/// The sums of both filters over `groups` vectors of columns from x on, the last `width` wide. The
/// products are added in the order of the rows, those of `a` first; `groups` only says how many
/// columns share a broadcast weight.
template <int groups, class Width>
ZUB_INLINE void columnSums(const ColumnTaps& a, const ColumnTaps& b, Index x, Width width,
                           f32* dst) {
  constexpr int whole = groups - 1;
  Vecs<f32, groups> sum;
  unrolled<groups>([&](int g) { sum[g] = zeros<f32>(); });
  for (const ColumnTaps* f : {&a, &b}) {
    const f32* row = f->src + x;
    const f32* weight = f->weights;
    for (Index t = 0; t < f->taps; ++t, row = advanceBytes(row, f->step), weight += f->weightStep) {
      const V w = splat<f32>(*weight);
      unrolled<whole>([&](int g) { sum[g] += w * load(row + g * lanes); });
      sum[whole] += w * load(row + whole * lanes, width);
    }
  }
  unrolled<whole>([&](int g) { store(dst + x + g * lanes, sum[g]); });
  store(dst + x + whole * lanes, sum[whole], width);
}

}  // namespace

void owniWTColFilterSum_32f(const ColumnTaps& a, const ColumnTaps& b, f32* dst, Index count) {
  // Four vectors a step keep enough sums in flight to hide the latency of each addition.
  constexpr int groups = 4;
  Index x = 0;
  for (; x + groups * lanes <= count; x += groups * lanes)
    columnSums<groups>(a, b, x, Whole{}, dst);
  for (; x + lanes <= count; x += lanes) columnSums<1>(a, b, x, Whole{}, dst);
  if (x < count) columnSums<1>(a, b, x, count - x, dst);
}

void owniWTColFilterSumPhases_32f(const ColumnTaps (&even)[2], const ColumnTaps (&odd)[2],
                                  f32* dstEven, f32* dstOdd, Index count) {
  // The rows lie in the first level of cache, so loading each twice costs less than deciding,
  // row by row, which of the two sums it joins.
  owniWTColFilterSum_32f(even[0], even[1], dstEven, count);
  owniWTColFilterSum_32f(odd[0], odd[1], dstOdd, count);
}

namespace {

/// Stores eight results from x on, a multiple of 8, in the order the row filter wants: as they
/// are, or split into the even ones from dst on and the odd ones from dst + half on.
ZUB_INLINE void storeEight(f32* dst, Index x, V first, V second, bool split, Index half) {
  if (!split) {
    store(dst + x, first);
    store(dst + x + lanes, second);
    return;
  }
  store(dst + x / 2, Vec<f32>(_mm_shuffle_ps(first.raw, second.raw, _MM_SHUFFLE(2, 0, 2, 0))));
  store(dst + half + x / 2,
        Vec<f32>(_mm_shuffle_ps(first.raw, second.raw, _MM_SHUFFLE(3, 1, 3, 1))));
}

template <class Width>
ZUB_INLINE void storeSome(f32* dst, Index x, V sum, Width width, bool split, Index half) {
  if (!split) {
    store(dst + x, sum, width);
    return;
  }
  alignas(16) f32 values[lanes];
  store(values, sum);
  Index count = lanes;
  if constexpr (!std::is_same_v<Width, Whole>) count = width;
  for (Index i = 0; i < count; ++i) {
    const Index at = x + i;
    storeElement(dst + (at % 2 == 0 ? at / 2 : half + at / 2), values[i]);
  }
}

}  // namespace

void owniWTColFilterBoth_32f(const ColumnTaps& a, const ColumnTaps& b, f32* dstA, f32* dstB,
                             Index count, bool split) {
  const Index half = (count + 1) / 2;
  // Rows are counted from the first that either filter reads; each filter weighs only its own.
  const Index step = a.step;
  const f32* const top = a.src < b.src ? a.src : b.src;
  const Index aOffset =
      (reinterpret_cast<const u8*>(a.src) - reinterpret_cast<const u8*>(top)) / step;
  const Index bOffset =
      (reinterpret_cast<const u8*>(b.src) - reinterpret_cast<const u8*>(top)) / step;
  const Index rows = std::max(aOffset + a.taps, bOffset + b.taps);
  const auto columns = [&](Index x, auto width) __attribute__((always_inline)) {
    V sumA = zeros<f32>(), sumB = zeros<f32>();
    const f32* row = top + x;
    for (Index t = 0; t < rows; ++t, row = advanceBytes(row, step)) {
      const V v = load(row, width);
      if (t >= aOffset && t < aOffset + a.taps)
        sumA += splat<f32>(a.weights[(t - aOffset) * a.weightStep]) * v;
      if (t >= bOffset && t < bOffset + b.taps)
        sumB += splat<f32>(b.weights[(t - bOffset) * b.weightStep]) * v;
    }
    storeSome(dstA, x, sumA, width, split, half);
    storeSome(dstB, x, sumB, width, split, half);
  };
  Index x = 0;
  for (; x + 2 * lanes <= count; x += 2 * lanes) {
    V a0 = zeros<f32>(), a1 = zeros<f32>(), b0 = zeros<f32>(), b1 = zeros<f32>();
    const f32* row = top + x;
    for (Index t = 0; t < rows; ++t, row = advanceBytes(row, step)) {
      const V v0 = load(row), v1 = load(row + lanes);
      if (t >= aOffset && t < aOffset + a.taps) {
        const V weight = splat<f32>(a.weights[(t - aOffset) * a.weightStep]);
        a0 += weight * v0;
        a1 += weight * v1;
      }
      if (t >= bOffset && t < bOffset + b.taps) {
        const V weight = splat<f32>(b.weights[(t - bOffset) * b.weightStep]);
        b0 += weight * v0;
        b1 += weight * v1;
      }
    }
    storeEight(dstA, x, a0, a1, split, half);
    storeEight(dstB, x, b0, b1, split, half);
  }
  for (; x + lanes <= count; x += lanes) columns(x, Whole{});
  if (x < count) columns(x, count - x);
}

void owniWTFwdRow_32f(const f32* evens, const f32* odds, Index base, const f32* taps, Index length,
                      f32* dst, Index count) {
  // Sample base + 2i - k is an even one for even base - k, and an odd one otherwise.
  const auto source = [&](Index k) {
    return (base - k) % 2 == 0 ? evens + (base - k) / 2 : odds + (base - k - 1) / 2;
  };
  Index i = 0;
  for (; i + 2 * lanes <= count; i += 2 * lanes) {
    V first = zeros<f32>(), second = zeros<f32>();
    for (Index k = 0; k < length; ++k) {
      const V tap = splat<f32>(taps[k]);
      const f32* const at = source(k) + i;
      first += tap * load(at);
      second += tap * load(at + lanes);
    }
    store(dst + i, first);
    store(dst + i + lanes, second);
  }
  for (; i < count; ++i) {
    f32 sum = 0;
    for (Index k = 0; k < length; ++k) sum += taps[k] * loadElement(source(k) + i);
    storeElement(dst + i, sum);
  }
}

void owniWTFwdRow_32f_C3(const f32* src, const f32* taps, Index length, f32* dst, Index count) {
  // A pixel a vector: the lane after its three channels comes from the next pixel of the work
  // row, or from the slack after it, and is dropped.
  constexpr int channels = 3;
  for (Index i = 0; i < count; ++i) {
    V sum = zeros<f32>();
    for (Index k = 0; k < length; ++k)
      sum += splat<f32>(taps[k]) * load(src + (2 * i - k) * channels);
    storeFirst<channels>(dst + i * channels, sum);
  }
}

namespace {

/// The sums of one synthesis for `groups` groups of output pairs from m on, the last group
/// `width` pairs wide: the even outputs and the odd ones, each in vectors of their own. Tap k meets
/// pixel m + (anchor - k) / 2 in an even output and m + (anchor + 1 - k) / 2 in an odd one, so the
/// even outputs take the taps of the anchor's parity, and each further tap of a parity moves one
/// pixel to the left.
template <int groups, class Width>
ZUB_INLINE void pairSums(const RowSynthesis& f, Index m, Width width, V (&even)[groups],
                         V (&odd)[groups]) {
  const Index parity = f.anchor % 2;
  const auto sums = [&](Index first, const f32* at, V(&sum)[groups])
      __attribute__((always_inline)) {
    for (V& v : sum) v = zeros<f32>();
    for (Index k = first; k < f.length; k += 2, --at) {
      const V tap = splat<f32>(f.taps[k]);
      for (int g = 0; g + 1 < groups; ++g) sum[g] += tap * load(at + g * lanes);
      sum[groups - 1] += tap * load(at + (groups - 1) * lanes, width);
    }
  };
  sums(parity, f.src + m + (f.anchor - parity) / 2, even);
  sums(1 - parity, f.src + m + (f.anchor + parity) / 2, odd);
}

/// The same for one pixel of three floats; the fourth lane is dropped.
ZUB_INLINE void pixelSums(const RowSynthesis& f, Index m, V& even, V& odd) {
  constexpr int channels = 3;
  const Index parity = f.anchor % 2;
  even = zeros<f32>();
  odd = zeros<f32>();
  for (Index k = parity; k < f.length; k += 2)
    even += splat<f32>(f.taps[k]) * load(f.src + (m + (f.anchor - k) / 2) * channels);
  for (Index k = 1 - parity; k < f.length; k += 2)
    odd += splat<f32>(f.taps[k]) * load(f.src + (m + (f.anchor + 1 - k) / 2) * channels);
}

}  // namespace

template <int channels>
void owniWTInvRows_32f(const RowSynthesis& a, const RowSynthesis& b, f32* dst, Index count) {
  Index m = 0;
  if constexpr (channels == 1) {
    // Both syntheses stay in registers until their sum is stored; eight pairs a step, so that
    // each tap is broadcast once for two vectors.
    const auto pairs = [&]<int groups>(Index at, auto width) __attribute__((always_inline)) {
      V evenA[groups], oddA[groups], evenB[groups], oddB[groups];
      pairSums(a, at, width, evenA, oddA);
      pairSums(b, at, width, evenB, oddB);
      for (int g = 0; g < groups; ++g) {
        const V even = evenA[g] + evenB[g], odd = oddA[g] + oddB[g];
        f32* const out = dst + 2 * (at + g * lanes);
        if constexpr (std::is_same_v<decltype(width), Whole>) {
          store(out, zipLow(even, odd));
          store(out + lanes, zipHigh(even, odd));
        } else {
          alignas(16) f32 evens[lanes], odds[lanes];
          store(evens, even);
          store(odds, odd);
          for (Index i = 0; i < Index(width); ++i) {
            storeElement(out + 2 * i, evens[i]);
            storeElement(out + 2 * i + 1, odds[i]);
          }
        }
      }
    };
    for (; m + 2 * lanes <= count; m += 2 * lanes) pairs.template operator()<2>(m, Whole{});
    for (; m + lanes <= count; m += lanes) pairs.template operator()<1>(m, Whole{});
    if (m < count) pairs.template operator()<1>(m, count - m);
  } else {
    // A pixel a vector, as in the analysis; the destination is touched in whole pixels only.
    for (; m < count; ++m) {
      V evenA, oddA, evenB, oddB;
      pixelSums(a, m, evenA, oddA);
      pixelSums(b, m, evenB, oddB);
      f32* const pair = dst + 2 * m * channels;
      storeFirst<channels>(pair, evenA + evenB);
      storeFirst<channels>(pair + channels, oddA + oddB);
    }
  }
}

template void owniWTInvRows_32f<1>(const RowSynthesis&, const RowSynthesis&, f32*, Index);
template void owniWTInvRows_32f<3>(const RowSynthesis&, const RowSynthesis&, f32*, Index);

}  // namespace zub::wavelet
