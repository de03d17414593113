/**
 * @file
 * Volumes: stacks of planes of one-channel voxels.
 *
 * A volume is given by its first voxel, then the byte distance between planes, then between rows
 * (the older 16-bit filter takes the row step first). The `_L` forms take 64-bit steps and their
 * sizes by pointer, and never write those records.
 */
#ifndef ZUBIP_VOLUME_H
#define ZUBIP_VOLUME_H

#include "types.h"

ZUB_BEGIN_DECLS

/**
 * @name Volume border copies
 * @{
 */
/**
 * Copies `srcVolume` into `dstVolume` with its first voxel at column `leftBorderWidth`, row
 * `topBorderHeight` and plane `frontBorderDepth`, and fills every other voxel: with `*pValue`, bit
 * for bit, or with the nearest source voxel. The margins after the source are what is left of the
 * destination and may be empty. Source and destination must not overlap.
 *
 * Checks, in this order:
 * - zubErrNullPtr: `pSrc` or `pDst` is null.
 * - zubErrSize: a width, height or depth is below 1.
 * - zubErrStep: a row step is below 1, a plane step is negative, or a plane step is below its row
 *   step.
 * - zubErrSize: a border width is negative.
 * - zubErrNullPtr: `pValue` is null (constant forms).
 * - zubErrSize: the source does not fit at its place across, then in depth.
 */
ZUB_API ZubResult zubrCopyConstBorder_8u_C1V(const uint8_t* pSrc, int srcPlaneStep, int srcStep,
                                             ZubVolSize srcVolume, uint8_t* pDst, int dstPlaneStep,
                                             int dstStep, ZubVolSize dstVolume, int topBorderHeight,
                                             int leftBorderWidth, int frontBorderDepth,
                                             const uint8_t* pValue);
ZUB_API ZubResult zubrCopyConstBorder_8u_C1V_L(const uint8_t* pSrc, int64_t srcPlaneStep,
                                               int64_t srcStep, ZubVolSizeL srcVolume,
                                               uint8_t* pDst, int64_t dstPlaneStep, int64_t dstStep,
                                               ZubVolSizeL dstVolume, int64_t topBorderHeight,
                                               int64_t leftBorderWidth, int64_t frontBorderDepth,
                                               const uint8_t* pValue);
ZUB_API ZubResult zubrCopyConstBorder_16u_C1V(const uint16_t* pSrc, int srcPlaneStep, int srcStep,
                                              ZubVolSize srcVolume, uint16_t* pDst,
                                              int dstPlaneStep, int dstStep, ZubVolSize dstVolume,
                                              int topBorderHeight, int leftBorderWidth,
                                              int frontBorderDepth, const uint16_t* pValue);
ZUB_API ZubResult zubrCopyConstBorder_16u_C1V_L(const uint16_t* pSrc, int64_t srcPlaneStep,
                                                int64_t srcStep, ZubVolSizeL srcVolume,
                                                uint16_t* pDst, int64_t dstPlaneStep,
                                                int64_t dstStep, ZubVolSizeL dstVolume,
                                                int64_t topBorderHeight, int64_t leftBorderWidth,
                                                int64_t frontBorderDepth, const uint16_t* pValue);
ZUB_API ZubResult zubrCopyConstBorder_16s_C1V(const int16_t* pSrc, int srcPlaneStep, int srcStep,
                                              ZubVolSize srcVolume, int16_t* pDst, int dstPlaneStep,
                                              int dstStep, ZubVolSize dstVolume,
                                              int topBorderHeight, int leftBorderWidth,
                                              int frontBorderDepth, const int16_t* pValue);
ZUB_API ZubResult zubrCopyConstBorder_16s_C1V_L(const int16_t* pSrc, int64_t srcPlaneStep,
                                                int64_t srcStep, ZubVolSizeL srcVolume,
                                                int16_t* pDst, int64_t dstPlaneStep,
                                                int64_t dstStep, ZubVolSizeL dstVolume,
                                                int64_t topBorderHeight, int64_t leftBorderWidth,
                                                int64_t frontBorderDepth, const int16_t* pValue);
ZUB_API ZubResult zubrCopyConstBorder_32f_C1V(const float* pSrc, int srcPlaneStep, int srcStep,
                                              ZubVolSize srcVolume, float* pDst, int dstPlaneStep,
                                              int dstStep, ZubVolSize dstVolume,
                                              int topBorderHeight, int leftBorderWidth,
                                              int frontBorderDepth, const float* pValue);
ZUB_API ZubResult zubrCopyConstBorder_32f_C1V_L(const float* pSrc, int64_t srcPlaneStep,
                                                int64_t srcStep, ZubVolSizeL srcVolume, float* pDst,
                                                int64_t dstPlaneStep, int64_t dstStep,
                                                ZubVolSizeL dstVolume, int64_t topBorderHeight,
                                                int64_t leftBorderWidth, int64_t frontBorderDepth,
                                                const float* pValue);
