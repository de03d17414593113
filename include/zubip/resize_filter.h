/**
 * @file
 * Resizing of whole 8u images by a windowed sinc of three lobes, which widens when it reduces.
 *
 * The columns are filtered first and rounded to bytes, then the rows; the edge pixels are
 * replicated. Weights have 9 fraction bits. Along a row, whole blocks of pixels have weights with 8
 * fraction bits if the ratio of the widths, either way round, is 1:2, 1:3, 1:4, 1:5, 2:3, 2:5, 3:4,
 * 3:5, 3:8, 4:5, 4:9, 5:6, 7:10, 8:9, 8:15, 9:16 or 10:11.
 */
#ifndef ZUBIP_RESIZE_FILTER_H
#define ZUBIP_RESIZE_FILTER_H

#include "types.h"

ZUB_BEGIN_DECLS

/** The window over the sinc. */
typedef int32_t ZubResizeFilterType;
enum { zubResizeFilterHann = 0, zubResizeFilterLanczos = 1 };

/** The weights and the work area. A state cannot be moved, and serves one call at a time. */
typedef struct ZubResizeFilterState ZubResizeFilterState;

/**
 * The size of the state.
 *
 * @retval zubErrSize    A length is below 1.
 * @retval zubErrMode    The filter is unknown.
 * @retval zubErrNullPtr `pSize` is null.
 * @retval zubErrTooBig  The size does not fit the output.
 */
ZUB_API ZubResult zubiResizeFilterGetSize_8u_C1R(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                                 ZubResizeFilterType filter, int* pSize);

/**
 * Builds the state in a block of the queried size.
 *
 * @retval zubErrNullPtr `pState` is null. The other statuses are those of the query.
 */
ZUB_API ZubResult zubiResizeFilterInit_8u_C1R(ZubResizeFilterState* pState, ZubRoiSize srcSize,
                                              ZubRoiSize dstSize, ZubResizeFilterType filter);

/**
 * Resizes an image. A `dstSize` smaller than the state's gives the top-left part of the result.
 *
 * @retval zubErrNullPtr      A pointer is null.
 * @retval zubErrStep         A step is below 1. The source's step and size are tested first.
 * @retval zubErrSize         A length is below 1. Last of all: `srcSize` is not the state's, or
 *                            `dstSize` is larger.
 * @retval zubErrSpecMismatch The block holds no such state.
 */
ZUB_API ZubResult zubiResizeFilter_8u_C1R(const uint8_t* pSrc, int srcStep, ZubRoiSize srcSize,
                                          uint8_t* pDst, int dstStep, ZubRoiSize dstSize,
                                          ZubResizeFilterState* pState);

ZUB_END_DECLS

#endif
