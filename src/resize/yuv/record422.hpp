// The record of the 4:2:2 family and the tile rules that its queries and resizes share.
#pragma once

#include <cstdint>

#include "core/element.hpp"
#include "zubip/resize_yuv.h"

namespace zub::yuv {

inline constexpr uint32_t yuv422Identifier = 0x4B61738B;
inline constexpr Index recordAlignment = 64;
inline constexpr Index headerBytes = 128;

/// Built once by an Init at the block address rounded up to 64. Every index is absolute: rows
/// and luma columns in the source image, chroma in its pairs. Luma entries are byte offsets
/// (2 x column) and chroma entries too (4 x pair).
struct Yuv422Record {
  uint32_t identifier;
  int32_t interpolation;
  ZubBorderSize border;
  int32_t srcWidth, srcHeight, dstWidth, dstHeight;
  int32_t srcWidthReduced, dstWidthReduced, srcHeightReduced, dstHeightReduced;
  /// Destination rows and columns whose second tap lies beyond the image (linear only).
  int32_t top, bottom, left, right;
  int32_t* rows;
  int32_t* luma;
  int32_t* chroma;
  float* rowFractions;
  float* lumaFractions;
  float* chromaFractions;
};
static_assert(sizeof(Yuv422Record) <= headerBytes);

/// The record at the block's address rounded up to 64, or null for a null block.
template <class Block>
auto* recordAt(Block* block) {
  using Record = std::conditional_t<std::is_const_v<Block>, const Yuv422Record, Yuv422Record>;
  if (!block) return static_cast<Record*>(nullptr);
  const auto address = reinterpret_cast<uintptr_t>(block);
  return reinterpret_cast<Record*>((address + recordAlignment - 1) &
                                   ~uintptr_t(recordAlignment - 1));
}

/// A destination tile clipped to the destination.
struct Yuv422Tile {
  int32_t x, y;
  int32_t width, height;  ///< clipped
  int32_t pairs;          ///< whole pairs of the clipped width
  int32_t srcX, srcY;     ///< the source pixel of the tile's offset, x not yet made even
};

/// The offset's checks: outside the destination, then an odd x.
ZubResult checkOffset(const Yuv422Record& record, ZubRoiPoint offset);

/// The tile after its checks have passed.
Yuv422Tile clipTile(const Yuv422Record& record, ZubRoiPoint offset, ZubRoiSize size);

/// zubWarnSizeAdjusted for an odd tile width or a tile beyond the whole destination, else zubOk.
ZubResult tileStatus(const Yuv422Record& record, ZubRoiSize size);

}  // namespace zub::yuv
