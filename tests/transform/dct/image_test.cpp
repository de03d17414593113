/*
 * Checks the f32 image DCT of arbitrary size in its 1, 3 and 4 channel and AC4 forms against a
 * plain f64 matrix product. Each use follows the library's order: query the sizes, initialise a
 * specification for one size and direction, then call the transform with it and a work buffer. A
 * helper carries out the first two steps, so the tests only pass its specification and buffer on.
 * The remaining tests cover round trips, the queried sizes, failed initialisation and the order of
 * the argument checks.
 */
#include <climits>
#include <numbers>

#include "support/test_image.hpp"
#include "zubip/dct.h"

namespace zub::test {
namespace {

using Transform = decltype(zubiDCTFwd_32f_C1R);

const struct {
  std::string_view name;
  Transform* call;
  // buffersFirst marks the forms that report a null work buffer before a mismatched specification;
  // the others look at the specification and the steps first.
  bool inverse, buffersFirst;
} transforms[] = {
    {NAMED(zubiDCTFwd_32f_C1R), false, false}, {NAMED(zubiDCTFwd_32f_C3R), false, false},
    {NAMED(zubiDCTFwd_32f_C4R), false, false}, {NAMED(zubiDCTFwd_32f_AC4R), false, false},
    {NAMED(zubiDCTInv_32f_C1R), true, false},  {NAMED(zubiDCTInv_32f_C3R), true, false},
    {NAMED(zubiDCTInv_32f_C4R), true, true},   {NAMED(zubiDCTInv_32f_AC4R), true, true},
};

/// Entry (k, n) of the orthonormal matrix of length `length`, frequency k and sample n.
f64 basis(Index length, Index k, Index n) {
  // For length 8 the factor is sqrt(1/8) at k = 0 and sqrt(2/8) = 0.5 elsewhere, so rows have unit
  // length and the transpose is the inverse.
  return std::sqrt((k == 0 ? 1.0 : 2.0) / f64(length)) *
         std::cos(std::numbers::pi * f64(2 * n + 1) * f64(k) / f64(2 * length));
}

/// Channel c of the transform of an image, in its plainest separable form.
std::vector<f64> exactImage(const TestImage<f32>& src, int c, bool inverse) {
  const Index w = src.width(), h = src.height();
  // Both start at zero, which the sums below rely on.
  std::vector<f64> rows(w * h), out(w * h);
  // Maps from the input index to the output index. For the inverse the input index is the
  // frequency, so the two swap places.
  const auto weight = [&](Index length, Index to, Index from) {
    return inverse ? basis(length, from, to) : basis(length, to, from);
  };
  // Rows first, then columns on their result. This takes w * h * (w + h) products, about 487,000
  // for 131x24, where a direct double sum would take almost ten million.
  for (Index y = 0; y < h; ++y) {
    for (Index u = 0; u < w; ++u) {
      for (Index x = 0; x < w; ++x) rows[y * w + u] += src(x, y, c) * weight(w, u, x);
    }
  }
  for (Index v = 0; v < h; ++v) {
    for (Index u = 0; u < w; ++u) {
      for (Index y = 0; y < h; ++y) out[v * w + u] += rows[y * w + u] * weight(h, v, y);
    }
  }
  return out;
}

/// A specification of each direction, in blocks of exactly the queried sizes at odd addresses.
struct Spec {
  Spec(Size size, bool inverse) {
    int specSize, initSize, bufSize;
    // Checks here are EXPECT and not ASSERT, because a fatal assertion returns from the function
    // and cannot be used in a constructor.
    EXPECT_EQ((inverse ? zubiDCTInvGetSize_32f : zubiDCTFwdGetSize_32f)(
                  {int(size.width), int(size.height)}, &specSize, &initSize, &bufSize),
              zubOk);
    block = std::make_unique<GuardedBuffer>(specSize, Edge::back);
    buffer = std::make_unique<GuardedBuffer>(bufSize, Edge::front, 5);
    // Lives only until the constructor returns, so a specification that still pointed into it
    // would fail in a later transform.
    const GuardedBuffer init(initSize, Edge::back);
    // A queried size of 0 means that no initialisation buffer is needed, and then a null pointer
    // is passed.
    EXPECT_EQ((inverse ? zubiDCTInvInit_32f : zubiDCTFwdInit_32f)(
                  data(), {int(size.width), int(size.height)}, initSize ? init.data() : nullptr),
              zubOk);
  }
  ZubDCT2DSpec* data() const { return reinterpret_cast<ZubDCT2DSpec*>(block->data()); }
  // Held by pointer because their sizes are known only after the query in the constructor body.
  // They have to outlive each transform that uses data().
  std::unique_ptr<GuardedBuffer> block, buffer;
};

TEST(Image, EveryFormAgreesWithTheDefinition) {
  const std::vector<Size> sizes = {{8, 8}, {1, 1},  {1, 7},   {9, 1},   {3, 5},   {5, 5},
                                   {8, 4}, {17, 9}, {32, 16}, {40, 37}, {131, 24}};
  for (const auto& f : transforms) {
    SCOPED_TRACE(f.name);
    const Channels channels = channelsOf(f.name);
    sweep(Steps::positive, sizes, [&](const Shape& shape) {
      const Spec spec(shape.size, f.inverse);
      const TestImage<f32> src(shape, channels.count), dst(shape, channels.count);
      TestImage<f32> same = src;
      // True for the AC4 forms, which transform three of four channels. The fourth gets random
      // bits and the colours are copied back, so the in-place call below has the same input but a
      // recognisable alpha.
      if (channels.count != channels.colours) {
        same.fillWithRandomBits();
        for (Index y = 0; y < src.height(); ++y) {
          for (Index x = 0; x < src.width(); ++x) {
            for (int c = 0; c < 3; ++c) same.set(x, y, c, src(x, y, c));
          }
        }
      }
      // Copies from before the calls, used to show that the fourth channel stays as it was.
      const TestImage<f32> alpha = same, before = dst;
      ASSERT_EQ(
          f.call(src.data(), src.step(), dst.data(), dst.step(), spec.data(), spec.buffer->data()),
          zubOk);
      std::vector<std::vector<f64>> expected;
      f64 norm = 0;
      for (int c = 0; c < channels.colours; ++c) expected.push_back(exactImage(src, c, f.inverse));
      for (Index y = 0; y < src.height(); ++y) {
        for (Index x = 0; x < src.width(); ++x) norm = std::max<f64>(norm, std::abs(src(x, y)));
      }
      // Scales with the peak and with the square root of the pixel count, as the largest
      // coefficient does: a constant v gives v * sqrt(w * h). The added 1e-4 keeps the bound above
      // zero for an image of zeros.
      const f64 tolerance = 2e-6 * norm * std::sqrt(f64(src.width() * src.height())) + 1e-4;
      EXPECT_TRUE(matchesWithin(tolerance, dst, [&](Index x, Index y, int c) {
        return c < channels.colours ? expected[c][y * src.width() + x] : f64(before(x, y, c));
      }));
      // The same specification and buffer serve again, so the first call must not have used them
      // up. The result is compared with dst without a tolerance.
      ASSERT_EQ(f.call(same.data(), same.step(), same.data(), same.step(), spec.data(),
                       spec.buffer->data()),
                zubOk);
      EXPECT_TRUE(matches(same, [&](Index x, Index y, int c) {
        return c < channels.colours ? dst(x, y, c) : alpha(x, y, c);
      }));
    });
  }
}

TEST(Image, ConstantsAndRoundTrips) {
  for (const Size size : {Size{8, 8}, Size{16, 16}, Size{36, 20}, Size{200, 131}}) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
    const Spec forward(size, false), inverse(size, true);
    TestImage<f32> src({size}, 3), coefficients({size}, 3), back({size}, 3);
    src.generate([](Index, Index, int c) { return f32(c + 1); });
    ASSERT_EQ(zubiDCTFwd_32f_C3R(src.data(), src.step(), coefficients.data(), coefficients.step(),
                                 forward.data(), forward.buffer->data()),
              zubOk);
    const f64 tolerance = 1e-5 * f64(size.width * size.height);
    EXPECT_TRUE(matchesWithin(tolerance, coefficients, [&](Index x, Index y, int c) {
      // A constant image has only its first coefficient. Channel 2 of an 8x8 image holds 3, which
      // gives 3 * 8 = 24.
      return x == 0 && y == 0 ? (c + 1) * std::sqrt(f64(size.width * size.height)) : 0.0;
    }));
    src.generate([](Index, Index, int) { return f32(randomReal(-100, 100)); });
    ASSERT_EQ(zubiDCTFwd_32f_C3R(src.data(), src.step(), coefficients.data(), coefficients.step(),
                                 forward.data(), forward.buffer->data()),
              zubOk);
    // Needs the specification of the inverse; the forward one would be refused.
    ASSERT_EQ(zubiDCTInv_32f_C3R(coefficients.data(), coefficients.step(), back.data(), back.step(),
                                 inverse.data(), inverse.buffer->data()),
              zubOk);
    EXPECT_TRUE(matchesWithin(1e-3, back, src));
  }
}

TEST(Image, Sizes) {
  const struct {
    Size size;
    int spec, init, work;
  } cases[] = {{{8, 8}, 128, 0, 1088},
               {{1, 1}, 320, 0, 128},
               {{8, 4}, 512, 0, 192},
               {{3, 5}, 704, 0, 320},
               {{5, 5}, 448, 0, 320}};
  for (const auto& c : cases) {
    // Both directions must report the same three sizes.
    for (auto* query : {zubiDCTFwdGetSize_32f, zubiDCTInvGetSize_32f}) {
      int spec = 0, init = 0, work = 0;
      ASSERT_EQ(query({int(c.size.width), int(c.size.height)}, &spec, &init, &work), zubOk);
      EXPECT_EQ(spec, c.spec);
      EXPECT_EQ(init, c.init);
      EXPECT_EQ(work, c.work);
    }
  }
  int spec = 0, init = 0, work = 0;
  // The size is invalid too, so the result shows that pointers are checked first.
  EXPECT_EQ(zubiDCTFwdGetSize_32f({0, 1}, &spec, nullptr, &work), zubErrNullPtr);
  EXPECT_EQ(zubiDCTFwdGetSize_32f({0, 1}, &spec, &init, &work), zubErrSize);
  EXPECT_EQ(zubiDCTInvGetSize_32f({1, -1}, &spec, &init, &work), zubErrSize);
  EXPECT_EQ(zubiDCTInvGetSize_32f({1, 1 << 28}, &spec, &init, &work), zubErrSize);
  // 32 H bytes of column vectors no longer fit 32 bits.
  EXPECT_EQ(zubiDCTFwdGetSize_32f({1, 1 << 26}, &spec, &init, &work), zubErrTooBig);
  // None of the failed queries may have stored a size.
  EXPECT_EQ(spec, 0);
}

TEST(Image, InitChecksAndLeavesNoHalfBuiltSpecification) {
  u8 block[256] = {};
  // An odd address, since a specification may start anywhere in the caller's memory.
  auto* const spec = reinterpret_cast<ZubDCT2DSpec*>(block + 1);
  EXPECT_EQ(zubiDCTFwdInit_32f(nullptr, {8, 8}, nullptr), zubErrNullPtr);
  EXPECT_EQ(zubiDCTFwdInit_32f(spec, {0, 8}, nullptr), zubErrSize);
  // Errors in the pointer or the size are found before the first write to the block.
  for (const u8 b : block) EXPECT_EQ(b, 0);
  // Too big only after the stated checks, of which a missing initialisation buffer is one.
  EXPECT_EQ(zubiDCTFwdInit_32f(spec, {1, 1 << 26}, nullptr), zubErrNullPtr);
  EXPECT_EQ(zubiDCTFwdInit_32f(spec, {1, 1 << 26}, block), zubErrTooBig);
  // The rows' missing initialisation buffer is found before the columns' length is asked.
  EXPECT_EQ(zubiDCTFwdInit_32f(spec, {36, 1 << 28}, nullptr), zubErrNullPtr);
  // Here the invalid width is reported although the buffer is missing as well: rows are checked in
  // full before columns.
  EXPECT_EQ(zubiDCTInvInit_32f(spec, {1 << 28, 36}, nullptr), zubErrSize);
  EXPECT_EQ(zubiDCTInvInit_32f(spec, {2, 1 << 28}, nullptr), zubErrSize);
  // A failed Init leaves no identifier.
  EXPECT_EQ(loadElement(reinterpret_cast<const u32*>(block + 64)), 0u);
  // Length 36 needs an initialisation buffer. An Init that fails on it leaves nothing that an
  // operation takes for a specification, even where one was built before.
  const Spec previous({36, 2}, false);
  // 36 x 2 samples, with rows of 36 * 4 = 144 bytes.
  f32 image[72] = {};
  EXPECT_EQ(zubiDCTFwd_32f_C1R(image, 144, image, 144, previous.data(), previous.buffer->data()),
            zubOk);
  // Fails on a specification that worked a moment ago, so the next call must refuse it and not run
  // on the old contents.
  EXPECT_EQ(zubiDCTFwdInit_32f(previous.data(), {36, 2}, nullptr), zubErrNullPtr);
  EXPECT_EQ(zubiDCTFwd_32f_C1R(image, 144, image, 144, previous.data(), previous.buffer->data()),
            zubErrSpecMismatch);
  EXPECT_EQ(zubiDCTInvInit_32f(spec, {8, 8}, nullptr), zubOk);
}

TEST(Image, ChecksInOrder) {
  const Spec forward({8, 8}, false), inverse({8, 8}, true);
  f32 image[64] = {};
  // Serves the inverse calls too, because both directions ask for the same work size at 8x8.
  u8* const buffer = forward.buffer->data();
  for (const auto& f : transforms) {
    SCOPED_TRACE(f.name);
    const Spec& own = f.inverse ? inverse : forward;
    const Spec& other = f.inverse ? forward : inverse;
    EXPECT_EQ(f.call(image, 32, image, 32, nullptr, buffer), zubErrNullPtr);
    EXPECT_EQ(f.call(image, 32, image, 32, other.data(), buffer), zubErrSpecMismatch);
    EXPECT_EQ(f.call(image, 32, image, 32, other.data(), nullptr),
              f.buffersFirst ? zubErrNullPtr : zubErrSpecMismatch);
    // The destination step of 0 is a second fault; the null pointer has to win.
    EXPECT_EQ(f.call(nullptr, 32, image, 0, own.data(), buffer), zubErrNullPtr);
    EXPECT_EQ(f.call(image, 32, nullptr, 0, own.data(), buffer), zubErrNullPtr);
    // Forms that check the buffer early get a valid one, or they would report it and not the step.
    // For the others the null buffer proves that the step is checked first.
    EXPECT_EQ(f.call(image, 0, image, 32, own.data(), f.buffersFirst ? buffer : nullptr),
              zubErrStep);
    EXPECT_EQ(f.call(image, 32, image, -4, own.data(), f.buffersFirst ? buffer : nullptr),
              zubErrStep);
    // A buffer is needed even where an 8x8 block with packed rows would not touch it.
    EXPECT_EQ(f.call(image, 32, image, 32, own.data(), nullptr), zubErrNullPtr);
    for (const f32 v : image) EXPECT_EQ(v, 0);
  }
}

}  // namespace
}  // namespace zub::test
