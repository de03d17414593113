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
/// caller's rounding mode; then the offset, saturated to 8u. Any sum and offset is safe. AC4 writes
/// three elements of every whole pixel of four and keeps the fourth; a last partial pixel is not
/// written.
template <class Layout = C1>
void owniScaleSums8u(const s32* sums, u8* dst, Index count, f32 scale, int shift, s32 offset = 0);

/// The rounding-mode scalers of sums into 16s, 8u or 16u elements, by `value`:
/// - 16s from int32 sums, in double precision: the sum divided by `value` when `shift` is 0, else
///   times `value` (2^-shift).
/// - 8u from int32 sums: when `shift` is 0 the sum divided by `value` in single precision; else a
///   shift by `shift` that rounds toward minus infinity in mode 0, half up in mode 2 and half to
///   even in any other mode.
/// - 16u from float sums, in single precision: divided by `value` when `shift` is 0, else times it.
/// Mode 2 rounds the quotient half away from zero (8u: adds one half and truncates); any other mode
/// rounds in the caller's rounding mode. Results saturate on the side of the true quotient, a NaN
/// gives 0. AC4 keeps every fourth element; for 8u it leaves a last partial pixel unwritten.
template <class Sum, class T, class Layout>
void owniScaleSumsRound(const Sum* sums, T* dst, Index count, f32 value, int shift, int mode);

/// A whole 32f image filtered directly, with no border and no record: each element of destination
/// pixel (x, y) is the single-precision sum, over kernel rows r and columns k in that order, of
/// the same channel of source pixel (x + k, y + r) times kernel[-(r * kw + k)]. `kernel` addresses
/// the last tap; `broadcast` receives kw * kh entries of four floats, entry t holding kernel[-t].
/// AC4 keeps the fourth element of every destination pixel. Returns 1, or 0 without writing when
/// the kernel is narrower than 3 and, for one and three channels, when the source step is not a
/// multiple of 4 bytes or the source address is misaligned: any of its two low bits for a step that
/// is a multiple of 16 bytes, else bit 1.
template <class Layout>
int owniFilterDirect32f(const f32* src, Index srcStep, f32* dst, Index dstStep, Size size,
                        const f32* kernel, Size mask, f32* broadcast);

}  // namespace zub::general
