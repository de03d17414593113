// The samplers of the bilinear warps: the remap's linear and Lagrange samplers, and a nearest
// neighbour that rounds ties to even, run over one run of points at a time.
#pragma once

#include "remap/rows.hpp"
#include "warp/geometry/quad.hpp"

/// The element types and channel counts of the bilinear warps, for explicit instantiation.
#define ZUB_BILINEAR_EACH(X) \
  X(u8, 1) X(u8, 3) X(u8, 4) X(u16, 1) X(u16, 3) X(u16, 4) X(f32, 1) X(f32, 3) X(f32, 4)

namespace zub::warp::bilinear {

enum class Method { nearest, linear, cubic };

constexpr Method methodIndex(int m) {
  return m == zubInterpNearest  ? Method::nearest
         : m == zubInterpLinear ? Method::linear
                                : Method::cubic;
}

/// The source image and what a run of points is sampled with.
template <class T>
struct Sampling {
  const T* src;  ///< pixel (0, 0)
  Index srcStep;
  int xLast, yLast;  ///< the image's last column and row
  Rect region;       ///< the clipped source region
  Method method;
  /// Points outside the region keep their pixels. Otherwise every point is written: the points
  /// lie in the region, and those that drift out in the sums are held at the image's edge.
  bool bounded;
};

/// Where the points of an unbounded run are held: the image, and for Lagrange a pixel around it,
/// whose points that sampler takes too.
template <class T>
Box pointLimitsOf(const Sampling<T>& s) {
  const f64 margin = s.method == Method::cubic ? 1 : 0;
  return {-margin, -margin, s.xLast + margin, s.yLast + margin};
}

/// Samples n points whose coordinates are at xs and ys into n consecutive pixels. The points of
/// an unbounded run are limited in place, unless the caller has done so; one that is not finite
/// keeps its pixel.
template <class T, int Channels>
void sampleRow(const Sampling<T>& s, f32* xs, f32* ys, Index n, T* dst, bool limited = false);

/// Limits finite values to [low, high] and makes infinities NaN.
void limitPoints(f32* values, Index n, f32 low, f32 high);

/// Nearest neighbour over a rectangle of the destination whose points all lie in the region:
/// running sums in double, rounded to nearest. `dst` is its first pixel.
template <class T, int Channels>
void nearestArea(const Sampling<T>& s, const Bilinear& map, Rect area, Image<T> dst);

}  // namespace zub::warp::bilinear
