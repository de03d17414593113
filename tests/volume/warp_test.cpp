/*
 * Tests the affine volume warp for 8u, 16u and 32f, in a contiguous form with one base pointer and
 * two steps and a planar form with a list of plane pointers. Coefficients map source to
 * destination, so the source point of a destination voxel comes from their inverse. Most tests
 * fill volumes in guarded memory, call the library through `warp`, and compare voxels with
 * `expected`, with a second call or with worked values. A voxel outside the destination VOI, or
 * whose source point falls outside the source VOI, must keep its old value, so the tests that
 * check this fill the destination first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

#include "sampling.hpp"
#include "test_volume.hpp"
#include "zubip/volume.h"
#include "zubip/warp_bilinear.h"

namespace zub::test {
namespace {

// Determinant 8: the inverse and every source point are exact multiples of 1/8, so running sums
// and products of the walk agree and one definition serves both layouts.
const double forward[3][4] = {{2, 1, 0, -2}, {0, 2, 0, -1}, {0, 1, 2, -3}};
// Written out rather than asked of the library. The second row of `forward` gives y' = 2y - 1, so
// y = 0.5y' + 0.5, and putting that into the other two rows gives x and z.
const double inverse[3][4] = {{0.5, -0.25, 0, 0.75}, {0, 0.5, 0, 0.5}, {0, -0.25, 0.5, 1.25}};

template <class T>
void fill(const TestVolume<T>& v, T value) {
  for (Index z = 0; z < v.size.depth; ++z)
    for (Index y = 0; y < v.size.height; ++y)
      for (Index x = 0; x < v.size.width; ++x) v.at(x, y, z) = value;
}

// Calls the entry point for the element type and layout. It takes either volume type, since both
// offer `size`, `rowStep`, `planeStep` and `view`. The null default for `buffer` serves sources
// deeper than one plane; a one-plane source needs a real buffer.
template <template <class> class V, class T>
ZubResult warp(const V<T>& src, ZubVolCuboid srcVoi, const V<T>& dst, ZubVolCuboid dstVoi,
               const double (*c)[4], int code, bool planar, uint8_t* buffer = nullptr) {
  std::vector<const T*> sp;
  std::vector<T*> dp;
  // The planar calls get no plane step, so the padding between planes reaches them only through
  // these pointers.
  for (Index z = 0; z < src.size.depth; ++z) sp.push_back(src.view().plane(z).data);
  for (Index z = 0; z < dst.size.depth; ++z) dp.push_back(dst.view().plane(z).data);
  const ZubVolSize ss{int(src.size.width), int(src.size.height), int(src.size.depth)};
  const int s = int(src.rowStep), sp_ = int(src.planeStep), d = int(dst.rowStep),
            dpl = int(dst.planeStep);
  if constexpr (std::is_same_v<T, uint8_t>)
    return planar ? zubrWarpAffine_8u_C1PV(sp.data(), ss, s, srcVoi, dp.data(), d, dstVoi, c, code,
                                           buffer)
                  : zubrWarpAffine_8u_C1V(src.data(), ss, s, sp_, srcVoi, dst.data(), d, dpl,
                                          dstVoi, c, code, buffer);
  else if constexpr (std::is_same_v<T, uint16_t>)
    return planar ? zubrWarpAffine_16u_C1PV(sp.data(), ss, s, srcVoi, dp.data(), d, dstVoi, c, code,
                                            buffer)
                  : zubrWarpAffine_16u_C1V(src.data(), ss, s, sp_, srcVoi, dst.data(), d, dpl,
                                           dstVoi, c, code, buffer);
  else
    return planar ? zubrWarpAffine_32f_C1PV(sp.data(), ss, s, srcVoi, dp.data(), d, dstVoi, c, code,
                                            buffer)
                  : zubrWarpAffine_32f_C1V(src.data(), ss, s, sp_, srcVoi, dst.data(), d, dpl,
                                           dstVoi, c, code, buffer);
}

// Warps random voxels and checks the whole destination, written or not, against `expected`. The
// bounds below are repeated as plain numbers in the voxel loop, so a change to either VOI must be
// made there too.
template <class T>
void checkAgainstDefinition(int code) {
  TestVolume<T> src({9, 8, 6}), dst({18, 14, 11}), before({18, 14, 11});
  src.randomise(0, 250);
  // The width of 100 runs past the 9 voxels of the source on purpose: the call must clip it and
  // still succeed.
  const ZubVolCuboid srcVoi{1, 0, 1, 100, 7, 5};  // x 1..8, y 0..6, z 1..5
  const ZubVolCuboid dstVoi{2, 1, 1, 15, 12, 9};
  for (bool planar : {false, true}) {
    dst.randomise(0, 250);
    // The copy is taken afresh for each layout, as the destination has just been filled with new
    // random values.
    for (Index z = 0; z < 11; ++z)
      for (Index y = 0; y < 14; ++y)
        for (Index x = 0; x < 18; ++x) before.at(x, y, z) = dst.at(x, y, z);
    ASSERT_EQ(warp(src, srcVoi, dst, dstVoi, forward, code, planar), zubOk);
    for (Index z = 0; z < 11; ++z)
      for (Index y = 0; y < 14; ++y)
        for (Index x = 0; x < 18; ++x) {
          const double* b = &inverse[0][0];
          // Destination voxel (4, 2, 3) comes from x = 2 - 0.5 + 0.75 = 2.25, y = 1 + 0.5 = 1.5
          // and z = 1.5 - 0.5 + 1.25 = 2.25. The steps are binary fractions, so these sums are
          // exact and the bounds test below has no doubtful cases.
          const double px = b[0] * x + b[1] * y + b[2] * z + b[3];
          const double py = b[4] * x + b[5] * y + b[6] * z + b[7];
          const double pz = b[8] * x + b[9] * y + b[10] * z + b[11];
          const bool inVoi = x >= 2 && x <= 16 && y >= 1 && y <= 12 && z >= 1 && z <= 9;
          const bool in = px >= 1 && px <= 8 && py >= 0 && py <= 6 && pz >= 1 && pz <= 5;
          const double got = double(dst.at(x, y, z));
          // The source VOI includes both its end positions, so a point at exactly x = 8 is
          // written.
          if (!inVoi || !in) {
            EXPECT_EQ(got, double(before.at(x, y, z))) << x << ' ' << y << ' ' << z;
            continue;
          }
          double want = expected(src, code, px, py, pz, 8, 6, 5);
          // Cubic weights can be negative, so the sum may leave the range of the source voxels;
          // integer results saturate.
          if constexpr (!std::is_same_v<T, float>)
            want = std::clamp(want, 0.0, double(std::numeric_limits<T>::max()));
          // `want` is not rounded, so a correctly rounded integer may differ from it by up to 0.5.
          // 32f nearest and trilinear must match exactly, which is possible because whole values
          // up to 250 with fractions in quarters fit a float without loss.
          const double tolerance = code == 6 ? 1.001 : std::is_same_v<T, float> ? 0 : 0.5;
          EXPECT_NEAR(got, want, tolerance)
              << "code " << code << " planar " << planar << " at " << x << ' ' << y << ' ' << z;
        }
  }
}

// `expected` takes any code other than 1 and 2 for Catmull-Rom, so a code with another kernel
// cannot simply be added to this list.
TEST(VolumeWarp, MatchesDefinition) {
  for (int code : {1, 2, 6}) {
    checkAgainstDefinition<uint8_t>(code);
    checkAgainstDefinition<uint16_t>(code);
    checkAgainstDefinition<float>(code);
  }
}

// The reference is a second warp of the same voxels, not `expected`, so codes without a plain
// definition can be covered here as well.
TEST(VolumeWarp, OddByteSteps) {
  // Destination steps, source plane steps and so plane starts at odd bytes are the caller's to
  // choose; the voxels are those of the same volumes at whole-element steps. The source row step
  // stays whole, as it counts in elements.
  const auto check = [&]<class T>(T) {
    const VolSize srcSize{9, 8, 6}, dstSize{18, 14, 11};
    const ZubVolCuboid srcVoi{1, 0, 1, 100, 7, 5}, dstVoi{2, 1, 1, 15, 12, 9};
    TestVolume<T> src(srcSize), dst(dstSize);
    // For 16u the source row step is 18 + 2 = 20 bytes and its plane step 20 * 8 + 3 = 163. The
    // destination has 36 + 1 = 37 and 37 * 14 + 3 = 521, so its rows start at odd addresses too.
    const ByteVolume<T> oddSrc(srcSize, sizeof(T), 3), oddDst(dstSize, 1, 3);
    src.randomise(0, 250);
    for (Index z = 0; z < srcSize.depth; ++z)
      for (Index y = 0; y < srcSize.height; ++y)
        for (Index x = 0; x < srcSize.width; ++x) oddSrc.set(x, y, z, src.at(x, y, z));
    for (int code : {1, 2, 4, 5, 6, 7})
      for (bool planar : {false, true}) {
        // 255 lies above the largest source value, 250, so nearest and trilinear results always
        // differ from it and count as written.
        fill<T>(dst, T(255));
        for (Index z = 0; z < dstSize.depth; ++z)
          for (Index y = 0; y < dstSize.height; ++y)
            for (Index x = 0; x < dstSize.width; ++x) oddDst.set(x, y, z, T(255));
        ASSERT_EQ(warp(src, srcVoi, dst, dstVoi, forward, code, planar), zubOk);
        ASSERT_EQ(warp(oddSrc, srcVoi, oddDst, dstVoi, forward, code, planar), zubOk);
        const Index written = expectSameVoxels(oddDst, dst, T(255), code, planar);
        // Without this, two calls that wrote nothing would agree and pass.
        EXPECT_GT(written, 100) << code;
      }
  };
  // The argument only selects T; its value is not used.
  check(uint8_t{});
  check(uint16_t{});
  check(float{});
}

// Pins how the source position advances along a row, which decides whether a voxel right at the
// VOI edge is written.
TEST(VolumeWarp, RowStepping) {
  // A step of 0.1 reaches the VOI's first column at n = 10 when formed as a product, and falls
  // short of it as a running sum: the planar forms and 32f trilinear sum.
  const double tenfold[3][4] = {{10, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
  struct Case {
    bool planar;
    int code;
    bool written;
  };
  // Ten additions of 0.1 in double give just under 1, while 10 * 0.1 gives exactly 1. The VOI
  // starts at x = 1, so only the product form, contiguous nearest, writes voxel 10.
  for (const Case& c :
       {Case{false, 1, true}, Case{true, 1, false}, Case{false, 2, false}, Case{true, 2, false}}) {
    TestVolume<float> src({4, 4, 4}), dst({12, 1, 1});
    for (Index x = 0; x < 4; ++x) src.at(x, 0, 0) = float(x + 1);
    for (Index x = 0; x < 12; ++x) dst.at(x, 0, 0) = -1;
    ASSERT_EQ(warp(src, {1, 0, 0, 3, 4, 4}, dst, {0, 0, 0, 12, 1, 1}, tenfold, c.code, c.planar),
              zubOk);
    EXPECT_EQ(dst.at(10, 0, 0), c.written ? 2.0f : -1.0f) << c.planar << ' ' << c.code;
    // Voxel 11 lies at about 1.1, inside the VOI either way. Nearest reads source voxel 1, which
    // holds 2, and trilinear gives 2 + 0.1.
    EXPECT_EQ(dst.at(11, 0, 0), c.code == 1 ? 2.0f : 2.1f);
  }
  // 8u trilinear rounds half to even; nearest rounds ties to even.
  TestVolume<uint8_t> src({4, 4, 4}), dst({3, 1, 1});
  for (Index x = 0; x < 4; ++x) src.at(x, 0, 0) = uint8_t(10 + x);
  // The source point is x + 0.5. Trilinear averages 10 and 11, then 11 and 12, and rounds the
  // value; nearest rounds the position, 0.5 to 0 and 1.5 to 2. Both arrive at 10 and 12.
  const double shift[3][4] = {{1, 0, 0, -0.5}, {0, 1, 0, 0}, {0, 0, 1, 0}};
  ASSERT_EQ(warp(src, {0, 0, 0, 4, 4, 4}, dst, {0, 0, 0, 3, 1, 1}, shift, 2, false), zubOk);
  EXPECT_EQ(dst.at(0, 0, 0), 10);  // 10.5
  EXPECT_EQ(dst.at(1, 0, 0), 12);  // 11.5
  ASSERT_EQ(warp(src, {0, 0, 0, 4, 4, 4}, dst, {0, 0, 0, 3, 1, 1}, shift, 1, true), zubOk);
  EXPECT_EQ(dst.at(0, 0, 0), 10);
  EXPECT_EQ(dst.at(1, 0, 0), 12);
}

TEST(VolumeWarp, CubicEdgesHoldTapsAndRoundHalfUp) {
  // Translations put the source point of destination voxel (3, 3, 3) where each case wants it.
  // Halfway between taps 0, 8, 0, 0 the sum is 4.5: even inside, half up where an axis is held.
  struct Case {
    // The source point, then the source VOI. When both spikes are 0, the column x = 3 holds 8
    // instead.
    double x, y, z;
    ZubVolCuboid voi;
    float spikeAt2, spikeAt6, want8u, want32f;
  };
  const ZubVolCuboid all{0, 0, 0, 8, 8, 8};
  const Case cases[] = {
      {2.5, 3, 3, all, 0, 0, 4, 4.5f},
      {2.5, 0, 3, all, 0, 0, 5, 4.5f},
      {2.5, 3, 7, all, 0, 0, 5, 4.5f},
      // Held at index 0 below, so voxel 2 before the VOI is read; held at the VOI above.
      {3.5, 3, 3, {3, 0, 0, 3, 8, 8}, 16, 0, 0, -1},
      {4.5, 3, 3, {3, 0, 0, 3, 8, 8}, 0, 16, 0, 0},
  };
  for (const Case& c : cases)
    for (bool planar : {false, true}) {
      // The inverse of a shift by 3 - c.x takes destination 3 back to c.x, and likewise for y and
      // z.
      const double shift[3][4] = {{1, 0, 0, 3 - c.x}, {0, 1, 0, 3 - c.y}, {0, 0, 1, 3 - c.z}};
      TestVolume<uint8_t> src8({8, 8, 8}), dst8({8, 8, 8});
      TestVolume<float> src32({8, 8, 8}), dst32({8, 8, 8});
      for (Index z = 0; z < 8; ++z)
        for (Index y = 0; y < 8; ++y)
          for (Index x = 0; x < 8; ++x) {
            // Voxels depend on x alone. The y and z weights each sum to 1, so the result is the
            // one-dimensional sum along x even where those axes are held.
            const float v = x == 3 && c.spikeAt2 == 0 && c.spikeAt6 == 0 ? 8.0f
                            : x == 2                                     ? c.spikeAt2
                            : x == 6                                     ? c.spikeAt6
                                                                         : 0.0f;
            src8.at(x, y, z) = uint8_t(v);
            src32.at(x, y, z) = v;
          }
      for (int code : {4, 6}) {
        ASSERT_EQ(warp(src8, c.voi, dst8, {3, 3, 3, 1, 1, 1}, shift, code, planar), zubOk);
        ASSERT_EQ(warp(src32, c.voi, dst32, {3, 3, 3, 1, 1, 1}, shift, code, planar), zubOk);
        EXPECT_EQ(dst8.at(3, 3, 3), c.want8u) << c.x << ' ' << c.y << ' ' << c.z;
        EXPECT_EQ(dst32.at(3, 3, 3), c.want32f) << c.x << ' ' << c.y << ' ' << c.z;
      }
    }
}

TEST(VolumeWarp, NotANumberAndThinVoi) {
  // A transform that is not a number leaves every voxel; a VOI one plane thick at plane 0 serves
  // both trilinear taps without reading before the first plane.
  TestVolume<uint8_t> src({4, 4, 3}), dst({2, 2, 2});
  src.randomise(0, 255);
  for (bool planar : {false, true}) {
    fill<uint8_t>(dst, 7);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double bad[3][4] = {{1, 0, 0, nan}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    // A comparison with NaN is false, so no source position can count as inside the VOI; the call
    // still reports success.
    ASSERT_EQ(warp(src, {0, 0, 0, 4, 4, 3}, dst, {0, 0, 0, 2, 2, 2}, bad, 6, planar), zubOk);
    EXPECT_EQ(dst.at(1, 1, 1), 7);
    const double flat[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    ASSERT_EQ(warp(src, {0, 0, 0, 4, 4, 1}, dst, {0, 0, 0, 2, 2, 2}, flat, 2, planar), zubOk);
    EXPECT_EQ(dst.at(1, 1, 0), src.at(1, 1, 0));
    // Destination plane 1 maps to source plane 1, which exists but lies outside the VOI.
    EXPECT_EQ(dst.at(1, 1, 1), 7);
  }
}

// A source one plane deep must give the same voxels as the two-dimensional bilinear warp with the
// x and y part of the coefficients.
TEST(VolumeWarp, OnePlaneGoesToTheImageWarp) {
  TestVolume<uint8_t> src({12, 10, 1}), dst({12, 10, 3}), image({12, 10, 1});
  src.randomise(0, 255);
  fill<uint8_t>(dst, 9);
  fill<uint8_t>(image, 9);
  const double c[3][4] = {{1, 0.1, 7, 1.5}, {0.05, 1, 0, -0.5}, {0, 0, 1, 0}};
  // Each row holds a leading 0, then the x, y and constant terms of `c`. The z term, 7, is dropped
  // and must have no effect.
  const double plane[2][4] = {{0, 1, 0.1, 1.5}, {0, 0.05, 1, -0.5}};
  int size = -1;
  ASSERT_EQ(zubrWarpAffineGetBufSize({12, 10, 1}, {0, 0, 0, 12, 10, 1}, {1, 1, 2, 10, 8, 1}, c, 1,
                                     2, &size),
            zubOk);
  // At least one byte, so that `data()` is not null even if the reported size is 0.
  std::vector<uint8_t> buffer(size_t(std::max(size, 1)));
  // The source VOI starts at z = 5 and the destination VOI at z = 2, yet the call succeeds and
  // writes plane 0: on this path the z origins are ignored.
  ASSERT_EQ(warp(src, {0, 0, 5, 12, 10, 1}, dst, {1, 1, 2, 10, 8, 1}, c, 2, false, buffer.data()),
            zubOk);
  ASSERT_EQ(
      zubiWarpBilinear_8u_C1R(src.data(), {12, 10}, int(src.rowStep), {0, 0, 12, 10}, image.data(),
                              int(image.rowStep), {1, 1, 10, 8}, plane, 2, buffer.data()),
      zubOk);
  for (Index y = 0; y < 10; ++y)
    for (Index x = 0; x < 12; ++x) {
      EXPECT_EQ(dst.at(x, y, 0), image.at(x, y, 0));
      EXPECT_EQ(dst.at(x, y, 2), 9);
    }
  EXPECT_EQ(warp(src, {0, 0, 0, 12, 10, 1}, dst, {1, 1, 2, 10, 8, 1}, c, 2, false, nullptr),
            zubErrNullPtr);
  // Code 5 is accepted for deeper volumes, but not for a single plane.
  EXPECT_EQ(warp(src, {0, 0, 0, 12, 10, 1}, dst, {1, 1, 2, 10, 8, 1}, c, 5, true, buffer.data()),
            zubErrInterpolation);
  // The VOI starts just past the 12 columns. This path reports the ROI warning, where deeper
  // volumes report the VOI one.
  EXPECT_EQ(warp(src, {12, 0, 0, 12, 10, 1}, dst, {1, 1, 2, 10, 8, 1}, c, 1, false, buffer.data()),
            zubWarnRoiOutsideSource);
}

TEST(VolumeWarp, BadArguments) {
  uint8_t src[4 * 4 * 4] = {}, dst[8] = {};
  const double id[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
  const double flat[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}};
  const double thin[3][4] = {{1e-10, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
  const double thinner[3][4] = {{5e-11, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
  const ZubVolCuboid all{0, 0, 0, 4, 4, 4}, out{0, 0, 0, 2, 2, 2};
  struct Case {
    const double (*c)[4];
    ZubVolSize size;
    ZubVolCuboid srcVoi, dstVoi;
    int code;
    ZubResult want;
  };
  // Several rows hold two errors at once to fix the order of the checks: a null pointer comes
  // before a bad size, and singular coefficients before a bad code. The determinant 1e-10 is still
  // accepted and 5e-11 is not. In 0x80000001 the low bits spell a valid code, which must not be
  // enough.
  const Case cases[] = {
      {nullptr, {0, 4, 4}, all, out, 1, zubErrNullPtr},
      {id, {4, 4, 4}, all, {0, 0, 0, 2, 2, 0}, 1, zubErrSize},
      {id, {4, 4, 4}, {0, -1, 0, 4, 4, 4}, out, 1, zubErrSize},
      {flat, {4, 4, 4}, all, out, 3, zubErrCoefficients},
      {flat, {4, 4, 1}, all, out, 1, zubErrCoefficients},
      {thinner, {4, 4, 4}, all, out, 1, zubErrCoefficients},
      {thin, {4, 4, 4}, all, out, 1, zubOk},
      {id, {4, 4, 4}, all, out, 0, zubErrInterpolation},
      {id, {4, 4, 4}, all, out, 8, zubErrInterpolation},
      {id, {4, 4, 4}, all, out, int(0x80000001u), zubErrInterpolation},
      {id, {4, 4, 4}, {4, 0, 0, 4, 4, 4}, out, 1, zubWarnVoiOutsideSource},
  };
  for (const Case& c : cases)
    EXPECT_EQ(zubrWarpAffine_8u_C1V(src, c.size, 4, 16, c.srcVoi, dst, 2, 4, c.dstVoi, c.c, c.code,
                                    nullptr),
              c.want);

  // The -1 shows that the call really stores a size. With two planes the answer is 0, even for a
  // VOI outside the source and singular coefficients.
  int size = -1;
  EXPECT_EQ(zubrWarpAffineGetBufSize({4, 4, 2}, {9, 0, 0, 4, 4, 4}, out, flat, 1, 6, &size), zubOk);
  EXPECT_EQ(size, 0);
  EXPECT_EQ(zubrWarpAffineGetBufSize({4, 4, 2}, all, out, id, 3, 1, &size), zubErrNumChannels);
  // The null pointer is reported ahead of the channel count, which is wrong here too.
  EXPECT_EQ(zubrWarpAffineGetBufSize({4, 4, 2}, all, out, id, 3, 1, nullptr), zubErrNullPtr);
  EXPECT_EQ(zubrWarpAffineGetBufSize({4, 4, 2}, all, out, id, 1, 3, &size), zubErrInterpolation);
  // The size query applies the narrower set of codes for one plane, as the warp itself does.
  EXPECT_EQ(zubrWarpAffineGetBufSize({4, 4, 1}, all, out, id, 1, 7, &size), zubErrInterpolation);
}

}  // namespace
}  // namespace zub::test
