// The body of every affine warp export: the checks of a tile, its clip, the border value, the
// constant prefill and the choice of path (declared in paths.hpp).
//
// The exports of an interpolation are written out in a file of their own with ZUB_WARP_AFFINE
// (exports_nearest.cpp shows the form), which instantiates warpAffine for them.
#pragma once

#include "core/export.hpp"
#include "warp/affine/scale_tile.hpp"

namespace zub::warp {

/// Whether the record's plan is used, and whether the worker's status reaches the caller.
template <Method method, class T>
inline constexpr bool hasScalePath = (method == Method::cubic && !isOneOf<T, f64>) ||
                                     (method == Method::linear && isOneOf<T, s16, u16, f32>);
template <Method method, class T>
inline constexpr bool reportsWorkerStatus = method == Method::cubic ||
                                            (method == Method::linear && isOneOf<T, s16, u16, f32>);

/// The accepted border words: 0xF0, or mode 1, 6 or 7 with any side flags.
inline bool isWarpBorder(u32 border) {
  if (border > 0xFF) return false;
  const u32 mode = borderMode(border);
  return border == 0xF0 || mode == 1 || mode == 6 || mode == 7;
}

/// The border value in the element type: integers rounded in the current rounding mode and
/// saturated (beyond the 32-bit range to the nearer end, NaN to the least value), 32f rounded to
/// single precision.
template <class T>
T borderElement(f64 value) {
  if constexpr (isOneOf<T, f64>) {
    return value;
  } else if constexpr (isOneOf<T, f32>) {
    return _mm_cvtss_f32(_mm_cvtsd_ss(_mm_setzero_ps(), _mm_set_sd(value)));
  } else {
    constexpr f64 least = f64(std::numeric_limits<T>::lowest()),
                  most = f64(std::numeric_limits<T>::max());
    if (!(value >= -2147483648.0)) return T(least);  // also NaN
    if (value >= 2147483648.0) return T(most);
    const s64 rounded = _mm_cvtsd_si64(_mm_set_sd(value));
    return T(std::clamp<s64>(rounded, s64(least), s64(most)));
  }
}

/// Cuts a tile that reaches past the record's destination to it: zubWarnSizeAdjusted when it
/// shrinks, else zubOk.
inline ZubResult clipToDestination(const ZubWarpSpec& spec, Point offset, Size& size) {
  ZubResult status = zubOk;
  if (size.width > spec.dstWidth - offset.x) {
    size.width = spec.dstWidth - offset.x;
    status = zubWarnSizeAdjusted;
  }
  if (size.height > spec.dstHeight - offset.y) {
    size.height = spec.dstHeight - offset.y;
    status = zubWarnSizeAdjusted;
  }
  return status;
}

/// The constant border of a tile, wherever the kernels will not write: outside the outer region,
/// or outside the inner one when all four sides are in memory.
template <class T, int channels>
void prefillConstant(const TileCall& call) {
  const ZubWarpSpec& spec = *call.spec;
  const bool outer = !allSidesInMemory(spec.borderType) && spec.outerRanges != nullptr;
  prefillAround<T, channels>(
      call, outer ? Region{{spec.outerRowFirst, spec.outerRowLast}, spec.outerRanges}
                  : Region{{spec.innerRowFirst, spec.innerRowLast}, spec.innerRanges});
}

template <class T>
inline constexpr Index alignmentOfSteps = isOneOf<T, u8> ? 1 : Index(sizeof(T));

/// The whole work of one call on a tile, once its record has passed the identifier check.
template <Method method, class T, int channels>
ZubResult warpAffine(const T* src, Index srcStep, T* dst, Index dstStep, Point offset, Size size,
                     const ZubWarpSpec* specAt, u8* buffer) {
  if (anyNull(src, dst, specAt, buffer)) return zubErrNullPtr;
  if ((size.width == 0 && size.height >= 0) || (size.width > 0 && size.height == 0))
    return zubWarnNoOperation;
  const ZubWarpSpec spec = readSpec(specAt);
  if (spec.interpolation != u32(method) || spec.transformKind != 0 ||
      spec.dataType != u32(dataTypeOf<T>) || spec.numChannels != channels)
    return zubErrSpecMismatch;
  if (size.width <= 0 || size.height <= 0) return zubErrSize;
  if (srcStep % alignmentOfSteps<T> != 0 || dstStep % alignmentOfSteps<T> != 0) return zubErrStep;
  if (offset.x < 0 || offset.y < 0 || offset.x >= spec.dstWidth || offset.y >= spec.dstHeight)
    return zubErrOutOfRange;

  const ZubResult clipStatus = clipToDestination(spec, offset, size);
  if (spec.initStatus != 0) return spec.initStatus;
  if (!isWarpBorder(spec.borderType)) return zubErrBorder;

  T value[channels];
  for (int c = 0; c < channels; ++c) value[c] = borderElement<T>(spec.borderValue[c]);
  const bool usesPlan = hasScalePath<method, T> && spec.resizePlan != nullptr;

  const TileCall call = {reinterpret_cast<const u8*>(src),
                         srcStep,
                         reinterpret_cast<u8*>(dst),
                         dstStep,
                         offset,
                         size,
                         &spec,
                         value,
                         buffer};
  // A constant border takes the value wherever the kernels will not write: outside the outer
  // region, or outside the inner one when all four sides are in memory.
  if (borderMode(spec.borderType) == 6 && spec.exactShift == nullptr &&
      !(method == Method::linear && usesPlan)) {
    prefillConstant<T, channels>(call);
  }

  ZubResult status;
  if constexpr (method == Method::nearest) {
    status = nearestTile<T, channels>(call);
  } else if constexpr (method == Method::linear) {
    if constexpr (hasScalePath<method, T>)
      status = usesPlan ? linearScaleTile<T, channels>(call) : linearTile<T, channels>(call);
    else
      status = linearTile<T, channels>(call);
  } else {
    if constexpr (hasScalePath<method, T>)
      status = usesPlan ? cubicScaleTile<T, channels>(call) : cubicTile<T, channels>(call);
    else
      status = cubicTile<T, channels>(call);
  }
  if (reportsWorkerStatus<method, T> && status != zubOk) return status;
  return clipStatus;
}

}  // namespace zub::warp

