// Perspective warp specifications, and those made from a pair of quadrilaterals. A perspective
// record has no identifier of its own; its warps compare the fields.
#include "warp/geometry/mapped_region.hpp"
#include "warp/geometry/record_layout.hpp"
#include "warp/geometry/solvers.hpp"
#include "zubip/warp.h"

namespace zub::warp {

namespace {

// ---- Perspective ----

bool isInfiniteRect(Rect roi) {
  // Only an exact match counts. Any other large rectangle is an ordinary region that gets clipped
  // to the source.
  const ZubRoiRect infinite = zubiWarpGetRectInfinite();
  return roi.x == infinite.x && roi.y == infinite.y && roi.width == infinite.width &&
         roi.height == infinite.height;
}

/// A singular matrix, also one whose determinant cancels between its terms, or one that is not
/// finite.
bool isSingular(const Perspective& map) {
  const auto& m = map.c;
  // Tested first because comparisons with NaN are false, which would let such a matrix pass the
  // tests below.
  if (!isFinite(map)) return true;
  const f64 minor = m[0][0] * m[1][1] - m[0][1] * m[1][0];
  // The determinant is expanded along the last row: it equals m[2][2] * minor + rest.
  const f64 rest = (m[0][1] * m[1][2] - m[1][1] * m[0][2]) * m[2][0] -
                   (m[0][0] * m[1][2] - m[1][0] * m[0][2]) * m[2][1];
  if (nearlyEqual(m[0][0] * m[1][1], m[0][1] * m[1][0]) && ownAbs_64f(rest) < tolerance)
    return true;
  // This refuses some invertible maps as well: the rows 1, 0, 1 and 0, 1, 0 and 1, 0, 0 have
  // determinant -1 but a last term of 0.
  if (ownAbs_64f(m[2][2]) <= negligible) return true;
  // The determinant vanishes when its two parts cancel, so they are compared with each other
  // instead of testing a sum whose rounding error grows with its terms.
  return nearlyEqual(m[2][2] * minor, -rest);
}

// Serves the query and the Init functions. The query fills the Init fields with zeros and nulls,
// and checkPerspective() skips them when isQuery is set.
struct PerspectiveRequest {
  Size src;
  Rect roi;
  Size dst;
  ZubDataType type;
  const void* coeffs;
  ZubInterpolation interpolation;
  ZubWarpDirection direction;
  ZubBorderType border;
  // The Init functions only:
  s32 channels;
  f64 b, c;
  const f64* borderValue;
  s32 smoothEdge;
  void* spec;
  // Set by the cubic Init only, so that nearest and linear can pass a null buffer.
  bool needsInitBuffer;
  const u8* initBuffer;
};

ZubResult checkPerspective(const PerspectiveRequest& r, bool isQuery) {
  if (isBadWarpBorder(r.border)) return zubErrBorder;
  if (!isQuery && isNull(r.spec)) return zubErrNullPtr;
  if (isNull(r.coeffs)) return zubErrNullPtr;
  if (isEmpty(r.src) || isEmpty(r.dst)) return zubErrSize;
  // The region has to start inside the source but may run past its end: with a source 100 wide, x
  // = 90 and width = 20 pass here and are clipped to 10 when planning.
  if (!isInfiniteRect(r.roi) && (r.roi.x < 0 || r.roi.y < 0 || r.roi.x >= r.src.width ||
                                 r.roi.y >= r.src.height || r.roi.width < 1 || r.roi.height < 1))
    return zubErrRect;
  if (r.type != zubType8u && r.type != zubType16u && r.type != zubType16s && r.type != zubType32f)
    return zubErrDataType;
  // Only the query takes the interpolation from its caller; the Init functions have it fixed.
  if (isQuery && isBadWarpInterpolation(r.interpolation)) return zubErrInterpolation;
  if (isBadDirection(r.direction)) return zubErrDirection;
  if (!isQuery) {
    const u32 mode = modeOf(u32(r.border));
    if (mode == zubBorderConstant && isNull(r.borderValue)) return zubErrNullPtr;
    if (isBadChannelCount(r.channels)) return zubErrNumChannels;
    if (r.smoothEdge != 0 && fillsEveryPixel(mode)) return zubErrMode;
    if (r.needsInitBuffer && isNull(r.initBuffer)) return zubErrNullPtr;
  }
  if (r.src.width == 1 || r.src.height == 1) return zubErrSize;
  // Comes last, as it reads the matrix, which must be known not to be null.
  if (isSingular(readAs<Perspective>(r.coeffs))) return zubErrCoefficients;
  return zubOk;
}

struct PerspectiveLayout {
  Perspective forward, backward;
  Rect roi;
  // The border word as planned, which may differ from the caller's; this is the one that goes into
  // the record.
  u32 border;
  bool isInfinite;
  Span innerAsFound;
  Regions regions;
  ZubResult status = zubOk;
};

/// Finds the regions, and fills their tables when `table` is not null.
ZubResult planPerspective(const PerspectiveRequest& r, bool isQuery, Span* table,
                          PerspectiveLayout& layout) {
  const bool isCubic = r.interpolation == zubInterpCubicBC;
  layout.isInfinite = isInfiniteRect(r.roi);
  u32 border = u32(r.border);
  if (layout.isInfinite) {
    layout.roi = {0, 0, r.src.width, r.src.height};
  } else {
    layout.roi = {r.roi.x, r.roi.y, std::min(r.roi.width, r.src.width - r.roi.x),
                  std::min(r.roi.height, r.src.height - r.roi.y)};
    // Only an Init reports the clipping, and the status may still be replaced by what the regions
    // show.
    if (!isQuery && (r.roi.x + r.roi.width > r.src.width || r.roi.y + r.roi.height > r.src.height))
      layout.status = zubWarnSizeAdjusted;
    // Within a given region, nearest and linear warps turn any mode into transparent, and cubic
    // does so for replicate. The side flags are kept. The argument checks have already judged the
    // caller's own word.
    if (!isCubic || modeOf(border) == zubBorderReplicate) {
      border = (border & ~u32(zubBorderModeMask)) | zubBorderTransparent;
    }
  }
  layout.border = border;
  const u32 mode = modeOf(border);

  const Perspective given = readAs<Perspective>(r.coeffs);
  // The adjugate is the inverse times the determinant, and that factor cancels in the perspective
  // division. A negative determinant only flips the sign of every denominator, which
  // owniCheckPerspectiveRect() accepts.
  const Perspective other = owniAdjugate3x3_64f(given);
  layout.forward = r.direction == zubWarpForward ? given : other;
  layout.backward = r.direction == zubWarpForward ? other : given;

  const Box dstBox = boxOf(r.dst);
  // A replicate border needs a source position for each destination pixel, so the whole
  // destination must map back to finite points. Only the infinite rectangle leaves this mode in
  // place.
  if (mode == zubBorderReplicate && owniCheckPerspectiveRect(dstBox, layout.backward))
    return zubErrCoefficients;

  const PerspectiveRegions source = owniGetPerspectiveRegions(r.src, boxOf(layout.roi), border,
                                                              layout.isInfinite, r.interpolation);

  // The rows of a source box's image, or nothing; an unusable image fails when `mayFail`.
  // A cubic inner box without area counts as degenerate, without being mapped.
  const auto rowsOf = [&](const Box& box, bool isInner, bool mayFail, Span* into, Span& rows) {
    const Quad quad = owniPerspectiveRectToQuad(layout.forward, box);
    const QuadClass kind =
        isCubic && isInner && !box.hasArea() ? QuadClass::degenerate : owniClassifyQuad(quad);
    rows = {};
    // Without mayFail a degenerate image simply has no rows, and the caller goes on with an empty
    // span.
    if (kind == QuadClass::degenerate) return mayFail ? zubErrCoefficients : zubOk;
    if (kind == QuadClass::folded) {
      rows = owniGetWarpedRegionRowRange(box, dstBox, layout.forward, layout.backward, into);
      // A folded image without rows is an error whatever mayFail says.
      return rows.isEmpty() ? zubErrCoefficients : zubOk;
    }
    rows = owniGetQuadRowRange(quad, dstBox, isClockwise(quad), into);
    return zubOk;
  };

  const bool fills = fillsEveryPixel(mode);
  // For nearest and linear a degenerate inner image is an error only when a region was given and
  // the border does not fill.
  bool innerMayFail = !fills && !layout.isInfinite;
  if (isCubic)
    innerMayFail = isQuery && innerMayFail && (border & zubBorderInMem) == zubBorderInMem;
  Span inner;
  if (const ZubResult failure = rowsOf(source.inner, true, innerMayFail, table, inner))
    return failure;
  // Kept before narrow() runs, since the table is laid out by this count.
  layout.innerAsFound = inner;
  layout.regions.inner = inner;
  if (inner.isEmpty()) {
    // The Init functions of nearest and linear compare the whole word.
    const bool quiet =
        isQuery || isCubic ? fills : border == zubBorderReplicate || border == zubBorderConstant;
    if (!quiet) layout.status = zubWarnNoIntersection;
  }

  // Present for constant borders over the infinite rectangle, and for cubic with a constant or
  // transparent mode.
  if (source.hasOuter) {
    Span outer;
    // The outer spans follow the inner ones directly, the order in which the size query adds them
    // up.
    Span* const outerTable = table ? table + inner.count() : nullptr;
    const bool outerMayFail = !(fills && layout.isInfinite);
    if (const ZubResult failure = rowsOf(source.outer, false, outerMayFail, outerTable, outer))
      return failure;
    layout.regions.outer = outer;
    // Both outcomes replace the status found so far, including a warning about a clipped region.
    // An empty outer region is fine for a constant border, which still fills the destination.
    if (outer.isEmpty()) {
      layout.status = mode == zubBorderConstant ? zubOk : zubWarnNoIntersection;
    } else {
      layout.regions.narrow();
      layout.status = zubOk;
    }
  }
  return zubOk;
}

// The border is tested ahead of the output pointers, so a bad border wins when both are wrong.
ZubResult getPerspectiveSize(const PerspectiveRequest& r, s32* specSize, s32* initBufSize) {
  if (isBadWarpBorder(r.border)) return zubErrBorder;
  if (anyNull(specSize, initBufSize)) return zubErrNullPtr;
  if (const ZubResult failure = checkPerspective(r, true)) return failure;
  PerspectiveLayout layout;
  if (const ZubResult failure = planPerspective(r, true, nullptr, layout)) return failure;
  CheckedSize size = CheckedSize(fixedBytes) + tableBytes(layout.innerAsFound);
  if (layout.regions.outer) size += tableBytes(*layout.regions.outer);
  // A size that does not fit, or that equals 0x7FFFFFFF, is reported as zubErrSize here, unlike in
  // the affine query.
  if (!size.fits() || size.value() >= 0x7FFFFFFF) return zubErrSize;
  *specSize = s32(size.value());
  *initBufSize = 64;
  return layout.status;
}

// The arguments are checked before the block is touched, then the planner writes the spans
// straight into its tail while the fields are gathered in a local copy.
ZubResult initPerspective(const PerspectiveRequest& r) {
  if (const ZubResult failure = checkPerspective(r, false)) return failure;
  ZubWarpSpec spec;
  clearBytes(spec);
  // When planning fails, the caller is left with a cleared record rather than the fields of an
  // earlier one.
  writeSpec(r.spec, spec);
  Span* const table = reinterpret_cast<Span*>(tailOf(r.spec));
  PerspectiveLayout layout;
  if (const ZubResult failure = planPerspective(r, false, table, layout)) return failure;

  spec.srcWidth = s32(r.src.width);
  spec.srcHeight = s32(r.src.height);
  spec.srcRoiX = s32(layout.roi.x);
  spec.srcRoiY = s32(layout.roi.y);
  spec.srcRoiWidth = s32(layout.roi.width);
  spec.srcRoiHeight = s32(layout.roi.height);
  spec.dstWidth = s32(r.dst.width);
  spec.dstHeight = s32(r.dst.height);
  spec.direction = u32(r.direction);
  spec.transformKind = zubWarpPerspective;
  spec.dataType = u32(r.type);
  spec.interpolation = u32(r.interpolation);
  // The map from destination to source, by rows: i = 5 is row 1, column 2.
  for (int i = 0; i < 9; ++i) spec.coeffs[i] = layout.backward.c[i / 3][i % 3];
  storeRegions(spec, layout.regions, layout.innerAsFound, table);
  spec.smoothEdge = r.smoothEdge;
  if (r.interpolation == zubInterpCubicBC) spec.cubicB = r.b, spec.cubicC = r.c;
  // The rewritten word is stored, so a constant border that became transparent is warped as
  // transparent, and its border values are not read below.
  spec.borderType = layout.border;
  if (modeOf(layout.border) == zubBorderConstant) {
    for (int i = 0; i < r.channels; ++i) spec.borderValue[i] = loadElement(r.borderValue + i);
  }
  spec.numChannels = r.channels;
  // A clipped region is reported by the return value only; the record remembers nothing but a
  // missing intersection.
  spec.initStatus = layout.status == zubWarnNoIntersection ? layout.status : zubOk;
  spec.srcRoiGiven = !layout.isInfinite;
  if (r.smoothEdge != 0) {
    // Traces the image of the clipped region, which is the whole source for the infinite
    // rectangle.
    storeEdgeQuad(spec, owniPerspectiveRectToQuad(layout.forward, boxOf(layout.roi)));
  }
  writeSpec(r.spec, spec);
  return layout.status;
}

// ---- From quadrilaterals ----

struct QuadRequest {
  Size src, dst;
  const void* srcQuad;
  const void* dstQuad;
  ZubWarpTransform transform;
  ZubDataType type;
  ZubInterpolation interpolation;
  ZubBorderType border;
  // The Init functions only:
  s32 channels;
  f64 b, c;
  s32 smoothEdge;
  void* spec;
  bool needsInitBuffer;
  const u8* initBuffer;
};

ZubResult checkQuads(const QuadRequest& r, bool isQuery) {
  const u32 word = u32(r.border), mode = modeOf(word);
  // Nearest refuses the replicate mode, both here as a border and below in the smoothing test.
  const bool takesReplicate = r.interpolation != zubInterpNearest;
  const bool knownMode = mode == zubBorderConstant || mode == zubBorderTransparent ||
                         (takesReplicate && mode == zubBorderReplicate) || word == zubBorderInMem;
  // Bits above the low byte are refused, even when the mode itself is known.
  if (word > 0xFF || !knownMode) return zubErrBorder;
  if (anyNull(r.srcQuad, r.dstQuad) || (!isQuery && isNull(r.spec))) return zubErrNullPtr;
  if (isEmpty(r.src) || isEmpty(r.dst)) return zubErrSize;
  if (exceedsLongestSide(r.src) || exceedsLongestSide(r.dst)) return zubErrTooBig;
  // Double precision pixels are taken for affine transforms only.
  if (isBadWarpType(r.type) || (r.type == zubType64f && r.transform == zubWarpPerspective))
    return zubErrDataType;
  // A query reports a bad transform before the interpolation, an Init only after the channels and
  // the smoothing, so the two can return different errors for the same faults.
  const bool badTransform = r.transform != zubWarpAffine && r.transform != zubWarpPerspective;
  if (isQuery && badTransform) return zubErrTransformKind;
  if (isQuery && isBadWarpInterpolation(r.interpolation)) return zubErrInterpolation;
  // Apart from plain transparent, the word must carry every in-memory flag. A plain constant
  // border passes the first border test and is refused here, after null pointers and sizes have
  // been reported.
  if (word != zubBorderTransparent && (word & zubBorderInMem) != zubBorderInMem)
    return zubErrBorder;
  if (!isQuery) {
    if (isBadChannelCount(r.channels)) return zubErrNumChannels;
    const bool refusesSmoothing =
        mode == zubBorderConstant || (takesReplicate && mode == zubBorderReplicate);
    if (r.smoothEdge != 0 && refusesSmoothing) return zubErrMode;
    if (badTransform) return zubErrTransformKind;
    if (r.needsInitBuffer && isNull(r.initBuffer)) return zubErrNullPtr;
  }
  if (r.src.width == 1 || r.src.height == 1) return zubErrSize;
  return zubOk;
}

// Compares one coordinate, relative to p: 200 against 201 differs by 0.005. Close to zero the
// quotient would blow up, so there both values must be small in themselves.
bool nearlyEqualPoint(f64 p, f64 d) {
  const f64 small = std::min(ownAbs_64f(p), ownAbs_64f(d));
  if (small <= negligible) return std::max(ownAbs_64f(p), ownAbs_64f(d)) <= tolerance;
  return ownAbs_64f((p - d) / p) <= tolerance;
}

// Looks at bounding boxes only, so a slanted quadrilateral can pass and still cover no pixel; the
// row search finds that later.
bool missesBox(const Quad& quad, const Box& box) { return box.misses(owniGetQuadBound(quad)); }

// Only the pair of maps chosen by isPerspective is solved; the other pair stays zero.
struct QuadLayout {
  bool isPerspective;
  Affine forwardAffine = {}, backwardAffine = {};
  Perspective forward = {}, backward = {};
  Span innerAsFound;
  Regions regions;
  // Whether the whole source quadrilateral lies inside the clip box. When it does not, the Init
  // drops the smoothing that was asked for.
  bool smoothEdge;
  ZubResult status = zubOk;

