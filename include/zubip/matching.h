/**
 * @file
 * Template matching: normalised cross-correlation, normalised squared distance and the sum of
 * absolute differences of a template T (tplW by tplH) at every position of a source S.
 *
 * The shape field of `algType` sets the output and the template's anchor (ax, ay):
 * full (0), (srcW + tplW - 1) by (srcH + tplH - 1) with anchor (tplW - 1, tplH - 1); valid
 * (zubAlgShapeValid), (srcW - tplW + 1) by (srcH - tplH + 1) with (0, 0); same (zubAlgShapeSame),
 * srcW by srcH with (tplW / 2, tplH / 2). With S zero outside the source and i < tplW, j < tplH:
 * P(x, y) = sum of T(i, j) * S(x + i - ax, y + j - ay) and E(x, y) = sum of S(...)^2.
 *
 * The work is done in single precision on transform tiles; the window sums run in double. The
 * buffer is at least the size that the family's query reports for the same sizes and `algType`,
 * at any address. The 8u results are divided by 2^scaleFactor, rounded half to even and saturated;
 * any scale factor is accepted.
 * @retval zubErrNullPtr An image or the buffer is null (images first).
 * @retval zubErrSize    A size is below 1, or the template is wider or taller than the source.
 * @retval zubErrStep    A step is below 1.
 * @retval zubErrAlgType A field of `algType` is not one of those below.
 * @retval zubErrTooBig  The sizes need a buffer beyond 32 bits.
 * @retval zubErrFftOrder The sizes need transform tiles of an order that the transforms refuse.
 */
#ifndef ZUBIP_MATCHING_H
#define ZUBIP_MATCHING_H

#include "types.h"

ZUB_BEGIN_DECLS

/**
 * @name Normalised cross-correlation
 * @{
 */
/**
 * Normalisation 0 gives P; zubAlgNorm gives P / (max(|T|, 2^-23) * sqrt(E)), or 0 where
 * E < 2^-23; zubAlgNormCoefficient correlates the zero-mean template and divides by
 * sqrt(max(2^-46, Vt) * V), V being the window's centred energy, or gives 0 where V is below
 * 2^-46 * max(2^-46, Vt) (N times that in the full and same shapes) or below 2^-46 of the
 * window's energy. The valid coefficient of 8u and 32f sources on small outputs is summed
 * directly, and then for the 8u form rounds halves up.
 */
ZUB_API ZubResult zubiCrossCorrNormGetBufferSize(ZubRoiSize srcRoiSize, ZubRoiSize tplRoiSize,
                                                 ZubAlgType algType, int* pBufferSize);
ZUB_API ZubResult zubiCrossCorrNorm_32f_C1R(const float* pSrc, int srcStep, ZubRoiSize srcRoiSize,
                                            const float* pTpl, int tplStep, ZubRoiSize tplRoiSize,
                                            float* pDst, int dstStep, ZubAlgType algType,
                                            uint8_t* pBuffer);
ZUB_API ZubResult zubiCrossCorrNorm_8u32f_C1R(const uint8_t* pSrc, int srcStep,
                                              ZubRoiSize srcRoiSize, const uint8_t* pTpl,
                                              int tplStep, ZubRoiSize tplRoiSize, float* pDst,
                                              int dstStep, ZubAlgType algType, uint8_t* pBuffer);
ZUB_API ZubResult zubiCrossCorrNorm_16u32f_C1R(const uint16_t* pSrc, int srcStep,
                                               ZubRoiSize srcRoiSize, const uint16_t* pTpl,
                                               int tplStep, ZubRoiSize tplRoiSize, float* pDst,
                                               int dstStep, ZubAlgType algType, uint8_t* pBuffer);
ZUB_API ZubResult zubiCrossCorrNorm_8u_C1RSfs(const uint8_t* pSrc, int srcStep,
                                              ZubRoiSize srcRoiSize, const uint8_t* pTpl,
                                              int tplStep, ZubRoiSize tplRoiSize, uint8_t* pDst,
                                              int dstStep, int scaleFactor, ZubAlgType algType,
                                              uint8_t* pBuffer);
/** @} */

/**
 * @name Normalised squared distance
 * @{
 */
/**
 * D = E - 2P + |T|^2; zubAlgNorm divides it by max(|T|, 2^-23) * sqrt(E), with E below 2^-23
 * taken as 0 and a zero divisor taken as 2^-23. The algorithm field has no effect; the
 * normalisation is 0 or zubAlgNorm.
 */
