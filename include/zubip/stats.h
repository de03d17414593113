/**
 * @file
 * Sums, means, moments, histograms, the quality index and the median of three planes. Every
 * function reads its sources only and writes nothing but its results.
 */
#ifndef ZUBIP_STATS_H
#define ZUBIP_STATS_H

#include "types.h"

ZUB_BEGIN_DECLS

/**
 * @name Sums
 * @{
 */
/**
 * pSum[c] = the sum of channel c over the region. Any step will do, zero and negative ones too,
 * and the region may start at any address.
 *
 * Integer sums are exact at every size, and rounded to the nearest double once. For `32f`,
 * zubHintAccurate adds every sample in double precision; in `C1` the even and the odd columns go
 * into two sums, which are added at the end, odd first. Any other hint sums each row in single
 * precision and adds the row results in double precision:
 * - `C1`: four vectors take the groups of 16 samples of a row, four each. Of the rest, eight more
 *   go into the first two, four more into the third, two more into the first two lanes of the
 *   fourth and a last one into the first lane of the third. The lanes are added as
 *   ((A0 + A1) + (A2 + A3)), then lanes 0 and 2 and lanes 1 and 3 into two double sums, and the
 *   result is their sum.
 * - `C3`: three vectors F0, F1 and F2 take the groups of four pixels, a partial group filled with
 *   zeros, and the row sums are (F0[3] + F2[1]) + (F1[2] + F0[0]),
 *   (F1[3] + F0[1]) + (F2[2] + F1[0]) and (F2[3] + F1[1]) + (F0[2] + F2[0]).
 * - `C4`: the even and the odd pixels of a row go into two vectors, an odd last pixel into the
 *   first; the row sum of a channel is their sum.
 *
 * @retval zubErrNullPtr pSrc or pSum is null.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiSum_8u_C1R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                 double pSum[1]);
ZUB_API ZubResult zubiSum_8u_C3R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                 double pSum[3]);
ZUB_API ZubResult zubiSum_8u_C4R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                 double pSum[4]);

ZUB_API ZubResult zubiSum_16u_C1R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                  double pSum[1]);
ZUB_API ZubResult zubiSum_16u_C3R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                  double pSum[3]);
ZUB_API ZubResult zubiSum_16u_C4R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                  double pSum[4]);

ZUB_API ZubResult zubiSum_16s_C1R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                  double pSum[1]);
ZUB_API ZubResult zubiSum_16s_C3R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                  double pSum[3]);
ZUB_API ZubResult zubiSum_16s_C4R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                  double pSum[4]);

ZUB_API ZubResult zubiSum_32f_C1R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                  double pSum[1], ZubHint hint);
ZUB_API ZubResult zubiSum_32f_C3R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                  double pSum[3], ZubHint hint);
ZUB_API ZubResult zubiSum_32f_C4R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                  double pSum[4], ZubHint hint);
/** @} */

/**
 * @name Means
 * @{
 */
/**
 * pMean[c] = the sum of channel c, as the sum of the same type and layout gives it, over the
 * number of pixels N = width * height, counted in 64 bits. `C1` divides by N; the other layouts
 * multiply each sum by 1.0 / N, which can differ from the quotient in the last bit.
 *
 * @retval zubErrNullPtr pMean is null (checked first), or pSrc is.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiMean_8u_C1R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                  double pMean[1]);
ZUB_API ZubResult zubiMean_8u_C3R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                  double pMean[3]);
ZUB_API ZubResult zubiMean_8u_C4R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                  double pMean[4]);

ZUB_API ZubResult zubiMean_16u_C1R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                   double pMean[1]);
ZUB_API ZubResult zubiMean_16u_C3R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                   double pMean[3]);
ZUB_API ZubResult zubiMean_16u_C4R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                   double pMean[4]);

ZUB_API ZubResult zubiMean_16s_C1R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                   double pMean[1]);
ZUB_API ZubResult zubiMean_16s_C3R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                   double pMean[3]);
ZUB_API ZubResult zubiMean_16s_C4R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                   double pMean[4]);

ZUB_API ZubResult zubiMean_32f_C1R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                   double pMean[1], ZubHint hint);
ZUB_API ZubResult zubiMean_32f_C3R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                   double pMean[3], ZubHint hint);
ZUB_API ZubResult zubiMean_32f_C4R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                   double pMean[4], ZubHint hint);
/** @} */

