// The exponential, the logarithm and the power of one value.
#include "vector/control.hpp"
#include "vector/double_double.hpp"
#include "vector/exp_steps.hpp"
#include "vector/scalar.hpp"
#include "vector/series.hpp"

namespace zub::math {
namespace {

using series::Quad;

constexpr f64 ln2Rounded = f64(series::ln2);

template <class T>
T overflowed() {
  return opaque(highestOf<T>) * highestOf<T>;
}

template <class T>
T underflowed() {
  return opaque(std::numeric_limits<T>::min()) * std::numeric_limits<T>::min();
}

f64 invalidResult() { return opaque(0.0) * infinity<f64>; }

/// e^x for a NaN, or an x of which only the sign counts.
template <class T>
T saturatedExp(T x) {
  if (x == -infinity<T>) return 0;
  if (x != x || x == infinity<T>) return x + x;
  return x > 0 ? overflowed<T>() : underflowed<T>();
}

/// Compares magnitudes by their bits, so that a NaN is not below anything and raises no flag.
template <class T>
bool isBelow(T x, T limit) {
  return Bits<T>(encoding(x) << 1) < Bits<T>(encoding(limit) << 1);
}

/// x = 2^exponent * significand, for a positive finite x.
struct Normalised {
  int exponent;
  f64 significand;

  explicit Normalised(f64 x) {
    const bool subnormal = x < std::numeric_limits<f64>::min();
    if (subnormal) [[unlikely]]
      x *= opaque(0x1p128);
    exponent = exponentOf(x) - (subnormal ? 128 : 0);
    significand = doubleOf(significandOf(x) | encoding(1.0));
  }

  f32 reciprocalEstimate() const {
    const u32 fraction = u32(significandOf(significand) >> (fractionBits<f64> - fractionBits<f32>));
    return _mm_cvtss_f32(_mm_rcp_ss(_mm_set_ss(floatOf(fraction | encoding(1.0f)))));
  }

  Split<f64> splitAfter(int bits) const {
    const f64 high = withoutLowBits(significand, fractionBits<f64> - bits);
    return {high, significand - high};
  }
};

/// A factor from 1/2 on that has few fraction bits, and its rank among all such.
struct ShortFactor {
  f64 value;
  int index;
};

ShortFactor roundHalfUp(f32 x, int bits) {
  const int dropped = fractionBits<f32> - bits;
  const u32 kept = (encoding(x) + (1u << (dropped - 1))) >> dropped;
  return {floatOf(kept << dropped), int(kept - (encoding(0.5f) >> dropped))};
}

/// -ln((128 + i) / 256). The first entry is ln 2.
constexpr auto lnOfFactors = series::tabulate<129>(
    [](int i) { return series::splitAt(series::ln(Quad(256) / (128 + i)), 0x1p-42); });

f64 lnOfPositive(f64 x) {
  const Normalised n(x);
  const ShortFactor factor = roundHalfUp(n.reciprocalEstimate(), 7);
  const Split<f64> m = n.splitAfter(7), ln2 = lnOfFactors[0], entry = lnOfFactors[factor.index];
  const f64 r = (factor.value * m.high - 1) + factor.value * m.low, r2 = r * r;
  const Split<f64> sum = orderedSum(entry.high + n.exponent * ln2.high, r);
  const f64 upperTerms = (r * 0.2 + r2 * -0.16666772842235003) + r2 * r * (1.0 / 7);
  const f64 lowerTerms = (r * (1.0 / 3) - 0.5) - r2 * 0.25;
  const f64 low = sum.low + (n.exponent * ln2.low + entry.low);
  return sum.high + ((low + r2 * r2 * upperTerms) + r2 * lowerTerms);
}

/// A short number near 1 / ln 2. A significand is brought close to it, not to 1, so that the
/// remainder is by itself nearly its base-2 logarithm.
constexpr f32 pivot = 1.4453125f;
constexpr int firstPivotFactor = 228;

constexpr auto log2OfFactors = series::tabulate<513>([](int i) {
  const int index = firstPivotFactor + i;
  const Quad factor = Quad(512 + index % 512) / (index < 512 ? 1024 : 512);
  return series::splitAt(series::ln(pivot / factor) / series::ln2, 0x1p-24);
});

/// log2(1 + r / pivot) - r, from the coefficient of r up.
constexpr f64 log2Terms[] = {-0.0018109987362847776, -0.345319438275015,   0.15928247963676367,
                             -0.08265469213583412,   0.04575048905248332,  -0.026378660354584978,
                             0.015643869615692096,   -0.009470883226797375};

/// log2 x = exponent + entry + log2(1 + rest / pivot).
struct ReducedLog2 {
  int exponent;
  int exponentBits;  ///< floor(log2(|exponent| + 1))
  Split<f64> entry, rest;

