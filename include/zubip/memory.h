/**
 * @file
 * The version record and image allocation.
 */
#ifndef ZUBIP_MEMORY_H
#define ZUBIP_MEMORY_H

#include "types.h"

/* Hands out pitched image memory and takes it back. A caller passes a size in pixels to the
   allocator of its pixel type and channel count, keeps the returned pointer and the step together,
   walks the rows by that step, and ends with zubiFree() on the same pointer. The plain forms count
   in int and the `_L` forms in int64_t, which also sets the limit on the block. Failure shows as a
   null pointer and not as a result code, so the pointer must be tested before the step is used. */
ZUB_BEGIN_DECLS

/** Returns the description of this build: read-only, and at the same address on every call. */
ZUB_API const ZubLibVersion* zubiGetLibVersion(void);

/**
 * @name Allocate an image
 * @{
 */
/**
 * Returns a block of `height` rows that each start on a multiple of 64 bytes, and writes their step
 * to `*pStep`. The pixels are not initialised. Release the block with zubiFree().
 *
 * Returns null when `pStep` is null, a size is below 1, the step or the whole block does not fit
 * the type of `*pStep`, or memory runs out. The step is then written as 0, unless only the whole
 * block was too much.
 */
ZUB_API uint8_t* zubiMalloc_8u_C1(int width, int height, int* pStep);
/* The wider type matters for the whole block and not just for the sides. A four-channel 8u image
   of 30000 by 20000 takes at least 2400000000 bytes, more than an int holds, so the int form
   returns null although each side fits. */
ZUB_API uint8_t* zubiMalloc_8u_C1_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API uint8_t* zubiMalloc_8u_C2(int width, int height, int* pStep);
ZUB_API uint8_t* zubiMalloc_8u_C2_L(int64_t width, int64_t height, int64_t* pStep);
/* The step is usually longer than the pixels of a row. At width 100 a row holds 300 bytes, and the
   next multiple of 64 is 320, so the step is at least 320 and width * 3 must not stand in for it. */
ZUB_API uint8_t* zubiMalloc_8u_C3(int width, int height, int* pStep);
ZUB_API uint8_t* zubiMalloc_8u_C3_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API uint8_t* zubiMalloc_8u_C4(int width, int height, int* pStep);
ZUB_API uint8_t* zubiMalloc_8u_C4_L(int64_t width, int64_t height, int64_t* pStep);
/* The pixels start out undefined, alpha included. The AC4 products in mul.h keep the destination's
   alpha, so a fresh image used as their destination needs its alpha filled separately. */
ZUB_API uint8_t* zubiMalloc_8u_AC4(int width, int height, int* pStep);
ZUB_API uint8_t* zubiMalloc_8u_AC4_L(int64_t width, int64_t height, int64_t* pStep);
/* The step counts bytes while the pointer counts 16-bit elements. Go from row to row through a
   byte pointer: adding a step of 128 to a uint16_t pointer would move 256 bytes. */
