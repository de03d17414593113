// The destination pixels of source regions whose corners alone do not describe their image. The
// results and the tables are those of owniGetPolygonRowRange().
#pragma once

#include "warp/geometry/polygon.hpp"

namespace zub::warp {

/// Whether a box of pixels, less its last row and column, fails to map onto one finite, convex
/// quadrilateral.
bool owniCheckPerspectiveRect(const Box& box, const Perspective& map);

/// The source regions of a perspective record: the inner one, where the whole window is inside,
/// and the outer one, reached at all, which the constant and cubic transparent borders need.
struct PerspectiveRegions {
  Box inner, outer;
  bool hasOuter;
};

PerspectiveRegions owniGetPerspectiveRegions(Size src, const Box& corners, u32 border,
                                             bool isInfinite, ZubInterpolation interpolation);

/// A source region whose image folds through infinity, found from the destination's side.
Span owniGetWarpedRegionRowRange(const Box& region, const Box& dst, const Perspective& forward,
                                 const Perspective& backward, Span* table);

/// The part of a source quadrilateral inside `clip`. `clockwise` is the orientation of its image.
template <class MapPoint>
Span owniGetMappedQuadRowRange(const Quad& quad, const Box& clip, const Box& dst, bool clockwise,
                               MapPoint mapPoint, Span* table) {
  Polygon part = owniTrimPolygonToRect(Polygon(quad), clip);
  for (Vertex& vertex : part) vertex = mapPoint(vertex);
  return owniGetPolygonRowRange(part, dst, clockwise, table);
}

}  // namespace zub::warp
