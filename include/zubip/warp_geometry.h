/**
 * @file
 * The coefficients of warps, and where they take a rectangle.
 *
 * Pixel centres lie at whole coordinates. With `c` for the coefficients, a point (x, y) goes to
 *
 * | Transform   | x' (and y' likewise, from `c[1]`) |
 * |---|---|
 * | affine      | c[0][0] x + c[0][1] y + c[0][2] |
 * | perspective | (c[0][0] x + c[0][1] y + c[0][2]) / (c[2][0] x + c[2][1] y + c[2][2]) |
 * | bilinear    | c[0][0] x y + c[0][1] x + c[0][2] y + c[0][3] |
 *
 * A quadrilateral is four pairs {x, y}. That of a rectangle lists the images of its top-left,
 * top-right, bottom-right and bottom-left pixel. A null pointer gives zubErrNullPtr everywhere.
 */
#ifndef ZUBIP_WARP_GEOMETRY_H
#define ZUBIP_WARP_GEOMETRY_H

#include "types.h"

ZUB_BEGIN_DECLS

/**
 * @name The image of a rectangle
 * @{
 */
/**
 * As a quadrilateral, or as its bound {{xMin, yMin}, {xMax, yMax}}.
 *
 * @retval zubErrSize         The rectangle is empty or starts at a negative coordinate.
 * @retval zubErrCoefficients The image is degenerate, not convex or not finite. It is written all
 *                            the same.
 */
ZUB_API ZubResult zubiGetAffineQuad(ZubRoiRect srcRoi, double quad[4][2],
                                    const double coeffs[2][3]);
ZUB_API ZubResult zubiGetAffineQuad_L(ZubRoiRectL srcRoi, double quad[4][2],
                                      const double coeffs[2][3]);
ZUB_API ZubResult zubiGetPerspectiveQuad(ZubRoiRect srcRoi, double quad[4][2],
                                         const double coeffs[3][3]);
ZUB_API ZubResult zubiGetBilinearQuad(ZubRoiRect srcRoi, double quad[4][2],
                                      const double coeffs[2][4]);
ZUB_API ZubResult zubiGetAffineBound(ZubRoiRect srcRoi, double bound[2][2],
                                     const double coeffs[2][3]);
ZUB_API ZubResult zubiGetAffineBound_L(ZubRoiRectL srcRoi, double bound[2][2],
                                       const double coeffs[2][3]);
ZUB_API ZubResult zubiGetPerspectiveBound(ZubRoiRect srcRoi, double bound[2][2],
                                          const double coeffs[3][3]);
ZUB_API ZubResult zubiGetBilinearBound(ZubRoiRect srcRoi, double bound[2][2],
                                       const double coeffs[2][4]);
/** @} */

/**
 * @name The transform that takes a rectangle onto a quadrilateral
 * @{
 */
/**
 * A perspective matrix is not normalised.
 *
 * @retval zubErrSize              The rectangle is empty or starts at a negative coordinate.
 * @retval zubErrQuad              The quadrilateral is degenerate, not convex or not finite.
 * @retval zubErrRect              The rectangle is one pixel wide or high.
 * @retval zubWarnNotParallelogram Affine only: the result fits the first three vertices.
 */
ZUB_API ZubResult zubiGetAffineTransform(ZubRoiRect srcRoi, const double quad[4][2],
                                         double coeffs[2][3]);
ZUB_API ZubResult zubiGetAffineTransform_L(ZubRoiRectL srcRoi, const double quad[4][2],
                                           double coeffs[2][3]);
ZUB_API ZubResult zubiGetPerspectiveTransform(ZubRoiRect srcRoi, const double quad[4][2],
                                              double coeffs[3][3]);
ZUB_API ZubResult zubiGetBilinearTransform(ZubRoiRect srcRoi, const double quad[4][2],
                                           double coeffs[2][4]);
/** @} */

/**
 * @name The source rectangle of a destination tile
 * @{
 */
/**
 * The source pixels around the tile's preimage, inside the source. Where the source has the room,
 * the result is no smaller than that of a tile of 2 by 2 pixels.
 *
 * @retval zubErrTooBig       A side of the tile is above 2^25 - 1.
 * @retval zubErrOutOfRange   The offset is negative.
 * @retval zubErrSize         The tile is empty.
 * @retval zubErrDirection    The direction is unknown.
 * @retval zubErrCoefficients The transform is singular or not finite.
 */
ZUB_API ZubResult zubiGetAffineSrcRoi(ZubRoiSize srcSize, const double coeffs[2][3],
                                      ZubWarpDirection direction, ZubRoiPoint dstRoiOffset,
                                      ZubRoiSize dstRoiSize, ZubRoiRect* srcRoi);
ZUB_API ZubResult zubiGetAffineSrcRoi_L(ZubRoiSizeL srcSize, const double coeffs[2][3],
                                        ZubWarpDirection direction, ZubRoiPointL dstRoiOffset,
                                        ZubRoiSizeL dstRoiSize, ZubRoiRectL* srcRoi);
/** @} */

/**
 * @name Rotations
 * @{
 */
/**
 * The transform {{cos, sin, xShift}, {-sin, cos, yShift}} turns an image anticlockwise about the
 * origin, and then shifts it. zubiGetRotateShift gives the shift that keeps a centre in its place.
 * Angles are in degrees, and quarter turns are exact.
 *
 * @retval zubErrOutOfRange zubiGetRotateTransform: the angle is not finite.
 */
ZUB_API ZubResult zubiGetRotateTransform(double angle, double xShift, double yShift,
                                         double coeffs[2][3]);
ZUB_API ZubResult zubiGetRotateTransform_L(double angle, double xShift, double yShift,
                                           double coeffs[2][3]);
ZUB_API ZubResult zubiGetRotateShift(double xCenter, double yCenter, double angle, double* xShift,
                                     double* yShift);
ZUB_API ZubResult zubiGetRotateShift_L(double xCenter, double yCenter, double angle, double* xShift,
                                       double* yShift);
/** @} */

ZUB_END_DECLS

#endif
