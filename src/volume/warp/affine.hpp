// The inverse of a volume affine transform: three rows of four doubles, the linear part in the
// first three columns and the translation in the last.
#pragma once

#include <cmath>

#include "zubip/types.h"

namespace zub::volume {

/// The smallest magnitude of the linear part's determinant that the warp accepts.
inline constexpr double minDeterminant = 1e-10;

inline double determinant(const double c[3][4]) {
  return c[0][0] * (c[1][1] * c[2][2] - c[1][2] * c[2][1]) +
         c[0][1] * (c[1][2] * c[2][0] - c[1][0] * c[2][2]) +
         c[0][2] * (c[1][0] * c[2][1] - c[1][1] * c[2][0]);
}

/// Writes the transform that maps destination points back to source points; a near-singular
/// linear part gives zubErrCoefficients and leaves `inverse` unwritten.
inline ZubResult invertAffine(const double a[3][4], double inverse[3][4]) {
  const double a00 = a[0][0], a01 = a[0][1], a02 = a[0][2], t0 = a[0][3];
  const double a10 = a[1][0], a11 = a[1][1], a12 = a[1][2], t1 = a[1][3];
  const double a20 = a[2][0], a21 = a[2][1], a22 = a[2][2], t2 = a[2][3];
  const double m00 = a11 * a22 - a12 * a21;
  const double m01 = a10 * a22 - a12 * a20;
  const double m02 = a10 * a21 - a11 * a20;
  const double det = (a00 * m00 - a01 * m01) + a02 * m02;
  if (minDeterminant > std::fabs(det)) return zubErrCoefficients;
  const double r = 1 / det;
  const double out[3][4] = {
      {m00 * r, (a02 * a21 - a01 * a22) * r, (a01 * a12 - a02 * a11) * r,
       (a11 * (a02 * t2 - a22 * t0) - a21 * (a02 * t1 - a12 * t0) - a01 * (a12 * t2 - a22 * t1)) *
           r},
      {m01 * -r, (a00 * a22 - a02 * a20) * r, (a02 * a10 - a00 * a12) * r,
       (a20 * (a02 * t1 - a12 * t0) + a00 * (a12 * t2 - a22 * t1) - a10 * (a02 * t2 - a22 * t0)) *
           r},
      {m02 * r, (a01 * a20 - a00 * a21) * r, (a00 * a11 - a01 * a10) * r,
       (a10 * (a01 * t2 - a21 * t0) + a20 * (a11 * t0 - a01 * t1) + a00 * (a21 * t1 - a11 * t2)) *
           r},
  };
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) inverse[row][col] = out[row][col];
  return zubOk;
}

}  // namespace zub::volume
