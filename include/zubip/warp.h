/**
 * @file
 * Warp specifications: what a warp needs to know before it sees the pixels.
 *
 * A size query gives the bytes of the specification and of an initialisation buffer; an Init
 * function fills a block of that size. The block needs no alignment, and the specification lies
 * at its start, so it cannot be moved afterwards. It is read only from then on, and may serve any
 * number of calls at once.
 *
 * Coefficients map source to destination for zubWarpForward and destination to source for
 * zubWarpBackward. Pixel centres lie at whole coordinates. Sides of the source and the destination
 * are at most 2^25 - 1, and the source is at least 2 by 2.
 *
 * Border types: 0xF0 (all neighbours in memory), or the mode zubBorderReplicate,
 * zubBorderConstant or zubBorderTransparent with any of the four in-memory flags. Smooth edges go
 * with zubBorderTransparent and 0xF0 only. A constant border takes one value per channel.
 *
 * zubWarnNoIntersection: the mapped source misses the destination under a border that leaves it
 * untouched. The specification is complete, and every warp on it returns the warning and writes
 * nothing. A null pointer gives zubErrNullPtr everywhere; a transform that is singular, not
 * finite, or takes the source to a shape that is not convex gives zubErrCoefficients.
 */
#ifndef ZUBIP_WARP_H
#define ZUBIP_WARP_H

#include "types.h"

ZUB_BEGIN_DECLS

/** A warp specification, built by an Init function in the caller's block. */
typedef struct ZubWarpSpec ZubWarpSpec;

/**
 * @name Affine warp specifications
 * @{
 */
/**
 * The sizes are upper bounds of what the Init functions write for the same arguments. The query
 * takes zubInterpNearest, zubInterpLinear or zubInterpCubicBC; the cubic Init takes its B and C,
 * and uses the initialisation buffer as scratch. A specification from an `_L` function serves the
 * `_L` warps only, and one from a 32-bit function the 32-bit warps only.
 *
 * @retval zubErrBorder        The border type is not one of the above.
 * @retval zubErrSize          A side is below 1, or a side of the source is 1.
 * @retval zubErrTooBig        A side is above 2^25 - 1, or a size does not fit its output.
 * @retval zubErrDataType      The type is not 8u, 16u, 16s, 32f or 64f.
 * @retval zubErrInterpolation The query's interpolation is not one of the three.
 * @retval zubErrDirection     The direction is unknown.
 * @retval zubErrNumChannels   The channel count is not 1, 3 or 4.
 * @retval zubErrMode          Smooth edges with a replicate or constant border.
 */
ZUB_API ZubResult zubiWarpAffineGetSize(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                        ZubDataType dataType, const double coeffs[2][3],
                                        ZubInterpolation interpolation, ZubWarpDirection direction,
                                        ZubBorderType borderType, int32_t* specSize,
                                        int32_t* initBufSize);
ZUB_API ZubResult zubiWarpAffineGetSize_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                          ZubDataType dataType, const double coeffs[2][3],
                                          ZubInterpolation interpolation,
                                          ZubWarpDirection direction, ZubBorderType borderType,
                                          int64_t* specSize, int64_t* initBufSize);
ZUB_API ZubResult zubiWarpAffineNearestInit(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                            ZubDataType dataType, const double coeffs[2][3],
                                            ZubWarpDirection direction, int32_t numChannels,
                                            ZubBorderType borderType, const double* borderValue,
                                            int32_t smoothEdge, ZubWarpSpec* spec);
ZUB_API ZubResult zubiWarpAffineNearestInit_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                              ZubDataType dataType, const double coeffs[2][3],
                                              ZubWarpDirection direction, int32_t numChannels,
                                              ZubBorderType borderType, const double* borderValue,
                                              int32_t smoothEdge, ZubWarpSpec* spec);
ZUB_API ZubResult zubiWarpAffineLinearInit(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                           ZubDataType dataType, const double coeffs[2][3],
                                           ZubWarpDirection direction, int32_t numChannels,
                                           ZubBorderType borderType, const double* borderValue,
                                           int32_t smoothEdge, ZubWarpSpec* spec);
