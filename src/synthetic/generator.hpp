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

  /// Each term takes the place of the oldest, so that three steps bring the names back to their
  /// roles and no value has to move.
  void drawBorrowTerms(s32* values, Index count) {
    u32 oldest = oldest_, middle = middle_, newest = newest_, borrowMask = borrowMask_;
    // younger - older - borrow, which replaces `older`.
    const auto next = [&](u32& older, u32 younger) {
      const u32 difference = younger - older + borrowMask;
      borrowMask = u32(s32(difference) >> 31);
      return older = difference - (borrowMask & modulusDeficit);
    };
    Index i = 0;
    for (; i + 3 <= count; i += 3) {
      values[i] = s32(next(oldest, middle));
      values[i + 1] = s32(next(middle, newest));
      values[i + 2] = s32(next(newest, oldest));
    }
    for (; i < count; ++i) {
      values[i] = s32(next(oldest, middle));
      oldest = std::exchange(middle, std::exchange(newest, oldest));
    }
    oldest_ = oldest, middle_ = middle, newest_ = newest, borrowMask_ = borrowMask;
  }

  /// Each product waits for the one before it in its vector, so four vectors take turns, and each
  /// leaps over the draws of the other three.
  void addCongruentialWords(s32* values, Index count) {
    constexpr int lanes = lanesOf<u32>, inTurn = 4;
    constexpr Congruence leap = step.twice().twice().twice().twice();
    u32 words[inTurn * lanes];
    for (u32& word : words) word = word_ = step(word_);
    Vecs<u32, inTurn> next = loadVecs<inTurn>(words);
    Vec<u32> current = next[0];
    for (Index i = 0; i < count; i += inTurn * lanes) {
      unrolled<inTurn>([&](int turn) {
        const Index at = i + turn * lanes;
        if (at >= count) return;
        current = std::exchange(
            next[turn], next[turn] * splat<u32>(leap.multiplier) + splat<u32>(leap.increment));
        store(values + at, load(values + at) + bitCast<s32>(current));
      });
    }
    store(words, current);
    word_ = words[(count - 1) % lanes];
  }

  u32 oldest_, middle_, newest_;
  u32 borrowMask_ = ~0u;
  u32 word_ = 1131199209;
};

}  // namespace zub::synthetic
