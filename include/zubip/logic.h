/**
 * @file
 * Bitwise logic and shifts.
 *
 * The operations work on the bits of each element, so nothing saturates and signedness plays no
 * part but in the arithmetic right shift. `AC4` leaves the destination's alpha as it was; the
 * source's alpha never reaches it. It reads the destination's alpha and writes it back unchanged,
 * so no other thread may write that channel during the call.
 *
 * Steps must be at least 1; they need not be multiples of the element size, and nothing is read
 * or written beyond the region's pixels. Each image advances by its own step, and rows are done
 * from top to bottom. A destination may be the very same region as a source; other overlaps give
 * undefined results.
 */
#ifndef ZUBIP_LOGIC_H
#define ZUBIP_LOGIC_H

#include "types.h"

/* Declares AND, OR, XOR, NOT and bit shifts over rectangular regions of 8-, 16- and 32-bit images.
   Each call takes all it works on as arguments (pointers, byte steps, region size and, in the
   constant and shift families, one operand per channel), so there is no context to set up and no
   required order of calls. A name ends in the element type, the channel layout and then R for a
   separate destination or IR for a result written over an input. The returned ZubResult carries
   the outcome of the argument checks, and the image result goes only through the destination
   pointer. Families combine through in-place calls, for example a shift followed by an AND to
   extract a bit field. */
ZUB_BEGIN_DECLS

/**
 * @name Combine two images bit by bit
 * @{
 */
/**
 * dst = src1 op src2, with op AND, OR or XOR. In place, srcDst = src op srcDst.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrStep    A step is below 1.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiAnd_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                 int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
/* Each channel is combined only with the same channel of the other image, so a mask must itself
   have three interleaved channels; a one-channel mask does not fit here. A row covers 3 * width
   bytes: at width 640 that is 1920, and with a step of 2048 the 128 bytes after it are left alone. */
ZUB_API ZubResult zubiAnd_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                 int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
/* The fourth channel is combined like the other three. With alphas 0xFF and 0x80 the destination
   gets 0x80, whatever alpha it held before. Choose the AC4 form when the destination's own alpha
   has to survive. */
ZUB_API ZubResult zubiAnd_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                 int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
/* The destination's alpha is an input here, so a freshly allocated destination needs its alpha
   filled in by the caller. Example in hex: F0 0F FF 11 AND 3C 3C 3C 22, written over a pixel whose
   alpha is 80, gives 30 0C 3C 80; neither 11 nor 22 has any effect. */
ZUB_API ZubResult zubiAnd_8u_AC4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                  int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
/* The image that is only read comes first and the one that is overwritten second. AND can only
   clear bits, so running the same call again changes nothing more: 0xF0 AND 0x3C is 0x30, and 0x30
   AND 0x3C is 0x30 again. */
ZUB_API ZubResult zubiAnd_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                  int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAnd_8u_C3IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                  int srcDstStep, ZubRoiSize roiSize);
/* Alpha takes part, so a source whose alpha is 0 clears the alpha of the image being modified,
   even where its colours are 0xFF and leave the colours as they were. */
ZUB_API ZubResult zubiAnd_8u_C4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                  int srcDstStep, ZubRoiSize roiSize);
/* The source supplies only the three colour masks. In hex, a source pixel 00 FF 0F 00 applied to
   12 34 56 78 leaves 00 34 06 78: the last 00 does not clear the alpha. */
ZUB_API ZubResult zubiAnd_8u_AC4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                   int srcDstStep, ZubRoiSize roiSize);
/* Steps count bytes, not elements: a tightly packed row of 100 elements needs a step of 200. AND
   treats signed and unsigned patterns alike, so int16_t images can go through the 16u forms with
   their pointers cast; there is no 16s form of AND, OR or XOR. */
ZUB_API ZubResult zubiAnd_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                  int src2Step, uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAnd_16u_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                  int src2Step, uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAnd_16u_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                  int src2Step, uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
/* A pixel is 8 bytes, of which the 6 colour bytes receive new values and the 2 alpha bytes keep
   theirs. Passing a four-channel image to the C3 form instead would treat alpha as a colour and
   lose the pixel boundaries after the first pixel. */
ZUB_API ZubResult zubiAnd_16u_AC4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                   int src2Step, uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAnd_16u_C1IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                   int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAnd_16u_C3IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                   int srcDstStep, ZubRoiSize roiSize);
/* All four 16-bit channels are masked. A source alpha of 0xFFFF is the neutral value that keeps
   the existing alpha; an 8-bit style 0x00FF would clear its upper byte. */
