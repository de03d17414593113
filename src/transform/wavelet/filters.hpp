// The arithmetic of the wavelet transforms: a column filter, a decimating row filter and a row
// synthesis. Rows may lie at any address; nothing is read outside the ranges that the sums name.
#pragma once

#include "core/simd.hpp"
#include "core/view.hpp"

namespace zub::wavelet {

/// One column filter: taps weights[t * weightStep] on the rows src, src + step and so on.
struct ColumnTaps {
  const f32* src;
  Index step;
  const f32* weights;
  Index weightStep, taps;
};

/// dst[x] = the sum of both filters at x, for `count` floats.
void owniWTColFilterSum_32f(const ColumnTaps& a, const ColumnTaps& b, f32* dst, Index count);

/// The same for the two output rows of a subband row, from two bands: dstEven[x] is the sum of
/// both bands' filters `even` at x, dstOdd[x] that of `odd`.
void owniWTColFilterSumPhases_32f(const ColumnTaps (&even)[2], const ColumnTaps (&odd)[2],
                                  f32* dstEven, f32* dstOdd, Index count);

/// dstA and dstB get the two filters, which read rows of the same image: each source row is
/// loaded once for both. With `split`, the even results go from dst on and the odd ones from
/// dst + (count + 1) / 2 on.
void owniWTColFilterBoth_32f(const ColumnTaps& a, const ColumnTaps& b, f32* dstA, f32* dstB,
                             Index count, bool split);

/// dst[i] = sum over k < length of taps[k] w[base + 2i - k], for `count` outputs, of a row w split
/// into its even and its odd samples.
void owniWTFwdRow_32f(const f32* evens, const f32* odds, Index base, const f32* taps, Index length,
                      f32* dst, Index count);

/// dst[i][c] = sum over k < length of taps[k] src[2i - k][c], for `count` pixels of three floats.
void owniWTFwdRow_32f_C3(const f32* src, const f32* taps, Index length, f32* dst, Index count);

/// One row synthesis: sum over k < length of taps[k] up[n + anchor - k] for output n, where
/// up[2i] = src[i] and up[2i + 1] = 0, src[0] being the pixel of the output's first pair.
struct RowSynthesis {
  const f32* src;
  const f32* taps;
  Index length, anchor;
};

/// dst[n] = a at n + b at n, for 2 `count` pixels; each sum is formed in full before the two are
/// added.
template <int channels>
void owniWTInvRows_32f(const RowSynthesis& a, const RowSynthesis& b, f32* dst, Index count);

}  // namespace zub::wavelet
