// The vector natural logarithm.
#include "vector/call_frame.hpp"
#include "vector/exp_steps.hpp"
#include "vector/series.hpp"

namespace zub::math {
namespace {

/// Near 1 / (1 + j / 64), with 11 bits, and minus its logarithm. The last is 1/2, and so has ln 2.
struct Reciprocal {
  f64 value;
  Split<f64> minusLn;
};

// The table runs to j = 64 because a significand just below 2 rounds up to that step. For j = 32,
// 131072 / 96 + 0.5 truncates to 1365, so the value is 1365 / 2048, just under 2/3.
constexpr auto reciprocals = series::tabulate<65>([](int j) {
  const f64 value = int(131072.0 / (64 + j) + 0.5) / 2048.0;
  return Reciprocal{value, series::splitAt(-series::ln(value), 0x1p-42)};
});

/// For a positive double of the normal range, which every subnormal float is.
f64 lnInDoubles(f64 x) {
  constexpr f64 indexShifter = 0x1p46 + 1, splitShifter = 0x1p21;
  const int exponent = exponentOf(x);
  const f64 m = doubleOf(significandOf(x) | encoding(1.0));
  // Doubles near 2^46 are 1/64 apart, so the sum rounds m to 64ths and holds the step number in
  // its low 7 bits. The extra 1 makes m = 1 give 0: m = 1.5 gives 2.5 * 64 = 160, and 160 % 128 =
  // 32.
  const auto& [reciprocal, entry] = reciprocals[encoding(m + indexShifter) % 128];
  // Taken from the table so that just below 1, where the exponent is -1 and the entry is this same
  // one, the two cancel exactly.
  const Split<f64> ln2 = reciprocals.back().minusLn;

  // mHigh keeps 31 fraction bits and the reciprocal has 11, so `high` is exact.
  const f64 mHigh = (m + splitShifter) - splitShifter;
  const f64 high = mHigh * reciprocal - 1, low = (m - mHigh) * reciprocal, u = high + low;
  const f64 curvature =
      horner(u, {-0.1250214602960357, 0.1428756883852146, -0.1666666651884978, 0.19999999911565072,
                 -0.25000000000003386, 0.33333333333334386, -0.5});
  return ((low + (exponent * ln2.low + entry.low)) + u * u * curvature) +
         (high + (exponent * ln2.high + entry.high));
}

ZubResult ownsLnTail_32f(f32* result, f32 x) {
  if (x == 0) {
    *result = -infinity<f32>;
    return zubWarnSingularity;
  }
  // A NaN fails both comparisons and ends at x * x, which keeps NaN and positive infinity as they
  // are.
  if (x < 0) {
    *result = floatOf(0x7FC00000);
    return zubWarnDomain;
  }
  *result = isFinite(x) ? f32(lnInDoubles(x)) : x * x;
  return zubOk;
}

/// (ln(1 + f) - f) / f^2, for |f| <= 1/3.
template <MathVariant variant>
ZUB_INLINE Vec<f32> curvature(Vec<f32> f) {
  if constexpr (variant == mathDefault) {
    return horner(f, {floatOf(0xBE1B6A22), floatOf(0x3E2DB86B), floatOf(0xBE289358),
                      floatOf(0x3E4AFB81), floatOf(0xBE80061D), floatOf(0x3EAAAEE7), -0.5f});
  } else if constexpr (variant == mathPrecise) {
    return horner(f, {floatOf(0xBE0402C8), floatOf(0x3E0F335D), floatOf(0xBDF9889E),
                      floatOf(0x3E0F6B8C), floatOf(0xBE2ACEE6), floatOf(0x3E4CE814),
                      floatOf(0xBE7FFF78), floatOf(0x3EAAAA83), -0.5f});
  } else {
    return horner(f, {floatOf(0x3E612933), floatOf(0xBE88E8FE), floatOf(0x3EAA7160), -0.5f});
  }
}

template <MathVariant variant>
struct Ln {
  /// x = 2^exponent * (1 + f), with 1 + f from 2/3 up to 4/3.
  static Vec<f32> ordinary(Vec<f32> x) {
    constexpr s32 twoThirds = 0x3F2AAAAB, fractionField = 0x007FFFFF;
    // Counting from the encoding of 2/3 makes the exponent step there instead of at 1. For x = 1.5
    // the offset is 0x00955555: exponent 1, and a remainder that gives 1 + f = 0.75.
    const Vec<s32> offset = bitCast<s32>(x) - twoThirds;
    const Vec<f32> exponent = toFloat(offset >> fractionBits<f32>);
    const Vec<f32> f = bitCast<f32>((offset & fractionField) + twoThirds) - 1.0f;
    const Vec<f32> rest = curvature<variant>(f) * f * f + f;
    // The high part of ln 2 has 15 significant bits, so its product with the exponent is exact.
    if (variant == mathPrecise) {
      return exponent * ln2OfFloats.high + (exponent * ln2OfFloats.low + rest);
    }
    constexpr f32 ln2 = f32(series::ln2);
    return exponent * ln2 + rest;
  }

  /// All but the positive normal numbers. The addition takes infinity and NaN round to below zero.
  static Vec<f32> marked(Vec<f32> x) {
    constexpr s32 binade = 1 << fractionBits<f32>;
    // The smallest normal number, 0x00800000, lands exactly on the limit and stays unmarked.
    return bitCast<f32>(less(bitCast<s32>(x) + binade, splat<s32>(2 * binade)));
  }

  static ZubResult settle(f32* result, f32 x) { return ownsLnTail_32f(result, x); }
};

}  // namespace
}  // namespace zub::math

namespace zub {

using namespace math;

constexpr ZubVecMathDispatch<decltype(ownsLn_32f)> ownsLnDispatch_32f = {
    {runUnary<Ln<mathDefault>>, runUnary<Ln<mathPrecise>>, runUnary<Ln<mathFast>>},
    {5.845f, 7.05f, 4.483f}};

ZubResult ownsLn_32f(const f32* src, f32* dst, Index len) {
  return ownsLnDispatch_32f.impl[mathDefault](src, dst, len);
}

}  // namespace zub
