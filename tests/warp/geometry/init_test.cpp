/*
 * Checks the calls that size and fill warp records for affine, perspective and quadrilateral maps,
 * and the buffer-size queries that read a filled record. A case struct holds a working set of
 * arguments; a test changes the few it is about, asks for the size, runs the matching Init in a
 * block of that size and compares the header and tables with values worked out by hand. The size
 * query has to come first, because a guarded block of exactly that size is what exposes an Init
 * that writes more than was promised. Negative statuses are errors and end a call, while positive
 * ones are warnings after which the record is still filled and read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/guarded_buffer.hpp"
#include "warp/geometry/mapped_region.hpp"
#include "warp/geometry/record.hpp"
#include "zubip/warp.h"

namespace zub::warp {
namespace {

using test::GuardedBuffer;

constexpr f64 identity[2][3] = {{1, 0, 0}, {0, 1, 0}};
// Moves source columns 0 to 9 to -100.5 to -91.5, far off any destination used here. The half
// pixel keeps the map from being a whole shift, so it goes through the row tables instead of the
// shift record.
constexpr f64 farLeft[2][3] = {{1, 0, -100.5}, {0, 1, 0}};
constexpr f64 nan = std::numeric_limits<f64>::quiet_NaN();
constexpr Index shiftBytes = sizeof(ZubWarpExactShift);

/// An affine record in a block of exactly the queried size, against a guard page.
struct AffineCase {
  ZubRoiSize src = {10, 10}, dst = {10, 10};
  ZubDataType type = zubType32f;
  f64 coeffs[2][3] = {{1, 0, 0}, {0, 1, 0}};
  ZubInterpolation interpolation = zubInterpLinear;
  ZubWarpDirection direction = zubWarpForward;
  ZubBorderType border = zubBorderTransparent;
  // Only the cubic Init receives these two. With b at 0 a cubic whole-pixel shift still gets a
  // shift record; a test that wants the general path has to change b or use a fractional shift.
  f64 b = 0, c = 0.5;
  f64 value[4] = {1, 2, 3, 4};
  s32 channels = 1;

  // The parameter is a reference to a 2 by 3 array, so a map of another shape does not compile and
  // the copy of sizeof coeffs bytes matches its source.
  AffineCase& with(const f64 (&map)[2][3]) {
    std::memcpy(coeffs, map, sizeof coeffs);
    return *this;
  }

  ZubResult size(s32& specSize, s32& initSize) const {
    return zubiWarpAffineGetSize(src, dst, type, coeffs, interpolation, direction, border,
                                 &specSize, &initSize);
  }

  // Calls the Init that belongs to the interpolation; whatever is neither nearest nor linear ends
  // in the cubic one. Only that one takes initBuffer, so the other two may be called with a null
  // buffer.
  ZubResult init(void* spec, u8* initBuffer) const {
    auto* record = static_cast<ZubWarpSpec*>(spec);
    switch (interpolation) {
      case zubInterpNearest:
        return zubiWarpAffineNearestInit(src, dst, type, coeffs, direction, channels, border, value,
                                         0, record);
      case zubInterpLinear:
        return zubiWarpAffineLinearInit(src, dst, type, coeffs, direction, channels, border, value,
                                        0, record);
      default:
        return zubiWarpAffineCubicInit(src, dst, type, coeffs, direction, channels, b, c, border,
                                       value, 0, record, initBuffer);
    }
  }

  // The spec is a copy of the header, but its table pointers still lead into the block. The block
  // is therefore owned here, and the tables can be read only while this object lives.
  struct Built {
    ZubResult sizeStatus, status;
    s32 specSize, initSize;
    ZubWarpSpec spec;
    std::unique_ptr<GuardedBuffer> block;
  };

  // Queries, allocates, fills and then copies the header out. A warning from the query does not
  // stop the sequence, since the tests need to see that the Init of a missed source also fits the
  // queried size.
  Built build() const {
    Built built = {};
    built.sizeStatus = size(built.specSize, built.initSize);
    EXPECT_GE(built.sizeStatus, 0);
    built.block = std::make_unique<GuardedBuffer>(built.specSize);
    // The scratch buffer is gone when this returns while the block survives, so everything a test
    // reads later through the record has to lie in the block.
    GuardedBuffer scratch(built.initSize);
    built.status = init(built.block->data(), scratch.data());
    built.spec = readSpec(built.block->data());
    return built;
  }
};

// Goes through loadElement instead of indexing the table, because the record may stand at an
// address that is not aligned for a Span, as in the test with the odd address.
Span rowOf(const Span* table, Index i) { return loadElement(table + i); }

// A whole-pixel shift needs no row tables, so the record is the fixed part plus one shift record.
// Shifted by 3 and -2, source column 0 lands on destination column 3, the first one covered, and
// source row 9 on row 7, the last one.
TEST(AffineInit, ExactShiftTakesTheRecordAndNoTables) {
  AffineCase shift;
  shift.interpolation = zubInterpNearest;
  shift.coeffs[0][2] = 3, shift.coeffs[1][2] = -2;
  const auto built = shift.build();
  EXPECT_EQ(built.specSize, fixedBytes + shiftBytes);
  EXPECT_EQ(built.initSize, 64);
  ASSERT_EQ(built.status, zubOk);
  const ZubWarpSpec& spec = built.spec;
  EXPECT_EQ(spec.specId, plainAffineId);
  ASSERT_NE(spec.exactShift, nullptr);
  const ZubWarpExactShift record = loadElement(spec.exactShift);
  EXPECT_EQ(record.shiftX, 3);
  EXPECT_EQ(record.shiftY, -2);
  EXPECT_EQ(record.backShiftX, -3);
  EXPECT_EQ(record.backShiftY, 2);
  EXPECT_EQ(record.angle, 360);
  EXPECT_EQ(record.dstX0, 3);
  EXPECT_EQ(record.dstY1, 7);
  EXPECT_EQ(spec.innerRanges, nullptr);
  EXPECT_EQ(spec.outerRanges, nullptr);
  // The translation is kept in the shift record alone; the coefficient in the header stays 0
  // although the map moves by 3.
  EXPECT_EQ(spec.coeffs[2], 0);

  // A backward map gives the source for a destination, so its sign is turned: source = destination
  // - 5 means that the image moves by +5.
  AffineCase backward = shift;
  backward.direction = zubWarpBackward;
  backward.coeffs[0][2] = -5, backward.coeffs[1][2] = 3;
  const auto back = backward.build();
  const ZubWarpExactShift record2 = loadElement(back.spec.exactShift);
  EXPECT_EQ(record2.shiftX, 5);
  EXPECT_EQ(record2.shiftY, -3);
}

// A shift of -20 puts source columns 0 to 9 at -20 to -11, wholly left of the destination. The
// record still exists but is not filled, so its angle is 0 instead of the 360 of a usable shift.
// With the replicate border there is something to write in every pixel, and the same shift is no
// longer a warning.
TEST(AffineInit, ExactShiftOffTheDestination) {
  for (ZubInterpolation interpolation : {zubInterpNearest, zubInterpCubicBC}) {
    AffineCase miss;
    miss.interpolation = interpolation;
    miss.coeffs[0][2] = -20;
    const auto built = miss.build();  // the cubic record must fit the queried size
    EXPECT_EQ(built.sizeStatus, zubWarnNoIntersection);
    EXPECT_EQ(built.status, zubWarnNoIntersection);
    EXPECT_EQ(built.spec.initStatus, zubWarnNoIntersection);
    ASSERT_NE(built.spec.exactShift, nullptr);
    EXPECT_EQ(loadElement(built.spec.exactShift).angle, 0);  // left all zero
    miss.border = zubBorderReplicate;
    EXPECT_EQ(miss.build().status, zubOk);
  }
}

TEST(AffineInit, CubicWithoutBTakesTheGeneralPath) {
  AffineCase cubic;
  cubic.interpolation = zubInterpCubicBC;
  cubic.coeffs[0][2] = 2;
  // The shift by 2 is whole, so it is this value alone that rules out the shift record: with b at
  // 0.5 the cubic kernel also weighs the neighbours at a whole position, and copying pixels would
  // give another result.
  cubic.b = 0.5;
  const auto built = cubic.build();
  EXPECT_EQ(built.spec.exactShift, nullptr);
  EXPECT_NE(built.spec.innerRanges, nullptr);
  EXPECT_EQ(built.spec.cubicB, 0.5);
}

TEST(AffineInit, MissedSourceWarnsUnlessTheBorderFills) {
  AffineCase linear;
  linear.with(farLeft);
  const auto built = linear.build();
  // With no row to describe, the size still includes a single 8-byte span and the 16 bytes that
  // the ten-row tables of other tests carry as well.
  EXPECT_EQ(built.specSize, fixedBytes + 8 + 16);
  EXPECT_EQ(built.sizeStatus, zubWarnNoIntersection);
  EXPECT_EQ(built.status, zubWarnNoIntersection);
  // An empty row range is stored as -1 to -2. The last row lies below the first, so a loop from
  // first to last runs zero times without a separate test.
  EXPECT_EQ(built.spec.innerRowFirst, -1);
  EXPECT_EQ(built.spec.innerRowLast, -2);

  linear.interpolation = zubInterpNearest;
  linear.border = zubBorderReplicate;
  EXPECT_EQ(linear.build().status, zubOk);

  // The pixel centres miss, the halo of one pixel reaches the first column.
  AffineCase halo;
  // Source columns 0 to 9 land on -9.5 to -0.5, so no destination pixel lies among them. The
  // constant border widens the source to column 10, which lands on 0.5, and this brings in
  // destination column 0 and nothing else. The inner range is empty while the outer one is not,
  // and the status is ok.
  halo.border = zubBorderConstant;
  halo.coeffs[0][2] = -9.5;
  const auto touching = halo.build();
  EXPECT_EQ(touching.status, zubOk);
  EXPECT_EQ(touching.spec.innerRowLast, -2);
  EXPECT_EQ(touching.spec.outerRowFirst, 0);
  EXPECT_EQ(rowOf(touching.spec.outerRanges, 0), (Span{0, 0}));

  // Four cubic taps never fit in three source columns, so no row can be an inner one. The
  // replicate border supplies the missing taps, which is why the empty inner range brings no
  // warning.
  AffineCase small;
  small.interpolation = zubInterpCubicBC;
  small.border = zubBorderReplicate;
  small.src = {3, 3};
  small.coeffs[0][2] = 0.25;
  const auto single = small.build();
  EXPECT_EQ(single.status, zubOk);
  EXPECT_EQ(single.spec.innerRowLast, -2);
}

// Fields that nearest sampling does not use must be zero and not left over from the block. The
// third matrix row belongs to them: even its last element, which would be 1 in a full matrix, is 0
// here.
TEST(AffineInit, NearestLeavesTheRestZero) {
  AffineCase nearest;
  nearest.interpolation = zubInterpNearest;
  nearest.border = zubBorderConstant;
  nearest.channels = 3;
  nearest.coeffs[0][2] = 0.5;
  const auto built = nearest.build();
  ASSERT_EQ(built.status, zubOk);
  const ZubWarpSpec& spec = built.spec;
  EXPECT_EQ(spec.cubicB, 0);
  EXPECT_EQ(spec.cubicC, 0);
  EXPECT_EQ(spec.resizePlan, nullptr);
  EXPECT_EQ(spec.coeffs[6], 0);
  EXPECT_EQ(spec.coeffs[8], 0);
  // The record holds the map from destination to source. The forward shift of 0.5 therefore
  // appears as -0.5.
  EXPECT_EQ(spec.coeffs[2], -0.5);
  // Three channels take three border values, 1, 2 and 3. The fourth stays 0 although the caller's
  // array has a 4 there.
  EXPECT_EQ(spec.borderValue[2], 3);
  EXPECT_EQ(spec.borderValue[3], 0);
  EXPECT_EQ(spec.interpolation, u32(zubInterpNearest));
}

TEST(AffineInit, CubicConstantOuterRegionReachesBothFarSides) {
  // Side flags do not take the outer region away.
  for (ZubBorderType border : {0x06, 0x46, 0xF6}) {
    SCOPED_TRACE(border);
    AffineCase cubic;
    cubic.interpolation = zubInterpCubicBC;
    cubic.border = border;
    cubic.dst = {20, 20};
    cubic.coeffs[0][2] = 0.5, cubic.coeffs[1][2] = 0.5;
    const auto built = cubic.build();
    ASSERT_EQ(built.status, zubOk);
    // Source -2 to 11 maps to -1.5 to 11.5.
    EXPECT_EQ(built.spec.outerRowFirst, 0);
    EXPECT_EQ(built.spec.outerRowLast, 11);
    EXPECT_EQ(rowOf(built.spec.outerRanges, 11), (Span{0, 11}));
    // Only the border without side flags has these inner rows, since a flag lets the taps read
    // past its side and moves that limit. Source 1 to 8 maps to 1.5 to 8.5, and the whole rows in
    // between are 2 to 8.
    if (border == zubBorderConstant) {
      // The inner rows are those of source 1 to 8.
      EXPECT_EQ(built.spec.innerRowFirst, 2);
      EXPECT_EQ(built.spec.innerRowLast, 8);
    }
  }
}

// One call with one or more bad arguments. The query and the Init have separate expected statuses
// because they do not make the same checks in the same order.
struct BadArguments {
  ZubBorderType border;
  ZubRoiSize src;
  ZubDataType type;
  ZubInterpolation interpolation;
  f64 c00;
  ZubResult sizeStatus, initStatus;
};

// A row with two faults shows which check runs first. An empty source is reported before an
// unknown type, but a source one pixel wide only after it: {0, 100} with type 2 is a size error,
// {1, 100} with type 2 a type error. For a source that is too big the query reports the size first
// and the Init the type.
TEST(AffineInit, ChecksInOrder) {
  const BadArguments cases[] = {
      {0x10, {10, 10}, zubType8u, zubInterpLinear, 1, zubErrBorder, zubErrBorder},
      {0x100, {10, 10}, zubType8u, zubInterpLinear, 1, zubErrBorder, zubErrBorder},
      {0xF0, {1, 100}, zubType8u, zubInterpLinear, 1, zubErrSize, zubErrSize},
      {0xF0, {0, 100}, 2, zubInterpLinear, 1, zubErrSize, zubErrSize},
      {0xF0, {1, 100}, 2, zubInterpLinear, 1, zubErrDataType, zubErrDataType},
      {0xF1, {0x2000000, 10}, zubType8u, zubInterpLinear, 1, zubErrTooBig, zubErrTooBig},
      {0xF1, {0x2000000, 10}, 2, zubInterpLinear, 1, zubErrTooBig, zubErrDataType},
      {0xF7, {10, 10}, zubType8u, zubInterpCubic, 1, zubErrInterpolation, zubOk},
      {0xF7, {10, 10}, zubType8u, zubInterpLinear, 0, zubErrCoefficients, zubErrCoefficients},
      // Not finite, or with a determinant below the epsilon of a double: nothing to invert.
      {0xF7, {10, 10}, zubType8u, zubInterpLinear, nan, zubErrCoefficients, zubErrCoefficients},
      {0xF7, {10, 10}, zubType8u, zubInterpLinear, 1e-9, zubErrCoefficients, zubErrCoefficients},
  };
  for (const BadArguments& bad : cases) {
    SCOPED_TRACE(testing::Message() << "border " << bad.border << " width " << bad.src.width);
    AffineCase call;
    call.border = bad.border;
    call.src = bad.src;
    call.type = bad.type;
    call.interpolation = bad.interpolation;
    call.coeffs[0][0] = bad.c00;
    // One scale of 1e-9 alone gives a determinant of 1e-9, which is well above the double epsilon
    // of about 2.2e-16 and would be accepted. With both scales it is 1e-18 and has to be refused.
    if (bad.c00 == 1e-9) call.coeffs[1][1] = 1e-9;
    // A value that no query returns, so that the check below can tell an untouched output from a
    // written one: a failing query must leave the size alone.
    s32 specSize = -7, initSize = -7;
    EXPECT_EQ(call.size(specSize, initSize), bad.sizeStatus);
    if (bad.sizeStatus < 0) {
      EXPECT_EQ(specSize, -7);
    }
    // The Init is tried even where the query failed and gave no size, hence a block of fixed size
    // that is ample for these small cases.
    std::vector<u8> block(4096);
    // The Init functions are chosen by name and take no interpolation, so the row with an
    // unsupported one is an error for the query only. Going back to linear also keeps the null
    // scratch buffer away from the cubic Init.
    call.interpolation = zubInterpLinear;
    EXPECT_EQ(call.init(block.data(), nullptr), bad.initStatus);
  }

  AffineCase call;
  std::vector<u8> block(4096);
  const auto* record = reinterpret_cast<ZubWarpSpec*>(block.data());
  // The 1 asks for the smooth edge, which border 0xF1 does not allow. The last call of this test
  // makes the same request with 0xF0 and succeeds.
  EXPECT_EQ(zubiWarpAffineLinearInit({10, 10}, {10, 10}, zubType8u, identity, 0, 1, 0xF1, nullptr,
                                     1, reinterpret_cast<ZubWarpSpec*>(block.data())),
            zubErrMode);
  // Border 6 needs a border value, so a null one is refused; the calls below with border 7 pass
  // null and fail for other reasons, or not at all on its account.
  EXPECT_EQ(zubiWarpAffineLinearInit({10, 10}, {10, 10}, zubType8u, identity, 0, 1, 6, nullptr, 0,
                                     const_cast<ZubWarpSpec*>(record)),
            zubErrNullPtr);
  EXPECT_EQ(zubiWarpAffineLinearInit({10, 10}, {10, 10}, zubType8u, identity, 2, 1, 7, nullptr, 0,
                                     const_cast<ZubWarpSpec*>(record)),
            zubErrDirection);
  EXPECT_EQ(zubiWarpAffineLinearInit({10, 10}, {10, 10}, zubType8u, identity, 0, 2, 7, nullptr, 0,
                                     const_cast<ZubWarpSpec*>(record)),
            zubErrNumChannels);
  // Unlike the linear and nearest forms, the cubic one needs its scratch buffer and reports a null
  // one.
  EXPECT_EQ(zubiWarpAffineCubicInit({10, 10}, {10, 10}, zubType8u, identity, 0, 1, 0, 0.5, 7,
                                    nullptr, 0, const_cast<ZubWarpSpec*>(record), nullptr),
            zubErrNullPtr);
  for (ZubBorderType accepted : {0xF0, 0xF1, 0xF6, 0xF7, 7}) {
    EXPECT_EQ(zubiWarpAffineLinearInit({10, 10}, {10, 10}, zubType8u, identity, 0, 1, accepted,
                                       call.value, 0, const_cast<ZubWarpSpec*>(record)),
              zubOk);
  }
  EXPECT_EQ(zubiWarpAffineLinearInit({10, 10}, {10, 10}, zubType8u, identity, 0, 1, 0xF0, nullptr,
                                     1, const_cast<ZubWarpSpec*>(record)),
            zubOk);
}

// The width 0x100000002 would become 2 if it were cut to 32 bits, and 2 is a valid width. The
// error therefore proves that the size is checked before any narrowing, for the source in the
// query and for the destination in the Init.
TEST(AffineInit, LargeFormsUseTheWholeSizes) {
  const ZubRoiSizeL wide = {0x100000002, 10}, fits = {10, 10};
  s64 specSize = 0, initSize = 0;
  EXPECT_EQ(zubiWarpAffineGetSize_L(wide, fits, zubType8u, identity, zubInterpLinear, 0, 7,
                                    &specSize, &initSize),
            zubErrTooBig);
  std::vector<u8> block(4096);
  auto* spec = reinterpret_cast<ZubWarpSpec*>(block.data());
  EXPECT_EQ(zubiWarpAffineNearestInit_L(fits, wide, zubType8u, identity, 0, 1, 7, nullptr, 0, spec),
            zubErrTooBig);
  ASSERT_EQ(zubiWarpAffineGetSize_L(fits, fits, zubType8u, identity, zubInterpLinear, 0, 7,
                                    &specSize, &initSize),
            zubOk);
  GuardedBuffer buffer(specSize);
  auto* large = buffer.as<ZubWarpSpec>();
  ASSERT_EQ(zubiWarpAffineLinearInit_L(fits, fits, zubType8u, identity, 0, 1, 7, nullptr, 0, large),
            zubOk);
  EXPECT_EQ(readSpec(large).specId, largeAffineId);
  s32 bytes = 0;
  s64 largeBytes = 0;
  const ZubRoiSizeL tile = {10, 10};
  // A record from the large form carries its own id, and the 32-bit query must refuse it instead
  // of reading it as one of its own.
  EXPECT_EQ(zubiWarpGetBufferSize(large, {10, 10}, &bytes), zubErrSpecMismatch);
  EXPECT_EQ(zubiWarpGetBufferSize_L(large, tile, &largeBytes), zubOk);
  EXPECT_EQ(largeBytes, 128);
}

// ---- The resize plan ----

struct PlanCase {
  ZubDataType type;
  ZubInterpolation interpolation;
  f64 scaleX, scaleY;
  ZubBorderType border;
  bool planned;
};

// Neighbouring rows differ in what decides about the plan: linear has one for 32f but not for 8u,
// and cubic 16u has one at a scale of 0.7 but not at 0.5. A missing plan is not an error, as the
// row tables serve every map.
TEST(AffineInit, ResizePlanOnlyWhereItServes) {
  const PlanCase cases[] = {
      {zubType32f, zubInterpLinear, 2, 2, 7, true},
      {zubType8u, zubInterpLinear, 2, 2, 7, false},
      {zubType16u, zubInterpCubicBC, 0.5, 1, 7, false},
      {zubType16u, zubInterpCubicBC, 0.7, 1, 7, true},
      {zubType64f, zubInterpCubicBC, 2, 2, 7, false},
      {zubType16s, zubInterpLinear, 2, 3, 6, true},
      {zubType16s, zubInterpLinear, 2, 3, 1, true},
      {zubType8u, zubInterpCubicBC, 2, 2, 0xF6, true},
  };
  for (const PlanCase& plan : cases) {
    SCOPED_TRACE(testing::Message()
                 << plan.type << " " << plan.interpolation << " " << plan.scaleX);
    AffineCase call;
    call.type = plan.type;
    call.interpolation = plan.interpolation;
    call.border = plan.border;
    call.b = 0.5, call.c = 0.3;
    call.dst = {40, 40};
    call.coeffs[0][0] = plan.scaleX, call.coeffs[1][1] = plan.scaleY;
    call.coeffs[0][2] = 0.25;
    const auto built = call.build();  // the plan must fit the queried size
    ASSERT_GE(built.status, 0);
    ASSERT_EQ(built.spec.resizePlan != nullptr, plan.planned);
    if (!plan.planned) continue;
    const ZubWarpResizePlan record = loadElement(built.spec.resizePlan);
    EXPECT_EQ(record.xAxis.invScale, 1 / plan.scaleX);
    EXPECT_EQ(record.xAxis.srcLen, 10);
    if (plan.interpolation == zubInterpCubicBC) {
      // The weights are aligned to 32 bytes wherever the block starts, so the queried size has to
      // include room for the padding; the plain indexing below relies on that alignment too.
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(record.yAxis.weights) % 32, 0u);
      const f32* w = record.xAxis.weights;
      // Each position has four weights in a row, and they must add up to 1 or a flat image would
      // change its brightness. The tolerance covers rounding to 32-bit floats.
      EXPECT_NEAR(w[0] + w[1] + w[2] + w[3], 1, 1e-6);
    }
  }
}

// Destination column d reads source (d - 1) / 2. Column 0 lies at -0.5 and is stored as index -1
// with weight 0.5, halfway between the border pixel and source column 0. The lead and tail counts
// mark the columns whose taps need the border, so that those in between can be read directly.
TEST(AffineInit, LinearPlanTablesAtTheEdges) {
  AffineCase constant;
  constant.border = zubBorderConstant;
  constant.dst = {30, 30};
  constant.coeffs[0][0] = 2, constant.coeffs[1][1] = 2;
  constant.coeffs[0][2] = 1;  // destination column 0 reads source -0.5
  const auto built = constant.build();
  ASSERT_NE(built.spec.resizePlan, nullptr);
  const ZubWarpResizePlan plan = loadElement(built.spec.resizePlan);
  // The outer region of the source -1 to 10 reaches columns 0 to 21.
  EXPECT_EQ(plan.rect[0], 0);
  EXPECT_EQ(plan.rect[2], 21);
  EXPECT_EQ(loadElement(plan.xAxis.index), -1);
  EXPECT_EQ(loadElement(plan.xAxis.weights), 0.5f);
  EXPECT_EQ(plan.xAxis.leadCount, 1);  // column 0 only
  EXPECT_EQ(plan.xAxis.tailCount, 3);  // columns 19 to 21, whose right tap leaves the source

  // Replicate covers the whole destination and keeps both taps inside the source. Column 29 reads
  // source 14, which becomes the last pair, 8 and 9, with the full weight on 9; column 0 reads
  // -0.5 and becomes the pair 0 and 1 with the full weight on 0.
  AffineCase replicate = constant;
  replicate.border = zubBorderReplicate;
  const auto repeated = replicate.build();
  const ZubWarpResizePlan edge = loadElement(repeated.spec.resizePlan);
  EXPECT_EQ(edge.rect[2], 29);
  EXPECT_EQ(loadElement(edge.xAxis.index + 29), 8);
  EXPECT_EQ(loadElement(edge.xAxis.weights + 29), 1.0f);
  EXPECT_EQ(loadElement(edge.xAxis.index), 0);
  EXPECT_EQ(loadElement(edge.xAxis.weights), 0.0f);
}

TEST(AffineInit, LinearPlanTakesTheEdgeForAPositionThatIsNotANumber) {
  // The forward scale 1 / DBL_MAX is subnormal and its inverse infinite, so that destination
  // column 0 lies at 0 times infinity.
  for (ZubBorderType border : {zubBorderTransparent, zubBorderConstant}) {
    AffineCase tiny;
    tiny.direction = zubWarpBackward;
    tiny.border = border;
    tiny.coeffs[0][0] = std::numeric_limits<f64>::max();
    const auto built = tiny.build();
    ASSERT_EQ(built.status, zubOk) << border;
    ASSERT_NE(built.spec.resizePlan, nullptr) << border;
    const ZubWarpResizePlan plan = loadElement(built.spec.resizePlan);
    ASSERT_EQ(plan.xAxis.first, 0) << border;
    // The position falls back to the lowest index that the border allows: -1 for the constant
    // border, whose outer region starts one pixel before the source, and 0 for the transparent
    // one. The weight must be a plain 0, since a NaN in the table would spread into the pixels.
    EXPECT_EQ(loadElement(plan.xAxis.index), border == zubBorderConstant ? -1 : 0) << border;
    EXPECT_EQ(loadElement(plan.xAxis.weights), 0.0f) << border;
  }
}

TEST(AffineInit, RowRangesOfANearlyDegenerateMapStayInTheRecord) {
  // A shear near the largest double: the widened source box that the query measures for the
  // outer rows overflows when it is cut to the destination, while the source box itself does not.
  AffineCase sheared;
  sheared.interpolation = zubInterpCubicBC;
  sheared.type = zubType8u;
  sheared.src = {291, 49};
  sheared.dst = {80, 218};
  sheared.border =
      zubBorderTransparent | zubBorderInMemTop | zubBorderInMemBottom | zubBorderInMemLeft;
  sheared.with({{2.95, -2.1944496275174755e+304, 0}, {3.75, 7.575, 3.875}});
  const auto built = sheared.build();
  // The status is the lesser part of this check. The block has exactly the queried size, so a row
  // table longer than the query counted would run into the guard page during build.
  EXPECT_GE(built.status, zubOk);
}

TEST(AffineInit, RecordAtAnOddAddress) {
  AffineCase cubic;
  cubic.interpolation = zubInterpCubicBC;
  cubic.type = zubType16u;
  cubic.border = zubBorderConstant;
  cubic.dst = {25, 25};
  cubic.coeffs[0][0] = 2, cubic.coeffs[1][1] = 2, cubic.coeffs[0][2] = 1;
  s32 specSize = 0, initSize = 0;
  ASSERT_EQ(cubic.size(specSize, initSize), zubOk);
  // Offsets of 3 and 1 put both buffers at unaligned addresses, so code that reads or writes the
  // record in place as a typed object would be caught.
  GuardedBuffer block(specSize, test::Edge::front, 3), scratch(initSize, test::Edge::front, 1);
  ASSERT_EQ(cubic.init(block.data(), scratch.data()), zubOk);
  const ZubWarpSpec spec = readSpec(block.data());
  // The row tables follow the fixed part without padding, even at this address. Only the parts
  // that need alignment, such as the plan's weights, may be moved.
  EXPECT_EQ(reinterpret_cast<const u8*>(spec.innerRanges), block.data() + fixedBytes);
  ASSERT_NE(spec.resizePlan, nullptr);
  const ZubWarpResizePlan plan = loadElement(spec.resizePlan);
  // The whole window inside the source: source 1 to 7 maps to destination 3 to 15.
  EXPECT_EQ(plan.rect[0], 3);
  EXPECT_EQ(plan.rect[2], 15);
  // Without side flags the window of four taps starts at source 0 at the earliest.
  for (Index i = 0; i <= plan.xAxis.last - plan.xAxis.first; ++i) {
    // The index names the second of the four taps: 1 reads source 0 to 3 and 7 reads 6 to 9, the
    // last window inside ten columns.
    const s32 index = loadElement(plan.xAxis.index + i);
    EXPECT_TRUE(index >= 1 && index <= 7) << i;
  }
  EXPECT_EQ(rowOf(spec.outerRanges, 0).first, 0);
}

// From column 3 on the position is 3e9 or more, beyond a 32-bit integer, so it has to be limited
// before it is converted. The limit is 8, the left tap of the last pair in a source of ten
// columns; converting first could yield a negative index and choose the wrong edge.
TEST(AffineInit, FarPlanPositionsTakeTheNearEdge) {
  AffineCase far;
  far.border = zubBorderReplicate;
  far.dst = {8, 8};
  far.coeffs[0][0] = 1e-9;  // destination column d reads source d * 1e9
  const auto built = far.build();
  ASSERT_NE(built.spec.resizePlan, nullptr);
  const ZubWarpResizePlan plan = loadElement(built.spec.resizePlan);
  for (Index d = 0; d <= plan.xAxis.last; ++d) {
    EXPECT_EQ(loadElement(plan.xAxis.index + d), d == 0 ? 0 : 8) << d;
  }
}

TEST(AffineInit, BufferSizes) {
  AffineCase linear;
  const auto built = linear.build();
  s32 bytes = -1;
  // The tile is one column wider than the destination. It is cut to fit and the size is still
  // delivered, with a warning.
  EXPECT_EQ(zubiWarpGetBufferSize(built.block->as<ZubWarpSpec>(), {11, 10}, &bytes),
            zubWarnSizeAdjusted);
  EXPECT_EQ(bytes, 128);
  // An empty tile is a warning with a size of 0, while a negative one is an error.
  EXPECT_EQ(zubiWarpGetBufferSize(built.block->as<ZubWarpSpec>(), {0, 10}, &bytes),
            zubWarnNoOperation);
  EXPECT_EQ(bytes, 0);
  EXPECT_EQ(zubiWarpGetBufferSize(built.block->as<ZubWarpSpec>(), {-1, 10}, &bytes), zubErrSize);
  EXPECT_EQ(zubiWarpGetBufferSize(nullptr, {1, 1}, &bytes), zubErrNullPtr);

  AffineCase scaled;
  scaled.dst = {20, 20};
  scaled.channels = 3;
  scaled.coeffs[0][0] = 2, scaled.coeffs[1][1] = 2;
  const auto plan = scaled.build();
  ASSERT_NE(plan.spec.resizePlan, nullptr);
  EXPECT_EQ(zubiWarpGetBufferSize(plan.block->as<ZubWarpSpec>(), {5, 7}, &bytes), zubOk);
  EXPECT_EQ(bytes, 64 + 64 * 2 + 32 + 32 + 64);

  const ZubRoiRect infinite = zubiWarpGetRectInfinite();
  // The origin and width are chosen so that their sum, 2^30 - 1, still fits in 32 bits; code that
  // works out the right edge does not overflow.
  EXPECT_EQ(infinite.x, -(1 << 30));
  EXPECT_EQ(infinite.y, -(1 << 30));
  EXPECT_EQ(infinite.width, 0x7FFFFFFF);
  EXPECT_EQ(infinite.height, 0x7FFFFFFF);
}

// ---- Perspective ----

constexpr f64 unit[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// Arguments for a one-channel 8-bit perspective warp in the forward direction. The infinite
// rectangle stands for no given source region, and tests replace it to pass one.
struct PerspectiveCase {
  ZubRoiSize src = {10, 10};
  ZubRoiRect roi = zubiWarpGetRectInfinite();
  ZubRoiSize dst = {10, 10};
  f64 coeffs[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  ZubInterpolation interpolation = zubInterpLinear;
  ZubBorderType border = zubBorderTransparent;
  s32 smoothEdge = 0;

  ZubResult size(s32& specSize) const {
    s32 initSize = 0;
    const ZubResult status = zubiWarpPerspectiveGetSize(
        src, roi, dst, zubType8u, coeffs, interpolation, 0, border, &specSize, &initSize);
    if (status >= 0) {
      // The scratch size is the same for each interpolation, and init below relies on it with a
      // fixed array of 64 bytes.
      EXPECT_EQ(initSize, 64);
    }
    return status;
  }

  ZubResult init(void* block) const {
    static const f64 value[4] = {};
    auto* spec = static_cast<ZubWarpSpec*>(block);
    u8 scratch[64];
    if (interpolation == zubInterpCubicBC)
      return zubiWarpPerspectiveCubicInit(src, roi, dst, zubType8u, coeffs, 0, 1, 0, 0.5, border,
                                          value, smoothEdge, spec, scratch);
    return zubiWarpPerspectiveLinearInit(src, roi, dst, zubType8u, coeffs, 0, 1, border, value,
                                         smoothEdge, spec);
  }
};

// Checks the source boxes from which the rows are found, for a source of 10 by 8. A cubic inner
// box gives up one pixel on every side, unless a flag frees that side: 0x17 keeps the top at 0.
// The constant border widens the outer box by the reach of the kernel, 0.5 for nearest, 1 for
// linear and 2 for cubic. Linear with the transparent border needs no outer box at all.
TEST(PerspectiveInit, SourceRegionsByBorderAndInterpolation) {
  struct Case {
    u32 border;
    bool isInfinite;
    ZubInterpolation interpolation;
    Box inner, outer;
    bool hasOuter;
  };
  const Box corners = {0, 0, 9, 7};
  const Case cases[] = {
      {7, false, zubInterpCubicBC, {1, 1, 8, 6}, corners, true},
      {0xF7, false, zubInterpCubicBC, corners, corners, true},
      {0x17, false, zubInterpCubicBC, {1, 0, 8, 6}, corners, true},
      {6, true, zubInterpLinear, corners, {-1, -1, 10, 8}, true},
      {6, true, zubInterpNearest, corners, {-0.5, -0.5, 9.5, 7.5}, true},
      {6, true, zubInterpCubicBC, {1, 1, 8, 6}, {-2, -2, 11, 9}, true},
      {7, true, zubInterpLinear, corners, corners, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.border << " " << c.interpolation);
    const PerspectiveRegions regions =
        owniGetPerspectiveRegions({10, 8}, corners, c.border, c.isInfinite, c.interpolation);
    EXPECT_EQ(regions.hasOuter, c.hasOuter);
    const auto same = [](const Box& a, const Box& b) {
      return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    };
    EXPECT_TRUE(same(regions.inner, c.inner));
    EXPECT_TRUE(same(regions.outer, c.outer));
  }
  // A cubic source region that keeps a pixel from every edge is its own inner region, although it
  // touches the columns and rows that the edge rule would move.
  const Box within = {1, 1, 8, 6};
  const Box inner = owniGetPerspectiveRegions({10, 8}, within, 7, false, zubInterpCubicBC).inner;
  EXPECT_EQ(std::vector<f64>({inner.left, inner.top, inner.right, inner.bottom}),
            std::vector<f64>({1, 1, 8, 6}));
}

TEST(PerspectiveInit, IdentityAndGivenRegion) {
  PerspectiveCase whole;
  s32 specSize = 0;
  ASSERT_EQ(whole.size(specSize), zubOk);
  EXPECT_EQ(specSize, fixedBytes + 8 * 10 + 16);
  GuardedBuffer block(specSize);
  ASSERT_EQ(whole.init(block.data()), zubOk);
  ZubWarpSpec spec = readSpec(block.data());
  EXPECT_EQ(spec.specId, 0u);
  EXPECT_EQ(spec.transformKind, u32(zubWarpPerspective));
  EXPECT_EQ(spec.innerRowFirst, 0);
  EXPECT_EQ(spec.innerRowLast, 9);
  EXPECT_EQ(spec.outerRanges, nullptr);
  EXPECT_EQ(spec.srcRoiGiven, 0);
  EXPECT_EQ(rowOf(spec.innerRanges, 9), (Span{0, 9}));

  PerspectiveCase part;
  // The region runs from 8 to 12 and the source ends at 9, so it is cut to a width of 2. The query
  // accepts this silently and only the Init gives the warning.
  part.roi = {8, 8, 5, 5};
  ASSERT_EQ(part.size(specSize), zubOk);
  GuardedBuffer partBlock(specSize);
  EXPECT_EQ(part.init(partBlock.data()), zubWarnSizeAdjusted);
  spec = readSpec(partBlock.data());
  EXPECT_EQ(spec.srcRoiWidth, 2);
  EXPECT_EQ(spec.innerRowFirst, 8);
  EXPECT_EQ(spec.innerRowLast, 9);
  EXPECT_EQ(spec.srcRoiGiven, 1);

  PerspectiveCase constant;
  constant.border = zubBorderConstant;
  ASSERT_EQ(constant.size(specSize), zubOk);
  GuardedBuffer both(specSize);
  ASSERT_EQ(constant.init(both.data()), zubOk);
  spec = readSpec(both.data());
  EXPECT_NE(spec.outerRanges, nullptr);
  EXPECT_EQ(spec.outerRowLast, 9);  // the source widened by 1, within the destination
}

// Shifted by 100, the source misses the destination. The constant border still has every pixel to
// fill, so that is no warning; the transparent one writes nothing. The status is also kept in the
// record for calls that come later.
TEST(PerspectiveInit, MissedSource) {
  for (ZubBorderType border : {zubBorderTransparent, zubBorderConstant}) {
    PerspectiveCase away;
    away.border = border;
    away.coeffs[0][2] = 100;
    const ZubResult expected = border == zubBorderConstant ? zubOk : zubWarnNoIntersection;
    s32 specSize = 0;
    EXPECT_EQ(away.size(specSize), expected);
    GuardedBuffer block(specSize);
    EXPECT_EQ(away.init(block.data()), expected);
    EXPECT_EQ(readSpec(block.data()).initStatus, expected);
  }
}

// The forward map sends source column 10 to infinity, so the image of the source folds and its
// rows are found from the destination's side: exactly the pixels whose source point lies in the
// source box, that box widened by 1 for the constant border's outer region.
TEST(PerspectiveInit, SourceFoldedThroughInfinity) {
  for (ZubBorderType border : {zubBorderTransparent, zubBorderConstant}) {
    SCOPED_TRACE(border);
    PerspectiveCase folded;
    folded.src = {20, 10};
    folded.dst = {30, 12};
    folded.border = border;
    folded.coeffs[2][0] = -0.1;
    s32 specSize = 0;
    ASSERT_EQ(folded.size(specSize), zubOk);
    GuardedBuffer block(specSize);
    ASSERT_EQ(folded.init(block.data()), zubOk);
    const ZubWarpSpec spec = readSpec(block.data());
    const f64* m = spec.coeffs;
    // Compares the table with the definition, pixel by pixel: each destination pixel is sent back
    // through the stored matrix, and the region must contain it exactly when its source point lies
    // in the box. Both a missing and a surplus pixel fail.
    const auto holds = [&](const Region& region, Box source) {
      for (Index y = 0; y < 12; ++y) {
        for (Index x = 0; x < 30; ++x) {
          const f64 w = m[6] * x + m[7] * y + m[8];
          const Vertex p = {(m[0] * x + m[1] * y + m[2]) / w, (m[3] * x + m[4] * y + m[5]) / w};
          const bool inside = source.contains({p.x, p.y, p.x, p.y});
          if (region.contains({x, y}) != inside) return false;
        }
      }
      return true;
    };
    const Region inner = {{spec.innerRowFirst, spec.innerRowLast}, spec.innerRanges};
    EXPECT_TRUE(holds(inner, {0, 0, 19, 9}));
    // Here the source row is 11 / (1 + 0.1 x). Column 2 gives 9.17, past the last source row 9,
    // and column 3 gives 8.46, so the span starts at 3.
    EXPECT_EQ(rowOf(spec.innerRanges, 11), (Span{3, 29}));
    if (border == zubBorderConstant) {
      const Region outer = {{spec.outerRowFirst, spec.outerRowLast}, spec.outerRanges};
      EXPECT_TRUE(holds(outer, {-1, -1, 20, 10}));
    }
  }
}

// Each edit starts from the identity, and the query and the Init must both refuse the result. In
// the case with 0.125 the backward denominator is 1 - 0.125 x, which is zero at column 8, in the
// middle of the destination.
TEST(PerspectiveInit, RefusedMatrices) {
  const auto refused = [](auto edit, ZubBorderType border = zubBorderTransparent) {
    SCOPED_TRACE(border);
    PerspectiveCase call;
    call.border = border;
    edit(call.coeffs);
    s32 specSize = 0;
    std::vector<u8> block(4096);
    EXPECT_EQ(call.size(specSize), zubErrCoefficients);
    EXPECT_EQ(call.init(block.data()), zubErrCoefficients);
  };
  refused([](f64(&m)[3][3]) { m[2][2] = 1e-201; });
  refused([](f64(&m)[3][3]) { m[1][1] = nan; });
  // The determinant cancels between its terms: {{1, 0, 1}, {0, 1, 1}, {1, 1, 2}}.
  refused([](f64(&m)[3][3]) { m[0][2] = 1, m[1][2] = 1, m[2][0] = 1, m[2][1] = 1, m[2][2] = 2; });
  // The destination crosses the line that the backward map, m20 = -0.125, sends to infinity.
  refused([](f64(&m)[3][3]) { m[2][0] = 0.125; }, zubBorderReplicate);

  // A given source region one pixel wide has a degenerate image.
  PerspectiveCase thin;
  thin.roi = {3, 3, 1, 5};
  s32 specSize = 0;
  std::vector<u8> block(4096);
  EXPECT_EQ(thin.size(specSize), zubErrCoefficients);
  EXPECT_EQ(thin.init(block.data()), zubErrCoefficients);
}

// The smooth edge is refused with the constant border and accepted with the in-memory one. A
// region that starts at column 10 has no pixel in common with the source and is an error, unlike
// one that only reaches past it. The first query below has a bad border, region and type at once
// and reports the border.
TEST(PerspectiveInit, ChecksInOrder) {
  std::vector<u8> block(4096);
  PerspectiveCase call;
  call.smoothEdge = 1;
  call.border = zubBorderConstant;
  EXPECT_EQ(call.init(block.data()), zubErrMode);
  call.border = zubBorderInMem;
  EXPECT_EQ(call.init(block.data()), zubOk);
  call.roi = {10, 0, 1, 1};
  EXPECT_EQ(call.init(block.data()), zubErrRect);
  s32 specSize = 0, initSize = 0;
  EXPECT_EQ(zubiWarpPerspectiveGetSize({10, 10}, call.roi, {10, 10}, zubType64f, unit,
                                       zubInterpLinear, 0, 0x10, &specSize, &initSize),
            zubErrBorder);
  EXPECT_EQ(zubiWarpPerspectiveGetSize({10, 10}, zubiWarpGetRectInfinite(), {10, 10}, zubType64f,
                                       unit, zubInterpLinear, 0, 7, &specSize, &initSize),
            zubErrDataType);
  EXPECT_EQ(zubiWarpPerspectiveGetSize({10, 10}, zubiWarpGetRectInfinite(), {10, 10}, zubType8u,
                                       unit, zubInterpCubic, 0, 7, &specSize, &initSize),
            zubErrInterpolation);
}

TEST(PerspectiveInit, BufferSize) {
  PerspectiveCase call;
  s32 specSize = 0, bytes = 0;
  ASSERT_EQ(call.size(specSize), zubOk);
  GuardedBuffer block(specSize);
  ASSERT_EQ(call.init(block.data()), zubOk);
  EXPECT_EQ(zubiWarpGetBufferSize(block.as<ZubWarpSpec>(), {5, 3}, &bytes), zubOk);
  EXPECT_EQ(bytes, 1216);
  EXPECT_EQ(zubiWarpGetBufferSize(block.as<ZubWarpSpec>(), {4, 3}, &bytes), zubOk);
  EXPECT_EQ(bytes, 704);
}

// ---- From quadrilaterals ----

constexpr f64 square[4][2] = {{0, 0}, {9, 0}, {9, 9}, {0, 9}};
// The last corner is at 12 instead of 9, so this is no parallelogram and only a perspective map
// can meet all four corners.
constexpr f64 stretched[4][2] = {{0, 0}, {9, 0}, {9, 9}, {0, 12}};
// The last two corners are swapped, which makes two sides cross.
constexpr f64 bowTie[4][2] = {{0, 0}, {9, 0}, {0, 9}, {9, 9}};

// Arguments for a warp given by two quadrilaterals. The corner arrays are only pointed to and must
// outlive the case.
struct QuadCase {
  const f64 (*src)[2] = square;
  const f64 (*dst)[2] = square;
  ZubWarpTransform transform = zubWarpAffine;
  ZubDataType type = zubType8u;
  ZubBorderType border = zubBorderTransparent;
  ZubInterpolation interpolation = zubInterpLinear;
  s32 smoothEdge = 0;

  // Holds the header alone. The block is freed when build returns, so the table pointers in spec
  // may be compared with null but not followed.
  struct Built {
    ZubResult sizeStatus, status;
    s32 specSize;
    ZubWarpSpec spec;
  };

  Built build() const {
    Built built = {};
    s32 initSize = 0;
    built.sizeStatus = zubiWarpQuadGetSize({10, 10}, src, {20, 20}, dst, transform, type,
                                           interpolation, border, &built.specSize, &initSize);
    // After a refused query there is no size to allocate. The Init status then keeps its initial
    // zero and says nothing, so tests of refusals look at sizeStatus.
    if (built.sizeStatus < 0) return built;
    GuardedBuffer block(built.specSize), init(initSize);
    ZubWarpSpec* spec = block.as<ZubWarpSpec>();
    if (interpolation == zubInterpNearest)
      built.status = zubiWarpQuadNearestInit({10, 10}, src, {20, 20}, dst, transform, type, 1,
                                             border, nullptr, smoothEdge, spec);
    else if (interpolation == zubInterpCubicBC)
      built.status = zubiWarpQuadCubicInit({10, 10}, src, {20, 20}, dst, transform, type, 1, 0, 0.5,
                                           border, nullptr, smoothEdge, spec, init.data());
    else
      built.status = zubiWarpQuadLinearInit({10, 10}, src, {20, 20}, dst, transform, type, 1,
                                            border, nullptr, smoothEdge, spec);
    built.spec = readSpec(block.data());
    return built;
  }
};

// Equal squares must give the identity. The record holds ten rows although the destination has
// twenty, because only rows 0 to 9 lie in the quadrilateral.
TEST(QuadInit, FittedTransforms) {
  const auto same = QuadCase{}.build();
  EXPECT_EQ(same.sizeStatus, zubOk);
  EXPECT_EQ(same.status, zubOk);
  EXPECT_EQ(same.specSize, fixedBytes + 8 * 10 + 16);
  EXPECT_EQ(same.spec.specId, plainAffineId);
  EXPECT_EQ(same.spec.coeffs[0], 1);
  EXPECT_EQ(same.spec.coeffs[4], 1);
  EXPECT_EQ(same.spec.coeffs[2], 0);

  QuadCase affine;
  affine.dst = stretched;
  const auto off = affine.build();
  // An affine map has too few coefficients for four free corners, so the fit misses one and warns.
  // The warning is returned but not stored: initStatus stays 0.
  EXPECT_EQ(off.status, zubWarnNotParallelogram);
  EXPECT_EQ(off.spec.innerRowLast, 9);  // the table follows the fitted square
  EXPECT_EQ(off.spec.initStatus, 0);

  QuadCase perspective = affine;
  perspective.transform = zubWarpPerspective;
  const auto exact = perspective.build();
  EXPECT_EQ(exact.status, zubOk);
  EXPECT_EQ(exact.spec.specId, plainPerspectiveId);
  const f64* m = exact.spec.coeffs;
  // The perspective fit has to meet the corner that the affine one missed: destination (0, 12)
  // must come from source (0, 9). The division by w is needed because the stored matrix may have
  // any common factor.
  const f64 w = m[6] * 0 + m[7] * 12 + m[8];
  EXPECT_NEAR((m[0] * 0 + m[1] * 12 + m[2]) / w, 0, 1e-9);
  EXPECT_NEAR((m[3] * 0 + m[4] * 12 + m[5]) / w, 9, 1e-9);
  EXPECT_EQ(exact.spec.innerRowLast, 12);
}

TEST(QuadInit, EveryInterpolationFitsTheSameTransform) {
  for (ZubWarpTransform transform : {zubWarpAffine, zubWarpPerspective}) {
    QuadCase linear;
    linear.dst = stretched;
    linear.transform = transform;
    const auto reference = linear.build();
    for (ZubInterpolation interpolation : {zubInterpNearest, zubInterpCubicBC}) {
      QuadCase call = linear;
      call.interpolation = interpolation;
      const auto built = call.build();
      EXPECT_EQ(built.sizeStatus, reference.sizeStatus) << interpolation;
      EXPECT_EQ(built.status, reference.status) << interpolation;
      // Compared without a tolerance, since the fit does not depend on the interpolation and must
      // give the same bits.
      for (int k = 0; k < 9; ++k) EXPECT_EQ(built.spec.coeffs[k], reference.spec.coeffs[k]) << k;
    }
  }
}

// A source quadrilateral that reaches past the source takes its rows from the source side and
// switches the smooth edge off; the cubic transparent border's outer rows clear the Init's warning
// for a quadrilateral that lies in the source's outermost pixels, but not the query's.
TEST(QuadInit, RowsFromTheSourceSide) {
  QuadCase smooth;
  smooth.smoothEdge = 1;
  const auto inside = smooth.build();
  EXPECT_EQ(inside.status, zubOk);
  EXPECT_EQ(inside.spec.smoothEdge, 1);
  EXPECT_EQ(std::vector<f64>(std::begin(inside.spec.edgeQuad), std::end(inside.spec.edgeQuad)),
            (std::vector<f64>{0, 0, 9, 0, 9, 9, 0, 9}));
  EXPECT_EQ(inside.spec.edgeQuadOrientation, 1);

  constexpr f64 reaching[4][2] = {{-5, -5}, {9, 0}, {9, 9}, {0, 9}};
  smooth.src = reaching;
  const auto outside = smooth.build();
  EXPECT_EQ(outside.status, zubWarnNotParallelogram);
  EXPECT_EQ(outside.spec.smoothEdge, 0);
  // With the smooth edge switched off its corners are not stored, so the 9 that the first record
  // has here is 0.
  EXPECT_EQ(outside.spec.edgeQuad[2], 0);

  // The source strip 0.9 wide is stretched to nine columns, so destination column 9 reads source
  // 0.9. Cubic inner pixels start at source 1, which no column reaches: the inner range is empty
  // and only the outer rows 0 to 9 remain.
  constexpr f64 frame[4][2] = {{0, 0}, {0.9, 0}, {0.9, 9}, {0, 9}};
  QuadCase cubic;
  cubic.interpolation = zubInterpCubicBC;
  cubic.src = frame;
  const auto sliver = cubic.build();
  EXPECT_EQ(sliver.sizeStatus, zubWarnNoIntersection);
  EXPECT_EQ(sliver.status, zubOk);
  EXPECT_EQ(sliver.spec.initStatus, 0);
  EXPECT_EQ(sliver.spec.innerRowFirst, -1);
  EXPECT_EQ(sliver.spec.outerRowFirst, 0);
  EXPECT_EQ(sliver.spec.outerRowLast, 9);
}

// The settings build up from step to step, and each step changes what the next status depends on.
// The 64-bit type passes with an affine transform and fails once the transform is perspective; it
// is then set back so that the unknown transform is the only fault left.
TEST(QuadInit, Refusals) {
  QuadCase call;
  call.border = zubBorderConstant;
  EXPECT_EQ(call.build().sizeStatus, zubErrBorder);
  call.border = 0xF6;
  EXPECT_EQ(call.build().status, zubOk);
  call.type = zubType64f;
  EXPECT_EQ(call.build().status, zubOk);
  call.transform = zubWarpPerspective;
  EXPECT_EQ(call.build().sizeStatus, zubErrDataType);
  call.transform = 2;
  call.type = zubType8u;
  EXPECT_EQ(call.build().sizeStatus, zubErrTransformKind);
  call.transform = zubWarpAffine;
  call.dst = bowTie;
  EXPECT_EQ(call.build().sizeStatus, zubErrQuad);
}

}  // namespace
}  // namespace zub::warp
