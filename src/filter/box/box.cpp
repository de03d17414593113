// The bordered box filter and window sums, and the box filter of doubles.
#include "zubip/box.h"

#include "border/neighbourhood/neighbourhood.hpp"
#include "core/arena.hpp"
#include "core/checks.hpp"
#include "filter/box/columns_first.hpp"
#include "filter/box/rows_first.hpp"
#include "filter/box/work_buffer.hpp"

namespace zub::box {
namespace {

// Arguments as the caller gave them, untrusted until check() passes. ZUB_BORDERED_BOX fills this
// aggregate by position, so the fields must stay in the order of its braces; swapping roi and mask
// would still compile.
template <class T, class Out>
struct Call {
  Source<T> src;
  Image<Out> dst;
  Size roi, mask;
  ZubBorderType border;
  // May be null unless lacksBorderValue() finds that the border needs it.
  const T* borderValue;
  u8* buffer;
};

// Decides which error wins when a call has an unsupported border and another fault too. For u8 in
// C1 a null source is reported before the border; for u8 in C3 the border is reported first.
template <class T, class Layout>
constexpr bool checksBorderLast = (isOneOf<T, u8, f32> && isOneOf<Layout, C1>) ||
                                  (isOneOf<T, u8, u16> && isOneOf<Layout, AC4>);

// The order of the tests is part of the result, as the first failure is the one returned.
template <class T, class Out>
ZubResult check(const Call<T, Out>& call, bool borderLast) {
  if (!borderLast && !isFilterBorder(call.border)) return zubErrBorder;
  if (anyNull(call.src, call.dst, call.buffer)) return zubErrNullPtr;
  // Refuses zero and negative steps, but does not compare a step with the width of a row.
  if (anyStepBelow(1, call.src, call.dst)) return zubErrStep;
  if (isEmpty(call.roi)) return zubErrSize;
  if (isEmpty(call.mask)) return zubErrMaskSize;
  // Can fail only if borderLast is set, since otherwise the same test has already been made above.
  if (!isFilterBorder(call.border)) return zubErrBorder;
  if (lacksBorderValue(call.border, call.borderValue)) return zubErrNullPtr;
  return zubOk;
}

/// A call that has passed its checks, with its work buffer laid out.
template <class T, class Out>
class Filter {
 public:
  Filter(const Call<T, Out>& call, const Plan& plan, const BufferParts& parts)
      : call_(call), plan_(plan) {
    // The parts are taken in a fixed order from the caller's buffer, which this class neither owns
    // nor frees. The total must have been found to fit before this runs.
    Arena arena(call.buffer, parts.total());
    columnSums_ = arena.take<u8>(parts.columnSums.value(), 1);
    strips_ = arena.take<u8>(parts.strips.value(), 1);
    heldRows_ = arena.take<u8>(parts.heldRows.value(), 1);
  }

  /// Also serves in place if the region is one piece with a strip.
  void run() const {
    const Neighbourhood around = neighbourhoodOf(call_.src);
    around.forEachPiece<T>(around.cut(Cut::inset), strips_, [&](Source<T> windows, Rect piece) {
      // With no held rows, results go straight to the destination.
      filterPiece(windows, piece, plan_, nullptr);
    });
  }

