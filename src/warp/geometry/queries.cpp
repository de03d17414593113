// The exported questions about coefficients.
#include "core/checks.hpp"
#include "warp/geometry/solvers.hpp"
#include "zubip/warp_geometry.h"

namespace zub::warp {
namespace {

template <class Transform>
using QuadQuery = ZubResult (*)(Rect, const Transform&, Quad&);

/// Writes describe(image of the rectangle), also where that image is degenerate.
template <class Transform, class Describe>
ZubResult describeImage(QuadQuery<Transform> query, Rect rect, void* output, const void* coeffs,
                        Describe describe) {
  if (anyNull(output, coeffs)) return zubErrNullPtr;
  Quad quad;
  const ZubResult status = query(rect, readAs<Transform>(coeffs), quad);
  if (status != zubErrSize) writeTo(output, describe(quad));
  return status;
}

template <class Transform>
ZubResult getQuad(QuadQuery<Transform> query, Rect rect, void* quad, const void* coeffs) {
  return describeImage(query, rect, quad, coeffs, [](const Quad& image) { return image; });
}

template <class Transform>
ZubResult getBound(QuadQuery<Transform> query, Rect rect, void* bound, const void* coeffs) {
  return describeImage(query, rect, bound, coeffs, owniGetQuadBound);
}

bool isParallelogram(const Quad& q) {
  const auto parallel = [](Vertex u, Vertex v) { return nearlyEqual(u.y * v.x, v.y * u.x); };
  return parallel(q[1] - q[0], q[3] - q[2]) && parallel(q[0] - q[3], q[2] - q[1]);
}

template <class Transform>
ZubResult getTransform(Transform (*solve)(const Box&, const Quad&), Rect rect, const void* vertices,
                       void* coeffs) {
  if (anyNull(vertices, coeffs)) return zubErrNullPtr;
  if (isBadRect(rect)) return zubErrSize;
  const Quad quad = readAs<Quad>(vertices);
  if (!isConvex(quad)) return zubErrQuad;
  const Box box = boxOf(rect);
  if (!box.hasArea()) return zubErrRect;
  writeTo(coeffs, solve(box, quad));
  return isOneOf<Transform, Affine> && !isParallelogram(quad) ? zubWarnNotParallelogram : zubOk;
}

/// Source columns or rows. Their sums cannot wrap, since each number is limited to `farthest`.
struct Extent {
  static constexpr Index farthest = Index{1} << 60;

  Index start, length;

