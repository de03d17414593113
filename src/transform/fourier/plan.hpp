// The record behind every one-dimensional transform, and the steps that run on it.
#pragma once

#include <algorithm>

#include "core/arena.hpp"
#include "transform/fourier/engine.hpp"
#include "transform/fourier/factors.hpp"
#include "transform/fourier/quad.hpp"

namespace zub::fourier {

inline constexpr int blockAlignment = 64;

/// A twiddled pass, which joins each `radix` neighbouring transforms of length `span` into one.
struct Pass {
  int radix, span;
  /// exp(-2 pi i j k / (radix span)) in runs of four positions k; the last run may be narrower. A
  /// run holds for each leg j from 1 its real parts, then its imaginary parts.
  const f32* twiddles;
  const f32c* roots;  ///< Those of a radix that has no butterfly of its own.

  /// The run that starts at position k.
  const f32* run(Index k) const { return twiddles + 2 * (radix - 1) * k; }
};

enum class Method {
  single,  ///< One butterfly.
  passes,  ///< Decimation in time: a first pass that gathers, then twiddled passes in place.
  chirp,   ///< A cyclic convolution, for lengths with a large prime factor.
  large    ///< Powers of two from firstLargeOrder on.
};

struct Plan {
  Method method;
  int length;      ///< Of the complex transform: half of realLength, if that is even and not short.
  int realLength;  ///< 0 in a complex plan.
  f32 forwardScale, inverseScale;

  int firstRadix, passCount;
  const f32c* firstRoots;
  const Pass* passes;  ///< In the order in which they run.
  /// The first `placeCount` results of placeOf(), a whole number of its lowest digits.
  const u32* places;
  int placeCount;

  /// The first quadrant of a circle of `circle` steps, for the real split and the large passes.
  int circle;
  const f32 *cosines, *sines;

  const Plan* inner;  ///< The padded transform of a chirp, or the leaf of a large transform.
  const f32c *chirp, *chirpSpectrum;

  f32 scale(Direction direction) const {
    return direction == Direction::forward ? forwardScale : inverseScale;
  }
};

/// The first pass has a butterfly for each of the first length / firstRadix source values. This is
/// where the results of butterfly `index` go: the digit reversal of the index.
inline Index placeOf(const Plan& plan, Index index) {
  Index place = 0;
  for (int i = plan.passCount - 1; i >= 0; --i) {
    place += index % plan.passes[i].radix * plan.passes[i].span;
    index /= plan.passes[i].radix;
  }
  return place;
}

/// Gives placeOf() for 0, 1, 2 and so on, mostly from the plan's table.
class PlaceCursor {
 public:
  explicit PlaceCursor(const Plan& plan)
      : plan_(plan), next_(plan.places), end_(plan.places + plan.placeCount) {}

  ZUB_INLINE Index next() {
    if (next_ == end_) [[unlikely]] {
      done_ += plan_.placeCount;
      base_ = placeOf(plan_, done_);
      next_ = plan_.places;
    }
    return base_ + *next_++;
  }

 private:
  const Plan& plan_;
  const u32 *next_, *end_;
  Index done_ = 0, base_ = 0;
};

/// The inverse transform is the forward one with real and imaginary parts exchanged on the way in
/// and on the way out, to the bit. So only loads and stores know the direction.
ZUB_INLINE Quad oriented(Quad a, Direction direction) {
  return direction == Direction::inverse ? Quad{a.im, a.re} : a;
}

/// The steps of the split between a halved transform and its real spectrum: calls step(k, mirror)
/// with the first of four bins from 1 to half / 2, and the first of their partners half - k - 3 to
/// half - k. The last step overlaps the one before unless 8 divides `half`.
template <class Step>
ZUB_INLINE void forEachBinPair(Index half, Step step) {
  const Index last = half / 2 - (quadLanes - 1);
  for (Index next = 1; next <= half / 2; next += quadLanes) {
    const Index k = std::min(next, last);
    step(k, half - k - (quadLanes - 1));
  }
}

/// What the last pass of a transform does to its results.
struct Finish {
  Direction direction = Direction::forward;
  f32 scale = 1;

  ZUB_INLINE Quad operator()(Quad a) const { return oriented(a * scale, direction); }
};

/// The complex transform of a plan of either domain. `work` may also be `src` or `dst`, but both
/// only in a chirp; a large plan allows neither.
void runComplex(const Plan& plan, Finish finish, const f32* src, f32* dst, f32* work);

// The steps of Method::passes. Between them the data are split if 4 divides the length, and
// interleaved if not. A source of the real domain needs an odd length.
void runFirstPass(const Plan& plan, Domain source, Direction direction, const f32* src, f32* dst);
void runTwiddledPasses(const Plan& plan, Finish finish, f32* data, f32* dst);

/// Four forward transforms side by side, in place on `plan.length` split quads, for the methods
/// `single` and `passes`. Value i + j * length / firstRadix must lie at placeOf(i) + j. Only a
/// single butterfly scales; the factor that is still due is returned.
f32 runLanes(const Plan& plan, f32 scale, f32* quads);

void buildChirp(Plan& plan, Arena& arena, void* init);
void runChirp(const Plan& plan, Finish finish, const f32* src, f32* dst, f32* work);
void runLarge(const Plan& plan, Finish finish, const f32* src, f32* dst, f32* work);

}  // namespace zub::fourier
