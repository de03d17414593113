// The vector arctangent of two arguments.
#include "vector/call_frame.hpp"
#include "vector/double_double.hpp"
#include "vector/scalar.hpp"
#include "vector/series.hpp"

namespace zub::math {
namespace {

constexpr DoubleDouble pi = series::split<f64>(series::pi);
constexpr f32 floatPi = f32(pi.high);

/// Two anchors to a binade, from 1/8 up: the centres of its halves.
constexpr int anchorCount = 114;
constexpr f64 anchorAt(int i) { return powerOfTwo<f64>(i / 2 - 3) * (i % 2 ? 1.75 : 1.25); }
constexpr auto anchorAngles = series::tabulate<anchorCount>(
    [](int i) { return series::split<f64>(series::atan(anchorAt(i))); });

/// For |t| up to about 1/8.
DoubleDouble smallArctangent(DoubleDouble t) {
  const f64 z = t.high * t.high;
  const f64 curvature = horner(
      z, {-0.06313688776899645, 0.07683539769703819, -0.0909079559611586, 0.11111110301985087,
          -0.1428571428262597, 0.19999999999994408, -0.3333333333333333});
  return orderedSum(t.high, t.low + t.high * z * curvature);
}

/// For positive widened floats, whose products with an anchor are exact and far from overflow.
DoubleDouble firstQuadrantAngle(f64 y, f64 x) {
  constexpr f64 firstAnchored = 0.125;
  const DoubleDouble tangent = DoubleDouble{y, 0} / DoubleDouble{x, 0};
  if (tangent.high < firstAnchored) return smallArctangent(tangent);
  const u64 halfBinades =
      (encoding(tangent.high) - encoding(firstAnchored)) >> (fractionBits<f64> - 1);
  const int i = std::min(int(halfBinades), anchorCount - 1);
  return anchorAngles[i] +
         smallArctangent(exactSum(y, -anchorAt(i) * x) / exactSum(x, anchorAt(i) * y));
}

/// For y >= 0 and an x that is not NaN.
f64 upperHalfAngle(f64 y, f64 x) {
  const bool left = hasSignBit(x);
  if (!isFinite(y)) return isFinite(x) ? pi.high / 2 : left ? 2.356194490192345 : pi.high / 4;
  if (!isFinite(x) || y == 0) return left ? pi.high : 0;
  const int steepness = exponentOf(y) - exponentOf(x);
  if (steepness < -53) return left ? pi.high : y / x;
  if (steepness > 53) return (pi.low / 2 - x / y) + pi.high / 2;
  const DoubleDouble angle = firstQuadrantAngle(y, ownAbs_64f(x));
  return left ? (pi + -angle).high : angle.high;
}

f32 ownsAtan2Tail_32f(f32 y, f32 x) {
  if (y != y || x != x) return y + x;
  const f32 angle = f32(upperHalfAngle(ownAbs_64f(y), x));
  return hasSignBit(y) ? -angle : angle;
}

/// The magnitudes of the two arguments in order, found from their bits.
struct Magnitudes {
  Vec<s32> smaller, larger;

