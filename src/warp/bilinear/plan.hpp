// What a bilinear warp decides before it touches a pixel: the method that the source can carry,
// the clipped source region, the quadrilateral that the map makes of a rectangle, the rows and
// columns that the warp writes, and the size of the work buffer. The queries and the drivers run
// the same functions, so that a buffer of the queried size always holds what a warp puts in it.
#pragma once

#include "core/checked_size.hpp"
#include "warp/geometry/polygon.hpp"
#include "warp/geometry/solvers.hpp"

namespace zub::warp::bilinear {

inline constexpr u32 smoothEdgeBit = 0x80000000u;

/// The method in the low 31 bits of an interpolation argument.
constexpr int methodOf(int interpolation) { return int(u32(interpolation) & ~smoothEdgeBit); }
constexpr bool hasSmoothEdge(int interpolation) { return u32(interpolation) & smoothEdgeBit; }

/// Nearest, linear and Lagrange cubic; the forward affine path also takes Catmull-Rom.
constexpr bool isWarpMethod(int m) {
  return m == zubInterpNearest || m == zubInterpLinear || m == zubInterpCubic;
}
constexpr bool isForwardAffineMethod(int m) { return isWarpMethod(m) || m == zubInterpCubicBC; }

/// The method that the whole source image can carry: a side of one pixel takes nearest, a side
/// below four turns Lagrange cubic into linear. Catmull-Rom clamps its taps and stays.
constexpr int effectiveMethod(int m, Size src) {
  if (src.width == 1 || src.height == 1) return zubInterpNearest;
  if (m == zubInterpCubic && (src.width < 4 || src.height < 4)) return zubInterpLinear;
  return m;
}

/// A source region that starts beyond the image gives zubWarnRoiOutsideSource; any other is cut
/// to the image.
inline ZubResult clipSource(Size src, Rect& roi) {
  if (roi.x >= src.width || roi.y >= src.height) return zubWarnRoiOutsideSource;
  roi.width = std::min(roi.width, src.width - roi.x);
  roi.height = std::min(roi.height, src.height - roi.y);
  return zubOk;
}

/// Whether x c[0][0] + y c[0][1] and x c[1][0] + y c[1][1] are nearly dependent. Only the
/// affine terms of a bilinear map count.
inline bool isDegenerate(const Affine& a) {
  return nearlyEqual(a.c[0][0] * a.c[1][1], a.c[0][1] * a.c[1][0]);
}

/// The map without product terms, when both are zero (a NaN is not).
inline bool isAffine(const Bilinear& map) { return map.c[0][0] == 0 && map.c[1][0] == 0; }
inline Affine affinePart(const Bilinear& map) {
  return {{{map.c[0][1], map.c[0][2], map.c[0][3]}, {map.c[1][1], map.c[1][2], map.c[1][3]}}};
}

/// The rows of the destination that a warp writes, with the columns of each in the table.
struct Outline {
  Quad quad;  ///< in the destination
  bool clockwise;
  Span rows;
};

/// The pixels of `dst` inside a quadrilateral: zubErrCoefficients unless it is convex,
/// zubWarnNoIntersection if there are none. The table, if not null, gets their columns.
ZubResult outlineOf(const Quad& quad, Rect dst, Span* table, Outline& outline);

/// The forward warps once their method is checked: the source region, which must keep 2 by 2
/// pixels, and its image under the map.
ZubResult planForward(Size src, Rect& srcRoi, Rect dst, const Bilinear& map, Span* table,
                      Outline& outline);
/// The same for a map without product terms, which must be invertible.
ZubResult planForwardAffine(Size src, Rect& srcRoi, Rect dst, const Affine& map, Span* table,
                            Outline& outline);

/// The image of the clipped source region under the inverse of a destination-to-source map.
ZubResult planBackwardAffine(Rect srcRoi, Rect dst, const Affine& toSource, Span* table,
                             Outline& outline);

/// The quadrilateral warp's three ways.
enum class QuadPath {
  destinationRect,  ///< the destination is an upright rectangle: one backward bilinear map
  sourceRect,       ///< the source is an upright rectangle inside the region: one inverse
  general,          ///< an inverse into the unit square, then a map out of it
};

struct QuadPlan {
  QuadPath path;
  Rect source;        ///< clipped
  bool sourceLeaves;  ///< a source vertex lies outside the clipped region
  bool destinationIsRect;
  Rect area;        ///< on the destination-rectangle path, the pixels written
  Outline outline;  ///< on the other paths
};

/// The quadrilateral warps once their method is checked. The table is written on the two paths
/// that have one.
ZubResult planQuad(Size src, Rect srcRoi, const Quad& srcQuad, Rect dst, const Quad& dstQuad,
                   Span* table, QuadPlan& plan);

/// Whether the vertices run top-left, top-right, bottom-right, bottom-left on an axis-aligned
/// rectangle.
bool isUprightRect(const Quad& q);
bool isRect(const Quad& q);

/// Work buffer sizes. `rows` is the number of rows written less one.
CheckedSize backwardBufferSize(Rect dst);
CheckedSize backwardAffineBufferSize(Rect dst, Index rows, int method);
CheckedSize forwardBufferSize(Rect dst, Index rows);
CheckedSize quadBufferSize(Rect dst, const QuadPlan& plan);

/// Where the forward warps keep their span table and maps.
inline Index forwardMapOffset(Index rows) { return 8 * (rows + 1); }
/// Where the quadrilateral warps keep their span table, after the maps.
inline Index quadTableOffset(Rect dst) { return roundUp(8 * dst.width, 256); }

}  // namespace zub::warp::bilinear
