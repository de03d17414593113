/*
 * Checks how a scaling warp divides a tile between a separable kernel and the code for the pixels
 * around it. The kernels and the cubic worker are replaced for two channels of 16u by functions
 * that mark their pixels and log their corners in the shared calls, so a test can check the
 * division from the log and the order of writes from the image. ScaleCall supplies a made-up
 * record and clears that log when constructed. The last test instead builds real specs to see
 * which borders get a resize plan.
 */
#include <gtest/gtest.h>

#include <vector>

#include "warp/affine/scale_tile.hpp"
#include "warp/affine/warp_case.hpp"

// Stand-ins for the kernels of a layout that no export has (two channels of 16u), which mark the
// pixels they are given and record their calls.
namespace zub::warp {
namespace {

// Corners are inclusive destination positions in call order. Both scale kernels log to the same
// list, so a test may drive only one path per reset.
struct Calls {
  std::vector<Corners> kernel, worker;
  ZubResult workerStatus = zubOk;
};
Calls calls;

// Both marks differ from the cleared image, 0, and from the border value, 7, so a pixel tells who
// wrote it last.
constexpr u16 kernelMark = 1000, workerMark = 2000;

// The step is in bytes and the width in pixels of two elements each.
void mark(u8* dst, Index step, Index width, Index height, u16 value) {
  for (Index y = 0; y < height; ++y) {
    for (Index x = 0; x < 2 * width; ++x)
      storeElement(reinterpret_cast<u16*>(dst + y * step) + x, value);
  }
}

}  // namespace

// These specializations must stand before cubic and linear below, whose templates would otherwise
// instantiate the general versions first.
template <>
void cubicScaleKernel<u16, 2>(const u8*, Index, u8* dst, Index dstStep, const Corners& corners,
                              const ZubWarpResizePlan&, u8*) {
  // The mark starts at dst as received, not at the corners, so a pointer that does not agree with
  // the corners shows up in the image.
  calls.kernel.push_back(corners);
  mark(dst, dstStep, corners.columns(), corners.rows(), kernelMark);
}

template <>
void linearScaleKernel<u16, 2>(const u8*, Index, u8* dst, Index dstStep, const Corners& corners,
                               u32, const u16*, const ZubWarpResizePlan&, u8*) {
  calls.kernel.push_back(corners);
  mark(dst, dstStep, corners.columns(), corners.rows(), kernelMark);
}

template <>
ZubResult cubicTile<u16, 2>(const TileCall& call) {
  const Area a = call.area();
  calls.worker.push_back({a.columns.first, a.rows.first, a.columns.last, a.rows.last});
  mark(call.dst, call.dstStep, call.size.width, call.size.height, workerMark);
  return calls.workerStatus;
}

}  // namespace zub::warp

namespace zub::test {
namespace {

using warp::calls;
using warp::Corners;
using warp::owniWarpSplitTile;

ZubResult cubic(const warp::TileCall& call) { return warp::cubicScaleTile<u16, 2>(call); }
ZubResult linear(const warp::TileCall& call) { return warp::linearScaleTile<u16, 2>(call); }

// Tests write EXPECT_TRUE(a == b) because EXPECT_EQ compares inside gtest, where lookup would
// search the namespace of Corners and not this one.
bool operator==(const Corners& a, const Corners& b) {
  return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}

// Top and bottom bands span the tile's full width. Side bands share a column with the inner part:
// for the full tile the left band is columns 0 to 10, though the inner part begins at 10.
TEST(WarpSplitTile, CutsTheTileIntoThePlansRectangleAndBandsAroundIt) {
  const Corners rect = {10, 20, 59, 79};
  struct Case {
    Point offset;
    Size size;
    int pieces;
    Corners inner;
    std::vector<Corners> bands;
  };
  // The last tile, columns 60 to 64 and rows 0 to 4, misses the rectangle. Intersecting gives x
  // from 60 to 59 and y from 20 to 4, an empty inner part that counts as 0 pieces.
  const Case cases[] = {
      {{12, 22}, {40, 40}, 1, {12, 22, 51, 61}, {}},
      {{0, 0},
       {100, 100},
       5,
       {10, 20, 59, 79},
       {{0, 0, 99, 19}, {0, 20, 10, 79}, {59, 20, 99, 79}, {0, 80, 99, 99}}},
      {{30, 30}, {40, 10}, 2, {30, 30, 59, 39}, {{59, 30, 69, 39}}},
      {{0, 70}, {20, 20}, 3, {10, 70, 19, 79}, {{0, 70, 10, 79}, {0, 80, 19, 89}}},
      {{60, 0}, {5, 5}, 0, {60, 20, 59, 4}, {}},
  };
  for (const Case& c : cases) {
    const warp::TileSplit split = owniWarpSplitTile(c.offset, c.size, rect);
    EXPECT_EQ(split.pieces(), c.pieces);
    EXPECT_TRUE(split.inner == c.inner);
    // The band count matters only if there is an inner part, so it is not read for 0 pieces.
    ASSERT_EQ(split.pieces() ? split.bandCount : 0, int(c.bands.size()));
    for (size_t k = 0; k < c.bands.size(); ++k) EXPECT_TRUE(split.bands[k] == c.bands[k]) << k;
  }
}

/// A call of a separable path on a tile of a record of the given border, whose regions and plan
/// are made up: the inner region and the plan's rectangle are columns 10..59 and rows 20..79, and
/// the outer region one more on each side.
struct ScaleCall {
  ZubWarpSpec spec = {};
  ZubWarpResizePlan plan = {};
  // One span per row, the first belonging to the region's first row: 60 spans for rows 20 to 79
  // and 62 for rows 19 to 80.
  std::vector<warp::Span> inner = std::vector<warp::Span>(60, {10, 59}),
                          outer = std::vector<warp::Span>(62, {9, 60});
  std::vector<u16> pixels = std::vector<u16>(100 * 100 * 2, 0);
  u16 value[2] = {7, 7};

