// The four-by-four window sum of the cubic remaps for a pixel of several channels, in float with
// one lane a channel: each lane takes the products and sums of its channel in the one-channel
// order, each row's sum and the total started from 0.
#pragma once

#include <array>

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

/// v = sum over rows j of wy[j] * (sum over taps k of wx[k] * tap), stored as roundSaturated
/// stores each channel. `first` is the window's first tap.
template <class T, int Stride, int Channels>
ZUB_INLINE void windowPixel(const T* first, Index step, const std::array<f32, 4>& wx,
                            const std::array<f32, 4>& wy, T* pixel) {
  Vec<f32> v = zeros<f32>();
  for (int j = 0; j < 4; ++j) {
    const T* row = rowOf(first, step, j);
    Vec<f32> h = zeros<f32>();
    for (int k = 0; k < 3; ++k)
      h = h + splat<f32>(wx[k]) * channelsOf<T, Channels, false>(row + k * Stride);
    h = h + splat<f32>(wx[3]) * channelsOf<T, Channels, true>(row + 3 * Stride);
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
