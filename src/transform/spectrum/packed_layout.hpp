// Where a packed spectrum keeps its terms. zubip/fourier.h defines the layout.
#pragma once

#include "core/view.hpp"

namespace zub::spectrum {

/// The complex values that lie along a row, in columns 2k - 1 and 2k from k = 1.
constexpr Index rowPairsOf(Size size) { return (size.width - 1) / 2; }

/// Visits a packed spectrum from top to bottom: realTerm(position, frequency) and
/// columnPair(position of the real part, frequency) in the real columns, and rowPairs(y).
template <class RealTerm, class ColumnPair, class RowPairs>
void walkPacked(Size size, RealTerm realTerm, ColumnPair columnPair, RowPairs rowPairs) {
  const auto visitRealColumns = [&](Index y, auto visit) {
    visit(Point{0, y}, Point{0, (y + 1) / 2});
    if (size.width % 2 == 0) visit(Point{size.width - 1, y}, Point{size.width / 2, (y + 1) / 2});
  };
  for (Index y = 0; y < size.height; ++y) {
    const bool startsPair = y % 2 == 1 && y + 1 < size.height;
    if (startsPair)
      visitRealColumns(y, columnPair);
    else if (y == 0 || y % 2 == 1)
      visitRealColumns(y, realTerm);
    rowPairs(y);
  }
}

}  // namespace zub::spectrum
