/**
 * @file
 * Norms of an image, of the difference of two images, and of that difference relative to the
 * second image. Each writes one double for each channel; `C4` counts all four.
 */
#ifndef ZUBIP_NORM_H
#define ZUBIP_NORM_H

#include "types.h"

ZUB_BEGIN_DECLS

/**
 * @name Infinity norms
 * @{
 */
/**
 * pValue[c] = the greatest |v| of channel c, v being a sample, or the difference pSrc1 - pSrc2 of
 * two. Integer magnitudes are exact (a 16s -32768 counts 32768).
 *
 * `32f` magnitudes have the sign bit cleared, differences are formed in single precision, and a
 * lane keeps its running value r against a candidate m only when r > m: a NaN candidate replaces
 * it and the next one replaces the NaN. So a NaN shows only where it is the last candidate of its
 * lane and survives the folds. `C1` takes elements eight at a time into two vectors P and Q, then
 * four into P, then the rest into P filled with zeros, and folds max(max(T0, T2), max(T1, T3))
 * with T = max(P, Q). `C3` takes groups of four pixels into three vectors U, V and W, a partial
 * group filled with zeros, and folds max(max(max(U0, U3), V2), W1), max(max(max(U1, V0), V3), W2)
 * and max(max(max(U2, V1), W0), W3). `C4` takes even pixels into P and odd ones into Q, an odd
 * last pixel into P.
 *
 * Rows of 16-bit and `32f` images step by whole elements: the step is cut down to a multiple of
 * the element size.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrStep    A step is below 1; for `16u` this is checked before the size.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiNorm_Inf_8u_C1R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      double pValue[1]);
ZUB_API ZubResult zubiNorm_Inf_8u_C3R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      double pValue[3]);
ZUB_API ZubResult zubiNorm_Inf_8u_C4R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      double pValue[4]);

ZUB_API ZubResult zubiNorm_Inf_16u_C1R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                       double pValue[1]);
ZUB_API ZubResult zubiNorm_Inf_16u_C3R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                       double pValue[3]);
ZUB_API ZubResult zubiNorm_Inf_16u_C4R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                       double pValue[4]);

ZUB_API ZubResult zubiNorm_Inf_16s_C1R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                       double pValue[1]);
ZUB_API ZubResult zubiNorm_Inf_16s_C3R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                       double pValue[3]);
ZUB_API ZubResult zubiNorm_Inf_16s_C4R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                       double pValue[4]);

ZUB_API ZubResult zubiNorm_Inf_32f_C1R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                       double pValue[1]);
ZUB_API ZubResult zubiNorm_Inf_32f_C3R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                       double pValue[3]);
ZUB_API ZubResult zubiNorm_Inf_32f_C4R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                       double pValue[4]);

ZUB_API ZubResult zubiNormDiff_Inf_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                          int src2Step, ZubRoiSize roiSize, double pValue[1]);
ZUB_API ZubResult zubiNormDiff_Inf_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                          int src2Step, ZubRoiSize roiSize, double pValue[3]);
ZUB_API ZubResult zubiNormDiff_Inf_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                          int src2Step, ZubRoiSize roiSize, double pValue[4]);

ZUB_API ZubResult zubiNormDiff_Inf_16u_C1R(const uint16_t* pSrc1, int src1Step,
                                           const uint16_t* pSrc2, int src2Step, ZubRoiSize roiSize,
                                           double pValue[1]);
ZUB_API ZubResult zubiNormDiff_Inf_16u_C3R(const uint16_t* pSrc1, int src1Step,
                                           const uint16_t* pSrc2, int src2Step, ZubRoiSize roiSize,
                                           double pValue[3]);
ZUB_API ZubResult zubiNormDiff_Inf_16u_C4R(const uint16_t* pSrc1, int src1Step,
                                           const uint16_t* pSrc2, int src2Step, ZubRoiSize roiSize,
                                           double pValue[4]);

ZUB_API ZubResult zubiNormDiff_Inf_16s_C1R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                           int src2Step, ZubRoiSize roiSize, double pValue[1]);
ZUB_API ZubResult zubiNormDiff_Inf_16s_C3R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                           int src2Step, ZubRoiSize roiSize, double pValue[3]);
ZUB_API ZubResult zubiNormDiff_Inf_16s_C4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                           int src2Step, ZubRoiSize roiSize, double pValue[4]);

ZUB_API ZubResult zubiNormDiff_Inf_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2,
                                           int src2Step, ZubRoiSize roiSize, double pValue[1]);
ZUB_API ZubResult zubiNormDiff_Inf_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2,
                                           int src2Step, ZubRoiSize roiSize, double pValue[3]);
ZUB_API ZubResult zubiNormDiff_Inf_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2,
                                           int src2Step, ZubRoiSize roiSize, double pValue[4]);
/** @} */

