// The wavelet specification: a header at the caller's own address, and the two filters.
#pragma once

#include <cstring>

#include "core/arena.hpp"

namespace zub::wavelet {

enum class Direction { forward, inverse };

/// The identifier of each direction and layout.
constexpr s32 identifierOf(Direction direction, int channels) {
  return (direction == Direction::forward ? 50 : 51) + (channels == 3 ? 2 : 0);
}

/// A filter as the caller gave it.
struct Filter {
  s32 length, anchor;
  const f32* taps;

  /// Input samples that the analysis reads before and after the anchor position.
  s32 leftExtent() const { return length - anchor - 1; }
  /// Input samples that the synthesis reads before and after the output's own position.
  s32 lag() const { return (length - anchor - 1) / 2; }
  s32 lead() const { return (anchor + 1) / 2; }
};

/// The header. It may lie at any address, so it is only copied in and out.
struct Header {
  s32 id;
  const Filter *low, *high;

  static Header at(const void* spec) {
    Header header;
    std::memcpy(&header, spec, sizeof header);
    return header;
  }
};

/// The room from the aligned block address that the header may take.
constexpr Index headerRoom = 48;
static_assert(sizeof(Header) <= headerRoom);

/// Bytes from the buffer's start to the second work row.
CheckedSize secondRowOffset(Direction direction, int channels, const Filter& low,
                            const Filter& high);

}  // namespace zub::wavelet
