/*
 * Checks the division exports, plain, with a rounding mode and by a constant, against reference
 * quotients computed here one element at a time. Tables of exports feed three drivers, which run
 * the shared sweeps from binary_definition.hpp and then probe the status codes for zero divisors,
 * pointers, sizes, steps and modes. In the two-image forms the first image is the divisor, so
 * their definitions take d before n, while the constant forms take the dividend first. The single
 * tests after each driver pin down results on which the exports follow different rules.
 */
#include "zubip/div.h"

#include "binary_definition.hpp"
#include "core/fp_control.hpp"
#include "support/sparse_buffer.hpp"

namespace zub::test {
namespace {

// Turns an export with a rounding mode into an ordinary BinaryExport by fixing the mode, so that
// the shared helpers can run it without knowing about modes.
template <class T>
struct RoundingExport {
  std::function<BinaryExport<T>(ZubRoundMode)> inMode;

  template <class... Parameters>
  RoundingExport(const char* name, ZubResult (*f)(Parameters...)) {
    inMode = [=](ZubRoundMode mode) {
      BinaryExport<T> function(name, f);
      // Replaces the call made by the constructor, because the mode has to be passed between the
      // region and the scale factor.
      function.call = [=](const typename BinaryExport<T>::Arguments& x) {
        // Nine parameters mean two sources and a destination. Otherwise there is one source, the
        // divisor, and dst supplies the dividend and receives the result.
        if constexpr (sizeof...(Parameters) == 9) {
          return f(x.a.data, x.a.step, x.b.data, x.b.step, x.dst.data, x.dst.step, x.roi, mode,
                   x.scaleFactor);
        } else {
          return f(x.a.data, x.a.step, x.dst.data, x.dst.step, x.roi, mode, x.scaleFactor);
        }
      };
      return function;
    };
  }
};

const std::vector<BinaryExport<u8>> div8u = {
    {NAMED(zubiDiv_8u_C1RSfs)},     {NAMED(zubiDiv_8u_C1RSfs_L)},  {NAMED(zubiDiv_8u_C3RSfs)},
    {NAMED(zubiDiv_8u_C3RSfs_L)},   {NAMED(zubiDiv_8u_C4RSfs)},    {NAMED(zubiDiv_8u_C4RSfs_L)},
    {NAMED(zubiDiv_8u_AC4RSfs)},    {NAMED(zubiDiv_8u_AC4RSfs_L)}, {NAMED(zubiDiv_8u_C1IRSfs)},
    {NAMED(zubiDiv_8u_C1IRSfs_L)},  {NAMED(zubiDiv_8u_C3IRSfs)},   {NAMED(zubiDiv_8u_C3IRSfs_L)},
    {NAMED(zubiDiv_8u_C4IRSfs)},    {NAMED(zubiDiv_8u_C4IRSfs_L)}, {NAMED(zubiDiv_8u_AC4IRSfs)},
    {NAMED(zubiDiv_8u_AC4IRSfs_L)},
};

const std::vector<BinaryExport<u16>> div16u = {
    {NAMED(zubiDiv_16u_C1RSfs)},     {NAMED(zubiDiv_16u_C1RSfs_L)},  {NAMED(zubiDiv_16u_C3RSfs)},
    {NAMED(zubiDiv_16u_C3RSfs_L)},   {NAMED(zubiDiv_16u_C4RSfs)},    {NAMED(zubiDiv_16u_C4RSfs_L)},
    {NAMED(zubiDiv_16u_AC4RSfs)},    {NAMED(zubiDiv_16u_AC4RSfs_L)}, {NAMED(zubiDiv_16u_C1IRSfs)},
    {NAMED(zubiDiv_16u_C1IRSfs_L)},  {NAMED(zubiDiv_16u_C3IRSfs)},   {NAMED(zubiDiv_16u_C3IRSfs_L)},
    {NAMED(zubiDiv_16u_C4IRSfs)},    {NAMED(zubiDiv_16u_C4IRSfs_L)}, {NAMED(zubiDiv_16u_AC4IRSfs)},
    {NAMED(zubiDiv_16u_AC4IRSfs_L)},
};

const std::vector<BinaryExport<s16>> div16s = {
    {NAMED(zubiDiv_16s_C1RSfs)},     {NAMED(zubiDiv_16s_C1RSfs_L)},  {NAMED(zubiDiv_16s_C3RSfs)},
    {NAMED(zubiDiv_16s_C3RSfs_L)},   {NAMED(zubiDiv_16s_C4RSfs)},    {NAMED(zubiDiv_16s_C4RSfs_L)},
    {NAMED(zubiDiv_16s_AC4RSfs)},    {NAMED(zubiDiv_16s_AC4RSfs_L)}, {NAMED(zubiDiv_16s_C1IRSfs)},
    {NAMED(zubiDiv_16s_C1IRSfs_L)},  {NAMED(zubiDiv_16s_C3IRSfs)},   {NAMED(zubiDiv_16s_C3IRSfs_L)},
    {NAMED(zubiDiv_16s_C4IRSfs)},    {NAMED(zubiDiv_16s_C4IRSfs_L)}, {NAMED(zubiDiv_16s_AC4IRSfs)},
    {NAMED(zubiDiv_16s_AC4IRSfs_L)},
};

const std::vector<BinaryExport<f32>> div32f = {
    {NAMED(zubiDiv_32f_C1R)},     {NAMED(zubiDiv_32f_C1R_L)},  {NAMED(zubiDiv_32f_C3R)},
    {NAMED(zubiDiv_32f_C3R_L)},   {NAMED(zubiDiv_32f_C4R)},    {NAMED(zubiDiv_32f_C4R_L)},
    {NAMED(zubiDiv_32f_AC4R)},    {NAMED(zubiDiv_32f_AC4R_L)}, {NAMED(zubiDiv_32f_C1IR)},
    {NAMED(zubiDiv_32f_C1IR_L)},  {NAMED(zubiDiv_32f_C3IR)},   {NAMED(zubiDiv_32f_C3IR_L)},
    {NAMED(zubiDiv_32f_C4IR)},    {NAMED(zubiDiv_32f_C4IR_L)}, {NAMED(zubiDiv_32f_AC4IR)},
    {NAMED(zubiDiv_32f_AC4IR_L)},
};

// The byte-pair test takes the first row as a one-channel form with two sources, so that row has
// to stay first.
const std::vector<RoundingExport<u8>> rounding8u = {
    {NAMED(zubiDiv_Round_8u_C1RSfs)},  {NAMED(zubiDiv_Round_8u_C3RSfs)},
    {NAMED(zubiDiv_Round_8u_C4RSfs)},  {NAMED(zubiDiv_Round_8u_AC4RSfs)},
    {NAMED(zubiDiv_Round_8u_C1IRSfs)}, {NAMED(zubiDiv_Round_8u_C3IRSfs)},
    {NAMED(zubiDiv_Round_8u_C4IRSfs)}, {NAMED(zubiDiv_Round_8u_AC4IRSfs)},
};

const std::vector<RoundingExport<u16>> rounding16u = {
    {NAMED(zubiDiv_Round_16u_C1RSfs)},  {NAMED(zubiDiv_Round_16u_C3RSfs)},
    {NAMED(zubiDiv_Round_16u_C4RSfs)},  {NAMED(zubiDiv_Round_16u_AC4RSfs)},
    {NAMED(zubiDiv_Round_16u_C1IRSfs)}, {NAMED(zubiDiv_Round_16u_C3IRSfs)},
    {NAMED(zubiDiv_Round_16u_C4IRSfs)}, {NAMED(zubiDiv_Round_16u_AC4IRSfs)},
};

const std::vector<RoundingExport<s16>> rounding16s = {
    {NAMED(zubiDiv_Round_16s_C1RSfs)},  {NAMED(zubiDiv_Round_16s_C3RSfs)},
    {NAMED(zubiDiv_Round_16s_C4RSfs)},  {NAMED(zubiDiv_Round_16s_AC4RSfs)},
    {NAMED(zubiDiv_Round_16s_C1IRSfs)}, {NAMED(zubiDiv_Round_16s_C3IRSfs)},
    {NAMED(zubiDiv_Round_16s_C4IRSfs)}, {NAMED(zubiDiv_Round_16s_AC4IRSfs)},
};

const std::vector<BinaryExport<u8>> constant8u = {
    {NAMED(zubiDivC_8u_C1RSfs)},     {NAMED(zubiDivC_8u_C1RSfs_L)},  {NAMED(zubiDivC_8u_C3RSfs)},
    {NAMED(zubiDivC_8u_C3RSfs_L)},   {NAMED(zubiDivC_8u_C4RSfs)},    {NAMED(zubiDivC_8u_C4RSfs_L)},
    {NAMED(zubiDivC_8u_AC4RSfs)},    {NAMED(zubiDivC_8u_AC4RSfs_L)}, {NAMED(zubiDivC_8u_C1IRSfs)},
    {NAMED(zubiDivC_8u_C1IRSfs_L)},  {NAMED(zubiDivC_8u_C3IRSfs)},   {NAMED(zubiDivC_8u_C3IRSfs_L)},
    {NAMED(zubiDivC_8u_C4IRSfs)},    {NAMED(zubiDivC_8u_C4IRSfs_L)}, {NAMED(zubiDivC_8u_AC4IRSfs)},
    {NAMED(zubiDivC_8u_AC4IRSfs_L)},
};

const std::vector<BinaryExport<u16>> constant16u = {
    {NAMED(zubiDivC_16u_C1RSfs)},   {NAMED(zubiDivC_16u_C1RSfs_L)},
    {NAMED(zubiDivC_16u_C3RSfs)},   {NAMED(zubiDivC_16u_C3RSfs_L)},
    {NAMED(zubiDivC_16u_C4RSfs)},   {NAMED(zubiDivC_16u_C4RSfs_L)},
    {NAMED(zubiDivC_16u_AC4RSfs)},  {NAMED(zubiDivC_16u_AC4RSfs_L)},
    {NAMED(zubiDivC_16u_C1IRSfs)},  {NAMED(zubiDivC_16u_C1IRSfs_L)},
    {NAMED(zubiDivC_16u_C3IRSfs)},  {NAMED(zubiDivC_16u_C3IRSfs_L)},
    {NAMED(zubiDivC_16u_C4IRSfs)},  {NAMED(zubiDivC_16u_C4IRSfs_L)},
    {NAMED(zubiDivC_16u_AC4IRSfs)}, {NAMED(zubiDivC_16u_AC4IRSfs_L)},
};

const std::vector<BinaryExport<s16>> constant16s = {
    {NAMED(zubiDivC_16s_C1RSfs)},   {NAMED(zubiDivC_16s_C1RSfs_L)},
    {NAMED(zubiDivC_16s_C3RSfs)},   {NAMED(zubiDivC_16s_C3RSfs_L)},
    {NAMED(zubiDivC_16s_C4RSfs)},   {NAMED(zubiDivC_16s_C4RSfs_L)},
    {NAMED(zubiDivC_16s_AC4RSfs)},  {NAMED(zubiDivC_16s_AC4RSfs_L)},
    {NAMED(zubiDivC_16s_C1IRSfs)},  {NAMED(zubiDivC_16s_C1IRSfs_L)},
    {NAMED(zubiDivC_16s_C3IRSfs)},  {NAMED(zubiDivC_16s_C3IRSfs_L)},
    {NAMED(zubiDivC_16s_C4IRSfs)},  {NAMED(zubiDivC_16s_C4IRSfs_L)},
    {NAMED(zubiDivC_16s_AC4IRSfs)}, {NAMED(zubiDivC_16s_AC4IRSfs_L)},
};

const std::vector<BinaryExport<f32>> constant32f = {
    {NAMED(zubiDivC_32f_C1R)},     {NAMED(zubiDivC_32f_C1R_L)},  {NAMED(zubiDivC_32f_C3R)},
    {NAMED(zubiDivC_32f_C3R_L)},   {NAMED(zubiDivC_32f_C4R)},    {NAMED(zubiDivC_32f_C4R_L)},
    {NAMED(zubiDivC_32f_AC4R)},    {NAMED(zubiDivC_32f_AC4R_L)}, {NAMED(zubiDivC_32f_C1IR)},
    {NAMED(zubiDivC_32f_C1IR_L)},  {NAMED(zubiDivC_32f_C3IR)},   {NAMED(zubiDivC_32f_C3IR_L)},
    {NAMED(zubiDivC_32f_C4IR)},    {NAMED(zubiDivC_32f_C4IR_L)}, {NAMED(zubiDivC_32f_AC4IR)},
    {NAMED(zubiDivC_32f_AC4IR_L)},
};

// The reference result: n / d times 2 to the power of -scaleFactor, rounded by mode and saturated
// to T. With n = 5, d = 2 and factor 0 the quotient 2.5 becomes 2 to nearest even, 2 toward zero
// and 3 half away. Floats ignore both the factor and the mode.
template <class T>
T quotient(T n, T d, int scaleFactor, ZubRoundMode mode = zubRoundNearestEven) {
  if constexpr (isFloat<T>) {
    return n / d;
  } else {
    // The caller's scale factor and mode have no effect on the result for a zero divisor; it
    // depends on n alone.
    if (d == 0) return scaled<T>(n, INT_MIN);
    // The clamp keeps the negation from overflowing at INT_MIN. It changes no result: a nonzero
    // quotient of 16-bit values is at least 1/65535 and at most 65535 in size, so a shift by 99
    // bits already saturates it or rounds it to zero.
    const long double q = std::ldexp(1.0L * n / d, -std::clamp(scaleFactor, -99, 99));
    if (mode == zubRoundNearestEven) return roundAndSaturate<T>(q);
    // Trunc and round leave a whole number, so roundAndSaturate has nothing left to round and only
    // limits the range.
    return roundAndSaturate<T>(mode == zubRoundTowardZero ? std::trunc(q) : std::round(q));
  }
}

// The u16 rule of the AC4 forms and of most constant forms with several channels. It cuts the
// quotient to 16 fraction bits before rounding, so close to a tie it can differ from quotient().
u16 fixedPointQuotient(u16 n, u16 d, int scaleFactor) {
  // Within these limits the shift below is 0 to 47 bits, and a 16-bit n shifted by 47 still fits
  // into 63 bits.
  if (d == 0 || scaleFactor < -31 || scaleFactor > 16) return quotient(n, d, scaleFactor);
  const u64 t = (u64{n} << (16 - scaleFactor)) / d;
  // Adds 32767 to an even whole part and 32769 to an odd one, so exact halves go to the even
  // neighbour. An odd part also rounds up from just below a half: 49153 / 32769 gives t = 98303,
  // or 1 and 32767/65536, and 98303 + 32769 = 131072 yields 2.
  return u16(std::min<u64>(65535, (t + 32767 + 2 * (t >> 16 & 1)) >> 16));
}

// Only the u16 exports are swept with any step; the other types reject a step of 0, as
// expectChecks verifies.
template <class T>
constexpr Steps stepsOf = isOneOf<T, u16> ? Steps::any : Steps::positive;

/// A zero divisor in the first or the last pixel warns, unless it is an alpha.
template <class T>
void expectZeroDivisorWarnings(const BinaryExport<T>& function) {
  // With two rows of 19 pixels, {18, 1} below is the very last pixel, where a loop that handles
  // leftovers separately could miss a zero.
  const Shape shape{{19, 2}, {.padded = true}};
  TestImage<T> divisor(shape, function.channels.count), dst = divisor;
  const auto status = [&](int scaleFactor) {
    // The divisor goes in as the first image and dst as both dividend and destination, which suits
    // the in-place forms as well.
    return function.call({divisor.view(), dst.view(), dst.view(), shape.size, scaleFactor});
  };
  // Zeros only in the alpha channel must not warn. Forms without alpha get 3 throughout.
  divisor.generate([&](Index, Index, int c) { return c < function.channels.colours ? 3 : 0; });
  EXPECT_EQ(status(0), zubOk) << function.name;
  for (Point at : {Point{0, 0}, Point{18, 1}}) {
    divisor.fill(3);
    // Puts the zero into the last colour channel, the one next to alpha in AC4 forms.
    divisor.set(at.x, at.y, function.channels.colours - 1, 0);
    for (int scaleFactor : {INT_MIN, 0, INT_MAX}) {
      EXPECT_EQ(status(scaleFactor), zubWarnDivByZero) << function.name;
    }
  }
}

// Checks the order of the argument tests and how a zero step is treated; acceptsAnyStep tells
// whether such a step is valid for this export.
template <class T>
void expectChecks(const BinaryExport<T>& function, bool acceptsAnyStep, TestedFirst first) {
  expectCheckOrder(function, first);
  EXPECT_EQ(statusWithZeroStep(function, {1, 1}), acceptsAnyStep ? zubOk : zubErrStep)
      << function.name;
  // The step is 0 here too, so this also shows that an empty region is reported before a bad step.
  EXPECT_EQ(statusWithZeroStep(function, {0, 1}), zubErrSize) << function.name;
}

// Runs each two-image export through the value sweeps, the zero divisor warnings and the argument
// checks.
template <class T>
void expectQuotients(const BinaryExports<T>& exports) {
  for (const auto& function : exports) {
    expectEverywhere<T>(function, stepsOf<T>, [&](T d, T n, int scaleFactor) -> T {
      if constexpr (isOneOf<T, u16>) {
        // Among the two-image u16 forms only AC4 follows the fixed-point rule; the others round
        // the exact quotient.
        if (function.name.find("AC4") != function.name.npos)
          return fixedPointQuotient(n, d, scaleFactor);
      }
      return quotient(n, d, scaleFactor);
    });
    expectZeroDivisorWarnings(function);
    // The u16 forms with three or four colours test the size before the destination pointer. For
    // one-channel and alpha forms expectCheckOrder falls back to pointers first.
    expectChecks(function, isOneOf<T, u16>,
                 isOneOf<T, u16> ? TestedFirst::size : TestedFirst::nothing);
  }
}

TEST(Div, Matches8u) { expectQuotients(div8u); }
TEST(Div, Matches16u) { expectQuotients(div16u); }
TEST(Div, Matches16s) { expectQuotients(div16s); }
TEST(Div, Matches32f) { expectQuotients(div32f); }

// Each pair covers one edge: subnormals are not flushed (0x1p-139 / 0x1p-140 is 2), 3 / -0.0 is
// plus infinity although IEEE division gives minus infinity, and zero or NaN over zero gives the
// positive quiet NaN.
TEST(Div, FloatsAreExactAtTheEndsOfTheRangeAndIgnoreTheSignOfZero) {
  const f32 nan = std::bit_cast<f32>(0x7FC00000);
  const Shape shape{{8, 1}};
  const TestImage<f32> divisor(shape, 1, {0x1p127f, 0x1p-140f, INFINITY, 3, -0.0f, 0, 0, -0.0f});
  const TestImage<f32> image(shape, 1, {0x1p127f, 0x1p-139f, -1, 5, 3, -3, -0.0f, -NAN});
  EXPECT_EQ(zubiDiv_32f_C1IR(divisor.data(), 1, image.data(), 1, shape.size), zubWarnDivByZero);
  EXPECT_TRUE(matches(
      image, TestImage<f32>(shape, 1, {1, 2, -0.0f, 5.0f / 3, INFINITY, -INFINITY, nan, nan})));
}

TEST(Div, LargeFormsTakeAnyStepOnlyBeyond32Bits) {
  // One more than a 32-bit step can hold, even unsigned; the sparse buffer provides the address
  // range, of which only the two end bytes are used.
  constexpr s64 huge = s64{1} << 32;
  const SparseBuffer memory(huge + 1);
  u8 *const first = memory.data(), *const last = first + huge;
  *first = 6;
  *last = 8;
  const u8 two = 2;
  // Row 0 is the last byte and the step of -huge leads back to the first. The divisor's step of 0
  // reads the same 2 for both rows, so 8 and 6 become 4 and 3.
  EXPECT_EQ(zubiDiv_8u_C1IRSfs_L(&two, 0, last, -huge, {1, 2}, 0), zubOk);
  EXPECT_EQ(*first, 3);
  EXPECT_EQ(*last, 4);
  // A negative step that fits into 32 bits is refused even by the large form, and INT_MIN is
  // refused by the ordinary one.
  EXPECT_EQ(zubiDiv_8u_C1IRSfs_L(&two, 1, last, -1, {1, 2}, 0), zubErrStep);
  EXPECT_EQ(zubiDiv_8u_C1IRSfs(&two, 1, last, INT_MIN, {1, 2}, 0), zubErrStep);
  // An empty region is still an error with huge steps, and in the constant form a null pointer is
  // reported before the empty width.
  EXPECT_EQ(zubiDiv_8u_C1IRSfs_L(&two, huge, last, huge, {1, 0}, 0), zubErrSize);
  EXPECT_EQ(zubiDivC_8u_C1IRSfs_L(2, nullptr, huge, {0, 1}, 0), zubErrNullPtr);
}

// Adapts quotient() to the argument order of the two-image forms, divisor first, with the mode
// fixed.
template <class T>
BinaryDefinition<T> roundedQuotient(ZubRoundMode mode) {
  return [=](T d, T n, int scaleFactor) { return quotient(n, d, scaleFactor, mode); };
}

template <class T>
void expectRoundedQuotients(const std::vector<RoundingExport<T>>& exports) {
  for (const auto& row : exports) {
    // These two modes run on one shape at all scale factors; the full sweep over shapes and steps
    // is made once, with half away.
    for (ZubRoundMode mode : {zubRoundTowardZero, zubRoundNearestEven}) {
      expectAtAllScales(row.inMode(mode), roundedQuotient<T>(mode));
    }
    const BinaryExport<T> function = row.inMode(zubRoundHalfAway);
    expectEverywhere(function, Steps::positive, roundedQuotient<T>(zubRoundHalfAway));
    expectZeroDivisorWarnings(function);
    // Mode 3 is invalid, so these checks pass only if pointer, size and step errors are reported
    // before the mode error.
    expectChecks(row.inMode(3), false, TestedFirst::nothing);
    T pixel[4] = {};
    // With valid pointers, steps and size, the modes just outside the range of 0 to 2 are what
    // remains to be reported.
    for (ZubRoundMode mode : {-1, 3}) {
      EXPECT_EQ(row.inMode(mode).call({{pixel, 1}, {pixel, 1}, {pixel, 1}, {1, 1}}),
                zubErrRoundMode);
    }
  }
}

TEST(DivRound, Matches8u) { expectRoundedQuotients(rounding8u); }
TEST(DivRound, Matches16u) { expectRoundedQuotients(rounding16u); }
TEST(DivRound, Matches16s) { expectRoundedQuotients(rounding16s); }

TEST(DivRound, MatchesAllBytePairsWhateverTheCallersRounding) {
  for (ZubRoundMode mode : {zubRoundTowardZero, zubRoundNearestEven, zubRoundHalfAway}) {
    for (int scaleFactor : {-8, 0, 1}) {
      // The SSE rounding direction is set to up during the call, so an export that relied on the
      // caller's setting would give different quotients.
      withRounding(mxcsr::roundUp, [&] {
        expectAllBytePairs(rounding8u[0].inMode(mode), scaleFactor, roundedQuotient<u8>(mode));
      });
    }
  }
}

// Each pixel divides 15k by 2k, exactly 7.5, and expects 8. An approximation that fell slightly
// short of 7.5 would give 7.
TEST(DivRound, EveryTieGoesToTheEvenNeighbour) {
  // The widest row that fits: 15 * 4369 is 65535, the largest u16.
  const Shape shape{{4369, 1}};
  TestImage<u16> divisor(shape), image(shape);
  divisor.generate([](Index x, Index, int) { return 2 * (x + 1); });
  image.generate([](Index x, Index, int) { return 15 * (x + 1); });
  ASSERT_EQ(zubiDiv_Round_16u_C1IRSfs(divisor.data(), 1, image.data(), 1, shape.size,
                                      zubRoundNearestEven, 0),
            zubOk);
  EXPECT_TRUE(matches(image, [](Index, Index, int) { return 8; }));
}

// The reference for division by a constant, which differs by type and channel count. It leaves out
// two exceptions tested further down: equal u16 constants in C3, and float divisors whose
// reciprocal overflows.
template <class T>
T quotientByConstant(Channels channels, T n, T d, int scaleFactor) {
  if constexpr (isFloat<T>) return n * (1 / d);
  if (isOneOf<T, u16> && channels.count > 1) return fixedPointQuotient(n, d, scaleFactor);
  // The one-channel s16 form multiplies by a rounded float reciprocal, so a tie can be missed: 183
  // / 122 gives 1 instead of 2.
  if (isOneOf<T, s16> && channels.count == 1) return scaled<T>(n * (1.0f / d), scaleFactor);
  return quotient(n, d, scaleFactor);
}

// Calls expectAtAllScales directly instead of expectEverywhere, since random constants have to be
// adjusted before each call.
template <class T>
void expectQuotientsByConstants(const BinaryExports<T>& exports) {
  for (const auto& function : exports) {
    const Channels channels = function.channels;
    // A zero constant makes the call fail, and equal u16 constants can select the exact rule
    // instead of the fixed-point one, so both are replaced. Making the first two channels differ
    // is enough.
    const auto distinctAndNotZero = [](TestImage<T>& values) {
      for (int c = 0; c < values.channels(); ++c) {
        if (values(0, 0, c) == 0) values.set(0, 0, c, 7);
      }
      if (values.channels() > 1 && values(0, 0, 0) == values(0, 0, 1)) {
        values.set(0, 0, 0, 5);
        values.set(0, 0, 1, 6);
      }
    };
    const auto definition = [&](T n, T d, int s) { return quotientByConstant(channels, n, d, s); };
    expectAtAllScales<T>(function, definition, distinctAndNotZero);
    sweep(stepsOf<T>, {{1, 1}, {5, 3}, {67, 2}}, [&](const Shape& shape) {
      TestImage<T> values({{1, 1}}, channels.colours);
      distinctAndNotZero(values);
      // As dst starts as a copy of src, in-place and two-buffer forms share one expectation, and
      // an untouched alpha equals that of src.
      const TestImage<T> src(shape, channels.count), dst = src;
      ASSERT_EQ(function.call({src.view(), values.view(), dst.view(), shape.size, -1}), zubOk);
      EXPECT_TRUE(matches(dst, [&](Index x, Index y, int c) {
        return c < channels.colours ? definition(src(x, y, c), values(0, 0, c), -1) : src(x, y, c);
      })) << function.name;
    });

    expectChecks(function, isOneOf<T, u16>, TestedFirst::nothing);
    T values[4] = {2, 2, 2, 2}, pixel[4] = {8};
    // Negative zero must count as zero for floats; for integers this is plain 0. The index picks
    // the last colour, since alpha has no constant.
    values[channels.colours - 1] = T(-0.0);
    EXPECT_EQ(function.call({{pixel, 1}, {values}, {pixel, 1}, {1, 1}, 17}), zubErrDivByZero);
    // Where a zero step is an error, it is reported before the zero constant; u16 accepts the step
    // and so reaches the constant.
    EXPECT_EQ(function.call({{pixel, 0}, {values}, {pixel, 0}, {1, 1}}),
              (isOneOf<T, u16> ? zubErrDivByZero : zubErrStep));
    // Neither failed call may have written to the destination.
    EXPECT_EQ(pixel[0], 8);
  }
}

TEST(DivC, Matches8u) { expectQuotientsByConstants(constant8u); }
TEST(DivC, Matches16u) { expectQuotientsByConstants(constant16u); }
TEST(DivC, Matches16s) { expectQuotientsByConstants(constant16s); }
TEST(DivC, Matches32f) { expectQuotientsByConstants(constant32f); }

// Divides one pixel in place at scale factor 0 and returns its first channel. The vector must hold
// a constant for each colour of the form.
template <class T>
T firstQuotient(ZubResult (*function)(const T*, T*, int, ZubRoiSize, int), T dividend,
                std::vector<T> values) {
  T pixel[4] = {dividend};
  EXPECT_EQ(function(values.data(), pixel, 1, {1, 1}, 0), zubOk);
  return pixel[0];
}

TEST(DivC, EachFormHasItsOwnRuleNearATie) {
  // 32768 / 65535 lies just above a half. Three equal constants round it exactly to 1; with
  // different ones the cut to 16 fraction bits leaves exactly 32768/65536, a tie that goes to the
  // even 0.
  EXPECT_EQ(firstQuotient<u16>(zubiDivC_16u_C3IRSfs, 32768, {65535, 65535, 65535}), 1);
  EXPECT_EQ(firstQuotient<u16>(zubiDivC_16u_C3IRSfs, 32768, {65535, 1, 1}), 0);
  // AC4 keeps to the fixed-point rule even when its constants are equal.
  EXPECT_EQ(firstQuotient<u16>(zubiDivC_16u_AC4IRSfs, 32768, {65535, 65535, 65535}), 0);
  EXPECT_EQ(firstQuotient<u16>(zubiDivC_16u_AC4IRSfs, 49153, {32769, 1, 1}), 2);
  // 183 / 122 is exactly 1.5. The C3 form rounds the tie to 2, while the product with the float
  // reciprocal in C1 falls below it and gives 1.
  EXPECT_EQ(firstQuotient<s16>(zubiDivC_16s_C3IRSfs, 183, {122, 122, 122}), 2);
  s16 pixel = 183;
  ASSERT_EQ(zubiDivC_16s_C1IRSfs(122, &pixel, 1, {1, 1}, 0), zubOk);
  EXPECT_EQ(pixel, 1);
}

// The reciprocals of 0x1p-128 and -0x1p-140 overflow to infinity, so those channels must divide,
// giving 256 and -0.0; multiplying would give infinity and NaN. The channel with 3 still
// multiplies: 5 * (1 / 3) ends in 56, where 5 / 3 would end in 55.
TEST(DivC, DividesOnlyWhereTheReciprocalOverflows) {
  const f32 values[] = {0x1p-128f, 3, -0x1p-140f};
  const TestImage<f32> image({{1, 1}}, 3, {0x1p-120f, 5, 0});
  ASSERT_EQ(zubiDivC_32f_C3IR(values, image.data(), 1, image.size()), zubOk);
  EXPECT_TRUE(
      matches(image, TestImage<f32>({{1, 1}}, 3, {256, std::bit_cast<f32>(0x3FD55556), -0.0f})));
}

}  // namespace
}  // namespace zub::test
