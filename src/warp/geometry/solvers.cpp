/*
 * Computes the coefficients of affine, perspective and bilinear maps between boxes and
 * quadrilaterals, whose vertices correspond to top left, top right, bottom right and bottom left.
 * The affine solvers find the linear part from two edges, then the offset from one matched vertex.
 * The perspective ones go through the unit square, and the bilinear inverse picks its formula by
 * which opposite edges are parallel.
 */
#include "warp/geometry/solvers.hpp"

namespace zub::warp {
namespace {

/// The coordinate that each row of a matrix produces.
constexpr f64 Vertex::*axes[] = {&Vertex::x, &Vertex::y};

Perspective fromUnitSquare(const Quad& q) {
  const Vertex top = q[1] - q[0], right = q[2] - q[1], bottom = q[3] - q[2], left = q[0] - q[3];
  const f64 reciprocal = 1 / cross(bottom, right);
  // For a parallelogram left + right is zero, so g and h vanish and the map is affine. For (0,0),
  // (4,0), (3,2), (1,2) they are 0 and 1, and the unit corner (1,1) goes to (6 / 2, 4 / 2) =
  // (3,2).
  const f64 g = cross(left + right, bottom) * reciprocal;
  const f64 h = cross(left + right, right) * reciprocal;
  return {{{q[1].x * g + top.x, q[3].x * h - left.x, q[0].x},
           {q[1].y * g + top.y, q[3].y * h - left.y, q[0].y},
           {g, h, 1}}};
}

/// The cross product, or 0 for edges that are nearly parallel.
f64 divergence(Vertex u, Vertex v) { return nearlyEqual(u.y * v.x, u.x * v.y) ? 0 : cross(u, v); }

}  // namespace

Affine owniSolveAffineRectQuad(const Box& from, const Quad& to) {
  const f64 perWidth = 1 / (from.right - from.left), perHeight = 1 / (from.bottom - from.top);
  Affine map;
  for (int row = 0; row < 2; ++row) {
    f64* const c = map.c[row];
    c[0] = (to[1] - to[0]).*axes[row] * perWidth;
    c[1] = (to[2] - to[1]).*axes[row] * perHeight;
    c[2] = (to[0].*axes[row] - from.left * c[0]) - from.top * c[1];
  }
  return map;
}

Affine owniSolveAffineQuadRect(const Quad& from, const Box& to) {
  const Vertex top = from[1] - from[0], right = from[2] - from[1];
  const f64 reciprocal = 1 / cross(top, right);
  const f64 w = (to.right - to.left) * reciprocal, h = (to.bottom - to.top) * reciprocal;
  Affine map = {{{right.y * w, -right.x * w, to.left}, {-top.y * h, top.x * h, to.top}}};
  // Until here the third column holds the image of from[0]; taking off the linear part at from[0]
  // turns it into the offset.
  for (auto& c : map.c) c[2] = (c[2] - c[0] * from[0].x) - c[1] * from[0].y;
  return map;
}

Affine owniSolveAffineQuadQuad(const Quad& from, const Quad& to) {
  const Vertex top = from[1] - from[0], right = from[2] - from[1];
  const f64 reciprocal = 1 / cross(top, right);
  Affine map;
  for (int row = 0; row < 2; ++row) {
    const f64 alongTop = (to[1] - to[0]).*axes[row], alongRight = (to[2] - to[1]).*axes[row];
    f64* const c = map.c[row];
    c[0] = (alongTop * right.y - alongRight * top.y) * reciprocal;
    c[1] = (alongRight * top.x - alongTop * right.x) * reciprocal;
    c[2] = to[2].*axes[row] - (c[1] * from[2].y + c[0] * from[2].x);
  }
  return map;
}

Perspective owniSolvePerspectiveRectQuad(const Box& from, const Quad& to) {
  const f64 perWidth = 1 / (from.right - from.left), perHeight = 1 / (from.bottom - from.top);
  Perspective map = fromUnitSquare(to);
  for (auto& c : map.c) {
    c[0] *= perWidth;
    c[1] *= perHeight;
    // Needs c[0] and c[1] already scaled, so it comes last. The bottom row is shifted too, so its
    // last element need not stay 1.
    c[2] = (c[2] - c[0] * from.left) - c[1] * from.top;
  }
  return map;
}

Perspective owniSolvePerspectiveQuadQuad(const Quad& from, const Quad& to) {
  // The path is from the first quadrilateral to the unit square and on to the second. An adjugate
  // is the inverse times the determinant, a common factor that cancels in the perspective
  // division.
  const Perspective a = fromUnitSquare(to), b = owniAdjugate3x3_64f(fromUnitSquare(from));
  Perspective product;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      product.c[i][j] = a.c[i][2] * b.c[2][j] + (a.c[i][0] * b.c[0][j] + a.c[i][1] * b.c[1][j]);
    }
  }
  return product;
}

