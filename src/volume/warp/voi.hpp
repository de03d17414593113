// The checks, trimming and fallback that the volume remap and warp share.
#pragma once

#include "volume/warp/samplers.hpp"

namespace zub::volume {

/// Sizes of the source, its VOI and the destination, in that order.
inline ZubResult checkVoiSizes(VolSize src, const ZubVolCuboid& voi, VolSize dst) {
  if (src.isEmpty()) return zubErrSize;
  if (voi.x < 0 || voi.width < 1 || voi.y < 0 || voi.height < 1 || voi.z < 0 || voi.depth < 1)
    return zubErrSize;
  if (dst.isEmpty()) return zubErrSize;
  return zubOk;
}

/// 1, 2 and the four cubic codes; the smooth-edge flag is refused.
constexpr bool isVolumeInterpolation(int code) {
  const unsigned value = unsigned(code);
  return value <= 7 && value != 0 && value != 3;
}

inline bool voiOutside(VolSize src, const ZubVolCuboid& voi) {
  return voi.x >= src.width || voi.y >= src.height || voi.z >= src.depth;
}

/// The VOI cut to the source, as inclusive bounds.
inline Bounds trimmedBounds(VolSize src, const ZubVolCuboid& voi) {
  const Index w = std::min<Index>(voi.width, src.width - voi.x);
  const Index h = std::min<Index>(voi.height, src.height - voi.y);
  const Index d = std::min<Index>(voi.depth, src.depth - voi.z);
  return {voi.x, int(voi.x + w - 1), voi.y, int(voi.y + h - 1), voi.z, int(voi.z + d - 1)};
}

/// Cubic needs four voxels on every axis of the source, linear two across.
inline int fallBack(VolSize src, int code) {
  if ((src.width < 4 || src.height < 4 || src.depth < 4) && code >= 4) code = 2;
  if (src.width == 1 || src.height == 1) code = 1;
  return code;
}

/// A byte step as whole elements, rounded down.
template <class T>
constexpr Index elementStep(int bytes) {
  return Index(bytes >> (sizeof(T) == 1 ? 0 : sizeof(T) == 2 ? 1 : 2));
}

}  // namespace zub::volume
