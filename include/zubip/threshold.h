/**
 * @file
 * Thresholds, range counts, bit images and adaptive thresholds.
 *
 * Fixed thresholds replace the values beyond a threshold by the threshold or by a given value, in
 * 8u, 16u, 16s and 32f. `IR` works in place; an `R` form may also be called with one image as
 * source and destination. Rows are done from top to bottom; nothing beyond the region is read or
 * written, and `AC4` writes the destination's alpha back unchanged.
 */
#ifndef ZUBIP_THRESHOLD_H
#define ZUBIP_THRESHOLD_H

#include "types.h"

/* Declares C entry points that compare pixels with fixed limits or with a local mean, and turn the
   outcome into a clamped, replaced or two-valued image, a bit image or a count. A fixed-threshold
   call carries all it needs in its arguments and reports trouble through its ZubResult. The
   adaptive calls also need memory from the caller: ask for the sizes, allocate, then run the
   filter with that work buffer. The Gaussian form has one more step in between, in which a
   specification record is filled with the weights that later calls read. Wherever a per-channel
   array appears, the caller supplies it, with as many elements as the declaration shows. */
ZUB_BEGIN_DECLS

/**
 * @name Clamp at a threshold
 * @{
 */
/**
 * Values beyond the threshold become the threshold: with `zubCmpGreater` (and `_GT`) dst = min(src,
 * threshold), with `zubCmpLess` (and `_LT`) dst = max(src, threshold). Integers compare by their
 * type's order. For 32f a NaN pixel becomes the threshold on both sides, a value equal to it
 * becomes the threshold (so -0 and +0 take its sign), and a NaN threshold gives NaN. C3 and AC4
 * take one threshold for each of the first three channels; `AC4` keeps the destination's alpha.
 *
 * @retval zubErrNullPtr A pointer is null; for C3 and AC4 after the step, the threshold array.
 * @retval zubErrSize    The width or the height is below 1.
 * @retval zubErrStep    A step is below 1.
 * @retval zubErrMode    `cmpOp` is neither `zubCmpLess` nor `zubCmpGreater`; tested last.
 */
ZUB_API ZubResult zubiThreshold_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                       ZubRoiSize roiSize, uint8_t threshold, ZubCompareOp cmpOp);
/* The one pointer and step serve for both reading and writing, so the original values are gone
   afterwards. With a threshold of 100 and zubCmpGreater, 99 and 100 stay and 180 becomes 100; with
   zubCmpLess, 40 becomes 100 and 180 stays. */
ZUB_API ZubResult zubiThreshold_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                        uint8_t threshold, ZubCompareOp cmpOp);
/* In a C parameter list the [3] is only documentation: the function receives a plain pointer, and
   the compiler need not notice a shorter array. The array is tested after the step, so a null
   array together with a step of 0 returns zubErrStep, while a null array with an invalid cmpOp
   returns zubErrNullPtr. */
ZUB_API ZubResult zubiThreshold_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                       ZubRoiSize roiSize, const uint8_t threshold[3],
                                       ZubCompareOp cmpOp);
/* The channels are clamped independently, so the colour of a pixel can shift. With thresholds 100,
   150, 200 and zubCmpGreater, the pixel (120, 120, 220) becomes (100, 120, 200). */
ZUB_API ZubResult zubiThreshold_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                        const uint8_t threshold[3], ZubCompareOp cmpOp);
/* The source's alpha does not reach the destination. A freshly allocated destination therefore
   needs its alpha filled in by the caller, before or after this call. Because alpha is written
   back and not skipped, a change that another thread makes to it during the call can be lost. */
ZUB_API ZubResult zubiThreshold_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, ZubRoiSize roiSize, const uint8_t threshold[3],
                                        ZubCompareOp cmpOp);
/* Source and destination are one image here, so the alpha that survives is the image's own. The
   threshold array still has three elements, as nothing is compared for the fourth channel. */
ZUB_API ZubResult zubiThreshold_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                         const uint8_t threshold[3], ZubCompareOp cmpOp);
/* The comparison is unsigned. The bit pattern of 40000 lies above a threshold of 1000 here,
   whereas the 16s form reads the same bits as -25536, which lies below it. Choosing the form that
   matches the data matters, since both accept images of the same layout. */
ZUB_API ZubResult zubiThreshold_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                        int dstStep, ZubRoiSize roiSize, uint16_t threshold,
                                        ZubCompareOp cmpOp);
/* The ends of the type's range make useful limits: 65535 with zubCmpGreater or 0 with zubCmpLess
   changes nothing, while 0 with zubCmpGreater or 65535 with zubCmpLess makes the whole region one
   value. */
ZUB_API ZubResult zubiThreshold_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                         uint16_t threshold, ZubCompareOp cmpOp);
/* Passing one image as both source and destination works because an output value depends only on
   the source value at the same place. The result is then the same as that of the C3IR form. */
ZUB_API ZubResult zubiThreshold_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                        int dstStep, ZubRoiSize roiSize,
                                        const uint16_t threshold[3], ZubCompareOp cmpOp);
ZUB_API ZubResult zubiThreshold_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                         const uint16_t threshold[3], ZubCompareOp cmpOp);
/* Here the destination is an input as well as an output, because its alpha is read and put back.
   It must be readable memory even when the caller cares only about the three colours. */
ZUB_API ZubResult zubiThreshold_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                         int dstStep, ZubRoiSize roiSize,
                                         const uint16_t threshold[3], ZubCompareOp cmpOp);
ZUB_API ZubResult zubiThreshold_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                          const uint16_t threshold[3], ZubCompareOp cmpOp);
/* Thresholds may be negative and compare by signed order. With -100 and zubCmpGreater, -50 becomes
   -100 and -200 stays; with zubCmpLess, -200 becomes -100 and -50 stays. */
ZUB_API ZubResult zubiThreshold_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                        int dstStep, ZubRoiSize roiSize, int16_t threshold,
                                        ZubCompareOp cmpOp);
ZUB_API ZubResult zubiThreshold_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                         int16_t threshold, ZubCompareOp cmpOp);
/* One cmpOp governs all three channels. To cap one channel and raise another, make two calls and
   give the channels that should not change a neutral limit: 32767 for zubCmpGreater, -32768 for
   zubCmpLess. */
ZUB_API ZubResult zubiThreshold_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                        int dstStep, ZubRoiSize roiSize, const int16_t threshold[3],
                                        ZubCompareOp cmpOp);
ZUB_API ZubResult zubiThreshold_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                         const int16_t threshold[3], ZubCompareOp cmpOp);
ZUB_API ZubResult zubiThreshold_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                         int dstStep, ZubRoiSize roiSize,
                                         const int16_t threshold[3], ZubCompareOp cmpOp);
/* An invalid cmpOp is noticed only after the other arguments have passed, so zubErrMode from this
   group also tells the caller that the pointers, the size and the step were accepted. */
ZUB_API ZubResult zubiThreshold_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                          const int16_t threshold[3], ZubCompareOp cmpOp);
/* With a threshold that is a number, the output holds no NaN, whichever side is clamped. For 0.5
   and zubCmpGreater, 0.25 stays, 0.75 becomes 0.5 and NaN becomes 0.5. Code that must keep NaN
   pixels as markers needs the greater side of the replacing group instead. */
ZUB_API ZubResult zubiThreshold_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                        ZubRoiSize roiSize, float threshold, ZubCompareOp cmpOp);
/* A NaN threshold is not rejected: it turns the region into NaN, and in place that destroys the
   source. A threshold that was computed, for example by a division, should be tested before the
   call. */
ZUB_API ZubResult zubiThreshold_32f_C1IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                         float threshold, ZubCompareOp cmpOp);
/* A NaN in one element of the array spoils only that channel; the other two are still clamped
   against their own limits. The returned status does not reveal it. */
