// The records of area averaging, plain and with the picture moved by a part of a pixel.
#include <cmath>

#include "core/checks.hpp"
#include "core/export.hpp"
#include "resize/record.hpp"
#include "resize/super/period.hpp"

namespace zub::resize {
namespace {

constexpr Index weightAlignment = 32;

/// The part of source pixel floor(o) that the footprint of destination pixel 0 covers, where
/// o = -shift * srcLen / dstLen; 0 when o is whole.
f64 firstCoverOf(f64 shift, const ZubResizeAxis& axis) {
  const f64 start = -shift * f64(axis.srcLen) / f64(axis.dstLen);
  const f64 t = std::trunc(start) - start;
  return t < 0 ? t + 1.0 : t;
}

/// Places the four tables and fills them; an axis of equal lengths, unmoved, has one entry.
void fillTables(NewRecord& record, const f64 (&cover)[2]) {
  ZubResizeAxis* const axes[2] = {&record.spec.axisY, &record.spec.axisX};
  for (int i = 0; i < 2; ++i) {
    ZubResizeAxis& axis = *axes[i];
    axis.taps = superTaps(axis.srcReduced, axis.dstReduced) + (std::fabs(cover[i]) > 0);
  }
  for (ZubResizeAxis* axis : axes) {
    axis->index = record.tables.take<s32>(Index{axis->dstReduced} * axis->taps, alignof(s32));
  }
  for (ZubResizeAxis* axis : axes) {
    axis->coef32f = record.tables.take<f32>(Index{axis->dstReduced} * axis->taps, weightAlignment);
  }
  for (int i = 0; i < 2; ++i) {
    ZubResizeAxis& axis = *axes[i];
    if (axis.srcLen == axis.dstLen && !(std::fabs(cover[i]) > 0)) {
      axis.index[0] = 0;
      axis.coef32f[0] = 1.0f;
    } else if (cover[i] == 0 || cover[i] != cover[i]) {
      owniResizeSuperAxisTable(axis.srcReduced, axis.dstReduced, axis.taps, axis.index,
                               axis.coef32f);
    } else {
      owniResizeSuperShiftAxisTable(axis.srcReduced, axis.dstReduced, axis.taps, cover[i],
                                    axis.index, axis.coef32f, axis.srcLen);
    }
  }
}

ZubResult checkSizes(Size src, Size dst) {
  if (const ZubResult status = checkLengths(src, dst)) return status;
  return isSmallerThan(src, dst) ? zubErrSize : zubOk;
}

ZubResult superInit(const Request& request, void* block) {
  if (!block) return zubErrNullPtr;
  if (const ZubResult status = checkSizes(request.src, request.dst)) return status;
  if (isTooBig(request)) return zubErrTooBig;
  const ZubDataType type = request.dataType;
  if (type != zubType8u && type != zubType16u && type != zubType16s && type != zubType32f)
    return zubErrDataType;
  NewRecord record = beginRecord(block, request);
  fillTables(record, {0.0, 0.0});
  return zubOk;
}

/// A shift too small to see counts as none. A NaN is kept, and moves the picture out of sight.
f64 keptShift(f64 shift) { return std::fabs(shift) < negligibleWeight ? 0.0 : shift; }

ZubResult superShiftInit(Size src, Size dst, ZubDataType type, f64 dx, f64 dy, ZubBorderType border,
                         u32 smoothEdge, s32 channels, void* block) {
  if (!block) return zubErrNullPtr;
  if (const ZubResult status = checkSizes(src, dst)) return status;
  if (border != zubBorderTransparent) return zubErrBorder;
  if (channels != 1 && channels != 3 && channels != 4) return zubErrNumChannels;
  NewRecord record = beginRecord(block, {plainId, src, dst, zubInterpSuper, type});
  ZubResizeSpec& spec = record.spec;
  spec.smoothEdge = smoothEdge;
  spec.shiftX = keptShift(dx);
  spec.shiftY = keptShift(dy);
  fillTables(record,
             {firstCoverOf(spec.shiftY, spec.axisY), firstCoverOf(spec.shiftX, spec.axisX)});
  return zubOk;
}

}  // namespace
}  // namespace zub::resize

using namespace zub;
using namespace zub::resize;

#define ZUB_SUPER_INIT(name)                                                                \
  extern "C" ZubResult name(ZubRoiSize srcSize, ZubRoiSize dstSize, ZubResizeSpec* pSpec) { \
    return superInit({plainId, srcSize, dstSize, zubInterpSuper, zubType8u}, pSpec);        \
  }

#define ZUB_SUPER_SHIFT_INIT(name, T)                                                             \
  extern "C" ZubResult name(ZubRoiSize srcSize, ZubRoiSize dstSize, double dx, double dy,         \
                            ZubBorderType border, const T*, uint32_t smoothEdge, int numChannels, \
                            ZubResizeSpec* pSpec) {                                               \
    return superShiftInit(srcSize, dstSize, dataTypeOf<T>, dx, dy, border, smoothEdge,            \
                          numChannels, pSpec);                                                    \
  }

extern "C" ZubResult zubiResizeSuperInit_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                           ZubDataType dataType, ZubResizeSpec* pSpec) {
  return superInit({largeId, srcSize, dstSize, zubInterpSuper, dataType}, pSpec);
}

// The record does not depend on the element type, and each of these records 8u.
ZUB_SUPER_INIT(zubiResizeSuperInit_8u)
ZUB_SUPER_INIT(zubiResizeSuperInit_16u)
ZUB_SUPER_INIT(zubiResizeSuperInit_16s)
ZUB_SUPER_INIT(zubiResizeSuperInit_32f)

ZUB_SUPER_SHIFT_INIT(zubiResizeSuperShiftInit_8u, u8)
ZUB_SUPER_SHIFT_INIT(zubiResizeSuperShiftInit_16u, u16)
ZUB_SUPER_SHIFT_INIT(zubiResizeSuperShiftInit_16s, s16)
ZUB_SUPER_SHIFT_INIT(zubiResizeSuperShiftInit_32f, f32)
