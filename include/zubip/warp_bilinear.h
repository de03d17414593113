/**
 * @file
 * Bilinear warps: images mapped through x' = c[0][0] x y + c[0][1] x + c[0][2] y + c[0][3] and
 * y' = c[1][0] x y + c[1][1] x + c[1][2] y + c[1][3], or from one quadrilateral onto another.
 *
 * `pSrc` and `pDst` are pixel (0, 0) of the whole images; `srcRoi` is the region of the source that
 * may be sampled, and is cut to `srcSize`; `dstRoi` is the region of the destination that may be
 * written. Pixel centres lie at whole coordinates. Nothing outside `dstRoi` is written, and no
 * pixel outside the source image is read. The warps take a work buffer of the size that their
 * query reports for the same geometry, and hold nothing between calls.
 *
 * Methods: zubInterpNearest, zubInterpLinear and zubInterpCubic (four-point Lagrange), and
 * zubInterpCubicBC (Catmull-Rom) for the forward warp without product terms. A source image one
 * pixel wide or high is warped by nearest neighbour, one below four pixels by linear for
 * zubInterpCubic. With zubInterpSmoothEdge the forward and quadrilateral warps blend the pixels
 * just outside the slanted edges of what they wrote with their neighbours inside; the backward
 * warp ignores the flag.
 */
#ifndef ZUBIP_WARP_BILINEAR_H
#define ZUBIP_WARP_BILINEAR_H

#include "types.h"

ZUB_BEGIN_DECLS

/**
 * @name Work buffer sizes
 * @{
 */
/**
 * The bytes of work buffer that one call of the warps with the same arguments needs. The first
 * query serves zubiWarpBilinear (zubWarpForward) and zubiWarpBilinearBack (zubWarpBackward); the
 * second zubiWarpBilinearQuad. They repeat the warps' geometry, and report its warnings with no
 * size; the warps then write nothing and need no buffer.
 *
 * @retval zubErrNullPtr           A pointer is null.
 * @retval zubErrSize              A size is below 1, or a rectangle starts at a negative
 *                                 coordinate.
 * @retval zubErrDirection         The direction is neither zubWarpForward nor zubWarpBackward.
 * @retval zubErrInterpolation     The method is not one that the warp takes.
 * @retval zubErrCoefficients      The coefficients are degenerate, or take the source region
 *                                 (forward) or the destination region (backward, without product
 *                                 terms) to a quadrilateral that is not convex.
 * @retval zubErrRect              A forward warp's source region keeps less than 2 by 2 pixels.
 * @retval zubErrQuad              A quadrilateral is degenerate or not convex.
 * @retval zubErrTooBig            The size does not fit an int.
 * @retval zubWarnRoiOutsideSource The source region starts beyond the source image.
 * @retval zubWarnNoIntersection   The warp would write no pixel.
 */
ZUB_API ZubResult zubiWarpBilinearGetBufferSize(ZubRoiSize srcSize, ZubRoiRect srcRoi,
                                                ZubRoiRect dstRoi, ZubWarpDirection direction,
                                                const double coeffs[2][4], int interpolation,
                                                int* pBufSize);
ZUB_API ZubResult zubiWarpBilinearQuadGetBufferSize(ZubRoiSize srcSize, ZubRoiRect srcRoi,
                                                    const double srcQuad[4][2], ZubRoiRect dstRoi,
                                                    const double dstQuad[4][2], int interpolation,
                                                    int* pBufSize);
/** @} */

/**
 * @name Backward bilinear warps
 * @{
 */
