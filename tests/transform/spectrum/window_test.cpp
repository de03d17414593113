/*
 * Checks the Bartlett and Hamming windows, radial and separable, against weights computed from
 * their formulas. weightOf picks the formula from the function's name, and expectWindow runs the
 * two-image and in-place forms over several sizes and compares them with it. Further tests compare
 * single weights with fixed constants, which do not depend on weightOf, and pin the buffer query
 * and the order of its errors.
 */
#include "zubip/window.h"

#include <climits>
#include <numbers>

#include "support/test_image.hpp"

namespace zub::test {
namespace {

f64 weightOf(std::string_view name, Size size, Index x, Index y) {
  // The argument runs from 0 at one edge through 1 at the centre to 2 at the other edge. Both
  // tapers reach 1 at the centre; at the edges Bartlett falls to 0 and Hamming to 0.08.
  const auto taper = [&](f64 t) {
    return name.starts_with("zubiWinHamming") ? 0.54 - 0.46 * std::cos(std::numbers::pi * t)
                                              : 1 - std::abs(1 - t);
  };
  const f64 across = taper(2.0 * x / (size.width - 1)), down = taper(2.0 * y / (size.height - 1));
  // On the middle row or column of an odd length one factor is taper(1) = 1, so the product is the
  // one-dimensional taper of the other axis. The radial windows use it there too.
  const bool isMiddle = 2 * x + 1 == size.width || 2 * y + 1 == size.height;
  if (isMiddle || name.find("Sep") != name.npos) return across * down;
  // The radial distance divides by n, not n - 1 as above. For pixel (1, 2) of a 4 by 4 image both
  // offsets are 0.5, so the Bartlett weight is 1 - 0.7071 = 0.2929. Corners lie further out than
  // 1, and the clamp gives them the edge weight.
  const auto offset = [](Index i, Index n) { return 1 - 2.0 * std::min(i, n - 1 - i) / n; };
  return taper(std::max(1 - std::hypot(offset(x, size.width), offset(y, size.height)), 0.0));
}

template <class T>
void expectWindow(std::string_view name,
                  ZubResult (*window)(const T*, int, T*, int, ZubRoiSize, u8*),
                  ZubResult (*inPlace)(T*, int, ZubRoiSize, u8*),
                  decltype(zubiWinHammingGetBufferSize) getBufferSize) {
  SCOPED_TRACE(name);
  sweep(Steps::positive, {{3, 3}, {4, 4}, {6, 5}, {17, 20}, {85, 7}}, [&](const Shape& shape) {
    int size;
    ASSERT_EQ(getBufferSize(dataTypeOf<T>, shape.size, &size), zubOk);
    const GuardedBuffer buffer(size, Edge::front, 1);
    const TestImage<T> src(shape), dst(shape), both = src;
    ASSERT_EQ(window(src.data(), src.step(), dst.data(), dst.step(), shape.size, buffer.data()),
              zubOk);
    // Integer results may be off by half a unit from rounding, plus a little for the weight
    // itself.
    EXPECT_TRUE(matchesWithin(isFloat<T> ? 1e-3 : 0.53, dst, [&](Index x, Index y, int) {
      return src(x, y) * weightOf(name, shape.size, x, y);
    }));
    ASSERT_EQ(inPlace(both.data(), both.step(), shape.size, buffer.data()), zubOk);
    EXPECT_TRUE(matches(both, dst));
  });
  T pixel[1] = {};
  u8 buffer[1];
  // The calls break several rules at once to pin the order: null pointer, then a side below 3,
  // then the step.
  EXPECT_EQ(window(pixel, 0, pixel, 0, {2, 3}, nullptr), zubErrNullPtr);
  EXPECT_EQ(window(pixel, 0, pixel, 0, {3, 2}, buffer), zubErrSize);
  EXPECT_EQ(inPlace(pixel, 0, {3, 3}, buffer), zubErrStep);
}

// NAMED supplies two arguments, the name that weightOf parses and the function itself.
TEST(Window, MatchesTheDefinition) {
  expectWindow(NAMED(zubiWinBartlett_8u_C1R), zubiWinBartlett_8u_C1IR,
               zubiWinBartlettGetBufferSize);
  expectWindow(NAMED(zubiWinBartlett_16u_C1R), zubiWinBartlett_16u_C1IR,
               zubiWinBartlettGetBufferSize);
  expectWindow(NAMED(zubiWinBartlett_32f_C1R), zubiWinBartlett_32f_C1IR,
               zubiWinBartlettGetBufferSize);
  expectWindow(NAMED(zubiWinBartlettSep_8u_C1R), zubiWinBartlettSep_8u_C1IR,
               zubiWinBartlettSepGetBufferSize);
  expectWindow(NAMED(zubiWinBartlettSep_16u_C1R), zubiWinBartlettSep_16u_C1IR,
               zubiWinBartlettSepGetBufferSize);
  expectWindow(NAMED(zubiWinBartlettSep_32f_C1R), zubiWinBartlettSep_32f_C1IR,
               zubiWinBartlettSepGetBufferSize);
  expectWindow(NAMED(zubiWinHamming_8u_C1R), zubiWinHamming_8u_C1IR, zubiWinHammingGetBufferSize);
  expectWindow(NAMED(zubiWinHamming_16u_C1R), zubiWinHamming_16u_C1IR, zubiWinHammingGetBufferSize);
  expectWindow(NAMED(zubiWinHamming_32f_C1R), zubiWinHamming_32f_C1IR, zubiWinHammingGetBufferSize);
  expectWindow(NAMED(zubiWinHammingSep_8u_C1R), zubiWinHammingSep_8u_C1IR,
               zubiWinHammingSepGetBufferSize);
  expectWindow(NAMED(zubiWinHammingSep_16u_C1R), zubiWinHammingSep_16u_C1IR,
               zubiWinHammingSepGetBufferSize);
  expectWindow(NAMED(zubiWinHammingSep_32f_C1R), zubiWinHammingSep_32f_C1IR,
               zubiWinHammingSepGetBufferSize);
}

TEST(Window, KnownWeights) {
  u8 buffer[112];
  const auto weightsOf = [&](auto window, Roi size) {
    TestImage<f32> image({size});
    // In an image of ones each result is the weight itself.
    image.fill(1);
    window(image.data(), image.step(), size, buffer);
    return image;
  };
  EXPECT_EQ(weightsOf(zubiWinBartlett_32f_C1IR, {4, 4})(1, 2), 0.29289323f);
  EXPECT_EQ(weightsOf(zubiWinBartlett_32f_C1IR, {5, 5})(1, 1), 0.15147191f);
  EXPECT_EQ(weightsOf(zubiWinBartlett_32f_C1IR, {6, 4})(2, 1), 0.3990748f);
  EXPECT_EQ(weightsOf(zubiWinHamming_32f_C1IR, {4, 4})(1, 2), 0.26137808f);
  EXPECT_EQ(weightsOf(zubiWinHamming_32f_C1IR, {4, 4})(0, 0), 0.08000004291534424f);
}

TEST(Window, BufferSize) {
  int size = 0;
  EXPECT_EQ(zubiWinHammingGetBufferSize(zubType16s, {2, 3}, nullptr), zubErrNullPtr);
  EXPECT_EQ(zubiWinHammingGetBufferSize(zubType16s, {2, 3}, &size), zubErrSize);
  // The size is valid here, so the unsupported type shows; the line above reports the small size
  // first.
  EXPECT_EQ(zubiWinHammingGetBufferSize(zubType16s, {3, 3}, &size), zubErrDataType);
  EXPECT_EQ(zubiWinHammingGetBufferSize(zubType8u, {3, INT_MAX / 4}, &size), zubErrTooBig);
  EXPECT_EQ(size, 0);
  EXPECT_EQ(zubiWinHammingGetBufferSize(zubType8u, {5, 4}, &size), zubOk);
  EXPECT_EQ(size, 112);
}

}  // namespace
}  // namespace zub::test
