// The linear affine warps through their exports, against the bilinear blend in double.
#include <gtest/gtest.h>

#include <cmath>

#include "warp/affine/warp_case.hpp"

namespace zub::test {
namespace {

struct Map {
  const char* what;
  f64 c[6];
};
/// Destination to source. The last two only scale and shift, which 16s, 16u and 32f warp as a
/// separable resize.
const Map maps[] = {
    {"turned by 15 degrees",
     {0.9659258262890683, -0.25881904510252074, 1.1, 0.25881904510252074, 0.9659258262890683,
      -1.3}},
    {"mirrored and sheared", {-0.625, 0.25, 7.5, 0.125, 1.0, -1.75}},
    {"reduced beyond the source", {2.0, 0.5, -4.0, -0.25, 1.5, 1.0}},
    {"enlarged", {0.45, 0, -1.3, 0, 0.55, 0.7}},
    {"mirrored and enlarged", {-0.7, 0, 7.9, 0, 0.6, -0.4}},
};

const ZubBorderType borders[] = {
    zubBorderTransparent, zubBorderReplicate, zubBorderConstant, 0xF0, 0xF6, 0x96, 0x11};

/// The bilinear value at a source position, in double. A transparent border extrapolates from the
/// edge pair; replicate pins the position to the source; constant takes the border value for each
/// tap outside.
template <class T>
f64 bilinearAt(const TestImage<T>& src, u32 mode, f64 sx, f64 sy, int c, f64 border) {
  const f64 lastX = f64(src.width() - 1), lastY = f64(src.height() - 1);
  if (mode == 1) sx = std::clamp(sx, 0.0, lastX), sy = std::clamp(sy, 0.0, lastY);
  f64 x0 = std::floor(sx), y0 = std::floor(sy);
  if (mode != 1 && mode != 6)
    x0 = std::clamp(x0, 0.0, lastX - 1), y0 = std::clamp(y0, 0.0, lastY - 1);
  const auto tap = [&](f64 x, f64 y) {
    if (x < 0 || y < 0 || x > lastX || y > lastY) return mode == 6 ? border : f64(src(0, 0, c));
    return f64(src(Index(x), Index(y), c));
  };
  const f64 fx = sx - x0, fy = sy - y0;
  const f64 top = tap(x0, y0) + (tap(x0 + 1, y0) - tap(x0, y0)) * fx;
  const f64 bottom = tap(x0, y0 + 1) + (tap(x0 + 1, y0 + 1) - tap(x0, y0 + 1)) * fx;
  return top + (bottom - top) * fy;
}

template <class T>
bool closeTo(T got, f64 want) {
  if constexpr (isFloat<T>) {
    return std::abs(f64(got) - want) <= 2e-3;
  } else {
    return std::abs(f64(got) - std::clamp(want, f64(lowestOf<T>), f64(highestOf<T>))) <= 1;
  }
}

template <class T>
void checkMaps(const WarpExport<T>& warp) {
  SCOPED_TRACE(warp.name);
  const int channels = channelsOf(warp.name).count;
  for (const Map& map : maps) {
    for (ZubBorderType border : borders) {
      for (bool large : {false, true}) {
        SCOPED_TRACE(testing::Message()
                     << map.what << ", border " << border << ", large " << large);
        WarpSetup setup;
        setup.interpolation = zubInterpLinear;
        setup.map(map.c[0], map.c[1], map.c[2], map.c[3], map.c[4], map.c[5]);
        setup.border = border;
        const BuiltSpec spec(setup, dataTypeOf<T>, channels, large);
        const ZubWarpSpec record = spec.record();
        const TestImage<T> src({setup.src, {.padded = true}}, channels);
        for (const warp::Area tile : {warp::Area{{0, 10}, {0, 9}}, warp::Area{{3, 8}, {2, 8}},
                                      warp::Area{{10, 10}, {0, 0}}}) {
          const TestImage<T> before({setup.dst, {.upsideDown = large}}, channels);
          const TestImage<T> dst(before);
          const Point offset = {tile.columns.first, tile.rows.first};
          const ZubResult status = warpTile(warp, large, src, dst, {}, offset, tile.size(), spec);
          if (record.initStatus != 0) {
            EXPECT_EQ(status, record.initStatus);
            continue;
          }
          EXPECT_TRUE(status == zubOk || status == zubWarnNoIntersection) << status;
          const u32 mode = border & 0xF;
          const bool inner = (border & 0xF0) == 0xF0 || mode == 7;
          const f64* m = record.coeffs;
          EXPECT_TRUE(matchesBy(
              dst,
              [&](Index x, Index y, int c) -> f64 {
                if (!tile.columns.contains(x) || !tile.rows.contains(y)) return before(x, y, c);
                const bool writes = inner ? inRegion(record.innerRowFirst, record.innerRowLast,
                                                     record.innerRanges, x, y)
                                    : mode == 1
                                        ? true
                                        : inRegion(record.outerRowFirst, record.outerRowLast,
                                                   record.outerRanges, x, y);
                if (!writes) return mode == 6 ? record.borderValue[c] : f64(before(x, y, c));
                return bilinearAt(src, inner ? 7 : mode, m[0] * x + m[1] * y + m[2],
                                  m[3] * x + m[4] * y + m[5], c, record.borderValue[c]);
              },
              [](T got, f64 want) { return closeTo(got, want); }));
        }
      }
    }
  }
}

TEST(WarpAffineLinear, BlendsTheFourNearestPixelsUnderEveryBorder) {
  checkMaps(WARP(zubiWarpAffineLinear_8u_C1R));
  checkMaps(WARP(zubiWarpAffineLinear_8u_C3R));
  checkMaps(WARP(zubiWarpAffineLinear_8u_C4R));
  checkMaps(WARP(zubiWarpAffineLinear_16u_C1R));
  checkMaps(WARP(zubiWarpAffineLinear_16u_C3R));
  checkMaps(WARP(zubiWarpAffineLinear_16u_C4R));
  checkMaps(WARP(zubiWarpAffineLinear_16s_C1R));
  checkMaps(WARP(zubiWarpAffineLinear_16s_C3R));
  checkMaps(WARP(zubiWarpAffineLinear_16s_C4R));
  checkMaps(WARP(zubiWarpAffineLinear_32f_C1R));
  checkMaps(WARP(zubiWarpAffineLinear_32f_C3R));
  checkMaps(WARP(zubiWarpAffineLinear_32f_C4R));
  checkMaps(WARP(zubiWarpAffineLinear_64f_C1R));
  checkMaps(WARP(zubiWarpAffineLinear_64f_C3R));
  checkMaps(WARP(zubiWarpAffineLinear_64f_C4R));
}

/// One-channel runs carry four chains: pixels 0 to 3 of a run start at p, c + p, 2c + p and
/// 2c + (c + p), each chain advancing by 4c. Here the fourth chain reaches column 24 at pixel 15,
/// where its grouping decides between the fraction 1 from column 23 and a tiny one from 24.
TEST(WarpAffineLinear, StartsTheFourthChainFromTheSecond) {
  WarpSetup setup;
  setup.src = {40, 2};
  setup.dst = {16, 1};
  setup.interpolation = zubInterpLinear;
  setup.map(1.53, 0, 1.05, 0, 1, 0.25);
  const BuiltSpec spec(setup, zubType32f, 1, false);
  const ZubWarpSpec record = spec.record();
  ASSERT_EQ(record.innerRowFirst, 0);
  const TestImage<f32> src(Shape{setup.src}, 1,
                           [] {
                             std::vector<f32> v(80);
                             for (int i = 0; i < 80; ++i) v[i] = i % 2 ? 1e6f : 0.f;
                             return v;
                           }()),
      dst(Shape{setup.dst});
  ASSERT_EQ(
      warpTile(WARP(zubiWarpAffineLinear_32f_C1R), false, src, dst, {}, {0, 0}, {16, 1}, spec),
      zubOk);
  const f64 c = record.coeffs[0], p = record.coeffs[2], twoC = c + c, fourC = twoC + twoC;
  f64 chains[4] = {p, c + p, twoC + p, twoC + (c + p)};
  for (Index x = 0; x < 16; ++x) {
    const f64 sx = chains[x % 4];
    const s32 i = std::min(s32(sx), 38);
    const f32 fx = f32(sx - i), fy = 0.25f;
    const f32 left = src(i, 0) + (src(i, 1) - src(i, 0)) * fy;
    const f32 right = src(i + 1, 0) + (src(i + 1, 1) - src(i + 1, 0)) * fy;
    EXPECT_TRUE(sameBits(dst(x, 0), left + (right - left) * fx)) << "pixel " << x;
    if (x % 4 == 3) {
      for (f64& chain : chains) chain += fourC;
    }
  }
}

/// Steps beyond 31 bits give the same pixels as the same images at short steps, on the general
/// path and on the separable one.
template <class T>
void checkWideSteps(const WarpExport<T>& warp) {
  SCOPED_TRACE(warp.name);
  for (const Map& map : {maps[0], maps[3]}) {
    for (ZubBorderType border : {zubBorderTransparent, zubBorderReplicate, zubBorderConstant}) {
      SCOPED_TRACE(testing::Message() << map.what << ", border " << border);
      WarpSetup setup;
      setup.interpolation = zubInterpLinear;
      setup.map(map.c[0], map.c[1], map.c[2], map.c[3], map.c[4], map.c[5]);
      setup.border = border;
      expectSameAtWideSteps(warp, setup, channelsOf(warp.name).count);
    }
  }
}

TEST(WarpAffineLinear, TakesStepsBeyond31Bits) {
  checkWideSteps(WARP(zubiWarpAffineLinear_8u_C3R));
  checkWideSteps(WARP(zubiWarpAffineLinear_16s_C1R));
  checkWideSteps(WARP(zubiWarpAffineLinear_32f_C4R));
  checkWideSteps(WARP(zubiWarpAffineLinear_64f_C1R));
}

/// A transparent tile that no pixel reaches: 16s, 16u and 32f say so, 8u and 64f do not.
template <class T>
void checkEmptyTile(const WarpExport<T>& warp, ZubResult expected) {
  SCOPED_TRACE(warp.name);
  WarpSetup setup;
  setup.interpolation = zubInterpLinear;
  setup.map(2, 0.5, 0, -0.5, 2, 3);  // turned: the source covers the top left only
  const BuiltSpec spec(setup, dataTypeOf<T>, 1, false);
  const TestImage<T> src({setup.src});
  const TestImage<T> before({setup.dst});
  const TestImage<T> dst(before);
  EXPECT_EQ(warpTile(warp, false, src, dst, {}, {10, 9}, {1, 1}, spec), expected);
  EXPECT_TRUE(matchesBy(
      dst, [&](Index x, Index y, int) { return before(x, y); },
      [](T a, T b) { return sameBits(a, b); }));
}

TEST(WarpAffineLinear, ReportsATransparentTileWithoutPixels) {
  checkEmptyTile(WARP(zubiWarpAffineLinear_16s_C1R), zubWarnNoIntersection);
  checkEmptyTile(WARP(zubiWarpAffineLinear_16u_C1R), zubWarnNoIntersection);
  checkEmptyTile(WARP(zubiWarpAffineLinear_32f_C1R), zubWarnNoIntersection);
  checkEmptyTile(WARP(zubiWarpAffineLinear_8u_C1R), zubOk);
  checkEmptyTile(WARP(zubiWarpAffineLinear_64f_C1R), zubOk);
}

}  // namespace
}  // namespace zub::test
