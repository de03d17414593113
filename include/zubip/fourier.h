/**
 * @file
 * Two-dimensional Fourier transforms: the FFT for sides that are powers of two, and the DFT for
 * any.
 *
 * Query three sizes, allocate the blocks at any address, call Init with the same arguments, and
 * transform as often as you like. The initialisation buffer is free once Init returns. A
 * specification cannot be moved; threads may share it if each has its own work buffer.
 *
 * For an image f of W x H pixels, the forward transform is
 * F(k, m) = s * sum of f(x, y) exp(-2 pi i (k x / W + m y / H)), and the inverse has the positive
 * exponent. The flag decides where s is 1 / (W H) or its square root; elsewhere it is 1. The hint
 * has no effect.
 *
 * **The packed spectrum** of a real image has W x H floats in each channel, and leaves out what
 * follows from F(W - k, H - m) = conj F(k, m):
 * - columns 2k - 1 and 2k of row m hold the real and the imaginary part of F(k, m), for 0 < 2k < W;
 * - column 0 holds F(0, 0) in row 0, the two parts of F(0, m) in rows 2m - 1 and 2m for 0 < 2m < H,
 *   and if H is even F(0, H / 2) in its last row;
 * - if W is even, the last column holds F(W / 2, m) in the same way.
 */
#ifndef ZUBIP_FOURIER_H
#define ZUBIP_FOURIER_H

#include "types.h"

ZUB_BEGIN_DECLS

/** The specification of a complex FFT. */
typedef struct ZubFFT2DSpec_C_32fc ZubFFT2DSpec_C_32fc;
/** The specification of a real FFT. */
typedef struct ZubFFT2DSpec_R_32f ZubFFT2DSpec_R_32f;
/** The specification of a complex DFT. */
typedef struct ZubDFT2DSpec_C_32fc ZubDFT2DSpec_C_32fc;
/** The specification of a real DFT. */
typedef struct ZubDFT2DSpec_R_32f ZubDFT2DSpec_R_32f;

/**
 * @name Query the sizes
 * @{
 */
/**
 * The bytes of the specification, the initialisation buffer and the work buffer. An FFT has
 * 2^orderX columns and 2^orderY rows. A DFT query that fails on its flag or on a length that cannot
 * be planned may have written its first two outputs.
 *
 * @retval zubErrNullPtr  An output pointer is null.
 * @retval zubErrSize     A side of a DFT is below 1, or too long to be planned.
 * @retval zubErrFftOrder An order is negative or above 28 (29 for orderX of a real FFT).
 * @retval zubErrFftFlag  The flag is not a ZubFftFlag.
 * @retval zubErrTooBig   A size does not fit its output.
 */
ZUB_API ZubResult zubiFFTGetSize_C_32fc(int orderX, int orderY, ZubFftFlag flag, ZubHint hint,
                                        int* pSpecSize, int* pInitBufSize, int* pWorkBufSize);
ZUB_API ZubResult zubiFFTGetSize_R_32f(int orderX, int orderY, ZubFftFlag flag, ZubHint hint,
                                       int* pSpecSize, int* pInitBufSize, int* pWorkBufSize);
ZUB_API ZubResult zubiDFTGetSize_C_32fc(ZubRoiSize roiSize, ZubFftFlag flag, ZubHint hint,
                                        int* pSpecSize, int* pInitBufSize, int* pWorkBufSize);
ZUB_API ZubResult zubiDFTGetSize_R_32f(ZubRoiSize roiSize, ZubFftFlag flag, ZubHint hint,
                                       int* pSpecSize, int* pInitBufSize, int* pWorkBufSize);
/** @} */

/**
 * @name Build a specification
 * @{
 */
/**
 * `pMemInit` may be null if its queried size is 0. The statuses are those of the query, and:
 *
 * @retval zubErrFftOrder An order is outside 0 to 30. This is tested first.
 * @retval zubErrNullPtr  `pSpec` is null, or `pMemInit` is null and is needed.
 */
ZUB_API ZubResult zubiFFTInit_C_32fc(int orderX, int orderY, ZubFftFlag flag, ZubHint hint,
                                     ZubFFT2DSpec_C_32fc* pSpec, uint8_t* pMemInit);
