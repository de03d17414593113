// The row passes of the fast 8u paths: weights with 14 fraction bits, and filtered rows with 6.
// Both passes round halves up.
#pragma once

#include "resize/gather.hpp"
#include "resize/lanes.hpp"
#include "resize/weights.hpp"

namespace zub::resize {

inline constexpr int filteredBits = 6;
inline constexpr int horizontalShift = q14Bits - filteredBits;
inline constexpr int verticalShift = q14Bits + filteredBits;

/// Two vectors of sums, divided by 2^shift and saturated to words.
template <int shift>
ZUB_INLINE Vec<s16> descaled(Vec<s32> low, Vec<s32> high) {
  const Vec<s32> half = splat<s32>(1 << (shift - 1));
  return narrowSaturated<s16>((low + half) >> shift, (high + half) >> shift);
}

/// Two consecutive weights, in every pair of lanes.
ZUB_INLINE Vec<s16> splatPair(const s16* weights) {
  return bitCast<s16>(splat<s32>(loadElement(reinterpret_cast<const s32*>(weights))));
}

namespace detail {

/// Four outputs, from the products of their pairs of taps in the order of the table.
template <int pairs>
ZUB_INLINE Vec<s32> sumOfPairs(const Vec<s32>* products) {
  if constexpr (pairs == 1) {
    return products[0];
  } else if constexpr (pairs == 2) {
    return pairSums(products[0], products[1]);
  } else {
    // Of a0 a1 a2 b0 | b1 b2 c0 c1 | c2 d0 d1 d2, the lanes a0, b2, c0 and d2 are in place.
    const Vec<s32> x = products[0], y = products[1], z = products[2];
    const Vec<s32> inPlace = _mm_blend_epi16(_mm_blend_epi16(x, y, 0x3C), z, 0xC0);
    return inPlace + pairSums(slide<1>(x, y), slide<3>(y, z));
  }
}

/// The words a0 b0 a1 b1 ... of two neighbouring pixels a and b, from exactly their bytes.
template <int channels>
ZUB_INLINE Vec<s16> loadPixelPair(const u8* a) {
  constexpr int no = 0x80;
  if constexpr (channels == 4) {
    const auto order = vecOf<u8>(0, no, 4, no, 1, no, 5, no, 2, no, 6, no, 3, no, 7, no);
    return bitCast<s16>(shuffleBytes(loadFirst<8>(a), order));
  } else {
    const auto both = zipLow(bitCast<u32>(loadFirst<4>(a)), bitCast<u32>(loadFirst<4>(a + 2)));
    const auto order = vecOf<u8>(0, no, 5, no, 1, no, 6, no, 2, no, 7, no, no, no, no, no);
    return bitCast<s16>(shuffleBytes(both, order));
  }
}

}  // namespace detail

/// The horizontal pass for three and four channels, two pixels a step.
template <int channels, int taps>
class FixedHorizontalPass {
 public:
  FixedHorizontalPass(TapTable<s16> columns, Arena&) : columns_(columns) {}

  [[gnu::noinline, gnu::flatten]] void operator()(const u8* row, s16* out) const {
    const TapTable<s16> columns = columns_;
    const auto sums = [&](Index x) {
      const u8* const s = row + (Index{columns.index[x]} - tapsBefore<taps>)*channels;
      Vec<s32> sum = zeros<s32>();
      unrolled<taps / 2>([&](auto pair) {
        sum += mulAddPairs(detail::loadPixelPair<channels>(s + 2 * pair * channels),
                           splatPair(columns.weights + x * taps + 2 * pair));
      });
      return sum;
    };
    const auto twoPixels = [&](Index x, Index next) {
      const Vec<s16> words = descaled<horizontalShift>(sums(x), sums(next));
      if constexpr (channels == 4) return words;
      return rearrange<1>(Vecs<s16, 1>{words}, [](int at) { return at < 6 ? at + at / 3 : 0; })[0];
    };
    // Spare lanes are overwritten by the next step.
    Index x = 0;
    for (; x + 2 < columns.count; x += 2) store(out + x * channels, twoPixels(x, x + 1));
    store(out + x * channels, twoPixels(x, columns.count - 1), (columns.count - x) * channels);
  }

 private:
  TapTable<s16> columns_;
};

/// Two taps stay in 16 bits, since (a * (2^14 - w) + b * w + 128) >> 8 equals
/// 64 * a + (128 * (b - a) * w + 2^14 >> 15).
template <int channels>
requires(channels > 1) class FixedHorizontalPass<channels, 2> {
 public:
  FixedHorizontalPass(TapTable<s16> columns, Arena&)
      : columns_(columns), roomy_(entriesBeforeLastPixel(columns.index, columns.count)) {}

  [[gnu::noinline, gnu::flatten]] void operator()(const u8* row, s16* out) const {
    const TapTable<s16> columns = columns_;
    const auto window = [&](Index x) { return row + Index{columns.index[x]} * channels; };
    // Before the last pixel, a load may run into the next one, and so may a store.
    Index x = 0;
    for (const Index end = roomy_ - 3; x < end; x += 4) {
      const Vec<s16> weights = load(columns.weights + 2 * x);
      store(out + x * channels, twoPixels<0>(loadHalves(window(x), window(x + 1)), weights));
      store(out + (x + 2) * channels,
            twoPixels<2>(loadHalves(window(x + 2), window(x + 3)), weights));
    }
    for (; x < columns.count; ++x) {
      const Vec<s16> weights = loadFirst<2>(columns.weights + 2 * x);
      storeFirst<channels>(out + x * channels,
                           twoPixels<0>(loadFirst<2 * channels>(window(x)), weights));
    }
  }

 private:
  /// Each half of `windows` has the taps of a pixel. Their weights are the pairs from `first` on.
  template <int first>
  ZUB_INLINE static Vec<s16> twoPixels(Vec<u8> windows, Vec<s16> weights) {
    const Vec<u8> pairs = rearrange<1>(Vecs<u8, 1>{windows}, [](int at) {
      const int pixel = at / 2 / channels, channel = at / 2 % channels;
      return pixel < 2 ? 8 * pixel + at % 2 * channels + channel : noLane;
    })[0];
    const Vec<s16> w = rearrange<1>(Vecs<s16, 1>{weights}, [](int at) {
      return at / channels < 2 ? 2 * (first + at / channels) + 1 : noLane;
    })[0];
    const auto combined = [&](int a, int b) -> Vec<s16> {
      return _mm_maddubs_epi16(pairs, zipLow(splat<s8>(s8(a)), splat<s8>(s8(b))));
    };
    const Vec<s16> difference = combined(-64, 64);
    return combined(64, 0) + mulRounded(difference + difference, w);
  }

  TapTable<s16> columns_;
  Index roomy_;
};

/// One channel, eight outputs a step: with their taps end to end, the bytes line up with the table
/// of weights.
template <int taps>
class FixedHorizontalPass<1, taps> {
 public:
  FixedHorizontalPass(TapTable<s16> columns, Arena& scratch)
      : gather_(columns.index, columns.count, scratch), weights_(columns.weights) {}