ZUB_API ZubResult zubiThreshold_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                        ZubRoiSize roiSize, const float threshold[3],
                                        ZubCompareOp cmpOp);
/* Values equal to the threshold take its bits, which shows only for zeros: a pixel of -0 against a
   threshold of +0 comes out as +0. A later bitwise comparison of the images can therefore differ
   where a numeric one does not. */
ZUB_API ZubResult zubiThreshold_32f_C3IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                         const float threshold[3], ZubCompareOp cmpOp);
ZUB_API ZubResult zubiThreshold_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                         ZubRoiSize roiSize, const float threshold[3],
                                         ZubCompareOp cmpOp);
/* The treatment of NaN concerns the three compared channels. A NaN held in alpha is outside the
   comparison and stays as it is. */
ZUB_API ZubResult zubiThreshold_32f_AC4IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                          const float threshold[3], ZubCompareOp cmpOp);
/* Gives the result of the general form with zubCmpGreater. As there is no cmpOp argument,
   zubErrMode cannot arise from this call. */
ZUB_API ZubResult zubiThreshold_GT_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                          int dstStep, ZubRoiSize roiSize, uint8_t threshold);
/* Clamping twice with one threshold gives the same image as clamping once. Followed by the LT form
   it limits values to a range: GT 200, then LT 50 leaves 50 to 200, in either order. If the limits
   cross, the last call wins: GT 50, then LT 200 makes every value 200. */
ZUB_API ZubResult zubiThreshold_GT_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                           uint8_t threshold);
/* A channel that should stay untouched can be given 255, since no 8-bit value lies above it. With
   {255, 128, 255} only the second channel is capped. */
ZUB_API ZubResult zubiThreshold_GT_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                          int dstStep, ZubRoiSize roiSize,
                                          const uint8_t threshold[3]);
ZUB_API ZubResult zubiThreshold_GT_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                           const uint8_t threshold[3]);
/* To get a complete copy with the source's alpha, copy the image first and use the AC4IR form on
   the copy; this form leaves in the destination whatever alpha it already had. */
ZUB_API ZubResult zubiThreshold_GT_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                           int dstStep, ZubRoiSize roiSize,
                                           const uint8_t threshold[3]);
ZUB_API ZubResult zubiThreshold_GT_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            const uint8_t threshold[3]);
ZUB_API ZubResult zubiThreshold_GT_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, uint16_t threshold);
/* The threshold is itself a permitted result. With 1000, the values 1000, 1001 and 65535 all come
   out as 1000 and can no longer be told apart; when they must stay distinguishable, use the form
   that writes a separate value. */
ZUB_API ZubResult zubiThreshold_GT_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            uint16_t threshold);
ZUB_API ZubResult zubiThreshold_GT_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize,
                                           const uint16_t threshold[3]);
ZUB_API ZubResult zubiThreshold_GT_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            const uint16_t threshold[3]);
ZUB_API ZubResult zubiThreshold_GT_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                            int dstStep, ZubRoiSize roiSize,
                                            const uint16_t threshold[3]);
ZUB_API ZubResult zubiThreshold_GT_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                             const uint16_t threshold[3]);
/* The cap applies to the signed value and not to its magnitude. With a threshold of 500, the value
   900 becomes 500 but -900 stays. A symmetric limit needs an LT call with -500 as well. */
ZUB_API ZubResult zubiThreshold_GT_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, int16_t threshold);
ZUB_API ZubResult zubiThreshold_GT_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            int16_t threshold);
ZUB_API ZubResult zubiThreshold_GT_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize,
                                           const int16_t threshold[3]);
/* The array is read as signed values, so a negative limit works channel by channel. With {0, -10,
   32767} the pixel (5, 5, 5) becomes (0, -10, 5). */
ZUB_API ZubResult zubiThreshold_GT_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            const int16_t threshold[3]);
ZUB_API ZubResult zubiThreshold_GT_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                            int dstStep, ZubRoiSize roiSize,
                                            const int16_t threshold[3]);
ZUB_API ZubResult zubiThreshold_GT_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                             const int16_t threshold[3]);
/* An infinite threshold is not quite neutral: against +infinity ordinary values stay as they are,
   but a NaN pixel still becomes the threshold, here +infinity. */
ZUB_API ZubResult zubiThreshold_GT_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                           ZubRoiSize roiSize, float threshold);
ZUB_API ZubResult zubiThreshold_GT_32f_C1IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            float threshold);
/* The three limits are independent, so NaN pixels in different channels turn into different
   numbers: with {1, 2, 3} a pixel of three NaN values becomes (1, 2, 3). */
ZUB_API ZubResult zubiThreshold_GT_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                           ZubRoiSize roiSize, const float threshold[3]);
ZUB_API ZubResult zubiThreshold_GT_32f_C3IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            const float threshold[3]);
ZUB_API ZubResult zubiThreshold_GT_32f_AC4R(const float* pSrc, int srcStep, float* pDst,
                                            int dstStep, ZubRoiSize roiSize,
                                            const float threshold[3]);
ZUB_API ZubResult zubiThreshold_GT_32f_AC4IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                             const float threshold[3]);
/* This is the lower limit, dst = max(src, threshold), the result of the general form with
   zubCmpLess. With 50, the value 20 becomes 50, while 50 and 70 stay. */
ZUB_API ZubResult zubiThreshold_LT_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                          int dstStep, ZubRoiSize roiSize, uint8_t threshold);
/* A threshold of 0 leaves an 8-bit image unchanged because no value lies below it. That is the
   neutral choice on this side, as 255 is on the GT side. */
ZUB_API ZubResult zubiThreshold_LT_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                           uint8_t threshold);
/* Raising channels to separate floors can change a pixel's hue. With {10, 20, 30} the black pixel
   (0, 0, 0) becomes (10, 20, 30), whereas (40, 40, 40) stays. */
ZUB_API ZubResult zubiThreshold_LT_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                          int dstStep, ZubRoiSize roiSize,
                                          const uint8_t threshold[3]);
ZUB_API ZubResult zubiThreshold_LT_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                           const uint8_t threshold[3]);
ZUB_API ZubResult zubiThreshold_LT_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                           int dstStep, ZubRoiSize roiSize,
                                           const uint8_t threshold[3]);
ZUB_API ZubResult zubiThreshold_LT_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            const uint8_t threshold[3]);
ZUB_API ZubResult zubiThreshold_LT_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, uint16_t threshold);
/* A floor of 1 removes zeros without touching other values, since 0 is the only unsigned value
   below 1. That helps before a later step that divides by the pixel or takes its logarithm. */
ZUB_API ZubResult zubiThreshold_LT_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            uint16_t threshold);
ZUB_API ZubResult zubiThreshold_LT_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize,
                                           const uint16_t threshold[3]);
ZUB_API ZubResult zubiThreshold_LT_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            const uint16_t threshold[3]);
ZUB_API ZubResult zubiThreshold_LT_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                            int dstStep, ZubRoiSize roiSize,
                                            const uint16_t threshold[3]);
ZUB_API ZubResult zubiThreshold_LT_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                             const uint16_t threshold[3]);
/* A threshold of 0 here keeps the positive part of signed data: -300 becomes 0 and 300 stays. The
   GT form with 0 keeps the negative part in the same way. */
ZUB_API ZubResult zubiThreshold_LT_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, int16_t threshold);
ZUB_API ZubResult zubiThreshold_LT_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            int16_t threshold);
ZUB_API ZubResult zubiThreshold_LT_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize,
                                           const int16_t threshold[3]);
/* The neutral limit for a channel is -32768 and not 0. Passing 0 for a channel that should be left
   alone would wipe out its negative values. */
