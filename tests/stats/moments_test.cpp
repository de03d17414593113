/*
 * Checks raw image moments, the values derived from them and the error codes of both, all through
 * an opaque state in memory. One part runs tables of accumulation functions, one table per pixel
 * type, over many image sizes and compares the doubles in the state with a plain reference sum.
 * The other works small images by hand: an accumulation has to fill the state before a getter can
 * read a channel, and a later one replaces what it left. Equality is exact, so the order of
 * additions in the reference is part of what is tested.
 */
#include <cmath>
#include <cstring>

#include "support/test_image.hpp"
#include "zubip/stats.h"

namespace zub::test {
namespace {

// A function with its name; expectMoments takes the channel layout and the column grouping from
// the name, so the two must belong together.
template <class T>
struct MomentExport {
  std::string_view name;
  ZubResult (*call)(const T*, int, ZubRoiSize, ZubMomentState*);
};

#define MOMENTS(type)                                                             \
  {                                                                               \
    {NAMED(zubiMoments64f_##type##_C1R)}, {NAMED(zubiMoments64f_##type##_C3R)}, { \
      NAMED(zubiMoments64f_##type##_AC4R)                                         \
    }                                                                             \
  }

const std::vector<MomentExport<u8>> moments8u = MOMENTS(8u);
const std::vector<MomentExport<u16>> moments16u = MOMENTS(16u);
const std::vector<MomentExport<f32>> moments32f = MOMENTS(32f);

/// A state in memory of exactly its size.
struct State {
  // 400 bytes are a 16-byte header and three channels of 16 doubles: 16 + 3 * 128. The accessors
  // below rely on the same layout.
  GuardedBuffer memory{400};
  State() { EXPECT_EQ(zubiMomentInit_64f(state(), 7), zubOk); }
  ZubMomentState* state() const { return memory.as<ZubMomentState>(); }
  f64 moment(int c, int m, int n) const {
    f64 value;
    // Moment (m, n) is entry 4 * n + m of its channel, so (1, 1) of channel 1 starts at byte 16 +
    // 128 + 8 * 5 = 184.
    std::memcpy(&value, memory.data() + 16 + 128 * c + 8 * (4 * n + m), 8);
    return value;
  }
  s32 word(int i) const {
    s32 value;
    std::memcpy(&value, memory.data() + 4 * i, 4);
    return value;
  }
};

/// The raw moments of a channel, row sums in the documented order.
template <class T>
void definition(const TestImage<T>& src, int c, int group, f64 (&m)[16]) {
  std::fill_n(m, 16, 0.0);
  // Columns in whole groups are split by parity and the tail goes to first. With width 7 and
  // groups of 4, columns 1 and 3 go to second, and 0, 2, 4, 5 and 6 to first. Another split can
  // round differently and fail the comparison.
  const Index grouped = src.width() / group * group;
  for (Index y = 0; y < src.height(); ++y) {
    f64 first[4] = {}, second[4] = {};
    for (Index x = 0; x < src.width(); ++x) {
      const f64 v = src(x, y, c), t1 = v * f64(x), t2 = t1 * f64(x), t3 = t2 * f64(x);
      f64* into = x < grouped && x % 2 ? second : first;
      into[0] += v, into[1] += t1, into[2] += t2, into[3] += t3;
    }
    f64 s[4];
    for (int k = 0; k < 4; ++k) s[k] = first[k] + second[k];
    // Powers of y multiply finished row sums, not pixels. Ten entries with m + n up to 3 are
    // filled; the other six stay zero.
    const f64 Y = f64(y), a = s[0] * Y, b = s[1] * Y, a2 = a * Y;
    m[0] += s[0], m[1] += s[1], m[2] += s[2], m[3] += s[3];
    m[4] += a, m[5] += b, m[6] += s[2] * Y;
    m[8] += a2, m[9] += b * Y, m[12] += a2 * Y;
  }
}

template <class T>
void expectMoments(const std::vector<MomentExport<T>>& table) {
  for (const auto& function : table) {
    SCOPED_TRACE(function.name);
    const Channels channels = channelsOf(function.name);
    const int group = isFloat<T> && channels.count == 4 ? 2 : 4;
    // One state serves all shapes of a function, so an accumulation that added to the old sums
    // instead of starting afresh would show up here.
    const State state;
    const auto sizes = {Size{1, 1},  Size{3, 2},   Size{6, 3},    Size{9, 2},   Size{17, 3},
                        Size{70, 4}, Size{131, 2}, Size{3000, 2}, Size{3001, 1}};
    sweep(Steps::positive, sizes, [&](const Shape& shape) {
      TestImage<T> src(shape, channels.count);
      if constexpr (isOneOf<T, u16>)
        src.generate([](Index, Index, int) { return randomInt(0, 999); });
      ASSERT_EQ(function.call(src.data(), src.step(), shape.size, state.state()), zubOk);
      EXPECT_EQ(state.word(2), channels.colours);
      for (int c = 0; c < 3; ++c) {
        f64 m[16] = {};
        // Channels beyond the colours of the image must read as zeros, not as leftovers.
        if (c < channels.colours) definition(src, c, group, m);
        for (int i = 0; i < 16; ++i) {
          EXPECT_TRUE(sameBits(state.moment(c, i % 4, i / 4), m[i]) ||
                      (std::isnan(m[i]) && std::isnan(state.moment(c, i % 4, i / 4))))
              << c << " " << i << ": " << state.moment(c, i % 4, i / 4) << " " << m[i];
        }
      }
    });
    const T pixels[8] = {};
    EXPECT_EQ(function.call(nullptr, 64, {1, 1}, state.state()), zubErrNullPtr);
    EXPECT_EQ(function.call(pixels, 0, {1, 1}, state.state()), zubErrStep);
    EXPECT_EQ(function.call(pixels, 64, {0, 1}, state.state()), zubErrSize);
    const int pixelBytes = channels.count * sizeof(T);
    // Two pixels need 2 * pixelBytes: one byte less is refused, the exact length passes.
    EXPECT_EQ(function.call(pixels, 2 * pixelBytes - 1, {2, 1}, state.state()), zubErrStepTooSmall);
    EXPECT_EQ(function.call(pixels, 2 * pixelBytes, {2, 1}, state.state()), zubOk);
  }
}

TEST(Moments, MatchTheDefinition) {
  expectMoments(moments8u);
  expectMoments(moments16u);
  expectMoments(moments32f);
}

TEST(Moments, StateAndGetters) {
  int size = 0;
  EXPECT_EQ(zubiMomentGetStateSize_64f(1, nullptr), zubErrNullPtr);
  ASSERT_EQ(zubiMomentGetStateSize_64f(1, &size), zubOk);
  EXPECT_EQ(size, 400);
  EXPECT_EQ(zubiMomentInit_64f(nullptr, 0), zubErrNullPtr);

  const State state;
  f64 value = 5, hu[7];
  // No channel before the first accumulation.
  EXPECT_EQ(zubiGetSpatialMoment_64f(state.state(), 0, 0, 0, {0, 0}, &value), zubErrChannel);

  const u8 rows[] = {1, 2, 3, 4, 5, 6};
  ASSERT_EQ(zubiMoments64f_8u_C1R(rows, 3, {3, 2}, state.state()), zubOk);
  // raw[m][n] sums v * x^m * y^n. For m = 1 and n = 0 that is 1 * (2 + 5) + 2 * (3 + 6) = 25. As y
  // is 0 or 1, raw[0][1] to raw[0][3] are all the sum of the second row, 15.
  const f64 raw[4][4] = {{21, 15, 15, 15}, {25, 17, 17, 0}, {43, 29, 0, 0}, {79, 0, 0, 0}};
  for (int m = 0; m < 4; ++m) {
    for (int n = 0; m + n < 4; ++n) {
      ASSERT_EQ(zubiGetSpatialMoment_64f(state.state(), m, n, 0, {0, 0}, &value), zubOk);
      EXPECT_EQ(value, raw[m][n]) << m << n;
    }
  }
  // The offset is added to the coordinates: 17 + 20 * 25 + 10 * 15 + 200 * 21 = 4867.
  ASSERT_EQ(zubiGetSpatialMoment_64f(state.state(), 1, 1, 0, {10, 20}, &value), zubOk);
  EXPECT_EQ(value, 4867);

  // Orders outside the ten, also those whose sum wraps or is negative.
  value = 5;
  for (const auto& [m, n] :
       {std::pair{3, 1}, {2, 2}, {-1, 0}, {0, -3}, {INT32_MAX, INT32_MAX}, {4, -1}}) {
    EXPECT_EQ(zubiGetSpatialMoment_64f(state.state(), m, n, 0, {0, 0}, &value), zubErrSize);
    EXPECT_EQ(zubiGetCentralMoment_64f(state.state(), m, n, 0, &value), zubErrSize);
    EXPECT_EQ(zubiGetNormalizedSpatialMoment_64f(state.state(), m, n, 0, {0, 0}, &value),
              zubErrSize);
    EXPECT_EQ(zubiGetNormalizedCentralMoment_64f(state.state(), m, n, 0, &value), zubErrSize);
  }
  EXPECT_EQ(value, 5);
  EXPECT_EQ(zubiGetCentralMoment_64f(state.state(), 0, 0, 1, &value), zubErrChannel);
  EXPECT_EQ(zubiGetHuMoments_64f(state.state(), -1, hu), zubErrChannel);
  EXPECT_EQ(zubiGetNormalizedCentralMoment_64f(state.state(), 0, 0, 0, nullptr), zubErrNullPtr);

  // The mass is 4 and the centre 5 / 4 = 1.25, so order 2 gives 1.5625 + 0.0625 + 2 * 0.5625 =
  // 2.75. Normalizing divides by 4^2, which leaves 0.171875.
  const u8 line[] = {1, 1, 2};
  ASSERT_EQ(zubiMoments64f_8u_C1R(line, 3, {3, 1}, state.state()), zubOk);
  ASSERT_EQ(zubiGetCentralMoment_64f(state.state(), 2, 0, 0, &value), zubOk);
  EXPECT_EQ(value, 2.75);
  ASSERT_EQ(zubiGetCentralMoment_64f(state.state(), 3, 0, 0, &value), zubOk);
  EXPECT_EQ(value, -1.125);
  ASSERT_EQ(zubiGetNormalizedCentralMoment_64f(state.state(), 2, 0, 0, &value), zubOk);
  EXPECT_EQ(value, 0.171875);
  ASSERT_EQ(zubiGetHuMoments_64f(state.state(), 0, hu), zubOk);
  EXPECT_EQ(hu[0], 0.171875);
  // In a single row the central moments with n > 0 vanish, so hu[1] is the square of hu[0], and
  // hu[2] and hu[3] are both the square of -1.125 / 4^2.5 = -0.03515625.
  EXPECT_EQ(hu[1], 0.029541015625);
  EXPECT_EQ(hu[2], 0.0012359619140625);
  EXPECT_EQ(hu[3], 0.0012359619140625);
  EXPECT_EQ(hu[6], 0);

  // A black image has mass 0: raw moments are still defined, but whatever divides by the mass must
  // report an error.
  const u8 dark[4] = {};
  ASSERT_EQ(zubiMoments64f_8u_C1R(dark, 2, {2, 2}, state.state()), zubOk);
  ASSERT_EQ(zubiGetSpatialMoment_64f(state.state(), 1, 1, 0, {3, 3}, &value), zubOk);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(zubiGetHuMoments_64f(state.state(), 0, hu), zubErrMomentZero);
  EXPECT_EQ(zubiGetNormalizedSpatialMoment_64f(state.state(), 1, 0, 0, {0, 0}, &value),
            zubErrMomentZero);

  // A failed accumulation keeps what the last one left; another identifier is refused first.
  EXPECT_EQ(zubiMoments64f_8u_C1R(dark, 0, {2, 2}, state.state()), zubErrStep);
  EXPECT_EQ(zubiGetSpatialMoment_64f(state.state(), 0, 0, 0, {0, 0}, &value), zubOk);
  // Clearing the identifier makes the state unusable, so this comes last. The calls below carry
  // other bad arguments too, and still have to report the mismatch.
  std::memset(state.memory.data(), 0, 4);
  EXPECT_EQ(zubiMoments64f_8u_C1R(dark, 0, {0, 2}, state.state()), zubErrSpecMismatch);
  EXPECT_EQ(zubiGetSpatialMoment_64f(state.state(), 9, 9, 9, {0, 0}, &value), zubErrSpecMismatch);
}

}  // namespace
}  // namespace zub::test
