// Arithmetic on vectors. Integer operators wrap; the saturating forms say so.
#pragma once

#include "core/simd/vec.hpp"

namespace zub {

// Gives each vector operation a plain name by choosing an SSE instruction for the lane type at
// compile time, so no type test is left at run time. Floats are tested before the branches on
// size, because f32 and f64 have the sizes of integer lanes. Addition, subtraction, left shifts
// and the low half of a product give the same bits for signed and unsigned integers, so size alone
// selects there; saturation, minimum, maximum, high product and right shift must also know the
// sign. The functions keep no state, and the comparisons are built on some of them.
template <class T>
ZUB_INLINE Vec<T> operator+(Vec<T> a, Vec<T> b) {
  if constexpr (isOneOf<T, f32>)
    return _mm_add_ps(a.raw, b.raw);
  else if constexpr (isOneOf<T, f64>)
    return _mm_add_pd(a.raw, b.raw);
  else if constexpr (sizeof(T) == 1)
    return _mm_add_epi8(a.raw, b.raw);
  else if constexpr (sizeof(T) == 2)
    return _mm_add_epi16(a.raw, b.raw);
  else if constexpr (sizeof(T) == 4)
    return _mm_add_epi32(a.raw, b.raw);
  else
    return _mm_add_epi64(a.raw, b.raw);
}

// Wraps for integers: 3 - 5 in u8 lanes gives 254, where subSaturated() gives 0.
template <class T>
ZUB_INLINE Vec<T> operator-(Vec<T> a, Vec<T> b) {
  if constexpr (isOneOf<T, f32>)
    return _mm_sub_ps(a.raw, b.raw);
  else if constexpr (isOneOf<T, f64>)
    return _mm_sub_pd(a.raw, b.raw);
  else if constexpr (sizeof(T) == 1)
    return _mm_sub_epi8(a.raw, b.raw);
  else if constexpr (sizeof(T) == 2)
    return _mm_sub_epi16(a.raw, b.raw);
  else if constexpr (sizeof(T) == 4)
    return _mm_sub_epi32(a.raw, b.raw);
  else
    return _mm_sub_epi64(a.raw, b.raw);
}

/// Integers keep the low half of the product.
template <class T>
ZUB_INLINE Vec<T> operator*(Vec<T> a, Vec<T> b) {
  // SSE has no multiplication of 8-bit lanes. In u16 lanes, 300 * 300 = 90000 leaves 24464 here,
  // and mulHigh() gives the 1 that is lost.
  static_assert(isOneOf<T, f32, f64, u16, s16, u32, s32>);
  if constexpr (isOneOf<T, f32>)
    return _mm_mul_ps(a.raw, b.raw);
  else if constexpr (isOneOf<T, f64>)
    return _mm_mul_pd(a.raw, b.raw);
  else if constexpr (sizeof(T) == 2)
    return _mm_mullo_epi16(a.raw, b.raw);
  else
    return _mm_mullo_epi32(a.raw, b.raw);
}

template <class T>
ZUB_INLINE Vec<T> operator/(Vec<T> a, Vec<T> b) {
  // SSE divides only floating-point lanes, so the last branch is for f64. A zero divisor gives an
  // infinity or NaN as in scalar code.
  if constexpr (isOneOf<T, f32>)
    return _mm_div_ps(a.raw, b.raw);
  else
    return _mm_div_pd(a.raw, b.raw);
}

template <class T>
ZUB_INLINE Vec<T>& operator+=(Vec<T>& a, Vec<T> b) {
  return a = a + b;
}

template <class T>
ZUB_INLINE Vec<T>& operator-=(Vec<T>& a, Vec<T> b) {
  return a = a - b;
}

template <class T>
ZUB_INLINE Vec<T>& operator*=(Vec<T>& a, Vec<T> b) {
  return a = a * b;
}

template <class T>
ZUB_INLINE Vec<T> addSaturated(Vec<T> a, Vec<T> b) {
  // Saturating instructions exist for 8-bit and 16-bit lanes only. In u8, 200 + 100 gives 255; in
  // s8, -100 + -100 gives -128.
  static_assert(sizeof(T) <= 2);
  if constexpr (isOneOf<T, u8>)
    return _mm_adds_epu8(a.raw, b.raw);
  else if constexpr (isOneOf<T, s8>)
    return _mm_adds_epi8(a.raw, b.raw);
  else if constexpr (isOneOf<T, u16>)
    return _mm_adds_epu16(a.raw, b.raw);
  else
    return _mm_adds_epi16(a.raw, b.raw);
}

template <class T>
ZUB_INLINE Vec<T> subSaturated(Vec<T> a, Vec<T> b) {
  // An unsigned lane stops at 0, and an s16 lane at -32768 or 32767.
  static_assert(sizeof(T) <= 2);
  if constexpr (isOneOf<T, u8>)
    return _mm_subs_epu8(a.raw, b.raw);
  else if constexpr (isOneOf<T, s8>)
    return _mm_subs_epi8(a.raw, b.raw);
  else if constexpr (isOneOf<T, u16>)
    return _mm_subs_epu16(a.raw, b.raw);
  else
    return _mm_subs_epi16(a.raw, b.raw);
}

/// a < b ? a : b, so a NaN in either, or two zeros, give b.
template <class T>
ZUB_INLINE Vec<T> min(Vec<T> a, Vec<T> b) {
  // SSE4.1 has no minimum for 64-bit integers, while f64 passes through isFloat. The sign matters:
  // the byte 0xFF is 255 as u8 but -1 as s8.
  static_assert(isFloat<T> || sizeof(T) <= 4);
  if constexpr (isOneOf<T, f32>)
    return _mm_min_ps(a.raw, b.raw);
  else if constexpr (isOneOf<T, f64>)
    return _mm_min_pd(a.raw, b.raw);
  else if constexpr (isOneOf<T, u8>)
    return _mm_min_epu8(a.raw, b.raw);
  else if constexpr (isOneOf<T, s8>)
    return _mm_min_epi8(a.raw, b.raw);
  else if constexpr (isOneOf<T, u16>)
    return _mm_min_epu16(a.raw, b.raw);
  else if constexpr (isOneOf<T, s16>)
    return _mm_min_epi16(a.raw, b.raw);
  else if constexpr (isOneOf<T, u32>)
    return _mm_min_epu32(a.raw, b.raw);
  else
    return _mm_min_epi32(a.raw, b.raw);
}

/// a > b ? a : b, so a NaN in either, or two zeros, give b.
template <class T>
ZUB_INLINE Vec<T> max(Vec<T> a, Vec<T> b) {
  // greaterOrEqual() relies on this for integers of up to 32 bits, where a >= b exactly when
  // max(a, b) equals a.
  static_assert(isFloat<T> || sizeof(T) <= 4);
  if constexpr (isOneOf<T, f32>)
    return _mm_max_ps(a.raw, b.raw);
  else if constexpr (isOneOf<T, f64>)
    return _mm_max_pd(a.raw, b.raw);
  else if constexpr (isOneOf<T, u8>)
    return _mm_max_epu8(a.raw, b.raw);
  else if constexpr (isOneOf<T, s8>)
    return _mm_max_epi8(a.raw, b.raw);
  else if constexpr (isOneOf<T, u16>)
    return _mm_max_epu16(a.raw, b.raw);
  else if constexpr (isOneOf<T, s16>)
    return _mm_max_epi16(a.raw, b.raw);
  else if constexpr (isOneOf<T, u32>)
    return _mm_max_epu32(a.raw, b.raw);
  else
    return _mm_max_epi32(a.raw, b.raw);
}

/// A NaN gives `low`.
template <class T>
ZUB_INLINE Vec<T> clamp(Vec<T> v, Vec<T> low, Vec<T> high) {
  // The order of arguments matters: max() returns its second operand for a NaN, hence `low`. With
  // max(low, v) the NaN would go on to min(), which would give `high`. If low exceeds high, the
  // result is `high`.
  return min(max(v, low), high);
}

/// The lowest integer stays as it is, which is its magnitude when read as unsigned.
template <class T>
ZUB_INLINE Vec<T> abs(Vec<T> v) {
  static_assert(isOneOf<T, f32, f64, s8, s16, s32>);
  // -0.0 has only the sign bit set, so removing its bits leaves the magnitude.
  if constexpr (isFloat<T>)
    return without(v, splat<T>(T(-0.0)));
  else if constexpr (sizeof(T) == 1)
    return _mm_abs_epi8(v.raw);
  else if constexpr (sizeof(T) == 2)
    return _mm_abs_epi16(v.raw);
  else
    return _mm_abs_epi32(v.raw);
}

// For f32 and f64 only. Lanes below zero give NaN, and -0.0 stays -0.0.
template <class T>
ZUB_INLINE Vec<T> sqrt(Vec<T> v) {
  if constexpr (isOneOf<T, f32>)
    return _mm_sqrt_ps(v.raw);
  else
    return _mm_sqrt_pd(v.raw);
}

/// (a + b + 1) >> 1, without overflow.
template <class T>
ZUB_INLINE Vec<T> averageUp(Vec<T> a, Vec<T> b) {
  // Halves go up: 1 and 2 give 2, and 254 and 255 give 255 although their sum exceeds a byte.
  static_assert(isOneOf<T, u8, u16>);
  if constexpr (isOneOf<T, u8>)
    return _mm_avg_epu8(a.raw, b.raw);
  else
    return _mm_avg_epu16(a.raw, b.raw);
}

/// The high half of the product.
template <class T>
ZUB_INLINE Vec<T> mulHigh(Vec<T> a, Vec<T> b) {
  // Unlike the low half, the high half depends on the sign: 0xFFFF times 1 gives 0 for u16, but -1
  // for s16.
  static_assert(isOneOf<T, u16, s16>);
  if constexpr (isOneOf<T, u16>)
    return _mm_mulhi_epu16(a.raw, b.raw);
  else
    return _mm_mulhi_epi16(a.raw, b.raw);
}

/// a[2i] * b[2i] + a[2i + 1] * b[2i + 1].
ZUB_INLINE Vec<s32> mulAddPairs(Vec<s16> a, Vec<s16> b) { return _mm_madd_epi16(a.raw, b.raw); }

/// The sum of |a - b| over each half.
ZUB_INLINE Vec<u64> sumAbsDiff(Vec<u8> a, Vec<u8> b) { return _mm_sad_epu8(a.raw, b.raw); }

/// The count of a shift that is known only at run time. A count beyond the lane shifts all out.
struct ShiftCount {
  __m128i raw;

