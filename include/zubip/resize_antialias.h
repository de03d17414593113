/**
 * @file
 * Resizing with antialiasing: a linear, cubic or Lanczos kernel whose support widens by the
 * reduction on every axis that shrinks, so that each destination pixel weighs all the source
 * pixels under it. It is used with the queries of zubip/resize.h, asked with antialiasing 1.
 *
 * **Weights.** Along an axis of n source and m destination pixels, with base radius k (1 linear,
 * 2 cubic, `numLobes` Lanczos), the radius is r = ceil(k * n / m) and the scale s = m / n when
 * m < n, else r = k and s = 1. Destination pixel i has the source coordinate
 * x = (i + 0.5) * n / m - 0.5 and the 2r taps floor(x) - r + 1 + j, weighed by
 * K(|(floor(x) - r + 1 + j - x) * s|) * s over the sum of the 2r such values. K is 1 - t below 1
 * (linear); the cubic with B and C below 2; sinc(t) * sinc(t / numLobes) below `numLobes`, with
 * sin itself evaluated (Lanczos). The plain Inits build f32 tables, the `_64f` ones f64 tables, and
 * the `_L` ones f32 tables for every image type. A Lanczos record reports zubInterpCubicBC.
 *
 * **Arithmetic.** Rows are filtered first, then columns, in f32 (f64 for 64f images), in the
 * orders of addition that each path fixes, so that tiles give the pixels of a single call. At
 * radius 1 a filtered value is a + t * (b - a) with t the second weight. Integer results round in
 * the caller's mode and saturate; a NaN gives the lowest value.
 *
 * **Borders.** Pixels whose taps leave the source are summed directly, with each outside tap
 * brought inside by `border`: zubBorderReplicate, zubBorderMirror or zubBorderMirrorRepeat, which
 * continue with their period where a window is wider than the source. A side flagged as in memory
 * is read where it lies, up to zubiResizeGetBorderSize pixels beyond the source. zubBorderInMem
 * alone reads all four sides.
 *
 * **The statuses of an Init**, in order. Nothing is written unless it is zubOk.
 * - zubErrNullPtr: `pSpec` or `pInitBuf` is null.
 * - zubWarnNoOperation: a length is 0.
 * - zubErrSize: a length is negative.
 * - zubErrMode: `numLobes` is not 2 or 3.
 * - zubErrDataType: an `_L` form's `dataType` is not 8u, 16u, 16s or 32f.
 * - zubErrTooBig: in an `_L` form, a length is 2^25 or more.
 *
 * `pInitBuf` is scratch of the size that zubiResizeGetSize reports; the record does not keep it.
 * A record is accurate: zubiResizeSetMode keeps it with zubHintAccurate and refuses zubHintFast.
 *
 * **The statuses of an operation**, in order. A failure writes nothing.
 * - zubErrBorder: `border` is above 0xFF, or neither zubBorderInMem nor one of the three modes
 *   with any flags.
 * - zubErrNullPtr: an image, the record or the buffer is null.
 * - zubWarnNoOperation: the tile's width or height is 0.
 * - zubErrSpecMismatch: the record is of the other size form, or of the other precision (f64
 *   records serve only zubiResizeAntialiasing_64f_C1R).
 * - zubErrSize: the tile's width or height is negative.
 * - zubErrStep: a step is not a multiple of the element size.
 * - zubErrOutOfRange: the offset lies outside the destination.
 * - zubErrMode: the record is not for antialiasing.
 * - zubWarnSizeAdjusted: the tile is wider or higher than the whole destination. A tile that only
 *   its offset pushes over the edge is clipped with zubOk.
 *
 * `pSrc` is the source pixel that zubiResizeGetSrcOffset gives for `dstOffset`, and `pBuffer` has
 * the size that zubiResizeGetBufferSize gives for the tile and the channels. `pBorderValue` is not
 * read.
 */
#ifndef ZUBIP_RESIZE_ANTIALIAS_H
#define ZUBIP_RESIZE_ANTIALIAS_H

#include "resize.h"

ZUB_BEGIN_DECLS

/**
 * @name Records
 * @{
 */
/**
 * Builds an antialiasing record for resizing `srcSize` to `dstSize`, with the weights described at
 * the top of this header; `pInitBuf` is scratch. The statuses are those of an Init, listed there.
 */
