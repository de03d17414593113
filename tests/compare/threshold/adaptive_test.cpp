// The adaptive thresholds against their definitions, in place and not, with every border; the
// Gaussian record; the checks and the constant results.
#include <cmath>

#include "support/bordered_image.hpp"
#include "support/guarded_buffer.hpp"
#include "zubip/threshold.h"

namespace zub::test {
namespace {

// Checks the adaptive thresholds against slow reference code that recomputes the mean around one
// pixel at a time. A work buffer is sized by the library's own query, then expectBoth runs the
// call out of place and in place on a copy, comparing both results with the same definition. For
// the Gaussian, a record is sized, initialised and read back, since its weights feed the
// reference. Further tests cover the weights themselves, results that do not depend on the pixels,
// and the order of the argument checks.
constexpr u8 valGT = 200, valLE = 7;

std::vector<ZubBorderType> adaptiveBorders() {
  return everyBorder({zubBorderReplicate, zubBorderConstant});
}

/// Pixels close together, so that many lie near their mean.
void fillNarrowly(BorderedImage<u8>& src) {
  // The base is drawn once per image, and 250 + 5 is 255, so the sum stays within a byte.
  const int low = int(randomInt(0, 250));
  src.memory().generate([&](Index, Index, int) { return low + randomInt(0, 5); });
}

// Multiplies through by N = k * k, so the pixel and the sum stay whole and no division rounds.
// With k = 3 and a flat region of 90, 9 * 90 - 810 is 0: a delta of 0 gives valLE, while 0.5 adds
// 4.5 and gives valGT. A NaN delta makes the comparison false, hence valLE. Windows reach up to r
// pixels outside the region, where src must supply the border.
u8 boxDefinition(const BorderedImage<u8>& src, Index x, Index y, Index k, f32 delta) {
  const Index r = k / 2, count = k * k;
  s64 sum = 0;
  for (Index i = -r; i <= r; ++i) {
    for (Index j = -r; j <= r; ++j) sum += src(x + j, y + i);
  }
  // Strictly above the mean minus delta, in exact arithmetic but for the float N * delta.
  const f64 scaled = f32(count) * delta;
  return f64(count * src(x, y) - sum) + scaled > 0 ? valGT : valLE;
}

/// The separable Gaussian mean in the grouping of the formula: pairs from the outermost in, the
/// centre last, and for a mask of 5 its own order.
u8 gaussDefinition(const BorderedImage<u8>& src, Index x, Index y, const std::vector<f32>& w,
                   f32 delta) {
  // Float addition is not associative, so the grouping is part of the expected result: a mean that
  // differs in its last bit can fall on the other side of the pixel. Rows are filtered first, then
  // combined down the column.
  const Index r = Index(w.size()) / 2;
  const auto combine = [&](const auto& value) {
    if (r == 2)
      return (w[0] * (value(-2) + value(2))) +
             ((w[1] * (value(-1) + value(1))) + (w[2] * value(0)));
    f32 sum = 0;
    for (Index j = 0; j < r; ++j) sum = sum + (w[j] * (value(j - r) + value(r - j)));
    return (w[r] * value(0)) + sum;
  };
  // A mask of 5 adds the outer pair to the centre first in a row, but the inner pair first down
  // the column, so its rows cannot share combine.
  const auto rowValue = [&](Index row) {
    const auto pixel = [&](Index dx) { return f32(src(x + dx, row)); };
    if (r == 2)
      return (w[1] * (pixel(-1) + pixel(1))) +
             ((w[0] * (pixel(-2) + pixel(2))) + (w[2] * pixel(0)));
    return combine(pixel);
  };
  const f32 mean = combine([&](Index dy) { return rowValue(y + dy); });
  return mean - delta < f32(src(x, y)) ? valGT : valLE;
}

std::unique_ptr<GuardedBuffer> boxBuffer(Roi roi, Index k) {
  int size = -1;
  EXPECT_EQ(zubiThresholdAdaptiveBoxGetBufferSize(roi, {int(k), int(k)}, zubType8u, 1, &size),
            zubOk);
  return std::make_unique<GuardedBuffer>(size);
}

// Holds a Gaussian spec block and its work buffer, built in a fixed order: query both sizes,
// allocate, then initialise the block. The edge argument places the spec block only.
struct GaussRecord {
  std::unique_ptr<GuardedBuffer> spec, buffer;
  const ZubThresholdAdaptiveSpec* record() const { return spec->as<ZubThresholdAdaptiveSpec>(); }