  ZUB_INLINE Magnitudes(Vec<f32> y, Vec<f32> x)
      : smaller(min(bitCast<s32>(abs(y)), bitCast<s32>(abs(x)))),
        larger(max(bitCast<s32>(abs(y)), bitCast<s32>(abs(x)))) {}
};

/// Chooses by the sign bit, so -0 counts as negative.
ZUB_INLINE Vec<f32> whereNegative(Vec<f32> x, Vec<f32> ifNegative, Vec<f32> otherwise) {
  return _mm_blendv_ps(otherwise, ifNegative, x);
}

/// Mirrors an angle of the first quadrant into that of (x, y).
ZUB_INLINE Vec<f32> mirrored(Vec<f32> angle, Vec<f32> y, Vec<f32> x, f32 halfTurn = floatPi) {
  return whereNegative(x, halfTurn - angle, angle) | signBits(y);
}

/// The angle of a point with a zero coordinate.
Vec<f32> angleOnAxis(Vec<f32> y, Vec<f32> x) {
  return mirrored(notEqual(y, zeros<f32>()) & floatPi / 2, y, x);
}

/// The smaller magnitude over the larger, and a polynomial. With a true division this holds on the
/// axes too: only the origin, where the quotient is NaN, has to be masked.
template <MathVariant variant>
ZUB_INLINE Vec<f32> angleByOctant(Vec<f32> y, Vec<f32> x) {
  const Magnitudes magnitudes(y, x);
  const Vec<f32> smaller = bitCast<f32>(magnitudes.smaller);
  const Vec<f32> larger = bitCast<f32>(magnitudes.larger);
  const Vec<f32> steep = bitCast<f32>(equal(magnitudes.larger, bitCast<s32>(abs(y))));
  Vec<f32> angle;
  if constexpr (variant == mathDefault) {
    const Vec<f32> t = smaller / larger, s = t * t, s2 = s * s;
    const Vec<f32> even = horner(s2, {0.0027187318f, 0.041934505f, 0.10614863f, 0.19991921f, 1.0f});
    const Vec<f32> odd = horner(s2, {-0.01557307f, -0.07444412f, -0.14197528f, -0.33333042f});
    angle = t * (s * odd + even);
  } else {
    const Vec<f32> estimate = _mm_rcp_ps(larger);
    const Vec<f32> t = smaller * (estimate * (2.0f - larger * estimate)), s = t * t, s2 = s * s;
    angle = t * ((0.99977523f + 0.15457194f * s2) + s * (-0.32550535f + -0.043525815f * s2));
  }
  const Vec<f32> origin = bitCast<f32>(equal(magnitudes.larger, zeros<s32>()));
  return mirrored(without(select(steep, floatPi / 2 - angle, angle), origin), y, x);
}

/// The quotient and what rounding it to a float has lost, without a division.
Split<Vec<f32>> refinedQuotient(Vec<f32> numerator, Vec<f32> denominator) {
  const auto n = toDouble(numerator), d = toDouble(denominator);
  const auto estimate = toDouble(Vec<f32>(_mm_rcp_ps(denominator)));
  Vecs<f64, 2> quotient;
  unrolled<2>([&](int i) {
    const Vec<f64> error = 1.0 - d[i] * estimate[i];
    quotient[i] = n[i] * (estimate[i] * (1.0 + error) * (1.0 + error * error));
  });
  const Vec<f32> high = toFloat(quotient[0], quotient[1]);
  return {high, toFloat(quotient[0] - toDouble(high)[0], quotient[1] - toDouble(high)[1])};
}

/// The points with y below `limit` * x are measured from the direction with the given slope.
struct Sector {
  f32 limit, slope;
  Split<f32> angle;
};

constexpr Sector steepestSector = {2.6875f, 2, {1.1071491f, -4.0635132e-07f}};
constexpr Sector flatterSectors[] = {{1.75f, 1, {0.785398f, 1.5695821e-07f}},
                                     {0.72f, 0.5f, {0.4636476f, 5.012158e-09f}},
                                     {0.375f, 0, {0, 0}}};

Vec<f32> angleBySector(Vec<f32> y, Vec<f32> x) {
  const Vec<f32> ax = abs(x), ay = abs(y);
  Vec<f32> numerator = ax ^ splat<f32>(-0.0f), denominator = ay;  // from the y axis
  Split<Vec<f32>> base = {splat<f32>(1.570796f), splat<f32>(3.1391642e-07f)};
  const auto enter = [&](const Sector& sector, Vec<f32> inside) {
    numerator = select(inside, ay - sector.slope * ax, numerator);
    denominator = select(inside, ax + sector.slope * ay, denominator);
    base = {select(inside, splat<f32>(sector.angle.high), base.high),
            select(inside, splat<f32>(sector.angle.low), base.low)};
  };
  enter(steepestSector, lessOrEqual(ay, steepestSector.limit * ax));
  for (const Sector& sector : flatterSectors) enter(sector, less(ay, sector.limit * ax));

  constexpr Split<f32> halfTurn = {3.141594f, -1.2795157e-06f};
  const auto [t, tLow] = refinedQuotient(numerator, denominator);
  const Vec<f32> s = t * t, s2 = s * s;
  const Vec<f32> curvature =
      (-0.33333147f + -0.13994715f * s2) + s * (0.19986813f + 0.08499748f * s2);
  const Vec<f32> low =
      whereNegative(x, splat<f32>(-halfTurn.low), zeros<f32>()) + (base.low + tLow);
  return mirrored(base.high + (t + (t * s * curvature + low)), y, x, halfTurn.high);
}

template <MathVariant variant>
struct Atan2 {
  static Vec<f32> ordinary(Vec<f32> y, Vec<f32> x) {
    if (variant == mathDefault) return angleByOctant<mathDefault>(y, x);
    const Vec<f32> onAxis = bitCast<f32>(equal(Magnitudes(y, x).smaller, zeros<s32>()));
    return select(onAxis, angleOnAxis(y, x),
                  variant == mathFast ? angleByOctant<mathFast>(y, x) : angleBySector(y, x));
  }

  /// Points that are very near an axis but not on it, very far out, or not finite.
  static Vec<f32> marked(Vec<f32> y, Vec<f32> x) {
    constexpr u32 least = encoding(variant == mathPrecise ? 0x1p-124f : 0x1p-125f);
    constexpr u32 beyond = encoding(0x1p123f);
    constexpr u32 oneToLowest = highestOf<s32>;  // the addition leaves zero as the highest of all
    const Magnitudes magnitudes(y, x);
    const Vec<s32> tiny =
        less(magnitudes.smaller + s32(oneToLowest), splat<s32>(s32(least + oneToLowest)));
    return bitCast<f32>(tiny | greater(magnitudes.larger, splat<s32>(beyond - 1)));
  }

  static ZubResult settle(f32* result, f32 y, f32 x) {
    *result = ownsAtan2Tail_32f(y, x);
    return zubOk;
  }
};

template <MathVariant variant>
ZubResult ownsAtan2(const f32* y, const f32* x, f32* dst, Index len) {
  return runKernel<Atan2<variant>>(len, std::array{dst}, y, x);
}

}  // namespace
}  // namespace zub::math

namespace zub {

using namespace math;

constexpr ZubVecMathDispatch<decltype(ownsAtan2_32f)> ownsAtan2Dispatch_32f = {
    {ownsAtan2<mathDefault>, ownsAtan2<mathPrecise>, ownsAtan2<mathFast>},
    {12.29f, 25.18f, 10.18f}};

ZubResult ownsAtan2_32f(const f32* y, const f32* x, f32* dst, Index len) {
  return ownsAtan2Dispatch_32f.impl[mathDefault](y, x, dst, len);
}

}  // namespace zub
