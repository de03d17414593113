/**
 * @file
 * Rank filters: the minimum, maximum and median under a mask, 3 by 3 dilation and erosion of
 * doubles, and a deinterlacing filter.
 *
 * **Windows.** A mask of w by h reaches (w - 1) / 2 pixels left of the result's pixel and
 * (h - 1) / 2 above it, so an even mask reaches further right and down.
 *
 * **Borders.** `borderType` is zubBorderReplicate, zubBorderMirror or zubBorderConstant with any
 * of the side flags, or zubBorderInMem alone. On a flagged side the pixels that the mask reaches
 * are read from memory. The mode then extends the region together with those sides, corners
 * included. The border value is one element passed by value for `C1`, and otherwise points to one
 * element for each channel, three for `AC4`; it is read only for a constant border.
 */
#ifndef ZUBIP_RANK_H
#define ZUBIP_RANK_H

#include "types.h"

ZUB_BEGIN_DECLS

/**
 * @name Size the work buffer of the minimum and maximum filters
 * @{
 */
/**
 * The bytes that zubiFilterMinBorder and zubiFilterMaxBorder need, at any alignment. The two names
 * are one function. `AC4` counts as four channels.
 *
 * @retval zubErrNullPtr     `pBufferSize` is null.
 * @retval zubErrSize        The region's width or height is below 1.
 * @retval zubErrMaskSize    The mask's width or height is below 1.
 * @retval zubErrNumChannels The channels are not 1, 3 or 4 (tested before the type).
 * @retval zubErrDataType    The type is not 8u, 16u, 16s or 32f.
 * @retval zubErrTooBig      The size does not fit an int; `pBufferSize` is left as it was.
 */
ZUB_API ZubResult zubiFilterMaxBorderGetBufferSize(ZubRoiSize roiSize, ZubRoiSize maskSize,
                                                   ZubDataType dataType, int numChannels,
                                                   int* pBufferSize);
ZUB_API ZubResult zubiFilterMinBorderGetBufferSize(ZubRoiSize roiSize, ZubRoiSize maskSize,
                                                   ZubDataType dataType, int numChannels,
                                                   int* pBufferSize);
/** @} */

/**
 * @name Minimum and maximum filters
 * @{
 */
/**
 * dst = the smallest (Min) or largest (Max) value of each channel under the mask. Any mask of at
 * least 1 by 1 is accepted, even ones. Floats fold each row left to right and then the rows top to
 * bottom, with the value so far as the first operand of the vector instruction: so a NaN or an
 * equal zero is replaced by the next value, and reaches the result only as the last of its fold.
 * `AC4` leaves the destination's alpha as it was. The destination must not overlap the source.
 * Steps may have any sign; those of 16-bit and 32-bit images are whole elements.
 *
 * @retval zubErrNullPtr  An image or the buffer is null; or, in the layouts other than `C1`, the
 *                        mode is constant and `borderValue` is null, unless the border type is
 *                        zubBorderInMem alone.
 * @retval zubErrSize     The region's width or height is below 1.
 * @retval zubErrMaskSize The mask's width or height is below 1.
 * @retval zubErrBorder   The border type is not accepted.
 */
ZUB_API ZubResult zubiFilterMaxBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                             ZubBorderType borderType, uint8_t borderValue,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMaxBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                             ZubBorderType borderType, const uint8_t* borderValue,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMaxBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                             ZubBorderType borderType, const uint8_t* borderValue,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMaxBorder_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, const uint8_t* borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMaxBorder_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, uint16_t borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMaxBorder_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, const uint16_t* borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMaxBorder_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, const uint16_t* borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMaxBorder_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                               int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                               ZubBorderType borderType,
                                               const uint16_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMaxBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, int16_t borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMaxBorder_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, const int16_t* borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMaxBorder_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, const int16_t* borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMaxBorder_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                               int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                               ZubBorderType borderType, const int16_t* borderValue,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMaxBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, float borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMaxBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, const float* borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMaxBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, const float* borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMaxBorder_32f_AC4R(const float* pSrc, int srcStep, float* pDst,
                                               int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                               ZubBorderType borderType, const float* borderValue,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMinBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                             ZubBorderType borderType, uint8_t borderValue,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMinBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                             ZubBorderType borderType, const uint8_t* borderValue,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMinBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                             ZubBorderType borderType, const uint8_t* borderValue,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMinBorder_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, const uint8_t* borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMinBorder_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, uint16_t borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMinBorder_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, const uint16_t* borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMinBorder_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, const uint16_t* borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMinBorder_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                               int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                               ZubBorderType borderType,
                                               const uint16_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMinBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, int16_t borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMinBorder_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, const int16_t* borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMinBorder_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, const int16_t* borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMinBorder_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                               int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                               ZubBorderType borderType, const int16_t* borderValue,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMinBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, float borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMinBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, const float* borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMinBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, const float* borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMinBorder_32f_AC4R(const float* pSrc, int srcStep, float* pDst,
                                               int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                               ZubBorderType borderType, const float* borderValue,
                                               uint8_t* pBuffer);
/** @} */

/**
 * @name 3 by 3 dilation and erosion of doubles
 * @{
 */
/**
 * dst = the largest (Dilate) or smallest (Erode) of the nine source values centred on the pixel,
 * each a bit for bit copy of one of them. The row above and below the region and the column on
 * each side are read from memory; the destination must not overlap them. Steps are rounded down to
 * multiples of 8.
 *
 * @retval zubErrNullPtr       An image is null.
 * @retval zubErrStep          A step is below 1 (tested before the size).
 * @retval zubErrSize          The region's width or height is below 1.
 * @retval zubErrStepTooSmall  `srcStep` is below 8 * (width + 2), or `dstStep` below 8 * width.
 */
ZUB_API ZubResult zubiDilate3x3_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep,
                                        ZubRoiSize roiSize);
