// The vector type, its constants and its bitwise operations.
#pragma once

#include <nmmintrin.h>

#include <bit>
#include <utility>

#include "core/element.hpp"

namespace zub {

inline constexpr int vectorBytes = 16;

template <class T>
inline constexpr int lanesOf = vectorBytes / bytesOf<T>;

namespace detail {
template <class T>
struct RegisterOf {
  using Type = __m128i;
};
template <>
struct RegisterOf<f32> {
  using Type = __m128;
};
template <>
struct RegisterOf<f64> {
  using Type = __m128d;
};
}  // namespace detail

/// One register of T lanes. It converts to and from the intrinsics' type, so an instruction that
/// the vocabulary lacks is one call away.
template <class T>
struct Vec {
  using Lane = T;
  using Register = typename detail::RegisterOf<T>::Type;

  Register raw;

  Vec() = default;
  ZUB_INLINE Vec(Register raw) : raw(raw) {}
  ZUB_INLINE operator Register() const { return raw; }
};

/// Consecutive vectors: a run of lanes longer than a register, or one vector for each channel.
template <class T, int count>
struct Vecs {
  Vec<T> part[count];

  ZUB_INLINE Vec<T>& operator[](int i) { return part[i]; }
  ZUB_INLINE const Vec<T>& operator[](int i) const { return part[i]; }
};

/// Calls body(0) to body(count - 1), each with its index as a compile-time constant. Arrays of
/// vectors stay in registers only when their loops are unrolled like this.
template <int count, class Body>
[[gnu::always_inline, gnu::flatten]] inline void unrolled(Body&& body) {
  [&]<int... i>(std::integer_sequence<int, i...>) __attribute__((always_inline, flatten)) {
    (body(std::integral_constant<int, i>{}), ...);
  }
  (std::make_integer_sequence<int, count>{});
}

template <class To, class From>
ZUB_INLINE Vec<To> bitCast(Vec<From> v) {
  return reinterpret_cast<typename Vec<To>::Register>(v.raw);
}

template <class T>
ZUB_INLINE Vec<T> zeros() {
  return typename Vec<T>::Register{};
}

template <class T>
ZUB_INLINE Vec<T> allOnes() {
  return bitCast<T>(Vec<s32>(_mm_set1_epi32(-1)));
}

template <class T>
ZUB_INLINE Vec<T> splat(std::type_identity_t<T> value) {
  if constexpr (isOneOf<T, f32>)
    return _mm_set1_ps(value);
  else if constexpr (isOneOf<T, f64>)
    return _mm_set1_pd(value);
  else if constexpr (sizeof(T) == 1)
    return _mm_set1_epi8(char(value));
  else if constexpr (sizeof(T) == 2)
    return _mm_set1_epi16(short(value));
  else if constexpr (sizeof(T) == 4)
    return _mm_set1_epi32(int(value));
  else
    return _mm_set1_epi64x(s64(value));
}

/// A vector of the given lanes, lowest first.
template <class T, class... Values>
ZUB_INLINE Vec<T> vecOf(Values... values) {
  static_assert(sizeof...(Values) == lanesOf<T>);
  typedef T Lanes __attribute__((vector_size(vectorBytes)));
  return reinterpret_cast<typename Vec<T>::Register>(Lanes{T(values)...});
}

template <int index, class T>
ZUB_INLINE T lane(Vec<T> v) {
  static_assert(index >= 0 && index < lanesOf<T>);
  typedef T Lanes __attribute__((vector_size(vectorBytes)));
  return reinterpret_cast<Lanes>(v.raw)[index];
}

template <class T>
ZUB_INLINE Vec<T> operator&(Vec<T> a, Vec<T> b) {
  if constexpr (isOneOf<T, f32>)
    return _mm_and_ps(a.raw, b.raw);
  else if constexpr (isOneOf<T, f64>)
    return _mm_and_pd(a.raw, b.raw);
  else
    return _mm_and_si128(a.raw, b.raw);
}

template <class T>
ZUB_INLINE Vec<T> operator|(Vec<T> a, Vec<T> b) {
  if constexpr (isOneOf<T, f32>)
    return _mm_or_ps(a.raw, b.raw);
  else if constexpr (isOneOf<T, f64>)
    return _mm_or_pd(a.raw, b.raw);
  else
    return _mm_or_si128(a.raw, b.raw);
}

template <class T>
ZUB_INLINE Vec<T> operator^(Vec<T> a, Vec<T> b) {
  if constexpr (isOneOf<T, f32>)
    return _mm_xor_ps(a.raw, b.raw);
  else if constexpr (isOneOf<T, f64>)
    return _mm_xor_pd(a.raw, b.raw);
  else
    return _mm_xor_si128(a.raw, b.raw);
}

template <class T>
ZUB_INLINE Vec<T> operator~(Vec<T> v) {
  return v ^ allOnes<T>();
}

/// v & ~mask.
template <class T>
ZUB_INLINE Vec<T> without(Vec<T> v, Vec<T> mask) {
  if constexpr (isOneOf<T, f32>)
    return _mm_andnot_ps(mask.raw, v.raw);
  else if constexpr (isOneOf<T, f64>)
    return _mm_andnot_pd(mask.raw, v.raw);
  else
    return _mm_andnot_si128(mask.raw, v.raw);
}

}  // namespace zub
