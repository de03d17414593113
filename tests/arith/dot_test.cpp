/*
 * Checks the dot product exports, over whole images and down columns, against reference sums that
 * add in a fixed order. Floating-point sums depend on that order, so the references group their
 * terms exactly as the exports are expected to. Image products are swept over shapes and steps,
 * then tested for overflow and for rounding beyond 53 bits. Column sums get their own sweep and a
 * test of the shortcuts for few rows and of the order of argument checks.
 */
#include "zubip/dot.h"

#include "support/test_image.hpp"

namespace zub::test {
namespace {

// An export takes two images with their steps and a region, and writes one f64 for each colour;
// AC4 forms write three.
template <class T>
struct DotExport {
  std::string_view name;
  ZubResult (*call)(const T*, int, const T*, int, ZubRoiSize, f64*);
};

const std::vector<DotExport<u8>> dot8u = {
    {NAMED(zubiDotProd_8u64f_C1R)},
    {NAMED(zubiDotProd_8u64f_C3R)},
    {NAMED(zubiDotProd_8u64f_C4R)},
    {NAMED(zubiDotProd_8u64f_AC4R)},
};

const std::vector<DotExport<u16>> dot16u = {
    {NAMED(zubiDotProd_16u64f_C1R)},
    {NAMED(zubiDotProd_16u64f_C3R)},
    {NAMED(zubiDotProd_16u64f_C4R)},
    {NAMED(zubiDotProd_16u64f_AC4R)},
};

const std::vector<DotExport<s16>> dot16s = {
    {NAMED(zubiDotProd_16s64f_C1R)},
    {NAMED(zubiDotProd_16s64f_C3R)},
    {NAMED(zubiDotProd_16s64f_C4R)},
    {NAMED(zubiDotProd_16s64f_AC4R)},
};

const std::vector<DotExport<u32>> dot32u = {
    {NAMED(zubiDotProd_32u64f_C1R)},
    {NAMED(zubiDotProd_32u64f_C3R)},
    {NAMED(zubiDotProd_32u64f_C4R)},
    {NAMED(zubiDotProd_32u64f_AC4R)},
};

const std::vector<DotExport<s32>> dot32s = {
    {NAMED(zubiDotProd_32s64f_C1R)},
    {NAMED(zubiDotProd_32s64f_C3R)},
    {NAMED(zubiDotProd_32s64f_C4R)},
    {NAMED(zubiDotProd_32s64f_AC4R)},
};

const std::vector<DotExport<f32>> dot32f = {
    {NAMED(zubiDotProd_32f64f_C1R)},
    {NAMED(zubiDotProd_32f64f_C3R)},
    {NAMED(zubiDotProd_32f64f_C4R)},
    {NAMED(zubiDotProd_32f64f_AC4R)},
};

/// Sums of small integers are exact in any order; the others need the documented one.
template <class T>
f64 definition(const TestImage<T>& a, const TestImage<T>& b, int c) {
  f64 total = 0;
  for (Index y = 0; y < a.height(); ++y) {
    Index x = 0;
    const auto p = [&](int i) { return f64(a(x + i, y, c)) * f64(b(x + i, y, c)); };
    // One channel keeps four partial sums per row, by x modulo 4, and folds them into the total at
    // the end of the row. At most three pixels then remain for the last loop, so the loop over
    // eight never runs for this case.
    if (a.channels() == 1) {
      f64 s[4] = {};
      for (; x + 4 <= a.width(); x += 4) {
        for (int i = 0; i < 4; ++i) s[i] += p(i);
      }
      total += (s[0] + s[2]) + (s[1] + s[3]);
    }
    // With several channels the total runs on across rows and takes in eight pixels at a time in
    // this grouping; changing the brackets changes the rounding.
    for (; x + 8 <= a.width(); x += 8) {
      total = (((total + p(0)) + (p(1) + p(2))) + (p(5) + (p(3) + p(4)))) + (p(6) + p(7));
    }
    for (; x < a.width(); ++x) total += p(0);
  }
  return total;
}

template <class T>
void expectDotProducts(const std::vector<DotExport<T>>& exports) {
  for (const auto& function : exports) {
    SCOPED_TRACE(function.name);
    const Channels channels = channelsOf(function.name);
    const TestImage<f64> result({{1, 1}}, channels.colours);
    sweep(Steps::any, [&](const Shape& shape) {
      const TestImage<T> a(shape, channels.count), b(shape, channels.count);
      ASSERT_EQ(function.call(a.data(), a.step(), b.data(), b.step(), shape.size, result.data()),
                zubOk);
      EXPECT_TRUE(matches(result, [&](Index, Index, int c) { return definition(a, b, c); }));
    });

    const T pixel[4] = {};
    const TestImage<f64> before = result;
    // The width is 0 in these three calls, so a null pointer must be reported before an empty
    // region.
    EXPECT_EQ(function.call(nullptr, 1, pixel, 1, {0, 1}, result.data()), zubErrNullPtr);
    EXPECT_EQ(function.call(pixel, 1, nullptr, 1, {0, 1}, result.data()), zubErrNullPtr);
    EXPECT_EQ(function.call(pixel, 1, pixel, 1, {0, 1}, nullptr), zubErrNullPtr);
    EXPECT_EQ(function.call(pixel, 1, pixel, 1, {1, 0}, result.data()), zubErrSize);
    // A step of 0 is reported as a size error here, not as a step error.
    EXPECT_EQ(function.call(pixel, 0, pixel, 1, {1, 1}, result.data()), zubErrSize);
    EXPECT_EQ(function.call(pixel, 1, pixel, 0, {1, 1}, result.data()), zubErrSize);
    // None of the failed calls may have changed the result.
    EXPECT_TRUE(matches(result, before));
  }
}

TEST(DotProd, Matches) {
  expectDotProducts(dot8u);
  expectDotProducts(dot16u);
  expectDotProducts(dot16s);
  expectDotProducts(dot32u);
  expectDotProducts(dot32s);
  expectDotProducts(dot32f);
}

// Each product is 2^30, so adding just two exceeds a signed 32-bit integer; 64 of them make 2^36.
TEST(DotProd, TheLargestProductsDoNotWrap) {
  const std::vector<s16> row(64, -32768);
  f64 result;
  ASSERT_EQ(zubiDotProd_16s64f_C1R(row.data(), 1, row.data(), 1, {64, 1}, &result), zubOk);
  EXPECT_EQ(result, 0x1p36);
}

TEST(DotProd, Beyond53BitsC4RoundsOnceAndAC4AtEveryAddition) {
  // Overlapping rows make a large region of little memory.
  constexpr int width = 7, height = 400001;
  constexpr f64 product = 65535.0 * 65535.0;
  const std::vector<u16> memory(4 * width + height, 65535);
  const u16* const src = memory.data();
  f64 stepwise = 0, result[4];
  for (int i = 0; i < width * height; ++i) stepwise += product;
  // The sum of about 1.2e16 exceeds 2^53, so the two ways of rounding can differ. This makes sure
  // they do, as otherwise the test would prove nothing.
  ASSERT_NE(stepwise, product * (width * height));

  ASSERT_EQ(zubiDotProd_16u64f_C4R(src, 1, src, 1, {width, height}, result), zubOk);
  EXPECT_EQ(result[2], product * (width * height));
  ASSERT_EQ(zubiDotProd_16u64f_AC4R(src, 1, src, 1, {width, height}, result), zubOk);
  EXPECT_EQ(result[2], stepwise);
}

// Takes a pointer for each row, a weight for each row, the number of rows, the destination and its
// width.
template <class T>
using ColumnExport = ZubResult (*)(const T* const*, const T*, int, T*, int);

template <class T>
void expectColumnSums(ColumnExport<T> function) {
  // Up to eight rows cover zero to two complete groups of three with each possible remainder.
  for (int count = 1; count <= 8; ++count) {
    sweep(Steps::any, {{1, count}, {7, count}, {37, count}}, [&](const Shape& shape) {
      const TestImage<T> src(shape), weights({{count, 1}}), dst(shape.resized({src.width(), 1}));
      std::vector<const T*> rows;
      for (int y = 0; y < count; ++y) rows.push_back(src.address(0, y));
      ASSERT_EQ(function(rows.data(), weights.data(), count, dst.data(), dst.width()), zubOk);
      EXPECT_TRUE(matches(dst, [&](Index x, Index, int) {
        const auto p = [&](int k) { return weights(k, 0) * src(x, k); };
        T sum = 0;
        int k = 0;
        // Rows are added in groups of three and the rest singly: five rows give one group and two
        // single additions.
        for (; k + 3 <= count; k += 3) sum += (p(k) + p(k + 1)) + p(k + 2);
        for (; k < count; ++k) sum += p(k);
        return sum;
      }));
    });
  }
}

template <class T>
void expectShortcutsAndChecks(ColumnExport<T> function) {
  const T signalling = std::numeric_limits<T>::signaling_NaN(), zeros[3] = {-0.0}, one = 1;
  const T* const rows[] = {&signalling, &one, &one, nullptr};
  T dst;
  // A single row with weight 1 must be copied, as multiplying would turn the signalling NaN into a
  // quiet one.
  ASSERT_EQ(function(rows, &one, 1, &dst, 1), zubOk);
  EXPECT_TRUE(sameBits(dst, signalling));
  // With three rows the products are really formed, so NaN times zero gives NaN. With two rows the
  // zero weights, one of them negative, skip the rows and leave +0.
  ASSERT_EQ(function(rows, zeros, 3, &dst, 1), zubOk);
  EXPECT_TRUE(std::isnan(dst));
  ASSERT_EQ(function(rows, zeros, 2, &dst, 1), zubOk);
  EXPECT_TRUE(sameBits(dst, T{0}));

  // Each call breaks several rules to show which is reported first: a null destination, then an
  // empty count or width, then a null row among those counted.
  EXPECT_EQ(function(rows, zeros, 0, nullptr, 1), zubErrNullPtr);
  EXPECT_EQ(function(rows, zeros, 0, &dst, 1), zubErrSize);
  EXPECT_EQ(function(rows, zeros, 4, &dst, 0), zubErrSize);
  EXPECT_EQ(function(rows, zeros, 4, &dst, 1), zubErrNullPtr);
}

TEST(DotProdCol, Matches) {
  expectColumnSums<f32>(zubiDotProdCol_32f_L2);
  expectColumnSums<f64>(zubiDotProdCol_64f_L2);
}

TEST(DotProdCol, TakesShortcutsOnlyBelowThreeRowsAndChecksInOrder) {
  expectShortcutsAndChecks<f32>(zubiDotProdCol_32f_L2);
  expectShortcutsAndChecks<f64>(zubiDotProdCol_64f_L2);
}

}  // namespace
}  // namespace zub::test
