// The linear, cubic and Lanczos operations.
#include "resize/average.hpp"
#include "resize/entry.hpp"
#include "resize/separable.hpp"
#include "resize/strips.hpp"

namespace zub::resize {
namespace {

// Describes one axis of a tile: the run of table entries the tile covers, the full source length,
// and the strips at its low and high ends.
template <class Weight>
TileAxis<Weight> tileAxis(const ZubResizeAxis& axis, int weightsEach, Index first, Index count,
                          Strips strips) {
  // The view starts as the table of the whole destination and is then cut to the tile, so
  // weightsEach must be the true spacing of the weights. With two for each entry, those of entry
  // 10 are at 20 and 21.
  const TapTable<Weight> whole = {axis.dstLen, axis.index, weightTable<Weight>(axis), weightsEach};
  return {whole.slice(first, count), axis.srcLen, strips.low, strips.high};
}

// Joins the tables of the record to the tile and runs the filter. Weight must be the precision the
// record was built with, since it selects which table pointer is read.
template <class T, int channels, int taps, class Weight>
void resampleWith(const Tile& tile, ZubBorderType border) {
  // Linear rows store only the weight of the second tap, in each precision. Longer filters store
  // one weight for each tap.
  constexpr int rowWeights = taps == 2 ? 1 : taps;
  // Columns differ from rows in one case: the s16 linear table holds both weights of a pair. So
  // linear has 1 row and 1 column weight in floating point but 1 and 2 in s16, while four taps
  // have 4 and 4 in both. These counts must match what init.cpp writes.
  constexpr int columnWeights = isFloat<Weight> ? rowWeights : taps;
  const ZubResizeSpec& spec = tile.spec;
  const Rect area = tile.area;
  // The strips are worked out from the full border value, in-memory flags included, while
  // resampleTile() gets only the mode.
  resampleTile<T, channels, taps>(
      tile.src.as<T>(), tile.dst.as<T>(),
      tileAxis<Weight>(spec.axisY, rowWeights, area.y, area.height, rowStrips(spec, area, border)),
      tileAxis<Weight>(spec.axisX, columnWeights, area.x, area.width,
                       columnStrips(spec, area, border)),
      border & zubBorderModeMask, tile.scratch);
}

/// Chooses the precision.
template <class T, int channels, int taps>
void resample(const Tile& tile, ZubBorderType border) {
  // The s16 filters are instantiated for u8 alone, so the test of the hint must not be compiled
  // for other types.
  if constexpr (isOneOf<T, u8>) {
    if (tile.spec.hint == zubHintFast) return resampleWith<T, channels, taps, s16>(tile, border);
  }
  // Everything else runs on f32 weights, except f64, which has a table of its own precision.
  resampleWith<T, channels, taps, std::conditional_t<isOneOf<T, f64>, f64, f32>>(tile, border);
}

// Holds for an exact 2 to 1 reduction of the axis: 640 to 320 qualifies, 641 to 320 does not.
bool halves(const ZubResizeAxis& axis) { return axis.srcReduced == 2 && axis.dstReduced == 1; }

// When both axes are halved, each destination centre falls midway between two source pixels, so
// the linear result is the plain average of a 2 by 2 square. Destination pixel 3 has its centre at
// 3.5 * 2 = 7, the boundary of source pixels 6 and 7. Such squares do not reach past the source
// edge. Only 16u and 16s take this path, and a mirror border goes the general way.
template <class T, int channels>
void owniResizeLinearDriver(const Tile& tile, ZubBorderType border) {
  if constexpr (isOneOf<T, u16, s16>) {
    const bool mirrors = (border & zubBorderModeMask) == zubBorderMirror;
    if (halves(tile.spec.axisX) && halves(tile.spec.axisY) && !mirrors) {
      // The horizontal offset counts elements, not pixels: a tile at x = 5 with three channels
      // starts at element 2 * 5 * 3 = 30. The vertical offset counts rows.
      const Source<T> src = tile.src.as<T>().from(2 * tile.area.x * channels, 2 * tile.area.y);
      return owniResizeAverage2x2<T, channels>(src, tile.dst.as<T>(), tile.area.size());
    }
  }
  resample<T, channels, 2>(tile, border);
}

template <class T, class Layout>
ZubResult linear(const TileCall& call, ZubBorderType border) {
  // One pixel beyond the edge, repeating it in a mirror is replicating it.
  const bool mayMirror = call.id == plainId;
  // The rewrite comes before the border test, so that test sees the mode as replicate. A call with
  // another id keeps its mode and is judged as it stands.
  if (mayMirror && (border & zubBorderModeMask) == zubBorderMirrorRepeat) {
    // Only the mode is replaced; the in-memory flags must survive, because the strips depend on
    // them.
    border = (border & zubBorderInMem) | zubBorderReplicate;
  }
  if (!isAcceptedBorder(border, mayMirror)) return zubErrBorder;
  // The tile is built only after the border and the call have been accepted, so a refused call
  // writes no pixels. Cubic and Lanczos follow the same order.
  if (const ZubResult status = checkCall(call, zubInterpLinear)) return status;
  const Tile tile(call);
  owniResizeLinearDriver<T, Layout::channels>(tile, border);
  // The status is determined after the pixels are written, so a value other than zubOk from here
  // does not mean that the destination is untouched.
  return tileStatus(tile.spec, call.size);
}

// The repeating mirror is not turned into replication here as it is for linear. Four taps can
// reach two pixels past the edge, where a row starting a, b continues outward as a, b when
// mirrored but as a, a when replicated.
template <class T, class Layout>
ZubResult cubic(const TileCall& call, ZubBorderType border) {
  if (!isAcceptedBorder(border, /*mayMirror=*/call.id == plainId)) return zubErrBorder;
  if (const ZubResult status = checkCall(call, zubInterpCubicBC)) return status;
  const Tile tile(call);
  resample<T, Layout::channels, 4>(tile, border);
  return tileStatus(tile.spec, call.size);
}

template <class T, class Layout>
ZubResult lanczos(const TileCall& call, ZubBorderType border) {
  // Mirror borders are refused for both ids, unlike in the linear and cubic operations.
  if (!isAcceptedBorder(border, /*mayMirror=*/false)) return zubErrBorder;
  if (const ZubResult status = checkCall(call, zubInterpLanczos)) return status;
  const Tile tile(call);
  // The number of taps is a template argument, so the radius stored at init is mapped to it here:
  // 2 lobes to 4 taps, 3 lobes to 6.
  switch (tile.spec.radiusX) {
    case 2: resample<T, Layout::channels, 4>(tile, border); break;
    case 3: resample<T, Layout::channels, 6>(tile, border); break;
    // A record with another radius is turned away before any pixel is written.
    default: return zubErrMode;
  }
  return tileStatus(tile.spec, call.size);
}

}  // namespace
}  // namespace zub::resize

