/*
 * Checks the control-word, processor-query and time-stamp routines against fixed values and the
 * compiler's own feature tests. The control tests work on live processor state, so an expected
 * return depends on the calls before it and their order matters. The descriptor test searches a
 * small table of its own.
 */
#include "vector/processor.hpp"

#include <gtest/gtest.h>

#include "support/fp_control.hpp"
#include "vector/control.hpp"

namespace zub::test {
namespace {

TEST(Control, RoundingModeComesBackAndKeepsNewFlags) {
  // These load words of their own; the caller's control comes back at the end.
  const CallerFpControl caller(currentFpControl());
  ownSetDefaultFPControl();
  // A setter returns the word it replaced: 0x1F80 here, then 0x7F80 with the rounding bits 0x6000
  // added, then 0x7FA0 with the flag 0x20 as well.
  EXPECT_EQ(ownSetRoundingMode(mxcsr::roundTowardZero), 0x1F80u);
  EXPECT_EQ(ownSetFPControlBits(mxcsr::precisionFlag, mxcsr::precisionFlag), 0x7F80u);
  EXPECT_EQ(ownSetRoundingMode(0x1F80), 0x7FA0u);
  EXPECT_EQ(ownSetDefaultFPControl(), 0x1FA0u);
  EXPECT_EQ(ownGetFPControl(), 0x1F80u);
}

TEST(Control, X87WordsTranslateBothWays) {
  // These load words of their own; the caller's control comes back at the end.
  const CallerFpControl caller(currentFpControl());
  constexpr u16 reservedOne = 0x0040;  // the processor may keep this bit set
  constexpr u16 powerOn = 0x037F;
  const std::pair<u16, u32> words[] = {
      {powerOn, 0x0008001F}, {0x077F, 0x0008011F}, {0x0A7E, 0x0009020F},
      {0x1C7D, 0x0006031F},  {0x036B, 0x00080015},
  };
  // A flag still pending would trap once a word from the table unmasks its exception.
  ownGetClearX87Status();
  for (auto [concrete, abstract] : words) {
    ownRestoreX87Control(concrete);
    EXPECT_EQ(ownControlX87(0, 0), abstract);
    ownRestoreX87Control(powerOn);
    EXPECT_EQ(ownControlX87(abstract, ~0u), abstract);
    // The replaced word comes back. Each word in the table has bit 0x40 set, so the OR makes the
    // two comparable.
    EXPECT_EQ(ownUpdateX87Control(powerOn, 0xFFFF) | reservedOne, concrete);
  }
}

TEST(Control, X87FlagsAreReadAndCleared) {
  ownGetClearX87Status();
  // Volatile keeps the division at run time, where it raises the flag.
  volatile f80 value = 0;
  value = 1 / value;
  EXPECT_EQ(ownGetX87Status() & mxcsr::allFlags, 0x04u);
  EXPECT_EQ(ownStatusX87(), x87::abstract::divideByZero);
  EXPECT_EQ(ownClearStatusX87(), x87::abstract::divideByZero);
  EXPECT_EQ(ownStatusX87(), 0u);
}

TEST(Processor, AgreesWithTheCompilersRuntime) {
  ZubCpuInfo info{};
  info.unused = 77;
  ownCpuGetInfo(&info);
  EXPECT_EQ(info.unused, 77);
  for (s32 needed : {info.mmx, info.sse, info.sse2, info.sse3, info.ssse3, info.sse41, info.sse42,
                     info.longMode}) {
    EXPECT_EQ(needed, 1);
  }
  EXPECT_GE(info.family, 6);
  EXPECT_GE(info.coresPerPackage, 1);
  EXPECT_TRUE(ownCpuIdAvailable() && ownCpuHasTSC() && ownCpuHasDAZ());
  EXPECT_EQ(ownCpuHasAVX(), __builtin_cpu_supports("avx") != 0);
  EXPECT_TRUE(ownCpuHasAVX512State() || !__builtin_cpu_supports("avx512f"));
}

TEST(Processor, TimeGoesForward) {
  for (auto read : {ownReadTscAfterCpuid, ownReadTscBeforeCpuid, ownReadTscpAfterCpuid,
                    ownReadTscpBeforeCpuid}) {
    const u64 before = ownReadTsc();
    EXPECT_GT(read(), before / 2);  // with room for a move to another core
  }
}

TEST(Processor, TheOrderOfTheTableDecidesAmongDescriptors) {
  const CacheDescriptorEntry table[] = {{0x01, 5}, {0xAB4D, 10}, {0x22, 20}, {0, 0}};
  // 0x4D and 0x22 both match, and 0x4D comes first in the table, so 10 wins. The low byte 0x01 of
  // the first word is not looked up.
  EXPECT_EQ(ownCpuFindCacheDescriptor(table, {0x2201, 0, 0, 0x4D000000}), 10);
  // The top bit of the second word rules out its 0x4D, which leaves 0x22.
  EXPECT_EQ(ownCpuFindCacheDescriptor(table, {0x2201, 0x8000004D, 0, 0}), 20);
  EXPECT_EQ(ownCpuFindCacheDescriptor(table, {0x2202, 0, 0, 0}), -1);
  EXPECT_EQ(ownCpuFindCacheDescriptor(table, {0x3301, 0, 0, 0}), -1);
}

}  // namespace
}  // namespace zub::test
