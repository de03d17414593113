// The cubic warp of one tile: the whole-pixel shift, or the cubic sampler on the row walker under
// flush-to-zero, then the smooth edges. It is instantiated in one file for each element type, so
// that the types build side by side.
#pragma once

#include "core/fp_control.hpp"
#include "warp/affine/cubic_kernel.hpp"
#include "warp/affine/exact_shift.hpp"
#include "warp/affine/paths.hpp"

namespace zub::warp {

template <class T, int channels>
ZubResult cubicTile(const TileCall& call) {
  if (call.spec->exactShift) return exactShiftTile<T, channels>(call);
  const TileJob job = jobOf(call, int(sizeof(T)) * channels);
  const u32 word = call.border();
  const f64 b = call.spec->cubicB, c = call.spec->cubicC;
  const ZubResult status =
      withFlushToZero([&]() -> ZubResult { return cubicKernelOf<T, channels>(job, word, b, c); });
  smoothEdgesOf(call, {dataTypeOf<T>, channels});
  return status;
}

}  // namespace zub::warp

/// The three layouts of one element type.
#define ZUB_CUBIC_TILES(T)                                  \
  template ZubResult cubicTile<T, 1>(const TileCall& call); \
  template ZubResult cubicTile<T, 3>(const TileCall& call); \
  template ZubResult cubicTile<T, 4>(const TileCall& call);
