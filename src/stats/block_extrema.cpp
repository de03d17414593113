// The least and the greatest value of each block of a grid, and of the whole region.
#include <cmath>

#include "core/checked_size.hpp"
#include "stats/extrema.hpp"
#include "zubip/extrema.h"

namespace zub::stats {
namespace {

/// The width of the blocks whose float rows are taken in plain order in every mode.
constexpr Index wholeRowBlock = 16;

/// The four-lane fold of the mode with both images: it passes over NaN lanes, and between equal
/// lanes the lower one wins.
template <class Order>
f32 foldLanes(const f32 (&lanes)[4]) {
  f32 f = lanes[0];
  for (int k = 1; k < 4; ++k) f = std::isnan(f) ? lanes[k] : Order::keep(lanes[k], f);
  return f;
}

/// One row of a block: r = keep(r, e) in the order of the mode, which for floats decides which
/// NaN or zero the block reports.
template <class Order, class T>
void takeRow(const T* row, Index width, bool plain, T& r) {
  if constexpr (!isFloat<T>) {
    // Exact in any order: in vectors, the lanes past the row holding the running value.
    const Vec<T> start = splat<T>(r);
    Vec<T> acc = start;
    forEachGroup<lanesOf<T>>(width, [&](Index x, auto part) {
      acc = Order::keep(acc, loadRun<1>(row + x, part, start)[0]);
    });
    r = foldLanes(acc, [](Vec<T> a, Vec<T> b) { return Order::keep(a, b); });
    return;
  }
  const auto take = [&](Index x) { r = Order::keep(r, loadElement(row + x)); };
  if (plain) {
    for (Index x = 0; x < width; ++x) take(x);
    return;
  }
  const Index leading = width / 8 * 8;
  for (Index x = 0; x < leading; ++x) take(x);
  for (Index x = width - 1; x >= leading; --x) take(x);
}

/// Both orders at once, the float rows through four lanes each.
template <class T>
void takeRowBoth(const T* row, Index width, bool plain, T& least, T& greatest) {
  if constexpr (!isFloat<T>) {
    takeRow<Least>(row, width, plain, least);
    takeRow<Greatest>(row, width, plain, greatest);
    return;
  }
  Index x = 0;
  if (isFloat<T> && !plain && width >= 4) {
    f32 low[4], high[4];
    std::fill_n(low, 4, least);
    std::fill_n(high, 4, greatest);
    for (; x + 4 <= width; x += 4) {
      for (int k = 0; k < 4; ++k) {
        low[k] = Least::keep(low[k], f32(loadElement(row + x + k)));
        high[k] = Greatest::keep(high[k], f32(loadElement(row + x + k)));
      }
    }
    least = T(foldLanes<Least>(low));
    greatest = T(foldLanes<Greatest>(high));
  }
  for (; x < width; ++x) {
    least = Least::keep(least, loadElement(row + x));
    greatest = Greatest::keep(greatest, loadElement(row + x));
  }
}

/// The extrema of an integer block, exact in any order: in vectors over all its rows, folded once.
/// Lanes past a row hold the block's first element, which is one of its values.
template <class T>
void integerBlock(const T* corner, Index step, Size block, bool wantMin, bool wantMax, T& low,
                  T& high) {
  const Vec<T> first = splat<T>(loadElement(corner));
  Vec<T> least = first, greatest = first;
  for (Index y = 0; y < block.height; ++y) {
    const T* row = advanceBytes(corner, y * step);
    forEachGroup<lanesOf<T>>(block.width, [&](Index x, auto part) {
      const Vec<T> v = loadRun<1>(row + x, part, first)[0];
      if (wantMin) least = min(least, v);
      if (wantMax) greatest = max(greatest, v);
    });
  }
  if (wantMin) low = foldLanes(least, [](Vec<T> a, Vec<T> b) { return min(a, b); });
  if (wantMax) high = foldLanes(greatest, [](Vec<T> a, Vec<T> b) { return max(a, b); });
}

/// The extrema of a float block in vectors, where the order of its visit cannot show: without
/// NaNs and zeros, equal values have equal bits, and every order ends at the same ones. False, with
/// nothing written, where the block holds a NaN or a zero.
bool floatBlockInAnyOrder(const f32* corner, Index step, Size block, f32& low, f32& high) {
  const Vec<f32> first = splat<f32>(loadElement(corner));
  Vec<f32> least = first, greatest = first, telling = zeros<f32>();
  for (Index y = 0; y < block.height; ++y) {
    const f32* row = advanceBytes(corner, y * step);
    forEachGroup<4>(block.width, [&](Index x, auto part) {
      const Vec<f32> v = loadRun<1>(row + x, part, first)[0];
      least = min(least, v), greatest = max(greatest, v);
      telling = telling | isNaN(v) | equal(v, zeros<f32>());
    });
  }
  if (anySet(telling)) return false;
  low = foldLanes(least, [](Vec<f32> a, Vec<f32> b) { return min(a, b); });
  high = foldLanes(greatest, [](Vec<f32> a, Vec<f32> b) { return max(a, b); });
  return true;
}

template <class T>
ZubResult blockMinMax(Source<T> src, Size roi, Image<T> minImage, Image<T> maxImage, Size block,
                      T* globalMin, T* globalMax) {
  if (isNull(src) || (isNull(minImage) && isNull(maxImage))) return zubErrNullPtr;
  if (isBadSize(roi) || isBadSize(block)) return zubErrSize;
  const Index across = (roi.width + block.width - 1) / block.width;
  const Index down = (roi.height + block.height - 1) / block.height;
  if (src.step < roi.width * bytesOf<T>) return zubErrStep;
  if (!isNull(minImage) && minImage.step < across * bytesOf<T>) return zubErrStep;
  if (!isNull(maxImage) && maxImage.step < across * bytesOf<T>) return zubErrStep;

  // An image left out still gives its global extremum, when that is asked for.
  const bool wantMin = !isNull(minImage) || globalMin, wantMax = !isNull(maxImage) || globalMax;
  const bool both = !isNull(minImage) && !isNull(maxImage);
  const bool sixteens = block.width == wholeRowBlock && block.height == wholeRowBlock;
  T least = loadElement(src.data), greatest = least;
  for (Index i = 0; i < down; ++i) {
    const Index top = i * block.height, height = std::min(block.height, roi.height - top);
    for (Index j = 0; j < across; ++j) {
      const Index left = j * block.width, width = std::min(block.width, roi.width - left);
      const T* corner = src.row(top) + left;
      const bool plain = sixteens && width == wholeRowBlock;
      T low = loadElement(corner), high = low;
      if constexpr (!isFloat<T>) {
        integerBlock(corner, src.step, {width, height}, wantMin, wantMax, low, high);
      } else if (!floatBlockInAnyOrder(corner, src.step, {width, height}, low, high)) {
        for (Index y = 0; y < height; ++y) {
          const T* row = advanceBytes(corner, y * src.step);
          if (both) {
            takeRowBoth(row, width, plain, low, high);
          } else {
            if (wantMin) takeRow<Least>(row, width, plain, low);
            if (wantMax) takeRow<Greatest>(row, width, plain, high);
          }
        }
      }
      if (wantMin) least = Least::keep(least, low);
      if (wantMax) greatest = Greatest::keep(greatest, high);
      if (!isNull(minImage)) storeElement(minImage.row(i) + j, low);
      if (!isNull(maxImage)) storeElement(maxImage.row(i) + j, high);
    }
  }
  if (globalMin) storeElement(globalMin, least);
  if (globalMax) storeElement(globalMax, greatest);
  return zubOk;
}

}  // namespace
}  // namespace zub::stats

using namespace zub;
using namespace zub::stats;

#define ZUB_BLOCK_MIN_MAX(name, T)                                                        \
  extern "C" ZubResult name(const T* pSrc, int srcStep, ZubRoiSize roiSize, T* pMinImage, \
                            int minImageStep, T* pMaxImage, int maxImageStep,             \
                            ZubRoiSize blockSize, T* pGlobalMin, T* pGlobalMax) {         \
    return blockMinMax<T>({pSrc, srcStep}, roiSize, {pMinImage, minImageStep},            \
                          {pMaxImage, maxImageStep}, blockSize, pGlobalMin, pGlobalMax);  \
  }

ZUB_BLOCK_MIN_MAX(zubiBlockMinMax_8u_C1R, u8)
ZUB_BLOCK_MIN_MAX(zubiBlockMinMax_16u_C1R, u16)
ZUB_BLOCK_MIN_MAX(zubiBlockMinMax_16s_C1R, s16)
ZUB_BLOCK_MIN_MAX(zubiBlockMinMax_32f_C1R, f32)
