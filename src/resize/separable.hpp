// The separable resampler, for two, four or six taps and for any tables.
//
// Weights are f32 for 8u, 16u, 16s and 32f images, f64 for 64f images (two taps), or s16 for the
// fast 8u paths. There are one, three or four channels, or two in 8u with four or six f32 weights.
// `src` is the pixel that index 0 of both tables stands for.
#pragma once

#include "core/arena.hpp"
#include "core/checks.hpp"
#include "resize/taps.hpp"

namespace zub::resize {

/// Writes a rectangle, not empty, whose taps may all be read. Each source row is filtered once,
/// into a ring of `taps` rows. The row table may rise or fall; only s16 needs rising columns.
///
/// The scratch holds `taps` rows of f32, or of f64 if the weights are, each aligned to 16 bytes.
template <class T, int channels, int taps, class Weight>
void owniResizeInner(Source<T> src, Image<T> dst, TapTable<Weight> rows, TapTable<Weight> columns,
                     Arena scratch);

/// One axis of a tile. Its first `low` and its last `high` positions form the edge strips, whose
/// taps leave the source and are folded back. A side without a strip is read where it lies.
template <class Weight>
struct TileAxis {
  TapTable<Weight> table;
  Index srcLen;
  Index low, high;

  TapTable<Weight> inner() const { return table.slice(low, table.count - low - high); }
};

/// Writes the four edge strips, each element straight from its window. `mode` is the border's.
template <class T, int taps, class Weight>
void owniResizeBorder(Source<T> src, Image<T> dst, int channels, const TileAxis<Weight>& rows,
                      const TileAxis<Weight>& columns, ZubBorderType mode);

/// Writes a whole tile.
template <class T, int channels, int taps, class Weight>
void resampleTile(Source<T> src, Image<T> dst, const TileAxis<Weight>& rows,
                  const TileAxis<Weight>& columns, ZubBorderType mode, Arena scratch) {
  owniResizeBorder<T, taps>(src, dst, channels, rows, columns, mode);
  if (isEmpty({columns.inner().count, rows.inner().count})) return;
  owniResizeInner<T, channels, taps>(src, dst.from(columns.low * channels, rows.low), rows.inner(),
                                     columns.inner(), scratch);
}

}  // namespace zub::resize