  Vertex map(Vertex v) const {
    return isPerspective ? owniMapPerspectivePoint(forward, v)
                         : owniMapAffinePoint(forwardAffine, v);
  }
};

ZubResult planQuads(const QuadRequest& r, bool isQuery, Span* table, QuadLayout& layout) {
  const Quad srcQuad = readAs<Quad>(r.srcQuad), dstQuad = readAs<Quad>(r.dstQuad);
  if (!isConvex(srcQuad) || !isConvex(dstQuad)) return zubErrQuad;
  const Box srcBox = boxOf(r.src), dstBox = boxOf(r.dst);
  // Only a warning: planning goes on, and later steps may replace the status.
  if (missesBox(srcQuad, srcBox) || missesBox(dstQuad, dstBox))
    layout.status = zubWarnNoIntersection;

  layout.isPerspective = r.transform == zubWarpPerspective;
  // The shape that the map really produces, which differs from dstQuad when an affine map cannot
  // reach all four corners.
  Quad target = dstQuad;
  if (layout.isPerspective) {
    // Each direction is solved from the corners by itself, so neither carries the rounding of an
    // inversion.
    layout.backward = owniSolvePerspectiveQuadQuad(dstQuad, srcQuad);
    layout.forward = owniSolvePerspectiveQuadQuad(srcQuad, dstQuad);
  } else {
    layout.forwardAffine = owniSolveAffineQuadQuad(srcQuad, dstQuad);
    const auto& c = layout.forwardAffine.c;
    const Vertex s3 = srcQuad[3];
    // Three pairs of corners settle the six affine coefficients, so the fourth source corner is
    // mapped to see where it lands.
    const Vertex p = {(c[0][1] * s3.y + c[0][0] * s3.x) + c[0][2],
                      (c[1][1] * s3.y + c[1][0] * s3.x) + c[1][2]};
    if (!nearlyEqualPoint(p.x, dstQuad[3].x) || !nearlyEqualPoint(p.y, dstQuad[3].y)) {
      // Under x' = 10x, y' = 10y the source corner (0, 1) lands on (0, 10). A given corner of (3,
      // 10) is replaced by it, and the caller is warned.
      target[3] = p;
      layout.status = zubWarnNotParallelogram;
    }
    // Solved from the corrected target, so that it agrees with the forward map.
    layout.backwardAffine = owniSolveAffineQuadQuad(target, srcQuad);
  }
  const bool clockwise = isClockwise(target);
  // Tests the whole word, so transparent with side flags does not count and needs no second
  // region.
  const bool isCubicTransparent =
      r.interpolation == zubInterpCubicBC && u32(r.border) == zubBorderTransparent;
  // A negative widening moves each edge in by one, to leave room for the cubic window: 0 to 9
  // becomes 1 to 8.
  const Box clip = isCubicTransparent ? srcBox.widened(-1) : srcBox;
  const auto mapPoint = [&](Vertex v) { return layout.map(v); };

  // The edges count as inside. If every corner is inside, nothing is cut off and the image is the
  // target itself; otherwise the source shape is trimmed first and then mapped.
  const bool inside = std::ranges::all_of(srcQuad, [&](Vertex v) {
    return v.x >= clip.left && v.y >= clip.top && v.x <= clip.right && v.y <= clip.bottom;
  });
  layout.smoothEdge = inside;
  const Span inner =
      inside ? owniGetQuadRowRange(target, dstBox, clockwise, table)
             : owniGetMappedQuadRowRange(srcQuad, clip, dstBox, clockwise, mapPoint, table);
  layout.innerAsFound = inner;
  layout.regions.inner = inner;
  // Takes precedence over the warning about a fourth corner that does not fit.
  if (inner.isEmpty()) layout.status = zubWarnNoIntersection;

  if (isCubicTransparent) {
    Span* const outerTable = table ? table + inner.count() : nullptr;
    // The same source shape trimmed to the full pixel box, for pixels whose window lies only
    // partly inside.
    const Span outer =
        owniGetMappedQuadRowRange(srcQuad, srcBox, dstBox, clockwise, mapPoint, outerTable);
    layout.regions.outer = outer;
    if (outer.isEmpty()) {
      layout.status = zubWarnNoIntersection;
    } else if (inner.isEmpty()) {
      // When only the outer region has rows, an Init has work to do and returns zubOk, while a
      // query keeps the warning.
      if (!isQuery) layout.status = zubOk;
    } else {
      layout.regions.narrow();
    }
  }
  return zubOk;
}

// Plans without a table and adds up the bytes of the spans that the matching Init writes. No
// resize plan or shift record is made for quadrilaterals.
ZubResult getQuadSize(const QuadRequest& r, s32* specSize, s32* initBufSize) {
  if (anyNull(specSize, initBufSize)) return zubErrNullPtr;
  if (const ZubResult failure = checkQuads(r, true)) return failure;
  QuadLayout layout;
  if (const ZubResult failure = planQuads(r, true, nullptr, layout)) return failure;
  CheckedSize size = CheckedSize(fixedBytes) + tableBytes(layout.innerAsFound);
  if (layout.regions.outer) size += tableBytes(*layout.regions.outer);
  if (!size.fits() || size.value() > 0x7FFFFFFE) return zubErrTooBig;
  *specSize = s32(size.value());
  *initBufSize = 64;
  return layout.status;
}

ZubResult initQuads(const QuadRequest& r) {
  if (const ZubResult failure = checkQuads(r, false)) return failure;
  ZubWarpSpec spec;
  clearBytes(spec);
  writeSpec(r.spec, spec);
  Span* const table = reinterpret_cast<Span*>(tailOf(r.spec));
  QuadLayout layout;
  if (const ZubResult failure = planQuads(r, false, table, layout)) return failure;

  // Both are plain ids, so zubiWarpGetBufferSize() takes these records and the `_L` function
  // refuses them.
  spec.specId = layout.isPerspective ? plainPerspectiveId : plainAffineId;
  spec.srcWidth = s32(r.src.width);
  spec.srcHeight = s32(r.src.height);
  spec.srcRoiWidth = spec.srcWidth;
  spec.srcRoiHeight = spec.srcHeight;
  spec.dstWidth = s32(r.dst.width);
  spec.dstHeight = s32(r.dst.height);
  spec.transformKind = u32(r.transform);
  spec.dataType = u32(r.type);
  spec.interpolation = u32(r.interpolation);
  for (int i = 0; i < 9; ++i) {
    const int row = i / 3, column = i % 3;
    // An affine map has two rows, so entries 6 to 8 are set to zero instead of reading past its
    // matrix.
    spec.coeffs[i] = layout.isPerspective ? layout.backward.c[row][column]
                     : row < 2            ? layout.backwardAffine.c[row][column]
                                          : 0;
  }
  storeRegions(spec, layout.regions, layout.innerAsFound, table);
  // The outline is stored only if smoothing was asked for and the source quadrilateral was not
  // trimmed.
  const bool smooth = r.smoothEdge != 0 && layout.smoothEdge;
  spec.smoothEdge = layout.smoothEdge ? r.smoothEdge : 0;
  if (r.interpolation == zubInterpCubicBC) spec.cubicB = r.b, spec.cubicC = r.c;
  spec.borderType = u32(r.border);
  spec.numChannels = r.channels;
  // A target that is not a parallelogram is reported by the return value but not kept in the
  // record.
  spec.initStatus = layout.status == zubWarnNoIntersection ? layout.status : zubOk;
  if (smooth) {
    const Box corners = boxOf(r.src);
    storeEdgeQuad(spec, layout.isPerspective ? owniPerspectiveRectToQuad(layout.forward, corners)
                                             : owniAffineRectToQuad(layout.forwardAffine, corners));
  }
  writeSpec(r.spec, spec);
  return layout.status;
}

}  // namespace
}  // namespace zub::warp

