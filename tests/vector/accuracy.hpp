// Errors in units in the last place, and arguments to measure them on.
#pragma once

#include "support/test_image.hpp"

namespace zub::test {

inline constexpr f64 inf = std::numeric_limits<f64>::infinity();
inline constexpr f64 nan = std::numeric_limits<f64>::quiet_NaN();

template <class T>
f64 ulpsOff(T actual, long double exact) {
  if (actual == T(exact) && (exact == 0 || std::isinf(actual))) return 0;
  if (std::isnan(actual)) return inf;
  const int exponent = std::max(std::ilogb(exact), std::numeric_limits<T>::min_exponent - 1);
  return f64(std::ldexp(std::abs(actual - exact), std::numeric_limits<T>::digits - 1 - exponent));
}

/// The same bits, or any two NaNs.
template <class T>
bool sameValue(T a, T b) {
  return sameBits(a, b) || (std::isnan(a) && std::isnan(b));
}

/// From 2^low to 2^high, evenly over the exponents.
inline f64 randomMagnitude(f64 low, f64 high) {
  return f64(std::exp2(0.0L + randomReal(low, high)));
}
inline f64 randomOfEitherSign(f64 low, f64 high) {
  return randomMagnitude(low, high) * (randomBits() & 1 ? 1 : -1);
}

}  // namespace zub::test
