/*
 * Runs the nearest-neighbour affine warps through their exports and compares the destination with
 * a reference computed here. A run builds a spec from a WarpSetup, reads back its record, warps
 * one tile and then checks the whole image, so that writes outside the tile fail too. The
 * reference takes the regions and coefficients from the record as given and only repeats the
 * choice and rounding of pixels. Separate tests cover edge smoothing, positions too large for 32
 * bits, wide steps and true rotations, where rounding makes ties ambiguous.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "warp/affine/warp_case.hpp"
#include "warp/geometry/smooth_edge.hpp"

namespace zub::test {
namespace {

/// The maps under test, destination to source. Their coefficients have few bits, so that every
/// position is exact however it is summed, and ties of one half occur.
struct Map {
  const char* what;
  // Pixel (x, y) reads from sx = c[0] * x + c[1] * y + c[2] and sy = c[3] * x + c[4] * y + c[5].
  f64 c[6];
};
// Ties do occur: the first map takes pixel (1, 1) to sx = 0.75 - 0.5 + 1.25 = 1.5, which must
// round to column 2.
const Map maps[] = {
    {"turned and scaled", {0.75, -0.5, 1.25, 0.5, 0.75, -2.5}},
    {"mirrored and sheared", {-0.625, 0.25, 7.5, 0.125, 1.0, -1.75}},
    {"enlarged", {0.5, 0, -1.5, 0, 0.5, 0.5}},
    {"reduced beyond the source", {2.0, 0.5, -4.0, -0.25, 1.5, 1.0}},
};

// The low four bits are the mode and the upper four are flags. 0xF0 and 0xF6 have every flag set
// and so write the inner region only, 0x96 has some flags and still uses the outer region, and
// 0x11 stays in mode 1, which writes the whole tile.
const ZubBorderType borders[] = {
    zubBorderTransparent, zubBorderReplicate, zubBorderConstant, 0xF0, 0xF6, 0x96, 0x11};

int channelsFrom(const char* name) { return channelsOf(name).count; }

/// The nearest pixel of the source, clamped to it.
template <class T>
T nearestOf(const TestImage<T>& src, f64 sx, f64 sy, int c) {
  // Ties go up, also below zero: 1.5 gives 2 and -1.5 gives -1, where std::round would give -2.
  // The clamp comes after the conversion, so the position has to fit an Index.
  const Index ix = std::clamp<Index>(Index(std::floor(sx + 0.5)), 0, src.width() - 1);
  const Index iy = std::clamp<Index>(Index(std::floor(sy + 0.5)), 0, src.height() - 1);
  return src(ix, iy, c);
}

/// What the tile should hold: from the record's regions, the pixels that the border writes, each
/// the nearest source pixel of its position; the border value elsewhere for a constant border.
template <class T>
T expectedAt(const ZubWarpSpec& spec, const TestImage<T>& src, const TestImage<T>& before,
             const warp::Area& tile, Index x, Index y, int c) {
  // Pixels outside the tile must keep their old values, whatever the border is.
  if (!tile.columns.contains(x) || !tile.rows.contains(y)) return before(x, y, c);
  const u32 border = spec.borderType, mode = border & 0xF;
  bool writes;
  // The flags are tested before the mode, and the order matters: 0xF6 has mode 6 but writes the
  // inner region, and its remaining pixels get the border value further down.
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
        // Spans include both ends, so the tiles are 11 by 10 pixels, 6 by 7 in the interior, and
        // the single pixel (10, 0). The last two show that positions follow the offset in the
        // destination and do not restart at the tile's corner.
        for (const warp::Area tile : {warp::Area{{0, 10}, {0, 9}}, warp::Area{{3, 8}, {2, 8}},
                                      warp::Area{{10, 10}, {0, 0}}}) {
          // The reference needs the old pixels after the warp has changed dst, hence the pair of
          // images. Only the large variant gets an upside-down destination.
          const TestImage<T> before({setup.dst, {.upsideDown = large}}, channels);
          const TestImage<T> dst(before);
          const Point offset = {tile.columns.first, tile.rows.first};
          const ZubResult status = warpTile(warp, large, src, dst, {}, offset, tile.size(), spec);
          // When the spec's initialization ended with a nonzero status, the warp has to return
          // that same status, and there are no pixels to compare.
          if (record.initStatus != 0) {
            EXPECT_EQ(status, record.initStatus);
            continue;
          }
          // Stricter than the linear test: a warning that nothing intersects is not accepted here,
          // even for the one-pixel tile.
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

TEST(WarpAffineNearest, TakesStepsBeyond31Bits) {
  checkWideSteps(WARP(zubiWarpAffineNearest_8u_C1R), zubInterpNearest);
  checkWideSteps(WARP(zubiWarpAffineNearest_16s_C3R), zubInterpNearest);
  checkWideSteps(WARP(zubiWarpAffineNearest_64f_C1R), zubInterpNearest);
}

// Two specs differ only in smoothEdge. The smoothing warp must equal the plain warp followed by a
// direct call of owniWarpSmoothEdge on the same tile.
TEST(WarpAffineNearest, SmoothsTheEdgesOfTheTileItWrote) {
  for (ZubBorderType border : {ZubBorderType{zubBorderTransparent}, 0xF0}) {
    WarpSetup setup;
    setup.src = {12, 12}, setup.dst = {20, 20};
    setup.map(0.75, -0.5, 6.25, 0.5, 0.75, -4.5);
    setup.border = border;
    const BuiltSpec plain(setup, zubType16s, 3, false);
    setup.smoothEdge = 1;
    const BuiltSpec smooth(setup, zubType16s, 3, false);
    const WarpExport<s16> warp = WARP(zubiWarpAffineNearest_16s_C3R);
    const TestImage<s16> src(Shape{setup.src}, 3), dst(Shape{setup.dst}, 3);
    // Copied before either warp runs, so that both start from the same background, which shows
    // wherever a warp leaves pixels alone.
    TestImage<s16> expected(dst);
    const Point offset = {2, 3};
    const Size size = {15, 14};
    EXPECT_EQ(warpTile(warp, false, src, dst, {}, offset, size, smooth), zubOk);
    EXPECT_EQ(warpTile(warp, false, src, expected, {}, offset, size, plain), zubOk);
    const TestImage<s16> unsmoothed(expected);
    const ZubWarpSpec record = smooth.record();
    warp::Quad outline;
    // The record stores the outline flat as x, y pairs: corner 1 is at elements 2 and 3.
    for (int i = 0; i < 4; ++i) outline[i] = {record.edgeQuad[2 * i], record.edgeQuad[2 * i + 1]};
    // The address is that of the tile's first pixel, (2, 3), while the area gives its place in the
    // destination, columns 2 to 16 and rows 3 to 16.
    const warp::Tile tile = {
        {reinterpret_cast<u8*>(expected.address(offset.x, offset.y)), expected.step()},
        warp::areaOf(offset, size),
        {zubType16s, 3}};
    warp::owniWarpSmoothEdge(
        tile, outline, record.edgeQuadOrientation != 0,
        warp::Region{{record.innerRowFirst, record.innerRowLast}, record.innerRanges});
    // Without this count the comparison below would also pass if smoothing changed nothing in
    // either image.
    int blended = 0;
    for (Index y = 0; y < 20; ++y) {
      for (Index x = 0; x < 20; ++x) blended += expected(x, y) != unsmoothed(x, y);
    }
    EXPECT_GT(blended, 0);
    EXPECT_TRUE(matchesBy(
        dst, [&](Index x, Index y, int c) { return expected(x, y, c); },
        [](s16 a, s16 b) { return a == b; }));
  }
}

// A shift of 3e9 exceeds the largest signed 32-bit value, 2147483647, so a plain conversion to
// such an integer could not hold the position. The pixel must still come from the edge on the side
// where the position lies.
TEST(WarpAffineNearest, ReplicatesTheNearEdgeForPositionsBeyondTheIntegers) {
  for (const f64 shift : {3e9, -3e9, 1e15}) {
    WarpSetup setup;
    setup.map(1, 0, shift, 0.5, 1, -shift);
    setup.border = zubBorderReplicate;
    const BuiltSpec spec(setup, zubType32f, 1, false);
    const TestImage<f32> src(Shape{setup.src}), dst(Shape{setup.dst});
    const WarpExport<f32> warp = WARP(zubiWarpAffineNearest_32f_C1R);
    ASSERT_EQ(warpTile(warp, false, src, dst, {}, {0, 0}, setup.dst, spec), zubOk);
    // The shift enters x and y with opposite signs: 3e9 puts all positions right of the source and
    // above it, which selects the last column and row 0.
    const Index column = shift > 0 ? src.width() - 1 : 0, row = shift > 0 ? 0 : src.height() - 1;
    EXPECT_TRUE(matchesBy(
        dst, [&](Index, Index, int) { return src(column, row); },
        [](f32 a, f32 b) { return sameBits(a, b); }))
        << shift;
  }
}

TEST(WarpAffineNearest, TurnsByAnyAngleAsTheMapSays) {
  // Positions of a true turn are rounded sums; a pixel within 1e-9 of a tie may go either way.
  const auto nearTie = [](f64 s) {
    // f is the distance above the last rounding step. A position of 2.5 gives 0 and one just below
    // it gives almost 1, so both ends of the range count as near a tie; 2.25 gives 0.75 and does
    // not.
    const f64 f = s + 0.5 - std::floor(s + 0.5);
    return f < 1e-9 || f > 1 - 1e-9;
  };
  for (const f64 degrees : {15.0, -70.0, 180.0}) {
    const f64 a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
    WarpSetup setup;
    setup.src = {40, 30}, setup.dst = {50, 44};
    setup.map(c, -s, 12.5, s, c, -3.25);
    setup.border = zubBorderConstant;
    for (const bool large : {false, true}) {
      const WarpExport<f64> warp = WARP(zubiWarpAffineNearest_64f_C1R);
      const BuiltSpec spec(setup, zubType64f, 1, large);
      const ZubWarpSpec record = spec.record();
      const TestImage<f64> src(Shape{setup.src}), dst(Shape{setup.dst});
      const TestImage<f64> before(dst);
      const warp::Area tile = warp::areaOf({}, setup.dst);
      ASSERT_EQ(warpTile(warp, large, src, dst, {}, {0, 0}, setup.dst, spec), zubOk);
      EXPECT_TRUE(matchesBy(
          dst,
          [&](Index x, Index y, int ch) {
            const f64* m = record.coeffs;
            const f64 sx = m[0] * x + m[1] * y + m[2], sy = m[3] * x + m[4] * y + m[5];
            // Near a tie the pixel is compared with itself and so passes whatever it holds.
            // Elsewhere the match has to be exact to the bit.
            return nearTie(sx) || nearTie(sy) ? dst(x, y, ch)
                                              : expectedAt(record, src, before, tile, x, y, ch);
          },
          [](f64 a, f64 b) { return sameBits(a, b); }))
          << degrees;
    }
  }
}

}  // namespace
}  // namespace zub::test
