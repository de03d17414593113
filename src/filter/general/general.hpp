// The general linear filter inside the library: its record, its filters over windows that lie in
// memory, and what the convolution and the deconvolution call.
#pragma once

#include "filter/general/record.hpp"
#include "zubip/filter.h"

namespace zub::general {

// The convolution and the deconvolution pad their images themselves and call the exported
// zubiFilterBorderGetSize(), zubiFilterBorderInit_32f() and zubiFilterBorder_32f_C1R() or
// zubiFilterBorder_16s_C1R() with zubBorderInMem. Then the buffer must not be null, but no byte of
// it is used, so a buffer sized for another region serves.

// Filters of one piece. `windows` is the top left pixel of the first destination pixel's window;
// every window of the piece lies in memory. None of them checks or uses a work buffer.

template <int channels>
void filterFloats(Source<f32> windows, Image<f32> dst, Size size, const Record& record);
void filterDoubles(Source<f64> windows, Image<f64> dst, Size size, const Record& record);
template <class T, int channels>
void filterFloatTaps(Source<T> windows, Image<T> dst, Size size, const Record& record);
template <int channels>
void filterIntegerTaps8u(Source<u8> windows, Image<u8> dst, Size size, const Record& record);
void filterIntegerTaps16s(Source<s16> windows, Image<s16> dst, Size size, const Record& record);

/// Sums of a row of 8u elements under one kernel row of 16-bit pairs, as `pairs` holds them:
/// sums[e] (+)= sum over t < taps of tap t * src[e + t * stride]. Exact while 255 times the taps'
/// absolute values fits an int32.
void owniSumRow8u(const u8* src, s32* sums, Index elements, const s32* pairs, Index taps,
                  Index stride, bool adds);

/// The fast scaler: sums divided by 2^shift rounding half to even, or else times `scale` in the
/// caller's rounding mode; then the offset, saturated to 8u. Any sum and offset is safe.
void owniScaleSums8u(const s32* sums, u8* dst, Index count, f32 scale, int shift, s32 offset);

}  // namespace zub::general
