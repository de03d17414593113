/**
 * @file
 * One level of a separable two-dimensional wavelet transform of float images, with filters that
 * the caller gives: analysis into four subbands, and synthesis from them.
 *
 * A filter is L >= 2 taps h[0..L-1] and an anchor a, 0 <= a < L. Along an axis the analysis keeps
 * out[i] = sum over k of h[k] in[2i + a - k]; the synthesis gives out[n] = sum over k of
 * g[k] up[n + a - k], where up[2j] = in[j] and up[2j + 1] = 0. A forward specification holds the
 * low-pass and the high-pass analysis filters, an inverse one the synthesis filters; perfect
 * reconstruction is a matter of the filters chosen.
 *
 * The four subbands of w x h pixels are: 1, low-pass down the columns and along the rows; 2,
 * high-pass down the columns and low-pass along the rows; 3, low-pass down the columns and
 * high-pass along the rows; 4, high-pass both ways. `C3` filters each of three interleaved channels
 * alike. The caller supplies the borders, which the transforms read as they stand.
 *
 * The specification lies at the caller's own address, which needs no alignment, and cannot be
 * moved once built. Threads may share it if each has its own work buffer.
 */
#ifndef ZUBIP_WAVELET_H
#define ZUBIP_WAVELET_H

#include "types.h"

ZUB_BEGIN_DECLS

/**
 * @name Query the sizes
 * @{
 */
/**
 * The bytes of the specification and of the work buffer, for numChannels 1 or 3.
 *
 * @retval zubErrNullPtr     An output pointer is null.
 * @retval zubErrNumChannels numChannels is not 1 or 3.
 * @retval zubErrSize        A length is below 2.
 * @retval zubErrAnchor      An anchor is negative, or not below its length.
 * @retval zubErrTooBig      A size does not fit its output.
 */
ZUB_API ZubResult zubiWTFwdGetSize_32f(int numChannels, int lenLow, int anchorLow, int lenHigh,
                                       int anchorHigh, int* pSpecSize, int* pBufSize);
ZUB_API ZubResult zubiWTInvGetSize_32f(int numChannels, int lenLow, int anchorLow, int lenHigh,
                                       int anchorHigh, int* pSpecSize, int* pBufSize);
/** @} */

/**
 * @name Build a specification
 * @{
 */
/**
 * Copies the taps, bit for bit, into the block at pSpec of the queried size. On failure the block
 * is left untouched.
 *
 * @retval zubErrNullPtr pSpec or a taps pointer is null.
 * @retval zubErrSize    A length is below 2.
 * @retval zubErrAnchor  An anchor is negative, or not below its length.
 * @retval zubErrTooBig  The specification's size does not fit 32 bits.
 */
ZUB_API ZubResult zubiWTFwdInit_32f_C1R(uint8_t* pSpec, const float* pTapsLow, int lenLow,
                                        int anchorLow, const float* pTapsHigh, int lenHigh,
                                        int anchorHigh);
ZUB_API ZubResult zubiWTFwdInit_32f_C3R(uint8_t* pSpec, const float* pTapsLow, int lenLow,
                                        int anchorLow, const float* pTapsHigh, int lenHigh,
                                        int anchorHigh);
ZUB_API ZubResult zubiWTInvInit_32f_C1R(uint8_t* pSpec, const float* pTapsLow, int lenLow,
                                        int anchorLow, const float* pTapsHigh, int lenHigh,
                                        int anchorHigh);
ZUB_API ZubResult zubiWTInvInit_32f_C3R(uint8_t* pSpec, const float* pTapsLow, int lenLow,
                                        int anchorLow, const float* pTapsHigh, int lenHigh,
                                        int anchorHigh);
/** @} */

/**
 * @name Analysis
 * @{
 */
/**
 * Subband b at pDstb gets, for 0 <= j < h and 0 <= i < w, the sum over m and k of
 * f[m] g[k] S(2j + af - m, 2i + ag - k), f being the filter down the columns and g the one along
 * the rows. roiSize is the size of a subband; the source is 2w x 2h pixels, and rows and columns
 * from -B to 2w - 2 + A (2h - 2 + A) are read, where B is the larger L - a - 1 and A the larger
 * anchor. So with both anchors 0 the last source row and column are not read.
 *
 * Checks, in this order: null pSpec or pBuffer (for `C1R` also a null image pointer) is
 * zubErrNullPtr; a specification other than a forward one of the layout is zubErrSpecMismatch;
 * for `C3R` a null image pointer is zubErrNullPtr; a side below 1 is zubErrSize, and a step below
 * 1 is zubErrStep.
 */
ZUB_API ZubResult zubiWTFwd_32f_C1R(const float* pSrc, int srcStep, float* pDst1, int dst1Step,
                                    float* pDst2, int dst2Step, float* pDst3, int dst3Step,
                                    float* pDst4, int dst4Step, ZubRoiSize roiSize,
                                    const uint8_t* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWTFwd_32f_C3R(const float* pSrc, int srcStep, float* pDst1, int dst1Step,
                                    float* pDst2, int dst2Step, float* pDst3, int dst3Step,
                                    float* pDst4, int dst4Step, ZubRoiSize roiSize,
                                    const uint8_t* pSpec, uint8_t* pBuffer);
/** @} */

/**
 * @name Synthesis
 * @{
 */
/**
 * The 2w x 2h pixels at pDst get the sum of the four subbands, each upsampled with zeros and
 * filtered as its analysis was. roiSize is the size of a subband. Along an axis on which a subband
 * is filtered with (L, a), it is read from index -(L - a - 1) / 2 to w - 1 + (a + 1) / 2 (h for the
 * rows), halves rounded down.
 *
 * Checks, in this order: null pSpec or pBuffer is zubErrNullPtr; a specification other than an
 * inverse one of the layout is zubErrSpecMismatch; a null image pointer is zubErrNullPtr; a side
 * below 1 is zubErrSize, and a step below 1 is zubErrStep.
 */
ZUB_API ZubResult zubiWTInv_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2,
                                    int src2Step, const float* pSrc3, int src3Step,
                                    const float* pSrc4, int src4Step, ZubRoiSize roiSize,
                                    float* pDst, int dstStep, const uint8_t* pSpec,
                                    uint8_t* pBuffer);
ZUB_API ZubResult zubiWTInv_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2,
                                    int src2Step, const float* pSrc3, int src3Step,
                                    const float* pSrc4, int src4Step, ZubRoiSize roiSize,
                                    float* pDst, int dstStep, const uint8_t* pSpec,
                                    uint8_t* pBuffer);
/** @} */

ZUB_END_DECLS

#endif
