// Division by a constant.
#include "arith/div.hpp"
#include "arith/mul.hpp"
#include "core/export.hpp"
#include "zubip/div.h"

namespace zub::arith {
namespace {

/// Each channel has 1 for its factor or for its divisor.
struct MulOrDivide {
  // One of the two operations is by 1 and therefore exact, so each lane is rounded only once.
  Vec<f32> operator()(Vec<f32> v, Vec<f32> factors, Vec<f32> divisors) const {
    return v * factors / divisors;
  }
};

/// Multiplies by the reciprocal, except in a channel where that would overflow.
template <class Layout>
ZubResult divideFloats(Source<f32> src, const f32* values, Image<f32> dst, Size roi) {
  // The bound itself belongs to the overflowing side: 1 / 2^-128 is 2^128, just past the largest
  // f32, while the next f32 above 2^-128 still has a finite reciprocal.
  constexpr f32 largestWithoutReciprocal = 0x1p-128f;
  f32 factors[Layout::colours], divisors[Layout::colours];
  bool anyOverflows = false;
  for (int c = 0; c < Layout::colours; ++c) {
    // A value of 2 gives factor 0.5 and divisor 1, while 2^-130 gives factor 1 and divisor 2^-130.
    // The sign plays no part in the choice. A NaN compares false, so it takes the reciprocal path
    // and stays NaN. Zeros have been refused by divideC.
    const bool overflows = __builtin_fabsf(values[c]) <= largestWithoutReciprocal;
    factors[c] = overflows ? 1 : 1 / values[c];
    divisors[c] = overflows ? values[c] : 1;
    anyOverflows |= overflows;
  }
  const Pattern<f32> reciprocals = patternOf<Layout>(factors);
  // Here all divisors are 1, so the division would change nothing and is left out. One overflowing
  // channel is enough to send the whole image through MulOrDivide, where the other channels still
  // use their reciprocals.
  if (!anyOverflows) return mapPixels<Layout>(roi, dst, MulSat<f32>{}, src, reciprocals);
  return mapPixels<Layout>(roi, dst, MulOrDivide{}, src, reciprocals, patternOf<Layout>(divisors));
}

/// The rule of 16s C1: a product with the single-precision reciprocal.
ZubResult multiplyByReciprocal(Source<s16> src, s16 value, Image<s16> dst, Size roi,
                               int scaleFactor) {
  // The scale is a power of two and an s16 is exact in f32, so the reciprocal is rounded just
  // once. With value 4 and scaleFactor 1 it is 0.5 / 4 = 0.125, and a source of 24 gives 3.
  const f32 reciprocal = quotientScale<s16, f32>(scaleFactor) / value;
  return mapPixels<C1>(roi, dst, MulBySingle<s16>{}, src, patternOf<C1>(&reciprocal));
}

// Picks the rounding rule and runs its kernel with the constants as divisors. The kernels do not
// test for 0, so the caller must have refused zero constants.
template <class Layout, class T>
ZubResult divideIntegers(Source<T> src, const T* values, Image<T> dst, Size roi, int scaleFactor) {
  // Generic over the kernel, because FixedPointQuotient and the variants of ExactQuotient are
  // unrelated types.
  const auto run = [&](const auto& quotient) {
    return mapPixels<Layout>(roi, dst, quotient, src, patternOf<Layout>(values));
  };
  if constexpr (isOneOf<T, u16>) {
    // For u16 the rule depends on all constants together: changing one of three equal constants
    // can change the rounding in the other two channels. A single constant is equal to itself, so
    // C1 takes the exact rule. The rules do differ: 49153 / 32769 is just under 1.5 and rounds to
    // 1 exactly, but its fraction is cut to 0x7FFF after an odd 1, which FixedPointQuotient takes
    // up to 2.
    const bool allEqual = std::count(values, values + Layout::colours, *values) == Layout::colours;
    if (Layout::keepsAlpha || !allEqual) return run(FixedPointQuotient(scaleFactor));
  }
  // Ties go to the even neighbour: 5 / 2 gives 2 and 7 / 2 gives 4.
  return withExactQuotient<T, zubRoundNearestEven>(scaleFactor, run);
}

// Runs the checks in a fixed order, pointers and size, then steps, then zero divisors, so a call
// with several errors reports the first of these. No pixel is written before all have passed.
template <class T, class Layout>
ZubResult divideC(Source<T> src, const T* constants, Image<T> dst, Region roi,
                  [[maybe_unused]] int scaleFactor = 0) {
  if (const ZubResult error = checkPointersSize(roi, src, constants, dst)) return error;
  if (refusesSteps<T, Layout>(roi, src, dst)) return zubErrStep;
  T values[Layout::colours];
  // Working on a copy keeps the divisors fixed even if dst overlaps the caller's constants.
  copyElements(constants, values, Layout::colours);
  // A single zero among the constants refuses the whole call. For f32 the comparison also catches
  // -0, but not a NaN.
  if (std::ranges::count(values, T{0}) != 0) return zubErrDivByZero;

  // Floats ignore scaleFactor. Among the s16 layouts only C1 multiplies by a rounded reciprocal;
  // the others divide exactly, so the same pixel and constant need not round alike in C1 and C3.
  if constexpr (isFloat<T>)
    return divideFloats<Layout>(src, values, dst, roi);
  else if constexpr (isOneOf<T, s16> && isOneOf<Layout, C1>)
    return multiplyByReciprocal(src, *values, dst, roi, scaleFactor);
  else
    return divideIntegers<Layout>(src, values, dst, roi, scaleFactor);
}

}  // namespace
}  // namespace zub::arith

