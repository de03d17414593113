// The Laplace, high-pass and sharpening filters against their masks, and their checks.
#include <cmath>
#include <functional>

#include "support/bordered_image.hpp"
#include "support/sweep.hpp"
#include "zubip/filter_fixed.h"

namespace zub::test {
namespace {

// Checks a family of fixed-mask filters by running rows of export tables over generated images and
// comparing every pixel with a reference computed here. Integer results, and float results on
// small integers, are held to the plain weighted sum; other float tests use references that repeat
// the filters' own order of additions, so even rounding must agree. Each filter run first asks the
// matching size query for its work buffer, then calls the export through a common signature.
// Several tests pick their export by position, so the order of the table rows matters.
enum class Kind { laplace, hipass, sharpen };

// The border value goes by pointer here, so one type holds the layouts of every channel count.
template <class T>
using Filter = std::function<ZubResult(const T*, int, T*, int, ZubRoiSize, ZubMaskSize,
                                       ZubBorderType, const T*, u8*)>;

/// Gives a one-channel export the pointer form of the others.
template <class T>
Filter<T> byValue(ZubResult (*f)(const T*, int, T*, int, ZubRoiSize, ZubMaskSize, ZubBorderType, T,
                                 u8*)) {
  return [f](const T* src, int srcStep, T* dst, int dstStep, ZubRoiSize roi, ZubMaskSize mask,
             ZubBorderType border, const T* value, u8* buffer) {
    // A null value pointer becomes 0, so the wrapped export cannot report it missing.
    return f(src, srcStep, dst, dstStep, roi, mask, border, value ? *value : T(0), buffer);
  };
}

// One table row. The kind picks both the reference mask and the size query, and the channel layout
// is read from the name, so the name must be the export's own.
template <class T>
struct FixedExport {
  std::string_view name;
  Filter<T> function;
  Kind kind;

  Channels channels() const { return channelsOf(name); }

  // The three queries share one signature, so the kind just selects a pointer. Source and
  // destination types are both T.
  ZubResult query(Roi roi, ZubMaskSize mask, int* size) const {
    const auto q = kind == Kind::laplace  ? zubiFilterLaplaceBorderGetBufferSize
                   : kind == Kind::hipass ? zubiFilterHipassBorderGetBufferSize
                                          : zubiFilterSharpenBorderGetBufferSize;
    return q(roi, mask, dataTypeOf<T>, dataTypeOf<T>, channels().count, size);
  }

