// What one affine warp call hands from its checks to the paths that write pixels.
#pragma once

#include "warp/geometry/record.hpp"
#include "warp/geometry/smooth_edge.hpp"

namespace zub::warp {

/// One tile of one call, after the checks: the tile lies inside the destination of the warp
/// record, and its sides are at least 1.
struct TileCall {
  const u8* src;  ///< Source pixel (0, 0).
  Index srcStep;
  u8* dst;  ///< The tile's first pixel.
  Index dstStep;
  Point offset;  ///< The tile's first pixel in the whole destination.
  Size size;
  const ZubWarpSpec*
      spec;           ///< A copy of the caller's record; its pointers reach the caller's block.
  const void* value;  ///< The border value, one element per channel of the element type.
  u8* buffer;         ///< The work buffer; only the separable paths use it.

  Area area() const { return areaOf(offset, size); }
  u32 border() const { return spec->borderType; }

  /// The same call for a part of the tile.
  TileCall part(Area inside, int pixelBytes) const {
    TileCall call = *this;
    call.dst = dst + (inside.rows.first - offset.y) * dstStep +
               (inside.columns.first - offset.x) * pixelBytes;
    call.offset = {inside.columns.first, inside.rows.first};
    call.size = inside.size();
    return call;
  }
};

/// The border word's parts.
inline constexpr u32 borderMode(u32 border) { return border & 0x0F; }
inline constexpr bool allSidesInMemory(u32 border) { return (border & 0xF0) == 0xF0; }
inline constexpr u32 topInMemory = 0x10, bottomInMemory = 0x20, leftInMemory = 0x40,
                     rightInMemory = 0x80;

/// What a row walker and its kernels read: the rows and columns of the tile, the two regions cut
/// to the tile's rows, and the map. Coordinates are those of the whole destination.
struct TileJob {
  const u8* src;
  Index srcStep;
  u8* origin;  ///< Where destination pixel (0, 0) would lie; only pixels of the tile are touched.
  Index dstStep;
  Span columns, rows;  ///< The tile.
  /// The inner and outer regions within the tile's rows, each table at its first row. Without
  /// inner rows `inner.rows` is {first tile row, the one before}; without outer rows `outer.rows`
  /// is {last tile row, the first tile row - 1}.
  Region inner, outer;
  /// Destination to source, row-major 3 by 3: x' = c0 x + c1 y + c2, y' = c3 x + c4 y + c5 for
  /// an affine map, whose last row is zero.
  f64 coeffs[9];
  s32 srcLastX, srcLastY;  ///< The last readable source column and row.
  const void* value;       ///< The border value in the element type.
  u8* buffer;              ///< The call's work buffer, for coordinate sources that need room.

  u8* row(Index y) const { return origin + y * dstStep; }
};

/// A region of the record cut to the rows of a tile, with its table at the first row kept.
inline Region regionInRows(Span recordRows, const Span* table, Span tileRows, Span whenEmpty) {
  const Span rows = recordRows & tileRows;
  if (rows.isEmpty()) return {whenEmpty, table};
  return {rows, table ? table + (rows.first - recordRows.first) : nullptr};
}

/// The job of a tile for a kernel of `pixelBytes` bytes a pixel. The last readable column and row
/// are the source's, unless the caller widens them.
inline TileJob jobOf(const TileCall& call, int pixelBytes) {
  const ZubWarpSpec& spec = *call.spec;
  TileJob job;
  job.src = call.src;
  job.srcStep = call.srcStep;
  job.dstStep = call.dstStep;
  job.origin = call.dst - call.offset.y * call.dstStep - call.offset.x * pixelBytes;
  const Area area = call.area();
  job.columns = area.columns;
  job.rows = area.rows;
  job.inner = regionInRows({spec.innerRowFirst, spec.innerRowLast}, spec.innerRanges, area.rows,
                           {area.rows.first, area.rows.first - 1});
  job.outer = regionInRows({spec.outerRowFirst, spec.outerRowLast}, spec.outerRanges, area.rows,
                           {area.rows.last, area.rows.first - 1});
  for (int i = 0; i < 9; ++i) job.coeffs[i] = spec.coeffs[i];
  job.srcLastX = spec.srcWidth - 1;
  job.srcLastY = spec.srcHeight - 1;
  job.value = call.value;
  job.buffer = call.buffer;
  return job;
}

/// The smooth-edge pass over a tile that a kernel has written, when the record asks for it. The
/// written pixels are those of the outer table when the record has one, else of the inner table.
inline void smoothEdgesOf(const TileCall& call, PixelFormat format) {
  const ZubWarpSpec& spec = *call.spec;
  if (spec.smoothEdge == 0) return;
  Quad outline;
  for (int i = 0; i < 4; ++i) outline[i] = {spec.edgeQuad[2 * i], spec.edgeQuad[2 * i + 1]};
  const Region written = spec.outerRanges
                             ? Region{{spec.outerRowFirst, spec.outerRowLast}, spec.outerRanges}
                             : Region{{spec.innerRowFirst, spec.innerRowLast}, spec.innerRanges};
  const Tile tile = {{call.dst, call.dstStep}, call.area(), format};
  owniWarpSmoothEdge(tile, outline, spec.edgeQuadOrientation != 0, written);
}

}  // namespace zub::warp
