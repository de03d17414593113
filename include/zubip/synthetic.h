/**
 * @file
 * Test images and additive noise. `AC4` keeps the alpha channel.
 */
#ifndef ZUBIP_SYNTHETIC_H
#define ZUBIP_SYNTHETIC_H

#include "types.h"

ZUB_BEGIN_DECLS

/**
 * @name Zone plate
 * @{
 */
/**
 * With s = sin(pi/2 r^2 / height), where r is the distance from the region's centre, every colour
 * becomes 128 s + 128 (8u), 32768 s + 32768 (16u), 16384 s (16s) or s/2 + 1/2 (32f).
 *
 * @retval zubErrNullPtr `pDst` is null.
 * @retval zubErrStep    The step is below 1.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiImageJaehne_8u_C1R(uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiImageJaehne_8u_C3R(uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiImageJaehne_8u_C4R(uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiImageJaehne_8u_AC4R(uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiImageJaehne_16u_C1R(uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiImageJaehne_16u_C3R(uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiImageJaehne_16u_C4R(uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiImageJaehne_16u_AC4R(uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiImageJaehne_16s_C1R(int16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiImageJaehne_16s_C3R(int16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiImageJaehne_16s_C4R(int16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiImageJaehne_16s_AC4R(int16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiImageJaehne_32f_C1R(float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiImageJaehne_32f_C3R(float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiImageJaehne_32f_C4R(float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiImageJaehne_32f_AC4R(float* pDst, int dstStep, ZubRoiSize roiSize);
/** @} */

/** The coordinate that a ramp rises with: x, y, or their product. */
enum { zubRampAlongX = 0, zubRampAlongY = 1, zubRampAlongBoth = 2 };

/**
 * @name Ramp
 * @{
 */
/**
 * Every colour becomes offset + slope * coordinate, in single precision; integers saturate, and NaN
 * gives 0. Along x the values are running sums, and halves round to even unless the slope is 0. On
 * the other axes halves round away from zero. The step is cut down to whole elements.
 *
 * @retval zubErrNullPtr `pDst` is null.
 * @retval zubErrStep    The step is below 1.
 * @retval zubErrSize    The width or the height is below 1.
 * @retval zubErrBadArgument `axis` is none of the three.
 */
ZUB_API ZubResult zubiImageRamp_8u_C1R(uint8_t* pDst, int dstStep, ZubRoiSize roiSize, float offset,
                                       float slope, int axis);
ZUB_API ZubResult zubiImageRamp_8u_C3R(uint8_t* pDst, int dstStep, ZubRoiSize roiSize, float offset,
                                       float slope, int axis);
ZUB_API ZubResult zubiImageRamp_8u_C4R(uint8_t* pDst, int dstStep, ZubRoiSize roiSize, float offset,
                                       float slope, int axis);
ZUB_API ZubResult zubiImageRamp_8u_AC4R(uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                        float offset, float slope, int axis);
ZUB_API ZubResult zubiImageRamp_16u_C1R(uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                        float offset, float slope, int axis);
ZUB_API ZubResult zubiImageRamp_16u_C3R(uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                        float offset, float slope, int axis);
ZUB_API ZubResult zubiImageRamp_16u_C4R(uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                        float offset, float slope, int axis);
ZUB_API ZubResult zubiImageRamp_16u_AC4R(uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                         float offset, float slope, int axis);
ZUB_API ZubResult zubiImageRamp_16s_C1R(int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                        float offset, float slope, int axis);
ZUB_API ZubResult zubiImageRamp_16s_C3R(int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                        float offset, float slope, int axis);
ZUB_API ZubResult zubiImageRamp_16s_C4R(int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                        float offset, float slope, int axis);
ZUB_API ZubResult zubiImageRamp_16s_AC4R(int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                         float offset, float slope, int axis);
ZUB_API ZubResult zubiImageRamp_32f_C1R(float* pDst, int dstStep, ZubRoiSize roiSize, float offset,
                                        float slope, int axis);
ZUB_API ZubResult zubiImageRamp_32f_C3R(float* pDst, int dstStep, ZubRoiSize roiSize, float offset,
                                        float slope, int axis);
ZUB_API ZubResult zubiImageRamp_32f_C4R(float* pDst, int dstStep, ZubRoiSize roiSize, float offset,
                                        float slope, int axis);
ZUB_API ZubResult zubiImageRamp_32f_AC4R(float* pDst, int dstStep, ZubRoiSize roiSize, float offset,
                                         float slope, int axis);
/** @} */

/**
 * @name Add noise
 * @{
 */
/**
 * Adds noise that is uniform between `low` and `high`, or Gaussian, to every colour in raster
 * order; integers saturate. The noise is a fixed function of `*pSeed`, which is replaced by a seed
 * for the next call.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    The width or the height is below 1. `C3` and `C4` test the width first.
 * @retval zubErrStep    The step is below 1.
 */
ZUB_API ZubResult zubiAddRandUniform_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                             uint8_t low, uint8_t high, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandUniform_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                             uint8_t low, uint8_t high, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandUniform_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                             uint8_t low, uint8_t high, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandUniform_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                              uint8_t low, uint8_t high, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandUniform_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                              uint16_t low, uint16_t high, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandUniform_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                              uint16_t low, uint16_t high, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandUniform_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                              uint16_t low, uint16_t high, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandUniform_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep,
                                               ZubRoiSize roiSize, uint16_t low, uint16_t high,
                                               uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandUniform_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                              int16_t low, int16_t high, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandUniform_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                              int16_t low, int16_t high, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandUniform_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                              int16_t low, int16_t high, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandUniform_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                               int16_t low, int16_t high, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandUniform_32f_C1IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                              float low, float high, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandUniform_32f_C3IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                              float low, float high, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandUniform_32f_C4IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                              float low, float high, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandUniform_32f_AC4IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                               float low, float high, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandGauss_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                           uint8_t mean, uint8_t stdDev, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandGauss_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                           uint8_t mean, uint8_t stdDev, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandGauss_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                           uint8_t mean, uint8_t stdDev, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandGauss_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            uint8_t mean, uint8_t stdDev, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandGauss_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            uint16_t mean, uint16_t stdDev, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandGauss_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            uint16_t mean, uint16_t stdDev, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandGauss_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            uint16_t mean, uint16_t stdDev, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandGauss_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                             uint16_t mean, uint16_t stdDev, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandGauss_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            int16_t mean, int16_t stdDev, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandGauss_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            int16_t mean, int16_t stdDev, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandGauss_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            int16_t mean, int16_t stdDev, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandGauss_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                             int16_t mean, int16_t stdDev, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandGauss_32f_C1IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            float mean, float stdDev, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandGauss_32f_C3IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            float mean, float stdDev, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandGauss_32f_C4IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            float mean, float stdDev, uint32_t* pSeed);
ZUB_API ZubResult zubiAddRandGauss_32f_AC4IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                             float mean, float stdDev, uint32_t* pSeed);
/** @} */

ZUB_END_DECLS

#endif
