/*
 * Adds two images of the same element type, or an image and constant values, and exports both
 * operations under C names for 8u, 16u, 16s and 32f. An exported function enters add or addC with
 * its element type and channel layout fixed as template arguments. That function checks the
 * arguments, returns the first error, and otherwise hands the operands to mapScaled together with
 * Sum, which names the kernels for the scale factors. The two paths differ only in their checks
 * and in where the second operand comes from, so a change to Sum reaches both. Nothing here keeps
 * state between calls.
 */
#include "arith/add.hpp"

#include <functional>

#include "arith/checks.hpp"
#include "arith/scaled.hpp"
#include "core/export.hpp"
#include "zubip/add.h"

namespace zub::arith {
namespace {

// What mapScaled needs to know about addition: the kernel for scale factor 0, the factor from
// which results vanish, and the choice of kernel for scaling down. It holds no data and serves
// only as a template argument.
template <class T>
struct Sum {
  using Unscaled = AddSat<T>;
  // From this factor on, every sum rounds to zero. For u8 it is 8 + 2 = 10: the largest sum, 510,
  // over 1024 is just under one half, while at 9 it would be 510 / 512 and round to 1. For s16 it
  // is 17, where the lowest sum, -65536, over 131072 is exactly minus one half, a tie that goes to
  // the even 0.
  static constexpr int vanishingScale = std::numeric_limits<T>::digits + 2;

  // The kernels have different types, so none can be returned from here. Instead run is called
  // with the chosen one, and its status is passed on.
  static ZubResult scaledDown(int scaleFactor, auto run) {
    // A factor of 1 has its own kernel because a rounding average never leaves the lane width: for
    // 2 and 3, AddHalf averages up to 3, finds an odd result from an odd sum, and steps back to 2.
    // Larger factors take the general kernel, which is given the factor at run time.
    return scaleFactor == 1 ? run(AddHalf<T>{}) : run(ScaledDown<T, std::plus<>>(scaleFactor));
  }
};

// The default factor of 0 means a plain sum, saturated for integers; it suits f32, whose exported
// names carry no scale factor.
template <class T, class Layout>
ZubResult add(Source<T> a, Source<T> b, Image<T> dst, Size roi, int scaleFactor = 0) {
  // The order of checks depends on layout and type. With a width of 0 and a null pointer, C3 and
  // C4 report the size, but C1 and AC4 the pointer. Steps are not checked at all.
  if (const ZubResult error = checkAdditive<Layout>(roi, a, b, dst)) return error;
  return mapScaled<Sum<T>, Layout>(a, b, dst, roi, scaleFactor);
}

// Here the second operand is an array of constants, which the layout turns into a pattern; the sum
// itself is the one that add uses.
template <class T, class Layout>
ZubResult addC(Source<T> src, const T* values, Image<T> dst, Size roi, int scaleFactor = 0) {
  // This has to precede patternOf, which is handed values. Unlike in add, a null pointer is
  // reported before a bad size for every layout.
  if (const ZubResult error = checkPointersSize(roi, src, values, dst)) return error;
  return mapScaled<Sum<T>, Layout>(src, patternOf<Layout>(values), dst, roi, scaleFactor);
}

}  // namespace
}  // namespace zub::arith

using namespace zub;
using namespace zub::arith;

// Each line ties an exported name to a body, an element type and a layout. A name ending in _L has
// the same three as the name without it, so the two must be changed together.
ZUB_BINARY_SFS(zubiAdd_8u_C1RSfs, add, u8, C1)
ZUB_BINARY_SFS(zubiAdd_8u_C1RSfs_L, add, u8, C1)
ZUB_BINARY_SFS(zubiAdd_8u_C3RSfs, add, u8, C3)
ZUB_BINARY_SFS(zubiAdd_8u_C3RSfs_L, add, u8, C3)
ZUB_BINARY_SFS(zubiAdd_8u_C4RSfs, add, u8, C4)
ZUB_BINARY_SFS(zubiAdd_8u_C4RSfs_L, add, u8, C4)
ZUB_BINARY_SFS(zubiAdd_8u_AC4RSfs, add, u8, AC4)
ZUB_BINARY_SFS(zubiAdd_8u_AC4RSfs_L, add, u8, AC4)
ZUB_BINARY_IN_PLACE_SFS(zubiAdd_8u_C1IRSfs, add, u8, C1)
ZUB_BINARY_IN_PLACE_SFS(zubiAdd_8u_C1IRSfs_L, add, u8, C1)
ZUB_BINARY_IN_PLACE_SFS(zubiAdd_8u_C3IRSfs, add, u8, C3)
ZUB_BINARY_IN_PLACE_SFS(zubiAdd_8u_C3IRSfs_L, add, u8, C3)
ZUB_BINARY_IN_PLACE_SFS(zubiAdd_8u_C4IRSfs, add, u8, C4)
ZUB_BINARY_IN_PLACE_SFS(zubiAdd_8u_C4IRSfs_L, add, u8, C4)
ZUB_BINARY_IN_PLACE_SFS(zubiAdd_8u_AC4IRSfs, add, u8, AC4)
ZUB_BINARY_IN_PLACE_SFS(zubiAdd_8u_AC4IRSfs_L, add, u8, AC4)

