/**
 * @file
 * Conversion between element types.
 *
 * Each value converts by itself, and integer results saturate. `AC4` writes the destination's alpha
 * back unchanged. Neither steps nor pointers need any alignment, and a function that does not check
 * its steps takes zero and negative ones too.
 *
 * The images may overlap: the result is that of converting one value after the other, from the
 * first row to the last. So a conversion to a type that is no wider works in place.
 *
 * A rounding mode other than zubRoundTowardZero and zubRoundNearestEven acts as zubRoundHalfAway.
 * Functions that take one ignore the caller's floating-point settings, leave them as they were,
 * and raise no floating-point flag but "inexact".
 */
#ifndef ZUBIP_CONVERT_H
#define ZUBIP_CONVERT_H

#include "types.h"

/* Converts images from one element type to another through C functions whose names give the source
   type, the destination type and the channel layout. They fall into three groups: conversions that
   take no rounding mode, float to integer under a rounding mode the caller passes, and conversions
   that also multiply by a power of two. Each call gets its image through pointers, row steps and a
   size, and reports through a ZubResult. The groups differ in which arguments they check and in
   what NaN becomes, so moving a caller from one group to another can change its results even with
   a scale factor of 0. */
ZUB_BEGIN_DECLS

/**
 * @name Convert integers
 * @{
 */
/**
 * dst = src, saturated. `Rs` marks the forms in which that only turns negative values into 0.
 * `32s32f` and `32u32f` round in the caller's floating-point mode.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    The width or the height is below 1. `C3` and `C4` of `16s8u` and of every
 *                       8u source test the width before the pointers.
 * @retval zubErrStep    A step is below 1. Not checked in the `Rs` forms, `8s16s`, `16s32s`,
 *                       `16u32s`, `16u32u`, `32s32f` and `32u32f`.
 */
