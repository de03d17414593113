// Scale factors as floating-point multipliers.
#pragma once

#include <algorithm>

#include "core/simd.hpp"

namespace zub::conversion {

/// Multiplies by 2^-scaleFactor, for every scale factor. The product is exact wherever that can
/// show in a 32-bit integer, and zeros and infinities stay what they are: the power comes as two
/// factors, neither of which can overflow or vanish.
template <class Real>
class PowerOfTwo {
 public:
  explicit PowerOfTwo(int scaleFactor) {
    const int exponent = -std::clamp(scaleFactor, -reach, reach);
    first_ = power(exponent / 2);
    second_ = power(exponent - exponent / 2);
  }

  ZUB_INLINE Vec<Real> operator()(Vec<Real> v) const { return v * first_ * second_; }

 private:
  static constexpr int bias = std::numeric_limits<Real>::max_exponent - 1;
  static constexpr int fractionBits = std::numeric_limits<Real>::digits - 1;

  /// Enough to take the smallest subnormal beyond 2^32, and the largest number below 1/2.
  static constexpr int reach = 2 * (bias - 1);

  static Vec<Real> power(int exponent) {
    return bitCast<Real>(splat<Bits<Real>>(Bits<Real>(exponent + bias) << fractionBits));
  }

  Vec<Real> first_, second_;
};

/// What stands for PowerOfTwo when the scale factor is 0.
struct Unscaled {
  template <class Real>
  ZUB_INLINE Vec<Real> operator()(Vec<Real> v) const {
    return v;
  }
};

/// Returns work(scale), with the cheapest multiplier for the scale factor.
template <class Real, class Work>
ZubResult withScale(int scaleFactor, Work work) {
  return scaleFactor == 0 ? work(Unscaled{}) : work(PowerOfTwo<Real>(scaleFactor));
}

}  // namespace zub::conversion
