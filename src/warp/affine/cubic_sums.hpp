// The sums of a cubic window and the stores of their values. Sums are in f32, or in f64 for 64f
// images, and their grouping is a part of the result:
// - one channel: the columns first, (t(-1) + t(0)) + (t(1) + t(2)) over the rows, then the same
//   grouping across the columns;
// - three channels, and four on edges: the columns first, summed row after row, then in pairs;
// - four channels inside: the rows first, summed column after column, then in pairs;
// - 64f: the columns first, one channel in pairs and three or four row after row; then one and
//   three channels (t(-1) + t(1)) + (t(0) + t(2)), four in pairs.
#pragma once

#include <type_traits>
#include <utility>

#include "core/simd.hpp"
#include "core/view.hpp"

namespace zub::warp::cubic {

/// The weight of tap k, in every lane.
template <int k>
ZUB_INLINE Vec<f32> tapWeight(Vec<f32> w) {
  return shuffle<k, k, k, k>(w);
}

/// One pixel of a window as f32 lanes, one for each channel, or four adjacent elements.
template <int count, class T>
ZUB_INLINE Vec<f32> floatsAt(const T* p) {
  if constexpr (isOneOf<T, f32>)
    return loadFirst<count>(p);
  else
    return toFloat(extend<s32>(loadFirst<count>(p)));
}

/// The elements of a row of a window that lies inside as f32 lanes: `group` lanes from each
/// multiple of `group`, which is the channel count or 4, each group from a load of exactly its
/// elements, which widens them on the way.
template <int channels, int group, class T>
ZUB_INLINE void windowRow(const T* row, Vec<f32> (&groups)[4 * channels / group]) {
  unrolled<4 * channels / group>([&](auto k) __attribute__((always_inline)) {
    groups[k] = floatsAt<group>(row + k * group);
  });
}

/// The weights of a three-channel window as sumThreeChannels() takes them: those of the columns
/// for each of the three vectors of a row, and each row's in every lane.
struct ThreeChannelWeights {
  Vec<f32> columns[3], rows[4];

  ThreeChannelWeights(Vec<f32> wx, Vec<f32> wy)
      : columns{shuffle<0, 0, 0, 1>(wx), shuffle<1, 1, 2, 2>(wx), shuffle<2, 3, 3, 3>(wx)},
        rows{tapWeight<0>(wy), tapWeight<1>(wy), tapWeight<2>(wy), tapWeight<3>(wy)} {}

  /// The same from the weights of two pairs of fractions by tap (CubicWeights::byTap()), the
  /// columns' in lanes 0 and 1 and the rows' in lanes 2 and 3, for the pixel of lanes `pixel`
  /// and 2 + `pixel`: the same lanes without their transposition.
  template <int pixel>
  ZUB_INLINE static ThreeChannelWeights ofPair(const Vecs<f32, 4>& taps) {
    constexpr int x = 2 * pixel, y = 2 + pixel;
    const Vec<f32> a = zipLow(taps[0], taps[1]), b = zipLow(taps[1], taps[2]),
                   c = zipLow(taps[2], taps[3]);
    ThreeChannelWeights w;
    w.columns[0] = shuffle<x, x, x, x + 1>(a);
    w.columns[1] = shuffle<x, x, x + 1, x + 1>(b);
    w.columns[2] = shuffle<x, x + 1, x + 1, x + 1>(c);
    unrolled<4>([&](auto k)
                    __attribute__((always_inline)) { w.rows[k] = shuffle<y, y, y, y>(taps[k]); });
    return w;
  }

