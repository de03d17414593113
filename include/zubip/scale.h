/**
 * @file
 * Linear maps of values, from one element type to another.
 *
 * `AC4` writes the destination's alpha back unchanged. Neither steps nor pointers need any
 * alignment. A map to a type that is no wider works in place.
 *
 * All functions make these checks, in this order:
 * - zubErrNullPtr: a pointer is null.
 * - zubErrSize: the width or the height is below 1.
 * - zubErrStep: a step is below 1.
 */
#ifndef ZUBIP_SCALE_H
#define ZUBIP_SCALE_H

#include "types.h"

/* Converts element values linearly between numeric types over a region of interest, with separate
   source and destination steps or one shared step for in-place calls. Three families share that
   job: fixed full-range maps between 8u and wider integers, maps between 8u and a caller-given
   float interval, and a general multiply-add for pairs of 8u to 64f types. The first two come per
   channel layout, the last for one channel. The declarations show no record, init call or work
   buffer, so calls need no set-up order; a hint, where taken, trades exactness for speed or
   precision. */
ZUB_BEGIN_DECLS

/**
 * @name Compress an integer type's range to 8u
 * @{
 */
/**
 * The lowest value gives 0 and the highest 255. zubHintAccurate rounds to nearest. Any other hint
 * computes ((v - (v >> 8)) >> (bits - 8)) + 128, where v is src, less 32768 in 16u; that differs
 * by one in places.
 */
ZUB_API ZubResult zubiScale_16u8u_C1R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      ZubRoiSize roiSize, ZubHint hint);
/* The two hints part near the middle of a step. For src = 128 the accurate result is 128 / 257 =
   0.498, so 0. The other path has v = -32640, v >> 8 = -128, the difference -32512, shifted by 8
   to -127, and gives 1. Code that compares results must therefore fix the hint. */
ZUB_API ZubResult zubiScale_16u8u_C3R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      ZubRoiSize roiSize, ZubHint hint);
/* The checks accept any positive step, so it is the caller who must make it span the row: a row of
   w pixels takes 8 * w bytes in the source and 4 * w in the destination. */
ZUB_API ZubResult zubiScale_16u8u_C4R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      ZubRoiSize roiSize, ZubHint hint);
/* Keeping alpha means that the destination is read as well as written. Its alpha bytes must hold
   their wanted values before the call, and another thread must not change them while it runs. */
ZUB_API ZubResult zubiScale_16u8u_AC4R(const uint16_t* pSrc, int srcStep, uint8_t* pDst,
                                       int dstStep, ZubRoiSize roiSize, ZubHint hint);
/* The signed source needs no offset before the formula. With -1, v >> 8 is -1, the difference is 0
   and the result 128, while the accurate path gives 32767 / 257 = 127.498, so 127. Both hints give
   128 for 0. */
ZUB_API ZubResult zubiScale_16s8u_C1R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScale_16s8u_C3R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScale_16s8u_C4R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScale_16s8u_AC4R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                       ZubRoiSize roiSize, ZubHint hint);
/* The shift is 24 here. v and v >> 8 have the same sign, so their difference cannot overflow 32
   bits: 2147483647 - 8388607 = 2139095040, shifted to 127, gives 255. The lowest value gives
   -2139095040, which an arithmetic shift rounds down to -128, so 0. */
ZUB_API ZubResult zubiScale_32s8u_C1R(const int32_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScale_32s8u_C3R(const int32_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScale_32s8u_C4R(const int32_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      ZubRoiSize roiSize, ZubHint hint);
/* One result level covers about 16843009 source values, since (2^32 - 1) / 255 is exactly that
   number. Small differences between 32s values therefore vanish in the three colour channels. */
ZUB_API ZubResult zubiScale_32s8u_AC4R(const int32_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                       ZubRoiSize roiSize, ZubHint hint);
/** @} */

/**
 * @name Spread 8u over an integer type's range
 * @{
 */
/**
 * 0 gives the lowest value and 255 the highest, in equal, exact steps.
 */
ZUB_API ZubResult zubiScale_8u16u_C1R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                      ZubRoiSize roiSize);
/* The step is 65535 / 255 = 257, which repeats the byte in both halves of the result: 128 (0x80)
   gives 32896 (0x8080). Mapping the result back with zubiScale_16u8u returns the original byte
   under either hint. */
ZUB_API ZubResult zubiScale_8u16u_C3R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                      ZubRoiSize roiSize);
ZUB_API ZubResult zubiScale_8u16u_C4R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                      ZubRoiSize roiSize);
/* The 16u alpha is not derived from the 8u source alpha. A caller who wants an opaque or copied
   alpha must store it in the destination separately. */