ZUB_API ZubResult zubiConvert_8u16u_C1R(const uint8_t* pSrc, int srcStep, uint16_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
/* With a width of 0 and null pointers this returns zubErrSize, where the C1 form returns
   zubErrNullPtr. Only the width is tested early: a height of 0 with null pointers still gives
   zubErrNullPtr. */
ZUB_API ZubResult zubiConvert_8u16u_C3R(const uint8_t* pSrc, int srcStep, uint16_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
/* The fourth channel is converted like the other three, so the destination needs no valid content
   beforehand. Use the AC4 form to keep an alpha that is already there. */
ZUB_API ZubResult zubiConvert_8u16u_C4R(const uint8_t* pSrc, int srcStep, uint16_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
/* Since the destination's alpha is read and written back, the destination must hold valid alpha
   before the call, and a change another thread makes to it meanwhile can be lost. The source's
   alpha has no effect on the result. */
ZUB_API ZubResult zubiConvert_8u16u_AC4R(const uint8_t* pSrc, int srcStep, uint16_t* pDst,
                                         int dstStep, ZubRoiSize roiSize);
/* 0..255 fits into int16_t, so saturation never acts here and 255 stays 255. */
ZUB_API ZubResult zubiConvert_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_8u16s_C3R(const uint8_t* pSrc, int srcStep, int16_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_8u16s_C4R(const uint8_t* pSrc, int srcStep, int16_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_8u16s_AC4R(const uint8_t* pSrc, int srcStep, int16_t* pDst,
                                         int dstStep, ZubRoiSize roiSize);
/* Each value grows from one byte to four: a row 100 pixels wide reads 100 bytes and writes 400, so
   the two steps normally differ. */
ZUB_API ZubResult zubiConvert_8u32s_C1R(const uint8_t* pSrc, int srcStep, int32_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_8u32s_C3R(const uint8_t* pSrc, int srcStep, int32_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_8u32s_C4R(const uint8_t* pSrc, int srcStep, int32_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_8u32s_AC4R(const uint8_t* pSrc, int srcStep, int32_t* pDst,
                                         int dstStep, ZubRoiSize roiSize);
/* Values keep their size and are not normalised to 0..1: 255 becomes 255.0f. Each 8-bit value is
   exact in a float, so no rounding takes place. */
ZUB_API ZubResult zubiConvert_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep,
                                        ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_8u32f_C3R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep,
                                        ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_8u32f_C4R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep,
                                        ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_8u32f_AC4R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep,
                                         ZubRoiSize roiSize);
/* -5 becomes 0 and 127 stays 127, the highest result possible. Source and destination elements
   have the same size, so the same pointer and step may be passed for both. */
ZUB_API ZubResult zubiConvert_8s8u_C1Rs(const int8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                        ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_8s16u_C1Rs(const int8_t* pSrc, int srcStep, uint16_t* pDst,
                                         int dstStep, ZubRoiSize roiSize);
/* A widening conversion must not start source and destination at the same address. With source
   bytes 5 and 7 on a little-endian machine, writing the first int16_t stores 5 and 0, so the
   second value is then read as 0 instead of 7. */
ZUB_API ZubResult zubiConvert_8s16s_C1R(const int8_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                        ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_8s32u_C1Rs(const int8_t* pSrc, int srcStep, uint32_t* pDst,
                                         int dstStep, ZubRoiSize roiSize);
/* Steps below 1 are rejected with zubErrStep here, unlike in the conversion from 8s to 16s. A
   caller that walks rows backwards with a negative step cannot switch from that one to this. */
ZUB_API ZubResult zubiConvert_8s32s_C1R(const int8_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                        ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_8s32s_C3R(const int8_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                        ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_8s32s_C4R(const int8_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                        ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_8s32s_AC4R(const int8_t* pSrc, int srcStep, int32_t* pDst,
                                         int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_8s32f_C1R(const int8_t* pSrc, int srcStep, float* pDst, int dstStep,
                                        ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_8s32f_C3R(const int8_t* pSrc, int srcStep, float* pDst, int dstStep,
                                        ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_8s32f_C4R(const int8_t* pSrc, int srcStep, float* pDst, int dstStep,
                                        ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_8s32f_AC4R(const int8_t* pSrc, int srcStep, float* pDst, int dstStep,
                                         ZubRoiSize roiSize);
/* A destination row takes eight bytes per value, so a width of 100 needs 800 bytes. Each int8_t
   value is exact in a double. */
ZUB_API ZubResult zubiConvert_8s64f_C1R(const int8_t* pSrc, int srcStep, double* pDst, int dstStep,
                                        ZubRoiSize roiSize);
/* Large values are clamped, not cut to their low byte: 300 becomes 255, where a plain cast would
   give 44. Values up to 255 pass unchanged. */
ZUB_API ZubResult zubiConvert_16u8u_C1R(const uint16_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_16u8u_C3R(const uint16_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_16u8u_C4R(const uint16_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
/* When used in place, the alpha that is kept is whatever byte lies at the destination's alpha
   position. For the first pixel that is byte 3, which belongs to the second 16-bit channel of the
   source, not to its alpha. */
ZUB_API ZubResult zubiConvert_16u8u_AC4R(const uint16_t* pSrc, int srcStep, uint8_t* pDst,
                                         int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_16u32u_C1R(const uint16_t* pSrc, int srcStep, uint32_t* pDst,
                                         int dstStep, ZubRoiSize roiSize);
/* 65535 fits into int32_t, so each value passes unchanged. Steps are not checked: a source step of
   0 reads the same row again for each destination row. */
ZUB_API ZubResult zubiConvert_16u32s_C1R(const uint16_t* pSrc, int srcStep, int32_t* pDst,
                                         int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_16u32s_C3R(const uint16_t* pSrc, int srcStep, int32_t* pDst,
                                         int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_16u32s_C4R(const uint16_t* pSrc, int srcStep, int32_t* pDst,
                                         int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_16u32s_AC4R(const uint16_t* pSrc, int srcStep, int32_t* pDst,
                                          int dstStep, ZubRoiSize roiSize);
/* A float holds integers up to 16777216 exactly, so 65535 and all below it convert without
   rounding and the caller's rounding mode has no effect. Unlike the conversions from 16u to 32-bit
   integers, this one checks the steps. */
ZUB_API ZubResult zubiConvert_16u32f_C1R(const uint16_t* pSrc, int srcStep, float* pDst,
                                         int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_16u32f_C3R(const uint16_t* pSrc, int srcStep, float* pDst,
                                         int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_16u32f_C4R(const uint16_t* pSrc, int srcStep, float* pDst,
                                         int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_16u32f_AC4R(const uint16_t* pSrc, int srcStep, float* pDst,
                                          int dstStep, ZubRoiSize roiSize);
/* Both ends clamp: -1 becomes 0 and 256 becomes 255. */
ZUB_API ZubResult zubiConvert_16s8u_C1R(const int16_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_16s8u_C3R(const int16_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_16s8u_C4R(const int16_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
/* Unlike C3 and C4 of this conversion, this form tests the pointers before the width, so null
   pointers with a width of 0 give zubErrNullPtr. */
ZUB_API ZubResult zubiConvert_16s8u_AC4R(const int16_t* pSrc, int srcStep, uint8_t* pDst,
                                         int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_16s16u_C1Rs(const int16_t* pSrc, int srcStep, uint16_t* pDst,
                                          int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_16s32u_C1Rs(const int16_t* pSrc, int srcStep, uint32_t* pDst,
                                          int dstStep, ZubRoiSize roiSize);
/* The sign is kept, so -1 stays -1. As negative steps are accepted, an image can be flipped
   vertically on the way: point pSrc at the last row, pass a negative srcStep and keep dstStep
   positive. The pointer must then be that of the last row, or the rows read lie before the image. */
ZUB_API ZubResult zubiConvert_16s32s_C1R(const int16_t* pSrc, int srcStep, int32_t* pDst,
                                         int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_16s32s_C3R(const int16_t* pSrc, int srcStep, int32_t* pDst,
                                         int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_16s32s_C4R(const int16_t* pSrc, int srcStep, int32_t* pDst,
                                         int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_16s32s_AC4R(const int16_t* pSrc, int srcStep, int32_t* pDst,
                                          int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_16s32f_C1R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep,
                                         ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_16s32f_C3R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep,
                                         ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_16s32f_C4R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep,
                                         ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_16s32f_AC4R(const int16_t* pSrc, int srcStep, float* pDst,
                                          int dstStep, ZubRoiSize roiSize);
/* A float has 24 significant bits, so large values round: under round to nearest even, 16777217
   becomes 16777216 and 4294967295 becomes 4294967296. There is no rounding argument here, so a
   caller that needs the same result on each run must fix the floating-point mode itself. */
ZUB_API ZubResult zubiConvert_32u32f_C1R(const uint32_t* pSrc, int srcStep, float* pDst,
                                         int dstStep, ZubRoiSize roiSize);
/* -1 becomes 0 and 70000 becomes 255, whatever their low bytes hold. */
ZUB_API ZubResult zubiConvert_32s8u_C1R(const int32_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_32s8u_C3R(const int32_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_32s8u_C4R(const int32_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_32s8u_AC4R(const int32_t* pSrc, int srcStep, uint8_t* pDst,
                                         int dstStep, ZubRoiSize roiSize);
/* The limits are -128 and 127: 200 becomes 127 and -200 becomes -128. */
ZUB_API ZubResult zubiConvert_32s8s_C1R(const int32_t* pSrc, int srcStep, int8_t* pDst, int dstStep,
                                        ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_32s8s_C3R(const int32_t* pSrc, int srcStep, int8_t* pDst, int dstStep,
                                        ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_32s8s_C4R(const int32_t* pSrc, int srcStep, int8_t* pDst, int dstStep,
                                        ZubRoiSize roiSize);
ZUB_API ZubResult zubiConvert_32s8s_AC4R(const int32_t* pSrc, int srcStep, int8_t* pDst,
                                         int dstStep, ZubRoiSize roiSize);
/* -7 becomes 0, not 4294967289 as a plain cast would give. Positive values keep their bits, since
   2147483647 fits into uint32_t. */
ZUB_API ZubResult zubiConvert_32s32u_C1Rs(const int32_t* pSrc, int srcStep, uint32_t* pDst,
                                          int dstStep, ZubRoiSize roiSize);
/* 2147483647 becomes 2147483648 under round to nearest, but 2147483520 if the caller's mode rounds
   toward zero. The result can thus lie above the int32_t range, which matters when it is converted
   back. */
ZUB_API ZubResult zubiConvert_32s32f_C1R(const int32_t* pSrc, int srcStep, float* pDst, int dstStep,
                                         ZubRoiSize roiSize);
/** @} */

/**
 * @name Round floats to integers
 * @{
 */
/**
 * dst = src, rounded by roundMode and saturated. NaN gives the highest value, except that `C1`,
 * `C3` and `C4` of `32f16u` give 0 under zubRoundHalfAway.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    The width or the height is below 1.
 * @retval zubErrStep    A step is below 1.
 */
ZUB_API ZubResult zubiConvert_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                        ZubRoiSize roiSize, ZubRoundMode roundMode);
/* 2.5 gives 2 toward zero, 2 to nearest even and 3 half away, while 3.5 gives 3, 4 and 4.
   Saturation applies to the rounded value, so -0.7 under half away goes to -1 and then to 0. */
ZUB_API ZubResult zubiConvert_32f8u_C3R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                        ZubRoiSize roiSize, ZubRoundMode roundMode);
ZUB_API ZubResult zubiConvert_32f8u_C4R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                        ZubRoiSize roiSize, ZubRoundMode roundMode);
ZUB_API ZubResult zubiConvert_32f8u_AC4R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                         ZubRoiSize roiSize, ZubRoundMode roundMode);
/* Halves are treated alike on both sides of zero: -2.5 gives -2 toward zero, -2 to nearest even
   and -3 half away. -128.6 half away is -129 and saturates to -128. NaN becomes 127, so it cannot
   be told from a large value. */
ZUB_API ZubResult zubiConvert_32f8s_C1R(const float* pSrc, int srcStep, int8_t* pDst, int dstStep,
                                        ZubRoiSize roiSize, ZubRoundMode roundMode);
ZUB_API ZubResult zubiConvert_32f8s_C3R(const float* pSrc, int srcStep, int8_t* pDst, int dstStep,
                                        ZubRoiSize roiSize, ZubRoundMode roundMode);
ZUB_API ZubResult zubiConvert_32f8s_C4R(const float* pSrc, int srcStep, int8_t* pDst, int dstStep,
                                        ZubRoiSize roiSize, ZubRoundMode roundMode);
ZUB_API ZubResult zubiConvert_32f8s_AC4R(const float* pSrc, int srcStep, int8_t* pDst, int dstStep,
                                         ZubRoiSize roiSize, ZubRoundMode roundMode);
/* NaN gives 65535 toward zero and to nearest even, but 0 half away. An unknown rounding mode
   counts as half away, so it gives 0 as well. */
ZUB_API ZubResult zubiConvert_32f16u_C1R(const float* pSrc, int srcStep, uint16_t* pDst,
                                         int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode);
ZUB_API ZubResult zubiConvert_32f16u_C3R(const float* pSrc, int srcStep, uint16_t* pDst,
                                         int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode);
ZUB_API ZubResult zubiConvert_32f16u_C4R(const float* pSrc, int srcStep, uint16_t* pDst,
                                         int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode);
/* NaN gives 65535 here in each rounding mode, so under half away this form and the C4 form differ
   in their colour channels for the same input. */
ZUB_API ZubResult zubiConvert_32f16u_AC4R(const float* pSrc, int srcStep, uint16_t* pDst,
                                          int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode);
/* NaN becomes 32767 in each mode. Out-of-range input and NaN do not set the "invalid" flag, so a
   caller cannot find them by testing the floating-point flags afterwards. */
ZUB_API ZubResult zubiConvert_32f16s_C1R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                         ZubRoiSize roiSize, ZubRoundMode roundMode);
ZUB_API ZubResult zubiConvert_32f16s_C3R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                         ZubRoiSize roiSize, ZubRoundMode roundMode);
ZUB_API ZubResult zubiConvert_32f16s_C4R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                         ZubRoiSize roiSize, ZubRoundMode roundMode);
ZUB_API ZubResult zubiConvert_32f16s_AC4R(const float* pSrc, int srcStep, int16_t* pDst,
                                          int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode);
/** @} */

/**
 * @name Convert with a scale factor
 * @{
 */
/**
 * dst = src * 2^-scaleFactor, rounded by roundMode and saturated. Every scale factor is valid, and
 * the product is exact, with these exceptions:
 * - From 32s, a scale factor of 32 or more gives 0.
 * - `32f32u` gives 0 for all but NaN from 129 on, and saturates every positive value from -160
 * down.
 * - From 64f the scale factor is limited to -1008..1022, and zubRoundHalfAway rounds the largest
 *   double below one half away from zero too.
 *
 * NaN gives:
 * | Form               | Toward zero, nearest even | Half away                           |
 * |--------------------|---------------------------|-------------------------------------|
 * | 32f to 8u, 8s, 16s | 0                         | the highest value                   |
 * | 32f to 16u         | 0                         | 0                                   |
 * | 32f to 32s         | 0                         | the limit on the side of its sign   |
 * | 64f to 16s         | -32768                    | 32767                               |
 * | 64f to 8u, 8s, 16u | 0                         | the highest value, or 0 if unscaled |
 *
 * In `32f32u` it gives the highest value, but 0 for a scale factor of -160 or less, and 0 under
 * zubRoundTowardZero for any other up to 128 that is not 0.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    The width or the height is below 1. Steps are not checked.
 */
ZUB_API ZubResult zubiConvert_8u8s_C1RSfs(const uint8_t* pSrc, int srcStep, int8_t* pDst,
                                          int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode,
                                          int scaleFactor);
/* A positive factor divides and a negative one multiplies. With a factor of 4, 1000 becomes 62.5,
   which gives 62 toward zero, 62 to nearest even and 63 half away. With -3, 20 becomes 160 and
   saturates to 127. */
ZUB_API ZubResult zubiConvert_16u8s_C1RSfs(const uint16_t* pSrc, int srcStep, int8_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode,
                                           int scaleFactor);
/* With a factor of 1, 65535 becomes 32767.5. Rounding up gives 32768, which saturates, so the
   result is 32767 in each mode. */
ZUB_API ZubResult zubiConvert_16u16s_C1RSfs(const uint16_t* pSrc, int srcStep, int16_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode,
                                            int scaleFactor);
/* An arithmetic right shift cannot stand in for the rounding of negative values: -33 with a factor
   of 4 is about -2.06 and gives -2 in each mode, while shifting right by 4 gives -3. */
ZUB_API ZubResult zubiConvert_16s8s_C1RSfs(const int16_t* pSrc, int srcStep, int8_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode,
                                           int scaleFactor);
/* Halves are decided on all 32 bits. With a factor of 32, 2147483648 is exactly 0.5 and gives 0 to
   nearest even, while 2147483649 lies just above and gives 1. Going through a float would lose
   that difference. */
ZUB_API ZubResult zubiConvert_32u8u_C1RSfs(const uint32_t* pSrc, int srcStep, uint8_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode,
                                           int scaleFactor);
ZUB_API ZubResult zubiConvert_32u8s_C1RSfs(const uint32_t* pSrc, int srcStep, int8_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode,
                                           int scaleFactor);
ZUB_API ZubResult zubiConvert_32u16u_C1RSfs(const uint32_t* pSrc, int srcStep, uint16_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode,
                                            int scaleFactor);
ZUB_API ZubResult zubiConvert_32u16s_C1RSfs(const uint32_t* pSrc, int srcStep, int16_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode,
                                            int scaleFactor);
/* With a factor of 1, 4294967295 becomes 2147483647.5, and rounding up is brought back to
   2147483647 by saturation. Adding the half before shifting needs more than 32 bits, as 4294967295
   + 1 wraps to 0. */
ZUB_API ZubResult zubiConvert_32u32s_C1RSfs(const uint32_t* pSrc, int srcStep, int32_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode,
                                            int scaleFactor);
ZUB_API ZubResult zubiConvert_32s16u_C1RSfs(const int32_t* pSrc, int srcStep, uint16_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode,
                                            int scaleFactor);
/* The rule for factors of 32 and more changes a single case: -2147483648 with a factor of 32 is
   exactly -0.5, which half away would take to -1, yet the result is 0. All other values lie closer
   to zero than one half by then. */
ZUB_API ZubResult zubiConvert_32s16s_C1RSfs(const int32_t* pSrc, int srcStep, int16_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode,
                                            int scaleFactor);
/* With a factor of 0 this is not the same as the unscaled function: NaN gives 0 toward zero and to
   nearest even, where that one gives 255, and steps below 1 are not rejected. */
ZUB_API ZubResult zubiConvert_32f8u_C1RSfs(const float* pSrc, int srcStep, uint8_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode,
                                           int scaleFactor);
ZUB_API ZubResult zubiConvert_32f8s_C1RSfs(const float* pSrc, int srcStep, int8_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode,
                                           int scaleFactor);
/* A factor of -16 spreads 0..1 over the range: 0.5 becomes 32768, and 1.0 becomes 65536 and
   saturates to 65535. */
ZUB_API ZubResult zubiConvert_32f16u_C1RSfs(const float* pSrc, int srcStep, uint16_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode,
                                            int scaleFactor);
ZUB_API ZubResult zubiConvert_32f16s_C1RSfs(const float* pSrc, int srcStep, int16_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode,
                                            int scaleFactor);
/* From 129 on, finite values would round to 0 anyway, so the special rule shows only for infinity,
   which gives 0 instead of saturating. At the other end it shows for tiny values: the smallest
   positive float, 2^-149, times 2^160 would be 2048 but gives 4294967295. For NaN toward zero, a
   factor of 0 gives 4294967295, 3 gives 0 and 129 gives 4294967295 again. */
ZUB_API ZubResult zubiConvert_32f32u_C1RSfs(const float* pSrc, int srcStep, uint32_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode,
                                            int scaleFactor);
/* After the call the memory behind pSrcDst holds uint32_t values although the pointer is a float
   pointer. Read as a float, a result of 1 would appear as 2^-149. One step serves both images, as
   both element types take four bytes. */
ZUB_API ZubResult zubiConvert_32f32u_C1IRSfs(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                             ZubRoundMode roundMode, int scaleFactor);
/* Under half away, a NaN with its sign bit set gives -2147483648 and any other NaN gives
   2147483647. The largest float below 2^31 is 2147483520, so with a factor of 0 a result of
   2147483647 comes only from saturation or NaN. */
ZUB_API ZubResult zubiConvert_32f32s_C1RSfs(const float* pSrc, int srcStep, int32_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode,
                                            int scaleFactor);
/* A factor beyond the limits acts as the nearest limit. So 1e308 with a factor of 2000 is scaled
   by 2^-1022 to about 2.2 and gives 2, not 0. Half away takes 0.49999999999999994 to 1, which
   matches adding 0.5 in double arithmetic, where the sum rounds to 1.0. */
ZUB_API ZubResult zubiConvert_64f8u_C1RSfs(const double* pSrc, int srcStep, uint8_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode,
                                           int scaleFactor);
/* NaN under half away depends on the factor: 0 gives 0, while 1 gives 127. */
ZUB_API ZubResult zubiConvert_64f8s_C1RSfs(const double* pSrc, int srcStep, int8_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode,
                                           int scaleFactor);
ZUB_API ZubResult zubiConvert_64f16u_C1RSfs(const double* pSrc, int srcStep, uint16_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode,
                                            int scaleFactor);
/* NaN lands on opposite ends of the range depending on the mode, and never on 0 as it can in the
   other conversions from double. Code that looks for NaN in the output must therefore know which
   mode was used. */
ZUB_API ZubResult zubiConvert_64f16s_C1RSfs(const double* pSrc, int srcStep, int16_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, ZubRoundMode roundMode,
                                            int scaleFactor);
/** @} */

ZUB_END_DECLS

#endif
