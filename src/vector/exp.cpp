// The vector exponential, and the exponentials of the lanes beyond the ordinary range.
#include "vector/call_frame.hpp"
#include "vector/packed_exp.hpp"

namespace zub::math {
namespace {

/// The arguments whose exponentials are finite and not zero.
template <class T>
struct ExpRange {
  T lowest, highest;

  // A NaN or infinity is never contained, so callers must test this before reducing x.
  bool contains(T x) const { return isFinite(x) && x >= lowest && x <= highest; }
  /// For an x that it does not contain.
  static T saturated(T x) { return x != x ? x * x : hasSignBit(x) ? 0 : infinity<T>; }
};

constexpr ExpRange<f32> floatRange = {floatOf(0xC2CFF1B4), floatOf(0x42B17217)};
constexpr ExpRange<f64> doubleRange = {-745.1332191019411, 709.782712893384};

/// A result that will be subnormal is first formed this many binades higher.
constexpr int lift = 60;

/// (e^r - 1 - r) / r^2
constexpr f64 expCurvature[] = {0.0013888870459233254, 0.008333341995140497, 0.04166666666677052,
                                0.1666666666665788, 0.5};

/// (power + excess) * 2^exponent, for a tiny result. Cutting the sum leaves a head that is scaled
/// exactly, so that there is only one rounding.
f64 scaleDown(f64 power, f64 excess, int exponent) {
  // At this scale and above, a result keeps enough subnormal bits for the short head to be scaled
  // exactly. With an exponent of -1030 the lifted one is -970, above the limit of -972, and the
  // sum is cut; with -1040 it is -980, and one plain multiplication does.
  constexpr int lowestToCut = 51 - exponentBias<f64>;
  constexpr f64 drop = powerOfTwo<f64>(-lift);
  const f64 scale = powerOfTwo<f64>(exponent + lift);
  const Split<f64> sum = orderedSum(power * scale, excess * scale);
  if (exponent + lift < lowestToCut) return sum.high * drop;
  const f64 cut = sum.high * 0x1.8p32, head = (sum.high + cut) - cut;
  // Both products are multiples of the smallest subnormal when the result is subnormal, so adding
  // them is exact and only the second product rounds.
  return head * drop + (sum.low + (sum.high - head)) * drop;
}

/// The float nearest to e^x.
f32 ownsExpPreciseTail_32f(f32 x) {
  // Works in double precision, so that the conversion to float at the end is the rounding that
  // counts.
  if (!floatRange.contains(x)) return floatRange.saturated(x);
  const auto [exponent, power, r] = reduceBy64ths(x);
  const f64 excess = ((horner(r, expCurvature) * r * r + r) + power.correction) * power.value;
  if (x < -ordinaryExpLimit) return f32(scaleDown(power.value, excess, exponent));
  return f32((power.value + excess) * powerOfTwo<f64>(exponent));
}

/// 2^(n / 128) from a table, and a quadratic for the rest.
Vec<f32> preciseExp(Vec<f32> x) {
  // With n the nearest integer to 128 x / ln 2, the low 7 bits of n choose the table entry and the
  // bits above them are the binary exponent. For n = 300 = 2 * 128 + 44 this is entry 44 times
  // 2^2.
  constexpr f32 stepsPerUnit = floatOf(0x4338AA3B);
  constexpr Split<f32> step = {floatOf(0x3BB18000), -floatOf(0x35DE8083)};
  const Vec<f32> shifted = x * stepsPerUnit + shifter<f32>, steps = shifted - shifter<f32>;
  const Vec<f32> r = (x - steps * step.high) - steps * step.low;
  const Vec<u32> n = bitCast<u32>(shifted);
  f32 highs[4], lows[4];
  unrolled<4>([&](auto i) {
    highs[i] = exp2By128[lane<i>(n) % 128].high;
    lows[i] = exp2By128[lane<i>(n) % 128].low;
  });
  const Vec<f32> power = ((r * r * 0.5f + r) * load(highs) + load(lows)) + load(highs);
  // The shift by 16 moves bit 7 of n to the lowest exponent bit, and adding the encoding of 1
  // supplies the bias. The mask then removes the 7 index bits, which landed in the fraction.
  return power * bitCast<f32>(((n << 16) + encoding(1.0f)) & encoding(infinity<f32>));
}

// Computes 2^y for y = x log2 e: a cubic for the fraction, and the whole part added to the
// exponent. The last coefficient is 1, so that x = 0 gives exactly 1.
Vec<f32> fastExp(Vec<f32> x) {
  const Vec<f32> y = x * log2OfE, shifted = y + shifter<f32>;
  const Vec<f32> fraction = y - (shifted - shifter<f32>);
  constexpr f32 terms[] = {floatOf(0x3D63582B), floatOf(0x3E77D66A), floatOf(0x3F317422), 1};
  return addToExponent(horner(fraction, terms), shifted);
}

template <MathVariant variant>
struct Exp {
  static Vec<f32> ordinary(Vec<f32> x) {
    return variant == mathPrecise ? preciseExp(x)
           : variant == mathFast  ? fastExp(x)
                                  : ordinaryExp(x);
  }

