// Products and squares with a scale factor.
#include "arith/mul.hpp"

#include "arith/checks.hpp"
#include "arith/scaled.hpp"
#include "core/export.hpp"
#include "zubip/elementary.h"
#include "zubip/mul.h"

namespace zub::arith {
namespace {

// What mapScaled needs to know about multiplication. Products without scaling have a kernel of
// their own, MulSat, because MulShift starts at a scale factor of 1. Both saturate: for s16, -300
// * 200 = -60000 becomes -32768 unscaled, but -30000 at scale factor 1.
template <class T>
struct Product {
  using Unscaled = MulSat<T>;
  // No product is larger in magnitude than 2^(2 * digits), so at this scale factor none exceeds
  // one half. For u8 it is 17, and 255 * 255 / 2^17 is 0.496; at 16 the same product is 0.992 and
  // still rounds to 1. For s16 it is 31, where the largest product, (-32768)^2 = 2^30, comes to
  // exactly one half. A change to the rounding of ties would therefore have to look at this limit
  // again.
  static constexpr int vanishingScale = 2 * std::numeric_limits<T>::digits + 1;

  // Chooses the kernel for a scale factor of at least 1 and below vanishingScale, and returns what
  // `run` makes of it. The two kernels are different types, so `run` has to be generic. Being a
  // template, this function is compiled only for the element types that call it, so the integer
  // kernels are not demanded of f32 merely by naming Product<f32>.
  static ZubResult scaledDown(int scaleFactor, auto run) {
    if constexpr (std::is_unsigned_v<T>) {
      // Adding half a unit before the shift must not overflow the lane. For u8 the limit is 9:
      // 65025 + 256 still fits in 16 bits, whereas 65025 + 512 at scale factor 10 does not. For
      // u16 it is 17, and at 18 the sum passes 2^32 - 1 by only 2. So u8 uses the long shift from
      // 10 to 16, and u16 from 18 to 32.
      if (scaleFactor > MulShift<T>::lastScale) return run(MulLongShift<T>(scaleFactor));
    }
    // For s16 this serves the whole range, as MulShift<s16>::lastScale is 30 and the products
    // vanish at 31. The largest product and its rounding term, 2^30 + 2^29, fit in a signed 32-bit
    // lane.
    return run(MulShift<T>(scaleFactor));
  }
};

// Multiplies two images element by element. The scale factor of 0 that is assumed when none is
// given means a factor of 2^0 = 1, so the products are only saturated, or left as they are for
// floats.
template <class T, class Layout>
ZubResult mul(Source<T> a, Source<T> b, Image<T> dst, Size roi, int scaleFactor = 0) {
  // This has to stay ahead of the pointer check: a width that fails here is reported as zubErrSize
  // even if a pointer is bad as well. mulC and sqr have no such step, so the same faulty call can
  // get another status from them.
  if (widthFailsFirst<Layout>(roi)) return zubErrSize;
  if (const ZubResult error = checkPointersSize(roi, a, b, dst)) return error;
  return mapScaled<Product<T>, Layout>(a, b, dst, roi, scaleFactor);
}

// Multiplies each channel by a constant of its own. The constants have the element type, so the
// products are as exact as those of two images and go through the same kernels. For u8, 200 * 3 at
// scale factor 2 gives 150, while at scale factor 1 the 300 saturates to 255. Constants with
// fractions are the business of mulC64f in mul_double.cpp.
template <class T, class Layout>
ZubResult mulC(Source<T> src, const T* values, Image<T> dst, Size roi, int scaleFactor = 0) {
  // `values` is checked together with the images, and before patternOf is given the pointer.
  if (const ZubResult error = checkPointersSize(roi, src, values, dst)) return error;
  // The pattern takes the place of the second image, so mapScaled sees two operands just as it
  // does for mul. The constants must be in the order of the channels.
  return mapScaled<Product<T>, Layout>(src, patternOf<Layout>(values), dst, roi, scaleFactor);
}

// Squares each element by multiplying the image by itself, so limits and rounding are those of
// mul. Without scaling, u8 saturates from 16 on, since 15 * 15 = 225 but 16 * 16 = 256, and s16
// from a magnitude of 182, since 181 * 181 = 32761 but 182 * 182 = 33124.
template <class T, class Layout>
ZubResult sqr(Source<T> src, Image<T> dst, Size roi, int scaleFactor = 0) {
  // This is a different check from the one in mul and mulC. Exchanging them could change the
  // status that callers get for the same arguments.
  if (const ZubResult error = checkPointersSizeSteps(roi, src, dst)) return error;
  return mapScaled<Product<T>, Layout>(src, src, dst, roi, scaleFactor);
}

}  // namespace
}  // namespace zub::arith

