// Look-up tables against the plain interpolations, the record's checks and sizes, and known values.
#include "zubip/lut.h"

#include <algorithm>
#include <cmath>

#include "support/guarded_buffer.hpp"
#include "support/test_image.hpp"

namespace zub::test {
namespace {

// Integer tables use s32 levels and values whatever the pixel type, so both can lie outside the
// pixel range.
template <class T>
using Level = std::conditional_t<isFloat<T>, f32, s32>;

/// The levels and values of each channel, and the record built from them.
template <class T>
struct Table {
  ZubInterpolation interpolation;
  std::vector<std::vector<Level<T>>> levels, values;
  // Null until `build` gets past the size query, so `record` may be called only after a successful
  // build.
  std::unique_ptr<GuardedBuffer> spec;

  // Asks for the size, allocates exactly that many bytes, then initialises the record there.
  // Counts are taken from `levels` alone, so each channel needs at least as many values as levels.
  // The first failing status is returned, and a failed size query leaves `spec` as it was.
  ZubResult build(ZubChannelCode code) {
    std::vector<int> counts;
    std::vector<const Level<T>*> l, v;
    for (std::size_t c = 0; c < levels.size(); ++c) {
      counts.push_back(int(levels[c].size()));
      l.push_back(levels[c].data());
      v.push_back(values[c].data());
    }
    int size = 0;
    const ZubResult status =
        zubiLUT_GetSize(interpolation, dataTypeOf<T>, code, {1, 1}, counts.data(), &size);
    if (status != zubOk) return status;
    spec = std::make_unique<GuardedBuffer>(size);
    return init(interpolation, code, {1, 1}, v.data(), l.data(), counts.data(),
                spec->as<ZubLutSpec>());
  }

  const ZubLutSpec* record() const { return spec->as<ZubLutSpec>(); }

  // Values come before levels in the argument order. Both have the same type, so swapping them
  // would still compile.
  static ZubResult init(ZubInterpolation i, ZubChannelCode code, ZubRoiSize roi, const Level<T>** v,
                        const Level<T>** l, const int* n, ZubLutSpec* spec) {
    if constexpr (isOneOf<T, u8>) return zubiLUT_Init_8u(i, code, roi, v, l, n, spec);
    if constexpr (isOneOf<T, u16>) return zubiLUT_Init_16u(i, code, roi, v, l, n, spec);
    if constexpr (isOneOf<T, s16>) return zubiLUT_Init_16s(i, code, roi, v, l, n, spec);
    if constexpr (isOneOf<T, f32>) return zubiLUT_Init_32f(i, code, roi, v, l, n, spec);
  }

  /// The mapping of channel c by its definition, before rounding.
  long double exact(int c, long double x, bool cubic) const {
    const auto& L = levels[c];
    const auto& V = values[c];
    const int n = int(L.size());
    // Finds the first half-open interval [L[i], L[i + 1]) that holds x. Stopping at the first one
    // matters when levels are out of order and intervals overlap.
    int k = -1;
    for (int i = 0; i + 1 < n && k < 0; ++i) {
      if (x >= L[i] && x < L[i + 1]) k = i;
    }
    // Outside the intervals x passes through unchanged. That includes the last level itself, so 20
    // stays 20 with levels {10, 20}, and NaN, for which every comparison is false.
    if (k < 0) return x;
    // Takes the value at the interval's lower end, not at the closer level: with levels {10, 20}
    // and values {1, 2}, 19 gives 1.
    if (interpolation == zubInterpNearest) return V[k];
    // The casts widen before subtracting, since the difference of two s32 levels or values can
    // exceed 32 bits.
    if (!cubic)
      return V[k] + (x - L[k]) * (V[k + 1] - (long double)V[k]) / (L[k + 1] - (long double)L[k]);
    // The window of four levels starts one before the interval and is pushed inwards at the ends:
    // with seven levels, k = 0 gives j = 0 and k = 5 gives j = 3. There must be at least four
    // levels, or the clamp's upper bound falls below zero; `isCubic` ensures that for `expected`.
    const int j = std::clamp(k - 1, 0, n - 4);
    // Lagrange's form of the cubic through the four points: at x = L[i] every term but the i-th
    // vanishes. Two equal levels in the window would divide by zero, so tables with equal levels
    // are tested against fixed numbers instead.
    long double sum = 0;
    for (int i = j; i < j + 4; ++i) {
      long double term = V[i];
      for (int m = j; m < j + 4; ++m) {
        if (m != i) term *= (x - L[m]) / ((long double)L[i] - L[m]);
      }
      sum += term;
    }
    return sum;
  }

