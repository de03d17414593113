/*
 * Places an image region inside a larger image and fills the margins around it with a constant, or
 * by replicating, mirroring or wrapping the region. The exported functions, generated by four
 * macros, turn typed pointers into byte images plus a PixelFormat, so a single pair of functions
 * serves all element types and layouts. copyBorder handles separate source and destination and
 * passes some calls with equal pointers on to borderInPlace, which fills the margins around a
 * region that is already in position. Both validate the Geometry before they ask it for margins,
 * and the order of their tests decides which error a caller sees.
 */
#include "border/extend.hpp"
#include "core/checks.hpp"
#include "core/export.hpp"
#include "zubip/border.h"

namespace zub {
namespace {

/// Where a region lies in its bordered image.
struct Geometry {
  // region is the size of the source pixels and whole the size of the bordered image, margins
  // included. In the exports they come from srcRoiSize and dstRoiSize.
  Size region, whole;
  // The region's top left pixel, counted from that of the whole image. x is the left margin and y
  // the top one; the right and bottom margins are not stored but follow from the sizes.
  Point offset;

  /// Differences of positive sizes cannot overflow, where a margin plus a size could.
  bool isBad() const {
    // The order matters: the two size tests shield the subtractions behind them. In a whole width
    // of 10, a region 6 wide allows offsets from 0 to 4, and 4 leaves no right margin. A region 12
    // wide gives 10 - 12 = -2, which even offset 0 exceeds, so a region larger than the whole is
    // refused without a test of its own. An offset near the top of the int range is merely
    // compared, never added to.
    return isEmpty(region) || isBadSize(whole) || offset.x < 0 || offset.y < 0 ||
           offset.x > whole.width - region.width || offset.y > whole.height - region.height;
  }

  // Call this only once isBad has returned false, or a margin could come out negative. A 6 by 4
  // region at offset (2, 1) in a 10 by 7 whole leaves 2 pixels on the left, 2 on the right, 1
  // above and 2 below.
  Margins margins() const { return Margins::within(whole, offset, region); }
};

// A null value is an error in constant mode alone. The other modes take their margins from the
// region, and their exports build the fill from the mode with no value at all, so the mode has to
// be part of the test.
bool lacksValue(BorderFill fill) { return fill.mode == zubBorderConstant && isNull(fill.value); }

// Fills the margins around pixels that are already in place. The pointer is that of the region,
// not of the whole image, so the caller must own the memory around it: with top 1 and left 2, the
// bordered image begins one row up and two pixels to the left. Constant fills get here only from
// their own in-place exports, as copyBorder never passes one on.
ZubResult borderInPlace(Image<u8> region, const Geometry& geometry, PixelFormat format,
                        BorderFill fill) {
  // A missing constant ranks with a null image here and is reported ahead of a bad step or size.
  // copyBorder does it the other way round and looks at the constant last, so the same mistake
  // together with a bad size gives zubErrNullPtr here and zubErrSize there.
  if (isNull(region) || lacksValue(fill)) return zubErrNullPtr;
  // A step of zero or less is refused, so rows advance downwards through memory.
  if (anyStepBelow(1, region)) return zubErrStep;
  // This must come before the margins are worked out in the next call, since Geometry::margins
  // does no checking itself.
  if (geometry.isBad()) return zubErrSize;
  // The region is both the source and the target, with one step for both. Its own pixels are what
  // the margins are derived from when the mode is not constant.
  extendRegion(region, region, geometry.region, geometry.margins(), format, fill);
  return zubOk;
}

/// Equal pointers ask for the in-place form: before the checks to replicate or mirror, after them
/// to wrap, and never for a constant.
ZubResult copyBorder(Source<u8> src, Image<u8> dst, const Geometry& geometry, PixelFormat format,
                     BorderFill fill) {
  // Only the addresses are compared; the steps and sizes play no part. A constant fill with equal
  // pointers stays on the ordinary path through all the tests below and ends in copyWithBorder.
  const bool inPlace = src.data == dst.data && fill.mode != zubBorderConstant;
  // Leaving this early means that the source step is neither used nor tested. With equal pointers,
  // a source step of 0 and a good destination step, a replicating call succeeds, while a wrapping
  // one goes on and gets zubErrStep. Two null pointers are equal as well and come through here,
  // but borderInPlace turns them away with zubErrNullPtr.
  if (inPlace && fill.mode != borderWrap) return borderInPlace(dst, geometry, format, fill);
  // From here the tests run in a fixed order: image pointers, steps, geometry, then the constant.
  // A call with several mistakes gets the code of the first, so moving a test changes what callers
  // see.
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (anyStepBelow(1, src, dst)) return zubErrStep;
  // This covers both uses of the geometry further down, since copyWithBorder is handed margins
  // that are valid only after this test.
  if (geometry.isBad()) return zubErrSize;
  // Deliberately apart from the other null test: a null constant is reported only when the
  // pointers, steps and geometry are all good.
  if (lacksValue(fill)) return zubErrNullPtr;
  // Only wrapping can still be in place at this point, because replicating and mirroring have left
  // above and a constant never counts as in place. borderInPlace repeats its tests, but they have
  // all been passed by now, so it goes straight on to fill the margins. The source step has been
  // tested yet is not used.
  if (inPlace) return borderInPlace(dst, geometry, format, fill);
  // The one path on which the region itself is copied as well. dst stands for the whole bordered
  // image here, whereas in the in-place form it stands for the region.
  copyWithBorder(src, dst, geometry.region, geometry.margins(), format, fill);
  return zubOk;
}

}  // namespace
}  // namespace zub

