// The notation that the elementary functions are written in.
#pragma once

#include "core/simd.hpp"

namespace zub::math {

template <class T>
inline constexpr T infinity = std::numeric_limits<T>::infinity();
template <class T>
inline constexpr int fractionBits = std::numeric_limits<T>::digits - 1;
template <class T>
inline constexpr int exponentBias = std::numeric_limits<T>::max_exponent - 1;

/// Adding it rounds to an integer, which then stands in the low bits of the sum.
template <class T>
inline constexpr T shifter = T(u64{3} << (fractionBits<T> - 1));

template <class T>
constexpr Bits<T> encoding(T x) {
  return std::bit_cast<Bits<T>>(x);
}
constexpr f32 floatOf(u32 bits) { return std::bit_cast<f32>(bits); }
constexpr f64 doubleOf(u64 bits) { return std::bit_cast<f64>(bits); }

template <class T>
constexpr bool hasSignBit(T x) {
  return encoding(x) >> (bitsOf<T> - 1);
}

template <class T>
constexpr T withoutLowBits(T x, int count) {
  return std::bit_cast<T>(encoding(x) >> count << count);
}

/// The exponent and the significand, as an integer, of a normal number.
template <class T>
constexpr int exponentOf(T x) {
  return int(encoding(x) << 1 >> (fractionBits<T> + 1)) - exponentBias<T>;
}
template <class T>
constexpr u64 significandOf(T x) {
  constexpr u64 leadingOne = u64{1} << fractionBits<T>;
  return (encoding(x) & (leadingOne - 1)) | leadingOne;
}

template <class T>
constexpr bool isFinite(T x) {
  return exponentOf(x) <= exponentBias<T>;
}

/// For an exponent of the normal range.
template <class T>
constexpr T powerOfTwo(int exponent) {
  return std::bit_cast<T>(Bits<T>(exponent + exponentBias<T>) << fractionBits<T>);
}

/// Hides a value from the compiler, so that arithmetic on it is done at run time and raises flags.
template <class T>
ZUB_INLINE T opaque(T x) {
  asm volatile("" : "+x"(x));
  return x;
}

// A scalar beside a vector stands for that value in every lane.
#define ZUB_MIXED_OPERATOR(op)                                         \
  template <class T>                                                   \
  ZUB_INLINE Vec<T> operator op(Vec<T> a, std::type_identity_t<T> b) { \
    return a op splat<T>(b);                                           \
  }                                                                    \
  template <class T>                                                   \
  ZUB_INLINE Vec<T> operator op(std::type_identity_t<T> a, Vec<T> b) { \
    return splat<T>(a) op b;                                           \
  }
ZUB_MIXED_OPERATOR(+)
ZUB_MIXED_OPERATOR(-)
ZUB_MIXED_OPERATOR(*)
ZUB_MIXED_OPERATOR(&)
#undef ZUB_MIXED_OPERATOR

template <class T>
ZUB_INLINE T laneAt(Vec<T> v, int index) {
  T lanes[lanesOf<T>];
  store(lanes, v);
  return lanes[index];
}

template <class T>
ZUB_INLINE Vec<T> signBits(Vec<T> v) {
  return v & T(-0.0);
}

/// The sign bit, where the integer in a sum with the shifter is odd.
template <class T>
ZUB_INLINE Vec<T> signIfOdd(Vec<T> shifted) {
  return bitCast<T>(bitCast<Bits<T>>(shifted) << (bitsOf<T> - 1));
}

/// A polynomial in a scalar or a vector, with its coefficients from the highest degree down.
template <class X, class T, std::size_t count>
ZUB_INLINE X horner(X x, const T (&coefficients)[count]) {
  X sum = x * coefficients[0] + coefficients[1];
  unrolled<count - 2>([&](int i) { sum = sum * x + coefficients[i + 2]; });
  return sum;
}

/// A number carried in two parts, the low one being what the high one has no room for.
template <class T>
struct Split {
  T high, low;
};

/// The sum and its rounding error, which is exact when |large| >= |small|.
template <class T>
ZUB_INLINE Split<T> orderedSum(T large, T small) {
  const T sum = large + small;
  return {sum, (large - sum) + small};
}

}  // namespace zub::math
