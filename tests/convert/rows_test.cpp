/*
 * Calls the row functions beneath the image exports directly, on plain arrays with a count. The
 * first tests cover argument checks, saturation and the narrowing of 64-bit values. The Half tests
 * run through all 65536 bit patterns of a 16-bit float, with valueOfHalf as an independent
 * decoder, and add hand-picked ties for narrowing.
 */
#include "convert/rows.hpp"

#include <numeric>

#include "convert/conversion.hpp"
#include "convert/half.hpp"

namespace zub::test {
namespace {

// Runs `row` over the whole vector; further arguments follow the count, as the mode and scale
// factor do. `To` must be named by the caller since no parameter reveals it.
template <class To, class From, class Row, class... Arguments>
std::vector<To> converted(const std::vector<From>& values, Row row, Arguments... arguments) {
  std::vector<To> results(values.size());
  row(values.data(), results.data(), Index(values.size()), arguments...);
  return results;
}

TEST(ConvertRows, CheckAndConvert) {
  const f32 floats[] = {2.5f, f32(notANumber), -1e9f};
  s16 shorts[3];
  // Pointer and count are both bad here, which shows that the null check comes first.
  EXPECT_EQ((ownsConvert_Sfs<f32, s16>(nullptr, shorts, 0)), zubErrNullPtr);
  EXPECT_EQ(ownsConvert_Sfs(floats, shorts, 0), zubErrSize);
  ASSERT_EQ(ownsConvert_Sfs(floats, shorts, 3), zubOk);
  EXPECT_EQ(std::vector(shorts, shorts + 3), (std::vector<s16>{2, 0, -32768}));

  const s8 bytes[] = {-128, 127, -1};
  EXPECT_EQ((ownsConvert<s8, s16>(bytes, nullptr, 0)), zubErrNullPtr);
  EXPECT_EQ(ownsConvert(bytes, shorts, -1), zubErrSize);
  ASSERT_EQ(ownsConvert(bytes, shorts, 3), zubOk);
  EXPECT_EQ(std::vector(shorts, shorts + 3), (std::vector<s16>{-128, 127, -1}));
}

TEST(ConvertRows, Narrow64BitValuesTo32s) {
  constexpr s32 low = lowestOf<s32>, high = highestOf<s32>;
  // Scale factor 1 halves these: -5 gives -2.5 and 7 gives 3.5, ties that tell the three modes
  // apart. 0.9999999999999999 becomes a value just under 0.5 and must stay 0 even when halves
  // round away.
  const std::vector<f64> doubles = {-5, 7, 0.9999999999999999, 1e300, -infinity, notANumber};
  const auto row = ownsConvert_Sfs<f64, s32>;
  EXPECT_EQ(converted<s32>(doubles, row, 0, 1), (std::vector<s32>{-2, 3, 0, high, low, 0}));
  EXPECT_EQ(converted<s32>(doubles, row, 1, 1), (std::vector<s32>{-2, 4, 0, high, low, 0}));
  EXPECT_EQ(converted<s32>(doubles, row, 2, 1), (std::vector<s32>{-3, 4, 0, high, low, high}));

  // Divided by 4, these are -1.5, -1.25, 1.25 and 1.5, then the two ends, which saturate.
  const std::vector<s64> integers = {-6, -5, 5, 6, lowestOf<s64>, highestOf<s64>};
  EXPECT_EQ(converted<s32>(integers, ownsConvertHalfAwayImpl_64s32s_Sfs, 2),
            (std::vector<s32>{-2, -1, 1, 2, low, high}));
}

f64 valueOfHalf(f16 half) {
  const int exponent = half >> 10 & 31, fraction = half & 1023;
  // Exponent 0 has no implicit leading bit and shares the scale of exponent 1, hence the doubled
  // fraction. For 0x3C00 the exponent is 15 and the fraction 0: 1024 * 2^-10 = 1.
  f64 magnitude = std::ldexp(exponent == 0 ? 2 * fraction : 1024 + fraction, exponent - 25);
  if (exponent == 31) magnitude = fraction == 0 ? infinity : notANumber;
  return half >> 15 ? -magnitude : magnitude;
}

// Each element equals its index, so a result can be looked up by the half that it came from.
std::vector<f16> everyHalf() {
  std::vector<f16> halves(1 << 16);
  std::iota(halves.begin(), halves.end(), 0);
  return halves;
}

TEST(Half, EveryValueWidensExactlyAndComesBack) {
  const auto singles = converted<f32>(everyHalf(), ownsConvertImpl_16f32f);
  const auto truncated = converted<f16>(singles, ownsConvertImpl_32f16f, 0);
  const auto rounded = converted<f16>(singles, ownsConvertImpl_32f16f, 1);
  for (f16 half : everyHalf()) {
    const bool isNaN = std::isnan(valueOfHalf(half));
    ASSERT_TRUE(isNaN || sameBits(singles[half], f32(valueOfHalf(half)))) << half;
    // A NaN comes back with bit 0x0200 set when truncating, and with all bits below the sign set
    // when rounding.
    ASSERT_EQ(truncated[half], isNaN ? half | 0x0200 : half);
    ASSERT_EQ(rounded[half], isNaN ? half | 0x7FFF : half);
  }
}

TEST(Half, NarrowingTruncatesOrRoundsToEven) {
  // The largest finite half is 65504 (0x7BFF), and 65520 is midway to 65536: the tie goes to
  // infinity when rounding, while truncation stays at 0x7BFF. 0x3p-25 is 1.5 times the smallest
  // subnormal.
  const std::vector<f32> singles = {65519, 65520, -1e6, 0x3p-25};
  EXPECT_EQ(converted<f16>(singles, ownsConvertImpl_32f16f, 0),
            (std::vector<f16>{0x7BFF, 0x7BFF, 0xFBFF, 1}));
  EXPECT_EQ(converted<f16>(singles, ownsConvertImpl_32f16f, 5),
            (std::vector<f16>{0x7BFF, 0x7C00, 0xFC00, 2}));

  // Halves are 2 apart from 2048 on, so 2049 and 2051 are ties: to even they give 2048 and 2052,
  // truncated 2048 and 2050.
  const std::vector<s16> integers = {0, -1, 2049, 2051, 32767, -32768};
  EXPECT_EQ(converted<f16>(integers, ownsConvertImpl_16s16f, 0),
            (std::vector<f16>{0, 0xBC00, 0x6800, 0x6801, 0x77FF, 0xF800}));
  EXPECT_EQ(converted<f16>(integers, ownsConvertImpl_16s16f, 1),
            (std::vector<f16>{0, 0xBC00, 0x6800, 0x6802, 0x7800, 0xF800}));
}

TEST(Half, EveryValueScalesTo16s) {
  for (int scaleFactor : {-500, -20, 0, 1, 16, 17}) {
    for (int mode : {0, 1}) {
      const auto results =
          converted<s16>(everyHalf(), ownsConvertImpl_16f16s_Sfs, mode, scaleFactor);
      for (f16 half : everyHalf()) {
        const f64 exact = std::ldexp(valueOfHalf(half), -scaleFactor);
        // For mode 0 the value is already whole when roundAndSaturate sees it, so just the
        // saturation is left to do. NaN must not get that far.
        const s16 expected =
            std::isnan(exact) ? 0 : roundAndSaturate<s16>(mode ? exact : std::trunc(exact));
        ASSERT_EQ(results[half], expected) << half << ", scale factor " << scaleFactor;
      }
    }
  }
}

}  // namespace
}  // namespace zub::test