using namespace zub;

// Defines one exported function for a border that needs no value. The parameters arrive as top,
// left but the offset is built as {left, top}, because a Point holds x first; swapping them would
// transpose the margins. T and Layout survive the cast to bytes only in the PixelFormat, so both
// must match the pixels that the pointers refer to. The integer and size types are looked up by
// the function's name, which lets two exports with equal T and Layout differ in their parameter
// types.
#define ZUB_BORDER(name, mode, T, Layout)                                                    \
  extern "C" ZubResult name(const T* pSrc, ZUB_INT(name) srcStep, ZUB_SIZE(name) srcRoiSize, \
                            T* pDst, ZUB_INT(name) dstStep, ZUB_SIZE(name) dstRoiSize,       \
                            ZUB_INT(name) top, ZUB_INT(name) left) {                         \
    return copyBorder(asBytes(Source<T>{pSrc, srcStep}), asBytes(Image<T>{pDst, dstStep}),   \
                      {srcRoiSize, dstRoiSize, {left, top}}, PixelFormat::of<Layout, T>(),   \
                      {mode});                                                               \
  }

// The in-place counterpart, with one pointer and one step but still two sizes, since the margins
// cannot be found without the size of the whole. It goes to borderInPlace directly, so the
// comparison of pointers in copyBorder plays no part.
#define ZUB_BORDER_IN_PLACE(name, mode, T, Layout)                                              \
  extern "C" ZubResult name(T* pSrcDst, ZUB_INT(name) srcDstStep, ZUB_SIZE(name) srcRoiSize,    \
                            ZUB_SIZE(name) dstRoiSize, ZUB_INT(name) top, ZUB_INT(name) left) { \
    return borderInPlace(asBytes(Image<T>{pSrcDst, srcDstStep}),                                \
                         {srcRoiSize, dstRoiSize, {left, top}}, PixelFormat::of<Layout, T>(),   \
                         {mode});                                                               \
  }

// The same as ZUB_BORDER but for a constant fill: the mode is fixed and the value comes last in
// the parameter list. Its type depends on T and Layout, and valuesOf turns it into the form that
// BorderFill holds and that lacksValue tests for null.
#define ZUB_CONST_BORDER(name, T, Layout)                                                        \
  extern "C" ZubResult name(const T* pSrc, ZUB_INT(name) srcStep, ZUB_SIZE(name) srcRoiSize,     \
                            T* pDst, ZUB_INT(name) dstStep, ZUB_SIZE(name) dstRoiSize,           \
                            ZUB_INT(name) top, ZUB_INT(name) left, ZUB_VALUE(T, Layout) value) { \
    return copyBorder(asBytes(Source<T>{pSrc, srcStep}), asBytes(Image<T>{pDst, dstStep}),       \
                      {srcRoiSize, dstRoiSize, {left, top}}, PixelFormat::of<Layout, T>(),       \
                      {zubBorderConstant, valuesOf(value)});                                     \
  }

