/*
 * Checks window sums along a single axis, rows or columns, against integer sums taken straight
 * from the source. Tables pair each function with its name, which tells the axis and the channel
 * count. One helper builds a source longer than the region, calls the function and compares each
 * result with a 64-bit sum rounded once to f32; the tests vary length, anchor, source range and
 * tolerance around it. The last test checks the order in which bad arguments are reported.
 */
#include "support/test_image.hpp"
#include "zubip/box.h"

namespace zub::test {
namespace {

template <class T>
struct AxisExport {
  std::string_view name;
  ZubResult (*function)(const T*, int, f32*, int, ZubRoiSize, int, int);

  bool alongRows() const { return name.starts_with("zubiSumWindowRow"); }
};

// Row functions come first in each table, in the order C1, C3, C4; two tests rely on entries 0 to
// 2 being rows.
const std::vector<AxisExport<u8>> sums8u = {
    {NAMED(zubiSumWindowRow_8u32f_C1R)},    {NAMED(zubiSumWindowRow_8u32f_C3R)},
    {NAMED(zubiSumWindowRow_8u32f_C4R)},    {NAMED(zubiSumWindowColumn_8u32f_C1R)},
    {NAMED(zubiSumWindowColumn_8u32f_C3R)}, {NAMED(zubiSumWindowColumn_8u32f_C4R)},
};
const std::vector<AxisExport<u16>> sums16u = {
    {NAMED(zubiSumWindowRow_16u32f_C1R)},    {NAMED(zubiSumWindowRow_16u32f_C3R)},
    {NAMED(zubiSumWindowRow_16u32f_C4R)},    {NAMED(zubiSumWindowColumn_16u32f_C1R)},
    {NAMED(zubiSumWindowColumn_16u32f_C3R)}, {NAMED(zubiSumWindowColumn_16u32f_C4R)},
};
const std::vector<AxisExport<s16>> sums16s = {
    {NAMED(zubiSumWindowRow_16s32f_C1R)},    {NAMED(zubiSumWindowRow_16s32f_C3R)},
    {NAMED(zubiSumWindowRow_16s32f_C4R)},    {NAMED(zubiSumWindowColumn_16s32f_C1R)},
    {NAMED(zubiSumWindowColumn_16s32f_C3R)}, {NAMED(zubiSumWindowColumn_16s32f_C4R)},
};

template <class Check>
void forEachExport(Check check) {
  std::ranges::for_each(sums8u, check);
  std::ranges::for_each(sums16u, check);
  std::ranges::for_each(sums16s, check);
}

/// Beyond 2^24 each addition may round. `least` is the lowest source value that is tried.
template <class T>
void expectSums(const AxisExport<T>& f, const Shape& shape, int length, int anchor,
                f64 tolerance = 0, T least = lowestOf<T>) {
  const Point along = f.alongRows() ? Point{1, 0} : Point{0, 1};
  const int channels = channelsOf(f.name).count;
  // The last window starts at the region's last pixel, so the source needs length - 1 more pixels
  // along the axis: a region 6 wide under 256 taps takes 261.
  TestImage<T> src(shape.resized({shape.size.width + along.x * (length - 1),
                                  shape.size.height + along.y * (length - 1)}),
                   channels);
  src.generate([&](Index x, Index y, int c) { return std::max(src(x, y, c), least); });
  const TestImage<f32> dst(shape, channels);
  // The pointer is moved in by the anchor, which cancels it: each window begins at the pixel's own
  // position, as `exact` assumes.
  ASSERT_EQ(f.function(src.address(along.x * anchor, along.y * anchor), src.step(), dst.data(),
                       dst.step(), dst.size(), length, anchor),
            zubOk);
  const auto exact = [&](Index x, Index y, int c) {
    s64 sum = 0;
    for (int i = 0; i < length; ++i) sum += src(x + along.x * i, y + along.y * i, c);
    return f32(sum);
  };
  EXPECT_TRUE(matchesWithin(tolerance, dst, exact)) << f.name << ", length " << length;
}

TEST(AxisSums, MatchTheDefinition) {
  forEachExport([](const auto& f) {
    sweep(Steps::any, {{1, 1}, {2, 3}, {5, 2}, {8, 4}, {19, 3}}, [&](const Shape& shape) {
      for (int length : {1, 2, 7, 19}) expectSums(f, shape, length, int(randomInt(0, length - 1)));
    });
    // 256 * 65535 = 16776960 is still below 2^24, so zero tolerance holds even at this length,
    // here with the last valid anchor.
    expectSums(f, {{6, 2}}, 256, 255);
  });
}

TEST(AxisSums, LongMasksStayCloseToTheExactSum) {
  // 1003 values of at least 20000 are certain to pass 2^24.
  for (const auto& f : sums16s) expectSums(f, {{6, 3}}, 1003, 7, 1000, s16{20000});
  // The largest possible sum, 65799 * 255 = 16778745, lies just past 2^24.
  for (int i = 0; i < 3; ++i) expectSums(sums8u[i], {{3, 1}}, 65799, 0, 10);
}

TEST(AxisSums, RowsOf16uAreRoundedOnceAndDoNotWrap) {
  for (int i = 0; i < 3; ++i) {
    for (int length : {257, 32768, 32769, 40001}) {
      // 32768 * 65535 stays under 2^31 and 32769 * 65535 = 2147516415 does not, so that length
      // gets full-scale values only. A signed 32-bit total would turn negative there.
      expectSums(sums16u[i], {{5, 1}}, length, 0, 0, u16(length == 32769 ? 65535 : 65000));
    }
  }
}

TEST(AxisSums, CheckArgumentsInOrder) {
  forEachExport([]<class T>(const AxisExport<T>& f) {
    SCOPED_TRACE(f.name);
    const T src[4] = {};
    f32 dst[4] = {7};
    const bool sizeFirst = !f.alongRows() && sizeof(T) == 2 && f.name.ends_with("C3R");
    // Functions outside this group take a negative width as a call with nothing to do and return
    // zubOk.
    const bool needsPixels = sizeFirst || (f.alongRows() && isOneOf<T, u16>);
    EXPECT_EQ(f.function(nullptr, 0, dst, 0, {1, 1}, 0, 0), zubErrNullPtr);
    EXPECT_EQ(f.function(src, 0, nullptr, 0, {0, 1}, 1, 0), sizeFirst ? zubErrSize : zubErrNullPtr);
    EXPECT_EQ(f.function(src, 0, dst, 0, {1, 0}, 0, 0), needsPixels ? zubErrSize : zubErrMaskSize);
    EXPECT_EQ(f.function(src, 0, dst, 0, {1, 1}, 0, -1), zubErrMaskSize);
    EXPECT_EQ(f.function(src, 0, dst, 0, {1, 1}, 1, -1), zubErrAnchor);
    EXPECT_EQ(f.function(src, 0, dst, 0, {1, 1}, 1, 1), zubErrAnchor);
    EXPECT_EQ(f.function(src, 0, dst, 0, {-1, 1}, 1, 0), needsPixels ? zubErrSize : zubOk);
    EXPECT_EQ(dst[0], 7);
  });
}

}  // namespace
}  // namespace zub::test
