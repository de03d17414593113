// Polygons: trimming to a box, and scan conversion.
#pragma once

#include "warp/geometry/region.hpp"

namespace zub::warp {

class Polygon {
 public:
  /// Enough for a folded quadrilateral, and for a convex one that is trimmed twice.
  static constexpr int capacity = 32;

  Polygon() = default;
  explicit Polygon(const Quad& quad) {
    for (Vertex vertex : quad) append(vertex);
  }

  int count() const { return count_; }
  Vertex& operator[](int i) { return vertices_[i]; }
  Vertex operator[](int i) const { return vertices_[i]; }
  /// The vertex that follows vertex i around the outline.
  Vertex after(int i) const { return vertices_[(i + 1) % count_]; }
  Vertex* begin() { return vertices_; }
  Vertex* end() { return vertices_ + count_; }
  const Vertex* begin() const { return vertices_; }
  const Vertex* end() const { return vertices_ + count_; }

  void append(Vertex vertex) {
    if (count_ < capacity) vertices_[count_++] = vertex;
  }

  /// There is at least one vertex.
  Box bound() const;

 private:
  Vertex vertices_[capacity] = {};
  int count_ = 0;
};

/// The part of a polygon inside a box, with its vertices in the same order. Nothing is left of one
/// whose coordinates are not finite.
Polygon owniTrimPolygonToRect(const Polygon& polygon, const Box& box);

/// Writes the whole columns inside a convex polygon, for each whole row that it spans. An edge that
/// misses a pixel centre by less than 1e-13 includes it. The coordinates fit 32 bits.
void owniPolygonRowRanges(const Polygon& polygon, bool clockwise, Span* table);

/// The rows of the pixels of `area` inside a convex polygon; none if its bound holds no pixel.
/// Their columns go to `table`, unless that is null.
Span owniGetPolygonRowRange(const Polygon& polygon, const Box& area, bool clockwise, Span* table);

inline Span owniGetQuadRowRange(const Quad& quad, const Box& area, bool clockwise, Span* table) {
  return owniGetPolygonRowRange(Polygon(quad), area, clockwise, table);
}

/// The whole numbers from `low` to `high`, as far as 32 bits reach.
Span wholeNumbersBetween(f64 low, f64 high);

}  // namespace zub::warp
