// The kernels of addition, one for each class of scale factor.
#pragma once

#include "core/rounding.hpp"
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

/// Larger scale factors: the exact sum, in lanes of twice the width, shifted right.
template <class T>
struct AddScale {
  using Sum = std::make_signed_t<Wide<T>>;
  RoundingShift<Sum> shift;

  explicit AddScale(int scaleFactor) : shift(scaleFactor) {}

  Vec<T> operator()(Vec<T> a, Vec<T> b) const {
    return narrowSaturated<T>(shift(bitCast<Sum>(widenLow(a) + widenLow(b))),
                              shift(bitCast<Sum>(widenHigh(a) + widenHigh(b))));
  }
};

/// Negative scale factors. A sum that saturates does so after any shift too, so narrow lanes do.
template <class T>
struct AddShift {
  SaturatingShift<T> shift;

  explicit AddShift(int scaleFactor) : shift(scaleFactor) {}

  Vec<T> operator()(Vec<T> a, Vec<T> b) const { return shift(addSaturated(a, b)); }
};

}  // namespace zub
