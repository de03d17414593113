/**
 * @file
 * Division.
 *
 * The integer forms multiply the exact quotient by 2^-scaleFactor, round half to even and saturate;
 * every scale factor is valid. Where noted, a 16u form follows the *fixed-point rule* instead: with
 * t = floor(quotient * 2^(16 - scaleFactor)), it gives (t + 32767 + 2 * (bit 16 of t)) >> 16,
 * saturated. That differs, by one, only within 2^-16 of a tie.
 *
 * `AC4` writes the destination's alpha back unchanged, and alpha raises no warning. Neither steps
 * nor pointers need any alignment. The destination may be one of the sources.
 *
 * zubiDiv and zubiDivC accept any step in 16u, and in an `_L` call in which a step's magnitude or
 * the region's size in bytes exceeds 2^31 - 2.
 */
#ifndef ZUBIP_DIV_H
#define ZUBIP_DIV_H

#include "types.h"

/* Declares pixel-by-pixel division for 8-bit and 16-bit unsigned, 16-bit signed and 32-bit float
   images, in three families: image by image, image by image with a chosen rounding mode, and image
   by constant. No function takes a state object, so no preparing call is needed and no order of
   calls matters. The caller passes image pointers, steps and a region, and gets a result code
   back. Integer functions also take a scale factor, applied to the quotient before it is rounded
   and saturated. A zero divisor is a warning when it is a pixel but an error when it is a
   constant. */
ZUB_BEGIN_DECLS

/**
 * @name Divide one image by another
 * @{
 */
/**
 * dst = src2 / src1, or in place srcDst = srcDst / src. Note the order. 16u `AC4` follows the
 * fixed-point rule. 32f gives the correctly rounded quotient in the caller's floating-point mode.
 *
 * Over a zero divisor, of either sign and at any scale factor, a positive dividend gives the type's
 * highest value or +infinity, a negative one its lowest value or -infinity, and 0 gives 0 or a NaN.
 *
 * @retval zubErrNullPtr    A pointer is null.
 * @retval zubErrSize       The width or the height is below 1. 16u `C3` and `C4` test this first.
 * @retval zubErrStep       A step is below 1.
 * @retval zubWarnDivByZero A divisor is 0.
 */
ZUB_API ZubResult zubiDiv_8u_C1RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                    int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                    int scaleFactor);
/* Steps and region are 64-bit here, and the test on steps depends on their size and the region's.
   A step of 0 with a 100 x 100 region gives zubErrStep, but with 50000 x 50000 pixels
   (2,500,000,000 bytes, above 2,147,483,646) the same step is accepted, so the caller must then
   check its own steps. */
ZUB_API ZubResult zubiDiv_8u_C1RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2,
                                      int64_t src2Step, uint8_t* pDst, int64_t dstStep,
                                      ZubRoiSizeL roiSize, int scaleFactor);
/* Each of the three interleaved channels is divided by the same channel of the divisor pixel. With
   scaleFactor -1, the pixel (10, 200, 0) over (4, 1, 0) gives (5, 255, 0): 2.5 doubled, 400
   saturated, and 0 over 0, which also raises the warning. A row of 100 pixels takes 300 bytes, so
   the steps must cover that. */
ZUB_API ZubResult zubiDiv_8u_C3RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                    int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                    int scaleFactor);
ZUB_API ZubResult zubiDiv_8u_C3RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2,
                                      int64_t src2Step, uint8_t* pDst, int64_t dstStep,
                                      ZubRoiSizeL roiSize, int scaleFactor);
/* The fourth channel is an ordinary channel here: it is divided, overwritten in the destination,
   and raises zubWarnDivByZero when its divisor is 0. Images whose fourth byte is alpha need the
   AC4 form instead, or their alpha becomes a quotient. */
ZUB_API ZubResult zubiDiv_8u_C4RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                    int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                    int scaleFactor);
/* The size that lifts the step test counts bytes, not pixels. At 4 bytes a pixel, 25000 x 25000
   pixels make 2,500,000,000 bytes and pass the limit, while the same region with one channel,
   625,000,000 bytes, does not. */
ZUB_API ZubResult zubiDiv_8u_C4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2,
                                      int64_t src2Step, uint8_t* pDst, int64_t dstStep,
                                      ZubRoiSizeL roiSize, int scaleFactor);
/* The alpha of both sources has no effect on the result. The destination's alpha is stored again
   with its old value, so it must be readable memory, and a change made to it by another thread
   during the call can be lost. */
ZUB_API ZubResult zubiDiv_8u_AC4RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                     int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiDiv_8u_AC4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2,
                                       int64_t src2Step, uint8_t* pDst, int64_t dstStep,
                                       ZubRoiSizeL roiSize, int scaleFactor);
