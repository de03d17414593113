// Bilinear interpolation for the affine warp: how a source position becomes four taps and two
// fractions, how the taps blend, and how a result is stored. The row walker supplies positions.
//
// Every operation rounds once, in the order written, in single precision (double for 64f). The
// blend is vertical first: left = TL + (BL - TL) * fy, right = TR + (BR - TR) * fy, and then
// left + (right - left) * fx.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/rounding.hpp"
#include "core/simd.hpp"
#include "core/view.hpp"
#include "resize/lanes.hpp"
#include "vector/scalar.hpp"

namespace zub::warp::linear {

/// The precision of fractions and blends.
template <class T>
using Real = std::conditional_t<isOneOf<T, f64>, f64, f32>;

/// The two taps of one axis and the weight of the second.
template <class R>
struct AxisTaps {
  s32 first, second;
  R fraction;
};

/// A replicated or tested position is brought within this distance before it is converted, so
/// that one far beyond the 32-bit range still takes the near edge.
inline constexpr f64 farPosition = 0x1p30;

/// Inside the source. The index stops one short of `last`, at least 1, so that a position in
/// (-1, 0) or (last, last + 1) extrapolates from the edge pair. It is also kept from going below 0,
/// which changes no position that the inner region admits but keeps a wild one in the source.
template <class R>
ZUB_INLINE AxisTaps<R> innerTaps(f64 s, s32 last) {
  const s32 i = std::max(std::min(truncateToInt(s), last - 1), 0);
  return {i, i + 1, R(s - f64(i))};
}

/// The same from the position rounded to single precision, as 8u takes it.
ZUB_INLINE AxisTaps<f32> innerTapsOfSingle(f64 s, s32 last) {
  const f32 single = f32(s);
  const s32 i = std::max(std::min(truncateToInt(single), last - 1), 0);
  return {i, i + 1, single - f32(i)};
}

/// Replicate: both taps pinned to [0, last], and a fraction that is never negative, so that a
/// position in (-1, 0) gives the edge pixel alone; a NaN takes index 0 with fraction 0.
template <class R>
ZUB_INLINE AxisTaps<R> clampedTaps(f64 s, s32 last) {
  s = std::clamp(s, -farPosition, farPosition);
  const s32 i = truncateToInt(s);
  const R fraction = R(s - f64(i));
  return {std::clamp(i, 0, last), std::clamp(i + 1, 0, last), fraction > 0 ? fraction : R(0)};
}

/// Constant: the floor and the one after it, each tested against [0, last] by the caller.
template <class R>
ZUB_INLINE AxisTaps<R> borderedTaps(f64 s) {
  s = std::clamp(s, -farPosition, farPosition);
  const f64 whole = ownFloor_64f(s);
  return {truncateToInt(whole), truncateToInt(whole) + 1, R(s - whole)};
}

ZUB_INLINE bool isWithin(s32 i, s32 last) { return u32(i) <= u32(last); }

/// Scalars or vectors alike.
template <class V>
ZUB_INLINE V blendVerticalFirst(V tl, V tr, V bl, V br, V fx, V fy) {
  const V left = tl + (bl - tl) * fy;
  const V right = tr + (br - tr) * fy;
  return left + (right - left) * fx;
}

/// Rounds in the caller's mode and saturates. A blend of 16-bit taps, extrapolated by at most
/// two, stays well inside the 32-bit range.
template <class T>
ZUB_INLINE Vec<T> roundedLanes(Vec<f32> v) {
  const Vec<s32> whole = roundToInt(v);
  if constexpr (isOneOf<T, u8>)
    return narrowSaturated<u8>(narrowSaturated<s16>(whole, whole), zeros<s16>());
  else
    return narrowSaturated<T>(whole, whole);
}

/// The channels of one pixel in the lanes of `groups` vectors of its real type, the rest zero.
template <class T, int channels>
struct PixelValue {
  using R = Real<T>;
  static constexpr int groups = (channels * bytesOf<R> + vectorBytes - 1) / vectorBytes;
  Vecs<R, groups> part;

