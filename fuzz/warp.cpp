// Warps: affine, perspective and quadrilateral records, bilinear warps, and remapping.
#include <zubip.h>

#include <cstring>

#include "families.hpp"
#include "support/memory.hpp"

namespace zub::fuzz {
namespace {

// Runs the library's image warps and its remapping on drawn arguments. `warpAffine` and
// `warpPerspective` take their shared choices from `common`, have the library size and initialise
// a warp record, and pass it to `runTiles`, which warps a single tile through a function table.
// `warpBilinear` and `remap` keep no record and hand everything to one call. The drawn method and
// layout index the tables directly, so the order of the table entries, the ranges of the draws and
// the channel counts have to change together.
template <class T>
using Tile = ZubResult (*)(const T*, int, T*, int, ZubRoiPoint, ZubRoiSize, const ZubWarpSpec*,
                           uint8_t*);

/// The tile exports of one transform for 8u and 32f, by interpolation and layout.
struct TileExports {
  // The first index is the method (0 nearest, 1 linear, 2 cubic), the second the layout (0 for C1,
  // 1 for C3, 2 for C4). Nothing checks the indices.
  Tile<uint8_t> u8[3][3];
  Tile<float> f32[3][3];
};

// The rows must keep the order of `Common::method`: the record is initialised for one method, and
// the tile function has to be of the same one.
const TileExports affineTiles = {
    {{zubiWarpAffineNearest_8u_C1R, zubiWarpAffineNearest_8u_C3R, zubiWarpAffineNearest_8u_C4R},
     {zubiWarpAffineLinear_8u_C1R, zubiWarpAffineLinear_8u_C3R, zubiWarpAffineLinear_8u_C4R},
     {zubiWarpAffineCubic_8u_C1R, zubiWarpAffineCubic_8u_C3R, zubiWarpAffineCubic_8u_C4R}},
    {{zubiWarpAffineNearest_32f_C1R, zubiWarpAffineNearest_32f_C3R, zubiWarpAffineNearest_32f_C4R},
     {zubiWarpAffineLinear_32f_C1R, zubiWarpAffineLinear_32f_C3R, zubiWarpAffineLinear_32f_C4R},
     {zubiWarpAffineCubic_32f_C1R, zubiWarpAffineCubic_32f_C3R, zubiWarpAffineCubic_32f_C4R}},
};

// Same order as `affineTiles`, so that `runTiles` can index either table without knowing the
// transform.
const TileExports perspectiveTiles = {
    {{zubiWarpPerspectiveNearest_8u_C1R, zubiWarpPerspectiveNearest_8u_C3R,
      zubiWarpPerspectiveNearest_8u_C4R},
     {zubiWarpPerspectiveLinear_8u_C1R, zubiWarpPerspectiveLinear_8u_C3R,
      zubiWarpPerspectiveLinear_8u_C4R},
     {zubiWarpPerspectiveCubic_8u_C1R, zubiWarpPerspectiveCubic_8u_C3R,
      zubiWarpPerspectiveCubic_8u_C4R}},
    {{zubiWarpPerspectiveNearest_32f_C1R, zubiWarpPerspectiveNearest_32f_C3R,
      zubiWarpPerspectiveNearest_32f_C4R},
     {zubiWarpPerspectiveLinear_32f_C1R, zubiWarpPerspectiveLinear_32f_C3R,
      zubiWarpPerspectiveLinear_32f_C4R},
     {zubiWarpPerspectiveCubic_32f_C1R, zubiWarpPerspectiveCubic_32f_C3R,
      zubiWarpPerspectiveCubic_32f_C4R}},
};

/// A coefficient near `base`: mostly a small change of it, now and then anything at all.
double near(Input& in, double base) {
  // Of six equally ranged cases, one gives any number, one `base` itself, and four a change of up
  // to 4 or up to 0.04. For base 1 and a drawn 8 the result is 1.5 or 1.005.
  switch (in.integer(0, 5)) {
    case 0: return in.real();
    case 1: return base;
    default: return base + in.integer(-64, 64) / 16.0 * (in.flag() ? 1.0 : 0.01);
  }
}

/// A point near `(x, y)`, for the corners of quadrilaterals.
void corner(Input& in, double point[2], double x, double y) {
  // Two statements, so that x is drawn before y.
  point[0] = near(in, x);
  point[1] = near(in, y);
}

/// The tile sequence that every warp record shares: the buffer query, the images and the call.
/// `first` is the source pixel that the call's source pointer addresses: the first pixel of the
/// record's source region.
void runTiles(Input& in, const TileExports& exports, const ZubWarpSpec* spec, ZubRoiSize src,
              ZubRoiSize dst, int method, int layout, bool is8u, int32_t border,
              ZubRoiPoint first = {0, 0}) {
  // The offset runs from one pixel before the destination to just past its last column or row, so
  // tiles outside it are tried too.
  ZubRoiPoint offset{in.integer(-1, dst.width), in.integer(-1, dst.height)};
  // Each side is either fitted to the offset by `remaining` or drawn freely, in which case the
  // tile may overrun the destination.
  ZubRoiSize tile{in.flag() ? remaining(dst.width, offset.x) : in.length(),
                  in.flag() ? remaining(dst.height, offset.y) : in.length()};
  int bufferSize = 0;
  // The buffer depends on the tile, so this query comes after the tile is drawn and needs a record
  // that Init has already filled.
  if (zubiWarpGetBufferSize(spec, tile, &bufferSize) != zubOk || !allocatable(bufferSize)) return;
  // Layouts 0, 1 and 2 stand for 1, 3 and 4 channels.
  int channels = layout == 0 ? 1 : layout + 2;
  int element = is8u ? 1 : 4;
  int pixelBytes = channels * element;
  // An in-memory side lends the warp one more column or row of the caller's.
  int lent = method == 0 ? 0 : 1;
  // Nearest neighbour lends nothing; linear and cubic lend one pixel on each flagged side. The
  // destination gets no margins.
  Margins margins{border & zubBorderInMemLeft ? lent : 0, border & zubBorderInMemTop ? lent : 0,
                  border & zubBorderInMemRight ? lent : 0,
                  border & zubBorderInMemBottom ? lent : 0};
  Pixels pixels = is8u ? Pixels::bytes : Pixels::floats;
  Image source, target;
  // The whole source is allocated even when the warp starts at `first`, because that pixel is
  // found by stepping into the full image.
  if (!image(in, source, src.width, src.height, pixelBytes, element, pixels, margins) ||
      !image(in, target, dst.width, dst.height, pixelBytes, element, pixels))
    return;
  Block buffer = block(in, bufferSize);
  // Traced before the call, so the arguments are reported even if the call does not return.
  trace(
      "tile: %s, method %d, channels %d, source %dx%d step %d margins %d %d %d %d from (%d, %d), "
      "destination %dx%d step %d, offset (%d, %d), size %dx%d, buffer %d\n",
      is8u ? "8u" : "32f", method, channels, src.width, src.height, source.step, margins.left,
      margins.top, margins.right, margins.bottom, first.x, first.y, dst.width, dst.height,
      target.step, offset.x, offset.y, tile.width, tile.height, bufferSize);
  // The destination pointer addresses the tile's own first pixel, while `offset` tells the warp
  // where that pixel lies in the whole destination; the two have to agree.
  if (is8u)
    exports.u8[method][layout](source.at<uint8_t>(first.x, first.y, pixelBytes), source.step,
                               target.at<uint8_t>(offset.x, offset.y, pixelBytes), target.step,
                               offset, tile, spec, buffer.data());
  else
    exports.f32[method][layout](source.at<float>(first.x, first.y, pixelBytes), source.step,
                                target.at<float>(offset.x, offset.y, pixelBytes), target.step,
                                offset, tile, spec, buffer.data());
}

// The choices that affine, perspective and quadrilateral records have in common, with the
// conversions from table indices to the library's constants.
struct Common {
  ZubRoiSize src, dst;
  // Both are table indices from 0 to 2, used by `runTiles` as they are.
  int method, layout;
  bool is8u;
  int32_t border, smoothEdge, direction;
  // Four values, enough for the widest layout; C1 and C3 have fewer channels than that.
  double borderValue[4];
  // Passed only to the cubic Inits, but drawn and traced for every method.
  double b, c;
  int interpolation() const {
    // Method 2 always means the cubic with the two parameters, matching the CubicInit calls that
    // take `b` and `c`.
    return method == 0 ? zubInterpNearest : method == 1 ? zubInterpLinear : zubInterpCubicBC;
  }
  // Must agree with the channel count that `runTiles` works out from the same layout, since the
  // record is initialised with this one and the images are allocated with the other.
  int channels() const { return layout == 0 ? 1 : layout + 2; }
  int type() const { return is8u ? zubType8u : zubType32f; }
};

// Each field is assigned here, as `Common` has no defaults. The order of the statements is the
// order in which the input is used up.
Common common(Input& in) {
  Common k;
  k.src = {in.length(), in.length()};
  k.dst = {in.length(), in.length()};
  k.method = in.integer(0, 2);
  k.layout = in.integer(0, 2);
  k.is8u = in.flag();
  k.border = in.border({zubBorderReplicate, zubBorderConstant, zubBorderTransparent});
  // On for one value in eight.
  k.smoothEdge = in.integer(0, 7) == 0;
  // Mostly 0 or 1; one value in sixteen opens the range to -1 to 2, so that the library also meets
  // directions outside that pair.
  k.direction = in.integer(0, 15) == 0 ? in.integer(-1, 2) : in.integer(0, 1);
  for (double& v : k.borderValue) v = in.real();
  // Half of the inputs keep the fixed 0 and 0.5, the others take any number.
  k.b = in.flag() ? 0.0 : in.real();
  k.c = in.flag() ? 0.5 : in.real();
  return k;
}

}  // namespace

// Size query, Init, then a tile: the query gives two sizes, one for the record that lives on and
// one for the work memory of the cubic Init.
void warpAffine(Input& in) {
  Common k = common(in);
  double coeffs[2][3];
  // The same scale serves both axes, so the drawn matrix mostly stays close to plain scaling.
  double scale = in.pick<double>({1.0, 0.5, 2.0, 0.3, 3.7});
  // The comma operator fixes the order of the draws, left to right. Everything off the diagonal,
  // the shift in the last column included, stays near 0.
  coeffs[0][0] = near(in, scale), coeffs[0][1] = near(in, 0), coeffs[0][2] = near(in, 0);
  coeffs[1][0] = near(in, 0), coeffs[1][1] = near(in, scale), coeffs[1][2] = near(in, 0);
  int specSize = 0, initSize = 0;
  // Arguments the library refuses end the run here, before anything is allocated.
  if (zubiWarpAffineGetSize(k.src, k.dst, k.type(), coeffs, k.interpolation(), k.direction,
                            k.border, &specSize, &initSize) != zubOk ||
      !allocatable(specSize) || !allocatable(initSize))
    return;
  // `init` is used only by the cubic Init, but is allocated for each method.
  Block spec = block(in, specSize), init = block(in, initSize);
  // Points into `spec`, which therefore has to stay alive until `runTiles` is done.
  auto* record = reinterpret_cast<ZubWarpSpec*>(spec.data());
  // 17 significant digits are enough to read each double back exactly, so a traced call can be
  // repeated.
  trace(
      "affine Init %d: src %dx%d dst %dx%d type %d coeffs {%.17g %.17g %.17g; %.17g %.17g %.17g} "
      "direction %d channels %d border 0x%x smoothEdge %d B %.17g C %.17g value %.17g\n",
      k.method, k.src.width, k.src.height, k.dst.width, k.dst.height, k.type(), coeffs[0][0],
      coeffs[0][1], coeffs[0][2], coeffs[1][0], coeffs[1][1], coeffs[1][2], k.direction,
      k.channels(), k.border, k.smoothEdge, k.b, k.c, k.borderValue[0]);
  ZubResult status;
  // The three Inits must be chosen by the same `method` that later selects the tile function. Only
  // the cubic one takes `b`, `c` and the work memory.
  if (k.method == 0)
    status = zubiWarpAffineNearestInit(k.src, k.dst, k.type(), coeffs, k.direction, k.channels(),
                                       k.border, k.borderValue, k.smoothEdge, record);
  else if (k.method == 1)
    status = zubiWarpAffineLinearInit(k.src, k.dst, k.type(), coeffs, k.direction, k.channels(),
                                      k.border, k.borderValue, k.smoothEdge, record);
  else
    status =
        zubiWarpAffineCubicInit(k.src, k.dst, k.type(), coeffs, k.direction, k.channels(), k.b, k.c,
                                k.border, k.borderValue, k.smoothEdge, record, init.data());
  // Only negative statuses stop the run; a positive one still goes on to the tile, unlike in the
  // size query, where anything but zubOk ends it.
  if (status < 0) return;
  runTiles(in, affineTiles, record, k.src, k.dst, k.method, k.layout, k.is8u, k.border);
}

// Builds the record in one of two ways, from a pair of quadrilaterals or from a 3x3 matrix with an
// optional source region, then joins both paths for allocation, Init, trace and tile.
void warpPerspective(Input& in) {
  Common k = common(in);
  bool quad = in.flag();
  int specSize = 0, initSize = 0;
  // Set only when `quad` is false, and the two quadrilaterals below only when it is true; each
  // later use has to stay behind the same test.
  double coeffs[3][3];
  double srcQuad[4][2], dstQuad[4][2];
  // Stands for no restriction. The quadrilateral path never changes it, which is why its tile
  // starts at pixel (0, 0).
  ZubRoiRect srcRoi = zubiWarpGetRectInfinite();
  int transform = zubWarpPerspective;
  if (quad) {
    // Mostly 0 or 1, with one value in sixteen drawn from -1 to 2. The result also decides which
    // tile table is used at the end.
    transform = in.integer(0, 15) == 0 ? in.integer(-1, 2) : in.integer(0, 1);
    double w = k.src.width, h = k.src.height, dw = k.dst.width, dh = k.dst.height;
    // Corners go around the image from the origin: a 10x6 source gives points near (0, 0), (10,
    // 0), (10, 6) and (0, 6).
    corner(in, srcQuad[0], 0, 0), corner(in, srcQuad[1], w, 0);
    corner(in, srcQuad[2], w, h), corner(in, srcQuad[3], 0, h);
    // The destination corners follow the same order, so corner i is paired with corner i and the
    // map stays close to scaling one image onto the other.
    corner(in, dstQuad[0], 0, 0), corner(in, dstQuad[1], dw, 0);
    corner(in, dstQuad[2], dw, dh), corner(in, dstQuad[3], 0, dh);
    // Quadrilaterals take no direction, so `k.direction` has no effect on this path.
    if (zubiWarpQuadGetSize(k.src, srcQuad, k.dst, dstQuad, transform, k.type(), k.interpolation(),
                            k.border, &specSize, &initSize) != zubOk)
      return;
  } else {
    double scale = in.pick<double>({1.0, 0.5, 2.0, 0.3});
    // The scale goes on the first two diagonal places and 1 on the last, with the rest near 0, so
    // the bottom row is mostly close to 0 0 1 and the map close to an affine one.
    for (int r = 0; r < 3; ++r)
      for (int col = 0; col < 3; ++col)
        coeffs[r][col] = near(in, r == col ? (r == 2 ? 1 : scale) : 0);
    // Half of the inputs restrict the source. The corner may lie up to two pixels before the image
    // or just past it, and the size is drawn without regard to the corner.
    if (in.flag())
      srcRoi = {in.integer(-2, k.src.width), in.integer(-2, k.src.height), in.length(),
                in.length()};
    if (zubiWarpPerspectiveGetSize(k.src, srcRoi, k.dst, k.type(), coeffs, k.interpolation(),
                                   k.direction, k.border, &specSize, &initSize) != zubOk)
      return;
  }
  // Shared by both paths: each has returned by now unless its query succeeded, so the sizes are
  // set.
  if (!allocatable(specSize) || !allocatable(initSize)) return;
  Block spec = block(in, specSize), init = block(in, initSize);
  auto* record = reinterpret_cast<ZubWarpSpec*>(spec.data());
  ZubResult status;
  // The choice is by path first and method second. The perspective Inits take the source region
  // and the direction, the quadrilateral ones the corners and the transform.
  if (quad && k.method == 0)
    status = zubiWarpQuadNearestInit(k.src, srcQuad, k.dst, dstQuad, transform, k.type(),
                                     k.channels(), k.border, k.borderValue, k.smoothEdge, record);
  else if (quad && k.method == 1)
    status = zubiWarpQuadLinearInit(k.src, srcQuad, k.dst, dstQuad, transform, k.type(),
                                    k.channels(), k.border, k.borderValue, k.smoothEdge, record);
  else if (quad)
    status =
        zubiWarpQuadCubicInit(k.src, srcQuad, k.dst, dstQuad, transform, k.type(), k.channels(),
                              k.b, k.c, k.border, k.borderValue, k.smoothEdge, record, init.data());
  else if (k.method == 0)
    status =
        zubiWarpPerspectiveNearestInit(k.src, srcRoi, k.dst, k.type(), coeffs, k.direction,
                                       k.channels(), k.border, k.borderValue, k.smoothEdge, record);
  else if (k.method == 1)
    status =
        zubiWarpPerspectiveLinearInit(k.src, srcRoi, k.dst, k.type(), coeffs, k.direction,
                                      k.channels(), k.border, k.borderValue, k.smoothEdge, record);
  else
    status = zubiWarpPerspectiveCubicInit(k.src, srcRoi, k.dst, k.type(), coeffs, k.direction,
                                          k.channels(), k.b, k.c, k.border, k.borderValue,
                                          k.smoothEdge, record, init.data());
  // Traced after the Init, unlike in `warpAffine`, so that the status can be printed too. This
  // part ends without a newline.
  if (quad)
    trace(
        "quad Init %d: src %dx%d {(%.17g, %.17g) (%.17g, %.17g) (%.17g, %.17g) (%.17g, %.17g)} "
        "dst %dx%d {(%.17g, %.17g) (%.17g, %.17g) (%.17g, %.17g) (%.17g, %.17g)} transform %d ",
        k.method, k.src.width, k.src.height, srcQuad[0][0], srcQuad[0][1], srcQuad[1][0],
        srcQuad[1][1], srcQuad[2][0], srcQuad[2][1], srcQuad[3][0], srcQuad[3][1], k.dst.width,
        k.dst.height, dstQuad[0][0], dstQuad[0][1], dstQuad[1][0], dstQuad[1][1], dstQuad[2][0],
        dstQuad[2][1], dstQuad[3][0], dstQuad[3][1], transform);
  else
    trace(
        "perspective Init %d: src %dx%d roi {%d, %d, %d, %d} dst %dx%d coeffs {%.17g %.17g %.17g; "
        "%.17g %.17g %.17g; %.17g %.17g %.17g} direction %d ",
        k.method, k.src.width, k.src.height, srcRoi.x, srcRoi.y, srcRoi.width, srcRoi.height,
        k.dst.width, k.dst.height, coeffs[0][0], coeffs[0][1], coeffs[0][2], coeffs[1][0],
        coeffs[1][1], coeffs[1][2], coeffs[2][0], coeffs[2][1], coeffs[2][2], k.direction);
  // Completes the line begun by either branch above, with the fields both share.
  trace("type %d channels %d border 0x%x smoothEdge %d B %.17g C %.17g value %.17g: %d\n", k.type(),
        k.channels(), k.border, k.smoothEdge, k.b, k.c, k.borderValue[0], status);
  // As in `warpAffine`, positive statuses go on to the tile.
  if (status < 0) return;
  // The warps take the first pixel of a finite source region, which the Init accepted within
  // the image.
  const ZubRoiRect infinite = zubiWarpGetRectInfinite();
  // A difference in a single field is enough to make the region finite; the struct is compared
  // field by field.
  const bool finite = srcRoi.x != infinite.x || srcRoi.y != infinite.y ||
                      srcRoi.width != infinite.width || srcRoi.height != infinite.height;
  // A quadrilateral record made as an affine transform needs the affine tile functions. On the
  // matrix path `transform` keeps its initial value, so the perspective table is used.
  runTiles(in, transform == zubWarpAffine ? affineTiles : perspectiveTiles, record, k.src, k.dst,
           k.method, k.layout, k.is8u, k.border,
           finite ? ZubRoiPoint{srcRoi.x, srcRoi.y} : ZubRoiPoint{0, 0});
}

// Needs no record: after one buffer query, a single call takes the images, regions, map and
// interpolation together.
void warpBilinear(Input& in) {
  ZubRoiSize src{in.length(), in.length()};
  // Both regions may start one pixel outside the image, and their sizes are drawn independently of
  // `src`.
  ZubRoiRect srcRoi{in.integer(-1, 8), in.integer(-1, 8), in.length(), in.length()};
  ZubRoiRect dstRoi{in.integer(-1, 8), in.integer(-1, 8), in.length(), in.length()};
  int kind = in.integer(0, 2);  // forward, backward, quadrilateral
  int interpolation =
      in.pick<int>({zubInterpNearest, zubInterpLinear, zubInterpCubic, zubInterpCubicBC});
  // The flag is combined with the method in one integer, and both the query and the warp get that
  // same value.
  if (in.integer(0, 3) == 0) interpolation |= zubInterpSmoothEdge;
  double coeffs[2][4];
  // Row 0 has its 1 in column 1 and row 1 has it in column 2; the other places stay near 0.
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 4; ++c) coeffs[r][c] = near(in, c == r + 1 ? 1.0 : 0.0);
  double srcQuad[4][2], dstQuad[4][2];
  // The corners are built from the sizes of the regions alone, starting at (0, 0), not from the
  // regions' own corners.
  double w = srcRoi.width, h = srcRoi.height, dw = dstRoi.width, dh = dstRoi.height;
  corner(in, srcQuad[0], 0, 0), corner(in, srcQuad[1], w, 0);
  corner(in, srcQuad[2], w, h), corner(in, srcQuad[3], 0, h);
  corner(in, dstQuad[0], 0, 0), corner(in, dstQuad[1], dw, 0);
  corner(in, dstQuad[2], dw, dh), corner(in, dstQuad[3], 0, dh);
  int bufferSize = 0;
  // For the coefficient forms `kind` doubles as the direction, 0 or 1, in the query; the warps
  // themselves have a separate function for each direction.
  ZubResult status = kind == 2
                         ? zubiWarpBilinearQuadGetBufferSize(src, srcRoi, srcQuad, dstRoi, dstQuad,
                                                             interpolation, &bufferSize)
                         : zubiWarpBilinearGetBufferSize(src, srcRoi, dstRoi, kind, coeffs,
                                                         interpolation, &bufferSize);
  if (status != zubOk || !allocatable(bufferSize)) return;
  // Layout and depth are drawn only after the query, which takes neither of them.
  int layout = in.integer(0, 2);
  int channels = layout == 0 ? 1 : layout + 2;
  bool is8u = in.flag();
  int element = is8u ? 1 : 4;
  int pixelBytes = channels * element;
  Pixels pixels = is8u ? Pixels::bytes : Pixels::floats;
  // The destination holds the region that may be written.
  int64_t holdsWidth = int64_t{dstRoi.x} + dstRoi.width,
          holdsHeight = int64_t{dstRoi.y} + dstRoi.height;
  // Unlike `holding` in the volume code, a start of -1 is counted as it is: width 20 then gives 19
  // columns, while a start of 8 gives 28. The limit also keeps the casts below within int.
  if (holdsWidth > 2 * largestSide || holdsHeight > 2 * largestSide) return;
  Image source, target;
  if (!image(in, source, src.width, src.height, pixelBytes, element, pixels) ||
      !image(in, target, static_cast<int>(holdsWidth), static_cast<int>(holdsHeight), pixelBytes,
             element, pixels))
    return;
  Block buffer = block(in, bufferSize);
  using W8 = ZubResult (*)(const uint8_t*, ZubRoiSize, int, ZubRoiRect, uint8_t*, int, ZubRoiRect,
                           const double[2][4], int, uint8_t*);
  using W32 = ZubResult (*)(const float*, ZubRoiSize, int, ZubRoiRect, float*, int, ZubRoiRect,
                            const double[2][4], int, uint8_t*);
  using Q8 = ZubResult (*)(const uint8_t*, ZubRoiSize, int, ZubRoiRect, const double[4][2],
                           uint8_t*, int, ZubRoiRect, const double[4][2], int, uint8_t*);
  using Q32 = ZubResult (*)(const float*, ZubRoiSize, int, ZubRoiRect, const double[4][2], float*,
                            int, ZubRoiRect, const double[4][2], int, uint8_t*);
  // Each table is indexed by layout in the order C1, C3, C4. The pointer types differ because one
  // family takes coefficients and the other two quadrilaterals.
  static constexpr W8 forward8[] = {zubiWarpBilinear_8u_C1R, zubiWarpBilinear_8u_C3R,
                                    zubiWarpBilinear_8u_C4R};
  static constexpr W8 back8[] = {zubiWarpBilinearBack_8u_C1R, zubiWarpBilinearBack_8u_C3R,
                                 zubiWarpBilinearBack_8u_C4R};
  static constexpr W32 forward32[] = {zubiWarpBilinear_32f_C1R, zubiWarpBilinear_32f_C3R,
                                      zubiWarpBilinear_32f_C4R};
  static constexpr W32 back32[] = {zubiWarpBilinearBack_32f_C1R, zubiWarpBilinearBack_32f_C3R,
                                   zubiWarpBilinearBack_32f_C4R};
  static constexpr Q8 quad8[] = {zubiWarpBilinearQuad_8u_C1R, zubiWarpBilinearQuad_8u_C3R,
                                 zubiWarpBilinearQuad_8u_C4R};
  static constexpr Q32 quad32[] = {zubiWarpBilinearQuad_32f_C1R, zubiWarpBilinearQuad_32f_C3R,
                                   zubiWarpBilinearQuad_32f_C4R};
  // The quadrilateral case is tested first, so the last two branches only have to tell kind 0,
  // forward, from kind 1, backward. Image pointers address pixel (0, 0), as the regions are passed
  // separately.
  if (is8u && kind == 2)
    quad8[layout](source.at<uint8_t>(), src, source.step, srcRoi, srcQuad, target.at<uint8_t>(),
                  target.step, dstRoi, dstQuad, interpolation, buffer.data());
  else if (kind == 2)
    quad32[layout](source.at<float>(), src, source.step, srcRoi, srcQuad, target.at<float>(),
                   target.step, dstRoi, dstQuad, interpolation, buffer.data());
  else if (is8u)
    (kind == 0 ? forward8 : back8)[layout](source.at<uint8_t>(), src, source.step, srcRoi,
                                           target.at<uint8_t>(), target.step, dstRoi, coeffs,
                                           interpolation, buffer.data());
  else
    (kind == 0 ? forward32 : back32)[layout](source.at<float>(), src, source.step, srcRoi,
                                             target.at<float>(), target.step, dstRoi, coeffs,
                                             interpolation, buffer.data());
}