// The only route by which a constant fill reaches borderInPlace. A caller who wants a constant
// margin around pixels already in position has to use these exports, because copyBorder does not
// switch to the in-place form for constants even when its two pointers are equal.
#define ZUB_CONST_BORDER_IN_PLACE(name, T, Layout)                                            \
  extern "C" ZubResult name(T* pSrcDst, ZUB_INT(name) srcDstStep, ZUB_SIZE(name) srcRoiSize,  \
                            ZUB_SIZE(name) dstRoiSize, ZUB_INT(name) top, ZUB_INT(name) left, \
                            ZUB_VALUE(T, Layout) value) {                                     \
    return borderInPlace(asBytes(Image<T>{pSrcDst, srcDstStep}),                              \
                         {srcRoiSize, dstRoiSize, {left, top}}, PixelFormat::of<Layout, T>(), \
                         {zubBorderConstant, valuesOf(value)});                               \
  }

// Constant and replicated borders are exported for u8, u16, s16, s32 and f32 in all four layouts.
// Mirrored borders cover the same types without AC4, and wrapped ones only C1 of s32 and f32. Each
// combination appears four times: copying and in place, both with and without _L. The element type
// and layout on a line have to agree with the name, as they decide the pointer types and the
// PixelFormat. When adding a mode, settle first how copyBorder should treat equal pointers, since
// any mode other than constant and borderWrap goes in place before the source is checked.
ZUB_CONST_BORDER(zubiCopyConstBorder_8u_C1R, u8, C1)
ZUB_CONST_BORDER(zubiCopyConstBorder_8u_C1R_L, u8, C1)
ZUB_CONST_BORDER(zubiCopyConstBorder_8u_C3R, u8, C3)
ZUB_CONST_BORDER(zubiCopyConstBorder_8u_C3R_L, u8, C3)
ZUB_CONST_BORDER(zubiCopyConstBorder_8u_C4R, u8, C4)
ZUB_CONST_BORDER(zubiCopyConstBorder_8u_C4R_L, u8, C4)
ZUB_CONST_BORDER(zubiCopyConstBorder_8u_AC4R, u8, AC4)
ZUB_CONST_BORDER(zubiCopyConstBorder_8u_AC4R_L, u8, AC4)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_8u_C1IR, u8, C1)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_8u_C1IR_L, u8, C1)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_8u_C3IR, u8, C3)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_8u_C3IR_L, u8, C3)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_8u_C4IR, u8, C4)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_8u_C4IR_L, u8, C4)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_8u_AC4IR, u8, AC4)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_8u_AC4IR_L, u8, AC4)

ZUB_CONST_BORDER(zubiCopyConstBorder_16u_C1R, u16, C1)
ZUB_CONST_BORDER(zubiCopyConstBorder_16u_C1R_L, u16, C1)
ZUB_CONST_BORDER(zubiCopyConstBorder_16u_C3R, u16, C3)
ZUB_CONST_BORDER(zubiCopyConstBorder_16u_C3R_L, u16, C3)
ZUB_CONST_BORDER(zubiCopyConstBorder_16u_C4R, u16, C4)
ZUB_CONST_BORDER(zubiCopyConstBorder_16u_C4R_L, u16, C4)
ZUB_CONST_BORDER(zubiCopyConstBorder_16u_AC4R, u16, AC4)
ZUB_CONST_BORDER(zubiCopyConstBorder_16u_AC4R_L, u16, AC4)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_16u_C1IR, u16, C1)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_16u_C1IR_L, u16, C1)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_16u_C3IR, u16, C3)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_16u_C3IR_L, u16, C3)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_16u_C4IR, u16, C4)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_16u_C4IR_L, u16, C4)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_16u_AC4IR, u16, AC4)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_16u_AC4IR_L, u16, AC4)

ZUB_CONST_BORDER(zubiCopyConstBorder_16s_C1R, s16, C1)
ZUB_CONST_BORDER(zubiCopyConstBorder_16s_C1R_L, s16, C1)
ZUB_CONST_BORDER(zubiCopyConstBorder_16s_C3R, s16, C3)
ZUB_CONST_BORDER(zubiCopyConstBorder_16s_C3R_L, s16, C3)
ZUB_CONST_BORDER(zubiCopyConstBorder_16s_C4R, s16, C4)
ZUB_CONST_BORDER(zubiCopyConstBorder_16s_C4R_L, s16, C4)
ZUB_CONST_BORDER(zubiCopyConstBorder_16s_AC4R, s16, AC4)
ZUB_CONST_BORDER(zubiCopyConstBorder_16s_AC4R_L, s16, AC4)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_16s_C1IR, s16, C1)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_16s_C1IR_L, s16, C1)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_16s_C3IR, s16, C3)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_16s_C3IR_L, s16, C3)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_16s_C4IR, s16, C4)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_16s_C4IR_L, s16, C4)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_16s_AC4IR, s16, AC4)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_16s_AC4IR_L, s16, AC4)

