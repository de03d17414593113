/**
 * @file
 * Extrema of images: of each channel, with their places, of two images pixel by pixel, and of
 * blocks.
 */
#ifndef ZUBIP_EXTREMA_H
#define ZUBIP_EXTREMA_H

#include "types.h"

ZUB_BEGIN_DECLS

/**
 * @name Extrema of each channel
 * @{
 */
/**
 * The least and the greatest value of each channel over the region; `AC4` writes three of each
 * and leaves the fourth element. Any step will do.
 *
 * `32f` values are compared by keep(a, b) = a when a is strictly less (greater) than b, else b.
 * Accumulators start at +infinity (-infinity); the empty lanes of a partial vector hold that too,
 * and every element e updates its lane as acc = keep(acc, e). So equal values, -0 against +0, and
 * a NaN on either side give the element, and a NaN is reported only where it is the last value of
 * its lane and survives the folding:
 * - `C1`: elements go eight at a time into two vectors A and B; of the rest four into A, two into
 *   its first two lanes and one into its first. The result is keep(D1, D0), with
 *   D0 = keep(C0, C2), D1 = keep(C1, C3) and Ci = keep(Ai, Bi).
 * - `C3`: groups of four pixels fill three vectors X, Y and Z; the last one to three pixels of a
 *   row fill them from X on, and a vector that none of them reaches is left as it was. Channel 0 is
 *   keep(keep(X3, Z1), keep(Y2, X0)), channel 1 keep(keep(Y3, X1), keep(Z2, Y0)) and channel 2
 *   keep(keep(Z3, Y1), keep(X2, Z0)).
 * - `C4` and `AC4`: even pixels go into A and odd ones into B, an odd last pixel into A; channel c
 *   is keep(Ac, Bc).
 *
 * @retval zubErrNullPtr pSrc or a result pointer is null.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiMin_8u_C1R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                 uint8_t pMin[1]);
ZUB_API ZubResult zubiMin_8u_C3R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                 uint8_t pMin[3]);
ZUB_API ZubResult zubiMin_8u_C4R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                 uint8_t pMin[4]);
ZUB_API ZubResult zubiMin_8u_AC4R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                  uint8_t pMin[3]);

ZUB_API ZubResult zubiMin_16u_C1R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                  uint16_t pMin[1]);
ZUB_API ZubResult zubiMin_16u_C3R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                  uint16_t pMin[3]);
ZUB_API ZubResult zubiMin_16u_C4R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                  uint16_t pMin[4]);
ZUB_API ZubResult zubiMin_16u_AC4R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                   uint16_t pMin[3]);

ZUB_API ZubResult zubiMin_16s_C1R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                  int16_t pMin[1]);
ZUB_API ZubResult zubiMin_16s_C3R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                  int16_t pMin[3]);
ZUB_API ZubResult zubiMin_16s_C4R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                  int16_t pMin[4]);
ZUB_API ZubResult zubiMin_16s_AC4R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                   int16_t pMin[3]);

ZUB_API ZubResult zubiMin_32f_C1R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                  float pMin[1]);
ZUB_API ZubResult zubiMin_32f_C3R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                  float pMin[3]);
ZUB_API ZubResult zubiMin_32f_C4R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                  float pMin[4]);
ZUB_API ZubResult zubiMin_32f_AC4R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                   float pMin[3]);
/** @} */

/**
 * @name Extrema of each channel: Max
 * @{
 */
/**
 * As the minima above.
 */
ZUB_API ZubResult zubiMax_8u_C1R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                 uint8_t pMax[1]);
ZUB_API ZubResult zubiMax_8u_C3R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                 uint8_t pMax[3]);
ZUB_API ZubResult zubiMax_8u_C4R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                 uint8_t pMax[4]);
ZUB_API ZubResult zubiMax_8u_AC4R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                  uint8_t pMax[3]);

ZUB_API ZubResult zubiMax_16u_C1R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                  uint16_t pMax[1]);
ZUB_API ZubResult zubiMax_16u_C3R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                  uint16_t pMax[3]);
ZUB_API ZubResult zubiMax_16u_C4R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                  uint16_t pMax[4]);
ZUB_API ZubResult zubiMax_16u_AC4R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                   uint16_t pMax[3]);

ZUB_API ZubResult zubiMax_16s_C1R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                  int16_t pMax[1]);
ZUB_API ZubResult zubiMax_16s_C3R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                  int16_t pMax[3]);
ZUB_API ZubResult zubiMax_16s_C4R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                  int16_t pMax[4]);
ZUB_API ZubResult zubiMax_16s_AC4R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                   int16_t pMax[3]);

