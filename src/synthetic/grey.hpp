// What the test images share: their checks, and the way from real values to grey pixels.
#pragma once

#include "core/checks.hpp"
#include "core/pointwise.hpp"
#include "frame/duplicate.hpp"

namespace zub::synthetic {

/// Values are made in blocks of this many on the stack.
inline constexpr Index valuesInBlock = 256;

template <class T>
ZubResult checkTestImage(Image<T> dst, Size roi) {
  if (anyNull(dst)) return zubErrNullPtr;
  if (anyStepBelow(1, dst)) return zubErrStep;
  return isBadSize(roi) ? zubErrSize : zubOk;
}

/// Stores real values as elements. For an integer type, toInteger() rounds a vector of them.
template <class T, class ToInteger>
void storeValues(const f32* values, T* dst, Index count, ToInteger toInteger) {
  if constexpr (isFloat<T>) {
    copyElements(values, dst, count);
  } else {
    constexpr int vectors = sizeof(f32) / sizeof(T);
    const auto narrow = [&](Vecs<f32, vectors> reals) {
      Vecs<s32, vectors> integers;
      unrolled<vectors>([&](int i) { integers[i] = toInteger(reals[i]); });
      return narrowSaturated<T>(integers);
    };
    mapRow(count, dst, narrow, values);
  }
}

/// Writes each value to all colours of its pixel. A kept alpha channel is not stored to.
template <class Layout, class T>
void spread(const T* values, T* pixels, Index count) {
  if constexpr (Layout::keepsAlpha) {
    for (Index x = 0; x < count; ++x) {
      storeFirst<Layout::colours>(pixels + x * Layout::channels, splat<T>(values[x]));
    }
  } else {
    owniDupImpl<T, Layout::channels>(count, values, pixels);
  }
}

}  // namespace zub::synthetic
