// Sums and the mean of a run of `len` elements. The order of the additions is fixed: it does not
// depend on the run's address. Only the mean checks its arguments.
#pragma once

#include "vector/arithmetic.hpp"

namespace zub {

/// A complex element, `64fc`.
struct f64c {
  f64 re, im;
};

/// The sum, rounded to a float, divided in double precision. Here only zubHintFast is fast: it
/// takes the sum in float blocks. A null pointer gives zubErrNullPtr, then len < 1 zubErrSize.
ZubResult ownsMean_32f(const f32* src, Index len, f32* mean, ZubHint hint);

/// In 16 float lanes within blocks of 32768 floats, and in double precision between the blocks.
f64 ownsSumFloatBlocks_32f(const f32* src, Index len);
f64c ownsSumFloatBlocks_32fc(const f32c* src, Index len);

/// In double precision throughout.
f64 ownsSumDouble_32f(const f32* src, Index len);
f64c ownsSumDouble_32fc(const f32c* src, Index len);
f64 ownsSumImpl_64f(const f64* src, Index len);
f64c ownsSumImpl_64fc(const f64c* src, Index len);

/// Exact.
f64 ownsSumImpl_16s(const s16* src, Index len);
f64c ownsSumImpl_16sc(const s16c* src, Index len);

/// sum * 2^-scaleFactor, saturated, and rounded in the current mode.
s32 ownsRoundScaled_64f32s_Sfs(f64 sum, int scaleFactor);
s32c ownsRoundScaled_64fc32sc_Sfs(f64c sum, int scaleFactor);

}  // namespace zub