ZUB_API ZubResult zubiWarpAffineLinearInit_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                             ZubDataType dataType, const double coeffs[2][3],
                                             ZubWarpDirection direction, int32_t numChannels,
                                             ZubBorderType borderType, const double* borderValue,
                                             int32_t smoothEdge, ZubWarpSpec* spec);
ZUB_API ZubResult zubiWarpAffineCubicInit(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                          ZubDataType dataType, const double coeffs[2][3],
                                          ZubWarpDirection direction, int32_t numChannels,
                                          double valueB, double valueC, ZubBorderType borderType,
                                          const double* borderValue, int32_t smoothEdge,
                                          ZubWarpSpec* spec, uint8_t* initBuffer);
ZUB_API ZubResult zubiWarpAffineCubicInit_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                            ZubDataType dataType, const double coeffs[2][3],
                                            ZubWarpDirection direction, int32_t numChannels,
                                            double valueB, double valueC, ZubBorderType borderType,
                                            const double* borderValue, int32_t smoothEdge,
                                            ZubWarpSpec* spec, uint8_t* initBuffer);
/** @} */

/**
 * @name The work buffer of one warp call
 * @{
 */
/**
 * For a tile of the given size. A tile larger than the destination gives zubWarnSizeAdjusted, and
 * an empty one zubWarnNoOperation with the size 0.
 *
 * @retval zubErrSpecMismatch A specification of the other width, or of no known kind.
 * @retval zubErrSize         A side of the tile is negative.
 * @retval zubErrTooBig       The size does not fit the output.
 */
ZUB_API ZubResult zubiWarpGetBufferSize(const ZubWarpSpec* spec, ZubRoiSize dstSize,
                                        int32_t* bufSize);
ZUB_API ZubResult zubiWarpGetBufferSize_L(const ZubWarpSpec* spec, ZubRoiSizeL dstSize,
                                          int64_t* bufSize);
/** @} */

/** The source region that stands for the whole source: {-2^30, -2^30, 2^31 - 1, 2^31 - 1}. */
ZUB_API ZubRoiRect zubiWarpGetRectInfinite(void);

/**
 * @name Perspective warp specifications
 * @{
 */
/**
 * coeffs is a 3 by 3 matrix, which is not normalised. srcRoi limits the source, unless it is the
 * infinite rectangle; then the warp reads no pixel outside it, and a replicate or constant border
 * becomes transparent (cubic: replicate only). A region that reaches beyond the source is cut, with
 * zubWarnSizeAdjusted from the Init functions. Types 8u, 16u, 16s and 32f.
 *
 * @retval zubErrRect A finite source region that is empty or starts outside the source.
 * @retval Otherwise as for the affine warp specifications.
 */
ZUB_API ZubResult zubiWarpPerspectiveGetSize(ZubRoiSize srcSize, ZubRoiRect srcRoi,
                                             ZubRoiSize dstSize, ZubDataType dataType,
                                             const double coeffs[3][3],
                                             ZubInterpolation interpolation,
                                             ZubWarpDirection direction, ZubBorderType borderType,
                                             int32_t* specSize, int32_t* initBufSize);
ZUB_API ZubResult zubiWarpPerspectiveNearestInit(
    ZubRoiSize srcSize, ZubRoiRect srcRoi, ZubRoiSize dstSize, ZubDataType dataType,
    const double coeffs[3][3], ZubWarpDirection direction, int32_t numChannels,
    ZubBorderType borderType, const double* borderValue, int32_t smoothEdge, ZubWarpSpec* spec);
ZUB_API ZubResult zubiWarpPerspectiveLinearInit(ZubRoiSize srcSize, ZubRoiRect srcRoi,
                                                ZubRoiSize dstSize, ZubDataType dataType,
                                                const double coeffs[3][3],
                                                ZubWarpDirection direction, int32_t numChannels,
                                                ZubBorderType borderType, const double* borderValue,
                                                int32_t smoothEdge, ZubWarpSpec* spec);
