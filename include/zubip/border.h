/**
 * @file
 * Margins around a region.
 *
 * A region of `srcRoiSize` is placed in an image of `dstRoiSize`, `topBorderHeight` rows down and
 * `leftBorderWidth` pixels in, and every other pixel of that image is filled. A margin may be
 * empty, or many times the size of the region. Pixels are moved bit for bit. `AC4` keeps the alpha
 * of every destination pixel, but may write it back unchanged.
 *
 * Out of place, `pDst` is the first pixel of the whole image, which must not overlap the source.
 * In place, `pSrcDst` is the first pixel of the *region*, which is not written: the image reaches
 * above it and to its left. Neither steps nor pointers need any alignment.
 *
 * Every function checks, in this order:
 * - zubErrNullPtr: an image pointer is null.
 * - zubErrStep: a step is below 1.
 * - zubErrSize: a width or height is below 1, a margin is negative, or the region does not fit.
 */
#ifndef ZUBIP_BORDER_H
#define ZUBIP_BORDER_H

#include "types.h"

/* Fills the frame around an image region in one of four ways: with a fixed colour, the nearest
   edge pixel, a reflection or a repetition. The families share one call shape: the caller gives
   the region, the whole image and the top and left margins, and the right and bottom margins
   follow by subtraction. Forms ending in `IR` work within one image; the others also copy the
   region across. No call takes a specification or a work buffer, so none needs a set-up call. The
   frame can serve filters that read their border from memory, as those of bilateral.h can. */
ZUB_BEGIN_DECLS

/**
 * @name Constant border
 * @{
 */
/**
 * The margins get `value`, which is read before anything is stored.
 *
 * @retval zubErrNullPtr `value` is null. This is tested first in place, and last out of place.
 */
ZUB_API ZubResult zubiCopyConstBorder_8u_C1R(const uint8_t* pSrc, int srcStep,
                                             ZubRoiSize srcRoiSize, uint8_t* pDst, int dstStep,
                                             ZubRoiSize dstRoiSize, int topBorderHeight,
                                             int leftBorderWidth, uint8_t value);
/* Steps and margins are 64-bit here. The other form takes its step as an int, so it cannot
   describe rows that lie more than 2147483647 bytes apart. `value` is a plain number in the
   single-channel forms, so only an image pointer can cause zubErrNullPtr. */
ZUB_API ZubResult zubiCopyConstBorder_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep,
                                               ZubRoiSizeL srcRoiSize, uint8_t* pDst,
                                               int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                               int64_t topBorderHeight, int64_t leftBorderWidth,
                                               uint8_t value);
/* The right and bottom margins are what the other sizes leave over. A 4x3 region in an 8x6 image,
   with a top margin of 1 and a left margin of 2, leaves 8 - 2 - 4 = 2 pixels on the right and 6 -
   1 - 3 = 2 rows below, so 48 - 12 = 36 pixels get the colour. */
ZUB_API ZubResult zubiCopyConstBorder_8u_C3R(const uint8_t* pSrc, int srcStep,
                                             ZubRoiSize srcRoiSize, uint8_t* pDst, int dstStep,
                                             ZubRoiSize dstRoiSize, int topBorderHeight,
                                             int leftBorderWidth, const uint8_t value[3]);
/* `value[3]` in a parameter list is just a pointer in C and C++, so the compiler does not hold the
   caller to three elements. There must be three readable ones, one for each channel. */
ZUB_API ZubResult zubiCopyConstBorder_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep,
                                               ZubRoiSizeL srcRoiSize, uint8_t* pDst,
                                               int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                               int64_t topBorderHeight, int64_t leftBorderWidth,
                                               const uint8_t value[3]);
/* The fourth channel is treated like the other three: it is copied with the region, and the
   margins take it from `value[3]`. A caller that wants the destination's alpha left alone needs
   the `AC4` form. */
ZUB_API ZubResult zubiCopyConstBorder_8u_C4R(const uint8_t* pSrc, int srcStep,
                                             ZubRoiSize srcRoiSize, uint8_t* pDst, int dstStep,
                                             ZubRoiSize dstRoiSize, int topBorderHeight,
                                             int leftBorderWidth, const uint8_t value[4]);
/* The null test on `value` comes last out of place, so a null `value` together with a source step
   of 0 returns zubErrStep. The in-place forms test `value` first and return zubErrNullPtr for the
   same pair of mistakes. */
ZUB_API ZubResult zubiCopyConstBorder_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep,
                                               ZubRoiSizeL srcRoiSize, uint8_t* pDst,
                                               int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                               int64_t topBorderHeight, int64_t leftBorderWidth,
                                               const uint8_t value[4]);
/* A pixel is four bytes, but `value` has three elements because the fourth channel is not set from
   it. The source's alpha is not carried over either: after the call the region holds the source's
   colours beside the destination's old alpha. */
ZUB_API ZubResult zubiCopyConstBorder_8u_AC4R(const uint8_t* pSrc, int srcStep,
                                              ZubRoiSize srcRoiSize, uint8_t* pDst, int dstStep,
                                              ZubRoiSize dstRoiSize, int topBorderHeight,
                                              int leftBorderWidth, const uint8_t value[3]);
/* Alpha may be written back with the value it had, so a thread that changes the destination's
   alpha while this runs can lose its change. A caller that does one thing at a time sees no
   difference. */
ZUB_API ZubResult zubiCopyConstBorder_8u_AC4R_L(const uint8_t* pSrc, int64_t srcStep,
                                                ZubRoiSizeL srcRoiSize, uint8_t* pDst,
                                                int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                int64_t topBorderHeight, int64_t leftBorderWidth,
                                                const uint8_t value[3]);
/* The image's first pixel is found by going back from the region. With a step of 64, a top margin
   of 2 and a left margin of 3 it lies 2 * 64 + 3 = 131 bytes before `pSrcDst`, and that memory
   must belong to the image. */
ZUB_API ZubResult zubiCopyConstBorder_8u_C1IR(uint8_t* pSrcDst, int srcDstStep,
                                              ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                              int topBorderHeight, int leftBorderWidth,
                                              uint8_t value);
/* `srcRoiSize` marks the part to leave alone, so it must be the true size of the region. A 10x10
   region in a 14x12 image leaves 168 - 100 = 68 pixels to fill; giving 9x10 instead would paint
   over the region's last column. */
ZUB_API ZubResult zubiCopyConstBorder_8u_C1IR_L(uint8_t* pSrcDst, int64_t srcDstStep,
                                                ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                int64_t topBorderHeight, int64_t leftBorderWidth,
                                                uint8_t value);
/* Because `value` is read before the first store, it may point into the image itself, even at a
   margin pixel that is about to be overwritten. Passing `pSrcDst` as `value` gives a frame in the
   colour of the region's first pixel. */
ZUB_API ZubResult zubiCopyConstBorder_8u_C3IR(uint8_t* pSrcDst, int srcDstStep,
                                              ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                              int topBorderHeight, int leftBorderWidth,
                                              const uint8_t value[3]);
/* Equal sizes with zero margins are accepted and leave nothing to fill. The checks still apply in
   that case, so a null `value` is an error even though no pixel would take its colour. */
ZUB_API ZubResult zubiCopyConstBorder_8u_C3IR_L(uint8_t* pSrcDst, int64_t srcDstStep,
                                                ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                int64_t topBorderHeight, int64_t leftBorderWidth,
                                                const uint8_t value[3]);
/* Margins count rows and pixels, not bytes or channel elements. A left margin of 3 is 12 bytes
   here, so with a top margin of 1 and a step of 100 the image starts 112 bytes before `pSrcDst`. */
ZUB_API ZubResult zubiCopyConstBorder_8u_C4IR(uint8_t* pSrcDst, int srcDstStep,
                                              ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                              int topBorderHeight, int leftBorderWidth,
                                              const uint8_t value[4]);
ZUB_API ZubResult zubiCopyConstBorder_8u_C4IR_L(uint8_t* pSrcDst, int64_t srcDstStep,
                                                ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                int64_t topBorderHeight, int64_t leftBorderWidth,
                                                const uint8_t value[4]);
/* The region keeps its colours and its alpha, since it is not written in place. In the margins
   three bytes of each pixel take the colour and the fourth keeps what it held. */
ZUB_API ZubResult zubiCopyConstBorder_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep,
                                               ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                               int topBorderHeight, int leftBorderWidth,
                                               const uint8_t value[3]);
ZUB_API ZubResult zubiCopyConstBorder_8u_AC4IR_L(uint8_t* pSrcDst, int64_t srcDstStep,
                                                 ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth,
                                                 const uint8_t value[3]);

/* Steps are byte counts, which is why they can be free of any alignment: an odd step is accepted
   even for 16-bit pixels. A row of 100 pixels takes 200 bytes, so a step of 100, meant as a pixel
   count, would make the rows overlap. */
ZUB_API ZubResult zubiCopyConstBorder_16u_C1R(const uint16_t* pSrc, int srcStep,
                                              ZubRoiSize srcRoiSize, uint16_t* pDst, int dstStep,
                                              ZubRoiSize dstRoiSize, int topBorderHeight,
                                              int leftBorderWidth, uint16_t value);
/* At two bytes a pixel, an int step can span no more than 1073741823 pixels. An image of several
   rows wider than that needs this form. */
ZUB_API ZubResult zubiCopyConstBorder_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep,
                                                ZubRoiSizeL srcRoiSize, uint16_t* pDst,
                                                int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                int64_t topBorderHeight, int64_t leftBorderWidth,
                                                uint16_t value);
/* No byte is swapped on the way, so `value` must be in the same byte order as the pixels. An image
   held in the other byte order can still be framed if the three elements are given in that order
   too. */