ZUB_API ZubResult zubiScale_8u16u_AC4R(const uint8_t* pSrc, int srcStep, uint16_t* pDst,
                                       int dstStep, ZubRoiSize roiSize);
/* The map is src * 257 - 32768, so that 127 gives -129 and 128 gives 128. No source value gives 0,
   which matters to code that takes mid-grey for a signed zero. */
ZUB_API ZubResult zubiScale_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                      ZubRoiSize roiSize);
ZUB_API ZubResult zubiScale_8u16s_C3R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                      ZubRoiSize roiSize);
ZUB_API ZubResult zubiScale_8u16s_C4R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                      ZubRoiSize roiSize);
ZUB_API ZubResult zubiScale_8u16s_AC4R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                       ZubRoiSize roiSize);
/* The step is (2^32 - 1) / 255 = 16843009, and the result is src * 16843009 - 2147483648: 127
   gives -8421505 and 128 gives 8421504. These values need more than the 24 significant bits of a
   float, so exact steps call for integer or double arithmetic. */
ZUB_API ZubResult zubiScale_8u32s_C1R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                      ZubRoiSize roiSize);
ZUB_API ZubResult zubiScale_8u32s_C3R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                      ZubRoiSize roiSize);
ZUB_API ZubResult zubiScale_8u32s_C4R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                      ZubRoiSize roiSize);
/* A destination pixel takes 16 bytes against 4 in the source. The type is wider, so the in-place
   guarantee does not cover this map and the two images need separate memory. */
ZUB_API ZubResult zubiScale_8u32s_AC4R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                       ZubRoiSize roiSize);
/** @} */

/**
 * @name Map between 8u and a range of floats
 * @{
 */
/**
 * 0 stands for vMin and 255 for vMax. The arithmetic is in single precision.
 * - To 32f, dst = src * k + vMin with k = (vMax - vMin) * (1 / 255), in the caller's rounding mode.
 * - To 8u, dst = clamp(src, vMin, vMax) * k - vMin * k with k = 255 / (vMax - vMin), rounded half
 *   to even and saturated. NaN counts as vMax.
 *
 * @retval zubErrScaleRange vMax - vMin is 0 or less. This comes before the other checks.
 */
ZUB_API ZubResult zubiScale_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep,
                                      ZubRoiSize roiSize, float vMin, float vMax);
/* With vMin = -1 and vMax = 1, k is about 0.00784 and 128 gives about 0.0039. Source 0 meets vMin
   exactly, because the product is 0; 255 goes through a rounded 1 / 255 and a rounded product, so
   do not test it for equality with vMax. */
ZUB_API ZubResult zubiScale_8u32f_C3R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep,
                                      ZubRoiSize roiSize, float vMin, float vMax);
ZUB_API ZubResult zubiScale_8u32f_C4R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep,
                                      ZubRoiSize roiSize, float vMin, float vMax);
ZUB_API ZubResult zubiScale_8u32f_AC4R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep,
                                       ZubRoiSize roiSize, float vMin, float vMax);
/* With vMin = -1 and vMax = 1, k is 127.5 and the offset 127.5. Source 0 gives 127.5, a tie that
   goes to the even 128; -0.5 gives 63.75, so 64; 2 is first clamped to 1 and gives 255. Clamping
   before the product also keeps infinities out of it. */
ZUB_API ZubResult zubiScale_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      ZubRoiSize roiSize, float vMin, float vMax);
/* The range test covers vMin = vMax too, since k would divide by zero. As it comes first, a call
   with both an empty range and a null pointer reports the range. */
ZUB_API ZubResult zubiScale_32f8u_C3R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      ZubRoiSize roiSize, float vMin, float vMax);
ZUB_API ZubResult zubiScale_32f8u_C4R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      ZubRoiSize roiSize, float vMin, float vMax);
ZUB_API ZubResult zubiScale_32f8u_AC4R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                       ZubRoiSize roiSize, float vMin, float vMax);
/** @} */

