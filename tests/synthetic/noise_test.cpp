/*
 * Checks the exports that add uniform or Gaussian noise against a generator written out one draw
 * at a time. Draws turns a seed into a stream of signed 32-bit values, uniform and gaussian scale
 * them into noise in raster order, and expectNoise adds that to a copy of the image and expects
 * the same elements and the same final seed. A channel beyond the colours takes no draws.
 */
#include "support/test_image.hpp"
#include "vector/scalar.hpp"
#include "zubip/synthetic.h"

namespace zub::test {
namespace {

/// The generator, one draw at a time.
struct Draws {
  // Braces with just the seed set t3; the others follow in this order, as t2 and t1 each need the
  // member before.
  u32 t3, t2 = step(t3), t1 = step(t2), borrow = 1, word = 1131199209;

  static u32 step(u32 x) { return 69069 * x + 1013904243; }

  f64 next() {
    // The borrow is the top bit of the difference before 18 is taken off: 5 - 7 - 1 is 0xFFFFFFFD,
    // so the borrow is 1 and the term 0xFFFFFFEB.
    u32 term = t2 - t1 - borrow;
    borrow = term >> 31;
    if (borrow) term -= 18;
    t1 = t2, t2 = t3, t3 = term;
    word = step(word);
    return s32(word + term);
  }
};

std::vector<f64> uniform(Draws& draws, Index count, f64 low, f64 high) {
  std::vector<f64> noise(count);
  // The factor is about 2^-32, so for 3 and 90 the values spread 43.5 to either side of 46.5.
  for (f64& v : noise) v = draws.next() * ((high - low) * 2.3283064365387e-10) + (high + low) / 2;
  return noise;
}

std::vector<f64> gaussian(Draws& draws, Index count, f64 mean, f64 stdDev) {
  std::vector<f64> noise;
  while (Index(noise.size()) < count) {
    const f64 x = draws.next() * 4.656612873077e-10, y = draws.next() * 4.656612873077e-10;
    const f64 square = x * x + y * y;
    // Points outside the unit circle are rejected, and the centre would divide by zero. A rejected
    // pair has still used two draws, which the final seed reflects.
    if (square >= 1 || square == 0) continue;
    // Both values are kept, so an odd count ends with one value too many, which no pixel uses.
    for (f64 u : {x, y})
      noise.push_back(u * stdDev * std::sqrt(ownLn_64f(square) * -2 / square) + mean);
  }
  return noise;
}

template <class T>
void expectNoise(std::string_view name, ZubResult (*f)(T*, int, ZubRoiSize, T, T, u32*)) {
  SCOPED_TRACE(name);
  const Channels channels = channelsOf(name);
  const auto definition = name.starts_with("zubiAddRandGauss") ? gaussian : uniform;
  sweep(Steps::positive, {{1, 1}, {1, 7}, {5, 3}, {16, 2}, {129, 3}, {801, 2}},
        [&](const Shape& shape) {
          const TestImage<T> image(shape, channels.count), before = image;
          u32 seed = u32(randomBits());
          Draws draws{seed};
          const auto noise =
              definition(draws, image.width() * image.height() * channels.colours, 3, 90);
          ASSERT_EQ(f(image.data(), image.step(), shape.size, 3, 90, &seed), zubOk);
          EXPECT_EQ(seed, draws.t3);
          EXPECT_TRUE(matches(image, [&](Index x, Index y, int c) {
            if (c >= channels.colours) return before(x, y, c);
            const f64 v = noise[(y * image.width() + x) * channels.colours + c];
            // Integer noise is rounded to a whole number before the sum: in 8u, 250 with noise 7.6
            // gives 258, which saturates to 255.
            return roundAndSaturate<T>(before(x, y, c) + (isFloat<T> ? f32(v) : std::rint(v)));
          }));
        });

  T pixel[4] = {};
  u32 seed = 5;
  // C3 and C4 look at the width before the pointers, C1 and AC4 at the pointers first. An empty
  // height comes after the pointers for all of them.
  const bool widthFirst = channels.count > 1 && channels.colours == channels.count;
  EXPECT_EQ(f(nullptr, 0, {0, 1}, 1, 2, &seed), widthFirst ? zubErrSize : zubErrNullPtr);
  EXPECT_EQ(f(pixel, 0, {1, 0}, 1, 2, nullptr), zubErrNullPtr);
  EXPECT_EQ(f(pixel, 0, {1, 0}, 1, 2, &seed), zubErrSize);
  EXPECT_EQ(f(pixel, 0, {1, 1}, 1, 2, &seed), zubErrStep);
  EXPECT_EQ(seed, 5);
}

TEST(Noise, UniformFollowsTheStreamInRasterOrder) {
  expectNoise(NAMED(zubiAddRandUniform_8u_C1IR));
  expectNoise(NAMED(zubiAddRandUniform_8u_C3IR));
  expectNoise(NAMED(zubiAddRandUniform_8u_C4IR));
  expectNoise(NAMED(zubiAddRandUniform_8u_AC4IR));
  expectNoise(NAMED(zubiAddRandUniform_16u_C1IR));
  expectNoise(NAMED(zubiAddRandUniform_16u_C3IR));
  expectNoise(NAMED(zubiAddRandUniform_16u_C4IR));
  expectNoise(NAMED(zubiAddRandUniform_16u_AC4IR));
  expectNoise(NAMED(zubiAddRandUniform_16s_C1IR));
  expectNoise(NAMED(zubiAddRandUniform_16s_C3IR));
  expectNoise(NAMED(zubiAddRandUniform_16s_C4IR));
  expectNoise(NAMED(zubiAddRandUniform_16s_AC4IR));
  expectNoise(NAMED(zubiAddRandUniform_32f_C1IR));
  expectNoise(NAMED(zubiAddRandUniform_32f_C3IR));
  expectNoise(NAMED(zubiAddRandUniform_32f_C4IR));
  expectNoise(NAMED(zubiAddRandUniform_32f_AC4IR));
}

TEST(Noise, GaussianFollowsTheStreamInRasterOrder) {
  expectNoise(NAMED(zubiAddRandGauss_8u_C1IR));
  expectNoise(NAMED(zubiAddRandGauss_8u_C3IR));
  expectNoise(NAMED(zubiAddRandGauss_8u_C4IR));
  expectNoise(NAMED(zubiAddRandGauss_8u_AC4IR));
  expectNoise(NAMED(zubiAddRandGauss_16u_C1IR));
  expectNoise(NAMED(zubiAddRandGauss_16u_C3IR));
  expectNoise(NAMED(zubiAddRandGauss_16u_C4IR));
  expectNoise(NAMED(zubiAddRandGauss_16u_AC4IR));
  expectNoise(NAMED(zubiAddRandGauss_16s_C1IR));
  expectNoise(NAMED(zubiAddRandGauss_16s_C3IR));
  expectNoise(NAMED(zubiAddRandGauss_16s_C4IR));
  expectNoise(NAMED(zubiAddRandGauss_16s_AC4IR));
  expectNoise(NAMED(zubiAddRandGauss_32f_C1IR));
  expectNoise(NAMED(zubiAddRandGauss_32f_C3IR));
  expectNoise(NAMED(zubiAddRandGauss_32f_C4IR));
  expectNoise(NAMED(zubiAddRandGauss_32f_AC4IR));
}

TEST(Noise, KnownSeedsGiveKnownValues) {
  std::vector<u8> bytes(6);
  u32 seed = 0;
  zubiAddRandUniform_8u_C1IR(bytes.data(), 3, {3, 2}, 0, 255, &seed);
  EXPECT_EQ(bytes, (std::vector<u8>{0, 33, 54, 103, 90, 189}));

  std::vector<s16> words(4);
  // The uniform call has left its last term in the seed.
  seed = 0;
  zubiAddRandGauss_16s_C1IR(words.data(), 2, {1, 4}, 0, 100, &seed);
  EXPECT_EQ(words, (std::vector<s16>{-134, -45, -79, 129}));
}

}  // namespace
}  // namespace zub::test
