// The volume remap: every destination voxel samples the source at the position that three
// coordinate maps give it, or keeps its value where that position lies outside the source VOI.
#include "zubip/remap.h"
#include "zubip/volume.h"

#include "volume/export.hpp"
#include "volume/warp/samplers.hpp"
#include "volume/warp/voi.hpp"

namespace zub::volume {
namespace {

/// One destination row: voxel i samples at map value i of each map row. Rows start wherever
/// their byte steps put them, so maps and voxels are reached by copy.
template <Kind kind, class T, class S>
void remapRow(const S& source, T* dst, const float* xs, const float* ys, const float* zs,
              Index width, const Bounds& bounds) {
  for (Index i = 0; i < width; ++i) {
    const float x = loadElement(xs + i), y = loadElement(ys + i), z = loadElement(zs + i);
    // A position on a bound is sampled: with bounds 2 to 9 along x, a map value of 9.0 is used and
    // 9.5 leaves the destination voxel as it was. NaN fails this test for nearest and linear, but
    // passes for the cubic kinds, where all four weights on that axis become zero and an integer
    // voxel is written as 0. The `true` selects paired summation for cubic interiors, which
    // affects the last bits of the float sum.
    if (inside<kind>(x, y, z, bounds))
      storeElement(dst + i, sample<kind, T, true>(source, x, y, z, bounds));
  }
}

// The kind is a template argument, so the loop over voxels holds no switch on the interpolation.
template <Kind kind, class T, class S, class DstPlanes, class MapPlanes>
void remapPlanes(const S& source, DstPlanes dst, MapPlanes xMap, MapPlanes yMap, MapPlanes zMap,
                 VolSize size, const Bounds& bounds) {
  for (Index z = 0; z < size.depth; ++z) {
    const auto d = dst.plane(z);
    // The maps are indexed by destination coordinates, not source ones, so each must cover the
    // whole destination size. Plane lookups stay out of the row loop because a listed layout reads
    // a pointer for each one.
    const auto xs = xMap.plane(z), ys = yMap.plane(z), zs = zMap.plane(z);
    for (Index y = 0; y < size.height; ++y)
      remapRow<kind, T>(source, d.row(y), xs.row(y), ys.row(y), zs.row(y), size.width, bounds);
  }
}

// `Planes` carries the destination, the x, y and z maps and the destination size, in that order.
// They are forwarded between `source` and `bounds`, so the order at the call must match the middle
// parameters of `remapPlanes`.
template <class T, class S, class... Planes>
void remapBy(int interpolation, const S& source, const Bounds& bounds, Planes... planes) {
  // `kindOf` turns any code it does not list into b05c03, so the code has to be validated before
  // it gets here.
  switch (kindOf(interpolation)) {
    case Kind::nearest: return remapPlanes<Kind::nearest, T>(source, planes..., bounds);
    case Kind::linear: return remapPlanes<Kind::linear, T>(source, planes..., bounds);
    case Kind::lagrange: return remapPlanes<Kind::lagrange, T>(source, planes..., bounds);
    case Kind::bspline: return remapPlanes<Kind::bspline, T>(source, planes..., bounds);
    case Kind::catmullRom: return remapPlanes<Kind::catmullRom, T>(source, planes..., bounds);
    case Kind::b05c03: return remapPlanes<Kind::b05c03, T>(source, planes..., bounds);
  }
}

// Hands a source of depth 1 to the image remap, which takes no z map.
template <class T>
ZubResult remapPlane(const T* src, ZubRoiSize size, int step, ZubRoiRect roi, const float* xs,
                     int xStep, const float* ys, int yStep, T* dst, int dstStep, ZubRoiSize dstSize,
                     int interpolation) {
  // The choice is made at compile time, and the discarded branches are not instantiated, so their
  // pointer types need not match T.
  if constexpr (std::is_same_v<T, u8>)
    return zubiRemap_8u_C1R(src, size, step, roi, xs, xStep, ys, yStep, dst, dstStep, dstSize,
                            interpolation);
  else if constexpr (std::is_same_v<T, u16>)
    return zubiRemap_16u_C1R(src, size, step, roi, xs, xStep, ys, yStep, dst, dstStep, dstSize,
                             interpolation);
  else
    return zubiRemap_32f_C1R(src, size, step, roi, xs, xStep, ys, yStep, dst, dstStep, dstSize,
                             interpolation);
}

/// The remap of either layout. `Planes` reaches plane z of the source, the destination and the
/// maps; `first` gives their first planes for a source of depth 1.
template <class T, class SrcPlanes, class DstPlanes, class MapPlanes>
ZubResult remap(const void* src, SrcPlanes srcPlanes, VolSize srcSize, int srcStep,
                ZubVolCuboid voi, const void* xMap, const void* yMap, const void* zMap,
                MapPlanes xPlanes, MapPlanes yPlanes, MapPlanes zPlanes, int mapStep,
                const void* dst, DstPlanes dstPlanes, int dstStep, VolSize dstSize,
                int interpolation) {
  // This comes before any `plane` call, since a listed layout dereferences its pointer array
  // there. The order of the checks also decides which error is reported when several arguments are
  // wrong.
  if (!src || !dst || !xMap || !yMap || !zMap) return zubErrNullPtr;
  if (ZubResult sizes = checkVoiSizes(srcSize, voi, dstSize)) return sizes;
  if (!isVolumeInterpolation(interpolation)) return zubErrInterpolation;
  // This path returns before the VOI test below, so the image remap judges the VOI itself. The z
  // map must be non-null but its values are not read, and neither are the VOI's z members. Source
  // planes carry a row step of 0, which is why `srcStep` is passed separately.
  if (srcSize.depth == 1) {
    return remapPlane<T>(srcPlanes.plane(0).data, {int(srcSize.width), int(srcSize.height)},
                         srcStep, {voi.x, voi.y, voi.width, voi.height}, xPlanes.plane(0).data,
                         mapStep, yPlanes.plane(0).data, mapStep, dstPlanes.plane(0).data, dstStep,
                         {int(dstSize.width), int(dstSize.height)}, interpolation);
  }
  // Returns before any destination voxel is written.
  if (voiOutside(srcSize, voi)) return zubWarnVoiOutsideSource;
  // The bounds decide which positions are sampled, not every voxel that is read: cubic taps are
  // held at index 0 rather than at the lower bound, so they can reach below the VOI.
  const Bounds bounds = trimmedBounds(srcSize, voi);
  // Has to precede `remapBy`, which fixes the kind. The source size matters because a cubic axis
  // at position 0 reads taps 0, 0, 1 and 2 whatever its upper bound.
  interpolation = fallBack(srcSize, interpolation);
  // `Source::row` adds `y * rowStep` to an element pointer, so a 16-bit row step of 640 bytes has
  // to become 320.
  const Source<T, SrcPlanes> source{srcPlanes, elementStep<T>(srcStep)};
  remapBy<T>(interpolation, source, bounds, dstPlanes, xPlanes, yPlanes, zPlanes, dstSize);
  return zubOk;
}

template <class T>
ZubResult remapStepped(const T* pSrc, ZubVolSize srcVolume, int srcStep, int srcPlaneStep,
                       ZubVolCuboid voi, const float* xMap, const float* yMap, const float* zMap,
                       int mapStep, int mapPlaneStep, T* pDst, int dstStep, int dstPlaneStep,
                       ZubVolSize dstVolume, int interpolation) {
  using Map = Volume<const float>;
  // The views only store the pointers, so building them ahead of the null checks in `remap`
  // dereferences nothing.
  return remap<T>(pSrc, SteppedPlanes<T>{pSrc, srcPlaneStep}, srcVolume, srcStep, voi, xMap, yMap,
                  zMap, Map{xMap, mapPlaneStep, mapStep}, Map{yMap, mapPlaneStep, mapStep},
                  Map{zMap, mapPlaneStep, mapStep}, mapStep, pDst,
                  Volume<T>{pDst, dstPlaneStep, dstStep}, dstStep, dstVolume, interpolation);
}

template <class T>
ZubResult remapListed(const T* const* pSrc, ZubVolSize srcVolume, int srcStep, ZubVolCuboid voi,
                      const float* const* xMap, const float* const* yMap, const float* const* zMap,
                      int mapStep, T* const* pDst, int dstStep, ZubVolSize dstVolume,
                      int interpolation) {
  // The arrays themselves go in as the untyped pointers, so the null checks test the arrays and
  // not their entries.
  return remap<T>(pSrc, ListedPlanes<T>{pSrc}, srcVolume, srcStep, voi, xMap, yMap, zMap,
                  PlaneList<const float>{xMap, mapStep}, PlaneList<const float>{yMap, mapStep},
                  PlaneList<const float>{zMap, mapStep}, mapStep, pDst, PlaneList<T>{pDst, dstStep},
                  dstStep, dstVolume, interpolation);
}

}  // namespace
}  // namespace zub::volume

