// Where the paths of one filter round and sum differently, the mended faults, and the older
// filter of doubles.
#include <bit>
#include <cfenv>
#include <climits>
#include <functional>

#include "filter/general/general.hpp"
#include "filter_exports.hpp"

namespace zub::test {
namespace {

/// One row of pixels, filtered with every side replicated; returns the results.
template <class T>
std::vector<T> filterRow(const FilterExport<T>& f, const std::vector<T>& row, int channels,
                         const BuiltRecord& record) {
  // The row is interleaved, so its length must be a multiple of `channels`, and the results come
  // back in the same layout.
  const Index width = Index(row.size()) / channels;
  const Shape shape{{width, 1}};
  BorderedImage<T> src(shape, channels, {1, 1}, zubBorderReplicate);
  src.memory().generate([&](Index x, Index, int c) { return row[x * channels + c]; });
  const TestImage<T> dst(shape, channels);
  // A helper that returns a value cannot use the ASSERT macros, which return without one, so a
  // failed run is reported and the comparison still goes on.
  EXPECT_EQ(f.run(src, dst.view(), record), zubOk);
  std::vector<T> out(row.size());
  for (Index x = 0; x < width; ++x) {
    for (int c = 0; c < channels; ++c) out[x * channels + c] = dst(x, 0, c);
  }
  return out;
}

// Queries the record for a single row of `width` pixels and then fills it from the taps. Some
// callers go on to filter shapes of several rows with it, so the width is what has to match.
BuiltRecord floatRecord(const std::vector<f32>& taps, Size mask, ZubDataType type, int channels,
                        int mode, Index width) {
  BuiltRecord record = queryRecord(mask, {width, 1}, type, zubType32f, channels);
  EXPECT_EQ(zubiFilterBorderInit_32f(taps.data(), {int(mask.width), int(mask.height)}, type,
                                     channels, mode, record.spec()),
            zubOk);
  return record;
}

BuiltRecord integerRecord(const std::vector<s16>& taps, Size mask, int divisor, ZubDataType type,
                          int channels, int mode, Index width) {
  BuiltRecord record = queryRecord(mask, {width, 1}, type, zubType16s, channels);
  const ZubResult status =
      zubiFilterBorderInit_16s(taps.data(), {int(mask.width), int(mask.height)}, divisor, type,
                               channels, mode, record.spec());
  // A request for accurate mode may come back with the warning, which still counts as an
  // initialised record here.
  EXPECT_TRUE(status == zubOk || status == zubWarnAccurateModeIgnored);
  return record;
}

TEST(FilterPaths, FloatTapsRoundHalfEvenOnWidePieces) {
  // Pixels 2, 3 repeated: the sum 2.5 at even columns.
  for (const int mode : {0, 1, 2}) {
    for (const Index width : {16, 17}) {
      std::vector<u8> row(width);
      for (Index x = 0; x < width; ++x) row[x] = x % 2 ? 3 : 2;
      const auto record = floatRecord({0.5f, 0.5f, 0}, {3, 1}, zubType8u, 1, mode, width);
      const std::vector<u8> out = filterRow(filters8u[0], row, 1, record);
      // Both neighbours of column 2 are 3, so the sum is 0.5 * 3 + 0.5 * 2 = 2.5. At width 16 mode
      // 2 is obeyed and gives 3; at 17 the half goes to even whatever the mode.
      const int expected = width == 17 ? 2 : (mode == 2 ? 3 : 2);
      EXPECT_EQ(out[2], expected) << "mode " << mode << ", width " << width;
    }
  }
}

TEST(FilterPaths, IntegerTapsOfEachPath) {
  // 8u, divisor 4, mode 0, sum 6: per pixel 1, the shift 2, exact 1.
  struct Case {
    Index width;
    int mode;
    ZubHint hint;
    int expected;
  };
  // Three pixels of 2 sum to 6, and 6 / 4 is 1.5. Mode 0 asks for 1, which width 15 and hint 2
  // give; width 16 with hint 1 shifts and halves to even, giving 2.
  for (const Case c : {Case{15, 0, 1, 1}, Case{16, 0, 1, 2}, Case{16, 0, 2, 1}}) {
    std::vector<u8> row(c.width, 2);
    auto record = integerRecord({1, 1, 1}, {3, 1}, 4, zubType8u, 1, c.mode, c.width);
    // A 3x1 kernel takes the one-row path; 3x2 the 2-D or per-pixel path.
    record = queryRecord({3, 2}, {c.width, 1}, zubType8u, zubType16s, 1);
    // The second row of zeros makes the mask two rows high without changing a sum.
    const std::vector<s16> taps = {1, 1, 1, 0, 0, 0};
    ASSERT_EQ(zubiFilterBorderInit_16s(taps.data(), {3, 2}, 4, zubType8u, 1, c.mode, record.spec()),
              zubOk);
    ASSERT_EQ(zubiFilterBorderSetMode(c.hint, 0, record.spec()), zubOk);
    EXPECT_EQ(filterRow(filters8u[0], row, 1, record)[1], c.expected) << c.width << ' ' << c.hint;
  }
  // 16s, divisor 2, mode 0, sum -7: per pixel -3, the shift -4, exact under toward zero -3.
  for (const Case c : {Case{15, 0, 1, -3}, Case{16, 0, 1, -4}, Case{16, 0, 2, -3}}) {
    std::vector<s16> row(c.width);
    for (Index x = 0; x < c.width; ++x) row[x] = x % 2 ? -4 : -3;
    auto record = queryRecord({3, 2}, {c.width, 1}, zubType16s, zubType16s, 1);
    // The zero tap leaves two neighbours in play, one -3 and one -4, so the sum is -7 at either
    // parity away from the ends, and -7 / 2 is -3.5.
    const std::vector<s16> taps = {0, 1, 1, 0, 0, 0};
    ASSERT_EQ(
        zubiFilterBorderInit_16s(taps.data(), {3, 2}, 2, zubType16s, 1, c.mode, record.spec()),
        zubOk);
    ASSERT_EQ(zubiFilterBorderSetMode(c.hint, 0, record.spec()), zubOk);
    EXPECT_EQ(filterRow(filters16s[0], row, 1, record)[2], c.expected) << c.width << ' ' << c.hint;
  }
}

/// The rule that turns the exact sum of a 16-bit kernel into an 8u element, by path.
struct IntegerRule8u {
  int divisor, mode, offset;
  bool accurate;

