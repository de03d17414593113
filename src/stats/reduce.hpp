// The reduction driver: every statistic of this folder is a kernel that it runs over a region.
//
// A region is taken as rows of elements, all channels together. Lanes keep their element's place
// in a *group* of vectors, chosen so that a group holds whole pixels: then a lane always sees one
// channel, and the lanes are folded into channels only once, at the end. The last group of a row
// is a partial load whose missing lanes hold a filler that cannot change the result.
#pragma once

#include <algorithm>

#include "core/checks.hpp"
#include "core/rows.hpp"
#include "core/simd.hpp"

namespace zub::stats {

/// The vectors of a group that holds whole pixels of `channels` elements of T.
template <class T, int channels>
inline constexpr int groupVectors = channels == 3 ? 3 : 1;

/// `count` elements from `row`, in vectors; lanes past the end hold `filler`.
template <int vectors, class T, class Count>
ZUB_INLINE Vecs<T, vectors> loadRun(const T* row, Count count, Vec<T> filler) {
  auto run = loadVecs<vectors>(row, count);
  if constexpr (!isOneOf<Count, Whole>) {
    unrolled<vectors>([&](auto i) {
      const Index inside = std::clamp<Index>(count - i * lanesOf<T>, 0, lanesOf<T>);
      run[i] = select(firstLanes<T>(inside), run[i], filler);
    });
  }
  return run;
}

/// Calls body(runs...) for each whole group of `vectors` vectors of every row, then for the
/// partial rest; `filler` fills what lies past the row.
template <int vectors, class T, class Body, class... Rows>
ZUB_INLINE void forEachRun(Index count, Vec<T> filler, Body&& body, const Rows*... rows) {
  forEachGroup<vectors * lanesOf<T>>(
      count, [&](Index at, auto part) { body(loadRun<vectors>(rows + at, part, filler)...); });
}

/// The step cut down to whole elements, as the kernels that count rows in elements use it.
template <class T>
Image<T> wholeElementSteps(Image<T> image) {
  return {image.data, image.step - image.step % bytesOf<T>};
}

/// Calls row(count, rows...) from top to bottom, each row of elements of every source. Gapless
/// sources become one long row only for kernels whose result cannot depend on where rows end.
template <bool joinRows, class Row, class... T>
ZUB_INLINE void reduceRows(Index elementsPerRow, Index height, Row&& row, Image<T>... sources) {
  Size rows = {elementsPerRow, height};
  if constexpr (joinRows) {
    const bool gapless = ((sources.step == elementsPerRow * bytesOf<T>)&&...);
    if (gapless) rows = {elementsPerRow * height, 1};
  }
  for (Index y = 0; y < rows.height; ++y) row(rows.width, sources.row(y)...);
}

/// Lane i of a vector in a group of `vectors`, as the position of its element in the group.
template <class T>
constexpr int positionOf(int vector, int lane) {
  return vector * lanesOf<T> + lane;
}

}  // namespace zub::stats
