// Collecting short runs of bytes from the indexed places of a row.
#pragma once

#include <numeric>

#include "core/arena.hpp"
#include "resize/taps.hpp"

namespace zub::resize {

/// Lays the windows of `positions` consecutive table entries end to end. The window of entry i is
/// the `windowBytes` bytes at index[i] * pixelBytes, and the indices do not decrease.
///
/// Where the windows lie close together, each half of a vector is one load and a shuffle that is
/// worked out once for all rows. No load passes the end of the last window.
template <int positions, int windowBytes, int pixelBytes>
class WindowGather {
 public:
  static constexpr int blockBytes = positions * windowBytes;
  static constexpr int vectors = blockBytes / vectorBytes;
  using Block = Vecs<u8, vectors>;

  /// Takes `windowBytes` bytes of scratch for each entry.
  WindowGather(const s32* index, Index count, Arena& scratch)
      : index_(index), count_(count), masks_(scratch.take<u8>(count * windowBytes)) {
    while (shuffled_ + positions <= count && planBlock(shuffled_)) shuffled_ += positions;
  }

  /// Calls use(first, block, count) for all entries, in the manner of forEachGroup().
  template <class Use>
  [[gnu::always_inline, gnu::flatten]] void forEachBlock(const u8* row, Use use) const {
    const WindowGather gather = *this;  // a copy that no store of bytes can alias
    for (Index first = 0; first < gather.shuffled_; first += positions) {
      use(first, gather.byShuffles(row, first), Whole{});
    }
    forEachGroup<positions>(gather.count_ - gather.shuffled_, [&](Index at, auto count) {
      const Index first = gather.shuffled_ + at;
      use(first, gather.byPieces(row, first, count), count);
    });
  }

 private:
  static constexpr int halfBytes = vectorBytes / 2;
  using Piece = UnsignedOfSize<std::gcd(windowBytes, halfBytes)>;

  ZUB_INLINE Index startOf(Index entry) const { return Index{index_[entry]} * pixelBytes; }

  /// Where the load lies that serves one byte of a block.
  ZUB_INLINE Index loadFor(Index first, int byte) const {
    return startOf(first + byte / halfBytes * halfBytes / windowBytes);
  }

  bool planBlock(Index first) {
    const Index end = startOf(count_ - 1) + windowBytes;
    for (int byte = 0; byte < blockBytes; ++byte) {
      const Index base = loadFor(first, byte);
      const Index offset = startOf(first + byte / windowBytes) + byte % windowBytes - base;
      if (offset >= vectorBytes || base + vectorBytes > end) return false;
      masks_[first * windowBytes + byte] = u8(offset);
    }
    return true;
  }

  ZUB_INLINE Block byShuffles(const u8* row, Index first) const {
    Block block;
    unrolled<vectors>([&](auto i) {
      constexpr int byte = i * vectorBytes;
      const Vec<u8> mask = load(masks_ + first * windowBytes + byte);
      const Vec<u8> low = shuffleBytes(load(row + loadFor(first, byte)), mask);
      const Vec<u8> high = shuffleBytes(load(row + loadFor(first, byte + halfBytes)), mask);
      block[i] = _mm_blend_epi16(low, high, 0xF0);
    });
    return block;
  }

  template <class Count>
  ZUB_INLINE Block byPieces(const u8* row, Index first, Count count) const {
    const auto piece = [&](int byte) {
      const u8* const window = row + startOf(memberOf(first, byte / windowBytes, count));
      return loadElement(reinterpret_cast<const Piece*>(window + byte % windowBytes));
    };
    Block block;
    unrolled<vectors>([&](int i) {
      block[i] = [&]<int... lane>(std::integer_sequence<int, lane...>) {
        return bitCast<u8>(vecOf<Piece>(piece(i * vectorBytes + lane * bytesOf<Piece>)...));
      }
      (std::make_integer_sequence<int, lanesOf<Piece>>{});
    });
    return block;
  }

  const s32* index_;
  Index count_;
  u8* masks_;
  Index shuffled_ = 0;  ///< How many entries, from the first, have masks.
};

}  // namespace zub::resize
