// The bordered disc bilateral filter against a plain weighted mean, and its record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "support/bordered_image.hpp"
#include "support/sweep.hpp"
#include "zubip/bilateral.h"

namespace zub::test {
namespace {

// The shape shared by the filter functions: source and destination with their steps, region,
// border, border value, record and work buffer. Int and Size vary between the int and the 64-bit
// forms.
template <class T, class Int, class Size>
using Filter = ZubResult (*)(const T*, Int, T*, Int, Size, ZubBorderType, const T*,
                             const ZubFilterBilateralBorderSpec*, u8*);

// Ties a function to its name for messages. Its template arguments carry the pixel type and the
// form, from which Prepared picks the matching size query and initialisation.
template <class T, class Int = int, class RoiSize = ZubRoiSize>
struct Export {
  const char* name;
  Filter<T, Int, RoiSize> f;
  // The two forms need records of their own: a record from one is refused by the other.
  static constexpr bool isLarge = std::is_same_v<Int, int64_t>;
  int channels() const { return channelsOf(name).count; }
};

const Export<u8> disc8u[] = {{NAMED(zubiFilterBilateralBorder_8u_C1R)},
                             {NAMED(zubiFilterBilateralBorder_8u_C3R)}};
const Export<f32> disc32f[] = {{NAMED(zubiFilterBilateralBorder_32f_C1R)},
                               {NAMED(zubiFilterBilateralBorder_32f_C3R)}};
const Export<u8, int64_t, ZubRoiSizeL> disc8uL[] = {{NAMED(zubiFilterBilateralBorder_8u_C1R_L)},
                                                    {NAMED(zubiFilterBilateralBorder_8u_C3R_L)}};

// The three tables have different element types, so check must be generic, such as a lambda taking
// const auto&.
template <class Check>
void forEachExport(const Check& check) {
  for (const auto& f : disc8u) check(f);
  for (const auto& f : disc32f) check(f);
  for (const auto& f : disc8uL) check(f);
}

// Both values are already squared, as weightedMean divides by them directly: {900, 4} stands for
// deviations of 30 in value and 2 pixels in position.
struct Sigmas {
  f32 value, position;
};

/// A specification block that the filter's own initialisation wrote, and a work buffer, both
/// exactly of the queried sizes.
struct Prepared {
  // The order is fixed: query both sizes, allocate exactly that much, then initialise the record.
  // Failures are only recorded, since a constructor cannot use ASSERT; the tests go on with
  // whatever was set up.
  template <class T, class Int, class RoiSize>
  Prepared(const Export<T, Int, RoiSize>& f, Roi roi, int radius, Sigmas sigmas) {
    const ZubDataType type = isFloat<T> ? zubType32f : zubType8u;
    Index specSize = 0, bufferSize = 0;
    // Must be if constexpr: the two queries take different region and result types, and only the
    // branch for the form at hand should be compiled for it.
    if constexpr (Export<T, Int, RoiSize>::isLarge) {
      int64_t a = 0, b = 0;
      EXPECT_EQ(zubiFilterBilateralBorderGetBufferSize_L(zubFilterBilateralGauss, roi, radius, type,
                                                         f.channels(), zubNormL1, &a, &b),
                zubOk);
      specSize = a, bufferSize = b;
    } else {
      int a = 0, b = 0;
      EXPECT_EQ(zubiFilterBilateralBorderGetBufferSize(zubFilterBilateralGauss, roi, radius, type,
                                                       f.channels(), zubNormL1, &a, &b),
                zubOk);
      specSize = a, bufferSize = b;
    }
    spec = std::make_unique<GuardedBuffer>(specSize);
    buffer = std::make_unique<GuardedBuffer>(bufferSize);
    auto* block = reinterpret_cast<ZubFilterBilateralBorderSpec*>(spec->data());
    // The conditional operator needs operands of one type, which the two adapters below provide by
    // taking Roi and Sigmas in place of each form's own parameters.
    const auto init = Export<T, Int, RoiSize>::isLarge ? zubiFilterBilateralBorderInit_L_adapter
                                                       : zubiFilterBilateralBorderInit_adapter;
    EXPECT_EQ(init(roi, radius, type, f.channels(), sigmas, block), zubOk);
  }

