/**
 * @file
 * Alpha compositing, premultiplication and colour keys.
 *
 * Let a and b be a colour of the first and of the second source, and A and B their alphas as
 * fractions of M, the type's maximum (1 for 32f). In place, `pSrcDst` is the second source.
 *
 * | Operation | Straight colours            | Premultiplied colours   |
 * |-----------|-----------------------------|-------------------------|
 * | over      | a A + b B (1 - A)           | a + b (1 - A)           |
 * | in        | a A B                       | a B                     |
 * | out       | a A (1 - B)                 | a (1 - B)               |
 * | atop      | a A B + b B (1 - A)         | a B + b (1 - A)         |
 * | xor       | a A (1 - B) + b B (1 - A)   | a (1 - B) + b (1 - A)   |
 * | plus      | a A + b B                   | a + b                   |
 *
 * The results are premultiplied in both cases. Integer results saturate if the alphas are not
 * negative; 32f is never clamped. In 8u and 16u, plus and the premultiplied types give the nearest
 * integer. Other integer results are within one of it, and in 8u and 16u which way they go close to
 * a half depends on the layout and on the place in the row, though never on the address.
 * Floating-point steps use the caller's rounding mode.
 *
 * Except by the `zubiCompColorKey` functions, steps are not checked.
 */
#ifndef ZUBIP_ALPHA_H
#define ZUBIP_ALPHA_H

#include "types.h"

ZUB_BEGIN_DECLS

/**
 * @name Composite images that carry their own alpha
 * @{
 */
/**
 * The fourth channel (`AC4`) or plane (`AP4`) of the destination receives the composite alpha: the
 * premultiplied formula applied to the two alphas. `AC1` images hold alphas alone.
 *
 * @retval zubErrNullPtr   A pointer, or one of the four planes of an image, is null.
 * @retval zubErrSize      The width or the height is below 1.
 * @retval zubErrAlphaType `alphaType` is not one of the twelve.
 */
