/**
 * @file
 * Resizing by nearest neighbour, by linear, cubic and Lanczos interpolation and by super-sampling,
 * and the queries that all methods of resizing share.
 *
 * 1. zubiResizeGetSize gives the sizes of a specification record and of its init buffer.
 * 2. The method's Init builds the record for one source size and one destination size. The record
 *    holds addresses, so it cannot be moved; it needs no alignment.
 * 3. zubiResizeGetBufferSize gives the size of the work buffer for a tile.
 * 4. The operation writes one tile of the destination, which may be all of it. Tiles give the
 *    pixels of a single call, and may run at once with a work buffer each.
 *
 * A record from an `_L` Init serves only `_L` functions, and any other record only the others.
 *
 * **Geometry.** The centre of destination pixel i lies at the source coordinate
 * (i + 0.5) * srcLength / dstLength - 0.5. The kernels here do not widen when they reduce.
 *
 * **Precision.** The accurate paths filter rows and then columns in floating point. They round in
 * the caller's mode and saturate; a NaN gives the lowest integer. The fast paths, for 8u only, have
 * weights with 14 fraction bits and round halves up.
 *
 * **The statuses of an Init**, in order. Nothing is written unless it is zubOk.
 * - zubErrNullPtr: a pointer is null.
 * - zubWarnNoOperation: a length is 0.
 * - zubErrSize: a length is negative, or the source is smaller than the kernel.
 * - zubErrDataType: the method has no form for `dataType`.
 * - zubErrTooBig: in an `_L` form, a length is 2^25 or more.
 *
 * **The arguments of an operation.** `dstOffset` and `dstSize` are the tile, which is clipped to
 * the destination. `pDst` is the tile's first pixel, and `pSrc` the source pixel that
 * zubiResizeGetSrcOffset gives for `dstOffset`. Steps may be negative. On a side that `border`
 * flags as in memory, as many pixels as zubiResizeGetBorderSize gives are read beyond the source.
 * `pBorderValue` is not read.
 *
 * **The statuses of an operation**, in order:
 * - zubErrBorder: the border is neither zubBorderInMem nor a mode of the method, with any flags.
 * - zubErrNullPtr: an image, the record or the buffer is null.
 * - zubWarnNoOperation: the tile's width or height is 0.
 * - zubErrSpecMismatch: the record is of the other size form, or of another precision.
 * - zubErrSize: the tile's width or height is negative.
 * - zubErrStep: a step is not a multiple of the element size.
 * - zubErrOutOfRange: the offset lies outside the destination.
 * - zubErrMode: the record is for antialiasing.
 * - zubErrSpecMismatch: the record is of another method, or it is fast and the image is not 8u.
 * - zubWarnSizeAdjusted: the tile is wider or higher than the whole destination. A tile that only
 *   its offset pushes over the edge is clipped with zubOk.
 */
#ifndef ZUBIP_RESIZE_H
#define ZUBIP_RESIZE_H

#include "types.h"

ZUB_BEGIN_DECLS

/** The specification record of a resize. */
typedef struct ZubResizeSpec ZubResizeSpec;

/** How many pixels beyond each side of a source region an operation may read. */
typedef struct ZubBorderSize {
  /** @{ */
  /** The widths of the left and right sides, and the heights of the top and bottom ones. */
  uint32_t left, top, right, bottom;
  /** @} */
} ZubBorderSize;

/**
 * @name The sizes of a record and of its init buffer
 * @{
 */
/**
 * `interpolation` is zubInterpNearest, zubInterpLinear, zubInterpCubicBC, zubInterpLanczos or
 * zubInterpSuper. 64f has the linear method, and with antialiasing also cubic and Lanczos.
 *
 * @retval zubErrNullPtr       An output is null.
 * @retval zubWarnNoOperation  A length is 0; nothing is written.
 * @retval zubErrSize          A length is negative, or the source is below 2x2 (linear), 4x4
 *                             (cubic, Lanczos) or the destination (super-sampling).
 * @retval zubErrInterpolation The method is none of these, nor 0.
 * @retval zubErrDataType      `_L`: an unknown type, or 64f with a method other than linear.
 * @retval zubErrMode          The method is 0 or has no 64f form; `_L`: 64f with antialiasing 1.
 * @retval zubErrTooBig        A size does not fit its output; `_L`: a length is 2^25 or more.
 * @retval zubWarnAntialiasingIgnored Antialiasing was asked of nearest or of super-sampling.
 */
ZUB_API ZubResult zubiResizeGetSize_8u(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                       ZubInterpolation interpolation, uint32_t antialiasing,
                                       int* pSpecSize, int* pInitBufSize);
ZUB_API ZubResult zubiResizeGetSize_16u(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                        ZubInterpolation interpolation, uint32_t antialiasing,
                                        int* pSpecSize, int* pInitBufSize);
ZUB_API ZubResult zubiResizeGetSize_16s(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                        ZubInterpolation interpolation, uint32_t antialiasing,
                                        int* pSpecSize, int* pInitBufSize);
ZUB_API ZubResult zubiResizeGetSize_32f(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                        ZubInterpolation interpolation, uint32_t antialiasing,
                                        int* pSpecSize, int* pInitBufSize);
