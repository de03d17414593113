/**
 * @file
 * Feature descriptors: histograms of oriented gradients, and local binary patterns.
 */
#ifndef ZUBIP_FEATURE_H
#define ZUBIP_FEATURE_H

#include "types.h"

ZUB_BEGIN_DECLS

/** The shape of a histogram-of-oriented-gradients descriptor. Sizes are in pixels. */
typedef struct ZubHOGConfig {
  int32_t columnMajorBlocks; /**< 0 lists the blocks row by row; any other value, by columns. */
  int32_t cellSize;          /**< 2 to 16. */
  int32_t blockSize;         /**< Twice `cellSize`. */
  int32_t blockStride;       /**< A positive multiple of `cellSize`. */
  int32_t binCount;          /**< 2 to 16 bins over 180 degrees. */
  float sigma;               /**< Of the Gaussian weight around a block's centre; above 0. */
  float clipThreshold;       /**< The limit between the two normalisations; above 0. */
  ZubRoiSize windowSize;     /**< `blockSize` plus a whole number of `blockStride`s. */
} ZubHOGConfig;

/** A configuration, made ready by zubiHOGInit(). It needs no alignment. */
typedef struct ZubHOGSpec ZubHOGSpec;

/**
 * @name Prepare a HOG descriptor
 * @{
 */
/**
 * zubiHOGGetSize() gives the bytes of the record, and zubiHOGInit() writes it.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrMode    A field other than `windowSize` is outside its range.
 * @retval zubErrSize    `windowSize` is not a block plus whole strides.
 * @retval zubErrTooBig  One descriptor would have 2^31 bytes or more.
 */
ZUB_API ZubResult zubiHOGGetSize(const ZubHOGConfig* pConfig, int* pSpecSize);
ZUB_API ZubResult zubiHOGInit(const ZubHOGConfig* pConfig, ZubHOGSpec* pSpec);
/** @} */

/**
 * @name The sizes of a HOG call
 * @{
 */
/**
 * The bytes of one window's descriptor, and of the work buffer for a region.
 *
 * @retval zubErrNullPtr      A pointer is null.
 * @retval zubErrSpecMismatch `pSpec` is not a HOG record.
 * @retval zubErrSize         The region is smaller than the window.
 * @retval zubErrTooBig       The buffer would have 2^31 bytes or more.
 */
ZUB_API ZubResult zubiHOGGetDescriptorSize(const ZubHOGSpec* pSpec, int* pDescriptorSize);
ZUB_API ZubResult zubiHOGGetBufferSize(const ZubHOGSpec* pSpec, ZubRoiSize roiSize,
                                       int* pBufferSize);
/** @} */

/**
 * @name Histograms of oriented gradients
 * @{
 */
/**
 * Writes the descriptors of the windows whose first pixels are `pLocations`, one after another.
 * Null with a count of 1 stands for (0, 0). A descriptor is a list of blocks. A block holds the
 * bins of its top-left, bottom-left, top-right and bottom-right cell; it is normalised, clipped and
 * normalised again. Of three channels, the one with the steepest gradient counts.
 *
 * The region is first cut down to a block plus whole strides. A window that does not lie inside
 * that is skipped without a gap, and the border applies at its edges: replicate, mirror or
 * constant, or one pixel from memory on the flagged sides.
 *
 * @retval zubErrNullPtr      A pointer is null, `borderValue` included.
 * @retval zubErrSpecMismatch `pSpec` is not a HOG record.
 * @retval zubErrStep         The step is below 1.
 * @retval zubErrStepAlign    The step is not a multiple of the element size.
 * @retval zubErrSize         The region is smaller than the window.
 * @retval zubErrBadArgument  `locationCount` is below 1.
 * @retval zubErrBorder       The border is none of those above.
 */
ZUB_API ZubResult zubiHOG_8u32f_C1R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                    const ZubRoiPoint* pLocations, int locationCount, float* pDst,
                                    const ZubHOGSpec* pSpec, ZubBorderType border,
                                    uint8_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiHOG_8u32f_C3R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                    const ZubRoiPoint* pLocations, int locationCount, float* pDst,
                                    const ZubHOGSpec* pSpec, ZubBorderType border,
                                    const uint8_t borderValue[3], uint8_t* pBuffer);
