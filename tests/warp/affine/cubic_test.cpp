/*
 * Checks the cubic weights and the sampler built on them. The weights are held against literal
 * coefficients and against the kernel, then the 8u and 16u samplers against the definition within
 * a tolerance. For 32f and 64f the sums are rebuilt on scalars, weights first and grouping second,
 * and compared bit for bit, so a changed order of additions shows even where the value is just as
 * good. The last test pins results worked out by hand at steps, borders and extreme positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "core/fp_control.hpp"
#include "support/random.hpp"
#include "support/test_image.hpp"
#include "warp/affine/cubic_definition.hpp"
#include "warp/affine/cubic_sampler.hpp"
#include "warp/affine/warp_case.hpp"

namespace zub::warp {
namespace {

using test::cubicAt;
using test::randomReal;

TEST(CubicWeights, TableHoldsThePolynomials) {
  // The 16 entries are four rows of four: the factors of t cubed, of t squared, of t and of 1,
  // with a column for each tap. For B 0 and C 0.5 the last row is 0, 1, 0, 0, so a whole position
  // takes its own pixel alone.
  f32 table[16];
  owniCubicPolyBC_32f(0, 0.5, table);
  const f32 catmullRom[16] = {-0.5, 1.5, -1.5, 0.5, 1, -2.5, 2, -0.5, -0.5, 0, 0.5, 0, 0, 1, 0, 0};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(table[i], catmullRom[i]) << i;
  owniCubicPolyBC_32f(1, 0, table);
  const f32 bSpline[16] = {f32(-1.0 / 6), 0.5,  -0.5, f32(1.0 / 6), 0.5, -1,           0.5,
                           -0.0f,         -0.5, 0,    0.5,          0,   f32(1.0 / 6), f32(2.0 / 3),
                           f32(1.0 / 6),  0};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(table[i], bSpline[i]) << i;
  // Each entry is rounded once in the caller's mode, the negative one of the lines too; the far
  // taps of the cubes and the -C of the squares are negated after rounding.
  withRounding(mxcsr::roundUp, [&] { owniCubicPolyBC_32f(0.2, 0.1, table); });
  // Rounding up after the negation would give the next float towards zero instead, about
  // -0.099999994.
  EXPECT_EQ(table[7], -0.1f);         // -(0.1 rounded up)
  EXPECT_EQ(table[8], -0.19999999f);  // -(0.1 + 0.1)
  EXPECT_EQ(table[10], 0.2f);         // 0.1 + 0.1, rounded up
}

TEST(CubicWeights, EveryFormMatchesTheKernel) {
  for (const auto& [b, c] : {std::pair{0.0, 0.5}, {1.0, 0.0}, {0.3, 0.75}, {0.0, 0.0}}) {
    const CubicWeights weights(b, c);
    const CubicWeights64 weights64(b, c);
    // A fraction of 1 does occur: the edge rule used in checkGrouping yields it at position 1.
    for (const f64 t : {0.0, 0.25, 0.5, 0.999, 1.0}) {
      f32 w[4];
      store(w, weights(f32(t)));
      f64 w64[4];
      weights64(t, w64);
      for (int k = 0; k < 4; ++k) {
        // Tap k lies k - 1 pixels from the base, so t = 0.25 gives the distances 1.25, 0.25, -0.75
        // and -1.75.
        const f64 exact = cubicAt(t - (k - 1), b, c);
        EXPECT_NEAR(w[k], exact, 1e-6) << b << " " << c << " " << t << " " << k;
        EXPECT_NEAR(w64[k], exact, 1e-14) << b << " " << c << " " << t << " " << k;
      }
    }
  }
}

TEST(CubicSampler, MatchesTheDefinition8u) { checkEveryLayout<u8>(); }
TEST(CubicSampler, MatchesTheDefinition16u) { checkEveryLayout<u16>(); }

template <class T, int channels, CubicBorder border>
std::vector<T> sampled(const std::vector<T>& pixels, Index w, Readable r, f64 sx, f64 sy,
                       bool inner, const T* value = nullptr, f64 b = 0, f64 c = 0.5) {
  // The rows are packed and have no margin, so r must stay within the pixels given.
  const zub::Source<T> src = {pixels.data(), w * channels * bytesOf<T>};
  const CubicSampler<T, channels, border> sampler(src, r, b, c, value);
  std::vector<T> out(channels);
  inner ? sampler.inner(sx, sy, out.data()) : sampler.edge(sx, sy, out.data());
  return out;
}

/// The grouping of the sums, written out on scalars: taps(r, k) is the sample of row r and column
/// k of the window, wx and wy the weights.
template <class Real, int channels>
Real groupedSum(const std::function<Real(int, int)>& taps, const Real (&wx)[4], const Real (&wy)[4],
                bool inside) {
  // Sums down the rows; the caller's column weight comes afterwards. Floating-point addition is
  // not associative, so the pairs of one channel and the running sum of the others can differ in
  // the last bit.
  const auto column = [&](int k) {
    if (channels == 1)
      return (taps(0, k) * wy[0] + taps(1, k) * wy[1]) + (taps(2, k) * wy[2] + taps(3, k) * wy[3]);
    return ((taps(0, k) * wy[0] + taps(1, k) * wy[1]) + taps(2, k) * wy[2]) + taps(3, k) * wy[3];
  };
  // Four f32 channels inside the source go the other way, across each row and then down. On edges
  // they use the columns like the rest.
  if (isOneOf<Real, f32> && channels == 4 && inside) {
    Real h[4];
    for (int r = 0; r < 4; ++r)
      h[r] =
          (((taps(r, 0) * wx[0] + taps(r, 1) * wx[1]) + taps(r, 2) * wx[2]) + taps(r, 3) * wx[3]) *
          wy[r];
    return (h[0] + h[1]) + (h[2] + h[3]);
  }
  Real p[4];
  for (int k = 0; k < 4; ++k) p[k] = column(k) * wx[k];
  if (isOneOf<Real, f64> && channels != 4) return (p[0] + p[2]) + (p[1] + p[3]);
  return (p[0] + p[1]) + (p[2] + p[3]);
}

/// The weights, written out on scalars.
template <class Real>
void scalarWeights(Real t, f64 b, f64 c, Real (&w)[4]) {
  const Real t2 = t * t, t3 = t * t2;
  if constexpr (isOneOf<Real, f32>) {
    f32 table[16];
    owniCubicPolyBC_32f(b, c, table);
    for (int k = 0; k < 4; ++k)
      w[k] = t3 * table[k] + (t2 * table[4 + k] + (t * table[8 + k] + table[12 + k]));
  } else {
    // The order of the terms is part of what is tested, so regrouping them can change bits. At t =
    // 0 the weights are B/6, 1 - B/3, B/6 and 0, which for B 0.3 is 0.05, 0.9, 0.05 and 0.
    const f64 k1 = 0.5 * b + c, b6 = 1.0 / 6 * b, a = -1.0 / 6 * b - c, d = -1.0 / 3 * b + 1,
              e = (c + c) + 0.5 * b, g = (c - 3) + (b + b), h = (2 - c) + -1.5 * b,
              n = (-2.5 * b + 3) - (c + c);
    w[0] = (t2 * e + (b6 - t * k1)) + t3 * a;
    w[1] = (t2 * g + d) + t3 * h;
    w[2] = (t2 * n - (-t * k1 - b6)) - t3 * h;
    w[3] = t2 * -c - t3 * a;
  }
}

/// `reach`: how far beyond the source the edge positions may lie.
template <class T, int channels>
void checkGrouping(f64 reach = 3) {
  using Real = std::conditional_t<isOneOf<T, f64>, f64, f32>;
  TestSource<T> source(12, 10, channels, CubicBorder::replicate, 0);
  const Readable r = source.readable;
  const f64 b = 0.3, c = 0.75;
  const CubicSampler<T, channels, CubicBorder::replicate> sampler(source.view(), r, b, c);
  for (int i = 0; i < 400; ++i) {
    const bool inside = i % 2 == 0;
    // Below 10 and 8 the base is at most 9 and 7, so the window ends at column 11 and row 9, the
    // last ones, and the clamps in taps change nothing.
    const f64 sx = inside ? randomReal(1, 10) : randomPosition(-reach, 11 + reach);
    const f64 sy = inside ? randomReal(1, 8) : randomPosition(-reach, 9 + reach);
    T out[channels];
    inside ? sampler.inner(sx, sy, out) : sampler.edge(sx, sy, out);
    // Inside: truncation; on edges: s - 0.5 rounded to nearest.
    const auto base = [&](f64 s) { return inside ? std::trunc(s) : std::nearbyint(s - 0.5); };
    // On edges a tie goes to the even number: position 1 becomes 0.5, hence base 0 and fraction 1,
    // while position 2 becomes 1.5, hence base 2 and fraction 0.
    const f64 bx = base(sx), by = base(sy);
    Real wx[4], wy[4];
    scalarWeights(Real(sx - bx), b, c, wx);
    scalarWeights(Real(sy - by), b, c, wy);
    for (int ch = 0; ch < channels; ++ch) {
      const auto taps = [&](int row, int k) {
        const Index x = std::clamp<Index>(Index(bx) - 1 + k, r.xLow, r.xHigh);
        const Index y = std::clamp<Index>(Index(by) - 1 + row, r.yLow, r.yHigh);
        return Real(source.at(x, y, ch));
      };
      const Real expected = groupedSum<Real, channels>(taps, wx, wy, inside);
      ASSERT_TRUE(test::sameBits(out[ch], T(expected))) << sx << ", " << sy << ", " << ch;
    }
  }
}

TEST(CubicSampler, SumsInTheirGrouping) {
  checkGrouping<f32, 1>();
  checkGrouping<f32, 3>();
  checkGrouping<f32, 4>();
  checkGrouping<f64, 1>();
  checkGrouping<f64, 3>();
  checkGrouping<f64, 4>();
  // Far outside, every tap is an edge pixel, weighted by the position's own fraction.
  checkGrouping<f32, 1>(1000);
  checkGrouping<f32, 4>(1000);
  checkGrouping<f64, 3>(1000);
}

TEST(CubicSampler, KnownValues) {
  // Half a pixel along a step of Catmull-Rom: exactly 127.5, which rounds to even.
  const std::vector<u8> step = {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255};
  const Readable four = {0, 3, 0, 3};
  // The weights at one half are -1/16, 9/16, 9/16 and -1/16, and the taps 0, 0, 255, 255, so half
  // of 255 remains.
  EXPECT_EQ((sampled<u8, 1, CubicBorder::replicate>(step, 4, four, 1.5, 1, true)[0]), 128);
  EXPECT_EQ((sampled<u8, 1, CubicBorder::replicate>(step, 4, four, 1.5, 1, false)[0]), 128);
  // A constant 100 left of a column of 200: 93.75 at -1.5.
  const std::vector<u8> column = {200, 0, 0, 200, 0, 0};
  const u8 hundred = 100;
  for (const bool inner : {false, true}) {
    // The taps are columns -3 to 0, that is 100, 100, 100 and 200; the last weighs -1/16 and takes
    // 6.25 off 100. inner() has to agree although the position lies outside.
    EXPECT_EQ((sampled<u8, 1, CubicBorder::constant>(column, 3, {0, 2, 0, 1}, -1.5, 0, inner,
                                                     &hundred)[0]),
              94);
  }
  // Overshoot saturates.
  const std::vector<u16> bright = {65535, 0, 0, 0, 65535, 0, 0, 0, 65535, 0, 0, 0, 65535, 0, 0, 0};
  // The only bright tap weighs -1/16, so the sum is about -4096 before it saturates.
  EXPECT_EQ((sampled<u16, 1, CubicBorder::replicate>(bright, 4, four, 1.5, 1.5, false)[0]), 0);
  const std::vector<s16> high = {-32768, 32767, 32767, 32767, -32768, 32767, 32767, 32767,
                                 -32768, 32767, 32767, 32767, -32768, 32767, 32767, 32767};
  // With C 0.75 the outer weight is -0.09375, which lifts the sum to about 38911, past the top of
  // s16.
  EXPECT_EQ(
      (sampled<s16, 1, CubicBorder::replicate>(high, 4, four, 1.5, 1.5, true, nullptr, 0, 0.75)[0]),
      32767);
  // Beyond a corner every tap is the corner pixel, however far, and a NaN takes the low edge.
  const std::vector<f32> ramp = {1, 2, 3, 4, 5, 6};
  const Readable twoByThree = {0, 2, 0, 1};
  // Infinity minus its own floor is NaN, so a fraction taken from such a position unbounded would
  // spoil the sum.
  for (const f64 far : {1e10, 1e300, std::numeric_limits<f64>::infinity()}) {
    EXPECT_EQ((sampled<f32, 1, CubicBorder::replicate>(ramp, 3, twoByThree, far, far, false)[0]),
              6);
    EXPECT_EQ(
        (sampled<f32, 1, CubicBorder::transparent>(ramp, 3, twoByThree, -far, -far, false)[0]), 1);
    const f32 border = -7;
    EXPECT_EQ(
        (sampled<f32, 1, CubicBorder::constant>(ramp, 3, twoByThree, -far, far, false, &border)[0]),
        -7);
  }
  const f64 nan = std::numeric_limits<f64>::quiet_NaN();
  // The NaN is in x alone: column 0 of row 1 holds 4.
  EXPECT_EQ((sampled<f32, 1, CubicBorder::replicate>(ramp, 3, twoByThree, nan, 1, false)[0]), 4);
}

}  // namespace
}  // namespace zub::warp
