/*
 * Checks the zubiBlockMinMax functions, which reduce each block of an image to its minimum and
 * maximum. A shared template compares all four pixel types with a plain double loop over each
 * block and then probes the error codes. The float tests pin down what that comparison leaves
 * open: which element wins when a NaN or zeros of both signs make the result depend on the order
 * of visit. There the expected values differ with whether one or both output images are requested,
 * and with the block's size.
 */
#include <cmath>

#include "support/test_image.hpp"
#include "zubip/extrema.h"

namespace zub::test {
namespace {

template <class T>
using BlockCall = ZubResult (*)(const T*, int, ZubRoiSize, T*, int, T*, int, ZubRoiSize, T*, T*);

template <class T>
void expectBlocks(std::string_view name, BlockCall<T> call) {
  // Failures below then say which pixel type was being run, since all four share these lines.
  SCOPED_TRACE(name);
  for (const Roi block : {Roi{1, 1}, Roi{3, 2}, Roi{16, 16}, Roi{5, 40}, Roi{64, 3}}) {
    sweep(Steps::positive, [&](const Shape& shape) {
      const TestImage<T> src(shape);
      // Rounds up, so a partial block at the right or bottom edge gets its own cell: 17 pixels in
      // blocks of 16 give (17 + 15) / 16 = 2 cells, the second one pixel wide.
      const Size grid = {(src.width() + block.width - 1) / block.width,
                         (src.height() + block.height - 1) / block.height};
      // The reference value of cell (j, i). It starts from the block's first pixel, and the
      // std::min bounds clip edge blocks to the image.
      const auto blockExtremum = [&](Index j, Index i, bool greatest) {
        T r = src(j * block.width, i * block.height);
        for (Index y = i * block.height; y < std::min(src.height(), (i + 1) * block.height); ++y) {
          for (Index x = j * block.width; x < std::min(src.width(), (j + 1) * block.width); ++x)
            r = greatest ? std::max(r, src(x, y)) : std::min(r, src(x, y));
        }
        return r;
      };
      T least = src(0, 0), greatest = least;
      for (Index y = 0; y < src.height(); ++y) {
        for (Index x = 0; x < src.width(); ++x) {
          least = std::min(least, src(x, y));
          greatest = std::max(greatest, src(x, y));
        }
      }
      // Mode 0 asks for both images, 1 for the minimum only, 2 for the maximum only.
      for (int mode = 0; mode < 3; ++mode) {
        const bool withMin = mode != 2, withMax = mode != 1;
        const TestImage<T> low(shape.resized(grid)), high(shape.resized(grid));
        T globalMin = 0, globalMax = 0;
        // An absent image comes with step 0 or -1, so the call must not reject the step of a null
        // image. A failed assertion leaves only this lambda.
        ASSERT_EQ(call(src.data(), src.step(), shape.size, withMin ? low.data() : nullptr,
                       withMin ? low.step() : 0, withMax ? high.data() : nullptr,
                       withMax ? high.step() : -1, block, &globalMin, &globalMax),
                  zubOk);
        if (withMin) {
          EXPECT_TRUE(
              matches(low, [&](Index j, Index i, int) { return blockExtremum(j, i, false); }));
        }
        if (withMax) {
          EXPECT_TRUE(
              matches(high, [&](Index j, Index i, int) { return blockExtremum(j, i, true); }));
        }
        // Also without its image, a global extremum is that of the region.
        EXPECT_EQ(globalMin, least);
        EXPECT_EQ(globalMax, greatest);
      }
    });
  }
  T pixel[4] = {};
  EXPECT_EQ(call(nullptr, 4, {1, 1}, pixel, 4, pixel, 4, {1, 1}, nullptr, nullptr), zubErrNullPtr);
  // Two null images outrank the zero width: the pointer error is reported first.
  EXPECT_EQ(call(pixel, 4, {0, 1}, nullptr, 4, nullptr, 4, {1, 1}, nullptr, nullptr),
            zubErrNullPtr);
  // For types wider than a byte the source step of 1 is too short as well, yet the empty block
  // decides the result.
  EXPECT_EQ(call(pixel, 1, {1, 1}, pixel, 4, pixel, 4, {0, 1}, nullptr, nullptr), zubErrSize);
  EXPECT_EQ(call(pixel, -4, {1, 1}, pixel, 4, pixel, 4, {1, 1}, nullptr, nullptr), zubErrStep);
  // Two pixels must fit in a 4-byte step: 8- and 16-bit types do, f32 needs 8 bytes and fails.
  EXPECT_EQ(call(pixel, 4, {2, 1}, pixel, 4, pixel, 4, {1, 1}, nullptr, nullptr),
            sizeof(T) * 2 > 4 ? zubErrStep : zubOk);
  // One byte short of two cells in the minimum image.
  EXPECT_EQ(call(pixel, 4, {2, 1}, pixel, 2 * sizeof(T) - 1, pixel, 4, {1, 1}, nullptr, nullptr),
            zubErrStep);
  // A maximum step of exactly two cells is enough, and the null minimum's step 0 is ignored; only
  // the f32 source step still fails.
  EXPECT_EQ(call(pixel, 4, {2, 1}, nullptr, 0, pixel, 2 * sizeof(T), {1, 1}, nullptr, nullptr),
            sizeof(T) * 2 > 4 ? zubErrStep : zubOk);
}

TEST(BlockMinMax, MatchesTheDefinition) {
  expectBlocks<u8>("8u", zubiBlockMinMax_8u_C1R);
  expectBlocks<u16>("16u", zubiBlockMinMax_16u_C1R);
  expectBlocks<s16>("16s", zubiBlockMinMax_16s_C1R);
  expectBlocks<f32>("32f", zubiBlockMinMax_32f_C1R);
}

TEST(BlockMinMax, FloatOrdersOfVisit) {
  const f32 nan = std::nanf("");
  // Expected results for one row taken as a single block: both* when the two images are requested
  // together, only* when each is requested alone.
  struct Case {
    std::vector<f32> row;
    f32 bothMin, bothMax, onlyMin, onlyMax;
  };
  // These are not plain left-to-right folds throughout. A trailing NaN wins in the three-wide row
  // with both images, but not in the four-wide one; and the lone maximum of 1, NaN, 3 is 1.
  const Case cases[] = {
      {{1, nan, 3}, 3, 3, 1, 1},
      {{1, 3, nan}, nan, nan, 1, 3},
      {{nan, 2, 1}, 1, 2, nan, nan},
      {{5, 1, 7, nan}, 1, 7, 1, 7},
  };
  for (const Case& c : cases) {
    const int width = int(c.row.size());
    f32 low, high, globalMin, globalMax;
    // NaN never equals itself, so it needs its own branch. Zeros of either sign pass as equal
    // here, hence the signbit checks further down.
    const auto same = [](f32 a, f32 b) { return std::isnan(a) ? std::isnan(b) : a == b; };
    ASSERT_EQ(zubiBlockMinMax_32f_C1R(c.row.data(), 4 * width, {width, 1}, &low, 4, &high, 4,
                                      {width, 1}, &globalMin, &globalMax),
              zubOk);
    EXPECT_TRUE(same(low, c.bothMin) && same(high, c.bothMax)) << low << " " << high;
    ASSERT_EQ(zubiBlockMinMax_32f_C1R(c.row.data(), 4 * width, {width, 1}, &low, 4, nullptr, 0,
                                      {width, 1}, nullptr, nullptr),
              zubOk);
    EXPECT_TRUE(same(low, c.onlyMin)) << low;
    ASSERT_EQ(zubiBlockMinMax_32f_C1R(c.row.data(), 4 * width, {width, 1}, nullptr, 0, &high, 4,
                                      {width, 1}, nullptr, nullptr),
              zubOk);
    EXPECT_TRUE(same(high, c.onlyMax)) << high;
  }
  const f32 zeros[2] = {0.0f, -0.0f};
  f32 low, high;
  ASSERT_EQ(zubiBlockMinMax_32f_C1R(zeros, 8, {2, 1}, &low, 4, &high, 4, {2, 1}, nullptr, nullptr),
            zubOk);
  // With both images the later of two equal zeros is kept, here -0.
  EXPECT_TRUE(std::signbit(low) && std::signbit(high));
  ASSERT_EQ(
      zubiBlockMinMax_32f_C1R(zeros, 8, {2, 1}, &low, 4, nullptr, 4, {2, 1}, nullptr, nullptr),
      zubOk);
  // With the minimum alone the first one stays, +0.
  EXPECT_FALSE(std::signbit(low));
}

TEST(BlockMinMax, SixteenWideBlocksTakeTheirRowsInOrder) {
  // Zeros of alternating signs, +0 first: the last element decides in plain order, the lane fold
  // keeps lane 0.
  TestImage<f32> src({{16, 16}});
  // Every row ends at column 15 with -0, so the sign of a result tells which end of the row
  // supplied it.
  src.generate([](Index x, Index, int) { return x % 2 ? -0.0f : 0.0f; });
  for (const Roi block : {Roi{16, 16}, Roi{16, 8}}) {
    const bool sixteens = block.height == 16;
    f32 low[2], high[2], globalMin, globalMax;
    ASSERT_EQ(zubiBlockMinMax_32f_C1R(src.data(), src.step(), src.size(), low, 4, high, 4, block,
                                      &globalMin, &globalMax),
              zubOk);
    // With both images, only the 16x16 block yields the last element's -0; 16x8 yields +0.
    EXPECT_EQ(std::signbit(low[0]), sixteens);
    EXPECT_EQ(std::signbit(high[0]), sixteens);
    ASSERT_EQ(zubiBlockMinMax_32f_C1R(src.data(), src.step(), src.size(), low, 4, nullptr, 0, block,
                                      &globalMin, &globalMax),
              zubOk);
    // With one image, both block heights give -0.
    EXPECT_TRUE(std::signbit(low[0]));
    EXPECT_TRUE(std::signbit(globalMin));
    // Without its image the maximum is still that of the blocks, by the rule of one image.
    EXPECT_TRUE(std::signbit(globalMax));
  }
}

}  // namespace
}  // namespace zub::test
