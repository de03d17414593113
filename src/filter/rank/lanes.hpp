// The comparisons that the rank filters are made of, on vectors and on single elements.
//
// Every type has its own instruction for both: 16u uses the unsigned forms, so no lane is biased,
// and floats follow the rule of the vector instructions, which the accumulated value as the first
// operand turns into a fold order: a NaN or an equal value is replaced by the next input.
#pragma once

#include "core/simd.hpp"

namespace zub::rank {

struct Larger {
  template <class T>
  ZUB_INLINE Vec<T> operator()(Vec<T> a, Vec<T> b) const {
    return max(a, b);
  }
  template <class T>
  ZUB_INLINE T operator()(T a, T b) const {
    return a > b ? a : b;
  }
};

struct Smaller {
  template <class T>
  ZUB_INLINE Vec<T> operator()(Vec<T> a, Vec<T> b) const {
    return min(a, b);
  }
  template <class T>
  ZUB_INLINE T operator()(T a, T b) const {
    return a < b ? a : b;
  }
};

/// The lanes of element 3 of each four-element pixel, all bits set.
template <class T>
ZUB_INLINE Vec<T> alphaLanes() {
  static_assert(lanesOf<T> % 4 == 0);
  if constexpr (bytesOf<T> == 1) return bitCast<T>(Vec<u32>(splat<u32>(0xFF000000u)));
  if constexpr (bytesOf<T> == 2) return bitCast<T>(Vec<u64>(splat<u64>(0xFFFF000000000000u)));
  if constexpr (bytesOf<T> == 4) return bitCast<T>(Vec<u32>(vecOf<u32>(0u, 0u, 0u, ~0u)));
}

}  // namespace zub::rank