ZUB_API ZubResult zubiErode3x3_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep,
                                       ZubRoiSize roiSize);
/** @} */

/**
 * @name Size the work buffer of the bordered median
 * @{
 */
/**
 * The bytes that zubiFilterMedianBorder needs for the same region, mask, type and channels
 * (`AC4` counts as four), at any alignment, for any border type and in place.
 *
 * @retval zubErrNullPtr     `pBufferSize` is null.
 * @retval zubErrSize        The region's width or height is below 1.
 * @retval zubErrMaskSize    A side of the mask is below 1 or even.
 * @retval zubErrDataType    The type is not 8u, 16u or 16s, or 32f for one channel.
 * @retval zubErrNumChannels The channels are not 1, 3 or 4.
 * @retval zubErrTooBig      The size does not fit an int; `*pBufferSize` is set to 0.
 */
ZUB_API ZubResult zubiFilterMedianBorderGetBufferSize(ZubRoiSize roiSize, ZubRoiSize maskSize,
                                                      ZubDataType dataType, int numChannels,
                                                      int* pBufferSize);
/** @} */

/**
 * @name Bordered median
 * @{
 */
/**
 * dst = the middle value of each channel under a mask of odd sides, centred on the pixel; every
 * result is one of the window's values. Floats order by value, except in windows of other shapes
 * than 1x3, 1x5, 3x1, 5x1, 3x3 and 5x5, where they order by bit pattern: -0 below +0, and NaNs
 * beyond the infinities by their sign. Borders are zubBorderReplicate or zubBorderConstant with
 * any side flags, or zubBorderInMem alone.
 *
 * The one-channel forms work in place, with `pSrc` equal to `pDst` and equal steps. `AC4` leaves
 * the destination's alpha as it was.
 *
 * @retval zubErrNullPtr   An image or the buffer is null; or, in the layouts other than `C1`, the
 *                         mode is constant and `borderValue` is null (tested last).
 * @retval zubErrSize      The region's width or height is below 1.
 * @retval zubErrStepAlign One-channel 16u, 16s or 32f only: a step is not a whole number of
 *                         elements.
 * @retval zubErrMaskSize  A side of the mask is below 1 or even.
 * @retval zubErrBorder    The border type is not accepted; mirror borders are not.
 */
ZUB_API ZubResult zubiFilterMedianBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                int dstStep, ZubRoiSize roiSize,
                                                ZubRoiSize maskSize, ZubBorderType borderType,
                                                uint8_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMedianBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                int dstStep, ZubRoiSize roiSize,
                                                ZubRoiSize maskSize, ZubBorderType borderType,
                                                const uint8_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMedianBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                int dstStep, ZubRoiSize roiSize,
                                                ZubRoiSize maskSize, ZubBorderType borderType,
                                                const uint8_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMedianBorder_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                 int dstStep, ZubRoiSize roiSize,
                                                 ZubRoiSize maskSize, ZubBorderType borderType,
                                                 const uint8_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMedianBorder_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                                 int dstStep, ZubRoiSize roiSize,
                                                 ZubRoiSize maskSize, ZubBorderType borderType,
                                                 uint16_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMedianBorder_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                                 int dstStep, ZubRoiSize roiSize,
                                                 ZubRoiSize maskSize, ZubBorderType borderType,
                                                 const uint16_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMedianBorder_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                                 int dstStep, ZubRoiSize roiSize,
                                                 ZubRoiSize maskSize, ZubBorderType borderType,
                                                 const uint16_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMedianBorder_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                                  int dstStep, ZubRoiSize roiSize,
                                                  ZubRoiSize maskSize, ZubBorderType borderType,
                                                  const uint16_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMedianBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                 int dstStep, ZubRoiSize roiSize,
                                                 ZubRoiSize maskSize, ZubBorderType borderType,
                                                 int16_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMedianBorder_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                 int dstStep, ZubRoiSize roiSize,
                                                 ZubRoiSize maskSize, ZubBorderType borderType,
                                                 const int16_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMedianBorder_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                 int dstStep, ZubRoiSize roiSize,
                                                 ZubRoiSize maskSize, ZubBorderType borderType,
                                                 const int16_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMedianBorder_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                  int dstStep, ZubRoiSize roiSize,
                                                  ZubRoiSize maskSize, ZubBorderType borderType,
                                                  const int16_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMedianBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                                 int dstStep, ZubRoiSize roiSize,
                                                 ZubRoiSize maskSize, ZubBorderType borderType,
                                                 float borderValue, uint8_t* pBuffer);
