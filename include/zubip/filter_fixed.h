/**
 * @file
 * Filters with built-in kernels: Laplace, high-pass and sharpening filters of images with one to
 * four channels, derivative filters of one-channel images, and gradient vectors.
 *
 * **Borders.** `borderType` names a mode with any of the side flags, or is zubBorderInMem alone.
 * On a flagged side the pixels that the kernel reaches are read from memory; the mode then extends
 * the region together with those sides, corners included. A constant border reads `borderValue`
 * only where some side is not in memory.
 *
 * **Work buffers.** Query the size with the arguments of the call, then pass a buffer of at least
 * that size, at any alignment, to calls on regions of that size or smaller. The buffer keeps
 * nothing between calls.
 */
#ifndef ZUBIP_FILTER_FIXED_H
#define ZUBIP_FILTER_FIXED_H

#include "types.h"

ZUB_BEGIN_DECLS

/**
 * @name Size the work buffer of a Laplace, high-pass or sharpening filter
 * `srcDataType` and `dstDataType` are both zubType8u, zubType16s or zubType32f, and `AC4` counts
 * as four channels. Sharpening takes only zubMask3x3.
 *
 * The 5x5 high-pass query checks only that `pBufferSize` is set, that the region is not negative
 * and that there is a channel; it sizes elements by `dstDataType`.
 *
 * @retval zubErrNullPtr     `pBufferSize` is null.
 * @retval zubErrSize        The region's width or height is below 1 (below 0 for the 5x5
 * high-pass).
 * @retval zubErrMaskSize    The mask is not accepted. The high-pass and sharpening queries test
 *                           this first.
 * @retval zubErrDataType    The types are not accepted or differ.
 * @retval zubErrNumChannels The channels are not 1, 3 or 4 (below 1 for the 5x5 high-pass).
 * @retval zubErrTooBig      The size does not fit an int.
 * @{
 */
ZUB_API ZubResult zubiFilterLaplaceBorderGetBufferSize(ZubRoiSize roiSize, ZubMaskSize mask,
                                                       ZubDataType srcDataType,
                                                       ZubDataType dstDataType, int numChannels,
                                                       int* pBufferSize);
ZUB_API ZubResult zubiFilterHipassBorderGetBufferSize(ZubRoiSize roiSize, ZubMaskSize mask,
                                                      ZubDataType srcDataType,
                                                      ZubDataType dstDataType, int numChannels,
                                                      int* pBufferSize);
ZUB_API ZubResult zubiFilterSharpenBorderGetBufferSize(ZubRoiSize roiSize, ZubMaskSize mask,
                                                       ZubDataType srcDataType,
                                                       ZubDataType dstDataType, int numChannels,
                                                       int* pBufferSize);
/** @} */

/**
 * @name Laplace, high-pass and sharpening filters
 * Each channel on its own, from the window around the pixel:
 * - Laplace 3x3, and high-pass 3x3: 8 x centre minus the eight neighbours.
 * - Laplace 5x5: the rows -1 -3 -4 -3 -1 / -3 0 6 0 -3 / -4 6 20 6 -4 / -3 0 6 0 -3 /
 *   -1 -3 -4 -3 -1.
 * - High-pass 5x5: 24 x centre minus the 24 neighbours.
 * - Sharpen 3x3: (16 x centre minus the eight neighbours) / 8, halves to even; zubMask3x3 only.
 *
 * Integers are exact and saturate at the store, so 8u responses below 0 are 0. Floats are single
 * precision in a fixed order and never clamped; the 5x5 high-pass carries the rounding of its
 * column sums down the rows, and in `C4` and `AC4` that of its window sums along them.
 *
 * `borderType` is zubBorderReplicate or zubBorderConstant with any side flags, or zubBorderInMem.
 * `borderValue` is one element for `C1`, three for `C3` and `AC4`, four for `C4`; the pointer may
 * be null where it is not read. `AC4` leaves the destination's alpha as it was. Steps are not
 * checked and may be negative; the destination must not overlap the source.
 *
 * @retval zubErrNullPtr  `pSrc`, `pDst` or `pBuffer` is null, or a needed `borderValue` pointer.
 * @retval zubErrSize     The region's width or height is below 1.
 * @retval zubErrMaskSize The mask is neither zubMask3x3 nor zubMask5x5.
 * @retval zubErrBorder   The border type is not accepted.
 * @{
 */