  /// The pixels around an interval, with a margin for its rounding.
  static Extent around(f64 low, f64 high) {
    constexpr f64 margin = 1e-7;
    const Index first = clampedIndex(ownFloor_64f(low - margin), -farthest, farthest);
    const Index last = clampedIndex(ownCeil_64f(high + margin), -farthest, farthest);
    return {first, last - first + 1};
  }
};

/// The part of `reached` inside the source, widened to at least `least` pixels where there is room.
std::optional<Extent> fitIntoSource(Extent reached, Index least, Index srcLen) {
  srcLen = std::clamp(srcLen, -Extent::farthest, Extent::farthest);
  Index start = std::max<Index>(reached.start, 0);
  Index length = std::min(reached.start + reached.length, srcLen) - start;
  if (length < 1) length = least;
  if (start + length > srcLen) start = std::max<Index>(srcLen - length, 0);
  if (length <= least) {
    const Index lastStart = srcLen - least;
    const bool endsAtEdge = lastStart >= 0 && lastStart <= start;
    start = endsAtEdge ? lastStart : std::max<Index>(start - (least - length), 0);
    length = std::min(least, srcLen);
    if (start + length > srcLen) return {};
  }
  return Extent{start, std::min(srcLen - start, length)};
}

template <class RoiRect>
ZubResult getAffineSrcRoi(Size src, const void* coeffs, ZubWarpDirection direction, Point offset,
                          Size size, RoiRect* srcRoi) {
  if (isOneOf<RoiRect, ZubRoiRect> && !srcRoi) return zubErrNullPtr;
  if (exceedsLongestSide(size)) return zubErrTooBig;
  if (anyNull(srcRoi, coeffs)) return zubErrNullPtr;
  if (offset.x < 0 || offset.y < 0) return zubErrOutOfRange;
  if (isEmpty(size)) return zubErrSize;
  if (isBadDirection(direction)) return zubErrDirection;
  const Affine given = readAs<Affine>(coeffs);
  const std::optional<Affine> inverse = owniInvertAffine(given);
  if (!inverse || !isFinite(given)) return zubErrCoefficients;

  const Affine& backward = direction == zubWarpForward ? *inverse : given;
  const auto preimageOf = [&](Rect rect) {
    return owniGetQuadBound(owniAffineRectToQuad(backward, boxOf(rect)));
  };
  const Box tile = preimageOf({offset.x, offset.y, size.width, size.height});
  const Box pair = preimageOf({0, 0, 2, 2});
  const auto x = fitIntoSource(Extent::around(tile.left, tile.right),
                               Extent::around(pair.left, pair.right).length, src.width);
  const auto y = fitIntoSource(Extent::around(tile.top, tile.bottom),
                               Extent::around(pair.top, pair.bottom).length, src.height);
  if (!x || !y) return zubErrCoefficients;
  using Int = decltype(srcRoi->x);
  *srcRoi = {Int(x->start), Int(y->start), Int(x->length), Int(y->length)};
  return zubOk;
}

/// A rotation by an angle in degrees, exact for quarter turns.
struct Rotation {
  f64 degrees, cos, sin;