// Draws two maps that give a source position for each destination pixel, then remaps. There is no
// size query, as these functions take no work buffer.
void remap(Input& in) {
  ZubRoiSize src{in.length(), in.length()}, dst{in.length(), in.length()};
  ZubRoiRect srcRoi{in.integer(-1, 8), in.integer(-1, 8), in.length(), in.length()};
  int interpolation = in.pick<int>(
      {zubInterpNearest, zubInterpLinear, zubInterpCubic, zubInterpCubicBC, zubInterpLanczos, 3});
  if (in.integer(0, 3) == 0) interpolation |= zubInterpSmoothEdge;
  int layout = in.integer(0, 3);  // C1, C3, C4, AC4
  // C4 and AC4 both occupy four channels in memory and differ only in the function called.
  int channels = layout == 0 ? 1 : layout == 1 ? 3 : 4;
  bool is8u = in.flag();
  int element = is8u ? 1 : 4;
  Pixels pixels = is8u ? Pixels::bytes : Pixels::floats;
  // The maps have the size of the destination, with one 4-byte float per pixel and a step of their
  // own.
  Image source, target, xMap, yMap;
  if (!image(in, source, src.width, src.height, channels * element, element, pixels) ||
      !image(in, target, dst.width, dst.height, channels * element, element, pixels) ||
      !image(in, xMap, dst.width, dst.height, 4, 4, Pixels::floats) ||
      !image(in, yMap, dst.width, dst.height, 4, 4, Pixels::floats))
    return;
  // Points mostly in and around the source, with the drawn specials among them.
  float spreadX = static_cast<float>(src.width) / in.pick<float>({1.0f, 255.0f, 65535.0f, 1e6f});
  float spreadY = static_cast<float>(src.height) / in.pick<float>({1.0f, 255.0f, 65535.0f, 1e6f});
  // The maps may lie at any alignment.
  auto spread = [](float* at, float by) {
    float v;
    // Copied through a local, since reading a float through a misaligned pointer is undefined. NaN
    // and infinities pass through the arithmetic unchanged.
    std::memcpy(&v, at, sizeof v);
    v = v * by - 2.0f;
    std::memcpy(at, &v, sizeof v);
  };
  // Touches only the pixels and leaves the padding between rows alone; an empty destination skips
  // the loop.
  for (int y = 0; y < dst.height && dst.width > 0; ++y)
    for (int x = 0; x < dst.width; ++x) {
      spread(xMap.at<float>(x, y, 4), spreadX);
      spread(yMap.at<float>(x, y, 4), spreadY);
    }
  using R8 = ZubResult (*)(const uint8_t*, ZubRoiSize, int, ZubRoiRect, const float*, int,
                           const float*, int, uint8_t*, int, ZubRoiSize, int);
  using R32 = ZubResult (*)(const float*, ZubRoiSize, int, ZubRoiRect, const float*, int,
                            const float*, int, float*, int, ZubRoiSize, int);
  // Four entries here, in the order of `layout`, against three in the tables of the warps.
  static constexpr R8 u8[] = {zubiRemap_8u_C1R, zubiRemap_8u_C3R, zubiRemap_8u_C4R,
                              zubiRemap_8u_AC4R};
  static constexpr R32 f32[] = {zubiRemap_32f_C1R, zubiRemap_32f_C3R, zubiRemap_32f_C4R,
                                zubiRemap_32f_AC4R};
  // The destination is passed with its full size and no region, so only the source side can reach
  // outside its image.
  if (is8u)
    u8[layout](source.at<uint8_t>(), src, source.step, srcRoi, xMap.at<float>(), xMap.step,
               yMap.at<float>(), yMap.step, target.at<uint8_t>(), target.step, dst, interpolation);
  else
    f32[layout](source.at<float>(), src, source.step, srcRoi, xMap.at<float>(), xMap.step,
                yMap.at<float>(), yMap.step, target.at<float>(), target.step, dst, interpolation);
}

}  // namespace zub::fuzz
