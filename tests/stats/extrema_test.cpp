#include "zubip/extrema.h"

#include <cmath>
#include <limits>

#include "support/test_image.hpp"

namespace zub::test {
namespace {

constexpr f32 inf = std::numeric_limits<f32>::infinity();
const f32 nan = std::nanf("");

template <class T>
struct ExtremaExport {
  std::string_view name;
  ZubResult (*min)(const T*, int, ZubRoiSize, T*);
  ZubResult (*max)(const T*, int, ZubRoiSize, T*);
  ZubResult (*minMax)(const T*, int, ZubRoiSize, T*, T*);
};

#define EXTREMA(type, layout)                                                      \
  {                                                                                \
#type "_" #layout, zubiMin_##type##_##layout##R, zubiMax_##type##_##layout##R, \
        zubiMinMax_##type##_##layout##R                                            \
  }
#define EXTREMA_OF(type) \
  { EXTREMA(type, C1), EXTREMA(type, C3), EXTREMA(type, C4), EXTREMA(type, AC4) }

const std::vector<ExtremaExport<u8>> extrema8u = EXTREMA_OF(8u);
const std::vector<ExtremaExport<u16>> extrema16u = EXTREMA_OF(16u);
const std::vector<ExtremaExport<s16>> extrema16s = EXTREMA_OF(16s);
const std::vector<ExtremaExport<f32>> extrema32f = EXTREMA_OF(32f);

template <class T>
void expectExtrema(const std::vector<ExtremaExport<T>>& table) {
  for (const auto& function : table) {
    SCOPED_TRACE(function.name);
    const Channels channels = channelsOf(function.name);
    sweep(Steps::any, [&](const Shape& shape) {
      const TestImage<T> src(shape, channels.count);
      T least[4], greatest[4];
      for (int c = 0; c < channels.colours; ++c) {
        least[c] = greatest[c] = src(0, 0, c);
        for (Index y = 0; y < src.height(); ++y) {
          for (Index x = 0; x < src.width(); ++x) {
            least[c] = std::min(least[c], src(x, y, c));
            greatest[c] = std::max(greatest[c], src(x, y, c));
          }
        }
      }
      // The fourth result of AC4 is never written.
      T low[4] = {9, 9, 9, 9}, high[4] = {9, 9, 9, 9}, both[2][4] = {{9, 9, 9, 9}, {9, 9, 9, 9}};
      ASSERT_EQ(function.min(src.data(), src.step(), shape.size, low), zubOk);
      ASSERT_EQ(function.max(src.data(), src.step(), shape.size, high), zubOk);
      ASSERT_EQ(function.minMax(src.data(), src.step(), shape.size, both[0], both[1]), zubOk);
      for (int c = 0; c < 4; ++c) {
        const bool reported = c < channels.colours;
        EXPECT_EQ(low[c], reported ? least[c] : T(9)) << c;
        EXPECT_EQ(both[0][c], reported ? least[c] : T(9)) << c;
        EXPECT_EQ(high[c], reported ? greatest[c] : T(9)) << c;
        EXPECT_EQ(both[1][c], reported ? greatest[c] : T(9)) << c;
      }
    });
    const T pixel[4] = {};
    T result[4] = {7};
    EXPECT_EQ(function.min(nullptr, 1, {1, 1}, result), zubErrNullPtr);
    EXPECT_EQ(function.max(pixel, 1, {0, 1}, nullptr), zubErrNullPtr);
    EXPECT_EQ(function.minMax(pixel, 1, {1, 1}, result, nullptr), zubErrNullPtr);
    EXPECT_EQ(function.minMax(pixel, 1, {1, 0}, result, result), zubErrSize);
    EXPECT_EQ(function.min(pixel, 1, {0, 1}, result), zubErrSize);
    EXPECT_EQ(result[0], 7);
  }
}

TEST(Extrema, MatchTheDefinition) {
  expectExtrema(extrema8u);
  expectExtrema(extrema16u);
  expectExtrema(extrema16s);
  expectExtrema(extrema32f);
}

TEST(Extrema, FloatLanesDecideNaNsAndZeros) {
  f32 low[4], high[4];
  // All infinities are the extreme, not the largest finite float.
  const std::vector<f32> infinities(12, inf);
  ASSERT_EQ(zubiMinMax_32f_C1R(infinities.data(), 48, {12, 1}, low, high), zubOk);
  EXPECT_EQ(low[0], inf);
  EXPECT_EQ(high[0], inf);
  const std::vector<f32> negative(12, -inf);
  ASSERT_EQ(zubiMinMax_32f_C3R(negative.data(), 48, {4, 1}, low, high), zubOk);
  EXPECT_EQ(high[1], -inf);

  // A NaN alone sits in a lane that loses the folding to the start value.
  ASSERT_EQ(zubiMinMax_32f_C1R(&nan, 4, {1, 1}, low, high), zubOk);
  EXPECT_EQ(low[0], inf);
  EXPECT_EQ(high[0], -inf);
  // In three channels the first lane is the right operand of its channel's last folds.
  const f32 pixel[3] = {nan, 1, 2};
  ASSERT_EQ(zubiMinMax_32f_C3R(pixel, 12, {1, 1}, low, high), zubOk);
  EXPECT_TRUE(std::isnan(low[0]) && std::isnan(high[0]));
  EXPECT_EQ(low[1], 1);
  EXPECT_EQ(high[2], 2);

  // On equality the right operand wins: the zero of lane 0.
  const f32 zeros[2][2] = {{0.0f, -0.0f}, {-0.0f, 0.0f}};
  for (const auto& row : zeros) {
    ASSERT_EQ(zubiMinMax_32f_C1R(row, 8, {2, 1}, low, high), zubOk);
    EXPECT_EQ(std::signbit(low[0]), std::signbit(row[0]));
    EXPECT_EQ(std::signbit(high[0]), std::signbit(row[0]));
  }
}

TEST(Extrema, StepsOfZeroAndBelow) {
  const u8 rows[2][3] = {{5, 9, 7}, {1, 200, 3}};
  u8 low, high;
  ASSERT_EQ(zubiMinMax_8u_C1R(rows[0], 0, {3, 5}, &low, &high), zubOk);
  EXPECT_EQ(low, 5);
  EXPECT_EQ(high, 9);
  ASSERT_EQ(zubiMinMax_8u_C1R(rows[1], -3, {3, 2}, &low, &high), zubOk);
  EXPECT_EQ(low, 1);
  EXPECT_EQ(high, 200);
}

}  // namespace
}  // namespace zub::test
