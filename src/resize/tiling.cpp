// The queries that map a destination tile into the source, for every method.
#include <algorithm>

#include "core/checks.hpp"
#include "core/export.hpp"
#include "resize/entry.hpp"

namespace zub::resize {
namespace {

/// Keeps a shifted coordinate that should be whole from falling into the neighbouring pixel.
constexpr f64 coordinateTolerance = 1e-10;

/// How the positions of one axis map into the source.
class AxisMap {
 public:
  // A shift on either axis switches both axes to the shifted formulas, so an axis with shift 0
  // then stops using its table. Only area averaging looks at the shifts.
  AxisMap(const ZubResizeSpec& spec, const ZubResizeAxis& axis, f64 shift)
      : axis_(axis),
        shift_(shift),
        isSuper_(spec.interpolation == zubInterpSuper),
        isShifted_(isSuper_ && (spec.shiftX != 0 || spec.shiftY != 0)) {}

  /// The first source pixel of a run that starts at `first`.
  Index begin(Index first) const {
    // Position 0 starts at source pixel 0 whatever the shift. Elsewhere, with ratio 2 and shift
    // 0.5, position 3 gives (3 - 0.5) * 2 = 5; the tolerance keeps a result a hair below 5 from
    // being floored to 4.
    if (isShifted_) {
      if (first == 0) return 0;
      return insideSource(ownFloor_64f(scaled(f64(first) - shift_) + coordinateTolerance));
    }
    // The table covers one period, with `taps` entries for each phase, so the first entry of the
    // phase is moved by the source pixels of the whole periods before it. With 3 source to 2
    // destination pixels, position 3 is phase 1 of the period that starts at 3.
    if (isSuper_) return periodStart(first) + axis_.index[phaseOf(first) * axis_.taps];
    return Index(ownFloor_64f(scaled(f64(first))));
  }

  /// The number of source pixels under a run that lies in the destination.
  Index length(Index first, Index count) const {
    // Both ends are rounded separately, so a negative difference counts as an empty run.
    return std::max<Index>(end(first, count) - begin(first), 0);
  }

 private:
  // One past the last source pixel of the run. The count must be at least 1, since the table is
  // read at the position before `next`.
  Index end(Index first, Index count) const {
    if (isShifted_) {
      const f64 coordinate = scaled(f64(first) - shift_ + f64(count));
      return insideSource(ownCeil_64f(coordinate - coordinateTolerance));
    }
    const Index next = first + count;
    if (isSuper_) {
      // The entry before the next phase's first one is the last tap of the run. At a period
      // boundary there is no such entry, and the run ends where the new period starts: for 3 to 2,
      // next = 4 gives 6.
      const Index entries = phaseOf(next) * axis_.taps;
      return periodStart(next) + (entries == 0 ? 0 : axis_.index[entries - 1] + 1);
    }
    // Here the table has one entry for each destination position, not for each phase. A run that
    // reaches the destination's end takes in the source up to its last pixel.
    return next == axis_.dstLen ? axis_.srcLen : axis_.index[next - 1] + 1;
  }

  // Multiplies before dividing, so that a whole position is rounded only once, by the division.
  f64 scaled(f64 position) const { return position * axis_.srcReduced / axis_.dstReduced; }
  Index phaseOf(Index position) const { return position % axis_.dstReduced; }
  Index periodStart(Index position) const { return position / axis_.dstReduced * axis_.srcReduced; }

  /// A shift may be anything, so the limits are applied before the conversion. A NaN gives 0.
  Index insideSource(f64 coordinate) const {
    // The result may equal srcLen, which is a valid end; a run that begins there has length 0.
    return coordinate > 0 ? Index(std::min<f64>(coordinate, axis_.srcLen)) : 0;
  }

