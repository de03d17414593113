// The pass of one channel through the tables, four outputs a step, for integer images.
#pragma once

#include "core/arena.hpp"
#include "core/simd.hpp"
#include "resize/super/axis.hpp"

namespace zub::resize {

/// The weights of one period turned, so that one vector holds a tap of four consecutive phases;
/// the first phases follow the last again, so that four never wrap. A tap of weight 0 repeats a
/// column that the position has already, and its product is 0 here: the value that an integer
/// image gets either way. The first column of a repeated phase lies in the next period.
class TurnedTables {
 public:
  static constexpr int taps = 4, wrap = 3;

  static Index floatsFor(const SuperAxis& columns) { return (columns.dst + wrap) * (taps + 1); }

  /// Null when a position's taps are not consecutive columns, or more than four.
  static const TurnedTables* build(const SuperAxis& columns, Arena& scratch, TurnedTables& into) {
    if (columns.taps > taps) return nullptr;
    const Index phases = columns.dst + wrap;
    if (scratch.bytesLeft() < (phases * (taps + 1) + 16) * Index(sizeof(f32))) return nullptr;
    f32* const room = scratch.take<f32>(phases * (taps + 1), 16);
    into.weights_ = room;
    into.first_ = reinterpret_cast<s32*>(room + phases * taps);
    into.phases_ = phases;
    for (Index p = 0; p < phases; ++p) {
      const Index j = p % columns.dst;
      const s32* const index = columns.index + j * columns.taps;
      const f32* const weight = columns.weight + j * columns.taps;
      into.first_[p] = s32(index[0] + p / columns.dst * columns.src);  // in the next period
      for (int k = 0; k < taps; ++k) {
        const f32 w = k < columns.taps ? weight[k] : 0.0f;
        if (w != 0.0f && index[k] != index[0] + k) return nullptr;
        into.weights_[k * phases + p] = w;
      }
    }
    return &into;
  }

  s32 first(int phase) const { return first_[phase]; }
  Vec<f32> weights(int tap, int phase) const { return load(weights_ + tap * phases_ + phase); }

 private:
  f32* weights_ = nullptr;
  s32* first_ = nullptr;
  Index phases_ = 0;
};

}  // namespace zub::resize
