// The fixed thresholds: clamps, replacements on one side, and replacements outside two thresholds.
#include "compare/threshold/fixed.hpp"

#include "core/checks.hpp"
#include "core/export.hpp"
#include "core/pointwise.hpp"
#include "zubip/threshold.h"

namespace zub::threshold {
namespace {

/// The only codes a fixed threshold takes: no bit but the one of zubCmpGreater.
constexpr bool isSide(ZubCompareOp op) { return (op & ~zubCmpGreater) == 0; }

// Tests the two views and the size in a fixed order and returns the first failure, so a call with
// several bad arguments reports null before size and size before step. The clamp and replacement
// templates below all go through it before any pixel is touched. Source and destination share one
// T because a threshold never changes the element type.
template <class T>
ZubResult checkImages(Source<T> src, Image<T> dst, Size roi) {
  // Comes first, so a null image is reported as such even when the size or a step is bad too.
  if (anyNull(src, dst)) return zubErrNullPtr;
  // The size is tested before the steps, so a bad size together with a zero step gives zubErrSize.
  if (isBadSize(roi)) return zubErrSize;
  // With a limit of 1, a step of zero or less in either view is refused, so rows cannot be walked
  // backwards through a negative step.
  if (anyStepBelow(1, src, dst)) return zubErrStep;
  return zubOk;
}

/// One-channel forms take their values by value, so only arrays can be null.
template <class Layout, class... Values>
bool anyArrayNull(const Values*... values) {
  // The channel count is tested first, so a one-channel layout gives false without looking at the
  // pointers. For the other layouts the pointers come straight from the caller, and one null among
  // them is enough to fail.
  return Layout::channels > 1 && anyNull(values...);
}

// Limits pixels to the threshold on the side that op names. With a threshold of 100, zubCmpGreater
// turns 130 into 100 and leaves 70, while the other side turns 70 into 100 and leaves 130. A value
// equal to the threshold comes out the same either way. In the float forms a NaN pixel becomes the
// threshold on both sides, as the kernels return their second operand for it.
template <class T, class Layout>
ZubResult clamp(Source<T> src, Image<T> dst, Size roi, const T* threshold, ZubCompareOp op) {
  // The enumerator for success has to convert to false here, since any other result is returned at
  // once as the error.
  if (const ZubResult error = checkImages(src, dst, roi)) return error;
  // Has to precede patternOf, which is handed the same pointer.
  if (anyArrayNull<Layout>(threshold)) return zubErrNullPtr;
  // The code is tested last, so a null image or a null threshold array wins over a bad code. In
  // replace() the code is tested first. Callers can see the difference when two arguments are bad,
  // so keep each order as it is.
  if (!isSide(op)) return zubErrMode;
  // The per-channel thresholds are put into a pattern once, before the pixels are visited. Layout
  // settles how the values are laid out, so the kernels need not know about channels.
  const Pattern<T> t = patternOf<Layout>(threshold);
  // The arguments after the kernel reach it in this order: the pixels as v, the pattern as t. The
  // order matters for floats, where min(v, t) gives t for a NaN pixel, and swapped operands would
  // give the NaN back.
  if (op == zubCmpGreater) return mapPixels<Layout>(roi, dst, ClampAbove<T>{}, src, t);
  // After isSide() a code other than zubCmpGreater has no bit set, so this is the lower side and
  // needs no test of its own.
  return mapPixels<Layout>(roi, dst, ClampBelow<T>{}, src, t);
}

// Swaps pixels strictly beyond the threshold for a separate value. With threshold 100 and value 0,
// zubCmpGreater turns 101 into 0 and keeps 100, and the other side turns 99 into 0 and keeps 100.
// For floats the two sides differ on NaN: a NaN pixel stays on the greater side but is replaced on
// the lower one. A NaN threshold likewise replaces nothing on the greater side and everything on
// the lower.
template <class T, class Layout>
ZubResult replace(Source<T> src, Image<T> dst, Size roi, const T* threshold, const T* value,
                  ZubCompareOp op) {
  // Tested ahead of the images, so a bad code together with a null image gives zubErrMode here,
  // where clamp() would give zubErrNullPtr.
  if (!isSide(op)) return zubErrMode;
  // Null images, a bad size and bad steps are reported before null threshold or value arrays.
  if (const ZubResult error = checkImages(src, dst, roi)) return error;
  // Either array being null fails the call with the same code, so the caller cannot tell which one
  // it was.
  if (anyArrayNull<Layout>(threshold, value)) return zubErrNullPtr;
  // t holds the thresholds and r the replacements. Both have the same type, so the compiler will
  // not notice if they are exchanged further down.
  const Pattern<T> t = patternOf<Layout>(threshold), r = patternOf<Layout>(value);
  // The kernel takes pixel, threshold, replacement, and the patterns must follow src in that
  // order.
  if (op == zubCmpGreater) return mapPixels<Layout>(roi, dst, ReplaceAbove<T>{}, src, t, r);
  // The lower side, reached with the one code that isSide() lets through besides zubCmpGreater.
  return mapPixels<Layout>(roi, dst, ReplaceBelow<T>{}, src, t, r);
}

// Replaces on both sides in one pass, each side with its own value. With lower 50 giving 0 and
// upper 200 giving 255, 49 becomes 0, 201 becomes 255, and 50 and 200 stay. Because each pixel is
// judged on its input value, a replacement is never tested against the other threshold, as could
// happen with two calls of replace() in a row. A NaN pixel gets the lower value.
template <class T, class Layout>
ZubResult replaceOutside(Source<T> src, Image<T> dst, Size roi, const T* lower, const T* lowerValue,
                         const T* upper, const T* upperValue) {
  // There is no comparison code to test in this form, so the images come first.
  if (const ZubResult error = checkImages(src, dst, roi)) return error;
  // All four arrays are needed, and the loop below reads through two of them, so this test must
  // stay above it.
  if (anyArrayNull<Layout>(upper, upperValue, lower, lowerValue)) return zubErrNullPtr;
  // An ordered comparison, so that a NaN threshold passes.
  for (int c = 0; c < Layout::colours; ++c) {
    // Each channel is compared on its own, and one pair in the wrong order fails the whole call
    // before any pixel is written. With lower 10, 20, 30 and upper 50, 15, 60 the second channel
    // fails, as 20 is above 15. Equal thresholds pass: with both at 50, only 50 itself is kept.
    // The loop covers Layout::colours rather than Layout::channels.
    if (loadElement(lower + c) > loadElement(upper + c)) return zubErrThresholdOrder;
  }
  // The patterns go in the order of the kernel's parameters: lower, lower value, upper, upper
  // value. All have one type, so a swapped pair would compile and give wrong pixels.
  return mapPixels<Layout>(roi, dst, ReplaceOutside<T>{}, src, patternOf<Layout>(lower),
                           patternOf<Layout>(lowerValue), patternOf<Layout>(upper),
                           patternOf<Layout>(upperValue));
}

}  // namespace
}  // namespace zub::threshold

