// The bilinear arithmetic of the affine warp, and its path for transforms that only scale.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/test_image.hpp"
#include "warp/affine/linear.hpp"
#include "warp/affine/linear_scale.hpp"
#include "warp/geometry/resize_plan.hpp"

namespace zub::warp {
namespace {

using test::randomInt;
using test::randomReal;
using test::randomValue;

template <class T>
std::vector<T> randomElements(Index count) {
  std::vector<T> values(count);
  for (T& v : values) v = randomValue<T>();
  return values;
}

// ---- Taps and blends ----

TEST(LinearTaps, PositionsBecomeIndicesAndFractions) {
  struct Case {
    const char* rule;
    f64 s;
    s32 first, second;
    f32 fraction;
  };
  constexpr s32 last = 5;
  const Case cases[] = {
      {"inner", 2.25, 2, 3, 0.25f},
      {"inner", 5.0, 4, 5, 1.0f},      // the last column reads the pair before it
      {"inner", -1e-9, 0, 1, -1e-9f},  // just outside: extrapolated, nothing before 0 read
      {"inner", 5.5, 4, 5, 1.5f},
      {"clamped", -0.25, 0, 1, 0.0f},  // the edge pixel alone
      {"clamped", -7.5, 0, 0, 0.0f},
      {"clamped", 5.5, 5, 5, 0.5f},
      {"clamped", 3e9, 5, 5, 0.0f},  // beyond 32 bits: the near edge, not a wrapped index
      {"clamped", -3e9, 0, 0, 0.0f},
      {"clamped", 1e300, 5, 5, 0.0f},
      {"bordered", -1.0, -1, 0, 0.0f},
      {"bordered", -0.25, -1, 0, 0.75f},
      {"bordered", 5.5, 5, 6, 0.5f},
      {"bordered", -3e9, -(1 << 30), -(1 << 30) + 1, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rule << " " << c.s);
    const std::string rule = c.rule;
    const linear::AxisTaps<f32> taps = rule == "inner"     ? linear::innerTaps<f32>(c.s, last)
                                       : rule == "clamped" ? linear::clampedTaps<f32>(c.s, last)
                                                           : linear::borderedTaps<f32>(c.s);
    EXPECT_EQ(taps.first, c.first);
    EXPECT_EQ(taps.second, c.second);
    EXPECT_EQ(taps.fraction, c.fraction);
  }
  // 8u takes the position in single precision: 2 - 2^-30 is 2 as a float, so its fraction is 0.
  EXPECT_EQ(linear::innerTapsOfSingle(2 - 0x1p-30, last).first, 2);
  EXPECT_EQ(linear::innerTapsOfSingle(2 - 0x1p-30, last).fraction, 0.0f);
  EXPECT_EQ(linear::innerTaps<f32>(2 - 0x1p-30, last).first, 1);
}

/// One pixel of a 2x2 source whose window is the whole source.
template <class T>
T blendOfWindow(T tl, T tr, T bl, T br, f64 sx, f64 sy) {
  const T pixels[] = {tl, tr, bl, br};
  const linear::LinearSampler<T, 1> sampler = {{pixels, 2 * sizeof(T)}, 1, 1};
  T out{};
  sampler.template inner<false>(sx, sy, &out);
  return out;
}

TEST(LinearBlend, VerticalFirstWithItsOwnRounding) {
  // Horizontal first, these taps come to exactly 112.5 and 210.5 plus a little.
  EXPECT_EQ(blendOfWindow<u8>(132, 226, 4, 164, 0.5, f64(0.7f)), 113);
  EXPECT_EQ(blendOfWindow<u16>(151, 258, 109, 239, f64(0.6f), f64(f32(1.0 / 6))), 210);
  // Ties go to even.
  EXPECT_EQ(blendOfWindow<s16>(2, 3, 2, 3, 0.5, 0), 2);
  EXPECT_EQ(blendOfWindow<s16>(1, 2, 1, 2, 0.5, 0), 2);
  EXPECT_EQ(blendOfWindow<s16>(-2, -3, -2, -3, 0.5, 0), -2);
  // Extrapolation saturates.
  EXPECT_EQ(blendOfWindow<u8>(0, 255, 0, 255, 1.5, 0), 255);
  EXPECT_EQ(blendOfWindow<s16>(-32768, 32767, -32768, 32767, -0.5, 0), -32768);
  EXPECT_EQ(blendOfWindow<u16>(0, 65535, 0, 65535, -0.5, 0), 0);
  EXPECT_EQ(blendOfWindow<f64>(1, 2, 3, 4, 0.5, 0.5), 2.5);
}

/// A source of 6x5 pixels, 16s, three channels, and the sampler's results at a position.
class EdgePixels : public testing::Test {
 protected:
  static constexpr int channels = 3;
  test::TestImage<s16> image{test::Shape{{6, 5}}, channels};
  const s16 border[channels] = {100, 200, 300};

