// The colour median against its choice rule.
#include <cmath>

#include "support/test_image.hpp"
#include "zubip/rank.h"

namespace zub::test {
namespace {

// Runs the colour medians and compares their output with a choice worked out directly from the
// rule. A table row pairs an export with its name, and the channel layout is read from that name.
// expectChoice takes such a row, gives the source a margin of the window's reach and repeats the
// choice for each output pixel in f64. Separate tests cover a huge float that must not disturb
// later windows and the order in which bad arguments are reported.
template <class T>
struct ColourExport {
  std::string_view name;
  ZubResult (*function)(const T*, int, T*, int, ZubRoiSize, ZubMaskSize);
  Channels channels() const { return channelsOf(name); }
};

template <class T>
void expectChoice(const ColourExport<T>& f, const Shape& shape, int reach, bool fewColours) {
  const int channels = f.channels().count;
  TestImage<T> src(shape.resized({shape.size.width + 2 * reach, shape.size.height + 2 * reach}),
                   channels);
  // So few distinct values make equal colours and equal sums frequent, which puts the tie rule to
  // work.
  if (fewColours) src.generate([](Index, Index, int) { return T(randomInt(0, 2) * 10); });
  // The output starts as a copy of before, so the check can tell that a fourth channel was left as
  // it was.
  const TestImage<T> before(shape, channels), dst = before;
  ASSERT_EQ(f.function(src.address(reach, reach), src.step(), dst.data(), dst.step(), dst.size(),
                       reach == 1 ? zubMask3x3 : zubMask5x5),
            zubOk);
  const int side = 2 * reach + 1;
  ASSERT_TRUE(matches(dst,
                      [&](Index x, Index y, int c) {
                        if (c == 3) return before(x, y, c);
                        // Each window pixel k, counted row by row from the top left, is scored by
                        // the sum of its absolute channel differences to the whole window. The
                        // lowest sum wins, and all three colours then come from that one pixel.
                        f64 best = INFINITY;
                        int chosen = 0;
                        for (int k = 0; k < side * side; ++k) {
                          f64 sum = 0;
                          for (int m = 0; m < side * side; ++m) {
                            for (int e = 0; e < 3; ++e) {
                              sum += std::fabs(f64(src(x + k % side, y + k / side, e)) -
                                               f64(src(x + m % side, y + m / side, e)));
                            }
                          }
                          // The comparison is strict, so among equal sums the earliest k stays
                          // chosen. With <= the last one would win.
                          if (sum < best) best = sum, chosen = k;
                        }
                        return src(x + chosen % side, y + chosen / side, c);
                      }))
      << f.name << ", reach " << reach;
}

TEST(ColourMedian, ChoosesTheFirstClosestColour) {
  const auto each = [](const auto& f) {
    sweep(Steps::wholeElements, {{1, 1}, {3, 2}, {9, 5}}, [&](const Shape& shape) {
      for (int reach : {1, 2}) {
        expectChoice(f, shape, reach, true);
        if (!isFloat<std::remove_cvref_t<decltype(**f.function)>>)
          expectChoice(f, shape, reach, false);
      }
    });
  };
  each(ColourExport<u8>{NAMED(zubiFilterMedianColor_8u_C3R)});
  each(ColourExport<u8>{NAMED(zubiFilterMedianColor_8u_AC4R)});
  each(ColourExport<s16>{NAMED(zubiFilterMedianColor_16s_C3R)});
  each(ColourExport<s16>{NAMED(zubiFilterMedianColor_16s_AC4R)});
  each(ColourExport<f32>{NAMED(zubiFilterMedianColor_32f_C3R)});
  each(ColourExport<f32>{NAMED(zubiFilterMedianColor_32f_AC4R)});
}

TEST(ColourMedian, AHugeValueOnlySwaysItsOwnWindows) {
  // A row of grey pixels with one huge outlier at its start.
  std::vector<f32> row;
  for (int x = 0; x < 12; ++x) {
    for (int c = 0; c < 3; ++c) row.push_back(x == 0 ? 3e38f : f32(x % 2) * 1e-3f + f32(c));
  }
  TestImage<f32> src({{12, 3}}, 3);
  // Output x covers source columns x to x + 2, so only output 0 sees the outlier. At x = 1 the
  // columns hold 1e-3, 0 and 1e-3 in channel 0, and 1e-3 is expected. An f32 sum carried over from
  // the first window would have lost differences this small beside 3e38.
  src.generate([&](Index x, Index, int c) { return row[x * 3 + c]; });
  const TestImage<f32> dst({{10, 1}}, 3);
  ASSERT_EQ(zubiFilterMedianColor_32f_C3R(src.address(1, 1), src.step(), dst.data(), dst.step(),
                                          dst.size(), zubMask3x3),
            zubOk);
  for (Index x = 1; x < 10; ++x) {
    // Of two alternating colours, the one that occupies two of the window's three columns.
    EXPECT_EQ(dst(x, 0, 0), f32(x % 2) * 1e-3f) << x;
  }
}

TEST(ColourMedian, ChecksArgumentsInOrder) {
  u8 src[64] = {}, dst[64] = {7};
  const auto call = zubiFilterMedianColor_8u_C3R;
  // Each call leaves later arguments wrong too, so the result shows which check comes first:
  // pointers, size, steps, then mask.
  EXPECT_EQ(call(nullptr, 0, dst, 0, {0, 0}, 0), zubErrNullPtr);
  EXPECT_EQ(call(src + 20, 0, dst, 0, {0, 1}, 0), zubErrSize);
  EXPECT_EQ(call(src + 20, 0, dst, 0, {1, 1}, 0), zubErrStep);
  for (ZubMaskSize mask : {0, 5, 35, 53})
    EXPECT_EQ(call(src + 20, 9, dst, 9, {1, 1}, mask), zubErrMaskSize);
  EXPECT_EQ(dst[0], 7);
}

}  // namespace
}  // namespace zub::test
