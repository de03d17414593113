// The separable path of an affine warp without rotation or shear: per destination row and column,
// a source index and its weights, over a rectangle of the destination.
#pragma once

#include <optional>

#include "core/checked_size.hpp"
#include "warp/geometry/record.hpp"

namespace zub::warp {

/// Inclusive corners in the whole destination.
struct Corners {
  Index x0, y0, x1, y1;

  Index columns() const { return x1 - x0 + 1; }
  Index rows() const { return y1 - y0 + 1; }
};

/// Whether the transform, source to destination, is a scale and shift that the plan serves well.
bool owniWarpUseResizePlan(ZubDataType type, const Affine& forward, ZubInterpolation interpolation);

/// The destination pixels whose interpolation window lies inside the source, as far as the side
/// flags of the border say that the neighbours are there.
std::optional<Corners> owniWarpResizeRect(Size src, Size dst, const Affine& forward,
                                          ZubInterpolation interpolation, u32 border);

/// The destination pixels that a source box reaches, rounded outward, within `bounds`.
std::optional<Corners> owniWarpResizeRectOuter(const Box& source, Corners bounds,
                                               const Affine& forward);

/// The destination pixels whose source position lies among the source's pixel centres.
std::optional<Corners> owniWarpResizeRectInner(Size src, Corners bounds, const Affine& forward);

/// The bytes of a plan over `rect`, and of the scratch that building it takes.
struct PlanBytes {
  CheckedSize plan, scratch;
};
std::optional<PlanBytes> owniWarpResizePlanSize(Corners rect, ZubInterpolation interpolation);

/// Write a plan at `at`, which need not be aligned and has the room that the query reported.
void owniWarpLinearResizePlan(Size src, Corners rect, const Affine& forward, u32 border,
                              ZubWarpResizePlan* at);
void owniWarpCubicResizePlan(Size src, Corners rect, const Affine& forward, u32 border, f32 b,
                             f32 c, ZubWarpResizePlan* at, u8* scratch);

}  // namespace zub::warp
