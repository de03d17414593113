/*
 * Checks products and conversions of two-dimensional spectra, held either in a packed real form or
 * as full complex images, against values worked out term by term. termOf reads a term of the whole
 * spectrum out of a packed image and packedFrom goes the other way, so expectations are formed on
 * plain complex numbers and compared in whichever form a call writes. The tables group related
 * functions so that one test body serves several channel layouts. The remaining tests pin awkward
 * float values, the sign of zero and the order in which bad arguments are reported.
 */
#include "zubip/spectrum.h"

#include <climits>

#include "../fourier/definition.hpp"
#include "support/test_image.hpp"

namespace zub::test {
namespace {

// Odd, even and unit lengths are mixed because the packed form has a second real column only for
// an even width, and a lone value in the last row of such a column only for an even height.
const std::vector<Size> sizes = {{1, 1}, {2, 2},  {1, 3},  {3, 1},  {4, 4},
                                 {5, 5}, {12, 3}, {19, 2}, {133, 4}};

f32c* complexData(const TestImage<f32>& image) { return image.view().as<f32c>().data; }

/// Term (k, m) of the whole spectrum that channel c of a packed image stands for.
Complex termOf(const TestImage<f32>& packed, Index k, Index m, int c) {
  const Index width = packed.width(), height = packed.height();
  // Column 0, and column width / 2 of an even width, mirror onto themselves, so their terms are
  // packed down one image column instead of two.
  const bool isRealColumn = k == 0 || 2 * k == width;
  // Terms of the redundant half are the conjugates of their stored partners. In a 4 by 4 spectrum,
  // term (3, 1) comes from (1, 3) and term (0, 3) from (0, 1). The modulo keeps index 0 in place,
  // and the partner is a stored term, so the recursion is one call deep.
  if (isRealColumn ? 2 * m > height : 2 * k > width) {
    return std::conj(termOf(packed, (width - k) % width, (height - m) % height, c));
  }
  if (!isRealColumn) return {packed(2 * k - 1, m, c), packed(2 * k, m, c)};
  const Index x = k == 0 ? 0 : width - 1;
  // Rows 0 and height / 2 of a real column hold purely real terms and take one value each. With
  // height 4, m = 2 is read from row 3 and m = 1 from rows 1 and 2.
  if (m == 0 || 2 * m == height) return packed(x, m == 0 ? 0 : height - 1, c);
  return {packed(x, 2 * m - 1, c), packed(x, 2 * m, c)};
}

/// The packed form of the spectrum term(k, m, c).
auto packedFrom(Size size, int channels, const std::function<Complex(Index, Index, int)>& term) {
  std::vector<std::vector<Complex>> spectra(channels);
  for (int c = 0; c < channels; ++c) {
    for (Index i = 0; i < size.width * size.height; ++i)
      spectra[c].push_back(term(i % size.width, i / size.width, c));
  }
  // The capture is by value, so the returned function keeps the spectra after this call ends.
  return [=](Index x, Index y, int c) { return packedAt(spectra[c], size, x, y); };
}

const struct {
  std::string_view name;
  decltype(zubiMulPack_32f_C1R)* call;
  decltype(zubiMulPack_32f_C1IR)* callInPlace;
} products[] = {
    {NAMED(zubiMulPack_32f_C1R), zubiMulPack_32f_C1IR},
    {NAMED(zubiMulPack_32f_C3R), zubiMulPack_32f_C3IR},
    {NAMED(zubiMulPack_32f_C4R), zubiMulPack_32f_C4IR},
    {NAMED(zubiMulPack_32f_AC4R), zubiMulPack_32f_AC4IR},
    {NAMED(zubiMulPackConj_32f_C1R), zubiMulPackConj_32f_C1IR},
    {NAMED(zubiMulPackConj_32f_C3R), zubiMulPackConj_32f_C3IR},
    {NAMED(zubiMulPackConj_32f_C4R), zubiMulPackConj_32f_C4IR},
    {NAMED(zubiMulPackConj_32f_AC4R), zubiMulPackConj_32f_AC4IR},
};

TEST(Spectrum, Products) {
  for (const auto& f : products) {
    SCOPED_TRACE(f.name);
    const Channels channels = channelsOf(f.name);
    const bool conjugates = f.name.starts_with("zubiMulPackConj");
    // Expects a times b, or a times the conjugate of b, in the colour channels; channels past them
    // must still hold what before holds.
    const auto expectProduct = [&](const TestImage<f32>& a, const TestImage<f32>& b,
                                   const TestImage<f32>& before, const TestImage<f32>& dst) {
      const auto product = packedFrom(a.size(), channels.count, [&](Index k, Index m, int c) {
        return termOf(a, k, m, c) *
               (conjugates ? std::conj(termOf(b, k, m, c)) : termOf(b, k, m, c));
      });
      EXPECT_TRUE(matchesWithin(0.2, dst, [&](Index x, Index y, int c) {
        return c < channels.colours ? product(x, y, c) : before(x, y, c);
      }));
    };
    sweep(Steps::positive, sizes, [&](const Shape& shape) {
      const TestImage<f32> a(shape, channels.count), b(shape, channels.count);
      const TestImage<f32> dst = b, second = b, square = a;
      // The conjugate falls on the second operand, here a. The in-place call takes a first and
      // overwrites its second operand, so there it falls on b.
      ASSERT_EQ(f.call(b.data(), b.step(), a.data(), a.step(), dst.data(), dst.step(), shape.size),
                zubOk);
      expectProduct(b, a, b, dst);
      ASSERT_EQ(f.callInPlace(a.data(), a.step(), second.data(), second.step(), shape.size), zubOk);
      expectProduct(a, b, b, second);
      // Source and destination coincide, so both parts of a term have to be read before either is
      // written.
      f.callInPlace(square.data(), square.step(), square.data(), square.step(), shape.size);
      expectProduct(a, a, a, square);
    });
    f32 pixel[4] = {};
    // These pin the order of the checks for products: a null pointer is reported ahead of a zero
    // step, and a zero step ahead of an empty size.
    EXPECT_EQ(f.call(pixel, 0, nullptr, 4, pixel, 4, {1, 1}), zubErrNullPtr);
    EXPECT_EQ(f.call(pixel, 4, pixel, 4, pixel, 0, {0, 1}), zubErrStep);
    EXPECT_EQ(f.callInPlace(pixel, 4, pixel, 4, {1, 0}), zubErrSize);
  }
}

// Magnitude and phase functions share a type, so swapping two initialisers below would still
// compile; only their order tells them apart.
const struct {
  int channels;
  decltype(zubiMagnitude_32fc32f_C1R)*magnitude, *phase;
  decltype(zubiPolarToCart_32fc_C1R)* toCartesian;
  decltype(zubiMagnitudePack_32f_C1R)*packedMagnitude, *packedPhase;
  decltype(zubiCplxExtendToPack_32fc32f_C1R)* pack;
} conversions[] = {
    {1, zubiMagnitude_32fc32f_C1R, zubiPhase_32fc32f_C1R, zubiPolarToCart_32fc_C1R,
     zubiMagnitudePack_32f_C1R, zubiPhasePack_32f_C1R, zubiCplxExtendToPack_32fc32f_C1R},
    {3, zubiMagnitude_32fc32f_C3R, zubiPhase_32fc32f_C3R, zubiPolarToCart_32fc_C3R,
     zubiMagnitudePack_32f_C3R, zubiPhasePack_32f_C3R, zubiCplxExtendToPack_32fc32f_C3R},
};

TEST(Spectrum, Conversions) {
  for (const auto& f : conversions) {
    sweep(Steps::positive, sizes, [&](const Shape& shape) {
      const Roi roi = shape.size;
      const TestImage<f32> packed(shape, f.channels), dst(shape, f.channels);
      const auto magnitude = [&](Index k, Index m, int c) {
        return std::abs(termOf(packed, k, m, c));
      };
      const auto phase = [&](Index k, Index m, int c) { return std::arg(termOf(packed, k, m, c)); };
      // A complex channel takes two floats, hence twice the channels: part 5 is the imaginary part
      // of channel 2.
      TestImage<f32> whole(shape, 2 * f.channels), back = whole;
      whole.generate([&](Index k, Index m, int part) {
        const Complex term = termOf(packed, k, m, part / 2);
        return part % 2 == 0 ? term.real() : term.imag();
      });

      ASSERT_EQ(f.magnitude(complexData(whole), whole.step(), dst.data(), dst.step(), roi), zubOk);
      EXPECT_TRUE(matchesWithin(5e-4, dst, magnitude));
      ASSERT_EQ(f.phase(complexData(whole), whole.step(), dst.data(), dst.step(), roi), zubOk);
      EXPECT_TRUE(matchesWithin(1e-6, dst, phase));

      // The size from the magnitude query also has to be enough for the phase call that reuses
      // this buffer.
      int size;
      ASSERT_EQ(zubiMagnitudePackGetBufferSize_32f(f.channels, roi, &size), zubOk);
      const GuardedBuffer buffer(size, Edge::front, 1);
      ASSERT_EQ(f.packedMagnitude(packed.data(), packed.step(), dst.data(), dst.step(), roi,
                                  buffer.data()),
                zubOk);
      EXPECT_TRUE(matchesWithin(5e-4, dst, magnitude));
      ASSERT_EQ(
          f.packedPhase(packed.data(), packed.step(), dst.data(), dst.step(), roi, buffer.data()),
          zubOk);
      EXPECT_TRUE(matchesWithin(1e-6, dst, phase));

      ASSERT_EQ(f.pack(complexData(whole), whole.step(), roi, dst.data(), dst.step()), zubOk);
      // Every term of whole was taken from packed without rounding, so the way back is compared
      // without a tolerance.
      EXPECT_TRUE(matches(dst, packed));
      if (f.channels == 1) {
        ASSERT_EQ(zubiPackToCplxExtend_32f32fc_C1R(packed.data(), roi, packed.step(),
                                                   complexData(back), back.step()),
                  zubOk);
        EXPECT_TRUE(matches(back, whole));
      }

      // One image of double height carries both inputs, magnitudes in the upper half and phases
      // below, so the two sources can share a step.
      TestImage<f32> polar(shape.resized({roi.width, 2 * roi.height}), f.channels);
      polar.generate([&](Index k, Index y, int c) {
        return y < roi.height ? magnitude(k, y, c) : phase(k, y - roi.height, c);
      });
      ASSERT_EQ(f.toCartesian(polar.data(), polar.address(0, roi.height), polar.step(), roi,
                              complexData(back), back.step()),
                zubOk);
      EXPECT_TRUE(matchesWithin(1e-3, back, whole));
    });
  }
}

TEST(Spectrum, OneAwkwardSumMakesItsGroupExact) {
  // In single precision the square of 1e-20 is subnormal and that of 1e30 overflows to infinity,
  // and the result must follow the plain formula even there.
  for (const f32 awkward : {0.0f, 1e-20f, 1e30f, NAN}) {
    TestImage<f32> src({{13, 1}}, 2), dst({{13, 1}});
    // Pixels 7 and 8 lie on either side of a boundary between groups of four or of eight, and the
    // zero tolerance holds for their neighbours too.
    for (Index x : {7, 8}) {
      src.set(x, 0, 0, awkward);
      src.set(x, 0, 1, 0);
    }
    ASSERT_EQ(zubiMagnitude_32fc32f_C1R(complexData(src), 1, dst.data(), 1, src.size()), zubOk);
    EXPECT_TRUE(matchesWithin(0, dst, [&](Index x, Index, int) {
      return std::sqrt(src(x, 0, 0) * src(x, 0, 0) + src(x, 0, 1) * src(x, 0, 1));
    }));
  }
}

TEST(Spectrum, SignsOfZeroDecideThePhase) {
  const f32 pi = std::numbers::pi_v<f32>, packed[] = {-0.0f, -1, -0.0f};
  f32 phases[3];
  u8 buffer[88];
  ASSERT_EQ(zubiPhasePack_32f_C1R(packed, 12, phases, 12, {3, 1}, buffer), zubOk);
  // The first term is real and its missing imaginary part counts as +0, so -0 gives pi. The second
  // is (-1, -0), which gives -pi, and the third is its conjugate (-1, +0), which gives pi.
  EXPECT_EQ(std::to_array(phases), (std::array{pi, -pi, pi}));
}

// Unlike the products, the conversions report an empty size ahead of a bad step. The buffer
// queries check the pointer, then the size, then the channel count.
TEST(Spectrum, ConversionsCheckInOrder) {
  f32 real[1] = {};
  f32c complex[1] = {};
  u8 buffer[1];
  int size = 0;
  EXPECT_EQ(zubiPolarToCart_32fc_C1R(real, nullptr, 0, {0, 1}, complex, 0), zubErrNullPtr);
  EXPECT_EQ(zubiMagnitude_32fc32f_C3R(complex, 0, real, 0, {0, 1}), zubErrSize);
  EXPECT_EQ(zubiPackToCplxExtend_32f32fc_C1R(real, {1, 1}, 0, complex, 8), zubErrStep);
  EXPECT_EQ(zubiCplxExtendToPack_32fc32f_C1R(complex, 8, {1, 1}, real, 0), zubErrStep);
  EXPECT_EQ(zubiPhasePack_32f_C1R(real, 4, real, 4, {0, 1}, nullptr), zubErrNullPtr);
  EXPECT_EQ(zubiPhasePack_32f_C1R(real, 0, real, 0, {1, 0}, buffer), zubErrSize);
  EXPECT_EQ(zubiPhasePackGetBufferSize_32f(2, {0, 1}, nullptr), zubErrNullPtr);
  EXPECT_EQ(zubiPhasePackGetBufferSize_32f(2, {0, 1}, &size), zubErrSize);
  EXPECT_EQ(zubiPhasePackGetBufferSize_32f(2, {1, 1}, &size), zubErrNumChannels);
  EXPECT_EQ(zubiPhasePackGetBufferSize_32f(1, {INT_MAX / 8, 1}, &size), zubErrTooBig);
  // A refused query leaves the result as it was.
  EXPECT_EQ(size, 0);
  // The query accepts a height of 0, although the conversion itself refuses it above.
  EXPECT_EQ(zubiPhasePackGetBufferSize_32f(3, {2, 0}, &size), zubOk);
  EXPECT_EQ(size, 112);
}

}  // namespace
}  // namespace zub::test
