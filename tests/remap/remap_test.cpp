#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "remap/rows.hpp"
#include "support/random.hpp"
#include "support/test_image.hpp"
#include "zubip/remap.h"

namespace zub::test {
namespace {

template <class T>
using Map = std::conditional_t<std::is_same_v<T, f64>, f64, f32>;

template <class T>
using Remap = ZubResult (*)(const T*, ZubRoiSize, int, ZubRoiRect, const Map<T>*, int,
                            const Map<T>*, int, T*, int, ZubRoiSize, int);

constexpr int nearest = zubInterpNearest, linear = zubInterpLinear, lagrange = zubInterpCubic,
              catmullRom = zubInterpCubicBC, lanczos = zubInterpLanczos;
constexpr int smooth = zubInterpSmoothEdge;
constexpr int methods[] = {nearest, linear, lagrange, catmullRom, lanczos};

template <class T>
ZubResult run(Remap<T> remap, const TestImage<T>& src, ZubRoiRect rect, const TestImage<Map<T>>& xs,
              const TestImage<Map<T>>& ys, const TestImage<T>& dst, int interpolation) {
  return remap(src.data(), src.size(), src.step(), rect, xs.data(), xs.step(), ys.data(), ys.step(),
               dst.data(), dst.step(), dst.size(), interpolation);
}

/// The value that one point takes, the destination pixel holding `old` before.
template <class T>
std::vector<T> at(Remap<T> remap, const TestImage<T>& src, ZubRoiRect rect, f64 x, f64 y,
                  int interpolation, T old = T(0)) {
  const int channels = src.channels();
  TestImage<Map<T>> xs({{1, 1}}, 1, {Map<T>(x)}), ys({{1, 1}}, 1, {Map<T>(y)});
  TestImage<T> dst({{1, 1}}, channels, std::vector<T>(channels, old));
  EXPECT_EQ(run(remap, src, rect, xs, ys, dst, interpolation), zubOk);
  std::vector<T> out;
  for (int c = 0; c < channels; ++c) out.push_back(dst(0, 0, c));
  return out;
}

template <class T>
T at1(Remap<T> remap, const TestImage<T>& src, ZubRoiRect rect, f64 x, f64 y, int interpolation,
      T old = T(0)) {
  return at(remap, src, rect, x, y, interpolation, old)[0];
}

/// A source whose rows are the given pattern, repeated.
template <class T>
TestImage<T> rowsOf(std::vector<T> row, int height) {
  std::vector<T> all;
  for (int y = 0; y < height; ++y) all.insert(all.end(), row.begin(), row.end());
  return TestImage<T>({{Index(row.size()), height}}, 1, all);
}

template <class T>
ZubRoiRect wholeOf(const TestImage<T>& image) {
  return {0, 0, int(image.width()), int(image.height())};
}

// Every export, method and edge mode over the sweep's destination sizes: points on pixel centres
// reproduce the source (within rounding for floats, whose cubic weights round), points outside the
// region keep their pixels (in the band too, whose points lie a whole pixel out and so blend in
// nothing), and AC4 never writes its fourth channel.
template <class T>
void sweepExport(const char* name, Remap<T> remap) {
  SCOPED_TRACE(name);
  const int channels = channelsOf(name).count;
  const bool alpha = channelsOf(name).colours != channels;
  TestImage<T> src({{9, 8}}, channels);
  src.generate([](Index, Index, int) { return T(randomInt(0, 100)); });
  const ZubRoiRect rect = {1, 1, 7, 6};  // columns 1 .. 7, rows 1 .. 6
  for (const int method : methods) {
    for (const int edge : {0, smooth}) {
      sweep(Steps::positive, [&](const Shape& shape) {
        TestImage<Map<T>> xs(shape, 1), ys(shape, 1);
        xs.generate([](Index x, Index y, int) { return Map<T>((x + y) % 11 - 1); });
        ys.generate([](Index x, Index y, int) { return Map<T>((x * 3 + y) % 10 - 1); });
        TestImage<T> dst(shape, channels);
        dst.generate([](Index, Index, int) { return T(randomInt(0, 100)); });
        const TestImage<T> old(dst);
        ASSERT_EQ(run(remap, src, rect, xs, ys, dst, method | edge), zubOk);
        const f64 tolerance = isFloat<T> ? 1e-4 : 0;
        EXPECT_TRUE(matchesWithin(tolerance, dst,
                                  [&](Index i, Index j, int c) -> f64 {
                                    const f64 x = xs(i, j), y = ys(i, j);
                                    const bool inside = x >= 1 && x <= 7 && y >= 1 && y <= 6;
                                    if ((alpha && c == 3) || !inside) return f64(old(i, j, c));
                                    return f64(src(Index(x), Index(y), c));
                                  }))
            << method << " " << edge;
      });
    }
  }
}

TEST(Remap, SweepsEveryExport) {
  sweepExport(NAMED(zubiRemap_8u_C1R));
  sweepExport(NAMED(zubiRemap_8u_C3R));
  sweepExport(NAMED(zubiRemap_8u_C4R));
  sweepExport(NAMED(zubiRemap_8u_AC4R));
  sweepExport(NAMED(zubiRemap_16u_C1R));
  sweepExport(NAMED(zubiRemap_16u_C3R));
  sweepExport(NAMED(zubiRemap_16u_C4R));
  sweepExport(NAMED(zubiRemap_16u_AC4R));
  sweepExport(NAMED(zubiRemap_16s_C1R));
  sweepExport(NAMED(zubiRemap_16s_C3R));
  sweepExport(NAMED(zubiRemap_16s_C4R));
  sweepExport(NAMED(zubiRemap_16s_AC4R));
  sweepExport(NAMED(zubiRemap_32f_C1R));
  sweepExport(NAMED(zubiRemap_32f_C3R));
  sweepExport(NAMED(zubiRemap_32f_C4R));
  sweepExport(NAMED(zubiRemap_32f_AC4R));
  sweepExport(NAMED(zubiRemap_64f_C1R));
  sweepExport(NAMED(zubiRemap_64f_C3R));
  sweepExport(NAMED(zubiRemap_64f_C4R));
  sweepExport(NAMED(zubiRemap_64f_AC4R));
}

TEST(Remap, ChecksArgumentsInOrder) {
  const TestImage<u8> src({{8, 8}}), dst({{4, 4}});
  const TestImage<f32> map({{4, 4}});
  const TestImage<u8> before(dst);
  const auto call = [&](const u8* s, ZubRoiSize size, int srcStep, ZubRoiRect rect, int mapStep,
                        ZubRoiSize dstSize, int method) {
    return zubiRemap_8u_C1R(s, size, srcStep, rect, map.data(), mapStep, map.data(), mapStep,
                            dst.data(), dst.step(), dstSize, method);
  };
  const ZubRoiSize size = {8, 8}, out = {4, 4};
  const ZubRoiRect rect = {0, 0, 8, 8};
  struct Case {
    ZubResult expected;
    ZubResult actual;
  } cases[] = {
      {zubErrNullPtr, call(nullptr, {0, 0}, 0, {-1, 0, 0, 0}, 0, {0, 0}, 3)},
      {zubErrSize, call(src.data(), {0, 8}, 8, rect, 16, out, 2)},
      {zubErrSize, call(src.data(), size, 8, {-1, 0, 8, 8}, 16, out, 2)},
      {zubErrSize, call(src.data(), size, 8, {0, 0, 8, 0}, 16, out, 2)},
      {zubErrSize, call(src.data(), size, 8, rect, 16, {0, 4}, 2)},
      {zubErrInterpolation, call(src.data(), size, 0, rect, 16, out, 5)},
      {zubErrInterpolation, call(src.data(), size, 0, rect, 16, out, 0)},
      {zubErrInterpolation, call(src.data(), size, 0, rect, 16, out, 17 | smooth)},
      {zubErrInterpolation, call(src.data(), size, 0, rect, 16, out, 8)},
      {zubErrStep, call(src.data(), size, 0, {8, 0, 1, 1}, 16, out, 2)},
      {zubErrStep, call(src.data(), size, 8, rect, 0, out, 2)},
      {zubWarnRoiOutsideSource, call(src.data(), size, 8, {8, 0, 1, 1}, 16, out, 2)},
      {zubWarnRoiOutsideSource, call(src.data(), size, 8, {0, 8, 1, 1}, 16, out, 2 | smooth)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
  EXPECT_TRUE(matches(dst, before));
}

TEST(Remap, TrimsTheRectangleToTheImage) {
  auto src = rowsOf<u8>({0, 10, 20, 30, 40, 50, 60, 70, 80, 90}, 4);
  const ZubRoiRect rect = {6, 0, 50, 50};  // columns 6 .. 9 after trimming
  EXPECT_EQ(at1(zubiRemap_8u_C1R, src, rect, 9, 1, nearest, u8(7)), 90);
  EXPECT_EQ(at1(zubiRemap_8u_C1R, src, rect, 9.2, 1, nearest, u8(7)), 7);
  EXPECT_EQ(at1(zubiRemap_8u_C1R, src, rect, 5.9, 1, nearest, u8(7)), 7);
  EXPECT_EQ(rect.width, 50);
}

// The smaller side of the image, not of the rectangle, lowers the method.
TEST(Remap, LowersTheMethodForSmallImages) {
  TestImage<f32> src({{5, 100}});
  src.generate([](Index, Index, int) { return f32(randomInt(0, 1000)); });
  const auto value = [&](const TestImage<f32>& image, int method, f64 x, f64 y) {
    return at1(zubiRemap_32f_C1R, image, wholeOf(image), x, y, method);
  };
  EXPECT_EQ(value(src, lanczos, 2.3, 40.6), value(src, lagrange, 2.3, 40.6));
  EXPECT_NE(value(src, catmullRom, 2.3, 40.6), value(src, lagrange, 2.3, 40.6));
  TestImage<f32> narrow({{3, 100}});
  narrow.generate([](Index, Index, int) { return f32(randomInt(0, 1000)); });
  for (const int method : {lagrange, catmullRom, lanczos | smooth})
    EXPECT_EQ(value(narrow, method, 1.3, 40.6), value(narrow, linear, 1.3, 40.6));
  TestImage<f32> line({{100, 1}});
  line.generate([](Index x, Index, int) { return f32(x * x); });
  for (const int method : methods) EXPECT_EQ(value(line, method, 4.6, 0), 25.0f);
  TestImage<f32> large({{100, 100}});
  large.generate([](Index, Index, int) { return f32(randomInt(0, 1000)); });
  const ZubRoiRect small = {40, 40, 3, 3};
  EXPECT_NE(at1(zubiRemap_32f_C1R, large, small, 41.3, 41.6, lanczos),
            at1(zubiRemap_32f_C1R, large, small, 41.3, 41.6, lagrange));
}

TEST(Remap, LinearKnownValues) {
  const auto row = [](u8 a, u8 b) { return rowsOf<u8>({a, b, b, b}, 4); };
  const ZubRoiRect whole = {0, 0, 4, 4};
  struct Case {
    u8 left, right;
    f64 fx;
    int plain, smoothed;
  } cases[] = {{0, 255, 0.5, 127, 128},
               {10, 11, 0.5, 10, 10},
               {0, 100, 0.99, 98, 99},
               {0, 100, 0.25, 25, 25}};
  for (const Case& c : cases) {
    EXPECT_EQ(at1(zubiRemap_8u_C1R, row(c.left, c.right), whole, c.fx, 1, linear), c.plain);
    EXPECT_EQ(at1(zubiRemap_8u_C1R, row(c.left, c.right), whole, c.fx, 1, linear | smooth),
              c.smoothed);
  }
  const TestImage<u8> corner({{2, 2}}, 1, {0, 0, 0, 255});
  EXPECT_EQ(at1(zubiRemap_8u_C1R, corner, {0, 0, 2, 2}, 0.5, 0.5, linear), 63);
  const TestImage<s16> negative({{2, 2}}, 1, {-3, -2, -3, -2});
  EXPECT_EQ(at1(zubiRemap_16s_C1R, negative, {0, 0, 2, 2}, 0.5, 0, linear), -2);
  const TestImage<u16> half({{2, 2}}, 1, {2, 3, 2, 3});
  EXPECT_EQ(at1(zubiRemap_16u_C1R, half, {0, 0, 2, 2}, 0.5, 0, linear), 2);
  // A region whose last column is column 0 takes column 0 for both taps.
  const auto ramp = rowsOf<u8>({40, 80, 120}, 3);
  EXPECT_EQ(at1(zubiRemap_8u_C1R, ramp, {0, 0, 1, 1}, 0, 0, linear), 40);
  EXPECT_EQ(at1(zubiRemap_32f_C1R, rowsOf<f32>({4, 8, 12}, 3), {0, 0, 1, 3}, 0, 2.0, linear), 4);
  // And one whose last row is row 0 takes row 0 for both.
  const TestImage<u8> columns({{3, 3}}, 1, {40, 80, 120, 1, 1, 1, 9, 9, 9});
  EXPECT_EQ(at1(zubiRemap_8u_C1R, columns, {0, 0, 3, 1}, 1.5, 0, linear), 100);
  const TestImage<u16> deep({{3, 3}}, 1, {40, 80, 120, 1, 1, 1, 9, 9, 9});
  EXPECT_EQ(at1(zubiRemap_16u_C1R, deep, {0, 0, 3, 1}, 1.5, 0, linear), 100);
}

TEST(Remap, NearestRoundsHalvesUpAndTestsTheUnroundedPoint) {
  TestImage<u8> src({{5, 3}});
  src.generate([](Index x, Index y, int) { return u8(10 * y + x); });
  const ZubRoiRect rect = {1, 0, 3, 3};  // columns 1 .. 3
  EXPECT_EQ(at1(zubiRemap_8u_C1R, src, rect, 2.5, 0.5, nearest), 13);
  EXPECT_EQ(at1(zubiRemap_8u_C1R, src, rect, 2.4999, 0.5, nearest), 12);
  EXPECT_EQ(at1(zubiRemap_8u_C1R, src, rect, 0.7, 0, nearest, u8(99)), 99);
  EXPECT_EQ(at1(zubiRemap_8u_C1R, src, rect, 3.3, 0, nearest, u8(99)), 99);
  EXPECT_EQ(at1(zubiRemap_8u_C1R, src, rect, 3, 0, nearest), 3);
  EXPECT_EQ(at1(zubiRemap_8u_C1R, src, {0, 0, 5, 3}, 0.49999997, 0, nearest), 1);
  EXPECT_EQ(at1(zubiRemap_8u_C1R, src, rect, 3.3, 1, nearest | smooth, u8(0)), 9);  // 0.7 * 13
}

// From 2^24 on, x + 0.5 in float rounds past the image's last column; the index stays inside.
TEST(Remap, NearestStaysInsideAtHugeCoordinates) {
  constexpr int width = 1 << 24;
  TestImage<u8> src({{width, 1}});
  const f64 last = width - 1;
  EXPECT_EQ(at1(zubiRemap_8u_C1R, src, wholeOf(src), last, 0, nearest), src(width - 1, 0));
}

// The last column or row 2^24 + 3 rounds up to 2^24 + 4 in single precision. A point there lies
// past the image, whose last row ends against a guard page: it is outside the region, and in the
// band it takes the region's last column or row.
TEST(Remap, NoPointPassesTheLastColumnOrRowOfAVeryLargeImage) {
  constexpr int length = (1 << 24) + 4;
  const f64 past = f32(length - 1);
  ASSERT_GT(past, length - 1);
  for (const bool wide : {true, false}) {
    SCOPED_TRACE(wide);
    TestImage<u8> src({wide ? Roi{length, 2} : Roi{2, length}});
    src.fill(40);
    const ZubRoiRect band = wide ? ZubRoiRect{0, 1, length, 1} : ZubRoiRect{1, 0, 1, length};
    const auto at = [&](ZubRoiRect rect, f64 along, f64 across, int method) {
      return wide ? at1(zubiRemap_8u_C1R, src, rect, along, across, method, u8(7))
                  : at1(zubiRemap_8u_C1R, src, rect, across, along, method, u8(7));
    };
    for (const int method : methods) {
      EXPECT_EQ(at(wholeOf(src), past, 1, method), 7) << method;
      // A corner of the band with f = 0.5: halfway between 40 and 7.
      EXPECT_EQ(at(band, past, 0.5, method | smooth), 24) << method;
    }
  }
}

TEST(Remap, SmoothEdgeBlendsTheBand) {
  TestImage<u8> src({{30, 30}});
  src.generate([](Index x, Index y, int) { return u8(y * 8 + x % 8); });
  src.set(10, 15, 0, 200);
  const ZubRoiRect rect = {10, 10, 11, 11};  // [10, 20] x [10, 20]
  for (const int method : methods) {
    SCOPED_TRACE(method);
    EXPECT_EQ(at1(zubiRemap_8u_C1R, src, rect, 9.75, 15.5, method | smooth, u8(0)), 150);
    EXPECT_EQ(at1(zubiRemap_8u_C1R, src, rect, 9, 15, method | smooth, u8(7)), 7);
    EXPECT_EQ(at1(zubiRemap_8u_C1R, src, rect, 8.99, 15, method | smooth, u8(7)), 7);
    EXPECT_EQ(at1(zubiRemap_8u_C1R, src, rect, 21.5, 15, method | smooth, u8(7)), 7);
    // The corner pixel with f = 1 - (1 - 0.5)(1 - 0.5).
    const u8 corner = src(20, 20);
    EXPECT_EQ(at1(zubiRemap_8u_C1R, src, rect, 20.5, 20.5, method | smooth, u8(100)),
              u8(std::nearbyint(0.25 * corner + 75)));
    // Along the edge the row is truncated, 15.99 gives row 15.
    EXPECT_EQ(at1(zubiRemap_8u_C1R, src, rect, 9.5, 15.99, method | smooth, u8(0)), 100);
  }
  const TestImage<s16> signedSrc({{2, 2}}, 1, {-100, -100, -100, -100});
  EXPECT_EQ(at1(zubiRemap_16s_C1R, signedSrc, {0, 0, 2, 2}, -0.25, 0, nearest | smooth, s16(100)),
            -50);
  // 8u band ties go to even: 2.5 stores 2, 3.5 stores 4.
  const TestImage<u8> zero({{4, 4}}, 1, std::vector<u8>(16, 0));
  EXPECT_EQ(at1(zubiRemap_8u_C1R, zero, {0, 0, 4, 4}, -0.5, 1, linear | smooth, u8(5)), 2);
  EXPECT_EQ(at1(zubiRemap_8u_C1R, zero, {0, 0, 4, 4}, -0.5, 1, linear | smooth, u8(7)), 4);
}

TEST(Remap, CubicKnownValues) {
  const auto src = rowsOf<u8>({0, 0, 255, 255, 255, 255}, 6);
  const ZubRoiRect whole = {0, 0, 6, 6};
  EXPECT_EQ(at1(zubiRemap_8u_C1R, src, whole, 1.5, 2, lagrange), 128);
  EXPECT_EQ(at1(zubiRemap_8u_C1R, rowsOf<u8>({0, 255, 255, 0, 0, 0}, 6), whole, 1.5, 2, lagrange),
            255);
  for (const f64 x : {0.0, 5.0}) {
    TestImage<u8> random({{6, 6}});
    EXPECT_EQ(at1(zubiRemap_8u_C1R, random, whole, x, 5, lagrange), random(Index(x), 5));
    const TestImage<u16> wide({{6, 6}});
    EXPECT_EQ(at1(zubiRemap_16u_C1R, wide, whole, x, 0, lagrange), wide(Index(x), 0));
  }
  // Undershoot beside a bright edge saturates in 16u and stays in 32f.
  const auto step = rowsOf<u16>({0, 0, 0, 60000, 60000, 60000}, 6);
  EXPECT_EQ(at1(zubiRemap_16u_C1R, step, whole, 1.7, 2, lagrange), 0);
  EXPECT_LT(at1(zubiRemap_32f_C1R, rowsOf<f32>({0, 0, 0, 1, 1, 1}, 6), whole, 1.7, 2, lagrange), 0);
}

TEST(Remap, CatmullRomRoundsEachPathItsOwnWay) {
  const ZubRoiRect whole = {0, 0, 8, 8};
  // 2.5 exactly: ties to even inside, halves up on the edge path.
  const auto src = rowsOf<u8>({0, 0, 0, 5, 5, 0, 0, 5}, 8);
  EXPECT_EQ(at1(zubiRemap_8u_C1R, src, whole, 2.5, 3, catmullRom), 2);
  EXPECT_EQ(
      at1(zubiRemap_8u_C1R, rowsOf<u8>({0, 0, 5, 5, 0, 0, 0, 0}, 8), whole, 1.5, 0, catmullRom), 3);
  // 16s: -1.5 is -2 inside and -1 at the edge.
  const auto negative = rowsOf<s16>({0, 0, 0, 0, -3, -3, -3, -3}, 8);
  EXPECT_EQ(at1(zubiRemap_16s_C1R, negative, whole, 3.5, 3, catmullRom), -2);
  EXPECT_EQ(at1(zubiRemap_16s_C1R, negative, whole, 3.5, 0, catmullRom), -1);
  // A tiny edge result flushes to +0 in 32f.
  const auto tiny = rowsOf<f32>({1e-39f, 1e-39f, 1e-39f, 1e-39f}, 4);
  EXPECT_TRUE(sameBits(at1(zubiRemap_32f_C1R, tiny, {0, 0, 4, 4}, 0, 0, catmullRom), 0.0f));
  EXPECT_EQ(at1(zubiRemap_32f_C1R, tiny, {0, 0, 4, 4}, 1, 1, catmullRom), 1e-39f);
}

// The bilinear warps hand the Lagrange rows bounds a pixel beyond the image; the 8u weights of such
// points come from the ends of their table, so a flat image stays flat.
TEST(Remap, LagrangeWeightsStayInTheirTable) {
  TestImage<u8> src({{6, 5}});
  src.fill(90);
  TestImage<f32> xs({{5, 1}}, 1, {-1, -0.7f, 5.9f, 6, 2.5f}),
      ys({{5, 1}}, 1, {2, -1, 4.95f, 5, 2.5f});
  TestImage<u8> dst({{5, 1}}, 1, std::vector<u8>(5, 7));
  const remap::Job<u8> job{src.data(), src.step(), dst.data(),          dst.step(),
                           xs.data(),  xs.step(),  ys.data(),           ys.step(),
                           5,          1,          {-1, -1, 6, 5, 5, 4}};
  remap::remapLagrange<u8, 1, 1>(job, false);
  EXPECT_TRUE(matches(dst, [](Index, Index, int) { return 90; }));
}

// Just below an integer the single-precision sum with 1e-7 reaches it; the taps and the fraction
// both follow that integer part.
TEST(Remap, EdgePointsPlaceTapsByTheKernelsIntegerPart) {
  TestImage<u8> src({{10, 10}});
  src.generate([](Index x, Index, int) { return u8(x * 20); });
  for (const int method : {catmullRom, lanczos, catmullRom | smooth, lanczos | smooth}) {
    EXPECT_EQ(at1(zubiRemap_8u_C1R, src, wholeOf(src), 0.99999988, 0, method), 20) << method;
    EXPECT_EQ(at1(zubiRemap_8u_C1R, src, wholeOf(src), 1.99999988, 0, method), 40) << method;
  }
}

TEST(Remap, LanczosKnownValues) {
  TestImage<f32> src({{12, 12}});
  src.generate([](Index, Index, int) { return f32(randomInt(0, 255)); });
  for (const f64 x : {1.0, 2.0, 5.0, 9.0, 11.0})
    EXPECT_EQ(at1(zubiRemap_32f_C1R, src, wholeOf(src), x, 5, lanczos), src(Index(x), 5));
  // The sharp step overshoots and saturates in 8u.
  const auto step = rowsOf<u8>({0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255}, 12);
  EXPECT_EQ(at1(zubiRemap_8u_C1R, step, {0, 0, 12, 12}, 6.5, 5, lanczos), 255);
  EXPECT_EQ(at1(zubiRemap_8u_C1R, step, {0, 0, 12, 12}, 4.5, 5, lanczos), 0);
  // 64f evaluates L in double everywhere: near exact, not exact.
  TestImage<f64> wide({{12, 12}});
  wide.generate([](Index, Index, int) { return f64(randomInt(0, 255)); });
  EXPECT_NEAR(at1(zubiRemap_64f_C1R, wide, wholeOf(wide), 5, 5, lanczos), wide(5, 5), 1e-12);
  // Between the two paths the same point can differ: compare one point against a plain sum.
  const f64 x = 5.3, y = 6.7;
  const auto L = [](f64 t) {
    if (std::fabs(t) >= 3) return 0.0;
    if (t == 0) return 1.0;
    const f64 a = M_PI * t;
    return std::sin(a) / a * std::sin(a / 3) / (a / 3);
  };
  f64 sx = 0, sy = 0, v = 0;
  for (int k = -2; k <= 3; ++k) sx += L(x - (5 + k)), sy += L(y - (6 + k));
  for (int m = -2; m <= 3; ++m)
    for (int k = -2; k <= 3; ++k)
      v += L(x - (5 + k)) / sx * L(y - (6 + m)) / sy * wide(5 + k, 6 + m);
  EXPECT_NEAR(at1(zubiRemap_64f_C1R, wide, wholeOf(wide), x, y, lanczos), v, 1e-9);
  // Inside, 32f interpolates L from its table of hundredths.
  TestImage<f32> narrow({{12, 12}});
  narrow.generate([&](Index i, Index j, int) { return f32(wide(i, j)); });
  EXPECT_NEAR(at1(zubiRemap_32f_C1R, narrow, wholeOf(narrow), x, y, lanczos), v, 0.05);
}

TEST(Remap, NaNPoints) {
  const f64 nan = NAN;
  TestImage<u8> src({{8, 8}});
  const ZubRoiRect whole = {0, 0, 8, 8};
  for (const int method : methods) {
    for (const int edge : {0, smooth}) {
      const u8 expected = method == catmullRom || method == lanczos ? 0 : 77;
      EXPECT_EQ(at1(zubiRemap_8u_C1R, src, whole, nan, nan, method | edge, u8(77)), expected);
      EXPECT_EQ(at1(zubiRemap_8u_C1R, src, whole, nan, 3, method | edge, u8(77)), expected);
      // With the other coordinate in the band the point keeps its pixel.
      if (edge) {
        EXPECT_EQ(at1(zubiRemap_8u_C1R, src, whole, nan, -0.5, method | edge, u8(77)), 77);
      }
    }
  }
  TestImage<f32> single({{8, 8}});
  EXPECT_TRUE(std::isnan(at1(zubiRemap_32f_C1R, single, whole, nan, 2, catmullRom)));
  TestImage<f64> one({{8, 8}}), four({{8, 8}}, 4);
  EXPECT_EQ(at1(zubiRemap_64f_C1R, one, whole, nan, 2, lanczos, 5.0), 5.0);
  EXPECT_EQ(at1(zubiRemap_64f_C1R, one, whole, nan, 2, lanczos | smooth, 5.0), 5.0);
  const auto values = at(zubiRemap_64f_AC4R, four, whole, nan, 2, lanczos | smooth, 5.0);
  EXPECT_TRUE(std::isnan(values[0]) && std::isnan(values[2]));
  EXPECT_EQ(values[3], 5.0);
  EXPECT_TRUE(std::isnan(at(zubiRemap_64f_C4R, four, whole, nan, 2, lanczos | smooth, 5.0)[3]));
}

TEST(Remap, SixtyFourBitLanczosBlendsAsWeightedSum) {
  TestImage<f64> src({{30, 30}});
  src.fill(8.0);
  const ZubRoiRect rect = {10, 10, 11, 11};
  EXPECT_EQ(at1(zubiRemap_64f_C1R, src, rect, 20.5, 9.5, lanczos | smooth, 4.0),
            0.25 * 8 + 0.75 * 4);
  TestImage<f64> colour({{30, 30}}, 3);
  colour.fill(8.0);
  for (const f64 v : at(zubiRemap_64f_C3R, colour, rect, 9.75, 15, lanczos | smooth, 4.0))
    EXPECT_EQ(v, 0.75 * 8 + 0.25 * 4);
}

// The smooth-edge 64f C1 and C3 routines take the first distance from the first tap. Just above
// 14, -2 - x would round to -16 and lose the point's offset from its pixel; 12 - x keeps it, so the
// bright column 15 weighs L(1 - 2^-49), about 1.5e-15, rather than the 4e-17 of L(1).
TEST(Remap, SmoothSixtyFourBitLanczosMeasuresFromTheTaps) {
  const f64 t = 0x1p-49, x = 14 + t;
  const auto L = [](f64 d) {
    if (std::fabs(d) >= 3) return 0.0;
    const f64 a = M_PI * d;
    return d == 0 ? 1.0 : std::sin(a) / a * std::sin(a / 3) / (a / 3);
  };
  f64 sum = 0;
  for (int k = -2; k <= 3; ++k) sum += L(k - t);
  const f64 expected = 1e6 * L(1 - t) / sum;
  TestImage<f64> grey({{30, 30}}), colour({{30, 30}}, 3);
  grey.generate([](Index i, Index, int) { return i == 15 ? 1e6 : 0.0; });
  colour.generate([](Index i, Index, int) { return i == 15 ? 1e6 : 0.0; });
  EXPECT_NEAR(at1(zubiRemap_64f_C1R, grey, wholeOf(grey), x, 5, lanczos | smooth), expected, 1e-12);
  for (const f64 v : at(zubiRemap_64f_C3R, colour, wholeOf(colour), x, 5, lanczos | smooth))
    EXPECT_NEAR(v, expected, 1e-12);
  // The plain routines and the smooth-edge C4 one go from the point, and so from -16 + 14.
  f64 whole = 0;
  for (int k = -2; k <= 3; ++k) whole += L(k);
  TestImage<f64> four({{30, 30}}, 4);
  four.generate([](Index i, Index, int) { return i == 15 ? 1e6 : 0.0; });
  EXPECT_NEAR(at1(zubiRemap_64f_C1R, grey, wholeOf(grey), x, 5, lanczos), 1e6 * L(1) / whole,
              1e-12);
  EXPECT_NEAR(at(zubiRemap_64f_C4R, four, wholeOf(four), x, 5, lanczos | smooth)[0],
              1e6 * L(1) / whole, 1e-12);
}

}  // namespace
}  // namespace zub::test

namespace zub::test {
namespace {

/// A random source element: 0 to 255, but both signs in 16s, so that its taps widen as signed
/// values.
template <class T>
T sourceValue() {
  return std::is_same_v<T, s16> ? T(randomInt(-30000, 30000)) : T(randomInt(0, 255));
}

// A row of many points runs four at a time where it can; each point alone runs one by one. Both
// must agree for every method, near the region's last column and row too.
template <class T>
void rowAgreesWithSinglePoints(const char* name, Remap<T> remap) {
  SCOPED_TRACE(name);
  const int channels = channelsOf(name).count;
  TestImage<T> src({{23, 17}}, channels);
  src.generate([](Index, Index, int) { return sourceValue<T>(); });
  const ZubRoiRect rect = {2, 1, 19, 15};
  constexpr int width = 64;
  TestImage<Map<T>> xs({{width, 1}}), ys({{width, 1}});
  xs.generate([](Index, Index, int) { return Map<T>(randomReal(1.5, 21)); });
  ys.generate([](Index, Index, int) { return Map<T>(randomReal(0.5, 16)); });
  for (const Index i : {5, 6, 13, 30}) xs.set(i, 0, 0, 20), ys.set(i + 1, 0, 0, 15);
  // NaN points among others: a group of four holding one must not take it as an address.
  for (const Index i : {9, 22}) xs.set(i, 0, 0, Map<T>(NAN));
  ys.set(41, 0, 0, Map<T>(NAN));
  for (const int method : methods) {
    TestImage<T> row({{width, 1}}, channels);
    row.fill(T(9));
    ASSERT_EQ(run(remap, src, rect, xs, ys, row, method), zubOk);
    for (Index i = 0; i < width; ++i) {
      const auto alone = at(remap, src, rect, xs(i, 0), ys(i, 0), method, T(9));
      for (int c = 0; c < channels; ++c)
        ASSERT_TRUE(sameBits(row(i, 0, c), alone[c])) << method << " at " << i;
    }
  }
}

TEST(Remap, RowsAgreeWithSinglePoints) {
  rowAgreesWithSinglePoints(NAMED(zubiRemap_8u_C1R));
  rowAgreesWithSinglePoints(NAMED(zubiRemap_8u_C3R));
  rowAgreesWithSinglePoints(NAMED(zubiRemap_8u_AC4R));
  rowAgreesWithSinglePoints(NAMED(zubiRemap_16u_C1R));
  rowAgreesWithSinglePoints(NAMED(zubiRemap_16u_AC4R));
  rowAgreesWithSinglePoints(NAMED(zubiRemap_16s_C1R));
  rowAgreesWithSinglePoints(NAMED(zubiRemap_16s_C3R));
  rowAgreesWithSinglePoints(NAMED(zubiRemap_32f_C1R));
  rowAgreesWithSinglePoints(NAMED(zubiRemap_32f_C4R));
}

}  // namespace
}  // namespace zub::test

namespace zub::test {
namespace {

// The channels of a pixel are computed together; each must equal its plane remapped alone, one
// point at a time.
template <class T>
void channelsMatchTheirPlanes(const char* name, Remap<T> remap, Remap<T> single) {
  SCOPED_TRACE(name);
  const int channels = channelsOf(name).count, colours = channelsOf(name).colours;
  TestImage<T> src({{23, 17}}, channels);
  src.generate([](Index, Index, int) { return sourceValue<T>(); });
  const ZubRoiRect rect = {0, 0, 23, 17};
  constexpr int width = 40;
  TestImage<Map<T>> xs({{width, 1}}), ys({{width, 1}});
  xs.generate([](Index, Index, int) { return Map<T>(randomReal(0, 22)); });
  ys.generate([](Index, Index, int) { return Map<T>(randomReal(0, 16)); });
  for (const int method : methods) {
    TestImage<T> row({{width, 1}}, channels);
    row.fill(T(9));
    ASSERT_EQ(run(remap, src, rect, xs, ys, row, method), zubOk);
    for (int c = 0; c < colours; ++c) {
      TestImage<T> plane({{23, 17}}, 1);
      plane.generate([&](Index x, Index y, int) { return src(x, y, c); });
      for (Index i = 0; i < width; ++i)
        ASSERT_TRUE(sameBits(row(i, 0, c), at1(single, plane, rect, xs(i, 0), ys(i, 0), method)))
            << method << " at " << i << " channel " << c;
    }
  }
}

TEST(Remap, ChannelsMatchTheirPlanes) {
  channelsMatchTheirPlanes(NAMED(zubiRemap_8u_C3R), zubiRemap_8u_C1R);
  channelsMatchTheirPlanes(NAMED(zubiRemap_8u_C4R), zubiRemap_8u_C1R);
  channelsMatchTheirPlanes(NAMED(zubiRemap_8u_AC4R), zubiRemap_8u_C1R);
  // 16s takes the difference form of linear in every layout, so all methods compare.
  channelsMatchTheirPlanes(NAMED(zubiRemap_16s_C3R), zubiRemap_16s_C1R);
  channelsMatchTheirPlanes(NAMED(zubiRemap_16s_AC4R), zubiRemap_16s_C1R);
}

// A planar image remaps plane by plane as the interleaved layout does channel by channel: the
// same points, the same region, and linear in the difference form for every type.
template <class T>
void planesMatchChannels(Remap<T> interleaved, int planes) {
  SCOPED_TRACE(planes);
  TestImage<T> src({{9, 8}}, planes);
  src.generate([](Index, Index, int) { return T(randomInt(0, 100)); });
  TestImage<f32> xs({{13, 5}}), ys({{13, 5}});
  xs.generate([](Index, Index, int) { return f32(randomReal(-1, 9)); });
  ys.generate([](Index, Index, int) { return f32(randomReal(-1, 8)); });
  const remap::Limits limits = {1, 1, 7, 6, 8, 7};
  for (const int method : {nearest, linear, lagrange}) {
    TestImage<T> dst({{13, 5}}, planes);
    dst.generate([](Index, Index, int) { return T(randomInt(0, 100)); });
    std::vector<TestImage<T>> from, to;
    std::vector<const T*> sources;
    std::vector<T*> destinations;
    for (int c = 0; c < planes; ++c) {
      from.emplace_back(Shape{{9, 8}}, 1);
      from.back().generate([&](Index x, Index y, int) { return src(x, y, c); });
      to.emplace_back(Shape{{13, 5}}, 1);
      to.back().generate([&](Index x, Index y, int) { return dst(x, y, c); });
    }
    for (int c = 0; c < planes; ++c) sources.push_back(from[c].data());
    for (int c = 0; c < planes; ++c) destinations.push_back(to[c].data());
    ASSERT_EQ(run(interleaved, src, {1, 1, 7, 6}, xs, ys, dst, method), zubOk);
    const remap::Job<T> shape{nullptr,   from[0].step(), nullptr,   to[0].step(), xs.data(),
                              xs.step(), ys.data(),      ys.step(), 13,           5,
                              limits};
    remap::remapPlanes<T>(method, sources.data(), destinations.data(), planes, shape);
    for (int c = 0; c < planes; ++c)
      EXPECT_TRUE(matches(to[c], [&](Index x, Index y, int) { return dst(x, y, c); }))
          << method << " " << c;
  }
}

TEST(Remap, PlanesMatchChannels) {
  planesMatchChannels<u8>(zubiRemap_8u_C3R, 3);
  planesMatchChannels<u8>(zubiRemap_8u_C4R, 4);
  planesMatchChannels<u16>(zubiRemap_16u_C3R, 3);
  planesMatchChannels<u16>(zubiRemap_16u_C4R, 4);
  planesMatchChannels<f32>(zubiRemap_32f_C3R, 3);
  planesMatchChannels<f32>(zubiRemap_32f_C4R, 4);
}

// 16u linear computes in float as 32f does, and rounds the same value to nearest, ties to even.
void sixteenBitsRoundFloats(Remap<u16> narrow, Remap<f32> wide, int channels) {
  TestImage<u16> src({{20, 14}}, channels);
  src.generate([](Index, Index, int) { return u16(randomInt(0, 65535)); });
  TestImage<f32> srcFloat({{20, 14}}, channels);
  srcFloat.generate([&](Index x, Index y, int c) { return f32(src(x, y, c)); });
  TestImage<f32> xs({{37, 9}}), ys({{37, 9}});
  xs.generate([](Index, Index, int) { return f32(randomReal(0, 19)); });
  ys.generate([](Index, Index, int) { return f32(randomReal(0, 13)); });
  TestImage<u16> dst({{37, 9}}, channels);
  TestImage<f32> dstFloat({{37, 9}}, channels);
  const ZubRoiRect rect = {0, 0, 20, 14};
  ASSERT_EQ(run(narrow, src, rect, xs, ys, dst, linear), zubOk);
  ASSERT_EQ(run(wide, srcFloat, rect, xs, ys, dstFloat, linear), zubOk);
  EXPECT_TRUE(
      matches(dst, [&](Index x, Index y, int c) { return std::nearbyint(dstFloat(x, y, c)); }));
}

TEST(Remap, SixteenBitLinearRoundsTheFloatValue) {
  sixteenBitsRoundFloats(zubiRemap_16u_C1R, zubiRemap_32f_C1R, 1);
  sixteenBitsRoundFloats(zubiRemap_16u_C3R, zubiRemap_32f_C3R, 3);
  sixteenBitsRoundFloats(zubiRemap_16u_C4R, zubiRemap_32f_C4R, 4);
}

}  // namespace
}  // namespace zub::test
