/**
 * @file
 * Dot products. Their floating-point operations follow the caller's mode, and their order is fixed:
 * a result does not depend on where the data lie.
 */
#ifndef ZUBIP_DOT_H
#define ZUBIP_DOT_H

#include "types.h"

ZUB_BEGIN_DECLS

/**
 * @name Dot product of two images
 * @{
 */
/**
 * pDp[c] = the sum over the region of src1 * src2 in channel c. `AC4` leaves alpha out. Steps may
 * be negative, and need no alignment.
 *
 * Sums of 8-bit and 16-bit elements are exact while they stay below 2^53. The products of 32-bit
 * elements are formed and added in double precision, row by row:
 * - In `C1` the whole groups of four elements go into four partial sums, and the total takes
 *   (s0 + s2) + (s1 + s3).
 * - In the other layouts a channel's total takes, from each whole group of eight pixels, p0, then
 *   p1 + p2, then p5 + (p3 + p4), then p6 + p7.
 * - The products that are left in the row follow one by one.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    The width or the height is below 1, or a step is 0.
 */
ZUB_API ZubResult zubiDotProd_8u64f_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                        int src2Step, ZubRoiSize roiSize, double pDp[1]);
ZUB_API ZubResult zubiDotProd_8u64f_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                        int src2Step, ZubRoiSize roiSize, double pDp[3]);
ZUB_API ZubResult zubiDotProd_8u64f_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                        int src2Step, ZubRoiSize roiSize, double pDp[4]);
ZUB_API ZubResult zubiDotProd_8u64f_AC4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pDp[3]);

ZUB_API ZubResult zubiDotProd_16u64f_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pDp[1]);
ZUB_API ZubResult zubiDotProd_16u64f_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pDp[3]);
ZUB_API ZubResult zubiDotProd_16u64f_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pDp[4]);
ZUB_API ZubResult zubiDotProd_16u64f_AC4R(const uint16_t* pSrc1, int src1Step,
                                          const uint16_t* pSrc2, int src2Step, ZubRoiSize roiSize,
                                          double pDp[3]);

ZUB_API ZubResult zubiDotProd_16s64f_C1R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pDp[1]);
ZUB_API ZubResult zubiDotProd_16s64f_C3R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pDp[3]);
ZUB_API ZubResult zubiDotProd_16s64f_C4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pDp[4]);
ZUB_API ZubResult zubiDotProd_16s64f_AC4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                          int src2Step, ZubRoiSize roiSize, double pDp[3]);

ZUB_API ZubResult zubiDotProd_32u64f_C1R(const uint32_t* pSrc1, int src1Step, const uint32_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pDp[1]);
ZUB_API ZubResult zubiDotProd_32u64f_C3R(const uint32_t* pSrc1, int src1Step, const uint32_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pDp[3]);
ZUB_API ZubResult zubiDotProd_32u64f_C4R(const uint32_t* pSrc1, int src1Step, const uint32_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pDp[4]);
ZUB_API ZubResult zubiDotProd_32u64f_AC4R(const uint32_t* pSrc1, int src1Step,
                                          const uint32_t* pSrc2, int src2Step, ZubRoiSize roiSize,
                                          double pDp[3]);

ZUB_API ZubResult zubiDotProd_32s64f_C1R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pDp[1]);
ZUB_API ZubResult zubiDotProd_32s64f_C3R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pDp[3]);
ZUB_API ZubResult zubiDotProd_32s64f_C4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pDp[4]);
ZUB_API ZubResult zubiDotProd_32s64f_AC4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2,
                                          int src2Step, ZubRoiSize roiSize, double pDp[3]);

ZUB_API ZubResult zubiDotProd_32f64f_C1R(const float* pSrc1, int src1Step, const float* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pDp[1]);
ZUB_API ZubResult zubiDotProd_32f64f_C3R(const float* pSrc1, int src1Step, const float* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pDp[3]);
ZUB_API ZubResult zubiDotProd_32f64f_C4R(const float* pSrc1, int src1Step, const float* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pDp[4]);
ZUB_API ZubResult zubiDotProd_32f64f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2,
                                          int src2Step, ZubRoiSize roiSize, double pDp[3]);
/** @} */

/**
 * @name Dot products of columns with a vector
 * @{
 */
/**
 * pDst[x] = the sum of p(k) = pVec[k] * ppSrcRow[k][x] over the `vecLen` rows, in the elements'
 * precision. The destination must not overlap an input.
 *
 * Whole groups of three rows are added as (p(k) + p(k + 1)) + p(k + 2), and the remaining rows one
 * by one. With fewer than three rows, a first coefficient of 1 takes its row bit for bit, and one
 * of 0 gives +0 whatever its row holds.
 *
 * @retval zubErrNullPtr A pointer is null. The rows' pointers are tested after the counts.
 * @retval zubErrSize    `vecLen` or `width` is below 1.
 */
ZUB_API ZubResult zubiDotProdCol_32f_L2(const float* const ppSrcRow[], const float* pVec,
                                        int vecLen, float* pDst, int width);
ZUB_API ZubResult zubiDotProdCol_64f_L2(const double* const ppSrcRow[], const double* pVec,
                                        int vecLen, double* pDst, int width);
/** @} */

ZUB_END_DECLS

#endif
