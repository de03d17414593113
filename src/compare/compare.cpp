/*
 * Compares two images, or an image and one constant pixel, and writes a one-byte-per-pixel mask.
 * The macros at the end stamp out the exported functions, which bundle pointers and steps into
 * image views and call one of four bodies. Each body checks its arguments first, then settles on a
 * lane test and hands it to maskPixels, which does the whole loop over rows. The test is passed as
 * a type, so the comparison code is looked up once per call and not per pixel, at the price of one
 * compiled loop for each code, pixel type and layout.
 */
#include "zubip/compare.h"
#include "arith/checks.hpp"
#include "compare/mask.hpp"
#include "core/export.hpp"
#include "frame/fill.hpp"

namespace zub::compare {
namespace {

// The lane tests. Those of floats are ordered, "or equal" included, so a NaN fails every one.

template <class T>
struct Less {
  // maskPixels calls this once for each vector of a group. The result has to be all ones or all
  // zeros in each lane, because toBytes() narrows it with signed saturation, which keeps just
  // those two values intact.
  ZUB_INLINE Vec<T> operator()(Vec<T> a, Vec<T> b) const { return less(a, b); }
};

template <class T>
struct LessOrEqual {
  ZUB_INLINE Vec<T> operator()(Vec<T> a, Vec<T> b) const { return lessOrEqual(a, b); }
};

template <class T>
struct Equal {
  ZUB_INLINE Vec<T> operator()(Vec<T> a, Vec<T> b) const { return equal(a, b); }
};

template <class T>
struct GreaterOrEqual {
  ZUB_INLINE Vec<T> operator()(Vec<T> a, Vec<T> b) const { return greaterOrEqual(a, b); }
};

template <class T>
struct Greater {
  ZUB_INLINE Vec<T> operator()(Vec<T> a, Vec<T> b) const { return greater(a, b); }
};

/// |a - b| <= tolerance, with the difference rounded to a float. A NaN on either side fails.
struct WithinTolerance {
  // The same value in every lane, splatted once by the caller before the loop starts.
  Vec<f32> tolerance;

  ZUB_INLINE Vec<f32> operator()(Vec<f32> a, Vec<f32> b) const {
    // With a tolerance of 0.5, 1.0 against 1.5 passes, as the bound itself is included. Two
    // infinities of the same sign fail, since their difference is NaN.
    return lessOrEqual(abs(a - b), tolerance);
  }
};

/// Calls run(test) with the test of a comparison code.
template <class T, class Run>
ZubResult withTest(ZubCompareOp code, Run run) {
  // `run` is instantiated for all five tests, so it must accept any of them and return a ZubResult
  // each time.
  switch (code) {
    case zubCmpLess: return run(Less<T>{});
    case zubCmpLessEq: return run(LessOrEqual<T>{});
    case zubCmpEq: return run(Equal<T>{});
    case zubCmpGreaterEq: return run(GreaterOrEqual<T>{});
    case zubCmpGreater: return run(Greater<T>{});
    // An unknown code ends here without a call of `run`, so no mask byte is written.
    default: return zubErrMode;
  }
}

template <class T, class Layout>
ZubResult compareImages(Source<T> a, Source<T> b, Image<u8> dst, Size roi, ZubCompareOp code) {
  if (const ZubResult error = arith::checkPointersStepsSize(roi, a, b, dst)) return error;
  // A pixel passes when all its compared channels do: under "less", (10, 20, 30) against (11, 21,
  // 30) gives 0, because 30 < 30 fails. The code is examined after the checks above, so their
  // errors take precedence over zubErrMode.
  return withTest<T>(code, [&](auto test) { return maskPixels<Layout, T>(roi, dst, test, a, b); });
}

template <class T, class Layout>
ZubResult compareWithConstant(Source<T> src, const T* values, Image<u8> dst, Size roi,
                              ZubCompareOp code) {
  // Must stay ahead of the shortcut below, which already reads *values.
  if (const ZubResult error = arith::checkPointersStepsSize(roi, values, src, dst)) return error;
  if constexpr (isOneOf<T, u8> && isOneOf<Layout, C1>) {
    // No byte is below 0 or above 255.
    const bool noneHolds =
        (code == zubCmpLess && *values == 0) || (code == zubCmpGreater && *values == highestOf<u8>);
    // These are the zeros that the full comparison would write, reached without passing the source
    // along. An invalid code can't slip through here, as `noneHolds` needs one of two valid ones.
    if (noneHolds) return fillUniformly<C1>(u8{0}, dst, roi);
  }
  // Built once, before the dispatch, as sixteen pixels in a row: three vectors for u8 in C3,
  // sixteen for f32 in C4. That matches what is loaded from the image, so both operands line up
  // lane by lane.
  const auto constant = repeated<Layout>(values);
  return withTest<T>(
      code, [&](auto test) { return maskPixels<Layout, T>(roi, dst, test, src, constant); });
}

// T has to be f32, since WithinTolerance takes no other vectors.
template <class T, class Layout>
ZubResult equalWithin(Source<T> a, Source<T> b, Image<u8> dst, Size roi, f32 tolerance) {
  if (const ZubResult error = arith::checkPointersStepsSize(roi, a, b, dst)) return error;
  // Zero is accepted and asks for a difference of zero. A NaN tolerance also gets past this test,
  // and then fails every lane, which leaves a mask of zeros.
  if (tolerance < 0) return zubErrEpsilon;
  return maskPixels<Layout, T>(roi, dst, WithinTolerance{splat<f32>(tolerance)}, a, b);
}

template <class T, class Layout>
ZubResult equalToConstantWithin(Source<T> src, const T* values, Image<u8> dst, Size roi,
                                f32 tolerance) {
  if (const ZubResult error = arith::checkPointersStepsSize(roi, values, src, dst)) return error;
  if (tolerance < 0) return zubErrEpsilon;
  // One tolerance serves all channels, while the constant has a value for each.
  return maskPixels<Layout, T>(roi, dst, WithinTolerance{splat<f32>(tolerance)}, src,
                               repeated<Layout>(values));
}

}  // namespace
}  // namespace zub::compare

