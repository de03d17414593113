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
#include "warp/bilinear/kernels.hpp"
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

}  // namespace
}  // namespace zub::test
