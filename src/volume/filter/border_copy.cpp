/*
 * Copies a volume into one at least as large and fills the margin around it, with a constant or
 * with voxels of the source. The exported functions, stamped out by two macros, pass typed
 * arguments to one template, which checks them and then goes on in bytes. From there the work runs
 * plane by plane: each destination plane is matched to a source plane, whose rows and columns get
 * their border from the two-dimensional copy. In constant mode, planes in front of and behind the
 * source are filled directly.
 */
#include "volume/filter/border_copy.hpp"

#include <cstring>

#include "core/checks.hpp"
#include "volume/export.hpp"
#include "zubip/volume.h"

namespace zub {
namespace {

void fillPlane(Image<u8> plane, Size size, int voxelBytes, const void* value) {
  u8* first = plane.row(0);
  // Only the first row is built voxel by voxel; the others are copies of it. memcpy takes a voxel
  // of any size and needs no alignment. The plane must have at least one row.
  for (Index x = 0; x < size.width; ++x) std::memcpy(first + x * voxelBytes, value, voxelBytes);
  for (Index y = 1; y < size.height; ++y)
    std::memcpy(plane.row(y), first, size_t(size.width) * voxelBytes);
}

/// The source plane that destination plane z shows, or -1 for a constant plane.
Index sourcePlane(Index z, Index front, Index depth, ZubBorderType mode) {
  const Index s = z - front;
  if (s >= 0 && s < depth) return s;
  if (mode == zubBorderConstant) return -1;
  // A depth of 1 has nothing to mirror, and its period below would be 0, a division by zero.
  if (mode == zubBorderReplicate || depth == 1) return s < 0 ? 0 : depth - 1;
  // Mirrors without repeating the end planes. With a depth of 4 the period is 6: s = 4 shows plane
  // 2, and s = -1 gives r = 5 and so plane 1.
  const Index period = 2 * depth - 2;
  Index r = s % period;
  // The remainder takes the sign of s in C++, so a plane in front of the source gives a negative
  // r.
  if (r < 0) r += period;
  return r < depth ? r : period - r;
}

}  // namespace

// Checks nothing itself: the source has to fit at the offset within the destination, and neither
// may be empty. A constant fill needs a value of voxelBytes bytes.
void copyVolumeBorder(Volume<const u8> src, VolSize srcSize, Volume<u8> dst, VolSize dstSize,
                      VolOffset offset, int voxelBytes, BorderFill fill) {
  // The margins within a plane are the same at every depth, so they are worked out once.
  const Margins margins =
      Margins::within(dstSize.plane(), {offset.left, offset.top}, srcSize.plane());
  const PixelFormat format{voxelBytes};
  for (Index z = 0; z < dstSize.depth; ++z) {
    const Index s = sourcePlane(z, offset.front, srcSize.depth, fill.mode);
    if (s < 0)
      fillPlane(dst.plane(z), dstSize.plane(), voxelBytes, fill.value);
    else
      copyWithBorder(src.plane(s), dst.plane(z), srcSize.plane(), margins, format, fill);
  }
}

namespace {

// Besides steps below 1, refuses a plane step shorter than a row step. Planes may still overlap if
// the plane step is less than a whole plane.
bool anyBadStep(Index srcPlaneStep, Index srcStep, Index dstPlaneStep, Index dstStep) {
  // A row step of 0 would leave every plane unwritten.
  return srcStep < 1 || dstStep < 1 || srcPlaneStep < srcStep || dstPlaneStep < dstStep;
}

template <class T>
ZubResult copyBorder(Volume<const T> src, VolSize srcSize, Volume<T> dst, VolSize dstSize,
                     Index top, Index left, Index front, BorderFill fill) {
  // The order of the checks decides which error a call with several faults gets: data pointers,
  // sizes, steps, negative margins, fill value, then the fit.
  if (isNull(src.data) || isNull(dst.data)) return zubErrNullPtr;
  if (srcSize.isEmpty() || dstSize.isEmpty()) return zubErrSize;
  if (anyBadStep(src.planeStep, src.rowStep, dst.planeStep, dst.rowStep)) return zubErrStep;
  if (top < 0 || left < 0 || front < 0) return zubErrSize;
  // Only the constant mode reads the value, so replication may come without one.
  if (fill.mode == zubBorderConstant && isNull(fill.value)) return zubErrNullPtr;
  // Differences of positive sizes cannot overflow, where a margin plus a size could.
  if (left > dstSize.width - srcSize.width || top > dstSize.height - srcSize.height)
    return zubErrSize;
  // The margins on the far sides aren't passed but follow from what is left. With depths 10 and 6
  // and a front of 3, one plane remains behind.
  if (front > dstSize.depth - srcSize.depth) return zubErrSize;
  // From here only the size of T matters, so signed, unsigned and floating voxels share one path
  // and are copied bit for bit.
  copyVolumeBorder(src.template as<u8>(), srcSize, dst.template as<u8>(), dstSize,
                   {left, top, front}, bytesOf<T>, fill);
  return zubOk;
}

}  // namespace
}  // namespace zub

