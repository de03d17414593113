/*
 * Takes square roots of integer and float images and reports negative elements through a warning
 * status. Integer roots are multiplied by 2^-scaleFactor, and squareRoot picks ShortRoot or
 * CorrectedRoot by how large the scaled root can get. IntegerRoot wraps either one, noting and
 * clearing negatives before the root is taken, while FloatRoot works on the elements directly.
 * Kernels carry the warning state, so each call builds a fresh one.
 */
#include "arith/checks.hpp"
#include "arith/lanes.hpp"
#include "core/export.hpp"
#include "core/fp_control.hpp"
#include "core/pointwise.hpp"
#include "zubip/elementary.h"

namespace zub::arith {
namespace {

/// At these scale factors, and beyond, every root is saturated or 0.
constexpr int saturatingScale = -16, vanishingScale = 9;

/// Single precision rounds the scaled root correctly while that is below 2^11.
struct ShortRoot {
  // The largest 16-bit root is just under 256, and times 2^3 it is still under 2^11. One step
  // further, at -4, it would pass that bound.
  static constexpr int lowestScale = -3;
  Vec<f32> scale;

  explicit ShortRoot(int scaleFactor) : scale(splat<f32>(powerOfTwo<f32>(-scaleFactor))) {}

  // Multiplying by a power of two is exact, so only the root and the final conversion round. For x
  // = 10 and scale factor -2, 3.162 * 4 = 12.65 gives 13.
  Vec<s32> operator()(Vec<s32> x) const { return roundToInt(sqrt(toFloat(x)) * scale); }
};

/// For negative scale factors. The root of an integer X is past t + 1/2 just when X - t^2 > t. That
/// difference is small, so it comes out right even where its terms wrap.
struct CorrectedRoot {
  Vec<f32> scale;
  ShiftCount squaredScale;

  explicit CorrectedRoot(int scaleFactor)
      : scale(splat<f32>(powerOfTwo<f32>(-scaleFactor))), squaredScale(-2 * scaleFactor) {}

  Vec<s32> operator()(Vec<s32> x) const {
    // Truncation does not depend on the current rounding mode, so this kernel runs without
    // withRounding.
    const Vec<s32> t = truncateToInt(sqrt(toFloat(x)) * scale);
    // A true comparison is -1 in its lane, so subtracting it adds 1. For x = 2 and scale factor
    // -4, X = 512 and t = 22; 512 - 484 = 28 exceeds 22, which gives 23.
    return t - greater((x << squaredScale) - t * t, t);
  }
};

/// A negative integer counts as 0.
template <class T, class Root>
struct IntegerRoot {
  static constexpr bool isLong = true;

  Root root;
  Warning<T, zubWarnSqrtNegative> negatives;

  Vec<T> operator()(Vec<T> v) {
    if constexpr (std::is_signed_v<T>) {
      // Negatives must be noted before the next line, which wipes out their sign.
      negatives.note(less(v, zeros<T>()));
      v = max(v, zeros<T>());
    }
    return byQuads(root, v);
  }

  ZubResult status() const { return negatives.status(); }
};

struct FloatRoot {
  Warning<f32, zubWarnSqrtNegative> negatives;

  Vec<f32> operator()(Vec<f32> v) {
    // Neither -0 nor NaN compares less than zero, so they raise no warning.
    negatives.note(less(v, zeros<f32>()));
    return sqrt(v);
  }