/* pSrc is the divisor and pSrcDst the dividend, so 10 in pSrcDst over 4 in pSrc leaves 2 at
   scaleFactor 0 (2.5 goes to the even neighbour). To overwrite the divisor image instead, call the
   form with two sources and pass the same pointer as pSrc1 and pDst. */
ZUB_API ZubResult zubiDiv_8u_C1IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                     int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiDiv_8u_C1IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst,
                                       int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* Extreme scale factors are valid but flatten the result. From 9 upwards each quotient over a
   nonzero divisor becomes 0, since 255 / 512 is below one half; from -16 downwards each nonzero
   one becomes 255, since even 1 / 255 times 65536 is 257. A nonzero pixel over 0 gives 255 in both
   cases. */
ZUB_API ZubResult zubiDiv_8u_C3IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                     int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiDiv_8u_C3IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst,
                                       int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiDiv_8u_C4IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                     int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiDiv_8u_C4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst,
                                       int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* The alpha that stays is that of pSrcDst, the dividend. An alpha of 0 in pSrc is common in
   transparent pixels and does not lead to zubWarnDivByZero; a 0 in one of its three colour
   channels does. */
ZUB_API ZubResult zubiDiv_8u_AC4IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                      int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiDiv_8u_AC4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);

/* Rounding is exact in this layout: 65535 over 2 is 32767.5 and gives the even 32768, and 32768
   over 65535 is just above one half and gives 1. A step of 0 or below is not reported for 16u, so
   a mistaken step is not caught by the result code. */
ZUB_API ZubResult zubiDiv_16u_C1RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                     int src2Step, uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
/* Unlike the 8u, 16s and 32f functions of this kind, the 16u one accepts any step whatever the
   size of the region, so no threshold needs to be considered here. */
