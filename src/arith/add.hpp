// The kernels of addition that need no wider lanes.
#pragma once

#include "core/simd.hpp"

namespace zub {

/// Scale factor 0: a + b, saturated if T is an integer.
template <class T>
struct AddSat {
  static constexpr bool streams = true;

  Vec<T> operator()(Vec<T> a, Vec<T> b) const {
    if constexpr (isFloat<T>)
      return a + b;
    else
      return addSaturated(a, b);
  }
};

/// Scale factor 1: (a + b) / 2, rounded half to even.
template <class T>
struct AddHalf {
  Vec<T> operator()(Vec<T> a, Vec<T> b) const {
    if constexpr (std::is_signed_v<T>) {
      // The bias of 2^15 is even, so it moves no tie.
      return flipSign(AddHalf<Bits<T>>{}(flipSign(a), flipSign(b)));
    } else {
      // An odd sum is a tie, which was rounded up. Where that gave an odd result, go back.
      const Vec<T> up = averageUp(a, b);
      return up - ((a ^ b) & up & splat<T>(1));
    }
  }
};

}  // namespace zub