using namespace zub;
using namespace zub::warp;

extern "C" ZubResult zubiWarpPerspectiveGetSize(
    ZubRoiSize srcSize, ZubRoiRect srcRoi, ZubRoiSize dstSize, ZubDataType dataType,
    const double coeffs[3][3], ZubInterpolation interpolation, ZubWarpDirection direction,
    ZubBorderType borderType, int32_t* specSize, int32_t* initBufSize) {
  // The trailing zeros and nulls fill the Init fields, in the order in which the struct declares
  // them.
  return getPerspectiveSize({srcSize, srcRoi, dstSize, dataType, coeffs, interpolation, direction,
                             borderType, 0, 0, 0, nullptr, 0, nullptr, false, nullptr},
                            specSize, initBufSize);
}

// B and C are zero and no init buffer is asked for; both matter to cubic only.
#define ZUB_PERSPECTIVE_INIT(name, interpolation)                                                 \
  extern "C" ZubResult name(ZubRoiSize srcSize, ZubRoiRect srcRoi, ZubRoiSize dstSize,            \
                            ZubDataType dataType, const double coeffs[3][3],                      \
                            ZubWarpDirection direction, int32_t numChannels,                      \
                            ZubBorderType borderType, const double* borderValue,                  \
                            int32_t smoothEdge, ZubWarpSpec* spec) {                              \
    return initPerspective({srcSize, srcRoi, dstSize, dataType, coeffs, interpolation, direction, \
                            borderType, numChannels, 0, 0, borderValue, smoothEdge, spec, false,  \
                            nullptr});                                                            \
  }
