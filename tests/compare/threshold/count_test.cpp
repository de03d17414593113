// Range counts and the between-class-variance threshold.
#include <cmath>

#include "support/test_image.hpp"
#include "zubip/threshold.h"

namespace zub::test {
namespace {

// Checks the counts of pixels within a range, and the threshold that best separates two classes,
// against plain loops over the pixels. CountExport gives entries that take bounds by value and by
// pointer the same call, so one sweep serves both signatures. Separate tests cover wide rows,
// totals past 31 bits, NaN bounds and failing arguments. For Otsu a histogram in double precision
// is the reference, joined by a few levels known by hand.
template <class T>
struct CountExport {
  std::string_view name;
  Channels channels;
  std::function<ZubResult(Source<T>, Roi, int*, const T*, const T*)> call;

  // Single-channel entries take their bounds by value, so the pointers are read here and a null
  // one becomes zero; the constructor below passes a null on to the library.
  CountExport(const char* name, ZubResult (*f)(const T*, int, ZubRoiSize, int*, T, T))
      : name(name), channels(channelsOf(name)) {
    call = [f](Source<T> src, Roi roi, int* counts, const T* lower, const T* upper) {
      return f(src.data, int(src.step), roi, counts, lower ? *lower : T{}, upper ? *upper : T{});
    };
  }
  CountExport(const char* name, ZubResult (*f)(const T*, int, ZubRoiSize, int*, const T*, const T*))
      : name(name), channels(channelsOf(name)) {
    call = [f](Source<T> src, Roi roi, int* counts, const T* lower, const T* upper) {
      return f(src.data, int(src.step), roi, counts, lower, upper);
    };
  }
};

const std::vector<CountExport<u8>> count8u = {{NAMED(zubiCountInRange_8u_C1R)},
                                              {NAMED(zubiCountInRange_8u_C3R)},
                                              {NAMED(zubiCountInRange_8u_AC4R)}};
const std::vector<CountExport<f32>> count32f = {{NAMED(zubiCountInRange_32f_C1R)},
                                                {NAMED(zubiCountInRange_32f_C3R)},
                                                {NAMED(zubiCountInRange_32f_AC4R)}};

template <class T>
void expectCounts(const std::vector<CountExport<T>>& exports) {
  for (const auto& f : exports) {
    SCOPED_TRACE(f.name);
    sweep(Steps::positive, [&](const Shape& shape) {
      T lower[3], upper[3];
      for (int c = 0; c < 3; ++c) {
        lower[c] = randomValue<T>(), upper[c] = randomValue<T>();
        // A reversed pair would be refused with zubErrRangeOrder, so the bounds are put in order
        // first.
        if (lower[c] > upper[c]) std::swap(lower[c], upper[c]);
      }
      TestImage<T> src(shape, f.channels.count);
      if constexpr (isFloat<T>) {
        // Some NaNs, and values on the bounds.
        src.generate([&](Index x, Index, int c) {
          const int pick = int(randomInt(0, 9));
          // A fourth channel has no bounds of its own; c % 3 keeps the index inside the arrays of
          // three.
          return pick == 0   ? NAN
                 : pick == 1 ? lower[c % 3]
                 : pick == 2 ? upper[c % 3]
                             : f32(x) * 37 - 900;
        });
      }
      int counts[3] = {-1, -1, -1};
      ASSERT_EQ(f.call(src.view(), shape.size, counts, lower, upper), zubOk);
      for (int c = 0; c < f.channels.colours; ++c) {
        int expected = 0;
        for (Index y = 0; y < src.height(); ++y) {
          for (Index x = 0; x < src.width(); ++x) {
            // Both bounds are inclusive, and a NaN pixel fails both comparisons.
            expected += src(x, y, c) >= lower[c] && src(x, y, c) <= upper[c];
          }
        }
        EXPECT_EQ(counts[c], expected) << "channel " << c;
      }
      // Entries past the colours must keep the -1 they started with.
      for (int c = f.channels.colours; c < 3; ++c) EXPECT_EQ(counts[c], -1);
    });
  }
}

TEST(CountInRange, Matches8u) { expectCounts(count8u); }
TEST(CountInRange, Matches32f) { expectCounts(count32f); }

TEST(CountInRange, CountsWideRowsExactly) {
  // These widths lie on both sides of 2^15 and beyond 2^16, where a 16-bit count would wrap.
  // Channel 0 accepts every value, so 200000 pixels in two rows must give 400000.
  for (Index width : {32767, 32768, 32769, 70000, 200000}) {
    TestImage<u8> src({{width, 2}}, 3);
    int counts[3];
    const u8 lower[3] = {0, 10, 200}, upper[3] = {255, 100, 200};
    ASSERT_EQ(zubiCountInRange_8u_C3R(src.data(), src.step(), src.size(), counts, lower, upper),
              zubOk);
    for (int c = 0; c < 3; ++c) {
      int expected = 0;
      for (Index y = 0; y < 2; ++y) {
        for (Index x = 0; x < width; ++x)
          expected += src(x, y, c) >= lower[c] && src(x, y, c) <= upper[c];
      }
      EXPECT_EQ(counts[c], expected) << width << ", channel " << c;
    }
  }
}

TEST(CountInRange, RefusesCountsBeyond31Bits) {
  // A step of 1 repeats one row of 2^16 pixels 2^15 + 1 times: 2^31 + 2^16 pixels in all.
  TestImage<u8> row({{65536 + 32768, 1}});
  row.fill(7);
  int count = -1;
  EXPECT_EQ(zubiCountInRange_8u_C1R(row.data(), 1, {65536, 32769}, &count, 0, 255), zubErrTooBig);
  EXPECT_EQ(count, -1);
  EXPECT_EQ(zubiCountInRange_8u_C1R(row.data(), 1, {65536, 32767}, &count, 0, 255), zubOk);
  EXPECT_EQ(count, 65536 * 32767);
}

TEST(CountInRange, FollowsFloatBoundsAndChecks) {
  const f32 nan = NAN;
  const TestImage<f32> src({{4, 1}}, 1, {1, 2, 3, nan});
  int count = -1;
  // A NaN lower bound sets no limit, so 1 and 2 count, whereas a NaN upper bound lets nothing
  // through; neither is taken for a reversed range. The plain comparison in expectCounts would
  // give 0 for both.
  EXPECT_EQ(zubiCountInRange_32f_C1R(src.data(), src.step(), src.size(), &count, nan, 2), zubOk);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(zubiCountInRange_32f_C1R(src.data(), src.step(), src.size(), &count, 1, nan), zubOk);
  EXPECT_EQ(count, 0);
  count = -1;
  EXPECT_EQ(zubiCountInRange_8u_C1R(nullptr, 0, {0, 1}, &count, 0, 1), zubErrNullPtr);
  u8 pixel = 0;
  EXPECT_EQ(zubiCountInRange_8u_C1R(&pixel, 1, {1, 1}, nullptr, 0, 1), zubErrNullPtr);
  EXPECT_EQ(zubiCountInRange_8u_C1R(&pixel, 0, {0, 1}, &count, 0, 1), zubErrStep);
  EXPECT_EQ(zubiCountInRange_8u_C1R(&pixel, 1, {1, 0}, &count, 0, 1), zubErrSize);
  EXPECT_EQ(zubiCountInRange_8u_C1R(&pixel, 1, {1, 1}, &count, 11, 10), zubErrRangeOrder);
  const u8 low[3] = {0, 5, 0}, high[3] = {1, 4, 1};
  // One null among the bounds is enough to fail; in the next call only the middle channel is
  // reversed.
  EXPECT_EQ(zubiCountInRange_8u_C3R(&pixel, 1, {1, 1}, &count, low, nullptr), zubErrNullPtr);
  EXPECT_EQ(zubiCountInRange_8u_AC4R(&pixel, 4, {1, 1}, &count, low, high), zubErrRangeOrder);
  EXPECT_EQ(count, -1);
}

u8 otsu(const TestImage<u8>& image) {
  u8 threshold = 99;
  EXPECT_EQ(zubiComputeThreshold_Otsu_8u_C1R(image.data(), image.step(), image.size(), &threshold),
            zubOk);
  return threshold;
}

/// The definition: the first level of greatest between-class variance, with levels at their
/// centres.
u8 plainOtsu(const TestImage<u8>& image) {
  std::vector<f64> h(256);
  for (Index y = 0; y < image.height(); ++y) {
    for (Index x = 0; x < image.width(); ++x) ++h[image(x, y)];
  }
  const f64 n = Index(image.width() * image.height());
  f64 mean = 0;
  for (int i = 0; i < 256; ++i) mean += (i + 0.5) * h[i] / n;
  f64 omega = 0, mu = 0, best = 0;
  int t = 0;
  for (int i = 0; i < 256; ++i) {
    omega += h[i] / n;
    // Passes over levels where one class is empty. A lone pixel of a 64 x 33 image weighs 1/2112,
    // far above 2^-23, so mu loses nothing there.
    if (std::min(omega, 1 - omega) < 0x1p-23) continue;
    mu += (i + 0.5) * h[i] / n;
    const f64 sigma = std::pow(mu - mean * omega, 2) / (omega * (1 - omega));
    // Levels between two occupied ones give the same variance up to rounding, and the margin keeps
    // the first. For pixels 20 and 10, levels 10 to 19 give 2.5^2 / 0.25 = 25, so the result is
    // 10.
    if (sigma > best * (1 + 1e-12)) best = sigma, t = i;
  }
  return u8(t);
}

TEST(Otsu, MatchesTheDefinition) {
  sweep(Steps::positive, {{1, 1}, {1, 9}, {2, 3}, {3, 2}, {8, 2}, {9, 3}, {17, 5}, {64, 33}},
        [](const Shape& shape) {
          TestImage<u8> image(shape);
          // The greatest level is 200 + 55 = 255, which still fits a byte.
          const int a = int(randomInt(0, 200)), spread = int(randomInt(1, 55));
          image.generate([&](Index, Index, int) { return a + randomInt(0, spread); });
          EXPECT_EQ(otsu(image), plainOtsu(image));
        });
}

TEST(Otsu, GivesKnownLevels) {
  TestImage<u8> flat({{5, 3}});
  flat.fill(77);
  // With a single level one class is empty throughout, so no level is chosen and the result is 0.
  EXPECT_EQ(otsu(flat), 0);
  EXPECT_EQ(otsu(TestImage<u8>({{2, 1}}, 1, {20, 10})), 10);
  EXPECT_EQ(otsu(TestImage<u8>({{3, 1}}, 1, {0, 255, 255})), 0);
  EXPECT_EQ(otsu(TestImage<u8>({{1, 4}}, 1, {40, 90, 90, 40})), 40);

  const TestImage<u8> image({{3, 2}});
  u8 t = 5;
  EXPECT_EQ(zubiComputeThreshold_Otsu_8u_C1R(image.data(), 3, {3, 2}, nullptr), zubErrNullPtr);
  EXPECT_EQ(zubiComputeThreshold_Otsu_8u_C1R(nullptr, 3, {0, 2}, &t), zubErrNullPtr);
  EXPECT_EQ(zubiComputeThreshold_Otsu_8u_C1R(image.data(), 3, {3, 0}, &t), zubErrSize);
  // A step shorter than the row is refused here, while the range count above accepts a step of 1
  // for wide rows.
  EXPECT_EQ(zubiComputeThreshold_Otsu_8u_C1R(image.data(), 2, {3, 2}, &t), zubErrStep);
  EXPECT_EQ(zubiComputeThreshold_Otsu_8u_C1R(image.data(), -3, {3, 2}, &t), zubErrStep);
  EXPECT_EQ(t, 5);
}

}  // namespace
}  // namespace zub::test
