// Plane transforms, and the quadrilaterals that they make of rectangles. Pixel centres lie at whole
// coordinates, and y grows downward. The order of the operations is a part of every result.
#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "core/view.hpp"
#include "vector/scalar.hpp"

namespace zub::warp {

struct Vertex {
  f64 x, y;

  friend Vertex operator-(Vertex a, Vertex b) { return {a.x - b.x, a.y - b.y}; }
  friend Vertex operator+(Vertex a, Vertex b) { return {a.x + b.x, a.y + b.y}; }
  bool operator==(const Vertex&) const = default;
};

inline f64 cross(Vertex u, Vertex v) { return u.x * v.y - u.y * v.x; }

/// The image of a box lists its top-left, top-right, bottom-right and bottom-left corner.
using Quad = std::array<Vertex, 4>;

/// A closed rectangle of the plane.
struct Box {
  f64 left, top, right, bottom;

  Box widened(f64 margin) const {
    return {left - margin, top - margin, right + margin, bottom + margin};
  }
  bool hasArea() const { return left < right && top < bottom; }
  bool contains(const Box& other) const {
    return other.left >= left && other.top >= top && other.right <= right && other.bottom <= bottom;
  }
  bool misses(const Box& other) const {
    return left > other.right || top > other.bottom || right < other.left || bottom < other.top;
  }
  Quad corners() const { return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}}; }
};

/// The box through the centres of the outermost pixels.
inline Box boxOf(Rect rect) {
  const f64 x = f64(rect.x), y = f64(rect.y);
  return {x, y, x + f64(rect.width - 1), y + f64(rect.height - 1)};
}
inline Box boxOf(Size size) { return boxOf(Rect{0, 0, size.width, size.height}); }

/// x' = c[0][0] x + c[0][1] y + c[0][2], and y' likewise from c[1].
struct Affine {
  f64 c[2][3];
};

/// x' = c[0][0] x y + c[0][1] x + c[0][2] y + c[0][3], and y' likewise from c[1].
struct Bilinear {
  f64 c[2][4];
};

/// The two rows of an affine map, each divided by a third. Any multiple is the same map.
struct Perspective {
  f64 c[3][3];
};

/// A caller's array of doubles as a Quad, a Box or a transform, and back.
template <class Record>
Record readAs(const void* doubles) {
  return loadElement(static_cast<const Record*>(doubles));
}
template <class Record>
void writeTo(void* doubles, const Record& record) {
  storeElement(static_cast<Record*>(doubles), record);
}

inline bool isFinite(Vertex v) { return ownIsFinite_64f(v.x) && ownIsFinite_64f(v.y); }

template <class Transform>
bool isFinite(const Transform& transform) {
  for (const auto& row : transform.c) {
    if (!std::ranges::all_of(row, ownIsFinite_64f)) return false;
  }
  return true;
}

/// Below this magnitude nearlyEqual() takes a number for zero.
inline constexpr f64 negligible = 1e-200;
/// The relative tolerance of nearlyEqual(), and the slack of a coordinate on a boundary.
inline constexpr f64 tolerance = 1e-10;

inline bool nearlyEqual(f64 a, f64 b) {
  return ownAbs_64f(ownAbs_64f(a) <= negligible ? b : (a - b) / a) <= tolerance;
}

/// A whole number as an integer, limited to a range. A NaN gives `low`.
inline Index clampedIndex(f64 whole, Index low, Index high) {
  return whole >= f64(high) ? high : whole > f64(low) ? Index(whole) : low;
}

Vertex owniMapAffinePoint(const Affine& map, Vertex point);
Vertex owniMapPerspectivePoint(const Perspective& map, Vertex point);

Quad owniAffineRectToQuad(const Affine& map, const Box& box);
Quad owniBilinearRectToQuad(const Bilinear& map, const Box& box);
/// A corner on the horizon becomes infinite or NaN.
Quad owniPerspectiveRectToQuad(const Perspective& map, const Box& box);

Box owniGetQuadBound(const Quad& quad);

enum class QuadClass {
  degenerate = -5,  ///< A vertex is repeated, or two edges are collinear.
  folded = -4,      ///< Not convex, or with a vertex that is not finite.
  anticlockwise = 0,
  clockwise = 1,  ///< As the corners of a box are.
};

QuadClass owniClassifyQuad(const Quad& quad);

inline bool isConvex(const Quad& quad) { return int(owniClassifyQuad(quad)) >= 0; }

/// The orientation of a convex quadrilateral, from the turn at its last vertex.
inline bool isClockwise(const Quad& q) {
  return (q[3].x - q[2].x) * (q[0].y - q[3].y) > (q[3].y - q[2].y) * (q[0].x - q[3].x);
}

/// The checked images of a rectangle of pixels: zubErrSize with nothing written, or the
/// quadrilateral, with zubErrCoefficients unless it is convex.
ZubResult owniGetAffineQuad(Rect rect, const Affine& map, Quad& quad);
ZubResult owniGetBilinearQuad(Rect rect, const Bilinear& map, Quad& quad);
ZubResult owniGetPerspectiveQuad(Rect rect, const Perspective& map, Quad& quad);

/// Whether the coefficient queries refuse a rectangle.
constexpr bool isBadRect(Rect rect) {
  return rect.x < 0 || rect.y < 0 || rect.width < 1 || rect.height < 1;
}

constexpr bool isBadDirection(ZubWarpDirection direction) {
  return direction != zubWarpForward && direction != zubWarpBackward;
}

/// The affine and quadrilateral warps take no longer side.
constexpr bool exceedsLongestSide(Size size) {
  constexpr Index longestSide = 0x1FFFFFF;
  return size.width > longestSide || size.height > longestSide;
}

/// Nothing if the determinant is below the epsilon of a double.
std::optional<Affine> owniInvertAffine(const Affine& map);

/// The inverse map, multiplied by the determinant.
Perspective owniAdjugate3x3_64f(const Perspective& map);

}  // namespace zub::warp