/**
 * The moments of the last accumulation, in caller memory of zubiMomentGetStateSize_64f() bytes at
 * any alignment. Its layout is stable: the identifier 35 as a 32-bit integer, the hint, the
 * channel count (-1 before the first accumulation), four reserved bytes, then for each of three
 * channels a block of 16 doubles in which M(m, n) lies at index 4 * n + m.
 */
typedef struct ZubMomentState ZubMomentState;

/**
 * @name Moment state
 * @{
 */
/**
 * zubiMomentGetStateSize_64f() writes the size of a state, 400 bytes for every hint.
 * zubiMomentInit_64f() writes the identifier, the hint (which no operation reads) and the channel
 * count -1, and leaves the moments as the memory held them.
 *
 * @retval zubErrNullPtr The pointer is null.
 */
ZUB_API ZubResult zubiMomentGetStateSize_64f(ZubHint hint, int* pSize);
ZUB_API ZubResult zubiMomentInit_64f(ZubMomentState* pState, ZubHint hint);
/** @} */

/**
 * @name Moments
 * @{
 */
/**
 * Replaces the state's moments with those of the region: for every channel (the first three of
 * `AC4`) and each m + n <= 3, M(m, n) = the sum of x^m * y^n * v, with x and y the column and row
 * within the region, and zeros in the other places of the blocks. The state records 1 or 3
 * channels.
 *
 * Each row gives the sums S0 to S3 of v, v * x, v * x * x and v * x * x * x in double precision,
 * products formed left to right. Each is the sum of two partial sums: one of the odd columns of
 * the row's groups of four pixels (two for `32f` `AC4`), and one of the even columns and then the
 * columns after the last group. With Y the row index, the row adds S0 .. S3 to M00 .. M30, then
 * A = S0 * Y and B = S1 * Y to M01 and M11 and S2 * Y to M21, then A * Y and B * Y to M02 and
 * M12 and A * Y * Y to M03.
 *
 * @retval zubErrNullPtr      pSrc or pState is null.
 * @retval zubErrSpecMismatch The state has no identifier.
 * @retval zubErrStep         The step is below 1.
 * @retval zubErrSize         The width or the height is below 1.
 * @retval zubErrStepTooSmall A row is longer than the step.
 */
ZUB_API ZubResult zubiMoments64f_8u_C1R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                        ZubMomentState* pState);
ZUB_API ZubResult zubiMoments64f_8u_C3R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                        ZubMomentState* pState);
ZUB_API ZubResult zubiMoments64f_8u_AC4R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                         ZubMomentState* pState);
ZUB_API ZubResult zubiMoments64f_16u_C1R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                         ZubMomentState* pState);
ZUB_API ZubResult zubiMoments64f_16u_C3R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                         ZubMomentState* pState);
ZUB_API ZubResult zubiMoments64f_16u_AC4R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                          ZubMomentState* pState);
ZUB_API ZubResult zubiMoments64f_32f_C1R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                         ZubMomentState* pState);
ZUB_API ZubResult zubiMoments64f_32f_C3R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                         ZubMomentState* pState);
ZUB_API ZubResult zubiMoments64f_32f_AC4R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                          ZubMomentState* pState);
/** @} */

/**
 * @name Moments of a state
 * @{
 */