  // Implicit, so that a plain int can initialise a count. The register's low 64 bits hold one
  // count for all lanes; a negative int is zero-extended and so acts as a huge count.
  ZUB_INLINE ShiftCount(int count) : raw(_mm_cvtsi32_si128(count)) {}
};

template <class T>
ZUB_INLINE Vec<T> operator<<(Vec<T> v, int count) {
  // SSE cannot shift 8-bit lanes; SaturatingShift casts bytes to u16 for this. An int argument
  // matches this overload exactly, so it is preferred to the ShiftCount one.
  static_assert(sizeof(T) >= 2);
  if constexpr (sizeof(T) == 2)
    return _mm_slli_epi16(v.raw, count);
  else if constexpr (sizeof(T) == 4)
    return _mm_slli_epi32(v.raw, count);
  else
    return _mm_slli_epi64(v.raw, count);
}

/// Arithmetic for signed lanes.
template <class T>
ZUB_INLINE Vec<T> operator>>(Vec<T> v, int count) {
  // s64 is left out because SSE has no arithmetic right shift for it. Signed lanes round down: -5
  // >> 1 gives -3.
  static_assert(isOneOf<T, u16, s16, u32, s32, u64>);
  if constexpr (isOneOf<T, u16>)
    return _mm_srli_epi16(v.raw, count);
  else if constexpr (isOneOf<T, s16>)
    return _mm_srai_epi16(v.raw, count);
  else if constexpr (isOneOf<T, u32>)
    return _mm_srli_epi32(v.raw, count);
  else if constexpr (isOneOf<T, s32>)
    return _mm_srai_epi32(v.raw, count);
  else
    return _mm_srli_epi64(v.raw, count);
}

template <class T>
ZUB_INLINE Vec<T> operator<<(Vec<T> v, ShiftCount count) {
  static_assert(sizeof(T) >= 2);
  if constexpr (sizeof(T) == 2)
    return _mm_sll_epi16(v.raw, count.raw);
  else if constexpr (sizeof(T) == 4)
    return _mm_sll_epi32(v.raw, count.raw);
  else
    return _mm_sll_epi64(v.raw, count.raw);
}

/// Arithmetic for signed lanes.
template <class T>
ZUB_INLINE Vec<T> operator>>(Vec<T> v, ShiftCount count) {
  // With signed lanes, a count beyond the lane leaves copies of the sign bit, so the result is 0
  // or -1. RoundingShift builds on this operator: for 7 and a shift of 1, the quotient 3 is odd,
  // so (7 + 0 + 1) >> 1 gives 4.
  static_assert(isOneOf<T, u16, s16, u32, s32, u64>);
  if constexpr (isOneOf<T, u16>)
    return _mm_srl_epi16(v.raw, count.raw);
  else if constexpr (isOneOf<T, s16>)
    return _mm_sra_epi16(v.raw, count.raw);
  else if constexpr (isOneOf<T, u32>)
    return _mm_srl_epi32(v.raw, count.raw);
  else if constexpr (isOneOf<T, s32>)
    return _mm_sra_epi32(v.raw, count.raw);
  else
    return _mm_srl_epi64(v.raw, count.raw);
}

}  // namespace zub
