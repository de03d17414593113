// The bilinear warps: each body tests the coefficients or quadrilaterals, checks its arguments in
// its path's order, plans the geometry, and runs one coordinate generator over the rows.
#include "core/arena.hpp"
#include "core/checks.hpp"
#include "core/fp_control.hpp"
#include "warp/bilinear/affine.hpp"
#include "warp/bilinear/plan.hpp"
#include "warp/bilinear/rows.hpp"
#include "warp/bilinear/smooth_edge.hpp"
#include "zubip/warp_bilinear.h"

namespace zub::warp::bilinear {
namespace {

/// The images, regions and work buffer of a call. The regions are the call's own copies.
template <class T>
struct Images {
  // The macros below fill this struct by position from a braced list, so the order of the fields
  // must stay pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, pBuffer.
  const T* src;
  Size srcSize;
  Index srcStep;
  Rect srcRoi;
  T* dst;
  Index dstStep;
  Rect dstRoi;
  u8* buffer;

  // The work buffer is required on each path, even for the nearest rows of runBackward that never
  // touch it.
  bool hasNull() const { return anyNull(src, dst, buffer); }
  bool hasBadSize() const { return isEmpty(srcSize) || isBadRect(srcRoi) || isBadRect(dstRoi); }
  // Negative steps count as bad too, so an image cannot be walked bottom-up through a negative
  // step.
  bool hasBadStep() const { return srcStep < 1 || dstStep < 1; }

  /// The checks that the warps of nearest, linear and cubic open with, in their order.
  ZubResult check(int interpolation) const {
    if (hasNull()) return zubErrNullPtr;
    if (hasBadSize()) return zubErrSize;
    if (hasBadStep()) return zubErrStep;
    // The method is tested on what methodOf takes out of `interpolation`; the request for smooth
    // edges is read later from the whole value by hasSmoothEdge.
    return isWarpMethod(methodOf(interpolation)) ? zubOk : zubErrInterpolation;
  }

