// Running window sums over a filled tile, in double: the energies of the squared distance and the
// denominators of the normalised cross-correlation.
#pragma once

#include <type_traits>

#include "core/simd.hpp"
#include "core/view.hpp"

namespace zub::matching {

/// A window's sum and sum of squares.
struct Moments {
  f64 sum = 0, squares = 0;
  Moments operator+(Moments o) const { return {sum + o.sum, squares + o.squares}; }
  Moments operator-(Moments o) const { return {sum - o.sum, squares - o.squares}; }
  Moments& operator+=(Moments o) { return *this = *this + o; }
};

/// How a later row carries the change of its window from one column to the next: the four corner
/// terms one at a time (the cross-correlation), or the entering column's change less the leaving
/// column's (the squared distance). Both are part of the results.
enum class Carry { termByTerm, columnChanges };

/// The change of a window from one column to the next, from the four corner terms.
template <Carry carry, class V>
ZUB_INLINE V carried(V change, V inEnters, V inLeaves, V outEnters, V outLeaves) {
  if constexpr (carry == Carry::termByTerm)
    return (((change + inEnters) - inLeaves) - outEnters) + outLeaves;
  else
    return change + ((inEnters - outEnters) - (inLeaves - outLeaves));
}

/// term() of two vertically adjacent tile elements, one in each lane, by a vector form of the term
/// where it has one.
template <class Term>
ZUB_INLINE Vec<f64> termPair(const f32* at, Index tileWidth, Term term) {
  const Vec<f64> values =
      _mm_cvtps_pd(_mm_unpacklo_ps(_mm_load_ss(at), _mm_load_ss(at + tileWidth)));
  if constexpr (std::is_invocable_r_v<Vec<f64>, Term, Vec<f64>>) {
    return term(values);
  } else {
    return _mm_set_pd(term(lane<1>(values)), term(lane<0>(values)));
  }
}

/// Running window sums over a filled tile, in double, of term(t) for each position (x, y) of a
/// block: the window is tpl wide and high from (x, y), and reads no tile element at or beyond
/// `limit`. `kept` holds one value per block column: the sums of the row above.
template <Carry carry, class Value, class Term, class Store>
void windowSums(const f32* tile, Index tileWidth, Size tpl, Size block, Size limit, Value* kept,
                Term term, Store store) {
  const auto at = [&](Index x, Index y) -> Value {
    return x < limit.width && y < limit.height ? term(f64(tile[y * tileWidth + x])) : Value{};
  };
  Value first{};
  for (Index j = 0; j < tpl.height; ++j)
    for (Index i = 0; i < tpl.width; ++i) first += at(i, j);
  kept[0] = first;
  for (Index x = 1; x < block.width; ++x) {
    Value change{};
    for (Index j = 0; j < tpl.height; ++j) change += at(x - 1 + tpl.width, j) - at(x - 1, j);
    kept[x] = kept[x - 1] + change;
  }
  for (Index x = 0; x < block.width; ++x) store(x, Index{0}, kept[x]);
  // The change of a later row's first window, which starts its carry.
  const auto firstChange = [&](Index y) {
    const Index in = y - 1 + tpl.height, out = y - 1;
    Value change{};
    for (Index i = 0; i < tpl.width; ++i) change += at(i, in) - at(i, out);
    kept[0] += change;
    store(Index{0}, y, kept[0]);
    return change;
  };
  Index y = 1;
  // Two rows' carries are independent chains: where every window lies inside the limit, they run
  // side by side in the two lanes of a register, each in its own order.
  const bool inside =
      block.width - 2 + tpl.width < limit.width && block.height - 2 + tpl.height < limit.height;
  if constexpr (std::is_same_v<Value, f64>) {
    for (; inside && y + 1 < block.height; y += 2) {
      const f32* in = tile + (y - 1 + tpl.height) * tileWidth;
      const f32* out = tile + (y - 1) * tileWidth;
      const f64 upper = firstChange(y);
      Vec<f64> change = _mm_set_pd(firstChange(y + 1), upper);
      for (Index x = 1; x < block.width; ++x) {
        const Index enters = x - 1 + tpl.width, leaves = x - 1;
        change = carried<carry>(
            change, termPair(in + enters, tileWidth, term), termPair(in + leaves, tileWidth, term),
            termPair(out + enters, tileWidth, term), termPair(out + leaves, tileWidth, term));
        const f64 sum = kept[x] + lane<0>(change);
        store(x, y, sum);
        kept[x] = sum + lane<1>(change);
        store(x, y + 1, kept[x]);
      }
    }
  }
  for (; y < block.height; ++y) {
    const Index in = y - 1 + tpl.height, out = y - 1;
    Value change = firstChange(y);
    for (Index x = 1; x < block.width; ++x) {
      change = carried<carry>(change, at(x - 1 + tpl.width, in), at(x - 1, in),
                              at(x - 1 + tpl.width, out), at(x - 1, out));
      kept[x] += change;
      store(x, y, kept[x]);
    }
  }
}

}  // namespace zub::matching
