// The row passes in floating point, for two, four and six taps.
//
// A horizontal pass reads only the taps, and writes exactly `count` pixels. The grouping of every
// sum is a part of the result, and differs between the layouts.
#pragma once

#include "resize/lanes.hpp"
#include "resize/taps.hpp"

namespace zub::resize {

/// Scalars or vectors. `t` is the weight of b.
template <class V>
ZUB_INLINE V blend(V a, V b, V t) {
  return (b - a) * t + a;
}

/// (p0 + p1) + (p2 + p3), and then + (p4 + p5), for p = product(tap).
template <int taps, class Product>
ZUB_INLINE auto sumInPairs(Product product) {
  const auto four = (product(0) + product(1)) + (product(2) + product(3));
  if constexpr (taps == 4)
    return four;
  else
    return four + (product(4) + product(5));
}

/// Rounds in the caller's mode and saturates, however large the value is. A NaN gives the lowest T.
template <class T, int count>
ZUB_INLINE Vec<T> roundedToElements(Vecs<f32, count> values) {
  Vecs<s32, count> whole;
  unrolled<count>([&](auto i) { whole[i] = roundToInt(min(splat<f32>(highestOf<T>), values[i])); });
  return narrowSaturated<T>(whole);
}

namespace detail {

/// Two elements from each of two places.
template <class T>
ZUB_INLINE Vec<f32> loadPairs(const T* a, const T* b) {
  if constexpr (isFloat<T>) {
    return loadHalves(a, b);
  } else {
    using Pair = UnsignedOfSize<2 * sizeof(T)>;
    const auto both = zipLow(bitCast<Pair>(loadFirst<2>(a)), bitCast<Pair>(loadFirst<2>(b)));
    return toFloat(extend<s32>(bitCast<T>(both)));
  }
}

/// One channel: four outputs, whose taps and weights start at s[i] and w[i].
template <int taps, class T>
ZUB_INLINE Vec<f32> sumFourWindows(const T* const (&s)[4], const f32* const (&w)[4]) {
  const auto head = [&](int i) { return loadAs<f32>(s[i]) * load(w[i]); };
  const Vec<f32> heads[] = {head(0), head(1), head(2), head(3)};
  if constexpr (taps == 4) {
    return laneSums(heads);
  } else {
    const auto [a, b, c, d] = heads;
    // ((p0 + p4) + (p1 + p5)) + (p2 + p3)
    const auto tails = [&](int i) {
      return loadPairs(s[i] + 4, s[i + 1] + 4) * loadPairs(w[i] + 4, w[i + 1] + 4);
    };
    return pairSums(lowHalves(a, b) + tails(0), lowHalves(c, d) + tails(2)) +
           pairSums(highHalves(a, b), highHalves(c, d));
  }
}

template <int taps, class T>
void filterOneChannel(const T* row, TapTable<f32> columns, f32* out) {
  forEachGroup<4>(columns.count, [&](Index first, auto count) {
    const T* s[4];
    const f32* w[4];
    unrolled<4>([&](auto i) {
      const Index x = memberOf(first, i, count);
      s[i] = row + columns.index[x] - tapsBefore<taps>;
      if constexpr (taps > 2) w[i] = columns.weights + x * taps;
    });
    if constexpr (taps == 2) {
      const Vec<f32> ab = loadPairs(s[0], s[1]), cd = loadPairs(s[2], s[3]);
      const Vec<f32> t = load(columns.weights + first, count);
      store(out + first, blend(twoOfEach<0, 2>(ab, cd), twoOfEach<1, 3>(ab, cd), t), count);
    } else {
      store(out + first, sumFourWindows<taps>(s, w), count);
    }
  });
}

/// Two channels, two outputs a step: the sum of the even taps plus that of the odd taps.
template <int taps, class T>
void filterTwoChannels(const T* row, TapTable<f32> columns, f32* out) {
  static_assert(taps > 2);
  const auto evenAndOddSums = [&](Index x) {
    const T* const s = row + (Index{columns.index[x]} - tapsBefore<taps>)*2;
    const auto products = [&](int tap) {
      const Vec<f32> w = loadFirst<2>(columns.weights + x * taps + tap);
      return loadAs<f32>(s + 2 * tap) * zipLow(w, w);
    };
    const Vec<f32> four = products(0) + products(2);
    return taps == 4 ? four : four + products(4);
  };
  forEachGroup<2>(columns.count, [&](Index first, auto count) {
    const Vec<f32> a = evenAndOddSums(first), b = evenAndOddSums(memberOf(first, 1, count));
    store(out + 2 * first, lowHalves(a, b) + highHalves(a, b), count * 2);
  });
}

/// Three or four channels: the pixel whose taps start at s.
template <int channels, int taps, class T>
ZUB_INLINE Vec<f32> filterPixel(const T* s, const f32* w) {
  const auto pixel = [&](int tap) {
    // The last of three channels ends the window, so its vector starts one element early.
    if (channels == 3 && tap == taps - 1) return shuffle<1, 2, 3, 3>(loadAs<f32>(s + 3 * tap - 1));
    return loadAs<f32>(s + channels * tap);
  };
  const auto product = [&](int tap) { return pixel(tap) * splat<f32>(w[tap]); };
  if constexpr (taps == 2)
    return blend(pixel(0), pixel(1), splat<f32>(*w));
  else if constexpr (taps == 4)
    return (product(0) + product(3)) + (product(1) + product(2));
  else
    return sumInPairs<taps>(product);
}

template <int channels, int taps, class T>
void filterPixels(const T* row, TapTable<f32> columns, f32* out) {
  constexpr int weightsEach = taps == 2 ? 1 : taps;
  const auto pixel = [&](Index x) {
    const T* const s = row + (Index{columns.index[x]} - tapsBefore<taps>)*channels;
    return filterPixel<channels, taps>(s, columns.weights + x * weightsEach);
  };
  // A spare lane is overwritten by the next pixel.
  const Index last = columns.count - 1;
  for (Index x = 0; x < last; ++x) store(out + x * channels, pixel(x));
  if (last >= 0) storeFirst<channels>(out + last * channels, pixel(last));
}

}  // namespace detail

/// Filters a source row, whose pixel 0 is at `row`, into a row of floats.
template <int channels, int taps, class T>
[[gnu::noinline, gnu::flatten]] void owniResizeHorz(const T* row, TapTable<f32> columns, f32* out) {
  if constexpr (channels == 1)
    detail::filterOneChannel<taps>(row, columns, out);
  else if constexpr (channels == 2)
    detail::filterTwoChannels<taps>(row, columns, out);
  else
    detail::filterPixels<channels, taps>(row, columns, out);
}

/// The same in double precision, which has two taps only.
template <int channels, int taps>
[[gnu::noinline, gnu::flatten]] void owniResizeHorz(const f64* row, TapTable<f64> columns,
                                                    f64* out) {
  static_assert(taps == 2);
  if constexpr (channels == 1) {
    forEachGroup<2>(columns.count, [&](Index first, auto count) {
      const Vec<f64> a = load(row + columns.index[first]);
      const Vec<f64> b = load(row + columns.index[memberOf(first, 1, count)]);
      const Vec<f64> t = load(columns.weights + first, count);
      store(out + first, blend(zipLow(a, b), zipHigh(a, b), t), count);
    });
  } else {
    for (Index x = 0; x < columns.count; ++x) {
      const f64* const s = row + Index{columns.index[x]} * channels;
      const Vec<f64> t = splat<f64>(columns.weights[x]);
      // The first two channels and the last two, which overlap when there are three.
      unrolled<2>([&](auto half) {
        constexpr int c = half * (channels - 2);
        store(out + x * channels + c, blend(load(s + c), load(s + channels + c), t));
      });
    }
  }
}

/// Combines filtered rows, top first, into `length` destination elements.
template <int taps, class T, class Real>
requires isFloat<Real>
[[gnu::noinline, gnu::flatten]] void owniResizeVert(const Real* const* filtered,
                                                    const Real* weights, T* dst, Index length) {
  const Real* rows[taps];
  Vecs<Real, taps> w;
  unrolled<taps>([&](auto tap) {
    rows[tap] = filtered[tap];
    w[tap] = splat<Real>(weights[taps == 2 ? 0 : tap]);
  });
  const auto combined = [&](Index at, auto count) __attribute__((always_inline)) {
    if constexpr (taps == 2)
      return blend(load(rows[0] + at, count), load(rows[1] + at, count), w[0]);
    else
      return sumInPairs<taps>([&](int tap) { return load(rows[tap] + at, count) * w[tap]; });
  };
  forEachGroup<lanesOf<T>>(
      length, [&](Index first, auto count) __attribute__((always_inline)) {
        if constexpr (isFloat<T>) {
          store(dst + first, combined(first, count), count);
        } else {
          constexpr int vectors = lanesOf<T> / 4;
          Vecs<f32, vectors> values;
          unrolled<vectors>([&](auto i) { values[i] = combined(first + 4 * i, count - 4 * i); });
          store(dst + first, roundedToElements<T>(values), count);
        }
      });
}

}  // namespace zub::resize