  static Vec<f32> marked(Vec<f32> x) { return beyondOrdinaryExp(x); }

  static ZubResult settle(f32* result, f32 x) {
    *result = variant == mathPrecise ? ownsExpPreciseTail_32f(x) : ownExpSpecial_32f(x);
    // Infinities must leave before the comparisons, which would report them as overflow or
    // underflow.
    if (!isFinite(x)) return zubOk;
    if (x > floatRange.highest) return zubWarnOverflow;
    return x < -ordinaryExpLimit ? zubWarnUnderflow : zubOk;
  }
};

// Bit i of `marked` stands for lane i; lanes with a clear bit keep their results.
template <class T>
Vec<T> replaceLanes(Vec<T> results, Vec<T> x, int marked, T (*function)(T)) {
  T lanes[lanesOf<T>];
  store(lanes, results);
  for (int i = 0; i < lanesOf<T>; ++i) {
    if (marked >> i & 1) lanes[i] = function(laneAt(x, i));
  }
  return load(lanes);
}

}  // namespace

// A narrow Gaussian sends most of its lanes far below the range, where all results are zero.

Vec<f32> withSpecialExp(Vec<f32> results, Vec<f32> x, int marked) {
  // Minus infinity counts as vanishing too, while a NaN compares false and so stays marked for the
  // scalar function.
  const Vec<f32> vanishing = less(x, splat<f32>(floatRange.lowest));
  results = without(results, vanishing);
  // Vanished lanes are already final, so a vector with no other marked lane avoids the trip
  // through memory.
  marked &= ~laneBits(vanishing);
  return marked == 0 ? results : replaceLanes(results, x, marked, ownExpSpecial_32f);
}

Vec<f64> withSpecialExp(Vec<f64> results, Vec<f64> x, int marked) {
  const Vec<f64> vanishing = less(x, splat<f64>(doubleRange.lowest));
  results = without(results, vanishing);
  marked &= ~laneBits(vanishing);
  return marked == 0 ? results : replaceLanes(results, x, marked, ownExpSpecial_64f);
}

}  // namespace zub::math

namespace zub {

using namespace math;

f32 ownExpSpecial_32f(f32 x) {
  if (!floatRange.contains(x)) return floatRange.saturated(x);
  const auto [shifted, r] = reduceByLn2(x);
  // The low 16 bits of the shifted value hold the step count in two's complement, hence the signed
  // cut.
  const int n = s16(encoding(shifted));
  const f32 power = horner(r, {floatOf(0x3C0950EF), floatOf(0x3D2BB1B6), floatOf(0x3E2AA9C6),
                               floatOf(0x3EFFFE85), floatOf(0x3F800001), floatOf(0x3F800001)});
  // 2^n itself may be below the normal range here. For n = -140 the factors are 2^-80 and 2^-60,
  // and only the last multiplication can round into a subnormal.
  if (x < -ordinaryExpLimit) return power * powerOfTwo<f32>(n + lift) * powerOfTwo<f32>(-lift);
  // Near the upper limit n rounds up to 128, and 2^128 is no finite float. The power is then below
  // 1, so scaling by 2^127 and doubling stays finite.
  return n <= exponentBias<f32> ? power * powerOfTwo<f32>(n) : power * powerOfTwo<f32>(n - 1) * 2;
}

f64 ownExpSpecial_64f(f64 x) {
  constexpr f64 lowestWithNormalResult = -708.3964185322641;
  if (!doubleRange.contains(x)) return doubleRange.saturated(x);
  // For so small an x the square term is far below the last bit of 1, so the table and the
  // polynomial are not needed.
  if (exponentOf(x) < -fractionBits<f64>) return 1 + x;
  const auto [n, power, r] = reduceBy64ths(x);
  const f64 excess = power.value * ((r + r * r * horner(r, expCurvature)) + power.correction);
  // Below this limit the result is subnormal, and adding first and scaling afterwards would round
  // twice.
  if (x < lowestWithNormalResult) return scaleDown(power.value, excess, n);
  const f64 sum = excess + power.value;
  return n <= exponentBias<f64> ? sum * powerOfTwo<f64>(n) : sum * powerOfTwo<f64>(n - 1) * 2;
}

// The order is that of MathVariant; the public function below runs the first slot.
constexpr ZubVecMathDispatch<decltype(ownsExp_32f)> ownsExpDispatch_32f = {
    {runUnary<Exp<mathDefault>>, runUnary<Exp<mathPrecise>>, runUnary<Exp<mathFast>>},
    {5.095f, 7.889f, 3.771f}};

ZubResult ownsExp_32f(const f32* src, f32* dst, Index len) {
  return ownsExpDispatch_32f.impl[mathDefault](src, dst, len);
}

}  // namespace zub
