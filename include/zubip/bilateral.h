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
 * @{
 */
/**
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
 * @{
 */
/**
 *
 * @retval zubErrNullPtr      An image, `pSpec` or the buffer is null.
 * @retval zubErrSize         The region's width or height is below 1.
 * @retval zubErrBorder       The border type is not accepted.
 * @retval zubErrSpecMismatch The specification is not one for this type and channel count, or
 *                            was written by the other form's initialisation.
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

/** The specification of a square bilateral filter, written by its initialisation. */
typedef struct ZubFilterBilateralSpec ZubFilterBilateralSpec;

/**
 * @name Size and set up the square filter
 * @{
 */
/**
 * The query gives the bytes of the specification and of the work buffer, at any alignment; the
 * buffer is for the region given, which a region no larger than the mask needs more of. The
 * record that either initialisation writes serves both forms of the filter. `maskSize` is odd;
 * `dataType` is zubType8u, zubType32f or zubType64f; `distMethod` is zubNormL1, or for three
 * channels also zubNormL2. The spatial weights are exp(-(dx^2 + dy^2) / (2 posSquareSigma)) over
 * the whole square.
 *
 * The 32-bit query tests its outputs first, the `_L` query last; the initialisations test the
 * region and the mask before the codes.
 *
 * @retval zubErrNullPtr     An output or `pSpec` is null.
 * @retval zubErrMode        The filter type, or the distance for the channel count, is not one
 *                           of those above.
 * @retval zubErrMaskSize    The mask size is below 1 or even.
 * @retval zubErrSize        The region's width or height is below 1.
 * @retval zubErrDataType    The type is not one of the three.
 * @retval zubErrNumChannels The channels are not 1 or 3.
 * @retval zubErrTooBig      A size is above 2^31 - 1, in both forms. The `_L` query then reports
 *                           that size as 0.
 */
ZUB_API ZubResult zubiFilterBilateralGetBufferSize(ZubFilterBilateralType filterType,
                                                   ZubRoiSize dstRoiSize, int maskSize,
                                                   ZubDataType dataType, int numChannels,
                                                   ZubNormType distMethod, int* pSpecSize,
                                                   int* pBufferSize);
ZUB_API ZubResult zubiFilterBilateralGetBufferSize_L(ZubFilterBilateralType filterType,
                                                     ZubRoiSizeL dstRoiSize, int64_t maskSize,
                                                     ZubDataType dataType, int numChannels,
                                                     ZubNormType distMethod, int64_t* pSpecSize,
                                                     int64_t* pBufferSize);
ZUB_API ZubResult zubiFilterBilateralInit(ZubFilterBilateralType filterType, ZubRoiSize dstRoiSize,
                                          int maskSize, ZubDataType dataType, int numChannels,
                                          ZubNormType distMethod, double valSquareSigma,
                                          double posSquareSigma, ZubFilterBilateralSpec* pSpec);
ZUB_API ZubResult zubiFilterBilateralInit_L(ZubFilterBilateralType filterType,
                                            ZubRoiSizeL dstRoiSize, int64_t maskSize,
                                            ZubDataType dataType, int numChannels,
                                            ZubNormType distMethod, double valSquareSigma,
                                            double posSquareSigma, ZubFilterBilateralSpec* pSpec);
/** @} */

/**
 * @name Square filter
 * @{
 */
/**
 * Each pixel is the weighted mean of the mask's square around it, the neighbours added one after
 * the other in raster order. A neighbour weighs its spatial weight times exp(-D / (2
 * valSquareSigma)), or 0 where that exponent is -35 or less. D is the squared difference, for
 * three channels with zubNormL1 the square of the sum of absolute differences, with zubNormL2 the
 * sum of squared differences. Where every weight is 0 the pixel keeps its value. 8u results round
 * in the caller's mode and saturate. Steps of 32f and 64f images are multiples of the element.
 *
 * Borders as in the disc filter, `pBorderValue` one element for each channel or plane, which
 * constant borders need even with every side in memory. `P3` takes arrays of three planes and
 * three steps.
 *
 * @retval zubErrNullPtr      An image, plane, step array, `pSpec` or the buffer is null; or the
 *                            border is constant and `pBorderValue` is null.
 * @retval zubErrSize         The region's width or height is below 1.
 * @retval zubErrStep         A source step is below 1, or a destination step is shorter than a row.
 * @retval zubErrBorder       The border type is not accepted.
 * @retval zubErrSpecMismatch The specification is not one for this type and channel count.
 */
ZUB_API ZubResult zubiFilterBilateral_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, ZubRoiSize dstRoiSize,
                                             ZubBorderType borderType, const uint8_t* pBorderValue,
                                             const ZubFilterBilateralSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBilateral_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                               int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                               ZubBorderType borderType,
                                               const uint8_t* pBorderValue,
                                               const ZubFilterBilateralSpec* pSpec,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBilateral_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, ZubRoiSize dstRoiSize,
                                             ZubBorderType borderType, const uint8_t* pBorderValue,
                                             const ZubFilterBilateralSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBilateral_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                               int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                               ZubBorderType borderType,
                                               const uint8_t* pBorderValue,
                                               const ZubFilterBilateralSpec* pSpec,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBilateral_8u_P3R(const uint8_t* const pSrc[3], int srcStep[3],
                                             uint8_t* const pDst[3], int dstStep[3],
                                             ZubRoiSize dstRoiSize, ZubBorderType borderType,
                                             const uint8_t* pBorderValue,
                                             const ZubFilterBilateralSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBilateral_8u_P3R_L(const uint8_t* const pSrc[3], int64_t srcStep[3],
                                               uint8_t* const pDst[3], int64_t dstStep[3],
                                               ZubRoiSizeL dstRoiSize, ZubBorderType borderType,
                                               const uint8_t* pBorderValue,
                                               const ZubFilterBilateralSpec* pSpec,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBilateral_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiSize dstRoiSize,
                                              ZubBorderType borderType, const float* pBorderValue,
                                              const ZubFilterBilateralSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBilateral_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                                int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                ZubBorderType borderType, const float* pBorderValue,
                                                const ZubFilterBilateralSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBilateral_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiSize dstRoiSize,
                                              ZubBorderType borderType, const float* pBorderValue,
                                              const ZubFilterBilateralSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBilateral_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                                int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                ZubBorderType borderType, const float* pBorderValue,
                                                const ZubFilterBilateralSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBilateral_32f_P3R(const float* const pSrc[3], int srcStep[3],
                                              float* const pDst[3], int dstStep[3],
                                              ZubRoiSize dstRoiSize, ZubBorderType borderType,
                                              const float* pBorderValue,
                                              const ZubFilterBilateralSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBilateral_32f_P3R_L(const float* const pSrc[3], int64_t srcStep[3],
                                                float* const pDst[3], int64_t dstStep[3],
                                                ZubRoiSizeL dstRoiSize, ZubBorderType borderType,
                                                const float* pBorderValue,
                                                const ZubFilterBilateralSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBilateral_64f_C1R(const double* pSrc, int srcStep, double* pDst,
                                              int dstStep, ZubRoiSize dstRoiSize,
                                              ZubBorderType borderType, const double* pBorderValue,
                                              const ZubFilterBilateralSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBilateral_64f_C1R_L(const double* pSrc, int64_t srcStep, double* pDst,
                                                int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                ZubBorderType borderType,
                                                const double* pBorderValue,
                                                const ZubFilterBilateralSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBilateral_64f_C3R(const double* pSrc, int srcStep, double* pDst,
                                              int dstStep, ZubRoiSize dstRoiSize,
                                              ZubBorderType borderType, const double* pBorderValue,
                                              const ZubFilterBilateralSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBilateral_64f_C3R_L(const double* pSrc, int64_t srcStep, double* pDst,
                                                int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                ZubBorderType borderType,
                                                const double* pBorderValue,
                                                const ZubFilterBilateralSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBilateral_64f_P3R(const double* const pSrc[3], int srcStep[3],
                                              double* const pDst[3], int dstStep[3],
                                              ZubRoiSize dstRoiSize, ZubBorderType borderType,
                                              const double* pBorderValue,
                                              const ZubFilterBilateralSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBilateral_64f_P3R_L(const double* const pSrc[3], int64_t srcStep[3],
                                                double* const pDst[3], int64_t dstStep[3],
                                                ZubRoiSizeL dstRoiSize, ZubBorderType borderType,
                                                const double* pBorderValue,
                                                const ZubFilterBilateralSpec* pSpec,
                                                uint8_t* pBuffer);
/** @} */

ZUB_END_DECLS

#endif
