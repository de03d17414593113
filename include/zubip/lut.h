/**
 * @file
 * Look-up tables and palettes.
 *
 * Rows are done from top to bottom; nothing beyond the region is read or written. A look-up may
 * work in place; a palette's destination must not overlap its source.
 */
#ifndef ZUBIP_LUT_H
#define ZUBIP_LUT_H

#include "types.h"

ZUB_BEGIN_DECLS

/** A look-up table, built by an Init function. */
typedef struct ZubLutSpec ZubLutSpec;
/**
 * @name Look-up tables
 * @{
 */
/**
 * Each channel value x is mapped through n levels L and values V: on L[k] <= x < L[k+1] to V[k]
 * (nearest), to the line through (L[k], V[k]) and (L[k+1], V[k+1]) (linear), or to the cubic
 * through four neighbouring points (`zubInterpCubicBC`, code 6); below L[0] and from L[n-1] up, x
 * stays. Integer tables hold every input's result, rounded half up and saturated; later intervals
 * win where levels are out of order, while 32f takes the first interval that holds x, and 16u and
 * 16s nearest look-ups of C1 and C3 regions of at most 4096 pixels halve the levels to find one. A
 * cubic layout of which one channel has fewer than four levels is linear in every channel, and
 * equal levels in a cubic's window make that interval linear.
 *
 * `zubiLUT_GetSize` reports the specification's size; Init builds it in the caller's block, which
 * may lie at any address and must not be moved. The look-ups accept a specification of their type
 * and layout built with any interpolation. `AC4` never writes the destination's alpha.
 *
 * @retval zubErrInterpolation The interpolation is not 1, 2 or 6; tested first.
 * @retval zubErrNullPtr       A pointer is null.
 * @retval zubErrStep          A step is below 1 (look-ups, before the size).
 * @retval zubErrSize          The width or the height is below 1.
 * @retval zubErrChannel       The channel code is not 1, 3, 4 or 9.
 * @retval zubErrLutLevels     A channel has fewer than two levels.
 * @retval zubErrDataType      The data type is not 8u, 16u, 16s or 32f (GetSize, last).
 * @retval zubErrTooBig        The size does not fit 31 bits; nothing is written.
 * @retval zubErrBadArgument   The specification is not one of the look-up's type and layout.
 */
ZUB_API ZubResult zubiLUT_GetSize(ZubInterpolation interpolation, ZubDataType dataType,
                                  ZubChannelCode channels, ZubRoiSize roiSize, const int* nLevels,
                                  int* pSpecSize);
ZUB_API ZubResult zubiLUT_Init_8u(ZubInterpolation interpolation, ZubChannelCode channels,
                                  ZubRoiSize roiSize, const int32_t* pValues[],
                                  const int32_t* pLevels[], const int* nLevels, ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_Init_16u(ZubInterpolation interpolation, ZubChannelCode channels,
                                   ZubRoiSize roiSize, const int32_t* pValues[],
                                   const int32_t* pLevels[], const int* nLevels, ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_Init_16s(ZubInterpolation interpolation, ZubChannelCode channels,
                                   ZubRoiSize roiSize, const int32_t* pValues[],
                                   const int32_t* pLevels[], const int* nLevels, ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_Init_32f(ZubInterpolation interpolation, ZubChannelCode channels,
                                   ZubRoiSize roiSize, const float* pValues[],
                                   const float* pLevels[], const int* nLevels, ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 ZubRoiSize roiSize, const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                  const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 ZubRoiSize roiSize, const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                  const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 ZubRoiSize roiSize, const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                  const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  ZubRoiSize roiSize, const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                   const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                  ZubRoiSize roiSize, const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                   const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                  ZubRoiSize roiSize, const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                   const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                  ZubRoiSize roiSize, const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                   const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                   ZubRoiSize roiSize, const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                    const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                  ZubRoiSize roiSize, const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                   const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                  ZubRoiSize roiSize, const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                   const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                  ZubRoiSize roiSize, const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                   const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                   ZubRoiSize roiSize, const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                    const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  ZubRoiSize roiSize, const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_32f_C1IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                   const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  ZubRoiSize roiSize, const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_32f_C3IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                   const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  ZubRoiSize roiSize, const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_32f_C4IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                   const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                   ZubRoiSize roiSize, const ZubLutSpec* pSpec);
ZUB_API ZubResult zubiLUT_32f_AC4IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                    const ZubLutSpec* pSpec);
/** @} */

/**
 * @name Palettes
 * @{
 */
/**
 * dst = palette[src & (2^nBitSize - 1)], channel c through palette c. nBitSize is 1 to 8 for 8u
 * sources and 1 to 16 for 16u. A 24u pixel is the entry's three bytes in order (entries packed 3
 * bytes apart). `AC4` takes three palettes and never writes the destination's alpha.
 *
 * @retval zubErrNullPtr    A pointer is null; C3, C4 and AC4 test their palettes after the size.
 * @retval zubErrSize       The width or the height is below 1.
 * @retval zubErrOutOfRange nBitSize is out of range.
 * @retval zubErrStep       A step is shorter than its image's row.
 */
ZUB_API ZubResult zubiLUTPalette_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, ZubRoiSize roiSize, const uint8_t* pTable,
                                        int nBitSize);
ZUB_API ZubResult zubiLUTPalette_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, ZubRoiSize roiSize,
                                        const uint8_t* const pTable[3], int nBitSize);
ZUB_API ZubResult zubiLUTPalette_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, ZubRoiSize roiSize,
                                        const uint8_t* const pTable[4], int nBitSize);
ZUB_API ZubResult zubiLUTPalette_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                         int dstStep, ZubRoiSize roiSize,
                                         const uint8_t* const pTable[3], int nBitSize);
ZUB_API ZubResult zubiLUTPalette_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                         int dstStep, ZubRoiSize roiSize, const uint16_t* pTable,
                                         int nBitSize);
ZUB_API ZubResult zubiLUTPalette_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                         int dstStep, ZubRoiSize roiSize,
                                         const uint16_t* const pTable[3], int nBitSize);
ZUB_API ZubResult zubiLUTPalette_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                         int dstStep, ZubRoiSize roiSize,
                                         const uint16_t* const pTable[4], int nBitSize);
ZUB_API ZubResult zubiLUTPalette_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                          int dstStep, ZubRoiSize roiSize,
                                          const uint16_t* const pTable[3], int nBitSize);
ZUB_API ZubResult zubiLUTPalette_8u32u_C1R(const uint8_t* pSrc, int srcStep, uint32_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, const uint32_t* pTable,
                                           int nBitSize);
ZUB_API ZubResult zubiLUTPalette_16u32u_C1R(const uint16_t* pSrc, int srcStep, uint32_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, const uint32_t* pTable,
                                            int nBitSize);
ZUB_API ZubResult zubiLUTPalette_16u8u_C1R(const uint16_t* pSrc, int srcStep, uint8_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, const uint8_t* pTable,
                                           int nBitSize);
ZUB_API ZubResult zubiLUTPalette_8u24u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, const uint8_t* pTable,
                                           int nBitSize);
ZUB_API ZubResult zubiLUTPalette_16u24u_C1R(const uint16_t* pSrc, int srcStep, uint8_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, const uint8_t* pTable,
                                            int nBitSize);
/** @} */

ZUB_END_DECLS

#endif
