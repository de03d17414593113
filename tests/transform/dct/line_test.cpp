// The line transform under the image DCT, through its internal interface.
#include "transform/dct/line.hpp"

#include <numbers>

#include "support/test_image.hpp"

namespace zub::test {
namespace {

using dct::Direction;
using dct::LineSizes;
using dct::LineSpec;

// Evaluates the orthonormal cosine sums directly, in n * n steps. Frequency 0 is scaled by sqrt(1
// / n) and the others by sqrt(2 / n), which makes the matrix orthogonal, so its inverse is its
// transpose and only the roles of k and i are swapped. For n = 2 and x = {1, 0} the forward line
// is {0.7071, 0.7071}.
std::vector<f64> exactLine(const std::vector<f64>& x, Direction direction) {
  const Index n = Index(x.size());
  std::vector<f64> y(n);
  for (Index k = 0; k < n; ++k) {
    for (Index i = 0; i < n; ++i) {
      const Index frequency = direction == Direction::forward ? k : i;
      const Index sample = direction == Direction::forward ? i : k;
      const f64 scale = std::sqrt((frequency == 0 ? 1.0 : 2.0) / f64(n));
      y[k] += x[i] * scale *
              std::cos(std::numbers::pi * f64(2 * sample + 1) * f64(frequency) / f64(2 * n));
    }
  }
  return y;
}

/// A line specification in blocks of exactly the queried sizes.
struct Line {
  // Init gets a null buffer where the query asked for zero bytes, so such lengths must do without
  // one. The blocks stay members because the transforms use record and work long after this
  // returns.
  Line(Direction direction, Index length) {
    LineSizes sizes;
    EXPECT_EQ(dct::ownsDCTGetSize_32f(length, sizes), zubOk);
    spec = std::make_unique<GuardedBuffer>(sizes.spec.value(), Edge::back);
    init = std::make_unique<GuardedBuffer>(sizes.init.value(), Edge::front, 3);
    work = std::make_unique<GuardedBuffer>(sizes.work.value(), Edge::back);
    EXPECT_EQ(dct::ownsDCTInit_32f(direction, &record, length, 0, spec->data(),
                                   sizes.init.value() ? init->data() : nullptr),
              zubOk);
  }
  std::unique_ptr<GuardedBuffer> spec, init, work;
  const LineSpec* record = nullptr;
};

TEST(Line, EveryClassAgreesWithTheDefinition) {
  for (const Index n : {1,  2,  3,  4,  5,  6,  7,  8,  9,   16,  17,   32,   33,
                        35, 36, 37, 38, 40, 50, 64, 99, 100, 128, 1080, 1920, 4096}) {
    SCOPED_TRACE(n);
    const Line forward(Direction::forward, n), inverse(Direction::inverse, n);
    std::vector<f64> x(n);
    f64 norm = 0;
    for (auto& v : x) {
      // Rounded to f32 at once, so that the reference and the transform start from the same
      // numbers.
      v = f32(randomReal(-1000, 1000));
      norm += v * v;
    }
    // An orthonormal transform keeps the norm, so no output exceeds sqrt(norm), and the error is
    // measured against that with a slow growth in n. The last term keeps the bound above zero.
    const f64 tolerance = 2e-6 * std::sqrt(norm) * std::log2(2.0 * n) + 1e-6;
    const GuardedBuffer in(4 * n), out(4 * n, Edge::front, 2);
    f32* const src = in.as<f32>();
    f32* const dst = reinterpret_cast<f32*>(out.data());
    for (Index i = 0; i < n; ++i) src[i] = f32(x[i]);
    ASSERT_EQ(dct::ownsDCTFwd_32f(src, dst, forward.record, forward.work->data()), zubOk);
    const std::vector<f64> expected = exactLine(x, Direction::forward);
    std::vector<f64> coefficients(n);
    for (Index i = 0; i < n; ++i) {
      coefficients[i] = loadElement(dst + i);
      EXPECT_NEAR(coefficients[i], expected[i], tolerance) << i;
    }
    // In place, the same to the bit.
    ASSERT_EQ(dct::ownsDCTFwd_32f(src, src, forward.record, forward.work->data()), zubOk);
    // This has to come before the inverse, which overwrites dst.
    for (Index i = 0; i < n; ++i) EXPECT_TRUE(sameBits(src[i], loadElement(dst + i))) << i;
    // The inverse is judged on the coefficients it really gets, not on the exact ones, which keeps
    // the forward error out of the first comparison. The second one, with x, carries both errors
    // and is allowed twice the tolerance.
    const std::vector<f64> back = exactLine(coefficients, Direction::inverse);
    ASSERT_EQ(dct::ownsDCTInv_32f(dst, dst, inverse.record, inverse.work->data()), zubOk);
    for (Index i = 0; i < n; ++i) {
      EXPECT_NEAR(loadElement(dst + i), back[i], tolerance) << i;
      EXPECT_NEAR(loadElement(dst + i), x[i], 2 * tolerance) << i;
    }
  }
}

TEST(Line, ConstantsGiveOnlyTheirMean) {
  for (const Index n : {2, 8, 16, 35, 36, 37, 128, 1081}) {
    SCOPED_TRACE(n);
    const Line forward(Direction::forward, n);
    std::vector<f32> x(n, 3.0f), y(n);
    ASSERT_EQ(dct::ownsDCTFwd_32f(x.data(), y.data(), forward.record, forward.work->data()), zubOk);
    // The n samples add up to 3 n, and the scale sqrt(1 / n) leaves 3 sqrt(n), for example 12 for
    // n = 16.
    EXPECT_NEAR(y[0], 3 * std::sqrt(f64(n)), 2e-5 * n);
    for (Index k = 1; k < n; ++k) EXPECT_NEAR(y[k], 0, 2e-5 * n) << k;
  }
  const f32 nan = NAN;
  f32 out = 0;
  const Line one(Direction::forward, 1);
  // Length 1 asks for no work bytes, so a null work pointer is accepted, and a NaN must come
  // through.
  ASSERT_EQ(dct::ownsDCTFwd_32f(&nan, &out, one.record, nullptr), zubOk);
  EXPECT_TRUE(std::isnan(out));
}

TEST(Line, DirectCosinesFormTheirAngleAsStated) {
  // Bin 6 of length 18 reads only t[54] = cos(3 pi / 2) when x[4] = x[13] = 1. That cosine is no
  // zero in doubles, and its value depends on how the angle (54 2 pi) (1 / 72) is grouped.
  const Line forward(Direction::forward, 18);
  std::vector<f32> x(18), y(18);
  // Samples 4 and 13 mirror each other in a line of 18, so in an even bin they share one cosine
  // and add up to 2. Its index is (2 * 4 + 1) * 6 = 54 on a circle of 72 steps.
  x[4] = x[13] = 1;
  ASSERT_EQ(dct::ownsDCTFwd_32f(x.data(), y.data(), forward.record, forward.work->data()), zubOk);
  const f32 cosine = f32(std::cos(54 * (2 * std::numbers::pi) * (1 / 72.0)));
  EXPECT_TRUE(sameBits(y[6], 2 * cosine * forward.record->scale1)) << y[6];
}

TEST(Line, Sizes) {
  const struct {
    Index length, spec, init, work;
    dct::LengthClass lengthClass;
  } cases[] = {{1, 160, 0, 0, dct::LengthClass::fixed},
               {8, 160, 0, 0, dct::LengthClass::fixed},
               {3, 240, 0, 76, dct::LengthClass::direct},
               {35, 752, 0, 204, dct::LengthClass::direct},
               {33, 720, 0, 196, dct::LengthClass::direct},
               {16, 464, 0, 128, dct::LengthClass::power},
               {36, 2096, 640, 1152, dct::LengthClass::chirp},
               {1080, 48352, 16512, 32896, dct::LengthClass::chirp}};
  for (const auto& c : cases) {
    LineSizes sizes;
    ASSERT_EQ(dct::ownsDCTGetSize_32f(c.length, sizes), zubOk);
    EXPECT_EQ(dct::classOf(c.length), c.lengthClass);
    if (c.spec == 0) continue;
    EXPECT_EQ(sizes.spec.value(), c.spec);
    EXPECT_EQ(sizes.init.value(), c.init);
    EXPECT_EQ(sizes.work.value(), c.work);
  }
  // The upper limit depends on the length: the power of two 2^27 passes, while 2^25 + 1 is already
  // refused.
  LineSizes sizes;
  EXPECT_EQ(dct::ownsDCTGetSize_32f(0, sizes), zubErrSize);
  EXPECT_EQ(dct::ownsDCTGetSize_32f(Index{1} << 28, sizes), zubErrSize);
  EXPECT_EQ(dct::ownsDCTGetSize_32f(Index{1} << 27, sizes), zubOk);
  EXPECT_EQ(dct::ownsDCTGetSize_32f(33554433, sizes), zubErrSize);
  const dct::ChirpLengths lengths[] = {dct::chirpLengthsOf(36), dct::chirpLengthsOf(37),
                                       dct::chirpLengthsOf(50)};
  // An even length is halved for the complex transform. A chirp convolution of m points needs a
  // power of two of at least 2 m - 1, so 18 points need 35 and get 64.
  EXPECT_EQ(lengths[0].complex, 18);
  EXPECT_EQ(lengths[0].convolution, 64);
  EXPECT_EQ(lengths[1].convolution, 128);
  EXPECT_EQ(lengths[2].complex, 25);
}

TEST(Line, ChecksAndDirections) {
  const Line forward(Direction::forward, 36), inverse(Direction::inverse, 36);
  f32 x[36] = {};
  u8* const work = forward.work->data();
  // The record remembers its direction, and the other transform refuses it even when all other
  // arguments are good.
  EXPECT_EQ(dct::ownsDCTInv_32f(x, x, forward.record, work), zubErrSpecMismatch);
  EXPECT_EQ(dct::ownsDCTFwd_32f(x, x, inverse.record, work), zubErrSpecMismatch);
  EXPECT_EQ(dct::ownsDCTFwd_32f(x, x, nullptr, work), zubErrNullPtr);
  EXPECT_EQ(dct::ownsDCTFwd_32f(nullptr, x, forward.record, work), zubErrNullPtr);
  EXPECT_EQ(dct::ownsDCTFwd_32f(x, x, forward.record, nullptr), zubErrNullPtr);
  // The chirp's filter is transformed in the initialisation buffer, so Init needs one.
  LineSizes sizes;
  ASSERT_EQ(dct::ownsDCTGetSize_32f(36, sizes), zubOk);
  const GuardedBuffer spec(sizes.spec.value());
  const LineSpec* record = nullptr;
  EXPECT_EQ(dct::ownsDCTInit_32f(Direction::forward, &record, 36, 0, spec.data(), nullptr),
            zubErrNullPtr);
  // A failed Init leaves the caller's pointer as it was.
  EXPECT_EQ(record, nullptr);
  EXPECT_EQ(dct::ownsDCTInit_32f(Direction::forward, nullptr, 36, 0, spec.data(), nullptr),
            zubErrNullPtr);
  // The length is checked before the buffers, so zero wins over two null pointers.
  EXPECT_EQ(dct::ownsDCTInit_32f(Direction::forward, &record, 0, 0, nullptr, nullptr), zubErrSize);
}

}  // namespace
}  // namespace zub::test
