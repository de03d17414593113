/*
 * Checks the exports that compare two images, or an image and a constant, and write a mask of 255
 * or 0 per pixel. MaskExport brings both kinds to one call shape, so that expectMasks can sweep
 * them against a plain relation and expectChecks can test the order of their argument checks. The
 * sweeps use values close to each other, because independent random values would seldom be equal.
 * The last tests add fixed cases for range limits, NaNs, rounding and signedness.
 */
#include "zubip/compare.h"

#include <climits>
#include <cmath>

#include "support/test_image.hpp"

namespace zub::test {
namespace {

/// A comparison export: `Last` is its code or its tolerance.
template <class T, class Last>
struct MaskExport {
  std::string_view name;
  Channels channels;
  // Set by whichever constructor matches. If true, b stands for a single pixel and its step is not
  // passed on.
  bool takesConstant;
  /// The constant's values are at b.data.
  std::function<ZubResult(Source<T> a, Source<T> b, Image<u8> dst, Roi, Last)> call;

  // The two-source shape has eight parameters and the constant shape seven, so a function pointer
  // can match just one of the constructors.
  MaskExport(const char* name,
             ZubResult (*f)(const T*, int, const T*, int, u8*, int, ZubRoiSize, Last))
      : name(name), channels(channelsOf(name)), takesConstant(false) {
    call = [f](Source<T> a, Source<T> b, Image<u8> dst, Roi roi, Last last) {
      return f(a.data, int(a.step), b.data, int(b.step), dst.data, int(dst.step), roi, last);
    };
  }