using namespace zub;
using namespace zub::compare;

// body(src1, src2, dst, roi, last) and body(src, values, dst, roi, last), where `last` is the code
// of the comparison or the tolerance.

#define ZUB_COMPARE(name, body, T, Layout, Last, last)                                            \
  extern "C" ZubResult name(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step,           \
                            zub::u8* pDst, int dstStep, ZubRoiSize roiSize, Last last) {          \
    return body<T, Layout>({pSrc1, src1Step}, {pSrc2, src2Step}, {pDst, dstStep}, roiSize, last); \
  }

// The pixel arrives as a parameter of the exported function, so it lives until the body returns;
// `repeated` has taken its values into vectors by then.
#define ZUB_COMPARE_CONSTANT(name, body, T, Layout, Last, last)                                    \
  extern "C" ZubResult name(const T* pSrc, int srcStep, ZUB_VALUE(T, Layout) value, zub::u8* pDst, \
                            int dstStep, ZubRoiSize roiSize, Last last) {                          \
    return body<T, Layout>({pSrc, srcStep}, zub::valuesOf(value), {pDst, dstStep}, roiSize, last); \
  }

// The one entry point that compiles the shortcut for impossible comparisons, as it alone pairs u8
// with C1 in compareWithConstant.
ZUB_COMPARE_CONSTANT(zubiCompareC_8u_C1R, compareWithConstant, u8, C1, ZubCompareOp, cmpOp)
ZUB_COMPARE_CONSTANT(zubiCompareC_8u_C3R, compareWithConstant, u8, C3, ZubCompareOp, cmpOp)
ZUB_COMPARE_CONSTANT(zubiCompareC_8u_C4R, compareWithConstant, u8, C4, ZubCompareOp, cmpOp)
ZUB_COMPARE_CONSTANT(zubiCompareC_8u_AC4R, compareWithConstant, u8, AC4, ZubCompareOp, cmpOp)
ZUB_COMPARE(zubiCompare_8u_C1R, compareImages, u8, C1, ZubCompareOp, cmpOp)
ZUB_COMPARE(zubiCompare_8u_C3R, compareImages, u8, C3, ZubCompareOp, cmpOp)
ZUB_COMPARE(zubiCompare_8u_C4R, compareImages, u8, C4, ZubCompareOp, cmpOp)
ZUB_COMPARE(zubiCompare_8u_AC4R, compareImages, u8, AC4, ZubCompareOp, cmpOp)

