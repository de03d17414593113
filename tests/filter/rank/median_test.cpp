// The bordered median against its definition, in place, its checks and its buffer sizes.
#include <bit>
#include <climits>
#include <cmath>

#include "bordered_exports.hpp"
#include "filter/rank/sort_area.hpp"

namespace zub::test {
namespace {

// Compares the bordered median exports with a reference that sorts each window, and pins down
// signed zeros, NaN operands, argument checks and buffer sizes. Tables of exports go through
// forEachExport, which hands each entry to a generic check. The shape, border and mask tests then
// call expectDefinition, which builds a bordered source, runs the export and compares every pixel
// with windowMedian. One-channel exports run a second time in place, with the first result as the
// expectation. The float tests with NaN or signed zeros carry their own expectations, because
// sorting cannot order such values.
template <class T>
using MedianExport = BorderedRankExport<T>;

template <class T>
using Layouts = std::vector<MedianExport<T>>;

const Layouts<u8> medians8u = {{NAMED(zubiFilterMedianBorder_8u_C1R)},
                               {NAMED(zubiFilterMedianBorder_8u_C3R)},
                               {NAMED(zubiFilterMedianBorder_8u_C4R)},
                               {NAMED(zubiFilterMedianBorder_8u_AC4R)}};
const Layouts<u16> medians16u = {{NAMED(zubiFilterMedianBorder_16u_C1R)},
                                 {NAMED(zubiFilterMedianBorder_16u_C3R)},
                                 {NAMED(zubiFilterMedianBorder_16u_C4R)},
                                 {NAMED(zubiFilterMedianBorder_16u_AC4R)}};
const Layouts<s16> medians16s = {{NAMED(zubiFilterMedianBorder_16s_C1R)},
                                 {NAMED(zubiFilterMedianBorder_16s_C3R)},
                                 {NAMED(zubiFilterMedianBorder_16s_C4R)},
                                 {NAMED(zubiFilterMedianBorder_16s_AC4R)}};
// Float medians come in one layout here, and the size query below likewise refuses zubType32f with
// three channels.
const Layouts<f32> medians32f = {{NAMED(zubiFilterMedianBorder_32f_C1R)}};

// The comma fold visits the tables in argument order and instantiates the check once for each
// pixel type, so the check has to be generic. The algorithm takes it by value for every table, so
// state held inside the check does not carry over from one table to the next.
template <class Check>
void forEachExport(Check check) {
  const auto each = [&](const auto&... tables) { (std::ranges::for_each(tables, check), ...); };
  each(medians8u, medians16u, medians16s, medians32f);
}

/// The plain definition: sort the window and take its middle.
template <class T>
T medianOf(std::vector<T> values) {
  // Sorting with < needs a consistent order, so a float window that reaches this line must not
  // contain NaN.
  std::ranges::sort(values);
  // Odd masks give an odd count, so this is the exact middle: nine values give index 4. The window
  // must not be empty.
  return values[values.size() / 2];
}

// Gathers the window in row order around its centre. A width of 3 at x = 0 reads columns -1, 0 and
// 1, so src has to answer for coordinates outside the region according to its border.
template <class T>
T windowMedian(const BorderedImage<T>& src, Index x, Index y, int c, Size mask) {
  std::vector<T> values;
  for (Index j = 0; j < mask.height; ++j) {
    for (Index i = 0; i < mask.width; ++i) {
      values.push_back(src(x - mask.width / 2 + i, y - mask.height / 2 + j, c));
    }
  }
  return medianOf(values);
}

// A callable, so the list is built when a test asks for it and not during static initialisation.
// It limits the median to two kinds of border, while the minimum and maximum tests call
// everyBorder() without a list.
const auto medianBorders = [] { return everyBorder({zubBorderReplicate, zubBorderConstant}); };

// Runs one export on one shape, mask and border and checks the whole destination. A mismatch
// leaves only this call, so the remaining combinations still run.
template <class T>
void expectDefinition(const MedianExport<T>& f, const Shape& shape, Size mask,
                      ZubBorderType border) {
  const Channels channels = f.channels();
  // One-channel 16-bit and float images refuse steps of odd bytes; the checks test that.
  if (channels.count == 1 && sizeof(T) > 1 && shape.placement.oddBytes) return;
  BorderedImage<T> src(shape, channels.count, mask, border);
  // About half of the runs keep the pixels src was built with. The others draw from four values,
  // so a 3x3 window of nine elements must repeat at least one of them.
  if (randomInt(0, 1)) {
    // Few distinct values, so that windows hold ties.
    src.memory().generate([](Index, Index, int) { return T(randomInt(0, 3)); });
  }
  // dst starts with the pixels of before, so channels from channels.colours upwards can be
  // compared with what was there ahead of the call.
  const TestImage<T> before(shape, channels.count), dst = before;
  const auto context = testing::Message() << f.name << ", mask " << mask.width << 'x' << mask.height
                                          << ", border " << border;
  f.run(src, dst.view(), mask);
  // This has to be an assertion that returns: the in-place stage below takes dst as its expected
  // result and would mean nothing if dst were wrong.
  ASSERT_TRUE(matches(dst, [&](Index x, Index y, int c) {
    return c < channels.colours ? windowMedian(src, x, y, c, mask) : before(x, y, c);
  })) << context;

  // In place, the filter writes over rows that later windows still need, so its result must equal
  // the one from separate images. This relies on image having pixels of its own, since src is read
  // again for the comparison.
  if (channels.count == 1) {
    const BorderedImage<T> image = src;
    f.run(image, image.view(), mask);
    // The comparison covers the whole allocation and not just the region, so a write into the
    // surrounding border pixels fails as well.
    ASSERT_TRUE(matches(image.memory(),
                        [&](Index column, Index row, int c) {
                          // Memory coordinates count from the corner of the allocation, those of
                          // dst from the region. With an origin at column 4, column 3 becomes x =
                          // -1 and must be unchanged.
                          const Index x = column - src.origin().x, y = row - src.origin().y;
                          const bool inRegion =
                              x >= 0 && y >= 0 && x < dst.width() && y < dst.height();
                          return inRegion ? dst(x, y, c) : src.memory()(column, row, c);
                        }))
        << context << ", in place";
  }
}

TEST(Median, MatchesOnEveryShape) {
  const auto borders = medianBorders();
  forEachExport([&](const auto& f) {
    sweep(Steps::any, {{1, 1}, {1, 40}, {3, 2}, {7, 9}, {18, 6}, {37, 11}, {70, 3}},
          [&](const Shape& shape) {
            // The last mask is drawn again for each shape, with widths from 1 to 13 and heights
            // from 1 to 7. The form 2n + 1 keeps both sides odd, as the median refuses even ones.
            for (Size mask : {Size{1, 1},
                              {3, 3},
                              {5, 5},
                              {1, 3},
                              {1, 5},
                              {3, 1},
                              {5, 1},
                              {3, 5},
                              {7, 1},
                              {1, 7},
                              {2 * randomInt(0, 6) + 1, 2 * randomInt(0, 3) + 1}}) {
              // One border is drawn for each mask, so a single run does not cover every pairing.
              // The next test walks the whole border list at a fixed size.
              expectDefinition(f, shape, mask, borders[randomInt(0, std::ssize(borders) - 1)]);
            }
          });
  });
}

TEST(Median, MatchesUnderEveryBorder) {
  forEachExport([](const auto& f) {
    for (ZubBorderType border : medianBorders()) {
      // On a 9x8 image the 7x7 mask leaves just columns 3 to 5 of rows 3 and 4 free of the border,
      // so nearly all of its windows depend on it.
      for (Size mask : {Size{3, 3}, {5, 3}, {1, 5}, {5, 1}, {7, 7}}) {
        expectDefinition(f, {{9, 8}}, mask, border);
      }
    }
  });
}

TEST(Median, MatchesUnderLargeMasks) {
  forEachExport([](const auto& f) {
    expectDefinition(f, {{41, 37}}, {15, 15}, zubBorderReplicate);
    // The mask reaches 15 columns to either side of a 20-column image. Columns 5 to 14 therefore
    // cross both edges at once, the left one read from memory and the right one constant.
    expectDefinition(f, {{20, 9}}, {31, 3}, zubBorderConstant | zubBorderInMemLeft);
    // Rows longer than the stretch of sorted columns that the 3x3 and 5x5 medians keep.
    expectDefinition(f, {{301, 4}}, {3, 3}, zubBorderReplicate);
    expectDefinition(f, {{1030, 3}}, {5, 5}, zubBorderReplicate);
    // Wider than the stretch of columns whose histograms the 8u medians keep at once.
    expectDefinition(f, {{530, 18}}, {13, 15}, zubBorderReplicate);
  });
}

TEST(Median, ThreeByThreeRowsEndingOnAVector) {
  // Integer 3x3 windows read the next vector of the rows ahead while it lies within them.
  forEachExport([](const auto& f) {
    // The widths lie just below, at and just above 16 and 32.
    for (Index width : {15, 16, 17, 18, 31, 32, 33, 34}) {
      expectDefinition(f, {{width, 5}}, {3, 3}, zubBorderReplicate);
      expectDefinition(f, {{width, 4}}, {3, 3}, zubBorderInMem);
    }
  });
}

TEST(Median, WindowsOfOneValueCountEveryElement) {
  // 225 equal elements fill a one-byte count, and 1023 need wider ones.
  for (const Roi mask : {Roi{15, 15}, {33, 31}}) {
    // 0 and 255 are the ends of the u8 range. With a constant image and a replicated border, each
    // window holds this one value, so its count reaches the full size of the mask.
    for (const u8 value : {u8(0), u8(255), u8(16)}) {
      const TestImage<u8> src({{40, 30}}, 1, std::vector<u8>(40 * 30, value)), dst({{40, 30}});
      int size = 0;
      ASSERT_EQ(zubiFilterMedianBorderGetBufferSize(src.size(), mask, zubType8u, 1, &size), zubOk);
      // The buffer has exactly the size the query reported, so the filter has to manage with that
      // much.
      const GuardedBuffer buffer(size);
      ASSERT_EQ(
          zubiFilterMedianBorder_8u_C1R(src.data(), src.step(), dst.data(), dst.step(), src.size(),
                                        mask, zubBorderReplicate, 0, buffer.data()),
          zubOk);
      EXPECT_TRUE(matches(dst, [&](Index, Index, int) { return value; }))
          << int(value) << ", mask " << mask.width << 'x' << mask.height;
    }
  }
}

TEST(Median, LargeOneChannelMasksMatch) {
  // Wider counts than one byte, over more columns than one stretch of column histograms.
  const MedianExport<u8>& f = medians8u[0];
  expectDefinition(f, {{290, 18}}, {33, 17}, zubBorderReplicate);
  expectDefinition(f, {{24, 70}}, {1, 41}, zubBorderConstant);
  expectDefinition(f, {{70, 6}}, {41, 1}, zubBorderReplicate);
}

TEST(Median, FloatWindowsWithoutNaNGiveTheirMedian) {
  // A NaN that leaves a general window must not spoil the windows after it.
  const f32 nan = std::nanf("");
  const std::vector<f32> row = {nan, 5, 1, 4, 2, 3, 9, 8, 7, 6, 0, 11, 10, 12};
  const TestImage<f32> src({{Index(row.size()), 1}}, 1, row);
  const TestImage<f32> dst({{Index(row.size()), 1}});
  int size = 0;
  ASSERT_EQ(zubiFilterMedianBorderGetBufferSize(src.size(), {7, 1}, zubType32f, 1, &size), zubOk);
  const GuardedBuffer buffer(size);
  ASSERT_EQ(
      zubiFilterMedianBorder_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), src.size(),
                                     {7, 1}, zubBorderReplicate, 0, buffer.data()),
      zubOk);
  // Windows at x = 0 to 3 still contain the NaN at index 0 and are not compared. The first one
  // without it, at x = 4, holds 5, 1, 4, 2, 3, 9, 8, whose median is 4.
  for (Index x = 4; x < Index(row.size()); ++x) {
    std::vector<f32> window;
    // Replication needs clamping at the right end only, because x - 3 is at least 1 here.
    for (Index i = x - 3; i <= x + 3; ++i)
      window.push_back(row[std::min<Index>(i, row.size() - 1)]);
    EXPECT_EQ(dst(x, 0), medianOf(window)) << x;
  }
  // Zeros of both signs order -0 first.
  const TestImage<f32> zeros({{7, 1}}, 1, {0.0f, -0.0f, 0.0f, -0.0f, -0.0f, 0.0f, -0.0f});
  f32 median = 1;
  // The region is the single pixel at index 3, and a width of 7 reaches exactly indices 0 to 6 of
  // the row.
  ASSERT_EQ(zubiFilterMedianBorder_32f_C1R(zeros.address(3, 0), 4, &median, 4, {1, 1}, {7, 1},
                                           zubBorderInMem, 0, buffer.data()),
            zubOk);
  // -0 and 0 compare equal, so the sign bit has to be tested separately.
  EXPECT_TRUE(median == 0 && std::signbit(median));
}