ZUB_API ZubResult zubiResizeAntialiasingLinearInit(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                                   ZubResizeSpec* pSpec, uint8_t* pInitBuf);
ZUB_API ZubResult zubiResizeAntialiasingLinearInit_64f(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                                       ZubResizeSpec* pSpec, uint8_t* pInitBuf);
ZUB_API ZubResult zubiResizeAntialiasingLinearInit_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                                     ZubDataType dataType, ZubResizeSpec* pSpec,
                                                     uint8_t* pInitBuf);
ZUB_API ZubResult zubiResizeAntialiasingCubicInit(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                                  float valueB, float valueC, ZubResizeSpec* pSpec,
                                                  uint8_t* pInitBuf);
ZUB_API ZubResult zubiResizeAntialiasingCubicInit_64f(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                                      double valueB, double valueC,
                                                      ZubResizeSpec* pSpec, uint8_t* pInitBuf);
ZUB_API ZubResult zubiResizeAntialiasingCubicInit_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                                    ZubDataType dataType, float valueB,
                                                    float valueC, ZubResizeSpec* pSpec,
                                                    uint8_t* pInitBuf);
ZUB_API ZubResult zubiResizeAntialiasingLanczosInit(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                                    uint32_t numLobes, ZubResizeSpec* pSpec,
                                                    uint8_t* pInitBuf);
ZUB_API ZubResult zubiResizeAntialiasingLanczosInit_64f(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                                        uint32_t numLobes, ZubResizeSpec* pSpec,
                                                        uint8_t* pInitBuf);
ZUB_API ZubResult zubiResizeAntialiasingLanczosInit_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                                      ZubDataType dataType, uint32_t numLobes,
                                                      ZubResizeSpec* pSpec, uint8_t* pInitBuf);
/** @} */

/**
 * @name Resizing a tile
 * @{
 */
/**
 * Resizes the tile of `dstSize` pixels at `dstOffset` of the destination, with the record's
 * weights, the border and the statuses of an operation described at the top of this header.
 */