ZUB_API ZubResult zubiSqrDistanceNormGetBufferSize(ZubRoiSize srcRoiSize, ZubRoiSize tplRoiSize,
                                                   ZubAlgType algType, int* pBufferSize);
ZUB_API ZubResult zubiSqrDistanceNorm_32f_C1R(const float* pSrc, int srcStep, ZubRoiSize srcRoiSize,
                                              const float* pTpl, int tplStep, ZubRoiSize tplRoiSize,
                                              float* pDst, int dstStep, ZubAlgType algType,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiSqrDistanceNorm_8u32f_C1R(const uint8_t* pSrc, int srcStep,
                                                ZubRoiSize srcRoiSize, const uint8_t* pTpl,
                                                int tplStep, ZubRoiSize tplRoiSize, float* pDst,
                                                int dstStep, ZubAlgType algType, uint8_t* pBuffer);
ZUB_API ZubResult zubiSqrDistanceNorm_16u32f_C1R(const uint16_t* pSrc, int srcStep,
                                                 ZubRoiSize srcRoiSize, const uint16_t* pTpl,
                                                 int tplStep, ZubRoiSize tplRoiSize, float* pDst,
                                                 int dstStep, ZubAlgType algType, uint8_t* pBuffer);
ZUB_API ZubResult zubiSqrDistanceNorm_8u_C1RSfs(const uint8_t* pSrc, int srcStep,
                                                ZubRoiSize srcRoiSize, const uint8_t* pTpl,
                                                int tplStep, ZubRoiSize tplRoiSize, uint8_t* pDst,
                                                int dstStep, int scaleFactor, ZubAlgType algType,
                                                uint8_t* pBuffer);
/** @} */

/**
 * @name Sum of absolute differences
 * @{
 */
/**
 * The valid shape only: dst(x, y) = sum of |S(x + i, y + j) - T(i, j)|, for the integer forms
 * divided by 2^(scaleFactor mod 32) rounding half to even and saturated to 0x7FFFFFFF; the 32f
 * form adds in template raster order. `algType` must be exactly zubAlgShapeValid. A template
 * larger than the source writes nothing and succeeds. The buffer is not used and may be null;
 * the query reports 0.
 * @retval zubErrNullPtr     An image is null.
 * @retval zubErrStep        A step is below 1, or misaligned: the destination's (and 32f's every)
 *                           step not a multiple of 4, a 16-bit source or template step odd.
 * @retval zubErrSize        A size is below 1.
 * @retval zubErrMode        Another `algType`; or the destination overlaps an operand.
 * @retval zubErrBadArgument A negative scale factor.
 */
ZUB_API ZubResult zubiSADGetBufferSize(ZubRoiSize srcRoiSize, ZubRoiSize tplRoiSize,
                                       ZubDataType dataType, int numChannels, ZubAlgType algType,
                                       int* pBufferSize);
ZUB_API ZubResult zubiSAD_8u32s_C1RSfs(const uint8_t* pSrc, int srcStep, ZubRoiSize srcRoiSize,
                                       const uint8_t* pTpl, int tplStep, ZubRoiSize tplRoiSize,
                                       int32_t* pDst, int dstStep, ZubAlgType algType,
                                       int scaleFactor, uint8_t* pBuffer);
ZUB_API ZubResult zubiSAD_16u32s_C1RSfs(const uint16_t* pSrc, int srcStep, ZubRoiSize srcRoiSize,
                                        const uint16_t* pTpl, int tplStep, ZubRoiSize tplRoiSize,
                                        int32_t* pDst, int dstStep, ZubAlgType algType,
                                        int scaleFactor, uint8_t* pBuffer);
ZUB_API ZubResult zubiSAD_16s32s_C1RSfs(const int16_t* pSrc, int srcStep, ZubRoiSize srcRoiSize,
                                        const int16_t* pTpl, int tplStep, ZubRoiSize tplRoiSize,
                                        int32_t* pDst, int dstStep, ZubAlgType algType,
                                        int scaleFactor, uint8_t* pBuffer);
ZUB_API ZubResult zubiSAD_32f_C1R(const float* pSrc, int srcStep, ZubRoiSize srcRoiSize,
                                  const float* pTpl, int tplStep, ZubRoiSize tplRoiSize,
                                  float* pDst, int dstStep, ZubAlgType algType, uint8_t* pBuffer);
/** @} */

ZUB_END_DECLS

#endif
