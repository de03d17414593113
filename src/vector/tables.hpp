// The tables that several elementary functions share.
#pragma once

#include <array>

#include "vector/floats.hpp"

namespace zub::math {

/// 2^(j / size), rounded.
extern const std::array<f64, 1024> exp2By1024;

/// 2^(j / size), in two parts.
extern const std::array<Split<f64>, 256> exp2By256;
extern const std::array<Split<f32>, 128> exp2By128;

/// 2^(j / 64) = value * (1 + correction).
struct CorrectedPower {
  f64 value, correction;
};
extern const std::array<CorrectedPower, 64> exp2By64;

/// The sine of an angle and its slope, the cosine. The slope's high part is a power of two, so a
/// product with it is exact. A quarter turn further on, an entry serves the cosine.
template <class T>
struct SinePoint {
  Split<T> value, slope;
};

/// Whole turns in equal steps: the SinCosTurnTable of floats and its twin of doubles.
extern const std::array<SinePoint<f32>, 256> turnOfFloats;
extern const std::array<SinePoint<f64>, 512> turnOfDoubles;

/// The sine at `step` * pi / 32.
inline const SinePoint<f64>& sineAt64th(int step) { return turnOfDoubles[(step & 63) * 8]; }

__extension__ typedef unsigned __int128 u128;

/// The first 128 fraction bits of |x| / 2 pi, for a normal x of any size. They come from the
/// product with a window on the bits of 1 / 2 pi: 96 bits wide for a float, 192 for a double.
u128 fractionOfTurn(f32 x);
u128 fractionOfTurn(f64 x);

}  // namespace zub::math
