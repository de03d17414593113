// Saturation, rounding, and multiplication by powers of two.
#pragma once

#include <algorithm>

#include "core/simd.hpp"

namespace zub {

/// Clamps an integer to the range of the integer To.
template <class To, class From>
constexpr To saturate(From value) {
  if (std::cmp_less(+value, +lowestOf<To>)) return lowestOf<To>;
  if (std::cmp_greater(+value, +highestOf<To>)) return highestOf<To>;
  return To(value);
}

/// As their vector forms: NaN and values beyond s32 give -2^31, where a cast would be undefined.
ZUB_INLINE s32 roundToInt(f32 value) { return _mm_cvtss_si32(_mm_set_ss(value)); }
ZUB_INLINE s32 roundToInt(f64 value) { return _mm_cvtsd_si32(_mm_set_sd(value)); }
ZUB_INLINE s32 truncateToInt(f32 value) { return _mm_cvttss_si32(_mm_set_ss(value)); }
ZUB_INLINE s32 truncateToInt(f64 value) { return _mm_cvttsd_si32(_mm_set_sd(value)); }

/// Divides lanes by 2^shift and rounds half to even. The shift is at least 1, and the lanes have
/// room for 2^(shift - 1) more.
template <class T>
class RoundingShift {
 public:
  explicit RoundingShift(int shift)
      : count_(shift), justUnderHalf_(splat<T>(T((u64{1} << (shift - 1)) - 1))) {}

  ZUB_INLINE Vec<T> operator()(Vec<T> v) const {
    const Vec<T> quotientIsOdd = (v >> count_) & splat<T>(1);
    return (v + justUnderHalf_ + quotientIsOdd) >> count_;
  }

 private:
  ShiftCount count_;
  Vec<T> justUnderHalf_;
};

/// Multiplies lanes by 2^-scaleFactor with saturation, for any negative scale factor.
template <class T>
class SaturatingShift {
  static_assert(isOneOf<T, u8, u16, s16>);

 public:
  explicit SaturatingShift(int scaleFactor)
      : count_(shiftFor(scaleFactor)),
        low_(splat<T>(T(lowestOf<T> >> shiftFor(scaleFactor)))),
        high_(splat<T>(T(highestOf<T> >> shiftFor(scaleFactor)))) {}

  ZUB_INLINE Vec<T> operator()(Vec<T> v) const {
    // Clamped lanes lose no bit, so bytes can be shifted as words.
    const auto shifted = [&](Vec<T> clamped) {
      return bitCast<T>(bitCast<u16>(clamped) << count_);
    };
    if constexpr (std::is_unsigned_v<T>) {
      const Vec<T> clamped = min(v, high_);
      return shifted(clamped) | notEqual(clamped, v);
    } else {
      return shifted(clamp(v, low_, high_)) | (greater(v, high_) & splat<T>(highestOf<T>));
    }
  }

 private:
  /// Once the shift reaches the number of value bits, only the sign of a lane counts.
  static int shiftFor(int scaleFactor) {
    return -std::max(scaleFactor, -std::numeric_limits<T>::digits);
  }

  ShiftCount count_;
  Vec<T> low_, high_;  // the lanes that do not saturate
};

}  // namespace zub
