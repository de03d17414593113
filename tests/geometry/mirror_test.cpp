/*
 * Tests mirroring on byte images against a coordinate formula for each axis. The flips run on
 * every export in the table, and those with a separate source are run a second time with source
 * and destination equal. The two diagonal axes belong to the C1R exports alone and have rules of
 * their own: source and destination have exchanged sides, may not share a byte, and have their
 * steps checked. The last test uses a huge step to take row offsets past 32 bits.
 */
#include <climits>

#include "byte_export.hpp"
#include "support/sparse_buffer.hpp"
#include "zubip/geometry.h"

namespace zub::test {
namespace {

using MirrorExport = ByteExport<ZubMirrorAxis>;

const std::vector<MirrorExport> exports = {
    {NAMED(zubiMirror_8u_C1R)},    {NAMED(zubiMirror_8u_C3R)},    {NAMED(zubiMirror_8u_C4R)},
    {NAMED(zubiMirror_8u_AC4R)},   {NAMED(zubiMirror_8u_C1IR)},   {NAMED(zubiMirror_8u_C3IR)},
    {NAMED(zubiMirror_8u_C4IR)},   {NAMED(zubiMirror_8u_AC4IR)},  {NAMED(zubiMirror_16u_C1R)},
    {NAMED(zubiMirror_16u_C3R)},   {NAMED(zubiMirror_16u_C4R)},   {NAMED(zubiMirror_16u_AC4R)},
    {NAMED(zubiMirror_16u_C1IR)},  {NAMED(zubiMirror_16u_C3IR)},  {NAMED(zubiMirror_16u_C4IR)},
    {NAMED(zubiMirror_16u_AC4IR)}, {NAMED(zubiMirror_16s_C1R)},   {NAMED(zubiMirror_16s_C3R)},
    {NAMED(zubiMirror_16s_C4R)},   {NAMED(zubiMirror_16s_AC4R)},  {NAMED(zubiMirror_16s_C1IR)},
    {NAMED(zubiMirror_16s_C3IR)},  {NAMED(zubiMirror_16s_C4IR)},  {NAMED(zubiMirror_16s_AC4IR)},
    {NAMED(zubiMirror_32s_C1R)},   {NAMED(zubiMirror_32s_C3R)},   {NAMED(zubiMirror_32s_C4R)},
    {NAMED(zubiMirror_32s_AC4R)},  {NAMED(zubiMirror_32s_C1IR)},  {NAMED(zubiMirror_32s_C3IR)},
    {NAMED(zubiMirror_32s_C4IR)},  {NAMED(zubiMirror_32s_AC4IR)}, {NAMED(zubiMirror_32f_C1R)},
    {NAMED(zubiMirror_32f_C3R)},   {NAMED(zubiMirror_32f_C4R)},   {NAMED(zubiMirror_32f_AC4R)},
    {NAMED(zubiMirror_32f_C1IR)},  {NAMED(zubiMirror_32f_C3IR)},  {NAMED(zubiMirror_32f_C4IR)},
    {NAMED(zubiMirror_32f_AC4IR)},
};

// The underscore and the final R matter: they leave out C1IR, which has one channel but works in
// place.
bool hasDiagonals(const MirrorExport& function) { return function.name.ends_with("_C1R"); }

// With inPlace set, an export that takes a source is given the destination as its source, and the
// expected pixels come from the copy made before the call. Otherwise they come from src.
void expectFlip(const MirrorExport& function, ZubMirrorAxis axis, bool inPlace) {
  SCOPED_TRACE(testing::Message() << function.name << ", axis " << axis);
  const int colourBytes = function.colourBytes();
  sweep(Steps::any, {{1, 1}, {1, 4}, {3, 2}, {16, 1}, {32, 2}, {71, 3}}, [&](const Shape& shape) {
    const TestImage<u8> src(shape, function.pixelBytes()), dst(shape, function.pixelBytes());
    const TestImage<u8> before = dst, &original = inPlace ? before : src;
    ASSERT_EQ(function.call((inPlace ? dst : src).view(), dst.view(), shape.size, axis), zubOk);
    EXPECT_TRUE(matches(dst, [&](Index x, Index y, int c) {
      // Bytes past the colours, the fourth channel of AC4, keep what the destination held before.
      if (c >= colourBytes) return before(x, y, c);
      // The horizontal axis reverses the rows and keeps x, the vertical one reverses the columns
      // and keeps y. In a 3x2 image flipped about both, pixel (0, 0) comes from (2, 1).
      return original(axis == zubAxisHorizontal ? x : dst.width() - 1 - x,
                      axis == zubAxisVertical ? y : dst.height() - 1 - y, c);
    }));
  });
}

TEST(Mirror, FlipsRowsAndColumns) {
  for (const auto& function : exports) {
    for (ZubMirrorAxis axis : {zubAxisHorizontal, zubAxisVertical, zubAxisBoth}) {
      expectFlip(function, axis, true);
      if (!function.inPlace) expectFlip(function, axis, false);
    }
  }
}

TEST(Mirror, FlipsAboutTheDiagonals) {
  for (const auto& function : exports) {
    if (!hasDiagonals(function)) continue;
    SCOPED_TRACE(function.name);
    for (Roi size : {Roi{1, 1}, Roi{3, 2}, Roi{21, 70}}) {
      // The size passed in is the destination's, so the source has its sides exchanged: for 21x70
      // it is 70 wide and 21 high.
      const TestImage<u8> src({{size.height, size.width}}, function.pixelBytes());
      const TestImage<u8> dst({size}, function.pixelBytes());
      ASSERT_EQ(function.call(src.view(), dst.view(), size, zubAxisDiagonal), zubOk);
      EXPECT_TRUE(matches(dst, [&](Index x, Index y, int c) { return src(y, x, c); }));
      ASSERT_EQ(function.call(src.view(), dst.view(), size, zubAxisAntiDiagonal), zubOk);
      EXPECT_TRUE(matches(dst, [&](Index x, Index y, int c) {
        // For size 3x2 the source is 2 wide and 3 high, and destination (0, 0) comes from its far
        // corner, (1, 2).
        return src(size.height - 1 - y, size.width - 1 - x, c);
      }));
    }
  }
}

TEST(Mirror, DiagonalsRefuseRegionsThatShareAByte) {
  const TestImage<u16> image({{12, 12}});
  const auto status = [&](const u16* src, u16* dst, Roi size) {
    return zubiMirror_16u_C1R(src, image.step(), dst, image.step(), size, zubAxisDiagonal);
  };
  u16* const first = image.data();
  EXPECT_EQ(status(first, first, {1, 1}), zubErrMode);
  // The destination covers columns 0 to 9 of rows 4 and 5, the source columns 4 and 5 of rows 0 to
  // 9. Neither starts inside the other, yet they share four pixels.
  EXPECT_EQ(status(image.address(4, 0), image.address(0, 4), {10, 2}), zubErrMode);  // a cross
  // The source ends with byte 7 of row 3, and the destination starts on that very byte.
  EXPECT_EQ(status(first, advanceBytes(image.address(3, 3), 1), {4, 4}), zubErrMode);
  // The address ranges interleave row by row, but no byte belongs to both, so comparing the
  // ranges' ends alone would refuse too much.
  EXPECT_EQ(status(first, image.address(6, 0), {6, 6}), zubOk);  // side by side
  EXPECT_EQ(status(image.address(6, 1), first, {6, 6}), zubOk);
}

TEST(Mirror, ChecksArgumentsInOrder) {
  const TestImage<u8> source({{2, 2}}, 16), destination = source;
  const Image<u8> src = source.view(), dst = destination.view();
  for (const auto& function : exports) {
    SCOPED_TRACE(function.name);
    EXPECT_EQ(function.call(src, {}, {0, 1}, 5), zubErrNullPtr);
    EXPECT_EQ(function.call(src, dst, {0, 1}, 5), zubErrSize);
    EXPECT_EQ(function.call(src, dst, {1, 0}, zubAxisBoth), zubErrSize);
    EXPECT_EQ(function.call(src, dst, {2, 2}, 5), zubErrMirrorAxis);
    EXPECT_EQ(function.call(src, dst, {2, 2}, -1), zubErrMirrorAxis);
    // The wrapper of an in-place export drops the source, so a null one can't be noticed there.
    EXPECT_TRUE(function.inPlace || function.call({}, dst, {1, 1}, 0) == zubErrNullPtr);
    for (ZubMirrorAxis axis : {zubAxisDiagonal, zubAxisAntiDiagonal}) {
      if (!hasDiagonals(function)) {
        EXPECT_EQ(function.call(dst, dst, {2, 2}, axis), zubErrMirrorAxis);
        continue;
      }
      EXPECT_EQ(function.call(src, {}, {0, 1}, axis), zubErrNullPtr);
      EXPECT_EQ(function.call(src.upsideDown(2), dst, {0, 1}, axis), zubErrStep);
      // A step of 9 isn't a whole number of 2- or 4-byte elements. For single bytes it is valid,
      // and the zero width is reported instead.
      EXPECT_EQ(function.call(src, {dst.data, 9}, {0, 1}, axis),
                function.elementBytes > 1 ? zubErrStep : zubErrSize);
      // The regions are the same, yet the size error wins: overlap is judged after the size.
      EXPECT_EQ(function.call(dst, dst, {1, 0}, axis), zubErrSize);
    }
  }
  EXPECT_TRUE(matches(destination, source));
}

TEST(Mirror, ReachesRowsBeyond4GiB) {
  // Row 3 starts at 3 * (2^31 - 1) = 6442450941 bytes, the first row past 4 GiB. An offset cut to
  // 32 bits would land elsewhere in the buffer.
  constexpr int step = INT_MAX, height = 4;
  const SparseBuffer memory(Index{height} * step);
  const Image<u8> image = {memory.data(), step};
  const u8 column[height] = {1, 2, 3, 4};
  ASSERT_EQ(zubiMirror_8u_C1R(column, 1, image.data, step, {1, height}, zubAxisBoth), zubOk);
  EXPECT_EQ(*image.row(3), 1);
  ASSERT_EQ(zubiMirror_8u_C1IR(image.data, step, {1, height}, zubAxisHorizontal), zubOk);
  EXPECT_EQ(*image.row(3), 4);
  // Here the column is read as a single row of four pixels, hence its step of 4. Destination row 3
  // takes source pixel 4 - 1 - 3 = 0.
  ASSERT_EQ(zubiMirror_8u_C1R(column, 4, image.data, step, {1, height}, zubAxisAntiDiagonal),
            zubOk);
  EXPECT_EQ(*image.row(3), 1);
}

}  // namespace
}  // namespace zub::test
