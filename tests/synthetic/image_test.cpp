/*
 * Compares the zone plates and ramps that the library draws with formulas worked out here. The
 * expect functions read the channel layout from the export's name and sweep sizes and placements;
 * on each shape they copy the random image, call the export and compare every element, where a
 * channel beyond the colours must keep its old value. Afterwards they make calls with bad
 * arguments. The KnownValues tests hold literal results instead.
 */
#include <numbers>

#include "support/test_image.hpp"
#include "zubip/synthetic.h"

namespace zub::test {
namespace {

const std::vector<Size> sizes = {{1, 1}, {1, 4}, {2, 3}, {7, 5}, {16, 2}, {37, 6}, {1100, 3}};

// The statuses show the order of the checks: a null pointer outranks a zero step, which outranks
// an empty size. Rest is deduced from the export and from the values, so the values must have
// exactly the parameter types, such as 0.0f and not 0.
template <class T, class... Rest>
void expectChecks(ZubResult (*f)(T*, int, ZubRoiSize, Rest...), Rest... rest) {
  T pixel[4] = {};
  EXPECT_EQ(f(nullptr, 0, {0, 0}, rest...), zubErrNullPtr);
  EXPECT_EQ(f(pixel, 0, {0, 0}, rest...), zubErrStep);
  EXPECT_EQ(f(pixel, 1, {1, 0}, rest...), zubErrSize);
}

template <class T>
void expectZonePlate(const char* name, ZubResult (*f)(T*, int, ZubRoiSize)) {
  SCOPED_TRACE(name);
  const Channels channels = channelsOf(name);
  // The plate is amplitude * (sin + 1), or amplitude * sin for s16: 8u has 128 and runs from 0 to
  // 256, cut to 255 below, while 16s runs from -16384 to 16384.
  const f64 amplitude = isFloat<T> ? 0.5 : isOneOf<T, s16> ? 16384 : 0.5 + highestOf<T> / 2.0;
  sweep(Steps::positive, sizes, [&](const Shape& shape) {
    const TestImage<T> image(shape, channels.count), before = image;
    ASSERT_EQ(f(image.data(), image.step(), shape.size), zubOk);
    const auto phaseAt = [&](Index x, Index y) {
      const f64 r = std::hypot(x - (image.width() - 1) / 2.0, y - (image.height() - 1) / 2.0);
      return std::numbers::pi / 2 * r * r / image.height();
    };
    // The phase is single precision, so its error grows with it.
    const f64 tolerance = (isFloat<T> ? 0 : 0.5) + amplitude * 3e-7 * (1 + phaseAt(0, 0));
    // The corner has the largest phase, so it sets the tolerance for the whole image. For 8u at
    // 1100x3 that phase is about 158000, and the tolerance 0.5 + 128 * 3e-7 * 158000, about 6.6.
    EXPECT_TRUE(matchesWithin(tolerance, image, [&](Index x, Index y, int c) -> f64 {
      if (c >= channels.colours) return before(x, y, c);
      return std::min<f64>(amplitude * (std::sin(phaseAt(x, y)) + !isOneOf<T, s16>), highestOf<T>);
    }));
    // Turning the image by half a circle must give the same bits, even where the formula is
    // allowed a tolerance of several levels.
    EXPECT_TRUE(matches(image, [&](Index x, Index y, int c) {
      return c < channels.colours ? image(image.width() - 1 - x, image.height() - 1 - y)
                                  : before(x, y, c);
    }));
  });
  expectChecks(f);
}

TEST(ZonePlate, MatchesItsFormulaAndIsSymmetric) {
  expectZonePlate(NAMED(zubiImageJaehne_8u_C1R));
  expectZonePlate(NAMED(zubiImageJaehne_8u_C3R));
  expectZonePlate(NAMED(zubiImageJaehne_8u_C4R));
  expectZonePlate(NAMED(zubiImageJaehne_8u_AC4R));
  expectZonePlate(NAMED(zubiImageJaehne_16u_C1R));
  expectZonePlate(NAMED(zubiImageJaehne_16u_C3R));
  expectZonePlate(NAMED(zubiImageJaehne_16u_C4R));
  expectZonePlate(NAMED(zubiImageJaehne_16u_AC4R));
  expectZonePlate(NAMED(zubiImageJaehne_16s_C1R));
  expectZonePlate(NAMED(zubiImageJaehne_16s_C3R));
  expectZonePlate(NAMED(zubiImageJaehne_16s_C4R));
  expectZonePlate(NAMED(zubiImageJaehne_16s_AC4R));
  expectZonePlate(NAMED(zubiImageJaehne_32f_C1R));
  expectZonePlate(NAMED(zubiImageJaehne_32f_C3R));
  expectZonePlate(NAMED(zubiImageJaehne_32f_C4R));
  expectZonePlate(NAMED(zubiImageJaehne_32f_AC4R));
}

// For 2x2, r * r is 0.5 and the phase pi / 8, so 128 * (0.383 + 1) gives 177. The corners of 4x2
// and 2x4 lie equally far out but differ, 246 and 234, because the phase is divided by the height.
TEST(ZonePlate, KnownValues) {
  const struct {
    Size size;
    std::vector<u8> values;
  } cases[] = {
      {{1, 1}, {128}},
      {{2, 2}, {177, 177, 177, 177}},
      {{4, 2}, {246, 177, 177, 246, 246, 177, 177, 246}},
      {{2, 4}, {234, 234, 153, 153, 153, 153, 234, 234}},
      {{4, 4}, {254, 234, 234, 254, 234, 153, 153, 234, 234, 153, 153, 234, 254, 234, 234, 254}},
  };
  for (const auto& known : cases) {
    const Size size = known.size;
    const TestImage<u8> image({size});
    ASSERT_EQ(zubiImageJaehne_8u_C1R(image.data(), image.step(), image.size()), zubOk);
    EXPECT_TRUE(
        matches(image, [&](Index x, Index y, int) { return known.values[y * size.width + x]; }))
        << size.width << 'x' << size.height;
  }
  f32 middle = 0;
  ASSERT_EQ(zubiImageJaehne_32f_C1R(&middle, 4, {1, 1}), zubOk);
  EXPECT_EQ(middle, 0.5f);
}

template <class T>
void expectRamps(const char* name, ZubResult (*f)(T*, int, ZubRoiSize, f32, f32, int)) {
  SCOPED_TRACE(name);
  const Channels channels = channelsOf(name);
  // These lines are exact in single precision, have halves, and cross the limits of the types.
  const std::pair<f32, f32> lines[] = {{-10, 0.5f}, {300, -1.5f}, {-40000, 128.5f}, {70000, -200}};
  for (int axis : {zubRampAlongX, zubRampAlongY, zubRampAlongBoth}) {
    for (const auto& line : lines) {
      SCOPED_TRACE(testing::Message() << "axis " << axis << ", slope " << line.second);
      sweep(Steps::wholeElements, sizes, [&](const Shape& shape) {
        const TestImage<T> image(shape, channels.count), before = image;
        // Bytes of the step beyond whole elements must be ignored: for s16 a step of 14 is passed
        // as 15, and the rows must still lie 14 bytes apart.
        const int uncutStep = image.step() + bytesOf<T> - 1;
        ASSERT_EQ(f(image.data(), uncutStep, shape.size, line.first, line.second, axis), zubOk);
        EXPECT_TRUE(matches(image, [&](Index x, Index y, int c) {
          if (c >= channels.colours) return before(x, y, c);
          const f64 v = line.first + line.second * (axis == zubRampAlongX   ? x
                                                    : axis == zubRampAlongY ? y
                                                                            : x * y);
          // Halves go to even along x, but away from zero on the other axes of integer images: -10
          // + 0.5 * 3 = -8.5 becomes -8 along x and -9 along y. After std::round only the
          // saturation is left to do.
          return roundAndSaturate<T>(axis == zubRampAlongX || isFloat<T> ? v : std::round(v));
        }));
      });
    }
  }
  // Axis 3 is invalid, as the next calls show, so these checks must come before that of the axis.
  expectChecks(f, 0.0f, 1.0f, 3);
  T pixel[4] = {};
  EXPECT_EQ(f(pixel, 1, {1, 1}, 0, 1, 3), zubErrBadArgument);
  EXPECT_EQ(f(pixel, 1, {1, 1}, 0, 1, -1), zubErrBadArgument);
}

TEST(Ramp, RoundsAndSaturatesOnEveryAxis) {
  expectRamps(NAMED(zubiImageRamp_8u_C1R));
  expectRamps(NAMED(zubiImageRamp_8u_C3R));
  expectRamps(NAMED(zubiImageRamp_8u_C4R));
  expectRamps(NAMED(zubiImageRamp_8u_AC4R));
  expectRamps(NAMED(zubiImageRamp_16u_C1R));
  expectRamps(NAMED(zubiImageRamp_16u_C3R));
  expectRamps(NAMED(zubiImageRamp_16u_C4R));
  expectRamps(NAMED(zubiImageRamp_16u_AC4R));
  expectRamps(NAMED(zubiImageRamp_16s_C1R));
  expectRamps(NAMED(zubiImageRamp_16s_C3R));
  expectRamps(NAMED(zubiImageRamp_16s_C4R));
  expectRamps(NAMED(zubiImageRamp_16s_AC4R));
  expectRamps(NAMED(zubiImageRamp_32f_C1R));
  expectRamps(NAMED(zubiImageRamp_32f_C3R));
  expectRamps(NAMED(zubiImageRamp_32f_C4R));
  expectRamps(NAMED(zubiImageRamp_32f_AC4R));
}

// A slope of zero, of either sign, rounds halves away from zero even along x: 2.5 gives 3, where a
// sloping line would give 2. NaN becomes 0, and 3e9, which no 32-bit integer holds, must still
// saturate.
TEST(Ramp, FlatHugeAndUndefinedLines) {
  const struct {
    f32 offset, slope;
    s16 value;
  } cases[] = {{2.5f, 0, 3},     {-2.5f, -0.0f, -3},  {40000, 0, 32767}, {NAN, 0, 0},
               {3e9f, 1, 32767}, {-3e9f, -1, -32768}, {NAN, 1, 0}};
  for (const auto& known : cases) {
    const TestImage<s16> row({{19, 1}});
    zubiImageRamp_16s_C1R(row.data(), row.step(), row.size(), known.offset, known.slope,
                          zubRampAlongX);
    EXPECT_TRUE(matches(row, [&](Index, Index, int) { return known.value; })) << known.offset;
  }
}

TEST(Ramp, KnownValues) {
  u8 bytes[6];
  ASSERT_EQ(zubiImageRamp_8u_C1R(bytes, 1, {1, 6}, 0, 0.5f, zubRampAlongY), zubOk);
  EXPECT_EQ(std::vector<u8>(bytes, bytes + 6), (std::vector<u8>{0, 1, 1, 2, 2, 3}));

  s16 words[5];
  ASSERT_EQ(zubiImageRamp_16s_C1R(words, 2, {1, 4}, 0, -0.5f, zubRampAlongY), zubOk);
  EXPECT_EQ(std::vector<s16>(words, words + 4), (std::vector<s16>{0, -1, -1, -2}));
  // Along x, 99.5 and 98.5 go to the even 100 and 98; along y above, -0.5 went to -1.
  ASSERT_EQ(zubiImageRamp_16s_C1R(words, 10, {5, 1}, 100, -0.5f, zubRampAlongX), zubOk);
  EXPECT_EQ(std::vector<s16>(words, words + 5), (std::vector<s16>{100, 100, 99, 98, 98}));

  std::vector<u8> row(300);
  ASSERT_EQ(zubiImageRamp_8u_C1R(row.data(), 300, {300, 1}, 0, 1, zubRampAlongX), zubOk);
  for (int x = 0; x < 300; ++x) EXPECT_EQ(row[x], std::min(x, 255)) << x;

  const TestImage<f32> floats({{4, 5}});
  ASSERT_EQ(
      zubiImageRamp_32f_C1R(floats.data(), floats.step(), floats.size(), 1, 2, zubRampAlongBoth),
      zubOk);
  EXPECT_EQ(floats(3, 4), 25);
  EXPECT_EQ(floats(0, 4), 1);
  EXPECT_EQ(floats(3, 0), 1);
}

}  // namespace
}  // namespace zub::test
