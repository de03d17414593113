/**
 * @file
 * Resampling through coordinate maps.
 */
#ifndef ZUBIP_REMAP_H
#define ZUBIP_REMAP_H

#include "types.h"

ZUB_BEGIN_DECLS

/**
 * @name Remap
 * @{
 */
/**
 * Destination pixel (i, j) takes the source value at the point (pxMap[j][i], pyMap[j][i]), in
 * coordinates of the whole source image, whose pixel (0, 0) is at `pSrc` and whose pixel centres
 * lie at whole numbers. Maps are floats, doubles for 64f, and cover the destination region; each
 * has its own step in bytes.
 *
 * Only points in `srcRoi` (trimmed to the image, bounds inclusive) are interpolated; a pixel whose
 * point lies outside keeps its value. With zubInterpSmoothEdge in `interpolation`, a point at most
 * one pixel outside the rectangle blends the rectangle's nearest edge pixel p into the pixel's old
 * value d: (d - p) f + p, with f the point's distance from the rectangle (1 - (1 - dx)(1 - dy) at a
 * corner); along an axis inside the rectangle the edge pixel is the one at or before the point.
 * The destination is then an input. A point with a NaN coordinate keeps its pixel, except inside
 * the rectangle with Catmull-Rom and Lanczos, which store 0 in integer images and NaN in float
 * ones; 64f Lanczos keeps the pixel there too, but for C4 and AC4 with a smooth edge. AC4 never
 * writes the fourth channel.
 *
 * | Method | Computation |
 * |---|---|
 * | zubInterpNearest | the pixel at x + 0.5, y + 0.5 truncated, copied bit for bit |
 * | zubInterpLinear | bilinear; plain 8u in Q14 weights, rounded down: (s + 33) >> 20 |
 * | zubInterpCubic | four-point Lagrange, its window slid inward at the image's edge |
 * | zubInterpCubicBC | Catmull-Rom; near the image's edge in double, replicated, halves up |
 * | zubInterpLanczos | three lobes, 6 x 6; inside from a float table, at the edge as Catmull-Rom |
 *
 * Plain 8u Lagrange takes Q14 weights at steps of 1/512 and rounds halves up. 64f Lanczos is in
 * double throughout and blends its band as p (1 - f) + d f.
 *
 * Windows are bounded by the image, not by the rectangle. Integer results round to nearest, ties
 * to even, and saturate, except where the table says otherwise; the mode in force is used. A
 * source whose smaller side is below 6 takes cubic for Lanczos, below 4 linear for any cubic,
 * and 1 nearest.
 *
 * The whole source image is read, up to its last column and row.
 *
 * @retval zubErrNullPtr           A pointer is null.
 * @retval zubErrSize              A size is below 1, or the rectangle starts at a negative
 *                                 coordinate.
 * @retval zubErrInterpolation     The method (bit 31 cleared) is none of 1, 2, 4, 6 and 16.
 * @retval zubErrStep              A step is below 1.
 * @retval zubWarnRoiOutsideSource The rectangle starts beyond the image; nothing is written.
 */
ZUB_API ZubResult zubiRemap_8u_C1R(const uint8_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                   ZubRoiRect srcRoi, const float* pxMap, int xMapStep,
                                   const float* pyMap, int yMapStep, uint8_t* pDst, int dstStep,
                                   ZubRoiSize dstRoiSize, int interpolation);
ZUB_API ZubResult zubiRemap_8u_C3R(const uint8_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                   ZubRoiRect srcRoi, const float* pxMap, int xMapStep,
                                   const float* pyMap, int yMapStep, uint8_t* pDst, int dstStep,
                                   ZubRoiSize dstRoiSize, int interpolation);
ZUB_API ZubResult zubiRemap_8u_C4R(const uint8_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                   ZubRoiRect srcRoi, const float* pxMap, int xMapStep,
                                   const float* pyMap, int yMapStep, uint8_t* pDst, int dstStep,
                                   ZubRoiSize dstRoiSize, int interpolation);
ZUB_API ZubResult zubiRemap_8u_AC4R(const uint8_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                    ZubRoiRect srcRoi, const float* pxMap, int xMapStep,
                                    const float* pyMap, int yMapStep, uint8_t* pDst, int dstStep,
                                    ZubRoiSize dstRoiSize, int interpolation);
ZUB_API ZubResult zubiRemap_16u_C1R(const uint16_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                    ZubRoiRect srcRoi, const float* pxMap, int xMapStep,
                                    const float* pyMap, int yMapStep, uint16_t* pDst, int dstStep,
                                    ZubRoiSize dstRoiSize, int interpolation);
ZUB_API ZubResult zubiRemap_16u_C3R(const uint16_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                    ZubRoiRect srcRoi, const float* pxMap, int xMapStep,
                                    const float* pyMap, int yMapStep, uint16_t* pDst, int dstStep,
                                    ZubRoiSize dstRoiSize, int interpolation);