ZUB_API ZubResult zubiThreshold_LT_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            const int16_t threshold[3]);
ZUB_API ZubResult zubiThreshold_LT_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                            int dstStep, ZubRoiSize roiSize,
                                            const int16_t threshold[3]);
ZUB_API ZubResult zubiThreshold_LT_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                             const int16_t threshold[3]);
/* NaN also becomes the threshold on this side. Whether a NaN ends at the lower or the upper limit
   of a range therefore depends on the call that runs first: LT 0, then GT 1 turns it into 0, while
   GT 1, then LT 0 turns it into 1. */
ZUB_API ZubResult zubiThreshold_LT_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                           ZubRoiSize roiSize, float threshold);
ZUB_API ZubResult zubiThreshold_LT_32f_C1IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            float threshold);
ZUB_API ZubResult zubiThreshold_LT_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                           ZubRoiSize roiSize, const float threshold[3]);
ZUB_API ZubResult zubiThreshold_LT_32f_C3IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            const float threshold[3]);
/* A floor just above zero prevents division by zero in the colour channels, but not in alpha,
   which is not compared. A later division by alpha needs its own guard. */
ZUB_API ZubResult zubiThreshold_LT_32f_AC4R(const float* pSrc, int srcStep, float* pDst,
                                            int dstStep, ZubRoiSize roiSize,
                                            const float threshold[3]);
ZUB_API ZubResult zubiThreshold_LT_32f_AC4IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                             const float threshold[3]);
/** @} */

/**
 * @name Replace the values beyond a threshold
 * @{
 */
/**
 * Values strictly beyond the threshold become `value`, all others are kept: with `zubCmpGreater`
 * (and `_GTVal`) those above it, with `zubCmpLess` (and `_LTVal`) those below it. For 32f the less
 * side also replaces NaN pixels, and a NaN threshold replaces every value there; the greater side
 * keeps NaN pixels, and a NaN threshold replaces nothing. A value equal to the threshold keeps its
 * bits. C3 and AC4 take three thresholds and values, C4 (`_GTVal` and `_LTVal` only) four.
 *
 * @retval zubErrMode    `cmpOp` is neither `zubCmpLess` nor `zubCmpGreater`; tested first.
 * @retval zubErrNullPtr A pointer is null; the threshold array, then the value array, after the
 * step.
 * @retval zubErrSize    The width or the height is below 1.
 * @retval zubErrStep    A step is below 1.
 */
ZUB_API ZubResult zubiThreshold_Val_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, uint8_t threshold,
                                           uint8_t value, ZubCompareOp cmpOp);
/* Unlike a clamp, the written value need not be the threshold. With 100, value 0 and zubCmpLess,
   99 becomes 0 while 100 stays, so the output can have a gap between 0 and 100. */
ZUB_API ZubResult zubiThreshold_Val_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            uint8_t threshold, uint8_t value, ZubCompareOp cmpOp);
/* The mode is tested before anything else, the reverse of the clamping group. An invalid cmpOp
   together with a null source gives zubErrMode here but zubErrNullPtr there, so callers that tell
   failures apart by status should not share that logic between the groups. */
ZUB_API ZubResult zubiThreshold_Val_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                           int dstStep, ZubRoiSize roiSize,
                                           const uint8_t threshold[3], const uint8_t value[3],
                                           ZubCompareOp cmpOp);
/* Comparison and replacement are per channel, not per pixel. With thresholds of 100, values of 0
   and zubCmpGreater, (150, 80, 150) becomes (0, 80, 0); one channel beyond its limit does not
   cause the whole pixel to be replaced. */
ZUB_API ZubResult zubiThreshold_Val_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                            const uint8_t threshold[3], const uint8_t value[3],
                                            ZubCompareOp cmpOp);
/* When both arrays are null the status is the same as for one, and the threshold array is tested
   first. The arrays hold no element for alpha, so a fill colour with four components loses its
   last one here. */
ZUB_API ZubResult zubiThreshold_Val_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                            int dstStep, ZubRoiSize roiSize,
                                            const uint8_t threshold[3], const uint8_t value[3],
                                            ZubCompareOp cmpOp);
ZUB_API ZubResult zubiThreshold_Val_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                             const uint8_t threshold[3], const uint8_t value[3],
                                             ZubCompareOp cmpOp);
ZUB_API ZubResult zubiThreshold_Val_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, uint16_t threshold,
                                            uint16_t value, ZubCompareOp cmpOp);
/* Repeating the call with the same arguments changes nothing more: a replaced pixel holds the
   value, and if that value itself lies beyond the threshold it is only replaced by itself. */
ZUB_API ZubResult zubiThreshold_Val_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                             uint16_t threshold, uint16_t value,
                                             ZubCompareOp cmpOp);
/* To leave one channel alone, give it a threshold at the end of the range, 65535 for zubCmpGreater
   or 0 for zubCmpLess. Its entry in the value array is then never written, but the element must
   still exist. */
ZUB_API ZubResult zubiThreshold_Val_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                            int dstStep, ZubRoiSize roiSize,
                                            const uint16_t threshold[3], const uint16_t value[3],
                                            ZubCompareOp cmpOp);
ZUB_API ZubResult zubiThreshold_Val_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                             const uint16_t threshold[3], const uint16_t value[3],
                                             ZubCompareOp cmpOp);
ZUB_API ZubResult zubiThreshold_Val_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                             int dstStep, ZubRoiSize roiSize,
                                             const uint16_t threshold[3], const uint16_t value[3],
                                             ZubCompareOp cmpOp);
ZUB_API ZubResult zubiThreshold_Val_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                              const uint16_t threshold[3], const uint16_t value[3],
                                              ZubCompareOp cmpOp);
/* Threshold and value are neighbouring arguments of one type, so the compiler cannot notice if
   they are swapped. With threshold -100, value 0 and zubCmpLess, -200 becomes 0 and -50 stays;
   swapped, every negative value would become -100. */
ZUB_API ZubResult zubiThreshold_Val_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, int16_t threshold,
                                            int16_t value, ZubCompareOp cmpOp);
ZUB_API ZubResult zubiThreshold_Val_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                             int16_t threshold, int16_t value, ZubCompareOp cmpOp);
ZUB_API ZubResult zubiThreshold_Val_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                            int dstStep, ZubRoiSize roiSize,
                                            const int16_t threshold[3], const int16_t value[3],
                                            ZubCompareOp cmpOp);
ZUB_API ZubResult zubiThreshold_Val_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                             const int16_t threshold[3], const int16_t value[3],
                                             ZubCompareOp cmpOp);
/* The value may lie on either side of its threshold. With threshold 0, value 32767 and zubCmpLess,
   negative values turn into the largest one, which a clamp cannot do. */
ZUB_API ZubResult zubiThreshold_Val_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                             int dstStep, ZubRoiSize roiSize,
                                             const int16_t threshold[3], const int16_t value[3],
                                             ZubCompareOp cmpOp);
ZUB_API ZubResult zubiThreshold_Val_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                              const int16_t threshold[3], const int16_t value[3],
                                              ZubCompareOp cmpOp);
/* The two sides differ on NaN because the tests behave like v > threshold and !(v >= threshold).
   With a threshold of 0.5, NaN stays under zubCmpGreater and is replaced under zubCmpLess.
   Exchanging the side and negating the data is therefore not equivalent when NaN can occur. */
ZUB_API ZubResult zubiThreshold_Val_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                            int dstStep, ZubRoiSize roiSize, float threshold,
                                            float value, ZubCompareOp cmpOp);
/* A NaN threshold has opposite effects here: under zubCmpGreater the image stays as it is, under
   zubCmpLess the whole region is overwritten with the value. Neither case is reported as an error. */