/**
 * Each pixel of `dstRoi` takes the source value at the point that the coefficients give for it.
 * Without product terms (c[0][0] and c[1][0] both zero) the coefficients are an affine map, and
 * the pixels written are those whose point lies in the source region; with them, all of
 * `dstRoi` when the map takes its four corners into the source region, and otherwise the pixels
 * whose point lies in it. Points are running sums in double, stored as floats.
 *
 * | Method | Computation |
 * |---|---|
 * | nearest | rounded to nearest, ties to even; affine: x + 0.5 and y + 0.5 truncated |
 * | linear | 8u in Q14 weights, (s + 33) >> 20; affine: 8u C1 in float, + 0.5 truncated, C3 and
 * C4 (s + 2^19) >> 20; 16u rounded to nearest |
 * | cubic | four-point Lagrange, the window slid inward at the image's edge |
 *
 * The checks follow this order; without product terms the coefficients are tested before the
 * source region, and the step after the pointers.
 *
 * @retval zubErrNullPtr           A pointer is null (`coeffs` first).
 * @retval zubErrSize              A size is below 1, or a rectangle starts at a negative
 *                                 coordinate.
 * @retval zubErrStep              A step is below 1.
 * @retval zubErrInterpolation     The method is not nearest, linear or cubic.
 * @retval zubErrCoefficients      The affine terms give c[0][1] c[1][2] - c[0][2] c[1][1] near 0,
 *                                 or the destination region maps to a quadrilateral that is not
 *                                 convex (with product terms), or the source region's image under
 *                                 the inverse is not (without them).
 * @retval zubWarnRoiOutsideSource The source region starts beyond the source image.
 * @retval zubWarnNoIntersection   No pixel's point can lie in the source region.
 */
