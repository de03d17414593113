// Sums and means of each channel.
#include "core/export.hpp"
#include "stats/exact_sums.hpp"
#include "stats/means.hpp"
#include "zubip/stats.h"

namespace zub::stats {
namespace {

// Adds up integer samples in whole-number totals and converts to double once at the end, so the
// order of the samples has no effect. It checks neither pointers nor size; that is left to the
// callers.
template <class T, class Layout>
void exactSums(Source<T> src, Size roi, f64* sums) {
  constexpr int channels = Layout::channels;
  // There is a total for every channel, alpha included, but only the colours are copied out,
  // because the AC4 callers have room for three results.
  Total totals[channels];
  if constexpr (isOneOf<T, u8> && channels == 1) {
    sumTerms<1>(roi, ByteSums{}, totals, src);
  } else if constexpr (isOneOf<T, s16>) {
    sumTerms<channels>(roi, OffsetSamples{}, totals, src);
    // Each sample was added with the offset on top, so the total is too large by the offset times
    // the pixel count. Samples -3 and 5 with offset k total 2 + 2k, and taking off 2k leaves 2.
    // The product starts from a SignedTotal so that it is formed in that type.
    const SignedTotal offset = SignedTotal{OffsetSamples::offset} * roi.width * roi.height;
    for (int c = 0; c < Layout::colours; ++c) sums[c] = toDouble(SignedTotal(totals[c]) - offset);
    return;
  } else {
    sumTerms<channels>(roi, Magnitudes<T>{}, totals, src);
  }
  for (int c = 0; c < Layout::colours; ++c) sums[c] = toDouble(totals[c]);
}

// Fast float sums: each row in single precision, in a fixed pattern of lanes, then in double.
// Partial loads fill with -0, which leaves every sum as it is.

ZUB_INLINE Vec<f32> part(const f32* at, Index count) {
  return loadRun<1>(at, count, splat<f32>(-0.0f))[0];
}

// The four vectors start afresh in every row, so single-precision rounding builds up over one row
// only. The tail goes to fixed vectors: a row of 31 fills a0 to a3 with 16, a0 and a1 with 8, a2
// with 4, a3 with 2 and a2 with the last one. Changing that assignment changes the rounding of the
// result.
f64 fastSumC1(Source<f32> src, Size roi) {
  f64 even = 0, odd = 0;
  for (Index y = 0; y < roi.height; ++y) {
    const f32* row = src.row(y);
    Vec<f32> a0 = zeros<f32>(), a1 = a0, a2 = a0, a3 = a0;
    Index x = 0, left = roi.width;
    for (; left >= 16; x += 16, left -= 16) {
      a0 += load(row + x);
      a1 += load(row + x + 4);
      a2 += load(row + x + 8);
      a3 += load(row + x + 12);
    }
    if (left >= 8) {
      a0 += load(row + x);
      a1 += load(row + x + 4);
      x += 8, left -= 8;
    }
    if (left >= 4) {
      a2 += load(row + x);
      x += 4, left -= 4;
    }
    if (left >= 2) {
      a3 += part(row + x, 2);
      x += 2, left -= 2;
    }
    // All steps before this one were even, so a single last sample sits in an even column and
    // lands in lane 0, which is counted in the even sum below.
    if (left == 1) a2 += part(row + x, 1);
    const Vec<f32> t = (a0 + a1) + (a2 + a3);
    even += lane<0>(t) + lane<2>(t);
    odd += lane<1>(t) + lane<3>(t);
  }
  return even + odd;
}

// Takes twelve floats, or four pixels, at a time, so that each lane sees one channel throughout a
// row. The lanes are sorted into channels at the end of every row.
void fastSumC3(Source<f32> src, Size roi, f64* sums) {
  f64 total[3] = {};
  for (Index y = 0; y < roi.height; ++y) {
    Vecs<f32, 3> f = {zeros<f32>(), zeros<f32>(), zeros<f32>()};
    forEachRun<3>(
        roi.width * 3, splat<f32>(-0.0f),
        [&](const Vecs<f32, 3>& run) { unrolled<3>([&](auto i) { f[i] += run[i]; }); }, src.row(y));
    f32 l[3][4];
    unrolled<3>([&](auto i) { store(l[i], f[i]); });
    // Lane j of vector i holds element 4i + j of the group, hence channel (i + j) % 3: l[1][2] is
    // element 6, the first channel of the third pixel. The pairs are added in a set order, which
    // fixes the rounding.
    total[0] += (l[0][3] + l[2][1]) + (l[1][2] + l[0][0]);
    total[1] += (l[1][3] + l[0][1]) + (l[2][2] + l[1][0]);
    total[2] += (l[2][3] + l[1][1]) + (l[0][2] + l[2][0]);
  }
  std::copy_n(total, 3, sums);
}

/// Even pixels in one vector, odd ones in another, an odd last pixel with the even ones.
template <int colours>
void fastSumC4(Source<f32> src, Size roi, f64* sums) {
  // These hold the running totals in double, channels 0 and 1 in low, 2 and 3 in high. Each row's
  // float sums are widened before they are added.
  Vec<f64> low = zeros<f64>(), high = zeros<f64>();
  for (Index y = 0; y < roi.height; ++y) {
    const f32* row = src.row(y);
    Vec<f32> even = zeros<f32>(), odd = zeros<f32>();
    Index x = 0;
    for (; x + 2 <= roi.width; x += 2) {
      even += load(row + 4 * x);
      odd += load(row + 4 * x + 4);
    }
    // A pixel is exactly one vector of four floats, so even the odd last pixel needs no partial
    // load.
    if (x < roi.width) even += load(row + 4 * x);
    const Vecs<f64, 2> rowSums = toDouble(even + odd);
    low += rowSums[0];
    high += rowSums[1];
  }
  f64 total[4];
  store(total, low);
  store(total + 2, high);
  // Alpha is summed along with the rest and dropped here when there are three colours, as the
  // output may hold only three values.
  std::copy_n(total, colours, sums);
}

// Accurate float sums: every sample in double precision.

f64 accurateSumC1(Source<f32> src, Size roi) {
  // Lane 0 takes the even columns, lane 1 the odd ones.
  Vec<f64> sums = zeros<f64>();
  // Unlike the fast version, the sums run on across rows, as each sample is already a double when
  // it is added.
  for (Index y = 0; y < roi.height; ++y) {
    const f32* row = src.row(y);
    Index x = 0;
    for (; x + 2 <= roi.width; x += 2) sums += toDouble(Vec<f32>(loadFirst<2>(row + x)))[0];
    // The intrinsic takes the high lane first: the sample goes to lane 0, and lane 1 gets a -0
    // that leaves its sum alone.
    if (x < roi.width) sums += Vec<f64>(_mm_set_pd(-0.0, f64(loadElement(row + x))));
  }
  return lane<1>(sums) + lane<0>(sums);
}

/// One sum for each channel, in order; two channels at a time share a vector.
template <int channels, int colours>
void accurateSums(Source<f32> src, Size roi, f64* sums) {
  // The first two channels go in low. With four colours the other two go in high; with three, the
  // third is read alone, so a C3 row is not read past its end and the alpha of AC4 is never
  // loaded.
  Vec<f64> low = zeros<f64>(), high = low;
  f64 third = 0;
  for (Index y = 0; y < roi.height; ++y) {
    const f32* row = src.row(y);
    for (Index x = 0; x < roi.width; ++x) {
      low += toDouble(Vec<f32>(loadFirst<2>(row + channels * x)))[0];
      if constexpr (colours == 4)
        high += toDouble(Vec<f32>(loadFirst<2>(row + channels * x + 2)))[0];
      else
        third += f64(loadElement(row + channels * x + 2));
    }
  }
  sums[0] = lane<0>(low), sums[1] = lane<1>(low);
  sums[2] = colours == 4 ? lane<0>(high) : third;
  if constexpr (colours == 4) sums[3] = lane<1>(high);
}

// Only the accurate hint selects the sums in double; every other value, the default included,
// takes the fast path. The two can differ in their last digits.
template <class Layout>
void floatSums(Source<f32> src, Size roi, f64* sums, ZubHint hint) {
  constexpr int channels = Layout::channels, colours = Layout::colours;
  if (hint == zubHintAccurate) {
    if constexpr (channels == 1)
      sums[0] = accurateSumC1(src, roi);
    else
      accurateSums<channels, colours>(src, roi, sums);
  } else if constexpr (channels == 1) {
    sums[0] = fastSumC1(src, roi);
  } else if constexpr (channels == 3) {
    fastSumC3(src, roi, sums);
  } else {
    fastSumC4<colours>(src, roi, sums);
  }
}

// Checks the arguments before any pixel is read, and leaves the results untouched on an error.
// Integer types ignore the hint, since their totals are exact.
template <class T, class Layout>
ZubResult sum(Source<T> src, Size roi, f64* sums, ZubHint hint = zubHintNone) {
  if (anyNull(src, sums)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  if constexpr (isFloat<T>)
    floatSums<Layout>(src, roi, sums, hint);
  else
    exactSums<T, Layout>(src, roi, sums);
  return zubOk;
}

/// One channel divides; the others share a reciprocal.
template <class T, class Layout>
ZubResult mean(Source<T> src, Size roi, f64* means, ZubHint hint = zubHintNone) {
  // The sum below writes to a local array, so its own null check would not notice a missing output
  // pointer.
  if (isNull(means)) return zubErrNullPtr;
  f64 sums[4];
  if (const ZubResult status = sum<T, Layout>(src, roi, sums, hint)) return status;
  const f64 pixels = f64(roi.width * roi.height);
  if constexpr (Layout::channels == 1) {
    means[0] = sums[0] / pixels;
  } else {
    // Multiplying by a rounded reciprocal rounds twice where a division rounds once, so the
    // layouts can disagree in the last bit: 49 pixels of value 1 have the mean 1 in one channel,
    // but just under 1 in three.
    const f64 reciprocal = 1.0 / pixels;
    for (int c = 0; c < Layout::colours; ++c) means[c] = sums[c] * reciprocal;
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::stats

using namespace zub;
using namespace zub::stats;

ZubResult zub::owniSum_32f_AC4R(const f32* src, int srcStep, ZubRoiSize roi, f64 sums[3],
                                ZubHint hint) {
  return sum<f32, AC4>({src, srcStep}, roi, sums, hint);
}
ZubResult zub::owniMean_32f_AC4R(const f32* src, int srcStep, ZubRoiSize roi, f64 means[3],
                                 ZubHint hint) {
  return mean<f32, AC4>({src, srcStep}, roi, means, hint);
}
ZubResult zub::owniSum_8u_AC4R(const u8* src, int srcStep, ZubRoiSize roi, f64 sums[3]) {
  return sum<u8, AC4>({src, srcStep}, roi, sums);
}
ZubResult zub::owniSum_16u_AC4R(const u16* src, int srcStep, ZubRoiSize roi, f64 sums[3]) {
  return sum<u16, AC4>({src, srcStep}, roi, sums);
}
ZubResult zub::owniMean_8u_AC4R(const u8* src, int srcStep, ZubRoiSize roi, f64 means[3]) {
  return mean<u8, AC4>({src, srcStep}, roi, means);
}
ZubResult zub::owniMean_16u_AC4R(const u16* src, int srcStep, ZubRoiSize roi, f64 means[3]) {
  return mean<u16, AC4>({src, srcStep}, roi, means);
}
// Goes straight to the exact sums without the checks of the other entry points and returns no
// status, so the caller must pass valid pointers and a size that is not empty.
void zub::owniSumImpl_8u_AC4R(const u8* src, int srcStep, u32 width, u32 height, f64 sums[3]) {
  exactSums<u8, AC4>({src, srcStep}, {width, height}, sums);
}

// The body is either sum or mean, which share a signature, so one macro makes both families of
// exports.
#define ZUB_SUM(name, body, T, Layout)                                                         \
  extern "C" ZubResult name(const T* pSrc, int srcStep, ZubRoiSize roiSize, double* pResult) { \
    return body<T, Layout>({pSrc, srcStep}, roiSize, pResult);                                 \
  }
// The same for float images, whose result depends on the hint that the caller passes on.
#define ZUB_SUM_HINT(name, body, T, Layout)                                                  \
  extern "C" ZubResult name(const T* pSrc, int srcStep, ZubRoiSize roiSize, double* pResult, \
                            ZubHint hint) {                                                  \
    return body<T, Layout>({pSrc, srcStep}, roiSize, pResult, hint);                         \
  }

ZUB_SUM(zubiSum_8u_C1R, sum, u8, C1)
ZUB_SUM(zubiSum_8u_C3R, sum, u8, C3)
ZUB_SUM(zubiSum_8u_C4R, sum, u8, C4)
ZUB_SUM(zubiSum_16u_C1R, sum, u16, C1)
ZUB_SUM(zubiSum_16u_C3R, sum, u16, C3)
ZUB_SUM(zubiSum_16u_C4R, sum, u16, C4)
ZUB_SUM(zubiSum_16s_C1R, sum, s16, C1)
ZUB_SUM(zubiSum_16s_C3R, sum, s16, C3)
ZUB_SUM(zubiSum_16s_C4R, sum, s16, C4)
ZUB_SUM_HINT(zubiSum_32f_C1R, sum, f32, C1)
ZUB_SUM_HINT(zubiSum_32f_C3R, sum, f32, C3)
ZUB_SUM_HINT(zubiSum_32f_C4R, sum, f32, C4)

ZUB_SUM(zubiMean_8u_C1R, mean, u8, C1)
ZUB_SUM(zubiMean_8u_C3R, mean, u8, C3)
ZUB_SUM(zubiMean_8u_C4R, mean, u8, C4)
ZUB_SUM(zubiMean_16u_C1R, mean, u16, C1)
ZUB_SUM(zubiMean_16u_C3R, mean, u16, C3)
ZUB_SUM(zubiMean_16u_C4R, mean, u16, C4)
ZUB_SUM(zubiMean_16s_C1R, mean, s16, C1)
ZUB_SUM(zubiMean_16s_C3R, mean, s16, C3)
ZUB_SUM(zubiMean_16s_C4R, mean, s16, C4)
ZUB_SUM_HINT(zubiMean_32f_C1R, mean, f32, C1)
ZUB_SUM_HINT(zubiMean_32f_C3R, mean, f32, C3)
ZUB_SUM_HINT(zubiMean_32f_C4R, mean, f32, C4)
