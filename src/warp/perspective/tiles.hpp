// The paths of a perspective tile: the affine family's kernels, walking the row generator's
// positions in place of the affine running sums. Each interpolation's paths are instantiated in a
// file of their own, cubic in one for each element type, so that they build side by side.
#pragma once

#include "core/fp_control.hpp"
#include "warp/affine/cubic_kernel.hpp"
#include "warp/affine/linear.hpp"
#include "warp/affine/nearest.hpp"
#include "warp/perspective/entry.hpp"
#include "warp/perspective/row_coords.hpp"

namespace zub::warp {

template <class T, int channels>
ZubResult perspectiveNearestTile(const TileCall& call) {
  constexpr int pixelBytes = int(sizeof(T)) * channels;
  const TileJob job = jobOf(call, pixelBytes);
  const ZubResult status =
      nearestKernel<pixelBytes, 2, PerspectiveRows>(job, nearestWalkOf(call.border()));
  smoothEdgesOf(call, {dataTypeOf<T>, channels});
  return status;
}

template <class T, int channels>
ZubResult perspectiveLinearTile(const TileCall& call) {
  const TileJob job = jobOf(call, int(sizeof(T)) * channels);
  const u32 border = call.border();
  ZubResult status = zubOk;
  if (allSidesInMemory(border) || borderMode(border) == zubBorderTransparent) {
    const LinearWarpSampler<T, channels, LinearEdge::none> sampler(job);
    if (walkTile<Walk::inner, PerspectiveRows>(job, sampler) == 0) status = zubWarnNoIntersection;
  } else if (borderMode(border) == zubBorderReplicate) {
    walkTile<Walk::tile, PerspectiveRows>(
        job, LinearWarpSampler<T, channels, LinearEdge::replicate>(job));
  } else {
    walkTile<Walk::outer, PerspectiveRows>(
        job, LinearWarpSampler<T, channels, LinearEdge::constant>(job));
  }
  smoothEdgesOf(call, {dataTypeOf<T>, channels});
  return status;
}

/// Under flush-to-zero, smooth edges included. A constant border whose outer region is empty has
/// its whole tile from the prefill, and leaves the control register alone.
template <class T, int channels>
ZubResult perspectiveCubicTile(const TileCall& call) {
  const ZubWarpSpec& spec = *call.spec;
  const u32 word = call.border();
  if (borderMode(word) == zubBorderConstant && spec.outerRowFirst > spec.outerRowLast) return zubOk;
  const TileJob job = jobOf(call, int(sizeof(T)) * channels);
  return withFlushToZero([&]() -> ZubResult {
    const ZubResult status =
        cubicKernelOf<T, channels, PerspectiveRows>(job, word, spec.cubicB, spec.cubicC);
    smoothEdgesOf(call, {dataTypeOf<T>, channels});
    return status;
  });
}

}  // namespace zub::warp

/// The three layouts of one path and element type.
#define ZUB_PERSPECTIVE_TILES(path, T)                 \
  template ZubResult path<T, 1>(const TileCall& call); \
  template ZubResult path<T, 3>(const TileCall& call); \
  template ZubResult path<T, 4>(const TileCall& call);
