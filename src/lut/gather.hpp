// The gather loop under the look-up tables and the palettes: each colour of a pixel indexes a table
// of its own. Rows may lie at any address, so elements are accessed one by one.
#pragma once

#include <cstring>

#include "core/simd.hpp"
#include "core/view.hpp"

namespace zub::lut {

/// dst = tables[c][indexOf(src)] for the first `colours` channels of every pixel; the others are
/// not written. Pixels go four at a time, all read before any is written, so src may be dst.
template <int channels, int colours, class In, class Out, class IndexOf>
void gather(Source<In> src, Image<Out> dst, Size roi, const Out* const* tables, IndexOf indexOf) {
  constexpr int group = 4;
  const Out* table[colours];
  for (int c = 0; c < colours; ++c) table[c] = tables[c];
  const auto lookUp = [&](const In* in, Index x, int c) __attribute__((always_inline)) {
    return table[c][indexOf(loadElement(in + x * channels + c))];
  };
  for (Index y = 0; y < roi.height; ++y) {
    const In* in = src.row(y);
    Out* out = dst.row(y);
    Index x = 0;
    for (; x + group <= roi.width; x += group) {
      Out results[group][colours];
      unrolled<group>([&](auto p) {
        unrolled<colours>([&](auto c) { results[p][c] = lookUp(in, x + p, c); });
      });
      if constexpr (colours == channels) {
        std::memcpy(out + x * channels, results, sizeof results);
      } else {
        unrolled<group>(
            [&](auto p) { std::memcpy(out + (x + p) * channels, results[p], sizeof results[p]); });
      }
    }
    for (; x < roi.width; ++x) {
      for (int c = 0; c < colours; ++c) {
        const Out result = lookUp(in, x, c);
        std::memcpy(out + x * channels + c, &result, sizeof(Out));
      }
    }
  }
}

}  // namespace zub::lut
