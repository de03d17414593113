#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <vector>

#include "core/fp_control.hpp"
#include "resize/cubic_weights.hpp"
#include "support/sparse_buffer.hpp"
#include "test_volume.hpp"
#include "volume/resize/rows.hpp"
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

/// One axis of a cubic voxel: the index of its second tap, its four weights and the source length.
struct CubicTap {
  Index i;
  f32 w[4];
  Index n;
  Index tap(int k) const { return std::clamp<Index>(i - 1 + k, 0, n - 1); }
  bool edge() const { return i < 1 || i > n - 3; }  // s < 1 or s >= n - 2
};

CubicTap cubicTap(Index c, double factor, double shift, Index n, int interpolation) {
  const double s = coordinate(c, factor, shift);
  CubicTap t{Index(std::floor(s)), {}, n};
  const f32 frac = fraction(s);
  cubicWeights(interpolation, &frac, 1, t.w);
  return t;
}

/// A cubic slice voxel of source plane z: four taps along x, then four rows along y, in the
/// order of the definition. At the faces of a source of at least 3 x 3 voxels the floats add the
/// weights of coinciding taps first, and so does 8u above the interior.
template <class T>
f32 cubicSlice(const TestVolume<T>& v, Index z, const CubicTap& tx, const CubicTap& ty) {
  const Index width = v.size.width, height = v.size.height;
  const auto at = [&](Index x, Index y) { return f32(v.at(x, y, z)); };
  const auto rowSum = [&](Index y) {
    return (tx.w[0] * at(tx.tap(0), y) + tx.w[1] * at(tx.tap(1), y)) +
           (tx.w[2] * at(tx.tap(2), y) + tx.w[3] * at(tx.tap(3), y));
  };
  const f32* a = ty.w;
  const bool grouped = width >= 3 && height >= 3 && !std::is_integral_v<T>;
  if (width >= 3 && height >= 3 && (std::is_same_v<T, f32> || std::is_same_v<T, u8>)) {
    if (ty.i < 0) return a[3] * rowSum(1) + ((a[0] + a[1]) + a[2]) * rowSum(0);
    if (ty.i == 0) return ((a[0] + a[1]) * rowSum(0) + a[2] * rowSum(1)) + a[3] * rowSum(2);
  }
  if (grouped && ty.i >= height - 2) {
    const Index h = height;
    const Index rows[2][4] = {{h - 3, h - 2, h - 1, h - 1}, {h - 2, h - 1, h - 1, h - 1}};
    const Index* r = rows[ty.i == h - 2 ? 0 : 1];
    return (a[0] * rowSum(r[0]) + a[2] * rowSum(r[2])) +
           (a[1] * rowSum(r[1]) + a[3] * rowSum(r[3]));
  }
  if (grouped && tx.edge()) {
    const f32* b = tx.w;
    const Index w = width;
    const auto across = [&](Index y) {
      if (tx.i < 0) return b[3] * at(1, y) + ((b[0] + b[1]) + b[2]) * at(0, y);
      if (tx.i == 0) return (b[3] * at(2, y) + (b[0] + b[1]) * at(0, y)) + b[2] * at(1, y);
      if (tx.i == w - 2)
        return (b[2] + b[3]) * at(w - 1, y) + (b[0] * at(w - 3, y) + b[1] * at(w - 2, y));
      return ((b[1] + b[2]) + b[3]) * at(w - 1, y) + b[0] * at(w - 2, y);
    };
    return (a[0] * across(ty.i - 1) + a[2] * across(ty.i + 1)) +
           (a[1] * across(ty.i) + a[3] * across(ty.i + 2));
  }
  return (a[0] * rowSum(ty.tap(0)) + a[1] * rowSum(ty.tap(1))) +
         (a[2] * rowSum(ty.tap(2)) + a[3] * rowSum(ty.tap(3)));
}

