// The sine and cosine of one value. The cosine is the sine a quarter turn further on.
#include "vector/control.hpp"
#include "vector/octants.hpp"
#include "vector/scalar.hpp"

namespace zub::math {
namespace {

// Below tinyAngle the term x^2 / 6 is under 2^-504, far less than half a unit in the last place of
// 1, so the sine rounds to x and the cosine to 1.
constexpr f64 tinyAngle = 0x1p-252, largeAngle = 90112;

/// sin(x + quarterTurns * pi / 2) from the nearest of 64 points, for |x| below largeAngle.
f64 ownSinCosImpl_64f(f64 x, int quarterTurns) {
  // As 90112 * 32 / pi is about 917,900, k stays below 2^20 in size and fits an int.
  const f64 k = _mm_cvtsd_f64(_mm_round_pd(_mm_set_sd(x * stepsOf64PerRadian), _MM_FROUND_NINT));
  // A quarter turn is 16 of the 64 steps. sineAt64th masks the step, so a negative k wraps round:
  // -1 reads step 63.
  const auto& [sine, slope] = sineAt64th(int(k) + 16 * quarterTurns);
  const f64 a = x - k * piOver32[0], b = a - k * piOver32[1];
  // Recovers the rounding error of b and adds the third part of the multiple, so the true
  // remainder is b - excess.
  const f64 excess = k * piOver32[2] - ((a - b) - k * piOver32[1]);

  const Split<f64> u = orderedSum(sine.high, slope.high * b);
  const Split<f64> w = orderedSum(u.high, b * slope.low);
  const f64 b2 = b * b, b4 = b2 * b2, cosine = slope.high + slope.low;
  const f64 odd = (-1.0 / 6 + b2 * (1.0 / 120)) + (-1.0 / 5040 + a * b * (1.0 / 362880)) * b4;
  const f64 even = (-0.5 + b2 * (1.0 / 24)) + (-1.0 / 720 + a * b * (1.0 / 40320)) * b4;
  // The sine's slope at the remainder is about cosine - sine.high * b. Times -excess, it makes up
  // for the part that b lacks.
  const f64 errors = ((excess * (sine.high * b - cosine) + sine.low) + u.low) + w.low;
  return w.high + ((errors + cosine * (b2 * b) * odd) + sine.high * b2 * even);
}

InQuadrant<f80> ownTrigReduce_64f(f64 angle) {
  if (angle < hugeAngle) {
    // Rounds to the nearest quadrant: octants 1 and 2 both give 1, octants 3 and 4 give 2. This
    // needs an angle that is not negative.
    const int quadrant = (int(angle * octantsPerRadian) + 1) / 2;
    return {quadrant, angle + 2 * quadrant * -0.785398163397448309628L};
  }
  const auto nearest = nearestQuadrant(angle);
  const f80 octants = f80(nearest.rest.high) + nearest.rest.low;
  return {nearest.quadrant, f64(octants * 0.7853981633670628 + octants * 3.038550253253096e-11)};
}

// The coefficients alternate between two chains in r^4, each from its highest degree down.
constexpr f80 sineOdd[] = {-7.64696137206991072030e-13L, -2.50521083823907482267e-8L,
                           -1.98412698412698375773e-4L, -1.66666666666666666671e-1L};
// With the factor s2 * r these give the terms in r^5, r^9, r^13 and r^17. sineOdd, with s * r,
// gives those in r^3 to r^15.
constexpr f80 sineEven[] = {2.79124516859529918153e-15L, 1.60590427812554795606e-10L,
                            2.75573192239811014602e-6L, 8.33333333333333333203e-3L};
constexpr f80 cosineOdd[] = {-1.14703613055861099094e-11L, -2.75573192181925455474e-7L,
                             -1.38888888888888818793e-3L, -0.5L};
constexpr f80 cosineEven[] = {4.74108864040949931669e-14L, 2.08767549834210237030e-9L,
                              2.48015873015782078796e-5L, 4.16666666666666666475e-2L};

/// sin(|x| + quarterTurns * pi / 2), for |x| from largeAngle on, or NaN.
f64 ownSinCosLarge_64f(f64 x, int quarterTurns) {
  // Infinity times zero is NaN, and a NaN stays one.
  if (!ownIsFinite_64f(x)) return x * -0.0;
  return withExtendedPrecision([&] {
    const InQuadrant<f80> reduced = ownTrigReduce_64f(ownAbs_64f(x));
    const int quadrant = reduced.quadrant + quarterTurns;
    // Quadrants 2 and 3 flip the sign. It goes into r, so the odd sine series carries it along,
    // while s is unaffected.
    const f80 sign = quadrant & 2 ? -1 : 1, r = sign * reduced.rest, s = r * r, s2 = s * s;
    if (quadrant & 1) {
      return f64(sign + sign * (s * horner(s2, cosineOdd) + s2 * horner(s2, cosineEven)));
    }
    return f64(r + r * (s * horner(s2, sineOdd) + s2 * horner(s2, sineEven)));
  });
}

}  // namespace
}  // namespace zub::math

namespace zub {

using namespace math;

f64 ownSin_64f(f64 x) {
  const u64 magnitude = encoding(ownAbs_64f(x));
  // As integers, the encodings of infinity and NaN exceed that of largeAngle, so this one test
  // sends them to the large path too.
  if (magnitude >= encoding(largeAngle)) {
    return ownSinCosLarge_64f(x, hasSignBit(x) ? 2 : 0);
  }
  if (magnitude >= encoding(tinyAngle)) return ownSinCosImpl_64f(x, 0);
  if (magnitude < encoding(std::numeric_limits<f64>::min())) return x;
  return (x * 0x1p55 - x) * 0x1p-55;  // x, with the inexact flag
}

f64 ownCos_64f(f64 x) {
  const u64 magnitude = encoding(ownAbs_64f(x));
  if (magnitude >= encoding(largeAngle)) return ownSinCosLarge_64f(x, 1);
  return magnitude >= encoding(tinyAngle) ? ownSinCosImpl_64f(x, 1) : 1 - ownAbs_64f(x);
}

}  // namespace zub