  // The record points into this object's own vectors and plan, so a copy would still refer to the
  // original. Without an outer region its rows and ranges stay zero.
  explicit ScaleCall(u32 border, bool hasOuter) {
    spec.borderType = border;
    spec.numChannels = 2;
    spec.innerRowFirst = 20, spec.innerRowLast = 79;
    spec.innerRanges = inner.data();
    if (hasOuter) {
      spec.outerRowFirst = 19, spec.outerRowLast = 80;
      spec.outerRanges = outer.data();
    }
    plan.rect[0] = 10, plan.rect[1] = 20, plan.rect[2] = 59, plan.rect[3] = 79;
    spec.resizePlan = &plan;
    // This also resets workerStatus to zubOk, so a test must set the status after constructing its
    // ScaleCall.
    calls = {};
  }

  // The source is null because the marking functions never read it. A row is 100 pixels of two
  // u16, hence the step of 400 bytes; offset (20, 30) starts at element 6040.
  warp::TileCall tile(Point offset, Size size) {
    return {nullptr, 0,      reinterpret_cast<u8*>(pixels.data() + (offset.y * 100 + offset.x) * 2),
            400,     offset, size,
            &spec,   value,  nullptr};
  }
  u16 at(Index x, Index y) const { return pixels[(y * 100 + x) * 2]; }
};

TEST(WarpCubicScaleTile, GivesTheSeparableKernelPartsOf33By33AndMore) {
  {
    ScaleCall call(6, true);
    EXPECT_EQ(cubic(call.tile({0, 0}, {100, 100})), zubOk);
    ASSERT_EQ(calls.kernel.size(), 1u);
    EXPECT_TRUE(calls.kernel[0] == (Corners{10, 20, 59, 79}));
    ASSERT_EQ(calls.worker.size(), 4u);
    EXPECT_TRUE(calls.worker[1] == (Corners{0, 20, 10, 79}));
    // Column 10 belongs to both the inner part and the left band. It ends with the worker's mark,
    // which shows that the bands are written after the kernel, as column 59 does on the right.
    EXPECT_EQ(call.at(10, 50), warp::workerMark);
    EXPECT_EQ(call.at(11, 50), warp::kernelMark);
    EXPECT_EQ(call.at(59, 50), warp::workerMark);
  }
  {
    // A band's warning is dropped; an error stops the bands.
    ScaleCall call(7, true);
    calls.workerStatus = zubWarnNoIntersection;
    EXPECT_EQ(cubic(call.tile({0, 0}, {100, 100})), zubOk);
    ScaleCall failing(7, true);
    calls.workerStatus = zubErrSize;
    EXPECT_EQ(cubic(failing.tile({0, 0}, {100, 100})), zubErrSize);
    // The first band fails, and the other three are not attempted.
    EXPECT_EQ(calls.worker.size(), 1u);
  }
  // Both tiles lie inside the rectangle, so only their size matters: 32 in either direction is too
  // few, while 33 by 33 at the same offset goes to the kernel alone.
  for (const Size size : {Size{32, 40}, Size{40, 32}}) {
    // Too small a part: the worker takes the whole tile and its status comes back.
    ScaleCall call(1, false);
    calls.workerStatus = zubWarnNoIntersection;
    EXPECT_EQ(cubic(call.tile({20, 30}, size)), zubWarnNoIntersection);
    EXPECT_TRUE(calls.kernel.empty());
    ASSERT_EQ(calls.worker.size(), 1u);
    EXPECT_TRUE(calls.worker[0] == (Corners{20, 30, 20 + size.width - 1, 30 + size.height - 1}));
  }
  {
    ScaleCall call(1, false);
    EXPECT_EQ(cubic(call.tile({20, 30}, {33, 33})), zubOk);
    EXPECT_EQ(calls.kernel.size(), 1u);
    EXPECT_TRUE(calls.worker.empty());
  }
}

TEST(WarpLinearScaleTile, ComputesTheValidRectangleAndFillsAroundItForThePlainConstantWord) {
  struct Case {
    u32 border;
    bool hasOuter;
    Point offset;
    Size size;
    Corners computed;  ///< x0 > x1 when nothing is computed.
  };
  // Border 1 computes the whole tile, even beyond the plan's rectangle. Border 6 computes the
  // outer region, so columns 0 to 29 are cut to 9 to 29, and border 7 the inner one. A tile that
  // misses its region still returns zubOk.
  const Case cases[] = {
      {1, false, {0, 0}, {100, 100}, {0, 0, 99, 99}},
      {6, true, {0, 0}, {100, 100}, {9, 19, 60, 80}},
      {6, true, {0, 30}, {30, 10}, {9, 30, 29, 39}},
      {6, true, {70, 0}, {10, 10}, {1, 0, 0, 0}},
      {7, false, {70, 0}, {10, 10}, {1, 0, 0, 0}},
      {7, false, {5, 5}, {90, 90}, {10, 20, 59, 79}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "border " << c.border << " at " << c.offset.x);
    ScaleCall call(c.border, c.hasOuter);
    EXPECT_EQ(linear(call.tile(c.offset, c.size)), zubOk);
    const bool computes = c.computed.x0 <= c.computed.x1;
    ASSERT_EQ(calls.kernel.size(), computes ? 1u : 0u);
    if (computes) {
      EXPECT_TRUE(calls.kernel[0] == c.computed);
    }
    for (Index y = 0; y < 100; ++y) {
      for (Index x = 0; x < 100; ++x) {
        const bool inTile = x >= c.offset.x && x < c.offset.x + c.size.width && y >= c.offset.y &&
                            y < c.offset.y + c.size.height;
        const bool computed = computes && x >= c.computed.x0 && x <= c.computed.x1 &&
                              y >= c.computed.y0 && y <= c.computed.y1;
        // Around the computed part, border 6 fills the rest of the tile with 7 and border 7 leaves
        // it at 0. The loop covers the whole image, so writes outside the tile fail as well.
        const u16 expected = computed ? warp::kernelMark : inTile && c.border == 6 ? 7 : 0;
        ASSERT_EQ(call.at(x, y), expected) << x << ", " << y;
      }
    }
  }
}

TEST(WarpLinearScaleTile, IsNotPlannedForReplicateOrConstantWithSideFlags) {
  WarpSetup setup;
  setup.src = {40, 40}, setup.dst = {60, 60};
  // The map only scales and shifts, so the border alone decides whether there is a plan.
  setup.map(0.5, 0, 0.25, 0, 0.75, -1);
  setup.interpolation = zubInterpLinear;
  for (const ZubBorderType border : {1, 6, 7, 0x11, 0x16, 0xF6, 0xF1}) {
    setup.border = border;
    const BuiltSpec spec(setup, zubType16u, 1, false);
    // 0x11, 0x16, 0xF6 and 0xF1 count as flagged and must have no plan; the plain words 1, 6 and 7
    // must have one.
    const bool flagged = border > 0xF && ((border & 0xF) == 1 || (border & 0xF) == 6);
    EXPECT_EQ(spec.record().resizePlan == nullptr, flagged) << border;
  }
}

}  // namespace
}  // namespace zub::test
