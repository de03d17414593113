// The transforms that take a box or a quadrilateral onto a quadrilateral. Nothing here checks: the
// box has an area, and the quadrilaterals are convex. Affine maps ignore the last vertex.
#pragma once

#include "warp/geometry/quad.hpp"

namespace zub::warp {

Affine owniSolveAffineRectQuad(const Box& from, const Quad& to);
Affine owniSolveAffineQuadRect(const Quad& from, const Box& to);
Affine owniSolveAffineQuadQuad(const Quad& from, const Quad& to);

Perspective owniSolvePerspectiveRectQuad(const Box& from, const Quad& to);
Perspective owniSolvePerspectiveQuadQuad(const Quad& from, const Quad& to);

Bilinear owniSolveBilinearRectQuad(const Box& from, const Quad& to);

/// The inverse of a bilinear map. With L = t0 x + t1 y + t2, M = t4 x + t6 y + t8 and
/// N = t5 x + t7 y + t9, the point (x, y) comes from the (X, Y) that its shape names.
struct BilinearInverse {
  enum Shape {
    general,          ///< X = t10 + R and Y = t3 R + N, where R = L +- sqrt(L L - M).
    parallelRows,     ///< X = t10 + M / L and Y = N. The top and bottom edges are parallel.
    parallelColumns,  ///< X = M and Y = t10 + N / L.
    parallelogram,    ///< X = M and Y = N.
  };

  f64 t[11];
  Shape shape;
  bool addsRoot;
};

BilinearInverse owniSolveBilinearQuadRect(const Quad& from, const Box& to);

}  // namespace zub::warp