ZUB_CONST_BORDER(zubiCopyConstBorder_32s_C1R, s32, C1)
ZUB_CONST_BORDER(zubiCopyConstBorder_32s_C1R_L, s32, C1)
ZUB_CONST_BORDER(zubiCopyConstBorder_32s_C3R, s32, C3)
ZUB_CONST_BORDER(zubiCopyConstBorder_32s_C3R_L, s32, C3)
ZUB_CONST_BORDER(zubiCopyConstBorder_32s_C4R, s32, C4)
ZUB_CONST_BORDER(zubiCopyConstBorder_32s_C4R_L, s32, C4)
ZUB_CONST_BORDER(zubiCopyConstBorder_32s_AC4R, s32, AC4)
ZUB_CONST_BORDER(zubiCopyConstBorder_32s_AC4R_L, s32, AC4)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_32s_C1IR, s32, C1)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_32s_C1IR_L, s32, C1)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_32s_C3IR, s32, C3)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_32s_C3IR_L, s32, C3)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_32s_C4IR, s32, C4)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_32s_C4IR_L, s32, C4)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_32s_AC4IR, s32, AC4)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_32s_AC4IR_L, s32, AC4)

ZUB_CONST_BORDER(zubiCopyConstBorder_32f_C1R, f32, C1)
ZUB_CONST_BORDER(zubiCopyConstBorder_32f_C1R_L, f32, C1)
ZUB_CONST_BORDER(zubiCopyConstBorder_32f_C3R, f32, C3)
ZUB_CONST_BORDER(zubiCopyConstBorder_32f_C3R_L, f32, C3)
ZUB_CONST_BORDER(zubiCopyConstBorder_32f_C4R, f32, C4)
ZUB_CONST_BORDER(zubiCopyConstBorder_32f_C4R_L, f32, C4)
ZUB_CONST_BORDER(zubiCopyConstBorder_32f_AC4R, f32, AC4)
ZUB_CONST_BORDER(zubiCopyConstBorder_32f_AC4R_L, f32, AC4)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_32f_C1IR, f32, C1)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_32f_C1IR_L, f32, C1)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_32f_C3IR, f32, C3)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_32f_C3IR_L, f32, C3)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_32f_C4IR, f32, C4)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_32f_C4IR_L, f32, C4)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_32f_AC4IR, f32, AC4)
ZUB_CONST_BORDER_IN_PLACE(zubiCopyConstBorder_32f_AC4IR_L, f32, AC4)

ZUB_BORDER(zubiCopyReplicateBorder_8u_C1R, zubBorderReplicate, u8, C1)
ZUB_BORDER(zubiCopyReplicateBorder_8u_C1R_L, zubBorderReplicate, u8, C1)
ZUB_BORDER(zubiCopyReplicateBorder_8u_C3R, zubBorderReplicate, u8, C3)
ZUB_BORDER(zubiCopyReplicateBorder_8u_C3R_L, zubBorderReplicate, u8, C3)
ZUB_BORDER(zubiCopyReplicateBorder_8u_C4R, zubBorderReplicate, u8, C4)
ZUB_BORDER(zubiCopyReplicateBorder_8u_C4R_L, zubBorderReplicate, u8, C4)
ZUB_BORDER(zubiCopyReplicateBorder_8u_AC4R, zubBorderReplicate, u8, AC4)
ZUB_BORDER(zubiCopyReplicateBorder_8u_AC4R_L, zubBorderReplicate, u8, AC4)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_8u_C1IR, zubBorderReplicate, u8, C1)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_8u_C1IR_L, zubBorderReplicate, u8, C1)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_8u_C3IR, zubBorderReplicate, u8, C3)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_8u_C3IR_L, zubBorderReplicate, u8, C3)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_8u_C4IR, zubBorderReplicate, u8, C4)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_8u_C4IR_L, zubBorderReplicate, u8, C4)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_8u_AC4IR, zubBorderReplicate, u8, AC4)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_8u_AC4IR_L, zubBorderReplicate, u8, AC4)

