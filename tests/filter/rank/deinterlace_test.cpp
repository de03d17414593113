// The deinterlacing filter against its formula.
#include "support/test_image.hpp"
#include "zubip/rank.h"

namespace zub::test {
namespace {

/// The rule, with rows beyond the frame replaced by the nearest row of the same parity.
u8 rebuilt(const TestImage<u8>& src, Index x, Index y, int threshold) {
  const Index height = src.height();
  // Only odd y reach this function, so the lowest row asked for is 1 - 3 = -2, and adding 2 once
  // is enough. At the bottom of an 8-row frame, rows 8, 9 and 10 become 6, 7 and 6. This keeps
  // parity because the height is even.
  const auto s = [&](Index row) -> int {
    if (row < 0) row += 2;
    if (row >= height) row = height - 2 + (row - height) % 2;
    return src(x, row);
  };
  const int a = s(y - 1), b = s(y + 1);
  // The detail term has weights that add up to zero, so it vanishes on flat areas. For bytes it
  // lies within -2040 to 2040.
  const int t = 8 * s(y) - 4 * (s(y - 2) + s(y + 2));
  int v = (s(y - 3) + 7 * a + 7 * b + s(y + 3) + t + 8) >> 4;
  // The test is strict: threshold 0 never limits the value, and 2041 or more always holds it
  // between the rows above and below.
  if (std::abs(t) < threshold) v = std::clamp(v, std::min(a, b), std::max(a, b));
  return u8(std::clamp(v, 0, 255));
}

TEST(Deinterlace, MatchesTheRule) {
  sweep(Steps::any, {{1, 8}, {7, 8}, {16, 10}, {21, 12}, {40, 14}, {3, 30}},
        [](const Shape& shape) {
          for (int threshold : {0, 1, 100, 2040, 2041, 65535, int(randomInt(0, 3000))}) {
            const TestImage<u8> src(shape), dst(shape);
            ASSERT_EQ(zubiDeinterlaceFilterCAVT_8u_C1R(src.data(), src.step(), dst.data(),
                                                       dst.step(), u16(threshold), src.size()),
                      zubOk);
            ASSERT_TRUE(matches(dst,
                                [&](Index x, Index y, int) {
                                  // Even rows pass through unchanged, and only odd rows are
                                  // rebuilt.
                                  return y % 2 == 0 ? src(x, y) : rebuilt(src, x, y, threshold);
                                }))
                << "threshold " << threshold;
          }
        });
}

TEST(Deinterlace, KnownFrames) {
  // One bright odd row in a black frame: half bright unless the threshold holds it.
  for (auto [threshold, expected] : {std::pair{8 * 255, 128}, {8 * 255 + 1, 0}}) {
    TestImage<u8> src({{9, 10}});
    src.generate([](Index, Index y, int) { return y == 5 ? 255 : 0; });
    const TestImage<u8> dst({{9, 10}});
    zubiDeinterlaceFilterCAVT_8u_C1R(src.data(), src.step(), dst.data(), dst.step(), u16(threshold),
                                     src.size());
    EXPECT_EQ(dst(4, 5), expected);
    // Rows 3 and 7 see the bright row two rows away, so t = -1020. Both thresholds exceed 1020 and
    // hold the value between two black rows.
    EXPECT_EQ(dst(4, 3), 0);
    EXPECT_EQ(dst(4, 7), 0);
  }
}

TEST(Deinterlace, ChecksArguments) {
  u8 src[160] = {}, dst[160] = {7};
  const auto call = [&](const u8* s, u8* d, Roi roi) {
    return zubiDeinterlaceFilterCAVT_8u_C1R(s, 16, d, 16, 0, roi);
  };
  EXPECT_EQ(call(nullptr, dst, {0, 0}), zubErrNullPtr);
  EXPECT_EQ(call(src, nullptr, {0, 0}), zubErrNullPtr);
  // Heights of 6, 9 and 0 are refused, as is an empty width.
  for (Roi roi : {Roi{0, 8}, {4, 6}, {4, 9}, {4, 0}}) EXPECT_EQ(call(src, dst, roi), zubErrSize);
  EXPECT_EQ(dst[0], 7);
}

}  // namespace
}  // namespace zub::test