ZUB_API ZubResult zubiDiv_16u_C1RSfs_L(const uint16_t* pSrc1, int64_t src1Step,
                                       const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst,
                                       int64_t dstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* The order of the tests shows when two arguments are bad at once: a null pointer together with a
   width of 0 gives zubErrSize here and in C4, but zubErrNullPtr in C1 and AC4. Code that branches
   on the result must not assume one order for all layouts. */
ZUB_API ZubResult zubiDiv_16u_C3RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                     int src2Step, uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiDiv_16u_C3RSfs_L(const uint16_t* pSrc1, int64_t src1Step,
                                       const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst,
                                       int64_t dstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* All four channels use the exact half-to-even rounding, not the fixed-point rule of AC4. The two
   layouts can therefore differ by one in a colour channel for the same pixels: 32768 over 65535 is
   1 here and 0 there. */
ZUB_API ZubResult zubiDiv_16u_C4RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                     int src2Step, uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiDiv_16u_C4RSfs_L(const uint16_t* pSrc1, int64_t src1Step,
                                       const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst,
                                       int64_t dstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* Quotient 2.5 at scaleFactor 0 gives t = 163840, whose bit 16 is 0; adding 32767 gives 196607,
   and the shift yields 2. Quotient 3.5 gives t = 229376 with bit 16 set; adding 32769 gives
   262145, which yields 4. Ties thus go to even, but 32768 over 65535 has t = 32768 and yields 0,
   although it lies just above one half. */
ZUB_API ZubResult zubiDiv_16u_AC4RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                      int src2Step, uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
/* The scale factor enters through the exponent of t, before the floor, so negative factors keep
   more of the quotient. At scaleFactor -2 the quotient 2.5 becomes t = 2.5 * 2^18 = 655360, and
   the result is exactly 10. */
ZUB_API ZubResult zubiDiv_16u_AC4RSfs_L(const uint16_t* pSrc1, int64_t src1Step,
                                        const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst,
                                        int64_t dstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* The dividend is replaced, so a second call divides the already rounded and saturated values
   again. Dividing by two images in turn can therefore differ from one division by their product: 5
   over 2 gives 2, and 2 over 2 gives 1, while 5 over 4 gives 1 and 7 over 2 over 2 gives 2 from a
   stored 4. */
ZUB_API ZubResult zubiDiv_16u_C1IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                      int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiDiv_16u_C1IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiDiv_16u_C3IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                      int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiDiv_16u_C3IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiDiv_16u_C4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                      int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiDiv_16u_C4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* The fixed-point rule can also round up too early. 49153 over 32769 is just below 1.5, with t =
   98303 and bit 16 set; adding 32767 and 2 gives 131072, so the result is 2 where exact rounding
   gives 1. A test that compares this layout with C3 or C4 must allow a difference of one. */
ZUB_API ZubResult zubiDiv_16u_AC4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                       int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiDiv_16u_AC4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst,
                                         int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);

/* Ties go to the even neighbour on both sides of zero: -5 over 2 is -2.5 and gives -2, and -7 over
   2 is -3.5 and gives -4. This is not the truncation towards zero of the C operator, which gives
   -2 and -3. */
ZUB_API ZubResult zubiDiv_16s_C1RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                     int src2Step, int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
/* The step test is back for signed pixels: a step below 1 gives zubErrStep unless a step's
   magnitude or the region's size in bytes is above 2^31 - 2. At 2 bytes a pixel, 40000 x 30000
   pixels, or 2,400,000,000 bytes, are enough. */
ZUB_API ZubResult zubiDiv_16s_C1RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2,
                                       int64_t src2Step, int16_t* pDst, int64_t dstStep,
                                       ZubRoiSizeL roiSize, int scaleFactor);
/* One quotient of two in-range values exceeds the type even without scaling: -32768 over -1 is
   32768 and saturates to 32767. With scaleFactor 1 the same pair fits, as 16384. */
ZUB_API ZubResult zubiDiv_16s_C3RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                     int src2Step, int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiDiv_16s_C3RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2,
                                       int64_t src2Step, int16_t* pDst, int64_t dstStep,
                                       ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiDiv_16s_C4RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                     int src2Step, int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
/* At scaleFactor 16 or more each quotient over a nonzero divisor becomes 0, because the largest
   magnitude, 32768, scales to at most one half, and that tie goes to the even 0. Pixels over a
   zero divisor are still set to 32767, -32768 or 0. */
ZUB_API ZubResult zubiDiv_16s_C4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2,
                                       int64_t src2Step, int16_t* pDst, int64_t dstStep,
                                       ZubRoiSizeL roiSize, int scaleFactor);
/* Signed AC4 rounds exactly, as the other signed layouts do; only the unsigned 16-bit AC4 follows
   the fixed-point rule. Merging the code of the two types would change results close to a tie. */
ZUB_API ZubResult zubiDiv_16s_AC4RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                      int src2Step, int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiDiv_16s_AC4RSfs_L(const int16_t* pSrc1, int64_t src1Step,
                                        const int16_t* pSrc2, int64_t src2Step, int16_t* pDst,
                                        int64_t dstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* Over a zero divisor the sign of the dividend in pSrcDst picks the value: 3 becomes 32767, -3
   becomes -32768 and 0 stays 0. The warning comes with these defined values, so a caller that
   tolerates saturated pixels can go on with the image. */
ZUB_API ZubResult zubiDiv_16s_C1IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst,
                                      int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiDiv_16s_C1IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiDiv_16s_C3IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst,
                                      int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiDiv_16s_C3IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiDiv_16s_C4IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst,
                                      int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiDiv_16s_C4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* Alpha takes no part on either side, so a signed alpha of 0 or below in pSrc has no effect, and
   the alpha in pSrcDst comes out as it went in. */
ZUB_API ZubResult zubiDiv_16s_AC4IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst,
                                       int srcDstStep, ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiDiv_16s_AC4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst,
                                         int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);

/* There is no scale factor and no saturation. The quotient is a true division rounded once, so 21
   over 14 is exactly 1.5, which zubiDivC_32f may miss by one unit in the last place. A thread that
   has changed its floating-point rounding mode gets results rounded that way. */
ZUB_API ZubResult zubiDiv_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2,
                                  int src2Step, float* pDst, int dstStep, ZubRoiSize roiSize);
/* Steps count bytes, not floats: a gapless row of 1000 pixels has a step of 4000. The limit that
   lifts the step test is in bytes as well, so 30000 x 20000 pixels, or 2,400,000,000 bytes, pass
   it. */
ZUB_API ZubResult zubiDiv_32f_C1R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2,
                                    int64_t src2Step, float* pDst, int64_t dstStep,
                                    ZubRoiSizeL roiSize);
/* The sign of a zero divisor is ignored: 1 over -0 gives +infinity here, where plain IEEE division
   gives -infinity. Replacing the code by a bare division would change such pixels. 0 over 0 gives
   a NaN, which spreads through later arithmetic, so check for zubWarnDivByZero when that matters. */
ZUB_API ZubResult zubiDiv_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2,
                                  int src2Step, float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiDiv_32f_C3R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2,
                                    int64_t src2Step, float* pDst, int64_t dstStep,
                                    ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiDiv_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2,
                                  int src2Step, float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiDiv_32f_C4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2,
                                    int64_t src2Step, float* pDst, int64_t dstStep,
                                    ZubRoiSizeL roiSize);
/* The alpha float of the destination survives, so a new destination image must have its alpha set
   by the caller, before or after the call; the alpha of pSrc2 is not copied into it. */
