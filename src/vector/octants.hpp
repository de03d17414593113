// Argument reduction for the sines and cosines of single doubles.
#pragma once

#include "vector/double_double.hpp"
#include "vector/tables.hpp"

namespace zub::math {

inline constexpr f64 octantsPerRadian = 1.2732395447351628;

/// From here on, a product with pi / 4 no longer gives a usable remainder.
inline constexpr f64 hugeAngle = 0x1p30;

/// The step of sineAt64th(), pi / 32, in three parts, and its reciprocal.
inline constexpr f64 piOver32[] = {0.09817477042088285, 3.798187816439979e-12,
                                   1.2639164054974691e-22};
inline constexpr f64 stepsOf64PerRadian = 10.185916357881302;

/// An angle as a number of quarter turns, and what is left over to either side.
template <class Rest>
struct InQuadrant {
  int quadrant;
  Rest rest;
};

/// For |x|, with the rest in units of pi / 4.
inline InQuadrant<DoubleDouble> nearestQuadrant(f64 x) {
  const u128 turn = fractionOfTurn(x);
  const u128 rest = turn << 2;  // signed, in units of 2^-127 octants
  constexpr u64 piece = (u64{1} << 40) - 1;
  const f64 high = f64(s64(rest >> 64) >> 16) * 0x1p-47;
  const f64 middle = f64(s64(rest >> 40 & piece)) * 0x1p-87,
            low = f64(s64(rest & piece)) * 0x1p-127;
  return {(int(turn >> 125) + 1) >> 1, exactSum(high, middle) + DoubleDouble{low, 0}};
}

}  // namespace zub::math
