// Area averaging of a 4:2:0 tile: each plane through the period tables of the record, luma with
// one byte a pixel and chroma with two. Rows are accumulated into one float row per destination
// row; periods that lie wholly in the tile take the fixed weights of their ratio.
#include <algorithm>
#include <cmath>

#include <immintrin.h>

#include "resize/super/binary.hpp"
#include "resize/super/halving.hpp"
#include "resize/super/ratios.hpp"
#include "resize/yuv/record420.hpp"

namespace zub::yuv {
namespace {

using resize::ratio::Ratio;

struct Plane {
  const u8* src;  ///< addresses source pixel (baseX, baseY)
  int32_t srcStep;
  u8* dst;
  int32_t dstStep;
  int32_t baseX, baseY;
  int channels;
};

/// The last source index that positions x .. x + n - 1 read.
int32_t lastIndex(const Yuv420Axis& axis, int32_t x, int32_t n) {
  const int32_t end = x + n;
  const int32_t start = (end - 1) / axis.dstPeriod * axis.srcPeriod;
  const int32_t at = end % axis.dstPeriod;
  return start + (at != 0 ? axis.index[at * axis.taps - 1] : axis.srcPeriod - 1);
}

void resizePlane(const Yuv420Record& record, const Plane& plane, int32_t x0, int32_t y0, int32_t w,
                 int32_t h, f32* acc) {
  const Yuv420Axis &rows = record.rows, &cols = record.cols;
  const int channels = plane.channels;
  const int32_t c0 = sourceOrigin(record, cols, x0);
  const Index elements = Index(lastIndex(cols, x0, w) - c0 + 1) * channels;
  const Ratio r{cols.srcPeriod, cols.dstPeriod};
  const bool fixed =
      rows.srcPeriod != rows.dstPeriod && cols.srcPeriod <= 10 &&
      (channels == 1 ? resize::ratio::hasFixedWeights<1>(r) : resize::ratio::hasFixedWeights<2>(r));
  const f32 folded = fixed ? resize::ratio::foldedRatio(r) : 0;
  const f32 scale = folded ? f32(rows.dstPeriod) * folded / f32(rows.srcPeriod)
                           : f32(rows.dstPeriod) * f32(cols.dstPeriod) /
                                 (f32(rows.srcPeriod) * f32(cols.srcPeriod));
  const u8* first = plane.src + Index(c0 - plane.baseX) * channels;
  const bool halves =
      rows.srcPeriod == 2 && rows.dstPeriod == 1 && cols.srcPeriod == 2 && cols.dstPeriod == 1;
  if (halves && resize::roundsToNearest()) {
    // Exact in integers, and equal to the float sums rounded to nearest.
    const Source<u8> from{first + Index(2 * y0 - plane.baseY) * plane.srcStep, plane.srcStep};
    const Image<u8> to{plane.dst, plane.dstStep};
    if (channels == 1)
      resize::owniResizeSuperHalve<1>(from, to, Size(w, h));
    else
      resize::owniResizeSuperHalve<2>(from, to, Size(w, h));
    return;
  }
  for (int32_t j = 0; j < h; ++j) {
    const int32_t y = y0 + j;
    const int32_t period = y / rows.dstPeriod, at = y % rows.dstPeriod;
    std::fill(acc, acc + elements, 0.0f);
    for (int t = 0; t < rows.taps; ++t) {
      const f32 weight = rows.weight[at * rows.taps + t];
      if (weight == 0.0f) continue;
      const int32_t row = period * rows.srcPeriod + rows.index[at * rows.taps + t];
      const u8* in = first + Index(row - plane.baseY) * plane.srcStep;
      f32* __restrict into = acc;
      for (Index k = 0; k < elements; ++k) into[k] += weight * f32(in[k]);
    }
    u8* out = plane.dst + Index(j) * plane.dstStep;
    int32_t p = x0 / cols.dstPeriod, q = x0 % cols.dstPeriod;  // the position's period and phase
    for (int32_t i = 0; i < w; ++i, q = q + 1 == cols.dstPeriod ? (++p, 0) : q + 1) {
      const int32_t start = p * cols.srcPeriod - c0;  // the period's first source column in acc
      const bool whole = fixed && p * cols.dstPeriod >= x0 && (p + 1) * cols.dstPeriod <= x0 + w;
      for (int c = 0; c < channels; ++c) {
        f32 sum = 0;
        if (whole) {
          sum = resize::ratio::OneChannel::value(
              r, q, [&](int k) { return acc[Index(start + k) * channels + c]; });
        } else {
          for (int t = 0; t < cols.taps; ++t)
            sum += cols.weight[q * cols.taps + t] *
                   acc[Index(start + cols.index[q * cols.taps + t]) * channels + c];
        }
        // Rounds in the caller's mode; the clamp keeps a sum just above 255 in range.
        out[i * channels + c] =
            u8(_mm_cvtss_si32(_mm_set_ss(std::clamp(sum * scale, 0.0f, 255.0f))));
      }
    }
  }
}

f32* floatsIn(u8* buffer) {
  return reinterpret_cast<f32*>((reinterpret_cast<uintptr_t>(buffer) + 31) & ~uintptr_t(31));
}

}  // namespace
}  // namespace zub::yuv

using namespace zub;
using namespace zub::yuv;

extern "C" ZubResult zubiResizeYUV420Super_8u_P2R(
    const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcUV, int srcUVStep, uint8_t* pDstY,
    int dstYStep, uint8_t* pDstUV, int dstUVStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
    const ZubResizeYUV420Spec* pSpec, uint8_t* pBuffer) {
  const void* pointers[] = {pSrcY, pSrcUV, pDstY, pDstUV, pSpec, pBuffer};
  const Yuv420Record* record = record420At(pSpec);
  if (const ZubResult status =
          checkTile420(pointers, 6, record, zubInterpSuper, dstOffset, dstSize);
      status != zubOk)
    return status;
  const int32_t w = std::min(dstSize.width, record->cols.dst - dstOffset.x);
  const int32_t h = std::min(dstSize.height, record->rows.dst - dstOffset.y);
  const int32_t cx = dstOffset.x / 2, cy = dstOffset.y / 2;
  f32* acc = floatsIn(pBuffer);
  const Plane luma{pSrcY,
                   srcYStep,
                   pDstY,
                   dstYStep,
                   sourceOrigin(*record, record->cols, dstOffset.x) & ~1,
                   sourceOrigin(*record, record->rows, dstOffset.y) & ~1,
                   1};
  resizePlane(*record, luma, dstOffset.x, dstOffset.y, w & ~1, h & ~1, acc);
  const Plane chroma{pSrcUV,
                     srcUVStep,
                     pDstUV,
                     dstUVStep,
                     sourceOrigin(*record, record->cols, cx),
                     sourceOrigin(*record, record->rows, cy),
                     2};
  resizePlane(*record, chroma, cx, cy, w / 2, h / 2, acc);
  return tileStatus420(*record, dstSize);
}
