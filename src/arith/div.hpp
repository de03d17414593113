// What the divisions by an image and by a constant share: their checks and the integer quotients.
//
// A quotient kernel takes the dividends, then the divisors, none of which is 0. It must run in the
// mode that rounds to nearest.
#pragma once

#include <algorithm>

#include "arith/checks.hpp"
#include "arith/lanes.hpp"
#include "core/checked_size.hpp"
#include "core/fp_control.hpp"
#include "core/pointwise.hpp"

namespace zub::arith {

/// A region that knows which of the twin exports it came through.
struct Region : Size {
  bool isLargeForm;

  Region(ZubRoiSize size) : Size(size), isLargeForm(false) {}
  Region(ZubRoiSizeL size) : Size(size), isLargeForm(true) {}
};

/// Whether a division refuses a step below 1. The 16u forms never do, nor does an `_L` call that
/// its 32-bit twin could not have made.
template <class T, class Layout, class... Images>
bool refusesSteps(Region roi, Images... images) {
  if (isOneOf<T, u16> || !(hasBadStep(images) || ...)) return false;
  constexpr Index limit = highestOf<s32> - 1;
  const CheckedSize bytes = CheckedSize(roi.width) * roi.height * Layout::channels * bytesOf<T>;
  const bool stepsFit = ((images.step >= -limit && images.step <= limit) && ...);
  return !roi.isLargeForm || (stepsFit && bytes.fits() && bytes.value() <= limit);
}

/// 2^-scaleFactor. Beyond the limits applied here, every quotient is saturated or 0 as it is at
/// the limit.
template <class T, class Float>
Float quotientScale(int scaleFactor) {
  constexpr int saturating = -2 * std::numeric_limits<T>::digits - 1, vanishing = bitsOf<T> + 1;
  return powerOfTwo<Float>(-std::clamp(scaleFactor, saturating, vanishing));
}

/// dividend * 2^-scaleFactor / divisor, rounded exactly: both operands are exact in Float, and it
/// is precise enough that rounding their quotient never carries it onto an integer or a half.
template <class T, class Float, ZubRoundMode mode>
class ExactQuotient {
 public:
  explicit ExactQuotient(int scaleFactor)
      : scale_(splat<Float>(quotientScale<T, Float>(scaleFactor) * factor)) {}

  Vec<T> operator()(Vec<T> dividends, Vec<T> divisors) const {
    const auto divide = [&](Vec<s32> n, Vec<s32> d) {
      const Vec<s32> quotients = integerQuotients(n, d);
      return mode == zubRoundHalfAway ? halveAwayFromZero(quotients) : quotients;
    };
    return byQuads(divide, dividends, divisors);
  }

 private:
  /// Rounding half away from zero starts from twice the quotient.
  static constexpr int factor = mode == zubRoundHalfAway ? 2 : 1;

  Vec<s32> integerQuotients(Vec<s32> n, Vec<s32> d) const {
    if constexpr (isOneOf<Float, f32>) {
      return toIntegers(toFloat(n) * scale_ / toFloat(d));
    } else {
      const Vec<f64> low = splat<f64>(factor * lowestOf<T>),
                     high = splat<f64>(factor * highestOf<T>);
      const Vecs<f64, 2> dividends = toDouble(n), divisors = toDouble(d);
      return toIntegers(clamp(dividends[0] * scale_ / divisors[0], low, high),
                        clamp(dividends[1] * scale_ / divisors[1], low, high));
    }
  }

  static Vec<s32> toIntegers(auto... quotients) {
    return mode == zubRoundNearestEven ? roundToInt(quotients...) : truncateToInt(quotients...);
  }

  Vec<Float> scale_;
};

/// Gives run(kernel) for the narrowest ExactQuotient that is exact.
template <class T, ZubRoundMode mode>
ZubResult withExactQuotient(int scaleFactor, auto run) {
  constexpr int lowestSingleScale = -4;
  return withRounding(mxcsr::roundNearest, [&] {
    if constexpr (!isOneOf<T, u8>) {
      if (scaleFactor < lowestSingleScale) return run(ExactQuotient<T, f64, mode>(scaleFactor));
    }
    return run(ExactQuotient<T, f32, mode>(scaleFactor));
  });
}

/// The rule of some 16u forms: the quotient is cut to 16 fraction bits, and goes up from a fraction
/// of 0x8001 if its integer part is even and from 0x7FFF if that is odd.
class FixedPointQuotient {
 public:
  explicit FixedPointQuotient(int scaleFactor)
      : scale_(splat<f64>(quotientScale<u16, f64>(scaleFactor) * one)) {}

  Vec<u16> operator()(Vec<u16> dividends, Vec<u16> divisors) const {
    const auto divide = [&](Vec<s32> n, Vec<s32> d) {
      const Vecs<f64, 2> wideN = toDouble(n), wideD = toDouble(d);
      const Vec<u32> cut = flipSign(
          truncateToInt(signedQuotients(wideN[0], wideD[0]), signedQuotients(wideN[1], wideD[1])));
      const Vec<u32> twiceOdd = cut >> (fractionBits - 1) & splat<u32>(2);
      return bitCast<s32>((cut + splat<u32>(one / 2 - 1) + twiceOdd) >> fractionBits);
    };
    return byQuads(divide, dividends, divisors);
  }

 private:
  static constexpr int fractionBits = 16;
  static constexpr u32 one = 1 << fractionBits;

  /// The cut quotients, saturated, and lowered by 2^31 into the range of the conversion.
  Vec<f64> signedQuotients(Vec<f64> n, Vec<f64> d) const {
    const Vec<f64> limited = min(n * scale_ / d, splat<f64>(highestOf<u16> * one));
    return Vec<f64>(_mm_floor_pd(limited)) + splat<f64>(lowestOf<s32>);
  }

  Vec<f64> scale_;
};

}  // namespace zub::arith
