/**
 * @file
 * Resizing of 4:2:2 frames whose pixels are packed in pairs, and of two-plane 4:2:0 frames.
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
 * @{
 */
/**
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
 */
ZUB_API ZubResult zubiResizeYUV422GetSize(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                          ZubInterpolation interpolation, int antialiasing,
                                          int* pSpecSize, int* pInitBufSize);
/** @} */

/**
 * @name Building a 4:2:2 record
 * @{
 */
/**
 * The block holds at least what zubiResizeYUV422GetSize gave for the same sizes and method.
 *
 * @retval zubErrNullPtr       The block is null.
 * @retval zubWarnNoOperation  A length is 0; nothing is written.
 * @retval zubErrSize          A width is below 2 or a height below 1; linear: the source is below
 *                             4x2. Nothing is written.
 * @retval zubWarnSizeAdjusted A width is odd; the record is complete.
 */
ZUB_API ZubResult zubiResizeYUV422NearestInit(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                              ZubResizeYUV422Spec* pSpec);
ZUB_API ZubResult zubiResizeYUV422LinearInit(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                             ZubResizeYUV422Spec* pSpec);
/** @} */

/**
 * @name The queries of a 4:2:2 record
 * @{
 */
/**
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
 * @{
 */
/**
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
 * @{
 */
/**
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
 */
ZUB_API ZubResult zubiResizeYCbCr422GetBufSize(ZubRoiRect srcRoi, ZubRoiSize dstSize,
                                               ZubInterpolation interpolation, int* pBufSize);
/** @} */

/**
 * @name The 4:2:2 resize with a source rectangle
 * @{
 */
/**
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
 */
ZUB_API ZubResult zubiResizeYCbCr422_8u_C2R(const uint8_t* pSrc, ZubRoiSize srcSize, int srcStep,
                                            ZubRoiRect srcRoi, uint8_t* pDst, int dstStep,
                                            ZubRoiSize dstSize, ZubInterpolation interpolation,
                                            uint8_t* pBuffer);
/** @} */

/** The specification record of a two-plane 4:2:0 resize. */
typedef struct ZubResizeYUV420Spec ZubResizeYUV420Spec;

/**
 * @name The size of a 4:2:0 record block
 * @{
 */
/**
 * A 4:2:0 frame has a luma plane of W x H bytes and a chroma plane of W/2 x H/2 pairs of bytes,
 * each plane with its own pointer and step. Every length is used with its lowest bit cleared: the
 * last row or column of an odd source is never read, nor that of an odd destination written. The
 * two bytes of a pair are filtered alike and keep their order. `interpolation` is
 * zubInterpSuper (reduction only) or zubInterpLanczos (a source of at least 8x8, no
 * antialiasing). The Lanczos Init needs the initialisation buffer of `pInitBufSize` bytes.
 *
 * @retval zubErrNullPtr       An output is null.
 * @retval zubWarnNoOperation  A length is 0; nothing is written.
 * @retval zubErrSize          A length is below 2; super-sampling enlarges; Lanczos: the source
 *                             is below 8x8.
 * @retval zubErrInterpolation The method is unknown or cubic other than zubInterpCubicBC.
 * @retval zubErrMode          The method is 0, nearest, linear or zubInterpCubicBC; Lanczos with
 *                             antialiasing.
 * @retval zubErrTooBig        The size does not fit.
 * @retval zubWarnSizeAdjusted A length is odd.
 * @retval zubWarnAntialiasingIgnored Super-sampling with antialiasing.
 */
ZUB_API ZubResult zubiResizeYUV420GetSize(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                          ZubInterpolation interpolation, int antialiasing,
                                          int* pSpecSize, int* pInitBufSize);
/** @} */

/**
 * @name Building a 4:2:0 record
 * @{
 */
/**
 * The block holds at least what zubiResizeYUV420GetSize gave for the same sizes and method; the
 * record lies at its address rounded up to 64 and holds addresses, so it cannot be moved.
 * Super-sampling builds one period of the reduced ratio per axis. Lanczos with `numLobes` 2 or 3
 * places destination index i at source coordinate (i + 0.5) * src / dst - 0.5 in each plane's own
 * grid and weighs the 4 or 6 nearest samples from a sampled kernel, divided by their sum; it uses
 * `pInitBuf` as scratch only.
 *
 * @retval zubErrNullPtr       The block or, for Lanczos, the buffer is null.
 * @retval zubWarnNoOperation  A length is 0; nothing is written.
 * @retval zubErrSize          A length is below 2; super-sampling enlarges; Lanczos: the source is
 *                             below 8x8 (two lobes) or 12x12 (three lobes). Nothing is written.
 * @retval zubErrMode          Lanczos: `numLobes` is neither 2 nor 3; nothing is written.
 * @retval zubWarnSizeAdjusted A length is odd; the record is complete for the even lengths.
 */
ZUB_API ZubResult zubiResizeYUV420SuperInit(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                            ZubResizeYUV420Spec* pSpec);
ZUB_API ZubResult zubiResizeYUV420LanczosInit(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                              uint32_t numLobes, ZubResizeYUV420Spec* pSpec,
                                              uint8_t* pInitBuf);
/** @} */

/**
 * @name The queries of a 4:2:0 record
 * @{
 */
