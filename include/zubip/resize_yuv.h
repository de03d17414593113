/**
 * @file
 * Resizing of 4:2:2 frames whose pixels are packed in pairs.
 *
 * A row holds pairs of pixels, four bytes a pair: the luma of the even pixel, U, the luma of the
 * odd pixel, V. Luma is resized per pixel and chroma per pair, so that a destination pair takes
 * its chroma from source pairs only. Widths, offsets and sizes count pixels; steps are signed byte
 * distances between rows.
 *
 * 1. zubiResizeYUV422GetSize gives the size of the record block.
 * 2. zubiResizeYUV422NearestInit or zubiResizeYUV422LinearInit builds the record, at the block's
 *    address rounded up to 64. It holds addresses, so it cannot be moved.
 * 3. zubiResizeYUV422GetBufSize gives the size of the work buffer for a tile.
 * 4. The resize writes one tile of the destination. `pSrc` addresses the pixel that
 *    zubiResizeYUV422GetSrcOffset gives for the tile's offset, `pDst` the tile's first pixel.
 *
 * **Geometry.** Destination index i lies at source coordinate (i + 0.5) * src / dst - 0.5. Nearest
 * takes the cell that holds it, the lower one on a tie; linear interpolates between floor and
 * floor + 1 in single precision and rounds in the caller's mode, then saturates. Chroma pair p is
 * placed as luma pixel p is, counted in pairs.
 *
 * **Odd widths.** Only whole destination pairs are written: the last column of an odd tile width
 * is left as it was. With an odd source width the unpaired last pixel gives luma only; chroma is
 * taken from the last whole pair.
 *
 * **Tiles.** The offset must lie in the destination (zubErrOutOfRange) and x must be even
 * (zubErrOffsetAlign). The tile is clipped to the destination; zubWarnSizeAdjusted reports an odd
 * width or a tile wider or higher than the whole destination, zubOk a tile clipped through its
 * offset alone.
 */
#ifndef ZUBIP_RESIZE_YUV_H
#define ZUBIP_RESIZE_YUV_H

#include "resize.h"

ZUB_BEGIN_DECLS

/** The specification record of a 4:2:2 resize. */
typedef struct ZubResizeYUV422Spec ZubResizeYUV422Spec;

/**
 * @name The size of a 4:2:2 record block
 * `interpolation` is zubInterpNearest or zubInterpLinear; `initBufSize` is always 64, and no Init
 * takes that buffer. Nearest accepts a source of 2x1, linear needs 4x2.
 *
 * @retval zubErrNullPtr       An output is null.
 * @retval zubWarnNoOperation  A length is 0; nothing is written.
 * @retval zubErrSize          A width is below 2 or a height below 1; linear: the source is below
 *                             4x2.
 * @retval zubErrInterpolation The method is unknown.
 * @retval zubErrMode          The method is 0, cubic, Lanczos or super-sampling; or linear with
 *                             antialiasing.
 * @retval zubErrTooBig        The size does not fit.
 * @retval zubWarnSizeAdjusted A width is odd.
 * @retval zubWarnAntialiasingIgnored Nearest with antialiasing.
 * @{
 */
ZUB_API ZubResult zubiResizeYUV422GetSize(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                          ZubInterpolation interpolation, int antialiasing,
                                          int* pSpecSize, int* pInitBufSize);
/** @} */

/**
 * @name Building a 4:2:2 record
 * The block holds at least what zubiResizeYUV422GetSize gave for the same sizes and method.
 *
 * @retval zubErrNullPtr       The block is null.
 * @retval zubWarnNoOperation  A length is 0; nothing is written.
 * @retval zubErrSize          A width is below 2 or a height below 1; linear: the source is below
 *                             4x2. Nothing is written.
 * @retval zubWarnSizeAdjusted A width is odd; the record is complete.
 * @{
 */
ZUB_API ZubResult zubiResizeYUV422NearestInit(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                              ZubResizeYUV422Spec* pSpec);
ZUB_API ZubResult zubiResizeYUV422LinearInit(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                             ZubResizeYUV422Spec* pSpec);
/** @} */

/**
 * @name The queries of a 4:2:2 record
 * - GetBufSize: the work buffer of any tile of `dstSize`.
 * - GetBorderSize: how far beyond the source region a linear resize with zubBorderInMem reads:
 *   {2, 1, 2, 1} (one pair left and right, one row above and below), {0, 0, 0, 0} for nearest.
 * - GetSrcOffset: the source pixel (floor(x * srcW / dstW) rounded down to even,
 *   floor(y * srcH / dstH)) at which `pSrc` must point for a tile at `dstOffset`.
 * - GetSrcRoi: the source region that the tile's nearest cells, or linear floors, span, from the
 *   start of the first pair to the end of the last; it may be empty when enlarging.
 *
 * @retval zubErrNullPtr       A pointer is null.
 * @retval zubWarnNoOperation  GetBufSize: a length is 0; nothing is written.
 * @retval zubErrSpecMismatch  The block holds no 4:2:2 record.
 * @retval zubErrSize          The tile is narrower than 2 or lower than 1.
 * @retval zubErrOutOfRange    The offset lies outside the destination.
 * @retval zubErrOffsetAlign   The offset's x is odd.
 * @retval zubErrTooBig        GetBufSize: the size does not fit.
 * @retval zubWarnSizeAdjusted GetBufSize, GetSrcRoi: the tile is odd, or wider or higher than the
 *                             destination; the outputs are written.
 * @{
 */
