/**
 * @file
 * Addition.
 *
 * The integer forms multiply the exact sum by 2^-scaleFactor, round half to even and saturate;
 * every scale factor is valid. The 32f forms make one addition in the caller's floating-point mode.
 * `AC4` writes the destination's alpha back unchanged.
 *
 * Steps are not checked: they may be zero or negative, and neither they nor the pointers need any
 * alignment. Rows are done from top to bottom. The destination may be one of the sources.
 */
#ifndef ZUBIP_ADD_H
#define ZUBIP_ADD_H

#include "types.h"

/* Adds images channel by channel for unsigned 8-bit, unsigned 16-bit, signed 16-bit and float
   samples, either image plus image or image plus a constant. Within each group the calls differ in
   channel layout, in whether the result goes to a separate destination or back over an operand,
   and in the integer type of the steps and the size. Each call takes what it needs as arguments,
   and no setup call is declared here. The integer calls apply scaleFactor to the finished sum, not
   to an operand, while the float calls have no such argument. The outcome comes back as a
   ZubResult. */
ZUB_BEGIN_DECLS

/**
 * @name Add two images
 * @{
 */
/**
 * dst = src1 + src2, or in place srcDst = src + srcDst.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    The width or the height is below 1. `C3` and `C4` test the width before the
 *                       pointers, and in 16u the height too.
 */
ZUB_API ZubResult zubiAdd_8u_C1RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                    int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                    int scaleFactor);
/* The _L forms take int64_t steps and a ZubRoiSizeL. They are needed once a step exceeds
   2147483647, which the int of the plain form cannot hold. scaleFactor stays an int in both. */
ZUB_API ZubResult zubiAdd_8u_C1RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2,
                                      int64_t src2Step, uint8_t* pDst, int64_t dstStep,
                                      ZubRoiSizeL roiSize, int scaleFactor);
/* Each channel is summed and saturated on its own. With scaleFactor 0, (200, 10, 0) + (100, 10, 0)
   gives (255, 20, 0): the clipped channel does not pull the others down, so the ratio between
   channels can change. */
ZUB_API ZubResult zubiAdd_8u_C3RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                    int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                    int scaleFactor);
/* With several bad arguments the order of the tests decides the code. Width 0 and a null pointer
   give zubErrSize, but height 0 and a null pointer give zubErrNullPtr, since the 8u form looks at
   the height only after the pointers. */
ZUB_API ZubResult zubiAdd_8u_C3RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2,
                                      int64_t src2Step, uint8_t* pDst, int64_t dstStep,
                                      ZubRoiSizeL roiSize, int scaleFactor);
/* The fourth channel is added like the other three, so alpha 128 + 64 becomes 192 and 255 + 255
   saturates to 255 at scaleFactor 0. Use the AC4 form when alpha must stay out of the sum. */
ZUB_API ZubResult zubiAdd_8u_C4RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                    int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                    int scaleFactor);
/* scaleFactor 1 gives the mean of the two images and cannot saturate, because the largest sum,
   510, becomes 255. Odd sums land on a half and go to the even neighbour: 2 + 3 gives 2.5 and then
   2, while 3 + 4 gives 3.5 and then 4. */
ZUB_API ZubResult zubiAdd_8u_C4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2,
                                      int64_t src2Step, uint8_t* pDst, int64_t dstStep,
                                      ZubRoiSizeL roiSize, int scaleFactor);
/* Neither source's alpha reaches pDst. The destination keeps the alpha it had before the call, so
   a newly allocated image needs its alpha filled in separately. */
ZUB_API ZubResult zubiAdd_8u_AC4RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                     int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
/* Alpha is stored again even though its value does not change. A thread that alters the alpha of
   the same pixels during the call can therefore lose its update. */
ZUB_API ZubResult zubiAdd_8u_AC4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2,
                                       int64_t src2Step, uint8_t* pDst, int64_t dstStep,
                                       ZubRoiSizeL roiSize, int scaleFactor);
/* The second operand is overwritten. In a running total at scaleFactor 0, clipping is permanent:
   200 + 100 is stored as 255, and the excess of 45 is gone for later calls. */