  /// With a buffer sized for `bufferFor`, by default the region itself.
  void run(const BorderedImage<T>& src, Image<T> dst, ZubMaskSize mask, Roi bufferFor = {}) const {
    int size = 0;
    ASSERT_EQ(query(bufferFor.width ? bufferFor : src.size(), mask, &size), zubOk);
    // The value block holds one element per colour channel, so a layout with a channel left alone
    // gets no value for it.
    const GuardedBuffer buffer(size), value(channels().colours * bytesOf<T>);
    std::copy_n(src.value.data(), channels().colours, value.as<T>());
    ASSERT_EQ(function(src.data(), src.step(), dst.data, int(dst.step), src.size(), mask,
                       src.border(), value.as<T>(), buffer.data()),
              zubOk);
  }
};

// Expands to four rows in the order C1, C3, C4, AC4. The one-channel export takes its border value
// by value and needs the wrapper, so its name is spelled out by hand.
#define FIXED_LAYOUTS(stem, kind, type, T)                                                       \
  {"zubiFilter" #stem "Border_" #type "_C1R", byValue<T>(zubiFilter##stem##Border_##type##_C1R), \
   Kind::kind},                                                                                  \
      {NAMED(zubiFilter##stem##Border_##type##_C3R), Kind::kind},                                \
      {NAMED(zubiFilter##stem##Border_##type##_C4R), Kind::kind}, {                              \
    NAMED(zubiFilter##stem##Border_##type##_AC4R), Kind::kind                                    \
  }

// Twelve rows: Laplace at 0 to 3, high-pass at 4 to 7, sharpening at 8 to 11. Tests index by these
// positions, for example 8 for one-channel sharpening.
#define FIXED_TYPE(type, T)                                \
  inline const std::vector<FixedExport<T>> fixed##type = { \
      FIXED_LAYOUTS(Laplace, laplace, type, T),            \
      FIXED_LAYOUTS(Hipass, hipass, type, T),              \
      FIXED_LAYOUTS(Sharpen, sharpen, type, T),            \
  };

FIXED_TYPE(8u, u8)
FIXED_TYPE(16s, s16)
FIXED_TYPE(32f, f32)

template <class Check>
void forEachFixedExport(Check&& check) {
  // The rows of the three tables have different types, so the check must be a generic callable.
  for (const auto& f : fixed8u) check(f);
  for (const auto& f : fixed16s) check(f);
  for (const auto& f : fixed32f) check(f);
}

// The weights add up to 0 (rows of -12, 0, 24, 0, -12), so a flat area gives no response.
constexpr int laplace5x5[5][5] = {{-1, -3, -4, -3, -1},
                                  {-3, 0, 6, 0, -3},
                                  {-4, 6, 20, 6, -4},
                                  {-3, 0, 6, 0, -3},
                                  {-1, -3, -4, -3, -1}};

/// The weight of (i, j) in the window, both from -r to r.
int weightOf(Kind kind, ZubMaskSize mask, int i, int j) {
  const int r = mask == zubMask3x3 ? 1 : 2;
  if (kind == Kind::laplace && r == 2) return laplace5x5[i + 2][j + 2];
  // For Laplace and high-pass the centre balances its neighbours: 9 - 1 = 8 for 3x3 and 25 - 1 =
  // 24 for 5x5. Sharpening keeps 16 - 8 = 8, which the division by 8 in definition() turns into a
  // gain of 1.
  const int centre = kind == Kind::sharpen ? 16 : (2 * r + 1) * (2 * r + 1) - 1;
  return i == 0 && j == 0 ? centre : -1;
}

// Sums in f64, where these integer products are exact. Reads outside the region go through the
// source image's own border handling.
template <class T>
T definition(const FixedExport<T>& f, ZubMaskSize mask, const BorderedImage<T>& src, Index x,
             Index y, int c) {
  const int r = mask == zubMask3x3 ? 1 : 2;
  f64 sum = 0;
  for (int i = -r; i <= r; ++i) {
    for (int j = -r; j <= r; ++j) sum += weightOf(f.kind, mask, i, j) * f64(src(x + j, y + i, c));
  }
  // The division comes before rounding and clamping: a sum of 20 gives 2.5 and then 2, and 28
  // gives 3.5 and then 4.
  if (f.kind == Kind::sharpen) sum /= 8;
  if constexpr (isFloat<T>) return T(sum);
  if (f.kind == Kind::sharpen) sum = std::nearbyint(sum);  // halves to even
  return T(std::clamp<f64>(sum, lowestOf<T>, highestOf<T>));
}

template <class T>
void expectDefinition(const FixedExport<T>& f, const Shape& shape, ZubMaskSize mask,
                      ZubBorderType border, Roi bufferFor = {}) {
  const Channels channels = f.channels();
  const int r = mask == zubMask3x3 ? 1 : 2;
  BorderedImage<T> src(shape, channels.count, {2 * r + 1, 2 * r + 1}, border);
  // The largest sum is the 5x5 Laplace with absolute weights of 88 in total: 88 x 999 = 87912, far
  // below 2^24, and dividing by 8 is exact in binary.
  if constexpr (isFloat<T>) {
    // Small integers keep every sum exact.
    src.memory().generate([](Index, Index, int) { return randomInt(-999, 999); });
    // A constant border enters the sums too, so its values must be small integers as well.
    for (T& element : src.value) element = T(randomInt(-999, 999));
  }
  // The output starts as a copy of a kept image, so a channel the filter must not touch can be
  // compared with its earlier content.
  const TestImage<T> before(shape, channels.count), dst = before;
  f.run(src, dst.view(), mask, bufferFor);
  ASSERT_TRUE(matchesWithin(0, dst,
                            [&](Index x, Index y, int c) {
                              return c < channels.colours ? definition(f, mask, src, x, y, c)
                                                          : before(x, y, c);
                            }))
      << f.name << ", mask " << mask << ", border " << border;
}

const std::vector<ZubBorderType> fixedBorders =
    everyBorder({zubBorderReplicate, zubBorderConstant});

TEST(FixedKernel, MatchesItsMaskOnEveryShape) {
  forEachFixedExport([](const auto& f) {
    for (ZubMaskSize mask : {zubMask3x3, zubMask5x5}) {
      // Sharpening has no 5x5 mask; the export answers zubErrMaskSize, as a later test checks.
      if (f.kind == Kind::sharpen && mask == zubMask5x5) continue;
      sweep(Steps::any, {{1, 1}, {2, 9}, {3, 3}, {6, 5}, {7, 6}, {19, 7}, {40, 2}},
            [&](const Shape& shape) {
              // Three random borders per shape keep the sweep short; the next test goes through
              // the whole list at one size per mask.
              for (int i = 0; i < 3; ++i) {
                const ZubBorderType border = fixedBorders[randomInt(0, fixedBorders.size() - 1)];
                expectDefinition(f, shape, mask, border);
              }
            });
    }
  });
}

TEST(FixedKernel, MatchesItsMaskUnderEveryBorder) {
  forEachFixedExport([](const auto& f) {
    for (ZubBorderType border : fixedBorders) {
      expectDefinition(f, {{9, 8}}, zubMask3x3, border);
      if (f.kind != Kind::sharpen) expectDefinition(f, {{11, 10}}, zubMask5x5, border);
    }
  });
}

// The buffer is sized for 100 x 100 and then used for regions no larger in either direction, which
// must fit however narrow or flat they are.
TEST(FixedKernel, ThinRegionsFitTheBufferOfLargerOnes) {
  forEachFixedExport([](const auto& f) {
    const ZubMaskSize mask = f.kind == Kind::sharpen ? zubMask3x3 : zubMask5x5;
    for (Size thin : {Size{100, 3}, {3, 100}, {100, 1}, {5, 5}, {2, 2}}) {
      expectDefinition(f, {thin}, mask, zubBorderReplicate, {100, 100});
      expectDefinition(f, {thin}, zubMask3x3, zubBorderConstant | zubBorderInMemTop, {100, 100});
    }
  });
}

TEST(FixedKernel, KnownValues) {
  // 8u responses below zero are zero; sharpening halves go to even.
  const auto filtered = [](const auto& f, ZubMaskSize mask, int centre, int neighbour) {
    // The pixel at (2, 2) is two away from each edge, so even the 5x5 window stays inside the
    // region and the border adds nothing.
    BorderedImage<u8> src({{5, 5}}, 1, {5, 5}, zubBorderReplicate);
    src.memory().fill(u8(neighbour));
    src.memory().set(2, 2, 0, u8(centre));
    const TestImage<u8> dst({{5, 5}});
    f.run(src, dst.view(), mask);
    return int(dst(2, 2));
  };
  const auto& laplace = fixed8u[0];
  const auto& sharpen = fixed8u[8];
  // Before clamping the four sums are 8 x 255 = 2040, -8 x 255 = -2040, (48 - 24) / 8 = 3 and 20 x
  // 10 = 200.
  EXPECT_EQ(filtered(laplace, zubMask3x3, 255, 0), 255);
  EXPECT_EQ(filtered(laplace, zubMask3x3, 0, 255), 0);
  EXPECT_EQ(filtered(sharpen, zubMask3x3, 3, 3), 3);
  EXPECT_EQ(filtered(laplace, zubMask5x5, 10, 0), 200);
}

TEST(FixedKernel, FloatHighPassCarriesItsColumnSumsDown) {
  // Ones under a row of 1e8: the sums of the first row round to 1e8, and once it leaves them
  // they hold 1 where five rows of ones are.
  const auto& hipass = fixed32f[4];
  // The border is real memory, so a 1 x 2 region under a 5x5 mask has 5 x 6 pixels, and memory row
  // 0 lies two rows above the region.
  BorderedImage<f32> src({{1, 2}}, 1, {5, 5}, zubBorderInMem);
  src.memory().generate([](Index, Index y, int) { return y == 0 ? 1e8 : 1; });
  const TestImage<f32> dst({{1, 2}});
  hipass.run(src, dst.view(), zubMask5x5);
  // Floats near 1e8 are 8 apart, so each added 1 is lost and five columns give 5e8.
  EXPECT_EQ(dst(0, 0), 25 - 5e8f);
  // Each column now holds (1e8 - 1e8) + 1 = 1, so the result is 25 - 5 = 20. Fresh sums of five
  // ones would give 25 - 25 = 0.
  EXPECT_EQ(dst(0, 1), 20);
}

/// The float high-pass of one piece as it rounds: column sums carried down from the first row, and
/// in four channels window sums carried along the row from the first pixel.
f32 carriedHighPass(const BorderedImage<f32>& src, bool alongRows, Index x, Index y, int c) {
  // Adds rows -2 to 2 from the top, then moves down one row at a time: for row 1 it takes off row
  // -2 and adds row 3. Subtracting before adding is part of the expected rounding, so the terms
  // must not be regrouped.
  const auto columnSum = [&](Index column) {
    f32 sum = src(column, -2, c);
    for (Index i = -1; i <= 2; ++i) sum += src(column, i, c);
    for (Index row = 1; row <= y; ++row)
      sum = (sum - src(column, row - 3, c)) + src(column, row + 2, c);
    return sum;
  };
  // Without carrying along the row, the five columns around x are summed afresh. With it, the
  // window starts around column 0 and slides to x, dropping column p - 3 and then adding p + 2.
  f32 window = 0;
  for (Index j = -2; j <= 2; ++j) window += columnSum((alongRows ? 0 : x) + j);
  if (alongRows) {
    for (Index p = 1; p <= x; ++p) window = (window - columnSum(p - 3)) + columnSum(p + 2);
  }
  // 25 times the centre less the full window is the same as weight 24 at the centre and -1
  // elsewhere.
  return 25.0f * src(x, y, c) - window;
}

TEST(FixedKernel, FloatHighPassBandsRoundAsOnePiece) {
  // Large and small values make every carried sum round; a thin region goes in several bands.
  for (int layout : {4, 6, 7}) {
    // Positions 4, 6 and 7 are the high-pass rows for C1, C4 and AC4.
    const auto& hipass = fixed32f[layout];
    const Channels channels = hipass.channels();
    for (Size thin : {Size{300, 3}, {3, 300}}) {
      BorderedImage<f32> src({thin}, channels.count, {5, 5}, zubBorderReplicate);
      src.memory().generate([](Index, Index, int) {
        return randomInt(0, 3) == 0 ? f32(randomInt(-999, 999)) * 1e6f
                                    : f32(randomInt(-99, 99)) / 3;
      });
      const TestImage<f32> before({thin}, channels.count), dst = before;
      hipass.run(src, dst.view(), zubMask5x5);
      // C4 and AC4 both store four channels, so both carry their window along the row.
      const bool alongRows = channels.count == 4;
      // With no tolerance, a band that restarted its column sums would show up as a difference in
      // rounding.
      ASSERT_TRUE(matchesWithin(0, dst,
                                [&](Index x, Index y, int c) {
                                  return c < channels.colours
                                             ? carriedHighPass(src, alongRows, x, y, c)
                                             : before(x, y, c);
                                }))
          << hipass.name << ", " << thin.width << "x" << thin.height;
    }
  }
}

/// The float Laplace and sharpening filters as they round: 3x3 as k x centre less three column
/// sums, each summed from the top; 5x5 as three responses of each row, summed down the window.
f32 roundedFloatFilter(Kind kind, ZubMaskSize mask, const BorderedImage<f32>& src, Index x, Index y,
                       int c) {
  const auto at = [&](Index i, Index j) { return src(x + j, y + i, c); };
  if (mask == zubMask3x3) {
    // The three column sums include the centre, so 9 leaves a weight of 8 and 17 leaves 16.
    // Multiplying by 0.125 is the division by 8.
    f32 v = (kind == Kind::sharpen ? 17.0f : 9.0f) * at(0, 0);
    for (Index j = -1; j <= 1; ++j) v = v - ((at(-1, j) + at(0, j)) + at(1, j));
    return kind == Kind::sharpen ? v * 0.125f : v;
  }
  f32 far[5], near[5], centre[5];
  for (Index i = -2; i <= 2; ++i) {
    // Subtracting from 0 gives +0 for a zero sum, where a plain negation would give -0.
    const f32 p = at(i, -2) + at(i, 2), q = at(i, -1) + at(i, 1), m = at(i, 0), minusP = 0.0f - p;
    // The three responses are the distinct rows of the 5x5 mask: -1 -3 -4 -3 -1, then -3 0 6 0 -3,
    // then -4 6 20 6 -4. The 20 is split into 8 + 12, which can round differently from one
    // product.
    far[i + 2] = (minusP - 3.0f * q) - 4.0f * m;
    near[i + 2] = 3.0f * minusP + 6.0f * m;
    centre[i + 2] = (4.0f * minusP + 6.0f * q) + (8.0f * m + 12.0f * m);
  }
  // The outer rows use the first response, the rows beside the centre the second and the middle
  // row the third.
  return (((far[0] + near[1]) + centre[2]) + near[3]) + far[4];
}

TEST(FixedKernel, FloatLaplaceAndSharpenRoundInTheirOrder) {
  for (const auto& f : fixed32f) {
    for (ZubMaskSize mask : {zubMask3x3, zubMask5x5}) {
      if (f.kind == Kind::hipass && mask == zubMask5x5) continue;  // carried sums, tested above
      // The 3x3 high-pass stays in, since its weights equal those of the 3x3 Laplace.
      if (f.kind == Kind::sharpen && mask == zubMask5x5) continue;
      const Channels channels = f.channels();
      const BorderedImage<f32> src({{9, 7}}, channels.count, {5, 5}, zubBorderInMem);
      const TestImage<f32> before({{9, 7}}, channels.count), dst = before;
      f.run(src, dst.view(), mask);
      EXPECT_TRUE(matchesWithin(0, dst,
                                [&](Index x, Index y, int c) {
                                  return c < channels.colours
                                             ? roundedFloatFilter(f.kind, mask, src, x, y, c)
                                             : before(x, y, c);
                                }))
          << f.name << ", mask " << mask;
    }
  }
}

TEST(FixedKernel, AnswersBadArgumentsInOrder) {
  const auto& f = fixed8u[1];  // Laplace C3
  u8 pixels[64] = {}, out[64] = {}, buffer[4096] = {};
  const u8 value[3] = {};
  const auto call = [&](const u8* src, u8* dst, u8* buf, ZubRoiSize roi, ZubMaskSize mask,
                        ZubBorderType border, const u8* v) {
    return f.function(src, 12, dst, 12, roi, mask, border, v, buf);
  };
  // Each of these calls has more than one bad argument, which shows the order: pointers, then
  // size, then mask, then border.
  EXPECT_EQ(call(pixels, out, nullptr, {0, 1}, 33, 1, value), zubErrNullPtr);
  EXPECT_EQ(call(pixels, out, buffer, {0, 1}, 77, 1, value), zubErrSize);
  EXPECT_EQ(call(pixels, out, buffer, {2, 2}, 77, 3, value), zubErrMaskSize);
  for (ZubBorderType border : {3, 0, 0x10, 0x100, -1, 0x14}) {
    EXPECT_EQ(call(pixels, out, buffer, {2, 2}, 33, border, value), zubErrBorder) << border;
  }
  EXPECT_EQ(call(pixels, out, buffer, {2, 2}, 33, 0x16, nullptr), zubErrNullPtr);
  // An offset of 16 leaves room for the 12-byte row above and the 3-byte pixel to the left, 15
  // bytes in all. Both calls succeed without a border value, unlike the one before.
  EXPECT_EQ(call(pixels + 16, out, buffer, {2, 2}, 33, 0xF6, nullptr), zubOk);
  EXPECT_EQ(call(pixels + 16, out, buffer, {2, 2}, 33, 0x11, nullptr), zubOk);
  EXPECT_EQ(fixed8u[8].function(pixels, 4, out, 4, {2, 2}, 55, 1, value, buffer), zubErrMaskSize);
}

TEST(FixedKernel, SizesItsBuffer) {
  int size = -1;
  // Regions of 3 x 100 and 100 x 50 need the same size.
  EXPECT_EQ(zubiFilterLaplaceBorderGetBufferSize({3, 100}, 33, 1, 1, 1, &size), zubOk);
  EXPECT_EQ(size, 576);
  EXPECT_EQ(zubiFilterLaplaceBorderGetBufferSize({100, 50}, 33, 1, 1, 1, &size), zubOk);
  EXPECT_EQ(size, 576);
  EXPECT_EQ(zubiFilterLaplaceBorderGetBufferSize({10, 10}, 55, 13, 13, 3, &size), zubOk);
  EXPECT_EQ(size, 2592);
  // The query accepts a width of 0, though negative sizes are refused below.
  EXPECT_EQ(zubiFilterHipassBorderGetBufferSize({0, 7}, 55, 1, 1, 1, &size), zubOk);
  EXPECT_EQ(size, 32 + 64 + 32);  // a row of 4 sums, a strip of 4 x 11 bytes, the slack

  // The failing queries that follow must leave this -1 alone, as the last check confirms.
  size = -1;
  EXPECT_EQ(zubiFilterLaplaceBorderGetBufferSize({10, 10}, 77, 1, 1, 1, nullptr), zubErrNullPtr);
  EXPECT_EQ(zubiFilterLaplaceBorderGetBufferSize({10, 10}, 33, 1, 7, 1, &size), zubErrDataType);
  EXPECT_EQ(zubiFilterLaplaceBorderGetBufferSize({10, 10}, 33, 1, 1, 2, &size), zubErrNumChannels);
  // With both a bad mask and a null pointer, high-pass and sharpening report the mask, while
  // Laplace above reports the pointer.
  EXPECT_EQ(zubiFilterHipassBorderGetBufferSize({10, 10}, 77, 1, 1, 1, nullptr), zubErrMaskSize);
  EXPECT_EQ(zubiFilterHipassBorderGetBufferSize({10, 10}, 55, 1, 1, 1, nullptr), zubErrNullPtr);
  EXPECT_EQ(zubiFilterHipassBorderGetBufferSize({-1, 10}, 55, 1, 1, 1, &size), zubErrSize);
  EXPECT_EQ(zubiFilterHipassBorderGetBufferSize({10, -1}, 55, 1, 1, 1, &size), zubErrSize);
  EXPECT_EQ(zubiFilterHipassBorderGetBufferSize({10, 10}, 55, 1, 1, 0, &size), zubErrNumChannels);
  EXPECT_EQ(zubiFilterSharpenBorderGetBufferSize({10, 10}, 55, 1, 1, 1, nullptr), zubErrMaskSize);
  // 2^30 pixels of four channels are 2^32 elements, past what an int size can hold.
  EXPECT_EQ(zubiFilterLaplaceBorderGetBufferSize({1 << 30, 8}, 55, 13, 13, 4, &size), zubErrTooBig);
  EXPECT_EQ(zubiFilterHipassBorderGetBufferSize({1 << 30, 8}, 55, 13, 13, 4, &size), zubErrTooBig);
  EXPECT_EQ(size, -1);
}

}  // namespace
}  // namespace zub::test
