/*
 * Checks the histogram functions together with the calls that size, fill and read back their level
 * record. Histogram runs the size query and then one of the two initialisers, and keeps the status
 * for the test to judge. expectCounts reads the stored levels back and counts pixels by brute
 * force, so the expected bins follow the levels as rounded by the library and not as given by the
 * caller. Further tests write out the stored levels, bin edges, error codes and NaN levels by
 * hand.
 */
#include <cmath>
#include <cstring>
#include <limits>

#include "support/test_image.hpp"
#include "zubip/stats.h"

namespace zub::test {
namespace {

/// A record and a work buffer of exactly the queried sizes.
struct Histogram {
  std::unique_ptr<GuardedBuffer> spec, buffer;
  ZubResult status;

  // With uniform set, only the first level, the last level and the count of each channel are used;
  // the values between are placeholders.
  Histogram(ZubDataType type, const std::vector<std::vector<f32>>& levels, bool uniform = false) {
    const int channels = int(levels.size());
    std::vector<int> counts;
    for (const auto& l : levels) counts.push_back(int(l.size()));
    int specSize = 0, bufferSize = 0;
    // An expectation and not an assertion, because a GoogleTest ASSERT returns from the function
    // and cannot be used in a constructor.
    EXPECT_EQ(zubiHistogramGetBufferSize(type, {1, 1}, counts.data(), channels, 0, &specSize,
                                         &bufferSize),
              zubOk);
    spec = std::make_unique<GuardedBuffer>(specSize);
    // The queried size can be 0, so at least one byte is taken.
    buffer = std::make_unique<GuardedBuffer>(std::max(bufferSize, 1));
    if (uniform) {
      std::vector<f32> lower, upper;
      for (const auto& l : levels) lower.push_back(l.front()), upper.push_back(l.back());
      status = zubiHistogramUniformInit(type, lower.data(), upper.data(), counts.data(), channels,
                                        record());
    } else {
      std::vector<const f32*> pointers;
      for (const auto& l : levels) pointers.push_back(l.data());
      status = zubiHistogramInit(type, pointers.data(), counts.data(), channels, record());
    }
  }
  ZubHistogramSpec* record() const { return spec->as<ZubHistogramSpec>(); }

  std::vector<f32> stored(int channel) const {
    s32 count;
    // The level counts are read straight from the record, as 32-bit integers from byte 16 on. This
    // ties the test to the record's layout: a change there has to be followed here and below.
    std::memcpy(&count, spec->data() + 16 + 4 * channel, 4);
    std::vector<std::vector<f32>> all(4);
    f32* pointers[4] = {};
    for (int c = 0; c < 4; ++c) {
      s32 n;
      std::memcpy(&n, spec->data() + 16 + 4 * c, 4);
      // Reading levels back fails on a null channel pointer, so each of the four entries gets a
      // real address, even where the count is 0.
      all[c].resize(std::max(n, 1));
      pointers[c] = all[c].data();
    }
    EXPECT_EQ(zubiHistogramGetLevels(record(), pointers), zubOk);
    all[channel].resize(count);
    return all[channel];
  }
};

template <class T>
struct HistogramExport {
  std::string_view name;
  // Exactly one of the two pointers is set in each table entry: one channel takes its bins
  // directly, several take an array of bin pointers.
  ZubResult (*one)(const T*, int, ZubRoiSize, s32*, const ZubHistogramSpec*, u8*) = nullptr;
  ZubResult (*more)(const T*, int, ZubRoiSize, s32* const*, const ZubHistogramSpec*, u8*) = nullptr;

