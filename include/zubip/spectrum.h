/**
 * @file
 * Products and conversions of spectra. zubip/fourier.h defines the packed layout.
 *
 * Each channel is a spectrum of its own. Steps and addresses need no alignment. Unless a group says
 * otherwise, the statuses are, in this order: zubErrNullPtr for a null pointer, zubErrSize for a
 * width or height below 1, and zubErrStep for a step below 1.
 */
#ifndef ZUBIP_SPECTRUM_H
#define ZUBIP_SPECTRUM_H

#include "types.h"

ZUB_BEGIN_DECLS

/**
 * @name Multiply two packed spectra
 * @{
 */
/**
 * dst = src1 * src2, or src1 * conj(src2); in place, `pSrcDst` is the second operand. The
 * destination may be either source, or both. `AC4` leaves the destination's alpha alone. The steps
 * are tested before the size.
 */
ZUB_API ZubResult zubiMulPack_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2,
                                      int src2Step, float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulPack_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst,
                                       int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulPack_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2,
                                      int src2Step, float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulPack_32f_C3IR(const float* pSrc, int srcStep, float* pSrcDst,
                                       int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulPack_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2,
                                      int src2Step, float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulPack_32f_C4IR(const float* pSrc, int srcStep, float* pSrcDst,
                                       int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulPack_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2,
                                       int src2Step, float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulPack_32f_AC4IR(const float* pSrc, int srcStep, float* pSrcDst,
                                        int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulPackConj_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2,
                                          int src2Step, float* pDst, int dstStep,
                                          ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulPackConj_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst,
                                           int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulPackConj_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2,
                                          int src2Step, float* pDst, int dstStep,
                                          ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulPackConj_32f_C3IR(const float* pSrc, int srcStep, float* pSrcDst,
                                           int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulPackConj_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2,
                                          int src2Step, float* pDst, int dstStep,
                                          ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulPackConj_32f_C4IR(const float* pSrc, int srcStep, float* pSrcDst,
                                           int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulPackConj_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2,
                                           int src2Step, float* pDst, int dstStep,
                                           ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulPackConj_32f_AC4IR(const float* pSrc, int srcStep, float* pSrcDst,
                                            int srcDstStep, ZubRoiSize roiSize);
/** @} */

/**
 * @name Magnitude and phase of a complex image
 * @{
 */
/**
 * The magnitude is sqrt(re^2 + im^2) in single precision, without scaling against overflow. Its
 * last bits come from a refined estimate and depend on the processor. The phase is atan2(im, re),
 * from -pi to pi.
 */
ZUB_API ZubResult zubiMagnitude_32fc32f_C1R(const ZubComplex32f* pSrc, int srcStep, float* pDst,
                                            int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMagnitude_32fc32f_C3R(const ZubComplex32f* pSrc, int srcStep, float* pDst,
                                            int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiPhase_32fc32f_C1R(const ZubComplex32f* pSrc, int srcStep, float* pDst,
                                        int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiPhase_32fc32f_C3R(const ZubComplex32f* pSrc, int srcStep, float* pDst,
                                        int dstStep, ZubRoiSize roiSize);
/** @} */

/**
 * @name A complex image from magnitudes and phases
 * @{
 */
/**
 * dst = (m cos p, m sin p). Both sources have the step `srcStep`.
 */
ZUB_API ZubResult zubiPolarToCart_32fc_C1R(const float* pSrcMagn, const float* pSrcPhase,
                                           int srcStep, ZubRoiSize roiSize, ZubComplex32f* pDst,
                                           int dstStep);
ZUB_API ZubResult zubiPolarToCart_32fc_C3R(const float* pSrcMagn, const float* pSrcPhase,
                                           int srcStep, ZubRoiSize roiSize, ZubComplex32f* pDst,
                                           int dstStep);
/** @} */

/**
 * @name The work buffer for the magnitude or phase of a packed spectrum
 * @{
 */
/**
 * The height is ignored.
 *
 * @retval zubErrNullPtr     `pSize` is null.
 * @retval zubErrSize        The width is below 1.
 * @retval zubErrNumChannels `numChannels` is neither 1 nor 3.
 * @retval zubErrTooBig      The size does not fit its output.
 */
ZUB_API ZubResult zubiMagnitudePackGetBufferSize_32f(int numChannels, ZubRoiSize roiSize,
                                                     int* pSize);
ZUB_API ZubResult zubiPhasePackGetBufferSize_32f(int numChannels, ZubRoiSize roiSize, int* pSize);
/** @} */

/**
 * @name Magnitude and phase of a packed spectrum
 * @{
 */
/**
 * The destination has a value for each term of the whole spectrum, and must not overlap the source.
 * A term that is real by symmetry has the phase 0 or pi.
 */
ZUB_API ZubResult zubiMagnitudePack_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                            int dstStep, ZubRoiSize roiSize, uint8_t* pBuffer);
ZUB_API ZubResult zubiMagnitudePack_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                            int dstStep, ZubRoiSize roiSize, uint8_t* pBuffer);
ZUB_API ZubResult zubiPhasePack_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                        ZubRoiSize roiSize, uint8_t* pBuffer);
ZUB_API ZubResult zubiPhasePack_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                        ZubRoiSize roiSize, uint8_t* pBuffer);
/** @} */

/**
 * @name Between a packed spectrum and the whole complex one
 * @{
 */
/**
 * Values are copied bit for bit, and a conjugate has its sign bit inverted. Packing ignores what
 * the packed layout has no place for. Mind the order of the arguments.
 */
ZUB_API ZubResult zubiPackToCplxExtend_32f32fc_C1R(const float* pSrc, ZubRoiSize roiSize,
                                                   int srcStep, ZubComplex32f* pDst, int dstStep);
ZUB_API ZubResult zubiCplxExtendToPack_32fc32f_C1R(const ZubComplex32f* pSrc, int srcStep,
                                                   ZubRoiSize roiSize, float* pDst, int dstStep);
ZUB_API ZubResult zubiCplxExtendToPack_32fc32f_C3R(const ZubComplex32f* pSrc, int srcStep,
                                                   ZubRoiSize roiSize, float* pDst, int dstStep);
/** @} */

ZUB_END_DECLS

#endif
