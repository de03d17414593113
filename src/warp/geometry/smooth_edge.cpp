/*
 * Softens the slanted edges of a warped quadrilateral by blending the pixel just inside an edge
 * into the one just outside, line by line. The outline is trimmed to the tile, then one Smoother
 * walks its edges in order, carrying end pixels from edge to edge. Its blends read only written
 * pixels and change only unwritten ones, so no result feeds another.
 */
#include "warp/geometry/smooth_edge.hpp"

#include "warp/geometry/polygon.hpp"

namespace zub::warp {
namespace {

/// An edge in the coordinates in which it is walked: along the axis that it runs further on.
struct Edge {
  bool isSteep;
  f64 along, across, alongEnd;
  f64 alongLength, acrossLength;

  Point pixel(Index line, f64 position) const {
    return isSteep ? Point{Index(position), line} : Point{line, Index(position)};
  }
};

Edge edgeBetween(Vertex from, Vertex to) {
  const Vertex d = to - from;
  if (ownAbs_64f(d.y) > ownAbs_64f(d.x)) return {true, from.y, from.x, to.y, d.y, d.x};
  return {false, from.x, from.y, to.x, d.x, d.y};
}

class Smoother {
 public:
  Smoother(const Tile& tile, bool clockwise, const Region& written)
      : tile_(tile), written_(written), clockwise_(clockwise) {}

  void walk(const Edge& edge) {
    if (ownAbs_64f(edge.acrossLength) <= tolerance) return;
    const Span lines = wholeNumbersBetween(std::min(edge.along, edge.alongEnd),
                                           std::max(edge.along, edge.alongEnd));
    // With y downwards, the top edge of a clockwise outline runs right and has its inside at
    // greater y, while its right edge runs down and has it at smaller x.
    const bool insideIsGreater = (clockwise_ != (edge.alongLength > 0)) == edge.isSteep;
    // The divisor is at least as long as acrossLength, which the check above found to exceed the
    // tolerance.
    const f64 reciprocal = 1 / edge.alongLength;
    // Copied before the loop overwrites them. Both ends are compared because lines ascend
    // whichever way the edge runs.
    const Point earlierFirst = firstBlended_, earlierLast = lastBlended_;

    for (Index line = lines.first; line <= lines.last; ++line) {
      const bool isFirst = line == lines.first, isLast = line == lines.last;
      const f64 rise = (f64(line) - edge.along) * edge.acrossLength;
      const f64 crossing = (isFirst ? rise / edge.alongLength : rise * reciprocal) + edge.across;
      // A crossing at 5.25 with the inside lower gives in = 5 and out = 6, so pixel 6 keeps 0.75
      // of itself and takes 0.25 of pixel 5. A whole crossing makes both the same pixel, which
      // straddleOutline turns down.
      f64 in = ownFloor_64f(crossing), out = ownCeil_64f(crossing);
      if (insideIsGreater) std::swap(in, out);
      const Point inside = edge.pixel(line, in), outside = edge.pixel(line, out);
      if (!straddleOutline(inside, outside)) continue;

      if (isFirst) firstBlended_ = outside;
      if (isLast) lastBlended_ = outside;
      if ((isFirst || isLast) && (outside == earlierFirst || outside == earlierLast)) continue;
      owniWarpSmoothEdgePixel(tile_.format, tile_.at(outside.x, outside.y),
                              tile_.at(inside.x, inside.y), ownAbs_64f(crossing - out),
                              ownAbs_64f(crossing - in));
    }
  }

 private:
  bool inTile(Point pixel) const {
    return tile_.area.columns.contains(pixel.x) && tile_.area.rows.contains(pixel.y);
  }

  bool straddleOutline(Point inside, Point outside) const {
    return inTile(inside) && inTile(outside) && written_.contains(inside) &&
           !written_.contains(outside);
  }

  const Tile& tile_;
  const Region& written_;
  bool clockwise_;
  /// The pixels at the ends of the latest edges, so that one at a vertex is blended once.
  Point firstBlended_ = {-1, -1}, lastBlended_ = {-1, -1};
};

}  // namespace

void owniWarpSmoothEdgePixel(PixelFormat format, u8* pixel, const u8* neighbour, f64 ownWeight,
                             f64 neighbourWeight) {
  withElementType(format.type, [&]<class T>(T) {
    for (int c = 0; c < format.channels; ++c) {
      T* const own = reinterpret_cast<T*>(pixel) + c;
      const T other = loadElement(reinterpret_cast<const T*>(neighbour) + c);
      const f64 sum = loadElement(own) * ownWeight + other * neighbourWeight;
      // The cast truncates, so half is first added away from zero: -2.5 becomes -3.
      storeElement(own, isFloat<T> ? T(sum) : T(sum > 0 ? sum + 0.5 : sum - 0.5));
    }
  });
}

void owniWarpSmoothEdge(const Tile& tile, const Quad& outline, bool clockwise,
                        const Region& written) {
  const Polygon part = owniTrimPolygonToRect(Polygon(outline), tile.area.box());
  if (part.count() < 3) return;
  Smoother smoother(tile, clockwise, written);
  // Edges that trimming leaves along the tile's sides are parallel to an axis, so walk skips them.
  for (int i = 0; i < part.count(); ++i) smoother.walk(edgeBetween(part[i], part.after(i)));
}

}  // namespace zub::warp
