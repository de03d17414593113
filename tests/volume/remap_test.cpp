/*
 * Checks the volume remap, which fills each destination voxel from the source position that three
 * coordinate maps give for it. Results are compared with a separate definition, with the same data
 * at odd byte steps, and with values worked out by hand. The `remap` helper sends one set of
 * volumes through either the contiguous or the planar entry point, so both layouts meet the same
 * expectations. Positions outside the trimmed VOI must leave the destination as it was, which is
 * why the tests fill it beforehand with known contents.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "sampling.hpp"
#include "test_volume.hpp"
#include "volume/warp/samplers.hpp"
#include "zubip/volume.h"

namespace zub::test {
namespace {

/// One remap of either layout over volumes of either kind; the maps share their steps.
template <template <class> class V, class T>
ZubResult remap(const V<T>& src, ZubVolCuboid voi, const V<float>& xm, const V<float>& ym,
                const V<float>& zm, const V<T>& dst, int code, bool planar) {
  // The planar entry points take one pointer per plane and no plane step, while the contiguous
  // ones take the first voxel and both steps.
  std::vector<const T*> sp;
  std::vector<T*> dp;
  std::vector<const float*> xp, yp, zp;
  for (Index z = 0; z < src.size.depth; ++z) sp.push_back(src.view().plane(z).data);
  // The maps have the destination's size, so one loop collects their planes and the destination's.
  for (Index z = 0; z < dst.size.depth; ++z) {
    dp.push_back(dst.view().plane(z).data);
    xp.push_back(xm.view().plane(z).data);
    yp.push_back(ym.view().plane(z).data);
    zp.push_back(zm.view().plane(z).data);
  }
  const ZubVolSize ss{int(src.size.width), int(src.size.height), int(src.size.depth)};
  const ZubVolSize ds{int(dst.size.width), int(dst.size.height), int(dst.size.depth)};
  // Only the x map's steps are passed on, so `ym` and `zm` must be laid out exactly like `xm`.
  const int ms = int(xm.rowStep), mp = int(xm.planeStep);
  if constexpr (std::is_same_v<T, uint8_t>) {
    return planar ? zubrRemap_8u_C1PV(sp.data(), ss, int(src.rowStep), voi, xp.data(), yp.data(),
                                      zp.data(), ms, dp.data(), int(dst.rowStep), ds, code)
                  : zubrRemap_8u_C1V(src.data(), ss, int(src.rowStep), int(src.planeStep), voi,
                                     xm.data(), ym.data(), zm.data(), ms, mp, dst.data(),
                                     int(dst.rowStep), int(dst.planeStep), ds, code);
  } else if constexpr (std::is_same_v<T, uint16_t>) {
    return planar ? zubrRemap_16u_C1PV(sp.data(), ss, int(src.rowStep), voi, xp.data(), yp.data(),
                                       zp.data(), ms, dp.data(), int(dst.rowStep), ds, code)
                  : zubrRemap_16u_C1V(src.data(), ss, int(src.rowStep), int(src.planeStep), voi,
                                      xm.data(), ym.data(), zm.data(), ms, mp, dst.data(),
                                      int(dst.rowStep), int(dst.planeStep), ds, code);
  } else {
    return planar ? zubrRemap_32f_C1PV(sp.data(), ss, int(src.rowStep), voi, xp.data(), yp.data(),
                                       zp.data(), ms, dp.data(), int(dst.rowStep), ds, code)
                  : zubrRemap_32f_C1V(src.data(), ss, int(src.rowStep), int(src.planeStep), voi,
                                      xm.data(), ym.data(), zm.data(), ms, mp, dst.data(),
                                      int(dst.rowStep), int(dst.planeStep), ds, code);
  }
}

template <class T>
void checkAgainstDefinition(int code) {
  const VolSize srcSize{9, 7, 6}, dstSize{11, 5, 4};
  const ZubVolCuboid voi{1, 0, 1, 7, 20, 4};  // trimmed to x 1..7, y 0..6, z 1..4
  TestVolume<T> src(srcSize), dst(dstSize), before(dstSize);
  TestVolume<float> xm(dstSize, 1, 2), ym(dstSize, 1, 2), zm(dstSize, 1, 2);
  src.randomise(0, 200);
  dst.randomise(0, 200);
  for (Index z = 0; z < dstSize.depth; ++z)
    for (Index y = 0; y < dstSize.height; ++y)
      for (Index x = 0; x < dstSize.width; ++x) {
        // Positions in tenths of a voxel run past the VOI on each axis, and some fall exactly on
        // voxels, on VOI faces or halfway between voxels.
        xm.at(x, y, z) = float(randomInt(-10, 90)) / 10.0f;
        ym.at(x, y, z) = float(randomInt(-5, 70)) / 10.0f;
        zm.at(x, y, z) = float(randomInt(0, 50)) / 10.0f;
        before.at(x, y, z) = dst.at(x, y, z);
      }
  // Only x is NaN here. With y and z inside the VOI, nothing but the NaN can decide what happens
  // to this voxel.
  xm.at(0, 0, 0) = std::numeric_limits<float>::quiet_NaN();
  ym.at(0, 0, 0) = 1.0f;
  zm.at(0, 0, 0) = 2.0f;
  // `before` is not taken again for the second layout. It stays valid because voxels outside the
  // VOI are not written in the first pass either.
  for (bool planar : {false, true}) {
    ASSERT_EQ(remap(src, voi, xm, ym, zm, dst, code, planar), zubOk);
    for (Index z = 0; z < dstSize.depth; ++z)
      for (Index y = 0; y < dstSize.height; ++y)
        for (Index x = 0; x < dstSize.width; ++x) {
          const float px = xm.at(x, y, z), py = ym.at(x, y, z), pz = zm.at(x, y, z);
          // Both ends are inclusive: a position exactly on the last voxel, such as x = 7, is still
          // sampled. The comparison is made in float, on the very values the remap receives.
          const bool in = px >= 1 && px <= 7 && py >= 0 && py <= 6 && pz >= 1 && pz <= 4;
          const double got = double(dst.at(x, y, z));
          if (std::isnan(px)) {
            // With code 6 a NaN position stores 0; with codes 1 and 2 the voxel keeps its old
            // contents.
            EXPECT_EQ(got, code == 6 ? 0.0 : double(before.at(x, y, z)));
          } else if (!in) {
            EXPECT_EQ(got, double(before.at(x, y, z))) << x << ' ' << y << ' ' << z;
          } else {
            // The last three arguments are the last indices of the trimmed VOI, not its extents.
            // Cubic weights can be negative, so the definition may leave the range of an integer
            // type and is clamped as a stored voxel would be.
            double want = expected(src, code, px, py, pz, 7, 6, 4);
            if constexpr (!std::is_same_v<T, float>)
              want = std::clamp(want, 0.0, double(std::numeric_limits<T>::max()));
            // Code 6 is tested first, so its wider tolerance also covers float. Otherwise float
            // must match exactly, and an integer may differ by the half unit lost in rounding.
            const double tolerance = code == 6 ? 1.001 : std::is_same_v<T, float> ? 0 : 0.5;
            EXPECT_NEAR(got, want, tolerance)
                << "code " << code << " at " << x << ' ' << y << ' ' << z;
          }
        }
  }
}

TEST(VolumeRemap, MatchesDefinition) {
  for (int code : {1, 2, 6}) {
    checkAgainstDefinition<uint8_t>(code);
    checkAgainstDefinition<uint16_t>(code);
    checkAgainstDefinition<float>(code);
  }
}

TEST(VolumeRemap, OddByteSteps) {
  // Map and destination steps, source plane steps and so plane starts at odd bytes are the
  // caller's to choose; the voxels are those of the same volumes at whole-element steps. The
  // source row step stays whole, as it counts in elements.
  const auto check = [&]<class T>(T) {
    const VolSize srcSize{9, 7, 6}, dstSize{11, 5, 4};
    const ZubVolCuboid voi{0, 0, 1, 9, 7, 5};
    TestVolume<T> src(srcSize), dst(dstSize);
    TestVolume<float> xm(dstSize), ym(dstSize), zm(dstSize);
    // The source gets `sizeof(T)` as its row padding, which keeps the row step a whole number of
    // elements; the destination and the maps get odd paddings in both directions.
    const ByteVolume<T> oddSrc(srcSize, sizeof(T), 3), oddDst(dstSize, 1, 3);
    const ByteVolume<float> oddX(dstSize, 3, 1), oddY(dstSize, 3, 1), oddZ(dstSize, 3, 1);
    src.randomise(0, 200);
    for (Index z = 0; z < srcSize.depth; ++z)
      for (Index y = 0; y < srcSize.height; ++y)
        for (Index x = 0; x < srcSize.width; ++x) oddSrc.set(x, y, z, src.at(x, y, z));
    const auto spread = [](float low, float high) {
      return low + (high - low) * float(randomInt(0, 100)) / 100.0f;
    };
    for (int code : {1, 2, 4, 5, 6, 7})
      for (bool planar : {false, true}) {
        for (Index z = 0; z < dstSize.depth; ++z)
          for (Index y = 0; y < dstSize.height; ++y)
            for (Index x = 0; x < dstSize.width; ++x) {
              xm.at(x, y, z) = spread(-1, 9), ym.at(x, y, z) = spread(-1, 7);
              // 255 lies above the source's values of 0 to 200 and marks voxels that were not
              // written.
              zm.at(x, y, z) = spread(0, 6), dst.at(x, y, z) = T(255);
              // The odd-step maps receive copies of the positions just drawn. Drawing again would
              // send the two remaps to different places.
              oddX.set(x, y, z, xm.at(x, y, z)), oddY.set(x, y, z, ym.at(x, y, z));
              oddZ.set(x, y, z, zm.at(x, y, z)), oddDst.set(x, y, z, T(255));
            }
        ASSERT_EQ(remap(src, voi, xm, ym, zm, dst, code, planar), zubOk);
        ASSERT_EQ(remap(oddSrc, voi, oddX, oddY, oddZ, oddDst, code, planar), zubOk);
        const Index written = expectSameVoxels(oddDst, dst, T(255), code, planar);
        // Two remaps that write nothing would also agree, so more than 55 of the 220 voxels must
        // be written. The VOI spans 8 of the 10 units drawn in x, 6 of 8 in y and 4 of 6 in z, so
        // about 88 are expected with even draws.
        EXPECT_GT(written, dstSize.width * dstSize.height * dstSize.depth / 4) << code;
      }
  };
  // The argument's value is unused; it only selects `T` for the generic lambda.
  check(uint8_t{});
  check(uint16_t{});
  check(float{});
}

TEST(VolumeRemap, BadArguments) {
  // The arrays hold exactly what the steps in the calls below describe: a 4 x 4 x 4 source, a 2 x
  // 2 x 2 destination and maps of eight floats.
  uint8_t src[64] = {}, dst[8] = {};
  float map[8] = {};
  const ZubVolSize s{4, 4, 4}, d{2, 2, 2};
  struct Case {
    const uint8_t* src;
    const float* zMap;
    ZubVolSize srcSize, dstSize;
    ZubVolCuboid voi;
    int code;
    ZubResult want;
  };
  // A null z map is refused even for a source of depth 1. The code 0x80000001 must not pass as 1
  // by having its top bit dropped. A VOI starting at x = 4 is one past the last column; the
  // warning for it depends on the depth, with a different status for a single plane. Code 5 is
  // refused on a single plane.
  const Case cases[] = {
      {nullptr, map, s, d, {0, 0, 0, 4, 4, 4}, 1, zubErrNullPtr},
      {src, nullptr, {1, 1, 1}, d, {0, 0, 0, 4, 4, 4}, 1, zubErrNullPtr},
      {src, map, {0, 4, 4}, d, {0, 0, 0, 4, 4, 4}, 1, zubErrSize},
      {src, map, s, d, {0, 0, -1, 4, 4, 4}, 1, zubErrSize},
      {src, map, s, {2, 2, 0}, {0, 0, 0, 4, 4, 4}, 1, zubErrSize},
      {src, map, s, d, {0, 0, 0, 4, 4, 4}, 3, zubErrInterpolation},
      {src, map, s, d, {0, 0, 0, 4, 4, 4}, int(0x80000001u), zubErrInterpolation},
      {src, map, s, d, {4, 0, 0, 4, 4, 4}, 1, zubWarnVoiOutsideSource},
      {src, map, {4, 4, 1}, d, {4, 0, 0, 4, 4, 4}, 1, zubWarnRoiOutsideSource},
      {src, map, {4, 4, 1}, d, {0, 0, 0, 4, 4, 4}, 5, zubErrInterpolation},
  };
  for (const Case& c : cases)
    EXPECT_EQ(zubrRemap_8u_C1V(c.src, c.srcSize, 4, 16, c.voi, map, map, c.zMap, 8, 16, dst, 2, 4,
                               c.dstSize, c.code),
              c.want);
}

TEST(VolumeRemap, KnownValues) {
  // A VOI one voxel thick at plane 0 serves both trilinear taps; ties go to even for nearest.
  uint8_t src[4 * 4 * 2];
  for (int i = 0; i < 32; ++i) src[i] = uint8_t(i * 3);
  // Both points lie in row 1, so their voxels start at `src[4]`.
  const float xs[2] = {2.5f, 1.5f}, ys[2] = {1.0f, 1.0f}, zs[2] = {0.0f, 0.0f};
  uint8_t dst[2] = {};
  ASSERT_EQ(zubrRemap_8u_C1V(src, {4, 4, 2}, 4, 16, {0, 0, 0, 4, 4, 1}, xs, ys, zs, 8, 8, dst, 2, 2,
                             {2, 1, 1}, 1),
            zubOk);
  // Position 2.5 goes down to column 2 and 1.5 goes up to the same column, so both read 18.
  // Rounding halves up would give column 3 for the first.
  EXPECT_EQ(dst[0], src[4 + 2]);
  EXPECT_EQ(dst[1], src[4 + 2]);
  ASSERT_EQ(zubrRemap_8u_C1V(src, {4, 4, 2}, 4, 16, {0, 0, 0, 4, 4, 1}, xs, ys, zs, 8, 8, dst, 2, 2,
                             {2, 1, 1}, 2),
            zubOk);
  EXPECT_EQ(dst[0], 20);  // (18 + 21) / 2 = 19.5, to even
  EXPECT_EQ(dst[1], 16);  // (15 + 18) / 2 = 16.5, to even

  // Depth 1 writes only the first destination plane.
  uint8_t deep[2 * 2] = {7, 7, 7, 7};
  const float zero[2] = {0, 0};
  // The destination is declared two planes deep, and the 7 checked at `deep[2]` is the first voxel
  // of the second plane. The maps have a plane step of 0 and hold a single row each.
  ASSERT_EQ(zubrRemap_8u_C1V(src, {4, 4, 1}, 4, 16, {0, 0, 0, 4, 4, 1}, zero, zero, zero, 8, 0,
                             deep, 2, 2, {2, 1, 2}, 1),
            zubOk);
  EXPECT_EQ(deep[0], src[0]);
  EXPECT_EQ(deep[2], 7);
}

/// Each point through a cubic remap of an 8x8x8 source whose rows all read `row`.
template <class T>
std::vector<double> cubicRemap(const std::vector<float>& row, ZubVolCuboid voi,
                               const std::vector<std::array<float, 3>>& points, int code) {
  // The points become a one-row destination, one voxel per point, so results come back in the
  // order of `points`.
  const Index n = Index(points.size());
  TestVolume<T> src({8, 8, 8}), dst({n, 1, 1});
  TestVolume<float> xm({n, 1, 1}), ym({n, 1, 1}), zm({n, 1, 1});
  // The source varies along x only. Cubic weights sum to one, so y and z do not change the value
  // itself, but they still decide whether an axis is held at an edge.
  for (Index z = 0; z < 8; ++z)
    for (Index y = 0; y < 8; ++y)
      for (Index x = 0; x < 8; ++x) src.at(x, y, z) = T(row[size_t(x)]);
  for (Index i = 0; i < n; ++i) {
    xm.at(i, 0, 0) = points[size_t(i)][0];
    ym.at(i, 0, 0) = points[size_t(i)][1];
    zm.at(i, 0, 0) = points[size_t(i)][2];
  }
  const ZubVolSize ss{8, 8, 8}, ds{int(n), 1, 1};
  const int ms = int(xm.rowStep), mp = int(xm.planeStep), s = int(src.rowStep),
            sp = int(src.planeStep), d = int(dst.rowStep), dp = int(dst.planeStep);
  ZubResult status;
  if constexpr (std::is_same_v<T, uint8_t>)
    status = zubrRemap_8u_C1V(src.data(), ss, s, sp, voi, xm.data(), ym.data(), zm.data(), ms, mp,
                              dst.data(), d, dp, ds, code);
  else if constexpr (std::is_same_v<T, uint16_t>)
    status = zubrRemap_16u_C1V(src.data(), ss, s, sp, voi, xm.data(), ym.data(), zm.data(), ms, mp,
                               dst.data(), d, dp, ds, code);
  else
    status = zubrRemap_32f_C1V(src.data(), ss, s, sp, voi, xm.data(), ym.data(), zm.data(), ms, mp,
                               dst.data(), d, dp, ds, code);
  // ASSERT would not compile here because it returns without a value, so the status is checked
  // with EXPECT.
  EXPECT_EQ(status, zubOk);
  std::vector<double> values;
  for (Index i = 0; i < n; ++i) values.push_back(double(dst.at(i, 0, 0)));
  return values;
}

TEST(VolumeRemap, CubicEdgesHoldTapsAndRoundHalfUp) {
  // Halfway between taps 0, 8, 0, 0 the sum is 4.5 exactly: even inside, half up where an axis
  // is held (y at index 0, z on the VOI's last plane).
  const std::vector<float> step = {0, 0, 0, 8, 0, 0, 0, 0};
  const ZubVolCuboid all{0, 0, 0, 8, 8, 8};
  const std::vector<std::array<float, 3>> halves = {{2.5f, 3, 3}, {2.5f, 0, 3}, {2.5f, 3, 7}};
  // At x = 2.5 the taps are columns 1 to 4, and column 3 weighs 0.5625 with either code: 8 x
  // 0.5625 = 4.5. Float keeps that value at all three points, so only the integer types show the
  // rounding rule.
  for (int code : {4, 6}) {
    EXPECT_EQ(cubicRemap<uint8_t>(step, all, halves, code), (std::vector<double>{4, 5, 5}));
    EXPECT_EQ(cubicRemap<uint16_t>(step, all, halves, code), (std::vector<double>{4, 5, 5}));
    EXPECT_EQ(cubicRemap<float>(step, all, halves, code), (std::vector<double>{4.5, 4.5, 4.5}));
  }
  // Taps are held at index 0 below, not at the VOI's first column, and at its last one above.
  const std::vector<float> spike = {0, 0, 16, 0, 0, 0, 16, 0};
  // At 3.5 the taps are columns 2 to 5. Column 2 lies before the VOI but is read, giving 16 x
  // -0.0625 = -1. At 4.5 the fourth tap would be column 6, also 16; it is held at column 5 and
  // gives 0.
  EXPECT_EQ(cubicRemap<float>(spike, {3, 0, 0, 3, 8, 8}, {{3.5f, 3, 3}, {4.5f, 3, 3}}, 4),
            (std::vector<double>{-1, 0}));
}

TEST(VolumeRemap, LastVoxelOfAVeryLongRow) {
  // The last index 2^24 + 3 rounds up to 2^24 + 4 in single precision; a position there lies past
  // the row, which ends against a guard page in the last plane.
  constexpr int width = (1 << 24) + 4;
  // No padding is requested, so reading past the last voxel of the last plane runs off the data.
  TestVolume<uint8_t> src({width, 1, 2}, 0, 0);
  src.at(width - 4, 0, 1) = 9;
  // The first position is `width`, one past the last index. A limit converted to float would round
  // to the same number and let it through. The second, 2^24, is exactly representable and must
  // find the 9.
  const float xs[2] = {float(width), float(width - 4)}, ys[2] = {0, 0}, zs[2] = {1, 1};
  for (int code : {1, 2}) {
    uint8_t dst[2] = {7, 7};
    ASSERT_EQ(
        zubrRemap_8u_C1V(src.data(), {width, 1, 2}, int(src.rowStep), int(src.planeStep),
                         {0, 0, 0, width, 1, 2}, xs, ys, zs, 8, 8, dst, 2, 2, {2, 1, 1}, code),
        zubOk);
    // The untouched 7 shows that the position past the row was treated as outside the VOI.
    EXPECT_EQ(dst[0], 7) << code;
    EXPECT_EQ(dst[1], 9) << code;
  }
}

TEST(VolumeRemap, CubicTables) {
  // Samples every hundredth of a voxel: distances 0, 0.5, 1 and 1.5, and zero from 2 on.
  using volume::Kind;
  struct Case {
    Kind kind;
    float at0, at50, at100, at150;
  };
  // The weights of the taps around a point sum to one, which ties the columns together. On a
  // voxel, B-spline gives 2/3 + 2 x 1/6 = 1; halfway between voxels, `b05c03` gives 2 x (0.5270833
  // - 0.0270833) = 1. Lagrange and Catmull-Rom agree at these four distances.
  const Case cases[] = {
      {Kind::lagrange, 1.0f, 0.5625f, 0.0f, -0.0625f},
      {Kind::bspline, 2.0f / 3, 0.4791667f, 1.0f / 6, 0.02083333f},
      {Kind::catmullRom, 1.0f, 0.5625f, 0.0f, -0.0625f},
      {Kind::b05c03, 5.0f / 6, 0.5270833f, 1.0f / 12, -0.02708333f},
  };
  for (const Case& c : cases) {
    const auto table = volume::cubicTable(c.kind);
    EXPECT_NEAR(table[0], c.at0, 1e-7);
    EXPECT_NEAR(table[50], c.at50, 1e-7);
    EXPECT_NEAR(table[100], c.at100, 1e-7);
    EXPECT_NEAR(table[150], c.at150, 1e-7);
    // The support ends at distance 2, and the table has at least one more entry after it, which
    // must be zero too.
    EXPECT_EQ(table[200], 0.0f);
    EXPECT_EQ(table[201], 0.0f);
  }
}

}  // namespace
}  // namespace zub::test
