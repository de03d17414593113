// The greatest magnitude of each channel, exact, for the integer infinity norms.
#pragma once

#include "stats/exact_sums.hpp"

namespace zub::stats {

/// Runs `term` (as for sumTerms) over a region and writes the greatest term of each channel.
template <int channels, class Term, class T, class... Rest>
[[gnu::noinline]] void greatestTerm(Size roi, const Term& term, u32* out, Source<T> first,
                                    Source<Rest>... rest) {
  using U = typename Term::Type;
  constexpr int vectors = groupVectors<T, channels>;
  // The terms land in greater lanes of U, per position.
  struct Greatest {
    Vecs<U, vectors> low;
    ZUB_INLINE void add(int v, Vec<U> terms) { low[v] = max(low[v], terms); }
  };
  Greatest greatest;
  unrolled<vectors>([&](auto v) { greatest.low[v] = zeros<U>(); });
  const Size rows = {roi.width * channels, roi.height};
  constexpr int group = vectors * lanesOf<T>;
  for (Index y = 0; y < rows.height; ++y) {
    const T* row = first.row(y);
    Index x = 0;
    for (; x <= rows.width - group; x += group) {
      term.add(greatest, loadVecs<vectors>(row + x), loadVecs<vectors>(rest.row(y) + x)...);
    }
    if (x < rows.width) {
      term.add(greatest, loadRun<vectors>(row + x, rows.width - x, term.filler()),
               loadRun<vectors>(rest.row(y) + x, rows.width - x, term.filler())...);
    }
  }
  U lanes[vectors][lanesOf<U>];
  unrolled<vectors>([&](auto v) { store(lanes[v], greatest.low[v]); });
  for (int c = 0; c < channels; ++c) out[c] = 0;
  for (int v = 0; v < vectors; ++v) {
    for (int k = 0; k < lanesOf<U>; ++k) {
      u32& result = out[(v * lanesOf<U> + k) % channels];
      result = std::max<u32>(result, lanes[v][k]);
    }
  }
}

}  // namespace zub::stats
