#include <gtest/gtest.h>

#include "zubip/resize_yuv.h"

namespace {

TEST(ResizeYCbCr422, BufferSizes) {
  const struct {
    ZubRoiRect roi;
    ZubRoiSize dst;
    ZubInterpolation method;
    ZubResult status;
    int size;
  } cases[] = {
      {{0, 0, 200, 20}, {100, 10}, zubInterpNearest, zubOk, 832},
      {{0, 0, 200, 20}, {100, 10}, zubInterpLinear, zubOk, 3648},
      {{0, 0, 200, 20}, {100, 10}, zubInterpCubic, zubOk, 9408},
      {{0, 0, 200, 20}, {100, 10}, zubInterpCubicBC, zubOk, 9408},
      {{0, 0, 200, 20}, {100, 10}, zubInterpLanczos, zubOk, 13248},
      // The rectangle only decides the warning; an odd width of the destination adds nothing.
      {{-7, 3, 9, 1}, {101, 10}, zubInterpNearest, zubWarnOddSize, 832},
      {{1, 0, 2, 1}, {100, 10}, zubInterpNearest, zubWarnOddSize, 832},
      {{0, 0, 3, 1}, {100, 10}, zubInterpNearest, zubWarnOddSize, 832},
      {{0, 0, 2, 1}, {2, 1}, zubInterpNearest, zubOk, 64 + 64 + 64 + 64},
      {{0, 0, 1, 1}, {100, 10}, zubInterpNearest, zubErrSize, -1},
      {{0, 0, 2, 1}, {1, 10}, zubInterpNearest, zubErrSize, -1},
      {{0, 0, 2, 0}, {2, 10}, zubInterpNearest, zubErrSize, -1},
      {{0, 0, 2, 1}, {2, 0}, zubInterpNearest, zubErrSize, -1},
      {{0, 0, 2, 1}, {2, 1}, zubInterpSuper, zubErrInterpolation, -1},
      {{0, 0, 2, 1}, {2, 1}, 5, zubErrInterpolation, -1},
      {{0, 0, 2, 1}, {2, 1}, 0, zubErrInterpolation, -1},
      {{0, 0, 2, 1}, {2, 1}, -1, zubErrInterpolation, -1},
      {{0, 0, 2, 1}, {2, 1}, 32 + 1, zubErrInterpolation, -1},
      // Sizes that would wrap in 32 bits are refused.
      {{0, 0, 2, 1}, {1 << 26, 1}, zubInterpLanczos, zubErrTooBig, -1},
      {{0, 0, 2, 1}, {2, 0x7FFFFFFF}, zubInterpNearest, zubErrTooBig, -1},
  };
  for (const auto& c : cases) {
    int size = -1;
    EXPECT_EQ(zubiResizeYCbCr422GetBufSize(c.roi, c.dst, c.method, &size), c.status)
        << c.dst.width << "x" << c.dst.height << " " << c.method;
    EXPECT_EQ(size, c.size) << c.dst.width << "x" << c.dst.height << " " << c.method;
  }
  // The pointer is tested last.
  EXPECT_EQ(zubiResizeYCbCr422GetBufSize({0, 0, 1, 1}, {2, 1}, 1, nullptr), zubErrSize);
  EXPECT_EQ(zubiResizeYCbCr422GetBufSize({0, 0, 2, 1}, {2, 1}, 3, nullptr), zubErrInterpolation);
  EXPECT_EQ(zubiResizeYCbCr422GetBufSize({0, 0, 2, 1}, {2, 1}, 1, nullptr), zubErrNullPtr);
}

}  // namespace