  static ZubResult zubiFilterBilateralBorderInit_adapter(Roi roi, int radius, ZubDataType type,
                                                         int channels, Sigmas s,
                                                         ZubFilterBilateralBorderSpec* block) {
    return zubiFilterBilateralBorderInit(zubFilterBilateralGauss, roi, radius, type, channels,
                                         zubNormL1, s.value, s.position, block);
  }
  static ZubResult zubiFilterBilateralBorderInit_L_adapter(Roi roi, int radius, ZubDataType type,
                                                           int channels, Sigmas s,
                                                           ZubFilterBilateralBorderSpec* block) {
    return zubiFilterBilateralBorderInit_L(zubFilterBilateralGauss, roi, radius, type, channels,
                                           zubNormL1, s.value, s.position, block);
  }

  const ZubFilterBilateralBorderSpec* block() const {
    return reinterpret_cast<const ZubFilterBilateralBorderSpec*>(spec->data());
  }

  // Held by pointer because the sizes become known only in the constructor's body.
  std::unique_ptr<GuardedBuffer> spec, buffer;
};

/// The weighted mean in double precision.
template <class T>
f64 weightedMean(const BorderedImage<T>& src, Index x, Index y, int c, int channels, int r,
                 Sigmas s) {
  f64 num = 0, den = 0;
  for (Index dy = -r; dy <= r; ++dy) {
    for (Index dx = -r; dx <= r; ++dx) {
      // Keeps a disc rather than the square: radius 1 leaves 5 pixels and radius 2 leaves 13 of
      // 25.
      if (dx * dx + dy * dy > r * r) continue;
      f64 d = 0;
      // The distance is the sum of the absolute differences over the channels, so all channels of
      // a neighbour share one weight. Differences of 10, 0 and 5 give d = 15.
      for (int k = 0; k < channels; ++k) d += std::abs(f64(src(x + dx, y + dy, k)) - src(x, y, k));
      // Position and value weights multiply. The centre has both distances 0 and so weighs 1 for
      // ordinary sigmas, which keeps den above 0.
      const f64 spatial = std::exp(-0.5 * f64(dx * dx + dy * dy) / s.position);
      const f64 range = std::exp(-0.5 * d * d / s.value);
      num += spatial * range * src(x + dx, y + dy, c);
      den += spatial * range;
    }
  }
  return num / den;
}

// Filters a random image and compares every pixel with weightedMean. It uses ASSERT, which leaves
// only this function, so a caller's loop runs on after a failure.
template <class T, class Int, class RoiSize>
void expectDefinition(const Export<T, Int, RoiSize>& f, const Shape& shape, int radius,
                      ZubBorderType border, Sigmas sigmas = {900, 4}) {
  const int channels = f.channels();
  const Size window = {2 * radius + 1, 2 * radius + 1};
  BorderedImage<T> src(shape, channels, window, border);
  // Float pixels and the border value are drawn from 0 to 255, so that the default value sigma of
  // 30 gives weights between the extremes instead of nearly all 1 or 0.
  if constexpr (isFloat<T>) {
    src.memory().generate([](Index, Index, int) { return randomReal(0, 255); });
    for (T& v : src.value) v = T(randomReal(0, 255));
  }
  const Prepared setup(f, shape.size, radius, sigmas);
  const TestImage<T> dst(shape, channels);
  ASSERT_EQ(f.f(src.data(), src.step(), dst.data(), dst.step(), shape.size, border,
                src.value.data(), setup.block(), setup.buffer->data()),
            zubOk);
  // Bytes may differ by one step, because the model's mean is not rounded while the result is;
  // floats must agree closely.
  const f64 tolerance = isFloat<T> ? 1e-3 : 1;
  ASSERT_TRUE(matchesWithin(tolerance, dst,
                            [&](Index x, Index y, int c) {
                              return weightedMean(src, x, y, c, channels, radius, sigmas);
                            }))
      << f.name << ", radius " << radius << ", border " << border;
}

// Plain equality would reject a NaN that was kept correctly, as NaN differs from itself.
bool sameOrBothNaN(f32 a, f32 b) { return std::isnan(a) ? std::isnan(b) : a == b; }

TEST(DiscBilateral, MatchesTheWeightedMeanOnEveryShape) {
  const auto borders = everyBorder();
  forEachExport([&](const auto& f) {
    // Widths 15 and 16 stand on either side of the change from narrow to wide kernels, and the
    // smallest shapes are smaller than the discs, so that most of a disc lies in the border.
    sweep(Steps::any, {{1, 1}, {3, 2}, {7, 9}, {15, 6}, {16, 11}, {21, 17}, {37, 5}},
          [&](const Shape& shape) {
            // Each radius draws one border at random here; every border is covered in turn by a
            // later test on a single shape.
            for (int radius : {1, 2, 3, 5}) {
              expectDefinition(f, shape, radius, borders[randomInt(0, std::ssize(borders) - 1)]);
            }
          });
  });
}

/// Rows wide enough that the small discs run in several tiles of columns.
TEST(DiscBilateral, MatchesTheWeightedMeanOnWideRows) {
  forEachExport([](const auto& f) {
    for (int radius : {1, 2}) expectDefinition(f, {{300, 6}}, radius, zubBorderReplicate);
  });
}

TEST(DiscBilateral, MatchesUnderEveryBorder) {
  forEachExport([](const auto& f) {
    for (ZubBorderType border : everyBorder()) {
      for (int radius : {1, 2, 4}) expectDefinition(f, {{19, 12}}, radius, border);
    }
  });
}

/// A pixel's value does not depend on where in a row, or in a band of which width, it lies.
TEST(DiscBilateral, GivesEachPixelTheSameBitsAnywhereInARow) {
  const Size whole = {203, 9}, part = {37, 9};
  const Index shift = 13;
  // The element argument only passes the pixel type, which the generic parameter f does not name
  // by itself.
  const auto check = [&](const auto& f, auto element) {
    using T = decltype(element);
    for (int radius : {1, 2, 3, 4}) {
      const Size window = {2 * radius + 1, 2 * radius + 1};
      // With all sides in memory, the smaller region reads its true neighbours in the larger image
      // rather than made-up border pixels. Only then must the two results agree at the edges of
      // the part as well.
      BorderedImage<T> src(Shape{Roi(whole)}, f.channels(), window, zubBorderInMem);
      if constexpr (isFloat<T>) {
        src.memory().generate([](Index, Index, int) { return T(randomReal(0, 255)); });
      }
      // Prepared once for the larger region; the same record and buffer then serve the part.
      const Prepared setup(f, Roi(whole), radius, {900, 4});
      const TestImage<T> a(Shape{Roi(whole)}, f.channels()), b(Shape{Roi(part)}, f.channels());
      const int c = f.channels();
      ASSERT_EQ(f.f(src.data(), src.step(), a.data(), a.step(), Roi(whole), zubBorderInMem, nullptr,
                    setup.block(), setup.buffer->data()),
                zubOk);
      // The pointer moves by whole pixels, so the shift is multiplied by the channels. Column 0 of
      // b is column 13 of a, and its last column, 36, is column 49.
      ASSERT_EQ(f.f(src.data() + shift * c, src.step(), b.data(), b.step(), Roi(part),
                    zubBorderInMem, nullptr, setup.block(), setup.buffer->data()),
                zubOk);
      // A tolerance of 0, unlike the comparison with the model: the order of additions must not
      // depend on the column, or floats would differ in their last bits.
      EXPECT_TRUE(matchesWithin(0, b, [&](Index x, Index y, int k) { return a(x + shift, y, k); }))
          << f.name << ", radius " << radius;
    }
  };
  for (const auto& f : disc8u) check(f, u8{});
  for (const auto& f : disc32f) check(f, f32{});
}

/// Negative and zero squared sigmas keep what the formulas give, but a pixel whose every weight
/// is 0 keeps its value.
TEST(DiscBilateral, KeepsThePixelWhereEveryWeightIsZero) {
  for (const auto& f : disc8u) {
    for (int radius : {1, 2, 3}) {
      // A position sigma of 0 turns each neighbour's exponent into minus infinity and its weight
      // into 0. A NaN sigma would make the plain formula NaN, yet the pixel is expected to stay as
      // it was.
      for (Sigmas sigmas : {Sigmas{900, 0}, Sigmas{0, 4}, Sigmas{NAN, 4}, Sigmas{900, NAN}}) {
        BorderedImage<u8> src({{20, 9}}, f.channels(), {2 * radius + 1, 2 * radius + 1},
                              zubBorderReplicate);
        const Prepared setup(f, Roi(Size{20, 9}), radius, sigmas);
        const TestImage<u8> dst({{20, 9}}, f.channels());
        ASSERT_EQ(f.f(src.data(), src.step(), dst.data(), dst.step(), Roi(Size{20, 9}),
                      zubBorderReplicate, nullptr, setup.block(), setup.buffer->data()),
                  zubOk);
        // For a value sigma of 0 the byte functions are checked only for their status.
        if (sigmas.value == 0) continue;  // the range table keeps equal neighbours
        EXPECT_TRUE(matches(dst, [&](Index x, Index y, int c) { return src(x, y, c); }))
            << f.name << ", radius " << radius;
      }
    }
  }
  for (const auto& f : disc32f) {
    for (int radius : {1, 2, 3}) {
      BorderedImage<f32> src({{20, 9}}, f.channels(), {2 * radius + 1, 2 * radius + 1},
                             zubBorderReplicate);
      // Float functions are held to the unchanged pixel for a value sigma of 0 too, which the byte
      // loop above skips.
      for (Sigmas sigmas : {Sigmas{0, 4}, Sigmas{NAN, 4}, Sigmas{900, NAN}}) {
        const Prepared setup(f, Roi(Size{20, 9}), radius, sigmas);
        const TestImage<f32> dst({{20, 9}}, f.channels());
        ASSERT_EQ(f.f(src.data(), src.step(), dst.data(), dst.step(), Roi(Size{20, 9}),
                      zubBorderReplicate, nullptr, setup.block(), setup.buffer->data()),
                  zubOk);
        EXPECT_TRUE(matches(dst, [&](Index x, Index y, int c) { return src(x, y, c); }))
            << f.name << ", radius " << radius << ", sigmas " << sigmas.value << " "
            << sigmas.position;
      }
    }
  }
}

TEST(DiscBilateral, TheCentreKeepsItsWeightOfOne) {
  // Every neighbour of an infinite centre, or of a centre with a NaN channel, is infinitely far
  // and weighs nothing; the centre weighs 1, so it keeps its value, its finite channels included.
  for (const auto& f : disc32f) {
    for (int radius : {1, 2, 3}) {
      // One width under 16 and one above it, so that both the narrow and the wide kernels meet the
      // odd centre.
      for (Index width : {9, 20}) {
        for (f32 odd :
             {std::numeric_limits<f32>::infinity(), std::numeric_limits<f32>::quiet_NaN()}) {
          // A single channel that is NaN has no finite channel beside it to keep, so NaN is tried
          // with three channels only.
          if (f.channels() == 1 && std::isnan(odd)) continue;
          BorderedImage<f32> src({{width, 9}}, f.channels(), {2 * radius + 1, 2 * radius + 1},
                                 zubBorderReplicate);
          src.memory().generate([](Index, Index, int) { return f32(randomReal(0, 100)); });
          // The memory may hold border pixels around the region, so region coordinates are offset
          // by the origin before writing to it. Only channel 0 is made odd.
          const Point o = src.origin();
          src.memory().set(o.x + 4, o.y + 4, 0, odd);
          const Prepared setup(f, Roi(Size{width, 9}), radius, {900, 4});
          const TestImage<f32> dst({{width, 9}}, f.channels());
          ASSERT_EQ(f.f(src.data(), src.step(), dst.data(), dst.step(), Roi(Size{width, 9}),
                        zubBorderReplicate, nullptr, setup.block(), setup.buffer->data()),
                    zubOk);
          // Only the centre is compared. For three channels this includes the two finite ones,
          // which would turn NaN if the odd channel's distance spoiled the sums.
          for (int c = 0; c < f.channels(); ++c)
            EXPECT_TRUE(sameOrBothNaN(dst(4, 4, c), src(4, 4, c)))
                << f.name << ", radius " << radius << ", width " << width << ", " << odd;
        }
      }
    }
  }
}

/// A negative sigma makes weights above 1, and the weight of a large difference infinite; the
/// mean is then NaN in every disc that holds one, and the byte it gives is 0.
TEST(DiscBilateral, GivesZeroWhereInfiniteWeightsMakeTheMeanNaN) {
  for (const auto& f : disc8u) {
    for (int radius : {1, 2, 3}) {
      for (Index width : {9, 20}) {
        BorderedImage<u8> src({{width, 9}}, f.channels(), {2 * radius + 1, 2 * radius + 1},
                              zubBorderReplicate);
        // One bright pixel on a flat ground: the difference is 195 in each channel, and exp(0.5 x
        // 195 x 195) is far beyond the float range.
        src.memory().generate([](Index x, Index y, int) { return x == 4 && y == 4 ? 255 : 60; });
        const Prepared setup(f, Roi(Size{width, 9}), radius, {-1, 4});
        const TestImage<u8> dst({{width, 9}}, f.channels());
        ASSERT_EQ(f.f(src.data(), src.step(), dst.data(), dst.step(), Roi(Size{width, 9}),
                      zubBorderReplicate, nullptr, setup.block(), setup.buffer->data()),
                  zubOk);
        EXPECT_TRUE(matches(dst,
                            [&](Index x, Index y, int) {
                              // The disc is symmetric, so a pixel holds the bright one in its disc
                              // exactly when it lies within the radius of it. With radius 1 that
                              // is 5 pixels, the bright one included; the others average equal
                              // values and stay 60.
                              const bool reached =
                                  (x - 4) * (x - 4) + (y - 4) * (y - 4) <= radius * radius;
                              return reached ? 0 : 60;
                            }))
            << f.name << ", radius " << radius << ", width " << width;
      }
    }
  }
}

/// A weighted mean that is exactly k + 1/2 goes up in the narrow kernels, which serve regions under
/// 16 pixels wide, and to the even neighbour in the wide ones.
TEST(DiscBilateral, RoundsHalvesUpOnlyInNarrowKernels) {
  const Export<u8>& f = disc8u[0];
  const Roi narrow(Size{5, 5}), wide(Size{20, 5});
  // Prepared for the wide region and used for both, so the two widths work from the same table and
  // can differ only in their rounding.
  const Prepared setup(f, wide, 1, {900, 4});
  // The first byte of the block gives the distance from there to the aligned record, whose range
  // table starts 32 bytes in. Reading the library's own table gives the search the very floats
  // that the filter uses.
  const u8* record = setup.spec->data() + setup.spec->data()[0];
  f32 table[256];
  std::memcpy(table, record + 32, sizeof table);

  // Radius 1: c + n R summed over up, left, right and down, over 1 + R summed alike. Find centre
  // and neighbours whose mean is a half above an even number.
  u8 found[5] = {};  // centre, up, left, right, down
  // Exact halves are rare, so random discs are tried until one turns up. A centre of 0 marks that
  // nothing was found, which works because candidates are at least 60.
  for (int trial = 0; trial < 2000000 && found[0] == 0; ++trial) {
    u8 p[5];
    p[0] = u8(randomInt(60, 200));
    for (int i = 1; i < 5; ++i) p[i] = u8(std::clamp<Index>(p[0] + randomInt(-30, 30), 0, 255));
    f32 num = p[0], den = 1;
    for (int i = 1; i < 5; ++i) {
      // At radius 1 all four neighbours are equally far from the centre, so the table entry is
      // taken as the whole weight, with no separate factor for position.
      const f32 r = table[std::abs(p[i] - p[0])];
      // The sums are made in float and in the order up, left, right, down. Another order or
      // precision could round differently, and the mean would no longer be an exact half.
      num = num + f32(p[i]) * r;
      den = den + r;
    }
    const f32 mean = num / den;
    // The whole part must be even for the two roundings to part: 100.5 goes to 101 when halves go
    // up and to 100 when they go to even, whereas 101.5 gives 102 either way.
    if (mean == std::floor(mean) + 0.5f && int(mean) % 2 == 0) std::copy(p, p + 5, found);
  }
  ASSERT_NE(found[0], 0);
  const f32 half = 0.5f;
  for (const Roi& roi : {narrow, wide}) {
    BorderedImage<u8> src(Shape{roi}, 1, {3, 3}, zubBorderReplicate);
    const Index x = roi.width / 2, y = 2;
    // Offsets in the order of found: centre, up, left, right, down.
    const Index at[5][2] = {{0, 0}, {0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    for (int i = 0; i < 5; ++i) src.memory().set(x + at[i][0], y + at[i][1], 0, found[i]);
    const TestImage<u8> dst(Shape{roi}, 1);
    ASSERT_EQ(f.f(src.data(), src.step(), dst.data(), dst.step(), roi, zubBorderReplicate, nullptr,
                  setup.block(), setup.buffer->data()),
              zubOk);
    f32 num = found[0], den = 1;
    for (int i = 1; i < 5; ++i) {
      const f32 r = table[std::abs(found[i] - found[0])];
      num = num + f32(found[i]) * r;
      den = den + r;
    }
    // Subtracting the half leaves the whole number below the mean: 100.5 gives 100.
    const int below = int(num / den - half);
    EXPECT_EQ(dst(x, y), roi.width < 16 ? below + 1 : below) << roi.width << " pixels wide";
  }
}

TEST(DiscBilateral, ReportsItsSizes) {
  struct Case {
    int radius;
    ZubDataType type;
    int channels;
    ZubRoiSize roi;
    int spec, buffer;
  };
  // A buffer of -1 is not checked against a number. The byte records fit 40 bytes, 256 floats per
  // channel and the position weights: radius 3 takes all 49 of its square, 40 + 1024 + 196 = 1260,
  // while radius 1 takes one, for 1068, and radius 2 three, for 1076.
  const Case cases[] = {
      {3, zubType8u, 1, {100, 100}, 1260, 2240}, {3, zubType32f, 1, {100, 100}, 240, -1},
      {1, zubType8u, 1, {100, 100}, 1068, -1},   {2, zubType8u, 1, {100, 100}, 1076, -1},
      {1, zubType8u, 3, {100, 100}, 3116, -1},   {1, zubType32f, 1, {100, 100}, 48, -1},
      {2, zubType32f, 1, {100, 100}, 56, 6528},  {2, zubType8u, 1, {4, 100}, 1076, 832},
  };
  for (const Case& c : cases) {
    int spec = 0, buffer = 0;
    int64_t specL = 0, bufferL = 0;
    ASSERT_EQ(zubiFilterBilateralBorderGetBufferSize(zubFilterBilateralGauss, c.roi, c.radius,
                                                     c.type, c.channels, zubNormL1, &spec, &buffer),
              zubOk);
    ASSERT_EQ(zubiFilterBilateralBorderGetBufferSize_L(
                  zubFilterBilateralGauss, {c.roi.width, c.roi.height}, c.radius, c.type,
                  c.channels, zubNormL1, &specL, &bufferL),
              zubOk);
    EXPECT_EQ(spec, c.spec);
    // The 64-bit form has a record 8 bytes larger but a buffer of the same size.
    EXPECT_EQ(specL, c.spec + 8);
    if (c.buffer >= 0) {
      EXPECT_EQ(buffer, c.buffer) << c.radius;
    }
    EXPECT_EQ(bufferL, buffer);
  }
  // Sizes that do not fit an int: the buffer's is 0, the record's is kept.
  int spec = 0, buffer = 5;
  // The buffer variable starts at 5 so that the 0 expected below shows it was written in spite of
  // the error.
  EXPECT_EQ(zubiFilterBilateralBorderGetBufferSize(zubFilterBilateralGauss, {1 << 30, 1 << 30}, 2,
                                                   zubType8u, 1, zubNormL1, &spec, &buffer),
            zubErrTooBig);
  EXPECT_EQ(spec, 1076);
  EXPECT_EQ(buffer, 0);
  // Here the radius alone is too much: its square has (2^17 + 1)^2 entries.
  EXPECT_EQ(zubiFilterBilateralBorderGetBufferSize(zubFilterBilateralGauss, {10, 10}, 1 << 16,
                                                   zubType8u, 1, zubNormL1, &spec, &buffer),
            zubErrTooBig);
  // A record too big for an int still has its size in the 64-bit form.
  const int radius = 20000;
  int64_t specL = 0, bufferL = 0;
  EXPECT_EQ(zubiFilterBilateralBorderGetBufferSize(zubFilterBilateralGauss, {1, 1}, radius,
                                                   zubType8u, 1, zubNormL1, &spec, &buffer),
            zubErrTooBig);
  EXPECT_EQ(zubiFilterBilateralBorderGetBufferSize_L(zubFilterBilateralGauss, {1, 1}, radius,
                                                     zubType8u, 1, zubNormL1, &specL, &bufferL),
            zubOk);
  // The square has 40001 x 40001 = 1600080001 entries. At 4 bytes each they pass the int limit,
  // although the buffer, with one byte for each entry rounded up to a multiple of 32, would still
  // fit.
  EXPECT_EQ(specL, 4 * (int64_t(2 * radius + 1) * (2 * radius + 1) + 256) + 48);
  EXPECT_EQ(bufferL, (int64_t(2 * radius + 1) * (2 * radius + 1) + 31) / 32 * 32);
}

TEST(DiscBilateral, ChecksItsSetupInOrder) {
  struct Case {
    int filterType;
    ZubRoiSize roi;
    int radius;
    ZubDataType type;
    int channels, distMethod;
    ZubResult expected;
  };
  // Each row passes the checks of the rows before it and is still wrong further on where it can
  // be, so its result shows which check comes first: region, radius, filter type and distance
  // method, data type, channels.
  const Case cases[] = {
      {0, {0, 1}, 0, 0, 0, 0, zubErrSize},
      {0, {1, 0}, 0, 0, 0, 0, zubErrSize},
      {0, {1, 1}, 0, 0, 0, 0, zubErrMaskSize},
      {0, {1, 1}, 1, 0, 0, zubNormL1, zubErrMode},
      {zubFilterBilateralGauss, {1, 1}, 1, 0, 0, zubNormL2, zubErrMode},
      {zubFilterBilateralGauss, {1, 1}, 1, zubType16u, 0, zubNormL1, zubErrDataType},
      {zubFilterBilateralGauss, {1, 1}, 1, zubType8u, 4, zubNormL1, zubErrNumChannels},
  };
  alignas(8) u8 block[64] = {};
  int spec = 0, buffer = 0;
  int64_t specL = 0, bufferL = 0;
  auto* record = reinterpret_cast<ZubFilterBilateralBorderSpec*>(block);
  // One output is null in each of these calls and everything else is wrong as well, so the null
  // check must come before all others.
  EXPECT_EQ(zubiFilterBilateralBorderGetBufferSize(0, {0, 0}, 0, 0, 0, 0, nullptr, &buffer),
            zubErrNullPtr);
  EXPECT_EQ(zubiFilterBilateralBorderGetBufferSize_L(0, {0, 0}, 0, 0, 0, 0, &specL, nullptr),
            zubErrNullPtr);
  EXPECT_EQ(zubiFilterBilateralBorderInit(0, {0, 0}, 0, 0, 0, 0, 1, 1, nullptr), zubErrNullPtr);
  EXPECT_EQ(zubiFilterBilateralBorderInit_L(0, {0, 0}, 0, 0, 0, 0, 1, 1, nullptr), zubErrNullPtr);
  // All four functions must agree on each row, so the size queries and the initialisations share
  // one order of checks.
  for (const Case& c : cases) {
    const ZubRoiSizeL roiL = {c.roi.width, c.roi.height};
    EXPECT_EQ(zubiFilterBilateralBorderGetBufferSize(c.filterType, c.roi, c.radius, c.type,
                                                     c.channels, c.distMethod, &spec, &buffer),
              c.expected);
    EXPECT_EQ(zubiFilterBilateralBorderGetBufferSize_L(c.filterType, roiL, c.radius, c.type,
                                                       c.channels, c.distMethod, &specL, &bufferL),
              c.expected);
    EXPECT_EQ(zubiFilterBilateralBorderInit(c.filterType, c.roi, c.radius, c.type, c.channels,
                                            c.distMethod, 1, 1, record),
              c.expected);
    EXPECT_EQ(zubiFilterBilateralBorderInit_L(c.filterType, roiL, c.radius, c.type, c.channels,
                                              c.distMethod, 1, 1, record),
              c.expected);
  }
  EXPECT_EQ(block[0], 0) << "nothing is written before the checks pass";
}

TEST(DiscBilateral, WritesItsRecord) {
  // The record lies at the first multiple of 8 above the block, as the first byte says.
  alignas(8) u8 block[1200] = {};
  // Both shifts put the record at block + 8. An aligned block still moves on by a full 8 bytes,
  // since its first byte must hold the distance; from offset 7 the distance is 1.
  for (int shift : {0, 7}) {
    ASSERT_EQ(zubiFilterBilateralBorderInit(
                  zubFilterBilateralGauss, {5, 5}, 2, zubType8u, 1, zubNormL1, 1, 4,
                  reinterpret_cast<ZubFilterBilateralBorderSpec*>(block + shift)),
              zubOk);
    EXPECT_EQ(block[shift], shift == 0 ? 8 : 1);
    f32 range[9];
    // Skips the 8 bytes before the record and its 32 bytes before the table. With a value sigma of
    // 1, entry k is exp(-k x k / 2); the position sigma of 4 leaves no trace in it at radius 2.
    std::memcpy(range, block + 8 + 32, sizeof range);
    for (int k = 0; k < 7; ++k) EXPECT_NEAR(range[k], std::exp(-0.5 * k * k), 1e-6) << k;
    EXPECT_EQ(range[7], 0);  // exp(-24.5) is below 1e-10
    EXPECT_EQ(range[8], 0);
  }
}

TEST(DiscBilateral, ChecksItsCallInOrder) {
  const Roi roi(Size{8, 8});
  // Four records that differ from the first in one respect each: the 64-bit form, the pixel type
  // or the number of channels. Only setup8u suits the function under test.
  const Prepared setup8u(disc8u[0], roi, 1, {900, 4}), setup8uL(disc8uL[0], roi, 1, {900, 4}),
      setup32f(disc32f[0], roi, 1, {900, 4}), setup8u3(disc8u[1], roi, 1, {900, 4});
  u8 src[100] = {}, dst[100] = {};
  u8* buffer = setup8u.buffer->data();
  // Fixes the steps, destination and buffer, so each call below varies just the arguments whose
  // checks it orders.
  const auto call = [&](const u8* s, ZubRoiSize size, ZubBorderType border,
                        const ZubFilterBilateralBorderSpec* spec) {
    return zubiFilterBilateralBorder_8u_C1R(s, 10, dst, 10, size, border, nullptr, spec, buffer);
  };
  // Region, border and record are wrong too, so the null pointers are reported first; the next
  // call does the same for the region against the border.
  EXPECT_EQ(call(nullptr, {0, 0}, 999, nullptr), zubErrNullPtr);
  EXPECT_EQ(call(src, {0, 8}, 999, setup8u.block()), zubErrSize);
  for (ZubBorderType bad : {256, 0xF2, 0x30, 0, 2, 0x12}) {
    EXPECT_EQ(call(src, {8, 8}, bad, setup8u.block()), zubErrBorder) << bad;
  }
  // From here on the region and border are valid, and only the record is of the wrong kind.
  EXPECT_EQ(call(src, {8, 8}, zubBorderInMem, setup32f.block()), zubErrSpecMismatch);
  EXPECT_EQ(call(src, {8, 8}, zubBorderInMem, setup8u3.block()), zubErrSpecMismatch);
  // A record of the other form, both ways.
  EXPECT_EQ(call(src, {8, 8}, zubBorderInMem, setup8uL.block()), zubErrSpecMismatch);
  EXPECT_EQ(zubiFilterBilateralBorder_8u_C1R_L(src, 10, dst, 10, {8, 8}, zubBorderInMem, nullptr,
                                               setup8u.block(), buffer),
            zubErrSpecMismatch);
  // Every call above was refused, so the destination must still be untouched.
  for (u8 v : dst) EXPECT_EQ(v, 0);
}

}  // namespace
}  // namespace zub::test