  explicit Rotation(f64 angle) {
    constexpr f64 turnsPerDegree = 0.002777777777777778, radiansPerDegree = 0.017453292519943295;
    constexpr Vertex quarterTurns[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const f64 turns = angle * turnsPerDegree;
    degrees = angle - (turns < 0 ? ownCeil_64f(turns) : ownFloor_64f(turns)) * 360;
    if (degrees < 0) degrees += 360;
    for (int i = 0; i < 4; ++i) {
      if (degrees != 90 * i) continue;
      cos = quarterTurns[i].x;
      sin = quarterTurns[i].y;
      return;
    }
    cos = ownCos_64f(degrees * radiansPerDegree);
    sin = ownSin_64f(degrees * radiansPerDegree);
  }

  /// The shift that keeps a point in its place.
  Vertex shiftAbout(Vertex p) const {
    if (degrees == 0) return {0, 0};
    if (degrees == 90) return {p.x - p.y, p.y + p.x};
    if (degrees == 180) return p + p;
    if (degrees == 270) return {p.y + p.x, p.y - p.x};
    return {p.x - (cos * p.x + sin * p.y), (p.y - cos * p.y) + sin * p.x};
  }
};

ZubResult getRotateTransform(f64 angle, f64 xShift, f64 yShift, void* coeffs) {
  if (!ownIsFinite_64f(angle)) return zubErrOutOfRange;
  if (!coeffs) return zubErrNullPtr;
  const Rotation r(angle);
  writeTo(coeffs, Affine{{{r.cos, r.sin, xShift}, {-r.sin, r.cos, yShift}}});
  return zubOk;
}

ZubResult getRotateShift(Vertex centre, f64 angle, f64* xShift, f64* yShift) {
  if (anyNull(xShift, yShift)) return zubErrNullPtr;
  const Vertex shift = Rotation(angle).shiftAbout(centre);
  *xShift = shift.x;
  *yShift = shift.y;
  return zubOk;
}

}  // namespace
}  // namespace zub::warp

using namespace zub;
using namespace zub::warp;

#define ZUB_QUAD_QUERY(name, query, RoiRect, rows, columns)       \
  extern "C" ZubResult name(RoiRect srcRoi, double quad[4][2],    \
                            const double coeffs[rows][columns]) { \
    return getQuad(query, srcRoi, quad, coeffs);                  \
  }
#define ZUB_BOUND_QUERY(name, query, RoiRect, rows, columns)      \
  extern "C" ZubResult name(RoiRect srcRoi, double bound[2][2],   \
                            const double coeffs[rows][columns]) { \
    return getBound(query, srcRoi, bound, coeffs);                \
  }
#define ZUB_TRANSFORM_QUERY(name, solve, RoiRect, rows, columns)     \
  extern "C" ZubResult name(RoiRect srcRoi, const double quad[4][2], \
                            double coeffs[rows][columns]) {          \
    return getTransform(solve, srcRoi, quad, coeffs);                \
  }
#define ZUB_SRC_ROI(name, RoiSize, RoiPoint, RoiRect)                                              \
  extern "C" ZubResult name(RoiSize srcSize, const double coeffs[2][3],                            \
                            ZubWarpDirection direction, RoiPoint dstRoiOffset, RoiSize dstRoiSize, \
                            RoiRect* srcRoi) {                                                     \
    return getAffineSrcRoi(srcSize, coeffs, direction, dstRoiOffset, dstRoiSize, srcRoi);          \
  }
#define ZUB_ROTATE_TRANSFORM(name)                                                             \
  extern "C" ZubResult name(double angle, double xShift, double yShift, double coeffs[2][3]) { \
    return getRotateTransform(angle, xShift, yShift, coeffs);                                  \
  }
#define ZUB_ROTATE_SHIFT(name)                                                            \
  extern "C" ZubResult name(double xCenter, double yCenter, double angle, double* xShift, \
                            double* yShift) {                                             \
    return getRotateShift({xCenter, yCenter}, angle, xShift, yShift);                     \
  }

ZUB_QUAD_QUERY(zubiGetAffineQuad, owniGetAffineQuad, ZubRoiRect, 2, 3)
ZUB_QUAD_QUERY(zubiGetAffineQuad_L, owniGetAffineQuad, ZubRoiRectL, 2, 3)
ZUB_QUAD_QUERY(zubiGetPerspectiveQuad, owniGetPerspectiveQuad, ZubRoiRect, 3, 3)
ZUB_QUAD_QUERY(zubiGetBilinearQuad, owniGetBilinearQuad, ZubRoiRect, 2, 4)

ZUB_BOUND_QUERY(zubiGetAffineBound, owniGetAffineQuad, ZubRoiRect, 2, 3)
ZUB_BOUND_QUERY(zubiGetAffineBound_L, owniGetAffineQuad, ZubRoiRectL, 2, 3)
ZUB_BOUND_QUERY(zubiGetPerspectiveBound, owniGetPerspectiveQuad, ZubRoiRect, 3, 3)
ZUB_BOUND_QUERY(zubiGetBilinearBound, owniGetBilinearQuad, ZubRoiRect, 2, 4)

ZUB_TRANSFORM_QUERY(zubiGetAffineTransform, owniSolveAffineRectQuad, ZubRoiRect, 2, 3)
ZUB_TRANSFORM_QUERY(zubiGetAffineTransform_L, owniSolveAffineRectQuad, ZubRoiRectL, 2, 3)
ZUB_TRANSFORM_QUERY(zubiGetPerspectiveTransform, owniSolvePerspectiveRectQuad, ZubRoiRect, 3, 3)
ZUB_TRANSFORM_QUERY(zubiGetBilinearTransform, owniSolveBilinearRectQuad, ZubRoiRect, 2, 4)

ZUB_SRC_ROI(zubiGetAffineSrcRoi, ZubRoiSize, ZubRoiPoint, ZubRoiRect)
ZUB_SRC_ROI(zubiGetAffineSrcRoi_L, ZubRoiSizeL, ZubRoiPointL, ZubRoiRectL)

ZUB_ROTATE_TRANSFORM(zubiGetRotateTransform)
ZUB_ROTATE_TRANSFORM(zubiGetRotateTransform_L)
ZUB_ROTATE_SHIFT(zubiGetRotateShift)
ZUB_ROTATE_SHIFT(zubiGetRotateShift_L)
