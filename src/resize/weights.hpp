// The weights of the cubic and Lanczos kernels, from the fractions of source coordinates.
//
// Each builder writes all taps of one position after another. The fractions may lie at any address.
// Weights are f32, or s16 with 14 fraction bits, which are not corrected to sum to one.
#pragma once

#include "core/element.hpp"

namespace zub::resize {

inline constexpr int q14Bits = 14, q14One = 1 << q14Bits;

/// Truncates a weight that is already scaled by q14One, and saturates it. A NaN gives 0.
s16 truncatedWeight(f64 scaled);

/// The two-parameter cubic, for the taps at -1 to 2. In f32, three common pairs of B and C have
/// polynomials with their constants folded.
void owniResizeCubicCoef(const f32* fractions, Index count, f32 b, f32 c, f32* weights);
void owniResizeCubicCoef(const f32* fractions, Index count, f32 b, f32 c, s16* weights);

/// Two or three lobes, for the taps at 1 - lobes to lobes: interpolated in a table of the kernel,
/// and divided by their sum.
void owniResizeLanczosCoef(const f32* fractions, Index count, int lobes, f32* weights);
void owniResizeLanczosCoef(const f32* fractions, Index count, int lobes, s16* weights);

/// The kernel of two or three lobes sampled every 1/200 or 1/100 of a pixel from 0 to the end of
/// its last lobe, and one more zero: 402 or 302 values.
const f32* lanczosTable(int lobes);

}  // namespace zub::resize