  /// The exact quotient, rounded by the mode for either sign.
  s64 quotient(s64 t, int m) const {
    // A tie needs an even divisor, and halves and quarters are exact in f64, so comparing the
    // fraction with 0.5 below is exact. For 7 / -2, x is -3.5, `down` is -4 and `rest` is 0.5.
    const f64 x = f64(t) / divisor;  // exact enough for these small sums
    if (m == 0) return s64(std::trunc(x));
    const f64 down = std::floor(x), rest = x - down;
    if (rest != 0.5) return s64(std::floor(x + 0.5));
    // `down` is the floor, which for a negative tie is the value farther from zero: -3.5 gives -4
    // and 3.5 gives 4.
    if (m == 2) return s64(x < 0 ? down : down + 1);
    return s64(std::fmod(down, 2.0) == 0 ? down : down + 1);
  }
  // Leaves out 1 and the negative divisors, so -4 is scaled by a reciprocal and not by a shift.
  bool isPowerOfTwo() const { return divisor > 1 && (divisor & (divisor - 1)) == 0; }
  /// A power of two halves to even in every mode; any other divisor multiplies by the reciprocal
  /// that the record holds, rounded to nearest.
  s64 fast(s64 t, int m = 1) const {
    if (isPowerOfTwo()) return quotient(t, 1);
    // Volatile, so that no operation moves across a change of the rounding mode.
    volatile f32 reciprocal = 1.0f / f32(divisor);
    const int caller = std::fegetround();
    std::fesetround(m == 0 ? FE_TOWARDZERO : FE_TONEAREST);
    volatile f32 product = f32(t) * reciprocal;
    volatile f32 rounded = std::nearbyint(f32(product));
    // Puts the caller's mode back, because the tests go on to round with nearbyint and to run the
    // filter under it.
    std::fesetround(caller);
    return s64(rounded);
  }
  s64 perPixel(s64 sum) const {
    // The offset is scaled by the divisor and joins the sum before the division, so it takes part
    // in the rounding. A sum of 6 with divisor 4 and offset 5 becomes 26 / 4 = 6.5, to even 6,
    // where rounding 1.5 first and then adding 5 would give 7.
    const s64 t = s64(f32(sum) + f32(s64(offset) * divisor));
    if (divisor == 1) return t;
    // Sums at or below zero are settled first, so the rounding of negative ties does not matter on
    // this path.
    if (isPowerOfTwo()) return t <= 0 ? 0 : quotient(t, mode);
    if (mode == 0) return t / divisor;
    const f64 x = f64(t) / divisor;
    if (x >= 255) return 255;
    // Exactly a half goes to 0 in mode 1 and on to `quotient` in mode 2, which makes it 1.
    // Negative values end here as well.
    if (mode == 1 ? x <= 0.5 : x < 0.5) return 0;
    return quotient(t, mode);
  }
  /// The two-dimensional path: the shift rounds half up for mode 2 and down for mode 0.
  s64 accurateOfClass(s64 t) const {
    if (!isPowerOfTwo()) return quotient(t, mode);
    const int shift = std::countr_zero(unsigned(divisor));
    // An arithmetic shift is a floor: -3 >> 1 is -2, not -1. The offset is added later, so with an
    // offset of 5 the difference shows as 3 against 4 even in 8u.
    if (mode == 0) return t >> shift;
    // Adding half the divisor before the shift rounds ties upward: -6 by 4 is (-6 + 2) >> 2 = -1,
    // while half away from zero would give -2.
    if (mode == 2) return (t + (s64(1) << (shift - 1))) >> shift;
    return quotient(t, 1);
  }
};

TEST(FilterPaths, IntegerTapsOfEveryPathOnRandomData) {
  const std::vector<Size> masks = {{1, 1}, {1, 2}, {1, 3}, {1, 5}, {2, 1}, {3, 1},
                                   {5, 1}, {2, 2}, {3, 3}, {5, 3}, {2, 3}, {4, 2}};
  const std::vector<int> divisors = {1, 2, 3, 4, 7, -3, -4, 25};
  for (const auto& f : filters8u) {
    const int n = f.channels();
    // The smallest widths, by channel count, from which column kernels and two-dimensional kernels
    // leave the per-pixel rule. The swept widths 3 to 6, 15 and 16 lie on both sides of them.
    const Index column = n == 1 ? 16 : n == 3 ? 6 : 4, general = n == 1 ? 16 : n == 3 ? 5 : 4;
    for (const Size mask : masks) {
      for (int trial = 0; trial < 24; ++trial) {
        // 24 trials pair each of the eight divisors with each of the modes 0, 1 and 2 once. The
        // accurate hint falls on the fourth and eighth divisors, 4 and 25, so it meets one shift
        // and one reciprocal. Changing the length or order of `divisors` changes that pairing.
        const IntegerRule8u rule{divisors[trial % divisors.size()], trial / 8,
                                 int(randomInt(-20, 20)), trial % 4 == 3};
        std::vector<s16> kernel(mask.width * mask.height);
        for (s16& tap : kernel) tap = s16(randomInt(-3, 9));
        sweep(Steps::positive, {{3, 2}, {4, 3}, {5, 2}, {6, 1}, {15, 2}, {16, 3}, {33, 2}},
              [&](const Shape& shape) {
                BorderedImage<u8> src(shape, n, mask, zubBorderInMem);
                const BuiltRecord record = queryRecord(mask, shape.size, zubType8u, zubType16s, n);
                ASSERT_EQ(
                    zubiFilterBorderInit_16s(kernel.data(), {int(mask.width), int(mask.height)},
                                             rule.divisor, zubType8u, n, rule.mode, record.spec()),
                    zubOk);
                ASSERT_EQ(
                    zubiFilterBorderSetMode(rule.accurate ? 2 : 1, rule.offset, record.spec()),
                    zubOk);
                const TestImage<u8> dst(shape, n);
                ASSERT_EQ(f.run(src, dst.view(), record), zubOk);
                const Index width = shape.size.width;
                // A mask one column wide counts only from three rows and a sufficient width on, so
                // 1x1 and 1x2 go to the per-pixel rule. A wider mask of one row counts at any
                // width.
                const bool oneAxis =
                    mask.width == 1 ? mask.height >= 3 && width >= column : mask.height == 1;
                // Masks two columns wide, such as 2x2 and 2x3, satisfy neither condition and are
                // per pixel at every width.
                const bool twoAxes = mask.width >= 3 && mask.height >= 2 && width >= general;
                const auto expected = [&](Index x, Index y, int c) -> f64 {
                  const s64 t = s64(correlation(src, kernel, mask, x, y, c));
                  s64 q;
                  // This case is tested first because it overrides the shape of the kernel. The
                  // offset joins the float product before the one rounding: 5 / 2 with offset 1 is
                  // 3.5 and gives 4, where 2.5 rounded to 2 plus 1 would give 3.
                  if (n == 4 && rule.mode == 1 && !rule.accurate) {
                    const f32 reciprocal = f32(1.0 / rule.divisor);
                    q = s64(std::nearbyint(f32(t) * reciprocal + f32(rule.offset)));
                  } else if (oneAxis) {
                    // Here the quotient is rounded first and the offset added after. `fast` is
                    // called without a mode, so kernels along one axis round to nearest even when
                    // mode 0 or 2 was asked for.
                    q = (rule.accurate ? rule.quotient(t, rule.mode) : rule.fast(t)) + rule.offset;
                  } else if (twoAxes && rule.mode <= 1 && !rule.accurate) {
                    // The product rounds under the mode too.
                    q = rule.fast(t, rule.mode) + rule.offset;
                  } else if (twoAxes) {
                    // Reached with mode 2, or with any mode under the accurate hint.
                    q = rule.accurateOfClass(t) + rule.offset;
                  } else {
                    // `perPixel` has already taken the offset in, so none is added here.
                    q = rule.perPixel(t);
                  }
                  return f64(std::clamp<s64>(q, 0, 255));
                };
                ASSERT_TRUE(matches(dst, expected))
                    << f.name << ", mask " << mask.width << 'x' << mask.height << ", divisor "
                    << rule.divisor << ", mode " << rule.mode << (rule.accurate ? "+16" : "")
                    << ", offset " << rule.offset;
              });
      }
    }
  }
}

TEST(FilterPaths, IntegerTapsOf16sOnRandomData) {
  // Only the vector path with the fast scaler departs from the exact quotient.
  const std::vector<Size> masks = {{3, 2}, {3, 3}, {5, 3}, {4, 2}, {9, 2}};
  const std::vector<int> divisors = {1, 2, 3, 4, 7, -3, -4, 25};
  for (const Size mask : masks) {
    for (int trial = 0; trial < 24; ++trial) {
      const IntegerRule8u rule{divisors[trial % divisors.size()], trial / 8, 0, trial % 4 == 3};
      std::vector<s16> kernel(mask.width * mask.height);
      // Every fifth trial draws taps up to 30000, so the test also meets kernels whose magnitude
      // exceeds the limit for the fast scaler.
      const s16 largest = trial % 5 == 4 ? 30000 : 9;
      for (s16& tap : kernel) tap = s16(randomInt(-3, largest));
      s64 magnitude = 0;
      for (const s16 tap : kernel) magnitude += std::abs(tap);
      sweep(Steps::positive, {{15, 2}, {16, 3}, {17, 1}, {33, 2}}, [&](const Shape& shape) {
        BorderedImage<s16> src(shape, 1, mask, zubBorderInMem);
        const BuiltRecord record = queryRecord(mask, shape.size, zubType16s, zubType16s, 1);
        ASSERT_EQ(zubiFilterBorderInit_16s(kernel.data(), {int(mask.width), int(mask.height)},
                                           rule.divisor, zubType16s, 1, rule.mode, record.spec()),
                  zubOk);
        ASSERT_EQ(zubiFilterBorderSetMode(rule.accurate ? 2 : 1, 0, record.spec()), zubOk);
        const TestImage<s16> dst(shape);
        ASSERT_EQ(filters16s[0].run(src, dst.view(), record), zubOk);
        // Each condition matters: width 15, mode 2, the accurate hint or a larger magnitude brings
        // back the exact quotient. At 65534 the largest sum over 16-bit pixels is 65534 * 32768,
        // still below 2^31.
        const bool isFast =
            shape.size.width >= 16 && magnitude <= 65534 && rule.mode <= 1 && !rule.accurate;
        const auto expected = [&](Index x, Index y, int) -> f64 {
          const s64 t = s64(correlation(src, kernel, mask, x, y, 0));
          s64 q = rule.quotient(t, rule.mode);
          if (isFast) q = rule.fast(t, rule.mode);
          return f64(std::clamp<s64>(q, -32768, 32767));
        };
        ASSERT_TRUE(matches(dst, expected))
            << "mask " << mask.width << 'x' << mask.height << ", divisor " << rule.divisor
            << ", mode " << rule.mode << (rule.accurate ? "+16" : "") << ", taps up to " << largest;
      });
    }
  }
}

TEST(FilterPaths, EightBitSumsDoNotWrap) {
  // 300 taps of 32767 over 255 pass 2^31: the sum is positive and saturates.
  const std::vector<s16> taps(300, 32767);
  // The same 300 taps serve as one long row and as a block of 20x15, so a one-row and a
  // two-dimensional kernel are both tried. The row of 40 pixels is shorter than the long kernel
  // and relies on the replicated border.
  for (const Size mask : {Size{300, 1}, Size{20, 15}}) {
    std::vector<u8> row(40, 255);
    BuiltRecord record = queryRecord(mask, {40, 1}, zubType8u, zubType16s, 1);
    ASSERT_EQ(zubiFilterBorderInit_16s(taps.data(), {int(mask.width), int(mask.height)}, 1,
                                       zubType8u, 1, 1, record.spec()),
              zubOk);
    for (const u8 v : filterRow(filters8u[0], row, 1, record)) EXPECT_EQ(v, 255);
  }
}

TEST(FilterPaths, OffsetsSaturateOnTheirSide) {
  // In C4 with mode 1 the offset joins the float quotient, which INT_MAX takes to 2^31.
  for (const auto& f : {filters8u[1], filters8u[2]}) {
    const int n = f.channels();
    for (const int offset : {INT_MAX, INT_MIN}) {
      for (const Index width : {4, 20}) {
        std::vector<u8> row(width * n, 100);
        BuiltRecord record = queryRecord({3, 3}, {width, 1}, zubType8u, zubType16s, n);
        // The taps add up to 16, so pixels of 100 give 1600 / 3, about 533. Adding INT_MAX to that
        // in 32 bits would wrap to a negative number and give 0 where 255 is wanted.
        const std::vector<s16> taps = {1, 2, 1, 2, 4, 2, 1, 2, 1};
        ASSERT_EQ(zubiFilterBorderInit_16s(taps.data(), {3, 3}, 3, zubType8u, n, 1, record.spec()),
                  zubOk);
        ASSERT_EQ(zubiFilterBorderSetMode(1, offset, record.spec()), zubOk);
        for (const u8 v : filterRow(f, row, n, record)) {
          EXPECT_EQ(v, offset > 0 ? 255 : 0) << f.name << ", width " << width;
        }
      }
    }
  }
}

TEST(FilterPaths, FourChannelsHalfEvenWithLargeTaps) {
  // Taps beyond a byte take the word sums of the vector store; taps of about 2^15 on 81 pixels
  // (none of 32767, which would send the kernel to the per-pixel rule) may pass its bound on the
  // sums and take the scalar store. Both add the offset first.
  struct Case {
    Size mask;
    s64 smallest, largest;
    int divisor;
  };
  // The divisors suit the tap sizes: 81 taps of 32766 on pixels of 255 sum to about 677 million,
  // which 999983 brings down to about 677, so results can fall inside the 8u range as well as at
  // its ends.
  for (const Case& k : {Case{{3, 3}, 0, 300, 509}, Case{{9, 9}, 30000, 32766, 999983}}) {
    std::vector<s16> kernel(k.mask.width * k.mask.height);
    for (s16& tap : kernel)
      tap = s16((randomInt(0, 1) ? 1 : -1) * randomInt(k.smallest, k.largest));
    // The other taps have random sizes and signs; fixing the first makes sure that at least one
    // has the largest magnitude of the case.
    kernel[0] = s16(k.largest);
    const int offset = int(randomInt(-20, 150));
    sweep(Steps::positive, {{4, 2}, {5, 3}, {17, 2}}, [&](const Shape& shape) {
      BorderedImage<u8> src(shape, 4, k.mask, zubBorderInMem);
      const BuiltRecord record =
          integerRecord(kernel, k.mask, k.divisor, zubType8u, 4, 1, shape.size.width);
      ASSERT_EQ(zubiFilterBorderSetMode(1, offset, record.spec()), zubOk);
      const TestImage<u8> dst(shape, 4);
      ASSERT_EQ(filters8u[2].run(src, dst.view(), record), zubOk);
      const f32 reciprocal = f32(1.0 / k.divisor);
      ASSERT_TRUE(matches(dst,
                          [&](Index x, Index y, int c) {
                            const s64 t = s64(correlation(src, kernel, k.mask, x, y, c));
                            // One rounding covers product and offset together, and the clamp comes
                            // last, so the expected value depends on adding the offset as a float
                            // before nearbyint.
                            return f64(std::clamp<s64>(
                                s64(std::nearbyint(f32(t) * reciprocal + f32(offset))), 0, 255));
                          }))
          << "mask " << k.mask.width << 'x' << k.mask.height;
    });
  }
}

TEST(FilterPaths, AccurateQuotientsOfEitherSign) {
  // One row of three taps: the one-row path with exact quotients under flag 16.
  struct Case {
    s16 tap;
    int divisor, mode, offset, expected;
  };
  // -3 / 1 stays -3; -6 / 4 is -1.5, to even -2; 6 / -4 is -1.5 too; 10 / -4 away from zero -3.
  for (const Case c : {Case{-1, 1, 2, 10, 7}, Case{-2, 4, 1, 5, 3}, Case{2, -4, 1, 5, 3},
                       Case{2, -4, 0, 5, 4}, Case{2, 3, 0, 0, 2}}) {
    const Index width = 8;
    std::vector<u8> row(width, c.divisor == 3                   ? 1
                               : c.tap == -1                    ? 1
                               : c.divisor == -4 && c.mode == 1 ? 1
                                                                : 1);
    BuiltRecord record = queryRecord({3, 1}, {width, 1}, zubType8u, zubType16s, 1);
    const std::vector<s16> taps = {c.tap, c.tap, c.tap};
    // Accurate mode is asked for twice, by the 16 added to the mode here and by hint 2 below.
    ASSERT_EQ(zubiFilterBorderInit_16s(taps.data(), {3, 1}, c.divisor, zubType8u, 1, c.mode + 16,
                                       record.spec()),
              zubOk);
    ASSERT_EQ(zubiFilterBorderSetMode(2, c.offset, record.spec()), zubOk);
    EXPECT_EQ(filterRow(filters8u[0], row, 1, record)[3], c.expected)
        << c.tap << " / " << c.divisor << " mode " << c.mode;
  }
}

TEST(FilterPaths, MagnitudeCountsEveryTap) {
  // Only the third tap is large, and it meets zeros at even columns; mode 0 shows the narrow path.
  const Index width = 20;
  std::vector<u16> row(width);
  for (Index x = 0; x < width; ++x) row[x] = x % 2 ? 0 : 1;
  const auto record = floatRecord({0.75f, 0.75f, 70000.0f}, {3, 1}, zubType16u, 1, 0, width);
  // Column 4 has the pixel 1 under the middle tap and zeros on both sides, so the sum is 0.75.
  // Mode 0 truncates it to 0; a path that rounds to nearest would give 1, as would happen if the
  // 70000 were left out of the magnitude.
  EXPECT_EQ(filterRow(filters16u[0], row, 1, record)[4], 0);
}

TEST(FilterPaths, SingleFloatOrders) {
  // Half the gap between 1 and the next float. 1 + tiny is a tie and goes back to 1, while 1 + 2 *
  // tiny is exact, so the result tells whether the two small values met before they reached the 1.
  constexpr f32 tiny = 0x1p-24f;
  // Eight taps over 1, 2^-24, 2^-24: taps 1 and 2 pair up before they meet 1.
  const std::vector<f32> ones(8, 1.0f);
  std::vector<f32> row(24, 0);
  row[8] = 1, row[9] = tiny, row[10] = tiny;
  auto record = floatRecord(ones, {8, 1}, zubType32f, 1, 1, 24);
  // An eight-tap kernel has its anchor at tap 3, so output 11 reads pixels 8 to 15 and meets the
  // three values as taps 0, 1 and 2. Adding from left to right would lose both small ones and give
  // 1.
  EXPECT_EQ(filterRow(filters32f[0], row, 1, record)[8 + 3], 1 + 2 * tiny);
  // The same on a narrow piece adds columns 0..3 and 4..7 lane by lane: 1 + 2^-24 rounds to 1.
  std::vector<f32> narrow(16, 0);
  narrow[4] = 1, narrow[5] = tiny, narrow[9] = tiny;
  record = floatRecord(ones, {8, 1}, zubType32f, 1, 1, 16);
  // Output 7 reads pixels 4 to 11, so the small values are taps 1 and 5. They share a lane and add
  // up to 2 * tiny before the lane with the 1 joins them.
  EXPECT_EQ(filterRow(filters32f[0], narrow, 1, record)[4 + 3], 1 + 2 * tiny);
  // Four channels add the eighth product to the sum of the first four before the seventh.
  std::vector<f32> four(24 * 4, 0);
  for (int c = 0; c < 4; ++c) four[8 * 4 + c] = 1, four[15 * 4 + c] = tiny, four[14 * 4 + c] = tiny;
  record = floatRecord(ones, {8, 1}, zubType32f, 4, 1, 24);
  // Taps 6 and 7 hold the small values. Each meets a running sum of 1 by itself and is rounded
  // away, so the result is exactly 1.
  EXPECT_EQ(filterRow(filters32f[2], four, 4, record)[11 * 4], 1.0f);
  // Three channels: the last pixel of an odd row adds the whole pass to the running value.
  std::vector<f32> three(17 * 3, 0);
  const std::vector<f32> pair = {1.0f, 1.0f};
  three[16 * 3] = tiny;
  record = floatRecord({1.0f, 1.0f, 1.0f, 1.0f}, {2, 2}, zubType32f, 3, 1, 17);
  // The replicated border makes all four taps read the last pixel, and four equal powers of two
  // add without rounding.
  EXPECT_EQ(filterRow(filters32f[1], three, 3, record)[16 * 3], 4 * tiny);
}

/// The single-precision sum of one 32f element, written from the orders of each layout: full
/// groups of eight taps over all kernel rows, then the trailing taps of every row; or, on regions
/// hardly wider than the kernel, each kernel row in its own order.
f32 floatSum(int n, Index width, Index kw, Index kh, Index x, bool isNarrow,
             const std::function<f32(Index r, Index c)>& product) {
  // `product(r, c)` gives the rounded product of kernel row r and column c, and the sums stay in
  // f32. Each bracket below stands for one rounding, so regrouping a line changes the expected
  // bits even where the algebra is the same.
  f32 d = 0;
  if (isNarrow) {
    for (Index r = 0; r < kh; ++r) {
      const auto p = [&](Index c) { return product(r, c); };
      Index c = 0;
      if (n == 1) {
        // Products four apart share a lane, then lanes 0 and 2 and lanes 1 and 3 meet, and only
        // the total joins the running value.
        for (; c + 8 <= kw; c += 8) {
          const f32 q0 = p(c) + p(c + 4), q1 = p(c + 1) + p(c + 5), q2 = p(c + 2) + p(c + 6),
                    q3 = p(c + 3) + p(c + 7);
          d = d + ((q0 + q2) + (q1 + q3));
        }
        // The products left over from the groups of eight are added from the right end back to
        // column c.
        for (Index t = kw - 1; t >= c; --t) d = d + p(t);
      } else if (n == 3) {
        // Groups of four run from the right; what remains at the left is columns 0 to c. With five
        // taps the group takes columns 4 to 1 and c ends at 0; with three there is no group and c
        // stays 2.
        for (c = kw - 1; c >= 3; c -= 4) d = ((d + p(c)) + (p(c - 1) + p(c - 2))) + p(c - 3);
        for (Index t = 0; t <= c; ++t) d = d + p(t);
      } else {
        for (c = kw - 1; c >= 0; --c) d = d + p(c);
      }
    }
    return d;
  }
  // In three channels the last pixel of a row of odd width has its own order: it sums a pass by
  // itself before adding the running value.
  const bool isLast = n == 3 && width % 2 == 1 && x == width - 1;
  const Index groups = kw / 8, rest = kw % 8;
  for (Index r = 0; r < kh; ++r) {
    for (Index g = 0; g < groups; ++g) {
      f32 p[8];
      for (int t = 0; t < 8; ++t) p[t] = product(r, 8 * g + t);
      // The first pass of the first row starts the value instead of adding to it, and some layouts
      // group the products differently in that case.
      const bool stores = r == 0 && g == 0;
      if (n == 1) {
        const f32 six = (((p[0] + p[3]) + (p[1] + p[2])) + p[4]) + p[5];
        // A later pass adds taps 7 and 6 to the running value one by one and then the other six as
        // a block, while the first pass pairs 6 with 7.
        d = stores ? six + (p[6] + p[7]) : ((d + p[7]) + p[6]) + six;
      } else if (n == 4) {
        const f32 q = (p[0] + p[1]) + (p[2] + p[3]);
        // The first four products join the running value, then tap 7, then tap 6, and the pair of
        // 4 and 5 comes last.
        d = (p[4] + p[5]) + (p[6] + (p[7] + (stores ? q : d + q)));
      } else {
        const f32 t = ((((p[0] + p[3]) + (p[1] + p[2])) + p[4]) + p[5]) + (p[6] + p[7]);
        d = stores   ? t
            : isLast ? d + t
                     : (((((d + p[0]) + p[3]) + (p[1] + p[2])) + p[4]) + p[5]) + (p[6] + p[7]);
      }
    }
  }
  // The trailing taps come after the full groups of all rows, not after those of their own row. A
  // kernel whose width is a multiple of eight has none and skips this loop.
  for (Index r = 0; r < kh && rest > 0; ++r) {
    f32 p[8];
    for (Index t = 0; t < rest; ++t) p[t] = product(r, 8 * groups + t);
    // Trailing taps start the value only if the kernel is narrower than eight, since otherwise a
    // full group has done so.
    const bool stores = groups == 0 && r == 0;
    // The sum of the row alone, and the row added to the running value.
    f32 alone = 0, joined = 0;
    if (n == 1) {
      const f32 q = (p[0] + p[3]) + (p[1] + p[2]);
      const f32 six = ((q + p[4]) + p[5]);
      // `rest` is 1 to 7 here, so the default label stands for seven.
      switch (rest) {
        case 1: alone = p[0], joined = d + p[0]; break;
        case 2: alone = p[0] + p[1], joined = (d + p[0]) + p[1]; break;
        case 3: alone = p[0] + (p[1] + p[2]), joined = (d + p[0]) + (p[1] + p[2]); break;
        case 4: alone = q, joined = d + q; break;
        case 5: alone = p[4] + q, joined = (d + p[4]) + q; break;
        case 6: alone = six, joined = d + six; break;
        default: alone = p[6] + six, joined = (d + p[6]) + six;
      }
    } else if (n == 4) {
      const f32 q = (p[0] + p[1]) + (p[2] + p[3]);
      switch (rest) {
        case 1: alone = p[0], joined = d + p[0]; break;
        case 2: alone = p[0] + p[1], joined = (d + p[0]) + p[1]; break;
        case 3: alone = (p[0] + p[1]) + p[2], joined = ((d + p[0]) + p[1]) + p[2]; break;
        case 4: alone = q, joined = ((d + p[0]) + p[1]) + (p[2] + p[3]); break;
        case 5: alone = q + p[4], joined = (d + q) + p[4]; break;
        case 6: alone = q + (p[4] + p[5]), joined = (d + q) + (p[4] + p[5]); break;
        default: alone = (q + p[6]) + (p[4] + p[5]), joined = ((d + q) + p[6]) + (p[4] + p[5]);
      }
    } else {
      // Three channels: the running value joins the first product.
      const auto form = [&](f32 first) {
        switch (rest) {
          case 1: return first;
          case 2: return first + p[1];
          case 3: return first + (p[1] + p[2]);
          case 4: return (first + p[3]) + (p[1] + p[2]);
          case 5: return ((first + p[4]) + p[3]) + (p[1] + p[2]);
          case 6: return (((first + p[3]) + (p[1] + p[2])) + p[4]) + p[5];
          default: return ((((first + p[3]) + (p[1] + p[2])) + p[4]) + p[5]) + p[6];
        }
      };
      alone = form(p[0]);
      // The last pixel of an odd row adds the finished pass to d, which can round differently from
      // carrying d through the pass.
      joined = isLast ? d + alone : form(d + p[0]);
    }
    d = stores ? alone : joined;
  }
  return d;
}

TEST(FilterPaths, FloatOrdersOnRandomData) {
  // The widths leave each remainder by eight from 0 to 7 at least once, 23 for instance leaving 7
  // after two groups, so every label of the switch in `floatSum` is used.
  const std::vector<Size> masks = {{1, 1}, {2, 3}, {3, 3},  {4, 2},  {5, 5},  {6, 1},  {7, 7},
                                   {8, 1}, {9, 2}, {11, 1}, {13, 2}, {14, 2}, {16, 2}, {23, 1}};
  for (const auto& f : filters32f) {
    const int n = f.channels();
    for (const Size mask : masks) {
      std::vector<f32> kernel(mask.width * mask.height);
      for (f32& tap : kernel) tap = f32(randomReal(-2, 2));
      // The widest region that still takes the narrow order: eight more than the kernel in one
      // channel, the kernel's own width in the others. The sweep tries this width and the next
      // one, so a change of the limit would show.
      const Index narrowest = n == 1 ? mask.width + 8 : mask.width;
      sweep(Steps::positive, {{1, 2}, {narrowest, 2}, {narrowest + 1, 3}, {33, 2}, {40, 1}},
            [&](const Shape& shape) {
              BorderedImage<f32> src(shape, n, mask, zubBorderInMem);
              const BuiltRecord record =
                  floatRecord(kernel, mask, zubType32f, n, 1, shape.size.width);
              const TestImage<f32> dst(shape, n);
              ASSERT_EQ(f.run(src, dst.view(), record), zubOk);
              const Index width = shape.size.width;
              const Index ax = (mask.width - 1) / 2, ay = (mask.height - 1) / 2;
              const auto expected = [&](Index x, Index y, int c) {
                const auto product = [&](Index r, Index k) {
                  // Both factors are f32, so the product is rounded to single precision before
                  // `floatSum` sees it.
                  return src(x - ax + k, y - ay + r, c) * kernel[r * mask.width + k];
                };
                return f64(
                    floatSum(n, width, mask.width, mask.height, x, width <= narrowest, product));
              };
              ASSERT_TRUE(matches(dst, expected))
                  << f.name << ", mask " << mask.width << 'x' << mask.height;
            });
    }
  }
}

/// The single-precision sum of one element of integer data under float taps, on a wide piece:
/// every kernel row in tap passes of 3, 4 or 5 columns and then 2, 3 or 5, the first pass of kernel
/// row 0 alone from its products, a later pass of five adding the running value after its third
/// product; the last elements of a row of elements instead sum each kernel row from zero, then add
/// the running value.
f32 floatTapSum(Index kw, Index kh, bool isTail, const std::function<f32(Index r, Index c)>& p) {
  // Needs a kernel at least three columns wide: for two columns the first pass would take four and
  // run past the row. The callers use masks from 3 wide upward.
  f32 d = 0;
  for (Index r = 0; r < kh; ++r) {
    if (isTail) {
      f32 s = 0;
      for (Index c = 0; c < kw; ++c) s = s + p(r, c);
      // On tail elements the kernel row is summed from zero and the running value comes in last,
      // so its rounding differs from that of the passes below.
      d = r == 0 ? s : s + d;
      continue;
    }
    for (Index c0 = 0, len = 0; c0 < kw; c0 += len) {
      const Index rest = kw - c0;
      // A width of 7 splits into 4 and 3, 9 into 4 and 5, and 13 into 4, 4 and 5. A remainder of 5
      // is taken whole, since 4 would leave a single column over.
      len = (c0 == 0 ? rest == 3 || rest == 5 : rest == 2 || rest == 3 || rest == 5) ? rest : 4;
      if (r == 0 && c0 == 0) {
        d = p(r, 0);
        for (Index c = 1; c < len; ++c) d = d + p(r, c);
      } else if (len == 5) {
        // The running value enters after the third product of the pass, unlike the shorter passes,
        // which carry it from the first product on.
        d = ((((p(r, c0) + p(r, c0 + 1)) + p(r, c0 + 2)) + d) + p(r, c0 + 3)) + p(r, c0 + 4);
      } else {
        for (Index c = c0; c < c0 + len; ++c) d = d + p(r, c);
      }
    }
  }
  return d;
}

template <class T>
void expectFloatTapOrders(const Layouts<T>& layouts) {
  // Taps whose float sums often lie within a rounding of a half, so that the order shows.
  const std::vector<f32> choices = {0.1f, 0.3f, 0.7f, 1.1f, -0.3f, 0.5f, 0.9f};
  // A tall kernel leaves the wide path a narrow tile of columns, so that rows span several.
  const std::vector<Size> masks = {{3, 2}, {4, 1}, {5, 2},  {5, 3}, {6, 2},
                                   {7, 3}, {9, 3}, {13, 2}, {5, 40}};
  // The unsigned types also check an offset, which is added to the float sum before rounding; s16
  // is run without one.
  const int offset = isOneOf<T, s16> ? 0 : 3;
  for (const auto& f : layouts) {
    const int n = f.channels();
    for (const Size mask : masks) {
      std::vector<f32> kernel(mask.width * mask.height);
      for (f32& tap : kernel) tap = choices[randomInt(0, Index(choices.size()) - 1)];
      sweep(Steps::positive, {{17, 3}, {19, 2}, {26, 1}}, [&](const Shape& shape) {
        BorderedImage<T> src(shape, n, mask, zubBorderInMem);
        // Small pixels keep the sums small, and only s16 gets negative ones.
        src.memory().generate(
            [](Index, Index, int) { return T(randomInt(isOneOf<T, s16> ? -20 : 0, 40)); });
        const BuiltRecord record = floatRecord(kernel, mask, dataTypeOf<T>, n, 1, shape.size.width);
        ASSERT_EQ(zubiFilterBorderSetMode(1, offset, record.spec()), zubOk);
        const TestImage<T> dst(shape, n);
        ASSERT_EQ(f.run(src, dst.view(), record), zubOk);
        // Elements are counted across channels, and those past the last multiple of four use the
        // tail order. 17 pixels of three channels make 51 elements, of which the last 3 are tail;
        // four channels have none.
        const Index elements = shape.size.width * n, main = elements / 4 * 4;
        const Index ax = (mask.width - 1) / 2, ay = (mask.height - 1) / 2;
        ASSERT_TRUE(matches(
            dst,
            [&](Index x, Index y, int c) {
              const f32 sum =
                  floatTapSum(mask.width, mask.height, x * n + c >= main, [&](Index r, Index k) {
                    return f32(src(x - ax + k, y - ay + r, c)) * kernel[r * mask.width + k];
                  });
              // The addition of the offset is itself an f32 operation and may round, so it has to
              // happen before the value is widened to f64.
              return roundedTo<T>(f64(offset == 0 ? sum : sum + f32(offset)));
            }))
            << f.name << ", mask " << mask.width << 'x' << mask.height;
      });
    }
  }
}

TEST(FilterPaths, FloatTapOrdersOnIntegerData) {
  expectFloatTapOrders(filters8u);
  expectFloatTapOrders(filters16u);
  expectFloatTapOrders(filters16s);
}

TEST(FilterPaths, NarrowFloatOrders) {
  constexpr f32 tiny = 0x1p-24f;
  // Four channels on a piece no wider than the kernel add the columns from the right.
  for (const Index width : {3, 8}) {
    std::vector<f32> four(width * 4, 0);
    for (int c = 0; c < 4; ++c) four[c] = 1, four[4 + c] = tiny, four[8 + c] = tiny;
    const auto record = floatRecord({1, 1, 1}, {3, 1}, zubType32f, 4, 1, width);
    // Output pixel 1 reads pixels 0 to 2. From the right, tiny + tiny comes first and survives
    // next to the 1; the wide order starts with 1 + tiny and loses both.
    EXPECT_EQ(filterRow(filters32f[2], four, 4, record)[4], width == 3 ? 1 + 2 * tiny : 1.0f);
  }
  // Three channels take groups of four from the right, then the rest from the left.
  for (const Index width : {5, 12}) {
    std::vector<f32> three(width * 3, 0);
    three[0] = 1, three[9] = tiny, three[12] = tiny;
    const auto record = floatRecord({1, 1, 1, 1, 1}, {5, 1}, zubType32f, 3, 1, width);
    // Output pixel 2 reads pixels 0 to 4. The narrow order gathers columns 4 to 1, with both small
    // values, before it adds the 1 of column 0. The wide order adds column 4 and then column 3 to
    // the 1 and stays at 1.
    EXPECT_EQ(filterRow(filters32f[1], three, 3, record)[6], width == 5 ? 1 + 2 * tiny : 1.0f);
  }
}

TEST(FilterPaths, DoubleRowOrders) {
  // Three taps add the far ends first; six taps the far end before the second.
  const std::vector<std::pair<std::vector<f64>, f64>> cases = {{{1e16, 1, -1e16}, 1},
                                                               {{1e16, 1, 0, 0, 0, -1e16}, 1}};
  for (const auto& entry : cases) {
    const std::vector<f64>& values = entry.first;
    const f64 expected = entry.second;
    const Index kw = Index(values.size());
    const Shape shape{{1, 1}};
    BorderedImage<f64> src(shape, 1, {kw, 1}, zubBorderInMem);
    src.memory().generate([&](Index x, Index, int) { return values[x]; });
    BuiltRecord record = queryRecord({kw, 1}, {1, 1}, zubType64f, zubType64f, 1);
    const std::vector<f64> taps(kw, 1.0);
    ASSERT_EQ(zubiFilterBorderInit_64f(taps.data(), {int(kw), 1}, zubType64f, 1, 1, record.spec()),
              zubOk);
    const TestImage<f64> dst(shape);
    ASSERT_EQ(filters64f[0].run(src, dst.view(), record), zubOk);
    EXPECT_EQ(dst(0, 0), expected) << kw;
  }
}

/// The double sum of one element, written from the orders of each kernel shape: one column, one
/// row by its width, or the leading columns of every row before the trailing ones.
f64 doubleSum(Index kw, Index kh, Index width, const std::function<f64(Index r, Index c)>& p) {
  if (kw == 1) {
    // Both branches add the rows from the top. Starting the loop from 0.0 changes nothing except
    // the sign of a zero result.
    if (kh == 3 && width >= 16) return (p(0, 0) + p(1, 0)) + p(2, 0);
    f64 d = 0;
    for (Index r = 0; r < kh; ++r) d = d + p(r, 0);
    return d;
  }
  if (kh == 1) {
    const auto q = [&](Index t) { return p(0, t); };
    const auto four = [&](Index a) { return (q(a) + q(a + 1)) + (q(a + 2) + q(a + 3)); };
    if (kw == 2) return q(0) + q(1);
    if (kw == 4 || kw == 8 || kw == 12) {
      f64 d = four(0);
      for (Index a = 4; a < kw; a += 4) d = d + four(a);
      return d;
    }
    // Odd widths up to 15 start with taps 0, 2 and 1 and go on in fours. Either none or two taps
    // remain: width 7 ends after one group of four, width 5 adds taps 3 and 4 as a pair.
    if (kw % 2 == 1 && kw <= 15) {
      f64 d = (q(0) + q(2)) + q(1);
      Index a = 3;
      for (; a + 4 <= kw; a += 4) d = d + four(a);
      return a < kw ? d + (q(kw - 2) + q(kw - 1)) : d;
    }
    f64 d = q(0);
    // Tap 0 stands alone, so the groups of eight start at tap 1. Width 26 has three groups, for
    // taps 1 to 24, and tap 25 follows; width 6 has none and adds taps 5 down to 1.
    const Index groups = (kw - 1) / 8;
    for (Index a = 1; a < 8 * groups; a += 8) {
      d = d + (((q(a + 1) + q(a + 5)) + (q(a + 3) + q(a + 7))) +
               ((q(a) + q(a + 4)) + (q(a + 2) + q(a + 6))));
    }
    for (Index t = kw - 1; t > 8 * groups; --t) d = d + q(t);
    return d;
  }
  // The tail is chosen so that the leading columns are a multiple of four: width 7 splits into 4
  // and 3, 9 into 4 and 5, 10 into 4 and 6. Up to six columns there is no tail and the kernel is
  // added in reading order.
  const Index tail = kw <= 6 ? 0 : kw % 4 == 3 ? 3 : kw % 4 == 2 ? 6 : kw % 4 == 1 ? 5 : 0;
  const Index lead = kw - tail;
  f64 d = kw == 3 && kh == 3 ? 0.0 + p(0, 0) : p(0, 0);
  for (Index r = 0; r < kh; ++r) {
    // Row 0 starts at column 1 because d already holds its first product.
    for (Index c = r == 0 ? 1 : 0; c < lead; ++c) d = d + p(r, c);
  }
  // The tails are added only after the leading columns of all rows, so this loop cannot be merged
  // with the one above.
  for (Index r = 0; r < kh; ++r) {
    if (tail == 5) {
      for (Index c = lead; c < kw; ++c) d = d + p(r, c);
    } else {
      // Each group of three adds its first tap, then its far end, then the middle one. A tail of
      // six is two such groups, while a tail of five goes from left to right.
      for (Index c = lead; c < kw; c += 3) d = ((d + p(r, c)) + p(r, c + 2)) + p(r, c + 1);
    }
  }
  return d;
}

TEST(FilterPaths, DoubleOrdersOnRandomData) {
  const std::vector<Size> masks = {{1, 1},  {1, 2},  {1, 3},  {1, 5}, {2, 2}, {3, 3},
                                   {3, 2},  {4, 3},  {5, 2},  {6, 2}, {7, 2}, {8, 2},
                                   {9, 2},  {10, 3}, {13, 2}, {6, 1}, {9, 1}, {12, 1},
                                   {15, 1}, {16, 1}, {17, 1}, {26, 1}};
  for (const Size mask : masks) {
    std::vector<f64> kernel(mask.width * mask.height);
    for (f64& tap : kernel) tap = randomReal(-2, 2);
    // Widths 15 and 16 lie on both sides of the limit that `doubleSum` has for a column of three
    // taps.
    sweep(
        Steps::wholeElements, {{1, 2}, {5, 3}, {15, 2}, {16, 3}, {21, 2}}, [&](const Shape& shape) {
          BorderedImage<f64> src(shape, 1, mask, zubBorderInMem);
          BuiltRecord record = queryRecord(mask, shape.size, zubType64f, zubType64f, 1);
          ASSERT_EQ(zubiFilterBorderInit_64f(kernel.data(), {int(mask.width), int(mask.height)},
                                             zubType64f, 1, 1, record.spec()),
                    zubOk);
          const TestImage<f64> dst(shape);
          ASSERT_EQ(filters64f[0].run(src, dst.view(), record), zubOk);
          const Index ax = (mask.width - 1) / 2, ay = (mask.height - 1) / 2;
          ASSERT_TRUE(matches(
              dst,
              [&](Index x, Index y, int) {
                return doubleSum(mask.width, mask.height, shape.size.width, [&](Index r, Index c) {
                  return src(x - ax + c, y - ay + r, 0) * kernel[r * mask.width + c];
                });
              }))
              << "mask " << mask.width << 'x' << mask.height;
        });
  }
}

TEST(FilterPaths, DoubleKernelsOfOneRowNeedWholeRows) {
  // A rectangle read in place needs rows of its windows' width; one filtered from a strip does
  // not look at the caller's step.
  struct Case {
    Size mask, roi;
    ZubBorderType border;
    int srcStep;
    ZubResult expected;
  };
  // A double takes 8 bytes. A 1x3 kernel over four columns reads rows of 32 bytes, so 24 is
  // refused; a 3x1 kernel reads six columns, so 48 is the least step and 40 is refused. With the
  // replicated border even a step of 8 is accepted.
  const std::vector<Case> cases = {
      {{1, 3}, {4, 4}, zubBorderInMem, 24, zubErrStep},
      {{1, 3}, {4, 4}, zubBorderInMem, 32, zubOk},
      {{3, 1}, {4, 4}, zubBorderInMem, 40, zubErrStep},
      {{3, 1}, {4, 4}, zubBorderInMem, 48, zubOk},
      {{3, 1}, {4, 4}, zubBorderReplicate, 32, zubOk},
      {{1, 3}, {4, 2}, zubBorderReplicate, 8, zubOk},
      {{5, 1}, {4, 4}, zubBorderReplicate, 8, zubOk},
  };
  for (const Case& c : cases) {
    const BuiltRecord record = queryRecord(c.mask, c.roi, zubType64f, zubType64f, 1);
    const std::vector<f64> taps(c.mask.width * c.mask.height, 1.0);
    ASSERT_EQ(zubiFilterBorderInit_64f(taps.data(), {int(c.mask.width), int(c.mask.height)},
                                       zubType64f, 1, 1, record.spec()),
              zubOk);
    // Rows c.srcStep bytes apart inside one block with room for every window.
    std::vector<f64> src(256, 1.0), dst(c.roi.width * c.roi.height, 7.0);
    const GuardedBuffer buffer(record.bufferSize);
    const ZubResult status = zubiFilterBorder_64f_C1R(
        src.data() + 64, c.srcStep, dst.data(), int(c.roi.width * 8),
        {int(c.roi.width), int(c.roi.height)}, c.border, nullptr, record.spec(), buffer.data());
    EXPECT_EQ(status, c.expected) << c.mask.width << 'x' << c.mask.height << ", step " << c.srcStep;
    const f64 expected = status == zubOk ? f64(taps.size()) : 7.0;
    for (const f64 v : dst) EXPECT_EQ(v, expected);
  }
}

TEST(OlderFilter, ConvolvesAboutTheAnchor) {
  for (const Size mask : {Size{1, 1}, Size{1, 4}, Size{3, 1}, Size{3, 3}, Size{7, 2}, Size{9, 3},
                          Size{10, 2}, Size{17, 1}}) {
    for (const Point anchor : {Point{0, 0}, Point{mask.width - 1, mask.height - 1}, Point{-1, 1}}) {
      sweep(Steps::wholeElements, {{1, 1}, {5, 3}, {16, 4}, {19, 2}}, [&](const Shape& shape) {
        // The kernel is flipped, so output x reads columns x + anchor.x - (width - 1) to x +
        // anchor.x. With three columns and anchor 0, two columns are needed to the left. For an
        // anchor outside the mask the start can fall outside the image although the windows stay
        // inside it.
        const Index left = mask.width - 1 - anchor.x, top = mask.height - 1 - anchor.y;
        const TestImage<f64> src(shape.resized(
            {shape.size.width + mask.width - 1, shape.size.height + mask.height - 1}));
        std::vector<f64> kernel(mask.width * mask.height);
        for (f64& tap : kernel) tap = f64(randomInt(-9, 9));
        const TestImage<f64> dst(shape);
        int size = 0;
        ASSERT_EQ(zubiFilterGetBufSize_64f_C1R({int(mask.width), int(mask.height)},
                                               int(shape.size.width), &size),
                  zubOk);
        // One byte more than asked for, because the filter gets the buffer one byte in and has to
        // work from there with the size it requested.
        const GuardedBuffer buffer(size + 1);
        ASSERT_EQ(zubiFilter_64f_C1R(src.address(left, top), src.step(), dst.data(), dst.step(),
                                     shape.size, kernel.data(), {int(mask.width), int(mask.height)},
                                     {int(anchor.x), int(anchor.y)}, buffer.data() + 1),
                  zubOk);
        ASSERT_TRUE(matchesWithin(1e-9, dst,
                                  [&](Index x, Index y, int) {
                                    f64 sum = 0;
                                    for (Index j = 0; j < mask.height; ++j) {
                                      for (Index i = 0; i < mask.width; ++i) {
                                        // The source index falls as the kernel index rises, which
                                        // makes this a convolution, unlike the correlation used
                                        // for the newer filters above.
                                        sum += kernel[j * mask.width + i] *
                                               src(left + x + anchor.x - i, top + y + anchor.y - j);
                                      }
                                    }
                                    return sum;
                                  }))
            << mask.width << 'x' << mask.height;
      });
    }
  }
}

TEST(OlderFilter, ChecksAndBufferSizes) {
  const std::vector<f64> src(64), kernel(9);
  std::vector<f64> dst(16);
  u8 buffer[1];
  EXPECT_EQ(zubiFilter_64f_C1R(src.data(), 48, dst.data(), 32, {4, 2}, kernel.data(), {3, 3},
                               {1, 1}, nullptr),
            zubErrNullPtr);
  // The buffer is null here as well, so the step error shows that the steps are checked before the
  // buffer. Windows of three over four columns read six doubles, which makes 48 bytes the least
  // source step and 47 one too few.
  EXPECT_EQ(zubiFilter_64f_C1R(src.data(), 47, dst.data(), 32, {4, 2}, kernel.data(), {3, 3},
                               {1, 1}, nullptr),
            zubErrStep);
  EXPECT_EQ(zubiFilter_64f_C1R(src.data(), 48, dst.data(), 31, {4, 2}, kernel.data(), {3, 3},
                               {1, 1}, buffer),
            zubErrStep);
  EXPECT_EQ(zubiFilter_64f_C1R(src.data(), 48, dst.data(), 32, {4, 0}, kernel.data(), {3, 3},
                               {1, 1}, buffer),
            zubErrSize);
  EXPECT_EQ(
      zubiFilter_64f_C1R(src.data(), 48, dst.data(), 32, {4, 2}, nullptr, {3, 3}, {1, 1}, buffer),
      zubErrNullPtr);
  struct Case {
    ZubRoiSize mask;
    int width, size;
  };
  // A column of three rows needs no buffer at width 15 and 96 bytes at 16, so the width matters as
  // well as the mask.
  for (const Case c : {Case{{1, 2}, 100, 0}, Case{{1, 3}, 15, 0}, Case{{1, 3}, 16, 96},
                       Case{{1, 5}, 640, 160}, Case{{2, 1}, 1, 87}, Case{{3, 3}, 9, 243},
                       Case{{4, 4}, 1, 463}, Case{{5, 5}, 1, 595}, Case{{7, 3}, 1, 483}}) {
    // Starts at -1 so that an expected size of 0 must really have been written.
    int size = -1;
    ASSERT_EQ(zubiFilterGetBufSize_64f_C1R(c.mask, c.width, &size), zubOk);
    EXPECT_EQ(size, c.size) << c.mask.width << 'x' << c.mask.height;
  }
  int size = 0;
  EXPECT_EQ(zubiFilterGetBufSize_64f_C1R({3, 3}, 9, nullptr), zubErrNullPtr);
  EXPECT_EQ(zubiFilterGetBufSize_64f_C1R({3, 3}, 0, &size), zubErrSize);
  // The mask has 10^10 taps, more than an int can count, so the function must report an error and
  // not a wrapped size.
  EXPECT_EQ(zubiFilterGetBufSize_64f_C1R({100000, 100000}, 1, &size), zubErrTooBig);
}

}  // namespace
}  // namespace zub::test

