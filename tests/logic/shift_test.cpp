/*
 * Runs the constant-shift exports of four pixel types against a plain one-pixel definition of the
 * shift. Each export is wrapped in a common callable, so the same two template checks can drive
 * source-to-destination and in-place forms with one count or several. One check sweeps image
 * shapes with many count sets and compares the colour channels with the definition and the rest
 * with their former contents; the other passes bad arguments and checks which error comes back.
 * Separate tests cover a large image and hand-worked values.
 */
#include <climits>

#include "core/cache.hpp"
#include "support/test_image.hpp"
#include "zubip/logic.h"

namespace zub::test {
namespace {

// Hides the differences between export signatures behind `call`. The constructor is picked by the
// function pointer's type, which also deduces `Counts` as either a single u32 or a pointer to one
// count per channel. An in-place export ignores the source passed to `call`.
template <class T>
struct ShiftExport {
  std::string_view name;
  Channels channels;
  bool inPlace, left;
  std::function<ZubResult(Source<T>, const u32*, Image<T>, Roi)> call;

  template <class Counts>
  ShiftExport(const char* name, ZubResult (*f)(const T*, int, Counts, T*, int, ZubRoiSize))
      : name(name), channels(channelsOf(name)), inPlace(false), left(isLeft(name)) {
    call = [f](Source<T> src, const u32* counts, Image<T> dst, Roi roi) {
      return f(src.data, int(src.step), asCounts<Counts>(counts), dst.data, int(dst.step), roi);
    };
  }

  template <class Counts>
  ShiftExport(const char* name, ZubResult (*f)(Counts, T*, int, ZubRoiSize))
      : name(name), channels(channelsOf(name)), inPlace(true), left(isLeft(name)) {
    call = [f](Source<T>, const u32* counts, Image<T> dst, Roi roi) {
      return f(asCounts<Counts>(counts), dst.data, int(dst.step), roi);
    };
  }

  /// The definition: nothing wraps the count, and bits shifted out are lost.
  T shifted(T x, u32 count) const {
    // Must come before the shifts below, because C++ leaves a shift by the operand's width or more
    // undefined. A signed right shift leaves only the sign: an s16 of -3 shifted by 200 gives -1,
    // and 5 gives 0.
    if (count >= u32(bitsOf<T>)) return left || !std::is_signed_v<T> ? T{0} : T(x < 0 ? -1 : 0);
    // The cast back to T drops the bits above the width: for u8, 0x81 << 7 is 0x4080, which
    // becomes 0x80.
    if (left) return T(Bits<T>(x) << count);
    return T(x >> count);  // arithmetic for signed x
  }

 private:
  // The direction comes from the name alone, so an entry's name must be that of the function it
  // wraps.
  static bool isLeft(std::string_view name) { return name.starts_with("zubiLShiftC"); }

