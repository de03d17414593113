/*
 * Builds constant tables of powers of two and of sines with their slopes, and finds which fraction
 * of a turn a float or double angle is. The table entries are worked out in 113 bits from a few
 * short tables and rounded only when an entry is stored. The fraction comes from integer
 * arithmetic: the significand is multiplied by just those bits of 1 / 2 pi that can affect the
 * fraction, and the whole turns overflow away.
 */
#include "vector/tables.hpp"

#include "vector/series.hpp"

namespace zub::math {
namespace {

using series::Quad;
using series::tabulate;

constexpr auto coarsePowers = tabulate<32>([](int j) { return series::exp2(Quad(j) / 32); });
constexpr auto finePowers = tabulate<32>([](int j) { return series::exp2(Quad(j) / 1024); });

constexpr Quad exp2Of(int numerator, int denominator) {
  // The denominator must divide 1024. For 3 / 64, j is 48, and coarsePowers[1] * finePowers[16] is
  // 2^(1/32 + 1/64) = 2^(3/64).
  const int j = numerator * (1024 / denominator);
  return coarsePowers[j / 32] * finePowers[j % 32];
}

constexpr int quarterTurn = 128;
constexpr auto quarterWave = tabulate<quarterTurn + 1>(
    [](int j) { return j == quarterTurn ? 1 : series::sin(series::pi * j / (2 * quarterTurn)); });

constexpr Quad sineOf(int step) {
  // Step 200 mirrors to entry 56. Step 300 is 44 into the second half turn, so it gives minus
  // entry 44.
  const int inHalf = step % (2 * quarterTurn);
  const Quad magnitude = quarterWave[inHalf <= quarterTurn ? inHalf : 2 * quarterTurn - inHalf];
  // 0 - magnitude keeps a zero positive, where a negation would give -0.
  return step / (2 * quarterTurn) % 2 ? 0 - magnitude : magnitude;
}

/// The largest power of two p, up to 1, with p * `reach` <= |x|; it has the sign of x.
constexpr f64 powerOfTwoNear(Quad x, f64 reach) {
  if (x < 0) return -powerOfTwoNear(-x, reach);
  if (x == 0) return 0;
  f64 power = 1;
  while (power * reach > x) power /= 2;
  return power;
}

// Between p / 2 and p, the first bound is the geometric mean and the second the midpoint. A slope
// of 0.72 thus gets 1 by ratio but 0.5 by distance.
constexpr f64 nearestByRatio = 0.70710678, nearestByDistance = 0.75;

template <class T>
constexpr SinePoint<T> sinePoint(int step, f64 reach) {
  const Quad slope = sineOf(step + quarterTurn);
  const f64 high = powerOfTwoNear(slope, reach);
  return {series::split<T>(sineOf(step)), {T(high), T(slope - high)}};
}

/// The fraction bits of 1 / 2 pi, as many as the largest double needs.
constexpr u64 turnsPerRadian[] = {
    0x28BE60DB9391054A, 0x7F09D5F47D4D3770, 0x36D8A5664F10E410, 0x7F9458EAF7AEF158,
    0x6DC91B8E909374B8, 0x01924BBA82746487, 0x3F877AC72C4A69CF, 0xBA208D7D4BAED121,
    0x3A671C09AD17DF90, 0x4E64758E60D4CE7D, 0x272117E2EF7E4A0E, 0xC7FE25FFF7816603,
    0xFBCBC462D6829B47, 0xDB4D9FB3C9F2C26D, 0xD3D18FD9A797FA8B, 0x5D49EEB1FAF97C5E,
    0xCF41CE7DE294A4BA, 0x9AFED7EC47E35742, 0x1580CC11BF1EDAEA};

/// floor(2^shift / 2 pi) mod 2^64.
u64 window(int shift) {
  // 2^shift / 2 pi is below 1 here, so its floor is 0.
  if (shift <= 0) return 0;
  const int word = shift / 64;
  const u128 pair = u128{word > 0 ? turnsPerRadian[word - 1] : 0} << 64 | turnsPerRadian[word];
  // For a shift of 100 the pair holds the first 128 bits. Dropping 28 leaves 100, of which the low
  // 64 are kept. The u128 also makes the shift by 64 valid, when shift is a multiple of 64.
  return u64(pair >> (64 - shift % 64));
}

u128 wideWindow(int shift) { return u128{window(shift - 64)} << 64 | window(shift); }

}  // namespace

constexpr std::array<f64, 1024> exp2By1024 =
    tabulate<1024>([](int j) { return f64(exp2Of(j, 1024)); });

constexpr std::array<Split<f64>, 256> exp2By256 =
    tabulate<256>([](int j) { return series::split<f64>(exp2Of(j, 256)); });

constexpr std::array<Split<f32>, 128> exp2By128 =
    tabulate<128>([](int j) { return series::split<f32>(exp2Of(j, 128)); });

constexpr std::array<CorrectedPower, 64> exp2By64 = tabulate<64>([](int j) {
  const Quad power = exp2Of(j, 64);
  return CorrectedPower{f64(power), f64((power - f64(power)) / f64(power))};
});

constexpr std::array<SinePoint<f32>, 256> turnOfFloats =
    tabulate<256>([](int j) { return sinePoint<f32>(2 * j, nearestByRatio); });

constexpr std::array<SinePoint<f64>, 512> turnOfDoubles =
    tabulate<512>([](int j) { return sinePoint<f64>(j, nearestByDistance); });

// The bits before a window give whole turns, which overflow out of the product.

u128 fractionOfTurn(f32 x) {
  // The product counts units of 2^-96 turns. The shift by 32 moves the fraction to the top and
  // pushes out the whole turns.
  return significandOf(x) * wideWindow(exponentOf(x) - fractionBits<f32> + 96) << 32;
}

u128 fractionOfTurn(f64 x) {
  const int shift = exponentOf(x) - fractionBits<f64> + 128;
  const u128 significand = significandOf(x);
  // The second product adds the carry from the next 64 bits of the window. It has at most 53 + 64
  // bits, so it cannot overflow.
  return significand * wideWindow(shift) + (significand * window(shift + 64) >> 64);
}

}  // namespace zub::math
