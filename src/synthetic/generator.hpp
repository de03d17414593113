// The random numbers under both kinds of noise. The stream is a fixed function of the seed.
#pragma once

#include "core/simd.hpp"

namespace zub::synthetic {

/// x -> multiplier * x + increment, modulo 2^32.
struct Congruence {
  u32 multiplier, increment;

  constexpr u32 operator()(u32 x) const { return multiplier * x + increment; }
  constexpr Congruence twice() const { return {multiplier * multiplier, (*this)(increment)}; }
};

/// The sum of a subtract-with-borrow sequence, which carries the seed, and a congruential one,
/// which starts afresh in every call.
class ownNoiseState {
 public:
  explicit ownNoiseState(u32 seed)
      : oldest_(step(step(seed))), middle_(step(seed)), newest_(seed) {}

  /// What the caller gets back as the next seed.
  u32 newestTerm() const { return newest_; }

  /// Draws exactly `count` values, at least one. `values` has room up to a multiple of four.
  void ownNoiseNext(s32* values, Index count) {
    drawBorrowTerms(values, count);
    addCongruentialWords(values, count);
  }

 private:
  static constexpr Congruence step = {69069, 1013904243};
  static constexpr u32 modulusDeficit = 18;  // the terms are taken modulo 2^32 - 18

  void drawBorrowTerms(s32* values, Index count) {
    u32 oldest = oldest_, middle = middle_, newest = newest_, borrowMask = borrowMask_;
#pragma GCC unroll 6
    for (Index i = 0; i < count; ++i) {
      const u32 difference = middle - oldest + borrowMask;
      borrowMask = u32(s32(difference) >> 31);
      oldest =
          std::exchange(middle, std::exchange(newest, difference - (borrowMask & modulusDeficit)));
      values[i] = s32(newest);
    }
    oldest_ = oldest, middle_ = middle, newest_ = newest, borrowMask_ = borrowMask;
  }

  void addCongruentialWords(s32* values, Index count) {
    constexpr int lanes = lanesOf<u32>;
    constexpr Congruence leap = step.twice().twice();
    u32 words[lanes];
    for (u32& word : words) word = word_ = step(word_);
    Vec<u32> next = load(words), current = next;
    for (Index i = 0; i < count; i += lanes) {
      current =
          std::exchange(next, next * splat<u32>(leap.multiplier) + splat<u32>(leap.increment));
      store(values + i, load(values + i) + bitCast<s32>(current));
    }
    store(words, current);
    word_ = words[(count - 1) % lanes];
  }

  u32 oldest_, middle_, newest_;
  u32 borrowMask_ = ~0u;
  u32 word_ = 1131199209;
};

}  // namespace zub::synthetic
