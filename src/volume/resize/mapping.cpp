/*
 * Validates resize arguments, turns a source region with its factors and shifts into the box of
 * destination voxels to write, and sizes the work buffer for such a box. resizeVolume calls
 * checkAndMapVolumeResize first and passes the mapped extents on to volumeResizeBufferSize, so the
 * sizing has to agree with what Resizer::run takes from its arena. The two extern "C" queries
 * reuse the same checks and rounding biases, and no state is kept between calls.
 */
#include "volume/resize/mapping.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "core/checked_size.hpp"
#include "zubip/volume.h"

namespace zub {
namespace {

bool badCuboid(const ZubVolCuboid& c) {
  return c.x < 0 || c.width < 1 || c.y < 0 || c.height < 1 || c.z < 0 || c.depth < 1;
}

// The test is written as !(factor > 0) so that NaN, which fails every ordering comparison, is
// refused along with zero and negative factors.
ZubResult checkFactors(const VolResizeFactors& f) {
  for (double factor : {f.xFactor, f.yFactor, f.zFactor})
    if (!(factor > 0) || !std::isfinite(factor)) return zubErrResizeFactor;
  // A shift that is not finite maps the volume nowhere meaningful.
  for (double shift : {f.xShift, f.yShift, f.zShift})
    if (!std::isfinite(shift)) return zubErrResizeFactor;
  return zubOk;
}

// The biases round a bound that lies on a voxel centre outwards at both ends: 2.5 becomes 2 as a
// start but 3 as an end, so voxel 2 is kept either way.
constexpr double startBias = 0.4999999999;
constexpr double endBias = 0.5000000001;

/// The written span of one axis, in double so that no bound wraps: [start, end).
struct Span {
  double start, end;
};

// Clips the scaled source extent to the destination extent before rounding. With sx = 1, sw = 4,
// factor 2.5, no shift and a roomy destination, the bounds 2.5 and 12.5 give [2, 13). Disjoint
// extents give end <= start, which the caller must test.
Span mapAxis(Index sx, Index sw, Index dx, Index dw, double factor, double shift) {
  const double start = std::trunc(std::max(double(sx) * factor + shift, double(dx)) + startBias);
  const double end =
      std::trunc(std::min(double(sx + sw) * factor + shift, double(dx + dw)) + endBias);
  return {start, end};
}

}  // namespace

// Anything let through here that is neither nearest nor linear gets the cubic buffer layout below,
// so a new mode needs more than a case label.
bool isResizeInterpolation(int interpolation) {
  switch (interpolation) {
    case zubInterpNearest:
    case zubInterpLinear:
    case zubInterpCubic:
    case zubInterpCubicBSpline:
    case zubInterpCubicBC:
    case zubInterpCubicB05C03: return true;
    default: return false;
  }
}

// Errors are reported ahead of warnings, and `map` is filled only on zubOk. `srcVoi` may already
// be trimmed when zubWarnNoOperation comes back. For plane lists, only the pointer to the list is
// tested, not its entries.
ZubResult checkAndMapVolumeResize(const void* src, ZubVolSize srcVolume, ZubVolCuboid& srcVoi,
                                  const void* dst, ZubVolCuboid dstVoi, VolResizeFactors f,
                                  int interpolation, const void* buffer, VolResizeMap& map) {
  if (!src || !dst || !buffer) return zubErrNullPtr;
  if (srcVolume.width < 1 || srcVolume.height < 1 || srcVolume.depth < 1) return zubErrSize;
  if (badCuboid(srcVoi) || badCuboid(dstVoi)) return zubErrSize;
  if (const ZubResult status = checkFactors(f); status != zubOk) return status;
  if (!isResizeInterpolation(interpolation)) return zubErrInterpolation;
  if (srcVoi.x >= srcVolume.width || srcVoi.y >= srcVolume.height || srcVoi.z >= srcVolume.depth)
    return zubWarnVoiOutsideSource;
  // The origin is known to lie inside the volume, so each difference is at least 1 and no origin +
  // extent sum can overflow: width 20 at x = 90 of 100 becomes 10.
  srcVoi.width = std::min(srcVoi.width, srcVolume.width - srcVoi.x);
  srcVoi.height = std::min(srcVoi.height, srcVolume.height - srcVoi.y);
  srcVoi.depth = std::min(srcVoi.depth, srcVolume.depth - srcVoi.z);

  const Span x = mapAxis(srcVoi.x, srcVoi.width, dstVoi.x, dstVoi.width, f.xFactor, f.xShift);
  const Span y = mapAxis(srcVoi.y, srcVoi.height, dstVoi.y, dstVoi.height, f.yFactor, f.yShift);
  const Span z = mapAxis(srcVoi.z, srcVoi.depth, dstVoi.z, dstVoi.depth, f.zFactor, f.zShift);
  // Tested in double before the casts, because the start of an empty span can be too large for
  // Index.
  if (!(x.end - x.start > 0) || !(y.end - y.start > 0) || !(z.end - z.start > 0))
    return zubWarnNoOperation;
  // Both bounds now lie inside the destination cuboid, so they fit its 32-bit coordinates.
  map.x0 = Index(x.start);
  map.y0 = Index(y.start);
  map.z0 = Index(z.start);
  map.width = Index(x.end) - map.x0;
  map.height = Index(y.end) - map.y0;
  map.depth = Index(z.end) - map.z0;
  // Inverts X = s * factor + shift. Factor 2 and shift 3 give inv 0.5 and offset -1.5, so
  // destination voxel 4 samples 4.5 * 0.5 - 0.5 - 1.5 = 0.25. Coordinates are relative to the
  // whole volume, not to `srcVoi`.
  map.invX = 1 / f.xFactor;
  map.invY = 1 / f.yFactor;
  map.invZ = 1 / f.zFactor;
  map.offsetX = -f.xShift * map.invX;
  map.offsetY = -f.yShift * map.invY;
  map.offsetZ = -f.zShift * map.invZ;
  return zubOk;
}

// No term may shrink as an extent grows: callers size the buffer for dstVoi, while resizeVolume
// recomputes the size for the mapped region inside it.
ZubResult volumeResizeBufferSize(Index width, Index height, Index depth, int interpolation,
                                 int* size) {
  const CheckedSize w = width, h = height, d = depth;
  const CheckedSize t = w.roundedUp(16) + h.roundedUp(16) + d.roundedUp(16);
  const CheckedSize u = t + w.roundedUp(64) + h.roundedUp(64) + d.roundedUp(64);
  const auto down = [](CheckedSize n, Index multiple) { return n / multiple * multiple; };
  CheckedSize bytes;
  if (interpolation == zubInterpNearest) {
    // Three 4-byte index tables padded to 64 bytes, plus 64 spare bytes for aligning the caller's
    // pointer: 100 x 50 x 20 gives 4 * (112 + 64 + 32) + 64 = 896.
    bytes = CheckedSize(4) * t + 64;
  } else if (interpolation == zubInterpLinear) {
    // The w * h term holds two float slices with rows padded to 64 elements; the cubic branch
    // holds four.
    bytes = CheckedSize(4) * u + down(CheckedSize(8) * w + 508, 256) +
            CheckedSize(8) * w.roundedUp(64) * h + down(CheckedSize(32) * (w + h) + 508, 256) + 64;
  } else {
    bytes = CheckedSize(4) * u + CheckedSize(16) * w.roundedUp(64) * h +
            CheckedSize(4) * down(CheckedSize(8) * w + 510, 128) +
            down(CheckedSize(512) * (w + h) + 1020, 256) + down(CheckedSize(16) * h + 1020, 256) +
            down(CheckedSize(16) * d + 1020, 256) + 64;
  }
  return reportSize(bytes, size);
}

}  // namespace zub