using namespace zub;
using namespace zub::resize;

// Each line binds a public name to an operation, an element type and a channel layout; the plain
// and _L names share one implementation. Linear alone has 64f entries, since the init functions
// accept that type for no other method.
ZUB_RESIZE_BORDERED(zubiResizeLinear_8u_C1R, linear, u8, C1)
ZUB_RESIZE_BORDERED(zubiResizeLinear_8u_C1R_L, linear, u8, C1)
ZUB_RESIZE_BORDERED(zubiResizeLinear_8u_C3R, linear, u8, C3)
ZUB_RESIZE_BORDERED(zubiResizeLinear_8u_C3R_L, linear, u8, C3)
ZUB_RESIZE_BORDERED(zubiResizeLinear_8u_C4R, linear, u8, C4)
ZUB_RESIZE_BORDERED(zubiResizeLinear_8u_C4R_L, linear, u8, C4)
ZUB_RESIZE_BORDERED(zubiResizeLinear_16u_C1R, linear, u16, C1)
ZUB_RESIZE_BORDERED(zubiResizeLinear_16u_C1R_L, linear, u16, C1)
ZUB_RESIZE_BORDERED(zubiResizeLinear_16u_C3R, linear, u16, C3)
ZUB_RESIZE_BORDERED(zubiResizeLinear_16u_C3R_L, linear, u16, C3)
ZUB_RESIZE_BORDERED(zubiResizeLinear_16u_C4R, linear, u16, C4)
ZUB_RESIZE_BORDERED(zubiResizeLinear_16u_C4R_L, linear, u16, C4)
ZUB_RESIZE_BORDERED(zubiResizeLinear_16s_C1R, linear, s16, C1)
ZUB_RESIZE_BORDERED(zubiResizeLinear_16s_C1R_L, linear, s16, C1)
ZUB_RESIZE_BORDERED(zubiResizeLinear_16s_C3R, linear, s16, C3)
ZUB_RESIZE_BORDERED(zubiResizeLinear_16s_C3R_L, linear, s16, C3)
ZUB_RESIZE_BORDERED(zubiResizeLinear_16s_C4R, linear, s16, C4)
ZUB_RESIZE_BORDERED(zubiResizeLinear_16s_C4R_L, linear, s16, C4)
ZUB_RESIZE_BORDERED(zubiResizeLinear_32f_C1R, linear, f32, C1)
ZUB_RESIZE_BORDERED(zubiResizeLinear_32f_C1R_L, linear, f32, C1)
ZUB_RESIZE_BORDERED(zubiResizeLinear_32f_C3R, linear, f32, C3)
ZUB_RESIZE_BORDERED(zubiResizeLinear_32f_C3R_L, linear, f32, C3)
ZUB_RESIZE_BORDERED(zubiResizeLinear_32f_C4R, linear, f32, C4)
ZUB_RESIZE_BORDERED(zubiResizeLinear_32f_C4R_L, linear, f32, C4)
ZUB_RESIZE_BORDERED(zubiResizeLinear_64f_C1R, linear, f64, C1)
ZUB_RESIZE_BORDERED(zubiResizeLinear_64f_C1R_L, linear, f64, C1)
ZUB_RESIZE_BORDERED(zubiResizeLinear_64f_C3R, linear, f64, C3)
ZUB_RESIZE_BORDERED(zubiResizeLinear_64f_C3R_L, linear, f64, C3)
ZUB_RESIZE_BORDERED(zubiResizeLinear_64f_C4R, linear, f64, C4)
ZUB_RESIZE_BORDERED(zubiResizeLinear_64f_C4R_L, linear, f64, C4)

