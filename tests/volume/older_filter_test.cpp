/*
 * Tests the 16-bit signed volume filter, both with one base pointer and with an array of plane
 * pointers, against a sum computed exactly in 64 bits. The table-driven tests draw random taps and
 * voxels for each entry, surround the source region with a margin so the kernel can reach outside
 * it, query the buffer size and then filter. One of them compares with the reference and the other
 * compares odd plane steps with whole-element ones. The rest use fixed inputs to pin saturation,
 * rounding of halves and the error codes for bad arguments.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "test_volume.hpp"
#include "zubip/volume.h"

namespace zub::test {
namespace {

// One table entry: the shapes, the divisor and the ranges from which random taps and voxels are
// drawn.
struct Call {
  VolSize region, kernel;
  // May lie outside the kernel. Tap i reads column x + anchor.x - i, so anchor -1 with width 3
  // reads x - 1 to x - 3.
  ZubVolPoint anchor;
  int divisor;
  s64 lowTap, highTap;
  s64 lowVoxel, highVoxel;
  int32_t extremeTap = 0;  ///< Put at tap 0 when not 0.
};

// The divisors cover 1, powers of two, and positive and negative values that need a reciprocal.
// With 1 << 30 the taps and voxels must be near full range, since 36 products of almost 2^30 each
// give a result of 36 at most. The 1 x 1 x 1 entry has tap -1 and divisor -1, so it returns each
// voxel unchanged, -32768 included.
const Call calls[] = {
    {{16, 3, 2}, {3, 3, 3}, {1, 1, 1}, 27, 0, 3, -32768, 32767},  // whole-window 32-bit form
    {{15, 3, 2}, {3, 3, 3}, {1, 1, 1}, 27, 0, 3, -32768, 32767},  // too narrow for it
    {{20, 2, 3}, {3, 3, 3}, {0, 0, 0}, 4, -1000, 1000, -100, 100, 32767},
    {{17, 2, 2}, {5, 5, 5}, {2, 2, 2}, -7, -30, 30, -32768, 32767},
    {{19, 2, 2}, {5, 5, 5}, {4, 0, 2}, 1, -1000, 1000, -100, 100, -32768},
    {{33, 3, 2}, {3, 4, 3}, {1, 2, 1}, 1 << 30, -32767, 32766, -32768, 32767},
    {{18, 2, 3}, {3, 3, 5}, {-1, 3, 1}, 3, -500, 500, -32768, 32767},
    {{21, 2, 2}, {2, 3, 3}, {1, 1, 1}, 2, -32768, 32767, -32768, 32767},
    {{7, 3, 4}, {1, 1, 1}, {0, 0, 0}, -1, -1, -1, -32768, 32767},
    {{40, 1, 1}, {7, 1, 3}, {3, 0, 1}, 10, -32768, 32767, -32768, 32767},
};

/// The exact sum under the kernel, turned into a voxel by the rule of the kernel's form: the
/// forms of kernels at least 3 wide every way scale by a single-precision reciprocal, and the
/// others by a double one.
s16 definition(const TestVolume<s16>& src, Index margin, const Call& c, const std::vector<s32>& k,
               Index x, Index y, Index z) {
  // 27 products of full-range taps and voxels can reach about 2.9e10, far beyond 32 bits.
  s64 sum = 0;
  // The kernel is applied mirrored: with width 3 and anchor 1, tap 0 meets the voxel at x + 1 and
  // tap 2 the one at x - 1.
  for (Index l = 0; l < c.kernel.depth; ++l)
    for (Index j = 0; j < c.kernel.height; ++j)
      for (Index i = 0; i < c.kernel.width; ++i)
        sum += s64(k[size_t((l * c.kernel.height + j) * c.kernel.width + i)]) *
               src.at(margin + x + c.anchor.x - i, margin + y + c.anchor.y - j,
                      margin + z + c.anchor.z - l);
  // The clamp comes before the cast because converting an out-of-range double to s16 is undefined.
  // In the default rounding mode nearbyint sends halves to the even neighbour, so 2.5 gives 2 and
  // 3.5 gives 4.
  const auto clamp = [](double v) { return s16(std::nearbyint(std::clamp(v, -32768.0, 32767.0))); };
  const int d = c.divisor;
  // No scaling is needed, so the sum stays an integer and is only clamped.
  if (d == 1) return s16(std::clamp<s64>(sum, -32768, 32767));
  // A positive power of two shares no bits with itself minus one. For 4 the shift is 2, so a sum
  // of 10 becomes exactly 2.5 and rounds to 2. Negative divisors go on to the reciprocals below.
  if (d > 0 && (d & (d - 1)) == 0)
    return clamp(std::ldexp(double(sum), -std::countr_zero(unsigned(d))));
  // True when each side is at least 3, whatever the kernel's total size.
  const bool small = c.kernel.width >= 3 && c.kernel.height >= 3 && c.kernel.depth >= 3;
  // The order and precision of these steps are part of the expected result. float(sum) already
  // rounds beyond 2^24, so 16777217 becomes 16777216, and an exact division could land on the
  // other side of a half.
  if (small) return clamp(double(float(sum) * (1.0f / float(d))));
  // The divisor passes through single precision first, then the reciprocal and product are in
  // double.
  return clamp(double(sum) * (1.0 / double(float(d))));
}

TEST(VolumeOlderFilter, MatchesDefinitionInBothForms) {
  // Must cover the farthest tap of any table entry. Anchor 4 with width 5 reads up to x + 4, and
  // anchor -1 with width 3 reads down to x - 3.
  const Index margin = 5;
  for (const Call& c : calls) {
    const Index count = c.kernel.width * c.kernel.height * c.kernel.depth;
    std::vector<s32> kernel(static_cast<size_t>(count));
    for (s32& tap : kernel) tap = s32(randomInt(c.lowTap, c.highTap));
    // Written after the random draw so that it replaces tap 0.
    if (c.extremeTap) kernel[0] = c.extremeTap;
    TestVolume<s16> src(
        {c.region.width + 2 * margin, c.region.height + 2 * margin, c.region.depth + 2 * margin}, 4,
        6);
    src.randomise(c.lowVoxel, c.highVoxel);
    // Each form gets its own destination, so neither can pass on voxels the other wrote.
    TestVolume<s16> a(c.region, 2, 2), b(c.region, 6, 0);
    const ZubVolSize size{int(c.region.width), int(c.region.height), int(c.region.depth)};
    const ZubVolSize ksize{int(c.kernel.width), int(c.kernel.height), int(c.kernel.depth)};
    int bufferSize = 0;
    ASSERT_EQ(zubrFilterGetBufSize(size, ksize, 1, &bufferSize), zubOk);
    GuardedBuffer buffer(bufferSize);
    // Points at the region's first voxel; taps then reach back into the margin at negative
    // offsets.
    const auto s = src.view().from(margin, margin, margin);
    // The row step comes before the plane step here, the reverse of the median functions.
    ASSERT_EQ(zubrFilter_16s_C1V(s.data, int(s.rowStep), int(s.planeStep), a.data(), int(a.rowStep),
                                 int(a.planeStep), size, kernel.data(), ksize, c.anchor, c.divisor,
                                 buffer.data()),
              zubOk);
    // The plane-pointer form, with the entries before the array's address as well.
    std::vector<const s16*> sources(static_cast<size_t>(src.size.depth));
    // Entry k holds plane k - margin, so sources.data() + margin is plane 0 and the entries before
    // it are real planes. Anchor 0 with depth 3, for example, reads entries 0, -1 and -2 for the
    // first output plane.
    for (Index k = 0; k < src.size.depth; ++k) sources[size_t(k)] = s.plane(k - margin).data;
    std::vector<s16*> destinations(static_cast<size_t>(c.region.depth));
    for (Index z = 0; z < c.region.depth; ++z) destinations[size_t(z)] = b.view().plane(z).data;
    ASSERT_EQ(zubrFilter_16s_C1PV(sources.data() + margin, int(s.rowStep), destinations.data(),
                                  int(b.rowStep), size, kernel.data(), ksize, c.anchor, c.divisor,
                                  buffer.data()),
              zubOk);
    for (Index z = 0; z < c.region.depth; ++z)
      for (Index y = 0; y < c.region.height; ++y)
        for (Index x = 0; x < c.region.width; ++x) {
          const s16 expected = definition(src, margin, c, kernel, x, y, z);
          ASSERT_EQ(a.at(x, y, z), expected)
              << "voxel " << x << ' ' << y << ' ' << z << " of " << c.kernel.width << 'x'
              << c.kernel.height << 'x' << c.kernel.depth;
          ASSERT_EQ(b.at(x, y, z), expected) << "plane pointers";
        }
  }
}

TEST(VolumeOlderFilter, OddPlaneSteps) {
  // Plane steps, and so plane starts, at odd bytes are the caller's to choose; row steps count
  // whole elements. Every voxel is that of the same volumes at whole-element steps.
  const Index margin = 5;
  for (const Call& c : calls) {
    const Index count = c.kernel.width * c.kernel.height * c.kernel.depth;
    std::vector<s32> kernel(static_cast<size_t>(count));
    for (s32& tap : kernel) tap = s32(randomInt(c.lowTap, c.highTap));
    const VolSize whole{c.region.width + 2 * margin, c.region.height + 2 * margin,
                        c.region.depth + 2 * margin};
    TestVolume<s16> src(whole, 4, 6), dst(c.region, 2, 2);
    const ByteVolume<s16> oddSrc(whole, 8, 3), oddDst(c.region, 4, 1), oddPlanes(c.region, 2, 5);
    src.randomise(c.lowVoxel, c.highVoxel);
    // The margin is copied too, since the taps read it.
    for (Index z = 0; z < whole.depth; ++z)
      for (Index y = 0; y < whole.height; ++y)
        for (Index x = 0; x < whole.width; ++x) oddSrc.set(x, y, z, src.at(x, y, z));
    const ZubVolSize size{int(c.region.width), int(c.region.height), int(c.region.depth)};
    const ZubVolSize ksize{int(c.kernel.width), int(c.kernel.height), int(c.kernel.depth)};
    int bufferSize = 0;
    ASSERT_EQ(zubrFilterGetBufSize(size, ksize, 1, &bufferSize), zubOk);
    GuardedBuffer buffer(bufferSize);
    // Generic because the two kinds of volume are different types. Taps, anchor, divisor and
    // buffer are shared, which leaves the steps and addresses as the only difference between runs.
    const auto run = [&](const auto& from, const auto& to) {
      const auto s = from.view().from(margin, margin, margin);
      return zubrFilter_16s_C1V(s.data, int(s.rowStep), int(s.planeStep), to.data(),
                                int(to.rowStep), int(to.planeStep), size, kernel.data(), ksize,
                                c.anchor, c.divisor, buffer.data());
    };
    // Gives the voxels that both odd-step results are compared with, so it has to run before the
    // loops below.
    ASSERT_EQ(run(src, dst), zubOk);
    ASSERT_EQ(run(oddSrc, oddDst), zubOk);
    const auto s = oddSrc.view().from(margin, margin, margin);
    std::vector<const s16*> sources;
    // Advancing by an odd plane step makes every other plane start at an odd offset from the
    // first, so these pointers are not all aligned for s16.
    for (Index k = 0; k < whole.depth; ++k) sources.push_back(s.plane(k - margin).data);
    const std::vector<s16*> destinations = oddPlanes.planes();
    ASSERT_EQ(zubrFilter_16s_C1PV(sources.data() + margin, int(s.rowStep), destinations.data(),
                                  int(oddPlanes.rowStep), size, kernel.data(), ksize, c.anchor,
                                  c.divisor, buffer.data()),
              zubOk);
    for (Index z = 0; z < c.region.depth; ++z)
      for (Index y = 0; y < c.region.height; ++y)
        for (Index x = 0; x < c.region.width; ++x) {
          ASSERT_EQ(oddDst.get(x, y, z), dst.at(x, y, z)) << x << ' ' << y << ' ' << z;
          ASSERT_EQ(oddPlanes.get(x, y, z), dst.at(x, y, z)) << "plane pointers";
        }
  }
}

TEST(VolumeOlderFilter, LargeNegativeSumsDoNotWrap) {
  // Every voxel -32768 under three taps of 32766: the sum is below -2^31.
  const ZubVolSize size{16, 1, 1}, ksize{3, 3, 3};
  // One voxel more on each side than the 16 x 1 x 1 region, just what a centred 3 x 3 x 3 kernel
  // reads.
  TestVolume<s16> src({18, 3, 3}, 2, 2);
  for (Index z = 0; z < 3; ++z)
    for (Index y = 0; y < 3; ++y)
      for (Index x = 0; x < 18; ++x) src.at(x, y, z) = -32768;
  std::vector<s32> kernel(27, 0);
  // The three products total -3221028864. Wrapped to 32 bits that would be 1073938432, which
  // saturates to 32767 in place of -32768.
  kernel[0] = kernel[13] = kernel[26] = 32766;
  TestVolume<s16> dst({16, 1, 1}, 2, 2);
  std::vector<uint8_t> buffer(4096);
  // Each divisor takes a different route: a clamp alone, a power of two, and a reciprocal. Even a
  // third of the sum is far below -32768.
  for (int divisor : {1, 2, 3}) {
    ASSERT_EQ(zubrFilter_16s_C1V(&src.at(1, 1, 1), int(src.rowStep), int(src.planeStep), dst.data(),
                                 int(dst.rowStep), int(dst.planeStep), size, kernel.data(), ksize,
                                 {1, 1, 1}, divisor, buffer.data()),
              zubOk);
    for (Index x = 0; x < 16; ++x) EXPECT_EQ(dst.at(x, 0, 0), -32768) << divisor;
  }
}

TEST(VolumeOlderFilter, RoundsHalvesToEven) {
  // The centre tap alone, so each sum is its voxel.
  const std::vector<s16> row = {2, 6, 10, -2, -6, 5, 15, 25, -15, 40000 - 65536, 1, 2, 3, 4, 5, 6};
  TestVolume<s16> src({18, 3, 3}, 2, 2);
  for (Index x = 0; x < 16; ++x) src.at(x + 1, 1, 1) = row[size_t(x)];
  std::vector<s32> kernel(27, 0);
  // Index 13 is (1 * 3 + 1) * 3 + 1, the centre. The other taps are 0, so voxels outside the row
  // add nothing.
  kernel[13] = 1;
  TestVolume<s16> dst({16, 1, 1}, 2, 2);
  std::vector<uint8_t> buffer(4096);
  const auto run = [&](int divisor) {
    EXPECT_EQ(zubrFilter_16s_C1V(&src.at(1, 1, 1), int(src.rowStep), int(src.planeStep), dst.data(),
                                 int(dst.rowStep), int(dst.planeStep), {16, 1, 1}, kernel.data(),
                                 {3, 3, 3}, {1, 1, 1}, divisor, buffer.data()),
              zubOk);
    return std::vector<s16>(dst.data(), dst.data() + 9);
  };
  // The quotients 0.5, 1.5, 2.5, -0.5 and -1.5 go to 0, 2, 2, 0 and -2; the rest, such as 3.75 to
  // 4, are not ties.
  EXPECT_EQ(run(4), (std::vector<s16>{0, 2, 2, 0, -2, 1, 4, 6, -4}));
  // Here 5, 15, 25 and -15 are the ties. The single-precision reciprocal of 10 is slightly above
  // 0.1, yet the product rounds back to exactly 0.5, 1.5 and so on.
  EXPECT_EQ(run(10), (std::vector<s16>{0, 1, 1, 0, -1, 0, 2, 2, -2}));
}

TEST(VolumeOlderFilter, BadArguments) {
  s16 voxels[64] = {};
  const s32 kernel[27] = {};
  uint8_t buffer[64] = {};
  // A marker that no size function returns on success, so the check after the failing calls shows
  // they left the output alone.
  int size = -1;
  EXPECT_EQ(zubrFilterGetBufSize({4, 4, 4}, {3, 3, 3}, 1, nullptr), zubErrNullPtr);
  EXPECT_EQ(zubrFilterGetBufSize({4, 0, 4}, {3, 3, 3}, 1, &size), zubErrSize);
  EXPECT_EQ(zubrFilterGetBufSize({4, 4, 4}, {3, 3, 0}, 1, &size), zubErrSize);
  EXPECT_EQ(zubrFilterGetBufSize({4, 4, 4}, {3, 3, 3}, 3, &size), zubErrNumChannels);
  EXPECT_EQ(zubrFilterGetBufSize({int(1) << 30, 4, 4}, {3, 3, 3}, 1, &size), zubErrTooBig);
  EXPECT_EQ(size, -1);
  ASSERT_EQ(zubrFilterGetBufSize({10, 4, 4}, {3, 3, 3}, 1, &size), zubOk);
  // Pins the size at 704 bytes for this region and kernel, so a change to the buffer's layout has
  // to be reflected here.
  EXPECT_EQ(size, 9 * 64 + 64 + 64);

  // An address that must not be read. The calls using it pass only if their other arguments are
  // rejected before any plane pointer is loaded.
  s16* const* unusable = reinterpret_cast<s16* const*>(16);
  // The width is 0 as well, so this pins that a null pointer is reported ahead of a bad size.
  EXPECT_EQ(zubrFilter_16s_C1V(nullptr, 8, 32, voxels, 8, 32, {0, 4, 4}, kernel, {3, 3, 3},
                               {1, 1, 1}, 1, buffer),
            zubErrNullPtr);
  EXPECT_EQ(zubrFilter_16s_C1V(voxels, 8, 32, voxels, 8, 32, {4, 4, 4}, kernel, {3, 3, 3},
                               {1, 1, 1}, 1, nullptr),
            zubErrNullPtr);
  EXPECT_EQ(zubrFilter_16s_C1V(voxels, 8, 32, voxels, 8, 32, {4, 4, 4}, kernel, {3, 0, 3},
                               {1, 1, 1}, 1, buffer),
            zubErrSize);
  // A divisor of 0 is reported as zubErrSize and has no code of its own.
  EXPECT_EQ(zubrFilter_16s_C1PV(unusable, 8, unusable, 8, {4, 4, 4}, kernel, {3, 3, 3}, {1, 1, 1},
                                0, buffer),
            zubErrSize);
  EXPECT_EQ(zubrFilter_16s_C1PV(unusable, 8, unusable, 8, {0, 4, 4}, kernel, {3, 3, 3}, {1, 1, 1},
                                1, buffer),
            zubErrSize);
  // Null source, zero width and zero divisor together: the null pointer wins.
  EXPECT_EQ(zubrFilter_16s_C1PV(nullptr, 8, unusable, 8, {0, 4, 4}, kernel, {3, 3, 3}, {1, 1, 1}, 0,
                                buffer),
            zubErrNullPtr);
  // Rejected calls must leave the work buffer as it was.
  for (uint8_t byte : buffer) ASSERT_EQ(byte, 0);
}

}  // namespace
}  // namespace zub::test