ZUB_API ZubResult zubiCopyConstBorder_16u_C3R(const uint16_t* pSrc, int srcStep,
                                              ZubRoiSize srcRoiSize, uint16_t* pDst, int dstStep,
                                              ZubRoiSize dstRoiSize, int topBorderHeight,
                                              int leftBorderWidth, const uint16_t value[3]);
/* The fit is tested on each axis: margin plus region must not exceed the image. A region 10 pixels
   wide behind a left margin of 4 needs an image at least 14 wide; with 13 the result is
   zubErrSize. Exactly 14 is accepted and means no right margin. */
ZUB_API ZubResult zubiCopyConstBorder_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep,
                                                ZubRoiSizeL srcRoiSize, uint16_t* pDst,
                                                int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                int64_t topBorderHeight, int64_t leftBorderWidth,
                                                const uint16_t value[3]);
/* A pixel is 8 bytes, so an int step spans at most 268435455 pixels. The `_L` form takes wider
   images. */
ZUB_API ZubResult zubiCopyConstBorder_16u_C4R(const uint16_t* pSrc, int srcStep,
                                              ZubRoiSize srcRoiSize, uint16_t* pDst, int dstStep,
                                              ZubRoiSize dstRoiSize, int topBorderHeight,
                                              int leftBorderWidth, const uint16_t value[4]);
/* The two steps are independent. The source may be a window inside a large image with a step of
   8000 bytes while the destination is packed to its own row length; each step has only to suit its
   own image. */
ZUB_API ZubResult zubiCopyConstBorder_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep,
                                                ZubRoiSizeL srcRoiSize, uint16_t* pDst,
                                                int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                int64_t topBorderHeight, int64_t leftBorderWidth,
                                                const uint16_t value[4]);
/* `value` needs no alpha element. A caller holding a four-element colour can pass it as it is, and
   the last element goes unused. */
ZUB_API ZubResult zubiCopyConstBorder_16u_AC4R(const uint16_t* pSrc, int srcStep,
                                               ZubRoiSize srcRoiSize, uint16_t* pDst, int dstStep,
                                               ZubRoiSize dstRoiSize, int topBorderHeight,
                                               int leftBorderWidth, const uint16_t value[3]);
ZUB_API ZubResult zubiCopyConstBorder_16u_AC4R_L(const uint16_t* pSrc, int64_t srcStep,
                                                 ZubRoiSizeL srcRoiSize, uint16_t* pDst,
                                                 int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth,
                                                 const uint16_t value[3]);
/* `srcDstStep` belongs to the whole image, so it has to cover `dstRoiSize` and not merely the
   region. A 20-pixel image around a 10-pixel region needs at least 40 bytes a row. */
ZUB_API ZubResult zubiCopyConstBorder_16u_C1IR(uint16_t* pSrcDst, int srcDstStep,
                                               ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                               int topBorderHeight, int leftBorderWidth,
                                               uint16_t value);
ZUB_API ZubResult zubiCopyConstBorder_16u_C1IR_L(uint16_t* pSrcDst, int64_t srcDstStep,
                                                 ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth,
                                                 uint16_t value);
/* Working in place saves a second image: allocate the large one, write the region into its middle,
   then call this. At 6 bytes a pixel the region starts topBorderHeight * srcDstStep +
   leftBorderWidth * 6 bytes into the image; with margins of 2 and 4 and a step of 300 that is 624. */
ZUB_API ZubResult zubiCopyConstBorder_16u_C3IR(uint16_t* pSrcDst, int srcDstStep,
                                               ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                               int topBorderHeight, int leftBorderWidth,
                                               const uint16_t value[3]);
ZUB_API ZubResult zubiCopyConstBorder_16u_C3IR_L(uint16_t* pSrcDst, int64_t srcDstStep,
                                                 ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth,
                                                 const uint16_t value[3]);
/* When the top or left margin is above 0, `pSrcDst` points inside the image's memory and not at
   its start. A caller that allocated the block must keep the block's own pointer for freeing it. */
ZUB_API ZubResult zubiCopyConstBorder_16u_C4IR(uint16_t* pSrcDst, int srcDstStep,
                                               ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                               int topBorderHeight, int leftBorderWidth,
                                               const uint16_t value[4]);
ZUB_API ZubResult zubiCopyConstBorder_16u_C4IR_L(uint16_t* pSrcDst, int64_t srcDstStep,
                                                 ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth,
                                                 const uint16_t value[4]);
/* Three zeros clear only the colours of the margins. A margin pixel whose alpha was 65535 still
   has 65535 afterwards, so this cannot be used to make a frame transparent. */
ZUB_API ZubResult zubiCopyConstBorder_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep,
                                                ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                int topBorderHeight, int leftBorderWidth,
                                                const uint16_t value[3]);
ZUB_API ZubResult zubiCopyConstBorder_16u_AC4IR_L(uint16_t* pSrcDst, int64_t srcDstStep,
                                                  ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                  int64_t topBorderHeight, int64_t leftBorderWidth,
                                                  const uint16_t value[3]);

/* Nothing is scaled or clamped: -32768 in the region or in `value` arrives as -32768. The value
   has to be in the units of the pixels already. */
ZUB_API ZubResult zubiCopyConstBorder_16s_C1R(const int16_t* pSrc, int srcStep,
                                              ZubRoiSize srcRoiSize, int16_t* pDst, int dstStep,
                                              ZubRoiSize dstRoiSize, int topBorderHeight,
                                              int leftBorderWidth, int16_t value);
ZUB_API ZubResult zubiCopyConstBorder_16s_C1R_L(const int16_t* pSrc, int64_t srcStep,
                                                ZubRoiSizeL srcRoiSize, int16_t* pDst,
                                                int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                int64_t topBorderHeight, int64_t leftBorderWidth,
                                                int16_t value);
/* The copied region and the filled margins together cover the whole of `dstRoiSize`, so the
   destination may be new memory with nothing in it yet. The `AC4` forms differ here, because they
   leave one channel as they find it. */
ZUB_API ZubResult zubiCopyConstBorder_16s_C3R(const int16_t* pSrc, int srcStep,
                                              ZubRoiSize srcRoiSize, int16_t* pDst, int dstStep,
                                              ZubRoiSize dstRoiSize, int topBorderHeight,
                                              int leftBorderWidth, const int16_t value[3]);
/* A frame need not surround the region. To pad rows of 1001 pixels to 1008, pass an image width of
   1008 with both margins 0 and equal heights; the 7 extra pixels then all fall on the right. */
ZUB_API ZubResult zubiCopyConstBorder_16s_C3R_L(const int16_t* pSrc, int64_t srcStep,
                                                ZubRoiSizeL srcRoiSize, int16_t* pDst,
                                                int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                int64_t topBorderHeight, int64_t leftBorderWidth,
                                                const int16_t value[3]);
/* Four elements are needed in `value`. Passing the three-element colour of the `C3` forms would
   have the fourth read past the end of the array, and the parameter's type does not reveal the
   mistake. */
ZUB_API ZubResult zubiCopyConstBorder_16s_C4R(const int16_t* pSrc, int srcStep,
                                              ZubRoiSize srcRoiSize, int16_t* pDst, int dstStep,
                                              ZubRoiSize dstRoiSize, int topBorderHeight,
                                              int leftBorderWidth, const int16_t value[4]);
ZUB_API ZubResult zubiCopyConstBorder_16s_C4R_L(const int16_t* pSrc, int64_t srcStep,
                                                ZubRoiSizeL srcRoiSize, int16_t* pDst,
                                                int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                int64_t topBorderHeight, int64_t leftBorderWidth,
                                                const int16_t value[4]);
/* The source's alpha is not used, yet its pixels must still be 8 bytes apart with room for it. A
   source packed with three elements to a pixel would be read out of step from the second pixel on. */
ZUB_API ZubResult zubiCopyConstBorder_16s_AC4R(const int16_t* pSrc, int srcStep,
                                               ZubRoiSize srcRoiSize, int16_t* pDst, int dstStep,
                                               ZubRoiSize dstRoiSize, int topBorderHeight,
                                               int leftBorderWidth, const int16_t value[3]);
ZUB_API ZubResult zubiCopyConstBorder_16s_AC4R_L(const int16_t* pSrc, int64_t srcStep,
                                                 ZubRoiSizeL srcRoiSize, int16_t* pDst,
                                                 int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth,
                                                 const int16_t value[3]);
/* With no pointer for the value, the checks begin at the image pointer and go on to the step and
   the sizes. A null image with a step of 0 therefore returns zubErrNullPtr, and a step of 0 with
   an empty region returns zubErrStep. */
ZUB_API ZubResult zubiCopyConstBorder_16s_C1IR(int16_t* pSrcDst, int srcDstStep,
                                               ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                               int topBorderHeight, int leftBorderWidth,
                                               int16_t value);
ZUB_API ZubResult zubiCopyConstBorder_16s_C1IR_L(int16_t* pSrcDst, int64_t srcDstStep,
                                                 ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth,
                                                 int16_t value);
/* The checks compare sizes and cannot tell where `pSrcDst` points. Passing the first pixel of the
   image instead of the first of the region, with a top margin of 3, would place the frame three
   rows too early and start writing before the image. */
ZUB_API ZubResult zubiCopyConstBorder_16s_C3IR(int16_t* pSrcDst, int srcDstStep,
                                               ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                               int topBorderHeight, int leftBorderWidth,
                                               const int16_t value[3]);
ZUB_API ZubResult zubiCopyConstBorder_16s_C3IR_L(int16_t* pSrcDst, int64_t srcDstStep,
                                                 ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth,
                                                 const int16_t value[3]);
/* Frames can be nested for a two-coloured edge. A 10x10 region with margins of 2 becomes a 14x14
   image; the next call takes 14x14 as its region, with `pSrcDst` moved back by 2 rows and by 2
   pixels, which are 16 bytes. */
