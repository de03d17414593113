// The volume affine warp: every voxel of the destination VOI samples the source at the point
// that the inverse transform gives it, or keeps its value where that point lies outside the
// source VOI (a point that is not a number lies outside).
#include "zubip/volume.h"
#include "zubip/warp_bilinear.h"

#include "volume/warp/affine.hpp"
#include "volume/warp/samplers.hpp"
#include "volume/warp/voi.hpp"

namespace zub::volume {
namespace {

// An exported call checks its arguments, then takes one of two paths. A source of one plane goes
// to the image warp with the caller's own coefficients. A deeper source is warped here: the source
// VOI is cut to the source, the transform is inverted, and the destination VOI is walked by plane,
// row and column. The interpolation code becomes a template argument once per call, so the voxel
// loop does not choose a kind. Only the one-plane path takes the work buffer, and the size query
// reports zero bytes for deeper sources.
struct Point {
  double x, y, z;
};

// Both ends are inclusive: with columns 0 to 9, x = 9.0 is inside and 9.25 is not. The tests must
// stay in this positive form, because a comparison with a NaN is false; negated tests for
// "outside" would let a NaN through to the sampler.
ZUB_INLINE bool insideBox(const Point& p, const Bounds& b) {
  return p.x >= b.x0 && p.x <= b.x1 && p.y >= b.y0 && p.y <= b.y1 && p.z >= b.z0 && p.z <= b.z1;
}

/// One destination row from column `first` to `last`. The point either runs as a sum of steps or
/// is formed afresh as start + n * step for each column n.
template <Kind kind, class T, bool accumulate, class S>
[[gnu::noinline]] void warpRow(const S& source, T* dst, Index first, Index last, Point start,
                               Point step, const Bounds& bounds) {
  Point p = start;
  // Counts from 0 and not from `first`, since `start` is already the point of column `first`.
  double n = 0;
  for (Index x = first; x <= last; ++x) {
    // The two forms round differently. Ten additions of 0.1 to 0 give 0.9999999999999999, while 10
    // * 0.1 gives 1.0, so a box that starts at 1 rejects the first and accepts the second.
    if constexpr (!accumulate)
      p = {start.x + n * step.x, start.y + n * step.y, start.z + n * step.z};
    if (insideBox(p, bounds))
      storeElement(dst + x, sample<kind, T, false>(source, p.x, p.y, p.z, bounds));
    // The point advances whether or not the voxel was written; skipping this for a point outside
    // would shift all later columns of the row.
    if constexpr (accumulate)
      p = {p.x + step.x, p.y + step.y, p.z + step.z};
    else
      n += 1.0;
  }
}

/// Planar sources take each row's start as a running sum over rows and planes, sources with a
/// plane step as a product of the row's and the plane's distance from the first.
template <Kind kind, class T, bool planar, class S, class DstPlanes>
void warpVolume(const S& source, DstPlanes dst, const Bounds& box, const Bounds& to,
                const double c[3][4]) {
  // With a plane step, only linear float rows run as sums; other kinds and element types use the
  // product form.
  constexpr bool accumulate = planar || (kind == Kind::linear && std::is_same_v<T, float>);
  const Point step{c[0][0], c[1][0], c[2][0]};
  // The share of the first destination column, kept out of the row and plane starts and added once
  // per row. With c[0][0] = 0.5 and x0 = 8 it is 4 in x.
  const Point across{c[0][0] * to.x0, c[1][0] * to.x0, c[2][0] * to.x0};
  if constexpr (planar) {
    Point plane{(c[0][1] * to.y0 + c[0][2] * to.z0) + c[0][3],
                (c[1][1] * to.y0 + c[1][2] * to.z0) + c[1][3],
                (c[2][1] * to.y0 + c[2][2] * to.z0) + c[2][3]};
    for (Index z = to.z0; z <= to.z1; ++z) {
      // Each plane restarts its rows from `plane`, so rounding gathered over the rows of one plane
      // does not reach the next.
      Point row = plane;
      for (Index y = to.y0; y <= to.y1; ++y) {
        warpRow<kind, T, accumulate>(source, dst.plane(z).row(y), to.x0, to.x1,
                                     {row.x + across.x, row.y + across.y, row.z + across.z}, step,
                                     box);
        row = {row.x + c[0][1], row.y + c[1][1], row.z + c[2][1]};
      }
      plane = {plane.x + c[0][2], plane.y + c[1][2], plane.z + c[2][2]};
    }
  } else {
    const Point first{(c[0][2] * to.z0 + c[0][1] * to.y0) + c[0][3],
                      (c[1][2] * to.z0 + c[1][1] * to.y0) + c[1][3],
                      (c[2][2] * to.z0 + c[2][1] * to.y0) + c[2][3]};
    // k and i are distances from the first plane and row, so a row's start depends on no earlier
    // row; the offsets to.z0 and to.y0 return only when the destination is addressed.
    for (Index k = 0; k <= to.z1 - to.z0; ++k) {
      const double dk = double(k);
      const Point plane{first.x + c[0][2] * dk, first.y + c[1][2] * dk, first.z + c[2][2] * dk};
      for (Index i = 0; i <= to.y1 - to.y0; ++i) {
        const double di = double(i);
        const Point start{(plane.x + c[0][1] * di) + across.x, (plane.y + c[1][1] * di) + across.y,
                          (plane.z + c[2][1] * di) + across.z};
        warpRow<kind, T, accumulate>(source, dst.plane(to.z0 + k).row(to.y0 + i), to.x0, to.x1,
                                     start, step, box);
      }
    }
  }
}

// Turns the run-time kind into a template argument, which lets the sampler and the form of
// stepping be fixed at compile time.
template <class T, bool planar, class S, class DstPlanes>
void warpBy(int interpolation, const S& source, DstPlanes dst, const Bounds& box, const Bounds& to,
            const double c[3][4]) {
  switch (kindOf(interpolation)) {
    case Kind::nearest: return warpVolume<Kind::nearest, T, planar>(source, dst, box, to, c);
    case Kind::linear: return warpVolume<Kind::linear, T, planar>(source, dst, box, to, c);
    case Kind::lagrange: return warpVolume<Kind::lagrange, T, planar>(source, dst, box, to, c);
    case Kind::bspline: return warpVolume<Kind::bspline, T, planar>(source, dst, box, to, c);
    case Kind::catmullRom: return warpVolume<Kind::catmullRom, T, planar>(source, dst, box, to, c);
    case Kind::b05c03: return warpVolume<Kind::b05c03, T, planar>(source, dst, box, to, c);
  }
}

/// The transform within the source plane z = 0, as the image warp takes it.
struct PlaneCoefficients {
  double c[2][4];
  // Drops the third row and the z column, and puts 0 before the x, y and constant terms: a row {2,
  // 1, 7, 5} becomes {0, 2, 1, 5}.
  explicit PlaneCoefficients(const double a[3][4])
      : c{{0, a[0][0], a[0][1], a[0][3]}, {0, a[1][0], a[1][1], a[1][3]}} {}
};

constexpr ZubRoiRect rectOf(const ZubVolCuboid& v) { return {v.x, v.y, v.width, v.height}; }

// Tests the origin and extent alone, not the fit in a volume. A source VOI is trimmed later, but
// the destination's size is not passed in, so the caller must keep the destination VOI within its
// memory.
ZubResult checkCuboid(const ZubVolCuboid& v) {
  if (v.x < 0 || v.width < 1 || v.y < 0 || v.height < 1 || v.z < 0 || v.depth < 1)
    return zubErrSize;
  return zubOk;
}

/// Sizes of the source, then its VOI, then the destination VOI.
ZubResult checkWarpSizes(VolSize src, const ZubVolCuboid& srcVoi, const ZubVolCuboid& dstVoi) {
  if (src.isEmpty()) return zubErrSize;
  if (ZubResult r = checkCuboid(srcVoi)) return r;
  return checkCuboid(dstVoi);
}

// Types other than u8 and u16 fall to the 32f call, so a further element type needs its own
// branch.
template <class T>
ZubResult warpPlane(const T* src, ZubRoiSize size, int step, ZubRoiRect roi, T* dst, int dstStep,
                    ZubRoiRect dstRoi, const double c[2][4], int interpolation, u8* buffer) {
  if constexpr (std::is_same_v<T, u8>)
    return zubiWarpBilinear_8u_C1R(src, size, step, roi, dst, dstStep, dstRoi, c, interpolation,
                                   buffer);
  else if constexpr (std::is_same_v<T, u16>)
    return zubiWarpBilinear_16u_C1R(src, size, step, roi, dst, dstStep, dstRoi, c, interpolation,
                                    buffer);
  else
    return zubiWarpBilinear_32f_C1R(src, size, step, roi, dst, dstStep, dstRoi, c, interpolation,
                                    buffer);
}

template <class T, bool planar, class SrcPlanes, class DstPlanes>
ZubResult warpAffine(const void* src, SrcPlanes srcPlanes, VolSize srcSize, int srcStep,
                     ZubVolCuboid srcVoi, const void* dst, DstPlanes dstPlanes, int dstStep,
                     ZubVolCuboid dstVoi, const double coeffs[3][4], int interpolation,
                     u8* buffer) {
  // For listed planes these pointers are the lists themselves, not their entries.
  if (!src || !dst || !coeffs) return zubErrNullPtr;
  if (ZubResult sizes = checkWarpSizes(srcSize, srcVoi, dstVoi)) return sizes;
  if (minDeterminant > std::fabs(determinant(coeffs))) return zubErrCoefficients;
  if (!isVolumeInterpolation(interpolation)) return zubErrInterpolation;
  // Leaves before the trimming and the fallback, so the image warp receives the VOI and the
  // interpolation code as the caller gave them.
  if (srcSize.depth == 1) {
    const PlaneCoefficients plane(coeffs);
    return warpPlane<T>(srcPlanes.plane(0).data, {int(srcSize.width), int(srcSize.height)}, srcStep,
                        rectOf(srcVoi), dstPlanes.plane(0).data, dstStep, rectOf(dstVoi), plane.c,
                        interpolation, buffer);
  }
  // Must precede the trimming: for a source 10 wide and a VOI at x = 12, the trimmed width would
  // be -2. The destination is left untouched.
  if (voiOutside(srcSize, srcVoi)) return zubWarnVoiOutsideSource;
  // A VOI at x = 6 of width 8 in a source 10 wide becomes columns 6 to 9.
  const Bounds box = trimmedBounds(srcSize, srcVoi);
  const Bounds to{dstVoi.x, dstVoi.x + dstVoi.width - 1, dstVoi.y, dstVoi.y + dstVoi.height - 1,
                  dstVoi.z, dstVoi.z + dstVoi.depth - 1};
  // Judged by the whole source, not the VOI, and only after the caller's own code has passed its
  // check.
  interpolation = fallBack(srcSize, interpolation);
  double inverse[3][4];
  if (ZubResult r = invertAffine(coeffs, inverse)) return r;
  const Source<T, SrcPlanes> source{srcPlanes, elementStep<T>(srcStep)};
  warpBy<T, planar>(interpolation, source, dstPlanes, box, to, inverse);
  return zubOk;
}

ZubResult warpBufferSize(ZubVolSize srcVolume, ZubVolCuboid srcVoi, ZubVolCuboid dstVoi,
                         const double coeffs[3][4], int channels, int interpolation, int* size) {
  if (!size || !coeffs) return zubErrNullPtr;
  if (ZubResult sizes = checkWarpSizes(srcVolume, srcVoi, dstVoi)) return sizes;
  if (channels != 1) return zubErrNumChannels;
  if (!isVolumeInterpolation(interpolation)) return zubErrInterpolation;
  // This condition must match the branch in warpAffine(), or the one-plane path could be given a
  // buffer sized as zero.
  if (srcVolume.depth != 1) {
    *size = 0;
    return zubOk;
  }
  const PlaneCoefficients plane(coeffs);
  return zubiWarpBilinearGetBufferSize({srcVolume.width, srcVolume.height}, rectOf(srcVoi),
                                       rectOf(dstVoi), 0, plane.c, interpolation, size);
}

}  // namespace
}  // namespace zub::volume

