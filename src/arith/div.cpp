// Division of one image by another.
#include "arith/div.hpp"

#include "core/export.hpp"
#include "core/rounding.hpp"
#include "zubip/div.h"

namespace zub::arith {
namespace {

/// An integer quotient kernel that takes zero divisors too: they saturate the dividend by its sign.
template <class T, class Quotient>
class IntegerDivision {
 public:
  static constexpr bool isLong = true;

  // keepsAlpha goes to the warning alone. The quotient is computed for every lane whatever its
  // value.
  IntegerDivision(const Quotient& quotient, bool keepsAlpha)
      : quotient_(quotient), zeroDivisors_(keepsAlpha) {}

  // Not const, because a zero divisor is recorded in the kernel as it runs.
  Vec<T> operator()(Vec<T> dividends, Vec<T> divisors) {
    const Vec<T> isZero = equal(divisors, zeros<T>());
    // The comparison gives all ones in a zero lane, so the OR turns that divisor into 255 for u8
    // or -1 for s16 and leaves the others alone. The quotient kernel thus never meets a zero; what
    // it returns in those lanes is dropped below.
    const Vec<T> quotients = quotient_(dividends, divisors | isZero);
    if (!anySet(isZero)) [[likely]]
      return quotients;
    zeroDivisors_.note(isZero);
    // A left shift by the full width of T pushes any nonzero dividend out of range: in u8, 7
    // becomes 1792 and saturates to 255; in s16, -1 becomes -65536 and saturates to -32768. A
    // dividend of 0 stays 0. The scale factor has no influence on these lanes.
    return select(isZero, SaturatingShift<T>(-bitsOf<T>)(dividends), quotients);
  }

  // A zero divisor leads to a warning, not an error: the pixels have been computed all the same.
  ZubResult status() const { return zeroDivisors_.status(); }

 private:
  Quotient quotient_;
  Warning<T, zubWarnDivByZero> zeroDivisors_;
};

/// The correctly rounded quotient. A zero divisor counts as positive, and is never divided by.
class FloatDivision {
 public:
  static constexpr bool streams = true;

  explicit FloatDivision(bool keepsAlpha) : zeroDivisors_(keepsAlpha) {}

  Vec<f32> operator()(Vec<f32> dividends, Vec<f32> divisors) {
    // Negative zero compares equal to zero too, which is why its sign is lost: 1 / -0 gives plus
    // infinity here, not minus. A NaN divisor does not compare equal, and takes the ordinary
    // division.
    const Vec<f32> isZero = equal(divisors, zeros<f32>());
    if (!anySet(isZero)) [[likely]]
      return dividends / divisors;
    zeroDivisors_.note(isZero);
    // The inner select puts 1 in place of each zero divisor, so that the division raises no
    // divide-by-zero exception; the outer one then replaces those lanes.
    return select(isZero, overZero(dividends), dividends / select(isZero, splat<f32>(1), divisors));
  }

  ZubResult status() const { return zeroDivisors_.status(); }

 private:
  static Vec<f32> overZero(Vec<f32> dividends) {
    using Limits = std::numeric_limits<f32>;
    // -0.0f has only its sign bit set, so the AND keeps the dividend's sign and the OR adds the
    // bits of infinity: -3 gives minus infinity.
    const Vec<f32> infinity = (dividends & splat<f32>(-0.0f)) | splat<f32>(Limits::infinity());
    // 0 / 0 and NaN / 0 have no infinity to go to. NaN needs its own test, since it compares equal
    // to nothing.
    const Vec<f32> hasNoSign = equal(dividends, zeros<f32>()) | isNaN(dividends);
    return select(hasNoSign, splat<f32>(Limits::quiet_NaN()), infinity);
  }

