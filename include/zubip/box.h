/**
 * @file
 * The box filter and the window sums: the mean or the sum of the pixels under a rectangular mask.
 *
 * **Windows.** In the bordered functions a mask of w by h reaches (w - 1) / 2 pixels left of the
 * result's pixel and (h - 1) / 2 above it, so an even mask reaches further right and down.
 *
 * **Borders.** `borderType` is zubBorderReplicate, zubBorderMirror or zubBorderConstant with any
 * of the side flags, or zubBorderInMem alone. On a flagged side the pixels that the mask reaches
 * are read from memory. The mode then extends the region together with those sides, corners
 * included. `borderValue` has one element for each channel, three for `AC4`, and is read only for a
 * constant border. `AC4` leaves the destination's alpha as it was.
 *
 * **Precision.** Sums are running sums in single precision. They are exact for integer sources
 * while (w + 2) * h is at most 65793 in 8u and 256 in 16u and 16s. For larger masks and for floats
 * the last bits depend on the layout and on the pixel's place in the region, and an infinity or a
 * NaN spoils results to its right and below it, also outside its own windows.
 */
#ifndef ZUBIP_BOX_H
#define ZUBIP_BOX_H

#include "types.h"

ZUB_BEGIN_DECLS

/**
 * @name Size the work buffer
 * @{
 */
/**
 * The bytes that a bordered box filter or window sum needs, at any alignment. The two names are
 * one function. `dataType` is the source's, and `AC4` counts as four channels.
 *
 * @retval zubErrNullPtr     `pBufferSize` is null.
 * @retval zubErrSize        The region's width or height is below 1.
 * @retval zubErrMaskSize    The mask's width or height is below 1.
 * @retval zubErrDataType    The type is not 8u, 16u, 16s or 32f.
 * @retval zubErrNumChannels The channels are not 1, 3 or 4.
 * @retval zubErrTooBig      The size does not fit an int.
 */
ZUB_API ZubResult zubiFilterBoxBorderGetBufferSize(ZubRoiSize roiSize, ZubRoiSize maskSize,
                                                   ZubDataType dataType, int numChannels,
                                                   int* pBufferSize);
ZUB_API ZubResult zubiSumWindowGetBufferSize(ZubRoiSize roiSize, ZubRoiSize maskSize,
                                             ZubDataType dataType, int numChannels,
                                             int* pBufferSize);
/** @} */

/**
 * @name Box filter
 * @{
 */
/**
 * dst = the window's sum times the float reciprocal of the mask's area.
 *
 * Integer means saturate. They round in the caller's mode, by default half to even, in 8u `C1`,
 * `C4` and `AC4`, 16u `C1`, and 16s `C1` and `C3`; the other layouts round half up.
 *
 * With `pDst` equal to `pSrc` the filter works in place, and reads the image with `dstStep`;
 * `srcStep` is only checked. 8u `C1` then rounds half up where the window lies inside a region of
 * at least twice the mask's width and height, and everywhere if all four sides are in memory. No
 * other overlap is allowed.
 *
 * @retval zubErrBorder   The border type is not accepted. 8u `C1`, 8u `AC4`, 16u `AC4` and 32f `C1`
 *                        test this after the mask.
 * @retval zubErrNullPtr  An image or the buffer is null; or, tested last, the mode is constant and
 *                        `borderValue` is null, even with all sides in memory.
 * @retval zubErrStep     A step is below 1. It need not be a multiple of the element size.
 * @retval zubErrSize     The region's width or height is below 1.
 * @retval zubErrMaskSize The mask's width or height is below 1.
 * @retval zubErrTooBig   The size of the work buffer would not fit 64 bits.
 */
ZUB_API ZubResult zubiFilterBoxBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                             ZubBorderType borderType, const uint8_t* borderValue,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBoxBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                             ZubBorderType borderType, const uint8_t* borderValue,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBoxBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                             ZubBorderType borderType, const uint8_t* borderValue,
                                             uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBoxBorder_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, const uint8_t* borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBoxBorder_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, const uint16_t* borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBoxBorder_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, const uint16_t* borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBoxBorder_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, const uint16_t* borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBoxBorder_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                               int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                               ZubBorderType borderType,
                                               const uint16_t* borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBoxBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, const int16_t* borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBoxBorder_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, const int16_t* borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBoxBorder_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, const int16_t* borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBoxBorder_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                               int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                               ZubBorderType borderType, const int16_t* borderValue,
                                               uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBoxBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, const float* borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBoxBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, const float* borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBoxBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                              ZubBorderType borderType, const float* borderValue,
                                              uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBoxBorder_32f_AC4R(const float* pSrc, int srcStep, float* pDst,
                                               int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                               ZubBorderType borderType, const float* borderValue,
                                               uint8_t* pBuffer);
/** @} */

/**
 * @name Box filter of doubles
 * @{
 */
