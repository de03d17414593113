// The arithmetic of the wavelet transforms: a column filter, a decimating row filter and a row
// synthesis. Rows may lie at any address; nothing is read outside the ranges that the sums name.
#pragma once

#include "core/simd.hpp"
#include "core/view.hpp"

namespace zub::wavelet {

/// dst[x] = sum over t < taps of weights[t * weightStep] src[x + t rows] (added to dst[x] if `add`),
/// for `count` floats, so one channel or three alike.
void owniWTColFilter_32f(const f32* src, Index srcStep, const f32* weights, Index weightStep,
                         Index taps, f32* dst, Index count, bool add);

/// dst[i] = sum over k < length of taps[k] src[(2i - k) channels + c], for `count` pixels.
template <int channels>
void owniWTFwdRow_32f(const f32* src, const f32* taps, Index length, f32* dst, Index count);

/// The synthesis of 2 `count` pixels from a work row: dst[n] (+)= sum over k of
/// taps[k] up[n + anchor - k], where up[2i] = src[i] and up[2i + 1] = 0, src[0] being the pixel of
/// the output's first pair.
template <int channels>
void owniWTInvRow_32f(const f32* src, const f32* taps, Index length, Index anchor, f32* dst,
                      Index count, bool add);

}  // namespace zub::wavelet
