// Moving lanes about, within a vector and between vectors.
#pragma once

#include <array>

#include "core/simd/memory.hpp"

namespace zub {

/// a0 b0 a1 b1 ... from the low halves.
template <class T>
ZUB_INLINE Vec<T> zipLow(Vec<T> a, Vec<T> b) {
  if constexpr (isOneOf<T, f32>)
    return _mm_unpacklo_ps(a.raw, b.raw);
  else if constexpr (isOneOf<T, f64>)
    return _mm_unpacklo_pd(a.raw, b.raw);
  else if constexpr (sizeof(T) == 1)
    return _mm_unpacklo_epi8(a.raw, b.raw);
  else if constexpr (sizeof(T) == 2)
    return _mm_unpacklo_epi16(a.raw, b.raw);
  else if constexpr (sizeof(T) == 4)
    return _mm_unpacklo_epi32(a.raw, b.raw);
  else
    return _mm_unpacklo_epi64(a.raw, b.raw);
}

/// The same from the high halves.
template <class T>
ZUB_INLINE Vec<T> zipHigh(Vec<T> a, Vec<T> b) {
  if constexpr (isOneOf<T, f32>)
    return _mm_unpackhi_ps(a.raw, b.raw);
  else if constexpr (isOneOf<T, f64>)
    return _mm_unpackhi_pd(a.raw, b.raw);
  else if constexpr (sizeof(T) == 1)
    return _mm_unpackhi_epi8(a.raw, b.raw);
  else if constexpr (sizeof(T) == 2)
    return _mm_unpackhi_epi16(a.raw, b.raw);
  else if constexpr (sizeof(T) == 4)
    return _mm_unpackhi_epi32(a.raw, b.raw);
  else
    return _mm_unpackhi_epi64(a.raw, b.raw);
}

/// Byte i of the result is byte indices[i] of v, or zero where that index has its top bit set.
template <class T>
ZUB_INLINE Vec<T> shuffleBytes(Vec<T> v, Vec<u8> indices) {
  return bitCast<T>(Vec<u8>(_mm_shuffle_epi8(bitCast<u8>(v).raw, indices.raw)));
}

/// The lanes of v with the given indices.
template <int i0, int i1, int i2, int i3, class T>
ZUB_INLINE Vec<T> shuffle(Vec<T> v) {
  static_assert(sizeof(T) == 4);
  constexpr int order = _MM_SHUFFLE(i3, i2, i1, i0);
  return bitCast<T>(Vec<u32>(_mm_shuffle_epi32(bitCast<u32>(v).raw, order)));
}

/// A vector's worth of the run `low`, `high`, starting at lane `first`.
template <int first, class T>
ZUB_INLINE Vec<T> slide(Vec<T> low, Vec<T> high) {
  // The compiler keeps an alignment by 0 or by a whole vector as a shuffle, not a copy.
  if constexpr (first == 0) {
    return low;
  } else if constexpr (first == lanesOf<T>) {
    return high;
  }
  return bitCast<T>(
      Vec<u8>(_mm_alignr_epi8(bitCast<u8>(high).raw, bitCast<u8>(low).raw, first * bytesOf<T>)));
}

/// Combines all lanes by halving: the high half onto the low half, until one lane is left.
template <class T, class Combine>
ZUB_INLINE T foldLanes(Vec<T> v, Combine combine) {
  unrolled<std::countr_zero(u32{lanesOf<T>})>(
      [&](auto round) { v = combine(v, slide<(lanesOf<T> / 2 >> round)>(v, v)); });
  return lane<0>(v);
}

template <class T>
ZUB_INLINE T sumOfLanes(Vec<T> v) {
  return foldLanes(v, [](Vec<T> a, Vec<T> b) { return a + b; });
}

/// Transposes a square of as many vectors as each has lanes.
template <class T>
ZUB_INLINE Vecs<T, lanesOf<T>> transposed(Vecs<T, lanesOf<T>> rows) {
  constexpr int half = lanesOf<T> / 2;
  unrolled<std::countr_zero(u32{lanesOf<T>})>([&](auto) __attribute__((always_inline)) {
    const auto before = rows;
    unrolled<half>([&](auto i) {
      rows[2 * i] = zipLow(before[i], before[i + half]);
      rows[2 * i + 1] = zipHigh(before[i], before[i + half]);
    });
  });
  return rows;
}

/// What a lane map of rearrange() returns for a lane that is to be zero.
inline constexpr int noLane = -1;

namespace detail {
inline constexpr u8 zeroByte = 0x80;

struct ByteShuffle {
  alignas(vectorBytes) u8 indices[vectorBytes];
  bool used;
};

/// The shuffle that brings to vector `out` of the result what vector `in` has for it.
template <class T, class SourceOf, int out, int in>
inline constexpr ByteShuffle contribution = [] {
  ByteShuffle shuffle{};
  for (int byte = 0; byte < vectorBytes; ++byte) {
    const int source = SourceOf{}(out * lanesOf<T> + byte / bytesOf<T>);
    const bool here = source != noLane && source / lanesOf<T> == in;
    shuffle.indices[byte] = here ? source % lanesOf<T> * bytesOf<T> + byte % bytesOf<T> : zeroByte;
    shuffle.used |= here;
  }
  return shuffle;
}();
}  // namespace detail

/// Any fixed rearrangement: lane i of the result is lane sourceOf(i) of the input, both counted
/// through all their vectors. `sourceOf` captures nothing and is evaluated at compile time.
template <int outCount, class T, int inCount, class SourceOf>
ZUB_INLINE Vecs<T, outCount> rearrange(Vecs<T, inCount> input, SourceOf) {
  Vecs<T, outCount> output;
  unrolled<outCount>([&](auto out) {
    Vec<u8> bytes = zeros<u8>();
    unrolled<inCount>([&](auto in) {
      constexpr auto& shuffle =
          detail::contribution<T, SourceOf, decltype(out)::value, decltype(in)::value>;
      if constexpr (shuffle.used) {
        bytes = bytes | shuffleBytes(bitCast<u8>(input[in]), load(shuffle.indices));
      }
    });
    output[out] = bitCast<T>(bytes);
  });
  return output;
}

/// From a run of pixels to one vector for each channel.
template <class T, int channels>
ZUB_INLINE Vecs<T, channels> deinterleave(Vecs<T, channels> pixels) {
  if constexpr (channels == 4 && sizeof(T) <= 4) {
    // Sorting each vector by channel first leaves a transposition of 32-bit lanes.
    constexpr auto byChannel = [](int at) {
      constexpr int pixelsInVector = lanesOf<T> / 4;
      return at % pixelsInVector * 4 + at / pixelsInVector;
    };
    Vecs<u32, 4> sorted;
    unrolled<4>([&](auto i) {
      if constexpr (sizeof(T) < 4) {
        pixels[i] = rearrange<1>(Vecs<T, 1>{pixels[i]}, byChannel)[0];
      }
      sorted[i] = bitCast<u32>(pixels[i]);
    });
    sorted = transposed<u32>(sorted);
    unrolled<4>([&](auto i) { pixels[i] = bitCast<T>(sorted[i]); });
    return pixels;
  } else {
    return rearrange<channels>(pixels,
                               [](int at) { return at % lanesOf<T> * channels + at / lanesOf<T>; });
  }
}

/// From one vector for each channel to a run of pixels.
template <class T, int channels>
ZUB_INLINE Vecs<T, channels> interleave(Vecs<T, channels> planes) {
  if constexpr (channels == 2) {
    return {zipLow(planes[0], planes[1]), zipHigh(planes[0], planes[1])};
  } else if constexpr (channels == 4) {
    const auto even = interleave(Vecs<T, 2>{planes[0], planes[2]});
    const auto odd = interleave(Vecs<T, 2>{planes[1], planes[3]});
    return {zipLow(even[0], odd[0]), zipHigh(even[0], odd[0]), zipLow(even[1], odd[1]),
            zipHigh(even[1], odd[1])};
  } else {
    return rearrange<channels>(planes,
                               [](int at) { return at % channels * lanesOf<T> + at / channels; });
  }
}

}  // namespace zub
