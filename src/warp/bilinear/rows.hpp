// The coordinate generators of the bilinear warps. Each fills one run of source points in double
// running sums, stores them as floats in the work buffer, and hands the run to a sampler.
#pragma once

#include "vector/scalar.hpp"
#include "warp/bilinear/kernels.hpp"
#include "warp/geometry/region.hpp"
#include "warp/geometry/solvers.hpp"

namespace zub::warp::bilinear {

/// The inverse of a bilinear map at the point whose sums are p, q and r. A discriminant that
/// rounds below zero counts as zero; a zero denominator gives a point that is not finite.
ZUB_INLINE Vertex invertedPoint(const BilinearInverse& inverse, f64 p, f64 q, f64 r) {
  const f64* t = inverse.t;
  switch (inverse.shape) {
    case BilinearInverse::general: {
      const f64 discriminant = p * p - q;
      const f64 s = ownSqrt_64f(discriminant < 0 ? 0 : discriminant);
      const f64 u = inverse.addsRoot ? s + p : p - s;
      return {u + t[10], u * t[3] + r};
    }
    case BilinearInverse::parallelRows: return {q / p + t[10], r};
    case BilinearInverse::parallelColumns: return {q, r / p + t[10]};
    default: return {q, r};
  }
}

/// Every pixel of `area` from the map's point of it, a row at a time. `dst` is the area's first
/// pixel; the maps take 2 floats a pixel of a row.
template <class T, int Channels>
void backwardRows(const Sampling<T>& s, const Bilinear& map, Rect area, Image<T> dst, f32* maps);

/// The pixels of the spans of `rows`, from the inverse of a map onto the destination, and, when
/// `forward` is not null, that map's image of the inverse's point. `dst` is column 0 of the first
/// row; the maps take 2 floats a pixel of the longest span.
template <class T, int Channels>
void inverseRows(const Sampling<T>& s, const BilinearInverse& inverse, const Bilinear* forward,
                 Span rows, const Span* table, Image<T> dst, f32* maps);

}  // namespace zub::warp::bilinear
