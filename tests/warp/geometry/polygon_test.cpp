#include <gtest/gtest.h>

#include <cmath>

#include "support/random.hpp"
#include "warp/geometry/mapped_region.hpp"
#include "warp/geometry/smooth_edge.hpp"

namespace zub::warp {
namespace {

/// Positive inside, zero on the outline.
f64 depthIn(const Quad& quad, Vertex point) {
  f64 depth = INFINITY;
  for (int i = 0; i < 4; ++i) {
    const f64 turn = cross(quad[(i + 1) % 4] - quad[i], point - quad[i]);
    depth = std::min(depth, isClockwise(quad) ? turn : -turn);
  }
  return depth;
}

// Halves put many vertices and edges exactly on pixel centres and on the sides of the area.
TEST(Polygon, ScansExactlyThePixelsInside) {
  const auto half = [] { return f64(test::randomInt(-12, 32)) / 2; };
  for (int round = 0; round < 20000; ++round) {
    const Quad quad = {{{half(), half()}, {half(), half()}, {half(), half()}, {half(), half()}}};
    if (!isConvex(quad)) continue;
    const Size size = {test::randomInt(1, 12), test::randomInt(1, 12)};
    std::vector<Span> table(owniGetQuadRowRange(quad, boxOf(size), true, nullptr).count());
    const Region region = {owniGetQuadRowRange(quad, boxOf(size), isClockwise(quad), table.data()),
                           table.data()};
    for (Index y = 0; y < size.height; ++y) {
      for (Index x = 0; x < size.width; ++x) {
        const f64 depth = depthIn(quad, {f64(x), f64(y)});
        const bool isRoundedVertex = depth == 0 && (x == 0 || x == size.width - 1);
        ASSERT_TRUE(isRoundedVertex || region.contains({x, y}) == (depth >= 0)) << round;
      }
    }
  }
}

TEST(Polygon, SnapsEdgesAndDropsSlivers) {
  Span table[2];
  const Box area = {0, 0, 20, 20};
  EXPECT_EQ(owniGetQuadRowRange(Box{7 + 5e-14, 1, 9 - 5e-14, 2}.corners(), area, true, table),
            (Span{1, 2}));
  EXPECT_EQ(table[1], (Span{7, 9}));
  EXPECT_TRUE(owniGetQuadRowRange(Box{1, 3.2, 9, 3.8}.corners(), area, true, table).isEmpty());
  const Quad unbounded = Box{1, 1, INFINITY, 5}.corners();
  EXPECT_EQ(owniClassifyQuad(unbounded), QuadClass::folded);
  EXPECT_TRUE(owniGetQuadRowRange(unbounded, area, true, table).isEmpty());
}

TEST(Polygon, HasRoomToBeTrimmedTwice) {
  const Quad diamond = {{{0, -14}, {14, 0}, {0, 14}, {-14, 0}}};
  Polygon octagon = owniTrimPolygonToRect(Polygon(diamond), {-10, -10, 10, 10});
  for (Vertex& v : octagon) v = {0.92 * v.x + 0.38 * v.y, 0.92 * v.y - 0.38 * v.x};
  EXPECT_EQ(owniTrimPolygonToRect(octagon, {-10.3, -10.3, 10.3, 10.3}).count(), 12);
}

TEST(SmoothEdge, BlendsOutsidePixelsByTheReachOfTheEdge) {
  // The right edge crosses rows 0 to 2 at x = 1.25, 1.5 and 1.75.
  const Quad outline = {{{-5, -1}, {1, -1}, {2, 3}, {-5, 3}}};
  const Span columns[] = {{0, 1}, {0, 1}, {0, 1}};
  for (bool transposed : {false, true}) {
    s16 pixels[3][3];
    const auto at = [&](int x, int y) -> s16& { return transposed ? pixels[x][y] : pixels[y][x]; };
    for (int i = 0; i < 9; ++i) at(i % 3, i / 3) = i % 3 == 2 ? -201 : -100;
    Quad quad = outline;
    if (transposed) {
      for (Vertex& v : quad) std::swap(v.x, v.y);
    }
    const Span whole[] = {{0, 2}, {0, 2}};
    const Tile tile = {{reinterpret_cast<u8*>(pixels), 6}, areaOf({}, {3, 3}), {zubType16s, 1}};
    owniWarpSmoothEdge(tile, quad, isClockwise(quad),
                       transposed ? Region{{0, 1}, whole} : Region{{0, 2}, columns});
    EXPECT_EQ((std::array{at(2, 0), at(2, 1), at(2, 2), at(1, 1)}),
              (std::array<s16, 4>{-176, -151, -125, -100}));
  }
}

}  // namespace
}  // namespace zub::warp