ZUB_RESIZE_BORDERED(zubiResizeCubic_8u_C1R, cubic, u8, C1)
ZUB_RESIZE_BORDERED(zubiResizeCubic_8u_C1R_L, cubic, u8, C1)
ZUB_RESIZE_BORDERED(zubiResizeCubic_8u_C3R, cubic, u8, C3)
ZUB_RESIZE_BORDERED(zubiResizeCubic_8u_C3R_L, cubic, u8, C3)
ZUB_RESIZE_BORDERED(zubiResizeCubic_8u_C4R, cubic, u8, C4)
ZUB_RESIZE_BORDERED(zubiResizeCubic_8u_C4R_L, cubic, u8, C4)
ZUB_RESIZE_BORDERED(zubiResizeCubic_16u_C1R, cubic, u16, C1)
ZUB_RESIZE_BORDERED(zubiResizeCubic_16u_C1R_L, cubic, u16, C1)
ZUB_RESIZE_BORDERED(zubiResizeCubic_16u_C3R, cubic, u16, C3)
ZUB_RESIZE_BORDERED(zubiResizeCubic_16u_C3R_L, cubic, u16, C3)
ZUB_RESIZE_BORDERED(zubiResizeCubic_16u_C4R, cubic, u16, C4)
ZUB_RESIZE_BORDERED(zubiResizeCubic_16u_C4R_L, cubic, u16, C4)
ZUB_RESIZE_BORDERED(zubiResizeCubic_16s_C1R, cubic, s16, C1)
ZUB_RESIZE_BORDERED(zubiResizeCubic_16s_C1R_L, cubic, s16, C1)
ZUB_RESIZE_BORDERED(zubiResizeCubic_16s_C3R, cubic, s16, C3)
ZUB_RESIZE_BORDERED(zubiResizeCubic_16s_C3R_L, cubic, s16, C3)
ZUB_RESIZE_BORDERED(zubiResizeCubic_16s_C4R, cubic, s16, C4)
ZUB_RESIZE_BORDERED(zubiResizeCubic_16s_C4R_L, cubic, s16, C4)
ZUB_RESIZE_BORDERED(zubiResizeCubic_32f_C1R, cubic, f32, C1)
ZUB_RESIZE_BORDERED(zubiResizeCubic_32f_C1R_L, cubic, f32, C1)
ZUB_RESIZE_BORDERED(zubiResizeCubic_32f_C3R, cubic, f32, C3)
ZUB_RESIZE_BORDERED(zubiResizeCubic_32f_C3R_L, cubic, f32, C3)
ZUB_RESIZE_BORDERED(zubiResizeCubic_32f_C4R, cubic, f32, C4)
ZUB_RESIZE_BORDERED(zubiResizeCubic_32f_C4R_L, cubic, f32, C4)

