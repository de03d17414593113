/*
 * Compares image functions of one source (absolute value, complement, square, root, exponential
 * and logarithm) with plain reference formulas. UnaryExport wraps the exports so that
 * out-of-place, in-place, scaled and unscaled signatures share one call. A Definition supplies the
 * expected value, warning and tolerance, and expectOn runs one export on one image against it.
 * expectExports drives expectOn over a sweep of shapes and then passes bad arguments, while
 * expectEveryValue also feeds in the whole range of an 8-bit or 16-bit type. A few tests pin
 * single cases by hand, such as warning order and floating-point flags.
 */
#include "zubip/elementary.h"

#include <climits>
#include <numbers>

#include "core/fp_control.hpp"
#include "support/test_image.hpp"

namespace zub::test {
namespace {

template <class T>
struct UnaryExport {
  std::string_view name;
  bool inPlace;
  std::function<ZubResult(Source<T>, Image<T>, Roi, int scaleFactor)> call;

  // Scale is deduced from the function pointer: empty for an export without a scale factor, one
  // int for an Sfs export. The expansion then passes no argument or one, which is why scaleFactor
  // may go unused.
  template <class... Scale>
  UnaryExport(const char* name, ZubResult (*f)(const T*, int, T*, int, ZubRoiSize, Scale...))
      : name(name), inPlace(false) {
    call = [f](Source<T> src, Image<T> dst, Roi roi, [[maybe_unused]] int scaleFactor) {
      return f(src.data, src.step, dst.data, dst.step, roi, Scale(scaleFactor)...);
    };
  }

