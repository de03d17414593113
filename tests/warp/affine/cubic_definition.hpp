// The cubic sampler against its definition: a source with one more pixel on every side, and a
// check of every way of sampling it, for one element type in a file of its own.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/random.hpp"
#include "support/test_image.hpp"
#include "warp/affine/cubic_sampler.hpp"
#include "warp/affine/warp_case.hpp"

namespace zub::warp {

/// A source of w x h pixels with one more on every side, and the rectangle of it that a border
/// lets a sampler read.
template <class T>
struct TestSource {
  Index w, h;
  int channels;
  CubicBorder border;
  u32 flags;  // the side flags, of which a border takes those it reads
  test::TestImage<T> image;
  Readable readable;

  TestSource(Index w, Index h, int channels, CubicBorder border, u32 flags)
      : w(w),
        h(h),
        channels(channels),
        border(border),
        flags(border == CubicBorder::inMemory ? 0xF0 : flags),
        image(test::Shape{{w + 2, h + 2}, {.padded = true, .oddBytes = true}}, channels),
        readable{low(zubBorderInMemLeft), s32(w) - 1 + high(zubBorderInMemRight),
                 low(zubBorderInMemTop), s32(h) - 1 + high(zubBorderInMemBottom)} {
    // A float read outside the rectangle would show as a NaN.
    for (Index y = -1; y <= h; ++y) {
      for (Index x = -1; x <= w; ++x) {
        if (!isFloat<T> || readableAt(x, y)) continue;
        for (int ch = 0; ch < channels; ++ch) {
          image.set(x + 1, y + 1, ch, std::numeric_limits<T>::quiet_NaN());
        }
      }
    }
  }

  s32 low(u32 flag) const {
    return border == CubicBorder::inMemory || (border == CubicBorder::transparent && flags & flag)
               ? -1
               : 0;
  }
  s32 high(u32 flag) const { return flags & flag ? 1 : 0; }
  bool readableAt(Index x, Index y) const {
    return x >= readable.xLow && x <= readable.xHigh && y >= readable.yLow && y <= readable.yHigh;
  }
  zub::Source<T> view() const { return {image.address(1, 1), image.view().step}; }
  T at(Index x, Index y, int ch) const { return image(x + 1, y + 1, ch); }

