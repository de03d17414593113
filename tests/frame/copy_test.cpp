/*
 * Runs copy, duplicate, split and join calls on swept image shapes and compares the destination
 * with the source or, where nothing may be written, with its earlier contents. A table hides the
 * typed signatures of the interleaved copies behind one call on bytes, so that the same two tests
 * can loop over all of them. The remaining tests call exports directly for what the table does not
 * vary: a source step of 0, steps beyond 32 bits, very long rows, flags and separate planes.
 * Refused calls are expected to report a null pointer before a bad size.
 */
#include "zubip/copy.h"

#include "support/sparse_buffer.hpp"
#include "support/test_image.hpp"

// Copies move bits, so all types are tested as bytes: a pixel is a run of "channels" of one byte.

namespace zub::test {
namespace {

/// `count` channels go from pixels of `from` channels to pixels of `to` channels.
struct Move {
  // In the table the counts are channels; the constructor of Copy scales them to bytes. With
  // 16-bit elements {4, 3, 3} becomes {8, 6, 6}.
  int from, to, count;
};

struct Copy {
  const char* name;
  Move bytes;
  bool masked;
  // Takes a mask in every case, so callers need not tell the forms apart; the unmasked ones ignore
  // it.
  std::function<ZubResult(Source<u8>, Image<u8>, Roi, Source<u8> mask)> call;

