#include <gtest/gtest.h>

#include <cmath>

#include "warp/affine/warp_case.hpp"

namespace zub::test {
namespace {

#define WARP(name) \
  WarpExport<ElementOf<decltype(name)>> { #name, name, name##_L }

template <class F>
struct ElementOfCall;
template <class T>
struct ElementOfCall<ZubResult (*)(const T*, int, T*, int, ZubRoiPoint, ZubRoiSize,
                                   const ZubWarpSpec*, uint8_t*)> {
  using Type = T;
};
template <class F>
using ElementOf = typename ElementOfCall<F*>::Type;

/// The maps under test, destination to source. Their coefficients have few bits, so that every
/// position is exact however it is summed, and ties of one half occur.
struct Map {
  const char* what;
  f64 c[6];
};
const Map maps[] = {
    {"turned and scaled", {0.75, -0.5, 1.25, 0.5, 0.75, -2.5}},
    {"mirrored and sheared", {-0.625, 0.25, 7.5, 0.125, 1.0, -1.75}},
    {"enlarged", {0.5, 0, -1.5, 0, 0.5, 0.5}},
    {"reduced beyond the source", {2.0, 0.5, -4.0, -0.25, 1.5, 1.0}},
};

const ZubBorderType borders[] = {
    zubBorderTransparent, zubBorderReplicate, zubBorderConstant, 0xF0, 0xF6, 0x96, 0x11};

int channelsFrom(const char* name) { return channelsOf(name).count; }

/// The nearest pixel of the source, clamped to it.
template <class T>
T nearestOf(const TestImage<T>& src, f64 sx, f64 sy, int c) {
  const Index ix = std::clamp<Index>(Index(std::floor(sx + 0.5)), 0, src.width() - 1);
  const Index iy = std::clamp<Index>(Index(std::floor(sy + 0.5)), 0, src.height() - 1);
  return src(ix, iy, c);
}

/// What the tile should hold: from the record's regions, the pixels that the border writes, each
/// the nearest source pixel of its position; the border value elsewhere for a constant border.
template <class T>
T expectedAt(const ZubWarpSpec& spec, const TestImage<T>& src, const TestImage<T>& before,
             const warp::Area& tile, Index x, Index y, int c) {
  if (!tile.columns.contains(x) || !tile.rows.contains(y)) return before(x, y, c);
  const u32 border = spec.borderType, mode = border & 0xF;
  bool writes;
  if ((border & 0xF0) == 0xF0 || mode == 7)
    writes = inRegion(spec.innerRowFirst, spec.innerRowLast, spec.innerRanges, x, y);
  else if (mode == 1)
    writes = true;
  else
    writes = inRegion(spec.outerRowFirst, spec.outerRowLast, spec.outerRanges, x, y);
  if (writes) {
    const f64* m = spec.coeffs;
    return nearestOf(src, m[0] * x + m[1] * y + m[2], m[3] * x + m[4] * y + m[5], c);
  }
  if (mode == 6) return T(spec.borderValue[c]);
  return before(x, y, c);
}

template <class T>
void checkMaps(const WarpExport<T>& warp) {
  SCOPED_TRACE(warp.name);
  const int channels = channelsFrom(warp.name);
  for (const Map& map : maps) {
    for (ZubBorderType border : borders) {
      for (bool large : {false, true}) {
        SCOPED_TRACE(testing::Message()
                     << map.what << ", border " << border << ", large " << large);
        WarpSetup setup;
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
          EXPECT_EQ(status, zubOk);
          EXPECT_TRUE(matchesBy(
              dst,
              [&](Index x, Index y, int c) {
                return expectedAt(record, src, before, tile, x, y, c);
              },
              [](T a, T b) { return sameBits(a, b); }));
        }
      }
    }
  }
}

TEST(WarpAffineNearest, TakesTheNearestSourcePixelUnderEveryBorder) {
  checkMaps(WARP(zubiWarpAffineNearest_8u_C1R));
  checkMaps(WARP(zubiWarpAffineNearest_8u_C3R));
  checkMaps(WARP(zubiWarpAffineNearest_8u_C4R));
  checkMaps(WARP(zubiWarpAffineNearest_16u_C1R));
  checkMaps(WARP(zubiWarpAffineNearest_16u_C3R));
  checkMaps(WARP(zubiWarpAffineNearest_16u_C4R));
  checkMaps(WARP(zubiWarpAffineNearest_16s_C1R));
  checkMaps(WARP(zubiWarpAffineNearest_16s_C3R));
  checkMaps(WARP(zubiWarpAffineNearest_16s_C4R));
  checkMaps(WARP(zubiWarpAffineNearest_32f_C1R));
  checkMaps(WARP(zubiWarpAffineNearest_32f_C3R));
  checkMaps(WARP(zubiWarpAffineNearest_32f_C4R));
  checkMaps(WARP(zubiWarpAffineNearest_64f_C1R));
  checkMaps(WARP(zubiWarpAffineNearest_64f_C3R));
  checkMaps(WARP(zubiWarpAffineNearest_64f_C4R));
}

}  // namespace
}  // namespace zub::test
