/**
 * @file
 * Deconvolution: restoring an image that a known square kernel has blurred.
 *
 * Query the size of a state, allocate it at any address, and call the Init of the channel count
 * that will use it. The kernel is `kernelSize` gapless rows, with interleaved channels for `C3`,
 * and is copied. A state cannot be moved, and serves one call at a time.
 *
 * Nothing is read beyond the region: a margin of kernelSize - 1 is modelled from its edge pixels.
 * The destination may be the source. Results whose magnitude is not above the threshold become 0.
 */
#ifndef ZUBIP_DECONVOLUTION_H
#define ZUBIP_DECONVOLUTION_H

#include "types.h"

ZUB_BEGIN_DECLS

/** The state of an FFT deconvolution of one channel. */
typedef struct ZubDeconvFFTState_32f_C1R ZubDeconvFFTState_32f_C1R;
/** The state of an FFT deconvolution of three channels. */
typedef struct ZubDeconvFFTState_32f_C3R ZubDeconvFFTState_32f_C3R;
/** The state of a Lucy-Richardson deconvolution of one channel. */
typedef struct ZubDeconvLRState_32f_C1R ZubDeconvLRState_32f_C1R;
/** The state of a Lucy-Richardson deconvolution of three channels. */
typedef struct ZubDeconvLRState_32f_C3R ZubDeconvLRState_32f_C3R;

/**
 * @name Prepare an FFT deconvolution
 * @{
 */
/**
 * The region and its margin must fit a square tile of side 2^fftOrder. A failure writes nothing.
 *
 * @retval zubErrNullPtr     A pointer is null.
 * @retval zubErrSize        `kernelSize` is below 1; or, after the next two checks, above the side.
 * @retval zubErrNumChannels `numChannels` is neither 1 nor 3.
 * @retval zubErrBadArgument The threshold is below 2^-23.
 * @retval zubErrFftOrder    The order is above 28.
 * @retval zubErrTooBig      The size of the state does not fit an int.
 */
ZUB_API ZubResult zubiDeconvFFTGetSize_32f(int numChannels, int kernelSize, int fftOrder,
                                           int* pSize);
ZUB_API ZubResult zubiDeconvFFTInit_32f_C1R(ZubDeconvFFTState_32f_C1R* pState, const float* pKernel,
                                            int kernelSize, int fftOrder, float threshold);
ZUB_API ZubResult zubiDeconvFFTInit_32f_C3R(ZubDeconvFFTState_32f_C3R* pState, const float* pKernel,
                                            int kernelSize, int fftOrder, float threshold);
/** @} */

/**
 * @name Deconvolve by FFT
 * @{
 */
/**
 * Divides the spectrum of the tile by that of the kernel. A frequency at which neither part of the
 * kernel's spectrum exceeds the threshold passes unchanged.
 *
 * @retval zubErrNullPtr   A pointer is null.
 * @retval zubErrSize      The region is empty, or does not fit the tile with its margin.
 * @retval zubErrStep      A step is shorter than a row.
 * @retval zubErrStepAlign A step is no multiple of 4.
 */
ZUB_API ZubResult zubiDeconvFFT_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                        ZubRoiSize roiSize, ZubDeconvFFTState_32f_C1R* pState);
ZUB_API ZubResult zubiDeconvFFT_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                        ZubRoiSize roiSize, ZubDeconvFFTState_32f_C3R* pState);
/** @} */

/**
 * @name Prepare a Lucy-Richardson deconvolution
 * @{
 */
/**
 * For regions of up to `maxRoiSize` less kernelSize - 1 in each direction. A failure writes
 * nothing.
 *
 * @retval zubErrNullPtr     A pointer is null; Init tests the kernel first.
 * @retval zubErrSize        `kernelSize`, or a side of `maxRoiSize`, is below 1, or the kernel is
 *                           larger than `maxRoiSize`.
 * @retval zubErrNumChannels `numChannels` is neither 1 nor 3.
 * @retval zubErrBadArgument The threshold is below 2^-23.
 * @retval zubErrTooBig      The size of the state does not fit an int.
 */
ZUB_API ZubResult zubiDeconvLRGetSize_32f(int numChannels, int kernelSize, ZubRoiSize maxRoiSize,
                                          int* pSize);
ZUB_API ZubResult zubiDeconvLRInit_32f_C1R(ZubDeconvLRState_32f_C1R* pState, const float* pKernel,
                                           int kernelSize, ZubRoiSize maxRoiSize, float threshold);
ZUB_API ZubResult zubiDeconvLRInit_32f_C3R(ZubDeconvLRState_32f_C3R* pState, const float* pKernel,
                                           int kernelSize, ZubRoiSize maxRoiSize, float threshold);
/** @} */

/**
 * @name Deconvolve by Lucy-Richardson iterations
 * @{
 */
/**
 * Starts from the region with its margin, x = observation, and repeats `numIter` times:
 * y = x blurred by the kernel centred on ((kernelSize - 1) / 2, (kernelSize - 1) / 2), with zeros
 * beyond the margin; y = observation / y where |y| > threshold, else 0; z = y correlated with the
 * kernel, its adjoint; x = x * z where both exceed 1.1754943e-15 in magnitude, else 0. Each channel
 * runs on its own.
 *
 * @retval zubErrNullPtr     A pointer is null.
 * @retval zubErrSize        The region is empty, or does not fit `maxRoiSize` with its margin.
 * @retval zubErrStep        A step is shorter than a row.
 * @retval zubErrStepAlign   A step is no multiple of 4.
 * @retval zubErrBadArgument `numIter` is below 1.
 */
ZUB_API ZubResult zubiDeconvLR_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                       ZubRoiSize roiSize, int numIter,
                                       ZubDeconvLRState_32f_C1R* pState);
ZUB_API ZubResult zubiDeconvLR_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                       ZubRoiSize roiSize, int numIter,
                                       ZubDeconvLRState_32f_C3R* pState);
/** @} */

ZUB_END_DECLS

#endif
