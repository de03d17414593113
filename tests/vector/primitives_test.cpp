/*
 * Checks the basic array operations: moves and fills, arithmetic, conversions, magnitudes, sums
 * and means. Most tests go through sweepRuns, which hands a check one-row shapes of many lengths;
 * the check fills images, calls the operation and compares with a plain per-element formula.
 * Complex arrays are two-channel images viewed through complexRun. Other tests choose their inputs
 * by hand to expose argument checks, rounding, saturation and the order in which floats are added.
 */
#include <climits>
#include <numeric>

#include "accuracy.hpp"
#include "core/fp_control.hpp"
#include "support/sparse_buffer.hpp"
#include "vector/move.hpp"
#include "vector/sum.hpp"

namespace zub::test {
namespace {

// Tries each length from 1 to 50, so that any remainder after whole vectors turns up, plus two
// longer runs.
void sweepRuns(const ShapeCheck& check) {
  std::vector<Size> sizes = {{131, 1}, {1000, 1}};
  for (Index len = 1; len <= 50; ++len) sizes.push_back({len, 1});
  sweep(Steps::any, sizes, check);
}

// Views interleaved channels as complex numbers, channel 0 as re and channel 1 as im. The image
// needs two channels and Complex must be two T without padding. Being const does not protect an
// image here: the tests write through the pointer.
template <class Complex, class T>
Complex* complexRun(const TestImage<T>& parts) {
  return reinterpret_cast<Complex*>(parts.data());
}

template <class T>
void expectMoves() {
  // The steps build on each other: the flipped copy left in dst is what ownsFlip_I turns back into
  // src, so their order matters.
  sweepRuns([](const Shape& shape) {
    TestImage<T> src(shape), dst(shape);
    // Random bits give the floating-point types odd patterns as well, which a move has to carry
    // over like any other.
    src.fillWithRandomBits();
    const Index len = src.width();
    EXPECT_EQ(ownsCopy(src.data(), dst.data(), len), zubOk);
    EXPECT_TRUE(matches(dst, src));
    EXPECT_EQ(ownsFlip(src.data(), dst.data(), len), zubOk);
    EXPECT_TRUE(matches(dst, [&](Index x, Index, int) { return src(len - 1 - x, 0); }));
    EXPECT_EQ(ownsFlip_I(dst.data(), len), zubOk);
    EXPECT_TRUE(matches(dst, src));
    EXPECT_EQ(ownsSet(src(0, 0), dst.data(), len), zubOk);
    EXPECT_TRUE(matches(dst, [&](Index, Index, int) { return src(0, 0); }));
    EXPECT_EQ(ownsZero(dst.data(), len), zubOk);
    EXPECT_TRUE(matches(dst, [](Index, Index, int) { return 0; }));
  });
}

TEST(Move, CopiesFlipsAndFillsEachSize) {
  expectMoves<u8>();
  expectMoves<s16>();
  expectMoves<f32>();
  expectMoves<f64>();
}

TEST(Move, FillsWithComplexElements) {
  sweepRuns([](const Shape& shape) {
    const TestImage<f32> floats(shape, 2);
    const TestImage<f64> doubles(shape, 2);
    const f64c value = {1, 2};
    EXPECT_EQ(ownsSet({1, 2}, complexRun<f32c>(floats), floats.width()), zubOk);
    ownsSetByRef(&value, complexRun<f64c>(doubles), doubles.width());
    // The value is {1, 2}, so channel 0 must read 1 and channel 1 must read 2.
    EXPECT_TRUE(matches(floats, [](Index, Index, int c) { return c + 1; }));
    EXPECT_TRUE(matches(doubles, [](Index, Index, int c) { return c + 1; }));
  });
}

TEST(Move, CountsBytesBeyond2GiB) {
  const EchoingBuffer src, dst;
  constexpr Index len = EchoingBuffer::size / bytesOf<f64>;
  // The last element tells whether the whole length was covered: the 5 has to arrive in dst and
  // then be cleared by ownsZero.
  src.as<f64>()[len - 1] = 5;
  ASSERT_EQ(ownsCopy(src.as<f64>(), dst.as<f64>(), len), zubOk);
  EXPECT_EQ(dst.as<f64>()[len - 1], 5);
  ASSERT_EQ(ownsZero(dst.as<f64>(), len), zubOk);
  EXPECT_EQ(dst.as<f64>()[len - 1], 0);
}

TEST(Primitives, CheckThePointersBeforeTheLength) {
  using Call = ZubResult (*)(void*, Index);
  // Static, so that the lambdas below can use these names without capturing them. A lambda with
  // captures would not convert to the plain function pointer Call.
  static f32c other[1];
  static const auto floats = [](void* p) { return static_cast<f32*>(p); };
  static const auto pairs = [](void* p) { return static_cast<f32c*>(p); };
  static const auto shorts = [](void* p) { return static_cast<s16*>(p); };
  // Each entry puts p in one pointer position, which differs between entries, and fills the others
  // with other. A null p therefore tests that single argument.
  const Call calls[] = {
      [](void* p, Index len) { return ownsCopy(floats(p), floats(other), len); },
      [](void* p, Index len) { return ownsZero(floats(p), len); },
      [](void* p, Index len) { return ownsSet(1, floats(p), len); },
      [](void* p, Index len) { return ownsFlip(floats(other), floats(p), len); },
      [](void* p, Index len) { return ownsFlip_I(floats(p), len); },
      [](void* p, Index len) { return ownsMulC_32f(floats(p), 0, floats(other), len); },
      [](void* p, Index len) { return ownsMulC_32f_I(1, floats(p), len); },
      [](void* p, Index len) { return ownsMul_32fc(other, pairs(p), other, len); },
      [](void* p, Index len) { return ownsConj_32fc(other, pairs(p), len); },
      [](void* p, Index len) { return ownsMean_32f(floats(other), len, floats(p), zubHintFast); },
      [](void* p, Index len) {
        return ownsMagnitude_32f(floats(other), floats(p), floats(other), len);
      },
      [](void* p, Index len) {
        return ownsMagnitude_16s_Sfs(shorts(p), shorts(other), shorts(other), len, 17);
      },
      [](void* p, Index len) {
        return ownsConvert_16s32s(shorts(other), static_cast<s32*>(p), len);
      },
  };
  for (const Call& call : calls) {
    f32c value = {3, 4};
    // Null with length 0 must report the pointer, the opposite order to the elementary functions.
    EXPECT_EQ(call(nullptr, 0), zubErrNullPtr) << &call - calls;
    EXPECT_EQ(call(&value, 0), zubErrSize) << &call - calls;
    EXPECT_EQ(call(&value, -1), zubErrSize) << &call - calls;
    EXPECT_EQ(value.re, 3);
  }
}

TEST(Arithmetic, ProductsWithAConstant) {
  sweepRuns([](const Shape& shape) {
    TestImage<f32> src(shape), dst(shape);
    // A signalling NaN as the first element, to show up any difference between multiplying and the
    // special factors.
    src.set(0, 0, 0, std::bit_cast<f32>(0x7F800001));
    for (f32 factor : {-0.0f, 1.0f, 0.3f}) {
      const auto expected = [&](Index x, Index, int) {
        // A factor of either zero is expected to give 0 even for NaN or infinite input, where a
        // real product would be NaN. A factor of 1 is expected to return the source element
        // itself.
        return factor == 0 ? 0 : factor == 1 ? src(x, 0) : src(x, 0) * factor;
      };
      // The in-place call needs a fresh copy for each factor, because expected goes on reading
      // src.
      const TestImage<f32> srcDst = src;
      EXPECT_EQ(ownsMulC_32f(src.data(), factor, dst.data(), src.width()), zubOk);
      EXPECT_EQ(ownsMulC_32f_I(factor, srcDst.data(), src.width()), zubOk);
      EXPECT_TRUE(matches(dst, expected));
      EXPECT_TRUE(matches(srcDst, expected));
    }
  });
}

TEST(Arithmetic, ComplexProductsAndConjugates) {
  sweepRuns([](const Shape& shape) {
    TestImage<f32> a(shape, 2), b(shape, 2), dst(shape, 2);
    // A zero imaginary part, whose conjugate is -0 and not 0.
    a.set(0, 0, 1, 0);
    const Index len = a.width();
    EXPECT_EQ(ownsConj_32fc(complexRun<f32c>(a), complexRun<f32c>(dst), len), zubOk);
    EXPECT_TRUE(matches(dst, [&](Index x, Index, int c) { return c ? -a(x, 0, 1) : a(x, 0, 0); }));
    EXPECT_EQ(ownsMul_32fc(complexRun<f32c>(a), complexRun<f32c>(b), complexRun<f32c>(dst), len),
              zubOk);
    EXPECT_TRUE(matches(dst, [&](Index x, Index, int c) {
      return c ? a(x, 0, 1) * b(x, 0, 0) + a(x, 0, 0) * b(x, 0, 1)
               : a(x, 0, 0) * b(x, 0, 0) - a(x, 0, 1) * b(x, 0, 1);
    }));
    // The in-place form leaves the product in its second operand, so b is compared with the dst
    // just verified.
    EXPECT_EQ(ownsMul_32fc_I(complexRun<f32c>(a), complexRun<f32c>(b), len), zubOk);
    EXPECT_TRUE(matches(b, dst));

    const TestImage<s16> shorts(shape, 2), conjugates = shorts;
    ownsConjImpl_16sc(complexRun<s16c>(conjugates), complexRun<s16c>(conjugates), len);
    EXPECT_TRUE(matches(conjugates, [&](Index x, Index, int c) {
      // Negating -32768 gives 32768 as an int, which saturates to 32767.
      return roundAndSaturate<s16>(c ? -shorts(x, 0, 1) : shorts(x, 0, 0));
    }));
  });
}

TEST(Arithmetic, Conversions) {
  sweepRuns([](const Shape& shape) {
    const TestImage<s8> bytes(shape);
    const TestImage<s16> shorts(shape);
    const TestImage<s32> ints(shape);
    const TestImage<f32> floats(shape);
    ownsConvertImpl_32s16s(ints.data(), shorts.data(), ints.width());
    EXPECT_TRUE(
        matches(shorts, [&](Index x, Index, int) { return roundAndSaturate<s16>(ints(x, 0)); }));
    // Widens the shorts back over ints, so the saturation check above has to be finished first.
    EXPECT_EQ(ownsConvert_16s32s(shorts.data(), ints.data(), ints.width()), zubOk);
    EXPECT_TRUE(matches(ints, shorts));
    ownsConvertImpl_8s32f(bytes.data(), floats.data(), bytes.width());
    EXPECT_TRUE(matches(floats, bytes));
  });
}

long double exactMagnitude(long double re, long double im) { return sqrtl(re * re + im * im); }

TEST(Magnitude, OfFloatsAndOfIntegerPairs) {
  sweepRuns([](const Shape& shape) {
    const TestImage<f32> re(shape), im(shape), dst(shape);
    EXPECT_EQ(ownsMagnitude_32f(re.data(), im.data(), dst.data(), re.width()), zubOk);
    EXPECT_TRUE(matches(dst, [&](Index x, Index, int) {
      // The reference works in float like the operation, so squares that overflow are expected to
      // give infinity.
      return std::sqrt(re(x, 0) * re(x, 0) + im(x, 0) * im(x, 0));
    }));

    const TestImage<s32> pairs(shape, 2), ints(shape);
    const int scale = int(randomInt(-3, 3));
    // The operation runs under upward rounding and the expected values are computed afterwards,
    // outside it. The results must therefore not depend on the caller's rounding mode.
    withRounding(mxcsr::roundUp, [&] {
      ownsMagnitudeImpl_32sc_Sfs(complexRun<s32c>(pairs), ints.data(), ints.width(), scale);
    });
    EXPECT_TRUE(matches(ints, [&](Index x, Index, int) {
      const f64 a = pairs(x, 0, 0), b = pairs(x, 0, 1);
      return scaled<s32>(std::sqrt(a * a + b * b), scale);
    }));
  });
}

TEST(Magnitude, OfShortsIsExactlyRoundedAtEveryScale) {
  const Shape shape{{20003, 1}};
  TestImage<s16> re(shape), im(shape), dst(shape);
  // (k^2, k) has the magnitude k^2 + 1/2 less a hair, and (k^2 - 1, k) just passes k^2 - 1/2.
  for (int k = 1; k <= 181; ++k) {
    // k stops at 181 because 181^2 = 32761 still fits in an s16 and 182^2 does not. At scale 0 the
    // pair (32761, 181) has magnitude 32761.49999 and rounds down to 32761; (32760, 181) has
    // 32760.50001 and rounds up to the same value.
    for (int less : {0, 1}) {
      re.set(2 * k + less, 0, 0, s16(k * k - less));
      im.set(2 * k + less, 0, 0, s16(k));
    }
  }
  // Scales -18 to 18, then the two extremes of int, where negating or shifting by the scale could
  // overflow.
  std::vector<int> scales(37);
  std::iota(scales.begin(), scales.end(), -18);
  scales.insert(scales.end(), {INT_MIN, INT_MAX});
  for (int scale : scales) {
    ASSERT_EQ(ownsMagnitude_16s_Sfs(re.data(), im.data(), dst.data(), re.width(), scale), zubOk);
    EXPECT_TRUE(matches(dst, [&](Index x, Index, int) {
      return scaled<s16>(exactMagnitude(re(x, 0), im(x, 0)), scale);
    })) << scale;
  }
}

/// On whole numbers every order of addition gives the exact sum.
template <class T, class Complex>
void expectSums(f64 (*sum)(const T*, Index), f64c (*complexSum)(const Complex*, Index)) {
  const auto check = [&](const Shape& shape) {
    TestImage<T> real(shape), parts(shape, 2);
    f64 total = 0, totals[2] = {};
    // Adds each drawn value to the reference total as it hands it out. The range is centred on 50,
    // not 0, so that totals grow with the length.
    const auto draw = [](f64& into) {
      const s64 value = randomInt(-200, 300);
      into += f64(value);
      return value;
    };
    real.generate([&](Index, Index, int) { return draw(total); });
    parts.generate([&](Index, Index, int c) { return draw(totals[c]); });
    EXPECT_EQ(sum(real.data(), real.width()), total);
    const f64c both = complexSum(complexRun<Complex>(parts), parts.width());
    EXPECT_EQ(both.re, totals[0]);
    EXPECT_EQ(both.im, totals[1]);
  };
  sweepRuns(check);
  // Longer than two of the 32768-element blocks that the lane test below relies on.
  check({{70001, 1}});
}

TEST(Sum, EveryElementCountsOnce) {
  expectSums(ownsSumFloatBlocks_32f, ownsSumFloatBlocks_32fc);
  expectSums(ownsSumDouble_32f, ownsSumDouble_32fc);
  expectSums(ownsSumImpl_64f, ownsSumImpl_64fc);
  expectSums(ownsSumImpl_16s, ownsSumImpl_16sc);
  const std::vector<s16> lowest(300000, -32768);
  // The sum is -9830400000, far outside 32 bits.
  EXPECT_EQ(ownsSumImpl_16s(lowest.data(), 300000), -32768.0 * 300000);
}

TEST(Sum, TheFastOneHas16LanesAndBlocksAtAnyAddress) {
  // Added to 2^24 in a float, a 1 is lost. So these show which elements share a lane.
  for (Index start : {0, 1}) {
    // An element 16 or 32752 places after the 2^24 shares its lane, so the 1 is lost; 1 place on
    // is another lane, and 32768 places on is a new block, so it is kept. Starting at element 1
    // must not change this, as lanes count from the first element and not from an aligned address.
    for (auto [at, kept] : {std::pair{1, 1}, {16, 0}, {32752, 0}, {32768, 1}}) {
      std::vector<f32> values(40000);
      values[start] = 0x1p24f;
      values[start + at] = 1;
      EXPECT_EQ(ownsSumFloatBlocks_32f(&values[start], 39999), 0x1p24 + kept) << at;
    }
  }
}

TEST(Mean, RoundsTheSumAndIsFastOnlyWhenAsked) {
  f32 mean;
  const f32 rounded[] = {0x1p24f, 1, 0, 0, 0};
  ASSERT_EQ(ownsMean_32f(rounded, 5, &mean, zubHintAccurate), zubOk);
  // The sum 16777217 is rounded to the float 2^24 before dividing, giving 3355443.25. Dividing the
  // exact sum would give 3355443.4, which rounds to 3355443.5.
  EXPECT_EQ(mean, f32(0x1p24 / 5));
  // The exact sum is 1, so the mean is 0.125. In float addition the 1 vanishes if it meets 2^24
  // before -2^24 cancels it, and the fast hint then yields 0.
  const f32 absorbed[] = {0x1p24f, 0, -0x1p24f, 0, 1, 0, 0, 0};
  ownsMean_32f(absorbed, 8, &mean, zubHintNone);
  EXPECT_EQ(mean, 0.125f);
  ownsMean_32f(absorbed, 8, &mean, zubHintFast);
  EXPECT_EQ(mean, 0);
}

TEST(Sum, ScalesToASaturatedInteger) {
  // 5 / 2 = 2.5 goes to the even neighbour 2.
  EXPECT_EQ(ownsRoundScaled_64f32s_Sfs(5, 1), 2);
  EXPECT_EQ(ownsRoundScaled_64f32s_Sfs(1e300, INT_MAX), 0);
  // Zero has to stay 0 however far it is scaled up.
  EXPECT_EQ(ownsRoundScaled_64f32s_Sfs(0, INT_MIN), 0);
  const s32c both = ownsRoundScaled_64fc32sc_Sfs({1e12, -1e12}, 0);
  EXPECT_EQ(both.re, INT_MAX);
  EXPECT_EQ(both.im, INT_MIN);
}

}  // namespace
}  // namespace zub::test
