/*
 * Queries the processor with CPUID, XGETBV and FXSAVE, and reads its time-stamp counter. A CPUID
 * flag settles most features, but wide registers are usable only if the operating system saves
 * them, so those tests also go through systemSaves(). ownCpuGetInfo() gathers raw CPUID fields and
 * the single answers into one record.
 */
#include "vector/processor.hpp"

#include "core/cache_descriptors.hpp"
#include "core/fp_control.hpp"

namespace zub {
namespace {

bool hasOsxsave() { return bitField(cpuid(1).ecx, 27, 1); }
bool hasAvxFlag() { return bitField(cpuid(1).ecx, 28, 1); }

/// Whether the operating system saves all of the given register states.
bool systemSaves(u32 states) {
  // XGETBV is an invalid instruction unless this flag is set, so the test must come first.
  if (!hasOsxsave()) return false;
  u32 saved;
  asm volatile("xgetbv" : "=a"(saved) : "c"(0) : "edx");
  return (saved & states) == states;
}

u64 readTscp() {
  u32 low, high;
  asm volatile("rdtscp" : "=a"(low), "=d"(high) : : "ecx");
  return u64{high} << 32 | low;
}

u64 afterBarrier(u64 (*read)()) {
  // CPUID serialises: earlier instructions finish before the counter is read.
  cpuid(0);
  return read();
}

u64 beforeBarrier(u64 (*read)()) {
  const u64 time = read();
  cpuid(0);
  return time;
}

}  // namespace

bool ownCpuHasLogicalProcessors() {
  const CpuidRegisters leaf = cpuid(1);
  // The count in EBX is meaningful only when the flag in EDX is set.
  return bitField(leaf.edx, 28, 1) && bitField(leaf.ebx, 16, 8) > 1;
}

bool ownCpuHasLongMode() {
  return hasCpuidLeaf(cpuidExtended + 1) && bitField(cpuid(cpuidExtended + 1).edx, 29, 1);
}

// The field holds the number less one: 7 means 8 cores.
int ownCpuGetCoresPerPackage() { return hasCpuidLeaf(4) ? bitField(cpuid(4).eax, 26, 6) + 1 : 1; }

bool ownCpuHasDAZ() {
  constexpr int mxcsrMaskWord = 7;
  // FXSAVE writes 512 bytes and faults unless they are 16-byte aligned.
  alignas(16) u32 state[128] = {};
  asm volatile("fxsave %0" : "+m"(state));
  return state[mxcsrMaskWord] & mxcsr::denormalsAreZero;
}

bool ownCpuHasAVX() { return hasAvxFlag() && systemSaves(0x06); }
bool ownCpuHasAVX512State() { return systemSaves(0xE0); }

void ownCpuGetInfo(ZubCpuInfo* info) {
  const CpuidRegisters version = cpuid(1), caches = cpuid(2);
  info->family = bitField(version.eax, 8, 4);
  info->stepping = bitField(version.eax, 0, 4);
  info->model = bitField(version.eax, 4, 4);
  info->type = bitField(version.eax, 12, 2);
  info->extendedFamily = bitField(version.eax, 20, 8);
  info->extendedModel = bitField(version.eax, 16, 4);
  info->features = s32(version.edx);
  info->leaf2Eax = s32(caches.eax);
  info->leaf2Edx = s32(caches.edx);
  info->mmx = ownCpuHasMMX();
  info->sse = ownCpuHasSSE();
  info->sse2 = ownCpuHasSSE2();
  info->logicalProcessors = ownCpuHasLogicalProcessors();
  info->sse3 = ownCpuHasSSE3();
  info->longMode = ownCpuHasLongMode();
  info->ssse3 = ownCpuHasSSSE3();
  info->coresPerPackage = ownCpuGetCoresPerPackage();
  info->sse41 = ownCpuHasSSE41();
  info->sse42 = ownCpuHasSSE42();
  info->movbe = ownCpuHasMOVBE();
  info->avx = hasAvxFlag();
  info->osxsave = hasOsxsave();
}

s32 ownCpuFindCacheDescriptor(const CacheDescriptorEntry* table, CpuidRegisters leaf) {
  // Only the low byte of a key is compared, so 0x12C looks for descriptor 0x2C.
  for (; table->key != 0; ++table) {
    if (holdsDescriptor(leaf, u8(table->key))) return table->value;
  }
  return -1;
}

u64 ownReadTsc() { return __builtin_ia32_rdtsc(); }
// To time a stretch of code, start with an AfterCpuid reading and end with a BeforeCpuid one,
// which leaves the cost of both barriers outside.
u64 ownReadTscAfterCpuid() { return afterBarrier(ownReadTsc); }
u64 ownReadTscBeforeCpuid() { return beforeBarrier(ownReadTsc); }
u64 ownReadTscpAfterCpuid() { return afterBarrier(readTscp); }
u64 ownReadTscpBeforeCpuid() { return beforeBarrier(readTscp); }

}  // namespace zub
