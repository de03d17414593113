/**
 * @file
 * Flips, transposition and the order of channels.
 *
 * Pixels are moved bit for bit. A channel that the destination keeps, such as the alpha of `AC4`,
 * may be written back unchanged. Except where a function says otherwise, steps may have any sign,
 * neither they nor the pointers need any alignment, and source and destination must not overlap.
 */
#ifndef ZUBIP_GEOMETRY_H
#define ZUBIP_GEOMETRY_H

#include "types.h"

ZUB_BEGIN_DECLS

/**
 * @name Mirror
 * @{
 */
/**
 * With w and h the width and height of `roiSize`, the destination's pixel (x, y) is the source's
 *
 * | `axis`              | Pixel                  |
 * |---------------------|------------------------|
 * | zubAxisHorizontal   | (x, h - 1 - y)         |
 * | zubAxisVertical     | (w - 1 - x, y)         |
 * | zubAxisBoth         | (w - 1 - x, h - 1 - y) |
 * | zubAxisDiagonal     | (y, x)                 |
 * | zubAxisAntiDiagonal | (h - 1 - y, w - 1 - x) |
 *
 * Only the `C1R` forms take the diagonals; their source is then h wide and w high. About the other
 * axes, equal pointers with equal steps work in place. With `AC4`, alpha stays where it is.
 *
 * @retval zubErrNullPtr    A pointer is null.
 * @retval zubErrStep       For a diagonal, a step is no positive multiple of the element size.
 * @retval zubErrSize       The width or the height is below 1.
 * @retval zubErrMode       For a diagonal, a source row and a destination row share a byte.
 * @retval zubErrMirrorAxis The form does not take the axis.
 */
ZUB_API ZubResult zubiMirror_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    ZubRoiSize roiSize, ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    ZubRoiSize roiSize, ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    ZubRoiSize roiSize, ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                     ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                     ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                     ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      ZubMirrorAxis axis);

ZUB_API ZubResult zubiMirror_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                      int dstStep, ZubRoiSize roiSize, ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                       ZubMirrorAxis axis);

ZUB_API ZubResult zubiMirror_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                      ZubRoiSize roiSize, ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                       ZubMirrorAxis axis);

ZUB_API ZubResult zubiMirror_32s_C1R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_32s_C3R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_32s_C4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_32s_AC4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                      ZubRoiSize roiSize, ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_32s_C1IR(int32_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_32s_C3IR(int32_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_32s_C4IR(int32_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_32s_AC4IR(int32_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                       ZubMirrorAxis axis);

ZUB_API ZubResult zubiMirror_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                     ZubRoiSize roiSize, ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                     ZubRoiSize roiSize, ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                     ZubRoiSize roiSize, ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                      ZubRoiSize roiSize, ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_32f_C1IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_32f_C3IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_32f_C4IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                      ZubMirrorAxis axis);
ZUB_API ZubResult zubiMirror_32f_AC4IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                       ZubMirrorAxis axis);
/** @} */

/**
 * @name Transpose
 * @{
 */
/**
 * The destination's pixel (x, y) is the source's (y, x). `roiSize` is the size of the source.
 * Equal pointers with equal steps work in place.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    The width or the height is below 1, or in place they differ.
 */
ZUB_API ZubResult zubiTranspose_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                       ZubRoiSize roiSize);
ZUB_API ZubResult zubiTranspose_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                       ZubRoiSize roiSize);
ZUB_API ZubResult zubiTranspose_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                       ZubRoiSize roiSize);
ZUB_API ZubResult zubiTranspose_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiTranspose_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiTranspose_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);

ZUB_API ZubResult zubiTranspose_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiTranspose_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiTranspose_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiTranspose_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiTranspose_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiTranspose_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);

ZUB_API ZubResult zubiTranspose_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiTranspose_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiTranspose_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiTranspose_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiTranspose_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiTranspose_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);

