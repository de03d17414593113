// The set-up that every volume resize shares: argument checks, the trimmed source volume of
// interest and the destination region that a call writes.
#pragma once

#include "core/element.hpp"
#include "zubip/types.h"

namespace zub {

/// How destination voxel X of an axis samples the source: s(X) = (X + 0.5) * inv - 0.5 + offset.
struct VolResizeMap {
  double invX, invY, invZ;
  double offsetX, offsetY, offsetZ;
  Index x0, y0, z0;
  Index width, height, depth;
};

struct VolResizeFactors {
  double xFactor, yFactor, zFactor, xShift, yShift, zShift;
};

bool isResizeInterpolation(int interpolation);

/// Checks a call, trims `srcVoi` to the volume and maps it. Anything but zubOk means: write
/// nothing.
ZubResult checkAndMapVolumeResize(const void* src, ZubVolSize srcVolume, ZubVolCuboid& srcVoi,
                                  const void* dst, ZubVolCuboid dstVoi, VolResizeFactors f,
                                  int interpolation, const void* buffer, VolResizeMap& map);

/// The bytes of work buffer for a destination of `width` x `height` x `depth` voxels.
ZubResult volumeResizeBufferSize(Index width, Index height, Index depth, int interpolation,
                                 int* size);

}  // namespace zub
