// The period arithmetic of one axis of an area-averaging record.
#pragma once

#include "resize/record.hpp"

namespace zub::resize {

/// Positions are destination pixels; columns are source pixels in the coordinates of the tables,
/// which count from the first pixel of the axis's first period.
struct SuperAxis {
  Index src, dst;
  int taps;
  const s32* index;
  const f32* weight;

  explicit SuperAxis(const ZubResizeAxis& axis)
      : src(axis.srcReduced),
        dst(axis.dstReduced),
        taps(axis.taps),
        index(axis.index),
        weight(axis.coef32f) {}

  Index periodStart(Index position) const { return position / dst * src; }
  int phase(Index position) const { return int(position % dst); }
  bool isReduced() const { return src != dst; }

  /// The entries of a position, and the column of each.
  const s32* indices(Index position) const { return index + phase(position) * taps; }
  const f32* weights(Index position) const { return weight + phase(position) * taps; }
  Index column(Index position, int tap) const {
    return periodStart(position) + indices(position)[tap];
  }

  /// The columns that positions first to end - 1 name, weight-0 entries included.
  Index firstColumn(Index first) const { return column(first, 0); }
  Index endColumn(Index end) const { return column(end - 1, taps - 1) + 1; }
};

}  // namespace zub::resize
