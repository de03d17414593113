// The medians that read their border from memory, against their definitions.
#include <bit>
#include <cmath>
#include <cstring>

#include "support/test_image.hpp"
#include "zubip/rank.h"

namespace zub::test {
namespace {

// Checks the cross, weighted-centre and anchored medians by collecting the samples under each
// window and taking their middle one. middleOf does that last step for all three; it needs a
// non-empty list, and an odd count for the middle to be unique. Sources are made larger than the
// output by the window's extent, and the filter gets a pointer into them, so the pixels around the
// region are real memory. Further tests pin down the order of argument checks, steps that are not
// whole floats, the ranking of signed zeros and NaN, and the buffer sizes.
template <class T>
T middleOf(std::vector<T> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// One table row for a cross median. Its channel layout comes from the name, so the name and the
// function must belong together, which NAMED sees to.
template <class T>
struct CrossExport {
  std::string_view name;
  ZubResult (*function)(const T*, int, T*, int, ZubRoiSize, ZubMaskSize);
  Channels channels() const { return channelsOf(name); }
};

template <class T>
using Crosses = std::vector<CrossExport<T>>;
const Crosses<u8> crosses8u = {{NAMED(zubiFilterMedianCross_8u_C1R)},
                               {NAMED(zubiFilterMedianCross_8u_C3R)},
                               {NAMED(zubiFilterMedianCross_8u_AC4R)}};
const Crosses<u16> crosses16u = {{NAMED(zubiFilterMedianCross_16u_C1R)},
                                 {NAMED(zubiFilterMedianCross_16u_C3R)},
                                 {NAMED(zubiFilterMedianCross_16u_AC4R)}};
const Crosses<s16> crosses16s = {{NAMED(zubiFilterMedianCross_16s_C1R)},
                                 {NAMED(zubiFilterMedianCross_16s_C3R)},
                                 {NAMED(zubiFilterMedianCross_16s_AC4R)}};

// Compares one cross median with its definition. The window is the centre plus reach pixels in
// each of four directions, so a channel has 4 * reach + 1 samples: 5 for the 3x3 mask and 9 for
// the 5x5 one. Each channel gets its own median.
template <class T>
void expectCross(const CrossExport<T>& f, const Shape& shape, int reach) {
  const Channels channels = f.channels();
  const TestImage<T> src(
      shape.resized({shape.size.width + 2 * reach, shape.size.height + 2 * reach}), channels.count);
  // The output begins as a copy of before, which is what a channel beyond the colours must still
  // hold afterwards.
  const TestImage<T> before(shape, channels.count), dst = before;
  ASSERT_EQ(f.function(src.address(reach, reach), src.step(), dst.data(), dst.step(), dst.size(),
                       reach == 1 ? zubMask3x3 : zubMask5x5),
            zubOk);
  ASSERT_TRUE(matches(dst,
                      [&](Index x, Index y, int c) {
                        if (c >= channels.colours) return before(x, y, c);
                        // The source is shifted by reach against the output, so output (x, y) has
                        // its centre at (x + reach, y + reach).
                        std::vector<T> values = {src(x + reach, y + reach, c)};
                        for (Index d = 1; d <= reach; ++d) {
                          values.push_back(src(x + reach - d, y + reach, c));
                          values.push_back(src(x + reach + d, y + reach, c));
                          values.push_back(src(x + reach, y + reach - d, c));
                          values.push_back(src(x + reach, y + reach + d, c));
                        }
                        return middleOf(values);
                      }))
      << f.name << ", reach " << reach;
}

TEST(MedianCross, MatchesTheDefinition) {
  const auto each = [](const auto& table) {
    for (const auto& f : table) {
      sweep(Steps::positive, [&](const Shape& shape) {
        expectCross(f, shape, 1);
        expectCross(f, shape, 2);
      });
    }
  };
  each(crosses8u);
  each(crosses16u);
  each(crosses16s);
}

TEST(MedianCross, ChecksArgumentsInOrder) {
  u8 src[64] = {}, dst[64] = {7};
  const auto call = zubiFilterMedianCross_8u_C1R;
  EXPECT_EQ(call(nullptr, 0, dst, 0, {0, 0}, 0), zubErrNullPtr);
  EXPECT_EQ(call(src + 20, 0, nullptr, 0, {0, 0}, 0), zubErrNullPtr);
  // The height, both steps and the mask are wrong here, and the size is reported. The next two
  // calls repair one group at a time to reach the step check and then the mask check.
  EXPECT_EQ(call(src + 20, 0, dst, 0, {1, 0}, 0), zubErrSize);
  EXPECT_EQ(call(src + 20, 0, dst, 8, {1, 1}, 0), zubErrStep);
  EXPECT_EQ(call(src + 20, 8, dst, 8, {1, 1}, 35), zubErrMaskSize);
  EXPECT_EQ(dst[0], 7);
}

TEST(MedianWeightedCentre, LimitsTheCentreToItsNeighbours) {
  sweep(Steps::positive, [](const Shape& shape) {
    const TestImage<u8> src(shape.resized({shape.size.width + 2, shape.size.height + 2}));
    for (int weight : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
      const TestImage<u8> dst(shape);
      // An even weight works as the odd one below it and returns a warning instead of plain
      // success: 10 gives the result of 9. This keeps the sample count, 8 + w, odd.
      const int w = weight % 2 == 0 ? weight - 1 : weight;
      ASSERT_EQ(zubiFilterMedianWeightedCenter3x3_8u_C1R(src.address(1, 1), src.step(), dst.data(),
                                                         dst.step(), dst.size(), weight),
                weight % 2 == 0 ? zubWarnEvenWeight : zubOk);
      ASSERT_TRUE(matches(dst,
                          [&](Index x, Index y, int) {
                            std::vector<u8> values;
                            for (Index j = 0; j < 3; ++j) {
                              for (Index i = 0; i < 3; ++i) {
                                // The centre counts w times. With w = 7 there are 15 samples and
                                // the middle has index 7, so a centre below all its neighbours
                                // fills indices 0 to 6 and the smallest neighbour is the result.
                                // From w = 9 the centre holds 9 of 17 samples and is always the
                                // result itself.
                                for (int n = 0; n < (i == 1 && j == 1 ? w : 1); ++n)
                                  values.push_back(src(x + i, y + j));
                              }
                            }
                            return middleOf(values);
                          }))
          << "weight " << weight;
    }
  });
}

TEST(MedianWeightedCentre, ChecksArgumentsInOrder) {
  u8 src[64] = {}, dst[64] = {7};
  const auto call = zubiFilterMedianWeightedCenter3x3_8u_C1R;
  EXPECT_EQ(call(nullptr, 8, dst, 8, {1, 1}, 1), zubErrNullPtr);
  EXPECT_EQ(call(src + 20, 8, nullptr, 8, {1, 1}, 1), zubErrNullPtr);
  // The steps and the weight are wrong as well, so this shows that size comes before them. The
  // calls below show steps before weight, and that a weight of 0 is an error rather than a
  // warning.
  EXPECT_EQ(call(src + 20, 0, dst, 8, {0, 1}, 0), zubErrSize);
  EXPECT_EQ(call(src + 20, 0, dst, 8, {1, 1}, 0), zubErrStep);
  EXPECT_EQ(call(src + 20, 8, dst, 0, {1, 1}, 0), zubErrStep);
  EXPECT_EQ(call(src + 20, 8, dst, 8, {1, 1}, 0), zubErrWeight);
  EXPECT_EQ(dst[0], 7);
}

// A table row for the medians that take a free mask size, an anchor inside the mask and a work
// buffer.
template <class Float>
struct AnchoredExport {
  std::string_view name;
  ZubResult (*function)(const Float*, int, Float*, int, ZubRoiSize, ZubRoiSize, ZubRoiPoint, u8*);
  Channels channels() const { return channelsOf(name); }
};

const std::vector<AnchoredExport<f32>> anchored32f = {{NAMED(zubiFilterMedian_32f_C3R)},
                                                      {NAMED(zubiFilterMedian_32f_C4R)}};
const AnchoredExport<f64> anchored64f = {NAMED(zubiFilterMedian_64f_C1R)};

// Compares one anchored median with its definition, channel by channel. The source pointer is
// moved to the anchor, so the window of output (0, 0) starts at source (0, 0) for any anchor. A
// 5x1 mask with anchor 3, for example, gets the address of column 3 and covers columns 0 to 4. The
// expected value therefore does not mention the anchor.
template <class Float>
void expectAnchored(const AnchoredExport<Float>& f, const Shape& shape, Roi mask, Point anchor) {
  const Channels channels = f.channels();
  const TestImage<Float> src(
      shape.resized({shape.size.width + mask.width - 1, shape.size.height + mask.height - 1}),
      channels.count);
  const TestImage<Float> dst(shape, channels.count);
  int size = 0;
  const auto query =
      isOneOf<Float, f32> ? zubiFilterMedianGetBufferSize_32f : zubiFilterMedianGetBufferSize_64f;
  // The buffer is made exactly as large as the query reports, so the reported size has to be
  // enough for the filter.
  ASSERT_EQ(query(dst.size(), mask, channels.count, &size), zubOk);
  const GuardedBuffer buffer(size);
  ASSERT_EQ(f.function(src.address(anchor.x, anchor.y), src.step(), dst.data(), dst.step(),
                       dst.size(), mask, {int(anchor.x), int(anchor.y)}, buffer.data()),
            zubOk);
  ASSERT_TRUE(matches(dst,
                      [&](Index x, Index y, int c) {
                        std::vector<Float> values;
                        for (Index j = 0; j < mask.height; ++j) {
                          for (Index i = 0; i < mask.width; ++i)
                            values.push_back(src(x + i, y + j, c));
                        }
                        return middleOf(values);
                      }))
      << f.name << ", mask " << mask.width << 'x' << mask.height;
}

TEST(MedianAnchored, MatchesTheDefinition) {
  sweep(Steps::wholeElements, [](const Shape& shape) {
    for (Size mask : {Size{1, 1}, {3, 3}, {5, 5}, {1, 3}, {5, 1}, {3, 5}, {7, 1}, {1, 7}}) {
      // The anchor may be any cell of the mask, corners included, because only the window's
      // position may depend on it.
      const Point anchor = {randomInt(0, mask.width - 1), randomInt(0, mask.height - 1)};
      for (const auto& f : anchored32f) expectAnchored(f, shape, mask, anchor);
      expectAnchored(anchored64f, shape, mask, anchor);
    }
  });
  // Rows longer than the stretch of sorted columns that the 3x3 and 5x5 medians keep.
  for (Size mask : {Size{3, 3}, {5, 5}}) {
    for (const auto& f : anchored32f) expectAnchored(f, {{150, 3}}, mask, {1, 1});
    expectAnchored(anchored64f, {{301, 3}}, mask, {1, 1});
  }
}

TEST(MedianAnchored, StepsOfPartElements) {
  // Filters address rows in whole floats; the copy of a 1x1 mask keeps the caller's steps.
  for (const auto& f : anchored32f) {
    const int pixel = f.channels().count * 4, width = 2, height = 3;
    for (const Roi mask : {Roi{1, 1}, {3, 1}}) {
      // The row gets two bytes more than its pixels need, so the step is not a multiple of four.
      // With three channels it is 26 bytes for the 1x1 mask and 50 for the 3x1 mask.
      const int step = pixel * (width + mask.width - 1) + 2;
      std::vector<u8> src(size_t(step * height));
      // Bytes below 0x40 make finite floats at every offset.
      for (size_t i = 0; i < src.size(); ++i) src[i] = u8(1 + (i * 37 + 11) % 63);
      std::vector<f32> dst(size_t(width * f.channels().count * height));
      const int dstStep = width * pixel;
      u8 buffer[64];
      ASSERT_EQ(f.function(reinterpret_cast<const f32*>(src.data() + (mask.width / 2) * pixel),
                           step, dst.data(), dstStep, {width, height}, mask,
                           {int32_t(mask.width / 2), 0}, buffer),
                zubOk);
      // The 3x1 filter works with the step rounded down to whole floats, so its rows are 48 bytes
      // apart rather than 50 for three channels. The 1x1 copy really uses all 26.
      const int rowApart = mask.width == 1 ? step : step - 2;
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width * f.channels().count; ++x) {
          const auto at = [&](int column) {
            f32 value;
            // A row can start at a byte offset such as 26, where a float may not be read directly,
            // so its bytes are copied out.
            std::memcpy(&value, src.data() + y * rowApart + column * 4, 4);
            return value;
          };
          const int c = f.channels().count;
          const f32 expected =
              mask.width == 1 ? at(x) : middleOf(std::vector<f32>{at(x), at(x + c), at(x + 2 * c)});
          EXPECT_EQ(std::bit_cast<u32>(dst[size_t(y * width * c + x)]),
                    std::bit_cast<u32>(expected))
              << f.name << ", mask " << mask.width << " at " << x << ", " << y;
        }
      }
    }
  }
}

TEST(MedianAnchored, GeneralMasksOrderByBitPattern) {
  const f64 nan = std::nan("");
  // Takes the median of a whole list by laying it out as one row under a mask of the same width,
  // with a single output pixel.
  const auto median = [&](std::vector<f64> values) {
    const TestImage<f64> src({{Index(values.size()), 1}}, 1, values);
    f64 result = 1;
    u8 buffer[8192];
    EXPECT_EQ(zubiFilterMedian_64f_C1R(src.data(), 8, &result, 8, {1, 1}, {int(values.size()), 1},
                                       {0, 0}, buffer),
              zubOk);
    return result;
  };
  // Four of the seven zeros are negative, so index 3 is -0.0 if negative zeros rank below positive
  // ones. The next list has only three, and +0.0 moves into the middle.
  EXPECT_TRUE(std::signbit(median({-0.0, 0.0, -0.0, 0.0, -0.0, 0.0, -0.0})));
  EXPECT_FALSE(std::signbit(median({-0.0, 0.0, -0.0, 0.0, 0.0, 0.0, -0.0})));
  EXPECT_TRUE(std::isnan(median({nan, nan, nan, nan, 1, 2, 3})));
  // NaN ranks above the numbers: the order is 1, 2, 3, 4, then three NaN, which puts 4 in the
  // middle. Ranked below, they would have made it 1.
  EXPECT_EQ(median({nan, nan, nan, 4, 1, 2, 3}), 4);
  EXPECT_EQ(median({-INFINITY, INFINITY, 0, 0, 1, 2, -3}), 0);
}

TEST(MedianAnchored, ChecksArgumentsInOrder) {
  f32 src[256] = {}, dst[64] = {7};
  u8 buffer[64];
  const auto call = zubiFilterMedian_32f_C3R;
  EXPECT_EQ(call(nullptr, 12, dst, 12, {1, 1}, {1, 1}, {0, 0}, buffer), zubErrNullPtr);
  EXPECT_EQ(call(src, 12, nullptr, 12, {1, 1}, {1, 1}, {0, 0}, buffer), zubErrNullPtr);
  EXPECT_EQ(call(src, 0, dst, 12, {1, 0}, {2, 1}, {0, 0}, buffer), zubErrSize);
  EXPECT_EQ(call(src, 0, dst, 12, {1, 1}, {2, 1}, {0, 0}, buffer), zubErrStep);
  EXPECT_EQ(call(src, 12, dst, 12, {1, 1}, {2, 1}, {0, 0}, buffer), zubErrMaskSize);
  // The anchor must lie inside the mask, so 3 is one past the end for a width of 3.
  EXPECT_EQ(call(src, 12, dst, 12, {1, 1}, {3, 1}, {3, 0}, buffer), zubErrAnchor);
  // One output pixel under a 3-wide mask needs 3 pixels of 12 bytes, so a source step of 32 is too
  // short for the 36-byte row.
  EXPECT_EQ(call(src, 12 * 3 - 4, dst, 12, {1, 1}, {3, 1}, {1, 0}, buffer), zubErrStep);
  // The 3x1 mask works without a buffer, whereas the 7x1 mask in the next call insists on one.
  EXPECT_EQ(call(src + 12, 12 * 3, dst, 12, {1, 1}, {3, 1}, {1, 0}, nullptr), zubOk);
  EXPECT_EQ(call(src + 12, 12 * 7, dst, 12, {1, 1}, {7, 1}, {3, 0}, nullptr), zubErrNullPtr);
  // The 64f form wants its buffer for every mask, and its step is not held to the row.
  const f64 doubles[16] = {};
  f64 out[4] = {};
  EXPECT_EQ(zubiFilterMedian_64f_C1R(doubles, 8, out, 8, {1, 1}, {1, 1}, {0, 0}, nullptr),
            zubErrNullPtr);
  // With a step of one double the three window rows start at doubles 2, 3 and 4 and overlap. This
  // is accepted, and the reads stay within the array.
  EXPECT_EQ(zubiFilterMedian_64f_C1R(doubles + 4, 8, out, 8, {1, 1}, {3, 3}, {1, 1}, buffer),
            zubOk);

  int size = -1;
  EXPECT_EQ(zubiFilterMedianGetBufferSize_64f({1, 1}, {3, 3}, 1, &size), zubOk);
  EXPECT_EQ(size, 136 * 9 + 200);
  EXPECT_EQ(zubiFilterMedianGetBufferSize_32f({1, 1}, {3, 5}, 2, &size), zubErrNumChannels);
  // Reset so that the last check can show that a refused query leaves the size untouched.
  size = -1;
  // The mask has 1600080001 cells, which still fits an int, but their size in bytes does not.
  EXPECT_EQ(zubiFilterMedianGetBufferSize_64f({1, 1}, {40001, 40001}, 1, &size), zubErrTooBig);
  EXPECT_EQ(size, -1);
}

}  // namespace
}  // namespace zub::test
