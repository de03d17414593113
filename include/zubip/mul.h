/**
 * @file
 * Multiplication.
 *
 * The `Sfs` forms multiply the exact product by 2^-scaleFactor, round half to even and saturate;
 * every scale factor is valid. The 32f forms make one multiplication in the caller's floating-point
 * mode. `AC4` writes the destination's alpha back unchanged.
 *
 * Only the normalised products check steps; elsewhere they may be zero or negative. Neither steps
 * nor pointers need any alignment. Rows are done from top to bottom. The destination may be one of
 * the sources.
 */
#ifndef ZUBIP_MUL_H
#define ZUBIP_MUL_H

#include "types.h"

/* Multiplies images pixel by pixel, by a second image or by one constant per channel, and stores
   each result in the pixel type of the sources. The families differ in how they bring the product
   back into range: by a power of two, by division by full scale, by plain float arithmetic, or by
   a double constant with a chosen rounding. Each call stands alone and reports through its
   ZubResult; no specification or work buffer is passed. The caller's floating-point mode is the
   one outside state that can change results. Argument checks and their order vary between families
   and channel layouts, so a caller should not rely on one order everywhere. */
ZUB_BEGIN_DECLS

/**
 * @name Multiply two images
 * @{
 */
/**
 * dst = src1 * src2, or in place srcDst = src * srcDst.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    The width or the height is below 1. `C3` and `C4` test the width before the
 *                       pointers.
 */
ZUB_API ZubResult zubiMul_8u_C1RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                    int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                    int scaleFactor);
/* Steps and region are 64-bit here, while the scale factor stays an int. The arithmetic is that of
   the int form: 200 * 3 = 600 gives 150 at scale factor 2, and at scale factor 1 the 300 saturates
   to 255. */
ZUB_API ZubResult zubiMul_8u_C1RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2,
                                      int64_t src2Step, uint8_t* pDst, int64_t dstStep,
                                      ZubRoiSizeL roiSize, int scaleFactor);
/* With width 0 and a null pointer this returns zubErrSize, where the C1 form returns
   zubErrNullPtr. With a height of 0 and a null pointer it is still zubErrNullPtr, since just the
   width is moved ahead. */
ZUB_API ZubResult zubiMul_8u_C3RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                    int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                    int scaleFactor);
/* Halves go to the even neighbour: at scale factor 1 a product of 5 is 2.5 and gives 2, while 7 is
   3.5 and gives 4. Adding a half and shifting would give 3 for the first. */
ZUB_API ZubResult zubiMul_8u_C3RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2,
                                      int64_t src2Step, uint8_t* pDst, int64_t dstStep,
                                      ZubRoiSizeL roiSize, int scaleFactor);
/* The fourth channel is multiplied like the other three. Where it holds alpha that must survive,
   the AC4 form is the one to call. */
ZUB_API ZubResult zubiMul_8u_C4RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                    int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                    int scaleFactor);
ZUB_API ZubResult zubiMul_8u_C4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2,
                                      int64_t src2Step, uint8_t* pDst, int64_t dstStep,
                                      ZubRoiSizeL roiSize, int scaleFactor);
/* The alpha in the result is the destination's old one, not a copy of either source's. As it is
   written back, the destination must be readable beforehand, and a change made to alpha by another
   thread during the call can be lost. */
ZUB_API ZubResult zubiMul_8u_AC4RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                     int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiMul_8u_AC4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2,
                                       int64_t src2Step, uint8_t* pDst, int64_t dstStep,
                                       ZubRoiSizeL roiSize, int scaleFactor);
/* A source step of 0 is accepted and applies one source row to every row of the image, for
   instance a row of column weights. A negative step walks upwards, so its pointer must address the
   row that is to be used first. */
ZUB_API ZubResult zubiMul_8u_C1IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                     int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiMul_8u_C1IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst,
                                       int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* A negative scale factor enlarges the product: at -1, 10 * 10 = 100 becomes 200, and at -2 it
   becomes 400 and saturates to 255. */
ZUB_API ZubResult zubiMul_8u_C3IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                     int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiMul_8u_C3IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst,
                                       int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* Large scale factors are valid but empty the image. The greatest 8u product, 65025, is about
   0.992 at scale factor 16 and gives 1; at 17 it is about 0.496, so from there on each result is
   0. */
ZUB_API ZubResult zubiMul_8u_C4IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                     int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiMul_8u_C4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst,
                                       int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* Three channels of pSrcDst serve as both factor and result, while its fourth is carried through.
   The fourth channel of pSrc has no effect on the outcome. */
ZUB_API ZubResult zubiMul_8u_AC4IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                      int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiMul_8u_AC4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);

/* The product can reach 65535 * 65535 = 4294836225, which is beyond a signed 32-bit integer. The
   exact product must therefore be held in at least 32 unsigned bits before it is scaled. */
