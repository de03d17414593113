/*
 * Tests the vector layer from single loads and stores up to the loops over images. Guarded buffers
 * of exact size expose accesses past the data, and small functors passed to mapPixels and
 * forEachRow record what those loops do with row ends, constants and gapless rows.
 */
#include "core/simd.hpp"

#include "core/pointwise.hpp"
#include "core/rows.hpp"
#include "support/test_image.hpp"

namespace zub::test {
namespace {

TEST(Simd, PartialAccessTouchesExactlyItsBytes) {
  for (Edge edge : {Edge::back, Edge::front}) {
    for (Index count = 0; count <= vectorBytes; ++count) {
      const GuardedBuffer src(count, edge), dst(count, edge);
      u8 expected[vectorBytes] = {}, loaded[vectorBytes];
      for (int i = 0; i < count; ++i) expected[i] = src.data()[i] = u8(i + 1);
      // The whole vector is compared afterwards, so the bytes beyond `count` must load as 0.
      store(loaded, load(src.data(), count));
      store(dst.data(), load(expected), count);
      EXPECT_EQ(std::memcmp(loaded, expected, vectorBytes), 0) << count;
      EXPECT_EQ(std::memcmp(dst.data(), expected, count), 0) << count;
    }
  }
}

TEST(Simd, UnsignedLanesCompareAsUnsigned) {
  // Compared as signed, 0x80000000 would be the lowest value, and the first two lanes would swap
  // their answers.
  EXPECT_EQ(laneBits(greater(vecOf<u32>(0x80000000, 1, 5, 6), vecOf<u32>(1, 0x80000000, 5, 5))),
            0b1001);
}

TEST(Pointwise, MixesElementSizesAndConstants) {
  const f32 offsets[] = {0.25f, 0.5f, 0.75f};
  // One vector of bytes widens to four of floats, so the offsets come as four vectors too, with
  // the three-channel pattern running on across them.
  const auto addOffset = [](Vec<u8> bytes, Vecs<f32, 4> offset) {
    auto floats = widen<f32>(bytes);
    unrolled<4>([&](int i) { floats[i] += offset[i]; });
    return floats;
  };
  sweep(Steps::any, [&](const Shape& shape) {
    const TestImage<u8> src(shape, 3);
    const TestImage<f32> dst(shape, 3);
    mapPixels<C3>(shape.size, dst.view(), addOffset, src.view(), patternOf<C3>(offsets));
    EXPECT_TRUE(matches(dst, [&](Index x, Index y, int c) { return src(x, y, c) + offsets[c]; }));
  });
}

/// Claims to have no gaps, and touches no memory.
struct GaplessRows {
  bool isGapless(Index) const { return true; }
  std::nullptr_t row(Index) const { return nullptr; }
};

TEST(Rows, AreMergedOnlyIfTheirCountStaysExact) {
  // 3 x 5 becomes one row of 15. 2^62 * 4 would wrap to 0 in 64 bits, so those 4 rows must stay
  // separate although they have no gaps.
  for (Size roi : {Size{3, 5}, Size{Index{1} << 62, 4}}) {
    Index rows = 0, elements = 0;
    forEachRow(
        roi,
        [&](Index width, std::nullptr_t) {
          ++rows;
          elements = width;
        },
        GaplessRows{});
    const bool merged = roi.height == 5;
    EXPECT_EQ(rows, merged ? 1 : roi.height);
    EXPECT_EQ(elements, merged ? 15 : roi.width);
  }
}

// Passes values through unchanged and remembers across calls whether a lane was 0; mapPixels
// returns its `status`.
struct ZeroFinder {
  bool found = false;

  Vec<u16> operator()(Vec<u16> v) {
    found |= anySet(equal(v, zeros<u16>()));
    return v;
  }
  ZubResult status() const { return found ? zubWarnDivByZero : zubOk; }
};

TEST(Pointwise, LanesBeyondARowRaiseNoEvent) {
  sweep(Steps::any, [&](const Shape& shape) {
    TestImage<u16> image(shape);
    image.fill(7);
    EXPECT_EQ(mapPixels<C1>(shape.size, image.view(), ZeroFinder{}, image.view()), zubOk);
    // First no pixel is 0, so a warning could only come from lanes past the row's end. Then the
    // very last pixel is 0, which shows that the partial vector there is still examined.
    image.set(image.width() - 1, image.height() - 1, 0, 0);
    EXPECT_EQ(mapPixels<C1>(shape.size, image.view(), ZeroFinder{}, image.view()),
              zubWarnDivByZero);
  });
}

}  // namespace
}  // namespace zub::test
