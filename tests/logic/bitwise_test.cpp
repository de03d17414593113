/*
 * Tests the bitwise operations on images against the plain C++ operators. Tables group the exports
 * by operation and element type, and each table is paired with the function that defines its
 * result and run through the shared BinaryExport checks. Not has a single operand and so gets a
 * wrapper of its own. The remaining tests cover what the tables can't: a source that starts at the
 * destination but has another step, and a few results written out as literals.
 */
#include <climits>

#include "support/pointwise.hpp"
#include "zubip/logic.h"

namespace zub::test {
namespace {

template <class T>
using BinaryExports = std::vector<BinaryExport<T>>;

// Forms with two images and forms with a constant share a table, since the same definition holds
// for both. BinaryExport records which operands an entry takes, and the error checks below depend
// on that.
const BinaryExports<u8> and8u = {
    {NAMED(zubiAnd_8u_C1R)},    {NAMED(zubiAnd_8u_C3R)},   {NAMED(zubiAnd_8u_C4R)},
    {NAMED(zubiAnd_8u_AC4R)},   {NAMED(zubiAnd_8u_C1IR)},  {NAMED(zubiAnd_8u_C3IR)},
    {NAMED(zubiAnd_8u_C4IR)},   {NAMED(zubiAnd_8u_AC4IR)}, {NAMED(zubiAndC_8u_C1R)},
    {NAMED(zubiAndC_8u_C3R)},   {NAMED(zubiAndC_8u_C4R)},  {NAMED(zubiAndC_8u_AC4R)},
    {NAMED(zubiAndC_8u_C1IR)},  {NAMED(zubiAndC_8u_C3IR)}, {NAMED(zubiAndC_8u_C4IR)},
    {NAMED(zubiAndC_8u_AC4IR)},
};

const BinaryExports<u8> or8u = {
    {NAMED(zubiOr_8u_C1R)},    {NAMED(zubiOr_8u_C3R)},   {NAMED(zubiOr_8u_C4R)},
    {NAMED(zubiOr_8u_AC4R)},   {NAMED(zubiOr_8u_C1IR)},  {NAMED(zubiOr_8u_C3IR)},
    {NAMED(zubiOr_8u_C4IR)},   {NAMED(zubiOr_8u_AC4IR)}, {NAMED(zubiOrC_8u_C1R)},
    {NAMED(zubiOrC_8u_C3R)},   {NAMED(zubiOrC_8u_C4R)},  {NAMED(zubiOrC_8u_AC4R)},
    {NAMED(zubiOrC_8u_C1IR)},  {NAMED(zubiOrC_8u_C3IR)}, {NAMED(zubiOrC_8u_C4IR)},
    {NAMED(zubiOrC_8u_AC4IR)},
};

const BinaryExports<u8> xor8u = {
    {NAMED(zubiXor_8u_C1R)},    {NAMED(zubiXor_8u_C3R)},   {NAMED(zubiXor_8u_C4R)},
    {NAMED(zubiXor_8u_AC4R)},   {NAMED(zubiXor_8u_C1IR)},  {NAMED(zubiXor_8u_C3IR)},
    {NAMED(zubiXor_8u_C4IR)},   {NAMED(zubiXor_8u_AC4IR)}, {NAMED(zubiXorC_8u_C1R)},
    {NAMED(zubiXorC_8u_C3R)},   {NAMED(zubiXorC_8u_C4R)},  {NAMED(zubiXorC_8u_AC4R)},
    {NAMED(zubiXorC_8u_C1IR)},  {NAMED(zubiXorC_8u_C3IR)}, {NAMED(zubiXorC_8u_C4IR)},
    {NAMED(zubiXorC_8u_AC4IR)},
};

const BinaryExports<u16> and16u = {
    {NAMED(zubiAnd_16u_C1R)},    {NAMED(zubiAnd_16u_C3R)},   {NAMED(zubiAnd_16u_C4R)},
    {NAMED(zubiAnd_16u_AC4R)},   {NAMED(zubiAnd_16u_C1IR)},  {NAMED(zubiAnd_16u_C3IR)},
    {NAMED(zubiAnd_16u_C4IR)},   {NAMED(zubiAnd_16u_AC4IR)}, {NAMED(zubiAndC_16u_C1R)},
    {NAMED(zubiAndC_16u_C3R)},   {NAMED(zubiAndC_16u_C4R)},  {NAMED(zubiAndC_16u_AC4R)},
    {NAMED(zubiAndC_16u_C1IR)},  {NAMED(zubiAndC_16u_C3IR)}, {NAMED(zubiAndC_16u_C4IR)},
    {NAMED(zubiAndC_16u_AC4IR)},
};

const BinaryExports<u16> or16u = {
    {NAMED(zubiOr_16u_C1R)},    {NAMED(zubiOr_16u_C3R)},   {NAMED(zubiOr_16u_C4R)},
    {NAMED(zubiOr_16u_AC4R)},   {NAMED(zubiOr_16u_C1IR)},  {NAMED(zubiOr_16u_C3IR)},
    {NAMED(zubiOr_16u_C4IR)},   {NAMED(zubiOr_16u_AC4IR)}, {NAMED(zubiOrC_16u_C1R)},
    {NAMED(zubiOrC_16u_C3R)},   {NAMED(zubiOrC_16u_C4R)},  {NAMED(zubiOrC_16u_AC4R)},
    {NAMED(zubiOrC_16u_C1IR)},  {NAMED(zubiOrC_16u_C3IR)}, {NAMED(zubiOrC_16u_C4IR)},
    {NAMED(zubiOrC_16u_AC4IR)},
};

const BinaryExports<u16> xor16u = {
    {NAMED(zubiXor_16u_C1R)},    {NAMED(zubiXor_16u_C3R)},   {NAMED(zubiXor_16u_C4R)},
    {NAMED(zubiXor_16u_AC4R)},   {NAMED(zubiXor_16u_C1IR)},  {NAMED(zubiXor_16u_C3IR)},
    {NAMED(zubiXor_16u_C4IR)},   {NAMED(zubiXor_16u_AC4IR)}, {NAMED(zubiXorC_16u_C1R)},
    {NAMED(zubiXorC_16u_C3R)},   {NAMED(zubiXorC_16u_C4R)},  {NAMED(zubiXorC_16u_AC4R)},
    {NAMED(zubiXorC_16u_C1IR)},  {NAMED(zubiXorC_16u_C3IR)}, {NAMED(zubiXorC_16u_C4IR)},
    {NAMED(zubiXorC_16u_AC4IR)},
};

const BinaryExports<s32> and32s = {
    {NAMED(zubiAnd_32s_C1R)},    {NAMED(zubiAnd_32s_C3R)},   {NAMED(zubiAnd_32s_C4R)},
    {NAMED(zubiAnd_32s_AC4R)},   {NAMED(zubiAnd_32s_C1IR)},  {NAMED(zubiAnd_32s_C3IR)},
    {NAMED(zubiAnd_32s_C4IR)},   {NAMED(zubiAnd_32s_AC4IR)}, {NAMED(zubiAndC_32s_C1R)},
    {NAMED(zubiAndC_32s_C3R)},   {NAMED(zubiAndC_32s_C4R)},  {NAMED(zubiAndC_32s_AC4R)},
    {NAMED(zubiAndC_32s_C1IR)},  {NAMED(zubiAndC_32s_C3IR)}, {NAMED(zubiAndC_32s_C4IR)},
    {NAMED(zubiAndC_32s_AC4IR)},
};

const BinaryExports<s32> or32s = {
    {NAMED(zubiOr_32s_C1R)},    {NAMED(zubiOr_32s_C3R)},   {NAMED(zubiOr_32s_C4R)},
    {NAMED(zubiOr_32s_AC4R)},   {NAMED(zubiOr_32s_C1IR)},  {NAMED(zubiOr_32s_C3IR)},
    {NAMED(zubiOr_32s_C4IR)},   {NAMED(zubiOr_32s_AC4IR)}, {NAMED(zubiOrC_32s_C1R)},
    {NAMED(zubiOrC_32s_C3R)},   {NAMED(zubiOrC_32s_C4R)},  {NAMED(zubiOrC_32s_AC4R)},
    {NAMED(zubiOrC_32s_C1IR)},  {NAMED(zubiOrC_32s_C3IR)}, {NAMED(zubiOrC_32s_C4IR)},
    {NAMED(zubiOrC_32s_AC4IR)},
};

const BinaryExports<s32> xor32s = {
    {NAMED(zubiXor_32s_C1R)},    {NAMED(zubiXor_32s_C3R)},   {NAMED(zubiXor_32s_C4R)},
    {NAMED(zubiXor_32s_AC4R)},   {NAMED(zubiXor_32s_C1IR)},  {NAMED(zubiXor_32s_C3IR)},
    {NAMED(zubiXor_32s_C4IR)},   {NAMED(zubiXor_32s_AC4IR)}, {NAMED(zubiXorC_32s_C1R)},
    {NAMED(zubiXorC_32s_C3R)},   {NAMED(zubiXorC_32s_C4R)},  {NAMED(zubiXorC_32s_AC4R)},
    {NAMED(zubiXorC_32s_C1IR)},  {NAMED(zubiXorC_32s_C3IR)}, {NAMED(zubiXorC_32s_C4IR)},
    {NAMED(zubiXorC_32s_AC4IR)},
};

// Operands narrower than int are promoted, so the result is cast back to T. The three operators
// are templates so that a Family can select the version for its element type just by naming it.
template <class T>
T bitwiseAnd(T a, T b) {
  return T(a & b);
}
template <class T>
T bitwiseOr(T a, T b) {
  return T(a | b);
}
template <class T>
T bitwiseXor(T a, T b) {
  return T(a ^ b);
}

/// One operation over one type: its exports and its definition.
template <class T>
struct Family {
  // A reference, so the table must outlive the Family. The tables at namespace scope do.
  const BinaryExports<T>& exports;
  T (*definition)(T, T);
};

// T can't be deduced from nested braces, so callers have to name it.
template <class T>
void expectDefinitions(std::initializer_list<Family<T>> families) {
  for (const Family<T>& family : families) {
    for (const auto& function : family.exports) {
      // Steps stay positive because these exports refuse a step below 1, as expectChecks shows.
      function.expectDefinition(Steps::positive, 0, family.definition);
    }
  }
}

TEST(Bitwise, Matches8u) {
  expectDefinitions<u8>({{and8u, bitwiseAnd}, {or8u, bitwiseOr}, {xor8u, bitwiseXor}});
}
TEST(Bitwise, Matches16u) {
  expectDefinitions<u16>({{and16u, bitwiseAnd}, {or16u, bitwiseOr}, {xor16u, bitwiseXor}});
}
TEST(Bitwise, Matches32s) {
  expectDefinitions<s32>({{and32s, bitwiseAnd}, {or32s, bitwiseOr}, {xor32s, bitwiseXor}});
}

/// Null pointers come first, then steps below 1, then the size. Nothing is written on an error.
template <class T>
void expectChecks(const BinaryExport<T>& function) {
  // The shared checks come first. What follows adds the steps, which have to be checked between
  // the pointers and the size.
  function.expectPointerAndSizeChecks();
  SCOPED_TRACE(function.name);
  // All four images start out equal, and dst is compared with its copy only after the last refused
  // call.
  const TestImage<T> a({{2, 2}}, function.channels.count), b = a, dst = a, before = dst;
  using Arguments = typename BinaryExport<T>::Arguments;
  const Arguments valid = {a.view(), b.view(), dst.view(), {2, 2}};
  std::vector<Arguments> zeroSteps;
  // Collects one bad call for each step the export really takes. And_8u_C1R has three (a, b and
  // dst), AndC_8u_C1R and And_8u_C1IR have two (a and dst), and AndC_8u_C1IR has just dst. A bad
  // step in an operand that the export lacks would go unnoticed, and the call would succeed.
  if (!(function.takesConstant && function.inPlace)) {
    zeroSteps.push_back(valid);
    zeroSteps.back().a.step = 0;
  }
  if (!function.takesConstant && !function.inPlace) {
    zeroSteps.push_back(valid);
    // Negative here and zero elsewhere, so both kinds of refused step are covered.
    zeroSteps.back().b.step = -1;
  }
  zeroSteps.push_back(valid);
  zeroSteps.back().dst.step = 0;
  // Taken by value, because the loop piles further errors onto its copy. The bad step is reported
  // alone and also with an empty size, but gives way once the destination is null.
  for (Arguments arguments : zeroSteps) {
    EXPECT_EQ(function.call(arguments), zubErrStep);
    arguments.roi = {0, 0};
    EXPECT_EQ(function.call(arguments), zubErrStep);
    arguments.dst.data = nullptr;
    EXPECT_EQ(function.call(arguments), zubErrNullPtr);
  }
  EXPECT_TRUE(matches(dst, before));
}

TEST(Bitwise, ChecksPointersThenStepsThenSize) {
  // Tables of one element type can share a loop. Another type makes another BinaryExport, hence
  // the three loops.
  for (const auto* exports : {&and8u, &or8u, &xor8u}) {
    for (const auto& function : *exports) expectChecks(function);
  }
  for (const auto* exports : {&and16u, &or16u, &xor16u}) {
    for (const auto& function : *exports) expectChecks(function);
  }
  for (const auto* exports : {&and32s, &or32s, &xor32s}) {
    for (const auto& function : *exports) expectChecks(function);
  }
}

// Gives the two signatures of Not a common call. The constructor is chosen by the function's type,
// and inPlace tells the tests whether the source argument has any effect.
struct NotExport {
  std::string_view name;
  Channels channels;
  bool inPlace;
  std::function<ZubResult(Source<u8>, Image<u8>, Roi)> call;

