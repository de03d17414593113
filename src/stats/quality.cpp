// The universal quality index of two images, over the whole region.
#include <bit>

#include "core/checked_size.hpp"
#include "stats/means.hpp"
#include "stats/reduce.hpp"
#include "vector/scalar.hpp"
#include "zubip/stats.h"

namespace zub::stats {
namespace {

/// The least denominator, the single-precision epsilon.
constexpr f64 leastDenominator = 0x1p-23;
/// The NaN of a channel whose denominator is too small.
constexpr u32 failedIndex = 0xFFC00000;
constexpr Index bufferAlignment = 64;

/// Rows of the buffer hold this many floats: the width rounded up to 16.
Index rowFloats(Index width) { return roundUp(width, 16); }

template <class T, class Layout>
ZubResult meansOf(Source<T> src, Size roi, f64* means) {
  const ZubRoiSize size = {int(roi.width), int(roi.height)};
  const int step = int(src.step);
  if constexpr (isOneOf<T, u8>) {
    if constexpr (Layout::channels == 1) return zubiMean_8u_C1R(src.data, step, size, means);
    if constexpr (Layout::channels == 3) return zubiMean_8u_C3R(src.data, step, size, means);
    if constexpr (Layout::channels == 4) return owniMean_8u_AC4R(src.data, step, size, means);
  } else if constexpr (isOneOf<T, u16>) {
    if constexpr (Layout::channels == 1) return zubiMean_16u_C1R(src.data, step, size, means);
    if constexpr (Layout::channels == 3) return zubiMean_16u_C3R(src.data, step, size, means);
    if constexpr (Layout::channels == 4) return owniMean_16u_AC4R(src.data, step, size, means);
  } else {
    if constexpr (Layout::channels == 1)
      return zubiMean_32f_C1R(src.data, step, size, means, zubHintFast);
    if constexpr (Layout::channels == 3)
      return zubiMean_32f_C3R(src.data, step, size, means, zubHintFast);
    if constexpr (Layout::channels == 4)
      return owniMean_32f_AC4R(src.data, step, size, means, zubHintFast);
  }
}

/// Four elements as floats, exactly.
template <class T>
ZUB_INLINE Vec<f32> floatsAt(const T* at) {
  if constexpr (isFloat<T>)
    return load(at);
  else
    return toFloat(extend<s32>(Vec<T>(loadFirst<4>(at))));
}

/// The deviations of one channel of a row from the mean, in single precision.
template <class T>
void deviations(const T* row, int channels, Index width, f32 mean, f32* out) {
  Index x = 0;
  if (channels == 1) {
    for (; x + 4 <= width; x += 4) store(out + x, floatsAt(row + x) - splat<f32>(mean));
  }
  for (; x < width; ++x) out[x] = f32(loadElement(row + x * channels)) - mean;
}

/// Sums in single precision, in four lanes.
f32 dotProduct(const f32* a, const f32* b, Index count) {
  Vec<f32> sum = zeros<f32>();
  forEachGroup<4>(count, [&](Index x, auto part) { sum += load(a + x, part) * load(b + x, part); });
  return sumOfLanes(sum);
}

/// The L2 norm of a row: the sum of squares in single precision, its root in double, rounded.
f32 rowNorm(const f32* a, Index count) { return f32(ownSqrt_64f(f64(dotProduct(a, a, count)))); }

template <class T, class Layout>
ZubResult qualityIndex(Source<T> a, Source<T> b, Size roi, f32* index, u8* buffer) {
  if (anyNull(a, b, index, buffer)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  if (anyStepBelow(1, a, b)) return zubErrStep;
  constexpr int channels = Layout::channels, colours = Layout::colours;
  f64 mean1[4], mean2[4];
  meansOf<T, Layout>(a, roi, mean1);
  meansOf<T, Layout>(b, roi, mean2);

  const Index floats = rowFloats(roi.width);
  f32* rows = reinterpret_cast<f32*>(
      buffer + (bufferAlignment - reinterpret_cast<std::uintptr_t>(buffer) % bufferAlignment) %
                   bufferAlignment);
  f32 s12[3] = {}, s11[3] = {}, s22[3] = {};
  for (Index y = 0; y < roi.height; ++y) {
    for (int c = 0; c < colours; ++c) {
      f32* first = rows + c * floats;
      f32* second = rows + (colours + c) * floats;
      deviations(a.row(y) + c, channels, roi.width, f32(mean1[c]), first);
      deviations(b.row(y) + c, channels, roi.width, f32(mean2[c]), second);
      s12[c] += dotProduct(first, second, roi.width);
      // Squared norms, not sums of squares.
      const f32 norm1 = rowNorm(first, roi.width), norm2 = rowNorm(second, roi.width);
      s11[c] += norm1 * norm1;
      s22[c] += norm2 * norm2;
    }
  }
  bool failed = false;
  for (int c = 0; c < colours; ++c) {
    const f32 s = s11[c] + s22[c];
    const f64 denominator = (mean1[c] * mean1[c] + mean2[c] * mean2[c]) * f64(s);
    if (denominator >= leastDenominator) {
      index[c] = f32(4.0 * mean1[c] * mean2[c] * f64(s12[c]) / denominator);
    } else {
      index[c] = std::bit_cast<f32>(failedIndex);
      failed = true;
    }
  }
  return failed ? zubErrQualityIndex : zubOk;
}

}  // namespace
}  // namespace zub::stats

using namespace zub;
using namespace zub::stats;

extern "C" ZubResult zubiQualityIndexGetBufferSize(ZubDataType dataType, ZubChannelCode channel,
                                                   ZubRoiSize roiSize, int* pBufferSize) {
  if (isNull(pBufferSize)) return zubErrNullPtr;
  if (isBadSize(roiSize)) return zubErrSize;
  if (dataType != zubType8u && dataType != zubType16u && dataType != zubType32f)
    return zubErrDataType;
  // Bytes for each float of a row: two sources, and for three channels rows to split them in.
  Index perFloat;
  if (channel == zubChannelsC1)
    perFloat = 8;
  else if (channel == zubChannelsC3 || channel == zubChannelsAC4)
    perFloat = dataType == zubType8u ? 27 : dataType == zubType16u ? 30 : 24;
  else
    return zubErrChannel;
  return reportSize(CheckedSize(rowFloats(roiSize.width)) * perFloat + bufferAlignment,
                    pBufferSize);
}

#define ZUB_QUALITY_INDEX(name, T, Layout)                                                       \
  extern "C" ZubResult name(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step,          \
                            ZubRoiSize roiSize, float* pQualityIndex, uint8_t* pBuffer) {        \
    return qualityIndex<T, Layout>({pSrc1, src1Step}, {pSrc2, src2Step}, roiSize, pQualityIndex, \
                                   pBuffer);                                                     \
  }

ZUB_QUALITY_INDEX(zubiQualityIndex_8u32f_C1R, u8, C1)
ZUB_QUALITY_INDEX(zubiQualityIndex_8u32f_C3R, u8, C3)
ZUB_QUALITY_INDEX(zubiQualityIndex_8u32f_AC4R, u8, AC4)
ZUB_QUALITY_INDEX(zubiQualityIndex_16u32f_C1R, u16, C1)
ZUB_QUALITY_INDEX(zubiQualityIndex_16u32f_C3R, u16, C3)
ZUB_QUALITY_INDEX(zubiQualityIndex_16u32f_AC4R, u16, AC4)
ZUB_QUALITY_INDEX(zubiQualityIndex_32f_C1R, f32, C1)
ZUB_QUALITY_INDEX(zubiQualityIndex_32f_C3R, f32, C3)
ZUB_QUALITY_INDEX(zubiQualityIndex_32f_AC4R, f32, AC4)
