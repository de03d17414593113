/**
 * @file
 * Perspective warps: one tile of a destination at a time, under a specification from
 * zubiWarpPerspectiveNearestInit, zubiWarpPerspectiveLinearInit, zubiWarpPerspectiveCubicInit or
 * the quadrilateral Init functions (zubiWarpQuadNearestInit and its siblings).
 */
#ifndef ZUBIP_WARP_PERSPECTIVE_H
#define ZUBIP_WARP_PERSPECTIVE_H

#include "types.h"
#include "warp.h"

ZUB_BEGIN_DECLS

/**
 * @name Perspective warps
 * @{
 */
/**
 * Each call warps one tile of the destination that pSpec describes: the dstRoiSize pixels from
 * dstRoiOffset on, where pDst is the tile's first pixel and pSrc the first pixel of the
 * specification's source region (of the source image for the infinite rectangle). Destination
 * pixel (x, y) takes the source at
 *
 *     sx = (c00 x + c01 y + c02) / (c20 x + c21 y + c22),
 *     sy = (c10 x + c11 y + c12) / (c20 x + c21 y + c22)
 *
 * of the specification's destination-to-source map, in coordinates of the whole source image.
 * The positions of a row are computed in double precision once for the row's span, as numerator
 * times reciprocal, a division shared by four pixels inside the span; so a pixel's position may
 * differ in its last bit with the column and the row at which a tile starts.
 *
 * - Nearest copies the source pixel at (trunc(sx + 0.5), trunc(sy + 0.5)), bit for bit.
 * - Linear blends the four source pixels around the position vertically first, in single
 *   precision, as the affine linear warp does: 8u rounds the position of a pixel whose taps all
 *   lie in the source to single precision first, and so does 16s C1 for the first two pixels of
 *   such a run shorter than four.
 * - Cubic weighs the 4 by 4 window around the position with the two-parameter cubic of B and C,
 *   in single precision under flush-to-zero (the control register is put back), with the sums of
 *   the affine cubic warp.
 *
 * Integer results round in the current rounding mode and saturate. Which pixels are written
 * follows the specification's border: with zubBorderTransparent or with all four in-memory flags
 * those whose source lies in the source region, with zubBorderReplicate every pixel of the tile,
 * from the source clamped pixel by pixel, with zubBorderConstant every pixel, the border value for
 * each tap beyond the source. A replicated position however far beyond the source, or infinite,
 * takes the near edge, and one that is not a number index 0. With a finite source region nothing
 * is prefilled: pixels whose source lies beyond the region keep their values, and taps beyond the
 * region come from the image (a cubic constant border still takes the value beyond the image).
 * Cubic windows read the row or column beyond the source that a flag declares in memory: on the
 * right and at the bottom under every border, on the left and at the top with the transparent
 * border or all four flags. An affine specification is warped by the affine warp of the same
 * interpolation, type and channels. Steps may be negative. Nothing outside the source image, its
 * declared margins and the tile is read or written; the work buffer of zubiWarpGetBufferSize is
 * required.
 *
 * @retval zubErrNullPtr         A pointer is null.
 * @retval zubErrSize            A side of the tile is negative.
 * @retval zubWarnNoOperation    The tile is empty.
 * @retval zubErrSpecMismatch    The specification is for another interpolation, transform, type
 *                               or channel count, or an affine one not from a 32-bit Init.
 * @retval zubErrStep            A step is not a multiple of the element size.
 * @retval zubErrOutOfRange      The offset lies outside the destination.
 * @retval zubWarnNoIntersection The Init found that the source misses the destination, or a
 *                               transparent or in-memory tile got no pixel; this outranks
 *                               zubWarnSizeAdjusted.
 * @retval zubErrBorder          The specification's border type is not one that Init accepts.
 * @retval zubWarnSizeAdjusted   The tile reached past the destination and was cut to it (for an
 *                               affine cubic specification, only as the affine warp reports it).
 */
