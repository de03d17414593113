#include "warp/geometry/resize_plan.hpp"

#include <limits>

#include "core/arena.hpp"
#include "core/fp_control.hpp"
#include "resize/weights.hpp"

namespace zub::warp {
namespace {

constexpr f64 eps = tolerance;

struct Span64 {
  Index first, last;
};

/// One axis of the forward map: source coordinate u goes to scale u + offset.
struct AxisMap {
  f64 scale, offset;
  f64 at(f64 u) const { return scale * u + offset; }
};
AxisMap xOf(const Affine& f) { return {f.c[0][0], f.c[0][2]}; }
AxisMap yOf(const Affine& f) { return {f.c[1][1], f.c[1][2]}; }

/// The destination coordinates between the images of two source coordinates.
std::optional<Span64> destinationBetween(AxisMap map, f64 low, f64 high, Index first, Index last) {
  f64 a = map.at(low), b = map.at(high);
  if (!(map.scale > 0)) std::swap(a, b);
  const Index from = std::max(first, clampedIndex(ownCeil_64f(a - eps), first, last + 1));
  const Index to = std::min(last, clampedIndex(ownFloor_64f(b + eps), first - 1, last));
  if (from > to) return {};
  return Span64{from, to};
}

std::optional<Corners> rectBetween(const Affine& f, const Box& source, Corners bounds) {
  const auto x = destinationBetween(xOf(f), source.left, source.right, bounds.x0, bounds.x1);
  const auto y = destinationBetween(yOf(f), source.top, source.bottom, bounds.y0, bounds.y1);
  if (!x || !y) return {};
  return Corners{x->first, y->first, x->last, y->last};
}

Corners wholeOf(Size dst) { return {0, 0, dst.width - 1, dst.height - 1}; }

/// The first and last source tap that a cubic window may start from, by the side flags.
struct CubicReach {
  Index low, high;
};
CubicReach cubicReach(Index len, u32 border, u32 lowFlag, u32 highFlag) {
  return {(border & lowFlag) ? 0 : 1, len - 3 + ((border & highFlag) ? 1 : 0)};
}

/// Positions on one axis: s = (d - offset) invScale for each destination coordinate d.
template <class Visit>
void forEachPosition(const ZubWarpResizeAxis& axis, Visit visit) {
  for (Index d = axis.first; d <= axis.last; ++d)
    visit(d - axis.first, (f64(d) - axis.offset) * axis.invScale);
}

/// The source index and fraction of a position, pinned to [low, high]. The comparisons are made in
/// double, so that a position beyond the reach of 32 bits takes the near edge. A position that is
/// not a number, (d - offset) times an infinite inverse scale, takes the low edge.
struct Tap {
  s32 index;
  f32 fraction;
};
Tap pinned(f64 s, Index low, Index high) {
  if (!(s >= f64(low))) return {s32(low), 0};
  if (s >= f64(high + 1)) return {s32(high), 1};
  const f64 whole = s < 0 ? -ownFloor_64f(-s) : ownFloor_64f(s);  // truncation
  return {s32(whole), f32(s - whole)};
}

void setAxis(ZubWarpResizeAxis& axis, AxisMap map, Index first, Index last, Index srcLen) {
  axis.invScale = 1 / map.scale;
  axis.offset = map.offset;
  axis.first = s32(first);
  axis.last = s32(last);
  axis.srcLen = s32(srcLen);
}

/// Linear with a constant border: taps may leave the source, and those that do are counted.
void fillCountedAxis(ZubWarpResizeAxis& axis) {
  const Index len = axis.srcLen;
  bool metInside = false;
  forEachPosition(axis, [&](Index i, f64 s) {
    const f64 whole = ownFloor_64f(s);
    // A position that is not a number lies outside, before the source.
    const bool outside = !(s >= 0) || whole > f64(len - 2);
    if (outside) ++(metInside ? axis.tailCount : axis.leadCount);
    metInside |= !outside;
    Tap tap;
    if (!(s >= -1)) {
      tap = {-1, 0};
    } else if (whole > f64(len - 1)) {
      tap = {s32(len - 1), 1};
    } else {
      tap = {s32(whole), f32(s - whole)};
    }
    storeElement(axis.index + i, tap.index);
    storeElement(axis.weights + i, tap.fraction);
  });
}

/// Both taps inside the source: the edge pixels are repeated.
void fillPinnedAxis(ZubWarpResizeAxis& axis, Index low, Index high, f32* fractions) {
  forEachPosition(axis, [&](Index i, f64 s) {
    const Tap tap = pinned(s, low, high);
    storeElement(axis.index + i, tap.index);
    storeElement(fractions + i, tap.fraction);
  });
}

template <class T>
T* takeUnaligned(u8*& next, Index count) {
  T* const start = reinterpret_cast<T*>(next);
  next += count * Index{sizeof(T)};
  return start;
}

}  // namespace

bool owniWarpUseResizePlan(ZubDataType type, const Affine& forward,
                           ZubInterpolation interpolation) {
  if (!(forward.c[0][1] == 0 && forward.c[1][0] == 0)) return false;
  f64 least = std::numeric_limits<f64>::max();
  if (interpolation == zubInterpLinear &&
      (type == zubType16u || type == zubType16s || type == zubType32f))
    least = 0;
  if (interpolation == zubInterpCubicBC && type != zubType64f) least = 2.0 / 3.0;
  return std::min(ownAbs_64f(forward.c[0][0]), ownAbs_64f(forward.c[1][1])) >= least;
}

std::optional<Corners> owniWarpResizeRect(Size src, Size dst, const Affine& forward,
                                          ZubInterpolation interpolation, u32 border) {
  Box source = {0, 0, f64(src.width - 2), f64(src.height - 2)};
  if (interpolation == zubInterpCubicBC) {
    // A side whose neighbours are in memory lends the window its pixels.
    const auto side = [&](u32 flag, f64 inMemory, f64 otherwise) {
      return f64((border & flag) ? inMemory : otherwise);
    };
    const f64 w = f64(src.width), h = f64(src.height);
    source = {side(zubBorderInMemLeft, 0, 1), side(zubBorderInMemTop, 0, 1),
              side(zubBorderInMemRight, w - 1, w - 3), side(zubBorderInMemBottom, h - 1, h - 3)};
  }
  return rectBetween(forward, source, wholeOf(dst));
}

std::optional<Corners> owniWarpResizeRectInner(Size src, Corners bounds, const Affine& forward) {
  return rectBetween(forward, boxOf(src), bounds);
}

std::optional<Corners> owniWarpResizeRectOuter(const Box& source, Corners bounds,
                                               const Affine& forward) {
  const auto outward = [](AxisMap map, f64 low, f64 high, Index first,
                          Index last) -> std::optional<Span64> {
    f64 a = map.at(low), b = map.at(high);
    if (!(map.scale > 0)) std::swap(a, b);
    const Index from = std::max(first, clampedIndex(ownFloor_64f(a + eps), first, last + 1));
    const Index to = std::min(last, clampedIndex(ownCeil_64f(b - eps), first - 1, last));
    if (from > to) return {};
    return Span64{from, to};
  };
  const auto x = outward(xOf(forward), source.left, source.right, bounds.x0, bounds.x1);
  const auto y = outward(yOf(forward), source.top, source.bottom, bounds.y0, bounds.y1);
  if (!x || !y) return {};
  return Corners{x->first, y->first, x->last, y->last};
}

std::optional<PlanBytes> owniWarpResizePlanSize(Corners rect, ZubInterpolation interpolation) {
  const auto to32 = [](Index n) { return ((n - 1) & ~Index{31}) + 32; };
  const Index rows = rect.rows(), columns = rect.columns();
  const CheckedSize padded = CheckedSize(to32(rows)) + to32(columns);
  constexpr Index header = sizeof(ZubWarpResizePlan), slack = 64;
  PlanBytes bytes;
  if (interpolation == zubInterpCubicBC) {
    const auto weightBytes = [](Index n) { return (CheckedSize(n) * 16 + 508) / 128 * 128; };
    bytes = {weightBytes(rows) + weightBytes(columns) + padded * 4 + header + slack, padded * 4};
  } else {
    bytes = {padded * 8 + header + slack, 0};
  }
  constexpr Index largest = 0x7FFFFFBE;
  if (!bytes.plan.fits() || !bytes.scratch.fits() || bytes.plan.value() > largest ||
      bytes.scratch.value() > largest)
    return {};
  return PlanBytes{bytes.plan + 64, bytes.scratch + 64};
}

void owniWarpLinearResizePlan(Size src, Corners rect, const Affine& forward, u32 border,
                              ZubWarpResizePlan* at) {
  ZubWarpResizePlan plan;
  clearBytes(plan);
  setAxis(plan.yAxis, yOf(forward), rect.y0, rect.y1, src.height);
  setAxis(plan.xAxis, xOf(forward), rect.x0, rect.x1, src.width);
  u8* next = reinterpret_cast<u8*>(at) + sizeof(ZubWarpResizePlan);
  plan.yAxis.index = takeUnaligned<s32>(next, rect.rows());
  plan.xAxis.index = takeUnaligned<s32>(next, rect.columns());
  plan.yAxis.weights = takeUnaligned<f32>(next, rect.rows());
  plan.xAxis.weights = takeUnaligned<f32>(next, rect.columns());
  for (ZubWarpResizeAxis* axis : {&plan.yAxis, &plan.xAxis}) {
    if ((border & zubBorderModeMask) == zubBorderConstant) {
      fillCountedAxis(*axis);
    } else {
      fillPinnedAxis(*axis, 0, axis->srcLen - 2, axis->weights);
    }
  }
  plan.rect[0] = rect.x0, plan.rect[1] = rect.y0, plan.rect[2] = rect.x1, plan.rect[3] = rect.y1;
  storeElement(at, plan);
}

void owniWarpCubicResizePlan(Size src, Corners rect, const Affine& forward, u32 border, f32 b,
                             f32 c, ZubWarpResizePlan* at, u8* scratch) {
  withFlushToZero([&] {
    ZubWarpResizePlan plan;
    clearBytes(plan);
    setAxis(plan.yAxis, yOf(forward), rect.y0, rect.y1, src.height);
    setAxis(plan.xAxis, xOf(forward), rect.x0, rect.x1, src.width);
    u8* next = reinterpret_cast<u8*>(at) + sizeof(ZubWarpResizePlan);
    plan.yAxis.index = takeUnaligned<s32>(next, rect.rows());
    plan.xAxis.index = takeUnaligned<s32>(next, rect.columns());
    next = alignUp(next, 32);
    plan.yAxis.weights = takeUnaligned<f32>(next, 4 * rect.rows());
    next = alignUp(next, 32);
    plan.xAxis.weights = takeUnaligned<f32>(next, 4 * rect.columns());

    f32* const rowFractions = reinterpret_cast<f32*>(scratch);
    f32* const columnFractions = rowFractions + rect.rows();
    const CubicReach y = cubicReach(src.height, border, zubBorderInMemTop, zubBorderInMemBottom);
    const CubicReach x = cubicReach(src.width, border, zubBorderInMemLeft, zubBorderInMemRight);
    fillPinnedAxis(plan.yAxis, y.low, y.high, rowFractions);
    fillPinnedAxis(plan.xAxis, x.low, x.high, columnFractions);
    resize::owniResizeCubicCoef(columnFractions, rect.columns(), b, c, plan.xAxis.weights);
    resize::owniResizeCubicCoef(rowFractions, rect.rows(), b, c, plan.yAxis.weights);
    plan.rect[0] = rect.x0, plan.rect[1] = rect.y0, plan.rect[2] = rect.x1, plan.rect[3] = rect.y1;
    storeElement(at, plan);
    return 0;
  });
}

}  // namespace zub::warp