// Only the destination extents affect the size; `srcVoi` is merely validated.
extern "C" ZubResult zubrResizeGetBufSize(ZubVolCuboid srcVoi, ZubVolCuboid dstVoi, int nChannel,
                                          int interpolation, int* pSize) {
  using namespace zub;
  if (!pSize) return zubErrNullPtr;
  if (badCuboid(srcVoi) || badCuboid(dstVoi)) return zubErrSize;
  if (nChannel != 1) return zubErrNumChannels;
  if (!isResizeInterpolation(interpolation)) return zubErrInterpolation;
  return volumeResizeBufferSize(dstVoi.width, dstVoi.height, dstVoi.depth, interpolation, pSize);
}

extern "C" ZubResult zubrGetResizeCuboid(ZubVolCuboid srcVoi, ZubVolCuboid* pDstCuboid,
                                         double xFactor, double yFactor, double zFactor,
                                         double xShift, double yShift, double zShift,
                                         int interpolation) {
  using namespace zub;
  if (!pDstCuboid) return zubErrNullPtr;
  if (badCuboid(srcVoi)) return zubErrSize;
  const VolResizeFactors f{xFactor, yFactor, zFactor, xShift, yShift, zShift};
  if (const ZubResult status = checkFactors(f); status != zubOk) return status;
  if (!isResizeInterpolation(interpolation)) return zubErrInterpolation;
  // Unlike mapAxis, this clips only at zero, since no destination region is given. Origin 0,
  // extent 10, factor 1.5 and shift -2 give [0, 13).
  const auto axis = [](Index origin, Index extent, double factor, double shift) {
    return Span{std::max(std::trunc((shift + startBias) + double(origin) * factor), 0.0),
                std::trunc((shift + endBias) + double(origin + extent) * factor)};
  };
  const Span spans[] = {axis(srcVoi.x, srcVoi.width, xFactor, xShift),
                        axis(srcVoi.y, srcVoi.height, yFactor, yShift),
                        axis(srcVoi.z, srcVoi.depth, zFactor, zShift)};
  // An end beyond int32, or an infinite one, has no cuboid to report; an empty span that lies
  // wholly beyond int32 is such an end too.
  constexpr double largest = std::numeric_limits<int32_t>::max();
  // Infinite bounds make the difference NaN, which the second condition leaves to the next loop.
  // Separate loops let an empty axis win over an oversized one, whatever their order.
  for (const Span& s : spans)
    if (!(s.end - s.start > 0) && !(s.end > largest)) return zubWarnNoOperation;
  // Past this loop 0 <= start < end <= largest holds on each axis, so the casts fit.
  for (const Span& s : spans)
    if (s.end > largest) return zubErrTooBig;
  *pDstCuboid = {int32_t(spans[0].start),
                 int32_t(spans[1].start),
                 int32_t(spans[2].start),
                 int32_t(spans[0].end - spans[0].start),
                 int32_t(spans[1].end - spans[1].start),
                 int32_t(spans[2].end - spans[2].start)};
  return zubOk;
}