ZUB_API ZubResult zubiHOG_16u32f_C1R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                     const ZubRoiPoint* pLocations, int locationCount, float* pDst,
                                     const ZubHOGSpec* pSpec, ZubBorderType border,
                                     uint16_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiHOG_16u32f_C3R(const uint16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                     const ZubRoiPoint* pLocations, int locationCount, float* pDst,
                                     const ZubHOGSpec* pSpec, ZubBorderType border,
                                     const uint16_t borderValue[3], uint8_t* pBuffer);
ZUB_API ZubResult zubiHOG_16s32f_C1R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                     const ZubRoiPoint* pLocations, int locationCount, float* pDst,
                                     const ZubHOGSpec* pSpec, ZubBorderType border,
                                     int16_t borderValue, uint8_t* pBuffer);
ZUB_API ZubResult zubiHOG_16s32f_C3R(const int16_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                     const ZubRoiPoint* pLocations, int locationCount, float* pDst,
                                     const ZubHOGSpec* pSpec, ZubBorderType border,
                                     const int16_t borderValue[3], uint8_t* pBuffer);
ZUB_API ZubResult zubiHOG_32f_C1R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                  const ZubRoiPoint* pLocations, int locationCount, float* pDst,
                                  const ZubHOGSpec* pSpec, ZubBorderType border, float borderValue,
                                  uint8_t* pBuffer);
ZUB_API ZubResult zubiHOG_32f_C3R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                  const ZubRoiPoint* pLocations, int locationCount, float* pDst,
                                  const ZubHOGSpec* pSpec, ZubBorderType border,
                                  const float borderValue[3], uint8_t* pBuffer);
/** @} */

/** The flags of a local binary pattern's `mode`. Other bits are ignored. */
enum {
  zubLBPClockwise = 1, /**< The bits follow the ring clockwise, not anticlockwise. */
  zubLBPFromLeft = 2   /**< Bit 0 is the sample straight left, not the next one clockwise. */
};

/**
 * @name Local binary patterns
 * @{
 */
/**
 * Each sample on a ring around a pixel sets a bit of the pixel's code if it is not below the pixel.
 * The 3x3 ring is the eight neighbours. The 8-bit 5x5 ring moves the four on the axes out to a
 * distance of two, and the 16-bit one adds the eight that lie a knight's move away.
 *
 * Only the side flags of `border` are read: a flagged side is read from memory as far as needed,
 * and the others are replicated. Steps are not checked.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiLBPImageMode3x3_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, ZubRoiSize roiSize, int mode,
                                             ZubBorderType border);
ZUB_API ZubResult zubiLBPImageMode3x3_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst,
                                                int dstStep, ZubRoiSize roiSize, int mode,
                                                ZubBorderType border);
ZUB_API ZubResult zubiLBPImageMode5x5_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, ZubRoiSize roiSize, int mode,
                                             ZubBorderType border);
ZUB_API ZubResult zubiLBPImageMode5x5_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst,
                                                int dstStep, ZubRoiSize roiSize, int mode,
                                                ZubBorderType border);
ZUB_API ZubResult zubiLBPImageMode5x5_8u16u_C1R(const uint8_t* pSrc, int srcStep, uint16_t* pDst,
                                                int dstStep, ZubRoiSize roiSize, int mode,
                                                ZubBorderType border);
ZUB_API ZubResult zubiLBPImageMode5x5_32f16u_C1R(const float* pSrc, int srcStep, uint16_t* pDst,
                                                 int dstStep, ZubRoiSize roiSize, int mode,
                                                 ZubBorderType border);
/** @} */

/**
 * @name Compare two images of patterns
 * @{
 */
/**
 * Counts the bits in which src(x, y) and ref(x + shift, y) differ, over the 5x5 pixels around each
 * pixel. `shift` is limited to the width.
 *
 * Only the side flags of `border` are read: a flagged side is read from memory as far as needed,
 * and the others are replicated. Steps are not checked.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiLBPImageHorizCorr_8u_C1R(const uint8_t* pSrc, int srcStep,
                                               const uint8_t* pRef, int refStep, uint8_t* pDst,
                                               int dstStep, ZubRoiSize roiSize, int shift,
                                               ZubBorderType border);
ZUB_API ZubResult zubiLBPImageHorizCorr_16u_C1R(const uint16_t* pSrc, int srcStep,
                                                const uint16_t* pRef, int refStep, uint16_t* pDst,
                                                int dstStep, ZubRoiSize roiSize, int shift,
                                                ZubBorderType border);
/** @} */

ZUB_END_DECLS

#endif