ZUB_API ZubResult zubiFilterLaplaceBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                 int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                 ZubBorderType borderType, uint8_t borderValue,
                                                 uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterLaplaceBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                 int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                 ZubBorderType borderType,
                                                 const uint8_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterLaplaceBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                 int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                 ZubBorderType borderType,
                                                 const uint8_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterLaplaceBorder_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                  int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                  ZubBorderType borderType,
                                                  const uint8_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterLaplaceBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                  int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                  ZubBorderType borderType, int16_t borderValue,
                                                  uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterLaplaceBorder_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                  int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                  ZubBorderType borderType,
                                                  const int16_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterLaplaceBorder_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                  int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                  ZubBorderType borderType,
                                                  const int16_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterLaplaceBorder_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                   int dstStep, ZubRoiSize roiSize,
                                                   ZubMaskSize mask, ZubBorderType borderType,
                                                   const int16_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterLaplaceBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                                  int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                  ZubBorderType borderType, float borderValue,
                                                  uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterLaplaceBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                                  int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                  ZubBorderType borderType,
                                                  const float* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterLaplaceBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst,
                                                  int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                  ZubBorderType borderType,
                                                  const float* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterLaplaceBorder_32f_AC4R(const float* pSrc, int srcStep, float* pDst,
                                                   int dstStep, ZubRoiSize roiSize,
                                                   ZubMaskSize mask, ZubBorderType borderType,
                                                   const float* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterHipassBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                ZubBorderType borderType, uint8_t borderValue,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterHipassBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                ZubBorderType borderType,
                                                const uint8_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterHipassBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                ZubBorderType borderType,
                                                const uint8_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterHipassBorder_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                 int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                 ZubBorderType borderType,
                                                 const uint8_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterHipassBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                 int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                 ZubBorderType borderType, int16_t borderValue,
                                                 uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterHipassBorder_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                 int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                 ZubBorderType borderType,
                                                 const int16_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterHipassBorder_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                 int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                 ZubBorderType borderType,
                                                 const int16_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterHipassBorder_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                  int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                  ZubBorderType borderType,
                                                  const int16_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterHipassBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                                 int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                 ZubBorderType borderType, float borderValue,
                                                 uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterHipassBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                                 int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                 ZubBorderType borderType, const float* borderValue,
                                                 uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterHipassBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst,
                                                 int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                 ZubBorderType borderType, const float* borderValue,
                                                 uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterHipassBorder_32f_AC4R(const float* pSrc, int srcStep, float* pDst,
                                                  int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                  ZubBorderType borderType,
                                                  const float* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSharpenBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                 int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                 ZubBorderType borderType, uint8_t borderValue,
                                                 uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSharpenBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                 int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                 ZubBorderType borderType,
                                                 const uint8_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSharpenBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                 int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                 ZubBorderType borderType,
                                                 const uint8_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSharpenBorder_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                  int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                  ZubBorderType borderType,
                                                  const uint8_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSharpenBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                  int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                  ZubBorderType borderType, int16_t borderValue,
                                                  uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSharpenBorder_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                  int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                  ZubBorderType borderType,
                                                  const int16_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSharpenBorder_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                  int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                  ZubBorderType borderType,
                                                  const int16_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSharpenBorder_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                   int dstStep, ZubRoiSize roiSize,
                                                   ZubMaskSize mask, ZubBorderType borderType,
                                                   const int16_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSharpenBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                                  int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                  ZubBorderType borderType, float borderValue,
                                                  uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSharpenBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                                  int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                  ZubBorderType borderType,
                                                  const float* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSharpenBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst,
                                                  int dstStep, ZubRoiSize roiSize, ZubMaskSize mask,
                                                  ZubBorderType borderType,
                                                  const float* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSharpenBorder_32f_AC4R(const float* pSrc, int srcStep, float* pDst,
                                                   int dstStep, ZubRoiSize roiSize,
                                                   ZubMaskSize mask, ZubBorderType borderType,
                                                   const float* borderValue, uint8_t* pBuffer);
/** @} */

ZUB_END_DECLS

#endif