ZUB_BORDER(zubiCopyReplicateBorder_16u_C1R, zubBorderReplicate, u16, C1)
ZUB_BORDER(zubiCopyReplicateBorder_16u_C1R_L, zubBorderReplicate, u16, C1)
ZUB_BORDER(zubiCopyReplicateBorder_16u_C3R, zubBorderReplicate, u16, C3)
ZUB_BORDER(zubiCopyReplicateBorder_16u_C3R_L, zubBorderReplicate, u16, C3)
ZUB_BORDER(zubiCopyReplicateBorder_16u_C4R, zubBorderReplicate, u16, C4)
ZUB_BORDER(zubiCopyReplicateBorder_16u_C4R_L, zubBorderReplicate, u16, C4)
ZUB_BORDER(zubiCopyReplicateBorder_16u_AC4R, zubBorderReplicate, u16, AC4)
ZUB_BORDER(zubiCopyReplicateBorder_16u_AC4R_L, zubBorderReplicate, u16, AC4)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_16u_C1IR, zubBorderReplicate, u16, C1)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_16u_C1IR_L, zubBorderReplicate, u16, C1)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_16u_C3IR, zubBorderReplicate, u16, C3)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_16u_C3IR_L, zubBorderReplicate, u16, C3)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_16u_C4IR, zubBorderReplicate, u16, C4)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_16u_C4IR_L, zubBorderReplicate, u16, C4)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_16u_AC4IR, zubBorderReplicate, u16, AC4)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_16u_AC4IR_L, zubBorderReplicate, u16, AC4)

ZUB_BORDER(zubiCopyReplicateBorder_16s_C1R, zubBorderReplicate, s16, C1)
ZUB_BORDER(zubiCopyReplicateBorder_16s_C1R_L, zubBorderReplicate, s16, C1)
ZUB_BORDER(zubiCopyReplicateBorder_16s_C3R, zubBorderReplicate, s16, C3)
ZUB_BORDER(zubiCopyReplicateBorder_16s_C3R_L, zubBorderReplicate, s16, C3)
ZUB_BORDER(zubiCopyReplicateBorder_16s_C4R, zubBorderReplicate, s16, C4)
ZUB_BORDER(zubiCopyReplicateBorder_16s_C4R_L, zubBorderReplicate, s16, C4)
ZUB_BORDER(zubiCopyReplicateBorder_16s_AC4R, zubBorderReplicate, s16, AC4)
ZUB_BORDER(zubiCopyReplicateBorder_16s_AC4R_L, zubBorderReplicate, s16, AC4)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_16s_C1IR, zubBorderReplicate, s16, C1)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_16s_C1IR_L, zubBorderReplicate, s16, C1)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_16s_C3IR, zubBorderReplicate, s16, C3)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_16s_C3IR_L, zubBorderReplicate, s16, C3)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_16s_C4IR, zubBorderReplicate, s16, C4)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_16s_C4IR_L, zubBorderReplicate, s16, C4)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_16s_AC4IR, zubBorderReplicate, s16, AC4)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_16s_AC4IR_L, zubBorderReplicate, s16, AC4)

ZUB_BORDER(zubiCopyReplicateBorder_32s_C1R, zubBorderReplicate, s32, C1)
ZUB_BORDER(zubiCopyReplicateBorder_32s_C1R_L, zubBorderReplicate, s32, C1)
ZUB_BORDER(zubiCopyReplicateBorder_32s_C3R, zubBorderReplicate, s32, C3)
ZUB_BORDER(zubiCopyReplicateBorder_32s_C3R_L, zubBorderReplicate, s32, C3)
ZUB_BORDER(zubiCopyReplicateBorder_32s_C4R, zubBorderReplicate, s32, C4)
ZUB_BORDER(zubiCopyReplicateBorder_32s_C4R_L, zubBorderReplicate, s32, C4)
ZUB_BORDER(zubiCopyReplicateBorder_32s_AC4R, zubBorderReplicate, s32, AC4)
ZUB_BORDER(zubiCopyReplicateBorder_32s_AC4R_L, zubBorderReplicate, s32, AC4)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_32s_C1IR, zubBorderReplicate, s32, C1)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_32s_C1IR_L, zubBorderReplicate, s32, C1)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_32s_C3IR, zubBorderReplicate, s32, C3)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_32s_C3IR_L, zubBorderReplicate, s32, C3)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_32s_C4IR, zubBorderReplicate, s32, C4)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_32s_C4IR_L, zubBorderReplicate, s32, C4)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_32s_AC4IR, zubBorderReplicate, s32, AC4)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_32s_AC4IR_L, zubBorderReplicate, s32, AC4)