  ZubResult status() const { return negatives.status(); }
};

template <class T, class Layout>
ZubResult squareRoot(Source<T> src, Image<T> dst, Size roi, int scaleFactor) {
  if (const ZubResult error = checkPointersSizeSteps(roi, src, dst)) return error;
  const auto run = [&]<class Root>(const Root& root) {
    const Warning<T, zubWarnSqrtNegative> negatives(Layout::keepsAlpha);
    return mapPixels<Layout>(roi, dst, IntegerRoot<T, Root>{root, negatives}, src);
  };
  // Results no longer change beyond these ends, and the clamp keeps the power of two and the
  // doubled shift count small.
  scaleFactor = std::clamp(scaleFactor, saturatingScale, vanishingScale);
  // For u8, ShortRoot is enough: at -7 the largest scaled root is 15.97 * 128 = 2044, and from -8
  // on even a root of 1 gives 256 and saturates.
  if constexpr (!isOneOf<T, u8>) {
    if (scaleFactor < ShortRoot::lowestScale) return run(CorrectedRoot(scaleFactor));
  }
  return withRounding(mxcsr::roundNearest, [&] { return run(ShortRoot(scaleFactor)); });
}

/// A negative element neither traps nor leaves the invalid-operation flag raised.
template <class T, class Layout>
ZubResult squareRoot(Source<f32> src, Image<f32> dst, Size roi) {
  if (const ZubResult error = checkPointersSizeSteps(roi, src, dst)) return error;
  return withFpControl(mxcsr::allMasked, mxcsr::allMasked, mxcsr::invalidFlag, [&] {
    const Warning<f32, zubWarnSqrtNegative> negatives(Layout::keepsAlpha);
    return mapPixels<Layout>(roi, dst, FloatRoot{negatives}, src);
  });
}

}  // namespace
}  // namespace zub::arith

using namespace zub;
using namespace zub::arith;

// C4 is exported for f32 in place only.
ZUB_UNARY_SFS(zubiSqrt_8u_C1RSfs, squareRoot, u8, C1)
ZUB_UNARY_SFS(zubiSqrt_8u_C3RSfs, squareRoot, u8, C3)
ZUB_UNARY_SFS(zubiSqrt_8u_AC4RSfs, squareRoot, u8, AC4)
ZUB_UNARY_IN_PLACE_SFS(zubiSqrt_8u_C1IRSfs, squareRoot, u8, C1)
ZUB_UNARY_IN_PLACE_SFS(zubiSqrt_8u_C3IRSfs, squareRoot, u8, C3)
ZUB_UNARY_IN_PLACE_SFS(zubiSqrt_8u_AC4IRSfs, squareRoot, u8, AC4)

ZUB_UNARY_SFS(zubiSqrt_16u_C1RSfs, squareRoot, u16, C1)
ZUB_UNARY_SFS(zubiSqrt_16u_C3RSfs, squareRoot, u16, C3)
ZUB_UNARY_SFS(zubiSqrt_16u_AC4RSfs, squareRoot, u16, AC4)
ZUB_UNARY_IN_PLACE_SFS(zubiSqrt_16u_C1IRSfs, squareRoot, u16, C1)
ZUB_UNARY_IN_PLACE_SFS(zubiSqrt_16u_C3IRSfs, squareRoot, u16, C3)
ZUB_UNARY_IN_PLACE_SFS(zubiSqrt_16u_AC4IRSfs, squareRoot, u16, AC4)

ZUB_UNARY_SFS(zubiSqrt_16s_C1RSfs, squareRoot, s16, C1)
ZUB_UNARY_SFS(zubiSqrt_16s_C3RSfs, squareRoot, s16, C3)
ZUB_UNARY_SFS(zubiSqrt_16s_AC4RSfs, squareRoot, s16, AC4)
ZUB_UNARY_IN_PLACE_SFS(zubiSqrt_16s_C1IRSfs, squareRoot, s16, C1)
ZUB_UNARY_IN_PLACE_SFS(zubiSqrt_16s_C3IRSfs, squareRoot, s16, C3)
ZUB_UNARY_IN_PLACE_SFS(zubiSqrt_16s_AC4IRSfs, squareRoot, s16, AC4)

ZUB_UNARY(zubiSqrt_32f_C1R, squareRoot, f32, C1)
ZUB_UNARY(zubiSqrt_32f_C3R, squareRoot, f32, C3)
ZUB_UNARY(zubiSqrt_32f_AC4R, squareRoot, f32, AC4)
ZUB_UNARY_IN_PLACE(zubiSqrt_32f_C1IR, squareRoot, f32, C1)
ZUB_UNARY_IN_PLACE(zubiSqrt_32f_C3IR, squareRoot, f32, C3)
ZUB_UNARY_IN_PLACE(zubiSqrt_32f_C4IR, squareRoot, f32, C4)
ZUB_UNARY_IN_PLACE(zubiSqrt_32f_AC4IR, squareRoot, f32, AC4)
