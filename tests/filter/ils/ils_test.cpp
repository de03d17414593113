// The iterative-least-squares filter: its sizes and checks, and what its solve must give.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/sweep.hpp"
#include "support/test_image.hpp"
#include "zubip/fourier.h"
#include "zubip/ils.h"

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
/// 1 + kappa K; on a row, that is a periodic convolution we can take directly.
TEST(ILS, QuadraticPenaltyIsAPeriodicSolve) {
  const Index n = 12;
  const TestImage<u8> src({{n, 1}});
  const Params quadratic = {zubILSCharbonnier, 2, 1, 2, 0};  // kappa = 1 * 2 = 2
  const TestImage<u8> dst = filtered(src, quadratic, 1, zubiFilterILS_8u_C1R);
  constexpr f64 pi = 3.14159265358979323846;
  const f64 kappa = (quadratic.lambda * 0.5) * 2;
  for (Index x = 0; x < n; ++x) {
    f64 value = 0;
    for (Index k = 0; k < n; ++k) {
      f64 re = 0, im = 0;
      for (Index j = 0; j < n; ++j) {
        re += src(j, 0) * std::cos(2 * pi * f64(k * j) / n);
        im -= src(j, 0) * std::sin(2 * pi * f64(k * j) / n);
      }
      const f64 d = 1 / (1 + kappa * 4 * std::pow(std::sin(pi * f64(k) / n), 2));
      value +=
          d * (re * std::cos(2 * pi * f64(k * x) / n) - im * std::sin(2 * pi * f64(k * x) / n));
    }
    EXPECT_NEAR(dst(x, 0), std::clamp(std::nearbyint(value / n), 0.0, 255.0), 1) << x;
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