ZUB_RESIZE_BORDERED(zubiResizeLanczos_8u_C1R, lanczos, u8, C1)
ZUB_RESIZE_BORDERED(zubiResizeLanczos_8u_C1R_L, lanczos, u8, C1)
ZUB_RESIZE_BORDERED(zubiResizeLanczos_8u_C3R, lanczos, u8, C3)
ZUB_RESIZE_BORDERED(zubiResizeLanczos_8u_C3R_L, lanczos, u8, C3)
ZUB_RESIZE_BORDERED(zubiResizeLanczos_8u_C4R, lanczos, u8, C4)
ZUB_RESIZE_BORDERED(zubiResizeLanczos_8u_C4R_L, lanczos, u8, C4)
ZUB_RESIZE_BORDERED(zubiResizeLanczos_16u_C1R, lanczos, u16, C1)
ZUB_RESIZE_BORDERED(zubiResizeLanczos_16u_C1R_L, lanczos, u16, C1)
ZUB_RESIZE_BORDERED(zubiResizeLanczos_16u_C3R, lanczos, u16, C3)
ZUB_RESIZE_BORDERED(zubiResizeLanczos_16u_C3R_L, lanczos, u16, C3)
ZUB_RESIZE_BORDERED(zubiResizeLanczos_16u_C4R, lanczos, u16, C4)
ZUB_RESIZE_BORDERED(zubiResizeLanczos_16u_C4R_L, lanczos, u16, C4)
ZUB_RESIZE_BORDERED(zubiResizeLanczos_16s_C1R, lanczos, s16, C1)
ZUB_RESIZE_BORDERED(zubiResizeLanczos_16s_C1R_L, lanczos, s16, C1)
ZUB_RESIZE_BORDERED(zubiResizeLanczos_16s_C3R, lanczos, s16, C3)
ZUB_RESIZE_BORDERED(zubiResizeLanczos_16s_C3R_L, lanczos, s16, C3)
ZUB_RESIZE_BORDERED(zubiResizeLanczos_16s_C4R, lanczos, s16, C4)
ZUB_RESIZE_BORDERED(zubiResizeLanczos_16s_C4R_L, lanczos, s16, C4)
ZUB_RESIZE_BORDERED(zubiResizeLanczos_32f_C1R, lanczos, f32, C1)
ZUB_RESIZE_BORDERED(zubiResizeLanczos_32f_C1R_L, lanczos, f32, C1)
ZUB_RESIZE_BORDERED(zubiResizeLanczos_32f_C3R, lanczos, f32, C3)
ZUB_RESIZE_BORDERED(zubiResizeLanczos_32f_C3R_L, lanczos, f32, C3)
ZUB_RESIZE_BORDERED(zubiResizeLanczos_32f_C4R, lanczos, f32, C4)
ZUB_RESIZE_BORDERED(zubiResizeLanczos_32f_C4R_L, lanczos, f32, C4)