/// The cubic voxel: four slices along z with their taps clamped, (a w0 + b w1) + (c w2 + d w3),
/// the frame rounded and the interior truncated.
template <class T>
T cubicVoxel(const TestVolume<T>& v, Index x, Index y, Index z, const Factors& f, int interp) {
  const CubicTap tx = cubicTap(x, f.x, f.sx, v.size.width, interp);
  const CubicTap ty = cubicTap(y, f.y, f.sy, v.size.height, interp);
  const CubicTap tz = cubicTap(z, f.z, f.sz, v.size.depth, interp);
  f32 s[4];
  for (int k = 0; k < 4; ++k) s[k] = cubicSlice(v, tz.tap(k), tx, ty);
  const f32 r = (s[0] * tz.w[0] + s[1] * tz.w[1]) + (s[2] * tz.w[2] + s[3] * tz.w[3]);
  return fromFloat<T>(r, tx.edge() || ty.edge());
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
    // Rows long enough for the gathers of whole 16-byte loads, near and away from the row's end.
    {{45, 6, 5}, {0, 0, 0, 45, 6, 5}, {0, 0, 0, 70, 8, 7}, {1.55, 1.4, 1.3, 0, 0, 0}},
    {{90, 5, 4}, {3, 0, 0, 87, 5, 4}, {0, 0, 0, 60, 7, 5}, {0.6, 1.5, 1.2, 0.5, 0, 0}},
    {{120, 4, 4}, {0, 0, 0, 120, 4, 4}, {0, 0, 0, 30, 5, 5}, {0.22, 1.2, 1.1, 0, 0, 0}},
    // Enlargement far beyond what a thin frame holds, with and without an interior.
    {{3, 3, 3}, {0, 0, 0, 3, 3, 3}, {0, 0, 0, 40, 37, 4}, {13.0, 12.5, 1.3, 0, 0, 0}},
    {{5, 4, 4}, {0, 0, 0, 5, 4, 4}, {0, 0, 0, 75, 60, 5}, {14.5, 15.0, 1.2, 0.5, -2, 0}},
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
                return sameBits(got, cubicVoxel(s, x, y, z, f, interp));
              });
  }
}

TEST(VolumeResize, Sweep8u) { sweep<u8>({zubrResize_8u_C1V, zubrResize_8u_C1PV}); }
TEST(VolumeResize, Sweep16u) { sweep<u16>({zubrResize_16u_C1V, zubrResize_16u_C1PV}); }
TEST(VolumeResize, Sweep16s) { sweep<s16>({zubrResize_16s_C1V, zubrResize_16s_C1PV}); }
TEST(VolumeResize, Sweep32f) { sweep<f32>({zubrResize_32f_C1V, zubrResize_32f_C1PV}); }