ZUB_API ZubResult zubiMax_32f_C1R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                  float pMax[1]);
ZUB_API ZubResult zubiMax_32f_C3R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                  float pMax[3]);
ZUB_API ZubResult zubiMax_32f_C4R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                  float pMax[4]);
ZUB_API ZubResult zubiMax_32f_AC4R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                   float pMax[3]);
/** @} */

/**
 * @name Extrema of each channel: MinMax
 * @{
 */
/**
 * As the minima above.
 */
ZUB_API ZubResult zubiMinMax_8u_C1R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                    uint8_t pMin[1], uint8_t pMax[1]);
ZUB_API ZubResult zubiMinMax_8u_C3R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                    uint8_t pMin[3], uint8_t pMax[3]);
ZUB_API ZubResult zubiMinMax_8u_C4R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                    uint8_t pMin[4], uint8_t pMax[4]);
ZUB_API ZubResult zubiMinMax_8u_AC4R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                     uint8_t pMin[3], uint8_t pMax[3]);

ZUB_API ZubResult zubiMinMax_16u_C1R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                     uint16_t pMin[1], uint16_t pMax[1]);
ZUB_API ZubResult zubiMinMax_16u_C3R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                     uint16_t pMin[3], uint16_t pMax[3]);
ZUB_API ZubResult zubiMinMax_16u_C4R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                     uint16_t pMin[4], uint16_t pMax[4]);
ZUB_API ZubResult zubiMinMax_16u_AC4R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      uint16_t pMin[3], uint16_t pMax[3]);

ZUB_API ZubResult zubiMinMax_16s_C1R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                     int16_t pMin[1], int16_t pMax[1]);
ZUB_API ZubResult zubiMinMax_16s_C3R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                     int16_t pMin[3], int16_t pMax[3]);
ZUB_API ZubResult zubiMinMax_16s_C4R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                     int16_t pMin[4], int16_t pMax[4]);
ZUB_API ZubResult zubiMinMax_16s_AC4R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      int16_t pMin[3], int16_t pMax[3]);

ZUB_API ZubResult zubiMinMax_32f_C1R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                     float pMin[1], float pMax[1]);
ZUB_API ZubResult zubiMinMax_32f_C3R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                     float pMin[3], float pMax[3]);
ZUB_API ZubResult zubiMinMax_32f_C4R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                     float pMin[4], float pMax[4]);
ZUB_API ZubResult zubiMinMax_32f_AC4R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                      float pMin[3], float pMax[3]);
/** @} */

/**
 * @name Extrema of each channel and their places
 * @{
 */