ZUB_API ZubResult zubiDiv_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2,
                                   int src2Step, float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiDiv_32f_AC4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2,
                                     int64_t src2Step, float* pDst, int64_t dstStep,
                                     ZubRoiSizeL roiSize);
/* The dividend in pSrcDst is overwritten by the quotient. Passing one image as both pSrc and
   pSrcDst is allowed, since the destination may be a source: finite nonzero pixels become 1, and
   zeros become NaN with the warning. */
ZUB_API ZubResult zubiDiv_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiDiv_32f_C1IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst,
                                     int64_t srcDstStep, ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiDiv_32f_C3IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiDiv_32f_C3IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst,
                                     int64_t srcDstStep, ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiDiv_32f_C4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiDiv_32f_C4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst,
                                     int64_t srcDstStep, ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiDiv_32f_AC4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
/* At 16 bytes a pixel the limit on the region's size comes early: 12000 x 12000 pixels make
   2,304,000,000 bytes, above 2^31 - 2. From there on a step of 0 or below is accepted instead of
   giving zubErrStep. */
ZUB_API ZubResult zubiDiv_32f_AC4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst,
                                      int64_t srcDstStep, ZubRoiSizeL roiSize);
/** @} */

/**
 * @name Divide one image by another, with a rounding mode
 * @{
 */
/**
 * As zubiDiv, but the exact scaled quotient is rounded by `rndMode`, in every layout.
 *
 * @retval zubErrNullPtr    A pointer is null.
 * @retval zubErrSize       The width or the height is below 1.
 * @retval zubErrStep       A step is below 1.
 * @retval zubErrRoundMode  `rndMode` is none of the three modes.
 * @retval zubWarnDivByZero A divisor is 0.
 */
ZUB_API ZubResult zubiDiv_Round_8u_C1RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                          int src2Step, uint8_t* pDst, int dstStep,
                                          ZubRoiSize roiSize, ZubRoundMode rndMode,
                                          int scaleFactor);
/* The scale factor is applied to the exact quotient and rounding happens once, at the end. For 21
   over 4 at scaleFactor 1 the value to round is 2.625, whose nearest integer is 3; rounding 5.25
   to 5 first and halving would give 2.5 and lose that. Only then is the result saturated to
   0..255. */
ZUB_API ZubResult zubiDiv_Round_8u_C3RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                          int src2Step, uint8_t* pDst, int dstStep,
                                          ZubRoiSize roiSize, ZubRoundMode rndMode,
                                          int scaleFactor);
ZUB_API ZubResult zubiDiv_Round_8u_C4RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                          int src2Step, uint8_t* pDst, int dstStep,
                                          ZubRoiSize roiSize, ZubRoundMode rndMode,
                                          int scaleFactor);
/* The mode acts on the three colour channels; alpha is neither divided nor rounded and keeps the
   destination's value. The mode is still tested, so a value outside the three gives
   zubErrRoundMode. */
ZUB_API ZubResult zubiDiv_Round_8u_AC4RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                           int src2Step, uint8_t* pDst, int dstStep,
                                           ZubRoiSize roiSize, ZubRoundMode rndMode,
                                           int scaleFactor);
/* The divisor is pSrc, as in zubiDiv. The mode matters only where the scaled quotient is not
   whole: 12 over 4 is 3 in each mode, while 10 over 4 lies between 2 and 3 and the mode picks one. */
ZUB_API ZubResult zubiDiv_Round_8u_C1IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                           int srcDstStep, ZubRoiSize roiSize, ZubRoundMode rndMode,
                                           int scaleFactor);
ZUB_API ZubResult zubiDiv_Round_8u_C3IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                           int srcDstStep, ZubRoiSize roiSize, ZubRoundMode rndMode,
                                           int scaleFactor);
ZUB_API ZubResult zubiDiv_Round_8u_C4IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                           int srcDstStep, ZubRoiSize roiSize, ZubRoundMode rndMode,
                                           int scaleFactor);
ZUB_API ZubResult zubiDiv_Round_8u_AC4IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                            int srcDstStep, ZubRoiSize roiSize,
                                            ZubRoundMode rndMode, int scaleFactor);

/* The freedom of steps that zubiDiv grants to 16u does not extend to this family: a step below 1
   gives zubErrStep. A caller that moves from zubiDiv to this function with a zero or negative step
   will see it fail. */
ZUB_API ZubResult zubiDiv_Round_16u_C1RSfs(const uint16_t* pSrc1, int src1Step,
                                           const uint16_t* pSrc2, int src2Step, uint16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, ZubRoundMode rndMode,
                                           int scaleFactor);
