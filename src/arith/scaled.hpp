// The choice of kernel by scale factor, for sums, differences and products.
//
// An *operation* on elements of type T names
//   Unscaled                     its kernel for scale factor 0, which saturates integers;
//   vanishingScale               the scale factor from which every result rounds to 0;
//   scaledDown(scaleFactor, run) which gives run(kernel) for the scale factors between.
#pragma once

#include "core/pointwise.hpp"
#include "core/rounding.hpp"
#include "frame/fill.hpp"

namespace zub::arith {

/// Negative scale factors. A result that saturates does so after any shift too, so narrow lanes do.
template <class T, class Unscaled>
struct ScaledUp {
  SaturatingShift<T> shift;

  explicit ScaledUp(int scaleFactor) : shift(scaleFactor) {}

  Vec<T> operator()(Vec<T> a, Vec<T> b) const { return shift(Unscaled{}(a, b)); }
};

/// Positive scale factors of a sum or a difference: the exact result, in lanes of twice the width,
/// shifted right.
template <class T, class Combine>
struct ScaledDown {
  using Exact = std::make_signed_t<Wide<T>>;
  RoundingShift<Exact> shift;

  explicit ScaledDown(int scaleFactor) : shift(scaleFactor) {}

  Vec<T> operator()(Vec<T> a, Vec<T> b) const {
    return narrowSaturated<T>(shift(bitCast<Exact>(Combine{}(widenLow(a), widenLow(b)))),
                              shift(bitCast<Exact>(Combine{}(widenHigh(a), widenHigh(b)))));
  }
};

/// `b` is an image or a Pattern.
template <class Operation, class Layout, class T, class Operand>
ZubResult mapScaled(Source<T> a, const Operand& b, Image<T> dst, Size roi, int scaleFactor) {
  using Unscaled = typename Operation::Unscaled;
  const auto run = [&](const auto& kernel) { return mapPixels<Layout>(roi, dst, kernel, a, b); };
  if constexpr (!isFloat<T>) {
    if (scaleFactor >= Operation::vanishingScale) return fillUniformly<Layout>(0, dst, roi);
    if (scaleFactor > 0) return Operation::scaledDown(scaleFactor, run);
    if (scaleFactor < 0) return run(ScaledUp<T, Unscaled>(scaleFactor));
  }
  return run(Unscaled{});
}

}  // namespace zub::arith