  ZUB_INLINE static PixelValue load(const T* at) {
    PixelValue v;
    if constexpr (isOneOf<T, f64>) {
      if constexpr (channels == 1) {
        v.part[0] = loadFirst<1>(at);
      } else {
        v.part[0] = loadFirst<2>(at);
        v.part[1] = loadFirst<channels - 2>(at + 2);
      }
    } else if constexpr (isOneOf<T, f32>) {
      v.part[0] = loadFirst<channels>(at);
    } else {
      v.part[0] = toFloat(extend<s32>(loadFirst<channels>(at)));
    }
    return v;
  }

  ZUB_INLINE void store(T* at) const {
    if constexpr (isOneOf<T, f64>) {
      if constexpr (channels == 1) {
        storeFirst<1>(at, part[0]);
      } else {
        storeFirst<2>(at, part[0]);
        storeFirst<channels - 2>(at + 2, part[1]);
      }
    } else if constexpr (isOneOf<T, f32>) {
      storeFirst<channels>(at, part[0]);
    } else {
      storeFirst<channels>(at, roundedLanes<T>(part[0]));
    }
  }

  ZUB_INLINE friend PixelValue blend(PixelValue tl, PixelValue tr, PixelValue bl, PixelValue br,
                                     R fx, R fy) {
    PixelValue out;
    const Vec<R> x = splat<R>(fx), y = splat<R>(fy);
    unrolled<groups>([&](auto g) __attribute__((always_inline)) {
      out.part[g] = blendVerticalFirst(tl.part[g], tr.part[g], bl.part[g], br.part[g], x, y);
    });
    return out;
  }
};

/// The taps and fractions of a run of up to `capacity` inner pixels, a multiple of four, found
/// ahead of their blends so that the loads of a pixel wait on nothing but its entry.
template <class T, int capacity>
struct InnerBlock {
  static_assert(capacity % 4 == 0 && capacity <= 32);
  const T* top[capacity];                            ///< The top left tap.
  alignas(16) f32 fx[capacity][4], fy[capacity][4];  ///< Each fraction in every lane.
  /// Bit j: pixel j's pair of columns is the source's last, so no pixel follows it in its row.
  u32 lastPairs;
};

/// The source as the interpolation reads it: rows of interleaved pixels, and their last column
/// and row, each at least 1. `border` is the constant border's value, one element per channel.
template <class T, int channels>
struct LinearSampler {
  using R = Real<T>;
  using Pixel = PixelValue<T, channels>;

  Source<T> src;
  s32 lastX, lastY;
  const T* border = nullptr;

  ZUB_INLINE const T* at(s32 x, s32 y) const { return src.row(y) + Index{x} * channels; }

  /// One pixel whose window lies inside; `single` takes the position in single precision.
  template <bool single>
  ZUB_INLINE void inner(f64 sx, f64 sy, T* out) const {
    if constexpr (single) {
      static_assert(!isOneOf<T, f64>);
      innerAt(innerTapsOfSingle(sx, lastX), innerTapsOfSingle(sy, lastY), out);
    } else {
      innerAt(innerTaps<R>(sx, lastX), innerTaps<R>(sy, lastY), out);
    }
  }

  /// One pixel of the replicated border.
  ZUB_INLINE void clamped(f64 sx, f64 sy, T* out) const {
    const AxisTaps<R> x = clampedTaps<R>(sx, lastX), y = clampedTaps<R>(sy, lastY);
    blend(Pixel::load(at(x.first, y.first)), Pixel::load(at(x.second, y.first)),
          Pixel::load(at(x.first, y.second)), Pixel::load(at(x.second, y.second)), x.fraction,
          y.fraction)
        .store(out);
  }