ZUB_COMPARE_CONSTANT(zubiCompareC_16u_C1R, compareWithConstant, u16, C1, ZubCompareOp, cmpOp)
ZUB_COMPARE_CONSTANT(zubiCompareC_16u_C3R, compareWithConstant, u16, C3, ZubCompareOp, cmpOp)
ZUB_COMPARE_CONSTANT(zubiCompareC_16u_C4R, compareWithConstant, u16, C4, ZubCompareOp, cmpOp)
ZUB_COMPARE_CONSTANT(zubiCompareC_16u_AC4R, compareWithConstant, u16, AC4, ZubCompareOp, cmpOp)
ZUB_COMPARE(zubiCompare_16u_C1R, compareImages, u16, C1, ZubCompareOp, cmpOp)
ZUB_COMPARE(zubiCompare_16u_C3R, compareImages, u16, C3, ZubCompareOp, cmpOp)
ZUB_COMPARE(zubiCompare_16u_C4R, compareImages, u16, C4, ZubCompareOp, cmpOp)
ZUB_COMPARE(zubiCompare_16u_AC4R, compareImages, u16, AC4, ZubCompareOp, cmpOp)

ZUB_COMPARE_CONSTANT(zubiCompareC_16s_C1R, compareWithConstant, s16, C1, ZubCompareOp, cmpOp)
ZUB_COMPARE_CONSTANT(zubiCompareC_16s_C3R, compareWithConstant, s16, C3, ZubCompareOp, cmpOp)
ZUB_COMPARE_CONSTANT(zubiCompareC_16s_C4R, compareWithConstant, s16, C4, ZubCompareOp, cmpOp)
ZUB_COMPARE_CONSTANT(zubiCompareC_16s_AC4R, compareWithConstant, s16, AC4, ZubCompareOp, cmpOp)
ZUB_COMPARE(zubiCompare_16s_C1R, compareImages, s16, C1, ZubCompareOp, cmpOp)
ZUB_COMPARE(zubiCompare_16s_C3R, compareImages, s16, C3, ZubCompareOp, cmpOp)
ZUB_COMPARE(zubiCompare_16s_C4R, compareImages, s16, C4, ZubCompareOp, cmpOp)
ZUB_COMPARE(zubiCompare_16s_AC4R, compareImages, s16, AC4, ZubCompareOp, cmpOp)

ZUB_COMPARE_CONSTANT(zubiCompareC_32f_C1R, compareWithConstant, f32, C1, ZubCompareOp, cmpOp)
ZUB_COMPARE_CONSTANT(zubiCompareC_32f_C3R, compareWithConstant, f32, C3, ZubCompareOp, cmpOp)
ZUB_COMPARE_CONSTANT(zubiCompareC_32f_C4R, compareWithConstant, f32, C4, ZubCompareOp, cmpOp)
ZUB_COMPARE_CONSTANT(zubiCompareC_32f_AC4R, compareWithConstant, f32, AC4, ZubCompareOp, cmpOp)
ZUB_COMPARE(zubiCompare_32f_C1R, compareImages, f32, C1, ZubCompareOp, cmpOp)
ZUB_COMPARE(zubiCompare_32f_C3R, compareImages, f32, C3, ZubCompareOp, cmpOp)
ZUB_COMPARE(zubiCompare_32f_C4R, compareImages, f32, C4, ZubCompareOp, cmpOp)
ZUB_COMPARE(zubiCompare_32f_AC4R, compareImages, f32, AC4, ZubCompareOp, cmpOp)

ZUB_COMPARE_CONSTANT(zubiCompareEqualEpsC_32f_C1R, equalToConstantWithin, f32, C1, float, eps)
ZUB_COMPARE_CONSTANT(zubiCompareEqualEpsC_32f_C3R, equalToConstantWithin, f32, C3, float, eps)
ZUB_COMPARE_CONSTANT(zubiCompareEqualEpsC_32f_C4R, equalToConstantWithin, f32, C4, float, eps)
ZUB_COMPARE_CONSTANT(zubiCompareEqualEpsC_32f_AC4R, equalToConstantWithin, f32, AC4, float, eps)
ZUB_COMPARE(zubiCompareEqualEps_32f_C1R, equalWithin, f32, C1, float, eps)
ZUB_COMPARE(zubiCompareEqualEps_32f_C3R, equalWithin, f32, C3, float, eps)
ZUB_COMPARE(zubiCompareEqualEps_32f_C4R, equalWithin, f32, C4, float, eps)
ZUB_COMPARE(zubiCompareEqualEps_32f_AC4R, equalWithin, f32, AC4, float, eps)