  /// Saves the windows of the sides, filters the interior where it lies, and then the sides.
  void runInPlace() const {
    // The image is read through the destination here, so that its step also governs the reads.
    const Neighbourhood around = neighbourhoodOf(call_.dst);
    const Pieces pieces = around.cut(Cut::inset);

    // Slot 0 stays unused, because piece 0 is the interior and is read from the image itself.
    Source<u8> saved[Pieces::capacity];
    u8* strip = strips_;
    for (int i = 1; i < pieces.size(); ++i) {
      // All strips must be built before the interior is filtered, since its results overwrite
      // pixels that the windows of the sides read. They are packed one after another, so each
      // stays intact until its side is filtered.
      saved[i] = around.buildStrip(pieces[i].rect, strip);
      strip += around.stripBytes(pieces[i].rect);
    }

    const Rect interior = pieces[0].rect;
    // The held rows delay each write until no later window needs the source row beneath. Columns
    // first, with a delay of 2, a ring of 3 rows is used and row 0 is written out once row 2 is
    // complete.
    filterPiece(around.windowsInMemory(interior).as<T>(), interior, interiorPlan(), heldRows_);
    // The sides come last because windows of the interior still read their source pixels from the
    // image.
    for (int i = 1; i < pieces.size(); ++i) {
      filterPiece(saved[i].as<T>(), pieces[i].rect, plan_, nullptr);
    }
  }

 private:
  Neighbourhood neighbourhoodOf(Source<T> src) const {
    const int pixelBytes = plan_.channels * bytesOf<T>;
    // The border value has no alpha when alpha is kept: a u16 pixel in AC4 takes 8 bytes, but its
    // border value 6.
    const int valueBytes = pixelBytes - (plan_.keepsAlpha ? bytesOf<T> : 0);
    return {asBytes(src), call_.roi,         pixelBytes, Reach::centred(call_.mask),
            call_.border, call_.borderValue, valueBytes};
  }

  /// In place, one channel of bytes is summed and rounded like three, but for the sides and for
  /// small regions.
  Plan interiorPlan() const {
    // Changes a copy, so the sides are still filtered with the original method.
    Plan plan = plan_;
    const bool isLarge = liesInMemory(call_.border) || isLargeRegion(call_.roi, call_.mask);
    if (isOneOf<T, u8> && plan.channels == 1 && isLarge) plan.method = meanMethod<u8, C3>;
    return plan;
  }

  void filterPiece(Source<T> windows, Rect piece, const Plan& plan, u8* heldRows) const {
    // Horizontal offsets count elements, not pixels: a piece at x = 10 with 3 channels starts at
    // element 30.
    const Image<Out> dst = call_.dst.from(piece.x * plan.channels, piece.y);
    const Scratch scratch = {columnSums_, heldRows};
    if constexpr (isFloat<T>) {
      // Only float images of one channel sum rows first; floats of 3 or 4 channels fall through to
      // columns first.
      if (plan.channels == 1) return sumRowsFirst(windows, dst, piece.size(), plan, scratch);
    }
    sumColumnsFirst(windows, dst, piece.size(), plan, scratch);
  }