using namespace zub;
using namespace zub::threshold;

// The leading parameters of the entry points with separate images. Their names are tied to
// ZUB_VIEWS, which picks them up by name inside the function body, so rename them in both places.
#define ZUB_IMAGES(T) const T *pSrc, int srcStep, T *pDst, int dstStep, ZubRoiSize roiSize
// The in-place counterpart, with one writable pointer and one step. ZUB_VIEWS_IN_PLACE relies on
// these names.
#define ZUB_IMAGE_IN_PLACE(T) T *pSrcDst, int srcDstStep, ZubRoiSize roiSize
// Expands to three arguments, the source view, the destination view and the size. The braced pairs
// carry no type, so they work only because the callers name T and Layout explicitly and leave
// nothing to deduce.
#define ZUB_VIEWS {pSrc, srcStep}, {pDst, dstStep}, roiSize
// Passes the same memory and step as both source and destination. That suits these kernels, since
// each result depends only on the pixel at the same place and on constants.
#define ZUB_VIEWS_IN_PLACE {pSrcDst, srcDstStep}, {pSrcDst, srcDstStep}, roiSize

// The side is chosen by the caller at run time, which is why clamp() has to test the code.
// valuesOf() gives the pointer that clamp() expects, whether the threshold came by value or as an
// array.
#define ZUB_CLAMP(name, T, Layout)                                                               \
  extern "C" ZubResult name(ZUB_IMAGES(T), ZUB_VALUE(T, Layout) threshold, ZubCompareOp cmpOp) { \
    return clamp<T, Layout>(ZUB_VIEWS, valuesOf(threshold), cmpOp);                              \
  }
