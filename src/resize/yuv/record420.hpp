// The record of the two-plane 4:2:0 family and the tile rules that its queries and resizes share.
#pragma once

#include <cstdint>
#include <type_traits>

#include "core/element.hpp"
#include "zubip/resize_yuv.h"

namespace zub::yuv {

inline constexpr uint32_t yuv420Identifier = 0x4B61738A;
inline constexpr Index yuv420Header = 272;

/// One axis, in even lengths. Lanczos: one index and `taps` weights per destination position.
/// Super-sampling: one period of `taps` entries per position, indices from the period's start.
struct Yuv420Axis {
  int32_t src, dst;
  int32_t srcPeriod, dstPeriod;
  int32_t taps;
  int32_t low, high;  ///< Lanczos: positions whose footprint leaves the source at that end
  int32_t* index;
  float* weight;
};

struct Yuv420Record {
  uint32_t identifier;
  int32_t interpolation;  ///< zubInterpLanczos or zubInterpSuper
  int32_t lobes;
  ZubBorderSize border;
  Yuv420Axis rows, cols;
};
static_assert(sizeof(Yuv420Record) <= yuv420Header);

template <class Block>
auto* record420At(Block* block) {
  using Record = std::conditional_t<std::is_const_v<Block>, const Yuv420Record, Yuv420Record>;
  if (!block) return static_cast<Record*>(nullptr);
  const auto address = reinterpret_cast<uintptr_t>(block);
  return reinterpret_cast<Record*>((address + 63) & ~uintptr_t(63));
}

/// The first source index that destination position `x` of the axis reads.
int32_t sourceOrigin(const Yuv420Record& record, const Yuv420Axis& axis, int32_t x);

/// The checks of a resize from the tile's size to its offset, with `method` the record's kind.
ZubResult checkTile420(const void* const* pointers, int count, const Yuv420Record* record,
                       ZubInterpolation method, ZubRoiPoint offset, ZubRoiSize size);

/// The bytes of a work buffer for tiles of `size`, the alignment slack included; -1 for a lobe
/// count that the record cannot hold.
Index workBufferSize420(const Yuv420Record& record, ZubRoiSize size);

/// zubWarnSizeAdjusted for an odd tile size or a tile beyond the whole destination, else zubOk.
ZubResult tileStatus420(const Yuv420Record& record, ZubRoiSize size);

}  // namespace zub::yuv
