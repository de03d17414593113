/*
 * Softens the outline of a warped quadrilateral by blending pairs of neighbouring pixels that an
 * edge passes between. The quadrilateral is trimmed to the box, then each remaining side is walked
 * one pixel line at a time along its longer axis. The orientation passed in must match the vertex
 * order, since it decides which pixel of a pair counts as inside.
 */
#include "warp/bilinear/smooth_edge.hpp"

#include "warp/geometry/polygon.hpp"
#include "warp/geometry/smooth_edge.hpp"

namespace zub::warp::bilinear {
namespace {

class EdgeBlender {
 public:
  EdgeBlender(Image<u8> dst, PixelFormat format, const Box& box)
      : dst_(dst), format_(format), box_(box) {}

  /// Walks the edge along the axis on which it runs further: `steep` edges row by row.
  void walk(Vertex a, Vertex b, bool clockwise) {
    const f64 dx = b.x - a.x, dy = b.y - a.y;
    // A side along a pixel row or column has no steps to soften.
    if (dx == 0 || dy == 0) return;
    const bool steep = ownAbs_64f(dy) > ownAbs_64f(dx);
    const f64 along = steep ? a.y : a.x, across = steep ? a.x : a.y;
    const f64 slope = steep ? dx / dy : dy / dx;
    // Which neighbour is inside follows from the direction of travel and the orientation.
    const bool innerIsLower = steep ? !clockwise != (dy > 0) : !clockwise == (dx > 0);
    const Span lines =
        wholeNumbersBetween(std::min(along, steep ? b.y : b.x), std::max(along, steep ? b.y : b.x));
    for (Index line = lines.first; line <= lines.last; ++line) {
      const f64 crossing = (f64(line) - along) * slope + across;
      const f64 lower = ownFloor_64f(crossing), upper = ownCeil_64f(crossing);
      const f64 inner = innerIsLower ? lower : upper, outer = innerIsLower ? upper : lower;
      // Equal just when the crossing is a whole number: both neighbours are then the same pixel.
      if (crossing == inner) continue;
      const Vertex in = steep ? Vertex{inner, f64(line)} : Vertex{f64(line), inner};
      const Vertex out = steep ? Vertex{outer, f64(line)} : Vertex{f64(line), outer};
      // Rounding outwards can step past a box side, and at() does no check of its own.
      if (!inBox(in) || !inBox(out)) continue;
      owniWarpSmoothEdgePixel(format_, at(out), at(in), ownAbs_64f(crossing - outer),
                              ownAbs_64f(crossing - inner));
    }
  }

 private:
  bool inBox(Vertex v) const {
    return v.x >= box_.left && v.x <= box_.right && v.y >= box_.top && v.y <= box_.bottom;
  }
  u8* at(Vertex v) const { return dst_.row(Index(v.y)) + Index(v.x) * format_.bytes(); }

  Image<u8> dst_;
  PixelFormat format_;
  Box box_;
};

}  // namespace

void smoothEdges(Image<u8> dst, PixelFormat format, const Quad& quad, const Box& box,
                 bool clockwise) {
  const Polygon trimmed = owniTrimPolygonToRect(Polygon(quad), box);
  // Fewer than three vertices enclose no area.
  if (trimmed.count() < 3) return;
  EdgeBlender blender(dst, format, box);
  for (int i = 0; i < trimmed.count(); ++i) blender.walk(trimmed[i], trimmed.after(i), clockwise);
}

}  // namespace zub::warp::bilinear