ZUB_API ZubResult zubrCopyConstBorder_64f_C1V(const double* pSrc, int srcPlaneStep, int srcStep,
                                              ZubVolSize srcVolume, double* pDst, int dstPlaneStep,
                                              int dstStep, ZubVolSize dstVolume,
                                              int topBorderHeight, int leftBorderWidth,
                                              int frontBorderDepth, const double* pValue);
ZUB_API ZubResult zubrCopyConstBorder_64f_C1V_L(const double* pSrc, int64_t srcPlaneStep,
                                                int64_t srcStep, ZubVolSizeL srcVolume,
                                                double* pDst, int64_t dstPlaneStep, int64_t dstStep,
                                                ZubVolSizeL dstVolume, int64_t topBorderHeight,
                                                int64_t leftBorderWidth, int64_t frontBorderDepth,
                                                const double* pValue);
ZUB_API ZubResult zubrCopyReplicateBorder_8u_C1V(const uint8_t* pSrc, int srcPlaneStep, int srcStep,
                                                 ZubVolSize srcVolume, uint8_t* pDst,
                                                 int dstPlaneStep, int dstStep,
                                                 ZubVolSize dstVolume, int topBorderHeight,
                                                 int leftBorderWidth, int frontBorderDepth);
ZUB_API ZubResult zubrCopyReplicateBorder_8u_C1V_L(const uint8_t* pSrc, int64_t srcPlaneStep,
                                                   int64_t srcStep, ZubVolSizeL srcVolume,
                                                   uint8_t* pDst, int64_t dstPlaneStep,
                                                   int64_t dstStep, ZubVolSizeL dstVolume,
                                                   int64_t topBorderHeight, int64_t leftBorderWidth,
                                                   int64_t frontBorderDepth);
ZUB_API ZubResult zubrCopyReplicateBorder_16u_C1V(const uint16_t* pSrc, int srcPlaneStep,
                                                  int srcStep, ZubVolSize srcVolume, uint16_t* pDst,
                                                  int dstPlaneStep, int dstStep,
                                                  ZubVolSize dstVolume, int topBorderHeight,
                                                  int leftBorderWidth, int frontBorderDepth);
ZUB_API ZubResult zubrCopyReplicateBorder_16u_C1V_L(
    const uint16_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, ZubVolSizeL srcVolume,
    uint16_t* pDst, int64_t dstPlaneStep, int64_t dstStep, ZubVolSizeL dstVolume,
    int64_t topBorderHeight, int64_t leftBorderWidth, int64_t frontBorderDepth);
ZUB_API ZubResult zubrCopyReplicateBorder_16s_C1V(const int16_t* pSrc, int srcPlaneStep,
                                                  int srcStep, ZubVolSize srcVolume, int16_t* pDst,
                                                  int dstPlaneStep, int dstStep,
                                                  ZubVolSize dstVolume, int topBorderHeight,
                                                  int leftBorderWidth, int frontBorderDepth);
ZUB_API ZubResult zubrCopyReplicateBorder_16s_C1V_L(
    const int16_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, ZubVolSizeL srcVolume,
    int16_t* pDst, int64_t dstPlaneStep, int64_t dstStep, ZubVolSizeL dstVolume,
    int64_t topBorderHeight, int64_t leftBorderWidth, int64_t frontBorderDepth);
ZUB_API ZubResult zubrCopyReplicateBorder_32f_C1V(const float* pSrc, int srcPlaneStep, int srcStep,
                                                  ZubVolSize srcVolume, float* pDst,
                                                  int dstPlaneStep, int dstStep,
                                                  ZubVolSize dstVolume, int topBorderHeight,
                                                  int leftBorderWidth, int frontBorderDepth);
ZUB_API ZubResult zubrCopyReplicateBorder_32f_C1V_L(
    const float* pSrc, int64_t srcPlaneStep, int64_t srcStep, ZubVolSizeL srcVolume, float* pDst,
    int64_t dstPlaneStep, int64_t dstStep, ZubVolSizeL dstVolume, int64_t topBorderHeight,
    int64_t leftBorderWidth, int64_t frontBorderDepth);
ZUB_API ZubResult zubrCopyReplicateBorder_64f_C1V(const double* pSrc, int srcPlaneStep, int srcStep,
                                                  ZubVolSize srcVolume, double* pDst,
                                                  int dstPlaneStep, int dstStep,
                                                  ZubVolSize dstVolume, int topBorderHeight,
                                                  int leftBorderWidth, int frontBorderDepth);
ZUB_API ZubResult zubrCopyReplicateBorder_64f_C1V_L(
    const double* pSrc, int64_t srcPlaneStep, int64_t srcStep, ZubVolSizeL srcVolume, double* pDst,
    int64_t dstPlaneStep, int64_t dstStep, ZubVolSizeL dstVolume, int64_t topBorderHeight,
    int64_t leftBorderWidth, int64_t frontBorderDepth);
/** @} */

/** The record of a bordered volume filter: its kernel, as the caller gave it, in caller memory.
 * It holds its own address: after Init it must not move. */