ZUB_API ZubResult zubiResizeGetSize_64f(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                        ZubInterpolation interpolation, uint32_t antialiasing,
                                        int* pSpecSize, int* pInitBufSize);
ZUB_API ZubResult zubiResizeGetSize_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                      ZubDataType dataType, ZubInterpolation interpolation,
                                      uint32_t antialiasing, int64_t* pSpecSize,
                                      int64_t* pInitBufSize);
/** @} */

/**
 * @name The size of the work buffer
 * @{
 */
/**
 * It serves every tile up to `dstSize`. Here and in the other queries, a record for 64f needs the
 * 64f form, and `_L` takes records of every type.
 *
 * @retval zubErrNullPtr       A pointer is null.
 * @retval zubWarnNoOperation  The width or the height is 0; nothing is written.
 * @retval zubErrSpecMismatch  The record is not of this form.
 * @retval zubErrNumChannels   `numChannels` is not 1, 3 or 4.
 * @retval zubErrSize          The width or the height is negative.
 * @retval zubErrTooBig        The size does not fit the output.
 * @retval zubWarnSizeAdjusted The tile exceeds the destination; the size is for the part inside.
 */
ZUB_API ZubResult zubiResizeGetBufferSize_8u(const ZubResizeSpec* pSpec, ZubRoiSize dstSize,
                                             uint32_t numChannels, int* pBufSize);
ZUB_API ZubResult zubiResizeGetBufferSize_16u(const ZubResizeSpec* pSpec, ZubRoiSize dstSize,
                                              uint32_t numChannels, int* pBufSize);
ZUB_API ZubResult zubiResizeGetBufferSize_16s(const ZubResizeSpec* pSpec, ZubRoiSize dstSize,
                                              uint32_t numChannels, int* pBufSize);
ZUB_API ZubResult zubiResizeGetBufferSize_32f(const ZubResizeSpec* pSpec, ZubRoiSize dstSize,
                                              uint32_t numChannels, int* pBufSize);
ZUB_API ZubResult zubiResizeGetBufferSize_64f(const ZubResizeSpec* pSpec, ZubRoiSize dstSize,
                                              uint32_t numChannels, int* pBufSize);
ZUB_API ZubResult zubiResizeGetBufferSize_L(const ZubResizeSpec* pSpec, ZubRoiSizeL dstSize,
                                            uint32_t numChannels, int64_t* pBufSize);
/** @} */

/**
 * @name How far the method reads beyond a tile's source region
 * @{
 */
/**
 *
 * @retval zubErrNullPtr      A pointer is null.
 * @retval zubErrSpecMismatch The record is not of this form.
 */
ZUB_API ZubResult zubiResizeGetBorderSize_8u(const ZubResizeSpec* pSpec,
                                             ZubBorderSize* pBorderSize);
ZUB_API ZubResult zubiResizeGetBorderSize_16u(const ZubResizeSpec* pSpec,
                                              ZubBorderSize* pBorderSize);
ZUB_API ZubResult zubiResizeGetBorderSize_16s(const ZubResizeSpec* pSpec,
                                              ZubBorderSize* pBorderSize);
ZUB_API ZubResult zubiResizeGetBorderSize_32f(const ZubResizeSpec* pSpec,
                                              ZubBorderSize* pBorderSize);
ZUB_API ZubResult zubiResizeGetBorderSize_64f(const ZubResizeSpec* pSpec,
                                              ZubBorderSize* pBorderSize);
ZUB_API ZubResult zubiResizeGetBorderSize_L(const ZubResizeSpec* pSpec, ZubBorderSize* pBorderSize);
/** @} */

/**
 * @name The source pixel of a tile's offset
 * @{
 */
/**
 * It is floor(offset * srcLength / dstLength), and for super-sampling the first pixel under the
 * tile, at most the source's length.
 *
 * @retval zubErrNullPtr      A pointer is null.
 * @retval zubErrSpecMismatch The record is not of this form.
 * @retval zubErrOutOfRange   The offset lies outside the destination.
 */
ZUB_API ZubResult zubiResizeGetSrcOffset_8u(const ZubResizeSpec* pSpec, ZubRoiPoint dstOffset,
                                            ZubRoiPoint* pSrcOffset);
ZUB_API ZubResult zubiResizeGetSrcOffset_16u(const ZubResizeSpec* pSpec, ZubRoiPoint dstOffset,
                                             ZubRoiPoint* pSrcOffset);
ZUB_API ZubResult zubiResizeGetSrcOffset_16s(const ZubResizeSpec* pSpec, ZubRoiPoint dstOffset,
                                             ZubRoiPoint* pSrcOffset);
ZUB_API ZubResult zubiResizeGetSrcOffset_32f(const ZubResizeSpec* pSpec, ZubRoiPoint dstOffset,
                                             ZubRoiPoint* pSrcOffset);
ZUB_API ZubResult zubiResizeGetSrcOffset_64f(const ZubResizeSpec* pSpec, ZubRoiPoint dstOffset,
                                             ZubRoiPoint* pSrcOffset);