 private:
  ThreeChannelWeights() = default;
};

/// Three channels of a window that lies inside, the columns first: the same sums as
/// sumChannels<false>(), on the rows' twelve elements in three vectors.
template <class T>
ZUB_INLINE Vec<f32> sumThreeChannels(const T* const (&rows)[4], const ThreeChannelWeights& w) {
  Vec<f32> window[4][3];
  unrolled<4>([&](auto r) __attribute__((always_inline)) { windowRow<3, 4>(rows[r], window[r]); });
  Vec<f32> products[3];
  unrolled<3>([&](auto j) __attribute__((always_inline)) {
    products[j] =
        (((window[0][j] * w.rows[0] + window[1][j] * w.rows[1]) + window[2][j] * w.rows[2]) +
         window[3][j] * w.rows[3]) *
        w.columns[j];
  });
  const auto [a, b, c] = products;
  return (a + slide<3>(a, b)) + (slide<2>(b, c) + slide<1>(c, c));
}

/// Rounds in the caller's mode and saturates, however large the lanes are; a NaN gives the
/// lowest T. The four values are the first four lanes of the result.
template <class T>
ZUB_INLINE Vec<T> roundedLanes(Vec<f32> v) {
  static_assert(!isFloat<T>);
  const Vec<s32> whole = roundToInt(min(splat<f32>(highestOf<T>), v));
  if constexpr (sizeof(T) == 1) {
    const Vec<s16> words = narrowSaturated<s16>(whole, whole);
    return narrowSaturated<T>(words, words);
  } else {
    return narrowSaturated<T>(whole, whole);
  }
}

/// roundedLanes(), then stores the first `count` lanes.
template <int count, class T>
ZUB_INLINE void storeRounded(T* dst, Vec<f32> v) {
  if constexpr (isOneOf<T, f32>)
    storeFirst<count>(dst, v);
  else
    storeFirst<count>(dst, roundedLanes<T>(v));
}

/// The same for the first `count` of four lanes, 1 to 4.
template <class T>
ZUB_INLINE void storeRounded(T* dst, Vec<f32> v, int count) {
  if (count == 4) return storeRounded<4>(dst, v);
  if constexpr (isOneOf<T, f32>)
    store(dst, v, count);
  else
    store(dst, roundedLanes<T>(v), count);
}

/// storeRounded() of two pixels, of which the first `count` are stored, with one conversion.
template <int channels, class T>
ZUB_INLINE void storeRoundedPair(T* dst, Vec<f32> first, Vec<f32> second, int count) {
  if constexpr (isOneOf<T, f32>) {
    storeFirst<channels>(dst, first);
    if (count > 1) storeFirst<channels>(dst + channels, second);
  } else {
    const Vec<f32> high = splat<f32>(highestOf<T>);
    const Vec<s32> a = roundToInt(min(high, first)), b = roundToInt(min(high, second));
    Vec<T> both;  // the first four lanes of each
    if constexpr (sizeof(T) == 1) {
      const Vec<s16> words = narrowSaturated<s16>(a, b);
      both = narrowSaturated<T>(words, words);
    } else {
      both = narrowSaturated<T>(a, b);
    }
    // Their channels next to each other.
    const Vec<T> pixels = rearrange<1>(Vecs<T, 1>{both}, [](int i) {
      return i < channels ? i : i < 2 * channels ? i - channels + 4 : noLane;
    })[0];
    if (count > 1)
      storeFirst<2 * channels>(dst, pixels);
    else
      storeFirst<channels>(dst, pixels);
  }
}

/// One channel, from the four rows of the window, each with its columns in lanes.
template <class Row>
ZUB_INLINE f32 sumOneChannel(Row row, Vec<f32> wx, Vec<f32> wy) {
  const Vec<f32> columns = (row(0) * tapWeight<0>(wy) + row(1) * tapWeight<1>(wy)) +
                           (row(2) * tapWeight<2>(wy) + row(3) * tapWeight<3>(wy));
  const Vec<f32> products = columns * wx;
  const Vec<f32> pairs = products + shuffle<1, 0, 3, 2>(products);
  return lane<0>(pairs) + lane<2>(pairs);
}

/// The same row of the windows of four one-channel pixels, which starts at `rows[i]` for pixel i,
/// with the pixels in lanes: vector k holds the tap in column k of each.
template <class T>
ZUB_INLINE Vecs<f32, 4> rowOfFour(const T* const (&rows)[4]) {
  if constexpr (isOneOf<T, f32>) {
    return transposed(Vecs<f32, 4>{load(rows[0]), load(rows[1]), load(rows[2]), load(rows[3])});
  } else if constexpr (sizeof(T) == 1) {
    // The four bytes of a row in one lane, column k at bit 8k.
    const auto bytes = [&](int i) __attribute__((always_inline)) {
      return loadElement(reinterpret_cast<const u32*>(rows[i]));
    };
    const Vec<s32> w = vecOf<s32>(bytes(0), bytes(1), bytes(2), bytes(3)), byte = splat<s32>(0xFF);
    return {toFloat(w & byte), toFloat((w >> 8) & byte), toFloat((w >> 16) & byte),
            toFloat(bitCast<s32>(bitCast<u32>(w) >> 24))};
  } else {
    // Two rows a vector, then columns 0 and 1 of each row in one lane and columns 2 and 3 in
    // another, column k + 1 in the high half.
    const auto pair = [&](int i) __attribute__((always_inline)) {
      return vecOf<u64>(loadElement(reinterpret_cast<const u64*>(rows[i])),
                        loadElement(reinterpret_cast<const u64*>(rows[i + 1])));
    };
    const __m128 first = _mm_castsi128_ps(pair(0).raw), second = _mm_castsi128_ps(pair(2).raw);
    using Lane = std::conditional_t<isOneOf<T, s16>, s32, u32>;
    const auto halves = [](__m128 both) __attribute__((always_inline)) {
      const Vec<Lane> v = bitCast<Lane>(Vec<f32>(both));
      return std::pair{toFloat(bitCast<s32>((v << 16) >> 16)), toFloat(bitCast<s32>(v >> 16))};
    };
    const auto [c0, c1] = halves(_mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0)));
    const auto [c2, c3] = halves(_mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1)));
    return {c0, c1, c2, c3};
  }
}

