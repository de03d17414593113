/*
 * Exercises the nearest affine warp's entry functions and two helpers, the border value conversion
 * and the rectangle fill. In the warp tests a setup holding the transform and border is built into
 * a record with its work buffer, and an entry is then called on one tile of a destination image.
 * Results are judged by the returned status, by comparing pixels with a copy taken before the
 * call, or both. Some tests overwrite a field of the finished record, so building has to come
 * first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/fp_control.hpp"
#include "support/sparse_buffer.hpp"
#include "warp/affine/entry.hpp"
#include "warp/affine/warp_case.hpp"

namespace zub::test {
namespace {

// A NaN never equals itself, so results that may hold it are checked with isnan or by their bits.
constexpr f64 nan = std::numeric_limits<f64>::quiet_NaN();

TEST(WarpAffineEntry, ConvertsTheBorderValueInTheCurrentRoundingMode) {
  using warp::borderElement;
  EXPECT_EQ(borderElement<u8>(300.0), 255);
  // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; always rounding halves up would
  // give 3 for the first.
  EXPECT_EQ(borderElement<u8>(2.5), 2);
  EXPECT_EQ(borderElement<u8>(3.5), 4);
  EXPECT_EQ(borderElement<u8>(1e10), 255);
  EXPECT_EQ(borderElement<u8>(nan), 0);
  EXPECT_EQ(borderElement<u16>(-1.5), 0);
  EXPECT_EQ(borderElement<s16>(-1.5), -2);
  EXPECT_EQ(borderElement<s16>(70000.7), 32767);
  EXPECT_EQ(borderElement<s16>(-1e300), -32768);
  // Rounding to nearest gives 2147483648, one more than a signed 32-bit integer holds, yet the
  // result must still saturate to 65535.
  EXPECT_EQ(borderElement<u16>(2147483647.7), 65535);
  EXPECT_EQ(borderElement<f32>(1e300), std::numeric_limits<f32>::infinity());
  EXPECT_EQ(borderElement<f32>(0.1), 0.1f);
  EXPECT_TRUE(std::isnan(borderElement<f64>(nan)));
  // The conversions have to run inside the callable, where rounding is downward. To nearest, 2.9
  // would give 3 and -0.5 would give 0, so both results tell the modes apart.
  const auto down = withFpControl(mxcsr::roundDown, mxcsr::roundingField, 0, [] {
    return std::pair(borderElement<u8>(2.9), borderElement<s16>(-0.5));
  });
  EXPECT_EQ(down, std::pair(u8(2), s16(-1)));
}

/// A nearest warp of 16u, 3 channels, whose record the cases may spoil.
struct Call {
  // Fill in setup, type and large before build(), which passes them to the record; later changes
  // to setup or type do not reach it.
  WarpSetup setup;
  ZubDataType type = zubType16u;
  // Read twice: build() makes the record for this size variant and run() picks the entry by it, so
  // it must not change between the two.
  bool large = false;
  // Null until build() has run, and run() dereferences all three.
  std::unique_ptr<BuiltSpec> spec;
  std::unique_ptr<TestImage<u16>> src, dst;

  Call& build() {
    spec = std::make_unique<BuiltSpec>(setup, type, 3, large);
    // The images hold u16 with three channels whatever type says; another type changes only the
    // record.
    src = std::make_unique<TestImage<u16>>(Shape{setup.src}, 3);
    dst = std::make_unique<TestImage<u16>>(Shape{setup.dst}, 3);
    return *this;
  }

  // Passing other swaps the record alone; images and work buffer stay this call's own. The offset
  // goes to the entry unclamped, so that its range check can be tested.
  ZubResult run(Point offset, ZubRoiSizeL size, int srcStep, int dstStep, bool noSource = false,
                bool noBuffer = false, const ZubWarpSpec* other = nullptr) {
    const ZubWarpSpec* record = other ? other : spec->get();
    const u16* from = noSource ? nullptr : src->data();
    // The entry takes the address of the tile's first pixel, not of the image. Clamping keeps that
    // pointer inside the image for a bad offset: with 11 columns, an x of 11 gives the address of
    // column 10.
    u16* to = dst->address(std::clamp<Index>(offset.x, 0, dst->width() - 1),
                           std::clamp<Index>(offset.y, 0, dst->height() - 1));
    u8* buffer = noBuffer ? nullptr : spec->buffer();
    if (large)
      return zubiWarpAffineNearest_16u_C3R_L(from, srcStep, to, dstStep, {offset.x, offset.y}, size,
                                             record, buffer);
    return zubiWarpAffineNearest_16u_C3R(from, srcStep, to, dstStep, {int(offset.x), int(offset.y)},
                                         {int(size.width), int(size.height)}, record, buffer);
  }
};

// Several calls carry two faults at once, and the status shows which check comes first. Swapping
// checks in the entry can therefore fail this test even if each fault is still caught.
TEST(WarpAffineEntry, ChecksTheCallInOrder) {
  for (bool large : {false, true}) {
    SCOPED_TRACE(large);
    Call call;
    call.large = large;
    call.setup.map(0.5, 0.25, 1, -0.25, 0.5, 2);
    call.build();
    const int s = call.src->step(), d = call.dst->step();
    Call other;
    other.large = !large;
    other.setup = call.setup;
    other.build();
    Call cubic;
    cubic.large = large;
    cubic.setup = call.setup;
    cubic.setup.interpolation = zubInterpCubicBC;
    cubic.build();
    Call signedType;
    signedType.large = large;
    signedType.setup = call.setup;
    signedType.type = zubType16s;
    signedType.build();

    EXPECT_EQ(call.run({0, 0}, {3, 3}, s, d, false, false, other.spec->get()), zubErrSpecMismatch);
    // Three faults together: a record of the other size variant, a null source and a zero width.
    // The record's variant is reported first; the next call drops that fault, and the null pointer
    // then wins over the empty size.
    EXPECT_EQ(call.run({0, 0}, {0, 3}, s, d, true, false, other.spec->get()), zubErrSpecMismatch);
    EXPECT_EQ(call.run({0, 0}, {0, 3}, s, d, true), zubErrNullPtr);
    EXPECT_EQ(call.run({0, 0}, {3, 3}, s, d, false, true), zubErrNullPtr);
    EXPECT_EQ(call.run({0, 0}, {0, 7}, s, d), zubWarnNoOperation);
    // An empty tile returns before the interpolation is compared, so a cubic record goes unnoticed
    // here. With the negative width three calls below, the same record is reported ahead of the
    // size.
    EXPECT_EQ(call.run({0, 0}, {4, 0}, s, d, false, false, cubic.spec->get()), zubWarnNoOperation);
    // A zero side does not excuse a negative one: {0, 7} is an empty tile, {0, -5} is an error.
    EXPECT_EQ(call.run({0, 0}, {0, -5}, s, d), zubErrSize);
    EXPECT_EQ(call.run({0, 0}, {-1, 3}, s, d), zubErrSize);
    EXPECT_EQ(call.run({0, 0}, {-1, 3}, s, d, false, false, cubic.spec->get()), zubErrSpecMismatch);
    EXPECT_EQ(call.run({0, 0}, {3, 3}, s, d, false, false, signedType.spec->get()),
              zubErrSpecMismatch);
    // A step must be a whole number of two-byte elements; the next call holds a negative step to
    // the same rule.
    EXPECT_EQ(call.run({0, 0}, {3, 3}, s + 1, d), zubErrStep);
    EXPECT_EQ(call.run({0, 0}, {3, 3}, s, -d - 1), zubErrStep);
    EXPECT_EQ(call.run({-1, 0}, {3, 3}, s, d), zubErrOutOfRange);
    // The destination is 11 by 10, so column 11 and row 10 are the first ones outside.
    EXPECT_EQ(call.run({11, 0}, {1, 1}, s, d), zubErrOutOfRange);
    EXPECT_EQ(call.run({0, 10}, {1, 1}, s, d), zubErrOutOfRange);
    // Columns 10 to 19 are asked for and only column 10 exists. The tile is clipped with a
    // warning, whereas an offset outside the image is an error.
    EXPECT_EQ(call.run({10, 0}, {10, 1}, s, d), zubWarnSizeAdjusted);
    EXPECT_EQ(call.run({0, 0}, {11, 10}, s, d), zubOk);
    EXPECT_EQ(call.run({0, 0}, {3, 3}, s, d), zubOk);

    // A record that another writer spoiled.
    auto* record = const_cast<ZubWarpSpec*>(call.spec->get());
    const u32 kept = loadElement(&record->borderType);
    // The record was built with a valid border word, so these errors show that the entry checks
    // the word again at each call.
    for (u32 border : {0x30u, 0x100u, 0x12u, 0x0u}) {
      storeElement(&record->borderType, border);
      EXPECT_EQ(call.run({0, 0}, {3, 3}, s, d), zubErrBorder) << border;
    }
    storeElement(&record->borderType, kept);
  }
}

// With one-byte elements every step is a whole number of elements, so the rule that refuses an odd
// step for 16u has nothing to refuse.
TEST(WarpAffineEntry, EightBitWarpsTakeAnyStep) {
  WarpSetup setup;
  setup.map(0.5, 0.25, 1, -0.25, 0.5, 2);
  const BuiltSpec spec(setup, zubType8u, 1, false);
  const TestImage<u8> src({setup.src, {.oddBytes = true}}), dst({setup.dst, {.padded = true}});
  EXPECT_EQ(zubiWarpAffineNearest_8u_C1R(src.data(), src.step(), dst.data(), dst.step(), {0, 0},
                                         {3, 3}, spec.get(), spec.buffer()),
            zubOk);
}

TEST(WarpAffineEntry, ReturnsTheStoredWarningBeforeTheBorderAndWritesNothing) {
  WarpSetup setup;
  setup.map(1, 0, -100.5, 0, 1, 0);
  const BuiltSpec spec(setup, zubType32f, 1, false);
  // The rest relies on this stored warning; without it the call would go on to the later checks.
  ASSERT_EQ(spec.initStatus(), zubWarnNoIntersection);
  auto* record = const_cast<ZubWarpSpec*>(spec.get());
  storeElement(&record->borderType, 0x30u);
  const TestImage<f32> src(Shape{setup.src}), dst(Shape{setup.dst});
  const TestImage<f32> before(dst);
  // The tile is also too wide, 2 + 20 columns against 11, so the stored status has to win over
  // both the clip warning and the spoiled border word.
  EXPECT_EQ(zubiWarpAffineNearest_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), {2, 2},
                                          {20, 3}, spec.get(), spec.buffer()),
            zubWarnNoIntersection);
  EXPECT_TRUE(matchesBy(
      dst, [&](Index x, Index y, int c) { return before(x, y, c); },
      [](f32 a, f32 b) { return sameBits(a, b); }));
}

TEST(WarpAffineEntry, NearestDropsTheWorkersWarningButNotTheClip) {
  // The tile lies left of the mapped source.
  WarpSetup setup;
  // Destination columns 0 to 2 read source positions -5.5 to -3.5, all before column 0, so no
  // pixel is written. Ten rows fit exactly and give zubOk; asking for eleven gives the clip
  // warning.
  setup.map(1, 0, -5.5, 0, 1, 0);
  const BuiltSpec spec(setup, zubType8u, 4, false);
  const TestImage<u8> src(Shape{setup.src}, 4), dst(Shape{setup.dst}, 4);
  const TestImage<u8> before(dst);
  EXPECT_EQ(zubiWarpAffineNearest_8u_C4R(src.data(), src.step(), dst.data(), dst.step(), {0, 0},
                                         {3, 10}, spec.get(), spec.buffer()),
            zubOk);
  EXPECT_EQ(zubiWarpAffineNearest_8u_C4R(src.data(), src.step(), dst.data(), dst.step(), {0, 0},
                                         {3, 11}, spec.get(), spec.buffer()),
            zubWarnSizeAdjusted);
  EXPECT_TRUE(matchesBy(
      dst, [&](Index x, Index y, int c) { return before(x, y, c); },
      [](u8 a, u8 b) { return a == b; }));
}

/// The tile after an exact shift: the shifted source where it covers the tile; beyond it the
/// border value for any constant word, the nearest source pixel for a replicate word unless all
/// four sides are in memory, and the old pixels otherwise.
template <class T>
T shiftedAt(const ZubWarpSpec& spec, Point shift, const TestImage<T>& src,
            const TestImage<T>& before, const warp::Area& tile, Index x, Index y, int c) {
  if (!tile.columns.contains(x) || !tile.rows.contains(y)) return before(x, y, c);
  // The shift is forward, so it is subtracted to find the source: with a shift of 3, destination
  // column 5 shows source column 2.
  const Index sx = x - shift.x, sy = y - shift.y;
  if (sx >= 0 && sy >= 0 && sx < src.width() && sy < src.height()) return src(sx, sy, c);
  const u32 border = spec.borderType;
  // Only the low four bits select constant, so 6, 0x16 and 0xF6 all fill. Replicate also looks at
  // the next four: 0x11 fills, 0xF1 keeps the old pixels.
  if ((border & 0xF) == 6) return T(spec.borderValue[c]);
  if ((border & 0xF) == 1 && (border & 0xF0) != 0xF0)
    return src(std::clamp<Index>(sx, 0, src.width() - 1),
               std::clamp<Index>(sy, 0, src.height() - 1), c);
  return before(x, y, c);
}

// Runs each shift, border word, size variant and tile through one export and compares the whole
// destination with shiftedAt(), so stray writes outside the tile fail too. The channel count must
// match the export, as the record and images are made from it.
template <class T>
void checkShifts(const WarpExport<T>& warp, int channels) {
  SCOPED_TRACE(warp.name);
  const Point shifts[] = {{3, -2}, {-12, 0}, {0, 11}, {-1, -1}};
  const ZubBorderType borders[] = {1, 6, 7, 0x16, 0x11, 0x97, 0xF1, 0xF6, 0xF0};
  // Both ends of a span are included, so the first tile is the whole 11 by 10 destination.
  const warp::Area tiles[] = {{{0, 10}, {0, 9}}, {{1, 4}, {6, 9}}, {{8, 10}, {0, 1}}};
  for (const Point shift : shifts) {
    for (const ZubBorderType border : borders) {
      for (bool large : {false, true}) {
        WarpSetup setup;
        setup.map(1, 0, f64(shift.x), 0, 1, f64(shift.y));
        setup.direction = zubWarpForward;
        setup.border = border;
        const BuiltSpec spec(setup, dataTypeOf<T>, channels, large);
        const ZubWarpSpec record = spec.record();
        // A record with a stored status may return it without writing anything, which shiftedAt()
        // does not model.
        if (record.initStatus != 0) continue;
        // The whole-pixel path must have been chosen, or the comparison would test other code. A
        // failure leaves only this helper, so the test goes on to its next export.
        ASSERT_NE(record.exactShift, nullptr);
        const TestImage<T> src({setup.src, {.padded = true}}, channels);
        for (const warp::Area& tile : tiles) {
          SCOPED_TRACE(testing::Message() << "shift " << shift.x << ", " << shift.y << ", border "
                                          << border << ", tile at " << tile.columns.first << ", "
                                          << tile.rows.first << ", large " << large);
          // Declared in this order because dst starts as a copy of before. Each tile gets a fresh
          // pair, so earlier writes cannot hide a missing one.
          const TestImage<T> before({setup.dst, {.upsideDown = large}}, channels), dst(before);
          const ZubResult status = warpTile(
              warp, large, src, dst, {}, {tile.columns.first, tile.rows.first}, tile.size(), spec);
          EXPECT_GE(status, 0);
          EXPECT_TRUE(matchesBy(
              dst,
              [&](Index x, Index y, int c) {
                return shiftedAt(record, shift, src, before, tile, x, y, c);
              },
              [](T a, T b) { return sameBits(a, b); }));
        }
      }
    }
  }
}

TEST(WarpAffineEntry, ShiftsByWholePixelsAndFillsTheBorderAsItsModeSays) {
  checkShifts(WarpExport<u8>{NAMED(zubiWarpAffineNearest_8u_C3R), zubiWarpAffineNearest_8u_C3R_L},
              3);
  checkShifts(
      WarpExport<s16>{NAMED(zubiWarpAffineNearest_16s_C1R), zubiWarpAffineNearest_16s_C1R_L}, 1);
  checkShifts(
      WarpExport<f64>{NAMED(zubiWarpAffineNearest_64f_C4R), zubiWarpAffineNearest_64f_C4R_L}, 4);
}

TEST(WarpAffineEntry, AShiftFillsAroundItUnderEveryConstantWord) {
  WarpSetup setup;
  setup.map(1, 0, 3, 0, 1, 0);
  setup.direction = zubWarpForward;
  for (const ZubBorderType border : {7, 0x16, 0xF6}) {
    setup.border = border;
    const BuiltSpec spec(setup, zubType8u, 1, false);
    const TestImage<u8> src(Shape{setup.src}), dst(Shape{setup.dst});
    const TestImage<u8> before(dst);
    // Columns 0 to 2 lie left of the shifted source.
    const ZubResult status = zubiWarpAffineNearest_8u_C1R(
        src.data(), src.step(), dst.data(), dst.step(), {0, 0}, {3, 10}, spec.get(), spec.buffer());
    EXPECT_EQ(status, zubOk) << border;
    // Word 7 leaves the tile alone, while the other two fill it. The u8(7) expected below is the
    // border value, not this word.
    const bool fills = border != 7;
    EXPECT_TRUE(matchesBy(
        dst, [&](Index x, Index y, int c) { return fills && x < 3 ? u8(7) : before(x, y, c); },
        [](u8 a, u8 b) { return a == b; }))
        << border;
  }
}

TEST(WarpAffinePrefill, FillsExactlyTheRectangle) {
  // 64f with three channels: 15 doubles a row, against the guard page.
  GuardedBuffer doubles(5 * 3 * 8 * 2 + 8);
  // Negative zero and NaN make the bitwise comparison necessary: -0.0 equals 0.0, and NaN equals
  // nothing.
  const f64 values[3] = {1.5, -0.0, nan};
  auto* rows = doubles.as<f64>();
  // Deduces the element type from the destination pointer and uses three channels for f64, one for
  // anything else. The step is in bytes and the size in pixels.
  const auto fill = [](auto* value, auto* at, Index step, Size size) {
    return warp::prefill < std::remove_pointer_t<decltype(at)>,
           std::is_same_v<decltype(at), f64*> ? 3 : 1 > (value, {at, step}, size);
  };
  // The step is 128 bytes, 15 doubles and a gap of one. The second row ends at 128 + 120 = 248
  // bytes, exactly the buffer's size, so writing one element more would overrun it.
  EXPECT_EQ(fill(values, rows, 15 * 8 + 8, {5, 2}), zubOk);
  for (int y = 0; y < 2; ++y) {
    for (int i = 0; i < 15; ++i)
      EXPECT_TRUE(sameBits(loadElement(rows + y * 16 + i), values[i % 3])) << y << " " << i;
  }
  EXPECT_EQ(fill(values, rows, 128, {0, 2}), zubOk);
  // 16u through the 16-bit fill; an empty band is refused where the fill sees it.
  GuardedBuffer shorts(3 * 2 * 2);
  const u16 ones = 0xFFFF;
  EXPECT_EQ(fill(&ones, shorts.as<u16>(), 6, {3, 2}), zubOk);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(loadElement(shorts.as<u16>() + i), 0xFFFF);
  const u8 byte = 1;
  // The same empty size is refused with a step of 6 but accepted with 2^32, so the answer depends
  // on which path the step selects.
  EXPECT_EQ(fill(&byte, shorts.data(), 6, {0, 2}), zubErrSize);
  EXPECT_EQ(fill(&byte, shorts.data(), Index{1} << 32, {0, 2}), zubOk);

  // Rows 2^32 bytes apart, last first.
  const Index step = Index{1} << 32;
  SparseBuffer far(3 * step);
  u8* const lastRow = far.data() + 2 * step;
  // The fill starts at the highest row and walks down. A step cut to 32 bits would be 0 and put
  // all three rows in one place.
  EXPECT_EQ(fill(&byte, lastRow, -step, {5, 3}), zubOk);
  for (Index y = 0; y < 3; ++y) {
    // Column 5 lies just past the five filled bytes and must still be zero.
    for (Index x = 0; x < 6; ++x) EXPECT_EQ(far.data()[y * step + x], x < 5 ? 1 : 0) << y << x;
  }
}

}  // namespace
}  // namespace zub::test
