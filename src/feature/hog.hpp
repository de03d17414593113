// Histograms of oriented gradients: the record, and what passes between the two stages of a call.
#pragma once

#include "core/checked_size.hpp"
#include "core/view.hpp"
#include "zubip/feature.h"

namespace zub::hog {

inline constexpr int mostBins = 16;
inline constexpr int cellsPerSide = 2;
/// One vector holds a value for each cell: top left, bottom left, top right, bottom right.
inline constexpr int cellsPerBlock = cellsPerSide * cellsPerSide;

/// The start of the record. The cell weights of each pixel of a block follow it, row by row.
struct Header {
  static constexpr u32 validIdentifier = 0x4B61738F;

  u32 identifier;
  ZubHOGConfig config;
  s32 cellsPerBlockX, cellsPerBlockY;
  s32 blockHistogramLength, descriptorLength;
};

/// The record lies at the caller's address, whatever its alignment.
inline bool isRecord(const ZubHOGSpec* spec) {
  return loadElement(reinterpret_cast<const u32*>(spec)) == Header::validIdentifier;
}

inline Header headerOf(const ZubHOGSpec* spec) {
  return loadElement(reinterpret_cast<const Header*>(spec));
}

inline const f32* cellWeightsOf(const ZubHOGSpec* spec) {
  return advanceBytes(reinterpret_cast<const f32*>(spec), sizeof(Header));
}

/// How many blocks fit across and down.
inline Size blocksIn(Size size, const ZubHOGConfig& config) {
  return {(size.width - config.blockSize) / config.blockStride + 1,
          (size.height - config.blockSize) / config.blockStride + 1};
}

inline bool holdsWindow(Size size, const ZubHOGConfig& config) {
  return size.width >= config.windowSize.width && size.height >= config.windowSize.height;
}

/// Each pixel's gradient as votes for two neighbouring bins, in three planes without gaps.
struct Votes {
  u32* bins;  ///< The lower bin in the low half, the upper bin in the high half.
  f32* lower;
  f32* upper;

  static CheckedSize bytesFor(Size size) {
    return CheckedSize(size.width) * size.height * (bytesOf<u32> + 2 * bytesOf<f32>);
  }

  Votes from(Index pixel) const { return {bins + pixel, lower + pixel, upper + pixel}; }
};

/// Writes the descriptor of the window whose first pixel `votes` points at.
void owniHOGWindow_32f(f32* dst, Votes votes, Index rowLength, const ZubHOGSpec* spec);

}  // namespace zub::hog
