// The Fourier transform by its definition, and the packed layout.
#pragma once

#include <complex>
#include <numbers>
#include <vector>

#include "core/view.hpp"

namespace zub::test {

using Complex = std::complex<f64>;

inline Complex turn(Index k, Index n, bool inverse) {
  return std::polar(1.0, (inverse ? 2 : -2) * std::numbers::pi * f64(k % n) / f64(n));
}

inline f64 scaleOf(ZubFftFlag flag, bool inverse, Index count) {
  if (flag == zubFftDivBySqrtN) return 1 / std::sqrt(f64(count));
  return flag == (inverse ? zubFftDivInverseByN : zubFftDivForwardByN) ? 1 / f64(count) : 1;
}

/// The unscaled transform of an image that is given row by row.
inline std::vector<Complex> fourierSums(std::vector<Complex> values, Size size, bool inverse) {
  for (const Index n : {size.width, size.height}) {  // each round also transposes
    const Index lines = Index(values.size()) / n;
    std::vector<Complex> roots(n), sums(values.size());
    for (Index k = 0; k < n; ++k) roots[k] = turn(k, n, inverse);
    for (Index line = 0; line < lines; ++line) {
      for (Index k = 0; k < n; ++k) {
        Complex sum = 0;
        for (Index j = 0; j < n; ++j) sum += values[line * n + j] * roots[j * k % n];
        sums[k * lines + line] = sum;
      }
    }
    values = sums;
  }
  return values;
}

/// Float (x, y) of the packed form of a whole spectrum.
inline f64 packedAt(const std::vector<Complex>& spectrum, Size size, Index x, Index y) {
  const bool isRealColumn = x == 0 || (size.width % 2 == 0 && x == size.width - 1);
  const Complex value = spectrum[(isRealColumn ? (y + 1) / 2 : y) * size.width + (x + 1) / 2];
  const Index along = isRealColumn ? y : x;
  return along > 0 && along % 2 == 0 ? value.imag() : value.real();
}

}  // namespace zub::test
