/*
 * Checks the per-channel minimum, maximum and combined functions. For ordinary values a scan with
 * std::min and std::max is the reference. For floats with NaNs and signed zeros the result depends
 * on the order in which elements are folded, so laneExtrema models the vector lanes step by step,
 * and its result is compared bit by bit except for NaNs. Hand-made cases pin single consequences
 * of that order, and another test covers steps of zero and below.
 */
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
        // Starting from the first pixel needs no type limits. Entries past the colours stay unset,
        // and the checks below do not read them.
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
    // Both the result pointer and the width are bad, and the null pointer has to be reported.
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
  // Twelve elements make one group of eight and one of four in the lane model, so both the main
  // loop and the tail take part.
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
  // Vectors that hold no element of a row's last pixels are left as they are: a NaN of the last
  // whole group stays in the lane that shows.
  std::vector<f32> six(18, 5.0f);
  // Element 8 is channel 2 of pixel 2 and lands in lane 8. The second group of twelve has only six
  // elements left, which touch lanes 0 to 7, so nothing replaces the NaN. Folding a vector of
  // start values into lanes 8 to 11 would have removed it.
  six[8] = nan;
  ASSERT_EQ(zubiMinMax_32f_C3R(six.data(), 72, {6, 1}, low, high), zubOk);
  EXPECT_TRUE(std::isnan(low[2]) && std::isnan(high[2])) << low[2] << " " << high[2];

  // On equality the right operand wins: the zero of lane 0.
  const f32 zeros[2][2] = {{0.0f, -0.0f}, {-0.0f, 0.0f}};
  for (const auto& row : zeros) {
    ASSERT_EQ(zubiMinMax_32f_C1R(row, 8, {2, 1}, low, high), zubOk);
    // 0.0 == -0.0 holds, so only the sign bit tells which of the two zeros was returned.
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
  // The pointer starts at the last row and the step of -3 bytes walks back to the first.
  ASSERT_EQ(zubiMinMax_8u_C1R(rows[1], -3, {3, 2}, &low, &high), zubOk);
  EXPECT_EQ(low, 1);
  EXPECT_EQ(high, 200);
}