ZUB_API ZubResult zubiAdd_8u_C1IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                     int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
/* Repeated calls with scaleFactor 1 give a running average in which older frames count half as
   much each time: 100 with a source of 200 becomes 150, then 175. Rounding can stall it: 0 with a
   source of 1 gives 0.5, which rounds to 0 every time. */
ZUB_API ZubResult zubiAdd_8u_C1IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst,
                                       int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* The same image may be passed as both operands, which doubles it: 60 becomes 120 at scaleFactor
   0. At scaleFactor 1 the doubling and the halving cancel, and 60 stays 60. */
ZUB_API ZubResult zubiAdd_8u_C3IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                     int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
/* With a negative step the pointer must address the row to be handled first, which lies highest in
   memory. Four rows at step -640 are found at offsets 0, -640, -1280 and -1920. Giving only one
   operand a negative step adds it upside down. */
ZUB_API ZubResult zubiAdd_8u_C3IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst,
                                       int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* A srcStep of 0 adds the same source row to every row of pSrcDst, which applies a per-column
   offset without building a full image. */
ZUB_API ZubResult zubiAdd_8u_C4IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                     int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
/* Extreme scale factors are valid but leave little of an 8-bit sum. The largest sum is 510, so 9
   leaves only 0 or 1 (510 / 512 rounds to 1) and 10 or more leaves 0. At -8 or below, any sum
   other than 0 becomes 255. */
ZUB_API ZubResult zubiAdd_8u_C4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst,
                                       int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* Only the three colour channels accumulate. The alpha of pSrc is ignored and that of pSrcDst
   survives any number of calls. */
ZUB_API ZubResult zubiAdd_8u_AC4IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                      int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiAdd_8u_AC4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* The sum of two 16-bit samples can reach 131070, but it is scaled before it is narrowed. 60000 +
   50000 at scaleFactor 1 gives 55000, with no wrap at 65536. */
