// The vector cosine of doubles.
#include "vector/call_frame.hpp"
#include "vector/octants.hpp"
#include "vector/scalar.hpp"

namespace zub::math {
namespace {

constexpr f64 halfPi = 1.5707963267948966;

/// The cosine at one of the 512 points of a turn, which the low bits of `shifted` name.
const SinePoint<f64>& cosineAt512th(f64 shifted) {
  // 128 points are a quarter turn, and cos t = sin(t + a quarter turn). The remainder also wraps
  // negative steps, as the encoding is unsigned.
  return turnOfDoubles[(encoding(shifted) + 128) % 512];
}

/// The function of a table's point, a small offset further on. X is a double or a vector.
template <class X>
ZUB_INLINE X valueBeside(const SinePoint<X>& point, Split<X> offset) {
  // With s and c for the value and slope at the point, this is s + c r + s (cos r - 1) + c (sin r
  // - r). The two products with the slope are added to the value with their rounding errors kept
  // in `first.low` and `second.low`.
  const auto& [value, slope] = point;
  const X r = offset.high, z = r * r, wholeSlope = slope.high + slope.low;
  const Split<X> first = orderedSum(value.high, r * slope.high);
  const Split<X> second = orderedSum(first.high, r * slope.low);
  const X odd = horner(z, {0.008333322932609515, -0.1666666666665455}) * z * r;
  const X even = horner(z, {-0.0013888875887985619, 0.041666666666651524, -0.5}) * z;
  const X curvature = even * value.high + (odd * wholeSlope + (second.low + first.low));
  // The low part of the offset counts only through the derivative at r, c - s r. The largest term
  // is added last, so that the small ones are not lost one by one.
  return (((wholeSlope - value.high * r) * offset.low + value.low) + curvature) + second.high;
}

// Takes the angle as a 128-bit fraction of a turn, cut into 52, 52 and 24 bits, which doubles hold
// exactly. The nearest 512th of a turn picks the table's point, and what remains is turned into
// radians for valueBeside.
f64 cosineOfLarge(f64 x) {
  constexpr f64 shifterOf512ths = shifter<f64> / 512, twoPi = 4 * halfPi;
  constexpr Split<f64> twoPiParts = {6.283185303211212, 3.968374318722162e-09};
  constexpr u64 fractionField = (u64{1} << fractionBits<f64>)-1;
  const u128 turn = fractionOfTurn(x);
  // Placing the top 52 bits under the exponent of 1.0 gives 1 plus the fraction. The extra whole
  // turn is 512 steps, which the index drops.
  const f64 leading = doubleOf(encoding(1.0) | u64(turn >> 76));
  const f64 middle = f64(u64(turn >> 24) & fractionField) * 0x1p-104;
  const f64 trailing = f64(u32(turn) % (1 << 24)) * 0x1p-128;

  const f64 shifted = leading + shifterOf512ths;
  const Split<f64> turns = orderedSum(leading - (shifted - shifterOf512ths), middle);
  // The head keeps 26 bits and the high part of 2 pi has 27, so their product fits the 53 bits of
  // a double exactly. The other products are small enough to be rounded in `rest`.
  const f64 head = withoutLowBits(turns.high, 27), tail = turns.high - head;
  const f64 rest = (tail * twoPiParts.low + (turns.low + trailing) * twoPi) +
                   (head * twoPiParts.low + tail * twoPiParts.high);
  return valueBeside(cosineAt512th(shifted), orderedSum(head * twoPiParts.high, rest));
}

// Subtracts the nearest multiple of pi / 2 in five parts of pi / 4, largest first, carrying the
// error of each sum. The angle must stay moderate, both for the conversion to int and for exact
// products with the short leading parts; ownsCosTail_64f sends the others to reduceHuge.
InQuadrant<DoubleDouble> reduceByParts(f64 a) {
  constexpr f64 quarterPi[] = {0.7853975296020508, 6.337954800983425e-07, -8.256991011063031e-14,
                               -6.675151087907452e-20, 8.223128468162129e-27};
  // Octants pair up around each multiple of pi / 2: octants 1 and 2 give quadrant 1, octants 3 and
  // 4 give quadrant 2.
  const int quadrant = (int(a * octantsPerRadian) + 1) / 2;
  const f64 k = -2.0 * quadrant;
  const Split<f64> second = orderedSum(a + k * quarterPi[0], k * quarterPi[1]);
  const Split<f64> third = orderedSum(second.high, k * quarterPi[2]);
  const Split<f64> sum = orderedSum(third.high, second.low + third.low);
  const Split<f64> fourth = orderedSum(sum.high, k * quarterPi[3]);
  return {quadrant, orderedSum(fourth.high, (fourth.low + sum.low) + k * quarterPi[4])};
}

InQuadrant<DoubleDouble> reduceHuge(f64 a) {
  constexpr Split<f64> quarterPi = {0.7853981256484985, 3.774894977445941e-08};
  const auto [quadrant, octants] = nearestQuadrant(a);
  // Adding and subtracting the large multiple rounds to a short head, whose product with the short
  // high part of pi / 4 is exact.
  const f64 cut = octants.high * 0x1.8p26, head = (octants.high + cut) - cut;
  const f64 tail = (octants.high - head) + octants.low;
  return {quadrant,
          orderedSum(quarterPi.high * head, tail * quarterPi.high + (head + tail) * quarterPi.low)};
}

/// The cosine of a large finite x, from the nearest of 64 points.
f64 ownsCosTail_64f(f64 x) {
  // The cosine is even, so the sign can be dropped before the reduction.
  const f64 a = ownAbs_64f(x);
  const auto [quadrant, rest] = a < hugeAngle ? reduceByParts(a) : reduceHuge(a);
  const f64 n = (rest.high * stepsOf64PerRadian + shifter<f64>)-shifter<f64>;
  const auto [r, lost] = orderedSum(rest.high - n * piOver32[0], -n * piOver32[1]);
  const f64 rLow = (lost - n * piOver32[2]) + rest.low;

  // 16 of the 64 steps are a quarter turn. The 1 added turns the sine into a cosine: for quadrant
  // 1 and n = 0 the index is 32, and sin pi = cos(pi / 2). It also keeps the index positive when n
  // is negative.
  const auto& [value, slope] = sineAt64th(int(n) + 16 * (quadrant % 4 + 1));
  const f64 z = r * r, wholeSlope = slope.low + slope.high;
  const f64 odd = horner(z, {1.0 / 362880, -1.0 / 5040, 1.0 / 120, -1.0 / 6}) * z * r * wholeSlope;
  const f64 even = horner(z, {1.0 / 40320, -1.0 / 720, 1.0 / 24, -0.5}) * z * value.high;
  const Split<f64> first = orderedSum(value.high, slope.high * r);
  const Split<f64> second = orderedSum(first.high, slope.low * r);
  const f64 lows = first.low + ((wholeSlope - r * value.high) * rLow + value.low);
  return (((second.low + lows) + odd) + even) + second.high;
}

/// The default and fast variants: the sine of pi / 2 - |x|, less a multiple of pi.
template <MathVariant variant>
struct DoubleCos {
  // For x = 6, the complement -4.43 is nearest to -1 times pi, so r = 1.5 pi - 6 = -1.288. As -1
  // is odd the sign flips, and sin 1.288 = 0.960 = cos 6.
  static Vec<f64> ordinary(Vec<f64> x) {
    const Vec<f64> a = abs(x), complement = halfPi - a;
    const Vec<f64> shifted = complement * 0.3183098861837907 + shifter<f64>;
    const Vec<f64> r = multipleOfPiLess(0.5 - (shifted - shifter<f64>), a) ^ signIfOdd(shifted);
    const Vec<f64> z = r * r;
    // An x too small to change halfPi gives exactly 1 here, instead of the rounded polynomial at
    // pi / 2.
    return select(equal(complement, splat<f64>(halfPi)), splat<f64>(1), z * r * curvature(z) + r);
  }

