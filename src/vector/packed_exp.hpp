// e^x of the lanes of one register, for use inside other kernels. These run in the caller's
// floating-point mode and report nothing.
#pragma once

#include "vector/exp_steps.hpp"

namespace zub {

/// e^x of any one value: what the packed forms give beyond their ordinary range.
f32 ownExpSpecial_32f(f32 x);
f64 ownExpSpecial_64f(f64 x);

namespace math {

/// `results` with the special exponential in the lanes that `marked` has a bit for.
Vec<f32> withSpecialExp(Vec<f32> results, Vec<f32> x, int marked);
Vec<f64> withSpecialExp(Vec<f64> results, Vec<f64> x, int marked);

}  // namespace math

ZUB_INLINE Vec<f32> ownExpPacked_32f(Vec<f32> x) {
  const Vec<f32> results = math::ordinaryExp(x);
  const int marked = laneBits(math::beyondOrdinaryExp(x));
  if (marked != 0) [[unlikely]]
    return math::withSpecialExp(results, x, marked);
  return results;
}

ZUB_INLINE Vec<f64> ownExpPacked_64f(Vec<f64> x) {
  using namespace math;
  constexpr f64 stepsPerUnit = 1477.3197218702985;  // 1024 / ln 2
  constexpr Split<f64> step = {0.0006769015431018488, 4.137227896298129e-13};
  constexpr s32 lastOrdinaryHighWord = 0x4086232A;  // about 708.396

  const Vec<f64> steps = _mm_round_pd(x * stepsPerUnit, _MM_FROUND_NINT);
  const Vec<u64> n = bitCast<u64>(steps + shifter<f64>);
  const Vec<f64> r = (x - steps * step.high) - steps * step.low;
  const Vec<f64> power = vecOf<f64>(exp2By1024[lane<0>(n) % 1024], exp2By1024[lane<1>(n) % 1024]);
  const Vec<f64> unscaled = power * horner(r, {0.16666666666666669, 0.5000000035796539, 1.0, 1.0});
  const Vec<f64> results = bitCast<f64>(bitCast<u64>(unscaled) + (n >> 10 << fractionBits<f64>));

  const Vec<s32> beyond = greater(bitCast<s32>(abs(x)), splat<s32>(lastOrdinaryHighWord));
  const int marked = laneBits(bitCast<f64>(beyond));
  if (marked != 0) [[unlikely]]
    return withSpecialExp(results, x, marked);
  return results;
}

}  // namespace zub
