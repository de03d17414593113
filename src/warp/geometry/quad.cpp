/*
 * Maps the corners of a box through affine, bilinear or perspective transforms, and judges the
 * quadrilateral that results. The checked queries share one path: refuse a bad rectangle, map its
 * corners, then classify the turns at the four vertices. Bounds and inverse maps are computed
 * separately, straight from the coordinates or coefficients.
 */
#include "warp/geometry/quad.hpp"

namespace zub::warp {
namespace {

template <class Map>
Quad mapCorners(const Box& box, Map map) {
  Quad quad = box.corners();
  for (Vertex& corner : quad) corner = map(corner);
  return quad;
}

f64 affineRow(const f64 (&c)[3], Vertex p) { return (c[0] * p.x + c[1] * p.y) + c[2]; }

template <class Transform>
ZubResult checkedImage(Rect rect, const Transform& map, Quad& quad,
                       Quad (*rectToQuad)(const Transform&, const Box&)) {
  if (isBadRect(rect)) return zubErrSize;
  // The quadrilateral is written before it is judged, so a caller still receives it along with
  // zubErrCoefficients.
  quad = rectToQuad(map, boxOf(rect));
  return isConvex(quad) ? zubOk : zubErrCoefficients;
}

}  // namespace

Vertex owniMapAffinePoint(const Affine& map, Vertex point) {
  return {affineRow(map.c[0], point), affineRow(map.c[1], point)};
}

Vertex owniMapPerspectivePoint(const Perspective& map, Vertex point) {
  const f64 denominator = affineRow(map.c[2], point);
  return {affineRow(map.c[0], point) / denominator, affineRow(map.c[1], point) / denominator};
}

Quad owniAffineRectToQuad(const Affine& map, const Box& box) {
  return mapCorners(box, [&](Vertex p) { return owniMapAffinePoint(map, p); });
}

Quad owniBilinearRectToQuad(const Bilinear& map, const Box& box) {
  return mapCorners(box, [&](Vertex p) {
    const auto row = [&](const f64* c) {
      return ((c[0] * p.x) * p.y + c[1] * p.x) + c[2] * p.y + c[3];
    };
    return Vertex{row(map.c[0]), row(map.c[1])};
  });
}

Quad owniPerspectiveRectToQuad(const Perspective& map, const Box& box) {
  return mapCorners(box, [&](Vertex p) {
    // The constant is added before the y term here, and the quotient goes through a reciprocal.
    // owniMapPerspectivePoint does neither, so the two can differ in the last bits.
    const auto row = [&](const f64* c) { return (c[0] * p.x + c[2]) + c[1] * p.y; };
    const f64 reciprocal = 1 / row(map.c[2]);
    return Vertex{row(map.c[0]) * reciprocal, row(map.c[1]) * reciprocal};
  });
}

Box owniGetQuadBound(const Quad& q) {
  // A tie or a NaN yields the second operand, whereas std::min yields the first, so the two are
  // not interchangeable.
  const auto least = [](f64 a, f64 b) { return a < b ? a : b; };
  const auto most = [](f64 a, f64 b) { return a > b ? a : b; };
  const auto extreme = [&](auto pick, f64 Vertex::*axis) {
    return pick(pick(q[0].*axis, q[1].*axis), pick(q[2].*axis, q[3].*axis));
  };
  return {extreme(least, &Vertex::x), extreme(least, &Vertex::y), extreme(most, &Vertex::x),
          extreme(most, &Vertex::y)};
}

QuadClass owniClassifyQuad(const Quad& quad) {
  // This must come first: NaN turns are neither zero nor positive, so four of them would count as
  // anticlockwise.
  if (!std::ranges::all_of(quad, [](Vertex v) { return isFinite(v); })) return QuadClass::folded;
  int clockwiseTurns = 0;
  for (int i = 0; i < 4; ++i) {
    // For the box (0,0), (2,0), (2,1), (0,1), the edges at vertex 0 are (0,-1) and (2,0), and
    // their cross product 2 marks a clockwise turn.
    const f64 turn = cross(quad[i] - quad[(i + 3) % 4], quad[(i + 1) % 4] - quad[i]);
    if (turn == 0) return QuadClass::degenerate;
    clockwiseTurns += turn > 0;
  }
  if (clockwiseTurns == 4) return QuadClass::clockwise;
  return clockwiseTurns == 0 ? QuadClass::anticlockwise : QuadClass::folded;
}

ZubResult owniGetAffineQuad(Rect rect, const Affine& map, Quad& quad) {
  return checkedImage(rect, map, quad, owniAffineRectToQuad);
}

ZubResult owniGetBilinearQuad(Rect rect, const Bilinear& map, Quad& quad) {
  return checkedImage(rect, map, quad, owniBilinearRectToQuad);
}

ZubResult owniGetPerspectiveQuad(Rect rect, const Perspective& map, Quad& quad) {
  return checkedImage(rect, map, quad, owniPerspectiveRectToQuad);
}

std::optional<Affine> owniInvertAffine(const Affine& map) {
  const auto [a, b, c] = map.c[0];
  const auto [d, e, f] = map.c[1];
  const f64 det = a * e - b * d;
  // The limit is absolute, so a uniform scale of 1e-8, with determinant 1e-16, gives nothing.
  if (ownAbs_64f(det) < std::numeric_limits<f64>::epsilon()) return {};
  return Affine{{{e / det, -b / det, (b * f - e * c) / det},  //
                 {-d / det, a / det, (d * c - a * f) / det}}};
}

// Without a division, a singular map also gets a result. A scale by 2 becomes the diagonal 2, 2,
// 4, which takes 6 to 12 / 4 = 3.
Perspective owniAdjugate3x3_64f(const Perspective& map) {
  const auto [a, b, c] = map.c[0];
  const auto [d, e, f] = map.c[1];
  const auto [g, h, i] = map.c[2];
  return {{{e * i - h * f, h * c - b * i, b * f - e * c},
           {g * f - d * i, a * i - g * c, d * c - a * f},
           {d * h - g * e, g * b - a * h, a * e - d * b}}};
}

}  // namespace zub::warp
