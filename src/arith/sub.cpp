/*
 * Subtracts one image from another, or a constant from an image, with an optional scaling of the
 * result by 2^-scaleFactor. Both entry functions check their arguments and then hand minuend and
 * subtrahend, in that order, to mapScaled. Difference tells mapScaled which kernel to use: SubSat
 * for scale factor 0 and, followed by a shift, for negative ones, and an exact difference in wider
 * lanes for positive ones. Floats go straight to SubSat, whatever the scale factor.
 */
#include "zubip/sub.h"

#include <functional>

#include "arith/checks.hpp"
#include "arith/scaled.hpp"
#include "core/export.hpp"

namespace zub::arith {
namespace {

/// a - b, saturated if T is an integer.
template <class T>
struct SubSat {
  static constexpr bool streams = true;

  // Integers stop at the ends of their type instead of wrapping: in u8, 10 - 30 gives 0, and in
  // s16, 30000 - (-30000) gives 32767. Floats are subtracted plainly, with no limit applied.
  Vec<T> operator()(Vec<T> a, Vec<T> b) const {
    if constexpr (isFloat<T>)
      return a - b;
    else
      return subSaturated(a, b);
  }
};

// The operation that mapScaled expects, for a - b. With f32 only Unscaled is used, because
// mapScaled drops its scale factor branches at compile time for floats.
template <class T>
struct Difference {
  using Unscaled = SubSat<T>;
  // From here on even the widest difference is less than half a unit after scaling. In u8 that is
  // 255 / 2^9 = 0.498, which rounds to 0, whereas 255 / 2^8 = 0.996 still rounds to 1. In s16 the
  // widest difference is 65535, and 65535 / 2^17 is again just under one half.
  static constexpr int vanishingScale = bitsOf<T> + 1;

  // Reached only for scale factors from 1 to bitsOf<T>, as mapScaled deals with the rest itself.
  // The kernel's type is chosen here, and run, which comes from mapScaled, applies it to the
  // pixels.
  static ZubResult scaledDown(int scaleFactor, auto run) {
    // The shift has to see the exact difference, not a saturated one. In s16, 30000 - (-30000) =
    // 60000 at scale factor 1 gives 30000; saturating first would leave about half of 32767. In
    // u8, 10 - 30 wraps in the wide unsigned lane, is read back as -20, is shifted to -10 and ends
    // up as 0.
    return run(ScaledDown<T, std::minus<>>(scaleFactor));
  }
};

// The first source is the one taken away: 30 in the first and 100 in the second give 70. The
// default scale factor serves the exports that have no such parameter, among them those for f32.
template <class T, class Layout>
ZubResult sub(Source<T> subtrahend, Source<T> minuend, Image<T> dst, Size roi,
              int scaleFactor = 0) {
  // The check gets the sources in the caller's order; they change places only in the call below.
  if (const ZubResult error = checkAdditive<Layout>(roi, subtrahend, minuend, dst)) return error;
  // The operands swap here because mapScaled computes its first operand minus its second. Passing
  // them on in parameter order would flip the sign of every result, and with unsigned types would
  // turn most of the positive ones into 0.
  return mapScaled<Difference<T>, Layout>(minuend, subtrahend, dst, roi, scaleFactor);
}

// Here the image is the minuend and the constant is taken away from it, so src keeps its place as
// the first operand, unlike the first source of sub. With src = 100, a constant of 30 and scale
// factor 1 the result is 35.
template <class T, class Layout>
ZubResult subC(Source<T> src, const T* values, Image<T> dst, Size roi, int scaleFactor = 0) {
  if (const ZubResult error = checkPointersSize(roi, src, values, dst)) return error;
  // patternOf lays the constants out to suit the layout, and mapScaled then treats the pattern as
  // it would a second image. This comes after the check, which covers the values pointer.
  return mapScaled<Difference<T>, Layout>(src, patternOf<Layout>(values), dst, roi, scaleFactor);
}

}  // namespace
}  // namespace zub::arith

using namespace zub;
using namespace zub::arith;

