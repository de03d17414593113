// The twiddled passes of one sequence. Four neighbouring positions share the lanes.
#include "transform/fourier/butterflies.hpp"
#include "transform/fourier/plan.hpp"

namespace zub::fourier {
namespace {

/// Multiplies legs by their twiddles from a run of `width` positions.
ZUB_INLINE auto twiddleBy(const f32* run, Index width) {
  // Leg 0 has no twiddle, so leg j uses entry j - 1. Both loads take four floats even if the width
  // is less; the surplus lanes are dropped when interleavedPass() stores.
  return [=](Quad leg, int j) {
    const f32* const re = run + 2 * width * (j - 1);
    return leg * Quad{load(re), load(re + width)};
  };
}

/// Reads split data, and hands each result to put(offset in floats, value).
template <class Radix, class Put>
[[gnu::noinline, gnu::flatten]] void splitPass(Radix radix, Pass pass, Index length,
                                               const f32* data, Put put) {
  const Index legFloats = 2 * Index{pass.span};
  for (Index group = 0; group < 2 * length; group += radix.size * legFloats) {
    // Every group uses the same twiddles, so the run starts over with each.
    const f32* run = pass.twiddles;
    for (Index at = group; at < group + legFloats; at += quadFloats) {
      radix([&](int j) { return loadSplit(data + at + j * legFloats); }, twiddleBy(run, quadLanes),
            [&](int k, Quad value) { put(at + k * legFloats, value); });
      // Four positions use one split quad for each leg but the first: 24 floats for radix 4.
      run += (radix.size - 1) * quadFloats;
    }
  }
}

template <class Radix>
[[gnu::noinline, gnu::flatten]] void interleavedPass(Radix radix, Pass pass, Index length,
                                                     Finish finish, const f32* data, f32* dst) {
  const Index span = pass.span;
  for (Index group = 0; group < length; group += radix.size * span) {
    for (Index position = 0; position < span; position += quadLanes) {
      // A span of 7 gives widths 4 and 3. The short step loads, multiplies and stores only the
      // positions that exist.
      const Index width = std::min<Index>(span - position, quadLanes), at = group + position;
      radix([&](int j) { return loadUpTo(data + 2 * (at + j * span), width); },
            twiddleBy(pass.run(position), width),
            [&](int k, Quad value) { storeUpTo(dst + 2 * (at + k * span), finish(value), width); });
    }
  }
}

template <class Put>
void runSplitPass(const Pass& pass, Index length, const f32* data, Put put) {
  withRadix<3, 4, 5, 7, 8, 11, 13>(pass.radix, pass.roots,
                                   [&](auto radix) { splitPass(radix, pass, length, data, put); });
}

void runInterleavedPass(const Pass& pass, Index length, Finish finish, const f32* data, f32* dst) {
  // Radices 4 and 8 are not listed, as this layout is used only for lengths that four does not
  // divide.
  withRadix<3, 5, 7, 11, 13>(pass.radix, pass.roots, [&](auto radix) {
    interleavedPass(radix, pass, length, finish, data, dst);
  });
}

}  // namespace

// Bins k and size - k have the same cosine sum and opposite sine sums, so one round of products
// yields both.
Legs<2> AnyRadix::binPair(const Quad* folded, int k) const {
  struct Sums {
    Quad cosines, sines;
  };
  int exponent = 0;
  const auto accumulate = [&](Sums& sums, int j) {
    // Keeps j * k modulo size without a multiplication: size 17 and k = 5 give 5, 10, 15, 3. It
    // depends on k being below size and on j rising by one from call to call.
    exponent += exponent + k < size ? k : k - size;
    sums.cosines = sums.cosines + folded[j] * roots[exponent].re;
    sums.sines = sums.sines + folded[size - j] * roots[exponent].im;
  };
  // Alternate terms go to two sums, so that neither waits for the other.
  const Quad zero = splatQuad({0, 0});
  // folded[0] enters just one of the sums, so that it counts once in their total.
  Sums odd = {folded[0], zero}, even = {zero, zero};
  const int pairs = size / 2;
  for (int j = 1; j < pairs; j += 2) {
    accumulate(odd, j);
    accumulate(even, j + 1);
  }
  Sums all = {odd.cosines + even.cosines, odd.sines + even.sines};
  // The loop takes the terms in twos. Size 17 has 8 of them and leaves none; size 19 has 9, and
  // the last is added here.
  if (pairs % 2 == 1) accumulate(all, pairs);
  return {plusI(all.cosines, all.sines), minusI(all.cosines, all.sines)};
}

void runTwiddledPasses(const Plan& plan, Finish finish, f32* data, f32* dst) {
  // Needs at least one twiddled pass. Those before the last work in place on data, and the last
  // alone applies `finish` and writes to dst.
  const Pass* const last = plan.passes + plan.passCount - 1;
  if (plan.length % quadLanes != 0) {
    for (const Pass* pass = plan.passes; pass != last; ++pass) {
      runInterleavedPass(*pass, plan.length, Finish{}, data, data);
    }
    return runInterleavedPass(*last, plan.length, finish, data, dst);
  }
  for (const Pass* pass = plan.passes; pass != last; ++pass) {
    runSplitPass(*pass, plan.length, data,
                 [=](Index at, Quad value) { storeSplit(data + at, value); });
  }
  // An offset means the same place in both layouts, since eight floats hold the same four values,
  // split or interleaved.
  runSplitPass(*last, plan.length, data,
               [=](Index at, Quad value) { storeInterleaved(dst + at, finish(value)); });
}

}  // namespace zub::fourier