ZUB_API ZubResult zubiAdd_16u_C1RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                     int src2Step, uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiAdd_16u_C1RSfs_L(const uint16_t* pSrc1, int64_t src1Step,
                                       const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst,
                                       int64_t dstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* Here both width and height are tested before the pointers. A 10 by 0 region with a null pointer
   gives zubErrSize, where the 8u form gives zubErrNullPtr. */
ZUB_API ZubResult zubiAdd_16u_C3RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                     int src2Step, uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
/* At scaleFactor 17 only 0 or 1 can result, since 131070 / 131072 rounds to 1, and from 18 on the
   result is 0. At -16 or below, any sum other than 0 saturates to 65535. */
ZUB_API ZubResult zubiAdd_16u_C3RSfs_L(const uint16_t* pSrc1, int64_t src1Step,
                                       const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst,
                                       int64_t dstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiAdd_16u_C4RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                     int src2Step, uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiAdd_16u_C4RSfs_L(const uint16_t* pSrc1, int64_t src1Step,
                                       const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst,
                                       int64_t dstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* The tests that put the size before the pointers are documented for C3 and C4 only. With AC4, do
   not depend on which code comes back when a pointer and the size are both bad. */
ZUB_API ZubResult zubiAdd_16u_AC4RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                      int src2Step, uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiAdd_16u_AC4RSfs_L(const uint16_t* pSrc1, int64_t src1Step,
                                        const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst,
                                        int64_t dstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* For a running total at scaleFactor 0, the headroom depends on the range of the samples. Starting
   from 0, sixteen frames with samples up to 4095 reach at most 65520 and fit, but a seventeenth
   can saturate at 65535. */
ZUB_API ZubResult zubiAdd_16u_C1IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                      int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiAdd_16u_C1IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiAdd_16u_C3IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                      int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiAdd_16u_C3IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* Alpha takes part in the total here, so adding several opaque frames soon saturates it. The
   in-place AC4 form leaves it alone. */
ZUB_API ZubResult zubiAdd_16u_C4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                      int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiAdd_16u_C4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiAdd_16u_AC4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                       int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiAdd_16u_AC4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst,
                                         int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* Signed samples saturate at both ends. At scaleFactor 0, 30000 + 10000 gives 32767, and -30000 +
   -10000 gives -32768. */
ZUB_API ZubResult zubiAdd_16s_C1RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                     int src2Step, int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
/* Halves go to the even neighbour for negative sums too. At scaleFactor 1, -3 + -2 gives -2.5 and
   then -2, while -3 + -4 gives -3.5 and then -4. An arithmetic right shift is no substitute, as it
   turns -5 into -3. */
ZUB_API ZubResult zubiAdd_16s_C1RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2,
                                       int64_t src2Step, int16_t* pDst, int64_t dstStep,
                                       ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiAdd_16s_C3RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                     int src2Step, int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiAdd_16s_C3RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2,
                                       int64_t src2Step, int16_t* pDst, int64_t dstStep,
                                       ZubRoiSizeL roiSize, int scaleFactor);
/* The fourth channel is signed and is summed like the rest, so opposite values cancel to 0 there
   as in any other channel. */
ZUB_API ZubResult zubiAdd_16s_C4RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                     int src2Step, int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiAdd_16s_C4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2,
                                       int64_t src2Step, int16_t* pDst, int64_t dstStep,
                                       ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiAdd_16s_AC4RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                      int src2Step, int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiAdd_16s_AC4RSfs_L(const int16_t* pSrc1, int64_t src1Step,
                                        const int16_t* pSrc2, int64_t src2Step, int16_t* pDst,
                                        int64_t dstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* Once saturation occurs, the order of the frames matters. Starting from 30000, adding 10000 and
   then -10000 gives 32767 and then 22767, while the reverse order gives 20000 and then 30000. */
ZUB_API ZubResult zubiAdd_16s_C1IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst,
                                      int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
/* The sums run from -65536 to 65534, so a scaleFactor of 17 or more leaves 0, even for -65536,
   whose -0.5 rounds to the even 0. At -15 or below, a positive sum becomes 32767 and a negative
   one -32768. */
ZUB_API ZubResult zubiAdd_16s_C1IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiAdd_16s_C3IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst,
                                      int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiAdd_16s_C3IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiAdd_16s_C4IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst,
                                      int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiAdd_16s_C4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiAdd_16s_AC4IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst,
                                       int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiAdd_16s_AC4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst,
                                         int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* Nothing is scaled or clamped: 0.75 + 0.5 is stored as 1.25, a NaN in either source gives NaN,
   and a sum beyond the float range becomes infinity under the default rounding. A mean needs a
   separate multiplication. */
ZUB_API ZubResult zubiAdd_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2,
                                  int src2Step, float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAdd_32f_C1R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2,
                                    int64_t src2Step, float* pDst, int64_t dstStep,
                                    ZubRoiSizeL roiSize);
/* The processor's rounding and denormal settings belong to the calling thread. Two threads with
   different settings can get results that differ in the last bit, or a 0 where the other has a
   tiny value. */
ZUB_API ZubResult zubiAdd_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2,
                                  int src2Step, float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAdd_32f_C3R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2,
                                    int64_t src2Step, float* pDst, int64_t dstStep,
                                    ZubRoiSizeL roiSize);
/* Alpha is summed without a limit, so two opaque values of 1.0 become 2.0. Code that expects alpha
   to stay within 1.0 needs the AC4 form or a clamp afterwards. */
ZUB_API ZubResult zubiAdd_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2,
                                  int src2Step, float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAdd_32f_C4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2,
                                    int64_t src2Step, float* pDst, int64_t dstStep,
                                    ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiAdd_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2,
                                   int src2Step, float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAdd_32f_AC4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2,
                                     int64_t src2Step, float* pDst, int64_t dstStep,
                                     ZubRoiSizeL roiSize);
/* A long running total loses small additions. When the total reaches 16777216, adding 1 leaves it
   unchanged under the default rounding, because neighbouring floats are then 2 apart. */
ZUB_API ZubResult zubiAdd_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep,
                                   ZubRoiSize roiSize);
/* Each call rounds its own result, so the order of the frames can change the total. 1e8, then
   -1e8, then 1 ends at 1, but -1e8, then 1, then 1e8 ends at 0. */