  // Passes the last column and row rather than the size: a 640 x 480 image gives 639 and 479.
  // `bounded` is true when the mapped points may fall outside srcRoi.
  Sampling<T> sampling(int method, bool bounded) const {
    return {src,
            srcStep,
            int(srcSize.width - 1),
            int(srcSize.height - 1),
            srcRoi,
            methodIndex(method),
            bounded};
  }
  Image<T> dstImage() const { return {dst, dstStep}; }
  // The offset is in bytes and is added before rounding up to 64, so a caller's buffer of any
  // alignment works, at a cost of up to 63 bytes. With the buffer at 0x1010 and offset 0 the
  // result is 0x1040.
  f32* alignedBuffer(Index offset = 0) const {
    return reinterpret_cast<f32*>(alignUp(buffer + offset, 64));
  }
};

template <class T, int Channels>
PixelFormat formatOf() {
  return {dataTypeOf<T>, Channels};
}

// Turns the typed image into bytes plus a run-time format, so smoothEdges needs no template
// arguments. It blends over pixels already written, so it must run after the rows.
template <class T, int Channels>
void smoothEdgesOf(const Images<T>& a, const Outline& outline) {
  smoothEdges(asBytes(a.dstImage()), formatOf<T, Channels>(), outline.quad, boxOf(a.dstRoi),
              outline.clockwise);
}

/// A backward map over a rectangle of the destination.
template <class T, int Channels>
void runBackward(const Images<T>& a, const Bilinear& map, Rect area, int method, bool bounded) {
  const Sampling<T> s = a.sampling(method, bounded);
  // The column offset counts elements, not pixels: area.x = 10 with 3 channels starts at element
  // 30. The span-driven runners start at column 0 instead, because their tables hold the columns.
  const Image<T> dst = a.dstImage().from(area.x * Channels, area.y);
  // With the whole mapped area inside the source, nearest needs neither a bounds test nor the
  // buffer, so it has its own loop.
  if (!bounded && s.method == Method::nearest) return nearestArea<T, Channels>(s, map, area, dst);
  backwardRows<T, Channels>(s, map, area, dst, a.alignedBuffer());
}

/// An inverse map, and a map out of the rectangle if `forward` is not null, over the spans.
template <class T, int Channels>
void runInverse(const Images<T>& a, const BilinearInverse& inverse, const Bilinear* forward,
                Span rows, const Span* table, int method, bool bounded, f32* maps) {
  inverseRows<T, Channels>(a.sampling(method, bounded), inverse, forward, rows, table,
                           a.dstImage().from(0, rows.first), maps);
}

template <class T, int Channels>
void runAffine(const Images<T>& a, const Affine& toSource, Span rows, int method) {
  // The plan has written the spans at a.buffer itself, not at alignedBuffer(). Both places must
  // use the same address, and the plan must have succeeded before this runs.
  const Span* table = reinterpret_cast<const Span*>(a.buffer);
  // The float maps sit behind the span table, whose extent follows from the number of rows. The
  // job is filled by position, in the field order of AffineJob.
  const AffineJob<T> job{a.src,
                         a.srcStep,
                         int(a.srcSize.width - 1),
                         int(a.srcSize.height - 1),
                         a.dstImage().from(0, rows.first),
                         rows,
                         table,
                         toSource,
                         affineMethodIndex(method),
                         a.alignedBuffer(forwardMapOffset(rows.count() - 1))};
  affineRows<T, Channels>(job);
}

template <class T, int Channels>
ZubResult backwardGeneral(Images<T> a, const Bilinear& map, int interpolation) {
  if (const ZubResult status = a.check(interpolation); status != zubOk) return status;
  const int m = methodOf(interpolation);
  // Tests only the part without product terms, and does so before the region is clipped, so bad
  // coefficients are reported ahead of a source region that fails clipping.
  if (isDegenerate(affinePart(map))) return zubErrCoefficients;
  const int method = effectiveMethod(m, a.srcSize);
  if (const ZubResult status = clipSource(a.srcSize, a.srcRoi); status != zubOk) return status;
  // Maps the destination rectangle into the source. A result that is not convex means that the map
  // folds over within the rectangle, and it is refused as a coefficient error.
  const Quad quad = owniBilinearRectToQuad(map, boxOf(a.dstRoi));
  if (!isConvex(quad)) return zubErrCoefficients;
  // Both tests use the box around the quadrilateral, not its edges. For a source of 0 to 99 in x
  // and y, a bound of 10 to 50 runs unbounded, one of -5 to 50 runs bounded, and one of 200 to 300
  // returns the warning with nothing written. A quadrilateral that misses the source while its box
  // touches it still runs, bounded.
  const Box source = boxOf(a.srcRoi), bound = owniGetQuadBound(quad);
  if (source.misses(bound)) return zubWarnNoIntersection;
  runBackward<T, Channels>(a, map, a.dstRoi, method, !source.contains(bound));
  return zubOk;
}

template <class T, int Channels>
ZubResult backwardAffine(Images<T> a, const Affine& map, int interpolation) {
  if (const ZubResult status = a.check(interpolation); status != zubOk) return status;
  const int m = methodOf(interpolation);
  if (isDegenerate(map)) return zubErrCoefficients;
  // The size of the whole image, not of the region, takes part in the choice. The affine rows need
  // a last column and row of at least 1 for every method but nearest, and an image one pixel wide
  // gives 0.
  const int method = effectiveMethod(m, a.srcSize);
  if (const ZubResult status = clipSource(a.srcSize, a.srcRoi); status != zubOk) return status;
  Outline outline;
  // Writes one span a row to the start of the work buffer and leaves the range of rows in
  // `outline`, which runAffine then reads.
  const ZubResult status =
      planBackwardAffine(a.srcRoi, a.dstRoi, map, reinterpret_cast<Span*>(a.buffer), outline);
  if (status != zubOk) return status;
  runAffine<T, Channels>(a, map, outline.rows, method);
  return zubOk;
}

// Does not test the steps: warpForward has done that before calling.
template <class T, int Channels>
ZubResult forwardAffine(Images<T> a, const Affine& map, int interpolation) {
  if (a.hasNull()) return zubErrNullPtr;
  if (a.hasBadSize()) return zubErrSize;
  const int m = methodOf(interpolation);
  // This path accepts its own set of methods. bufferSize applies the same test, so both calls
  // agree on what is refused.
  if (!isForwardAffineMethod(m)) return zubErrInterpolation;
  const int method = effectiveMethod(m, a.srcSize);
  Outline outline;
  const ZubResult status = planForwardAffine(a.srcSize, a.srcRoi, a.dstRoi, map,
                                             reinterpret_cast<Span*>(a.buffer), outline);
  if (status != zubOk) return status;
  // The way back is solved from the planned quadrilateral to the source rectangle, not by
  // inverting the coefficients, so it must come after the plan.
  const Affine toSource = owniSolveAffineQuadRect(outline.quad, boxOf(a.srcRoi));
  // Underflow is masked for the rows, and a flag that they raise is cleared again; the rounding
  // mode and the other flags stay the caller's.
  const u32 old = ownGetFPControl();
  // A caller that has underflow unmasked would otherwise get a trap from the first tiny result in
  // the rows. If it is already masked, the two writes of the mask are skipped.
  const bool unmasked = !(old & mxcsr::underflowMasked);
  if (unmasked) ownSetFPControlBits(old | mxcsr::underflowMasked, mxcsr::allMasked);
  runAffine<T, Channels>(a, toSource, outline.rows, method);
  // Read once, after the rows, so that flags raised by them are kept when the state is put back.
  const u32 now = ownGetFPControl();
  if (unmasked) ownSetFPControlBits(now & ~mxcsr::underflowMasked, mxcsr::allMasked);
  // The flag is sticky, so a difference means that it was clear before and is set now. `old` then
  // has a 0 in that bit, the AND clears it, and the other flags pass through. A flag that was
  // already set shows no difference and stays.
  if ((now ^ old) & mxcsr::underflowFlag)
    ownSetFPControlBits(now & (old | ~mxcsr::underflowFlag), mxcsr::allFlags);
  if (hasSmoothEdge(interpolation)) smoothEdgesOf<T, Channels>(a, outline);
  return zubOk;
}

template <class T, int Channels>
ZubResult forwardGeneral(Images<T> a, const Bilinear& map, int interpolation) {
  if (const ZubResult status = a.check(interpolation); status != zubOk) return status;
  const int m = methodOf(interpolation);
  const int method = effectiveMethod(m, a.srcSize);
  Span* const table = reinterpret_cast<Span*>(a.buffer);
  Outline outline;
  // The table goes at the start of the buffer and the maps behind it, at an offset taken from the
  // planned rows. bufferSize makes the same plan and passes the same row count less one, so a
  // change to the layout must be made in both.
  const ZubResult status = planForward(a.srcSize, a.srcRoi, a.dstRoi, map, table, outline);
  if (status != zubOk) return status;
  const BilinearInverse inverse = owniSolveBilinearQuadRect(outline.quad, boxOf(a.srcRoi));
  // The spans come from the outline of the mapped source rectangle, so the inverse leads back into
  // that rectangle: no second map and no bounds test are asked for.
  runInverse<T, Channels>(a, inverse, nullptr, outline.rows, table, method, false,
                          a.alignedBuffer(forwardMapOffset(outline.rows.count() - 1)));
  if (hasSmoothEdge(interpolation)) smoothEdgesOf<T, Channels>(a, outline);
  return zubOk;
}

template <class T, int Channels>
ZubResult warpBack(Images<T> a, const double coeffs[2][4], int interpolation) {
  // Tested ahead of the other arguments, because the coefficients must be read to pick the path.
  if (!coeffs) return zubErrNullPtr;
  const Bilinear map = readAs<Bilinear>(coeffs);
  if (isAffine(map)) return backwardAffine<T, Channels>(a, affinePart(map), interpolation);
  return backwardGeneral<T, Channels>(a, map, interpolation);
}

template <class T, int Channels>
ZubResult warpForward(Images<T> a, const double coeffs[2][4], int interpolation) {
  if (!coeffs) return zubErrNullPtr;
  const Bilinear map = readAs<Bilinear>(coeffs);
  if (isAffine(map)) {
    // Only the affine path reports a bad step before anything else about the images. With a null
    // source and a step of 0 it returns zubErrStep, while the general path returns zubErrNullPtr.
    if (a.hasBadStep()) return zubErrStep;
    return forwardAffine<T, Channels>(a, affinePart(map), interpolation);
  }
  return forwardGeneral<T, Channels>(a, map, interpolation);
}

/// The box whose corners are vertices 0 and 2.
Box diagonalOf(const Quad& q) { return {q[0].x, q[0].y, q[2].x, q[2].y}; }

// Warps one quadrilateral onto another. planQuad picks the cheapest form that fits: a direct
// backward map if the destination allows it, one inverse if the source is a rectangle, or else two
// maps in a row.
template <class T, int Channels>
ZubResult warpQuad(Images<T> a, const double srcQuad[4][2], const double dstQuad[4][2],
                   int interpolation) {
  if (anyNull(srcQuad, dstQuad)) return zubErrNullPtr;
  if (const ZubResult status = a.check(interpolation); status != zubOk) return status;
  const int m = methodOf(interpolation);
  const Quad from = readAs<Quad>(srcQuad), to = readAs<Quad>(dstQuad);
  // The layout is the reverse of the forward paths: the maps take the aligned start of the buffer
  // and the span table follows at an offset fixed by dstRoi.
  Span* const table =
      reinterpret_cast<Span*>(advanceBytes(a.alignedBuffer(), quadTableOffset(a.dstRoi)));
  QuadPlan plan;
  const ZubResult status = planQuad(a.srcSize, a.srcRoi, from, a.dstRoi, to, table, plan);
  if (status != zubOk) return status;
  // Must come before the runners, since sampling() reads srcRoi. `a` is passed by value, so the
  // caller's region is untouched.
  a.srcRoi = plan.source;
  const int method = effectiveMethod(m, a.srcSize);
  switch (plan.path) {
    // Goes straight from destination pixels to the source over a rectangle, without the span
    // table. It returns here, so no edge is smoothed.
    case QuadPath::destinationRect: {
      const Bilinear map = owniSolveBilinearRectQuad(diagonalOf(to), from);
      runBackward<T, Channels>(a, map, plan.area, method, plan.sourceLeaves);
      return zubOk;
    }
    case QuadPath::sourceRect: {
      const BilinearInverse inverse = owniSolveBilinearQuadRect(to, diagonalOf(from));
      runInverse<T, Channels>(a, inverse, nullptr, plan.outline.rows, table, method, false,
                              a.alignedBuffer());
      break;
    }
    // Goes through the unit square: the inverse takes a destination point to (u, v), and `forward`
    // takes that to the source quadrilateral. Vertex 2 of `to` becomes (1, 1) and then vertex 2 of
    // `from`.
    case QuadPath::general: {
      const Box unit = {0, 0, 1, 1};
      const Bilinear forward = owniSolveBilinearRectQuad(unit, from);
      const BilinearInverse inverse = owniSolveBilinearQuadRect(to, unit);
      runInverse<T, Channels>(a, inverse, &forward, plan.outline.rows, table, method,
                              plan.sourceLeaves, a.alignedBuffer());
      break;
    }
  }
  // Edges are smoothed only where the outline is the true border of the written pixels: not when
  // the source runs out inside it, nor when the destination is a rectangle.
  if (hasSmoothEdge(interpolation) && !plan.sourceLeaves && !plan.destinationIsRect)
    smoothEdgesOf<T, Channels>(a, plan.outline);
  return zubOk;
}

// Repeats the checks and the plan of the warp without writing pixels, since the size depends on
// the number of planned rows. The arguments must be those of the later warp, or the size may not
// fit it.
ZubResult bufferSize(Size srcSize, Rect srcRoi, Rect dstRoi, ZubWarpDirection direction,
                     const double coeffs[2][4], int interpolation, int* pBufSize) {
  if (anyNull(pBufSize, coeffs)) return zubErrNullPtr;
  if (isEmpty(srcSize) || isBadRect(srcRoi) || isBadRect(dstRoi)) return zubErrSize;
  // The cast turns a negative value into a large one, -1 into 4294967295, so one comparison admits
  // just 0 and 1.
  if (u32(direction) > 1) return zubErrDirection;
  const Bilinear map = readAs<Bilinear>(coeffs);
  const int m = methodOf(interpolation);
  Outline outline;
  ZubResult status;
  if (direction == zubWarpBackward) {
    if (!isWarpMethod(m)) return zubErrInterpolation;
    if (status = clipSource(srcSize, srcRoi); status != zubOk) return status;
    // With product terms the backward warp keeps no span table, so the destination region alone
    // gives the size.
    if (!isAffine(map)) return reportSize(backwardBufferSize(dstRoi), pBufSize);
    const Affine a = affinePart(map);
    if (isDegenerate(a)) return zubErrCoefficients;
    // A null table asks for the outline only; there is no buffer to hold spans yet.
    if (status = planBackwardAffine(srcRoi, dstRoi, a, nullptr, outline); status != zubOk)
      return status;
    return reportSize(backwardAffineBufferSize(dstRoi, outline.rows.count() - 1, m), pBufSize);
  }
  if (isAffine(map)) {
    if (!isForwardAffineMethod(m)) return zubErrInterpolation;
    status = planForwardAffine(srcSize, srcRoi, dstRoi, affinePart(map), nullptr, outline);
  } else {
    if (!isWarpMethod(m)) return zubErrInterpolation;
    status = planForward(srcSize, srcRoi, dstRoi, map, nullptr, outline);
  }
  if (status != zubOk) return status;
  return reportSize(forwardBufferSize(dstRoi, outline.rows.count() - 1), pBufSize);
}

ZubResult quadBufferSize(Size srcSize, Rect srcRoi, const double srcQuad[4][2], Rect dstRoi,
                         const double dstQuad[4][2], int interpolation, int* pBufSize) {
  if (anyNull(pBufSize, srcQuad, dstQuad)) return zubErrNullPtr;
  if (isEmpty(srcSize) || isBadRect(srcRoi) || isBadRect(dstRoi)) return zubErrSize;
  if (!isWarpMethod(methodOf(interpolation))) return zubErrInterpolation;
  QuadPlan plan;
  // Plans with a null table as well, so the chosen path and its rows are known before any buffer
  // exists.
  const ZubResult status = planQuad(srcSize, srcRoi, readAs<Quad>(srcQuad), dstRoi,
                                    readAs<Quad>(dstQuad), nullptr, plan);
  if (status != zubOk) return status;
  // Calls the overload that takes a plan, not this function again.
  return reportSize(quadBufferSize(dstRoi, plan), pBufSize);
}

}  // namespace
}  // namespace zub::warp::bilinear

