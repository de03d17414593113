/*
 * Measures the scalar math functions against the long double library on random arguments, and
 * against the standard functions on special values. Accuracy is counted in units in the last
 * place, except for large angles, which get an absolute tolerance. The last test reads the sticky
 * exception flags, so it resets the control word before each call.
 */
#include "vector/scalar.hpp"

#include "accuracy.hpp"
#include "support/fp_control.hpp"
#include "vector/control.hpp"

namespace zub::test {
namespace {

constexpr int samples = 20000;

TEST(Scalar, FunctionsAreWithinOneUlp) {
  // Each function is paired with its reference and a source of arguments. The logarithm gets a
  // second range around 1, where its result nears zero, and the range for the exponential runs
  // past both ends of its finite, nonzero results, about -745 and 709.8.
  const struct {
    const char* name;
    f64 (*function)(f64);
    long double (*exact)(long double);
    f64 (*argument)();
  } cases[] = {
      {NAMED(ownLn_64f), logl, [] { return randomMagnitude(-1074, 1023); }},
      {NAMED(ownLn_64f), logl, [] { return 1 + randomOfEitherSign(-50, -1); }},
      {NAMED(ownExp_64f), expl, [] { return randomReal(-750, 712); }},
      {NAMED(ownExp_64f), expl, [] { return randomOfEitherSign(-60, 11); }},
      {NAMED(ownSin_64f), sinl, [] { return randomOfEitherSign(-30, 16.45); }},
      {NAMED(ownCos_64f), cosl, [] { return randomOfEitherSign(-30, 16.45); }},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < samples; ++i) {
      const f64 x = c.argument();
      ASSERT_LT(ulpsOff(c.function(x), c.exact(x)), 1) << c.name << std::hexfloat << ' ' << x;
    }
  }
  // Correct rounding is off by at most 0.5, so 0.51 leaves almost no slack.
  for (int i = 0; i < samples; ++i) {
    const f32 x = f32(randomOfEitherSign(-30, 8));
    ASSERT_LT(ulpsOff(ownExp_32f(x), expl(x)), 0.51) << x;
  }
}

TEST(Scalar, LargeAnglesAreReducedWhateverTheX87Precision) {
  for (int i = 0; i < samples; ++i) {
    const f64 x = i % 2 ? randomOfEitherSign(16.46, 30) : randomOfEitherSign(30, 1023);
    const u16 saved = ownSetX87ControlBits(x87::precision24, x87::precisionField);
    const f64 sine = ownSin_64f(x), cosine = ownCos_64f(x);
    // The setter returns the word it replaces, so a zero field shows that both calls left the
    // 24-bit precision in place. The saved precision must be back before sinl and cosl run below.
    ASSERT_EQ(ownSetX87ControlBits(saved, x87::precisionField) & x87::precisionField, 0);
    // Odd rounds, with the smaller angles, allow an error that grows with the angle: 2^-33 more at
    // x = 2^30.
    const f64 tolerance = 0x1p-52 + (i % 2 ? std::abs(x) * 0x1p-63 : 0);
    ASSERT_NEAR(sine, f64(sinl(x)), tolerance) << x;
    ASSERT_NEAR(cosine, f64(cosl(x)), tolerance) << x;
  }
}

TEST(Scalar, PowerIsWithinOneUlp) {
  for (int i = 0; i < 5 * samples; ++i) {
    const f64 x = i % 2 ? randomMagnitude(-1074, 1023) : 1 + randomOfEitherSign(-52, -0.1);
    const f64 log2OfResult = i % 3 ? randomReal(-1090, 1040) : randomOfEitherSign(-60, 8);
    // Choosing the result first spreads it over the whole range: x = 4 and a target of 10 give y =
    // 5, and 4^5 is 2^10. Rounding in y does no harm, because the reference uses the same y.
    const f64 y = log2OfResult / std::log2(x);
    ASSERT_LT(ulpsOff(ownPow_64f(x, y), powl(x, y)), 1) << std::hexfloat << x << ' ' << y;
  }
}

TEST(Scalar, SpecialValuesFollowTheStandard) {
  const f64 values[] = {0.0, -0.0, 1,  -1,  inf,  -inf,     nan,      4,
                        -4,  3,    -3, 0.5, -0.5, 0x1p1000, -0x1p1000};
  for (f64 x : values) {
    SCOPED_TRACE(x);
    for (f64 y : values) {
      const f64 power = ownPow_64f(x, y);
      // The root of 3 is irrational and may round differently in two libraries; 4 with 0.5 stays,
      // since 2 is exact.
      if (std::abs(x) == 3 && std::abs(y) == 0.5) continue;  // not exact
      EXPECT_TRUE(sameValue(power, std::pow(x, y))) << y;
    }
    EXPECT_TRUE(sameValue(ownLn_64f(x), std::log(x)));
    EXPECT_TRUE(sameValue(ownExp_64f(x), std::exp(x)));
    EXPECT_TRUE(sameValue(ownExp_32f(f32(x)), std::exp(f32(x))));
    EXPECT_TRUE(sameValue(ownSqrt_64f(x), std::sqrt(x)));
    EXPECT_TRUE(sameValue(ownSqrt_32f(f32(x)), std::sqrt(f32(x))));
    EXPECT_TRUE(sameValue(ownFloor_64f(x), std::floor(x)));
    EXPECT_TRUE(sameValue(ownCeil_64f(x), std::ceil(x)));
    EXPECT_TRUE(sameValue(ownAbs_64f(x), std::abs(x)));
    EXPECT_EQ(ownIsNaN_64f(x), std::isnan(x));
    EXPECT_EQ(ownIsFinite_64f(x), std::isfinite(x));
  }
  for (f64 x : {0.0, -0.0, 1e-310, -1e-100, M_PI, M_PI_2, inf, nan}) {
    EXPECT_TRUE(sameValue(ownSin_64f(x), std::sin(x))) << x;
    EXPECT_TRUE(sameValue(ownCos_64f(x), std::cos(x))) << x;
  }
}

TEST(Scalar, ExceptionalResultsRaiseTheirFlags) {
  // These load words of their own; the caller's control comes back at the end.
  const CallerFpControl caller(currentFpControl());
  constexpr u32 invalid = 0x01, divideByZero = 0x04, overflow = 0x08, underflow = 0x10;
  const std::pair<f64 (*)(), u32> cases[] = {
      {[] { return ownLn_64f(-0.0); }, divideByZero},
      {[] { return ownLn_64f(-1); }, invalid},
      {[] { return ownLn_64f(nan); }, 0},
      {[] { return ownExp_64f(1024); }, overflow},
      {[] { return ownExp_64f(-1024); }, underflow},
      {[] { return ownPow_64f(-8, 1.0 / 3); }, invalid},
      {[] { return ownPow_64f(0, -1); }, divideByZero},
      {[] { return ownPow_64f(2, 1024); }, overflow},
      {[] { return ownPow_64f(2, -1080); }, underflow},
  };
  for (const auto& c : cases) {
    // Flags are sticky, so those of the case before must go first.
    ownSetDefaultFPControl();
    c.first();
    // The inexact flag is masked out, because it comes along with overflow.
    EXPECT_EQ(ownGetFPControl() & (invalid | divideByZero | overflow | underflow), c.second)
        << &c - cases;
  }
}

}  // namespace
}  // namespace zub::test