  // One channel with fewer than four levels makes the whole table linear, not just that channel.
  bool isCubic() const {
    return interpolation == zubInterpCubicBC &&
           std::ranges::all_of(levels, [](const auto& l) { return l.size() >= 4; });
  }

  // Integer results round halves upwards and are then clamped to the type, so -2.5 becomes -2,
  // where `std::round` would give -3. Floats are neither rounded to whole numbers nor clamped.
  T expected(int c, T x) const {
    const long double r = exact(c, x, isCubic());
    if constexpr (isFloat<T>)
      return T(r);
    else
      return T(std::clamp<long double>(std::floor(r + 0.5L), lowestOf<T>, highestOf<T>));
  }
};

/// Increasing levels over a little more than the type's range, and values beyond it. They are
/// whole numbers, whose differences a float holds exactly.
template <class T>
Table<T> randomTable(ZubInterpolation interpolation, int channels) {
  Table<T> table{interpolation, {}, {}, {}};
  const f64 lo = isFloat<T> ? -1000 : f64(lowestOf<T>), hi = isFloat<T> ? 1000 : f64(highestOf<T>);
  // An eighth of the range on each side: for u8 the levels and values run from -32 to 287, so some
  // results need clamping and some pixels can fall outside the levels.
  const f64 margin = (hi - lo) / 8;
  for (int c = 0; c < channels; ++c) {
    // Two levels is the least that forms an interval. Counts below four also bring in the cubic
    // tables that fall back to linear.
    const int n = int(randomInt(2, 9));
    std::vector<Level<T>> l, v;
    while (int(l.size()) < n) {
      const auto level = Level<T>(std::round(randomReal(lo - margin, hi + margin)));
      // Repeated levels are drawn again, so the sorted list strictly increases and `exact` never
      // divides by zero.
      if (std::ranges::find(l, level) == l.end()) l.push_back(level);
    }
    std::ranges::sort(l);
    for (int i = 0; i < n; ++i)
      v.push_back(Level<T>(std::round(randomReal(lo - margin, hi + margin))));
    table.levels.push_back(l);
    table.values.push_back(v);
  }
  return table;
}

// Gives both signatures one callable form. The constructor taken depends on whether the function
// has a source parameter, and the in-place wrapper ignores the source it is given.
template <class T>
struct LutExport {
  std::string_view name;
  Channels channels;
  bool inPlace;
  std::function<ZubResult(Source<T>, Image<T>, Roi, const ZubLutSpec*)> call;

  LutExport(const char* name, ZubResult (*f)(const T*, int, T*, int, ZubRoiSize, const ZubLutSpec*))
      : name(name), channels(channelsOf(name)), inPlace(false) {
    call = [f](Source<T> src, Image<T> dst, Roi roi, const ZubLutSpec* spec) {
      return f(src.data, int(src.step), dst.data, int(dst.step), roi, spec);
    };
  }
  LutExport(const char* name, ZubResult (*f)(T*, int, ZubRoiSize, const ZubLutSpec*))
      : name(name), channels(channelsOf(name)), inPlace(true) {
    call = [f](Source<T>, Image<T> dst, Roi roi, const ZubLutSpec* spec) {
      return f(dst.data, int(dst.step), roi, spec);
    };
  }