typedef struct ZubVolFilterBorderSpec ZubVolFilterBorderSpec;
/** The record of a volume median, in caller memory. */
typedef struct ZubVolMedianSpec ZubVolMedianSpec;

/**
 * @name Bordered volume filter: sizes and records
 * @{
 */
/**
 * A kernel of kw x kh x kd taps, columns fastest, is laid over the voxels from x - ax to
 * x - ax + kw - 1 (and likewise down and in depth), with the anchor a = floor((k - 1) / 2) on each
 * axis, and each tap weighs the voxel it lies over (a correlation).
 *
 * GetSize reports the record's size, 80 + kw kh kd times the tap size, and the work buffer's for a
 * destination up to `dstVolume`. `kernelType` is zubType16s or zubType32f for 8u, 16u, 16s or 32f
 * data, and zubType64f for 64f data. Init_16s accepts 8u, 16u and 16s data, Init_32f also 32f, and
 * Init_64f only 64f. Integer taps divide by `divisor`.
 *
 * @retval zubErrNullPtr An output, the kernel or the record is null.
 * @retval zubErrSize A kernel or destination extent is below 1.
 * @retval zubErrDataType The data type does not suit the taps.
 * @retval zubErrChannel `nChannels` is not 1.
 * @retval zubErrDivisor `divisor` is 0 (Init_16s, last).
 * @retval zubErrTooBig A size does not fit its output.
 */
ZUB_API ZubResult zubrFilterBorderGetSize(ZubVolSize kernelVolume, ZubVolSize dstVolume,
                                          ZubDataType dataType, ZubDataType kernelType,
                                          int nChannels, int* pSpecSize, int* pBufferSize);
ZUB_API ZubResult zubrFilterBorderGetSize_L(ZubVolSizeL kernelVolume, ZubVolSizeL dstVolume,
                                            ZubDataType dataType, ZubDataType kernelType,
                                            int nChannels, int64_t* pSpecSize,
                                            int64_t* pBufferSize);
ZUB_API ZubResult zubrFilterBorderInit_16s(const int16_t* pKernel, ZubVolSize kernelVolume,
                                           int divisor, ZubDataType dataType, int nChannels,
                                           ZubVolFilterBorderSpec* pSpec);
ZUB_API ZubResult zubrFilterBorderInit_16s_L(const int16_t* pKernel, ZubVolSizeL kernelVolume,
                                             int divisor, ZubDataType dataType, int nChannels,
                                             ZubVolFilterBorderSpec* pSpec);
ZUB_API ZubResult zubrFilterBorderInit_32f(const float* pKernel, ZubVolSize kernelVolume,
                                           ZubDataType dataType, int nChannels,
                                           ZubVolFilterBorderSpec* pSpec);
ZUB_API ZubResult zubrFilterBorderInit_32f_L(const float* pKernel, ZubVolSizeL kernelVolume,
                                             ZubDataType dataType, int nChannels,
                                             ZubVolFilterBorderSpec* pSpec);
ZUB_API ZubResult zubrFilterBorderInit_64f(const double* pKernel, ZubVolSize kernelVolume,
                                           ZubDataType dataType, int nChannels,
                                           ZubVolFilterBorderSpec* pSpec);
ZUB_API ZubResult zubrFilterBorderInit_64f_L(const double* pKernel, ZubVolSizeL kernelVolume,
                                             ZubDataType dataType, int nChannels,
                                             ZubVolFilterBorderSpec* pSpec);
/** @} */

/**
 * @name Volume median: sizes and record
 * @{
 */
/**
 * An odd mask, centred on each voxel. The record is 80 bytes.
 *
 * GetSize checks: zubErrNullPtr, zubErrSize (destination), zubErrMaskSize (an even extent),
 * zubErrDataType, zubErrChannel, zubErrSize (mask), zubErrTooBig. Init checks: zubErrNullPtr,
 * zubErrSize, zubErrMaskSize, zubErrDataType, zubErrChannel.
 */
ZUB_API ZubResult zubrFilterMedianGetSize(ZubVolSize maskVolume, ZubVolSize dstVolume,
                                          ZubDataType dataType, int nChannels, int* pSpecSize,
                                          int* pBufferSize);
ZUB_API ZubResult zubrFilterMedianInit(ZubVolSize maskVolume, ZubDataType dataType, int nChannels,
                                       ZubVolMedianSpec* pSpec);
/** @} */

/**
 * @name Bordered volume filters and medians
 * @{
 */