ZUB_API ZubResult zubiFFTInit_R_32f(int orderX, int orderY, ZubFftFlag flag, ZubHint hint,
                                    ZubFFT2DSpec_R_32f* pSpec, uint8_t* pMemInit);
ZUB_API ZubResult zubiDFTInit_C_32fc(ZubRoiSize roiSize, ZubFftFlag flag, ZubHint hint,
                                     ZubDFT2DSpec_C_32fc* pSpec, uint8_t* pMemInit);
ZUB_API ZubResult zubiDFTInit_R_32f(ZubRoiSize roiSize, ZubFftFlag flag, ZubHint hint,
                                    ZubDFT2DSpec_R_32f* pSpec, uint8_t* pMemInit);
/** @} */

/**
 * @name Transform a complex image
 * @{
 */
/**
 * The size is that of the specification. F(k, m) lies in column k of row m.
 *
 * @retval zubErrNullPtr      `pSpec` is null; after the next check, an image pointer; after the
 *                            steps, `pBuffer`, which even a 1x1 transform needs.
 * @retval zubErrSpecMismatch `pSpec` is of another kind, or its Init failed.
 * @retval zubErrStep         A step is below 1.
 */
ZUB_API ZubResult zubiFFTFwd_CToC_32fc_C1R(const ZubComplex32f* pSrc, int srcStep,
                                           ZubComplex32f* pDst, int dstStep,
                                           const ZubFFT2DSpec_C_32fc* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFFTFwd_CToC_32fc_C1IR(ZubComplex32f* pSrcDst, int srcDstStep,
                                            const ZubFFT2DSpec_C_32fc* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFFTInv_CToC_32fc_C1R(const ZubComplex32f* pSrc, int srcStep,
                                           ZubComplex32f* pDst, int dstStep,
                                           const ZubFFT2DSpec_C_32fc* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFFTInv_CToC_32fc_C1IR(ZubComplex32f* pSrcDst, int srcDstStep,
                                            const ZubFFT2DSpec_C_32fc* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiDFTFwd_CToC_32fc_C1R(const ZubComplex32f* pSrc, int srcStep,
                                           ZubComplex32f* pDst, int dstStep,
                                           const ZubDFT2DSpec_C_32fc* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiDFTFwd_CToC_32fc_C1IR(ZubComplex32f* pSrcDst, int srcDstStep,
                                            const ZubDFT2DSpec_C_32fc* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiDFTInv_CToC_32fc_C1R(const ZubComplex32f* pSrc, int srcStep,
                                           ZubComplex32f* pDst, int dstStep,
                                           const ZubDFT2DSpec_C_32fc* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiDFTInv_CToC_32fc_C1IR(ZubComplex32f* pSrcDst, int srcDstStep,
                                            const ZubDFT2DSpec_C_32fc* pSpec, uint8_t* pBuffer);
/** @} */

/**
 * @name Transform a real image to its packed spectrum, or back
 * @{
 */
/**
 * The size is that of the specification. Each channel is transformed on its own; `AC4` neither
 * reads nor writes alpha.
 *
 * @retval zubErrNullPtr      `pSpec` is null; after the next check, an image pointer; after the
 *                            steps, `pBuffer`, which even a 1x1 transform needs.
 * @retval zubErrSpecMismatch `pSpec` is of another kind, or its Init failed.
 * @retval zubErrStep         A step is below 1.
 */
ZUB_API ZubResult zubiFFTFwd_RToPack_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                             int dstStep, const ZubFFT2DSpec_R_32f* pSpec,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiFFTFwd_RToPack_32f_C1IR(float* pSrcDst, int srcDstStep,
                                              const ZubFFT2DSpec_R_32f* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFFTFwd_RToPack_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                             int dstStep, const ZubFFT2DSpec_R_32f* pSpec,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiFFTFwd_RToPack_32f_C3IR(float* pSrcDst, int srcDstStep,
                                              const ZubFFT2DSpec_R_32f* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFFTFwd_RToPack_32f_C4R(const float* pSrc, int srcStep, float* pDst,
                                             int dstStep, const ZubFFT2DSpec_R_32f* pSpec,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiFFTFwd_RToPack_32f_C4IR(float* pSrcDst, int srcDstStep,
                                              const ZubFFT2DSpec_R_32f* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFFTFwd_RToPack_32f_AC4R(const float* pSrc, int srcStep, float* pDst,
                                              int dstStep, const ZubFFT2DSpec_R_32f* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFFTFwd_RToPack_32f_AC4IR(float* pSrcDst, int srcDstStep,
                                               const ZubFFT2DSpec_R_32f* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFFTInv_PackToR_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                             int dstStep, const ZubFFT2DSpec_R_32f* pSpec,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiFFTInv_PackToR_32f_C1IR(float* pSrcDst, int srcDstStep,
                                              const ZubFFT2DSpec_R_32f* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFFTInv_PackToR_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                             int dstStep, const ZubFFT2DSpec_R_32f* pSpec,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiFFTInv_PackToR_32f_C3IR(float* pSrcDst, int srcDstStep,
                                              const ZubFFT2DSpec_R_32f* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFFTInv_PackToR_32f_C4R(const float* pSrc, int srcStep, float* pDst,
                                             int dstStep, const ZubFFT2DSpec_R_32f* pSpec,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiFFTInv_PackToR_32f_C4IR(float* pSrcDst, int srcDstStep,
                                              const ZubFFT2DSpec_R_32f* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFFTInv_PackToR_32f_AC4R(const float* pSrc, int srcStep, float* pDst,
                                              int dstStep, const ZubFFT2DSpec_R_32f* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFFTInv_PackToR_32f_AC4IR(float* pSrcDst, int srcDstStep,
                                               const ZubFFT2DSpec_R_32f* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiDFTFwd_RToPack_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                             int dstStep, const ZubDFT2DSpec_R_32f* pSpec,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiDFTFwd_RToPack_32f_C1IR(float* pSrcDst, int srcDstStep,
                                              const ZubDFT2DSpec_R_32f* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiDFTFwd_RToPack_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                             int dstStep, const ZubDFT2DSpec_R_32f* pSpec,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiDFTFwd_RToPack_32f_C3IR(float* pSrcDst, int srcDstStep,
                                              const ZubDFT2DSpec_R_32f* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiDFTFwd_RToPack_32f_C4R(const float* pSrc, int srcStep, float* pDst,
                                             int dstStep, const ZubDFT2DSpec_R_32f* pSpec,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiDFTFwd_RToPack_32f_C4IR(float* pSrcDst, int srcDstStep,
                                              const ZubDFT2DSpec_R_32f* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiDFTFwd_RToPack_32f_AC4R(const float* pSrc, int srcStep, float* pDst,
                                              int dstStep, const ZubDFT2DSpec_R_32f* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiDFTFwd_RToPack_32f_AC4IR(float* pSrcDst, int srcDstStep,
                                               const ZubDFT2DSpec_R_32f* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiDFTInv_PackToR_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                             int dstStep, const ZubDFT2DSpec_R_32f* pSpec,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiDFTInv_PackToR_32f_C1IR(float* pSrcDst, int srcDstStep,
                                              const ZubDFT2DSpec_R_32f* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiDFTInv_PackToR_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                             int dstStep, const ZubDFT2DSpec_R_32f* pSpec,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiDFTInv_PackToR_32f_C3IR(float* pSrcDst, int srcDstStep,
                                              const ZubDFT2DSpec_R_32f* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiDFTInv_PackToR_32f_C4R(const float* pSrc, int srcStep, float* pDst,
                                             int dstStep, const ZubDFT2DSpec_R_32f* pSpec,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiDFTInv_PackToR_32f_C4IR(float* pSrcDst, int srcDstStep,
                                              const ZubDFT2DSpec_R_32f* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiDFTInv_PackToR_32f_AC4R(const float* pSrc, int srcStep, float* pDst,
                                              int dstStep, const ZubDFT2DSpec_R_32f* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiDFTInv_PackToR_32f_AC4IR(float* pSrcDst, int srcDstStep,
                                               const ZubDFT2DSpec_R_32f* pSpec, uint8_t* pBuffer);
/** @} */

ZUB_END_DECLS

#endif
