// The derivative filters against their matrices, in place, and their checks.
#include <functional>

#include "support/bordered_image.hpp"
#include "support/sweep.hpp"
#include "zubip/filter_fixed.h"

namespace zub::test {
namespace {

// Checks derivative filters by recomputing their results as double-precision sums over the mask.
// The tables tie an export to its buffer query and to an Id, from which vectorsOf builds the
// matrix. expectDefinition makes a bordered source, calls the export through run and compares
// element by element, then repeats in place where source and result types agree. Other tests pin
// the extremes, the float rounding order, the order of error answers and the buffer sizes. The
// order of the enumerators matters: tests use an Id as an index into the tables, and takes5x5
// compares Ids by value.
enum Id {
  sobelVert,
  sobelHoriz,
  scharrVert,
  scharrHoriz,
  prewittVert,
  prewittHoriz,
  robertsDown,
  robertsUp,
  sobelVertSecond,
  sobelHorizSecond,
  sobelNegVert
};

/// The matrix as an outer product: the vertical vector down, the horizontal one across.
struct Vectors {
  // Each has 2r + 1 entries, so entry i + r weighs offset i. Both stay empty for the two Roberts
  // ids, which definition handles before indexing.
  std::vector<int> vertical, horizontal;
};

Vectors vectorsOf(Id id, int r) {
  const std::vector<int> smooth = r == 1 ? std::vector{1, 2, 1} : std::vector{1, 4, 6, 4, 1};
  const std::vector<int> leftMinusRight =
      r == 1 ? std::vector{1, 0, -1} : std::vector{1, 2, 0, -2, -1};
  const std::vector<int> rightMinusLeft =
      r == 1 ? std::vector{-1, 0, 1} : std::vector{-1, -2, 0, 2, 1};
  // The weights add up to zero, so a flat area gives 0. The five-entry form weighs offsets -2, 0
  // and 2 and skips the direct neighbours.
  const std::vector<int> second = r == 1 ? std::vector{1, -2, 1} : std::vector{1, 0, -2, 0, 1};
  switch (id) {
    case sobelVert: return {smooth, leftMinusRight};
    case sobelHoriz: return {rightMinusLeft, smooth};
    // Scharr takes right minus left here, the opposite sign of sobelVert and prewittVert. The
    // Scharr and Prewitt vectors ignore r, so they may only be used with r = 1; with 2, definition
    // would index past their ends.
    case scharrVert: return {{3, 10, 3}, {-1, 0, 1}};
    case scharrHoriz: return {{-1, 0, 1}, {3, 10, 3}};
    case prewittVert: return {{1, 1, 1}, {1, 0, -1}};
    case prewittHoriz: return {{-1, 0, 1}, {1, 1, 1}};
    case sobelVertSecond: return {smooth, second};
    case sobelHorizSecond: return {second, smooth};
    case sobelNegVert: return {smooth, rightMinusLeft};
    default: return {};
  }
}

// The function and the query of a row must belong to the same filter, since run sizes the work
// buffer with one and hands it to the other.
template <class T, class Out>
struct DerivativeExport {
  std::string_view name;
  ZubResult (*function)(const T*, int, Out*, int, ZubRoiSize, ZubMaskSize, ZubBorderType, T, u8*);
  Id id;
  ZubResult (*query)(ZubRoiSize, ZubMaskSize, ZubDataType, ZubDataType, int, int*);

  // Depends on the order of Id: the ids from sobelVertSecond on have a 5x5 form, as do the first
  // two. Scharr, Prewitt and Roberts lie between them and are tested with 3x3 only.
  bool takes5x5() const { return id == sobelVert || id == sobelHoriz || id >= sobelVertSecond; }

  // Asks src for coordinates outside the region too, so the border rule comes from BorderedImage
  // and not from this sum. In f64 the integer products add up exactly, which leaves the final
  // conversion as the only place where an integer result can change.
  Out definition(const BorderedImage<T>& src, int r, Index x, Index y) const {
    f64 sum = 0;
    if (id == robertsDown || id == robertsUp) {
      // Roberts is one diagonal difference with the row above: down subtracts (x - 1, y - 1), up
      // subtracts (x + 1, y - 1). The radius plays no part.
      sum = f64(src(x, y)) - f64(src(x + (id == robertsDown ? -1 : 1), y - 1));
    } else {
      const Vectors v = vectorsOf(id, r);
      for (int i = -r; i <= r; ++i) {
        for (int j = -r; j <= r; ++j)
          sum += v.vertical[i + r] * v.horizontal[j + r] * f64(src(x + j, y + i));
      }
    }
    if constexpr (isFloat<Out>) return Out(sum);
    // Integer results saturate: a sum of 262140 becomes 32767 in s16. The clamp has to precede the
    // cast, because converting a floating-point value outside the integer's range is undefined.
    return Out(std::clamp<f64>(sum, lowestOf<Out>, highestOf<Out>));
  }