ZUB_API ZubResult zubiResizeGetSrcOffset_L(const ZubResizeSpec* pSpec, ZubRoiPointL dstOffset,
                                           ZubRoiPointL* pSrcOffset);
/** @} */

/**
 * @name The source region of a tile
 * @{
 */
/**
 * The tile reads this region, widened by the border size. A length may be 0, as for a tile that
 * lies beside a shifted picture.
 *
 * @retval zubErrNullPtr       A pointer is null.
 * @retval zubErrSize          The tile's width or height is below 1.
 * @retval zubErrSpecMismatch  The record is not of this form.
 * @retval zubErrOutOfRange    The offset lies outside the destination.
 * @retval zubWarnSizeAdjusted The tile is wider or higher than the whole destination.
 */
ZUB_API ZubResult zubiResizeGetSrcRoi_8u(const ZubResizeSpec* pSpec, ZubRoiPoint dstOffset,
                                         ZubRoiSize dstSize, ZubRoiPoint* pSrcOffset,
                                         ZubRoiSize* pSrcRoiSize);
ZUB_API ZubResult zubiResizeGetSrcRoi_16u(const ZubResizeSpec* pSpec, ZubRoiPoint dstOffset,
                                          ZubRoiSize dstSize, ZubRoiPoint* pSrcOffset,
                                          ZubRoiSize* pSrcRoiSize);
ZUB_API ZubResult zubiResizeGetSrcRoi_16s(const ZubResizeSpec* pSpec, ZubRoiPoint dstOffset,
                                          ZubRoiSize dstSize, ZubRoiPoint* pSrcOffset,
                                          ZubRoiSize* pSrcRoiSize);
ZUB_API ZubResult zubiResizeGetSrcRoi_32f(const ZubResizeSpec* pSpec, ZubRoiPoint dstOffset,
                                          ZubRoiSize dstSize, ZubRoiPoint* pSrcOffset,
                                          ZubRoiSize* pSrcRoiSize);
ZUB_API ZubResult zubiResizeGetSrcRoi_64f(const ZubResizeSpec* pSpec, ZubRoiPoint dstOffset,
                                          ZubRoiSize dstSize, ZubRoiPoint* pSrcOffset,
                                          ZubRoiSize* pSrcRoiSize);
ZUB_API ZubResult zubiResizeGetSrcRoi_L(const ZubResizeSpec* pSpec, ZubRoiPointL dstOffset,
                                        ZubRoiSizeL dstSize, ZubRoiPointL* pSrcOffset,
                                        ZubRoiSizeL* pSrcRoiSize);
/** @} */

/**
 * Builds a record again for zubHintFast or zubHintAccurate. Nothing else may use the record
 * meanwhile, and the init buffer of a cubic or Lanczos record must still exist. Every cubic record
 * can be made fast, and linear and Lanczos records for 8u.
 *
 * @retval zubErrNullPtr `pSpec` is null.
 * @retval zubErrMode    The mode is neither of the two, or the record has no such form.
 */
ZUB_API ZubResult zubiResizeSetMode(ZubHint mode, ZubResizeSpec* pSpec);

/**
 * @name Nearest neighbour
 * @{
 */
/**
 * Copies, bit for bit, the source pixel that holds the centre of the destination pixel. A centre on
 * a boundary takes the pixel before it. One record serves all four types.
 */
ZUB_API ZubResult zubiResizeNearestInit_8u(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                           ZubResizeSpec* pSpec);
ZUB_API ZubResult zubiResizeNearestInit_16u(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                            ZubResizeSpec* pSpec);
ZUB_API ZubResult zubiResizeNearestInit_16s(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                            ZubResizeSpec* pSpec);
ZUB_API ZubResult zubiResizeNearestInit_32f(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                            ZubResizeSpec* pSpec);
ZUB_API ZubResult zubiResizeNearestInit_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                          ZubDataType dataType, ZubResizeSpec* pSpec);
ZUB_API ZubResult zubiResizeNearest_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                           int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                           const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeNearest_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                             int64_t dstStep, ZubRoiPointL dstOffset,
                                             ZubRoiSizeL dstSize, const ZubResizeSpec* pSpec,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeNearest_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                           int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                           const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeNearest_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                             int64_t dstStep, ZubRoiPointL dstOffset,
                                             ZubRoiSizeL dstSize, const ZubResizeSpec* pSpec,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeNearest_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                           int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                           const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeNearest_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                             int64_t dstStep, ZubRoiPointL dstOffset,
                                             ZubRoiSizeL dstSize, const ZubResizeSpec* pSpec,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeNearest_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                            int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                            const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeNearest_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst,
                                              int64_t dstStep, ZubRoiPointL dstOffset,
                                              ZubRoiSizeL dstSize, const ZubResizeSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeNearest_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                            int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                            const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeNearest_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst,
                                              int64_t dstStep, ZubRoiPointL dstOffset,
                                              ZubRoiSizeL dstSize, const ZubResizeSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeNearest_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                            int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                            const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeNearest_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst,
                                              int64_t dstStep, ZubRoiPointL dstOffset,
                                              ZubRoiSizeL dstSize, const ZubResizeSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeNearest_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                            int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                            const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeNearest_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst,
                                              int64_t dstStep, ZubRoiPointL dstOffset,
                                              ZubRoiSizeL dstSize, const ZubResizeSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeNearest_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                            int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                            const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeNearest_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst,
                                              int64_t dstStep, ZubRoiPointL dstOffset,
                                              ZubRoiSizeL dstSize, const ZubResizeSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeNearest_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                            int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                            const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeNearest_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst,
                                              int64_t dstStep, ZubRoiPointL dstOffset,
                                              ZubRoiSizeL dstSize, const ZubResizeSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeNearest_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                            int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                            const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeNearest_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                              int64_t dstStep, ZubRoiPointL dstOffset,
                                              ZubRoiSizeL dstSize, const ZubResizeSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeNearest_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                            int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                            const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeNearest_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                              int64_t dstStep, ZubRoiPointL dstOffset,
                                              ZubRoiSizeL dstSize, const ZubResizeSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeNearest_32f_C4R(const float* pSrc, int srcStep, float* pDst,
                                            int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                            const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeNearest_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                              int64_t dstStep, ZubRoiPointL dstOffset,
                                              ZubRoiSizeL dstSize, const ZubResizeSpec* pSpec,
                                              uint8_t* pBuffer);