TEST(Median, SmallFloatWindowsTakeTheirOperandsInOrder) {
  // Minimum and maximum return the second operand for a NaN or two zeros, so the order of the
  // operands decides the result of windows that hold them.
  const auto lower = [](f32 a, f32 b) { return a < b ? a : b; };
  const auto upper = [](f32 a, f32 b) { return a > b ? a : b; };
  const auto median = [&](Roi mask, const std::vector<f32>& v) {
    // Both forms are the median of three, but a column starts from elements 0 and 1 while a row
    // starts from 2 and 0.
    if (mask.width * mask.height == 3) {
      if (mask.height == 3) return lower(upper(lower(v[0], v[1]), v[2]), upper(v[0], v[1]));
      return lower(upper(lower(v[2], v[0]), v[1]), upper(v[2], v[0]));
    }
    // p and q are the middle two of v[1] to v[4], in either order, and the result is the median of
    // v[0], p and q. For 5, 1, 4, 2, 3 they are 3 and 2, which gives 3.
    if (mask.height == 5) {
      const f32 p = lower(upper(v[1], v[2]), upper(v[3], v[4]));
      const f32 q = upper(lower(v[1], v[2]), lower(v[3], v[4]));
      return lower(upper(v[0], lower(p, q)), upper(p, q));
    }
    // The row form pairs element 0 with 2 and 1 with 3, and brings in v[4] last.
    if (mask.width == 5) {
      const f32 p = lower(upper(v[0], v[2]), upper(v[1], v[3]));
      const f32 q = upper(lower(v[0], v[2]), lower(v[1], v[3]));
      return lower(upper(q, v[4]), upper(lower(q, v[4]), p));
    }
    // Sorts each column into lo, mid and hi. The median of nine is then the median of three
    // numbers: the largest low, the median of the middles and the smallest high. For 1 to 9 in row
    // order these are 3, 5 and 7, which gives 5.
    f32 lo[3], mid[3], hi[3];
    for (int c = 0; c < 3; ++c) {
      const f32 m = lower(v[c], v[3 + c]), big = upper(v[c], v[3 + c]);
      const f32 t = upper(v[6 + c], m);
      lo[c] = lower(m, v[6 + c]);
      hi[c] = upper(t, big);
      mid[c] = lower(t, big);
    }
    const f32 maxLo = upper(lo[1], upper(lo[2], lo[0]));
    const f32 minHi = lower(hi[1], lower(hi[2], hi[0]));
    const f32 medMid = lower(upper(lower(mid[2], mid[0]), mid[1]), upper(mid[2], mid[0]));
    return lower(upper(maxLo, minHi), upper(medMid, lower(maxLo, minHi)));
  };
  const f32 values[] = {std::nanf(""), -std::nanf(""), 0.0f, -0.0f, 1.0f, -1.0f};
  const Roi size{37, 6};
  // Two extra pixels on each side hold the reach of the five-element masks, so the region starts
  // at (2, 2).
  TestImage<f32> src({{size.width + 4, size.height + 4}});
  src.generate([&](Index, Index, int) { return values[randomInt(0, 5)]; });
  const TestImage<f32> dst({size});
  // A null buffer is refused, yet these masks are expected to work with a single byte when the
  // border is in memory.
  u8 unused[1];
  for (Roi mask : {Roi{1, 3}, {3, 1}, {1, 5}, {5, 1}, {3, 3}}) {
    ASSERT_EQ(zubiFilterMedianBorder_32f_C1R(src.address(2, 2), src.step(), dst.data(), dst.step(),
                                             size, mask, zubBorderInMem, 0, unused),
              zubOk);
    for (Index y = 0; y < size.height; ++y) {
      for (Index x = 0; x < size.width; ++x) {
        std::vector<f32> window;
        for (Index j = 0; j < mask.height; ++j) {
          for (Index i = 0; i < mask.width; ++i)
            window.push_back(src(x + 2 - mask.width / 2 + i, y + 2 - mask.height / 2 + j));
        }
        // Bits are compared because NaN differs from itself and 0 equals -0, so an ordinary
        // comparison could not tell these results apart.
        ASSERT_EQ(std::bit_cast<u32>(dst(x, y)), std::bit_cast<u32>(median(mask, window)))
            << mask.width << 'x' << mask.height << " at " << x << ", " << y;
      }
    }
  }
}