  // bufferFor sizes the work buffer for a region other than the one filtered; left empty, its
  // width is 0 and the source size is used. A failed ASSERT_EQ leaves only this method, so the
  // caller still goes on to its own comparison.
  void run(const BorderedImage<T>& src, Image<Out> dst, ZubMaskSize mask,
           Roi bufferFor = {}) const {
    int size = 0;
    ASSERT_EQ(query(bufferFor.width ? bufferFor : src.size(), mask, dataTypeOf<T>, dataTypeOf<Out>,
                    1, &size),
              zubOk);
    const GuardedBuffer buffer(size);
    ASSERT_EQ(function(src.data(), src.step(), dst.data, int(dst.step), src.size(), mask,
                       src.border(), src.value[0], buffer.data()),
              zubOk);
  }
};

#define DERIVATIVE(stem, id, type, T, Out) \
  { NAMED(zubiFilter##stem##Border_##type##_C1R), id, zubiFilter##stem##BorderGetBufferSize }

// Keeps the order of Id, so that entry n of a table has id n; the extra rows of the u8 and f32
// tables continue that order.
#define DERIVATIVE_OF_EACH(type, T, Out)                      \
  DERIVATIVE(SobelVert, sobelVert, type, T, Out),             \
      DERIVATIVE(SobelHoriz, sobelHoriz, type, T, Out),       \
      DERIVATIVE(ScharrVertMask, scharrVert, type, T, Out),   \
      DERIVATIVE(ScharrHorizMask, scharrHoriz, type, T, Out), \
      DERIVATIVE(PrewittVert, prewittVert, type, T, Out),     \
      DERIVATIVE(PrewittHoriz, prewittHoriz, type, T, Out),   \
      DERIVATIVE(RobertsDown, robertsDown, type, T, Out),     \
      DERIVATIVE(RobertsUp, robertsUp, type, T, Out)

const std::vector<DerivativeExport<u8, s16>> derivatives8u = {
    DERIVATIVE_OF_EACH(8u16s, u8, s16),
    DERIVATIVE(SobelVertSecond, sobelVertSecond, 8u16s, u8, s16),
    DERIVATIVE(SobelHorizSecond, sobelHorizSecond, 8u16s, u8, s16),
    DERIVATIVE(SobelNegVert, sobelNegVert, 8u16s, u8, s16),
};
// Ends at robertsUp, so the later ids must not be used as an index here.
const std::vector<DerivativeExport<s16, s16>> derivatives16s = {
    DERIVATIVE_OF_EACH(16s, s16, s16),
};
const std::vector<DerivativeExport<f32, f32>> derivatives32f = {
    DERIVATIVE_OF_EACH(32f, f32, f32),
    DERIVATIVE(SobelVertSecond, sobelVertSecond, 32f, f32, f32),
    DERIVATIVE(SobelHorizSecond, sobelHorizSecond, 32f, f32, f32),
    DERIVATIVE(SobelNegVert, sobelNegVert, 32f, f32, f32),
};

// The tables hold different types, so check has to be a generic callable.
template <class Check>
void forEachDerivative(Check&& check) {
  for (const auto& f : derivatives8u) check(f);
  for (const auto& f : derivatives16s) check(f);
  for (const auto& f : derivatives32f) check(f);
}

// Float sources get whole numbers up to 999 in size, which makes the result independent of the
// order of additions. The heaviest matrix, the 5x5 Sobel, has absolute weights adding up to 16 * 6
// = 96, and 96 * 999 = 95904 is far below 2^24, up to which f32 holds each integer. Integer
// sources are left as they are.
template <class T>
void makeExact(BorderedImage<T>& src) {
  if constexpr (isFloat<T>) {
    src.memory().generate([](Index, Index, int) { return randomInt(-999, 999); });
    src.value[0] = T(randomInt(-999, 999));
  }
}

template <class T, class Out>
void expectDefinition(const DerivativeExport<T, Out>& f, const Shape& shape, ZubMaskSize mask,
                      ZubBorderType border, Roi bufferFor = {}) {
  const int r = mask == zubMask5x5 ? 2 : 1;
  BorderedImage<T> src(shape, 1, {2 * r + 1, 2 * r + 1}, border);
  makeExact(src);
  const TestImage<Out> dst(shape);
  f.run(src, dst.view(), mask, bufferFor);
  ASSERT_TRUE(
      matchesWithin(0, dst, [&](Index x, Index y, int) { return f.definition(src, r, x, y); }))
      << f.name << ", mask " << mask << ", border " << border;

  // In place needs one type for both images. The result just verified in dst serves as reference,
  // so a pixel overwritten before a neighbour has used it appears as a difference.
  if constexpr (isOneOf<T, Out>) {
    const BorderedImage<T> image = src;
    f.run(image, image.view(), mask);
    // Compares the whole memory, not only the region. Subtracting origin turns memory positions
    // into region coordinates, and elements outside the region must still equal the source.
    ASSERT_TRUE(matchesWithin(0, image.memory(),
                              [&](Index column, Index row, int) {
                                const Index x = column - src.origin().x, y = row - src.origin().y;
                                const bool inRegion =
                                    x >= 0 && y >= 0 && x < dst.width() && y < dst.height();
                                return inRegion ? dst(x, y) : src.memory()(column, row);
                              }))
        << f.name << ", mask " << mask << ", border " << border << ", in place";
  }
}

TEST(Derivative, MatchesItsMatrixOnEveryShape) {
  const auto borders = everyBorder();
  forEachDerivative([&](const auto& f) {
    for (ZubMaskSize mask : {zubMask3x3, zubMask5x5}) {
      if (mask == zubMask5x5 && !f.takes5x5()) continue;
      sweep(Steps::wholeElements,
            {{1, 1}, {1, 7}, {2, 2}, {2, 5}, {3, 9}, {4, 4}, {9, 3}, {17, 6}, {70, 9}},
            [&](const Shape& shape) {
              for (int i = 0; i < 3; ++i) {
                expectDefinition(f, shape, mask, borders[randomInt(0, borders.size() - 1)]);
              }
            });
    }
  });
}

TEST(Derivative, MatchesItsMatrixUnderEveryBorder) {
  forEachDerivative([](const auto& f) {
    for (ZubBorderType border : everyBorder()) {
      expectDefinition(f, {{7, 6}}, zubMask3x3, border);
      if (f.takes5x5()) expectDefinition(f, {{9, 8}}, zubMask5x5, border);
    }
  });
}

TEST(Derivative, TakesNegativeStepsAndSmallerRegions) {
  forEachDerivative([](const auto& f) {
    for (Size size : {Size{3, 2}, {5, 4}, {40, 1}}) {
      const Shape shape = {size, {.padded = true, .upsideDown = true}};
      expectDefinition(f, shape, zubMask3x3, zubBorderInMem);
      // The buffer is sized for 40x40 while the regions are smaller, so a buffer made for a larger
      // region has to serve them as well.
      expectDefinition(f, shape, zubMask3x3, zubBorderMirror | zubBorderInMemTop, {40, 40});
    }
  });
}

TEST(Derivative, ReachesTheExtremes) {
  BorderedImage<u8> src({{1, 1}}, 1, {3, 3}, zubBorderInMem);
  // Only the left column is set: Sobel gives (1 + 2 + 1) * 255 = 1020 and Scharr, with its
  // opposite sign, -(3 + 10 + 3) * 255 = -4080. Both fit s16 without clamping.
  src.memory().generate([](Index x, Index, int) { return x == 0 ? 255 : 0; });
  s16 result = 0;
  derivatives8u[sobelVert].run(src, {&result, 2}, zubMask3x3);
  EXPECT_EQ(result, 1020);
  derivatives8u[scharrVert].run(src, {&result, 2}, zubMask3x3);
  EXPECT_EQ(result, -4080);

  BorderedImage<s16> wide({{1, 1}}, 1, {3, 3}, zubBorderInMem);
  // Sobel gives 4 * (32767 + 32768) = 262140 and Scharr 16 * (-32768 - 32767) = -1048560, so each
  // must stop at its end of the s16 range.
  wide.memory().generate([](Index x, Index, int) { return x == 0 ? 32767 : -32768; });
  s16 saturated = 0;
  derivatives16s[sobelVert].run(wide, {&saturated, 2}, zubMask3x3);
  EXPECT_EQ(saturated, 32767);
  derivatives16s[scharrVert].run(wide, {&saturated, 2}, zubMask3x3);
  EXPECT_EQ(saturated, -32768);
}

/// A one-dimensional operator of the float filters, as its vector names it, in the order in which
/// it rounds; a[i] is the value at offset i - r.
f32 inFloatOrder(const std::vector<int>& v, const f32* a) {
  const int r = int(v.size()) / 2;
  // Scharr and Prewitt smoothing are matched as whole vectors, because their centres, 10 and 1,
  // satisfy none of the tests on v[r] and would fall through to the difference code at the end.
  if (v == std::vector{3, 10, 3}) return 3.0f * (a[0] + a[2]) + 10.0f * a[1];
  if (v == std::vector{1, 1, 1}) return (a[0] + a[1]) + a[2];
  if (v[r] == 2) return (a[1] + a[1]) + (a[0] + a[2]);
  if (v[r] == 6) return (6.0f * a[2] + (a[0] + a[4])) + 4.0f * (a[1] + a[3]);
  if (v[r] < 0) return (a[0] + a[2 * r]) - (a[r] + a[r]);
  // What remains has a zero centre. The sign of v[0] gives the direction, so first is the end with
  // weight 1 and last the end with weight -1: {-1, 0, 1} yields a[2] - a[0].
  const f32 first = v[0] > 0 ? a[0] : a[2 * r], last = v[0] > 0 ? a[2 * r] : a[0];
  if (r == 1) return first - last;
  const f32 d = v[0] > 0 ? a[1] - a[3] : a[3] - a[1];
  return (d + d) + (first - last);
}

TEST(Derivative, FloatsRoundInTheOrderOfTheirPath) {
  // Columns first into a separate destination, rows first in place.
  for (const auto& f : derivatives32f) {
    if (f.id == robertsDown || f.id == robertsUp) continue;
    for (ZubMaskSize mask : {zubMask3x3, zubMask5x5}) {
      if (mask == zubMask5x5 && !f.takes5x5()) continue;
      const int r = mask == zubMask5x5 ? 2 : 1;
      const Vectors v = vectorsOf(f.id, r);
      // makeExact is not applied to this source, so sums may round and the order of the two passes
      // can change the result.
      const BorderedImage<f32> src({{13, 6}}, 1, {2 * r + 1, 2 * r + 1}, zubBorderInMem);
      const auto expected = [&](bool columnsFirst, Index x, Index y) {
        f32 outer[5], inner[5];
        for (int i = 0; i <= 2 * r; ++i) {
          for (int k = 0; k <= 2 * r; ++k) {
            // inner runs along the first pass and i along the second: with columns first it is the
            // column at x + i - r, otherwise the row at y + i - r.
            inner[k] = columnsFirst ? src(x + i - r, y + k - r) : src(x + k - r, y + i - r);
          }
          outer[i] = inFloatOrder(columnsFirst ? v.vertical : v.horizontal, inner);
        }
        return inFloatOrder(columnsFirst ? v.horizontal : v.vertical, outer);
      };
      const TestImage<f32> dst({{13, 6}});
      f.run(src, dst.view(), mask);
      EXPECT_TRUE(
          matchesWithin(0, dst, [&](Index x, Index y, int) { return expected(true, x, y); }))
          << f.name << ", mask " << mask;

      const BorderedImage<f32> image = src;
      f.run(image, image.view(), mask);
      EXPECT_TRUE(matchesWithin(0, image.memory(),
                                [&](Index column, Index row, int) {
                                  const Index x = column - src.origin().x, y = row - src.origin().y;
                                  const bool inRegion = x >= 0 && y >= 0 && x < 13 && y < 6;
                                  return inRegion ? expected(false, x, y)
                                                  : src.memory()(column, row);
                                }))
          << f.name << ", mask " << mask << ", in place";
    }
  }
}

TEST(Derivative, AnswersBadArgumentsInOrder) {
  u8 pixels[64] = {}, buffer[1024] = {};
  s16 out[64] = {};
  const auto& f = derivatives8u[sobelVert];
  // The calls combine several bad arguments to show which is answered first: the null buffer
  // before the empty region, the region before the mask, the destination step before the mask, and
  // the mask before the border.
  EXPECT_EQ(f.function(pixels, 8, out, 16, {0, 1}, 77, 0, 0, nullptr), zubErrNullPtr);
  EXPECT_EQ(f.function(pixels, 8, out, 16, {0, 1}, 77, 0, 0, buffer), zubErrSize);
  EXPECT_EQ(f.function(pixels, 8, out, 15, {2, 2}, 77, 0, 0, buffer), zubErrStepAlign);
  EXPECT_EQ(f.function(pixels, 7, out, 16, {2, 2}, 77, 0, 0, buffer), zubErrMaskSize);
  EXPECT_EQ(derivatives8u[prewittVert].function(pixels, 7, out, 16, {2, 2}, 55, 1, 0, buffer),
            zubErrMaskSize);
  for (ZubBorderType border : {0x04, 0x00, 0x30, 0x2, 0x1F3, -1}) {
    EXPECT_EQ(f.function(pixels, 7, out, 16, {2, 2}, 33, border, 0, buffer), zubErrBorder)
        << border;
  }
  // Starting 16 bytes in leaves two rows of 8 above the region, so neighbours read from memory
  // stay inside pixels.
  for (ZubBorderType border : {0x13, 0xF6, 0xF0}) {
    EXPECT_EQ(f.function(pixels + 16, 8, out, 16, {2, 2}, 33, border, 0, buffer), zubOk) << border;
  }
  const s16 wide[32] = {};
  EXPECT_EQ(derivatives16s[sobelVert].function(wide, 7, out, 16, {2, 2}, 33, 1, 0, buffer),
            zubErrStepAlign);
  const f32 floats[32] = {};
  f32 floatsOut[32] = {};
  EXPECT_EQ(derivatives32f[sobelVert].function(floats, 16, floatsOut, 18, {2, 2}, 33, 1, 0, buffer),
            zubErrStepAlign);
}

TEST(Derivative, SizesItsBuffer) {
  int size = -1;
  EXPECT_EQ(zubiFilterSobelVertBorderGetBufferSize({100, 50}, 33, 1, 7, 1, &size), zubOk);
  EXPECT_EQ(size, 352);
  EXPECT_EQ(zubiFilterSobelHorizBorderGetBufferSize({100, 50}, 55, 1, 7, 1, &size), zubOk);
  EXPECT_EQ(size, 768);
  EXPECT_EQ(zubiFilterSobelVertBorderGetBufferSize({10, 10}, 33, 13, 13, 1, &size), zubOk);
  EXPECT_EQ(size, 480);
  EXPECT_EQ(zubiFilterSobelVertBorderGetBufferSize({10, 10}, 33, 7, 7, 1, &size), zubOk);
  EXPECT_EQ(size, 352);

  // The queries from here on are refused, and the last check wants size still at -1. In the first
  // two a null size pointer accompanies a bad mask or type, and the mask or type is what gets
  // reported.
  size = -1;
  EXPECT_EQ(zubiFilterScharrVertMaskBorderGetBufferSize({10, 10}, 55, 1, 7, 1, nullptr),
            zubErrMaskSize);
  EXPECT_EQ(zubiFilterSobelNegVertBorderGetBufferSize({10, 10}, 33, 7, 7, 1, nullptr),
            zubErrDataType);
  EXPECT_EQ(zubiFilterSobelVertBorderGetBufferSize({0, 10}, 77, 1, 7, 1, &size), zubErrSize);
  EXPECT_EQ(zubiFilterSobelVertBorderGetBufferSize({10, 10}, 77, 1, 7, 1, &size), zubErrMaskSize);
  // Types 13 and 7 are each accepted when paired with themselves, but not mixed in either
  // direction.
  EXPECT_EQ(zubiFilterSobelVertBorderGetBufferSize({10, 10}, 33, 13, 7, 1, &size), zubErrDataType);
  EXPECT_EQ(zubiFilterSobelVertBorderGetBufferSize({10, 10}, 33, 7, 13, 1, &size), zubErrDataType);
  EXPECT_EQ(zubiFilterSobelVertBorderGetBufferSize({10, 10}, 33, 1, 7, 3, &size),
            zubErrNumChannels);
  EXPECT_EQ(zubiFilterSobelVertBorderGetBufferSize({1 << 30, 4}, 55, 13, 13, 1, &size),
            zubErrTooBig);
  EXPECT_EQ(size, -1);
}

}  // namespace
}  // namespace zub::test