using namespace zub;
using namespace zub::arith;

// Both exports of a pair name the same divideC, element type and layout. What separates them is
// the form recorded in Region, which refusesSteps consults.
ZUB_CONSTANT_SFS(zubiDivC_8u_C1RSfs, divideC, u8, C1)
ZUB_CONSTANT_SFS(zubiDivC_8u_C1RSfs_L, divideC, u8, C1)
ZUB_CONSTANT_SFS(zubiDivC_8u_C3RSfs, divideC, u8, C3)
ZUB_CONSTANT_SFS(zubiDivC_8u_C3RSfs_L, divideC, u8, C3)
ZUB_CONSTANT_SFS(zubiDivC_8u_C4RSfs, divideC, u8, C4)
ZUB_CONSTANT_SFS(zubiDivC_8u_C4RSfs_L, divideC, u8, C4)
ZUB_CONSTANT_SFS(zubiDivC_8u_AC4RSfs, divideC, u8, AC4)
ZUB_CONSTANT_SFS(zubiDivC_8u_AC4RSfs_L, divideC, u8, AC4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiDivC_8u_C1IRSfs, divideC, u8, C1)
ZUB_CONSTANT_IN_PLACE_SFS(zubiDivC_8u_C1IRSfs_L, divideC, u8, C1)
ZUB_CONSTANT_IN_PLACE_SFS(zubiDivC_8u_C3IRSfs, divideC, u8, C3)
ZUB_CONSTANT_IN_PLACE_SFS(zubiDivC_8u_C3IRSfs_L, divideC, u8, C3)
ZUB_CONSTANT_IN_PLACE_SFS(zubiDivC_8u_C4IRSfs, divideC, u8, C4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiDivC_8u_C4IRSfs_L, divideC, u8, C4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiDivC_8u_AC4IRSfs, divideC, u8, AC4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiDivC_8u_AC4IRSfs_L, divideC, u8, AC4)

ZUB_CONSTANT_SFS(zubiDivC_16u_C1RSfs, divideC, u16, C1)
ZUB_CONSTANT_SFS(zubiDivC_16u_C1RSfs_L, divideC, u16, C1)
ZUB_CONSTANT_SFS(zubiDivC_16u_C3RSfs, divideC, u16, C3)
ZUB_CONSTANT_SFS(zubiDivC_16u_C3RSfs_L, divideC, u16, C3)
ZUB_CONSTANT_SFS(zubiDivC_16u_C4RSfs, divideC, u16, C4)
ZUB_CONSTANT_SFS(zubiDivC_16u_C4RSfs_L, divideC, u16, C4)
ZUB_CONSTANT_SFS(zubiDivC_16u_AC4RSfs, divideC, u16, AC4)
ZUB_CONSTANT_SFS(zubiDivC_16u_AC4RSfs_L, divideC, u16, AC4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiDivC_16u_C1IRSfs, divideC, u16, C1)
ZUB_CONSTANT_IN_PLACE_SFS(zubiDivC_16u_C1IRSfs_L, divideC, u16, C1)
ZUB_CONSTANT_IN_PLACE_SFS(zubiDivC_16u_C3IRSfs, divideC, u16, C3)
ZUB_CONSTANT_IN_PLACE_SFS(zubiDivC_16u_C3IRSfs_L, divideC, u16, C3)
ZUB_CONSTANT_IN_PLACE_SFS(zubiDivC_16u_C4IRSfs, divideC, u16, C4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiDivC_16u_C4IRSfs_L, divideC, u16, C4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiDivC_16u_AC4IRSfs, divideC, u16, AC4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiDivC_16u_AC4IRSfs_L, divideC, u16, AC4)