ZUB_API ZubResult zubiThreshold_Val_32f_C1IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                             float threshold, float value, ZubCompareOp cmpOp);
/* Values equal to the threshold are not rewritten, which keeps the sign of zero. A pixel of -0
   against a threshold of +0 stays -0, where the clamping group would turn it into +0. */
ZUB_API ZubResult zubiThreshold_Val_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                            int dstStep, ZubRoiSize roiSize,
                                            const float threshold[3], const float value[3],
                                            ZubCompareOp cmpOp);
ZUB_API ZubResult zubiThreshold_Val_32f_C3IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                             const float threshold[3], const float value[3],
                                             ZubCompareOp cmpOp);
ZUB_API ZubResult zubiThreshold_Val_32f_AC4R(const float* pSrc, int srcStep, float* pDst,
                                             int dstStep, ZubRoiSize roiSize,
                                             const float threshold[3], const float value[3],
                                             ZubCompareOp cmpOp);
ZUB_API ZubResult zubiThreshold_Val_32f_AC4IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                              const float threshold[3], const float value[3],
                                              ZubCompareOp cmpOp);
/* Only one side is written, so this alone does not make a two-valued image. With threshold 100 and
   value 255, 101 becomes 255 but 37 stays 37. */
ZUB_API ZubResult zubiThreshold_GTVal_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, ZubRoiSize roiSize, uint8_t threshold,
                                             uint8_t value);
/* A level from zubiComputeThreshold_Otsu_8u_C1R can be passed unchanged, because its lower class
   is 0 to t and this test is strictly above t. If half the pixels are 50 and half 200, every level
   from 50 to 199 splits them equally well and the first, 50, is returned; here 50 stays and 200 is
   replaced. */
ZUB_API ZubResult zubiThreshold_GTVal_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                              uint8_t threshold, uint8_t value);
ZUB_API ZubResult zubiThreshold_GTVal_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, ZubRoiSize roiSize,
                                             const uint8_t threshold[3], const uint8_t value[3]);
ZUB_API ZubResult zubiThreshold_GTVal_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                              const uint8_t threshold[3], const uint8_t value[3]);
/* The fourth channel is compared and replaced like the others, in contrast to AC4. Both arrays
   must have four elements; handing over the three-element arrays of an AC4 call still compiles but
   lets the function read past their end. */
ZUB_API ZubResult zubiThreshold_GTVal_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, ZubRoiSize roiSize,
                                             const uint8_t threshold[4], const uint8_t value[4]);
/* To protect alpha while using this form, give the fourth threshold 255, so that no value lies
   above it. With any lower limit, opaque pixels with an alpha of 255 would receive the fourth
   value. */
ZUB_API ZubResult zubiThreshold_GTVal_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                              const uint8_t threshold[4], const uint8_t value[4]);
ZUB_API ZubResult zubiThreshold_GTVal_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                              int dstStep, ZubRoiSize roiSize,
                                              const uint8_t threshold[3], const uint8_t value[3]);
ZUB_API ZubResult zubiThreshold_GTVal_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                               const uint8_t threshold[3], const uint8_t value[3]);
ZUB_API ZubResult zubiThreshold_GTVal_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize, uint16_t threshold,
                                              uint16_t value);
/* Integer thresholds sit between two levels: strictly above 999 is the same test as 1000 or more.
   To include the limit itself, pass one less than it; for a limit of 0 no such threshold exists,
   and every value qualifies anyway. */
ZUB_API ZubResult zubiThreshold_GTVal_16u_C1IR(uint16_t* pSrcDst, int srcDstStep,
                                               ZubRoiSize roiSize, uint16_t threshold,
                                               uint16_t value);
ZUB_API ZubResult zubiThreshold_GTVal_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize,
                                              const uint16_t threshold[3], const uint16_t value[3]);
ZUB_API ZubResult zubiThreshold_GTVal_16u_C3IR(uint16_t* pSrcDst, int srcDstStep,
                                               ZubRoiSize roiSize, const uint16_t threshold[3],
                                               const uint16_t value[3]);
/* The four tests do not influence each other. With all thresholds 1000 and values {1, 2, 3, 4},
   the pixel (2000, 500, 2000, 500) becomes (1, 500, 3, 500). */
ZUB_API ZubResult zubiThreshold_GTVal_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize,
                                              const uint16_t threshold[4], const uint16_t value[4]);
ZUB_API ZubResult zubiThreshold_GTVal_16u_C4IR(uint16_t* pSrcDst, int srcDstStep,
                                               ZubRoiSize roiSize, const uint16_t threshold[4],
                                               const uint16_t value[4]);
ZUB_API ZubResult zubiThreshold_GTVal_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                               int dstStep, ZubRoiSize roiSize,
                                               const uint16_t threshold[3],
                                               const uint16_t value[3]);
ZUB_API ZubResult zubiThreshold_GTVal_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep,
                                                ZubRoiSize roiSize, const uint16_t threshold[3],
                                                const uint16_t value[3]);
/* A fill value that marks outliers can be confused with real data if it lies within the kept
   range. Values up to the threshold are kept, so a value above the threshold, such as 32767 with a
   threshold of 1000, appears in the output only where something was replaced. */
ZUB_API ZubResult zubiThreshold_GTVal_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize, int16_t threshold,
                                              int16_t value);
ZUB_API ZubResult zubiThreshold_GTVal_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                               int16_t threshold, int16_t value);
ZUB_API ZubResult zubiThreshold_GTVal_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize,
                                              const int16_t threshold[3], const int16_t value[3]);
ZUB_API ZubResult zubiThreshold_GTVal_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                               const int16_t threshold[3], const int16_t value[3]);
/* The neutral threshold for a channel is 32767. Using -1 in the hope of switching a channel off
   would do the opposite, as it replaces every value from 0 upward. */
ZUB_API ZubResult zubiThreshold_GTVal_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize,
                                              const int16_t threshold[4], const int16_t value[4]);
ZUB_API ZubResult zubiThreshold_GTVal_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                               const int16_t threshold[4], const int16_t value[4]);
ZUB_API ZubResult zubiThreshold_GTVal_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                               int dstStep, ZubRoiSize roiSize,
                                               const int16_t threshold[3], const int16_t value[3]);
ZUB_API ZubResult zubiThreshold_GTVal_16s_AC4IR(int16_t* pSrcDst, int srcDstStep,
                                                ZubRoiSize roiSize, const int16_t threshold[3],
                                                const int16_t value[3]);
/* NaN pixels pass through, because NaN is not greater than anything. If the output must be free of
   NaN, an LTVal call has to handle them, since that side replaces them. */
ZUB_API ZubResult zubiThreshold_GTVal_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiSize roiSize, float threshold,
                                              float value);
ZUB_API ZubResult zubiThreshold_GTVal_32f_C1IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                               float threshold, float value);
ZUB_API ZubResult zubiThreshold_GTVal_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiSize roiSize,
                                              const float threshold[3], const float value[3]);
ZUB_API ZubResult zubiThreshold_GTVal_32f_C3IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                               const float threshold[3], const float value[3]);
/* Since NaN passes on this side, a pixel can come out with some channels replaced and others still
   NaN. With all thresholds 1 and values 0, (2, NaN, 0.5, 3) becomes (0, NaN, 0.5, 0). */
ZUB_API ZubResult zubiThreshold_GTVal_32f_C4R(const float* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiSize roiSize,
                                              const float threshold[4], const float value[4]);
ZUB_API ZubResult zubiThreshold_GTVal_32f_C4IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                               const float threshold[4], const float value[4]);
ZUB_API ZubResult zubiThreshold_GTVal_32f_AC4R(const float* pSrc, int srcStep, float* pDst,
                                               int dstStep, ZubRoiSize roiSize,
                                               const float threshold[3], const float value[3]);