ZUB_API ZubResult zubiCopyConstBorder_16s_C4IR(int16_t* pSrcDst, int srcDstStep,
                                               ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                               int topBorderHeight, int leftBorderWidth,
                                               const int16_t value[4]);
ZUB_API ZubResult zubiCopyConstBorder_16s_C4IR_L(int16_t* pSrcDst, int64_t srcDstStep,
                                                 ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth,
                                                 const int16_t value[4]);
/* The margins' alpha stays as it was, so in a newly allocated image it has no defined value until
   the caller sets it. */
ZUB_API ZubResult zubiCopyConstBorder_16s_AC4IR(int16_t* pSrcDst, int srcDstStep,
                                                ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                int topBorderHeight, int leftBorderWidth,
                                                const int16_t value[3]);
ZUB_API ZubResult zubiCopyConstBorder_16s_AC4IR_L(int16_t* pSrcDst, int64_t srcDstStep,
                                                  ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                  int64_t topBorderHeight, int64_t leftBorderWidth,
                                                  const int16_t value[3]);

/* Since the bits are kept, unsigned 32-bit images can go through this form with a cast. A pixel of
   4294967295 is seen as -1 and lands as the same four bytes. */
ZUB_API ZubResult zubiCopyConstBorder_32s_C1R(const int32_t* pSrc, int srcStep,
                                              ZubRoiSize srcRoiSize, int32_t* pDst, int dstStep,
                                              ZubRoiSize dstRoiSize, int topBorderHeight,
                                              int leftBorderWidth, int32_t value);
/* Beyond 536870911 pixels a row, which is 2147483647 / 4 rounded down, an int step can no longer
   keep the rows apart, and this form is the one to use. */
ZUB_API ZubResult zubiCopyConstBorder_32s_C1R_L(const int32_t* pSrc, int64_t srcStep,
                                                ZubRoiSizeL srcRoiSize, int32_t* pDst,
                                                int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                int64_t topBorderHeight, int64_t leftBorderWidth,
                                                int32_t value);
/* A value that cannot occur in the region, such as INT32_MIN in each channel, makes the frame
   recognisable later, because nothing on the way clamps or converts it. */
ZUB_API ZubResult zubiCopyConstBorder_32s_C3R(const int32_t* pSrc, int srcStep,
                                              ZubRoiSize srcRoiSize, int32_t* pDst, int dstStep,
                                              ZubRoiSize dstRoiSize, int topBorderHeight,
                                              int leftBorderWidth, const int32_t value[3]);
/* A pixel is 12 bytes: 100 of them need a step of at least 1200. The step also need not be a
   multiple of 12, so rows may be padded to 1216 or any other length. */
ZUB_API ZubResult zubiCopyConstBorder_32s_C3R_L(const int32_t* pSrc, int64_t srcStep,
                                                ZubRoiSizeL srcRoiSize, int32_t* pDst,
                                                int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                int64_t topBorderHeight, int64_t leftBorderWidth,
                                                const int32_t value[3]);
/* At 16 bytes a pixel, the int step of this form runs out at 134217727 pixels a row, the narrowest
   limit among the pixel formats here. */
ZUB_API ZubResult zubiCopyConstBorder_32s_C4R(const int32_t* pSrc, int srcStep,
                                              ZubRoiSize srcRoiSize, int32_t* pDst, int dstStep,
                                              ZubRoiSize dstRoiSize, int topBorderHeight,
                                              int leftBorderWidth, const int32_t value[4]);
ZUB_API ZubResult zubiCopyConstBorder_32s_C4R_L(const int32_t* pSrc, int64_t srcStep,
                                                ZubRoiSizeL srcRoiSize, int32_t* pDst,
                                                int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                int64_t topBorderHeight, int64_t leftBorderWidth,
                                                const int32_t value[4]);
/* Of each 16-byte pixel 12 bytes take new values. That holds in the region, where they come from
   the source, and in the margins, where they come from `value`. */
ZUB_API ZubResult zubiCopyConstBorder_32s_AC4R(const int32_t* pSrc, int srcStep,
                                               ZubRoiSize srcRoiSize, int32_t* pDst, int dstStep,
                                               ZubRoiSize dstRoiSize, int topBorderHeight,
                                               int leftBorderWidth, const int32_t value[3]);
ZUB_API ZubResult zubiCopyConstBorder_32s_AC4R_L(const int32_t* pSrc, int64_t srcStep,
                                                 ZubRoiSizeL srcRoiSize, int32_t* pDst,
                                                 int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth,
                                                 const int32_t value[3]);
/* With a step of 400, a top margin of 2 and a left margin of 5, the first pixel written lies 2 *
   400 + 5 * 4 = 820 bytes before `pSrcDst`. */
ZUB_API ZubResult zubiCopyConstBorder_32s_C1IR(int32_t* pSrcDst, int srcDstStep,
                                               ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                               int topBorderHeight, int leftBorderWidth,
                                               int32_t value);
ZUB_API ZubResult zubiCopyConstBorder_32s_C1IR_L(int32_t* pSrcDst, int64_t srcDstStep,
                                                 ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth,
                                                 int32_t value);
/* The region must be at least 1x1, so a call with an empty region is no way to paint a whole
   image: it returns zubErrSize. The smallest region still leaves one pixel that keeps its old
   content. */
ZUB_API ZubResult zubiCopyConstBorder_32s_C3IR(int32_t* pSrcDst, int srcDstStep,
                                               ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                               int topBorderHeight, int leftBorderWidth,
                                               const int32_t value[3]);
ZUB_API ZubResult zubiCopyConstBorder_32s_C3IR_L(int32_t* pSrcDst, int64_t srcDstStep,
                                                 ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth,
                                                 const int32_t value[3]);
/* `value` may be the address of any pixel of the same format, for instance one in the region, as
   it is four elements in the order the pixels have. That is a quick way to frame an image in one
   of its own colours. */
ZUB_API ZubResult zubiCopyConstBorder_32s_C4IR(int32_t* pSrcDst, int srcDstStep,
                                               ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                               int topBorderHeight, int leftBorderWidth,
                                               const int32_t value[4]);
ZUB_API ZubResult zubiCopyConstBorder_32s_C4IR_L(int32_t* pSrcDst, int64_t srcDstStep,
                                                 ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth,
                                                 const int32_t value[4]);
/* A null `value` and a null `pSrcDst` return the same code, so the result alone does not tell
   which of the two pointers was missing. */
ZUB_API ZubResult zubiCopyConstBorder_32s_AC4IR(int32_t* pSrcDst, int srcDstStep,
                                                ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                int topBorderHeight, int leftBorderWidth,
                                                const int32_t value[3]);
ZUB_API ZubResult zubiCopyConstBorder_32s_AC4IR_L(int32_t* pSrcDst, int64_t srcDstStep,
                                                  ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                  int64_t topBorderHeight, int64_t leftBorderWidth,
                                                  const int32_t value[3]);

/* Moving the bits and not the numbers means that NaN, the infinities and negative zero come
   through the copy unchanged. The call is no means of cleaning an image of such values. */
ZUB_API ZubResult zubiCopyConstBorder_32f_C1R(const float* pSrc, int srcStep, ZubRoiSize srcRoiSize,
                                              float* pDst, int dstStep, ZubRoiSize dstRoiSize,
                                              int topBorderHeight, int leftBorderWidth,
                                              float value);
ZUB_API ZubResult zubiCopyConstBorder_32f_C1R_L(const float* pSrc, int64_t srcStep,
                                                ZubRoiSizeL srcRoiSize, float* pDst,
                                                int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                int64_t topBorderHeight, int64_t leftBorderWidth,
                                                float value);
/* The margins may be marked with NaN to find them later, but arithmetic that then includes them
   gives NaN as well. A frame that a filter is going to read needs ordinary numbers. */
ZUB_API ZubResult zubiCopyConstBorder_32f_C3R(const float* pSrc, int srcStep, ZubRoiSize srcRoiSize,
                                              float* pDst, int dstStep, ZubRoiSize dstRoiSize,
                                              int topBorderHeight, int leftBorderWidth,
                                              const float value[3]);
ZUB_API ZubResult zubiCopyConstBorder_32f_C3R_L(const float* pSrc, int64_t srcStep,
                                                ZubRoiSizeL srcRoiSize, float* pDst,
                                                int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                int64_t topBorderHeight, int64_t leftBorderWidth,
                                                const float value[3]);
/* `value` must use the image's own scale. If the pixels run from 0 to 1, opaque white is 1, 1, 1,
   1; with 255 the margins would be 255 times as bright as the brightest pixel. */
ZUB_API ZubResult zubiCopyConstBorder_32f_C4R(const float* pSrc, int srcStep, ZubRoiSize srcRoiSize,
                                              float* pDst, int dstStep, ZubRoiSize dstRoiSize,
                                              int topBorderHeight, int leftBorderWidth,
                                              const float value[4]);
ZUB_API ZubResult zubiCopyConstBorder_32f_C4R_L(const float* pSrc, int64_t srcStep,
                                                ZubRoiSizeL srcRoiSize, float* pDst,
                                                int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                int64_t topBorderHeight, int64_t leftBorderWidth,
                                                const float value[4]);
/* For a destination in new memory the `C4` form fits better, since here nothing gives alpha a
   value: neither the source nor `value` supplies one. */
ZUB_API ZubResult zubiCopyConstBorder_32f_AC4R(const float* pSrc, int srcStep,
                                               ZubRoiSize srcRoiSize, float* pDst, int dstStep,
                                               ZubRoiSize dstRoiSize, int topBorderHeight,
                                               int leftBorderWidth, const float value[3]);
ZUB_API ZubResult zubiCopyConstBorder_32f_AC4R_L(const float* pSrc, int64_t srcStep,
                                                 ZubRoiSizeL srcRoiSize, float* pDst,
                                                 int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth,
                                                 const float value[3]);
