/*
 * Checks multiplication of images by f64 constants, one per channel, under different hints and
 * rounding modes. DoubleExport gives the out-of-place and in-place exports one call, and
 * expectProducts sweeps each over random shapes, constants, hints and modes, comparing the pixels
 * with definition. That function recomputes a product with the precision and rounding that hint
 * and mode select. The remaining tests fix hand-picked results through times and check that the
 * caller's rounding mode survives a call.
 */
#include "core/fp_control.hpp"
#include "support/test_image.hpp"
#include "zubip/mul.h"

namespace zub::test {
namespace {

template <class T>
struct DoubleExport {
  std::string_view name;
  bool inPlace;
  std::function<ZubResult(Source<T>, const f64*, Image<T>, Roi, ZubHint, ZubRoundMode)> call;

  DoubleExport(const char* name, ZubResult (*f)(const T*, int, const f64*, T*, int, ZubRoiSize,
                                                ZubHint, ZubRoundMode))
      : name(name), inPlace(false) {
    call = [f](Source<T> src, const f64* values, Image<T> dst, Roi roi, int hint, int mode) {
      return f(src.data, src.step, values, dst.data, dst.step, roi, hint, mode);
    };
  }

  // As the source argument is ignored, dst must already hold the input pixels.
  DoubleExport(const char* name,
               ZubResult (*f)(T*, int, const f64*, ZubRoiSize, ZubHint, ZubRoundMode))
      : name(name), inPlace(true) {
    call = [f](Source<T>, const f64* values, Image<T> dst, Roi roi, int hint, int mode) {
      return f(dst.data, dst.step, values, roi, hint, mode);
    };
  }
};

const std::vector<DoubleExport<u8>> mul8u = {
    {NAMED(zubiMulC64f_8u_C1R)},  {NAMED(zubiMulC64f_8u_C3R)},  {NAMED(zubiMulC64f_8u_C4R)},
    {NAMED(zubiMulC64f_8u_C1IR)}, {NAMED(zubiMulC64f_8u_C3IR)}, {NAMED(zubiMulC64f_8u_C4IR)},
};

const std::vector<DoubleExport<u16>> mul16u = {
    {NAMED(zubiMulC64f_16u_C1R)},  {NAMED(zubiMulC64f_16u_C3R)},  {NAMED(zubiMulC64f_16u_C4R)},
    {NAMED(zubiMulC64f_16u_C1IR)}, {NAMED(zubiMulC64f_16u_C3IR)}, {NAMED(zubiMulC64f_16u_C4IR)},
};

const std::vector<DoubleExport<s16>> mul16s = {
    {NAMED(zubiMulC64f_16s_C1R)},  {NAMED(zubiMulC64f_16s_C3R)},  {NAMED(zubiMulC64f_16s_C4R)},
    {NAMED(zubiMulC64f_16s_C1IR)}, {NAMED(zubiMulC64f_16s_C3IR)}, {NAMED(zubiMulC64f_16s_C4IR)},
};

const std::vector<DoubleExport<f32>> mul32f = {
    {NAMED(zubiMulC64f_32f_C1R)},  {NAMED(zubiMulC64f_32f_C3R)},  {NAMED(zubiMulC64f_32f_C4R)},
    {NAMED(zubiMulC64f_32f_C1IR)}, {NAMED(zubiMulC64f_32f_C3IR)}, {NAMED(zubiMulC64f_32f_C4IR)},
};

template <class T>
T definition(T x, f64 value, ZubHint hint, ZubRoundMode mode) {
  // The f64 product is narrowed to f32 before rounding, and that can create a tie: 2.49999999
  // becomes 2.5 and then 3. The hint plays no part in this mode.
  if (mode == zubRoundHalfAway) {
    const f32 product = f32(x * value);
    return roundAndSaturate<T>(isFloat<T> ? product : std::round(product));
  }
  const bool down = mode == zubRoundTowardZero;
  // The product is itself computed under the chosen rounding. Despite its name, zubRoundTowardZero
  // goes down: -5 * 0.5 = -2.5 gives -3, not -2.
  const f64 product = withRounding(down ? mxcsr::roundDown : mxcsr::roundNearest, [&]() -> f64 {
    // Unless the hint is zubHintAccurate, both factors are cut to f32 first, which can push a
    // product across a tie.
    if (hint != zubHintAccurate) return f32(x) * f32(value);
    return isFloat<T> ? f32(x * value) : x * value;
  });
  return roundAndSaturate<T>(down && !isFloat<T> ? std::floor(product) : product);
}

template <class T>
void expectProducts(const std::vector<DoubleExport<T>>& exports) {
  // 0.5 and 1.5 produce exact ties, 0.3 and 0.1 have no exact binary form, and 1e10 drives any
  // nonzero integer pixel into saturation.
  const f64 choices[] = {0.5, 0.3, -0.5, 0.1, 1.5, -1.7, 1.0 / 6, 1e10, 0.999};
  for (const auto& function : exports) {
    SCOPED_TRACE(function.name);
    const int channels = channelsOf(function.name).count;
    sweep(Steps::any, [&](const Shape& shape) {
      const ZubHint hint = randomInt(1, 2);
      const ZubRoundMode mode = randomInt(0, 3);
      // One pixel with as many channels as the export serves as the array of constants.
      TestImage<f64> values({{1, 1}}, channels);
      values.generate(
          [&](Index, Index, int) { return choices[randomBits() % std::size(choices)]; });
      const TestImage<T> src(shape, channels);
      // In place, dst begins as the source pixels, while src is kept for computing the expected
      // products.
      const TestImage<T> dst = function.inPlace ? src : TestImage<T>(shape, channels);
      ASSERT_EQ(function.call(src.view(), values.data(), dst.view(), shape.size, hint, mode),
                zubOk);
      EXPECT_TRUE(matches(dst,
                          [&](Index x, Index y, int c) {
                            return definition(src(x, y, c), values(0, 0, c), hint, mode);
                          }))
          << "hint " << hint << ", mode " << mode;
    });
    T pixel[4] = {};
    // The width is zero in both null cases, so the null pointer has to be reported first.
    EXPECT_EQ(function.call({pixel}, nullptr, {pixel}, {0, 1}, 0, 0), zubErrNullPtr);
    EXPECT_EQ(function.call({pixel}, choices, {}, {0, 1}, 0, 0), zubErrNullPtr);
    EXPECT_EQ(function.call({pixel}, choices, {pixel}, {1, 0}, 0, 0), zubErrSize);
  }
}

TEST(MulC64f, Matches8u) { expectProducts(mul8u); }
TEST(MulC64f, Matches16u) { expectProducts(mul16u); }
TEST(MulC64f, Matches16s) { expectProducts(mul16s); }
TEST(MulC64f, Matches32f) { expectProducts(mul32f); }

// Multiplies a single pixel in place and returns it. A step of 0 is accepted here.
s16 times(s16 x, f64 value, ZubHint hint, ZubRoundMode mode) {
  EXPECT_EQ(zubiMulC64f_16s_C1IR(&x, 0, &value, {1, 1}, hint, mode), zubOk);
  return x;
}

TEST(MulC64f, GivesKnownValues) {
  EXPECT_EQ(times(-5, 0.5, zubHintFast, zubRoundTowardZero), -3);
  // In f64 95 * 0.3 comes to 28.5, a tie that goes to the even 28. The f32 nearest to 0.3 is
  // slightly larger, which lifts the fast product above the tie to 29.
  EXPECT_EQ(times(95, 0.3, zubHintAccurate, zubRoundNearestEven), 28);
  EXPECT_EQ(times(95, 0.3, zubHintFast, zubRoundNearestEven), 29);
  EXPECT_EQ(times(1, 2.49999999, zubHintAccurate, zubRoundHalfAway), 3);
  // A NaN has no s16 value, and the result depends on the mode: -32768 for nearest even, 0 for
  // half away. Zero times infinity is a NaN as well.
  EXPECT_EQ(times(1, NAN, zubHintFast, zubRoundNearestEven), -32768);
  EXPECT_EQ(times(0, INFINITY, zubHintAccurate, zubRoundNearestEven), -32768);
  EXPECT_EQ(times(1, NAN, zubHintFast, zubRoundHalfAway), 0);
}

TEST(MulC64f, RestoresTheCallersRoundingAndFollowsItInOtherModes) {
  withRounding(mxcsr::roundUp, [] {
    // The caller's upward rounding would turn 2.5 into 3, so 2 shows that the call used its own.
    EXPECT_EQ(times(5, 0.5, zubHintFast, zubRoundTowardZero), 2);
    EXPECT_EQ(ownGetFPControl() & mxcsr::roundingField, mxcsr::roundUp);
    // Mode 7 selects no rounding of its own, so 2.5 goes up to 3 as the caller set it; nearest
    // even would give 2.
    EXPECT_EQ(times(5, 0.5, zubHintFast, 7), 3);
  });
}

}  // namespace
}  // namespace zub::test
