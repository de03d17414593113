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
 * @{
 */
/**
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
 * @{
 */
/**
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

/**
 * @name Size the work buffer of a derivative filter
 * @{
 */
/**
 * The types are 8u into 16s, 16s into 16s or 32f into 32f, with one channel. The Scharr, Prewitt
 * and Roberts queries test first for zubMask3x3, and the second-derivative and `SobelNegVert`
 * queries for a source that is not 16s.
 *
 * @retval zubErrNullPtr     `pBufferSize` is null.
 * @retval zubErrSize        The region's width or height is below 1.
 * @retval zubErrMaskSize    The mask is neither zubMask3x3 nor zubMask5x5, or not accepted.
 * @retval zubErrDataType    The types are not accepted.
 * @retval zubErrNumChannels The channels are not 1.
 * @retval zubErrTooBig      The size does not fit an int.
 */
ZUB_API ZubResult zubiFilterSobelVertBorderGetBufferSize(ZubRoiSize roiSize, ZubMaskSize mask,
                                                         ZubDataType srcDataType,
                                                         ZubDataType dstDataType, int numChannels,
                                                         int* pBufferSize);
ZUB_API ZubResult zubiFilterSobelHorizBorderGetBufferSize(ZubRoiSize roiSize, ZubMaskSize mask,
                                                          ZubDataType srcDataType,
                                                          ZubDataType dstDataType, int numChannels,
                                                          int* pBufferSize);
ZUB_API ZubResult zubiFilterSobelVertSecondBorderGetBufferSize(ZubRoiSize roiSize, ZubMaskSize mask,
                                                               ZubDataType srcDataType,
                                                               ZubDataType dstDataType,
                                                               int numChannels, int* pBufferSize);
ZUB_API ZubResult zubiFilterSobelHorizSecondBorderGetBufferSize(ZubRoiSize roiSize,
                                                                ZubMaskSize mask,
                                                                ZubDataType srcDataType,
                                                                ZubDataType dstDataType,
                                                                int numChannels, int* pBufferSize);
ZUB_API ZubResult zubiFilterSobelNegVertBorderGetBufferSize(ZubRoiSize roiSize, ZubMaskSize mask,
                                                            ZubDataType srcDataType,
                                                            ZubDataType dstDataType,
                                                            int numChannels, int* pBufferSize);
ZUB_API ZubResult zubiFilterScharrVertMaskBorderGetBufferSize(ZubRoiSize roiSize, ZubMaskSize mask,
                                                              ZubDataType srcDataType,
                                                              ZubDataType dstDataType,
                                                              int numChannels, int* pBufferSize);
ZUB_API ZubResult zubiFilterScharrHorizMaskBorderGetBufferSize(ZubRoiSize roiSize, ZubMaskSize mask,
                                                               ZubDataType srcDataType,
                                                               ZubDataType dstDataType,
                                                               int numChannels, int* pBufferSize);
ZUB_API ZubResult zubiFilterPrewittVertBorderGetBufferSize(ZubRoiSize roiSize, ZubMaskSize mask,
                                                           ZubDataType srcDataType,
                                                           ZubDataType dstDataType, int numChannels,
                                                           int* pBufferSize);
ZUB_API ZubResult zubiFilterPrewittHorizBorderGetBufferSize(ZubRoiSize roiSize, ZubMaskSize mask,
                                                            ZubDataType srcDataType,
                                                            ZubDataType dstDataType,
                                                            int numChannels, int* pBufferSize);
ZUB_API ZubResult zubiFilterRobertsDownBorderGetBufferSize(ZubRoiSize roiSize, ZubMaskSize mask,
                                                           ZubDataType srcDataType,
                                                           ZubDataType dstDataType, int numChannels,
                                                           int* pBufferSize);
ZUB_API ZubResult zubiFilterRobertsUpBorderGetBufferSize(ZubRoiSize roiSize, ZubMaskSize mask,
                                                         ZubDataType srcDataType,
                                                         ZubDataType dstDataType, int numChannels,
                                                         int* pBufferSize);
/** @} */

/**
 * @name Derivative filters
 * @{
 */
/**
 * The correlation of a one-channel image with a matrix, exact in integers and stored without
 * scaling: 8u into 16s never saturates, 16s saturates at the store. Floats are single precision,
 * grouped by the separable form below; an interior read from a separate destination with a
 * source step of at least 16 bytes applies the vertical operator first, everything else the
 * horizontal one, so the last bits may differ between the two.
 *
 * The 3x3 matrices are products of a vertical and a horizontal vector (5x5 Sobel forms
 * alike, with 1 4 6 4 1 smoothing, 1 2 0 -2 -1 differences and 1 0 -2 0 1 second differences):
 * - `SobelVert`: 1 2 1 down, 1 0 -1 across, so left minus right; `SobelNegVert` is right minus
 * left.
 * - `SobelHoriz`: -1 0 1 down, 1 2 1 across, so bottom minus top.
 * - `ScharrVert`: 3 10 3 down, right minus left; `ScharrHoriz`: bottom minus top, 3 10 3 across.
 * - `PrewittVert`: 1 1 1 down, left minus right; `PrewittHoriz`: bottom minus top, 1 1 1 across.
 * - `SobelVertSecond`: 1 2 1 down, 1 -2 1 across; `SobelHorizSecond`: 1 -2 1 down, 1 2 1 across.
 * - `RobertsDown`: the pixel minus its upper-left neighbour; `RobertsUp`: minus its upper-right.
 *
 * The Sobel forms take zubMask3x3 and zubMask5x5, the others zubMask3x3. `borderType` is
 * zubBorderReplicate, zubBorderMirror or zubBorderConstant with any side flags, or
 * zubBorderInMem. Steps may be negative. 16s and 32f work in place when `pDst` is `pSrc` with the
 * same step; no other overlap is allowed.
 *
 * @retval zubErrNullPtr   `pSrc`, `pDst` or `pBuffer` is null.
 * @retval zubErrSize      The region's width or height is below 1.
 * @retval zubErrStepAlign A step is not a whole number of elements (8u: the destination's only).
 * @retval zubErrMaskSize  The mask is not accepted.
 * @retval zubErrBorder    The border type is not accepted.
 */
ZUB_API ZubResult zubiFilterSobelVertBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep,
                                                      int16_t* pDst, int dstStep,
                                                      ZubRoiSize roiSize, ZubMaskSize mask,
                                                      ZubBorderType borderType, uint8_t borderValue,
                                                      uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSobelHorizBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep,
                                                       int16_t* pDst, int dstStep,
                                                       ZubRoiSize roiSize, ZubMaskSize mask,
                                                       ZubBorderType borderType,
                                                       uint8_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterScharrVertMaskBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep,
                                                           int16_t* pDst, int dstStep,
                                                           ZubRoiSize roiSize, ZubMaskSize mask,
                                                           ZubBorderType borderType,
                                                           uint8_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterScharrHorizMaskBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep,
                                                            int16_t* pDst, int dstStep,
                                                            ZubRoiSize roiSize, ZubMaskSize mask,
                                                            ZubBorderType borderType,
                                                            uint8_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterPrewittVertBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep,
                                                        int16_t* pDst, int dstStep,
                                                        ZubRoiSize roiSize, ZubMaskSize mask,
                                                        ZubBorderType borderType,
                                                        uint8_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterPrewittHorizBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep,
                                                         int16_t* pDst, int dstStep,
                                                         ZubRoiSize roiSize, ZubMaskSize mask,
                                                         ZubBorderType borderType,
                                                         uint8_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterRobertsDownBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep,
                                                        int16_t* pDst, int dstStep,
                                                        ZubRoiSize roiSize, ZubMaskSize mask,
                                                        ZubBorderType borderType,
                                                        uint8_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterRobertsUpBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep,
                                                      int16_t* pDst, int dstStep,
                                                      ZubRoiSize roiSize, ZubMaskSize mask,
                                                      ZubBorderType borderType, uint8_t borderValue,
                                                      uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSobelVertSecondBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep,
                                                            int16_t* pDst, int dstStep,
                                                            ZubRoiSize roiSize, ZubMaskSize mask,
                                                            ZubBorderType borderType,
                                                            uint8_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSobelHorizSecondBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep,
                                                             int16_t* pDst, int dstStep,
                                                             ZubRoiSize roiSize, ZubMaskSize mask,
                                                             ZubBorderType borderType,
                                                             uint8_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSobelNegVertBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep,
                                                         int16_t* pDst, int dstStep,
                                                         ZubRoiSize roiSize, ZubMaskSize mask,
                                                         ZubBorderType borderType,
                                                         uint8_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSobelVertBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                    int dstStep, ZubRoiSize roiSize,
                                                    ZubMaskSize mask, ZubBorderType borderType,
                                                    int16_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSobelHorizBorder_16s_C1R(const int16_t* pSrc, int srcStep,
                                                     int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                                     ZubMaskSize mask, ZubBorderType borderType,
                                                     int16_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterScharrVertMaskBorder_16s_C1R(const int16_t* pSrc, int srcStep,
                                                         int16_t* pDst, int dstStep,
                                                         ZubRoiSize roiSize, ZubMaskSize mask,
                                                         ZubBorderType borderType,
                                                         int16_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterScharrHorizMaskBorder_16s_C1R(const int16_t* pSrc, int srcStep,
                                                          int16_t* pDst, int dstStep,
                                                          ZubRoiSize roiSize, ZubMaskSize mask,
                                                          ZubBorderType borderType,
                                                          int16_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterPrewittVertBorder_16s_C1R(const int16_t* pSrc, int srcStep,
                                                      int16_t* pDst, int dstStep,
                                                      ZubRoiSize roiSize, ZubMaskSize mask,
                                                      ZubBorderType borderType, int16_t borderValue,
                                                      uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterPrewittHorizBorder_16s_C1R(const int16_t* pSrc, int srcStep,
                                                       int16_t* pDst, int dstStep,
                                                       ZubRoiSize roiSize, ZubMaskSize mask,
                                                       ZubBorderType borderType,
                                                       int16_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterRobertsDownBorder_16s_C1R(const int16_t* pSrc, int srcStep,
                                                      int16_t* pDst, int dstStep,
                                                      ZubRoiSize roiSize, ZubMaskSize mask,
                                                      ZubBorderType borderType, int16_t borderValue,
                                                      uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterRobertsUpBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                    int dstStep, ZubRoiSize roiSize,
                                                    ZubMaskSize mask, ZubBorderType borderType,
                                                    int16_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSobelVertBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                                    int dstStep, ZubRoiSize roiSize,
                                                    ZubMaskSize mask, ZubBorderType borderType,
                                                    float borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSobelHorizBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                                     int dstStep, ZubRoiSize roiSize,
                                                     ZubMaskSize mask, ZubBorderType borderType,
                                                     float borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterScharrVertMaskBorder_32f_C1R(const float* pSrc, int srcStep,
                                                         float* pDst, int dstStep,
                                                         ZubRoiSize roiSize, ZubMaskSize mask,
                                                         ZubBorderType borderType,
                                                         float borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterScharrHorizMaskBorder_32f_C1R(const float* pSrc, int srcStep,
                                                          float* pDst, int dstStep,
                                                          ZubRoiSize roiSize, ZubMaskSize mask,
                                                          ZubBorderType borderType,
                                                          float borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterPrewittVertBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                                      int dstStep, ZubRoiSize roiSize,
                                                      ZubMaskSize mask, ZubBorderType borderType,
                                                      float borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterPrewittHorizBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                                       int dstStep, ZubRoiSize roiSize,
                                                       ZubMaskSize mask, ZubBorderType borderType,
                                                       float borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterRobertsDownBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                                      int dstStep, ZubRoiSize roiSize,
                                                      ZubMaskSize mask, ZubBorderType borderType,
                                                      float borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterRobertsUpBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                                    int dstStep, ZubRoiSize roiSize,
                                                    ZubMaskSize mask, ZubBorderType borderType,
                                                    float borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSobelVertSecondBorder_32f_C1R(const float* pSrc, int srcStep,
                                                          float* pDst, int dstStep,
                                                          ZubRoiSize roiSize, ZubMaskSize mask,
                                                          ZubBorderType borderType,
                                                          float borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSobelHorizSecondBorder_32f_C1R(const float* pSrc, int srcStep,
                                                           float* pDst, int dstStep,
                                                           ZubRoiSize roiSize, ZubMaskSize mask,
                                                           ZubBorderType borderType,
                                                           float borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSobelNegVertBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                                       int dstStep, ZubRoiSize roiSize,
                                                       ZubMaskSize mask, ZubBorderType borderType,
                                                       float borderValue, uint8_t* pBuffer);
/** @} */

/**
 * @name Size the work buffer of a gradient
 * @{
 */
/**
 * `dataType` is the source's: zubType8u, zubType16u, zubType16s or zubType32f, with one or three
 * channels. The Sobel magnitude filter's query first tests the mask, the norm and the types (8u
 * into 16s, 16u, 16s or 32f into 32f) and the one channel, and then asks the gradient's.
 *
 * @retval zubErrNullPtr     `pBufferSize` is null.
 * @retval zubErrSize        The region's width or height is below 1.
 * @retval zubErrMaskSize    The mask is neither zubMask3x3 nor zubMask5x5.
 * @retval zubErrBadArgument The norm is neither zubNormL1 nor zubNormL2 (Sobel filter).
 * @retval zubErrDataType    The types are not accepted.
 * @retval zubErrNumChannels The channels are not accepted.
 * @retval zubErrTooBig      The size does not fit an int.
 */
ZUB_API ZubResult zubiGradientVectorGetBufferSize(ZubRoiSize roiSize, ZubMaskSize maskSize,
                                                  ZubDataType dataType, int numChannels,
                                                  int* pBufferSize);
ZUB_API ZubResult zubiFilterSobelGetBufferSize(ZubRoiSize roiSize, ZubMaskSize maskSize,
                                               ZubNormType normType, ZubDataType srcDataType,
                                               ZubDataType dstDataType, int numChannels,
                                               int* pBufferSize);
/** @} */

/**
 * @name Gradient vectors
 * @{
 */
/**
 * Any of four one-channel outputs, each skipped where its pointer is null (and its step then not
 * examined): gx, gy, the magnitude by `normType` (zubNormL1 |gx| + |gy|, zubNormL2 the root of
 * gx^2 + gy^2, rounded to nearest in 16s) and the angle atan2(gy, gx) in radians.
 *
 * gy is bottom minus top; gx is left minus right for Prewitt and Sobel, right minus left for
 * Scharr. Prewitt and Scharr take zubMask3x3, Sobel also zubMask5x5; the weights are those of the
 * derivative filters. 8u sources give exact 16s derivatives, 16u and 16s exact float ones; 32f
 * sums are single precision in that operator's columns-first grouping, the three-channel 3x3
 * Sobel adding the centre to each neighbour rather than doubling it. `C3C1` keeps at each pixel
 * the channel with the largest gx^2 + gy^2 (exact in 8u, floats otherwise); ties and NaN keep
 * the lower channel.
 *
 * The float L2 magnitude rounds each square and their sum s. From the first magnitude of each row
 * of a piece, each block of 16 takes one Newton step from the processor's reciprocal root
 * estimate e, s.e.(3 - s.e.e)/2, so its last bits may vary between processors; a block with a
 * zero, infinite or NaN sum, and the magnitudes after the last block, take the correctly rounded
 * root.
 *
 * `borderType` is zubBorderReplicate, zubBorderMirror or zubBorderConstant with any side flags,
 * or zubBorderInMem. `borderValue` is one element, or a pointer to three for `C3C1`, which must
 * be set whatever the border. Steps are at least 1; the outputs must not overlap the source.
 *
 * @retval zubErrBorder      The border type is not accepted. This is tested first.
 * @retval zubErrNullPtr     `pSrc` or `pBuffer` is null, or the `C3C1` border value pointer.
 * @retval zubErrStep        A step of the source or of a wanted output is below 1.
 * @retval zubErrStepAlign   Such a step is not a whole number of elements.
 * @retval zubErrBadArgument The magnitude is wanted with another norm.
 * @retval zubErrSize        The region's width or height is below 1.
 * @retval zubErrMaskSize    The mask is not accepted.
 */
ZUB_API ZubResult zubiGradientVectorPrewitt_8u16s_C1R(
    const uint8_t* pSrc, int srcStep, int16_t* pGx, int gxStep, int16_t* pGy, int gyStep,
    int16_t* pMag, int magStep, float* pAngle, int angleStep, ZubRoiSize roiSize,
    ZubMaskSize maskSize, ZubNormType normType, ZubBorderType borderType, uint8_t borderValue,
    uint8_t* pBuffer);
ZUB_API ZubResult zubiGradientVectorPrewitt_8u16s_C3C1R(
    const uint8_t* pSrc, int srcStep, int16_t* pGx, int gxStep, int16_t* pGy, int gyStep,
    int16_t* pMag, int magStep, float* pAngle, int angleStep, ZubRoiSize roiSize,
    ZubMaskSize maskSize, ZubNormType normType, ZubBorderType borderType,
    const uint8_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiGradientVectorPrewitt_16s32f_C1R(
    const int16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag,
    int magStep, float* pAngle, int angleStep, ZubRoiSize roiSize, ZubMaskSize maskSize,
    ZubNormType normType, ZubBorderType borderType, int16_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiGradientVectorPrewitt_16s32f_C3C1R(
    const int16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag,
    int magStep, float* pAngle, int angleStep, ZubRoiSize roiSize, ZubMaskSize maskSize,
    ZubNormType normType, ZubBorderType borderType, const int16_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiGradientVectorPrewitt_16u32f_C1R(
    const uint16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag,
    int magStep, float* pAngle, int angleStep, ZubRoiSize roiSize, ZubMaskSize maskSize,
    ZubNormType normType, ZubBorderType borderType, uint16_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiGradientVectorPrewitt_16u32f_C3C1R(
    const uint16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag,
    int magStep, float* pAngle, int angleStep, ZubRoiSize roiSize, ZubMaskSize maskSize,
    ZubNormType normType, ZubBorderType borderType, const uint16_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiGradientVectorPrewitt_32f_C1R(const float* pSrc, int srcStep, float* pGx,
                                                    int gxStep, float* pGy, int gyStep, float* pMag,
                                                    int magStep, float* pAngle, int angleStep,
                                                    ZubRoiSize roiSize, ZubMaskSize maskSize,
                                                    ZubNormType normType, ZubBorderType borderType,
                                                    float borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiGradientVectorPrewitt_32f_C3C1R(
    const float* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag,
    int magStep, float* pAngle, int angleStep, ZubRoiSize roiSize, ZubMaskSize maskSize,
    ZubNormType normType, ZubBorderType borderType, const float* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiGradientVectorScharr_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pGx,
                                                     int gxStep, int16_t* pGy, int gyStep,
                                                     int16_t* pMag, int magStep, float* pAngle,
                                                     int angleStep, ZubRoiSize roiSize,
                                                     ZubMaskSize maskSize, ZubNormType normType,
                                                     ZubBorderType borderType, uint8_t borderValue,
                                                     uint8_t* pBuffer);
ZUB_API ZubResult zubiGradientVectorScharr_8u16s_C3C1R(
    const uint8_t* pSrc, int srcStep, int16_t* pGx, int gxStep, int16_t* pGy, int gyStep,
    int16_t* pMag, int magStep, float* pAngle, int angleStep, ZubRoiSize roiSize,
    ZubMaskSize maskSize, ZubNormType normType, ZubBorderType borderType,
    const uint8_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiGradientVectorScharr_16s32f_C1R(
    const int16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag,
    int magStep, float* pAngle, int angleStep, ZubRoiSize roiSize, ZubMaskSize maskSize,
    ZubNormType normType, ZubBorderType borderType, int16_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiGradientVectorScharr_16s32f_C3C1R(
    const int16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag,
    int magStep, float* pAngle, int angleStep, ZubRoiSize roiSize, ZubMaskSize maskSize,
    ZubNormType normType, ZubBorderType borderType, const int16_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiGradientVectorScharr_16u32f_C1R(
    const uint16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag,
    int magStep, float* pAngle, int angleStep, ZubRoiSize roiSize, ZubMaskSize maskSize,
    ZubNormType normType, ZubBorderType borderType, uint16_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiGradientVectorScharr_16u32f_C3C1R(
    const uint16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag,
    int magStep, float* pAngle, int angleStep, ZubRoiSize roiSize, ZubMaskSize maskSize,
    ZubNormType normType, ZubBorderType borderType, const uint16_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiGradientVectorScharr_32f_C1R(const float* pSrc, int srcStep, float* pGx,
                                                   int gxStep, float* pGy, int gyStep, float* pMag,
                                                   int magStep, float* pAngle, int angleStep,
                                                   ZubRoiSize roiSize, ZubMaskSize maskSize,
                                                   ZubNormType normType, ZubBorderType borderType,
                                                   float borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiGradientVectorScharr_32f_C3C1R(
    const float* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag,
    int magStep, float* pAngle, int angleStep, ZubRoiSize roiSize, ZubMaskSize maskSize,
    ZubNormType normType, ZubBorderType borderType, const float* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiGradientVectorSobel_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pGx,
                                                    int gxStep, int16_t* pGy, int gyStep,
                                                    int16_t* pMag, int magStep, float* pAngle,
                                                    int angleStep, ZubRoiSize roiSize,
                                                    ZubMaskSize maskSize, ZubNormType normType,
                                                    ZubBorderType borderType, uint8_t borderValue,
                                                    uint8_t* pBuffer);
ZUB_API ZubResult zubiGradientVectorSobel_8u16s_C3C1R(
    const uint8_t* pSrc, int srcStep, int16_t* pGx, int gxStep, int16_t* pGy, int gyStep,
    int16_t* pMag, int magStep, float* pAngle, int angleStep, ZubRoiSize roiSize,
    ZubMaskSize maskSize, ZubNormType normType, ZubBorderType borderType,
    const uint8_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiGradientVectorSobel_16s32f_C1R(
    const int16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag,
    int magStep, float* pAngle, int angleStep, ZubRoiSize roiSize, ZubMaskSize maskSize,
    ZubNormType normType, ZubBorderType borderType, int16_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiGradientVectorSobel_16s32f_C3C1R(
    const int16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag,
    int magStep, float* pAngle, int angleStep, ZubRoiSize roiSize, ZubMaskSize maskSize,
    ZubNormType normType, ZubBorderType borderType, const int16_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiGradientVectorSobel_16u32f_C1R(
    const uint16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag,
    int magStep, float* pAngle, int angleStep, ZubRoiSize roiSize, ZubMaskSize maskSize,
    ZubNormType normType, ZubBorderType borderType, uint16_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiGradientVectorSobel_16u32f_C3C1R(
    const uint16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag,
    int magStep, float* pAngle, int angleStep, ZubRoiSize roiSize, ZubMaskSize maskSize,
    ZubNormType normType, ZubBorderType borderType, const uint16_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiGradientVectorSobel_32f_C1R(const float* pSrc, int srcStep, float* pGx,
                                                  int gxStep, float* pGy, int gyStep, float* pMag,
                                                  int magStep, float* pAngle, int angleStep,
                                                  ZubRoiSize roiSize, ZubMaskSize maskSize,
                                                  ZubNormType normType, ZubBorderType borderType,
                                                  float borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiGradientVectorSobel_32f_C3C1R(const float* pSrc, int srcStep, float* pGx,
                                                    int gxStep, float* pGy, int gyStep, float* pMag,
                                                    int magStep, float* pAngle, int angleStep,
                                                    ZubRoiSize roiSize, ZubMaskSize maskSize,
                                                    ZubNormType normType, ZubBorderType borderType,
                                                    const float* borderValue, uint8_t* pBuffer);
/** @} */

/**
 * @name Sobel magnitude filter
 * @{
 */
/**
 * The magnitude of the Sobel gradient alone. These check, in this order, the pointers, the region,
 * the alignment of the steps (8u: the destination's only), the mask, the norm and a border of
 * zubBorderReplicate or zubBorderConstant with any side flags or zubBorderInMem, and then the
 * gradient's checks.
 */
ZUB_API ZubResult zubiFilterSobel_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, ZubMaskSize maskSize,
                                            ZubNormType normType, ZubBorderType borderType,
                                            uint8_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSobel_16s32f_C1R(const int16_t* pSrc, int srcStep, float* pDst,
                                             int dstStep, ZubRoiSize roiSize, ZubMaskSize maskSize,
                                             ZubNormType normType, ZubBorderType borderType,
                                             int16_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSobel_16u32f_C1R(const uint16_t* pSrc, int srcStep, float* pDst,
                                             int dstStep, ZubRoiSize roiSize, ZubMaskSize maskSize,
                                             ZubNormType normType, ZubBorderType borderType,
                                             uint16_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterSobel_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                          ZubRoiSize roiSize, ZubMaskSize maskSize,
                                          ZubNormType normType, ZubBorderType borderType,
                                          float borderValue, uint8_t* pBuffer);
/** @} */

ZUB_END_DECLS

#endif
