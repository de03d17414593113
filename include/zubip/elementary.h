/**
 * @file
 * Elementary functions of each element.
 *
 * The `Sfs` forms multiply the result by 2^-scaleFactor, round and saturate; every scale factor is
 * valid. `AC4` writes the destination's alpha back unchanged, and alpha raises no warning. Neither
 * steps nor pointers need any alignment. The destination may be the source.
 *
 * All of them check, in this order unless noted:
 * - zubErrNullPtr: a pointer is null.
 * - zubErrSize: the width or the height is below 1.
 * - zubErrStep: a step is below 1.
 */
#ifndef ZUBIP_ELEMENTARY_H
#define ZUBIP_ELEMENTARY_H

#include "types.h"

/* Maps every element of an image through one function: absolute value, sign-and-magnitude
   conversion, square, root, exponential or logarithm. A call takes the source and destination with
   their steps, or a single buffer in the `I` forms, plus the region, and reports through its
   ZubResult. Integer results of the last four go through scaling, rounding and saturation in that
   order, while the 32f forms take no scale factor. No handle passes between calls, so the
   arguments carry the whole request. Warnings differ from errors: the elements that cause one
   still get the defined results given below. */
ZUB_BEGIN_DECLS

/**
 * @name Absolute value
 * @{
 */
/**
 * dst = |src|. In 16s, -32768 gives 32767; 32f clears the sign bit and keeps all others.
 */
ZUB_API ZubResult zubiAbs_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                  ZubRoiSize roiSize);
/* The three channels are treated alike, and saturation concerns one value only: -32767 gives 32767
   exactly, and -32768 gives the same because +32768 does not fit in 16 bits. */
ZUB_API ZubResult zubiAbs_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                  ZubRoiSize roiSize);
/* The fourth channel is converted like the others. Where it holds alpha that must survive, the
   `AC4` form is the one to call. */
ZUB_API ZubResult zubiAbs_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                  ZubRoiSize roiSize);
/* Alpha of the destination is stored again with the value it had, not skipped. The destination's
   alpha must therefore be readable, and another thread that changes it during the call can lose
   its update. The source's alpha never reaches the destination. */
ZUB_API ZubResult zubiAbs_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                   ZubRoiSize roiSize);
/* One buffer and one step serve as both input and output, so the signed values are lost. A second
   call changes nothing, since no result is negative. */
ZUB_API ZubResult zubiAbs_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAbs_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAbs_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
/* Source and destination are the same pixels here, so keeping the destination's alpha means
   keeping the image's own alpha, negative values included. */
ZUB_API ZubResult zubiAbs_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);

/* Working on the sign bit alone makes the result exact in every rounding mode: -0 gives +0,
   -infinity gives +infinity, and a NaN keeps its payload but loses its sign. */
ZUB_API ZubResult zubiAbs_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  ZubRoiSize roiSize);
ZUB_API ZubResult zubiAbs_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  ZubRoiSize roiSize);
ZUB_API ZubResult zubiAbs_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  ZubRoiSize roiSize);
/* A source alpha of -1 is not made positive and not copied; the pixel keeps whatever alpha the
   destination had before the call. */
ZUB_API ZubResult zubiAbs_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                   ZubRoiSize roiSize);
/* Since only the sign bit can change, elements that are already positive keep their exact bits,
   and repeating the call has no further effect. */
ZUB_API ZubResult zubiAbs_32f_C1IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAbs_32f_C3IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAbs_32f_C4IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAbs_32f_AC4IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
/** @} */

/**
 * @name Complement
 * @{
 */
/**
 * Changes two's complement into sign and magnitude, or back: it is its own inverse. The value with
 * only the sign bit set stays as it is. Steps are checked before the size.
 */
ZUB_API ZubResult zubiComplement_8s_C1R(const int8_t* pSrc, int srcStep, int8_t* pDst, int dstStep,
                                        ZubRoiSize roiSize);
