// What the Init functions of every warp share: their checks, and where the tables lie.
#pragma once

#include <optional>

#include "core/checked_size.hpp"
#include "core/checks.hpp"
#include "warp/geometry/polygon.hpp"
#include "warp/geometry/record.hpp"

namespace zub::warp {

constexpr u32 modeOf(u32 border) { return border & zubBorderModeMask; }

/// 0xF0 alone, or replicate, constant or transparent with any of the four side flags.
constexpr bool isBadWarpBorder(ZubBorderType border) {
  const u32 word = u32(border), mode = modeOf(word);
  if (word > 0xFF) return true;
  return word != zubBorderInMem && mode != zubBorderReplicate && mode != zubBorderConstant &&
         mode != zubBorderTransparent;
}

constexpr bool isBadWarpType(ZubDataType type) {
  return type != zubType8u && type != zubType16u && type != zubType16s && type != zubType32f &&
         type != zubType64f;
}

constexpr bool isBadChannelCount(s32 count) { return count != 1 && count != 3 && count != 4; }

constexpr bool isBadWarpInterpolation(ZubInterpolation interpolation) {
  return interpolation != zubInterpNearest && interpolation != zubInterpLinear &&
         interpolation != zubInterpCubicBC;
}

/// Replicate and constant borders write every pixel of a tile.
constexpr bool fillsEveryPixel(u32 mode) {
  return mode == zubBorderReplicate || mode == zubBorderConstant;
}

/// The two regions of a record, and how far the inner table's start moved.
struct Regions {
  Span inner;
  std::optional<Span> outer;  ///< Only where the border needs one.
  Index innerSkip = 0;

  /// Inner rows outside the outer region are dropped; the table stays where it is.
  void narrow() {
    if (!outer || outer->isEmpty() || inner.isEmpty()) return;
    innerSkip = std::max<Index>(0, Index{outer->first} - inner.first);
    inner = inner & *outer;
  }
};

/// The first bytes behind the fixed part of a record.
inline u8* tailOf(void* spec) { return static_cast<u8*>(spec) + fixedBytes; }

/// A region counts one row at least in a queried size, and its table takes 16 bytes of slack.
inline CheckedSize tableBytes(Span rows) {
  return CheckedSize(std::max<Index>(rows.count(), 1)) * 8 + 16;
}

/// The region fields of a record. The outer table follows the inner one's rows as first found.
inline void storeRegions(ZubWarpSpec& spec, const Regions& regions, Span innerAsFound,
                         Span* table) {
  spec.innerRowFirst = regions.inner.first;
  spec.innerRowLast = regions.inner.last;
  spec.innerRanges = table + regions.innerSkip;
  if (regions.outer) {
    spec.outerRowFirst = regions.outer->first;
    spec.outerRowLast = regions.outer->last;
    spec.outerRanges = table + innerAsFound.count();
  }
}

inline void storeEdgeQuad(ZubWarpSpec& spec, const Quad& quad) {
  for (int i = 0; i < 4; ++i) {
    spec.edgeQuad[2 * i] = quad[i].x;
    spec.edgeQuad[2 * i + 1] = quad[i].y;
  }
  spec.edgeQuadOrientation = isClockwise(quad);
}

/// The sides of an `_L` function, checked by the caller not to be null.
struct Sides {
  Size src, dst;
};

constexpr bool isAnyEmpty(Sides s) { return isEmpty(s.src) || isEmpty(s.dst); }
constexpr bool isAnyTooLong(Sides s) {
  return exceedsLongestSide(s.src) || exceedsLongestSide(s.dst);
}

}  // namespace zub::warp
