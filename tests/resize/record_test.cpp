/*
 * Checks the record side of the resize: the sizes reported for records, work buffers and borders,
 * the source region of a tile, the status that wins when several arguments are bad, and the
 * weights that the inits store. The queries for 8u, 16u, 16s and 32f loop over shared tables
 * because they must agree, while 64f and the _L forms are checked apart. Outputs start at a
 * sentinel or zero, so a refused call shows up as an untouched value. Records come from the
 * fixture, and some tests then edit the header or init the same block again.
 */
#include <climits>
#include <numbers>

#include "core/fp_control.hpp"
#include "fixture.hpp"
#include "resize/weights.hpp"

namespace zub::test {
namespace {

constexpr ZubRoiSize hundred = {100, 100}, fifty = {50, 50};
// 2^25 = 33554432 as a side length makes the _L queries and inits answer zubErrTooBig, but only
// once the other arguments have passed.
constexpr Index tooLong = Index{1} << 25;

// Copies a bare array into a vector so that EXPECT_EQ compares and prints its elements. The caller
// must know that count elements are readable.
template <class T>
std::vector<T> firstOf(const T* values, Index count) {
  return {values, values + count};
}

// Several rows hold two faults to pin the order of the checks. For zubInterpCubic, an empty
// destination wins over the negative source, the negative source wins over the unsupported method,
// and the method is reported only when both sizes are good.
TEST(ResizeQueries, RecordSizes) {
  const struct {
    ZubInterpolation method;
    u32 antialiasing;
    ZubRoiSize src, dst;
    ZubResult status;
    // Rows without sizes keep -1, which demands that the query leaves both outputs alone on errors
    // and on zubWarnNoOperation.
    int spec = -1, init = -1;
  } cases[] = {
      {zubInterpNearest, 0, hundred, fifty, zubOk, 912, 64},
      {zubInterpNearest, 2, hundred, fifty, zubWarnAntialiasingIgnored, 912, 64},
      {zubInterpLinear, 0, hundred, fifty, zubOk, 1424, 64},
      {zubInterpCubicBC, 0, hundred, fifty, zubOk, 3472, 576},
      {zubInterpLanczos, 0, hundred, fifty, zubOk, 4752, 576},
      {zubInterpSuper, 0, hundred, fifty, zubOk, 680, 64},
      {zubInterpSuper, 1, {5, 4}, {3, 3}, zubWarnAntialiasingIgnored, 740, 64},
      {zubInterpLinear, 1, hundred, fifty, zubOk, 4112, 1088},
      {zubInterpLinear, 1, fifty, hundred, zubOk, 3440, 2112},
      {zubInterpLinear, 0, {1, 9}, fifty, zubErrSize},
      {zubInterpLanczos, 0, {9, 3}, fifty, zubErrSize},
      {zubInterpSuper, 0, fifty, {51, 1}, zubErrSize},
      {0, 0, hundred, fifty, zubErrMode},
      {zubInterpCubic, 0, hundred, fifty, zubErrInterpolation},
      {zubInterpCubic, 0, {-1, 1}, fifty, zubErrSize},
      {zubInterpCubic, 0, {-1, 1}, {1, 0}, zubWarnNoOperation},
      {zubInterpLanczos, 1, {INT_MAX, INT_MAX}, {INT_MAX, 1}, zubErrTooBig},
  };
  for (auto query : {zubiResizeGetSize_8u, zubiResizeGetSize_16u, zubiResizeGetSize_16s,
                     zubiResizeGetSize_32f}) {
    for (const auto& c : cases) {
      // Reset for each call, or a size left by the previous row would hide an output that was not
      // written.
      int spec = -1, init = -1;
      const ZubResult status = query(c.src, c.dst, c.method, c.antialiasing, &spec, &init);
      // The pointer difference prints the index of the failing row.
      EXPECT_EQ(std::tuple(status, spec, init), std::tuple(c.status, c.spec, c.init)) << &c - cases;
    }
  }
}

// The double query reports a larger linear record than the other types do: 1920 bytes against 1424
// for the same 100 to 50.
TEST(ResizeQueries, RecordSizesOfDoublesAndLargeForms) {
  int spec = 0, init = 0;
  EXPECT_EQ(zubiResizeGetSize_64f(hundred, fifty, zubInterpLinear, 0, &spec, &init), zubOk);
  EXPECT_EQ(std::pair(spec, init), std::pair(1920, 64));
  EXPECT_EQ(zubiResizeGetSize_64f(hundred, fifty, zubInterpCubicBC, 1, &spec, &init), zubOk);
  EXPECT_EQ(std::pair(spec, init), std::pair(13712, 1088));
  EXPECT_EQ(zubiResizeGetSize_64f(hundred, fifty, zubInterpNearest, 1, &spec, &init), zubErrMode);
  // The source is empty too, so this also shows that the null pointer is reported first.
  EXPECT_EQ(zubiResizeGetSize_64f({}, fifty, zubInterpLinear, 0, &spec, nullptr), zubErrNullPtr);

  // The destination is too long in all these calls, so any other status proves that its check runs
  // before the size limit. Both outputs may share one variable because only the status is
  // compared.
  const auto large = [](ZubDataType type, ZubInterpolation method, u32 antialiasing) {
    int64_t size = 0;
    return zubiResizeGetSize_L({9, 9}, {tooLong, 9}, type, method, antialiasing, &size, &size);
  };
  EXPECT_EQ(large(2, zubInterpLinear, 0), zubErrDataType);
  EXPECT_EQ(large(zubType64f, zubInterpCubicBC, 1), zubErrDataType);
  EXPECT_EQ(large(zubType64f, zubInterpLinear, 1), zubErrMode);
  // Antialiasing 2 passes the mode check that 1 fails just above, which lets the size limit be
  // reached.
  EXPECT_EQ(large(zubType64f, zubInterpLinear, 2), zubErrTooBig);
}

/// A super-sampling record of two to one, as far as the queries read it.
Record halvingRecord(f64 shiftX = 0) {
  Record record({zubInterpSuper, Size(hundred), Size(fifty)});
  auto built = resize::beginRecord(record.spec(),
                                   {resize::plainId, hundred, fifty, zubInterpSuper, zubType8u});
  // Written straight into the header, so values that an init might not accept, such as NAN, can be
  // tested as well.
  built.spec.shiftX = shiftX;
  // At two to one a period is one destination pixel, fed by source pixels 0 and 1 of that period.
  // Destination pixel 10 therefore starts at source pixel 20. No weights are filled in here, so
  // use the record for queries only.
  for (ZubResizeAxis* axis : {&built.spec.axisY, &built.spec.axisX}) {
    axis->taps = 2;
    axis->index = built.tables.take<s32>(2);
    axis->index[0] = 0;
    axis->index[1] = 1;
  }
  return record;
}

TEST(ResizeQueries, BufferAndBorderSizes) {
  const Record nearest({zubInterpNearest, Size(hundred), Size(fifty)});
  const Record linear({zubInterpLinear, Size(hundred), Size(fifty)});
  const Record cubic({zubInterpCubicBC, Size(hundred), Size(fifty)});
  // The fourth field is the data type and the fifth, set for the next record, asks for the large
  // form. Both must be refused by the plain queries below.
  const Record doubles({zubInterpLinear, Size(hundred), Size(fifty), zubType64f});
  const Record large({zubInterpLanczos, Size(hundred), Size(fifty), zubType8u, true});
  const Record super = halvingRecord();
  const Record antialiased({zubInterpCubicBC, Size(hundred), Size(fifty)});
  // Set by hand because the buffer query reads it from the header: with three channels the same
  // cubic record goes from 2944 to 3744 bytes.
  antialiased.header().antialiasing = 1;

  // The rows refer to the records above rather than hold them. Their order of checks is an empty
  // tile first, then the kind of record, then the channel count, then a negative tile. So {0, 9}
  // on the large record only warns, and {-1, 9} with two channels reports the channels. A 60 wide
  // tile is cut to the image and needs the same 960 bytes as a 50 wide one.
  const struct {
    const Record& record;
    ZubRoiSize tile;
    u32 channels;
    ZubResult status;
    int size = -1;
  } cases[] = {
      {nearest, fifty, 1, zubOk, 512},         {linear, fifty, 1, zubOk, 960},
      {cubic, fifty, 3, zubOk, 2944},          {super, fifty, 3, zubOk, 2120},
      {antialiased, fifty, 3, zubOk, 3744},    {linear, {60, 50}, 1, zubWarnSizeAdjusted, 960},
      {linear, {-1, 9}, 1, zubErrSize},        {linear, {-1, 9}, 2, zubErrNumChannels},
      {doubles, fifty, 2, zubErrSpecMismatch}, {large, fifty, 2, zubErrSpecMismatch},
      {large, {0, 9}, 2, zubWarnNoOperation},
  };
  for (auto query : {zubiResizeGetBufferSize_8u, zubiResizeGetBufferSize_16u,
                     zubiResizeGetBufferSize_16s, zubiResizeGetBufferSize_32f}) {
    for (const auto& c : cases) {
      int size = -1;
      const ZubResult status = query(c.record.spec(), c.tile, c.channels, &size);
      EXPECT_EQ(std::pair(status, size), std::pair(c.status, c.size)) << &c - cases;
    }
  }
  int size = 0;
  EXPECT_EQ(zubiResizeGetBufferSize_64f(doubles.spec(), fifty, 1, &size), zubOk);
  EXPECT_EQ(size, 1792);

  ZubBorderSize border = {};
  for (auto query : {zubiResizeGetBorderSize_8u, zubiResizeGetBorderSize_16u,
                     zubiResizeGetBorderSize_16s, zubiResizeGetBorderSize_32f}) {
    EXPECT_EQ(query(cubic.spec(), &border), zubOk);
    // Only the sum of the four sides is pinned here, not how it is split between them.
    EXPECT_EQ(border.left + border.top + border.right + border.bottom, 8u);
    EXPECT_EQ(query(cubic.spec(), nullptr), zubErrNullPtr);
  }
  // The refusal must work both ways: the 64f query does not take this record either.
  EXPECT_EQ(zubiResizeGetBorderSize_64f(linear.spec(), &border), zubErrSpecMismatch);
  EXPECT_EQ(zubiResizeGetBorderSize_L(large.spec(), &border), zubOk);
  EXPECT_EQ(border.bottom, 3u);
}

TEST(ResizeQueries, SourceRegions) {
  const Record nearest({zubInterpNearest, Size(hundred), Size(fifty)});
  // With a shift of 0.25 the region of tile columns 10 to 29 starts at 19 instead of 20 and still
  // ends at 60, so it is 41 wide: partly covered pixels count as read. A shift of 30 moves the
  // tile off the left of the source.
  const Record super = halvingRecord(), shifted = halvingRecord(0.25), missed = halvingRecord(30);
  // The extremes must not overflow on the way to an integer: -1e300 gives an empty region at the
  // right edge, 100, and NAN an empty one at 0.
  const Record far = halvingRecord(-1e300), undefined = halvingRecord(NAN);
  // Nearest reads single pixels, so tile columns 10 to 29 need source columns 20 to 58, which is
  // 39 and not 40. A tile that reaches the image's edge gets the source up to its edge: columns 40
  // to 49 give 80 to 99, a width of 20. Rows with an error expect the zeros that the outputs start
  // with.
  const struct {
    const Record& record;
    ZubRoiRect tile;
    ZubResult status;
    Rect source = {};
  } cases[] = {
      {nearest, {10, 10, 20, 20}, zubOk, {20, 20, 39, 39}},
      {nearest, {40, 0, 20, 50}, zubOk, {80, 0, 20, 100}},
      {nearest, {0, 0, 60, 50}, zubWarnSizeAdjusted, {0, 0, 100, 100}},
      {nearest, {50, 0, 1, 1}, zubErrOutOfRange},
      {nearest, {50, 0, 0, 1}, zubErrSize},
      {super, {10, 0, 20, 50}, zubOk, {20, 0, 40, 100}},
      {shifted, {10, 0, 20, 50}, zubOk, {19, 0, 41, 100}},
      {missed, {10, 0, 5, 50}, zubOk, {0, 0, 0, 100}},
      {far, {10, 0, 5, 50}, zubOk, {100, 0, 0, 100}},
      {undefined, {10, 0, 5, 50}, zubOk, {0, 0, 0, 100}},
  };
  for (auto query : {zubiResizeGetSrcRoi_8u, zubiResizeGetSrcRoi_16u, zubiResizeGetSrcRoi_16s,
                     zubiResizeGetSrcRoi_32f}) {
    for (const auto& c : cases) {
      ZubRoiPoint offset = {};
      ZubRoiSize size = {};
      const ZubRoiRect t = c.tile;
      EXPECT_EQ(query(c.record.spec(), {t.x, t.y}, {t.width, t.height}, &offset, &size), c.status);
      EXPECT_TRUE(Rect(offset.x, offset.y, size.width, size.height) == c.source) << &c - cases;
    }
  }

  ZubRoiPoint offset = {};
  for (auto query : {zubiResizeGetSrcOffset_8u, zubiResizeGetSrcOffset_16u,
                     zubiResizeGetSrcOffset_16s, zubiResizeGetSrcOffset_32f}) {
    EXPECT_EQ(query(nearest.spec(), {10, 7}, &offset), zubOk);
    EXPECT_TRUE(Point(offset) == Point(20, 14));
    EXPECT_EQ(query(nearest.spec(), {-1, 0}, &offset), zubErrOutOfRange);
    // A shifted picture's offset lies in the source, as its region does.
    EXPECT_EQ(query(missed.spec(), {10, 0}, &offset), zubOk);
    EXPECT_TRUE(Point(offset) == Point(0, 0));
    EXPECT_EQ(query(far.spec(), {10, 0}, &offset), zubOk);
    // 100 is one past the last column, the same start that the empty region above has.
    EXPECT_TRUE(Point(offset) == Point(100, 0));
  }
  ZubRoiPointL largeOffset = {};
  EXPECT_EQ(zubiResizeGetSrcOffset_64f(nearest.spec(), {}, &offset), zubErrSpecMismatch);
  EXPECT_EQ(zubiResizeGetSrcOffset_L(nearest.spec(), {}, &largeOffset), zubErrSpecMismatch);
}

TEST(ResizeInit, ChecksInOrderAndWritesNothing) {
  // One block serves as both record and init buffer, since none of these calls may get as far as
  // writing.
  const GuardedBuffer block(512);
  auto* const spec = block.as<ZubResizeSpec>();
  u8* const init = block.data();
  // With small, the source is too narrow for cubic and Lanczos; with fine it is big enough; huge
  // is used to go over the size limit.
  const ZubRoiSizeL small = {3, 9}, fine = {9, 9}, huge = {9, tooLong};
  // The calls run while this array is built, and the loop below only compares. Rows that differ in
  // one argument show which check comes first: the cubic init reports a source that is too small
  // before a bad type, the Lanczos init the type before the source. A lobe count of 4 wins over a
  // source that is too small but loses to a negative one.
  const std::pair<ZubResult, ZubResult> cases[] = {
      {zubiResizeNearestInit_8u({0, 1}, fifty, nullptr), zubErrNullPtr},
      {zubiResizeNearestInit_8u({-1, 1}, {1, 0}, spec), zubWarnNoOperation},
      {zubiResizeNearestInit_L(fine, huge, zubType64f, spec), zubErrDataType},
      {zubiResizeNearestInit_L(fine, huge, zubType8u, spec), zubErrTooBig},
      {zubiResizeLinearInit_8u({1, 100}, fifty, spec), zubErrSize},
      {zubiResizeLinearInit_L(fine, huge, 2, spec), zubErrDataType},
      {zubiResizeLinearInit_8u_L(huge, fine, zubHintFast, spec), zubErrTooBig},
      {zubiResizeCubicInit_8u(fifty, fifty, 0, 0, spec, nullptr), zubErrNullPtr},
      {zubiResizeCubicInit_L(small, huge, zubType64f, 0, 0, spec, init), zubErrSize},
      {zubiResizeCubicInit_L(fine, huge, zubType64f, 0, 0, spec, init), zubErrDataType},
      {zubiResizeLanczosInit_8u({5, 100}, fifty, 3, spec, init), zubErrSize},
      {zubiResizeLanczosInit_8u({5, 100}, fifty, 4, spec, init), zubErrMode},
      {zubiResizeLanczosInit_8u({-5, 100}, fifty, 4, spec, init), zubErrSize},
      {zubiResizeLanczosInit_L(small, huge, zubType64f, 0, spec, init), zubErrMode},
      {zubiResizeLanczosInit_L(small, huge, zubType64f, 2, spec, init), zubErrDataType},
      {zubiResizeLanczosInit_L(small, huge, zubType8u, 2, spec, init), zubErrSize},
      {zubiResizeLanczosInit_L(fine, huge, zubType8u, 2, spec, init), zubErrTooBig},
  };
  for (const auto& c : cases) EXPECT_EQ(c.first, c.second) << &c - cases;
  // Any byte that no longer holds the canary means that a refused call wrote to the block.
  EXPECT_EQ(std::count(init, init + block.size(), GuardedBuffer::canary), block.size());
}

TEST(ResizeInit, SignedAndFloatLinearRecordsAreThoseOf16u) {
  // Columns shrink and rows grow, so both directions are compared.
  const ZubRoiSize src = {5, 2}, dst = {3, 7};
  const Record unsigned16({zubInterpLinear, Size(src), Size(dst), zubType16u});
  const ZubResizeSpec& expected = unsigned16.header();
  for (auto init : {zubiResizeLinearInit_16s, zubiResizeLinearInit_32f}) {
    // Starts as a valid 16u record that the init under test overwrites in place.
    const Record record({zubInterpLinear, Size(src), Size(dst), zubType16u});
    ASSERT_EQ(init(src, dst, record.spec()), zubOk);
    const ZubResizeSpec& spec = record.header();
    EXPECT_EQ(spec.dataType, zubType16u);
    // There is one weight per destination column, hence three, and one index per destination row,
    // hence seven.
    EXPECT_EQ(firstOf(spec.axisX.coef32f, 3), firstOf(expected.axisX.coef32f, 3));
    EXPECT_EQ(firstOf(spec.axisY.index, 7), firstOf(expected.axisY.index, 7));
  }
}

TEST(ResizeInit, HintsChooseThePrecision) {
  const ZubRoiSizeL size = {8, 8};
  // The block is reused for three methods, so it is sized for Lanczos, which needs the most of
  // them in RecordSizes.
  const Record record({zubInterpLanczos, Size(size), Size(size)});
  for (ZubHint hint : {zubHintNone, zubHintFast, zubHintAccurate}) {
    ASSERT_EQ(zubiResizeLinearInit_8u_L(size, size, hint, record.spec()), zubOk);
    // Without a hint, linear settles on fast, whereas the cubic and Lanczos inits below settle on
    // accurate.
    EXPECT_EQ(record.header().hint, hint == zubHintAccurate ? zubHintAccurate : zubHintFast);
    const ZubHint kernelHint = hint == zubHintFast ? zubHintFast : zubHintAccurate;
    ASSERT_EQ(zubiResizeCubicInit_8u_L(size, size, 0, 0, hint, record.spec(), record.initBuffer()),
              zubOk);
    EXPECT_EQ(record.header().hint, kernelHint);
    ASSERT_EQ(zubiResizeLanczosInit_8u_L(size, size, 2, hint, record.spec(), record.initBuffer()),
              zubOk);
    EXPECT_EQ(record.header().hint, kernelHint);
  }
}

TEST(ResizeInit, OnlySomeRecordsBecomeFast) {
  const std::tuple<ZubInterpolation, ZubDataType, ZubResult> cases[] = {
      {zubInterpNearest, zubType8u, zubErrMode},  {zubInterpLinear, zubType32f, zubErrMode},
      {zubInterpLinear, zubType64f, zubErrMode},  {zubInterpCubicBC, zubType16s, zubOk},
      {zubInterpLanczos, zubType16u, zubErrMode}, {zubInterpLanczos, zubType8u, zubOk},
  };
  // Taken before the loop, to prove at the end that changing a record's mode leaves the caller's
  // floating-point control bits as they were.
  const u32 controls = ownGetFPControl() & mxcsr::allControls;
  for (const auto& [method, type, status] : cases) {
    const Record record({method, {8, 8}, {32, 32}, type});
    EXPECT_EQ(zubiResizeSetMode(zubHintAccurate, record.spec()), zubOk);
    EXPECT_EQ(zubiResizeSetMode(3, record.spec()), zubErrMode);
    // Comes last because the two calls before it must give the same answer for all the records,
    // whatever this one returns.
    EXPECT_EQ(zubiResizeSetMode(zubHintFast, record.spec()), status);
  }
  EXPECT_EQ(zubiResizeSetMode(3, nullptr), zubErrNullPtr);
  EXPECT_EQ(ownGetFPControl() & mxcsr::allControls, controls);
}

// Two columns to five put the centre of column 0 at 0.5 * 0.4 - 0.5 = -0.3, which is a fraction of
// 0.7 past pixel -1. In 16 bits the fraction is scaled by 16384 and cut to 11468, and its partner
// is the rest, 4916, so a pair sums to 16384 exactly. Rows store the fraction alone: 1/3 becomes
// 5461.
TEST(ResizeWeights, Linear) {
  const Record record({zubInterpLinear, {2, 5}, {5, 3}});
  const ZubResizeSpec& spec = record.header();
  EXPECT_EQ(firstOf(spec.axisX.coef16s, 6),
            (std::vector<s16>{4916, 11468, 14746, 1638, 8192, 8192}));
  EXPECT_EQ(firstOf(spec.axisY.coef16s, 3), (std::vector<s16>{5461, 0, 10922}));
  // The float weights are read only after the switch to accurate, as the record held 16-bit ones
  // until then.
  ASSERT_EQ(zubiResizeSetMode(zubHintAccurate, record.spec()), zubOk);
  EXPECT_EQ(firstOf(spec.axisX.coef32f, 5), (std::vector<f32>{0.7f, 0.1f, 0.5f, 0.9f, 0.3f}));
}

// The s16 output picks the fixed-point overloads, where 16384 stands for one.
TEST(ResizeWeights, FastKernels) {
  const auto cubic = [](f32 fraction, f32 b, f32 c) {
    std::vector<s16> weights(4);
    resize::owniResizeCubicCoef(&fraction, 1, b, c, weights.data());
    return weights;
  };
  const auto lanczos = [](f32 fraction, int lobes) {
    std::vector<s16> weights(2 * lobes);
    resize::owniResizeLanczosCoef(&fraction, 1, lobes, weights.data());
    return weights;
  };
  // Rounding is pinned to the unit, and a set need not sum to 16384: the first one, whose exact
  // weights are -1152, 14208, 3712 and -384, sums to 16386. With b = -15 the weights would be
  // -2.5, 6 and -2.5, so they must saturate at the limits of s16 and not wrap.
  const std::pair<std::vector<s16>, std::vector<s16>> cases[] = {
      {cubic(0.25f, 0, 0.5f), {-1151, 14208, 3712, -383}},
      {cubic(0.5f, 1, 0), {341, 7850, 7850, 341}},
      {cubic(0.5f, 0.5f, 0.3f), {-443, 8635, 8635, -443}},
      {cubic(0, -15, 0), {-32768, 32767, -32768, 0}},
      {lanczos(0, 3), {0, 0, 16384, 0, 0, 0}},
      {lanczos(0.25f, 3), {493, -2183, 14627, 4440, -1114, 120}},
      {lanczos(0.5f, 3), {400, -2226, 10017, 10017, -2226, 400}},
      {lanczos(0.25f, 2), {-1374, 14231, 3817, -290}},
      {lanczos(0.5f, 2), {-1023, 9216, 9216, -1023}},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(ResizeWeights, AccurateKernelsFollowTheirFormulas) {
  const auto sinc = [](f64 x) {
    // The limit at zero, where the quotient would be 0 / 0.
    return x ? std::sin(std::numbers::pi * x) / (std::numbers::pi * x) : 1;
  };
  // Both ends of the range are included, along with a value just below 1, where a tap reaches a
  // zero of the kernel.
  for (f32 fraction : {0.0f, 0.123f, 0.5f, 0.9999999f, 1.0f}) {
    f32 weights[6];
    for (const auto& [b, c] : {std::pair{0.0f, 0.5f}, {1, 0}, {0.5f, 0.3f}, {0.2f, 0.6f}}) {
      resize::owniResizeCubicCoef(&fraction, 1, b, c, weights);
      for (int tap = 0; tap < 4; ++tap) {
        // The four taps sit at -1, 0, 1 and 2, so a fraction of 0.5 gives distances of 1.5, 0.5,
        // 0.5 and 1.5.
        const f64 x = std::abs(tap - 1.0 - fraction);
        // The two-parameter cubic in b and c, times six: near holds for distances below 1, far
        // from 1 to 2. The division by six follows in the comparison.
        const f64 near = ((12 - 9 * b - 6 * c) * x + (12 * b + 6 * c - 18)) * x * x + 6 - 2 * b;
        const f64 far =
            (((-b - 6 * c) * x + 6 * b + 30 * c) * x - 12 * b - 48 * c) * x + 8 * b + 24 * c;
        EXPECT_NEAR(weights[tap], (x < 1 ? near : far) / 6, 1e-6);
      }
    }
    for (int lobes : {2, 3}) {
      resize::owniResizeLanczosCoef(&fraction, 1, lobes, weights);
      const auto kernel = [&](int tap) {
        // For three lobes the taps sit at -2 to 3. With a fraction from 0 to 1 the distance never
        // exceeds lobes, so the window needs no cut-off.
        const f64 x = tap + 1.0 - lobes - fraction;
        return sinc(x) * sinc(x / lobes);
      };
      // The sampled kernel does not sum to exactly one, so the expected weights are divided by
      // their sum.
      f64 sum = 0;
      for (int tap = 0; tap < 2 * lobes; ++tap) sum += kernel(tap);
      for (int tap = 0; tap < 2 * lobes; ++tap) EXPECT_NEAR(weights[tap], kernel(tap) / sum, 1e-4);
    }
  }
}

}  // namespace
}  // namespace zub::test
