// The records of the bordered volume filter and of the volume median, in the caller's memory, and
// the sizes of their work buffers. A record may lie at any address, so its fields are copied.
#pragma once

#include <cstddef>
#include <cstring>

#include "core/checked_size.hpp"
#include "volume/view.hpp"

struct ZubVolFilterBorderSpec {
  int32_t kind;
  int64_t width, height, depth;
  const int16_t* taps16s;
  const float* taps32f;
  const double* taps64f;
  int32_t anchorX, anchorY, anchorZ;
  int32_t divisor;
  int32_t wideFlag;  ///< 255 times the sum of the 16-bit taps exceeds 2^31 - 2.
};

struct ZubVolMedianSpec {
  int32_t kind;
  int64_t width, height, depth;
  int32_t anchorX, anchorY, anchorZ;
  uint8_t reserved[36];
};

namespace zub {

static_assert(sizeof(ZubVolFilterBorderSpec) == 80 && sizeof(ZubVolMedianSpec) == 80);
inline constexpr Index volSpecHeader = 80;

/// Which operation a record serves. The filter kinds name tap and data type; the median kinds
/// only the data type.
enum class VolKind : int32_t {
  taps16s8u = 0,
  taps16s16s = 1,
  taps16s16u = 2,
  taps32f8u = 3,
  taps32f16s = 4,
  taps32f16u = 5,
  taps32f32f = 6,
  taps64f = 7,
  median8u = 8,
  median16u = 9,
  median16s = 10,
  median32f = 11,
  median64f = 12,
};

template <class Record, class Field>
Field readField(const void* record, Field Record::*member) {
  Record copy;
  const auto offset = reinterpret_cast<const std::byte*>(&(copy.*member)) -
                      reinterpret_cast<const std::byte*>(&copy);
  Field value;
  std::memcpy(&value, static_cast<const std::byte*>(record) + offset, sizeof value);
  return value;
}

/// Both records begin with the kind and the kernel's extents.
inline VolKind kindOf(const void* record) {
  return VolKind(readField(record, &ZubVolFilterBorderSpec::kind));
}
inline VolSize extentsOf(const void* record) {
  return {readField(record, &ZubVolFilterBorderSpec::width),
          readField(record, &ZubVolFilterBorderSpec::height),
          readField(record, &ZubVolFilterBorderSpec::depth)};
}

/// The voxels of border before the region on an axis of extent k; k - 1 - anchor come after it.
constexpr Index anchorOf(Index k) { return (k - 1) / 2; }

/// 1 for 8u and any unknown code.
constexpr Index elementBytesOf(ZubDataType type) {
  switch (type) {
    case zubType16u:
    case zubType16s: return 2;
    case zubType32f: return 4;
    case zubType64f: return 8;
    default: return 1;
  }
}

/// The tap-offset table, and for the medians the gathered window after it.
CheckedSize volWorkSize(VolSize kernel, ZubDataType type, bool withWindow);
/// Room for the whole bordered volume, or for the widest face of it.
CheckedSize volBorderSize(VolSize kernel, VolSize region, ZubDataType type);

}  // namespace zub
