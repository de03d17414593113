// Lanczos resize of a 4:2:0 tile: each plane through the record's per-position indices and
// weights, luma with one byte a sample and chroma with two. Each destination sample sums its rows
// of horizontally weighted taps in single precision, each source row filtered once into a ring
// kept in the work buffer; with a replicated border every tap is
// clamped into the plane, with the border in memory the margin of the lobe count is read.
#include <algorithm>
#include <climits>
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

/// Filters source row `row` across the tile's columns into `out`, w * channels floats.
void filterRow(const Yuv420Record& record, const Plane& plane, int32_t row, int32_t x0, int32_t w,
               bool replicate, f32* out) {
  const Yuv420Axis& cols = record.cols;
  const int taps = cols.taps, reach = record.lobes - 1;
  const u8* in = plane.src + Index(row - plane.originY) * plane.srcStep;
  for (int32_t i = 0; i < w; ++i) {
    const int32_t x = x0 + i;
    const f32* wx = cols.weight + Index(x) * taps;
    for (int c = 0; c < plane.channels; ++c) {
      f32 across = 0;
      for (int k = 0; k < taps; ++k) {
        int32_t col = cols.index[x] - reach + k;
        if (replicate) col = std::clamp(col, 0, plane.width - 1);
        across += wx[k] * f32(in[Index(col - plane.originX) * plane.channels + c]);
      }
      out[Index(i) * plane.channels + c] = across;
    }
  }
}

/// A ring of `taps` filtered rows in the work buffer, keyed by source row.
void resizePlane(const Yuv420Record& record, const Plane& plane, int32_t x0, int32_t y0, int32_t w,
                 int32_t h, bool replicate, u8* buffer) {
  const Yuv420Axis& rows = record.rows;
  const int taps = rows.taps, reach = record.lobes - 1;
  const Index length = Index(w) * plane.channels;
  auto* ring = reinterpret_cast<f32*>((reinterpret_cast<uintptr_t>(buffer) + 31) & ~uintptr_t(31));
  int32_t held[6];
  std::fill(held, held + 6, INT32_MIN);
  for (int32_t j = 0; j < h; ++j) {
    const int32_t y = y0 + j;
    const f32* wy = rows.weight + Index(y) * taps;
    const f32* line[6];
    for (int m = 0; m < taps; ++m) {
      int32_t row = rows.index[y] - reach + m;
      if (replicate) row = std::clamp(row, 0, plane.height - 1);
      // The rows of one position are distinct and lie within `taps` of each other.
      const int slot = ((row % taps) + taps) % taps;
      f32* kept = ring + slot * length;
      if (held[slot] != row) {
        filterRow(record, plane, row, x0, w, replicate, kept);
        held[slot] = row;
      }
      line[m] = kept;
    }
    u8* out = plane.dst + Index(j) * plane.dstStep;
    for (Index e = 0; e < length; ++e) {
      f32 sum = 0;
      for (int m = 0; m < taps; ++m) sum += wy[m] * line[m][e];
      out[e] = u8(std::clamp(std::nearbyint(sum), 0.0f, 255.0f));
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
  resizePlane(*record, luma, dstOffset.x, dstOffset.y, w & ~1, h & ~1, replicate, pBuffer);
  const Plane chroma{pSrcUV,
                     srcUVStep,
                     pDstUV,
                     dstUVStep,
                     sx / 2,
                     sy / 2,
                     record->cols.src / 2,
                     record->rows.src / 2,
                     2};
  resizePlane(*record, chroma, dstOffset.x / 2, dstOffset.y / 2, w / 2, h / 2, replicate, pBuffer);
  return tileStatus420(*record, dstSize);
}