  /// One pixel of the constant border: a tap outside the source is the border value.
  ZUB_INLINE void bordered(f64 sx, f64 sy, T* out) const {
    const AxisTaps<R> x = borderedTaps<R>(sx), y = borderedTaps<R>(sy);
    const Pixel outside = Pixel::load(border);
    const auto tap = [&](s32 column, s32 row) __attribute__((always_inline)) {
      return isWithin(column, lastX) && isWithin(row, lastY) ? Pixel::load(at(column, row))
                                                             : outside;
    };
    blend(tap(x.first, y.first), tap(x.second, y.first), tap(x.first, y.second),
          tap(x.second, y.second), x.fraction, y.fraction)
        .store(out);
  }

  /// Four one-channel pixels whose windows lie inside, pixels 0 and 1 in the lanes of x[0] and
  /// y[0], 2 and 3 in those of x[1] and y[1], of which the first `count` are written. All four
  /// positions must be ones that may be read at. The first `singles` take their positions in
  /// single precision.
  ZUB_INLINE void innerFour(const Vec<f64> (&x)[2], const Vec<f64> (&y)[2], Index count,
                            int singles, T* out) const requires(channels == 1 && !isOneOf<T, f64>);

  /// The same for three or four channels: positions past `count` are not read at.
  ZUB_INLINE void innerFourPixels(const Vec<f64> (&x)[2], const Vec<f64> (&y)[2], int count,
                                  T* out) const requires(channels > 1 && !isOneOf<T, f64>);

  /// The taps and fractions of pixels j to j + 3 of a block, from their positions as for
  /// innerFourPixels(); those past the run are found but never read at.
  template <int capacity>
  ZUB_INLINE void findFour(const Vec<f64> (&x)[2], const Vec<f64> (&y)[2],
                           InnerBlock<T, capacity>& block, int j) const
      requires(channels > 1 && !isOneOf<T, f64>);

  /// The first `count` pixels of a block whose taps are found, written from `out` on: the same
  /// pixels as innerFourPixels() gives.
  template <int capacity>
  ZUB_INLINE void blendBlock(const InnerBlock<T, capacity>& block, int count, T* out) const
      requires(channels > 1 && !isOneOf<T, f64>);