extern "C" ZubResult zubrWarpAffineGetBufSize(ZubVolSize srcVolume, ZubVolCuboid srcVoi,
                                              ZubVolCuboid dstVoi, const double coeffs[3][4],
                                              int nChannel, int interpolation, int* pSize) {
  return zub::volume::warpBufferSize(srcVolume, srcVoi, dstVoi, coeffs, nChannel, interpolation,
                                     pSize);
}

// The false flag belongs with stepped planes and the true flag below with plane lists. It selects
// how row starts are formed, so the two families can differ in the last bits for the same volume.
// Volume takes the plane step before the row step; both are ints, so a swap would still compile.
#define ZUB_VOL_WARP(name, T)                                                                     \
  extern "C" ZubResult name(const T* pSrc, ZubVolSize srcVolume, int srcStep, int srcPlaneStep,   \
                            ZubVolCuboid srcVoi, T* pDst, int dstStep, int dstPlaneStep,          \
                            ZubVolCuboid dstVoi, const double coeffs[3][4], int interpolation,    \
                            uint8_t* pBuffer) {                                                   \
    using namespace zub;                                                                          \
    return volume::warpAffine<T, false>(                                                          \
        pSrc, volume::SteppedPlanes<T>{pSrc, srcPlaneStep}, srcVolume, srcStep, srcVoi, pDst,     \
        Volume<T>{pDst, dstPlaneStep, dstStep}, dstStep, dstVoi, coeffs, interpolation, pBuffer); \
  }

