// The nearest-neighbour warp: each pixel is a copy of the source pixel nearest to its position.
#include "warp/affine/nearest.hpp"

#include "warp/affine/entry.hpp"
#include "warp/affine/exact_shift.hpp"

namespace zub::warp {

template <class T, int channels>
ZubResult nearestTile(const TileCall& call) {
  // This path returns its own status and skips the edge smoothing below.
  if (call.spec->exactShift) return exactShiftTile<T, channels>(call);
  // Copying depends on pixel size, not on element type: u16 and s16 with three channels both use
  // the 6-byte kernel.
  constexpr int pixelBytes = int(sizeof(T)) * channels;
  const TileJob job = jobOf(call, pixelBytes);
  const ZubResult status =
      nearestKernel<pixelBytes, nearestChains<T, channels>>(job, nearestWalkOf(call.border()));
  // Smoothing follows the walk, even one that wrote nothing, and leaves the walk's status
  // unchanged.
  smoothEdgesOf(call, {dataTypeOf<T>, channels});
  return status;
}

#define ZUB_NEAREST_TILES(T)                                  \
  template ZubResult nearestTile<T, 1>(const TileCall& call); \
  template ZubResult nearestTile<T, 3>(const TileCall& call); \
  template ZubResult nearestTile<T, 4>(const TileCall& call);
ZUB_NEAREST_TILES(u8)
ZUB_NEAREST_TILES(u16)
ZUB_NEAREST_TILES(s16)
ZUB_NEAREST_TILES(f32)
ZUB_NEAREST_TILES(f64)

}  // namespace zub::warp