/** @} */

/**
 * @name Linear interpolation
 * @{
 */
/**
 * The source is at least 2x2. A record for 8u is fast, unless `hint` is zubHintAccurate. An
 * accurate record serves every type but 64f. The exact halving of a 16-bit image rounds half to
 * even in every rounding mode, unless the border is zubBorderMirror.
 *
 * The border replicates, or in the 32-bit forms mirrors in either way.
 */
ZUB_API ZubResult zubiResizeLinearInit_8u(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                          ZubResizeSpec* pSpec);
ZUB_API ZubResult zubiResizeLinearInit_16u(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                           ZubResizeSpec* pSpec);
ZUB_API ZubResult zubiResizeLinearInit_16s(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                           ZubResizeSpec* pSpec);
ZUB_API ZubResult zubiResizeLinearInit_32f(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                           ZubResizeSpec* pSpec);
ZUB_API ZubResult zubiResizeLinearInit_64f(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                           ZubResizeSpec* pSpec);
ZUB_API ZubResult zubiResizeLinearInit_8u_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize, ZubHint hint,
                                            ZubResizeSpec* pSpec);
ZUB_API ZubResult zubiResizeLinearInit_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                         ZubDataType dataType, ZubResizeSpec* pSpec);
ZUB_API ZubResult zubiResizeLinear_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                          int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                          ZubBorderType border, const uint8_t* pBorderValue,
                                          const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                            int64_t dstStep, ZubRoiPointL dstOffset,
                                            ZubRoiSizeL dstSize, ZubBorderType border,
                                            const uint8_t* pBorderValue, const ZubResizeSpec* pSpec,
                                            uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                          int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                          ZubBorderType border, const uint8_t* pBorderValue,
                                          const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                            int64_t dstStep, ZubRoiPointL dstOffset,
                                            ZubRoiSizeL dstSize, ZubBorderType border,
                                            const uint8_t* pBorderValue, const ZubResizeSpec* pSpec,
                                            uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                          int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                          ZubBorderType border, const uint8_t* pBorderValue,
                                          const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                            int64_t dstStep, ZubRoiPointL dstOffset,
                                            ZubRoiSizeL dstSize, ZubBorderType border,
                                            const uint8_t* pBorderValue, const ZubResizeSpec* pSpec,
                                            uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                           int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                           ZubBorderType border, const uint16_t* pBorderValue,
                                           const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst,
                                             int64_t dstStep, ZubRoiPointL dstOffset,
                                             ZubRoiSizeL dstSize, ZubBorderType border,
                                             const uint16_t* pBorderValue,
                                             const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                           int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                           ZubBorderType border, const uint16_t* pBorderValue,
                                           const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst,
                                             int64_t dstStep, ZubRoiPointL dstOffset,
                                             ZubRoiSizeL dstSize, ZubBorderType border,
                                             const uint16_t* pBorderValue,
                                             const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                           int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                           ZubBorderType border, const uint16_t* pBorderValue,
                                           const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst,
                                             int64_t dstStep, ZubRoiPointL dstOffset,
                                             ZubRoiSizeL dstSize, ZubBorderType border,
                                             const uint16_t* pBorderValue,
                                             const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                           int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                           ZubBorderType border, const int16_t* pBorderValue,
                                           const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst,
                                             int64_t dstStep, ZubRoiPointL dstOffset,
                                             ZubRoiSizeL dstSize, ZubBorderType border,
                                             const int16_t* pBorderValue,
                                             const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                           int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                           ZubBorderType border, const int16_t* pBorderValue,
                                           const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst,
                                             int64_t dstStep, ZubRoiPointL dstOffset,
                                             ZubRoiSizeL dstSize, ZubBorderType border,
                                             const int16_t* pBorderValue,
                                             const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                           int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                           ZubBorderType border, const int16_t* pBorderValue,
                                           const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst,
                                             int64_t dstStep, ZubRoiPointL dstOffset,
                                             ZubRoiSizeL dstSize, ZubBorderType border,
                                             const int16_t* pBorderValue,
                                             const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                           ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                           ZubBorderType border, const float* pBorderValue,
                                           const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                             int64_t dstStep, ZubRoiPointL dstOffset,
                                             ZubRoiSizeL dstSize, ZubBorderType border,
                                             const float* pBorderValue, const ZubResizeSpec* pSpec,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                           ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                           ZubBorderType border, const float* pBorderValue,
                                           const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                             int64_t dstStep, ZubRoiPointL dstOffset,
                                             ZubRoiSizeL dstSize, ZubBorderType border,
                                             const float* pBorderValue, const ZubResizeSpec* pSpec,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                           ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                           ZubBorderType border, const float* pBorderValue,
                                           const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                             int64_t dstStep, ZubRoiPointL dstOffset,
                                             ZubRoiSizeL dstSize, ZubBorderType border,
                                             const float* pBorderValue, const ZubResizeSpec* pSpec,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_64f_C1R(const double* pSrc, int srcStep, double* pDst,
                                           int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                           ZubBorderType border, const double* pBorderValue,
                                           const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_64f_C1R_L(const double* pSrc, int64_t srcStep, double* pDst,
                                             int64_t dstStep, ZubRoiPointL dstOffset,
                                             ZubRoiSizeL dstSize, ZubBorderType border,
                                             const double* pBorderValue, const ZubResizeSpec* pSpec,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_64f_C3R(const double* pSrc, int srcStep, double* pDst,
                                           int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                           ZubBorderType border, const double* pBorderValue,
                                           const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_64f_C3R_L(const double* pSrc, int64_t srcStep, double* pDst,
                                             int64_t dstStep, ZubRoiPointL dstOffset,
                                             ZubRoiSizeL dstSize, ZubBorderType border,
                                             const double* pBorderValue, const ZubResizeSpec* pSpec,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_64f_C4R(const double* pSrc, int srcStep, double* pDst,
                                           int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                           ZubBorderType border, const double* pBorderValue,
                                           const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLinear_64f_C4R_L(const double* pSrc, int64_t srcStep, double* pDst,
                                             int64_t dstStep, ZubRoiPointL dstOffset,
                                             ZubRoiSizeL dstSize, ZubBorderType border,
                                             const double* pBorderValue, const ZubResizeSpec* pSpec,
                                             uint8_t* pBuffer);
/** @} */

/**
 * @name Cubic interpolation
 * @{
 */
/**
 * The two-parameter cubic over 4x4 pixels: B = 0, C = 0.5 is Catmull-Rom, and B = 1, C = 0 the
 * B-spline. The source is at least 4x4. A record is accurate and serves all four types, unless
 * `hint` is zubHintFast; a fast weight saturates at a magnitude of 2.
 *
 * The border replicates, or in the 32-bit forms mirrors in either way.
 */
ZUB_API ZubResult zubiResizeCubicInit_8u(ZubRoiSize srcSize, ZubRoiSize dstSize, float valueB,
                                         float valueC, ZubResizeSpec* pSpec, uint8_t* pInitBuf);
ZUB_API ZubResult zubiResizeCubicInit_16u(ZubRoiSize srcSize, ZubRoiSize dstSize, float valueB,
                                          float valueC, ZubResizeSpec* pSpec, uint8_t* pInitBuf);
ZUB_API ZubResult zubiResizeCubicInit_16s(ZubRoiSize srcSize, ZubRoiSize dstSize, float valueB,
                                          float valueC, ZubResizeSpec* pSpec, uint8_t* pInitBuf);
ZUB_API ZubResult zubiResizeCubicInit_32f(ZubRoiSize srcSize, ZubRoiSize dstSize, float valueB,
                                          float valueC, ZubResizeSpec* pSpec, uint8_t* pInitBuf);
ZUB_API ZubResult zubiResizeCubicInit_8u_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize, float valueB,
                                           float valueC, ZubHint hint, ZubResizeSpec* pSpec,
                                           uint8_t* pInitBuf);
ZUB_API ZubResult zubiResizeCubicInit_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                        ZubDataType dataType, float valueB, float valueC,
                                        ZubResizeSpec* pSpec, uint8_t* pInitBuf);
ZUB_API ZubResult zubiResizeCubic_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                         int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                         ZubBorderType border, const uint8_t* pBorderValue,
                                         const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeCubic_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                           int64_t dstStep, ZubRoiPointL dstOffset,
                                           ZubRoiSizeL dstSize, ZubBorderType border,
                                           const uint8_t* pBorderValue, const ZubResizeSpec* pSpec,
                                           uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeCubic_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                         int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                         ZubBorderType border, const uint8_t* pBorderValue,
                                         const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeCubic_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                           int64_t dstStep, ZubRoiPointL dstOffset,
                                           ZubRoiSizeL dstSize, ZubBorderType border,
                                           const uint8_t* pBorderValue, const ZubResizeSpec* pSpec,
                                           uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeCubic_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                         int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                         ZubBorderType border, const uint8_t* pBorderValue,
                                         const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeCubic_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                           int64_t dstStep, ZubRoiPointL dstOffset,
                                           ZubRoiSizeL dstSize, ZubBorderType border,
                                           const uint8_t* pBorderValue, const ZubResizeSpec* pSpec,
                                           uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeCubic_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                          int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                          ZubBorderType border, const uint16_t* pBorderValue,
                                          const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeCubic_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst,
                                            int64_t dstStep, ZubRoiPointL dstOffset,
                                            ZubRoiSizeL dstSize, ZubBorderType border,
                                            const uint16_t* pBorderValue,
                                            const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeCubic_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                          int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                          ZubBorderType border, const uint16_t* pBorderValue,
                                          const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeCubic_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst,
                                            int64_t dstStep, ZubRoiPointL dstOffset,
                                            ZubRoiSizeL dstSize, ZubBorderType border,
                                            const uint16_t* pBorderValue,
                                            const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeCubic_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                          int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                          ZubBorderType border, const uint16_t* pBorderValue,
                                          const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeCubic_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst,
                                            int64_t dstStep, ZubRoiPointL dstOffset,
                                            ZubRoiSizeL dstSize, ZubBorderType border,
                                            const uint16_t* pBorderValue,
                                            const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeCubic_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                          int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                          ZubBorderType border, const int16_t* pBorderValue,
                                          const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeCubic_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst,
                                            int64_t dstStep, ZubRoiPointL dstOffset,
                                            ZubRoiSizeL dstSize, ZubBorderType border,
                                            const int16_t* pBorderValue, const ZubResizeSpec* pSpec,
                                            uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeCubic_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                          int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                          ZubBorderType border, const int16_t* pBorderValue,
                                          const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeCubic_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst,
                                            int64_t dstStep, ZubRoiPointL dstOffset,
                                            ZubRoiSizeL dstSize, ZubBorderType border,
                                            const int16_t* pBorderValue, const ZubResizeSpec* pSpec,
                                            uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeCubic_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                          int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                          ZubBorderType border, const int16_t* pBorderValue,
                                          const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeCubic_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst,
                                            int64_t dstStep, ZubRoiPointL dstOffset,
                                            ZubRoiSizeL dstSize, ZubBorderType border,
                                            const int16_t* pBorderValue, const ZubResizeSpec* pSpec,
                                            uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeCubic_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                          ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                          ZubBorderType border, const float* pBorderValue,
                                          const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeCubic_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                            int64_t dstStep, ZubRoiPointL dstOffset,
                                            ZubRoiSizeL dstSize, ZubBorderType border,
                                            const float* pBorderValue, const ZubResizeSpec* pSpec,
                                            uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeCubic_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                          ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                          ZubBorderType border, const float* pBorderValue,
                                          const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeCubic_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                            int64_t dstStep, ZubRoiPointL dstOffset,
                                            ZubRoiSizeL dstSize, ZubBorderType border,
                                            const float* pBorderValue, const ZubResizeSpec* pSpec,
                                            uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeCubic_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                          ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                          ZubBorderType border, const float* pBorderValue,
                                          const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeCubic_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                            int64_t dstStep, ZubRoiPointL dstOffset,
                                            ZubRoiSizeL dstSize, ZubBorderType border,
                                            const float* pBorderValue, const ZubResizeSpec* pSpec,
                                            uint8_t* pBuffer);
/** @} */

/**
 * @name Lanczos interpolation
 * @{
 */
/**
 * A windowed sinc over 2 * numLobes pixels each way, which is also the least size of the source. A
 * record is accurate and serves all four types, unless `hint` is zubHintFast. The border
 * replicates.
 *
 * @retval zubErrMode An Init's `numLobes` is not 2 or 3. This is tested after the signs of the
 *                    lengths; then come the data type and the size of the source.
 */
ZUB_API ZubResult zubiResizeLanczosInit_8u(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                           uint32_t numLobes, ZubResizeSpec* pSpec,
                                           uint8_t* pInitBuf);
ZUB_API ZubResult zubiResizeLanczosInit_16u(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                            uint32_t numLobes, ZubResizeSpec* pSpec,
                                            uint8_t* pInitBuf);
ZUB_API ZubResult zubiResizeLanczosInit_16s(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                            uint32_t numLobes, ZubResizeSpec* pSpec,
                                            uint8_t* pInitBuf);
ZUB_API ZubResult zubiResizeLanczosInit_32f(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                            uint32_t numLobes, ZubResizeSpec* pSpec,
                                            uint8_t* pInitBuf);
ZUB_API ZubResult zubiResizeLanczosInit_8u_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                             uint32_t numLobes, ZubHint hint, ZubResizeSpec* pSpec,
                                             uint8_t* pInitBuf);
ZUB_API ZubResult zubiResizeLanczosInit_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                          ZubDataType dataType, uint32_t numLobes,
                                          ZubResizeSpec* pSpec, uint8_t* pInitBuf);
