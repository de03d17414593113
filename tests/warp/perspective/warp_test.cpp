// The perspective warps through their exports on true perspective maps, against the plain
// definitions of their interpolations in double.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "warp/perspective/perspective_case.hpp"

namespace zub::test {
namespace {

// The rows of c give the numerators of source x and y and their common denominator. For "tilted",
// destination (10, 9) has denominator 0.1 + 0.045 + 1 = 1.145 and lands at about (10.74, 6.46),
// beyond the right side of the 9 by 7 source.
struct Map {
  const char* what;
  f64 c[3][3];
  Size src, dst;
};
// Destination to source.
const Map maps[] = {
    {"tilted", {{1.1, 0.2, -0.5}, {-0.1, 0.9, 0.3}, {0.01, 0.005, 1}}, {9, 7}, {11, 10}},
    {"turned away", {{0.6, -0.3, 3.2}, {0.25, 0.7, -1.1}, {-0.02, 0.03, 0.9}}, {9, 7}, {11, 10}},
    {"reduced", {{1.9, 0.4, -2}, {-0.3, 1.6, 0.5}, {0.04, 0.06, 1.1}}, {9, 7}, {11, 10}},
    {"a small source enlarged",
     {{0.4, 0.05, -0.6}, {0.02, 0.45, -0.5}, {0.003, 0.004, 1}},
     {3, 3},
     {9, 8}},
};

// The low four bits are the mode, the high four the in-memory flags: 0x40 left, 0x80 right, 0x10
// above, 0x20 below. 0x97 is thus mode 7 with the right and upper sides readable. 0x56 and 0x51
// raise low-side flags in modes where expectedAt still stops at column and row 0.
const ZubBorderType borders[] = {zubBorderTransparent,
                                 zubBorderReplicate,
                                 zubBorderConstant,
                                 0xF0,
                                 0xF6,
                                 0x97,
                                 0x11,
                                 0xA6,
                                 0x56,
                                 0x51};

/// A source with a pixel beyond every side, which the in-memory flags let a cubic warp read;
/// float pixels beyond a side without its flag are NaN, which shows a read.
template <class T>
struct Margined {
  TestImage<T> image;
  Size size;

