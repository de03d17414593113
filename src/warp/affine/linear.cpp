// The bilinear warp: the general path of a tile, on the row walker.
#include "warp/affine/linear.hpp"

#include "warp/affine/exact_shift.hpp"
#include "warp/affine/paths.hpp"

namespace zub::warp {

template <class T, int channels>
ZubResult linearTile(const TileCall& call) {
  // This comes first because warpAffine does no constant prefill for an exact shift:
  // exactShiftTile fills its own border.
  if (call.spec->exactShift) return exactShiftTile<T, channels>(call);
  constexpr int pixelBytes = int(sizeof(T)) * channels;
  const TileJob job = jobOf(call, pixelBytes);
  const u32 border = call.border();
  using Coords = LinearSums<T>;
  ZubResult status = zubOk;
  // Only inner pixels are written here; for a constant border with all sides in memory, warpAffine
  // has already filled the rest.
  if (allSidesInMemory(border) || borderMode(border) == zubBorderTransparent) {
    const LinearWarpSampler<T, channels, LinearEdge::none> sampler(job);
    if (walkTile<Walk::inner, Coords>(job, sampler) == 0) status = zubWarnNoIntersection;
  } else if (borderMode(border) == zubBorderReplicate) {
    walkTile<Walk::tile, Coords>(job, LinearWarpSampler<T, channels, LinearEdge::replicate>(job));
  } else {
    // Edge pixels blend the border value in for taps outside the source; what lies beyond the
    // outer region was prefilled.
    walkTile<Walk::outer, Coords>(job, LinearWarpSampler<T, channels, LinearEdge::constant>(job));
  }
  // Runs after the walk, on finished pixels, and leaves the status alone.
  smoothEdgesOf(call, {dataTypeOf<T>, channels});
  return status;
}

// The template's body is in this source file, so each type and channel count that the exports call
// must be instantiated here to link.
#define ZUB_LINEAR_TILES(T)                                  \
  template ZubResult linearTile<T, 1>(const TileCall& call); \
  template ZubResult linearTile<T, 3>(const TileCall& call); \
  template ZubResult linearTile<T, 4>(const TileCall& call);
ZUB_LINEAR_TILES(u8)
ZUB_LINEAR_TILES(u16)
ZUB_LINEAR_TILES(s16)
ZUB_LINEAR_TILES(f32)
ZUB_LINEAR_TILES(f64)

}  // namespace zub::warp
