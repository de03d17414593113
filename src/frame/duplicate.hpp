// From one channel to several equal ones.
#pragma once

#include "core/simd.hpp"

namespace zub {

/// Writes each of `width` values to all channels of its pixel.
template <class T, int channels>
void owniDupImpl(Index width, const T* src, T* dst) {
  forEachGroup<lanesOf<T>>(width, [&](Index x, auto count) {
    const auto pixels =
        rearrange<channels>(loadVecs<1>(src + x, count), [](int at) { return at / channels; });
    store(dst + x * channels, pixels, count * channels);
  });
}

}  // namespace zub