/// Steps that run backwards, steps of zero and steps that are not whole elements give the
/// voxels of the same planes laid out plainly: a negative step walks the planes or rows down in
/// memory, a plane step of zero repeats one plane, and a byte step loses its remainder.
template <class T>
void stepLayouts(ResizeV<T> resize) {
  const VolSize size{40, 6, 5};
  const ZubVolSize srcSize{40, 6, 5};
  const ZubVolCuboid voi{0, 0, 0, 40, 6, 5}, out{0, 0, 0, 58, 9, 8};
  const int slack = int(sizeof(T)) - 1;
  TestVolume<T> src(size), reversed(size), flat(size);
  if constexpr (std::is_same_v<T, f32>)
    src.randomise(-1000, 1000);
  else
    src.randomise();
  for (Index z = 0; z < size.depth; ++z)
    for (Index y = 0; y < size.height; ++y)
      for (Index x = 0; x < size.width; ++x) {
        reversed.at(x, size.height - 1 - y, size.depth - 1 - z) = src.at(x, y, z);
        flat.at(x, y, z) = src.at(x, y, 0);
      }
  for (int interp : {1, 2, 4, 6}) {
    int bytes = 0;
    ASSERT_EQ(zubrResizeGetBufSize(voi, out, 1, interp, &bytes), zubOk);
    GuardedBuffer buffer(bytes);
    const auto run = [&](const T* first, Index rowStep, Index planeStep, int extra,
                         TestVolume<T>& to) {
      return resize(first, srcSize, int(rowStep) + extra, int(planeStep) + extra, voi, to.data(),
                    int(to.rowStep) + extra, int(to.planeStep) + extra, out, 1.45, 1.5, 1.6, 0, 0,
                    0, interp, buffer.data());
    };
    const VolSize dstSize{58, 9, 8};
    TestVolume<T> plain(dstSize), backwards(dstSize), plainFlat(dstSize), zero(dstSize);
    ASSERT_EQ(run(src.data(), src.rowStep, src.planeStep, 0, plain), zubOk);
    ASSERT_EQ(run(&reversed.at(0, size.height - 1, size.depth - 1), -reversed.rowStep,
                  -reversed.planeStep, slack, backwards),
              zubOk);
    ASSERT_EQ(run(flat.data(), flat.rowStep, flat.planeStep, 0, plainFlat), zubOk);
    ASSERT_EQ(run(src.data(), src.rowStep, 0, slack, zero), zubOk);
    for (Index z = 0; z < dstSize.depth; ++z)
      for (Index y = 0; y < dstSize.height; ++y)
        for (Index x = 0; x < dstSize.width; ++x) {
          ASSERT_TRUE(sameBits(backwards.at(x, y, z), plain.at(x, y, z)))
              << interp << " at " << x << " " << y << " " << z;
          ASSERT_TRUE(sameBits(zero.at(x, y, z), plainFlat.at(x, y, z)))
              << interp << " at " << x << " " << y << " " << z;
        }
  }
}

TEST(VolumeResize, StepLayouts) {
  stepLayouts<u8>(zubrResize_8u_C1V);
  stepLayouts<u16>(zubrResize_16u_C1V);
  stepLayouts<s16>(zubrResize_16s_C1V);
  stepLayouts<f32>(zubrResize_32f_C1V);
}

// A voxel centre on the source's last face, at a coordinate where the bias that takes the lower
// voxel is lost to rounding, still takes the last voxel and reads nothing past it.
TEST(VolumeResize, NearestAtTheLastFace) {
  constexpr int width = (1 << 24) + 1;
  GuardedBuffer src(width);
  std::memset(src.data(), 7, size_t(width));
  src.data()[width - 1] = 200;
  const ZubVolSize size{width, 1, 1};
  const ZubVolCuboid voi{0, 0, 0, width, 1, 1}, out{width / 2 - 3, 0, 0, 4, 1, 1};
  std::vector<u8> dst(size_t(width / 2 + 1), 0), buffer(4096);
  ASSERT_EQ(zubrResize_8u_C1V(src.data(), size, width, width, voi, dst.data(), width, width, out,
                              0.5, 1, 1, 0, 0, 0, zubInterpNearest, buffer.data()),
            zubOk);
  EXPECT_EQ(dst[width / 2], 200);
  EXPECT_EQ(dst[width / 2 - 1], 7);
}

// Source columns alternate 0 and v, and a half-voxel shift samples halfway between them: a
// frame voxel rounds the half away from zero (8u: half up) and an interior voxel truncates it,
// except in 8u, whose fixed point rounds half up everywhere.
template <class T>
void halfway(ResizeV<T> resize, T v, T frame, T interior) {
  TestVolume<T> src({6, 3, 1});
  for (Index y = 0; y < 3; ++y)
    for (Index x = 0; x < 6; ++x) src.at(x, y, 0) = x % 2 ? v : T(0);
  TestVolume<T> dst({7, 3, 1});
  const ZubVolCuboid voi{0, 0, 0, 6, 3, 1}, out{0, 0, 0, 7, 3, 1};
  int bytes = 0;
  ASSERT_EQ(zubrResizeGetBufSize(voi, out, 1, zubInterpLinear, &bytes), zubOk);
  GuardedBuffer buffer(bytes);
  ASSERT_EQ(resize(src.data(), {6, 3, 1}, int(src.rowStep), int(src.planeStep), voi, dst.data(),
                   int(dst.rowStep), int(dst.planeStep), out, 1, 1, 1, 0.5, 0, 0, zubInterpLinear,
                   buffer.data()),
            zubOk);
  // Columns 1 to 5 of rows 0 and 1 are the interior; row 2 and columns 0 and 6 the frame.
  for (Index y = 0; y < 3; ++y)
    for (Index x = 1; x < 6; ++x)
      EXPECT_EQ(double(dst.at(x, y, 0)), double(y < 2 ? interior : frame)) << x << " " << y;
  EXPECT_EQ(double(dst.at(0, 0, 0)), 0.0);
  EXPECT_EQ(double(dst.at(6, 0, 0)), double(v));
}

