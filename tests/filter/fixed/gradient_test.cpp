// Gradient vectors and the Sobel magnitude filter against their definitions, and their checks.
#include <bit>
#include <cmath>
#include <functional>

#include <immintrin.h>

#include "support/bordered_image.hpp"
#include "support/sweep.hpp"
#include "zubip/filter_fixed.h"

namespace zub::test {
namespace {

// Checks gradient vectors and the Sobel magnitude filter against a double-precision reference.
// One-channel and three-channel exports share one std::function type, so expectDefinition drives
// them alike: it runs an export with a chosen set of outputs, recomputes gx and gy per channel
// with derivativesAt, keeps the strongest channel and derives magnitude and angle from that pair.
// Other tests pin finer points: float summation order, ties between channels, the exact bits of
// the L2 magnitude, the order of error answers and the buffer sizes. Several of them pick exports
// by number, so the order of the table rows matters.
enum class Op { prewitt, scharr, sobel };

// For u8 sources s16 is wide enough: a 5x5 Sobel derivative reaches at most 48 * 255 = 12240 in
// size, and the sum of two such values still fits.
template <class T>
using GradientOf = std::conditional_t<isOneOf<T, u8>, s16, f32>;

// The border value goes by pointer in this common signature, as three-channel exports need one
// element per channel.
template <class T>
using Gradient = std::function<ZubResult(const T*, int, GradientOf<T>*, int, GradientOf<T>*, int,
                                         GradientOf<T>*, int, f32*, int, ZubRoiSize, ZubMaskSize,
                                         ZubNormType, ZubBorderType, const T*, u8*)>;

// Adapts a one-channel export, which takes the border value itself, to the pointer signature. The
// lambda captures just the function pointer, so it can outlive this call.
template <class T>
Gradient<T> byValue(ZubResult (*f)(const T*, int, GradientOf<T>*, int, GradientOf<T>*, int,
                                   GradientOf<T>*, int, f32*, int, ZubRoiSize, ZubMaskSize,
                                   ZubNormType, ZubBorderType, T, u8*)) {
  return [f](const T* src, int srcStep, auto* gx, int gxStep, auto* gy, int gyStep, auto* mag,
             int magStep, f32* angle, int angleStep, ZubRoiSize roi, ZubMaskSize mask,
             ZubNormType norm, ZubBorderType border, const T* value, u8* buffer) {
    // A null value turns into 0 here, so a one-channel export cannot be tested for a null border
    // value through this wrapper.
    return f(src, srcStep, gx, gxStep, gy, gyStep, mag, magStep, angle, angleStep, roi, mask, norm,
             border, value ? *value : T(0), buffer);
  };
}

template <class T>
struct GradientExport {
  std::string_view name;
  Gradient<T> function;
  Op op;
  int channels;
};

// Adds the one-channel row first and the three-channel row second. The first spells out its name
// because its function is wrapped in byValue.
#define GRADIENTS(Name, op, type, T)                                \
  {"zubiGradientVector" #Name "_" #type "_C1R",                     \
   byValue<T>(zubiGradientVector##Name##_##type##_C1R), Op::op, 1}, \
  {                                                                 \
    NAMED(zubiGradientVector##Name##_##type##_C3C1R), Op::op, 3     \
  }

// Rows 0 and 1 are Prewitt, 2 and 3 Scharr, 4 and 5 Sobel; even rows have one channel and odd rows
// three. Tests below rely on these numbers.
#define GRADIENT_TYPE(type, T)                                                                  \
  const std::vector<GradientExport<T>> gradients##type = {GRADIENTS(Prewitt, prewitt, type, T), \
                                                          GRADIENTS(Scharr, scharr, type, T),   \
                                                          GRADIENTS(Sobel, sobel, type, T)};

GRADIENT_TYPE(8u16s, u8)
GRADIENT_TYPE(16s32f, s16)
GRADIENT_TYPE(16u32f, u16)
GRADIENT_TYPE(32f, f32)

template <class Check>
void forEachGradient(Check&& check) {
  for (const auto& f : gradients8u16s) check(f);
  for (const auto& f : gradients16s32f) check(f);
  for (const auto& f : gradients16u32f) check(f);
  for (const auto& f : gradients32f) check(f);
}

/// The vertical and horizontal vectors of gx; gy swaps them.
std::pair<std::vector<int>, std::vector<int>> gxVectors(Op op, int r) {
  // Prewitt and Sobel take left minus right, Scharr right minus left. Only Sobel looks at r, so
  // the other two must be used with r = 1.
  if (op == Op::prewitt) return {{1, 1, 1}, {1, 0, -1}};
  if (op == Op::scharr) return {{3, 10, 3}, {-1, 0, 1}};
  if (r == 1) return {{1, 2, 1}, {1, 0, -1}};
  return {{1, 4, 6, 4, 1}, {1, 2, 0, -2, -1}};
}

template <class T>
std::pair<f64, f64> derivativesAt(Op op, int r, const BorderedImage<T>& src, Index x, Index y,
                                  int c) {
  // The signs of gx and gy are not alike: for Prewitt and Sobel, gx uses {1, 0, -1} as it stands
  // and gy needs it reversed to {-1, 0, 1}, while Scharr's {-1, 0, 1} serves both.
  auto [smooth, difference] = gxVectors(op, r);
  if (op != Op::scharr) std::ranges::reverse(difference);  // gy is bottom minus top
  // Fetched anew because difference may just have been reversed in place.
  const std::vector<int> gxDifference = gxVectors(op, r).second;
  f64 gx = 0, gy = 0;
  for (int i = -r; i <= r; ++i) {
    for (int j = -r; j <= r; ++j) {
      const f64 v = src(x + j, y + i, c);
      gx += smooth[i + r] * gxDifference[j + r] * v;
      gy += difference[i + r] * smooth[j + r] * v;
    }
  }
  return {gx, gy};
}

// outputs is a bit set: 1 for gx, 2 for gy, 4 for the magnitude and 8 for the angle. An output
// left out is passed as a null pointer and its comparison is skipped.
template <class T>
void expectDefinition(const GradientExport<T>& f, const Shape& shape, ZubMaskSize mask,
                      ZubNormType norm, ZubBorderType border, unsigned outputs = 15) {
  using Out = GradientOf<T>;
  const int r = mask == zubMask5x5 ? 2 : 1;
  BorderedImage<T> src(shape, f.channels, {2 * r + 1, 2 * r + 1}, border);
  // Whole numbers up to 99 keep gx and gy exact in f32, at most 96 * 99 = 9504 in size, so they
  // can be compared with tolerance 0 whatever the order of summation. 16-bit sources need no such
  // care: 48 * 65535 = 3145680 is below 2^24.
  if constexpr (isFloat<T>) {
    src.memory().generate([](Index, Index, int) { return randomInt(-99, 99); });
    for (T& element : src.value) element = T(randomInt(-99, 99));
  }
  const TestImage<Out> gx(shape), gy(shape), mag(shape);
  const TestImage<f32> angle(shape);
  int size = 0;
  ASSERT_EQ(zubiGradientVectorGetBufferSize(src.size(), mask, dataTypeOf<T>, f.channels, &size),
            zubOk);
  // The border value gets a buffer of exactly three elements, filled from src so that the export
  // and the reference work with the same one.
  const GuardedBuffer buffer(size), value(3 * bytesOf<T>);
  std::copy_n(src.value.data(), 3, value.as<T>());
  const auto wanted = [&](unsigned bit, auto& image) {
    return outputs & bit ? image.data() : nullptr;
  };
  ASSERT_EQ(f.function(src.data(), src.step(), wanted(1, gx), gx.step(), wanted(2, gy), gy.step(),
                       wanted(4, mag), mag.step(), wanted(8, angle), angle.step(), src.size(), mask,
                       norm, border, value.as<T>(), buffer.data()),
            zubOk);

  TestImage<f64> dx(shape), dy(shape);
  // One pass fills both images: the callback returns the winning gx for dx and stores the matching
  // gy in dy, so dy may be read only after generate has finished.
  dx.generate([&](Index x, Index y, int) {
    std::pair<f64, f64> best = derivativesAt(f.op, r, src, x, y, 0);
    for (int c = 1; c < f.channels; ++c) {
      const auto d = derivativesAt(f.op, r, src, x, y, c);
      // Channels compete by squared length. The strict comparison lets the lower channel keep a
      // tie.
      if (d.first * d.first + d.second * d.second >
          best.first * best.first + best.second * best.second)
        best = d;
    }
    dy.set(x, y, 0, best.second);
    return best.first;
  });
  const auto context = testing::Message() << f.name << ", mask " << mask << ", norm " << norm
                                          << ", border " << border << ", outputs " << outputs;
  if (outputs & 1) {
    ASSERT_TRUE(matchesWithin(0, gx, dx)) << context;
  }
  if (outputs & 2) {
    ASSERT_TRUE(matchesWithin(0, gy, dy)) << context;
  }
  if (outputs & 4) {
    // Float roots are within a few units in the last place.
    const auto agree = [](f64 actual, f64 expected) {
      // Integer magnitudes must match exactly. Float ones may be off by a millionth of the
      // expected value, so an expected 0 still demands 0.
      return std::abs(actual - expected) <= (isFloat<Out> ? 1e-6 * expected : 0);
    };
    ASSERT_TRUE(matchesBy(
        mag,
        [&](Index x, Index y, int) {
          const f64 a = dx(x, y), b = dy(x, y);
          const f64 m = norm == zubNormL1 ? std::abs(a) + std::abs(b) : std::hypot(a, b);
          // Integer magnitudes are rounded to the nearest whole number: gx = 1 and gy = 2 give a
          // root of about 2.236, expected as 2.
          return isFloat<Out> ? m : std::rint(m);
        },
        agree))
        << context;
  }
  if (outputs & 8) {
    // The angle is in radians and comes from the same winning pair as the other outputs, with gy
    // as the first argument; the norm has no influence on it.
    ASSERT_TRUE(matchesWithin(1e-5, angle, [&](Index x, Index y, int) {
      return std::atan2(f32(dy(x, y)), f32(dx(x, y)));
    })) << context;
  }
}

TEST(Gradient, MatchesItsDefinitionOnEveryShape) {
  const auto borders = everyBorder();
  forEachGradient([&](const auto& f) {
    for (ZubMaskSize mask : {zubMask3x3, zubMask5x5}) {
      if (mask == zubMask5x5 && f.op != Op::sobel) continue;
      sweep(Steps::wholeElements, {{1, 1}, {3, 9}, {4, 4}, {8, 8}, {7, 12}, {21, 10}, {300, 9}},
            [&](const Shape& shape) {
              for (ZubNormType norm : {zubNormL1, zubNormL2}) {
                expectDefinition(f, shape, mask, norm, borders[randomInt(0, borders.size() - 1)]);
              }
            });
    }
  });
}

TEST(Gradient, MatchesItsDefinitionUnderEveryBorderAndOutputSet) {
  forEachGradient([](const auto& f) {
    for (ZubBorderType border : everyBorder()) {
      // Turns the upper bits of the border into an output set from 1 to 15, so the empty set does
      // not occur: 0x13 gives 1 % 15 + 1 = 2, gy alone, and 0xF0 gives 15 % 15 + 1 = 1, gx alone.
      expectDefinition(f, {{9, 9}}, zubMask3x3, zubNormL2, border, unsigned(border >> 4) % 15 + 1);
      if (f.op == Op::sobel) expectDefinition(f, {{10, 9}}, zubMask5x5, zubNormL1, border);
    }
  });
}

TEST(Gradient, LargeDerivativesGoPastTheCache) {
  // Row 4 is the one-channel Sobel, and output set 3 asks for gx and gy only. At 1600x1200 each
  // output holds 3.84 million bytes as s16 and 7.68 million as f32.
  expectDefinition(gradients8u16s[4], {{1600, 1200}}, zubMask3x3, zubNormL1, zubBorderReplicate, 3);
  expectDefinition(gradients32f[4], {{1600, 1200}}, zubMask3x3, zubNormL1, zubBorderMirror, 3);
}

TEST(Gradient, ThreeChannelFloatsAddTheCentreToEachNeighbour) {
  // One channel forms (1e8 + -1e8) + 2; three channels (1e8 + 1) + (1 + -1e8), which rounds to 0.
  for (int channels : {1, 3}) {
    BorderedImage<f32> src({{1, 1}}, channels, {3, 3}, zubBorderInMem);
    src.memory().fill(0);
    // The region is the centre pixel, so these three values are its left neighbours and gx is 1e8
    // + 2 * 1 - 1e8 = 2 in exact arithmetic. Near 1e8 adjacent f32 values are 8 apart, which is
    // why an added 1 is lost.
    src.memory().set(0, 0, 0, 1e8f);
    src.memory().set(0, 1, 0, 1);
    src.memory().set(0, 2, 0, -1e8f);
    // Neither case expects 9, so an export that leaves gx unwritten fails.
    f32 gx = 9;
    u8 buffer[128];
    const f32 value[3] = {};
    const auto& f = channels == 1 ? gradients32f[4] : gradients32f[5];
    ASSERT_EQ(f.function(src.data(), src.step(), &gx, 4, nullptr, 0, nullptr, 0, nullptr, 0, {1, 1},
                         33, 0, zubBorderInMem, value, buffer),
              zubOk);
    EXPECT_EQ(gx, channels == 1 ? 2 : 0);
  }
}

TEST(Gradient, TiesKeepTheLowerChannel) {
  // Prewitt (gx, gy) is (3, 4) in channel 0 and (-5, 0) in channel 1: both have the strength 25.
  for (int first : {0, 1}) {
    BorderedImage<u8> src({{1, 1}}, 3, {3, 3}, zubBorderInMem);
    src.memory().fill(0);
    // Channel first has 3 to the left of the centre and 4 below it, the other channel 5 to the
    // right. With first = 1 the pair (-5, 0) lies in channel 0 and must win.
    src.memory().set(0, 1, first, 3);
    src.memory().set(1, 2, first, 4);
    src.memory().set(2, 1, 1 - first, 5);
    s16 gx = 9, gy = 9;
    u8 buffer[64];
    const u8 value[3] = {};
    ASSERT_EQ(gradients8u16s[1].function(src.data(), src.step(), &gx, 2, &gy, 2, nullptr, 0,
                                         nullptr, 0, {1, 1}, 33, 0, zubBorderInMem, value, buffer),
              zubOk);
    EXPECT_EQ(gx, first == 0 ? 3 : -5);
    EXPECT_EQ(gy, first == 0 ? 4 : 0);
  }
}

TEST(Gradient, AnswersBadArgumentsInOrder) {
  const auto& f = gradients16s32f[4];  // Sobel C1
  s16 pixels[64] = {};
  f32 out[16] = {};
  u8 buffer[512] = {};
  const s16 value = 0;
  // gy stays null with step 0 in these calls; the one that ends in zubOk shows that the step of an
  // absent output is not judged.
  const auto call = [&](const s16* src, int srcStep, f32* gx, int gxStep, f32* mag, int magStep,
                        f32* angle, int angleStep, ZubRoiSize roi, ZubMaskSize mask,
                        ZubNormType norm, ZubBorderType border, u8* buf) {
    return f.function(src, srcStep, gx, gxStep, nullptr, 0, mag, magStep, angle, angleStep, roi,
                      mask, norm, border, &value, buf);
  };
  // With a step of 8 bytes, or 4 elements, an offset of 20 leaves five rows above the region, more
  // than the two a 5x5 mask reads from memory.
  const s16* src = pixels + 20;
  // Successive calls mend the argument just reported and keep later ones bad, which spells out the
  // order: border, null source, source step, null buffer, the outputs in turn, region, mask.
  EXPECT_EQ(call(nullptr, 0, out, 1, out, 1, out, 1, {0, 0}, 77, 7, 0x10, nullptr), zubErrBorder);
  EXPECT_EQ(call(nullptr, 0, out, 1, out, 1, out, 1, {0, 0}, 77, 7, 0x103, nullptr), zubErrBorder);
  EXPECT_EQ(call(nullptr, 0, out, 1, out, 1, out, 1, {0, 0}, 77, 7, 0xF0, nullptr), zubErrNullPtr);
  EXPECT_EQ(call(src, 0, out, 1, out, 1, out, 1, {0, 0}, 77, 7, 0xF0, nullptr), zubErrStep);
  EXPECT_EQ(call(src, 3, out, 1, out, 1, out, 1, {0, 0}, 77, 7, 0xF0, nullptr), zubErrStepAlign);
  EXPECT_EQ(call(src, 8, out, 1, out, 1, out, 1, {0, 0}, 77, 7, 0xF0, nullptr), zubErrNullPtr);
  EXPECT_EQ(call(src, 8, out, 6, out, 1, out, 1, {0, 0}, 77, 7, 0xF0, buffer), zubErrStepAlign);
  // The norm of 7 is judged along with the magnitude, before the angle's step. Once the magnitude
  // is null, neither its step nor the norm matters.
  EXPECT_EQ(call(src, 8, out, 8, out, 8, out, 1, {0, 0}, 77, 7, 0xF0, buffer), zubErrBadArgument);
  EXPECT_EQ(call(src, 8, out, 8, nullptr, 1, out, 6, {0, 0}, 77, 7, 0xF0, buffer), zubErrStepAlign);
  EXPECT_EQ(call(src, 8, out, 8, nullptr, 1, nullptr, 6, {0, 0}, 77, 7, 0xF0, buffer), zubErrSize);
  EXPECT_EQ(call(src, 8, out, 8, nullptr, 1, nullptr, 6, {1, 1}, 77, 7, 0xF0, buffer),
            zubErrMaskSize);
  // A call that asks for no output at all still succeeds.
  EXPECT_EQ(call(src, 8, nullptr, 0, nullptr, 1, nullptr, 6, {1, 1}, 55, 7, 0xF0, buffer), zubOk);
  // The three-channel export reports its null border value before the 5x5 mask, which Prewitt
  // lacks. The one-channel call after it has a value and so reaches the mask error.
  EXPECT_EQ(gradients16s32f[1].function(src, 8, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0,
                                        {1, 1}, 55, 2, 1, nullptr, buffer),
            zubErrNullPtr);
  EXPECT_EQ(gradients16s32f[0].function(src, 8, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0,
                                        {1, 1}, 55, 2, 1, &value, buffer),
            zubErrMaskSize);

  EXPECT_EQ(zubiFilterSobel_32f_C1R(nullptr, 4, out, 4, {1, 1}, 33, 4, 1, 0, buffer),
            zubErrNullPtr);
  const f32 floats[32] = {};
  EXPECT_EQ(zubiFilterSobel_32f_C1R(floats + 8, 16, out, 6, {1, 1}, 33, 4, 1, 0, buffer),
            zubErrStepAlign);
  EXPECT_EQ(zubiFilterSobel_32f_C1R(floats + 8, 16, out, 8, {1, 1}, 44, 4, 1, 0, buffer),
            zubErrMaskSize);
  EXPECT_EQ(zubiFilterSobel_32f_C1R(floats + 8, 16, out, 8, {1, 1}, 33, 3, 1, 0, buffer),
            zubErrBadArgument);
  EXPECT_EQ(zubiFilterSobel_32f_C1R(floats + 8, 16, out, 8, {1, 1}, 33, 4, 3, 0, buffer),
            zubErrBorder);
  EXPECT_EQ(zubiFilterSobel_32f_C1R(floats + 8, 16, out, 8, {1, 1}, 33, 4, 0xF3, 0, buffer),
            zubErrBorder);
  // A step of -3 is both odd and negative, and alignment is answered first. With -2 only the sign
  // is left to refuse.
  EXPECT_EQ(zubiFilterSobel_16s32f_C1R(pixels + 20, -3, out, 8, {1, 1}, 33, 4, 1, 0, buffer),
            zubErrStepAlign);
  EXPECT_EQ(zubiFilterSobel_16s32f_C1R(pixels + 20, -2, out, 8, {1, 1}, 33, 4, 1, 0, buffer),
            zubErrStep);
}

// In and Out have to be given by the caller, while the two function types are deduced. Both
// exports read the same source, so their magnitudes must agree with tolerance 0.
template <class In, class Out, class Filter, class Vector>
void expectMagnitudeAlone(Filter filter, Vector vector, ZubDataType srcType, ZubDataType dstType) {
  BorderedImage<In> src({{23, 7}}, 1, {5, 5}, zubBorderReplicate);
  for (ZubMaskSize mask : {zubMask3x3, zubMask5x5}) {
    int size = 0;
    ASSERT_EQ(zubiFilterSobelGetBufferSize(src.size(), mask, zubNormL2, srcType, dstType, 1, &size),
              zubOk);
    // Sized by the filter's query, yet the gradient export below works in the same buffer, so the
    // size has to cover both.
    const GuardedBuffer buffer(size);
    const TestImage<Out> mag({{23, 7}}), expected({{23, 7}});
    ASSERT_EQ(filter(src.data(), src.step(), mag.data(), mag.step(), src.size(), mask, zubNormL2,
                     zubBorderReplicate, In(0), buffer.data()),
              zubOk);
    ASSERT_EQ(
        vector(src.data(), src.step(), nullptr, 0, nullptr, 0, expected.data(), expected.step(),
               nullptr, 0, src.size(), mask, zubNormL2, zubBorderReplicate, In(0), buffer.data()),
        zubOk);
    EXPECT_TRUE(matchesWithin(0, mag, expected));
  }
}

TEST(Gradient, SobelFilterIsTheMagnitudeAlone) {
  expectMagnitudeAlone<u8, s16>(zubiFilterSobel_8u16s_C1R, zubiGradientVectorSobel_8u16s_C1R,
                                zubType8u, zubType16s);
  expectMagnitudeAlone<s16, f32>(zubiFilterSobel_16s32f_C1R, zubiGradientVectorSobel_16s32f_C1R,
                                 zubType16s, zubType32f);
  expectMagnitudeAlone<u16, f32>(zubiFilterSobel_16u32f_C1R, zubiGradientVectorSobel_16u32f_C1R,
                                 zubType16u, zubType32f);
  expectMagnitudeAlone<f32, f32>(zubiFilterSobel_32f_C1R, zubiGradientVectorSobel_32f_C1R,
                                 zubType32f, zubType32f);
}

/// The float L2 magnitude as it is defined: from the first result on a multiple of 16 bytes, blocks
/// of 16 take one Newton step from the processor's estimate, s.e.(3 - s.e.e)/2, unless the block
/// holds a zero, infinite or NaN sum; the rest take the correctly rounded root.
std::vector<f32> floatMagnitudes(const f32* gx, const f32* gy, Index width) {
  std::vector<f32> sums(width), roots(width);
  for (Index i = 0; i < width; ++i) {
    sums[i] = gx[i] * gx[i] + gy[i] * gy[i];
    roots[i] = std::sqrt(sums[i]);
  }
  // Only whole blocks are visited, so a width of 53 has blocks at 0, 16 and 32, and columns 48 to
  // 52 keep the std::sqrt value stored above.
  for (Index i = 0; i + 16 <= width; i += 16) {
    std::vector<f32> newton(16);
    bool special = false;
    for (Index k = 0; k < 16; ++k) {
      // The estimate is taken from the running processor, because _mm_rsqrt_ps guarantees only an
      // error bound and its exact bits can differ between processors.
      const f32 s = sums[i + k], e = _mm_cvtss_f32(_mm_rsqrt_ps(_mm_set1_ps(s))), t = s * e;
      // One test on t catches the special sums: for 0 the estimate is infinite and 0 times
      // infinity is NaN, for an infinite sum the estimate is 0 and t is NaN again, and NaN stays
      // NaN.
      special = special || !std::isfinite(t);
      // The order of operations counts, as the results are compared bit by bit. With a perfect
      // estimate, s = 4 has e = 0.5 and t = 2, and 2 * (3 - 1) * 0.5 returns 2.
      newton[k] = (t * (3.0f - t * e)) * 0.5f;
    }
    if (!special) std::copy(newton.begin(), newton.end(), roots.begin() + i);
  }
  return roots;
}

TEST(Gradient, FloatMagnitudeTakesOneNewtonStepABlock) {
  // The neighbours are in memory, so the region is one piece. Flat columns on the left give zero
  // sums, which make their block exact.
  const ZubRoiSize size{53, 6};
  TestImage<f32> src({{size.width + 2, size.height + 2}});
  const TestImage<f32> gx({size}), gy(gx), mag(gx);
  // Region column x reads source columns x to x + 2, so the sums are zero where x + 2 is below 8,
  // at region columns 0 to 5. That makes the first block of 16 exact and leaves the later blocks
  // to the Newton step.
  src.generate([](Index x, Index, int) { return x < 8 ? 5.0f : f32(randomInt(-999, 999)) / 7; });
  int bytes = 0;
  ASSERT_EQ(zubiGradientVectorGetBufferSize(size, zubMask3x3, zubType32f, 1, &bytes), zubOk);
  const GuardedBuffer buffer(bytes);
  ASSERT_EQ(zubiGradientVectorSobel_32f_C1R(src.address(1, 1), src.step(), gx.data(), gx.step(),
                                            gy.data(), gy.step(), mag.data(), mag.step(), nullptr,
                                            0, size, zubMask3x3, zubNormL2, zubBorderInMem, 0.0f,
                                            buffer.data()),
            zubOk);
  for (Index y = 0; y < size.height; ++y) {
    // Built from the export's own gx and gy, so only the magnitude is judged here. Blocks are
    // counted from column 0, which fits rows of mag that begin on a multiple of 16 bytes.
    const std::vector<f32> expected =
        floatMagnitudes(gx.address(0, y), gy.address(0, y), size.width);
    for (Index x = 0; x < size.width; ++x)
      ASSERT_EQ(std::bit_cast<u32>(mag(x, y)), std::bit_cast<u32>(expected[x])) << x << ", " << y;
  }
}

TEST(Gradient, SizesItsBuffer) {
  int size = -1;
  const auto expectSize = [&](Roi roi, ZubMaskSize mask, ZubDataType type, int channels,
                              int bytes) {
    EXPECT_EQ(zubiGradientVectorGetBufferSize(roi, mask, type, channels, &size), zubOk);
    EXPECT_EQ(size, bytes);
  };
  // These counts are pinned to the byte, so a change in the layout of the work buffer has to be
  // reflected here.
  expectSize({100, 50}, 33, 1, 1, 706);
  expectSize({10, 5}, 55, 13, 3, 1592);
  expectSize({1, 1}, 55, 13, 1, 108);
  expectSize({7, 100}, 55, 1, 1, 1172);
  expectSize({3, 100}, 33, 5, 1, 1044);
  // Reset so that the last check can tell whether a refused query wrote to size.
  size = -1;
  // This query answers a null size pointer before the empty region and the mask. The Sobel query
  // further down does it the other way round: a mask of 44 is reported first, and the null pointer
  // only once the mask is valid.
  EXPECT_EQ(zubiGradientVectorGetBufferSize({0, 1}, 77, 1, 1, nullptr), zubErrNullPtr);
  EXPECT_EQ(zubiGradientVectorGetBufferSize({0, 1}, 77, 1, 1, &size), zubErrSize);
  EXPECT_EQ(zubiGradientVectorGetBufferSize({1, 1}, 77, 1, 1, &size), zubErrMaskSize);
  EXPECT_EQ(zubiGradientVectorGetBufferSize({1, 1}, 33, 3, 1, &size), zubErrDataType);
  EXPECT_EQ(zubiGradientVectorGetBufferSize({1, 1}, 33, 1, 4, &size), zubErrNumChannels);
  EXPECT_EQ(zubiGradientVectorGetBufferSize({1 << 30, 100}, 55, 13, 3, &size), zubErrTooBig);
  EXPECT_EQ(zubiFilterSobelGetBufferSize({1, 1}, 44, 4, 1, 7, 1, nullptr), zubErrMaskSize);
  EXPECT_EQ(zubiFilterSobelGetBufferSize({1, 1}, 33, 4, 1, 7, 1, nullptr), zubErrNullPtr);
  EXPECT_EQ(zubiFilterSobelGetBufferSize({1, 1}, 33, 4, 1, 13, 1, &size), zubErrDataType);
  EXPECT_EQ(zubiFilterSobelGetBufferSize({1, 1}, 33, 4, 1, 7, 3, &size), zubErrNumChannels);
  EXPECT_EQ(zubiFilterSobelGetBufferSize({1, 1}, 33, 5, 1, 7, 1, &size), zubErrBadArgument);
  EXPECT_EQ(size, -1);
}

}  // namespace
}  // namespace zub::test
