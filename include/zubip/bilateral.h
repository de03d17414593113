/**
 * @file
 * Bilateral filters: each pixel becomes a weighted mean of its neighbours, where a neighbour's
 * weight falls with its distance and with its difference from the pixel.
 *
 * **Bordered disc filter.** The neighbours lie within a circle of `radius` pixels. A neighbour at
 * squared distance q whose difference from the centre is d weighs
 * exp(-q / (2 posSquareSigma)) * exp(-d^2 / (2 valSquareSigma)), and the centre weighs 1. In three
 * channels d is the sum of the three absolute differences, and one weight serves all three. A
 * factor whose exponent is -25 or less is 0; so is an 8u range weight below 1e-10, and every
 * larger difference after it. Where every weight is 0, the centre's included, the pixel keeps its
 * value.
 *
 * 8u results round to nearest, halves to even, but halves go up in regions under 16 pixels wide,
 * in regions smaller than the window (2 radius + 1) on either axis that need a border, and in the
 * left and right bands, radius pixels wide, that a border is made for. 32f results are not rounded.
 *
 * **Borders.** `borderType` is zubBorderReplicate, zubBorderMirror or zubBorderConstant with any
 * of the side flags, or zubBorderInMem alone. A flagged side is read from memory, radius pixels
 * deep. `pBorderValue` has one element for each channel, and a null one means 0. The source and
 * the destination must not overlap.
 */
#ifndef ZUBIP_BILATERAL_H
#define ZUBIP_BILATERAL_H

#include "types.h"

ZUB_BEGIN_DECLS

/** The kind of a bilateral filter. */
typedef int32_t ZubFilterBilateralType;
enum { zubFilterBilateralGauss = 100 };

/** The specification of a bordered disc bilateral filter, written by its initialisation. */
typedef struct ZubFilterBilateralBorderSpec ZubFilterBilateralBorderSpec;

/**
 * @name Size and set up the bordered disc filter
 * The query gives the bytes of the specification and of the work buffer, at any alignment; the
 * initialisation writes the specification. The region is the one that will be filtered. The
 * `_L` forms write a record for the `_L` filters only, and the others one for the others.
 * `filterType` is zubFilterBilateralGauss and `distMethod` zubNormL1.
 *
 * @retval zubErrNullPtr     An output or `pSpec` is null.
 * @retval zubErrSize        The region's width or height is below 1.
 * @retval zubErrMaskSize    The radius is below 1.
 * @retval zubErrMode        The filter type or the distance is not one of those above.
 * @retval zubErrDataType    The type is not zubType8u or zubType32f.
 * @retval zubErrNumChannels The channels are not 1 or 3.
 * @retval zubErrTooBig      A size is above 2^31 - 1. The buffer size is then 0; the
 *                           specification's size is stored if it fits.
 * @{
 */
ZUB_API ZubResult zubiFilterBilateralBorderGetBufferSize(ZubFilterBilateralType filterType,
                                                         ZubRoiSize dstRoiSize, int radius,
                                                         ZubDataType dataType, int numChannels,
                                                         ZubNormType distMethod, int* pSpecSize,
                                                         int* pBufferSize);
ZUB_API ZubResult zubiFilterBilateralBorderGetBufferSize_L(
    ZubFilterBilateralType filterType, ZubRoiSizeL dstRoiSize, int radius, ZubDataType dataType,
    int numChannels, ZubNormType distMethod, int64_t* pSpecSize, int64_t* pBufferSize);
ZUB_API ZubResult zubiFilterBilateralBorderInit(ZubFilterBilateralType filterType,
                                                ZubRoiSize dstRoiSize, int radius,
                                                ZubDataType dataType, int numChannels,
                                                ZubNormType distMethod, float valSquareSigma,
                                                float posSquareSigma,
                                                ZubFilterBilateralBorderSpec* pSpec);
ZUB_API ZubResult zubiFilterBilateralBorderInit_L(ZubFilterBilateralType filterType,
                                                  ZubRoiSizeL dstRoiSize, int radius,
                                                  ZubDataType dataType, int numChannels,
                                                  ZubNormType distMethod, float valSquareSigma,
                                                  float posSquareSigma,
                                                  ZubFilterBilateralBorderSpec* pSpec);
/** @} */

/**
 * @name Bordered disc filter
 *
 * @retval zubErrNullPtr      An image, `pSpec` or the buffer is null.
 * @retval zubErrSize         The region's width or height is below 1.
 * @retval zubErrBorder       The border type is not accepted.
 * @retval zubErrSpecMismatch The specification is not one for this type and channel count, or
 *                            was written by the other form's initialisation.
 * @{
 */
ZUB_API ZubResult zubiFilterBilateralBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                   int dstStep, ZubRoiSize dstRoiSize,
                                                   ZubBorderType borderType,
                                                   const uint8_t* pBorderValue,
                                                   const ZubFilterBilateralBorderSpec* pSpec,
                                                   uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBilateralBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                   int dstStep, ZubRoiSize dstRoiSize,
                                                   ZubBorderType borderType,
                                                   const uint8_t* pBorderValue,
                                                   const ZubFilterBilateralBorderSpec* pSpec,
                                                   uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBilateralBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                                    int dstStep, ZubRoiSize dstRoiSize,
                                                    ZubBorderType borderType,
                                                    const float* pBorderValue,
                                                    const ZubFilterBilateralBorderSpec* pSpec,
                                                    uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBilateralBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                                    int dstStep, ZubRoiSize dstRoiSize,
                                                    ZubBorderType borderType,
                                                    const float* pBorderValue,
                                                    const ZubFilterBilateralBorderSpec* pSpec,
                                                    uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBilateralBorder_8u_C1R_L(
    const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ZubRoiSizeL dstRoiSize,
    ZubBorderType borderType, const uint8_t* pBorderValue,
    const ZubFilterBilateralBorderSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBilateralBorder_8u_C3R_L(
    const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ZubRoiSizeL dstRoiSize,
    ZubBorderType borderType, const uint8_t* pBorderValue,
    const ZubFilterBilateralBorderSpec* pSpec, uint8_t* pBuffer);
/** @} */

ZUB_END_DECLS

#endif
