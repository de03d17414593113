/*
 * Finds the destination rows of a region when mapping its corners is not enough, and picks the
 * inner and outer source regions of a perspective warp. The row search first checks that the
 * destination maps back to a finite convex shape, then trims that shape to the region and maps the
 * remaining polygon forward. The choice of regions is separate and only moves box edges.
 */
#include "warp/geometry/mapped_region.hpp"

namespace zub::warp {

bool owniCheckPerspectiveRect(const Box& box, const Perspective& map) {
  const Box tested = Box{box.left, box.top, box.right - 1, box.bottom - 1}.widened(tolerance);
  int ahead = 0, behind = 0;
  for (Vertex corner : tested.corners()) {
    const f64 denominator = map.c[2][0] * corner.x + map.c[2][1] * corner.y + map.c[2][2];
    ahead += denominator > 0;
    behind += denominator < 0;
  }
  // All four denominators must share one strict sign; a zero or a mix means that the box touches
  // the line sent to infinity.
  if (ahead != 4 && behind != 4) return true;
  return !isConvex(owniPerspectiveRectToQuad(map, tested));
}

Span owniGetWarpedRegionRowRange(const Box& region, const Box& dst, const Perspective& forward,
                                 const Perspective& backward, Span* table) {
  if (owniCheckPerspectiveRect(dst, backward)) return {};
  const Quad preimage = owniPerspectiveRectToQuad(backward, dst.widened(tolerance));
  if (!isConvex(preimage)) return {};
  // Mapped forward again, the preimage has the orientation of the destination.
  const auto mapPoint = [&](Vertex point) { return owniMapPerspectivePoint(forward, point); };
  return owniGetMappedQuadRowRange(preimage, region, dst, true, mapPoint, table);
}

PerspectiveRegions owniGetPerspectiveRegions(Size src, const Box& corners, u32 border,
                                             bool isInfinite, ZubInterpolation interpolation) {
  const u32 mode = border & zubBorderModeMask;
  const bool isCubic = interpolation == zubInterpCubicBC;
  PerspectiveRegions regions = {corners, corners, false};
  if (isInfinite && mode == zubBorderConstant) {
    const f64 reach = isCubic ? 2 : interpolation == zubInterpLinear ? 1 : 0.5;
    regions.outer = corners.widened(reach);
    regions.hasOuter = true;
  } else {
    regions.hasOuter = isCubic && (mode == zubBorderConstant || mode == zubBorderTransparent);
  }
  if (!isCubic) return regions;
  const f64 w = f64(src.width), h = f64(src.height);
  const Box& outer = regions.outer;
  // In a 10 by 10 source, an outer box of 2 to 7 leaves room for the window and serves as the
  // inner box too. One of 0 to 9 shrinks to 1 to 8 on sides without a flag.
  if (outer.left >= 1 && outer.top >= 1 && outer.right <= w - 2 && outer.bottom <= h - 2) {
    regions.inner = outer;
  } else if ((border & zubBorderInMem) != zubBorderInMem) {
    Box& inner = regions.inner;
    if (inner.left <= 1 && !(border & zubBorderInMemLeft)) inner.left += 1;
    if (inner.top <= 1 && !(border & zubBorderInMemTop)) inner.top += 1;
    if (inner.right >= w - 1 && !(border & zubBorderInMemRight)) inner.right -= 1;
    if (inner.bottom >= h - 1 && !(border & zubBorderInMemBottom)) inner.bottom -= 1;
  }
  return regions;
}

}  // namespace zub::warp
