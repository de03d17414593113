// The gather loop under the look-up tables and the palettes: each colour of a pixel indexes a table
// of its own. Rows may lie at any address, so elements are accessed one by one.
#pragma once

#include <cstring>

#include "core/view.hpp"

namespace zub::lut {

/// dst = tables[c][indexOf(src)] for the first `colours` channels of every pixel; the others are
/// not written. Each element is read before its own place is written, so src may be dst.
template <int channels, int colours, class In, class Out, class IndexOf>
void gather(Source<In> src, Image<Out> dst, Size roi, const Out* const* tables, IndexOf indexOf) {
  const Out* table[colours];
  for (int c = 0; c < colours; ++c) table[c] = tables[c];
  for (Index y = 0; y < roi.height; ++y) {
    const In* in = src.row(y);
    Out* out = dst.row(y);
    Index x = 0;
    if constexpr (channels == 1 && sizeof(In) == 1 && sizeof(Out) == 1) {
      for (; x + 4 <= roi.width; x += 4) {
        const Out a = table[0][indexOf(in[x])], b = table[0][indexOf(in[x + 1])];
        const Out c = table[0][indexOf(in[x + 2])], d = table[0][indexOf(in[x + 3])];
        out[x] = a, out[x + 1] = b, out[x + 2] = c, out[x + 3] = d;
      }
    }
    for (; x < roi.width; ++x) {
      for (int c = 0; c < colours; ++c) {
        const Out result = table[c][indexOf(loadElement(in + x * channels + c))];
        std::memcpy(out + x * channels + c, &result, sizeof(Out));
      }
    }
  }
}

}  // namespace zub::lut