// Names come in pairs, with and without _L, whose lines agree in function, element type and
// layout. The integer types go through the SFS macros, which carry a scale factor, and f32 through
// the plain ones. A new integer type needs lanes of twice its width, since Difference relies on
// them for positive scale factors.
ZUB_BINARY_SFS(zubiSub_8u_C1RSfs, sub, u8, C1)
ZUB_BINARY_SFS(zubiSub_8u_C1RSfs_L, sub, u8, C1)
ZUB_BINARY_SFS(zubiSub_8u_C3RSfs, sub, u8, C3)
ZUB_BINARY_SFS(zubiSub_8u_C3RSfs_L, sub, u8, C3)
ZUB_BINARY_SFS(zubiSub_8u_C4RSfs, sub, u8, C4)
ZUB_BINARY_SFS(zubiSub_8u_C4RSfs_L, sub, u8, C4)
ZUB_BINARY_SFS(zubiSub_8u_AC4RSfs, sub, u8, AC4)
ZUB_BINARY_SFS(zubiSub_8u_AC4RSfs_L, sub, u8, AC4)
ZUB_BINARY_IN_PLACE_SFS(zubiSub_8u_C1IRSfs, sub, u8, C1)
ZUB_BINARY_IN_PLACE_SFS(zubiSub_8u_C1IRSfs_L, sub, u8, C1)
ZUB_BINARY_IN_PLACE_SFS(zubiSub_8u_C3IRSfs, sub, u8, C3)
ZUB_BINARY_IN_PLACE_SFS(zubiSub_8u_C3IRSfs_L, sub, u8, C3)
ZUB_BINARY_IN_PLACE_SFS(zubiSub_8u_C4IRSfs, sub, u8, C4)
ZUB_BINARY_IN_PLACE_SFS(zubiSub_8u_C4IRSfs_L, sub, u8, C4)
ZUB_BINARY_IN_PLACE_SFS(zubiSub_8u_AC4IRSfs, sub, u8, AC4)
ZUB_BINARY_IN_PLACE_SFS(zubiSub_8u_AC4IRSfs_L, sub, u8, AC4)

ZUB_BINARY_SFS(zubiSub_16u_C1RSfs, sub, u16, C1)
ZUB_BINARY_SFS(zubiSub_16u_C1RSfs_L, sub, u16, C1)
ZUB_BINARY_SFS(zubiSub_16u_C3RSfs, sub, u16, C3)
ZUB_BINARY_SFS(zubiSub_16u_C3RSfs_L, sub, u16, C3)
ZUB_BINARY_SFS(zubiSub_16u_C4RSfs, sub, u16, C4)
ZUB_BINARY_SFS(zubiSub_16u_C4RSfs_L, sub, u16, C4)
ZUB_BINARY_SFS(zubiSub_16u_AC4RSfs, sub, u16, AC4)
ZUB_BINARY_SFS(zubiSub_16u_AC4RSfs_L, sub, u16, AC4)
ZUB_BINARY_IN_PLACE_SFS(zubiSub_16u_C1IRSfs, sub, u16, C1)
ZUB_BINARY_IN_PLACE_SFS(zubiSub_16u_C1IRSfs_L, sub, u16, C1)
ZUB_BINARY_IN_PLACE_SFS(zubiSub_16u_C3IRSfs, sub, u16, C3)
ZUB_BINARY_IN_PLACE_SFS(zubiSub_16u_C3IRSfs_L, sub, u16, C3)
ZUB_BINARY_IN_PLACE_SFS(zubiSub_16u_C4IRSfs, sub, u16, C4)
ZUB_BINARY_IN_PLACE_SFS(zubiSub_16u_C4IRSfs_L, sub, u16, C4)
ZUB_BINARY_IN_PLACE_SFS(zubiSub_16u_AC4IRSfs, sub, u16, AC4)
ZUB_BINARY_IN_PLACE_SFS(zubiSub_16u_AC4IRSfs_L, sub, u16, AC4)

ZUB_BINARY_SFS(zubiSub_16s_C1RSfs, sub, s16, C1)
ZUB_BINARY_SFS(zubiSub_16s_C1RSfs_L, sub, s16, C1)
ZUB_BINARY_SFS(zubiSub_16s_C3RSfs, sub, s16, C3)
ZUB_BINARY_SFS(zubiSub_16s_C3RSfs_L, sub, s16, C3)
ZUB_BINARY_SFS(zubiSub_16s_C4RSfs, sub, s16, C4)
ZUB_BINARY_SFS(zubiSub_16s_C4RSfs_L, sub, s16, C4)
ZUB_BINARY_SFS(zubiSub_16s_AC4RSfs, sub, s16, AC4)
ZUB_BINARY_SFS(zubiSub_16s_AC4RSfs_L, sub, s16, AC4)
ZUB_BINARY_IN_PLACE_SFS(zubiSub_16s_C1IRSfs, sub, s16, C1)
ZUB_BINARY_IN_PLACE_SFS(zubiSub_16s_C1IRSfs_L, sub, s16, C1)
ZUB_BINARY_IN_PLACE_SFS(zubiSub_16s_C3IRSfs, sub, s16, C3)
ZUB_BINARY_IN_PLACE_SFS(zubiSub_16s_C3IRSfs_L, sub, s16, C3)
ZUB_BINARY_IN_PLACE_SFS(zubiSub_16s_C4IRSfs, sub, s16, C4)
ZUB_BINARY_IN_PLACE_SFS(zubiSub_16s_C4IRSfs_L, sub, s16, C4)
ZUB_BINARY_IN_PLACE_SFS(zubiSub_16s_AC4IRSfs, sub, s16, AC4)
ZUB_BINARY_IN_PLACE_SFS(zubiSub_16s_AC4IRSfs_L, sub, s16, AC4)