  // The image is built from the parameter size, not from the member, which is declared later and
  // not yet set at that point.
  Margined(Size size, int channels, u32 border)
      : image({{size.width + 2, size.height + 2}, {.padded = true}}, channels), size(size) {
    // Integer types have no NaN, so for them a forbidden read shows only if it changes a result
    // beyond the tolerance.
    if constexpr (isFloat<T>) {
      for (Index y = -1; y <= size.height; ++y) {
        for (Index x = -1; x <= size.width; ++x) {
          // A corner needs the flags of both its sides: under 0x97 the upper right one stays
          // readable, while the upper left one becomes NaN because 0x40 is missing.
          const bool unreadable =
              (x < 0 && !(border & 0x40)) || (x == size.width && !(border & 0x80)) ||
              (y < 0 && !(border & 0x10)) || (y == size.height && !(border & 0x20));
          for (int c = 0; unreadable && c < channels; ++c)
            image.set(x + 1, y + 1, c, std::numeric_limits<T>::quiet_NaN());
        }
      }
    }
  }
  const T* at(Index x, Index y) const { return image.address(x + 1, y + 1); }
  f64 operator()(Index x, Index y, int c) const { return f64(image(x + 1, y + 1, c)); }
};

/// The definitions. Nearest: the pixel at the rounded position, pinned to the source. Linear:
/// vertically first from the pair at the floor, kept within the source for the inner pixels (so
/// that they extrapolate), pinned for replicate, with the border value for each tap outside for
/// constant. Cubic: the 4 x 4 taps around the floor, pinned to what the border lets a warp read,
/// or the border value.
template <class T>
f64 expectedAt(const Margined<T>& src, const ZubWarpSpec& spec, bool inner, f64 sx, f64 sy, int c,
               f64& scale) {
  const u32 border = spec.borderType, mode = border & 0xF;
  const Index lastX = src.size.width - 1, lastY = src.size.height - 1;
  // scale gathers the magnitudes of the samples used, from which near() sets its tolerance. It
  // stays 0 for nearest, which copies a pixel without arithmetic.
  scale = 0;
  if (spec.interpolation == zubInterpNearest) {
    return src(std::clamp<Index>(Index(std::floor(sx + 0.5)), 0, lastX),
               std::clamp<Index>(Index(std::floor(sy + 0.5)), 0, lastY), c);
  }
  if (spec.interpolation == zubInterpLinear) {
    // The position is pinned before the floor is taken. With lastX = 8, an edge position of 8.4
    // becomes 8, x0 is held at 7 and fx is 1, which gives pixel 8 itself. An inner position of
    // -0.2 keeps its value and gets x0 = 0 and fx = -0.2, so it extrapolates.
    if (mode == 1 && !inner)
      sx = std::clamp(sx, 0.0, f64(lastX)), sy = std::clamp(sy, 0.0, f64(lastY));
    f64 x0 = std::floor(sx), y0 = std::floor(sy);
    // The upper limit lastX - 1 keeps x0 + 1 inside the source. It needs a source of at least 2 by
    // 2, since std::clamp is undefined when its limits cross.
    if (inner || mode == 1)
      x0 = std::clamp(x0, 0.0, f64(lastX - 1)), y0 = std::clamp(y0, 0.0, f64(lastY - 1));
    const auto tap = [&](f64 x, f64 y) {
      const f64 value = x < 0 || y < 0 || x > lastX || y > lastY ? spec.borderValue[c]
                                                                 : src(Index(x), Index(y), c);
      // The samples of row y0 are fetched twice below and so count twice, which only widens the
      // tolerance.
      scale += std::abs(value);
      return value;
    };
    const f64 fx = sx - x0, fy = sy - y0;
    const f64 left = tap(x0, y0) + (tap(x0, y0 + 1) - tap(x0, y0)) * fy;
    const f64 right = tap(x0 + 1, y0) + (tap(x0 + 1, y0 + 1) - tap(x0 + 1, y0)) * fy;
    // Extrapolation magnifies rounding errors along with the samples, so the allowance grows with
    // the fractions: fx = -0.2 and fy = 0.5 multiply it by 1.7.
    scale *= 1 + std::abs(fx) + std::abs(fy);
    return left + (right - left) * fx;
  }
  // From here on inner plays no part: cubic treats inner and edge pixels alike.
  const bool all = (border & 0xF0) == 0xF0, lowSides = all || mode == 7;
  // The low sides open only with all four flags or in mode 7, the high sides in any mode. For a 9
  // by 7 source, 0x97 gives columns 0 to 9 and rows -1 to 6, while 0x56 stays at 0 to 8 and 0 to
  // 6.
  const Index xLow = lowSides && border & 0x40 ? -1 : 0, yLow = lowSides && border & 0x10 ? -1 : 0;
  const Index xHigh = lastX + (border & 0x80 ? 1 : 0), yHigh = lastY + (border & 0x20 ? 1 : 0);
  const f64 bx = std::floor(sx), by = std::floor(sy);
  f64 sum = 0;
  for (int r = -1; r <= 2; ++r) {
    for (int k = -1; k <= 2; ++k) {
      const Index x = Index(bx) + k, y = Index(by) + r;
      // Testing against 0 instead of xLow and yLow is enough, because mode 6 without all four
      // flags leaves both at 0. With all four, as in 0xF6, taps are pinned and the border value is
      // not used.
      const f64 sample = mode == 6 && !all && (x < 0 || x > xHigh || y < 0 || y > yHigh)
                             ? spec.borderValue[c]
                             : src(std::clamp(x, xLow, xHigh), std::clamp(y, yLow, yHigh), c);
      // The weight uses the tap's own position, not the pinned one. For sx = 3.25 the taps 2, 3, 4
      // and 5 lie at distances 1.25, 0.25, -0.75 and -1.75.
      sum += cubicAt(sx - f64(x), spec.cubicB, spec.cubicC) *
             cubicAt(sy - f64(y), spec.cubicB, spec.cubicC) * sample;
      scale += std::abs(sample);
    }
  }
  return sum;
}

template <class T>
testing::AssertionResult near(T actual, f64 expected, f64 scale) {
  f64 tolerance;
  if constexpr (isFloat<T>) {
    tolerance = 1e-5 * (scale + 1);
  } else {
    // An interpolated value can leave the type's range, so it is compared as saturated: 255.7
    // counts as 255 for 8u. The 0.5 below allows for rounding and accepts either neighbour at a
    // tie.
    expected = std::clamp<f64>(expected, lowestOf<T>, highestOf<T>);
    tolerance = 0.5 + 1e-6 * (scale + 1);
  }
  // A comparison with NaN is false, so a NaN from the margin that reaches a result fails here.
  if (std::abs(f64(actual) - expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual << ", not " << expected;
}

/// What a warp does with pixel (x, y) of the whole destination: leaves it, gives it the border
/// value, interpolates it as an inner pixel or as an edge pixel.
enum class Written { not_, value, inner, edge };
// The regions come from the record that the init filled in, so the test checks that a warp keeps
// to them, not how they were computed.
Written writtenAt(const ZubWarpSpec& spec, Index x, Index y) {
  const u32 border = spec.borderType, mode = border & 0xF;
  const bool all = (border & 0xF0) == 0xF0;
  const bool inner = inRegion(spec.innerRowFirst, spec.innerRowLast, spec.innerRanges, x, y);
  const bool cubic = spec.interpolation == zubInterpCubicBC;
  const bool innerWalk = all || (mode == 7 && !cubic);
  // A walk of the inner region writes nothing beyond it. Otherwise mode 1 writes every pixel and
  // the other modes those of the outer region; what is left over falls through to the border value
  // or stays untouched.
  if (innerWalk
          ? inner
          : mode == 1 || inRegion(spec.outerRowFirst, spec.outerRowLast, spec.outerRanges, x, y))
    return inner && !all && mode != 7 ? Written::inner : innerWalk ? Written::inner : Written::edge;
  return mode == 6 && !spec.srcRoiGiven ? Written::value : Written::not_;
}

/// Whether a rounding of nearest lies too close to a tie for the last bits of a position.
bool nearTie(f64 s) {
  // f is the fraction left after rounding, so a tie shows at both ends: s = 2.5 gives 0, and a
  // position just below it gives almost 1.
  const f64 f = s + 0.5 - std::floor(s + 0.5);
  return f < 1e-9 || f > 1 - 1e-9;
}

template <class T>
void checkMaps(const NamedWarp<T>& warp) {
  SCOPED_TRACE(warp.name);
  const int channels = channelsOf(warp.name).count;
  const ZubRoiRect region = {1, 1, 6, 5};
  for (const Map& map : maps) {
    for (const ZubBorderType border : borders) {
      for (const bool finite : {false, true}) {
        // The region starts at column 1 and is 6 wide, so it needs 7 source columns; the 3 by 3
        // source cannot hold it.
        if (finite && map.src.width < 7) continue;
        SCOPED_TRACE(testing::Message()
                     << map.what << ", border " << border << (finite ? ", source region" : ""));
        PerspectiveSetup setup;
        setup.src = map.src;
        setup.dst = map.dst;
        setup.interpolation = interpolationOf(warp.name);
        setup.map(map.c);
        setup.border = border;
        setup.c = 0.75;
        if (finite) setup.srcRoi = region;
        const PerspectiveSpec spec(setup, dataTypeOf<T>, channels);
        const ZubWarpSpec record = spec.record();
        ASSERT_EQ(record.transformKind, u32(zubWarpPerspective));
        const Margined<T> src(setup.src, channels, record.borderType);
        // With a region the warp receives the address of the region's first pixel, (1, 1), while
        // the map and expectedAt go on counting from the whole source's.
        const T* const first = finite ? src.at(region.x, region.y) : src.at(0, 0);
        const Index w = setup.dst.width, h = setup.dst.height;
        // The fixed bounds need a destination at least 8 rows high, the height of the smallest one
        // here. The single pixel (w - 1, 0) maps to about (9.55, -0.64) under "tilted", outside
        // the source.
        for (const warp::Area tile :
             {warp::Area{{0, s32(w - 1)}, {0, s32(h - 1)}}, warp::Area{{3, s32(w - 2)}, {2, 7}},
              warp::Area{{s32(w - 1), s32(w - 1)}, {0, 0}}, warp::Area{{1, 4}, {5, s32(h - 1)}}}) {
          SCOPED_TRACE(testing::Message()
                       << "tile from " << tile.columns.first << ", " << tile.rows.first);
          const TestImage<T> before({setup.dst}, channels);
          const TestImage<T> dst(before);
          const Point offset = {tile.columns.first, tile.rows.first};
          const Size size = tile.size();
          const ZubResult status =
              warp.call(first, src.image.step(), dst.address(offset.x, offset.y), dst.step(),
                        {int(offset.x), int(offset.y)}, {int(size.width), int(size.height)},
                        spec.get(), spec.buffer());
          // After an init with a nonzero status the warp has to return that same status; the
          // pixels are then not looked at.
          if (record.initStatus != 0) {
            EXPECT_EQ(status, record.initStatus);
            continue;
          }
          bool wrote = false;
          const auto& m = map.c;
          for (Index y = 0; y < h; ++y) {
            for (Index x = 0; x < w; ++x) {
              // The loops cover the whole destination, so a write outside the tile is caught as a
              // change to a pixel that should be untouched.
              const Written written = tile.columns.contains(x) && tile.rows.contains(y)
                                          ? writtenAt(record, x, y)
                                          : Written::not_;
              // Only interpolated pixels count here; filling with the border value does not. This
              // is set before near ties are skipped, so they still count towards the expected
              // status.
              wrote |= written == Written::inner || written == Written::edge;
              // The denominator stays positive over the whole destination for each map in the
              // table; a new map must also keep it away from zero.
              const f64 den = m[2][0] * f64(x) + m[2][1] * f64(y) + m[2][2];
              const f64 sx = (m[0][0] * f64(x) + m[0][1] * f64(y) + m[0][2]) / den;
              const f64 sy = (m[1][0] * f64(x) + m[1][1] * f64(y) + m[1][2]) / den;
              for (int c = 0; c < channels; ++c) {
                if (written == Written::inner || written == Written::edge) {
                  // At a tie the last bits of the position decide which neighbour is taken, and
                  // the warp need not round them as this double computation does.
                  if (setup.interpolation == zubInterpNearest && (nearTie(sx) || nearTie(sy)))
                    continue;
                  f64 scale;
                  const f64 expected =
                      expectedAt(src, record, written == Written::inner, sx, sy, c, scale);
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
          const u32 mode = record.borderType & 0xF;
          // Other modes return zubOk even if no pixel of the tile was interpolated.
          const bool reports = (record.borderType & 0xF0) == 0xF0 || mode == 7;
          EXPECT_EQ(status, reports && !wrote ? zubWarnNoIntersection : zubOk);
        }
      }
    }
  }
}

// T comes from the export passed in, while channel count and interpolation are read from its name,
// so a further export needs just one more line.
TEST(WarpPerspective, FollowsTheDefinitionsUnderEveryBorder) {
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveNearest_8u_C1R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveNearest_8u_C3R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveNearest_8u_C4R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveNearest_16u_C1R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveNearest_16u_C3R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveNearest_16u_C4R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveNearest_16s_C1R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveNearest_16s_C3R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveNearest_16s_C4R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveNearest_32f_C1R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveNearest_32f_C3R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveNearest_32f_C4R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveLinear_8u_C1R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveLinear_8u_C3R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveLinear_8u_C4R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveLinear_16u_C1R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveLinear_16u_C3R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveLinear_16u_C4R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveLinear_16s_C1R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveLinear_16s_C3R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveLinear_16s_C4R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveLinear_32f_C1R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveLinear_32f_C3R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveLinear_32f_C4R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveCubic_8u_C1R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveCubic_8u_C3R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveCubic_8u_C4R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveCubic_16u_C1R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveCubic_16u_C3R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveCubic_16u_C4R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveCubic_16s_C1R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveCubic_16s_C3R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveCubic_16s_C4R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveCubic_32f_C1R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveCubic_32f_C3R));
  checkMaps(PERSPECTIVE(zubiWarpPerspectiveCubic_32f_C4R));
}

}  // namespace
}  // namespace zub::test