ZUB_API ZubResult zubiResizeLanczos_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                           int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                           ZubBorderType border, const uint8_t* pBorderValue,
                                           const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLanczos_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                             int64_t dstStep, ZubRoiPointL dstOffset,
                                             ZubRoiSizeL dstSize, ZubBorderType border,
                                             const uint8_t* pBorderValue,
                                             const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLanczos_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                           int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                           ZubBorderType border, const uint8_t* pBorderValue,
                                           const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLanczos_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                             int64_t dstStep, ZubRoiPointL dstOffset,
                                             ZubRoiSizeL dstSize, ZubBorderType border,
                                             const uint8_t* pBorderValue,
                                             const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLanczos_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                           int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                           ZubBorderType border, const uint8_t* pBorderValue,
                                           const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLanczos_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                             int64_t dstStep, ZubRoiPointL dstOffset,
                                             ZubRoiSizeL dstSize, ZubBorderType border,
                                             const uint8_t* pBorderValue,
                                             const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLanczos_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                            int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                            ZubBorderType border, const uint16_t* pBorderValue,
                                            const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLanczos_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst,
                                              int64_t dstStep, ZubRoiPointL dstOffset,
                                              ZubRoiSizeL dstSize, ZubBorderType border,
                                              const uint16_t* pBorderValue,
                                              const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLanczos_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                            int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                            ZubBorderType border, const uint16_t* pBorderValue,
                                            const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLanczos_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst,
                                              int64_t dstStep, ZubRoiPointL dstOffset,
                                              ZubRoiSizeL dstSize, ZubBorderType border,
                                              const uint16_t* pBorderValue,
                                              const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLanczos_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                            int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                            ZubBorderType border, const uint16_t* pBorderValue,
                                            const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLanczos_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst,
                                              int64_t dstStep, ZubRoiPointL dstOffset,
                                              ZubRoiSizeL dstSize, ZubBorderType border,
                                              const uint16_t* pBorderValue,
                                              const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLanczos_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                            int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                            ZubBorderType border, const int16_t* pBorderValue,
                                            const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLanczos_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst,
                                              int64_t dstStep, ZubRoiPointL dstOffset,
                                              ZubRoiSizeL dstSize, ZubBorderType border,
                                              const int16_t* pBorderValue,
                                              const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLanczos_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                            int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                            ZubBorderType border, const int16_t* pBorderValue,
                                            const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLanczos_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst,
                                              int64_t dstStep, ZubRoiPointL dstOffset,
                                              ZubRoiSizeL dstSize, ZubBorderType border,
                                              const int16_t* pBorderValue,
                                              const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLanczos_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                            int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                            ZubBorderType border, const int16_t* pBorderValue,
                                            const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLanczos_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst,
                                              int64_t dstStep, ZubRoiPointL dstOffset,
                                              ZubRoiSizeL dstSize, ZubBorderType border,
                                              const int16_t* pBorderValue,
                                              const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLanczos_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                            int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                            ZubBorderType border, const float* pBorderValue,
                                            const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLanczos_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                              int64_t dstStep, ZubRoiPointL dstOffset,
                                              ZubRoiSizeL dstSize, ZubBorderType border,
                                              const float* pBorderValue, const ZubResizeSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLanczos_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                            int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                            ZubBorderType border, const float* pBorderValue,
                                            const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLanczos_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                              int64_t dstStep, ZubRoiPointL dstOffset,
                                              ZubRoiSizeL dstSize, ZubBorderType border,
                                              const float* pBorderValue, const ZubResizeSpec* pSpec,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLanczos_32f_C4R(const float* pSrc, int srcStep, float* pDst,
                                            int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                            ZubBorderType border, const float* pBorderValue,
                                            const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeLanczos_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                              int64_t dstStep, ZubRoiPointL dstOffset,
                                              ZubRoiSizeL dstSize, ZubBorderType border,
                                              const float* pBorderValue, const ZubResizeSpec* pSpec,
                                              uint8_t* pBuffer);
