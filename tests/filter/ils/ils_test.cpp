// The iterative-least-squares filter: its sizes and checks, and what its solve must give.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/fp_control.hpp"
#include "support/sweep.hpp"
#include "support/test_image.hpp"
#include "zubip/fourier.h"
#include "zubip/ils.h"
#include "zubip/spectrum.h"

namespace zub::test {
namespace {

struct Params {
  ZubILSPenalty penalty = zubILSWelsch;
  f64 lambda = 1, epsilon = 0.01, power = 1, sigma = 0.1;
};

/// A specification and a work buffer of exactly the queried sizes.
struct Prepared {
  Prepared(Roi roi, const Params& p) {
    int specSize = 0, initSize = 0, bufferSize = 0;
    EXPECT_EQ(
        zubiFilterILSGetBufferSize(p.penalty, roi, zubType8u, 1, &specSize, &initSize, &bufferSize),
        zubOk);
    spec = std::make_unique<GuardedBuffer>(specSize);
    buffer = std::make_unique<GuardedBuffer>(bufferSize);
    const GuardedBuffer init(initSize);
    EXPECT_EQ(zubiFilterILSInit(p.penalty, roi, zubType8u, 1, p.lambda, p.epsilon, p.power, p.sigma,
                                block(), init.data()),
              zubOk);
  }
  ZubFilterILSSpec* block() const { return reinterpret_cast<ZubFilterILSSpec*>(spec->data()); }
  std::unique_ptr<GuardedBuffer> spec, buffer;
};

using Filter = ZubResult (*)(const u8*, int, u8*, int, ZubRoiSize, int, const ZubFilterILSSpec*,
                             u8*);

TEST(ILS, ReportsItsSizes) {
  for (ZubRoiSize roi : {ZubRoiSize{100, 50}, ZubRoiSize{1, 1}, ZubRoiSize{7, 3}}) {
    int dS = 0, dI = 0, dB = 0;
    ASSERT_EQ(zubiDFTGetSize_R_32f(roi, zubFftDivInverseByN, zubHintNone, &dS, &dI, &dB), zubOk);
    const auto a = [](int n) { return (n + 63) / 64 * 64; };
    int spec = 0, init = 0, buffer = 0;
    ASSERT_EQ(
        zubiFilterILSGetBufferSize(zubILSCharbonnier, roi, zubType8u, 3, &spec, &init, &buffer),
        zubOk);
    EXPECT_EQ(spec, roi.width * a(4 * roi.height) + a(dS) + 128);
    EXPECT_EQ(init, std::max(dI, dB) + 6 * a(4 * roi.width) * roi.height);
    EXPECT_EQ(buffer, (a(roi.width) + 5 * a(4 * roi.width)) * roi.height + dB + 512);
  }
  int spec = 0, init = 0, buffer = 0;
  EXPECT_EQ(
      zubiFilterILSGetBufferSize(zubILSWelsch, {40000, 40000}, zubType8u, 1, &spec, &init, &buffer),
      zubErrTooBig);
}

TEST(ILS, ChecksItsSetupInOrder) {
  int a = 0, b = 0, c = 0;
  struct Case {
    int penalty;
    ZubRoiSize roi;
    ZubDataType type;
    int channels;
    ZubResult expected;
  };
  const Case cases[] = {
      {99, {0, 0}, 13, 2, zubErrBadArgument}, {102, {1, 1}, 1, 1, zubErrBadArgument},
      {100, {0, 1}, 13, 2, zubErrSize},       {100, {1, 0}, 13, 2, zubErrSize},
      {100, {1, 1}, 13, 2, zubErrDataType},   {101, {1, 1}, 1, 2, zubErrNumChannels},
      {101, {1, 1}, 1, 4, zubErrNumChannels}};
  alignas(64) u8 block[256] = {}, init[256] = {};
  auto* spec = reinterpret_cast<ZubFilterILSSpec*>(block);
  for (const Case& k : cases) {
    EXPECT_EQ(zubiFilterILSGetBufferSize(k.penalty, k.roi, k.type, k.channels, &a, &b, &c),
              k.expected);
    EXPECT_EQ(zubiFilterILSInit(k.penalty, k.roi, k.type, k.channels, 1, 1, 1, 1, spec, init),
              k.expected);
  }
  a = 7;
  EXPECT_EQ(zubiFilterILSGetBufferSize(100, {4, 4}, 1, 1, &a, nullptr, &c), zubErrNullPtr);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(zubiFilterILSInit(100, {4, 4}, 1, 1, 1, 1, 1, 1, nullptr, init), zubErrNullPtr);
  EXPECT_EQ(zubiFilterILSInit(100, {4, 4}, 1, 1, 1, 1, 1, 1, spec, nullptr), zubErrNullPtr);
  for (f64 sigma : {0.0, -0.0}) {
    EXPECT_EQ(zubiFilterILSInit(101, {4, 4}, 1, 1, 1, 1, 1, sigma, spec, init),
              zubErrZeroParameter);
  }
  // Charbonnier without an offset has an infinite slope at 0 below the power 2.
  EXPECT_EQ(zubiFilterILSInit(100, {4, 4}, 1, 1, 1, 0, 1.5, 0, spec, init), zubErrZeroParameter);
  for (u8 v : block) ASSERT_EQ(v, 0);
}

TEST(ILS, ChecksItsCallInOrder) {
  const Prepared prepared(Roi(Size{4, 4}), {});
  u8 src[16] = {}, dst[16] = {};
  u8* buffer = prepared.buffer->data();
  EXPECT_EQ(zubiFilterILS_8u_C1R(nullptr, -1, dst, 4, {0, 0}, -1, prepared.block(), buffer),
            zubErrNullPtr);
  EXPECT_EQ(zubiFilterILS_8u_C1R(src, -1, dst, 4, {0, 0}, -1, prepared.block(), buffer),
            zubErrStep);
  EXPECT_EQ(zubiFilterILS_8u_C3R(src, 4, dst, -4, {0, 0}, -1, prepared.block(), buffer),
            zubErrStep);
  EXPECT_EQ(zubiFilterILS_8u_C1R(src, 0, dst, 0, {0, 4}, -1, prepared.block(), buffer), zubErrSize);
  EXPECT_EQ(zubiFilterILS_8u_C1R(src, 0, dst, 0, {4, 4}, -1, prepared.block(), buffer),
            zubErrBadArgument);
  for (u8 v : dst) EXPECT_EQ(v, 0);
}

/// Runs `iterations` on a random image of `shape`, in one channel or in three.
TestImage<u8> filtered(const TestImage<u8>& src, const Params& p, int iterations, Filter f) {
  const Prepared prepared(src.size(), p);
  TestImage<u8> dst(Shape{src.size()}, src.channels());
  EXPECT_EQ(f(src.data(), src.step(), dst.data(), dst.step(), src.size(), iterations,
              prepared.block(), prepared.buffer->data()),
            zubOk);
  return dst;
}

TEST(ILS, KeepsTheImageWithoutIterationsOrWeight) {
  sweep(Steps::positive, {{1, 1}, {1, 9}, {8, 1}, {5, 7}, {16, 12}}, [](const Shape& shape) {
    const TestImage<u8> src(shape);
    EXPECT_TRUE(matches(filtered(src, {}, 0, zubiFilterILS_8u_C1R), src));
    // The bytes are rounded to the nearest whatever the caller's mode.
    EXPECT_TRUE(withRounding(mxcsr::roundDown, [&] {
      return matches(filtered(src, {}, 0, zubiFilterILS_8u_C1R), src);
    }));
    Params none;
    none.lambda = 0;
    EXPECT_TRUE(matchesWithin(1, filtered(src, none, 3, zubiFilterILS_8u_C1R), src));
    TestImage<u8> flat(shape);
    flat.fill(93);
    EXPECT_TRUE(matchesWithin(
        0, filtered(flat, {zubILSCharbonnier, 2, 0.01, 1.2, 0}, 4, zubiFilterILS_8u_C1R), flat));
  });
}

/// With the quadratic penalty the correction is 0, so each iteration divides the spectrum by
/// 1 + kappa K: a periodic convolution that we can take directly.
TEST(ILS, QuadraticPenaltyIsAPeriodicSolve) {
  constexpr f64 pi = 3.14159265358979323846;
  const Params quadratic = {zubILSCharbonnier, 2, 1, 2, 0};  // kappa = 1 * 2 = 2
  const f64 kappa = (quadratic.lambda * 0.5) * 2;
  for (const Size size : {Size{12, 1}, Size{1, 7}, Size{6, 5}, Size{5, 4}}) {
    const Index w = size.width, h = size.height;
    const TestImage<u8> src({size});
    const TestImage<u8> dst = filtered(src, quadratic, 1, zubiFilterILS_8u_C1R);
    const auto angle = [&](Index u, Index y, Index v, Index x) {
      return 2 * pi * (f64(u * y) / f64(h) + f64(v * x) / f64(w));
    };
    for (Index y = 0; y < h; ++y) {
      for (Index x = 0; x < w; ++x) {
        f64 value = 0;
        for (Index u = 0; u < h; ++u) {
          for (Index v = 0; v < w; ++v) {
            f64 re = 0, im = 0;
            for (Index j = 0; j < h; ++j) {
              for (Index i = 0; i < w; ++i) {
                re += src(i, j) * std::cos(angle(u, j, v, i));
                im -= src(i, j) * std::sin(angle(u, j, v, i));
              }
            }
            const f64 k = 4 * std::pow(std::sin(pi * f64(v) / f64(w)), 2) +
                          4 * std::pow(std::sin(pi * f64(u) / f64(h)), 2);
            const f64 d = 1 / (1 + kappa * k);
            value += d * (re * std::cos(angle(u, y, v, x)) - im * std::sin(angle(u, y, v, x)));
          }
        }
        EXPECT_NEAR(dst(x, y), std::clamp(std::nearbyint(value / f64(w * h)), 0.0, 255.0), 1)
            << w << "x" << h << " at " << x << ", " << y;
      }
    }
  }
}

/// The reciprocal denominators of a record, by column of frequencies: row 0 is column 0 packed
/// along the vertical frequency, rows 2k - 1 and 2k the 2H floats of column k with each value
/// twice, and row W - 1 of an even width column W / 2; rows are a whole number of 64 bytes apart.
std::vector<std::vector<f32>> multipliersOf(const Prepared& prepared, Size size) {
  const u8* record = prepared.spec->data();
  const f32* table = nullptr;
  std::memcpy(&table, record + 48, sizeof table);
  const Index step = (4 * size.height + 63) / 64 * 16;
  std::vector<std::vector<f32>> rows(size.width);
  for (Index v = 0; v < size.width; ++v)
    rows[v].assign(table + v * step, table + v * step + size.height);
  return rows;
}

TEST(ILS, KeepsItsDenominatorsByColumnOfFrequencies) {
  // kappa = (1 * 0.5) * 2 * 1^0 = 1: K is 0, 2 or 4 along each axis of four, 0 or 4 along two.
  const Prepared four(Roi(Size{4, 2}), {zubILSCharbonnier, 1, 1, 2, 0});
  const std::vector<std::vector<f32>> expected = {
      {1, 1 / 5.0f}, {1 / 3.0f, 1 / 3.0f}, {1 / 7.0f, 1 / 7.0f}, {1 / 5.0f, 1 / 9.0f}};
  const auto rows = multipliersOf(four, {4, 2});
  for (Index v = 0; v < 4; ++v) {
    for (Index i = 0; i < 2; ++i) EXPECT_NEAR(rows[v][i], expected[v][i], 1e-6) << v << ", " << i;
  }

  // Bit for bit, D = 1 / (1 + kappa K) with K the squared magnitudes of the transforms of the two
  // difference kernels, each step in single precision through the library's own planes.
  const Params p = {zubILSWelsch, 0.7, 0, 0, 0.3};  // kappa = 0.35 * 2
  for (const Size size : {Size{5, 4}, Size{6, 7}, Size{1, 6}, Size{8, 1}, Size{2, 3}, Size{3, 2}}) {
    const Index w = size.width, h = size.height;
    const ZubRoiSize roi = {int(w), int(h)};
    int dS = 0, dI = 0, dB = 0;
    ASSERT_EQ(zubiDFTGetSize_R_32f(roi, zubFftDivInverseByN, zubHintNone, &dS, &dI, &dB), zubOk);
    GuardedBuffer spec(dS), init(dI), work(dB);
    auto* transform = reinterpret_cast<ZubDFT2DSpec_R_32f*>(spec.data());
    ASSERT_EQ(zubiDFTInit_R_32f(roi, zubFftDivInverseByN, zubHintNone, transform, init.data()),
              zubOk);
    const int step = int(4 * w);
    std::vector<f32> kernel(w * h), packed(w * h), magnitude(w * h), k(w * h, 0);
    std::vector<ZubComplex32f> full(w * h);
    for (int axis = 0; axis < 2; ++axis) {
      std::fill(kernel.begin(), kernel.end(), 0.0f);
      kernel[0] = -1;
      kernel[axis == 0 ? w - 1 : (h - 1) * w] += 1;
      ASSERT_EQ(zubiDFTFwd_RToPack_32f_C1R(kernel.data(), step, packed.data(), step, transform,
                                           work.data()),
                zubOk);
      ASSERT_EQ(zubiPackToCplxExtend_32f32fc_C1R(packed.data(), roi, step, full.data(), 2 * step),
                zubOk);
      ASSERT_EQ(zubiMagnitude_32fc32f_C1R(full.data(), 2 * step, magnitude.data(), step, roi),
                zubOk);
      for (Index i = 0; i < w * h; ++i) k[i] = k[i] + magnitude[i] * magnitude[i];
    }
    const f32 kappa = f32((p.lambda * 0.5) * 2.0);
    const auto d = [&](Index u, Index v) { return 1.0f / (k[u * w + v] * kappa + 1.0f); };
    const auto rows = multipliersOf(Prepared(Roi(size), p), size);
    for (Index i = 0; i < h; ++i) EXPECT_EQ(rows[0][i], d((i + 1) / 2, 0)) << w << "x" << h;
    for (Index c = 1; 2 * c < w; ++c) {
      for (Index at = 0; at < 2 * h; ++at) {
        EXPECT_EQ(rows[at < h ? 2 * c - 1 : 2 * c][at % h], d(at / 2, c))
            << w << "x" << h << ", column " << c << ", float " << at;
      }
    }
    if (w % 2 == 0) {
      for (Index i = 0; i < h; ++i)
        EXPECT_EQ(rows[w - 1][i], d((i + 1) / 2, w / 2)) << w << "x" << h;
    }
  }
}

TEST(ILS, FiltersThreeChannelsLikeOne) {
  const TestImage<u8> src({{9, 7}}, 3);
  const Params p = {zubILSWelsch, 2, 0, 0, 0.2};
  const TestImage<u8> three = filtered(src, p, 2, zubiFilterILS_8u_C3R);
  for (int c = 0; c < 3; ++c) {
    TestImage<u8> plane({{9, 7}});
    plane.generate([&](Index x, Index y, int) { return src(x, y, c); });
    const TestImage<u8> one = filtered(plane, p, 2, zubiFilterILS_8u_C1R);
    EXPECT_TRUE(matches(one, [&](Index x, Index y, int) { return three(x, y, c); })) << c;
  }
  // In place gives the same.
  TestImage<u8> image = src;
  const Prepared prepared(src.size(), p);
  ASSERT_EQ(zubiFilterILS_8u_C3R(image.data(), image.step(), image.data(), image.step(),
                                 image.size(), 2, prepared.block(), prepared.buffer->data()),
            zubOk);
  EXPECT_TRUE(matches(image, three));
}

TEST(ILS, SmoothsNoiseAndKeepsAnEdge) {
  TestImage<u8> src({{32, 16}});
  src.generate([](Index x, Index, int) { return (x < 16 ? 50 : 200) + randomInt(-6, 6); });
  const TestImage<u8> dst = filtered(src, {zubILSWelsch, 4, 0, 0, 0.05}, 6, zubiFilterILS_8u_C1R);
  f64 before = 0, after = 0;
  for (Index y = 0; y < 16; ++y) {
    for (Index x = 2; x < 14; ++x) {
      before += std::abs(src(x, y) - 50.0);
      after += std::abs(dst(x, y) - 50.0);
    }
    EXPECT_GT(dst(20, y), 180);
  }
  EXPECT_LT(after, before / 2);
}

}  // namespace
}  // namespace zub::test
