/*
 * Checks image products, both image by image and image by constant, in two families: those divided
 * by a power of two and those normalised by the highest value of the type. The export lists feed
 * shared helpers from binary_definition.hpp, which compare results with product or
 * normalisedProduct and check the order in which bad arguments are reported. Single tests cover
 * what a random sweep could miss: all pairs of bytes, ties at large scale factors, 64-bit sizes
 * and the bits of alpha.
 */
#include "zubip/mul.h"

#include "binary_definition.hpp"

namespace zub::test {
namespace {

// Image pairs come first, then the constant forms, each with an _L variant. MatchesAllBytePairs
// uses entry 0, so the plain C1 export must stay in front.
const std::vector<BinaryExport<u8>> mul8u = {
    {NAMED(zubiMul_8u_C1RSfs)},     {NAMED(zubiMul_8u_C1RSfs_L)},    {NAMED(zubiMul_8u_C3RSfs)},
    {NAMED(zubiMul_8u_C3RSfs_L)},   {NAMED(zubiMul_8u_C4RSfs)},      {NAMED(zubiMul_8u_C4RSfs_L)},
    {NAMED(zubiMul_8u_AC4RSfs)},    {NAMED(zubiMul_8u_AC4RSfs_L)},   {NAMED(zubiMul_8u_C1IRSfs)},
    {NAMED(zubiMul_8u_C1IRSfs_L)},  {NAMED(zubiMul_8u_C3IRSfs)},     {NAMED(zubiMul_8u_C3IRSfs_L)},
    {NAMED(zubiMul_8u_C4IRSfs)},    {NAMED(zubiMul_8u_C4IRSfs_L)},   {NAMED(zubiMul_8u_AC4IRSfs)},
    {NAMED(zubiMul_8u_AC4IRSfs_L)}, {NAMED(zubiMulC_8u_C1RSfs)},     {NAMED(zubiMulC_8u_C1RSfs_L)},
    {NAMED(zubiMulC_8u_C3RSfs)},    {NAMED(zubiMulC_8u_C3RSfs_L)},   {NAMED(zubiMulC_8u_C4RSfs)},
    {NAMED(zubiMulC_8u_C4RSfs_L)},  {NAMED(zubiMulC_8u_AC4RSfs)},    {NAMED(zubiMulC_8u_AC4RSfs_L)},
    {NAMED(zubiMulC_8u_C1IRSfs)},   {NAMED(zubiMulC_8u_C1IRSfs_L)},  {NAMED(zubiMulC_8u_C3IRSfs)},
    {NAMED(zubiMulC_8u_C3IRSfs_L)}, {NAMED(zubiMulC_8u_C4IRSfs)},    {NAMED(zubiMulC_8u_C4IRSfs_L)},
    {NAMED(zubiMulC_8u_AC4IRSfs)},  {NAMED(zubiMulC_8u_AC4IRSfs_L)},
};

const std::vector<BinaryExport<u16>> mul16u = {
    {NAMED(zubiMul_16u_C1RSfs)},    {NAMED(zubiMul_16u_C1RSfs_L)},
    {NAMED(zubiMul_16u_C3RSfs)},    {NAMED(zubiMul_16u_C3RSfs_L)},
    {NAMED(zubiMul_16u_C4RSfs)},    {NAMED(zubiMul_16u_C4RSfs_L)},
    {NAMED(zubiMul_16u_AC4RSfs)},   {NAMED(zubiMul_16u_AC4RSfs_L)},
    {NAMED(zubiMul_16u_C1IRSfs)},   {NAMED(zubiMul_16u_C1IRSfs_L)},
    {NAMED(zubiMul_16u_C3IRSfs)},   {NAMED(zubiMul_16u_C3IRSfs_L)},
    {NAMED(zubiMul_16u_C4IRSfs)},   {NAMED(zubiMul_16u_C4IRSfs_L)},
    {NAMED(zubiMul_16u_AC4IRSfs)},  {NAMED(zubiMul_16u_AC4IRSfs_L)},
    {NAMED(zubiMulC_16u_C1RSfs)},   {NAMED(zubiMulC_16u_C1RSfs_L)},
    {NAMED(zubiMulC_16u_C3RSfs)},   {NAMED(zubiMulC_16u_C3RSfs_L)},
    {NAMED(zubiMulC_16u_C4RSfs)},   {NAMED(zubiMulC_16u_C4RSfs_L)},
    {NAMED(zubiMulC_16u_AC4RSfs)},  {NAMED(zubiMulC_16u_AC4RSfs_L)},
    {NAMED(zubiMulC_16u_C1IRSfs)},  {NAMED(zubiMulC_16u_C1IRSfs_L)},
    {NAMED(zubiMulC_16u_C3IRSfs)},  {NAMED(zubiMulC_16u_C3IRSfs_L)},
    {NAMED(zubiMulC_16u_C4IRSfs)},  {NAMED(zubiMulC_16u_C4IRSfs_L)},
    {NAMED(zubiMulC_16u_AC4IRSfs)}, {NAMED(zubiMulC_16u_AC4IRSfs_L)},
};

const std::vector<BinaryExport<s16>> mul16s = {
    {NAMED(zubiMul_16s_C1RSfs)},    {NAMED(zubiMul_16s_C1RSfs_L)},
    {NAMED(zubiMul_16s_C3RSfs)},    {NAMED(zubiMul_16s_C3RSfs_L)},
    {NAMED(zubiMul_16s_C4RSfs)},    {NAMED(zubiMul_16s_C4RSfs_L)},
    {NAMED(zubiMul_16s_AC4RSfs)},   {NAMED(zubiMul_16s_AC4RSfs_L)},
    {NAMED(zubiMul_16s_C1IRSfs)},   {NAMED(zubiMul_16s_C1IRSfs_L)},
    {NAMED(zubiMul_16s_C3IRSfs)},   {NAMED(zubiMul_16s_C3IRSfs_L)},
    {NAMED(zubiMul_16s_C4IRSfs)},   {NAMED(zubiMul_16s_C4IRSfs_L)},
    {NAMED(zubiMul_16s_AC4IRSfs)},  {NAMED(zubiMul_16s_AC4IRSfs_L)},
    {NAMED(zubiMulC_16s_C1RSfs)},   {NAMED(zubiMulC_16s_C1RSfs_L)},
    {NAMED(zubiMulC_16s_C3RSfs)},   {NAMED(zubiMulC_16s_C3RSfs_L)},
    {NAMED(zubiMulC_16s_C4RSfs)},   {NAMED(zubiMulC_16s_C4RSfs_L)},
    {NAMED(zubiMulC_16s_AC4RSfs)},  {NAMED(zubiMulC_16s_AC4RSfs_L)},
    {NAMED(zubiMulC_16s_C1IRSfs)},  {NAMED(zubiMulC_16s_C1IRSfs_L)},
    {NAMED(zubiMulC_16s_C3IRSfs)},  {NAMED(zubiMulC_16s_C3IRSfs_L)},
    {NAMED(zubiMulC_16s_C4IRSfs)},  {NAMED(zubiMulC_16s_C4IRSfs_L)},
    {NAMED(zubiMulC_16s_AC4IRSfs)}, {NAMED(zubiMulC_16s_AC4IRSfs_L)},
};

const std::vector<BinaryExport<f32>> mul32f = {
    {NAMED(zubiMul_32f_C1R)},     {NAMED(zubiMul_32f_C1R_L)},    {NAMED(zubiMul_32f_C3R)},
    {NAMED(zubiMul_32f_C3R_L)},   {NAMED(zubiMul_32f_C4R)},      {NAMED(zubiMul_32f_C4R_L)},
    {NAMED(zubiMul_32f_AC4R)},    {NAMED(zubiMul_32f_AC4R_L)},   {NAMED(zubiMul_32f_C1IR)},
    {NAMED(zubiMul_32f_C1IR_L)},  {NAMED(zubiMul_32f_C3IR)},     {NAMED(zubiMul_32f_C3IR_L)},
    {NAMED(zubiMul_32f_C4IR)},    {NAMED(zubiMul_32f_C4IR_L)},   {NAMED(zubiMul_32f_AC4IR)},
    {NAMED(zubiMul_32f_AC4IR_L)}, {NAMED(zubiMulC_32f_C1R)},     {NAMED(zubiMulC_32f_C1R_L)},
    {NAMED(zubiMulC_32f_C3R)},    {NAMED(zubiMulC_32f_C3R_L)},   {NAMED(zubiMulC_32f_C4R)},
    {NAMED(zubiMulC_32f_C4R_L)},  {NAMED(zubiMulC_32f_AC4R)},    {NAMED(zubiMulC_32f_AC4R_L)},
    {NAMED(zubiMulC_32f_C1IR)},   {NAMED(zubiMulC_32f_C1IR_L)},  {NAMED(zubiMulC_32f_C3IR)},
    {NAMED(zubiMulC_32f_C3IR_L)}, {NAMED(zubiMulC_32f_C4IR)},    {NAMED(zubiMulC_32f_C4IR_L)},
    {NAMED(zubiMulC_32f_AC4IR)},  {NAMED(zubiMulC_32f_AC4IR_L)},
};

// These exports have neither a scale factor nor _L variants. Entry 0 again serves the test of all
// byte pairs.
const std::vector<BinaryExport<u8>> normalised8u = {
    {NAMED(zubiMulScale_8u_C1R)},    {NAMED(zubiMulScale_8u_C3R)},   {NAMED(zubiMulScale_8u_C4R)},
    {NAMED(zubiMulScale_8u_AC4R)},   {NAMED(zubiMulScale_8u_C1IR)},  {NAMED(zubiMulScale_8u_C3IR)},
    {NAMED(zubiMulScale_8u_C4IR)},   {NAMED(zubiMulScale_8u_AC4IR)}, {NAMED(zubiMulCScale_8u_C1R)},
    {NAMED(zubiMulCScale_8u_C3R)},   {NAMED(zubiMulCScale_8u_C4R)},  {NAMED(zubiMulCScale_8u_AC4R)},
    {NAMED(zubiMulCScale_8u_C1IR)},  {NAMED(zubiMulCScale_8u_C3IR)}, {NAMED(zubiMulCScale_8u_C4IR)},
    {NAMED(zubiMulCScale_8u_AC4IR)},
};

const std::vector<BinaryExport<u16>> normalised16u = {
    {NAMED(zubiMulScale_16u_C1R)},   {NAMED(zubiMulScale_16u_C3R)},
    {NAMED(zubiMulScale_16u_C4R)},   {NAMED(zubiMulScale_16u_AC4R)},
    {NAMED(zubiMulScale_16u_C1IR)},  {NAMED(zubiMulScale_16u_C3IR)},
    {NAMED(zubiMulScale_16u_C4IR)},  {NAMED(zubiMulScale_16u_AC4IR)},
    {NAMED(zubiMulCScale_16u_C1R)},  {NAMED(zubiMulCScale_16u_C3R)},
    {NAMED(zubiMulCScale_16u_C4R)},  {NAMED(zubiMulCScale_16u_AC4R)},
    {NAMED(zubiMulCScale_16u_C1IR)}, {NAMED(zubiMulCScale_16u_C3IR)},
    {NAMED(zubiMulCScale_16u_C4IR)}, {NAMED(zubiMulCScale_16u_AC4IR)},
};

// Starting with 1.0L makes the whole product long double. In int, 65535 * 65535 = 4294836225 would
// overflow.
template <class T>
T product(T a, T b, int scaleFactor) {
  return scaled<T>(1.0L * a * b, scaleFactor);
}

// The division truncates: for u8, 200 * 200 / 255 = 156.86 gives 156. Multiplying by the highest
// value returns the other factor, and no result exceeds the type. The braces around a accept only
// unsigned types, since a signed one would be a narrowing conversion. The unused parameter gives
// it the same signature as product.
template <class T>
T normalisedProduct(T a, T b, int /*scaleFactor*/) {
  return T(u64{a} * b / highestOf<T>);
}

template <class T>
void expectProducts(const BinaryExports<T>& exports) {
  for (const auto& function : exports) {
    // A product doesn't depend on the order of its factors, so one definition serves both the
    // image and the constant forms; the subtraction tests have to tell them apart.
    expectEverywhere<T>(function, Steps::any, product<T>);
    expectCheckOrder(function, TestedFirst::width);
  }
}

TEST(Mul, Matches8u) { expectProducts(mul8u); }
TEST(Mul, Matches16u) { expectProducts(mul16u); }
TEST(Mul, Matches16s) { expectProducts(mul16s); }
TEST(Mul, Matches32f) { expectProducts(mul32f); }

TEST(Mul, MatchesAllBytePairs) {
  // The largest product is 65025. Factor 1 still leaves 32512, far beyond a byte, 9 leaves 127, 10
  // leaves 63.5, a tie, and 16 leaves 0.99, so both saturation and fading to 0 or 1 are covered.
  for (int scaleFactor : {1, 9, 10, 16}) expectAllBytePairs(mul8u[0], scaleFactor, product<u8>);
  expectAllBytePairs(normalised8u[0], 0, normalisedProduct<u8>);
}

TEST(Mul, TellsATieFromItsNeighbourAtLargeScaleFactors) {
  // 2^17, 2^17 + 1 and 3 * 2^17.
  const TestImage<u16> a({{3, 1}}, 1, {512, 43691, 512}), b({{3, 1}}, 1, {256, 3, 768});
  // Divided by 2^18 the products are 0.5, a hair above 0.5, and 1.5. Ties go to even, giving 0 and
  // 2, while 131073 must round up to 1; losing its last bit would turn it into a tie. The steps
  // can be 0 because there is one row.
  ASSERT_EQ(zubiMul_16u_C1IRSfs(a.data(), 0, b.data(), 0, b.size(), 18), zubOk);
  EXPECT_TRUE(matches(b, TestImage<u16>({{3, 1}}, 1, {0, 1, 2})));
}

TEST(Mul, LargeFormsCheckAll64Bits) {
  constexpr s64 huge = s64{1} << 32;
  u8 pixel = 1;
  // The area is -2500000000, whose low 32 bits read as 1794967296. A check on a 32-bit product
  // would therefore see a positive size.
  EXPECT_EQ(zubiMul_8u_C1IRSfs_L(&pixel, 1, &pixel, 1, {-50000, 50000}, 0), zubErrSize);
  // A step of 2^32 would become 0 if cut to 32 bits. With a zero width as well, the null pointer
  // must still be the error reported.
  EXPECT_EQ(zubiMulC_8u_C1IRSfs_L(1, nullptr, huge, {0, 1}, 0), zubErrNullPtr);
}

TEST(Mul, AlphaKeepsItsBits) {
  // This pattern is a signalling NaN. Arithmetic on it would set its quiet bit, so the alpha has
  // to be left out of the multiplication rather than multiplied and restored by value.
  const f32 signalling = std::bit_cast<f32>(0x7F800001), values[] = {2, 2, 2, 2};
  const TestImage<f32> image({{1, 1}}, 4, {1, 2, 3, signalling});
  ASSERT_EQ(zubiMulC_32f_AC4IR(values, image.data(), 0, image.size()), zubOk);
  // Doubles the colours a second time, now reading the four values as a one-pixel image: 1, 2, 3
  // become 4, 8, 12.
  ASSERT_EQ(zubiMul_32f_AC4IR(values, 0, image.data(), 0, image.size()), zubOk);
  EXPECT_TRUE(matches(image, TestImage<f32>({{1, 1}}, 4, {4, 8, 12, signalling})));
}

template <class T>
void expectNormalisedProducts(const BinaryExports<T>& exports) {
  for (const auto& function : exports) {
    // expectDefinition takes a function of two pixels, so the lambda fills in the scale factor
    // that normalisedProduct ignores.
    function.expectDefinition(Steps::positive, 0,
                              [](T a, T b) { return normalisedProduct(a, b, 0); });
    expectCheckOrder(function, TestedFirst::size);
    // The exports differ in whether size or pointer is checked first, so each is probed with both
    // errors at once. One that puts size ahead of a null destination must also put it ahead of a
    // zero step.
    const bool sizeFirst = function.statusWithNullDestination({0, 1}) == zubErrSize;
    // With a valid size the zero step is the only error left, whatever the order of checks.
    EXPECT_EQ(statusWithZeroStep(function, {1, 1}), zubErrStep) << function.name;
    EXPECT_EQ(statusWithZeroStep(function, {0, 1}), sizeFirst ? zubErrSize : zubErrStep)
        << function.name;
  }
}

TEST(MulScale, Matches8u) { expectNormalisedProducts(normalised8u); }
TEST(MulScale, Matches16u) { expectNormalisedProducts(normalised16u); }

}  // namespace
}  // namespace zub::test
