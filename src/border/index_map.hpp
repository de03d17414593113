// Which pixel stands at a position beyond a row or column. Each map takes any position, counted
// from the first of `length` pixels, and gives an index in 0..length - 1. None divides unless the
// position is more than a length away.
#pragma once

#include <algorithm>

#include "core/element.hpp"

namespace zub {

/// A mode that no border word carries: the region repeats.
inline constexpr ZubBorderType borderWrap = 2;

/// a a | a b c | c c
constexpr Index replicatedIndex(Index at, Index length) {
  return std::clamp<Index>(at, 0, length - 1);
}

/// b c | a b c | a b
constexpr Index wrappedIndex(Index at, Index length) {
  if (at < -length || at >= 2 * length) at %= length;
  if (at < 0) return at + length;
  return at < length ? at : at - length;
}

/// c b | a b c | b a
constexpr Index mirroredIndex(Index at, Index length) {
  if (length == 1) return 0;
  const Index period = 2 * length - 2, phase = wrappedIndex(at, period);
  return phase < length ? phase : period - phase;
}

/// b a | a b c | c b
constexpr Index mirrorRepeatedIndex(Index at, Index length) {
  const Index period = 2 * length, phase = wrappedIndex(at, period);
  return phase < length ? phase : period - 1 - phase;
}

/// The map of a mode without side flags. A mode that has no map of its own replicates.
constexpr Index borderIndex(ZubBorderType mode, Index at, Index length) {
  switch (mode) {
    case zubBorderMirror: return mirroredIndex(at, length);
    case zubBorderMirrorRepeat: return mirrorRepeatedIndex(at, length);
    case borderWrap: return wrappedIndex(at, length);
    default: return replicatedIndex(at, length);
  }
}

}  // namespace zub