  /// The definition: the floor of the position, each tap replaced as the border says, and the
  /// kernel in f64. Also the sum of the magnitudes of the samples, for a tolerance.
  std::pair<f64, f64> expected(f64 sx, f64 sy, int ch, f64 b, f64 c, const T* value) const {
    const f64 bx = std::floor(sx), by = std::floor(sy);
    f64 sum = 0, magnitude = 0;
    for (int r = -1; r <= 2; ++r) {
      for (int k = -1; k <= 2; ++k) {
        f64 x = bx + k, y = by + r, sample;
        if (border == CubicBorder::constant && !readableAt(Index(x), Index(y))) {
          sample = f64(value[ch]);
        } else {
          x = std::clamp<f64>(x, readable.xLow, readable.xHigh);
          y = std::clamp<f64>(y, readable.yLow, readable.yHigh);
          sample = f64(at(Index(x), Index(y), ch));
        }
        sum += test::cubicAt(sx - (bx + k), b, c) * test::cubicAt(sy - (by + r), b, c) * sample;
        magnitude += std::abs(sample);
      }
    }
    return {sum, magnitude};
  }
};

template <class T>
void expectNear(T actual, f64 expected, f64 magnitude, const char* what) {
  if constexpr (isFloat<T>) {
    // The polynomials' coefficients reach 4, and their terms cancel.
    const f64 tolerance = (isOneOf<T, f32> ? 1e-6 : 2e-15) * 8 * (magnitude + 1);
    EXPECT_NEAR(f64(actual), expected, tolerance) << what;
  } else {
    const f64 saturated = std::clamp<f64>(expected, lowestOf<T>, highestOf<T>);
    EXPECT_NEAR(f64(actual), saturated, 0.5 + 1e-6 * (magnitude + 1)) << what;
  }
}

struct Parameters {
  f64 b, c;
};
inline constexpr Parameters cubics[] = {{0, 0.5}, {1, 0}, {0, 0.75}, {0.5, 0.3}};

/// A position that often lies on a whole or half pixel.
inline f64 randomPosition(f64 low, f64 high) {
  const f64 s = test::randomReal(low, high);
  switch (test::randomInt(0, 3)) {
    case 0: return std::round(s);
    case 1: return std::min(std::round(s) + 0.5, high);
    default: return s;
  }
}

template <class T, int channels, CubicBorder border>
void checkAgainstDefinition() {
  for (const Index w : {2, 3, 4, 9}) {
    const Index h = 13 - w;
    for (u32 flags = 0; flags < 0x100; flags += 0x10) {
      if (border == CubicBorder::inMemory && flags != 0) continue;
      TestSource<T> source(w, h, channels, border, flags);
      const Readable r = source.readable;
      T value[channels];
      for (T& v : value) v = test::randomValue<T>();
      for (const auto [b, c] : cubics) {
        const CubicSampler<T, channels, border> sampler(source.view(), r, b, c, value);
        for (int i = 0; i < 60; ++i) {
          T inner[channels], edge[channels];
          // The tables of a border in memory list the positions inside the source only.
          const bool inMemory = border == CubicBorder::inMemory;
          const f64 sx =
              inMemory ? randomPosition(0, f64(w - 1)) : randomPosition(r.xLow - 5, r.xHigh + 5);
          const f64 sy =
              inMemory ? randomPosition(0, f64(h - 1)) : randomPosition(r.yLow - 5, r.yHigh + 5);
          SCOPED_TRACE(testing::Message() << "position " << sx << ", " << sy);
          if constexpr (border != CubicBorder::inMemory) sampler.edge(sx, sy, edge);
          sampler.inner(sx, sy, inner);
          if constexpr (!isOneOf<T, f64>) {
            // Two at once, the first of which is the same position, give the same bits.
            T pair[2 * channels];
            const f64 sx2 = randomPosition(r.xLow - 1, r.xHigh + 1), sy2 = randomPosition(0, 2);
            const int count = 1 + i % 2;
            const Vec<f64> xs = _mm_set_pd(sx2, sx), ys = _mm_set_pd(sy2, sy);
            sampler.innerPair(xs, ys, count, pair);
            for (int ch = 0; ch < channels; ++ch) EXPECT_TRUE(test::sameBits(pair[ch], inner[ch]));
            if constexpr (channels > 1) {
              // So does the same pair found ahead in a block and summed later.
              typename CubicSampler<T, channels, border>::template Block<2> block;
              block.written = 0;
              T blocked[2 * channels];
              sampler.findPair(xs, ys, count, block, 0, blocked);
              sampler.sumBlock(block, count, blocked);
              for (int e = 0; e < count * channels; ++e)
                EXPECT_TRUE(test::sameBits(blocked[e], pair[e]));
            } else {
              // One channel is found and summed four at once, the pixels in lanes, whether all
              // windows fit or some do not; each pixel has the bits of inner() on its own.
              const f64 xs4[4] = {sx, sx2, randomPosition(r.xLow, r.xHigh),
                                  randomPosition(r.xLow - 1, r.xHigh + 1)};
              const f64 ys4[4] = {sy, sy2, randomPosition(r.yLow, r.yHigh),
                                  randomPosition(r.yLow, r.yHigh)};
              const int four = 1 + i % 4;
              typename CubicSampler<T, 1, border>::template Block<4> block;
              block.written = 0;
              T blocked[4], alone[4];
              sampler.findFour({_mm_set_pd(xs4[1], xs4[0]), _mm_set_pd(xs4[3], xs4[2])},
                               {_mm_set_pd(ys4[1], ys4[0]), _mm_set_pd(ys4[3], ys4[2])}, four,
                               block, 0, blocked);
              sampler.sumBlock(block, four, blocked);
              for (int e = 0; e < four; ++e) {
                sampler.inner(xs4[e], ys4[e], alone + e);
                EXPECT_TRUE(test::sameBits(blocked[e], alone[e]))
                    << "pixel " << e << " of " << four;
              }
            }
          }
          for (int ch = 0; ch < channels; ++ch) {
            const auto [expected, magnitude] = source.expected(sx, sy, ch, b, c, value);
            if (!inMemory) expectNear(edge[ch], expected, magnitude, "edge");
            // Inside, the window fits; outside, the position takes the edge rule whatever a
            // table says.
            expectNear(inner[ch], expected, magnitude, "inner");
          }
          if (testing::Test::HasFailure()) {
            FAIL() << "at " << i << ": source " << w << " x " << h << ", flags " << flags << ", B "
                   << b << ", C " << c;
          }
        }
      }
    }
  }
}

template <class T>
void checkEveryLayout() {
  unrolled<3>([](auto layout) {
    constexpr int channels = layout == 0 ? 1 : layout + 2;
    if (testing::Test::HasFailure()) return;
    checkAgainstDefinition<T, channels, CubicBorder::inMemory>();
    checkAgainstDefinition<T, channels, CubicBorder::replicate>();
    checkAgainstDefinition<T, channels, CubicBorder::constant>();
    checkAgainstDefinition<T, channels, CubicBorder::transparent>();
  });
}

}  // namespace zub::warp
