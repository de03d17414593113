// Conversions of runs of values to and from IEEE half precision. Nothing here checks.
//
// Rounding mode 0 truncates and every other rounds to nearest. The caller's floating-point settings
// apply: denormals-are-zero and flush-to-zero act on subnormal halves.
#pragma once

#include "core/element.hpp"

namespace zub {

/// The bits of a half.
using f16 = u16;

void ownsConvertImpl_16s16f(const s16* src, f16* dst, Index length, ZubRoundMode mode);

/// Truncation keeps a finite value finite.
void ownsConvertImpl_32f16f(const f32* src, f16* dst, Index length, ZubRoundMode mode);

void ownsConvertImpl_16f32f(const f16* src, f32* dst, Index length);

/// src * 2^-scaleFactor, truncated or in the caller's rounding mode, and saturated. NaN gives 0.
void ownsConvertImpl_16f16s_Sfs(const f16* src, s16* dst, Index length, ZubRoundMode mode,
                                int scaleFactor);

}  // namespace zub