// The same call with both views on one image. Argument checks and error order match the form with
// two images.
#define ZUB_CLAMP_IN_PLACE(name, T, Layout)                                        \
  extern "C" ZubResult name(ZUB_IMAGE_IN_PLACE(T), ZUB_VALUE(T, Layout) threshold, \
                            ZubCompareOp cmpOp) {                                  \
    return clamp<T, Layout>(ZUB_VIEWS_IN_PLACE, valuesOf(threshold), cmpOp);       \
  }
// Here op is fixed where the macro is used and is missing from the exported signature, so the
// caller cannot pass a bad code.
#define ZUB_CLAMP_SIDE(name, T, Layout, op)                                  \
  extern "C" ZubResult name(ZUB_IMAGES(T), ZUB_VALUE(T, Layout) threshold) { \
    return clamp<T, Layout>(ZUB_VIEWS, valuesOf(threshold), op);             \
  }
// One image and a fixed side.
#define ZUB_CLAMP_SIDE_IN_PLACE(name, T, Layout, op)                                 \
  extern "C" ZubResult name(ZUB_IMAGE_IN_PLACE(T), ZUB_VALUE(T, Layout) threshold) { \
    return clamp<T, Layout>(ZUB_VIEWS_IN_PLACE, valuesOf(threshold), op);            \
  }

// Threshold comes before value, both in the exported signature and in the call to replace(). For a
// one-channel layout the two have the same type, so an exchange would go unnoticed.
#define ZUB_REPLACE(name, T, Layout)                                                   \
  extern "C" ZubResult name(ZUB_IMAGES(T), ZUB_VALUE(T, Layout) threshold,             \
                            ZUB_VALUE(T, Layout) value, ZubCompareOp cmpOp) {          \
    return replace<T, Layout>(ZUB_VIEWS, valuesOf(threshold), valuesOf(value), cmpOp); \
  }
// Overwrites the image, so pixels that were replaced cannot be recovered from it afterwards.
#define ZUB_REPLACE_IN_PLACE(name, T, Layout)                                                   \
  extern "C" ZubResult name(ZUB_IMAGE_IN_PLACE(T), ZUB_VALUE(T, Layout) threshold,              \
                            ZUB_VALUE(T, Layout) value, ZubCompareOp cmpOp) {                   \
    return replace<T, Layout>(ZUB_VIEWS_IN_PLACE, valuesOf(threshold), valuesOf(value), cmpOp); \
  }
// With the side fixed, the code test in replace() passes for every use below and the image checks
// decide the first error.
#define ZUB_REPLACE_SIDE(name, T, Layout, op)                                       \
  extern "C" ZubResult name(ZUB_IMAGES(T), ZUB_VALUE(T, Layout) threshold,          \
                            ZUB_VALUE(T, Layout) value) {                           \
    return replace<T, Layout>(ZUB_VIEWS, valuesOf(threshold), valuesOf(value), op); \
  }
// One image, a fixed side and a separate replacement value.
#define ZUB_REPLACE_SIDE_IN_PLACE(name, T, Layout, op)                                       \
  extern "C" ZubResult name(ZUB_IMAGE_IN_PLACE(T), ZUB_VALUE(T, Layout) threshold,           \
                            ZUB_VALUE(T, Layout) value) {                                    \
    return replace<T, Layout>(ZUB_VIEWS_IN_PLACE, valuesOf(threshold), valuesOf(value), op); \
  }

// LT marks the lower threshold and its value, GT the upper pair. The parameters alternate
// threshold and value, and replaceOutside() takes them in the same order.
#define ZUB_REPLACE_OUTSIDE(name, T, Layout)                                                \
  extern "C" ZubResult name(ZUB_IMAGES(T), ZUB_VALUE(T, Layout) thresholdLT,                \
                            ZUB_VALUE(T, Layout) valueLT, ZUB_VALUE(T, Layout) thresholdGT, \
                            ZUB_VALUE(T, Layout) valueGT) {                                 \
    return replaceOutside<T, Layout>(ZUB_VIEWS, valuesOf(thresholdLT), valuesOf(valueLT),   \
                                     valuesOf(thresholdGT), valuesOf(valueGT));             \
  }
