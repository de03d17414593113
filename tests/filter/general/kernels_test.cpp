// The scalers of rows of sums and the direct 32f filters, called on their own.
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "filter/general/general.hpp"
#include "support/fp_control.hpp"
#include "support/guarded_buffer.hpp"
#include "support/random.hpp"

namespace zub::test {
namespace {

// Checks the functions that scale rows of sums into pixels, and the direct float filter, by
// calling them in `general` without the public entry points. The scaler tests meet in
// `expectBothLayouts`, which sends the same sums through the one-channel and four-channel variants
// over prefilled rows, so that a wrong value and a stray write both show. Expected values come
// from small tables or from `roundedPowerOfTwo`, which works in integers. The filter tests build
// their images with `FloatImage` and compare exactly, so the reference must add in the filter's
// order. A rounding mode has to be in force before the scaler runs.
constexpr FpControl towardZero = {mxcsr::allMasked | mxcsr::roundTowardZero, x87PowerOn};
constexpr FpControl nearest = {mxcsr::allMasked | mxcsr::roundNearest, x87PowerOn};

/// Runs `scale` on `sums` into a guarded row that holds `old` everywhere, and returns the row.
template <class T, class Sum, class Scale>
std::vector<T> scaledRow(const std::vector<Sum>& sums, T old, Scale scale) {
  const Index count = Index(sums.size());
  GuardedBuffer buffer(count * Index(sizeof(T)));
  T* dst = buffer.as<T>();
  // An element that the scaler skips keeps `old`, which tells it from a written one only where the
  // expected value differs from `old`.
  for (Index i = 0; i < count; ++i) storeElement(dst + i, old);
  // The scaler gets its sums on a 16-byte boundary. The copy below does not check the length, so a
  // row may hold at most 64 sums; the longest one in these tests has 40.
  alignas(16) Sum aligned[64];
  std::memcpy(aligned, sums.data(), sums.size() * sizeof(Sum));
  scale(aligned, dst, count);
  std::vector<T> out(count);
  for (Index i = 0; i < count; ++i) out[i] = loadElement(dst + i);
  return out;
}

/// The elements that a four-channel scaler writes: not the fourth of a pixel and, for 8u, none of
/// a last partial pixel.
template <class T>
bool writesInAC4(Index i, Index count) {
  // With 11 elements, 11 / 4 * 4 is 8: an 8u row keeps elements 3 and 7 and all of 8 to 10, while
  // a 16-bit row still writes 8 to 10.
  return i % 4 != 3 && (!std::is_same_v<T, u8> || i < count / 4 * 4);
}

/// Checks one-channel and four-channel results: each written element as expected, each other one
/// still `old`.
template <class T, class Sum, class Run>
void expectBothLayouts(const std::vector<Sum>& sums, const std::vector<s64>& expected, T old,
                       Run run, const char* what) {
  // The layout travels as the type of the first argument, so a generic lambda can choose its
  // template at compile time; a plain bool argument could not be used in `if constexpr`.
  const std::vector<T> one = scaledRow<T>(
      sums, old, [&](const Sum* s, T* d, Index n) { run(std::false_type{}, s, d, n); });
  const std::vector<T> four =
      scaledRow<T>(sums, old, [&](const Sum* s, T* d, Index n) { run(std::true_type{}, s, d, n); });
  const Index count = Index(sums.size());
  for (Index i = 0; i < count; ++i) {
    // Widening to s64 lets one table of expected values serve each element type.
    EXPECT_EQ(s64(one[i]), expected[i]) << what << " C1, element " << i << " of " << count;
    const s64 kept = writesInAC4<T>(i, count) ? expected[i] : s64(old);
    EXPECT_EQ(s64(four[i]), kept) << what << " AC4, element " << i << " of " << count;
  }
}

// By 4, the sum 6 gives 1.5 and then 2, 10 gives 2.5 and also 2, -6 gives -2 and saturates to 0,
// and 1022 gives 256 and saturates to 255. The two 99s sit at the fourth place of a pixel: one
// channel turns them into 25, four channels leave 0x5A there. The last three sums form the partial
// pixel.
TEST(SumScalers, FastScalerKeepsTheFourthByte) {
  // Shift 2 halves to even and saturates; the fourth byte of each pixel and a partial pixel stay.
  const std::vector<s32> sums = {5, 6, 7, 99, 10, 14, -6, 99, 1020, 1022, 9};
  const std::vector<s64> expected = {1, 2, 2, 25, 2, 4, 0, 25, 255, 255, 2};
  expectBothLayouts<u8>(
      sums, expected, u8(0x5A),
      [](auto ac4, const s32* s, u8* d, Index n) {
        if constexpr (ac4) {
          general::owniScaleSums8u<AC4>(s, d, n, 1.0f, 2);
        } else {
          general::owniScaleSums8u<C1>(s, d, n, 1.0f, 2);
        }
      },
      "shift 2");
  // The factor 1/5 rounds in the caller's mode.
  for (const bool zero : {false, true}) {
    // 13 / 5 is 2.6, the one value here that tells the modes apart: 2 toward zero and 3 to
    // nearest. 300 must still give 60 toward zero, so a factor below one fifth would fail by
    // truncating to 59.
    const CallerFpControl caller(zero ? towardZero : nearest);
    const std::vector<s32> fifths = {12, 13, 300, 0, -1};
    const std::vector<s64> wanted = {2, zero ? 2 : 3, 60, 0, 0};
    expectBothLayouts<u8>(
        fifths, wanted, u8(7),
        [](auto ac4, const s32* s, u8* d, Index n) {
          if constexpr (ac4) {
            general::owniScaleSums8u<AC4>(s, d, n, 1.0f / 5, 0);
          } else {
            general::owniScaleSums8u<C1>(s, d, n, 1.0f / 5, 0);
          }
        },
        zero ? "toward zero" : "nearest");
  }
}

/// One call of a rounding-mode scaler and what it must give.
struct RoundCase {
  const char* what;
  FpControl caller;
  // With a shift of 0 this is the divisor, such as 25 or -2. With another shift the cases pass the
  // matching power of two, 0.5 for 1 and 0.25 for 2, so both arguments name the same scale.
  f32 value;
  int shift, mode;
  // Held as s64 so that one case type serves integer and float sums; 2^40 in the 16u table fits
  // only because that table runs with f32 sums.
  std::vector<s64> sums, expected;
};

template <class Sum, class T>
void runRoundCases(const std::vector<RoundCase>& cases, T old) {
  for (const RoundCase& c : cases) {
    // Stays in scope for the whole iteration, so both layouts run under the case's rounding mode.
    const CallerFpControl caller(c.caller);
    std::vector<Sum> sums;
    for (const s64 s : c.sums) sums.push_back(Sum(s));
    expectBothLayouts<T>(
        sums, c.expected, old,
        [&](auto ac4, const Sum* s, T* d, Index n) {
          using Layout = std::conditional_t<decltype(ac4)::value, AC4, C1>;
          general::owniScaleSumsRound<Sum, T, Layout>(s, d, n, c.value, c.shift, c.mode);
        },
        c.what);
  }
}

// Ties separate the modes: 5 * 0.5 is 2.5, which goes to 3 away from zero and to 2 under the
// caller's nearest, and -5 mirrors both. Dividing 74 by 25 gives 2.96, which toward zero must stay
// 2. A negative divisor swaps the signs, so 3 / -2 is -1.5 and rounds away to -2.
TEST(SumScalers, RoundingModesInto16s) {
  runRoundCases<s32, s16>(
      {
          {"half away, by 2", nearest, 0.5f, 1, 2, {3, 5, -3, -5, 7}, {2, 3, -2, -3, 4}},
          {"caller's nearest, by 2", nearest, 0.5f, 1, 1, {3, 5, -3, -5, 7}, {2, 2, -2, -2, 4}},
          {"toward zero, by 25", towardZero, 25.0f, 0, 0, {25, 50, 49, -49, 74}, {1, 2, 1, -1, 2}},
          {"half away, by 3", nearest, 3.0f, 0, 2, {4, 5, -4, -5, 1}, {1, 2, -1, -2, 0}},
          {"half away, by -2", nearest, -2.0f, 0, 2, {3, -3, 4}, {-2, 2, -2}},
          {"saturated",
           nearest,
           1.0f,
           0,
           1,
           {40000, -40000, INT32_MAX, INT32_MIN, 1234},
           {32767, -32768, 32767, -32768, 1234}},
      },
      s16(-7777));
}

// For 8u a shift follows the mode argument and not the caller: half to even is expected although
// the caller rounds toward zero. Mode 7 stands for the other modes and halves to even as well, 10
// / 4 giving 2. In the no-wrap case, adding the rounding half to INT32_MAX in 32 bits would turn
// it negative and give 0 instead of 255.
TEST(SumScalers, RoundingModesInto8u) {
  runRoundCases<s32, u8>(
      {
          {"shift, half up",
           nearest,
           0.5f,
           1,
           2,
           {3, 5, -3, 1, 9, 511, 512},
           {2, 3, 0, 1, 5, 255, 255}},
          {"shift, floor", nearest, 0.5f, 1, 0, {3, 5, -3, 1, 9}, {1, 2, 0, 0, 4}},
          {"shift, half to even", towardZero, 0.5f, 1, 1, {3, 5, -3, 1, 9}, {2, 2, 0, 0, 4}},
          {"shift, other modes", nearest, 0.25f, 2, 7, {6, 10, 14}, {2, 2, 4}},
          {"shift, no wrap", nearest, 0.5f, 1, 2, {INT32_MAX, INT32_MIN}, {255, 0}},
          {"division, half up", nearest, 2.0f, 0, 2, {5, 3, -3, 4, 1}, {3, 2, 0, 2, 1}},
          {"division, nearest", nearest, 2.0f, 0, 1, {5, 3, -3, 4, 1}, {2, 2, 0, 2, 0}},
          {"division, toward zero", towardZero, 25.0f, 0, 0, {49, 50, 74, 300}, {1, 2, 2, 12}},
          {"division, saturated",
           nearest,
           1.0f,
           0,
           1,
           {300, -1, INT32_MAX, INT32_MIN},
           {255, 0, 255, 0}},
      },
      u8(0xC3));
}

// The sums are floats here. 196605 / 3 is exactly 65535 and 196608 / 3 is one more, so the pair
// stands on both sides of the limit; 2^40 lies far outside 32 bits and must still saturate upward.
TEST(SumScalers, RoundingModesInto16u) {
  const std::vector<RoundCase> cases = {
      {"half away, times 1/2", nearest, 0.5f, 1, 2, {3, 5, -3, 1, 9}, {2, 3, 0, 1, 5}},
      {"caller's nearest, times 1/2", nearest, 0.5f, 1, 1, {3, 5, -3, 1, 9}, {2, 2, 0, 0, 4}},
      {"toward zero, by 25", towardZero, 25.0f, 0, 0, {49, 50, 74, -49}, {1, 2, 2, 0}},
      {"half away, by 3", nearest, 3.0f, 0, 2, {4, 5, 196605, 196608}, {1, 2, 65535, 65535}},
      {"saturated",
       nearest,
       1.0f,
       0,
       1,
       {70000, -70000, s64(1) << 40, 65535},
       {65535, 0, 65535, 65535}},
  };
  runRoundCases<f32, u16>(cases, u16(0xBEEF));
  // Fractional sums and a NaN, which gives 0.
  const std::vector<f32> sums = {2.5f, 3.5f, -0.5f, std::numeric_limits<f32>::quiet_NaN(), 0.49f};
  // Mode 2 takes 2.5 to 3 and mode 1 takes it to 2, while 3.5 gives 4 in both. The NaN is the
  // fourth element of its pixel, so it is the one-channel run that checks its 0.
  for (const int mode : {1, 2}) {
    const std::vector<s64> expected =
        mode == 2 ? std::vector<s64>{3, 4, 0, 0, 0} : std::vector<s64>{2, 4, 0, 0, 0};
    expectBothLayouts<u16>(
        sums, expected, u16(0xBEEF),
        [&](auto ac4, const f32* s, u16* d, Index n) {
          using Layout = std::conditional_t<decltype(ac4)::value, AC4, C1>;
          general::owniScaleSumsRound<f32, u16, Layout>(s, d, n, 1.0f, 0, mode);
        },
        mode == 2 ? "fractions, half away" : "fractions, nearest");
  }
}

/// s / 2^k rounded: 0 toward zero, 1 half to even, 2 half away from zero, 3 toward minus infinity,
/// 4 half up.
s64 roundedPowerOfTwo(s64 s, int k, int rule) {
  const s64 d = s64(1) << k;
  // Division truncates, so a negative s is negated, rounded up and negated back: -7 with d = 2
  // gives -((7 + 1) / 2) = -4.
  s64 q = s >= 0 ? s / d : -((-s + d - 1) / d);  // floor
  // Twice the remainder lies from 0 up to but not including 2d. Comparing it with d tells below,
  // at or above a half without fractions: -7 over 2 gives 2, a tie.
  const s64 twice = 2 * (s - q * d);
  if (rule == 3) return q;
  if (rule == 0) return s < 0 && twice != 0 ? q + 1 : q;
  if (twice > d) return q + 1;
  if (twice < d) return q;
  // The remainder of a negative odd q is -1, so the test is against 0 and not for 1. For -5 over
  // 2, q is -3 and the result -2.
  if (rule == 1) return q % 2 != 0 ? q + 1 : q;
  // q is the floor, so for a negative tie it is already the value farther from zero.
  if (rule == 2) return s < 0 ? q : q + 1;
  return q + 1;
}

// Clamping comes after rounding and in 64 bits, so 255.5 may round to 256 first and then become
// 255 for u8.
template <class T>
s64 clampedTo(s64 v) {
  return std::clamp<s64>(v, s64(std::numeric_limits<T>::lowest()),
                         s64(std::numeric_limits<T>::max()));
}

TEST(SumScalers, PowersOfTwoOnRandomRows) {
  // Every length around the blocks; each sum divided exactly and rounded by its rule.
  for (const Index count : {1, 3, 4, 7, 8, 11, 15, 16, 17, 21, 31, 40}) {
    for (const int shift : {1, 3, 9}) {
      for (const int mode : {0, 1, 2}) {
        // Mode 0 into 16 bits is expected to truncate, which is paired with a caller that
        // truncates. The 8u expectations for a shift are the same under either caller.
        const CallerFpControl caller(mode == 0 ? towardZero : nearest);
        std::vector<s32> sums(count);
        std::vector<f32> floats(count);
        std::vector<s64> to16s(count), to8u(count), to16u(count), fast(count);
        for (Index i = 0; i < count; ++i) {
          // Magnitudes stay within 2^22, so each sum is exact as an f32 and the float row has the
          // same quotients as the integer one.
          sums[i] = s32(randomInt(-(s64(1) << 22), s64(1) << 22));
          // Every fifth sum is small, since large ones mostly saturate in 8u and would hide the
          // rounding.
          if (i % 5 == 0) sums[i] = s32(randomInt(-600, 600));
          floats[i] = f32(sums[i]);
          to16s[i] = clampedTo<s16>(roundedPowerOfTwo(sums[i], shift, mode));
          to16u[i] = clampedTo<u16>(roundedPowerOfTwo(sums[i], shift, mode));
          // 8u: mode 0 floors, 2 rounds half up, other modes half to even.
          to8u[i] = clampedTo<u8>(roundedPowerOfTwo(sums[i], shift,
                                                    mode == 0   ? 3
                                                    : mode == 2 ? 4
                                                                : 1));
          fast[i] = clampedTo<u8>(roundedPowerOfTwo(sums[i], shift, 1));
        }
        const f32 value = std::ldexp(1.0f, -shift);
        const auto scaler = [&]<class Sum, class T>(const std::vector<Sum>& in,
                                                    const std::vector<s64>& expected) {
          expectBothLayouts<T>(
              in, expected, T(0x55),
              [&](auto ac4, const Sum* s, T* d, Index n) {
                using Layout = std::conditional_t<decltype(ac4)::value, AC4, C1>;
                general::owniScaleSumsRound<Sum, T, Layout>(s, d, n, value, shift, mode);
              },
              "random");
        };
        // T occurs only in the lambda's body and cannot be deduced, so the template arguments are
        // spelled out.
        scaler.template operator()<s32, s16>(sums, to16s);
        scaler.template operator()<s32, u8>(sums, to8u);
        scaler.template operator()<f32, u16>(floats, to16u);
        expectBothLayouts<u8>(
            sums, fast, u8(0x55),
            [&](auto ac4, const s32* s, u8* d, Index n) {
              if constexpr (ac4) {
                general::owniScaleSums8u<AC4>(s, d, n, 1.0f, shift);
              } else {
                general::owniScaleSums8u<C1>(s, d, n, 1.0f, shift);
              }
            },
            "fast");
      }
    }
  }
}

/// A float image of `channels` elements a pixel, at `offset` bytes past a 16-byte boundary.
struct FloatImage {
  std::vector<u8> bytes;
  Index step, offset;

