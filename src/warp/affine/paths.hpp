// The paths that write the pixels of one tile, each a template over the element type and the
// channel count. They are defined beside their kernels, each with explicit instantiations for the
// five types and three layouts that it serves:
//
//   nearest.cpp         nearestTile
//   the linear files    linearTile (all types), linearScaleKernel (16s, 16u, 32f)
//   the cubic files     cubicTile (all types), cubicScaleKernel (8u, 16s, 16u, 32f)
//
// linearScaleTile and cubicScaleTile (scale_tile.hpp) cut a tile for the separable kernels and
// are instantiated with the exports.
#pragma once

#include "warp/affine/prefill.hpp"
#include "warp/geometry/resize_plan.hpp"

namespace zub::warp {

enum class Method { nearest = 1, linear = 2, cubic = 6 };

/// The paths of one tile. A worker computes the whole tile or a band of it from the record's
/// regions; it returns zubOk or zubWarnNoIntersection (nothing written).
template <class T, int channels>
ZubResult nearestTile(const TileCall& call);
template <class T, int channels>
ZubResult linearTile(const TileCall& call);
template <class T, int channels>
ZubResult cubicTile(const TileCall& call);

/// The separable paths of a record with a resize plan: linear (16s, 16u, 32f) and cubic (8u, 16s,
/// 16u, 32f). They use the work buffer and return zubOk, or the worker's status where they hand it
/// the whole tile.
template <class T, int channels>
ZubResult linearScaleTile(const TileCall& call);
template <class T, int channels>
ZubResult cubicScaleTile(const TileCall& call);

/// The separable kernels, which compute every pixel of `corners` (inclusive, whole-destination
/// coordinates) from the record's plan: `dst` is the address of its first pixel. The linear one
/// is also given the border word and value, for the edge rows and columns that a constant border
/// blends. Both lay out the work buffer as the buffer query sizes it.
template <class T, int channels>
void linearScaleKernel(const u8* src, Index srcStep, u8* dst, Index dstStep, const Corners& corners,
                       u32 border, const T* value, const ZubWarpResizePlan& plan, u8* buffer);
template <class T, int channels>
void cubicScaleKernel(const u8* src, Index srcStep, u8* dst, Index dstStep, const Corners& corners,
                      const ZubWarpResizePlan& plan, u8* buffer);

}  // namespace zub::warp