ZUB_PERSPECTIVE_INIT(zubiWarpPerspectiveNearestInit, zubInterpNearest)
ZUB_PERSPECTIVE_INIT(zubiWarpPerspectiveLinearInit, zubInterpLinear)

extern "C" ZubResult zubiWarpPerspectiveCubicInit(
    ZubRoiSize srcSize, ZubRoiRect srcRoi, ZubRoiSize dstSize, ZubDataType dataType,
    const double coeffs[3][3], ZubWarpDirection direction, int32_t numChannels, double valueB,
    double valueC, ZubBorderType borderType, const double* borderValue, int32_t smoothEdge,
    ZubWarpSpec* spec, uint8_t* initBuf) {
  // The true makes checkPerspective() insist on an init buffer, although planning and writing the
  // record do not use it.
  return initPerspective({srcSize, srcRoi, dstSize, dataType, coeffs, zubInterpCubicBC, direction,
                          borderType, numChannels, valueB, valueC, borderValue, smoothEdge, spec,
                          true, initBuf});
}

extern "C" ZubResult zubiWarpQuadGetSize(ZubRoiSize srcSize, const double srcQuad[4][2],
                                         ZubRoiSize dstSize, const double dstQuad[4][2],
                                         ZubWarpTransform transform, ZubDataType dataType,
                                         ZubInterpolation interpolation, ZubBorderType borderType,
                                         int32_t* specSize, int32_t* initBufSize) {
  return getQuadSize({srcSize, dstSize, srcQuad, dstQuad, transform, dataType, interpolation,
                      borderType, 0, 0, 0, 0, nullptr, false, nullptr},
                     specSize, initBufSize);
}