ZUB_API ZubResult zubiAdd_32f_C1IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst,
                                     int64_t srcDstStep, ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiAdd_32f_C3IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiAdd_32f_C3IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst,
                                     int64_t srcDstStep, ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiAdd_32f_C4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiAdd_32f_C4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst,
                                     int64_t srcDstStep, ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiAdd_32f_AC4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiAdd_32f_AC4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst,
                                      int64_t srcDstStep, ZubRoiSizeL roiSize);
/** @} */

/**
 * @name Add a constant
 * @{
 */
/**
 * dst = src + value, with one value for each channel.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiAddC_8u_C1RSfs(const uint8_t* pSrc, int srcStep, uint8_t value, uint8_t* pDst,
                                     int dstStep, ZubRoiSize roiSize, int scaleFactor);
/* The constant is added before scaling, so it is scaled as well: 100 + 50 at scaleFactor 1 gives
   75. To have an offset of 50 in the result at that scale, pass 100. */
ZUB_API ZubResult zubiAddC_8u_C1RSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t value,
                                       uint8_t* pDst, int64_t dstStep, ZubRoiSizeL roiSize,
                                       int scaleFactor);
/* In a parameter, value[3] is just a pointer and the compiler need not check its length. The
   caller must supply three readable elements, in the channel order of the image. */
ZUB_API ZubResult zubiAddC_8u_C3RSfs(const uint8_t* pSrc, int srcStep, const uint8_t value[3],
                                     uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiAddC_8u_C3RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t value[3],
                                       uint8_t* pDst, int64_t dstStep, ZubRoiSizeL roiSize,
                                       int scaleFactor);
/* A 0 in the fourth place keeps the source's alpha only at scaleFactor 0. At scaleFactor 1 an
   alpha of 255 becomes 127.5 and is stored as 128. */
ZUB_API ZubResult zubiAddC_8u_C4RSfs(const uint8_t* pSrc, int srcStep, const uint8_t value[4],
                                     uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiAddC_8u_C4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t value[4],
                                       uint8_t* pDst, int64_t dstStep, ZubRoiSizeL roiSize,
                                       int scaleFactor);
/* There are three values for four channels because alpha gets none. pDst keeps its own alpha, and
   that of pSrc is not copied. */
