// The lanes of one vector at twice their width, with operators, so that a formula is written once.
#pragma once

#include "core/simd.hpp"

namespace zub::alpha {

template <class L>
struct Pair {
  Vec<L> low, high;

  ZUB_INLINE Pair(Vec<L> low, Vec<L> high) : low(low), high(high) {}
  ZUB_INLINE Pair(Vecs<L, 2> halves) : Pair(halves[0], halves[1]) {}
  ZUB_INLINE Pair(L value) : Pair(splat<L>(value), splat<L>(value)) {}

  ZUB_INLINE friend Pair operator+(Pair x, Pair y) { return {x.low + y.low, x.high + y.high}; }
  ZUB_INLINE friend Pair operator-(Pair x, Pair y) { return {x.low - y.low, x.high - y.high}; }
  ZUB_INLINE friend Pair operator*(Pair x, Pair y) { return {x.low * y.low, x.high * y.high}; }
};

/// The floating-point type that holds every T exactly, and that its formulas compute in.
template <class T>
using Real = std::conditional_t<sizeof(T) == 2, f32, f64>;

template <class T>
ZUB_INLINE Pair<Real<T>> reals(Vec<T> v) {
  if constexpr (sizeof(T) == 2)
    return widen<f32>(v);
  else if constexpr (isOneOf<T, u32>)
    return Pair<f64>(toDouble(flipSign(v))) + 0x1p31;
  else
    return toDouble(v);
}

template <class T>
ZUB_INLINE Pair<Wide<T>> integers(Vec<T> v) {
  return {widenLow(v), widenHigh(v)};
}

/// The low bits of each lane.
template <class T, class L>
ZUB_INLINE Vec<T> wrapped(Pair<L> x) {
  return rearrange<1>(Vecs<T, 2>{bitCast<T>(x.low), bitCast<T>(x.high)},
                      [](int at) { return 2 * at; })[0];
}

template <class T, class L>
ZUB_INLINE Vec<T> saturated(Pair<L> x) {
  if constexpr (sizeof(T) == 2) {
    return narrowSaturated<T>(x.low, x.high);
  } else {
    const auto limited = [](Vec<L> v) {
      const Vec<L> lowest = splat<L>(lowestOf<T>), highest = splat<L>(highestOf<T>);
      if constexpr (std::is_signed_v<T>) v = select(less(v, lowest), lowest, v);
      return select(greater(v, highest), highest, v);
    };
    return wrapped<T>(Pair<L>(limited(x.low), limited(x.high)));
  }
}

/// Rounds in the caller's mode, and saturates.
template <class T>
ZUB_INLINE Vec<T> roundedSaturated(Pair<Real<T>> x) {
  if constexpr (sizeof(T) == 2) {
    return narrowSaturated<T>(roundToInt(x.low), roundToInt(x.high));
  } else {
    const Vec<f64> lowest = splat<f64>(lowestOf<T>), highest = splat<f64>(highestOf<T>);
    x = {clamp(x.low, lowest, highest), clamp(x.high, lowest, highest)};
    // Adding 2^52 leaves the rounded integer in the low bits of the double.
    if constexpr (isOneOf<T, u32>)
      return wrapped<T>(x + 0x1p52);
    else
      return roundToInt(x.low, x.high);
  }
}

/// For results that only a negative alpha takes out of range: 16s then wraps, and 32s gives -2^31.
template <class T>
ZUB_INLINE Vec<T> rounded(Pair<Real<T>> x) {
  if constexpr (isOneOf<T, s16>)
    return wrapped<T>(Pair<s32>(roundToInt(x.low), roundToInt(x.high)));
  else if constexpr (isOneOf<T, s32>)
    return roundToInt(x.low, x.high);
  else
    return roundedSaturated<T>(x);
}

/// The constants of an integer type's formulas: its maximum, and the nearest reciprocals of that
/// and of its square.
template <class T>
struct Scale {
  static constexpr Real<T> full = highestOf<T>;
  static constexpr Real<T> inverse = Real<T>(1.0L / highestOf<T>);
  static constexpr Real<T> inverseSquare = Real<T>(1.0L / highestOf<T> / highestOf<T>);
};
static_assert(std::bit_cast<u32>(Scale<u16>::inverseSquare) == 0x2F800100);
static_assert(std::bit_cast<u32>(Scale<s16>::inverseSquare) == 0x30800200);
static_assert(std::bit_cast<u64>(Scale<s32>::inverseSquare) == 0x3C10000000400000);
static_assert(std::bit_cast<u64>(Scale<u32>::inverseSquare) == 0x3BF0000000200000);

}  // namespace zub::alpha
