/**
 * @file
 * Copies.
 *
 * Every copy is bit for bit. Steps are not checked: they may be zero or negative, and neither they
 * nor the pointers need any alignment. Rows are copied from top to bottom.
 */
#ifndef ZUBIP_COPY_H
#define ZUBIP_COPY_H

#include "types.h"

/* Moves pixel values between images without arithmetic: whole regions, masked pixels, single
   channels, colours without alpha, one value spread over a pixel, and interleaved pixels split
   into planes or joined from them. The caller passes the address of the first pixel, and each
   later row is found by adding the step, so a rectangle inside a larger image is chosen by
   offsetting the pointer and keeping the larger image's step. Steps count bytes, while widths and
   heights count pixels. The calls take no specification or work buffer, so nothing has to be sized
   or built beforehand. The suffix names the layouts, source before destination where they differ. */
ZUB_BEGIN_DECLS

/**
 * @name Copy a region
 * @{
 */
/**
 * dst = src. `AC4` writes the destination's alpha back unchanged. An image may be copied onto
 * itself.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiCopy_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  ZubRoiSize roiSize);
/* The `_L` forms take 64-bit steps and the larger region type, for images whose rows or offsets
   outgrow an int. They differ from the plain forms only in these parameter types. */
ZUB_API ZubResult zubiCopy_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                    int64_t dstStep, ZubRoiSizeL roiSize);
/* The width counts pixels, not channel values: a region 5 pixels wide moves 15 bytes per row here.
   Passing 15 as the width would run over three times the intended row. */
ZUB_API ZubResult zubiCopy_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                    int64_t dstStep, ZubRoiSizeL roiSize);
/* Alpha is copied like any other channel. Use the `AC4` form when the destination's alpha has to
   survive. */
ZUB_API ZubResult zubiCopy_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                    int64_t dstStep, ZubRoiSizeL roiSize);
/* Source (1, 2, 3, 4) over destination (9, 9, 9, 200) gives (1, 2, 3, 200). Because the old alpha
   is read and stored again, another thread that changes it during the call can lose its update. */
ZUB_API ZubResult zubiCopy_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_8u_AC4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                     int64_t dstStep, ZubRoiSizeL roiSize);
/* The step stays in bytes although the pointers are typed: a tightly packed row of 100 pixels has
   a step of 200, not 100. */
ZUB_API ZubResult zubiCopy_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst,
                                     int64_t dstStep, ZubRoiSizeL roiSize);
/* A negative step walks an image upwards. For 4 rows that lie 64 bytes apart, starting at the last
   row (first row plus 192 bytes) with a step of -64 visits rows 3, 2, 1, 0; doing so on one side
   only flips the image vertically. */
ZUB_API ZubResult zubiCopy_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst,
                                     int64_t dstStep, ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiCopy_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst,
                                     int64_t dstStep, ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiCopy_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16u_AC4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst,
                                      int64_t dstStep, ZubRoiSizeL roiSize);
/* Signedness has no effect on a copy: the bits of 40000 in a 16u image are those of -25536 in a
   16s image, and they arrive unchanged. */
ZUB_API ZubResult zubiCopy_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst,
                                     int64_t dstStep, ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiCopy_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst,
                                     int64_t dstStep, ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiCopy_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst,
                                     int64_t dstStep, ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiCopy_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16s_AC4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst,
                                      int64_t dstStep, ZubRoiSizeL roiSize);
/* A source step of 0 reads the same row for every destination row, which fills the region with
   copies of it. A destination step of 0 stores every row at one place, and since rows go from top
   to bottom the last source row is what remains. */
ZUB_API ZubResult zubiCopy_32s_C1R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32s_C1R_L(const int32_t* pSrc, int64_t srcStep, int32_t* pDst,
                                     int64_t dstStep, ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiCopy_32s_C3R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32s_C3R_L(const int32_t* pSrc, int64_t srcStep, int32_t* pDst,
                                     int64_t dstStep, ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiCopy_32s_C4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32s_C4R_L(const int32_t* pSrc, int64_t srcStep, int32_t* pDst,
                                     int64_t dstStep, ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiCopy_32s_AC4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32s_AC4R_L(const int32_t* pSrc, int64_t srcStep, int32_t* pDst,
                                      int64_t dstStep, ZubRoiSizeL roiSize);
/* No floating-point arithmetic touches the values, so NaN payloads, infinities and the sign of
   -0.0 come through intact. */
ZUB_API ZubResult zubiCopy_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                     int64_t dstStep, ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiCopy_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                     int64_t dstStep, ZubRoiSizeL roiSize);
ZUB_API ZubResult zubiCopy_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                   ZubRoiSize roiSize);
/* A packed row of 134,217,728 pixels takes 16 bytes for each pixel, 2,147,483,648 in all, which is
   one more than the largest 32-bit int. From that width on, the step of a packed image can only be
   passed through this form. */
ZUB_API ZubResult zubiCopy_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                     int64_t dstStep, ZubRoiSizeL roiSize);
/* Alpha is written back here, whereas zubiCopy_32f_C3AC4R() does not touch it. Code that updates
   alpha from another thread can therefore run beside that function but not beside this one. */
