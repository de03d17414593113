// The steps that the scalar, packed and vector exponentials share.
#pragma once

#include "vector/tables.hpp"

namespace zub::math {

inline constexpr f32 log2OfE = floatOf(0x3FB8AA3B);
inline constexpr Split<f32> ln2OfFloats = {floatOf(0x3F317200), floatOf(0x35BFBE8E)};

/// x = n ln 2 + rest, with n in the low bits of `shifted`.
template <class X>
struct ReducedByLn2 {
  X shifted, rest;
};

template <class X>
ZUB_INLINE ReducedByLn2<X> reduceByLn2(X x) {
  const X shifted = x * log2OfE + shifter<f32>;
  const X n = shifted - shifter<f32>;
  return {shifted, (x - n * ln2OfFloats.high) - n * ln2OfFloats.low};
}

/// v * 2^n, with n in the low bits of `shifted`. The result must be a normal number.
ZUB_INLINE Vec<f32> addToExponent(Vec<f32> v, Vec<f32> shifted) {
  return bitCast<f32>(bitCast<u32>(v) + (bitCast<u32>(shifted) << fractionBits<f32>));
}

/// Two vectors stepped together: each operation is applied to both before the next, so that the
/// two chains of dependent operations of an exponential interleave. Written one after the other,
/// the first chain would fill the processor's scheduler while the second waited behind it.
struct VecPair {
  Vec<f32> v[2];
};

ZUB_INLINE VecPair operator+(VecPair a, VecPair b) { return {{a.v[0] + b.v[0], a.v[1] + b.v[1]}}; }
ZUB_INLINE VecPair operator-(VecPair a, VecPair b) { return {{a.v[0] - b.v[0], a.v[1] - b.v[1]}}; }
ZUB_INLINE VecPair operator*(VecPair a, VecPair b) { return {{a.v[0] * b.v[0], a.v[1] * b.v[1]}}; }
ZUB_INLINE VecPair operator+(VecPair a, f32 b) { return {{a.v[0] + b, a.v[1] + b}}; }
ZUB_INLINE VecPair operator-(VecPair a, f32 b) { return {{a.v[0] - b, a.v[1] - b}}; }
ZUB_INLINE VecPair operator*(VecPair a, f32 b) { return {{a.v[0] * b, a.v[1] * b}}; }

ZUB_INLINE VecPair addToExponent(VecPair v, VecPair shifted) {
  return {{addToExponent(v.v[0], shifted.v[0]), addToExponent(v.v[1], shifted.v[1])}};
}

/// e^x within 3 units in the last place, for lanes that beyondOrdinaryExp() does not mark.
template <class X>
ZUB_INLINE X ordinaryExp(X x) {
  const auto [shifted, r] = reduceByLn2(x);
  const X power = horner(r, {floatOf(0x3C07D9FE), floatOf(0x3D2B8392), floatOf(0x3E2AACAC),
                             floatOf(0x3EFFFF34), floatOf(0x3F7FFFFE), 1.0f});
  return addToExponent(power, shifted);
}

/// The largest float below 126 ln 2. Up to this magnitude e^x is a normal number.
inline constexpr f32 ordinaryExpLimit = floatOf(0x42AEAC4F);

ZUB_INLINE Vec<f32> beyondOrdinaryExp(Vec<f32> x) {
  return bitCast<f32>(greater(bitCast<s32>(abs(x)), splat<s32>(encoding(ordinaryExpLimit))));
}

/// e^x = 2^exponent * power * e^rest, with |rest| <= ln 2 / 128.
struct ReducedBy64ths {
  int exponent;
  CorrectedPower power;
  f64 rest;
};

ZUB_INLINE ReducedBy64ths reduceBy64ths(f64 x) {
  constexpr f64 stepsPerUnit = 92.33248261689366;
  constexpr Split<f64> step = {0.010830424696223417, 2.572804622327669e-14};
  const f64 shifted = x * stepsPerUnit + shifter<f64>, steps = shifted - shifter<f64>;
  const s32 n = s32(encoding(shifted));
  return {n >> 6, exp2By64[n & 63], (x - steps * step.high) - steps * step.low};
}

}  // namespace zub::math
