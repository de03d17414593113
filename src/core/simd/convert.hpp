// Changing the type of lanes.
#pragma once

#include "core/simd/compare.hpp"
#include "core/simd/shuffle.hpp"

namespace zub {

/// The low lanes of an integer vector, as many as fit, each extended to the wider integer To.
template <class To, class From>
ZUB_INLINE Vec<To> extend(Vec<From> v) {
  static_assert(!isFloat<To> && sizeof(To) >= sizeof(From));
  if constexpr (sizeof(To) == sizeof(From))
    return v.raw;
  else if constexpr (isOneOf<From, u8> && sizeof(To) == 2)
    return _mm_cvtepu8_epi16(v.raw);
  else if constexpr (isOneOf<From, s8> && sizeof(To) == 2)
    return _mm_cvtepi8_epi16(v.raw);
  else if constexpr (isOneOf<From, u8> && sizeof(To) == 4)
    return _mm_cvtepu8_epi32(v.raw);
  else if constexpr (isOneOf<From, s8> && sizeof(To) == 4)
    return _mm_cvtepi8_epi32(v.raw);
  else if constexpr (isOneOf<From, u16> && sizeof(To) == 4)
    return _mm_cvtepu16_epi32(v.raw);
  else if constexpr (isOneOf<From, s16> && sizeof(To) == 4)
    return _mm_cvtepi16_epi32(v.raw);
  else if constexpr (isOneOf<From, u32>)
    return _mm_cvtepu32_epi64(v.raw);
  else if constexpr (isOneOf<From, s32>)
    return _mm_cvtepi32_epi64(v.raw);
  else
    return extend<To>(extend<Wide<From>>(v));
}

template <class T>
ZUB_INLINE Vec<Wide<T>> widenLow(Vec<T> v) {
  return extend<Wide<T>>(v);
}

template <class T>
ZUB_INLINE Vec<Wide<T>> widenHigh(Vec<T> v) {
  if constexpr (std::is_unsigned_v<T>)
    return zipHigh(v, zeros<T>()).raw;
  else
    return extend<Wide<T>>(slide<lanesOf<T> / 2>(v, v));
}

ZUB_INLINE Vec<f32> toFloat(Vec<s32> v) { return _mm_cvtepi32_ps(v.raw); }
ZUB_INLINE Vec<f32> toFloat(Vec<f64> low, Vec<f64> high) {
  return _mm_movelh_ps(_mm_cvtpd_ps(low.raw), _mm_cvtpd_ps(high.raw));
}

ZUB_INLINE Vecs<f64, 2> toDouble(Vec<s32> v) {
  return {_mm_cvtepi32_pd(v.raw), _mm_cvtepi32_pd(zipHigh(bitCast<u64>(v), bitCast<u64>(v)).raw)};
}
ZUB_INLINE Vecs<f64, 2> toDouble(Vec<f32> v) {
  return {_mm_cvtps_pd(v.raw), _mm_cvtps_pd(_mm_movehl_ps(v.raw, v.raw))};
}

/// In the current rounding mode. Here and in truncateToInt, NaN and values beyond s32 give -2^31.
ZUB_INLINE Vec<s32> roundToInt(Vec<f32> v) { return _mm_cvtps_epi32(v.raw); }
ZUB_INLINE Vec<s32> roundToInt(Vec<f64> low, Vec<f64> high) {
  return _mm_unpacklo_epi64(_mm_cvtpd_epi32(low.raw), _mm_cvtpd_epi32(high.raw));
}

ZUB_INLINE Vec<s32> truncateToInt(Vec<f32> v) { return _mm_cvttps_epi32(v.raw); }
ZUB_INLINE Vec<s32> truncateToInt(Vec<f64> low, Vec<f64> high) {
  return _mm_unpacklo_epi64(_mm_cvttpd_epi32(low.raw), _mm_cvttpd_epi32(high.raw));
}

/// All lanes of an integer vector as the wider To, which is an integer or f32.
template <class To, class From>
ZUB_INLINE Vecs<To, sizeof(To) / sizeof(From)> widen(Vec<From> v) {
  Vecs<To, sizeof(To) / sizeof(From)> wide;
  unrolled<sizeof(To) / sizeof(From)>([&](auto i) {
    const Vec<From> part = slide<i * lanesOf<To>>(v, v);
    if constexpr (isOneOf<To, f32>)
      wide[i] = toFloat(extend<s32>(part));
    else
      wide[i] = extend<To>(part);
  });
  return wide;
}

/// One vector of To, an integer or f32, from as many elements as it has lanes.
template <class To, class From>
ZUB_INLINE Vec<To> loadAs(const From* src, Whole = {}) {
  if constexpr (isOneOf<To, From>)
    return load(src);
  else if constexpr (isOneOf<To, f32>)
    return toFloat(loadAs<s32>(src));
  else
    return extend<To>(loadFirst<lanesOf<To>>(src));
}

template <class To, class From>
ZUB_INLINE Vec<To> loadAs(const From* src, Index count) {
  if constexpr (isOneOf<To, From>)
    return load(src, count);
  else if constexpr (isOneOf<To, f32>)
    return toFloat(loadAs<s32>(src, count));
  else
    return extend<To>(load(src, count < lanesOf<To> ? count : lanesOf<To>));
}

/// Two vectors of signed lanes in one of half the width, each clamped to the range of To.
template <class To, class From>
ZUB_INLINE Vec<To> narrowSaturated(Vec<From> low, Vec<From> high) {
  static_assert(isOneOf<From, s16, s32> && 2 * sizeof(To) == sizeof(From));
  if constexpr (isOneOf<To, u8>)
    return _mm_packus_epi16(low.raw, high.raw);
  else if constexpr (isOneOf<To, s8>)
    return _mm_packs_epi16(low.raw, high.raw);
  else if constexpr (isOneOf<To, u16>)
    return _mm_packus_epi32(low.raw, high.raw);
  else
    return _mm_packs_epi32(low.raw, high.raw);
}

/// The reverse of widen().
template <class To, class From, int count>
ZUB_INLINE Vec<To> narrowSaturated(Vecs<From, count> wide) {
  if constexpr (count == 1) {
    return wide[0];
  } else if constexpr (count == 2) {
    return narrowSaturated<To>(wide[0], wide[1]);
  } else {
    return narrowSaturated<To>(narrowSaturated<s16>(wide[0], wide[1]),
                               narrowSaturated<s16>(wide[2], wide[3]));
  }
}

}  // namespace zub