/**
 * The least (greatest) value of each channel, and the column and row of its first occurrence in
 * row-major order, counted from the region's first pixel; `AC4` reports three channels. Any step
 * will do. `32f` values are compared in order: NaNs are skipped, +0 and -0 are equal, and a
 * channel of nothing but NaN reports its first pixel at (0, 0).
 *
 * @retval zubErrNullPtr pSrc, the value, the column or the row pointer is null.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiMinIndx_8u_C1R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                     uint8_t pMin[1], int pIndexX[1], int pIndexY[1]);
ZUB_API ZubResult zubiMinIndx_8u_C3R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                     uint8_t pMin[3], int pIndexX[3], int pIndexY[3]);
ZUB_API ZubResult zubiMinIndx_8u_C4R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                     uint8_t pMin[4], int pIndexX[4], int pIndexY[4]);
ZUB_API ZubResult zubiMinIndx_8u_AC4R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      uint8_t pMin[3], int pIndexX[3], int pIndexY[3]);

ZUB_API ZubResult zubiMinIndx_16u_C1R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      uint16_t pMin[1], int pIndexX[1], int pIndexY[1]);
ZUB_API ZubResult zubiMinIndx_16u_C3R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      uint16_t pMin[3], int pIndexX[3], int pIndexY[3]);
ZUB_API ZubResult zubiMinIndx_16u_C4R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      uint16_t pMin[4], int pIndexX[4], int pIndexY[4]);
ZUB_API ZubResult zubiMinIndx_16u_AC4R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                       uint16_t pMin[3], int pIndexX[3], int pIndexY[3]);

ZUB_API ZubResult zubiMinIndx_16s_C1R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      int16_t pMin[1], int pIndexX[1], int pIndexY[1]);
ZUB_API ZubResult zubiMinIndx_16s_C3R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      int16_t pMin[3], int pIndexX[3], int pIndexY[3]);
ZUB_API ZubResult zubiMinIndx_16s_C4R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      int16_t pMin[4], int pIndexX[4], int pIndexY[4]);
ZUB_API ZubResult zubiMinIndx_16s_AC4R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                       int16_t pMin[3], int pIndexX[3], int pIndexY[3]);

ZUB_API ZubResult zubiMinIndx_32f_C1R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                      float pMin[1], int pIndexX[1], int pIndexY[1]);
ZUB_API ZubResult zubiMinIndx_32f_C3R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                      float pMin[3], int pIndexX[3], int pIndexY[3]);
ZUB_API ZubResult zubiMinIndx_32f_C4R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                      float pMin[4], int pIndexX[4], int pIndexY[4]);
ZUB_API ZubResult zubiMinIndx_32f_AC4R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                       float pMin[3], int pIndexX[3], int pIndexY[3]);

ZUB_API ZubResult zubiMaxIndx_8u_C1R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                     uint8_t pMax[1], int pIndexX[1], int pIndexY[1]);
ZUB_API ZubResult zubiMaxIndx_8u_C3R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                     uint8_t pMax[3], int pIndexX[3], int pIndexY[3]);
ZUB_API ZubResult zubiMaxIndx_8u_C4R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                     uint8_t pMax[4], int pIndexX[4], int pIndexY[4]);
ZUB_API ZubResult zubiMaxIndx_8u_AC4R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      uint8_t pMax[3], int pIndexX[3], int pIndexY[3]);

ZUB_API ZubResult zubiMaxIndx_16u_C1R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      uint16_t pMax[1], int pIndexX[1], int pIndexY[1]);
ZUB_API ZubResult zubiMaxIndx_16u_C3R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      uint16_t pMax[3], int pIndexX[3], int pIndexY[3]);
ZUB_API ZubResult zubiMaxIndx_16u_C4R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      uint16_t pMax[4], int pIndexX[4], int pIndexY[4]);
ZUB_API ZubResult zubiMaxIndx_16u_AC4R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                       uint16_t pMax[3], int pIndexX[3], int pIndexY[3]);

ZUB_API ZubResult zubiMaxIndx_16s_C1R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      int16_t pMax[1], int pIndexX[1], int pIndexY[1]);
ZUB_API ZubResult zubiMaxIndx_16s_C3R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      int16_t pMax[3], int pIndexX[3], int pIndexY[3]);
ZUB_API ZubResult zubiMaxIndx_16s_C4R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                      int16_t pMax[4], int pIndexX[4], int pIndexY[4]);
ZUB_API ZubResult zubiMaxIndx_16s_AC4R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                       int16_t pMax[3], int pIndexX[3], int pIndexY[3]);

ZUB_API ZubResult zubiMaxIndx_32f_C1R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                      float pMax[1], int pIndexX[1], int pIndexY[1]);
ZUB_API ZubResult zubiMaxIndx_32f_C3R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                      float pMax[3], int pIndexX[3], int pIndexY[3]);
ZUB_API ZubResult zubiMaxIndx_32f_C4R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                      float pMax[4], int pIndexX[4], int pIndexY[4]);
ZUB_API ZubResult zubiMaxIndx_32f_AC4R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                       float pMax[3], int pIndexX[3], int pIndexY[3]);
/** @} */

/**
 * @name Extrema of two images, element by element
 * @{
 */
/**
 * pSrcDst = min(pSrc, pSrcDst) (or max), in place; pDst = min(pSrc1, pSrc2) out of place. `AC4`
 * keeps the destination's alpha.
 *
 * `32f` takes the left operand when it is strictly less (greater) than the right one, else the
 * right one; the left one is pSrc1 out of place, pSrc in the three- and four-channel forms, and
 * pSrcDst in `C1IR`, where a NaN in pSrc keeps pSrcDst as it is.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    The width or the height is below 1.
 * @retval zubErrStep    A step is below 1.
 */
ZUB_API ZubResult zubiMinEvery_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                       int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMinEvery_8u_C3IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                       int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMinEvery_8u_C4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                       int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMinEvery_8u_AC4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                        int srcDstStep, ZubRoiSize roiSize);

ZUB_API ZubResult zubiMinEvery_16u_C1IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                        int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMinEvery_16u_C3IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                        int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMinEvery_16u_C4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                        int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMinEvery_16u_AC4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                         int srcDstStep, ZubRoiSize roiSize);

ZUB_API ZubResult zubiMinEvery_16s_C1IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst,
                                        int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMinEvery_16s_C3IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst,
                                        int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMinEvery_16s_C4IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst,
                                        int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMinEvery_16s_AC4IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst,
                                         int srcDstStep, ZubRoiSize roiSize);