  explicit ReducedLog2(Normalised n)
      : exponent(n.exponent),
        exponentBits(int(std::bit_width(u32(exponent < 0 ? -exponent : exponent) + 1)) - 1) {
    const ShortFactor factor = roundHalfUp(n.reciprocalEstimate() * pivot, 9);
    const Split<f64> m = n.splitAfter(20 - exponentBits);
    entry = log2OfFactors[factor.index - firstPivotFactor];
    rest = {factor.value * m.high - pivot, factor.value * m.low};
  }

  /// The high part has at most 35 bits.
  Split<f64> quickly() const {
    const f64 r = rest.high + rest.low, r2 = r * r, r3 = r2 * r, r5 = r3 * r2;
    const auto pair = [&](int i) { return log2Terms[i] + log2Terms[i + 1] * r; };
    return {(rest.high + entry.high) + exponent,
            (pair(4) * r5 + pair(0) * r) +
                (pair(6) * (r5 * r2) + (pair(2) * r3 + (entry.low + rest.low)))};
  }

  /// To about 66 bits, however near x is to 1.
  DoubleDouble precisely() const {
    constexpr DoubleDouble slope = series::split<f64>(1 / (pivot * series::ln2));
    const DoubleDouble r = exactSum(rest.high, rest.low);
    const f64* c = log2Terms;
    const f64 upper = r.high * horner(r.high, {c[7], c[6], c[5], c[4], c[3], c[2]});
    return exactSum(entry.high + exponent, entry.low) + (slope + orderedSum(c[1], upper) * r) * r;
  }
};

/// Adding it rounds to a multiple of 1/256.
constexpr f64 shifterOf256ths = shifter<f64> / 256;

/// 2^(steps / 256 + f) for a small f, with `steps` in the low bits of `shifted`.
f64 exp2Near(f64 shifted, f64 f) {
  const s32 steps = s32(encoding(shifted));
  const auto [high, low] = exp2By256[steps & 255];
  const f64 f2 = f * f;
  const f64 upper = f2 * f2 * (0.009618129107628477 + 0.0013333558146428443 * f);
  const f64 middle = f2 * (0.24022650695910072 + 0.05550410866482158 * f);
  const f64 power = ((upper * high + (ln2Rounded * f * high + low)) + middle * high) + high;
  const int exponent = steps >> 8;  // possibly beyond the normal range, hence two factors
  return power * powerOfTwo<f64>(exponent / 2) * powerOfTwo<f64>(exponent - exponent / 2);
}

f64 powerByLargeExponent(const ReducedLog2& reduced, f64 y) {
  constexpr f64 beyondRange = 1100;
  const DoubleDouble log2 = reduced.precisely();
  if (ownAbs_64f(y) > beyondRange / ownAbs_64f(log2.high)) {
    return (y > 0) == (log2.high > 0) ? overflowed<f64>() : underflowed<f64>();
  }
  const DoubleDouble z = log2 * DoubleDouble{y, 0};
  const f64 shifted = z.high + shifterOf256ths;
  return exp2Near(shifted, (z.high - (shifted - shifterOf256ths)) + z.low);
}

/// For x >= 0, and y that is neither zero nor NaN.
f64 powerOfMagnitude(f64 x, f64 y) {
  if (x == 1) return 1;
  if (!ownIsFinite_64f(x) || !ownIsFinite_64f(y)) return (x > 1) == (y > 0) ? infinity<f64> : 0;
  if (x == 0) return y > 0 ? 0 : 1 / opaque(x);

  const ReducedLog2 reduced{Normalised(x)};
  const int productBits = reduced.exponentBits + exponentOf(y);
  if (productBits >= 8) return powerByLargeExponent(reduced, y);
  if (productBits < -55) return 1;
  const auto [high, low] = reduced.quickly();
  if (productBits < -31) return 1 + y * (high + low) * ln2Rounded;

  const f64 yHigh = withoutLowBits(y, fractionBits<f64> - 17);  // so that its product is exact
  const f64 shifted = yHigh * high + shifterOf256ths;
  const f64 leftOver = yHigh * high - (shifted - shifterOf256ths);
  return exp2Near(shifted, y * low + (leftOver + (y - yHigh) * high));
}

bool isInteger(f64 x) {
  return x == _mm_cvtsd_f64(_mm_round_pd(_mm_set_sd(x), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC));
}

}  // namespace
}  // namespace zub::math

