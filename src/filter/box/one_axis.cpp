// Window sums along rows alone and along columns alone, with the border in memory.
#include "core/checks.hpp"
#include "filter/box/column_sums.hpp"
#include "filter/box/running_sum.hpp"
#include "zubip/box.h"

namespace zub::box {
namespace {

// The checks run in a fixed order, so a call with several bad arguments reports the first of null
// pointer, length and anchor. The anchor counts from the window's first pixel and must lie inside
// it: 0 to length - 1.
template <class T>
ZubResult checkWindow(Source<T> src, Image<f32> dst, Index length, Index anchor) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (length < 1) return zubErrMaskSize;
  if (anchor < 0 || anchor >= length) return zubErrAnchor;
  return zubOk;
}

/// The whole vectors of sumRowInLanes(), apart from its tail: the partial loads there are calls,
/// around which the running sums would otherwise be kept in memory all along the row.
template <int channels, class T>
[[gnu::noinline]] RunningSum<s32, channels> sumWholeVectors(RunningSum<s32, channels> running,
                                                            const T* leaving, const T* entering,
                                                            f32* out, Index count) {
  // Each pass loads and stores whole vectors, so `count` must be a multiple of the lanes, and the
  // caller rounds it down to one.
  for (Index x = 0; x < count; x += lanesOf<s32>)
    store(out + x, toFloat(running.advance(loadAs<s32>(entering + x) - loadAs<s32>(leaving + x))));
  // The state goes back by value because the caller's tail carries on from exactly this point.
  return running;
}

/// Exact sums in 32-bit lanes, each converted once.
template <int channels, class T>
void sumRowInLanes(const T* windows, f32* out, Index width, Index length) {
  constexpr int lanes = lanesOf<s32>;
  // The sum starts with the whole first window, one pixel at a time; after it only differences are
  // added.
  RunningSum<s32, channels> running(sumInOrder(
      length, [=](Index i) { return extend<s32>(loadFirst<channels>(windows + i * channels)); }));
  // One window length past the leaving pixel: with length 5, pixel 5 enters as pixel 0 leaves,
  // which leads from the first window to the second.
  const T* const entering = windows + length * channels;
  const auto step = [&](Index x, auto changes, auto results) {
    const Vec<s32> change = loadAs<s32>(entering + x, changes) - loadAs<s32>(windows + x, changes);
    store(out + x, toFloat(running.advance(change)), results);
  };

  // Nothing enters after the last pixel.
  const Index elements = width * channels, changing = elements - channels;
  // Whole vectors stop where the changes do, not the results, so that no load reads beyond the
  // last window. In four lanes, 3 pixels of 3 channels have 9 elements but 6 changes, which makes
  // x 4.
  Index x = std::max<Index>(changing, 0) / lanes * lanes;
  running = sumWholeVectors(running, windows, entering, out, x);
  // The two counts part here. In the same example the steps get 2 changes for 5 results, then -2
  // for 1, so the partial load is handed counts below zero and the partial store counts above the
  // lanes.
  for (; x < elements; x += lanes) step(x, changing - x, elements - x);
}

/// 16u is summed exactly at every length; the others in floats, in an order of their layout's.
template <int channels, class T, class Element>
auto firstLongSum(Index length, Element element) {
  const auto term = [=](Index i) { return f32(element(i)); };
  if constexpr (isOneOf<T, u16>) {
    // The s64 type is also what the caller slides with, so the whole row stays exact until each
    // result is converted.
    return sumInOrder(length, [=](Index i) { return s64{element(i)}; });
  } else if constexpr (channels == 1) {
    return sumByChains<(isOneOf<T, u8> ? 6 : 12)>(length, term);
  } else if constexpr (channels == 3) {
    return sumByFours(length, term);
  } else {
    f32 sum = 0;
    for (Index i = 0; i + 4 <= length; i += 4) {
      // The parentheses fix the roundings and so the last bits: the fourth term joins after the
      // first, then the middle two as a pair. Regrouping would change results.
      sum = (term(i + 3) + (sum + term(i))) + (term(i + 1) + term(i + 2));
    }
    // With length 10 the loop takes terms 0 to 7, and terms 8 and 9 are left for here.
    return addRestOfFours(sum, length, term);
  }
}

// Each channel walks the row by itself. Float sums carry their rounding along, so a result can
// depend on all the windows to its left, and the row can't be split without changing it.
template <int channels, class T>
void sumLongRow(const T* windows, f32* out, Index width, Index length) {
  for (int c = 0; c < channels; ++c) {
    const auto element = [=](Index i) { return s32{loadElement(windows + i * channels + c)}; };
    auto sum = firstLongSum<channels, T>(length, element);
    storeElement(out + c, f32(sum));
    for (Index x = 1; x < width; ++x) {
      // The difference is taken in s32, where it is exact, so a float sum is rounded once a step.
      // With length 5, x = 1 adds element 5 and removes element 0.
      sum += decltype(sum)(element(x + length - 1) - element(x - 1));
      storeElement(out + x * channels + c, f32(sum));
    }
  }
}

/// The longest window whose sums fit 32 bits (16u), or are exact in floats (the others).
template <class T>
constexpr Index longestInLanes = isOneOf<T, u16>  ? highestOf<s32> / highestOf<u16>
                                 : isOneOf<T, u8> ? exactFloatLimit / highestOf<u8>
                                                  : exactFloatLimit / -lowestOf<s16>;

template <class T, class Layout>
ZubResult sumRows(Source<T> src, Image<f32> dst, Size roi, Index length, Index anchor) {
  constexpr int channels = Layout::channels;
  if (anyNull(src, dst)) return zubErrNullPtr;
  // Only 16u rejects an empty region, and ahead of a bad length or anchor. The null test above
  // comes first so that a null pointer still wins over it.
  if (isOneOf<T, u16> && isEmpty(roi)) return zubErrSize;
  if (const ZubResult status = checkWindow(src, dst, length, anchor)) return status;
  if (isEmpty(roi)) return zubOk;

  // For 16u the limit is (2^31 - 1) / 65535 = 32768 pixels. Both ways agree there, as each rounds
  // an exact sum once.
  const auto sumRow =
      length <= longestInLanes<T> ? sumRowInLanes<channels, T> : sumLongRow<channels, T>;
  // Moves the source back so that result x has its window start at x - anchor. With length 5 and
  // anchor 2, the first result reads pixels -2 to 2, so the border must be readable.
  const Source<T> windows = src.from(-anchor * channels, 0);
  for (Index y = 0; y < roi.height; ++y) sumRow(windows.row(y), dst.row(y), roi.width, length);
  return zubOk;
}

/// Each row of results is made from the one above it.
template <class T>
void sumElementColumns(Source<T> windows, Image<f32> dst, Size elements, Index length) {
  // Fills the first row of results, which the loop below needs as its starting point.
  startColumnSums<f32>(windows, length, elements.width, ColumnStart::eights, 0, dst.data);
  for (Index y = 1; y < elements.height; ++y) {
    // With length 3, row 1 of the results is row 0 plus source row 3 minus source row 0. The
    // results double as the running sums, so rows must be made from the top down.
    moveColumnSums<f32>(windows.row(y - 1 + length), windows.row(y - 1), elements.width,
                        dst.row(y - 1), dst.row(y));
  }
}

template <class T, class Layout>
ZubResult sumColumns(Source<T> src, Image<f32> dst, Size roi, Index length, Index anchor) {
  // Here the empty region is tested before the pointers, unlike in sumRows(): 16-bit C3 reports
  // the size even when a pointer is null.
  if (sizeof(T) == 2 && isOneOf<Layout, C3> && isEmpty(roi)) return zubErrSize;
  if (const ZubResult status = checkWindow(src, dst, length, anchor)) return status;
  if (isEmpty(roi)) return zubOk;

  // Columns of different channels never mix, so a row is treated as width x channels separate
  // elements.
  sumElementColumns(src.from(0, -anchor), dst, {roi.width * Layout::channels, roi.height}, length);
  return zubOk;
}

}  // namespace
}  // namespace zub::box

