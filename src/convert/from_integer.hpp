// Conversions of integers, plain and with a scale factor. Nothing here checks.
#pragma once

#include <algorithm>
#include <concepts>

#include "convert/driver.hpp"
#include "frame/fill.hpp"

namespace zub::conversion {

/// The same value: saturated if To is an integer, in the current rounding mode if it is a float.
template <class From, class To>
struct KeepValue {
  Block<To> operator()(const From* src) const {
    if constexpr (isFloat<To> || (sizeof(To) > sizeof(From) && std::is_unsigned_v<From>))
      return loadBlock<To>(src);
    else if constexpr (sizeof(To) > sizeof(From))
      return saturateBlock<To>(loadBlock<std::make_signed_t<To>>(src));
    else
      return saturateBlock<To>(loadBlock<From>(src));
  }
};

/// The lanes that a source is shifted in: there are no shifts of bytes.
template <class From>
using ShiftLane = std::conditional_t<sizeof(From) == 1, u16, From>;

/// Divides by 2^shift, for a shift from 1 to the width of the lanes. All three rounding modes work
/// on the magnitude, and differ only in the remainder from which they round up.
template <class From, class To>
class ShiftRight {
  using Lane = ShiftLane<From>;
  using Magnitude = Bits<Lane>;

 public:
  ShiftRight(int shift, ZubRoundMode mode)
      : count_(shift),
        remainderBits_(splat<Magnitude>(Magnitude((u64{1} << shift) - 1))),
        tieBreaker_(splat<Magnitude>(mode == zubRoundNearestEven)),
        lastDown_(splat<Magnitude>(lastRemainderRoundedDown(shift, mode))) {}

  Block<To> operator()(const From* src) const {
    return saturateBlock<To>(eachVector(loadBlock<Lane>(src), [&](Vec<Lane> v) {
      if constexpr (std::is_signed_v<Lane>) {
        const Vec<Lane> sign = v >> (bitsOf<Lane> - 1);
        return (bitCast<Lane>(divide(bitCast<Magnitude>(abs(v)))) ^ sign) - sign;
      } else {
        return divide(v);
      }
    }));
  }

 private:
  static Magnitude lastRemainderRoundedDown(int shift, ZubRoundMode mode) {
    if (mode == zubRoundTowardZero) return highestOf<Magnitude>;
    const u64 half = u64{1} << (shift - 1);
    return Magnitude(mode == zubRoundNearestEven ? half : half - 1);
  }

  Vec<Magnitude> divide(Vec<Magnitude> v) const {
    const Vec<Magnitude> quotient = v >> count_;
    const Vec<Magnitude> remainder = (v & remainderBits_) + (quotient & tieBreaker_);
    return quotient - greater(remainder, lastDown_);
  }

  ShiftCount count_;
  Vec<Magnitude> remainderBits_, tieBreaker_, lastDown_;
};

/// Multiplies by 2^shift, for a shift from 1 to the number of To's value bits.
template <class From, class To>
class ShiftLeft {
  using Lane = ShiftLane<From>;

 public:
  explicit ShiftLeft(int shift)
      : count_(shift),
        low_(splat<Lane>(Lane(lowestOf<To> >> shift))),
        high_(splat<Lane>(Lane(highestOf<To> >> shift))) {}

  Block<To> operator()(const From* src) const {
    return saturateBlock<To>(eachVector(loadBlock<Lane>(src), [&](Vec<Lane> v) {
      if constexpr (std::is_signed_v<Lane>) v = max(v, low_);
      return select(greater(v, high_), splat<Lane>(highestOf<To>), v << count_);
    }));
  }

 private:
  ShiftCount count_;
  Vec<Lane> low_, high_;  // the lanes that do not saturate
};

/// From this scale factor on every result is 0. For s32 that is by definition: -2^31 / 2^32 is a
/// tie, which no mode rounds away.
template <class From>
inline constexpr int vanishingScale = isOneOf<From, s32> ? 32 : bitsOf<From> + 1;

template <class Layout, std::integral From, class To>
ZubResult convertPixels(Source<From> src, Image<To> dst, Size roi) {
  return mapBlocks<Layout>(src, dst, roi, KeepValue<From, To>{});
}

/// src * 2^-scaleFactor, rounded and saturated, for one channel.
template <std::integral From, class To>
ZubResult convertScaledPixels(Source<From> src, Image<To> dst, Size roi, ZubRoundMode mode,
                              int scaleFactor) {
  if (scaleFactor == 0) return convertPixels<C1>(src, dst, roi);
  if (scaleFactor >= vanishingScale<From>) return fillUniformly<C1>(0, dst, roi);
  if (scaleFactor > 0) return mapBlocks<C1>(src, dst, roi, ShiftRight<From, To>(scaleFactor, mode));

  // Once the shift reaches the number of value bits, only the sign of a value counts.
  const int shift = -std::max(scaleFactor, -std::numeric_limits<To>::digits);
  return mapBlocks<C1>(src, dst, roi, ShiftLeft<From, To>(shift));
}

}  // namespace zub::conversion
