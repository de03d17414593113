// The antialiasing resize: checks, the tile's strips and folded tables, and the two kernels.
#include "resize/antialias/kernels.hpp"
#include "resize/entry.hpp"
#include "resize/strips.hpp"
#include "zubip/resize_antialias.h"

namespace zub::resize::antialias {
namespace {

// Resizes one tile with the weights and indices stored in a record. A call enters through
// antialiasing, which turns down an unfit border, tile or record, and goes on to the driver. The
// driver moves the record's tables to the tile's first row and column and splits the tile: edge
// strips are summed through tables of folded offsets, and the rest is filtered separably. Both
// parts share one scratch arena, and the inner part works from a shifted copy of the strips'
// Block. A border wholly in memory needs no strips.
bool isAntialiasingBorder(ZubBorderType border) {
  if (border > 0xFF) return false;
  const ZubBorderType mode = border & zubBorderModeMask;
  return border == zubBorderInMem || mode == zubBorderReplicate || mode == zubBorderMirror ||
         mode == zubBorderMirrorRepeat;
}

/// Brings a source position outside [0, n) back inside by the border's rule, on the sides that
/// `low` and `high` name. Where both sides fold, a mirror continues with its period, so that a
/// window wider than the source stays inside it.
Index fold(Index s, Index n, ZubBorderType mode, bool low, bool high) {
  const bool below = s < 0 && low, above = s > n - 1 && high;
  if (!below && !above) return s;
  // For n = 5, position -2 goes to 0 here, to 2 under mirror and to 1 under mirror-repeat, which
  // counts the edge pixel twice.
  if (mode == zubBorderReplicate) return below ? 0 : n - 1;
  const bool repeats = mode == zubBorderMirrorRepeat;
  if (low && high) {
    const Index period = repeats ? 2 * n : 2 * n - 2;
    // A mirror over a single pixel has period 0, which the remainder below could not divide by.
    if (period == 0) return 0;
    // The second remainder makes a negative s positive. With n = 3 and mirror, the period is 4 and
    // s = -3 gives m = 1; s = 3 gives m = 3, which the next line turns back to 1.
    const Index m = (s % period + period) % period;
    return m <= n - 1 ? m : period - m - repeats;
  }
  // One reflection, with no period. It may pass the other end of the source, which foldedTable's
  // callers leave unfolded just when that side is in memory.
  return below ? -s - repeats : 2 * n - 2 - s + repeats;
}

/// The folded offsets of the taps of `count` positions from `first`, position-major.
Index* foldedTable(Arena& scratch, const ZubResizeAxis& axis, int radius, Index first, Index count,
                   Index scale, ZubBorderType mode, bool low, bool high) {
  const int taps = 2 * radius;
  Index* const table = scratch.take<Index>(count * taps, 32);
  for (Index q = 0; q < count; ++q) {
    for (int k = 0; k < taps; ++k) {
      // The axis index is the tap at k = radius - 1, so radius 2 and index 10 give taps 9, 10, 11
      // and 12. The same rule places the windows in the kernels.
      const Index s = Index{axis.index[first + q]} - radius + 1 + k;
      table[q * taps + k] = fold(s, axis.srcLen, mode, low, high) * scale;
    }
  }
  return table;
}

template <class T, int channels>
ZubResult owniResizeAntialiasingDriver(const TileCall& call, ZubBorderType border) {
  using Real = RealOf<T>;
  Tile tile(call);
  const ZubResizeSpec& spec = tile.spec;
  const Rect area = tile.area;
  Arena& scratch = tile.scratch;
  const int tapsX = 2 * spec.radiusX, tapsY = 2 * spec.radiusY;

  s32* const columns = scratch.take<s32>(area.width, alignof(s32));
  s32* const rows = scratch.take<s32>(area.height, alignof(s32));
  // Columns are multiplied by the channels here, so the kernels add them straight to an element
  // pointer. Rows stay plain, as the kernels multiply them by the source step.
  for (Index j = 0; j < area.width; ++j) columns[j] = spec.axisX.index[area.x + j] * channels;
  for (Index i = 0; i < area.height; ++i) rows[i] = spec.axisY.index[area.y + i];

  // The weight tables cover the whole destination, one window after another. With radius 2, a tile
  // starting at row 10 skips 40 weights.
  const Real* const rowWeights = weightTable<Real>(spec.axisY) + area.y * tapsY;
  const Real* const columnWeights = weightTable<Real>(spec.axisX) + area.x * tapsX;
  const f32* const secondWeights = isOneOf<T, f64> ? nullptr : spec.axisX.aux32f;
  const Block<T> whole = {tile.src.as<T>().data,
                          tile.src.step / Index{sizeof(T)},
                          tile.dst.as<T>().data,
                          tile.dst.step / Index{sizeof(T)},
                          area.width,
                          area.height,
                          spec.radiusX,
                          spec.radiusY,
                          rows,
                          columns,
                          rowWeights,
                          columnWeights,
                          secondWeights ? secondWeights + area.x : nullptr};

  // All the bits of zubBorderInMem must be set, not just some. Every window is then read where it
  // lies, and the mode bits have no effect.
  if ((border & zubBorderInMem) == zubBorderInMem) {
    owniResizeAntialiasingInner<T, channels>(whole, scratch);
    return tileStatus(spec, call.size);
  }
  const ZubBorderType mode = border & zubBorderModeMask;
  if (mode != zubBorderReplicate && mode != zubBorderMirror && mode != zubBorderMirrorRepeat) {
    return zubErrBorder;
  }

  // Where strips overlap, the top and the left ones keep their rows and columns.
  Strips r = rowStrips(spec, area, border), c = columnStrips(spec, area, border);
  // With height 10, a top strip of 7 and a bottom one of 6, the bottom shrinks to 3. Otherwise
  // rows would be written twice and the bottom table would start inside the top strip.
  r.high = std::min(r.high, area.height - r.low);
  c.high = std::min(c.high, area.width - c.low);
  const bool inTop = border & zubBorderInMemTop, inBottom = border & zubBorderInMemBottom;
  const bool inLeft = border & zubBorderInMemLeft, inRight = border & zubBorderInMemRight;
  const Index rowScale = whole.srcStep;
  // Each strip folds at its own edge, and at the opposite edge too unless that one is in memory. A
  // wide window near the top can run past the bottom, so both ends matter.
  const StripTables strips = {
      r.low,
      r.high,
      c.low,
      c.high,
      foldedTable(scratch, spec.axisY, spec.radiusY, area.y, r.low, rowScale, mode, true,
                  !inBottom),
      foldedTable(scratch, spec.axisY, spec.radiusY, area.y + area.height - r.high, r.high,
                  rowScale, mode, !inTop, true),
      foldedTable(scratch, spec.axisX, spec.radiusX, area.x, c.low, channels, mode, true, !inRight),
      foldedTable(scratch, spec.axisX, spec.radiusX, area.x + area.width - c.high, c.high, channels,
                  mode, !inLeft, true)};
  // The kernel takes the arena by value, so its working memory is free again for the inner call,
  // while the tables taken above stay in place.
  owniResizeAntialiasingBorder<T, channels>(whole, strips, scratch);

  const Index innerWidth = area.width - c.low - c.high, innerHeight = area.height - r.low - r.high;
  // Strips that meet have already written the whole tile.
  if (innerWidth <= 0 || innerHeight <= 0) return tileStatus(spec, call.size);
  // The source pointer does not move, because rows and columns hold positions in the whole source.
  // The destination and the per-position tables move past the top and left strips.
  Block<T> inner = whole;
  inner.dst += r.low * whole.dstStep + c.low * channels;
  inner.width = innerWidth;
  inner.height = innerHeight;
  inner.rows += r.low;
  inner.columns += c.low;
  inner.rowWeights += r.low * tapsY;
  inner.columnWeights += c.low * tapsX;
  // A null pointer must stay null, as it marks a block without second weights.
  if (inner.secondWeights) inner.secondWeights += c.low;
  owniResizeAntialiasingInner<T, channels>(inner, scratch);
  return tileStatus(spec, call.size);
}

template <class T, class Layout>
ZubResult antialiasing(const TileCall& call, ZubBorderType border) {
  if (!isAntialiasingBorder(border)) return zubErrBorder;
  if (const ZubResult status = checkTile(call, true)) return status;
  // A record built for another kind of resize is refused here, before its tables are read with
  // this layout.
  if (!headerOf(call.block).antialiasing) return zubErrMode;
  return owniResizeAntialiasingDriver<T, Layout::channels>(call, border);
}

}  // namespace
}  // namespace zub::resize::antialias

