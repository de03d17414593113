// The row workers of the bilinear warps without product terms: an affine map from each destination
// pixel of the spans to its source point, stepped by one addition a pixel in double.
#pragma once

#include "warp/geometry/region.hpp"

namespace zub::warp::bilinear {

enum class AffineMethod { nearest, linear, cubic, catmullRom };

constexpr AffineMethod affineMethodIndex(int m) {
  return m == zubInterpNearest  ? AffineMethod::nearest
         : m == zubInterpLinear ? AffineMethod::linear
         : m == zubInterpCubic  ? AffineMethod::cubic
                                : AffineMethod::catmullRom;
}

template <class T>
struct AffineJob {
  const T* src;  ///< pixel (0, 0)
  Index srcStep;
  int xLast, yLast;  ///< the image's last column and row, at least 1 but for nearest
  Image<T> dst;      ///< column 0 of the first row
  Span rows;
  const Span* table;  ///< the columns of each row
  Affine toSource;
  AffineMethod method;
  f32* maps;  ///< 2 floats a pixel of the longest span, for the cubic method
};

/// Writes every pixel of the spans. Nearest takes the pixel at x + 0.5 and y + 0.5 truncated;
/// linear, Lagrange and Catmull-Rom follow their own rounding, by type and layout.
template <class T, int Channels>
void affineRows(const AffineJob<T>& job);

}  // namespace zub::warp::bilinear
