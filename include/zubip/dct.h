/**
 * @file
 * Discrete cosine transforms: the orthonormal DCT of images of any size, and the 8x8 block
 * transforms of codecs with zigzag reordering.
 *
 * Along an axis of N samples the forward transform is
 * X[k] = c(k) sum of x[n] cos(pi (2n + 1) k / (2N)), with c(0) = 1 / sqrt(N) and c(k) = sqrt(2 /
 * N), and the inverse is x[n] = sum of c(k) X[k] cos(pi (2n + 1) k / (2N)). Images are transformed
 * along the rows, then along the columns. So a constant block c of 8x8 has the DC coefficient 8c.
 *
 * A block is 64 contiguous elements in row-major order: coefficient (v, u) of vertical frequency v
 * and horizontal frequency u lies at 8v + u. Forms with an `R` give the spatial side a byte step.
 * No pointer needs any alignment.
 */
#ifndef ZUBIP_DCT_H
#define ZUBIP_DCT_H

#include "types.h"

ZUB_BEGIN_DECLS

/** The specification of an image DCT, forward or inverse. */
typedef struct ZubDCT2DSpec ZubDCT2DSpec;

/**
 * @name Query the sizes of an image DCT
 * @{
 */
/**
 * The bytes of the specification, the initialisation buffer and the work buffer of a transform of
 * roiSize pixels. Both directions need the same sizes; an 8x8 region needs 128, 0 and 1088.
 *
 * @retval zubErrNullPtr An output pointer is null (tested before the size).
 * @retval zubErrSize    A side is below 1, or longer than a transform can be: above 2^27 for a
 *                       power of two, above 33,554,431 for any other length.
 * @retval zubErrTooBig  A size does not fit its output.
 */
ZUB_API ZubResult zubiDCTFwdGetSize_32f(ZubRoiSize roiSize, int* pSpecSize, int* pInitSize,
                                        int* pBufSize);
ZUB_API ZubResult zubiDCTInvGetSize_32f(ZubRoiSize roiSize, int* pSpecSize, int* pInitSize,
                                        int* pBufSize);
/** @} */

/**
 * @name Build an image DCT
 * @{
 */
/**
 * Builds the specification in the block at pSpec, of the size that the query reported, at any
 * address; the operations take the same address. pMemInit is scratch during the call, and may be
 * null where the query reported 0 for it. The identifier is written last, so a failed Init leaves
 * no specification that an operation would accept.
 *
 * Checks, in this order: null pSpec; a side below 1; then for the rows and afterwards for the
 * columns, a length longer than a transform can be and a null pMemInit where that length needs
 * one; last, sizes that do not fit 32 bits.
 *
 * @retval zubErrNullPtr pSpec is null, or pMemInit is null where it is needed.
 * @retval zubErrSize    A side is below 1, or longer than a transform can be.
 * @retval zubErrTooBig  The sizes of such a specification do not fit 32 bits.
 */
ZUB_API ZubResult zubiDCTFwdInit_32f(ZubDCT2DSpec* pSpec, ZubRoiSize roiSize, uint8_t* pMemInit);
ZUB_API ZubResult zubiDCTInvInit_32f(ZubDCT2DSpec* pSpec, ZubRoiSize roiSize, uint8_t* pMemInit);
/** @} */

/**
 * @name Transform an image
 * @{
 */
/**
 * The region has the size of the specification; each channel is an image of its own, and `AC4`
 * neither reads nor writes alpha. The destination may be the source, with the same step. Steps need
 * not be multiples of 4. pBuffer is a work buffer of the queried size, needed also for 8x8.
 *
 * Checks, in this order: null pSpec (zubErrNullPtr); a specification of the other direction
 * (zubErrSpecMismatch); null pSrc or pDst (zubErrNullPtr); a step below 1 (zubErrStep); null
 * pBuffer (zubErrNullPtr). `zubiDCTInv_32f_C4R` and `_AC4R` test pBuffer right after pSpec.
 */
ZUB_API ZubResult zubiDCTFwd_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                     const ZubDCT2DSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiDCTFwd_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                     const ZubDCT2DSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiDCTFwd_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                     const ZubDCT2DSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiDCTFwd_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                      const ZubDCT2DSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiDCTInv_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                     const ZubDCT2DSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiDCTInv_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                     const ZubDCT2DSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiDCTInv_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                     const ZubDCT2DSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiDCTInv_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                      const ZubDCT2DSpec* pSpec, uint8_t* pBuffer);
/** @} */

/**
 * @name 8x8 DCT of floats
 * @{
 */
/**
 * A scaled fast transform: the same butterfly network on the rows, then on the columns, with the
 * normalisation of both in one table of 64 factors. Every result is fixed to the bit; it lies
 * within 2e-4 of the exact transform for samples in [-128, 127]. The `I` forms work in place; the
 * other forms need a destination that is the source or does not overlap it.
 *
 * @retval zubErrNullPtr pSrc, then pDst, is null.
 */
ZUB_API ZubResult zubiDCT8x8Fwd_32f_C1(const float* pSrc, float* pDst);
ZUB_API ZubResult zubiDCT8x8Fwd_32f_C1I(float* pSrcDst);
ZUB_API ZubResult zubiDCT8x8Inv_32f_C1(const float* pSrc, float* pDst);
ZUB_API ZubResult zubiDCT8x8Inv_32f_C1I(float* pSrcDst);
/** @} */