/// The two exports of one warp: the 32-bit form accepts records of the 32-bit Init functions
/// only, and the `_L` form those of the `_L` ones.
#define ZUB_WARP_AFFINE(name, largeName, method, T, channels)                                   \
  extern "C" ZubResult name(const T* pSrc, int srcStep, T* pDst, int dstStep,                   \
                            ZubRoiPoint dstRoiOffset, ZubRoiSize dstRoiSize,                    \
                            const ZubWarpSpec* pSpec, uint8_t* pBuffer) {                       \
    if (pSpec &&                                                                                \
        zub::loadElement(reinterpret_cast<const uint32_t*>(pSpec)) != zub::warp::plainAffineId) \
      return zubErrSpecMismatch;                                                                \
    return zub::warp::warpAffine<zub::warp::Method::method, T, channels>(                       \
        pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);                \
  }                                                                                             \
  extern "C" ZubResult largeName(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep,      \
                                 ZubRoiPointL dstRoiOffset, ZubRoiSizeL dstRoiSize,             \
                                 const ZubWarpSpec* pSpec, uint8_t* pBuffer) {                  \
    if (pSpec &&                                                                                \
        zub::loadElement(reinterpret_cast<const uint32_t*>(pSpec)) != zub::warp::largeAffineId) \
      return zubErrSpecMismatch;                                                                \
    return zub::warp::warpAffine<zub::warp::Method::method, T, channels>(                       \
        pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);                \
  }