  // `pad` counts elements after each row and `offset_` counts bytes. The extra 16 bytes leave room
  // for moving the origin up to a boundary.
  FloatImage(Index width, Index height, int channels, Index pad, Index offset_)
      : bytes(16 + offset_ + Index(sizeof(f32)) * height * (width * channels + pad) + 64, 0),
        step(Index(sizeof(f32)) * (width * channels + pad)),
        offset(offset_) {}
  u8* origin() {
    u8* base = bytes.data();
    // The outer remainder keeps an aligned base in place: 16 - 0 would otherwise skip 16 bytes. A
    // base 8 past a boundary moves by 8. It is worked out on each call, so a copied image finds
    // the origin in its own storage.
    return base + (16 - reinterpret_cast<uintptr_t>(base) % 16) % 16 + offset;
  }
  f32* at(Index x, Index y) { return reinterpret_cast<f32*>(origin() + y * step) + x; }
  f32 get(Index e, Index y) {
    f32 v;
    // An offset of 1 or 2 leaves the elements misaligned for f32, so they are read and written
    // through memcpy.
    std::memcpy(&v, origin() + y * step + e * Index(sizeof(f32)), sizeof v);
    return v;
  }
  void set(Index e, Index y, f32 v) {
    std::memcpy(origin() + y * step + e * Index(sizeof(f32)), &v, sizeof v);
  }
};

template <class Layout>
int filterDirect(FloatImage& src, FloatImage& dst, Size size, const f32* kernel, Size mask,
                 f32* broadcast) {
  return general::owniFilterDirect32f<Layout>(src.at(0, 0), src.step, dst.at(0, 0), dst.step, size,
                                              kernel, mask, broadcast);
}

template <class Layout>
void checkDirectFilter(Size size, Size mask) {
  constexpr int n = Layout::channels;
  const Index taps = mask.width * mask.height;
  // The source is larger by the mask less one on each axis, so every window lies inside it and no
  // border is involved.
  FloatImage src(size.width + mask.width - 1, size.height + mask.height - 1, n, 3, 0);
  FloatImage dst(size.width, size.height, n, 2, 0);
  for (Index y = 0; y < size.height + mask.height - 1; ++y) {
    // The three padding floats are random too, so reading them by mistake would change a sum.
    for (Index e = 0; e < (size.width + mask.width - 1) * n + 3; ++e) {
      src.set(e, y, f32(randomReal(-100, 100)));
    }
  }
  const Index dstElements = dst.step / 4;
  for (Index y = 0; y < size.height; ++y) {
    // Each element of a row starts with its own value. At most 15 taps below 2 on pixels below 100
    // keep sums within 3000, so none can be taken for an untouched element.
    for (Index e = 0; e < dstElements; ++e) dst.set(e, y, -12345.0f - f32(e));
  }
  std::vector<f32> kernel(taps);
  for (f32& k : kernel) k = f32(randomReal(-2, 2));
  const f32* last = kernel.data() + taps - 1;
  alignas(16) f32 broadcast[4 * 64];
  ASSERT_LE(taps, 64);
  ASSERT_EQ(filterDirect<Layout>(src, dst, size, last, mask, broadcast), 1);
  for (Index t = 0; t < taps; ++t) {
    // The filter leaves each tap four times in a row in `broadcast`, in the order it uses them,
    // from the last tap to the first.
    for (int lane = 0; lane < 4; ++lane) ASSERT_EQ(broadcast[4 * t + lane], last[-t]) << t;
  }
  for (Index y = 0; y < size.height; ++y) {
    for (Index e = 0; e < dstElements; ++e) {
      const Index x = e / n;
      const int c = int(e % n);
      f32 expected = -12345.0f - f32(e);
      // The padding past the row and, in AC4, the fourth channel must keep their first values.
      if (x < size.width && c < Layout::colours) {
        expected = 0;
        for (Index r = 0; r < mask.height; ++r) {
          for (Index k = 0; k < mask.width; ++k) {
            const f32 p = src.get((x + k) * n + c, y + r) * last[-(r * mask.width + k)];
            // The sum starts from the first product and goes left to right, row by row. Float
            // addition depends on order and the comparison is exact, so this order is part of what
            // is tested.
            expected = r == 0 && k == 0 ? p : expected + p;
          }
        }
      }
      ASSERT_EQ(dst.get(e, y), expected)
          << n << " channels, " << size.width << 'x' << size.height << ", mask " << mask.width
          << 'x' << mask.height << ", element " << e << " of row " << y;
    }
  }
}

TEST(DirectFloatFilter, SumsOfEveryLayoutOnRandomImages) {
  for (const Size size : {Size{1, 1}, Size{3, 2}, Size{8, 1}, Size{9, 3}, Size{17, 2}}) {
    // No mask is narrower than three columns, because the filter refuses those with a result of 0.
    for (const Size mask : {Size{3, 1}, Size{3, 2}, Size{4, 3}, Size{5, 3}, Size{7, 1}}) {
      checkDirectFilter<C1>(size, mask);
      checkDirectFilter<C3>(size, mask);
      checkDirectFilter<C4>(size, mask);
      checkDirectFilter<AC4>(size, mask);
    }
  }
}

TEST(DirectFloatFilter, ReadsTheKernelBackwards) {
  // Taps 1, 2, 3 with the pointer on the 3: output x is 3 s[x] + 2 s[x + 1] + s[x + 2].
  const f32 kernel[3] = {1, 2, 3};
  const f32 src[4] = {1, 2, 3, 4};
  f32 dst[2] = {};
  alignas(16) f32 broadcast[12];
  ASSERT_EQ(
      general::owniFilterDirect32f<C1>(src, 16, dst, 8, {2, 1}, kernel + 2, {3, 1}, broadcast), 1);
  // 3 * 1 + 2 * 2 + 1 * 3 is 10, and one column further 3 * 2 + 2 * 3 + 1 * 4 is 16. Read
  // forwards, the taps would give 14 and 20.
  EXPECT_EQ(dst[0], 10.0f);
  EXPECT_EQ(dst[1], 16.0f);
  EXPECT_EQ(broadcast[0], 3.0f);
  EXPECT_EQ(broadcast[11], 1.0f);
}

TEST(DirectFloatFilter, RefusalsWriteNothing) {
  struct Case {
    int channels;
    Index width, pad, offset;
    Size mask;
    int result;
  };
  // A source step is 4 x ((width + mask width - 1) x channels + pad) bytes; the offset misaligns
  // the source.
  const Case cases[] = {
      {1, 4, 0, 0, {2, 2}, 0},  // too narrow a kernel
      {4, 4, 0, 0, {2, 1}, 0}, {1, 4, 0, 0, {3, 2}, 1},
      {1, 6, 0, 2, {3, 1}, 0},  // a step of 32 bytes: bit 1 of the address
      {1, 6, 0, 1, {3, 1}, 0},  // and bit 0
      {3, 6, 0, 1, {3, 1}, 0},  // a step of 96 bytes
      {1, 6, 1, 1, {3, 1}, 1},  // a step of 36 bytes: bit 0 alone passes
      {3, 6, 1, 2, {3, 1}, 0},  // a step of 100 bytes: bit 1 does not
      {4, 6, 0, 2, {3, 1}, 1},  // four channels accept any address
      {4, 6, 0, 1, {3, 1}, 1},
  };
  for (const Case& c : cases) {
    const Size size{c.width, 2};
    const Index rows = 2 + c.mask.height - 1;
    FloatImage src(c.width + c.mask.width - 1, rows, c.channels, c.pad, c.offset);
    for (Index y = 0; y < rows; ++y) {
      for (Index e = 0; e < src.step / 4; ++e) src.set(e, y, 1.0f);
    }
    FloatImage dst(c.width, 2, c.channels, 0, 0);
    for (Index y = 0; y < 2; ++y) {
      for (Index e = 0; e < dst.step / 4; ++e) dst.set(e, y, 99.0f);
    }
    const f32 kernel[6] = {1, 1, 1, 1, 1, 1};
    alignas(16) f32 broadcast[24];
    for (f32& b : broadcast) b = -1.0f;
    const f32* last = kernel + c.mask.width * c.mask.height - 1;
    // Starts at a value that no case expects, so a channel count without a branch below fails.
    int result = -1;
    if (c.channels == 1) result = filterDirect<C1>(src, dst, size, last, c.mask, broadcast);
    if (c.channels == 3) result = filterDirect<C3>(src, dst, size, last, c.mask, broadcast);
    if (c.channels == 4) result = filterDirect<AC4>(src, dst, size, last, c.mask, broadcast);
    EXPECT_EQ(result, c.result) << c.channels << " channels, step " << src.step << ", offset "
                                << c.offset << ", mask width " << c.mask.width;
    // Source and taps are all 1, so an accepted 3x2 case gives 6, the number of taps, and a
    // refused one leaves 99.
    const f32 untouched = c.result ? f32(c.mask.width * c.mask.height) : 99.0f;
    EXPECT_EQ(dst.get(0, 0), untouched);
    EXPECT_EQ(broadcast[0], c.result ? 1.0f : -1.0f);
  }
}

}  // namespace
}  // namespace zub::test