using namespace zub;
using namespace zub::arith;

// Each name is bound to a body, an element type and a layout. A name that ends in _L has the same
// three as the name without it, so the two must be changed together. AC4 differs from C4 only in
// the layout, which makes the layout responsible for the fourth channel. The f32 lines use the
// macros without a scale factor and rely on the default of the bodies.
ZUB_BINARY_SFS(zubiMul_8u_C1RSfs, mul, u8, C1)
ZUB_BINARY_SFS(zubiMul_8u_C1RSfs_L, mul, u8, C1)
ZUB_BINARY_SFS(zubiMul_8u_C3RSfs, mul, u8, C3)
ZUB_BINARY_SFS(zubiMul_8u_C3RSfs_L, mul, u8, C3)
ZUB_BINARY_SFS(zubiMul_8u_C4RSfs, mul, u8, C4)
ZUB_BINARY_SFS(zubiMul_8u_C4RSfs_L, mul, u8, C4)
ZUB_BINARY_SFS(zubiMul_8u_AC4RSfs, mul, u8, AC4)
ZUB_BINARY_SFS(zubiMul_8u_AC4RSfs_L, mul, u8, AC4)
ZUB_BINARY_IN_PLACE_SFS(zubiMul_8u_C1IRSfs, mul, u8, C1)
ZUB_BINARY_IN_PLACE_SFS(zubiMul_8u_C1IRSfs_L, mul, u8, C1)
ZUB_BINARY_IN_PLACE_SFS(zubiMul_8u_C3IRSfs, mul, u8, C3)
ZUB_BINARY_IN_PLACE_SFS(zubiMul_8u_C3IRSfs_L, mul, u8, C3)
ZUB_BINARY_IN_PLACE_SFS(zubiMul_8u_C4IRSfs, mul, u8, C4)
ZUB_BINARY_IN_PLACE_SFS(zubiMul_8u_C4IRSfs_L, mul, u8, C4)
ZUB_BINARY_IN_PLACE_SFS(zubiMul_8u_AC4IRSfs, mul, u8, AC4)
ZUB_BINARY_IN_PLACE_SFS(zubiMul_8u_AC4IRSfs_L, mul, u8, AC4)

ZUB_BINARY_SFS(zubiMul_16u_C1RSfs, mul, u16, C1)
ZUB_BINARY_SFS(zubiMul_16u_C1RSfs_L, mul, u16, C1)
ZUB_BINARY_SFS(zubiMul_16u_C3RSfs, mul, u16, C3)
ZUB_BINARY_SFS(zubiMul_16u_C3RSfs_L, mul, u16, C3)
ZUB_BINARY_SFS(zubiMul_16u_C4RSfs, mul, u16, C4)
ZUB_BINARY_SFS(zubiMul_16u_C4RSfs_L, mul, u16, C4)
ZUB_BINARY_SFS(zubiMul_16u_AC4RSfs, mul, u16, AC4)
ZUB_BINARY_SFS(zubiMul_16u_AC4RSfs_L, mul, u16, AC4)
ZUB_BINARY_IN_PLACE_SFS(zubiMul_16u_C1IRSfs, mul, u16, C1)
ZUB_BINARY_IN_PLACE_SFS(zubiMul_16u_C1IRSfs_L, mul, u16, C1)
ZUB_BINARY_IN_PLACE_SFS(zubiMul_16u_C3IRSfs, mul, u16, C3)
ZUB_BINARY_IN_PLACE_SFS(zubiMul_16u_C3IRSfs_L, mul, u16, C3)
ZUB_BINARY_IN_PLACE_SFS(zubiMul_16u_C4IRSfs, mul, u16, C4)
ZUB_BINARY_IN_PLACE_SFS(zubiMul_16u_C4IRSfs_L, mul, u16, C4)
ZUB_BINARY_IN_PLACE_SFS(zubiMul_16u_AC4IRSfs, mul, u16, AC4)
ZUB_BINARY_IN_PLACE_SFS(zubiMul_16u_AC4IRSfs_L, mul, u16, AC4)

