// 3 by 3 dilation and erosion of doubles.
#include <cmath>

#include "support/test_image.hpp"
#include "zubip/rank.h"

namespace zub::test {
namespace {

using Square = ZubResult (*)(const f64*, int, f64*, int, ZubRoiSize);

struct SquareExport {
  std::string_view name;
  Square function;
  // The prefix alone picks the expected operation, so a name without it is checked as a minimum.
  bool isMax() const { return name.starts_with("zubiDilate"); }
};

const std::vector<SquareExport> squares = {{NAMED(zubiDilate3x3_64f_C1R)},
                                           {NAMED(zubiErode3x3_64f_C1R)}};

TEST(Morphology, MatchesOnEveryShape) {
  for (const auto& f : squares) {
    sweep(Steps::wholeElements, [&](const Shape& shape) {
      // Each result needs one more source pixel on every side, so a 5 by 4 shape gets a 7 by 6
      // source and its region starts at pixel (1, 1).
      const TestImage<f64> src(shape.resized({shape.size.width + 2, shape.size.height + 2}));
      const TestImage<f64> dst(shape);
      ASSERT_EQ(f.function(src.address(1, 1), src.step(), dst.data(), dst.step(), dst.size()),
                zubOk);
      ASSERT_TRUE(matches(dst, [&](Index x, Index y, int) {
        // The region starts one pixel in, so source pixel (x, y) is the top left of the window of
        // result (x, y). Starting from a member of the window avoids an infinite start value.
        f64 result = src(x, y);
        for (Index j = 0; j < 3; ++j) {
          for (Index i = 0; i < 3; ++i) {
            result = f.isMax() ? std::max(result, src(x + i, y + j))
                               : std::min(result, src(x + i, y + j));
          }
        }
        return result;
      })) << f.name;
    });
  }
}

// Where a call has two faults, the returned code shows which check comes first: pointers, then
// steps, then sizes.
TEST(Morphology, ChecksStepsBeforeSizes) {
  for (const auto& f : squares) {
    SCOPED_TRACE(f.name);
    f64 src[32] = {}, dst[8] = {7};
    EXPECT_EQ(f.function(nullptr, 0, dst, 8, {1, 1}), zubErrNullPtr);
    EXPECT_EQ(f.function(src + 5, 8, nullptr, 0, {1, 1}), zubErrNullPtr);
    EXPECT_EQ(f.function(src + 5, 0, dst, 8, {0, 1}), zubErrStep);
    EXPECT_EQ(f.function(src + 5, 24, dst, -8, {1, 1}), zubErrStep);
    EXPECT_EQ(f.function(src + 5, 24, dst, 8, {1, 0}), zubErrSize);
    // For width 1 a window row spans three doubles, or 24 bytes. A step of 23 is refused; with 24
    // the source passes and the destination fails, as its one double needs 8 bytes.
    EXPECT_EQ(f.function(src + 5, 8 * 1 + 15, dst, 8, {1, 1}), zubErrStepTooSmall);
    EXPECT_EQ(f.function(src + 5, 8 * 1 + 16, dst, 7, {1, 1}), zubErrStepTooSmall);
    EXPECT_EQ(dst[0], 7);
    // A step of 28 bytes is no multiple of 8 but is still accepted.
    EXPECT_EQ(f.function(src + 5, 8 * 1 + 20, dst, 8, {1, 1}), zubOk);
  }
}

}  // namespace
}  // namespace zub::test

namespace zub::test {
namespace {

TEST(Morphology, StepsCountWholeElements) {
  for (const auto& f : squares) {
    const TestImage<f64> src({{9, 6}});
    const TestImage<f64> exact({{7, 4}}), rounded({{7, 4}});
    ASSERT_EQ(f.function(src.address(1, 1), src.step(), exact.data(), exact.step(), exact.size()),
              zubOk);
    // The surplus of 7 or 5 bytes is less than one double, so rows must start where they did with
    // the exact steps.
    ASSERT_EQ(f.function(src.address(1, 1), src.step() + 7, rounded.data(), rounded.step() + 5,
                         rounded.size()),
              zubOk);
    EXPECT_TRUE(matches(rounded, exact)) << f.name;
  }
}

TEST(MedianAnchored, StepsCountWholeElements) {
  // The tallest mask, 3 by 5, needs 7 + 2 columns and 4 + 4 rows for a 7 by 4 result.
  const TestImage<f64> src({{9, 8}});
  const TestImage<f64> exact({{7, 4}}), rounded({{7, 4}});
  u8 buffer[8192];
  for (Roi mask : {Roi{3, 3}, {3, 1}, {3, 5}}) {
    ASSERT_EQ(zubiFilterMedian_64f_C1R(src.data(), src.step(), exact.data(), exact.step(),
                                       exact.size(), mask, {0, 0}, buffer),
              zubOk);
    ASSERT_EQ(zubiFilterMedian_64f_C1R(src.data(), src.step() + 7, rounded.data(),
                                       rounded.step() + 3, rounded.size(), mask, {0, 0}, buffer),
              zubOk);
    EXPECT_TRUE(matches(rounded, exact));
  }
}

}  // namespace
}  // namespace zub::test