// The single pass matters most here: the image is overwritten as it is read, yet both tests for a
// pixel still see its input value.
#define ZUB_REPLACE_OUTSIDE_IN_PLACE(name, T, Layout)                                              \
  extern "C" ZubResult name(ZUB_IMAGE_IN_PLACE(T), ZUB_VALUE(T, Layout) thresholdLT,               \
                            ZUB_VALUE(T, Layout) valueLT, ZUB_VALUE(T, Layout) thresholdGT,        \
                            ZUB_VALUE(T, Layout) valueGT) {                                        \
    return replaceOutside<T, Layout>(ZUB_VIEWS_IN_PLACE, valuesOf(thresholdLT), valuesOf(valueLT), \
                                     valuesOf(thresholdGT), valuesOf(valueGT));                    \
  }

ZUB_CLAMP(zubiThreshold_8u_C1R, u8, C1)
ZUB_CLAMP_IN_PLACE(zubiThreshold_8u_C1IR, u8, C1)
ZUB_CLAMP(zubiThreshold_8u_C3R, u8, C3)
ZUB_CLAMP_IN_PLACE(zubiThreshold_8u_C3IR, u8, C3)
ZUB_CLAMP(zubiThreshold_8u_AC4R, u8, AC4)
ZUB_CLAMP_IN_PLACE(zubiThreshold_8u_AC4IR, u8, AC4)

ZUB_CLAMP(zubiThreshold_16u_C1R, u16, C1)
ZUB_CLAMP_IN_PLACE(zubiThreshold_16u_C1IR, u16, C1)
ZUB_CLAMP(zubiThreshold_16u_C3R, u16, C3)
ZUB_CLAMP_IN_PLACE(zubiThreshold_16u_C3IR, u16, C3)
ZUB_CLAMP(zubiThreshold_16u_AC4R, u16, AC4)
ZUB_CLAMP_IN_PLACE(zubiThreshold_16u_AC4IR, u16, AC4)

ZUB_CLAMP(zubiThreshold_16s_C1R, s16, C1)
ZUB_CLAMP_IN_PLACE(zubiThreshold_16s_C1IR, s16, C1)
ZUB_CLAMP(zubiThreshold_16s_C3R, s16, C3)
ZUB_CLAMP_IN_PLACE(zubiThreshold_16s_C3IR, s16, C3)
ZUB_CLAMP(zubiThreshold_16s_AC4R, s16, AC4)
ZUB_CLAMP_IN_PLACE(zubiThreshold_16s_AC4IR, s16, AC4)

ZUB_CLAMP(zubiThreshold_32f_C1R, f32, C1)
ZUB_CLAMP_IN_PLACE(zubiThreshold_32f_C1IR, f32, C1)
ZUB_CLAMP(zubiThreshold_32f_C3R, f32, C3)
ZUB_CLAMP_IN_PLACE(zubiThreshold_32f_C3IR, f32, C3)
ZUB_CLAMP(zubiThreshold_32f_AC4R, f32, AC4)
ZUB_CLAMP_IN_PLACE(zubiThreshold_32f_AC4IR, f32, AC4)

ZUB_CLAMP_SIDE(zubiThreshold_GT_8u_C1R, u8, C1, zubCmpGreater)
ZUB_CLAMP_SIDE_IN_PLACE(zubiThreshold_GT_8u_C1IR, u8, C1, zubCmpGreater)
ZUB_CLAMP_SIDE(zubiThreshold_GT_8u_C3R, u8, C3, zubCmpGreater)
ZUB_CLAMP_SIDE_IN_PLACE(zubiThreshold_GT_8u_C3IR, u8, C3, zubCmpGreater)
ZUB_CLAMP_SIDE(zubiThreshold_GT_8u_AC4R, u8, AC4, zubCmpGreater)
ZUB_CLAMP_SIDE_IN_PLACE(zubiThreshold_GT_8u_AC4IR, u8, AC4, zubCmpGreater)

ZUB_CLAMP_SIDE(zubiThreshold_GT_16u_C1R, u16, C1, zubCmpGreater)
ZUB_CLAMP_SIDE_IN_PLACE(zubiThreshold_GT_16u_C1IR, u16, C1, zubCmpGreater)
ZUB_CLAMP_SIDE(zubiThreshold_GT_16u_C3R, u16, C3, zubCmpGreater)
ZUB_CLAMP_SIDE_IN_PLACE(zubiThreshold_GT_16u_C3IR, u16, C3, zubCmpGreater)
ZUB_CLAMP_SIDE(zubiThreshold_GT_16u_AC4R, u16, AC4, zubCmpGreater)
ZUB_CLAMP_SIDE_IN_PLACE(zubiThreshold_GT_16u_AC4IR, u16, AC4, zubCmpGreater)