  // Refers into the spec, which must outlive the map.
  const ZubResizeAxis& axis_;
  f64 shift_;
  bool isSuper_, isShifted_;
};

AxisMap columnsOf(const ZubResizeSpec& spec) { return {spec, spec.axisX, spec.shiftX}; }
AxisMap rowsOf(const ZubResizeSpec& spec) { return {spec, spec.axisY, spec.shiftY}; }

template <class RoiPoint>
ZubResult getSrcOffset(u32 id, ZubDataType type, const void* block, Point dstOffset,
                       RoiPoint* srcOffset) {
  // Null pointers are refused before the header is read, and the offset is checked before it
  // indexes a table. On an error the output keeps its value.
  if (anyNull(block, srcOffset)) return zubErrNullPtr;
  const ZubResizeSpec& spec = headerOf(block);
  if (!queryAccepts(spec, id, type)) return zubErrSpecMismatch;
  if (!liesInDestination(spec, dstOffset)) return zubErrOutOfRange;

  const Point origin = owniResizeGetSrcOffset(spec, dstOffset);
  *srcOffset = {s32(origin.x), s32(origin.y)};
  return zubOk;
}

template <class RoiPoint, class RoiSize>
ZubResult owniResizeGetSrcRoi(u32 id, ZubDataType type, const void* block, Point dstOffset,
                              Size dstSize, RoiPoint* srcOffset, RoiSize* srcSize) {
  if (anyNull(block, srcOffset, srcSize)) return zubErrNullPtr;
  // An empty size is refused before getSrcOffset() can write, so a failing call leaves both
  // outputs alone.
  if (isEmpty(dstSize)) return zubErrSize;
  if (const ZubResult status = getSrcOffset(id, type, block, dstOffset, srcOffset)) return status;

  const ZubResizeSpec& spec = headerOf(block);
  // length() needs a run inside the destination, so the tile is clipped first. The outputs
  // describe the clipped tile, and the status returned at the end may be nonzero although both are
  // filled.
  const Rect tile = clippedTile(spec, dstOffset, dstSize);
  *srcSize = {s32(columnsOf(spec).length(tile.x, tile.width)),
              s32(rowsOf(spec).length(tile.y, tile.height))};
  return tileStatus(spec, dstSize);
}

}  // namespace

// Checks nothing: the caller must have made sure that the offset lies in the destination.
Point owniResizeGetSrcOffset(const ZubResizeSpec& spec, Point dstOffset) {
  return {columnsOf(spec).begin(dstOffset.x), rowsOf(spec).begin(dstOffset.y)};
}

}  // namespace zub::resize

using namespace zub;
using namespace zub::resize;

// The id comes from the spelling of the exported name, so renaming an entry also changes what
// queryAccepts() is given.
#define ZUB_RESIZE_GET_SRC_OFFSET(name, T)                                                \
  extern "C" ZubResult name(const ZubResizeSpec* pSpec, ZUB_RESIZE_POINT(name) dstOffset, \
                            ZUB_RESIZE_POINT(name) * pSrcOffset) {                        \
    return getSrcOffset(idOfExport(#name), dataTypeOf<T>, pSpec, dstOffset, pSrcOffset);  \
  }

#define ZUB_RESIZE_GET_SRC_ROI(name, T)                                                     \
  extern "C" ZubResult name(const ZubResizeSpec* pSpec, ZUB_RESIZE_POINT(name) dstOffset,   \
                            ZUB_SIZE(name) dstSize, ZUB_RESIZE_POINT(name) * pSrcOffset,    \
                            ZUB_SIZE(name) * pSrcRoiSize) {                                 \
    return owniResizeGetSrcRoi(idOfExport(#name), dataTypeOf<T>, pSpec, dstOffset, dstSize, \
                               pSrcOffset, pSrcRoiSize);                                    \
  }

ZUB_RESIZE_GET_SRC_OFFSET(zubiResizeGetSrcOffset_8u, u8)
ZUB_RESIZE_GET_SRC_OFFSET(zubiResizeGetSrcOffset_16u, u16)
ZUB_RESIZE_GET_SRC_OFFSET(zubiResizeGetSrcOffset_16s, s16)
ZUB_RESIZE_GET_SRC_OFFSET(zubiResizeGetSrcOffset_32f, f32)
ZUB_RESIZE_GET_SRC_OFFSET(zubiResizeGetSrcOffset_64f, f64)
ZUB_RESIZE_GET_SRC_OFFSET(zubiResizeGetSrcOffset_L, void)

ZUB_RESIZE_GET_SRC_ROI(zubiResizeGetSrcRoi_8u, u8)
ZUB_RESIZE_GET_SRC_ROI(zubiResizeGetSrcRoi_16u, u16)
ZUB_RESIZE_GET_SRC_ROI(zubiResizeGetSrcRoi_16s, s16)
ZUB_RESIZE_GET_SRC_ROI(zubiResizeGetSrcRoi_32f, f32)
ZUB_RESIZE_GET_SRC_ROI(zubiResizeGetSrcRoi_64f, f64)
ZUB_RESIZE_GET_SRC_ROI(zubiResizeGetSrcRoi_L, void)
