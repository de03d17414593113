// The medians that read their border from memory: cross-shaped masks, the weighted-centre 3 by 3
// median, and the medians of float pixels placed by an anchor.
#include "core/checked_size.hpp"
#include "core/checks.hpp"
#include "filter/rank/median_kernels.hpp"
#include "zubip/rank.h"

namespace zub::rank {
namespace {

/// A cross of arms `reach` long, in pixels from the top left corner of its square.
template <int reach>
struct CrossShape {
  // A reach of 2 gives a side of 5 and a count of 9: four arms of two pixels and one centre, which
  // the row and the column share.
  static constexpr int side = 2 * reach + 1;
  static constexpr int count = 4 * reach + 1;
  static constexpr int rows = side;
  // Offsets are listed row by row, so a reach of 1 gives (1,0), (0,1), (1,1), (2,1), (1,2). The
  // condition must pick exactly `count` cells, because a surplus one would write past the array
  // and stop the constant evaluation.
  static constexpr auto at = [] {
    std::array<std::array<int, 2>, count> offsets{};
    int i = 0;
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        if (x == reach || y == reach) offsets[i++] = {x, y};
      }
    }
    return offsets;
  }();
};

// The source is moved up and left by the mask's reach, so that offsets counted from the square's
// corner centre the cross on the output pixel. The caller must therefore own one or two readable
// pixels around the region, depending on the mask.
template <class T, class Layout>
ZubResult medianCross(Source<T> src, Image<T> dst, Size roi, ZubMaskSize mask) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (isEmpty(roi)) return zubErrSize;
  if (anyStepBelow(1, src, dst)) return zubErrStep;
  if (mask != zubMask3x3 && mask != zubMask5x5) return zubErrMaskSize;
  if (mask == zubMask3x3) {
    medianByNetwork<CrossShape<1>, Layout>(src.from(-Layout::channels, -1), dst, roi);
  } else {
    // Horizontal moves count elements, not pixels, hence the factor of the channels; vertical ones
    // count rows.
    medianByNetwork<CrossShape<2>, Layout>(src.from(-2 * Layout::channels, -2), dst, roi);
  }
  return zubOk;
}

/// The weighted-centre median is the centre limited to the range between two of its eight
/// neighbours in order: the ((9 - w) / 2)-th and the ((9 + w) / 2)-th, counted from 1.
template <int weight>
void limitCentre(Source<u8> windows, Image<u8> dst, Size roi) {
  forEachWindowVector<RectangleShape<3, 3>, C1>(
      windows, dst, roi, [](const Vec<u8>* values) __attribute__((always_inline)) {
        // Value 4 is the centre of the nine and stays out of the sort, since it is the one being
        // limited.
        Vec<u8> around[8] = {values[0], values[1], values[2], values[3],
                             values[5], values[6], values[7], values[8]};
        sort8(around);
        // With weight 3 the bounds are the 3rd and 6th neighbours, indices 2 and 5. Three centres
        // and eight neighbours make 11 values, whose median is the 6th: a centre below the 3rd
        // neighbour puts its three copies and two neighbours ahead of it, so that neighbour is the
        // result.
        const Vec<u8> low = around[(9 - weight) / 2 - 1], high = around[(9 + weight) / 2 - 1];
        return min(max(values[4], low), high);
      });
}