 private:
  ZUB_INLINE void innerAt(AxisTaps<R> x, AxisTaps<R> y, T* out) const {
    const T* const top = at(x.first, y.first);
    const T* const bottom = at(x.first, y.second);
    blend(Pixel::load(top), Pixel::load(top + channels), Pixel::load(bottom),
          Pixel::load(bottom + channels), x.fraction, y.fraction)
        .store(out);
  }
};

namespace detail {

/// Indices and fractions of four positions along one axis.
struct FourTaps {
  Vec<s32> index;
  Vec<f32> fraction;
};

ZUB_INLINE FourTaps innerFourTaps(Vec<f64> low, Vec<f64> high, s32 last, int singles) {
  const Vec<s32> limit = splat<s32>(last - 1), zero = splat<s32>(0);
  const Vec<s32> fromDouble = max(min(truncateToInt(low, high), limit), zero);
  const Vecs<f64, 2> whole = toDouble(fromDouble);
  FourTaps taps{fromDouble, toFloat(low - whole[0], high - whole[1])};
  if (singles > 0) {
    const Vec<f32> single = toFloat(low, high);
    const Vec<s32> fromSingle = max(min(truncateToInt(single), limit), zero);
    const Vec<f32> fraction = single - toFloat(fromSingle);
    if (singles >= 4) return {fromSingle, fraction};
    const Vec<s32> lead = less(Vec<s32>(_mm_setr_epi32(0, 1, 2, 3)), splat<s32>(singles));
    taps = {select(lead, fromSingle, taps.index),
            select(bitCast<f32>(lead), fraction, taps.fraction)};
  }
  return taps;
}

}  // namespace detail

template <class T, int channels>
ZUB_INLINE void LinearSampler<T, channels>::innerFour(const Vec<f64> (&x)[2],
                                                      const Vec<f64> (&y)[2], Index count,
                                                      int singles, T* out) const
    requires(channels == 1 && !isOneOf<T, f64>) {
  const detail::FourTaps columns = detail::innerFourTaps(x[0], x[1], lastX, singles);
  const detail::FourTaps rows = detail::innerFourTaps(y[0], y[1], lastY, singles);
  alignas(16) s32 column[4], row[4];
  store(column, columns.index);
  store(row, rows.index);
  const auto top = [&](int i) __attribute__((always_inline)) { return at(column[i], row[i]); };
  const auto bottom = [&](int i) __attribute__((always_inline)) {
    return at(column[i], row[i] + 1);
  };
  Vec<f32> tl, tr, bl, br;
  if constexpr (isOneOf<T, f32>) {
    using resize::loadHalves, resize::twoOfEach;
    const Vec<f32> t01 = loadHalves(top(0), top(1)), t23 = loadHalves(top(2), top(3));
    const Vec<f32> b01 = loadHalves(bottom(0), bottom(1)), b23 = loadHalves(bottom(2), bottom(3));
    tl = twoOfEach<0, 2>(t01, t23), tr = twoOfEach<1, 3>(t01, t23);
    bl = twoOfEach<0, 2>(b01, b23), br = twoOfEach<1, 3>(b01, b23);
  } else {
    // Each lane holds a pair of adjacent elements: the left one in its low half.
    using Pair = UnsignedOfSize<2 * sizeof(T)>;
    const auto pairs = [&](auto place) __attribute__((always_inline)) {
      alignas(16) u32 bits[4];
      unrolled<4>([&](auto i) __attribute__((always_inline)) {
        bits[i] = loadElement(reinterpret_cast<const Pair*>(place(i)));
      });
      return load(bits);
    };
    const Vec<u32> t = pairs(top), b = pairs(bottom);
    if constexpr (isOneOf<T, u8>) {
      // Both pairs of a window in one lane: TL, TR, BL, BR from the low byte up.
      const Vec<s32> w = bitCast<s32>(t | (b << 16)), byte = splat<s32>(0xFF);
      tl = toFloat(w & byte), tr = toFloat((w >> 8) & byte);
      bl = toFloat((w >> 16) & byte), br = toFloat(bitCast<s32>(bitCast<u32>(w) >> 24));
    } else {
      using Lane = std::conditional_t<isOneOf<T, s16>, s32, u32>;
      const auto left = [](Vec<u32> v) __attribute__((always_inline)) {
        return toFloat(bitCast<s32>(bitCast<Lane>(v << 16) >> 16));
      };
      const auto right = [](Vec<u32> v) __attribute__((always_inline)) {
        return toFloat(bitCast<s32>(bitCast<Lane>(v) >> 16));
      };
      tl = left(t), tr = right(t), bl = left(b), br = right(b);
    }
  }
  const Vec<f32> v = blendVerticalFirst(tl, tr, bl, br, columns.fraction, rows.fraction);
  if constexpr (isOneOf<T, f32>) {
    count == 4 ? store(out, v) : store(out, v, count);
  } else {
    const Vec<T> values = roundedLanes<T>(v);
    count == 4 ? storeFirst<4>(out, values) : store(out, values, count);
  }
}

namespace detail {

/// Two adjacent pixels of three or four channels, each in the lanes of one vector. The fourth
/// lane of a three-channel pixel is the next element, or zero; nothing past the pair is read.
template <int channels, class T>
ZUB_INLINE std::pair<Vec<f32>, Vec<f32>> loadPixelPair(const T* at, bool thirdFollows) {
  if constexpr (isOneOf<T, f32>) {
    if constexpr (channels == 4) {
      return {load(at), load(at + 4)};
    } else {
      return {load(at), shuffle<1, 2, 3, 3>(load(at + 2))};
    }
  } else {
    // Four elements at a time, which for three channels reach into a third pixel: where there is
    // one, that is cheaper than shifting the pair into place.
    if (channels == 4 || thirdFollows) {
      const auto four = [](const T* p) __attribute__((always_inline)) {
        return toFloat(extend<s32>(loadFirst<4>(p)));
      };
      return {four(at), four(at + channels)};
    }
    const Vec<T> both = loadFirst<2 * channels>(at);
    constexpr int secondBytes = channels * bytesOf<T>;
    const Vec<T> second = bitCast<T>(Vec<u8>(_mm_srli_si128(bitCast<u8>(both), secondBytes)));
    return {toFloat(extend<s32>(both)), toFloat(extend<s32>(second))};
  }
}

/// One pixel of three or four channels. With `more`, another pixel follows in memory and will
/// be written after this one, so that a three-channel pixel may be written as four elements.
template <int channels, class T>
ZUB_INLINE void storePixel(T* at, Vec<f32> v, bool more) {
  if constexpr (isOneOf<T, f32>) {
    if (channels == 4 || more)
      store(at, v);
    else
      storeFirst<3>(at, v);
  } else {
    const Vec<T> values = roundedLanes<T>(v);
    if (channels == 4 || more)
      storeFirst<4>(at, values);
    else
      storeFirst<3>(at, values);
  }
}

/// Two adjacent pixels; with `more`, as for storePixel().
template <int channels, class T>
ZUB_INLINE void storePixelPair(T* at, Vec<f32> a, Vec<f32> b, bool more) {
  if constexpr (isOneOf<T, f32>) {
    store(at, a);
    storePixel<channels>(at + channels, b, more);
  } else {
    Vec<T> both;
    if constexpr (isOneOf<T, u8>) {
      both = narrowSaturated<u8>(narrowSaturated<s16>(roundToInt(a), roundToInt(b)), zeros<s16>());
    } else {
      both = narrowSaturated<T>(roundToInt(a), roundToInt(b));
    }
    if constexpr (channels == 3) {
      // The second pixel's elements move down against the first's.
      const Vec<u8> packed =
          bytesOf<T> == 1 ? _mm_setr_epi8(0, 1, 2, 4, 5, 6, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1)
                          : _mm_setr_epi8(0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, -1, -1, -1, -1);
      both = shuffleBytes(both, packed);
      if (more)
        storeFirst<8>(at, both);
      else
        storeFirst<6>(at, both);
    } else {
      storeFirst<8>(at, both);
    }
  }
}

}  // namespace detail

template <class T, int channels>
ZUB_INLINE void LinearSampler<T, channels>::innerFourPixels(const Vec<f64> (&x)[2],
                                                            const Vec<f64> (&y)[2], int count,
                                                            T* out) const
    requires(channels > 1 && !isOneOf<T, f64>) {
  constexpr int singles = isOneOf<T, u8> ? 4 : 0;
  const detail::FourTaps columns = detail::innerFourTaps(x[0], x[1], lastX, singles);
  const detail::FourTaps rows = detail::innerFourTaps(y[0], y[1], lastY, singles);
  alignas(16) s32 column[4], row[4];
  store(column, columns.index), store(row, rows.index);
  const auto pixel = [&](auto i) __attribute__((always_inline)) {
    const T* const top = at(column[i], row[i]);
    const bool thirdFollows = column[i] + 1 < lastX;
    const auto [tl, tr] = detail::loadPixelPair<channels>(top, thirdFollows);
    const auto [bl, br] =
        detail::loadPixelPair<channels>(advanceBytes(top, src.step), thirdFollows);
    return blendVerticalFirst(tl, tr, bl, br, shuffle<i, i, i, i>(columns.fraction),
                              shuffle<i, i, i, i>(rows.fraction));
  };
  // In pairs, which integers round and narrow together.
  unrolled<2>([&](auto pair) __attribute__((always_inline)) {
    constexpr int first = 2 * pair;
    if (first >= count) return;
    T* const at = out + first * channels;
    const Vec<f32> a = pixel(std::integral_constant<int, first>{});
    if (first + 1 < count) {
      const Vec<f32> b = pixel(std::integral_constant<int, first + 1>{});
      detail::storePixelPair<channels>(at, a, b, first + 2 < count);
    } else {
      detail::storePixel<channels>(at, a, false);
    }
  });
}

template <class T, int channels>
template <int capacity>
ZUB_INLINE void LinearSampler<T, channels>::findFour(const Vec<f64> (&x)[2], const Vec<f64> (&y)[2],
                                                     InnerBlock<T, capacity>& block, int j) const
    requires(channels > 1 && !isOneOf<T, f64>) {
  constexpr int singles = isOneOf<T, u8> ? 4 : 0;
  const detail::FourTaps columns = detail::innerFourTaps(x[0], x[1], lastX, singles);
  const detail::FourTaps rows = detail::innerFourTaps(y[0], y[1], lastY, singles);
  if (src.step >= -0x7FFFFFFF - 1 && src.step <= 0x7FFFFFFF) {
    // Rows times the step and columns times the pixel in 64-bit lanes, rows and columns 0 and 2,
    // then 1 and 3; columns are never negative.
    constexpr int pixelBytes = channels * int(sizeof(T));
    const __m128i step = _mm_set1_epi64x(src.step), bytes = _mm_set1_epi64x(pixelBytes);
    const __m128i origin = _mm_set1_epi64x(s64(reinterpret_cast<std::uintptr_t>(src.data)));
    const __m128i r = rows.index.raw, c = columns.index.raw;
    const __m128i even =
        _mm_add_epi64(origin, _mm_add_epi64(_mm_mul_epi32(r, step), _mm_mul_epu32(c, bytes)));
    const __m128i odd =
        _mm_add_epi64(origin, _mm_add_epi64(_mm_mul_epi32(_mm_srli_epi64(r, 32), step),
                                            _mm_mul_epu32(_mm_srli_epi64(c, 32), bytes)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(block.top + j), _mm_unpacklo_epi64(even, odd));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(block.top + j + 2), _mm_unpackhi_epi64(even, odd));
  } else {
    alignas(16) s32 column[4], row[4];
    store(column, columns.index), store(row, rows.index);
    unrolled<4>([&](auto i)
                    __attribute__((always_inline)) { block.top[j + i] = at(column[i], row[i]); });
  }
  unrolled<4>([&](auto i) __attribute__((always_inline)) {
    store(block.fx[j + i], shuffle<i, i, i, i>(columns.fraction));
    store(block.fy[j + i], shuffle<i, i, i, i>(rows.fraction));
  });
  if constexpr (channels == 3 && !isOneOf<T, f32>) {
    const Vec<s32> lastPair = greater(columns.index, splat<s32>(lastX - 2));
    block.lastPairs |= u32(laneBits(lastPair)) << j;
  }
}

template <class T, int channels>
template <int capacity>
ZUB_INLINE void LinearSampler<T, channels>::blendBlock(const InnerBlock<T, capacity>& block,
                                                       int count, T* out) const
    requires(channels > 1 && !isOneOf<T, f64>) {
  const Index step = src.step;
  const auto pixels = [&](auto checked) __attribute__((always_inline)) {
    const auto pixel = [&](int j) __attribute__((always_inline)) {
      const T* const top = block.top[j];
      const bool thirdFollows = !checked || !(block.lastPairs >> j & 1);
      const auto [tl, tr] = detail::loadPixelPair<channels>(top, thirdFollows);
      const auto [bl, br] = detail::loadPixelPair<channels>(advanceBytes(top, step), thirdFollows);
      return blendVerticalFirst(tl, tr, bl, br, load(block.fx[j]), load(block.fy[j]));
    };
    int j = 0;
    for (; j + 2 <= count; j += 2) {
      const Vec<f32> a = pixel(j), b = pixel(j + 1);
      detail::storePixelPair<channels>(out + j * channels, a, b, j + 2 < count);
    }
    if (j < count) detail::storePixel<channels>(out + j * channels, pixel(j), false);
  };
  if (block.lastPairs == 0)
    pixels(std::false_type{});
  else
    pixels(std::true_type{});
}

}  // namespace zub::warp::linear