  static Vec<f64> marked(Vec<f64> x) {
    // The negated comparison also marks NaNs, which compare false; `>` would let them through.
    return ~lessOrEqual(abs(halfPi - abs(x)), splat<f64>(0x1p23));
  }

  static ZubResult settle(f64* result, f64 x) {
    if (!isFinite(x)) return settleNonFiniteAngle(result, x);
    *result = variant == mathFast ? ownsCosTail_64f(x) : cosineOfLarge(x);
    return zubOk;
  }

 private:
  // Pi is subtracted in parts, the largest first, where it cancels against `a`. The third part of
  // the fast form is the sum of the last two of the default form.
  static Vec<f64> multipleOfPiLess(Vec<f64> multiple, Vec<f64> a) {
    const Vec<f64> rough = multiple * 1.5099578831723193e-07 + (multiple * 3.141592502593994 - a);
    if (variant == mathFast) return multiple * 1.0780605716316238e-14 + rough;
    return multiple * 6.564007085747001e-22 + (multiple * 1.078060505991553e-14 + rough);
  }

  /// (sin r - r) / r^3, in z = r^2.
  static Vec<f64> curvature(Vec<f64> z) {
    if (variant == mathFast) {
      return horner(z, {2.602272538419318e-06, -0.0001980808536178708, 0.008333046645248707,
                        -0.16666658839437162});
    }
    return horner(z, {-7.37280909726507e-13, 1.6048055576979365e-10, -2.505187912674299e-08,
                      2.755731658449074e-06, -0.00019841269824944275, 0.00833333333328519,
                      -0.16666666666666183});
  }
};

// Hides `ordinary` and `marked` but inherits `settle`, so its marked lanes go to cosineOfLarge.
// That works because the driver names the kernel type itself.
struct PreciseCos : DoubleCos<mathDefault> {
  static Vec<f64> ordinary(Vec<f64> x) {
    constexpr f64 stepsPerRadian = 81.48733086305042;
    constexpr f64 step[] = {0.012271846302610356, 4.747734770549973e-13, 1.5798955068718364e-23};
    const Vec<f64> shifted = x * stepsPerRadian + shifter<f64>, n = shifted - shifter<f64>;
    // The step is 2 pi / 512 in three parts. `lost` collects the second part's rounding error, and
    // the third part is taken off below.
    const auto [r, lost] = orderedSum(x - n * step[0], n * -step[1]);

    const SinePoint<f64>&a = cosineAt512th(lane<0>(shifted)), &b = cosineAt512th(lane<1>(shifted));
    const auto together = [](Split<f64> first, Split<f64> second) {
      return Split<Vec<f64>>{vecOf<f64>(first.high, second.high),
                             vecOf<f64>(first.low, second.low)};
    };
    return valueBeside<Vec<f64>>({together(a.value, b.value), together(a.slope, b.slope)},
                                 {r, lost - n * step[2]});
  }

  static Vec<f64> marked(Vec<f64> x) { return ~lessOrEqual(abs(x), splat<f64>(65536.00349206588)); }
};

}  // namespace
}  // namespace zub::math

namespace zub {

using namespace math;

// The kernels must stand in the order of MathVariant, whose values index `impl`.
constexpr ZubVecMathDispatch<decltype(ownsCos_64f)> ownsCosDispatch_64f = {
    {runUnary<DoubleCos<mathDefault>>, runUnary<PreciseCos>, runUnary<DoubleCos<mathFast>>},
    {11.59f, 22.27f, 9.35f}};

ZubResult ownsCos_64f(const f64* src, f64* dst, Index len) {
  return ownsCosDispatch_64f.impl[mathDefault](src, dst, len);
}

}  // namespace zub
