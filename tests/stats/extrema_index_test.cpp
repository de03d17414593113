/*
 * Checks the functions that return the minimum or maximum of each channel together with its
 * position. A plain row-major scan, firstExtremum, gives the expected value and place, and
 * expectIndexed compares both directions of one table entry with it. The tests feed it swept
 * shapes, images full of ties, NaNs and single extremes moved along a row. A few results are
 * written out by hand where the scan cannot serve, such as a region of NaNs only.
 */
#include <cmath>

#include "support/test_image.hpp"
#include "zubip/extrema.h"

namespace zub::test {
namespace {

template <class T>
using IndexCall = ZubResult (*)(const T*, int, ZubRoiSize, T*, int*, int*);

template <class T>
struct IndexExport {
  std::string_view name;
  IndexCall<T> min, max;
};

// The name holds just type and layout, as in "32f_C3"; channelsOf reads it, and the NaN test picks
// its entry by comparing with that exact text.
#define INDEXED(type, layout) \
  { #type "_" #layout, zubiMinIndx_##type##_##layout##R, zubiMaxIndx_##type##_##layout##R }
#define INDEXED_OF(type) \
  { INDEXED(type, C1), INDEXED(type, C3), INDEXED(type, C4), INDEXED(type, AC4) }

const std::vector<IndexExport<u8>> index8u = INDEXED_OF(8u);
const std::vector<IndexExport<u16>> index16u = INDEXED_OF(16u);
const std::vector<IndexExport<s16>> index16s = INDEXED_OF(16s);
const std::vector<IndexExport<f32>> index32f = INDEXED_OF(32f);

struct Found {
  // f64 holds each u8, u16, s16 and f32 value exactly, so results can be compared for equality.
  f64 value;
  int x, y;
};

/// The first extremum in row-major order, NaNs passed over.
template <class T>
Found firstExtremum(const TestImage<T>& src, int c, bool greatest) {
  // NaN stands for "nothing found yet". If a channel holds only NaNs it is returned as it is, with
  // position (0, 0); expectIndexed cannot be used then, because NaN never equals NaN.
  Found best = {NAN, 0, 0};
  for (Index y = 0; y < src.height(); ++y) {
    for (Index x = 0; x < src.width(); ++x) {
      const f64 v = src(x, y, c);
      if (std::isnan(v)) continue;
      // The strict comparison keeps the earlier of equal values: for a row 2, 0, 0 the minimum is
      // reported at x = 1.
      if (std::isnan(best.value) || (greatest ? v > best.value : v < best.value))
        best = {v, int(x), int(y)};
    }
  }
  return best;
}

template <class T>
void expectIndexed(const IndexExport<T>& function, const TestImage<T>& src, int colours) {
  for (const bool greatest : {false, true}) {
    // Marker values, so that a write to a channel that should not be reported shows up.
    T value[4] = {9, 9, 9, 9};
    int x[4] = {-1, -1, -1, -1}, y[4] = {-1, -1, -1, -1};
    const IndexCall<T> call = greatest ? function.max : function.min;
    ASSERT_EQ(call(src.data(), src.step(), src.size(), value, x, y), zubOk);
    for (int c = 0; c < 4; ++c) {
      if (c >= colours) {
        EXPECT_EQ(value[c], T(9));
        EXPECT_EQ(x[c], -1);
        continue;
      }
      const Found expected = firstExtremum(src, c, greatest);
      EXPECT_EQ(f64(value[c]), expected.value) << c << (greatest ? " max" : " min");
      EXPECT_EQ(x[c], expected.x) << c;
      EXPECT_EQ(y[c], expected.y) << c;
    }
  }
}

template <class T>
void expectIndexedTable(const std::vector<IndexExport<T>>& table) {
  for (const auto& function : table) {
    SCOPED_TRACE(function.name);
    const Channels channels = channelsOf(function.name);
    sweep(Steps::any, [&](const Shape& shape) {
      TestImage<T> src(shape, channels.count);
      expectIndexed(function, src, channels.colours);
      // Few values, so that ties are common.
      src.generate([](Index, Index, int) { return randomInt(0, 2); });
      expectIndexed(function, src, channels.colours);
    });
    const T pixel[4] = {};
    T value[4] = {7};
    int x[4], y[4];
    // The width is zero as well, so this also pins that null pointers are reported before a bad
    // size.
    EXPECT_EQ(function.min(pixel, 1, {0, 1}, value, nullptr, y), zubErrNullPtr);
    EXPECT_EQ(function.max(nullptr, 1, {1, 1}, value, x, y), zubErrNullPtr);
    EXPECT_EQ(function.max(pixel, 1, {1, 0}, value, x, y), zubErrSize);
    EXPECT_EQ(function.min(pixel, 1, {0, 1}, value, x, y), zubErrSize);
    // The rejected calls must not have written a result.
    EXPECT_EQ(value[0], 7);
  }
}

TEST(ExtremaIndex, FirstOccurrenceInRowMajorOrder) {
  expectIndexedTable(index8u);
  expectIndexedTable(index16u);
  expectIndexedTable(index16s);
  expectIndexedTable(index32f);
}

TEST(ExtremaIndex, FloatsPassOverNaNs) {
  const f32 nan = std::nanf(""), inf = INFINITY;
  // A NaN can stand where the search once reported a column beyond the region.
  TestImage<f32> src({{7, 4}}, 3);
  // Channel 1 has NaN at both of its would-be extremes, 6 at (6, 0) and -3 at (0, 3). The answers
  // there become 5 at (5, 0) and -2 at (0, 2).
  src.generate([&](Index x, Index y, int c) { return c == 1 && (x + y) % 3 == 0 ? nan : x - y; });
  for (const auto& function : index32f) {
    if (function.name != "32f_C3") continue;
    expectIndexed(function, src, 3);
  }
  // All NaN: the first pixel. NaN rows before the first +infinity do not hide it.
  const f32 rows[3][2] = {{nan, nan}, {nan, inf}, {inf, 1}};
  f32 value;
  int x, y;
  ASSERT_EQ(zubiMaxIndx_32f_C1R(rows[0], 8, {2, 1}, &value, &x, &y), zubOk);
  EXPECT_TRUE(std::isnan(value));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  ASSERT_EQ(zubiMinIndx_32f_C1R(rows[0], 8, {2, 2}, &value, &x, &y), zubOk);
  EXPECT_EQ(value, inf);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 1);
  // Infinity stands at (1, 1) and again at (0, 2), and the earlier row has to win.
  ASSERT_EQ(zubiMaxIndx_32f_C1R(rows[0], 8, {2, 3}, &value, &x, &y), zubOk);
  EXPECT_EQ(value, inf);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 1);
}

/// One least and one greatest element among equal ones, at each place of a row that fills whole
/// vectors and a tail, so that each lane of every accumulator carries the answer once.
template <class T>
void expectEachPlaceFound(const std::vector<IndexExport<T>>& table) {
  for (const auto& function : table) {
    SCOPED_TRACE(function.name);
    const Channels channels = channelsOf(function.name);
    TestImage<T> src({{53, 2}}, channels.count);
    src.generate([](Index, Index, int) { return 100; });
    for (Index x = 0; x < src.width(); ++x) {
      for (int c = 0; c < channels.colours; ++c) {
        src.set(x, 1, c, 3);
        // The two places mirror each other. At x = 26 they meet and 200 replaces 3, so the least
        // value is then 100, first found at (0, 0).
        src.set(src.width() - 1 - x, 1, c, 200);
        expectIndexed(function, src, channels.colours);
        // Both places go back to 100, or the next round would hold several extremes and the first
        // one would hide the place under test.
        src.set(x, 1, c, 100);
        src.set(src.width() - 1 - x, 1, c, 100);
      }
    }
  }
}

TEST(ExtremaIndex, FindsTheExtremumInEveryLane) {
  expectEachPlaceFound(index8u);
  expectEachPlaceFound(index16u);
  expectEachPlaceFound(index16s);
}

TEST(ExtremaIndex, EarlierRowsWinTies) {
  TestImage<u8> src({{8, 5}}, 1, std::vector<u8>(40, 1));
  src.set(5, 1, 0, 200);
  // This equal value lies in a smaller column but a later row, so a search that ranks columns
  // before rows would report it wrongly.
  src.set(2, 3, 0, 200);
  u8 value;
  int x, y;
  ASSERT_EQ(zubiMaxIndx_8u_C1R(src.data(), src.step(), src.size(), &value, &x, &y), zubOk);
  EXPECT_EQ(value, 200);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 1);
  // With a step of 0 each row reads row 0 again, which holds only ones, so neither 200 is seen.
  ASSERT_EQ(zubiMaxIndx_8u_C1R(src.data(), 0, src.size(), &value, &x, &y), zubOk);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(y, 0);
}

}  // namespace
}  // namespace zub::test