/**
 * Offsets and sizes are in luma pixels.
 * - GetBufferSize: the work buffer of any tile of `dstSize`.
 * - GetBorderSize: how far beyond the source region a resize with zubBorderInMem reads, in each
 *   plane's own samples: the number of lobes on every side, 0 for super-sampling.
 * - GetSrcOffset: the source pixel, both coordinates rounded down to even, at which the luma
 *   source pointer must point for a tile at `dstOffset`; the chroma pointer addresses pair
 *   (x / 2, y / 2) of that offset. Lanczos: floor(x * src / dst); super-sampling: the first source
 *   pixel that the tile's first position covers.
 * - GetSrcRoi: the source region that a destination region reads, widened to an even start and
 *   end. For Lanczos it spans the floors of the mapped coordinates only, and may be empty when
 *   enlarging; the border size adds the rest.
 *
 * @retval zubErrNullPtr       A pointer is null.
 * @retval zubWarnNoOperation  GetBufferSize: a length is 0; nothing is written.
 * @retval zubErrSpecMismatch  The block holds no 4:2:0 record.
 * @retval zubErrOutOfRange    The offset lies outside the destination.
 * @retval zubErrSize          The tile is narrower or lower than 2.
 * @retval zubErrOffsetAlign   The offset is odd.
 * @retval zubErrTooBig        GetBufferSize: the size does not fit.
 * @retval zubWarnSizeAdjusted GetBufferSize, GetSrcRoi: the tile is odd, or wider or higher than
 *                             the destination; the outputs are written.
 */
ZUB_API ZubResult zubiResizeYUV420GetBufferSize(const ZubResizeYUV420Spec* pSpec,
                                                ZubRoiSize dstSize, int* pBufSize);
ZUB_API ZubResult zubiResizeYUV420GetBorderSize(const ZubResizeYUV420Spec* pSpec,
                                                ZubBorderSize* pBorderSize);
ZUB_API ZubResult zubiResizeYUV420GetSrcOffset(const ZubResizeYUV420Spec* pSpec,
                                               ZubRoiPoint dstOffset, ZubRoiPoint* pSrcOffset);
ZUB_API ZubResult zubiResizeYUV420GetSrcRoi(const ZubResizeYUV420Spec* pSpec,
                                            ZubRoiPoint dstRoiOffset, ZubRoiSize dstRoiSize,
                                            ZubRoiPoint* pSrcRoiOffset, ZubRoiSize* pSrcRoiSize);
/** @} */

/**
 * @name Reducing a 4:2:0 tile by area
 * @{
 */
/**
 * Each destination sample is the mean of the source area it covers, in single precision, rounded
 * in the caller's mode and saturated; luma per pixel, chroma per pair at half the offset and size.
 * The periods of a common ratio that lie wholly in the tile take its fixed weights, whose thirds
 * lie one unit in the last place below those of the record; so where a sum is a tie, a sample can
 * differ by one between a tile that cuts its period and one that holds it.
 * The source pointers address the GetSrcOffset pixel, the destination pointers the tile's first
 * luma pixel and first chroma pair. The tile is clipped to the destination. The steps are not
 * checked; the buffer holds zubiResizeYUV420GetBufferSize bytes for a tile at least this large.
 *
 * The statuses, in order:
 * @retval zubWarnNoOperation  The tile's width or height is 0; nothing is written.
 * @retval zubErrSize          The tile is narrower or lower than 2.
 * @retval zubErrNullPtr       An image, the record or the buffer is null.
 * @retval zubErrSpecMismatch  The block holds no 4:2:0 record, or a Lanczos one.
 * @retval zubErrOutOfRange    The offset lies outside the destination.
 * @retval zubErrOffsetAlign   The offset is odd.
 * @retval zubWarnSizeAdjusted The tile is odd, or wider or higher than the destination; the
 *                             clipped tile is written.
 */
ZUB_API ZubResult zubiResizeYUV420Super_8u_P2R(const uint8_t* pSrcY, int srcYStep,
                                               const uint8_t* pSrcUV, int srcUVStep, uint8_t* pDstY,
                                               int dstYStep, uint8_t* pDstUV, int dstUVStep,
                                               ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                               const ZubResizeYUV420Spec* pSpec, uint8_t* pBuffer);
/** @} */

/**
 * @name Resizing a 4:2:0 tile by Lanczos
 * @{
 */
/**
 * Each destination sample weighs the 4 (two lobes) or 6 (three lobes) rows and columns around its
 * mapped coordinate with the record's weights, in single precision; rounded in the caller's mode
 * and saturated. Luma per pixel, chroma per pair at half the offset and size, in the chroma
 * plane's own grid. With `border` zubBorderReplicate every tap is clamped into the plane; with
 * zubBorderInMem the margin of zubiResizeYUV420GetBorderSize is read around the source region.
 * `pBorderValue` is not read. Pointers, clipping and steps as for the area-averaging resize.
 *
 * The statuses, in order:
 * @retval zubWarnNoOperation  The tile's width or height is 0; nothing is written.
 * @retval zubErrSize          The tile is narrower or lower than 2.
 * @retval zubErrNullPtr       An image, the record or the buffer is null.
 * @retval zubErrSpecMismatch  The block holds no 4:2:0 record, or a super-sampling one.
 * @retval zubErrOutOfRange    The offset lies outside the destination.
 * @retval zubErrOffsetAlign   The offset is odd.
 * @retval zubErrBorder        The border is neither of the two above.
 * @retval zubWarnSizeAdjusted The tile is odd, or wider or higher than the destination; the
 *                             clipped tile is written.
 */
ZUB_API ZubResult zubiResizeYUV420Lanczos_8u_P2R(
    const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcUV, int srcUVStep, uint8_t* pDstY,
    int dstYStep, uint8_t* pDstUV, int dstUVStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
    ZubBorderType border, const uint8_t* pBorderValue, const ZubResizeYUV420Spec* pSpec,
    uint8_t* pBuffer);
/** @} */

ZUB_END_DECLS

#endif
