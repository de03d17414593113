/*
 * Checks the volume median filters by working out each output voxel a second time in the plainest
 * way. A run asks the library for the spec and buffer sizes, initialises the spec, filters a
 * random or pool-drawn volume, then gathers each voxel's window with coordinates clamped to the
 * edges and sorts it by adjacent exchanges. The sweep repeats this over several masks and region
 * shapes for every voxel type. The remaining tests compare volumes at odd byte steps with the same
 * volumes at whole-element steps, and pin a few short rows worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "test_volume.hpp"
#include "zubip/volume.h"

namespace zub::test {
namespace {

// One pointer type lets the same check run on every voxel type. The two ints after each volume
// pointer are the plane step and then the row step, and two swapped ints would still compile.
template <class T>
using Median = ZubResult (*)(const T*, int, int, T*, int, int, ZubVolSize, ZubBorderType, const T*,
                             const ZubVolMedianSpec*, uint8_t*);

// A type not named here ends up as zubType64f, so a new voxel type needs its own arm.
template <class T>
constexpr ZubDataType typeOf = std::is_same_v<T, uint8_t>    ? zubType8u
                               : std::is_same_v<T, uint16_t> ? zubType16u
                               : std::is_same_v<T, int16_t>  ? zubType16s
                               : std::is_same_v<T, float>    ? zubType32f
                                                             : zubType64f;

/// The definition: adjacent exchanges over the whole window, in window order, with ordered
/// comparisons.
template <class T>
T exchangeSortMiddle(std::vector<T> window) {
  // The window must hold at least one voxel, since n is unsigned and n - 1 would wrap at 0.
  const size_t n = window.size();
  // The result depends on the order of the input once a NaN is present, because each comparison
  // with it is false and nothing moves across it. {3, nan, 1} stays as it is and yields nan, while
  // {nan, 3, 1} becomes {nan, 1, 3} and yields 1. Equal values are not exchanged either, so -0.0
  // and 0.0 keep their window order. std::sort could not stand in, as NaN breaks the ordering it
  // requires.
  for (size_t pass = 0; pass + 1 < n; ++pass)
    for (size_t q = 0; q + 1 < n - pass; ++q)
      if (window[q] > window[q + 1]) std::swap(window[q], window[q + 1]);
  return window[(n - 1) / 2];
}

/// A median of `mask` over `region`, replicated at the edges, against the definition.
template <class T>
void checkMedian(Median<T> median, VolSize region, VolSize mask, const std::vector<T>& pool = {}) {
  int specSize = 0, bufferSize = 0;
  const ZubVolSize m{int(mask.width), int(mask.height), int(mask.depth)};
  const ZubVolSize r{int(region.width), int(region.height), int(region.depth)};
  // Both sizes must be known before the allocations below, so a failure ends this check here.
  ASSERT_EQ(zubrFilterMedianGetSize(m, r, typeOf<T>, 1, &specSize, &bufferSize), zubOk);
  GuardedBuffer spec(specSize), buffer(bufferSize);
  ASSERT_EQ(zubrFilterMedianInit(m, typeOf<T>, 1, spec.as<ZubVolMedianSpec>()), zubOk);
  TestVolume<T> src(region), dst(region, 2, 1);
  src.randomise();
  // A pool of a few values forces ties, NaNs or signed zeros into nearly all windows; an empty
  // pool keeps the random voxels.
  if (!pool.empty())
    for (Index z = 0; z < region.depth; ++z)
      for (Index y = 0; y < region.height; ++y)
        for (Index x = 0; x < region.width; ++x)
          src.at(x, y, z) = pool[size_t(randomInt(0, s64(pool.size()) - 1))];
  ASSERT_EQ(median(src.data(), int(src.planeStep), int(src.rowStep), dst.data(), int(dst.planeStep),
                   int(dst.rowStep), r, zubBorderReplicate, nullptr, spec.as<ZubVolMedianSpec>(),
                   buffer.data()),
            zubOk);
  // The window is centred: for width 3, ax is 1, so at x = 0 the columns -1, 0, 1 clamp to 0, 0,
  // 1.
  const Index ax = mask.width / 2, ay = mask.height / 2, az = mask.depth / 2;
  for (Index z = 0; z < region.depth; ++z)
    for (Index y = 0; y < region.height; ++y)
      for (Index x = 0; x < region.width; ++x) {
        // Gathered with x fastest, then y, then z. That order is part of the expected result,
        // since NaNs and signed zeros make the sort depend on it.
        std::vector<T> window;
        for (Index l = 0; l < mask.depth; ++l)
          for (Index j = 0; j < mask.height; ++j)
            for (Index i = 0; i < mask.width; ++i)
              window.push_back(src.at(std::clamp(x - ax + i, Index{0}, region.width - 1),
                                      std::clamp(y - ay + j, Index{0}, region.height - 1),
                                      std::clamp(z - az + l, Index{0}, region.depth - 1)));
        // Plain == would accept -0.0 for 0.0 and reject a NaN that matches. The unary plus prints
        // an 8-bit voxel as a number instead of a character.
        ASSERT_TRUE(sameBits(dst.at(x, y, z), exchangeSortMiddle(window)))
            << "voxel " << x << ' ' << y << ' ' << z << ": " << +dst.at(x, y, z);
      }
}

// All sides are odd, so a window has a single middle element: 7 x 7 x 5 gives 245 voxels and index
// 122.
const VolSize masks[] = {{1, 1, 1}, {3, 3, 3}, {3, 1, 1}, {5, 3, 1}, {1, 5, 7}, {7, 7, 5}};

template <class T>
void sweepMedian(Median<T> median, const std::vector<T>& pool = {}) {
  // The regions differ in how much of them the edges touch. Under 7 x 7 x 5 the first two have no
  // voxel whose window lies wholly inside, whereas 40 x 9 x 7 leaves an interior of 34 x 3 x 3.
  for (const VolSize& mask : masks) {
    checkMedian(median, {19, 4, 3}, mask, pool);
    checkMedian(median, {2, 9, 6}, mask, pool);
    checkMedian(median, {40, 9, 7}, mask, pool);  // face slabs around an interior in place
  }
}

TEST(VolumeMedian, MatchesExchangeSort) {
  sweepMedian<uint8_t>(zubrFilterMedian_8u_C1V);
  sweepMedian<uint8_t>(zubrFilterMedian_8u_C1V, {0, 255, 7});  // many ties
  sweepMedian<uint16_t>(zubrFilterMedian_16u_C1V);
  sweepMedian<int16_t>(zubrFilterMedian_16s_C1V);
  sweepMedian<float>(zubrFilterMedian_32f_C1V);
  sweepMedian<double>(zubrFilterMedian_64f_C1V);
}

TEST(VolumeMedian, OddByteSteps) {
  // Steps at odd bytes put the caller's voxels off their alignment, and so may the buffer's
  // address. A window too large for a selection network gathers them one by one; so does a
  // network's float group that holds a zero, which every window here does. The voxels are those
  // of whole-element steps.
  const auto check = [&]<class T>(Median<T> median) {
    const VolSize region{20, 9, 7};
    for (const ZubVolSize mask : {ZubVolSize{7, 7, 5}, ZubVolSize{3, 3, 3}}) {
      int specSize = 0, bufferSize = 0;
      ASSERT_EQ(zubrFilterMedianGetSize(mask, {20, 9, 7}, typeOf<T>, 1, &specSize, &bufferSize),
                zubOk);
      GuardedBuffer spec(specSize), buffer(bufferSize, Edge::front, 3);
      ASSERT_EQ(zubrFilterMedianInit(mask, typeOf<T>, 1, spec.as<ZubVolMedianSpec>()), zubOk);
      TestVolume<T> src(region), dst(region);
      // Voxels here go in and out by value through set and get, as a T reference to a misaligned
      // address would be undefined behaviour.
      const ByteVolume<T> oddSrc(region, 3, 1), oddDst(region, 1, 3);
      src.randomise();
      for (Index z = 0; z < region.depth; ++z)
        for (Index y = 0; y < region.height; ++y)
          for (Index x = 0; x < region.width; ++x) {
            // Three neighbouring columns hold one multiple of 3, which puts a zero in each window.
            // The last column, x = 19, clamps to 18, 19, 19 and still finds the one at 18.
            if (x % 3 == 0) src.at(x, y, z) = T(0);
            oddSrc.set(x, y, z, src.at(x, y, z));
          }
      const auto run = [&](const auto& from, const auto& to) {
        return median(from.data(), int(from.planeStep), int(from.rowStep), to.data(),
                      int(to.planeStep), int(to.rowStep), {20, 9, 7}, zubBorderReplicate, nullptr,
                      spec.as<ZubVolMedianSpec>(), buffer.data());
      };
      // This result is the yardstick for the odd-step run, which reuses the same spec and buffer.
      ASSERT_EQ(run(src, dst), zubOk);
      ASSERT_EQ(run(oddSrc, oddDst), zubOk);
      for (Index z = 0; z < region.depth; ++z)
        for (Index y = 0; y < region.height; ++y)
          for (Index x = 0; x < region.width; ++x)
            ASSERT_TRUE(sameBits(oddDst.get(x, y, z), dst.at(x, y, z)))
                << "mask " << mask.width << ", voxel " << x << ' ' << y << ' ' << z;
    }
  };
  // uint8_t is left out because a one-byte element cannot be misaligned.
  check(zubrFilterMedian_16u_C1V);
  check(zubrFilterMedian_16s_C1V);
  check(zubrFilterMedian_32f_C1V);
  check(zubrFilterMedian_64f_C1V);
}

TEST(VolumeMedian, FloatOrderShowsWithNanAndSignedZeros) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  sweepMedian<float>(zubrFilterMedian_32f_C1V, {-0.0f, 0.0f, 1.0f, -1.0f, nan});
  // With no NaN in the pool the median's value is fixed, and only the sign of a zero still depends
  // on window order.
  sweepMedian<float>(zubrFilterMedian_32f_C1V, {-0.0f, 0.0f, 2.0f});
  sweepMedian<double>(zubrFilterMedian_64f_C1V,
                      {-0.0, 0.0, 3.0, -std::numeric_limits<double>::quiet_NaN()});
}

TEST(VolumeMedian, KnownRows) {
  // A 3 x 1 x 1 mask over one row; the edges replicate.
  const auto run = [](std::vector<float> row) {
    TestVolume<float> src({Index(row.size()), 1, 1}), dst({Index(row.size()), 1, 1});
    std::copy(row.begin(), row.end(), src.data());
    // These sizes are set by hand, not queried, so they must stay large enough for a 3 x 1 x 1
    // mask and these short rows.
    alignas(8) uint8_t spec[80];
    std::vector<uint8_t> buffer(4096);
    // EXPECT is used because ASSERT returns without a value, which a lambda returning a vector
    // cannot do.
    EXPECT_EQ(
        zubrFilterMedianInit({3, 1, 1}, zubType32f, 1, reinterpret_cast<ZubVolMedianSpec*>(spec)),
        zubOk);
    EXPECT_EQ(zubrFilterMedian_32f_C1V(src.data(), 4096, 4096, dst.data(), 4096, 4096,
                                       {int(row.size()), 1, 1}, zubBorderReplicate, nullptr,
                                       reinterpret_cast<ZubVolMedianSpec*>(spec), buffer.data()),
              zubOk);
    return std::vector<float>(dst.data(), dst.data() + row.size());
  };
  // Element 2 sees -0.0, 0.0, 1.0, already in order, so the middle is the positive zero; the next
  // row swaps the zeros and gets the negative one.
  EXPECT_TRUE(std::signbit(run({5, -0.0f, 0.0f, 1.0f, 5})[2]) == false);
  EXPECT_TRUE(std::signbit(run({5, 0.0f, -0.0f, 1.0f, 5})[2]));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // 3, nan, 1 has no exchange and keeps nan in the middle. In the next row only 3 and 1 trade
  // places, leaving 1 there.
  EXPECT_TRUE(std::isnan(run({5, 3.0f, nan, 1.0f, 5})[2]));
  EXPECT_EQ(run({5, nan, 3.0f, 1.0f, 5})[2], 1.0f);
}

}  // namespace
}  // namespace zub::test
