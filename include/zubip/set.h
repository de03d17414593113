/**
 * @file
 * Constant fills.
 *
 * Values are stored bit for bit. Steps are not checked: they may be zero or negative, and neither
 * they nor the pointers need any alignment.
 */
#ifndef ZUBIP_SET_H
#define ZUBIP_SET_H

#include "types.h"

ZUB_BEGIN_DECLS

/**
 * @name Fill a region
 * @{
 */
/**
 * dst = value, with one value for each channel. `AC4` does not store to the alpha channel.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiSet_8u_C1R(uint8_t value, uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_8u_C3R(const uint8_t value[3], uint8_t* pDst, int dstStep,
                                 ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_8u_C4R(const uint8_t value[4], uint8_t* pDst, int dstStep,
                                 ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_8u_AC4R(const uint8_t value[3], uint8_t* pDst, int dstStep,
                                  ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_16u_C1R(uint16_t value, uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_16u_C3R(const uint16_t value[3], uint16_t* pDst, int dstStep,
                                  ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_16u_C4R(const uint16_t value[4], uint16_t* pDst, int dstStep,
                                  ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_16u_AC4R(const uint16_t value[3], uint16_t* pDst, int dstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_16s_C1R(int16_t value, int16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_16s_C3R(const int16_t value[3], int16_t* pDst, int dstStep,
                                  ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_16s_C4R(const int16_t value[4], int16_t* pDst, int dstStep,
                                  ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_16s_AC4R(const int16_t value[3], int16_t* pDst, int dstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_32s_C1R(int32_t value, int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_32s_C3R(const int32_t value[3], int32_t* pDst, int dstStep,
                                  ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_32s_C4R(const int32_t value[4], int32_t* pDst, int dstStep,
                                  ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_32s_AC4R(const int32_t value[3], int32_t* pDst, int dstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_32f_C1R(float value, float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_32f_C3R(const float value[3], float* pDst, int dstStep,
                                  ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_32f_C4R(const float value[4], float* pDst, int dstStep,
                                  ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_32f_AC4R(const float value[3], float* pDst, int dstStep,
                                   ZubRoiSize roiSize);
/** @} */

/**
 * @name Fill one channel
 * @{
 */
/**
 * `pDst` points at that channel of the first pixel. The other channels are not stored to, so other
 * threads may write them meanwhile.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiSet_8u_C3CR(uint8_t value, uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_8u_C4CR(uint8_t value, uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_16u_C3CR(uint16_t value, uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_16u_C4CR(uint16_t value, uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_16s_C3CR(int16_t value, int16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_16s_C4CR(int16_t value, int16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_32s_C3CR(int32_t value, int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_32s_C4CR(int32_t value, int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_32f_C3CR(float value, float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiSet_32f_C4CR(float value, float* pDst, int dstStep, ZubRoiSize roiSize);
/** @} */

/**
 * @name Fill under a mask
 * @{
 */
/**
 * dst = value where the mask, one byte for each pixel, is not zero. Other pixels of the region, and
 * the alpha of `AC4`, may be written back unchanged.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiSet_8u_C1MR(uint8_t value, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                  const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiSet_8u_C3MR(const uint8_t value[3], uint8_t* pDst, int dstStep,
                                  ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiSet_8u_C4MR(const uint8_t value[4], uint8_t* pDst, int dstStep,
                                  ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiSet_8u_AC4MR(const uint8_t value[3], uint8_t* pDst, int dstStep,
                                   ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiSet_16u_C1MR(uint16_t value, uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                   const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiSet_16u_C3MR(const uint16_t value[3], uint16_t* pDst, int dstStep,
                                   ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiSet_16u_C4MR(const uint16_t value[4], uint16_t* pDst, int dstStep,
                                   ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiSet_16u_AC4MR(const uint16_t value[3], uint16_t* pDst, int dstStep,
                                    ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiSet_16s_C1MR(int16_t value, int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                   const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiSet_16s_C3MR(const int16_t value[3], int16_t* pDst, int dstStep,
                                   ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiSet_16s_C4MR(const int16_t value[4], int16_t* pDst, int dstStep,
                                   ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiSet_16s_AC4MR(const int16_t value[3], int16_t* pDst, int dstStep,
                                    ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiSet_32s_C1MR(int32_t value, int32_t* pDst, int dstStep, ZubRoiSize roiSize,
                                   const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiSet_32s_C3MR(const int32_t value[3], int32_t* pDst, int dstStep,
                                   ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiSet_32s_C4MR(const int32_t value[4], int32_t* pDst, int dstStep,
                                   ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiSet_32s_AC4MR(const int32_t value[3], int32_t* pDst, int dstStep,
                                    ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiSet_32f_C1MR(float value, float* pDst, int dstStep, ZubRoiSize roiSize,
                                   const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiSet_32f_C3MR(const float value[3], float* pDst, int dstStep,
                                   ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiSet_32f_C4MR(const float value[4], float* pDst, int dstStep,
                                   ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiSet_32f_AC4MR(const float value[3], float* pDst, int dstStep,
                                    ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
/** @} */

ZUB_END_DECLS

#endif
