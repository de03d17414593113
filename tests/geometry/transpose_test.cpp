/*
 * Tests transposition on byte images: pixel (x, y) of the result must be pixel (y, x) of the
 * source. One test uses separate images of any shape, another square images in place, and the last
 * one the argument checks. These exports take nothing after the size, so the ByteExport wrapper
 * has no extra arguments.
 */
#include "byte_export.hpp"
#include "zubip/geometry.h"

namespace zub::test {
namespace {

const std::vector<ByteExport<>> exports = {
    {NAMED(zubiTranspose_8u_C1R)},   {NAMED(zubiTranspose_8u_C3R)},
    {NAMED(zubiTranspose_8u_C4R)},   {NAMED(zubiTranspose_8u_C1IR)},
    {NAMED(zubiTranspose_8u_C3IR)},  {NAMED(zubiTranspose_8u_C4IR)},
    {NAMED(zubiTranspose_16u_C1R)},  {NAMED(zubiTranspose_16u_C3R)},
    {NAMED(zubiTranspose_16u_C4R)},  {NAMED(zubiTranspose_16u_C1IR)},
    {NAMED(zubiTranspose_16u_C3IR)}, {NAMED(zubiTranspose_16u_C4IR)},
    {NAMED(zubiTranspose_16s_C1R)},  {NAMED(zubiTranspose_16s_C3R)},
    {NAMED(zubiTranspose_16s_C4R)},  {NAMED(zubiTranspose_16s_C1IR)},
    {NAMED(zubiTranspose_16s_C3IR)}, {NAMED(zubiTranspose_16s_C4IR)},
    {NAMED(zubiTranspose_32s_C1R)},  {NAMED(zubiTranspose_32s_C3R)},
    {NAMED(zubiTranspose_32s_C4R)},  {NAMED(zubiTranspose_32s_C1IR)},
    {NAMED(zubiTranspose_32s_C3IR)}, {NAMED(zubiTranspose_32s_C4IR)},
    {NAMED(zubiTranspose_32f_C1R)},  {NAMED(zubiTranspose_32f_C3R)},
    {NAMED(zubiTranspose_32f_C4R)},  {NAMED(zubiTranspose_32f_C1IR)},
    {NAMED(zubiTranspose_32f_C3IR)}, {NAMED(zubiTranspose_32f_C4IR)},
    {NAMED(zubiTranspose_32fc_C1R)},
};

TEST(Transpose, Matches) {
  for (const auto& function : exports) {
    // In-place exports would ignore src, and most shapes here aren't square. The next test covers
    // them.
    if (function.inPlace) continue;
    SCOPED_TRACE(function.name);
    sweep(Steps::any, {{1, 1}, {3, 18}, {19, 1}, {16, 16}, {67, 21}, {17, 261}},
          [&](const Shape& shape) {
            const TestImage<u8> src(shape, function.pixelBytes());
            // The size passed to the call is the source's, so the destination has its sides
            // exchanged: 17x261 becomes 261 wide and 17 high.
            const TestImage<u8> dst(shape.resized({src.height(), src.width()}),
                                    function.pixelBytes());
            ASSERT_EQ(function.call(src.view(), dst.view(), shape.size), zubOk);
            EXPECT_TRUE(matches(dst, [&](Index x, Index y, int c) { return src(y, x, c); }));
          });
  }
}

// Exports with a separate source must also work when it equals the destination. Only square shapes
// are used, because the result has to fit the same rows.
TEST(Transpose, WorksInPlaceAlsoThroughEqualArguments) {
  for (const auto& function : exports) {
    SCOPED_TRACE(function.name);
    // Pixels of 1 to 3 bytes get the larger side, the wider ones 35. Both are odd, so blocks with
    // an even side leave a remainder in each direction.
    const Index severalBlocks = function.pixelBytes() < 4 ? 83 : 35;
    sweep(Steps::any, {{1, 1}, {3, 3}, {16, 16}, {severalBlocks, severalBlocks}},
          [&](const Shape& shape) {
            // The copy is the only record of the source once the call has overwritten the image.
            const TestImage<u8> image(shape, function.pixelBytes()), before = image;
            ASSERT_EQ(function.call(image.view(), image.view(), shape.size), zubOk);
            EXPECT_TRUE(matches(image, [&](Index x, Index y, int c) { return before(y, x, c); }));
          });
  }
}

TEST(Transpose, ChecksArgumentsInOrder) {
  const TestImage<u8> source({{2, 2}}, 16), destination = source;
  const Image<u8> src = source.view(), dst = destination.view();
  for (const auto& function : exports) {
    SCOPED_TRACE(function.name);
    EXPECT_EQ(function.call(src, {}, {0, 1}), zubErrNullPtr);
    EXPECT_TRUE(function.inPlace || function.call({}, dst, {0, 1}) == zubErrNullPtr);
    EXPECT_EQ(function.call(src, dst, {0, 0}), zubErrSize);
    EXPECT_EQ(function.call(src, dst, {1, -1}), zubErrSize);
    // Both sides are positive, but the image is its own destination and isn't square, which counts
    // as a size error.
    EXPECT_EQ(function.call(dst, dst, {2, 1}), zubErrSize);
  }
  EXPECT_TRUE(matches(destination, source));
}

}  // namespace
}  // namespace zub::test
