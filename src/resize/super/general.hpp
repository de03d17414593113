// The passes that the plain and the shifted tiles share.
#pragma once

#include "resize/entry.hpp"
#include "resize/super/ratios.hpp"

namespace zub::resize {

/// The source columns that a pass reads, in the tables' columns.
struct SuperSpan {
  Index first, length;
  Index anchor;  ///< the source column of table column 0
};

/// The block of the destination at `dst`, in whole-destination coordinates, from the tables.
/// Table row r is source row r + anchorY. A ratio with fixed weights has `fixed.src` nonzero;
/// `tablesInCutPeriods` as in pass::RowPass.
template <class T, int channels>
void owniResizeSuperGeneral(const Tile& tile, Source<T> src, Image<T> dst, Rect block,
                            SuperSpan cols, Index anchorY, f32 scale, ratio::Ratio fixed,
                            bool tablesInCutPeriods = false);

/// A tile of a record whose picture is moved by a part of a pixel.
template <class T, int channels>
ZubResult owniResizeSuperShifted(const Tile& tile);

}  // namespace zub::resize