  GaussRecord(Roi roi, Index k, f32 sigma = 0, Edge edge = Edge::back) {
    int specSize = -1, bufferSize = -1;
    EXPECT_EQ(zubiThresholdAdaptiveGaussGetBufferSize(roi, {int(k), int(k)}, zubType8u, 1,
                                                      &specSize, &bufferSize),
              zubOk);
    spec = std::make_unique<GuardedBuffer>(specSize, edge);
    buffer = std::make_unique<GuardedBuffer>(bufferSize);
    EXPECT_EQ(zubiThresholdAdaptiveGaussInit(roi, {int(k), int(k)}, zubType8u, 1, sigma,
                                             spec->as<ZubThresholdAdaptiveSpec>()),
              zubOk);
  }

  // Reads the weights back out of the block. The first byte is the distance from the start to the
  // header; the mask size sits 12 bytes into the header and the floats begin at 32. A change to
  // the record's layout must be followed here.
  std::vector<f32> weights() const {
    const u8* block = spec->data();
    s32 k;
    std::memcpy(&k, block + block[0] + 12, 4);
    std::vector<f32> w(k);
    std::memcpy(w.data(), block + block[0] + 32, 4 * k);
    return w;
  }
};

/// Runs a threshold out of place and in place on a bordered source and checks both.
template <class Call, class Definition>
void expectBoth(BorderedImage<u8>& src, const Call& call, const Definition& definition) {
  // ASSERT returns from this helper only, so a caller that wants to stop must look at HasFailure.
  // The definition reads src, which is why the in-place run works on a copy.
  const TestImage<u8> dst(Shape{src.size()});
  ASSERT_EQ(call(src.data(), src.step(), dst.data(), dst.step()), zubOk);
  const auto expected = [&](Index x, Index y, int) { return definition(x, y); };
  ASSERT_TRUE(matches(dst, expected));
  // In place, through both entries: the results are those of the untouched source.
  BorderedImage<u8> image = src;
  ASSERT_EQ(call(image.data(), image.step(), image.data(), image.step()), zubOk);
  TestImage<u8> region(Shape{src.size()});
  region.generate([&](Index x, Index y, int) {
    return image.memory()(x + src.origin().x, y + src.origin().y);
  });
  ASSERT_TRUE(matches(region, expected));
}

TEST(AdaptiveBox, MatchesTheDefinition) {
  for (Index k : {3, 5, 7, 11, 13}) {
    for (ZubBorderType border : adaptiveBorders()) {
      // 1/3 has no exact float, so N * delta rounds. At -254.9 valLE is expected throughout: a
      // pixel counts in its own mean, so even a mask of 13 lets it exceed the mean by at most 255
      // * 168 / 169, about 253.5.
      for (f32 delta : {0.0f, 0.5f, -0.5f, 1 / 3.0f, -254.9f}) {
        SCOPED_TRACE(testing::Message()
                     << "mask " << k << ", border " << border << ", delta " << delta);
        // Several shapes are smaller than the larger masks, so a window can cross the border on
        // opposite sides at once.
        sweep(Steps::any, {{1, 1}, {2, 3}, {3, 14}, {17, 5}, {33, 13}, {40, 40}},
              [&](const Shape& shape) {
                BorderedImage<u8> src(shape, 1, {k, k}, border);
                fillNarrowly(src);
                const auto buffer = boxBuffer(shape.size, k);
                expectBoth(
                    src,
                    [&](const u8* s, int sStep, u8* d, int dStep) {
                      return zubiThresholdAdaptiveBox_8u_C1R(s, sStep, d, dStep, src.size(),
                                                             {int(k), int(k)}, delta, valGT, valLE,
                                                             border, src.value[0], buffer->data());
                    },
                    [&](Index x, Index y) { return boxDefinition(src, x, y, k, delta); });
              });
        if (testing::Test::HasFailure()) return;
      }
    }
  }
}

TEST(Adaptive, LargeRegionsGoInBands) {
  // Wide regions leave room for few rows of windows, so in place the bands take turns.
  for (Index k : {3, 11}) {
    for (ZubBorderType border : {0x01, 0x46, 0xF0}) {
      SCOPED_TRACE(testing::Message() << "mask " << k << ", border " << border);
      BorderedImage<u8> src({{1500, 61}}, 1, {k, k}, border);
      fillNarrowly(src);
      // One work buffer serves both runs in expectBoth, so whatever the first leaves there must
      // not affect the second.
      const auto buffer = boxBuffer(src.size(), k);
      expectBoth(
          src,
          [&](const u8* s, int sStep, u8* d, int dStep) {
            return zubiThresholdAdaptiveBox_8u_C1R(s, sStep, d, dStep, src.size(), {int(k), int(k)},
                                                   0.5f, valGT, valLE, border, src.value[0],
                                                   buffer->data());
          },
          [&](Index x, Index y) { return boxDefinition(src, x, y, k, 0.5f); });
      const GaussRecord gauss(src.size(), k);
      // The weights come from the record and not from definedWeights, so a failure here points to
      // the filtering.
      const std::vector<f32> w = gauss.weights();
      expectBoth(
          src,
          [&](const u8* s, int sStep, u8* d, int dStep) {
            return zubiThresholdAdaptiveGauss_8u_C1R(s, sStep, d, dStep, src.size(), 0.5f, valGT,
                                                     valLE, border, src.value[0], gauss.record(),
                                                     gauss.buffer->data());
          },
          [&](Index x, Index y) { return gaussDefinition(src, x, y, w, 0.5f); });
    }
  }
}

// At 2047 the window has 4190209 pixels: a sum near 1068503295 and a scaled delta near -1068084274
// lie about 2136587569 apart, just below 2^31 = 2147483648. At 2903, 8427409 pixels of 255 sum to
// 2148989295, just above it.
TEST(AdaptiveBox, LargeMasksStayExact) {
  // With a mask of 2047, S - D nearly fills 31 bits; with 2903 the sums pass 2^31.
  for (Index k : {2047, 2903}) {
    for (f32 delta : {0.001f, -254.9f}) {
      SCOPED_TRACE(testing::Message() << "mask " << k << ", delta " << delta);
      BorderedImage<u8> src({{3, 1}}, 1, {k, k}, zubBorderReplicate);
      src.memory().fill(255);
      // Replication repeats the end pixels only, so the single 254 occurs once in each window row
      // and the mean is 255 - 1/k. The 255 lies above that mean, and the 254 stays below it even
      // after 0.001 is taken off.
      src.memory().set(1, 0, 0, 254);
      const auto buffer = boxBuffer(src.size(), k);
      TestImage<u8> dst({src.size()});
      ASSERT_EQ(zubiThresholdAdaptiveBox_8u_C1R(src.data(), src.step(), dst.data(), dst.step(),
                                                src.size(), {int(k), int(k)}, delta, valGT, valLE,
                                                zubBorderReplicate, 0, buffer->data()),
                zubOk);
      EXPECT_TRUE(
          matches(dst, [&](Index x, Index y, int) { return boxDefinition(src, x, y, k, delta); }));
      if (delta > 0) {
        EXPECT_EQ(dst(0, 0), valGT);
        EXPECT_EQ(dst(1, 0), valLE);
      }
    }
  }
}

TEST(AdaptiveGauss, MatchesTheDefinition) {
  for (Index k : {3, 5, 7, 9, 15, 19}) {
    for (ZubBorderType border : adaptiveBorders()) {
      for (f32 delta : {0.0f, 0.5f, -0.25f}) {
        SCOPED_TRACE(testing::Message()
                     << "mask " << k << ", border " << border << ", delta " << delta);
        sweep(Steps::any, {{1, 1}, {2, 3}, {3, 14}, {17, 5}, {33, 13}, {40, 40}},
              [&](const Shape& shape) {
                BorderedImage<u8> src(shape, 1, {k, k}, border);
                fillNarrowly(src);
                // The border code picks the sigma: codes divisible by 3 take the one derived from
                // the mask, the others 1.7.
                const GaussRecord gauss(shape.size, k, border % 3 == 0 ? 0 : 1.7f);
                const std::vector<f32> w = gauss.weights();
                expectBoth(
                    src,
                    [&](const u8* s, int sStep, u8* d, int dStep) {
                      return zubiThresholdAdaptiveGauss_8u_C1R(
                          s, sStep, d, dStep, src.size(), delta, valGT, valLE, border, src.value[0],
                          gauss.record(), gauss.buffer->data());
                    },
                    [&](Index x, Index y) { return gaussDefinition(src, x, y, w, delta); });
              });
        if (testing::Test::HasFailure()) return;
      }
    }
  }
}

/// e^x as the weights define it: x * 256 / ln 2 rounded to n, f the rest, then 2^(n / 256) times
/// (1 + c1 f) + (c2 f) f in double, rounded once to float.
f32 definedExp(f32 x) {
  // Below 2^-28 the sum 1 + x already rounds to 1 in float. At -128 and under, e^x is far below
  // the smallest float, and the early return also keeps minus infinity out of the conversion to
  // int.
  if (std::fabs(x) < 0x1p-28f) return 1 + x;
  if (x <= -128) return 0;
  const f64 steps = f64(x) * 369.3299304675746, n = std::nearbyint(steps), f = steps - n;
  const int whole = int(n);
  // The low eight bits of whole pick the fraction, and the shift gives the power of two, rounding
  // down for negatives. For x = -1, steps is about -369.33, whole is -369 and f is -0.33; 2^(143 /
  // 256 - 2) is near 0.36821, which the polynomial brings to 0.36788.
  const f64 power = std::ldexp(f64(std::exp2l((long double)(whole & 255) / 256)), whole >> 8);
  return f32(power * ((1 + 0.0027076061740685963 * f) + (3.665565596910106e-06 * f) * f));
}

/// The normalised weights of a mask, term by term as they are defined.
std::vector<f32> definedWeights(Index k, f32 sigma) {
  // Zero and negative sigmas give way to one derived from the mask, 2 * 0.15 + 0.5 = 0.8 for a
  // mask of 3; NaN is let through.
  if (!(sigma > 0) && !std::isnan(sigma)) sigma = f32(k - 1) * 0.15f + 0.5f;
  const f32 inv = 1 / (sigma * sigma), half = 0.5f * inv;
  const Index r = k / 2, block = 64;
  std::vector<f32> e(k);
  f32 sum = 0;
  for (Index start = 0; start < k; start += block) {
    const Index count = std::min(k - start, block);
    for (Index i = start; i < start + count; ++i) {
      const f32 x = f32(i - r);
      // Chooses the grouping of the exponent, which can change its last bit. Masks over 64
      // multiply x by half first in the leading multiple of four entries of a block; the others
      // halve x * x, exact for these whole offsets, and round once. For 201 the last block has 9
      // entries, so 8 go the first way and 1 the second.
      const bool twoRoundings = k > block && i - start < count / 4 * 4;
      const f32 a = x == 0 ? 0 : twoRoundings ? (-x) * (x * half) : (-(x * x) / 2) * inv;
      e[i] = definedExp(a);
    }
    Index i = start;
    // The running sum enters next to v[0] of a group of eight, and this order decides the
    // rounding. A mask of 11 makes one group and adds its last three weights singly.
    for (; i + 8 <= start + count; i += 8) {
      const f32* v = &e[i];
      sum = (v[6] + v[7]) + (((v[3] + v[4]) + v[5]) + ((v[1] + v[2]) + (sum + v[0])));
    }
    for (; i < start + count; ++i) sum = sum + e[i];
  }
  // Multiplying by the reciprocal can round differently from dividing by sum, which matters where
  // bits are compared.
  const f32 reciprocal = 1 / sum;
  for (f32& w : e) w = w * reciprocal;
  return e;
}

TEST(AdaptiveGauss, BuildsItsWeights) {
  const auto near = [](std::vector<f32> actual, std::vector<f32> expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 5e-5) << i;
  };
  // Sigma is 0.8 here: the sides start as e^(-1 / 1.28), about 0.4578, and 1 / (1 + 2 * 0.4578)
  // gives the centre 0.5220.
  near(GaussRecord({9, 9}, 3).weights(), {0.2390f, 0.5220f, 0.2390f});
  near(GaussRecord({9, 9}, 5).weights(), {0.0708f, 0.2445f, 0.3695f, 0.2445f, 0.0708f});
  EXPECT_EQ(GaussRecord({9, 9}, 3, 0.8f).weights(), GaussRecord({9, 9}, 3, -3.0f).weights());
  EXPECT_EQ(GaussRecord({1, 1}, 1).weights(), std::vector<f32>{1.0f});
  // A sigma so small that 1 / sigma^2 overflows keeps the centre alone; an endless one is flat.
  EXPECT_EQ(GaussRecord({9, 9}, 5, 1e-30f).weights(), (std::vector<f32>{0, 0, 1, 0, 0}));
  EXPECT_EQ(GaussRecord({9, 9}, 5, INFINITY).weights(), std::vector<f32>(5, 1.0f / 5));
  const std::vector<f32> wide = GaussRecord({9, 9}, 65).weights();
  // The two ends fall in different blocks of 64. Near 2.6e-4 neighbouring floats are about 2.9e-11
  // apart, so this tolerance in effect asks for equal values.
  EXPECT_NEAR(wide[0], wide[64], 1e-12);
  // Bit for bit, over masks of one and of several blocks of 64 and sigmas small and large.
  for (Index k : {3, 5, 7, 11, 17, 31, 63, 65, 129, 201}) {
    // At 0.3 an offset of 4 gives e^-88.9, a subnormal float, and from 5 on the weight is cut to
    // 0.
    for (f32 sigma : {0.0f, 0.3f, 0.8f, 2.7f, 9.5f, 40.0f}) {
      EXPECT_EQ(GaussRecord({9, 9}, k, sigma).weights(), definedWeights(k, sigma))
          << k << " " << sigma;
    }
  }
  // The header is aligned to 8 wherever the block lies; a block of 4k + 40 bytes holds it.
  for (Index gap : {0, 1, 7}) {
    GuardedBuffer block(4 * 3 + 40, Edge::front, gap);
    ASSERT_EQ(zubiThresholdAdaptiveGaussInit({4, 4}, {3, 3}, zubType8u, 1, 0,
                                             block.as<ZubThresholdAdaptiveSpec>()),
              zubOk);
    // Byte 0 holds the distance, so the header starts 1 to 8 bytes in. At the most, 8 bytes, 32 of
    // header and 12 of weights fill the 52 exactly.
    EXPECT_EQ((reinterpret_cast<std::uintptr_t>(block.data()) + block.data()[0]) % 8, 0u);
    EXPECT_GE(block.data()[0], 1);
    EXPECT_LE(block.data()[0], 8);
  }
}

TEST(Adaptive, FillsConstantResults) {
  const TestImage<u8> src({{9, 4}});
  const auto buffer = boxBuffer(src.size(), 3);
  const auto box = [&](Roi mask, f32 delta) {
    TestImage<u8> dst({src.size()});
    EXPECT_EQ(zubiThresholdAdaptiveBox_8u_C1R(src.data(), src.step(), dst.data(), dst.step(),
                                              src.size(), mask, delta, valGT, valLE,
                                              zubBorderReplicate, 0, buffer->data()),
              zubOk);
    return dst;
  };
  const auto all = [](const TestImage<u8>& image, u8 value) {
    return matches(image, [=](Index, Index, int) { return value; });
  };
  // No mean exceeds 255, so 255.5 puts every pixel above and -255 none, whatever src holds. NaN
  // compares false, and with a mask of 1 the mean is the pixel itself, so delta alone decides.
  EXPECT_TRUE(all(box({3, 3}, 255.5f), valGT));
  EXPECT_TRUE(all(box({3, 3}, -255.0f), valLE));
  EXPECT_TRUE(all(box({3, 3}, NAN), valLE));
  EXPECT_TRUE(all(box({1, 1}, 0.0f), valLE));
  EXPECT_TRUE(all(box({1, 1}, 0.5f), valGT));
  // A delta of 255 still runs the kernel: every pixel lies above its mean minus 255.
  TestImage<u8> flat({src.size()});
  flat.fill(0);
  ASSERT_EQ(zubiThresholdAdaptiveBox_8u_C1IR(flat.data(), flat.step(), flat.size(), {3, 3}, 255.0f,
                                             valGT, valLE, zubBorderReplicate, 0, buffer->data()),
            zubOk);
  EXPECT_TRUE(all(flat, valGT));
  // A flat region: delta 0 gives valLE, the least positive delta valGT.
  flat.fill(90);
  ASSERT_EQ(zubiThresholdAdaptiveBox_8u_C1IR(flat.data(), flat.step(), flat.size(), {5, 5}, 0,
                                             valGT, valLE, zubBorderReplicate, 0, buffer->data()),
            zubOk);
  EXPECT_TRUE(all(flat, valLE));
}

TEST(Adaptive, ChecksArgumentsInOrder) {
  TestImage<u8> image({{4, 4}});
  const auto buffer = boxBuffer(image.size(), 3);
  u8* b = buffer->data();
  const auto box = [&](u8* data, Roi roi, Roi mask, ZubBorderType border, u8* work) {
    return zubiThresholdAdaptiveBox_8u_C1IR(data, image.step(), roi, mask, 300, valGT, valLE,
                                            border, 0, work);
  };
  EXPECT_EQ(box(image.data(), {4, 4}, {3, 3}, zubBorderReplicate, nullptr), zubErrNullPtr);
  // Several arguments are wrong at once from here on, and the code returned shows which is checked
  // first: pointers, then the region, the mask and last the border.
  EXPECT_EQ(box(nullptr, {0, 4}, {2, 2}, 3, b), zubErrNullPtr);
  EXPECT_EQ(box(image.data(), {4, 0}, {2, 2}, 3, b), zubErrSize);
  for (Roi mask : {Roi{3, 5}, Roi{4, 4}, Roi{0, 0}, Roi{-3, -3}}) {
    EXPECT_EQ(box(image.data(), {4, 4}, mask, 3, b), zubErrMaskSize);
  }
  for (ZubBorderType border : {3, 0, 0x70, 0x101, -1, 0xF3}) {
    EXPECT_EQ(box(image.data(), {4, 4}, {3, 3}, border, b), zubErrBorder) << border;
  }
  const TestImage<u8> before = image;
  EXPECT_TRUE(matches(image, before));

  GaussRecord gauss(image.size(), 3);
  GuardedBuffer bad(4 * 3 + 40);
  std::memcpy(bad.data(), gauss.spec->data(), bad.size());
  bad.data()[bad.data()[0] + 12] = 4;  // an even mask
  const auto gaussCall = [&](const void* spec, ZubBorderType border) {
    return zubiThresholdAdaptiveGauss_8u_C1IR(
        image.data(), image.step(), image.size(), 0, valGT, valLE, border, 0,
        static_cast<const ZubThresholdAdaptiveSpec*>(spec), gauss.buffer->data());
  };
  EXPECT_EQ(gaussCall(nullptr, zubBorderReplicate), zubErrNullPtr);
  // The damaged record comes with a bad border, and the border is reported first.
  EXPECT_EQ(gaussCall(bad.data(), 0x70), zubErrBorder);
  EXPECT_EQ(gaussCall(bad.data(), zubBorderReplicate), zubErrSpecMismatch);
  EXPECT_TRUE(matches(image, before));
  // Every side in memory: the modes of 0xF1 and 0xF6 are never used.
  BorderedImage<u8> src({{6, 5}}, 1, {3, 3}, zubBorderInMem);
  // The constant 9 must not matter, as no side is extended. The temporary work buffer lives until
  // the full expression ends, so it outlasts the call.
  const auto run = [&](ZubBorderType border) {
    TestImage<u8> dst({src.size()});
    EXPECT_EQ(zubiThresholdAdaptiveBox_8u_C1R(src.data(), src.step(), dst.data(), dst.step(),
                                              src.size(), {3, 3}, 0.5f, valGT, valLE, border, 9,
                                              boxBuffer(src.size(), 3)->data()),
              zubOk);
    return dst;
  };
  const TestImage<u8> inMemory = run(zubBorderInMem);
  EXPECT_TRUE(matches(run(0xF1), inMemory));
  EXPECT_TRUE(matches(run(0xF6), inMemory));
}

TEST(Adaptive, QueriesCheckInOrder) {
  // The faults are removed one at a time in the calls below, so the codes follow the order of the
  // checks: pointers, region, mask, data type, channels, then the total size.
  int spec = -1, size = -1;
  EXPECT_EQ(zubiThresholdAdaptiveGaussGetBufferSize({0, 0}, {2, 2}, 5, 3, nullptr, &size),
            zubErrNullPtr);
  EXPECT_EQ(zubiThresholdAdaptiveGaussGetBufferSize({4, 4}, {3, 3}, 1, 1, &spec, nullptr),
            zubErrNullPtr);
  EXPECT_EQ(spec, -1);
  EXPECT_EQ(zubiThresholdAdaptiveBoxGetBufferSize({0, 4}, {2, 2}, 5, 3, &size), zubErrSize);
  EXPECT_EQ(zubiThresholdAdaptiveBoxGetBufferSize({4, 4}, {2, 2}, 5, 3, &size), zubErrMaskSize);
  EXPECT_EQ(zubiThresholdAdaptiveBoxGetBufferSize({4, 4}, {3, 3}, 5, 3, &size), zubErrDataType);
  EXPECT_EQ(zubiThresholdAdaptiveBoxGetBufferSize({4, 4}, {3, 3}, 1, 3, &size), zubErrNumChannels);
  EXPECT_EQ(zubiThresholdAdaptiveBoxGetBufferSize({1 << 28, 16}, {9, 9}, 1, 1, &size),
            zubErrTooBig);
  EXPECT_EQ(size, -1);
  EXPECT_EQ(zubiThresholdAdaptiveGaussGetBufferSize({4, 4}, {3, 3}, 1, 1, &spec, &size), zubOk);
  EXPECT_EQ(spec, 4 * 3 + 40);
  // k (R32(W + 2r) + 8) + (k + 1) R32(4W), then the strips, or the padded copy.
  EXPECT_EQ(size, 256 + 160);
  EXPECT_EQ(zubiThresholdAdaptiveBoxGetBufferSize({2, 100}, {3, 3}, 1, 1, &size), zubOk);
  // A width of 2 gives the same 248, so the 256 stays and the other part grows to 416.
  EXPECT_EQ(size, 416 + 256);
  u8 pixel = 0;
  // One byte backs this huge region, so the call must refuse the size before it touches a pixel.
  EXPECT_EQ(zubiThresholdAdaptiveBox_8u_C1IR(&pixel, 1, {1 << 28, 16}, {9, 9}, 0, 1, 0,
                                             zubBorderReplicate, 0, &pixel),
            zubErrTooBig);
}

}  // namespace
}  // namespace zub::test
