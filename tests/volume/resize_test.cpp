#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <vector>

#include "core/fp_control.hpp"
#include "resize/cubic_weights.hpp"
#include "test_volume.hpp"
#include "zubip/volume.h"

namespace zub::test {
namespace {

struct Factors {
  double x, y, z, sx, sy, sz;
};

// The plain definitions: the source coordinate of a destination voxel, and each interpolation
// voxel by voxel with its taps clamped at the faces of the source volume.
double coordinate(Index c, double factor, double shift) {
  const double inv = 1 / factor;
  return (-shift * inv + (-0.5)) + (double(c) + 0.5) * inv;
}

Index nearestTap(Index c, double factor, double shift, Index length) {
  const double inv = 1 / factor;
  const double n = std::trunc((double(c) + 0.5) * inv + (-shift * inv + (-1e-10)));
  return Index(std::clamp(n, 0.0, double(length - 1)));
}

template <class T>
T fromFloat(f32 v, bool round) {
  if constexpr (std::is_same_v<T, f32>) {
    return v;
  } else {
    double r = v;
    if (round) r = std::is_signed_v<T> && !(v > 0) ? r - 0.5000001 : r + 0.5000001;
    return T(std::clamp(std::trunc(r), double(lowestOf<T>), double(highestOf<T>)));
  }
}

struct Tap {
  Index a, b;
  double s;
  bool edge;  // clamped at a face
};

Tap linearTap(Index c, double factor, double shift, Index length) {
  const double s = coordinate(c, factor, shift);
  const Index f = Index(std::floor(s));
  return {std::clamp<Index>(f, 0, length - 1), std::clamp<Index>(f + 1, 0, length - 1), s,
          s < 0 || s >= double(length - 1)};
}

f32 fraction(double s) { return f32(s - std::floor(s)); }
s32 q14(double s) { return s32(std::trunc((s - std::floor(s)) * 16384 + 0.0000001)); }

/// One slice voxel of source plane z in float: x first, then y.
template <class T>
f32 linearSlice(const TestVolume<T>& v, Index z, const Tap& tx, const Tap& ty) {
  const auto row = [&](Index y) {
    const f32 a = f32(v.at(tx.a, y, z)), b = f32(v.at(tx.b, y, z));
    return (b - a) * fraction(tx.s) + a;
  };
  if (ty.edge) return row(ty.a);
  if (tx.edge) {
    const f32 a = f32(v.at(tx.a, ty.a, z)), b = f32(v.at(tx.a, ty.b, z));
    return (b - a) * fraction(ty.s) + a;
  }
  const f32 u = row(ty.a), l = row(ty.b);
  return (l - u) * fraction(ty.s) + u;
}

/// The 8u slice voxel in units of 1/64, or a whole voxel with `whole`.
s32 linearSlice8u(const TestVolume<u8>& v, Index z, const Tap& tx, const Tap& ty, bool whole) {
  const s32 wx = q14(tx.s), wy = q14(ty.s);
  if (ty.edge || tx.edge) {
    const s32 r =
        ty.edge ? (v.at(tx.a, ty.a, z) * (16384 - wx) + v.at(tx.b, ty.a, z) * wx + 8192) >> 14
                : (v.at(tx.a, ty.a, z) * (16384 - wy) + v.at(tx.a, ty.b, z) * wy + 8192) >> 14;
    return whole ? r : r * 64;
  }
  const auto row = [&](Index y) {
    return (v.at(tx.a, y, z) * (16384 - wx) + v.at(tx.b, y, z) * wx + 128) >> 8;
  };
  const s32 sum = row(ty.a) * (16384 - wy) + row(ty.b) * wy;
  return whole ? std::min((sum + 524288) >> 20, 255) : (sum + 8192) >> 14;
}

template <class T>
T linearVoxel(const TestVolume<T>& v, Index x, Index y, Index z, const Factors& f) {
  const Tap tx = linearTap(x, f.x, f.sx, v.size.width);
  const Tap ty = linearTap(y, f.y, f.sy, v.size.height);
  const Tap tz = linearTap(z, f.z, f.sz, v.size.depth);
  const bool frame = tx.edge || ty.edge;
  if constexpr (std::is_same_v<T, u8>) {
    if (tz.edge) return u8(linearSlice8u(v, tz.a, tx, ty, true));
    const s32 w = q14(tz.s);
    const s32 a = linearSlice8u(v, tz.a, tx, ty, false), b = linearSlice8u(v, tz.b, tx, ty, false);
    return u8(std::min((a * (16384 - w) + b * w + 524288) >> 20, 255));
  } else {
    if (tz.edge) return fromFloat<T>(linearSlice(v, tz.a, tx, ty), frame);
    const f32 t = fraction(tz.s);
    const f32 r = linearSlice(v, tz.a, tx, ty) * (1.0f - t) + linearSlice(v, tz.b, tx, ty) * t;
    return fromFloat<T>(r, frame);
  }
}

template <class T>
T nearestVoxel(const TestVolume<T>& v, Index x, Index y, Index z, const Factors& f) {
  return v.at(nearestTap(x, f.x, f.sx, v.size.width), nearestTap(y, f.y, f.sy, v.size.height),
              nearestTap(z, f.z, f.sz, v.size.depth));
}

double cubicKernel(int interpolation, double d) {
  d = std::fabs(d);
  if (d >= 2) return 0;
  const double b[] = {0, 0, 0, 0, 0, 1, 0, 0.5}, c[] = {0, 0, 0, 0, 0, 0, 0.5, 0.3};
  if (interpolation == 4)
    return d < 1 ? 0.5 * d * d * d - d * d - 0.5 * d + 1 : -d * d * d / 6 + d * d - 11 * d / 6 + 1;
  const double B = b[interpolation], C = c[interpolation];
  if (d < 1)
    return ((12 - 9 * B - 6 * C) * d * d * d + (-18 + 12 * B + 6 * C) * d * d + 6 - 2 * B) / 6;
  return ((-B - 6 * C) * d * d * d + (6 * B + 30 * C) * d * d + (-12 * B - 48 * C) * d + 8 * B +
          24 * C) /
         6;
}

/// The cubic definition in double, for a tolerance compare.
template <class T>
double cubicVoxel(const TestVolume<T>& v, Index x, Index y, Index z, const Factors& f, int interp) {
  const double s[3] = {coordinate(x, f.x, f.sx), coordinate(y, f.y, f.sy),
                       coordinate(z, f.z, f.sz)};
  const Index n[3] = {v.size.width, v.size.height, v.size.depth};
  double sum = 0;
  for (int k = -1; k <= 2; ++k)
    for (int j = -1; j <= 2; ++j)
      for (int i = -1; i <= 2; ++i) {
        const Index base[3] = {Index(std::floor(s[0])), Index(std::floor(s[1])),
                               Index(std::floor(s[2]))};
        const int o[3] = {i, j, k};
        double w = 1;
        Index at[3];
        for (int a = 0; a < 3; ++a) {
          w *= cubicKernel(interp, (s[a] - double(base[a])) - o[a]);
          at[a] = std::clamp<Index>(base[a] + o[a], 0, n[a] - 1);
        }
        sum += w * double(v.at(at[0], at[1], at[2]));
      }
  return sum;
}

template <class T>
using ResizeV = ZubResult (*)(const T*, ZubVolSize, int, int, ZubVolCuboid, T*, int, int,
                              ZubVolCuboid, double, double, double, double, double, double, int,
                              uint8_t*);
template <class T>
using ResizePV = ZubResult (*)(const T* const*, ZubVolSize, int, ZubVolCuboid, T* const*, int,
                               ZubVolCuboid, double, double, double, double, double, double, int,
                               uint8_t*);

template <class T>
struct Exports {
  ResizeV<T> v;
  ResizePV<T> pv;
};

struct Case {
  ZubVolSize src;
  ZubVolCuboid srcVoi, dstVoi;
  Factors f;
};

const Case cases[] = {
    {{7, 5, 4}, {0, 0, 0, 7, 5, 4}, {0, 0, 0, 11, 9, 7}, {1.6, 1.8, 1.75, 0, 0, 0}},
    {{9, 6, 5}, {1, 1, 1, 7, 4, 3}, {2, 1, 0, 20, 12, 9}, {0.7, 1.3, 2.5, 0.4, -0.7, -1.2}},
    {{13, 11, 6}, {0, 0, 0, 13, 11, 6}, {0, 0, 0, 30, 20, 11}, {6.0, 0.45, 1.9, 0, 0, 0}},
    {{1, 3, 1}, {0, 0, 0, 1, 3, 1}, {0, 0, 0, 3, 7, 2}, {2.5, 2.0, 2.0, 0, 0, 0}},
    {{2, 2, 2}, {0, 0, 0, 2, 2, 2}, {0, 0, 0, 5, 4, 5}, {2.5, 1.5, 2.2, 0.3, 0, 0}},
    {{16, 9, 12}, {0, 0, 0, 40, 9, 12}, {1, 0, 2, 8, 5, 6}, {0.5, 0.6, 0.5, 0, 0, 0}},
};

/// Runs one case through both layouts with exactly sized buffers, then checks the region
/// against `expect` and everything else of the destination against its first contents.
template <class T, class Expect>
void runCase(const Exports<T>& e, const Case& c, int interp, Expect expect) {
  TestVolume<T> src(VolSize(c.src));
  if constexpr (std::is_same_v<T, f32>)
    src.randomise(-1000, 1000);  // random bits would hold NaNs
  else
    src.randomise();
  const ZubVolSize dstSize{c.dstVoi.x + c.dstVoi.width + 1, c.dstVoi.y + c.dstVoi.height + 2,
                           c.dstVoi.z + c.dstVoi.depth + 1};
  int bytes = 0;
  ASSERT_EQ(zubrResizeGetBufSize(c.srcVoi, c.dstVoi, 1, interp, &bytes), zubOk);
  GuardedBuffer buffer(bytes);
  for (int layout = 0; layout < 2; ++layout) {
    TestVolume<T> dst(VolSize(dstSize), 2, 3);
    dst.randomise();
    TestVolume<T> before(VolSize(dstSize), 2, 3);
    for (Index z = 0; z < dstSize.depth; ++z)
      for (Index y = 0; y < dstSize.height; ++y)
        for (Index x = 0; x < dstSize.width; ++x) before.at(x, y, z) = dst.at(x, y, z);
    const Factors& f = c.f;
    ZubResult status;
    if (layout == 0) {
      status = e.v(src.data(), c.src, int(src.rowStep), int(src.planeStep), c.srcVoi, dst.data(),
                   int(dst.rowStep), int(dst.planeStep), c.dstVoi, f.x, f.y, f.z, f.sx, f.sy, f.sz,
                   interp, buffer.data());
    } else {
      std::vector<const T*> sp;
      std::vector<T*> dp;
      for (Index z = 0; z < c.src.depth; ++z) sp.push_back(&src.at(0, 0, z));
      for (Index z = 0; z < dstSize.depth; ++z) dp.push_back(&dst.at(0, 0, z));
      status = e.pv(sp.data(), c.src, int(src.rowStep), c.srcVoi, dp.data(), int(dst.rowStep),
                    c.dstVoi, f.x, f.y, f.z, f.sx, f.sy, f.sz, interp, buffer.data());
    }
    ASSERT_EQ(status, zubOk);
    ZubVolCuboid region;
    {
      // The written region is the mapped, trimmed VOI within dstVoi.
      const auto span = [](Index sx, Index sw, Index n, Index dx, Index dw, double f, double s,
                           int32_t& start, int32_t& extent) {
        sw = std::min(sw, n - sx);
        start = int32_t(std::trunc(std::max(double(sx) * f + s, double(dx)) + 0.4999999999));
        extent =
            int32_t(std::trunc(std::min(double(sx + sw) * f + s, double(dx + dw)) + 0.5000000001)) -
            start;
      };
      span(c.srcVoi.x, c.srcVoi.width, c.src.width, c.dstVoi.x, c.dstVoi.width, f.x, f.sx, region.x,
           region.width);
      span(c.srcVoi.y, c.srcVoi.height, c.src.height, c.dstVoi.y, c.dstVoi.height, f.y, f.sy,
           region.y, region.height);
      span(c.srcVoi.z, c.srcVoi.depth, c.src.depth, c.dstVoi.z, c.dstVoi.depth, f.z, f.sz, region.z,
           region.depth);
    }
    for (Index z = 0; z < dstSize.depth; ++z)
      for (Index y = 0; y < dstSize.height; ++y)
        for (Index x = 0; x < dstSize.width; ++x) {
          const bool inside = x >= region.x && x < region.x + region.width && y >= region.y &&
                              y < region.y + region.height && z >= region.z &&
                              z < region.z + region.depth;
          if (!inside) {
            ASSERT_TRUE(sameBits(dst.at(x, y, z), before.at(x, y, z))) << x << " " << y << " " << z;
          } else {
            if (!expect(src, dst.at(x, y, z), x, y, z, f)) {
              ADD_FAILURE() << "interpolation " << interp << ", layout " << layout << ", source "
                            << c.src.width << "x" << c.src.height << "x" << c.src.depth << ", at "
                            << x << " " << y << " " << z << ": " << double(dst.at(x, y, z));
              return;
            }
          }
        }
  }
}

template <class T>
void sweep(const Exports<T>& e) {
  for (const Case& c : cases) {
    runCase(e, c, zubInterpNearest,
            [](const TestVolume<T>& s, T got, Index x, Index y, Index z, const Factors& f) {
              return sameBits(got, nearestVoxel(s, x, y, z, f));
            });
    runCase(e, c, zubInterpLinear,
            [](const TestVolume<T>& s, T got, Index x, Index y, Index z, const Factors& f) {
              return sameBits(got, linearVoxel(s, x, y, z, f));
            });
    for (int interp = 4; interp <= 7; ++interp)
      runCase(e, c, interp,
              [interp](const TestVolume<T>& s, T got, Index x, Index y, Index z, const Factors& f) {
                const double want = cubicVoxel(s, x, y, z, f, interp);
                if constexpr (std::is_same_v<T, f32>) {
                  return std::fabs(got - want) <= 1e-4 * (1 + std::fabs(want));
                } else {
                  const double limited =
                      std::clamp(want, double(lowestOf<T>), double(highestOf<T>));
                  return std::fabs(double(got) - limited) <= 1.01;
                }
              });
  }
}

TEST(VolumeResize, Sweep8u) { sweep<u8>({zubrResize_8u_C1V, zubrResize_8u_C1PV}); }
TEST(VolumeResize, Sweep16u) { sweep<u16>({zubrResize_16u_C1V, zubrResize_16u_C1PV}); }
TEST(VolumeResize, Sweep16s) { sweep<s16>({zubrResize_16s_C1V, zubrResize_16s_C1PV}); }
TEST(VolumeResize, Sweep32f) { sweep<f32>({zubrResize_32f_C1V, zubrResize_32f_C1PV}); }

TEST(VolumeResize, CubicWeightsKnownValues) {
  struct Row {
    void (*build)(const f32*, Index, f32*);
    f32 t;
    f32 w[4];
  };
  const Row rows[] = {
      {cubicLagrangeWeights, 0, {0, 1, 0, 0}},
      {cubicCatmullRomWeights, 0, {0, 1, 0, 0}},
      {cubicBSplineWeights, 0, {0.16666667f, 0.6666667f, 0.16666667f, 0}},
      {cubicB05C03Weights, 0, {0.083333336f, 0.8333333f, 0.083333336f, 0}},
      {cubicLagrangeWeights, 0.5f, {-0.0625f, 0.5625f, 0.5625f, -0.0625f}},
      {cubicBSplineWeights, 0.5f, {0.020833334f, 0.47916666f, 0.47916666f, 0.020833334f}},
      {cubicB05C03Weights, 0.5f, {-0.027083334f, 0.52708334f, 0.52708334f, -0.027083334f}},
      {cubicLagrangeWeights, 0.25f, {-0.0546875f, 0.8203125f, 0.2734375f, -0.0390625f}},
      {cubicCatmullRomWeights, 0.25f, {-0.0703125f, 0.8671875f, 0.2265625f, -0.0234375f}},
  };
  for (const Row& r : rows) {
    f32 w[4];
    r.build(&r.t, 1, w);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(w[k], r.w[k]) << r.t << " tap " << k;
  }
}

TEST(VolumeResize, CubicRestoresFlushToZero) {
  const u32 saved = ownGetFPControl();
  ownSetFPControlBits(0, mxcsr::flushToZero | mxcsr::underflowMasked);
  std::vector<f32> src(8, 1.0f), dst(64);
  const ZubVolCuboid voi{0, 0, 0, 2, 2, 2}, out{0, 0, 0, 4, 4, 4};
  int bytes = 0;
  ASSERT_EQ(zubrResizeGetBufSize(voi, out, 1, 6, &bytes), zubOk);
  std::vector<u8> buffer(bytes);
  EXPECT_EQ(zubrResize_32f_C1V(src.data(), {2, 2, 2}, 8, 16, voi, dst.data(), 16, 64, out, 2, 2, 2,
                               0, 0, 0, 6, buffer.data()),
            zubOk);
  EXPECT_EQ(ownGetFPControl() & (mxcsr::flushToZero | mxcsr::underflowMasked), 0u);
  ownRestoreFPControl(saved);
}

TEST(VolumeResize, Queries) {
  const ZubVolCuboid one{0, 0, 0, 1, 1, 1}, mid{0, 0, 0, 64, 48, 32};
  int size = -1;
  EXPECT_EQ(zubrResizeGetBufSize(one, one, 1, 1, &size), zubOk);
  EXPECT_EQ(size, 256);
  EXPECT_EQ(zubrResizeGetBufSize(one, mid, 1, 1, &size), zubOk);
  EXPECT_EQ(size, 640);
  size = -1;
  EXPECT_EQ(zubrResizeGetBufSize(one, one, 3, 1, &size), zubErrNumChannels);
  EXPECT_EQ(zubrResizeGetBufSize(one, one, 1, 8, &size), zubErrInterpolation);
  EXPECT_EQ(zubrResizeGetBufSize({0, 0, -1, 1, 1, 1}, one, 1, 1, &size), zubErrSize);
  EXPECT_EQ(zubrResizeGetBufSize(one, {0, 0, 0, 1, 1, 1}, 1, 1, nullptr), zubErrNullPtr);
  // Beyond int32, and the products that would wrap in 32 bits.
  EXPECT_EQ(zubrResizeGetBufSize(one, {0, 0, 0, 40000, 40000, 1}, 1, 2, &size), zubErrTooBig);
  EXPECT_EQ(zubrResizeGetBufSize(one, {0, 0, 0, INT32_MAX, INT32_MAX, INT32_MAX}, 1, 6, &size),
            zubErrTooBig);
  EXPECT_EQ(size, -1);

  ZubVolCuboid c{9, 9, 9, 9, 9, 9};
  EXPECT_EQ(zubrGetResizeCuboid({0, 0, 0, 3, 4, 5}, &c, 2, 1, 1, 0, -1.7, 0.4, 2), zubOk);
  const ZubVolCuboid want{0, 0, 0, 6, 2, 5};
  EXPECT_EQ(std::memcmp(&c, &want, sizeof c), 0);
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  struct Bad {
    ZubVolCuboid voi;
    double f, s;
    int interp;
    ZubResult status;
  };
  const Bad bad[] = {
      {{0, 0, 0, 3, 3, 3}, 0, 0, 1, zubErrResizeFactor},
      {{0, 0, 0, 3, 3, 3}, 0, 0, 3, zubErrResizeFactor},
      {{0, 0, 0, 3, 3, 3}, nan, 0, 1, zubErrResizeFactor},
      {{0, 0, 0, 3, 3, 3}, inf, 0, 1, zubErrResizeFactor},
      {{0, 0, 0, 3, 3, 3}, 1, nan, 1, zubErrResizeFactor},
      {{0, 0, 0, 3, 3, 3}, 1, 0, 3, zubErrInterpolation},
      {{0, -1, 0, 3, 3, 3}, 1, 0, 1, zubErrSize},
      {{0, 0, 0, 3, 3, 3}, 1, -10, 1, zubWarnNoOperation},
      {{0, 0, 0, 3, 3, 3}, 1e9, 0, 1, zubErrTooBig},
      {{0, 0, 0, 3, 3, 3}, 1, 3e9, 1, zubErrTooBig},
  };
  for (const Bad& b : bad) {
    ZubVolCuboid out{7, 7, 7, 7, 7, 7};
    EXPECT_EQ(zubrGetResizeCuboid(b.voi, &out, b.f, 1, 1, b.s, 0, 0, b.interp), b.status);
    EXPECT_EQ(out.x, 7);
  }
  EXPECT_EQ(zubrGetResizeCuboid(one, nullptr, 1, 1, 1, 0, 0, 0, 1), zubErrNullPtr);
}

TEST(VolumeResize, BadArguments) {
  std::vector<f32> src(27, 1), dst(27, 5);
  std::vector<u8> buffer(4096);
  const ZubVolCuboid voi{0, 0, 0, 3, 3, 3};
  const double nan = std::nan("");
  struct Bad {
    const f32* s;
    f32* d;
    u8* b;
    ZubVolSize size;
    ZubVolCuboid srcVoi, dstVoi;
    double f, shift;
    int interp;
    ZubResult status;
  };
  f32* const d = dst.data();
  const f32* const s = src.data();
  u8* const b = buffer.data();
  const Bad bad[] = {
      {nullptr, d, b, {3, 3, 3}, voi, voi, 0, 0, 9, zubErrNullPtr},
      {s, nullptr, b, {3, 3, 3}, voi, voi, 1, 0, 1, zubErrNullPtr},
      {s, d, nullptr, {0, 3, 3}, voi, voi, 1, 0, 1, zubErrNullPtr},
      {s, d, b, {3, 0, 3}, voi, voi, 1, 0, 1, zubErrSize},
      {s, d, b, {3, 3, 3}, {0, 0, 0, 3, 0, 3}, voi, 1, 0, 1, zubErrSize},
      {s, d, b, {3, 3, 3}, voi, {0, 0, -1, 3, 3, 3}, 1, 0, 1, zubErrSize},
      {s, d, b, {3, 3, 3}, voi, voi, -1, 0, 0, zubErrResizeFactor},
      {s, d, b, {3, 3, 3}, voi, voi, nan, 0, 1, zubErrResizeFactor},
      {s, d, b, {3, 3, 3}, voi, voi, 1, nan, 1, zubErrResizeFactor},
      {s, d, b, {3, 3, 3}, voi, voi, 1, 0, 3, zubErrInterpolation},
      {s, d, b, {3, 3, 3}, voi, voi, 1, 0, 16, zubErrInterpolation},
      {s, d, b, {3, 3, 3}, {3, 0, 0, 1, 1, 1}, voi, 1, 0, 1, zubWarnVoiOutsideSource},
      {s, d, b, {3, 3, 3}, voi, voi, 1, 5, 2, zubWarnNoOperation},
      {s, d, b, {3, 3, 3}, voi, voi, 1, -1e300, 2, zubWarnNoOperation},
      {s, d, b, {3, 3, 3}, voi, voi, 1e-300, 0, 2, zubWarnNoOperation},
  };
  for (const Bad& c : bad) {
    EXPECT_EQ(zubrResize_32f_C1V(c.s, c.size, 12, 36, c.srcVoi, c.d, 12, 36, c.dstVoi, c.f, 1, 1,
                                 c.shift, 0, 0, c.interp, c.b),
              c.status);
    EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](f32 v) { return v == 5; }));
  }
}

}  // namespace
}  // namespace zub::test