/// The float extrema in the plainest form of their lanes: keep(a, b) = a when strictly beyond b.
std::vector<f32> laneExtrema(const TestImage<f32>& src, int colours, bool greatest) {
  // A NaN in the accumulator a is dropped by the next fold, while a NaN in the element b is taken.
  // So a NaN survives only if nothing is folded into its lane afterwards.
  const auto keep = [&](f32 a, f32 b) { return (greatest ? a > b : a < b) ? a : b; };
  // No value lies behind the start value, so the first fold of a lane always yields the element
  // itself, even an infinite one or a NaN.
  const f32 start = greatest ? -inf : inf;
  const int channels = src.channels();
  // Three channels need three vectors of four before the pattern repeats, so lane k holds channel
  // k % 3. The other layouts use two vectors of four.
  const int lanes = channels == 3 ? 12 : 8;
  // The lanes are set up once and carried from row to row; they are joined only after the last
  // row.
  std::vector<f32> l(lanes, start);
  for (Index y = 0; y < src.height(); ++y) {
    const Index count = src.width() * channels;
    // Turns an element index of the row into pixel and channel: with three channels, element 7 is
    // channel 1 of pixel 2.
    const auto at = [&](Index i) { return src(i / channels, y, int(i % channels)); };
    Index i = 0;
    // Whole groups, then what a partial load gives: missing lanes hold the start value.
    const auto group = [&](int first, int size) {
      for (int k = 0; k < size; ++k)
        l[first + k] = keep(l[first + k], i + k < count ? at(i + k) : start);
      // This may step past count; the loops below rely on that to stop.
      i += size;
    };
    if (channels == 3) {
      // A vector past the row's last element takes no part.
      while (i < count) {
        // This start is an element index and hides the outer start value, but group was defined
        // earlier and still folds with the outer one.
        const Index start = i;
        for (int v = 0; v < 3; ++v) {
          // group has moved i, so each vector's position is worked out again from the start of the
          // group of twelve.
          i = start + 4 * v;
          if (i < count) group(4 * v, 4);
        }
        i = start + 12;
      }
    } else if (channels == 4) {
      while (i + 8 <= count) group(0, 8);
      // At most one pixel is left here, and it goes into lanes 0 to 3 while lanes 4 to 7 stay
      // untouched.
      if (i < count) group(0, 4);
    } else {
      while (i + 8 <= count) group(0, 8);
      // The tail is split into 4, 2 and 1 elements that all reuse the low lanes: 15 elements go as
      // 8, 4, 2 and 1.
      if (count - i >= 4) group(0, 4);
      if (count - i >= 2) {
        group(0, 2);
        // The unused upper half takes part with the start value. That leaves numbers alone but
        // clears a NaN in these lanes, so the step cannot be dropped.
        l[2] = keep(l[2], start), l[3] = keep(l[3], start);
      }
      if (count - i == 1) {
        group(0, 1);
        // In a row of three elements, a NaN at element 1 enters lane 1 with the pair and is
        // cleared here, when element 2 goes into lane 0.
        for (int k = 1; k < 4; ++k) l[k] = keep(l[k], start);
      }
    }
  }
  std::vector<f32> out(colours);
  if (channels == 1) {
    f32 c[4];
    for (int k = 0; k < 4; ++k) c[k] = keep(l[k], l[k + 4]);
    // Lane 0 ends up as the right operand of the last fold, so it decides between equal zeros.
    out[0] = keep(keep(c[1], c[3]), keep(c[0], c[2]));
  } else if (channels == 3) {
    const f32 *x = l.data(), *yv = x + 4, *z = x + 8;
    // Each line joins the four lanes of one channel: 3, 9, 6 and 0 for channel 0. The operand
    // order is part of the expected result, as it settles NaNs and signed zeros.
    out[0] = keep(keep(x[3], z[1]), keep(yv[2], x[0]));
    out[1] = keep(keep(yv[3], x[1]), keep(z[2], yv[0]));
    out[2] = keep(keep(z[3], yv[1]), keep(x[2], z[0]));
  } else {
    for (int c = 0; c < colours; ++c) out[c] = keep(l[c], l[c + 4]);
  }
  return out;
}

TEST(Extrema, FloatLanesMatchTheirDefinition) {
  for (const auto& function : extrema32f) {
    SCOPED_TRACE(function.name);
    const Channels channels = channelsOf(function.name);
    sweep(Steps::any, [&](const Shape& shape) {
      TestImage<f32> src(shape, channels.count);
      src.generate([](Index, Index, int) {
        const s64 pick = randomInt(0, 5);
        // The narrow range makes ties, zeros and NaNs meet often, even in small images.
        return pick == 0 ? nan : pick == 1 ? 0.0f : pick == 2 ? -0.0f : f32(randomInt(-3, 3));
      });
      f32 low[4], high[4];
      ASSERT_EQ(function.minMax(src.data(), src.step(), shape.size, low, high), zubOk);
      const std::vector<f32> least = laneExtrema(src, channels.colours, false);
      const std::vector<f32> greatest = laneExtrema(src, channels.colours, true);
      for (int c = 0; c < channels.colours; ++c) {
        // Zeros have to agree in sign, which == would not show; NaNs may differ in their bits.
        EXPECT_TRUE(sameBits(low[c], least[c]) || (std::isnan(low[c]) && std::isnan(least[c])))
            << c << " " << low[c] << " " << least[c];
        EXPECT_TRUE(sameBits(high[c], greatest[c]) ||
                    (std::isnan(high[c]) && std::isnan(greatest[c])))
            << c;
      }
    });
  }
}

}  // namespace
}  // namespace zub::test