ZUB_API ZubResult zubiCopy_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32f_AC4R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                      int64_t dstStep, ZubRoiSizeL roiSize);
/** @} */

/** The flags of zubiCopyManaged_8u_C1R(). */
enum {
  /* Each flag is its own bit, so both can be asked for with 1 | 2 = 3, and 0 asks for neither.
     Streaming stores are weakly ordered on x86, which is why the fence before returning matters to
     a caller that then signals another thread. They suit large destinations that are not read
     again soon, since the data does not stay in the cache. */
  zubCopyStreamStores = 1, /**< Write past the cache. */
  /* On x86 a streaming load from ordinary write-back memory behaves like a normal load, so this
     flag brings a gain only for sources such as mapped video memory. */
  zubCopyStreamLoads = 2   /**< Read with streaming loads, as suits write-combining memory. */
};

/**
 * Copies a region as zubiCopy_8u_C1R() does, with the memory traffic that `flags` asks for. Unknown
 * flags are ignored. The stores are fenced before the function returns.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiCopyManaged_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                         int dstStep, ZubRoiSize roiSize, int flags);

/**
 * @name Copy under a mask
 * @{
 */
/**
 * dst = src where the mask, one byte for each pixel, is not zero. Other pixels of the region, and
 * the alpha of `AC4`, may be written back unchanged.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiCopy_8u_C1MR(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
/* One mask byte decides all three channels of its pixel, so the mask is as wide as the region in
   pixels: 5 mask bytes govern 15 image bytes per row. Pixels that the mask leaves out may still be
   stored with their old values, so two threads must not fill one region through complementary
   masks. */