ZUB_API ZubResult zubiAnd_16u_C4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                   int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAnd_16u_AC4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                    int srcDstStep, ZubRoiSize roiSize);
/* The sign bit is combined like any other bit, so the result follows two's complement patterns and
   not magnitudes: -8 AND 13 is 8, because ...11000 and 01101 share only the bit worth 8. */
ZUB_API ZubResult zubiAnd_32s_C1R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2,
                                  int src2Step, int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAnd_32s_C3R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2,
                                  int src2Step, int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAnd_32s_C4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2,
                                  int src2Step, int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAnd_32s_AC4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2,
                                   int src2Step, int32_t* pDst, int dstStep, ZubRoiSize roiSize);
/* The result is negative only where both inputs are negative, since the sign bit must be set in
   both: -8 AND -4 is -8. A source element of -1 leaves the destination's element as it is, and 0
   clears it. */
ZUB_API ZubResult zubiAnd_32s_C1IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst,
                                   int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAnd_32s_C3IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst,
                                   int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAnd_32s_C4IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst,
                                   int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAnd_32s_AC4IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst,
                                    int srcDstStep, ZubRoiSize roiSize);
/* OR can only set bits, so an unsigned result is never below either input: 0xF0 OR 0x3C is 0xFC.
   It is not a saturating sum; 1 OR 1 stays 1. For masks made of 0 and 255 it gives their union. */
ZUB_API ZubResult zubiOr_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiOr_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
/* Alpha is merged too: if either source has alpha 0xFF the destination's alpha is 0xFF, while
   partial values merge by bits, so 0x40 and 0x80 give 0xC0. */
ZUB_API ZubResult zubiOr_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiOr_8u_AC4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                 int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
/* Suits gathering several masks in one image: clear it once, then OR each mask in. The order of
   the masks does not matter, and a mask applied twice has the same effect as once. Without the
   clearing, old bits remain, as OR never removes any. */
ZUB_API ZubResult zubiOr_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep,
                                 ZubRoiSize roiSize);
ZUB_API ZubResult zubiOr_8u_C3IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep,
                                 ZubRoiSize roiSize);
ZUB_API ZubResult zubiOr_8u_C4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep,
                                 ZubRoiSize roiSize);
/* A source pixel of 0 in all three colours leaves the destination's pixel whole, whatever the
   source's alpha holds. */
ZUB_API ZubResult zubiOr_8u_AC4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                  int srcDstStep, ZubRoiSize roiSize);
/* Joins fields that occupy different bits: 0x1200 OR 0x0034 is 0x1234. The upper field can be put
   in place beforehand by a 16u left shift of 8. Where the fields overlap, their bits merge and the
   two values can no longer be separated. */
ZUB_API ZubResult zubiOr_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                 int src2Step, uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiOr_16u_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                 int src2Step, uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiOr_16u_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                 int src2Step, uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiOr_16u_AC4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                  int src2Step, uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiOr_16u_C1IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                  int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiOr_16u_C3IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                  int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiOr_16u_C4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                  int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiOr_16u_AC4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                   int srcDstStep, ZubRoiSize roiSize);
/* One negative input is enough to make the result negative: -8 OR 13 is -3, since ...11000 and
   01101 merge to ...11101. An element of -1 in either source gives -1. */
ZUB_API ZubResult zubiOr_32s_C1R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2,
                                 int src2Step, int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiOr_32s_C3R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2,
                                 int src2Step, int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiOr_32s_C4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2,
                                 int src2Step, int32_t* pDst, int dstStep, ZubRoiSize roiSize);
/* New values go to the first 12 bytes of each 16-byte pixel. To carry over the alpha of a source
   instead, use the C4 form with the other source's alpha at 0. */
ZUB_API ZubResult zubiOr_32s_AC4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2,
                                  int src2Step, int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiOr_32s_C1IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst,
                                  int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiOr_32s_C3IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst,
                                  int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiOr_32s_C4IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst,
                                  int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiOr_32s_AC4IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst,
                                   int srcDstStep, ZubRoiSize roiSize);
/* XOR marks the bits that differ: 0xF0 XOR 0x3C is 0xCC, and equal elements give 0. The
   destination is therefore zero exactly where the two images agree. */
ZUB_API ZubResult zubiXor_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                 int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXor_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                 int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
/* Two equal alphas cancel out: for two opaque images 0xFF XOR 0xFF leaves alpha 0 in every pixel.
   Use the AC4 form when the difference image should keep the alpha already in its destination. */
ZUB_API ZubResult zubiXor_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                 int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXor_8u_AC4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2,
                                  int src2Step, uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
/* Applying the same source twice restores the image: 0xF0 XOR 0x3C is 0xCC, and 0xCC XOR 0x3C is
   0xF0. Passing one image as both arguments, with the same step, fills the region with 0. */