/**
 * dst = the mean of the window in which the result's pixel has the position `anchor`, from running
 * sums in double precision. The anchor may lie outside the mask. Every window is read from memory,
 * and must not overlap the destination. Steps are rounded down to multiples of 8.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    A width or a height, of the region or of the mask, is below 1.
 * @retval zubErrStep    `srcStep` is less than a row of windows, or `dstStep` than a row.
 */
ZUB_API ZubResult zubiFilterBox_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep,
                                        ZubRoiSize roiSize, ZubRoiSize maskSize,
                                        ZubRoiPoint anchor);
/** @} */

/**
 * @name Window sums
 * @{
 */
/**
 * dst = the window's sum, which in 32s saturates. The destination must not overlap the source. The
 * statuses and their order are the box filter's.
 */
ZUB_API ZubResult zubiSumWindow_8u32s_C1R(const uint8_t* pSrc, int srcStep, int32_t* pDst,
                                          int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                          ZubBorderType borderType, const uint8_t* borderValue,
                                          uint8_t* pBuffer);
ZUB_API ZubResult zubiSumWindow_8u32s_C3R(const uint8_t* pSrc, int srcStep, int32_t* pDst,
                                          int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                          ZubBorderType borderType, const uint8_t* borderValue,
                                          uint8_t* pBuffer);
ZUB_API ZubResult zubiSumWindow_8u32s_C4R(const uint8_t* pSrc, int srcStep, int32_t* pDst,
                                          int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                          ZubBorderType borderType, const uint8_t* borderValue,
                                          uint8_t* pBuffer);
ZUB_API ZubResult zubiSumWindow_8u32s_AC4R(const uint8_t* pSrc, int srcStep, int32_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                           ZubBorderType borderType, const uint8_t* borderValue,
                                           uint8_t* pBuffer);
ZUB_API ZubResult zubiSumWindow_16u32f_C1R(const uint16_t* pSrc, int srcStep, float* pDst,
                                           int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                           ZubBorderType borderType, const uint16_t* borderValue,
                                           uint8_t* pBuffer);
ZUB_API ZubResult zubiSumWindow_16u32f_C3R(const uint16_t* pSrc, int srcStep, float* pDst,
                                           int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                           ZubBorderType borderType, const uint16_t* borderValue,
                                           uint8_t* pBuffer);
ZUB_API ZubResult zubiSumWindow_16u32f_C4R(const uint16_t* pSrc, int srcStep, float* pDst,
                                           int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                           ZubBorderType borderType, const uint16_t* borderValue,
                                           uint8_t* pBuffer);
ZUB_API ZubResult zubiSumWindow_16u32f_AC4R(const uint16_t* pSrc, int srcStep, float* pDst,
                                            int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                            ZubBorderType borderType, const uint16_t* borderValue,
                                            uint8_t* pBuffer);
ZUB_API ZubResult zubiSumWindow_16s32f_C1R(const int16_t* pSrc, int srcStep, float* pDst,
                                           int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                           ZubBorderType borderType, const int16_t* borderValue,
                                           uint8_t* pBuffer);
ZUB_API ZubResult zubiSumWindow_16s32f_C3R(const int16_t* pSrc, int srcStep, float* pDst,
                                           int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                           ZubBorderType borderType, const int16_t* borderValue,
                                           uint8_t* pBuffer);
ZUB_API ZubResult zubiSumWindow_16s32f_C4R(const int16_t* pSrc, int srcStep, float* pDst,
                                           int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                           ZubBorderType borderType, const int16_t* borderValue,
                                           uint8_t* pBuffer);
ZUB_API ZubResult zubiSumWindow_16s32f_AC4R(const int16_t* pSrc, int srcStep, float* pDst,
                                            int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                            ZubBorderType borderType, const int16_t* borderValue,
                                            uint8_t* pBuffer);
ZUB_API ZubResult zubiSumWindow_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                        ZubRoiSize roiSize, ZubRoiSize maskSize,
                                        ZubBorderType borderType, const float* borderValue,
                                        uint8_t* pBuffer);
ZUB_API ZubResult zubiSumWindow_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                        ZubRoiSize roiSize, ZubRoiSize maskSize,
                                        ZubBorderType borderType, const float* borderValue,
                                        uint8_t* pBuffer);
ZUB_API ZubResult zubiSumWindow_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                        ZubRoiSize roiSize, ZubRoiSize maskSize,
                                        ZubBorderType borderType, const float* borderValue,
                                        uint8_t* pBuffer);
ZUB_API ZubResult zubiSumWindow_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                         ZubRoiSize roiSize, ZubRoiSize maskSize,
                                         ZubBorderType borderType, const float* borderValue,
                                         uint8_t* pBuffer);
/** @} */

/**
 * @name Window sums along rows
 * @{
 */
