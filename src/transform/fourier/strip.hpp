// Complex values whose real and imaginary parts are neighbouring pixels of a real image.
#pragma once

#include "transform/fourier/quad.hpp"

namespace zub::fourier {

/// The floats of a row that fill a quad: four pairs of one channel, or one pair of each channel.
/// `count` is the number of pairs, or Whole. Alpha is neither read nor written.
template <class Layout>
struct Strip {
  static constexpr bool isOneChannel = Layout::channels == 1;
  static constexpr int pairs = isOneChannel ? quadLanes : 1;
  static constexpr int floats = 2 * pairs * Layout::channels;

  template <class Count>
  ZUB_INLINE static Quad load(const f32* src, Count count) {
    if constexpr (isOneChannel)
      return loadInterleaved(src, count);
    else
      return {loadFirst<Layout::colours>(src), loadFirst<Layout::colours>(src + Layout::channels)};
  }

  template <class Count>
  ZUB_INLINE static void store(f32* dst, Quad value, Count count) {
    if constexpr (isOneChannel) {
      storeInterleaved(dst, value, count);
    } else {
      storeFirst<Layout::colours>(dst, value.re);
      storeFirst<Layout::colours>(dst + Layout::channels, value.im);
    }
  }
};

}  // namespace zub::fourier