ZUB_BINARY_SFS(zubiMul_16s_C1RSfs, mul, s16, C1)
ZUB_BINARY_SFS(zubiMul_16s_C1RSfs_L, mul, s16, C1)
ZUB_BINARY_SFS(zubiMul_16s_C3RSfs, mul, s16, C3)
ZUB_BINARY_SFS(zubiMul_16s_C3RSfs_L, mul, s16, C3)
ZUB_BINARY_SFS(zubiMul_16s_C4RSfs, mul, s16, C4)
ZUB_BINARY_SFS(zubiMul_16s_C4RSfs_L, mul, s16, C4)
ZUB_BINARY_SFS(zubiMul_16s_AC4RSfs, mul, s16, AC4)
ZUB_BINARY_SFS(zubiMul_16s_AC4RSfs_L, mul, s16, AC4)
ZUB_BINARY_IN_PLACE_SFS(zubiMul_16s_C1IRSfs, mul, s16, C1)
ZUB_BINARY_IN_PLACE_SFS(zubiMul_16s_C1IRSfs_L, mul, s16, C1)
ZUB_BINARY_IN_PLACE_SFS(zubiMul_16s_C3IRSfs, mul, s16, C3)
ZUB_BINARY_IN_PLACE_SFS(zubiMul_16s_C3IRSfs_L, mul, s16, C3)
ZUB_BINARY_IN_PLACE_SFS(zubiMul_16s_C4IRSfs, mul, s16, C4)
ZUB_BINARY_IN_PLACE_SFS(zubiMul_16s_C4IRSfs_L, mul, s16, C4)
ZUB_BINARY_IN_PLACE_SFS(zubiMul_16s_AC4IRSfs, mul, s16, AC4)
ZUB_BINARY_IN_PLACE_SFS(zubiMul_16s_AC4IRSfs_L, mul, s16, AC4)

ZUB_BINARY(zubiMul_32f_C1R, mul, f32, C1)
ZUB_BINARY(zubiMul_32f_C1R_L, mul, f32, C1)
ZUB_BINARY(zubiMul_32f_C3R, mul, f32, C3)
ZUB_BINARY(zubiMul_32f_C3R_L, mul, f32, C3)
ZUB_BINARY(zubiMul_32f_C4R, mul, f32, C4)
ZUB_BINARY(zubiMul_32f_C4R_L, mul, f32, C4)
ZUB_BINARY(zubiMul_32f_AC4R, mul, f32, AC4)
ZUB_BINARY(zubiMul_32f_AC4R_L, mul, f32, AC4)
ZUB_BINARY_IN_PLACE(zubiMul_32f_C1IR, mul, f32, C1)
ZUB_BINARY_IN_PLACE(zubiMul_32f_C1IR_L, mul, f32, C1)
ZUB_BINARY_IN_PLACE(zubiMul_32f_C3IR, mul, f32, C3)
ZUB_BINARY_IN_PLACE(zubiMul_32f_C3IR_L, mul, f32, C3)
ZUB_BINARY_IN_PLACE(zubiMul_32f_C4IR, mul, f32, C4)
ZUB_BINARY_IN_PLACE(zubiMul_32f_C4IR_L, mul, f32, C4)
ZUB_BINARY_IN_PLACE(zubiMul_32f_AC4IR, mul, f32, AC4)
ZUB_BINARY_IN_PLACE(zubiMul_32f_AC4IR_L, mul, f32, AC4)

ZUB_CONSTANT_SFS(zubiMulC_8u_C1RSfs, mulC, u8, C1)
ZUB_CONSTANT_SFS(zubiMulC_8u_C1RSfs_L, mulC, u8, C1)
ZUB_CONSTANT_SFS(zubiMulC_8u_C3RSfs, mulC, u8, C3)
ZUB_CONSTANT_SFS(zubiMulC_8u_C3RSfs_L, mulC, u8, C3)
ZUB_CONSTANT_SFS(zubiMulC_8u_C4RSfs, mulC, u8, C4)
ZUB_CONSTANT_SFS(zubiMulC_8u_C4RSfs_L, mulC, u8, C4)
ZUB_CONSTANT_SFS(zubiMulC_8u_AC4RSfs, mulC, u8, AC4)
ZUB_CONSTANT_SFS(zubiMulC_8u_AC4RSfs_L, mulC, u8, AC4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiMulC_8u_C1IRSfs, mulC, u8, C1)
ZUB_CONSTANT_IN_PLACE_SFS(zubiMulC_8u_C1IRSfs_L, mulC, u8, C1)
ZUB_CONSTANT_IN_PLACE_SFS(zubiMulC_8u_C3IRSfs, mulC, u8, C3)
ZUB_CONSTANT_IN_PLACE_SFS(zubiMulC_8u_C3IRSfs_L, mulC, u8, C3)
ZUB_CONSTANT_IN_PLACE_SFS(zubiMulC_8u_C4IRSfs, mulC, u8, C4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiMulC_8u_C4IRSfs_L, mulC, u8, C4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiMulC_8u_AC4IRSfs, mulC, u8, AC4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiMulC_8u_AC4IRSfs_L, mulC, u8, AC4)

