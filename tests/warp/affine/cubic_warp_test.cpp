/*
 * Runs the cubic affine warps through their exported functions and compares each destination pixel
 * with a slow model. checkMaps builds a record from a map and a border, warps a tile, then asks
 * writtenAt whether a pixel should hold the cubic, the border value or its former content, and
 * cubicOf for the cubic itself. Both read the coefficients, regions and border from the finished
 * record, so the record must be built before the model can be asked. The later tests pin exact
 * values, the flushing of tiny results, and records at unaligned addresses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/arena.hpp"
#include "core/fp_control.hpp"
#include "warp/affine/warp_case.hpp"

namespace zub::test {
namespace {

/// Destination to source. The first two turn, the third mirrors, the next two only scale, and
/// the second of them with a destination large enough for the separable path; the last ones turn
/// sources too small for a window to fit across them.
struct Map {
  const char* what;
  // Row by row: sx = c[0] x + c[1] y + c[2] and sy = c[3] x + c[4] y + c[5].
  f64 c[6];
  Size src, dst;
};
// The offsets push part of the destination off the source on purpose. In "enlarged", x runs from
// -1.5 to 30.1 over 30 columns, and y falls from 36.3 to -3.75, so that map also turns the rows
// upside down.
const Map maps[] = {
    {"turned and scaled", {0.75, -0.5, 1.25, 0.5, 0.75, -2.5}, {9, 7}, {11, 10}},
    {"turned by a little", {0.96, 0.27, -1.3, -0.27, 0.96, 1.7}, {5, 3}, {9, 8}},
    {"mirrored and sheared", {-0.625, 0.25, 7.5, 0.125, 1.0, -1.75}, {9, 7}, {11, 10}},
    {"reduced beyond the source", {2.0, 0, -4.0, 0, 1.5, 1.0}, {9, 7}, {11, 10}},
    {"enlarged", {0.4, 0, -1.5, 0, -0.45, 36.3}, {30, 40}, {80, 90}},
    {"two by two", {0.31, 0.05, -1.2, -0.04, 0.29, -1.1}, {2, 2}, {13, 12}},
    {"three by four", {0.37, 0.05, -1.2, -0.05, 0.33, -1.1}, {3, 4}, {13, 15}},
    {"four by three", {0.37, 0.05, -1.2, -0.05, 0.33, -1.1}, {4, 3}, {15, 13}},
};

// The low four bits are the mode and the high four say which sides have a pixel in memory: 0x10
// top, 0x20 bottom, 0x40 left, 0x80 right. So 0x97 is mode 7 with top and right, and 0xF6 has all
// four sides, which overrides the mode when taps are read.
const ZubBorderType borders[] = {zubBorderTransparent,
                                 zubBorderReplicate,
                                 zubBorderConstant,
                                 0xF0,
                                 0xF6,
                                 0x97,
                                 0x11,
                                 0xA6,
                                 0x51,
                                 0x37,
                                 0x16,
                                 0x46,
                                 0x81};

/// A source with a pixel beyond every side, which the in-memory flags may let a warp read.
template <class T>
struct Margined {
  TestImage<T> image;
  Size size;

  // One extra pixel on each side: source pixel (x, y) is stored at (x + 1, y + 1), and -1 and the
  // size itself are valid coordinates for at().
  Margined(Size size, int channels)
      : image({{size.width + 2, size.height + 2}, {.padded = true}}, channels), size(size) {}
  const T* origin() const { return image.address(1, 1); }

  /// Float pixels beyond a side without its in-memory flag become NaN, which shows a read.
  void poison(u32 border) {
    // Integer types have no NaN, so for them a stray read shows only through a wrong value.
    if constexpr (isFloat<T>) {
      for (Index y = -1; y <= size.height; ++y) {
        for (Index x = -1; x <= size.width; ++x) {
          // A corner needs the flags of both its sides: (-1, -1) stays readable only with 0x40 and
          // 0x10 together.
          const bool unreadable =
              (x < 0 && !(border & 0x40)) || (x == size.width && !(border & 0x80)) ||
              (y < 0 && !(border & 0x10)) || (y == size.height && !(border & 0x20));
          if (!unreadable) continue;
          for (int c = 0; c < image.channels(); ++c)
            image.set(x + 1, y + 1, c, std::numeric_limits<T>::quiet_NaN());
        }
      }
    }
  }
  T at(Index x, Index y, int c) const { return image(x + 1, y + 1, c); }
};

/// The definition, for whole border values: each of the 4 x 4 taps at the floor of the position a
/// source pixel, clamped into what the border lets a warp read, or the border value; the kernel in
/// f64. `separable`: the pixel lies in the part of a tile that the plan serves, which reads the row
/// or column before the source where a flag says that it lies in memory.
template <class T>
f64 cubicOf(const Margined<T>& src, const ZubWarpSpec& spec, f64 sx, f64 sy, int c, bool separable,
            f64& scale) {
  const u32 border = spec.borderType, mode = border & 0xF;
  // The left and top pixels in memory count for mode 7, for all four flags, or in the separable
  // part. With 0x51 the same warp therefore clamps at -1 in the separable part and at 0 in the
  // bands beside it.
  const bool all = (border & 0xF0) == 0xF0, lowSides = all || mode == 7 || separable;
  const Index xLow = lowSides && border & 0x40 ? -1 : 0, yLow = lowSides && border & 0x10 ? -1 : 0;
  // The right and bottom flags count in every mode. A width of 9 gives a last column of 9 with the
  // flag and 8 without.
  const Index xHigh = src.size.width - (border & 0x80 ? 0 : 1);
  const Index yHigh = src.size.height - (border & 0x20 ? 0 : 1);
  const f64 bx = std::floor(sx), by = std::floor(sy);
  f64 sum = 0;
  scale = 0;
  for (int r = -1; r <= 2; ++r) {
    for (int k = -1; k <= 2; ++k) {
      const Index x = Index(bx) + k, y = Index(by) + r;
      f64 sample;
      // The border value replaces single taps, not the whole pixel, so a window across the edge
      // blends both. With all four flags mode 6 clamps like the others.
      if (mode == 6 && !all && (x < xLow || x > xHigh || y < yLow || y > yHigh))
        sample = spec.borderValue[c];
      else
        sample = f64(src.at(std::clamp(x, xLow, xHigh), std::clamp(y, yLow, yHigh), c));
      // The distance uses the tap's own x and y, not the clamped ones. A repeated edge pixel so
      // keeps the weight of the place it stands in for.
      sum += cubicAt(sx - f64(x), spec.cubicB, spec.cubicC) *
             cubicAt(sy - f64(y), spec.cubicB, spec.cubicC) * sample;
      // The magnitudes are summed without weights, so the tolerance stays wide enough where large
      // samples cancel.
      scale += std::abs(sample);
    }
  }
  return sum;
}

/// Whether a warp writes pixel (x, y) of the whole destination, and with what: the border value,
/// or the cubic.
enum class Written { not_, value, cubic };
Written writtenAt(const ZubWarpSpec& spec, Index x, Index y) {
  const u32 border = spec.borderType, mode = border & 0xF;
  const bool all = (border & 0xF0) == 0xF0;
  // Mode 1 has an answer for any position, so each pixel of the tile is written without a look at
  // the regions.
  if (mode == 1 && !all) return Written::cubic;
  // With all four sides in memory the inner region decides, otherwise the outer one. Both are in
  // coordinates of the whole destination, so they do not depend on the tile.
  if (all ? inRegion(spec.innerRowFirst, spec.innerRowLast, spec.innerRanges, x, y)
          : inRegion(spec.outerRowFirst, spec.outerRowLast, spec.outerRanges, x, y))
    return Written::cubic;
  // A constant border fills the tile first, whatever the flags.
  return mode == 6 ? Written::value : Written::not_;
}

template <class T>
testing::AssertionResult near(T actual, f64 expected, f64 scale) {
  f64 tolerance;
  if constexpr (isFloat<T>) {
    tolerance = (isOneOf<T, f32> ? 1e-5 : 1e-13) * (scale + 1);
  } else {
    expected = std::clamp<f64>(expected, lowestOf<T>, highestOf<T>);
    // Half a unit is for rounding to an integer, the rest for the arithmetic before it: sixteen u8
    // samples of 255 make the scale 4080 and the tolerance about 0.504.
    tolerance = 0.5 + 1e-6 * (scale + 1);
  }
  // Any comparison with NaN is false, so a poisoned pixel that reaches the result fails here.
  if (std::abs(f64(actual) - expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual << ", not " << expected;
}

template <class T>
void checkMaps(const WarpExport<T>& warp) {
  SCOPED_TRACE(warp.name);
  const int channels = channelsOf(warp.name).count;
  for (const Map& map : maps) {
    for (const ZubBorderType border : borders) {
      // The flag varies several things at once: the entry point, the build of the record, the B
      // and C of the kernel and the layout of the destination.
      for (const bool large : {false, true}) {
        SCOPED_TRACE(testing::Message()
                     << map.what << ", border " << border << ", large " << large);
        WarpSetup setup;
        setup.src = map.src;
        setup.dst = map.dst;
        setup.interpolation = zubInterpCubicBC;
        setup.map(map.c[0], map.c[1], map.c[2], map.c[3], map.c[4], map.c[5]);
        setup.border = border;
        setup.b = large ? 1.0 / 3 : 0;
        setup.c = large ? 1.0 / 3 : 0.75;
        const BuiltSpec spec(setup, dataTypeOf<T>, channels, large);
        const ZubWarpSpec record = spec.record();
        Margined<T> src(setup.src, channels);
        src.poison(border);
        const Index w = setup.dst.width, h = setup.dst.height;
        // First beyond last means empty. Without a plan the intersection with a tile stays empty
        // too, and no pixel counts as separable.
        warp::Area planned = {{0, -1}, {0, -1}};
        if (record.resizePlan) {
          const ZubWarpResizePlan plan = loadElement(record.resizePlan);
          // The rectangle is stored as left, top, right, bottom with inclusive ends, while an Area
          // takes its columns before its rows.
          planned = {{s32(plan.rect[0]), s32(plan.rect[2])},
                     {s32(plan.rect[1]), s32(plan.rect[3])}};
        }
        // The whole destination, a tile that starts away from the origin, and the single pixel at
        // the top right. The pointer passed is the tile's first pixel, and the offset tells the
        // warp where that lies.
        for (const warp::Area tile : {warp::Area{{0, s32(w - 1)}, {0, s32(h - 1)}},
                                      warp::Area{{3, s32(w - 2)}, {2, s32(h - 1)}},
                                      warp::Area{{s32(w - 1), s32(w - 1)}, {0, 0}}}) {
          const TestImage<T> before({setup.dst, {.upsideDown = large}}, channels);
          // Starts with the content of `before`, against which the pixels that must stay untouched
          // are compared.
          const TestImage<T> dst(before);
          const Point offset = {tile.columns.first, tile.rows.first};
          T* const first = dst.address(offset.x, offset.y);
          const Size size = tile.size();
          const ZubResult status =
              large ? warp.large(src.origin(), src.image.step(), first, dst.step(),
                                 {offset.x, offset.y}, {size.width, size.height}, spec.get(),
                                 spec.buffer())
                    : warp.plain(src.origin(), src.image.step(), first, dst.step(),
                                 {int(offset.x), int(offset.y)},
                                 {int(size.width), int(size.height)}, spec.get(), spec.buffer());
          // A status other than zero kept in the record has to come back from the warp unchanged.
          // The pixels are not checked then.
          if (record.initStatus != 0) {
            EXPECT_EQ(status, record.initStatus);
            continue;
          }
          const warp::Area part = planned & tile;
          // The separable path needs at least 33 columns and 33 rows of the plan within the tile.
          // Of these maps only "enlarged" has a destination that large; the others reach 15 at
          // most.
          const bool split = part.columns.count() >= 33 && part.rows.count() >= 33;
          bool wrote = false;
          for (Index y = 0; y < h; ++y) {
            for (Index x = 0; x < w; ++x) {
              const Written written = tile.columns.contains(x) && tile.rows.contains(y)
                                          ? writtenAt(record, x, y)
                                          : Written::not_;
              wrote |= written == Written::cubic;
              const f64* m = record.coeffs;
              // x and y count from the corner of the whole destination, so a pixel has the same
              // source position in whichever tile it falls.
              const f64 sx = m[0] * f64(x) + m[1] * f64(y) + m[2];
              const f64 sy = m[3] * f64(x) + m[4] * f64(y) + m[5];
              for (int c = 0; c < channels; ++c) {
                if (written == Written::cubic) {
                  f64 scale;
                  // The bands beside the part recompute its first and last columns.
                  const bool separable = split && x > part.columns.first && x < part.columns.last &&
                                         part.rows.contains(y);
                  const f64 expected = cubicOf(src, record, sx, sy, c, separable, scale);
                  ASSERT_TRUE(near(dst(x, y, c), expected, scale)) << x << ", " << y << ", " << c;
                } else if (written == Written::value) {
                  ASSERT_TRUE(sameBits(dst(x, y, c), T(record.borderValue[c])))
                      << x << ", " << y << ", " << c;
                } else {
                  ASSERT_TRUE(sameBits(dst(x, y, c), before(x, y, c)))
                      << x << ", " << y << ", " << c;
                }
              }
            }
          }
          const u32 mode = border & 0xF;
          // Only cubic pixels count as written. A constant border with all four flags may thus
          // fill the whole tile with its value and still return the warning.
          const bool reports = (border & 0xF0) == 0xF0 || mode == 7;
          EXPECT_EQ(status, reports && !wrote ? zubWarnNoIntersection : zubOk);
        }
      }
    }
  }
}

TEST(WarpAffineCubic, InterpolatesUnderEveryBorder) {
  checkMaps(WARP(zubiWarpAffineCubic_8u_C1R));
  checkMaps(WARP(zubiWarpAffineCubic_8u_C3R));
  checkMaps(WARP(zubiWarpAffineCubic_8u_C4R));
  checkMaps(WARP(zubiWarpAffineCubic_16u_C1R));
  checkMaps(WARP(zubiWarpAffineCubic_16u_C3R));
  checkMaps(WARP(zubiWarpAffineCubic_16u_C4R));
  checkMaps(WARP(zubiWarpAffineCubic_16s_C1R));
  checkMaps(WARP(zubiWarpAffineCubic_16s_C3R));
  checkMaps(WARP(zubiWarpAffineCubic_16s_C4R));
  checkMaps(WARP(zubiWarpAffineCubic_32f_C1R));
  checkMaps(WARP(zubiWarpAffineCubic_32f_C3R));
  checkMaps(WARP(zubiWarpAffineCubic_32f_C4R));
  checkMaps(WARP(zubiWarpAffineCubic_64f_C1R));
  checkMaps(WARP(zubiWarpAffineCubic_64f_C3R));
  checkMaps(WARP(zubiWarpAffineCubic_64f_C4R));
}

TEST(WarpAffineCubic, TakesStepsBeyond31Bits) {
  checkWideSteps(WARP(zubiWarpAffineCubic_8u_C3R), zubInterpCubicBC);
  checkWideSteps(WARP(zubiWarpAffineCubic_16s_C4R), zubInterpCubicBC);
  checkWideSteps(WARP(zubiWarpAffineCubic_32f_C1R), zubInterpCubicBC);
  checkWideSteps(WARP(zubiWarpAffineCubic_64f_C3R), zubInterpCubicBC);
}
}  // namespace
}  // namespace zub::test

namespace zub::test {
namespace {

/// A backward map, one tile of the whole destination.
template <class T, class Warp>
std::vector<T> warped(Warp warp, Size size, const f64 (&map)[2][3], ZubBorderType border,
                      const std::vector<T>& pixels, f64 b = 0, f64 c = 0.5) {
  WarpSetup setup;
  // Source and destination share one size and have one channel with packed rows, so a single step
  // in bytes serves both.
  setup.src = setup.dst = size;
  setup.interpolation = zubInterpCubicBC;
  std::memcpy(setup.coeffs, map, sizeof map);
  setup.border = border;
  setup.b = b;
  setup.c = c;
  const BuiltSpec spec(setup, dataTypeOf<T>, 1, false);
  std::vector<T> out(pixels.size());
  const int step = int(size.width * sizeof(T));
  EXPECT_EQ(warp(pixels.data(), step, out.data(), step, {0, 0}, {int(size.width), int(size.height)},
                 spec.get(), spec.buffer()),
            zubOk);
  return out;
}

TEST(WarpAffineCubic, KnownValues) {
  // A quarter-pixel shift across a step from 0 to 1 overshoots it, exactly.
  std::vector<f64> step(16 * 6);
  for (Index i = 0; i < Index(step.size()); ++i) step[i] = i % 16 >= 10 ? 1 : 0;
  const f64 quarter[2][3] = {{1, 0, 0.25}, {0, 1, 0}};
  const auto shifted =
      warped(zubiWarpAffineCubic_64f_C1R, {16, 6}, quarter, zubBorderReplicate, step);
  // Position 9.25 has the taps 0, 0, 1, 1 with weights 0.2265625 and -0.0234375 on the ones. At
  // 10.25 only the first tap is 0, and leaving out its weight of -0.0703125 lifts the sum above 1.
  EXPECT_EQ(shifted[2 * 16 + 9], 0.203125);
  EXPECT_EQ(shifted[2 * 16 + 10], 1.0703125);

  // Tiny results are flushed, and the caller's control comes back as it was.
  const std::vector<f64> tiny(16 * 6, 1e-310);
  const f64 half[2][3] = {{1, 0, 0.5}, {0, 1, 0.5}};
  const u32 before = ownGetFPControl();
  const auto flushed = warped(zubiWarpAffineCubic_64f_C1R, {16, 6}, half, zubBorderReplicate, tiny);
  // The underflow flag is compared as well as the two settings, so an underflow inside the warp
  // must not show to the caller.
  EXPECT_EQ(
      ownGetFPControl() & (mxcsr::flushToZero | mxcsr::underflowMasked | mxcsr::underflowFlag),
      before & (mxcsr::flushToZero | mxcsr::underflowMasked | mxcsr::underflowFlag));
  // The weights sum to 1, so without flushing the result would be about 1e-310, a subnormal f64.
  EXPECT_EQ(flushed[2 * 16 + 5], 0);

  // Half a pixel along a step of Catmull-Rom is 127.5, which rounds to even; a constant border
  // blends in with the weights of its taps.
  std::vector<u8> bytes(8 * 5);
  for (Index i = 0; i < Index(bytes.size()); ++i) bytes[i] = i % 8 >= 4 ? 255 : 0;
  const f64 halfX[2][3] = {{1, 0, 0.5}, {0, 1, 0}};
  EXPECT_EQ(warped(zubiWarpAffineCubic_8u_C1R, {8, 5}, halfX, zubBorderReplicate, bytes)[2 * 8 + 3],
            128);
  const std::vector<u16> bright(8 * 5, 65535);
  // Position 6.5 needs column 8, one past the last, which replicate takes from column 7. All taps
  // are then 65535 and the result must stay at the maximum.
  EXPECT_EQ((warped(zubiWarpAffineCubic_16u_C1R, {8, 5}, halfX, zubBorderReplicate, bright, 0,
                    0.75)[2 * 8 + 6]),
            65535);
}

}  // namespace
}  // namespace zub::test

namespace zub::test {
namespace {

/// A record at any address gives the pixels of one at an aligned address, on the separable path
/// as on the general one.
template <class T>
void checkRecordAnywhere(const WarpExport<T>& warp) {
  SCOPED_TRACE(warp.name);
  const int channels = channelsOf(warp.name).count;
  const f64 maps[2][2][3] = {{{0.4, 0, -1.5}, {0, -0.45, 36.3}},
                             {{0.75, -0.5, 1.25}, {0.5, 0.75, -2.5}}};
  for (const auto& map : maps) {
    for (const ZubBorderType border : {ZubBorderType(zubBorderReplicate), ZubBorderType(0x97),
                                       ZubBorderType(zubBorderConstant), ZubBorderType(0x51)}) {
      const ZubRoiSizeL src = {30, 40}, dst = {80, 90};
      s64 specSize = 0, initSize = 0;
      // The order is fixed: these sizes come first, Init fills the record, and the filled record
      // then tells how large the work buffer must be.
      ASSERT_EQ(zubiWarpAffineGetSize_L(src, dst, dataTypeOf<T>, map, zubInterpCubicBC,
                                        zubWarpBackward, border, &specSize, &initSize),
                zubOk);
      const Margined<T> source({src.width, src.height}, channels);
      std::vector<std::vector<T>> results;
      // Shift 0 is the aligned reference. The others move the record, the init buffer and the work
      // buffer off a 64-byte boundary together.
      for (const Index shift : {0, 1, 3, 6}) {
        std::vector<u8> block(size_t(specSize) + 64), init(size_t(initSize) + 64);
        u8* const at = alignUp(block.data(), 64) + shift;
        auto* const spec = reinterpret_cast<ZubWarpSpec*>(at);
        const f64 value[4] = {7, 8, 9, 10};
        ASSERT_EQ(zubiWarpAffineCubicInit_L(src, dst, dataTypeOf<T>, map, zubWarpBackward, channels,
                                            0.5, 0.25, border, value, 0, spec,
                                            alignUp(init.data(), 64) + shift),
                  zubOk);
        s64 bufferSize = 0;
        ASSERT_EQ(zubiWarpGetBufferSize_L(spec, dst, &bufferSize), zubOk);
        std::vector<u8> buffer(size_t(bufferSize) + 64);
        std::vector<T> out(size_t(dst.width * dst.height * channels));
        const s64 step = dst.width * channels * s64(sizeof(T));
        EXPECT_EQ(warp.large(source.origin(), source.image.step(), out.data(), step, {0, 0}, dst,
                             spec, alignUp(buffer.data(), 64) + shift),
                  zubOk);
        results.push_back(out);
      }
      // Compared byte by byte with the aligned run, so not even a difference in the last bit
      // passes.
      for (size_t k = 1; k < results.size(); ++k)
        EXPECT_EQ(std::memcmp(results[k].data(), results[0].data(), results[0].size() * sizeof(T)),
                  0)
            << k;
    }
  }
}

TEST(WarpAffineCubic, FlushesTinyResultsOffTheSeparablePartOnly) {
  WarpSetup setup;
  setup.src = {30, 40};
  setup.dst = {80, 90};
  setup.interpolation = zubInterpCubicBC;
  setup.map(0.4, 0, -1.5, 0, 0.4, -1.5);
  setup.border = zubBorderReplicate;
  const BuiltSpec spec(setup, zubType32f, 1, false);
  // Without a plan there would be no separable part to tell from the bands.
  ASSERT_NE(spec.record().resizePlan, nullptr);
  const std::vector<f32> tiny(30 * 40, 1e-39f);
  // 1e-39 is subnormal in f32. The destination starts at 1, so the 0 expected in the band has to
  // be written by the warp.
  std::vector<f32> out(80 * 90, 1);
  EXPECT_EQ(zubiWarpAffineCubic_32f_C1R(tiny.data(), 30 * 4, out.data(), 80 * 4, {0, 0}, {80, 90},
                                        spec.get(), spec.buffer()),
            zubOk);
  EXPECT_GT(out[45 * 80 + 40], 0);  // separable
  EXPECT_EQ(out[45 * 80 + 0], 0);   // a band beside it
}

TEST(WarpAffineCubic, TakesARecordAtAnyAddress) {
  checkRecordAnywhere(WARP(zubiWarpAffineCubic_8u_C3R));
  checkRecordAnywhere(WARP(zubiWarpAffineCubic_16s_C4R));
  checkRecordAnywhere(WARP(zubiWarpAffineCubic_32f_C1R));
  checkRecordAnywhere(WARP(zubiWarpAffineCubic_32f_C4R));
}

}  // namespace
}  // namespace zub::test