ZUB_API ZubResult zubiMul_16u_C1RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                     int src2Step, uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiMul_16u_C1RSfs_L(const uint16_t* pSrc1, int64_t src1Step,
                                       const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst,
                                       int64_t dstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* Scale factor 16 is close to a full-scale product but not equal to it: 65535 * 65535 gives 65534.
   zubiMulScale_16u_C3R divides by 65535 instead and gives 65535. */
ZUB_API ZubResult zubiMul_16u_C3RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                     int src2Step, uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
/* The steps are in bytes and may be odd even though the elements are 16 bits wide, so code behind
   this declaration cannot assume aligned loads. */
ZUB_API ZubResult zubiMul_16u_C3RSfs_L(const uint16_t* pSrc1, int64_t src1Step,
                                       const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst,
                                       int64_t dstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiMul_16u_C4RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                     int src2Step, uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiMul_16u_C4RSfs_L(const uint16_t* pSrc1, int64_t src1Step,
                                       const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst,
                                       int64_t dstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* Passing the first source as the destination is allowed and then keeps that source's alpha. With
   a separate destination, its alpha has to be set before or after the call. */
ZUB_API ZubResult zubiMul_16u_AC4RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                      int src2Step, uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiMul_16u_AC4RSfs_L(const uint16_t* pSrc1, int64_t src1Step,
                                        const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst,
                                        int64_t dstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* Without scaling most of the 16-bit range saturates quickly: 300 * 300 = 90000 gives 65535 at
   scale factor 0 and 45000 at scale factor 1. */
ZUB_API ZubResult zubiMul_16u_C1IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                      int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiMul_16u_C1IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiMul_16u_C3IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                      int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
/* A negative srcDstStep needs pSrcDst at the row to be handled first, usually the bottom one. The
   sign is not tested, so a wrong starting pointer is not reported. */
ZUB_API ZubResult zubiMul_16u_C3IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiMul_16u_C4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                      int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiMul_16u_C4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiMul_16u_AC4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                       int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiMul_16u_AC4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst,
                                         int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);

/* The signed extremes are uneven. -32768 * -32768 = 1073741824 is 32768 at scale factor 15 and
   saturates to 32767, while -32768 * 32767 gives exactly -32767 there. */
ZUB_API ZubResult zubiMul_16s_C1RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                     int src2Step, int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiMul_16s_C1RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2,
                                       int64_t src2Step, int16_t* pDst, int64_t dstStep,
                                       ZubRoiSizeL roiSize, int scaleFactor);
/* Rounding to even is symmetric about zero: at scale factor 1 a product of -5 is -2.5 and gives
   -2, and -7 is -3.5 and gives -4. A plain arithmetic right shift would give -3 for the first. */
ZUB_API ZubResult zubiMul_16s_C3RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                     int src2Step, int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiMul_16s_C3RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2,
                                       int64_t src2Step, int16_t* pDst, int64_t dstStep,
                                       ZubRoiSizeL roiSize, int scaleFactor);
/* The greatest product is 2^30, so at scale factor 31 it is exactly a half and goes to the even 0.
   Larger scale factors give 0 for every pair of inputs. */
ZUB_API ZubResult zubiMul_16s_C4RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                     int src2Step, int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiMul_16s_C4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2,
                                       int64_t src2Step, int16_t* pDst, int64_t dstStep,
                                       ZubRoiSizeL roiSize, int scaleFactor);
/* Saturation applies to each colour channel on its own, so 300 * 200 = 60000 stores 32767 in one
   channel while its neighbours keep their exact values; ratios between colours can change. */
ZUB_API ZubResult zubiMul_16s_AC4RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                      int src2Step, int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiMul_16s_AC4RSfs_L(const int16_t* pSrc1, int64_t src1Step,
                                        const int16_t* pSrc2, int64_t src2Step, int16_t* pDst,
                                        int64_t dstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* The old content of pSrcDst is lost, so a result that saturated cannot be recomputed with a
   larger scale factor. Choose it beforehand: 300 * 200 needs 1 to fit, which gives 30000. */
ZUB_API ZubResult zubiMul_16s_C1IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst,
                                      int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiMul_16s_C1IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiMul_16s_C3IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst,
                                      int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiMul_16s_C3IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiMul_16s_C4IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst,
                                      int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiMul_16s_C4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiMul_16s_AC4IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst,
                                       int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiMul_16s_AC4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst,
                                         int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);

/* There is no scale factor and no clamping. In the default mode 1e30 * 1e10 overflows to infinity,
   and 0 times infinity gives NaN, so callers that need a bounded range must limit the values
   themselves. */
ZUB_API ZubResult zubiMul_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2,
                                  int src2Step, float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMul_32f_C1R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2,
                                    int64_t src2Step, float* pDst, int64_t dstStep,
                                    ZubRoiSizeL roiSize);