/**
 * Each destination voxel of `dstVolume` gets the weighted sum (FilterBorder) or the middle value
 * (FilterMedian) of the source voxels under the kernel around it. Voxels outside the source region
 * are made by `borderType`: zubBorderReplicate, zubBorderMirror or zubBorderConstant (with
 * `*pBorderValue`), where the flags 0x10 top, 0x20 bottom, 0x40 left, 0x80 right, 0x1000 front and
 * 0x2000 back read that side from memory; exactly 0x30F0 reads every side from memory.
 *
 * On an axis of kernel extent k the window of a voxel starts (k - 1) / 2 voxels before it, and tap
 * (i, j, l) weighs the window voxel i columns, j rows and l planes from that start: a correlation,
 * the kernel as stored. A side read from memory is read that far beyond the region: (k - 1) / 2
 * voxels before it, k - 1 - (k - 1) / 2 after it.
 *
 * Integer taps: the exact sum times the divisor's reciprocal (single precision for 8u unless the
 * record's sum of taps is large, double otherwise), rounded to nearest and saturated. Float taps:
 * summed in tap order in the tap type; integer results rounded to nearest and saturated. A float
 * median of a window with a NaN or zeros of both signs is the middle element after a stable
 * exchange sort of the window, in which no value passes a NaN.
 *
 * `pBuffer` holds at least the size that GetSize reported. Checks, in this order:
 * - zubErrNullPtr: `pSrc`, `pDst`, `pSpec` or `pBuffer` is null.
 * - zubErrStep: a step is below 1.
 * - zubErrSize: the height, width or depth is below 1.
 * - zubErrBorder: the border type is not one of the above.
 * - zubErrNullPtr: a constant border without a value.
 * - zubErrSpecMismatch: the record was not made for this function: an integer-tap record of
 *   another data type, a float-tap record at the 64f form, or a median record at a filter.
 */