/**
 * @name Multiply and add
 * @{
 */
/**
 * dst = src * mVal + aVal, with every operation rounded in the caller's floating-point mode.
 * zubHintAccurate computes in double precision, as 64f to 64f always does. Any other hint rounds
 * the source and the constants to single precision and computes in that.
 *
 * An integer result saturates (32s at 2147483520 in single precision), and NaN gives the lowest
 * value. It neither traps on an invalid operation nor changes that flag.
 *
 * If neither type is 64f and mVal - 1 and aVal are below 2^-52 in magnitude, the call is the
 * zubiConvert of its types, with zubRoundNearestEven and scale factor 0, or the zubiCopy of its
 * type. It then has that function's checks and results.
 */
ZUB_API ZubResult zubiScaleC_8u_C1R(const uint8_t* pSrc, int srcStep, double mVal, double aVal,
                                    uint8_t* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint);
/* One pointer and one step serve both images, so the source values are lost. The sum is saturated
   after both operations: with mVal = 1.5 and aVal = 10, 200 gives 310 and is stored as 255. */
ZUB_API ZubResult zubiScaleC_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, double mVal, double aVal,
                                     ZubRoiSize roiSize, ZubHint hint);
/* To move the full 8u range into 8s without loss, use mVal = 1 and aVal = -128: 0 gives -128, 200
   gives 72 and 255 gives 127. Without the offset, sources above 127 do not fit the destination. */
ZUB_API ZubResult zubiScaleC_8u8s_C1R(const uint8_t* pSrc, int srcStep, double mVal, double aVal,
                                      int8_t* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint);
/* With mVal = 257 and aVal = 0 this gives the values of zubiScale_8u16u_C1R. Each product is at
   most 65535 and so exact in single precision, whichever hint is passed. */
ZUB_API ZubResult zubiScaleC_8u16u_C1R(const uint8_t* pSrc, int srcStep, double mVal, double aVal,
                                       uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       ZubHint hint);
ZUB_API ZubResult zubiScaleC_8u16s_C1R(const uint8_t* pSrc, int srcStep, double mVal, double aVal,
                                       int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       ZubHint hint);
/* Large constants need zubHintAccurate. The full-range factor 16843009 lies above 2^24 and is odd,
   so a float cannot hold it; rounded to nearest even it becomes 16843008, and results drift from
   those of zubiScale_8u32s_C1R. */
ZUB_API ZubResult zubiScaleC_8u32s_C1R(const uint8_t* pSrc, int srcStep, double mVal, double aVal,
                                       int32_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       ZubHint hint);
ZUB_API ZubResult zubiScaleC_8u32f_C1R(const uint8_t* pSrc, int srcStep, double mVal, double aVal,
                                       float* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint);
/* A 64f destination does not by itself bring double precision. Without zubHintAccurate, mVal = 0.1
   is first rounded to a float, and source 1 gives about 0.1000000015. */
