// Lanczos resize of a 4:2:0 tile: each plane through the record's per-position indices and
// weights, luma with one byte a sample and chroma with two. Each destination sample sums its rows
// of horizontally weighted taps in single precision; with a replicated border every tap is
// clamped into the plane, with the border in memory the margin of the lobe count is read.
#include <algorithm>
#include <cmath>

#include "resize/yuv/record420.hpp"

namespace zub::yuv {
namespace {

struct Plane {
  const u8* src;  ///< addresses source sample (originX, originY)
  int32_t srcStep;
  u8* dst;
  int32_t dstStep;
  int32_t originX, originY;
  int32_t width, height;  ///< of the source plane
  int channels;
};

void resizePlane(const Yuv420Record& record, const Plane& plane, int32_t x0, int32_t y0, int32_t w,
                 int32_t h, bool replicate) {
  const Yuv420Axis &rows = record.rows, &cols = record.cols;
  const int taps = rows.taps, reach = record.lobes - 1;
  const auto clampTo = [&](int32_t i, int32_t last) {
    return replicate ? std::clamp(i, 0, last) : i;
  };
  for (int32_t j = 0; j < h; ++j) {
    const int32_t y = y0 + j;
    const f32* wy = rows.weight + Index(y) * taps;
    u8* out = plane.dst + Index(j) * plane.dstStep;
    for (int32_t i = 0; i < w; ++i) {
      const int32_t x = x0 + i;
      const f32* wx = cols.weight + Index(x) * taps;
      for (int c = 0; c < plane.channels; ++c) {
        f32 sum = 0;
        for (int m = 0; m < taps; ++m) {
          const int32_t row = clampTo(rows.index[y] - reach + m, plane.height - 1);
          const u8* in = plane.src + Index(row - plane.originY) * plane.srcStep;
          f32 across = 0;
          for (int k = 0; k < taps; ++k) {
            const int32_t col = clampTo(cols.index[x] - reach + k, plane.width - 1);
            across += wx[k] * f32(in[Index(col - plane.originX) * plane.channels + c]);
          }
          sum += wy[m] * across;
        }
        out[i * plane.channels + c] = u8(std::clamp(std::nearbyint(sum), 0.0f, 255.0f));
      }
    }
  }
}

}  // namespace
}  // namespace zub::yuv

using namespace zub;
using namespace zub::yuv;

extern "C" ZubResult zubiResizeYUV420Lanczos_8u_P2R(
    const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcUV, int srcUVStep, uint8_t* pDstY,
    int dstYStep, uint8_t* pDstUV, int dstUVStep, ZubRoiPoint dstOffset, ZubRoiSize dstSize,
    ZubBorderType border, const uint8_t*, const ZubResizeYUV420Spec* pSpec, uint8_t* pBuffer) {
  const void* pointers[] = {pSrcY, pSrcUV, pDstY, pDstUV, pSpec, pBuffer};
  const Yuv420Record* record = record420At(pSpec);
  if (const ZubResult status =
          checkTile420(pointers, 6, record, zubInterpLanczos, dstOffset, dstSize);
      status != zubOk)
    return status;
  const int32_t type = int32_t(border);
  if (type > 255 || ((type & 0xFF) != 1 && (type & 0xFF) != 0xF0)) return zubErrBorder;
  const bool replicate = (type & 0xFF) == 1;
  const int32_t w = std::min(dstSize.width, record->cols.dst - dstOffset.x);
  const int32_t h = std::min(dstSize.height, record->rows.dst - dstOffset.y);
  const int32_t sx = sourceOrigin(*record, record->cols, dstOffset.x) & ~1;
  const int32_t sy = sourceOrigin(*record, record->rows, dstOffset.y) & ~1;
  const Plane luma{pSrcY, srcYStep, pDstY, dstYStep, sx, sy, record->cols.src, record->rows.src, 1};
  resizePlane(*record, luma, dstOffset.x, dstOffset.y, w & ~1, h & ~1, replicate);
  const Plane chroma{pSrcUV,
                     srcUVStep,
                     pDstUV,
                     dstUVStep,
                     sx / 2,
                     sy / 2,
                     record->cols.src / 2,
                     record->rows.src / 2,
                     2};
  resizePlane(*record, chroma, dstOffset.x / 2, dstOffset.y / 2, w / 2, h / 2, replicate);
  return tileStatus420(*record, dstSize);
}