using namespace zub;
using namespace zub::warp::bilinear;

extern "C" ZubResult zubiWarpBilinearGetBufferSize(ZubRoiSize srcSize, ZubRoiRect srcRoi,
                                                   ZubRoiRect dstRoi, ZubWarpDirection direction,
                                                   const double coeffs[2][4], int interpolation,
                                                   int* pBufSize) {
  return bufferSize(srcSize, srcRoi, dstRoi, direction, coeffs, interpolation, pBufSize);
}

extern "C" ZubResult zubiWarpBilinearQuadGetBufferSize(ZubRoiSize srcSize, ZubRoiRect srcRoi,
                                                       const double srcQuad[4][2],
                                                       ZubRoiRect dstRoi,
                                                       const double dstQuad[4][2],
                                                       int interpolation, int* pBufSize) {
  return quadBufferSize(srcSize, srcRoi, srcQuad, dstRoi, dstQuad, interpolation, pBufSize);
}

// `body` is the name of a template, warpBack or warpForward, instantiated here for the pixel type
// and channel count. The braced list builds Images by position and widens the int steps to Index.
#define ZUB_WARP_BILINEAR(name, body, T, Channels)                                              \
  extern "C" ZubResult name(const T* pSrc, ZubRoiSize srcSize, int srcStep, ZubRoiRect srcRoi,  \
                            T* pDst, int dstStep, ZubRoiRect dstRoi, const double coeffs[2][4], \
                            int interpolation, uint8_t* pBuffer) {                              \
    return body<T, Channels>({pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, pBuffer},  \
                             coeffs, interpolation);                                            \
  }

