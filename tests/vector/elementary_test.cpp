/*
 * Checks vectorised exp, ln, sine, cosine and arctangent by four means: measured error against the
 * long double C functions, pinned bit patterns, equality between long and one-element runs, and
 * checks of arguments and floating-point control. The float functions are first wrapped in a
 * common shape, Function, so that one test body can loop over them and over the variant slots. The
 * pair function and atan2 fit that shape too, through adapters that hide a second output or feed
 * one input twice. Atan2 with independent operands, cosine of doubles and the packed exponentials
 * have tests of their own at the end.
 */
#include "vector/elementary.hpp"

#include "accuracy.hpp"
#include "support/fp_control.hpp"
#include "vector/control.hpp"
#include "vector/packed_exp.hpp"

namespace zub::test {
namespace {

using math::encoding;
using math::floatOf;

constexpr int samples = 20000;
// A variant's value also serves as an index, both into the impl tables and into the three-element
// rows of bounds and expected bits below. Those rows must therefore follow the numeric order of
// the enumerators, which need to stay within 0 to 2.
constexpr MathVariant variants[] = {mathDefault, mathPrecise, mathFast};

/// Any function of floats as one of a single argument.
struct Function {
  const char* name;
  // Takes variant, source, destination and element count, in that order. Source and destination
  // may be the same array, which the tests below rely on.
  std::function<ZubResult(MathVariant, const f32*, f32*, Index)> run;

