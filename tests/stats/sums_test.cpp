/*
 * Checks the sums and means of images, and the internal four-channel forms that leave out alpha.
 * Integer functions are compared with a 64-bit sum; float results depend on the order of the
 * additions, so fastDefinition and accurateDefinition repeat that order and the hint picks between
 * them. The tables hold each function with its name, which gives the channel count and tells
 * whether a mean is expected. Some cases use a step of 0, so that one row in memory stands for
 * many and huge totals cost little memory.
 */
#include "zubip/stats.h"

#include "stats/means.hpp"
#include "support/test_image.hpp"

namespace zub::test {
namespace {

template <class T>
struct SumExport {
  std::string_view name;
  ZubResult (*call)(const T*, int, ZubRoiSize, f64*);
};

template <class T>
struct HintedExport {
  std::string_view name;
  ZubResult (*call)(const T*, int, ZubRoiSize, f64*, ZubHint);
};

template <class T>
using SumTable = std::vector<SumExport<T>>;

const SumTable<u8> sums8u = {
    {NAMED(zubiSum_8u_C1R)}, {NAMED(zubiSum_8u_C3R)}, {NAMED(zubiSum_8u_C4R)}};
const SumTable<u16> sums16u = {
    {NAMED(zubiSum_16u_C1R)}, {NAMED(zubiSum_16u_C3R)}, {NAMED(zubiSum_16u_C4R)}};
const SumTable<s16> sums16s = {
    {NAMED(zubiSum_16s_C1R)}, {NAMED(zubiSum_16s_C3R)}, {NAMED(zubiSum_16s_C4R)}};
const SumTable<u8> means8u = {
    {NAMED(zubiMean_8u_C1R)}, {NAMED(zubiMean_8u_C3R)}, {NAMED(zubiMean_8u_C4R)}};
const SumTable<u16> means16u = {
    {NAMED(zubiMean_16u_C1R)}, {NAMED(zubiMean_16u_C3R)}, {NAMED(zubiMean_16u_C4R)}};
const SumTable<s16> means16s = {
    {NAMED(zubiMean_16s_C1R)}, {NAMED(zubiMean_16s_C3R)}, {NAMED(zubiMean_16s_C4R)}};
const std::vector<HintedExport<f32>> sums32f = {
    {NAMED(zubiSum_32f_C1R)}, {NAMED(zubiSum_32f_C3R)}, {NAMED(zubiSum_32f_C4R)}};
const std::vector<HintedExport<f32>> means32f = {
    {NAMED(zubiMean_32f_C1R)}, {NAMED(zubiMean_32f_C3R)}, {NAMED(zubiMean_32f_C4R)}};

bool isMean(std::string_view name) { return name.find("Mean") != std::string_view::npos; }

/// The mean of one channel divides; the others multiply by the reciprocal.
f64 meanOf(f64 sum, int channels, Size roi) {
  const f64 pixels = f64(roi.width * roi.height);
  // The two forms round differently: 5.0 / 3 is 1.6666666666666667, but 5 * (1.0 / 3) is
  // 1.6666666666666665, so the expected value has to take the same path.
  return channels == 1 ? sum / pixels : sum * (1.0 / pixels);
}

template <class T>
f64 exactSum(const TestImage<T>& src, int c) {
  s64 sum = 0;
  for (Index y = 0; y < src.height(); ++y) {
    for (Index x = 0; x < src.width(); ++x) sum += src(x, y, c);
  }
  // The integer total has no rounding, and its conversion is exact up to 2^53.
  return f64(sum);
}

template <class T>
void expectExactSums(const SumTable<T>& table) {
  for (const auto& function : table) {
    SCOPED_TRACE(function.name);
    const int channels = channelsOf(function.name).count;
    sweep(Steps::any, [&](const Shape& shape) {
      const TestImage<T> src(shape, channels);
      const TestImage<f64> result({{1, 1}}, channels);
      ASSERT_EQ(function.call(src.data(), src.step(), shape.size, result.data()), zubOk);
      EXPECT_TRUE(matches(result, [&](Index, Index, int c) {
        const f64 sum = exactSum(src, c);
        return isMean(function.name) ? meanOf(sum, channels, shape.size) : sum;
      }));
    });

    const T pixel[4] = {};
    f64 result[4] = {1, 2, 3, 4};
    // A null pointer is reported before an empty region, whichever pointer it is, and result must
    // come through every refusal unchanged.
    EXPECT_EQ(function.call(nullptr, 1, {1, 1}, result), zubErrNullPtr);
    EXPECT_EQ(function.call(nullptr, 1, {1, 0}, result), zubErrNullPtr);
    EXPECT_EQ(function.call(pixel, 1, {0, 1}, nullptr), zubErrNullPtr);
    EXPECT_EQ(function.call(pixel, 1, {0, 1}, result), zubErrSize);
    EXPECT_EQ(function.call(pixel, 1, {1, -1}, result), zubErrSize);
    EXPECT_EQ(result[0], 1);
  }
}

TEST(Sum, IntegerSumsAndMeansAreExact) {
  expectExactSums(sums8u);
  expectExactSums(sums16u);
  expectExactSums(sums16s);
  expectExactSums(means8u);
  expectExactSums(means16u);
  expectExactSums(means16s);
}

// The fast float sums in the plainest form of their lanes: each row in single precision.
f64 fastDefinition(const TestImage<f32>& src, int c) {
  const int channels = src.channels();
  f64 total = 0, second = 0;
  for (Index y = 0; y < src.height(); ++y) {
    const auto at = [&](Index i) { return src(i / channels, y, int(i % channels)); };
    const Index count = src.width() * channels;
    if (channels == 1) {
      // Four vectors of four lanes take 16 elements a turn, so element i + k joins lane k % 4 of
      // vector k / 4. The lanes start at 0 again on each row.
      f32 a[4][4] = {};
      Index i = 0;
      for (; i + 16 <= count; i += 16) {
        for (int k = 0; k < 16; ++k) a[k / 4][k % 4] += at(i + k);
      }
      const auto into = [&](int vector, int lanes) {
        for (int k = 0; k < lanes; ++k) a[vector][k] += at(i + k);
        i += lanes;
      };
      // Fewer than 16 elements are left, and each step advances i, so the order from large to
      // small matters. With 15 left, 8 go to vectors 0 and 1, 4 to vector 2, 2 to the first lanes
      // of vector 3 and the last one to lane 0 of vector 2.
      if (count - i >= 8) into(0, 4), into(1, 4);
      if (count - i >= 4) into(2, 4);
      if (count - i >= 2) into(3, 2);
      if (count - i == 1) into(2, 1);
      f32 t[4];
      // Float addition is not associative, so the brackets are part of the definition: the vectors
      // are folded in pairs, then lanes 0 and 2 go to one running total and lanes 1 and 3 to the
      // other.
      for (int k = 0; k < 4; ++k) t[k] = (a[0][k] + a[1][k]) + (a[2][k] + a[3][k]);
      total += t[0] + t[2];
      second += t[1] + t[3];
    } else if (channels == 3) {
      // Twelve lanes hold four pixels, so channel c of pixel x lands in lane 3 * (x % 4) + c:
      // channel 1 of pixel 5 is element 16 and goes to lane 4.
      f32 lanes[12] = {};
      for (Index i = 0; i < count; ++i) lanes[i % 12] += at(i);
      // A channel's lanes, in the order in which the group holds them.
      const int order[3][4] = {{0, 3, 6, 9}, {1, 4, 7, 10}, {2, 5, 8, 11}};
      const int* l = order[c];
      // The lanes of the second and fourth pixels are paired, then those of the third and first;
      // another pairing could round differently.
      total += (lanes[l[1]] + lanes[l[3]]) + (lanes[l[2]] + lanes[l[0]]);
    } else {
      // One lane takes the even columns and one the odd; their sum is rounded to f32 before it
      // joins the f64 total.
      f32 even = 0, odd = 0;
      for (Index x = 0; x < src.width(); ++x) {
        (x % 2 == 0 ? even : odd) += src(x, y, c);
      }
      total += f64(even + odd);
    }
  }
  // With one channel the two f64 totals stay apart over all rows and meet only here; second is not
  // used otherwise.
  return channels == 1 ? total + second : total;
}

// Each element is widened before it is added, and nothing restarts between rows. A single channel
// keeps odd and even columns in separate totals; with more channels odd stays 0 and the last
// addition changes nothing.
f64 accurateDefinition(const TestImage<f32>& src, int c) {
  f64 even = 0, odd = 0;
  for (Index y = 0; y < src.height(); ++y) {
    for (Index x = 0; x < src.width(); ++x) {
      (src.channels() == 1 && x % 2 == 1 ? odd : even) += src(x, y, c);
    }
  }
  return odd + even;
}

TEST(Sum, FloatSumsFollowTheirLanes) {
  for (const auto* table : {&sums32f, &means32f}) {
    for (const auto& function : *table) {
      SCOPED_TRACE(function.name);
      const int channels = channelsOf(function.name).count;
      // Of these four values, all but zubHintAccurate must give the fast result.
      for (const ZubHint hint : {0, 1, 2, 3}) {
        sweep(Steps::any, [&](const Shape& shape) {
          const TestImage<f32> src(shape, channels);
          const TestImage<f64> result({{1, 1}}, channels);
          ASSERT_EQ(function.call(src.data(), src.step(), shape.size, result.data(), hint), zubOk);
          EXPECT_TRUE(matches(result, [&](Index, Index, int c) {
            const f64 sum =
                hint == zubHintAccurate ? accurateDefinition(src, c) : fastDefinition(src, c);
            return isMean(function.name) ? meanOf(sum, channels, shape.size) : sum;
          }));
        });
      }
      f64 result[4] = {7};
      const f32 pixel[4] = {};
      EXPECT_EQ(function.call(pixel, 4, {1, 1}, nullptr, zubHintFast), zubErrNullPtr);
      EXPECT_EQ(function.call(pixel, 4, {1, 0}, result, zubHintFast), zubErrSize);
      EXPECT_EQ(result[0], 7);
    }
  }
}

TEST(Sum, KnownValues) {
  f64 sum[4];
  // Channel 0 holds 2^24 and 1. An f32 has 24 significant bits, so 2^24 + 1 rounds back to 2^24 in
  // the fast sum, while f64 keeps the 1.
  const std::vector<f32> row = {16777216.0f, 0, 0, 0, 1.0f, 0, 0, 0};
  ASSERT_EQ(zubiSum_32f_C4R(row.data(), 32, {2, 1}, sum, zubHintAccurate), zubOk);
  EXPECT_EQ(sum[0], 16777217.0);
  ASSERT_EQ(zubiSum_32f_C4R(row.data(), 32, {2, 1}, sum, zubHintFast), zubOk);
  EXPECT_EQ(sum[0], 16777216.0);

  const u8 ones[] = {1, 2, 2};
  ASSERT_EQ(zubiMean_8u_C1R(ones, 3, {3, 1}, sum), zubOk);
  EXPECT_EQ(sum[0], 1.6666666666666667);
  const u8 pixels[] = {1, 0, 0, 2, 0, 0, 2, 0, 0};
  ASSERT_EQ(zubiMean_8u_C3R(pixels, 9, {3, 1}, sum), zubOk);
  EXPECT_EQ(sum[0], 1.6666666666666665);

  // Repeated rows make large regions of little memory.
  const std::vector<s16> lowest(256, -32768);
  // 256 * 256 * -32768 is -2^31, the lowest value that an s32 can hold.
  ASSERT_EQ(zubiSum_16s_C1R(lowest.data(), 0, {256, 256}, sum), zubOk);
  EXPECT_EQ(sum[0], -2147483648.0);
  // 65536 * 65535 no longer fits a signed 32-bit total, and neither does 3000 * 3000 * 255 below.
  const std::vector<u16> highest(65536, 65535);
  ASSERT_EQ(zubiSum_16u_C1R(highest.data(), 0, {65536, 1}, sum), zubOk);
  EXPECT_EQ(sum[0], 4294901760.0);
  const std::vector<u8> bright(4 * 3000, 255);
  ASSERT_EQ(zubiSum_8u_C3R(bright.data(), 0, {3000, 3000}, sum), zubOk);
  EXPECT_EQ(sum[2], 2295000000.0);
}

TEST(Sum, WideRowsAndHugeRegionsStayExact) {
  // Rows beyond 8421504 pixels overflow 32-bit row totals of 255s.
  const std::vector<u8> bright(4 * 8421505, 255);
  f64 sum[4];
  // 8421505 * 255 = 2147483775, just above the s32 limit of 2147483647.
  ASSERT_EQ(zubiSum_8u_C4R(bright.data(), 0, {8421505, 1}, sum), zubOk);
  EXPECT_EQ(sum[3], 2147483775.0);
  // Three channels read only part of the same buffer. The two rows together also pass 2^32, at
  // 4294967550.
  ASSERT_EQ(zubiSum_8u_C3R(bright.data(), 0, {8421505, 2}, sum), zubOk);
  EXPECT_EQ(sum[0], 2.0 * 2147483775.0);

  // 2^31 pixels and more: the count is not cut to 32 bits.
  const std::vector<u8> row(65536, 9);
  ASSERT_EQ(zubiMean_8u_C1R(row.data(), 0, {65536, 32768}, sum), zubOk);
  EXPECT_EQ(sum[0], 9.0);
  ASSERT_EQ(zubiSum_8u_C1R(row.data(), 0, {65536, 32769}, sum), zubOk);
  EXPECT_EQ(sum[0], 9.0 * 65536 * 32769);
  // 16384 pixels of four bytes fill the same 65536-byte row; over 200000 rows that makes
  // 3276800000 pixels.
  ASSERT_EQ(zubiMean_8u_C4R(row.data(), 0, {16384, 200000}, sum), zubOk);
  EXPECT_EQ(sum[1], 9.0);
}

TEST(Sum, AlphaTakesNoPart) {
  TestImage<f32> floats({{5, 3}}, 4);
  TestImage<u8> bytes({{5, 3}}, 4);
  TestImage<u16> words({{5, 3}}, 4);
  f64 before[3][3], after[3][3];
  ASSERT_EQ(owniSum_32f_AC4R(floats.data(), floats.step(), floats.size(), before[0], 2), zubOk);
  ASSERT_EQ(owniMean_8u_AC4R(bytes.data(), bytes.step(), bytes.size(), before[1]), zubOk);
  ASSERT_EQ(owniMean_16u_AC4R(words.data(), words.step(), words.size(), before[2]), zubOk);
  for (Index y = 0; y < 3; ++y) {
    for (Index x = 0; x < 5; ++x) {
      // A NaN would spread to any sum it entered, and the highest integers would raise one, so
      // equal results before and after show that alpha is skipped.
      floats.set(x, y, 3, NAN);
      bytes.set(x, y, 3, 255);
      words.set(x, y, 3, 65535);
    }
  }
  ASSERT_EQ(owniSum_32f_AC4R(floats.data(), floats.step(), floats.size(), after[0], 2), zubOk);
  ASSERT_EQ(owniMean_8u_AC4R(bytes.data(), bytes.step(), bytes.size(), after[1]), zubOk);
  ASSERT_EQ(owniMean_16u_AC4R(words.data(), words.step(), words.size(), after[2]), zubOk);
  for (int i = 0; i < 3; ++i) {
    for (int c = 0; c < 3; ++c) EXPECT_EQ(before[i][c], after[i][c]);
  }
  const u8 grey[4 * 49] = {};
  f64 mean[3] = {5};
  EXPECT_EQ(owniMean_8u_AC4R(nullptr, 4, {0, 0}, nullptr), zubErrNullPtr);
  EXPECT_EQ(owniMean_8u_AC4R(grey, 4, {0, 1}, mean), zubErrSize);
  EXPECT_EQ(mean[0], 5);
}

TEST(Sum, AlphaFormsAreFourChannelsWithThreeResults) {
  sweep(Steps::any, [&](const Shape& shape) {
    const TestImage<u8> bytes(shape, 4);
    const TestImage<u16> words(shape, 4);
    const TestImage<f32> floats(shape, 4);
    // The four-channel function is the reference: an alpha form must equal its first three results
    // exactly, under the same hint where there is one.
    f64 four[4], three[3] = {};
    ASSERT_EQ(zubiSum_8u_C4R(bytes.data(), bytes.step(), shape.size, four), zubOk);
    ASSERT_EQ(owniSum_8u_AC4R(bytes.data(), bytes.step(), shape.size, three), zubOk);
    EXPECT_TRUE(std::equal(three, three + 3, four));
    owniSumImpl_8u_AC4R(bytes.data(), bytes.step(), u32(shape.size.width), u32(shape.size.height),
                        three);
    EXPECT_TRUE(std::equal(three, three + 3, four));
    ASSERT_EQ(zubiSum_16u_C4R(words.data(), words.step(), shape.size, four), zubOk);
    ASSERT_EQ(owniSum_16u_AC4R(words.data(), words.step(), shape.size, three), zubOk);
    EXPECT_TRUE(std::equal(three, three + 3, four));
    for (const ZubHint hint : {1, 2}) {
      ASSERT_EQ(zubiSum_32f_C4R(floats.data(), floats.step(), shape.size, four, hint), zubOk);
      ASSERT_EQ(owniSum_32f_AC4R(floats.data(), floats.step(), shape.size, three, hint), zubOk);
      EXPECT_TRUE(std::equal(three, three + 3, four));
      ASSERT_EQ(zubiMean_32f_C4R(floats.data(), floats.step(), shape.size, four, hint), zubOk);
      ASSERT_EQ(owniMean_32f_AC4R(floats.data(), floats.step(), shape.size, three, hint), zubOk);
      EXPECT_TRUE(std::equal(three, three + 3, four));
    }
  });
  f64 sums[3] = {4};
  EXPECT_EQ(owniSum_16u_AC4R(nullptr, 8, {1, 1}, sums), zubErrNullPtr);
  EXPECT_EQ(owniSum_32f_AC4R(nullptr, 8, {0, 1}, sums, 2), zubErrNullPtr);
  const f32 pixel[4] = {};
  EXPECT_EQ(owniMean_32f_AC4R(pixel, 16, {1, 0}, sums, 2), zubErrSize);
  EXPECT_EQ(sums[0], 4);
}

}  // namespace
}  // namespace zub::test