/* The test order of the integer C3 form holds here too: the width comes before the pointers, then
   the rest. */
ZUB_API ZubResult zubiMul_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2,
                                  int src2Step, float* pDst, int dstStep, ZubRoiSize roiSize);
/* A product such as 1e-30 * 1e-10 is subnormal in single precision. Whether it survives or becomes
   0 depends on the mode the calling thread has set, so equal inputs can differ between threads. */
ZUB_API ZubResult zubiMul_32f_C3R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2,
                                    int64_t src2Step, float* pDst, int64_t dstStep,
                                    ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiMul_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2,
                                  int src2Step, float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMul_32f_C4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2,
                                    int64_t src2Step, float* pDst, int64_t dstStep,
                                    ZubRoiSizeL roiSize);
/* The old alpha goes back as it was, with no multiplication, so it does not depend on the rounding
   mode. */
ZUB_API ZubResult zubiMul_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2,
                                   int src2Step, float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMul_32f_AC4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2,
                                     int64_t src2Step, float* pDst, int64_t dstStep,
                                     ZubRoiSizeL roiSize);
/* Repeated calls build up rounding error, since each stores a single-precision result that the
   next one reads. */
ZUB_API ZubResult zubiMul_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiMul_32f_C1IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst,
                                     int64_t srcDstStep, ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiMul_32f_C3IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiMul_32f_C3IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst,
                                     int64_t srcDstStep, ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiMul_32f_C4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiMul_32f_C4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst,
                                     int64_t srcDstStep, ZubRoiSizeL roiSize);
/* To multiply colour by a float mask, the mask must itself have four channels per pixel; a
   one-channel mask would be read with the wrong pixel spacing. */
ZUB_API ZubResult zubiMul_32f_AC4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiMul_32f_AC4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst,
                                      int64_t srcDstStep, ZubRoiSizeL roiSize);
/** @} */

/**
 * @name Multiply by a constant
 * @{
 */
/**
 * dst = src * value, with one value for each channel.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiMulC_8u_C1RSfs(const uint8_t* pSrc, int srcStep, uint8_t value, uint8_t* pDst,
                                     int dstStep, ZubRoiSize roiSize, int scaleFactor);
/* The constant has the pixel's type, so it is converted before the call: an argument of 300
   arrives as 44. For a factor above 255 lower the scale factor, as with 150 at -1 for 300. */
ZUB_API ZubResult zubiMulC_8u_C1RSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t value,
                                       uint8_t* pDst, int64_t dstStep, ZubRoiSizeL roiSize,
                                       int scaleFactor);
/* Fractions are made from the constant and the scale factor together. A value of 3 at scale factor
   2 multiplies by 0.75: 100 gives 75, and 101 gives 75.75 and so 76. The scale factor is shared,
   so the three constants must be chosen for the same power of two. */
ZUB_API ZubResult zubiMulC_8u_C3RSfs(const uint8_t* pSrc, int srcStep, const uint8_t value[3],
                                     uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiMulC_8u_C3RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t value[3],
                                       uint8_t* pDst, int64_t dstStep, ZubRoiSizeL roiSize,
                                       int scaleFactor);
/* The bound in the parameter is not enforced, because C and C++ pass such an array as a pointer.
   An array made for the C3 form is one element short here, and the fourth would be read beyond its
   end. */
ZUB_API ZubResult zubiMulC_8u_C4RSfs(const uint8_t* pSrc, int srcStep, const uint8_t value[4],
                                     uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiMulC_8u_C4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t value[4],
                                       uint8_t* pDst, int64_t dstStep, ZubRoiSizeL roiSize,
                                       int scaleFactor);
/* Three constants suffice because alpha is not scaled. With constants of 1 and scale factor 0 the
   call copies the colours and leaves the destination's alpha in place. */