/// Four one-channel pixels whose windows lie inside, one in each lane, from the top left taps of
/// their windows and the weights of their taps by tap (CubicWeights::byTap()): for each lane the
/// same operations in the same order as sumOneChannel().
template <class T>
ZUB_INLINE Vec<f32> sumFourOneChannel(const T* const (&corners)[4], Index step,
                                      const Vecs<f32, 4>& wx, const Vecs<f32, 4>& wy) {
  Vecs<f32, 4> taps[4];  // taps[r][k]: the tap in row r and column k
  unrolled<4>([&](auto r) __attribute__((always_inline)) {
    const T* const rows[4] = {
        advanceBytes(corners[0], r * step), advanceBytes(corners[1], r * step),
        advanceBytes(corners[2], r * step), advanceBytes(corners[3], r * step)};
    taps[r] = rowOfFour(rows);
  });
  Vec<f32> products[4];
  unrolled<4>([&](auto k) __attribute__((always_inline)) {
    products[k] =
        ((taps[0][k] * wy[0] + taps[1][k] * wy[1]) + (taps[2][k] * wy[2] + taps[3][k] * wy[3])) *
        wx[k];
  });
  return (products[0] + products[1]) + (products[2] + products[3]);
}

/// Several channels, from tap (row, column) of the window with the channels in lanes.
template <bool rowsFirst, class Tap>
ZUB_INLINE Vec<f32> sumChannels(Tap tap, Vec<f32> wx, Vec<f32> wy) {
  Vec<f32> parts[4];
  if constexpr (rowsFirst) {
    unrolled<4>([&](auto r) __attribute__((always_inline)) {
      parts[r] = (((tap(r, 0) * tapWeight<0>(wx) + tap(r, 1) * tapWeight<1>(wx)) +
                   tap(r, 2) * tapWeight<2>(wx)) +
                  tap(r, 3) * tapWeight<3>(wx)) *
                 tapWeight<r>(wy);
    });
  } else {
    unrolled<4>([&](auto k) __attribute__((always_inline)) {
      parts[k] = (((tap(0, k) * tapWeight<0>(wy) + tap(1, k) * tapWeight<1>(wy)) +
                   tap(2, k) * tapWeight<2>(wy)) +
                  tap(3, k) * tapWeight<3>(wy)) *
                 tapWeight<k>(wx);
    });
  }
  return (parts[0] + parts[1]) + (parts[2] + parts[3]);
}

/// 64f: `tap(row, column)` points at the channels of a tap.
template <int channels, class Tap>
ZUB_INLINE void sumDoubles(Tap tap, const f64 (&wx)[4], const f64 (&wy)[4], f64* dst) {
  for (int ch = 0; ch < channels; ++ch) {
    const auto s = [&](int r, int k) __attribute__((always_inline)) {
      return loadElement(tap(r, k) + ch);
    };
    f64 p[4];
    for (int k = 0; k < 4; ++k) {
      const f64 column =
          channels == 1 ? (s(0, k) * wy[0] + s(1, k) * wy[1]) + (s(2, k) * wy[2] + s(3, k) * wy[3])
                        : ((s(0, k) * wy[0] + s(1, k) * wy[1]) + s(2, k) * wy[2]) + s(3, k) * wy[3];
      p[k] = column * wx[k];
    }
    storeElement(dst + ch,
                 channels == 4 ? (p[0] + p[1]) + (p[2] + p[3]) : (p[0] + p[2]) + (p[1] + p[3]));
  }
}

}  // namespace zub::warp::cubic
