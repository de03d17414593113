// A perspective map whose last row is (0, 0, 1) is an affine one: with coefficients whose sums
// are exact, the perspective warps give the affine warps' pixels bit for bit, under every border.
#include <gtest/gtest.h>

#include "warp/perspective/perspective_case.hpp"

namespace zub::test {
namespace {

// Source x is c[0] * x + c[1] * y + c[2], and source y is the same sum with c[3] to c[5]. Keep the
// entries multiples of a small power of two, here eighths, so that no sum rounds: the first map
// takes (2, 1) to exactly (2.25, -0.75). An entry like 0.1 could round differently in the two
// warps and break the bitwise comparison.
struct Map {
  const char* what;
  f64 c[6];
};
// Destination to source, with turns, mirrors and shears; none only scales or shifts.
const Map maps[] = {
    {"turned and scaled", {0.75, -0.5, 1.25, 0.5, 0.75, -2.5}},
    {"mirrored and sheared", {-0.625, 0.25, 7.5, 0.125, 1.0, -1.75}},
    {"reduced beyond the source", {2.0, 0.5, -4.0, -0.25, 1.5, 1.0}},
};

const ZubBorderType borders[] = {zubBorderTransparent,
                                 zubBorderReplicate,
                                 zubBorderConstant,
                                 0xF0,
                                 0xF6,
                                 0x97,
                                 0x11,
                                 0xA6,
                                 0x51};

template <class T>
void checkSameAsAffine(const NamedWarp<T>& perspective, Warp<T> affine) {
  SCOPED_TRACE(perspective.name);
  const int channels = channelsOf(perspective.name).count;
  const ZubInterpolation interpolation = interpolationOf(perspective.name);
  for (const Map& map : maps) {
    for (const ZubBorderType border : borders) {
      SCOPED_TRACE(testing::Message() << map.what << ", border " << border);
      WarpSetup affineSetup;
      affineSetup.interpolation = interpolation;
      affineSetup.map(map.c[0], map.c[1], map.c[2], map.c[3], map.c[4], map.c[5]);
      affineSetup.border = border;
      affineSetup.c = 0.75;
      PerspectiveSetup setup;
      setup.interpolation = interpolation;
      // The last row makes the denominator 0 * x + 0 * y + 1 = 1, so dividing by it changes no
      // position.
      const f64 m[3][3] = {
          {map.c[0], map.c[1], map.c[2]}, {map.c[3], map.c[4], map.c[5]}, {0, 0, 1}};
      setup.map(m);
      setup.border = border;
      setup.c = 0.75;
      const BuiltSpec affineSpec(affineSetup, dataTypeOf<T>, channels, false);
      const PerspectiveSpec spec(setup, dataTypeOf<T>, channels);
      ASSERT_EQ(spec.initStatus(), affineSpec.initStatus());
      // The spec must still be recorded as perspective; otherwise the comparison would not show
      // that the perspective path agrees.
      ASSERT_EQ(spec.record().transformKind, u32(zubWarpPerspective));
      // A source with a margin, read where the in-memory flags allow.
      const TestImage<T> margined({{setup.src.width + 2, setup.src.height + 2}}, channels);
      // Column and row ranges include both ends, so {3, 8} is six columns. They are written for
      // the default destination size, which neither setup overrides here.
      for (const warp::Area tile : {warp::Area{{0, 10}, {0, 9}}, warp::Area{{3, 8}, {2, 8}},
                                    warp::Area{{10, 10}, {0, 0}}, warp::Area{{1, 4}, {6, 9}}}) {
        SCOPED_TRACE(testing::Message()
                     << "tile from " << tile.columns.first << ", " << tile.rows.first);
        const TestImage<T> want({setup.dst}, channels);
        // Both images start with the same pixels, so those outside the tile or left alone by the
        // border compare equal without a case of their own.
        const TestImage<T> got(want);
        const Point offset = {tile.columns.first, tile.rows.first};
        const Size size = tile.size();
        // The image is two pixels larger each way, so (1, 1) is the source's first pixel and one
        // margin pixel lies beyond every side.
        const T* const src = margined.address(1, 1);
        const ZubResult wantStatus =
            affine(src, margined.step(), want.address(offset.x, offset.y), want.step(),
                   {int(offset.x), int(offset.y)}, {int(size.width), int(size.height)},
                   affineSpec.get(), affineSpec.buffer());
        const ZubResult gotStatus =
            perspective.call(src, margined.step(), got.address(offset.x, offset.y), got.step(),
                             {int(offset.x), int(offset.y)}, {int(size.width), int(size.height)},
                             spec.get(), spec.buffer());
        // 8u linear and nearest of any type keep quiet where the affine warps find no pixel.
        if (gotStatus != zubWarnNoIntersection) {
          // The exemption works one way only: an affine warning where the perspective warp reports
          // success still fails. The pixels are compared in either case.
          EXPECT_EQ(gotStatus, wantStatus);
        }
        EXPECT_TRUE(matchesBy(
            got, [&](Index x, Index y, int c) { return want(x, y, c); },
            [](T a, T b) { return sameBits(a, b); }));
      }
    }
  }
}

// SAME(Nearest, 8u_C1R) joins the pieces into zubiWarpPerspectiveNearest_8u_C1R and
// zubiWarpAffineNearest_8u_C1R. T is deduced from both arguments, so a pair with different pixel
// types does not compile.
#define SAME(stem, type) \
  checkSameAsAffine(PERSPECTIVE(zubiWarpPerspective##stem##_##type), zubiWarpAffine##stem##_##type)

// A failed ASSERT leaves only the helper, so the warps listed after it still run.
TEST(WarpPerspective, GivesTheAffinePixelsForAnAffineMap) {
  SAME(Nearest, 8u_C1R);
  SAME(Nearest, 8u_C3R);
  SAME(Nearest, 8u_C4R);
  SAME(Nearest, 16u_C1R);
  SAME(Nearest, 16u_C3R);
  SAME(Nearest, 16u_C4R);
  SAME(Nearest, 16s_C1R);
  SAME(Nearest, 16s_C3R);
  SAME(Nearest, 16s_C4R);
  SAME(Nearest, 32f_C1R);
  SAME(Nearest, 32f_C3R);
  SAME(Nearest, 32f_C4R);
  SAME(Linear, 8u_C1R);
  SAME(Linear, 8u_C3R);
  SAME(Linear, 8u_C4R);
  SAME(Linear, 16u_C1R);
  SAME(Linear, 16u_C3R);
  SAME(Linear, 16u_C4R);
  SAME(Linear, 16s_C1R);
  SAME(Linear, 16s_C3R);
  SAME(Linear, 16s_C4R);
  SAME(Linear, 32f_C1R);
  SAME(Linear, 32f_C3R);
  SAME(Linear, 32f_C4R);
  SAME(Cubic, 8u_C1R);
  SAME(Cubic, 8u_C3R);
  SAME(Cubic, 8u_C4R);
  SAME(Cubic, 16u_C1R);
  SAME(Cubic, 16u_C3R);
  SAME(Cubic, 16u_C4R);
  SAME(Cubic, 16s_C1R);
  SAME(Cubic, 16s_C3R);
  SAME(Cubic, 16s_C4R);
  SAME(Cubic, 32f_C1R);
  SAME(Cubic, 32f_C3R);
  SAME(Cubic, 32f_C4R);
}

}  // namespace
}  // namespace zub::test
