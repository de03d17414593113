/**
 * @file
 * The iterative-least-squares filter: edge-preserving smoothing of 8-bit images.
 *
 * The image is scaled to 0..1. Each iteration replaces the estimate U by
 * F^-1[(F(U) + (lambda / 2) F(Dx' psi(Dx U) + Dy' psi(Dy U))) / (1 + kappa K)], where F is the
 * two-dimensional DFT, Dx and Dy are the periodic forward differences (they wrap round the image)
 * and Dx', Dy' their adjoints, K = 4 sin^2(pi k / W) + 4 sin^2(pi m / H) at frequency (k, m), and
 * kappa = lambda / 2 times the slope of the penalty's derivative at 0. Each iteration starts from
 * the spectrum of the latest estimate. The result is scaled back, rounded to nearest (halves to
 * even) and saturated. Three channels are filtered one by one.
 *
 * Penalties: zubILSCharbonnier, (x^2 + epsilon)^(power / 2), with
 * psi(d) = (c - power (d^2 + epsilon)^(power / 2 - 1)) d and c = power epsilon^(power / 2 - 1);
 * zubILSWelsch of scale sigma, with psi(d) = (2 - 2 exp(-d^2 / (2 sigma^2))) d.
 */
#ifndef ZUBIP_ILS_H
#define ZUBIP_ILS_H

#include "types.h"

ZUB_BEGIN_DECLS

/** The penalty of the iterative-least-squares filter. */
typedef int32_t ZubILSPenalty;
enum { zubILSCharbonnier = 100, zubILSWelsch = 101 };

/** The specification of an iterative-least-squares filter, written by its initialisation. */
typedef struct ZubFilterILSSpec ZubFilterILSSpec;

/**
 * @name Size and set up the filter
 * @{
 */
/**
 * The bytes of the specification, the initialisation buffer and the work buffer, at any
 * alignment, and the initialisation. One specification serves one region size, and both channel
 * counts. `dataType` is zubType8u. The initialisation buffer is free once Init returns.
 *
 * @retval zubErrBadArgument   The penalty is neither of the two.
 * @retval zubErrSize          The region's width or height is below 1, or the transform cannot
 *                             be planned for it.
 * @retval zubErrDataType      The type is not zubType8u.
 * @retval zubErrNumChannels   The channels are not 1 or 3.
 * @retval zubErrNullPtr       An output, `pSpec` or `pInitBuf` is null.
 * @retval zubErrZeroParameter Init only: Welsch with sigma 0, or Charbonnier with epsilon 0 and a
 *                             power below 2, whose slope at 0 is infinite.
 * @retval zubErrTooBig        A size does not fit an int.
 */
ZUB_API ZubResult zubiFilterILSGetBufferSize(ZubILSPenalty penalty, ZubRoiSize roiSize,
                                             ZubDataType dataType, int numChannels, int* pSpecSize,
                                             int* pInitBufSize, int* pBufferSize);
ZUB_API ZubResult zubiFilterILSInit(ZubILSPenalty penalty, ZubRoiSize roiSize, ZubDataType dataType,
                                    int numChannels, double lambda, double epsilon, double power,
                                    double sigma, ZubFilterILSSpec* pSpec, uint8_t* pInitBuf);
/** @} */

/**
 * @name Filter
 * @{
 */
/**
 * The region is the one given to Init. `pDst` may equal `pSrc` with the same step.
 *
 * @retval zubErrNullPtr     An image, `pSpec` or the buffer is null.
 * @retval zubErrStep        A step is negative.
 * @retval zubErrSize        The region's width or height is below 1.
 * @retval zubErrBadArgument `nIter` is negative.
 */
ZUB_API ZubResult zubiFilterILS_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                       ZubRoiSize roiSize, int nIter, const ZubFilterILSSpec* pSpec,
                                       uint8_t* pBuffer);
ZUB_API ZubResult zubiFilterILS_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                       ZubRoiSize roiSize, int nIter, const ZubFilterILSSpec* pSpec,
                                       uint8_t* pBuffer);
/** @} */

ZUB_END_DECLS

#endif
