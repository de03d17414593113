/*
 * Works out how many bytes the box filter needs, as three independent parts: column sums, border
 * strips and held rows. Each formula starts from the region and the mask, then varies with the
 * channels and, but for the strips, the element type. owniBoxSumBufferParts returns the parts in
 * the order in which they lie.
 */
#include "filter/box/work_buffer.hpp"

#include "border/neighbourhood/neighbourhood.hpp"

namespace zub::box {
namespace {

// Callers have sized buffers by these formulas, so they stay as they are where they are generous.

constexpr Index slack = 64;

CheckedSize columnSumBytes(Size roi, Size mask, ZubDataType type, int channels) {
  const CheckedSize width = roi.width, columns = width + mask.width + 3;
  if (channels > 1) return columns * 4 * bytesOf<f32>;
  if (elementBytes(type) != 2) return columns * bytesOf<f32>;
  // For one channel of 16-bit elements, a width of 10 under a 5x5 mask takes 40 bytes a row,
  // rounded up to 64, times 4 rows, plus 64: 320 bytes.
  if (mask == Size{3, 3} || mask == Size{5, 5}) {
    return (width * bytesOf<s32>).roundedUp(32) * (mask.height - 1) + slack;
  }
  return (columns * bytesOf<f32> + slack) * 2;
}

CheckedSize stripBytes(Size bordered, Size mask, int channels) {
  // Two strips in each direction, and a line more for the deeper strip of a mirrored mask of two.
  const auto lines = [](Index length, Index farReach) {
    // A length of 3 with a far reach of 1 gives 2 * (2 + 1) = 6 lines, three for each strip.
    return 2 * (length - 1 + farReach) + (length == 2);
  };
  const Reach reach = Reach::centred(mask);
  const CheckedSize pixels = CheckedSize(bordered.height) * lines(mask.width, reach.right) +
                             CheckedSize(bordered.width) * lines(mask.height, reach.bottom);
  return pixels * channels * bytesOf<f32>;
}

CheckedSize heldRowBytes(Size roi, Size bordered, Size mask, ZubDataType type, int channels) {
  const bool isLarge = isLargeRegion(roi, mask);
  const Index pixelBytes = channels * elementBytes(type);
  const CheckedSize rowBytes = CheckedSize(roi.width) * pixelBytes;
  if (isLarge && type == zubType32f && channels == 1) {
    return rowBytes.roundedUp(16) * mask.height + slack;
  }

  const Index rows = Reach::centred(mask).top + 1;
  const CheckedSize ring = rowBytes.roundedUp(32) * rows + slack;
  // A region that is not large may be copied whole, so the part must hold whichever is larger, the
  // copy or the ring.
  const CheckedSize wholeCopy = CheckedSize(bordered.width) * bordered.height * pixelBytes;
  return (isLarge ? ring : max(ring, wholeCopy)) + rows * bytesOf<u64>;
}

}  // namespace

BufferParts owniBoxSumBufferParts(Size roi, Size mask, ZubDataType type, int channels) {
  const Size bordered = {roi.width + mask.width - 1, roi.height + mask.height - 1};
  return {columnSumBytes(roi, mask, type, channels), stripBytes(bordered, mask, channels),
          heldRowBytes(roi, bordered, mask, type, channels)};
}

}  // namespace zub::box