/**
 * @name L1 and L2 norms
 * @{
 */
/**
 * pValue[c] = the sum of |v| (L1) or the root of the sum of v * v (L2) over channel c. Integer
 * sums are exact; an `8u` `L2` norm of a region wider than 32768 pixels is the root of the sum of
 * the squares of the norms of its strips of 32768 pixels.
 *
 * For `32f`, zubHintAccurate sums in double precision: L1 differences are formed in single
 * precision, L2 differences in double; in `C1` the even and the odd columns go into two sums,
 * except in the L2 norm of a difference. Any other hint sums in single precision over the whole
 * region and converts to double at the end. Tails are zero-filled, and the lanes are:
 * - `C1`: four lanes take the columns in turn, and the result is (l0 + l2) + (l1 + l3). A
 *   difference takes eight columns at a time into two vectors A and B (then four more and the
 *   rest into A), and folds A + B in the same way.
 * - `C3`: three vectors P, Q and R take the groups of four pixels; the channels are
 *   (Q2 + (P3 + P0)) + R1, (Q3 + (Q0 + P1)) + R2 and (R0 + (Q1 + P2)) + R3.
 * - `C4`: a difference takes the even and the odd pixels of each row into two vectors, an odd last
 *   pixel into the first, and adds them. A plain norm takes every pixel in turn, in rows, or, for
 *   an even width, in pairs of columns that go down all rows before the next pair.
 *
 * 16-bit and fast `32f` rows step by whole elements: the step is cut down to a multiple of the
 * element size.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrStep    A step is below 1; for `16u` this is checked before the size.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiNorm_L1_8u_C1R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                     double pValue[1]);
ZUB_API ZubResult zubiNorm_L1_8u_C3R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                     double pValue[3]);
ZUB_API ZubResult zubiNorm_L1_8u_C4R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                     double pValue[4]);

ZUB_API ZubResult zubiNorm_L1_16u_C1R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      double pValue[1]);
ZUB_API ZubResult zubiNorm_L1_16u_C3R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      double pValue[3]);
ZUB_API ZubResult zubiNorm_L1_16u_C4R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      double pValue[4]);

ZUB_API ZubResult zubiNorm_L1_16s_C1R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      double pValue[1]);
ZUB_API ZubResult zubiNorm_L1_16s_C3R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      double pValue[3]);
ZUB_API ZubResult zubiNorm_L1_16s_C4R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      double pValue[4]);

ZUB_API ZubResult zubiNorm_L1_32f_C1R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                      double pValue[1], ZubHint hint);
ZUB_API ZubResult zubiNorm_L1_32f_C3R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                      double pValue[3], ZubHint hint);
ZUB_API ZubResult zubiNorm_L1_32f_C4R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                      double pValue[4], ZubHint hint);

ZUB_API ZubResult zubiNormDiff_L1_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[1]);
ZUB_API ZubResult zubiNormDiff_L1_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[3]);
ZUB_API ZubResult zubiNormDiff_L1_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[4]);

ZUB_API ZubResult zubiNormDiff_L1_16u_C1R(const uint16_t* pSrc1, int src1Step,
                                          const uint16_t* pSrc2, int src2Step, ZubRoiSize roiSize,
                                          double pValue[1]);
ZUB_API ZubResult zubiNormDiff_L1_16u_C3R(const uint16_t* pSrc1, int src1Step,
                                          const uint16_t* pSrc2, int src2Step, ZubRoiSize roiSize,
                                          double pValue[3]);
ZUB_API ZubResult zubiNormDiff_L1_16u_C4R(const uint16_t* pSrc1, int src1Step,
                                          const uint16_t* pSrc2, int src2Step, ZubRoiSize roiSize,
                                          double pValue[4]);

ZUB_API ZubResult zubiNormDiff_L1_16s_C1R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                          int src2Step, ZubRoiSize roiSize, double pValue[1]);
ZUB_API ZubResult zubiNormDiff_L1_16s_C3R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                          int src2Step, ZubRoiSize roiSize, double pValue[3]);
ZUB_API ZubResult zubiNormDiff_L1_16s_C4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                          int src2Step, ZubRoiSize roiSize, double pValue[4]);

ZUB_API ZubResult zubiNormDiff_L1_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2,
                                          int src2Step, ZubRoiSize roiSize, double pValue[1],
                                          ZubHint hint);
ZUB_API ZubResult zubiNormDiff_L1_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2,
                                          int src2Step, ZubRoiSize roiSize, double pValue[3],
                                          ZubHint hint);
ZUB_API ZubResult zubiNormDiff_L1_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2,
                                          int src2Step, ZubRoiSize roiSize, double pValue[4],
                                          ZubHint hint);

ZUB_API ZubResult zubiNorm_L2_8u_C1R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                     double pValue[1]);
ZUB_API ZubResult zubiNorm_L2_8u_C3R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                     double pValue[3]);
ZUB_API ZubResult zubiNorm_L2_8u_C4R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                     double pValue[4]);

ZUB_API ZubResult zubiNorm_L2_16u_C1R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      double pValue[1]);
ZUB_API ZubResult zubiNorm_L2_16u_C3R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      double pValue[3]);
ZUB_API ZubResult zubiNorm_L2_16u_C4R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      double pValue[4]);

ZUB_API ZubResult zubiNorm_L2_16s_C1R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      double pValue[1]);
ZUB_API ZubResult zubiNorm_L2_16s_C3R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      double pValue[3]);
ZUB_API ZubResult zubiNorm_L2_16s_C4R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      double pValue[4]);

ZUB_API ZubResult zubiNorm_L2_32f_C1R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                      double pValue[1], ZubHint hint);
ZUB_API ZubResult zubiNorm_L2_32f_C3R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                      double pValue[3], ZubHint hint);
ZUB_API ZubResult zubiNorm_L2_32f_C4R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                      double pValue[4], ZubHint hint);

ZUB_API ZubResult zubiNormDiff_L2_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[1]);
ZUB_API ZubResult zubiNormDiff_L2_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[3]);
ZUB_API ZubResult zubiNormDiff_L2_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[4]);

ZUB_API ZubResult zubiNormDiff_L2_16u_C1R(const uint16_t* pSrc1, int src1Step,
                                          const uint16_t* pSrc2, int src2Step, ZubRoiSize roiSize,
                                          double pValue[1]);
ZUB_API ZubResult zubiNormDiff_L2_16u_C3R(const uint16_t* pSrc1, int src1Step,
                                          const uint16_t* pSrc2, int src2Step, ZubRoiSize roiSize,
                                          double pValue[3]);
ZUB_API ZubResult zubiNormDiff_L2_16u_C4R(const uint16_t* pSrc1, int src1Step,
                                          const uint16_t* pSrc2, int src2Step, ZubRoiSize roiSize,
                                          double pValue[4]);

ZUB_API ZubResult zubiNormDiff_L2_16s_C1R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                          int src2Step, ZubRoiSize roiSize, double pValue[1]);
ZUB_API ZubResult zubiNormDiff_L2_16s_C3R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                          int src2Step, ZubRoiSize roiSize, double pValue[3]);
ZUB_API ZubResult zubiNormDiff_L2_16s_C4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                          int src2Step, ZubRoiSize roiSize, double pValue[4]);

ZUB_API ZubResult zubiNormDiff_L2_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2,
                                          int src2Step, ZubRoiSize roiSize, double pValue[1],
                                          ZubHint hint);
ZUB_API ZubResult zubiNormDiff_L2_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2,
                                          int src2Step, ZubRoiSize roiSize, double pValue[3],
                                          ZubHint hint);
ZUB_API ZubResult zubiNormDiff_L2_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2,
                                          int src2Step, ZubRoiSize roiSize, double pValue[4],
                                          ZubHint hint);
/** @} */

