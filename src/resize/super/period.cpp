/*
 * Builds area-averaging tables by walking a period's destination positions in order and splitting
 * each footprint into a leading part, whole pixels and a trailing part. What a position leaves of
 * its last pixel becomes the next one's leading weight, so no position can be computed alone. One
 * builder recomputes each starting pixel from the ratio; the other takes it from the preceding
 * position's last entry.
 */
#include "resize/super/period.hpp"

namespace zub::resize {
namespace {

// Repeated subtraction can leave a tiny residue, even a negative one, where the exact weight is 0.
f32 storedWeight(f64 weight) { return weight > negligibleWeight ? f32(weight) : 0.0f; }

}  // namespace

void owniResizeSuperAxisTable(Index srcReduced, Index dstReduced, int taps, s32* index,
                              f32* weight) {
  const f64 ratio = f64(srcReduced) / f64(dstReduced);
  f64 remain = 1.0;  // the part of the first pixel that belongs to the current position
  for (Index j = 0; j < dstReduced; ++j) {
    s32* const at = index + j * taps;
    f32* const w = weight + j * taps;
    const Index first = Index(f64(j) * ratio);
    at[0] = s32(first);
    w[0] = storedWeight(remain);
    f64 rest = ratio - remain;
    int k = 1;
    // Stopping at taps - 2 keeps a slot for the pixel where the footprint ends.
    for (; k <= taps - 2 && rest >= 1.0; ++k, rest -= 1.0) {
      at[k] = s32(first + k);
      w[k] = 1.0f;
    }
    // The pixel where the footprint ends; past the period's end only in the last position.
    const Index end = first + k;
    int filled = k;
    if (j == dstReduced - 1 && end >= srcReduced) {
      at[k] = s32(srcReduced - 1);
      w[k] = 0.0f;
      ++filled;
    } else {
      at[k] = s32(end);
      w[k] = storedWeight(rest);
      ++filled;
    }
    for (; filled < taps; ++filled) {
      at[filled] = at[filled - 1];
      w[filled] = 0.0f;
    }
    // For 5:3 with 3 taps, position 0 stores 1, 2/3, 0 and leaves 1/3 of pixel 1 to position 1.
    remain = 1.0 - rest;
  }
}

void owniResizeSuperShiftAxisTable(Index srcReduced, Index dstReduced, int taps, f64 firstCover,
                                   s32* index, f32* weight, Index srcLength) {
  const f64 ratio = f64(srcReduced) / f64(dstReduced);
  f64 cover = firstCover > negligibleWeight ? firstCover : 1.0;
  Index start = 0;
  for (Index j = 0; j < dstReduced; ++j) {
    s32* const at = index + j * taps;
    f32* const w = weight + j * taps;
    const bool isLast = j == dstReduced - 1;
    const auto exists = [&](Index position) { return !isLast || position < srcLength; };
    at[0] = s32(start);
    w[0] = storedWeight(cover);
    f64 left = ratio - cover;
    int k = 1;
    bool cut = false;
    for (; k <= taps - 2 && left >= 1.0; ++k, left -= 1.0) {
      // Only the last position can be cut, so the unreduced `left` never reaches another one.
      if (!exists(start + k)) {
        cut = true;
        break;
      }
      at[k] = s32(start + k);
      w[k] = 1.0f;
    }
    if (!cut && exists(start + k)) {
      at[k] = s32(start + k);
      w[k] = storedWeight(left);
      ++k;
    }
    for (; k < taps; ++k) {
      at[k] = at[k - 1];
      w[k] = 0.0f;
    }
    // The padding repeats the last pixel, so this slot holds it however few were covered. With
    // ratio 1.5, 3 taps and firstCover 0.25, position 0 stores 0.25, 1, 0.25, and position 1
    // starts at pixel 2 with 0.75.
    start = at[taps - 1];
    cover = 1.0 - left;
  }
}

}  // namespace zub::resize