#define ZUB_VOL_WARP_PLANES(name, T)                                                               \
  extern "C" ZubResult name(const T* const pSrc[], ZubVolSize srcVolume, int srcStep,              \
                            ZubVolCuboid srcVoi, T* const pDst[], int dstStep,                     \
                            ZubVolCuboid dstVoi, const double coeffs[3][4], int interpolation,     \
                            uint8_t* pBuffer) {                                                    \
    using namespace zub;                                                                           \
    return volume::warpAffine<T, true>(pSrc, volume::ListedPlanes<T>{pSrc}, srcVolume, srcStep,    \
                                       srcVoi, pDst, PlaneList<T>{pDst, dstStep}, dstStep, dstVoi, \
                                       coeffs, interpolation, pBuffer);                            \
  }

ZUB_VOL_WARP(zubrWarpAffine_8u_C1V, uint8_t)
ZUB_VOL_WARP(zubrWarpAffine_16u_C1V, uint16_t)
ZUB_VOL_WARP(zubrWarpAffine_32f_C1V, float)
ZUB_VOL_WARP_PLANES(zubrWarpAffine_8u_C1PV, uint8_t)
ZUB_VOL_WARP_PLANES(zubrWarpAffine_16u_C1PV, uint16_t)
ZUB_VOL_WARP_PLANES(zubrWarpAffine_32f_C1PV, float)
