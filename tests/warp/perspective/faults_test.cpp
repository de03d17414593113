// Positions that leave the source far or not as numbers, maps that disagree with the record's
// regions, source regions that reach past the image, and destinations beyond 31 bits of offset.
#include <gtest/gtest.h>

#include <limits>

#include "support/sparse_buffer.hpp"
#include "warp/perspective/perspective_case.hpp"

namespace zub::test {
namespace {

const struct {
  Warp<u8> call;
  ZubInterpolation interpolation;
} bytes[] = {
    {zubiWarpPerspectiveNearest_8u_C1R, zubInterpNearest},
    {zubiWarpPerspectiveLinear_8u_C1R, zubInterpLinear},
    {zubiWarpPerspectiveCubic_8u_C1R, zubInterpCubicBC},
};

/// A source whose pixels depend on the column only, so that a far position shows its column.
TestImage<u8> columns(Size size) {
  TestImage<u8> src({size});
  src.generate([](Index x, Index, int) { return u8(10 + 20 * x); });
  return src;
}

/// Replicated positions of 10^12 take the last column, not the first.
TEST(WarpPerspective, TakesTheNearEdgeForAFarReplicatedPosition) {
  const f64 far[3][3] = {{1, 0, 0}, {0, 1e-12, 0}, {0, 0, 1e-12}};
  for (const auto& one : bytes) {
    SCOPED_TRACE(one.interpolation);
    PerspectiveSetup setup;
    setup.interpolation = one.interpolation;
    setup.border = zubBorderReplicate;
    setup.map(far);
    const PerspectiveSpec spec(setup, zubType8u, 1);
    const TestImage<u8> src = columns(setup.src), dst({setup.dst});
    ASSERT_EQ(warpTile(one.call, src, dst, {0, 0}, setup.dst, spec.get(), spec.buffer()), zubOk);
    EXPECT_TRUE(matchesBy(
        dst, [&](Index x, Index, int) { return src(x == 0 ? 0 : setup.src.width - 1, 0); },
        [](u8 a, u8 b) { return a == b; }));
  }
}

/// A replicated cubic tap beyond the edge takes the edge pixel, but the weights stay those of the
/// position's own fraction: a column just past the edge and one a hundred pixels further, with
/// the same fraction, give the same bits.
TEST(WarpPerspectiveCubic, WeighsAFarReplicatedPositionByItsOwnFraction) {
  const f64 map[3][3] = {{98, 0, 9.3}, {0, 0.37, 0.21}, {0, 0, 1}};  // columns 9.3 and 107.3
  const auto check = [&]<class T>(Warp<T> warp, int channels) {
    PerspectiveSetup setup;
    setup.src = {8, 8};
    setup.dst = {2, 20};
    setup.interpolation = zubInterpCubicBC;
    setup.border = zubBorderReplicate;
    setup.b = 0.25;
    setup.c = 0.6;
    setup.map(map);
    const PerspectiveSpec spec(setup, dataTypeOf<T>, channels);
    TestImage<T> src({setup.src}, channels);
    src.generate([](Index x, Index y, int c) { return T(100 + 37 * ((x * 7 + y * 13 + c) % 11)); });
    const TestImage<T> dst({setup.dst}, channels);
    ASSERT_EQ(warpTile(warp, src, dst, {0, 0}, setup.dst, spec.get(), spec.buffer()), zubOk);
    for (Index y = 0; y < setup.dst.height; ++y)
      for (int c = 0; c < channels; ++c)
        EXPECT_TRUE(sameBits(dst(1, y, c), dst(0, y, c))) << y << ", " << c;
  };
  check(zubiWarpPerspectiveCubic_32f_C1R, 1);
  check(zubiWarpPerspectiveCubic_32f_C4R, 4);
  check(zubiWarpPerspectiveCubic_16u_C3R, 3);
}

/// Records whose maps give infinite columns, or no numbers at all: under replicate the first
/// takes the last column, the second index 0 with fraction 0, on every pixel.
TEST(WarpPerspective, TakesTheEdgeForPositionsThatAreNotFinite) {
  const f64 inf = std::numeric_limits<f64>::infinity();
  const struct {
    const char* what;
    f64 c[9];
    bool last;
  } maps[] = {
      {"infinite columns", {1, 0, inf, 0, 1, 0, 0, 0, 1}, true},
      {"0 / 0", {0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
  };
  for (const auto& one : bytes) {
    for (const auto& map : maps) {
      SCOPED_TRACE(testing::Message() << one.interpolation << ", " << map.what);
      PerspectiveSetup setup;
      setup.interpolation = one.interpolation;
      setup.border = zubBorderReplicate;
      const f64 away[3][3] = {{1, 0, 100}, {0, 1, 100}, {0, 0, 1}};  // no inner pixel
      setup.map(away);
      PerspectiveSpec spec(setup, zubType8u, 1);
      ZubWarpSpec record = spec.record();
      ASSERT_GT(record.innerRowFirst, record.innerRowLast);
      std::copy(std::begin(map.c), std::end(map.c), record.coeffs);
      warp::writeSpec(spec.mutableRecord(), record);
      const TestImage<u8> src = columns(setup.src), dst({setup.dst});
      ASSERT_EQ(warpTile(one.call, src, dst, {0, 0}, setup.dst, spec.get(), spec.buffer()), zubOk);
      EXPECT_TRUE(matchesBy(
          dst, [&](Index, Index, int) { return src(map.last ? setup.src.width - 1 : 0, 0); },
          [](u8 a, u8 b) { return a == b; }));
    }
  }
}

/// The inner region says that a pixel maps inside, but the map says otherwise: the warps read no
/// pixel outside the source (the images lie against guard pages), and nearest takes the edge.
template <class T>
void checkWildInnerPositions(Warp<T> warp, ZubInterpolation interpolation, int channels) {
  for (const ZubBorderType border : {0x07, 0x01, 0x06, 0xF0}) {
    for (const f64 far : {-1e6, 1e6, 3e9, -3e9}) {
      SCOPED_TRACE(testing::Message() << interpolation << ", border " << border << ", " << far);
      PerspectiveSetup setup;
      setup.interpolation = interpolation;
      setup.border = border;
      setup.src = {12, 12};
      PerspectiveSpec spec(setup, dataTypeOf<T>, channels);
      ZubWarpSpec record = spec.record();
      ASSERT_LE(record.innerRowFirst, record.innerRowLast);
      record.coeffs[2] = record.coeffs[5] = far;
      warp::writeSpec(spec.mutableRecord(), record);
      // All sides in memory: a margin of one pixel, which cubic may read.
      const Index margin = border == 0xF0 ? 1 : 0;
      const TestImage<T> src({{setup.src.width + 2 * margin, setup.src.height + 2 * margin}},
                             channels);
      const TestImage<T> dst({setup.dst}, channels);
      EXPECT_EQ(warp(src.address(margin, margin), src.step(), dst.data(), dst.step(), {0, 0},
                     {int(setup.dst.width), int(setup.dst.height)}, spec.get(), spec.buffer()),
                zubOk);
      if (interpolation == zubInterpNearest) {
        const Index edge = margin + (far < 0 ? 0 : setup.src.width - 1);
        EXPECT_TRUE(matchesBy(
            dst, [&](Index, Index, int c) { return src(edge, edge, c); },
            [](T a, T b) { return sameBits(a, b); }));
      }
    }
  }
}

/// A cubic source region that reaches past the image is cut to it; its taps beyond the region
/// come from the image, and none from beyond it, with the image against a guard page at either
/// end and the source pointer at the region's first pixel.
template <class T>
void checkRegionPastTheImage(Warp<T> warp, int channels, const PerspectiveSetup& setup,
                             ZubRoiRect cut, Point offset, Size size) {
  const PerspectiveSpec spec(setup, dataTypeOf<T>, channels);
  EXPECT_EQ(spec.initStatus(), zubOk);  // the outer range replaces the warning of the cut
  const ZubWarpSpec record = spec.record();
  EXPECT_EQ(record.borderType, u32(zubBorderTransparent));
  EXPECT_EQ(record.srcRoiX, cut.x);
  EXPECT_EQ(record.srcRoiY, cut.y);
  EXPECT_EQ(record.srcRoiWidth, cut.width);
  EXPECT_EQ(record.srcRoiHeight, cut.height);
  s32 bufferSize = 0;
  ASSERT_EQ(zubiWarpGetBufferSize(spec.get(), {int(size.width), int(size.height)}, &bufferSize),
            zubOk);
  const GuardedBuffer buffer(bufferSize);
  for (const Edge guarded : {Edge::back, Edge::front}) {
    const TestImage<T> src({setup.src, {.guarded = guarded}}, channels), dst({setup.dst}, channels);
    EXPECT_EQ(warp(src.address(cut.x, cut.y), src.step(), dst.address(offset.x, offset.y),
                   dst.step(), {int(offset.x), int(offset.y)}, {int(size.width), int(size.height)},
                   spec.get(), buffer.data()),
              zubOk);
  }
}

TEST(WarpPerspectiveCubic, ReadsOnlyTheImageAroundARegionPastIt) {
  {
    SCOPED_TRACE("32f C4, forward, transparent");
    PerspectiveSetup setup;
    setup.src = {169, 137};
    setup.dst = {77, 232};
    setup.srcRoi = {81, 113, 218, 218};
    setup.interpolation = zubInterpCubicBC;
    setup.direction = zubWarpForward;
    setup.map({{0.335625, 0.035625, 0.035625}, {0.035625, 0.335625, 0}, {-0.0, 0, 1}});
    setup.c = -45.609375;
    checkRegionPastTheImage<f32>(zubiWarpPerspectiveCubic_32f_C4R, 4, setup, {81, 113, 88, 24},
                                 {17, 20}, {60, 212});
  }
  {
    SCOPED_TRACE("8u C3, backward, replicate");
    PerspectiveSetup setup;
    setup.src = {107, 165};
    setup.dst = {294, 294};
    setup.srcRoi = {45, 155, 58, 30};
    setup.interpolation = zubInterpCubicBC;
    setup.border = zubBorderReplicate;
    setup.map({{0, 0.5, 3.875}, {0.03875, 1.038125, 3.875}, {0, 0, 1}});
    checkRegionPastTheImage<u8>(zubiWarpPerspectiveCubic_8u_C3R, 3, setup, {45, 155, 58, 10},
                                {244, 82}, {50, 197});
  }
}

TEST(WarpPerspective, KeepsInnerPixelsInTheSource) {
  checkWildInnerPositions(zubiWarpPerspectiveNearest_8u_C3R, zubInterpNearest, 3);
  checkWildInnerPositions(zubiWarpPerspectiveNearest_32f_C1R, zubInterpNearest, 1);
  checkWildInnerPositions(zubiWarpPerspectiveLinear_8u_C1R, zubInterpLinear, 1);
  checkWildInnerPositions(zubiWarpPerspectiveLinear_16s_C1R, zubInterpLinear, 1);
  checkWildInnerPositions(zubiWarpPerspectiveLinear_32f_C4R, zubInterpLinear, 4);
  checkWildInnerPositions(zubiWarpPerspectiveCubic_8u_C1R, zubInterpCubicBC, 1);
  checkWildInnerPositions(zubiWarpPerspectiveCubic_16u_C3R, zubInterpCubicBC, 3);
}

/// Rows 2^30 bytes apart, so that the tile's rows lie up to 9 GiB from the destination's first:
/// the same pixels as at a short step.
TEST(WarpPerspective, ReachesRowsBeyond31BitsOfOffset) {
  const f64 map[3][3] = {{1.1, 0.2, -0.5}, {-0.1, 0.9, 0.3}, {0.01, 0.005, 1}};
  for (const auto& one : bytes) {
    for (const ZubBorderType border : {zubBorderTransparent, zubBorderConstant}) {
      SCOPED_TRACE(testing::Message() << one.interpolation << ", border " << border);
      PerspectiveSetup setup;
      setup.interpolation = one.interpolation;
      setup.border = border;
      setup.map(map);
      const PerspectiveSpec spec(setup, zubType8u, 1);
      // Zeros, as the untouched pages of the wide destination read.
      const TestImage<u8> src({setup.src}),
          dst({setup.dst}, 1, std::vector<u8>(setup.dst.width * setup.dst.height));
      const Point offset = {1, 2};
      const Size size = {10, 8};
      const ZubResult status =
          warpTile(one.call, src, dst, offset, size, spec.get(), spec.buffer());
      const int step = 1 << 30;
      SparseBuffer rows(Index{step} * setup.dst.height);
      u8* const first = rows.data() + offset.y * Index{step} + offset.x;
      ASSERT_EQ(one.call(src.data(), src.step(), first, step, {int(offset.x), int(offset.y)},
                         {int(size.width), int(size.height)}, spec.get(), spec.buffer()),
                status);
      for (Index y = offset.y; y < offset.y + size.height; ++y)
        for (Index x = offset.x; x < offset.x + size.width; ++x)
          ASSERT_EQ(rows.data()[y * step + x], dst(x, y)) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace zub::test