/** @} */

/**
 * @name Cross-shaped median
 * @{
 */
/**
 * dst = the middle value of each channel under the cross of 5 (`mask` zubMask3x3) or 9 pixels
 * (zubMask5x5) centred on the pixel. The arms' pixels beyond the region are read from memory;
 * the destination must not overlap the source. `AC4` leaves the destination's alpha as it was.
 *
 * @retval zubErrNullPtr  An image is null.
 * @retval zubErrSize     The region's width or height is below 1.
 * @retval zubErrStep     A step is below 1.
 * @retval zubErrMaskSize `mask` is neither zubMask3x3 nor zubMask5x5.
 */
ZUB_API ZubResult zubiFilterMedianCross_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                               int dstStep, ZubRoiSize dstRoiSize,
                                               ZubMaskSize mask);
ZUB_API ZubResult zubiFilterMedianCross_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                               int dstStep, ZubRoiSize dstRoiSize,
                                               ZubMaskSize mask);
ZUB_API ZubResult zubiFilterMedianCross_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                int dstStep, ZubRoiSize dstRoiSize,
                                                ZubMaskSize mask);
ZUB_API ZubResult zubiFilterMedianCross_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                                int dstStep, ZubRoiSize dstRoiSize,
                                                ZubMaskSize mask);
ZUB_API ZubResult zubiFilterMedianCross_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                                int dstStep, ZubRoiSize dstRoiSize,
                                                ZubMaskSize mask);
ZUB_API ZubResult zubiFilterMedianCross_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                                 int dstStep, ZubRoiSize dstRoiSize,
                                                 ZubMaskSize mask);
ZUB_API ZubResult zubiFilterMedianCross_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                int dstStep, ZubRoiSize dstRoiSize,
                                                ZubMaskSize mask);
ZUB_API ZubResult zubiFilterMedianCross_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                int dstStep, ZubRoiSize dstRoiSize,
                                                ZubMaskSize mask);
ZUB_API ZubResult zubiFilterMedianCross_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                 int dstStep, ZubRoiSize dstRoiSize,
                                                 ZubMaskSize mask);
/** @} */

/**
 * @name Weighted-centre 3 by 3 median
 * @{
 */
/**
 * dst = the median of the eight neighbours and w copies of the pixel itself, where w is `weight`,
 * less one if it is even: the pixel limited to the range from the ((9 - w) / 2)-th to the
 * ((9 + w) / 2)-th smallest neighbour. From w = 9 the region is copied. The neighbours beyond the
 * region are read from memory.
 *
 * @retval zubWarnEvenWeight The weight was even; the result is complete.
 * @retval zubErrNullPtr     An image is null.
 * @retval zubErrSize        The region's width or height is below 1.
 * @retval zubErrStep        A step is below 1.
 * @retval zubErrWeight      `weight` is below 1.
 */
ZUB_API ZubResult zubiFilterMedianWeightedCenter3x3_8u_C1R(const uint8_t* pSrc, int srcStep,
                                                           uint8_t* pDst, int dstStep,
                                                           ZubRoiSize dstRoiSize, int weight);
/** @} */

/**
 * @name Size the work buffer of the anchored float medians
 * @{
 */
/**
 * 32f: 4 * mw * mh bytes; 64f: 136 * mw * mh + 200. The region and the channels do not matter.
 *
 * @retval zubErrNullPtr     `pBufferSize` is null.
 * @retval zubErrSize        The region's width or height is below 1.
 * @retval zubErrMaskSize    A side of the mask is below 1 or even.
 * @retval zubErrNumChannels The channels are not 1, 3 or 4.
 * @retval zubErrTooBig      The size does not fit an int; `*pBufferSize` is left as it was.
 */