ZUB_BORDER(zubiCopyReplicateBorder_32f_C1R, zubBorderReplicate, f32, C1)
ZUB_BORDER(zubiCopyReplicateBorder_32f_C1R_L, zubBorderReplicate, f32, C1)
ZUB_BORDER(zubiCopyReplicateBorder_32f_C3R, zubBorderReplicate, f32, C3)
ZUB_BORDER(zubiCopyReplicateBorder_32f_C3R_L, zubBorderReplicate, f32, C3)
ZUB_BORDER(zubiCopyReplicateBorder_32f_C4R, zubBorderReplicate, f32, C4)
ZUB_BORDER(zubiCopyReplicateBorder_32f_C4R_L, zubBorderReplicate, f32, C4)
ZUB_BORDER(zubiCopyReplicateBorder_32f_AC4R, zubBorderReplicate, f32, AC4)
ZUB_BORDER(zubiCopyReplicateBorder_32f_AC4R_L, zubBorderReplicate, f32, AC4)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_32f_C1IR, zubBorderReplicate, f32, C1)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_32f_C1IR_L, zubBorderReplicate, f32, C1)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_32f_C3IR, zubBorderReplicate, f32, C3)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_32f_C3IR_L, zubBorderReplicate, f32, C3)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_32f_C4IR, zubBorderReplicate, f32, C4)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_32f_C4IR_L, zubBorderReplicate, f32, C4)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_32f_AC4IR, zubBorderReplicate, f32, AC4)
ZUB_BORDER_IN_PLACE(zubiCopyReplicateBorder_32f_AC4IR_L, zubBorderReplicate, f32, AC4)

ZUB_BORDER(zubiCopyMirrorBorder_8u_C1R, zubBorderMirror, u8, C1)
ZUB_BORDER(zubiCopyMirrorBorder_8u_C1R_L, zubBorderMirror, u8, C1)
ZUB_BORDER(zubiCopyMirrorBorder_8u_C3R, zubBorderMirror, u8, C3)
ZUB_BORDER(zubiCopyMirrorBorder_8u_C3R_L, zubBorderMirror, u8, C3)
ZUB_BORDER(zubiCopyMirrorBorder_8u_C4R, zubBorderMirror, u8, C4)
ZUB_BORDER(zubiCopyMirrorBorder_8u_C4R_L, zubBorderMirror, u8, C4)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_8u_C1IR, zubBorderMirror, u8, C1)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_8u_C1IR_L, zubBorderMirror, u8, C1)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_8u_C3IR, zubBorderMirror, u8, C3)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_8u_C3IR_L, zubBorderMirror, u8, C3)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_8u_C4IR, zubBorderMirror, u8, C4)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_8u_C4IR_L, zubBorderMirror, u8, C4)

ZUB_BORDER(zubiCopyMirrorBorder_16u_C1R, zubBorderMirror, u16, C1)
ZUB_BORDER(zubiCopyMirrorBorder_16u_C1R_L, zubBorderMirror, u16, C1)
ZUB_BORDER(zubiCopyMirrorBorder_16u_C3R, zubBorderMirror, u16, C3)
ZUB_BORDER(zubiCopyMirrorBorder_16u_C3R_L, zubBorderMirror, u16, C3)
ZUB_BORDER(zubiCopyMirrorBorder_16u_C4R, zubBorderMirror, u16, C4)
ZUB_BORDER(zubiCopyMirrorBorder_16u_C4R_L, zubBorderMirror, u16, C4)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_16u_C1IR, zubBorderMirror, u16, C1)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_16u_C1IR_L, zubBorderMirror, u16, C1)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_16u_C3IR, zubBorderMirror, u16, C3)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_16u_C3IR_L, zubBorderMirror, u16, C3)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_16u_C4IR, zubBorderMirror, u16, C4)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_16u_C4IR_L, zubBorderMirror, u16, C4)