ZUB_API ZubResult zubiRemap_16u_C4R(const uint16_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                    ZubRoiRect srcRoi, const float* pxMap, int xMapStep,
                                    const float* pyMap, int yMapStep, uint16_t* pDst, int dstStep,
                                    ZubRoiSize dstRoiSize, int interpolation);
ZUB_API ZubResult zubiRemap_16u_AC4R(const uint16_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                     ZubRoiRect srcRoi, const float* pxMap, int xMapStep,
                                     const float* pyMap, int yMapStep, uint16_t* pDst, int dstStep,
                                     ZubRoiSize dstRoiSize, int interpolation);
ZUB_API ZubResult zubiRemap_16s_C1R(const int16_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                    ZubRoiRect srcRoi, const float* pxMap, int xMapStep,
                                    const float* pyMap, int yMapStep, int16_t* pDst, int dstStep,
                                    ZubRoiSize dstRoiSize, int interpolation);
ZUB_API ZubResult zubiRemap_16s_C3R(const int16_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                    ZubRoiRect srcRoi, const float* pxMap, int xMapStep,
                                    const float* pyMap, int yMapStep, int16_t* pDst, int dstStep,
                                    ZubRoiSize dstRoiSize, int interpolation);
ZUB_API ZubResult zubiRemap_16s_C4R(const int16_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                    ZubRoiRect srcRoi, const float* pxMap, int xMapStep,
                                    const float* pyMap, int yMapStep, int16_t* pDst, int dstStep,
                                    ZubRoiSize dstRoiSize, int interpolation);
ZUB_API ZubResult zubiRemap_16s_AC4R(const int16_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                     ZubRoiRect srcRoi, const float* pxMap, int xMapStep,
                                     const float* pyMap, int yMapStep, int16_t* pDst, int dstStep,
                                     ZubRoiSize dstRoiSize, int interpolation);
ZUB_API ZubResult zubiRemap_32f_C1R(const float* pSrc, ZubRoiSize srcSize, int srcStep,
                                    ZubRoiRect srcRoi, const float* pxMap, int xMapStep,
                                    const float* pyMap, int yMapStep, float* pDst, int dstStep,
                                    ZubRoiSize dstRoiSize, int interpolation);
ZUB_API ZubResult zubiRemap_32f_C3R(const float* pSrc, ZubRoiSize srcSize, int srcStep,
                                    ZubRoiRect srcRoi, const float* pxMap, int xMapStep,
                                    const float* pyMap, int yMapStep, float* pDst, int dstStep,
                                    ZubRoiSize dstRoiSize, int interpolation);
ZUB_API ZubResult zubiRemap_32f_C4R(const float* pSrc, ZubRoiSize srcSize, int srcStep,
                                    ZubRoiRect srcRoi, const float* pxMap, int xMapStep,
                                    const float* pyMap, int yMapStep, float* pDst, int dstStep,
                                    ZubRoiSize dstRoiSize, int interpolation);
ZUB_API ZubResult zubiRemap_32f_AC4R(const float* pSrc, ZubRoiSize srcSize, int srcStep,
                                     ZubRoiRect srcRoi, const float* pxMap, int xMapStep,
                                     const float* pyMap, int yMapStep, float* pDst, int dstStep,
                                     ZubRoiSize dstRoiSize, int interpolation);
ZUB_API ZubResult zubiRemap_64f_C1R(const double* pSrc, ZubRoiSize srcSize, int srcStep,
                                    ZubRoiRect srcRoi, const double* pxMap, int xMapStep,
                                    const double* pyMap, int yMapStep, double* pDst, int dstStep,
                                    ZubRoiSize dstRoiSize, int interpolation);
ZUB_API ZubResult zubiRemap_64f_C3R(const double* pSrc, ZubRoiSize srcSize, int srcStep,
                                    ZubRoiRect srcRoi, const double* pxMap, int xMapStep,
                                    const double* pyMap, int yMapStep, double* pDst, int dstStep,
                                    ZubRoiSize dstRoiSize, int interpolation);
ZUB_API ZubResult zubiRemap_64f_C4R(const double* pSrc, ZubRoiSize srcSize, int srcStep,
                                    ZubRoiRect srcRoi, const double* pxMap, int xMapStep,
                                    const double* pyMap, int yMapStep, double* pDst, int dstStep,
                                    ZubRoiSize dstRoiSize, int interpolation);
ZUB_API ZubResult zubiRemap_64f_AC4R(const double* pSrc, ZubRoiSize srcSize, int srcStep,
                                     ZubRoiRect srcRoi, const double* pxMap, int xMapStep,
                                     const double* pyMap, int yMapStep, double* pDst, int dstStep,
                                     ZubRoiSize dstRoiSize, int interpolation);
/** @} */

ZUB_END_DECLS

#endif