TEST(VolumeResize, HalfwayRounding) {
  halfway<s16>(zubrResize_16s_C1V, 1, 1, 0);
  halfway<s16>(zubrResize_16s_C1V, -1, -1, 0);
  halfway<s16>(zubrResize_16s_C1V, -5, -3, -2);
  halfway<u16>(zubrResize_16u_C1V, 1, 1, 0);
  halfway<u16>(zubrResize_16u_C1V, 5, 3, 2);
  halfway<u8>(zubrResize_8u_C1V, 1, 1, 1);
  halfway<u8>(zubrResize_8u_C1V, 5, 3, 3);
  halfway<f32>(zubrResize_32f_C1V, 1, 0.5f, 0.5f);
}

// The written region on worked values: a destination voxel is written when its centre lies
// inside the mapped source VOI or on one of its faces, and never outside dstVoi.
TEST(VolumeResize, WorkedRegions) {
  struct Row {
    int32_t volume, sx, sw, dx, dw;
    double factor, shift;
    Index x0, x1;
  };
  const Row rows[] = {
      {3, 0, 3, 0, 10, 2, 0, 0, 6},     {5, 0, 5, 1, 10, 1, -0.5, 1, 5},
      {10, 0, 10, 0, 20, 2, 0, 0, 20},  {10, 0, 10, 5, 100, 2, 0, 5, 20},
      {15, 5, 10, 0, 100, 1, 0, 5, 15}, {15, 14, 10, 0, 100, 1, 0, 14, 15},
  };
  for (const Row& r : rows) {
    TestVolume<u8> src({r.volume, 1, 1}), dst({120, 1, 1});
    for (Index x = 0; x < r.volume; ++x) src.at(x, 0, 0) = u8(x + 1);
    std::memset(dst.data(), 0, 120);
    std::vector<u8> buffer(1024);
    ASSERT_EQ(zubrResize_8u_C1V(src.data(), {r.volume, 1, 1}, 64, 64, {r.sx, 0, 0, r.sw, 1, 1},
                                dst.data(), 128, 128, {r.dx, 0, 0, r.dw, 1, 1}, r.factor, 1, 1,
                                r.shift, 0, 0, zubInterpNearest, buffer.data()),
              zubOk);
    for (Index x = 0; x < 120; ++x)
      EXPECT_EQ(dst.at(x, 0, 0) != 0, x >= r.x0 && x < r.x1) << r.sx << " " << r.factor << " " << x;
  }
  // Halving, nearest: destination voxel d lies on the face between source voxels 2d and 2d + 1
  // and takes the lower one.
  TestVolume<u8> src({8, 1, 1}), dst({4, 1, 1});
  for (Index x = 0; x < 8; ++x) src.at(x, 0, 0) = u8(10 * x);
  std::vector<u8> buffer(1024);
  ASSERT_EQ(
      zubrResize_8u_C1V(src.data(), {8, 1, 1}, 16, 16, {0, 0, 0, 8, 1, 1}, dst.data(), 16, 16,
                        {0, 0, 0, 4, 1, 1}, 0.5, 1, 1, 0, 0, 0, zubInterpNearest, buffer.data()),
      zubOk);
  for (Index d = 0; d < 4; ++d) EXPECT_EQ(dst.at(d, 0, 0), 20 * d);
}