ZUB_CLAMP_SIDE(zubiThreshold_GT_16s_C1R, s16, C1, zubCmpGreater)
ZUB_CLAMP_SIDE_IN_PLACE(zubiThreshold_GT_16s_C1IR, s16, C1, zubCmpGreater)
ZUB_CLAMP_SIDE(zubiThreshold_GT_16s_C3R, s16, C3, zubCmpGreater)
ZUB_CLAMP_SIDE_IN_PLACE(zubiThreshold_GT_16s_C3IR, s16, C3, zubCmpGreater)
ZUB_CLAMP_SIDE(zubiThreshold_GT_16s_AC4R, s16, AC4, zubCmpGreater)
ZUB_CLAMP_SIDE_IN_PLACE(zubiThreshold_GT_16s_AC4IR, s16, AC4, zubCmpGreater)

ZUB_CLAMP_SIDE(zubiThreshold_GT_32f_C1R, f32, C1, zubCmpGreater)
ZUB_CLAMP_SIDE_IN_PLACE(zubiThreshold_GT_32f_C1IR, f32, C1, zubCmpGreater)
ZUB_CLAMP_SIDE(zubiThreshold_GT_32f_C3R, f32, C3, zubCmpGreater)
ZUB_CLAMP_SIDE_IN_PLACE(zubiThreshold_GT_32f_C3IR, f32, C3, zubCmpGreater)
ZUB_CLAMP_SIDE(zubiThreshold_GT_32f_AC4R, f32, AC4, zubCmpGreater)
ZUB_CLAMP_SIDE_IN_PLACE(zubiThreshold_GT_32f_AC4IR, f32, AC4, zubCmpGreater)

ZUB_CLAMP_SIDE(zubiThreshold_LT_8u_C1R, u8, C1, zubCmpLess)
ZUB_CLAMP_SIDE_IN_PLACE(zubiThreshold_LT_8u_C1IR, u8, C1, zubCmpLess)
ZUB_CLAMP_SIDE(zubiThreshold_LT_8u_C3R, u8, C3, zubCmpLess)
ZUB_CLAMP_SIDE_IN_PLACE(zubiThreshold_LT_8u_C3IR, u8, C3, zubCmpLess)
ZUB_CLAMP_SIDE(zubiThreshold_LT_8u_AC4R, u8, AC4, zubCmpLess)
ZUB_CLAMP_SIDE_IN_PLACE(zubiThreshold_LT_8u_AC4IR, u8, AC4, zubCmpLess)

ZUB_CLAMP_SIDE(zubiThreshold_LT_16u_C1R, u16, C1, zubCmpLess)
ZUB_CLAMP_SIDE_IN_PLACE(zubiThreshold_LT_16u_C1IR, u16, C1, zubCmpLess)
ZUB_CLAMP_SIDE(zubiThreshold_LT_16u_C3R, u16, C3, zubCmpLess)
ZUB_CLAMP_SIDE_IN_PLACE(zubiThreshold_LT_16u_C3IR, u16, C3, zubCmpLess)
ZUB_CLAMP_SIDE(zubiThreshold_LT_16u_AC4R, u16, AC4, zubCmpLess)
ZUB_CLAMP_SIDE_IN_PLACE(zubiThreshold_LT_16u_AC4IR, u16, AC4, zubCmpLess)

ZUB_CLAMP_SIDE(zubiThreshold_LT_16s_C1R, s16, C1, zubCmpLess)
ZUB_CLAMP_SIDE_IN_PLACE(zubiThreshold_LT_16s_C1IR, s16, C1, zubCmpLess)
ZUB_CLAMP_SIDE(zubiThreshold_LT_16s_C3R, s16, C3, zubCmpLess)
ZUB_CLAMP_SIDE_IN_PLACE(zubiThreshold_LT_16s_C3IR, s16, C3, zubCmpLess)
ZUB_CLAMP_SIDE(zubiThreshold_LT_16s_AC4R, s16, AC4, zubCmpLess)
ZUB_CLAMP_SIDE_IN_PLACE(zubiThreshold_LT_16s_AC4IR, s16, AC4, zubCmpLess)