/** @} */

/**
 * @name Super-sampling
 * @{
 */
/**
 * Shrinks by the mean over each destination pixel's footprint, [x * r, (x + 1) * r) along each
 * axis with r = srcLength / dstLength: every source pixel counts with the part of it that the
 * footprint covers. Rows are summed first, in floats, then columns, and one float scale divides by
 * the area; integer results round in the caller's mode and saturate, except that 16-bit images
 * halved on both axes always round halves to even. The source is at least the destination on both
 * axes. One record serves all types and layouts; the
 * four plain Inits record 8u, and the shift Inits the type of their name.
 *
 * The shift Init moves the picture by `dx` columns and `dy` rows of the destination: pixel x then
 * covers [(x - dx) * r, (x + 1 - dx) * r). `border` must be zubBorderTransparent exactly; pixels
 * that the moved picture does not reach keep their values. A pixel that it covers at least half is
 * computed, its missing part taken from the nearest source pixel; with `smoothEdge`, only pixels
 * that it covers fully are computed, and the partly covered line beyond them is blended towards
 * its inner neighbour by the part covered. A shift below 1e-10 counts as none. `pBorderValue` is
 * not read, and `numChannels` (1, 3 or 4) is only checked. There is no `_L` shift Init.
 *
 * Init statuses, in order: zubErrNullPtr; zubWarnNoOperation for a length of 0; zubErrSize for a
 * negative length or a source smaller than the destination; `_L`: zubErrTooBig and then
 * zubErrDataType for a type other than 8u, 16u, 16s or 32f; shift: zubErrBorder, then
 * zubErrNumChannels.
 *
 * The operations check as the others do, with no border. A record with a shift gives
 * zubWarnNoOperation, and writes nothing, when the moved picture misses the tile or the shift is
 * not finite.
 */
