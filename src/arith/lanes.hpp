// Steps that several of the arithmetic kernels have in common.
#pragma once

#include "core/simd.hpp"
#include "vector/floats.hpp"

namespace zub::arith {

using math::powerOfTwo;

/// The vectors of 32-bit lanes that the lanes of one Vec<T> fill.
template <class T>
inline constexpr int quadsOf = lanesOf<T> / 4;

/// Lanes 4 * index to 4 * index + 3, each by a single instruction where there is one.
template <int index, class T>
ZUB_INLINE Vec<s32> quadOf(Vec<T> v) {
  if constexpr (isOneOf<T, u8>) {
    constexpr auto byteOf = [](int at) { return at % 4 == 0 ? 4 * index + at / 4 : noLane; };
    return bitCast<s32>(rearrange<1>(Vecs<u8, 1>{v}, byteOf)[0]);
  } else {
    return bitCast<s32>(index == 0 ? widenLow(v) : widenHigh(v));
  }
}

/// Runs `compute` on the integers' lanes four at a time, as Vec<s32>, and saturates its results.
template <class T, class Compute, class... More>
ZUB_INLINE Vec<T> byQuads(Compute compute, Vec<T> first, More... more) {
  Vecs<s32, quadsOf<T>> results;
  unrolled<quadsOf<T>>([&](auto i) { results[i] = compute(quadOf<i>(first), quadOf<i>(more)...); });
  return narrowSaturated<T>(results);
}

/// Brings floats into the range of the integer T, so that they can be converted. A NaN becomes the
/// lowest value.
template <class T, class Float>
ZUB_INLINE Vec<Float> clampTo(Vec<Float> v) {
  return clamp(v, splat<Float>(lowestOf<T>), splat<Float>(highestOf<T>));
}

/// Rounds x half away from zero, given the integer part of 2x.
ZUB_INLINE Vec<s32> halveAwayFromZero(Vec<s32> doubled) {
  return _mm_sign_epi32((abs(doubled) + splat<s32>(1)) >> 1, doubled);
}

/// Remembers whether any colour lane has given cause for a warning.
template <class T, ZubResult warning>
class Warning {
 public:
  explicit Warning(bool keepsAlpha) : ignored_(keepsAlpha ? alphaLanes<T>() : zeros<T>()) {}

  ZUB_INLINE void note(Vec<T> mask) { seen_ = seen_ | mask; }
  ZubResult status() const { return anySet(without(seen_, ignored_)) ? warning : zubOk; }

 private:
  Vec<T> seen_ = zeros<T>(), ignored_;
};

}  // namespace zub::arith