ZUB_API ZubResult zubiThreshold_GTVal_32f_AC4IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                                const float threshold[3], const float value[3]);
/* This replaces values strictly below the threshold. With threshold 100 and value 0, 99 becomes 0
   while 100 and 180 keep their levels, so the darker part is blanked and the brighter part remains
   usable as an image. */
ZUB_API ZubResult zubiThreshold_LTVal_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, ZubRoiSize roiSize, uint8_t threshold,
                                             uint8_t value);
/* A level t from zubiComputeThreshold_Otsu_8u_C1R must be passed as t + 1 to blank its whole lower
   class, since t belongs to that class and the test here is strict. The sum fits in 8 bits,
   because a level that splits the pixels leaves something above it and is at most 254. */
ZUB_API ZubResult zubiThreshold_LTVal_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                              uint8_t threshold, uint8_t value);
ZUB_API ZubResult zubiThreshold_LTVal_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, ZubRoiSize roiSize,
                                             const uint8_t threshold[3], const uint8_t value[3]);
ZUB_API ZubResult zubiThreshold_LTVal_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                              const uint8_t threshold[3], const uint8_t value[3]);
/* All four channels have a floor of their own, alpha included. To leave alpha alone, pass 0 as the
   fourth threshold, since nothing in 8 bits lies below 0. */
ZUB_API ZubResult zubiThreshold_LTVal_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, ZubRoiSize roiSize,
                                             const uint8_t threshold[4], const uint8_t value[4]);
ZUB_API ZubResult zubiThreshold_LTVal_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                              const uint8_t threshold[4], const uint8_t value[4]);
ZUB_API ZubResult zubiThreshold_LTVal_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                              int dstStep, ZubRoiSize roiSize,
                                              const uint8_t threshold[3], const uint8_t value[3]);
ZUB_API ZubResult zubiThreshold_LTVal_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                               const uint8_t threshold[3], const uint8_t value[3]);
ZUB_API ZubResult zubiThreshold_LTVal_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize, uint16_t threshold,
                                              uint16_t value);
/* Two calls in a row can affect one pixel twice. LTVal with 50 and value 255, followed by GTVal
   with 200 and value 0, takes 30 to 255 and then to 0. The LTValGTVal form decides both sides from
   the source value, so there 30 ends as 255. */
ZUB_API ZubResult zubiThreshold_LTVal_16u_C1IR(uint16_t* pSrcDst, int srcDstStep,
                                               ZubRoiSize roiSize, uint16_t threshold,
                                               uint16_t value);
ZUB_API ZubResult zubiThreshold_LTVal_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize,
                                              const uint16_t threshold[3], const uint16_t value[3]);
ZUB_API ZubResult zubiThreshold_LTVal_16u_C3IR(uint16_t* pSrcDst, int srcDstStep,
                                               ZubRoiSize roiSize, const uint16_t threshold[3],
                                               const uint16_t value[3]);
ZUB_API ZubResult zubiThreshold_LTVal_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize,
                                              const uint16_t threshold[4], const uint16_t value[4]);
/* The value array is not checked against the thresholds; an entry below its own threshold is
   allowed and is the usual way to blank dark pixels. With threshold 500 and value 0 the channel
   then holds 0 or at least 500. */
ZUB_API ZubResult zubiThreshold_LTVal_16u_C4IR(uint16_t* pSrcDst, int srcDstStep,
                                               ZubRoiSize roiSize, const uint16_t threshold[4],
                                               const uint16_t value[4]);
ZUB_API ZubResult zubiThreshold_LTVal_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                               int dstStep, ZubRoiSize roiSize,
                                               const uint16_t threshold[3],
                                               const uint16_t value[3]);
ZUB_API ZubResult zubiThreshold_LTVal_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep,
                                                ZubRoiSize roiSize, const uint16_t threshold[3],
                                                const uint16_t value[3]);
ZUB_API ZubResult zubiThreshold_LTVal_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize, int16_t threshold,
                                              int16_t value);
/* To treat all negative samples as missing, use threshold 0 and the desired marker: -1 is
   replaced, 0 is kept. A threshold of 1 would replace the zeros as well. */
ZUB_API ZubResult zubiThreshold_LTVal_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                               int16_t threshold, int16_t value);
ZUB_API ZubResult zubiThreshold_LTVal_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize,
                                              const int16_t threshold[3], const int16_t value[3]);
ZUB_API ZubResult zubiThreshold_LTVal_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                               const int16_t threshold[3], const int16_t value[3]);
ZUB_API ZubResult zubiThreshold_LTVal_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                              int dstStep, ZubRoiSize roiSize,
                                              const int16_t threshold[4], const int16_t value[4]);
ZUB_API ZubResult zubiThreshold_LTVal_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                               const int16_t threshold[4], const int16_t value[4]);
/* Alpha comes from the destination even where the colour of a pixel was replaced. The call thus
   cannot make blanked pixels transparent; that needs the C4 form or a separate pass over alpha. */
ZUB_API ZubResult zubiThreshold_LTVal_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                               int dstStep, ZubRoiSize roiSize,
                                               const int16_t threshold[3], const int16_t value[3]);
ZUB_API ZubResult zubiThreshold_LTVal_16s_AC4IR(int16_t* pSrcDst, int srcDstStep,
                                                ZubRoiSize roiSize, const int16_t threshold[3],
                                                const int16_t value[3]);
ZUB_API ZubResult zubiThreshold_LTVal_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiSize roiSize, float threshold,
                                              float value);
/* With a threshold of -infinity this call replaces exactly the NaN pixels, because no number lies
   below it while NaN still counts as below. The pixels that hold numbers, infinities included, are
   kept. */
ZUB_API ZubResult zubiThreshold_LTVal_32f_C1IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                               float threshold, float value);
/* Each channel gets its own substitute for NaN as well as for low values. With thresholds of 0 and
   values {1, 2, 3}, the pixel (NaN, 5, -1) becomes (1, 5, 3). */
ZUB_API ZubResult zubiThreshold_LTVal_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiSize roiSize,
                                              const float threshold[3], const float value[3]);
ZUB_API ZubResult zubiThreshold_LTVal_32f_C3IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                               const float threshold[3], const float value[3]);
/* A NaN among the four thresholds floods that channel with its value while the others are handled
   as usual. Such an image looks plausible at first sight, so computed thresholds are worth testing
   beforehand. */
ZUB_API ZubResult zubiThreshold_LTVal_32f_C4R(const float* pSrc, int srcStep, float* pDst,
                                              int dstStep, ZubRoiSize roiSize,
                                              const float threshold[4], const float value[4]);
ZUB_API ZubResult zubiThreshold_LTVal_32f_C4IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                               const float threshold[4], const float value[4]);
ZUB_API ZubResult zubiThreshold_LTVal_32f_AC4R(const float* pSrc, int srcStep, float* pDst,
                                               int dstStep, ZubRoiSize roiSize,
                                               const float threshold[3], const float value[3]);
ZUB_API ZubResult zubiThreshold_LTVal_32f_AC4IR(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                                const float threshold[3], const float value[3]);
/** @} */

/**
 * @name Replace the values outside two thresholds
 * @{
 */
/**
 * Values below `thresholdLT` become `valueLT`, values above `thresholdGT` become `valueGT`, and all
 * others are kept. For 32f a NaN pixel becomes `valueLT`; where a NaN lower threshold and a value
 * above the upper one meet, `valueGT` wins.
 *
 * @retval zubErrNullPtr        A pointer is null; for C3 and AC4 after the step, the arrays in the
 *                              order upper threshold, upper value, lower threshold, lower value.
 * @retval zubErrSize           The width or the height is below 1.
 * @retval zubErrStep           A step is below 1.
 * @retval zubErrThresholdOrder The lower threshold is above the upper one, channel by channel. A
 *                              NaN threshold passes.
 */
