// The kernels of multiplication.
#pragma once

#include "arith/lanes.hpp"
#include "core/rounding.hpp"

namespace zub::arith {

/// The exact products of the low and of the high lanes.
template <class T>
ZUB_INLINE Vecs<Wide<T>, 2> wideProducts(Vec<T> a, Vec<T> b) {
  if constexpr (isOneOf<T, u8>) {
    return {widenLow(a) * widenLow(b), widenHigh(a) * widenHigh(b)};
  } else {
    const Vec<T> low = a * b, high = mulHigh(a, b);
    return {bitCast<Wide<T>>(zipLow(low, high)), bitCast<Wide<T>>(zipHigh(low, high))};
  }
}

/// Narrows lanes whose top bit is clear unless they are negative.
template <class T>
ZUB_INLINE Vec<T> narrowProducts(Vec<Wide<T>> low, Vec<Wide<T>> high) {
  using Signed = std::make_signed_t<Wide<T>>;
  return narrowSaturated<T>(bitCast<Signed>(low), bitCast<Signed>(high));
}

/// a * b, saturated if T is an integer.
template <class T>
struct MulSat {
  static constexpr bool streams = true;

  Vec<T> operator()(Vec<T> a, Vec<T> b) const {
    if constexpr (isFloat<T>) {
      return a * b;
    } else if constexpr (isOneOf<T, u16>) {
      return a * b | notEqual(mulHigh(a, b), zeros<u16>());
    } else if constexpr (isOneOf<T, s16>) {
      return narrowSaturated<s16>(wideProducts(a, b));
    } else {
      const Vecs<u16, 2> products = wideProducts(a, b);
      const Vec<u16> limit = splat<u16>(highestOf<u8>);
      return narrowProducts<u8>(min(products[0], limit), min(products[1], limit));
    }
  }
};

/// a * b * 2^-scaleFactor, for scale factors from 1 to `lastScale`.
template <class T>
struct MulShift {
  /// Beyond this, an unsigned product leaves no room in its lane for the rounding term.
  static constexpr int lastScale = std::is_signed_v<T> ? 2 * bitsOf<T> - 2 : bitsOf<T> + 1;
  RoundingShift<Wide<T>> shift;

  explicit MulShift(int scaleFactor) : shift(scaleFactor) {}

  Vec<T> operator()(Vec<T> a, Vec<T> b) const {
    const auto products = wideProducts(a, b);
    return narrowProducts<T>(shift(products[0]), shift(products[1]));
  }
};

/// The same for larger scale factors. Halving the product makes room; its lowest bit is kept, since
/// it tells a tie from what lies just above one.
template <class T>
struct MulLongShift {
  RoundingShift<Wide<T>> shift;

  explicit MulLongShift(int scaleFactor) : shift(scaleFactor - 1) {}

  Vec<T> operator()(Vec<T> a, Vec<T> b) const {
    const auto halved = [](Vec<Wide<T>> p) { return p >> 1 | (p & splat<Wide<T>>(1)); };
    const auto products = wideProducts(a, b);
    return narrowProducts<T>(shift(halved(products[0])), shift(halved(products[1])));
  }
};

/// floor(a * b / highestOf<T>): the product of two fractions of full scale.
template <class T>
struct MulNormalised {
  static constexpr bool streams = true;

  Vec<T> operator()(Vec<T> a, Vec<T> b) const {
    if constexpr (isOneOf<T, u8>) {
      // 257 / 2^16 is just under 1 / 255, and adding 1 makes up for it.
      const auto over255 = [](Vec<u16> p) { return mulHigh(p + splat<u16>(1), splat<u16>(257)); };
      const Vecs<u16, 2> products = wideProducts(a, b);
      return narrowProducts<u8>(over255(products[0]), over255(products[1]));
    } else {
      // The product is high * 65535 + (high + low). A mask is -1.
      const Vec<u16> low = a * b, high = mulHigh(a, b);
      return high - equal(addSaturated(low, high), allOnes<u16>());
    }
  }
};

/// Integers times single-precision factors, rounded in the current mode and saturated.
template <class T>
struct MulBySingle {
  Vec<T> operator()(Vec<T> v, Vecs<f32, quadsOf<T>> factors) const {
    const auto values = widen<f32>(v);
    Vecs<s32, quadsOf<T>> results;
    unrolled<quadsOf<T>>(
        [&](auto i) { results[i] = roundToInt(clampTo<T>(values[i] * factors[i])); });
    return narrowSaturated<T>(results);
  }
};

}  // namespace zub::arith
