#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "core/fp_control.hpp"
#include "support/guarded_buffer.hpp"
#include "support/random.hpp"
#include "support/test_image.hpp"
#include "warp/bilinear/rows.hpp"
#include "warp/bilinear/smooth_edge.hpp"
#include "zubip/warp_bilinear.h"

namespace zub::test {
namespace {

template <class T>
using Warp = ZubResult (*)(const T*, ZubRoiSize, int, ZubRoiRect, T*, int, ZubRoiRect,
                           const double[2][4], int, u8*);
template <class T>
using QuadWarp = ZubResult (*)(const T*, ZubRoiSize, int, ZubRoiRect, const double[4][2], T*, int,
                               ZubRoiRect, const double[4][2], int, u8*);

constexpr int nearest = zubInterpNearest, linear = zubInterpLinear, cubic = zubInterpCubic,
              catmullRom = zubInterpCubicBC, smooth = zubInterpSmoothEdge;

using Coefficients = std::array<std::array<double, 4>, 2>;
using Vertices = std::array<std::array<double, 2>, 4>;

/// The plainest form of each method at a point of the source.
template <class T>
f64 sampleAt(const TestImage<T>& src, int method, bool truncatedNearest, f64 x, f64 y, int c) {
  const Index w = src.width(), h = src.height();
  const auto pixel = [&](Index i, Index j) {
    return f64(src(std::clamp<Index>(i, 0, w - 1), std::clamp<Index>(j, 0, h - 1), c));
  };
  if (method == nearest) {
    if (truncatedNearest) return pixel(Index(std::floor(x + 0.5)), Index(std::floor(y + 0.5)));
    return pixel(std::lrint(x), std::lrint(y));
  }
  if (method == linear) {
    const Index i = std::min<Index>(Index(std::floor(x)), w - 2);
    const Index j = std::min<Index>(Index(std::floor(y)), h - 2);
    const f64 fx = x - f64(i), fy = y - f64(j);
    return (pixel(i, j) * (1 - fx) + pixel(i + 1, j) * fx) * (1 - fy) +
           (pixel(i, j + 1) * (1 - fx) + pixel(i + 1, j + 1) * fx) * fy;
  }
  f64 sum = 0;
  if (method == cubic) {
    // Lagrange through four nodes, the window slid inward at the image's edge.
    const Index i0 = std::clamp<Index>(Index(std::floor(x)) - 1, 0, w - 4);
    const Index j0 = std::clamp<Index>(Index(std::floor(y)) - 1, 0, h - 4);
    const auto basis = [](f64 t, int k) {
      f64 v = 1;
      for (int m = 0; m < 4; ++m)
        if (m != k) v *= (t - m) / (k - m);
      return v;
    };
    for (int b = 0; b < 4; ++b)
      for (int a = 0; a < 4; ++a)
        sum += basis(x - f64(i0), a) * basis(y - f64(j0), b) * pixel(i0 + a, j0 + b);
    return sum;
  }
  // Catmull-Rom over replicated edge pixels.
  const auto weight = [](f64 t) {
    t = std::abs(t);
    return t < 1   ? 1.5 * t * t * t - 2.5 * t * t + 1
           : t < 2 ? -0.5 * t * t * t + 2.5 * t * t - 4 * t + 2
                   : 0.0;
  };
  const Index i = Index(std::floor(x)), j = Index(std::floor(y));
  for (Index b = j - 1; b <= j + 2; ++b)
    for (Index a = i - 1; a <= i + 2; ++a)
      sum += weight(x - f64(a)) * weight(y - f64(b)) * pixel(a, b);
  return sum;
}

/// Where a destination pixel's value comes from: a source point, no pixel (it keeps its value),
/// or too close to an edge to tell.
struct Expected {
  enum Kind { from, kept, unknown } kind;
  f64 x = 0, y = 0;
};
using Expectation = std::function<Expected(f64 x, f64 y)>;

/// A point of the clipped source box is written, one outside it kept.
Expected fromBox(f64 x, f64 y, Rect box, f64 margin = 1e-4) {
  const f64 left = box.x, top = box.y, right = box.x + box.width - 1,
            bottom = box.y + box.height - 1;
  if (x > left + margin && x < right - margin && y > top + margin && y < bottom - margin)
    return {Expected::from, x, y};
  if (x < left - margin || x > right + margin || y < top - margin || y > bottom + margin)
    return {Expected::kept};
  return {Expected::unknown};
}

/// Solves map(u, v) = (x, y) by Newton's method from (u0, v0).
template <class Map>
std::optional<std::pair<f64, f64>> solve(Map map, f64 x, f64 y, f64 u, f64 v) {
  for (int k = 0; k < 60; ++k) {
    const auto [fx, fy] = map(u, v);
    const f64 e = 1e-6;
    const auto [ux, uy] = map(u + e, v);
    const auto [vx, vy] = map(u, v + e);
    const f64 a = (ux - fx) / e, b = (vx - fx) / e, c = (uy - fy) / e, d = (vy - fy) / e;
    const f64 det = a * d - b * c, rx = x - fx, ry = y - fy;
    u += (d * rx - b * ry) / det, v += (a * ry - c * rx) / det;
    if (std::abs(rx) + std::abs(ry) < 1e-12) return std::pair{u, v};
  }
  return {};
}

std::pair<f64, f64> bilinearAt(const Coefficients& c, f64 x, f64 y) {
  return {c[0][0] * x * y + c[0][1] * x + c[0][2] * y + c[0][3],
          c[1][0] * x * y + c[1][1] * x + c[1][2] * y + c[1][3]};
}

/// The bilinear map of the unit square onto a quadrilateral.
std::pair<f64, f64> quadAt(const Vertices& q, f64 u, f64 v) {
  const auto along = [&](int axis) {
    return (1 - v) * ((1 - u) * q[0][axis] + u * q[1][axis]) +
           v * ((1 - u) * q[3][axis] + u * q[2][axis]);
  };
  return {along(0), along(1)};
}

/// The destination image: the region, with a margin of two pixels that must stay as it was.
template <class T>
struct Destination {
  TestImage<T> image;
  TestImage<T> before;
  ZubRoiRect roi;

