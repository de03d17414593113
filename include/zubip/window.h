/**
 * @file
 * Windows, which taper an image towards its edges before a transform.
 *
 * In one dimension, for length N and t = 2n / (N - 1), the Bartlett window is 1 - |1 - t| and the
 * Hamming window 0.54 - 0.46 cos(pi t). Integer results are rounded to nearest.
 *
 * The statuses are, in this order: zubErrNullPtr for a null pointer, zubErrSize for a width or
 * height below 3, and zubErrStep for a step below 1.
 */
#ifndef ZUBIP_WINDOW_H
#define ZUBIP_WINDOW_H

#include "types.h"

ZUB_BEGIN_DECLS

/**
 * @name The size of the work buffer
 * @{
 */
/**
 * @retval zubErrDataType The type is not 8u, 16u or 32f. This is tested after the size.
 * @retval zubErrTooBig   The size does not fit its output.
 */
ZUB_API ZubResult zubiWinBartlettGetBufferSize(ZubDataType dataType, ZubRoiSize roiSize,
                                               int* pSize);
ZUB_API ZubResult zubiWinBartlettSepGetBufferSize(ZubDataType dataType, ZubRoiSize roiSize,
                                                  int* pSize);
ZUB_API ZubResult zubiWinHammingGetBufferSize(ZubDataType dataType, ZubRoiSize roiSize, int* pSize);
ZUB_API ZubResult zubiWinHammingSepGetBufferSize(ZubDataType dataType, ZubRoiSize roiSize,
                                                 int* pSize);
/** @} */

/**
 * @name Separable windows
 * @{
 */
/**
 * Each pixel is multiplied by the window of the height at its row, then by that of the width at its
 * column.
 */
ZUB_API ZubResult zubiWinBartlettSep_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, uint8_t* pBuffer);
ZUB_API ZubResult zubiWinBartlettSep_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiWinBartlettSep_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                             int dstStep, ZubRoiSize roiSize, uint8_t* pBuffer);
ZUB_API ZubResult zubiWinBartlettSep_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiWinBartlettSep_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                             int dstStep, ZubRoiSize roiSize, uint8_t* pBuffer);
ZUB_API ZubResult zubiWinBartlettSep_32f_C1IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiWinHammingSep_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, uint8_t* pBuffer);
ZUB_API ZubResult zubiWinHammingSep_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            uint8_t* pBuffer);
ZUB_API ZubResult zubiWinHammingSep_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, uint8_t* pBuffer);
ZUB_API ZubResult zubiWinHammingSep_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiWinHammingSep_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                            int dstStep, ZubRoiSize roiSize, uint8_t* pBuffer);
ZUB_API ZubResult zubiWinHammingSep_32f_C1IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                             uint8_t* pBuffer);
/** @} */

/**
 * @name Elliptical windows
 * @{
 */
/**
 * A pixel that lies i columns and j rows from the nearest edges has the radius
 * r = sqrt((1 - 2i / W)^2 + (1 - 2j / H)^2). It is multiplied by the one-dimensional window at
 * t = max(1 - r, 0). The middle row of an odd height and the middle column of an odd width take the
 * one-dimensional windows instead.
 */
ZUB_API ZubResult zubiWinBartlett_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                         int dstStep, ZubRoiSize roiSize, uint8_t* pBuffer);
ZUB_API ZubResult zubiWinBartlett_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                          uint8_t* pBuffer);
ZUB_API ZubResult zubiWinBartlett_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                          int dstStep, ZubRoiSize roiSize, uint8_t* pBuffer);
ZUB_API ZubResult zubiWinBartlett_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                           uint8_t* pBuffer);
ZUB_API ZubResult zubiWinBartlett_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                          ZubRoiSize roiSize, uint8_t* pBuffer);
ZUB_API ZubResult zubiWinBartlett_32f_C1IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                           uint8_t* pBuffer);
ZUB_API ZubResult zubiWinHamming_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, ZubRoiSize roiSize, uint8_t* pBuffer);
ZUB_API ZubResult zubiWinHamming_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                         uint8_t* pBuffer);
ZUB_API ZubResult zubiWinHamming_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                         int dstStep, ZubRoiSize roiSize, uint8_t* pBuffer);
ZUB_API ZubResult zubiWinHamming_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                          uint8_t* pBuffer);
ZUB_API ZubResult zubiWinHamming_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                         ZubRoiSize roiSize, uint8_t* pBuffer);
ZUB_API ZubResult zubiWinHamming_32f_C1IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                          uint8_t* pBuffer);
/** @} */

ZUB_END_DECLS

#endif
