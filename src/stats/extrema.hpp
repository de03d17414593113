// The two orders of the extrema, as kernels for the reduction driver.
#pragma once

#include <limits>

#include "stats/reduce.hpp"

namespace zub::stats {

/// keep(a, b) = a when a is strictly less than b, else b: for floats, equal values and a NaN on
/// either side give b.
struct Least {
  template <class T>
  ZUB_INLINE static Vec<T> keep(Vec<T> a, Vec<T> b) {
    return min(a, b);
  }
  template <class T>
  static T keep(T a, T b) {
    return a < b ? a : b;
  }
  template <class T>
  static bool beats(T a, T b) {
    return a < b;
  }
  /// The value that every running minimum starts from, and that no element can lose to.
  template <class T>
  static constexpr T start = isFloat<T> ? std::numeric_limits<T>::infinity() : highestOf<T>;
  template <class T>
  static constexpr T bound = lowestOf<T>;
};

struct Greatest {
  template <class T>
  ZUB_INLINE static Vec<T> keep(Vec<T> a, Vec<T> b) {
    return max(a, b);
  }
  template <class T>
  static T keep(T a, T b) {
    return a > b ? a : b;
  }
  template <class T>
  static bool beats(T a, T b) {
    return a > b;
  }
  template <class T>
  static constexpr T start = isFloat<T> ? -std::numeric_limits<T>::infinity() : lowestOf<T>;
  template <class T>
  static constexpr T bound = highestOf<T>;
};

}  // namespace zub::stats
