// The arithmetic of 16s, 32s and 32u: in floating point, but in integers where a premultiplied type
// has one product or none. The grouping of each product decides last bits, and is kept as defined.
#pragma once

#include "alpha/operation.hpp"
#include "alpha/pair.hpp"
#include "alpha/quotient.hpp"
#include "core/rounding.hpp"

namespace zub::alpha {

template <class T>
concept WideInteger = isOneOf<T, s16, s32, u32>;

/// Where the alphas come from. The two kinds group some products differently.
enum class Alphas { perPixel, constant };

/// x / 32767 for an x that holds the rounding offset already.
ZUB_INLINE Vec<s32> offsetBy32767(Vec<s32> x) { return (x + (x >> 15)) >> 15; }
inline constexpr int offset16s = 1 << 14;

// value * weight / opaque, rounded, for each of the three types in lanes of twice its width.

template <Alphas>
ZUB_INLINE Vec<s32> quotient(Vec<s32> value, Vec<s32> weight) {
  return offsetBy32767(value * weight + splat<s32>(offset16s));
}

/// A remainder of 2^31 - 1, just under one half, rounds up.
template <Alphas>
ZUB_INLINE Quads quotient(Quads value, Quads weight) {
  const Quads t = product(value, weight) + splat<u64>(u64{1} << 31);
  return (t + splat<u64>(1) + (t >> 32)) >> 32;
}

template <Alphas alphas>
ZUB_INLINE Vec<s64> quotient(Vec<s64> value, Vec<s64> weight) {
  const auto negated = [](Vec<s64> v, Vec<s64> mask) { return (v ^ mask) - mask; };
  const auto magnitude = [&](Vec<s64> v) {
    return bitCast<u64>(negated(v, less(v, zeros<s64>())));
  };
  const Vec<s64> negative = less(value ^ weight, zeros<s64>());
  const Quads whole = product(magnitude(value), magnitude(weight));
  Quads result = shiftedByMaximum<31>(whole);
  if constexpr (alphas == Alphas::perPixel) {
    // With a negative alpha the shifts can fall one short. Here negative products are rounded
    // exactly even then, which one more round achieves.
    const Quads refined = (whole + splat<u64>(1 << 30) + result) >> 31;
    result = select(bitCast<u64>(negative), refined, result);
  }
  return negated(bitCast<s64>(result), negative);
}

/// What over, in and out make of premultiplied values, before it is narrowed.
template <Op op, Alphas alphas, WideInteger T>
ZUB_INLINE Pair<Wide<T>> integerComposite(Vec<T> a, Vec<T> alphaA, Vec<T> b, Vec<T> alphaB) {
  using Integers = Pair<Wide<T>>;
  const auto attenuate = [](Integers value, Integers weight) {
    return Integers(quotient<alphas>(value.low, weight.low),
                    quotient<alphas>(value.high, weight.high));
  };
  const Integers full = opaque<T>;
  if constexpr (op == Op::over)
    return integers(a) + attenuate(integers(b), full - integers(alphaA));
  else
    return attenuate(integers(a), shareOfA<op>(integers(alphaB), full));
}

template <WideInteger T>
ZUB_INLINE Vec<T> saturatedSum(Vec<T> a, Vec<T> b) {
  if constexpr (isOneOf<T, s16>) {
    return addSaturated(a, b);
  } else if constexpr (isOneOf<T, u32>) {
    return a + min(b, ~a);
  } else {
    const Vec<s32> sum = a + b, overflowed = ((sum ^ a) & (sum ^ b)) >> 31;
    return select(overflowed, (a >> 31) ^ splat<s32>(highestOf<s32>), sum);
  }
}

/// The types that compute in floating point.
template <class Type, Alphas alphas, WideInteger T>
ZUB_INLINE Vec<T> realColour(Pair<Real<T>> a, Pair<Real<T>> alphaA, Pair<Real<T>> b,
                             Pair<Real<T>> alphaB) {
  using S = Scale<T>;
  using Reals = Pair<Real<T>>;
  constexpr Op op = Type::op;
  constexpr bool constant = alphas == Alphas::constant, isUnsigned = std::is_unsigned_v<T>;
  const Reals shareA = shareOfA<op>(alphaB, Reals(S::full)), shareB = S::full - alphaA;

  if constexpr (Type::premultiplied) {
    return roundedSaturated<T>((a * shareA + b * shareB) * S::inverse);
  } else if constexpr (op == Op::plus) {
    return roundedSaturated<T>((a * alphaA + b * alphaB) * S::inverse);
  } else if constexpr (op == Op::over) {
    const Reals weightB = constant && isUnsigned ? shareB * S::inverse * alphaB
                          : constant             ? (Real<T>(1) - alphaA * S::inverse) * alphaB
                          : isUnsigned           ? alphaB * S::inverse * shareB
                                                 : shareB * alphaB * S::inverse;
    return rounded<T>((a * alphaA + b * weightB) * S::inverse);
  } else if constexpr (!Type::usesB) {
    const Reals weightA = constant     ? alphaA * S::inverseSquare * shareA
                          : isUnsigned ? shareA * S::inverseSquare * alphaA
                                       : shareA * alphaA * S::inverseSquare;
    return rounded<T>(a * weightA);
  } else if constexpr (op == Op::atop && (constant || !isUnsigned)) {
    return rounded<T>((a * alphaA + b * shareB) * (alphaB * S::inverseSquare));
  } else {
    return rounded<T>((a * (shareA * alphaA) + b * (shareB * alphaB)) * S::inverseSquare);
  }
}

template <class Type, Alphas alphas, WideInteger T>
ZUB_INLINE Vec<T> colour(Vec<T> a, Vec<T> alphaA, Vec<T> b, Vec<T> alphaB) {
  constexpr Op op = Type::op;
  if constexpr (!Type::premultiplied || op == Op::atop || op == Op::exclusiveOr) {
    return realColour<Type, alphas, T>(reals(a), reals(alphaA), reals(b), reals(alphaB));
  } else if constexpr (op == Op::plus) {
    return saturatedSum(a, b);
  } else if constexpr (op == Op::over) {
    return saturated<T>(integerComposite<op, alphas>(a, alphaA, b, alphaB));
  } else {
    return wrapped<T>(integerComposite<op, alphas>(a, alphaA, b, alphaB));
  }
}

/// The 16s quotient of a single-precision product that holds the rounding offset already.
ZUB_INLINE Vec<s16> quotientOfReals(Pair<f32> offsetProduct) {
  return wrapped<s16>(Pair<s32>(offsetBy32767(truncateToInt(offsetProduct.low)),
                                offsetBy32767(truncateToInt(offsetProduct.high))));
}

/// The 32s quotient of a double-precision product.
inline s64 quotientOfReal(f64 whole) {
  constexpr u64 full = opaque<s32>;
  if (whole < 0) return -s64((u64(-whole) + full / 2) / full);
  const u64 t = u64(whole + 0x1p30);
  return s64((t + (t >> 31)) >> 31);
}

/// The composite alpha of four-channel pixels under xor.
template <WideInteger T>
ZUB_INLINE Vec<T> pixelAlphaOfXor(Vec<T> alphaA, Vec<T> alphaB) {
  using S = Scale<T>;
  const auto x = reals(alphaA), y = reals(alphaB);
  return rounded<T>(((S::full - y) * x + (S::full - x) * y) * S::inverse);
}

/// The composite of images that hold alphas alone.
template <Op op, WideInteger T>
ZUB_INLINE Vec<T> loneAlpha(Vec<T> alphaA, Vec<T> alphaB) {
  if constexpr (op == Op::atop) {
    return alphaB;
  } else if constexpr (op == Op::plus) {
    return saturatedSum(alphaA, alphaB);
  } else if constexpr (op != Op::exclusiveOr) {
    return wrapped<T>(integerComposite<op, Alphas::perPixel>(alphaA, alphaA, alphaB, alphaB));
  } else if constexpr (isOneOf<T, u32>) {
    return pixelAlphaOfXor(alphaA, alphaB);
  } else {
    const auto x = reals(alphaA), y = reals(alphaB);
    const auto fromA = (Scale<T>::full - y) * x, fromB = (Scale<T>::full - x) * y;
    if constexpr (isOneOf<T, s16>) {
      return quotientOfReals(fromB + f32(offset16s) + fromA);
    } else {
      const Pair<f64> sum = fromA + fromB;
      return vecOf<s32>(quotientOfReal(lane<0>(sum.low)), quotientOfReal(lane<1>(sum.low)),
                        quotientOfReal(lane<0>(sum.high)), quotientOfReal(lane<1>(sum.high)));
    }
  }
}

/// The composite alpha of four-channel pixels, whose alphas fill their lanes.
template <class Type, WideInteger T>
ZUB_INLINE Vec<T> pixelAlpha(Vec<T> alphaA, Vec<T> alphaB) {
  constexpr Op op = Type::op;
  if constexpr (op == Op::exclusiveOr) {
    return pixelAlphaOfXor(alphaA, alphaB);
  } else if constexpr (Type::premultiplied || isOneOf<T, u32> || op == Op::atop || op == Op::plus) {
    return loneAlpha<op>(alphaA, alphaB);
  } else {
    // The signed straight types divide the product that weights their colours.
    const Pair<Real<T>> x = reals(alphaA), y = reals(alphaB), full = Scale<T>::full;
    const auto weight = op == Op::over ? (full - x) * y : shareOfA<op>(y, full) * x;
    const Vec<T> base = op == Op::over ? alphaA : zeros<T>();
    if constexpr (isOneOf<T, s16>)
      return base + quotientOfReals(weight + f32(offset16s));
    else
      return splat<s32>(roundToInt(f64(lane<0>(base) + quotientOfReal(lane<0>(weight.low)))));
  }
}

}  // namespace zub::alpha