  template <class Counts>
  static Counts asCounts(const u32* counts) {
    // The branch must be `if constexpr`, since the two returns have different types and only one
    // converts to `Counts`. A single-count export gets the first element.
    if constexpr (std::is_pointer_v<Counts>)
      return counts;
    else
      return counts[0];
  }
};

template <class T>
using ShiftExports = std::vector<ShiftExport<T>>;

const ShiftExports<u8> shift8u = {
    {NAMED(zubiLShiftC_8u_C1R)},   {NAMED(zubiLShiftC_8u_C3R)},   {NAMED(zubiLShiftC_8u_C4R)},
    {NAMED(zubiLShiftC_8u_AC4R)},  {NAMED(zubiLShiftC_8u_C1IR)},  {NAMED(zubiLShiftC_8u_C3IR)},
    {NAMED(zubiLShiftC_8u_C4IR)},  {NAMED(zubiLShiftC_8u_AC4IR)}, {NAMED(zubiRShiftC_8u_C1R)},
    {NAMED(zubiRShiftC_8u_C3R)},   {NAMED(zubiRShiftC_8u_C4R)},   {NAMED(zubiRShiftC_8u_AC4R)},
    {NAMED(zubiRShiftC_8u_C1IR)},  {NAMED(zubiRShiftC_8u_C3IR)},  {NAMED(zubiRShiftC_8u_C4IR)},
    {NAMED(zubiRShiftC_8u_AC4IR)},
};

const ShiftExports<u16> shift16u = {
    {NAMED(zubiLShiftC_16u_C1R)},   {NAMED(zubiLShiftC_16u_C3R)},   {NAMED(zubiLShiftC_16u_C4R)},
    {NAMED(zubiLShiftC_16u_AC4R)},  {NAMED(zubiLShiftC_16u_C1IR)},  {NAMED(zubiLShiftC_16u_C3IR)},
    {NAMED(zubiLShiftC_16u_C4IR)},  {NAMED(zubiLShiftC_16u_AC4IR)}, {NAMED(zubiRShiftC_16u_C1R)},
    {NAMED(zubiRShiftC_16u_C3R)},   {NAMED(zubiRShiftC_16u_C4R)},   {NAMED(zubiRShiftC_16u_AC4R)},
    {NAMED(zubiRShiftC_16u_C1IR)},  {NAMED(zubiRShiftC_16u_C3IR)},  {NAMED(zubiRShiftC_16u_C4IR)},
    {NAMED(zubiRShiftC_16u_AC4IR)},
};

// With right shifts only, this list relies on the sign fill in `shifted` for its large counts.
const ShiftExports<s16> shift16s = {
    {NAMED(zubiRShiftC_16s_C1R)},  {NAMED(zubiRShiftC_16s_C3R)},   {NAMED(zubiRShiftC_16s_C4R)},
    {NAMED(zubiRShiftC_16s_AC4R)}, {NAMED(zubiRShiftC_16s_C1IR)},  {NAMED(zubiRShiftC_16s_C3IR)},
    {NAMED(zubiRShiftC_16s_C4IR)}, {NAMED(zubiRShiftC_16s_AC4IR)},
};

const ShiftExports<s32> shift32s = {
    {NAMED(zubiLShiftC_32s_C1R)},   {NAMED(zubiLShiftC_32s_C3R)},   {NAMED(zubiLShiftC_32s_C4R)},
    {NAMED(zubiLShiftC_32s_AC4R)},  {NAMED(zubiLShiftC_32s_C1IR)},  {NAMED(zubiLShiftC_32s_C3IR)},
    {NAMED(zubiLShiftC_32s_C4IR)},  {NAMED(zubiLShiftC_32s_AC4IR)}, {NAMED(zubiRShiftC_32s_C1R)},
    {NAMED(zubiRShiftC_32s_C3R)},   {NAMED(zubiRShiftC_32s_C4R)},   {NAMED(zubiRShiftC_32s_C4IR)},
    {NAMED(zubiRShiftC_32s_AC4R)},  {NAMED(zubiRShiftC_32s_C1IR)},  {NAMED(zubiRShiftC_32s_C3IR)},
    {NAMED(zubiRShiftC_32s_AC4IR)},
};

using Counts = std::array<u32, 4>;

/// Counts on both sides of each way the result can go: a copy, a shift, a shift of the whole
/// width less one, and counts that leave nothing or only the sign, alone and mixed.
template <class T>
std::vector<Counts> countsToTry() {
  constexpr u32 width = bitsOf<T>;
  std::vector<Counts> all;
  // For u8 this gives 0, 1, 3, 7, 8, 9, 16, 32, 33, 2^31 and 2^32 - 1. A count cut to five bits
  // would turn 32 into a copy and 33 into a shift by one, and 2^31 is negative when read as an
  // int. Some values repeat for 32-bit pixels, which does no harm.
  for (u32 c : {0u, 1u, width / 2 - 1, width - 1, width, width + 1, 2 * width, 32u, 33u,
                u32(INT_MAX) + 1, UINT_MAX}) {
    all.push_back({c, c, c, c});
  }
  // Here only the third channel can keep a bit on a left shift, so a shortcut for counts that
  // clear everything must look at each channel.
  all.push_back({width, width, width - 1, width});
  all.push_back({width + 1, 200, width, width});
  all.push_back({0, 1, 0, 0});
  all.push_back({3, 0, UINT_MAX, 5});
  all.push_back({1, 2, 3, 4});
  all.push_back({width - 1, 0, 1, width - 2});
  all.push_back({7, 7, 7, 0});
  return all;
}

template <class T>
void expectShifts(const ShiftExports<T>& exports) {
  for (const ShiftExport<T>& function : exports) {
    const Channels channels = function.channels;
    for (const Counts& counts : countsToTry<T>()) {
      SCOPED_TRACE(testing::Message() << function.name << ", counts " << counts[0] << " "
                                      << counts[1] << " " << counts[2] << " " << counts[3]);
      sweep(Steps::positive, [&](const Shape& shape) {
        // `before` is copied from `dst` ahead of the call, so it still holds the old pixels once
        // `dst` is written.
        const TestImage<T> src(shape, channels.count), dst(shape, channels.count), before = dst;
        ASSERT_EQ(function.call(src.view(), counts.data(), dst.view(), shape.size), zubOk);
        EXPECT_TRUE(matches(dst, [&](Index x, Index y, int c) {
          // Channels past the colours, such as the fourth of an AC4 image, must come through
          // unchanged.
          if (c >= channels.colours) return before(x, y, c);
          return function.shifted((function.inPlace ? before : src)(x, y, c),
                                  counts[channels.count == 1 ? 0 : c]);
        }));
      });
      // A failed ASSERT leaves only the lambda, so this stops the remaining counts and exports
      // after the first count set that fails.
      if (testing::Test::HasFailure()) return;
    }
  }
}

TEST(Shift, Matches8u) { expectShifts(shift8u); }
TEST(Shift, Matches16u) { expectShifts(shift16u); }
TEST(Shift, Matches16s) { expectShifts(shift16s); }
TEST(Shift, Matches32s) { expectShifts(shift32s); }

template <class T>
void expectChecks(const ShiftExports<T>& exports) {
  for (const ShiftExport<T>& function : exports) {
    SCOPED_TRACE(function.name);
    const TestImage<T> src({{2, 2}}, function.channels.count), dst = src, before = dst;
    const Counts counts = {1, 2, 3, 4};
    // Null pointer, zero step and empty size are all wrong at once in the first call, so the
    // result shows that the pointer is checked first. The later calls drop one fault at a time.
    const Image<T> nullDst = {nullptr, 0};
    EXPECT_EQ(function.call(src.view(), counts.data(), nullDst, {0, 0}), zubErrNullPtr);
    // Single-count exports are left out because `asCounts` would read `counts[0]` through the null
    // pointer.
    if (function.channels.count > 1) {
      EXPECT_EQ(function.call(src.view(), nullptr, {dst.data(), 0}, {0, 0}), zubErrNullPtr);
    }
    if (!function.inPlace) {
      EXPECT_EQ(function.call({nullptr, 0}, counts.data(), dst.view(), {0, 0}), zubErrNullPtr);
      EXPECT_EQ(function.call({src.data(), 0}, counts.data(), dst.view(), {0, 0}), zubErrStep);
    }
    EXPECT_EQ(function.call(src.view(), counts.data(), {dst.data(), -1}, {0, 0}), zubErrStep);
    EXPECT_EQ(function.call(src.view(), counts.data(), dst.view(), {0, 2}), zubErrSize);
    EXPECT_EQ(function.call(src.view(), counts.data(), dst.view(), {2, 0}), zubErrSize);
    // Every call above was refused, so the destination must still hold its first contents.
    EXPECT_TRUE(matches(dst, before));
  }
}

TEST(Shift, ChecksPointersThenStepsThenSize) {
  expectChecks(shift8u);
  expectChecks(shift16u);
  expectChecks(shift16s);
  expectChecks(shift32s);
}

// Rows of whole vectors at a vector boundary stream their results, with the multipliers in phase.
TEST(Shift, ImagesTooLargeForTheCacheGetTheSameShifts) {
  constexpr int width = 1024, step = 3 * width * bytesOf<u16>;
  // A row is 6144 bytes, and the height doubles from 64 to at most 32768, which bounds each buffer
  // at 192 MiB. The doubled step in the loop counts source and destination together.
  Roi roi = {width, 64};
  while (!shouldStream({2 * step, roi.height}) && roi.height < 32768) roi.height *= 2;
  const Index elements = Index{3} * width * roi.height;
  const GuardedBuffer src(elements * bytesOf<u16>), dst(elements * bytesOf<u16>);
  u16* const in = src.as<u16>();
  // The product alone repeats every 65536 elements when cut to 16 bits; adding `i >> 16` makes
  // each such block differ from the one before.
  for (Index i = 0; i < elements; ++i) in[i] = u16(i * 40503 + (i >> 16));
  const u32 counts[] = {1, 7, 17};
  ASSERT_EQ(zubiLShiftC_16u_C3R(in, step, counts, dst.as<u16>(), step, roi), zubOk);
  for (Index i = 0; i < elements; ++i) {
    const u32 count = counts[i % 3];
    ASSERT_EQ(dst.as<u16>()[i], count < 16 ? u16(in[i] << count) : 0) << "element " << i;
  }
}

TEST(Shift, KnownValues) {
  TestImage<u8> bytes({{3, 1}}, 1, {0xFF, 0x81, 0x7F});
  ASSERT_EQ(zubiLShiftC_8u_C1IR(7, bytes.data(), bytes.step(), bytes.size()), zubOk);
  // All three inputs have their lowest bit set, and that is the one bit left after shifting by 7.
  // The right shift below starts from this result.
  EXPECT_TRUE(matches(bytes, TestImage<u8>({{3, 1}}, 1, {0x80, 0x80, 0x80})));
  ASSERT_EQ(zubiRShiftC_8u_C1IR(7, bytes.data(), bytes.step(), bytes.size()), zubOk);
  EXPECT_TRUE(matches(bytes, TestImage<u8>({{3, 1}}, 1, {1, 1, 1})));

  TestImage<s16> words({{1, 1}}, 4, {-32768, 32767, -1, -3});
  const u32 counts[] = {15, 15, 1, 1};
  ASSERT_EQ(zubiRShiftC_16s_C4IR(counts, words.data(), words.step(), words.size()), zubOk);
  // The arithmetic shift rounds down: -3 >> 1 is -2, where division by two would give -1.
  EXPECT_TRUE(matches(words, TestImage<s16>({{1, 1}}, 4, {-1, 0, -1, -2})));

  TestImage<s32> ints({{2, 1}}, 1, {1, 0x40000001});
  ASSERT_EQ(zubiLShiftC_32s_C1IR(31, ints.data(), ints.step(), ints.size()), zubOk);
  // Bit 30 of 0x40000001 is shifted out and bit 0 lands in the sign, so both pixels become
  // INT32_MIN.
  EXPECT_TRUE(matches(ints, TestImage<s32>({{2, 1}}, 1, {INT32_MIN, INT32_MIN})));
}

}  // namespace
}  // namespace zub::test
