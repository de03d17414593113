// The orders in which the antialiasing kernels add their products. Float addition does not
// associate, so each order is part of the result.
#pragma once

#include "core/element.hpp"

namespace zub::resize::antialias {

/// The horizontal sums of the edge strips.
enum class Order { ascending, chainedFours, pairedFours, twoRunsOfEight, eights };

/// Adds `taps` products p(j) in the given order, from zero.
template <Order order, class Real, class Product>
ZUB_INLINE Real sumInOrder(int taps, Product p) {
  Real h = 0;
  int j = 0;
  if constexpr (order == Order::ascending) {
    for (; j < taps; ++j) h += p(j);
    return h;
  } else if constexpr (order == Order::twoRunsOfEight) {
    if (taps >= 8) {
      Real a[4] = {}, b[4] = {};
      for (; j + 8 <= taps; j += 8) {
        for (int i = 0; i < 4; ++i) {
          a[i] += p(j + i);
          b[i] += p(j + 4 + i);
        }
      }
      Real l[4];
      for (int i = 0; i < 4; ++i) l[i] = a[i] + b[i];
      h = (l[0] + l[2]) + (l[1] + l[3]);
    }
    for (; j < taps; ++j) h += p(j);
    return h;
  } else {
    constexpr int group = order == Order::eights ? 8 : 4;
    for (; j + group <= taps; j += group) {
      if constexpr (order == Order::chainedFours) {
        h = p(j + 3) + ((p(j + 2) + p(j + 1)) + (p(j) + h));
      } else if constexpr (order == Order::pairedFours) {
        h = h + ((p(j) + p(j + 2)) + (p(j + 1) + p(j + 3)));
      } else {
        h = h + (((p(j) + p(j + 4)) + (p(j + 2) + p(j + 6))) +
                 ((p(j + 1) + p(j + 5)) + (p(j + 3) + p(j + 7))));
      }
    }
    for (int k = taps - 1; k >= j; --k) h += p(k);  // the rest, the highest tap first
    return h;
  }
}

/// The orders of a strip's sums whose columns come from a table, and of those read in a run.
template <class T, int channels>
struct StripOrders {
  static constexpr bool one = channels == 1, four = channels == 4;
  static constexpr Order table = four                  ? Order::ascending
                                 : !one                ? Order::chainedFours
                                 : isOneOf<T, u8, f64> ? Order::chainedFours
                                                       : Order::pairedFours;
  static constexpr Order run = four                   ? Order::ascending
                               : !one                 ? Order::chainedFours
                               : isOneOf<T, f32, f64> ? Order::eights
                                                      : Order::twoRunsOfEight;
};

}  // namespace zub::resize::antialias
