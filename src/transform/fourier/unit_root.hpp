// Roots of unity, for the constants of the butterflies and for the tables of a plan.
#pragma once

#include <numbers>

#include "core/element.hpp"

namespace zub::fourier {

/// exp(-2 pi i k / n) for 0 <= k < n, from a function that gives the cosine and the sine of
/// 2 pi j / (8 n) for 0 <= j <= n. Mirror images therefore agree to the bit.
template <class FirstOctant>
constexpr f32c rootFromOctant(Index k, Index n, FirstOctant firstOctant) {
  Index j = 8 * k;
  const bool below = j > 4 * n;
  if (below) j = 8 * n - j;
  const bool left = j > 2 * n;
  if (left) j = 4 * n - j;
  const bool steep = j > n;
  f32c point = firstOctant(steep ? 2 * n - j : j);
  if (steep) point = {point.im, point.re};
  return {left ? -point.re : point.re, below ? point.im : -point.im};
}

/// exp(-2 pi i k / n), evaluated in double precision and rounded to the nearest floats.
constexpr f32c unitRoot(Index k, Index n) {
  return rootFromOctant(k, n, [n](Index j) {
    constexpr int taylorTerms = 10;  // up to pi / 4, the rest is below 10^-20
    const f64 angle = f64(j) * (std::numbers::pi / 4 / f64(n));
    f64 cosine = 1, sinc = 1;
    for (int term = 2 * taylorTerms; term > 0; term -= 2) {
      cosine = 1 - cosine * (angle * angle / (term * (term - 1)));
      sinc = 1 - sinc * (angle * angle / (term * (term + 1)));
    }
    return f32c{f32(cosine), f32(sinc * angle)};
  });
}

template <int k, int n>
inline constexpr f32c rootOf = unitRoot(k % n, n);

}  // namespace zub::fourier