ZUB_BINARY(zubiSub_32f_C1R, sub, f32, C1)
ZUB_BINARY(zubiSub_32f_C1R_L, sub, f32, C1)
ZUB_BINARY(zubiSub_32f_C3R, sub, f32, C3)
ZUB_BINARY(zubiSub_32f_C3R_L, sub, f32, C3)
ZUB_BINARY(zubiSub_32f_C4R, sub, f32, C4)
ZUB_BINARY(zubiSub_32f_C4R_L, sub, f32, C4)
ZUB_BINARY(zubiSub_32f_AC4R, sub, f32, AC4)
ZUB_BINARY(zubiSub_32f_AC4R_L, sub, f32, AC4)
ZUB_BINARY_IN_PLACE(zubiSub_32f_C1IR, sub, f32, C1)
ZUB_BINARY_IN_PLACE(zubiSub_32f_C1IR_L, sub, f32, C1)
ZUB_BINARY_IN_PLACE(zubiSub_32f_C3IR, sub, f32, C3)
ZUB_BINARY_IN_PLACE(zubiSub_32f_C3IR_L, sub, f32, C3)
ZUB_BINARY_IN_PLACE(zubiSub_32f_C4IR, sub, f32, C4)
ZUB_BINARY_IN_PLACE(zubiSub_32f_C4IR_L, sub, f32, C4)
ZUB_BINARY_IN_PLACE(zubiSub_32f_AC4IR, sub, f32, AC4)
ZUB_BINARY_IN_PLACE(zubiSub_32f_AC4IR_L, sub, f32, AC4)

ZUB_CONSTANT_SFS(zubiSubC_8u_C1RSfs, subC, u8, C1)
ZUB_CONSTANT_SFS(zubiSubC_8u_C1RSfs_L, subC, u8, C1)
ZUB_CONSTANT_SFS(zubiSubC_8u_C3RSfs, subC, u8, C3)
ZUB_CONSTANT_SFS(zubiSubC_8u_C3RSfs_L, subC, u8, C3)
ZUB_CONSTANT_SFS(zubiSubC_8u_C4RSfs, subC, u8, C4)
ZUB_CONSTANT_SFS(zubiSubC_8u_C4RSfs_L, subC, u8, C4)
ZUB_CONSTANT_SFS(zubiSubC_8u_AC4RSfs, subC, u8, AC4)
ZUB_CONSTANT_SFS(zubiSubC_8u_AC4RSfs_L, subC, u8, AC4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiSubC_8u_C1IRSfs, subC, u8, C1)
ZUB_CONSTANT_IN_PLACE_SFS(zubiSubC_8u_C1IRSfs_L, subC, u8, C1)
ZUB_CONSTANT_IN_PLACE_SFS(zubiSubC_8u_C3IRSfs, subC, u8, C3)
ZUB_CONSTANT_IN_PLACE_SFS(zubiSubC_8u_C3IRSfs_L, subC, u8, C3)
ZUB_CONSTANT_IN_PLACE_SFS(zubiSubC_8u_C4IRSfs, subC, u8, C4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiSubC_8u_C4IRSfs_L, subC, u8, C4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiSubC_8u_AC4IRSfs, subC, u8, AC4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiSubC_8u_AC4IRSfs_L, subC, u8, AC4)