/**
 * Orders m and n are those with m, n >= 0 and m + n <= 3. With x0 = M10 / M00 and y0 = M01 / M00
 * (formed with the reciprocal r = 1.0 / M00):
 * - zubiGetSpatialMoment_64f(): the sum of (x + offset.x)^m * (y + offset.y)^n * v.
 * - zubiGetCentralMoment_64f(): the sum of (x - x0)^m * (y - y0)^n * v.
 * - The normalised forms multiply those by M00^-((m + n + 2) / 2), the power first.
 * - zubiGetHuMoments_64f(): the seven invariants of Hu, from the normalised central moments.
 * All but the spatial moment need |M00| > 2^-52.
 *
 * @retval zubErrNullPtr      A pointer is null (the result first, in the normalised forms).
 * @retval zubErrSpecMismatch The state has no identifier.
 * @retval zubErrSize         The order is not one of the ten.
 * @retval zubErrChannel      The channel is not one that the last accumulation filled.
 * @retval zubErrMomentZero   |M00| is not above 2^-52, or is NaN.
 */
ZUB_API ZubResult zubiGetSpatialMoment_64f(const ZubMomentState* pState, int mOrd, int nOrd,
                                           int channel, ZubRoiPoint roiOffset, double* pValue);
ZUB_API ZubResult zubiGetCentralMoment_64f(const ZubMomentState* pState, int mOrd, int nOrd,
                                           int channel, double* pValue);
ZUB_API ZubResult zubiGetNormalizedSpatialMoment_64f(const ZubMomentState* pState, int mOrd,
                                                     int nOrd, int channel, ZubRoiPoint roiOffset,
                                                     double* pValue);
ZUB_API ZubResult zubiGetNormalizedCentralMoment_64f(const ZubMomentState* pState, int mOrd,
                                                     int nOrd, int channel, double* pValue);
ZUB_API ZubResult zubiGetHuMoments_64f(const ZubMomentState* pState, int channel, double pHm[7]);
/** @} */

/**
 * The levels of a histogram, in caller memory of the size that zubiHistogramGetBufferSize()
 * reports, at any alignment. Its layout is stable: the data type, the channel count, the uniform
 * flag and the tag "hist" as 32-bit integers; four level counts; four pointers to the levels,
 * which lie in the record itself, so that it must not move; four float steps of uniform 32f
 * levels; then the levels, 32-bit integers for integer types and floats for `32f`.
 */
typedef struct ZubHistogramSpec ZubHistogramSpec;

/**
 * @name Histogram specification
 * @{
 */
/**
 * With n levels L a channel has n - 1 bins; bin b counts the values v with L[b] <= v < L[b + 1].
 *
 * zubiHistogramGetBufferSize() writes the size of the record, 80 + 4 * (the sum of the level
 * counts), and of the work buffer of the counting functions: 1024 bytes a channel for `8u`,
 * 262144 for `16u` and `16s`, none for `32f`. The region and the flag enter neither. It writes the
 * record size before it looks at the data type.
 *
 * zubiHistogramInit() keeps the caller's levels, each strictly above the one before; for integer
 * types each becomes the least integer not below it. zubiHistogramUniformInit() spaces n levels
 * evenly from lower to upper in double precision, L[k] = k * step + lower; for integer types each
 * is cut toward zero, and a step below 1 gives the warning. Integer levels beyond the range of a
 * 32-bit integer saturate to it.
 *
 * zubiHistogramGetLevels() writes each channel's levels, as floats.
 *
 * @retval zubWarnSizeAdjusted Uniform integer levels lie less than 1 apart; the record is
 *                             complete, and neighbouring levels may be equal.
 * @retval zubErrDataType      The type is none of `8u`, `16u`, `16s` and `32f`.
 * @retval zubErrNullPtr       A pointer is null, also one of the channels' level arrays.
 * @retval zubErrSize          The width or the height is below 1.
 * @retval zubErrNumChannels   The channel count is none of 1, 3 and 4.
 * @retval zubErrHistLevels    A channel has fewer than two levels.
 * @retval zubErrRangeOrder    A level is not above the one before, or lower is not below upper.
 * @retval zubErrTooBig        The record size does not fit the result.
 * @retval zubErrBadArgument   The record has no tag.
 */
ZUB_API ZubResult zubiHistogramGetBufferSize(ZubDataType dataType, ZubRoiSize roiSize,
                                             const int nLevels[], int numChannels, int uniform,
                                             int* pSpecSize, int* pBufferSize);
