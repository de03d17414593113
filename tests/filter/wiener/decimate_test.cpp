// Decimation against its weighted sums, with exactly the margins that the weights reach.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/sweep.hpp"
#include "support/test_image.hpp"
#include "zubip/decimate.h"

namespace zub::test {
namespace {

// The weights of one output line in 256ths. `first` is the offset of the first weight's source
// line from the start of the group, so it is negative where the weights reach back into earlier
// lines.
struct Weights {
  int first;
  std::vector<int> weight;
};

// Each group of q source lines gives p output lines, and `phases` holds one set of weights for
// each of those p lines.
struct Fraction {
  ZubFraction code;
  int p, q;
  std::vector<Weights> phases;

  // The search starts at 0, so the result is never positive and `before` can negate it into a
  // margin.
  int firstLine() const {
    int first = 0;
    for (const Weights& w : phases) first = std::min(first, w.first);
    return first;
  }
  int lastLine() const {
    int last = 0;
    for (const Weights& w : phases) last = std::max(last, w.first + int(w.weight.size()) - 1);
    return last;
  }
  /// The lines that the groups of a source length reach before and after it.
  Index before(Index n) const { return n < q ? 0 : -firstLine(); }
  Index after(Index n) const { return n < q ? 0 : std::max<Index>(0, lastLine() - q + 1 - n % q); }
};

// The weights of each phase sum to 256, so a flat image keeps its value. MakesWholeGroupsOnly
// picks entries by index, so their order matters.
const std::vector<Fraction> fractions = {
    {zubFraction1_2, 1, 2, {{-4, {2, -6, -15, 33, 114, 114, 33, -15, -6, 2}}}},
    {zubFraction3_4,
     3,
     4,
     {{-3, {2, -15, 22, 187, 81, -23, 2}},
      {-2, {1, -4, -14, 145, 145, -14, -4, 1}},
      {0, {2, -23, 81, 187, 22, -15, 2}}}},
    {zubFraction2_3,
     2,
     3,
     {{-3, {2, -18, 27, 163, 102, -16, -5, 1}}, {-2, {1, -5, -16, 102, 163, 27, -18, 2}}}},
    {zubFraction7_10,
     7,
     10,
     {{-3, {3, -17, 25, 171, 94, -20, -1, 1}},
      {-2, {1, -5, -15, 119, 160, 7, -13, 2}},
      {0, {2, -21, 46, 180, 70, -22, 1}},
      {1, {2, -9, -6, 141, 141, -6, -9, 2}},
      {3, {1, -22, 70, 180, 46, -21, 2}},
      {4, {2, -13, 7, 160, 119, -15, -5, 1}},
      {5, {1, -1, -20, 94, 171, 25, -17, 3}}}},
    {zubFraction3_5,
     3,
     5,
     {{-4, {1, -2, -18, 49, 151, 92, -10, -9, 2}},
      {-2, {2, -9, -10, 92, 151, 49, -18, -2, 1}},
      {0, {1, -16, 13, 130, 130, 13, -16, 1}}}},
};

using Decimate = ZubResult (*)(const u8*, int, ZubRoiSize, u8*, int, ZubFraction);

struct Direction {
  const char* name;
  Decimate f;
  bool rows;  ///< Whether the row form, which shortens each row.
};
// The column form comes first and the row form second; MakesWholeGroupsOnly relies on these
// positions.
const Direction directions[] = {{NAMED(zubiDecimateFilterColumn_8u_C1R), false},
                                {NAMED(zubiDecimateFilterRow_8u_C1R), true}};

u8 decimated(const Fraction& fraction, Index line, const std::function<int(Index)>& sourceAt) {
  const Weights& w = fraction.phases[line % fraction.p];
  const Index start = line / fraction.p * fraction.q + w.first;
  int sum = 0;
  for (std::size_t i = 0; i < w.weight.size(); ++i) sum += w.weight[i] * sourceAt(start + Index(i));
  // Adding 128 before the shift rounds halves up. Negative weights can push the sum below 0 or
  // above 255 * 256, hence the clamp.
  return u8(std::clamp((sum + 128) >> 8, 0, 255));
}

/// Decimates a region of `shape`, whose memory has just the margins that the weights reach.
void expectDefinition(const Direction& d, const Fraction& fraction, const Shape& shape,
                      const std::function<int(Index, Index)>& valueAt = nullptr) {
  // The length along the shortened direction; the other dimension passes through unchanged.
  const Index n = d.rows ? shape.size.width : shape.size.height;
  const Index before = fraction.before(n), after = fraction.after(n);
  const Size memory = d.rows ? Size{n + before + after, shape.size.height}
                             : Size{shape.size.width, n + before + after};
  TestImage<u8> src(shape.resized(memory));
  // `valueAt` gets coordinates of the whole memory, margins included, not of the region.
  if (valueAt) src.generate([&](Index x, Index y, int) { return valueAt(x, y); });
  const Index length = n / fraction.q * fraction.p;
  const Size dstSize = d.rows ? Size{length, shape.size.height} : Size{shape.size.width, length};
  // With no whole group the result is empty. The image then still has one line, which must keep
  // its old contents.
  const TestImage<u8> dst(
      shape.resized({std::max<Index>(dstSize.width, 1), std::max<Index>(dstSize.height, 1)}));
  const TestImage<u8> before_ = dst;

  const u8* region = d.rows ? src.address(before, 0) : src.address(0, before);
  ASSERT_EQ(d.f(region, src.step(), shape.size, dst.data(), dst.step(), fraction.code), zubOk);
  EXPECT_TRUE(
      matchesWithin(0, dst,
                    [&](Index x, Index y, int) -> int {
                      // Anything beyond the whole groups has to stay as it was before the call.
                      if (x >= dstSize.width || y >= dstSize.height) return before_(x, y);
                      if (d.rows)
                        return decimated(fraction, x, [&](Index i) { return src(before + i, y); });
                      return decimated(fraction, y, [&](Index i) { return src(x, before + i); });
                    }))
      << d.name << ", fraction " << fraction.p << '/' << fraction.q;
}

TEST(Decimate, MatchesTheWeightsOnEveryShape) {
  for (const Direction& d : directions) {
    for (const Fraction& fraction : fractions) {
      // Small sizes fall short of a whole group for some fractions, such as 9 lines for 7/10, and
      // others leave a remainder.
      sweep(Steps::positive,
            {{1, 1}, {2, 3}, {9, 9}, {11, 7}, {19, 5}, {35, 13}, {50, 21}, {83, 40}},
            [&](const Shape& shape) { expectDefinition(d, fraction, shape); });
    }
  }
}

TEST(Decimate, SaturatesBothWays) {
  for (const Direction& d : directions) {
    for (const Fraction& fraction : fractions) {
      // One line in seven differs from the rest. For 1/2, a lone 255 under the weight -15 sums to
      // -3825, which clamps to 0; a lone 0 there among 255s gives 69105, or 270 after rounding,
      // which clamps to 255.
      const auto spike = [&](u8 spot, u8 background) {
        return [=](Index x, Index y) { return (d.rows ? x : y) % 7 == 3 ? spot : background; };
      };
      expectDefinition(d, fraction, {{60, 40}}, spike(255, 0));
      expectDefinition(d, fraction, {{60, 40}}, spike(0, 255));
      // A flat image must come out unchanged at lengths that leave a remainder: (77 * 256 + 128)
      // >> 8 is 77.
      expectDefinition(d, fraction, {{41, 29}}, [](Index, Index) { return 77; });
    }
  }
}

TEST(Decimate, RoundsHalvesUp) {
  // Halving two pixels: the weights of pixels -4, -1 and 0 are 2, 33 and 114.
  struct Case {
    u8 farLeft, left, centre;
    u8 expected;
  };
  // A sum of 384 is exactly one and a half: 384 + 128 = 512 shifts to 2, while 383 + 128 = 511
  // shifts to 1.
  for (const Case c : {Case{21, 0, 3, 2}, Case{4, 1, 3, 1}}) {  // sums 384 and 383
    u8 row[10] = {c.farLeft, 0, 0, c.left, c.centre};
    u8 out = 0;
    // The ten weights reach from pixel -4 to pixel 5, which is the whole of `row` when the region
    // starts at its fifth element.
    ASSERT_EQ(zubiDecimateFilterRow_8u_C1R(row + 4, 10, {2, 1}, &out, 1, zubFraction1_2), zubOk);
    EXPECT_EQ(out, c.expected);
  }
}

TEST(Decimate, ChecksInOrder) {
  u8 pixels[64] = {}, dst[64] = {};
  const u8* src = pixels + 8;
  struct Case {
    const u8* src;
    int srcStep;
    ZubRoiSize size;
    u8* dst;
    int dstStep;
    ZubFraction fraction;
    ZubResult expected;
  };
  // Later faults are left in the earlier cases, so the codes prove the order: pointers, steps,
  // size, then fraction.
  const Case cases[] = {
      {nullptr, 8, {2, 2}, dst, 8, 0, zubErrNullPtr},
      {src, 8, {2, 2}, nullptr, 8, 9, zubErrNullPtr},
      {src, 0, {0, 2}, dst, 8, 9, zubErrStep},
      {src, 8, {0, 2}, dst, 0, 9, zubErrStep},
      {src, 8, {0, 2}, dst, 8, 9, zubErrSize},
      {src, 8, {2, 0}, dst, 8, 0, zubErrSize},
      {src, 8, {2, 2}, dst, 8, 5, zubErrDecimation},
      {src, 8, {2, 2}, dst, 8, -1, zubErrDecimation},
  };
  for (const Direction& d : directions) {
    for (const Case& c : cases) {
      EXPECT_EQ(d.f(c.src, c.srcStep, c.size, c.dst, c.dstStep, c.fraction), c.expected) << d.name;
    }
  }
  EXPECT_TRUE(std::all_of(dst, dst + 64, [](u8 v) { return v == 0; }));
}

TEST(Decimate, MakesWholeGroupsOnly) {
  // No whole group: nothing is read or written, and the call succeeds.
  const GuardedBuffer nothing(1);
  // The pointer is one past the end of the buffer, so even the region's first pixel lies outside
  // it.
  const u8* unreadable = nothing.data() + 1;
  u8 dst = 7;
  EXPECT_EQ(zubiDecimateFilterColumn_8u_C1R(unreadable, 1, {1, 9}, &dst, 1, zubFraction7_10),
            zubOk);
  EXPECT_EQ(zubiDecimateFilterRow_8u_C1R(unreadable, 1, {1, 1}, &dst, 1, zubFraction1_2), zubOk);
  EXPECT_EQ(dst, 7);
  expectDefinition(directions[1], fractions[4], {{7, 2}});   // 3/5 of 7 is 3
  expectDefinition(directions[1], fractions[3], {{19, 2}});  // 7/10 of 19 is 7
  expectDefinition(directions[0], fractions[1], {{5, 11}});  // 3/4 of 11 rows is 6
}

}  // namespace
}  // namespace zub::test