// Several calls carry more than one fault, and the expected status shows which check comes first:
// null pointers, region size, step alignment, mask, then border.
TEST(Median, ChecksArgumentsInOrder) {
  forEachExport([]<class T>(const MedianExport<T>& f) {
    SCOPED_TRACE(f.name);
    const T src[8] = {};
    T dst[8] = {T(7)};
    u8 buffer[1];
    const bool takesPointer = f.channels().count > 1;
    const bool checksAlignment = !takesPointer && sizeof(T) > 1;
    EXPECT_EQ(f.call(nullptr, 1, dst, 1, {0, 1}, {1, 1}, 0x100, src, buffer), zubErrNullPtr);
    EXPECT_EQ(f.call(src, 1, dst, 1, {1, 1}, {1, 1}, 1, src, nullptr), zubErrNullPtr);
    EXPECT_EQ(f.call(src, 1, dst, 1, {0, 1}, {2, 1}, 0x100, src, buffer), zubErrSize);
    // The step of 101 is odd, the mask is even and the border is invalid. One-channel exports of
    // wider pixels stop at the step, the others at the mask.
    EXPECT_EQ(f.call(src, 101, dst, 64, {1, 1}, {2, 1}, 0x100, src, buffer),
              checksAlignment ? zubErrStepAlign : zubErrMaskSize);
    EXPECT_EQ(f.call(src, 64, dst, 64, {1, 1}, {3, 2}, 0x100, src, buffer), zubErrMaskSize);
    for (ZubBorderType border : {0x00, 0x03, 0x13, 0x100, 0x73, 0x04, -1}) {
      EXPECT_EQ(f.call(src, 64, dst, 64, {1, 1}, {3, 3}, border, src, buffer), zubErrBorder);
    }
    // Multi-channel exports take the border value through a pointer and refuse null. One-channel
    // exports have no such pointer, so for them this call succeeds and writes dst.
    EXPECT_EQ(f.call(src, 64, dst, 64, {1, 1}, {1, 1}, 0x36, nullptr, buffer),
              takesPointer ? zubErrNullPtr : zubOk);
    // No multi-channel call above succeeds, so dst must still hold its initial value.
    if (takesPointer) {
      EXPECT_EQ(dst[0], T(7));
    }
  });
}