ZUB_API ZubResult zubiXor_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                  int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXor_8u_C3IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                  int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXor_8u_C4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                  int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXor_8u_AC4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst,
                                   int srcDstStep, ZubRoiSize roiSize);
/* The result is a pattern of differing bits, not a distance: 0x0100 and 0x00FF are neighbouring
   values, yet their XOR is 0x01FF, or 511. Do not compare it with a tolerance. */
ZUB_API ZubResult zubiXor_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                  int src2Step, uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXor_16u_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                  int src2Step, uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXor_16u_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                  int src2Step, uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXor_16u_AC4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2,
                                   int src2Step, uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXor_16u_C1IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                   int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXor_16u_C3IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                   int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXor_16u_C4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                   int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXor_16u_AC4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst,
                                    int srcDstStep, ZubRoiSize roiSize);
/* The sign bit of the result is set exactly where the inputs differ in sign: -8 XOR 13 is -11,
   while two negative inputs give a result of 0 or more. */
ZUB_API ZubResult zubiXor_32s_C1R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2,
                                  int src2Step, int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXor_32s_C3R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2,
                                  int src2Step, int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXor_32s_C4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2,
                                  int src2Step, int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXor_32s_AC4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2,
                                   int src2Step, int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXor_32s_C1IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst,
                                   int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXor_32s_C3IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst,
                                   int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXor_32s_C4IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst,
                                   int srcDstStep, ZubRoiSize roiSize);
/* Because alpha is left out, the undo property of XOR covers the whole pixel here as well: a
   second call with the same source brings the colours back, and alpha never changed. */
ZUB_API ZubResult zubiXor_32s_AC4IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst,
                                    int srcDstStep, ZubRoiSize roiSize);
/** @} */

/**
 * @name Combine an image with a constant bit by bit
 * @{
 */
/**
 * dst = src op value, with op AND, OR or XOR and one value for each channel: three for `C3` and
 * `AC4`, four for `C4`.
 *
 * @retval zubErrNullPtr A pointer, the array of values included, is null.
 * @retval zubErrStep    A step is below 1.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiAndC_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t value, uint8_t* pDst,
                                  int dstStep, ZubRoiSize roiSize);
/* value[0] applies to channel 0, value[1] to channel 1 and so on, in memory order. The bound of 3
   in the parameter is not enforced by the language, which passes a plain pointer, so the caller
   must supply three readable entries. { 0xFF, 0x00, 0xFF } clears the middle channel and copies
   the others. */
