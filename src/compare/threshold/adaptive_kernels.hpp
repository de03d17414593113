// The kernels of the adaptive thresholds. Each sees the windows of a band of whole rows: row i of
// `windows` is window row i, w + 2r pixels from column -r, for h + 2r rows from row -r. Each
// writes exactly the band into dst, and may use `work` as the buffer query sized it.
#pragma once

#include "core/simd.hpp"
#include "core/view.hpp"

namespace zub::threshold {

/// valGT where N * P > S - D: the pixel lies strictly above its box mean minus delta, decided
/// exactly. D is the ceiling of N * delta in single precision.
struct BoxRule {
  Index mask, count;  ///< k, and N = k * k.
  s64 delta;          ///< D.
  u8 valGT, valLE;
};

/// The scratch that a band needs, for a region `width` wide.
Index boxWorkBytes(Index width, Index mask);
Index gaussWorkBytes(Index width, Index mask);

void thresholdBox(Source<u8> windows, Image<u8> dst, Size band, const BoxRule& rule, u8* work);

/// valGT where M - delta < P, M the mean of the separable weights w_0 .. w_r (w_r the centre).
struct GaussRule {
  Index radius;
  const f32* weights;
  f32 delta;
  u8 valGT, valLE;
};

/// Bands of one region, in order from the top, at their first rows: one that `continues` the band
/// before reuses its work from that band's last rows.
void thresholdGauss(Source<u8> windows, Image<u8> dst, Size band, Index first, bool continues,
                    const GaussRule& rule, u8* work);

}  // namespace zub::threshold
