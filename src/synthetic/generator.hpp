// The random numbers under both kinds of noise. The stream is a fixed function of the seed.
#pragma once

#include "core/simd.hpp"

namespace zub::synthetic {

/// x -> multiplier * x + increment, modulo 2^32.
struct Congruence {
  u32 multiplier, increment;

  constexpr u32 operator()(u32 x) const { return multiplier * x + increment; }
  /// This step, then `next`.
  constexpr Congruence followedBy(Congruence next) const {
    return {next.multiplier * multiplier, next(increment)};
  }
};

/// The sum of a subtract-with-borrow sequence, which carries the seed, and a congruential one,
/// which starts afresh in every call.
class ownNoiseState {
 public:
  explicit ownNoiseState(u32 seed) : borrow_{step(step(seed)), step(seed), seed} {}

  /// What the caller gets back as the next seed.
  u32 newestTerm() const { return borrow_.newest; }

  /// Draws exactly `count` values, at least one, and hands them on in order, four at a time:
  /// sink(at, draws, count), where `count` is Whole{} or the number of lanes that hold draws.
  ///
  /// The borrow sequence is one long chain of dependent steps, so the vector work on a group of
  /// draws is done while the chain goes on with the next group.
  template <class Sink>
  ZUB_INLINE void ownNoiseNext(Index count, Sink&& sink) {
    Borrow borrow = borrow_;  // a copy, which no store of the sink can alias
    Vecs<u32, wordVectors> words;
    {
      u32 first[groupLength];
      for (u32& word : first) word = word_ = step(word_);
      words = loadVecs<wordVectors>(first);
    }
    Vec<u32> last = words[0];
    // The terms go into vectors from registers: a load would have to wait for their stores.
    const auto draws = [&](const u32* terms, auto turn) {
      last = std::exchange(words[turn],
                           words[turn] * splat<u32>(leap.multiplier) + splat<u32>(leap.increment));
      const u32* const four = terms + turn * lanes;
      return bitCast<s32>(vecOf<u32>(four[0], four[1], four[2], four[3]) + last);
    };

    u32 terms[groupLength] = {};
    Index i = 0;
    for (; i + groupLength <= count; i += groupLength) {
      unrolled<groupLength / 3>([&](auto k) { borrow.rotation(terms + 3 * k); });
      unrolled<wordVectors>(
          [&](auto turn) { sink(i + turn * lanes, draws(terms, turn), Whole{}); });
    }
    Index lastLane = lanes - 1;
    if (i < count) {
      const Index rest = count - i;
      for (Index k = 0; k < rest; ++k) terms[k] = borrow.single();
      for (int turn = 0; turn * lanes < rest; ++turn) {
        sink(i + turn * lanes, draws(terms, turn), rest - turn * lanes);
      }
      lastLane = (rest - 1) % lanes;
    }
    u32 lastWords[lanes];
    store(lastWords, last);
    word_ = lastWords[lastLane];
    borrow_ = borrow;
  }

  /// The same into `values`, which has room up to a multiple of four.
  void ownNoiseNext(s32* values, Index count) {
    ownNoiseNext(count, [&](Index at, Vec<s32> draws, auto) { store(values + at, draws); });
  }

 private:
  static constexpr Congruence step = {69069, 1013904243};
  static constexpr int lanes = lanesOf<u32>;
  /// Three steps bring the names of the borrow terms back to their roles, and three vectors of
  /// congruential words take turns, each leaping over the draws of the other two: a product waits
  /// for the one before it in its vector.
  static constexpr int wordVectors = 3, groupLength = wordVectors * lanes;
  static constexpr Congruence leap = [] {
    Congruence leap = step;
    for (int i = 1; i < groupLength; ++i) leap = leap.followedBy(step);
    return leap;
  }();

  struct Borrow {
    static constexpr u32 modulusDeficit = 18;  // the terms are taken modulo 2^32 - 18

    u32 oldest, middle, newest;
    u32 mask = ~0u;  ///< All ones while a borrow is owed.

    /// younger - older - borrow, which replaces `older`. The borrow is the longest chain, so the
    /// difference of the terms is formed apart from it: the empty asm keeps compilers from adding
    /// the borrow in first.
    ZUB_INLINE u32 replace(u32& older, u32 younger) {
      u32 gap = younger - older;
      asm("" : "+r"(gap));
      const u32 difference = gap + mask;
      mask = u32(s32(difference) >> 31);
      return older = difference - (mask & modulusDeficit);
    }

    /// Three terms, after which each name has its role again.
    ZUB_INLINE void rotation(u32* terms) {
      terms[0] = replace(oldest, middle);
      terms[1] = replace(middle, newest);
      terms[2] = replace(newest, oldest);
    }

    ZUB_INLINE u32 single() {
      const u32 term = replace(oldest, middle);
      oldest = std::exchange(middle, std::exchange(newest, oldest));
      return term;
    }
  };

  Borrow borrow_;
  u32 word_ = 1131199209;
};

}  // namespace zub::synthetic
