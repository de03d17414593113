// The body of every perspective warp export: the checks of a tile, its clip, the hand-over of an
// affine record to the affine warp, the border value, the constant prefill and the tile's path.
//
// The exports of an interpolation are written out in a file of their own with
// ZUB_WARP_PERSPECTIVE (exports_nearest.cpp shows the form).
#pragma once

#include "warp/affine/entry.hpp"
#include "zubip/warp_perspective.h"

namespace zub::warp {

/// The paths of one perspective tile, defined beside their kernels for 8u, 16u, 16s and 32f in
/// one, three and four channels. Each returns zubOk, or zubWarnNoIntersection from a walk of the
/// transparent or in-memory kind that writes no pixel.
template <class T, int channels>
ZubResult perspectiveNearestTile(const TileCall& call);
template <class T, int channels>
ZubResult perspectiveLinearTile(const TileCall& call);
template <class T, int channels>
ZubResult perspectiveCubicTile(const TileCall& call);

template <Method method, class T, int channels>
ZubResult perspectiveTile(const TileCall& call) {
  if constexpr (method == Method::nearest) return perspectiveNearestTile<T, channels>(call);
  if constexpr (method == Method::linear) return perspectiveLinearTile<T, channels>(call);
  if constexpr (method == Method::cubic) return perspectiveCubicTile<T, channels>(call);
}

/// The whole work of one call. Unlike the affine entries, a negative side is found before the
/// record is looked at, no identifier is tested, and the record may be affine or perspective.
template <Method method, class T, int channels>
ZubResult warpPerspective(const T* src, int srcStep, T* dst, int dstStep, Point offset, Size size,
                          const ZubWarpSpec* specAt, u8* buffer) {
  if (anyNull(src, dst, specAt, buffer)) return zubErrNullPtr;
  if (size.width < 0 || size.height < 0) return zubErrSize;
  if (size.width == 0 || size.height == 0) return zubWarnNoOperation;
  const ZubWarpSpec spec = readSpec(specAt);
  if (spec.interpolation != u32(method) || spec.transformKind > 1 ||
      spec.dataType != u32(dataTypeOf<T>) || spec.numChannels != channels)
    return zubErrSpecMismatch;
  if (srcStep % alignmentOfSteps<T> != 0 || dstStep % alignmentOfSteps<T> != 0) return zubErrStep;
  if (offset.x < 0 || offset.y < 0 || offset.x >= spec.dstWidth || offset.y >= spec.dstHeight)
    return zubErrOutOfRange;
  if (spec.initStatus != 0) return spec.initStatus;

  const ZubResult clipStatus = clipToDestination(spec, offset, size);

  if (spec.transformKind == zubWarpAffine) {
    // The affine export's own check, then its body on the clipped tile. Cubic passes its status
    // on as it is; the others add the clip's warning to a success.
    if (loadElement(reinterpret_cast<const u32*>(specAt)) != plainAffineId)
      return zubErrSpecMismatch;
    const ZubResult status =
        warpAffine<method, T, channels>(src, srcStep, dst, dstStep, offset, size, specAt, buffer);
    if (method == Method::cubic || status != zubOk) return status;
    return clipStatus;
  }
  if (!isWarpBorder(spec.borderType)) return zubErrBorder;

  T value[channels];
  for (int c = 0; c < channels; ++c) value[c] = borderElement<T>(spec.borderValue[c]);
  constexpr Index pixelBytes = Index(sizeof(T)) * channels;
  // The record's map reaches the whole source image; the caller's pointer is at its region.
  const u8* const origin = reinterpret_cast<const u8*>(src) - Index{spec.srcRoiY} * srcStep -
                           Index{spec.srcRoiX} * pixelBytes;
  const TileCall call = {origin, srcStep, reinterpret_cast<u8*>(dst), dstStep, offset, size, &spec,
                         value,  buffer};
  // A constant border over the whole source; a source region leaves the tile as it is.
  if (borderMode(spec.borderType) == zubBorderConstant && spec.srcRoiGiven == 0)
    prefillConstant<T, channels>(call);
  const ZubResult status = perspectiveTile<method, T, channels>(call);
  return status != zubOk ? status : clipStatus;
}

}  // namespace zub::warp

#define ZUB_WARP_PERSPECTIVE(name, method, T, channels)                          \
  extern "C" ZubResult name(const T* pSrc, int srcStep, T* pDst, int dstStep,    \
                            ZubRoiPoint dstRoiOffset, ZubRoiSize dstRoiSize,     \
                            const ZubWarpSpec* pSpec, uint8_t* pBuffer) {        \
    return zub::warp::warpPerspective<zub::warp::Method::method, T, channels>(   \
        pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer); \
  }
