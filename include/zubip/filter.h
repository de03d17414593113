/**
 * @file
 * The general linear filter: any rectangular kernel, with borders, held in a record.
 *
 * **Operation.** A kernel of kw by kh taps, K[r][c] row by row, has its anchor at column
 * (kw - 1) / 2 and row (kh - 1) / 2. The bordered filter correlates:
 * dst(x, y) = sum over r, c of K[r][c] * src(x - (kw - 1) / 2 + c, y - (kh - 1) / 2 + r),
 * channel by channel. An integer kernel divides its exact sum by the divisor. Integer results
 * then add the offset of zubiFilterBorderSetMode() (8u and 16u only), round and saturate.
 *
 * **Records.** zubiFilterBorderGetSize() gives the sizes of the record and of the work buffer for
 * one data type, kernel type, channel count, kernel size and region size; one of the Init
 * functions builds the record in the caller's block at any alignment; the filter then reads it.
 * A 16s kernel stays integer for 8u data, and for 16s data with one channel, kw >= 3 and kh >= 2
 * (or two channels, kw and kh at least 2); otherwise the divisor is folded into float taps.
 * 16u data always uses float taps.
 *
 * **Rounding of integer data.** Where results round depends on the path, which the width of each
 * part of the region decides (see zubiFilterBorder_8u_C1R()):
 * - Float taps: parts at least 17, 6 or 5 pixels wide (C1, C3, C4) with kw >= 3 round half to even
 *   whatever the mode; other parts follow the record's rounding mode.
 * - 16-bit taps on 8u data: narrow parts, kernels two taps wide and 2-D kernels with a tap of
 *   32767 or -32768 round each pixel by the mode, adding the offset before the division. A
 *   2-D kernel on wider parts (16 pixels in C1, 5 in C3, 4 in C4) divides by a shift that rounds
 *   half to even, or by a float reciprocal under the mode (0 and 1); mode 2 and the accurate flag
 *   give exact quotients rounded by the mode. Kernels one tap wide or high ignore the mode unless
 *   the accurate flag is set. 8u C4 with mode exactly 1 multiplies by the float reciprocal of the
 *   divisor and adds the offset before rounding. The offset otherwise follows the division.
 * - 16-bit taps on 16s data: parts at least 16 pixels wide whose taps' absolute values add up to
 *   at most 65534 take the shift or the reciprocal as above; the rest round by the mode.
 *
 * **Precision of floats.** Sums are single precision for 32f and float taps, double for 64f, each
 * product and addition rounded on its own in a fixed order that depends on the layout and on the
 * part's width; two parts may differ in the last bit for the same window.
 */
#ifndef ZUBIP_FILTER_H
#define ZUBIP_FILTER_H

#include "types.h"

ZUB_BEGIN_DECLS

/** The record of the general filter, opaque, in the caller's block. */
typedef struct ZubFilterBorderSpec ZubFilterBorderSpec;

/**
 * @name Size the record and the work buffer
 * @{
 */
/**
 * `dataType` is 8u, 16u, 16s or 32f with `kernelType` 16s or 32f, or 64f with 64f. The buffer is
 * for a filter of exactly `dstRoiSize`; a smaller region may need more.
 *
 * @retval zubErrSize     A width or height of the kernel or the region is below 1.
 * @retval zubErrDataType The types are not one of the pairs above.
 * @retval zubErrChannel  The channels are not 1 to 4, or not 1 for 64f.
 * @retval zubErrNullPtr  An output is null.
 * @retval zubErrTooBig   A size does not fit an int; the buffer size is then written as 0.
 */
ZUB_API ZubResult zubiFilterBorderGetSize(ZubRoiSize kernelSize, ZubRoiSize dstRoiSize,
                                          ZubDataType dataType, ZubDataType kernelType,
                                          int numChannels, int* pSpecSize, int* pBufferSize);
/** @} */

/**
 * @name Build the record
 * @{
 */
/**
 * From a 16-bit kernel with a `divisor` (8u, 16u, 16s data), a float kernel (8u, 16u, 16s, 32f)
 * or a double kernel (64f, one channel). `roundMode` is 0 (toward zero), 1 (half to even) or 2
 * (half away from zero), plus 16 for exact quotients; 64f takes only 1 or 17. The caller's kernel
 * is not needed afterwards. The record starts with no offset.
 *
 * @retval zubWarnAccurateModeIgnored Flag 16 on float taps, or on 16s with other than one
 *                                    channel; float records then drop it.
 * @retval zubErrNullPtr   The kernel or the record is null.
 * @retval zubErrSize      The kernel's width or height is below 1.
 * @retval zubErrDataType  The data type is not one of the above.
 * @retval zubErrChannel   The channels are not 1 to 4 (64f: not 1).
 * @retval zubErrRoundMode The mode without flag 16 is above 2 (64f: is not 1).
 * @retval zubErrDivisor   `divisor` is 0.
 */
ZUB_API ZubResult zubiFilterBorderInit_16s(const int16_t* pKernel, ZubRoiSize kernelSize,
                                           int divisor, ZubDataType dataType, int numChannels,
                                           ZubRoundMode roundMode, ZubFilterBorderSpec* pSpec);
ZUB_API ZubResult zubiFilterBorderInit_32f(const float* pKernel, ZubRoiSize kernelSize,
                                           ZubDataType dataType, int numChannels,
                                           ZubRoundMode roundMode, ZubFilterBorderSpec* pSpec);
ZUB_API ZubResult zubiFilterBorderInit_64f(const double* pKernel, ZubRoiSize kernelSize,
                                           ZubDataType dataType, int numChannels,
                                           ZubRoundMode roundMode, ZubFilterBorderSpec* pSpec);