ZUB_API ZubResult zubiResizeSuperInit_8u(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                         ZubResizeSpec* pSpec);
ZUB_API ZubResult zubiResizeSuperInit_16u(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                          ZubResizeSpec* pSpec);
ZUB_API ZubResult zubiResizeSuperInit_16s(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                          ZubResizeSpec* pSpec);
ZUB_API ZubResult zubiResizeSuperInit_32f(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                          ZubResizeSpec* pSpec);
ZUB_API ZubResult zubiResizeSuperInit_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                        ZubDataType dataType, ZubResizeSpec* pSpec);
ZUB_API ZubResult zubiResizeSuperShiftInit_8u(ZubRoiSize srcSize, ZubRoiSize dstSize, double dx,
                                              double dy, ZubBorderType border,
                                              const uint8_t* pBorderValue, uint32_t smoothEdge,
                                              int numChannels, ZubResizeSpec* pSpec);
ZUB_API ZubResult zubiResizeSuperShiftInit_16u(ZubRoiSize srcSize, ZubRoiSize dstSize, double dx,
                                               double dy, ZubBorderType border,
                                               const uint16_t* pBorderValue, uint32_t smoothEdge,
                                               int numChannels, ZubResizeSpec* pSpec);
ZUB_API ZubResult zubiResizeSuperShiftInit_16s(ZubRoiSize srcSize, ZubRoiSize dstSize, double dx,
                                               double dy, ZubBorderType border,
                                               const int16_t* pBorderValue, uint32_t smoothEdge,
                                               int numChannels, ZubResizeSpec* pSpec);