ZUB_API ZubResult zubiThreshold_LTValGTVal_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                  int dstStep, ZubRoiSize roiSize,
                                                  uint8_t thresholdLT, uint8_t valueLT,
                                                  uint8_t thresholdGT, uint8_t valueGT);
/* Both tests look at the original value, so a replacement is not examined again. With 50 and 200
   as thresholds and 0 and 255 as values, 49 becomes 0, 50 and 200 stay, and 201 becomes 255. Equal
   thresholds are accepted: with 100 for both, only 100 itself is kept. */
ZUB_API ZubResult zubiThreshold_LTValGTVal_8u_C1IR(uint8_t* pSrcDst, int srcDstStep,
                                                   ZubRoiSize roiSize, uint8_t thresholdLT,
                                                   uint8_t valueLT, uint8_t thresholdGT,
                                                   uint8_t valueGT);
/* The parameters run lower threshold, lower value, upper threshold, upper value, but the null
   tests start with the upper pair. The four arrays have one type, so an exchange of threshold and
   value compiles and shows up only in the result or as zubErrThresholdOrder. */
ZUB_API ZubResult zubiThreshold_LTValGTVal_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                  int dstStep, ZubRoiSize roiSize,
                                                  const uint8_t thresholdLT[3],
                                                  const uint8_t valueLT[3],
                                                  const uint8_t thresholdGT[3],
                                                  const uint8_t valueGT[3]);
/* The order of the thresholds is tested channel by channel, and one bad pair rejects the call.
   Lower {10, 10, 10} with upper {200, 200, 5} fails because of the third channel, although the
   first two are in order. */
ZUB_API ZubResult zubiThreshold_LTValGTVal_8u_C3IR(uint8_t* pSrcDst, int srcDstStep,
                                                   ZubRoiSize roiSize, const uint8_t thresholdLT[3],
                                                   const uint8_t valueLT[3],
                                                   const uint8_t thresholdGT[3],
                                                   const uint8_t valueGT[3]);
/* For an image that is two-valued in its colours the thresholds cannot be crossed to close the
   gap, as lower 101 with upper 100 is refused. Use lower 100 and upper 100 and handle level 100
   separately, or make an LTVal call with 101 and then a GTVal call with 100. */
ZUB_API ZubResult zubiThreshold_LTValGTVal_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                   int dstStep, ZubRoiSize roiSize,
                                                   const uint8_t thresholdLT[3],
                                                   const uint8_t valueLT[3],
                                                   const uint8_t thresholdGT[3],
                                                   const uint8_t valueGT[3]);
ZUB_API ZubResult zubiThreshold_LTValGTVal_8u_AC4IR(
    uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize, const uint8_t thresholdLT[3],
    const uint8_t valueLT[3], const uint8_t thresholdGT[3], const uint8_t valueGT[3]);
ZUB_API ZubResult zubiThreshold_LTValGTVal_16u_C1R(const uint16_t* pSrc, int srcStep,
                                                   uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                                   uint16_t thresholdLT, uint16_t valueLT,
                                                   uint16_t thresholdGT, uint16_t valueGT);
/* Lower 0 switches off the lower side and upper 65535 the upper side, since no 16-bit value lies
   beyond them. One call can thus act as LTVal or GTVal when the side is chosen at run time. */
ZUB_API ZubResult zubiThreshold_LTValGTVal_16u_C1IR(uint16_t* pSrcDst, int srcDstStep,
                                                    ZubRoiSize roiSize, uint16_t thresholdLT,
                                                    uint16_t valueLT, uint16_t thresholdGT,
                                                    uint16_t valueGT);
ZUB_API ZubResult zubiThreshold_LTValGTVal_16u_C3R(const uint16_t* pSrc, int srcStep,
                                                   uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                                   const uint16_t thresholdLT[3],
                                                   const uint16_t valueLT[3],
                                                   const uint16_t thresholdGT[3],
                                                   const uint16_t valueGT[3]);
/* Only the thresholds have to be in order; the two values may be equal or reversed. Equal values
   mark everything outside the range alike, and with lower value 65535 and upper value 0 dark
   pixels become bright and bright ones dark. */
ZUB_API ZubResult zubiThreshold_LTValGTVal_16u_C3IR(
    uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize, const uint16_t thresholdLT[3],
    const uint16_t valueLT[3], const uint16_t thresholdGT[3], const uint16_t valueGT[3]);
ZUB_API ZubResult zubiThreshold_LTValGTVal_16u_AC4R(const uint16_t* pSrc, int srcStep,
                                                    uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                                    const uint16_t thresholdLT[3],
                                                    const uint16_t valueLT[3],
                                                    const uint16_t thresholdGT[3],
                                                    const uint16_t valueGT[3]);
ZUB_API ZubResult zubiThreshold_LTValGTVal_16u_AC4IR(
    uint16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize, const uint16_t thresholdLT[3],
    const uint16_t valueLT[3], const uint16_t thresholdGT[3], const uint16_t valueGT[3]);
/* The order test is signed, so a lower threshold of -100 with an upper one of 100 is valid. With
   values of 0 on both sides, -101 and 101 become 0 while everything from -100 to 100 stays. */
ZUB_API ZubResult zubiThreshold_LTValGTVal_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                   int dstStep, ZubRoiSize roiSize,
                                                   int16_t thresholdLT, int16_t valueLT,
                                                   int16_t thresholdGT, int16_t valueGT);
ZUB_API ZubResult zubiThreshold_LTValGTVal_16s_C1IR(int16_t* pSrcDst, int srcDstStep,
                                                    ZubRoiSize roiSize, int16_t thresholdLT,
                                                    int16_t valueLT, int16_t thresholdGT,
                                                    int16_t valueGT);
ZUB_API ZubResult zubiThreshold_LTValGTVal_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                   int dstStep, ZubRoiSize roiSize,
                                                   const int16_t thresholdLT[3],
                                                   const int16_t valueLT[3],
                                                   const int16_t thresholdGT[3],
                                                   const int16_t valueGT[3]);
/* A channel can be left out by giving it -32768 and 32767. This pair passes the order test and
   leaves no value outside, so its two replacement values have no effect. */
ZUB_API ZubResult zubiThreshold_LTValGTVal_16s_C3IR(
    int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize, const int16_t thresholdLT[3],
    const int16_t valueLT[3], const int16_t thresholdGT[3], const int16_t valueGT[3]);
ZUB_API ZubResult zubiThreshold_LTValGTVal_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                                    int dstStep, ZubRoiSize roiSize,
                                                    const int16_t thresholdLT[3],
                                                    const int16_t valueLT[3],
                                                    const int16_t thresholdGT[3],
                                                    const int16_t valueGT[3]);
ZUB_API ZubResult zubiThreshold_LTValGTVal_16s_AC4IR(
    int16_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize, const int16_t thresholdLT[3],
    const int16_t valueLT[3], const int16_t thresholdGT[3], const int16_t valueGT[3]);
ZUB_API ZubResult zubiThreshold_LTValGTVal_32f_C1R(const float* pSrc, int srcStep, float* pDst,
                                                   int dstStep, ZubRoiSize roiSize,
                                                   float thresholdLT, float valueLT,
                                                   float thresholdGT, float valueGT);
/* NaN pixels end at the lower side, so they look like values that were too small. If they must be
   recognisable, replace them beforehand by a number inside the range that does not occur
   otherwise. */
ZUB_API ZubResult zubiThreshold_LTValGTVal_32f_C1IR(float* pSrcDst, int srcDstStep,
                                                    ZubRoiSize roiSize, float thresholdLT,
                                                    float valueLT, float thresholdGT,
                                                    float valueGT);
