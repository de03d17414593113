/*
 * Checks the element-wise minimum and maximum functions against a one-line reference, keep, over
 * many image shapes and pixel types. Tables pair each function pointer with its name and its
 * direction, and the name later gives the channel layout. For each entry the expectations sweep
 * shapes, fill the operands, make the call and compare the whole result, then try bad arguments on
 * a tiny buffer. Float images get NaNs and signed zeros mixed in, since with those the order of
 * the operands changes the answer.
 */
#include <cmath>

#include "support/test_image.hpp"
#include "zubip/extrema.h"

namespace zub::test {
namespace {

template <class T>
struct InPlaceExport {
  std::string_view name;
  ZubResult (*call)(const T*, int, T*, int, ZubRoiSize);
  bool greatest;
};

template <class T>
struct OutOfPlaceExport {
  std::string_view name;
  ZubResult (*call)(const T*, int, const T*, int, T*, int, ZubRoiSize);
  bool greatest;
};

#define IN_PLACE(type)                                                                         \
  {NAMED(zubiMinEvery_##type##_C1IR), false}, {NAMED(zubiMinEvery_##type##_C3IR), false},      \
      {NAMED(zubiMinEvery_##type##_C4IR), false}, {NAMED(zubiMinEvery_##type##_AC4IR), false}, \
      {NAMED(zubiMaxEvery_##type##_C1IR), true}, {NAMED(zubiMaxEvery_##type##_C3IR), true},    \
      {NAMED(zubiMaxEvery_##type##_C4IR), true}, {                                             \
    NAMED(zubiMaxEvery_##type##_AC4IR), true                                                   \
  }

const std::vector<InPlaceExport<u8>> inPlace8u = {IN_PLACE(8u)};
const std::vector<InPlaceExport<u16>> inPlace16u = {IN_PLACE(16u)};
const std::vector<InPlaceExport<s16>> inPlace16s = {IN_PLACE(16s)};
const std::vector<InPlaceExport<f32>> inPlace32f = {IN_PLACE(32f)};
const std::vector<OutOfPlaceExport<u8>> outOfPlace8u = {{NAMED(zubiMinEvery_8u_C1R), false},
                                                        {NAMED(zubiMaxEvery_8u_C1R), true}};
const std::vector<OutOfPlaceExport<u16>> outOfPlace16u = {{NAMED(zubiMinEvery_16u_C1R), false},
                                                          {NAMED(zubiMaxEvery_16u_C1R), true}};
const std::vector<OutOfPlaceExport<f32>> outOfPlace32f = {{NAMED(zubiMinEvery_32f_C1R), false},
                                                          {NAMED(zubiMaxEvery_32f_C1R), true}};

/// The left operand when it is strictly beyond the right one, else the right one.
template <class T>
T keep(bool greatest, T left, T right) {
  // Every comparison with a NaN is false, so a NaN on either side yields the right operand:
  // keep(false, NaN, 2) is 2, but keep(false, 2, NaN) is NaN. Equal zeros also yield the right
  // one, sign included.
  return (greatest ? left > right : left < right) ? left : right;
}

template <class T>
void fill(TestImage<T>& image) {
  if constexpr (isFloat<T>) {
    // NaNs and both zeros, often, so that the order of the operands shows.
    image.generate([](Index, Index, int) {
      const s64 pick = randomInt(0, 9);
      return pick == 0 ? std::nanf("") : pick == 1 ? 0.0f : pick == 2 ? -0.0f : randomValue<f32>();
    });
  }
}

template <class T>
void expectInPlace(const std::vector<InPlaceExport<T>>& table) {
  for (const auto& function : table) {
    SCOPED_TRACE(function.name);
    const Channels channels = channelsOf(function.name);
    sweep(Steps::positive, [&](const Shape& shape) {
      TestImage<T> src(shape, channels.count), dst(shape, channels.count);
      fill(src);
      fill(dst);
      // dst is both an operand and the result, so its old pixels have to be copied before the
      // call.
      const TestImage<T> before = dst;
      ASSERT_EQ(function.call(src.data(), src.step(), dst.data(), dst.step(), shape.size), zubOk);
      EXPECT_TRUE(matches(dst, [&](Index x, Index y, int c) {
        const T s = src(x, y, c), d = before(x, y, c);
        // A channel past the colours, the fourth of AC4, has to keep its old value.
        if (c >= channels.colours) return d;
        // With one channel the destination is the left operand, and a NaN source, the only value
        // unequal to itself, leaves it alone. With more channels the source is on the left: 0.0
        // over a destination of -0.0 leaves -0.0, where one channel would give 0.0.
        if (channels.count == 1) return isFloat<T> && s != s ? d : keep(function.greatest, d, s);
        return keep(function.greatest, s, d);
      }));
    });
    T pixel[4] = {};
    // Some calls break two rules at once to pin the order of the checks: a null pointer is
    // reported before a zero width, and a zero width before a zero step.
    EXPECT_EQ(function.call(nullptr, 1, pixel, 1, {0, 1}), zubErrNullPtr);
    EXPECT_EQ(function.call(pixel, 1, nullptr, 1, {1, 1}), zubErrNullPtr);
    EXPECT_EQ(function.call(pixel, 0, pixel, 1, {0, 1}), zubErrSize);
    EXPECT_EQ(function.call(pixel, 1, pixel, 1, {1, 0}), zubErrSize);
    EXPECT_EQ(function.call(pixel, 0, pixel, 1, {1, 1}), zubErrStep);
    EXPECT_EQ(function.call(pixel, 1, pixel, -1, {1, 1}), zubErrStep);
  }
}

template <class T>
void expectOutOfPlace(const std::vector<OutOfPlaceExport<T>>& table) {
  for (const auto& function : table) {
    SCOPED_TRACE(function.name);
    sweep(Steps::positive, [&](const Shape& shape) {
      TestImage<T> a(shape), b(shape), dst(shape);
      fill(a);
      fill(b);
      ASSERT_EQ(
          function.call(a.data(), a.step(), b.data(), b.step(), dst.data(), dst.step(), shape.size),
          zubOk);
      EXPECT_TRUE(matches(dst, [&](Index x, Index y, int c) {
        // a is the left operand, so a NaN in b shows in the result, while a NaN in a gives way to
        // b.
        return keep(function.greatest, a(x, y, c), b(x, y, c));
      }));
    });
    T pixel[1] = {};
    EXPECT_EQ(function.call(pixel, 1, pixel, 1, nullptr, 1, {1, 1}), zubErrNullPtr);
    EXPECT_EQ(function.call(pixel, 1, pixel, 1, pixel, 1, {0, 1}), zubErrSize);
    EXPECT_EQ(function.call(pixel, 1, pixel, 1, pixel, 0, {1, 1}), zubErrStep);
  }
}

TEST(Every, MatchesTheDefinition) {
  expectInPlace(inPlace8u);
  expectInPlace(inPlace16u);
  expectInPlace(inPlace16s);
  expectInPlace(inPlace32f);
  expectOutOfPlace(outOfPlace8u);
  expectOutOfPlace(outOfPlace16u);
  expectOutOfPlace(outOfPlace32f);
}

}  // namespace
}  // namespace zub::test
