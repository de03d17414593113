// The direct 16s sums convert exact pair sums of products to float and add them to float cells in
// each path's order; these references spell the orders out cell by cell.
#include <cmath>

#include "support/sweep.hpp"
#include "support/test_image.hpp"
#include "zubip/convolution.h"

namespace zub::test {
namespace {

using Conv = ZubResult (*)(const s16*, int, ZubRoiSize, const s16*, int, ZubRoiSize, s16*, int, int,
                           ZubAlgType, u8*);

// The sum is exact in 64 bits, so the conversion to float is its only rounding. Four factors of
// -32768 give 2^31, one past the s32 range; the cap turns that into 2147483647, which as a float
// is 2^31 again. The most negative pair, 2 * -32768 * 32767, still fits.
f32 pairOf(s64 a, s64 b) { return f32(std::min<s64>(a + b, highestOf<s32>)); }

// Under the default rounding mode ties go to even, 2.5 to 2 and 3.5 to 4; what is left for the
// second step is the clamp to the s16 range.
s16 toShort(f32 value) { return roundAndSaturate<s16>(std::nearbyint(value)); }

struct Operands {
  TestImage<s16> f, g;
  // A column outside the image gives zero rather than being skipped, so edge taps keep their place
  // in the groups. Rows and kernel indices are not checked; callers must keep them in range.
  s64 product(Index x, Index y, Index i, Index j, int c) const {
    if (x < 0 || x >= f.width()) return 0;
    return s64(f(x, y, c)) * g(i, j, c);
  }
};

/// Full shape: image rows ascending; four pixels and wider fold tap groups from the left as
/// (cell + pair) + pair, the third tap of a last group of three alone; narrower images add each
/// product alone.
f32 fullCell(const Operands& o, Index x, Index y, int c) {
  const Index w = o.f.width(), h = o.f.height(), kw = o.g.width(), kh = o.g.height();
  f32 cell = 0;
  // These bounds keep both r inside the image and y - r inside the kernel. With h = 4, kh = 3 and
  // y = 5, only r = 3 remains, paired with kernel row 2.
  for (Index r = std::max<Index>(0, y - kh + 1); r <= std::min<Index>(h - 1, y); ++r) {
    const auto p = [&](Index t) { return o.product(x - t, r, t, y - r, c); };
    if (w < 4) {
      for (Index t = 0; t < kw; ++t) cell = cell + f32(p(t));
      continue;
    }
    Index b = 0;
    for (; b + 4 <= kw; b += 4) cell = (cell + pairOf(p(b), p(b + 1))) + pairOf(p(b + 2), p(b + 3));
    // For kw = 7 one group takes taps 0 to 3, then taps 4 and 5 go in as a pair and tap 6 alone.
    const Index rest = kw - b;
    if (rest == 1) cell = cell + f32(p(b));
    if (rest >= 2) cell = cell + pairOf(p(b), p(b + 1));
    if (rest == 3) cell = cell + f32(p(b + 2));
  }
  return cell;
}

/// One channel, valid shape, large kernels: per kernel row four partial sums.
f32 validOneCell(const Operands& o, Index x, Index y) {
  const Index kw = o.g.width(), kh = o.g.height();
  f32 cell = 0;
  for (Index j = 0; j < kh; ++j) {
    const auto p = [&](Index i) { return o.product(x + i, y + j, kw - 1 - i, kh - 1 - j, 0); };
    // The partial sums restart at zero in every kernel row, so a row is rounded on its own before
    // it meets the cell.
    f32 partial[4] = {0, 0, 0, 0};
    Index i = 0;
    for (; i + 16 <= kw; i += 16)
      for (int half = 0; half < 2; ++half)
        for (int l = 0; l < 4; ++l)
          partial[l] = partial[l] + pairOf(p(i + 8 * half + 2 * l), p(i + 8 * half + 2 * l + 1));
    // Taking a run clears its bit from kw - i, so each size is used at most once. For kw = 21,
    // taps 16 to 19 form the run of 4, filling partials 0 and 1, and tap 20 is left for partial 0.
    for (const int run : {8, 4, 2}) {
      if (((kw - i) & run) == 0) continue;
      for (int l = 0; l < run / 2; ++l)
        partial[l] = partial[l] + pairOf(p(i + 2 * l), p(i + 2 * l + 1));
      i += run;
    }
    if (i < kw) partial[0] = partial[0] + f32(p(i));
    // Float addition is not associative: folding 0 with 2 and 1 with 3 is part of the expected
    // result.
    cell = cell + ((partial[0] + partial[2]) + (partial[1] + partial[3]));
  }
  return cell;
}

/// Three and four channels, valid shape: one kernel row into a cell, short or grouped.
f32 validStep(const Operands& o, f32 cell, Index x, Index y, Index v, int c, bool shortForm,
              bool alone) {
  const Index kw = o.g.width(), kh = o.g.height();
  const auto p = [&](Index i) { return o.product(x + i, y + v, kw - 1 - i, kh - 1 - v, c); };
  // Takes precedence over shortForm: no pairs at all, and the row is summed from zero before the
  // cell is added.
  if (alone) {
    f32 sum = 0;
    for (Index i = 0; i < kw; ++i) sum = sum + f32(p(i));
    return sum + cell;
  }
  Index g = 0;
  // Leftover taps go in singly here, while the grouped form below pairs the first two. For kw = 3
  // that is ((0 + p0) + p1) + p2 against (cell + pair(p0, p1)) + p2.
  if (shortForm) {
    f32 sum = 0;
    for (; g + 4 <= kw; g += 4) sum = (sum + pairOf(p(g), p(g + 1))) + pairOf(p(g + 2), p(g + 3));
    for (; g < kw; ++g) sum = sum + f32(p(g));
    return sum + cell;
  }
  for (; g + 4 <= kw; g += 4) cell = (cell + pairOf(p(g), p(g + 1))) + pairOf(p(g + 2), p(g + 3));
  // g does not advance past this pair, so a rest of three passes this test and the next one.
  if (kw - g >= 2) cell = cell + pairOf(p(g), p(g + 1));
  if (kw - g == 3) cell = cell + f32(p(g + 2));
  if (kw - g == 1) cell = cell + f32(p(g));
  return cell;
}

// Picks the order of kernel rows and the form of each step from the output position. The last
// output row differs from the others, and there three and four channels differ from each other.
f32 validManyCell(const Operands& o, int channels, Index x, Index y, int c, Size out) {
  const Index kw = o.g.width(), kh = o.g.height();
  // The form depends on the number of outputs in the run as well as on the kernel width: with kw =
  // 2, ten outputs are grouped and nine are short.
  const auto shortOf = [&](Index outputs) { return channels == 3 && outputs + kw < 12; };
  f32 cell = 0;
  const bool lastRow = y == out.height - 1;
  if (!lastRow) {
    for (Index v = 0; v < kh; ++v) cell = validStep(o, cell, x, y, v, c, shortOf(out.width), false);
  } else if (channels == 3) {
    for (Index v = 0; v + 1 < kh; ++v)
      cell = validStep(o, cell, x, y, v, c, shortOf(out.width), false);
    const bool lastPixel = x == out.width - 1;
    // In the last kernel row the final pixel counts as a run of its own. With out.width = 12 and
    // kw = 9, the first eleven pixels give 11 + 9 = 20 and are grouped; the last gives 1 + 9 = 10
    // and is short.
    const Index outputs = out.width == 1 ? 1 : lastPixel ? 1 : out.width - 1;
    cell = validStep(o, cell, x, y, kh - 1, c, shortOf(outputs), false);
  } else {
    const bool alone = x == out.width - 1;
    // With four channels the last kernel row enters the cell first, ahead of rows 0 to kh - 2.
    cell = validStep(o, cell, x, y, kh - 1, c, false, alone);
    for (Index v = 0; v + 1 < kh; ++v) cell = validStep(o, cell, x, y, v, c, false, false);
  }
  return cell;
}

TEST(Conv, ShortOrders) {
  struct Case {
    const char* name;
    Conv conv;
    int channels;
  };
  const Case cases[] = {{"zubiConv_16s_C1R", zubiConv_16s_C1R, 1},
                        {"zubiConv_16s_C3R", zubiConv_16s_C3R, 3},
                        {"zubiConv_16s_C4R", zubiConv_16s_C4R, 4}};
  struct Shapes {
    Size image, kernel;
    ZubAlgType algType;
  };
  // Widths and heights are chosen to reach each branch of the references: images under four pixels
  // wide, every remainder of kw by four, and outputs on both sides of the short limit.
  const Shapes shapes[] = {
      {{3, 4}, {5, 3}, zubAlgDirect},
      {{4, 2}, {3, 5}, zubAlgDirect},
      {{7, 3}, {6, 2}, zubAlgDirect},
      {{9, 4}, {9, 2}, zubAlgDirect},
      {{40, 6}, {7, 3}, zubAlgDirect},
      {{40, 6}, {7, 3}, zubAlgShapeValid},
      {{5, 3}, {3, 2}, zubAlgShapeValid},
      {{12, 4}, {2, 3}, zubAlgShapeValid},
      {{13, 3}, {5, 1}, zubAlgShapeValid},
      {{11, 2}, {11, 2}, zubAlgShapeValid},
      {{20, 5}, {9, 3}, zubAlgShapeValid},
      {{9, 2}, {7, 2}, zubAlgShapeValid},
      // One channel, large kernels over small outputs.
      {{25, 24}, {21, 20}, zubAlgShapeValid},
      {{19, 30}, {17, 24}, zubAlgShapeValid},
      {{3, 402}, {1, 400}, zubAlgShapeValid},
      {{17, 30}, {15, 27}, zubAlgShapeValid},
  };
  // Sums reach 2^31, where a float step is 256; this divisor leaves results of some 2^15 whose
  // halves show the grouping.
  const int divisor = 65537;
  for (const Case& c : cases)
    for (const Shapes& s : shapes) {
      const bool valid = (s.algType & zubAlgShapeValid) != 0;
      // The one-channel valid shape of small kernels runs through the general filter.
      if (c.channels == 1 && valid && s.kernel.width * s.kernel.height < 400) continue;
      // Kernels of 400 taps and more are there for validOneCell; {1, 400} sits exactly on the
      // limit.
      if (c.channels != 1 && s.kernel.width * s.kernel.height >= 400) continue;
      SCOPED_TRACE(testing::Message()
                   << c.name << " image " << s.image.width << "x" << s.image.height << " kernel "
                   << s.kernel.width << "x" << s.kernel.height);
      const Shape shape{Roi(s.image), {.padded = true, .oddBytes = true}};
      Operands o{TestImage<s16>(shape, c.channels),
                 TestImage<s16>(shape.resized(s.kernel), c.channels)};
      o.f.generate([](Index, Index, int) { return s16(randomInt(-32768, 32767)); });
      o.g.generate([](Index, Index, int) { return s16(randomInt(-32768, 32767)); });
      const Size out =
          valid ? Size{s.image.width - s.kernel.width + 1, s.image.height - s.kernel.height + 1}
                : Size{s.image.width + s.kernel.width - 1, s.image.height + s.kernel.height - 1};
      TestImage<s16> dst(shape.resized(out), c.channels);
      int size = 0;
      ASSERT_EQ(
          zubiConvGetBufferSize(o.f.size(), o.g.size(), zubType16s, c.channels, s.algType, &size),
          zubOk);
      std::vector<u8> buffer(size);
      ASSERT_EQ(c.conv(o.f.data(), o.f.step(), o.f.size(), o.g.data(), o.g.step(), o.g.size(),
                       dst.data(), dst.step(), divisor, s.algType, buffer.data()),
                zubOk);
      // Multiplying by the rounded reciprocal can differ from dividing in the last bit, so the
      // reference scales this way too.
      const f32 inverse = 1.0f / f32(divisor);
      EXPECT_TRUE(matches(dst, [&](Index x, Index y, int ch) {
        const f32 cell = !valid            ? fullCell(o, x, y, ch)
                         : c.channels == 1 ? validOneCell(o, x, y)
                                           : validManyCell(o, c.channels, x, y, ch, out);
        return toShort(cell * inverse);
      }));
    }
}

}  // namespace
}  // namespace zub::test