ZUB_API ZubResult zubiMulC_8u_AC4RSfs(const uint8_t* pSrc, int srcStep, const uint8_t value[3],
                                      uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiMulC_8u_AC4RSfs_L(const uint8_t* pSrc, int64_t srcStep,
                                        const uint8_t value[3], uint8_t* pDst, int64_t dstStep,
                                        ZubRoiSizeL roiSize, int scaleFactor);
/* The constant comes first in the in-place forms, before the image; the other forms take it after
   the source step. */
ZUB_API ZubResult zubiMulC_8u_C1IRSfs(uint8_t value, uint8_t* pSrcDst, int srcDstStep,
                                      ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiMulC_8u_C1IRSfs_L(uint8_t value, uint8_t* pSrcDst, int64_t srcDstStep,
                                        ZubRoiSizeL roiSize, int scaleFactor);
/* The width-first test of the two-image C3 and C4 forms is not listed for the constant forms, so
   code that expects zubErrSize for a zero width together with a null pointer should not be carried
   over. */
ZUB_API ZubResult zubiMulC_8u_C3IRSfs(const uint8_t value[3], uint8_t* pSrcDst, int srcDstStep,
                                      ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiMulC_8u_C3IRSfs_L(const uint8_t value[3], uint8_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiMulC_8u_C4IRSfs(const uint8_t value[4], uint8_t* pSrcDst, int srcDstStep,
                                      ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiMulC_8u_C4IRSfs_L(const uint8_t value[4], uint8_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* Halves alternate with the parity of the result: at value 3 and scale factor 1, 101 gives 151.5
   and so 152, while 103 gives 154.5 and so 154. */
ZUB_API ZubResult zubiMulC_8u_AC4IRSfs(const uint8_t value[3], uint8_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiMulC_8u_AC4IRSfs_L(const uint8_t value[3], uint8_t* pSrcDst,
                                         int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);

/* Scale factor 16 turns the constant into a fraction of 65536: 49152 stands for 0.75, and 1000
   gives 750. A factor of exactly 1 is not within reach there, as 65535 is the largest constant;
   use value 1 with scale factor 0. */
ZUB_API ZubResult zubiMulC_16u_C1RSfs(const uint16_t* pSrc, int srcStep, uint16_t value,
                                      uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiMulC_16u_C1RSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t value,
                                        uint16_t* pDst, int64_t dstStep, ZubRoiSizeL roiSize,
                                        int scaleFactor);
/* One channel can be cleared by a constant of 0 while the others are scaled, as each channel has
   its own constant. */
ZUB_API ZubResult zubiMulC_16u_C3RSfs(const uint16_t* pSrc, int srcStep, const uint16_t value[3],
                                      uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiMulC_16u_C3RSfs_L(const uint16_t* pSrc, int64_t srcStep,
                                        const uint16_t value[3], uint16_t* pDst, int64_t dstStep,
                                        ZubRoiSizeL roiSize, int scaleFactor);
/* To keep the fourth channel while scaling the rest, its constant has to be 2^scaleFactor, for
   instance 256 at scale factor 8. From scale factor 16 on that no longer fits 16 bits, and the AC4
   form is needed. */
ZUB_API ZubResult zubiMulC_16u_C4RSfs(const uint16_t* pSrc, int srcStep, const uint16_t value[4],
                                      uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiMulC_16u_C4RSfs_L(const uint16_t* pSrc, int64_t srcStep,
                                        const uint16_t value[4], uint16_t* pDst, int64_t dstStep,
                                        ZubRoiSizeL roiSize, int scaleFactor);
/* The array is indexed by colour channel and holds no entry for alpha; a fourth entry, if there is
   one, has no part in the result. */
ZUB_API ZubResult zubiMulC_16u_AC4RSfs(const uint16_t* pSrc, int srcStep, const uint16_t value[3],
                                       uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       int scaleFactor);
ZUB_API ZubResult zubiMulC_16u_AC4RSfs_L(const uint16_t* pSrc, int64_t srcStep,
                                         const uint16_t value[3], uint16_t* pDst, int64_t dstStep,
                                         ZubRoiSizeL roiSize, int scaleFactor);
/* A scale factor of 33 or more clears the image whatever the constant, since even 4294836225 /
   2^33 is just below a half. */
ZUB_API ZubResult zubiMulC_16u_C1IRSfs(uint16_t value, uint16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiMulC_16u_C1IRSfs_L(uint16_t value, uint16_t* pSrcDst, int64_t srcDstStep,
                                         ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiMulC_16u_C3IRSfs(const uint16_t value[3], uint16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiMulC_16u_C3IRSfs_L(const uint16_t value[3], uint16_t* pSrcDst,
                                         int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiMulC_16u_C4IRSfs(const uint16_t value[4], uint16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiMulC_16u_C4IRSfs_L(const uint16_t value[4], uint16_t* pSrcDst,
                                         int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiMulC_16u_AC4IRSfs(const uint16_t value[3], uint16_t* pSrcDst, int srcDstStep,
                                        ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiMulC_16u_AC4IRSfs_L(const uint16_t value[3], uint16_t* pSrcDst,
                                          int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);

/* A negative constant flips the sign, and the lowest input has no positive counterpart: -32768 *
   -1 = 32768 is stored as 32767. Negating twice therefore does not restore it. */
ZUB_API ZubResult zubiMulC_16s_C1RSfs(const int16_t* pSrc, int srcStep, int16_t value,
                                      int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiMulC_16s_C1RSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t value,
                                        int16_t* pDst, int64_t dstStep, ZubRoiSizeL roiSize,
                                        int scaleFactor);
/* Constants of mixed sign are fine under one scale factor. At scale factor 1, an input of 5 gives
   2 with the constant 1 and -2 with the constant -1. */
ZUB_API ZubResult zubiMulC_16s_C3RSfs(const int16_t* pSrc, int srcStep, const int16_t value[3],
                                      int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiMulC_16s_C3RSfs_L(const int16_t* pSrc, int64_t srcStep,
                                        const int16_t value[3], int16_t* pDst, int64_t dstStep,
                                        ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiMulC_16s_C4RSfs(const int16_t* pSrc, int srcStep, const int16_t value[4],
                                      int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiMulC_16s_C4RSfs_L(const int16_t* pSrc, int64_t srcStep,
                                        const int16_t value[4], int16_t* pDst, int64_t dstStep,
                                        ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiMulC_16s_AC4RSfs(const int16_t* pSrc, int srcStep, const int16_t value[3],
                                       int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       int scaleFactor);
ZUB_API ZubResult zubiMulC_16s_AC4RSfs_L(const int16_t* pSrc, int64_t srcStep,
                                         const int16_t value[3], int16_t* pDst, int64_t dstStep,
                                         ZubRoiSizeL roiSize, int scaleFactor);
/* The constant must lie within -32768 to 32767 before the call. For a factor of 40000 pass 20000
   with scale factor -1. */
ZUB_API ZubResult zubiMulC_16s_C1IRSfs(int16_t value, int16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiMulC_16s_C1IRSfs_L(int16_t value, int16_t* pSrcDst, int64_t srcDstStep,
                                         ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiMulC_16s_C3IRSfs(const int16_t value[3], int16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiMulC_16s_C3IRSfs_L(const int16_t value[3], int16_t* pSrcDst,
                                         int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiMulC_16s_C4IRSfs(const int16_t value[4], int16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiMulC_16s_C4IRSfs_L(const int16_t value[4], int16_t* pSrcDst,
                                         int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* Both the image and the constants count as pointers for zubErrNullPtr, although just the image is
   written. */
ZUB_API ZubResult zubiMulC_16s_AC4IRSfs(const int16_t value[3], int16_t* pSrcDst, int srcDstStep,
                                        ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiMulC_16s_AC4IRSfs_L(const int16_t value[3], int16_t* pSrcDst,
                                          int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);

/* The constant is already single precision, so 0.1 arrives as the nearest float. When the factor
   must keep double precision, the zubiMulC64f forms take it as a double. */
ZUB_API ZubResult zubiMulC_32f_C1R(const float* pSrc, int srcStep, float value, float* pDst,
                                   int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulC_32f_C1R_L(const float* pSrc, int64_t srcStep, float value, float* pDst,
                                     int64_t dstStep, ZubRoiSizeL roiSize);
/* A constant of 0 does not clear every pixel: infinity or NaN in the source gives NaN, and a
   negative input gives -0. */
ZUB_API ZubResult zubiMulC_32f_C3R(const float* pSrc, int srcStep, const float value[3],
                                   float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulC_32f_C3R_L(const float* pSrc, int64_t srcStep, const float value[3],
                                     float* pDst, int64_t dstStep, ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiMulC_32f_C4R(const float* pSrc, int srcStep, const float value[4],
                                   float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulC_32f_C4R_L(const float* pSrc, int64_t srcStep, const float value[4],
                                     float* pDst, int64_t dstStep, ZubRoiSizeL roiSize);
/* Premultiplying colours by one opacity fits this form: pass the opacity three times, and the
   destination's alpha remains to be set by other means. */
ZUB_API ZubResult zubiMulC_32f_AC4R(const float* pSrc, int srcStep, const float value[3],
                                    float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulC_32f_AC4R_L(const float* pSrc, int64_t srcStep, const float value[3],
                                      float* pDst, int64_t dstStep, ZubRoiSizeL roiSize);
/* Dividing by multiplying with a reciprocal rounds twice, once for the reciprocal and once for the
   product, so the result can differ in the last bit from a true division. */
ZUB_API ZubResult zubiMulC_32f_C1IR(float value, float* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulC_32f_C1IR_L(float value, float* pSrcDst, int64_t srcDstStep,
                                      ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiMulC_32f_C3IR(const float value[3], float* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulC_32f_C3IR_L(const float value[3], float* pSrcDst, int64_t srcDstStep,
                                      ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiMulC_32f_C4IR(const float value[4], float* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulC_32f_C4IR_L(const float value[4], float* pSrcDst, int64_t srcDstStep,
                                      ZubRoiSizeL roiSize);
/* Here the constants are the first argument, while zubiMulC64f_32f_C3IR takes them after the step;
   the two calls cannot be exchanged by name alone. */
ZUB_API ZubResult zubiMulC_32f_AC4IR(const float value[3], float* pSrcDst, int srcDstStep,
                                     ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulC_32f_AC4IR_L(const float value[3], float* pSrcDst, int64_t srcDstStep,
                                       ZubRoiSizeL roiSize);
/** @} */

/**
 * @name Multiply two images as fractions of full scale
 * @{
 */
/**
 * dst = floor(src1 * src2 / max), where max is 255 or 65535.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrStep    A step is below 1.
 * @retval zubErrSize    The width or the height is below 1. `C3` and `C4` test this first.
 */
ZUB_API ZubResult zubiMulScale_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                      int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
/* With a zero width and a zero step this returns zubErrSize, because the size is tested first; the
   C1 and AC4 forms return zubErrStep for the same arguments. */
ZUB_API ZubResult zubiMulScale_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                      int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
/* The result is never above the smaller factor, so no saturation is needed. 255 acts as one: 255 *
   x / 255 gives x exactly, which a shift by 8 would not, as 65025 / 256 gives 254. */
ZUB_API ZubResult zubiMulScale_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                      int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
/* The quotient is cut, not rounded: 1 * 254 / 255 is about 0.996 and gives 0. Repeated products
   therefore drift downwards. */
ZUB_API ZubResult zubiMulScale_8u_AC4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                       int src2Step, uint8_t* pDst, int dstStep,
                                       ZubRoiSize roiSize);
/* The step test asks just for a value of at least 1. A step shorter than the row passes it and
   makes rows overlap, so the row length remains the caller's duty. */
ZUB_API ZubResult zubiMulScale_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                       int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulScale_8u_C3IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                       int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulScale_8u_C4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                       int srcDstStep, ZubRoiSize roiSize);
/* Bottom-up images with negative steps, which zubiMul_8u_AC4IRSfs accepts, are refused here with
   zubErrStep. */
ZUB_API ZubResult zubiMulScale_8u_AC4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                        int srcDstStep, ZubRoiSize roiSize);

/* Half scale times half scale shows the cut: 32768 * 32768 = 1073741824, divided by 65535 is about
   16384.25 and gives 16384. At full scale the product needs all 32 unsigned bits before the
   division. */
ZUB_API ZubResult zubiMulScale_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                       int src2Step, uint16_t* pDst, int dstStep,
                                       ZubRoiSize roiSize);
/* Images must fit int steps and a ZubRoiSize, as this family has no `_L` forms. Larger ones have
   to be handled in bands of rows. */
ZUB_API ZubResult zubiMulScale_16u_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                       int src2Step, uint16_t* pDst, int dstStep,
                                       ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulScale_16u_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                       int src2Step, uint16_t* pDst, int dstStep,
                                       ZubRoiSize roiSize);
/* Alpha is not used as a weight for the colours. To multiply colour by alpha, the second source
   must carry the alpha value in its colour channels. */
ZUB_API ZubResult zubiMulScale_16u_AC4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                        int src2Step, uint16_t* pDst, int dstStep,
                                        ZubRoiSize roiSize);
/* An 8-bit image widened by 257 keeps its meaning here, since 255 * 257 = 65535 is full scale; one
   widened by 256 tops out at 65280 and darkens the result. */
ZUB_API ZubResult zubiMulScale_16u_C1IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                        int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulScale_16u_C3IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                        int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulScale_16u_C4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                        int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulScale_16u_AC4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                         int srcDstStep, ZubRoiSize roiSize);
/** @} */

/**
 * @name Multiply by a constant fraction of full scale
 * @{
 */
/**
 * dst = floor(src * value / max), where max is 255 or 65535.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrStep    A step is below 1.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiMulCScale_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t value,
                                       uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
/* The constant is a fraction of 255: 128 stands for about 0.502, and 200 * 128 = 25600 divided by
   255 is about 100.39 and gives 100. No constant can brighten a channel. */
ZUB_API ZubResult zubiMulCScale_8u_C3R(const uint8_t* pSrc, int srcStep, const uint8_t value[3],
                                       uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
/* A fourth constant of 255 leaves the fourth channel unchanged, so this form can also do the work
   of AC4 when the source's alpha is to be copied. */
ZUB_API ZubResult zubiMulCScale_8u_C4R(const uint8_t* pSrc, int srcStep, const uint8_t value[4],
                                       uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
/* The destination keeps its own alpha even when the constants are all 255, so that call copies
   colour alone. */
ZUB_API ZubResult zubiMulCScale_8u_AC4R(const uint8_t* pSrc, int srcStep, const uint8_t value[3],
                                        uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
/* The cut means that a constant of 254 lowers every nonzero pixel by exactly one: 255 gives 254
   and 1 gives 0. Applying it again lowers them once more. */
ZUB_API ZubResult zubiMulCScale_8u_C1IR(uint8_t value, uint8_t* pSrcDst, int srcDstStep,
                                        ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulCScale_8u_C3IR(const uint8_t value[3], uint8_t* pSrcDst, int srcDstStep,
                                        ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulCScale_8u_C4IR(const uint8_t value[4], uint8_t* pSrcDst, int srcDstStep,
                                        ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulCScale_8u_AC4IR(const uint8_t value[3], uint8_t* pSrcDst, int srcDstStep,
                                         ZubRoiSize roiSize);

/* The constant must be scaled to 65535 too. An 8-bit opacity of 128 passed as it is would mean
   about 0.002; multiplied by 257 it becomes 32896, about 0.502. */
ZUB_API ZubResult zubiMulCScale_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t value,
                                        uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
/* Size is not documented as the first test here, unlike in zubiMulScale_16u_C3R, so the two can
   answer differently to a call that has several bad arguments. */
ZUB_API ZubResult zubiMulCScale_16u_C3R(const uint16_t* pSrc, int srcStep, const uint16_t value[3],
                                        uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulCScale_16u_C4R(const uint16_t* pSrc, int srcStep, const uint16_t value[4],
                                        uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulCScale_16u_AC4R(const uint16_t* pSrc, int srcStep, const uint16_t value[3],
                                         uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
/* At 32768 an input of 1000 gives 32768000 / 65535, about 500.008, and so 500, while an input of 1
   gives 0. */
ZUB_API ZubResult zubiMulCScale_16u_C1IR(uint16_t value, uint16_t* pSrcDst, int srcDstStep,
                                         ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulCScale_16u_C3IR(const uint16_t value[3], uint16_t* pSrcDst, int srcDstStep,
                                         ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulCScale_16u_C4IR(const uint16_t value[4], uint16_t* pSrcDst, int srcDstStep,
                                         ZubRoiSize roiSize);
ZUB_API ZubResult zubiMulCScale_16u_AC4IR(const uint16_t value[3], uint16_t* pSrcDst,
                                          int srcDstStep, ZubRoiSize roiSize);
/** @} */

/**
 * @name Multiply by a double-precision constant
 * @{
 */
/**
 * dst = src * value, with one value for each channel. Integers saturate, however large the product.
 *
 * With zubHintAccurate the product is formed in double precision; with any other hint the values
 * are first rounded to single precision, and so is the product. `rndMode` governs every rounding:
 * - zubRoundTowardZero rounds *down* here, so in 16s -2.5 gives -3.
 * - zubRoundNearestEven rounds to nearest.
 * - zubRoundHalfAway ignores the hint. The double product is rounded to single precision in the
 *   caller's mode, and from there to an integer with halves away from zero.
 * - Any other value leaves the rounding to the caller's mode.
 *
 * A NaN product stores the lowest integer, or 0 with zubRoundHalfAway.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiMulC64f_8u_C1R(const uint8_t* pSrc, int srcStep, const double value[1],
                                     uint8_t* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint,
                                     ZubRoundMode rndMode);
/* The hint can change a result by one. For 10 * 0.1 with zubRoundTowardZero, the double product
   rounds down to 1 and gives 1; in single precision 0.1 is first rounded down to just below a
   tenth, the product falls below 1, and the result is 0. */
ZUB_API ZubResult zubiMulC64f_8u_C3R(const uint8_t* pSrc, int srcStep, const double value[3],
                                     uint8_t* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint,
                                     ZubRoundMode rndMode);
/* There is no AC4 form in this family. A fourth constant of 1.0 keeps the channel exactly, since
   small integers are exact in both precisions and no rounding mode moves them. */
ZUB_API ZubResult zubiMulC64f_8u_C4R(const uint8_t* pSrc, int srcStep, const double value[4],
                                     uint8_t* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint,
                                     ZubRoundMode rndMode);
/* Even the one-channel form takes its constant through a pointer, and after the step, unlike
   zubiMulC_8u_C1IRSfs. Being a double, it may be negative or fractional; negative products
   saturate to 0. */
ZUB_API ZubResult zubiMulC64f_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, const double value[1],
                                      ZubRoiSize roiSize, ZubHint hint, ZubRoundMode rndMode);
/* zubRoundHalfAway rounds twice, which can lift a value just under a half. With an input of 1 and
   2.4999999999, single precision gives 2.5 in the default mode and the result is 3;
   zubRoundNearestEven with zubHintAccurate gives 2. */
ZUB_API ZubResult zubiMulC64f_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, const double value[3],
                                      ZubRoiSize roiSize, ZubHint hint, ZubRoundMode rndMode);
ZUB_API ZubResult zubiMulC64f_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, const double value[4],
                                      ZubRoiSize roiSize, ZubHint hint, ZubRoundMode rndMode);

/* The modes part at halves: 5 * 0.5 = 2.5 gives 2 with zubRoundTowardZero, 2 with
   zubRoundNearestEven and 3 with zubRoundHalfAway. */
ZUB_API ZubResult zubiMulC64f_16u_C1R(const uint16_t* pSrc, int srcStep, const double value[1],
                                      uint16_t* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint,
                                      ZubRoundMode rndMode);
/* An infinite constant gives 65535 for nonzero inputs, but 0 times infinity is NaN and so stores
   0, the lowest 16u value. */
ZUB_API ZubResult zubiMulC64f_16u_C3R(const uint16_t* pSrc, int srcStep, const double value[3],
                                      uint16_t* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint,
                                      ZubRoundMode rndMode);
ZUB_API ZubResult zubiMulC64f_16u_C4R(const uint16_t* pSrc, int srcStep, const double value[4],
                                      uint16_t* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint,
                                      ZubRoundMode rndMode);
/* An rndMode outside the three named ones is not an error. The result then follows the calling
   thread's mode, so it can vary with settings made elsewhere in the program. */
ZUB_API ZubResult zubiMulC64f_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, const double value[1],
                                       ZubRoiSize roiSize, ZubHint hint, ZubRoundMode rndMode);
ZUB_API ZubResult zubiMulC64f_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, const double value[3],
                                       ZubRoiSize roiSize, ZubHint hint, ZubRoundMode rndMode);
ZUB_API ZubResult zubiMulC64f_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, const double value[4],
                                       ZubRoiSize roiSize, ZubHint hint, ZubRoundMode rndMode);

/* Negative halves show the difference best: -5 * 0.5 = -2.5 gives -3 with zubRoundTowardZero, -2
   with zubRoundNearestEven and -3 with zubRoundHalfAway. */
ZUB_API ZubResult zubiMulC64f_16s_C1R(const int16_t* pSrc, int srcStep, const double value[1],
                                      int16_t* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint,
                                      ZubRoundMode rndMode);
/* A NaN constant fills its channel with -32768, or with 0 under zubRoundHalfAway. Test the
   constants beforehand if such a fill could be taken for real data. */
ZUB_API ZubResult zubiMulC64f_16s_C3R(const int16_t* pSrc, int srcStep, const double value[3],
                                      int16_t* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint,
                                      ZubRoundMode rndMode);
ZUB_API ZubResult zubiMulC64f_16s_C4R(const int16_t* pSrc, int srcStep, const double value[4],
                                      int16_t* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint,
                                      ZubRoundMode rndMode);
/* Rounding down biases repeated in-place calls: with the constant 0.5, -1 gives -0.5 and returns
   to -1 each time, whereas positive inputs fall to 0. */
ZUB_API ZubResult zubiMulC64f_16s_C1IR(int16_t* pSrcDst, int srcDstStep, const double value[1],
                                       ZubRoiSize roiSize, ZubHint hint, ZubRoundMode rndMode);
ZUB_API ZubResult zubiMulC64f_16s_C3IR(int16_t* pSrcDst, int srcDstStep, const double value[3],
                                       ZubRoiSize roiSize, ZubHint hint, ZubRoundMode rndMode);
ZUB_API ZubResult zubiMulC64f_16s_C4IR(int16_t* pSrcDst, int srcDstStep, const double value[4],
                                       ZubRoiSize roiSize, ZubHint hint, ZubRoundMode rndMode);

/* Just integers saturate, so a float overflow follows the rounding. 3e38 * 2 gives infinity when
   rounding to nearest, and the largest finite float with zubRoundTowardZero, which rounds down;
   -3e38 * 2 then gives negative infinity. */
ZUB_API ZubResult zubiMulC64f_32f_C1R(const float* pSrc, int srcStep, const double value[1],
                                      float* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint,
                                      ZubRoundMode rndMode);
/* The hint matters for constants that a float cannot hold. With 16777217.0, an input of 3 and
   rounding to nearest, zubHintAccurate gives 50331652; any other hint first makes the constant
   16777216 and gives 50331648. */
ZUB_API ZubResult zubiMulC64f_32f_C3R(const float* pSrc, int srcStep, const double value[3],
                                      float* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint,
                                      ZubRoundMode rndMode);
ZUB_API ZubResult zubiMulC64f_32f_C4R(const float* pSrc, int srcStep, const double value[4],
                                      float* pDst, int dstStep, ZubRoiSize roiSize, ZubHint hint,
                                      ZubRoundMode rndMode);
/* Even with zubHintAccurate the stored value is single precision, so chained calls still round
   once each; multiplying the double constants together first and calling once avoids that. */
ZUB_API ZubResult zubiMulC64f_32f_C1IR(float* pSrcDst, int srcDstStep, const double value[1],
                                       ZubRoiSize roiSize, ZubHint hint, ZubRoundMode rndMode);
ZUB_API ZubResult zubiMulC64f_32f_C3IR(float* pSrcDst, int srcDstStep, const double value[3],
                                       ZubRoiSize roiSize, ZubHint hint, ZubRoundMode rndMode);
/* The four doubles are one per channel in channel order, alpha included if the image has it. */
ZUB_API ZubResult zubiMulC64f_32f_C4IR(float* pSrcDst, int srcDstStep, const double value[4],
                                       ZubRoiSize roiSize, ZubHint hint, ZubRoundMode rndMode);
/** @} */

ZUB_END_DECLS

#endif