ZUB_BINARY_SFS(zubiAdd_16u_C1RSfs, add, u16, C1)
ZUB_BINARY_SFS(zubiAdd_16u_C1RSfs_L, add, u16, C1)
ZUB_BINARY_SFS(zubiAdd_16u_C3RSfs, add, u16, C3)
ZUB_BINARY_SFS(zubiAdd_16u_C3RSfs_L, add, u16, C3)
ZUB_BINARY_SFS(zubiAdd_16u_C4RSfs, add, u16, C4)
ZUB_BINARY_SFS(zubiAdd_16u_C4RSfs_L, add, u16, C4)
ZUB_BINARY_SFS(zubiAdd_16u_AC4RSfs, add, u16, AC4)
ZUB_BINARY_SFS(zubiAdd_16u_AC4RSfs_L, add, u16, AC4)
ZUB_BINARY_IN_PLACE_SFS(zubiAdd_16u_C1IRSfs, add, u16, C1)
ZUB_BINARY_IN_PLACE_SFS(zubiAdd_16u_C1IRSfs_L, add, u16, C1)
ZUB_BINARY_IN_PLACE_SFS(zubiAdd_16u_C3IRSfs, add, u16, C3)
ZUB_BINARY_IN_PLACE_SFS(zubiAdd_16u_C3IRSfs_L, add, u16, C3)
ZUB_BINARY_IN_PLACE_SFS(zubiAdd_16u_C4IRSfs, add, u16, C4)
ZUB_BINARY_IN_PLACE_SFS(zubiAdd_16u_C4IRSfs_L, add, u16, C4)
ZUB_BINARY_IN_PLACE_SFS(zubiAdd_16u_AC4IRSfs, add, u16, AC4)
ZUB_BINARY_IN_PLACE_SFS(zubiAdd_16u_AC4IRSfs_L, add, u16, AC4)

ZUB_BINARY_SFS(zubiAdd_16s_C1RSfs, add, s16, C1)
ZUB_BINARY_SFS(zubiAdd_16s_C1RSfs_L, add, s16, C1)
ZUB_BINARY_SFS(zubiAdd_16s_C3RSfs, add, s16, C3)
ZUB_BINARY_SFS(zubiAdd_16s_C3RSfs_L, add, s16, C3)
ZUB_BINARY_SFS(zubiAdd_16s_C4RSfs, add, s16, C4)
ZUB_BINARY_SFS(zubiAdd_16s_C4RSfs_L, add, s16, C4)
ZUB_BINARY_SFS(zubiAdd_16s_AC4RSfs, add, s16, AC4)
ZUB_BINARY_SFS(zubiAdd_16s_AC4RSfs_L, add, s16, AC4)
ZUB_BINARY_IN_PLACE_SFS(zubiAdd_16s_C1IRSfs, add, s16, C1)
ZUB_BINARY_IN_PLACE_SFS(zubiAdd_16s_C1IRSfs_L, add, s16, C1)
ZUB_BINARY_IN_PLACE_SFS(zubiAdd_16s_C3IRSfs, add, s16, C3)
ZUB_BINARY_IN_PLACE_SFS(zubiAdd_16s_C3IRSfs_L, add, s16, C3)
ZUB_BINARY_IN_PLACE_SFS(zubiAdd_16s_C4IRSfs, add, s16, C4)
ZUB_BINARY_IN_PLACE_SFS(zubiAdd_16s_C4IRSfs_L, add, s16, C4)
ZUB_BINARY_IN_PLACE_SFS(zubiAdd_16s_AC4IRSfs, add, s16, AC4)
ZUB_BINARY_IN_PLACE_SFS(zubiAdd_16s_AC4IRSfs_L, add, s16, AC4)