// A destination cuboid too large for the buffer query, of which the mapped source covers a
// corner: the call needs no more than the query reports for that corner.
TEST(VolumeResize, LargeCuboidSmallRegion) {
  TestVolume<u16> src({6, 5, 4}), dst({9, 8, 5});
  src.randomise();
  const ZubVolCuboid voi{0, 0, 0, 6, 5, 4}, huge{0, 0, 0, 1 << 20, 1 << 20, 1 << 10};
  const ZubVolCuboid corner{0, 0, 0, 9, 8, 5};
  for (int interp : {zubInterpLinear, zubInterpCubicBC}) {
    int bytes = 0;
    ASSERT_EQ(zubrResizeGetBufSize(voi, huge, 1, interp, &bytes), zubErrTooBig);
    ASSERT_EQ(zubrResizeGetBufSize(voi, corner, 1, interp, &bytes), zubOk);
    GuardedBuffer buffer(bytes);
    EXPECT_EQ(zubrResize_16u_C1V(src.data(), {6, 5, 4}, int(src.rowStep), int(src.planeStep), voi,
                                 dst.data(), int(dst.rowStep), int(dst.planeStep), huge, 1.5, 1.6,
                                 1.25, 0, 0, 0, interp, buffer.data()),
              zubOk);
  }
}

// Planes and rows that lie gigabytes apart are reached with offsets in 64 bits: a resize by 1
// reproduces the voxels of the last plane and row, which lie beyond 2 GiB of the first.
TEST(VolumeResize, OffsetsBeyond2GiB) {
  constexpr int far = 1 << 30;
  constexpr Index span = (Index{1} << 31) + 4096;
  for (int interp : {zubInterpNearest, zubInterpLinear, zubInterpCubicBC}) {
    int bytes = 0;
    const ZubVolCuboid planes{0, 0, 0, 4, 1, 3}, rows{0, 0, 0, 4, 3, 1};
    ASSERT_EQ(zubrResizeGetBufSize(planes, planes, 1, interp, &bytes), zubOk);
    GuardedBuffer buffer(bytes);
    {
      // Contiguous: planes 2^30 bytes apart, so plane 2 starts 2^31 bytes in.
      SparseBuffer src(span), dst(span);
      auto* s = reinterpret_cast<u16*>(src.data());
      for (Index z = 0; z < 3; ++z)
        for (Index x = 0; x < 4; ++x) s[z * (far / 2) + x] = u16(1000 * z + x + 1);
      ASSERT_EQ(
          zubrResize_16u_C1V(s, {4, 1, 3}, 64, far, planes, reinterpret_cast<u16*>(dst.data()), 64,
                             far, planes, 1, 1, 1, 0, 0, 0, interp, buffer.data()),
          zubOk);
      const auto* d = reinterpret_cast<const u16*>(dst.data());
      for (Index x = 0; x < 4; ++x) EXPECT_EQ(d[2 * (far / 2) + x], 2000 + x + 1) << interp;
    }
    {
      // Planar: rows 2^30 bytes apart, so row 2 starts 2^31 bytes into its plane.
      SparseBuffer src(span), dst(span);
      auto* s = reinterpret_cast<u16*>(src.data());
      for (Index y = 0; y < 3; ++y)
        for (Index x = 0; x < 4; ++x) s[y * (far / 2) + x] = u16(1000 * y + x + 1);
      const u16* sp[] = {s};
      u16* dp[] = {reinterpret_cast<u16*>(dst.data())};
      ASSERT_EQ(zubrResize_16u_C1PV(sp, {4, 3, 1}, far, rows, dp, far, rows, 1, 1, 1, 0, 0, 0,
                                    interp, buffer.data()),
                zubOk);
      for (Index x = 0; x < 4; ++x) EXPECT_EQ(dp[0][2 * (far / 2) + x], 2000 + x + 1) << interp;
    }
  }
}