/**
 * @name Relative norms
 * @{
 */
/**
 * pValue[c] = the norm of pSrc1 - pSrc2 over the norm of pSrc2, per channel, the norms as above.
 * Where the norm of pSrc2 counts as zero, the channel gets +infinity, or NaN when the difference's
 * norm counts as zero too, and the call warns. For `32f` a norm counts as zero below the least
 * normal double, or when it is NaN (except in the infinity norm of one channel, which divides).
 * The L2 forms of one channel, and the fast `32f` `C4` one, divide the sums of squares and take
 * one root; the others divide the norms.
 *
 * The fast `32f` forms of one and of four channels take the lanes of the plain norm of one
 * channel, or every pixel in turn, for both norms; the other forms are the quotients of the norms
 * above. The relative infinity and L1 norms of 16-bit images with three or four channels, and the
 * fast `32f` `C4` forms and the accurate ones, step by the byte step as it is.
 *
 * @retval zubWarnDivByZero The norm of pSrc2 was zero in a channel.
 * @retval zubErrNullPtr    A pointer is null.
 * @retval zubErrStep       A step is below 1; for `16u` this is checked before the size.
 * @retval zubErrSize       The width or the height is below 1.
 */
ZUB_API ZubResult zubiNormRel_Inf_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[1]);
ZUB_API ZubResult zubiNormRel_Inf_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[3]);
ZUB_API ZubResult zubiNormRel_Inf_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[4]);