  Call<T, Out> call_;
  Plan plan_;
  u8 *columnSums_, *strips_, *heldRows_;
};

// Chooses between run() and runInPlace() once the call has passed its checks and its buffer size
// is known to fit.
template <class T, class Out>
ZubResult checkAndFilter(const Call<T, Out>& call, const Plan& plan, bool borderLast) {
  if (const ZubResult status = check(call, borderLast)) return status;
  const auto parts = owniBoxSumBufferParts(call.roi, call.mask, dataTypeOf<T>, plan.channels);
  if (!parts.total().fits()) return zubErrTooBig;

  const Filter<T, Out> filter(call, plan, parts);
  if constexpr (isOneOf<T, Out>) {
    // Both sides must be strictly larger. With a 5 x 5 mask, a 5 x 9 region does not exceed it, so
    // unless the border lies in memory, run() serves it even in place.
    const bool exceedsMask = call.roi.width > call.mask.width && call.roi.height > call.mask.height;
    const bool isCopiedWhole = !exceedsMask && !liesInMemory(call.border);
    // Only equal start addresses count as in place; a partial overlap is not detected. Sums go
    // through run() even when f32 is both source and result.
    if (plan.method.finish != Finish::sum && call.src.data == call.dst.data && !isCopiedWhole) {
      filter.runInPlace();
      return zubOk;
    }
  }
  filter.run();
  return zubOk;
}

template <class Layout, class T, class Out>
ZubResult filterBordered(const Call<T, Out>& call, Method method) {
  const Plan plan = {call.mask, Layout::channels, Layout::keepsAlpha, method};
  return checkAndFilter(call, plan, checksBorderLast<T, Layout>);
}

// Uses the same layout function as checkAndFilter(), so the two agree on the size. That one passes
// the source type, so for sums of u8 into s32 the type to ask about is u8.
ZubResult getBufferSize(Size roi, Size mask, ZubDataType type, int channels, int* size) {
  if (isNull(size)) return zubErrNullPtr;
  if (isEmpty(roi)) return zubErrSize;
  if (isEmpty(mask)) return zubErrMaskSize;
  // Doubles are refused here because their filter takes no work buffer.
  if (elementBytes(type) == 0 || type == zubType64f) return zubErrDataType;
  if (channels != 1 && channels != 3 && channels != 4) return zubErrNumChannels;
  return reportSize(owniBoxSumBufferParts(roi, mask, type, channels).total(), size);
}

// Has no border handling: the caller's image must hold every pixel that the windows reach. An
// empty mask gives zubErrSize here, not zubErrMaskSize.
ZubResult filterDoubles(Source<f64> src, Image<f64> dst, Size roi, Size mask, Point anchor) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (isEmpty(roi) || isEmpty(mask)) return zubErrSize;
  // A source row must span all windows: a region 10 wide with a mask 3 wide needs 12 doubles, or
  // 96 bytes.
  if (anyStepBelow((roi.width + mask.width - 1) * bytesOf<f64>, src)) return zubErrStep;
  if (anyStepBelow(roi.width * bytesOf<f64>, dst)) return zubErrStep;

  // Rounds steps down to whole doubles, so 100 becomes 96. The minimum just checked is itself a
  // multiple of 8, so the rounded step cannot fall below it.
  src.step -= src.step % bytesOf<f64>;
  dst.step -= dst.step % bytesOf<f64>;
  // Moves the source from the anchor pixel to the top left of the first window.
  meanRowsFirst(src.from(-anchor.x, -anchor.y), dst, roi, mask);
  return zubOk;
}

}  // namespace
}  // namespace zub::box

using namespace zub;
using namespace zub::box;

#define ZUB_BOX_QUERY(name)                                                                \
  extern "C" ZubResult name(ZubRoiSize roiSize, ZubRoiSize maskSize, ZubDataType dataType, \
                            int numChannels, int* pBufferSize) {                           \
    return getBufferSize(roiSize, maskSize, dataType, numChannels, pBufferSize);           \
  }

// `method` names a template, instantiated with the source type and layout, so one macro serves
// both means and sums.
#define ZUB_BORDERED_BOX(name, method, T, Out, Layout)                                           \
  extern "C" ZubResult name(const T* pSrc, int srcStep, Out* pDst, int dstStep,                  \
                            ZubRoiSize roiSize, ZubRoiSize maskSize, ZubBorderType borderType,   \
                            const T* borderValue, uint8_t* pBuffer) {                            \
    return filterBordered<Layout, T, Out>(                                                       \
        {{pSrc, srcStep}, {pDst, dstStep}, roiSize, maskSize, borderType, borderValue, pBuffer}, \
        method<T, Layout>);                                                                      \
  }

ZUB_BOX_QUERY(zubiFilterBoxBorderGetBufferSize)
ZUB_BOX_QUERY(zubiSumWindowGetBufferSize)