/**
 * dst(x, y) = src(x - anchor, y) + ... + src(x - anchor + maskSize - 1, y), all read from memory.
 * 16u gives the exact sum, rounded once. 8u and 16s keep a running float sum, which is exact for
 * masks of up to 65793 and 512. Steps are not checked, and the images must not overlap.
 *
 * @retval zubErrNullPtr  A pointer is null.
 * @retval zubErrSize     In 16u, the width or the height is below 1. The other types accept an
 *                        empty region and do nothing.
 * @retval zubErrMaskSize `maskSize` is below 1.
 * @retval zubErrAnchor   `anchor` is negative or not below `maskSize`.
 */
ZUB_API ZubResult zubiSumWindowRow_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst,
                                             int dstStep, ZubRoiSize roiSize, int maskSize,
                                             int anchor);
ZUB_API ZubResult zubiSumWindowRow_8u32f_C3R(const uint8_t* pSrc, int srcStep, float* pDst,
                                             int dstStep, ZubRoiSize roiSize, int maskSize,
                                             int anchor);
ZUB_API ZubResult zubiSumWindowRow_8u32f_C4R(const uint8_t* pSrc, int srcStep, float* pDst,
                                             int dstStep, ZubRoiSize roiSize, int maskSize,
                                             int anchor);
ZUB_API ZubResult zubiSumWindowRow_16u32f_C1R(const uint16_t* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiSize roiSize, int maskSize,
                                              int anchor);
ZUB_API ZubResult zubiSumWindowRow_16u32f_C3R(const uint16_t* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiSize roiSize, int maskSize,
                                              int anchor);
ZUB_API ZubResult zubiSumWindowRow_16u32f_C4R(const uint16_t* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiSize roiSize, int maskSize,
                                              int anchor);
ZUB_API ZubResult zubiSumWindowRow_16s32f_C1R(const int16_t* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiSize roiSize, int maskSize,
                                              int anchor);
ZUB_API ZubResult zubiSumWindowRow_16s32f_C3R(const int16_t* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiSize roiSize, int maskSize,
                                              int anchor);
ZUB_API ZubResult zubiSumWindowRow_16s32f_C4R(const int16_t* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiSize roiSize, int maskSize,
                                              int anchor);
/** @} */

/**
 * @name Window sums along columns
 * @{
 */
/**
 * dst(x, y) = src(x, y - anchor) + ... + src(x, y - anchor + maskSize - 1), all read from memory.
 * The running float sum is exact for masks of up to 65793 in 8u, 256 in 16u and 512 in 16s. Steps
 * are not checked, and the images must not overlap.
 *
 * @retval zubErrSize     In 16u `C3` and 16s `C3`, the width or the height is below 1. The other
 *                        forms accept an empty region and do nothing.
 * @retval zubErrNullPtr  A pointer is null.
 * @retval zubErrMaskSize `maskSize` is below 1.
 * @retval zubErrAnchor   `anchor` is negative or not below `maskSize`.
 */
ZUB_API ZubResult zubiSumWindowColumn_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst,
                                                int dstStep, ZubRoiSize roiSize, int maskSize,
                                                int anchor);
ZUB_API ZubResult zubiSumWindowColumn_8u32f_C3R(const uint8_t* pSrc, int srcStep, float* pDst,
                                                int dstStep, ZubRoiSize roiSize, int maskSize,
                                                int anchor);
ZUB_API ZubResult zubiSumWindowColumn_8u32f_C4R(const uint8_t* pSrc, int srcStep, float* pDst,
                                                int dstStep, ZubRoiSize roiSize, int maskSize,
                                                int anchor);
ZUB_API ZubResult zubiSumWindowColumn_16u32f_C1R(const uint16_t* pSrc, int srcStep, float* pDst,
                                                 int dstStep, ZubRoiSize roiSize, int maskSize,
                                                 int anchor);
ZUB_API ZubResult zubiSumWindowColumn_16u32f_C3R(const uint16_t* pSrc, int srcStep, float* pDst,
                                                 int dstStep, ZubRoiSize roiSize, int maskSize,
                                                 int anchor);
ZUB_API ZubResult zubiSumWindowColumn_16u32f_C4R(const uint16_t* pSrc, int srcStep, float* pDst,
                                                 int dstStep, ZubRoiSize roiSize, int maskSize,
                                                 int anchor);
ZUB_API ZubResult zubiSumWindowColumn_16s32f_C1R(const int16_t* pSrc, int srcStep, float* pDst,
                                                 int dstStep, ZubRoiSize roiSize, int maskSize,
                                                 int anchor);
ZUB_API ZubResult zubiSumWindowColumn_16s32f_C3R(const int16_t* pSrc, int srcStep, float* pDst,
                                                 int dstStep, ZubRoiSize roiSize, int maskSize,
                                                 int anchor);
ZUB_API ZubResult zubiSumWindowColumn_16s32f_C4R(const int16_t* pSrc, int srcStep, float* pDst,
                                                 int dstStep, ZubRoiSize roiSize, int maskSize,
                                                 int anchor);
/** @} */

ZUB_END_DECLS

#endif
