// The first pass, which reads the source in order and scatters its results to their digit-reversed
// places. Four neighbouring butterflies share the lanes.
#include "transform/fourier/butterflies.hpp"
#include "transform/fourier/plan.hpp"

namespace zub::fourier {
namespace {

/// Where the results of the four butterflies of a step go.
using Blocks = std::array<f32*, quadLanes>;

/// Calls step(index, count, blocks) for each four butterflies, of which `count` exist, if fewer.
template <class Step>
ZUB_INLINE void forEachStep(const Plan& plan, Index butterflies, f32* dst, Step step) {
  // Lanes with no butterfly left still compute and store, and their results land here. Those lanes
  // may overwrite one another, since nothing reads the array.
  f32 discarded[2 * longestDirect];
  PlaceCursor places(plan);
  for (Index i = 0; i < butterflies; i += quadLanes) {
    // What remains, not capped at four: 10 butterflies give counts of 10, 6 and 2. Steps must
    // treat anything from quadLanes up as a full load.
    const Index count = butterflies - i;
    Blocks blocks;
    // The cursor has state and advances once for each butterfly that exists, in lane order; absent
    // lanes must not draw a place from it.
    unrolled<quadLanes>(
        [&](int l) { blocks[l] = l < count ? dst + 2 * places.next() : discarded; });
    step(i, count, blocks);
  }
}

// Leg j of butterfly i lies at i + j * stride, so one load fetches the same leg of four
// neighbours. With length 64 and radix 16, the stride is 4 and a single step does the whole pass.
template <int radix>
[[gnu::noinline, gnu::flatten]] void gatherToSplit(const Plan& plan, Direction direction,
                                                   const f32* src, f32* dst) {
  const Index stride = plan.length / radix;
  forEachStep(plan, stride, dst, [=](Index i, Index count, const Blocks& blocks) {
    Legs<radix> x;
    unrolled<radix>(
        [&](int j) { x[j] = oriented(loadUpTo(src + 2 * (i + j * stride), count), direction); });
    x = butterfly<radix>(x);
    // Each register now holds one bin of four butterflies. Transposing four registers gives four
    // consecutive bins of one butterfly, stored as four real parts and then four imaginary parts.
    // Radix 8 takes two such runs.
    unrolled<radix / quadLanes>([&](int run) {
      const Quad* const y = x.leg + run * quadLanes;
      const auto re = transposed<f32>({y[0].re, y[1].re, y[2].re, y[3].re});
      const auto im = transposed<f32>({y[0].im, y[1].im, y[2].im, y[3].im});
      unrolled<quadLanes>([&](int l) { storeSplit(blocks[l] + run * quadFloats, {re[l], im[l]}); });
    });
  });
}

// Each half of the interleaved pairs holds two lanes; the shuffle brings the upper one down,
// because storeFirst() writes from the bottom.
ZUB_INLINE void scatter(const Blocks& blocks, int bin, Quad value) {
  const Vecs<f32, 2> pairs = interleave(Vecs<f32, 2>{value.re, value.im});
  unrolled<2>([&](int half) {
    storeFirst<2>(blocks[2 * half] + 2 * bin, pairs[half]);
    storeFirst<2>(blocks[2 * half + 1] + 2 * bin, shuffle<2, 3, 2, 3>(pairs[half]));
  });
}

template <class Radix>
[[gnu::noinline, gnu::flatten]] void gatherToInterleaved(Radix radix, const Plan& plan,
                                                         Domain source, Direction direction,
                                                         const f32* src, f32* dst) {
  const Index stride = plan.length / radix.size;
  forEachStep(plan, stride, dst, [=](Index i, Index count, const Blocks& blocks) {
    const auto loadLeg = [&](int j) -> Quad {
      const Index at = i + j * stride;
      if (source == Domain::complex) return oriented(loadUpTo(src + 2 * at, count), direction);
      return {count >= quadLanes ? load(src + at) : load(src + at, count), zeros<f32>()};
    };
    radix(loadLeg, noTwiddle, [&](int k, Quad value) { scatter(blocks, k, value); });
  });
}

}  // namespace

void runFirstPass(const Plan& plan, Domain source, Direction direction, const f32* src, f32* dst) {
  // gatherToSplit() takes no domain and reads complex pairs, so a real source relies on having
  // another first radix. These radices imply a length divisible by four, for which
  // runTwiddledPasses() expects split data.
  const bool isSplit = withConstant<4, 8, 16>(
      plan.firstRadix, [&](auto radix) { gatherToSplit<radix>(plan, direction, src, dst); });
  if (isSplit) return;
  withRadix<2, 3, 5, 6, 7, 11, 13>(plan.firstRadix, plan.firstRoots, [&](auto radix) {
    gatherToInterleaved(radix, plan, source, direction, src, dst);
  });
}

}  // namespace zub::fourier