/* A NaN threshold does not count as an order error, so the status gives no hint of it. For a NaN
   lower threshold in one channel, values above the upper threshold still get the upper value. */
ZUB_API ZubResult zubiThreshold_LTValGTVal_32f_C3R(const float* pSrc, int srcStep, float* pDst,
                                                   int dstStep, ZubRoiSize roiSize,
                                                   const float thresholdLT[3],
                                                   const float valueLT[3],
                                                   const float thresholdGT[3],
                                                   const float valueGT[3]);
ZUB_API ZubResult zubiThreshold_LTValGTVal_32f_C3IR(float* pSrcDst, int srcDstStep,
                                                    ZubRoiSize roiSize, const float thresholdLT[3],
                                                    const float valueLT[3],
                                                    const float thresholdGT[3],
                                                    const float valueGT[3]);
ZUB_API ZubResult zubiThreshold_LTValGTVal_32f_AC4R(const float* pSrc, int srcStep, float* pDst,
                                                    int dstStep, ZubRoiSize roiSize,
                                                    const float thresholdLT[3],
                                                    const float valueLT[3],
                                                    const float thresholdGT[3],
                                                    const float valueGT[3]);
/* NaN in a colour channel becomes that channel's lower value, so the three colours can be relied
   on to hold numbers if all thresholds and values are numbers. Alpha is not examined and may still
   hold NaN. */
ZUB_API ZubResult zubiThreshold_LTValGTVal_32f_AC4IR(float* pSrcDst, int srcDstStep,
                                                     ZubRoiSize roiSize, const float thresholdLT[3],
                                                     const float valueLT[3],
                                                     const float thresholdGT[3],
                                                     const float valueGT[3]);
/** @} */

/**
 * @name Count the values in a range
 * @{
 */
/**
 * The number of pixels whose channel value v has lowerBound <= v <= upperBound, for each channel
 * (the first three of AC4). For 32f a NaN value never counts, a NaN lower bound lets every value up
 * to the upper bound count, and a NaN upper bound lets none.
 *
 * @retval zubErrNullPtr    The source, the counts or a bound array is null.
 * @retval zubErrStep       The step is below 1; tested before the size.
 * @retval zubErrSize       The width or the height is below 1.
 * @retval zubErrRangeOrder A lower bound is above its upper bound. A NaN bound passes.
 * @retval zubErrTooBig     A count does not fit 31 bits. Nothing is written.
 */
ZUB_API ZubResult zubiCountInRange_8u_C1R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                          int* counts, uint8_t lowerBound, uint8_t upperBound);
/* Each channel is counted on its own, so the three results say nothing about how many pixels match
   in all channels at once. With bounds 10 to 20 everywhere, the pixels (15, 0, 0) and (0, 15, 15)
   give the counts 1, 1, 1, although neither matches fully. */
ZUB_API ZubResult zubiCountInRange_8u_C3R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                          int counts[3], const uint8_t lowerBound[3],
                                          const uint8_t upperBound[3]);
/* counts needs room for three results, not four, as alpha is not counted. Both bounds are
   inclusive: with 10 to 20, the values 9, 10, 20 and 21 add 2 to the count. Equal bounds count a
   single level, such as 255 to 255 for fully bright values. */
ZUB_API ZubResult zubiCountInRange_8u_AC4R(const uint8_t* pSrc, int srcStep, ZubRoiSize roiSize,
                                           int counts[3], const uint8_t lowerBound[3],
                                           const uint8_t upperBound[3]);
/* With bounds of -infinity and +infinity this counts all values except NaN, so the pixel number
   minus the result is the number of NaN pixels. On zubErrTooBig the result keeps its former
   content; 65536 x 32768 matching pixels are 2147483648, one more than 31 bits hold. */
ZUB_API ZubResult zubiCountInRange_32f_C1R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                           int* counts, float lowerBound, float upperBound);
/* The bounds behave like !(v < lower) together with v <= upper, which explains the uneven effect
   of a NaN bound. With lower NaN and upper 1, the value 0.5 counts and 2 does not; with lower 0
   and upper NaN nothing counts. */
ZUB_API ZubResult zubiCountInRange_32f_C3R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                           int counts[3], const float lowerBound[3],
                                           const float upperBound[3]);
/* Crossed bounds are an error and not an empty range, so a caller that derives them must handle
   zubErrRangeOrder rather than expect a count of 0. As the status is returned instead of a count,
   read the results only after success. */
ZUB_API ZubResult zubiCountInRange_32f_AC4R(const float* pSrc, int srcStep, ZubRoiSize roiSize,
                                            int counts[3], const float lowerBound[3],
                                            const float upperBound[3]);
/** @} */

/**
 * @name Between-class-variance threshold
 * @{
 */
/**
 * The level t that maximises the between-class variance of the levels 0 to t and t + 1 to 255 in
 * the region's histogram, each level weighted at its centre i + 0.5 (Otsu's method). The first of
 * equal maxima wins; 0 when no level splits the pixels.
 *
 * @retval zubErrNullPtr The source or pThreshold is null.
 * @retval zubErrSize    The width or the height is below 1.
 * @retval zubErrStep    The step is below the width.
 */
ZUB_API ZubResult zubiComputeThreshold_Otsu_8u_C1R(const uint8_t* pSrc, int srcStep,
                                                   ZubRoiSize roiSize, uint8_t* pThreshold);
/** @} */

/**
 * @name Bit images
 * @{
 */
/**
 * A `1u` image holds one bit a pixel, eight to a byte, from the least significant bit. Pixel x of a
 * row is bit (bitOffset mod 8) + x counted from the row's first byte; only the offset's low three
 * bits count. Gray to bit sets a pixel's bit where the source is greater than the threshold (32f
 * ordered, so NaN gives 0) and keeps the other bits of the bytes it touches. Bit to gray writes
 * `value1` where the bit is set and `value0` elsewhere; the 16-bit form serves 16u and 16s.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    The width or the height is below 1, or after the steps the bit offset is
 *                       negative.
 * @retval zubErrStep    A step is below 1.
 */
ZUB_API ZubResult zubiGrayToBin_8u1u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                         int dstStep, int dstBitOffset, ZubRoiSize roiSize,
                                         uint8_t threshold);
/* A bit offset of 13 counts as 5, so the caller must move pDst on by the whole byte itself. With
   offset 5 and width 10 a row occupies bits 5 to 14, that is two bytes; bits 0 to 4 of the first
   and bit 7 of the second keep their content. Two threads must not write regions that share such a
   byte. */
ZUB_API ZubResult zubiGrayToBin_16u1u_C1R(const uint16_t* pSrc, int srcStep, uint8_t* pDst,
                                          int dstStep, int dstBitOffset, ZubRoiSize roiSize,
                                          uint16_t threshold);
/* The test is strict and signed: with a threshold of 0, the value 1 gives a 1 bit, while 0 and -1
   give 0 bits. Negative input would count as large if the image were passed to the 16u form. */
ZUB_API ZubResult zubiGrayToBin_16s1u_C1R(const int16_t* pSrc, int srcStep, uint8_t* pDst,
                                          int dstStep, int dstBitOffset, ZubRoiSize roiSize,
                                          int16_t threshold);
/* A NaN pixel gives a 0 bit just like a low value, and a NaN threshold gives 0 bits throughout,
   because an ordered comparison with NaN is false. The bit image thus cannot tell a missing value
   from one below the threshold. */
ZUB_API ZubResult zubiGrayToBin_32f1u_C1R(const float* pSrc, int srcStep, uint8_t* pDst,
                                          int dstStep, int dstBitOffset, ZubRoiSize roiSize,
                                          float threshold);
/* The least significant bit comes first. A byte of 0x05 at offset 0, with value0 = 0 and value1 =
   255, gives 255, 0, 255 and then five zeros. With offset 2 the same byte supplies only six
   pixels, 255 followed by five zeros, and the seventh pixel comes from bit 0 of the next byte. */
