#include <cmath>
#include <numbers>
#include <vector>

#include "support/test_image.hpp"
#include "zubip/resize_yuv.h"

namespace zub::test {
namespace {

// The plain definition: a separable filter at pixel centres, in double precision, with every tap
// clamped into the image. Chroma is an image of whole pairs.

double lagrange(double d) {
  d = std::abs(d);
  if (d < 1) return (d * d - 1) * (d - 2) / 2;
  if (d < 2) return -(d - 1) * (d - 2) * (d - 3) / 6;
  return 0;
}

double catmullRom(double d) {
  d = std::abs(d);
  if (d < 1) return (1.5 * d - 2.5) * d * d + 1;
  if (d < 2) return ((-0.5 * d + 2.5) * d - 4) * d + 2;
  return 0;
}

double lanczos(double d) {
  d = std::abs(d);
  if (d == 0) return 1;
  if (d >= 3) return 0;
  const double a = std::numbers::pi * d;
  return 3 * std::sin(a) * std::sin(a / 3) / (a * a);
}

/// The taps of a position and their weights, normalised for Lanczos.
std::vector<std::pair<int, double>> tapsAt(double position, int last, ZubInterpolation method) {
  const int floor = std::clamp(int(std::floor(position)), -1, last);
  const double t = position - std::floor(position);
  std::vector<std::pair<int, double>> taps;
  if (method == zubInterpLinear) {
    taps = {{floor, 1 - t}, {floor + 1, t}};
  } else {
    const int before = method == zubInterpLanczos ? 2 : 1, count = 2 * before + 2;
    double sum = 0;
    for (int k = 0; k < count; ++k) {
      const double d = k - before - t;
      const double w = method == zubInterpCubic     ? lagrange(d)
                       : method == zubInterpCubicBC ? catmullRom(d)
                                                    : lanczos(d);
      taps.push_back({floor - before + k, w});
      sum += w;
    }
    if (method == zubInterpLanczos)
      for (auto& tap : taps) tap.second /= sum;
  }
  for (auto& tap : taps) tap.first = std::clamp(tap.first, 0, last);
  return taps;
}

struct Case {
  int srcW, srcH;
  ZubRoiRect roi;
  int dstW, dstH;
};

/// Byte c of destination pixel (x, y), before rounding.
double definitionAt(const TestImage<u8>& src, const Case& k, ZubInterpolation method, int x, int y,
                    int c) {
  ZubRoiRect roi = k.roi;
  roi.width = std::min(roi.width, k.srcW - roi.x);
  roi.height = std::min(roi.height, k.srcH - roi.y);
  const int pairs = k.dstW / 2;
  if (method == zubInterpNearest) {
    const double sx = double(roi.width) / k.dstW;
    const int row = std::clamp(roi.y + int((y + 0.5) * roi.height / k.dstH - 1e-10), 0, k.srcH - 1);
    if (c == 0) return src(std::clamp(roi.x + int((x + 0.5) * sx - 1e-10), 0, k.srcW - 1), row, 0);
    const int pair = std::clamp((roi.x >> 1) + int((x / 2 + 0.5) * sx - 1e-10), 0, k.srcW / 2 - 1);
    return src(2 * pair + (x & 1), row, 1);
  }
  const double sy = (y + 0.5) * roi.height / k.dstH + (roi.y - 0.5);
  const double sx = double(roi.width & ~1) / (2 * pairs);
  double value = 0;
  for (auto [row, wy] : tapsAt(sy, k.srcH - 1, method)) {
    if (c == 0) {
      const double px = (x + 0.5) * sx + ((roi.x & ~1) - 0.5);
      for (auto [column, wx] : tapsAt(px, k.srcW - 1, method))
        value += wy * wx * src(column, row, 0);
    } else {
      const double pc = (x / 2 + 0.5) * sx - 0.5 + (roi.x >> 1);
      for (auto [pair, wx] : tapsAt(pc, k.srcW / 2 - 1, method))
        value += wy * wx * src(2 * pair + (x & 1), row, 1);
    }
  }
  return value;
}

const ZubInterpolation methods[] = {zubInterpNearest, zubInterpLinear, zubInterpCubic,
                                    zubInterpCubicBC, zubInterpLanczos};

ZubResult resize(const TestImage<u8>& src, const Case& k, TestImage<u8>& dst,
                 ZubInterpolation method) {
  int size = 0;
  zubiResizeYCbCr422GetBufSize(k.roi, {k.dstW, k.dstH}, method, &size);
  GuardedBuffer buffer(size);
  return zubiResizeYCbCr422_8u_C2R(src.data(), {k.srcW, k.srcH}, src.step(), k.roi, dst.data(),
                                   dst.step(), {k.dstW, k.dstH}, method, buffer.data());
}

TEST(ResizeYCbCr422, MatchesTheDefinition) {
  // Even and odd sizes, rectangles at every edge, beyond the right and bottom, and left of and
  // above the image; sources of few rows or columns.
  const Case cases[] = {
      {16, 8, {0, 0, 16, 8}, 16, 8},     {16, 8, {0, 0, 16, 8}, 32, 20},
      {40, 20, {4, 2, 30, 15}, 18, 7},   {41, 21, {3, 1, 38, 20}, 27, 33},
      {40, 20, {30, 12, 20, 20}, 24, 6}, {40, 20, {-6, -3, 20, 10}, 22, 9},
      {6, 3, {0, 0, 6, 3}, 14, 9},       {2, 1, {0, 0, 2, 1}, 6, 4},
      {5, 2, {1, 0, 4, 2}, 9, 3},        {64, 32, {0, 0, 64, 32}, 20, 10},
      {12, 10, {2, 0, 3, 10}, 8, 5},     {33, 9, {0, 0, 33, 9}, 12, 40},
  };
  for (const Placement placement : {Placement{}, Placement{true, false, true, Edge::front}}) {
    for (const Case& k : cases) {
      const TestImage<u8> src({{k.srcW, k.srcH}, placement}, 2);
      for (const ZubInterpolation method : methods) {
        SCOPED_TRACE(testing::Message() << k.srcW << "x" << k.srcH << " [" << k.roi.x << ","
                                        << k.roi.y << " " << k.roi.width << "x" << k.roi.height
                                        << "] to " << k.dstW << "x" << k.dstH << " by " << method);
        TestImage<u8> dst({{k.dstW, k.dstH}, placement}, 2);
        const TestImage<u8> before(dst);
        const ZubResult status = resize(src, k, dst, method);
        const int cutWidth = std::min(k.roi.width, k.srcW - k.roi.x);
        const bool odd = (k.srcW & 1) || (k.roi.x & 1) || (cutWidth & 1) || (k.dstW & 1);
        EXPECT_EQ(status, odd ? zubWarnOddSize : zubOk);
        // Lanczos weights come from a sampled kernel; the others may differ in the last bit of
        // a sum that lies near a half.
        const double tolerance = method == zubInterpNearest ? 0 : 1;
        EXPECT_TRUE(matchesWithin(tolerance, dst, [&](Index x, Index y, int c) -> double {
          if (x >= k.dstW / 2 * 2) return before(x, y, c);
          return std::clamp(std::round(definitionAt(src, k, method, int(x), int(y), c)), 0.0,
                            255.0);
        }));
      }
    }
  }
}

TEST(ResizeYCbCr422, KnownValues) {
  // Identity copies the rectangle, for every method.
  const TestImage<u8> src({{12, 6}}, 2);
  for (const ZubInterpolation method : methods) {
    TestImage<u8> dst({{8, 4}}, 2);
    EXPECT_EQ(resize(src, {12, 6, {2, 1, 8, 4}, 8, 4}, dst, method), zubOk);
    EXPECT_TRUE(matches(dst, [&](Index x, Index y, int c) { return src(x + 2, y + 1, c); }))
        << method;
  }
  // Linear 2:1 of columns 10, 11, 10, 11 ...: 10.5 rounds to even in the middle rows and up in
  // the last row, whose position lies on the image's last row.
  TestImage<u8> stripes({{8, 3}}, 2);
  stripes.generate([](Index x, Index, int c) { return c == 0 ? 10 + (x & 1) : 50; });
  TestImage<u8> half({{4, 3}}, 2);
  EXPECT_EQ(resize(stripes, {8, 3, {0, 0, 8, 3}, 4, 3}, half, zubInterpLinear), zubOk);
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(half(x, 0, 0), 10);
    EXPECT_EQ(half(x, 2, 0), 11);
  }
  // Nearest 2:1 takes the lower cell of a tie: columns 0, 2, 4 ...
  TestImage<u8> picked({{4, 3}}, 2);
  stripes.generate([](Index x, Index, int c) { return c == 0 ? x : 100 + x; });
  EXPECT_EQ(resize(stripes, {8, 3, {0, 0, 8, 3}, 4, 3}, picked, zubInterpNearest), zubOk);
  EXPECT_EQ(picked(1, 0, 0), 2);
  EXPECT_EQ(picked(0, 0, 1), 100);  // Cb of image pair 0
  EXPECT_EQ(picked(1, 0, 1), 101);  // Cr of image pair 0
  EXPECT_EQ(picked(2, 0, 1), 104);  // Cb of image pair 2
  // With an odd x, luma keeps its column and chroma still comes from whole pairs, Cb before Cr.
  EXPECT_EQ(resize(stripes, {8, 3, {1, 0, 4, 3}, 4, 3}, picked, zubInterpNearest), zubWarnOddSize);
  EXPECT_EQ(picked(0, 0, 0), 1);
  EXPECT_EQ(picked(0, 0, 1), 100);
  EXPECT_EQ(picked(1, 0, 1), 101);
}

TEST(ResizeYCbCr422, BadArguments) {
  const TestImage<u8> src({{8, 4}}, 2);
  TestImage<u8> dst({{4, 2}}, 2);
  const TestImage<u8> before(dst);
  std::vector<u8> buffer(4096);
  const struct {
    bool nullSource;
    ZubRoiSize srcSize;
    ZubRoiRect roi;
    ZubRoiSize dstSize;
    ZubInterpolation method;
    ZubResult status;
  } cases[] = {
      {true, {8, 4}, {0, 0, 8, 4}, {4, 2}, 1, zubErrNullPtr},
      {true, {1, 4}, {0, 0, 8, 4}, {4, 2}, 77, zubErrNullPtr},
      {false, {1, 4}, {0, 0, 8, 4}, {4, 2}, 77, zubErrSize},
      {false, {8, 4}, {0, 0, 1, 4}, {4, 2}, 1, zubErrSize},
      {false, {8, 4}, {0, 0, 8, 4}, {1, 2}, 1, zubErrSize},
      {false, {8, 0}, {0, 0, 8, 4}, {4, 2}, 1, zubErrSize},
      {false, {8, 4}, {0, 0, 8, 4}, {4, 0}, 1, zubErrSize},
      {false, {8, 4}, {0, 0, 8, 4}, {4, 2}, zubInterpSuper, zubErrInterpolation},
      {false, {8, 4}, {0, 0, 8, 4}, {4, 2}, -1, zubErrInterpolation},
      {false, {8, 4}, {8, 0, 8, 4}, {4, 2}, 1, zubWarnRoiOutsideSource},
      {false, {8, 4}, {0, 4, 8, 4}, {4, 2}, 1, zubWarnRoiOutsideSource},
      {false, {8, 4}, {-8, 0, 8, 4}, {4, 2}, 1, zubWarnRoiOutsideSource},
      {false, {8, 4}, {0, -5, 8, 4}, {4, 2}, 1, zubWarnRoiOutsideSource},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        zubiResizeYCbCr422_8u_C2R(c.nullSource ? nullptr : src.data(), c.srcSize, src.step(), c.roi,
                                  dst.data(), dst.step(), c.dstSize, c.method, buffer.data()),
        c.status);
  }
  EXPECT_TRUE(matches(dst, before));
  // A rectangle past the right edge is cut, and the cut width decides the warning.
  const TestImage<u8> wide({{10, 4}}, 2);
  EXPECT_EQ(zubiResizeYCbCr422_8u_C2R(wide.data(), {10, 4}, wide.step(), {4, 0, 9, 4}, dst.data(),
                                      dst.step(), {4, 2}, zubInterpLinear, buffer.data()),
            zubOk);
}