// How a float result becomes an integer voxel, on known values: the frame adds 0.5000001 (16s:
// away from zero), so that 0.4999999 already counts as a half, and the interior truncates.
TEST(VolumeResize, StoredVoxels) {
  struct Row {
    f32 value;
    double frame, interior;
  };
  const auto check = [](auto type, std::initializer_list<Row> rows) {
    using T = decltype(type);
    for (const Row& r : rows) {
      EXPECT_EQ(double(volume_rows::storeFrame<T>(r.value)), r.frame) << r.value;
      EXPECT_EQ(double(volume_rows::storeInterior<T>(r.value)), r.interior) << r.value;
      // A run long enough for the vector path, and its tail.
      f32 values[19];
      T row[19];
      std::fill(values, values + 19, r.value);
      volume_rows::storeInteriorRow(row, values, 19);
      for (T v : row) EXPECT_EQ(double(v), r.interior) << r.value;
    }
  };
  check(u16{}, {{0.5f, 1, 0},
                {0.49999997f, 1, 0},
                {2.4999998f, 2, 2},
                {0.4999998f, 0, 0},
                {2.5f, 3, 2},
                {65534.6f, 65535, 65534},
                {-3.2f, 0, 0},
                {70000.5f, 65535, 65535}});
  check(s16{}, {{-0.5f, -1, 0},
                {-2.7f, -3, -2},
                {-2.5f, -3, -2},
                {-0.4999999f, -1, 0},
                {0.4999998f, 0, 0},
                {-40000.0f, -32768, -32768},
                {32767.7f, 32767, 32767}});
  check(u8{}, {{99.9f, 100, 99},
               {99.4999f, 99, 99},
               {0.4999999f, 1, 0},
               {0.4999998f, 0, 0},
               {-3.2f, 0, 0},
               {258.7f, 255, 255}});
}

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

// The cubic forms flush underflowing products to zero, even with the underflow trap armed by the
// caller, and give back the flush, mask and flag bits as they found them.
TEST(VolumeResize, CubicFlushesToZero) {
  const u32 saved = ownGetFPControl();
  const f32 small = 1.2e-38f;  // normal, but any weight below 1 takes it below the normal range
  std::vector<f32> src(8 * 8 * 8, small), dst(16 * 8 * 8, 1.0f);
  const ZubVolCuboid voi{0, 0, 0, 8, 8, 8}, out{0, 0, 0, 16, 8, 8};
  int bytes = 0;
  ASSERT_EQ(zubrResizeGetBufSize(voi, out, 1, zubInterpCubic, &bytes), zubOk);
  std::vector<u8> buffer(bytes);
  ownSetFPControlBits(0, mxcsr::flushToZero | mxcsr::underflowMasked | mxcsr::underflowFlag);
  const ZubResult status =
      zubrResize_32f_C1V(src.data(), {8, 8, 8}, 32, 256, voi, dst.data(), 64, 512, out, 2, 1, 1, 0,
                         0, 0, zubInterpCubic, buffer.data());
  const u32 after = ownGetFPControl();
  ownRestoreFPControl(saved);
  EXPECT_EQ(status, zubOk);
  EXPECT_EQ(after & (mxcsr::flushToZero | mxcsr::underflowMasked | mxcsr::underflowFlag), 0u);
  // Columns 3 to 12 take four taps inside the row, each weighted below 1.
  for (Index z = 0; z < 8; ++z)
    for (Index y = 0; y < 8; ++y)
      for (Index x = 3; x < 13; ++x) EXPECT_EQ(dst[size_t(z * 128 + y * 16 + x)], 0.0f) << x;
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
      {{2, 0, 0, 3, 3, 3}, 1e308, 0, 1, zubErrTooBig},  // both bounds infinite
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
      {s, d, b, {3, 3, 3}, voi, voi, 1, 0, INT32_MIN, zubErrInterpolation},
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