TEST(Median, SizesTheBufferByItsFormula) {
  // Returns either the size or the error status, so one comparison covers both outcomes.
  const auto query = [](Roi roi, Roi mask, ZubDataType type, int channels) {
    int size = -1;
    const ZubResult status = zubiFilterMedianBorderGetBufferSize(roi, mask, type, channels, &size);
    return status == zubOk ? size : status;
  };
  EXPECT_EQ(query({100, 50}, {3, 3}, zubType8u, 1), 1568);
  EXPECT_EQ(query({10, 10}, {11, 11}, zubType8u, 1), 6496);
  EXPECT_EQ(query({10, 10}, {1, 1}, zubType8u, 2), zubErrNumChannels);
  EXPECT_EQ(query({10, 10}, {1, 1}, zubType32f, 3), zubErrDataType);
  EXPECT_EQ(query({10, 10}, {2, 1}, zubType8u, 1), zubErrMaskSize);
  EXPECT_EQ(query({0, 10}, {2, 1}, zubType8u, 1), zubErrSize);
  EXPECT_EQ(zubiFilterMedianBorderGetBufferSize({1, 1}, {1, 1}, zubType8u, 1, nullptr),
            zubErrNullPtr);
  // In place bands, side outputs, border strips, and the method areas of 8 * 15 and 3 * 64 + 64.
  EXPECT_EQ(query({100, 50}, {3, 5}, zubType16u, 1), 2240 + 1088 + 1440 + 128);
  EXPECT_EQ(query({100, 50}, {3, 5}, zubType32f, 1), 4160 + 2048 + 2880 + 256);
  for (int channels : {1, 3}) {
    int size = -1;
    EXPECT_EQ(zubiFilterMedianBorderGetBufferSize({30000, 30000}, {30001, 3}, zubType16u, channels,
                                                  &size),
              zubErrTooBig);
    // A size that is too big stores 0 here, whereas the minimum and maximum queries leave the
    // output as it was.
    EXPECT_EQ(size, 0);
  }
}