ZUB_CONSTANT_SFS(zubiMulC_16u_C1RSfs, mulC, u16, C1)
ZUB_CONSTANT_SFS(zubiMulC_16u_C1RSfs_L, mulC, u16, C1)
ZUB_CONSTANT_SFS(zubiMulC_16u_C3RSfs, mulC, u16, C3)
ZUB_CONSTANT_SFS(zubiMulC_16u_C3RSfs_L, mulC, u16, C3)
ZUB_CONSTANT_SFS(zubiMulC_16u_C4RSfs, mulC, u16, C4)
ZUB_CONSTANT_SFS(zubiMulC_16u_C4RSfs_L, mulC, u16, C4)
ZUB_CONSTANT_SFS(zubiMulC_16u_AC4RSfs, mulC, u16, AC4)
ZUB_CONSTANT_SFS(zubiMulC_16u_AC4RSfs_L, mulC, u16, AC4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiMulC_16u_C1IRSfs, mulC, u16, C1)
ZUB_CONSTANT_IN_PLACE_SFS(zubiMulC_16u_C1IRSfs_L, mulC, u16, C1)
ZUB_CONSTANT_IN_PLACE_SFS(zubiMulC_16u_C3IRSfs, mulC, u16, C3)
ZUB_CONSTANT_IN_PLACE_SFS(zubiMulC_16u_C3IRSfs_L, mulC, u16, C3)
ZUB_CONSTANT_IN_PLACE_SFS(zubiMulC_16u_C4IRSfs, mulC, u16, C4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiMulC_16u_C4IRSfs_L, mulC, u16, C4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiMulC_16u_AC4IRSfs, mulC, u16, AC4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiMulC_16u_AC4IRSfs_L, mulC, u16, AC4)

ZUB_CONSTANT_SFS(zubiMulC_16s_C1RSfs, mulC, s16, C1)
ZUB_CONSTANT_SFS(zubiMulC_16s_C1RSfs_L, mulC, s16, C1)
ZUB_CONSTANT_SFS(zubiMulC_16s_C3RSfs, mulC, s16, C3)
ZUB_CONSTANT_SFS(zubiMulC_16s_C3RSfs_L, mulC, s16, C3)
ZUB_CONSTANT_SFS(zubiMulC_16s_C4RSfs, mulC, s16, C4)
ZUB_CONSTANT_SFS(zubiMulC_16s_C4RSfs_L, mulC, s16, C4)
ZUB_CONSTANT_SFS(zubiMulC_16s_AC4RSfs, mulC, s16, AC4)
ZUB_CONSTANT_SFS(zubiMulC_16s_AC4RSfs_L, mulC, s16, AC4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiMulC_16s_C1IRSfs, mulC, s16, C1)
ZUB_CONSTANT_IN_PLACE_SFS(zubiMulC_16s_C1IRSfs_L, mulC, s16, C1)
ZUB_CONSTANT_IN_PLACE_SFS(zubiMulC_16s_C3IRSfs, mulC, s16, C3)
ZUB_CONSTANT_IN_PLACE_SFS(zubiMulC_16s_C3IRSfs_L, mulC, s16, C3)
ZUB_CONSTANT_IN_PLACE_SFS(zubiMulC_16s_C4IRSfs, mulC, s16, C4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiMulC_16s_C4IRSfs_L, mulC, s16, C4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiMulC_16s_AC4IRSfs, mulC, s16, AC4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiMulC_16s_AC4IRSfs_L, mulC, s16, AC4)