ZUB_API ZubResult zubiWarpPerspectiveCubicInit(
    ZubRoiSize srcSize, ZubRoiRect srcRoi, ZubRoiSize dstSize, ZubDataType dataType,
    const double coeffs[3][3], ZubWarpDirection direction, int32_t numChannels, double valueB,
    double valueC, ZubBorderType borderType, const double* borderValue, int32_t smoothEdge,
    ZubWarpSpec* spec, uint8_t* initBuf);
/** @} */

/**
 * @name Quadrilateral warp specifications
 * @{
 */
/**
 * The source pixels inside srcQuad go onto dstQuad, by the affine transform that fits their first
 * three vertices (with zubWarnNotParallelogram where the fourth is off it) or by the perspective
 * transform through all four. Border types 7, 0xF0, 0xF6 and 0xF7, and for linear and cubic 0xF1;
 * borderValue is not read. 64f only with the affine transform.
 *
 * @retval zubErrQuad          A quadrilateral is degenerate, not convex or not finite.
 * @retval zubErrTransformKind The transform is neither zubWarpAffine nor zubWarpPerspective.
 * @retval Otherwise as for the affine warp specifications.
 */
ZUB_API ZubResult zubiWarpQuadGetSize(ZubRoiSize srcSize, const double srcQuad[4][2],
                                      ZubRoiSize dstSize, const double dstQuad[4][2],
                                      ZubWarpTransform transform, ZubDataType dataType,
                                      ZubInterpolation interpolation, ZubBorderType borderType,
                                      int32_t* specSize, int32_t* initBufSize);
ZUB_API ZubResult zubiWarpQuadNearestInit(ZubRoiSize srcSize, const double srcQuad[4][2],
                                          ZubRoiSize dstSize, const double dstQuad[4][2],
                                          ZubWarpTransform transform, ZubDataType dataType,
                                          int32_t numChannels, ZubBorderType borderType,
                                          const double* borderValue, int32_t smoothEdge,
                                          ZubWarpSpec* spec);
ZUB_API ZubResult zubiWarpQuadLinearInit(ZubRoiSize srcSize, const double srcQuad[4][2],
                                         ZubRoiSize dstSize, const double dstQuad[4][2],
                                         ZubWarpTransform transform, ZubDataType dataType,
                                         int32_t numChannels, ZubBorderType borderType,
                                         const double* borderValue, int32_t smoothEdge,
                                         ZubWarpSpec* spec);
ZUB_API ZubResult zubiWarpQuadCubicInit(ZubRoiSize srcSize, const double srcQuad[4][2],
                                        ZubRoiSize dstSize, const double dstQuad[4][2],
                                        ZubWarpTransform transform, ZubDataType dataType,
                                        int32_t numChannels, double valueB, double valueC,
                                        ZubBorderType borderType, const double* borderValue,
                                        int32_t smoothEdge, ZubWarpSpec* spec, uint8_t* initBuf);
/** @} */

/**
 * @name Affine warps
 * @{
 */
/**
 * Each call warps one tile of the destination that pSpec describes: the dstRoiSize pixels from
 * dstRoiOffset on, where pDst is the tile's first pixel and pSrc source pixel (0, 0). Destination
 * pixel (x, y) takes the source at sx = c00 x + c01 y + c02, sy = c10 x + c11 y + c12 of the
 * specification's destination-to-source map.
 *
 * - Nearest copies the source pixel at (floor(sx + 0.5), floor(sy + 0.5)).
 * - Linear blends the four source pixels around (sx, sy) by the fractions fx and fy of the
 *   position, vertically first: left = TL + (BL - TL) fy, right = TR + (BR - TR) fy, then
 *   left + (right - left) fx, each step rounded to single precision (double for 64f); 8u rounds
 *   the position of a pixel whose taps all lie in the source to single precision first. Integer
 *   results round in the current rounding mode and saturate. Beyond the source, replicate pins
 *   each tap to it, and constant takes the border value for each tap outside, so that the image
 *   fades into the value over one source pixel. A 16s, 16u or 32f transform that only scales and
 *   shifts runs as a separable resize on the same taps, blending each row first. A 16s, 16u or
 *   32f tile whose transparent border lets no pixel through gives zubWarnNoIntersection.
 *
 * Which pixels are written depends on the specification's border: with zubBorderTransparent, or
 * with all four in-memory flags (0xF0 and up), those whose source lies in the source; with
 * zubBorderReplicate every pixel of the tile, from the nearest edge pixels beyond the source; with
 * zubBorderConstant every pixel, the border value where the source lies beyond the interpolation's
 * reach. A whole-pixel shift is a copy, with the border filled around it. Steps may be negative.
 * Nothing outside the source image and the tile is read or written.
 *
 * Tiles of one destination may be warped in any order and at once, on one specification, each
 * with its own buffer of zubiWarpGetBufferSize bytes; the buffer is required.
 *
 * @retval zubErrNullPtr         A pointer is null.
 * @retval zubWarnNoOperation    The tile is empty.
 * @retval zubErrSpecMismatch    The specification is for another warp, or from an Init of the
 *                               other width.
 * @retval zubErrSize            A side of the tile is negative.
 * @retval zubErrStep            A step is not a multiple of the element size.
 * @retval zubErrOutOfRange      The offset lies outside the destination.
 * @retval zubWarnNoIntersection The Init found that the source misses the destination; nothing is
 *                               written.
 * @retval zubErrBorder          The specification's border type is not one that Init accepts.
 * @retval zubWarnSizeAdjusted   The tile reached past the destination and was cut to it.
 */
