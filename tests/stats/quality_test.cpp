/*
 * Checks the quality index functions against the index worked out in double precision, and the
 * three-plane median against a sort. For each function in the tables, expectQuality takes the
 * channel count from its name, sweeps over image shapes, asks the library for the size of the work
 * buffer and only then makes the call. Results are compared within a tolerance or, where the index
 * has no value, with one exact NaN. Fixed cases add known results, buffer sizes, error codes and
 * the order of the argument checks.
 */
#include <bit>
#include <cmath>

#include "support/test_image.hpp"
#include "zubip/stats.h"

namespace zub::test {
namespace {

template <class T>
struct QualityExport {
  std::string_view name;
  ZubResult (*call)(const T*, int, const T*, int, ZubRoiSize, f32*, u8*);
};

#define QUALITY(type, name)                                                           \
  {                                                                                   \
    {NAMED(zubiQualityIndex_##name##_C1R)}, {NAMED(zubiQualityIndex_##name##_C3R)}, { \
      NAMED(zubiQualityIndex_##name##_AC4R)                                           \
    }                                                                                 \
  }

const std::vector<QualityExport<u8>> quality8u = QUALITY(8u, 8u32f);
const std::vector<QualityExport<u16>> quality16u = QUALITY(16u, 16u32f);
const std::vector<QualityExport<f32>> quality32f = QUALITY(32f, 32f);

// NaN is unequal to itself, so the bits are compared. Just the quiet NaN with its sign bit set
// passes, while std::isnan would let others through too.
bool isFailure(f32 value) { return std::bit_cast<u32>(value) == 0xFFC00000; }

/// The index in plain double precision, which the single-precision sums approach.
template <class T>
f64 definition(const TestImage<T>& a, const TestImage<T>& b, int c) {
  const f64 n = f64(a.width() * a.height());
  f64 m1 = 0, m2 = 0;
  for (Index y = 0; y < a.height(); ++y) {
    for (Index x = 0; x < a.width(); ++x) m1 += a(x, y, c), m2 += b(x, y, c);
  }
  m1 /= n, m2 /= n;
  // These are sums of products, not averages: dividing each by n would cancel between s12 and s11
  // + s22. For two equal images the quotient is 4 * m * m * s / (2 * m * m * 2 * s) = 1.
  f64 s12 = 0, s11 = 0, s22 = 0;
  for (Index y = 0; y < a.height(); ++y) {
    for (Index x = 0; x < a.width(); ++x) {
      const f64 d1 = a(x, y, c) - m1, d2 = b(x, y, c) - m2;
      s12 += d1 * d2, s11 += d1 * d1, s22 += d2 * d2;
    }
  }
  const f64 denominator = (m1 * m1 + m2 * m2) * (s11 + s22);
  // Two black images, or two constant ones, make the denominator 0; NAN then tells the caller to
  // expect a failure.
  return denominator < 0x1p-23 ? NAN : 4 * m1 * m2 * s12 / denominator;
}

template <class T>
void expectQuality(const std::vector<QualityExport<T>>& table) {
  for (const auto& function : table) {
    SCOPED_TRACE(function.name);
    const Channels channels = channelsOf(function.name);
    const ZubChannelCode code = channels.count == 1   ? zubChannelsC1
                                : channels.count == 3 ? zubChannelsC3
                                                      : zubChannelsAC4;
    sweep(Steps::positive, [&](const Shape& shape) {
      const TestImage<T> a(shape, channels.count);
      // Halving leaves room for the added 0, 1 or 2: a u8 of 255 gives at most 127 + 2 = 129.
      TestImage<T> b(shape, channels.count);
      // Close to the first, so that the index is far from 0.
      b.generate([&](Index x, Index y, int c) { return a(x, y, c) / 2 + T(x % 3); });
      int size = 0;
      ASSERT_EQ(zubiQualityIndexGetBufferSize(dataTypeOf<T>, code, shape.size, &size), zubOk);
      const GuardedBuffer buffer(size);
      // The 5s mark what a call has not written: at most three results come back, so the fourth
      // must survive.
      f32 index[4] = {5, 5, 5, 5};
      const ZubResult status =
          function.call(a.data(), a.step(), b.data(), b.step(), shape.size, index, buffer.data());
      // One channel without an index makes the whole call return zubErrQualityIndex, yet the other
      // channels must still hold their values.
      bool failed = false;
      for (int c = 0; c < channels.colours; ++c) {
        const f64 expected = definition(a, b, c);
        if (std::isnan(expected)) {
          failed = true;
          EXPECT_TRUE(isFailure(index[c])) << c;
        } else {
          EXPECT_NEAR(index[c], expected, 1e-3) << c;
        }
      }
      EXPECT_EQ(index[3], 5);
      EXPECT_EQ(status, failed ? zubErrQualityIndex : zubOk);
    });
    const T pixel[4] = {};
    u8 buffer[1024];
    f32 index = 7;
    EXPECT_EQ(function.call(pixel, 16, pixel, 16, {1, 1}, &index, nullptr), zubErrNullPtr);
    EXPECT_EQ(function.call(pixel, 16, pixel, 16, {1, 0}, &index, buffer), zubErrSize);
    EXPECT_EQ(function.call(pixel, 16, pixel, 0, {1, 1}, &index, buffer), zubErrStep);
    EXPECT_EQ(index, 7);
    // One pixel has no variance.
    f32 results[3];
    // This failure does write results, up to three of them, hence an array where the refused calls
    // above needed a single value.
    EXPECT_EQ(function.call(pixel, 16, pixel, 16, {1, 1}, results, buffer), zubErrQualityIndex);
    EXPECT_TRUE(isFailure(results[0]));
  }
}

TEST(QualityIndex, MatchesTheDefinition) {
  expectQuality(quality8u);
  expectQuality(quality16u);
  expectQuality(quality32f);
}

TEST(QualityIndex, KnownValues) {
  const TestImage<u8> a({{9, 4}}, 4);
  TestImage<u8> b = a;
  int size;
  ASSERT_EQ(zubiQualityIndexGetBufferSize(zubType8u, zubChannelsAC4, a.size(), &size), zubOk);
  const GuardedBuffer buffer(size);
  f32 same[3], other[3];
  ASSERT_EQ(zubiQualityIndex_8u32f_AC4R(a.data(), a.step(), b.data(), b.step(), a.size(), same,
                                        buffer.data()),
            zubOk);
  for (const f32 q : same) EXPECT_NEAR(q, 1, 1e-6);
  // Only the fourth channel changes, to at most 8 * 3 = 24, so the results of the three colours
  // must repeat exactly.
  b.generate([&](Index x, Index y, int c) { return c == 3 ? u8(x * y) : a(x, y, c); });
  ASSERT_EQ(zubiQualityIndex_8u32f_AC4R(a.data(), a.step(), b.data(), b.step(), a.size(), other,
                                        buffer.data()),
            zubOk);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(same[c], other[c]);

  // A constant first image: no covariance.
  TestImage<u8> flat({{9, 4}});
  flat.fill(40);
  const TestImage<u8> varied({{9, 4}});
  f32 q;
  // With every deviation of the first image at 0 the numerator vanishes, but the second image's
  // variance keeps the denominator above 0: the index is a valid 0, not a failure.
  ASSERT_EQ(zubiQualityIndex_8u32f_C1R(flat.data(), flat.step(), varied.data(), varied.step(),
                                       flat.size(), &q, buffer.data()),
            zubOk);
  EXPECT_EQ(q, 0);

  int bytes;
  const std::pair<ZubDataType, int> expected[] = {
      {zubType8u, 496}, {zubType16u, 544}, {zubType32f, 448}};
  for (const auto& [type, wanted] : expected) {
    ASSERT_EQ(zubiQualityIndexGetBufferSize(type, zubChannelsC3, {1, 1}, &bytes), zubOk);
    EXPECT_EQ(bytes, wanted);
    ASSERT_EQ(zubiQualityIndexGetBufferSize(type, zubChannelsC1, {1, 1}, &bytes), zubOk);
    EXPECT_EQ(bytes, 192);
  }
  // A refused request must leave the size alone, so -1 has to last through all four errors. C4 is
  // refused although AC4 was accepted above.
  bytes = -1;
  EXPECT_EQ(zubiQualityIndexGetBufferSize(zubType16s, 4, {1, 1}, &bytes), zubErrDataType);
  EXPECT_EQ(zubiQualityIndexGetBufferSize(zubType8u, zubChannelsC4, {1, 1}, &bytes), zubErrChannel);
  EXPECT_EQ(zubiQualityIndexGetBufferSize(zubType16u, zubChannelsC3, {80000000, 1}, &bytes),
            zubErrTooBig);
  EXPECT_EQ(zubiQualityIndexGetBufferSize(zubType8u, zubChannelsC1, {0, 1}, &bytes), zubErrSize);
  EXPECT_EQ(bytes, -1);
}

TEST(Median, MiddleOfThree) {
  sweep(Steps::any, [&](const Shape& shape) {
    // Three planes one above the other share a step.
    const TestImage<u8> src(shape.resized({shape.size.width, 3 * shape.size.height})), dst(shape);
    const Index height = dst.height();
    const u8* planes[3] = {src.address(0, 0), src.address(0, height), src.address(0, 2 * height)};
    ASSERT_EQ(zubiMedian_8u_P3C1R(planes, src.step(), dst.data(), dst.step(), shape.size), zubOk);
    EXPECT_TRUE(matches(dst, [&](Index x, Index y, int) {
      u8 v[3] = {src(x, y), src(x, y + height), src(x, y + 2 * height)};
      std::sort(v, v + 3);
      return v[1];
    }));
  });
  const u8 values[3] = {10, 200, 50};
  const u8* planes[3] = {values, values + 1, values + 2};
  u8 out = 0;
  ASSERT_EQ(zubiMedian_8u_P3C1R(planes, 1, &out, 1, {1, 1}), zubOk);
  EXPECT_EQ(out, 50);
  const u8* missing[3] = {values, nullptr, values};
  // The order of checks shows here: an empty region is reported before a null plane, but a null
  // destination before an empty region.
  EXPECT_EQ(zubiMedian_8u_P3C1R(missing, 1, &out, 1, {0, 1}), zubErrSize);
  EXPECT_EQ(zubiMedian_8u_P3C1R(missing, 1, &out, 1, {1, 1}), zubErrNullPtr);
  EXPECT_EQ(zubiMedian_8u_P3C1R(planes, 1, nullptr, 1, {0, 1}), zubErrNullPtr);
}

}  // namespace
}  // namespace zub::test
