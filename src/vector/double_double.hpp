// Arithmetic on pairs of doubles, with about 104 bits, for the rare paths that need them.
#pragma once

#include "vector/floats.hpp"

namespace zub::math {

using DoubleDouble = Split<f64>;

// Holds for either order of magnitude, unlike a sum that needs the larger term first: the error is
// recovered from both operands.
inline DoubleDouble exactSum(f64 a, f64 b) {
  const f64 sum = a + b, fromB = sum - a;
  return {sum, (a - (sum - fromB)) + (b - fromB)};
}

// Multiplying by 2^27 + 1 splits each factor into halves whose partial products are exact. A
// factor so large that this overflows gives NaN in the low part.
inline DoubleDouble exactProduct(f64 a, f64 b) {
  const auto halves = [](f64 x) {
    const f64 spread = x * (0x1p27 + 1), high = spread - (spread - x);
    return DoubleDouble{high, x - high};
  };
  const DoubleDouble x = halves(a), y = halves(b);
  const f64 product = a * b;
  return {product,
          (((x.high * y.high - product) + x.high * y.low) + x.low * y.high) + x.low * y.low};
}

inline DoubleDouble operator+(DoubleDouble a, DoubleDouble b) {
  const DoubleDouble sum = exactSum(a.high, b.high);
  return orderedSum(sum.high, sum.low + (a.low + b.low));
}

inline DoubleDouble operator-(DoubleDouble a) { return {-a.high, -a.low}; }

// The product of the two low parts is left out, being below the precision kept.
inline DoubleDouble operator*(DoubleDouble a, DoubleDouble b) {
  const DoubleDouble product = exactProduct(a.high, b.high);
  return orderedSum(product.high, product.low + (a.high * b.low + a.low * b.high));
}

// One correction step: the remainder a - quotient * b, divided by b.high, becomes the low part.
inline DoubleDouble operator/(DoubleDouble a, DoubleDouble b) {
  const f64 quotient = a.high / b.high;
  const DoubleDouble remainder = a + b * DoubleDouble{-quotient, 0};
  return orderedSum(quotient, remainder.high / b.high);
}

}  // namespace zub::math
