// Area averaging of a 4:2:0 tile: each plane through the area-averaging driver of the general
// resize, luma with one channel and chroma with two. The record's period tables serve both planes.
#include <algorithm>

#include "resize/super/driver.hpp"
#include "resize/yuv/record420.hpp"

namespace zub::yuv {
namespace {

/// The general resize's view of one axis of a plane that is `halving` times halved.
ZubResizeAxis axisOf(const Yuv420Axis& axis, int halving) {
  ZubResizeAxis out{};
  out.srcLen = axis.src >> halving;
  out.dstLen = axis.dst >> halving;
  out.srcReduced = axis.srcPeriod;
  out.dstReduced = axis.dstPeriod;
  out.index = axis.index;
  out.coef32f = axis.weight;
  out.taps = axis.taps;
  return out;
}

/// One plane's tile. `src` addresses the plane's source pixel `origin`.
template <int channels>
void resizePlane(const Yuv420Record& record, Source<u8> src, Image<u8> dst, Point origin, Rect tile,
                 Arena scratch) {
  const int halving = channels - 1;
  ZubResizeSpec spec{};
  spec.interpolation = zubInterpSuper;
  spec.axisY = axisOf(record.rows, halving);
  spec.axisX = axisOf(record.cols, halving);
  // Moved back to pixel (0, 0), so that the record's indices apply as they are.
  const resize::Tile whole(spec, tile, src.from(-origin.x * channels, -origin.y), dst, scratch);
  // The periods that the tile cuts take the tables, where the fixed weights may differ from them.
  resize::owniResizeSuperUnshifted<u8, channels>(whole, /*tablesInCutPeriods=*/true);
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
  const Index x = dstOffset.x, y = dstOffset.y;
  const Index w = std::min<Index>(dstSize.width, record->cols.dst - x) & ~1;
  const Index h = std::min<Index>(dstSize.height, record->rows.dst - y) & ~1;
  // The luma pointer addresses the first source pixel rounded down to even, the chroma pointer
  // the first source pair itself.
  const Point luma = {sourceOrigin(*record, record->cols, dstOffset.x) & ~1,
                      sourceOrigin(*record, record->rows, dstOffset.y) & ~1};
  const Point chroma = {sourceOrigin(*record, record->cols, dstOffset.x / 2),
                        sourceOrigin(*record, record->rows, dstOffset.y / 2)};
  // Each plane lays the buffer out afresh.
  const Arena scratch(pBuffer, workBufferSize420(*record, dstSize));
  resizePlane<1>(*record, {pSrcY, srcYStep}, {pDstY, dstYStep}, luma, {x, y, w, h}, scratch);
  resizePlane<2>(*record, {pSrcUV, srcUVStep}, {pDstUV, dstUVStep}, chroma,
                 {x / 2, y / 2, w / 2, h / 2}, scratch);
  return tileStatus420(*record, dstSize);
}
