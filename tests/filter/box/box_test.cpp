// Results where every sum is exact, and the argument checks. order_test.cpp has the inexact sums.
#include <climits>

#include "bordered_exports.hpp"
#include "core/fp_control.hpp"
#include "filter/box/finishers.hpp"
#include "support/sparse_buffer.hpp"

namespace zub::test {
namespace {

// Float sources are refilled with whole numbers up to 999 in size, the border value included,
// since it can enter the sums too. Integer sources stay as they are: under the 30x8 mask the
// largest 16-bit sum is 240 * 65535 = 15728400, still below 2^24, so an f32 holds it exactly.
template <class T>
void makeSumsExact(BorderedImage<T>& src) {
  if constexpr (isFloat<T>) {
    src.memory().generate([](Index, Index, int) { return randomInt(-999, 999); });
    for (T& element : src.value) element = T(randomInt(-999, 999));
  }
}

/// Whether an in-place call rounds this pixel of 8u C1 half up.
bool isLargeInterior(Index x, Index y, Size roi, Size mask, ZubBorderType border) {
  if ((border & zubBorderInMem) == zubBorderInMem) return true;
  const auto isInside = [&](Index at, Index length, Index taps, ZubBorderType farSide) {
    // A two-tap mirrored mask loses one more pixel at the far side, unless that side is in memory.
    const bool deepened = taps == 2 && (border & (farSide | zubBorderModeMask)) == zubBorderMirror;
    // A 9-wide region under 4 taps passes 9 >= 8 and keeps columns 1 to 6. A 7-wide one under 2
    // taps keeps 0 to 5 when replicated, 0 to 4 when mirrored.
    return length >= 2 * taps && at >= (taps - 1) / 2 && at < length - taps / 2 - deepened;
  };
  return isInside(x, roi.width, mask.width, zubBorderInMemRight) &&
         isInside(y, roi.height, mask.height, zubBorderInMemBottom);
}

// Builds the window sums by brute force, finishes them, and compares twice: into a separate
// destination, then, for means whose types agree, in place.
template <class T, class Out>
void expectDefinition(const BorderedExport<T, Out>& f, const Shape& shape, Size mask,
                      ZubBorderType border) {
  const Channels channels = f.channels();
  BorderedImage<T> src(shape, channels.count, mask, border);
  makeSumsExact(src);
  TestImage<f32> sums(shape, channels.count);
  sums.generate([&](Index x, Index y, int c) {
    f64 sum = 0;
    for (Index i = 0; i < mask.height; ++i) {
      for (Index j = 0; j < mask.width; ++j) {
        // An even mask reaches one pixel further right and down: 4 taps cover x - 1 to x + 2. The
        // bias goes in once per source pixel, so the sum holds it mask-area times.
        sum += src(x - (mask.width - 1) / 2 + j, y - (mask.height - 1) / 2 + i, c) + biasOf(f);
      }
    }
    return sum;
  });
  const auto context = testing::Message() << f.name << ", mask " << mask.width << 'x' << mask.height
                                          << ", border " << border;

  // `dst` starts as a copy of `before`, which lets the check below see that alpha is left as it
  // was.
  const TestImage<Out> before(shape, channels.count), dst = before;
  f.run(src, dst.view(), mask);
  ASSERT_TRUE(matchesWithin(0, dst, [&](Index x, Index y, int c) {
    return c < channels.colours ? finished(f, sums(x, y, c), mask) : before(x, y, c);
  })) << context;

  if constexpr (isOneOf<T, Out>) {
    if (!f.isMean()) return;
    const BorderedImage<T> image = src;
    f.run(image, image.view(), mask);
    // The whole memory is compared, borders included, so coordinates are first moved back by the
    // origin. Outside the region, and in alpha, the source must survive.
    ASSERT_TRUE(matchesWithin(0, image.memory(),
                              [&](Index column, Index row, int c) {
                                const Index x = column - src.origin().x, y = row - src.origin().y;
                                const bool inRegion =
                                    x >= 0 && y >= 0 && x < dst.width() && y < dst.height();
                                if (!inRegion || c == channels.colours)
                                  return src.memory()(column, row, c);
                                const bool halfUp = f.isAnyOf({"8u_C1R"}) &&
                                                    isLargeInterior(x, y, dst.size(), mask, border);
                                return finished(f, sums(x, y, c), mask, halfUp);
                              }))
        << context << ", in place";
  }
}

TEST(Box, MatchesOnEveryShape) {
  const auto borders = everyBorder();
  forEachBorderedExport([&](const auto& f) {
    sweep(Steps::positive, {{1, 1}, {1, 40}, {3, 2}, {7, 9}, {18, 6}, {37, 11}},
          [&](const Shape& shape) {
            for (Size mask : {Size{1, 1}, {3, 3}, {5, 5}, {randomInt(1, 12), randomInt(1, 4)}}) {
              expectDefinition(f, shape, mask, borders[randomInt(0, std::ssize(borders) - 1)]);
            }
          });
  });
}

TEST(Box, MatchesUnderEveryBorder) {
  forEachBorderedExport([](const auto& f) {
    for (ZubBorderType border : everyBorder()) {
      expectDefinition(f, {{7, 5}}, {2, 2}, border);
      expectDefinition(f, {{9, 6}}, {4, 3}, border);
    }
  });
}

TEST(Box, MatchesUnderLargeMasks) {
  forEachBorderedExport([](const auto& f) {
    // 33x31 only just exceeds twice the 15x15 mask and so has an interior; 30x8 is larger than its
    // region in both directions and leaves none.
    expectDefinition(f, {{33, 31}}, {15, 15}, zubBorderMirror);
    expectDefinition(f, {{20, 3}}, {30, 8}, zubBorderMirror);
  });
  // Bytes on both sides of the change to wider lanes.
  for (Size mask : {Size{257, 1}, {1, 257}, {3, 86}, {17, 17}}) {
    // 257 * 255 = 65535 is the largest 16-bit value, so areas of 257 still fit, while 3x86 = 258
    // and 17x17 = 289 can exceed it.
    for (const auto& f : box8u) expectDefinition(f, {{21, 19}}, mask, zubBorderReplicate);
    for (const auto& f : sum8u) expectDefinition(f, {{21, 19}}, mask, zubBorderReplicate);
  }
}

template <class Mean>
void expectNearestQuotients(int area) {
  const Mean mean(area);
  for (int sum = 0; sum <= 255 * area; sum += 1) {
    // The cast keeps the whole sum only for areas up to 257, where 255 * area reaches 65535.
    const Vec<u16> sums = splat<u16>(u16(sum));
    // An odd area has no ties. For 9, a sum of 4 gives (4 + 4) / 9 = 0 and a sum of 5 gives (5 +
    // 4) / 9 = 1. FAIL returns at the first mismatch.
    if (lane<0>(mean({sums, sums})[0]) != (sum + area / 2) / area) FAIL() << sum << '/' << area;
  }
}

TEST(Box, IntegerDivisionRoundsEverySumToNearest) {
  for (int area = 3; area <= 257; area += 2) {
    expectNearestQuotients<box::OddMean>(area);
    if (box::SmallOddMean::serves(area)) expectNearestQuotients<box::SmallOddMean>(area);
  }
  // These pin the choice, so the loop above cannot pass by skipping SmallOddMean altogether.
  EXPECT_TRUE(box::SmallOddMean::serves(9));
  EXPECT_FALSE(box::SmallOddMean::serves(25));
}

TEST(Box, OnlySmallSquaresOfBytesIgnoreTheRoundingMode) {
  const auto meanRoundedUp = [](Roi mask) {
    BorderedImage<u8> src({{1, 1}}, 1, mask, zubBorderInMem);
    // One pixel is 1 and the rest are 0, so the true mean is 1/9 or 1/15. Rounding upwards turns
    // either into 1, which the 3x3 mask must not do.
    src.memory().generate([](Index x, Index y, int) { return x + y == 0; });
    u8 mean = 9;
    withRounding(mxcsr::roundUp, [&] { box8u[0].run(src, {&mean, 1}, mask); });
    return mean;
  };
  EXPECT_EQ(meanRoundedUp({3, 3}), 0);
  EXPECT_EQ(meanRoundedUp({3, 5}), 1);
}

TEST(Box, MeansOfInexactSumsSaturate) {
  for (const auto& f : box16u) {
    BorderedImage<u16> src({{2, 1}}, f.channels().count, {3, 1501}, zubBorderReplicate);
    // 4503 pixels of 65535 add up to 295104105, far beyond 2^24, so the sum may round and the mean
    // may miss by one. A mean that wrapped instead of saturating would land near 0.
    src.memory().fill(65535);
    const TestImage<u16> dst = src.memory();
    f.run(src, dst.view(), {3, 1501});
    EXPECT_TRUE(matchesWithin(1, dst, src.memory())) << f.name;
  }
}

TEST(Box, SumsOfBytesSaturate) {
  // A step of one byte lets a few thousand bytes stand for a mask of nine million pixels.
  constexpr int side = 3000;
  // 3000 * 3000 * 255 = 2295000000 exceeds INT_MAX. With four channels the last byte read lies at
  // 2999 * 4 + 3 + 2999 = 14998, within the 15000 here.
  const std::vector<u8> src(5 * side, 255);
  for (const auto& f : sum8u) {
    int size = 0;
    ASSERT_EQ(zubiSumWindowGetBufferSize({1, 1}, {side, side}, zubType8u, 4, &size), zubOk);
    const SparseBuffer buffer(size);
    // Moves in by 1499 rows of one byte and 1499 pixels, so the window begins at the first byte of
    // `src`.
    const u8* const centre = src.data() + (side - 1) / 2 * (1 + f.channels().count);
    s32 sums[4] = {};
    ASSERT_EQ(f.function(centre, 1, sums, 16, {1, 1}, {side, side}, zubBorderInMem, nullptr,
                         buffer.data()),
              zubOk);
    EXPECT_EQ(sums[0], INT_MAX) << f.name;
  }
}

TEST(Box, InPlaceReadsWithTheDestinationStep) {
  const TestImage<u16> image({{12, 9}}), same = image;
  u8 buffer[4096];
  // A source step of 2 cannot describe 12 pixels of 16 bits. As both pointers are equal, it must
  // give way to the destination's step and yield the same image as the call below.
  zubiFilterBoxBorder_16u_C1R(image.data(), 2, image.data(), image.step(), image.size(), {3, 3},
                              zubBorderMirror, nullptr, buffer);
  zubiFilterBoxBorder_16u_C1R(same.data(), same.step(), same.data(), same.step(), same.size(),
                              {3, 3}, zubBorderMirror, nullptr, buffer);
  EXPECT_TRUE(matches(image, same));
}

TEST(Box, InPlaceCutsThePiecesOfASeparateDestination) {
  // A mirrored mask two wide or high deepens the far strip, and the interior shrinks with it on
  // both roads: a piece's size chooses how its float sums are grouped. 8u C1 rounds its in-place
  // interior differently.
  forEachBorderedExport([]<class T, class Out>(const BorderedExport<T, Out>& f) {
    if constexpr (isOneOf<T, Out>) {
      if (!f.isMean() || f.isAnyOf({"8u_C1R"})) return;
      for (const Size size : {Size{6, 4}, {6, 7}, {14, 3}}) {
        for (const Size mask : {Size{2, 2}, {2, 3}, {4, 2}, {3, 3}}) {
          for (const ZubBorderType border :
               {ZubBorderType(zubBorderMirror), ZubBorderType(zubBorderMirror | zubBorderInMemLeft),
                ZubBorderType(zubBorderReplicate)}) {
            const BorderedImage<T> src({size}, f.channels().count, mask, border);
            const TestImage<T> dst({size}, f.channels().count);
            f.run(src, dst.view(), mask);
            // The separate call must come first, because this one overwrites the source.
            f.run(src, src.view(), mask);
            const int colours = f.channels().colours;
            EXPECT_TRUE(matches(
                dst,
                [&](Index x, Index y, int c) { return c < colours ? src(x, y, c) : dst(x, y, c); }))
                << f.name << ", " << size.width << 'x' << size.height << ", mask " << mask.width
                << 'x' << mask.height << ", border " << border;
          }
        }
      }
    }
  });
}

TEST(Box, ChecksArgumentsInOrder) {
  forEachBorderedExport([]<class T, class Out>(const BorderedExport<T, Out>& f) {
    SCOPED_TRACE(f.name);
    const T src[4] = {};
    Out dst[4] = {7};
    u8 buffer[1];
    const auto call = f.function;
    // These layouts report a null pointer or an empty mask ahead of bad border flags; the others
    // look at the flags first.
    const bool borderLast = f.isAnyOf({"_8u_C1R", "_8u32s_C1R", "_8u_AC4R", "_8u32s_AC4R",
                                       "_16u_AC4R", "_16u32f_AC4R", "_32f_C1R"});
    EXPECT_EQ(call(nullptr, 1, dst, 1, {1, 1}, {1, 1}, 0x106, src, buffer),
              borderLast ? zubErrNullPtr : zubErrBorder);
    EXPECT_EQ(call(src, 1, dst, 1, {1, 1}, {1, 0}, 0x04, src, buffer),
              borderLast ? zubErrMaskSize : zubErrBorder);
    EXPECT_EQ(call(src, 1, dst, 1, {1, 1}, {1, 1}, 0x70, src, buffer), zubErrBorder);
    // Many of these calls break two rules at once, so the status shows which check comes first:
    // pointers, steps, region, mask, then the border value.
    EXPECT_EQ(call(src, 0, nullptr, 1, {1, 1}, {1, 1}, 1, src, buffer), zubErrNullPtr);
    EXPECT_EQ(call(src, 0, dst, 1, {1, 1}, {1, 1}, 1, src, nullptr), zubErrNullPtr);
    EXPECT_EQ(call(src, 0, dst, 1, {0, 1}, {1, 1}, 1, src, buffer), zubErrStep);
    EXPECT_EQ(call(src, 1, dst, -1, {0, 1}, {1, 1}, 1, src, buffer), zubErrStep);
    EXPECT_EQ(call(src, 1, dst, 1, {1, 0}, {0, 1}, 1, src, buffer), zubErrSize);
    EXPECT_EQ(call(src, 1, dst, 1, {1, 1}, {0, 1}, 6, nullptr, buffer), zubErrMaskSize);
    EXPECT_EQ(call(src, 1, dst, 1, {1, 1}, {1, 1}, 0xF6, nullptr, buffer), zubErrNullPtr);
    EXPECT_EQ(call(src, 1, dst, 1, {1, 1}, {INT_MAX, INT_MAX}, 1, src, buffer), zubErrTooBig);
    EXPECT_EQ(dst[0], 7);
  });
}

TEST(Box, ReportsBufferSizes) {
  const struct {
    ZubRoiSize roi, mask;
    ZubDataType type;
    int channels, sizeOrStatus;
  } cases[] = {
      {{1, 1}, {1, 1}, zubType8u, 1, 124},
      {{20, 10}, {5, 3}, zubType16s, 1, 1712},
      {{20, 10}, {5, 3}, zubType16u, 4, 5456},
      {{640, 480}, {9, 9}, zubType32f, 1, 134768},
      {{4, 4}, {5, 5}, zubType32f, 1, 1096},
      {{100, 100}, {3, 3}, zubType16u, 1, 4896 + 896 + 512 + 16},
      {{100, 100}, {5, 5}, zubType16u, 1, 9984 + 1728 + 736 + 24},
      {{10, 10}, {2, 2}, zubType8u, 3, 1320 + 240 + 96 + 8},
      {{0, 1}, {0, 1}, zubType8u, 1, zubErrSize},
      {{1, 1}, {1, 0}, 3, 1, zubErrMaskSize},
      {{1, 1}, {1, 1}, zubType64f, 2, zubErrDataType},
      {{1, 1}, {1, 1}, zubType8u, 2, zubErrNumChannels},
      {{1 << 29, 100}, {3, 3}, zubType16u, 1, zubErrTooBig},
      {{INT_MAX, INT_MAX}, {INT_MAX, INT_MAX}, zubType32f, 4, zubErrTooBig},
  };
  // A positive entry is a size and expects status 0; a negative one is the status and expects
  // `size` to keep its -1. So 1712 means success with 1712, and zubErrSize means failure with -1.
  for (const auto& [roi, mask, type, channels, expected] : cases) {
    int size = -1;
    EXPECT_EQ(zubiFilterBoxBorderGetBufferSize(roi, mask, type, channels, &size),
              std::min(expected, 0));
    EXPECT_EQ(size, std::max(expected, -1));
  }
  EXPECT_EQ(zubiSumWindowGetBufferSize({0, 0}, {1, 1}, zubType8u, 1, nullptr), zubErrNullPtr);
}

TEST(Box, DoublesCheckArgumentsInOrder) {
  const f64 src[4] = {};
  f64 dst[2];
  EXPECT_EQ(zubiFilterBox_64f_C1R(src, 0, nullptr, 0, {0, 0}, {1, 1}, {}), zubErrNullPtr);
  EXPECT_EQ(zubiFilterBox_64f_C1R(src, 0, dst, 0, {1, 1}, {1, 0}, {}), zubErrSize);
  // Two results under three taps read 4 doubles, 32 bytes, and write 16, so steps of 31 and 15 are
  // one byte short.
  EXPECT_EQ(zubiFilterBox_64f_C1R(src, 31, dst, 16, {2, 1}, {3, 1}, {}), zubErrStep);
  EXPECT_EQ(zubiFilterBox_64f_C1R(src, 32, dst, 15, {2, 1}, {3, 1}, {}), zubErrStep);
  // 2^29 doubles take 2^32 bytes, a row length that would wrap to 0 in 32 bits and then fit any
  // step.
  EXPECT_EQ(zubiFilterBox_64f_C1R(src, 32, dst, 16, {1 << 29, 1}, {1, 1}, {}), zubErrStep);
  EXPECT_EQ(zubiFilterBox_64f_C1R(src, 32, dst, 16, {2, 1}, {3, 1}, {}), zubOk);
}

TEST(Box, RowsMayLieGigabytesApart) {
  // The last row starts 4 * 2^30 = 2^32 bytes in, beyond what an int offset can hold.
  constexpr int step = 1 << 30, rows = 5;
  const SparseBuffer memory(Index{step} * rows);
  const Image<f64> doubles = {reinterpret_cast<f64*>(memory.data()), step};
  const Image<u16> words = doubles.from(1, 0).as<u16>();
  for (int y = 0; y < rows; ++y) *doubles.row(y) = *words.row(y) = u16(10 * y);

  f64 mean = 0;
  // An anchor of 4 starts the mask at row 0: (0 + 10 + 20 + 30) / 4 = 15. The 3 extra bytes in the
  // step must be dropped to land on the rows.
  ASSERT_EQ(zubiFilterBox_64f_C1R(doubles.row(4), step + 3, &mean, 8, {1, 1}, {1, 4}, {0, 4}),
            zubOk);
  EXPECT_EQ(mean, 15);

  f32 sums[2] = {};
  u8 buffer[1024];
  ASSERT_EQ(zubiSumWindow_16u32f_C1R(words.row(1), step, sums, 4, {1, 2}, {1, 4}, zubBorderInMem,
                                     nullptr, buffer),
            zubOk);
  // The mask starts one row above its pixel, so the second result covers rows 1 to 4: 10 + 20 + 30
  // + 40.
  EXPECT_EQ(sums[1], 100);
}

}  // namespace
}  // namespace zub::test