using namespace zub;
using namespace zub::box;

#define ZUB_AXIS_SUM(name, body, T, Layout)                                              \
  extern "C" ZubResult name(const T* pSrc, int srcStep, float* pDst, int dstStep,        \
                            ZubRoiSize roiSize, int maskSize, int anchor) {              \
    return body<T, Layout>({pSrc, srcStep}, {pDst, dstStep}, roiSize, maskSize, anchor); \
  }

// In the C4 entries the fourth channel is summed like the other three.
ZUB_AXIS_SUM(zubiSumWindowRow_8u32f_C1R, sumRows, u8, C1)
ZUB_AXIS_SUM(zubiSumWindowRow_8u32f_C3R, sumRows, u8, C3)
ZUB_AXIS_SUM(zubiSumWindowRow_8u32f_C4R, sumRows, u8, C4)
ZUB_AXIS_SUM(zubiSumWindowRow_16u32f_C1R, sumRows, u16, C1)
ZUB_AXIS_SUM(zubiSumWindowRow_16u32f_C3R, sumRows, u16, C3)
ZUB_AXIS_SUM(zubiSumWindowRow_16u32f_C4R, sumRows, u16, C4)
ZUB_AXIS_SUM(zubiSumWindowRow_16s32f_C1R, sumRows, s16, C1)
ZUB_AXIS_SUM(zubiSumWindowRow_16s32f_C3R, sumRows, s16, C3)
ZUB_AXIS_SUM(zubiSumWindowRow_16s32f_C4R, sumRows, s16, C4)

ZUB_AXIS_SUM(zubiSumWindowColumn_8u32f_C1R, sumColumns, u8, C1)
ZUB_AXIS_SUM(zubiSumWindowColumn_8u32f_C3R, sumColumns, u8, C3)
ZUB_AXIS_SUM(zubiSumWindowColumn_8u32f_C4R, sumColumns, u8, C4)
ZUB_AXIS_SUM(zubiSumWindowColumn_16u32f_C1R, sumColumns, u16, C1)
ZUB_AXIS_SUM(zubiSumWindowColumn_16u32f_C3R, sumColumns, u16, C3)
ZUB_AXIS_SUM(zubiSumWindowColumn_16u32f_C4R, sumColumns, u16, C4)
ZUB_AXIS_SUM(zubiSumWindowColumn_16s32f_C1R, sumColumns, s16, C1)
ZUB_AXIS_SUM(zubiSumWindowColumn_16s32f_C3R, sumColumns, s16, C3)
ZUB_AXIS_SUM(zubiSumWindowColumn_16s32f_C4R, sumColumns, s16, C4)