ZUB_CLAMP_SIDE(zubiThreshold_LT_32f_C1R, f32, C1, zubCmpLess)
ZUB_CLAMP_SIDE_IN_PLACE(zubiThreshold_LT_32f_C1IR, f32, C1, zubCmpLess)
ZUB_CLAMP_SIDE(zubiThreshold_LT_32f_C3R, f32, C3, zubCmpLess)
ZUB_CLAMP_SIDE_IN_PLACE(zubiThreshold_LT_32f_C3IR, f32, C3, zubCmpLess)
ZUB_CLAMP_SIDE(zubiThreshold_LT_32f_AC4R, f32, AC4, zubCmpLess)
ZUB_CLAMP_SIDE_IN_PLACE(zubiThreshold_LT_32f_AC4IR, f32, AC4, zubCmpLess)

ZUB_REPLACE(zubiThreshold_Val_8u_C1R, u8, C1)
ZUB_REPLACE_IN_PLACE(zubiThreshold_Val_8u_C1IR, u8, C1)
ZUB_REPLACE(zubiThreshold_Val_8u_C3R, u8, C3)
ZUB_REPLACE_IN_PLACE(zubiThreshold_Val_8u_C3IR, u8, C3)
ZUB_REPLACE(zubiThreshold_Val_8u_AC4R, u8, AC4)
ZUB_REPLACE_IN_PLACE(zubiThreshold_Val_8u_AC4IR, u8, AC4)

ZUB_REPLACE(zubiThreshold_Val_16u_C1R, u16, C1)
ZUB_REPLACE_IN_PLACE(zubiThreshold_Val_16u_C1IR, u16, C1)
ZUB_REPLACE(zubiThreshold_Val_16u_C3R, u16, C3)
ZUB_REPLACE_IN_PLACE(zubiThreshold_Val_16u_C3IR, u16, C3)
ZUB_REPLACE(zubiThreshold_Val_16u_AC4R, u16, AC4)
ZUB_REPLACE_IN_PLACE(zubiThreshold_Val_16u_AC4IR, u16, AC4)

ZUB_REPLACE(zubiThreshold_Val_16s_C1R, s16, C1)
ZUB_REPLACE_IN_PLACE(zubiThreshold_Val_16s_C1IR, s16, C1)
ZUB_REPLACE(zubiThreshold_Val_16s_C3R, s16, C3)
ZUB_REPLACE_IN_PLACE(zubiThreshold_Val_16s_C3IR, s16, C3)
ZUB_REPLACE(zubiThreshold_Val_16s_AC4R, s16, AC4)
ZUB_REPLACE_IN_PLACE(zubiThreshold_Val_16s_AC4IR, s16, AC4)

ZUB_REPLACE(zubiThreshold_Val_32f_C1R, f32, C1)
ZUB_REPLACE_IN_PLACE(zubiThreshold_Val_32f_C1IR, f32, C1)
ZUB_REPLACE(zubiThreshold_Val_32f_C3R, f32, C3)
ZUB_REPLACE_IN_PLACE(zubiThreshold_Val_32f_C3IR, f32, C3)
ZUB_REPLACE(zubiThreshold_Val_32f_AC4R, f32, AC4)
ZUB_REPLACE_IN_PLACE(zubiThreshold_Val_32f_AC4IR, f32, AC4)

ZUB_REPLACE_SIDE(zubiThreshold_GTVal_8u_C1R, u8, C1, zubCmpGreater)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_GTVal_8u_C1IR, u8, C1, zubCmpGreater)
ZUB_REPLACE_SIDE(zubiThreshold_GTVal_8u_C3R, u8, C3, zubCmpGreater)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_GTVal_8u_C3IR, u8, C3, zubCmpGreater)
ZUB_REPLACE_SIDE(zubiThreshold_GTVal_8u_C4R, u8, C4, zubCmpGreater)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_GTVal_8u_C4IR, u8, C4, zubCmpGreater)
ZUB_REPLACE_SIDE(zubiThreshold_GTVal_8u_AC4R, u8, AC4, zubCmpGreater)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_GTVal_8u_AC4IR, u8, AC4, zubCmpGreater)