ZUB_API ZubResult zubiDiv_Round_16u_C3RSfs(const uint16_t* pSrc1, int src1Step,
                                           const uint16_t* pSrc2, int src2Step, uint16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, ZubRoundMode rndMode,
                                           int scaleFactor);
ZUB_API ZubResult zubiDiv_Round_16u_C4RSfs(const uint16_t* pSrc1, int src1Step,
                                           const uint16_t* pSrc2, int src2Step, uint16_t* pDst,
                                           int dstStep, ZubRoiSize roiSize, ZubRoundMode rndMode,
                                           int scaleFactor);
/* Here 16u AC4 rounds the exact quotient, not the fixed-point value. 32768 over 65535 lies just
   above one half, so rounding to nearest gives 1, while zubiDiv_16u_AC4RSfs gives 0. Use this
   family when AC4 must agree with C3 and C4 close to a tie. */
ZUB_API ZubResult zubiDiv_Round_16u_AC4RSfs(const uint16_t* pSrc1, int src1Step,
                                            const uint16_t* pSrc2, int src2Step, uint16_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, ZubRoundMode rndMode,
                                            int scaleFactor);
ZUB_API ZubResult zubiDiv_Round_16u_C1IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                            int srcDstStep, ZubRoiSize roiSize,
                                            ZubRoundMode rndMode, int scaleFactor);
ZUB_API ZubResult zubiDiv_Round_16u_C3IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                            int srcDstStep, ZubRoiSize roiSize,
                                            ZubRoundMode rndMode, int scaleFactor);
ZUB_API ZubResult zubiDiv_Round_16u_C4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                            int srcDstStep, ZubRoiSize roiSize,
                                            ZubRoundMode rndMode, int scaleFactor);
ZUB_API ZubResult zubiDiv_Round_16u_AC4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                             int srcDstStep, ZubRoiSize roiSize,
                                             ZubRoundMode rndMode, int scaleFactor);

/* With signed pixels the mode also decides the direction below zero: -7 over 2 is -3.5, between -4
   and -3. Over a zero divisor no rounding takes place, and the dividend's sign alone picks 32767,
   -32768 or 0. */
ZUB_API ZubResult zubiDiv_Round_16s_C1RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                           int src2Step, int16_t* pDst, int dstStep,
                                           ZubRoiSize roiSize, ZubRoundMode rndMode,
                                           int scaleFactor);
ZUB_API ZubResult zubiDiv_Round_16s_C3RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                           int src2Step, int16_t* pDst, int dstStep,
                                           ZubRoiSize roiSize, ZubRoundMode rndMode,
                                           int scaleFactor);
ZUB_API ZubResult zubiDiv_Round_16s_C4RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2,
                                           int src2Step, int16_t* pDst, int dstStep,
                                           ZubRoiSize roiSize, ZubRoundMode rndMode,
                                           int scaleFactor);
ZUB_API ZubResult zubiDiv_Round_16s_AC4RSfs(const int16_t* pSrc1, int src1Step,
                                            const int16_t* pSrc2, int src2Step, int16_t* pDst,
                                            int dstStep, ZubRoiSize roiSize, ZubRoundMode rndMode,
                                            int scaleFactor);
/* Rounding comes before saturation, so no mode can push a result out of range: -32768 over -1 is
   32768 and is stored as 32767 in each mode. The dividend is lost, so trying several modes on one
   image needs the form with a separate destination. */
ZUB_API ZubResult zubiDiv_Round_16s_C1IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst,
                                            int srcDstStep, ZubRoiSize roiSize,
                                            ZubRoundMode rndMode, int scaleFactor);
ZUB_API ZubResult zubiDiv_Round_16s_C3IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst,
                                            int srcDstStep, ZubRoiSize roiSize,
                                            ZubRoundMode rndMode, int scaleFactor);
ZUB_API ZubResult zubiDiv_Round_16s_C4IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst,
                                            int srcDstStep, ZubRoiSize roiSize,
                                            ZubRoundMode rndMode, int scaleFactor);
/* A zero alpha in pSrc raises no warning and the alpha of pSrcDst is kept, whatever the mode. The
   mode comes before the scale factor in the argument list; as both may be plain integers, take
   care not to swap them. */
ZUB_API ZubResult zubiDiv_Round_16s_AC4IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst,
                                             int srcDstStep, ZubRoiSize roiSize,
                                             ZubRoundMode rndMode, int scaleFactor);
/** @} */

/**
 * @name Divide by a constant
 * @{
 */