ZUB_API ZubResult zubiScaleC_8u64f_C1R(const uint8_t* pSrc, int srcStep, double mVal, double aVal,
                                       double* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScaleC_8s8u_C1R(const int8_t* pSrc, int srcStep, double mVal, double aVal,
                                      uint8_t* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint);
/* The signed range is not symmetric. With mVal = -1 and aVal = 0, -128 gives 128 and is stored as
   127, so negating twice does not restore it. */
ZUB_API ZubResult zubiScaleC_8s_C1R(const int8_t* pSrc, int srcStep, double mVal, double aVal,
                                    int8_t* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScaleC_8s_C1IR(int8_t* pSrcDst, int srcDstStep, double mVal, double aVal,
                                     ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScaleC_8s16u_C1R(const int8_t* pSrc, int srcStep, double mVal, double aVal,
                                       uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       ZubHint hint);
ZUB_API ZubResult zubiScaleC_8s16s_C1R(const int8_t* pSrc, int srcStep, double mVal, double aVal,
                                       int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       ZubHint hint);
ZUB_API ZubResult zubiScaleC_8s32s_C1R(const int8_t* pSrc, int srcStep, double mVal, double aVal,
                                       int32_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       ZubHint hint);
ZUB_API ZubResult zubiScaleC_8s32f_C1R(const int8_t* pSrc, int srcStep, double mVal, double aVal,
                                       float* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScaleC_8s64f_C1R(const int8_t* pSrc, int srcStep, double mVal, double aVal,
                                       double* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint);
/* Unlike zubiScale_16u8u_C1R, this does not fit the whole source range by itself; the constants
   decide. With mVal = 0.25 and aVal = 0, 1000 gives 250, but 2000 gives 500 and is stored as 255. */
ZUB_API ZubResult zubiScaleC_16u8u_C1R(const uint16_t* pSrc, int srcStep, double mVal, double aVal,
                                       uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       ZubHint hint);
ZUB_API ZubResult zubiScaleC_16u8s_C1R(const uint16_t* pSrc, int srcStep, double mVal, double aVal,
                                       int8_t* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScaleC_16u_C1R(const uint16_t* pSrc, int srcStep, double mVal, double aVal,
                                     uint16_t* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScaleC_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, double mVal, double aVal,
                                      ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScaleC_16u16s_C1R(const uint16_t* pSrc, int srcStep, double mVal, double aVal,
                                        int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                        ZubHint hint);
/* The upper limit depends on the hint. With mVal = 65537, source 65535 gives 4294967295, stored as
   2147483647 in double precision but as 2147483520 in single, the largest float below 2^31. */
ZUB_API ZubResult zubiScaleC_16u32s_C1R(const uint16_t* pSrc, int srcStep, double mVal, double aVal,
                                        int32_t* pDst, int dstStep, ZubRoiSize roiSize,
                                        ZubHint hint);
ZUB_API ZubResult zubiScaleC_16u32f_C1R(const uint16_t* pSrc, int srcStep, double mVal, double aVal,
                                        float* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScaleC_16u64f_C1R(const uint16_t* pSrc, int srcStep, double mVal, double aVal,
                                        double* pDst, int dstStep, ZubRoiSize roiSize,
                                        ZubHint hint);
ZUB_API ZubResult zubiScaleC_16s8u_C1R(const int16_t* pSrc, int srcStep, double mVal, double aVal,
                                       uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       ZubHint hint);
ZUB_API ZubResult zubiScaleC_16s8s_C1R(const int16_t* pSrc, int srcStep, double mVal, double aVal,
                                       int8_t* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScaleC_16s16u_C1R(const int16_t* pSrc, int srcStep, double mVal, double aVal,
                                        uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                        ZubHint hint);
ZUB_API ZubResult zubiScaleC_16s_C1R(const int16_t* pSrc, int srcStep, double mVal, double aVal,
                                     int16_t* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScaleC_16s_C1IR(int16_t* pSrcDst, int srcDstStep, double mVal, double aVal,
                                      ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScaleC_16s32s_C1R(const int16_t* pSrc, int srcStep, double mVal, double aVal,
                                        int32_t* pDst, int dstStep, ZubRoiSize roiSize,
                                        ZubHint hint);
ZUB_API ZubResult zubiScaleC_16s32f_C1R(const int16_t* pSrc, int srcStep, double mVal, double aVal,
                                        float* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScaleC_16s64f_C1R(const int16_t* pSrc, int srcStep, double mVal, double aVal,
                                        double* pDst, int dstStep, ZubRoiSize roiSize,
                                        ZubHint hint);
/* A float holds integers exactly up to 2^24. With mVal = 1, aVal = -16777216 and rounding to
   nearest, source 16777217 gives 1 under zubHintAccurate, but is first rounded to 16777216 and
   gives 0 under another hint. */
ZUB_API ZubResult zubiScaleC_32s8u_C1R(const int32_t* pSrc, int srcStep, double mVal, double aVal,
                                       uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       ZubHint hint);
ZUB_API ZubResult zubiScaleC_32s8s_C1R(const int32_t* pSrc, int srcStep, double mVal, double aVal,
                                       int8_t* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScaleC_32s16u_C1R(const int32_t* pSrc, int srcStep, double mVal, double aVal,
                                        uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                        ZubHint hint);
ZUB_API ZubResult zubiScaleC_32s16s_C1R(const int32_t* pSrc, int srcStep, double mVal, double aVal,
                                        int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                        ZubHint hint);
/* Precision can change abruptly with the constants. mVal = 1 and aVal = 0 turn the call into a
   copy that keeps all 32 bits, while aVal = 1 without zubHintAccurate computes in single
   precision: 16777217 then gives 16777216 in nearest rounding, not 16777218. */
ZUB_API ZubResult zubiScaleC_32s_C1R(const int32_t* pSrc, int srcStep, double mVal, double aVal,
                                     int32_t* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScaleC_32s_C1IR(int32_t* pSrcDst, int srcDstStep, double mVal, double aVal,
                                      ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScaleC_32s32f_C1R(const int32_t* pSrc, int srcStep, double mVal, double aVal,
                                        float* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScaleC_32s64f_C1R(const int32_t* pSrc, int srcStep, double mVal, double aVal,
                                        double* pDst, int dstStep, ZubRoiSize roiSize,
                                        ZubHint hint);
/* NaN gives 0 here, the lowest 8u value, whereas zubiScale_32f8u_C1R counts it as vMax and gives
   255. Swapping one function for the other changes how invalid samples look. */
ZUB_API ZubResult zubiScaleC_32f8u_C1R(const float* pSrc, int srcStep, double mVal, double aVal,
                                       uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       ZubHint hint);
ZUB_API ZubResult zubiScaleC_32f8s_C1R(const float* pSrc, int srcStep, double mVal, double aVal,
                                       int8_t* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScaleC_32f16u_C1R(const float* pSrc, int srcStep, double mVal, double aVal,
                                        uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                        ZubHint hint);
ZUB_API ZubResult zubiScaleC_32f16s_C1R(const float* pSrc, int srcStep, double mVal, double aVal,
                                        int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                        ZubHint hint);
ZUB_API ZubResult zubiScaleC_32f32s_C1R(const float* pSrc, int srcStep, double mVal, double aVal,
                                        int32_t* pDst, int dstStep, ZubRoiSize roiSize,
                                        ZubHint hint);
/* A float result is not saturated. With mVal = 2 and aVal = -3e38, source 3e38 gives about 3e38
   under zubHintAccurate, as 6e38 fits a double; in single precision the product already overflows
   to infinity. */
ZUB_API ZubResult zubiScaleC_32f_C1R(const float* pSrc, int srcStep, double mVal, double aVal,
                                     float* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScaleC_32f_C1IR(float* pSrcDst, int srcDstStep, double mVal, double aVal,
                                      ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScaleC_32f64f_C1R(const float* pSrc, int srcStep, double mVal, double aVal,
                                        double* pDst, int dstStep, ZubRoiSize roiSize,
                                        ZubHint hint);
/* With a 64f source, mVal = 1 and aVal = 0 do not switch to zubiConvert. Rounding still follows
   the caller's mode, so 2.5 gives 3 when rounding upward and 2 when rounding to nearest even. */
ZUB_API ZubResult zubiScaleC_64f8u_C1R(const double* pSrc, int srcStep, double mVal, double aVal,
                                       uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       ZubHint hint);
ZUB_API ZubResult zubiScaleC_64f8s_C1R(const double* pSrc, int srcStep, double mVal, double aVal,
                                       int8_t* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScaleC_64f16u_C1R(const double* pSrc, int srcStep, double mVal, double aVal,
                                        uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                        ZubHint hint);
ZUB_API ZubResult zubiScaleC_64f16s_C1R(const double* pSrc, int srcStep, double mVal, double aVal,
                                        int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                        ZubHint hint);
ZUB_API ZubResult zubiScaleC_64f32s_C1R(const double* pSrc, int srcStep, double mVal, double aVal,
                                        int32_t* pDst, int dstStep, ZubRoiSize roiSize,
                                        ZubHint hint);
/* Without zubHintAccurate the source loses its low bits before the arithmetic, which shows when
   large parts cancel. With mVal = 1 and aVal = -1, source 1.000000001 gives about 1e-9 in double
   precision but 0 in single. */
ZUB_API ZubResult zubiScaleC_64f32f_C1R(const double* pSrc, int srcStep, double mVal, double aVal,
                                        float* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint);
ZUB_API ZubResult zubiScaleC_64f_C1R(const double* pSrc, int srcStep, double mVal, double aVal,
                                     double* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint);
/* The hint has no effect on the result here, since this type pair is computed in double precision
   either way. */
ZUB_API ZubResult zubiScaleC_64f_C1IR(double* pSrcDst, int srcDstStep, double mVal, double aVal,
                                      ZubRoiSize roiSize, ZubHint hint);
/** @} */

ZUB_END_DECLS

#endif