ZUB_API ZubResult zubiResizeYUV422GetBufSize(const ZubResizeYUV422Spec* pSpec, ZubRoiSize dstSize,
                                             int* pBufSize);
ZUB_API ZubResult zubiResizeYUV422GetBorderSize(const ZubResizeYUV422Spec* pSpec,
                                                ZubBorderSize* pBorderSize);
ZUB_API ZubResult zubiResizeYUV422GetSrcOffset(const ZubResizeYUV422Spec* pSpec,
                                               ZubRoiPoint dstOffset, ZubRoiPoint* pSrcOffset);
ZUB_API ZubResult zubiResizeYUV422GetSrcRoi(const ZubResizeYUV422Spec* pSpec, ZubRoiPoint dstOffset,
                                            ZubRoiSize dstSize, ZubRoiPoint* srcRoiOffset,
                                            ZubRoiSize* srcRoiSize);
/** @} */

/**
 * @name Resizing a 4:2:2 tile
 * Nearest copies each destination pixel's luma and each pair's chroma from their source cells.
 * Linear interpolates; with `border` zubBorderReplicate the taps are clamped to the image, with
 * zubBorderInMem the margin of zubiResizeYUV422GetBorderSize is read. `pBorderValue` is not read.
 * The steps are not checked.
 *
 * The statuses, in order:
 * @retval zubWarnNoOperation  The tile's width or height is 0; nothing is written.
 * @retval zubErrSize          The tile is narrower than 2 or lower than 1.
 * @retval zubErrNullPtr       An image, the record or the buffer is null.
 * @retval zubErrSpecMismatch  The block holds no 4:2:2 record, or one of the other method.
 * @retval zubErrOutOfRange    The offset lies outside the destination.
 * @retval zubErrOffsetAlign   The offset's x is odd.
 * @retval zubErrBorder        Linear: the border is neither of the two above.
 * @retval zubWarnSizeAdjusted The tile is odd, or wider or higher than the destination; the
 *                             clipped tile is written.
 * @{
 */
ZUB_API ZubResult zubiResizeYUV422Nearest_8u_C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                 int dstStep, ZubRoiPoint dstOffset,
                                                 ZubRoiSize dstSize,
                                                 const ZubResizeYUV422Spec* pSpec,
                                                 uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeYUV422Linear_8u_C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                int dstStep, ZubRoiPoint dstOffset,
                                                ZubRoiSize dstSize, ZubBorderType border,
                                                const uint8_t* pBorderValue,
                                                const ZubResizeYUV422Spec* pSpec, uint8_t* pBuffer);
/** @} */

/**
 * @name The work buffer of the 4:2:2 resize with a source rectangle
 * The size serves a resize onto a destination of `dstSize` by `interpolation` (nearest, linear,
 * either cubic or Lanczos) from any source rectangle; `srcRoi` is only checked. The buffer needs no
 * alignment.
 *
 * The statuses, in order:
 * @retval zubErrSize          The rectangle or the destination is narrower than 2 or lower than 1.
 * @retval zubErrInterpolation The method is none of these.
 * @retval zubErrNullPtr       `pBufSize` is null.
 * @retval zubErrTooBig        The size does not fit an int; nothing is written.
 * @retval zubWarnOddSize      The rectangle's x or width, or the destination's width, is odd; the
 *                             size is written.
 * @{
 */
ZUB_API ZubResult zubiResizeYCbCr422GetBufSize(ZubRoiRect srcRoi, ZubRoiSize dstSize,
                                               ZubInterpolation interpolation, int* pBufSize);
/** @} */

/**
 * @name The 4:2:2 resize with a source rectangle
 * Resizes the rectangle `srcRoi` of the image at `pSrc` onto the whole destination, whose first
 * pixel `pDst` addresses, by zubInterpNearest, zubInterpLinear, zubInterpCubic (Lagrange),
 * zubInterpCubicBC (Catmull-Rom) or zubInterpLanczos (three lobes). The rectangle is cut at the
 * right and bottom of the image; an odd x starts at the even column below it for every method but
 * nearest, whose luma keeps the odd column; chroma is always taken from whole image pairs. Columns
 * map by (w & ~1) / (W & ~1) (nearest: w / W) and rows by h / H, at pixel centres. Every tap is
 * clamped into the image, even for a rectangle that begins left of it or above it. Bytes whose
 * taps reach an edge round half up; the others round in the caller's mode and saturate. The last
 * column of an odd destination width is left as it was. The steps are not checked.
 *
 * The statuses, in order:
 * @retval zubErrNullPtr       An image or the buffer is null.
 * @retval zubErrSize          A width is below 2 or a height below 1.
 * @retval zubErrInterpolation The method is none of these.
 * @retval zubWarnRoiOutsideSource The rectangle misses the image; nothing is written.
 * @retval zubWarnOddSize      The source width, x, the cut width or the destination width is odd;
 *                             the destination is written.
 * @{
 */
ZUB_API ZubResult zubiResizeYCbCr422_8u_C2R(const uint8_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                            ZubRoiRect srcRoi, uint8_t* pDst, int dstStep,
                                            ZubRoiSize dstSize, ZubInterpolation interpolation,
                                            uint8_t* pBuffer);
/** @} */

ZUB_END_DECLS

#endif