// An even weight has no middle value to pick, so it is lowered to the odd one below it and
// reported by a warning, after the image has been filtered.
ZubResult medianWeightedCentre(Source<u8> src, Image<u8> dst, Size roi, int weight) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (isEmpty(roi)) return zubErrSize;
  if (anyStepBelow(1, src, dst)) return zubErrStep;
  if (weight < 1) return zubErrWeight;

  const Source<u8> windows = src.from(-1, -1);
  // Weight 4 runs as 3 and weight 8 as 7, while 10 becomes 9 and takes the default.
  switch (weight % 2 == 0 ? weight - 1 : weight) {
    case 1: medianByNetwork<RectangleShape<3, 3>, C1>(windows, dst, roi); break;
    case 3: limitCentre<3>(windows, dst, roi); break;
    case 5: limitCentre<5>(windows, dst, roi); break;
    case 7: limitCentre<7>(windows, dst, roi); break;
    // From weight 9 on the centre holds more than half of the values, at least 9 of 17, so it is
    // the median itself and the row is copied from `src`, not from the shifted `windows`.
    default:
      for (Index y = 0; y < roi.height; ++y) std::memcpy(dst.row(y), src.row(y), size_t(roi.width));
  }
  return weight % 2 == 0 ? zubWarnEvenWeight : zubOk;
}

// A negative odd side fails too, as its remainder is -1.
bool isOdd(Size mask) { return mask.width % 2 == 1 && mask.height % 2 == 1; }

/// 64f checks the buffer first and the row length never; 32f wants the buffer only for large
/// masks, and a source row long enough for the windows.
template <class Float, class Layout>
ZubResult medianAnchored(Source<Float> src, Image<Float> dst, Size roi, Size mask, Point anchor,
                         u8* buffer) {
  constexpr bool isDouble = isOneOf<Float, f64>;
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (isDouble && isNull(buffer)) return zubErrNullPtr;
  if (isEmpty(roi)) return zubErrSize;
  if (anyStepBelow(1, src, dst)) return zubErrStep;
  if (isEmpty(mask) || !isOdd(mask)) return zubErrMaskSize;
  const bool anchorInside =
      anchor.x >= 0 && anchor.x < mask.width && anchor.y >= 0 && anchor.y < mask.height;
  if (!anchorInside) return zubErrAnchor;
  // Bytes that the windows of one row span: a 32f C3 region 10 wide under a mask 5 wide needs (10
  // + 4) * 3 * 4 = 168.
  const CheckedSize windowRow =
      (CheckedSize(roi.width) + mask.width - 1) * Layout::channels * bytesOf<Float>;
  if (!isDouble && src.step < windowRow.value()) return zubErrStep;

  // A 32f 1x1 mask is a plain copy, whose rows lie the caller's steps apart; the filters address
  // rows in whole elements.
  if (!isDouble && mask == Size{1, 1}) {
    for (Index y = 0; y < roi.height; ++y) {
      std::memcpy(dst.row(y), src.row(y), size_t(roi.width * Layout::channels * bytesOf<Float>));
    }
    return zubOk;
  }
  // This must follow the plain copy, which uses the exact byte steps. A 32f step of 170 becomes
  // 168; the span checked above is a multiple of the element size, so rounding never takes a 32f
  // source row below it.
  src.step -= src.step % bytesOf<Float>;
  dst.step -= dst.step % bytesOf<Float>;
  // The anchor is the mask cell that lies on the output pixel, so anchor (0, 0) moves nothing and
  // (2, 2) starts each window two pixels up and left.
  const Source<Float> windows = src.from(-anchor.x * Layout::channels, -anchor.y);
  const auto network = [&]<class Shape>(Shape) {
    medianByNetwork<Shape, Layout>(windows, dst, roi);
  };
  // Masks with a fixed shape are done by a network and need no scratch; the others fall through to
  // the selection that works in `buffer`.
  if (forSmallShape(mask, network)) return zubOk;
  if (!isDouble && isNull(buffer)) return zubErrNullPtr;
  medianByOrderKeys<Layout>(windows, dst, roi, mask, reinterpret_cast<Bits<Float>*>(buffer));
  return zubOk;
}

