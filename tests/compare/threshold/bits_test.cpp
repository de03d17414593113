// Gray to bit and bit to gray, against the per-pixel rule.
#include <cmath>

#include "support/test_image.hpp"
#include "zubip/threshold.h"

namespace zub::test {
namespace {

// Checks the packing of gray pixels into bits, and the unpacking of bits into gray, against the
// plain rule for rows that start at various bit offsets. Both helpers size the bit image with
// rowBytes and run one entry over a sweep of shapes; the packing one also demands that bits
// outside the row keep their values. A last test pins a few bytes by hand and the order of the
// argument checks.
template <class T>
using GrayToBin = ZubResult (*)(const T*, int, u8*, int, int, ZubRoiSize, T);
// The last two arguments are the value for a clear bit and then the one for a set bit.
template <class T>
using BinToGray = ZubResult (*)(const u8*, int, int, T*, int, ZubRoiSize, T, T);

/// The bytes that a row of `width` bits from `offset` occupies.
Index rowBytes(int offset, Index width) { return (offset % 8 + width + 7) / 8; }

// The lowest bit of a byte comes first: offset 5 puts pixel 4 in bit 1 of byte 1.
bool bitAt(const TestImage<u8>& bits, int offset, Index x, Index y) {
  const Index q = offset % 8 + x;
  return bits(q / 8, y) >> (q % 8) & 1;
}

template <class T>
void expectGrayToBin(const char* name, GrayToBin<T> f) {
  SCOPED_TRACE(name);
  // 2147483647 leaves 7 after division by 8, so it must act as 7 does; adding the width to it in
  // an int would overflow.
  for (int offset : {0, 1, 3, 7, 8, 13, 2147483647}) {
    sweep(Steps::positive, [&](const Shape& shape) {
      TestImage<T> src(shape);
      if constexpr (isFloat<T>) src.set(0, 0, 0, NAN);
      // A threshold taken from the image makes equality occur, which must give a clear bit. A
      // float image of width 1 takes the NaN itself, and then no bit is set.
      const T threshold = src(shape.size.width / 2, 0);
      const TestImage<u8> before(
          shape.resized({rowBytes(offset, shape.size.width), shape.size.height}));
      const TestImage<u8> dst = before;
      ASSERT_EQ(f(src.data(), src.step(), dst.data(), dst.step(), offset, shape.size, threshold),
                zubOk);
      EXPECT_TRUE(matches(dst,
                          [&](Index byte, Index y, int) {
                            int value = 0;
                            for (int bit = 0; bit < 8; ++bit) {
                              // Negative for bits before the row: with offset 3, bits 0 to 2 of
                              // byte 0 give -3 to -1 and must keep their old values.
                              const Index x = byte * 8 + bit - offset % 8;
                              const bool inside = x >= 0 && x < shape.size.width;
                              const bool set =
                                  inside ? src(x, y) > threshold : (before(byte, y) >> bit & 1);
                              value |= set << bit;
                            }
                            return value;
                          }))
          << "offset " << offset;
    });
  }
}

TEST(GrayToBin, MatchesTheRule) {
  expectGrayToBin(NAMED(zubiGrayToBin_8u1u_C1R));
  expectGrayToBin(NAMED(zubiGrayToBin_16u1u_C1R));
  expectGrayToBin(NAMED(zubiGrayToBin_16s1u_C1R));
  expectGrayToBin(NAMED(zubiGrayToBin_32f1u_C1R));
}

template <class T>
void expectBinToGray(const char* name, BinToGray<T> f) {
  SCOPED_TRACE(name);
  for (int offset : {0, 2, 5, 7, 9, 2147483647}) {
    sweep(Steps::positive, [&](const Shape& shape) {
      const TestImage<u8> src(
          shape.resized({rowBytes(offset, shape.size.width), shape.size.height}));
      const TestImage<T> dst(shape);
      const T zero = randomValue<T>(), one = randomValue<T>();
      ASSERT_EQ(f(src.data(), src.step(), offset, dst.data(), dst.step(), shape.size, zero, one),
                zubOk);
      EXPECT_TRUE(matches(
          dst, [&](Index x, Index y, int) { return bitAt(src, offset, x, y) ? one : zero; }))
          << "offset " << offset;
    });
  }
}

TEST(BinToGray, MatchesTheRule) {
  expectBinToGray(NAMED(zubiBinToGray_1u8u_C1R));
  expectBinToGray(NAMED(zubiBinToGray_1u16u_C1R));
  expectBinToGray(NAMED(zubiBinToGray_1u16s_C1R));
  expectBinToGray(NAMED(zubiBinToGray_1u32f_C1R));
}

TEST(BitImages, GiveKnownBitsAndCheckInOrder) {
  const u8 row[8] = {9, 0, 9, 9, 9, 9, 9, 9};
  u8 bits[2] = {0xFF, 0xFF};
  ASSERT_EQ(zubiGrayToBin_8u1u_C1R(row, 8, bits, 2, 0, {8, 1}, 5), zubOk);
  // Bit 1, from the 0, is the only one cleared; the second byte lies outside the row.
  EXPECT_EQ(bits[0], 0xFD);
  EXPECT_EQ(bits[1], 0xFF);
  bits[0] = 0;
  ASSERT_EQ(zubiGrayToBin_8u1u_C1R(row, 8, bits, 2, 6, {4, 1}, 5), zubOk);
  EXPECT_EQ(bits[0], 0x40);  // bit 6 from the 9, bit 7 from the 0
  EXPECT_EQ(bits[1], 0xFF);  // bits 0 and 1 set, the rest kept
  const s16 minusOne = -1;
  // Read as unsigned, -1 would be 65535 and would set the bit.
  EXPECT_EQ(zubiGrayToBin_16s1u_C1R(&minusOne, 2, bits, 1, 0, {1, 1}, 0), zubOk);
  EXPECT_EQ(bits[0] & 1, 0);
  const f32 infinity = INFINITY;
  EXPECT_EQ(zubiGrayToBin_32f1u_C1R(&infinity, 4, bits, 1, 0, {1, 1}, 1e30f), zubOk);
  EXPECT_EQ(bits[0] & 1, 1);

  u8 out = 3;
  // Calls with two faults show the order: pointers, region, step, then the offset, whose negative
  // values share zubErrSize.
  EXPECT_EQ(zubiGrayToBin_8u1u_C1R(nullptr, 1, &out, 1, 0, {0, 1}, 0), zubErrNullPtr);
  EXPECT_EQ(zubiGrayToBin_8u1u_C1R(row, 0, &out, 1, 0, {0, 1}, 0), zubErrSize);
  EXPECT_EQ(zubiGrayToBin_8u1u_C1R(row, 0, &out, 1, -1, {1, 1}, 0), zubErrStep);
  EXPECT_EQ(zubiGrayToBin_8u1u_C1R(row, 1, &out, 1, -1, {1, 1}, 0), zubErrSize);
  EXPECT_EQ(zubiBinToGray_1u8u_C1R(row, 1, -1, &out, 1, {1, 1}, 0, 1), zubErrSize);
  EXPECT_EQ(zubiBinToGray_1u8u_C1R(row, 1, 0, nullptr, 1, {1, 1}, 0, 1), zubErrNullPtr);
  EXPECT_EQ(out, 3);
}

}  // namespace
}  // namespace zub::test