  // The source view is dropped here, so the caller must have put the input pixels into dst before
  // the call, as expectOn does.
  template <class... Scale>
  UnaryExport(const char* name, ZubResult (*f)(T*, int, ZubRoiSize, Scale...))
      : name(name), inPlace(true) {
    call = [f](Source<T>, Image<T> dst, Roi roi, [[maybe_unused]] int scaleFactor) {
      return f(dst.data, dst.step, roi, Scale(scaleFactor)...);
    };
  }
};

// In these lists the first entry has a second role: expectEveryValue and the Abs test run entry 0
// on an image built without a channel count, so a C1 form has to stay in front.
const std::vector<UnaryExport<s16>> abs16s = {
    {NAMED(zubiAbs_16s_C1R)},  {NAMED(zubiAbs_16s_C3R)},   {NAMED(zubiAbs_16s_C4R)},
    {NAMED(zubiAbs_16s_AC4R)}, {NAMED(zubiAbs_16s_C1IR)},  {NAMED(zubiAbs_16s_C3IR)},
    {NAMED(zubiAbs_16s_C4IR)}, {NAMED(zubiAbs_16s_AC4IR)},
};

const std::vector<UnaryExport<f32>> abs32f = {
    {NAMED(zubiAbs_32f_C1R)},  {NAMED(zubiAbs_32f_C3R)},   {NAMED(zubiAbs_32f_C4R)},
    {NAMED(zubiAbs_32f_AC4R)}, {NAMED(zubiAbs_32f_C1IR)},  {NAMED(zubiAbs_32f_C3IR)},
    {NAMED(zubiAbs_32f_C4IR)}, {NAMED(zubiAbs_32f_AC4IR)},
};

const std::vector<UnaryExport<s8>> complement8s = {
    {NAMED(zubiComplement_8s_C1R)},  {NAMED(zubiComplement_8s_C3R)},
    {NAMED(zubiComplement_8s_C4R)},  {NAMED(zubiComplement_8s_AC4R)},
    {NAMED(zubiComplement_8s_C1IR)}, {NAMED(zubiComplement_8s_C3IR)},
    {NAMED(zubiComplement_8s_C4IR)}, {NAMED(zubiComplement_8s_AC4IR)},
};

const std::vector<UnaryExport<s16>> complement16s = {
    {NAMED(zubiComplement_16s_C1R)},  {NAMED(zubiComplement_16s_C3R)},
    {NAMED(zubiComplement_16s_C4R)},  {NAMED(zubiComplement_16s_AC4R)},
    {NAMED(zubiComplement_16s_C1IR)}, {NAMED(zubiComplement_16s_C3IR)},
    {NAMED(zubiComplement_16s_C4IR)}, {NAMED(zubiComplement_16s_AC4IR)},
};

const std::vector<UnaryExport<s32>> complement32s = {
    {NAMED(zubiComplement_32s_C1R)},  {NAMED(zubiComplement_32s_C3R)},
    {NAMED(zubiComplement_32s_C4R)},  {NAMED(zubiComplement_32s_AC4R)},
    {NAMED(zubiComplement_32s_C1IR)}, {NAMED(zubiComplement_32s_C3IR)},
    {NAMED(zubiComplement_32s_C4IR)}, {NAMED(zubiComplement_32s_AC4IR)},
};

const std::vector<UnaryExport<u8>> sqr8u = {
    {NAMED(zubiSqr_8u_C1RSfs)},  {NAMED(zubiSqr_8u_C3RSfs)},   {NAMED(zubiSqr_8u_C4RSfs)},
    {NAMED(zubiSqr_8u_AC4RSfs)}, {NAMED(zubiSqr_8u_C1IRSfs)},  {NAMED(zubiSqr_8u_C3IRSfs)},
    {NAMED(zubiSqr_8u_C4IRSfs)}, {NAMED(zubiSqr_8u_AC4IRSfs)},
};

const std::vector<UnaryExport<u16>> sqr16u = {
    {NAMED(zubiSqr_16u_C1RSfs)},  {NAMED(zubiSqr_16u_C3RSfs)},   {NAMED(zubiSqr_16u_C4RSfs)},
    {NAMED(zubiSqr_16u_AC4RSfs)}, {NAMED(zubiSqr_16u_C1IRSfs)},  {NAMED(zubiSqr_16u_C3IRSfs)},
    {NAMED(zubiSqr_16u_C4IRSfs)}, {NAMED(zubiSqr_16u_AC4IRSfs)},
};

const std::vector<UnaryExport<s16>> sqr16s = {
    {NAMED(zubiSqr_16s_C1RSfs)},  {NAMED(zubiSqr_16s_C3RSfs)},   {NAMED(zubiSqr_16s_C4RSfs)},
    {NAMED(zubiSqr_16s_AC4RSfs)}, {NAMED(zubiSqr_16s_C1IRSfs)},  {NAMED(zubiSqr_16s_C3IRSfs)},
    {NAMED(zubiSqr_16s_C4IRSfs)}, {NAMED(zubiSqr_16s_AC4IRSfs)},
};

const std::vector<UnaryExport<f32>> sqr32f = {
    {NAMED(zubiSqr_32f_C1R)},  {NAMED(zubiSqr_32f_C3R)},   {NAMED(zubiSqr_32f_C4R)},
    {NAMED(zubiSqr_32f_AC4R)}, {NAMED(zubiSqr_32f_C1IR)},  {NAMED(zubiSqr_32f_C3IR)},
    {NAMED(zubiSqr_32f_C4IR)}, {NAMED(zubiSqr_32f_AC4IR)},
};

const std::vector<UnaryExport<u8>> sqrt8u = {
    {NAMED(zubiSqrt_8u_C1RSfs)},  {NAMED(zubiSqrt_8u_C3RSfs)},  {NAMED(zubiSqrt_8u_AC4RSfs)},
    {NAMED(zubiSqrt_8u_C1IRSfs)}, {NAMED(zubiSqrt_8u_C3IRSfs)}, {NAMED(zubiSqrt_8u_AC4IRSfs)},
};

const std::vector<UnaryExport<u16>> sqrt16u = {
    {NAMED(zubiSqrt_16u_C1RSfs)},  {NAMED(zubiSqrt_16u_C3RSfs)},  {NAMED(zubiSqrt_16u_AC4RSfs)},
    {NAMED(zubiSqrt_16u_C1IRSfs)}, {NAMED(zubiSqrt_16u_C3IRSfs)}, {NAMED(zubiSqrt_16u_AC4IRSfs)},
};

const std::vector<UnaryExport<s16>> sqrt16s = {
    {NAMED(zubiSqrt_16s_C1RSfs)},  {NAMED(zubiSqrt_16s_C3RSfs)},  {NAMED(zubiSqrt_16s_AC4RSfs)},
    {NAMED(zubiSqrt_16s_C1IRSfs)}, {NAMED(zubiSqrt_16s_C3IRSfs)}, {NAMED(zubiSqrt_16s_AC4IRSfs)},
};

// Unlike the integer root lists, this one has a C4 entry, and only in its in-place form.
const std::vector<UnaryExport<f32>> sqrt32f = {
    {NAMED(zubiSqrt_32f_C1R)},   {NAMED(zubiSqrt_32f_C3R)},  {NAMED(zubiSqrt_32f_AC4R)},
    {NAMED(zubiSqrt_32f_C1IR)},  {NAMED(zubiSqrt_32f_C3IR)}, {NAMED(zubiSqrt_32f_C4IR)},
    {NAMED(zubiSqrt_32f_AC4IR)},
};

const std::vector<UnaryExport<u8>> exp8u = {
    {NAMED(zubiExp_8u_C1RSfs)},
    {NAMED(zubiExp_8u_C3RSfs)},
    {NAMED(zubiExp_8u_C1IRSfs)},
    {NAMED(zubiExp_8u_C3IRSfs)},
};

const std::vector<UnaryExport<u16>> exp16u = {
    {NAMED(zubiExp_16u_C1RSfs)},
    {NAMED(zubiExp_16u_C3RSfs)},
    {NAMED(zubiExp_16u_C1IRSfs)},
    {NAMED(zubiExp_16u_C3IRSfs)},
};

const std::vector<UnaryExport<s16>> exp16s = {
    {NAMED(zubiExp_16s_C1RSfs)},
    {NAMED(zubiExp_16s_C3RSfs)},
    {NAMED(zubiExp_16s_C1IRSfs)},
    {NAMED(zubiExp_16s_C3IRSfs)},
};

const std::vector<UnaryExport<f32>> exp32f = {
    {NAMED(zubiExp_32f_C1R)},
    {NAMED(zubiExp_32f_C3R)},
    {NAMED(zubiExp_32f_C1IR)},
    {NAMED(zubiExp_32f_C3IR)},
};

const std::vector<UnaryExport<u8>> ln8u = {
    {NAMED(zubiLn_8u_C1RSfs)},
    {NAMED(zubiLn_8u_C3RSfs)},
    {NAMED(zubiLn_8u_C1IRSfs)},
    {NAMED(zubiLn_8u_C3IRSfs)},
};

const std::vector<UnaryExport<u16>> ln16u = {
    {NAMED(zubiLn_16u_C1RSfs)},
    {NAMED(zubiLn_16u_C3RSfs)},
    {NAMED(zubiLn_16u_C1IRSfs)},
    {NAMED(zubiLn_16u_C3IRSfs)},
};

const std::vector<UnaryExport<s16>> ln16s = {
    {NAMED(zubiLn_16s_C1RSfs)},
    {NAMED(zubiLn_16s_C3RSfs)},
    {NAMED(zubiLn_16s_C1IRSfs)},
    {NAMED(zubiLn_16s_C3IRSfs)},
};

const std::vector<UnaryExport<f32>> ln32f = {
    {NAMED(zubiLn_32f_C1R)},
    {NAMED(zubiLn_32f_C3R)},
    {NAMED(zubiLn_32f_C1IR)},
    {NAMED(zubiLn_32f_C3IR)},
};

template <class T>
struct Definition {
  // Gets the scale factor even for exports that take none, so a definition for those has to ignore
  // it.
  std::function<T(T x, int scaleFactor)> value;
  /// The warning that an element gives cause for.
  std::function<ZubResult(T x)> cause = [](T) { return zubOk; };
  /// Floats may be off by this part of their value.
  f64 tolerance = 0;
  // The status due when the width and the destination step are both zero, which tells which of the
  // two is checked first.
  ZubResult emptyWithZeroStep = zubErrSize;
};

/// The first row with a cause decides: by its first cause for integers, by its last for floats.
template <class T>
ZubResult statusOf(const TestImage<T>& src, int colours, const Definition<T>& definition) {
  ZubResult status = zubOk;
  // The status is tested only between rows, so a row with a cause is still read to its end. That
  // lets a later float in it replace the cause.
  for (Index y = 0; y < src.height() && status == zubOk; ++y) {
    for (Index i = 0; i < src.width() * colours; ++i) {
      const ZubResult cause = definition.cause(src(i / colours, y, i % colours));
      // For a row {-1, 0} under lnCause, s16 keeps zubWarnLnNegative from the first element, while
      // f32 ends with zubWarnLnZero from the second.
      if (cause != zubOk && (status == zubOk || isFloat<T>)) status = cause;
    }
  }
  return status;
}

template <class T>
void expectOn(const UnaryExport<T>& function, const TestImage<T>& src, const Shape& shape,
              int scaleFactor, const Definition<T>& definition) {
  SCOPED_TRACE(testing::Message() << function.name << ", scale factor " << scaleFactor);
  const int colours = channelsOf(function.name).colours;
  // Three separate images are needed: src feeds the definition, before records what dst held, and
  // dst receives the output. For an in-place export dst has to start as the source pixels.
  const TestImage<T> before = function.inPlace ? src : TestImage<T>(shape, src.channels());
  const TestImage<T> dst = before;
  EXPECT_EQ(function.call(src.view(), dst.view(), shape.size, scaleFactor),
            statusOf(src, colours, definition));
  // Channels past the colours are alpha, which must come out as dst had them: the source's alpha
  // in place, the old destination content otherwise.
  const auto expected = [&](Index x, Index y, int c) {
    return c < colours ? definition.value(src(x, y, c), scaleFactor) : before(x, y, c);
  };
  EXPECT_TRUE(matchesBy(dst, expected, [&](T actual, T wanted) {
    // Equal bits pass at once. With a tolerance of 0 nothing else does, so even the sign of a zero
    // and the bits of a NaN have to agree.
    if (sameBits(actual, wanted)) return true;
    // The allowance is relative: at 2^-20 a wanted 8 may be off by 2^-17. The smallest normal f32
    // is the floor for the magnitude, as otherwise the allowance would vanish near zero.
    const f64 magnitude = std::max<f64>(std::abs(f64(wanted)), std::numeric_limits<f32>::min());
    return definition.tolerance > 0 &&
           (std::abs(f64(actual) - wanted) <= definition.tolerance * magnitude ||
            (std::isnan(actual) && std::isnan(wanted)));
  }));
}

template <class T>
void expectExports(const std::vector<UnaryExport<T>>& exports, const Definition<T>& definition) {
  for (const auto& function : exports) {
    SCOPED_TRACE(function.name);
    const Channels channels = channelsOf(function.name);
    sweep(Steps::positive, [&](const Shape& shape) {
      TestImage<T> src(shape, channels.count);
      // Purely random pixels nearly guarantee a warning in larger images, so about half the runs
      // use colours that give none; 80 is also below the 88.7 at which the f32 exponential warns.
      // The -1 in alpha would raise a root or logarithm warning in signed types if alpha were
      // examined.
      if (randomBits() & 1) {  // No cause for a warning, except in alpha.
        src.generate(
            [&](Index, Index, int c) { return c < channels.colours ? randomInt(1, 80) : -1; });
      }
      expectOn(function, src, shape, int(randomInt(-9, 5)), definition);
    });

    // The calls below must all fail before writing. The array has room for one pixel of four
    // channels.
    T pixel[4] = {1};
    // The width is zero too, so this also fixes that a null pointer is reported ahead of a bad
    // size.
    EXPECT_EQ(function.call({pixel}, {}, {0, 1}, 1), zubErrNullPtr);
    EXPECT_EQ(function.call({pixel, 1}, {pixel, 1}, {1, 0}, 1), zubErrSize);
    EXPECT_EQ(function.call({pixel, 1}, {pixel, 0}, {1, 1}, 1), zubErrStep);
    EXPECT_EQ(function.call({pixel, 1}, {pixel, 0}, {0, 1}, 1), definition.emptyWithZeroStep);
    // An in-place wrapper ignores its source argument, so source errors can only be provoked out
    // of place.
    if (!function.inPlace) {
      EXPECT_EQ(function.call({}, {pixel, 1}, {1, 1}, 1), zubErrNullPtr);
      EXPECT_EQ(function.call({pixel, -1}, {pixel, 1}, {1, 1}, 1), zubErrStep);
    }
    EXPECT_EQ(pixel[0], 1);
  }
}

/// The sweeps, then every value of the type at the given scale factors and at the extremes.
template <class T>
void expectEveryValue(const std::vector<UnaryExport<T>>& exports, const Definition<T>& definition,
                      int lowestScale, int highestScale, std::vector<int> scaleFactors = {}) {
  expectExports(exports, definition);
  // One row holds each bit pattern once: 256 pixels for 8 bits, 65536 for 16. The type can't be
  // wider, since shifting an int 1 by 32 is undefined.
  const Shape shape{{1 << bitsOf<T>, 1}};
  TestImage<T> src(shape);
  // The index is narrowed to T, so for s16 the positions from 32768 on hold -32768 up to -1.
  src.generate([](Index x, Index, int) { return x; });
  // The extremes catch arithmetic on the scale factor that overflows, such as negating INT_MIN.
  scaleFactors.insert(scaleFactors.end(), {INT_MIN, INT_MAX});
  for (int s = lowestScale; s <= highestScale; ++s) scaleFactors.push_back(s);
  for (int s : scaleFactors) expectOn(exports[0], src, shape, s, definition);
}

TEST(Abs, Matches) {
  // std::abs works on an int, so -32768 becomes 32768 and is then capped at 32767.
  expectExports<s16>(abs16s, {[](s16 x, int) { return std::min(std::abs(x), 32767); }});
  const Definition<f32> clearSign = {[](f32 x, int) { return std::fabs(x); }};
  expectExports(abs32f, clearSign);
  const Shape shape{{2000, 1}};
  TestImage<f32> anyBits(shape);
  // Random bits can form NaNs and denormals. As clearSign has no tolerance, the export may change
  // nothing but the sign bit.
  anyBits.fillWithRandomBits();
  expectOn(abs32f[0], anyBits, shape, 0, clearSign);
}

// A negative value becomes the sign bit joined with its magnitude: for s8, -5 gives -128 | 5 =
// -123. Negating in s64 keeps the lowest value from overflowing, and -128 maps to itself. These
// exports report a zero step ahead of an empty size.
template <class T>
const Definition<T> signAndMagnitude = {
    .value = [](T x, int) { return x < 0 ? T(lowestOf<T> | -s64{x}) : x; },
    .emptyWithZeroStep = zubErrStep};

TEST(Complement, Matches) {
  expectExports(complement8s, signAndMagnitude<s8>);
  expectExports(complement16s, signAndMagnitude<s16>);
  expectExports(complement32s, signAndMagnitude<s32>);
}

// The leading 1.0L moves the product to long double before it can overflow an int, as 65535 *
// 65535 would. The f32 exports take no scale factor, so the random one from expectExports is
// replaced by 0.
template <class T>
const Definition<T> square = {
    [](T x, int scaleFactor) { return scaled<T>(1.0L * x * x, isFloat<T> ? 0 : scaleFactor); }};

TEST(Sqr, Matches) {
  // The top scale factors sit where the largest square fades out: 255 squared is 65025, about 0.99
  // of 2^16 and 0.496 of 2^17. For u16 the same happens at 32 and 33. For s16, 32768 squared is
  // 2^30, so a factor of 31 gives an exact tie at 0.5.
  expectEveryValue(sqr8u, square<u8>, -8, 17);
  expectEveryValue(sqr16u, square<u16>, 32, 33);
  expectEveryValue(sqr16s, square<s16>, 30, 31);
  expectExports(sqr32f, square<f32>);
}

// Integers treat a negative input as 0 and warn; floats yield the NaN of std::sqrt, which has to
// match bit for bit. Negative zero isn't below zero and gives no warning.
template <class T>
const Definition<T> root = {[](T x, int scaleFactor) -> T {
                              if constexpr (isFloat<T>) return std::sqrt(x);
                              return scaled<T>(std::sqrt(std::max<f64>(x, 0)), scaleFactor);
                            },
                            [](T x) { return f64(x) < 0 ? zubWarnSqrtNegative : zubOk; }};

TEST(Sqrt, Matches8u) { expectEveryValue(sqrt8u, root<u8>, -9, 6); }
TEST(Sqrt, Matches16u) { expectEveryValue(sqrt16u, root<u16>, -16, 9); }
// The root of 32767 is about 181, so factor 8 leaves 0.71 and factor 9 leaves 0.35, on either side
// of a half. At -15 a pixel of 1 already reaches 32768, just past the s16 range.
TEST(Sqrt, Matches16s) { expectEveryValue(sqrt16s, root<s16>, 8, 9, {-15, -14, -8, -4, -3, 1}); }
TEST(Sqrt, Matches32f) { expectExports(sqrt32f, root<f32>); }

TEST(Sqrt, NegativeFloatsNeitherTrapNorLeaveAFlag) {
  f32 pixels[] = {-1, -0.0f};
  // Clearing the mask bit makes an invalid operation trap, and clearing the flag makes a leftover
  // one visible. Both bits must still be 0 after the call.
  withFpControl(0, mxcsr::invalidMasked | mxcsr::invalidFlag, 0, [&] {
    EXPECT_EQ(zubiSqrt_32f_C1IR(pixels, 1, {2, 1}), zubWarnSqrtNegative);
    EXPECT_EQ(ownGetFPControl() & (mxcsr::invalidMasked | mxcsr::invalidFlag), 0);
    // The pixels now hold the first call's output, a NaN and -0.0. Neither is less than zero, so
    // no warning is due.
    EXPECT_EQ(zubiSqrt_32f_C1IR(pixels, 1, {2, 1}), zubOk);
  });
}

// Rounds by adding a half and truncating, so 2.5 gives 3. The cap comes before the conversion
// because an out-of-range one is undefined. There is no lower cap: callers pass values of at least
// 0.
template <class T>
T roundHalfUp(long double value) {
  return T(std::min<long double>(value + 0.5L, highestOf<T>));
}

// Uses e^x / 2^s = 2^(x / ln 2 - s), so that large x and s cancel before anything can overflow.
// With x = 5 and s = 3 the exponent is 4.21 and the result 18.55, rounded to 19. From 20 up, 1e6
// stands for saturation, and from -20 down the result rounds to 0.
template <class T>
const Definition<T> power = {[](T x, int scaleFactor) {
  const long double twos = x / std::numbers::ln2_v<long double> - scaleFactor;
  return roundHalfUp<T>(std::abs(twos) < 20 ? std::exp2(twos) : twos < 0 ? 0 : 1e6);
}};

TEST(Exp, Matches8u) { expectEveryValue(exp8u, power<u8>, -9, 375); }
// 65535 / ln 2 is about 94547, so at 94540 only the largest inputs leave anything, up to about
// 130. In the s16 test below, -32768 / ln 2 is about -47274, so -47280 still gives the lowest
// input a result between 32 and 64.
TEST(Exp, Matches16u) { expectEveryValue(exp16u, power<u16>, 0, 1, {-16, -15, 17, 1100, 94540}); }
TEST(Exp, Matches16s) { expectEveryValue(exp16s, power<s16>, 1, 1, {-47280, -1100, -17, 128}); }

constexpr f64 floatTolerance = 0x1p-20;

TEST(Exp, Matches32f) {
  const auto cause = [](f32 x) {
    // The limits lie next to the logarithms of the largest and the smallest normal f32. A NaN
    // fails both comparisons and gives no warning.
    return x > 88.7228317f ? zubWarnOverflow : x < -87.3365402f ? zubWarnUnderflow : zubOk;
  };
  expectExports<f32>(exp32f, {[](f32 x, int) { return std::exp(x); }, cause, floatTolerance});
}

/// The 16-bit logarithm at its middle scale factors.
f32 lnInSingle(f32 x, int scaleFactor) {
  int k;
  f32 m = std::frexp(x, &k);
  // Moves m from [0.5, 1) to about [0.707, 1.414), which keeps u small for the polynomial. For x =
  // 5, frexp gives 0.625 and k = 3; this turns them into 1.25 and k = 2, and ln 1.25 + 2 ln 2 is
  // ln 5.
  if (m < std::bit_cast<f32>(0x3F3504F2)) m = std::ldexp(x, -(--k));
  const f32 s = std::ldexp(1.0f, -scaleFactor), u = (m - 1) / (m + 1), w = u * u;
  // A series in w for ln(m) / u. Each f32 operation rounds, so regrouping these expressions can
  // change the last bit and with it an integer result near a half.
  const f32 p = (((0.237624556f * w + 0.285253823f) * w + 0.400005966f) * w + 0.666666627f) * w + 2;
  return p * (u * s) + f32(k) * (s * 0.693147182f);
}

template <class T>
ZubResult lnCause(T x) {
  return x == 0 ? zubWarnLnZero : f64(x) < 0 ? zubWarnLnNegative : zubOk;
}

// Inputs below 1 give the lowest value of the type, 0 for unsigned ones. u16 uses f32 arithmetic
// for factors -14 to -2 and s16 for -13 to -1; the rest, and u8 throughout, go through f64 and
// round halves up. The clamp keeps -s from overflowing at INT_MIN, and at 99 either way the result
// is already 0 or saturated.
template <class T>
const Definition<T> logarithm = {
    [](T x, int s) {
      if (x < 1) return lowestOf<T>;
      const bool inSingle =
          isOneOf<T, u16> ? s >= -14 && s <= -2 : isOneOf<T, s16> && s >= -13 && s <= -1;
      if (inSingle) return roundAndSaturate<T>(lnInSingle(x, s));
      return roundHalfUp<T>(std::ldexp(std::log(f64(x)), -std::clamp(s, -99, 99)));
    },
    lnCause<T>};

TEST(Ln, Matches8u) { expectEveryValue(ln8u, logarithm<u8>, -10, 5); }
// The factors straddle the changes between f32 and f64 in logarithm: -15 and -14, then -2 and -1.
// For s16 below they are -14 and -13, then -1 and 0.
TEST(Ln, Matches16u) { expectEveryValue(ln16u, logarithm<u16>, -2, 5, {-17, -16, -15, -14, -12}); }
TEST(Ln, Matches16s) { expectEveryValue(ln16s, logarithm<s16>, -1, 0, {-15, -14, -13, -4, 4}); }

TEST(Ln, Matches32f) {
  // Zero must give exactly minus infinity, while for negative inputs the tolerance lets any NaN
  // pass.
  expectExports<f32>(ln32f, {[](f32 x, int) { return std::log(x); }, lnCause<f32>, floatTolerance});
}

TEST(Ln, SinglePrecisionDecidesNearAHalf) {
  s16 pixel = 938;  // 16 ln 938 = 109.4999992
  // Near 109 neighbouring f32 values are about 0.0000076 apart, so the product becomes exactly
  // 109.5 and rounds to 110. In f64 it would stay below the half and give 109.
  ASSERT_EQ(zubiLn_16s_C1IRSfs(&pixel, 1, {1, 1}, -4), zubOk);
  EXPECT_EQ(pixel, 110);
}

TEST(Ln, TheLastFloatOfTheFirstRowDecidesTheWarning) {
  // Two rows of two: {-1, 0} and {0, -1}. The first ends in a zero and the second in a negative,
  // so reading on past the first row would change the answer.
  f32 pixels[] = {-1, 0, 0, -1};
  EXPECT_EQ(zubiLn_32f_C1IR(pixels, 2 * sizeof(f32), {2, 2}), zubWarnLnZero);
}

}  // namespace
}  // namespace zub::test
