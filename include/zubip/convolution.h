/**
 * @file
 * Convolution of two images of one type and layout.
 *
 * The wider operand (in the valid shape: the one that is wider or higher) plays the image f of
 * W by H pixels, the other the kernel g of kW by kH; every channel is convolved by itself.
 * - Full shape (`algType` shape field 0): (W + kW - 1) by (H + kH - 1) pixels,
 *   dst(x, y) = sum over i < kW, j < kH of g(i, j) * f(x - i, y - j), f being 0 outside.
 * - Valid shape (zubAlgShapeValid): (W - kW + 1) by (H - kH + 1) pixels,
 *   dst(x, y) = sum of g(i, j) * f(x + kW - 1 - i, y + kH - 1 - j).
 *
 * The algorithm field (bits 0 to 7) is zubAlgAuto, zubAlgDirect or zubAlgFft; bits 8 to 15 and 24
 * to 31 are ignored. 8u and 16s sums are multiplied by the single-precision reciprocal of
 * `divisor` (so 75 with divisor 30 gives 3), rounded to nearest and saturated; a negative divisor
 * is legal. The frequency route rounds half to even; the direct route rounds by the caller's SSE
 * rounding mode, except the full 8u shape on an image under 4 pixels wide, which rounds halves up.
 * 32f sums are single precision.
 *
 * The buffer is at least the size that zubiConvGetBufferSize() reports for the same operand
 * sizes, type, channels and `algType`, at any address; it is never null.
 * @retval zubErrNullPtr  An image or the buffer is null (images first).
 * @retval zubErrSize     A size is below 1; or, in the valid shape, neither operand holds the
 * other.
 * @retval zubErrStep     A step is below 1; or the one-channel 16s and 32f valid direct routes for
 *                        small kernels are given a destination step shorter than the row.
 * @retval zubErrDivisor  `divisor` is 0.
 * @retval zubErrAlgType  The algorithm field is above 2, or the shape is neither full nor valid.
 * @retval zubErrTooBig   A size or buffer part does not fit 32 bits.
 */
#ifndef ZUBIP_CONVOLUTION_H
#define ZUBIP_CONVOLUTION_H

#include "types.h"

ZUB_BEGIN_DECLS

/**
 * @name Size the work buffer
 * @{
 */
/**
 * `dataType` is zubType8u, zubType16s or zubType32f; `numChannels` 1, 3 or 4. The size includes 64
 * spare bytes. A null output, a size below 1, an algorithm field above 2 or a bad channel count
 * write nothing; a bad shape, a bad type, crossed valid operands or a size beyond 32 bits write 0.
 * Its statuses are zubErrNullPtr, zubErrSize, zubErrAlgType, zubErrNumChannels,
 * zubErrDataType, zubErrTooBig.
 */
ZUB_API ZubResult zubiConvGetBufferSize(ZubRoiSize src1Size, ZubRoiSize src2Size,
                                        ZubDataType dataType, int numChannels, ZubAlgType algType,
                                        int* pBufferSize);
/** @} */

/**
 * @name Convolve
 * @{
 */
/**
 * Convolves `pSrc1` with `pSrc2` into `pDst`, in the shape and by the route that `algType` names,
 * with the arithmetic, buffer and statuses described at the top of this header.
 */
ZUB_API ZubResult zubiConv_8u_C1R(const uint8_t* pSrc1, int src1Step, ZubRoiSize src1Size,
                                  const uint8_t* pSrc2, int src2Step, ZubRoiSize src2Size,
                                  uint8_t* pDst, int dstStep, int divisor, ZubAlgType algType,
                                  uint8_t* pBuffer);
ZUB_API ZubResult zubiConv_8u_C3R(const uint8_t* pSrc1, int src1Step, ZubRoiSize src1Size,
                                  const uint8_t* pSrc2, int src2Step, ZubRoiSize src2Size,
                                  uint8_t* pDst, int dstStep, int divisor, ZubAlgType algType,
                                  uint8_t* pBuffer);
ZUB_API ZubResult zubiConv_8u_C4R(const uint8_t* pSrc1, int src1Step, ZubRoiSize src1Size,
                                  const uint8_t* pSrc2, int src2Step, ZubRoiSize src2Size,
                                  uint8_t* pDst, int dstStep, int divisor, ZubAlgType algType,
                                  uint8_t* pBuffer);
ZUB_API ZubResult zubiConv_16s_C1R(const int16_t* pSrc1, int src1Step, ZubRoiSize src1Size,
                                   const int16_t* pSrc2, int src2Step, ZubRoiSize src2Size,
                                   int16_t* pDst, int dstStep, int divisor, ZubAlgType algType,
                                   uint8_t* pBuffer);
ZUB_API ZubResult zubiConv_16s_C3R(const int16_t* pSrc1, int src1Step, ZubRoiSize src1Size,
                                   const int16_t* pSrc2, int src2Step, ZubRoiSize src2Size,
                                   int16_t* pDst, int dstStep, int divisor, ZubAlgType algType,
                                   uint8_t* pBuffer);
ZUB_API ZubResult zubiConv_16s_C4R(const int16_t* pSrc1, int src1Step, ZubRoiSize src1Size,
                                   const int16_t* pSrc2, int src2Step, ZubRoiSize src2Size,
                                   int16_t* pDst, int dstStep, int divisor, ZubAlgType algType,
                                   uint8_t* pBuffer);
ZUB_API ZubResult zubiConv_32f_C1R(const float* pSrc1, int src1Step, ZubRoiSize src1Size,
                                   const float* pSrc2, int src2Step, ZubRoiSize src2Size,
                                   float* pDst, int dstStep, ZubAlgType algType, uint8_t* pBuffer);
ZUB_API ZubResult zubiConv_32f_C3R(const float* pSrc1, int src1Step, ZubRoiSize src1Size,
                                   const float* pSrc2, int src2Step, ZubRoiSize src2Size,
                                   float* pDst, int dstStep, ZubAlgType algType, uint8_t* pBuffer);
ZUB_API ZubResult zubiConv_32f_C4R(const float* pSrc1, int src1Step, ZubRoiSize src1Size,
                                   const float* pSrc2, int src2Step, ZubRoiSize src2Size,
                                   float* pDst, int dstStep, ZubAlgType algType, uint8_t* pBuffer);
/** @} */

ZUB_END_DECLS

#endif