Bilinear owniSolveBilinearRectQuad(const Box& from, const Quad& to) {
  const f64 perArea = 1 / ((from.bottom - from.top) * (from.right - from.left));
  Bilinear map;
  for (int row = 0; row < 2; ++row) {
    const auto edge = [&](int i) { return (to[(i + 1) % 4] - to[i]).*axes[row]; };
    f64* const c = map.c[row];
    c[0] = -(edge(2) + edge(0)) * perArea;
    c[1] = (edge(0) * from.bottom + from.top * edge(2)) * perArea;
    c[2] = (-edge(3) * from.right - edge(1) * from.left) * perArea;
    c[3] = to[0].*axes[row] - ((c[0] * from.left + c[2]) * from.top + c[1] * from.left);
  }
  return map;
}

BilinearInverse owniSolveBilinearQuadRect(const Quad& from, const Box& to) {
  const Vertex origin = from[0], top = from[1] - origin, right = from[2] - from[1];
  const Vertex bottom = from[3] - from[2], left = origin - from[3], skew = bottom + top;
  const f64 w = to.right - to.left, h = to.bottom - to.top, turn = cross(left, top);
  const f64 rowSpread = divergence(bottom, top), columnSpread = divergence(right, left);
  const f64 p = rowSpread / w, q = columnSpread / h;
  // Since cross(v, p - origin) is cross(v, p) - cross(v, origin), these constants let the other
  // coefficients apply to plain x and y.
  const f64 skewMoment = cross(skew, origin);
  const f64 leftMoment = cross(left, origin) * w, topMoment = cross(top, origin) * h;
  // At from[0], M is 0 and R is 0 or 2 L, with L = -turn / (2 p). The wanted root is 0, so the
  // square root is added when L is negative, that is when turn and rowSpread share a sign.
  const bool addsRoot = isClockwise(from) ? rowSpread > 0 : rowSpread < 0;

  if (rowSpread != 0 && columnSpread != 0) {
    const f64 per2P = 1 / (2 * p), perP = 1 / p, perQ = 1 / q;
    return {{-skew.y * per2P, skew.x * per2P, -turn * per2P - skewMoment * per2P, -p * perQ,
             left.y * w * perP, -skew.y * perQ, -left.x * w * perP, skew.x * perQ,
             leftMoment * perP, to.top - skewMoment * perQ, to.left},
            BilinearInverse::general,
            addsRoot};
  }
  if (columnSpread != 0) {
    // For (0,0), (4,0), (3,2), (1,2) onto the unit box, the vertex (3,2) gives L = 4, M = 4 and N
    // = 1, so X and Y are both 1.
    return {{skew.y, -skew.x, skew.x * origin.y + turn - skew.y * origin.x, 0, -left.y * w,
             -skew.y / q, left.x * w, skew.x / q, -leftMoment, to.top - skewMoment / q, to.left},
            BilinearInverse::parallelRows,
            addsRoot};
  }
  if (rowSpread != 0) {
    return {{skew.y, -skew.x, skew.x * origin.y - turn - skew.y * origin.x, 0, -skew.y / p,
             top.y * h, skew.x / p, -top.x * h, to.left - skewMoment / p, topMoment, to.top},
            BilinearInverse::parallelColumns,
            addsRoot};
  }
  // Both spreads are zero here, which leaves turn as the divisor; it is nonzero for a
  // parallelogram with an area.
  const f64 perTurn = 1 / turn;
  return {{0, 0, 0, 0, -left.y * w * perTurn, -top.y * h * perTurn, left.x * w * perTurn,
           top.x * h * perTurn, to.left - leftMoment * perTurn, to.top - topMoment * perTurn, 0},
          BilinearInverse::parallelogram,
          addsRoot};
}

}  // namespace zub::warp
