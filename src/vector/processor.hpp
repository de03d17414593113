// What the processor says about itself. Every call asks it anew, which is slow. The vendor test is
// in core/cache.hpp.
#pragma once

#include "core/element.hpp"
#include "zubcore/cpuid.hpp"

namespace zub {

constexpr bool ownCpuIdAvailable() { return true; }

inline bool ownCpuHasTSC() { return bitField(cpuid(1).edx, 4, 1); }
inline bool ownCpuHasMMX() { return bitField(cpuid(1).edx, 23, 1); }
inline bool ownCpuHasSSE() { return bitField(cpuid(1).edx, 25, 1); }
inline bool ownCpuHasSSE2() { return bitField(cpuid(1).edx, 26, 1); }
inline bool ownCpuHasSSE3() { return bitField(cpuid(1).ecx, 0, 1); }
inline bool ownCpuHasSSSE3() { return bitField(cpuid(1).ecx, 9, 1); }
inline bool ownCpuHasSSE41() { return bitField(cpuid(1).ecx, 19, 1); }
inline bool ownCpuHasSSE42() { return bitField(cpuid(1).ecx, 20, 1); }
inline bool ownCpuHasMOVBE() { return bitField(cpuid(1).ecx, 22, 1); }

bool ownCpuHasLogicalProcessors();
bool ownCpuHasLongMode();
int ownCpuGetCoresPerPackage();

/// Whether MXCSR has the bit that reads subnormals as zero.
bool ownCpuHasDAZ();

/// Whether the processor has AVX and the operating system saves its registers.
bool ownCpuHasAVX();

/// Whether the operating system saves the AVX-512 registers.
bool ownCpuHasAVX512State();

/// The fields from `mmx` on that are named for a feature are 0 or 1.
struct ZubCpuInfo {
  s32 family, stepping, model, type;
  s32 features;  ///< EDX of leaf 1.
  s32 leaf2Eax, leaf2Edx;
  s32 mmx;
  s32 unused;  ///< Never written.
  s32 sse, sse2, logicalProcessors, sse3, longMode, ssse3, coresPerPackage, sse41, sse42;
  s32 extendedFamily, extendedModel;
  s32 movbe;
  s32 avx;  ///< The processor's flag alone.
  s32 osxsave;
};

void ownCpuGetInfo(ZubCpuInfo* info);

struct CacheDescriptorEntry {
  u32 key;  ///< The descriptor is in the low byte. A key of 0 ends the table.
  s32 value;
};

/// The value of the first entry whose descriptor is in `leaf`, or -1.
s32 ownCpuFindCacheDescriptor(const CacheDescriptorEntry* table, CpuidRegisters leaf = cpuid(2));

/// The time-stamp counter, with CPUID as a barrier before or after the reading.
u64 ownReadTsc();
u64 ownReadTscAfterCpuid();
u64 ownReadTscBeforeCpuid();
u64 ownReadTscpAfterCpuid();
u64 ownReadTscpBeforeCpuid();

}  // namespace zub