ZUB_API ZubResult zubiHistogramInit(ZubDataType dataType, const float* const pLevels[],
                                    const int nLevels[], int numChannels, ZubHistogramSpec* pSpec);
ZUB_API ZubResult zubiHistogramUniformInit(ZubDataType dataType, const float lowerLevel[],
                                           const float upperLevel[], const int nLevels[],
                                           int numChannels, ZubHistogramSpec* pSpec);
ZUB_API ZubResult zubiHistogramGetLevels(const ZubHistogramSpec* pSpec, float* const pLevels[]);
/** @} */

/**
 * @name Histograms
 * @{
 */
/**
 * Overwrites every bin of each channel with the number of pixels whose value lies in it, by the
 * levels of pSpec; values below the first level, at or above the last, and NaN are not counted.
 * `32f` levels are searched for each value. Where a NaN level breaks their order, the search
 * decides the bin: one channel of even levels (zubiHistogramUniformInit(), four or more) takes
 * the bin of r v - r L[0], r = 1 / step, in single precision when that lies away from its edges,
 * and checks the neighbouring bins otherwise; other lists of up to 102 levels for one channel, a
 * level total up to 321 for three channels or 427 for four, take the first b with v < L[b + 1];
 * longer ones are halved. Integer values are counted in tables in pBuffer, of the size that
 * zubiHistogramGetBufferSize() reports, and the tables are summed into the bins. `32f` ignores
 * pBuffer, which may be null.
 *
 * @retval zubErrNullPtr     A pointer is null, also one of the bin pointers.
 * @retval zubErrSize        The width or the height is below 1.
 * @retval zubErrStep        The step is shorter than a row.
 * @retval zubErrBadArgument pSpec has no tag, has fewer channels than the function, or was made
 *                           for integer levels where the function needs float ones, or the
 *                           reverse.
 */
ZUB_API ZubResult zubiHistogram_8u_C1R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                       int32_t* pHist, const ZubHistogramSpec* pSpec,
                                       uint8_t* pBuffer);
ZUB_API ZubResult zubiHistogram_8u_C3R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                       int32_t* const pHist[3], const ZubHistogramSpec* pSpec,
                                       uint8_t* pBuffer);
ZUB_API ZubResult zubiHistogram_8u_C4R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                       int32_t* const pHist[4], const ZubHistogramSpec* pSpec,
                                       uint8_t* pBuffer);

ZUB_API ZubResult zubiHistogram_16u_C1R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                        int32_t* pHist, const ZubHistogramSpec* pSpec,
                                        uint8_t* pBuffer);
ZUB_API ZubResult zubiHistogram_16u_C3R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                        int32_t* const pHist[3], const ZubHistogramSpec* pSpec,
                                        uint8_t* pBuffer);
ZUB_API ZubResult zubiHistogram_16u_C4R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                        int32_t* const pHist[4], const ZubHistogramSpec* pSpec,
                                        uint8_t* pBuffer);

ZUB_API ZubResult zubiHistogram_16s_C1R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                        int32_t* pHist, const ZubHistogramSpec* pSpec,
                                        uint8_t* pBuffer);
ZUB_API ZubResult zubiHistogram_16s_C3R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                        int32_t* const pHist[3], const ZubHistogramSpec* pSpec,
                                        uint8_t* pBuffer);
ZUB_API ZubResult zubiHistogram_16s_C4R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                        int32_t* const pHist[4], const ZubHistogramSpec* pSpec,
                                        uint8_t* pBuffer);

ZUB_API ZubResult zubiHistogram_32f_C1R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                        int32_t* pHist, const ZubHistogramSpec* pSpec,
                                        uint8_t* pBuffer);
ZUB_API ZubResult zubiHistogram_32f_C3R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                        int32_t* const pHist[3], const ZubHistogramSpec* pSpec,
                                        uint8_t* pBuffer);
ZUB_API ZubResult zubiHistogram_32f_C4R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                        int32_t* const pHist[4], const ZubHistogramSpec* pSpec,
                                        uint8_t* pBuffer);
/** @} */

/**
 * @name Quality index of two images
 * @{
 */