// Only the mask's area sets the size; the region and the channels are just validated. A 5x5 mask
// takes 25 * 4 = 100 bytes for 32f.
template <class Float>
ZubResult getBufferSize(Size roi, Size mask, int channels, int* size) {
  if (isNull(size)) return zubErrNullPtr;
  if (isEmpty(roi)) return zubErrSize;
  if (isEmpty(mask) || !isOdd(mask)) return zubErrMaskSize;
  if (channels != 1 && channels != 3 && channels != 4) return zubErrNumChannels;
  const CheckedSize count = CheckedSize(mask.width) * mask.height;
  if constexpr (isOneOf<Float, f32>) return reportSize(count * 4, size);
  // The order of operations rounds down to 16 before the constant is added: 25 elements give 3400,
  // then 3392, then 3600 bytes.
  return reportSize(count * 136 / 16 * 16 + 208, size);
}

}  // namespace
}  // namespace zub::rank

using namespace zub;
using namespace zub::rank;

// The braces pair each pointer with its step in bytes, and the layout fixes the channel count at
// compile time.
#define ZUB_MEDIAN_CROSS(name, T, Layout)                                              \
  extern "C" ZubResult name(const T* pSrc, int srcStep, T* pDst, int dstStep,          \
                            ZubRoiSize dstRoiSize, ZubMaskSize mask) {                 \
    return medianCross<T, Layout>({pSrc, srcStep}, {pDst, dstStep}, dstRoiSize, mask); \
  }

ZUB_MEDIAN_CROSS(zubiFilterMedianCross_8u_C1R, u8, C1)
ZUB_MEDIAN_CROSS(zubiFilterMedianCross_8u_C3R, u8, C3)
ZUB_MEDIAN_CROSS(zubiFilterMedianCross_8u_AC4R, u8, AC4)
ZUB_MEDIAN_CROSS(zubiFilterMedianCross_16u_C1R, u16, C1)
ZUB_MEDIAN_CROSS(zubiFilterMedianCross_16u_C3R, u16, C3)
ZUB_MEDIAN_CROSS(zubiFilterMedianCross_16u_AC4R, u16, AC4)
ZUB_MEDIAN_CROSS(zubiFilterMedianCross_16s_C1R, s16, C1)
ZUB_MEDIAN_CROSS(zubiFilterMedianCross_16s_C3R, s16, C3)
ZUB_MEDIAN_CROSS(zubiFilterMedianCross_16s_AC4R, s16, AC4)

extern "C" ZubResult zubiFilterMedianWeightedCenter3x3_8u_C1R(const uint8_t* pSrc, int srcStep,
                                                              uint8_t* pDst, int dstStep,
                                                              ZubRoiSize dstRoiSize, int weight) {
  return medianWeightedCentre({pSrc, srcStep}, {pDst, dstStep}, dstRoiSize, weight);
}

#define ZUB_MEDIAN_ANCHORED(name, Float, Layout)                                                 \
  extern "C" ZubResult name(const Float* pSrc, int srcStep, Float* pDst, int dstStep,            \
                            ZubRoiSize dstRoiSize, ZubRoiSize maskSize, ZubRoiPoint anchor,      \
                            uint8_t* pBuffer) {                                                  \
    return medianAnchored<Float, Layout>({pSrc, srcStep}, {pDst, dstStep}, dstRoiSize, maskSize, \
                                         anchor, pBuffer);                                       \
  }

ZUB_MEDIAN_ANCHORED(zubiFilterMedian_32f_C3R, f32, C3)
ZUB_MEDIAN_ANCHORED(zubiFilterMedian_32f_C4R, f32, C4)
ZUB_MEDIAN_ANCHORED(zubiFilterMedian_64f_C1R, f64, C1)

extern "C" ZubResult zubiFilterMedianGetBufferSize_32f(ZubRoiSize dstRoiSize, ZubRoiSize maskSize,
                                                       int numChannels, int* pBufferSize) {
  return getBufferSize<f32>(dstRoiSize, maskSize, numChannels, pBufferSize);
}

extern "C" ZubResult zubiFilterMedianGetBufferSize_64f(ZubRoiSize dstRoiSize, ZubRoiSize maskSize,
                                                       int numChannels, int* pBufferSize) {
  return getBufferSize<f64>(dstRoiSize, maskSize, numChannels, pBufferSize);
}
