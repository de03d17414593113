// The minimum and maximum filters against their definition, their checks and their buffer sizes.
#include <climits>
#include <cmath>

#include "bordered_exports.hpp"

namespace zub::test {
namespace {

// Checks the minimum and maximum border exports against a direct fold of each window, and covers
// fold order for floats, the anchor of even masks, argument checks and buffer sizes. Each table
// mixes both directions, and extremumOf asks the export which one it is. The shape, border and
// mask tests pass through expectDefinition, which runs the export on a bordered source and
// compares every pixel. Results for NaN and signed zeros depend on operand order, so the reference
// fixes that order and a separate test spells out the outcomes.
template <class T>
using ExtremumExport = BorderedRankExport<T>;

template <class T>
using Layouts = std::vector<ExtremumExport<T>>;

const Layouts<u8> extrema8u = {
    {NAMED(zubiFilterMaxBorder_8u_C1R)}, {NAMED(zubiFilterMaxBorder_8u_C3R)},
    {NAMED(zubiFilterMaxBorder_8u_C4R)}, {NAMED(zubiFilterMaxBorder_8u_AC4R)},
    {NAMED(zubiFilterMinBorder_8u_C1R)}, {NAMED(zubiFilterMinBorder_8u_C3R)},
    {NAMED(zubiFilterMinBorder_8u_C4R)}, {NAMED(zubiFilterMinBorder_8u_AC4R)}};
const Layouts<u16> extrema16u = {
    {NAMED(zubiFilterMaxBorder_16u_C1R)}, {NAMED(zubiFilterMaxBorder_16u_C3R)},
    {NAMED(zubiFilterMaxBorder_16u_C4R)}, {NAMED(zubiFilterMaxBorder_16u_AC4R)},
    {NAMED(zubiFilterMinBorder_16u_C1R)}, {NAMED(zubiFilterMinBorder_16u_C3R)},
    {NAMED(zubiFilterMinBorder_16u_C4R)}, {NAMED(zubiFilterMinBorder_16u_AC4R)}};
const Layouts<s16> extrema16s = {
    {NAMED(zubiFilterMaxBorder_16s_C1R)}, {NAMED(zubiFilterMaxBorder_16s_C3R)},
    {NAMED(zubiFilterMaxBorder_16s_C4R)}, {NAMED(zubiFilterMaxBorder_16s_AC4R)},
    {NAMED(zubiFilterMinBorder_16s_C1R)}, {NAMED(zubiFilterMinBorder_16s_C3R)},
    {NAMED(zubiFilterMinBorder_16s_C4R)}, {NAMED(zubiFilterMinBorder_16s_AC4R)}};
// Unlike the median, the float filters are tested in all four layouts.
const Layouts<f32> extrema32f = {
    {NAMED(zubiFilterMaxBorder_32f_C1R)}, {NAMED(zubiFilterMaxBorder_32f_C3R)},
    {NAMED(zubiFilterMaxBorder_32f_C4R)}, {NAMED(zubiFilterMaxBorder_32f_AC4R)},
    {NAMED(zubiFilterMinBorder_32f_C1R)}, {NAMED(zubiFilterMinBorder_32f_C3R)},
    {NAMED(zubiFilterMinBorder_32f_C4R)}, {NAMED(zubiFilterMinBorder_32f_AC4R)}};

// The check is called with exports of four pixel types, so it must be a generic callable.
template <class Check>
void forEachExport(Check check) {
  const auto each = [&](const auto&... tables) { (std::ranges::for_each(tables, check), ...); };
  each(extrema8u, extrema16u, extrema16s, extrema32f);
}

/// The fold of the window in image order, with the rule of the vector instructions for floats.
template <class T>
T extremumOf(const ExtremumExport<T>& f, const BorderedImage<T>& src, Index x, Index y, int c,
             Size mask) {
  // Rounding down puts the extra element of an even side to the right or below. A width of 2
  // covers x and x + 1, and a width of 4 covers x - 1 to x + 2. Odd sides stay centred.
  const Index left = (mask.width - 1) / 2, top = (mask.height - 1) / 2;
  // This zero never enters the fold, because the first row replaces it.
  T result{};
  for (Index j = 0; j < mask.height; ++j) {
    T row = src(x - left, y - top + j, c);
    for (Index i = 1; i < mask.width; ++i) {
      const T next = src(x - left + i, y - top + j, c);
      // On a tie or a NaN the later element wins. std::max and std::min would keep the first one
      // instead, so they cannot replace these expressions for floats.
      row = f.isMax() ? (row > next ? row : next) : (row < next ? row : next);
    }
    // Each row is folded on its own before the rows are combined from top to bottom, and floats
    // can tell the difference. For the maximum of rows {1, 2} and {NaN, 0} the rows give 2 and 0,
    // hence 2. One running fold would pass through NaN and end at 0.
    result = j == 0      ? row
             : f.isMax() ? (result > row ? result : row)
                         : (result < row ? result : row);
  }
  return result;
}

// No shape is skipped here. These exports accept steps that are not a multiple of the element
// size, as the calls with a step of 1 in the argument test show.
template <class T>
void expectDefinition(const ExtremumExport<T>& f, const Shape& shape, Size mask,
                      ZubBorderType border) {
  const Channels channels = f.channels();
  const BorderedImage<T> src(shape, channels.count, mask, border);
  const TestImage<T> before(shape, channels.count), dst = before;
  f.run(src, dst.view(), mask);
  ASSERT_TRUE(matches(dst,
                      [&](Index x, Index y, int c) {
                        return c < channels.colours ? extremumOf(f, src, x, y, c, mask)
                                                    : before(x, y, c);
                      }))
      << f.name << ", mask " << mask.width << 'x' << mask.height << ", border " << border;
}

TEST(MinMax, MatchesOnEveryShape) {
  const auto borders = everyBorder();
  forEachExport([&](const auto& f) {
    sweep(
        Steps::any, {{1, 1}, {1, 40}, {3, 2}, {7, 9}, {18, 6}, {37, 11}, {70, 3}},
        [&](const Shape& shape) {
          // Even sides are allowed. The random mask goes up to 20x6, so it can be larger than the
          // smaller shapes.
          for (Size mask :
               {Size{1, 1}, {3, 3}, {5, 5}, {2, 2}, {3, 2}, {randomInt(1, 20), randomInt(1, 6)}}) {
            expectDefinition(f, shape, mask, borders[randomInt(0, std::ssize(borders) - 1)]);
          }
        });
  });
}

TEST(MinMax, MatchesUnderEveryBorder) {
  forEachExport([](const auto& f) {
    for (ZubBorderType border : everyBorder()) {
      for (Size mask : {Size{2, 2}, {2, 3}, {3, 2}, {4, 3}, {1, 5}, {5, 1}}) {
        expectDefinition(f, {{7, 5}}, mask, border);
      }
      expectDefinition(f, {{3, 3}}, {2, 2}, border);
      // The mask reaches 14 columns left, 15 right, 3 rows up and 4 down. The window of the last
      // row runs to row 6 of a three-row image, so the border has to supply more rows than the
      // image has.
      expectDefinition(f, {{20, 3}}, {30, 8}, border);
    }
  });
}

TEST(MinMax, ThreeByThreeRowsEndingOnAVector) {
  // Integer 3x3 windows read the next vector of the rows ahead while it lies within them.
  forEachExport([](const auto& f) {
    // With a 3x3 mask, a row of 17 has 15 windows that lie inside it and a row of 18 has 16. The
    // list thus passes a multiple of 16 both in pixels and in inner windows.
    for (Index width : {15, 16, 17, 18, 31, 32, 33, 34}) {
      expectDefinition(f, {{width, 5}}, {3, 3}, zubBorderReplicate);
      expectDefinition(f, {{width, 4}}, {3, 3}, zubBorderInMem);
    }
  });
}

TEST(MinMax, MatchesUnderLargeMasks) {
  // Tall masks fold integer columns in blocks, with a partial block at the bottom.
  forEachExport([](const auto& f) {
    expectDefinition(f, {{21, 30}}, {3, 9}, zubBorderReplicate);
    // An even mask of 6 reaches 2 pixels left and up but 3 right and down, so the memory around
    // the region is read unevenly.
    expectDefinition(f, {{13, 27}}, {6, 6}, zubBorderInMem);
  });
  for (const auto& f : extrema8u) {
    // On the 45x43 image the 17x40 mask reaches 19 rows up and 20 down, so only rows 19 to 22 have
    // windows that stay inside vertically. The 40x17 mask does the same for columns 19 to 24.
    for (Size mask : {Size{15, 15}, {17, 40}, {40, 17}}) {
      expectDefinition(f, {{45, 43}}, mask, zubBorderReplicate);
      // This border takes the rows above from memory and mirrors the other sides, so one tall
      // window can draw on both sources.
      expectDefinition(f, {{45, 43}}, mask, zubBorderMirror | zubBorderInMemTop);
    }
  }
}

TEST(MinMax, FloatsFoldInImageOrder) {
  const f32 nan = std::nanf("");
  // Filters the single middle pixel of a row. Three elements and a width of 3 make the window the
  // whole row. The status uses EXPECT_EQ because a fatal assertion cannot stand in a function that
  // returns a value.
  const auto filtered = [&](bool isMax, std::vector<f32> row, Roi mask) {
    const TestImage<f32> src({{Index(row.size()), 1}}, 1, row);
    f32 dst = 0;
    u8 buffer[4096];
    const auto f = isMax ? zubiFilterMaxBorder_32f_C1R : zubiFilterMinBorder_32f_C1R;
    EXPECT_EQ(f(src.data() + row.size() / 2, 4, &dst, 4, {1, 1}, mask, zubBorderInMem, 0, buffer),
              zubOk);
    return dst;
  };
  // 1 > NaN is false and gives NaN, then NaN > 2 is false and gives 2. A NaN survives only as the
  // last operand, as in the next line.
  EXPECT_EQ(filtered(true, {1, nan, 2}, {3, 1}), 2);
  EXPECT_TRUE(std::isnan(filtered(true, {1, 2, nan}, {3, 1})));
  EXPECT_EQ(filtered(true, {nan, 1, 0.5f}, {3, 1}), 1);
  // The minimum is 2 and not 1, because the NaN displaces the 1 before 2 is compared.
  EXPECT_EQ(filtered(false, {1, nan, 2}, {3, 1}), 2);
  // Neither zero is greater than the other, so the second one, -0, is kept, and it then beats -1.
  // The minimum below keeps its second zero in the same way.
  EXPECT_TRUE(std::signbit(filtered(true, {0.0f, -0.0f, -1}, {3, 1})));
  EXPECT_FALSE(std::signbit(filtered(false, {-0.0f, 0.0f, 1}, {3, 1})));
}

TEST(MinMax, EvenMasksReachRightAndDown) {
  // Each pixel equals x + 10 * y, so a result tells which position it came from.
  const TestImage<u8> src({{4, 3}}, 1, {0, 1, 2, 3, 10, 11, 12, 13, 20, 21, 22, 23});
  u8 buffer[4096];
  for (bool isMax : {true, false}) {
    const TestImage<u8> dst({{4, 3}});
    const auto f = isMax ? zubiFilterMaxBorder_8u_C1R : zubiFilterMinBorder_8u_C1R;
    ASSERT_EQ(f(src.data(), src.step(), dst.data(), dst.step(), {4, 3}, {2, 2}, zubBorderReplicate,
                0, buffer),
              zubOk);
    EXPECT_TRUE(matches(dst, [&](Index x, Index y, int) {
      // The 2x2 window starts at its own pixel, which is therefore the minimum. The maximum is the
      // pixel one right and one down, clamped by replication: 11 at (0, 0) and 23 at (3, 2).
      return isMax ? std::min<Index>(x + 1, 3) + 10 * std::min<Index>(y + 1, 2) : x + 10 * y;
    }));
  }
}

TEST(MinMax, ChecksArgumentsInOrder) {
  forEachExport([]<class T>(const ExtremumExport<T>& f) {
    SCOPED_TRACE(f.name);
    const T src[4] = {};
    T dst[4] = {T(7)};
    u8 buffer[1];
    const bool takesPointer = f.channels().count > 1;
    // The region is empty too, but the null source is reported first. The following calls show the
    // region checked before the mask, and the mask before the border.
    EXPECT_EQ(f.call(nullptr, 1, dst, 1, {0, 1}, {1, 1}, 1, src, buffer), zubErrNullPtr);
    EXPECT_EQ(f.call(src, 1, dst, 1, {1, 1}, {1, 1}, 1, src, nullptr), zubErrNullPtr);
    EXPECT_EQ(f.call(src, 1, dst, 1, {0, 1}, {0, 1}, 1, src, buffer), zubErrSize);
    EXPECT_EQ(f.call(src, 1, dst, 1, {1, 1}, {0, 3}, 300, src, buffer), zubErrMaskSize);
    for (ZubBorderType border : {0x00, 0x70, 0x02, 0x04, 0x07, 0x100, -1}) {
      EXPECT_EQ(f.call(src, 1, dst, 1, {1, 1}, {1, 1}, border, src, buffer), zubErrBorder);
    }
    // Border values 0xF6 and 6 are both accepted. Multi-channel exports refuse a null border value
    // pointer with either, while one-channel exports succeed.
    EXPECT_EQ(f.call(src, 1, dst, 1, {1, 1}, {1, 1}, 0xF6, nullptr, buffer),
              takesPointer ? zubErrNullPtr : zubOk);
    EXPECT_EQ(f.call(src, 1, dst, 1, {1, 1}, {1, 1}, 6, nullptr, buffer),
              takesPointer ? zubErrNullPtr : zubOk);
    // One-channel exports have written dst by now. The others failed in every call and must have
    // left it alone.
    if (takesPointer) {
      EXPECT_EQ(dst[0], T(7));
    }
  });
}

TEST(MinMax, SizesTheBufferByItsFormula) {
  // Asks through the minimum query, while the maximum query is exercised by the direct calls
  // below.
  const auto query = [](Roi roi, Roi mask, ZubDataType type, int channels) {
    int size = -1;
    const ZubResult status = zubiFilterMinBorderGetBufferSize(roi, mask, type, channels, &size);
    return status == zubOk ? size : status;
  };
  EXPECT_EQ(query({100, 100}, {3, 3}, zubType8u, 1), 768);
  EXPECT_EQ(query({100, 100}, {3, 3}, zubType32f, 1), 2624);
  EXPECT_EQ(query({640, 480}, {5, 5}, zubType8u, 1), 7136);
  EXPECT_EQ(query({10, 10}, {15, 3}, zubType8u, 1), 448);
  EXPECT_EQ(query({2, 2}, {2, 2}, zubType8u, 1), 160);
  EXPECT_EQ(query({100, 50}, {5, 3}, zubType8u, 3), 1984);
  EXPECT_EQ(query({5, 4}, {3, 3}, zubType8u, 4), 256);
  EXPECT_EQ(query({1, 1}, {1, 1}, zubType8u, 2), zubErrNumChannels);
  EXPECT_EQ(query({1, 1}, {1, 1}, ZubDataType(19), 4), zubErrDataType);
  EXPECT_EQ(query({1, 1}, {1, 1}, zubType64f, 1), zubErrDataType);
  // Region and mask are both invalid here, and the region is reported.
  EXPECT_EQ(query({0, 1}, {0, 1}, zubType8u, 1), zubErrSize);
  EXPECT_EQ(query({1, 1}, {1, 0}, zubType8u, 1), zubErrMaskSize);
  EXPECT_EQ(zubiFilterMaxBorderGetBufferSize({1, 1}, {1, 1}, zubType8u, 1, nullptr), zubErrNullPtr);

  // Formulas that wrap in 32 bits are refused, and the output is left alone.
  int size = -1;
  // The mask alone has 70000 * 70000 = 4,900,000,000 elements, which is more than 32 bits can
  // hold.
  EXPECT_EQ(zubiFilterMaxBorderGetBufferSize({1, 1}, {70000, 70000}, zubType32f, 4, &size),
            zubErrTooBig);
  // Here the region is the large part: 60000 * 60000 = 3,600,000,000 pixels is beyond a signed
  // 32-bit int.
  EXPECT_EQ(zubiFilterMaxBorderGetBufferSize({60000, 60000}, {3, 20000}, zubType8u, 1, &size),
            zubErrTooBig);
  // Both failing calls share this variable, so the check covers the two of them.
  EXPECT_EQ(size, -1);
}

}  // namespace
}  // namespace zub::test
