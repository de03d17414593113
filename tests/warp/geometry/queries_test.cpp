#include <gtest/gtest.h>

#include <cmath>

#include "warp/geometry/solvers.hpp"
#include "zubip/warp_geometry.h"

namespace zub::warp {
namespace {

using Numbers = std::vector<f64>;
using Integers = std::vector<Index>;

template <int rows, int columns>
Numbers flat(const f64 (&array)[rows][columns]) {
  Numbers numbers(rows * columns);
  std::memcpy(numbers.data(), array, sizeof array);
  return numbers;
}

constexpr f64 identity[2][3] = {{1, 0, 0}, {0, 1, 0}};
constexpr f64 parallelogram[4][2] = {{1, 2}, {11, 4}, {14, 12}, {4, 10}};
constexpr f64 kite[4][2] = {{1, 2}, {11, 4}, {17, 19}, {0, 9}};
constexpr f64 bowTie[4][2] = {{0, 0}, {9, 0}, {0, 9}, {9, 9}};

template <int rows, int columns>
void expectRoundTrip(auto getTransform, auto getQuad, auto getBound, const f64 (&quad)[4][2]) {
  f64 coeffs[rows][columns], image[4][2], bound[2][2];
  EXPECT_EQ(getTransform({-1, 0, 0, 1}, nullptr, coeffs), zubErrNullPtr);
  EXPECT_EQ(getTransform({-1, 0, 5, 5}, bowTie, coeffs), zubErrSize);
  EXPECT_EQ(getTransform({0, 0, 5, 1}, bowTie, coeffs), zubErrQuad);
  EXPECT_EQ(getTransform({0, 0, 5, 1}, kite, coeffs), zubErrRect);
  ASSERT_EQ(getTransform({3, 5, 8, 13}, quad, coeffs), zubOk);
  ASSERT_EQ(getQuad({3, 5, 8, 13}, image, coeffs), zubOk);
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(flat(image)[i], flat(quad)[i], 1e-12);
  ASSERT_EQ(getBound({3, 5, 8, 13}, bound, coeffs), zubOk);
  EXPECT_NEAR(bound[0][1], quad[0][1], 1e-12);
  EXPECT_NEAR(bound[1][0], quad[2][0], 1e-12);

  EXPECT_EQ(getQuad({0, 0, 0, 1}, image, nullptr), zubErrNullPtr);
  EXPECT_EQ(getBound({0, 0, 0, 1}, bound, coeffs), zubErrSize);
  EXPECT_EQ(getBound({3, 5, 1, 1}, bound, coeffs), zubErrCoefficients);
  EXPECT_NEAR(bound[1][0], quad[0][0], 1e-12);
  coeffs[0][2] = NAN;
  EXPECT_EQ(getQuad({3, 5, 8, 13}, image, coeffs), zubErrCoefficients);
}

TEST(WarpQueries, TransformsReproduceTheirQuadrilaterals) {
  expectRoundTrip<2, 3>(zubiGetAffineTransform, zubiGetAffineQuad, zubiGetAffineBound,
                        parallelogram);
  expectRoundTrip<2, 3>(zubiGetAffineTransform_L, zubiGetAffineQuad_L, zubiGetAffineBound_L,
                        parallelogram);
  expectRoundTrip<3, 3>(zubiGetPerspectiveTransform, zubiGetPerspectiveQuad,
                        zubiGetPerspectiveBound, kite);
  expectRoundTrip<2, 4>(zubiGetBilinearTransform, zubiGetBilinearQuad, zubiGetBilinearBound, kite);
  f64 coeffs[2][3];
  EXPECT_EQ(zubiGetAffineTransform({0, 0, 5, 5}, kite, coeffs), zubWarnNotParallelogram);
}

TEST(WarpQueries, LargeFormsUseAll64Bits) {
  constexpr Index far = Index{1} << 40;
  f64 bound[2][2];
  ASSERT_EQ(zubiGetAffineBound_L({far, 0, 3, far}, bound, identity), zubOk);
  EXPECT_EQ(flat(bound), (Numbers{far, 0, far + 2, far - 1}));
  ZubRoiRectL roi;
  ASSERT_EQ(zubiGetAffineSrcRoi_L({2 * far, 9}, identity, 0, {far, 0}, {10, 10}, &roi), zubOk);
  EXPECT_EQ(Rect(roi), Rect(far, 0, 10, 9));
}

TEST(WarpQueries, SourceRectangles) {
  const auto roiOf = [](const f64(&coeffs)[2][3], ZubRoiPoint offset) {
    ZubRoiRect roi = {};
    EXPECT_EQ(zubiGetAffineSrcRoi({100, 100}, coeffs, zubWarpBackward, offset, {10, 10}, &roi),
              zubOk);
    return Integers{roi.x, roi.y, roi.width, roi.height};
  };
  EXPECT_EQ(roiOf(identity, {0, 0}), (Integers{0, 0, 11, 11}));
  EXPECT_EQ(roiOf(identity, {98, 20}), (Integers{96, 19, 4, 12}));
  EXPECT_EQ(roiOf(identity, {INT32_MAX, 500}), (Integers{96, 96, 4, 4}));
  EXPECT_EQ(roiOf({{1e9, 0, 0}, {0, 1, -50}}, {0, 0}), (Integers{0, 0, 100, 4}));

  ZubRoiRect roi;
  constexpr f64 singular[2][3] = {{1e-9, 0, 0}, {0, 1e-9, 0}};
  EXPECT_EQ(zubiGetAffineSrcRoi({9, 9}, nullptr, 2, {-1, 0}, {1 << 25, 0}, nullptr), zubErrNullPtr);
  EXPECT_EQ(zubiGetAffineSrcRoi_L({9, 9}, nullptr, 2, {-1, 0}, {1 << 25, 0}, nullptr),
            zubErrTooBig);
  EXPECT_EQ(zubiGetAffineSrcRoi({9, 9}, singular, 2, {-1, 0}, {1, 0}, &roi), zubErrOutOfRange);
  EXPECT_EQ(zubiGetAffineSrcRoi({9, 9}, singular, 2, {0, 0}, {1, 0}, &roi), zubErrSize);
  EXPECT_EQ(zubiGetAffineSrcRoi({9, 9}, singular, 2, {0, 0}, {1, 1}, &roi), zubErrDirection);
  EXPECT_EQ(zubiGetAffineSrcRoi({9, 9}, singular, 1, {0, 0}, {1, 1}, &roi), zubErrCoefficients);
}

TEST(WarpQueries, RotationsKeepTheirCentre) {
  f64 c[2][3], x, y;
  ASSERT_EQ(zubiGetRotateTransform(450, 7, 8, c), zubOk);
  EXPECT_EQ(flat(c), (Numbers{0, 1, 7, -1, 0, 8}));
  for (f64 angle : {0, -90, 90, 180, 15, -400}) {
    ASSERT_EQ(zubiGetRotateShift_L(5, 3, angle, &x, &y), zubOk);
    ASSERT_EQ(zubiGetRotateTransform_L(angle, x, y, c), zubOk);
    EXPECT_NEAR(c[0][1], std::sin(angle * M_PI / 180), 1e-14);
    EXPECT_NEAR(c[0][0] * 5 + c[0][1] * 3 + c[0][2], 5, 1e-14);
    EXPECT_NEAR(c[1][0] * 5 + c[1][1] * 3 + c[1][2], 3, 1e-14);
  }
  EXPECT_EQ(zubiGetRotateTransform(INFINITY, 0, 0, nullptr), zubErrOutOfRange);
  EXPECT_EQ(zubiGetRotateShift(0, 0, 0, &x, nullptr), zubErrNullPtr);
}

void expectNear(Vertex a, Vertex b) {
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
}

Vertex evaluate(const BilinearInverse& inverse, Vertex p) {
  const f64* const t = inverse.t;
  const f64 l = t[0] * p.x + t[1] * p.y + t[2];
  const f64 m = t[4] * p.x + t[6] * p.y + t[8], n = t[5] * p.x + t[7] * p.y + t[9];
  const f64 root = l + std::sqrt(l * l - m) * (inverse.addsRoot ? 1 : -1);
  const Vertex byShape[] = {
      {t[10] + root, t[3] * root + n}, {t[10] + m / l, n}, {m, t[10] + n / l}, {m, n}};
  return byShape[inverse.shape];
}

TEST(WarpSolvers, InversesAndQuadToQuadMapsHitTheVertices) {
  const Box box = {3, 5, 10, 17};
  const Quad slanted = readAs<Quad>(parallelogram);
  const Quad byShape[] = {readAs<Quad>(kite),
                          {{{2, 1}, {8, 1}, {12, 9}, {0, 9}}},
                          {{{1, 2}, {9, 0}, {9, 12}, {1, 8}}},
                          slanted};
  for (int shape = 0; shape < 4; ++shape) {
    const Quad& q = byShape[shape];
    for (const Quad& quad : {q, Quad{q[1], q[0], q[3], q[2]}}) {
      const BilinearInverse inverse = owniSolveBilinearQuadRect(quad, box);
      EXPECT_EQ(inverse.shape, shape);
      for (int i = 0; i < 4; ++i) {
        expectNear(evaluate(inverse, quad[i]), box.corners()[i]);
        expectNear(owniMapPerspectivePoint(owniSolvePerspectiveQuadQuad(quad, slanted), quad[i]),
                   slanted[i]);
        if (i == 3) continue;
        expectNear(owniMapAffinePoint(owniSolveAffineQuadRect(quad, box), quad[i]),
                   box.corners()[i]);
        expectNear(owniMapAffinePoint(owniSolveAffineQuadQuad(quad, slanted), quad[i]), slanted[i]);
      }
    }
  }
}

}  // namespace
}  // namespace zub::warp