ZUB_API ZubResult zubiMinEvery_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst,
                                        int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMinEvery_32f_C3IR(const float* pSrc, int srcStep, float* pSrcDst,
                                        int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMinEvery_32f_C4IR(const float* pSrc, int srcStep, float* pSrcDst,
                                        int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMinEvery_32f_AC4IR(const float* pSrc, int srcStep, float* pSrcDst,
                                         int srcDstStep, ZubRoiSize roiSize);

ZUB_API ZubResult zubiMinEvery_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                      int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMinEvery_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                       int src2Step, uint16_t* pDst, int dstStep,
                                       ZubRoiSize roiSize);
ZUB_API ZubResult zubiMinEvery_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2,
                                       int src2Step, float* pDst, int dstStep, ZubRoiSize roiSize);

ZUB_API ZubResult zubiMaxEvery_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                       int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMaxEvery_8u_C3IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                       int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMaxEvery_8u_C4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                       int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMaxEvery_8u_AC4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                        int srcDstStep, ZubRoiSize roiSize);

ZUB_API ZubResult zubiMaxEvery_16u_C1IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                        int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMaxEvery_16u_C3IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                        int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMaxEvery_16u_C4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                        int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMaxEvery_16u_AC4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                         int srcDstStep, ZubRoiSize roiSize);

ZUB_API ZubResult zubiMaxEvery_16s_C1IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst,
                                        int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMaxEvery_16s_C3IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst,
                                        int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMaxEvery_16s_C4IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst,
                                        int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMaxEvery_16s_AC4IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst,
                                         int srcDstStep, ZubRoiSize roiSize);

ZUB_API ZubResult zubiMaxEvery_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst,
                                        int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMaxEvery_32f_C3IR(const float* pSrc, int srcStep, float* pSrcDst,
                                        int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMaxEvery_32f_C4IR(const float* pSrc, int srcStep, float* pSrcDst,
                                        int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMaxEvery_32f_AC4IR(const float* pSrc, int srcStep, float* pSrcDst,
                                         int srcDstStep, ZubRoiSize roiSize);

ZUB_API ZubResult zubiMaxEvery_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                      int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMaxEvery_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                       int src2Step, uint16_t* pDst, int dstStep,
                                       ZubRoiSize roiSize);
ZUB_API ZubResult zubiMaxEvery_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2,
                                       int src2Step, float* pDst, int dstStep, ZubRoiSize roiSize);
/** @} */

/**
 * @name Extrema of blocks
 * @{
 */
/**
 * Cuts the region into blocks of blockSize, the last column and row of blocks narrower where the
 * size does not divide, and writes the minimum and maximum of block (i, j) to element j of row i
 * of pMinImage and pMaxImage. Either image may be null, not both. pGlobalMin and pGlobalMax, when
 * not null, receive the extrema of the region.
 *
 * `32f` blocks start from their first element and take each element e as r = keep(r, e), the rule
 * of the channel extrema, row by row, in an order that decides which NaN or zero shows:
 * - Blocks 16 wide, when blockSize is 16 by 16, take each row in order.
 * - Otherwise, with one image, a row takes its first 8 * floor(w / 8) elements in order and the
 *   rest from the last one back.
 * - Otherwise, with both images, a row of four or more elements goes through four lanes for each
 *   extremum, which start at the running value, take the groups of four, and are folded into it
 *   from the first lane on, a NaN giving way to the next lane; the rest of the row follows in
 *   order, as do rows of fewer elements.
 * The global values take the blocks' results in turn, as keep(global, block), from the region's
 * first element.
 *
 * @retval zubErrNullPtr pSrc is null, or both images are.
 * @retval zubErrSize    The width or the height of the region or of the block is below 1.
 * @retval zubErrStep    srcStep is shorter than a row, or the step of a given image is shorter
 *                       than its row of blocks.
 */
ZUB_API ZubResult zubiBlockMinMax_8u_C1R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                         uint8_t* pMinImage, int minImageStep, uint8_t* pMaxImage,
                                         int maxImageStep, ZubRoiSize blockSize,
                                         uint8_t* pGlobalMin, uint8_t* pGlobalMax);
ZUB_API ZubResult zubiBlockMinMax_16u_C1R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                          uint16_t* pMinImage, int minImageStep,
                                          uint16_t* pMaxImage, int maxImageStep,
                                          ZubRoiSize blockSize, uint16_t* pGlobalMin,
                                          uint16_t* pGlobalMax);
ZUB_API ZubResult zubiBlockMinMax_16s_C1R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                          int16_t* pMinImage, int minImageStep, int16_t* pMaxImage,
                                          int maxImageStep, ZubRoiSize blockSize,
                                          int16_t* pGlobalMin, int16_t* pGlobalMax);
ZUB_API ZubResult zubiBlockMinMax_32f_C1R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                          float* pMinImage, int minImageStep, float* pMaxImage,
                                          int maxImageStep, ZubRoiSize blockSize, float* pGlobalMin,
                                          float* pGlobalMax);
/** @} */

ZUB_END_DECLS

#endif
