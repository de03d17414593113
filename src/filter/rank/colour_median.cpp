// The colour median: the pixel of a window whose colour lies closest to all the others.
#include <cmath>

#include "core/checks.hpp"
#include "zubip/rank.h"

namespace zub::rank {
namespace {

/// The city-block distance of two colours: exact for integers, and in the order
/// (|d0| + |d1|) + |d2| for floats.
template <class T>
auto distance(const T* p, const T* q) {
  const auto at = [](const T* pixel, int c) { return loadElement(pixel + c); };
  if constexpr (isFloat<T>) {
    return (std::fabs(at(p, 0) - at(q, 0)) + std::fabs(at(p, 1) - at(q, 1))) +
           std::fabs(at(p, 2) - at(q, 2));
  } else {
    int sum = 0;
    for (int c = 0; c < 3; ++c) sum += std::abs(int(at(p, c)) - int(at(q, c)));
    return sum;
  }
}

/// Each window's sums are formed afresh, so that a value which has left the window can no longer
/// sway the choice.
template <class T, class Layout, int reach>
void chooseColours(Source<T> windows, Image<T> dst, Size roi) {
  constexpr int side = 2 * reach + 1, count = side * side;
  using Sum = decltype(distance<T>(nullptr, nullptr));
  for (Index y = 0; y < roi.height; ++y) {
    for (Index x = 0; x < roi.width; ++x) {
      const T* pixels[count];
      for (int k = 0; k < count; ++k) {
        pixels[k] = windows.row(y + k / side) + (x + k % side) * Layout::channels;
      }
      Sum sums[count] = {};
      for (int k = 0; k < count; ++k) {
        for (int m = k + 1; m < count; ++m) {
          const Sum d = distance(pixels[k], pixels[m]);
          sums[k] += d;
          sums[m] += d;
        }
      }
      // Ties go to the first position in row-major order.
      int best = 0;
      for (int k = 1; k < count; ++k) {
        if (sums[k] < sums[best]) best = k;
      }
      T* out = dst.row(y) + x * Layout::channels;
      for (int c = 0; c < 3; ++c) storeElement(out + c, loadElement(pixels[best] + c));
    }
  }
}

template <class T, class Layout>
ZubResult colourMedian(Source<T> src, Image<T> dst, Size roi, ZubMaskSize mask) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (isEmpty(roi)) return zubErrSize;
  if (anyStepBelow(1, src, dst)) return zubErrStep;
  if (mask != zubMask3x3 && mask != zubMask5x5) return zubErrMaskSize;
  if (mask == zubMask3x3) {
    chooseColours<T, Layout, 1>(src.from(-Layout::channels, -1), dst, roi);
  } else {
    chooseColours<T, Layout, 2>(src.from(-2 * Layout::channels, -2), dst, roi);
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::rank

using namespace zub;
using namespace zub::rank;

#define ZUB_COLOUR_MEDIAN(name, T, Layout)                                                        \
  extern "C" ZubResult name(const T* pSrc, int srcStep, T* pDst, int dstStep, ZubRoiSize roiSize, \
                            ZubMaskSize mask) {                                                   \
    return colourMedian<T, Layout>({pSrc, srcStep}, {pDst, dstStep}, roiSize, mask);              \
  }

ZUB_COLOUR_MEDIAN(zubiFilterMedianColor_8u_C3R, u8, C3)
ZUB_COLOUR_MEDIAN(zubiFilterMedianColor_8u_AC4R, u8, AC4)
ZUB_COLOUR_MEDIAN(zubiFilterMedianColor_16s_C3R, s16, C3)
ZUB_COLOUR_MEDIAN(zubiFilterMedianColor_16s_AC4R, s16, AC4)
ZUB_COLOUR_MEDIAN(zubiFilterMedianColor_32f_C3R, f32, C3)
ZUB_COLOUR_MEDIAN(zubiFilterMedianColor_32f_AC4R, f32, AC4)