ZUB_REPLACE_SIDE(zubiThreshold_GTVal_16u_C1R, u16, C1, zubCmpGreater)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_GTVal_16u_C1IR, u16, C1, zubCmpGreater)
ZUB_REPLACE_SIDE(zubiThreshold_GTVal_16u_C3R, u16, C3, zubCmpGreater)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_GTVal_16u_C3IR, u16, C3, zubCmpGreater)
ZUB_REPLACE_SIDE(zubiThreshold_GTVal_16u_C4R, u16, C4, zubCmpGreater)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_GTVal_16u_C4IR, u16, C4, zubCmpGreater)
ZUB_REPLACE_SIDE(zubiThreshold_GTVal_16u_AC4R, u16, AC4, zubCmpGreater)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_GTVal_16u_AC4IR, u16, AC4, zubCmpGreater)

ZUB_REPLACE_SIDE(zubiThreshold_GTVal_16s_C1R, s16, C1, zubCmpGreater)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_GTVal_16s_C1IR, s16, C1, zubCmpGreater)
ZUB_REPLACE_SIDE(zubiThreshold_GTVal_16s_C3R, s16, C3, zubCmpGreater)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_GTVal_16s_C3IR, s16, C3, zubCmpGreater)
ZUB_REPLACE_SIDE(zubiThreshold_GTVal_16s_C4R, s16, C4, zubCmpGreater)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_GTVal_16s_C4IR, s16, C4, zubCmpGreater)
ZUB_REPLACE_SIDE(zubiThreshold_GTVal_16s_AC4R, s16, AC4, zubCmpGreater)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_GTVal_16s_AC4IR, s16, AC4, zubCmpGreater)

ZUB_REPLACE_SIDE(zubiThreshold_GTVal_32f_C1R, f32, C1, zubCmpGreater)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_GTVal_32f_C1IR, f32, C1, zubCmpGreater)
ZUB_REPLACE_SIDE(zubiThreshold_GTVal_32f_C3R, f32, C3, zubCmpGreater)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_GTVal_32f_C3IR, f32, C3, zubCmpGreater)
ZUB_REPLACE_SIDE(zubiThreshold_GTVal_32f_C4R, f32, C4, zubCmpGreater)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_GTVal_32f_C4IR, f32, C4, zubCmpGreater)
ZUB_REPLACE_SIDE(zubiThreshold_GTVal_32f_AC4R, f32, AC4, zubCmpGreater)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_GTVal_32f_AC4IR, f32, AC4, zubCmpGreater)

ZUB_REPLACE_SIDE(zubiThreshold_LTVal_8u_C1R, u8, C1, zubCmpLess)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_LTVal_8u_C1IR, u8, C1, zubCmpLess)
ZUB_REPLACE_SIDE(zubiThreshold_LTVal_8u_C3R, u8, C3, zubCmpLess)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_LTVal_8u_C3IR, u8, C3, zubCmpLess)
ZUB_REPLACE_SIDE(zubiThreshold_LTVal_8u_C4R, u8, C4, zubCmpLess)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_LTVal_8u_C4IR, u8, C4, zubCmpLess)
ZUB_REPLACE_SIDE(zubiThreshold_LTVal_8u_AC4R, u8, AC4, zubCmpLess)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_LTVal_8u_AC4IR, u8, AC4, zubCmpLess)

ZUB_REPLACE_SIDE(zubiThreshold_LTVal_16u_C1R, u16, C1, zubCmpLess)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_LTVal_16u_C1IR, u16, C1, zubCmpLess)
ZUB_REPLACE_SIDE(zubiThreshold_LTVal_16u_C3R, u16, C3, zubCmpLess)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_LTVal_16u_C3IR, u16, C3, zubCmpLess)
ZUB_REPLACE_SIDE(zubiThreshold_LTVal_16u_C4R, u16, C4, zubCmpLess)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_LTVal_16u_C4IR, u16, C4, zubCmpLess)
ZUB_REPLACE_SIDE(zubiThreshold_LTVal_16u_AC4R, u16, AC4, zubCmpLess)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_LTVal_16u_AC4IR, u16, AC4, zubCmpLess)

ZUB_REPLACE_SIDE(zubiThreshold_LTVal_16s_C1R, s16, C1, zubCmpLess)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_LTVal_16s_C1IR, s16, C1, zubCmpLess)
ZUB_REPLACE_SIDE(zubiThreshold_LTVal_16s_C3R, s16, C3, zubCmpLess)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_LTVal_16s_C3IR, s16, C3, zubCmpLess)
ZUB_REPLACE_SIDE(zubiThreshold_LTVal_16s_C4R, s16, C4, zubCmpLess)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_LTVal_16s_C4IR, s16, C4, zubCmpLess)
ZUB_REPLACE_SIDE(zubiThreshold_LTVal_16s_AC4R, s16, AC4, zubCmpLess)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_LTVal_16s_AC4IR, s16, AC4, zubCmpLess)