ZUB_API ZubResult zubiAndC_8u_C3R(const uint8_t* pSrc, int srcStep, const uint8_t value[3],
                                  uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
/* value[3] masks the alpha, so the array needs four entries; one made for the C3 or AC4 form is
   too short. 0xFF there copies the source's alpha unchanged. */
ZUB_API ZubResult zubiAndC_8u_C4R(const uint8_t* pSrc, int srcStep, const uint8_t value[4],
                                  uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
/* Not the same as the C4 form with 0xFF as its fourth value: that one copies the source's alpha to
   the destination, this one leaves the alpha the destination already has. */
ZUB_API ZubResult zubiAndC_8u_AC4R(const uint8_t* pSrc, int srcStep, const uint8_t value[3],
                                   uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
/* The constant comes before the image here, but after the source in the form with a separate
   destination. A mask of 0xF0 rounds down to a multiple of 16: 183 is 0xB7 and becomes 0xB0, or
   176. */
ZUB_API ZubResult zubiAndC_8u_C1IR(uint8_t value, uint8_t* pSrcDst, int srcDstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiAndC_8u_C3IR(const uint8_t value[3], uint8_t* pSrcDst, int srcDstStep,
                                   ZubRoiSize roiSize);
/* Can change alpha alone: { 0xFF, 0xFF, 0xFF, 0x00 } keeps the three colours and sets alpha to 0. */
ZUB_API ZubResult zubiAndC_8u_C4IR(const uint8_t value[4], uint8_t* pSrcDst, int srcDstStep,
                                   ZubRoiSize roiSize);
/* Working in place, this leaves the same pixels as the C4 form with 0xFF as its fourth value,
   since the alpha kept is the image's own. */
ZUB_API ZubResult zubiAndC_8u_AC4IR(const uint8_t value[3], uint8_t* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
/* The constant has the element's type, so a wider argument is reduced to its low 16 bits by the
   call itself: 0x10000 arrives as 0 and clears the image. With 0x0FFF, 0x1234 becomes 0x0234. */
ZUB_API ZubResult zubiAndC_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t value,
                                   uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAndC_16u_C3R(const uint16_t* pSrc, int srcStep, const uint16_t value[3],
                                   uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAndC_16u_C4R(const uint16_t* pSrc, int srcStep, const uint16_t value[4],
                                   uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAndC_16u_AC4R(const uint16_t* pSrc, int srcStep, const uint16_t value[3],
                                    uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
/* Together with the 16u right shift this extracts a field: to get bits 4 to 11 of 0x1234, shift
   right by 4 to get 0x0123, then mask with 0x00FF to get 0x23. If the mask is applied first, it
   has to be 0x0FF0. */
ZUB_API ZubResult zubiAndC_16u_C1IR(uint16_t value, uint16_t* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiAndC_16u_C3IR(const uint16_t value[3], uint16_t* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiAndC_16u_C4IR(const uint16_t value[4], uint16_t* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiAndC_16u_AC4IR(const uint16_t value[3], uint16_t* pSrcDst, int srcDstStep,
                                     ZubRoiSize roiSize);
/* A mask of -16 rounds down to a multiple of 16 for both signs: 21 becomes 16 and -5 becomes -16.
   This is rounding towards minus infinity, unlike integer division in C, which cuts towards 0. */
ZUB_API ZubResult zubiAndC_32s_C1R(const int32_t* pSrc, int srcStep, int32_t value, int32_t* pDst,
                                   int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAndC_32s_C3R(const int32_t* pSrc, int srcStep, const int32_t value[3],
                                   int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAndC_32s_C4R(const int32_t* pSrc, int srcStep, const int32_t value[4],
                                   int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiAndC_32s_AC4R(const int32_t* pSrc, int srcStep, const int32_t value[3],
                                    int32_t* pDst, int dstStep, ZubRoiSize roiSize);
/* Masking with 0x7FFFFFFF clears the sign bit but does not give the absolute value: -1 becomes
   2147483647, not 1. */
ZUB_API ZubResult zubiAndC_32s_C1IR(int32_t value, int32_t* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiAndC_32s_C3IR(const int32_t value[3], int32_t* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiAndC_32s_C4IR(const int32_t value[4], int32_t* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiAndC_32s_AC4IR(const int32_t value[3], int32_t* pSrcDst, int srcDstStep,
                                     ZubRoiSize roiSize);
/* A constant of 0 makes this a plain copy of the region, and 0xFF fills it with 0xFF. Between the
   two, only the bits set in the constant are forced on: 0x41 with 0x80 becomes 0xC1. */
ZUB_API ZubResult zubiOrC_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t value, uint8_t* pDst,
                                 int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiOrC_8u_C3R(const uint8_t* pSrc, int srcStep, const uint8_t value[3],
                                 uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
/* With { 0, 0, 0, 0xFF } the colours are copied and every destination alpha becomes 0xFF, which
   turns a source with an unused fourth channel into an opaque image in one pass. */
ZUB_API ZubResult zubiOrC_8u_C4R(const uint8_t* pSrc, int srcStep, const uint8_t value[4],
                                 uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
/* This form has no way to set alpha, as its array holds colour constants only. A destination that
   needs a defined alpha gets it from elsewhere, or from the C4 form. */
ZUB_API ZubResult zubiOrC_8u_AC4R(const uint8_t* pSrc, int srcStep, const uint8_t value[3],
                                  uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiOrC_8u_C1IR(uint8_t value, uint8_t* pSrcDst, int srcDstStep,
                                  ZubRoiSize roiSize);
ZUB_API ZubResult zubiOrC_8u_C3IR(const uint8_t value[3], uint8_t* pSrcDst, int srcDstStep,
                                  ZubRoiSize roiSize);
ZUB_API ZubResult zubiOrC_8u_C4IR(const uint8_t value[4], uint8_t* pSrcDst, int srcDstStep,
                                  ZubRoiSize roiSize);
ZUB_API ZubResult zubiOrC_8u_AC4IR(const uint8_t value[3], uint8_t* pSrcDst, int srcDstStep,
                                   ZubRoiSize roiSize);
/* Sets flag bits without disturbing the rest: 0x8000 turns 0x1234 into 0x9234. Bits already set
   stay set, so this differs from adding the constant, which would carry or wrap. */
ZUB_API ZubResult zubiOrC_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t value, uint16_t* pDst,
                                  int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiOrC_16u_C3R(const uint16_t* pSrc, int srcStep, const uint16_t value[3],
                                  uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiOrC_16u_C4R(const uint16_t* pSrc, int srcStep, const uint16_t value[4],
                                  uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiOrC_16u_AC4R(const uint16_t* pSrc, int srcStep, const uint16_t value[3],
                                   uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiOrC_16u_C1IR(uint16_t value, uint16_t* pSrcDst, int srcDstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiOrC_16u_C3IR(const uint16_t value[3], uint16_t* pSrcDst, int srcDstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiOrC_16u_C4IR(const uint16_t value[4], uint16_t* pSrcDst, int srcDstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiOrC_16u_AC4IR(const uint16_t value[3], uint16_t* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
/* OR with 1 makes each element odd and never moves it by more than 1: 6 becomes 7, -4 becomes -3,
   and 7 stays 7. A constant with the sign bit set makes every result negative. */
ZUB_API ZubResult zubiOrC_32s_C1R(const int32_t* pSrc, int srcStep, int32_t value, int32_t* pDst,
                                  int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiOrC_32s_C3R(const int32_t* pSrc, int srcStep, const int32_t value[3],
                                  int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiOrC_32s_C4R(const int32_t* pSrc, int srcStep, const int32_t value[4],
                                  int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiOrC_32s_AC4R(const int32_t* pSrc, int srcStep, const int32_t value[3],
                                   int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiOrC_32s_C1IR(int32_t value, int32_t* pSrcDst, int srcDstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiOrC_32s_C3IR(const int32_t value[3], int32_t* pSrcDst, int srcDstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiOrC_32s_C4IR(const int32_t value[4], int32_t* pSrcDst, int srcDstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiOrC_32s_AC4IR(const int32_t value[3], int32_t* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
/* A constant of 0x80 flips the top bit, which maps 0..255 to the two's complement bytes of
   -128..127: 200 is 0xC8 and becomes 0x48, or 72, which is 200 - 128. The same constant maps them
   back. */
ZUB_API ZubResult zubiXorC_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t value, uint8_t* pDst,
                                  int dstStep, ZubRoiSize roiSize);
/* Channels can be inverted selectively: { 0xFF, 0, 0 } turns 10 in the first channel into 245 and
   copies the other two, as XOR with 0 changes nothing. */
ZUB_API ZubResult zubiXorC_8u_C3R(const uint8_t* pSrc, int srcStep, const uint8_t value[3],
                                  uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
/* { 0xFF, 0xFF, 0xFF, 0 } inverts the colours and brings the source's alpha along. The AC4 form of
   NOT inverts the same colours but keeps the destination's alpha. */
ZUB_API ZubResult zubiXorC_8u_C4R(const uint8_t* pSrc, int srcStep, const uint8_t value[4],
                                  uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXorC_8u_AC4R(const uint8_t* pSrc, int srcStep, const uint8_t value[3],
                                   uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXorC_8u_C1IR(uint8_t value, uint8_t* pSrcDst, int srcDstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiXorC_8u_C3IR(const uint8_t value[3], uint8_t* pSrcDst, int srcDstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiXorC_8u_C4IR(const uint8_t value[4], uint8_t* pSrcDst, int srcDstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiXorC_8u_AC4IR(const uint8_t value[3], uint8_t* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
/* NOT is declared for 8u only; for 16-bit images a constant of 0xFFFF here does the same, turning
   0x1234 into 0xEDCB. A constant of 0x00FF would invert just the low byte. */
ZUB_API ZubResult zubiXorC_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t value,
                                   uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXorC_16u_C3R(const uint16_t* pSrc, int srcStep, const uint16_t value[3],
                                   uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXorC_16u_C4R(const uint16_t* pSrc, int srcStep, const uint16_t value[4],
                                   uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXorC_16u_AC4R(const uint16_t* pSrc, int srcStep, const uint16_t value[3],
                                    uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXorC_16u_C1IR(uint16_t value, uint16_t* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiXorC_16u_C3IR(const uint16_t value[3], uint16_t* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiXorC_16u_C4IR(const uint16_t value[4], uint16_t* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiXorC_16u_AC4IR(const uint16_t value[3], uint16_t* pSrcDst, int srcDstStep,
                                     ZubRoiSize roiSize);
/* A constant of -1 inverts all 32 bits, which in two's complement is -x - 1: 5 becomes -6 and -6
   becomes 5. It is not negation, which would need 1 added afterwards. */
ZUB_API ZubResult zubiXorC_32s_C1R(const int32_t* pSrc, int srcStep, int32_t value, int32_t* pDst,
                                   int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXorC_32s_C3R(const int32_t* pSrc, int srcStep, const int32_t value[3],
                                   int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXorC_32s_C4R(const int32_t* pSrc, int srcStep, const int32_t value[4],
                                   int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXorC_32s_AC4R(const int32_t* pSrc, int srcStep, const int32_t value[3],
                                    int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiXorC_32s_C1IR(int32_t value, int32_t* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiXorC_32s_C3IR(const int32_t value[3], int32_t* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiXorC_32s_C4IR(const int32_t value[4], int32_t* pSrcDst, int srcDstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiXorC_32s_AC4IR(const int32_t value[3], int32_t* pSrcDst, int srcDstStep,
                                     ZubRoiSize roiSize);
/** @} */

/**
 * @name Invert every bit
 * @{
 */
/**
 * dst = src XOR 0xFF, in the colours of `AC4`.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrStep    A step is below 1.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiNot_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 ZubRoiSize roiSize);
/* For an 8-bit element, inverting every bit equals 255 minus the value, so 10 becomes 245 and no
   result can leave the range. The XOR form with { 0xFF, 0xFF, 0xFF } gives the same image. */
ZUB_API ZubResult zubiNot_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 ZubRoiSize roiSize);
/* Alpha is inverted with the colours, so an opaque pixel with alpha 255 comes out with alpha 0.
   For a photographic negative that keeps its opacity, use an AC4 form. */
ZUB_API ZubResult zubiNot_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 ZubRoiSize roiSize);
/* The source's alpha is not copied, so after a call into a new buffer the alpha is whatever that
   buffer held. Fill it before or after the call if it matters. */
ZUB_API ZubResult zubiNot_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  ZubRoiSize roiSize);
/* The operation is its own inverse: a second call restores the image, so code that may run twice
   over the same region must keep track of which state it is in. */
ZUB_API ZubResult zubiNot_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiNot_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiNot_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiNot_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize);
/** @} */

/**
 * @name Shift the bits of every channel
 * @{
 */
/**
 * dst = src << value or src >> value, with one count for each channel: three for `C3` and `AC4`,
 * four for `C4`.
 *
 * Bits shifted out of an element are lost, so a 32s left shift may change the sign. The right
 * shift is logical for 8u and 16u, where zeros enter at the top, and arithmetic for 16s and 32s,
 * where the result is the floor of src / 2^value. Every count is valid and none is taken modulo
 * the width: a count at or above the width of the element gives 0, and in the arithmetic shifts
 * 0 or -1 by the sign.
 *
 * @retval zubErrNullPtr A pointer, the array of counts included, is null.
 * @retval zubErrStep    A step is below 1.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiLShiftC_8u_C1R(const uint8_t* pSrc, int srcStep, uint32_t value,
                                     uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
/* Counts are uint32_t whatever the element type, so an array of uint8_t values does not fit. In
   hex, { 1, 0, 8 } applied to C1 55 FF gives 82 55 00: the top bit of C1 drops out, 0 copies, and
   8 moves every bit out. */
ZUB_API ZubResult zubiLShiftC_8u_C3R(const uint8_t* pSrc, int srcStep, const uint32_t value[3],
                                     uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
/* The fourth count shifts alpha; a count of 0 there copies the source's alpha. Giving all four
   channels the same count of 1 would turn an opaque 0xFF into 0xFE. */
ZUB_API ZubResult zubiLShiftC_8u_C4R(const uint8_t* pSrc, int srcStep, const uint32_t value[4],
                                     uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiLShiftC_8u_AC4R(const uint8_t* pSrc, int srcStep, const uint32_t value[3],
                                      uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
/* Successive calls add their counts, also past the width: 5 and then 4 leaves 0, just as a single
   9 does. That holds because large counts give 0 instead of wrapping round to a small shift. */
ZUB_API ZubResult zubiLShiftC_8u_C1IR(uint32_t value, uint8_t* pSrcDst, int srcDstStep,
                                      ZubRoiSize roiSize);
ZUB_API ZubResult zubiLShiftC_8u_C3IR(const uint32_t value[3], uint8_t* pSrcDst, int srcDstStep,
                                      ZubRoiSize roiSize);
ZUB_API ZubResult zubiLShiftC_8u_C4IR(const uint32_t value[4], uint8_t* pSrcDst, int srcDstStep,
                                      ZubRoiSize roiSize);
ZUB_API ZubResult zubiLShiftC_8u_AC4IR(const uint32_t value[3], uint8_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize);
/* This is multiplication by a power of two only while the product fits in 16 bits: 0x1234 shifted
   by 4 is 0x2340, with the leading 1 lost and not clamped to 0xFFFF. The result is the same
   pattern for signed data, for which no 16s left shift is declared. */
ZUB_API ZubResult zubiLShiftC_16u_C1R(const uint16_t* pSrc, int srcStep, uint32_t value,
                                      uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiLShiftC_16u_C3R(const uint16_t* pSrc, int srcStep, const uint32_t value[3],
                                      uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiLShiftC_16u_C4R(const uint16_t* pSrc, int srcStep, const uint32_t value[4],
                                      uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiLShiftC_16u_AC4R(const uint16_t* pSrc, int srcStep, const uint32_t value[3],
                                       uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiLShiftC_16u_C1IR(uint32_t value, uint16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize);
ZUB_API ZubResult zubiLShiftC_16u_C3IR(const uint32_t value[3], uint16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize);
ZUB_API ZubResult zubiLShiftC_16u_C4IR(const uint32_t value[4], uint16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize);
ZUB_API ZubResult zubiLShiftC_16u_AC4IR(const uint32_t value[3], uint16_t* pSrcDst, int srcDstStep,
                                        ZubRoiSize roiSize);
/* A set bit that reaches the top makes the number negative: 3 shifted by 30 is -1073741824. In C,
   a shift of a 32-bit operand by 32 or more is undefined, so an implementation must handle such
   counts apart from the plain operator to give the promised 0. */
ZUB_API ZubResult zubiLShiftC_32s_C1R(const int32_t* pSrc, int srcStep, uint32_t value,
                                      int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiLShiftC_32s_C3R(const int32_t* pSrc, int srcStep, const uint32_t value[3],
                                      int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiLShiftC_32s_C4R(const int32_t* pSrc, int srcStep, const uint32_t value[4],
                                      int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiLShiftC_32s_AC4R(const int32_t* pSrc, int srcStep, const uint32_t value[3],
                                       int32_t* pDst, int dstStep, ZubRoiSize roiSize);
/* For small negative numbers the shift multiplies as expected: -3 by a count of 2 becomes -12.
   Once bits that differ from the sign are lost, the product is no longer right, and no error code
   tells of it. */
ZUB_API ZubResult zubiLShiftC_32s_C1IR(uint32_t value, int32_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize);
ZUB_API ZubResult zubiLShiftC_32s_C3IR(const uint32_t value[3], int32_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize);
ZUB_API ZubResult zubiLShiftC_32s_C4IR(const uint32_t value[4], int32_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize);
ZUB_API ZubResult zubiLShiftC_32s_AC4IR(const uint32_t value[3], int32_t* pSrcDst, int srcDstStep,
                                        ZubRoiSize roiSize);
/* Divides by a power of two and drops the remainder: 183 shifted by 4 is 11. Counts are unsigned,
   so a negative argument does not shift left; -1 arrives as 4294967295, which is past the width
   and gives 0. */
ZUB_API ZubResult zubiRShiftC_8u_C1R(const uint8_t* pSrc, int srcStep, uint32_t value,
                                     uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiRShiftC_8u_C3R(const uint8_t* pSrc, int srcStep, const uint32_t value[3],
                                     uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiRShiftC_8u_C4R(const uint8_t* pSrc, int srcStep, const uint32_t value[4],
                                     uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiRShiftC_8u_AC4R(const uint8_t* pSrc, int srcStep, const uint32_t value[3],
                                      uint8_t* pDst, int dstStep, ZubRoiSize roiSize);
/* A right shift followed by a left shift of the same count clears the low bits: 0xB7 by 4 becomes
   0x0B, then 0xB0, the same as AND with 0xF0. In the other order the high bits are lost instead,
   and 0xB7 ends as 0x07. */
ZUB_API ZubResult zubiRShiftC_8u_C1IR(uint32_t value, uint8_t* pSrcDst, int srcDstStep,
                                      ZubRoiSize roiSize);
ZUB_API ZubResult zubiRShiftC_8u_C3IR(const uint32_t value[3], uint8_t* pSrcDst, int srcDstStep,
                                      ZubRoiSize roiSize);
ZUB_API ZubResult zubiRShiftC_8u_C4IR(const uint32_t value[4], uint8_t* pSrcDst, int srcDstStep,
                                      ZubRoiSize roiSize);
ZUB_API ZubResult zubiRShiftC_8u_AC4IR(const uint32_t value[3], uint8_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize);
/* The element type in the name decides what enters at the top: the pattern 0x8000 shifted by 15 is
   1 here, but -1 in the 16s form. Signed data cast to 16u therefore gives wrong negatives, though
   the same cast does no harm for AND, OR, XOR or a left shift. */
ZUB_API ZubResult zubiRShiftC_16u_C1R(const uint16_t* pSrc, int srcStep, uint32_t value,
                                      uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiRShiftC_16u_C3R(const uint16_t* pSrc, int srcStep, const uint32_t value[3],
                                      uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiRShiftC_16u_C4R(const uint16_t* pSrc, int srcStep, const uint32_t value[4],
                                      uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiRShiftC_16u_AC4R(const uint16_t* pSrc, int srcStep, const uint32_t value[3],
                                       uint16_t* pDst, int dstStep, ZubRoiSize roiSize);
/* A count of 8 leaves the upper byte as a value of 0..255, so 0x1234 becomes 0x0012. The elements
   stay 16 bits wide; narrowing them to an 8u image is a separate step. */
ZUB_API ZubResult zubiRShiftC_16u_C1IR(uint32_t value, uint16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize);
ZUB_API ZubResult zubiRShiftC_16u_C3IR(const uint32_t value[3], uint16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize);
ZUB_API ZubResult zubiRShiftC_16u_C4IR(const uint32_t value[4], uint16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize);
ZUB_API ZubResult zubiRShiftC_16u_AC4IR(const uint32_t value[3], uint16_t* pSrcDst, int srcDstStep,
                                        ZubRoiSize roiSize);
/* Rounding is towards minus infinity, so -5 shifted by 1 is -3, while -5 / 2 in C is -2. Replacing
   a division by this shift therefore changes negative odd values. */
ZUB_API ZubResult zubiRShiftC_16s_C1R(const int16_t* pSrc, int srcStep, uint32_t value,
                                      int16_t* pDst, int dstStep, ZubRoiSize roiSize);
/* Example with all three counts at work: { 0, 1, 16 } applied to -5, -5, -5 gives -5, -3, -1. The
   16 is the full width, and what remains is the sign alone. */
ZUB_API ZubResult zubiRShiftC_16s_C3R(const int16_t* pSrc, int srcStep, const uint32_t value[3],
                                      int16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiRShiftC_16s_C4R(const int16_t* pSrc, int srcStep, const uint32_t value[4],
                                      int16_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiRShiftC_16s_AC4R(const int16_t* pSrc, int srcStep, const uint32_t value[3],
                                       int16_t* pDst, int dstStep, ZubRoiSize roiSize);
/* Counts add up over successive calls without any extra rounding error: -100 by 3 is -13 and then
   by 2 is -4, and -100 by 5 at once is also -4. */
ZUB_API ZubResult zubiRShiftC_16s_C1IR(uint32_t value, int16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize);
ZUB_API ZubResult zubiRShiftC_16s_C3IR(const uint32_t value[3], int16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize);
ZUB_API ZubResult zubiRShiftC_16s_C4IR(const uint32_t value[4], int16_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize);
ZUB_API ZubResult zubiRShiftC_16s_AC4IR(const uint32_t value[3], int16_t* pSrcDst, int srcDstStep,
                                        ZubRoiSize roiSize);
/* Any count from 31 upwards yields a sign mask: 7 becomes 0 and -7 becomes -1. Such a mask can
   feed the 32s AND to keep only the elements that are negative. A count of 32 or more needs care
   in an implementation, as the plain C operator is undefined there. */
ZUB_API ZubResult zubiRShiftC_32s_C1R(const int32_t* pSrc, int srcStep, uint32_t value,
                                      int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiRShiftC_32s_C3R(const int32_t* pSrc, int srcStep, const uint32_t value[3],
                                      int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiRShiftC_32s_C4R(const int32_t* pSrc, int srcStep, const uint32_t value[4],
                                      int32_t* pDst, int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiRShiftC_32s_AC4R(const int32_t* pSrc, int srcStep, const uint32_t value[3],
                                       int32_t* pDst, int dstStep, ZubRoiSize roiSize);
/* Repeated shifts bring elements of 0 or more to 0, but negative ones stop at -1, which is a fixed
   point: -1 by any count is -1. A loop that waits for the whole image to become 0 would not end. */
ZUB_API ZubResult zubiRShiftC_32s_C1IR(uint32_t value, int32_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize);
ZUB_API ZubResult zubiRShiftC_32s_C3IR(const uint32_t value[3], int32_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize);
ZUB_API ZubResult zubiRShiftC_32s_C4IR(const uint32_t value[4], int32_t* pSrcDst, int srcDstStep,
                                       ZubRoiSize roiSize);
/* The three counts apply to the colours alone. Where alpha should be scaled down with them, use
   the C4 form, whose fourth count covers it; negative alphas then round down like the colours. */
ZUB_API ZubResult zubiRShiftC_32s_AC4IR(const uint32_t value[3], int32_t* pSrcDst, int srcDstStep,
                                        ZubRoiSize roiSize);
/** @} */

ZUB_END_DECLS

#endif
