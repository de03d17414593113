/*
 * Exports the image conversions as C functions, each a thin wrapper that packs pointers and steps
 * into views and hands them to a template. Three macros cover the families: plain conversions,
 * conversions from f32 with a rounding mode, and one-channel conversions with a rounding mode and
 * a scale factor. The wrappers test nothing themselves and return the template's result unchanged.
 * One function at the end is written by hand because it converts within a single image.
 */
#include "convert/convert.hpp"

#include "zubip/convert.h"

using namespace zub;
using namespace zub::conversion;

// From, To and Layout are named explicitly, since the braced views offer nothing to deduce them
// from. No rounding mode is taken, although some pairs can be inexact: 16777217 as u32 or s32 has
// no exact f32.
#define ZUB_CONVERT(name, From, To, Layout)                                       \
  extern "C" ZubResult name(const From* pSrc, int srcStep, To* pDst, int dstStep, \
                            ZubRoiSize roiSize) {                                 \
    return convert<From, To, Layout>({pSrc, srcStep}, {pDst, dstStep}, roiSize);  \
  }

// The source is f32 in every use, so only the target type is a parameter. The mode matters because
// a value such as 2.5 lies between two integers, and the caller says which one it becomes.
#define ZUB_CONVERT_ROUNDED(name, To, Layout)                                                \
  extern "C" ZubResult name(const f32* pSrc, int srcStep, To* pDst, int dstStep,             \
                            ZubRoiSize roiSize, ZubRoundMode roundMode) {                    \
    return convertRounded<To, Layout>({pSrc, srcStep}, {pDst, dstStep}, roiSize, roundMode); \
  }

// Has no Layout parameter, and the names it is used with are all C1. Integer sources take a
// rounding mode here too, unlike in ZUB_CONVERT. The mode and the scale factor are passed on as
// they come, so their ranges are a matter for convertScaled().
#define ZUB_CONVERT_SFS(name, From, To)                                                    \
  extern "C" ZubResult name(const From* pSrc, int srcStep, To* pDst, int dstStep,          \
                            ZubRoiSize roiSize, ZubRoundMode roundMode, int scaleFactor) { \
    return convertScaled<From, To>({pSrc, srcStep}, {pDst, dstStep}, roiSize, roundMode,   \
                                   scaleFactor);                                           \
  }