/**
 * The universal quality index of each channel over the whole region:
 * Q = 4 * m1 * m2 * S12 / ((m1^2 + m2^2) * (S11 + S22)), with m1 and m2 the means (the fast ones
 * for `32f`) and S12, S11 and S22 the sums of the products and squares of the deviations from the
 * means. The deviations and their sums are single precision: each row adds its dot product to S12
 * and the square of its rounded L2 norm to S11 and S22. A channel whose denominator is below 2^-23
 * or NaN gets the NaN 0xFFC00000, and the others their values, with zubErrQualityIndex.
 *
 * zubiQualityIndexGetBufferSize() writes the size of pBuffer for a width: 8 * W + 64 for `C1`, and
 * 27 * W + 64, 30 * W + 64 or 24 * W + 64 for `8u`, `16u` and `32f` with three channels, W being
 * the width rounded up to a multiple of 16. Channel codes are zubChannelsC1, zubChannelsC3 and
 * zubChannelsAC4.
 *
 * @retval zubErrNullPtr      A pointer is null.
 * @retval zubErrSize         The width or the height is below 1.
 * @retval zubErrStep         A step is below 1.
 * @retval zubErrDataType     The type is none of `8u`, `16u` and `32f`.
 * @retval zubErrChannel      The channel code is none of the three.
 * @retval zubErrTooBig       The size does not fit the result.
 * @retval zubErrQualityIndex A channel's denominator is too small; the results are written.
 */
ZUB_API ZubResult zubiQualityIndexGetBufferSize(ZubDataType dataType, ZubChannelCode channel,
                                                ZubRoiSize roiSize, int* pBufferSize);
ZUB_API ZubResult zubiQualityIndex_8u32f_C1R(const uint8_t* pSrc1, int src1Step,
                                             const uint8_t* pSrc2, int src2Step, ZubRoiSize roiSize,
                                             float pQualityIndex[1], uint8_t* pBuffer);
ZUB_API ZubResult zubiQualityIndex_8u32f_C3R(const uint8_t* pSrc1, int src1Step,
                                             const uint8_t* pSrc2, int src2Step, ZubRoiSize roiSize,
                                             float pQualityIndex[3], uint8_t* pBuffer);
ZUB_API ZubResult zubiQualityIndex_8u32f_AC4R(const uint8_t* pSrc1, int src1Step,
                                              const uint8_t* pSrc2, int src2Step,
                                              ZubRoiSize roiSize, float pQualityIndex[3],
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiQualityIndex_16u32f_C1R(const uint16_t* pSrc1, int src1Step,
                                              const uint16_t* pSrc2, int src2Step,
                                              ZubRoiSize roiSize, float pQualityIndex[1],
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiQualityIndex_16u32f_C3R(const uint16_t* pSrc1, int src1Step,
                                              const uint16_t* pSrc2, int src2Step,
                                              ZubRoiSize roiSize, float pQualityIndex[3],
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiQualityIndex_16u32f_AC4R(const uint16_t* pSrc1, int src1Step,
                                               const uint16_t* pSrc2, int src2Step,
                                               ZubRoiSize roiSize, float pQualityIndex[3],
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiQualityIndex_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2,
                                           int src2Step, ZubRoiSize roiSize, float pQualityIndex[1],
                                           uint8_t* pBuffer);
ZUB_API ZubResult zubiQualityIndex_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2,
                                           int src2Step, ZubRoiSize roiSize, float pQualityIndex[3],
                                           uint8_t* pBuffer);
ZUB_API ZubResult zubiQualityIndex_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2,
                                            int src2Step, ZubRoiSize roiSize,
                                            float pQualityIndex[3], uint8_t* pBuffer);
/** @} */

/**
 * @name Median of three planes
 * @{
 */
/**
 * pDst = the middle one of the three planes' values at each pixel. The planes share srcStep; any
 * steps will do.
 *
 * @retval zubErrNullPtr pSrc or pDst is null, or, after the size, one of the planes.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiMedian_8u_P3C1R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                      int dstStep, ZubRoiSize roiSize);
/** @} */

ZUB_END_DECLS

#endif