ZUB_API ZubResult zubiCopy_8u_C3MR(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiCopy_8u_C4MR(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
/* Two conditions guard each value: the mask byte must be non-zero, and the channel must not be
   alpha. Where the mask is set, (1, 2, 3, 4) over (9, 9, 9, 200) gives (1, 2, 3, 200); elsewhere
   the pixel stays (9, 9, 9, 200). */
ZUB_API ZubResult zubiCopy_8u_AC4MR(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
/* The mask remains one byte per pixel for the wider types too. For a packed 16-bit image 100
   pixels wide, the image step is 200 and the packed mask's step is 100, so the two must not be
   interchanged. */
ZUB_API ZubResult zubiCopy_16u_C1MR(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                    ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiCopy_16u_C3MR(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                    ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiCopy_16u_C4MR(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                    ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiCopy_16u_AC4MR(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiCopy_16s_C1MR(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                    ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiCopy_16s_C3MR(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                    ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiCopy_16s_C4MR(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                    ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiCopy_16s_AC4MR(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
/* The mask is a switch and not a weight: 1, 128 and 255 all take the whole source value, and no
   blending takes place. */
ZUB_API ZubResult zubiCopy_32s_C1MR(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                    ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiCopy_32s_C3MR(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                    ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiCopy_32s_C4MR(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                    ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiCopy_32s_AC4MR(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                     ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiCopy_32f_C1MR(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                    ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiCopy_32f_C3MR(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                    ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
ZUB_API ZubResult zubiCopy_32f_C4MR(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                    ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
/* Even a mask of zeros does not make the destination read-only, because unselected pixels may be
   stored back. The whole region has to be writable memory. */
ZUB_API ZubResult zubiCopy_32f_AC4MR(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                     ZubRoiSize roiSize, const uint8_t* pMask, int maskStep);
/** @} */

/**
 * @name Copy one channel
 * @{
 */
/**
 * Copies one channel out of (`C3C1`, `C4C1`), into (`C1C3`, `C1C4`) or between (`C3C`, `C4C`)
 * images of several channels. The pointer to such an image points at that channel of the first
 * pixel.
 *
 * The destination's other channels are not stored to, so other threads may write them meanwhile.
 * The exception is zubiCopy_8u_C1C3R(), which writes them back unchanged.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiCopy_8u_C3C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    ZubRoiSize roiSize);
/* To extract alpha, pass the image pointer plus 3. A region 4 pixels wide then reads the bytes at
   3, 7, 11 and 15 of each row and stores them side by side. */
ZUB_API ZubResult zubiCopy_8u_C4C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    ZubRoiSize roiSize);
/* Because the neighbouring channels are stored back, three threads that each fill one channel of
   the same image could undo each other's work. Make the three calls one after another, or join the
   planes at once with zubiCopy_8u_P3C3R(). */
ZUB_API ZubResult zubiCopy_8u_C1C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    ZubRoiSize roiSize);
/* With the destination pointer moved on by 3, this sets the alpha of an image from a separate
   plane and leaves the colours alone. */
ZUB_API ZubResult zubiCopy_8u_C1C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    ZubRoiSize roiSize);
/* The two pointers may name different channels, which reorders them: source plus 0 to destination
   plus 2, 1 to 1, and 2 to 0 turns RGB into BGR in three calls between two images. */
ZUB_API ZubResult zubiCopy_8u_C3CR(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_8u_C4CR(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   ZubRoiSize roiSize);
/* The channel offset is counted in elements, as C pointer arithmetic does: pSrc + 1 is channel 1
   and lies 2 bytes further on. The step remains in bytes and is still that of the whole
   three-channel row. */
ZUB_API ZubResult zubiCopy_16u_C3C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16u_C4C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize);
/* The write-back of the 8-bit form does not occur here, so separate threads may each fill one
   channel of the same image. */
ZUB_API ZubResult zubiCopy_16u_C1C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16u_C1C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16u_C3CR(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16u_C4CR(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16s_C3C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16s_C4C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16s_C1C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16s_C1C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                     ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16s_C3CR(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16s_C4CR(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32s_C3C1R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                     ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32s_C4C1R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                     ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32s_C1C3R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                     ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32s_C1C4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                     ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32s_C3CR(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                    ZubRoiSize roiSize);
/* Both images keep four values per pixel, so a 32-bit row of 10 pixels spans 160 bytes on either
   side although only 40 of them are copied. */
ZUB_API ZubResult zubiCopy_32s_C4CR(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32f_C3C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                     ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32f_C4C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                     ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32f_C1C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                     ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32f_C1C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                     ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32f_C3CR(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                    ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32f_C4CR(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                    ZubRoiSize roiSize);
/** @} */

/**
 * @name Drop or add the alpha channel
 * @{
 */
/**
 * Copies the three colours between four-channel and three-channel pixels. `C3AC4` keeps the
 * destination's alpha: the 8-bit and 16-bit forms write it back, the 32-bit forms do not touch it.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiCopy_8u_AC4C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     ZubRoiSize roiSize);
/* Alpha keeps whatever the destination held, so a freshly allocated image needs its alpha filled
   separately, for instance through zubiCopy_8u_C1C4R() at the destination plus 3. The write-back
   also means that this fill must not run at the same time as this call. */
ZUB_API ZubResult zubiCopy_8u_C3AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     ZubRoiSize roiSize);
/* The two sides have different pixel sizes, so their packed steps differ: a row of 10 pixels takes
   80 bytes in the source and 60 in the destination. */
ZUB_API ZubResult zubiCopy_16u_AC4C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                      int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16u_C3AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                      int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16s_AC4C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                      ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16s_C3AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                      ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32s_AC4C3R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                      ZubRoiSize roiSize);
/* Alpha is not touched, so another thread may write it during the call. That does not hold for the
   8-bit and 16-bit forms, so code carried over to those types needs its own ordering. */
ZUB_API ZubResult zubiCopy_32s_C3AC4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                      ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32f_AC4C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                      ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32f_C3AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                      ZubRoiSize roiSize);
/** @} */

/**
 * @name Duplicate a channel
 * @{
 */
/**
 * Writes each source value to all three or all four channels of its destination pixel.
 *
 * @retval zubErrNullPtr A pointer is null.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiDup_8u_C1C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   ZubRoiSize roiSize);
/* The fourth channel receives the source value as well, and not an opaque constant: 7 becomes (7,
   7, 7, 7). Where alpha must be something else, write it afterwards. */
ZUB_API ZubResult zubiDup_8u_C1C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   ZubRoiSize roiSize);
/** @} */

/**
 * @name Split into planes and join planes
 * @{
 */
/**
 * Plane c holds channel c. The planes share one step.
 *
 * @retval zubErrNullPtr A pointer, or one of the planes, is null.
 * @retval zubErrSize    The width or the height is below 1.
 */
ZUB_API ZubResult zubiCopy_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                    int dstStep, ZubRoiSize roiSize);
/* The order of the array sets the order of the channels, so passing the planes as {b, g, r} gives
   BGR pixels. In C, an array of pointers to non-const bytes needs a cast for this parameter, while
   C++ converts it implicitly. */
ZUB_API ZubResult zubiCopy_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                    int dstStep, ZubRoiSize roiSize);
/* Alpha goes to pDst[3]. That entry may not be null, so a caller who wants only the colours still
   has to supply a fourth plane, or extract the channels singly with zubiCopy_8u_C4C1R(). */
ZUB_API ZubResult zubiCopy_8u_C4P4R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[4],
                                    int dstStep, ZubRoiSize roiSize);
/* All four planes are required. To join three planes into four-channel pixels without an alpha
   plane, call zubiCopy_8u_C1C4R() once for each colour, which leaves alpha as it was. */
ZUB_API ZubResult zubiCopy_8u_P4C4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* pDst,
                                    int dstStep, ZubRoiSize roiSize);
/* The single dstStep serves every plane, so planes with different row spacing have to be extracted
   one by one with the `C3C1` form. For 10 packed pixels the source step is 60 and the plane step
   20. */
ZUB_API ZubResult zubiCopy_16u_C3P3R(const uint16_t* pSrc, int srcStep, uint16_t* const pDst[3],
                                     int dstStep, ZubRoiSize roiSize);
/* The sources are only read, so one plane may stand in all three entries. That spreads a grey
   image over three channels, which the zubiDup functions here offer for 8-bit values alone. */
ZUB_API ZubResult zubiCopy_16u_P3C3R(const uint16_t* const pSrc[3], int srcStep, uint16_t* pDst,
                                     int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16u_C4P4R(const uint16_t* pSrc, int srcStep, uint16_t* const pDst[4],
                                     int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16u_P4C4R(const uint16_t* const pSrc[4], int srcStep, uint16_t* pDst,
                                     int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16s_C3P3R(const int16_t* pSrc, int srcStep, int16_t* const pDst[3],
                                     int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16s_P3C3R(const int16_t* const pSrc[3], int srcStep, int16_t* pDst,
                                     int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16s_C4P4R(const int16_t* pSrc, int srcStep, int16_t* const pDst[4],
                                     int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_16s_P4C4R(const int16_t* const pSrc[4], int srcStep, int16_t* pDst,
                                     int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32s_C3P3R(const int32_t* pSrc, int srcStep, int32_t* const pDst[3],
                                     int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32s_P3C3R(const int32_t* const pSrc[3], int srcStep, int32_t* pDst,
                                     int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32s_C4P4R(const int32_t* pSrc, int srcStep, int32_t* const pDst[4],
                                     int dstStep, ZubRoiSize roiSize);
/* An array parameter decays to a pointer, so the 4 in its declaration is not enforced by the
   language. Handing over an array of three planes would let the call read a fourth pointer from
   beyond its end. */
ZUB_API ZubResult zubiCopy_32s_P4C4R(const int32_t* const pSrc[4], int srcStep, int32_t* pDst,
                                     int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32f_C3P3R(const float* pSrc, int srcStep, float* const pDst[3],
                                     int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32f_P3C3R(const float* const pSrc[3], int srcStep, float* pDst,
                                     int dstStep, ZubRoiSize roiSize);
ZUB_API ZubResult zubiCopy_32f_C4P4R(const float* pSrc, int srcStep, float* const pDst[4],
                                     int dstStep, ZubRoiSize roiSize);
/* srcStep is the spacing of rows within one plane, not of the joined image: 10 packed float pixels
   give 40 for each plane and 160 for the destination. */
ZUB_API ZubResult zubiCopy_32f_P4C4R(const float* const pSrc[4], int srcStep, float* pDst,
                                     int dstStep, ZubRoiSize roiSize);
/** @} */

ZUB_END_DECLS

#endif