ZUB_BORDERED_BOX(zubiFilterBoxBorder_8u_C1R, meanMethod, u8, u8, C1)
ZUB_BORDERED_BOX(zubiFilterBoxBorder_8u_C3R, meanMethod, u8, u8, C3)
ZUB_BORDERED_BOX(zubiFilterBoxBorder_8u_C4R, meanMethod, u8, u8, C4)
ZUB_BORDERED_BOX(zubiFilterBoxBorder_8u_AC4R, meanMethod, u8, u8, AC4)
ZUB_BORDERED_BOX(zubiFilterBoxBorder_16u_C1R, meanMethod, u16, u16, C1)
ZUB_BORDERED_BOX(zubiFilterBoxBorder_16u_C3R, meanMethod, u16, u16, C3)
ZUB_BORDERED_BOX(zubiFilterBoxBorder_16u_C4R, meanMethod, u16, u16, C4)
ZUB_BORDERED_BOX(zubiFilterBoxBorder_16u_AC4R, meanMethod, u16, u16, AC4)
ZUB_BORDERED_BOX(zubiFilterBoxBorder_16s_C1R, meanMethod, s16, s16, C1)
ZUB_BORDERED_BOX(zubiFilterBoxBorder_16s_C3R, meanMethod, s16, s16, C3)
ZUB_BORDERED_BOX(zubiFilterBoxBorder_16s_C4R, meanMethod, s16, s16, C4)
ZUB_BORDERED_BOX(zubiFilterBoxBorder_16s_AC4R, meanMethod, s16, s16, AC4)
ZUB_BORDERED_BOX(zubiFilterBoxBorder_32f_C1R, meanMethod, f32, f32, C1)
ZUB_BORDERED_BOX(zubiFilterBoxBorder_32f_C3R, meanMethod, f32, f32, C3)
ZUB_BORDERED_BOX(zubiFilterBoxBorder_32f_C4R, meanMethod, f32, f32, C4)
ZUB_BORDERED_BOX(zubiFilterBoxBorder_32f_AC4R, meanMethod, f32, f32, AC4)

ZUB_BORDERED_BOX(zubiSumWindow_8u32s_C1R, sumMethod, u8, s32, C1)
ZUB_BORDERED_BOX(zubiSumWindow_8u32s_C3R, sumMethod, u8, s32, C3)
ZUB_BORDERED_BOX(zubiSumWindow_8u32s_C4R, sumMethod, u8, s32, C4)
ZUB_BORDERED_BOX(zubiSumWindow_8u32s_AC4R, sumMethod, u8, s32, AC4)
ZUB_BORDERED_BOX(zubiSumWindow_16u32f_C1R, sumMethod, u16, f32, C1)
ZUB_BORDERED_BOX(zubiSumWindow_16u32f_C3R, sumMethod, u16, f32, C3)
ZUB_BORDERED_BOX(zubiSumWindow_16u32f_C4R, sumMethod, u16, f32, C4)
ZUB_BORDERED_BOX(zubiSumWindow_16u32f_AC4R, sumMethod, u16, f32, AC4)
ZUB_BORDERED_BOX(zubiSumWindow_16s32f_C1R, sumMethod, s16, f32, C1)
ZUB_BORDERED_BOX(zubiSumWindow_16s32f_C3R, sumMethod, s16, f32, C3)
ZUB_BORDERED_BOX(zubiSumWindow_16s32f_C4R, sumMethod, s16, f32, C4)
ZUB_BORDERED_BOX(zubiSumWindow_16s32f_AC4R, sumMethod, s16, f32, AC4)
ZUB_BORDERED_BOX(zubiSumWindow_32f_C1R, sumMethod, f32, f32, C1)
ZUB_BORDERED_BOX(zubiSumWindow_32f_C3R, sumMethod, f32, f32, C3)
ZUB_BORDERED_BOX(zubiSumWindow_32f_C4R, sumMethod, f32, f32, C4)
ZUB_BORDERED_BOX(zubiSumWindow_32f_AC4R, sumMethod, f32, f32, AC4)

extern "C" ZubResult zubiFilterBox_64f_C1R(const double* pSrc, int srcStep, double* pDst,
                                           int dstStep, ZubRoiSize roiSize, ZubRoiSize maskSize,
                                           ZubRoiPoint anchor) {
  return filterDoubles({pSrc, srcStep}, {pDst, dstStep}, roiSize, maskSize, anchor);
}
