#include <cfenv>
#include <cmath>

#include "support/sweep.hpp"
#include "support/test_image.hpp"
#include "zubip/convolution.h"
#include "zubip/fourier.h"

namespace zub::test {
namespace {

constexpr ZubAlgType valid = zubAlgShapeValid;

template <class T>
using IntegerConv = ZubResult (*)(const T*, int, ZubRoiSize, const T*, int, ZubRoiSize, T*, int,
                                  int, ZubAlgType, u8*);
template <class T>
using FloatConv = ZubResult (*)(const T*, int, ZubRoiSize, const T*, int, ZubRoiSize, T*, int,
                                ZubAlgType, u8*);

/// One export of either signature, called the same way.
template <class T>
struct Entry {
  const char* name;
  std::conditional_t<isFloat<T>, FloatConv<T>, IntegerConv<T>> function;
  int channels;

  ZubResult operator()(const TestImage<T>& a, const TestImage<T>& b, const TestImage<T>& dst,
                       int divisor, ZubAlgType algType, u8* buffer) const {
    if constexpr (isFloat<T>)
      return function(a.data(), a.step(), a.size(), b.data(), b.step(), b.size(), dst.data(),
                      dst.step(), algType, buffer);
    else
      return function(a.data(), a.step(), a.size(), b.data(), b.step(), b.size(), dst.data(),
                      dst.step(), divisor, algType, buffer);
  }
};

/// The exact sum of the convolution at (x, y), the image being the operand that the definition
/// picks.
template <class T>
long double exactSum(const TestImage<T>& f, const TestImage<T>& g, bool isValid, Index x, Index y,
                     int c) {
  long double sum = 0;
  for (Index j = 0; j < g.height(); ++j)
    for (Index i = 0; i < g.width(); ++i) {
      const Index u = isValid ? x + g.width() - 1 - i : x - i;
      const Index v = isValid ? y + g.height() - 1 - j : y - j;
      if (u >= 0 && v >= 0 && u < f.width() && v < f.height())
        sum += (long double)g(i, j, c) * f(u, v, c);
    }
  return sum;
}

Size outputOf(Size a, Size b, bool isValid) {
  if (!isValid) return {a.width + b.width - 1, a.height + b.height - 1};
  return {std::abs(a.width - b.width) + 1, std::abs(a.height - b.height) + 1};
}

ZubDataType typeOf(int bytes) {
  return bytes == 1 ? zubType8u : bytes == 2 ? zubType16s : zubType32f;
}

/// Runs an export over shapes, shapes and algorithms into exactly sized, misaligned buffers,
/// against the exact sums: integer results exactly on the direct route and within 1 on the
/// frequency route, floats within a bound of their magnitude.
template <class T>
void expectDefinition(const Entry<T>& entry, Size kernelSize, ZubAlgType algType) {
  SCOPED_TRACE(entry.name);
  SCOPED_TRACE(testing::Message() << "kernel " << kernelSize.width << "x" << kernelSize.height
                                  << " algType " << std::hex << algType);
  const bool isValid = (algType & zubAlgShapeMask) == valid;
  const bool frequency = (algType & zubAlgMask) == zubAlgFft;
  const int divisor = isFloat<T> ? 1 : std::is_same_v<T, u8> ? 37 : -5;
  sweep(Steps::positive, {{1, 1}, {3, 2}, {7, 5}, {18, 9}, {33, 20}}, [&](const Shape& shape) {
    if (isValid && (shape.size.width < kernelSize.width || shape.size.height < kernelSize.height))
      return;
    const TestImage<T> image(shape, entry.channels);
    TestImage<T> kernel(shape.resized(kernelSize), entry.channels);
    if constexpr (!isFloat<T>)
      kernel.generate([](Index, Index, int) { return T(randomInt(-3, 9)); });
    else
      kernel.generate([](Index, Index, int) { return T(randomReal(-1, 1)); });
    TestImage<T> f = image;
    f.generate([&](Index x, Index y, int c) {
      if constexpr (isFloat<T>) return T(randomReal(-4, 4));
      return image(x, y, c);
    });
    const Size out = outputOf(f.size(), kernelSize, isValid);
    const TestImage<T> dst(shape.resized(out), entry.channels);
    int size = 0;
    ASSERT_EQ(zubiConvGetBufferSize(kernel.size(), f.size(), typeOf(sizeof(T)), entry.channels,
                                    algType, &size),
              zubOk);
    const GuardedBuffer buffer(size - 64 + 63, Edge::back);
    // The operands swap: the kernel is passed first.
    ASSERT_EQ(entry(kernel, f, dst, divisor, algType, buffer.data() + 1), zubOk);
    const bool halvesUp = std::is_same_v<T, u8> && !isValid && !frequency &&
                          std::max(f.width(), kernelSize.width) < 4;
    const f32 inverse = 1.0f / f32(divisor);
    const auto expected = [&](Index x, Index y, int c) -> long double {
      const long double sum = f.width() >= kernelSize.width ? exactSum(f, kernel, isValid, x, y, c)
                                                            : exactSum(kernel, f, isValid, x, y, c);
      if constexpr (isFloat<T>) return sum;
      const f32 value = f32(sum) * inverse;
      if (halvesUp) return value <= 0 ? 0 : value > 255 ? 255 : std::floor(value + 0.5f);
      return roundAndSaturate<T>(value);
    };
    if constexpr (isFloat<T>)
      EXPECT_TRUE(matchesWithin(1e-4 * kernelSize.width * kernelSize.height * 4, dst, expected));
    else if (frequency)
      EXPECT_TRUE(matchesWithin(1, dst, expected));
    else
      EXPECT_TRUE(matches(dst, expected));
  });
}

template <class T>
void expectAll(const std::vector<Entry<T>>& entries) {
  for (const auto& entry : entries)
    for (const ZubAlgType algType : {0x0, 0x1, 0x2, 0x10000, 0x10001, 0x10002})
      for (const Size kernel : {Size{1, 1}, Size{3, 2}, Size{5, 5}, Size{2, 7}})
        expectDefinition(entry, kernel, algType);
}

TEST(Conv, MatchesTheDefinition8u) {
  expectAll<u8>(
      {{NAMED(zubiConv_8u_C1R), 1}, {NAMED(zubiConv_8u_C3R), 3}, {NAMED(zubiConv_8u_C4R), 4}});
}
TEST(Conv, MatchesTheDefinition16s) {
  expectAll<s16>(
      {{NAMED(zubiConv_16s_C1R), 1}, {NAMED(zubiConv_16s_C3R), 3}, {NAMED(zubiConv_16s_C4R), 4}});
}
TEST(Conv, MatchesTheDefinition32f) {
  expectAll<f32>(
      {{NAMED(zubiConv_32f_C1R), 1}, {NAMED(zubiConv_32f_C3R), 3}, {NAMED(zubiConv_32f_C4R), 4}});
}

TEST(Conv, LargeKernelsOfTheAutomaticChoice) {
  // 15x15 kernels: a 12x12 output goes to the frequency domain, an 11x13 one is summed directly,
  // and so is any output of a 15x14 kernel.
  for (const Size kernel : {Size{15, 15}, Size{15, 14}})
    for (const Size image : {Size{26, 26}, Size{25, 27}}) {
      const Entry<f32> entry{NAMED(zubiConv_32f_C1R), 1};
      const Shape shape{Roi(image)};
      const TestImage<f32> f(shape), dst(shape.resized(outputOf(image, kernel, true)));
      TestImage<f32> g(shape.resized(kernel));
      g.generate([](Index, Index, int) { return f32(randomReal(-1, 1)); });
      int size = 0;
      ASSERT_EQ(zubiConvGetBufferSize(Roi(image), Roi(kernel), zubType32f, 1, valid, &size), zubOk);
      const GuardedBuffer buffer(size - 64);
      ASSERT_EQ(entry(f, g, dst, 1, valid, buffer.data()), zubOk);
      EXPECT_TRUE(matchesWithin(
          1e-3 * 225, dst, [&](Index x, Index y, int c) { return exactSum(f, g, true, x, y, c); }));
    }
}

TEST(Conv, BufferSizes) {
  struct Case {
    Size a, b;
    ZubDataType type;
    int channels;
    ZubAlgType algType;
    int size;
  };
  for (const Case& c : std::vector<Case>{
           {{10, 10}, {3, 3}, zubType32f, 1, 0, 64},
           {{6, 4}, {5, 2}, zubType8u, 3, 0, 192},
           {{20, 20}, {3, 3}, zubType8u, 1, valid, 4 * 18 + 16 * 9 + 64},
           {{20, 20}, {3, 3}, zubType8u, 1, 0x100, 64 + 64 * 2},
           {{20, 20}, {3, 3}, zubType8u, 1, 0x1000000, 64 + 64 * 2},
           {{20, 20}, {3, 3}, zubType16s, 4, valid, 64 * 5 + 64},
       }) {
    int size = -1;
    ASSERT_EQ(zubiConvGetBufferSize(Roi(c.a), Roi(c.b), c.type, c.channels, c.algType, &size),
              zubOk);
    EXPECT_EQ(size, c.size) << c.a.width << " " << c.type << " " << c.algType;
  }
}

TEST(Conv, TransformTiles) {
  // The frequency route reserves its transform's three parts and two tiles of floats per channel.
  const auto expected = [](int orderX, int orderY, int channels) {
    int spec = 0, init = 0, work = 0;
    EXPECT_EQ(zubiFFTGetSize_R_32f(orderX, orderY, zubFftDivInverseByN, 0, &spec, &init, &work),
              zubOk);
    const auto a = [](Index n) { return (n + 63) / 64 * 64; };
    return a(spec) + a(init) + a(work) + a(Index{8} * channels << (orderX + orderY)) + 64;
  };
  struct Case {
    Size a, b;
    ZubAlgType algType;
    int channels, orderX, orderY;
  };
  for (const Case& c : std::vector<Case>{
           {{10, 10}, {5, 5}, 2, 1, 4, 4},            // one tile: 100 <= 7 * 25
           {{100, 100}, {20, 20}, 2, 3, 7, 7},        // 64 doubles to 128 below 119
           {{100, 100}, {1, 1}, valid | 2, 1, 2, 2},  // 2, doubled once
           {{104, 6}, {5, 3}, valid | 2, 4, 5, 3},    // output 100 x 4: 16 doubles, 8 does not
           {{600, 600}, {200, 200}, valid, 1, 9, 9},  // automatic: no doubling at order 9
           {{40, 40}, {19, 19}, valid, 1, 6, 6},      // kernel area 361 from 22x22 outputs
       }) {
    int size = 0;
    ASSERT_EQ(zubiConvGetBufferSize(Roi(c.a), Roi(c.b), zubType8u, c.channels, c.algType, &size),
              zubOk);
    EXPECT_EQ(size, expected(c.orderX, c.orderY, c.channels)) << c.a.width << " " << c.b.width;
  }
}

TEST(Conv, BufferSizeFailures) {
  struct Case {
    Size a, b;
    ZubDataType type;
    int channels;
    ZubAlgType algType;
    ZubResult status;
    bool writes;
  };
  for (const Case& c : std::vector<Case>{
           {{0, 4}, {3, 3}, zubType8u, 1, 0, zubErrSize, false},
           {{4, 4}, {3, 3}, zubType8u, 1, 3, zubErrAlgType, false},
           {{4, 4}, {3, 3}, zubType8u, 2, 0, zubErrNumChannels, false},
           {{4, 4}, {3, 3}, zubType8u, -1, 0, zubErrNumChannels, false},
           {{4, 4}, {3, 3}, zubType16u, 1, 0x20000, zubErrAlgType, true},
           {{4, 4}, {3, 3}, zubType16u, 1, 0, zubErrDataType, true},
           {{5, 3}, {3, 5}, zubType8u, 1, valid, zubErrSize, true},
           {{1 << 30, 1}, {1 << 30, 1}, zubType8u, 1, 0, zubErrTooBig, true},
           {{1 << 16, 1 << 12}, {1 << 16, 1 << 12}, zubType8u, 1, valid | 1, zubErrTooBig, true},
       }) {
    int size = 77;
    EXPECT_EQ(zubiConvGetBufferSize(Roi(c.a), Roi(c.b), c.type, c.channels, c.algType, &size),
              c.status);
    EXPECT_EQ(size, c.writes ? 0 : 77);
  }
  EXPECT_EQ(zubiConvGetBufferSize({4, 4}, {3, 3}, zubType8u, 1, 0, nullptr), zubErrNullPtr);
}

TEST(Conv, BadArguments) {
  const Shape shape{Roi(6, 4)};
  const TestImage<u8> a(shape), b(shape.resized({3, 5})), dst(shape.resized({8, 8}));
  u8 buffer[4096];
  const auto call = [&](const u8* p1, ZubRoiSize s1, int step, u8* out, int divisor,
                        ZubAlgType algType, u8* work) {
    return zubiConv_8u_C1R(p1, step, s1, b.data(), b.step(), b.size(), out, dst.step(), divisor,
                           algType, work);
  };
  const TestImage<u8> before = dst;
  EXPECT_EQ(call(nullptr, a.size(), 0, dst.data(), 0, 3, nullptr), zubErrNullPtr);
  EXPECT_EQ(call(a.data(), {0, 4}, 0, dst.data(), 0, 3, nullptr), zubErrSize);
  EXPECT_EQ(call(a.data(), a.size(), 0, dst.data(), 0, 3, nullptr), zubErrStep);
  EXPECT_EQ(call(a.data(), a.size(), a.step(), dst.data(), 0, 3, nullptr), zubErrNullPtr);
  EXPECT_EQ(call(a.data(), a.size(), a.step(), dst.data(), 0, 3, buffer), zubErrDivisor);
  EXPECT_EQ(call(a.data(), a.size(), a.step(), dst.data(), -1, 3, buffer), zubErrAlgType);
  EXPECT_EQ(call(a.data(), a.size(), a.step(), dst.data(), -1, 0x20000, buffer), zubErrAlgType);
  // A 6x4 image and a 3x5 kernel: neither holds the other.
  EXPECT_EQ(call(a.data(), a.size(), a.step(), dst.data(), -1, valid, buffer), zubErrSize);
  EXPECT_TRUE(matches(dst, [&](Index x, Index y, int c) { return before(x, y, c); }));
  // The general filter's route answers a destination step shorter than its row.
  const TestImage<f32> f(Shape{Roi(10, 10)}), g(Shape{Roi(3, 3)}), out(Shape{Roi(8, 8)});
  EXPECT_EQ(zubiConv_32f_C1R(f.data(), f.step(), f.size(), g.data(), g.step(), g.size(), out.data(),
                             4 * 8 - 4, valid | zubAlgDirect, buffer),
            zubErrStep);
  EXPECT_EQ(zubiConv_32f_C3R(f.data(), f.step(), f.size(), g.data(), g.step(), g.size(), out.data(),
                             out.step(), 0, nullptr),
            zubErrNullPtr);
}

TEST(Conv, KnownValues) {
  u8 buffer[4096];
  // 75 times the float reciprocal of 30 is 2.5000002, which gives 3 on every route.
  for (const ZubAlgType algType : {0, 1, 2, 0x10001, 0x10002}) {
    const u8 ones[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const u8 tap = 75;
    u8 out[16] = {};
    const int side = (algType & valid) ? 4 : 4;
    ASSERT_EQ(
        zubiConv_8u_C1R(ones, side, {side, side}, &tap, 1, {1, 1}, out, side, 30, algType, buffer),
        zubOk);
    for (const u8 value : out) EXPECT_EQ(value, 3) << algType;
  }
  // Two products of 2^30: the sum 2^31 saturates instead of wrapping, summed or filtered.
  const s16 pair[2] = {-32768, -32768};
  s16 result = 0;
  for (const ZubAlgType algType : {0x10001, 0x10000}) {
    ASSERT_EQ(zubiConv_16s_C1R(pair, 4, {2, 1}, pair, 4, {2, 1}, &result, 2, 1, algType, buffer),
              zubOk);
    EXPECT_EQ(result, 32767);
  }
  // The same pair sum in the multi-channel row sums, full and valid: 2^31 / 2^16 saturates.
  for (const int channels : {3, 4})
    for (const ZubAlgType algType : {0x1, 0x10001}) {
      const std::vector<s16> image(4 * 2 * channels, -32768), kernel(2 * channels, -32768);
      std::vector<s16> out(5 * 2 * channels, 0);
      const auto conv = channels == 3 ? zubiConv_16s_C3R : zubiConv_16s_C4R;
      const int rowBytes = 4 * 2 * channels;
      ASSERT_EQ(conv(image.data(), rowBytes, {4, 2}, kernel.data(), 2 * 2 * channels, {2, 1},
                     out.data(), 5 * 2 * channels, 1 << 16, algType, buffer),
                zubOk);
      // Full: columns 1 to 3 take both taps; valid: all three outputs.
      const Index from = algType == 0x1 ? 1 : 0;
      for (Index x = from; x < from + 3; ++x)
        for (int c = 0; c < channels; ++c) EXPECT_EQ(out[x * channels + c], 32767) << channels;
    }
  // A negative divisor makes every positive sum 0 in 8u.
  const u8 two[4] = {2, 2, 2, 2};
  u8 zero[9] = {9, 9, 9, 9, 9, 9, 9, 9, 9};
  ASSERT_EQ(zubiConv_8u_C1R(two, 2, {2, 2}, two, 2, {2, 2}, zero, 3, -1, 1, buffer), zubOk);
  for (const u8 value : zero) EXPECT_EQ(value, 0);
}

TEST(Conv, WideSumsDoNotWrap) {
  // 34000 taps of 255 over pixels of 255 pass 2^31; the direct route sums exactly.
  const Index width = 34000;
  std::vector<u8> line(width, 255);
  u8 result = 0;
  int size = 0;
  ASSERT_EQ(zubiConvGetBufferSize({int(width), 1}, {int(width), 1}, zubType8u, 1, valid | 1, &size),
            zubOk);
  std::vector<u8> buffer(size);
  ASSERT_EQ(zubiConv_8u_C1R(line.data(), int(width), {int(width), 1}, line.data(), int(width),
                            {int(width), 1}, &result, 1, 1 << 30, valid | 1, buffer.data()),
            zubOk);
  // 34000 * 65025 / 2^30 = 2.06: a wrapped sum would be negative and give 0.
  EXPECT_EQ(result, 2);
}

}  // namespace
}  // namespace zub::test

namespace zub::test {
namespace {

TEST(Conv, TapPairScaling) {
  // The tap-pair route recovers the divisor from its float reciprocal: 2^24 + 1 comes back as
  // 2^24 and shifts, so a sum of 2.5 * 2^24 + 1 rounds up to 3 rather than through the float 2.5.
  const Index kw = 647, srcW = kw + 15;
  std::vector<u8> kernel(kw, 255), src(srcW, 0);
  kernel[0] = 1;
  std::fill(src.begin(), src.begin() + 645, 255);
  src[645] = 7;
  src[646] = 131;
  int size = 0;
  ASSERT_EQ(zubiConvGetBufferSize({int(srcW), 1}, {int(kw), 1}, zubType8u, 1,
                                  zubAlgShapeValid | zubAlgDirect, &size),
            zubOk);
  std::vector<u8> buffer(size), out(16, 9);
  ASSERT_EQ(zubiConv_8u_C1R(src.data(), int(srcW), {int(srcW), 1}, kernel.data(), int(kw),
                            {int(kw), 1}, out.data(), 16, (1 << 24) + 1,
                            zubAlgShapeValid | zubAlgDirect, buffer.data()),
            zubOk);
  EXPECT_EQ(out[0], 3);
  // Divisor 4 shifts with ties to even: sums 2, 6, 10, 1018 and 1022 give 0, 2, 2, 254, 255.
  const int sums[] = {2, 6, 10, 1018, 1022};
  const u8 expected[] = {0, 2, 2, 254, 255};
  for (int k = 0; k < 5; ++k) {
    // Three taps of 2 over a row whose first three pixels hold half the wanted sum.
    const int half = sums[k] / 2;
    std::vector<u8> row(18, 0);
    row[0] = u8(std::min(half, 255));
    row[1] = u8(std::min(half - row[0], 255));
    row[2] = u8(half - row[0] - row[1]);
    const u8 taps[3] = {2, 2, 2};
    u8 result[16] = {};
    u8 work[4096];
    ASSERT_EQ(zubiConv_8u_C1R(row.data(), 18, {18, 1}, taps, 3, {3, 1}, result, 16, 4,
                              zubAlgShapeValid, work),
              zubOk);
    EXPECT_EQ(result[0], expected[k]) << sums[k];
  }
}

TEST(Conv, ValidRowSumsJoinFromTheTopImageRow) {
  // One channel, valid shape: kernel rows from the bottom meet image rows from the top, and each
  // row sum joins the float total in that order. 40 rows of 1 and then 260 of 65025 come to
  // 16906540 in float; the other way round to 16906500. Divided by 104040: 163 and 162.
  const Index kh = 300;
  std::vector<u8> image(kh), kernel(kh);
  for (Index v = 0; v < kh; ++v) {
    image[v] = v < 40 ? 1 : 255;
    kernel[kh - 1 - v] = v < 40 ? 1 : 255;
  }
  u8 result = 0;
  u8 buffer[4096];
  ASSERT_EQ(zubiConv_8u_C1R(image.data(), 1, {1, int(kh)}, kernel.data(), 1, {1, int(kh)}, &result,
                            1, 104040, zubAlgShapeValid, buffer),
            zubOk);
  EXPECT_EQ(result, 163);
}

TEST(Conv, ShortValidRowsAddRowSumsInFloat) {
  // Three and four channels with outputs and kernel columns together under 12 add each kernel
  // row's exact sum to a float, kernel row by kernel row; from 12 on the sums stay exact. 600 rows
  // of 255 * 255 come to 39015000 exactly and to 39014660 in float: divided by 156372, 250 and 249.
  const Index kh = 600;
  for (const int channels : {3, 4})
    for (const Index width : {10, 11}) {
      const Shape shape{Roi(width, kh)};
      TestImage<u8> f(shape, channels), g(shape.resized({1, kh}), channels);
      f.generate([](Index, Index, int) { return u8(255); });
      g.generate([](Index, Index, int) { return u8(255); });
      TestImage<u8> dst(shape.resized({width, 1}), channels);
      int size = 0;
      ASSERT_EQ(
          zubiConvGetBufferSize(f.size(), g.size(), zubType8u, channels, zubAlgShapeValid, &size),
          zubOk);
      std::vector<u8> buffer(size);
      const auto conv = channels == 3 ? zubiConv_8u_C3R : zubiConv_8u_C4R;
      ASSERT_EQ(conv(f.data(), f.step(), f.size(), g.data(), g.step(), g.size(), dst.data(),
                     dst.step(), 156372, zubAlgShapeValid, buffer.data()),
                zubOk);
      const int expected = width + 1 < 12 ? 249 : 250;
      EXPECT_TRUE(matches(dst, [&](Index, Index, int) { return expected; }))
          << channels << " " << width;
    }
}

}  // namespace
}  // namespace zub::test
