// Lanczos resize of a 4:2:0 tile: each plane through the separable resampler of the general resize,
// luma with one byte a sample and chroma with two. The record's tables serve both planes; the
// rows and columns whose taps leave the plane form edge strips, unless the border is in memory.
#include <algorithm>

#include "resize/separable.hpp"
#include "resize/yuv/record420.hpp"

namespace zub::yuv {
namespace {

/// `count` positions of an axis from `first`, in a plane whose source is `srcLen` long and whose
/// destination `dstLen`. The edge counts of the record hold for both planes.
resize::TileAxis<f32> tileAxis(const Yuv420Axis& axis, Index first, Index count, Index srcLen,
                               Index dstLen, bool replicate) {
  const resize::TapTable<f32> table = {count, axis.index + first, axis.weight + first * axis.taps,
                                       axis.taps};
  if (!replicate) return {table, srcLen, 0, 0};
  const Index after = dstLen - (first + count);
  return {table, srcLen, std::clamp<Index>(axis.low - first, 0, count),
          std::clamp<Index>(axis.high - after, 0, count)};
}

/// One plane's tile. `src` addresses the plane's source pixel (originX, originY); `halving` is 1
/// for chroma.
template <int channels>
void resizePlane(const Yuv420Record& record, Source<u8> src, Image<u8> dst, Point origin, Rect tile,
                 int halving, bool replicate, Arena scratch) {
  const Yuv420Axis &rows = record.rows, &cols = record.cols;
  // Moved back to pixel (0, 0), so that the record's indices apply as they are.
  const Source<u8> whole = src.from(-origin.x * channels, -origin.y);
  const auto rowAxis =
      tileAxis(rows, tile.y, tile.height, rows.src >> halving, rows.dst >> halving, replicate);
  const auto colAxis =
      tileAxis(cols, tile.x, tile.width, cols.src >> halving, cols.dst >> halving, replicate);
  if (record.lobes == 2)
    resize::resampleTile<u8, channels, 4>(whole, dst, rowAxis, colAxis, zubBorderReplicate,
                                          scratch);
  else
    resize::resampleTile<u8, channels, 6>(whole, dst, rowAxis, colAxis, zubBorderReplicate,
                                          scratch);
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
  const Index x = dstOffset.x, y = dstOffset.y;
  const Index w = std::min<Index>(dstSize.width, record->cols.dst - x) & ~1;
  const Index h = std::min<Index>(dstSize.height, record->rows.dst - y) & ~1;
  const Point origin = {sourceOrigin(*record, record->cols, dstOffset.x) & ~1,
                        sourceOrigin(*record, record->rows, dstOffset.y) & ~1};
  // The chroma pass uses the buffer again from its start.
  const Arena scratch(pBuffer, workBufferSize420(*record, dstSize));
  resizePlane<1>(*record, {pSrcY, srcYStep}, {pDstY, dstYStep}, origin, {x, y, w, h}, 0, replicate,
                 scratch);
  resizePlane<2>(*record, {pSrcUV, srcUVStep}, {pDstUV, dstUVStep}, {origin.x / 2, origin.y / 2},
                 {x / 2, y / 2, w / 2, h / 2}, 1, replicate, scratch);
  return tileStatus420(*record, dstSize);
}