  // Runs one element in place and returns its bits rather than a float, so a comparison can tell
  // -0 from 0 and one NaN payload from another.
  std::pair<u32, ZubResult> of(MathVariant variant, u32 bits) const {
    f32 x = floatOf(bits);
    const ZubResult status = run(variant, &x, &x, 1);
    return {encoding(x), status};
  }
};

// The lambda keeps a reference to the record, not a copy, so the record has to outlive the
// Function. The dispatch tables passed below are namespace-level objects, which meets that.
Function unary(const char* name, const decltype(ownsExpDispatch_32f)& record) {
  return {name, [&](MathVariant v, const f32* src, f32* dst, Index len) {
            return record.impl[v](src, dst, len);
          }};
}

// Makes one output of the sine-and-cosine call look like a unary function: the wanted half goes to
// dst, the other to a scratch buffer. Everything is captured by value because the parameters are
// gone by the time the lambda runs.
Function halfOfPair(const char* name, bool sine) {
  return {name, [=](MathVariant v, const f32* src, f32* dst, Index len) {
            // The length tests pass 0 and -1 through here, so the scratch size is held to at least
            // one float; a negative byte count would otherwise reach the buffer. The length itself
            // is handed on unchanged for the callee to reject.
            const GuardedBuffer other(std::max<Index>(len, 1) * bytesOf<f32>);
            return ownsSinCosDispatch_32f.impl[v](src, sine ? dst : other.as<f32>(),
                                                  sine ? other.as<f32>() : dst, len);
          }};
}

// Inside this namespace these objects hide the C functions of the same names, so a plain exp(x)
// here does not reach the library.
const Function exp = unary("exp", ownsExpDispatch_32f), ln = unary("ln", ownsLnDispatch_32f),
               sin = unary("sin", ownsSinDispatch_32f), cos = unary("cos", ownsCosDispatch_32f),
               pairSin = halfOfPair("sine of pair", true),
               pairCos = halfOfPair("cosine of pair", false),
               diagonal = {"atan2", [](MathVariant v, const f32*src, f32*dst, Index len) {
                             // The same array is y and x, so finite nonzero input lies on a
                             // diagonal: pi/4 for positive values, -3pi/4 for negative ones. Run
                             // in place, dst overlaps both operands at once.
                             return ownsAtan2Dispatch_32f.impl[v](src, src, dst, len);
                           }};
const Function* const functions[] = {&exp, &ln, &sin, &cos, &pairSin, &pairCos, &diagonal};

template <class T>
std::vector<T> sampled(f64 (*argument)()) {
  // Arguments are rounded to T here, before the reference function sees them. That rounding is
  // thus not counted as an error of the function under test.
  std::vector<T> values(samples);
  for (T& value : values) value = T(argument());
  return values;
}

// 2^13.28 is about 9947 and 2^13.29 about 10016, so the two generators stay on either side of
// 10000. The pinned sines show the slots differing at 10000 (0x461C4000) and agreeing at the next
// float up, which is why the two ranges have separate bounds.
f64 ordinaryAngle() { return randomOfEitherSign(-12, 13.28); }
f64 largeAngle() { return randomOfEitherSign(13.29, 127.9); }

TEST(Elementary, FloatsKeepTheirErrorBounds) {
  const struct {
    const Function& function;
    long double (*exact)(long double);
    f64 (*argument)();
    // Largest error allowed, indexed by variant. A bound of 0.5 demands a correctly rounded
    // result, as in the ln row whose arguments are subnormal.
    f64 ulps[3];
  } cases[] = {
      {exp, expl, [] { return randomReal(-105, 89); }, {3, 0.6, 2200}},
      {ln, logl, [] { return randomMagnitude(-126, 127.9); }, {4, 0.9, 1600}},
      {ln, logl, [] { return randomReal(0.5, 2); }, {4, 0.9, 1600}},
      {ln, logl, [] { return randomMagnitude(-149, -126.1); }, {0.5, 0.5, 0.5}},
      {sin, sinl, ordinaryAngle, {2.5, 0.61, 2530}},
      {cos, cosl, ordinaryAngle, {3, 1, 4096}},
      {pairSin, sinl, ordinaryAngle, {2.7, 0.61, 2530}},
      {pairCos, cosl, ordinaryAngle, {2.7, 0.61, 2530}},
      {sin, sinl, largeAngle, {0.6, 0.6, 0.6}},
      {cos, cosl, largeAngle, {0.6, 0.6, 0.6}},
      {pairSin, sinl, largeAngle, {0.6, 0.6, 0.6}},
      {pairCos, cosl, largeAngle, {0.6, 0.6, 0.6}},
  };
  for (const auto& c : cases) {
    const auto x = sampled<f32>(c.argument);
    std::vector<f32> y(samples);
    for (MathVariant v : variants) {
      // The status is left alone because the exp row runs from -105 to 89 and so crosses into both
      // underflow and overflow. An infinity that matches the rounded reference counts as no error
      // in ulpsOff.
      c.function.run(v, x.data(), y.data(), samples);
      f64 worst = 0;
      // ulpsOff turns a NaN result into infinity, so a single stray NaN is enough to fail the row.
      for (int i = 0; i < samples; ++i) worst = std::max(worst, ulpsOff(y[i], c.exact(x[i])));
      EXPECT_LE(worst, c.ulps[v]) << c.function.name << ", case " << &c - cases << ", slot " << v;
    }
  }
}

TEST(Elementary, KnownValuesPinEveryBit) {
  constexpr u32 positiveInf = 0x7F800000, negativeInf = 0xFF800000, one = 0x3F800000;
  constexpr u32 minusZero = 0x80000000, defaultNaN = 0xFFC00000;
  const auto everywhere = [](u32 bits) { return std::array{bits, bits, bits}; };
  const struct {
    const Function& function;
    u32 x;
    // Expected bits per slot. Several rows are neighbouring floats around a limit: exp of
    // 0x42B17217 is still finite while 0x42B17218 gives infinity, and 0xC2CFF1B4 gives the
    // smallest subnormal while 0xC2CFF1B5 gives 0.
    std::array<u32, 3> y;
    // Rows without a status expect zubOk. An infinite argument to exp is such a case: its result
    // is exact, so neither overflow nor underflow is reported.
    ZubResult status = zubOk;
  } cases[] = {
      {exp, minusZero, everywhere(one)},
      {exp, 0x42B17217, {0x7F7FFF86, 0x7F7FFF84, 0x7F7FFF86}},
      {exp, 0x42B17218, everywhere(positiveInf), zubWarnOverflow},
      {exp, 0x42AEAC50, {0x7E80001B, 0x7E80001A, 0x7E80001B}},
      {exp, 0xC2AEAC50, {0x007FFFE7, 0x007FFFE6, 0x007FFFE7}, zubWarnUnderflow},
      {exp, encoding(-100.0f), everywhere(0x1B), zubWarnUnderflow},
      {exp, 0xC2CFF1B4, everywhere(1), zubWarnUnderflow},
      {exp, 0xC2CFF1B5, everywhere(0), zubWarnUnderflow},
      {exp, positiveInf, everywhere(positiveInf)},
      {exp, negativeInf, everywhere(0)},
      {ln, one, everywhere(0)},
      {ln, encoding(0.5f), everywhere(0xBF317218)},
      {ln, 0x7F7FFFFF, everywhere(0x42B17218)},
      {ln, 0x00800000, everywhere(0xC2AEAC50)},
      {ln, 1, everywhere(0xC2CE8ED0)},
      {ln, minusZero, everywhere(negativeInf), zubWarnSingularity},
      {ln, encoding(-1.0f), everywhere(0x7FC00000), zubWarnDomain},
      {ln, negativeInf, everywhere(0x7FC00000), zubWarnDomain},
      {ln, positiveInf, everywhere(positiveInf)},
      {sin, minusZero, everywhere(minusZero)},
      {sin, 0x800116C2, {0x800116C2, 0x800116C2, 0x800116BA}},
      {sin, 0x461C4000, {0xBE9C797D, 0xBE9C797D, 0xBE9C7778}},
      {sin, 0x461C4001, everywhere(0xBE9CF359)},
      {sin, 0xFF61B1E6, everywhere(0xBF5FF9C4)},
      {sin, positiveInf, everywhere(defaultNaN), zubWarnDomain},
      {cos, 1, everywhere(one)},
      {cos, 0x461C4001, everywhere(0xBF73ACDD)},
      {cos, encoding(-16384.0f), everywhere(0xBF541AD1)},
      {cos, encoding(1e10f), everywhere(0x3F5F84C5)},
      {cos, encoding(3e38f), everywhere(0xBEF7F57C)},
      {cos, negativeInf, everywhere(defaultNaN), zubWarnDomain},
      {pairSin, minusZero, everywhere(minusZero)},
      {pairSin, 0x7F7FFFFF, everywhere(0xBF0599B3)},
      {pairSin, negativeInf, everywhere(defaultNaN), zubWarnDomain},
      {pairCos, minusZero, everywhere(one)},
      {pairCos, encoding(1e-5f), {0x3F7FFFFF, one, 0x3F7FFFE2}},
      {pairCos, 0xFF7FFFFF, everywhere(0x3F5A5F96)},
      {pairCos, positiveInf, everywhere(defaultNaN), zubWarnDomain},
  };
  for (MathVariant v : variants) {
    for (const auto& c : cases) {
      EXPECT_EQ(c.function.of(v, c.x), std::pair(c.y[v], c.status))
          << c.function.name << " of " << std::hex << c.x << ", slot " << v;
    }
    // 0xFF812345 is a signalling NaN. The result must be the same NaN with just the quiet bit set,
    // sign and payload kept, and no warning.
    for (const Function* function : functions) {
      EXPECT_EQ(function->of(v, 0xFF812345), (std::pair<u32, ZubResult>(0xFFC12345, zubOk)));
    }
  }
  // The default slot steps from 1 to the float just below it between 2^-25 and 2^-24. The true
  // cosine of 2^-24 is about 1 - 2^-49, so the second value is off by roughly one unit, within the
  // bound of 3 above.
  EXPECT_EQ(cos.of(mathDefault, encoding(0x1p-25f)).first, one);
  EXPECT_EQ(cos.of(mathDefault, encoding(0x1p-24f)).first, 0x3F7FFFFFu);
}

TEST(Elementary, EntriesStandForTheirSlots) {
  // From 0.1 to 50 ln has a real result and exp stays finite, so zubOk can be demanded throughout.
  // No NaN arises either, which would make the vector comparisons fail.
  const auto x = sampled<f32>([] { return randomReal(0.1, 50); });
  std::vector<f32> actual(samples), expected(samples), cosines(samples);
  const std::tuple<decltype(&ownsExp_32f), const Function&, MathVariant> entries[] = {
      {ownsExp_32f, exp, mathDefault},         {ownsLn_32f, ln, mathDefault},
      {ownsSin_32f, sin, mathDefault},         {ownsSinAccurate_32f, sin, mathPrecise},
      {ownsCosAccurate_32f, cos, mathPrecise},
  };
  for (const auto& [entry, function, variant] : entries) {
    EXPECT_EQ(entry(x.data(), actual.data(), samples), zubOk);
    function.run(variant, x.data(), expected.data(), samples);
    EXPECT_TRUE(actual == expected) << function.name;
  }
  EXPECT_EQ(ownsSinCos_32f(x.data(), actual.data(), cosines.data(), samples), zubOk);
  // pairCos drops its sines into scratch, so expected now holds the cosines from the default slot.
  pairCos.run(mathDefault, x.data(), expected.data(), samples);
  EXPECT_TRUE(cosines == expected);
}

TEST(Elementary, AnElementIsTheSameAnywhereAndTheLastWarningDecides) {
  // Values that provoke warnings or special paths in one function or another, such as -1 for ln,
  // 100 and -100 for exp and infinity for the sines and cosines.
  const f32 rare[] = {0, -1, 100, -100, 1e-40f, 1e38f, f32(inf), f32(nan)};
  for (const Function* function : functions) {
    for (MathVariant v : variants) {
      sweep(Steps::any, {{1, 1}, {3, 1}, {4, 1}, {15, 1}, {16, 1}, {17, 1}, {67, 1}},
            [&](const Shape& shape) {
              TestImage<f32> src(shape), dst(shape);
              src.generate([&](Index, Index, int) {
                // About one element in sixteen is rare, so special values mostly sit among
                // ordinary neighbours that they must not disturb.
                return randomInt(0, 15) ? randomReal(0.1, 80) : rare[randomInt(0, 7)];
              });
              ZubResult lastWarning = zubOk;
              TestImage<f32> expected(shape);
              // Builds the reference one element at a time, before the in-place run below
              // overwrites src. The last warning seen replaces earlier ones, which is right only
              // while generate visits elements in ascending order. For exp, 100 followed by -100
              // must end as zubWarnUnderflow.
              expected.generate([&](Index x, Index, int) {
                const auto [bits, status] = function->of(v, encoding(src(x, 0)));
                if (status != zubOk) lastWarning = status;
                return floatOf(bits);
              });
              EXPECT_EQ(function->run(v, src.data(), dst.data(), src.width()), lastWarning);
              // The in-place run has to come second, since it destroys the source.
              EXPECT_EQ(function->run(v, src.data(), src.data(), src.width()), lastWarning);
              EXPECT_TRUE(matches(dst, expected)) << function->name;
              EXPECT_TRUE(matches(src, expected)) << function->name;
            });
    }
  }
}

TEST(Elementary, ChecksTheLengthBeforeThePointers) {
  for (const Function* function : functions) {
    f32 value = 2;
    // Null pointers together with length 0 must report the size, which fixes the order of the
    // checks.
    EXPECT_EQ(function->run(mathDefault, nullptr, nullptr, 0), zubErrSize);
    EXPECT_EQ(function->run(mathDefault, &value, &value, -1), zubErrSize);
    EXPECT_EQ(function->run(mathDefault, nullptr, &value, 1), zubErrNullPtr);
    // For the pair adapters the null lands in the sine output for one and the cosine output for
    // the other, so both destinations are covered.
    EXPECT_EQ(function->run(mathDefault, &value, nullptr, 1), zubErrNullPtr);
    EXPECT_EQ(value, 2);
  }
}

TEST(Elementary, TheCallersModeAndFlagsSurviveAndDoNotCount) {
  // These load words of their own; the caller's control comes back at the end.
  const CallerFpControl caller(currentFpControl());
  // Holds inputs that overflow, underflow or leave the domain of some function, and the subnormal
  // 1e-40, which a flush-to-zero mode would treat as 0.
  const std::vector<f32> x = {0, -1.5f, 100, -100, 1e-40f, 1e38f, f32(inf), 0.3f, 7};
  // An x87 control word with the invalid, divide-by-zero and overflow exceptions unmasked, so x87
  // code that raised one of them under this word would trap.
  constexpr u16 x87Unmasked = 0x0372;
  for (const Function* function : functions) {
    std::vector<f32> expected(x.size()), actual(x.size());
    function->run(mathDefault, x.data(), expected.data(), x.size());
    // Flush to zero; toward zero; nothing masked; the usual mode, without and with earlier flags.
    for (u32 word : {0x9FC0, 0x7F81, 0x0000, 0x1FA0, 0x1FA5, 0x1FBF}) {
      // A flag already pending would trap at a later x87 instruction once its exception is
      // unmasked, so the status is cleared first.
      ownGetClearX87Status();
      const u16 x87Before = ownUpdateX87Control(x87Unmasked, 0xFFFF);
      ownRestoreFPControl(word);
      function->run(mathDefault, x.data(), actual.data(), x.size());
      // Returns the word in force while installing the default, so it comes directly after the
      // run. Equality includes the sticky flags: with 0x7F81 the inexact flag must still be clear
      // although results were rounded.
      EXPECT_EQ(ownSetDefaultFPControl(), word) << function->name;
      EXPECT_EQ(ownUpdateX87Control(x87Before, 0xFFFF), x87Unmasked);
      // Bytes are compared because ln of -1.5 is a NaN, which would not equal itself.
      EXPECT_EQ(std::memcmp(actual.data(), expected.data(), x.size() * sizeof(f32)), 0);
    }
  }
}

TEST(Atan2, KeepsItsErrorBounds) {
  const f64 ulps[] = {3, 1, 3800};
  // The unary plus turns the lambdas into function pointers, giving the list one element type. In
  // the third range both operands are at least 2^118, where their squares would overflow a float
  // although the quotient is ordinary.
  for (auto argument :
       {+[] { return randomReal(-100, 100); }, +[] { return randomOfEitherSign(-149, 127.9); },
        +[] { return randomOfEitherSign(118, 127.9); }}) {
    const auto y = sampled<f32>(argument), x = sampled<f32>(argument);
    std::vector<f32> angle(samples);
    for (MathVariant v : variants) {
      // zubOk is required even where the quotient underflows, as with 2^-149 over 2^127.
      ASSERT_EQ(ownsAtan2Dispatch_32f.impl[v](y.data(), x.data(), angle.data(), samples), zubOk);
      f64 worst = 0;
      for (int i = 0; i < samples; ++i)
        worst = std::max(worst, ulpsOff(angle[i], atan2l(y[i], x[i])));
      EXPECT_LE(worst, ulps[v]) << "slot " << v;
    }
  }
}

TEST(Atan2, AxesInfinitiesAndKnownValues) {
  const f64 special[] = {0.0, -0.0, inf, -inf, nan};
  for (MathVariant v : variants) {
    for (f32 a : special) {
      for (f32 b : {0.0, -0.0, inf, -inf, nan, 5.0, -5.0, 1e-40, -1e-40, 1e38, -1e38}) {
        // Puts each pair in both orders, so the special value serves once as y and once as x.
        const f32 y[] = {a, b}, x[] = {b, a};
        f32 angle[2];
        ownsAtan2Dispatch_32f.impl[v](y, x, angle, 2);
        for (int i : {0, 1}) {
          // The signs of zeros matter: y = 0 with x = -0 must give pi, and y = -0 must give -pi.
          // NaNs match whatever their bits.
          EXPECT_TRUE(sameValue(angle[i], f32(atan2l(y[i], x[i]))))
              << y[i] << ' ' << x[i] << ' ' << v;
        }
      }
    }
  }
  const f32 y[] = {1, 1, 2, -3}, x[] = {1, 2, 1, -4};
  std::array<f32, 4> angle;
  // 0x3F490FDA is one step below the float nearest pi/4, so these values pin the entry's own
  // rounding, not the best possible one.
  ownsAtan2_32f(y, x, angle.data(), 4);
  EXPECT_EQ(angle, (std::array{floatOf(0x3F490FDA), floatOf(0x3EED6339), floatOf(0x3F8DB70D),
                               floatOf(0xC01FE0BC)}));
}

TEST(CosineOfDoubles, KeepsItsErrorBounds) {
  // A relative error of 6.9e-9 expressed in units of 2^-53: about 6.2e7, which leaves some 27 of
  // the 53 bits correct.
  constexpr f64 halfTheBits = 6.9e-9 * 0x1p53;
  const struct {
    f64 (*argument)();
    f64 ulps[3];
  } cases[] = {
      {[] { return randomOfEitherSign(-30, 23); }, {3.5, 0.55, halfTheBits}},
      {[] { return randomOfEitherSign(23.1, 31); }, {0.55, 0.55, 0.56}},
      {[] { return randomOfEitherSign(30, 1023.9); }, {0.55, 0.55, 0.56}},
  };
  for (const auto& c : cases) {
    const auto x = sampled<f64>(c.argument);
    std::vector<f64> y(samples);
    for (MathVariant v : variants) {
      ASSERT_EQ(ownsCosDispatch_64f.impl[v](x.data(), y.data(), samples), zubOk);
      f64 worst = 0;
      for (int i = 0; i < samples; ++i) worst = std::max(worst, ulpsOff(y[i], cosl(x[i])));
      EXPECT_LE(worst, c.ulps[v]) << "case " << &c - cases << ", slot " << v;
    }
  }
}

TEST(CosineOfDoubles, KnownValuesInPlace) {
  // Negating the quiet NaN sets its sign bit. The value far is the cosine of 1e22, and of -1e22 as
  // cosine is even.
  const f64 defaultNaN = -nan, far = 0.523214785395139;
  const TestImage<f64> expected({{9, 1}}, 1, {1, 1, far, defaultNaN, far, nan, 1, 1, far});
  for (auto cosine : {ownsCos_64f, ownsCosDispatch_64f.impl[1], ownsCosDispatch_64f.impl[2]}) {
    // Rebuilt for each function because the call overwrites it. Infinity causes the domain
    // warning; the NaN passes through.
    const TestImage<f64> values({{9, 1}}, 1, {0, -0.0, 1e22, inf, -1e22, nan, 1e-300, 0, 1e22});
    EXPECT_EQ(cosine(values.data(), values.data(), 9), zubWarnDomain);
    EXPECT_TRUE(matches(values, expected));
  }
}

TEST(PackedExp, KnownValuesAndErrorBounds) {
  const Vec<f32> floats = ownExpPacked_32f(vecOf<f32>(1, -1, 2.5, -inf));
  EXPECT_TRUE(
      allSet(equal(bitCast<u32>(floats), vecOf<u32>(0x402DF855, 0x3EBC5AB3, 0x4142EB80, 0))));
  const Vec<f64> doubles = ownExpPacked_64f(vecOf<f64>(1, 2.5));
  EXPECT_TRUE(allSet(equal(doubles, vecOf<f64>(2.7182818284590455, 12.182493960703473))));
  EXPECT_TRUE(allSet(isNaN(ownExpPacked_32f(splat<f32>(f32(nan))))));
  EXPECT_TRUE(allSet(isNaN(ownExpPacked_64f(splat<f64>(nan)))));
  // 1e-17 is below half a unit in the last place of 1, so the sum 1 + x rounds to exactly 1.
  EXPECT_EQ(ownExpSpecial_64f(1e-17), 1);

  for (int i = 0; i < samples; ++i) {
    const f32 x = f32(randomReal(-110, 95));
    // The range passes both ends of what a float can hold, near 88.7 and -104. The lane beside x
    // gets -200, whose result is 0, so special handling there must not spoil x.
    ASSERT_LE(ulpsOff(lane<2>(ownExpPacked_32f(vecOf<f32>(0, -200, x, 88))), expl(x)), 3) << x;
    const f64 y = randomReal(-760, 720);
    // The neighbour alternates between 0 and -800, an ordinary and an underflowing lane.
    ASSERT_LE(ulpsOff(lane<1>(ownExpPacked_64f(vecOf<f64>(i % 2 * -800, y))), expl(y)), 3.5) << y;
    // Halving keeps the argument within -380 to 360, clear of overflow and subnormals, so the
    // looser bound of 6 measures the effect of rounding down alone. The reference is computed
    // outside that mode.
    const f64 roundedDown = withRounding(
        mxcsr::roundDown, [=] { return lane<0>(ownExpPacked_64f(splat<f64>(y / 2))); });
    ASSERT_LE(ulpsOff(roundedDown, expl(y / 2)), 6) << y;
  }
}

}  // namespace
}  // namespace zub::test