ZUB_API ZubResult zubiWarpAffineNearest_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                               int dstStep, ZubRoiPoint dstRoiOffset,
                                               ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep,
                                                 uint8_t* pDst, int64_t dstStep,
                                                 ZubRoiPointL dstRoiOffset, ZubRoiSizeL dstRoiSize,
                                                 const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                               int dstStep, ZubRoiPoint dstRoiOffset,
                                               ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep,
                                                 uint8_t* pDst, int64_t dstStep,
                                                 ZubRoiPointL dstRoiOffset, ZubRoiSizeL dstRoiSize,
                                                 const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                               int dstStep, ZubRoiPoint dstRoiOffset,
                                               ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep,
                                                 uint8_t* pDst, int64_t dstStep,
                                                 ZubRoiPointL dstRoiOffset, ZubRoiSizeL dstRoiSize,
                                                 const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                                int dstStep, ZubRoiPoint dstRoiOffset,
                                                ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep,
                                                  uint16_t* pDst, int64_t dstStep,
                                                  ZubRoiPointL dstRoiOffset, ZubRoiSizeL dstRoiSize,
                                                  const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                                int dstStep, ZubRoiPoint dstRoiOffset,
                                                ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep,
                                                  uint16_t* pDst, int64_t dstStep,
                                                  ZubRoiPointL dstRoiOffset, ZubRoiSizeL dstRoiSize,
                                                  const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                                int dstStep, ZubRoiPoint dstRoiOffset,
                                                ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep,
                                                  uint16_t* pDst, int64_t dstStep,
                                                  ZubRoiPointL dstRoiOffset, ZubRoiSizeL dstRoiSize,
                                                  const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                int dstStep, ZubRoiPoint dstRoiOffset,
                                                ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_16s_C1R_L(const int16_t* pSrc, int64_t srcStep,
                                                  int16_t* pDst, int64_t dstStep,
                                                  ZubRoiPointL dstRoiOffset, ZubRoiSizeL dstRoiSize,
                                                  const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                int dstStep, ZubRoiPoint dstRoiOffset,
                                                ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_16s_C3R_L(const int16_t* pSrc, int64_t srcStep,
                                                  int16_t* pDst, int64_t dstStep,
                                                  ZubRoiPointL dstRoiOffset, ZubRoiSizeL dstRoiSize,
                                                  const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                int dstStep, ZubRoiPoint dstRoiOffset,
                                                ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_16s_C4R_L(const int16_t* pSrc, int64_t srcStep,
                                                  int16_t* pDst, int64_t dstStep,
                                                  ZubRoiPointL dstRoiOffset, ZubRoiSizeL dstRoiSize,
                                                  const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                                int dstStep, ZubRoiPoint dstRoiOffset,
                                                ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                                  int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                                  ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                                  uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                                int dstStep, ZubRoiPoint dstRoiOffset,
                                                ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                                  int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                                  ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                                  uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_32f_C4R(const float* pSrc, int srcStep, float* pDst,
                                                int dstStep, ZubRoiPoint dstRoiOffset,
                                                ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                                  int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                                  ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                                  uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_64f_C1R(const double* pSrc, int srcStep, double* pDst,
                                                int dstStep, ZubRoiPoint dstRoiOffset,
                                                ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_64f_C1R_L(const double* pSrc, int64_t srcStep, double* pDst,
                                                  int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                                  ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                                  uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_64f_C3R(const double* pSrc, int srcStep, double* pDst,
                                                int dstStep, ZubRoiPoint dstRoiOffset,
                                                ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_64f_C3R_L(const double* pSrc, int64_t srcStep, double* pDst,
                                                  int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                                  ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                                  uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_64f_C4R(const double* pSrc, int srcStep, double* pDst,
                                                int dstStep, ZubRoiPoint dstRoiOffset,
                                                ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineNearest_64f_C4R_L(const double* pSrc, int64_t srcStep, double* pDst,
                                                  int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                                  ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                                  uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                              int dstStep, ZubRoiPoint dstRoiOffset,
                                              ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                                int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                                ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                              int dstStep, ZubRoiPoint dstRoiOffset,
                                              ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                                int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                                ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                              int dstStep, ZubRoiPoint dstRoiOffset,
                                              ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                                int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                                ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                               int dstStep, ZubRoiPoint dstRoiOffset,
                                               ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep,
                                                 uint16_t* pDst, int64_t dstStep,
                                                 ZubRoiPointL dstRoiOffset, ZubRoiSizeL dstRoiSize,
                                                 const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                               int dstStep, ZubRoiPoint dstRoiOffset,
                                               ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep,
                                                 uint16_t* pDst, int64_t dstStep,
                                                 ZubRoiPointL dstRoiOffset, ZubRoiSizeL dstRoiSize,
                                                 const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                               int dstStep, ZubRoiPoint dstRoiOffset,
                                               ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep,
                                                 uint16_t* pDst, int64_t dstStep,
                                                 ZubRoiPointL dstRoiOffset, ZubRoiSizeL dstRoiSize,
                                                 const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                               int dstStep, ZubRoiPoint dstRoiOffset,
                                               ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_16s_C1R_L(const int16_t* pSrc, int64_t srcStep,
                                                 int16_t* pDst, int64_t dstStep,
                                                 ZubRoiPointL dstRoiOffset, ZubRoiSizeL dstRoiSize,
                                                 const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                               int dstStep, ZubRoiPoint dstRoiOffset,
                                               ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_16s_C3R_L(const int16_t* pSrc, int64_t srcStep,
                                                 int16_t* pDst, int64_t dstStep,
                                                 ZubRoiPointL dstRoiOffset, ZubRoiSizeL dstRoiSize,
                                                 const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                               int dstStep, ZubRoiPoint dstRoiOffset,
                                               ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_16s_C4R_L(const int16_t* pSrc, int64_t srcStep,
                                                 int16_t* pDst, int64_t dstStep,
                                                 ZubRoiPointL dstRoiOffset, ZubRoiSizeL dstRoiSize,
                                                 const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                               int dstStep, ZubRoiPoint dstRoiOffset,
                                               ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                                 int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                                 ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                                 uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                               int dstStep, ZubRoiPoint dstRoiOffset,
                                               ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                                 int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                                 ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                                 uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_32f_C4R(const float* pSrc, int srcStep, float* pDst,
                                               int dstStep, ZubRoiPoint dstRoiOffset,
                                               ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                                 int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                                 ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                                 uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_64f_C1R(const double* pSrc, int srcStep, double* pDst,
                                               int dstStep, ZubRoiPoint dstRoiOffset,
                                               ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_64f_C1R_L(const double* pSrc, int64_t srcStep, double* pDst,
                                                 int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                                 ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                                 uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_64f_C3R(const double* pSrc, int srcStep, double* pDst,
                                               int dstStep, ZubRoiPoint dstRoiOffset,
                                               ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_64f_C3R_L(const double* pSrc, int64_t srcStep, double* pDst,
                                                 int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                                 ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                                 uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_64f_C4R(const double* pSrc, int srcStep, double* pDst,
                                               int dstStep, ZubRoiPoint dstRoiOffset,
                                               ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineLinear_64f_C4R_L(const double* pSrc, int64_t srcStep, double* pDst,
                                                 int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                                 ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                                 uint8_t* pBuffer);
/** @} */

/**
 * @name Cubic affine warps
 * @{
 */
/**
 * The warps above with the two-parameter cubic of the specification's B and C. A pixel is the
 * sum of the 4 x 4 source pixels around its source point, the columns and rows i - 1 to i + 2 of
 * its integer part i, each weighted by the cubic at its distance, in single precision (double for
 * 64f); integer results are rounded in the current rounding mode and saturated. A tap beyond the
 * source takes the nearest source pixel with zubBorderReplicate and zubBorderTransparent and the
 * border value with zubBorderConstant; an in-memory flag makes the column or row beyond its side a
 * part of the source. zubBorderTransparent writes the pixels whose source point lies in the
 * source, zubBorderConstant those within two pixels of it and the border value elsewhere. The
 * bulk of a tile of a transform without rotation or shear is computed separably, from the
 * specification's tables; all else runs with tiny results flushed to zero. The caller's
 * floating-point control is as it was afterwards. Arguments and statuses are those above, and:
 *
 * @retval zubWarnNoIntersection The tile holds no pixel to write, with zubBorderTransparent or all
 *                               four in-memory flags; nothing is written.
 */
ZUB_API ZubResult zubiWarpAffineCubic_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, ZubRoiPoint dstRoiOffset,
                                             ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                               int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                               ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, ZubRoiPoint dstRoiOffset,
                                             ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                               int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                               ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, ZubRoiPoint dstRoiOffset,
                                             ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                               int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                               ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                              int dstStep, ZubRoiPoint dstRoiOffset,
                                              ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep,
                                                uint16_t* pDst, int64_t dstStep,
                                                ZubRoiPointL dstRoiOffset, ZubRoiSizeL dstRoiSize,
                                                const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                              int dstStep, ZubRoiPoint dstRoiOffset,
                                              ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep,
                                                uint16_t* pDst, int64_t dstStep,
                                                ZubRoiPointL dstRoiOffset, ZubRoiSizeL dstRoiSize,
                                                const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                              int dstStep, ZubRoiPoint dstRoiOffset,
                                              ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep,
                                                uint16_t* pDst, int64_t dstStep,
                                                ZubRoiPointL dstRoiOffset, ZubRoiSizeL dstRoiSize,
                                                const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                              int dstStep, ZubRoiPoint dstRoiOffset,
                                              ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst,
                                                int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                                ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                              int dstStep, ZubRoiPoint dstRoiOffset,
                                              ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst,
                                                int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                                ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                              int dstStep, ZubRoiPoint dstRoiOffset,
                                              ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst,
                                                int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                                ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiPoint dstRoiOffset,
                                              ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                                int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                                ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiPoint dstRoiOffset,
                                              ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                                int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                                ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_32f_C4R(const float* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiPoint dstRoiOffset,
                                              ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                                int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                                ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_64f_C1R(const double* pSrc, int srcStep, double* pDst,
                                              int dstStep, ZubRoiPoint dstRoiOffset,
                                              ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_64f_C1R_L(const double* pSrc, int64_t srcStep, double* pDst,
                                                int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                                ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_64f_C3R(const double* pSrc, int srcStep, double* pDst,
                                              int dstStep, ZubRoiPoint dstRoiOffset,
                                              ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_64f_C3R_L(const double* pSrc, int64_t srcStep, double* pDst,
                                                int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                                ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                                uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_64f_C4R(const double* pSrc, int srcStep, double* pDst,
                                              int dstStep, ZubRoiPoint dstRoiOffset,
                                              ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpAffineCubic_64f_C4R_L(const double* pSrc, int64_t srcStep, double* pDst,
                                                int64_t dstStep, ZubRoiPointL dstRoiOffset,
                                                ZubRoiSizeL dstRoiSize, const ZubWarpSpec* pSpec,
                                                uint8_t* pBuffer);
/** @} */

ZUB_END_DECLS

#endif
