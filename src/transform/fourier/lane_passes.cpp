// The passes of four sequences side by side, one in each lane. They make the same operations in the
// same order as the passes of one sequence.
#include "transform/fourier/butterflies.hpp"
#include "transform/fourier/plan.hpp"

namespace zub::fourier {
namespace {

// Value n of the four sequences takes quadFloats floats from n * quadFloats: four real parts, then
// four imaginary ones. The legs of a butterfly are neighbours, so the values must already be in
// digit-reversed order.
template <int radix>
[[gnu::noinline, gnu::flatten]] void firstPass(Index length, f32 scale, f32* quads) {
  for (f32* block = quads; block < quads + length * quadFloats; block += radix * quadFloats) {
    Legs<radix> x;
    unrolled<radix>([&](int j) { x[j] = loadSplit(block + j * quadFloats); });
    x = butterfly<radix>(x, Scaled{splat<f32>(scale)});
    unrolled<radix>([&](int k) { storeSplit(block + k * quadFloats, x[k]); });
  }
}

// For radices above 16, known only at run time; the scale is applied to each result as it is
// stored.
void firstPass(AnyRadix radix, Index length, f32 scale, f32* quads) {
  for (f32* block = quads; block < quads + length * quadFloats; block += radix.size * quadFloats) {
    radix([&](int j) { return loadSplit(block + j * quadFloats); }, noTwiddle,
          [&](int k, Quad value) { storeSplit(block + k * quadFloats, value * scale); });
  }
}

template <class Radix>
[[gnu::noinline, gnu::flatten]] void twiddledPass(Radix radix, Pass pass, Index length,
                                                  f32* quads) {
  const Index span = pass.span, legFloats = span * quadFloats;
  for (f32* group = quads; group < quads + length * quadFloats; group += radix.size * legFloats) {
    for (Index first = 0; first < span; first += quadLanes) {
      // Twiddles are stored in runs of up to four positions, and the last run may be shorter: a
      // span of 5 has widths 4 and 1.
      const Index width = std::min<Index>(span - first, quadLanes);
      for (Index i = 0; i < width; ++i) {
        f32* const at = group + (first + i) * quadFloats;
        const auto twiddle = [&](Quad leg, int j) {
          // For each leg, a run has `width` real parts and then as many imaginary ones. With width
          // 4, leg 2 and i = 1, they are at 9 and 13. All four lanes are at the same position of
          // their own sequences, so one twiddle is spread over them.
          const f32* const re = pass.run(first) + 2 * width * (j - 1) + i;
          return leg * splatQuad({re[0], re[width]});
        };
        radix([&](int j) { return loadSplit(at + j * legFloats); }, twiddle,
              [&](int k, Quad value) { storeSplit(at + k * legFloats, value); });
      }
    }
  }
}

}  // namespace

f32 runLanes(const Plan& plan, f32 scale, f32* quads) {
  // A single-pass plan takes the scale in its first pass, and 1 is returned; otherwise the
  // returned scale is still to be applied by the caller.
  const bool isSingle = plan.method == Method::single;
  const f32 firstScale = isSingle ? scale : 1;
  const bool isShort = withConstant<1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16>(
      plan.firstRadix, [&](auto radix) { firstPass<radix>(plan.length, firstScale, quads); });
  if (!isShort) firstPass({plan.firstRadix, plan.firstRoots}, plan.length, firstScale, quads);

  for (int i = 0; i < plan.passCount; ++i) {
    const Pass& pass = plan.passes[i];
    withRadix<3, 4, 5, 7, 8, 11, 13>(
        pass.radix, pass.roots, [&](auto radix) { twiddledPass(radix, pass, plan.length, quads); });
  }
  return isSingle ? 1 : scale;
}

}  // namespace zub::fourier