TEST(ResizeYCbCr422, BufferSizes) {
  const struct {
    ZubRoiRect roi;
    ZubRoiSize dst;
    ZubInterpolation method;
    ZubResult status;
    int size;
  } cases[] = {
      {{0, 0, 200, 20}, {100, 10}, zubInterpNearest, zubOk, 832},
      {{0, 0, 200, 20}, {100, 10}, zubInterpLinear, zubOk, 3648},
      {{0, 0, 200, 20}, {100, 10}, zubInterpCubic, zubOk, 9408},
      {{0, 0, 200, 20}, {100, 10}, zubInterpCubicBC, zubOk, 9408},
      {{0, 0, 200, 20}, {100, 10}, zubInterpLanczos, zubOk, 13248},
      // The rectangle only decides the warning; an odd width of the destination adds nothing.
      {{-7, 3, 9, 1}, {101, 10}, zubInterpNearest, zubWarnOddSize, 832},
      {{1, 0, 2, 1}, {100, 10}, zubInterpNearest, zubWarnOddSize, 832},
      {{0, 0, 3, 1}, {100, 10}, zubInterpNearest, zubWarnOddSize, 832},
      {{0, 0, 2, 1}, {2, 1}, zubInterpNearest, zubOk, 64 + 64 + 64 + 64},
      {{0, 0, 1, 1}, {100, 10}, zubInterpNearest, zubErrSize, -1},
      {{0, 0, 2, 1}, {1, 10}, zubInterpNearest, zubErrSize, -1},
      {{0, 0, 2, 0}, {2, 10}, zubInterpNearest, zubErrSize, -1},
      {{0, 0, 2, 1}, {2, 0}, zubInterpNearest, zubErrSize, -1},
      {{0, 0, 2, 1}, {2, 1}, zubInterpSuper, zubErrInterpolation, -1},
      {{0, 0, 2, 1}, {2, 1}, 5, zubErrInterpolation, -1},
      {{0, 0, 2, 1}, {2, 1}, 0, zubErrInterpolation, -1},
      {{0, 0, 2, 1}, {2, 1}, -1, zubErrInterpolation, -1},
      {{0, 0, 2, 1}, {2, 1}, 32 + 1, zubErrInterpolation, -1},
      // Sizes that would wrap in 32 bits are refused.
      {{0, 0, 2, 1}, {1 << 26, 1}, zubInterpLanczos, zubErrTooBig, -1},
      {{0, 0, 2, 1}, {2, 0x7FFFFFFF}, zubInterpNearest, zubErrTooBig, -1},
  };
  for (const auto& c : cases) {
    int size = -1;
    EXPECT_EQ(zubiResizeYCbCr422GetBufSize(c.roi, c.dst, c.method, &size), c.status)
        << c.dst.width << "x" << c.dst.height << " " << c.method;
    EXPECT_EQ(size, c.size) << c.dst.width << "x" << c.dst.height << " " << c.method;
  }
  // The pointer is tested last.
  EXPECT_EQ(zubiResizeYCbCr422GetBufSize({0, 0, 1, 1}, {2, 1}, 1, nullptr), zubErrSize);
  EXPECT_EQ(zubiResizeYCbCr422GetBufSize({0, 0, 2, 1}, {2, 1}, 3, nullptr), zubErrInterpolation);
  EXPECT_EQ(zubiResizeYCbCr422GetBufSize({0, 0, 2, 1}, {2, 1}, 1, nullptr), zubErrNullPtr);
}

}  // namespace
}  // namespace zub::test