ZUB_REPLACE_SIDE(zubiThreshold_LTVal_32f_C1R, f32, C1, zubCmpLess)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_LTVal_32f_C1IR, f32, C1, zubCmpLess)
ZUB_REPLACE_SIDE(zubiThreshold_LTVal_32f_C3R, f32, C3, zubCmpLess)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_LTVal_32f_C3IR, f32, C3, zubCmpLess)
ZUB_REPLACE_SIDE(zubiThreshold_LTVal_32f_C4R, f32, C4, zubCmpLess)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_LTVal_32f_C4IR, f32, C4, zubCmpLess)
ZUB_REPLACE_SIDE(zubiThreshold_LTVal_32f_AC4R, f32, AC4, zubCmpLess)
ZUB_REPLACE_SIDE_IN_PLACE(zubiThreshold_LTVal_32f_AC4IR, f32, AC4, zubCmpLess)

ZUB_REPLACE_OUTSIDE(zubiThreshold_LTValGTVal_8u_C1R, u8, C1)
ZUB_REPLACE_OUTSIDE_IN_PLACE(zubiThreshold_LTValGTVal_8u_C1IR, u8, C1)
ZUB_REPLACE_OUTSIDE(zubiThreshold_LTValGTVal_8u_C3R, u8, C3)
ZUB_REPLACE_OUTSIDE_IN_PLACE(zubiThreshold_LTValGTVal_8u_C3IR, u8, C3)
ZUB_REPLACE_OUTSIDE(zubiThreshold_LTValGTVal_8u_AC4R, u8, AC4)
ZUB_REPLACE_OUTSIDE_IN_PLACE(zubiThreshold_LTValGTVal_8u_AC4IR, u8, AC4)

ZUB_REPLACE_OUTSIDE(zubiThreshold_LTValGTVal_16u_C1R, u16, C1)
ZUB_REPLACE_OUTSIDE_IN_PLACE(zubiThreshold_LTValGTVal_16u_C1IR, u16, C1)
ZUB_REPLACE_OUTSIDE(zubiThreshold_LTValGTVal_16u_C3R, u16, C3)
ZUB_REPLACE_OUTSIDE_IN_PLACE(zubiThreshold_LTValGTVal_16u_C3IR, u16, C3)
ZUB_REPLACE_OUTSIDE(zubiThreshold_LTValGTVal_16u_AC4R, u16, AC4)
ZUB_REPLACE_OUTSIDE_IN_PLACE(zubiThreshold_LTValGTVal_16u_AC4IR, u16, AC4)

ZUB_REPLACE_OUTSIDE(zubiThreshold_LTValGTVal_16s_C1R, s16, C1)
ZUB_REPLACE_OUTSIDE_IN_PLACE(zubiThreshold_LTValGTVal_16s_C1IR, s16, C1)
ZUB_REPLACE_OUTSIDE(zubiThreshold_LTValGTVal_16s_C3R, s16, C3)
ZUB_REPLACE_OUTSIDE_IN_PLACE(zubiThreshold_LTValGTVal_16s_C3IR, s16, C3)
ZUB_REPLACE_OUTSIDE(zubiThreshold_LTValGTVal_16s_AC4R, s16, AC4)
ZUB_REPLACE_OUTSIDE_IN_PLACE(zubiThreshold_LTValGTVal_16s_AC4IR, s16, AC4)

ZUB_REPLACE_OUTSIDE(zubiThreshold_LTValGTVal_32f_C1R, f32, C1)
ZUB_REPLACE_OUTSIDE_IN_PLACE(zubiThreshold_LTValGTVal_32f_C1IR, f32, C1)
ZUB_REPLACE_OUTSIDE(zubiThreshold_LTValGTVal_32f_C3R, f32, C3)
ZUB_REPLACE_OUTSIDE_IN_PLACE(zubiThreshold_LTValGTVal_32f_C3IR, f32, C3)
ZUB_REPLACE_OUTSIDE(zubiThreshold_LTValGTVal_32f_AC4R, f32, AC4)
ZUB_REPLACE_OUTSIDE_IN_PLACE(zubiThreshold_LTValGTVal_32f_AC4IR, f32, AC4)
