/*
 * Checks the addition exports for images and constants, in place or not, in four element types.
 * The vectors list the exports, and two templates run over them: one compares sums with the
 * definition over shapes and scale factors, the other checks which argument error is reported
 * first. The remaining tests call single exports for what a sweep would miss: exact halves, sizes
 * beyond 32 bits, images too large for the cache, a step of 0, and the bits of negative zero and
 * NaN.
 */
#include "zubip/add.h"

#include <climits>

#include "core/cache.hpp"
#include "support/pointwise.hpp"

namespace zub::test {
namespace {

// Covers image and constant operands, separate and in-place destinations and four channel layouts,
// each with its _L twin: 32 exports. The sweeps and argument checks reach an export only through
// its entry here.
const std::vector<BinaryExport<u8>> add8u = {
    {NAMED(zubiAdd_8u_C1RSfs)},     {NAMED(zubiAdd_8u_C1RSfs_L)},    {NAMED(zubiAdd_8u_C3RSfs)},
    {NAMED(zubiAdd_8u_C3RSfs_L)},   {NAMED(zubiAdd_8u_C4RSfs)},      {NAMED(zubiAdd_8u_C4RSfs_L)},
    {NAMED(zubiAdd_8u_AC4RSfs)},    {NAMED(zubiAdd_8u_AC4RSfs_L)},   {NAMED(zubiAdd_8u_C1IRSfs)},
    {NAMED(zubiAdd_8u_C1IRSfs_L)},  {NAMED(zubiAdd_8u_C3IRSfs)},     {NAMED(zubiAdd_8u_C3IRSfs_L)},
    {NAMED(zubiAdd_8u_C4IRSfs)},    {NAMED(zubiAdd_8u_C4IRSfs_L)},   {NAMED(zubiAdd_8u_AC4IRSfs)},
    {NAMED(zubiAdd_8u_AC4IRSfs_L)}, {NAMED(zubiAddC_8u_C1RSfs)},     {NAMED(zubiAddC_8u_C1RSfs_L)},
    {NAMED(zubiAddC_8u_C3RSfs)},    {NAMED(zubiAddC_8u_C3RSfs_L)},   {NAMED(zubiAddC_8u_C4RSfs)},
    {NAMED(zubiAddC_8u_C4RSfs_L)},  {NAMED(zubiAddC_8u_AC4RSfs)},    {NAMED(zubiAddC_8u_AC4RSfs_L)},
    {NAMED(zubiAddC_8u_C1IRSfs)},   {NAMED(zubiAddC_8u_C1IRSfs_L)},  {NAMED(zubiAddC_8u_C3IRSfs)},
    {NAMED(zubiAddC_8u_C3IRSfs_L)}, {NAMED(zubiAddC_8u_C4IRSfs)},    {NAMED(zubiAddC_8u_C4IRSfs_L)},
    {NAMED(zubiAddC_8u_AC4IRSfs)},  {NAMED(zubiAddC_8u_AC4IRSfs_L)},
};

const std::vector<BinaryExport<u16>> add16u = {
    {NAMED(zubiAdd_16u_C1RSfs)},    {NAMED(zubiAdd_16u_C1RSfs_L)},
    {NAMED(zubiAdd_16u_C3RSfs)},    {NAMED(zubiAdd_16u_C3RSfs_L)},
    {NAMED(zubiAdd_16u_C4RSfs)},    {NAMED(zubiAdd_16u_C4RSfs_L)},
    {NAMED(zubiAdd_16u_AC4RSfs)},   {NAMED(zubiAdd_16u_AC4RSfs_L)},
    {NAMED(zubiAdd_16u_C1IRSfs)},   {NAMED(zubiAdd_16u_C1IRSfs_L)},
    {NAMED(zubiAdd_16u_C3IRSfs)},   {NAMED(zubiAdd_16u_C3IRSfs_L)},
    {NAMED(zubiAdd_16u_C4IRSfs)},   {NAMED(zubiAdd_16u_C4IRSfs_L)},
    {NAMED(zubiAdd_16u_AC4IRSfs)},  {NAMED(zubiAdd_16u_AC4IRSfs_L)},
    {NAMED(zubiAddC_16u_C1RSfs)},   {NAMED(zubiAddC_16u_C1RSfs_L)},
    {NAMED(zubiAddC_16u_C3RSfs)},   {NAMED(zubiAddC_16u_C3RSfs_L)},
    {NAMED(zubiAddC_16u_C4RSfs)},   {NAMED(zubiAddC_16u_C4RSfs_L)},
    {NAMED(zubiAddC_16u_AC4RSfs)},  {NAMED(zubiAddC_16u_AC4RSfs_L)},
    {NAMED(zubiAddC_16u_C1IRSfs)},  {NAMED(zubiAddC_16u_C1IRSfs_L)},
    {NAMED(zubiAddC_16u_C3IRSfs)},  {NAMED(zubiAddC_16u_C3IRSfs_L)},
    {NAMED(zubiAddC_16u_C4IRSfs)},  {NAMED(zubiAddC_16u_C4IRSfs_L)},
    {NAMED(zubiAddC_16u_AC4IRSfs)}, {NAMED(zubiAddC_16u_AC4IRSfs_L)},
};

const std::vector<BinaryExport<s16>> add16s = {
    {NAMED(zubiAdd_16s_C1RSfs)},    {NAMED(zubiAdd_16s_C1RSfs_L)},
    {NAMED(zubiAdd_16s_C3RSfs)},    {NAMED(zubiAdd_16s_C3RSfs_L)},
    {NAMED(zubiAdd_16s_C4RSfs)},    {NAMED(zubiAdd_16s_C4RSfs_L)},
    {NAMED(zubiAdd_16s_AC4RSfs)},   {NAMED(zubiAdd_16s_AC4RSfs_L)},
    {NAMED(zubiAdd_16s_C1IRSfs)},   {NAMED(zubiAdd_16s_C1IRSfs_L)},
    {NAMED(zubiAdd_16s_C3IRSfs)},   {NAMED(zubiAdd_16s_C3IRSfs_L)},
    {NAMED(zubiAdd_16s_C4IRSfs)},   {NAMED(zubiAdd_16s_C4IRSfs_L)},
    {NAMED(zubiAdd_16s_AC4IRSfs)},  {NAMED(zubiAdd_16s_AC4IRSfs_L)},
    {NAMED(zubiAddC_16s_C1RSfs)},   {NAMED(zubiAddC_16s_C1RSfs_L)},
    {NAMED(zubiAddC_16s_C3RSfs)},   {NAMED(zubiAddC_16s_C3RSfs_L)},
    {NAMED(zubiAddC_16s_C4RSfs)},   {NAMED(zubiAddC_16s_C4RSfs_L)},
    {NAMED(zubiAddC_16s_AC4RSfs)},  {NAMED(zubiAddC_16s_AC4RSfs_L)},
    {NAMED(zubiAddC_16s_C1IRSfs)},  {NAMED(zubiAddC_16s_C1IRSfs_L)},
    {NAMED(zubiAddC_16s_C3IRSfs)},  {NAMED(zubiAddC_16s_C3IRSfs_L)},
    {NAMED(zubiAddC_16s_C4IRSfs)},  {NAMED(zubiAddC_16s_C4IRSfs_L)},
    {NAMED(zubiAddC_16s_AC4IRSfs)}, {NAMED(zubiAddC_16s_AC4IRSfs_L)},
};

// These take no scale factor, so the sweep gives them 0 alone.
const std::vector<BinaryExport<f32>> add32f = {
    {NAMED(zubiAdd_32f_C1R)},     {NAMED(zubiAdd_32f_C1R_L)},    {NAMED(zubiAdd_32f_C3R)},
    {NAMED(zubiAdd_32f_C3R_L)},   {NAMED(zubiAdd_32f_C4R)},      {NAMED(zubiAdd_32f_C4R_L)},
    {NAMED(zubiAdd_32f_AC4R)},    {NAMED(zubiAdd_32f_AC4R_L)},   {NAMED(zubiAdd_32f_C1IR)},
    {NAMED(zubiAdd_32f_C1IR_L)},  {NAMED(zubiAdd_32f_C3IR)},     {NAMED(zubiAdd_32f_C3IR_L)},
    {NAMED(zubiAdd_32f_C4IR)},    {NAMED(zubiAdd_32f_C4IR_L)},   {NAMED(zubiAdd_32f_AC4IR)},
    {NAMED(zubiAdd_32f_AC4IR_L)}, {NAMED(zubiAddC_32f_C1R)},     {NAMED(zubiAddC_32f_C1R_L)},
    {NAMED(zubiAddC_32f_C3R)},    {NAMED(zubiAddC_32f_C3R_L)},   {NAMED(zubiAddC_32f_C4R)},
    {NAMED(zubiAddC_32f_C4R_L)},  {NAMED(zubiAddC_32f_AC4R)},    {NAMED(zubiAddC_32f_AC4R_L)},
    {NAMED(zubiAddC_32f_C1IR)},   {NAMED(zubiAddC_32f_C1IR_L)},  {NAMED(zubiAddC_32f_C3IR)},
    {NAMED(zubiAddC_32f_C3IR_L)}, {NAMED(zubiAddC_32f_C4IR)},    {NAMED(zubiAddC_32f_C4IR_L)},
    {NAMED(zubiAddC_32f_AC4IR)},  {NAMED(zubiAddC_32f_AC4IR_L)},
};

template <class T>
void expectSums(const std::vector<BinaryExport<T>>& exports, std::vector<int> scaleFactors) {
  for (const auto& function : exports) {
    for (int scaleFactor : scaleFactors) {
      // The leading 0.0L makes both additions long double, so an f32 sum is not rounded to f32
      // before scaled() sees it.
      function.expectDefinition(Steps::any, scaleFactor,
                                [=](T a, T b) { return scaled<T>(0.0L + a + b, scaleFactor); });
    }
  }
}

// The scale factors lie on both sides of every change of method.
TEST(Add, Matches8u) { expectSums(add8u, {INT_MIN, -8, -7, -1, 0, 1, 2, 9, 10, INT_MAX}); }
// At -16 a sum of 1 becomes 65536 and saturates, while at -15 it is 32768 and fits. At 17 the
// largest sum, 131070 / 131072, still rounds to 1; at 18 it is below a half and all sums become 0.
TEST(Add, Matches16u) { expectSums(add16u, {INT_MIN, -16, -15, -1, 0, 1, 2, 17, 18, INT_MAX}); }
// The signed range shifts the limits by one: 1 fits as 16384 at -14 and saturates at -15. The
// extreme sum -65536 gives -1 at 16, but at 17 it is exactly -0.5 and rounds to the even 0.
TEST(Add, Matches16s) { expectSums(add16s, {INT_MIN, -15, -14, -1, 0, 1, 2, 16, 17, INT_MAX}); }
TEST(Add, Matches32f) { expectSums(add32f, {0}); }

template <class T>
struct KnownSum {
  T a, b;
  int scaleFactor;
  T sum;
};

template <class T>
void expectKnownSums(ZubResult (*add)(const T*, int, const T*, int, T*, int, ZubRoiSize, int),
                     std::initializer_list<KnownSum<T>> cases) {
  for (const KnownSum<T>& c : cases) {
    T sum = 0;
    // The region is a single element, so there is no second row for the steps to lead to.
    ASSERT_EQ(add(&c.a, 1, &c.b, 1, &sum, 1, {1, 1}, c.scaleFactor), zubOk);
    EXPECT_EQ(sum, c.sum) << c.a << " + " << c.b << ", scale factor " << c.scaleFactor;
  }
}

// Each exactly half rounds to even; a shifted non-zero sum saturates.
TEST(Add, KnownSums) {
  // A positive factor divides by a power of two: 1 / 2 = 0.5 goes to 0 and 3 / 2 = 1.5 to 2. At 9,
  // 256 / 512 is a half and gives 0, while 257 / 512 gives 1. A negative factor multiplies: at -7,
  // 1 becomes 128, and 2 becomes 256, which saturates to 255.
  expectKnownSums<u8>(zubiAdd_8u_C1RSfs, {{1, 0, 1, 0},
                                          {1, 2, 1, 2},
                                          {255, 255, 1, 255},
                                          {128, 128, 9, 0},
                                          {128, 129, 9, 1},
                                          {1, 0, -7, 128},
                                          {1, 1, -7, 255},
                                          {200, 100, 0, 255}});
  // Halves go to even below zero as well: -3 / 2 = -1.5 gives -2 and -1 / 2 gives 0. At 16, -32769
  // / 65536 is just past a half and gives -1.
  expectKnownSums<s16>(zubiAdd_16s_C1RSfs, {{30000, 10000, 0, 32767},
                                            {-30000, -10000, 0, -32768},
                                            {-1, 0, 1, 0},
                                            {-2, -1, 1, -2},
                                            {16384, 16384, 16, 0},
                                            {16385, 16384, 16, 1},
                                            {-16385, -16384, 16, -1},
                                            {-32768, -32768, 16, -1},
                                            {8192, 8192, -1, 32767},
                                            {-8192, -8192, -1, -32768},
                                            {1, 0, -15, 32767}});
  // 98304 / 65536 = 1.5 gives 2. At 17 the sums 65536 and 65537 lie on and just above a half,
  // giving 0 and 1. The intermediate sum needs more than 16 bits in all of these.
  expectKnownSums<u16>(zubiAdd_16u_C1RSfs, {{65535, 65535, 1, 65535},
                                            {3, 0, 1, 2},
                                            {65535, 32769, 16, 2},
                                            {65535, 1, 17, 0},
                                            {65535, 2, 17, 1},
                                            {1, 0, -15, 32768},
                                            {1, 1, -15, 65535}});
}

template <class T>
void expectChecks(const std::vector<BinaryExport<T>>& exports) {
  for (const auto& function : exports) {
    function.expectPointerAndSizeChecks();
    // Which error wins depends on the export. Sums of two images with several channels, all of
    // them colours, report a width of 0 before a null destination; constant, single-channel and
    // AC4 forms report the pointer first.
    const bool widthFirst = !function.takesConstant && function.channels.count > 1 &&
                            function.channels.colours == function.channels.count;
    // Among those forms only the 16u ones also put a height of 0 ahead of the null destination, so
    // the two checks cannot be merged.
    const bool heightFirst = widthFirst && isOneOf<T, u16>;
    EXPECT_EQ(function.statusWithNullDestination({0, 1}), widthFirst ? zubErrSize : zubErrNullPtr)
        << function.name;
    EXPECT_EQ(function.statusWithNullDestination({1, 0}), heightFirst ? zubErrSize : zubErrNullPtr)
        << function.name;
  }
}

TEST(Add, ChecksArgumentsInOrder) {
  expectChecks(add8u);
  expectChecks(add16u);
  expectChecks(add16s);
  expectChecks(add32f);
}

TEST(Add, LargeFormsCheckAll64Bits) {
  // The low 32 bits of this value are all zero, so code that cut it to an int would see a step of
  // 0.
  constexpr s64 huge = s64{1} << 32;
  u8 pixel = 1;
  EXPECT_EQ(zubiAddC_8u_C1IRSfs_L(1, &pixel, huge, {0, 1}, 0), zubErrSize);
  // Cut to 32 bits, the height 1 - 2^32 would be 1 and look valid.
  EXPECT_EQ(zubiAddC_8u_C1IRSfs_L(1, &pixel, huge, {1, 1 - huge}, 0), zubErrSize);
  // A positive width is refused too when it is this large.
  EXPECT_EQ(zubiAddC_8u_C1IRSfs_L(1, &pixel, huge, {INT64_MAX, 1}, 0), zubErrSize);
  EXPECT_EQ(zubiAddC_8u_C1IRSfs_L(1, nullptr, huge, {0, 1}, 0), zubErrNullPtr);
  EXPECT_EQ(pixel, 1);
}

TEST(Add, ReachesTheEndOfARowOfMoreThan2GiB) {
  // Four bytes a pixel make 2^31 + 12 bytes, so offsets near the end of the row do not fit an int.
  constexpr int width = (1 << 29) + 3;
  const GuardedBuffer row(4 * Index{width});
  const u8 values[] = {1, 2, 3, 4};
  ASSERT_EQ(zubiAddC_8u_C4IRSfs(values, row.data(), 0, {width, 1}, 0), zubOk);
  EXPECT_EQ(row.data()[0], GuardedBuffer::canary + 1);
  // The last byte belongs to the fourth channel, hence the 4. Together with the first byte it
  // shows that both ends of the row were reached.
  EXPECT_EQ(row.data()[row.size() - 1], GuardedBuffer::canary + 4);
}

TEST(Add, ImagesTooLargeForTheCacheGetTheSameSums) {
  // Source steps of 0 make the region large while only the destination takes memory.
  Roi roi = {1003, 1024};
  // Counts three rows, two sources and the destination, as the export would touch them. The height
  // doubles from 1024 until shouldStream agrees, and stops at 32768 in any case to bound the
  // memory; the sums are checked even if the limit is reached first.
  while (!shouldStream({3 * roi.width * bytesOf<f32>, roi.height}) && roi.height < 32768)
    roi.height *= 2;
  const TestImage<f32> a({{roi.width, 1}}), b({{roi.width, 1}});
  // One column wider than the region, so a write past the end of a row is caught against the copy.
  const TestImage<f32> dst({{roi.width + 1, roi.height}}), before = dst;
  ASSERT_EQ(zubiAdd_32f_C1R(a.data(), 0, b.data(), 0, dst.data(), dst.step(), roi), zubOk);
  EXPECT_TRUE(matches(dst, [&](Index x, Index y, int) {
    // Each destination row repeats the same sums, because a source step of 0 reads one row again
    // and again.
    return x < roi.width ? a(x, 0) + b(x, 0) : before(x, y);
  }));
}

TEST(Add, StepZeroInPlaceAddsOnceForEachRow) {
  TestImage<u8> row({{53, 1}});
  row.fill(10);
  // All three rows are the same memory, so each must read what the one before wrote: 10 + 3 * 7 =
  // 31. Working from a saved copy of the row would give 17.
  ASSERT_EQ(zubiAddC_8u_C1IRSfs(7, row.data(), 0, {53, 3}, 0), zubOk);
  EXPECT_TRUE(matches(row, [](Index, Index, int) { return 31; }));
}

TEST(Add, FloatsAddZeroButAlphaKeepsItsBits) {
  // A NaN with its quiet bit clear. Arithmetic would set that bit, so it reveals an alpha that was
  // added to instead of left alone.
  const f32 signalling = std::bit_cast<f32>(0x7F800001), zeros[3] = {};
  const TestImage<f32> image({{2, 1}}, 4, {-0.0f, 1, 2, -0.0f, 3, 4, 5, signalling});
  // Adding 0 turns a colour of -0.0 into +0.0, so the addition may not be skipped for a zero
  // constant. The alpha of -0.0 must keep its sign.
  const TestImage<f32> expected({{2, 1}}, 4, {0.0f, 1, 2, -0.0f, 3, 4, 5, signalling});
  ASSERT_EQ(zubiAddC_32f_AC4IR(zeros, image.data(), image.step(), image.size()), zubOk);
  EXPECT_TRUE(matches(image, expected));

  const TestImage<f32> same({{2, 1}}, 4, {-0.0f, 1, 2, -0.0f, 3, 4, 5, signalling});
  const TestImage<f32> zero({{2, 1}}, 4, {0, 0, 0, 0, 0, 0, 0, 0});
  // The image form must do the same: the source's zero alpha is not added either.
  ASSERT_EQ(zubiAdd_32f_AC4IR(zero.data(), zero.step(), same.data(), same.step(), same.size()),
            zubOk);
  EXPECT_TRUE(matches(same, expected));
}

}  // namespace
}  // namespace zub::test
