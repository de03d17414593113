/*
 * Converts images of complex values to magnitudes or phases, and magnitudes with phases back to
 * complex values. The exported functions check their arguments once and then hand each row to a
 * run function, which sees channels merely as more values. Magnitudes are computed directly in
 * vectors, with a fast root where the sums of squares allow it. Phases and the way back go through
 * small stack arrays of separate real and imaginary parts, because the elementary functions work
 * on those.
 */
#include "transform/spectrum/polar.hpp"

#include "core/pointwise.hpp"
#include "transform/fourier/quad.hpp"
#include "vector/elementary.hpp"
#include "zubip/spectrum.h"

namespace zub::spectrum {
namespace {

using fourier::asFloats;
using fourier::Quad;
using fourier::quadLanes;

/// The values that the elementary functions get at a time, through the stack.
constexpr Index chunk = 128;

/// The lanes beyond a row's end get 1, which never asks for the exact root.
template <class Count>
ZUB_INLINE Vec<f32> sumsOfSquares(const f32c* src, Count count) {
  const Quad z = fourier::loadInterleaved(asFloats(src), count);
  const Vec<f32> sums = z.re * z.re + z.im * z.im;
  // The upper half of a group is called with count - quadLanes, which is negative for a short
  // tail: 3 values give -1 where quadLanes is 4. The clamp turns that into no valid lanes.
  if constexpr (isOneOf<Count, Whole>)
    return sums;
  else
    return select(firstLanes<f32>(std::clamp<Index>(count, 0, quadLanes)), sums, splat<f32>(1));
}

// Zero and infinity must fail, since multiplying them by their reciprocal root gives NaN. NaN
// fails both comparisons. All of these then get the exact root, as do subnormal sums.
ZUB_INLINE Vec<f32> suitsEstimate(Vec<f32> sums) {
  using Limits = std::numeric_limits<f32>;
  return greater(sums, splat<f32>(Limits::min())) & less(sums, splat<f32>(Limits::infinity()));
}

/// One Newton step from the processor's estimate of the reciprocal root.
ZUB_INLINE Vec<f32> estimatedRoot(Vec<f32> sums) {
  // For a sum of 25 and an estimate of 0.2002, the root starts as 5.005 and the step gives 5.005 *
  // -0.5 * (1.002001 - 3), about 4.9999925. The error is roughly squared.
  const Vec<f32> reciprocal = _mm_rsqrt_ps(sums);
  const Vec<f32> root = sums * reciprocal;
  return root * splat<f32>(-0.5f) * (reciprocal * root - splat<f32>(3));
}

ZubResult fromCartesian(RowOperation operation, int channels, Source<f32c> src, Image<f32> dst,
                        Size roi) {
  if (const ZubResult status = checkConversion(roi, src, dst)) return status;
  for (Index y = 0; y < roi.height; ++y) operation(src.row(y), dst.row(y), roi.width * channels);
  return zubOk;
}

ZubResult toCartesian(int channels, Source<f32> magnitudes, Source<f32> phases, Image<f32c> dst,
                      Size roi) {
  if (const ZubResult status = checkConversion(roi, magnitudes, phases, dst)) return status;
  for (Index y = 0; y < roi.height; ++y) {
    ownsPolarToCart_32fc(magnitudes.row(y), phases.row(y), dst.row(y), roi.width * channels);
  }
  return zubOk;
}

}  // namespace

void ownsMagnitude_32fc(const f32c* src, f32* dst, Index len) {
  forEachGroup<2 * quadLanes>(len, [=](Index i, auto count) {
    const Vec<f32> low = sumsOfSquares(src + i, count);
    const Vec<f32> high = sumsOfSquares(src + i + quadLanes, count - quadLanes);
    // The choice is shared by the group, so the last bits of a magnitude can depend on its
    // neighbours.
    if (allSet(suitsEstimate(low) & suitsEstimate(high)))
      store(dst + i, Vecs<f32, 2>{estimatedRoot(low), estimatedRoot(high)}, count);
    else
      store(dst + i, Vecs<f32, 2>{sqrt(low), sqrt(high)}, count);
  });
}

void ownsPhase_32fc(const f32c* src, f32* dst, Index len) {
  f32 re[chunk], im[chunk];
  for (Index i = 0; i < len; i += chunk) {
    // A run of 300 values is handled as 128, 128 and 44, so the arrays never overflow.
    const Index count = std::min(len - i, chunk);
    ownsCplxToReal_32fc(src + i, re, im, count);
    ownsAtan2_32f(im, re, dst + i, count);
  }
}

void ownsPolarToCart_32fc(const f32* magnitudes, const f32* phases, f32c* dst, Index len) {
  f32 re[chunk], im[chunk];
  const auto multiply = [](Vec<f32> a, Vec<f32> b) { return a * b; };
  for (Index i = 0; i < len; i += chunk) {
    const Index count = std::min(len - i, chunk);
    // The sine goes to the imaginary part and the cosine to the real one; both are then scaled in
    // place by the same magnitudes.
    ownsSinCos_32f(phases + i, im, re, count);
    for (f32* parts : {re, im}) mapRow(count, parts, multiply, parts, magnitudes + i);
    ownsRealToCplx_32f(re, im, dst + i, count);
  }
}

void ownsCplxToReal_32fc(const f32c* src, f32* re, f32* im, Index len) {
  forEachGroup<quadLanes>(len, [=](Index i, auto count) {
    const Quad z = fourier::loadInterleaved(asFloats(src + i), count);
    store(re + i, z.re, count);
    store(im + i, z.im, count);
  });
}

void ownsRealToCplx_32f(const f32* re, const f32* im, f32c* dst, Index len) {
  forEachGroup<quadLanes>(len, [=](Index i, auto count) {
    // Each part is tested on its own and before the offset is added, so either one may be null.
    const auto parts = [&](const f32* src) { return src ? load(src + i, count) : zeros<f32>(); };
    fourier::storeInterleaved(asFloats(dst + i), {parts(re), parts(im)}, count);
  });
}

}  // namespace zub::spectrum

using namespace zub;
using namespace zub::spectrum;

#define FROM_CARTESIAN(name, operation, channels)                                         \
  extern "C" ZubResult name(const f32c* pSrc, int srcStep, f32* pDst, int dstStep,        \
                            ZubRoiSize roiSize) {                                         \
    return fromCartesian(operation, channels, {pSrc, srcStep}, {pDst, dstStep}, roiSize); \
  }

// Both sources share one step, so magnitudes and phases must have the same row spacing.
#define TO_CARTESIAN(name, channels)                                                         \
  extern "C" ZubResult name(const f32* pSrcMagn, const f32* pSrcPhase, int srcStep,          \
                            ZubRoiSize roiSize, f32c* pDst, int dstStep) {                   \
    return toCartesian(channels, {pSrcMagn, srcStep}, {pSrcPhase, srcStep}, {pDst, dstStep}, \
                       roiSize);                                                             \
  }

// Three channels only triple the run: a row of 100 pixels becomes 300 values.
FROM_CARTESIAN(zubiMagnitude_32fc32f_C1R, ownsMagnitude_32fc, 1)
FROM_CARTESIAN(zubiMagnitude_32fc32f_C3R, ownsMagnitude_32fc, 3)
FROM_CARTESIAN(zubiPhase_32fc32f_C1R, ownsPhase_32fc, 1)
FROM_CARTESIAN(zubiPhase_32fc32f_C3R, ownsPhase_32fc, 3)
TO_CARTESIAN(zubiPolarToCart_32fc_C1R, 1)
TO_CARTESIAN(zubiPolarToCart_32fc_C3R, 3)