/* A left margin of 8 is 32 bytes, so with one row on top and a step of 1024 the image starts 1056
   bytes before `pSrcDst`. The step counts bytes, and code that moves a float pointer by it has to
   go through a byte pointer. */
ZUB_API ZubResult zubiCopyConstBorder_32f_C1IR(float* pSrcDst, int srcDstStep,
                                               ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                               int topBorderHeight, int leftBorderWidth,
                                               float value);
ZUB_API ZubResult zubiCopyConstBorder_32f_C1IR_L(float* pSrcDst, int64_t srcDstStep,
                                                 ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth,
                                                 float value);
/* A margin on one side only needs no special form: with a top margin of 2, a left margin of 0 and
   an image as wide as the region and 2 rows higher, just the two rows above `pSrcDst` are filled. */
ZUB_API ZubResult zubiCopyConstBorder_32f_C3IR(float* pSrcDst, int srcDstStep,
                                               ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                               int topBorderHeight, int leftBorderWidth,
                                               const float value[3]);
ZUB_API ZubResult zubiCopyConstBorder_32f_C3IR_L(float* pSrcDst, int64_t srcDstStep,
                                                 ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth,
                                                 const float value[3]);
/* When several regions share one image, the calls can frame them one by one, provided that no
   region's frame reaches into another region. Only the named region is spared; whatever else lies
   within `dstRoiSize` takes the colour. */
ZUB_API ZubResult zubiCopyConstBorder_32f_C4IR(float* pSrcDst, int srcDstStep,
                                               ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                               int topBorderHeight, int leftBorderWidth,
                                               const float value[4]);
ZUB_API ZubResult zubiCopyConstBorder_32f_C4IR_L(float* pSrcDst, int64_t srcDstStep,
                                                 ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth,
                                                 const float value[4]);
/* The colour has three floats and skips the fourth channel. To set a margin alpha as well, say to
   0 for a transparent frame, use the `C4` in-place form, which also leaves the region alone. */
ZUB_API ZubResult zubiCopyConstBorder_32f_AC4IR(float* pSrcDst, int srcDstStep,
                                                ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                int topBorderHeight, int leftBorderWidth,
                                                const float value[3]);
ZUB_API ZubResult zubiCopyConstBorder_32f_AC4IR_L(float* pSrcDst, int64_t srcDstStep,
                                                  ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                  int64_t topBorderHeight, int64_t leftBorderWidth,
                                                  const float value[3]);
/** @} */

/**
 * @name Replicated border
 * @{
 */
/**
 * The margins get the nearest pixel of the region: a a | a b c | c c.
 *
 * If `pSrc` equals `pDst`, the call is the in-place one with `dstStep`; `srcStep` is not looked at.
 */
ZUB_API ZubResult zubiCopyReplicateBorder_8u_C1R(const uint8_t* pSrc, int srcStep,
                                                 ZubRoiSize srcRoiSize, uint8_t* pDst, int dstStep,
                                                 ZubRoiSize dstRoiSize, int topBorderHeight,
                                                 int leftBorderWidth);
/* The result is a clamp on each axis: image column x takes region column x - leftBorderWidth,
   raised to 0 or lowered to the last column. With a left margin of 2 and a width of 3, column 0
   takes 0, column 3 takes 1, and column 6 takes 2 because 6 - 2 = 4 is past the end. */
ZUB_API ZubResult zubiCopyReplicateBorder_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep,
                                                   ZubRoiSizeL srcRoiSize, uint8_t* pDst,
                                                   int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                   int64_t topBorderHeight,
                                                   int64_t leftBorderWidth);
/* Rows and columns are held to the region separately, so each corner of the frame is one flat
   block of the region's corner pixel. With margins of 2 the image's first four pixels in the top
   left corner all equal the region's first pixel. */
ZUB_API ZubResult zubiCopyReplicateBorder_8u_C3R(const uint8_t* pSrc, int srcStep,
                                                 ZubRoiSize srcRoiSize, uint8_t* pDst, int dstStep,
                                                 ZubRoiSize dstRoiSize, int topBorderHeight,
                                                 int leftBorderWidth);
/* When the pointers are equal, `pDst` changes its meaning from the image's first pixel to the
   region's. With a step of 60, a top margin of 1 and a left margin of 2, writing then starts 60 +
   6 = 66 bytes before `pDst`, so the caller must own that memory. */
ZUB_API ZubResult zubiCopyReplicateBorder_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep,
                                                   ZubRoiSizeL srcRoiSize, uint8_t* pDst,
                                                   int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                   int64_t topBorderHeight,
                                                   int64_t leftBorderWidth);
/* A source step of 0 returns zubErrStep when the pointers differ, but passes when they are equal,
   since that call uses only `dstStep`. The step that counts must then be the whole image's. */
ZUB_API ZubResult zubiCopyReplicateBorder_8u_C4R(const uint8_t* pSrc, int srcStep,
                                                 ZubRoiSize srcRoiSize, uint8_t* pDst, int dstStep,
                                                 ZubRoiSize dstRoiSize, int topBorderHeight,
                                                 int leftBorderWidth);
/* Only equal pointers switch to working in place. A `pSrc` that points at the region's position
   inside the destination, with `pDst` at the image's start, is an overlap and not allowed; for
   that layout pass the region's pointer for both or use the in-place form. */
ZUB_API ZubResult zubiCopyReplicateBorder_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep,
                                                   ZubRoiSizeL srcRoiSize, uint8_t* pDst,
                                                   int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                   int64_t topBorderHeight,
                                                   int64_t leftBorderWidth);
/* Three channels are spread outwards and alpha is not, so a margin pixel may have the edge's
   colour beside an unrelated alpha. The `C4` form repeats the whole pixel. */