  template <class Value>
  MaskExport(const char* name, ZubResult (*f)(const T*, int, Value, u8*, int, ZubRoiSize, Last))
      : name(name), channels(channelsOf(name)), takesConstant(true) {
    call = [f](Source<T> a, Source<T> b, Image<u8> dst, Roi roi, Last last) {
      // The choice has to be made at compile time: an export taking its constant by value could
      // not be called with a pointer, nor the other way round. By value, the first element at
      // b.data is loaded, so that pointer must not be null.
      if constexpr (std::is_pointer_v<Value>)
        return f(a.data, int(a.step), b.data, dst.data, int(dst.step), roi, last);
      else
        return f(a.data, int(a.step), loadElement(b.data), dst.data, int(dst.step), roi, last);
    };
  }
};

template <class T>
using CompareExports = std::vector<MaskExport<T, ZubCompareOp>>;
using ToleranceExports = std::vector<MaskExport<f32, f32>>;

// Constant and two-source forms sit in one vector, since both constructors yield the same
// MaskExport type for a given element type.
const CompareExports<u8> compare8u = {
    {NAMED(zubiCompareC_8u_C1R)},  {NAMED(zubiCompareC_8u_C3R)}, {NAMED(zubiCompareC_8u_C4R)},
    {NAMED(zubiCompareC_8u_AC4R)}, {NAMED(zubiCompare_8u_C1R)},  {NAMED(zubiCompare_8u_C3R)},
    {NAMED(zubiCompare_8u_C4R)},   {NAMED(zubiCompare_8u_AC4R)},
};

const CompareExports<u16> compare16u = {
    {NAMED(zubiCompareC_16u_C1R)},  {NAMED(zubiCompareC_16u_C3R)}, {NAMED(zubiCompareC_16u_C4R)},
    {NAMED(zubiCompareC_16u_AC4R)}, {NAMED(zubiCompare_16u_C1R)},  {NAMED(zubiCompare_16u_C3R)},
    {NAMED(zubiCompare_16u_C4R)},   {NAMED(zubiCompare_16u_AC4R)},
};

const CompareExports<s16> compare16s = {
    {NAMED(zubiCompareC_16s_C1R)},  {NAMED(zubiCompareC_16s_C3R)}, {NAMED(zubiCompareC_16s_C4R)},
    {NAMED(zubiCompareC_16s_AC4R)}, {NAMED(zubiCompare_16s_C1R)},  {NAMED(zubiCompare_16s_C3R)},
    {NAMED(zubiCompare_16s_C4R)},   {NAMED(zubiCompare_16s_AC4R)},
};

const CompareExports<f32> compare32f = {
    {NAMED(zubiCompareC_32f_C1R)},  {NAMED(zubiCompareC_32f_C3R)}, {NAMED(zubiCompareC_32f_C4R)},
    {NAMED(zubiCompareC_32f_AC4R)}, {NAMED(zubiCompare_32f_C1R)},  {NAMED(zubiCompare_32f_C3R)},
    {NAMED(zubiCompare_32f_C4R)},   {NAMED(zubiCompare_32f_AC4R)},
};

const ToleranceExports equalWithin32f = {
    {NAMED(zubiCompareEqualEpsC_32f_C1R)}, {NAMED(zubiCompareEqualEpsC_32f_C3R)},
    {NAMED(zubiCompareEqualEpsC_32f_C4R)}, {NAMED(zubiCompareEqualEpsC_32f_AC4R)},
    {NAMED(zubiCompareEqualEps_32f_C1R)},  {NAMED(zubiCompareEqualEps_32f_C3R)},
    {NAMED(zubiCompareEqualEps_32f_C4R)},  {NAMED(zubiCompareEqualEps_32f_AC4R)},
};

/// Equal to `near`, next to it, or anything, so that every relation holds somewhere. Floats get
/// NaNs, infinities and zeros of both signs too.
template <class T>
T valueNear(T near) {
  // The special values exist for floating types alone, and `if constexpr` keeps them from being
  // compiled for integers.
  if constexpr (isFloat<T>) {
    constexpr T inf = std::numeric_limits<T>::infinity();
    const T specials[] = {std::numeric_limits<T>::quiet_NaN(), inf, -inf, 0.0f, -0.0f};
    if (randomInt(0, 7) == 0) return specials[randomInt(0, 4)];
  }
  switch (randomInt(0, 4)) {
    case 0:
    // Two of the five draws return `near` itself, so equal channels stay common even where four of
    // them must match at once.
    case 1: return near;
    // The casts wrap at the ends of an integer range: for u8, 255 + 1 becomes 0. The result is
    // then far from `near` but still a valid value.
    case 2: return T(near + T(1));
    case 3: return T(near - T(1));
    default: return randomValue<T>();
  }
}

/// Whether `holds` is true of every compared channel of the pixel at (x, y).
template <class T, class Holds>
bool everyChannel(Channels channels, const TestImage<T>& a, Index x, Index y, Holds holds) {
  // Counts the colours and not all the channels, so the alpha of an AC4 pixel has no say in the
  // mask.
  for (int c = 0; c < channels.colours; ++c) {
    if (!holds(a(x, y, c), c)) return false;
  }
  return true;
}

/// Sweeps an export against relation(a, b) for each value of `lasts`.
template <class T, class Last, class Relation>
void expectMasks(const MaskExport<T, Last>& function, std::vector<Last> lasts, Relation relation) {
  const Channels channels = function.channels;
  for (Last last : lasts) {
    SCOPED_TRACE(testing::Message() << function.name << " with " << last);
    sweep(Steps::positive, [&](const Shape& shape) {
      const TestImage<T> constant({{1, 1}}, channels.colours);
      TestImage<T> a(shape, channels.count), b(shape, channels.count);
      // For a constant form the image is drawn close to the constant, otherwise close to its own
      // earlier values. The constant has no alpha, so channel 3 of an AC4 pixel wraps to 3 % 3 = 0
      // and stays inside it.
      a.generate([&](Index x, Index y, int c) {
        return valueNear(function.takesConstant ? constant(0, 0, c % channels.colours)
                                                : a(x, y, c));
      });
      // Must follow the generation of a, because b is drawn around a's final values.
      b.generate([&](Index x, Index y, int c) { return valueNear(a(x, y, c)); });
      const TestImage<T>& second = function.takesConstant ? constant : b;
      const TestImage<u8> dst(shape);
      ASSERT_EQ(function.call(a.view(), second.view(), dst.view(), shape.size, last), zubOk);
      EXPECT_TRUE(matches(dst, [&](Index x, Index y, int) {
        const bool holds = everyChannel(channels, a, x, y, [&](T value, int c) {
          return relation(value, function.takesConstant ? constant(0, 0, c) : b(x, y, c), last);
        });
        return holds ? 255 : 0;
      }));
    });
    // Stops after the first value that fails, to keep the output short. HasFailure looks at the
    // whole running test, so after one export has failed, later ones run with their first value
    // alone.
    if (testing::Test::HasFailure()) return;
  }
}

template <class T>
bool relationHolds(T a, T b, ZubCompareOp code) {
  // The default stands for zubCmpGreater, the one code left among the five that expectComparisons
  // passes. With a NaN on either side all five relations are false.
  switch (code) {
    case zubCmpLess: return a < b;
    case zubCmpLessEq: return a <= b;
    case zubCmpEq: return a == b;
    case zubCmpGreaterEq: return a >= b;
    default: return a > b;
  }
}

template <class T>
void expectComparisons(const CompareExports<T>& exports) {
  for (const auto& function : exports) {
    expectMasks(function, {zubCmpLess, zubCmpLessEq, zubCmpEq, zubCmpGreaterEq, zubCmpGreater},
                relationHolds<T>);
  }
}

TEST(Compare, Matches8u) { expectComparisons(compare8u); }
TEST(Compare, Matches16u) { expectComparisons(compare16u); }
TEST(Compare, Matches16s) { expectComparisons(compare16s); }
TEST(Compare, Matches32f) { expectComparisons(compare32f); }

TEST(CompareEqualEps, Matches32f) {
  const f32 inf = std::numeric_limits<f32>::infinity(), nan = std::numeric_limits<f32>::quiet_NaN();
  for (const auto& function : equalWithin32f) {
    // Negative zero compares equal to zero and so counts as a valid tolerance. A NaN tolerance
    // must also return zubOk, but no difference is <= NaN, so its mask is 0 everywhere.
    expectMasks(function, {0.0f, -0.0f, 1.0f, 1.5f, 700.0f, inf, nan},
                [](f32 a, f32 b, f32 tolerance) {
                  // Infinity minus infinity is NaN, so two equal infinities do not count as equal
                  // under any tolerance.
                  const f32 difference = a - b;
                  return std::fabs(difference) <= tolerance;
                });
  }
}

/// Null pointers, then steps below 1, then the size, then `badLast`. Nothing is written on an
/// error.
template <class T, class Last>
void expectChecks(const MaskExport<T, Last>& function, std::type_identity_t<Last> valid,
                  std::type_identity_t<Last> bad, ZubResult badStatus) {
  SCOPED_TRACE(function.name);
  const TestImage<T> a({{2, 2}}, function.channels.count), b = a;
  const TestImage<u8> dst({{2, 2}}), before = dst;
  const Source<T> src = a.view(), second = b.view(), null = {nullptr, 0};
  const Image<u8> mask = dst.view();
  // The earlier errors are tried with the bad last argument too, which shows that it is checked
  // after pointers, steps and size.
  for (Last last : {valid, bad}) {
    // The null view has step 0 and the size is empty, so the pointer must win over both.
    EXPECT_EQ(function.call(null, second, mask, {0, 0}, last), zubErrNullPtr);
    // A single-channel constant is passed by value, and the wrapper itself would read through the
    // null pointer.
    if (!function.takesConstant || function.channels.count > 1) {
      EXPECT_EQ(function.call(src, null, mask, {0, 0}, last), zubErrNullPtr);
    }
    EXPECT_EQ(function.call(src, second, {nullptr, 0}, {0, 0}, last), zubErrNullPtr);
    // The size is empty here as well, so the step is shown to be checked before it.
    EXPECT_EQ(function.call({src.data, 0}, second, mask, {0, 0}, last), zubErrStep);
    if (!function.takesConstant) {
      EXPECT_EQ(function.call(src, {second.data, -1}, mask, {0, 0}, last), zubErrStep);
    }
    EXPECT_EQ(function.call(src, second, {mask.data, 0}, {0, 0}, last), zubErrStep);
    EXPECT_EQ(function.call(src, second, mask, {0, 2}, last), zubErrSize);
    EXPECT_EQ(function.call(src, second, mask, {2, -1}, last), zubErrSize);
  }
  // Everything else is valid now, so the last argument reaches its own check.
  EXPECT_EQ(function.call(src, second, mask, {2, 2}, bad), badStatus);
  EXPECT_TRUE(matches(dst, before));
}

TEST(Compare, ChecksPointersThenStepsThenSizeThenCode) {
  // -1 and 5 lie just outside the codes 0 to 4, which KnownValues uses as column numbers.
  for (ZubCompareOp bad : {-1, 5, INT_MAX, INT_MIN}) {
    for (const auto& function : compare8u) expectChecks(function, zubCmpEq, bad, zubErrMode);
    for (const auto& function : compare16u) expectChecks(function, zubCmpLess, bad, zubErrMode);
    for (const auto& function : compare16s) expectChecks(function, zubCmpGreater, bad, zubErrMode);
    for (const auto& function : compare32f) expectChecks(function, zubCmpLessEq, bad, zubErrMode);
  }
}

TEST(CompareEqualEps, ChecksPointersThenStepsThenSizeThenTolerance) {
  // The smallest negative float must be refused although -0.0f is accepted, so the check has to go
  // by value and not by the sign bit.
  for (f32 bad :
       {-1.0f, -std::numeric_limits<f32>::denorm_min(), -std::numeric_limits<f32>::infinity()}) {
    for (const auto& function : equalWithin32f) expectChecks(function, 0.0f, bad, zubErrEpsilon);
  }
}

TEST(Compare, NoByteLiesOutsideItsRange) {
  const TestImage<u8> src({{37, 3}});
  // No byte is below 0 or above 255. Rewriting < 0 as <= 0 - 1 in bytes would wrap to <= 255 and
  // hold everywhere.
  for (auto [code, value] : {std::pair{zubCmpLess, 0}, {zubCmpGreater, 255}}) {
    TestImage<u8> dst({{37, 3}});
    ASSERT_EQ(zubiCompareC_8u_C1R(src.data(), src.step(), u8(value), dst.data(), dst.step(),
                                  dst.size(), code),
              zubOk);
    EXPECT_TRUE(matches(dst, [](Index, Index, int) { return 0; }));
  }
  // The opposite limits: both relations hold for any byte, whatever the random source contains.
  for (auto [code, value] : {std::pair{zubCmpLessEq, 255}, {zubCmpGreaterEq, 0}}) {
    TestImage<u8> dst({{37, 3}});
    ASSERT_EQ(zubiCompareC_8u_C1R(src.data(), src.step(), u8(value), dst.data(), dst.step(),
                                  dst.size(), code),
              zubOk);
    EXPECT_TRUE(matches(dst, [](Index, Index, int) { return 255; }));
  }
}

TEST(Compare, KnownValues) {
  const f32 nan = std::numeric_limits<f32>::quiet_NaN();
  const TestImage<f32> pixels({{3, 1}}, 4, {-0.0f, 1, 2, nan, 0.0f, nan, 2, 3, 0.0f, 1, 2, 4});
  const f32 values[] = {0.0f, 1, 2, 3};
  // Columns follow the codes. The first row is for equal pixels, the second for a pixel with a
  // NaN, the third for one that is equal in some channels and greater in another, where >= alone
  // holds throughout.
  const u8 expected[][5] = {{0, 255, 255, 255, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 255, 0}};
  for (ZubCompareOp code = zubCmpLess; code <= zubCmpGreater; ++code) {
    TestImage<u8> ac4({{3, 1}}), c4({{3, 1}});
    ASSERT_EQ(zubiCompareC_32f_AC4R(pixels.data(), pixels.step(), values, ac4.data(), ac4.step(),
                                    ac4.size(), code),
              zubOk);
    ASSERT_EQ(zubiCompareC_32f_C4R(pixels.data(), pixels.step(), values, c4.data(), c4.step(),
                                   c4.size(), code),
              zubOk);
    // Pixel 0 has its NaN in alpha, which AC4 ignores, so the pixel equals the constant, with
    // -0.0f matching 0.0f. C4 compares all four channels, and the same pixel then fails every
    // code.
    EXPECT_EQ(ac4(0, 0), expected[0][code]) << code;
    EXPECT_EQ(ac4(1, 0), expected[1][code]) << code;
    EXPECT_EQ(c4(0, 0), expected[1][code]) << code;
    EXPECT_EQ(c4(2, 0), expected[2][code]) << code;
  }

  // The difference is rounded to a float before it is compared.
  const f32 a = 100000000.0f, b = -0.001f;
  u8 mask = 0;
  // The exact difference, about 100000000.001, exceeds the tolerance. Floats of this size are 8
  // apart, so it rounds back to 100000000 and the pixel passes.
  ASSERT_EQ(zubiCompareEqualEps_32f_C1R(&a, 4, &b, 4, &mask, 1, {1, 1}, 100000000.0f), zubOk);
  EXPECT_EQ(mask, 255);
  const f32 inf = std::numeric_limits<f32>::infinity();
  // The difference is NaN, so even an infinite tolerance fails. The mask still holds 255 from the
  // call before, so a 0 proves that it was written.
  ASSERT_EQ(zubiCompareEqualEpsC_32f_C1R(&inf, 4, inf, &mask, 1, {1, 1}, inf), zubOk);
  EXPECT_EQ(mask, 0);

  // Read as signed numbers, 0x8000 would be -32768 and the smaller of the two. Unsigned, it is
  // 32768 against 32767.
  const u16 big = 0x8000, small = 0x7FFF;
  ASSERT_EQ(zubiCompare_16u_C1R(&big, 2, &small, 2, &mask, 1, {1, 1}, zubCmpGreater), zubOk);
  EXPECT_EQ(mask, 255);
  // The reverse case: taken as unsigned, -1 would be 65535 and not less than 0.
  const s16 minusOne = -1;
  ASSERT_EQ(zubiCompareC_16s_C1R(&minusOne, 2, 0, &mask, 1, {1, 1}, zubCmpLess), zubOk);
  EXPECT_EQ(mask, 255);
}

}  // namespace
}  // namespace zub::test
