// The arithmetic of 32f. Nothing is clamped. A step on reals() is made in double precision and
// rounded once, which decides last bits.
#pragma once

#include "alpha/wide_formulas.hpp"

namespace zub::alpha {

using Floats = Vec<f32>;

ZUB_INLINE Floats toSingle(Pair<f64> x) { return toFloat(x.low, x.high); }

/// value * (1 - alpha), in double precision.
ZUB_INLINE Pair<f64> behind(Floats value, Floats alpha) {
  return reals(value) * (1.0 - reals(alpha));
}

/// The weight of a straight colour of A; in and out make it the composite alpha.
template <Op op>
ZUB_INLINE Floats weightOfA(Floats alphaA, Floats alphaB) {
  if constexpr (op == Op::in || op == Op::atop)
    return alphaA * alphaB;
  else if constexpr (op == Op::out || op == Op::exclusiveOr)
    return toSingle(behind(alphaA, alphaB));
  else
    return alphaA;
}

template <Op op>
ZUB_INLINE Floats weightOfB(Floats alphaA, Floats alphaB) {
  return op == Op::plus ? alphaB : toSingle(behind(alphaB, alphaA));
}

template <Op op, Alphas alphas>
ZUB_INLINE Floats premultipliedColour(Floats a, Floats alphaA, Floats b, Floats alphaB) {
  const Floats one = splat<f32>(1);
  if constexpr (op == Op::over)
    return toSingle(behind(b, alphaA) + reals(a));
  else if constexpr (op == Op::in)
    return a * alphaB;
  else if constexpr (op == Op::atop)
    return toSingle(behind(b, alphaA) + reals(a * alphaB));
  else if constexpr (op == Op::plus)
    return a + b;
  else if constexpr (alphas == Alphas::constant) {
    // Both terms are summed in double precision and rounded once. The branch for per-pixel alphas
    // works in single precision, so equal alphas can still give other last bits there.
    return toSingle(op == Op::out ? behind(a, alphaB) : behind(a, alphaB) + behind(b, alphaA));
  } else {
    return op == Op::out ? a * (one - alphaB) : a * (one - alphaB) + b * (one - alphaA);
  }
}

template <class Type, Alphas alphas>
ZUB_INLINE Floats colour(Floats a, Floats alphaA, Floats b, Floats alphaB) {
  constexpr Op op = Type::op;
  if constexpr (Type::premultiplied) {
    return premultipliedColour<op, alphas>(a, alphaA, b, alphaB);
  } else if constexpr (alphas == Alphas::perPixel || op == Op::in) {
    // Each weight is rounded to single precision before it meets its colour. With both alphas 0.5,
    // over gives A the weight 0.5 and B the weight 0.5 * (1 - 0.5) = 0.25.
    const Floats fromA = a * weightOfA<op>(alphaA, alphaB);
    return Type::usesB ? fromA + b * weightOfB<op>(alphaA, alphaB) : fromA;
  } else if constexpr (op == Op::atop) {
    return toSingle(behind(b * alphaB, alphaA) + reals(a * (alphaA * alphaB)));
  } else {
    // Multiplying each colour by its own alpha first reduces a straight type to the premultiplied
    // case.
    return premultipliedColour<op, alphas>(a * alphaA, alphaA, b * alphaB, alphaB);
  }
}

// The composite alpha for images that hold nothing else. It rounds differently from pixelAlpha(),
// so the two can disagree in last bits. Exclusive or is computed as (1 - 2 * alphaA) * alphaB +
// alphaA: 0.25 and 0.5 give 0.5 * 0.5 + 0.25 = 0.5.
template <Op op>
ZUB_INLINE Floats loneAlpha(Floats alphaA, Floats alphaB) {
  const Pair<f64> x = reals(alphaA);
  if constexpr (op == Op::over)
    return toSingle(behind(alphaB, alphaA) + x);
  else if constexpr (op == Op::atop)
    return alphaB;
  else if constexpr (op == Op::exclusiveOr)
    return toSingle((1.0 - (x + x)) * reals(alphaB) + x);
  else if constexpr (op == Op::plus)
    return alphaA + alphaB;
  else
    return weightOfA<op>(alphaA, alphaB);
}

template <class Type>
ZUB_INLINE Floats pixelAlpha(Floats alphaA, Floats alphaB) {
  constexpr Op op = Type::op;
  if constexpr (op == Op::atop)
    return alphaB;
  else if constexpr (Type::premultiplied) {
    // A premultiplied image's alpha follows the same formula as its colours, so the alphas are
    // passed in their place.
    return premultipliedColour<op, Alphas::perPixel>(alphaA, alphaA, alphaB, alphaB);
  } else {
    // The composite alpha is the sum of the weights, which is what colours of 1 would give.
    const Floats fromA = weightOfA<op>(alphaA, alphaB);
    return Type::usesB ? fromA + weightOfB<op>(alphaA, alphaB) : fromA;
  }
}

}  // namespace zub::alpha