ZUB_API ZubResult zubiNormRel_Inf_16u_C1R(const uint16_t* pSrc1, int src1Step,
                                          const uint16_t* pSrc2, int src2Step, ZubRoiSize roiSize,
                                          double pValue[1]);
ZUB_API ZubResult zubiNormRel_Inf_16u_C3R(const uint16_t* pSrc1, int src1Step,
                                          const uint16_t* pSrc2, int src2Step, ZubRoiSize roiSize,
                                          double pValue[3]);
ZUB_API ZubResult zubiNormRel_Inf_16u_C4R(const uint16_t* pSrc1, int src1Step,
                                          const uint16_t* pSrc2, int src2Step, ZubRoiSize roiSize,
                                          double pValue[4]);

ZUB_API ZubResult zubiNormRel_Inf_16s_C1R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                          int src2Step, ZubRoiSize roiSize, double pValue[1]);
ZUB_API ZubResult zubiNormRel_Inf_16s_C3R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                          int src2Step, ZubRoiSize roiSize, double pValue[3]);
ZUB_API ZubResult zubiNormRel_Inf_16s_C4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                          int src2Step, ZubRoiSize roiSize, double pValue[4]);

ZUB_API ZubResult zubiNormRel_Inf_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2,
                                          int src2Step, ZubRoiSize roiSize, double pValue[1]);
ZUB_API ZubResult zubiNormRel_Inf_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2,
                                          int src2Step, ZubRoiSize roiSize, double pValue[3]);
ZUB_API ZubResult zubiNormRel_Inf_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2,
                                          int src2Step, ZubRoiSize roiSize, double pValue[4]);

ZUB_API ZubResult zubiNormRel_L1_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                        int src2Step, ZubRoiSize roiSize, double pValue[1]);
ZUB_API ZubResult zubiNormRel_L1_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                        int src2Step, ZubRoiSize roiSize, double pValue[3]);
ZUB_API ZubResult zubiNormRel_L1_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                        int src2Step, ZubRoiSize roiSize, double pValue[4]);

ZUB_API ZubResult zubiNormRel_L1_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[1]);
ZUB_API ZubResult zubiNormRel_L1_16u_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[3]);
ZUB_API ZubResult zubiNormRel_L1_16u_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[4]);

ZUB_API ZubResult zubiNormRel_L1_16s_C1R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[1]);
ZUB_API ZubResult zubiNormRel_L1_16s_C3R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[3]);
ZUB_API ZubResult zubiNormRel_L1_16s_C4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[4]);

ZUB_API ZubResult zubiNormRel_L1_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[1],
                                         ZubHint hint);
ZUB_API ZubResult zubiNormRel_L1_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[3],
                                         ZubHint hint);
ZUB_API ZubResult zubiNormRel_L1_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[4],
                                         ZubHint hint);

ZUB_API ZubResult zubiNormRel_L2_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                        int src2Step, ZubRoiSize roiSize, double pValue[1]);
ZUB_API ZubResult zubiNormRel_L2_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                        int src2Step, ZubRoiSize roiSize, double pValue[3]);
ZUB_API ZubResult zubiNormRel_L2_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                        int src2Step, ZubRoiSize roiSize, double pValue[4]);

ZUB_API ZubResult zubiNormRel_L2_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[1]);
ZUB_API ZubResult zubiNormRel_L2_16u_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[3]);
ZUB_API ZubResult zubiNormRel_L2_16u_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[4]);

ZUB_API ZubResult zubiNormRel_L2_16s_C1R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[1]);
ZUB_API ZubResult zubiNormRel_L2_16s_C3R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[3]);
ZUB_API ZubResult zubiNormRel_L2_16s_C4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[4]);

ZUB_API ZubResult zubiNormRel_L2_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[1],
                                         ZubHint hint);
ZUB_API ZubResult zubiNormRel_L2_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[3],
                                         ZubHint hint);
ZUB_API ZubResult zubiNormRel_L2_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2,
                                         int src2Step, ZubRoiSize roiSize, double pValue[4],
                                         ZubHint hint);
/** @} */

ZUB_END_DECLS

#endif
