// The work buffer of the box filter and the window sums.
#pragma once

#include "core/checked_size.hpp"
#include "core/view.hpp"

namespace zub::box {

/// The sizes of the parts, in the order in which they lie. Nothing is aligned.
struct BufferParts {
  /// A sum for each element of a bordered row, and at least a vector more.
  CheckedSize columnSums;
  /// All four strips at once. The copy of a whole region runs on into the next part.
  CheckedSize strips;
  /// The rows that a kernel holds back in place.
  CheckedSize heldRows;

  CheckedSize total() const { return columnSums + strips + heldRows; }
};

/// Whether the interior is larger than the mask.
constexpr bool isLargeRegion(Size roi, Size mask) {
  return roi.width >= 2 * mask.width && roi.height >= 2 * mask.height;
}

BufferParts owniBoxSumBufferParts(Size roi, Size mask, ZubDataType type, int channels);

}  // namespace zub::box
