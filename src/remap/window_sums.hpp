// The window sum of the cubic and Lanczos remaps for a pixel of several channels, in float with one
// lane a channel: each lane takes the products and sums of its channel in the one-channel order,
// each row's sum and the total started from 0.
#pragma once

#include "core/simd.hpp"
#include "remap/rows.hpp"

namespace zub::remap {

/// The channels of one pixel as floats, in the low lanes. A pixel that is not the last of its
/// window row may be read with the next one's first element, in a lane that is not stored.
template <class T, int Channels, bool last>
ZUB_INLINE Vec<f32> channelsOf(const T* at) {
  constexpr int count = last ? Channels : 4;
  const Vec<T> elements = loadFirst<count>(at);
  if constexpr (isOneOf<T, f32>)
    return elements;
  else
    return toFloat(extend<s32>(elements));
}

/// v = sum over rows j of wy[j] * (sum over taps k of wx[k] * tap), over `taps` rows and columns
/// from the window's first tap `first`, stored as roundSaturated stores each channel.
template <int taps, class T, int Stride, int Channels>
ZUB_INLINE void windowPixel(const T* first, Index step, const f32* wx, const f32* wy, T* pixel) {
  Vec<f32> v = zeros<f32>();
  for (int j = 0; j < taps; ++j) {
    const T* row = rowOf(first, step, j);
    Vec<f32> h = zeros<f32>();
    for (int k = 0; k < taps - 1; ++k)
      h = h + splat<f32>(wx[k]) * channelsOf<T, Channels, false>(row + k * Stride);
    h = h + splat<f32>(wx[taps - 1]) * channelsOf<T, Channels, true>(row + (taps - 1) * Stride);
    v = v + splat<f32>(wy[j]) * h;
  }
  if constexpr (isOneOf<T, f32>) {
    storeFirst<Channels>(pixel, v);
  } else {
    // Clamped first, as one channel is, then to nearest in the mode in force.
    const Vec<f32> kept = min(max(v, splat<f32>(f32(lowestOf<T>))), splat<f32>(f32(highestOf<T>)));
    const Vec<s32> q = roundToInt(kept);
    if constexpr (isOneOf<T, u8>)
      storeFirst<Channels>(
          pixel, narrowSaturated<u8>(narrowSaturated<s16>(q, q), narrowSaturated<s16>(q, q)));
    else
      storeFirst<Channels>(pixel, narrowSaturated<T>(q, q));
  }
}

}  // namespace zub::remap
