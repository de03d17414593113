// The checks of the perspective warps, in their order, the hand-over of affine records, border
// values, and the floating-point control of cubic.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/fp_control.hpp"
#include "warp/perspective/perspective_case.hpp"

namespace zub::test {
namespace {

// A map that leaves the destination's right part beyond the source.
const f64 perspective[3][3] = {{1.1, 0.2, -0.5}, {-0.1, 0.9, 0.3}, {0.01, 0.005, 1}};

// The map is backward, taking destination pixels to source positions. Pixel (10, 9) of the default
// 11 by 10 destination gives column (11 + 1.8 - 0.5) / 1.145 = 10.74 and row (-1 + 8.1 + 0.3) /
// 1.145 = 6.46, while the 9 by 7 source ends at column 8. The tests below rely on that corner
// lying outside.
PerspectiveSetup setupOf(ZubInterpolation interpolation, ZubBorderType border) {
  PerspectiveSetup setup;
  setup.interpolation = interpolation;
  setup.border = border;
  setup.map(perspective);
  return setup;
}

// One row of the table below. The rows are positional aggregates, so a new field belongs at the
// end, or the flags and braces of the existing rows shift onto other members.
struct Bad {
  const char* what;
  ZubResult expected;
  // What each case changes: the call's arguments or the record.
  bool nullSrc = false, nullDst = false, nullSpec = false, nullBuffer = false;
  // The call gets this offset unchanged, even when it lies outside the destination; only the
  // pointer beside it is brought back into the image.
  Point offset = {0, 0};
  // The default tile lies wholly inside the destination, so a case that leaves it alone fails for
  // its own reason only.
  Size size = {4, 3};
  // Bytes added to the source step. With 1 and a one-byte T the call succeeds and really reads:
  // row 6 then starts 6 bytes late, and 9 + 6 = 15 pixels still fit the 16 of a source row.
  int srcStepDelta = 0;
  // Changes a copy of the record that Init wrote; null keeps that record as it is. The lambdas
  // capture nothing, which lets them convert to this pointer.
  void (*edit)(ZubWarpSpec&) = nullptr;
};

// Runs each case on a fresh record, source and destination, and checks the status and, where no
// pixel may be written, the destination.
template <class T>
void checkBadArguments(const NamedWarp<T>& warp, ZubInterpolation interpolation) {
  SCOPED_TRACE(warp.name);
  const int channels = channelsOf(warp.name).count;
  // Cases with two faults at once pin the order of the checks. A null buffer with an empty tile
  // must report the pointer, a size of (0, -1) the negative height and not the empty width, and a
  // negative height together with interpolation 99 the size. Moving a check in the warps shows up
  // here as a different status.
  const Bad cases[] = {
      {"null source", zubErrNullPtr, true},
      {"null destination", zubErrNullPtr, false, true},
      {"null record", zubErrNullPtr, false, false, true},
      {"null buffer, empty tile", zubErrNullPtr, false, false, false, true, {}, {0, 3}},
      {"no columns", zubWarnNoOperation, false, false, false, false, {}, {0, 5}},
      {"no columns, rows below zero", zubErrSize, false, false, false, false, {}, {0, -1}},
      {"no rows", zubWarnNoOperation, false, false, false, false, {}, {5, 0}},
      {"columns below zero", zubErrSize, false, false, false, false, {}, {-1, 0}},
      {"rows below zero before the record",
       zubErrSize,
       false,
       false,
       false,
       false,
       {},
       {3, -2},
       0,
       [](ZubWarpSpec& s) { s.interpolation = 99; }},
      {"another interpolation",
       zubErrSpecMismatch,
       false,
       false,
       false,
       false,
       {},
       {4, 3},
       0,
       [](ZubWarpSpec& s) { s.interpolation = s.interpolation == 1 ? 2 : 1; }},
      {"a transform kind of 2",
       zubErrSpecMismatch,
       false,
       false,
       false,
       false,
       {},
       {4, 3},
       0,
       [](ZubWarpSpec& s) { s.transformKind = 2; }},
      {"a negative transform kind",
       zubErrSpecMismatch,
       false,
       false,
       false,
       false,
       {},
       {4, 3},
       0,
       [](ZubWarpSpec& s) { s.transformKind = u32(-1); }},
      {"another type",
       zubErrSpecMismatch,
       false,
       false,
       false,
       false,
       {},
       {4, 3},
       0,
       [](ZubWarpSpec& s) { s.dataType = s.dataType == zubType8u ? zubType16u : zubType8u; }},
      {"another channel count",
       zubErrSpecMismatch,
       false,
       false,
       false,
       false,
       {},
       {4, 3},
       0,
       [](ZubWarpSpec& s) { s.numChannels = s.numChannels == 1 ? 3 : 1; }},
      {"an odd step",
       sizeof(T) == 1 ? zubOk : zubErrStep,
       false,
       false,
       false,
       false,
       {},
       {4, 3},
       1},
      {"an offset left of the destination", zubErrOutOfRange, false, false, false, false, {-1, 0}},
      {"an offset at its width", zubErrOutOfRange, false, false, false, false, {11, 0}},
      {"an offset at its height", zubErrOutOfRange, false, false, false, false, {0, 10}},
      {"a kept status",
       zubWarnNoIntersection,
       false,
       false,
       false,
       false,
       {},
       {4, 3},
       0,
       [](ZubWarpSpec& s) {
         // The border word set beside it is refused when it stands alone, as the next case shows.
         // Getting the kept status back therefore proves that it is returned before the border is
         // checked.
         s.initStatus = zubWarnNoIntersection;
         s.borderType = 0x10;
       }},
      {"a side flag alone",
       zubErrBorder,
       false,
       false,
       false,
       false,
       {},
       {4, 3},
       0,
       [](ZubWarpSpec& s) { s.borderType = 0x10; }},
      {"a border word beyond a byte",
       zubErrBorder,
       false,
       false,
       false,
       false,
       {},
       {4, 3},
       0,
       [](ZubWarpSpec& s) { s.borderType = 0x107; }},
      {"a tile beyond the destination",
       zubWarnSizeAdjusted,
       false,
       false,
       false,
       false,
       {2, 1},
       {20, 20}},
  };
  for (const Bad& bad : cases) {
    SCOPED_TRACE(bad.what);
    // Built anew for each case, because an edit changes the record in place and would otherwise
    // leak into the cases after it.
    PerspectiveSpec spec(setupOf(interpolation, zubBorderReplicate), dataTypeOf<T>, channels);
    if (bad.edit) {
      // record() gives a copy, so the edit has no effect until writeSpec puts it back into the
      // block that the call reads.
      ZubWarpSpec record = spec.record();
      bad.edit(record);
      warp::writeSpec(spec.mutableRecord(), record);
    }
    // A source with one spare byte a row, for the odd step.
    const TestImage<T> src({{16, 7}}, channels);
    // Holds the pixels from before the call; dst starts as a copy of it, so any difference
    // afterwards is something the warp wrote.
    const TestImage<T> before({{11, 10}}, channels);
    const TestImage<T> dst(before);
    // The maximum and the remainders keep the destination pointer inside the image for offsets
    // that are out of range: -1 becomes 0, column 11 becomes 11 % 11 = 0 and row 10 becomes 0. The
    // warp has to refuse the offset by its value, not by where the pointer lies.
    const ZubResult status =
        warp.call(bad.nullSrc ? nullptr : src.data(), src.step() + bad.srcStepDelta,
                  bad.nullDst ? nullptr
                              : dst.address(std::max<Index>(bad.offset.x, 0) % 11,
                                            std::max<Index>(bad.offset.y, 0) % 10),
                  dst.step(), {int(bad.offset.x), int(bad.offset.y)},
                  {int(bad.size.width), int(bad.size.height)}, bad.nullSpec ? nullptr : spec.get(),
                  bad.nullBuffer ? nullptr : spec.buffer());
    EXPECT_EQ(status, bad.expected);
    // Errors are negative, so the first test covers them all; the two warnings named here also
    // promise an untouched destination. Cases that expect zubOk or zubWarnSizeAdjusted do write
    // pixels and are left out. Comparing bits keeps the check exact for floats, where a NaN would
    // not equal itself.
    if (bad.expected < 0 || bad.expected == zubWarnNoOperation ||
        bad.expected == zubWarnNoIntersection) {
      EXPECT_TRUE(matchesBy(
          dst, [&](Index x, Index y, int c) { return before(x, y, c); },
          [](T a, T b) { return sameBits(a, b); }));
    }
  }
}

// Two exports for each interpolation, mixing element types and channel counts. The 8u ones accept
// the odd step while 16s, 16u and 32f must refuse it, so both outcomes of that case are run.
TEST(WarpPerspective, ChecksItsArgumentsInOrder) {
  checkBadArguments(PERSPECTIVE(zubiWarpPerspectiveNearest_8u_C1R), zubInterpNearest);
  checkBadArguments(PERSPECTIVE(zubiWarpPerspectiveNearest_16s_C3R), zubInterpNearest);
  checkBadArguments(PERSPECTIVE(zubiWarpPerspectiveLinear_16u_C4R), zubInterpLinear);
  checkBadArguments(PERSPECTIVE(zubiWarpPerspectiveLinear_32f_C1R), zubInterpLinear);
  checkBadArguments(PERSPECTIVE(zubiWarpPerspectiveCubic_8u_C3R), zubInterpCubicBC);
  checkBadArguments(PERSPECTIVE(zubiWarpPerspectiveCubic_32f_C4R), zubInterpCubicBC);
}

/// A transparent tile that gets no pixel says so, also when it was cut, for every interpolation.
template <class T>
void checkEmptyTransparentTile(const NamedWarp<T>& warp, ZubInterpolation interpolation,
                               ZubBorderType border) {
  SCOPED_TRACE(warp.name);
  // One channel only, so the warps passed in must be C1R exports.
  const PerspectiveSpec spec(setupOf(interpolation, border), dataTypeOf<T>, 1);
  const ZubWarpSpec record = spec.record();
  const TestImage<T> src({{9, 7}});
  const TestImage<T> dst({{11, 10}});
  // The bottom right pixel maps beyond the source.
  ASSERT_FALSE(inRegion(record.innerRowFirst, record.innerRowLast, record.innerRanges, 10, 9));
  // The test needs the pixel outside the outer region as well, since a pixel between the inner and
  // the outer region could still be written.
  ASSERT_FALSE(inRegion(record.outerRowFirst, record.outerRowLast, record.outerRanges, 10, 9));
  // A tile of 5 by 5 at (10, 9) is cut to the single last pixel of the 11 by 10 destination. Both
  // warnings would then apply, and the missing intersection must win over the adjusted size.
  EXPECT_EQ(warpTile(warp.call, src, dst, {10, 9}, {5, 5}, spec.get(), spec.buffer()),
            zubWarnNoIntersection);
}

// Both border words have to leave a pixel outside the source alone, so they must give the same
// status.
TEST(WarpPerspective, ReportsATransparentTileWithoutPixels) {
  for (const ZubBorderType border : {ZubBorderType(zubBorderTransparent), ZubBorderType(0xF0)}) {
    checkEmptyTransparentTile(PERSPECTIVE(zubiWarpPerspectiveNearest_8u_C1R), zubInterpNearest,
                              border);
    checkEmptyTransparentTile(PERSPECTIVE(zubiWarpPerspectiveLinear_8u_C1R), zubInterpLinear,
                              border);
    checkEmptyTransparentTile(PERSPECTIVE(zubiWarpPerspectiveCubic_16s_C1R), zubInterpCubicBC,
                              border);
  }
}

/// An affine record goes to the affine warp: a cut tile gives zubWarnSizeAdjusted from linear and
/// nearest, the affine warp's status from cubic; a record of the _L Init is refused.
TEST(WarpPerspective, HandsAnAffineRecordToTheAffineWarp) {
  const struct {
    Warp<u8> call;
    ZubInterpolation interpolation;
    // Status expected for a tile that reaches past the destination.
    ZubResult cut;
  } cases[] = {
      {zubiWarpPerspectiveNearest_8u_C1R, zubInterpNearest, zubWarnSizeAdjusted},
      {zubiWarpPerspectiveLinear_8u_C1R, zubInterpLinear, zubWarnSizeAdjusted},
      {zubiWarpPerspectiveCubic_8u_C1R, zubInterpCubicBC, zubOk},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.interpolation);
    WarpSetup setup;
    setup.interpolation = one.interpolation;
    setup.map(0.75, -0.5, 1.25, 0.5, 0.75, -2.5);
    setup.border = zubBorderReplicate;
    const TestImage<u8> src({setup.src});
    // Both images start with the same pixels, so the comparison of whole images below also shows
    // that nothing outside the tile was written.
    const TestImage<u8> want({setup.dst}), got(want);
    const BuiltSpec spec(setup, zubType8u, 1, false);
    // Asks for 20 by 20 pixels from (2, 3), which has to be cut to the destination.
    EXPECT_EQ(warpTile(one.call, src, got, {2, 3}, {20, 20}, spec.get(), spec.buffer()), one.cut);
    const Warp<u8> affine = one.interpolation == zubInterpNearest  ? zubiWarpAffineNearest_8u_C1R
                            : one.interpolation == zubInterpLinear ? zubiWarpAffineLinear_8u_C1R
                                                                   : zubiWarpAffineCubic_8u_C1R;
    // The affine warp gets the size already cut, 9 by 7, so both calls should cover the same
    // pixels.
    warpTile(affine, src, want, {2, 3}, {9, 7}, spec.get(), spec.buffer());
    EXPECT_TRUE(matchesBy(
        got, [&](Index x, Index y, int) { return want(x, y); }, [](u8 a, u8 b) { return a == b; }));
    // The last argument selects the _L Init; the setup is otherwise the same, so only the kind of
    // record can cause the refusal.
    const BuiltSpec large(setup, zubType8u, 1, true);
    EXPECT_EQ(warpTile(one.call, src, got, {0, 0}, {4, 4}, large.get(), large.buffer()),
              zubErrSpecMismatch);
  }
}

/// Border values round in the current mode and saturate, beyond the 32-bit range too; NaN gives
/// the least value. A pixel outside the outer region shows the value.
template <class T>
void checkBorderValue(Warp<T> warp, ZubInterpolation interpolation, f64 value, T expected) {
  SCOPED_TRACE(testing::Message() << interpolation << ", value " << value);
  PerspectiveSetup setup = setupOf(interpolation, zubBorderConstant);
  // Only the first value matters, as the record has one channel.
  setup.value[0] = value;
  const PerspectiveSpec spec(setup, dataTypeOf<T>, 1);
  const TestImage<T> src({setup.src}), dst({setup.dst});
  EXPECT_EQ(warpTile(warp, src, dst, {0, 0}, setup.dst, spec.get(), spec.buffer()), zubOk);
  // The corner pixel maps to column 10.74 of a source that ends at column 8, so it shows the
  // border value alone with no source pixel blended in.
  EXPECT_TRUE(sameBits(dst(10, 9), expected));
}

TEST(WarpPerspective, SaturatesTheBorderValue) {
  for (const auto interpolation : {zubInterpNearest, zubInterpLinear, zubInterpCubicBC}) {
    const auto byte = interpolation == zubInterpNearest  ? zubiWarpPerspectiveNearest_8u_C1R
                      : interpolation == zubInterpLinear ? zubiWarpPerspectiveLinear_8u_C1R
                                                         : zubiWarpPerspectiveCubic_8u_C1R;
    const auto signed16 = interpolation == zubInterpNearest  ? zubiWarpPerspectiveNearest_16s_C1R
                          : interpolation == zubInterpLinear ? zubiWarpPerspectiveLinear_16s_C1R
                                                             : zubiWarpPerspectiveCubic_16s_C1R;
    const auto single = interpolation == zubInterpNearest  ? zubiWarpPerspectiveNearest_32f_C1R
                        : interpolation == zubInterpLinear ? zubiWarpPerspectiveLinear_32f_C1R
                                                           : zubiWarpPerspectiveCubic_32f_C1R;
    // The byte cases cover clamping at both ends and ties, which go to the even neighbour in the
    // default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    checkBorderValue<u8>(byte, interpolation, 300.7, 255);
    checkBorderValue<u8>(byte, interpolation, -5, 0);
    checkBorderValue<u8>(byte, interpolation, 2.5, 2);
    checkBorderValue<u8>(byte, interpolation, 3.5, 4);
    // On x86 a conversion of 1e10 to a 32-bit integer yields the least integer, which would then
    // saturate to 0 instead of 255. The value has to be clamped before it is converted.
    checkBorderValue<u8>(byte, interpolation, 1e10, 255);
    checkBorderValue<u8>(byte, interpolation, std::numeric_limits<f64>::quiet_NaN(), 0);
    checkBorderValue<s16>(signed16, interpolation, -40000, -32768);
    // The same trap for signed words: an overflowing conversion would give -32768 here, while the
    // case below would pass either way.
    checkBorderValue<s16>(signed16, interpolation, 1e10, 32767);
    checkBorderValue<s16>(signed16, interpolation, -1e10, -32768);
    // Floats are not clamped or rounded to whole numbers, only narrowed to the nearest f32.
    checkBorderValue<f32>(single, interpolation, 0.1, 0.1f);
  }
}

TEST(WarpPerspectiveCubic, PutsTheControlRegisterBack) {
  const PerspectiveSpec spec(setupOf(zubInterpCubicBC, zubBorderReplicate), zubType32f, 1);
  const TestImage<f32> src({{9, 7}}), dst({{11, 10}});
  // The bits that the test sets and compares. The underflow flag is among them because it is
  // sticky: an underflow inside the warp would leave it set for the caller.
  constexpr u32 bits = mxcsr::flushToZero | mxcsr::underflowMasked | mxcsr::underflowFlag;
  const u32 saved = ownGetFPControl();
  // State 0 leaves underflow unmasked and the flag clear, the second state masks it, and the third
  // sets all three bits, so each bit is seen both clear and set.
  for (const u32 state : {0u, mxcsr::underflowMasked, bits}) {
    ownSetFPControlBits(state, bits);
    EXPECT_EQ(warpTile(zubiWarpPerspectiveCubic_32f_C1R, src, dst, {0, 0}, {11, 10}, spec.get(),
                       spec.buffer()),
              zubOk);
    EXPECT_EQ(ownGetFPControl() & bits, state);
    // Restores the whole register on every pass, so the next state starts from the same ground and
    // later tests do not inherit an unmasked exception.
    ownSetFPControlBits(saved, ~0u);
  }
}

}  // namespace
}  // namespace zub::test
