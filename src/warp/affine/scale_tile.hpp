// The separable paths of a record with a resize plan: a transform without rotation or shear.
#pragma once

#include "warp/affine/paths.hpp"
#include "warp/affine/tile_split.hpp"

namespace zub::warp {

/// The least intersection, in columns and rows, that the cubic separable kernel is used for.
inline constexpr Index leastSeparablePart = 33;

inline Area areaOf(const Corners& c) { return {{s32(c.x0), s32(c.x1)}, {s32(c.y0), s32(c.y1)}}; }

/// Cubic: the part of the tile inside the plan's rectangle by the separable kernel, when it is at
/// least 33 by 33 pixels, and the bands around it by the worker, which then has the last word on
/// the part's first and last column. A smaller part leaves the whole tile to the worker.
template <class T, int channels>
ZubResult cubicScaleTile(const TileCall& call) {
  constexpr int pixelBytes = int(sizeof(T)) * channels;
  const ZubWarpResizePlan plan = loadElement(call.spec->resizePlan);
  const Corners rect = {plan.rect[0], plan.rect[1], plan.rect[2], plan.rect[3]};
  const TileSplit split = owniWarpSplitTile(call.offset, call.size, rect);
  const Corners& inner = split.inner;
  if (split.pieces() == 0 || inner.columns() < leastSeparablePart ||
      inner.rows() < leastSeparablePart)
    return cubicTile<T, channels>(call);

  const TileCall part = call.part(areaOf(inner), pixelBytes);
  cubicScaleKernel<T, channels>(call.src, call.srcStep, part.dst, call.dstStep, inner, plan,
                                call.buffer);
  for (int k = 0; k < split.bandCount; ++k) {
    const ZubResult status = cubicTile<T, channels>(call.part(areaOf(split.bands[k]), pixelBytes));
    if (status < 0) return status;
  }
  return zubOk;
}

/// Linear: the rectangle that the record's regions allow within the tile by the separable
/// kernel; with the plain constant border the rest of the tile takes the border value, which the
/// core has not filled. A record with side flags on a replicate or constant border has no plan.
template <class T, int channels>
ZubResult linearScaleTile(const TileCall& call) {
  constexpr int pixelBytes = int(sizeof(T)) * channels;
  const ZubWarpSpec& spec = *call.spec;
  const u32 border = spec.borderType;
  const Area tile = call.area();
  Area valid = tile;
  if (border != 1) {
    // Without rotation or shear every row of a table holds the same columns.
    const bool hasOuter = spec.outerRanges != nullptr;
    const Span rows = hasOuter ? Span{spec.outerRowFirst, spec.outerRowLast}
                               : Span{spec.innerRowFirst, spec.innerRowLast};
    const Span* table = hasOuter ? spec.outerRanges : spec.innerRanges;
    valid.rows = rows & tile.rows;
    valid.columns = rows.isEmpty() ? Span{} : loadElement(table) & tile.columns;
  }
  const bool fills = border == 6;
  if (valid.isEmpty()) {
    if (fills) prefillPart<T, channels>(call, tile);
    return zubOk;
  }
  if (fills) {
    const Span& c = valid.columns;
    const Span& r = valid.rows;
    prefillPart<T, channels>(call, {tile.columns, {tile.rows.first, r.first - 1}});
    prefillPart<T, channels>(call, {{tile.columns.first, c.first - 1}, r});
    prefillPart<T, channels>(call, {{c.last + 1, tile.columns.last}, r});
    prefillPart<T, channels>(call, {tile.columns, {r.last + 1, tile.rows.last}});
  }
  const ZubWarpResizePlan plan = loadElement(spec.resizePlan);
  const Corners corners = {valid.columns.first, valid.rows.first, valid.columns.last,
                           valid.rows.last};
  linearScaleKernel<T, channels>(call.src, call.srcStep, call.part(valid, pixelBytes).dst,
                                 call.dstStep, corners, border, static_cast<const T*>(call.value),
                                 plan, call.buffer);
  return zubOk;
}

}  // namespace zub::warp