ZUB_API ZubResult zubiTranspose_32s_C1R(const int32_t* pSrc, int srcStep, int32_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiTranspose_32s_C3R(const int32_t* pSrc, int srcStep, int32_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiTranspose_32s_C4R(const int32_t* pSrc, int srcStep, int32_t* pDst,
                                        int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiTranspose_32s_C1IR(int32_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiTranspose_32s_C3IR(int32_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiTranspose_32s_C4IR(int32_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);

ZUB_API ZubResult zubiTranspose_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                        ZubRoiSize roiSize);
ZUB_API ZubResult zubiTranspose_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                        ZubRoiSize roiSize);
ZUB_API ZubResult zubiTranspose_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                        ZubRoiSize roiSize);
ZUB_API ZubResult zubiTranspose_32f_C1IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiTranspose_32f_C3IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiTranspose_32f_C4IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize);

ZUB_API ZubResult zubiTranspose_32fc_C1R(const ZubComplex32f* pSrc, int srcStep,
                                         ZubComplex32f* pDst, int dstStep, ZubRoiSize roiSize);
/** @} */

/**
 * @name Reorder channels
 * @{
 */
/**
 * Channel k of the destination is channel `dstOrder[k]` of the source; entries may repeat. In
 * `C3C4R`, an entry of 3 stands for `val`, and a larger one keeps the destination's channel. With
 * equal pointers, `8u_C3R` works in place with `dstStep`.
 *
 * `C3C4R`, `C4C3R` and `8u_C3R` check all pointers, the size, the steps and the entries, in that
 * order. The others check the images, the steps, the size, `dstOrder` and its entries, but
 * `8u_C4IR` checks `dstOrder` first.
 *
 * @retval zubErrNullPtr      A pointer is null.
 * @retval zubErrStep         A step is 0.
 * @retval zubErrSize         The width or the height is below 1.
 * @retval zubErrChannelOrder An entry is negative or, except in `C3C4R`, names no source channel.
 *                            The alpha of `AC4` is none.
 */
ZUB_API ZubResult zubiSwapChannels_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                          int dstStep, ZubRoiSize roiSize, const int dstOrder[3]);
ZUB_API ZubResult zubiSwapChannels_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                          int dstStep, ZubRoiSize roiSize, const int dstOrder[4]);
ZUB_API ZubResult zubiSwapChannels_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, const int dstOrder[3]);
ZUB_API ZubResult zubiSwapChannels_8u_C3C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, const int dstOrder[4],
                                            uint8_t val);
ZUB_API ZubResult zubiSwapChannels_8u_C4C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, const int dstOrder[3]);
ZUB_API ZubResult zubiSwapChannels_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                           const int dstOrder[3]);
ZUB_API ZubResult zubiSwapChannels_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                           const int dstOrder[4]);

ZUB_API ZubResult zubiSwapChannels_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, const int dstOrder[3]);
ZUB_API ZubResult zubiSwapChannels_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, const int dstOrder[4]);
ZUB_API ZubResult zubiSwapChannels_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, const int dstOrder[3]);
ZUB_API ZubResult zubiSwapChannels_16u_C3C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                             int dstStep, ZubRoiSize roiSize, const int dstOrder[4],
                                             uint16_t val);
ZUB_API ZubResult zubiSwapChannels_16u_C4C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                             int dstStep, ZubRoiSize roiSize,
                                             const int dstOrder[3]);

ZUB_API ZubResult zubiSwapChannels_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, const int dstOrder[3]);
ZUB_API ZubResult zubiSwapChannels_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, const int dstOrder[4]);
ZUB_API ZubResult zubiSwapChannels_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, const int dstOrder[3]);
ZUB_API ZubResult zubiSwapChannels_16s_C3C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                             int dstStep, ZubRoiSize roiSize, const int dstOrder[4],
                                             int16_t val);
ZUB_API ZubResult zubiSwapChannels_16s_C4C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                             int dstStep, ZubRoiSize roiSize,
                                             const int dstOrder[3]);

ZUB_API ZubResult zubiSwapChannels_32s_C3R(const int32_t* pSrc, int srcStep, int32_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, const int dstOrder[3]);
ZUB_API ZubResult zubiSwapChannels_32s_C4R(const int32_t* pSrc, int srcStep, int32_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, const int dstOrder[4]);
ZUB_API ZubResult zubiSwapChannels_32s_AC4R(const int32_t* pSrc, int srcStep, int32_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, const int dstOrder[3]);
ZUB_API ZubResult zubiSwapChannels_32s_C3C4R(const int32_t* pSrc, int srcStep, int32_t* pDst,
                                             int dstStep, ZubRoiSize roiSize, const int dstOrder[4],
                                             int32_t val);
ZUB_API ZubResult zubiSwapChannels_32s_C4C3R(const int32_t* pSrc, int srcStep, int32_t* pDst,
                                             int dstStep, ZubRoiSize roiSize,
                                             const int dstOrder[3]);

ZUB_API ZubResult zubiSwapChannels_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                           ZubRoiSize roiSize, const int dstOrder[3]);
ZUB_API ZubResult zubiSwapChannels_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                           ZubRoiSize roiSize, const int dstOrder[4]);
ZUB_API ZubResult zubiSwapChannels_32f_AC4R(const float* pSrc, int srcStep, float* pDst,
                                            int dstStep, ZubRoiSize roiSize, const int dstOrder[3]);
ZUB_API ZubResult zubiSwapChannels_32f_C3C4R(const float* pSrc, int srcStep, float* pDst,
                                             int dstStep, ZubRoiSize roiSize, const int dstOrder[4],
                                             float val);
ZUB_API ZubResult zubiSwapChannels_32f_C4C3R(const float* pSrc, int srcStep, float* pDst,
                                             int dstStep, ZubRoiSize roiSize,
                                             const int dstOrder[3]);
/** @} */

ZUB_END_DECLS

#endif