ZUB_API ZubResult zubiWarpPerspectiveNearest_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                    int dstStep, ZubRoiPoint dstRoiOffset,
                                                    ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                    uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveNearest_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                    int dstStep, ZubRoiPoint dstRoiOffset,
                                                    ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                    uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveNearest_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                    int dstStep, ZubRoiPoint dstRoiOffset,
                                                    ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                    uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveNearest_16u_C1R(const uint16_t* pSrc, int srcStep,
                                                     uint16_t* pDst, int dstStep,
                                                     ZubRoiPoint dstRoiOffset,
                                                     ZubRoiSize dstRoiSize,
                                                     const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveNearest_16u_C3R(const uint16_t* pSrc, int srcStep,
                                                     uint16_t* pDst, int dstStep,
                                                     ZubRoiPoint dstRoiOffset,
                                                     ZubRoiSize dstRoiSize,
                                                     const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveNearest_16u_C4R(const uint16_t* pSrc, int srcStep,
                                                     uint16_t* pDst, int dstStep,
                                                     ZubRoiPoint dstRoiOffset,
                                                     ZubRoiSize dstRoiSize,
                                                     const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveNearest_16s_C1R(const int16_t* pSrc, int srcStep,
                                                     int16_t* pDst, int dstStep,
                                                     ZubRoiPoint dstRoiOffset,
                                                     ZubRoiSize dstRoiSize,
                                                     const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveNearest_16s_C3R(const int16_t* pSrc, int srcStep,
                                                     int16_t* pDst, int dstStep,
                                                     ZubRoiPoint dstRoiOffset,
                                                     ZubRoiSize dstRoiSize,
                                                     const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveNearest_16s_C4R(const int16_t* pSrc, int srcStep,
                                                     int16_t* pDst, int dstStep,
                                                     ZubRoiPoint dstRoiOffset,
                                                     ZubRoiSize dstRoiSize,
                                                     const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveNearest_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                                     int dstStep, ZubRoiPoint dstRoiOffset,
                                                     ZubRoiSize dstRoiSize,
                                                     const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveNearest_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                                     int dstStep, ZubRoiPoint dstRoiOffset,
                                                     ZubRoiSize dstRoiSize,
                                                     const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveNearest_32f_C4R(const float* pSrc, int srcStep, float* pDst,
                                                     int dstStep, ZubRoiPoint dstRoiOffset,
                                                     ZubRoiSize dstRoiSize,
                                                     const ZubWarpSpec* pSpec, uint8_t* pBuffer);

ZUB_API ZubResult zubiWarpPerspectiveLinear_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                   int dstStep, ZubRoiPoint dstRoiOffset,
                                                   ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                   uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveLinear_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                   int dstStep, ZubRoiPoint dstRoiOffset,
                                                   ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                   uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveLinear_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                   int dstStep, ZubRoiPoint dstRoiOffset,
                                                   ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                   uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveLinear_16u_C1R(const uint16_t* pSrc, int srcStep,
                                                    uint16_t* pDst, int dstStep,
                                                    ZubRoiPoint dstRoiOffset, ZubRoiSize dstRoiSize,
                                                    const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveLinear_16u_C3R(const uint16_t* pSrc, int srcStep,
                                                    uint16_t* pDst, int dstStep,
                                                    ZubRoiPoint dstRoiOffset, ZubRoiSize dstRoiSize,
                                                    const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveLinear_16u_C4R(const uint16_t* pSrc, int srcStep,
                                                    uint16_t* pDst, int dstStep,
                                                    ZubRoiPoint dstRoiOffset, ZubRoiSize dstRoiSize,
                                                    const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveLinear_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                    int dstStep, ZubRoiPoint dstRoiOffset,
                                                    ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                    uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveLinear_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                    int dstStep, ZubRoiPoint dstRoiOffset,
                                                    ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                    uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveLinear_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                    int dstStep, ZubRoiPoint dstRoiOffset,
                                                    ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                    uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveLinear_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                                    int dstStep, ZubRoiPoint dstRoiOffset,
                                                    ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                    uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveLinear_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                                    int dstStep, ZubRoiPoint dstRoiOffset,
                                                    ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                    uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveLinear_32f_C4R(const float* pSrc, int srcStep, float* pDst,
                                                    int dstStep, ZubRoiPoint dstRoiOffset,
                                                    ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                    uint8_t* pBuffer);

ZUB_API ZubResult zubiWarpPerspectiveCubic_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                  int dstStep, ZubRoiPoint dstRoiOffset,
                                                  ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                  uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveCubic_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                  int dstStep, ZubRoiPoint dstRoiOffset,
                                                  ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                  uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveCubic_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                  int dstStep, ZubRoiPoint dstRoiOffset,
                                                  ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                  uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveCubic_16u_C1R(const uint16_t* pSrc, int srcStep,
                                                   uint16_t* pDst, int dstStep,
                                                   ZubRoiPoint dstRoiOffset, ZubRoiSize dstRoiSize,
                                                   const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveCubic_16u_C3R(const uint16_t* pSrc, int srcStep,
                                                   uint16_t* pDst, int dstStep,
                                                   ZubRoiPoint dstRoiOffset, ZubRoiSize dstRoiSize,
                                                   const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveCubic_16u_C4R(const uint16_t* pSrc, int srcStep,
                                                   uint16_t* pDst, int dstStep,
                                                   ZubRoiPoint dstRoiOffset, ZubRoiSize dstRoiSize,
                                                   const ZubWarpSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveCubic_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                   int dstStep, ZubRoiPoint dstRoiOffset,
                                                   ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                   uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveCubic_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                   int dstStep, ZubRoiPoint dstRoiOffset,
                                                   ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                   uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveCubic_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                   int dstStep, ZubRoiPoint dstRoiOffset,
                                                   ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                   uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveCubic_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                                   int dstStep, ZubRoiPoint dstRoiOffset,
                                                   ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                   uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveCubic_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                                   int dstStep, ZubRoiPoint dstRoiOffset,
                                                   ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                   uint8_t* pBuffer);
ZUB_API ZubResult zubiWarpPerspectiveCubic_32f_C4R(const float* pSrc, int srcStep, float* pDst,
                                                   int dstStep, ZubRoiPoint dstRoiOffset,
                                                   ZubRoiSize dstRoiSize, const ZubWarpSpec* pSpec,
                                                   uint8_t* pBuffer);
/** @} */

ZUB_END_DECLS

#endif
