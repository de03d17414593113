/*
 * Checks the infinity, L1 and L2 norms of one image, of a difference and of a difference relative
 * to its second image. Tables bring the differing signatures under one call, and a shared routine
 * compares them with a long double reference on many shapes, exactly for integers and within a
 * tolerance for floats. Further tests pin down what a tolerance would hide: the order of float
 * additions under the fast and accurate hints, NaN handling, zero divisors and sums that outgrow
 * 32 bits. The lane models near the end repeat that order step by step, so reordering their
 * additions changes what they assert.
 */
#include <bit>
#include <cmath>

#include "support/test_image.hpp"
#include "zubip/norm.h"

namespace zub::test {
namespace {

// The table macros paste these enumerator names into function names and strings, so renaming one
// here breaks the tables.
enum class Kind { Inf, L1, L2 };
enum class Family { plain, difference, relative };

template <class T>
struct NormExport {
  std::string_view name;
  Family family;
  Kind kind;
  // A table entry sets just one of these four pointers, the one whose signature fits; call() and
  // hinted() tell the signatures apart by which is not null.
  ZubResult (*one)(const T*, int, ZubRoiSize, f64*) = nullptr;
  ZubResult (*two)(const T*, int, const T*, int, ZubRoiSize, f64*) = nullptr;
  ZubResult (*oneHint)(const T*, int, ZubRoiSize, f64*, ZubHint) = nullptr;
  ZubResult (*twoHint)(const T*, int, const T*, int, ZubRoiSize, f64*, ZubHint) = nullptr;