// The border value is not read: a constant border takes the pixels that lie in memory.
#define ZUB_QUAD_INIT(name, interpolation)                                                       \
  extern "C" ZubResult name(ZubRoiSize srcSize, const double srcQuad[4][2], ZubRoiSize dstSize,  \
                            const double dstQuad[4][2], ZubWarpTransform transform,              \
                            ZubDataType dataType, int32_t numChannels, ZubBorderType borderType, \
                            const double*, int32_t smoothEdge, ZubWarpSpec* spec) {              \
    return initQuads({srcSize, dstSize, srcQuad, dstQuad, transform, dataType, interpolation,    \
                      borderType, numChannels, 0, 0, smoothEdge, spec, false, nullptr});         \
  }
ZUB_QUAD_INIT(zubiWarpQuadNearestInit, zubInterpNearest)
ZUB_QUAD_INIT(zubiWarpQuadLinearInit, zubInterpLinear)

extern "C" ZubResult zubiWarpQuadCubicInit(ZubRoiSize srcSize, const double srcQuad[4][2],
                                           ZubRoiSize dstSize, const double dstQuad[4][2],
                                           ZubWarpTransform transform, ZubDataType dataType,
                                           int32_t numChannels, double valueB, double valueC,
                                           ZubBorderType borderType, const double*,
                                           int32_t smoothEdge, ZubWarpSpec* spec,
                                           uint8_t* initBuf) {
  // Passes B and C on to the record and, like the perspective cubic Init, requires an init buffer.
  return initQuads({srcSize, dstSize, srcQuad, dstQuad, transform, dataType, zubInterpCubicBC,
                    borderType, numChannels, valueB, valueC, smoothEdge, spec, true, initBuf});
}
