/**
 * @file
 * Comparison.
 *
 * Every function writes a one-channel 8u mask, one byte for each pixel: 255 where the comparison
 * holds in every channel that it looks at, and 0 elsewhere. `C3` looks at three channels, `C4`
 * at four and `AC4` at the three colours, never at alpha. Exactly the region's width of bytes is
 * written in each row of the mask.
 *
 * 8u and 16u compare as unsigned numbers and 16s as signed ones. 32f uses the ordered comparisons:
 * a NaN operand fails every one of them, "or equal" included, and -0.0 equals +0.0.
 *
 * Steps must be at least 1; they need not be multiples of the element size, and nothing is read
 * beyond the region's pixels. The mask must not overlap a source.
 */
#ifndef ZUBIP_COMPARE_H
#define ZUBIP_COMPARE_H

#include "types.h"

ZUB_BEGIN_DECLS

/**
 * @name Compare an image with a constant
 * @{
 */
/**
 * dst = 255 where src cmpOp value holds, with one value for each channel: three for `C3` and
 * `AC4`, four for `C4`. `cmpOp` is one of the ZubCompareOp codes.
 *
 * @retval zubErrNullPtr A pointer, the array of values included, is null.
 * @retval zubErrStep    A step is below 1.
 * @retval zubErrSize    The width or the height is below 1.
 * @retval zubErrMode    `cmpOp` is not one of the five codes; nothing is written.
 */
ZUB_API ZubResult zubiCompareC_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t value,
                                      uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompareC_8u_C3R(const uint8_t* pSrc, int srcStep, const uint8_t value[3],
                                      uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompareC_8u_C4R(const uint8_t* pSrc, int srcStep, const uint8_t value[4],
                                      uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompareC_8u_AC4R(const uint8_t* pSrc, int srcStep, const uint8_t value[3],
                                       uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompareC_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t value,
                                       uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompareC_16u_C3R(const uint16_t* pSrc, int srcStep, const uint16_t value[3],
                                       uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompareC_16u_C4R(const uint16_t* pSrc, int srcStep, const uint16_t value[4],
                                       uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompareC_16u_AC4R(const uint16_t* pSrc, int srcStep, const uint16_t value[3],
                                        uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                        ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompareC_16s_C1R(const int16_t* pSrc, int srcStep, int16_t value,
                                       uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompareC_16s_C3R(const int16_t* pSrc, int srcStep, const int16_t value[3],
                                       uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompareC_16s_C4R(const int16_t* pSrc, int srcStep, const int16_t value[4],
                                       uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompareC_16s_AC4R(const int16_t* pSrc, int srcStep, const int16_t value[3],
                                        uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                        ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompareC_32f_C1R(const float* pSrc, int srcStep, float value, uint8_t* pDst,
                                       int dstStep, ZubRoiSize roiSize, ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompareC_32f_C3R(const float* pSrc, int srcStep, const float value[3],
                                       uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompareC_32f_C4R(const float* pSrc, int srcStep, const float value[4],
                                       uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompareC_32f_AC4R(const float* pSrc, int srcStep, const float value[3],
                                        uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                        ZubCompareOp cmpOp);
/** @} */

/**
 * @name Compare two images
 * @{
 */
/**
 * dst = 255 where src1 cmpOp src2 holds. `cmpOp` is one of the ZubCompareOp codes.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrStep    A step is below 1.
 * @retval zubErrSize    The width or the height is below 1.
 * @retval zubErrMode    `cmpOp` is not one of the five codes; nothing is written.
 */
ZUB_API ZubResult zubiCompare_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                     int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompare_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                     int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompare_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                     int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompare_8u_AC4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                      int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompare_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                      int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompare_16u_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                      int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompare_16u_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                      int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompare_16u_AC4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                       int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompare_16s_C1R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                      int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompare_16s_C3R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                      int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompare_16s_C4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                      int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompare_16s_AC4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                       int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompare_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2,
                                      int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompare_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2,
                                      int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompare_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2,
                                      int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      ZubCompareOp cmpOp);
ZUB_API ZubResult zubiCompare_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2,
                                       int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       ZubCompareOp cmpOp);
/** @} */

/**
 * @name Find where an image equals a constant within a tolerance
 * @{
 */
/**
 * dst = 255 where |src - value| <= eps, with one value for each channel: three for `C3` and
 * `AC4`, four for `C4`. The difference is a single-precision subtraction in the caller's
 * rounding mode. A NaN difference, such as that of two equal infinities, never matches, and a NaN
 * tolerance matches nothing.
 *
 * @retval zubErrNullPtr A pointer, the array of values included, is null.
 * @retval zubErrStep    A step is below 1.
 * @retval zubErrSize    The width or the height is below 1.
 * @retval zubErrEpsilon `eps` is below 0. A NaN and -0.0 are accepted.
 */
ZUB_API ZubResult zubiCompareEqualEpsC_32f_C1R(const float* pSrc, int srcStep, float value,
                                               uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                               float eps);
ZUB_API ZubResult zubiCompareEqualEpsC_32f_C3R(const float* pSrc, int srcStep, const float value[3],
                                               uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                               float eps);
ZUB_API ZubResult zubiCompareEqualEpsC_32f_C4R(const float* pSrc, int srcStep, const float value[4],
                                               uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                               float eps);
ZUB_API ZubResult zubiCompareEqualEpsC_32f_AC4R(const float* pSrc, int srcStep,
                                                const float value[3], uint8_t* pDst, int dstStep,
                                                ZubRoiSize roiSize, float eps);
/** @} */

/**
 * @name Find where two images are equal within a tolerance
 * @{
 */
/**
 * dst = 255 where |src1 - src2| <= eps, under the rules of the constant form.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrStep    A step is below 1.
 * @retval zubErrSize    The width or the height is below 1.
 * @retval zubErrEpsilon `eps` is below 0. A NaN and -0.0 are accepted.
 */
ZUB_API ZubResult zubiCompareEqualEps_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2,
                                              int src2Step, uint8_t* pDst, int dstStep,
                                              ZubRoiSize roiSize, float eps);
ZUB_API ZubResult zubiCompareEqualEps_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2,
                                              int src2Step, uint8_t* pDst, int dstStep,
                                              ZubRoiSize roiSize, float eps);
ZUB_API ZubResult zubiCompareEqualEps_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2,
                                              int src2Step, uint8_t* pDst, int dstStep,
                                              ZubRoiSize roiSize, float eps);
ZUB_API ZubResult zubiCompareEqualEps_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2,
                                               int src2Step, uint8_t* pDst, int dstStep,
                                               ZubRoiSize roiSize, float eps);
/** @} */

ZUB_END_DECLS

#endif