ZUB_API ZubResult zubrFilterBorder_8u_C1V(const uint8_t* pSrc, int srcPlaneStep, int srcStep,
                                          uint8_t* pDst, int dstPlaneStep, int dstStep,
                                          ZubVolSize dstVolume, ZubBorderType borderType,
                                          const uint8_t* pBorderValue,
                                          const ZubVolFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubrFilterBorder_8u_C1V_L(const uint8_t* pSrc, int64_t srcPlaneStep,
                                            int64_t srcStep, uint8_t* pDst, int64_t dstPlaneStep,
                                            int64_t dstStep, ZubVolSizeL dstVolume,
                                            ZubBorderType borderType, const uint8_t* pBorderValue,
                                            const ZubVolFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubrFilterBorder_16u_C1V(const uint16_t* pSrc, int srcPlaneStep, int srcStep,
                                           uint16_t* pDst, int dstPlaneStep, int dstStep,
                                           ZubVolSize dstVolume, ZubBorderType borderType,
                                           const uint16_t* pBorderValue,
                                           const ZubVolFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubrFilterBorder_16u_C1V_L(const uint16_t* pSrc, int64_t srcPlaneStep,
                                             int64_t srcStep, uint16_t* pDst, int64_t dstPlaneStep,
                                             int64_t dstStep, ZubVolSizeL dstVolume,
                                             ZubBorderType borderType, const uint16_t* pBorderValue,
                                             const ZubVolFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubrFilterBorder_16s_C1V(const int16_t* pSrc, int srcPlaneStep, int srcStep,
                                           int16_t* pDst, int dstPlaneStep, int dstStep,
                                           ZubVolSize dstVolume, ZubBorderType borderType,
                                           const int16_t* pBorderValue,
                                           const ZubVolFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubrFilterBorder_16s_C1V_L(const int16_t* pSrc, int64_t srcPlaneStep,
                                             int64_t srcStep, int16_t* pDst, int64_t dstPlaneStep,
                                             int64_t dstStep, ZubVolSizeL dstVolume,
                                             ZubBorderType borderType, const int16_t* pBorderValue,
                                             const ZubVolFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubrFilterBorder_32f_C1V(const float* pSrc, int srcPlaneStep, int srcStep,
                                           float* pDst, int dstPlaneStep, int dstStep,
                                           ZubVolSize dstVolume, ZubBorderType borderType,
                                           const float* pBorderValue,
                                           const ZubVolFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubrFilterBorder_32f_C1V_L(const float* pSrc, int64_t srcPlaneStep,
                                             int64_t srcStep, float* pDst, int64_t dstPlaneStep,
                                             int64_t dstStep, ZubVolSizeL dstVolume,
                                             ZubBorderType borderType, const float* pBorderValue,
                                             const ZubVolFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubrFilterBorder_64f_C1V(const double* pSrc, int srcPlaneStep, int srcStep,
                                           double* pDst, int dstPlaneStep, int dstStep,
                                           ZubVolSize dstVolume, ZubBorderType borderType,
                                           const double* pBorderValue,
                                           const ZubVolFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubrFilterBorder_64f_C1V_L(const double* pSrc, int64_t srcPlaneStep,
                                             int64_t srcStep, double* pDst, int64_t dstPlaneStep,
                                             int64_t dstStep, ZubVolSizeL dstVolume,
                                             ZubBorderType borderType, const double* pBorderValue,
                                             const ZubVolFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubrFilterMedian_8u_C1V(const uint8_t* pSrc, int srcPlaneStep, int srcStep,
                                          uint8_t* pDst, int dstPlaneStep, int dstStep,
                                          ZubVolSize dstVolume, ZubBorderType borderType,
                                          const uint8_t* pBorderValue,
                                          const ZubVolMedianSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubrFilterMedian_16u_C1V(const uint16_t* pSrc, int srcPlaneStep, int srcStep,
                                           uint16_t* pDst, int dstPlaneStep, int dstStep,
                                           ZubVolSize dstVolume, ZubBorderType borderType,
                                           const uint16_t* pBorderValue,
                                           const ZubVolMedianSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubrFilterMedian_16s_C1V(const int16_t* pSrc, int srcPlaneStep, int srcStep,
                                           int16_t* pDst, int dstPlaneStep, int dstStep,
                                           ZubVolSize dstVolume, ZubBorderType borderType,
                                           const int16_t* pBorderValue,
                                           const ZubVolMedianSpec* pSpec, uint8_t* pBuffer);
ZUB_API ZubResult zubrFilterMedian_32f_C1V(const float* pSrc, int srcPlaneStep, int srcStep,
                                           float* pDst, int dstPlaneStep, int dstStep,
                                           ZubVolSize dstVolume, ZubBorderType borderType,
                                           const float* pBorderValue, const ZubVolMedianSpec* pSpec,
                                           uint8_t* pBuffer);
ZUB_API ZubResult zubrFilterMedian_64f_C1V(const double* pSrc, int srcPlaneStep, int srcStep,
                                           double* pDst, int dstPlaneStep, int dstStep,
                                           ZubVolSize dstVolume, ZubBorderType borderType,
                                           const double* pBorderValue,
                                           const ZubVolMedianSpec* pSpec, uint8_t* pBuffer);
/** @} */

/**
 * @name Older 16-bit volume filter
 * @{
 */
/**
 * A convolution without borders: dst(x, y, z) is the sum of K(i, j, l) src(x + ax - i,
 * y + ay - j, z + az - l), divided by `divisor`, rounded to nearest (ties to even) and saturated.
 * The source must hold every voxel that this reaches. Row steps count whole elements (an odd step
 * acts as the even one below it). `zubrFilter_16s_C1PV` finds source plane k at `pSrc[k]`, for k
 * from az - kd + 1 to D - 1 + az, and destination plane z at `pDst[z]`.
 *
 * Sums are exact; where a kernel could leave the 32-bit range of its fast form, the sums are
 * formed in 64 bits. Kernels of 3x3x3 or 5x5x5 whose taps do not suit the fast form total their
 * row sums in single precision.
 *
 * GetBufSize checks: zubErrNullPtr, zubErrSize (destination, then kernel), zubErrNumChannels,
 * zubErrTooBig. The filters check: zubErrNullPtr (`pSrc`, `pDst`, `pKernel`, `pBuffer`), zubErrSize
 * (destination, then kernel, then a zero divisor).
 */
ZUB_API ZubResult zubrFilterGetBufSize(ZubVolSize dstVolume, ZubVolSize kernelVolume, int nChannels,
                                       int* pBufferSize);
ZUB_API ZubResult zubrFilter_16s_C1V(const int16_t* pSrc, int srcStep, int srcPlaneStep,
                                     int16_t* pDst, int dstStep, int dstPlaneStep,
                                     ZubVolSize dstVolume, const int32_t* pKernel,
                                     ZubVolSize kernelVolume, ZubVolPoint anchor, int divisor,
                                     uint8_t* pBuffer);
ZUB_API ZubResult zubrFilter_16s_C1PV(const int16_t* const* pSrc, int srcStep, int16_t* const* pDst,
                                      int dstStep, ZubVolSize dstVolume, const int32_t* pKernel,
                                      ZubVolSize kernelVolume, ZubVolPoint anchor, int divisor,
                                      uint8_t* pBuffer);
/** @} */

/**
 * @name Volume remap
 * @{
 */
/**
 * Samples the source at the position that the three maps hold for each destination voxel:
 * voxel (i, j, k) takes `pxMap`, `pyMap` and `pzMap` at (i, j, k) as its source x, y and z, in
 * voxels of the whole source. A voxel is written only where the position lies inside the source
 * VOI, cut to the source, bounds included; a map value that is not a number leaves its voxel for
 * nearest and trilinear and gives 0 for the cubic kinds. `interpolation` is 1 (nearest, ties to
 * even), 2 (trilinear), or 4, 5, 6, 7 (cubic: Lagrange, B-spline, Catmull-Rom, B = 0.5 and
 * C = 0.3, weights tabled every hundredth of a voxel). Integer results round to nearest even,
 * except where a cubic tap was held at index 0 or at the VOI's end, which rounds half up. The
 * cubic kinds read up to two voxels beyond the source VOI, within the source.
 * A source under 4 voxels on an axis takes trilinear for cubic, and one 1 wide or high nearest.
 * A source of depth 1 is remapped as an image (zubiRemap_8u_C1R and its kin, with their statuses)
 * into the first destination plane only. The maps share one row step and one plane step; the
 * planar forms take arrays of plane pointers. Steps are bytes; at depth 2 or more they are used
 * as given, the source row step in whole elements.
 *
 * @retval zubErrNullPtr           The source, destination or a map is null.
 * @retval zubErrSize              A size is below 1, or the VOI starts at a negative coordinate.
 * @retval zubErrInterpolation     The method is none of 1, 2, 4, 5, 6 and 7.
 * @retval zubWarnVoiOutsideSource The VOI starts beyond the source; nothing is written.
 */
ZUB_API ZubResult zubrRemap_8u_C1V(const uint8_t* pSrc, ZubVolSize srcVolume, int srcStep,
                                   int srcPlaneStep, ZubVolCuboid srcVoi, const float* pxMap,
                                   const float* pyMap, const float* pzMap, int mapStep,
                                   int mapPlaneStep, uint8_t* pDst, int dstStep, int dstPlaneStep,
                                   ZubVolSize dstVolume, int interpolation);
ZUB_API ZubResult zubrRemap_16u_C1V(const uint16_t* pSrc, ZubVolSize srcVolume, int srcStep,
                                    int srcPlaneStep, ZubVolCuboid srcVoi, const float* pxMap,
                                    const float* pyMap, const float* pzMap, int mapStep,
                                    int mapPlaneStep, uint16_t* pDst, int dstStep, int dstPlaneStep,
                                    ZubVolSize dstVolume, int interpolation);
ZUB_API ZubResult zubrRemap_32f_C1V(const float* pSrc, ZubVolSize srcVolume, int srcStep,
                                    int srcPlaneStep, ZubVolCuboid srcVoi, const float* pxMap,
                                    const float* pyMap, const float* pzMap, int mapStep,
                                    int mapPlaneStep, float* pDst, int dstStep, int dstPlaneStep,
                                    ZubVolSize dstVolume, int interpolation);
ZUB_API ZubResult zubrRemap_8u_C1PV(const uint8_t* const pSrc[], ZubVolSize srcVolume, int srcStep,
                                    ZubVolCuboid srcVoi, const float* const pxMap[],
                                    const float* const pyMap[], const float* const pzMap[],
                                    int mapStep, uint8_t* const pDst[], int dstStep,
                                    ZubVolSize dstVolume, int interpolation);
ZUB_API ZubResult zubrRemap_16u_C1PV(const uint16_t* const pSrc[], ZubVolSize srcVolume,
                                     int srcStep, ZubVolCuboid srcVoi, const float* const pxMap[],
                                     const float* const pyMap[], const float* const pzMap[],
                                     int mapStep, uint16_t* const pDst[], int dstStep,
                                     ZubVolSize dstVolume, int interpolation);
ZUB_API ZubResult zubrRemap_32f_C1PV(const float* const pSrc[], ZubVolSize srcVolume, int srcStep,
                                     ZubVolCuboid srcVoi, const float* const pxMap[],
                                     const float* const pyMap[], const float* const pzMap[],
                                     int mapStep, float* const pDst[], int dstStep,
                                     ZubVolSize dstVolume, int interpolation);
/** @} */

/**
 * @name Volume affine warp
 * @{
 */
/**
 * Transforms a volume by `coeffs`, three rows of four: row r gives destination coordinate r of
 * the source point (x, y, z) as c[r][0] x + c[r][1] y + c[r][2] z + c[r][3]. Every voxel of
 * `dstVoi` samples the source at the point that the inverse transform gives it, with the
 * interpolation of the remap (1, 2, 4, 5, 6, 7; nearest rounds to even, cubic taps are held at
 * index 0 and at the end of the source VOI and such voxels round half up). A voxel whose point
 * lies outside the source VOI, cut to the source, or is not a number keeps its value. Along a row
 * the point is a running sum of steps for the planar forms and for 32f trilinear, a product of
 * the column's distance otherwise; row and plane starts are running sums for the planar forms
 * and products otherwise. The cubic kinds read up to two voxels beyond the source VOI, within the
 * source. A source under 4 voxels on an axis takes trilinear for cubic, and one 1 wide or high
 * nearest.
 *
 * A source of depth 1 is warped as an image (zubiWarpBilinear_8u_C1R and its kin, with their
 * statuses, rounding and work buffer, which zubrWarpAffineGetBufSize reports) into the first
 * destination plane only, with the transform restricted to the plane z = 0. A deeper source
 * needs no buffer, and the query reports 0 for it. Steps are bytes; at depth 2 or more they are
 * used as given, the source row step in whole elements.
 *
 * @retval zubErrNullPtr           The source, destination, coefficients or size is null.
 * @retval zubErrSize              A size is below 1, or a VOI starts at a negative coordinate.
 * @retval zubErrCoefficients      The determinant of the linear part is below 1e-10 in magnitude.
 * @retval zubErrNumChannels       The query's channel count is not 1.
 * @retval zubErrInterpolation     The method is none of 1, 2, 4, 5, 6 and 7.
 * @retval zubWarnVoiOutsideSource The source VOI starts beyond the source; nothing is written.
 */
ZUB_API ZubResult zubrWarpAffineGetBufSize(ZubVolSize srcVolume, ZubVolCuboid srcVoi,
                                           ZubVolCuboid dstVoi, const double coeffs[3][4],
                                           int nChannel, int interpolation, int* pSize);
ZUB_API ZubResult zubrWarpAffine_8u_C1V(const uint8_t* pSrc, ZubVolSize srcVolume, int srcStep,
                                        int srcPlaneStep, ZubVolCuboid srcVoi, uint8_t* pDst,
                                        int dstStep, int dstPlaneStep, ZubVolCuboid dstVoi,
                                        const double coeffs[3][4], int interpolation,
                                        uint8_t* pBuffer);
ZUB_API ZubResult zubrWarpAffine_16u_C1V(const uint16_t* pSrc, ZubVolSize srcVolume, int srcStep,
                                         int srcPlaneStep, ZubVolCuboid srcVoi, uint16_t* pDst,
                                         int dstStep, int dstPlaneStep, ZubVolCuboid dstVoi,
                                         const double coeffs[3][4], int interpolation,
                                         uint8_t* pBuffer);
ZUB_API ZubResult zubrWarpAffine_32f_C1V(const float* pSrc, ZubVolSize srcVolume, int srcStep,
                                         int srcPlaneStep, ZubVolCuboid srcVoi, float* pDst,
                                         int dstStep, int dstPlaneStep, ZubVolCuboid dstVoi,
                                         const double coeffs[3][4], int interpolation,
                                         uint8_t* pBuffer);
ZUB_API ZubResult zubrWarpAffine_8u_C1PV(const uint8_t* const pSrc[], ZubVolSize srcVolume,
                                         int srcStep, ZubVolCuboid srcVoi, uint8_t* const pDst[],
                                         int dstStep, ZubVolCuboid dstVoi,
                                         const double coeffs[3][4], int interpolation,
                                         uint8_t* pBuffer);
ZUB_API ZubResult zubrWarpAffine_16u_C1PV(const uint16_t* const pSrc[], ZubVolSize srcVolume,
                                          int srcStep, ZubVolCuboid srcVoi, uint16_t* const pDst[],
                                          int dstStep, ZubVolCuboid dstVoi,
                                          const double coeffs[3][4], int interpolation,
                                          uint8_t* pBuffer);
ZUB_API ZubResult zubrWarpAffine_32f_C1PV(const float* const pSrc[], ZubVolSize srcVolume,
                                          int srcStep, ZubVolCuboid srcVoi, float* const pDst[],
                                          int dstStep, ZubVolCuboid dstVoi,
                                          const double coeffs[3][4], int interpolation,
                                          uint8_t* pBuffer);
/** @} */

/**
 * @name Volume resize
 * @{
 */
/**
 * Resamples the volume of interest `srcVoi` of the source volume into the destination cuboid
 * `dstVoi`. Along each axis the source coordinate x maps to x * factor + shift; the centre of
 * destination voxel X samples the source at s = (X + 0.5) / factor - 0.5 - shift / factor. The
 * region written is the part of `dstVoi` whose voxel centres the mapped source VOI covers, with
 * the start rounded half down and the end half up; nothing else is written.
 *
 * Interpolations: 1 nearest (the lower voxel on a tie), 2 linear, and the cubic kernels 4
 * (Lagrange), 5 (B-spline), 6 (Catmull-Rom) and 7 (B = 0.5, C = 0.3). Taps are clamped at the
 * faces of the whole source volume, so voxels outside the VOI are read where they exist. Linear
 * rows blend as a + (b - a) * t and planes as a * (1 - t) + b * t; 8u linear works in 14-bit
 * fixed point, rounded half up, and rounds its frame to whole voxels within each source plane
 * before the planes are blended. Other integer results are rounded at the frame of each plane
 * (where taps are clamped along x or y) by adding 0.5000001 (16s: away from zero) and truncating,
 * and truncated inside it. At the frame of a source plane of at least 3 x 3 voxels the cubic
 * forms of 32f add the weights of taps that fall on one voxel before multiplying, and 8u does so
 * in the rows above the interior. The cubic forms run with flush to zero and restore its bits.
 * Steps are in bytes and are not checked; `PV` forms take an array of plane pointers. `pBuffer`
 * holds at least what zubrResizeGetBufSize reports for `dstVoi`.
 *
 * Checks, in this order:
 * - zubErrNullPtr: `pSrc`, `pDst` or `pBuffer` is null.
 * - zubErrSize: a source volume size below 1, or a VOI with a negative origin or an extent
 *   below 1 (source, then destination).
 * - zubErrResizeFactor: a factor not above 0, or a factor or shift that is not finite.
 * - zubErrInterpolation: not one of 1, 2, 4, 5, 6, 7.
 * - zubWarnVoiOutsideSource: the source VOI starts on or beyond a face of the source volume.
 * - zubWarnNoOperation: the mapped VOI covers no destination voxel centre inside `dstVoi`.
 * A source VOI reaching beyond the volume is trimmed to it.
 *
 * zubrResizeGetBufSize reports the work buffer for `dstVoi` (zubErrNullPtr, zubErrSize,
 * zubErrNumChannels unless `nChannel` is 1, zubErrInterpolation, zubErrTooBig beyond int32).
 * zubrGetResizeCuboid reports the mapped cuboid of `srcVoi`, its start raised to 0
 * (zubErrNullPtr, zubErrSize, zubErrResizeFactor, zubErrInterpolation, zubWarnNoOperation for an
 * empty result, zubErrTooBig for an end beyond int32).
 */
ZUB_API ZubResult zubrResizeGetBufSize(ZubVolCuboid srcVoi, ZubVolCuboid dstVoi, int nChannel,
                                       int interpolation, int* pSize);
ZUB_API ZubResult zubrGetResizeCuboid(ZubVolCuboid srcVoi, ZubVolCuboid* pDstCuboid, double xFactor,
                                      double yFactor, double zFactor, double xShift, double yShift,
                                      double zShift, int interpolation);
ZUB_API ZubResult zubrResize_8u_C1V(const uint8_t* pSrc, ZubVolSize srcVolume, int srcStep,
                                    int srcPlaneStep, ZubVolCuboid srcVoi, uint8_t* pDst,
                                    int dstStep, int dstPlaneStep, ZubVolCuboid dstVoi,
                                    double xFactor, double yFactor, double zFactor, double xShift,
                                    double yShift, double zShift, int interpolation,
                                    uint8_t* pBuffer);
ZUB_API ZubResult zubrResize_8u_C1PV(const uint8_t* const* pSrc, ZubVolSize srcVolume, int srcStep,
                                     ZubVolCuboid srcVoi, uint8_t* const* pDst, int dstStep,
                                     ZubVolCuboid dstVoi, double xFactor, double yFactor,
                                     double zFactor, double xShift, double yShift, double zShift,
                                     int interpolation, uint8_t* pBuffer);
ZUB_API ZubResult zubrResize_16u_C1V(const uint16_t* pSrc, ZubVolSize srcVolume, int srcStep,
                                     int srcPlaneStep, ZubVolCuboid srcVoi, uint16_t* pDst,
                                     int dstStep, int dstPlaneStep, ZubVolCuboid dstVoi,
                                     double xFactor, double yFactor, double zFactor, double xShift,
                                     double yShift, double zShift, int interpolation,
                                     uint8_t* pBuffer);
ZUB_API ZubResult zubrResize_16u_C1PV(const uint16_t* const* pSrc, ZubVolSize srcVolume,
                                      int srcStep, ZubVolCuboid srcVoi, uint16_t* const* pDst,
                                      int dstStep, ZubVolCuboid dstVoi, double xFactor,
                                      double yFactor, double zFactor, double xShift, double yShift,
                                      double zShift, int interpolation, uint8_t* pBuffer);
ZUB_API ZubResult zubrResize_16s_C1V(const int16_t* pSrc, ZubVolSize srcVolume, int srcStep,
                                     int srcPlaneStep, ZubVolCuboid srcVoi, int16_t* pDst,
                                     int dstStep, int dstPlaneStep, ZubVolCuboid dstVoi,
                                     double xFactor, double yFactor, double zFactor, double xShift,
                                     double yShift, double zShift, int interpolation,
                                     uint8_t* pBuffer);
ZUB_API ZubResult zubrResize_16s_C1PV(const int16_t* const* pSrc, ZubVolSize srcVolume, int srcStep,
                                      ZubVolCuboid srcVoi, int16_t* const* pDst, int dstStep,
                                      ZubVolCuboid dstVoi, double xFactor, double yFactor,
                                      double zFactor, double xShift, double yShift, double zShift,
                                      int interpolation, uint8_t* pBuffer);
ZUB_API ZubResult zubrResize_32f_C1V(const float* pSrc, ZubVolSize srcVolume, int srcStep,
                                     int srcPlaneStep, ZubVolCuboid srcVoi, float* pDst,
                                     int dstStep, int dstPlaneStep, ZubVolCuboid dstVoi,
                                     double xFactor, double yFactor, double zFactor, double xShift,
                                     double yShift, double zShift, int interpolation,
                                     uint8_t* pBuffer);
ZUB_API ZubResult zubrResize_32f_C1PV(const float* const* pSrc, ZubVolSize srcVolume, int srcStep,
                                      ZubVolCuboid srcVoi, float* const* pDst, int dstStep,
                                      ZubVolCuboid dstVoi, double xFactor, double yFactor,
                                      double zFactor, double xShift, double yShift, double zShift,
                                      int interpolation, uint8_t* pBuffer);
/** @} */

ZUB_END_DECLS

#endif
