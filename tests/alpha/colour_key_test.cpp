/*
 * Checks the exports that take the second image's pixel wherever the first image holds a key
 * colour. The plain forms run through one template, which compares each result with a choice made
 * pixel by pixel; the blending form gets uniform colours whose blends are known numbers. Both are
 * swept over many shapes and then called with several faults at once, so that the status shows
 * which check comes first.
 */
#include "support/pointwise.hpp"
#include "zubip/alpha.h"

namespace zub::test {
namespace {

/// Makes most elements those of the key, so that whole and partial matches both occur.
template <class T>
void scatterKey(TestImage<T>& image, const TestImage<T>& key) {
  image.generate(
      [&](Index x, Index y, int c) { return randomInt(0, 3) ? key(0, 0, c) : image(x, y, c); });
}

template <class T>
bool isKey(const TestImage<T>& image, Index x, Index y, const TestImage<T>& key) {
  // All channels must agree, so in a C4 image a different fourth channel alone makes the pixel
  // differ from the key.
  return std::memcmp(image.address(x, y), key.data(), key.channels() * sizeof(T)) == 0;
}

template <class T, class Key>
void expectKeying(const char* name,
                  ZubResult (*f)(const T*, int, const T*, int, T*, int, ZubRoiSize, Key)) {
  SCOPED_TRACE(name);
  const int channels = channelsOf(name).count;
  const TestImage<T> key({{1, 1}}, channels);
  const Key value = asValue<Key>(key.data());
  // Steps of 0 and below are left out because these exports refuse them, as the last checks show.
  sweep(Steps::positive, [&](const Shape& shape) {
    TestImage<T> a(shape, channels), b(shape, channels), dst(shape, channels);
    scatterKey(a, key);
    ASSERT_EQ(f(a.data(), a.step(), b.data(), b.step(), dst.data(), dst.step(), shape.size, value),
              zubOk);
    EXPECT_TRUE(matches(
        dst, [&](Index x, Index y, int c) { return (isKey(a, x, y, key) ? b : a)(x, y, c); }));
  });

  T pixel[4] = {};
  // The width and the steps are 0 here too, so a null pointer is reported ahead of both.
  EXPECT_EQ(f(pixel, 0, pixel, 0, nullptr, 0, {0, 1}, value), zubErrNullPtr);
  // With several channels the key is passed as a pointer and can be null; a single channel passes
  // it by value.
  if (channels > 1) {
    EXPECT_EQ(f(pixel, 0, pixel, 0, pixel, 0, {0, 1}, Key{}), zubErrNullPtr);
  }
  EXPECT_EQ(f(pixel, 0, pixel, 0, pixel, 0, {0, 1}, value), zubErrSize);
  EXPECT_EQ(f(pixel, 1, pixel, 0, pixel, 1, {1, 1}, value), zubErrStep);
  EXPECT_EQ(f(pixel, 1, pixel, 1, pixel, -64, {1, 1}, value), zubErrStep);
}

TEST(ColourKey, ReplacesWholePixelsOfTheKey) {
  expectKeying(NAMED(zubiCompColorKey_8u_C1R));
  expectKeying(NAMED(zubiCompColorKey_8u_C3R));
  expectKeying(NAMED(zubiCompColorKey_8u_C4R));
  expectKeying(NAMED(zubiCompColorKey_16u_C1R));
  expectKeying(NAMED(zubiCompColorKey_16u_C3R));
  expectKeying(NAMED(zubiCompColorKey_16u_C4R));
  expectKeying(NAMED(zubiCompColorKey_16s_C1R));
  expectKeying(NAMED(zubiCompColorKey_16s_C3R));
  expectKeying(NAMED(zubiCompColorKey_16s_C4R));
}

// In the first case 200 * 128 / 255 = 100.4, and the opaque 100 shows through by 127 / 255, adding
// 49.8: 150. In the last, 200 + 200 saturates to 255.
TEST(ColourKey, BlendsTheOtherPixelsAndKeepsAlpha) {
  const struct {
    ZubAlphaType type;
    u8 a, alphaA, b, alphaB, blended;
  } cases[] = {
      {zubAlphaOver, 200, 128, 100, 255, 150}, {zubAlphaIn, 200, 128, 9, 255, 100},
      {zubAlphaOut, 200, 128, 9, 64, 75},      {zubAlphaAtop, 159, 1, 233, 143, 130},
      {zubAlphaXor, 21, 26, 247, 149, 130},    {zubAlphaPlus, 200, 128, 100, 64, 125},
      {zubAlphaPlus, 200, 255, 200, 255, 255},
  };
  for (const auto& known : cases) {
    SCOPED_TRACE(testing::Message() << "type " << known.type);
    const u8 key[] = {known.a, known.a, known.a, 1};
    sweep(Steps::any, [&](const Shape& shape) {
      TestImage<u8> a(shape, 4), b(shape, 4), dst(shape, 4), before = dst;
      // The three colours equal the key's throughout, so the alpha of 0 or 1 alone decides whether
      // a pixel matches.
      a.generate([&](Index, Index, int c) { return c < 3 ? known.a : randomInt(0, 1); });
      b.fill(known.b);
      ASSERT_EQ(zubiAlphaCompColorKey_8u_AC4R(a.data(), a.step(), known.alphaA, b.data(), b.step(),
                                              known.alphaB, dst.data(), dst.step(), shape.size, key,
                                              known.type),
                zubOk);
      EXPECT_TRUE(matches(dst, [&](Index x, Index y, int c) {
        // A match takes the second image's colour unblended, without its constant alpha; the
        // destination's own alpha survives either way.
        return c == 3 ? before(x, y, c) : a(x, y, 3) == key[3] ? known.b : known.blended;
      }));
    });
  }
}

TEST(ColourKey, BlendChecksArgumentsInOrder) {
  u8 pixel[4] = {};
  const auto status = [&](Roi roi, const u8* key, ZubAlphaType type) {
    return zubiAlphaCompColorKey_8u_AC4R(pixel, 0, 1, pixel, 0, 1, pixel, 0, roi, key, type);
  };
  // Each call keeps the faults that the later ones report: pointers come first, then the size,
  // then the type. The zero steps pass.
  EXPECT_EQ(status({0, 1}, nullptr, -1), zubErrNullPtr);
  EXPECT_EQ(status({0, 1}, pixel, -1), zubErrSize);
  EXPECT_EQ(status({1, 1}, pixel, -1), zubErrAlphaType);
  // The premultiplied types are valid elsewhere but refused with a colour key.
  EXPECT_EQ(status({1, 1}, pixel, zubAlphaOverPremul), zubErrAlphaType);
}

}  // namespace
}  // namespace zub::test