  Warning<f32, zubWarnDivByZero> zeroDivisors_;
};

/// A function that runs a quotient kernel over the images.
template <class Layout, class T>
auto divisionOf(Source<T> dividend, Source<T> divisor, Image<T> dst, Size roi) {
  // The views and the size are captured by value, so the function stays valid after divisionOf
  // returns. The kernel's type is left open until the caller has picked a quotient.
  return [=]<class Quotient>(const Quotient& quotient) {
    // This object is const while its call operator is not, so the warning can be recorded only in
    // a copy. The status must therefore come from what mapPixels returns, not from this object.
    const IntegerDivision<T, Quotient> kernel(quotient, Layout::keepsAlpha);
    return mapPixels<Layout>(roi, dst, kernel, dividend, divisor);
  };
}

// The divisor comes first, as in the exported functions: with 4 in the first source and 12 in the
// second, the result is 3. The kernels take the dividend first, so the order turns round on the
// way to them.
template <class T, class Layout>
ZubResult divide(Source<T> divisor, Source<T> dividend, Image<T> dst, Region roi,
                 [[maybe_unused]] int scaleFactor = 0) {
  // Only the C3 and C4 forms of 16u report an empty size ahead of a null pointer.
  if (isOneOf<T, u16> && sizeFailsFirst<Layout>(roi)) return zubErrSize;
  if (const ZubResult error = checkPointersSize(roi, divisor, dividend, dst)) return error;
  if (refusesSteps<T, Layout>(roi, divisor, dividend, dst)) return zubErrStep;

  if constexpr (isFloat<T>) {
    return mapPixels<Layout>(roi, dst, FloatDivision(Layout::keepsAlpha), dividend, divisor);
  } else {
    const auto run = divisionOf<Layout>(dividend, divisor, dst, roi);
    // 16u with kept alpha is the one case that uses FixedPointQuotient. divideRounding sends the
    // same type and layout through withExactQuotient, so the two functions do not share their
    // arithmetic there.
    if constexpr (isOneOf<T, u16> && Layout::keepsAlpha)
      return run(FixedPointQuotient(scaleFactor));
    else
      return withExactQuotient<T, zubRoundNearestEven>(scaleFactor, run);
  }
}

// Unlike divide, this refuses any step below 1 for every type and layout, and has no early size
// check.
template <class T, class Layout>
ZubResult divideRounding(Source<T> divisor, Source<T> dividend, Image<T> dst, Size roi,
                         ZubRoundMode mode, int scaleFactor) {
  if (const ZubResult error = checkPointersSizeSteps(roi, divisor, dividend, dst)) return error;
  const auto run = divisionOf<Layout>(dividend, divisor, dst, roi);
  // The mode is a template argument further down, so each value needs its own case. 5 / 2 gives 2
  // toward zero, 2 to even and 3 half away; 7 / 2 gives 3, 4 and 4.
  switch (mode) {
    case zubRoundTowardZero: return withExactQuotient<T, zubRoundTowardZero>(scaleFactor, run);
    case zubRoundNearestEven: return withExactQuotient<T, zubRoundNearestEven>(scaleFactor, run);
    case zubRoundHalfAway: return withExactQuotient<T, zubRoundHalfAway>(scaleFactor, run);
    // A bad mode is reported only after pointers, size and steps have passed. No pixel has been
    // touched by then, as run has not been called.
    default: return zubErrRoundMode;
  }
}

}  // namespace
}  // namespace zub::arith

using namespace zub;
using namespace zub::arith;

// The body is named without its namespace, so this relies on the using directives above. pSrc1
// becomes the divisor and pSrc2 the dividend.
#define ZUB_ROUNDING(name, body, T, Layout)                                                      \
  extern "C" ZubResult name(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step, T* pDst, \
                            int dstStep, ZubRoiSize roiSize, ZubRoundMode rndMode,               \
                            int scaleFactor) {                                                   \
    return body<T, Layout>({pSrc1, src1Step}, {pSrc2, src2Step}, {pDst, dstStep}, roiSize,       \
                           rndMode, scaleFactor);                                                \
  }

// pSrcDst is both dividend and destination, with one step for both: it is divided by pSrc and
// overwritten.
#define ZUB_ROUNDING_IN_PLACE(name, body, T, Layout)                                               \
  extern "C" ZubResult name(const T* pSrc, int srcStep, T* pSrcDst, int srcDstStep,                \
                            ZubRoiSize roiSize, ZubRoundMode rndMode, int scaleFactor) {           \
    return body<T, Layout>({pSrc, srcStep}, {pSrcDst, srcDstStep}, {pSrcDst, srcDstStep}, roiSize, \
                           rndMode, scaleFactor);                                                  \
  }