TEST(Median, SizesTheSortArea) {
  using rank::ownsSortGetBufferSize;
  const auto query = [](int count, int type) {
    int size = -1;
    const ZubResult status = ownsSortGetBufferSize(count, type, &size);
    return status == zubOk ? size : status;
  };
  // The first term is 100 elements of 1, 2, 4 or 8 bytes. The second depends on the type, and type
  // 19 needs half of what 15 and 17 do.
  const struct {
    int type, size;
  } types[] = {{1, 100 + 1024},   {5, 200 + 2048},   {7, 200 + 2048},
               {9, 400 + 20480},  {11, 400 + 20480}, {13, 400 + 20480},
               {15, 800 + 81920}, {17, 800 + 81920}, {19, 800 + 40960}};
  for (const auto& [type, size] : types) EXPECT_EQ(query(100, type), size) << type;
  int size = -1;
  EXPECT_EQ(ownsSortGetBufferSize(100, 3, &size), zubErrDataType);
  EXPECT_EQ(size, 0);
  size = -1;
  // Type 3 is refused above, so this status shows that the count is checked before the type.
  EXPECT_EQ(ownsSortGetBufferSize(0, 3, &size), zubErrSize);
  EXPECT_EQ(ownsSortGetBufferSize(1, 13, nullptr), zubErrNullPtr);
  EXPECT_EQ(ownsSortGetBufferSize(INT_MAX, 19, &size), zubErrTooBig);
  // size was last set to -1 before the zero count, so neither that failure nor the overflow wrote
  // to it.
  EXPECT_EQ(size, -1);
}

}  // namespace
}  // namespace zub::test