ZUB_API ZubResult zubiFilterMedianGetBufferSize_32f(ZubRoiSize dstRoiSize, ZubRoiSize maskSize,
                                                    int numChannels, int* pBufferSize);
ZUB_API ZubResult zubiFilterMedianGetBufferSize_64f(ZubRoiSize dstRoiSize, ZubRoiSize maskSize,
                                                    int numChannels, int* pBufferSize);
/** @} */

/**
 * @name Anchored float medians
 * @{
 */
/**
 * dst = the middle value of each channel of the mw by mh window whose pixel (`anchor.x`,
 * `anchor.y`) lies on the result's pixel; the windows are read from memory. Steps are rounded
 * down to whole elements. The 3x1, 5x1, 1x3, 1x5, 3x3 and 5x5 masks order by value; other masks
 * order by bit pattern, -0 below +0 and NaNs beyond the infinities by their sign. The 32f forms
 * want the buffer only for those other masks; the 64f form always.
 *
 * @retval zubErrNullPtr  An image is null, or the buffer where it is wanted (32f: tested last).
 * @retval zubErrSize     The region's width or height is below 1.
 * @retval zubErrStep     A step is below 1; or, 32f only, `srcStep` is shorter than a window's row
 *                        of pixels, (width + mw - 1) pixels.
 * @retval zubErrMaskSize A side of the mask is below 1 or even.
 * @retval zubErrAnchor   The anchor lies outside the mask.
 */
ZUB_API ZubResult zubiFilterMedian_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                           ZubRoiSize dstRoiSize, ZubRoiSize maskSize,
                                           ZubRoiPoint anchor, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMedian_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                           ZubRoiSize dstRoiSize, ZubRoiSize maskSize,
                                           ZubRoiPoint anchor, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterMedian_64f_C1R(const double* pSrc, int srcStep, double* pDst,
                                           int dstStep, ZubRoiSize dstRoiSize, ZubRoiSize maskSize,
                                           ZubRoiPoint anchor, uint8_t* pBuffer);
/** @} */

/**
 * @name Colour median
 * @{
 */
/**
 * dst = the pixel of the 3 by 3 (`mask` zubMask3x3) or 5 by 5 window (zubMask5x5) centred on the
 * result's pixel whose colour has the least sum of city-block distances to the other colours of
 * the window; ties go to the first in row-major order. The sums are exact for integers and in
 * single precision for floats. The colour is copied bit for bit; `AC4` keeps the destination's
 * alpha and ignores the source's. The window's pixels beyond the region are read from memory; the
 * destination must not overlap the source.
 *
 * @retval zubErrNullPtr  An image is null.
 * @retval zubErrSize     The region's width or height is below 1.
 * @retval zubErrStep     A step is below 1.
 * @retval zubErrMaskSize `mask` is neither zubMask3x3 nor zubMask5x5.
 */
ZUB_API ZubResult zubiFilterMedianColor_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                               int dstStep, ZubRoiSize roiSize, ZubMaskSize mask);
ZUB_API ZubResult zubiFilterMedianColor_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                int dstStep, ZubRoiSize roiSize, ZubMaskSize mask);
ZUB_API ZubResult zubiFilterMedianColor_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                int dstStep, ZubRoiSize roiSize, ZubMaskSize mask);
ZUB_API ZubResult zubiFilterMedianColor_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                 int dstStep, ZubRoiSize roiSize, ZubMaskSize mask);
ZUB_API ZubResult zubiFilterMedianColor_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                                int dstStep, ZubRoiSize roiSize, ZubMaskSize mask);
ZUB_API ZubResult zubiFilterMedianColor_32f_AC4R(const float* pSrc, int srcStep, float* pDst,
                                                 int dstStep, ZubRoiSize roiSize, ZubMaskSize mask);
/** @} */

/**
 * @name Deinterlacing
 * @{
 */
/**
 * Rebuilds the odd rows of an interlaced 8u frame and copies the even rows. For an odd row y, with
 * s taken in the pixel's column and a = s(y - 1), b = s(y + 1):
 *
 *     t = 8 * s(y) - 4 * (s(y - 2) + s(y + 2))
 *     v = floor((s(y - 3) + 7 * a + 7 * b + s(y + 3) + t + 8) / 16)
 *
 * If |t| < `threshold`, v is held between a and b; it then saturates to 0..255. A row beyond the
 * frame stands for the nearest row of the same parity inside it. Only the frame is read; the
 * destination must not overlap it. Steps may have any value.
 *
 * @retval zubErrNullPtr An image is null.
 * @retval zubErrSize    The width is below 1, or the height is odd or below 8.
 */
ZUB_API ZubResult zubiDeinterlaceFilterCAVT_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                   int dstStep, uint16_t threshold,
                                                   ZubRoiSize roiSize);
/** @} */

ZUB_END_DECLS

#endif
