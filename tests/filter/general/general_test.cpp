// Every bordered general filter against the definition where sums are exact, the queries, and
// the argument checks.
#include <climits>

#include "filter_exports.hpp"
#include "zubcore.h"

namespace zub::test {
namespace {

// Runs the general filters with random kernels over many masks, borders and shapes and compares
// them with a directly computed correlation, then pins down the size query, the record checks and
// the refusal of bad calls. A filter call depends on steps in a fixed order: query the sizes,
// allocate the record, initialise it with the taps, set a mode if wanted, then filter with a
// buffer of the queried size. The shared comparison takes the initialising step and the final
// rounding as callables, so each test supplies just what differs for its tap type.
const std::vector<Size> masks = {{1, 1}, {3, 3}, {2, 2}, {5, 3}, {1, 4}, {7, 1}, {9, 2}};
// The last three mix a border rule with sides read from memory, so a mistake in treating one side
// like another can show.
const std::vector<ZubBorderType> borders = {
    zubBorderInMem,
    zubBorderReplicate,
    zubBorderMirror,
    zubBorderConstant,
    zubBorderReplicate | zubBorderInMemTop | zubBorderInMemBottom,
    zubBorderMirror | zubBorderInMemLeft | zubBorderInMemRight,
    zubBorderConstant | zubBorderInMemTop | zubBorderInMemLeft};

/// Small integer pixels, so that every float sum is exact.
template <class T>
void makeSumsExact(BorderedImage<T>& src) {
  // Integer pixels need no change, because the reference adds them up exactly in f64.
  if constexpr (isFloat<T>) {
    src.memory().generate([](Index, Index, int) { return randomInt(-999, 999); });
    // The border values take part in the sums, so they are replaced as well.
    for (T& element : src.value) element = T(randomInt(-999, 999));
  }
}

/// Filters with one kind of record and compares with `finish` of the exact correlation.
template <class T, class Tap, class Build, class Finish>
void expectExact(const FilterExport<T>& f, ZubDataType tapType, Build build, Finish finish) {
  // Each mask gets one random kernel, shared by all its borders and shapes.
  const int channels = f.channels();
  for (const Size mask : masks) {
    std::vector<Tap> kernel(mask.width * mask.height);
    // Float taps are quarters from -2 to 2. The largest mask has 18 taps, so even 65535 x 2 x 18 =
    // 2359260, counted in quarters, is 9437040. That is below 2^24, so no f32 sum has to round.
    for (Tap& tap : kernel) tap = Tap(randomInt(-8, 8)) / (isFloat<Tap> ? 4 : 1);
    for (const ZubBorderType border : borders) {
      sweep(Steps::positive, {{1, 1}, {2, 3}, {5, 4}, {16, 3}, {17, 5}, {23, 9}, {40, 2}},
            [&](const Shape& shape) {
              BorderedImage<T> src(shape, channels, mask, border);
              makeSumsExact(src);
              // The record is queried anew for every shape, since the buffer size can depend on
              // the region.
              const BuiltRecord record =
                  queryRecord(mask, shape.size, dataTypeOf<T>, tapType, channels);
              // The taps must be in the record before the filter runs.
              build(kernel.data(), mask, record.spec());
              const TestImage<T> dst(shape, channels);
              ASSERT_EQ(f.run(src, dst.view(), record), zubOk);
              ASSERT_TRUE(matches(dst,
                                  [&](Index x, Index y, int c) {
                                    return finish(correlation(src, kernel, mask, x, y, c));
                                  }))
                  << f.name << ", mask " << mask.width << 'x' << mask.height << ", border "
                  << border;
            });
    }
  }
}

TEST(FilterBorder, IntegerTapsDivideAndRound) {
  // With divisor 1 the sums are whole, so the odd offset does no harm. With 4 there are ties: 10 /
  // 4 = 2.5 gives 2 + 6 = 8, and 2.5 + 6 = 8.5 also rounds to 8. An odd offset of 1 would give 3
  // one way and 4 the other.
  for (const int divisor : {1, 4}) {
    // Both hints must lead to the same pixels.
    for (const ZubHint hint : {1, 2}) {
      // Even, so that adding it before or after rounding half to even agrees.
      const int offset = divisor == 1 ? -3 : 6;
      const auto build8u = [&](int channels) {
        // Captures by copy, because the channels parameter is gone once the outer lambda has
        // returned.
        return [=](const s16* kernel, Size mask, ZubFilterBorderSpec* spec) {
          ASSERT_EQ(zubiFilterBorderInit_16s(kernel, {int(mask.width), int(mask.height)}, divisor,
                                             zubType8u, channels, 1, spec),
                    zubOk);
          ASSERT_EQ(zubiFilterBorderSetMode(hint, offset, spec), zubOk);
        };
      };
      for (const auto& f : filters8u) {
        expectExact<u8, s16>(f, zubType16s, build8u(f.channels()), [&](f64 sum) {
          // The clamp comes last, after the offset, so a rounded sum of 1 with offset -3 ends at
          // 0.
          return std::clamp(std::nearbyint(sum / divisor) + offset, 0.0, 255.0);
        });
      }
    }
    // No mode is set for 16-bit data; a later test shows that a 16s record refuses a non-zero
    // offset.
    const auto build = [&](ZubDataType type, int channels) {
      return [=](const s16* kernel, Size mask, ZubFilterBorderSpec* spec) {
        ASSERT_EQ(zubiFilterBorderInit_16s(kernel, {int(mask.width), int(mask.height)}, divisor,
                                           type, channels, 1, spec),
                  zubOk);
      };
    };
    for (const auto& f : filters16s) {
      expectExact<s16, s16>(f, zubType16s, build(zubType16s, f.channels()),
                            [&](f64 sum) { return roundedTo<s16>(sum / divisor); });
    }
    for (const auto& f : filters16u) {
      expectExact<u16, s16>(f, zubType16s, build(zubType16u, f.channels()),
                            [&](f64 sum) { return roundedTo<u16>(sum / divisor); });
    }
  }
}

template <class T>
void expectFloatTaps(const Layouts<T>& layouts, int offset) {
  for (const auto& f : layouts) {
    const auto build = [&](const f32* kernel, Size mask, ZubFilterBorderSpec* spec) {
      ASSERT_EQ(zubiFilterBorderInit_32f(kernel, {int(mask.width), int(mask.height)}, dataTypeOf<T>,
                                         f.channels(), 1, spec),
                zubOk);
      // This is called for float pixels too, which works because their offset is 0; anything else
      // is refused for a 32f record.
      ASSERT_EQ(zubiFilterBorderSetMode(1, offset, spec), zubOk);
    };
    expectExact<T, f32>(f, zubType32f, build, [&](f64 sum) {
      if constexpr (isFloat<T>) return sum;
      // Here the offset goes in before rounding, and the order matters for an odd one: 2.5 + 7 =
      // 9.5 rounds to 10, while rounding first would give 2 + 7 = 9.
      return roundedTo<T>(sum + offset);
    });
  }
}

TEST(FilterBorder, FloatTapsSumExactly) {
  expectFloatTaps(filters8u, 7);
  expectFloatTaps(filters16u, -2);
  expectFloatTaps(filters16s, 0);
  expectFloatTaps(filters32f, 0);
}

TEST(FilterBorder, DoublesCorrelate) {
  const auto build = [](const f64* kernel, Size mask, ZubFilterBorderSpec* spec) {
    ASSERT_EQ(zubiFilterBorderInit_64f(kernel, {int(mask.width), int(mask.height)}, zubType64f, 1,
                                       1, spec),
              zubOk);
  };
  // Sums of doubles are compared as they are, with no rounding or clamping.
  expectExact<f64, f64>(filters64f[0], zubType64f, build, [](f64 sum) { return sum; });
}

TEST(FilterBorderGetSize, KnownSizes) {
  // Exact sizes are pinned. The first and last cases differ only in the region: the record stays
  // at 1215 while the buffer drops from 1375 to 703. The first two differ only in tap type, and
  // both sizes grow.
  struct Case {
    Size mask, roi;
    ZubDataType data, taps;
    int channels, spec, buffer;
  };
  const Case cases[] = {
      {{3, 3}, {100, 100}, zubType8u, zubType16s, 1, 1215, 1375},
      {{3, 3}, {100, 100}, zubType8u, zubType32f, 1, 1407, 2335},
      {{3, 3}, {100, 100}, zubType16s, zubType16s, 1, 1215, 1567},
      {{5, 5}, {64, 48}, zubType32f, zubType32f, 1, 3199, 2687},
      {{3, 3}, {2, 2}, zubType8u, zubType16s, 1, 1215, 703},
  };
  for (const Case& c : cases) {
    int spec = -1, buffer = -1;
    ASSERT_EQ(zubiFilterBorderGetSize({int(c.mask.width), int(c.mask.height)},
                                      {int(c.roi.width), int(c.roi.height)}, c.data, c.taps,
                                      c.channels, &spec, &buffer),
              zubOk);
    EXPECT_EQ(spec, c.spec);
    EXPECT_EQ(buffer, c.buffer);
  }
  int spec = 0, buffer = 0;
  ASSERT_EQ(zubiFilterBorderGetSize({5, 9}, {2, 20}, zubType8u, zubType16s, 4, &spec, &buffer),
            zubOk);
  // For this case the size depends on a feature bit, so the test asks for that bit and accepts the
  // matching value.
  EXPECT_EQ(buffer, ownGetFeature(0x8000000) ? 2047 : 1663);
  ASSERT_EQ(zubiFilterBorderGetSize({3, 3}, {9, 9}, zubType64f, zubType64f, 1, &spec, &buffer),
            zubOk);
  EXPECT_EQ(spec, 319);
}

TEST(FilterBorderGetSize, RefusesBadArguments) {
  // Both start at 7 so that a refused query can be seen to leave them alone.
  int spec = 7, buffer = 7;
  const auto query = [&](ZubRoiSize mask, ZubRoiSize roi, ZubDataType data, ZubDataType taps,
                         int channels, int* s, int* b) {
    return zubiFilterBorderGetSize(mask, roi, data, taps, channels, s, b);
  };
  // Every argument after the mask is bad, and the size is reported first.
  EXPECT_EQ(query({3, 3}, {0, 5}, 99, 99, 9, nullptr, nullptr), zubErrSize);
  EXPECT_EQ(query({0, 3}, {5, 5}, zubType8u, zubType16s, 1, &spec, &buffer), zubErrSize);
  EXPECT_EQ(query({3, 3}, {5, 5}, zubType8u, zubType64f, 1, &spec, &buffer), zubErrDataType);
  EXPECT_EQ(query({3, 3}, {5, 5}, zubType64f, zubType32f, 1, &spec, &buffer), zubErrDataType);
  EXPECT_EQ(query({3, 3}, {5, 5}, zubType64f, zubType64f, 2, &spec, &buffer), zubErrChannel);
  // A bad channel count is reported ahead of the null pointers.
  EXPECT_EQ(query({3, 3}, {5, 5}, zubType8u, zubType16s, 5, nullptr, nullptr), zubErrChannel);
  // Two channels pass the channel check for 8u data, so the null pointer is what gets reported.
  EXPECT_EQ(query({3, 3}, {5, 5}, zubType8u, zubType16s, 2, &spec, nullptr), zubErrNullPtr);
  EXPECT_EQ(spec, 7);
  EXPECT_EQ(buffer, 7);
  // Sizes beyond an int are refused, not wrapped: the buffer size reads 0, the other stays.
  EXPECT_EQ(query({40000, 40000}, {50000, 50000}, zubType32f, zubType32f, 4, &spec, &buffer),
            zubErrTooBig);
  EXPECT_EQ(buffer, 0);
  EXPECT_EQ(spec, 7);
  // 30000 x 30000 is 9e8 taps, which fits an int, but at 8 bytes each they take 7.2e9 bytes.
  EXPECT_EQ(query({30000, 30000}, {9, 9}, zubType64f, zubType64f, 1, &spec, &buffer), zubErrTooBig);
  // The largest masks, whose tap counts times a row's bytes pass 64 bits, for every row driver.
  constexpr int most = INT_MAX;
  // A square mask of this size has almost 2^62 taps, so a few bytes per tap are enough to wrap a
  // 64-bit product into a size that looks small.
  for (const ZubDataType data : {zubType8u, zubType16s, zubType16u, zubType32f}) {
    for (const ZubDataType taps : {zubType16s, zubType32f}) {
      for (int channels = 1; channels <= 4; ++channels) {
        EXPECT_EQ(query({most, most}, {1, 1}, data, taps, channels, &spec, &buffer), zubErrTooBig);
        EXPECT_EQ(query({most, 2}, {most, 1}, data, taps, channels, &spec, &buffer), zubErrTooBig);
      }
    }
  }
}

TEST(FilterBorderInit, ChecksAndWarnings) {
  // One record is initialised again and again, and each mode check further down applies to
  // whatever the latest successful init left in it.
  const BuiltRecord record = queryRecord({3, 3}, {8, 8}, zubType8u, zubType32f, 4);
  ZubFilterBorderSpec* spec = record.spec();
  const s16 taps16[9] = {1, 2, 1, 2, 4, 2, 1, 2, 1};
  const f32 taps32[9] = {};
  const f64 taps64[9] = {};
  // Each of these calls breaks a single argument, so the status names that check alone.
  EXPECT_EQ(zubiFilterBorderInit_16s(nullptr, {3, 3}, 1, zubType8u, 1, 1, spec), zubErrNullPtr);
  EXPECT_EQ(zubiFilterBorderInit_16s(taps16, {3, 0}, 1, zubType8u, 1, 1, spec), zubErrSize);
  EXPECT_EQ(zubiFilterBorderInit_16s(taps16, {3, 3}, 1, zubType32f, 1, 1, spec), zubErrDataType);
  EXPECT_EQ(zubiFilterBorderInit_16s(taps16, {3, 3}, 1, zubType8u, 5, 1, spec), zubErrChannel);
  EXPECT_EQ(zubiFilterBorderInit_16s(taps16, {3, 3}, 1, zubType8u, 1, 3, spec), zubErrRoundMode);
  EXPECT_EQ(zubiFilterBorderInit_16s(taps16, {3, 3}, 0, zubType8u, 1, 1, spec), zubErrDivisor);
  // Round mode 17 is accepted for one-channel 8u and 16s data. Two channels or 16u data still
  // initialise, but answer with a warning instead of zubOk.
  EXPECT_EQ(zubiFilterBorderInit_16s(taps16, {3, 3}, 9, zubType8u, 1, 17, spec), zubOk);
  EXPECT_EQ(zubiFilterBorderInit_16s(taps16, {3, 3}, 9, zubType16s, 1, 17, spec), zubOk);
  EXPECT_EQ(zubiFilterBorderInit_16s(taps16, {3, 3}, 9, zubType16s, 2, 17, spec),
            zubWarnAccurateModeIgnored);
  EXPECT_EQ(zubiFilterBorderInit_16s(taps16, {3, 3}, 9, zubType16u, 1, 17, spec),
            zubWarnAccurateModeIgnored);
  EXPECT_EQ(zubiFilterBorderInit_32f(taps32, {3, 3}, zubType64f, 1, 1, spec), zubErrDataType);
  EXPECT_EQ(zubiFilterBorderInit_32f(taps32, {3, 3}, zubType8u, 1, 3, spec), zubErrRoundMode);
  EXPECT_EQ(zubiFilterBorderInit_32f(taps32, {3, 3}, zubType8u, 4, 18, spec),
            zubWarnAccurateModeIgnored);
  // For doubles, round modes 0 and 2 are both refused, while 1 and 17 are accepted.
  EXPECT_EQ(zubiFilterBorderInit_64f(taps64, {3, 3}, zubType64f, 1, 0, spec), zubErrRoundMode);
  EXPECT_EQ(zubiFilterBorderInit_64f(taps64, {3, 3}, zubType64f, 1, 2, spec), zubErrRoundMode);
  EXPECT_EQ(zubiFilterBorderInit_64f(taps64, {3, 3}, zubType64f, 2, 1, spec), zubErrChannel);
  EXPECT_EQ(zubiFilterBorderInit_64f(taps64, {3, 3}, zubType32f, 1, 1, spec), zubErrDataType);
  EXPECT_EQ(zubiFilterBorderInit_64f(taps64, {3, 3}, zubType64f, 1, 17, spec), zubOk);

  EXPECT_EQ(zubiFilterBorderSetMode(1, 5, nullptr), zubErrNullPtr);
  // The record now holds doubles, for which offset 5 is refused; the next call shows that offset 0
  // is accepted.
  EXPECT_EQ(zubiFilterBorderSetMode(1, 5, spec), zubErrMode);
  EXPECT_EQ(zubiFilterBorderSetMode(2, 0, spec), zubOk);
  // Records for 16s and 32f data refuse offset 5, and the one for 8u data accepts it.
  ASSERT_EQ(zubiFilterBorderInit_16s(taps16, {3, 3}, 9, zubType16s, 1, 1, spec), zubOk);
  EXPECT_EQ(zubiFilterBorderSetMode(1, 5, spec), zubErrMode);
  ASSERT_EQ(zubiFilterBorderInit_32f(taps32, {3, 3}, zubType32f, 1, 1, spec), zubOk);
  EXPECT_EQ(zubiFilterBorderSetMode(1, 5, spec), zubErrMode);
  ASSERT_EQ(zubiFilterBorderInit_32f(taps32, {3, 3}, zubType8u, 1, 1, spec), zubOk);
  EXPECT_EQ(zubiFilterBorderSetMode(1, 5, spec), zubOk);
}

TEST(FilterBorder, RefusesBadArguments) {
  const Shape shape{{6, 5}};
  BorderedImage<u8> src(shape, 1, {3, 3}, zubBorderReplicate);
  const TestImage<u8> before(shape), dst = before;
  const BuiltRecord record = queryRecord({3, 3}, shape.size, zubType8u, zubType16s, 1);
  const s16 taps[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  ASSERT_EQ(zubiFilterBorderInit_16s(taps, {3, 3}, 9, zubType8u, 1, 1, record.spec()), zubOk);
  const GuardedBuffer buffer(record.bufferSize);
  const u8 value = 3;
  // One call with its expected status; the destination pointer is the same in all of them.
  struct Case {
    const u8 *s, *v;
    int srcStep, dstStep;
    ZubRoiSize roi;
    ZubBorderType border;
    const ZubFilterBorderSpec* spec;
    u8* buffer;
    ZubResult status;
  };
  const int step = src.step(), out = dst.step();
  // The cases with a null border value also have a width of 0, which shows that pointers are
  // checked before the size. They also show that a constant border needs its value even when
  // combined with the in-memory flags. The last case gives a destination step of 5 bytes for a row
  // of 6.
  const Case cases[] = {
      {nullptr, &value, step, out, {6, 5}, 1, record.spec(), buffer.data(), zubErrNullPtr},
      {src.data(), &value, step, out, {6, 5}, 1, nullptr, buffer.data(), zubErrNullPtr},
      {src.data(), &value, step, out, {6, 5}, 1, record.spec(), nullptr, zubErrNullPtr},
      {src.data(),
       nullptr,
       step,
       out,
       {0, 5},
       zubBorderConstant,
       record.spec(),
       buffer.data(),
       zubErrNullPtr},
      {src.data(),
       nullptr,
       step,
       out,
       {0, 5},
       zubBorderInMem | zubBorderConstant,
       record.spec(),
       buffer.data(),
       zubErrNullPtr},
      {src.data(), &value, step, out, {6, 0}, 1, record.spec(), buffer.data(), zubErrSize},
      {src.data(), &value, 0, out, {6, 5}, 1, record.spec(), buffer.data(), zubErrStep},
      {src.data(), &value, step, 5, {6, 5}, 1, record.spec(), buffer.data(), zubErrStep},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zubiFilterBorder_8u_C1R(c.s, c.srcStep, dst.data(), c.dstStep, c.roi, c.border, c.v,
                                      c.spec, c.buffer),
              c.status);
  }
  // These values must be refused even though every other argument is good.
  for (const ZubBorderType border : {0x70, 2, 4, 5, 7, 0xF4, 0x100, -1}) {
    EXPECT_EQ(zubiFilterBorder_8u_C1R(src.data(), step, dst.data(), out, {6, 5}, border, &value,
                                      record.spec(), buffer.data()),
              zubErrBorder)
        << border;
  }
  // None of the refused calls may have written a pixel.
  EXPECT_TRUE(matches(dst, before));

  // The step bound counts elements, not channels.
  BorderedImage<s16> three(Shape{{4, 4}}, 3, {3, 3}, zubBorderReplicate);
  const BuiltRecord floats = queryRecord({3, 3}, {4, 4}, zubType16s, zubType16s, 3);
  ASSERT_EQ(zubiFilterBorderInit_16s(taps, {3, 3}, 9, zubType16s, 3, 1, floats.spec()), zubOk);
  const GuardedBuffer work(floats.bufferSize);
  // The step is 8 bytes, 4 elements of 2, although a row of three channels takes 24. The output
  // rows therefore overlap, and the last ends at byte 3 x 8 + 24 = 48 of the 96 allocated.
  std::vector<s16> rows(4 * 4 * 3);
  EXPECT_EQ(zubiFilterBorder_16s_C3R(three.data(), three.step(), rows.data(), 2 * 4, {4, 4},
                                     zubBorderReplicate, nullptr, floats.spec(), work.data()),
            zubOk);
}

TEST(FilterBorder, RefusesRecordsOfOtherData) {
  const Shape shape{{20, 6}};
  BorderedImage<f32> floats(shape, 1, {3, 3}, zubBorderReplicate);
  BorderedImage<u8> bytes(shape, 1, {3, 3}, zubBorderReplicate);
  BorderedImage<s16> words(shape, 3, {3, 3}, zubBorderReplicate);
  const TestImage<f32> floatOut(shape);
  const TestImage<u8> byteOut(shape);
  const TestImage<s16> wordOut(shape, 3);
  const BuiltRecord record = queryRecord({3, 3}, shape.size, zubType32f, zubType32f, 3);
  // The records below are set up for different data than the query, so the buffer has a fixed
  // generous size instead of the queried one.
  const GuardedBuffer buffer(1 << 16);
  const s16 taps[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  const f32 tapsF[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

  ASSERT_EQ(zubiFilterBorderInit_16s(taps, {3, 3}, 9, zubType8u, 1, 1, record.spec()), zubOk);
  // With a replicated border the memory is as wide as the region, with no margin around it.
  EXPECT_EQ(floats.memory().size().width, 20);
  EXPECT_EQ(zubiFilterBorder_32f_C1R(floats.data(), floats.step(), floatOut.data(), floatOut.step(),
                                     shape.size, zubBorderReplicate, nullptr, record.spec(),
                                     buffer.data()),
            zubErrSpecMismatch);
  // The type matches the next filter but the channel count, 2 against 3, does not. The same record
  // is then refused by the 8u filter for its type.
  ASSERT_EQ(zubiFilterBorderInit_16s(taps, {3, 3}, 9, zubType16s, 2, 1, record.spec()), zubOk);
  EXPECT_EQ(zubiFilterBorder_16s_C3R(words.data(), words.step(), wordOut.data(), wordOut.step(),
                                     shape.size, zubBorderReplicate, nullptr, record.spec(),
                                     buffer.data()),
            zubErrSpecMismatch);
  EXPECT_EQ(zubiFilterBorder_8u_C1R(bytes.data(), bytes.step(), byteOut.data(), byteOut.step(),
                                    shape.size, zubBorderReplicate, nullptr, record.spec(),
                                    buffer.data()),
            zubErrSpecMismatch);
  ASSERT_EQ(zubiFilterBorderInit_32f(tapsF, {3, 3}, zubType32f, 1, 1, record.spec()), zubOk);
  // The record is for the wrong type here as well, but the null pixels are reported first.
  EXPECT_EQ(zubiFilterBorder_64f_C1R(nullptr, 8, nullptr, 8, shape.size, zubBorderReplicate,
                                     nullptr, record.spec(), buffer.data()),
            zubErrNullPtr);
  // With real pointers to a single pixel, and an 8-byte step that just holds it, the mismatch
  // itself is reported.
  const f64 one = 0;
  f64 out = 0;
  EXPECT_EQ(zubiFilterBorder_64f_C1R(&one, 8, &out, 8, {1, 1}, zubBorderReplicate, nullptr,
                                     record.spec(), buffer.data()),
            zubErrSpecMismatch);
}

}  // namespace
}  // namespace zub::test