/** @} */

/**
 * @name Set the offset and the accuracy
 * @{
 */
/**
 * `hint` 2 adds flag 16 to the mode of an integer 8u record and of an integer 16s record of one
 * channel; any other hint removes it. `offset` is added to results of 8u and 16u data.
 *
 * @retval zubErrNullPtr The record is null.
 * @retval zubErrMode    A non-zero offset for 16s, 32f or 64f data; the record is unchanged.
 */
ZUB_API ZubResult zubiFilterBorderSetMode(ZubHint hint, int offset, ZubFilterBorderSpec* pSpec);
/** @} */

/**
 * @name Filter with borders
 * @{
 */
/**
 * The general filter of the record over `roiSize`. `borderType` is zubBorderReplicate,
 * zubBorderMirror or zubBorderConstant with any of the side flags, or zubBorderInMem alone; on a
 * flagged side the pixels that the kernel reaches are read from memory. `borderValue` has one
 * element for each channel and is read only for a constant border. Source and destination must
 * not overlap.
 *
 * The region is filtered in parts: where the kernel is smaller than the region, a top strip of
 * (kh - 1) / 2 rows, a bottom strip of kh / 2 rows, a left strip of (kw - 1) / 2 columns and a
 * right strip of kw / 2 columns for each side that needs a border (one more for a mirror when the
 * kernel has no taps on the opposite side), then the interior; otherwise the whole region at once.
 *
 * @retval zubErrNullPtr      An image, the record or the buffer is null; or the border is
 *                            constant and `borderValue` is null.
 * @retval zubErrSize         The region's width or height is below 1.
 * @retval zubErrStep         The source step is below 1, or the destination step is below the
 *                            width times the element size (the channels do not count); for 64f
 *                            kernels of one row or column, the source step is below the row.
 * @retval zubErrBorder       The border type is not accepted.
 * @retval zubErrSpecMismatch The record does not hold its kernel for this data type.
 */
ZUB_API ZubResult zubiFilterBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                          int dstStep, ZubRoiSize roiSize, ZubBorderType borderType,
                                          const uint8_t* borderValue,
                                          const ZubFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                          int dstStep, ZubRoiSize roiSize, ZubBorderType borderType,
                                          const uint8_t borderValue[3],
                                          const ZubFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                          int dstStep, ZubRoiSize roiSize, ZubBorderType borderType,
                                          const uint8_t borderValue[4],
                                          const ZubFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBorder_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize,
                                           ZubBorderType borderType, const uint16_t* borderValue,
                                           const ZubFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBorder_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize,
                                           ZubBorderType borderType, const uint16_t borderValue[3],
                                           const ZubFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBorder_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize,
                                           ZubBorderType borderType, const uint16_t borderValue[4],
                                           const ZubFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize,
                                           ZubBorderType borderType, const int16_t* borderValue,
                                           const ZubFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBorder_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize,
                                           ZubBorderType borderType, const int16_t borderValue[3],
                                           const ZubFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBorder_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize,
                                           ZubBorderType borderType, const int16_t borderValue[4],
                                           const ZubFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                           ZubRoiSize roiSize, ZubBorderType borderType,
                                           const float* borderValue,
                                           const ZubFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                           ZubRoiSize roiSize, ZubBorderType borderType,
                                           const float borderValue[3],
                                           const ZubFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                           ZubRoiSize roiSize, ZubBorderType borderType,
                                           const float borderValue[4],
                                           const ZubFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterBorder_64f_C1R(const double* pSrc, int srcStep, double* pDst,
                                           int dstStep, ZubRoiSize roiSize,
                                           ZubBorderType borderType, const double* borderValue,
                                           const ZubFilterBorderSpec* pSpec, uint8_t* pBuffer);
/** @} */

/**
 * @name Size the buffer of the older filter of doubles
 * @{
 */
/**
 * 32 * kh bytes for a kernel one tap wide on regions at least 16 wide with kh >= 3, else 0 for such
 * kernels; kh * (((16 * kw + 32) rounded down to 32) + 4 * kw) + 15 for wider ones.
 *
 * @retval zubErrNullPtr `pBufferSize` is null.
 * @retval zubErrSize    The kernel's width or height, or `dstWidth`, is below 1.
 * @retval zubErrTooBig  The size does not fit an int.
 */
ZUB_API ZubResult zubiFilterGetBufSize_64f_C1R(ZubRoiSize kernelSize, int dstWidth,
                                               int* pBufferSize);
/** @} */

/**
 * @name The older filter of doubles
 * @{
 */
/**
 * Convolves a pre-bordered source with the kernel about an anchor, which is not checked:
 * dst(x, y) = sum over j, i of K[j][i] * src(x + ax - i, y + ay - j). It reads columns
 * -(kw - 1 - ax) to W - 1 + ax and rows -(kh - 1 - ay) to H - 1 + ay around the region. Steps
 * are used rounded down to a multiple of 8.
 *
 * @retval zubErrNullPtr An image or the kernel is null; tested last, the buffer is null, also
 *                       where its size is 0.
 * @retval zubErrSize    A width or height of the region or the kernel is below 1.
 * @retval zubErrStep    The source step is below (W + kw - 1) * 8, or the destination step below
 *                       W * 8.
 */
ZUB_API ZubResult zubiFilter_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep,
                                     ZubRoiSize dstRoiSize, const double* pKernel,
                                     ZubRoiSize kernelSize, ZubRoiPoint anchor, uint8_t* pBuffer);
/** @} */

ZUB_END_DECLS

#endif
