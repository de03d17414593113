/*
 * Checks the copies that place a small volume inside a larger one and fill the margins with a
 * constant or with the nearest source voxel. One helper recomputes each destination voxel from the
 * definition, and another compares the 32-bit entry points with the 64-bit ones, which the first
 * helper covers. The last test feeds bad arguments and checks the error codes and that nothing was
 * written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "test_volume.hpp"
#include "zubip/volume.h"

namespace zub::test {
namespace {

// Steps are in bytes, the plane step before the row step, and the margins come as top, left,
// front, which is y, x, z and not x, y, z.
template <class T>
using ConstCopy = ZubResult (*)(const T*, int64_t, int64_t, ZubVolSizeL, T*, int64_t, int64_t,
                                ZubVolSizeL, int64_t, int64_t, int64_t, const T*);
// The same order of arguments without the final pointer to the constant.
template <class T>
using ReplicateCopy = ZubResult (*)(const T*, int64_t, int64_t, ZubVolSizeL, T*, int64_t, int64_t,
                                    ZubVolSizeL, int64_t, int64_t, int64_t);

// The margins on the right, bottom and back are not stored but follow from the sizes: a width of 3
// at left 3 in a width of 9 leaves 9 - 3 - 3 = 3 on the right.
struct Placement {
  ZubVolSizeL src, dst;
  Index top, left, front;
};

const Placement placements[] = {
    {{5, 4, 3}, {5, 4, 3}, 0, 0, 0},    // a plain copy
    {{3, 2, 2}, {9, 7, 7}, 2, 3, 2},    // margins on every side, deeper back planes
    {{1, 1, 1}, {4, 3, 5}, 1, 2, 3},    // one voxel
    {{17, 3, 1}, {20, 5, 4}, 0, 1, 0},  // one plane, no front
};

// Runs both copies over all placements and compares each destination voxel with one worked out
// from its coordinates. The asserts leave the function at the first mismatch, which is why it
// returns void.
template <class T>
void checkCopies(ConstCopy<T> constant, ReplicateCopy<T> replicate, T value) {
  for (const Placement& p : placements)
    for (bool isConstant : {true, false}) {
      TestVolume<T> src(p.src);
      TestVolume<T> dst(p.dst, 7, 1);
      src.randomise();
      const auto s = src.view();
      const auto d = dst.view();
      const ZubResult status =
          isConstant ? constant(s.data, s.planeStep, s.rowStep, p.src, d.data, d.planeStep,
                                d.rowStep, p.dst, p.top, p.left, p.front, &value)
                     : replicate(s.data, s.planeStep, s.rowStep, p.src, d.data, d.planeStep,
                                 d.rowStep, p.dst, p.top, p.left, p.front);
      // On an error the destination holds no result, so the comparison below would only add noise.
      ASSERT_EQ(status, zubOk);
      for (Index z = 0; z < p.dst.depth; ++z)
        for (Index y = 0; y < p.dst.height; ++y)
          for (Index x = 0; x < p.dst.width; ++x) {
            // Coordinates relative to the source; they are negative in the front, top and left
            // margins. With left = 3, destination x = 0 gives sx = -3, which clamps to column 0.
            const Index sx = x - p.left, sy = y - p.top, sz = z - p.front;
            const bool inside = sx >= 0 && sx < p.src.width && sy >= 0 && sy < p.src.height &&
                                sz >= 0 && sz < p.src.depth;
            T expected;
            // The clamp serves both kinds of copy: inside the source it changes nothing, and in a
            // margin it picks the nearest edge voxel, on all three axes at once for a corner.
            if (isConstant && !inside)
              expected = value;
            else
              expected = src.at(std::clamp<Index>(sx, 0, p.src.width - 1),
                                std::clamp<Index>(sy, 0, p.src.height - 1),
                                std::clamp<Index>(sz, 0, p.src.depth - 1));
            // Bits are compared because == would reject a correctly copied NaN and take -0.0 for
            // 0.0.
            ASSERT_TRUE(sameBits(dst.at(x, y, z), expected))
                << "voxel " << x << ' ' << y << ' ' << z << (isConstant ? " constant" : "");
          }
    }
}

// The floating-point constants are NaNs with a payload and -0.0, values that arithmetic or a
// conversion on the way could change without a numeric comparison showing it.
TEST(VolumeBorderCopy, MatchesDefinition) {
  checkCopies<uint8_t>(zubrCopyConstBorder_8u_C1V_L, zubrCopyReplicateBorder_8u_C1V_L, 200);
  checkCopies<uint16_t>(zubrCopyConstBorder_16u_C1V_L, zubrCopyReplicateBorder_16u_C1V_L, 65535);
  checkCopies<int16_t>(zubrCopyConstBorder_16s_C1V_L, zubrCopyReplicateBorder_16s_C1V_L, -1);
  checkCopies<float>(zubrCopyConstBorder_32f_C1V_L, zubrCopyReplicateBorder_32f_C1V_L,
                     std::bit_cast<float>(0x7FC12345u));
  checkCopies<double>(zubrCopyConstBorder_64f_C1V_L, zubrCopyReplicateBorder_64f_C1V_L, -0.0);
  checkCopies<double>(zubrCopyConstBorder_64f_C1V_L, zubrCopyReplicateBorder_64f_C1V_L,
                      std::bit_cast<double>(0x7FF8000000ABCDEFull));
}

TEST(VolumeBorderCopy, ShortFormsReachTheSameBody) {
  TestVolume<int16_t> src({2, 2, 2}), a({4, 4, 4}), b({4, 4, 4});
  src.randomise();
  const int16_t value = 7;
  const auto s = src.view();
  ASSERT_EQ(
      zubrCopyConstBorder_16s_C1V(s.data, int(s.planeStep), int(s.rowStep), {2, 2, 2}, a.data(),
                                  int(a.planeStep), int(a.rowStep), {4, 4, 4}, 1, 1, 1, &value),
      zubOk);
  const ZubVolSizeL small{2, 2, 2}, large{4, 4, 4};
  ASSERT_EQ(zubrCopyConstBorder_16s_C1V_L(s.data, s.planeStep, s.rowStep, small, b.data(),
                                          b.planeStep, b.rowStep, large, 1, 1, 1, &value),
            zubOk);
  // The two destinations must agree in the margins as well as in the copied block, so all 64
  // voxels are compared.
  for (Index z = 0; z < 4; ++z)
    for (Index y = 0; y < 4; ++y)
      for (Index x = 0; x < 4; ++x) EXPECT_EQ(a.at(x, y, z), b.at(x, y, z));
  // Only the status matters here. The 16-bit storage is reused as bytes with its own steps, which
  // are wide enough, since a row of 8-bit voxels takes half the room. This call overwrites `a`, so
  // it has to follow the comparison above.
  ASSERT_EQ(zubrCopyReplicateBorder_8u_C1V(reinterpret_cast<const uint8_t*>(s.data),
                                           int(s.planeStep), int(s.rowStep), {2, 2, 2},
                                           reinterpret_cast<uint8_t*>(a.data()), int(a.planeStep),
                                           int(a.rowStep), {4, 4, 4}, 1, 1, 1),
            zubOk);
}

// The short forms differ from the long ones in taking int steps and margins and a ZubVolSize.
template <class T>
using ShortConstCopy = ZubResult (*)(const T*, int, int, ZubVolSize, T*, int, int, ZubVolSize, int,
                                     int, int, const T*);
template <class T>
using ShortReplicateCopy = ZubResult (*)(const T*, int, int, ZubVolSize, T*, int, int, ZubVolSize,
                                         int, int, int);

/// The 32-bit forms give the bytes of the 64-bit forms.
template <class T>
void checkShortForms(ShortConstCopy<T> shortConstant, ConstCopy<T> constant,
                     ShortReplicateCopy<T> shortReplicate, ReplicateCopy<T> replicate) {
  // Top is 2 and left is 1 in the calls below. Swapped, they would still fit, as 2 + 3 <= 6 and 1
  // + 2 <= 5, but would move the block, so a mix-up shows in the voxels and not in the status.
  TestVolume<T> src({3, 2, 2}), a({6, 5, 4}), b({6, 5, 4});
  src.randomise();
  const T value = T(9);
  const auto s = src.view();
  // Both destinations are reused for the second kind of copy, which writes all their voxels again.
  for (bool isConstant : {true, false}) {
    const ZubResult first =
        isConstant ? shortConstant(s.data, int(s.planeStep), int(s.rowStep), {3, 2, 2}, a.data(),
                                   int(a.planeStep), int(a.rowStep), {6, 5, 4}, 2, 1, 1, &value)
                   : shortReplicate(s.data, int(s.planeStep), int(s.rowStep), {3, 2, 2}, a.data(),
                                    int(a.planeStep), int(a.rowStep), {6, 5, 4}, 2, 1, 1);
    const ZubVolSizeL small{3, 2, 2}, large{6, 5, 4};
    const ZubResult second = isConstant ? constant(s.data, s.planeStep, s.rowStep, small, b.data(),
                                                   b.planeStep, b.rowStep, large, 2, 1, 1, &value)
                                        : replicate(s.data, s.planeStep, s.rowStep, small, b.data(),
                                                    b.planeStep, b.rowStep, large, 2, 1, 1);
    ASSERT_EQ(first, zubOk);
    ASSERT_EQ(second, zubOk);
    // The bounds are the depth, height and width of the destination {6, 5, 4}.
    for (Index z = 0; z < 4; ++z)
      for (Index y = 0; y < 5; ++y)
        for (Index x = 0; x < 6; ++x) ASSERT_TRUE(sameBits(a.at(x, y, z), b.at(x, y, z)));
  }
}

// Each type has its own set of entry points, so a wrong pairing in one of them would not show in
// the tests of another.
TEST(VolumeBorderCopy, EveryShortFormMatchesItsLongForm) {
  checkShortForms<uint8_t>(zubrCopyConstBorder_8u_C1V, zubrCopyConstBorder_8u_C1V_L,
                           zubrCopyReplicateBorder_8u_C1V, zubrCopyReplicateBorder_8u_C1V_L);
  checkShortForms<uint16_t>(zubrCopyConstBorder_16u_C1V, zubrCopyConstBorder_16u_C1V_L,
                            zubrCopyReplicateBorder_16u_C1V, zubrCopyReplicateBorder_16u_C1V_L);
  checkShortForms<int16_t>(zubrCopyConstBorder_16s_C1V, zubrCopyConstBorder_16s_C1V_L,
                           zubrCopyReplicateBorder_16s_C1V, zubrCopyReplicateBorder_16s_C1V_L);
  checkShortForms<float>(zubrCopyConstBorder_32f_C1V, zubrCopyConstBorder_32f_C1V_L,
                         zubrCopyReplicateBorder_32f_C1V, zubrCopyReplicateBorder_32f_C1V_L);
  checkShortForms<double>(zubrCopyConstBorder_64f_C1V, zubrCopyConstBorder_64f_C1V_L,
                          zubrCopyReplicateBorder_64f_C1V, zubrCopyReplicateBorder_64f_C1V_L);
}

TEST(VolumeBorderCopy, BadArguments) {
  // Tightly packed 8-bit volumes: 2x2x2 has row step 2 and plane step 4, and 4x4x4 has row step 4
  // and plane step 16. The cases change one or two of these values.
  uint8_t src[64] = {}, dst[512] = {};
  const uint8_t value = 1;
  struct Case {
    const char* what;
    const uint8_t *s, *v;
    uint8_t* d;
    int64_t srcPlane, srcRow, dstPlane, dstRow;
    ZubVolSizeL srcSize, dstSize;
    int64_t top, left, front;
    // The expected results are kept apart because only the constant copy takes a value that can be
    // null.
    ZubResult constant, replicate;
  };
  const ZubVolSizeL small{2, 2, 2}, large{4, 4, 4};
  // Cases with two mistakes pin the order of the checks. A negative front is reported before a
  // null value, and a null value before a destination that is too small, for which the replicating
  // copy reports the size. A block that does not fit counts as a size error: left 3 plus width 2
  // is 5, more than 4.
  const Case cases[] = {
      {"null source", nullptr, &value, dst, 4, 2, 16, 4, small, large, 0, 0, 0, zubErrNullPtr,
       zubErrNullPtr},
      {"null destination", src, &value, nullptr, 4, 2, 16, 4, small, large, 0, 0, 0, zubErrNullPtr,
       zubErrNullPtr},
      {"empty source",
       src,
       &value,
       dst,
       4,
       2,
       16,
       4,
       {2, 0, 2},
       large,
       0,
       0,
       0,
       zubErrSize,
       zubErrSize},
      {"empty destination",
       src,
       &value,
       dst,
       4,
       2,
       16,
       4,
       small,
       {4, 4, 0},
       0,
       0,
       0,
       zubErrSize,
       zubErrSize},
      {"row step 0", src, &value, dst, 4, 0, 16, 4, small, large, 0, 0, 0, zubErrStep, zubErrStep},
      {"destination row step 0", src, &value, dst, 4, 2, 16, 0, small, large, 0, 0, 0, zubErrStep,
       zubErrStep},
      {"plane step below row step", src, &value, dst, 1, 2, 16, 4, small, large, 0, 0, 0,
       zubErrStep, zubErrStep},
      {"negative plane step", src, &value, dst, 4, 2, -16, 4, small, large, 0, 0, 0, zubErrStep,
       zubErrStep},
      {"negative front, null value", src, nullptr, dst, 4, 2, 16, 4, small, large, 0, 0, -1,
       zubErrSize, zubErrSize},
      {"null value, too small",
       src,
       nullptr,
       dst,
       4,
       2,
       16,
       4,
       small,
       {2, 2, 1},
       0,
       0,
       0,
       zubErrNullPtr,
       zubErrSize},
      {"too narrow", src, &value, dst, 4, 2, 16, 4, small, large, 0, 3, 0, zubErrSize, zubErrSize},
      {"too shallow", src, &value, dst, 4, 2, 16, 4, small, large, 0, 0, 3, zubErrSize, zubErrSize},
  };
  // EXPECT lets the remaining cases run after a failure, and the label tells which one it was.
  for (const Case& c : cases) {
    EXPECT_EQ(zubrCopyConstBorder_8u_C1V_L(c.s, c.srcPlane, c.srcRow, c.srcSize, c.d, c.dstPlane,
                                           c.dstRow, c.dstSize, c.top, c.left, c.front, c.v),
              c.constant)
        << c.what;
    EXPECT_EQ(
        zubrCopyReplicateBorder_8u_C1V_L(c.s, c.srcPlane, c.srcRow, c.srcSize, c.d, c.dstPlane,
                                         c.dstRow, c.dstSize, c.top, c.left, c.front),
        c.replicate)
        << c.what;
  }
  // All cases share one destination, so a single pass at the end shows that none of them touched
  // it.
  for (uint8_t byte : dst) ASSERT_EQ(byte, 0) << "an error wrote";
}

}  // namespace
}  // namespace zub::test