ZUB_BINARY(zubiAdd_32f_C1R, add, f32, C1)
ZUB_BINARY(zubiAdd_32f_C1R_L, add, f32, C1)
ZUB_BINARY(zubiAdd_32f_C3R, add, f32, C3)
ZUB_BINARY(zubiAdd_32f_C3R_L, add, f32, C3)
ZUB_BINARY(zubiAdd_32f_C4R, add, f32, C4)
ZUB_BINARY(zubiAdd_32f_C4R_L, add, f32, C4)
ZUB_BINARY(zubiAdd_32f_AC4R, add, f32, AC4)
ZUB_BINARY(zubiAdd_32f_AC4R_L, add, f32, AC4)
ZUB_BINARY_IN_PLACE(zubiAdd_32f_C1IR, add, f32, C1)
ZUB_BINARY_IN_PLACE(zubiAdd_32f_C1IR_L, add, f32, C1)
ZUB_BINARY_IN_PLACE(zubiAdd_32f_C3IR, add, f32, C3)
ZUB_BINARY_IN_PLACE(zubiAdd_32f_C3IR_L, add, f32, C3)
ZUB_BINARY_IN_PLACE(zubiAdd_32f_C4IR, add, f32, C4)
ZUB_BINARY_IN_PLACE(zubiAdd_32f_C4IR_L, add, f32, C4)
ZUB_BINARY_IN_PLACE(zubiAdd_32f_AC4IR, add, f32, AC4)
ZUB_BINARY_IN_PLACE(zubiAdd_32f_AC4IR_L, add, f32, AC4)

ZUB_CONSTANT_SFS(zubiAddC_8u_C1RSfs, addC, u8, C1)
ZUB_CONSTANT_SFS(zubiAddC_8u_C1RSfs_L, addC, u8, C1)
ZUB_CONSTANT_SFS(zubiAddC_8u_C3RSfs, addC, u8, C3)
ZUB_CONSTANT_SFS(zubiAddC_8u_C3RSfs_L, addC, u8, C3)
ZUB_CONSTANT_SFS(zubiAddC_8u_C4RSfs, addC, u8, C4)
ZUB_CONSTANT_SFS(zubiAddC_8u_C4RSfs_L, addC, u8, C4)
ZUB_CONSTANT_SFS(zubiAddC_8u_AC4RSfs, addC, u8, AC4)
ZUB_CONSTANT_SFS(zubiAddC_8u_AC4RSfs_L, addC, u8, AC4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiAddC_8u_C1IRSfs, addC, u8, C1)
ZUB_CONSTANT_IN_PLACE_SFS(zubiAddC_8u_C1IRSfs_L, addC, u8, C1)
ZUB_CONSTANT_IN_PLACE_SFS(zubiAddC_8u_C3IRSfs, addC, u8, C3)
ZUB_CONSTANT_IN_PLACE_SFS(zubiAddC_8u_C3IRSfs_L, addC, u8, C3)
ZUB_CONSTANT_IN_PLACE_SFS(zubiAddC_8u_C4IRSfs, addC, u8, C4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiAddC_8u_C4IRSfs_L, addC, u8, C4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiAddC_8u_AC4IRSfs, addC, u8, AC4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiAddC_8u_AC4IRSfs_L, addC, u8, AC4)