using namespace zub;

// The types of steps, sizes and margins follow from the function's name, so a misspelt suffix
// would change the signature. pValue points to a single voxel.
#define ZUB_VOL_CONST_BORDER(name, T)                                                             \
  extern "C" ZubResult name(                                                                      \
      const T* pSrc, ZUB_VOL_INT(name) srcPlaneStep, ZUB_VOL_INT(name) srcStep,                   \
      ZUB_VOL_SIZE(name) srcVolume, T* pDst, ZUB_VOL_INT(name) dstPlaneStep,                      \
      ZUB_VOL_INT(name) dstStep, ZUB_VOL_SIZE(name) dstVolume, ZUB_VOL_INT(name) topBorderHeight, \
      ZUB_VOL_INT(name) leftBorderWidth, ZUB_VOL_INT(name) frontBorderDepth, const T* pValue) {   \
    return copyBorder<T>({pSrc, srcPlaneStep, srcStep}, volSizeOf(srcVolume),                     \
                         {pDst, dstPlaneStep, dstStep}, volSizeOf(dstVolume), topBorderHeight,    \
                         leftBorderWidth, frontBorderDepth, {zubBorderConstant, pValue});         \
  }

// Same as above without pValue: the fill holds only the mode, and the margin repeats the nearest
// source voxel.
#define ZUB_VOL_REPLICATE_BORDER(name, T)                                                         \
  extern "C" ZubResult name(                                                                      \
      const T* pSrc, ZUB_VOL_INT(name) srcPlaneStep, ZUB_VOL_INT(name) srcStep,                   \
      ZUB_VOL_SIZE(name) srcVolume, T* pDst, ZUB_VOL_INT(name) dstPlaneStep,                      \
      ZUB_VOL_INT(name) dstStep, ZUB_VOL_SIZE(name) dstVolume, ZUB_VOL_INT(name) topBorderHeight, \
      ZUB_VOL_INT(name) leftBorderWidth, ZUB_VOL_INT(name) frontBorderDepth) {                    \
    return copyBorder<T>({pSrc, srcPlaneStep, srcStep}, volSizeOf(srcVolume),                     \
                         {pDst, dstPlaneStep, dstStep}, volSizeOf(dstVolume), topBorderHeight,    \
                         leftBorderWidth, frontBorderDepth, {zubBorderReplicate});                \
  }

// Each voxel type appears twice, the _L form being the one with 64-bit steps and margins.
ZUB_VOL_CONST_BORDER(zubrCopyConstBorder_8u_C1V, uint8_t)
ZUB_VOL_CONST_BORDER(zubrCopyConstBorder_8u_C1V_L, uint8_t)
ZUB_VOL_CONST_BORDER(zubrCopyConstBorder_16u_C1V, uint16_t)
ZUB_VOL_CONST_BORDER(zubrCopyConstBorder_16u_C1V_L, uint16_t)
ZUB_VOL_CONST_BORDER(zubrCopyConstBorder_16s_C1V, int16_t)
ZUB_VOL_CONST_BORDER(zubrCopyConstBorder_16s_C1V_L, int16_t)
ZUB_VOL_CONST_BORDER(zubrCopyConstBorder_32f_C1V, float)
ZUB_VOL_CONST_BORDER(zubrCopyConstBorder_32f_C1V_L, float)
ZUB_VOL_CONST_BORDER(zubrCopyConstBorder_64f_C1V, double)
ZUB_VOL_CONST_BORDER(zubrCopyConstBorder_64f_C1V_L, double)
ZUB_VOL_REPLICATE_BORDER(zubrCopyReplicateBorder_8u_C1V, uint8_t)
ZUB_VOL_REPLICATE_BORDER(zubrCopyReplicateBorder_8u_C1V_L, uint8_t)
ZUB_VOL_REPLICATE_BORDER(zubrCopyReplicateBorder_16u_C1V, uint16_t)
ZUB_VOL_REPLICATE_BORDER(zubrCopyReplicateBorder_16u_C1V_L, uint16_t)
ZUB_VOL_REPLICATE_BORDER(zubrCopyReplicateBorder_16s_C1V, int16_t)
ZUB_VOL_REPLICATE_BORDER(zubrCopyReplicateBorder_16s_C1V_L, int16_t)
ZUB_VOL_REPLICATE_BORDER(zubrCopyReplicateBorder_32f_C1V, float)
ZUB_VOL_REPLICATE_BORDER(zubrCopyReplicateBorder_32f_C1V_L, float)
ZUB_VOL_REPLICATE_BORDER(zubrCopyReplicateBorder_64f_C1V, double)
ZUB_VOL_REPLICATE_BORDER(zubrCopyReplicateBorder_64f_C1V_L, double)