ZUB_CONSTANT_SFS(zubiDivC_16s_C1RSfs, divideC, s16, C1)
ZUB_CONSTANT_SFS(zubiDivC_16s_C1RSfs_L, divideC, s16, C1)
ZUB_CONSTANT_SFS(zubiDivC_16s_C3RSfs, divideC, s16, C3)
ZUB_CONSTANT_SFS(zubiDivC_16s_C3RSfs_L, divideC, s16, C3)
ZUB_CONSTANT_SFS(zubiDivC_16s_C4RSfs, divideC, s16, C4)
ZUB_CONSTANT_SFS(zubiDivC_16s_C4RSfs_L, divideC, s16, C4)
ZUB_CONSTANT_SFS(zubiDivC_16s_AC4RSfs, divideC, s16, AC4)
ZUB_CONSTANT_SFS(zubiDivC_16s_AC4RSfs_L, divideC, s16, AC4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiDivC_16s_C1IRSfs, divideC, s16, C1)
ZUB_CONSTANT_IN_PLACE_SFS(zubiDivC_16s_C1IRSfs_L, divideC, s16, C1)
ZUB_CONSTANT_IN_PLACE_SFS(zubiDivC_16s_C3IRSfs, divideC, s16, C3)
ZUB_CONSTANT_IN_PLACE_SFS(zubiDivC_16s_C3IRSfs_L, divideC, s16, C3)
ZUB_CONSTANT_IN_PLACE_SFS(zubiDivC_16s_C4IRSfs, divideC, s16, C4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiDivC_16s_C4IRSfs_L, divideC, s16, C4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiDivC_16s_AC4IRSfs, divideC, s16, AC4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiDivC_16s_AC4IRSfs_L, divideC, s16, AC4)

ZUB_CONSTANT(zubiDivC_32f_C1R, divideC, f32, C1)
ZUB_CONSTANT(zubiDivC_32f_C1R_L, divideC, f32, C1)
ZUB_CONSTANT(zubiDivC_32f_C3R, divideC, f32, C3)
ZUB_CONSTANT(zubiDivC_32f_C3R_L, divideC, f32, C3)
ZUB_CONSTANT(zubiDivC_32f_C4R, divideC, f32, C4)
ZUB_CONSTANT(zubiDivC_32f_C4R_L, divideC, f32, C4)
ZUB_CONSTANT(zubiDivC_32f_AC4R, divideC, f32, AC4)
ZUB_CONSTANT(zubiDivC_32f_AC4R_L, divideC, f32, AC4)
ZUB_CONSTANT_IN_PLACE(zubiDivC_32f_C1IR, divideC, f32, C1)
ZUB_CONSTANT_IN_PLACE(zubiDivC_32f_C1IR_L, divideC, f32, C1)
ZUB_CONSTANT_IN_PLACE(zubiDivC_32f_C3IR, divideC, f32, C3)
ZUB_CONSTANT_IN_PLACE(zubiDivC_32f_C3IR_L, divideC, f32, C3)
ZUB_CONSTANT_IN_PLACE(zubiDivC_32f_C4IR, divideC, f32, C4)
ZUB_CONSTANT_IN_PLACE(zubiDivC_32f_C4IR_L, divideC, f32, C4)
ZUB_CONSTANT_IN_PLACE(zubiDivC_32f_AC4IR, divideC, f32, AC4)
ZUB_CONSTANT_IN_PLACE(zubiDivC_32f_AC4IR_L, divideC, f32, AC4)
