// The warp specification record, which the Init functions write at the caller's address and every
// warp call reads. Its fixed part is followed by the tables that its pointers reach.
#pragma once

#include <cstring>

#include "warp/geometry/region.hpp"
#include "zubip/warp.h"

/// A plain copy: the identity with a whole-pixel shift.
struct ZubWarpExactShift {
  int64_t dstX0, dstY0, dstX1, dstY1;  ///< The covered destination pixels; may be empty.
  int32_t angle;                       ///< Degrees; 360 for no rotation.
  int32_t m00, m01, m10, m11;
  int32_t shiftX, shiftY;  ///< destination = source + shift
  int32_t backShiftX, backShiftY;
  int32_t srcLastX, srcLastY;
};

/// One axis of a scale and shift: source position s = (d - offset) * invScale.
struct ZubWarpResizeAxis {
  double invScale, offset;
  int32_t first, last;  ///< The destination coordinates that the tables cover.
  int32_t srcLen;
  int32_t* index;  ///< Linear: the left or upper tap. Cubic: the second of four taps.
  float* weights;  ///< Linear: one fraction per coordinate. Cubic: four weights.
  /// Linear with a constant border: the coordinates whose taps leave the source, before and
  /// after the first one whose taps lie inside.
  int32_t leadCount, tailCount;
};

/// The separable path of a transform without rotation or shear, over an inclusive rectangle.
struct ZubWarpResizePlan {
  ZubWarpResizeAxis yAxis, xAxis;
  int64_t rect[4];  ///< x0, y0, x1, y1
};

struct ZubWarpSpec {
  uint32_t specId;
  int32_t srcWidth, srcHeight;
  int32_t srcRoiX, srcRoiY, srcRoiWidth, srcRoiHeight;
  int32_t dstWidth, dstHeight;
  uint32_t direction, transformKind, dataType, interpolation;
  double coeffs[9];  ///< Destination to source, row-major.
  int32_t outerRowFirst, outerRowLast, innerRowFirst, innerRowLast;
  int32_t smoothEdge;
  double cubicB, cubicC;
  uint32_t borderType;
  double borderValue[4];
  int32_t numChannels;
  /// Per row, the first and last column. Null for an outer region that the border does not need.
  /// With a cubic replicate or constant border and one to three side flags, the inner region is
  /// the whole source's image: a pixel there whose window leaves the readable rectangle takes the
  /// edge rule.
  zub::warp::Span* outerRanges;
  zub::warp::Span* innerRanges;
  int32_t initStatus;
  ZubWarpResizePlan* resizePlan;
  int32_t srcRoiGiven;
  ZubWarpExactShift* exactShift;
  double edgeQuad[8];
  int32_t edgeQuadOrientation;
};

namespace zub::warp {

/// Identifiers: affine records of the 32-bit and of the `_L` functions, which do not mix, and
/// perspective records made from quadrilaterals.
inline constexpr u32 plainAffineId = 0x4B617394, largeAffineId = 0x4B617395,
                     plainPerspectiveId = 0x4B617396, largePerspectiveId = 0x4B617397;

inline constexpr Index fixedBytes = sizeof(ZubWarpSpec);

/// A record with every byte zero, padding included, since the bytes that no field receives are a
/// part of what a caller sees.
template <class Record>
void clearBytes(Record& record) {
  std::memset(static_cast<void*>(&record), 0, sizeof record);
}

/// The record at an address that need not be aligned, copied in or out whole.
inline ZubWarpSpec readSpec(const void* block) {
  return loadElement(static_cast<const ZubWarpSpec*>(block));
}
inline void writeSpec(void* block, const ZubWarpSpec& spec) {
  storeElement(static_cast<ZubWarpSpec*>(block), spec);
}

}  // namespace zub::warp