  NotExport(const char* name, ZubResult (*f)(const u8*, int, u8*, int, ZubRoiSize))
      : name(name), channels(channelsOf(name)), inPlace(false) {
    call = [f](Source<u8> src, Image<u8> dst, Roi roi) {
      return f(src.data, int(src.step), dst.data, int(dst.step), roi);
    };
  }

  NotExport(const char* name, ZubResult (*f)(u8*, int, ZubRoiSize))
      : name(name), channels(channelsOf(name)), inPlace(true) {
    // The source is dropped, so tests must take the expected values from the destination's old
    // contents.
    call = [f](Source<u8>, Image<u8> dst, Roi roi) { return f(dst.data, int(dst.step), roi); };
  }
};

const std::vector<NotExport> not8u = {
    {NAMED(zubiNot_8u_C1R)},  {NAMED(zubiNot_8u_C3R)},   {NAMED(zubiNot_8u_C4R)},
    {NAMED(zubiNot_8u_AC4R)}, {NAMED(zubiNot_8u_C1IR)},  {NAMED(zubiNot_8u_C3IR)},
    {NAMED(zubiNot_8u_C4IR)}, {NAMED(zubiNot_8u_AC4IR)},
};

TEST(Not, InvertsEveryColourBit) {
  for (const NotExport& function : not8u) {
    SCOPED_TRACE(function.name);
    const Channels channels = function.channels;
    sweep(Steps::positive, [&](const Shape& shape) {
      // The copy serves two purposes: it is the source of the in-place forms, and it holds the
      // fourth channel that AC4 must not touch.
      const TestImage<u8> src(shape, channels.count), dst(shape, channels.count), before = dst;
      ASSERT_EQ(function.call(src.view(), dst.view(), shape.size), zubOk);
      EXPECT_TRUE(matches(dst, [&](Index x, Index y, int c) {
        if (c >= channels.colours) return before(x, y, c);
        // The complement is computed as an int and has to be cut back to a byte: 0x0F gives
        // 0xFFFFFFF0, and then 0xF0.
        return u8(~(function.inPlace ? before : src)(x, y, c));
      }));
    });
  }
}

TEST(Not, ChecksPointersThenStepsThenSize) {
  for (const NotExport& function : not8u) {
    SCOPED_TRACE(function.name);
    const TestImage<u8> src({{2, 2}}, function.channels.count), dst = src, before = dst;
    // Three errors at once, a null pointer, a zero step and an empty size, of which the pointer
    // must be the one reported.
    EXPECT_EQ(function.call(src.view(), {nullptr, 0}, {0, 0}), zubErrNullPtr);
    // An in-place export never sees the source, so errors in it can be expected only from the
    // other forms.
    if (!function.inPlace) {
      EXPECT_EQ(function.call({nullptr, 0}, dst.view(), {0, 0}), zubErrNullPtr);
      EXPECT_EQ(function.call({src.data(), 0}, dst.view(), {0, 0}), zubErrStep);
    }
    // The size is empty as well, which shows that the step is checked before it.
    EXPECT_EQ(function.call(src.view(), {dst.data(), 0}, {0, 0}), zubErrStep);
    EXPECT_EQ(function.call(src.view(), dst.view(), {0, 2}), zubErrSize);
    EXPECT_EQ(function.call(src.view(), dst.view(), {2, -1}), zubErrSize);
    EXPECT_TRUE(matches(dst, before));
  }
}

// A source that starts where the destination does, with a step of its own, is read by its own
// step: such a call is not taken for one in place.
TEST(Bitwise, SourceAtTheDestinationAdvancesByItsOwnStep) {
  constexpr int width = 300, height = 5;
  for (int channels : {1, 4}) {
    SCOPED_TRACE(channels);
    // The source has the larger step, so its rows set the length: five rows of 600 bytes with one
    // channel, of 2400 with four. Working from the top down, a destination row ends no later than
    // the next source row starts, so no source row is overwritten before it is read.
    GuardedBuffer memory(Index{2} * width * channels * height);
    u8* const data = memory.data();
    // The product alone would repeat every 256 bytes, and the quotient breaks that period. With
    // one channel, row 1 starts with 106 if read at the source step (byte 600), but with 53 at the
    // destination step (byte 300), so the wrong step shows.
    for (Index i = 0; i < memory.size(); ++i) data[i] = u8(i * 7 + i / 251);
    // Needed because the call overwrites part of its own source.
    std::vector<u8> before(data, data + memory.size());
    const int dstStep = width * channels, srcStep = 2 * dstStep;
    const u8 values[] = {0x0F, 0xF0, 0x3C};
    const ZubResult status =
        channels == 1 ? zubiXorC_8u_C1R(data, srcStep, 0x5A, data, dstStep, {width, height})
                      : zubiXorC_8u_AC4R(data, srcStep, values, data, dstStep, {width, height});
    ASSERT_EQ(status, zubOk);
    for (Index y = 0; y < height; ++y) {
      for (Index i = 0; i < dstStep; ++i) {
        const int c = int(i % channels);
        // The fourth channel keeps the destination's old byte, which lies at the destination step.
        // The colours come from the source step. With one channel c is always 0, and the constant
        // replaces values.
        const u8 expected = channels == 4 && c == 3
                                ? before[y * dstStep + i]
                                : u8(before[y * srcStep + i] ^ (channels == 1 ? 0x5A : values[c]));
        ASSERT_EQ(data[y * dstStep + i], expected) << "row " << y << ", byte " << i;
      }
    }
  }
}

// The expected numbers are literals, so this test doesn't rely on the definitions used above.
TEST(Bitwise, KnownValues) {
  // All bits of -1 are set, so INT32_MIN must come back whole, sign bit included. The other mask
  // keeps the low half of each byte: 0x12345678 becomes 0x02040608.
  const TestImage<s32> a({{2, 1}}, 1, {INT32_MIN, 0x12345678}), b({{2, 1}}, 1, {-1, 0x0F0F0F0F});
  TestImage<s32> dst({{2, 1}});
  ASSERT_EQ(
      zubiAnd_32s_C1R(a.data(), a.step(), b.data(), b.step(), dst.data(), dst.step(), dst.size()),
      zubOk);
  EXPECT_TRUE(matches(dst, TestImage<s32>({{2, 1}}, 1, {INT32_MIN, 0x02040608})));
  // Three constants for four channels: 0x0100 | 0x8001 = 0x8101 and 0x0F00 | 0x00FF = 0x0FFF,
  // while the fourth value, 0xBEEF, has to stay as it is.
  const u16 values[] = {0x8001, 0x00FF, 0xFFFF};
  TestImage<u16> pixel({{1, 1}}, 4, {0x0100, 0x0F00, 0x1234, 0xBEEF});
  ASSERT_EQ(zubiOrC_16u_AC4IR(values, pixel.data(), pixel.step(), pixel.size()), zubOk);
  EXPECT_TRUE(matches(pixel, TestImage<u16>({{1, 1}}, 4, {0x8101, 0x0FFF, 0xFFFF, 0xBEEF})));
}

}  // namespace
}  // namespace zub::test