ZUB_CONSTANT_SFS(zubiAddC_16u_C1RSfs, addC, u16, C1)
ZUB_CONSTANT_SFS(zubiAddC_16u_C1RSfs_L, addC, u16, C1)
ZUB_CONSTANT_SFS(zubiAddC_16u_C3RSfs, addC, u16, C3)
ZUB_CONSTANT_SFS(zubiAddC_16u_C3RSfs_L, addC, u16, C3)
ZUB_CONSTANT_SFS(zubiAddC_16u_C4RSfs, addC, u16, C4)
ZUB_CONSTANT_SFS(zubiAddC_16u_C4RSfs_L, addC, u16, C4)
ZUB_CONSTANT_SFS(zubiAddC_16u_AC4RSfs, addC, u16, AC4)
ZUB_CONSTANT_SFS(zubiAddC_16u_AC4RSfs_L, addC, u16, AC4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiAddC_16u_C1IRSfs, addC, u16, C1)
ZUB_CONSTANT_IN_PLACE_SFS(zubiAddC_16u_C1IRSfs_L, addC, u16, C1)
ZUB_CONSTANT_IN_PLACE_SFS(zubiAddC_16u_C3IRSfs, addC, u16, C3)
ZUB_CONSTANT_IN_PLACE_SFS(zubiAddC_16u_C3IRSfs_L, addC, u16, C3)
ZUB_CONSTANT_IN_PLACE_SFS(zubiAddC_16u_C4IRSfs, addC, u16, C4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiAddC_16u_C4IRSfs_L, addC, u16, C4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiAddC_16u_AC4IRSfs, addC, u16, AC4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiAddC_16u_AC4IRSfs_L, addC, u16, AC4)

ZUB_CONSTANT_SFS(zubiAddC_16s_C1RSfs, addC, s16, C1)
ZUB_CONSTANT_SFS(zubiAddC_16s_C1RSfs_L, addC, s16, C1)
ZUB_CONSTANT_SFS(zubiAddC_16s_C3RSfs, addC, s16, C3)
ZUB_CONSTANT_SFS(zubiAddC_16s_C3RSfs_L, addC, s16, C3)
ZUB_CONSTANT_SFS(zubiAddC_16s_C4RSfs, addC, s16, C4)
ZUB_CONSTANT_SFS(zubiAddC_16s_C4RSfs_L, addC, s16, C4)
ZUB_CONSTANT_SFS(zubiAddC_16s_AC4RSfs, addC, s16, AC4)
ZUB_CONSTANT_SFS(zubiAddC_16s_AC4RSfs_L, addC, s16, AC4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiAddC_16s_C1IRSfs, addC, s16, C1)
ZUB_CONSTANT_IN_PLACE_SFS(zubiAddC_16s_C1IRSfs_L, addC, s16, C1)
ZUB_CONSTANT_IN_PLACE_SFS(zubiAddC_16s_C3IRSfs, addC, s16, C3)
ZUB_CONSTANT_IN_PLACE_SFS(zubiAddC_16s_C3IRSfs_L, addC, s16, C3)
ZUB_CONSTANT_IN_PLACE_SFS(zubiAddC_16s_C4IRSfs, addC, s16, C4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiAddC_16s_C4IRSfs_L, addC, s16, C4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiAddC_16s_AC4IRSfs, addC, s16, AC4)
ZUB_CONSTANT_IN_PLACE_SFS(zubiAddC_16s_AC4IRSfs_L, addC, s16, AC4)

ZUB_CONSTANT(zubiAddC_32f_C1R, addC, f32, C1)
ZUB_CONSTANT(zubiAddC_32f_C1R_L, addC, f32, C1)
ZUB_CONSTANT(zubiAddC_32f_C3R, addC, f32, C3)
ZUB_CONSTANT(zubiAddC_32f_C3R_L, addC, f32, C3)
ZUB_CONSTANT(zubiAddC_32f_C4R, addC, f32, C4)
ZUB_CONSTANT(zubiAddC_32f_C4R_L, addC, f32, C4)
ZUB_CONSTANT(zubiAddC_32f_AC4R, addC, f32, AC4)
ZUB_CONSTANT(zubiAddC_32f_AC4R_L, addC, f32, AC4)
ZUB_CONSTANT_IN_PLACE(zubiAddC_32f_C1IR, addC, f32, C1)
ZUB_CONSTANT_IN_PLACE(zubiAddC_32f_C1IR_L, addC, f32, C1)
ZUB_CONSTANT_IN_PLACE(zubiAddC_32f_C3IR, addC, f32, C3)
ZUB_CONSTANT_IN_PLACE(zubiAddC_32f_C3IR_L, addC, f32, C3)
ZUB_CONSTANT_IN_PLACE(zubiAddC_32f_C4IR, addC, f32, C4)
ZUB_CONSTANT_IN_PLACE(zubiAddC_32f_C4IR_L, addC, f32, C4)
ZUB_CONSTANT_IN_PLACE(zubiAddC_32f_AC4IR, addC, f32, AC4)
ZUB_CONSTANT_IN_PLACE(zubiAddC_32f_AC4IR_L, addC, f32, AC4)