ZUB_CONSTANT_SFS(zubiSubC_16u_C1RSfs, subC, u16, C1)
ZUB_CONSTANT_SFS(zubiSubC_16u_C1RSfs_L, subC, u16, C1)
ZUB_CONSTANT_SFS(zubiSubC_16u_C3RSfs, subC, u16, C3)
ZUB_CONSTANT_SFS(zubiSubC_16u_C3RSfs_L, subC, u16, C3)
ZUB_CONSTANT_SFS(zubiSubC_16u_C4RSfs, subC, u16, C4)
ZUB_CONSTANT_SFS(zubiSubC_16u_C4RSfs_L, subC, u16, C4)
ZUB_CONSTANT_SFS(zubiSubC_16u_AC4RSfs, subC, u16, AC4)
ZUB_CONSTANT_SFS(zubiSubC_16u_AC4RSfs_L, subC, u16, AC4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiSubC_16u_C1IRSfs, subC, u16, C1)
ZUB_CONSTANT_IN_PLACE_SFS(zubiSubC_16u_C1IRSfs_L, subC, u16, C1)
ZUB_CONSTANT_IN_PLACE_SFS(zubiSubC_16u_C3IRSfs, subC, u16, C3)
ZUB_CONSTANT_IN_PLACE_SFS(zubiSubC_16u_C3IRSfs_L, subC, u16, C3)
ZUB_CONSTANT_IN_PLACE_SFS(zubiSubC_16u_C4IRSfs, subC, u16, C4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiSubC_16u_C4IRSfs_L, subC, u16, C4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiSubC_16u_AC4IRSfs, subC, u16, AC4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiSubC_16u_AC4IRSfs_L, subC, u16, AC4)

ZUB_CONSTANT_SFS(zubiSubC_16s_C1RSfs, subC, s16, C1)
ZUB_CONSTANT_SFS(zubiSubC_16s_C1RSfs_L, subC, s16, C1)
ZUB_CONSTANT_SFS(zubiSubC_16s_C3RSfs, subC, s16, C3)
ZUB_CONSTANT_SFS(zubiSubC_16s_C3RSfs_L, subC, s16, C3)
ZUB_CONSTANT_SFS(zubiSubC_16s_C4RSfs, subC, s16, C4)
ZUB_CONSTANT_SFS(zubiSubC_16s_C4RSfs_L, subC, s16, C4)
ZUB_CONSTANT_SFS(zubiSubC_16s_AC4RSfs, subC, s16, AC4)
ZUB_CONSTANT_SFS(zubiSubC_16s_AC4RSfs_L, subC, s16, AC4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiSubC_16s_C1IRSfs, subC, s16, C1)
ZUB_CONSTANT_IN_PLACE_SFS(zubiSubC_16s_C1IRSfs_L, subC, s16, C1)
ZUB_CONSTANT_IN_PLACE_SFS(zubiSubC_16s_C3IRSfs, subC, s16, C3)
ZUB_CONSTANT_IN_PLACE_SFS(zubiSubC_16s_C3IRSfs_L, subC, s16, C3)
ZUB_CONSTANT_IN_PLACE_SFS(zubiSubC_16s_C4IRSfs, subC, s16, C4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiSubC_16s_C4IRSfs_L, subC, s16, C4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiSubC_16s_AC4IRSfs, subC, s16, AC4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiSubC_16s_AC4IRSfs_L, subC, s16, AC4)

ZUB_CONSTANT(zubiSubC_32f_C1R, subC, f32, C1)
ZUB_CONSTANT(zubiSubC_32f_C1R_L, subC, f32, C1)
ZUB_CONSTANT(zubiSubC_32f_C3R, subC, f32, C3)
ZUB_CONSTANT(zubiSubC_32f_C3R_L, subC, f32, C3)
ZUB_CONSTANT(zubiSubC_32f_C4R, subC, f32, C4)
ZUB_CONSTANT(zubiSubC_32f_C4R_L, subC, f32, C4)
ZUB_CONSTANT(zubiSubC_32f_AC4R, subC, f32, AC4)
ZUB_CONSTANT(zubiSubC_32f_AC4R_L, subC, f32, AC4)
ZUB_CONSTANT_IN_PLACE(zubiSubC_32f_C1IR, subC, f32, C1)
ZUB_CONSTANT_IN_PLACE(zubiSubC_32f_C1IR_L, subC, f32, C1)
ZUB_CONSTANT_IN_PLACE(zubiSubC_32f_C3IR, subC, f32, C3)
ZUB_CONSTANT_IN_PLACE(zubiSubC_32f_C3IR_L, subC, f32, C3)
ZUB_CONSTANT_IN_PLACE(zubiSubC_32f_C4IR, subC, f32, C4)
ZUB_CONSTANT_IN_PLACE(zubiSubC_32f_C4IR_L, subC, f32, C4)
ZUB_CONSTANT_IN_PLACE(zubiSubC_32f_AC4IR, subC, f32, AC4)
ZUB_CONSTANT_IN_PLACE(zubiSubC_32f_AC4IR_L, subC, f32, AC4)