ZUB_API ZubResult zubiCopyReplicateBorder_8u_AC4R(const uint8_t* pSrc, int srcStep,
                                                  ZubRoiSize srcRoiSize, uint8_t* pDst, int dstStep,
                                                  ZubRoiSize dstRoiSize, int topBorderHeight,
                                                  int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_8u_AC4R_L(const uint8_t* pSrc, int64_t srcStep,
                                                    ZubRoiSizeL srcRoiSize, uint8_t* pDst,
                                                    int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                    int64_t topBorderHeight,
                                                    int64_t leftBorderWidth);
/* One pixel is enough for a region: in a 5x5 image the other 24 pixels become copies of it. The
   single-channel forms thus also flood an area from a pixel that is already in it. */
ZUB_API ZubResult zubiCopyReplicateBorder_8u_C1IR(uint8_t* pSrcDst, int srcDstStep,
                                                  ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                  int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_8u_C1IR_L(uint8_t* pSrcDst, int64_t srcDstStep,
                                                    ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                    int64_t topBorderHeight,
                                                    int64_t leftBorderWidth);
/* The margins are copies taken during the call. Write the region first, and call again after
   changing its edge pixels; changes further inside do not affect a replicated frame. */
ZUB_API ZubResult zubiCopyReplicateBorder_8u_C3IR(uint8_t* pSrcDst, int srcDstStep,
                                                  ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                  int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_8u_C3IR_L(uint8_t* pSrcDst, int64_t srcDstStep,
                                                    ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                    int64_t topBorderHeight,
                                                    int64_t leftBorderWidth);
/* A region of one row has the same top and bottom edge, so the rows above and below repeat it.
   Along each row the left and right ends still come from its first and last pixel. */
ZUB_API ZubResult zubiCopyReplicateBorder_8u_C4IR(uint8_t* pSrcDst, int srcDstStep,
                                                  ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                  int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_8u_C4IR_L(uint8_t* pSrcDst, int64_t srcDstStep,
                                                    ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                    int64_t topBorderHeight,
                                                    int64_t leftBorderWidth);
/* In the margins the colour comes from the nearest pixel while alpha stays put. If that alpha was
   0, the frame remains transparent even where the region's edge is opaque. */
ZUB_API ZubResult zubiCopyReplicateBorder_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep,
                                                   ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                   int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_8u_AC4IR_L(uint8_t* pSrcDst, int64_t srcDstStep,
                                                     ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                     int64_t topBorderHeight,
                                                     int64_t leftBorderWidth);

/* In numbers: a row of 10 20 30 in an image 7 wide, with a left margin of 2, leaves 7 - 2 - 3 = 2
   pixels on the right and becomes 10 10 10 20 30 30 30. */
ZUB_API ZubResult zubiCopyReplicateBorder_16u_C1R(const uint16_t* pSrc, int srcStep,
                                                  ZubRoiSize srcRoiSize, uint16_t* pDst,
                                                  int dstStep, ZubRoiSize dstRoiSize,
                                                  int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep,
                                                    ZubRoiSizeL srcRoiSize, uint16_t* pDst,
                                                    int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                    int64_t topBorderHeight,
                                                    int64_t leftBorderWidth);
/* Whole pixels are repeated, not single elements. An edge pixel of 1 2 3 gives 1 2 3 1 2 3 in a
   margin of two pixels, so each channel is extended from its own edge value. */
ZUB_API ZubResult zubiCopyReplicateBorder_16u_C3R(const uint16_t* pSrc, int srcStep,
                                                  ZubRoiSize srcRoiSize, uint16_t* pDst,
                                                  int dstStep, ZubRoiSize dstRoiSize,
                                                  int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep,
                                                    ZubRoiSizeL srcRoiSize, uint16_t* pDst,
                                                    int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                    int64_t topBorderHeight,
                                                    int64_t leftBorderWidth);
/* There is no fill value to pass, because the region supplies it. With an image 1 pixel larger on
   each side, a 10x10 region gives 144 - 100 = 44 copied pixels, four of which are corners. */
ZUB_API ZubResult zubiCopyReplicateBorder_16u_C4R(const uint16_t* pSrc, int srcStep,
                                                  ZubRoiSize srcRoiSize, uint16_t* pDst,
                                                  int dstStep, ZubRoiSize dstRoiSize,
                                                  int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep,
                                                    ZubRoiSizeL srcRoiSize, uint16_t* pDst,
                                                    int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                    int64_t topBorderHeight,
                                                    int64_t leftBorderWidth);
/* Neither part of the destination receives alpha from the source: the copied region gets three
   channels just as the margins do. Setting alpha is up to the caller, before or after this call. */
ZUB_API ZubResult zubiCopyReplicateBorder_16u_AC4R(const uint16_t* pSrc, int srcStep,
                                                   ZubRoiSize srcRoiSize, uint16_t* pDst,
                                                   int dstStep, ZubRoiSize dstRoiSize,
                                                   int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_16u_AC4R_L(const uint16_t* pSrc, int64_t srcStep,
                                                     ZubRoiSizeL srcRoiSize, uint16_t* pDst,
                                                     int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                     int64_t topBorderHeight,
                                                     int64_t leftBorderWidth);
/* With a step of 200 and margins of 3 rows and 3 pixels, the image starts 3 * 200 + 3 * 2 = 606
   bytes before `pSrcDst`. */
ZUB_API ZubResult zubiCopyReplicateBorder_16u_C1IR(uint16_t* pSrcDst, int srcDstStep,
                                                   ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                   int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_16u_C1IR_L(uint16_t* pSrcDst, int64_t srcDstStep,
                                                     ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                     int64_t topBorderHeight,
                                                     int64_t leftBorderWidth);
/* Framing in two goes equals framing once: margins of 2 and then 3 give the same pixels as margins
   of 5, since a copy of a copied edge pixel is still that pixel. This does not carry over to the
   mirrored and wrapped frames. */
ZUB_API ZubResult zubiCopyReplicateBorder_16u_C3IR(uint16_t* pSrcDst, int srcDstStep,
                                                   ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                   int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_16u_C3IR_L(uint16_t* pSrcDst, int64_t srcDstStep,
                                                     ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                     int64_t topBorderHeight,
                                                     int64_t leftBorderWidth);
/* A copied frame has alpha too: each margin pixel takes the four elements of its nearest pixel. If
   the region fades out to an alpha of 0 at its edge, the frame is transparent throughout. */
ZUB_API ZubResult zubiCopyReplicateBorder_16u_C4IR(uint16_t* pSrcDst, int srcDstStep,
                                                   ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                   int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_16u_C4IR_L(uint16_t* pSrcDst, int64_t srcDstStep,
                                                     ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                     int64_t topBorderHeight,
                                                     int64_t leftBorderWidth);
/* Clamping works on positions, so alpha plays no part in the choice of pixel: a fully transparent
   edge pixel still lends its colour to the margin. */
ZUB_API ZubResult zubiCopyReplicateBorder_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep,
                                                    ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                    int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_16u_AC4IR_L(uint16_t* pSrcDst, int64_t srcDstStep,
                                                      ZubRoiSizeL srcRoiSize,
                                                      ZubRoiSizeL dstRoiSize,
                                                      int64_t topBorderHeight,
                                                      int64_t leftBorderWidth);

/* Rows follow the same rule as columns. A region of 2 rows under a top margin of 3 in an image 8
   high has 8 - 3 - 2 = 3 rows below, and the image's rows take region rows 0 0 0 0 1 1 1 1. */
ZUB_API ZubResult zubiCopyReplicateBorder_16s_C1R(const int16_t* pSrc, int srcStep,
                                                  ZubRoiSize srcRoiSize, int16_t* pDst, int dstStep,
                                                  ZubRoiSize dstRoiSize, int topBorderHeight,
                                                  int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_16s_C1R_L(const int16_t* pSrc, int64_t srcStep,
                                                    ZubRoiSizeL srcRoiSize, int16_t* pDst,
                                                    int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                    int64_t topBorderHeight,
                                                    int64_t leftBorderWidth);
/* No value appears that the region did not have, so each channel's minimum and maximum over the
   image are those of the region. The mean does shift, since edge pixels now count more than once. */
ZUB_API ZubResult zubiCopyReplicateBorder_16s_C3R(const int16_t* pSrc, int srcStep,
                                                  ZubRoiSize srcRoiSize, int16_t* pDst, int dstStep,
                                                  ZubRoiSize dstRoiSize, int topBorderHeight,
                                                  int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_16s_C3R_L(const int16_t* pSrc, int64_t srcStep,
                                                    ZubRoiSizeL srcRoiSize, int16_t* pDst,
                                                    int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                    int64_t topBorderHeight,
                                                    int64_t leftBorderWidth);
/* The source is read only within `srcRoiSize`. Where the region is a window in a larger picture,
   the margins repeat the window's edge and do not pick up the real pixels that lie beyond it. */
ZUB_API ZubResult zubiCopyReplicateBorder_16s_C4R(const int16_t* pSrc, int srcStep,
                                                  ZubRoiSize srcRoiSize, int16_t* pDst, int dstStep,
                                                  ZubRoiSize dstRoiSize, int topBorderHeight,
                                                  int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_16s_C4R_L(const int16_t* pSrc, int64_t srcStep,
                                                    ZubRoiSizeL srcRoiSize, int16_t* pDst,
                                                    int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                    int64_t topBorderHeight,
                                                    int64_t leftBorderWidth);
/* Destination pixels must be 8 bytes wide with a fourth element, even though this call gives it no
   new value. A three-channel destination needs the `C3` form. */
ZUB_API ZubResult zubiCopyReplicateBorder_16s_AC4R(const int16_t* pSrc, int srcStep,
                                                   ZubRoiSize srcRoiSize, int16_t* pDst,
                                                   int dstStep, ZubRoiSize dstRoiSize,
                                                   int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_16s_AC4R_L(const int16_t* pSrc, int64_t srcStep,
                                                     ZubRoiSizeL srcRoiSize, int16_t* pDst,
                                                     int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                     int64_t topBorderHeight,
                                                     int64_t leftBorderWidth);
/* A margin of 0 on a side leaves the memory on that side alone. With a left margin of 0 and a top
   margin of 0, `pSrcDst` is also the image's first pixel, and only pixels to the right and below
   are written. */
ZUB_API ZubResult zubiCopyReplicateBorder_16s_C1IR(int16_t* pSrcDst, int srcDstStep,
                                                   ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                   int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_16s_C1IR_L(int16_t* pSrcDst, int64_t srcDstStep,
                                                     ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                     int64_t topBorderHeight,
                                                     int64_t leftBorderWidth);
/* The source pointer and the image pointer are related by the margins alone. Changing a margin
   without moving `pSrcDst` keeps the region where it is and shifts the start of the image instead. */
ZUB_API ZubResult zubiCopyReplicateBorder_16s_C3IR(int16_t* pSrcDst, int srcDstStep,
                                                   ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                   int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_16s_C3IR_L(int16_t* pSrcDst, int64_t srcDstStep,
                                                     ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                     int64_t topBorderHeight,
                                                     int64_t leftBorderWidth);
/* Each pixel of a left margin costs 8 bytes, so a margin of 4 needs 32 bytes before every row of
   the region, and these must not be the end of another row's pixels. */
ZUB_API ZubResult zubiCopyReplicateBorder_16s_C4IR(int16_t* pSrcDst, int srcDstStep,
                                                   ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                   int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_16s_C4IR_L(int16_t* pSrcDst, int64_t srcDstStep,
                                                     ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                     int64_t topBorderHeight,
                                                     int64_t leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_16s_AC4IR(int16_t* pSrcDst, int srcDstStep,
                                                    ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                    int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_16s_AC4IR_L(int16_t* pSrcDst, int64_t srcDstStep,
                                                      ZubRoiSizeL srcRoiSize,
                                                      ZubRoiSizeL dstRoiSize,
                                                      int64_t topBorderHeight,
                                                      int64_t leftBorderWidth);

/* Labels and counts survive the extension, because pixels are repeated and not blended: an edge
   label of 7 gives a margin of 7s and no value between two labels. */
ZUB_API ZubResult zubiCopyReplicateBorder_32s_C1R(const int32_t* pSrc, int srcStep,
                                                  ZubRoiSize srcRoiSize, int32_t* pDst, int dstStep,
                                                  ZubRoiSize dstRoiSize, int topBorderHeight,
                                                  int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_32s_C1R_L(const int32_t* pSrc, int64_t srcStep,
                                                    ZubRoiSizeL srcRoiSize, int32_t* pDst,
                                                    int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                    int64_t topBorderHeight,
                                                    int64_t leftBorderWidth);
/* For a row of two pixels, 1 2 3 and 4 5 6, with one margin pixel on either side, the result is 1
   2 3, 1 2 3, 4 5 6, 4 5 6. */
ZUB_API ZubResult zubiCopyReplicateBorder_32s_C3R(const int32_t* pSrc, int srcStep,
                                                  ZubRoiSize srcRoiSize, int32_t* pDst, int dstStep,
                                                  ZubRoiSize dstRoiSize, int topBorderHeight,
                                                  int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_32s_C3R_L(const int32_t* pSrc, int64_t srcStep,
                                                    ZubRoiSizeL srcRoiSize, int32_t* pDst,
                                                    int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                    int64_t topBorderHeight,
                                                    int64_t leftBorderWidth);
/* If the right and bottom margins are meant to equal the left and top ones, the image must be
   larger by twice each margin: 640x480 with margins of 8 needs 656x496. Anything more goes to the
   right and the bottom. */
ZUB_API ZubResult zubiCopyReplicateBorder_32s_C4R(const int32_t* pSrc, int srcStep,
                                                  ZubRoiSize srcRoiSize, int32_t* pDst, int dstStep,
                                                  ZubRoiSize dstRoiSize, int topBorderHeight,
                                                  int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_32s_C4R_L(const int32_t* pSrc, int64_t srcStep,
                                                    ZubRoiSizeL srcRoiSize, int32_t* pDst,
                                                    int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                    int64_t topBorderHeight,
                                                    int64_t leftBorderWidth);
/* The alpha kept is the destination's in the region also, so copying a picture with this form
   loses the source's transparency. The `C4` form keeps it. */
ZUB_API ZubResult zubiCopyReplicateBorder_32s_AC4R(const int32_t* pSrc, int srcStep,
                                                   ZubRoiSize srcRoiSize, int32_t* pDst,
                                                   int dstStep, ZubRoiSize dstRoiSize,
                                                   int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_32s_AC4R_L(const int32_t* pSrc, int64_t srcStep,
                                                     ZubRoiSizeL srcRoiSize, int32_t* pDst,
                                                     int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                     int64_t topBorderHeight,
                                                     int64_t leftBorderWidth);
/* Each step reaches from one row of the whole image to the next. For a region 100 wide with 10
   pixels on both sides that is at least 120 * 4 = 480 bytes; the region's own 400 would let the
   margins run into its neighbouring rows. */
ZUB_API ZubResult zubiCopyReplicateBorder_32s_C1IR(int32_t* pSrcDst, int srcDstStep,
                                                   ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                   int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_32s_C1IR_L(int32_t* pSrcDst, int64_t srcDstStep,
                                                     ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                     int64_t topBorderHeight,
                                                     int64_t leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_32s_C3IR(int32_t* pSrcDst, int srcDstStep,
                                                   ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                   int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_32s_C3IR_L(int32_t* pSrcDst, int64_t srcDstStep,
                                                     ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                     int64_t topBorderHeight,
                                                     int64_t leftBorderWidth);
/* The region is only read, so its pixels are the same after the call, and calling twice with the
   same arguments gives the same image as calling once. */
ZUB_API ZubResult zubiCopyReplicateBorder_32s_C4IR(int32_t* pSrcDst, int srcDstStep,
                                                   ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                   int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_32s_C4IR_L(int32_t* pSrcDst, int64_t srcDstStep,
                                                     ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                     int64_t topBorderHeight,
                                                     int64_t leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_32s_AC4IR(int32_t* pSrcDst, int srcDstStep,
                                                    ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                    int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_32s_AC4IR_L(int32_t* pSrcDst, int64_t srcDstStep,
                                                      ZubRoiSizeL srcRoiSize,
                                                      ZubRoiSizeL dstRoiSize,
                                                      int64_t topBorderHeight,
                                                      int64_t leftBorderWidth);

/* An edge pixel that is NaN or infinite is repeated like any other and spreads along its whole
   margin row or column; at a corner it fills the entire corner block. Such pixels should be dealt
   with before the frame is made. */
ZUB_API ZubResult zubiCopyReplicateBorder_32f_C1R(const float* pSrc, int srcStep,
                                                  ZubRoiSize srcRoiSize, float* pDst, int dstStep,
                                                  ZubRoiSize dstRoiSize, int topBorderHeight,
                                                  int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_32f_C1R_L(const float* pSrc, int64_t srcStep,
                                                    ZubRoiSizeL srcRoiSize, float* pDst,
                                                    int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                    int64_t topBorderHeight,
                                                    int64_t leftBorderWidth);
/* To leave room for a square filter with a mask of 5, the frame needs (5 - 1) / 2 = 2 pixels on
   each side. A 100x50 region then goes into a 104x54 image with both margins 2. */
ZUB_API ZubResult zubiCopyReplicateBorder_32f_C3R(const float* pSrc, int srcStep,
                                                  ZubRoiSize srcRoiSize, float* pDst, int dstStep,
                                                  ZubRoiSize dstRoiSize, int topBorderHeight,
                                                  int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_32f_C3R_L(const float* pSrc, int64_t srcStep,
                                                    ZubRoiSizeL srcRoiSize, float* pDst,
                                                    int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                    int64_t topBorderHeight,
                                                    int64_t leftBorderWidth);
/* The same pointer for both images selects the in-place behaviour here too, and `srcStep` may then
   be anything. With two different images both steps have to be at least 1. */
ZUB_API ZubResult zubiCopyReplicateBorder_32f_C4R(const float* pSrc, int srcStep,
                                                  ZubRoiSize srcRoiSize, float* pDst, int dstStep,
                                                  ZubRoiSize dstRoiSize, int topBorderHeight,
                                                  int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_32f_C4R_L(const float* pSrc, int64_t srcStep,
                                                    ZubRoiSizeL srcRoiSize, float* pDst,
                                                    int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                    int64_t topBorderHeight,
                                                    int64_t leftBorderWidth);
/* Alpha keeps its bits in the destination, NaN included, because it is at most written back as it
   was read. */
ZUB_API ZubResult zubiCopyReplicateBorder_32f_AC4R(const float* pSrc, int srcStep,
                                                   ZubRoiSize srcRoiSize, float* pDst, int dstStep,
                                                   ZubRoiSize dstRoiSize, int topBorderHeight,
                                                   int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_32f_AC4R_L(const float* pSrc, int64_t srcStep,
                                                     ZubRoiSizeL srcRoiSize, float* pDst,
                                                     int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                     int64_t topBorderHeight,
                                                     int64_t leftBorderWidth);
/* This can prepare an image for the disc filter of bilateral.h. For a radius of 2 the filter reads
   2 pixels beyond the region on a side held in memory, so a 100x50 region needs margins of 2 and a
   104x54 image, after which zubBorderInMem applies and the filter's source pointer is the same
   `pSrcDst`. */
ZUB_API ZubResult zubiCopyReplicateBorder_32f_C1IR(float* pSrcDst, int srcDstStep,
                                                   ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                   int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_32f_C1IR_L(float* pSrcDst, int64_t srcDstStep,
                                                     ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                     int64_t topBorderHeight,
                                                     int64_t leftBorderWidth);
/* For the three-channel filters the depth of the frame is counted in pixels as well. A radius of 3
   needs 3 pixels on the left, which are 9 floats or 36 bytes. */
ZUB_API ZubResult zubiCopyReplicateBorder_32f_C3IR(float* pSrcDst, int srcDstStep,
                                                   ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                   int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_32f_C3IR_L(float* pSrcDst, int64_t srcDstStep,
                                                     ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                     int64_t topBorderHeight,
                                                     int64_t leftBorderWidth);
/* The frame goes stale when the region is filtered or drawn on again. In a loop that updates the
   region, this call belongs after each update and before the next read of the margins. */
ZUB_API ZubResult zubiCopyReplicateBorder_32f_C4IR(float* pSrcDst, int srcDstStep,
                                                   ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                   int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_32f_C4IR_L(float* pSrcDst, int64_t srcDstStep,
                                                     ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                     int64_t topBorderHeight,
                                                     int64_t leftBorderWidth);
/* The frame's colour changes and its alpha does not, so the call can refresh the colours around a
   region repeatedly without disturbing a mask kept in the fourth channel. */
ZUB_API ZubResult zubiCopyReplicateBorder_32f_AC4IR(float* pSrcDst, int srcDstStep,
                                                    ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                    int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyReplicateBorder_32f_AC4IR_L(float* pSrcDst, int64_t srcDstStep,
                                                      ZubRoiSizeL srcRoiSize,
                                                      ZubRoiSizeL dstRoiSize,
                                                      int64_t topBorderHeight,
                                                      int64_t leftBorderWidth);
/** @} */

/**
 * @name Mirrored border
 * @{
 */
/**
 * The region is reflected about its edge pixels, as often as it takes: b c b | a b c | b a b. A
 * single row or column repeats.
 *
 * If `pSrc` equals `pDst`, the call is the in-place one with `dstStep`; `srcStep` is not looked at.
 */
ZUB_API ZubResult zubiCopyMirrorBorder_8u_C1R(const uint8_t* pSrc, int srcStep,
                                              ZubRoiSize srcRoiSize, uint8_t* pDst, int dstStep,
                                              ZubRoiSize dstRoiSize, int topBorderHeight,
                                              int leftBorderWidth);
/* The pattern has a period of 2 * (width - 1). Take x - leftBorderWidth modulo that period, and
   where the result r is past the last column use period - r. For a width of 3 and a left margin of
   2 the period is 4: column 0 gives -2, so 2; column 1 gives 3, so 4 - 3 = 1. */
ZUB_API ZubResult zubiCopyMirrorBorder_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep,
                                                ZubRoiSizeL srcRoiSize, uint8_t* pDst,
                                                int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                int64_t topBorderHeight, int64_t leftBorderWidth);
/* The edge pixel itself is not doubled. A row of 10 20 30 with two pixels on each side becomes 30
   20 10 20 30 20 10, where a replicated frame would give 10 10 10 20 30 30 30. */
ZUB_API ZubResult zubiCopyMirrorBorder_8u_C3R(const uint8_t* pSrc, int srcStep,
                                              ZubRoiSize srcRoiSize, uint8_t* pDst, int dstStep,
                                              ZubRoiSize dstRoiSize, int topBorderHeight,
                                              int leftBorderWidth);
/* A width of 1 would make the period 2 * 0 = 0, which has no remainder, so this case stands apart:
   the one column is repeated, as in a replicated frame. The same goes for a height of 1. */
ZUB_API ZubResult zubiCopyMirrorBorder_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep,
                                                ZubRoiSizeL srcRoiSize, uint8_t* pDst,
                                                int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                int64_t topBorderHeight, int64_t leftBorderWidth);
/* With a width of 2 the period is 2 as well, so reflecting and repeating coincide: a b between
   margins of two pixels gives a b a b a b. */
ZUB_API ZubResult zubiCopyMirrorBorder_8u_C4R(const uint8_t* pSrc, int srcStep,
                                              ZubRoiSize srcRoiSize, uint8_t* pDst, int dstStep,
                                              ZubRoiSize dstRoiSize, int topBorderHeight,
                                              int leftBorderWidth);
/* As with the replicated frames, equal pointers make `pDst` the region's first pixel, and the
   image then reaches back from it by the margins. Pointers that differ but whose images overlap
   are not allowed. */
ZUB_API ZubResult zubiCopyMirrorBorder_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep,
                                                ZubRoiSizeL srcRoiSize, uint8_t* pDst,
                                                int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                int64_t topBorderHeight, int64_t leftBorderWidth);
/* Margin pixels depend on the region alone, however far out they lie: each traces back to one
   region pixel, and a wide margin does not need a larger region. */
ZUB_API ZubResult zubiCopyMirrorBorder_8u_C1IR(uint8_t* pSrcDst, int srcDstStep,
                                               ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                               int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_8u_C1IR_L(uint8_t* pSrcDst, int64_t srcDstStep,
                                                 ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth);
/* Two narrow frames are not the same as one wide frame here. For a b c, one pixel gives b a b c b,
   and one more reflects about the new edge b and puts a outermost; a single frame of two pixels
   puts c there on the left. */
ZUB_API ZubResult zubiCopyMirrorBorder_8u_C3IR(uint8_t* pSrcDst, int srcDstStep,
                                               ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                               int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_8u_C3IR_L(uint8_t* pSrcDst, int64_t srcDstStep,
                                                 ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth);
/* The mirrored family has no `AC4` form, so alpha is reflected with the colours. A caller that
   must keep the margins' alpha has to save it and put it back. */
ZUB_API ZubResult zubiCopyMirrorBorder_8u_C4IR(uint8_t* pSrcDst, int srcDstStep,
                                               ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                               int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_8u_C4IR_L(uint8_t* pSrcDst, int64_t srcDstStep,
                                                 ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth);

/* Rows are reflected by the same rule. Four rows with two above and two below have a period of 6,
   and the image's rows take region rows 2 1 0 1 2 3 2 1. */
ZUB_API ZubResult zubiCopyMirrorBorder_16u_C1R(const uint16_t* pSrc, int srcStep,
                                               ZubRoiSize srcRoiSize, uint16_t* pDst, int dstStep,
                                               ZubRoiSize dstRoiSize, int topBorderHeight,
                                               int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep,
                                                 ZubRoiSizeL srcRoiSize, uint16_t* pDst,
                                                 int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth);
/* The order of pixels is reversed in the margin, the order of channels inside a pixel is not.
   Pixels 1 2 3 and 4 5 6 with one margin pixel on the left give 4 5 6, 1 2 3, 4 5 6. */
ZUB_API ZubResult zubiCopyMirrorBorder_16u_C3R(const uint16_t* pSrc, int srcStep,
                                               ZubRoiSize srcRoiSize, uint16_t* pDst, int dstStep,
                                               ZubRoiSize dstRoiSize, int topBorderHeight,
                                               int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep,
                                                 ZubRoiSizeL srcRoiSize, uint16_t* pDst,
                                                 int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth);
/* The values stay continuous across the edge but the slope changes sign: 10 20 30 rises inwards
   from the left edge and rises again outwards from it. A gradient taken over both neighbours of
   the edge pixel is therefore 0. */
ZUB_API ZubResult zubiCopyMirrorBorder_16u_C4R(const uint16_t* pSrc, int srcStep,
                                               ZubRoiSize srcRoiSize, uint16_t* pDst, int dstStep,
                                               ZubRoiSize dstRoiSize, int topBorderHeight,
                                               int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep,
                                                 ZubRoiSizeL srcRoiSize, uint16_t* pDst,
                                                 int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth);
/* With a step of 128, a top margin of 2 and a left margin of 6, the first pixel written lies 2 *
   128 + 6 * 2 = 268 bytes before `pSrcDst`. */
ZUB_API ZubResult zubiCopyMirrorBorder_16u_C1IR(uint16_t* pSrcDst, int srcDstStep,
                                                ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_16u_C1IR_L(uint16_t* pSrcDst, int64_t srcDstStep,
                                                  ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                  int64_t topBorderHeight, int64_t leftBorderWidth);
/* Pixels well inside the region matter to this frame: a margin of 5 takes its values from columns
   1 to 5. After a change to any of them the frame has to be made again, where a replicated one
   would depend on the edge column only. */
ZUB_API ZubResult zubiCopyMirrorBorder_16u_C3IR(uint16_t* pSrcDst, int srcDstStep,
                                                ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_16u_C3IR_L(uint16_t* pSrcDst, int64_t srcDstStep,
                                                  ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                  int64_t topBorderHeight, int64_t leftBorderWidth);
/* Three reflections meet in this layout: sideways, up and down, and both at once in the corners.
   Each takes its pixels from the region, so the caller need not fill one margin before another. */
ZUB_API ZubResult zubiCopyMirrorBorder_16u_C4IR(uint16_t* pSrcDst, int srcDstStep,
                                                ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_16u_C4IR_L(uint16_t* pSrcDst, int64_t srcDstStep,
                                                  ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                  int64_t topBorderHeight, int64_t leftBorderWidth);

/* A margin of up to width - 1 pixels needs a single reflection. For a width of 8 the period is 14:
   the seventh pixel to the left takes column 7, and the eighth turns back and takes column 14 - 8
   = 6. */
ZUB_API ZubResult zubiCopyMirrorBorder_16s_C1R(const int16_t* pSrc, int srcStep,
                                               ZubRoiSize srcRoiSize, int16_t* pDst, int dstStep,
                                               ZubRoiSize dstRoiSize, int topBorderHeight,
                                               int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_16s_C1R_L(const int16_t* pSrc, int64_t srcStep,
                                                 ZubRoiSizeL srcRoiSize, int16_t* pDst,
                                                 int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth);
/* In the corners both axes are reflected. The pixel one row above and one column to the left of
   the region takes the region's pixel in row 1, column 1, provided that the region has at least
   two rows and two columns. */
ZUB_API ZubResult zubiCopyMirrorBorder_16s_C3R(const int16_t* pSrc, int srcStep,
                                               ZubRoiSize srcRoiSize, int16_t* pDst, int dstStep,
                                               ZubRoiSize dstRoiSize, int topBorderHeight,
                                               int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_16s_C3R_L(const int16_t* pSrc, int64_t srcStep,
                                                 ZubRoiSizeL srcRoiSize, int16_t* pDst,
                                                 int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth);
/* The minimum and maximum of each channel stay those of the region, as only existing pixels are
   used. The edge pixels gain less weight than in a replicated frame, because they come up once in
   each period and inner ones twice. */
ZUB_API ZubResult zubiCopyMirrorBorder_16s_C4R(const int16_t* pSrc, int srcStep,
                                               ZubRoiSize srcRoiSize, int16_t* pDst, int dstStep,
                                               ZubRoiSize dstRoiSize, int topBorderHeight,
                                               int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_16s_C4R_L(const int16_t* pSrc, int64_t srcStep,
                                                 ZubRoiSizeL srcRoiSize, int16_t* pDst,
                                                 int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth);
/* The check on the region asks for at least one row and one column, not for more than the margin.
   A region 3 wide with a left margin of 100 is valid and is reflected back and forth. */
ZUB_API ZubResult zubiCopyMirrorBorder_16s_C1IR(int16_t* pSrcDst, int srcDstStep,
                                                ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_16s_C1IR_L(int16_t* pSrcDst, int64_t srcDstStep,
                                                  ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                  int64_t topBorderHeight, int64_t leftBorderWidth);
/* At 6 bytes a pixel a left margin of 4 takes 24 bytes before each row. The step must hold the
   left margin, the region and the right margin together: for 4 + 20 + 4 pixels at least 168 bytes. */
ZUB_API ZubResult zubiCopyMirrorBorder_16s_C3IR(int16_t* pSrcDst, int srcDstStep,
                                                ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_16s_C3IR_L(int16_t* pSrcDst, int64_t srcDstStep,
                                                  ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                  int64_t topBorderHeight, int64_t leftBorderWidth);
/* The region has to be complete before the call, since the margins copy it as it stands, and the
   call leaves it as it was. */
ZUB_API ZubResult zubiCopyMirrorBorder_16s_C4IR(int16_t* pSrcDst, int srcDstStep,
                                                ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_16s_C4IR_L(int16_t* pSrcDst, int64_t srcDstStep,
                                                  ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                  int64_t topBorderHeight, int64_t leftBorderWidth);

/* For a row of 1 2 3 4 in an image 10 wide with a left margin of 3, the right margin is 10 - 3 - 4
   = 3. The result is 4 3 2 1 2 3 4 3 2 1. */
ZUB_API ZubResult zubiCopyMirrorBorder_32s_C1R(const int32_t* pSrc, int srcStep,
                                               ZubRoiSize srcRoiSize, int32_t* pDst, int dstStep,
                                               ZubRoiSize dstRoiSize, int topBorderHeight,
                                               int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_32s_C1R_L(const int32_t* pSrc, int64_t srcStep,
                                                 ZubRoiSizeL srcRoiSize, int32_t* pDst,
                                                 int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth);
/* Different margins on opposite sides are no problem, as each column is worked out from its
   distance to the region's first column. With a left margin of 1 and a right margin of 3, a b c
   becomes b a b c b a b. */
ZUB_API ZubResult zubiCopyMirrorBorder_32s_C3R(const int32_t* pSrc, int srcStep,
                                               ZubRoiSize srcRoiSize, int32_t* pDst, int dstStep,
                                               ZubRoiSize dstRoiSize, int topBorderHeight,
                                               int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_32s_C3R_L(const int32_t* pSrc, int64_t srcStep,
                                                 ZubRoiSizeL srcRoiSize, int32_t* pDst,
                                                 int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth);
/* The reflection is about the centre of the edge pixel. Code that undoes or imitates it must map
   column -1 to 1 and not to 0, which would be a reflection about the pixel's outer side and double
   the edge. */
ZUB_API ZubResult zubiCopyMirrorBorder_32s_C4R(const int32_t* pSrc, int srcStep,
                                               ZubRoiSize srcRoiSize, int32_t* pDst, int dstStep,
                                               ZubRoiSize dstRoiSize, int topBorderHeight,
                                               int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_32s_C4R_L(const int32_t* pSrc, int64_t srcStep,
                                                 ZubRoiSizeL srcRoiSize, int32_t* pDst,
                                                 int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth);
/* Since the pixels come over bit for bit, 32-bit unsigned data may use this form as well, with no
   change to values above 2147483647. */
ZUB_API ZubResult zubiCopyMirrorBorder_32s_C1IR(int32_t* pSrcDst, int srcDstStep,
                                                ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_32s_C1IR_L(int32_t* pSrcDst, int64_t srcDstStep,
                                                  ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                  int64_t topBorderHeight, int64_t leftBorderWidth);
/* A top margin of 0 together with equal heights gives a frame on the left and right only. Every
   row of the region is then extended by itself, which suits a filter that works along rows. */
ZUB_API ZubResult zubiCopyMirrorBorder_32s_C3IR(int32_t* pSrcDst, int srcDstStep,
                                                ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_32s_C3IR_L(int32_t* pSrcDst, int64_t srcDstStep,
                                                  ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                  int64_t topBorderHeight, int64_t leftBorderWidth);
/* A pixel takes 16 bytes, so a top margin of 1 with a step of 640 and a left margin of 2 puts the
   image's start 672 bytes before `pSrcDst`. */
ZUB_API ZubResult zubiCopyMirrorBorder_32s_C4IR(int32_t* pSrcDst, int srcDstStep,
                                                ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_32s_C4IR_L(int32_t* pSrcDst, int64_t srcDstStep,
                                                  ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                  int64_t topBorderHeight, int64_t leftBorderWidth);

/* Negative zero and NaN are reflected with their bits intact. A NaN in column 2 turns up at column
   -2 as well when the left margin is 2 or more, so one bad pixel near an edge appears more than
   once in the framed image. */
ZUB_API ZubResult zubiCopyMirrorBorder_32f_C1R(const float* pSrc, int srcStep,
                                               ZubRoiSize srcRoiSize, float* pDst, int dstStep,
                                               ZubRoiSize dstRoiSize, int topBorderHeight,
                                               int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_32f_C1R_L(const float* pSrc, int64_t srcStep,
                                                 ZubRoiSizeL srcRoiSize, float* pDst,
                                                 int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth);
/* Passing one pointer for both images works in place with `dstStep`, so a stale or zero `srcStep`
   does no harm there. The size checks still apply as for two images. */
ZUB_API ZubResult zubiCopyMirrorBorder_32f_C3R(const float* pSrc, int srcStep,
                                               ZubRoiSize srcRoiSize, float* pDst, int dstStep,
                                               ZubRoiSize dstRoiSize, int topBorderHeight,
                                               int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_32f_C3R_L(const float* pSrc, int64_t srcStep,
                                                 ZubRoiSizeL srcRoiSize, float* pDst,
                                                 int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth);
/* Alpha is taken from the same region pixel as the colours, so colour and transparency still
   belong together in the margins. That matters where the colours are already multiplied by alpha. */
ZUB_API ZubResult zubiCopyMirrorBorder_32f_C4R(const float* pSrc, int srcStep,
                                               ZubRoiSize srcRoiSize, float* pDst, int dstStep,
                                               ZubRoiSize dstRoiSize, int topBorderHeight,
                                               int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_32f_C4R_L(const float* pSrc, int64_t srcStep,
                                                 ZubRoiSizeL srcRoiSize, float* pDst,
                                                 int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                                 int64_t topBorderHeight, int64_t leftBorderWidth);
/* To frame for a filter of radius r, r pixels are needed on each side. With r = 4 a 64x64 region
   needs a 72x72 image, and as a row or column is longer than 4 pixels each margin is a single
   reflection. */
ZUB_API ZubResult zubiCopyMirrorBorder_32f_C1IR(float* pSrcDst, int srcDstStep,
                                                ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_32f_C1IR_L(float* pSrcDst, int64_t srcDstStep,
                                                  ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                  int64_t topBorderHeight, int64_t leftBorderWidth);
/* Where the region is one column wide and several rows high, the two axes behave differently: the
   column repeats sideways while the rows are reflected upwards and downwards. */
ZUB_API ZubResult zubiCopyMirrorBorder_32f_C3IR(float* pSrcDst, int srcDstStep,
                                                ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_32f_C3IR_L(float* pSrcDst, int64_t srcDstStep,
                                                  ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                  int64_t topBorderHeight, int64_t leftBorderWidth);
/* The last reflected pixel on either side is in general no edge pixel. With a width of 5 and a
   right margin of 2, image columns beyond the region take region columns 3 and 2. */
ZUB_API ZubResult zubiCopyMirrorBorder_32f_C4IR(float* pSrcDst, int srcDstStep,
                                                ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                                int topBorderHeight, int leftBorderWidth);
ZUB_API ZubResult zubiCopyMirrorBorder_32f_C4IR_L(float* pSrcDst, int64_t srcDstStep,
                                                  ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                  int64_t topBorderHeight, int64_t leftBorderWidth);
/** @} */

/**
 * @name Wrapped border
 * @{
 */
/**
 * The region repeats in both directions: b c | a b c | a b.
 *
 * If `pSrc` equals `pDst` and all checks pass, the call is the in-place one with `dstStep`.
 */
ZUB_API ZubResult zubiCopyWrapBorder_32s_C1R(const int32_t* pSrc, int srcStep,
                                             ZubRoiSize srcRoiSize, int32_t* pDst, int dstStep,
                                             ZubRoiSize dstRoiSize, int topBorderHeight,
                                             int leftBorderWidth);
/* Image column x takes region column (x - leftBorderWidth) modulo the width, with a remainder that
   is not negative. For a width of 3 and a left margin of 2, column 0 gives -2 and so 1, which is
   b. In C `-2 % 3` is -2, so code that repeats the sum has to add the width. */
ZUB_API ZubResult zubiCopyWrapBorder_32s_C1R_L(const int32_t* pSrc, int64_t srcStep,
                                               ZubRoiSizeL srcRoiSize, int32_t* pDst,
                                               int64_t dstStep, ZubRoiSizeL dstRoiSize,
                                               int64_t topBorderHeight, int64_t leftBorderWidth);
/* Each margin copies the opposite side of the region: the left one ends with the region's last
   column and the bottom one begins with its first row. The whole region must thus be written
   before the call, not just the side next to the margin. */
ZUB_API ZubResult zubiCopyWrapBorder_32s_C1IR(int32_t* pSrcDst, int srcDstStep,
                                              ZubRoiSize srcRoiSize, ZubRoiSize dstRoiSize,
                                              int topBorderHeight, int leftBorderWidth);
/* Large margins tile an area. A 4x4 region in a 12x12 image with margins of 4 on top and left
   gives nine copies, the middle one being the region itself. A size that is no multiple just cuts
   the last copy short. */
ZUB_API ZubResult zubiCopyWrapBorder_32s_C1IR_L(int32_t* pSrcDst, int64_t srcDstStep,
                                                ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                int64_t topBorderHeight, int64_t leftBorderWidth);

/* Both steps are checked even if `pSrc` equals `pDst`, so a source step of 0 returns zubErrStep
   here, whereas the replicated and mirrored forms ignore it when the pointers match. Callers that
   work in place through this form must still pass a step of at least 1. */
ZUB_API ZubResult zubiCopyWrapBorder_32f_C1R(const float* pSrc, int srcStep, ZubRoiSize srcRoiSize,
                                             float* pDst, int dstStep, ZubRoiSize dstRoiSize,
                                             int topBorderHeight, int leftBorderWidth);
/* The margins decide the phase of the pattern. For a width of 3 in an image 7 wide, a left margin
   of 0 gives columns 0 1 2 0 1 2 0, and a left margin of 2 gives 1 2 0 1 2 0 1. */
ZUB_API ZubResult zubiCopyWrapBorder_32f_C1R_L(const float* pSrc, int64_t srcStep,
                                               ZubRoiSizeL srcRoiSize, float* pDst, int64_t dstStep,
                                               ZubRoiSizeL dstRoiSize, int64_t topBorderHeight,
                                               int64_t leftBorderWidth);
/* A filter that reads r pixels beyond the region sees a periodic signal if the wrapped margins are
   r deep, as circular convolution needs. Frame the original region once at full depth: wrapping a
   framed image again repeats the larger image, and a b c framed twice by one pixel has a where a
   single frame of two has b. */
ZUB_API ZubResult zubiCopyWrapBorder_32f_C1IR(float* pSrcDst, int srcDstStep, ZubRoiSize srcRoiSize,
                                              ZubRoiSize dstRoiSize, int topBorderHeight,
                                              int leftBorderWidth);
/* A width of 1 needs no special case, since a number modulo 1 is 0: the one column fills its row,
   as it does in the replicated and mirrored frames. The same holds for a height of 1. */
ZUB_API ZubResult zubiCopyWrapBorder_32f_C1IR_L(float* pSrcDst, int64_t srcDstStep,
                                                ZubRoiSizeL srcRoiSize, ZubRoiSizeL dstRoiSize,
                                                int64_t topBorderHeight, int64_t leftBorderWidth);
/** @} */

ZUB_END_DECLS

#endif