ZUB_CONSTANT(zubiMulC_32f_C1R, mulC, f32, C1)
ZUB_CONSTANT(zubiMulC_32f_C1R_L, mulC, f32, C1)
ZUB_CONSTANT(zubiMulC_32f_C3R, mulC, f32, C3)
ZUB_CONSTANT(zubiMulC_32f_C3R_L, mulC, f32, C3)
ZUB_CONSTANT(zubiMulC_32f_C4R, mulC, f32, C4)
ZUB_CONSTANT(zubiMulC_32f_C4R_L, mulC, f32, C4)
ZUB_CONSTANT(zubiMulC_32f_AC4R, mulC, f32, AC4)
ZUB_CONSTANT(zubiMulC_32f_AC4R_L, mulC, f32, AC4)
ZUB_CONSTANT_IN_PLACE(zubiMulC_32f_C1IR, mulC, f32, C1)
ZUB_CONSTANT_IN_PLACE(zubiMulC_32f_C1IR_L, mulC, f32, C1)
ZUB_CONSTANT_IN_PLACE(zubiMulC_32f_C3IR, mulC, f32, C3)
ZUB_CONSTANT_IN_PLACE(zubiMulC_32f_C3IR_L, mulC, f32, C3)
ZUB_CONSTANT_IN_PLACE(zubiMulC_32f_C4IR, mulC, f32, C4)
ZUB_CONSTANT_IN_PLACE(zubiMulC_32f_C4IR_L, mulC, f32, C4)
ZUB_CONSTANT_IN_PLACE(zubiMulC_32f_AC4IR, mulC, f32, AC4)
ZUB_CONSTANT_IN_PLACE(zubiMulC_32f_AC4IR_L, mulC, f32, AC4)

ZUB_UNARY_SFS(zubiSqr_8u_C1RSfs, sqr, u8, C1)
ZUB_UNARY_SFS(zubiSqr_8u_C3RSfs, sqr, u8, C3)
ZUB_UNARY_SFS(zubiSqr_8u_C4RSfs, sqr, u8, C4)
ZUB_UNARY_SFS(zubiSqr_8u_AC4RSfs, sqr, u8, AC4)
ZUB_UNARY_IN_PLACE_SFS(zubiSqr_8u_C1IRSfs, sqr, u8, C1)
ZUB_UNARY_IN_PLACE_SFS(zubiSqr_8u_C3IRSfs, sqr, u8, C3)
ZUB_UNARY_IN_PLACE_SFS(zubiSqr_8u_C4IRSfs, sqr, u8, C4)
ZUB_UNARY_IN_PLACE_SFS(zubiSqr_8u_AC4IRSfs, sqr, u8, AC4)

ZUB_UNARY_SFS(zubiSqr_16u_C1RSfs, sqr, u16, C1)
ZUB_UNARY_SFS(zubiSqr_16u_C3RSfs, sqr, u16, C3)
ZUB_UNARY_SFS(zubiSqr_16u_C4RSfs, sqr, u16, C4)
ZUB_UNARY_SFS(zubiSqr_16u_AC4RSfs, sqr, u16, AC4)
ZUB_UNARY_IN_PLACE_SFS(zubiSqr_16u_C1IRSfs, sqr, u16, C1)
ZUB_UNARY_IN_PLACE_SFS(zubiSqr_16u_C3IRSfs, sqr, u16, C3)
ZUB_UNARY_IN_PLACE_SFS(zubiSqr_16u_C4IRSfs, sqr, u16, C4)
ZUB_UNARY_IN_PLACE_SFS(zubiSqr_16u_AC4IRSfs, sqr, u16, AC4)

ZUB_UNARY_SFS(zubiSqr_16s_C1RSfs, sqr, s16, C1)
ZUB_UNARY_SFS(zubiSqr_16s_C3RSfs, sqr, s16, C3)
ZUB_UNARY_SFS(zubiSqr_16s_C4RSfs, sqr, s16, C4)
ZUB_UNARY_SFS(zubiSqr_16s_AC4RSfs, sqr, s16, AC4)
ZUB_UNARY_IN_PLACE_SFS(zubiSqr_16s_C1IRSfs, sqr, s16, C1)
ZUB_UNARY_IN_PLACE_SFS(zubiSqr_16s_C3IRSfs, sqr, s16, C3)
ZUB_UNARY_IN_PLACE_SFS(zubiSqr_16s_C4IRSfs, sqr, s16, C4)
ZUB_UNARY_IN_PLACE_SFS(zubiSqr_16s_AC4IRSfs, sqr, s16, AC4)

ZUB_UNARY(zubiSqr_32f_C1R, sqr, f32, C1)
ZUB_UNARY(zubiSqr_32f_C3R, sqr, f32, C3)
ZUB_UNARY(zubiSqr_32f_C4R, sqr, f32, C4)
ZUB_UNARY(zubiSqr_32f_AC4R, sqr, f32, AC4)
ZUB_UNARY_IN_PLACE(zubiSqr_32f_C1IR, sqr, f32, C1)
ZUB_UNARY_IN_PLACE(zubiSqr_32f_C3IR, sqr, f32, C3)
ZUB_UNARY_IN_PLACE(zubiSqr_32f_C4IR, sqr, f32, C4)
ZUB_UNARY_IN_PLACE(zubiSqr_32f_AC4IR, sqr, f32, AC4)
