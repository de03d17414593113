// The definition of the frame that the deconvolutions work on.
#pragma once

#include "support/test_image.hpp"

namespace zub::test {

/// Position (x, y) of channel c of the frame around `src`, part by part.
inline f64 frameAt(const TestImage<f32>& src, const TestImage<f32>& kernel, f64 threshold, Index x,
                   Index y, int c) {
  const Index side = kernel.width(), a = side / 2, r = (side - 1) / 2;
  const Index width = src.width(), height = src.height();
  const Index column = std::clamp<Index>(x - a, 0, width - 1);
  const Index row = std::clamp<Index>(y - a, 0, height - 1);
  if (column == x - a && row == y - a) return src(column, row, c);

  using Taps = std::pair<Index, Index>;  // the first and the last
  const auto sum = [&](Taps rows, Taps columns) {
    f64 total = 0;
    for (Index p = rows.first; p <= rows.second; ++p) {
      for (Index q = columns.first; q <= columns.second; ++q) total += kernel(q, p, c);
    }
    return total;
  };
  const auto numeratorAndDivisor = [&](Index at, Index length,
                                       bool mirrors) -> std::array<Taps, 2> {
    if (at < a) return {{{side - 1 - at, side - 1}, {r, side - 1}}};
    if (at >= a + length) return {{{0, length + side - 2 - at}, {0, r}}};
    const Index lo = std::max<Index>(0, 2 * a - at), hi = std::min(side, length + r + a - at);
    return {mirrors ? Taps{side - hi, side - 1 - lo} : Taps{lo, hi - 1}, Taps{lo, hi - 1}};
  };
  const auto rows = numeratorAndDivisor(y, height, false),
             columns = numeratorAndDivisor(x, width, true);
  const f64 divisor = sum(rows[1], columns[1]);
  return src(column, row, c) * sum(rows[0], columns[0]) /
         (std::abs(divisor) < threshold ? 1 : divisor);
}

}  // namespace zub::test