  // The element type, the step type and the region type are deduced from the function pointer, so
  // the _L forms fit as well. Parameters after the region can only be the mask and its step, and
  // their presence sets `masked`.
  template <class T, class Int, class RoiSize, class... Mask>
  Copy(const char* name, ZubResult (*f)(const T*, Int, T*, Int, RoiSize, Mask...), Move move)
      : name(name),
        bytes{move.from * bytesOf<T>, move.to * bytesOf<T>, move.count * bytesOf<T>},
        masked(sizeof...(Mask) > 0) {
    // `f` is captured by value because the lambda outlives the constructor inside `call`.
    call = [f](Source<u8> src, Image<u8> dst, Roi roi, [[maybe_unused]] Source<u8> mask) {
      const auto callWith = [&](auto... rest) {
        // Only the pointers change type. Steps are in bytes and are passed on as they are.
        return f(src.as<T>().data, src.step, dst.as<T>().data, dst.step, roi, rest...);
      };
      // This has to be decided at compile time: calling `f` with the wrong number of arguments
      // would not compile.
      if constexpr (sizeof...(Mask) > 0)
        return callWith(mask.data, mask.step);
      else
        return callWith();
    };
  }
};

// Each entry gives the channels of a source pixel, of a destination pixel, and how many are moved.
// The AC4 forms move three of four, so the fourth destination channel must survive; C1C3R and
// C1C4R write a single channel of theirs.
const Copy copies[] = {
    {NAMED(zubiCopy_16s_AC4C3R), {4, 3, 3}}, {NAMED(zubiCopy_16s_AC4MR), {4, 4, 3}},
    {NAMED(zubiCopy_16s_AC4R), {4, 4, 3}},   {NAMED(zubiCopy_16s_AC4R_L), {4, 4, 3}},
    {NAMED(zubiCopy_16s_C1C3R), {1, 3, 1}},  {NAMED(zubiCopy_16s_C1C4R), {1, 4, 1}},
    {NAMED(zubiCopy_16s_C1MR), {1, 1, 1}},   {NAMED(zubiCopy_16s_C1R), {1, 1, 1}},
    {NAMED(zubiCopy_16s_C1R_L), {1, 1, 1}},  {NAMED(zubiCopy_16s_C3AC4R), {3, 4, 3}},
    {NAMED(zubiCopy_16s_C3C1R), {3, 1, 1}},  {NAMED(zubiCopy_16s_C3CR), {3, 3, 1}},
    {NAMED(zubiCopy_16s_C3MR), {3, 3, 3}},   {NAMED(zubiCopy_16s_C3R), {3, 3, 3}},
    {NAMED(zubiCopy_16s_C3R_L), {3, 3, 3}},  {NAMED(zubiCopy_16s_C4C1R), {4, 1, 1}},
    {NAMED(zubiCopy_16s_C4CR), {4, 4, 1}},   {NAMED(zubiCopy_16s_C4MR), {4, 4, 4}},
    {NAMED(zubiCopy_16s_C4R), {4, 4, 4}},    {NAMED(zubiCopy_16s_C4R_L), {4, 4, 4}},
    {NAMED(zubiCopy_16u_AC4C3R), {4, 3, 3}}, {NAMED(zubiCopy_16u_AC4MR), {4, 4, 3}},
    {NAMED(zubiCopy_16u_AC4R), {4, 4, 3}},   {NAMED(zubiCopy_16u_AC4R_L), {4, 4, 3}},
    {NAMED(zubiCopy_16u_C1C3R), {1, 3, 1}},  {NAMED(zubiCopy_16u_C1C4R), {1, 4, 1}},
    {NAMED(zubiCopy_16u_C1MR), {1, 1, 1}},   {NAMED(zubiCopy_16u_C1R), {1, 1, 1}},
    {NAMED(zubiCopy_16u_C1R_L), {1, 1, 1}},  {NAMED(zubiCopy_16u_C3AC4R), {3, 4, 3}},
    {NAMED(zubiCopy_16u_C3C1R), {3, 1, 1}},  {NAMED(zubiCopy_16u_C3CR), {3, 3, 1}},
    {NAMED(zubiCopy_16u_C3MR), {3, 3, 3}},   {NAMED(zubiCopy_16u_C3R), {3, 3, 3}},
    {NAMED(zubiCopy_16u_C3R_L), {3, 3, 3}},  {NAMED(zubiCopy_16u_C4C1R), {4, 1, 1}},
    {NAMED(zubiCopy_16u_C4CR), {4, 4, 1}},   {NAMED(zubiCopy_16u_C4MR), {4, 4, 4}},
    {NAMED(zubiCopy_16u_C4R), {4, 4, 4}},    {NAMED(zubiCopy_16u_C4R_L), {4, 4, 4}},
    {NAMED(zubiCopy_32f_AC4C3R), {4, 3, 3}}, {NAMED(zubiCopy_32f_AC4MR), {4, 4, 3}},
    {NAMED(zubiCopy_32f_AC4R), {4, 4, 3}},   {NAMED(zubiCopy_32f_AC4R_L), {4, 4, 3}},
    {NAMED(zubiCopy_32f_C1C3R), {1, 3, 1}},  {NAMED(zubiCopy_32f_C1C4R), {1, 4, 1}},
    {NAMED(zubiCopy_32f_C1MR), {1, 1, 1}},   {NAMED(zubiCopy_32f_C1R), {1, 1, 1}},
    {NAMED(zubiCopy_32f_C1R_L), {1, 1, 1}},  {NAMED(zubiCopy_32f_C3AC4R), {3, 4, 3}},
    {NAMED(zubiCopy_32f_C3C1R), {3, 1, 1}},  {NAMED(zubiCopy_32f_C3CR), {3, 3, 1}},
    {NAMED(zubiCopy_32f_C3MR), {3, 3, 3}},   {NAMED(zubiCopy_32f_C3R), {3, 3, 3}},
    {NAMED(zubiCopy_32f_C3R_L), {3, 3, 3}},  {NAMED(zubiCopy_32f_C4C1R), {4, 1, 1}},
    {NAMED(zubiCopy_32f_C4CR), {4, 4, 1}},   {NAMED(zubiCopy_32f_C4MR), {4, 4, 4}},
    {NAMED(zubiCopy_32f_C4R), {4, 4, 4}},    {NAMED(zubiCopy_32f_C4R_L), {4, 4, 4}},
    {NAMED(zubiCopy_32s_AC4C3R), {4, 3, 3}}, {NAMED(zubiCopy_32s_AC4MR), {4, 4, 3}},
    {NAMED(zubiCopy_32s_AC4R), {4, 4, 3}},   {NAMED(zubiCopy_32s_AC4R_L), {4, 4, 3}},
    {NAMED(zubiCopy_32s_C1C3R), {1, 3, 1}},  {NAMED(zubiCopy_32s_C1C4R), {1, 4, 1}},
    {NAMED(zubiCopy_32s_C1MR), {1, 1, 1}},   {NAMED(zubiCopy_32s_C1R), {1, 1, 1}},
    {NAMED(zubiCopy_32s_C1R_L), {1, 1, 1}},  {NAMED(zubiCopy_32s_C3AC4R), {3, 4, 3}},
    {NAMED(zubiCopy_32s_C3C1R), {3, 1, 1}},  {NAMED(zubiCopy_32s_C3CR), {3, 3, 1}},
    {NAMED(zubiCopy_32s_C3MR), {3, 3, 3}},   {NAMED(zubiCopy_32s_C3R), {3, 3, 3}},
    {NAMED(zubiCopy_32s_C3R_L), {3, 3, 3}},  {NAMED(zubiCopy_32s_C4C1R), {4, 1, 1}},
    {NAMED(zubiCopy_32s_C4CR), {4, 4, 1}},   {NAMED(zubiCopy_32s_C4MR), {4, 4, 4}},
    {NAMED(zubiCopy_32s_C4R), {4, 4, 4}},    {NAMED(zubiCopy_32s_C4R_L), {4, 4, 4}},
    {NAMED(zubiCopy_8u_AC4C3R), {4, 3, 3}},  {NAMED(zubiCopy_8u_AC4MR), {4, 4, 3}},
    {NAMED(zubiCopy_8u_AC4R), {4, 4, 3}},    {NAMED(zubiCopy_8u_AC4R_L), {4, 4, 3}},
    {NAMED(zubiCopy_8u_C1C3R), {1, 3, 1}},   {NAMED(zubiCopy_8u_C1C4R), {1, 4, 1}},
    {NAMED(zubiCopy_8u_C1MR), {1, 1, 1}},    {NAMED(zubiCopy_8u_C1R), {1, 1, 1}},
    {NAMED(zubiCopy_8u_C1R_L), {1, 1, 1}},   {NAMED(zubiCopy_8u_C3AC4R), {3, 4, 3}},
    {NAMED(zubiCopy_8u_C3C1R), {3, 1, 1}},   {NAMED(zubiCopy_8u_C3CR), {3, 3, 1}},
    {NAMED(zubiCopy_8u_C3MR), {3, 3, 3}},    {NAMED(zubiCopy_8u_C3R), {3, 3, 3}},
    {NAMED(zubiCopy_8u_C3R_L), {3, 3, 3}},   {NAMED(zubiCopy_8u_C4C1R), {4, 1, 1}},
    {NAMED(zubiCopy_8u_C4CR), {4, 4, 1}},    {NAMED(zubiCopy_8u_C4MR), {4, 4, 4}},
    {NAMED(zubiCopy_8u_C4R), {4, 4, 4}},     {NAMED(zubiCopy_8u_C4R_L), {4, 4, 4}},
};

TEST(Copy, MovesTheAddressedBytesAndNoOthers) {
  for (const Copy& copy : copies) {
    SCOPED_TRACE(copy.name);
    const int from = copy.bytes.from, to = copy.bytes.to, count = copy.bytes.count;
    // A single channel is the pixel's last, so that its row ends at the guard page.
    const bool single = count * 3 <= std::max(from, to);
    const int srcFirst = single ? from - count : 0, dstFirst = single ? to - count : 0;
    sweep(Steps::any, [&](const Shape& shape) {
      const TestImage<u8> src(shape, from), dst(shape, to), mask(shape), before = dst;
      // The pointers are moved to the channel itself, as a caller of the single-channel forms
      // would do.
      ASSERT_EQ(copy.call(src.view().from(srcFirst, 0), dst.view().from(dstFirst, 0), shape.size,
                          mask.view()),
                zubOk);
      EXPECT_TRUE(matches(dst, [&](Index x, Index y, int byte) {
        // A byte changes only if it belongs to the moved channels and, for a masked form, the mask
        // is nonzero at its pixel. All other bytes must keep their old value.
        const bool written =
            byte >= dstFirst && byte < dstFirst + count && (!copy.masked || mask(x, y));
        return written ? src(x, y, byte - dstFirst + srcFirst) : before(x, y, byte);
      }));
    });
  }
}

TEST(Copy, ChecksPointersThenSize) {
  // Sixteen bytes hold the widest pixel in the table, four channels of 32 bits.
  const TestImage<u8> src({{2, 2}}, 16), dst({{2, 2}}, 16), before = dst;
  for (const Copy& copy : copies) {
    SCOPED_TRACE(copy.name);
    EXPECT_EQ(copy.call({}, dst.view(), {0, 0}, src.view()), zubErrNullPtr);
    EXPECT_EQ(copy.call(src.view(), {}, {0, 0}, src.view()), zubErrNullPtr);
    // A missing mask outranks the empty region in the masked forms; the others never see the mask
    // and report the size.
    EXPECT_EQ(copy.call(src.view(), dst.view(), {0, 2}, {}),
              copy.masked ? zubErrNullPtr : zubErrSize);
    EXPECT_EQ(copy.call(src.view(), dst.view(), {2, -1}, src.view()), zubErrSize);
  }
  EXPECT_TRUE(matches(dst, before));
}

// With a source step of 0 each destination row reads the same source row again, so a one-row image
// fills three rows.
TEST(Copy, SourceStepZeroRepeatsTheRow) {
  const TestImage<u8> row({{37, 1}}), dst({{37, 3}});
  ASSERT_EQ(zubiCopy_8u_C1R(row.data(), 0, dst.data(), dst.step(), dst.size()), zubOk);
  EXPECT_TRUE(matches(dst, [&](Index x, Index, int) { return row(x, 0); }));
}

TEST(Copy, LargeFormsTakeStepsBeyond32Bits) {
  // Cut to 32 bits this step would be 1, and the second row would land right behind the first
  // instead of on the last byte of the buffer.
  constexpr Index step = (Index{1} << 32) + 1;
  const SparseBuffer dst(step + 1);
  const u8 src[] = {1, 2};
  ASSERT_EQ(zubiCopy_8u_C1R_L(src, 1, dst.data(), step, {1, 2}), zubOk);
  EXPECT_EQ(dst.data()[step], 2);
}

TEST(Copy, ReachesTheEndOfARowOfMoreThan2GiB) {
  const EchoingBuffer src, dst;
  constexpr Index bytes = EchoingBuffer::size;
  // The width counts pixels of four bytes, so it is a quarter of the row's length in bytes.
  constexpr int width = int(bytes / 4);
  const u8 lastPixel[] = {1, 2, 3, 4};
  std::memcpy(src.data() + bytes - 4, lastPixel, 4);
  ASSERT_EQ(zubiCopy_8u_AC4R(src.data(), 0, dst.data(), 0, {width, 1}), zubOk);
  EXPECT_EQ(dst.data()[bytes - 2], 3);
  // The AC4 form stops after the third byte of the last pixel, so the fourth is still 0 until the
  // C4 form below writes 4 there.
  EXPECT_EQ(dst.data()[bytes - 1], 0);
  ASSERT_EQ(zubiCopy_8u_C4R(src.data(), 0, dst.data(), 0, {width, 1}), zubOk);
  EXPECT_EQ(dst.data()[bytes - 1], 4);
}

TEST(Copy, ManagedCopyGivesTheSameBytesUnderAnyFlags) {
  // The flags include 4 and -1, because no value may change the result or make the call fail.
  for (int flags : {0, 1, 2, 3, 4, -1}) {
    sweep(Steps::any, {{1, 2}, {63, 2}, {64, 3}, {333, 5}}, [&](const Shape& shape) {
      const TestImage<u8> src(shape), dst(shape);
      ASSERT_EQ(
          zubiCopyManaged_8u_C1R(src.data(), src.step(), dst.data(), dst.step(), shape.size, flags),
          zubOk);
      EXPECT_TRUE(matches(dst, src)) << "flags " << flags;
    });
  }
  u8 pixel = 0;
  // The region is empty in both calls, so the first shows that the null pointer is reported before
  // the size.
  EXPECT_EQ(zubiCopyManaged_8u_C1R(nullptr, 1, &pixel, 1, {0, 1}, 3), zubErrNullPtr);
  EXPECT_EQ(zubiCopyManaged_8u_C1R(&pixel, 1, &pixel, 1, {0, 1}, 3), zubErrSize);
}

TEST(Dup, FillsEveryChannel) {
  for (auto [dup, channels] : {std::pair{&zubiDup_8u_C1C3R, 3}, {&zubiDup_8u_C1C4R, 4}}) {
    sweep(Steps::any, [dup = dup, channels = channels](const Shape& shape) {
      const TestImage<u8> src(shape), dst(shape, channels);
      ASSERT_EQ(dup(src.data(), src.step(), dst.data(), dst.step(), shape.size), zubOk);
      // All channels take the source value, including the fourth one of C1C4R.
      EXPECT_TRUE(matches(dst, [&](Index x, Index y, int) { return src(x, y); }));
    });
    u8 pixel[4] = {};
    EXPECT_EQ(dup(pixel, 1, nullptr, 4, {0, 1}), zubErrNullPtr);
    EXPECT_EQ(dup(pixel, 1, pixel, 4, {1, 0}), zubErrSize);
  }
}

// Splits an image into planes, checks them, then joins the same planes and expects the original
// back. Both functions must agree on T, so a split and a join of different element types do not
// compile together.
template <class T>
void expectPlanes(int channels, ZubResult (*split)(const T*, int, T* const*, int, ZubRoiSize),
                  ZubResult (*join)(const T* const*, int, T*, int, ZubRoiSize)) {
  SCOPED_TRACE(testing::Message() << channels << " planes of " << sizeof(T) << " bytes");
  sweep(Steps::any, [&](const Shape& shape) {
    TestImage<T> src(shape, channels), joined(shape, channels);
    // A copy has to keep any bit pattern, also those that are unusual as floats.
    src.fillWithRandomBits();
    // The planes share a step, so they are bands of one image.
    const Index height = shape.size.height;
    const TestImage<T> bands(shape.resized({shape.size.width, height * channels}));
    T* planes[4];
    for (int c = 0; c < channels; ++c) planes[c] = bands.address(0, c * height);

    ASSERT_EQ(split(src.data(), src.step(), planes, bands.step(), shape.size), zubOk);
    // Row y of the bands is row y % height of channel y / height: with height 5, row 12 is row 2
    // of channel 2.
    EXPECT_TRUE(
        matches(bands, [&](Index x, Index y, int) { return src(x, y % height, y / height); }));
    ASSERT_EQ(join(planes, bands.step(), joined.data(), joined.step(), shape.size), zubOk);
    EXPECT_TRUE(matches(joined, src));
  });

  // The steps are 0 in all these calls, yet the size or the pointer is what gets reported.
  T pixel[4] = {}, *planes[] = {pixel, pixel, pixel, pixel};
  EXPECT_EQ(split(pixel, 0, planes, 0, {1, 0}), zubErrSize);
  EXPECT_EQ(join(planes, 0, pixel, 0, {0, 1}), zubErrSize);
  EXPECT_EQ(split(nullptr, 0, planes, 0, {0, 0}), zubErrNullPtr);
  EXPECT_EQ(join(nullptr, 0, pixel, 0, {0, 0}), zubErrNullPtr);
  // Clears the last plane in use, so a check of only the array or its first entry would not pass.
  planes[channels - 1] = nullptr;
  EXPECT_EQ(split(pixel, 0, planes, 0, {0, 0}), zubErrNullPtr);
  EXPECT_EQ(join(planes, 0, pixel, 0, {0, 0}), zubErrNullPtr);
}

TEST(Copy, SplitsAndJoinsPlanes) {
  expectPlanes(3, zubiCopy_8u_C3P3R, zubiCopy_8u_P3C3R);
  expectPlanes(4, zubiCopy_8u_C4P4R, zubiCopy_8u_P4C4R);
  expectPlanes(3, zubiCopy_16u_C3P3R, zubiCopy_16u_P3C3R);
  expectPlanes(4, zubiCopy_16u_C4P4R, zubiCopy_16u_P4C4R);
  expectPlanes(3, zubiCopy_16s_C3P3R, zubiCopy_16s_P3C3R);
  expectPlanes(4, zubiCopy_16s_C4P4R, zubiCopy_16s_P4C4R);
  expectPlanes(3, zubiCopy_32s_C3P3R, zubiCopy_32s_P3C3R);
  expectPlanes(4, zubiCopy_32s_C4P4R, zubiCopy_32s_P4C4R);
  expectPlanes(3, zubiCopy_32f_C3P3R, zubiCopy_32f_P3C3R);
  expectPlanes(4, zubiCopy_32f_C4P4R, zubiCopy_32f_P4C4R);
}

}  // namespace
}  // namespace zub::test