// The _L names repeat the arguments of their partners. The Round forms further down exist for the
// integer types only, and have no _L names.
ZUB_BINARY_SFS(zubiDiv_8u_C1RSfs, divide, u8, C1)
ZUB_BINARY_SFS(zubiDiv_8u_C1RSfs_L, divide, u8, C1)
ZUB_BINARY_SFS(zubiDiv_8u_C3RSfs, divide, u8, C3)
ZUB_BINARY_SFS(zubiDiv_8u_C3RSfs_L, divide, u8, C3)
ZUB_BINARY_SFS(zubiDiv_8u_C4RSfs, divide, u8, C4)
ZUB_BINARY_SFS(zubiDiv_8u_C4RSfs_L, divide, u8, C4)
ZUB_BINARY_SFS(zubiDiv_8u_AC4RSfs, divide, u8, AC4)
ZUB_BINARY_SFS(zubiDiv_8u_AC4RSfs_L, divide, u8, AC4)
ZUB_BINARY_IN_PLACE_SFS(zubiDiv_8u_C1IRSfs, divide, u8, C1)
ZUB_BINARY_IN_PLACE_SFS(zubiDiv_8u_C1IRSfs_L, divide, u8, C1)
ZUB_BINARY_IN_PLACE_SFS(zubiDiv_8u_C3IRSfs, divide, u8, C3)
ZUB_BINARY_IN_PLACE_SFS(zubiDiv_8u_C3IRSfs_L, divide, u8, C3)
ZUB_BINARY_IN_PLACE_SFS(zubiDiv_8u_C4IRSfs, divide, u8, C4)
ZUB_BINARY_IN_PLACE_SFS(zubiDiv_8u_C4IRSfs_L, divide, u8, C4)
ZUB_BINARY_IN_PLACE_SFS(zubiDiv_8u_AC4IRSfs, divide, u8, AC4)
ZUB_BINARY_IN_PLACE_SFS(zubiDiv_8u_AC4IRSfs_L, divide, u8, AC4)

ZUB_BINARY_SFS(zubiDiv_16u_C1RSfs, divide, u16, C1)
ZUB_BINARY_SFS(zubiDiv_16u_C1RSfs_L, divide, u16, C1)
ZUB_BINARY_SFS(zubiDiv_16u_C3RSfs, divide, u16, C3)
ZUB_BINARY_SFS(zubiDiv_16u_C3RSfs_L, divide, u16, C3)
ZUB_BINARY_SFS(zubiDiv_16u_C4RSfs, divide, u16, C4)
ZUB_BINARY_SFS(zubiDiv_16u_C4RSfs_L, divide, u16, C4)
ZUB_BINARY_SFS(zubiDiv_16u_AC4RSfs, divide, u16, AC4)
ZUB_BINARY_SFS(zubiDiv_16u_AC4RSfs_L, divide, u16, AC4)
ZUB_BINARY_IN_PLACE_SFS(zubiDiv_16u_C1IRSfs, divide, u16, C1)
ZUB_BINARY_IN_PLACE_SFS(zubiDiv_16u_C1IRSfs_L, divide, u16, C1)
ZUB_BINARY_IN_PLACE_SFS(zubiDiv_16u_C3IRSfs, divide, u16, C3)
ZUB_BINARY_IN_PLACE_SFS(zubiDiv_16u_C3IRSfs_L, divide, u16, C3)
ZUB_BINARY_IN_PLACE_SFS(zubiDiv_16u_C4IRSfs, divide, u16, C4)
ZUB_BINARY_IN_PLACE_SFS(zubiDiv_16u_C4IRSfs_L, divide, u16, C4)
ZUB_BINARY_IN_PLACE_SFS(zubiDiv_16u_AC4IRSfs, divide, u16, AC4)
ZUB_BINARY_IN_PLACE_SFS(zubiDiv_16u_AC4IRSfs_L, divide, u16, AC4)

ZUB_BINARY_SFS(zubiDiv_16s_C1RSfs, divide, s16, C1)
ZUB_BINARY_SFS(zubiDiv_16s_C1RSfs_L, divide, s16, C1)
ZUB_BINARY_SFS(zubiDiv_16s_C3RSfs, divide, s16, C3)
ZUB_BINARY_SFS(zubiDiv_16s_C3RSfs_L, divide, s16, C3)
ZUB_BINARY_SFS(zubiDiv_16s_C4RSfs, divide, s16, C4)
ZUB_BINARY_SFS(zubiDiv_16s_C4RSfs_L, divide, s16, C4)
ZUB_BINARY_SFS(zubiDiv_16s_AC4RSfs, divide, s16, AC4)
ZUB_BINARY_SFS(zubiDiv_16s_AC4RSfs_L, divide, s16, AC4)
ZUB_BINARY_IN_PLACE_SFS(zubiDiv_16s_C1IRSfs, divide, s16, C1)
ZUB_BINARY_IN_PLACE_SFS(zubiDiv_16s_C1IRSfs_L, divide, s16, C1)
ZUB_BINARY_IN_PLACE_SFS(zubiDiv_16s_C3IRSfs, divide, s16, C3)
ZUB_BINARY_IN_PLACE_SFS(zubiDiv_16s_C3IRSfs_L, divide, s16, C3)
ZUB_BINARY_IN_PLACE_SFS(zubiDiv_16s_C4IRSfs, divide, s16, C4)
ZUB_BINARY_IN_PLACE_SFS(zubiDiv_16s_C4IRSfs_L, divide, s16, C4)
ZUB_BINARY_IN_PLACE_SFS(zubiDiv_16s_AC4IRSfs, divide, s16, AC4)
ZUB_BINARY_IN_PLACE_SFS(zubiDiv_16s_AC4IRSfs_L, divide, s16, AC4)

