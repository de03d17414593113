// Four tap weights for each fraction t of a cubic resampling, for the taps at distances
// 1 + t, t, 1 - t and 2 - t. The kernel is evaluated in double and stored as float.
#pragma once

#include "core/element.hpp"

namespace zub {

void cubicLagrangeWeights(const f32* fractions, Index count, f32* weights);
void cubicBSplineWeights(const f32* fractions, Index count, f32* weights);
void cubicCatmullRomWeights(const f32* fractions, Index count, f32* weights);
void cubicB05C03Weights(const f32* fractions, Index count, f32* weights);

/// The builder of a cubic interpolation code (4 to 7).
void cubicWeights(int interpolation, const f32* fractions, Index count, f32* weights);

}  // namespace zub