// The types in each name repeat the macro arguments, source first, but nothing ties the two
// together, so keep them in step when adding a row. The table holds widening pairs as well as
// narrowing ones, such as u16 to u8, where 300 does not fit the target. The names ending in Rs are
// the pairs from a signed type to an unsigned one at least as wide, where only negative values
// fail to fit.
ZUB_CONVERT(zubiConvert_8u16u_C1R, u8, u16, C1)
ZUB_CONVERT(zubiConvert_8u16u_C3R, u8, u16, C3)
ZUB_CONVERT(zubiConvert_8u16u_C4R, u8, u16, C4)
ZUB_CONVERT(zubiConvert_8u16u_AC4R, u8, u16, AC4)
ZUB_CONVERT(zubiConvert_8u16s_C1R, u8, s16, C1)
ZUB_CONVERT(zubiConvert_8u16s_C3R, u8, s16, C3)
ZUB_CONVERT(zubiConvert_8u16s_C4R, u8, s16, C4)
ZUB_CONVERT(zubiConvert_8u16s_AC4R, u8, s16, AC4)
ZUB_CONVERT(zubiConvert_8u32s_C1R, u8, s32, C1)
ZUB_CONVERT(zubiConvert_8u32s_C3R, u8, s32, C3)
ZUB_CONVERT(zubiConvert_8u32s_C4R, u8, s32, C4)
ZUB_CONVERT(zubiConvert_8u32s_AC4R, u8, s32, AC4)
ZUB_CONVERT(zubiConvert_8u32f_C1R, u8, f32, C1)
ZUB_CONVERT(zubiConvert_8u32f_C3R, u8, f32, C3)
ZUB_CONVERT(zubiConvert_8u32f_C4R, u8, f32, C4)
ZUB_CONVERT(zubiConvert_8u32f_AC4R, u8, f32, AC4)
ZUB_CONVERT(zubiConvert_8s8u_C1Rs, s8, u8, C1)
ZUB_CONVERT(zubiConvert_8s16u_C1Rs, s8, u16, C1)
ZUB_CONVERT(zubiConvert_8s16s_C1R, s8, s16, C1)
ZUB_CONVERT(zubiConvert_8s32u_C1Rs, s8, u32, C1)
ZUB_CONVERT(zubiConvert_8s32s_C1R, s8, s32, C1)
ZUB_CONVERT(zubiConvert_8s32s_C3R, s8, s32, C3)
ZUB_CONVERT(zubiConvert_8s32s_C4R, s8, s32, C4)
ZUB_CONVERT(zubiConvert_8s32s_AC4R, s8, s32, AC4)
ZUB_CONVERT(zubiConvert_8s32f_C1R, s8, f32, C1)
ZUB_CONVERT(zubiConvert_8s32f_C3R, s8, f32, C3)
ZUB_CONVERT(zubiConvert_8s32f_C4R, s8, f32, C4)
ZUB_CONVERT(zubiConvert_8s32f_AC4R, s8, f32, AC4)
ZUB_CONVERT(zubiConvert_8s64f_C1R, s8, f64, C1)
ZUB_CONVERT(zubiConvert_16u8u_C1R, u16, u8, C1)
ZUB_CONVERT(zubiConvert_16u8u_C3R, u16, u8, C3)
ZUB_CONVERT(zubiConvert_16u8u_C4R, u16, u8, C4)
ZUB_CONVERT(zubiConvert_16u8u_AC4R, u16, u8, AC4)
ZUB_CONVERT(zubiConvert_16u32u_C1R, u16, u32, C1)
ZUB_CONVERT(zubiConvert_16u32s_C1R, u16, s32, C1)
ZUB_CONVERT(zubiConvert_16u32s_C3R, u16, s32, C3)
ZUB_CONVERT(zubiConvert_16u32s_C4R, u16, s32, C4)
ZUB_CONVERT(zubiConvert_16u32s_AC4R, u16, s32, AC4)
ZUB_CONVERT(zubiConvert_16u32f_C1R, u16, f32, C1)
ZUB_CONVERT(zubiConvert_16u32f_C3R, u16, f32, C3)
ZUB_CONVERT(zubiConvert_16u32f_C4R, u16, f32, C4)
ZUB_CONVERT(zubiConvert_16u32f_AC4R, u16, f32, AC4)
ZUB_CONVERT(zubiConvert_16s8u_C1R, s16, u8, C1)
ZUB_CONVERT(zubiConvert_16s8u_C3R, s16, u8, C3)
ZUB_CONVERT(zubiConvert_16s8u_C4R, s16, u8, C4)
ZUB_CONVERT(zubiConvert_16s8u_AC4R, s16, u8, AC4)
ZUB_CONVERT(zubiConvert_16s16u_C1Rs, s16, u16, C1)
ZUB_CONVERT(zubiConvert_16s32u_C1Rs, s16, u32, C1)
ZUB_CONVERT(zubiConvert_16s32s_C1R, s16, s32, C1)
ZUB_CONVERT(zubiConvert_16s32s_C3R, s16, s32, C3)
ZUB_CONVERT(zubiConvert_16s32s_C4R, s16, s32, C4)
ZUB_CONVERT(zubiConvert_16s32s_AC4R, s16, s32, AC4)
ZUB_CONVERT(zubiConvert_16s32f_C1R, s16, f32, C1)
ZUB_CONVERT(zubiConvert_16s32f_C3R, s16, f32, C3)
ZUB_CONVERT(zubiConvert_16s32f_C4R, s16, f32, C4)
ZUB_CONVERT(zubiConvert_16s32f_AC4R, s16, f32, AC4)
ZUB_CONVERT(zubiConvert_32u32f_C1R, u32, f32, C1)
ZUB_CONVERT(zubiConvert_32s8u_C1R, s32, u8, C1)
ZUB_CONVERT(zubiConvert_32s8u_C3R, s32, u8, C3)
ZUB_CONVERT(zubiConvert_32s8u_C4R, s32, u8, C4)
ZUB_CONVERT(zubiConvert_32s8u_AC4R, s32, u8, AC4)
ZUB_CONVERT(zubiConvert_32s8s_C1R, s32, s8, C1)
ZUB_CONVERT(zubiConvert_32s8s_C3R, s32, s8, C3)
ZUB_CONVERT(zubiConvert_32s8s_C4R, s32, s8, C4)
ZUB_CONVERT(zubiConvert_32s8s_AC4R, s32, s8, AC4)
ZUB_CONVERT(zubiConvert_32s32u_C1Rs, s32, u32, C1)
ZUB_CONVERT(zubiConvert_32s32f_C1R, s32, f32, C1)