namespace zub::test {
namespace {

TEST(RowSums, ExactSumsAndTheFastScaler) {
  // Taps 3, -2, 5 over a row of bytes: sums[e] = 3 s[e] - 2 s[e + 1] + 5 s[e + 2], then added.
  const s32 pairs[2] = {s32(u32(u16(3)) | (u32(u16(-2)) << 16)), 5};
  for (const Index elements : {1, 15, 16, 17, 40}) {
    std::vector<u8> src(elements + 2);
    for (u8& v : src) v = u8(randomInt(0, 255));
    // The sums start at 1000 and not at 0, so a call that overwrote them instead of adding would
    // fail.
    std::vector<s32> sums(elements, 1000);
    general::owniSumRow8u(src.data(), sums.data(), elements, pairs, 3, 1, true);
    for (Index e = 0; e < elements; ++e) {
      EXPECT_EQ(sums[e], 1000 + 3 * src[e] - 2 * src[e + 1] + 5 * src[e + 2]) << e;
    }
  }
  // A shift rounds half to even; a float factor rounds in the caller's mode; all saturate.
  const s32 sums[] = {5, 6, 7, 10, 14, -6, 1020, 1022, INT_MAX, INT_MIN};
  const u8 shifted[] = {1, 2, 2, 2, 4, 0, 255, 255, 255, 0};
  u8 out[10];
  general::owniScaleSums8u(sums, out, 10, 1.0f, 2, 0);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(out[i], shifted[i]) << sums[i];
  const s32 fifths[] = {12, 13};
  // The offset is added after scaling: 12 / 5 is 2.4 and gives 2 + 100, 13 / 5 is 2.6 and gives 3
  // + 100.
  general::owniScaleSums8u(fifths, out, 2, 1.0f / 5, 0, 100);
  EXPECT_EQ(out[0], 102);
  EXPECT_EQ(out[1], 103);
  // With a factor of 1 and no shift, the two extreme sums take the float route. INT_MAX becomes
  // 2^31 as a float, one past the largest s32, and must still end at 255 and not change its sign.
  general::owniScaleSums8u(sums + 8, out, 2, 1.0f, 0, 0);
  EXPECT_EQ(out[0], 255);
  EXPECT_EQ(out[1], 0);
}

}  // namespace
}  // namespace zub::test