  [[gnu::noinline, gnu::flatten]] void operator()(const u8* row, s16* out) const {
    constexpr int pairs = taps / 2;
    const s16* const weights = weights_;
    gather_.forEachBlock(
        row - tapsBefore<taps>, [&](Index first, auto bytes,
                                    auto count) __attribute__((always_inline)) {
          const auto w = loadVecs<taps>(weights + first * taps, count * taps);
          Vec<s32> products[taps];
          unrolled<pairs>([&](auto i) {
            products[2 * i] = mulAddPairs(bitCast<s16>(widenLow(bytes[i])), w[2 * i]);
            products[2 * i + 1] = mulAddPairs(bitCast<s16>(widenHigh(bytes[i])), w[2 * i + 1]);
          });
          const Vec<s32> low = detail::sumOfPairs<pairs>(products);
          const Vec<s32> high = detail::sumOfPairs<pairs>(products + pairs);
          store(out + first, descaled<horizontalShift>(low, high), count);
        });
  }

 private:
  WindowGather<lanesOf<s16>, taps, 1> gather_;
  const s16* weights_;
};

namespace detail {

/// Stores `length` bytes, of which words(at, count) gives eight at a time.
template <class Words>
void storeSaturatedBytes(u8* dst, Index length, Words words) {
  constexpr int vectors = 2;
  forEachGroup<vectors * vectorBytes>(
      length, [&](Index first, auto count) __attribute__((always_inline)) {
        const auto part = [&](int i) __attribute__((always_inline)) {
          return words(first + 8 * i, count - 8 * i);
        };
        Vecs<u8, vectors> bytes;
        unrolled<vectors>(
            [&](auto i) { bytes[i] = narrowSaturated<u8>(part(2 * i), part(2 * i + 1)); });
        store(dst + first, bytes, count);
      });
}

/// (a * (2^14 - w) + b * w + 2^19) >> 20 equals (a + ((b - a) * w >> 14) + 32) >> 6, which stays
/// in 16 bits: the rows hold 0 to 16320. With the heavier row as a, -4 * w fits a lane too.
inline void blendFixedRows(const s16* upper, const s16* lower, int weight, u8* dst, Index length) {
  const Vec<s16> descale = splat<s16>(1 << (15 - filteredBits));
  if (weight == 0) {
    storeSaturatedBytes(dst, length, [&](Index at, auto count) {
      return mulRounded(load(upper + at, count), descale);
    });
    return;
  }
  const bool lowerIsHeavier = weight > q14One / 2;
  const s16* const heavy = lowerIsHeavier ? lower : upper;
  const s16* const light = lowerIsHeavier ? upper : lower;
  const Vec<s16> factor = splat<s16>(s16(-4 * std::min(weight, q14One - weight)));
  storeSaturatedBytes(dst, length, [&](Index at, auto count) {
    const Vec<s16> a = load(heavy + at, count), b = load(light + at, count);
    return mulRounded(a + mulHigh(a - b, factor), descale);
  });
}

template <int taps>
void sumFixedRows(const s16* const* filtered, const s16* weights, u8* dst, Index length) {
  const s16* rows[taps];
  Vecs<s16, taps / 2> w;
  unrolled<taps>([&](auto tap) { rows[tap] = filtered[tap]; });
  unrolled<taps / 2>([&](auto pair) { w[pair] = splatPair(weights + 2 * pair); });
  storeSaturatedBytes(
      dst, length, [&](Index at, auto count) __attribute__((always_inline)) {
        Vec<s32> low = zeros<s32>(), high = low;
        unrolled<taps / 2>([&](auto pair) {
          const Vec<s16> a = load(rows[2 * pair] + at, count),
                         b = load(rows[2 * pair + 1] + at, count);
          low += mulAddPairs(zipLow(a, b), w[pair]);
          high += mulAddPairs(zipHigh(a, b), w[pair]);
        });
        return descaled<verticalShift>(low, high);
      });
}

}  // namespace detail

/// Combines filtered rows, top first, into `length` bytes.
template <int taps>
[[gnu::noinline, gnu::flatten]] void owniResizeVert(const s16* const* filtered, const s16* weights,
                                                    u8* dst, Index length) {
  if constexpr (taps == 2)
    detail::blendFixedRows(filtered[0], filtered[1], *weights, dst, length);
  else
    detail::sumFixedRows<taps>(filtered, weights, dst, length);
}

}  // namespace zub::resize
