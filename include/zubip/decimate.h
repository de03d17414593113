/**
 * @file
 * Decimation by a fixed fraction: an 8-bit image shrunk along one axis.
 *
 * A fraction p/q turns each group of q source lines (rows for the column form, pixels of a row for
 * the row form) into p destination lines. Destination line p*g + j is the weighted sum of source
 * lines q*g + t under the fixed integer weights of phase j, which add up to 256; the sum plus 128
 * is shifted right by 8 (halves round up) and saturated to 0..255. Only whole groups are made: the
 * destination length is floor(n / q) * p for a source length n.
 *
 * **Margins.** The weights reach beyond the group, so lines outside the region are read and must
 * exist: before the region 4 lines for 1/2 and 3/5 and 3 for the others; after it at most 4 lines
 * for 1/2 and 3 for the others. Nothing outside the region is synthesised. The destination must
 * not overlap the source.
 */
#ifndef ZUBIP_DECIMATE_H
#define ZUBIP_DECIMATE_H

#include "types.h"

ZUB_BEGIN_DECLS

/** The fraction of a decimation. The codes are not in the order of the fractions. */
typedef int ZubFraction;
enum {
  zubFraction1_2 = 0,
  zubFraction3_5 = 1,
  zubFraction2_3 = 2,
  zubFraction7_10 = 3,
  zubFraction3_4 = 4
};

/**
 * @name Decimate
 * @{
 */
/**
 * The column form reduces the number of rows, the row form the number of pixels in a row; the
 * other axis keeps its length. `srcRoiSize` is the source region.
 *
 * @retval zubErrNullPtr    An image pointer is null.
 * @retval zubErrStep       A step is below 1 (tested before the size).
 * @retval zubErrSize       The source width or height is below 1.
 * @retval zubErrDecimation The fraction code is not one of the five.
 *
 * A destination length of 0 is a success that writes nothing.
 */
ZUB_API ZubResult zubiDecimateFilterColumn_8u_C1R(const uint8_t* pSrc, int srcStep,
                                                  ZubRoiSize srcRoiSize, uint8_t* pDst, int dstStep,
                                                  ZubFraction fraction);
ZUB_API ZubResult zubiDecimateFilterRow_8u_C1R(const uint8_t* pSrc, int srcStep,
                                               ZubRoiSize srcRoiSize, uint8_t* pDst, int dstStep,
                                               ZubFraction fraction);
/** @} */

ZUB_END_DECLS

#endif
