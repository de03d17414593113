/**
 * @file
 * The adaptive Wiener filter: noise removed by local means and variances over a mask.
 *
 * dst = mu + max(var - noise, 0) / max(var, noise) * (src - mu), where mu and var are the mean and
 * the variance of the mask's window and noise = level * R^2 is the channel's noise variance. R^2 is
 * 255^2 for 8u, 65535^2 for 16s, and for 32f the square of the range of all values read (channels
 * 0 to 2 in `AC4`).
 *
 * **Windows.** The anchor counts from the mask's right and bottom edges: the window of pixel (x, y)
 * covers columns x - (maskWidth - 1 - anchor.x) to x + anchor.x and rows y - (maskHeight - 1 -
 * anchor.y) to y + anchor.y. Those pixels are read and must exist; no border is made. Source and
 * destination must not overlap.
 *
 * **Levels.** `pNoise` holds one level in 0..1 for each colour channel (three in `AC4`). If any
 * level is below 2^-23 the noise of every channel is estimated as the mean local variance over the
 * region, divided by R^2, and written back to `pNoise`. If a noise variance is below 2^-23 (a flat
 * area after an estimate, or a 32f range that is too small) the region is copied unchanged.
 *
 * **Precision.** 8u sums are exact; 16s and 32f sums are carried along rows and from row to row in
 * single precision. Integer results round in the caller's mode and saturate; 32f results are not
 * clamped. `AC4` leaves the destination's alpha as it was.
 */
#ifndef ZUBIP_WIENER_H
#define ZUBIP_WIENER_H

#include "types.h"

ZUB_BEGIN_DECLS

/**
 * @name Size the work buffer
 * @{
 */
/**
 * The bytes of the work buffer, at any alignment. `nChannels` is 4 for `AC4`.
 *
 * @retval zubErrNullPtr     `pBufferSize` is null.
 * @retval zubErrSize        The region's width or height is below 1.
 * @retval zubErrNumChannels The channels are not 1, 3 or 4.
 * @retval zubErrMaskSize    The mask's width or height is below 2.
 * @retval zubErrTooBig      The size does not fit an int.
 */
ZUB_API ZubResult zubiFilterWienerGetBufferSize(ZubRoiSize roiSize, ZubRoiSize maskSize,
                                                int nChannels, int* pBufferSize);
/** @} */

/**
 * @name Wiener filter
 * @{
 */
/**
 *
 * @retval zubErrNullPtr    An image, `pNoise` or the buffer is null.
 * @retval zubErrSize       The region's width or height is below 1.
 * @retval zubErrMaskSize   The mask's width or height is below 2, or in 8u its area is above 33025.
 * @retval zubErrAnchor     The anchor lies outside the mask.
 * @retval zubErrStep       A step is below 1.
 * @retval zubErrNoiseLevel A level is negative, 1 or more, or not a number.
 */
ZUB_API ZubResult zubiFilterWiener_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                          int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                          ZubRoiPoint anchor, float* pNoise, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterWiener_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                          int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                          ZubRoiPoint anchor, float* pNoise, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterWiener_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                          int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                          ZubRoiPoint anchor, float* pNoise, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterWiener_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                           ZubRoiPoint anchor, float* pNoise, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterWiener_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                           ZubRoiPoint anchor, float* pNoise, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterWiener_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                           ZubRoiPoint anchor, float* pNoise, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterWiener_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                           ZubRoiPoint anchor, float* pNoise, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterWiener_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                            ZubRoiPoint anchor, float* pNoise, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterWiener_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                           ZubRoiSize roiSize, ZubRoiSize maskSize,
                                           ZubRoiPoint anchor, float* pNoise, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterWiener_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                           ZubRoiSize roiSize, ZubRoiSize maskSize,
                                           ZubRoiPoint anchor, float* pNoise, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterWiener_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                           ZubRoiSize roiSize, ZubRoiSize maskSize,
                                           ZubRoiPoint anchor, float* pNoise, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterWiener_32f_AC4R(const float* pSrc, int srcStep, float* pDst,
                                            int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                            ZubRoiPoint anchor, float* pNoise, uint8_t* pBuffer);
/** @} */

ZUB_END_DECLS

#endif