  /// A plain norm is of the second image.
  ZubResult call(const T* a, int aStep, const T* b, int bStep, ZubRoiSize roi, f64* out,
                 ZubHint hint = 0) const {
    // A plain norm drops a and aStep, so a test that wants a plain norm to fail has to put the bad
    // argument into b. Functions without a hint parameter ignore the hint.
    if (one) return one(b, bStep, roi, out);
    if (two) return two(a, aStep, b, bStep, roi, out);
    if (oneHint) return oneHint(b, bStep, roi, out, hint);
    return twoHint(a, aStep, b, bStep, roi, out, hint);
  }
  bool hinted() const { return oneHint || twoHint; }
};

// The macros initialize NormExport by position: the number of nullptr entries before the function
// selects its pointer member, so reordering the members means changing the macros too.
#define ONE(k, t, l) \
  { "Norm_" #k "_" #t "_" #l, Family::plain, Kind::k, zubiNorm_##k##_##t##_##l##R }
#define DIFF(k, t, l)                                                   \
  {                                                                     \
    "NormDiff_" #k "_" #t "_" #l, Family::difference, Kind::k, nullptr, \
        zubiNormDiff_##k##_##t##_##l##R                                 \
  }
#define REL(k, t, l)                                                 \
  {                                                                  \
    "NormRel_" #k "_" #t "_" #l, Family::relative, Kind::k, nullptr, \
        zubiNormRel_##k##_##t##_##l##R                               \
  }
#define ONE_HINT(k, t, l)                                               \
  {                                                                     \
    "Norm_" #k "_" #t "_" #l, Family::plain, Kind::k, nullptr, nullptr, \
        zubiNorm_##k##_##t##_##l##R                                     \
  }
#define DIFF_HINT(k, t, l)                                                                \
  {                                                                                       \
    "NormDiff_" #k "_" #t "_" #l, Family::difference, Kind::k, nullptr, nullptr, nullptr, \
        zubiNormDiff_##k##_##t##_##l##R                                                   \
  }
#define REL_HINT(k, t, l)                                                              \
  {                                                                                    \
    "NormRel_" #k "_" #t "_" #l, Family::relative, Kind::k, nullptr, nullptr, nullptr, \
        zubiNormRel_##k##_##t##_##l##R                                                 \
  }
// The commas between the three expansions are bare, so LAYOUTS fits straight into a braced list.
// Nine uses of it make 27 entries for an integer type.
#define LAYOUTS(M, k, t) M(k, t, C1), M(k, t, C3), M(k, t, C4)
#define INTEGER_NORMS(t)                                                                       \
  {                                                                                            \
    LAYOUTS(ONE, Inf, t), LAYOUTS(ONE, L1, t), LAYOUTS(ONE, L2, t), LAYOUTS(DIFF, Inf, t),     \
        LAYOUTS(DIFF, L1, t), LAYOUTS(DIFF, L2, t), LAYOUTS(REL, Inf, t), LAYOUTS(REL, L1, t), \
        LAYOUTS(REL, L2, t)                                                                    \
  }

const std::vector<NormExport<u8>> norms8u = INTEGER_NORMS(8u);
const std::vector<NormExport<u16>> norms16u = INTEGER_NORMS(16u);
const std::vector<NormExport<s16>> norms16s = INTEGER_NORMS(16s);
// For floats the L1 and L2 functions take a hint, while the infinity norms do not, hence the mixed
// macros.
const std::vector<NormExport<f32>> norms32f = {
    LAYOUTS(ONE, Inf, 32f),  LAYOUTS(ONE_HINT, L1, 32f),  LAYOUTS(ONE_HINT, L2, 32f),
    LAYOUTS(DIFF, Inf, 32f), LAYOUTS(DIFF_HINT, L1, 32f), LAYOUTS(DIFF_HINT, L2, 32f),
    LAYOUTS(REL, Inf, 32f),  LAYOUTS(REL_HINT, L1, 32f),  LAYOUTS(REL_HINT, L2, 32f)};

/// The norm of a channel in long double: exact for integers.
template <class T>
long double exactNorm(Kind kind, const TestImage<T>* a, const TestImage<T>& b, int c) {
  long double result = 0;
  for (Index y = 0; y < b.height(); ++y) {
    for (Index x = 0; x < b.width(); ++x) {
      // With a null a, this is the norm of b alone. Widening comes before the subtraction, so a
      // u16 or s16 difference cannot wrap: 32767 - (-32768) gives 65535.
      const long double v = a ? (long double)(*a)(x, y, c) - b(x, y, c) : b(x, y, c);
      if (kind == Kind::Inf) result = std::max(result, std::abs(v));
      if (kind == Kind::L1) result += std::abs(v);
      if (kind == Kind::L2) result += v * v;
    }
  }
  // For L2 this is still the sum of squares. The root is left to the caller, since some relative
  // norms divide before they take it.
  return result;
}

/// Whether a relative L2 norm divides the sums of squares rather than the norms.
template <class T>
bool dividesSquares(const NormExport<T>& function, int channels, ZubHint hint) {
  // sqrt(d / s) and sqrt(d) / sqrt(s) can differ in the last bit, and integer results are compared
  // with no tolerance, so the reference must use the same form as the function. One channel
  // divides the squares; so do four float channels unless the hint is the accurate one. The rest
  // divide the roots.
  if (function.kind != Kind::L2) return false;
  if (channels == 1) return true;
  return isFloat<T> && channels == 4 && hint != zubHintAccurate;
}

template <class T>
void expectNorms(const std::vector<NormExport<T>>& table) {
  for (const auto& function : table) {
    SCOPED_TRACE(function.name);
    const int channels = channelsOf(function.name).count;
    // Floats are compared within a tolerance: the order of their additions is tested apart.
    const f64 tolerance = isFloat<T> ? 1e-4 : 0;
    for (const ZubHint hint : {1, 2}) {
      // Without a hint parameter a second pass would only repeat the first.
      if (hint == 2 && !function.hinted()) continue;
      sweep(Steps::wholeElements, [&](const Shape& shape) {
        // When b is generated from a, its channel 1 is zero and its other channels equal a.
        // Relative norms then meet a zero divisor in channel 1 and a zero difference elsewhere;
        // with one channel the two images are identical.
        TestImage<T> a(shape, channels), b(shape, channels);
        // Some equal pixels, and a reference that is zero in one channel.
        if (randomInt(0, 1))
          b.generate([&](Index x, Index y, int c) { return c == 1 ? T(0) : a(x, y, c); });
        const TestImage<f64> result({{1, 1}}, channels);
        std::vector<long double> expected(channels);
        bool warns = false;
        for (int c = 0; c < channels; ++c) {
          const long double s = exactNorm<T>(function.kind, nullptr, b, c);
          const long double d = exactNorm(function.kind, &a, b, c);
          const auto finished = [&](long double v) {
            // The sum is rounded to double before the root, so the root itself is taken in double
            // precision.
            return function.kind == Kind::L2 ? std::sqrt(f64(v)) : f64(v);
          };
          if (function.family == Family::plain) {
            expected[c] = finished(s);
          } else if (function.family == Family::difference) {
            expected[c] = finished(d);
          } else if (s == 0) {
            // Follows IEEE division: 0 / 0 is NaN and anything else over 0 is infinity. One such
            // channel is enough for the whole call to return the warning, while the other channels
            // must still hold their values.
            expected[c] = d == 0 ? NAN : INFINITY;
            warns = true;
          } else {
            expected[c] = dividesSquares(function, channels, hint) ? std::sqrt(f64(d) / f64(s))
                                                                   : finished(d) / finished(s);
          }
        }
        ASSERT_EQ(
            function.call(a.data(), a.step(), b.data(), b.step(), shape.size, result.data(), hint),
            warns ? zubWarnDivByZero : zubOk);
        EXPECT_TRUE(matchesBy(
            result, [&](Index, Index, int c) { return f64(expected[c]); },
            [&](f64 actual, f64 wanted) {
              // NaN equals nothing, so it needs its own test. Plain equality comes before the
              // tolerance because infinity minus infinity is NaN, which would fail the comparison
              // even when both sides agree.
              if (std::isnan(wanted)) return std::isnan(actual);
              return actual == wanted || std::abs(actual - wanted) <= tolerance * std::abs(wanted);
            }));
      });
    }

    const T pixel[4] = {};
    f64 result[4] = {7};
    // These calls fix which error wins when several apply: a null pointer comes before a bad size,
    // and a u16 function looks at the steps before the size, while the other types look at the
    // size first.
    EXPECT_EQ(function.call(nullptr, 8, nullptr, 8, {1, 1}, result), zubErrNullPtr);
    EXPECT_EQ(function.call(pixel, 8, pixel, 8, {0, 1}, nullptr), zubErrNullPtr);
    EXPECT_EQ(function.call(pixel, 8, pixel, 8, {1, -1}, result), zubErrSize);
    EXPECT_EQ(function.call(pixel, 8, pixel, 0, {1, 1}, result), zubErrStep);
    const ZubResult stepFirst = isOneOf<T, u16> ? zubErrStep : zubErrSize;
    EXPECT_EQ(function.call(pixel, -8, pixel, 0, {0, 1}, result), stepFirst);
    // Failed calls must leave the output alone, so the 7 is still there.
    EXPECT_EQ(result[0], 7);
  }
}

TEST(Norm, MatchesTheDefinition) {
  expectNorms(norms8u);
  expectNorms(norms16u);
  expectNorms(norms16s);
  expectNorms(norms32f);
}

TEST(Norm, FloatLanes) {
  // Each lane of a fast sum stays at 2^24, which absorbs the ones.
  std::vector<f32> image(8 * 1001, 1.0f), zero(8 * 1001, 0.0f);
  // In single precision 2^24 + 1 rounds back to 2^24. The fast sum of eight lanes therefore stays
  // at 8 * 2^24 = 134217728, while the accurate one also counts the 8 * 1000 ones of the later
  // rows: 134225728.
  std::fill_n(image.begin(), 8, 16777216.0f);
  f64 value;
  ASSERT_EQ(zubiNormDiff_L1_32f_C1R(image.data(), 32, zero.data(), 32, {8, 1001}, &value, 1),
            zubOk);
  EXPECT_EQ(value, 134217728.0);
  ASSERT_EQ(zubiNormDiff_L1_32f_C1R(image.data(), 32, zero.data(), 32, {8, 1001}, &value, 2),
            zubOk);
  EXPECT_EQ(value, 134225728.0);
  // The image is now read four columns wide, so just its first row keeps 2^24. The plain norm has
  // four lanes: 4 * 2^24 = 67108864 fast, and 4000 more when accurate. Hint 0 gives the fast
  // result.
  std::fill_n(image.begin() + 4, 4, 1.0f);
  ASSERT_EQ(zubiNorm_L1_32f_C1R(image.data(), 16, {4, 1001}, &value, 0), zubOk);
  EXPECT_EQ(value, 67108864.0);
  ASSERT_EQ(zubiNorm_L1_32f_C1R(image.data(), 16, {4, 1001}, &value, 2), zubOk);
  EXPECT_EQ(value, 67112864.0);

  // L1 differences are rounded to floats, L2 ones are not.
  const f32 one = 1.0f, tiny = 1e-8f;
  ASSERT_EQ(zubiNormDiff_L1_32f_C1R(&one, 4, &tiny, 4, {1, 1}, &value, 2), zubOk);
  EXPECT_EQ(value, 1.0);
  ASSERT_EQ(zubiNormDiff_L2_32f_C1R(&one, 4, &tiny, 4, {1, 1}, &value, 2), zubOk);
  EXPECT_EQ(value, 1.0 - f64(tiny));

  // The square, 1e40, is beyond the float range of about 3.4e38, so the fast sum overflows to
  // infinity. In doubles the root of 16 * 1e40 is 4e20.
  const std::vector<f32> huge(16, 1e20f);
  ASSERT_EQ(zubiNorm_L2_32f_C1R(huge.data(), 64, {16, 1}, &value, 1), zubOk);
  EXPECT_EQ(value, INFINITY);
  ASSERT_EQ(zubiNorm_L2_32f_C1R(huge.data(), 64, {16, 1}, &value, 2), zubOk);
  EXPECT_NEAR(value, 4 * f64(1e20f), 1e6);
}

TEST(Norm, FloatInfinityNormsShowOnlyTheirLastLanesNaN) {
  const f32 nan = std::nanf("");
  f64 value;
  // Columns 0 to 3 and 8 to 11 go to P, the others to Q; the greatest value, 100, stands in
  // column 12, the last candidate of lane 0 of Q. A NaN that is the last candidate of a lane of Q
  // wins T = max(P, Q) there, and then loses its fold with all that it holds.
  const f64 expected[16] = {100, 100, 100, 100, 100, 100, 100, 100,
                            100, 100, 100, 100, 15,  100, 15,  NAN};
  for (int column = 0; column < 16; ++column) {
    std::vector<f32> row(16);
    // Apart from column 12, a column holds its own index, so the result tells which columns
    // survived. A NaN in column 12 replaces the 100 and leaves 15 from column 15; one in column 14
    // takes the 100 of column 12 with it, again leaving 15.
    for (int x = 0; x < 16; ++x) row[x] = f32(x == 12 ? 100 : x);
    row[column] = nan;
    ASSERT_EQ(zubiNorm_Inf_32f_C1R(row.data(), 64, {16, 1}, &value), zubOk);
    EXPECT_TRUE(value == expected[column] || (std::isnan(value) && std::isnan(expected[column])))
        << column << ": " << value;
  }
  // Down the rows of column 0 the NaN displaces the 5 and the 1 then displaces the NaN, so the
  // result is 1 and the greatest value is lost.
  const f32 rows[3][4] = {{5, 0, 0, 0}, {nan, 0, 0, 0}, {1, 0, 0, 0}};
  ASSERT_EQ(zubiNorm_Inf_32f_C1R(rows[0], 16, {4, 3}, &value), zubOk);
  EXPECT_EQ(value, 1.0);

  f64 values[4];
  // With four channels the place of the NaN matters in another way: in the middle pixel of channel
  // 1 it stays to the end, but in the last pixel of channel 2 it is passed over and 7 remains.
  const f32 pixels[3][4] = {{1, 2, 3, 4}, {5, nan, 7, 8}, {9, 10, nan, 12}};
  ASSERT_EQ(zubiNorm_Inf_32f_C4R(pixels[0], 48, {3, 1}, values), zubOk);
  EXPECT_TRUE(std::isnan(values[1]));
  EXPECT_EQ(values[2], 7);

  // The norm of -0 must be +0. An equality test could not tell them apart, so the sign bit is
  // checked.
  const f32 zeros[2] = {0.0f, -0.0f};
  ASSERT_EQ(zubiNorm_Inf_32f_C1R(zeros + 1, 4, {1, 1}, &value), zubOk);
  EXPECT_FALSE(std::signbit(value));
}

TEST(Norm, RelativeZeroRules) {
  // The square of 1e-30 is 1e-60, below the smallest float but well within the range of doubles.
  // The same reference therefore counts as zero with hint 1 and as a real divisor with hint 2.
  const f32 ones[4] = {1, 1, 1, 1}, small[2] = {1e-30f, 1e-30f};
  const f32 nan[4] = {1, 1, 1, std::nanf("")};
  f64 value;
  // Squares of 1e-30 vanish in floats, not in doubles.
  EXPECT_EQ(zubiNormRel_L2_32f_C1R(ones, 8, small, 8, {2, 1}, &value, 1), zubWarnDivByZero);
  EXPECT_EQ(value, INFINITY);
  EXPECT_EQ(zubiNormRel_L2_32f_C1R(ones, 8, small, 8, {2, 1}, &value, 2), zubOk);
  // A NaN reference divides in the one-channel infinity norm, and counts as zero elsewhere.
  EXPECT_EQ(zubiNormRel_Inf_32f_C1R(ones, 16, nan, 16, {4, 1}, &value), zubOk);
  EXPECT_TRUE(std::isnan(value));
  EXPECT_EQ(zubiNormRel_L1_32f_C1R(ones, 16, nan, 16, {4, 1}, &value, 1), zubWarnDivByZero);
  EXPECT_EQ(value, INFINITY);
  const u8 zero[1] = {0};
  EXPECT_EQ(zubiNormRel_L1_8u_C1R(zero, 1, zero, 1, {1, 1}, &value), zubWarnDivByZero);
  // NaN compares unequal to itself, so the bits are compared: the result of 0 / 0 must be the
  // quiet NaN with its sign bit set.
  EXPECT_EQ(std::bit_cast<u64>(value), 0xFFF8000000000000);
}

TEST(Norm, WorkedValues) {
  f64 values[4], reference[4];
  // Overlapping rows (a step of 1, cut to 0 where the step is taken in whole elements) stand for
  // large images.
  const std::vector<s16> high(256, 32767), low(256, -32768);
  // Each difference is 65535 and each reference value 32768 in magnitude, so the ratio is 65535 /
  // 32768.
  ASSERT_EQ(zubiNormRel_L1_16s_C1R(high.data(), 1, low.data(), 1, {256, 256}, values), zubOk);
  EXPECT_EQ(values[0], 1.999969482421875);
  const std::vector<u8> bright(4 * 40000, 255);
  // The root of 40000 * 255^2 is 200 * 255 = 51000. A step of 1 is accepted although it is far
  // shorter than the row.
  ASSERT_EQ(zubiNorm_L2_8u_C3R(bright.data(), 1, {40000, 1}, values), zubOk);
  EXPECT_DOUBLE_EQ(values[2], 51000.0);
  // 8192 * 4096 * 255 = 8556380160 is about twice what 32 bits hold. A row takes 32768 bytes and
  // the last one starts at byte 4095, so the reads end within the 160000 bytes of bright.
  ASSERT_EQ(zubiNorm_L1_8u_C4R(bright.data(), 1, {8192, 4096}, values), zubOk);
  EXPECT_EQ(values[3], 8556380160.0);
  const std::vector<u16> zeros(3 * 40000, 0), tops(3 * 40000, 65535);
  // 40000 * 65535 = 2621400000 fits an unsigned 32-bit sum but not a signed one, so a signed total
  // would turn negative.
  ASSERT_EQ(zubiNormDiff_L1_16u_C3R(zeros.data(), 1, tops.data(), 1, {40000, 1}, values), zubOk);
  EXPECT_EQ(values[1], 2621400000.0);
  ASSERT_EQ(zubiNorm_L1_16u_C3R(tops.data(), 1, {40000, 1}, reference), zubOk);
  EXPECT_EQ(reference[2], 2621400000.0);
  ASSERT_EQ(zubiNormRel_L1_16u_C3R(zeros.data(), 1, tops.data(), 1, {40000, 1}, values), zubOk);
  EXPECT_EQ(values[0], 1.0);
  // The accurate L1 difference is rounded to single precision, the L2 one is not.
  const f32 one[1] = {1.0f}, tiny[1] = {1e-8f};
  ASSERT_EQ(zubiNormDiff_L1_32f_C1R(one, 4, tiny, 4, {1, 1}, values, zubHintAccurate), zubOk);
  EXPECT_EQ(values[0], 1.0);
  ASSERT_EQ(zubiNormDiff_L2_32f_C1R(one, 4, tiny, 4, {1, 1}, values, zubHintAccurate), zubOk);
  EXPECT_EQ(values[0], 1.0 - f64(1e-8f));
  // Two wide 8u images whose second is zero.
  const std::vector<u8> dark(40001, 0);
  ASSERT_EQ(zubiNormRel_L2_8u_C1R(bright.data(), 1, dark.data(), 1, {40000, 2}, values),
            zubWarnDivByZero);
  EXPECT_EQ(values[0], INFINITY);
}

TEST(Norm, WideAndOddlySteppedImages) {
  // Exact at widths where 32-bit row sums overflow.
  const std::vector<s16> high(4 * 70000, 32767), low(4 * 70000, -32768);
  f64 values[4];
  ASSERT_EQ(zubiNormRel_L1_16s_C4R(high.data(), 8, low.data(), 8, {70000, 1}, values), zubOk);
  EXPECT_EQ(values[3], 65535.0 / 32768.0);
  ASSERT_EQ(zubiNormDiff_L1_16s_C3R(high.data(), 8, low.data(), 8, {70000, 2}, values), zubOk);
  EXPECT_EQ(values[0], 2 * 70000 * 65535.0);
  const std::vector<u16> top(70000, 65535);
  // 70000 * 65535 = 4587450000, just past 2^32 = 4294967296.
  ASSERT_EQ(zubiNorm_L1_16u_C1R(top.data(), 2, {70000, 1}, values), zubOk);
  EXPECT_EQ(values[0], 4587450000.0);

  // Sums beyond 64 bits: 65536 x 65537 squares of 65535, repeated rows.
  const std::vector<u16> row(65536, 65535);
  ASSERT_EQ(zubiNorm_L2_16u_C1R(row.data(), 1, {65536, 65537}, values), zubOk);
  EXPECT_EQ(values[0], std::sqrt(65537.0 * 4294836225.0 * 65536.0));

  // Squares of bytes in 32-bit lanes move on before they overflow.
  const std::vector<u8> white(300001, 255), black(300001, 0);
  ASSERT_EQ(zubiNormDiff_L2_8u_C1R(white.data(), 300001, black.data(), 300001, {300001, 1}, values),
            zubOk);
  EXPECT_EQ(values[0], std::sqrt(300001.0 * 65025));

  // The L2 norm of a wide 8u image squares the norms of its strips.
  std::vector<u8> wide(40000);
  for (size_t i = 0; i < wide.size(); ++i) wide[i] = u8(i * 7 + 3);
  f64 squares[2] = {};
  // The strips meet at column 32768, so the second one has 7232 columns. Taking the root of each
  // strip and squaring it again rounds twice, and the exact comparison needs the same detour.
  for (size_t i = 0; i < wide.size(); ++i) squares[i >= 32768] += f64(wide[i]) * wide[i];
  const f64 strips =
      std::sqrt(std::pow(std::sqrt(squares[0]), 2) + std::pow(std::sqrt(squares[1]), 2));
  ASSERT_EQ(zubiNorm_L2_8u_C1R(wide.data(), 40000, {40000, 1}, values), zubOk);
  EXPECT_EQ(values[0], strips);

  // Odd steps of 16-bit images count whole elements, except where a step is taken as it is.
  const u16 rows[6] = {1, 2, 300, 4, 5, 6};
  ASSERT_EQ(zubiNorm_Inf_16u_C1R(rows, 5, {2, 3}, values), zubOk);
  EXPECT_EQ(values[0], 300.0);
  ASSERT_EQ(zubiNorm_L2_16u_C1R(rows, 5, {2, 3}, values), zubOk);
  EXPECT_EQ(values[0], std::sqrt(1.0 + 4 + 90000 + 16 + 25 + 36));
}

}  // namespace
}  // namespace zub::test

namespace zub::test {
namespace {

/// The fast float sums in the plainest form of their lanes; term(x, y, c) is a float.
template <class Term>
std::vector<f32> fastSums(Family family, int channels, Size roi, Term term) {
  std::vector<f32> out(channels);
  if (channels == 1) {
    // Differences: eight lanes; the others: four. Tails go to the first lanes.
    const int lanes = family == Family::difference ? 8 : 4;
    f32 l[8] = {};
    for (Index y = 0; y < roi.height; ++y) {
      Index x = 0;
      for (; x + lanes <= roi.width; x += lanes) {
        for (int k = 0; k < lanes; ++k) l[k] += term(x + k, y, 0);
      }
      if (lanes == 8 && x + 4 <= roi.width) {
        for (int k = 0; k < 4; ++k) l[k] += term(x + k, y, 0);
        x += 4;
      }
      for (int k = 0; x + k < roi.width; ++k) l[k] += term(x + k, y, 0);
    }
    f32 t[4];
    // Eight lanes are first folded to four; then 0 joins 2 and 1 joins 3. Float addition is not
    // associative, so the brackets matter.
    for (int k = 0; k < 4; ++k) t[k] = lanes == 8 ? l[k] + l[k + 4] : l[k];
    out[0] = (t[0] + t[2]) + (t[1] + t[3]);
  } else if (channels == 3) {
    f32 l[12] = {};
    for (Index y = 0; y < roi.height; ++y) {
      // Twelve lanes hold four pixels of three channels and the count restarts with each row.
      // Channel c collects in lanes c, c + 3, c + 6 and c + 9, which the folds below add in their
      // own order: lanes 0, 3, 6 and 9 give out[0].
      for (Index i = 0; i < roi.width * 3; ++i) l[i % 12] += term(i / 3, y, int(i % 3));
    }
    const f32 *p = l, *q = l + 4, *r = l + 8;
    out[0] = (q[2] + (p[3] + p[0])) + r[1];
    out[1] = (q[3] + (q[0] + p[1])) + r[2];
    out[2] = (r[0] + (q[1] + p[2])) + r[3];
  } else {
    for (int c = 0; c < 4; ++c) {
      f32 even = 0, odd = 0;
      // Four channels have three orders: differences keep even and odd columns apart, plain norms
      // of even width run down two columns at a time over the full height, and the rest go row by
      // row into one sum.
      if (family == Family::difference) {
        for (Index y = 0; y < roi.height; ++y) {
          for (Index x = 0; x < roi.width; ++x) (x % 2 ? odd : even) += term(x, y, c);
        }
        out[c] = even + odd;
      } else if (family == Family::plain && roi.width % 2 == 0) {
        for (Index x = 0; x < roi.width; x += 2) {
          for (Index y = 0; y < roi.height; ++y) even += term(x, y, c), even += term(x + 1, y, c);
        }
        out[c] = even;
      } else {
        for (Index y = 0; y < roi.height; ++y) {
          for (Index x = 0; x < roi.width; ++x) even += term(x, y, c);
        }
        out[c] = even;
      }
    }
  }
  return out;
}

TEST(Norm, FastFloatSumsFollowTheirLanes) {
  for (const auto& function : norms32f) {
    if (function.kind == Kind::Inf) continue;
    SCOPED_TRACE(function.name);
    const int channels = channelsOf(function.name).count;
    // The relative forms of three channels, and their accurate ones, divide the other bodies.
    if (function.family == Family::relative && channels == 3) continue;
    const bool squares = function.kind == Kind::L2;
    sweep(Steps::wholeElements, [&](const Shape& shape) {
      const TestImage<f32> a(shape, channels), b(shape, channels);
      const auto term = [&](f32 v) { return squares ? v * v : std::abs(v); };
      const std::vector<f32> reference =
          fastSums(function.family == Family::difference ? Family::difference : Family::relative,
                   channels, shape.size, [&](Index x, Index y, int c) { return term(b(x, y, c)); });
      const std::vector<f32> plain =
          fastSums(Family::plain, channels, shape.size,
                   [&](Index x, Index y, int c) { return term(b(x, y, c)); });
      const std::vector<f32> difference = fastSums(
          function.family == Family::relative ? Family::relative : Family::difference, channels,
          shape.size, [&](Index x, Index y, int c) { return term(a(x, y, c) - b(x, y, c)); });
      f64 result[4];
      ASSERT_EQ(function.call(a.data(), a.step(), b.data(), b.step(), shape.size, result, 1),
                zubOk);
      for (int c = 0; c < channels; ++c) {
        const auto finished = [&](f32 v) { return squares ? std::sqrt(f64(v)) : f64(v); };
        // Relative L2 norms divide the float sums of squares in double and take a single root, as
        // dividesSquares() says for the fast hint with one and four channels.
        f64 expected = function.family == Family::plain        ? finished(plain[c])
                       : function.family == Family::difference ? finished(difference[c])
                       : squares ? std::sqrt(f64(difference[c]) / f64(reference[c]))
                                 : f64(difference[c]) / f64(reference[c]);
        EXPECT_TRUE(sameBits(result[c], expected))
            << c << ": " << std::hexfloat << result[c] << " " << expected;
      }
    });
  }
}

TEST(Norm, AccurateFloatSumsTakeTheirOrder) {
  for (const auto& function : norms32f) {
    if (function.kind == Kind::Inf) continue;
    const int channels = channelsOf(function.name).count;
    // Relative norms with several channels are left to the tolerance comparison in expectNorms().
    if (function.family == Family::relative && channels != 1) continue;
    SCOPED_TRACE(function.name);
    const bool squares = function.kind == Kind::L2;
    sweep(Steps::positive, [&](const Shape& shape) {
      const TestImage<f32> a(shape, channels), b(shape, channels);
      const auto term = [&](f32 x, f32 y, bool difference) {
        // Squares widen both values before subtracting, whereas the L1 difference is subtracted in
        // single precision and widened afterwards; exchanging the two changes the last bits.
        if (squares) return difference ? (f64(x) - f64(y)) * (f64(x) - f64(y)) : f64(y) * f64(y);
        return difference ? std::abs(f64(x - y)) : std::abs(f64(y));
      };
      f64 expected[4];
      for (int c = 0; c < channels; ++c) {
        const bool difference = function.family != Family::plain;
        f64 even = 0, odd = 0, s = 0;
        for (Index y = 0; y < shape.size.height; ++y) {
          if (function.family == Family::relative && !squares) {
            // Four partial sums for the groups of four columns of each row.
            f64 pd[4] = {}, ps[4] = {};
            Index x = 0;
            // With a width of 6, columns 0 to 3 go through the partial sums, which are folded into
            // the running total once per row, and columns 4 and 5 are added to it directly
            // afterwards.
            for (; x + 4 <= shape.size.width; x += 4) {
              for (int k = 0; k < 4; ++k) {
                pd[k] += term(a(x + k, y), b(x + k, y), true);
                ps[k] += term(0, b(x + k, y), false);
              }
            }
            even += (pd[1] + pd[3]) + (pd[0] + pd[2]);
            s += (ps[1] + ps[3]) + (ps[0] + ps[2]);
            for (; x < shape.size.width; ++x)
              even += term(a(x, y), b(x, y), true), s += term(0, b(x, y), false);
            continue;
          }
          for (Index x = 0; x < shape.size.width; ++x) {
            const f64 t = term(a(x, y, c), b(x, y, c), difference);
            // Even and odd columns are kept apart for a single channel, except for squared
            // differences. In the other cases odd stays 0 and even holds the whole sum, which is
            // why the relative forms below can use even alone.
            const bool split = channels == 1 && !(difference && squares);
            (split && x % 2 ? odd : even) += t;
            s += term(0, b(x, y, c), false);
          }
        }
        const f64 sum = odd + even;
        if (function.family == Family::relative)
          expected[c] = squares ? std::sqrt(even / s) : even / s;
        else
          expected[c] = squares ? std::sqrt(sum) : sum;
      }
      f64 result[4];
      ASSERT_EQ(function.call(a.data(), a.step(), b.data(), b.step(), shape.size, result, 2),
                zubOk);
      // Bits are compared, not values within a tolerance, so a change in summation order shows up
      // even when the result is numerically close.
      for (int c = 0; c < channels; ++c) EXPECT_TRUE(sameBits(result[c], expected[c])) << c;
    });
  }
}

}  // namespace
}  // namespace zub::test
