// The kernels of the fixed thresholds: a minimum or maximum, a compare and blend, or two blends.
// Memory sets their pace, so they may stream.
#pragma once

#include "core/simd.hpp"

namespace zub::threshold {

/// Values above t become t. For floats, v < t ? v : t: a NaN pixel, and a value equal to t, give t.
template <class T>
struct ClampAbove {
  static constexpr bool streams = true;
  Vec<T> operator()(Vec<T> v, Vec<T> t) const { return min(v, t); }
};

/// Values below t become t. For floats, v > t ? v : t.
template <class T>
struct ClampBelow {
  static constexpr bool streams = true;
  Vec<T> operator()(Vec<T> v, Vec<T> t) const { return max(v, t); }
};

/// Values strictly above t become r. An ordered test, so a NaN pixel stays.
template <class T>
struct ReplaceAbove {
  static constexpr bool streams = true;
  Vec<T> operator()(Vec<T> v, Vec<T> t, Vec<T> r) const { return select(greater(v, t), r, v); }
};

/// Whether v stays on the less side of lower: for floats an ordered v >= lower, so that a NaN pixel
/// or threshold is replaced.
template <class T>
ZUB_INLINE Vec<T> notBelow(Vec<T> v, Vec<T> lower) {
  if constexpr (isFloat<T>)
    return greaterOrEqual(v, lower);
  else
    return ~less(v, lower);
}

/// Values strictly below t become r.
template <class T>
struct ReplaceBelow {
  static constexpr bool streams = true;
  Vec<T> operator()(Vec<T> v, Vec<T> t, Vec<T> r) const { return select(notBelow(v, t), v, r); }
};

/// Both at once. A value above the upper threshold gets the upper value even where a NaN lower
/// threshold fails every value.
template <class T>
struct ReplaceOutside {
  static constexpr bool streams = true;
  Vec<T> operator()(Vec<T> v, Vec<T> lower, Vec<T> lowerValue, Vec<T> upper,
                    Vec<T> upperValue) const {
    return select(greater(v, upper), upperValue, select(notBelow(v, lower), v, lowerValue));
  }
};

}  // namespace zub::threshold