/**
 * @name 8x8 forward DCT of integers
 * @{
 */
/**
 * A fixed-point transform into 64 coefficients of 16 bits, each within one of the exact one for
 * samples in [-256, 255]. The samples are a contiguous block, rows srcStep bytes apart (`R`), bytes
 * widened, or bytes plus addVal with 16-bit wrapping (`LS`; -128 centres them). Outside that range
 * the coefficients follow the saturating and wrapping fixed-point steps and mean nothing.
 *
 * @retval zubErrNullPtr pSrc (pSrcDst), then pDst, is null.
 * @retval zubErrStep    srcStep is below 1.
 */
ZUB_API ZubResult zubiDCT8x8Fwd_16s_C1(const int16_t* pSrc, int16_t* pDst);
ZUB_API ZubResult zubiDCT8x8Fwd_16s_C1I(int16_t* pSrcDst);
ZUB_API ZubResult zubiDCT8x8Fwd_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst);
ZUB_API ZubResult zubiDCT8x8Fwd_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst);
ZUB_API ZubResult zubiDCT8x8FwdLS_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst,
                                            int16_t addVal);
/** @} */

/**
 * @name 8x8 inverse DCT of integers
 * @{
 */
/**
 * A fixed-point inverse of 64 coefficients of 16 bits; the samples lie in [-512, 511], or in
 * [-1024, 1023] for `A10`, whose intermediate values have one bit less, so that twice the range of
 * coefficients passes without saturation. The samples go to a contiguous block, to rows dstStep
 * bytes apart (`R`), or to bytes saturated to [0, 255]. `LSClip` adds addVal with saturation, then
 * saturates to bytes and clamps to lowerClip and then to upperClip, so crossed bounds give
 * upperClip.
 *
 * @retval zubErrNullPtr pSrc (pSrcDst), then pDst, is null.
 * @retval zubErrStep    dstStep is below 1.
 */
ZUB_API ZubResult zubiDCT8x8Inv_16s_C1(const int16_t* pSrc, int16_t* pDst);
ZUB_API ZubResult zubiDCT8x8Inv_16s_C1I(int16_t* pSrcDst);
ZUB_API ZubResult zubiDCT8x8Inv_16s_C1R(const int16_t* pSrc, int16_t* pDst, int dstStep);
ZUB_API ZubResult zubiDCT8x8Inv_16s8u_C1R(const int16_t* pSrc, uint8_t* pDst, int dstStep);
ZUB_API ZubResult zubiDCT8x8InvLSClip_16s8u_C1R(const int16_t* pSrc, uint8_t* pDst, int dstStep,
                                                int16_t addVal, uint8_t lowerClip,
                                                uint8_t upperClip);
ZUB_API ZubResult zubiDCT8x8Inv_A10_16s_C1(const int16_t* pSrc, int16_t* pDst);
ZUB_API ZubResult zubiDCT8x8Inv_A10_16s_C1I(int16_t* pSrcDst);
/** @} */

/**
 * @name Reduced 8x8 inverse DCTs
 * @{
 */
/**
 * `_2x2` and `_4x4` read only the top-left 2x2 or 4x4 coefficients and give the 8x8 samples of the
 * integer inverse of a block that is zero elsewhere, to the bit. `To4x4` and `To2x2` give the means
 * of the 2x2 or 4x4 groups of samples, as 16 or 4 values in row-major order, straight from the
 * coefficients; `To2x2` saturates to [-256, 255]. In place, they leave the rest of the block alone.
 *
 * @retval zubErrNullPtr pSrc (pSrcDst), then pDst, is null.
 */
ZUB_API ZubResult zubiDCT8x8Inv_2x2_16s_C1(const int16_t* pSrc, int16_t* pDst);
ZUB_API ZubResult zubiDCT8x8Inv_2x2_16s_C1I(int16_t* pSrcDst);
ZUB_API ZubResult zubiDCT8x8Inv_4x4_16s_C1(const int16_t* pSrc, int16_t* pDst);
ZUB_API ZubResult zubiDCT8x8Inv_4x4_16s_C1I(int16_t* pSrcDst);
ZUB_API ZubResult zubiDCT8x8To4x4Inv_16s_C1(const int16_t* pSrc, int16_t* pDst);
ZUB_API ZubResult zubiDCT8x8To4x4Inv_16s_C1I(int16_t* pSrcDst);
ZUB_API ZubResult zubiDCT8x8To2x2Inv_16s_C1(const int16_t* pSrc, int16_t* pDst);
ZUB_API ZubResult zubiDCT8x8To2x2Inv_16s_C1I(int16_t* pSrcDst);
/** @} */

/**
 * @name Zigzag order
 * @{
 */
/**
 * Moves the 64 coefficients of a block from row-major order to the scan along the anti-diagonals,
 * alternately up and down from the DC coefficient, or back. The blocks must not overlap.
 *
 * @retval zubErrNullPtr pSrc, then pDst, is null.
 */
ZUB_API ZubResult zubiZigzagFwd8x8_16s_C1(const int16_t* pSrc, int16_t* pDst);
ZUB_API ZubResult zubiZigzagInv8x8_16s_C1(const int16_t* pSrc, int16_t* pDst);
/** @} */

ZUB_END_DECLS

#endif