namespace zub {

using namespace math;

f64 ownLn_64f(f64 x) {
  if (encoding(x) - 1 < encoding(highestOf<f64>)) [[likely]]
    return lnOfPositive(x);
  if (ownIsNaN_64f(x) || x == infinity<f64>) return x + x;
  return x == 0 ? -1 / opaque(0.0) : invalidResult();
}

f64 ownExp_64f(f64 x) {
  if (isBelow(x, 0x1p-54)) return 1 + x;
  if (!isBelow(x, 1024.0)) return saturatedExp(x);

  const ReducedBy64ths reduced = reduceBy64ths(x);
  const f64 r = reduced.rest, r2 = r * r, r3 = r2 * r;
  const f64 upper = r3 * r2 * (0.008333368243348653 + 0.001388874731341548 * r);
  const f64 middle = r3 * (0.16666666666523347 + 0.04166666666952449 * r);
  const f64 p = (((reduced.power.correction + r) + upper) + middle) + r2 * 0.4999999999999999;

  const int exponent = reduced.exponent;
  if (exponent >= -894 && exponent <= 1022) {
    const f64 power = reduced.power.value * powerOfTwo<f64>(exponent);
    return power * p + power;
  }
  // The wider type has room for the result, so that it is rounded into range only once.
  return withExtendedPrecision([&] {
    const f80 power = reduced.power.value * powerOfTwo<f64>(exponent >> 1);
    return f64((power * p + power) * powerOfTwo<f64>(exponent - (exponent >> 1)));
  });
}

f32 ownExp_32f(f32 x) {
  if (isBelow(x, 0x1p-28f)) return 1 + x;
  if (!isBelow(x, 128.0f)) return saturatedExp(x);

  constexpr f64 stepsPerUnit = 369.3299304675746;  // 256 / ln 2
  const f64 steps = x * stepsPerUnit, shifted = steps + shifter<f64>;
  const s32 n = s32(encoding(shifted));
  const f64 f = steps - (shifted - shifter<f64>);
  const f64 power = powerOfTwo<f64>(n >> 8) * exp2By256[n & 255].high;
  return f32(power * horner(f, {3.665565596910106e-06, 0.0027076061740685963, 1.0}));
}

f64 ownPow_64f(f64 x, f64 y) {
  if (y == 0 || x == 1) return 1;
  if (ownIsNaN_64f(x) || ownIsNaN_64f(y)) return x + y;
  if (!hasSignBit(x)) return powerOfMagnitude(x, y);
  if (!isInteger(y)) return x < 0 && ownIsFinite_64f(x) ? invalidResult() : powerOfMagnitude(-x, y);
  return isInteger(y / 2) ? powerOfMagnitude(-x, y) : -powerOfMagnitude(-x, y);
}

}  // namespace zub
