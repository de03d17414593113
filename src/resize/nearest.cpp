// The nearest-neighbour operations, which only move bits and so depend on the pixel's size alone.
#include <bit>

#include "resize/entry.hpp"
#include "resize/gather.hpp"

namespace zub::resize {
namespace {

/// A function of a source row and a destination row, for pixels that shuffles can collect.
template <int pixelBytes>
auto gatheringRow(const s32* index, Index count, Arena scratch) {
  // Built once for each tile and captured by value, so the row function keeps its own copy after
  // this local is gone, and each row only has to replay the gather.
  const WindowGather<vectorBytes / pixelBytes, pixelBytes, pixelBytes> gather(index, count,
                                                                              scratch);
  return [=](const u8* src, u8* dst) {
    gather.forEachBlock(src, [=](Index first, Vecs<u8, 1> block, auto pixels) {
      // Both `first` and `pixels` count pixels, so each is scaled to bytes here: with 2-byte
      // pixels a block that starts at pixel 8 is stored at byte 16.
      store(dst + first * pixelBytes, block, pixels * pixelBytes);
    });
  };
}

/// The same, pixel by pixel. Three channels move as four until the last source pixel is reached.
template <int pixelBytes>
auto copyingRow(const s32* index, Index count) {
  // The next power of two: 3, 6 and 12 bytes move as 4, 8 and 16, while 8 and 16 stay as they are,
  // so for those both loops copy the same amount.
  constexpr int wideBytes = std::bit_ceil(u32{pixelBytes});
  // A wide copy of the last source pixel would read past it: with 3-byte pixels, one byte too
  // many. The entries from the first one that reaches that pixel are therefore left to the exact
  // loop.
  const Index wide = entriesBeforeLastPixel(index, count);
  return [=](const u8* src, u8* dst) {
    const s32* const columns = index;  // locals, which no store of bytes can alias
    const Index wideCount = wide, width = count;
#pragma GCC unroll 4
    // The order must rise. A 4-byte store of 3-byte pixel x also overwrites the first byte of
    // pixel x + 1, which the next step then puts right.
    for (Index x = 0; x < wideCount; ++x) {
      copyElements(src + Index{columns[x]} * pixelBytes, dst + x * pixelBytes, wideBytes);
    }
    for (Index x = wideCount; x < width; ++x) {
      copyElements(src + Index{columns[x]} * pixelBytes, dst + x * pixelBytes, pixelBytes);
    }
  };
}

template <int pixelBytes>
auto owniResizeNearestRow(const Tile& tile) {
  // Entry 0 becomes the tile's first column, but the values stay source columns, so they must be
  // applied to a row pointer that stands for source column 0.
  const s32* const columns = tile.spec.axisX.index + tile.area.x;
  if constexpr (4 % pixelBytes == 0)
    return gatheringRow<pixelBytes>(columns, tile.area.width, tile.scratch);
  else
    return copyingRow<pixelBytes>(columns, tile.area.width);
}

template <int pixelBytes>
[[gnu::noinline, gnu::flatten]] void owniResizeNearestDriver(const Tile& tile) {
  const auto resizeRow = owniResizeNearestRow<pixelBytes>(tile);
  const s32* const rows = tile.spec.axisY.index + tile.area.y;
  for (Index y = 0; y < tile.area.height; ++y) {
    // When enlarging, neighbouring rows often share a source row: for rows 0, 0, 1, 1 the second
    // and fourth are copied from the destination row above. The test on y keeps the first row from
    // looking at an entry and a row outside the tile.
    if (y > 0 && rows[y] == rows[y - 1])
      std::memmove(tile.dst.row(y), tile.dst.row(y - 1), tile.area.width * pixelBytes);
    else
      resizeRow(tile.src.row(rows[y]), tile.dst.row(y));
  }
}

template <class T, class Layout>
ZubResult nearest(const TileCall& call) {
  if (const ZubResult status = checkCall(call, zubInterpNearest)) return status;
  const Tile tile(call);
  owniResizeNearestDriver<Layout::channels * bytesOf<T>>(tile);
  return tileStatus(tile.spec, call.size);
}

}  // namespace
}  // namespace zub::resize

using namespace zub;
using namespace zub::resize;

// Only the byte count reaches the driver, so these 24 exports share eight instances of it: 16u and
// 16s use the same ones, and 8u C4 shares its 4-byte pixels with 32f C1.
ZUB_RESIZE(zubiResizeNearest_8u_C1R, nearest, u8, C1)
ZUB_RESIZE(zubiResizeNearest_8u_C1R_L, nearest, u8, C1)
ZUB_RESIZE(zubiResizeNearest_8u_C3R, nearest, u8, C3)
ZUB_RESIZE(zubiResizeNearest_8u_C3R_L, nearest, u8, C3)
ZUB_RESIZE(zubiResizeNearest_8u_C4R, nearest, u8, C4)
ZUB_RESIZE(zubiResizeNearest_8u_C4R_L, nearest, u8, C4)
ZUB_RESIZE(zubiResizeNearest_16u_C1R, nearest, u16, C1)
ZUB_RESIZE(zubiResizeNearest_16u_C1R_L, nearest, u16, C1)
ZUB_RESIZE(zubiResizeNearest_16u_C3R, nearest, u16, C3)
ZUB_RESIZE(zubiResizeNearest_16u_C3R_L, nearest, u16, C3)
ZUB_RESIZE(zubiResizeNearest_16u_C4R, nearest, u16, C4)
ZUB_RESIZE(zubiResizeNearest_16u_C4R_L, nearest, u16, C4)
ZUB_RESIZE(zubiResizeNearest_16s_C1R, nearest, s16, C1)
ZUB_RESIZE(zubiResizeNearest_16s_C1R_L, nearest, s16, C1)
ZUB_RESIZE(zubiResizeNearest_16s_C3R, nearest, s16, C3)
ZUB_RESIZE(zubiResizeNearest_16s_C3R_L, nearest, s16, C3)
ZUB_RESIZE(zubiResizeNearest_16s_C4R, nearest, s16, C4)
ZUB_RESIZE(zubiResizeNearest_16s_C4R_L, nearest, s16, C4)
ZUB_RESIZE(zubiResizeNearest_32f_C1R, nearest, f32, C1)
ZUB_RESIZE(zubiResizeNearest_32f_C1R_L, nearest, f32, C1)
ZUB_RESIZE(zubiResizeNearest_32f_C3R, nearest, f32, C3)
ZUB_RESIZE(zubiResizeNearest_32f_C3R_L, nearest, f32, C3)
ZUB_RESIZE(zubiResizeNearest_32f_C4R, nearest, f32, C4)
ZUB_RESIZE(zubiResizeNearest_32f_C4R_L, nearest, f32, C4)
