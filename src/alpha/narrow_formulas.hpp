// The arithmetic of 8u and 16u.
//
// Premultiplied types and plus are exact. The other straight types have several evaluations, which
// can differ by one; the layout and the place in the row decide which an element gets.
#pragma once

#include "alpha/operation.hpp"
#include "alpha/pair.hpp"
#include "alpha/quotient.hpp"

namespace zub::alpha {

template <class T>
concept Narrow = isOneOf<T, u8, u16>;

template <class Type>
inline constexpr bool isExact = Type::premultiplied || Type::op == Op::plus;

template <class Type, Narrow T>
ZUB_INLINE Vec<T> exactColour(Vec<T> a, Vec<T> alphaA, Vec<T> b, Vec<T> alphaB) {
  static_assert(isExact<Type>);
  constexpr Op op = Type::op;
  const Vec<T> share = shareOfA<op>(alphaB, allOnes<T>());
  if constexpr (!Type::premultiplied)
    return weightedSum(a, alphaA, b, alphaB);
  else if constexpr (op == Op::plus)
    return addSaturated(a, b);
  else if constexpr (op == Op::over)
    return addSaturated(a, attenuated(b, ~alphaA));
  else if constexpr (!Type::usesB)
    return attenuated(a, share);
  else
    return weightedSum(a, share, b, ~alphaA);
}

/// The main evaluation of 8u.
template <class Type>
ZUB_INLINE Vec<u8> straightColour(Vec<u8> a, Vec<u8> alphaA, Vec<u8> b, Vec<u8> alphaB) {
  const auto formula = [](Words a, Words alphaA, Words b, Words alphaB) {
    const Words full = splat<u16>(255);
    const Words weightA = alphaA * shareOfA<Type::op>(alphaB, full);
    const Words weightB = alphaB * (full - alphaA);
    if constexpr (Type::op == Op::over) {
      const Words scaledTo16Bits = b | b << 8;
      return nearestBy255(a * alphaA + attenuated(scaledTo16Bits, weightB));
    } else if constexpr (Type::usesB) {
      return roughlyBy65025(product(a, weightA) + product(b, weightB));
    } else {
      return roughlyBy65025(product(a, weightA));
    }
  };
  return inWords(formula, a, alphaA, b, alphaB);
}

/// The main evaluation of 16u with an alpha for each pixel, in single precision. Interleaved pixels
/// group the product of in and out their own way.
template <class Type, bool interleaved = false>
ZUB_INLINE Words straightColour(Words a, Words alphaA, Words b, Words alphaB) {
  using S = Scale<u16>;
  const Pair<f32> share = shareOfA<Type::op>(reals(alphaB), Pair<f32>(S::full));
  Pair<f32> sum = interleaved && !Type::usesB ? reals(a) * share * reals(alphaA)
                                              : reals(a) * reals(alphaA) * share;
  if constexpr (Type::usesB) sum = sum + reals(b) * reals(alphaB) * (S::full - reals(alphaA));
  return rounded<u16>(sum * S::inverseSquare);
}

/// Runs a formula that needs 64-bit lanes.
template <class T, class Formula, class... Operands>
ZUB_INLINE Vec<T> inQuads(Formula formula, Operands... operands) {
  constexpr int parts = sizeof(u64) / sizeof(T);
  Vecs<T, parts> results;
  unrolled<parts>([&](auto i) {
    results[i] =
        bitCast<T>(formula(extend<u64>(slide<2 * decltype(i)::value>(operands, operands))...));
  });
  return rearrange<1>(results, [](int at) { return at * int(sizeof(u64) / sizeof(T)); })[0];
}

/// The second evaluation of both types: exact products, divided by shifts.
template <class Type, Narrow T>
ZUB_INLINE Vec<T> shiftedColour(Vec<T> a, Vec<T> alphaA, Vec<T> b, Vec<T> alphaB) {
  const auto formula = [](Quads a, Quads alphaA, Quads b, Quads alphaB) {
    constexpr int bits = bitsOf<T>;
    const Quads full = splat<u64>(opaque<T>);
    const Quads fromB = Type::usesB ? product(product(b, alphaB), full - alphaA) : zeros<u64>();
    if constexpr (Type::op == Op::over) {
      return shiftedByMaximum<bits>(product(a, alphaA) + shiftedByMaximum<bits>(fromB));
    } else {
      const Quads fromA = product(product(a, alphaA), shareOfA<Type::op>(alphaB, full));
      return shiftedBySquare<bits>(fromA + fromB);
    }
  };
  return inQuads<T>(formula, a, alphaA, b, alphaB);
}

/// The last elements of a row, beyond a multiple of this, take shiftedColour().
inline constexpr int blockElements = 4;

/// The two strips of columns that a row's evaluations divide a region into.
struct Strips {
  Size main, rest;

  Strips(Size size, int multiple)
      : main(size.width - size.width % multiple, size.height),
        rest(size.width % multiple, size.height) {}

  template <class T>
  Image<T> restOf(Image<T> image) const {
    return image.from(main.width, 0);
  }
};

}  // namespace zub::alpha