using namespace zub;
using zub::resize::antialias::antialiasing;

// The `_L` entries run the same template as the plain ones. Doubles have one channel, as
// filterRowOfDoubles steps through its taps one element at a time.
ZUB_RESIZE_BORDERED(zubiResizeAntialiasing_8u_C1R, antialiasing, u8, C1)
ZUB_RESIZE_BORDERED(zubiResizeAntialiasing_8u_C3R, antialiasing, u8, C3)
ZUB_RESIZE_BORDERED(zubiResizeAntialiasing_8u_C4R, antialiasing, u8, C4)
ZUB_RESIZE_BORDERED(zubiResizeAntialiasing_16u_C1R, antialiasing, u16, C1)
ZUB_RESIZE_BORDERED(zubiResizeAntialiasing_16u_C3R, antialiasing, u16, C3)
ZUB_RESIZE_BORDERED(zubiResizeAntialiasing_16u_C4R, antialiasing, u16, C4)
ZUB_RESIZE_BORDERED(zubiResizeAntialiasing_16s_C1R, antialiasing, s16, C1)
ZUB_RESIZE_BORDERED(zubiResizeAntialiasing_16s_C3R, antialiasing, s16, C3)
ZUB_RESIZE_BORDERED(zubiResizeAntialiasing_16s_C4R, antialiasing, s16, C4)
ZUB_RESIZE_BORDERED(zubiResizeAntialiasing_32f_C1R, antialiasing, f32, C1)
ZUB_RESIZE_BORDERED(zubiResizeAntialiasing_32f_C3R, antialiasing, f32, C3)
ZUB_RESIZE_BORDERED(zubiResizeAntialiasing_32f_C4R, antialiasing, f32, C4)
ZUB_RESIZE_BORDERED(zubiResizeAntialiasing_64f_C1R, antialiasing, f64, C1)
ZUB_RESIZE_BORDERED(zubiResizeAntialiasing_8u_C1R_L, antialiasing, u8, C1)
ZUB_RESIZE_BORDERED(zubiResizeAntialiasing_8u_C3R_L, antialiasing, u8, C3)
ZUB_RESIZE_BORDERED(zubiResizeAntialiasing_8u_C4R_L, antialiasing, u8, C4)
ZUB_RESIZE_BORDERED(zubiResizeAntialiasing_16u_C1R_L, antialiasing, u16, C1)
ZUB_RESIZE_BORDERED(zubiResizeAntialiasing_16u_C3R_L, antialiasing, u16, C3)
ZUB_RESIZE_BORDERED(zubiResizeAntialiasing_16u_C4R_L, antialiasing, u16, C4)
ZUB_RESIZE_BORDERED(zubiResizeAntialiasing_16s_C1R_L, antialiasing, s16, C1)
ZUB_RESIZE_BORDERED(zubiResizeAntialiasing_16s_C3R_L, antialiasing, s16, C3)
ZUB_RESIZE_BORDERED(zubiResizeAntialiasing_16s_C4R_L, antialiasing, s16, C4)
ZUB_RESIZE_BORDERED(zubiResizeAntialiasing_32f_C1R_L, antialiasing, f32, C1)
ZUB_RESIZE_BORDERED(zubiResizeAntialiasing_32f_C3R_L, antialiasing, f32, C3)
ZUB_RESIZE_BORDERED(zubiResizeAntialiasing_32f_C4R_L, antialiasing, f32, C4)