/**
 * dst = src / value, with one value for each channel. Some forms trade the last place for speed:
 * - 16s `C1` and 32f multiply by the single-precision reciprocal. 32f divides in a channel whose
 *   reciprocal would overflow.
 * - 16u `AC4`, and 16u `C3` and `C4` with values that are not all equal, follow the fixed-point
 *   rule.
 *
 * @retval zubErrNullPtr   A pointer is null.
 * @retval zubErrSize      The width or the height is below 1.
 * @retval zubErrStep      A step is below 1.
 * @retval zubErrDivByZero A value is 0.
 */
ZUB_API ZubResult zubiDivC_8u_C1RSfs(const uint8_t* pSrc, int srcStep, uint8_t value, uint8_t* pDst,
                                     int dstStep, ZubRoiSize roiSize, int scaleFactor);
/* A zero constant fails the whole call with zubErrDivByZero, where a zero pixel in zubiDiv only
   raises a warning and yields saturated values. Code that swaps a constant image for a constant
   must handle this error. */
ZUB_API ZubResult zubiDivC_8u_C1RSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t value,
                                       uint8_t* pDst, int64_t dstStep, ZubRoiSizeL roiSize,
                                       int scaleFactor);
/* value[0], value[1] and value[2] divide the first, second and third channel. With {2, 3, 4} and
   scaleFactor 0 the pixel (5, 100, 6) gives (2, 33, 2): both 2.5 and 1.5 are ties and go to the
   even 2. */
ZUB_API ZubResult zubiDivC_8u_C3RSfs(const uint8_t* pSrc, int srcStep, const uint8_t value[3],
                                     uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiDivC_8u_C3RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t value[3],
                                       uint8_t* pDst, int64_t dstStep, ZubRoiSizeL roiSize,
                                       int scaleFactor);
/* The array must hold four nonzero values, since a single 0 fails the call for all channels. In C
   a parameter declared value[4] is only a pointer, so the compiler need not object to an array of
   three, which would be read past its end. */
ZUB_API ZubResult zubiDivC_8u_C4RSfs(const uint8_t* pSrc, int srcStep, const uint8_t value[4],
                                     uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                     int scaleFactor);
ZUB_API ZubResult zubiDivC_8u_C4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t value[4],
                                       uint8_t* pDst, int64_t dstStep, ZubRoiSizeL roiSize,
                                       int scaleFactor);
/* value has three entries although a pixel has four bytes: alpha has no divisor. An array made for
   C4 works too, its fourth entry being unused, so a 0 there causes no error. */
