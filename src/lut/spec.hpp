// The look-up table record: a header at the block's own address, then the data area from the first
// multiple of 64 behind it. The block may lie at any address, so the header is copied in and out.
#pragma once

#include <cstring>

#include "core/checked_size.hpp"
#include "core/view.hpp"

struct ZubLutSpec {};

namespace zub::lut {

enum class Kind { nearest, linear, cubic };

/// The element type's place in the identifier, and the layout's.
template <class T>
inline constexpr int typeCode = isOneOf<T, u8>    ? 0
                                : isOneOf<T, u16> ? 1
                                : isOneOf<T, s16> ? 2
                                                  : 3;

inline constexpr u32 firstIdentifier = 0x01234567;

constexpr u32 identifierOf(Kind kind, int type, int layout) {
  return firstIdentifier + 16 * u32(kind) + 4 * u32(type) + u32(layout);
}

/// The header counts as this many bytes, and the data area may start up to 63 bytes later.
inline constexpr Index headerBytes = 224;
inline constexpr Index headerSlack = 64;
inline constexpr Index dataAlignment = 64;

struct Header {
  u32 identifier;
  int channels;           ///< Mapped channels: three for AC4.
  int counts[4];          ///< Levels of each channel.
  bool linearFallback;    ///< A cubic record with a channel of fewer than four levels.
  Index table;            ///< Offsets from the block: the first integer table,
  Index values[4];        ///< the copies of each channel's values
  Index levels[4];        ///< and levels (32f, and 16-bit nearest C1 and C3),
  Index coefficients[4];  ///< and the slopes or cubic coefficients of 32f.
};
static_assert(sizeof(Header) <= headerBytes);

inline Header readHeader(const void* block) {
  Header header;
  std::memcpy(&header, block, sizeof header);
  return header;
}

inline u32 readIdentifier(const void* block) {
  u32 identifier;
  std::memcpy(&identifier, block, sizeof identifier);
  return identifier;
}

/// The data area's offset from the block.
inline Index dataOffset(const void* block) {
  const auto address = reinterpret_cast<std::uintptr_t>(block);
  return Index(roundUp(Index(address % dataAlignment) + headerBytes, dataAlignment)) -
         Index(address % dataAlignment);
}

template <class T>
const T* at(const void* block, Index offset) {
  return reinterpret_cast<const T*>(static_cast<const u8*>(block) + offset);
}

/// A 32f cubic interval whose window has two equal levels is linear: its first coefficient is
/// this NaN, and its last is the slope from its own lower level.
inline constexpr u64 linearIntervalBits = 0x7FF8'4C49'4E45'4152;

}  // namespace zub::lut