  std::array<s16, channels> at(bool constant, f64 sx, f64 sy) const {
    const linear::LinearSampler<s16, channels> sampler = {image.view(), 5, 4, border};
    std::array<s16, channels> out;
    constant ? sampler.bordered(sx, sy, out.data()) : sampler.clamped(sx, sy, out.data());
    return out;
  }
  s16 pixel(Index x, Index y, int c) const { return image(x, y, c); }
};

TEST_F(EdgePixels, ReplicateRepeatsTheNearestEdge) {
  image.generate([](Index x, Index y, int c) { return x * 100 + y * 10 + c; });
  for (int c = 0; c < channels; ++c) {
    EXPECT_EQ(at(false, -0.25, 3)[c], pixel(0, 3, c));
    EXPECT_EQ(at(false, -7.5, 3)[c], pixel(0, 3, c));
    EXPECT_EQ(at(false, 5.5, 2)[c], pixel(5, 2, c));
    EXPECT_EQ(at(false, -3, -9)[c], pixel(0, 0, c));
    EXPECT_EQ(at(false, 4e10, 1e10)[c], pixel(5, 4, c));
    EXPECT_EQ(at(false, 5.75, 1.5)[c], (pixel(5, 1, c) + pixel(5, 2, c)) / 2);
  }
}

TEST_F(EdgePixels, ConstantBlendsTheBorderIntoOutsideTaps) {
  image.generate([](Index x, Index y, int c) { return 1000 + x * 100 + y * 10 + c; });
  for (int c = 0; c < channels; ++c) {
    EXPECT_EQ(at(true, -0.25, 3)[c], std::lrint(0.25 * border[c] + 0.75 * pixel(0, 3, c)));
    EXPECT_EQ(at(true, 5.5, 2)[c], std::lrint(0.5 * border[c] + 0.5 * pixel(5, 2, c)));
    EXPECT_EQ(at(true, -1, 2.5)[c], border[c]);
    EXPECT_EQ(at(true, 6, 0)[c], border[c]);
    EXPECT_EQ(at(true, 2, -1)[c], border[c]);
    EXPECT_EQ(at(true, 3, 4)[c], pixel(3, 4, c));
  }
}

/// The paths that take four pixels at a time give what one at a time gives.
template <class T, int channels>
void checkFourAtOnce() {
  SCOPED_TRACE(testing::Message() << sizeof(T) << " bytes, " << channels << " channels");
  const Index width = 9, height = 7;
  test::TestImage<T> image(test::Shape{{width, height}}, channels);
  const linear::LinearSampler<T, channels> sampler = {image.view(), s32(width - 1),
                                                      s32(height - 1)};
  for (int trial = 0; trial < 500; ++trial) {
    alignas(16) f64 sx[4], sy[4];
    for (int i = 0; i < 4; ++i) {
      sx[i] = randomReal(-0.9, f64(width) - 0.1);
      sy[i] = randomReal(-0.9, f64(height) - 0.1);
    }
    const int count = int(randomInt(1, 4));
    const int singles = isOneOf<T, u8> ? 4 : channels == 1 ? int(randomInt(0, 2)) : 0;
    T four[4 * channels] = {}, one[4 * channels] = {};
    const Vec<f64> xs[2] = {load(sx), load(sx + 2)}, ys[2] = {load(sy), load(sy + 2)};
    if constexpr (channels == 1)
      sampler.innerFour(xs, ys, count, singles, four);
    else
      sampler.innerFourPixels(xs, ys, count, four);
    for (int i = 0; i < count; ++i) {
      if (i < singles)
        sampler.template inner<true>(sx[i], sy[i], one + i * channels);
      else
        sampler.template inner<false>(sx[i], sy[i], one + i * channels);
    }
    for (int i = 0; i < 4 * channels; ++i) {
      EXPECT_TRUE(test::sameBits(four[i], one[i])) << i << " of " << count;
    }
  }
}

TEST(LinearBlend, FourAtOnce) {
  checkFourAtOnce<u8, 1>();
  checkFourAtOnce<s16, 1>();
  checkFourAtOnce<u16, 1>();
  checkFourAtOnce<f32, 1>();
  checkFourAtOnce<u8, 3>();
  checkFourAtOnce<u8, 4>();
  checkFourAtOnce<s16, 3>();
  checkFourAtOnce<u16, 4>();
  checkFourAtOnce<f32, 3>();
  checkFourAtOnce<f32, 4>();
}

/// A run's block of taps found ahead gives what one pixel at a time gives, also where a pair of
/// columns is the source's last.
template <class T, int channels>
void checkBlocks() {
  SCOPED_TRACE(testing::Message() << sizeof(T) << " bytes, " << channels << " channels");
  const Index width = 9, height = 7;
  test::TestImage<T> image(test::Shape{{width, height}}, channels);
  const linear::LinearSampler<T, channels> sampler = {image.view(), s32(width - 1),
                                                      s32(height - 1)};
  constexpr int capacity = 32;
  for (int trial = 0; trial < 200; ++trial) {
    const int count = int(randomInt(1, capacity));
    alignas(16) f64 sx[capacity], sy[capacity];
    for (int i = 0; i < capacity; ++i) {
      sx[i] = i % 5 == 4 ? f64(width - 1) - randomReal(0, 1) : randomReal(-0.9, f64(width) - 0.1);
      sy[i] = randomReal(-0.9, f64(height) - 0.1);
    }
    linear::InnerBlock<T, capacity> block;
    block.lastPairs = 0;
    for (int j = 0; j < count; j += 4) {
      const Vec<f64> xs[2] = {load(sx + j), load(sx + j + 2)},
                     ys[2] = {load(sy + j), load(sy + j + 2)};
      sampler.findFour(xs, ys, block, j);
    }
    std::vector<T> blocked(capacity * channels + 1), single(capacity * channels + 1);
    sampler.blendBlock(block, count, blocked.data());
    for (int i = 0; i < count; ++i)
      sampler.template inner<isOneOf<T, u8>>(sx[i], sy[i], single.data() + i * channels);
    for (int i = 0; i < capacity * channels + 1; ++i)
      ASSERT_TRUE(test::sameBits(blocked[i], single[i])) << i << " of " << count * channels;
  }
}

TEST(LinearBlend, BlocksOfARun) {
  checkBlocks<u8, 3>();
  checkBlocks<u8, 4>();
  checkBlocks<u16, 3>();
  checkBlocks<s16, 4>();
  checkBlocks<f32, 3>();
  checkBlocks<f32, 4>();
}

// 16s with one channel takes the first two positions of a run shorter than four in single
// precision. At 4.5 - 2^-23 that is 4.5, whose blend of -32767 and 32766 is a tie that rounds to
// 0; in double it is a little less, and rounds to -1.
TEST(LinearWalk, ShortRunsOf16sTakeSinglePositions) {
  test::TestImage<s16> src(test::Shape{{17, 7}});
  src.generate([](Index x, Index, int) { return x % 2 ? 32766 : -32767; });
  test::TestImage<s16> dst(test::Shape{{8, 5}});
  dst.fill(99);
  // Row r has a run of r + 1 pixels.
  const Span spans[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}};
  TileJob job{};
  job.src = reinterpret_cast<const u8*>(src.data());
  job.srcStep = src.step();
  job.origin = reinterpret_cast<u8*>(dst.data());
  job.dstStep = dst.step();
  job.columns = {0, 7};
  job.rows = {0, 4};
  job.inner = {{0, 4}, spans};
  job.outer = job.inner;
  const f64 coeffs[6] = {2, 0, 4.5 - 0x1p-23, 0, 1, 0};  // even pixels start at an even column
  std::copy(coeffs, coeffs + 6, job.coeffs);
  job.srcLastX = 16, job.srcLastY = 6;
  const LinearWarpSampler<s16, 1, LinearEdge::none> sampler(job);
  EXPECT_EQ((walkTile<Walk::inner, LinearSums<s16>>(job, sampler)), 15);
  for (Index y = 0; y < 5; ++y) {
    for (Index x = 0; x < 8; ++x) {
      const bool written = x <= y, single = y < 3 && x < 2;
      SCOPED_TRACE(testing::Message() << "at " << x << ", " << y);
      EXPECT_EQ(dst(x, y), !written ? 99 : single ? 0 : -1);
    }
  }
}

// ---- The edge strips of the scale path ----

/// One channel, a 3x3 source, and a rectangle of 1 row and 1 column: a top-left corner pixel.
template <class T>
T cornerOf(T source, T border, f32 rowWeight, f32 columnWeight, s32 rowIndex, s32 columnIndex,
           bool top, bool left) {
  std::vector<T> src(9, source);
  T out{};
  const f32 yScale = 1, xScale = 1;
  owniWarpAffineLinearScaleEdge<T, 1>({src.data(), 3 * sizeof(T)}, {&out, sizeof(T)}, xScale,
                                      yScale, {3, 3}, {1, 1}, &rowIndex, &columnIndex, &rowWeight,
                                      &columnWeight, top, !top, left, !left, &border);
  return out;
}

TEST(LinearScaleEdge, KnownValues) {
  // h = 100 + 100 * 0.5 = 150; (150 - 100) * 0.5 + 100 = 125.
  EXPECT_EQ(cornerOf<s16>(200, 100, 0.5f, 0.5f, -1, -1, true, true), 125);
  // An exact half rounds to even.
  EXPECT_EQ(cornerOf<s16>(3, 2, 0.5f, 0.5f, -1, -1, true, true), 2);
  // 16u reads 65535 as itself.
  EXPECT_EQ(cornerOf<u16>(65535, 0, 1.0f, 1.0f, -1, -1, true, true), 65535);
  // The differences of extreme 16s values are formed exactly.
  EXPECT_EQ(cornerOf<s16>(32767, -32768, 1.0f, 1.0f, -1, -1, true, true), 32767);
  // Unmirrored left column of the top strip: h = 0.3 + 0.7 * 0.3, then (h - 0.3) * 0.5 + 0.3,
  // not the folded ((1 - 0.3) * 0.3) * 0.5 + 0.3.
  EXPECT_EQ(f64(cornerOf<f32>(1.0f, 0.3f, 0.5f, 0.3f, -1, -1, true, true)), 0.4050000011920929);
  // A bottom-strip pixel with outside weight 1 is (B - h) + h.
  EXPECT_EQ(f64(cornerOf<f32>(3.0f, 0.1f, 1.0f, 0.0f, 2, 2, false, false)), 0.09999990463256836);
}

// ---- The scale path as a whole ----

/// The bilinear value at destination (x, y), with the border value for taps outside the source
/// (constant) or the position pinned to the source (replicate), in double.
template <class T>
f64 definition(const test::TestImage<T>& src, const Affine& forward, bool constant, Index x,
               Index y, int c, T border) {
  const auto position = [&](int axis, Index d) {
    return (f64(d) - forward.c[axis][2]) / forward.c[axis][axis];
  };
  f64 sx = position(0, x), sy = position(1, y);
  if (!constant) {
    sx = std::clamp(sx, 0.0, f64(src.width() - 1));
    sy = std::clamp(sy, 0.0, f64(src.height() - 1));
  }
  const f64 x0 = std::floor(sx), y0 = std::floor(sy), fx = sx - x0, fy = sy - y0;
  const auto tap = [&](f64 tx, f64 ty) {
    if (tx < 0 || ty < 0 || tx >= f64(src.width()) || ty >= f64(src.height())) return f64(border);
    return f64(src(Index(tx), Index(ty), c));
  };
  const f64 top = tap(x0, y0) + (tap(x0 + 1, y0) - tap(x0, y0)) * fx;
  const f64 bottom = tap(x0, y0 + 1) + (tap(x0 + 1, y0 + 1) - tap(x0, y0 + 1)) * fx;
  return top + (bottom - top) * fy;
}

template <class T, int channels>
void checkScalePath(const Affine& forward, bool constant, Index rect[4]) {
  const Size srcSize = {7, 5}, dstSize = {24, 17};
  test::TestImage<T> src(test::Shape{srcSize}, channels);
  const Corners whole = {0, 0, dstSize.width - 1, dstSize.height - 1};
  const u32 border = constant ? zubBorderConstant : zubBorderReplicate;
  const PlanBytes bytes = *owniWarpResizePlanSize(whole, zubInterpLinear);
  std::vector<u8> planMemory(bytes.plan.value());
  auto* plan = reinterpret_cast<ZubWarpResizePlan*>(planMemory.data());
  owniWarpLinearResizePlan(srcSize, whole, forward, border, plan);

  test::TestImage<T> dst(test::Shape{dstSize}, channels);
  const test::TestImage<T> before = dst;
  const T borderValue[4] = {T(17), T(3), T(250), T(1)};
  std::vector<u8> buffer(2 * (dstSize.width * channels * 4 + 32));
  const Index(&corners)[4] = *reinterpret_cast<Index(*)[4]>(rect);
  owniWarpAffineLinearScale<T, channels>(src.view(), dst.view().from(rect[0] * channels, rect[1]),
                                         corners, border, borderValue, *plan, buffer.data());

  for (Index y = 0; y < dstSize.height; ++y) {
    for (Index x = 0; x < dstSize.width; ++x) {
      const bool inRect = x >= rect[0] && x <= rect[2] && y >= rect[1] && y <= rect[3];
      for (int c = 0; c < channels; ++c) {
        SCOPED_TRACE(testing::Message() << "at " << x << ", " << y << ", channel " << c);
        if (!inRect) {
          EXPECT_EQ(dst(x, y, c), before(x, y, c));
          continue;
        }
        const f64 expected = definition(src, forward, constant, x, y, c, borderValue[c]);
        if constexpr (isFloat<T>) {
          EXPECT_NEAR(dst(x, y, c), expected, 1e-3);
        } else {
          EXPECT_NEAR(dst(x, y, c), std::clamp(expected, f64(lowestOf<T>), f64(highestOf<T>)), 1);
        }
      }
    }
  }
}

TEST(LinearScale, MatchesTheDefinition) {
  // Magnified, mirrored, shrunk; with the whole destination, a corner and a thin band.
  const Affine transforms[] = {
      {{{3.1, 0, 1.3}, {0, 2.7, -0.6}}},
      {{{-2.9, 0, 20.2}, {0, 3.3, 1.2}}},
      {{{1.9, 0, 2.2}, {0, -3.1, 14.6}}},
  };
  Index rects[][4] = {{0, 0, 23, 16}, {2, 1, 9, 6}, {0, 0, 23, 1}, {20, 3, 23, 16}};
  for (const Affine& forward : transforms) {
    for (auto& rect : rects) {
      for (bool constant : {true, false}) {
        SCOPED_TRACE(testing::Message() << forward.c[0][0] << " " << forward.c[1][1] << " rect "
                                        << rect[0] << "," << rect[1] << " constant " << constant);
        checkScalePath<s16, 1>(forward, constant, rect);
        checkScalePath<u16, 3>(forward, constant, rect);
        checkScalePath<f32, 4>(forward, constant, rect);
        checkScalePath<f32, 1>(forward, constant, rect);
      }
    }
  }
}

}  // namespace
}  // namespace zub::warp