/* Values from 0 up are the same in both notations and pass unchanged. A negative one becomes the
   sign bit joined to its magnitude: -5 is 0xFB, its magnitude is 0x05, and the result is 0x85,
   which reads as -123 in int8_t. */
ZUB_API ZubResult zubiComplement_8s_C3R(const int8_t* pSrc, int srcStep, int8_t* pDst, int dstStep,
                                        ZubRoiSize roiSize);
/* The way back uses the same step: 0x85 reads as -123, whose magnitude is 0x7B, and with the sign
   bit that is 0xFB, or -5 again. */
ZUB_API ZubResult zubiComplement_8s_C4R(const int8_t* pSrc, int srcStep, int8_t* pDst, int dstStep,
                                        ZubRoiSize roiSize);
/* Because steps are tested before the size, a call with both a zero step and a zero width returns
   zubErrStep here, where zubiAbs_16s_AC4R returns zubErrSize. */
ZUB_API ZubResult zubiComplement_8s_AC4R(const int8_t* pSrc, int srcStep, int8_t* pDst, int dstStep,
                                         ZubRoiSize roiSize);
/* Nothing in the buffer records which notation it is in, so the caller has to keep track: an
   accidental second call restores the old contents. */
ZUB_API ZubResult zubiComplement_8s_C1IR(int8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiComplement_8s_C3IR(int8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiComplement_8s_C4IR(int8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiComplement_8s_AC4IR(int8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);

/* The sign bit is 0x8000 at this width: -5 is 0xFFFB and becomes 0x8005, which reads as -32763.
   The value that stays as it is, 0x8000, would be a negative zero in sign and magnitude. */
ZUB_API ZubResult zubiComplement_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                         int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiComplement_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                         int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiComplement_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                         int dstStep, ZubRoiSize roiSize);
/* Alpha keeps the destination's notation, so after this call the colours and alpha of one pixel
   may be in different notations. */
ZUB_API ZubResult zubiComplement_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                          int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiComplement_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiComplement_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiComplement_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiComplement_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);

/* For -1, 0xFFFFFFFF becomes 0x80000001, which reads as -2147483647. Small negative numbers thus
   turn into very low ones when the result is still read as two's complement. */
ZUB_API ZubResult zubiComplement_32s_C1R(const int32_t* pSrc, int srcStep, int32_t* pDst,
                                         int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiComplement_32s_C3R(const int32_t* pSrc, int srcStep, int32_t* pDst,
                                         int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiComplement_32s_C4R(const int32_t* pSrc, int srcStep, int32_t* pDst,
                                         int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiComplement_32s_AC4R(const int32_t* pSrc, int srcStep, int32_t* pDst,
                                          int dstStep, ZubRoiSize roiSize);
/* Being its own inverse lets a caller convert in place, work on the magnitudes and convert back
   with the same function, without a copy of the image. */
ZUB_API ZubResult zubiComplement_32s_C1IR(int32_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiComplement_32s_C3IR(int32_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiComplement_32s_C4IR(int32_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiComplement_32s_AC4IR(int32_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
/** @} */

/**
 * @name Square
 * @{
 */
/**
 * dst = src * src. Integers round half to even; 32f follows the caller's floating-point mode.
 */
ZUB_API ZubResult zubiSqr_8u_C1RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    ZubRoiSize roiSize, int scaleFactor);
/* A positive scale factor divides and a negative one multiplies: 20 squared is 400, which gives 25
   at scale factor 4, while 3 gives 18 at -1. At 0, sources from 16 up saturate to 255, since 16 *
   16 is already 256. */
ZUB_API ZubResult zubiSqr_8u_C3RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    ZubRoiSize roiSize, int scaleFactor);
/* Scale factor 8 is the smallest that keeps every source below saturation: 255 * 255 = 65025, and
   65025 / 256 rounds to 254. */
ZUB_API ZubResult zubiSqr_8u_C4RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    ZubRoiSize roiSize, int scaleFactor);
/* The scale factor applies to the three colours only; alpha is neither squared nor scaled. */
ZUB_API ZubResult zubiSqr_8u_AC4RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, int scaleFactor);
/* An exact half always goes down here, because the even neighbour of a halved square is the lower
   one: 3 at scale factor 1 is 4.5 and gives 4, and 5 is 12.5 and gives 12. Rounding half up would
   give 5 and 13. */
ZUB_API ZubResult zubiSqr_8u_C1IRSfs(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiSqr_8u_C3IRSfs(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiSqr_8u_C4IRSfs(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiSqr_8u_AC4IRSfs(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      int scaleFactor);

/* The full square of 65535 is 4294836225, which needs all 32 unsigned bits and would overflow a
   signed 32-bit intermediate. At scale factor 16 it gives 65534; at 0, sources from 256 up
   saturate to 65535. */
ZUB_API ZubResult zubiSqr_16u_C1RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiSqr_16u_C3RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiSqr_16u_C4RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiSqr_16u_AC4RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                      int dstStep, ZubRoiSize roiSize, int scaleFactor);
/* Scaled squares replace the sources, so a second call squares the scaled values and does not just
   apply another scale. */
ZUB_API ZubResult zubiSqr_16u_C1IRSfs(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiSqr_16u_C3IRSfs(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiSqr_16u_C4IRSfs(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiSqr_16u_AC4IRSfs(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                       int scaleFactor);

/* The sign disappears, so only the upper limit of 32767 can be hit. At scale factor 0, 181 and
   -181 give 32761, and 182 already saturates. */
ZUB_API ZubResult zubiSqr_16s_C1RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, int scaleFactor);
/* The largest square comes from -32768 and is 2^30. Scale factor 15 leaves 32768, one too many, so
   it saturates to 32767; scale factor 16 gives 16384. */
ZUB_API ZubResult zubiSqr_16s_C3RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiSqr_16s_C4RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiSqr_16s_AC4RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                      ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiSqr_16s_C1IRSfs(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiSqr_16s_C3IRSfs(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiSqr_16s_C4IRSfs(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiSqr_16s_AC4IRSfs(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                       int scaleFactor);

/* With no scale factor or saturation, a large source overflows as IEEE arithmetic does: 2^64
   squared is 2^128, beyond the float range, and gives +infinity when rounding to nearest. Tiny
   sources can likewise end as subnormals or 0, depending on the caller's mode. */
ZUB_API ZubResult zubiSqr_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  ZubRoiSize roiSize);
ZUB_API ZubResult zubiSqr_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  ZubRoiSize roiSize);
ZUB_API ZubResult zubiSqr_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  ZubRoiSize roiSize);
ZUB_API ZubResult zubiSqr_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                   ZubRoiSize roiSize);
/* Repeating the call raises to the fourth power: 3 gives 9, then 81. */
ZUB_API ZubResult zubiSqr_32f_C1IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiSqr_32f_C3IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiSqr_32f_C4IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiSqr_32f_AC4IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
/** @} */

/**
 * @name Square root
 * @{
 */
/**
 * Integers round the exact scaled root half to even. 32f gives the correctly rounded root in the
 * caller's rounding mode, and never traps or leaves the invalid-operation flag raised.
 *
 * @retval zubWarnSqrtNegative An element is below 0. It gives 0, or a NaN in 32f.
 */
ZUB_API ZubResult zubiSqrt_8u_C1RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, int scaleFactor);
/* The scale applies to the root before rounding, so negative factors keep fractional bits: the
   root of 10 is 3.162, which gives 3 at scale factor 0 and 51 at -4, since 3.162 * 16 = 50.6. */
ZUB_API ZubResult zubiSqrt_8u_C3RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, int scaleFactor);
/* Scale factor -4 is the finest at which no 8-bit source saturates: the root of 255 times 16 is
   just under 255.5 and gives 255. */
ZUB_API ZubResult zubiSqrt_8u_AC4RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      ZubRoiSize roiSize, int scaleFactor);
/* Exact halves need a positive scale factor, as in 9 at 1, where 1.5 gives 2, and 25 at 1, where
   2.5 also gives 2. At 0 none can occur, because the square of a number ending in .5 is not an
   integer. */
ZUB_API ZubResult zubiSqrt_8u_C1IRSfs(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiSqrt_8u_C3IRSfs(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiSqrt_8u_AC4IRSfs(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                       int scaleFactor);

/* Unsigned sources cannot be below 0, so zubWarnSqrtNegative cannot arise. At scale factor -8 even
   65535 stays in range, just under 65535.5 before rounding. */
ZUB_API ZubResult zubiSqrt_16u_C1RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                      int dstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiSqrt_16u_C3RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                      int dstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiSqrt_16u_AC4RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                       int dstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiSqrt_16u_C1IRSfs(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                       int scaleFactor);
ZUB_API ZubResult zubiSqrt_16u_C3IRSfs(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                       int scaleFactor);
ZUB_API ZubResult zubiSqrt_16u_AC4IRSfs(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                        int scaleFactor);

/* A source of -4 gives 0 and the warning, and a source of 0 gives 0 without it. The output alone
   does not tell them apart. */
ZUB_API ZubResult zubiSqrt_16s_C1RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                      ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiSqrt_16s_C3RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                      ZubRoiSize roiSize, int scaleFactor);
/* A negative alpha raises no warning, so an image whose alpha uses the sign bit can still succeed
   without one. */
ZUB_API ZubResult zubiSqrt_16s_AC4RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                       ZubRoiSize roiSize, int scaleFactor);
/* The negative sources that caused a warning are overwritten with 0, so a caller who wants to
   locate them must look before the call or keep a copy. */
ZUB_API ZubResult zubiSqrt_16s_C1IRSfs(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                       int scaleFactor);
ZUB_API ZubResult zubiSqrt_16s_C3IRSfs(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                       int scaleFactor);
ZUB_API ZubResult zubiSqrt_16s_AC4IRSfs(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                        int scaleFactor);

/* The warning, not the processor's invalid flag, is the way to learn of negative elements. -0 is
   not below 0 and is no cause, and neither is a NaN in the source. */
ZUB_API ZubResult zubiSqrt_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiSqrt_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiSqrt_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiSqrt_32f_C1IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiSqrt_32f_C3IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
/* Here the fourth channel is an ordinary one: a negative value in it becomes a NaN and raises the
   warning, unlike in the `AC4` form below. */
ZUB_API ZubResult zubiSqrt_32f_C4IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiSqrt_32f_AC4IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
/** @} */

/**
 * @name Exponential
 * @{
 */
/**
 * dst = e^src. Integers round the exact scaled power half up. Only 32f warns: the first row with a
 * cause decides, and within it the last such element. Infinities and NaNs are no cause.
 *
 * @retval zubWarnOverflow  An element is above 88.7228317. It gives +infinity.
 * @retval zubWarnUnderflow An element is below -87.3365402. It gives a subnormal number or 0.
 */
ZUB_API ZubResult zubiExp_8u_C1RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    ZubRoiSize roiSize, int scaleFactor);
/* Scale factor 0 is useful for sources 0 to 5 only: e^5 gives 148, while e^6 is 403.4 and
   saturates to 255 without a warning. Scale factor 3 brings the latter to 50. */
ZUB_API ZubResult zubiExp_8u_C3RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    ZubRoiSize roiSize, int scaleFactor);
/* Rounding half up matters for one case, a source of 0 at scale factor 1: 1 / 2 gives 1, where
   half to even would give 0. Other integer powers of e are irrational and never land on a half. */
ZUB_API ZubResult zubiExp_8u_C1IRSfs(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiExp_8u_C3IRSfs(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                     int scaleFactor);

/* At scale factor 0, 11 gives 59874 and 12 saturates to 65535. Scale factor 2 brings e^12 =
   162754.8 down to 40689. */
ZUB_API ZubResult zubiExp_16u_C1RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiExp_16u_C3RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiExp_16u_C1IRSfs(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiExp_16u_C3IRSfs(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      int scaleFactor);

/* Negative sources give fractions that vanish unless the scale factor is negative: e^-1 = 0.368
   gives 0 at 0, and 6 at -4. At the top, 10 gives 22026 and 11 saturates to 32767 at scale factor
   0. */
ZUB_API ZubResult zubiExp_16s_C1RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiExp_16s_C3RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiExp_16s_C1IRSfs(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiExp_16s_C3IRSfs(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      int scaleFactor);

/* A source of 89 gives +infinity and zubWarnOverflow; -90 gives about 8.2e-40, a subnormal, and
   zubWarnUnderflow. A source that is already +infinity gives the same result as 89 but no warning. */
ZUB_API ZubResult zubiExp_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  ZubRoiSize roiSize);
/* Only one warning comes back even if both causes occur. A row with 100 and then -100 returns
   zubWarnUnderflow, as the last cause in the row wins; if -100 stands in an earlier row than 100,
   the earlier row decides, with the same answer. */
ZUB_API ZubResult zubiExp_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  ZubRoiSize roiSize);
ZUB_API ZubResult zubiExp_32f_C1IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiExp_32f_C3IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
/** @} */

/**
 * @name Natural logarithm
 * @{
 */
/**
 * dst = ln(src). Integers round the exact scaled logarithm half up, except in 16u at scale factors
 * -14 to -2 and in 16s at -13 to -1. There it is evaluated in single precision and rounded in the
 * caller's mode, which near a half can give the other neighbour.
 *
 * The first row with a cause decides the warning; within it, the first such integer or the last
 * such float.
 *
 * @retval zubWarnLnZero     An element is 0. It gives the type's lowest value, or -infinity.
 * @retval zubWarnLnNegative An element is below 0. It gives -32768, or a NaN.
 */
ZUB_API ZubResult zubiLn_8u_C1RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   ZubRoiSize roiSize, int scaleFactor);
/* A source of 0 gives 0, the lowest 8-bit value, and so does 1, whose logarithm is 0. Only the
   warning shows that a zero was present. */
ZUB_API ZubResult zubiLn_8u_C3RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   ZubRoiSize roiSize, int scaleFactor);
/* Logarithms of 8-bit sources are small, so a negative scale factor is needed to keep detail: 255
   gives 6 at 0 and 177 at -5. At -6 it would be 354.6 and saturates to 255. */
ZUB_API ZubResult zubiLn_8u_C1IRSfs(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                    int scaleFactor);
ZUB_API ZubResult zubiLn_8u_C3IRSfs(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                    int scaleFactor);

/* Inside the single-precision range the caller's rounding mode shows: 2 at scale factor -2 is
   2.77, which gives 3 when rounding to nearest and 2 when rounding toward zero. At -1 the mode has
   no effect, and 1.39 gives 1. */
ZUB_API ZubResult zubiLn_16u_C1RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                    ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiLn_16u_C3RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                    ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiLn_16u_C1IRSfs(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiLn_16u_C3IRSfs(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                     int scaleFactor);

/* Zero and negative sources both give -32768, so only the warning separates them. The first cause
   in the row counts: 0 followed by -3 returns zubWarnLnZero, and the reverse order returns
   zubWarnLnNegative. */
ZUB_API ZubResult zubiLn_16s_C1RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                    ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiLn_16s_C3RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                    ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiLn_16s_C1IRSfs(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiLn_16s_C3IRSfs(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                     int scaleFactor);

/* Within a row the last cause counts, the opposite of the integer forms: 0 followed by -3 returns
   zubWarnLnNegative here. */
ZUB_API ZubResult zubiLn_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                 ZubRoiSize roiSize);
ZUB_API ZubResult zubiLn_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                 ZubRoiSize roiSize);
/* The causes can still be found after the call, since a zero has become -infinity and a negative
   element a NaN, though a NaN that was there before looks much the same. */
ZUB_API ZubResult zubiLn_32f_C1IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiLn_32f_C3IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
/** @} */

ZUB_END_DECLS

#endif