  Destination(const Shape& shape, int channels)
      : image(shape.resized({shape.size.width + 4, shape.size.height + 4}), channels),
        before(image),
        roi{2, 2, int(shape.size.width), int(shape.size.height)} {}
};

/// Every pixel against its expectation, the margin against its old value.
template <class T>
testing::AssertionResult agrees(const TestImage<T>& src, const Destination<T>& dst, int method,
                                bool truncatedNearest, const Expectation& expected) {
  // 8u linear rounds down from weights of 14 bits.
  const f64 tolerance = isFloat<T> ? 2e-3 : method == linear ? 1.05 : 2;
  const ZubRoiRect r = dst.roi;
  return matchesBy(
      dst.image,
      [&](Index x, Index y, int c) -> f64 {
        const f64 old = f64(dst.before(x, y, c));
        if (x < r.x || y < r.y || x >= r.x + r.width || y >= r.y + r.height) return old;
        const Expected e = expected(f64(x), f64(y));
        if (e.kind == Expected::unknown) return NAN;
        if (e.kind == Expected::kept) return old;
        return sampleAt(src, method, truncatedNearest, e.x, e.y, c);
      },
      [&](f64 actual, f64 wanted) {
        if (!isFloat<T>) wanted = std::clamp<f64>(wanted, lowestOf<T>, highestOf<T>);
        return std::isnan(wanted) || std::abs(actual - wanted) <= tolerance;
      });
}

template <class T>
TestImage<T> sourceImage(int channels, Size size = {40, 30}) {
  TestImage<T> src({size, {.padded = true}}, channels);
  src.generate([](Index, Index, int) { return T(randomInt(0, 200)); });
  return src;
}

/// Runs a warp with a buffer of the queried size. Where the query reports no size, the warp must
/// report the same with a buffer of one byte.
template <class T>
ZubResult run(Warp<T> warp, const TestImage<T>& src, ZubRoiRect srcRoi, Destination<T>& dst,
              const Coefficients& c, int method, int direction) {
  const auto* coeffs = reinterpret_cast<const double(*)[4]>(c.data());
  int size = -1;
  const ZubResult query =
      zubiWarpBilinearGetBufferSize(src.size(), srcRoi, dst.roi, direction, coeffs, method, &size);
  GuardedBuffer buffer(query == zubOk ? size : 1);
  const ZubResult status = warp(src.data(), src.size(), src.step(), srcRoi, dst.image.data(),
                                dst.image.step(), dst.roi, coeffs, method, buffer.data());
  EXPECT_TRUE(query == zubOk || query == status) << query << " " << status;
  return status;
}

// Backward warps, with product terms and without, bounded by the source region and not: each
// pixel of the destination region against the method at its point, over the sweep's sizes.
template <class T>
void sweepBackward(const char* name, Warp<T> warp) {
  SCOPED_TRACE(name);
  const int channels = channelsOf(name).count;
  const TestImage<T> src = sourceImage<T>(channels);
  const ZubRoiRect region = {3, 2, 34, 60};  // columns 3 .. 36, rows 2 .. 29 once clipped
  const Rect clipped = {3, 2, 34, 28};
  const Coefficients maps[] = {
      {{{0.00051, 0.2013, 0.0107, 5.3}, {0.00023, 0.0109, 0.5011, 4.1}}},  // inside the region
      {{{0.0021, 0.9013, 0.1009, -1.3}, {-0.0011, 0.0507, 0.8011, 0.7}}},  // partly out
      {{{0, 0.3117, -0.0713, 1.9031}, {0, 0.1093, 0.7713, 0.4107}}},       // affine
  };
  for (const Coefficients& c : maps) {
    const bool affine = c[0][0] == 0;
    for (const int method : {nearest, linear, cubic}) {
      sweep(Steps::positive, [&](const Shape& shape) {
        Destination<T> dst(shape, channels);
        const ZubResult status = run(warp, src, region, dst, c, method | smooth, zubWarpBackward);
        // With product terms a region one pixel wide or high maps to a degenerate quadrilateral.
        if (!affine && (shape.size.width == 1 || shape.size.height == 1)) {
          EXPECT_EQ(status, zubErrCoefficients);
          return;
        }
        ASSERT_TRUE(status == zubOk || status == zubWarnNoIntersection) << status;
        EXPECT_TRUE(agrees(src, dst, method, affine, [&](f64 x, f64 y) {
          const auto [sx, sy] = bilinearAt(c, x, y);
          return fromBox(sx, sy, clipped);
        })) << method;
      });
    }
  }
}

TEST(WarpBilinearBack, SweepsEveryExport) {
  sweepBackward(NAMED(zubiWarpBilinearBack_8u_C1R));
  sweepBackward(NAMED(zubiWarpBilinearBack_8u_C3R));
  sweepBackward(NAMED(zubiWarpBilinearBack_8u_C4R));
  sweepBackward(NAMED(zubiWarpBilinearBack_16u_C1R));
  sweepBackward(NAMED(zubiWarpBilinearBack_16u_C3R));
  sweepBackward(NAMED(zubiWarpBilinearBack_16u_C4R));
  sweepBackward(NAMED(zubiWarpBilinearBack_32f_C1R));
  sweepBackward(NAMED(zubiWarpBilinearBack_32f_C3R));
  sweepBackward(NAMED(zubiWarpBilinearBack_32f_C4R));
}

// Forward warps: the pixels inside the image of the clipped source region take the method at
// the point that the inverse gives, the others keep their values.
template <class T>
void sweepForward(const char* name, Warp<T> warp) {
  SCOPED_TRACE(name);
  const int channels = channelsOf(name).count;
  const TestImage<T> src = sourceImage<T>(channels);
  const ZubRoiRect region = {2, 3, 20, 15};
  const Coefficients maps[] = {
      {{{0.01, 1.6, 0.3, -2}, {0.005, -0.2, 1.4, -3}}},
      {{{0, 1.6, 0.3, -2}, {0, -0.2, 1.4, -3}}},
      {{{0.02, 1.1, 0, 0}, {0, 0, 1.2, -2}}},  // the top and bottom edges stay parallel
  };
  for (const Coefficients& c : maps) {
    const bool affine = c[0][0] == 0 && c[1][0] == 0;
    for (const int method : {nearest, linear, cubic, catmullRom}) {
      if (method == catmullRom && !affine) continue;
      sweep(Steps::positive, [&](const Shape& shape) {
        Destination<T> dst(shape, channels);
        const ZubResult status = run(warp, src, region, dst, c, method, zubWarpForward);
        ASSERT_TRUE(status == zubOk || status == zubWarnNoIntersection) << status;
        EXPECT_TRUE(agrees(src, dst, method, affine, [&](f64 x, f64 y) -> Expected {
          const auto point = solve([&](f64 u, f64 v) { return bilinearAt(c, u, v); }, x, y, 10, 10);
          if (!point) return {Expected::unknown};
          return fromBox(point->first, point->second, Rect(region), 1e-6);
        })) << method;
      });
    }
  }
}

TEST(WarpBilinear, SweepsEveryExport) {
  sweepForward(NAMED(zubiWarpBilinear_8u_C1R));
  sweepForward(NAMED(zubiWarpBilinear_8u_C3R));
  sweepForward(NAMED(zubiWarpBilinear_8u_C4R));
  sweepForward(NAMED(zubiWarpBilinear_16u_C1R));
  sweepForward(NAMED(zubiWarpBilinear_16u_C3R));
  sweepForward(NAMED(zubiWarpBilinear_16u_C4R));
  sweepForward(NAMED(zubiWarpBilinear_32f_C1R));
  sweepForward(NAMED(zubiWarpBilinear_32f_C3R));
  sweepForward(NAMED(zubiWarpBilinear_32f_C4R));
}

template <class T>
ZubResult runQuad(QuadWarp<T> warp, const TestImage<T>& src, ZubRoiRect srcRoi,
                  const Vertices& from, Destination<T>& dst, const Vertices& to, int method) {
  const auto* s = reinterpret_cast<const double(*)[2]>(from.data());
  const auto* d = reinterpret_cast<const double(*)[2]>(to.data());
  int size = -1;
  const ZubResult query =
      zubiWarpBilinearQuadGetBufferSize(src.size(), srcRoi, s, dst.roi, d, method, &size);
  GuardedBuffer buffer(query == zubOk ? size : 1);
  const ZubResult status = warp(src.data(), src.size(), src.step(), srcRoi, s, dst.image.data(),
                                dst.image.step(), dst.roi, d, method, buffer.data());
  EXPECT_TRUE(query == zubOk || query == status) << query << " " << status;
  return status;
}

// Quadrilateral warps on each of their paths: a destination that is an upright rectangle, a
// source that is one, and neither, with the source quadrilateral inside the region and not.
template <class T>
void sweepQuad(const char* name, QuadWarp<T> warp) {
  SCOPED_TRACE(name);
  const int channels = channelsOf(name).count;
  const TestImage<T> src = sourceImage<T>(channels);
  const ZubRoiRect region = {1, 1, 36, 27};
  struct Case {
    Vertices from, to;
  } cases[] = {
      {{{{3, 4}, {30, 2}, {33, 25}, {5, 20}}}, {{{0, 1}, {60, 0.5}, {55, 4}, {2, 5}}}},
      {{{{3, 4}, {30, 2}, {33, 25}, {5, 20}}}, {{{1.5, 1.5}, {70, 1.5}, {70, 6}, {1.5, 6}}}},
      {{{{4, 3}, {30, 3}, {30, 20}, {4, 20}}}, {{{0, 1}, {60, 0.5}, {55, 4}, {2, 5}}}},
      {{{{-6, 4}, {30, 2}, {40, 29}, {5, 20}}}, {{{0, 1}, {60, 0.5}, {55, 4}, {2, 5}}}},
      {{{{-6, 4}, {30, 2}, {40, 29}, {5, 20}}}, {{{1.5, 1.5}, {70, 1.5}, {70, 6}, {1.5, 6}}}},
  };
  for (const Case& q : cases) {
    for (const int method : {nearest, linear, cubic}) {
      sweep(Steps::positive, [&](const Shape& shape) {
        Destination<T> dst(shape, channels);
        const ZubResult status = runQuad(warp, src, region, q.from, dst, q.to, method);
        ASSERT_TRUE(status == zubOk || status == zubWarnNoIntersection) << status;
        EXPECT_TRUE(agrees(src, dst, method, false, [&](f64 x, f64 y) -> Expected {
          const auto uv = solve([&](f64 u, f64 v) { return quadAt(q.to, u, v); }, x, y, 0.5, 0.5);
          if (!uv) return {Expected::unknown};
          const Expected inSquare = fromBox(uv->first, uv->second, {0, 0, 2, 2}, 1e-6);
          if (inSquare.kind != Expected::from) return inSquare;
          const auto [sx, sy] = quadAt(q.from, uv->first, uv->second);
          return fromBox(sx, sy, Rect(region));
        })) << method;
      });
    }
  }
}

TEST(WarpBilinearQuad, SweepsEveryExport) {
  sweepQuad(NAMED(zubiWarpBilinearQuad_8u_C1R));
  sweepQuad(NAMED(zubiWarpBilinearQuad_8u_C3R));
  sweepQuad(NAMED(zubiWarpBilinearQuad_8u_C4R));
  sweepQuad(NAMED(zubiWarpBilinearQuad_16u_C1R));
  sweepQuad(NAMED(zubiWarpBilinearQuad_16u_C3R));
  sweepQuad(NAMED(zubiWarpBilinearQuad_16u_C4R));
  sweepQuad(NAMED(zubiWarpBilinearQuad_32f_C1R));
  sweepQuad(NAMED(zubiWarpBilinearQuad_32f_C3R));
  sweepQuad(NAMED(zubiWarpBilinearQuad_32f_C4R));
}

/// Pointers to a caller's arrays of coefficients and vertices.
const double (*asCoefficients(const Coefficients& c))[4] {
  return reinterpret_cast<const double(*)[4]>(c.data());
}
const double (*asVertices(const Vertices& v))[2] {
  return reinterpret_cast<const double(*)[2]>(v.data());
}

struct StatusCase {
  ZubResult expected, actual;
  const char* what;
};

void expectStatuses(std::initializer_list<StatusCase> cases) {
  for (const StatusCase& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

// Each path checks in its own order; no failing call writes a pixel.
TEST(WarpBilinear, ChecksArgumentsInOrderOfEachPath) {
  const TestImage<u8> src({{8, 8}});
  TestImage<u8> dst({{8, 8}});
  const TestImage<u8> before(dst);
  u8 buffer[4096];
  const ZubRoiSize size = {8, 8};
  const ZubRoiRect whole = {0, 0, 8, 8}, outside = {8, 0, 4, 4};
  const Coefficients product = {{{0.01, 1, 0, 0}, {0, 0, 1, 0}}};
  const Coefficients flat = {{{0.01, 0, 0, 0}, {0, 0, 1, 0}}};  // no affine terms
  const Coefficients affine = {{{0, 1, 0, 0}, {0, 0, 1, 0}}};
  const Coefficients folded = {{{0, 1, 2, 0}, {0, 2, 4, 0}}};
  const Coefficients left = {{{0.01, 1, 0, -50}, {0, 0, 1, 0}}};
  const Coefficients productOnly = {{{1, 0, 0, 0}, {0, 0, 1, 0}}};  // x' = x y, y' = y
  const auto back = [&](const u8* s, ZubRoiSize sz, int step, ZubRoiRect sr, ZubRoiRect dr,
                        const Coefficients* c, int method) {
    return zubiWarpBilinearBack_8u_C1R(s, sz, step, sr, dst.data(), dst.step(), dr,
                                       c ? asCoefficients(*c) : nullptr, method, buffer);
  };
  const auto forward = [&](const u8* s, ZubRoiSize sz, int step, ZubRoiRect sr, ZubRoiRect dr,
                           const Coefficients* c, int method) {
    return zubiWarpBilinear_8u_C1R(s, sz, step, sr, dst.data(), dst.step(), dr,
                                   c ? asCoefficients(*c) : nullptr, method, buffer);
  };
  const u8* p = src.data();
  const int st = src.step();
  expectStatuses({
      {zubErrNullPtr, back(p, {0, 0}, 0, {-1, 0, 0, 0}, whole, nullptr, 3), "coefficients first"},
      {zubErrNullPtr, back(nullptr, size, 0, whole, whole, &product, 2), "backward pointers"},
      {zubErrSize, back(p, {0, 8}, 0, whole, whole, &product, 2), "source size"},
      {zubErrSize, back(p, size, 0, {-1, 0, 8, 8}, whole, &product, 2), "source region"},
      {zubErrSize, back(p, size, 0, whole, {0, 0, 0, 8}, &product, 2), "destination region"},
      {zubErrStep, back(p, size, 0, whole, whole, &product, 3), "step before method"},
      {zubErrInterpolation, back(p, size, st, whole, whole, &product, 3), "method 3"},
      {zubErrInterpolation, back(p, size, st, whole, whole, &product, 6), "no Catmull-Rom"},
      {zubErrInterpolation, back(p, size, st, whole, whole, &affine, 6), "nor without products"},
      {zubErrCoefficients, back(p, size, st, outside, whole, &flat, 2), "determinant first"},
      {zubWarnRoiOutsideSource, back(p, size, st, outside, whole, &product, 2), "outside"},
      {zubErrCoefficients, back(p, size, st, whole, {0, 0, 1, 8}, &product, 2), "flat image"},
      {zubWarnNoIntersection, back(p, size, st, whole, whole, &left, 2), "left of the source"},
      {zubErrNullPtr, back(nullptr, size, 0, whole, whole, &affine, 2), "affine pointers"},
      {zubErrStep, back(p, size, 0, whole, whole, &affine, 2), "affine step"},
      {zubWarnRoiOutsideSource, back(p, size, st, outside, whole, &affine, 2), "affine outside"},
      {zubErrCoefficients, back(p, size, st, whole, whole, &folded, 2), "affine determinant"},
      {zubErrStep, forward(nullptr, size, 0, whole, whole, &affine, 2), "forward affine step"},
      {zubErrNullPtr, forward(nullptr, size, st, whole, whole, &affine, 2), "then pointers"},
      {zubErrCoefficients, forward(p, size, st, outside, whole, &folded, 2), "before outside"},
      {zubErrRect, forward(p, size, st, {7, 0, 4, 4}, whole, &affine, 2), "one column"},
      {zubErrRect, forward(p, size, st, {0, 7, 4, 4}, whole, &product, 2), "one row"},
      {zubErrNullPtr, forward(nullptr, size, 0, whole, whole, &product, 2), "forward pointers"},
      {zubErrStep, forward(p, size, 0, whole, whole, &product, 2), "forward step"},
      {zubErrInterpolation, forward(p, size, st, whole, whole, &product, 6), "forward method"},
      {zubWarnNoIntersection, forward(p, size, st, whole, whole, &left, 2), "forward misses"},
  });
  EXPECT_TRUE(matches(dst, before));

  const Vertices square = {{{1, 1}, {6, 1}, {6, 6}, {1, 6}}};
  const Vertices line = {{{1, 1}, {3, 3}, {6, 6}, {1, 6}}};
  const Vertices crossed = {{{1, 1}, {6, 6}, {6, 1}, {1, 6}}};
  const Vertices gone = {{{-20, 1}, {-10, 1}, {-10, 6}, {-20, 6}}};
  const Vertices tiny = {{{2.2, 2.2}, {2.8, 2.2}, {2.8, 2.8}, {2.2, 2.8}}};
  const auto quad = [&](const u8* s, ZubRoiSize sz, int step, ZubRoiRect sr, const Vertices* from,
                        ZubRoiRect dr, const Vertices& to, int method) {
    return zubiWarpBilinearQuad_8u_C1R(s, sz, step, sr, from ? asVertices(*from) : nullptr,
                                       dst.data(), dst.step(), dr, asVertices(to), method, buffer);
  };
  expectStatuses({
      {zubErrNullPtr, quad(p, size, st, whole, nullptr, whole, square, 2), "quadrilateral"},
      {zubErrNullPtr, quad(nullptr, {0, 0}, 0, whole, &square, whole, square, 2), "pointers"},
      {zubErrSize, quad(p, size, 0, {0, -1, 1, 1}, &square, whole, square, 2), "sizes"},
      {zubErrStep, quad(p, size, 0, whole, &line, whole, square, 3), "step"},
      {zubErrInterpolation, quad(p, size, st, whole, &line, whole, square, 5), "method"},
      {zubErrQuad, quad(p, size, st, outside, &line, whole, square, 2), "collinear first"},
      {zubErrQuad, quad(p, size, st, whole, &square, whole, crossed, 2), "crossed"},
      {zubWarnRoiOutsideSource, quad(p, size, st, outside, &square, whole, square, 2), "out"},
      {zubWarnNoIntersection, quad(p, size, st, whole, &gone, whole, square, 2), "source gone"},
      {zubWarnNoIntersection, quad(p, size, st, whole, &square, whole, gone, 2), "dst gone"},
      {zubWarnNoIntersection, quad(p, size, st, whole, &square, whole, tiny, 2), "no column"},
  });
  EXPECT_TRUE(matches(dst, before));
  // The forward warp makes no determinant test.
  EXPECT_EQ(forward(p, size, st, {1, 1, 2, 2}, whole, &productOnly, 2), zubOk);
}

TEST(WarpBilinear, QueriesCheckAndSize) {
  int size = -7;
  const ZubRoiSize src = {100, 100};
  const ZubRoiRect whole = {0, 0, 100, 100}, dst = {0, 0, 100, 50};
  const Coefficients product = {{{0.001, 1, 0, 0}, {0, 0, 1, 0}}};
  const Coefficients away = {{{0.001, 1, 0, 1000}, {0, 0, 1, 0}}};
  const Coefficients affine = {{{0, 1, 0, 0}, {0, 0, 1, 0}}};
  const Coefficients folded = {{{0, 1, 2, 0}, {0, 2, 4, 0}}};
  const auto query = [&](ZubRoiRect sr, ZubRoiRect dr, int direction, const Coefficients& c,
                         int method) {
    return zubiWarpBilinearGetBufferSize(src, sr, dr, direction, asCoefficients(c), method, &size);
  };
  expectStatuses({
      {zubErrNullPtr, zubiWarpBilinearGetBufferSize(src, whole, dst, 1, nullptr, 2, &size), "c"},
      {zubErrSize, query({0, 0, 0, 1}, dst, 2, product, 2), "size before direction"},
      {zubErrDirection, query(whole, dst, 2, product, 2), "direction 2"},
      {zubErrDirection, query(whole, dst, -1, product, 2), "direction -1"},
      {zubErrInterpolation, query(whole, dst, 1, product, 6), "backward Catmull-Rom"},
      {zubErrInterpolation, query(whole, dst, 0, product, 6), "forward general Catmull-Rom"},
      {zubErrCoefficients, query({100, 0, 5, 5}, dst, 0, folded, 2), "forward determinant"},
      {zubWarnRoiOutsideSource, query({100, 0, 5, 5}, dst, 1, folded, 2), "backward region"},
      {zubErrRect, query({99, 0, 5, 5}, dst, 0, affine, 2), "forward one column"},
      {zubWarnNoIntersection, query(whole, dst, 0, away, 2), "forward misses"},
      {zubErrTooBig, query(whole, {0, 0, 1 << 28, 1}, 1, product, 2), "size beyond int"},
  });
  EXPECT_EQ(size, -7);
  const auto sizeOf = [&](ZubRoiRect sr, ZubRoiRect dr, int direction, const Coefficients& c,
                          int method) {
    size = -1;
    EXPECT_EQ(query(sr, dr, direction, c, method), zubOk);
    return size;
  };
  // Backward with product terms needs one row of points, wherever the region maps to.
  EXPECT_EQ(sizeOf(whole, dst, 1, away, 2), 8 * 100 + 128);
  EXPECT_EQ(sizeOf(whole, dst, 1, product, 2 | smooth), 8 * 100 + 128);
  EXPECT_EQ(sizeOf({99, 0, 5, 5}, dst, 1, product, 2), 8 * 100 + 128);
  EXPECT_EQ(query({99, 0, 5, 5}, dst, 1, affine, 2), zubErrCoefficients);  // a flat image
  EXPECT_EQ(sizeOf(whole, dst, 1, affine, 2), 8 * 49 + 88);                // rows 0 .. 49
  EXPECT_EQ(sizeOf(whole, dst, 1, affine, 4), 8 * (49 + 100) + 152);
  EXPECT_EQ(sizeOf(whole, dst, 0, affine, 6), ((8 * 49 + 55) & ~31) + 8 * 100 + 128);
  EXPECT_EQ(sizeOf(whole, dst, 0, product, 1), ((8 * 49 + 55) & ~31) + 8 * 100 + 128);

  const Vertices upright = {{{0, 0}, {99, 0}, {99, 49}, {0, 49}}};
  const Vertices flipped = {{{0, 49}, {99, 49}, {99, 0}, {0, 0}}};
  const Vertices from = {{{10, 10}, {80, 12}, {70, 90}, {5, 60}}};
  const Vertices right = {{{110, 10}, {180, 12}, {170, 90}, {105, 60}}};
  const Vertices line = {{{10, 10}, {20, 20}, {30, 30}, {5, 60}}};
  const auto quadQuery = [&](const Vertices& s, const Vertices& d) {
    size = -1;
    return zubiWarpBilinearQuadGetBufferSize(src, whole, asVertices(s), dst, asVertices(d), 2,
                                             &size);
  };
  EXPECT_EQ(quadQuery(from, upright), zubOk);
  EXPECT_EQ(size, 8 * 96 + 320);
  EXPECT_EQ(quadQuery(from, flipped), zubOk);
  EXPECT_EQ(size, 1024 + 8 * 49 + 72);
  EXPECT_EQ(quadQuery(right, upright), zubWarnNoIntersection);
  EXPECT_EQ(quadQuery(line, upright), zubErrQuad);
  EXPECT_EQ(zubiWarpBilinearQuadGetBufferSize(src, whole, asVertices(from), {0, 0, 1 << 29, 1},
                                              asVertices(flipped), 2, &size),
            zubErrTooBig);
}

// The backward query without product terms inverts the map as the warp does, so that it sees
// the rows that the warp writes: here one row, where a division for each term would see none.
TEST(WarpBilinear, BackwardAffineQuerySeesTheWarpsRows) {
  const Coefficients c = {{{0, -2, 2.0 / 3, -2}, {0, -5.0 / 3, -7.0 / 6, 4}}};
  TestImage<u8> src({{6, 19}}), dst({{40, 40}});
  src.fill(200);
  dst.fill(7);
  int size = -1;
  ASSERT_EQ(zubiWarpBilinearGetBufferSize(src.size(), {0, 0, 6, 19}, {0, 0, 40, 40},
                                          zubWarpBackward, asCoefficients(c), nearest, &size),
            zubOk);
  EXPECT_EQ(size, 88);  // one row
  GuardedBuffer buffer(size, Edge::back);
  ASSERT_EQ(zubiWarpBilinearBack_8u_C1R(src.data(), src.size(), src.step(), {0, 0, 6, 19},
                                        dst.data(), dst.step(), {0, 0, 40, 40}, asCoefficients(c),
                                        nearest, buffer.data()),
            zubOk);
  Index written = 0;
  for (Index y = 0; y < 40; ++y)
    for (Index x = 0; x < 40; ++x)
      if (dst(x, y, 0) != 7) {
        EXPECT_EQ(y, 3);
        ++written;
      }
  EXPECT_GT(written, 0);
}

/// A 32f source whose value at (x, y) is 1000 x + y, so that linear interpolation gives back
/// the point.
TestImage<f32> rampImage(Size size) {
  TestImage<f32> src({size});
  src.generate([](Index x, Index y, int) { return f32(1000 * x + y); });
  return src;
}

// An almost identical map writes the pixels of the source region's image and no other.
TEST(WarpBilinear, WritesOnlyTheImageOfTheSourceRegion) {
  const TestImage<u8> src = sourceImage<u8>(1, {10, 10});
  TestImage<u8> dst({{10, 10}});
  dst.fill(255);
  const Coefficients c = {{{1e-9, 1, 0, 0}, {0, 0, 1, 0}}};
  u8 buffer[1024];
  ASSERT_EQ(zubiWarpBilinear_8u_C1R(src.data(), src.size(), src.step(), {0, 0, 4, 4}, dst.data(),
                                    dst.step(), {0, 0, 10, 10}, asCoefficients(c), nearest, buffer),
            zubOk);
  EXPECT_TRUE(
      matches(dst, [&](Index x, Index y, int) { return x < 4 && y < 4 ? src(x, y) : u8(255); }));
}

// The inverse of a forward map, through a source on which linear interpolation shows the point.
TEST(WarpBilinear, InvertsTheMapPixelByPixel) {
  const TestImage<f32> src = rampImage({3, 3});
  struct Case {
    Coefficients c;
    Index x;
    f64 sx, sy;
  } cases[] = {
      // onto (0, 0), (4, 0), (2, 2), (0, 2): two edges stay parallel
      {{{{-0.5, 2, 0, 0}, {0, 0, 1, 0}}}, 1, 0.6666667, 1},
      {{{{-0.5, 2, 0, 0}, {0, 0, 1, 0}}}, 2, 1.3333334, 1},
      // onto (0, 0), (4, 1), (3, 3), (0, 2): the general case, a square root a pixel
      {{{{-0.25, 2, 0, 0}, {0, 0.5, 1, 0}}}, 1, 0.5498344, 0.7250828},
      {{{{-0.25, 2, 0, 0}, {0, 0.5, 1, 0}}}, 2, 1.0622578, 0.46887112},
  };
  for (const Case& k : cases) {
    TestImage<f32> dst({{5, 4}});
    dst.fill(-1);
    u8 buffer[1024];
    ASSERT_EQ(
        zubiWarpBilinear_32f_C1R(src.data(), src.size(), src.step(), {0, 0, 3, 3}, dst.data(),
                                 dst.step(), {0, 0, 5, 4}, asCoefficients(k.c), linear, buffer),
        zubOk);
    EXPECT_NEAR(dst(k.x, 1), 1000 * k.sx + k.sy, 2e-3) << k.x;
    EXPECT_EQ(dst(4, 3), -1);  // outside the quadrilateral
  }
}

// With x' = x + 0.5, points halfway between two columns.
TEST(WarpBilinear, KnownValuesOfEachPath) {
  TestImage<u8> src({{4, 4}}), ramp({{4, 4}});
  src.generate([](Index x, Index, int) { return u8(x % 2 ? 255 : 0); });
  ramp.generate([](Index x, Index, int) { return u8(10 * x); });
  const auto back = [&](const TestImage<u8>& from, const Coefficients& c, int method, Index x) {
    TestImage<u8> dst({{4, 4}});
    dst.fill(7);
    u8 buffer[1024];
    EXPECT_EQ(
        zubiWarpBilinearBack_8u_C1R(from.data(), from.size(), from.step(), {0, 0, 4, 4}, dst.data(),
                                    dst.step(), {0, 0, 4, 4}, asCoefficients(c), method, buffer),
        zubOk);
    return int(dst(x, 1));
  };
  const Coefficients shifted = {{{1e-300, 1, 0, 0.5}, {1e-300, 0, 1, 0}}};
  const Coefficients affine = {{{0, 1, 0, 0.5}, {0, 0, 1, 0}}};
  EXPECT_EQ(back(src, shifted, linear, 0), 127);  // rounds down
  EXPECT_EQ(back(src, affine, linear, 0), 128);   // + 0.5 truncated
  EXPECT_EQ(back(ramp, shifted, nearest, 0), 0);  // ties to the even column
  EXPECT_EQ(back(ramp, shifted, nearest, 1), 20);
  EXPECT_EQ(back(ramp, affine, nearest, 0), 10);  // + 0.5 truncated
  EXPECT_EQ(back(ramp, affine, nearest, 1), 20);

  TestImage<u8> colour({{4, 4}}, 3);
  colour.generate([](Index x, Index, int) { return u8(x % 2 ? 255 : 0); });
  TestImage<u8> out({{4, 4}}, 3);
  u8 buffer[1024];
  ASSERT_EQ(zubiWarpBilinearBack_8u_C3R(colour.data(), colour.size(), colour.step(), {0, 0, 4, 4},
                                        out.data(), out.step(), {0, 0, 4, 4},
                                        asCoefficients(affine), linear, buffer),
            zubOk);
  EXPECT_EQ(out(0, 1, 2), 128);  // Q14 weights, (s + 2^19) >> 20

  TestImage<u16> wide({{4, 4}});
  wide.generate([](Index x, Index, int) { return u16(x % 2 ? 65535 : 0); });
  TestImage<u16> wideOut({{4, 4}});
  ASSERT_EQ(zubiWarpBilinearBack_16u_C1R(wide.data(), wide.size(), wide.step(), {0, 0, 4, 4},
                                         wideOut.data(), wideOut.step(), {0, 0, 4, 4},
                                         asCoefficients(affine), linear, buffer),
            zubOk);
  EXPECT_EQ(wideOut(0, 1), 32768);  // 32767.5 to even
}

// Without product terms, linear follows the rules of each type and layout exactly: 8u C1 in
// float, + 0.5 truncated; 8u C3 and C4 in Q14 weights from double fractions, (s + 2^19) >> 20;
// 16u C1 weighted down the columns, 32f C1 along the rows, the others in differences, in float.
// The map's terms are binary fractions, so that its sums are exact.
template <class T, int Channels>
void affineLinearIsExact(Warp<T> warp) {
  SCOPED_TRACE(Channels);
  TestImage<T> src({{40, 30}, {.padded = true}}, Channels);
  src.generate([](Index, Index, int) { return T(randomInt(0, isFloat<T> ? 1000 : highestOf<T>)); });
  const Coefficients c = {{{0, 0.8125, 0.0625, 1.25}, {0, -0.125, 0.875, 4.5}}};
  TestImage<T> dst({{37, 25}}, Channels);
  const TestImage<T> before(dst);
  u8 buffer[4096];
  ASSERT_EQ(warp(src.data(), src.size(), src.step(), {0, 0, 40, 30}, dst.data(), dst.step(),
                 {0, 0, 37, 25}, asCoefficients(c), linear, buffer),
            zubOk);
  EXPECT_TRUE(matches(dst, [&](Index x, Index y, int ch) -> T {
    const f64 sx = 0.8125 * x + 0.0625 * y + 1.25, sy = -0.125 * x + 0.875 * y + 4.5;
    if (sx < 0 || sx > 39 || sy < 0 || sy > 29) return before(x, y, ch);
    const Index i = std::min<Index>(Index(sx), 38), j = std::min<Index>(Index(sy), 28);
    const f32 p00 = f32(src(i, j, ch)), p01 = f32(src(i + 1, j, ch));
    const f32 p10 = f32(src(i, j + 1, ch)), p11 = f32(src(i + 1, j + 1, ch));
    if constexpr (std::is_same_v<T, u8>) {
      if (Channels == 1) {
        const f32 fx = f32(sx) - f32(i), fy = f32(sy) - f32(j);
        const f32 t = p00 + (p01 - p00) * fx, b = p10 + (p11 - p10) * fx;
        return T((b - t) * fy + t + 0.5f);
      }
      const int wx = int(std::nearbyint((sx - f64(i)) * 16384));
      const int wy = int(std::nearbyint((sy - f64(j)) * 16384));
      const int t = (int(p00) * (16384 - wx) + int(p01) * wx) >> 8;
      const int b = (int(p10) * (16384 - wx) + int(p11) * wx) >> 8;
      return T((t * (16384 - wy) + b * wy + (1 << 19)) >> 20);
    }
    const f32 fx = f32(sx - f64(i)), fy = f32(sy - f64(j));
    f32 v;
    if (Channels == 1 && std::is_same_v<T, u16>) {
      v = (p00 * (1 - fy) + p10 * fy) * (1 - fx) + (p01 * (1 - fy) + p11 * fy) * fx;
    } else if (Channels == 1) {
      v = (p00 * (1 - fx) + p01 * fx) * (1 - fy) + (p10 * (1 - fx) + p11 * fx) * fy;
    } else {
      const f32 t = p00 + (p01 - p00) * fx, b = p10 + (p11 - p10) * fx;
      v = (b - t) * fy + t;
    }
    return isFloat<T> ? T(v) : T(std::nearbyint(v));
  }));
}

TEST(WarpBilinear, AffineLinearFollowsItsRulesExactly) {
  affineLinearIsExact<u8, 1>(zubiWarpBilinearBack_8u_C1R);
  affineLinearIsExact<u8, 3>(zubiWarpBilinearBack_8u_C3R);
  affineLinearIsExact<u8, 4>(zubiWarpBilinearBack_8u_C4R);
  affineLinearIsExact<u16, 1>(zubiWarpBilinearBack_16u_C1R);
  affineLinearIsExact<u16, 3>(zubiWarpBilinearBack_16u_C3R);
  affineLinearIsExact<u16, 4>(zubiWarpBilinearBack_16u_C4R);
  affineLinearIsExact<f32, 1>(zubiWarpBilinearBack_32f_C1R);
  affineLinearIsExact<f32, 3>(zubiWarpBilinearBack_32f_C3R);
  affineLinearIsExact<f32, 4>(zubiWarpBilinearBack_32f_C4R);
}

// On a wide image a point just before the last column becomes that column as a float; the 8u C1
// rows still take their pair of columns inside the image, which ends at a guard page.
TEST(WarpBilinear, AffineLinearStaysInAWideImage) {
  TestImage<u8> src({{65536, 2}, {.guarded = Edge::back}});
  src.fill(77);
  // Column 7 maps to x = 65534.9985, within a thousandth of the last column.
  const Coefficients c = {{{0, 65533.9985 / 7, 0, 1}, {0, 0, 0.25, 0.5}}};
  TestImage<u8> dst({{8, 1}});
  u8 buffer[1024];
  ASSERT_EQ(
      zubiWarpBilinearBack_8u_C1R(src.data(), src.size(), src.step(), {0, 0, 65536, 2}, dst.data(),
                                  dst.step(), {0, 0, 8, 1}, asCoefficients(c), linear, buffer),
      zubOk);
  EXPECT_TRUE(matches(dst, [](Index, Index, int) { return u8(77); }));
}

// The method follows the whole source image: one pixel high is nearest whatever was asked,
// three pixels wide turns cubic into linear; a small region of a large image keeps its method.
TEST(WarpBilinear, LowersTheMethodForSmallImages) {
  // Row 0 of the destination maps onto row 0 of the source.
  const Coefficients c = {{{1e-9, 0.37, 0.01, 0.3}, {1e-9, 0, 0.23, 0}}};
  const auto value = [&](const TestImage<f32>& src, int method, Index y) {
    TestImage<f32> dst({{3, 3}});
    u8 buffer[1024];
    EXPECT_EQ(zubiWarpBilinearBack_32f_C1R(
                  src.data(), src.size(), src.step(), {0, 0, int(src.width()), int(src.height())},
                  dst.data(), dst.step(), {0, 0, 3, 3}, asCoefficients(c), method, buffer),
              zubOk);
    return dst(2, y);
  };
  TestImage<f32> line({{50, 1}});
  line.generate([](Index x, Index, int) { return f32(x * x); });
  for (const int method : {linear, cubic}) EXPECT_EQ(value(line, method, 0), 1.0f);
  TestImage<f32> narrow({{3, 50}});
  narrow.generate([](Index x, Index y, int) { return f32(x * x * 7 + y * y); });
  EXPECT_EQ(value(narrow, cubic, 2), value(narrow, linear, 2));
  TestImage<f32> large({{50, 50}});
  large.generate([](Index x, Index y, int) { return f32(x * x * x + y * y); });
  EXPECT_NE(value(large, cubic, 2), value(large, linear, 2));
}

// A point beyond the image, from drift in the sums or a denominator near zero, is held to the
// image's edge; one that is not finite keeps its pixel. The source ends at a guard page.
TEST(WarpBilinear, UnboundedRunsStayInTheImage) {
  TestImage<f32> src({{6, 5}, {.guarded = Edge::back}});
  src.generate([](Index x, Index y, int) { return f32(10 * x + y); });
  const f32 inf = INFINITY, nan = NAN;
  for (const auto method : {warp::bilinear::Method::nearest, warp::bilinear::Method::linear,
                            warp::bilinear::Method::cubic}) {
    std::vector<f32> xs = {5.3f, -0.7f, 1e30f, inf, nan, 2, -inf, 1e9f};
    std::vector<f32> ys = {4.2f, -3, 1e30f, 1, 1, nan, 1, -1e9f};
    std::vector<f32> dst(xs.size(), -1);
    const warp::bilinear::Sampling<f32> s = {src.data(),   src.step(), 5,    4,
                                             {0, 0, 6, 5}, method,     false};
    warp::bilinear::sampleRow<f32, 1>(s, xs.data(), ys.data(), Index(xs.size()), dst.data());
    for (int k = 3; k < 7; ++k) EXPECT_EQ(dst[k], -1) << k;
    if (method == warp::bilinear::Method::cubic) {
      // Lagrange takes points up to a pixel beyond the image, and extrapolates there.
      for (const int k : {0, 1, 2, 7}) EXPECT_NE(dst[k], -1) << k;
      continue;
    }
    EXPECT_EQ(dst[0], 54);
    EXPECT_EQ(dst[1], 0);
    EXPECT_EQ(dst[2], 54);
    EXPECT_EQ(dst[7], 50);
  }
}

// The 8u Lagrange weights come from a table, whose index stays in it for points up to a pixel
// beyond the image.
TEST(WarpBilinear, LagrangeWeightsStayInTheirTable) {
  TestImage<u8> src({{6, 5}, {.guarded = Edge::back}});
  src.fill(90);
  std::vector<f32> xs = {-1, -0.7f, 5.9f, 6, 2.5f}, ys = {2, -1, 4.95f, 5, 2.5f};
  std::vector<u8> dst(xs.size(), 7);
  const warp::bilinear::Sampling<u8> s = {
      src.data(), src.step(), 5, 4, {0, 0, 6, 5}, warp::bilinear::Method::cubic, false};
  warp::bilinear::sampleRow<u8, 1>(s, xs.data(), ys.data(), Index(xs.size()), dst.data());
  for (const u8 value : dst) EXPECT_EQ(value, 90);  // a flat image stays flat
}

// A discriminant that rounds below zero counts as zero.
TEST(WarpBilinear, NegativeDiscriminantCountsAsZero) {
  warp::BilinearInverse inverse = {{0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0.5}, {}, true};
  inverse.shape = warp::BilinearInverse::general;
  const warp::Vertex point = warp::bilinear::invertedPoint(inverse, 3, 9 + 1e-14, 1);
  EXPECT_EQ(point.x, 3.5);
  EXPECT_EQ(point.y, 7);
}

// The outline's blend: a pixel just outside a slanted edge takes its inside neighbour's share.
TEST(WarpBilinear, SmoothsSlantedEdges) {
  TestImage<u8> image({{21, 21}});
  image.generate([](Index x, Index y, int) { return u8(y >= 1 ? 10 : 200 + x % 2); });
  const TestImage<u8> before(image);
  const warp::Quad quad = {{{0, 0}, {10, 2}, {10, 10}, {0, 10}}};
  warp::bilinear::smoothEdges(asBytes(image.view()), {zubType8u, 1}, quad, {0, 0, 20, 20}, true);
  // At x = 3 the edge crosses at y = 0.6: 0.4 of the pixel below and 0.6 of the old value.
  EXPECT_EQ(image(3, 0), u8(std::floor(0.4 * 10 + 0.6 * 201 + 0.5)));
  EXPECT_EQ(image(5, 0), before(5, 0));  // an integer crossing changes nothing
  EXPECT_EQ(image(15, 0), before(15, 0));
  EXPECT_EQ(image(3, 1), before(3, 1));  // nor does anything inside
  // An axis-aligned rectangle has no slanted edge.
  TestImage<u8> other(before);
  warp::bilinear::smoothEdges(asBytes(other.view()), {zubType8u, 1},
                              {{{1, 1}, {9, 1}, {9, 9}, {1, 9}}}, {0, 0, 20, 20}, true);
  EXPECT_TRUE(matches(other, before));
}

// Whatever the quadrilateral, no pixel outside the box changes: pairs with a pixel outside it
// are skipped. The box reaches the image's last row and column, which end at a guard page.
TEST(WarpBilinear, SmoothEdgesStayInTheBox) {
  for (int k = 0; k < 500; ++k) {
    TestImage<f32> image({{12, 10}, {.guarded = Edge::back}});
    image.generate([](Index x, Index y, int) { return f32(x + 100 * y); });
    const TestImage<f32> before(image);
    const f64 a = randomReal(-3, 6), b = randomReal(-3, 6);
    const warp::Quad quad = {{{a, randomReal(-2, 4)},
                              {randomReal(8, 14), b},
                              {randomReal(9, 15), randomReal(8, 13)},
                              {randomReal(-3, 4), randomReal(7, 12)}}};
    if (!warp::isConvex(quad)) continue;
    const warp::Box box = {2, 3, 11, 9};
    warp::bilinear::smoothEdges(asBytes(image.view()), {zubType32f, 1}, quad, box,
                                warp::isClockwise(quad));
    ASSERT_TRUE(matchesBy(
        image,
        [&](Index x, Index y, int) -> f64 { return x >= 2 && y >= 3 ? NAN : f64(before(x, y)); },
        [](f64 actual, f64 wanted) { return std::isnan(wanted) || actual == wanted; }));
  }
}

// The forward affine path masks underflow for its rows and leaves the mask and the flag as the
// caller had them.
TEST(WarpBilinear, KeepsTheCallersUnderflowState) {
  TestImage<f32> src({{8, 8}});
  src.generate([](Index x, Index y, int) { return f32((x + y) % 2 ? 1e-38 : 3e-38); });
  TestImage<f32> dst({{8, 8}});
  const Coefficients c = {{{0, 0.93, 0.11, 0.2}, {0, -0.07, 0.87, 0.4}}};
  u8 buffer[2048];
  const u32 saved = ownGetFPControl();
  for (const u32 state : {mxcsr::underflowMasked, mxcsr::underflowFlag, u32(0)}) {
    ownRestoreFPControl((saved & ~(mxcsr::underflowMasked | mxcsr::underflowFlag)) | state);
    const ZubResult status =
        zubiWarpBilinear_32f_C1R(src.data(), src.size(), src.step(), {0, 0, 8, 8}, dst.data(),
                                 dst.step(), {0, 0, 8, 8}, asCoefficients(c), linear, buffer);
    const u32 after = ownGetFPControl();
    ownRestoreFPControl(saved);
    EXPECT_EQ(status, zubOk);
    EXPECT_EQ(after & (mxcsr::underflowMasked | mxcsr::underflowFlag), state);
  }
}

// With a smooth edge the forward and quadrilateral warps write what they write without it, and
// change only pixels beside it; an upright destination or a source that leaves its region gets no
// smooth edge at all.
TEST(WarpBilinear, SmoothEdgesBesideWhatIsWritten) {
  const TestImage<u8> src = sourceImage<u8>(1);
  const auto compare = [&](const std::function<ZubResult(TestImage<u8>&, int)>& warp, bool blends) {
    TestImage<u8> plain({{30, 24}}), smoothed({{30, 24}}), marked({{30, 24}});
    plain.fill(0), smoothed.fill(0), marked.fill(255);  // no source value
    ASSERT_EQ(warp(plain, linear), zubOk);
    ASSERT_EQ(warp(smoothed, linear | smooth), zubOk);
    ASSERT_EQ(warp(marked, nearest), zubOk);
    marked.generate([&](Index x, Index y, int) { return marked(x, y) == 255 ? 0 : 1; });
    int changed = 0;
    for (Index y = 0; y < 24; ++y) {
      for (Index x = 0; x < 30; ++x) {
        if (smoothed(x, y) == plain(x, y)) continue;
        ++changed;
        ASSERT_EQ(marked(x, y), 0) << x << " " << y;  // not written
        const bool beside = (x > 0 && marked(x - 1, y)) || (x < 29 && marked(x + 1, y)) ||
                            (y > 0 && marked(x, y - 1)) || (y < 23 && marked(x, y + 1));
        EXPECT_TRUE(beside) << x << " " << y;
      }
    }
    EXPECT_EQ(changed > 0, blends);
  };
  const Coefficients turned = {{{0, 0.9, -0.4, 9}, {0, 0.4, 0.9, 2}}};
  const Coefficients curved = {{{0.01, 0.9, -0.4, 9}, {0.003, 0.4, 0.9, 2}}};
  for (const Coefficients* c : {&turned, &curved}) {
    compare(
        [&](TestImage<u8>& dst, int method) {
          u8 buffer[4096];
          return zubiWarpBilinear_8u_C1R(src.data(), src.size(), src.step(), {2, 2, 16, 14},
                                         dst.data(), dst.step(), {0, 0, 30, 24}, asCoefficients(*c),
                                         method, buffer);
        },
        true);
  }
  const auto quad = [&](const Vertices& from, const Vertices& to) {
    return [=, &src](TestImage<u8>& dst, int method) {
      u8 buffer[4096];
      return zubiWarpBilinearQuad_8u_C1R(src.data(), src.size(), src.step(), {0, 0, 40, 30},
                                         asVertices(from), dst.data(), dst.step(), {0, 0, 30, 24},
                                         asVertices(to), method, buffer);
    };
  };
  const Vertices from = {{{3, 4}, {30, 2}, {33, 25}, {5, 20}}};
  const Vertices slanted = {{{2, 3}, {25, 1}, {27, 20}, {4, 22}}};
  const Vertices upright = {{{2, 3}, {25, 3}, {25, 20}, {2, 20}}};
  const Vertices leaving = {{{-9, 4}, {30, 2}, {33, 25}, {5, 20}}};
  compare(quad(from, slanted), true);
  compare(quad(from, upright), false);
  compare(quad(leaving, slanted), false);
}

}  // namespace
}  // namespace zub::test