ZUB_API ZubResult zubiResizeSuperShiftInit_32f(ZubRoiSize srcSize, ZubRoiSize dstSize, double dx,
                                               double dy, ZubBorderType border,
                                               const float* pBorderValue, uint32_t smoothEdge,
                                               int numChannels, ZubResizeSpec* pSpec);
ZUB_API ZubResult zubiResizeSuper_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                         int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                         const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeSuper_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                           int64_t dstStep, ZubRoiPointL dstOffset,
                                           ZubRoiSizeL dstSize, const ZubResizeSpec* pSpec,
                                           uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeSuper_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                         int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                         const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeSuper_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                           int64_t dstStep, ZubRoiPointL dstOffset,
                                           ZubRoiSizeL dstSize, const ZubResizeSpec* pSpec,
                                           uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeSuper_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                         int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                         const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeSuper_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                           int64_t dstStep, ZubRoiPointL dstOffset,
                                           ZubRoiSizeL dstSize, const ZubResizeSpec* pSpec,
                                           uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeSuper_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                          int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                          const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeSuper_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst,
                                            int64_t dstStep, ZubRoiPointL dstOffset,
                                            ZubRoiSizeL dstSize, const ZubResizeSpec* pSpec,
                                            uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeSuper_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                          int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                          const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeSuper_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst,
                                            int64_t dstStep, ZubRoiPointL dstOffset,
                                            ZubRoiSizeL dstSize, const ZubResizeSpec* pSpec,
                                            uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeSuper_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                          int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                          const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeSuper_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst,
                                            int64_t dstStep, ZubRoiPointL dstOffset,
                                            ZubRoiSizeL dstSize, const ZubResizeSpec* pSpec,
                                            uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeSuper_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                          int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                          const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeSuper_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst,
                                            int64_t dstStep, ZubRoiPointL dstOffset,
                                            ZubRoiSizeL dstSize, const ZubResizeSpec* pSpec,
                                            uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeSuper_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                          int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                          const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeSuper_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst,
                                            int64_t dstStep, ZubRoiPointL dstOffset,
                                            ZubRoiSizeL dstSize, const ZubResizeSpec* pSpec,
                                            uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeSuper_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                          int dstStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                          const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeSuper_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst,
                                            int64_t dstStep, ZubRoiPointL dstOffset,
                                            ZubRoiSizeL dstSize, const ZubResizeSpec* pSpec,
                                            uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeSuper_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                          ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                          const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeSuper_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                            int64_t dstStep, ZubRoiPointL dstOffset,
                                            ZubRoiSizeL dstSize, const ZubResizeSpec* pSpec,
                                            uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeSuper_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                          ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                          const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeSuper_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                            int64_t dstStep, ZubRoiPointL dstOffset,
                                            ZubRoiSizeL dstSize, const ZubResizeSpec* pSpec,
                                            uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeSuper_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                          ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                          const ZubResizeSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiResizeSuper_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                            int64_t dstStep, ZubRoiPointL dstOffset,
                                            ZubRoiSizeL dstSize, const ZubResizeSpec* pSpec,
                                            uint8_t* pBuffer);
/** @} */

ZUB_END_DECLS

#endif