ZUB_API ZubResult zubiAddC_8u_AC4RSfs(const uint8_t* pSrc, int srcStep, const uint8_t value[3],
                                      uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiAddC_8u_AC4RSfs_L(const uint8_t* pSrc, int64_t srcStep,
                                        const uint8_t value[3], uint8_t* pDst, int64_t dstStep,
                                        ZubRoiSizeL roiSize, int scaleFactor);
/* In place, the constant comes before the image. It is unsigned, so it cannot darken: -10 converts
   to 246, and 20 + 246 saturates to 255 at scaleFactor 0. */
ZUB_API ZubResult zubiAddC_8u_C1IRSfs(uint8_t value, uint8_t* pSrcDst, int srcDstStep,
                                      ZubRoiSize roiSize, int scaleFactor);
/* A constant of 0 turns this into scaling by a power of two. 100 becomes 200 at scaleFactor -1,
   and 101 becomes 50.5 and then 50 at scaleFactor 1. */
ZUB_API ZubResult zubiAddC_8u_C1IRSfs_L(uint8_t value, uint8_t* pSrcDst, int64_t srcDstStep,
                                        ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiAddC_8u_C3IRSfs(const uint8_t value[3], uint8_t* pSrcDst, int srcDstStep,
                                      ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiAddC_8u_C3IRSfs_L(const uint8_t value[3], uint8_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiAddC_8u_C4IRSfs(const uint8_t value[4], uint8_t* pSrcDst, int srcDstStep,
                                      ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiAddC_8u_C4IRSfs_L(const uint8_t value[4], uint8_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiAddC_8u_AC4IRSfs(const uint8_t value[3], uint8_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiAddC_8u_AC4IRSfs_L(const uint8_t value[3], uint8_t* pSrcDst,
                                         int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* The constant is narrowed to 16 bits before the call sees it, so 70000 arrives as 4464 instead of
   saturating. Check wider values beforehand. */
ZUB_API ZubResult zubiAddC_16u_C1RSfs(const uint16_t* pSrc, int srcStep, uint16_t value,
                                      uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiAddC_16u_C1RSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t value,
                                        uint16_t* pDst, int64_t dstStep, ZubRoiSizeL roiSize,
                                        int scaleFactor);
ZUB_API ZubResult zubiAddC_16u_C3RSfs(const uint16_t* pSrc, int srcStep, const uint16_t value[3],
                                      uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiAddC_16u_C3RSfs_L(const uint16_t* pSrc, int64_t srcStep,
                                        const uint16_t value[3], uint16_t* pDst, int64_t dstStep,
                                        ZubRoiSizeL roiSize, int scaleFactor);
/* The elements must really be 16-bit. value[3] goes through the same scaling and saturation as the
   colours, so alpha changes with any scaleFactor other than 0, unless its sum is 0 or already
   clipped. */
ZUB_API ZubResult zubiAddC_16u_C4RSfs(const uint16_t* pSrc, int srcStep, const uint16_t value[4],
                                      uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiAddC_16u_C4RSfs_L(const uint16_t* pSrc, int64_t srcStep,
                                        const uint16_t value[4], uint16_t* pDst, int64_t dstStep,
                                        ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiAddC_16u_AC4RSfs(const uint16_t* pSrc, int srcStep, const uint16_t value[3],
                                       uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       int scaleFactor);
ZUB_API ZubResult zubiAddC_16u_AC4RSfs_L(const uint16_t* pSrc, int64_t srcStep,
                                         const uint16_t value[3], uint16_t* pDst, int64_t dstStep,
                                         ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiAddC_16u_C1IRSfs(uint16_t value, uint16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiAddC_16u_C1IRSfs_L(uint16_t value, uint16_t* pSrcDst, int64_t srcDstStep,
                                         ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiAddC_16u_C3IRSfs(const uint16_t value[3], uint16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiAddC_16u_C3IRSfs_L(const uint16_t value[3], uint16_t* pSrcDst,
                                         int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiAddC_16u_C4IRSfs(const uint16_t value[4], uint16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiAddC_16u_C4IRSfs_L(const uint16_t value[4], uint16_t* pSrcDst,
                                         int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* Both colour and scale leave alpha untouched here, so a negative scaleFactor can brighten the
   colours while an opaque pixel stays opaque. */
ZUB_API ZubResult zubiAddC_16u_AC4IRSfs(const uint16_t value[3], uint16_t* pSrcDst, int srcDstStep,
                                        ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiAddC_16u_AC4IRSfs_L(const uint16_t value[3], uint16_t* pSrcDst,
                                          int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* A negative constant subtracts, and the result may itself be negative: 100 + -300 at scaleFactor
   0 gives -200. The unsigned forms cannot express this. */
ZUB_API ZubResult zubiAddC_16s_C1RSfs(const int16_t* pSrc, int srcStep, int16_t value,
                                      int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiAddC_16s_C1RSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t value,
                                        int16_t* pDst, int64_t dstStep, ZubRoiSizeL roiSize,
                                        int scaleFactor);
/* Each channel can move in its own direction. At scaleFactor 0, (10, 20, 30) with the values (-10,
   0, 5) gives (0, 20, 35). */
ZUB_API ZubResult zubiAddC_16s_C3RSfs(const int16_t* pSrc, int srcStep, const int16_t value[3],
                                      int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiAddC_16s_C3RSfs_L(const int16_t* pSrc, int64_t srcStep,
                                        const int16_t value[3], int16_t* pDst, int64_t dstStep,
                                        ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiAddC_16s_C4RSfs(const int16_t* pSrc, int srcStep, const int16_t value[4],
                                      int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiAddC_16s_C4RSfs_L(const int16_t* pSrc, int64_t srcStep,
                                        const int16_t value[4], int16_t* pDst, int64_t dstStep,
                                        ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiAddC_16s_AC4RSfs(const int16_t* pSrc, int srcStep, const int16_t value[3],
                                       int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       int scaleFactor);
ZUB_API ZubResult zubiAddC_16s_AC4RSfs_L(const int16_t* pSrc, int64_t srcStep,
                                         const int16_t value[3], int16_t* pDst, int64_t dstStep,
                                         ZubRoiSizeL roiSize, int scaleFactor);
/* Adding a constant and then its negative restores a sample only if it was not clipped in between.
   32700 + 100 is stored as 32767, and adding -100 then gives 32667. */
ZUB_API ZubResult zubiAddC_16s_C1IRSfs(int16_t value, int16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiAddC_16s_C1IRSfs_L(int16_t value, int16_t* pSrcDst, int64_t srcDstStep,
                                         ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiAddC_16s_C3IRSfs(const int16_t value[3], int16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiAddC_16s_C3IRSfs_L(const int16_t value[3], int16_t* pSrcDst,
                                         int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiAddC_16s_C4IRSfs(const int16_t value[4], int16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiAddC_16s_C4IRSfs_L(const int16_t value[4], int16_t* pSrcDst,
                                         int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiAddC_16s_AC4IRSfs(const int16_t value[3], int16_t* pSrcDst, int srcDstStep,
                                        ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiAddC_16s_AC4IRSfs_L(const int16_t value[3], int16_t* pSrcDst,
                                          int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* The constant is passed by value, so only the two image pointers can be null. A NaN constant is
   not an error among those listed, and it makes every sample NaN. */
ZUB_API ZubResult zubiAddC_32f_C1R(const float* pSrc, int srcStep, float value, float* pDst,
                                   int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAddC_32f_C1R_L(const float* pSrc, int64_t srcStep, float value, float* pDst,
                                     int64_t dstStep, ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiAddC_32f_C3R(const float* pSrc, int srcStep, const float value[3],
                                   float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAddC_32f_C3R_L(const float* pSrc, int64_t srcStep, const float value[3],
                                     float* pDst, int64_t dstStep, ZubRoiSizeL roiSize);
/* As no scaling follows, a 0 in the fourth place carries the alpha of pSrc over to pDst at its own
   value, unlike in the integer forms with a scaleFactor other than 0. */
ZUB_API ZubResult zubiAddC_32f_C4R(const float* pSrc, int srcStep, const float value[4],
                                   float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAddC_32f_C4R_L(const float* pSrc, int64_t srcStep, const float value[4],
                                     float* pDst, int64_t dstStep, ZubRoiSizeL roiSize);
/* This differs from C4 with a fourth value of 0: here pDst keeps the alpha it already had, while
   C4 replaces it with that of pSrc. */
ZUB_API ZubResult zubiAddC_32f_AC4R(const float* pSrc, int srcStep, const float value[3],
                                    float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAddC_32f_AC4R_L(const float* pSrc, int64_t srcStep, const float value[3],
                                      float* pDst, int64_t dstStep, ZubRoiSizeL roiSize);
/* A constant that is small beside the sample has no effect: 1e8 + 1 stays 1e8 under the default
   rounding, since floats of that size are 8 apart. Repeating the call does not help, as each one
   rounds back to the same value. */
ZUB_API ZubResult zubiAddC_32f_C1IR(float value, float* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiAddC_32f_C1IR_L(float value, float* pSrcDst, int64_t srcDstStep,
                                      ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiAddC_32f_C3IR(const float value[3], float* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiAddC_32f_C3IR_L(const float value[3], float* pSrcDst, int64_t srcDstStep,
                                      ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiAddC_32f_C4IR(const float value[4], float* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiAddC_32f_C4IR_L(const float value[4], float* pSrcDst, int64_t srcDstStep,
                                      ZubRoiSizeL roiSize);
/* Three values are enough, because the alpha in pSrcDst is written back as it was. */
ZUB_API ZubResult zubiAddC_32f_AC4IR(const float value[3], float* pSrcDst, int srcDstStep,
                                     ZubRoiSize roiSize);
ZUB_API ZubResult zubiAddC_32f_AC4IR_L(const float value[3], float* pSrcDst, int64_t srcDstStep,
                                       ZubRoiSizeL roiSize);
/** @} */

ZUB_END_DECLS

#endif
