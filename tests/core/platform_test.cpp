/*
 * Tests what the library learns from the processor and how it sets floating-point control: feature
 * bits, cache sizes, the streaming threshold built on them, and rounding modes that must be undone
 * after use.
 */
#include <gtest/gtest.h>

#include "core/cache.hpp"
#include "core/fp_control.hpp"
#include "core/rounding.hpp"
#include "zubcore.h"

namespace zub::test {
namespace {

TEST(Zubcore, DescribesTheProcessor) {
  int line = 0;
  ASSERT_EQ(zub_get_cache_line_size(&line), zubOk);
  EXPECT_TRUE(line >= 16 && std::has_single_bit(u32(line)));
  EXPECT_EQ(zubGetMaxCacheSizeB(nullptr), zubErrNullPtr);

  constexpr u64 sse42 = 1 << 20, reserved = 1 << 16;
  EXPECT_EQ(ownGetFeature(sse42), 1);
  // One unsupported bit in the mask is enough for a 0.
  EXPECT_EQ(ownGetFeature(sse42 | reserved), 0);
}

TEST(Cache, StreamsFromHalfOfTheLargestCache) {
  int cache = 0;
  if (zubGetMaxCacheSizeB(&cache) != zubOk) GTEST_SKIP() << "the cache size is unknown";
  EXPECT_FALSE(shouldStream({cache / 2, 1}));
  // Two rows of a quarter plus 1 byte exceed half the cache together, though neither does alone.
  EXPECT_TRUE(shouldStream({cache / 4 + 1, 2}));
}

TEST(Cache, DescriptorsNameTheLargestCache) {
  constexpr Index MiB = 1 << 20;
  EXPECT_EQ(largestDescribedCache({0x00007D01, 0x2C000000, 0, 0x004D0000}), 16 * MiB);
  // The top bit of EDX is set, which voids the whole register, so the 16 MiB descriptor of the
  // case above no longer counts.
  EXPECT_EQ(largestDescribedCache({0x00007D01, 0, 0, 0x804D0000}), 2 * MiB) << "EDX is void";
  EXPECT_EQ(largestDescribedCache({0x00007D02, 0, 0, 0}), 0) << "the leaf has several pages";
  EXPECT_EQ(largestDescribedCache({0x0000FF01, 0x2C, 0, 0}), 0) << "no known descriptor";
}

TEST(FpControl, AppliesToTheWorkAndRestoresTheCallersBits) {
  constexpr u32 callers = mxcsr::powerOn | mxcsr::denormalsAreZero | mxcsr::roundUp;
  const FpControlScope scope(callers, mxcsr::allControls, mxcsr::allControls);
  // `volatile` keeps the compiler from rounding the constant itself, outside the chosen mode.
  // Rounded down 1.5 gives 1; the caller's upward mode would give 2.
  const volatile f32 value = 1.5f;
  EXPECT_EQ(withRounding(mxcsr::roundDown, [&] { return roundToInt(value); }), 1);
  EXPECT_EQ(ownGetFPControl() & mxcsr::allControls, callers);
}

}  // namespace
}  // namespace zub::test
