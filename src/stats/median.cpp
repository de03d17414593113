// The median of three planes, pixel by pixel.
#include "core/checks.hpp"
#include "core/pointwise.hpp"
#include "zubip/stats.h"

namespace zub::stats {
namespace {

/// The middle one of three values.
struct Middle {
  // The lesser of a and b is raised to c, then capped by the greater of a and b. For 9, 2 and 5
  // that gives min(max(2, 5), 9) = 5; with c = 12 the cap gives 9.
  ZUB_INLINE Vec<u8> operator()(Vec<u8> a, Vec<u8> b, Vec<u8> c) const {
    return min(max(min(a, b), c), max(a, b));
  }
};

ZubResult median(const u8* const* planes, Index srcStep, Image<u8> dst, Size roi) {
  if (anyNull(planes, dst)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  // The plane pointers are read after the array itself is known not to be null, and a bad size is
  // reported ahead of a null plane.
  if (anyNull(planes[0], planes[1], planes[2])) return zubErrNullPtr;
  return mapPixels<C1>(roi, dst, Middle{}, Source<u8>{planes[0], srcStep},
                       Source<u8>{planes[1], srcStep}, Source<u8>{planes[2], srcStep});
}

}  // namespace
}  // namespace zub::stats

extern "C" ZubResult zubiMedian_8u_P3C1R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                         int dstStep, ZubRoiSize roiSize) {
  return zub::stats::median(pSrc, srcStep, {pDst, dstStep}, roiSize);
}
