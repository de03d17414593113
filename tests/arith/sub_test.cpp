/*
 * Checks image differences, between two images and between an image and constants. The export
 * lists go through expectDifferences, which hands each export to the shared helpers of
 * binary_definition.hpp with a definition suited to its operand order, and then checks the order
 * of argument errors. The other tests cover sizes and steps beyond 32 bits, a row with more
 * elements than an int can count, and an alpha channel whose bits must not change.
 */
#include "zubip/sub.h"

#include "binary_definition.hpp"

namespace zub::test {
namespace {

// Each list holds the image pairs and then the SubC constant forms, out of place and in place,
// each followed by its _L variant. Entries from both halves can share a list because
// expectDifferences asks each one whether it takes a constant.
const std::vector<BinaryExport<u8>> sub8u = {
    {NAMED(zubiSub_8u_C1RSfs)},     {NAMED(zubiSub_8u_C1RSfs_L)},    {NAMED(zubiSub_8u_C3RSfs)},
    {NAMED(zubiSub_8u_C3RSfs_L)},   {NAMED(zubiSub_8u_C4RSfs)},      {NAMED(zubiSub_8u_C4RSfs_L)},
    {NAMED(zubiSub_8u_AC4RSfs)},    {NAMED(zubiSub_8u_AC4RSfs_L)},   {NAMED(zubiSub_8u_C1IRSfs)},
    {NAMED(zubiSub_8u_C1IRSfs_L)},  {NAMED(zubiSub_8u_C3IRSfs)},     {NAMED(zubiSub_8u_C3IRSfs_L)},
    {NAMED(zubiSub_8u_C4IRSfs)},    {NAMED(zubiSub_8u_C4IRSfs_L)},   {NAMED(zubiSub_8u_AC4IRSfs)},
    {NAMED(zubiSub_8u_AC4IRSfs_L)}, {NAMED(zubiSubC_8u_C1RSfs)},     {NAMED(zubiSubC_8u_C1RSfs_L)},
    {NAMED(zubiSubC_8u_C3RSfs)},    {NAMED(zubiSubC_8u_C3RSfs_L)},   {NAMED(zubiSubC_8u_C4RSfs)},
    {NAMED(zubiSubC_8u_C4RSfs_L)},  {NAMED(zubiSubC_8u_AC4RSfs)},    {NAMED(zubiSubC_8u_AC4RSfs_L)},
    {NAMED(zubiSubC_8u_C1IRSfs)},   {NAMED(zubiSubC_8u_C1IRSfs_L)},  {NAMED(zubiSubC_8u_C3IRSfs)},
    {NAMED(zubiSubC_8u_C3IRSfs_L)}, {NAMED(zubiSubC_8u_C4IRSfs)},    {NAMED(zubiSubC_8u_C4IRSfs_L)},
    {NAMED(zubiSubC_8u_AC4IRSfs)},  {NAMED(zubiSubC_8u_AC4IRSfs_L)},
};

const std::vector<BinaryExport<u16>> sub16u = {
    {NAMED(zubiSub_16u_C1RSfs)},    {NAMED(zubiSub_16u_C1RSfs_L)},
    {NAMED(zubiSub_16u_C3RSfs)},    {NAMED(zubiSub_16u_C3RSfs_L)},
    {NAMED(zubiSub_16u_C4RSfs)},    {NAMED(zubiSub_16u_C4RSfs_L)},
    {NAMED(zubiSub_16u_AC4RSfs)},   {NAMED(zubiSub_16u_AC4RSfs_L)},
    {NAMED(zubiSub_16u_C1IRSfs)},   {NAMED(zubiSub_16u_C1IRSfs_L)},
    {NAMED(zubiSub_16u_C3IRSfs)},   {NAMED(zubiSub_16u_C3IRSfs_L)},
    {NAMED(zubiSub_16u_C4IRSfs)},   {NAMED(zubiSub_16u_C4IRSfs_L)},
    {NAMED(zubiSub_16u_AC4IRSfs)},  {NAMED(zubiSub_16u_AC4IRSfs_L)},
    {NAMED(zubiSubC_16u_C1RSfs)},   {NAMED(zubiSubC_16u_C1RSfs_L)},
    {NAMED(zubiSubC_16u_C3RSfs)},   {NAMED(zubiSubC_16u_C3RSfs_L)},
    {NAMED(zubiSubC_16u_C4RSfs)},   {NAMED(zubiSubC_16u_C4RSfs_L)},
    {NAMED(zubiSubC_16u_AC4RSfs)},  {NAMED(zubiSubC_16u_AC4RSfs_L)},
    {NAMED(zubiSubC_16u_C1IRSfs)},  {NAMED(zubiSubC_16u_C1IRSfs_L)},
    {NAMED(zubiSubC_16u_C3IRSfs)},  {NAMED(zubiSubC_16u_C3IRSfs_L)},
    {NAMED(zubiSubC_16u_C4IRSfs)},  {NAMED(zubiSubC_16u_C4IRSfs_L)},
    {NAMED(zubiSubC_16u_AC4IRSfs)}, {NAMED(zubiSubC_16u_AC4IRSfs_L)},
};

const std::vector<BinaryExport<s16>> sub16s = {
    {NAMED(zubiSub_16s_C1RSfs)},    {NAMED(zubiSub_16s_C1RSfs_L)},
    {NAMED(zubiSub_16s_C3RSfs)},    {NAMED(zubiSub_16s_C3RSfs_L)},
    {NAMED(zubiSub_16s_C4RSfs)},    {NAMED(zubiSub_16s_C4RSfs_L)},
    {NAMED(zubiSub_16s_AC4RSfs)},   {NAMED(zubiSub_16s_AC4RSfs_L)},
    {NAMED(zubiSub_16s_C1IRSfs)},   {NAMED(zubiSub_16s_C1IRSfs_L)},
    {NAMED(zubiSub_16s_C3IRSfs)},   {NAMED(zubiSub_16s_C3IRSfs_L)},
    {NAMED(zubiSub_16s_C4IRSfs)},   {NAMED(zubiSub_16s_C4IRSfs_L)},
    {NAMED(zubiSub_16s_AC4IRSfs)},  {NAMED(zubiSub_16s_AC4IRSfs_L)},
    {NAMED(zubiSubC_16s_C1RSfs)},   {NAMED(zubiSubC_16s_C1RSfs_L)},
    {NAMED(zubiSubC_16s_C3RSfs)},   {NAMED(zubiSubC_16s_C3RSfs_L)},
    {NAMED(zubiSubC_16s_C4RSfs)},   {NAMED(zubiSubC_16s_C4RSfs_L)},
    {NAMED(zubiSubC_16s_AC4RSfs)},  {NAMED(zubiSubC_16s_AC4RSfs_L)},
    {NAMED(zubiSubC_16s_C1IRSfs)},  {NAMED(zubiSubC_16s_C1IRSfs_L)},
    {NAMED(zubiSubC_16s_C3IRSfs)},  {NAMED(zubiSubC_16s_C3IRSfs_L)},
    {NAMED(zubiSubC_16s_C4IRSfs)},  {NAMED(zubiSubC_16s_C4IRSfs_L)},
    {NAMED(zubiSubC_16s_AC4IRSfs)}, {NAMED(zubiSubC_16s_AC4IRSfs_L)},
};

const std::vector<BinaryExport<f32>> sub32f = {
    {NAMED(zubiSub_32f_C1R)},     {NAMED(zubiSub_32f_C1R_L)},    {NAMED(zubiSub_32f_C3R)},
    {NAMED(zubiSub_32f_C3R_L)},   {NAMED(zubiSub_32f_C4R)},      {NAMED(zubiSub_32f_C4R_L)},
    {NAMED(zubiSub_32f_AC4R)},    {NAMED(zubiSub_32f_AC4R_L)},   {NAMED(zubiSub_32f_C1IR)},
    {NAMED(zubiSub_32f_C1IR_L)},  {NAMED(zubiSub_32f_C3IR)},     {NAMED(zubiSub_32f_C3IR_L)},
    {NAMED(zubiSub_32f_C4IR)},    {NAMED(zubiSub_32f_C4IR_L)},   {NAMED(zubiSub_32f_AC4IR)},
    {NAMED(zubiSub_32f_AC4IR_L)}, {NAMED(zubiSubC_32f_C1R)},     {NAMED(zubiSubC_32f_C1R_L)},
    {NAMED(zubiSubC_32f_C3R)},    {NAMED(zubiSubC_32f_C3R_L)},   {NAMED(zubiSubC_32f_C4R)},
    {NAMED(zubiSubC_32f_C4R_L)},  {NAMED(zubiSubC_32f_AC4R)},    {NAMED(zubiSubC_32f_AC4R_L)},
    {NAMED(zubiSubC_32f_C1IR)},   {NAMED(zubiSubC_32f_C1IR_L)},  {NAMED(zubiSubC_32f_C3IR)},
    {NAMED(zubiSubC_32f_C3IR_L)}, {NAMED(zubiSubC_32f_C4IR)},    {NAMED(zubiSubC_32f_C4IR_L)},
    {NAMED(zubiSubC_32f_AC4IR)},  {NAMED(zubiSubC_32f_AC4IR_L)},
};

// Runs the sweep and the error checks for one pixel type. The definition is a lambda made anew for
// each export, because it needs that export's takesConstant.
template <class T>
void expectDifferences(const BinaryExports<T>& exports) {
  for (const auto& function : exports) {
    expectEverywhere<T>(function, Steps::any, [&](T a, T b, int scaleFactor) {
      // The operand order depends on the form. With a constant the result is a - b, but with two
      // images the first is subtracted from the second: a = 3 and b = 10 give 7. The leading 0.0L
      // carries the difference out in long double, so it can go below zero for unsigned types and
      // isn't rounded to f32 before scaled sees it.
      return scaled<T>(function.takesConstant ? 0.0L + a - b : 0.0L + b - a, scaleFactor);
    });
    // The u16 exports differ from the other types in which argument they test first, so this
    // choice has to follow the pixel type.
    expectCheckOrder(function, isOneOf<T, u16> ? TestedFirst::size : TestedFirst::width);
  }
}

TEST(Sub, Matches8u) { expectDifferences(sub8u); }
TEST(Sub, Matches16u) { expectDifferences(sub16u); }
TEST(Sub, Matches16s) { expectDifferences(sub16s); }
TEST(Sub, Matches32f) { expectDifferences(sub32f); }

TEST(Sub, LargeFormsCheckAll64Bits) {
  constexpr s64 huge = s64{1} << 32;
  u8 pixel = 1;
  // A step of 2^32 is valid, but its low 32 bits are 0. The zero width must be the error found,
  // not a step that looks like zero.
  EXPECT_EQ(zubiSub_8u_C1IRSfs_L(&pixel, huge, &pixel, huge, {0, 1}, 0), zubErrSize);
  // The low 32 bits of 1 - 2^32 are 1, so a height cut to an int would pass as a single row. The
  // full value is negative and has to be refused.
  EXPECT_EQ(zubiSubC_8u_C1IRSfs_L(1, &pixel, huge, {1, 1 - huge}, 0), zubErrSize);
  // The width is zero here too, which fixes that the null pointer is reported before the size.
  EXPECT_EQ(zubiSubC_8u_C1IRSfs_L(1, nullptr, huge, {0, 1}, 0), zubErrNullPtr);
}

TEST(SubDeathTest, DoesNotSkipARowWhoseElementsOverflowAnInt) {
  // Running into the guard page shows that the row was begun, without the memory for all of it.
  const GuardedBuffer start(4096);
  // One constant for each colour; the alpha channel of an AC4 export is not subtracted from.
  const u16 values[] = {1, 2, 3};
  // 2^30 pixels of four channels make 2^32 elements, and the low 32 bits of that count are 0. A
  // count kept in an int would make the row look empty, and the call would return instead of
  // dying. EXPECT_DEATH runs the call in a child process, so the crash doesn't end the test
  // program.
  EXPECT_DEATH(zubiSubC_16u_AC4IRSfs(values, start.as<u16>(), 0, {1 << 30, 1}, 0), "");
}

TEST(Sub, AlphaKeepsItsBits) {
  // A signalling NaN shows whether alpha took part in the arithmetic, since an operation on it
  // would return it with the quiet bit set. The fourth 1 in values would be its operand.
  const f32 signalling = std::bit_cast<f32>(0x7F800001), values[] = {1, 1, 1, 1};
  const TestImage<f32> image({{1, 1}}, 4, {3, 4, 5, signalling});
  ASSERT_EQ(zubiSubC_32f_AC4IR(values, image.data(), 0, image.size()), zubOk);
  // With two images the first is taken from the second, so this call lowers the colours once more
  // in the same direction as the constant form: 3, 4, 5 become 2, 3, 4 and then 1, 2, 3.
  ASSERT_EQ(zubiSub_32f_AC4IR(values, 0, image.data(), 0, image.size()), zubOk);
  EXPECT_TRUE(matches(image, TestImage<f32>({{1, 1}}, 4, {1, 2, 3, signalling})));
}

}  // namespace
}  // namespace zub::test
