/*
 * Checks local binary pattern codes and their horizontal correlation against direct per-pixel
 * definitions, over many shapes and combinations of sides held in memory. The expected code
 * compares the points of a ring with the centre and places the bits by mode; the expected
 * correlation counts differing bits in 5 x 5 windows of two images. Both end with calls that pin
 * which argument error is reported first.
 */
#include "support/bordered_image.hpp"
#include "zubip/feature.h"

namespace zub::test {
namespace {

const std::vector<Size> sizes = {{1, 1},  {2, 5},  {3, 2},   {5, 4},
                                 {16, 3}, {19, 6}, {257, 2}, {530, 1}};

/// The mode of a border word is ignored, and so are the bits above the flags.
constexpr ZubBorderType ignoredBits = 0x100 | zubBorderConstant;

// The rings run clockwise from the upper left and must end with the left point on the centre row,
// because expectPatterns takes both the window size and the bit order from them.
const std::vector<Point> ring3x3 = {{-1, -1}, {0, -1}, {1, -1}, {1, 0},
                                    {1, 1},   {0, 1},  {-1, 1}, {-1, 0}};
const std::vector<Point> sparseRing = {{-1, -1}, {0, -2}, {1, -1}, {2, 0},
                                       {1, 1},   {0, 2},  {-1, 1}, {-2, 0}};
const std::vector<Point> fullRing = {{-2, -1}, {-1, -1}, {-1, -2}, {0, -2}, {1, -2}, {1, -1},
                                     {2, -1},  {2, 0},   {2, 1},   {1, 1},  {1, 2},  {0, 2},
                                     {-1, 2},  {-1, 1},  {-2, 1},  {-2, 0}};

template <class T, class Code>
void expectPatterns(const char* name,
                    ZubResult (*f)(const T*, int, Code*, int, ZubRoiSize, int, ZubBorderType),
                    const std::vector<Point>& ring) {
  // The last point gives the reach: x = -1 makes a side of 3, and x = -2 a side of 5.
  const Index side = 1 - 2 * ring.back().x;
  const int n = int(ring.size());
  for (ZubBorderType sides = 0; sides <= zubBorderInMem; sides += zubBorderInMemTop) {
    SCOPED_TRACE(testing::Message() << name << ", sides " << sides);
    sweep(Steps::any, sizes, [&](const Shape& shape) {
      BorderedImage<T> src(shape, 1, {side, side}, sides);
      if constexpr (isFloat<T>) {
        // So few values make ties, unordered comparisons and zeros of both signs frequent.
        const T values[] = {NAN, INFINITY, -1, -0.0f, 0, 2};
        src.memory().generate([&](Index, Index, int) { return values[randomInt(0, 5)]; });
      }
      const TestImage<Code> dst(shape);
      // Only the low two bits of the mode count, so -4 acts as 0 and 7 as 3.
      const int mode = int(randomInt(-4, 7));
      ASSERT_EQ(
          f(src.data(), src.step(), dst.data(), dst.step(), shape.size, mode, sides | ignoredBits),
          zubOk);
      EXPECT_TRUE(matches(dst, [&](Index x, Index y, int) {
        int code = 0;
        for (int k = 0; k < n; ++k) {
          // For n = 8, point 1 sets bit 7, 1, 6 or 2 in modes 0 to 3.
          const int bitByMode[] = {(n - k) % n, k, n - 1 - k, (k + 1) % n};
          // Equal values set the bit, and so does -0 against 0; a NaN on either side leaves it
          // clear.
          code |= (src(x + ring[k].x, y + ring[k].y) >= src(x, y)) << bitByMode[mode & 3];
        }
        return code;
      }));
    });
  }
  const T pixel = 0;
  Code code = 0;
  // The width is 0 here too, so the null pointer is reported before the size.
  EXPECT_EQ(f(&pixel, 0, nullptr, 0, {0, 1}, 0, 0), zubErrNullPtr);
  EXPECT_EQ(f(&pixel, 0, &code, 0, {1, 0}, 0, 0), zubErrSize);
}

TEST(Lbp, CodesMatchInEveryModeAndOnEverySide) {
  expectPatterns(NAMED(zubiLBPImageMode3x3_8u_C1R), ring3x3);
  expectPatterns(NAMED(zubiLBPImageMode3x3_32f8u_C1R), ring3x3);
  expectPatterns(NAMED(zubiLBPImageMode5x5_8u_C1R), sparseRing);
  expectPatterns(NAMED(zubiLBPImageMode5x5_32f8u_C1R), sparseRing);
  expectPatterns(NAMED(zubiLBPImageMode5x5_8u16u_C1R), fullRing);
  expectPatterns(NAMED(zubiLBPImageMode5x5_32f16u_C1R), fullRing);
}

template <class T>
void expectCorrelation(ZubResult (*f)(const T*, int, const T*, int, T*, int, ZubRoiSize, int,
                                      ZubBorderType)) {
  for (ZubBorderType sides = 0; sides <= zubBorderInMem; sides += zubBorderInMemTop) {
    sweep(Steps::any, sizes, [&](const Shape& shape) {
      const Index width = shape.size.width, shift = randomInt(-width - 3, width + 3);
      // Shifts beyond the width act as the width itself: for width 5, a shift of 8 reads ref 5
      // columns away.
      const Index used = std::clamp(shift, -width, width);
      // The window of ref is widened on both sides by the shift, so that u + used stays inside it
      // for the outermost columns.
      const BorderedImage<T> src(shape, 1, {5, 5}, sides),
          ref(shape, 1, {5 + 2 * std::abs(used), 5}, sides);
      const TestImage<T> dst(shape);
      ASSERT_EQ(f(src.data(), src.step(), ref.data(), ref.step(), dst.data(), dst.step(),
                  shape.size, int(shift), sides | ignoredBits),
                zubOk);
      EXPECT_TRUE(matches(dst,
                          [&](Index x, Index y, int) {
                            int bits = 0;
                            for (Index v = y - 2; v <= y + 2; ++v) {
                              // The cast undoes the promotion to int, since popcount takes
                              // unsigned types only. At most 25 x 8 = 200 bits differ for bytes,
                              // which still fits the result.
                              for (Index u = x - 2; u <= x + 2; ++u)
                                bits += std::popcount(T(src(u, v) ^ ref(u + used, v)));
                            }
                            return bits;
                          }))
          << "sides " << sides << ", shift " << shift;
    });
  }
  T pixel = 0;
  EXPECT_EQ(f(&pixel, 0, nullptr, 0, &pixel, 0, {0, 1}, 0, 0), zubErrNullPtr);
  EXPECT_EQ(f(&pixel, 0, &pixel, 0, &pixel, 0, {0, 1}, 0, 0), zubErrSize);
}

TEST(Lbp, CorrelationCountsDifferingBits) {
  expectCorrelation(zubiLBPImageHorizCorr_8u_C1R);
  expectCorrelation(zubiLBPImageHorizCorr_16u_C1R);
}

}  // namespace
}  // namespace zub::test