ZUB_BORDER(zubiCopyMirrorBorder_16s_C1R, zubBorderMirror, s16, C1)
ZUB_BORDER(zubiCopyMirrorBorder_16s_C1R_L, zubBorderMirror, s16, C1)
ZUB_BORDER(zubiCopyMirrorBorder_16s_C3R, zubBorderMirror, s16, C3)
ZUB_BORDER(zubiCopyMirrorBorder_16s_C3R_L, zubBorderMirror, s16, C3)
ZUB_BORDER(zubiCopyMirrorBorder_16s_C4R, zubBorderMirror, s16, C4)
ZUB_BORDER(zubiCopyMirrorBorder_16s_C4R_L, zubBorderMirror, s16, C4)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_16s_C1IR, zubBorderMirror, s16, C1)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_16s_C1IR_L, zubBorderMirror, s16, C1)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_16s_C3IR, zubBorderMirror, s16, C3)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_16s_C3IR_L, zubBorderMirror, s16, C3)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_16s_C4IR, zubBorderMirror, s16, C4)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_16s_C4IR_L, zubBorderMirror, s16, C4)

ZUB_BORDER(zubiCopyMirrorBorder_32s_C1R, zubBorderMirror, s32, C1)
ZUB_BORDER(zubiCopyMirrorBorder_32s_C1R_L, zubBorderMirror, s32, C1)
ZUB_BORDER(zubiCopyMirrorBorder_32s_C3R, zubBorderMirror, s32, C3)
ZUB_BORDER(zubiCopyMirrorBorder_32s_C3R_L, zubBorderMirror, s32, C3)
ZUB_BORDER(zubiCopyMirrorBorder_32s_C4R, zubBorderMirror, s32, C4)
ZUB_BORDER(zubiCopyMirrorBorder_32s_C4R_L, zubBorderMirror, s32, C4)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_32s_C1IR, zubBorderMirror, s32, C1)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_32s_C1IR_L, zubBorderMirror, s32, C1)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_32s_C3IR, zubBorderMirror, s32, C3)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_32s_C3IR_L, zubBorderMirror, s32, C3)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_32s_C4IR, zubBorderMirror, s32, C4)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_32s_C4IR_L, zubBorderMirror, s32, C4)

ZUB_BORDER(zubiCopyMirrorBorder_32f_C1R, zubBorderMirror, f32, C1)
ZUB_BORDER(zubiCopyMirrorBorder_32f_C1R_L, zubBorderMirror, f32, C1)
ZUB_BORDER(zubiCopyMirrorBorder_32f_C3R, zubBorderMirror, f32, C3)
ZUB_BORDER(zubiCopyMirrorBorder_32f_C3R_L, zubBorderMirror, f32, C3)
ZUB_BORDER(zubiCopyMirrorBorder_32f_C4R, zubBorderMirror, f32, C4)
ZUB_BORDER(zubiCopyMirrorBorder_32f_C4R_L, zubBorderMirror, f32, C4)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_32f_C1IR, zubBorderMirror, f32, C1)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_32f_C1IR_L, zubBorderMirror, f32, C1)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_32f_C3IR, zubBorderMirror, f32, C3)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_32f_C3IR_L, zubBorderMirror, f32, C3)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_32f_C4IR, zubBorderMirror, f32, C4)
ZUB_BORDER_IN_PLACE(zubiCopyMirrorBorder_32f_C4IR_L, zubBorderMirror, f32, C4)

ZUB_BORDER(zubiCopyWrapBorder_32s_C1R, borderWrap, s32, C1)
ZUB_BORDER(zubiCopyWrapBorder_32s_C1R_L, borderWrap, s32, C1)
ZUB_BORDER_IN_PLACE(zubiCopyWrapBorder_32s_C1IR, borderWrap, s32, C1)
ZUB_BORDER_IN_PLACE(zubiCopyWrapBorder_32s_C1IR_L, borderWrap, s32, C1)

ZUB_BORDER(zubiCopyWrapBorder_32f_C1R, borderWrap, f32, C1)
ZUB_BORDER(zubiCopyWrapBorder_32f_C1R_L, borderWrap, f32, C1)
ZUB_BORDER_IN_PLACE(zubiCopyWrapBorder_32f_C1IR, borderWrap, f32, C1)
ZUB_BORDER_IN_PLACE(zubiCopyWrapBorder_32f_C1IR_L, borderWrap, f32, C1)