  ZubResult call(const TestImage<T>& src, std::vector<std::vector<s32>>& bins,
                 const Histogram& h) const {
    s32* pointers[4];
    for (size_t c = 0; c < bins.size(); ++c) pointers[c] = bins[c].data();
    if (one)
      return one(src.data(), src.step(), src.size(), pointers[0], h.record(), h.buffer->data());
    return more(src.data(), src.step(), src.size(), pointers, h.record(), h.buffer->data());
  }
};

#define HISTOGRAMS(type)                                                        \
  {                                                                             \
    {"zubiHistogram_" #type "_C1R", zubiHistogram_##type##_C1R},                \
        {"zubiHistogram_" #type "_C3R", nullptr, zubiHistogram_##type##_C3R}, { \
      "zubiHistogram_" #type "_C4R", nullptr, zubiHistogram_##type##_C4R        \
    }                                                                           \
  }

const std::vector<HistogramExport<u8>> histograms8u = HISTOGRAMS(8u);
const std::vector<HistogramExport<u16>> histograms16u = HISTOGRAMS(16u);
const std::vector<HistogramExport<s16>> histograms16s = HISTOGRAMS(16s);
const std::vector<HistogramExport<f32>> histograms32f = HISTOGRAMS(32f);

template <class T>
void expectCounts(const HistogramExport<T>& function, const Histogram& h, const TestImage<T>& src) {
  std::vector<std::vector<s32>> bins;
  // n levels bound n - 1 bins. The bins start at -7, so a call that adds to old contents, or skips
  // an empty bin, gives a wrong count.
  for (int c = 0; c < src.channels(); ++c) bins.emplace_back(h.stored(c).size() - 1, -7);
  ASSERT_EQ(function.call(src, bins, h), zubOk);
  for (int c = 0; c < src.channels(); ++c) {
    const std::vector<f32> levels = h.stored(c);
    std::vector<s32> expected(levels.size() - 1);
    for (Index y = 0; y < src.height(); ++y) {
      for (Index x = 0; x < src.width(); ++x) {
        // f64 represents each pixel type exactly, so the comparison with the levels adds no
        // rounding.
        const f64 v = src(x, y, c);
        for (size_t b = 0; b + 1 < levels.size(); ++b) {
          // Bins include their lower level and exclude the upper one, the last bin too: with
          // levels 0, 10, 20 the value 10 goes into the second bin and 20 is not counted at all.
          if (levels[b] <= v && v < levels[b + 1]) ++expected[b];
        }
      }
    }
    EXPECT_EQ(bins[c], expected) << "channel " << c;
  }
}

template <class T>
void expectHistograms(const std::vector<HistogramExport<T>>& table) {
  constexpr ZubDataType type = dataTypeOf<T>;
  for (const auto& function : table) {
    SCOPED_TRACE(function.name);
    const int channels = channelsOf(function.name).count;
    // Levels from the caller, also beyond the type's range, and uniform ones.
    std::vector<std::vector<f32>> given(channels), uniform(channels);
    for (int c = 0; c < channels; ++c) {
      // For u8 this runs from -5 towards 261, so channel 0 rises by 266 / 5 = 53.2. Start and
      // spacing depend on c, which gives the channels different levels and counts; mixing up two
      // channels would show.
      const f64 low = isFloat<T> ? -1100 : f64(lowestOf<T>) - 5,
                high = isFloat<T> ? 1100 : f64(highestOf<T>) + 6;
      for (f64 v = low + c; v < high; v += (high - low) / (5 + 3 * c)) given[c].push_back(f32(v));
      // These cover only part of the range, -2.5 to 87 for channel 0 of u8, so values beyond
      // either end have to be left out.
      uniform[c] = {f32(low / 2 + c), f32(high / 3)};
      uniform[c].insert(uniform[c].begin() + 1, 3 + c, 0);  // only the count matters
    }
    // Both records are made once and serve each shape of the sweep.
    const Histogram byLevels(type, given), even(type, uniform, true);
    ASSERT_EQ(byLevels.status, zubOk);
    sweep(Steps::positive, [&](const Shape& shape) {
      const TestImage<T> src(shape, channels);
      expectCounts(function, byLevels, src);
      expectCounts(function, even, src);
    });
    // The region size does not change which levels count.
    expectCounts(function, even, TestImage<T>({{300, 300}}, channels));

    const TestImage<T> src({{2, 2}}, channels);
    std::vector<std::vector<s32>> bins(channels, std::vector<s32>(64));
    s32* pointers[4] = {bins[0].data()};
    if (function.more) {
      for (int c = 0; c < channels; ++c) pointers[c] = bins[c].data();
      // Only the last channel's pointer is null, so a check of the first one alone would not be
      // enough.
      pointers[channels - 1] = nullptr;
      EXPECT_EQ(function.more(src.data(), src.step(), src.size(), pointers, byLevels.record(),
                              byLevels.buffer->data()),
                zubErrNullPtr);
    }
    const auto call = [&](const Histogram& h, int step, ZubRoiSize size) {
      // Fills in all pointers again, because the null check above left one of them empty.
      for (int c = 0; c < channels; ++c) pointers[c] = bins[c].data();
      return function.one
                 ? function.one(src.data(), step, size, pointers[0], h.record(), h.buffer->data())
                 : function.more(src.data(), step, size, pointers, h.record(), h.buffer->data());
    };
    EXPECT_EQ(call(byLevels, src.step(), {0, 2}), zubErrSize);
    // One byte less than a row of two pixels takes.
    EXPECT_EQ(call(byLevels, 2 * channels * sizeof(T) - 1, {2, 2}), zubErrStep);
    // Records of fewer channels, or of the other kind of levels.
    const Histogram fewer(type, {given[0]});
    // A one-channel function would accept this record, so the case needs more channels.
    if (channels > 1) {
      EXPECT_EQ(call(fewer, src.step(), src.size()), zubErrBadArgument);
    }
    // Integer images meet a record of float levels here, and float images a record of integer
    // levels.
    const Histogram other(isFloat<T> ? zubType8u : zubType32f, given);
    EXPECT_EQ(call(other, src.step(), src.size()), zubErrBadArgument);
    // Clearing these four bytes of the record has to make it unacceptable. It spoils byLevels, so
    // this check stays last.
    std::memset(byLevels.spec->data() + 12, 0, 4);
    EXPECT_EQ(call(byLevels, src.step(), src.size()), zubErrBadArgument);
  }
}

TEST(Histogram, CountsEachValueInItsBin) {
  expectHistograms(histograms8u);
  expectHistograms(histograms16u);
  expectHistograms(histograms16s);
  expectHistograms(histograms32f);
}

TEST(Histogram, StoredLevels) {
  // Levels given for integer types are rounded up. That keeps the bins right, since an integer is
  // at least 0.5 exactly when it is at least 1.
  EXPECT_EQ(Histogram(zubType8u, {{0.5f, 10, 255.2f}}).stored(0), (std::vector<f32>{1, 10, 256}));
  EXPECT_EQ(Histogram(zubType16s, {{-3.5f, 2.5f}}).stored(0), (std::vector<f32>{-3, 3}));
  // Uniform integer levels lose their fraction towards zero instead: 10.5 is stored as 10, where a
  // given level would become 11.
  EXPECT_EQ(Histogram(zubType16s, {{-10.5f, 0, 10.5f}}, true).stored(0),
            (std::vector<f32>{-10, 0, 10}));
  EXPECT_EQ(Histogram(zubType32f, {{0, 0, 0, 0, 1}}, true).stored(0),
            (std::vector<f32>{0, 0.25f, 0.5f, 0.75f, 1}));
  // Levels beyond 32 bits saturate, so that their bins still count.
  const f32 inf = std::numeric_limits<f32>::infinity();
  EXPECT_EQ(Histogram(zubType16u, {{-1e10f, 1e10f, inf}}).stored(0),
            (std::vector<f32>{-2147483648.0f, 2147483647.0f, 2147483647.0f}));
  EXPECT_EQ(Histogram(zubType16u, {{-inf, 1e10f}}, true).stored(0),
            (std::vector<f32>{-2147483648.0f, 2147483647.0f}));
  std::vector<f32> many(258);
  many.front() = 0, many.back() = 256;
  // 258 levels ask for 257 bins over a range of 256 whole numbers, more than can differ, which
  // gives a warning. One level fewer fits exactly.
  EXPECT_EQ(Histogram(zubType8u, {many}, true).status, zubWarnSizeAdjusted);
  many.pop_back(), many.back() = 256;
  EXPECT_EQ(Histogram(zubType8u, {many}, true).status, zubOk);

  const TestImage<u16> src({{3, 1}}, 1, {0, 65535, 9});
  // The single bin spans the saturated limits, so all three pixels, 0 and 65535 included, belong
  // to it.
  const Histogram all(zubType16u, {{-1e10f, 1e10f}});
  s32 bin = -1;
  ASSERT_EQ(zubiHistogram_16u_C1R(src.data(), src.step(), src.size(), &bin, all.record(),
                                  all.buffer->data()),
            zubOk);
  EXPECT_EQ(bin, 3);
}

// Each channel of evenly spaced float levels: every level, and the floats next to it on both
// sides, fall in the bin that the levels give.
TEST(Histogram, FloatValuesAtTheEdgesOfEvenBins) {
  const std::vector<std::vector<f32>> levels = {{-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.3f},
                                                {0, 0, 0, 0, 0, 0, 0, 250},
                                                {-7, 0, 0, 0.1f},
                                                {3, 0, 5}};
  for (const auto& function : histograms32f) {
    SCOPED_TRACE(function.name);
    const int channels = channelsOf(function.name).count;
    // Only the ends and the count of each list matter here: channel 0 has 10 even bins from -1 to
    // 1.3, whose inner levels f32 mostly cannot hold exactly.
    const Histogram h(zubType32f, {levels.begin(), levels.begin() + channels}, true);
    ASSERT_EQ(h.status, zubOk);
    std::vector<std::vector<f32>> values(channels);
    for (int c = 0; c < channels; ++c) {
      for (f32 level : h.stored(c)) {
        for (f32 v : {std::nextafter(level, -INFINITY), level, std::nextafter(level, INFINITY)})
          values[c].push_back(v);
      }
    }
    // Channel 0 has 11 levels with three values each, which fills the 33 columns. Shorter channels
    // start over, and their repeats are counted in the expectation too.
    TestImage<f32> src({{33, 1}}, channels);
    src.generate([&](Index x, Index, int c) { return values[c][x % values[c].size()]; });
    expectCounts(function, h, src);
  }
}

TEST(Histogram, UniformLevelsOffTheirGrid) {
  // -0.9 and 10.1 store 0, 4 and 10: the bins are [0, 4) and [4, 10) at any size, below and
  // above 65536 pixels alike.
  const Histogram h(zubType16s, {{-0.9f, 0, 10.1f}}, true);
  EXPECT_EQ(h.stored(0), (std::vector<f32>{0, 4, 10}));
  for (const Size size : {Size{10, 1}, Size{320, 256}}) {
    TestImage<s16> src({size});
    // Both widths are multiples of 10, so each value 0 to 9 occurs equally often. The even split
    // would be at 4.6 and put the value 4 into the first bin; the stored level 4 puts it into the
    // second. For 320 by 256 that means 32768 and 49152 pixels.
    src.generate([](Index x, Index, int) { return x % 10; });
    s32 bins[2];
    ASSERT_EQ(zubiHistogram_16s_C1R(src.data(), src.step(), src.size(), bins, h.record(),
                                    h.buffer->data()),
              zubOk);
    EXPECT_EQ(bins[0], 4 * size.width * size.height / 10) << size.width;
    EXPECT_EQ(bins[1], 6 * size.width * size.height / 10) << size.width;
  }
}

TEST(Histogram, SpecificationErrors) {
  const int counts[4] = {5, 9, 17, 2}, one[1] = {1};
  int specSize = -1, bufferSize = -1;
  EXPECT_EQ(zubiHistogramGetBufferSize(zubType8u, {1, 1}, counts, 3, 0, &specSize, nullptr),
            zubErrNullPtr);
  EXPECT_EQ(zubiHistogramGetBufferSize(zubType8u, {0, 1}, counts, 3, 0, &specSize, &bufferSize),
            zubErrSize);
  EXPECT_EQ(zubiHistogramGetBufferSize(zubType8u, {1, 1}, counts, 2, 0, &specSize, &bufferSize),
            zubErrNumChannels);
  // A single level encloses no bin.
  EXPECT_EQ(zubiHistogramGetBufferSize(zubType8u, {1, 1}, one, 1, 0, &specSize, &bufferSize),
            zubErrHistLevels);
  // The sum of these counts does not fit in an int, so the size calculation has to notice it.
  const int huge[3] = {INT32_MAX, INT32_MAX, 2};
  EXPECT_EQ(zubiHistogramGetBufferSize(zubType8u, {1, 1}, huge, 3, 0, &specSize, &bufferSize),
            zubErrTooBig);
  // The failures so far must have left both outputs alone.
  EXPECT_EQ(specSize, -1);
  EXPECT_EQ(bufferSize, -1);
  EXPECT_EQ(zubiHistogramGetBufferSize(zubType64f, {1, 1}, counts, 3, 0, &specSize, &bufferSize),
            zubErrDataType);
  // Unlike the errors above, a wrong data type still stores both sizes.
  EXPECT_EQ(specSize, 204);
  EXPECT_EQ(bufferSize, 0);
  ASSERT_EQ(zubiHistogramGetBufferSize(zubType16s, {1, 1}, counts, 4, 0, &specSize, &bufferSize),
            zubOk);
  EXPECT_EQ(bufferSize, 1048576);

  const f32 levels[3] = {1, 2, 2}, nan[2] = {NAN, 1};
  const f32* pointers[2] = {levels, nullptr};
  const int two[2] = {2, 2}, three[2] = {3, 2};
  u8 record[200];
  // Several arguments are bad at once; the data type is reported first.
  EXPECT_EQ(zubiHistogramInit(zubType64f, nullptr, two, 1, nullptr), zubErrDataType);
  EXPECT_EQ(zubiHistogramInit(zubType8u, pointers, two, 1, nullptr), zubErrNullPtr);
  // The second level pointer is null as well, but the channel count is judged before it.
  EXPECT_EQ(
      zubiHistogramInit(zubType8u, pointers, two, 2, reinterpret_cast<ZubHistogramSpec*>(record)),
      zubErrNumChannels);
  // With three levels the repeated 2 counts. Levels have to rise strictly, so an empty bin is
  // refused.
  EXPECT_EQ(
      zubiHistogramInit(zubType8u, pointers, three, 1, reinterpret_cast<ZubHistogramSpec*>(record)),
      zubErrRangeOrder);
  const f32* nans[1] = {nan};
  // A NaN passes the order check because every comparison with it is false.
  EXPECT_EQ(zubiHistogramInit(zubType8u, nans, two, 1, reinterpret_cast<ZubHistogramSpec*>(record)),
            zubOk);
  const f32 low[1] = {3}, high[1] = {3};
  // Equal ends leave no range to divide.
  EXPECT_EQ(zubiHistogramUniformInit(zubType8u, low, high, two, 1,
                                     reinterpret_cast<ZubHistogramSpec*>(record)),
            zubErrRangeOrder);

  // Levels are not written through a null channel pointer.
  const Histogram h(zubType8u, {{0, 1}, {0, 1}, {0, 1}});
  f32 out[2] = {-1, -1};
  f32* targets[3] = {out, nullptr, out};
  EXPECT_EQ(zubiHistogramGetLevels(h.record(), targets), zubErrNullPtr);
  // The first target is valid, yet it must stay unwritten: all pointers are checked before any
  // level is stored.
  EXPECT_EQ(out[0], -1);
}

TEST(Histogram, FloatLevelsFarFromZero) {
  // 1001 even levels from 1000 to 1001: a multiplication alone loses the fraction.
  std::vector<f32> levels(1001);
  levels.front() = 1000, levels.back() = 1001;
  const int counts[1] = {1001};
  const f32 lower[1] = {1000}, upper[1] = {1001};
  int specSize, bufferSize;
  ASSERT_EQ(zubiHistogramGetBufferSize(zubType32f, {1, 1}, counts, 1, 1, &specSize, &bufferSize),
            zubOk);
  GuardedBuffer spec(specSize);
  ASSERT_EQ(
      zubiHistogramUniformInit(zubType32f, lower, upper, counts, 1, spec.as<ZubHistogramSpec>()),
      zubOk);
  std::vector<f32> stored(1001);
  f32* pointers[1] = {stored.data()};
  ASSERT_EQ(zubiHistogramGetLevels(spec.as<ZubHistogramSpec>(), pointers), zubOk);
  TestImage<f32> src({{64, 16}});
  // The range goes 0.01 past both ends, so some values belong to no bin. Neighbouring floats just
  // above 1000 are about 0.00006 apart, which leaves roughly 16 of them in a bin 0.001 wide.
  src.generate([](Index, Index, int) { return f32(randomReal(999.99, 1001.01)); });
  // Puts exact levels into the first row, where a slightly wrong estimate would choose the bin
  // below. The highest index used is 63 * 15 = 945.
  for (Index x = 0; x < 64; ++x) src.set(x, 0, 0, stored[x * 15]);
  std::vector<s32> bins(1000, -1);
  // The work buffer is null: this call has to succeed without one.
  ASSERT_EQ(zubiHistogram_32f_C1R(src.data(), src.step(), src.size(), bins.data(),
                                  spec.as<ZubHistogramSpec>(), nullptr),
            zubOk);
  std::vector<s32> expected(1000);
  for (Index y = 0; y < 16; ++y) {
    for (Index x = 0; x < 64; ++x) {
      const f32 v = src(x, y);
      for (int k = 0; k < 1000; ++k) expected[k] += stored[k] <= v && v < stored[k + 1];
    }
  }
  EXPECT_EQ(bins, expected);
}

TEST(Histogram, FloatLevelsWithNaNsFollowTheirSearch) {
  // Ordering does not reject a NaN level; then the search decides the bin: a linear one up to 102
  // levels, a binary one above, and a checked estimate for even levels.
  const f32 nan = std::nanf(""), inf = std::numeric_limits<f32>::infinity();
  struct Case {
    std::vector<f32> levels;
    bool uniform;
    f32 value;
    int bin;  // -1: counted nowhere
  };
  std::vector<f32> many(103);
  for (int k = 0; k < 103; ++k) many[k] = f32(k);
  // Index 51 is the middle of the 103 levels, so a binary search meets the NaN at once.
  many[51] = nan;
  // 10.5 lies between levels 10 and 11, yet bin 51 is expected. 10.5 < NaN is false, which sends
  // the search to the upper half, and all levels there are greater, which leaves the bin that
  // starts at the NaN. The short lists are searched in line, so 0.5 and 3.5 still reach their
  // proper bins.
  const Case cases[] = {
      {{0, 1, nan, 3, 4}, false, 0.5f, 0},
      {{0, 1, nan, 3, 4}, false, 3.5f, 3},
      {many, false, 10.5f, 51},
      // From -infinity the even levels between are NaN, and the estimate finds no bin.
      {{-inf, 0, 0, 0, 10}, true, 5.0f, -1},
  };
  for (const Case& c : cases) {
    const Histogram h(zubType32f, {c.levels}, c.uniform);
    ASSERT_EQ(h.status, zubOk);
    const f32 pixel[1] = {c.value};
    // The bins start at -1 while the expected ones are 0, so each bin has to be written even when
    // nothing falls into it.
    std::vector<s32> bins(c.levels.size() - 1, -1), expected(bins.size(), 0);
    if (c.bin >= 0) expected[c.bin] = 1;
    ASSERT_EQ(zubiHistogram_32f_C1R(pixel, 4, {1, 1}, bins.data(), h.record(), nullptr), zubOk);
    EXPECT_EQ(bins, expected) << c.value;
  }
}

}  // namespace
}  // namespace zub::test