ZUB_CONVERT_ROUNDED(zubiConvert_32f8u_C1R, u8, C1)
ZUB_CONVERT_ROUNDED(zubiConvert_32f8u_C3R, u8, C3)
ZUB_CONVERT_ROUNDED(zubiConvert_32f8u_C4R, u8, C4)
ZUB_CONVERT_ROUNDED(zubiConvert_32f8u_AC4R, u8, AC4)
ZUB_CONVERT_ROUNDED(zubiConvert_32f8s_C1R, s8, C1)
ZUB_CONVERT_ROUNDED(zubiConvert_32f8s_C3R, s8, C3)
ZUB_CONVERT_ROUNDED(zubiConvert_32f8s_C4R, s8, C4)
ZUB_CONVERT_ROUNDED(zubiConvert_32f8s_AC4R, s8, AC4)
ZUB_CONVERT_ROUNDED(zubiConvert_32f16u_C1R, u16, C1)
ZUB_CONVERT_ROUNDED(zubiConvert_32f16u_C3R, u16, C3)
ZUB_CONVERT_ROUNDED(zubiConvert_32f16u_C4R, u16, C4)
ZUB_CONVERT_ROUNDED(zubiConvert_32f16u_AC4R, u16, AC4)
ZUB_CONVERT_ROUNDED(zubiConvert_32f16s_C1R, s16, C1)
ZUB_CONVERT_ROUNDED(zubiConvert_32f16s_C3R, s16, C3)
ZUB_CONVERT_ROUNDED(zubiConvert_32f16s_C4R, s16, C4)
ZUB_CONVERT_ROUNDED(zubiConvert_32f16s_AC4R, s16, AC4)

ZUB_CONVERT_SFS(zubiConvert_8u8s_C1RSfs, u8, s8)
ZUB_CONVERT_SFS(zubiConvert_16u8s_C1RSfs, u16, s8)
ZUB_CONVERT_SFS(zubiConvert_16u16s_C1RSfs, u16, s16)
ZUB_CONVERT_SFS(zubiConvert_16s8s_C1RSfs, s16, s8)
ZUB_CONVERT_SFS(zubiConvert_32u8u_C1RSfs, u32, u8)
ZUB_CONVERT_SFS(zubiConvert_32u8s_C1RSfs, u32, s8)
ZUB_CONVERT_SFS(zubiConvert_32u16u_C1RSfs, u32, u16)
ZUB_CONVERT_SFS(zubiConvert_32u16s_C1RSfs, u32, s16)
ZUB_CONVERT_SFS(zubiConvert_32u32s_C1RSfs, u32, s32)
ZUB_CONVERT_SFS(zubiConvert_32s16u_C1RSfs, s32, u16)
ZUB_CONVERT_SFS(zubiConvert_32s16s_C1RSfs, s32, s16)
ZUB_CONVERT_SFS(zubiConvert_32f8u_C1RSfs, f32, u8)
ZUB_CONVERT_SFS(zubiConvert_32f8s_C1RSfs, f32, s8)
ZUB_CONVERT_SFS(zubiConvert_32f16u_C1RSfs, f32, u16)
ZUB_CONVERT_SFS(zubiConvert_32f16s_C1RSfs, f32, s16)
ZUB_CONVERT_SFS(zubiConvert_32f32u_C1RSfs, f32, u32)
ZUB_CONVERT_SFS(zubiConvert_32f32s_C1RSfs, f32, s32)
ZUB_CONVERT_SFS(zubiConvert_64f8u_C1RSfs, f64, u8)
ZUB_CONVERT_SFS(zubiConvert_64f8s_C1RSfs, f64, s8)
ZUB_CONVERT_SFS(zubiConvert_64f16u_C1RSfs, f64, u16)
ZUB_CONVERT_SFS(zubiConvert_64f16s_C1RSfs, f64, s16)

extern "C" ZubResult zubiConvert_32f32u_C1IRSfs(f32* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                                ZubRoundMode roundMode, int scaleFactor) {
  // One view serves as the source and, retyped below, as the destination, so both sides share the
  // pointer and the step.
  const Image<f32> image = {pSrcDst, srcDstStep};
  // Works in place because f32 and u32 are both four bytes wide: element 5 of a row takes bytes 20
  // to 23 before and after, so each result lands on its own source value and no other. A target of
  // another width would not line up this way. After the call the caller has to read the buffer as
  // u32, though the parameter is declared as f32.
  return convertScaled<f32, u32>(image, image.as<u32>(), roiSize, roundMode, scaleFactor);
}