  // An AC4 image has four channels but three colours, so it needs its own code; otherwise the
  // channel count serves as the code.
  ZubChannelCode code() const {
    if (channels.colours < channels.count) return zubChannelsAC4;
    return channels.count;
  }
};

const std::vector<LutExport<u8>> lut8u = {
    {NAMED(zubiLUT_8u_C1R)},  {NAMED(zubiLUT_8u_C1IR)},  {NAMED(zubiLUT_8u_C3R)},
    {NAMED(zubiLUT_8u_C3IR)}, {NAMED(zubiLUT_8u_C4R)},   {NAMED(zubiLUT_8u_C4IR)},
    {NAMED(zubiLUT_8u_AC4R)}, {NAMED(zubiLUT_8u_AC4IR)},
};
const std::vector<LutExport<u16>> lut16u = {
    {NAMED(zubiLUT_16u_C1R)},  {NAMED(zubiLUT_16u_C1IR)},  {NAMED(zubiLUT_16u_C3R)},
    {NAMED(zubiLUT_16u_C3IR)}, {NAMED(zubiLUT_16u_C4R)},   {NAMED(zubiLUT_16u_C4IR)},
    {NAMED(zubiLUT_16u_AC4R)}, {NAMED(zubiLUT_16u_AC4IR)},
};
const std::vector<LutExport<s16>> lut16s = {
    {NAMED(zubiLUT_16s_C1R)},  {NAMED(zubiLUT_16s_C1IR)},  {NAMED(zubiLUT_16s_C3R)},
    {NAMED(zubiLUT_16s_C3IR)}, {NAMED(zubiLUT_16s_C4R)},   {NAMED(zubiLUT_16s_C4IR)},
    {NAMED(zubiLUT_16s_AC4R)}, {NAMED(zubiLUT_16s_AC4IR)},
};
const std::vector<LutExport<f32>> lut32f = {
    {NAMED(zubiLUT_32f_C1R)},  {NAMED(zubiLUT_32f_C1IR)},  {NAMED(zubiLUT_32f_C3R)},
    {NAMED(zubiLUT_32f_C3IR)}, {NAMED(zubiLUT_32f_C4R)},   {NAMED(zubiLUT_32f_C4IR)},
    {NAMED(zubiLUT_32f_AC4R)}, {NAMED(zubiLUT_32f_AC4IR)},
};

template <class T>
void expectDefinitions(const std::vector<LutExport<T>>& exports) {
  for (const auto& f : exports) {
    for (ZubInterpolation interpolation : {zubInterpNearest, zubInterpLinear, zubInterpCubicBC}) {
      SCOPED_TRACE(testing::Message() << f.name << ", interpolation " << interpolation);
      sweep(Steps::positive, [&](const Shape& shape) {
        // One table channel per colour, so an AC4 export gets three channels of levels, not four.
        Table<T> table = randomTable<T>(interpolation, f.channels.colours);
        ASSERT_EQ(table.build(f.code()), zubOk);
        const TestImage<T> src(shape, f.channels.count), before(shape, f.channels.count);
        // For in-place exports the destination starts as a copy of the source, so `src` keeps the
        // input that the call overwrites.
        const TestImage<T> dst = f.inPlace ? src : before;
        ASSERT_EQ(f.call(src.view(), dst.view(), shape.size, table.record()), zubOk);
        // Slopes and cubic coefficients are rounded, so integers may differ near halves.
        const bool isExact =
            table.interpolation == zubInterpNearest || !(isFloat<T> || table.isCubic());
        // Nearest tables and integer linear ones must match exactly, and integer cubic ones may be
        // off by one. The float tolerance is relative, but its scale is at least 1000, so
        // differences up to 0.01 always pass.
        const f64 tolerance = isExact ? 0 : isFloat<T> ? 1e-5 : 1;
        const auto agree = [=](f64 actual, f64 expected) {
          const f64 scale = isFloat<T> ? std::max(1e3, std::abs(expected)) : 1;
          // The equality test comes first because two equal infinities differ by NaN, which would
          // fail the tolerance.
          return actual == expected || std::abs(actual - expected) <= tolerance * scale ||
                 (std::isnan(actual) && std::isnan(expected));
        };
        EXPECT_TRUE(matchesBy(
            dst,
            [&](Index x, Index y, int c) {
              // Channels without a table keep what the destination held before the call, which in
              // place means the source pixel.
              if (c >= f.channels.colours) return (f.inPlace ? src : before)(x, y, c);
              return table.expected(c, src(x, y, c));
            },
            agree));
      });
    }
  }
}

TEST(Lut, Matches8u) { expectDefinitions(lut8u); }
TEST(Lut, Matches16u) { expectDefinitions(lut16u); }
TEST(Lut, Matches16s) { expectDefinitions(lut16s); }
TEST(Lut, Matches32f) { expectDefinitions(lut32f); }

TEST(Lut, ChecksApplicationArguments) {
  // Maps each pixel to itself: values equal levels below 255, and 255, being the last level,
  // passes through.
  Table<u8> table{zubInterpLinear, {{0, 255}}, {{0, 255}}, {}};
  ASSERT_EQ(table.build(zubChannelsC1), zubOk);
  u8 pixel = 7, out = 9;
  EXPECT_EQ(zubiLUT_8u_C1R(nullptr, 1, &out, 1, {1, 1}, table.record()), zubErrNullPtr);
  EXPECT_EQ(zubiLUT_8u_C1R(&pixel, 1, &out, 1, {1, 1}, nullptr), zubErrNullPtr);
  // The width is zero as well, so this also shows that steps are checked before the size.
  EXPECT_EQ(zubiLUT_8u_C1R(&pixel, 0, &out, 1, {0, 1}, table.record()), zubErrStep);
  EXPECT_EQ(zubiLUT_8u_C1IR(&pixel, 1, {1, 0}, table.record()), zubErrSize);
  // A record of another layout or type.
  EXPECT_EQ(zubiLUT_8u_C3R(&pixel, 3, &out, 3, {1, 1}, table.record()), zubErrBadArgument);
  Table<u16> wide{zubInterpNearest, {{0, 9}}, {{1, 1}}, {}};
  ASSERT_EQ(wide.build(zubChannelsC1), zubOk);
  s16 word = 3;
  // The record was built for u16, and s16 refuses it although both pixels are two bytes wide.
  EXPECT_EQ(zubiLUT_16s_C1IR(&word, 2, {1, 1}, wide.record()), zubErrBadArgument);
  // None of the refused calls may have written the output pixel.
  EXPECT_EQ(out, 9);
  EXPECT_EQ(zubiLUT_8u_C1R(&pixel, 1, &out, 1, {1, 1}, table.record()), zubOk);
  EXPECT_EQ(out, 7);
}

TEST(Lut, ChecksTheQueryAndInitInOrder) {
  // The last entry is too small, but only a query for four channels reads it, so the same array
  // serves as valid input for fewer channels.
  const int counts[4] = {2, 2, 2, 1}, one[1] = {1};
  int size = -1;
  EXPECT_EQ(zubiLUT_GetSize(zubInterpCubic, zubType8u, 1, {1, 1}, counts, &size),
            zubErrInterpolation);
  // Type 99 is invalid in this and the following queries, yet it is reported only once pointers,
  // size, channel code and levels have all passed.
  EXPECT_EQ(zubiLUT_GetSize(zubInterpLinear, 99, 1, {1, 1}, nullptr, &size), zubErrNullPtr);
  EXPECT_EQ(zubiLUT_GetSize(zubInterpLinear, 99, 2, {0, 1}, counts, &size), zubErrSize);
  EXPECT_EQ(zubiLUT_GetSize(zubInterpLinear, 99, 2, {1, 1}, counts, &size), zubErrChannel);
  EXPECT_EQ(zubiLUT_GetSize(zubInterpLinear, 99, 4, {1, 1}, counts, &size), zubErrLutLevels);
  EXPECT_EQ(zubiLUT_GetSize(zubInterpLinear, 99, 9, {1, 1}, counts, &size), zubErrDataType);
  EXPECT_EQ(size, -1);

  const s32 levels[2] = {0, 1}, *l[1] = {levels}, *none[1] = {nullptr};
  // The fill pattern lets the end of the test see whether any refused call wrote to the record.
  u8 block[600];
  std::ranges::fill(block, 0xA5);
  EXPECT_EQ(zubiLUT_Init_8u(4, 1, {1, 1}, l, l, counts, nullptr), zubErrInterpolation);
  // Values and record are null too, so the size error shows that the region is checked before the
  // pointers.
  EXPECT_EQ(zubiLUT_Init_8u(2, 1, {1, 0}, nullptr, l, counts, nullptr), zubErrSize);
  EXPECT_EQ(zubiLUT_Init_8u(2, 1, {1, 1}, l, l, counts, nullptr), zubErrNullPtr);
  auto* spec = reinterpret_cast<ZubLutSpec*>(block);
  EXPECT_EQ(zubiLUT_Init_8u(2, 5, {1, 1}, l, l, counts, spec), zubErrChannel);
  // The channel's values are null and it has only one level; the pointer error wins. The next call
  // mends the pointer and gets the level error.
  EXPECT_EQ(zubiLUT_Init_8u(2, 1, {1, 1}, none, l, one, spec), zubErrNullPtr);
  EXPECT_EQ(zubiLUT_Init_8u(2, 1, {1, 1}, l, l, one, spec), zubErrLutLevels);
  // Nearest 16-bit tables check channel by channel, linear ones pointers first.
  const s32* two[3] = {levels, nullptr, levels};
  // Channel 0 has too few levels and channel 1 a null pointer, so the error returned tells which
  // order was followed.
  const int counts3[3] = {1, 2, 2};
  EXPECT_EQ(zubiLUT_Init_16u(1, 3, {1, 1}, two, two, counts3, spec), zubErrLutLevels);
  EXPECT_EQ(zubiLUT_Init_16u(2, 3, {1, 1}, two, two, counts3, spec), zubErrNullPtr);
  // Nothing is written by a failed Init.
  EXPECT_TRUE(std::ranges::all_of(block, [](u8 b) { return b == 0xA5; }));
}

TEST(Lut, ReportsKnownSizes) {
  const auto size = [](ZubInterpolation i, ZubDataType type, ZubChannelCode code,
                       std::vector<int> counts) {
    int bytes = 0;
    EXPECT_EQ(zubiLUT_GetSize(i, type, code, {1, 1}, counts.data(), &bytes), zubOk);
    return bytes;
  };
  EXPECT_EQ(size(zubInterpCubicBC, zubType8u, 1, {7}), 544);
  // 524288 is 4 x 65536 x 2, two bytes for each 16-bit pixel value in each of four channels. The
  // 16s sizes below hold 131072 for one channel and 393216 for three.
  EXPECT_EQ(size(zubInterpLinear, zubType16u, 4, {2, 2, 2, 2}), 524288 + 288);
  EXPECT_EQ(size(zubInterpNearest, zubType16s, 1, {5}), 40 + 131072 + 288);
  EXPECT_EQ(size(zubInterpNearest, zubType16s, 3, {5, 2, 2}), 128 + 393216 + 288);
  EXPECT_EQ(size(zubInterpNearest, zubType32f, 1, {5}), 328);
  EXPECT_EQ(size(zubInterpLinear, zubType32f, 1, {5}), 384);
  EXPECT_EQ(size(zubInterpCubicBC, zubType32f, 1, {5}), 448);
  EXPECT_EQ(size(zubInterpCubicBC, zubType32f, 1, {3}), 368);
  // The third channel has only three levels, so the cubic request takes the linear size, the same
  // rule as `isCubic`.
  EXPECT_EQ(size(zubInterpCubicBC, zubType32f, 3, {4, 4, 3}),
            size(zubInterpLinear, zubType32f, 3, {4, 4, 3}));
  // Sizes that do not fit are refused, not wrapped.
  const int huge[1] = {INT32_MAX};
  int bytes = -1;
  EXPECT_EQ(zubiLUT_GetSize(zubInterpLinear, zubType32f, 1, {1, 1}, huge, &bytes), zubErrTooBig);
  EXPECT_EQ(zubiLUT_GetSize(zubInterpNearest, zubType16u, 1, {1, 1}, huge, &bytes), zubErrTooBig);
  EXPECT_EQ(bytes, -1);
}

// Sends the inputs through the one-channel export as a single row and returns the results in
// order. The table must have one channel and be built already.
template <class T>
std::vector<T> mapped(const Table<T>& table, std::vector<T> inputs) {
  const TestImage<T> src({{Index(inputs.size()), 1}}, 1, inputs), dst = src;
  const auto f = [] {
    if constexpr (isOneOf<T, u8>) return zubiLUT_8u_C1R;
    if constexpr (isOneOf<T, u16>) return zubiLUT_16u_C1R;
    if constexpr (isOneOf<T, s16>) return zubiLUT_16s_C1R;
    if constexpr (isOneOf<T, f32>) return zubiLUT_32f_C1R;
  }();
  EXPECT_EQ(f(src.data(), src.step(), dst.data(), dst.step(), src.size(), table.record()), zubOk);
  std::vector<T> out;
  for (Index x = 0; x < dst.width(); ++x) out.push_back(dst(x, 0));
  return out;
}

TEST(Lut, GivesKnownValues) {
  Table<u8> linear{zubInterpLinear, {{10, 20}}, {{100, 200}}, {}};
  ASSERT_EQ(linear.build(1), zubOk);
  EXPECT_EQ(mapped<u8>(linear, {0, 9, 10, 15, 19, 20, 255}),
            (std::vector<u8>{0, 9, 100, 150, 190, 20, 255}));
  Table<u8> nearest{zubInterpNearest, {{10, 20, 30}}, {{1, 2, 3}}, {}};
  ASSERT_EQ(nearest.build(1), zubOk);
  EXPECT_EQ(mapped<u8>(nearest, {9, 10, 19, 20, 29, 30, 255}),
            (std::vector<u8>{9, 1, 1, 2, 2, 30, 255}));
  Table<u8> beyond{zubInterpLinear, {{-100, 1000}}, {{0, 255}}, {}};
  ASSERT_EQ(beyond.build(1), zubOk);
  // The line rises by 255 over 1100 levels: 0 gives 100 x 255 / 1100 = 23.2, and 255 gives 355 x
  // 255 / 1100 = 82.3.
  EXPECT_EQ(mapped<u8>(beyond, {0, 255}), (std::vector<u8>{23, 82}));
  // Halves round up on both sides of zero.
  Table<s16> down{zubInterpLinear, {{0, 4}}, {{-3, -1}}, {}},
      up{zubInterpLinear, {{0, 4}}, {{0, 2}}, {}};
  ASSERT_EQ(down.build(1), zubOk);
  ASSERT_EQ(up.build(1), zubOk);
  // -3 + 1 x 2 / 4 is -2.5, which becomes -2; in the other table 0.5 becomes 1.
  EXPECT_EQ(mapped<s16>(down, {1}), (std::vector<s16>{-2}));
  EXPECT_EQ(mapped<s16>(up, {1}), (std::vector<s16>{1}));
  // Out of order: later intervals win in integer tables, the first in 32f.
  Table<u8> shuffled{zubInterpNearest, {{10, 30, 20, 40}}, {{1, 2, 3, 4}}, {}};
  ASSERT_EQ(shuffled.build(1), zubOk);
  // The intervals are [10, 30), an empty [30, 20) and [20, 40). 25 lies in the first and the last,
  // so the integer table gives 3 and the float table below gives 1.
  EXPECT_EQ(mapped<u8>(shuffled, {15, 25, 35}), (std::vector<u8>{1, 3, 3}));
  Table<f32> floats{zubInterpNearest, {{10, 30, 20, 40}}, {{1, 2, 3, 4}}, {}};
  ASSERT_EQ(floats.build(1), zubOk);
  EXPECT_EQ(mapped<f32>(floats, {15, 25, 35}), (std::vector<f32>{1, 1, 3}));
  const f32 nan = std::numeric_limits<f32>::quiet_NaN(), inf = std::numeric_limits<f32>::infinity();
  // Many levels, out of order, repeated and one NaN: still the first interval that holds x.
  Table<f32> many{zubInterpNearest, {{}}, {{}}, {}};
  for (int k = 0; k < 41; ++k) {
    // With 41 levels drawn from 0 to 60, the intervals overlap heavily. The two that touch the NaN
    // hold no input, as comparisons with it fail. Each value is 1000 plus its index, so a wrong
    // result names the interval that was taken.
    many.levels[0].push_back(k == 23 ? nan : f32(randomInt(0, 60)));
    many.values[0].push_back(f32(1000 + k));
  }
  ASSERT_EQ(many.build(1), zubOk);
  std::vector<f32> inputs = {nan, inf, -inf};
  for (f32 x = -2; x <= 62; x += 0.5f) inputs.push_back(x);
  const std::vector<f32> outputs = mapped<f32>(many, inputs);
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const f32 expected = many.expected(0, inputs[i]);
    EXPECT_TRUE(outputs[i] == expected || (std::isnan(outputs[i]) && std::isnan(expected)))
        << inputs[i];
  }
  // Four points fix a cubic, so these must reproduce x cubed between the levels: 0.5 gives 0.125.
  // The last level, infinity and NaN pass through.
  Table<f32> cube{zubInterpCubicBC, {{0, 1, 2, 3}}, {{0, 1, 8, 27}}, {}};
  ASSERT_EQ(cube.build(1), zubOk);
  const auto cubes = mapped<f32>(cube, {0.5f, 1.5f, 2.5f, 3, inf});
  EXPECT_NEAR(cubes[0], 0.125, 1e-5);
  EXPECT_NEAR(cubes[1], 3.375, 1e-5);
  EXPECT_NEAR(cubes[2], 15.625, 1e-5);
  EXPECT_EQ(cubes[3], 3);
  EXPECT_EQ(cubes[4], inf);
  EXPECT_TRUE(std::isnan(mapped<f32>(cube, {nan})[0]));
}

TEST(Lut, ExtremeLevelsAndEqualLevelsStayExact) {
  // The level difference is 2^32 - 1, which wraps in 32 bits.
  Table<s16> wide{zubInterpLinear, {{INT32_MIN, INT32_MAX}}, {{INT32_MIN, INT32_MAX}}, {}};
  ASSERT_EQ(wide.build(1), zubOk);
  EXPECT_EQ(mapped<s16>(wide, {-32768, 0, 100, 32767}), (std::vector<s16>{-32768, 0, 100, 32767}));
  // The slope is -(2^32 - 1) / 65535 = -65537. At 0 the result clamps to 65535, at 32767 it is
  // 2147483647 - 2147450879 = 32768, and one step later it is -32769, which clamps to 0.
  Table<u16> values{zubInterpLinear, {{0, 65535}}, {{INT32_MAX, INT32_MIN}}, {}};
  ASSERT_EQ(values.build(1), zubOk);
  EXPECT_EQ(mapped<u16>(values, {0, 32767, 32768, 65534}), (std::vector<u16>{65535, 32768, 0, 0}));
  // A cubic window with two equal levels is linear in that interval, in every type.
  Table<u8> bytes{zubInterpCubicBC, {{0, 10, 20, 20, 40}}, {{0, 100, 200, 0, 0}}, {}};
  ASSERT_EQ(bytes.build(1), zubOk);
  EXPECT_EQ(mapped<u8>(bytes, {5, 15}), (std::vector<u8>{50, 150}));
  Table<f32> floats{zubInterpCubicBC, {{0, 10, 20, 20, 40}}, {{0, 100, 200, 0, 0}}, {}};
  ASSERT_EQ(floats.build(1), zubOk);
  EXPECT_EQ(mapped<f32>(floats, {5, 15}), (std::vector<f32>{50, 150}));
}

TEST(Lut, SmallNearestRegionsSearchTheLevels) {
  Table<s16> table{zubInterpNearest, {{-100, 0, 100}}, {{7, 8, 9}}, {}};
  ASSERT_EQ(table.build(1), zubOk);
  // The same record is applied to 4096 and 4160 pixels, on either side of the size where the
  // lookup method changes, so the choice depends on the region given to the call, not on the one
  // given to Init.
  for (Roi roi : {Roi{64, 64}, Roi{65, 64}}) {
    TestImage<s16> image({roi});
    const std::vector<s16> inputs = {-101, -100, -1, 0, 99, 100}, outputs = {-101, 7, 7, 8, 8, 100};
    image.generate([&](Index x, Index, int) { return inputs[x % 6]; });
    ASSERT_EQ(zubiLUT_16s_C1IR(image.data(), image.step(), roi, table.record()), zubOk);
    EXPECT_TRUE(matches(image, [&](Index x, Index, int) { return outputs[x % 6]; }));
  }
  // With levels out of order the search and the table differ, each by its own rule.
  Table<u16> shuffled{zubInterpNearest, {{10, 30, 20, 40}}, {{1, 2, 3, 4}}, {}};
  ASSERT_EQ(shuffled.build(1), zubOk);
  // 25 lies in both [10, 30) and [20, 40): the search stops at the first and gives 1, while the
  // table holds the later one, 3.
  for (auto [roi, expected] : {std::pair{Roi{64, 64}, 1}, std::pair{Roi{65, 64}, 3}}) {
    TestImage<u16> image({roi});
    image.fill(25);
    ASSERT_EQ(zubiLUT_16u_C1IR(image.data(), image.step(), roi, shuffled.record()), zubOk);
    EXPECT_EQ(image(0, 0), expected);
  }
}

}  // namespace
}  // namespace zub::test