ZUB_API ZubResult zubiResizeAntialiasing_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                int dstStep, ZubRoiPoint dstOffset,
                                                ZubRoiSize dstSize, ZubBorderType border,
                                                const uint8_t* pBorderValue,
                                                const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeAntialiasing_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                int dstStep, ZubRoiPoint dstOffset,
                                                ZubRoiSize dstSize, ZubBorderType border,
                                                const uint8_t* pBorderValue,
                                                const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeAntialiasing_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                int dstStep, ZubRoiPoint dstOffset,
                                                ZubRoiSize dstSize, ZubBorderType border,
                                                const uint8_t* pBorderValue,
                                                const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeAntialiasing_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                                 int dstStep, ZubRoiPoint dstOffset,
                                                 ZubRoiSize dstSize, ZubBorderType border,
                                                 const uint16_t* pBorderValue,
                                                 const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeAntialiasing_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                                 int dstStep, ZubRoiPoint dstOffset,
                                                 ZubRoiSize dstSize, ZubBorderType border,
                                                 const uint16_t* pBorderValue,
                                                 const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeAntialiasing_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                                 int dstStep, ZubRoiPoint dstOffset,
                                                 ZubRoiSize dstSize, ZubBorderType border,
                                                 const uint16_t* pBorderValue,
                                                 const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeAntialiasing_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                 int dstStep, ZubRoiPoint dstOffset,
                                                 ZubRoiSize dstSize, ZubBorderType border,
                                                 const int16_t* pBorderValue,
                                                 const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeAntialiasing_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                 int dstStep, ZubRoiPoint dstOffset,
                                                 ZubRoiSize dstSize, ZubBorderType border,
                                                 const int16_t* pBorderValue,
                                                 const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeAntialiasing_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                 int dstStep, ZubRoiPoint dstOffset,
                                                 ZubRoiSize dstSize, ZubBorderType border,
                                                 const int16_t* pBorderValue,
                                                 const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeAntialiasing_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                                 int dstStep, ZubRoiPoint dstOffset,
                                                 ZubRoiSize dstSize, ZubBorderType border,
                                                 const float* pBorderValue,
                                                 const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeAntialiasing_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                                 int dstStep, ZubRoiPoint dstOffset,
                                                 ZubRoiSize dstSize, ZubBorderType border,
                                                 const float* pBorderValue,
                                                 const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeAntialiasing_32f_C4R(const float* pSrc, int srcStep, float* pDst,
                                                 int dstStep, ZubRoiPoint dstOffset,
                                                 ZubRoiSize dstSize, ZubBorderType border,
                                                 const float* pBorderValue,
                                                 const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeAntialiasing_64f_C1R(const double* pSrc, int srcStep, double* pDst,
                                                 int dstStep, ZubRoiPoint dstOffset,
                                                 ZubRoiSize dstSize, ZubBorderType border,
                                                 const double* pBorderValue,
                                                 const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeAntialiasing_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep,
                                                  uint8_t* pDst, int64_t dstStep,
                                                  ZubRoiPointL dstOffset, ZubRoiSizeL dstSize,
                                                  ZubBorderType border, const uint8_t* pBorderValue,
                                                  const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeAntialiasing_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep,
                                                  uint8_t* pDst, int64_t dstStep,
                                                  ZubRoiPointL dstOffset, ZubRoiSizeL dstSize,
                                                  ZubBorderType border, const uint8_t* pBorderValue,
                                                  const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeAntialiasing_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep,
                                                  uint8_t* pDst, int64_t dstStep,
                                                  ZubRoiPointL dstOffset, ZubRoiSizeL dstSize,
                                                  ZubBorderType border, const uint8_t* pBorderValue,
                                                  const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeAntialiasing_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep,
                                                   uint16_t* pDst, int64_t dstStep,
                                                   ZubRoiPointL dstOffset, ZubRoiSizeL dstSize,
                                                   ZubBorderType border,
                                                   const uint16_t* pBorderValue,
                                                   const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeAntialiasing_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep,
                                                   uint16_t* pDst, int64_t dstStep,
                                                   ZubRoiPointL dstOffset, ZubRoiSizeL dstSize,
                                                   ZubBorderType border,
                                                   const uint16_t* pBorderValue,
                                                   const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeAntialiasing_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep,
                                                   uint16_t* pDst, int64_t dstStep,
                                                   ZubRoiPointL dstOffset, ZubRoiSizeL dstSize,
                                                   ZubBorderType border,
                                                   const uint16_t* pBorderValue,
                                                   const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeAntialiasing_16s_C1R_L(const int16_t* pSrc, int64_t srcStep,
                                                   int16_t* pDst, int64_t dstStep,
                                                   ZubRoiPointL dstOffset, ZubRoiSizeL dstSize,
                                                   ZubBorderType border,
                                                   const int16_t* pBorderValue,
                                                   const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeAntialiasing_16s_C3R_L(const int16_t* pSrc, int64_t srcStep,
                                                   int16_t* pDst, int64_t dstStep,
                                                   ZubRoiPointL dstOffset, ZubRoiSizeL dstSize,
                                                   ZubBorderType border,
                                                   const int16_t* pBorderValue,
                                                   const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeAntialiasing_16s_C4R_L(const int16_t* pSrc, int64_t srcStep,
                                                   int16_t* pDst, int64_t dstStep,
                                                   ZubRoiPointL dstOffset, ZubRoiSizeL dstSize,
                                                   ZubBorderType border,
                                                   const int16_t* pBorderValue,
                                                   const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeAntialiasing_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                                   int64_t dstStep, ZubRoiPointL dstOffset,
                                                   ZubRoiSizeL dstSize, ZubBorderType border,
                                                   const float* pBorderValue,
                                                   const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeAntialiasing_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                                   int64_t dstStep, ZubRoiPointL dstOffset,
                                                   ZubRoiSizeL dstSize, ZubBorderType border,
                                                   const float* pBorderValue,
                                                   const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeAntialiasing_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                                   int64_t dstStep, ZubRoiPointL dstOffset,
                                                   ZubRoiSizeL dstSize, ZubBorderType border,
                                                   const float* pBorderValue,
                                                   const ZubResizeSpec* pSpec, uint8_t* pBuffer);
/** @} */

ZUB_END_DECLS

#endif
