#include "warp/affine/cubic_weights.hpp"

namespace zub::warp {
namespace {

/// The value rounded once to single precision, in the caller's mode. The compiler takes the mode
/// to be to nearest, and would otherwise round a negated value and negate the result.
f32 roundedOnce(f64 value) {
  asm("" : "+x"(value));
  return f32(value);
}

}  // namespace

void owniCubicPolyBC_32f(f64 b, f64 c, f32* table) {
  const f32 cubeOuter = f32(-1.0 / 6 * b - c), cubeInner = f32((2 - c) + -1.5 * b);
  const f32 line = f32(0.5 * b + c), sixth = f32(1.0 / 6 * b);
  const f32 entries[16] = {
      cubeOuter,
      cubeInner,
      -cubeInner,
      -cubeOuter,
      f32((c + c) + 0.5 * b),
      f32((c - 3) + (b + b)),
      f32((-2.5 * b + 3) - (c + c)),
      -f32(c),  // like the far taps of the cubes, a negation after rounding
      roundedOnce(-(0.5 * b + c)),
      0,
      line,
      0,
      sixth,
      f32(-1.0 / 3 * b + 1),
      sixth,
      0,
  };
  copyElements(entries, table, 16);
}

}  // namespace zub::warp
