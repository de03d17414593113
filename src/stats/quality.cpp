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
// The caller's buffer may start anywhere, so qualityIndex skips up to 63 bytes to reach a multiple
// of 64, and the size query adds 64 bytes to pay for that.
constexpr Index bufferAlignment = 64;

/// Rows of the buffer hold this many floats: the width rounded up to 16.
Index rowFloats(Index width) { return roundUp(width, 16); }

// Picks the mean by sample type and layout and writes one double for each colour. Float images
// take the fast hint, so their means come from row sums in single precision. Null pointers and bad
// sizes, which the means report as errors, are ruled out by qualityIndex before the call.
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

/// The deviations of each colour of a row from its mean, in single precision, each colour into its
/// own row of floats. Integer samples become floats exactly.
template <class T, int channels, int colours>
void deviations(const T* row, Index width, const f32* means, f32* const* out) {
  // Here x and count are in pixels, while the load counts elements, hence the factor of channels.
  // For 8-bit samples one plane of 16 pixels widens to four vectors of floats.
  forEachGroup<lanesOf<T>>(width, [&](Index x, auto count) {
    Vecs<T, channels> planes = loadVecs<channels>(row + x * channels, count * channels);
    if constexpr (channels > 1) planes = deinterleave(planes);
    unrolled<colours>([&](auto c) {
      Vecs<f32, sizeof(f32) / sizeof(T)> floats;
      if constexpr (isFloat<T>)
        floats = {planes[c]};
      else
        floats = widen<f32>(planes[c]);
      unrolled<sizeof(f32) / sizeof(T)>([&](auto k) {
        // In a partial group the count left for vector k can exceed four or fall below one: with 5
        // pixels of 8 bits, k = 0, 1, 2 pass 5, 1 and -3. The store has to cope with this whole
        // range.
        store(out[c] + x + 4 * k, floats[k] - splat<f32>(means[c]), count - 4 * k);
      });
    });
  });
}

/// The cross sum and the two sums of squares of two rows of deviations, in single precision.
struct RowProducts {
  f32 cross, first, second;
};

// Adds eight floats at a time into two vectors and the rest into the first one only: for 13
// floats, one round of eight, then groups of four and one. Float addition depends on order, so
// another split would change the last bits of the index.
RowProducts rowProducts(const f32* a, const f32* b, Index count) {
  Vecs<f32, 2> cross = {zeros<f32>(), zeros<f32>()}, first = cross, second = cross;
  Index x = 0;
  for (; x + 8 <= count; x += 8) {
    unrolled<2>([&](auto i) {
      const Vec<f32> u = load(a + x + 4 * i), v = load(b + x + 4 * i);
      cross[i] += u * v, first[i] += u * u, second[i] += v * v;
    });
  }
  forEachGroup<4>(count - x, [&](Index at, auto part) {
    const Vec<f32> u = load(a + x + at, part), v = load(b + x + at, part);
    cross[0] += u * v, first[0] += u * u, second[0] += v * v;
  });
  return {sumOfLanes(cross[0] + cross[1]), sumOfLanes(first[0] + first[1]),
          sumOfLanes(second[0] + second[1])};
}

/// The L2 norm of a row from its sum of squares: the root in double, rounded to single precision.
f32 rowNorm(f32 squares) { return f32(ownSqrt_64f(f64(squares))); }

// Computes 4 * mean1 * mean2 * s12 / ((mean1² + mean2²) * (s11 + s22)). The pixel count would
// divide both the cross sum and the squares, so it cancels and is left out. For samples {1, 3} and
// {2, 6} the means are 2 and 4, s12 is 4, s11 is 2 and s22 is 8, which gives 128 / 200 = 0.64. The
// means need a full pass of their own before any deviation can be formed.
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
  // Rounds the address up to the alignment. A remainder of 16 skips 48 bytes; the outer modulo
  // turns the 64 of an aligned buffer into 0.
  f32* rows = reinterpret_cast<f32*>(
      buffer + (bufferAlignment - reinterpret_cast<std::uintptr_t>(buffer) % bufferAlignment) %
                   bufferAlignment);
  f32 s12[3] = {}, s11[3] = {}, s22[3] = {};
  f32 m1[colours], m2[colours];
  f32 *first[colours], *second[colours];
  for (int c = 0; c < colours; ++c) {
    m1[c] = f32(mean1[c]), m2[c] = f32(mean2[c]);
    // All rows of the first image come before those of the second. Row lengths are multiples of 16
    // floats, or 64 bytes, so each row keeps the alignment of the first. The rows are overwritten
    // for every line of the image.
    first[c] = rows + c * floats, second[c] = rows + (colours + c) * floats;
  }
  for (Index y = 0; y < roi.height; ++y) {
    deviations<T, channels, colours>(a.row(y), roi.width, m1, first);
    deviations<T, channels, colours>(b.row(y), roi.width, m2, second);
    for (int c = 0; c < colours; ++c) {
      const RowProducts sums = rowProducts(first[c], second[c], roi.width);
      s12[c] += sums.cross;
      // Squared norms, not sums of squares.
      const f32 norm1 = rowNorm(sums.first), norm2 = rowNorm(sums.second);
      // Rounding the root and squaring it again can change the value: a sum of 2 has the norm
      // 1.4142135, whose square is 1.9999999 in single precision.
      s11[c] += norm1 * norm1;
      s22[c] += norm2 * norm2;
    }
  }
  bool failed = false;
  for (int c = 0; c < colours; ++c) {
    const f32 s = s11[c] + s22[c];
    const f64 denominator = (mean1[c] * mean1[c] + mean2[c] * mean2[c]) * f64(s);
    // Two flat images have no deviations, so their denominator is 0 and they fail even when they
    // are identical. A NaN denominator fails the comparison too and lands in the same branch. The
    // other channels still get their index, though the status reports the failure.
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
  // The height does not matter beyond the size check, since one set of rows serves all lines. A
  // width of 17 rounds up to 32 floats, so one channel needs 32 * 8 + 64 = 320 bytes.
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
