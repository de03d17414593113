/*
 * Tests the arithmetic helpers that other code builds on: sizes that remember overflow, an arena
 * that carves aligned parts from one block, and saturating left shifts compared with 64-bit
 * products.
 */
#include "core/arena.hpp"
#include "core/checked_size.hpp"
#include "core/rounding.hpp"
#include "support/test_image.hpp"

namespace zub::test {
namespace {

TEST(CheckedSize, RemembersAnOverflowOnTheWay) {
  // 2^62 * 4 wraps to 0 in 64 bits, so the value alone looks harmless; no later step, not even *
  // 0, may forget the overflow.
  const CheckedSize wrapped = CheckedSize(Index{1} << 62) * 4;
  for (CheckedSize size :
       {wrapped, wrapped + 1, 1 - wrapped, wrapped * 0, wrapped / 8, max(wrapped, 5),
        max(5, wrapped), CheckedSize(INT64_MAX).roundedUp(64)}) {
    EXPECT_FALSE(size.fits());
  }
}

TEST(CheckedSize, IsReportedOnlyIfTheOutputHoldsIt) {
  int size = 0;
  EXPECT_EQ(reportSize(INT32_MAX, &size), zubOk);
  EXPECT_EQ(reportSize(CheckedSize(INT32_MAX) + 1, &size), zubErrTooBig);
  EXPECT_EQ(size, INT32_MAX);
}

TEST(Arena, HandsOutAlignedPartsInsideItsBlock) {
  const GuardedBuffer block(200, Edge::front, 1);
  Arena arena(block.data(), block.size());
  // The block starts 1 byte past a multiple of 64, so the first part begins at 63 and ends at 66.
  // The image follows at 79, the next multiple of 16; its 18-byte rows take 32 each, up to 143,
  // leaving 57 of 200.
  EXPECT_EQ(arena.take<u8>(3, 64), block.data() + 63);
  const Image<u16> rows = arena.takeImage<u16>(9, 2);
  EXPECT_EQ(asBytes(rows).data, block.data() + 79);
  EXPECT_EQ(rows.step, 32);
  EXPECT_EQ(arena.bytesLeft(), 57);
}

template <class T>
void expectSaturatingShifts() {
  for (int scaleFactor = -1; scaleFactor >= -17; --scaleFactor) {
    const SaturatingShift<T> shift(scaleFactor);
    for (int value = lowestOf<T>; value <= highestOf<T>; ++value) {
      const T expected = saturate<T>(value * (s64{1} << -scaleFactor));
      if (lane<1>(shift(splat<T>(T(value)))) != expected) FAIL() << value << " at " << scaleFactor;
    }
  }
}

TEST(Rounding, SaturatingShiftIsExactForEveryValue) {
  expectSaturatingShifts<u8>();
  expectSaturatingShifts<u16>();
  expectSaturatingShifts<s16>();
}

}  // namespace
}  // namespace zub::test