// A template cannot have C linkage, so a macro defines each exported function around the template.
#define ZUB_VOL_REMAP(name, T)                                                                   \
  extern "C" ZubResult name(                                                                     \
      const T* pSrc, ZubVolSize srcVolume, int srcStep, int srcPlaneStep, ZubVolCuboid srcVoi,   \
      const float* pxMap, const float* pyMap, const float* pzMap, int mapStep, int mapPlaneStep, \
      T* pDst, int dstStep, int dstPlaneStep, ZubVolSize dstVolume, int interpolation) {         \
    return zub::volume::remapStepped<T>(pSrc, srcVolume, srcStep, srcPlaneStep, srcVoi, pxMap,   \
                                        pyMap, pzMap, mapStep, mapPlaneStep, pDst, dstStep,      \
                                        dstPlaneStep, dstVolume, interpolation);                 \
  }

#define ZUB_VOL_REMAP_PLANES(name, T)                                                         \
  extern "C" ZubResult name(                                                                  \
      const T* const pSrc[], ZubVolSize srcVolume, int srcStep, ZubVolCuboid srcVoi,          \
      const float* const pxMap[], const float* const pyMap[], const float* const pzMap[],     \
      int mapStep, T* const pDst[], int dstStep, ZubVolSize dstVolume, int interpolation) {   \
    return zub::volume::remapListed<T>(pSrc, srcVolume, srcStep, srcVoi, pxMap, pyMap, pzMap, \
                                       mapStep, pDst, dstStep, dstVolume, interpolation);     \
  }

// A further voxel type needs its own branch in `remapPlane`. A signed one also needs a different
// `saturate`, which clamps at 0 from below.
ZUB_VOL_REMAP(zubrRemap_8u_C1V, uint8_t)
ZUB_VOL_REMAP(zubrRemap_16u_C1V, uint16_t)
ZUB_VOL_REMAP(zubrRemap_32f_C1V, float)
ZUB_VOL_REMAP_PLANES(zubrRemap_8u_C1PV, uint8_t)
ZUB_VOL_REMAP_PLANES(zubrRemap_16u_C1PV, uint16_t)
ZUB_VOL_REMAP_PLANES(zubrRemap_32f_C1PV, float)