// The quadrilaterals stand beside their regions in the exported signature but follow the images in
// the call to warpQuad.
#define ZUB_WARP_BILINEAR_QUAD(name, T, Channels)                                                  \
  extern "C" ZubResult name(const T* pSrc, ZubRoiSize srcSize, int srcStep, ZubRoiRect srcRoi,     \
                            const double srcQuad[4][2], T* pDst, int dstStep, ZubRoiRect dstRoi,   \
                            const double dstQuad[4][2], int interpolation, uint8_t* pBuffer) {     \
    return warpQuad<T, Channels>({pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, pBuffer}, \
                                 srcQuad, dstQuad, interpolation);                                 \
  }

// Names with Back take coefficients that map destination to source; those without it take
// coefficients that map source to destination.
ZUB_WARP_BILINEAR(zubiWarpBilinearBack_8u_C1R, warpBack, u8, 1)
ZUB_WARP_BILINEAR(zubiWarpBilinearBack_8u_C3R, warpBack, u8, 3)
ZUB_WARP_BILINEAR(zubiWarpBilinearBack_8u_C4R, warpBack, u8, 4)
ZUB_WARP_BILINEAR(zubiWarpBilinearBack_16u_C1R, warpBack, u16, 1)
ZUB_WARP_BILINEAR(zubiWarpBilinearBack_16u_C3R, warpBack, u16, 3)
ZUB_WARP_BILINEAR(zubiWarpBilinearBack_16u_C4R, warpBack, u16, 4)
ZUB_WARP_BILINEAR(zubiWarpBilinearBack_32f_C1R, warpBack, f32, 1)
ZUB_WARP_BILINEAR(zubiWarpBilinearBack_32f_C3R, warpBack, f32, 3)
ZUB_WARP_BILINEAR(zubiWarpBilinearBack_32f_C4R, warpBack, f32, 4)
ZUB_WARP_BILINEAR(zubiWarpBilinear_8u_C1R, warpForward, u8, 1)
ZUB_WARP_BILINEAR(zubiWarpBilinear_8u_C3R, warpForward, u8, 3)
ZUB_WARP_BILINEAR(zubiWarpBilinear_8u_C4R, warpForward, u8, 4)
ZUB_WARP_BILINEAR(zubiWarpBilinear_16u_C1R, warpForward, u16, 1)
ZUB_WARP_BILINEAR(zubiWarpBilinear_16u_C3R, warpForward, u16, 3)
ZUB_WARP_BILINEAR(zubiWarpBilinear_16u_C4R, warpForward, u16, 4)
ZUB_WARP_BILINEAR(zubiWarpBilinear_32f_C1R, warpForward, f32, 1)
ZUB_WARP_BILINEAR(zubiWarpBilinear_32f_C3R, warpForward, f32, 3)
ZUB_WARP_BILINEAR(zubiWarpBilinear_32f_C4R, warpForward, f32, 4)
ZUB_WARP_BILINEAR_QUAD(zubiWarpBilinearQuad_8u_C1R, u8, 1)
ZUB_WARP_BILINEAR_QUAD(zubiWarpBilinearQuad_8u_C3R, u8, 3)
ZUB_WARP_BILINEAR_QUAD(zubiWarpBilinearQuad_8u_C4R, u8, 4)
ZUB_WARP_BILINEAR_QUAD(zubiWarpBilinearQuad_16u_C1R, u16, 1)
ZUB_WARP_BILINEAR_QUAD(zubiWarpBilinearQuad_16u_C3R, u16, 3)
ZUB_WARP_BILINEAR_QUAD(zubiWarpBilinearQuad_16u_C4R, u16, 4)
ZUB_WARP_BILINEAR_QUAD(zubiWarpBilinearQuad_32f_C1R, f32, 1)
ZUB_WARP_BILINEAR_QUAD(zubiWarpBilinearQuad_32f_C3R, f32, 3)
ZUB_WARP_BILINEAR_QUAD(zubiWarpBilinearQuad_32f_C4R, f32, 4)