ZUB_API ZubResult zubiAlphaComp_8u_AC1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                        int src2Step, uint8_t* pDst, int dstStep,
                                        ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaComp_8u_AC4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                        int src2Step, uint8_t* pDst, int dstStep,
                                        ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaComp_8u_AC4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                         int srcDstStep, ZubRoiSize roiSize,
                                         ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaComp_8u_AP4R(const uint8_t* const pSrc1[4], int src1Step,
                                        const uint8_t* const pSrc2[4], int src2Step,
                                        uint8_t* const pDst[4], int dstStep, ZubRoiSize roiSize,
                                        ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaComp_8u_AP4IR(const uint8_t* const pSrc[4], int srcStep,
                                         uint8_t* const pSrcDst[4], int srcDstStep,
                                         ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaComp_16u_AC1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                         int src2Step, uint16_t* pDst, int dstStep,
                                         ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaComp_16u_AC4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                         int src2Step, uint16_t* pDst, int dstStep,
                                         ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaComp_16u_AC4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                          int srcDstStep, ZubRoiSize roiSize,
                                          ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaComp_16u_AP4R(const uint16_t* const pSrc1[4], int src1Step,
                                         const uint16_t* const pSrc2[4], int src2Step,
                                         uint16_t* const pDst[4], int dstStep, ZubRoiSize roiSize,
                                         ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaComp_16u_AP4IR(const uint16_t* const pSrc[4], int srcStep,
                                          uint16_t* const pSrcDst[4], int srcDstStep,
                                          ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaComp_16s_AC1R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                         int src2Step, int16_t* pDst, int dstStep,
                                         ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaComp_16s_AC4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                         int src2Step, int16_t* pDst, int dstStep,
                                         ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaComp_16s_AC4IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst,
                                          int srcDstStep, ZubRoiSize roiSize,
                                          ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaComp_32u_AC1R(const uint32_t* pSrc1, int src1Step, const uint32_t* pSrc2,
                                         int src2Step, uint32_t* pDst, int dstStep,
                                         ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaComp_32u_AC4R(const uint32_t* pSrc1, int src1Step, const uint32_t* pSrc2,
                                         int src2Step, uint32_t* pDst, int dstStep,
                                         ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaComp_32u_AC4IR(const uint32_t* pSrc, int srcStep, uint32_t* pSrcDst,
                                          int srcDstStep, ZubRoiSize roiSize,
                                          ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaComp_32s_AC1R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2,
                                         int src2Step, int32_t* pDst, int dstStep,
                                         ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaComp_32s_AC4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2,
                                         int src2Step, int32_t* pDst, int dstStep,
                                         ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaComp_32s_AC4IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst,
                                          int srcDstStep, ZubRoiSize roiSize,
                                          ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaComp_32f_AC1R(const float* pSrc1, int src1Step, const float* pSrc2,
                                         int src2Step, float* pDst, int dstStep, ZubRoiSize roiSize,
                                         ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaComp_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2,
                                         int src2Step, float* pDst, int dstStep, ZubRoiSize roiSize,
                                         ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaComp_32f_AC4IR(const float* pSrc, int srcStep, float* pSrcDst,
                                          int srcDstStep, ZubRoiSize roiSize,
                                          ZubAlphaType alphaType);
/** @} */

/**
 * @name Composite with a constant alpha for each image
 * @{
 */
/**
 * `C4` treats the fourth channel as a colour; `AC4` and `AP4` leave the destination's as it is. In
 * and out do not read the second source.
 *
 * @retval zubErrNullPtr   A pointer, or one of the four planes of an image, is null.
 * @retval zubErrSize      The width or the height is below 1.
 * @retval zubErrAlphaType `alphaType` is not one of the twelve.
 */
ZUB_API ZubResult zubiAlphaCompC_8u_C1R(const uint8_t* pSrc1, int src1Step, uint8_t alpha1,
                                        const uint8_t* pSrc2, int src2Step, uint8_t alpha2,
                                        uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                        ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t alpha1,
                                         uint8_t* pSrcDst, int srcDstStep, uint8_t alpha2,
                                         ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_8u_C3R(const uint8_t* pSrc1, int src1Step, uint8_t alpha1,
                                        const uint8_t* pSrc2, int src2Step, uint8_t alpha2,
                                        uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                        ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_8u_C3IR(const uint8_t* pSrc, int srcStep, uint8_t alpha1,
                                         uint8_t* pSrcDst, int srcDstStep, uint8_t alpha2,
                                         ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_8u_C4R(const uint8_t* pSrc1, int src1Step, uint8_t alpha1,
                                        const uint8_t* pSrc2, int src2Step, uint8_t alpha2,
                                        uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                        ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_8u_C4IR(const uint8_t* pSrc, int srcStep, uint8_t alpha1,
                                         uint8_t* pSrcDst, int srcDstStep, uint8_t alpha2,
                                         ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_8u_AC4R(const uint8_t* pSrc1, int src1Step, uint8_t alpha1,
                                         const uint8_t* pSrc2, int src2Step, uint8_t alpha2,
                                         uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                         ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_8u_AC4IR(const uint8_t* pSrc, int srcStep, uint8_t alpha1,
                                          uint8_t* pSrcDst, int srcDstStep, uint8_t alpha2,
                                          ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_8u_AP4R(const uint8_t* const pSrc1[4], int src1Step,
                                         uint8_t alpha1, const uint8_t* const pSrc2[4],
                                         int src2Step, uint8_t alpha2, uint8_t* const pDst[4],
                                         int dstStep, ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_8u_AP4IR(const uint8_t* const pSrc[4], int srcStep, uint8_t alpha1,
                                          uint8_t* const pSrcDst[4], int srcDstStep, uint8_t alpha2,
                                          ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_16u_C1R(const uint16_t* pSrc1, int src1Step, uint16_t alpha1,
                                         const uint16_t* pSrc2, int src2Step, uint16_t alpha2,
                                         uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                         ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_16u_C1IR(const uint16_t* pSrc, int srcStep, uint16_t alpha1,
                                          uint16_t* pSrcDst, int srcDstStep, uint16_t alpha2,
                                          ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_16u_C3R(const uint16_t* pSrc1, int src1Step, uint16_t alpha1,
                                         const uint16_t* pSrc2, int src2Step, uint16_t alpha2,
                                         uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                         ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_16u_C3IR(const uint16_t* pSrc, int srcStep, uint16_t alpha1,
                                          uint16_t* pSrcDst, int srcDstStep, uint16_t alpha2,
                                          ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_16u_C4R(const uint16_t* pSrc1, int src1Step, uint16_t alpha1,
                                         const uint16_t* pSrc2, int src2Step, uint16_t alpha2,
                                         uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                         ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_16u_C4IR(const uint16_t* pSrc, int srcStep, uint16_t alpha1,
                                          uint16_t* pSrcDst, int srcDstStep, uint16_t alpha2,
                                          ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_16u_AC4R(const uint16_t* pSrc1, int src1Step, uint16_t alpha1,
                                          const uint16_t* pSrc2, int src2Step, uint16_t alpha2,
                                          uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                          ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_16u_AC4IR(const uint16_t* pSrc, int srcStep, uint16_t alpha1,
                                           uint16_t* pSrcDst, int srcDstStep, uint16_t alpha2,
                                           ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_16u_AP4R(const uint16_t* const pSrc1[4], int src1Step,
                                          uint16_t alpha1, const uint16_t* const pSrc2[4],
                                          int src2Step, uint16_t alpha2, uint16_t* const pDst[4],
                                          int dstStep, ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_16u_AP4IR(const uint16_t* const pSrc[4], int srcStep,
                                           uint16_t alpha1, uint16_t* const pSrcDst[4],
                                           int srcDstStep, uint16_t alpha2, ZubRoiSize roiSize,
                                           ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_16s_C1R(const int16_t* pSrc1, int src1Step, int16_t alpha1,
                                         const int16_t* pSrc2, int src2Step, int16_t alpha2,
                                         int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                         ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_16s_C1IR(const int16_t* pSrc, int srcStep, int16_t alpha1,
                                          int16_t* pSrcDst, int srcDstStep, int16_t alpha2,
                                          ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_32u_C1R(const uint32_t* pSrc1, int src1Step, uint32_t alpha1,
                                         const uint32_t* pSrc2, int src2Step, uint32_t alpha2,
                                         uint32_t* pDst, int dstStep, ZubRoiSize roiSize,
                                         ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_32u_C1IR(const uint32_t* pSrc, int srcStep, uint32_t alpha1,
                                          uint32_t* pSrcDst, int srcDstStep, uint32_t alpha2,
                                          ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_32s_C1R(const int32_t* pSrc1, int src1Step, int32_t alpha1,
                                         const int32_t* pSrc2, int src2Step, int32_t alpha2,
                                         int32_t* pDst, int dstStep, ZubRoiSize roiSize,
                                         ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_32s_C1IR(const int32_t* pSrc, int srcStep, int32_t alpha1,
                                          int32_t* pSrcDst, int srcDstStep, int32_t alpha2,
                                          ZubRoiSize roiSize, ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_32f_C1R(const float* pSrc1, int src1Step, float alpha1,
                                         const float* pSrc2, int src2Step, float alpha2,
                                         float* pDst, int dstStep, ZubRoiSize roiSize,
                                         ZubAlphaType alphaType);
ZUB_API ZubResult zubiAlphaCompC_32f_C1IR(const float* pSrc, int srcStep, float alpha1,
                                          float* pSrcDst, int srcDstStep, float alpha2,
                                          ZubRoiSize roiSize, ZubAlphaType alphaType);
/** @} */

/**
 * @name Premultiply by each pixel's alpha
 * @{
 */
/**
 * Each colour becomes the integer nearest to colour * alpha / M. The destination's alpha becomes
 * the source's.
 *
 * @retval zubErrNullPtr   A pointer, or one of the four planes of an image, is null.
 * @retval zubErrSize      The width or the height is below 1.
 */
ZUB_API ZubResult zubiAlphaPremul_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                          int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremul_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremul_8u_AP4R(const uint8_t* const pSrc[4], int srcStep,
                                          uint8_t* const pDst[4], int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremul_8u_AP4IR(uint8_t* const pSrcDst[4], int srcDstStep,
                                           ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremul_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremul_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremul_16u_AP4R(const uint16_t* const pSrc[4], int srcStep,
                                           uint16_t* const pDst[4], int dstStep,
                                           ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremul_16u_AP4IR(uint16_t* const pSrcDst[4], int srcDstStep,
                                            ZubRoiSize roiSize);
/** @} */

/**
 * @name Premultiply by a constant alpha
 * @{
 */
/**
 * Each colour becomes the integer nearest to colour * alpha / M. `C4` treats the fourth channel as
 * a colour; `AC4` and `AP4` set the destination's to `alpha`.
 *
 * @retval zubErrNullPtr   A pointer, or one of the four planes of an image, is null.
 * @retval zubErrSize      The width or the height is below 1.
 */
ZUB_API ZubResult zubiAlphaPremulC_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t alpha,
                                          uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremulC_8u_C1IR(uint8_t alpha, uint8_t* pSrcDst, int srcDstStep,
                                           ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremulC_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t alpha,
                                          uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremulC_8u_C3IR(uint8_t alpha, uint8_t* pSrcDst, int srcDstStep,
                                           ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremulC_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t alpha,
                                          uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremulC_8u_C4IR(uint8_t alpha, uint8_t* pSrcDst, int srcDstStep,
                                           ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremulC_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t alpha,
                                           uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremulC_8u_AC4IR(uint8_t alpha, uint8_t* pSrcDst, int srcDstStep,
                                            ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremulC_8u_AP4R(const uint8_t* const pSrc[4], int srcStep, uint8_t alpha,
                                           uint8_t* const pDst[4], int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremulC_8u_AP4IR(uint8_t alpha, uint8_t* const pSrcDst[4],
                                            int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremulC_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t alpha,
                                           uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremulC_16u_C1IR(uint16_t alpha, uint16_t* pSrcDst, int srcDstStep,
                                            ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremulC_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t alpha,
                                           uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremulC_16u_C3IR(uint16_t alpha, uint16_t* pSrcDst, int srcDstStep,
                                            ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremulC_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t alpha,
                                           uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremulC_16u_C4IR(uint16_t alpha, uint16_t* pSrcDst, int srcDstStep,
                                            ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremulC_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t alpha,
                                            uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremulC_16u_AC4IR(uint16_t alpha, uint16_t* pSrcDst, int srcDstStep,
                                             ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremulC_16u_AP4R(const uint16_t* const pSrc[4], int srcStep,
                                            uint16_t alpha, uint16_t* const pDst[4], int dstStep,
                                            ZubRoiSize roiSize);
ZUB_API ZubResult zubiAlphaPremulC_16u_AP4IR(uint16_t alpha, uint16_t* const pSrcDst[4],
                                             int srcDstStep, ZubRoiSize roiSize);
/** @} */

/**
 * @name Lay an image over another, with one colour transparent
 * @{
 */
/**
 * dst = src2 where all channels of src1 equal `colorKey`, and src1 elsewhere.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    The width or the height is below 1.
 * @retval zubErrStep    A step is below 1.
 */
ZUB_API ZubResult zubiCompColorKey_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                          int src2Step, uint8_t* pDst, int dstStep,
                                          ZubRoiSize roiSize, uint8_t colorKey);
ZUB_API ZubResult zubiCompColorKey_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                          int src2Step, uint8_t* pDst, int dstStep,
                                          ZubRoiSize roiSize, const uint8_t colorKey[3]);
ZUB_API ZubResult zubiCompColorKey_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                          int src2Step, uint8_t* pDst, int dstStep,
                                          ZubRoiSize roiSize, const uint8_t colorKey[4]);
ZUB_API ZubResult zubiCompColorKey_16u_C1R(const uint16_t* pSrc1, int src1Step,
                                           const uint16_t* pSrc2, int src2Step, uint16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, uint16_t colorKey);
ZUB_API ZubResult zubiCompColorKey_16u_C3R(const uint16_t* pSrc1, int src1Step,
                                           const uint16_t* pSrc2, int src2Step, uint16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize,
                                           const uint16_t colorKey[3]);
ZUB_API ZubResult zubiCompColorKey_16u_C4R(const uint16_t* pSrc1, int src1Step,
                                           const uint16_t* pSrc2, int src2Step, uint16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize,
                                           const uint16_t colorKey[4]);
ZUB_API ZubResult zubiCompColorKey_16s_C1R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                           int src2Step, int16_t* pDst, int dstStep,
                                           ZubRoiSize roiSize, int16_t colorKey);
ZUB_API ZubResult zubiCompColorKey_16s_C3R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                           int src2Step, int16_t* pDst, int dstStep,
                                           ZubRoiSize roiSize, const int16_t colorKey[3]);
ZUB_API ZubResult zubiCompColorKey_16s_C4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                           int src2Step, int16_t* pDst, int dstStep,
                                           ZubRoiSize roiSize, const int16_t colorKey[4]);
/** @} */

/**
 * Composites with constant alphas and one transparent colour. Where all four channels of the first
 * source equal `colorKey`, the destination gets the colours of the second. Its alpha is kept.
 *
 * @retval zubErrNullPtr   A pointer is null.
 * @retval zubErrSize      The width or the height is below 1.
 * @retval zubErrAlphaType `alphaType` is not one of the six straight types.
 */
ZUB_API ZubResult zubiAlphaCompColorKey_8u_AC4R(const uint8_t* pSrc1, int src1Step, uint8_t alpha1,
                                                const uint8_t* pSrc2, int src2Step, uint8_t alpha2,
                                                uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                                const uint8_t colorKey[4], ZubAlphaType alphaType);

ZUB_END_DECLS

#endif
