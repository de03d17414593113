// One pixel, repeated: the operand of fills and of operations with a constant.
#pragma once

#include "core/simd.hpp"
#include "core/view.hpp"

namespace zub {

/// Three vectors hold a whole number of pixels of every layout.
inline constexpr int patternVectors = 3;
inline constexpr int patternBytes = patternVectors * vectorBytes;

template <class T>
struct Pattern {
  /// One vector more than the period, so that a whole period can be read from any of the first
  /// 16 bytes.
  static constexpr int length = (patternVectors + 1) * lanesOf<T>;

  alignas(vectorBytes) T elements[length];

  /// The vector that lies `index` vectors into an endless row of the pixel.
  ZUB_INLINE Vec<T> vector(int index) const {
    return load(elements + index % patternVectors * lanesOf<T>);
  }

  const u8* bytes() const { return reinterpret_cast<const u8*>(elements); }
};

/// Reads one value for each colour of the layout. A kept alpha channel repeats the first, so that
/// it brings no value of its own, such as a zero divisor, into a kernel.
template <class Layout, class T>
Pattern<T> patternOf(const T* values) {
  static_assert(patternBytes % (Layout::channels * sizeof(T)) == 0);
  T pixel[Layout::channels];
  for (int c = 0; c < Layout::channels; ++c) {
    pixel[c] = loadElement(values + (c < Layout::colours ? c : 0));
  }
  Pattern<T> pattern;
  for (int i = 0; i < pattern.length; ++i) pattern.elements[i] = pixel[i % Layout::channels];
  return pattern;
}

}  // namespace zub