ZUB_API uint16_t* zubiMalloc_16u_C1(int width, int height, int* pStep);
ZUB_API uint16_t* zubiMalloc_16u_C1_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API uint16_t* zubiMalloc_16u_C2(int width, int height, int* pStep);
ZUB_API uint16_t* zubiMalloc_16u_C2_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API uint16_t* zubiMalloc_16u_C3(int width, int height, int* pStep);
ZUB_API uint16_t* zubiMalloc_16u_C3_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API uint16_t* zubiMalloc_16u_C4(int width, int height, int* pStep);
ZUB_API uint16_t* zubiMalloc_16u_C4_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API uint16_t* zubiMalloc_16u_AC4(int width, int height, int* pStep);
ZUB_API uint16_t* zubiMalloc_16u_AC4_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API int16_t* zubiMalloc_16s_C1(int width, int height, int* pStep);
ZUB_API int16_t* zubiMalloc_16s_C1_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API int16_t* zubiMalloc_16s_C2(int width, int height, int* pStep);
ZUB_API int16_t* zubiMalloc_16s_C2_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API int16_t* zubiMalloc_16s_C3(int width, int height, int* pStep);
ZUB_API int16_t* zubiMalloc_16s_C3_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API int16_t* zubiMalloc_16s_C4(int width, int height, int* pStep);
ZUB_API int16_t* zubiMalloc_16s_C4_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API int16_t* zubiMalloc_16s_AC4(int width, int height, int* pStep);
ZUB_API int16_t* zubiMalloc_16s_AC4_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API int32_t* zubiMalloc_32s_C1(int width, int height, int* pStep);
ZUB_API int32_t* zubiMalloc_32s_C1_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API int32_t* zubiMalloc_32s_C2(int width, int height, int* pStep);
ZUB_API int32_t* zubiMalloc_32s_C2_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API int32_t* zubiMalloc_32s_C3(int width, int height, int* pStep);
ZUB_API int32_t* zubiMalloc_32s_C3_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API int32_t* zubiMalloc_32s_C4(int width, int height, int* pStep);
ZUB_API int32_t* zubiMalloc_32s_C4_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API int32_t* zubiMalloc_32s_AC4(int width, int height, int* pStep);
ZUB_API int32_t* zubiMalloc_32s_AC4_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API float* zubiMalloc_32f_C1(int width, int height, int* pStep);
ZUB_API float* zubiMalloc_32f_C1_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API float* zubiMalloc_32f_C2(int width, int height, int* pStep);
ZUB_API float* zubiMalloc_32f_C2_L(int64_t width, int64_t height, int64_t* pStep);
/* A pixel takes 12 bytes, which does not divide 64, so a row need not span a whole number of
   pixels. Width 10 needs 120 bytes and a step of at least 128; step / 12 is no usable pitch. */
ZUB_API float* zubiMalloc_32f_C3(int width, int height, int* pStep);
ZUB_API float* zubiMalloc_32f_C3_L(int64_t width, int64_t height, int64_t* pStep);
/* Here a single row can pass the int limit: at width 200000000 it needs 3200000000 bytes. The step
   itself then does not fit, so it is written as 0 along with the null return. */
ZUB_API float* zubiMalloc_32f_C4(int width, int height, int* pStep);
ZUB_API float* zubiMalloc_32f_C4_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API float* zubiMalloc_32f_AC4(int width, int height, int* pStep);
ZUB_API float* zubiMalloc_32f_AC4_L(int64_t width, int64_t height, int64_t* pStep);
/* The row must hold width times the channel count times sizeof(ZubComplex32s) bytes, so complex
   images reach the int limits at smaller widths than 32s images do. */
ZUB_API ZubComplex32s* zubiMalloc_32sc_C1(int width, int height, int* pStep);
ZUB_API ZubComplex32s* zubiMalloc_32sc_C1_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API ZubComplex32s* zubiMalloc_32sc_C2(int width, int height, int* pStep);
ZUB_API ZubComplex32s* zubiMalloc_32sc_C2_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API ZubComplex32s* zubiMalloc_32sc_C3(int width, int height, int* pStep);
ZUB_API ZubComplex32s* zubiMalloc_32sc_C3_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API ZubComplex32s* zubiMalloc_32sc_C4(int width, int height, int* pStep);
ZUB_API ZubComplex32s* zubiMalloc_32sc_C4_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API ZubComplex32s* zubiMalloc_32sc_AC4(int width, int height, int* pStep);
ZUB_API ZubComplex32s* zubiMalloc_32sc_AC4_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API ZubComplex32f* zubiMalloc_32fc_C1(int width, int height, int* pStep);
ZUB_API ZubComplex32f* zubiMalloc_32fc_C1_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API ZubComplex32f* zubiMalloc_32fc_C2(int width, int height, int* pStep);
ZUB_API ZubComplex32f* zubiMalloc_32fc_C2_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API ZubComplex32f* zubiMalloc_32fc_C3(int width, int height, int* pStep);
ZUB_API ZubComplex32f* zubiMalloc_32fc_C3_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API ZubComplex32f* zubiMalloc_32fc_C4(int width, int height, int* pStep);
ZUB_API ZubComplex32f* zubiMalloc_32fc_C4_L(int64_t width, int64_t height, int64_t* pStep);
ZUB_API ZubComplex32f* zubiMalloc_32fc_AC4(int width, int height, int* pStep);
ZUB_API ZubComplex32f* zubiMalloc_32fc_AC4_L(int64_t width, int64_t height, int64_t* pStep);
/** @} */

/** Releases a block from a `zubiMalloc` function. Null is accepted. */
ZUB_API void zubiFree(void* pImage);

ZUB_END_DECLS

#endif