ZUB_API ZubResult zubiDivC_8u_AC4RSfs(const uint8_t* pSrc, int srcStep, const uint8_t value[3],
                                      uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiDivC_8u_AC4RSfs_L(const uint8_t* pSrc, int64_t srcStep,
                                        const uint8_t value[3], uint8_t* pDst, int64_t dstStep,
                                        ZubRoiSizeL roiSize, int scaleFactor);
/* The constant comes first in the in-place forms, ahead of the image. A scale factor can stand in
   for a fractional divisor: value 3 with scaleFactor -1 divides by 1.5, so 100 becomes 66.67,
   rounded to 67. */
ZUB_API ZubResult zubiDivC_8u_C1IRSfs(uint8_t value, uint8_t* pSrcDst, int srcDstStep,
                                      ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiDivC_8u_C1IRSfs_L(uint8_t value, uint8_t* pSrcDst, int64_t srcDstStep,
                                        ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiDivC_8u_C3IRSfs(const uint8_t value[3], uint8_t* pSrcDst, int srcDstStep,
                                      ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiDivC_8u_C3IRSfs_L(const uint8_t value[3], uint8_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiDivC_8u_C4IRSfs(const uint8_t value[4], uint8_t* pSrcDst, int srcDstStep,
                                      ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiDivC_8u_C4IRSfs_L(const uint8_t value[4], uint8_t* pSrcDst,
                                        int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* Only the colour bytes change, but a value of 1 is the way to leave one of them as it is at
   scaleFactor 0, because 0 is an error and not a way to skip a channel. */
ZUB_API ZubResult zubiDivC_8u_AC4IRSfs(const uint8_t value[3], uint8_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiDivC_8u_AC4IRSfs_L(const uint8_t value[3], uint8_t* pSrcDst,
                                         int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);

/* A single constant is rounded exactly: 32768 over 65535 gives 1, and 5 over 2 gives 2. Steps are
   not tested for 16u, so a step of 0 or below does not give zubErrStep. */
ZUB_API ZubResult zubiDivC_16u_C1RSfs(const uint16_t* pSrc, int srcStep, uint16_t value,
                                      uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiDivC_16u_C1RSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t value,
                                        uint16_t* pDst, int64_t dstStep, ZubRoiSizeL roiSize,
                                        int scaleFactor);
/* The rounding of one channel depends on the values of the others. With {65535, 65535, 65535} a
   pixel value of 32768 gives the exact result 1; with {65535, 65535, 1} the fixed-point rule
   applies and the same first channel gives 0. Comparing channels across calls with different
   constants can therefore show differences of one. */
ZUB_API ZubResult zubiDivC_16u_C3RSfs(const uint16_t* pSrc, int srcStep, const uint16_t value[3],
                                      uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiDivC_16u_C3RSfs_L(const uint16_t* pSrc, int64_t srcStep,
                                        const uint16_t value[3], uint16_t* pDst, int64_t dstStep,
                                        ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiDivC_16u_C4RSfs(const uint16_t* pSrc, int srcStep, const uint16_t value[4],
                                      uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiDivC_16u_C4RSfs_L(const uint16_t* pSrc, int64_t srcStep,
                                        const uint16_t value[4], uint16_t* pDst, int64_t dstStep,
                                        ZubRoiSizeL roiSize, int scaleFactor);
/* The fixed-point rule applies here even when the three values are equal. With 65535 in each,
   32768 gives 0, while C3 with the same array gives 1, so AC4 is not just C3 with alpha skipped. */
ZUB_API ZubResult zubiDivC_16u_AC4RSfs(const uint16_t* pSrc, int srcStep, const uint16_t value[3],
                                       uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       int scaleFactor);
ZUB_API ZubResult zubiDivC_16u_AC4RSfs_L(const uint16_t* pSrc, int64_t srcStep,
                                         const uint16_t value[3], uint16_t* pDst, int64_t dstStep,
                                         ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiDivC_16u_C1IRSfs(uint16_t value, uint16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiDivC_16u_C1IRSfs_L(uint16_t value, uint16_t* pSrcDst, int64_t srcDstStep,
                                         ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiDivC_16u_C3IRSfs(const uint16_t value[3], uint16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiDivC_16u_C3IRSfs_L(const uint16_t value[3], uint16_t* pSrcDst,
                                         int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* Four values take part in the test for equality, the fourth as well: {2, 2, 2, 1} is a mixed set
   and brings in the fixed-point rule for all four channels, while {2, 2, 2, 2} is rounded exactly. */
ZUB_API ZubResult zubiDivC_16u_C4IRSfs(const uint16_t value[4], uint16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiDivC_16u_C4IRSfs_L(const uint16_t value[4], uint16_t* pSrcDst,
                                         int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* Repeated calls work on rounded values, so small differences from the fixed-point rule can add
   up. Where the constants can be combined, one call with their product, if it fits 16 bits, rounds
   only once. */
ZUB_API ZubResult zubiDivC_16u_AC4IRSfs(const uint16_t value[3], uint16_t* pSrcDst, int srcDstStep,
                                        ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiDivC_16u_AC4IRSfs_L(const uint16_t value[3], uint16_t* pSrcDst,
                                          int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);

/* Multiplying by the reciprocal can move a tie. 91 over 14 is 6.5, which goes to the even 6 when
   exact, but the float nearest to 1/14 is slightly too large, so the product lies above 6.5 and
   rounds to 7. Constants that are powers of two have an exact reciprocal and avoid this. */
ZUB_API ZubResult zubiDivC_16s_C1RSfs(const int16_t* pSrc, int srcStep, int16_t value,
                                      int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiDivC_16s_C1RSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t value,
                                        int16_t* pDst, int64_t dstStep, ZubRoiSizeL roiSize,
                                        int scaleFactor);
/* The shortcut by reciprocal belongs to C1 alone; this layout rounds the exact quotient. 91 over
   14 gives 6 here and can give 7 in C1, so treating a three-channel image as a C1 image of triple
   width is not an equal replacement, even with three equal values. */
ZUB_API ZubResult zubiDivC_16s_C3RSfs(const int16_t* pSrc, int srcStep, const int16_t value[3],
                                      int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiDivC_16s_C3RSfs_L(const int16_t* pSrc, int64_t srcStep,
                                        const int16_t value[3], int16_t* pDst, int64_t dstStep,
                                        ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiDivC_16s_C4RSfs(const int16_t* pSrc, int srcStep, const int16_t value[4],
                                      int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                      int scaleFactor);
ZUB_API ZubResult zubiDivC_16s_C4RSfs_L(const int16_t* pSrc, int64_t srcStep,
                                        const int16_t value[4], int16_t* pDst, int64_t dstStep,
                                        ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiDivC_16s_AC4RSfs(const int16_t* pSrc, int srcStep, const int16_t value[3],
                                       int16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                       int scaleFactor);
ZUB_API ZubResult zubiDivC_16s_AC4RSfs_L(const int16_t* pSrc, int64_t srcStep,
                                         const int16_t value[3], int16_t* pDst, int64_t dstStep,
                                         ZubRoiSizeL roiSize, int scaleFactor);
/* Negative constants are valid and flip the sign: 7 over -2 is -3.5 and gives -4. As in the other
   16s C1 forms the product with a rounded reciprocal is used, so a tie can end on either side. */
ZUB_API ZubResult zubiDivC_16s_C1IRSfs(int16_t value, int16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiDivC_16s_C1IRSfs_L(int16_t value, int16_t* pSrcDst, int64_t srcDstStep,
                                         ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiDivC_16s_C3IRSfs(const int16_t value[3], int16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiDivC_16s_C3IRSfs_L(const int16_t value[3], int16_t* pSrcDst,
                                         int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
ZUB_API ZubResult zubiDivC_16s_C4IRSfs(const int16_t value[4], int16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiDivC_16s_C4IRSfs_L(const int16_t value[4], int16_t* pSrcDst,
                                         int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);
/* Three nonzero values are needed and alpha is kept. The signed AC4 form is exact, unlike the
   unsigned 16-bit one, so 16s and 16u images with the same small positive pixels can differ by one
   near a tie. */
ZUB_API ZubResult zubiDivC_16s_AC4IRSfs(const int16_t value[3], int16_t* pSrcDst, int srcDstStep,
                                        ZubRoiSize roiSize, int scaleFactor);
ZUB_API ZubResult zubiDivC_16s_AC4IRSfs_L(const int16_t value[3], int16_t* pSrcDst,
                                          int64_t srcDstStep, ZubRoiSizeL roiSize, int scaleFactor);

/* The reciprocal is rounded before the product is, so the last place can be off: 21 over 14 gives
   1.5000001 in the default rounding mode, where zubiDiv_32f gives 1.5. With a value such as 4 the
   reciprocal 0.25 is exact and both agree. */
ZUB_API ZubResult zubiDivC_32f_C1R(const float* pSrc, int srcStep, float value, float* pDst,
                                   int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiDivC_32f_C1R_L(const float* pSrc, int64_t srcStep, float value, float* pDst,
                                     int64_t dstStep, ZubRoiSizeL roiSize);
/* The choice between multiplying and dividing is made for each channel. With {2, 1e-39, 4} the
   reciprocal of the second value would be 1e39, above the largest float of about 3.4e38, so that
   channel is divided and 2e-39 gives about 2 instead of infinity; the other two are multiplied. */
ZUB_API ZubResult zubiDivC_32f_C3R(const float* pSrc, int srcStep, const float value[3],
                                   float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiDivC_32f_C3R_L(const float* pSrc, int64_t srcStep, const float value[3],
                                     float* pDst, int64_t dstStep, ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiDivC_32f_C4R(const float* pSrc, int srcStep, const float value[4],
                                   float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiDivC_32f_C4R_L(const float* pSrc, int64_t srcStep, const float value[4],
                                     float* pDst, int64_t dstStep, ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiDivC_32f_AC4R(const float* pSrc, int srcStep, const float value[3],
                                    float* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiDivC_32f_AC4R_L(const float* pSrc, int64_t srcStep, const float value[3],
                                      float* pDst, int64_t dstStep, ZubRoiSizeL roiSize);
/* A value of 0 is an error even for floats, so this function does not produce the infinities and
   NaNs that zubiDiv_32f gives over zero pixels. Tiny nonzero values are accepted, and their
   quotients can still overflow to infinity. */
ZUB_API ZubResult zubiDivC_32f_C1IR(float value, float* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiDivC_32f_C1IR_L(float value, float* pSrcDst, int64_t srcDstStep,
                                      ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiDivC_32f_C3IR(const float value[3], float* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
/* Only the image carries a step; value is three plain floats in channel order. A 64-bit step below
   1 still gives zubErrStep as long as its magnitude and the region's size in bytes stay within
   2^31 - 2. */
ZUB_API ZubResult zubiDivC_32f_C3IR_L(const float value[3], float* pSrcDst, int64_t srcDstStep,
                                      ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiDivC_32f_C4IR(const float value[4], float* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiDivC_32f_C4IR_L(const float value[4], float* pSrcDst, int64_t srcDstStep,
                                      ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiDivC_32f_AC4IR(const float value[3], float* pSrcDst, int srcDstStep,
                                     ZubRoiSize roiSize);
/* The three values cover the colour floats and the alpha of each pixel in pSrcDst stays. At 16
   bytes a pixel, the region passes the limit that lifts the step test at about 134 million pixels. */
ZUB_API ZubResult zubiDivC_32f_AC4IR_L(const float value[3], float* pSrcDst, int64_t srcDstStep,
                                       ZubRoiSizeL roiSize);
/** @} */

ZUB_END_DECLS

#endif
