/*
 * Checks two families of exports: scaleExports, which map one type's range onto another's, and
 * scaleCExports, which multiply by a factor and add a constant. rangeMap and multiplyAdd restate
 * the arithmetic, down to the precision of the intermediate steps, since that decides the last
 * bit. The tests pass these definitions to Conversion together with the same Options, so both
 * sides see the same hint, bounds and factor. The final test ties the identity factor back to
 * convertExports.
 */
#include "convert/exports.hpp"

namespace zub::test {
namespace {

// The branches go from types to hint: float destinations first, then float sources, then 8-bit
// sources, and only the remaining integer sources look at the hint.
Definition rangeMap(const Conversion& f, const Options& options) {
  const f32 low = options.low, high = options.high;
  // The constant is the float nearest to 1/255. The arithmetic stays in float, as a wider type
  // would change the last bits.
  if (f.to.isFloat) return [=](Exact x) { return f32(x) * ((high - low) * 0x1.010102p-8f) + low; };
  if (f.from.isFloat) {
    return [=, &f](Exact x) {
      const f32 factor = 255 / (high - low);
      // NaN counts as the upper bound. The two products below round separately, so their sum can
      // leave 0..255 when the bounds are close, which is why it is saturated.
      const f32 clamped = std::isnan(x) ? high : std::clamp(f32(x), low, high);
      return f.to.saturated(std::rint(clamped * factor + -low * factor));
    };
  }

  const ElementType from = f.from, to = f.to;
  // The division is exact, as 2^16 - 1 and 2^32 - 1 are multiples of 255. For 8u32s, 128 gives
  // -2^31 + 128 * 16843009 = 8421504.
  if (from.bytes == 1)
    return [=](Exact x) { return to.lowest + x * (to.highest - to.lowest) / 255; };
  if (options.mode != zubHintAccurate) {
    return [=](Exact x) {
      const s64 v = s64(x) - (from.lowest == 0 ? 32768 : 0);
      // The right shifts round negative values down. For 16s, -1 gives (-1 + 1) >> 8 = 0, so 128,
      // where the accurate hint gives 127. For 16u, 128 becomes -32640, then -32512 >> 8 = -127,
      // so 1.
      return ((v - (v >> 8)) >> (8 * from.bytes - 8)) + 128;
    };
  }
  if (from.bytes == 2)
    return [=](Exact x) { return std::rint(f32(x - from.lowest) * 0x1.FE01FEp-9f); };
  return [=](Exact x) { return std::rint((x - from.lowest) * 255 / (from.highest - from.lowest)); };
}

TEST(Scale, MatchesOnEveryShape) {
  for (const Conversion& f : scaleExports) {
    // Only the map to floats follows the caller's rounding mode.
    const u32 control = mxcsr::powerOn | (f.to.isFloat ? 0 : mxcsr::roundUp);
    const Options fast = {.mode = 3, .low = -0.3f, .high = 177.7f, .fpControl = control};
    f.expectSweep(Steps::positive, fast, rangeMap(f, fast));

    // Here the bounds are so close that rounding errors leave 0..255.
    const Options accurate = {.mode = 2, .low = 100, .high = 100.00003f, .fpControl = control};
    f.expectValues(accurate, rangeMap(f, accurate));
  }
}

TEST(Scale, GivesKnownValues) {
  EXPECT_EQ(find(scaleExports, "16s8u").of(-1, {zubHintFast}), 128);
  EXPECT_EQ(find(scaleExports, "16s8u").of(-1, {zubHintAccurate}), 127);
  EXPECT_EQ(find(scaleExports, "16u8u").of(128, {zubHintFast}), 1);
  EXPECT_EQ(find(scaleExports, "32s8u").of(-16843009, {zubHintFast}), 127);
  EXPECT_EQ(find(scaleExports, "32f8u").of(0.5), 128);
  EXPECT_EQ(find(scaleExports, "8u32s").of(128), 8421504);
  EXPECT_EQ(find(scaleExports, "8u32f").of(128, {.low = -1}), 0.003921628f);
}

TEST(Scale, ChecksArgumentsInOrder) {
  for (const Conversion& f : scaleExports) {
    f.expectChecks(Steps::positive);
    if (!f.is("32f")) continue;
    // The bounds are judged even before null pointers and empty sizes. A NaN bound passes that
    // check, as it compares neither equal nor greater, and the null pointer is reported instead.
    EXPECT_EQ(f.call({}, {}, {0, 0}, {.low = 1, .high = 1}), zubErrScaleRange) << f.name;
    EXPECT_EQ(f.call({}, {}, {0, 0}, {.low = 2, .high = 1}), zubErrScaleRange) << f.name;
    EXPECT_EQ(f.call({}, {}, {0, 0}, {.low = f32(notANumber)}), zubErrNullPtr) << f.name;
  }
}

Definition multiplyAdd(const Conversion& f, const Options& options) {
  const bool inDouble = options.mode == zubHintAccurate || f.is("_64f_");
  return [=, to = f.to](Exact x) -> Exact {
    // Without the accurate hint or a 64f source, the factor and addend are first rounded to float:
    // 1 + 2^-52 becomes 1.
    const Exact t = inDouble ? f64(x) * options.factor + options.addend
                             : f32(x) * f32(options.factor) + f32(options.addend);
    if (to.isFloat) return t;
    if (std::isnan(t)) return to.lowest;
    // 2147483520 is the largest float below 2^31. Too large a value on the float route therefore
    // ends there for 32s, not at 2147483647; narrower types saturate further.
    return to.saturated(std::rint(inDouble ? t : std::min<Exact>(t, 2147483520)));
  };
}

// The sweep includes steps that are no multiples of the element size.
TEST(ScaleC, MatchesOnEveryShape) {
  for (const Conversion& f : scaleCExports) {
    const Options options = {.factor = -1.2, .addend = 100.1};
    f.expectSweep(Steps::positive, options, multiplyAdd(f, options));
  }
}

TEST(ScaleC, RoundsAndSaturatesWithoutTrapping) {
  for (const Conversion& f : scaleCExports) {
    // An invalid operation traps for integer destinations alone; for float ones, infinity * 0 may
    // rightly produce NaN.
    const u32 control = mxcsr::powerOn & ~(f.to.isFloat ? 0 : mxcsr::invalidMasked);
    for (f64 factor : {0.5, 1.0 / 255, 1 + 0x1p-52, 1e7, -1e8, 1e39, infinity, notANumber}) {
      for (int hint : {2, -1}) {
        const Options options = {.mode = hint, .factor = factor, .fpControl = control};
        f.expectValues(options, multiplyAdd(f, options));
      }
    }
  }
}

TEST(ScaleC, RoundsInTheCallersModeAndKeepsARaisedFlag) {
  // 7 * 0.5 = 3.5 must give 3 toward zero, where ties to even would give 4. The invalid flag is
  // already up before the call.
  const u32 control = mxcsr::powerOn | mxcsr::roundTowardZero | mxcsr::invalidFlag;
  for (const Conversion& f : scaleCExports) {
    for (int hint : {1, 2}) {
      EXPECT_EQ(f.of(7, {.mode = hint, .factor = 0.5, .fpControl = control}),
                f.to.isFloat ? 3.5 : 3)
          << f.name;
    }
  }
}

// A spare lane filled with 0 would compute 0 * infinity, an invalid operation, and trap here.
TEST(ScaleC, SpareLanesRaiseNoException) {
  const u32 trapping = mxcsr::powerOn & ~mxcsr::invalidMasked;
  EXPECT_EQ(find(scaleCExports, "8u32f").of(1, {.factor = infinity, .fpControl = trapping}),
            infinity);
}

TEST(ScaleC, ChecksArgumentsInOrder) {
  for (const Conversion& f : scaleCExports) f.expectChecks(Steps::positive);
}

TEST(ScaleC, IdentityIsTheConversionOrTheCopy) {
  // The addend isn't 0, yet the call must act as the identity: a source value of 0 has to give 0,
  // not 1e-17.
  const Options identity = {
      .factor = 1, .addend = 1e-17, .fpControl = mxcsr::powerOn | mxcsr::roundDown};
  for (const Conversion& f : scaleCExports) {
    if (f.is("64f")) {
      f.expectChecks(Steps::positive, identity);
    } else if (f.from.read == f.to.read) {
      f.expectChecks(Steps::any, identity);
      f.expectValues(identity, [](Exact x) { return x; });
    } else {
      // From the first underscore on, the name is shared with the plain conversion, which is found
      // by that part.
      const std::string_view typesAndLayout = f.name.substr(f.name.find('_'));
      const Conversion& plain = find(convertExports, typesAndLayout);
      const Options nearest = {.mode = zubRoundNearestEven, .fpControl = identity.fpControl};
      u8 in[4] = {}, out[4];
      // A trial call with steps of 0 finds out whether the plain conversion accepts any step; the
      // identity must then be as lenient.
      const bool takesAnyStep = plain.call({in, 0}, {out, 0}, {1, 1}, nearest) == zubOk;
      f.expectChecks(takesAnyStep ? Steps::any : Steps::positive, identity);
      f.expectValues(identity, [&](Exact x) { return plain.of(x, nearest); });
    }
  }
}

}  // namespace
}  // namespace zub::test
