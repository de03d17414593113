/*
 * Checks the conversions in convertExports against a definition worked out in long double.
 * definitionOf builds the expected value from an export's name, a rounding mode and a scale
 * factor, and leaves NaN to resultOfNaN; stepsOf picks the row steps that the export must accept.
 * Most tests hand these to the sweep, value and argument checks of Conversion. A table of literal
 * results stands apart from that definition, and the last two tests cover overlapping rows and a
 * count beyond 32 bits.
 */
#include <climits>

#include "convert/driver.hpp"
#include "convert/exports.hpp"
#include "support/sparse_buffer.hpp"

namespace zub::test {
namespace {

/// Rounds upward, drops subnormals and traps on an invalid operation.
constexpr u32 awkwardControl = (mxcsr::powerOn & ~mxcsr::invalidMasked) | mxcsr::roundUp |
                               mxcsr::denormalsAreZero | mxcsr::flushToZero;

Steps stepsOf(const Conversion& f) {
  for (const char* part :
       {"Sfs", "C1Rs", "16s32s", "16u32s", "16u32u", "32s32f", "32u32f", "8s16s"}) {
    if (f.is(part)) return Steps::any;
  }
  return Steps::positive;
}

// The order of the tests matters: a name with _64f16s also contains _64f, so 64f16s is asked
// first. Modes other than 0 and 1 count as rounding half away from zero.
Exact resultOfNaN(const Conversion& f, Exact nan, int mode, int scale) {
  const bool halfAway = mode != 0 && mode != 1;
  if (f.is("64f16s")) return halfAway ? 32767 : -32768;
  if (f.is("_64f")) return halfAway && scale != 0 ? f.to.highest : 0;
  if (f.is("32f32u")) {
    return scale <= -160 || (mode == 0 && scale != 0 && scale < 129) ? 0 : f.to.highest;
  }
  if (!halfAway) return f.is("Sfs") ? 0 : f.to.highest;
  // Here the sign bit of the NaN picks the end of the range.
  if (f.is("32f32s") && std::signbit(nan)) return f.to.lowest;
  return f.is("32f16u_C") ? 0 : f.to.highest;
}

// The returned function keeps a reference to `f`, so the Conversion must outlive it.
Definition definitionOf(const Conversion& f, int mode, int scale) {
  if (f.to.isFloat) return [](Exact x) { return x; };
  const bool fromDouble = f.is("_64f");
  // These results are 0 even where the arithmetic says otherwise: -2^31 at scale 32 is -0.5, which
  // mode 2 would round to -1.
  const bool vanishes = (f.is("_32s") && scale >= 32) || (f.is("32f32u") && scale >= 129);
  const bool saturates = f.is("32f32u") && scale <= -160;
  // Clamping comes before the negation, which would overflow for INT_MIN. It also shows in
  // results: for doubles, scale 5000 acts as 1022, so the highest f64 becomes just under 4 and
  // gives 3 truncated and 4 rounded. An exponent of 4000 lifts even 2^-149 past the u32 range,
  // while 0 stays 0.
  const int exponent = saturates    ? 4000
                       : fromDouble ? -std::clamp(scale, -1008, 1022)
                                    : -std::clamp(scale, -4000, 4000);
  return [=, &f](Exact x) -> Exact {
    if (std::isnan(x)) return resultOfNaN(f, x, mode, scale);
    if (vanishes) return 0;
    const Exact y = std::ldexp(x, exponent);
    if (mode == 0) return f.to.saturated(std::trunc(y));
    if (mode == 1) return f.to.saturated(std::rint(y));
    // For doubles the half is added in double, and that sum may itself round: 0.49999999999999994
    // + 0.5 is 1, so the result is 1 and not 0.
    return f.to.saturated(fromDouble ? std::trunc(f64(y) + std::copysign(0.5, f64(y)))
                                     : std::round(y));
  };
}

TEST(Convert, MatchesOnEveryShape) {
  for (const Conversion& f : convertExports) {
    f.expectSweep(stepsOf(f), {.mode = 1}, definitionOf(f, 1, 0));
  }
}

TEST(Convert, RoundsByItsModeWhateverTheCallerHasSet) {
  for (const Conversion& f : convertExports) {
    // The definition for float destinations does no rounding, so it can't describe them under a
    // control word that rounds upward.
    if (f.to.isFloat) continue;
    for (int mode : {0, 1, 2, -1, 7}) {
      f.expectValues({.mode = mode, .fpControl = awkwardControl}, definitionOf(f, mode, 0));
    }
  }
}

// The scale factors lie on both sides of every change of method.
TEST(Convert, TakesEveryScaleFactor) {
  for (const Conversion& f : convertExports) {
    if (!f.is("Sfs")) continue;
    // Scale 0 is left to the test above.
    for (int scale :
         {INT_MIN, -1009, -160, -159, -150, -128, -31, -30, -16, -15, -14, -8,  -7,   -6,     -1, 1,
          2,       8,     9,    15,   16,   17,   31,  32,  33,  128, 129, 150, 1023, INT_MAX}) {
      for (int mode : {0, 1, 2}) {
        f.expectValues({.mode = mode, .scaleFactor = scale, .fpControl = awkwardControl},
                       definitionOf(f, mode, scale));
      }
    }
  }
}

TEST(Convert, GivesKnownValues) {
  // `byMode` is indexed by the mode: truncate, ties to even, half away from zero. For example
  // 0x5p-149 at scale -148 is 2.5, hence 2, 2, 3.
  const struct {
    const char* name;
    Exact value;
    int scaleFactor;
    Exact byMode[3];
  } cases[] = {
      {"32f16s_C1R", -2.5, 0, {-2, -2, -3}},
      {"32f8u_AC4R", 0.49999997f, 0, {0, 0, 0}},
      {"64f8s", -0.49999999999999994, 0, {0, 0, -1}},
      {"64f8u", highestOf<f64>, 5000, {3, 4, 4}},
      {"16s8s", -32768, 16, {0, 0, -1}},
      {"32s16s", -0x1p31, 32, {0, 0, 0}},
      {"32u16u", 0x1p31, 32, {0, 0, 1}},
      {"32u16u", 0x1p31 + 1, 32, {0, 1, 1}},
      {"8u8s", 255, 1, {127, 127, 127}},
      {"32f8u_C1RSfs", 0, -128, {0, 0, 0}},
      {"32f8u_C1RSfs", 0x5p-149, -148, {2, 2, 3}},
      {"32f32s", -infinity, 150, {-0x1p31, -0x1p31, -0x1p31}},
      {"32f32u_C1RSfs", 0x1p32 - 256, 0, {0x1p32 - 256, 0x1p32 - 256, 0x1p32 - 256}},
  };
  for (const auto& known : cases) {
    for (int mode : {0, 1, 2}) {
      EXPECT_EQ(find(convertExports, known.name).of(known.value, {mode, known.scaleFactor}),
                known.byMode[mode])
          << known.name << ", mode " << mode;
    }
  }
}

TEST(Convert, WideIntegersRoundInTheCallersMode) {
  for (const char* name : {"32s32f", "32u32f"}) {
    const Conversion& f = find(convertExports, name);
    // 2^24 + 1 lies midway between two floats: ties to even give 2^24, rounding upward gives 2^24
    // + 2.
    EXPECT_EQ(f.of(16777217), 16777216);
    EXPECT_EQ(f.of(16777217, {.fpControl = awkwardControl}), 16777218);
  }
}

TEST(Convert, ChecksArgumentsInOrder) {
  for (const Conversion& f : convertExports) {
    const bool widthFirst = (f.is("_C3") || f.is("_C4")) && (f.is("_8u") || f.is("16s8u"));
    f.expectChecks(stepsOf(f), {}, widthFirst);
  }
}

TEST(Convert, OverlappingRowsGoValueByValue) {
  constexpr int width = 40, start = 200;
  for (const char* name : {"8s16u", "8s8u", "8s64f", "16s16u", "16u8s", "32u8u", "32s32u"}) {
    const Conversion& f = find(convertExports, name);
    const Definition definition = definitionOf(f, 0, 0);
    for (int lead : {-170, -17, -1, 0, 1, 4, 39}) {
      std::vector<u8> actual(1024);
      for (u8& byte : actual) byte = u8(randomBits());
      std::vector<u8> expected = actual;
      // Source and destination share one buffer, so a later read sees what earlier writes left. A
      // loop that loads several values before storing would differ.
      for (int i = 0; i < width; ++i) {
        f.to.write(&expected[start + lead + i * f.to.bytes],
                   definition(f.from.read(&expected[start + i * f.from.bytes])));
      }
      ASSERT_EQ(f.call({&actual[start], 1}, {&actual[start + lead], 1}, {width, 1}, {}), zubOk);
      EXPECT_EQ(actual, expected) << name << ", " << lead << " bytes on";
    }
  }
}

TEST(Convert, CountsValuesIn64Bits) {
  // The driver is watched through a loop that converts nothing, so no memory is touched.
  static Index blocksSeen;
  const conversion::BlockLoop loop = {
      [](const void*, const u8*, u8*, Index blocks) { blocksSeen = blocks; }, nullptr, 1, 1, false};
  constexpr Index side = 1 << 16;
  const SparseBuffer image(side * side);
  conversion::convertRows(loop, {image.data(), side}, {image.data(), side}, {side, side});
  // `blocksSeen` is assigned, not summed, so this holds only if the whole image arrives in one
  // call. Its 2^32 values would be 0 in a 32-bit count.
  EXPECT_EQ(blocksSeen, side * side / conversion::blockLength);
}

}  // namespace
}  // namespace zub::test
