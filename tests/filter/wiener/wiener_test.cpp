// The Wiener filter against its definition, on sources whose window sums are exact in floats.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/sweep.hpp"
#include "support/test_image.hpp"
#include "zubip/wiener.h"

namespace zub::test {
namespace {

// The float pointer works both ways: it passes noise levels in and, when they are estimated,
// brings them back. The byte pointer is the work buffer.
template <class T>
using Wiener = ZubResult (*)(const T*, int, T*, int, ZubRoiSize, ZubRoiSize, ZubRoiPoint, float*,
                             u8*);

template <class T>
struct Export {
  const char* name;
  Wiener<T> f;

  Channels channels() const { return channelsOf(name); }
  // There is one level for each colour channel, so the AC4 forms use three levels although their
  // pixels have four channels.
  int levels() const { return channels().colours; }
};

template <class T>
using Table = std::vector<Export<T>>;

// MovesThreeChannelsOfBytesTowardTheMean takes the C3R form as element 1, so keep this order.
const Table<u8> wiener8u = {{NAMED(zubiFilterWiener_8u_C1R)},
                            {NAMED(zubiFilterWiener_8u_C3R)},
                            {NAMED(zubiFilterWiener_8u_C4R)},
                            {NAMED(zubiFilterWiener_8u_AC4R)}};
const Table<s16> wiener16s = {{NAMED(zubiFilterWiener_16s_C1R)},
                              {NAMED(zubiFilterWiener_16s_C3R)},
                              {NAMED(zubiFilterWiener_16s_C4R)},
                              {NAMED(zubiFilterWiener_16s_AC4R)}};
const Table<f32> wiener32f = {{NAMED(zubiFilterWiener_32f_C1R)},
                              {NAMED(zubiFilterWiener_32f_C3R)},
                              {NAMED(zubiFilterWiener_32f_C4R)},
                              {NAMED(zubiFilterWiener_32f_AC4R)}};

// The tables hold different element types, so `check` must be a generic callable.
template <class Check>
void forEachExport(const Check& check) {
  for (const auto& f : wiener8u) check(f);
  for (const auto& f : wiener16s) check(f);
  for (const auto& f : wiener32f) check(f);
}

/// Small integers, so that every window sum of values and squares is exact in a float.
template <class T>
T smallValue() {
  // A float holds integers exactly up to 2^24 = 16777216. The largest window in the sweep has 4 *
  // 7 = 28 pixels, and 28 * 255 * 255 is only 1820700.
  if constexpr (isOneOf<T, u8>)
    return T(randomInt(0, 255));
  else
    return T(randomInt(-200, 200));
}

/// A region and exactly the area around it that the mask's windows cover.
template <class T>
struct Area {
  Area(const Shape& shape, int channels, Size mask, Point anchor)
      : size(shape.size),
        mask(mask),
        anchor(anchor),
        memory(shape.resized({size.width + mask.width - 1, size.height + mask.height - 1}),
               channels) {
    memory.generate([](Index, Index, int) { return smallValue<T>(); });
  }

  // The anchor counts back from the right end of the window. With a mask 5 wide and anchor 4 the
  // window of x covers x to x + 4 and needs no columns on the left; with a mask 4 wide and anchor
  // 0 it covers x - 3 to x and needs three.
  Index left() const { return mask.width - 1 - anchor.x; }
  Index up() const { return mask.height - 1 - anchor.y; }
  const T* data() const { return memory.address(left(), up()); }
  // Takes coordinates of the region, whereas `memory` counts from the corner of the surrounding
  // area.
  T operator()(Index x, Index y, int c) const { return memory(x + left(), y + up(), c); }

