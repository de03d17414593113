/*
 * Works out which destination pixels a bilinear, affine or quadrilateral warp writes and how many
 * bytes its work buffer needs, before image data is read. The forward planners clip the source
 * region, map it to a quadrilateral and hand that to a shared step, which refuses a shape that is
 * not convex and finds the rows. The quadrilateral planner also picks a path, and its buffer size
 * follows from that choice, so planning comes first. A status other than zubOk can leave the
 * results partly filled.
 */
#include "warp/bilinear/plan.hpp"

namespace zub::warp::bilinear {

ZubResult outlineOf(const Quad& quad, Rect dst, Span* table, Outline& outline) {
  if (!isConvex(quad)) return zubErrCoefficients;
  outline.quad = quad;
  outline.clockwise = isClockwise(quad);
  outline.rows = owniGetQuadRowRange(quad, boxOf(dst), outline.clockwise, table);
  return outline.rows.isEmpty() ? zubWarnNoIntersection : zubOk;
}

ZubResult planForward(Size src, Rect& srcRoi, Rect dst, const Bilinear& map, Span* table,
                      Outline& outline) {
  if (const ZubResult status = clipSource(src, srcRoi); status != zubOk) return status;
  // Tested after the cut, which can shrink a region: one 5 wide at x = 99 of a 100-pixel image
  // keeps a single column and ends here.
  if (srcRoi.width < 2 || srcRoi.height < 2) return zubErrRect;
  return outlineOf(owniBilinearRectToQuad(map, boxOf(srcRoi)), dst, table, outline);
}

ZubResult planForwardAffine(Size src, Rect& srcRoi, Rect dst, const Affine& map, Span* table,
                            Outline& outline) {
  if (isDegenerate(map)) return zubErrCoefficients;
  if (const ZubResult status = clipSource(src, srcRoi); status != zubOk) return status;
  if (srcRoi.width < 2 || srcRoi.height < 2) return zubErrRect;
  return outlineOf(owniAffineRectToQuad(map, boxOf(srcRoi)), dst, table, outline);
}

ZubResult planBackwardAffine(Rect srcRoi, Rect dst, const Affine& a, Span* table,
                             Outline& outline) {
  const auto [a00, a01, a02] = a.c[0];
  const auto [a10, a11, a12] = a.c[1];
  // Inverts by the determinant, which must not be zero. For x' = 2x + 6, y' = y, i is 0.5 and the
  // first row becomes 0.5, 0, -3.
  const f64 i = 1 / (a00 * a11 - a01 * a10);
  const Affine toDestination = {{{a11 * i, -a01 * i, (a01 * a12 - a11 * a02) * i},
                                 {-a10 * i, a00 * i, (a02 * a10 - a12 * a00) * i}}};
  return outlineOf(owniAffineRectToQuad(toDestination, boxOf(srcRoi)), dst, table, outline);
}

bool isRect(const Quad& q) {
  // The first case has edge 0-1 horizontal, the second has it vertical; either winding passes.
  return (nearlyEqual(q[0].x, q[3].x) && nearlyEqual(q[1].x, q[2].x) &&
          nearlyEqual(q[0].y, q[1].y) && nearlyEqual(q[2].y, q[3].y)) ||
         (nearlyEqual(q[0].y, q[3].y) && nearlyEqual(q[1].y, q[2].y) &&
          nearlyEqual(q[0].x, q[1].x) && nearlyEqual(q[2].x, q[3].x));
}

bool isUprightRect(const Quad& q) {
  return isRect(q) && q[1].x > q[0].x && q[3].y > q[0].y && isClockwise(q);
}

ZubResult planQuad(Size src, Rect srcRoi, const Quad& srcQuad, Rect dst, const Quad& dstQuad,
                   Span* table, QuadPlan& plan) {
  if (!isConvex(srcQuad) || !isConvex(dstQuad)) return zubErrQuad;
  if (const ZubResult status = clipSource(src, srcRoi); status != zubOk) return status;
  plan.source = srcRoi;
  const Box source = boxOf(srcRoi), destination = boxOf(dst);
  plan.sourceLeaves = !source.contains(owniGetQuadBound(srcQuad));
  if (source.misses(owniGetQuadBound(srcQuad)) || destination.misses(owniGetQuadBound(dstQuad)))
    return zubWarnNoIntersection;
  plan.destinationIsRect = isRect(dstQuad);

  if (isUprightRect(dstQuad)) {
    plan.path = QuadPath::destinationRect;
    const f64 xl = std::max(dstQuad[0].x, destination.left);
    const f64 xr = std::min(dstQuad[2].x, destination.right);
    if (xr < xl) return zubWarnNoIntersection;
    const f64 yt = std::max(dstQuad[0].y, destination.top);
    const f64 yb = std::min(dstQuad[2].y, destination.bottom);
    if (yb < yt) return zubWarnNoIntersection;
    const Index x0 = Index(ownCeil_64f(xl)), y0 = Index(ownCeil_64f(yt));
    // Whole pixels between the clipped sides, less one: sides 10.2 and 14.7 give x0 = 11, n = 3,
    // four columns. Sides 10.2 and 10.8 give n = -1, no pixel.
    const Index n = Index(ownFloor_64f(xr)) - x0, m = Index(ownFloor_64f(yb)) - y0;
    if (n < 0 || m < 0) return zubWarnNoIntersection;
    plan.area = {x0, y0, n + 1, m + 1};
    return zubOk;
  }
  // A source vertex outside the clipped region forces the general path, even for an upright
  // source.
  plan.path =
      !plan.sourceLeaves && isUprightRect(srcQuad) ? QuadPath::sourceRect : QuadPath::general;
  plan.outline.quad = dstQuad;
  plan.outline.clockwise = isClockwise(dstQuad);
  plan.outline.rows = owniGetQuadRowRange(dstQuad, destination, plan.outline.clockwise, table);
  return plan.outline.rows.isEmpty() ? zubWarnNoIntersection : zubOk;
}

CheckedSize backwardBufferSize(Rect dst) { return CheckedSize(dst.width) * 8 + 128; }

CheckedSize backwardAffineBufferSize(Rect dst, Index rows, int method) {
  if (method == zubInterpCubic) return (CheckedSize(rows) + dst.width) * 8 + 152;
  return CheckedSize(rows) * 8 + 88;
}

CheckedSize forwardBufferSize(Rect dst, Index rows) {
  // The span table, 8 bytes a row, is padded to a multiple of 32 with at least 16 bytes over: rows
  // = 9 needs 80 and gets 96.
  return (CheckedSize(rows) * 8 + 55) / 32 * 32 + CheckedSize(dst.width) * 8 + 128;
}

CheckedSize quadBufferSize(Rect dst, const QuadPlan& plan) {
  if (plan.path == QuadPath::destinationRect)
    return CheckedSize(plan.area.width - 1) / 32 * 32 * 8 + 320;
  // The maps' share is rounded as in quadTableOffset, so the table starts where that function puts
  // it; the two must change together.
  return (CheckedSize(dst.width) * 8).roundedUp(256) +
         CheckedSize(plan.outline.rows.count() - 1) * 8 + 72;
}

}  // namespace zub::warp::bilinear