ZUB_API ZubResult zubiBinToGray_1u8u_C1R(const uint8_t* pSrc, int srcStep, int srcBitOffset,
                                         uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                         uint8_t value0, uint8_t value1);
/* Either value may be the larger one, so exchanging value0 and value1 inverts the picture without
   touching the bits. A negative srcBitOffset is reported as zubErrSize, and only once the steps
   have passed their test. */
ZUB_API ZubResult zubiBinToGray_1u16u_C1R(const uint8_t* pSrc, int srcStep, int srcBitOffset,
                                          uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                          uint16_t value0, uint16_t value1);
/* Signed and unsigned output share one 16-bit form because the chosen value is only stored, never
   compared or calculated with. A value1 of -1 leaves the same bits in memory as 65535 does in the
   16u form. */
ZUB_API ZubResult zubiBinToGray_1u16s_C1R(const uint8_t* pSrc, int srcStep, int srcBitOffset,
                                          int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                          int16_t value0, int16_t value1);
/* With value0 = 0 and value1 = 1 the result can serve as a multiplication mask. Converting it back
   with zubiGrayToBin_32f1u_C1R and a threshold of 0.5 restores the bits, as 0 is not above 0.5 and
   1 is. */
ZUB_API ZubResult zubiBinToGray_1u32f_C1R(const uint8_t* pSrc, int srcStep, int srcBitOffset,
                                          float* pDst, int dstStep, ZubRoiSize roiSize,
                                          float value0, float value1);
/** @} */

/** The weights of a Gaussian adaptive threshold. */
typedef struct ZubThresholdAdaptiveSpec ZubThresholdAdaptiveSpec;
/**
 * @name Adaptive thresholds
 * @{
 */
/**
 * dst = valGT where the pixel lies strictly above the mean of its maskSize x maskSize
 * neighbourhood minus delta, else valLE. The box form takes the plain mean and decides
 * N * src > S - ceil(N * delta) exactly in integers (N pixels of sum S); the Gaussian form weights
 * the neighbourhood with the separable weights of its specification, in single precision. A delta
 * above 255 fills with valGT, one of -255 or below with valLE; a 1 x 1 mask gives valGT exactly
 * when delta > 0. A NaN delta gives valLE.
 *
 * The border is `zubBorderInMem`, or replicate or constant with any side flags; a flagged side's
 * pixels are read from memory. The source may be the destination. Steps are followed as given.
 * The work buffer may lie at any address.
 *
 * The queries report the work buffer (and the specification's) size for a region and mask.
 * `zubiThresholdAdaptiveGaussInit` builds the weights exp(-x^2 / 2 sigma^2), normalised to sum 1;
 * a sigma that is not above 0 takes the default 0.15 (maskSize - 1) + 0.5. The record may lie at
 * any address and must not be moved.
 *
 * @retval zubErrNullPtr      A pointer is null (the queries: pSpecSize first).
 * @retval zubErrSize         The width or the height is below 1.
 * @retval zubErrMaskSize     The mask is not square, odd and at least 1.
 * @retval zubErrDataType     The data type is not zubType8u.
 * @retval zubErrNumChannels  The channel count is not 1.
 * @retval zubErrBorder       The border type is not accepted.
 * @retval zubErrSpecMismatch The specification is not a valid record of this kind.
 * @retval zubErrTooBig       The buffer does not fit 31 bits; nothing is written.
 */
ZUB_API ZubResult zubiThresholdAdaptiveBoxGetBufferSize(ZubRoiSize roiSize, ZubRoiSize maskSize,
                                                        ZubDataType dataType, int numChannels,
                                                        int* pBufferSize);
/* First step of the Gaussian sequence: query both sizes, allocate both blocks, call
   zubiThresholdAdaptiveGaussInit on the first, then filter with the second as pBuffer. Use the
   same region and mask in the query and in the initialisation, as the sizes are reported for them.
   On zubErrTooBig neither size is written, so test the status before allocating. */
ZUB_API ZubResult zubiThresholdAdaptiveGaussGetBufferSize(ZubRoiSize roiSize, ZubRoiSize maskSize,
                                                          ZubDataType dataType, int numChannels,
                                                          int* pSpecSize, int* pBufferSize);
/* For a 3 x 3 mask and sigma 0 the default is 0.15 * 2 + 0.5 = 0.8. The raw weights are then
   exp(-1 / 1.28), about 0.458, on both sides of 1; divided by their sum they become about 0.239,
   0.522 and 0.239. A NaN sigma is not above 0 and also takes the default. Initialise the record
   where it will stay, and do not copy it elsewhere afterwards. */
ZUB_API ZubResult zubiThresholdAdaptiveGaussInit(ZubRoiSize roiSize, ZubRoiSize maskSize,
                                                 ZubDataType dataType, int numChannels, float sigma,
                                                 ZubThresholdAdaptiveSpec* pSpec);
/* The rounding up loses nothing: S - N * src is an integer, and an integer is below N * delta
   exactly when it is below the next whole number. For 3 x 3 pixels with S = 900 and delta = 0.5,
   ceil(4.5) = 5 and the test is 9 * src > 895: 100 gives valGT, 99 gives valLE, just as against
   99.5. A positive delta thus lowers the bar below the mean. */
ZUB_API ZubResult zubiThresholdAdaptiveBox_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                  int dstStep, ZubRoiSize roiSize,
                                                  ZubRoiSize maskSize, float delta, uint8_t valGT,
                                                  uint8_t valLE, ZubBorderType borderType,
                                                  uint8_t borderValue, uint8_t* pBuffer);
/* When an image is processed in place tile by tile, a side read from memory may already hold the
   valGT and valLE of the tile before, and the decisions at the seam then differ from those of a
   single call. Write to a second image in that case. With a 1 x 1 mask the mean is the pixel
   itself, so only the sign of delta matters. */
ZUB_API ZubResult zubiThresholdAdaptiveBox_8u_C1IR(uint8_t* pSrcDst, int srcDstStep,
                                                   ZubRoiSize roiSize, ZubRoiSize maskSize,
                                                   float delta, uint8_t valGT, uint8_t valLE,
                                                   ZubBorderType borderType, uint8_t borderValue,
                                                   uint8_t* pBuffer);
/* There is no mask argument because the mask comes from the record, which therefore must be
   initialised first; an unfilled one is answered with zubErrSpecMismatch. The weighted mean is
   rounded to single precision, so a pixel that lies exactly at the limit may fall on either side,
   unlike in the box form. Calls that run at the same time need separate work buffers. */
ZUB_API ZubResult zubiThresholdAdaptiveGauss_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                    int dstStep, ZubRoiSize roiSize, float delta,
                                                    uint8_t valGT, uint8_t valLE,
                                                    ZubBorderType borderType, uint8_t borderValue,
                                                    const ZubThresholdAdaptiveSpec* pSpec,
                                                    uint8_t* pBuffer);
/* On sides read from memory, the mask reaches beyond the region by half its size: a 5 x 5 mask
   needs two readable pixels outside each such side. Replicate and constant borders avoid that for
   sides without a flag; borderValue matters only for the constant one. The record is passed as
   const, so one initialisation can serve a series of calls. */
ZUB_API ZubResult zubiThresholdAdaptiveGauss_8u_C1IR(uint8_t* pSrcDst, int srcDstStep,
                                                     ZubRoiSize roiSize, float delta, uint8_t valGT,
                                                     uint8_t valLE, ZubBorderType borderType,
                                                     uint8_t borderValue,
                                                     const ZubThresholdAdaptiveSpec* pSpec,
                                                     uint8_t* pBuffer);
/** @} */

ZUB_END_DECLS

#endif
