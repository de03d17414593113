/*
 * Fills a table with four weights per fraction, using the polynomials of one kernel type. build()
 * turns each fraction into four tap distances, and weightAt() takes the inner polynomial below
 * distance 1, the outer one from 1 up to 2, and zero beyond. The output must hold 4 * count
 * floats, stored fraction by fraction.
 */
#include "resize/cubic_weights.hpp"

#include <cmath>

#include "zubip/types.h"

namespace zub {
namespace {

struct Lagrange {
  static double inner(double d) { return (1 - d * d) + (d * d * d - d) * 0.5; }
  static double outer(double d) {
    return (d * d + 1) + (d * d * (-0.16666666666666666) + (-1.8333333333333333)) * d;
  }
};
// This kernel smooths: at t = 0 its weights are 1/6, 2/3, 1/6 and 0, so even a position exactly on
// a sample mixes in the neighbours.
struct BSpline {
  static double inner(double d) { return 0.6666666666666666 - d * d + d * 0.5 * (d * d); }
  static double outer(double d) {
    return d * d + 1.3333333333333333 + (d * d * (-0.16666666666666666) - 2.0) * d;
  }
};
struct CatmullRom {
  static double inner(double d) { return (d * 1.5 - 2.5) * (d * d) + 1; }
  static double outer(double d) { return ((d * (-0.5) + 2.5) * d - 4) * d + 2; }
};
struct B05C03 {
  static double inner(double d) { return (d * 0.95 - 1.7) * (d * d) + 0.8333333333333334; }
  static double outer(double d) {
    return ((d * (-0.38333333333333336) + 2.0) * d - 3.4) * d + 1.8666666666666667;
  }
};

template <class Kernel>
f32 weightAt(f32 distance) {
  const double d = distance;
  // The negated test also sends NaN to zero. The last tap at t = 0, at distance 2, ends here.
  if (!(d < 2)) return 0;
  return f32(d < 1 ? Kernel::inner(d) : Kernel::outer(d));
}

template <class Kernel>
void build(const f32* fractions, Index count, f32* weights) {
  for (Index i = 0; i < count; ++i) {
    const f32 t = fractions[i];
    const f32 distances[4] = {std::fabs(-1.0f - t), std::fabs(t), std::fabs(1.0f - t),
                              std::fabs(2.0f - t)};
    // For Catmull-Rom, t = 0.5 gives -0.0625, 0.5625, 0.5625, -0.0625, which add up to 1.
    for (int k = 0; k < 4; ++k) weights[4 * i + k] = weightAt<Kernel>(distances[k]);
  }
}

}  // namespace

void cubicLagrangeWeights(const f32* f, Index n, f32* w) { build<Lagrange>(f, n, w); }
void cubicBSplineWeights(const f32* f, Index n, f32* w) { build<BSpline>(f, n, w); }
void cubicCatmullRomWeights(const f32* f, Index n, f32* w) { build<CatmullRom>(f, n, w); }
void cubicB05C03Weights(const f32* f, Index n, f32* w) { build<B05C03>(f, n, w); }

void cubicWeights(int interpolation, const f32* f, Index n, f32* w) {
  switch (interpolation) {
    case zubInterpCubic: return cubicLagrangeWeights(f, n, w);
    case zubInterpCubicBSpline: return cubicBSplineWeights(f, n, w);
    case zubInterpCubicBC: return cubicCatmullRomWeights(f, n, w);
    default: return cubicB05C03Weights(f, n, w);
  }
}

}  // namespace zub