ZUB_BINARY(zubiDiv_32f_C1R, divide, f32, C1)
ZUB_BINARY(zubiDiv_32f_C1R_L, divide, f32, C1)
ZUB_BINARY(zubiDiv_32f_C3R, divide, f32, C3)
ZUB_BINARY(zubiDiv_32f_C3R_L, divide, f32, C3)
ZUB_BINARY(zubiDiv_32f_C4R, divide, f32, C4)
ZUB_BINARY(zubiDiv_32f_C4R_L, divide, f32, C4)
ZUB_BINARY(zubiDiv_32f_AC4R, divide, f32, AC4)
ZUB_BINARY(zubiDiv_32f_AC4R_L, divide, f32, AC4)
ZUB_BINARY_IN_PLACE(zubiDiv_32f_C1IR, divide, f32, C1)
ZUB_BINARY_IN_PLACE(zubiDiv_32f_C1IR_L, divide, f32, C1)
ZUB_BINARY_IN_PLACE(zubiDiv_32f_C3IR, divide, f32, C3)
ZUB_BINARY_IN_PLACE(zubiDiv_32f_C3IR_L, divide, f32, C3)
ZUB_BINARY_IN_PLACE(zubiDiv_32f_C4IR, divide, f32, C4)
ZUB_BINARY_IN_PLACE(zubiDiv_32f_C4IR_L, divide, f32, C4)
ZUB_BINARY_IN_PLACE(zubiDiv_32f_AC4IR, divide, f32, AC4)
ZUB_BINARY_IN_PLACE(zubiDiv_32f_AC4IR_L, divide, f32, AC4)

ZUB_ROUNDING(zubiDiv_Round_8u_C1RSfs, divideRounding, u8, C1)
ZUB_ROUNDING(zubiDiv_Round_8u_C3RSfs, divideRounding, u8, C3)
ZUB_ROUNDING(zubiDiv_Round_8u_C4RSfs, divideRounding, u8, C4)
ZUB_ROUNDING(zubiDiv_Round_8u_AC4RSfs, divideRounding, u8, AC4)
ZUB_ROUNDING_IN_PLACE(zubiDiv_Round_8u_C1IRSfs, divideRounding, u8, C1)
ZUB_ROUNDING_IN_PLACE(zubiDiv_Round_8u_C3IRSfs, divideRounding, u8, C3)
ZUB_ROUNDING_IN_PLACE(zubiDiv_Round_8u_C4IRSfs, divideRounding, u8, C4)
ZUB_ROUNDING_IN_PLACE(zubiDiv_Round_8u_AC4IRSfs, divideRounding, u8, AC4)

ZUB_ROUNDING(zubiDiv_Round_16u_C1RSfs, divideRounding, u16, C1)
ZUB_ROUNDING(zubiDiv_Round_16u_C3RSfs, divideRounding, u16, C3)
ZUB_ROUNDING(zubiDiv_Round_16u_C4RSfs, divideRounding, u16, C4)
ZUB_ROUNDING(zubiDiv_Round_16u_AC4RSfs, divideRounding, u16, AC4)
ZUB_ROUNDING_IN_PLACE(zubiDiv_Round_16u_C1IRSfs, divideRounding, u16, C1)
ZUB_ROUNDING_IN_PLACE(zubiDiv_Round_16u_C3IRSfs, divideRounding, u16, C3)
ZUB_ROUNDING_IN_PLACE(zubiDiv_Round_16u_C4IRSfs, divideRounding, u16, C4)
ZUB_ROUNDING_IN_PLACE(zubiDiv_Round_16u_AC4IRSfs, divideRounding, u16, AC4)

ZUB_ROUNDING(zubiDiv_Round_16s_C1RSfs, divideRounding, s16, C1)
ZUB_ROUNDING(zubiDiv_Round_16s_C3RSfs, divideRounding, s16, C3)
ZUB_ROUNDING(zubiDiv_Round_16s_C4RSfs, divideRounding, s16, C4)
ZUB_ROUNDING(zubiDiv_Round_16s_AC4RSfs, divideRounding, s16, AC4)
ZUB_ROUNDING_IN_PLACE(zubiDiv_Round_16s_C1IRSfs, divideRounding, s16, C1)
ZUB_ROUNDING_IN_PLACE(zubiDiv_Round_16s_C3IRSfs, divideRounding, s16, C3)
ZUB_ROUNDING_IN_PLACE(zubiDiv_Round_16s_C4IRSfs, divideRounding, s16, C4)
ZUB_ROUNDING_IN_PLACE(zubiDiv_Round_16s_AC4IRSfs, divideRounding, s16, AC4)