  /// N times the local variance before the noise enters, and the local mean.
  std::pair<f32, f32> statistics(Index x, Index y, int c) const {
    // The window of region pixel (x, y) starts at (x, y) of `memory`, because the left and upper
    // margins cancel the offset of the window.
    f64 sum = 0, squares = 0;
    for (Index i = 0; i < mask.height; ++i) {
      for (Index j = 0; j < mask.width; ++j) {
        const f64 v = memory(x + j, y + i, c);
        sum += v;
        squares += v * v;
      }
    }
    // Sum of squares minus squared sum over N is N times the variance. For a 2 by 2 window of 0,
    // 0, 0, 4 that is 16 - 16 / 4 = 12, four times the variance of 3. The results are compared
    // with no tolerance, so multiplying by a rounded 1 / N instead of dividing matters.
    const f32 invN = 1.0f / f32(mask.width * mask.height);
    return {f32(squares) - (f32(sum) * f32(sum)) * invN, f32(sum) * invN};
  }

  // Must stay declared before `memory`, whose initializer reads it: members are initialized in
  // order of declaration.
  Roi size;
  Size mask;
  Point anchor;
  TestImage<T> memory;
};

// The squared range of values, which turns a relative noise level into a variance. Bytes use 255 *
// 255 and 16-bit values 65535 * 65535 as rounded to a float, whatever the pixels hold; floats use
// the range actually found.
template <class T>
f32 scaleOf(const Area<T>& area, const Channels& channels) {
  if constexpr (isOneOf<T, u8>) return 65025.0f;
  if constexpr (isOneOf<T, s16>) return 4294836224.0f;
  // The range is taken over the margins as well as the region, and over all colours together
  // rather than for each channel.
  f32 low = INFINITY, high = -INFINITY;
  const TestImage<T>& m = area.memory;
  for (Index y = 0; y < m.height(); ++y) {
    for (Index x = 0; x < m.width(); ++x) {
      // The fourth channel of an AC4 image must not widen the range.
      for (int c = 0; c < (channels.colours < channels.count ? 3 : channels.count); ++c) {
        low = std::min<f32>(low, m(x, y, c));
        high = std::max<f32>(high, m(x, y, c));
      }
    }
  }
  return (high - low) * (high - low);
}

template <class T>
Index bufferFor(const Export<T>& f, Size roi, Size mask) {
  int size = 0;
  EXPECT_EQ(zubiFilterWienerGetBufferSize(Roi(roi), Roi(mask), f.channels().count, &size), zubOk);
  return size;
}

template <class T>
ZubResult run(const Export<T>& f, const Area<T>& src, const TestImage<T>& dst, float* levels) {
  // The buffer has just the size that the query returned, so the filter is also tested against its
  // own query.
  const GuardedBuffer guarded(bufferFor(f, src.size, src.mask));
  return f.f(src.data(), src.memory.step(), dst.data(), dst.step(), src.size, Roi(src.mask),
             {int(src.anchor.x), int(src.anchor.y)}, levels, guarded.data());
}

/// Filters with given levels and compares every element with the formula.
template <class T>
void expectDefinition(const Export<T>& f, const Shape& shape, Size mask, Point anchor) {
  const Channels channels = f.channels();
  const Area<T> src(shape, channels.count, mask, anchor);
  float levels[4];
  // Levels are kept strictly between 0 and 1: a 0 would ask for an estimate, and 1 or more is
  // refused.
  for (float& level : levels) level = f32(randomReal(0.0001, 0.02));
  const float given[4] = {levels[0], levels[1], levels[2], levels[3]};

  const f32 scale = scaleOf(src, channels);
  const f32 mw = f32(mask.width), mh = f32(mask.height);
  f32 power[4];
  // The power is level * scale * mask area, which matches statistics() in being N times a
  // variance. The products are grouped differently for one channel and for several, and for floats
  // and integers, because each grouping can round differently and the comparison allows no
  // difference.
  for (int c = 0; c < f.levels(); ++c) {
    if constexpr (isFloat<T>)
      power[c] =
          channels.count == 1 ? ((mw * levels[c]) * mh) * scale : (levels[c] * scale) * (mh * mw);
    else
      power[c] =
          channels.count == 1 ? (mh * levels[c]) * (mw * scale) : levels[c] * ((mw * scale) * mh);
  }

  const TestImage<T> before(shape, channels.count), dst = before;
  ASSERT_EQ(run(f, src, dst, levels), zubOk);
  bool copies = false;
  // One channel with a negligible power turns the whole call into a copy, for the other channels
  // too.
  for (int c = 0; c < f.levels(); ++c) copies |= power[c] < 0x1p-23f;
  ASSERT_TRUE(matchesWithin(
      0, dst,
      [&](Index x, Index y, int c) -> f64 {
        // Only the AC4 forms have a channel with this index; they must leave it unwritten.
        if (c == channels.colours) return before(x, y, c);
        if (copies) return src(x, y, c);
        const auto [variance, mean] = src.statistics(x, y, c);
        // Where the noise exceeds the variance, `var` equals p, so the weight of (v - mean) is 0
        // and the result is the mean. N is a factor of both and cancels.
        const f32 p = power[c], var = std::max(variance, p);
        const f32 v = f32(src(x, y, c));
        // Three channels of bytes move the source toward the mean instead.
        const f32 out = isOneOf<T, u8> && channels.count == 3 ? v + (p * (mean - v)) / var
                                                              : mean + (var - p) / var * (v - mean);
        // nearbyint rounds halves to even in the default rounding mode, and the clamp saturates to
        // the element type.
        if constexpr (isFloat<T>)
          return out;
        else
          return std::clamp<f64>(std::nearbyint(out), lowestOf<T>, highestOf<T>);
      }))
      << f.name << ", mask " << mask.width << 'x' << mask.height << ", anchor " << anchor.x << ','
      << anchor.y;
  for (int c = 0; c < 4; ++c) EXPECT_EQ(levels[c], given[c]) << "given levels are only read";
}

TEST(Wiener, MatchesTheDefinitionOnEveryShape) {
  forEachExport([](const auto& f) {
    sweep(Steps::positive, {{1, 1}, {2, 1}, {3, 4}, {1, 7}, {9, 8}, {17, 5}, {34, 11}},
          [&](const Shape& shape) {
            // Besides centred odd masks, these cover even sizes, anchors in the first and last
            // corner, and long narrow windows. No side is 1, since such masks are refused.
            for (auto [mask, anchor] : {std::pair<Size, Point>{{2, 2}, {0, 0}},
                                        {{3, 3}, {1, 1}},
                                        {{5, 5}, {2, 2}},
                                        {{5, 3}, {4, 2}},
                                        {{4, 7}, {0, 6}},
                                        {{12, 2}, {3, 1}}}) {
              expectDefinition(f, shape, mask, anchor);
            }
          });
  });
}

template <class T>
void expectEstimate(const Export<T>& f) {
  const Channels channels = f.channels();
  const Area<T> src({{13, 9}}, channels.count, {3, 3}, {1, 1});
  float levels[4] = {0.01f, 0.01f, 0.01f, 0.01f};
  // A single 0, here in the last level, makes the filter estimate all of them: the 0.01 in the
  // other places must be overwritten too.
  levels[f.levels() - 1] = 0;
  const TestImage<T> dst({{13, 9}}, channels.count);
  ASSERT_EQ(run(f, src, dst, levels), zubOk);

  const f32 scale = scaleOf(src, channels);
  for (int c = 0; c < f.levels(); ++c) {
    f64 sum = 0;  // of N times the variance
    for (Index y = 0; y < 9; ++y) {
      // Rounding can leave a flat window slightly below 0, so negative variances count as 0.
      for (Index x = 0; x < 13; ++x) sum += std::max(0.0f, src.statistics(x, y, c).first);
    }
    // Divides by the 13 * 9 pixels for the average, by the mask area of 9 to undo the factor N,
    // and by the scale to make the level relative.
    const f64 expected = sum / (13 * 9) / 9 / scale;
    EXPECT_NEAR(levels[c], expected, expected * 1e-5) << f.name << ", channel " << c;
  }
}

TEST(Wiener, EstimatesAndWritesEveryLevel) {
  forEachExport([](const auto& f) { expectEstimate(f); });
}

template <class T>
void expectFlatAreaCopied(const Export<T>& f) {
  const Channels channels = f.channels();
  Area<T> src({{6, 5}}, channels.count, {3, 2}, {0, 1});
  // Replaces the random values of the constructor. Each channel is flat but differs from the
  // others, so a float image of several colours still has a range while its variances are 0.
  src.memory.generate([](Index, Index, int c) { return 40 + c; });
  // The 0 in front asks for an estimate, so the 0.5 of the other used levels must be replaced by 0
  // as well.
  float levels[4] = {0, 0.5f, 0.5f, 0.5f};
  const TestImage<T> before({{6, 5}}, channels.count), dst = before;
  ASSERT_EQ(run(f, src, dst, levels), zubOk);
  for (int c = 0; c < f.levels(); ++c) EXPECT_EQ(levels[c], 0.0f) << f.name;
  EXPECT_TRUE(matches(dst, [&](Index x, Index y, int c) {
    return c == channels.colours ? before(x, y, c) : src(x, y, c);
  })) << f.name;
}

// A flat float area has no range: its estimated level is 0, not 0 / 0.
TEST(Wiener, CopiesAFlatAreaAndReportsNoNoise) {
  forEachExport([](const auto& f) { expectFlatAreaCopied(f); });
}

TEST(Wiener, SaturatesIntegerResults) {
  // A window of 0s around one pixel of 255: the mean pulls it down, never below 0.
  for (const auto& f : wiener8u) {
    const Channels channels = f.channels();
    Area<u8> src({{3, 3}}, channels.count, {3, 3}, {1, 1});
    src.memory.generate([](Index x, Index y, int) { return (x + y) % 2 ? 255 : 0; });
    // The power is 0.9 * 65025 * 9 = 526702.5, while N times the variance is about 144500 in each
    // window of this checkerboard. The result is therefore the mean: 4 * 255 / 9 gives 113 and 5 *
    // 255 / 9 gives 142.
    float levels[4] = {0.9f, 0.9f, 0.9f, 0.9f};
    const TestImage<u8> dst({{3, 3}}, channels.count);
    ASSERT_EQ(run(f, src, dst, levels), zubOk);
    for (Index y = 0; y < 3; ++y) {
      for (Index x = 0; x < 3; ++x) {
        const auto [variance, mean] = src.statistics(x, y, 0);
        EXPECT_EQ(dst(x, y, 0), u8(std::nearbyint(mean))) << f.name;  // noise above the variance
      }
    }
  }
}

TEST(Wiener, MovesThreeChannelsOfBytesTowardTheMean) {
  // mean + (var - p) / var * (src - mean) is 179.5 here and rounds to 180, but three channels of
  // bytes take src + p (mean - src) / var, which is just below.
  const u8 window[3][3] = {{154, 22, 60}, {98, 191, 215}, {174, 132, 123}};
  const Export<u8>& f = wiener8u[1];
  Area<u8> src({{1, 1}}, 3, {3, 3}, {1, 1});
  // The window sums to 1169, so the mean is about 129.9, and N times the variance is about
  // 31098.9. With p = 0.01 * 65025 * 9 = 5852.25 the centre 191 moves by 61.1 * 5852.25 / 31098.9,
  // about 11.5.
  src.memory.generate([&](Index x, Index y, int c) { return c == 0 ? window[y][x] : 7; });
  float levels[3] = {0.01f, 0.01f, 0.01f};
  const TestImage<u8> dst({{1, 1}}, 3);
  ASSERT_EQ(run(f, src, dst, levels), zubOk);
  EXPECT_EQ(dst(0, 0, 0), 179);
}

TEST(Wiener, QueriesItsBuffer) {
  int size = 0;
  EXPECT_EQ(zubiFilterWienerGetBufferSize({10, 4}, {3, 3}, 1, &size), zubOk);
  // The sizes are fixed to the byte. For this region and mask, two more channels add 320 bytes.
  EXPECT_EQ(size, 271);
  EXPECT_EQ(zubiFilterWienerGetBufferSize({10, 4}, {3, 3}, 3, &size), zubOk);
  EXPECT_EQ(size, 591);
  struct Case {
    ZubRoiSize roi, mask;
    int channels;
    int* size;
    ZubResult expected;
  };
  // The checks run in the order pointer, region size, channel count, mask size, and last whether
  // the buffer size would overflow.
  const Case cases[] = {
      {{0, 4}, {1, 1}, 2, nullptr, zubErrNullPtr},
      {{0, 4}, {1, 1}, 2, &size, zubErrSize},
      {{4, 4}, {1, 1}, 2, &size, zubErrNumChannels},
      {{4, 4}, {1, 5}, 1, &size, zubErrMaskSize},
      {{INT_MAX / 8, 4}, {3, 3}, 1, &size, zubErrTooBig},
      {{INT_MAX / 8, 4}, {3, 3}, 4, &size, zubErrTooBig},
  };
  // A marker that must survive, since a failing query leaves the output alone.
  size = 5;
  for (const Case& c : cases) {
    EXPECT_EQ(zubiFilterWienerGetBufferSize(c.roi, c.mask, c.channels, c.size), c.expected);
  }
  EXPECT_EQ(size, 5);
}

TEST(Wiener, ChecksInOrder) {
  u8 src[64] = {}, dst[64] = {}, buffer[1024] = {};
  const u8* in = src + 20;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const u8* src;
    u8* dst;
    ZubRoiSize roi, mask;
    ZubRoiPoint anchor;
    int step;
    float level[3];
    ZubResult expected;
  };
  // Each group of cases mends the fault of the one before and keeps the later ones, which proves
  // the order: pointers, size, mask, anchor, step, noise level. A level must be at least 0 and
  // below 1, and NaN has to be refused although ordered comparisons with it are all false.
  const Case cases[] = {
      {nullptr, dst, {0, 1}, {1, 1}, {-1, 0}, 0, {2, 0, 0}, zubErrNullPtr},
      {in, dst, {0, 1}, {1, 1}, {-1, 0}, 0, {2, 0, 0}, zubErrSize},
      {in, dst, {2, 2}, {1, 2}, {-1, 0}, 0, {2, 0, 0}, zubErrMaskSize},
      {in, dst, {2, 2}, {2, 2}, {2, 0}, 0, {2, 0, 0}, zubErrAnchor},
      {in, dst, {2, 2}, {2, 2}, {0, -1}, 0, {2, 0, 0}, zubErrAnchor},
      {in, dst, {2, 2}, {2, 2}, {1, 1}, 0, {2, 0, 0}, zubErrStep},
      {in, dst, {2, 2}, {2, 2}, {1, 1}, 8, {1.0f, 0, 0}, zubErrNoiseLevel},
      {in, dst, {2, 2}, {2, 2}, {1, 1}, 8, {-0.5f, 0, 0}, zubErrNoiseLevel},
      {in, dst, {2, 2}, {2, 2}, {1, 1}, 8, {nan, 0, 0}, zubErrNoiseLevel},
  };
  for (const Case& c : cases) {
    // The filter takes a pointer to mutable levels, so each case passes a copy of its constant
    // ones.
    float level[3] = {c.level[0], c.level[1], c.level[2]};
    EXPECT_EQ(
        zubiFilterWiener_8u_C1R(c.src, c.step, dst, c.step, c.roi, c.mask, c.anchor, level, buffer),
        c.expected);
  }
  // The third level of three is reached after the first two passed.
  float levels[3] = {0.1f, 0.2f, 1.0f};
  EXPECT_EQ(zubiFilterWiener_8u_C3R(in, 8, dst, 8, {1, 1}, {2, 2}, {1, 1}, levels, buffer),
            zubErrNoiseLevel);
  // Sums of squares of bytes stay exact only up to an area of 33025.
  float level = 0.1f;
  // 257 * 129 is 33153, and 2 * 16513 below is 33026, just one over the limit. 33025 squares of
  // 255 sum to 2147450625, still under 2^31, and one more would pass it.
  EXPECT_EQ(zubiFilterWiener_8u_C1R(in, 8, dst, 8, {1, 1}, {257, 129}, {0, 0}, &level, buffer),
            zubErrMaskSize);
  EXPECT_EQ(zubiFilterWiener_8u_C1R(in, 8, dst, 8, {1, 1}, {2, 16513}, {0, 0}, &level, buffer),
            zubErrMaskSize);
  for (u8 v : dst) EXPECT_EQ(v, 0);
}

}  // namespace
}  // namespace zub::test