ZUB_API ZubResult zubiWarpBilinearBack_8u_C1R(const uint8_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                              ZubRoiRect srcRoi, uint8_t* pDst, int dstStep,
                                              ZubRoiRect dstRoi, const double coeffs[2][4],
                                              int interpolation, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpBilinearBack_8u_C3R(const uint8_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                              ZubRoiRect srcRoi, uint8_t* pDst, int dstStep,
                                              ZubRoiRect dstRoi, const double coeffs[2][4],
                                              int interpolation, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpBilinearBack_8u_C4R(const uint8_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                              ZubRoiRect srcRoi, uint8_t* pDst, int dstStep,
                                              ZubRoiRect dstRoi, const double coeffs[2][4],
                                              int interpolation, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpBilinearBack_16u_C1R(const uint16_t* pSrc, ZubRoiSize srcSize,
                                               int srcStep, ZubRoiRect srcRoi, uint16_t* pDst,
                                               int dstStep, ZubRoiRect dstRoi,
                                               const double coeffs[2][4], int interpolation,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpBilinearBack_16u_C3R(const uint16_t* pSrc, ZubRoiSize srcSize,
                                               int srcStep, ZubRoiRect srcRoi, uint16_t* pDst,
                                               int dstStep, ZubRoiRect dstRoi,
                                               const double coeffs[2][4], int interpolation,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpBilinearBack_16u_C4R(const uint16_t* pSrc, ZubRoiSize srcSize,
                                               int srcStep, ZubRoiRect srcRoi, uint16_t* pDst,
                                               int dstStep, ZubRoiRect dstRoi,
                                               const double coeffs[2][4], int interpolation,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpBilinearBack_32f_C1R(const float* pSrc, ZubRoiSize srcSize, int srcStep,
                                               ZubRoiRect srcRoi, float* pDst, int dstStep,
                                               ZubRoiRect dstRoi, const double coeffs[2][4],
                                               int interpolation, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpBilinearBack_32f_C3R(const float* pSrc, ZubRoiSize srcSize, int srcStep,
                                               ZubRoiRect srcRoi, float* pDst, int dstStep,
                                               ZubRoiRect dstRoi, const double coeffs[2][4],
                                               int interpolation, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpBilinearBack_32f_C4R(const float* pSrc, ZubRoiSize srcSize, int srcStep,
                                               ZubRoiRect srcRoi, float* pDst, int dstStep,
                                               ZubRoiRect dstRoi, const double coeffs[2][4],
                                               int interpolation, uint8_t* pBuffer);
/** @} */

/**
 * @name Forward bilinear warps
 * @{
 */
/**
 * The coefficients take source points to destination points. The image of the clipped source
 * region is a quadrilateral, and each destination pixel inside it takes the source value at the
 * point that the inverse map gives for it: a square root a pixel in general, or a division where
 * two edges are parallel. Other pixels keep their values. Without product terms the map is
 * affine, inverted once, and also takes zubInterpCubicBC (Catmull-Rom: in float inside, in double
 * over replicated pixels near the image's edge, halves up); the underflow flag and mask are as
 * the caller had them afterwards. Methods compute as for the backward warps; a point whose
 * discriminant rounds below 0 takes 0, and one that is not finite keeps its pixel.
 *
 * @retval zubErrNullPtr           A pointer is null (`coeffs` first).
 * @retval zubErrStep              A step is below 1; without product terms this comes first.
 * @retval zubErrSize              A size is below 1, or a rectangle starts at a negative
 *                                 coordinate.
 * @retval zubErrInterpolation     The method is not one of those above.
 * @retval zubErrCoefficients      The affine terms are degenerate (without product terms), or the
 *                                 source region's image is not convex.
 * @retval zubWarnRoiOutsideSource The source region starts beyond the source image.
 * @retval zubErrRect              The clipped source region is narrower or lower than 2 pixels.
 * @retval zubWarnNoIntersection   The image holds no pixel of `dstRoi`.
 */
ZUB_API ZubResult zubiWarpBilinear_8u_C1R(const uint8_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                          ZubRoiRect srcRoi, uint8_t* pDst, int dstStep,
                                          ZubRoiRect dstRoi, const double coeffs[2][4],
                                          int interpolation, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpBilinear_8u_C3R(const uint8_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                          ZubRoiRect srcRoi, uint8_t* pDst, int dstStep,
                                          ZubRoiRect dstRoi, const double coeffs[2][4],
                                          int interpolation, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpBilinear_8u_C4R(const uint8_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                          ZubRoiRect srcRoi, uint8_t* pDst, int dstStep,
                                          ZubRoiRect dstRoi, const double coeffs[2][4],
                                          int interpolation, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpBilinear_16u_C1R(const uint16_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                           ZubRoiRect srcRoi, uint16_t* pDst, int dstStep,
                                           ZubRoiRect dstRoi, const double coeffs[2][4],
                                           int interpolation, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpBilinear_16u_C3R(const uint16_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                           ZubRoiRect srcRoi, uint16_t* pDst, int dstStep,
                                           ZubRoiRect dstRoi, const double coeffs[2][4],
                                           int interpolation, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpBilinear_16u_C4R(const uint16_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                           ZubRoiRect srcRoi, uint16_t* pDst, int dstStep,
                                           ZubRoiRect dstRoi, const double coeffs[2][4],
                                           int interpolation, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpBilinear_32f_C1R(const float* pSrc, ZubRoiSize srcSize, int srcStep,
                                           ZubRoiRect srcRoi, float* pDst, int dstStep,
                                           ZubRoiRect dstRoi, const double coeffs[2][4],
                                           int interpolation, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpBilinear_32f_C3R(const float* pSrc, ZubRoiSize srcSize, int srcStep,
                                           ZubRoiRect srcRoi, float* pDst, int dstStep,
                                           ZubRoiRect dstRoi, const double coeffs[2][4],
                                           int interpolation, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpBilinear_32f_C4R(const float* pSrc, ZubRoiSize srcSize, int srcStep,
                                           ZubRoiRect srcRoi, float* pDst, int dstStep,
                                           ZubRoiRect dstRoi, const double coeffs[2][4],
                                           int interpolation, uint8_t* pBuffer);
/** @} */

/**
 * @name Quadrilateral bilinear warps
 * @{
 */
/**
 * What the source holds inside `srcQuad` goes onto `dstQuad`, vertex i onto vertex i, by the
 * bilinear maps of the unit square onto each. Each destination pixel inside `dstQuad` takes the
 * source value at its point, if that lies in the source region; other pixels keep their values.
 * Where `dstQuad` is an upright rectangle (vertices top-left, top-right, bottom-right,
 * bottom-left) the map is one backward bilinear map; where `srcQuad` is one inside the source
 * region, one forward map is inverted. Smooth edges are drawn only when `srcQuad` lies in the
 * source region and `dstQuad` is no axis-aligned rectangle.
 *
 * @retval zubErrNullPtr           A pointer is null.
 * @retval zubErrSize              A size is below 1, or a rectangle starts at a negative
 *                                 coordinate.
 * @retval zubErrStep              A step is below 1.
 * @retval zubErrInterpolation     The method is not nearest, linear or cubic.
 * @retval zubErrQuad              A quadrilateral is degenerate or not convex.
 * @retval zubWarnRoiOutsideSource The source region starts beyond the source image.
 * @retval zubWarnNoIntersection   A quadrilateral misses its region, or no pixel is written.
 */
ZUB_API ZubResult zubiWarpBilinearQuad_8u_C1R(const uint8_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                              ZubRoiRect srcRoi, const double srcQuad[4][2],
                                              uint8_t* pDst, int dstStep, ZubRoiRect dstRoi,
                                              const double dstQuad[4][2], int interpolation,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpBilinearQuad_8u_C3R(const uint8_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                              ZubRoiRect srcRoi, const double srcQuad[4][2],
                                              uint8_t* pDst, int dstStep, ZubRoiRect dstRoi,
                                              const double dstQuad[4][2], int interpolation,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpBilinearQuad_8u_C4R(const uint8_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                              ZubRoiRect srcRoi, const double srcQuad[4][2],
                                              uint8_t* pDst, int dstStep, ZubRoiRect dstRoi,
                                              const double dstQuad[4][2], int interpolation,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpBilinearQuad_16u_C1R(const uint16_t* pSrc, ZubRoiSize srcSize,
                                               int srcStep, ZubRoiRect srcRoi,
                                               const double srcQuad[4][2], uint16_t* pDst,
                                               int dstStep, ZubRoiRect dstRoi,
                                               const double dstQuad[4][2], int interpolation,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpBilinearQuad_16u_C3R(const uint16_t* pSrc, ZubRoiSize srcSize,
                                               int srcStep, ZubRoiRect srcRoi,
                                               const double srcQuad[4][2], uint16_t* pDst,
                                               int dstStep, ZubRoiRect dstRoi,
                                               const double dstQuad[4][2], int interpolation,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpBilinearQuad_16u_C4R(const uint16_t* pSrc, ZubRoiSize srcSize,
                                               int srcStep, ZubRoiRect srcRoi,
                                               const double srcQuad[4][2], uint16_t* pDst,
                                               int dstStep, ZubRoiRect dstRoi,
                                               const double dstQuad[4][2], int interpolation,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpBilinearQuad_32f_C1R(const float* pSrc, ZubRoiSize srcSize, int srcStep,
                                               ZubRoiRect srcRoi, const double srcQuad[4][2],
                                               float* pDst, int dstStep, ZubRoiRect dstRoi,
                                               const double dstQuad[4][2], int interpolation,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpBilinearQuad_32f_C3R(const float* pSrc, ZubRoiSize srcSize, int srcStep,
                                               ZubRoiRect srcRoi, const double srcQuad[4][2],
                                               float* pDst, int dstStep, ZubRoiRect dstRoi,
                                               const double dstQuad[4][2], int interpolation,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpBilinearQuad_32f_C4R(const float* pSrc, ZubRoiSize srcSize, int srcStep,
                                               ZubRoiRect srcRoi, const double srcQuad[4][2],
                                               float* pDst, int dstStep, ZubRoiRect dstRoi,
                                               const double dstQuad[4][2], int interpolation,
                                               uint8_t* pBuffer);
/** @} */

ZUB_END_DECLS

#endif
