// Filling rectangles of a tile with the border value.
#pragma once

#include "core/checks.hpp"
#include "frame/fill.hpp"
#include "warp/affine/tile.hpp"

namespace zub::warp {

/// Fills `size` pixels at `dst` with one value per channel, at any step. An empty rectangle gives
/// zubErrSize where the fill of a set export would see it (all types but 64f, with a step of 31
/// bits), and zubOk elsewhere; it writes nothing either way.
template <class T, int channels>
ZubResult prefill(const T* value, Image<T> dst, Size size) {
  if (isEmpty(size)) {
    const bool seenBySet = !isOneOf<T, f64> && dst.step >= -0x7FFFFFFF && dst.step <= 0x7FFFFFFF;
    return seenBySet ? zubErrSize : zubOk;
  }
  if constexpr (isOneOf<T, f64>) {
    // Doubles in plain stores, since a pixel of four does not divide a fill pattern.
    for (Index y = 0; y < size.height; ++y) {
      T* const row = dst.row(y);
      for (Index x = 0; x < size.width; ++x) copyElements(value, row + x * channels, channels);
    }
    return zubOk;
  } else {
    return fillPixels<Interleaved<channels>>(value, dst, size);
  }
}

/// The same for a part of a tile, as in the call's own element type.
template <class T, int channels>
void prefillPart(const TileCall& call, Area part) {
  if (part.isEmpty()) return;
  const TileCall inside = call.part(part, int(sizeof(T)) * channels);
  prefill<T, channels>(static_cast<const T*>(call.value),
                       {reinterpret_cast<T*>(inside.dst), inside.dstStep}, inside.size);
}

/// The constant border of a tile before its kernel runs: every pixel outside `written`, which the
/// kernel writes whole. The tile ends as if it had been filled whole first.
template <class T, int channels>
void prefillAround(const TileCall& call, const Region& written) {
  const Area tile = call.area();
  const auto writtenIn = [&](Index y) { return written.columnsOf(y) & tile.columns; };
  for (Index y = tile.rows.first; y <= tile.rows.last; ++y) {
    const Span span = writtenIn(y);
    if (span.isEmpty()) {
      // Rows that get nothing else, in one fill.
      Index last = y;
      while (last < tile.rows.last && writtenIn(last + 1).isEmpty()) ++last;
      prefillPart<T, channels>(call, {tile.columns, {s32(y), s32(last)}});
      y = last;
    } else {
      prefillPart<T, channels>(call, {{tile.columns.first, span.first - 1}, {s32(y), s32(y)}});
      prefillPart<T, channels>(call, {{span.last + 1, tile.columns.last}, {s32(y), s32(y)}});
    }
  }
}

}  // namespace zub::warp
