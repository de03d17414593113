/*
 * Asks the processor once for its largest data or unified cache, its line size and its feature
 * bits, and answers the exported queries from that constant. The leaves that describe caches one
 * by one are tried first, the older summary only when both give nothing. The constant is filled
 * during dynamic initialisation, so a query made from another static initialiser may still see
 * zeros.
 */
#include <algorithm>
#include <climits>

#include "cpuid.hpp"
#include "zubcore.h"

namespace zub {
namespace {

/// Walks a leaf that describes one cache in each subleaf. Returns 0 if the processor lacks it.
int64_t largestCacheOfLeaf(uint32_t leaf) {
  constexpr uint32_t endOfList = 0, instructionCache = 2, mostCaches = 16;
  if (!hasCpuidLeaf(leaf)) return 0;
  int64_t largest = 0;
  for (uint32_t index = 0; index < mostCaches; ++index) {
    const CpuidRegisters cache = cpuid(leaf, index);
    const uint32_t kind = bitField(cache.eax, 0, 5);
    if (kind == endOfList) break;
    if (kind == instructionCache) continue;
    // Each field holds its value less one: 63, 0, 7 and 63 mean 64 * 1 * 8 * 64 = 32768 bytes.
    const int64_t line = bitField(cache.ebx, 0, 12) + 1;
    const int64_t partitions = bitField(cache.ebx, 12, 10) + 1;
    const int64_t ways = bitField(cache.ebx, 22, 10) + 1;
    const int64_t sets = int64_t{cache.ecx} + 1;
    largest = std::max(largest, line * partitions * ways * sets);
  }
  return largest;
}

/// The older leaf that gives only the sizes of the second and third level.
int64_t largestCacheOfSummary() {
  constexpr uint32_t leaf = cpuidExtended + 6;
  if (!hasCpuidLeaf(leaf)) return 0;
  const CpuidRegisters sizes = cpuid(leaf);
  // The second level is counted in KiB, the third in units of 512 KiB: 64 there means 32 MiB.
  return std::max(int64_t{bitField(sizes.ecx, 16, 16)} << 10,
                  int64_t{bitField(sizes.edx, 18, 14)} << 19);
}

struct Processor {
  int largestCache;
  int cacheLine;
  uint64_t features;
};

Processor readProcessor() {
  constexpr int usualCacheLine = 64;
  int64_t cache = std::max(largestCacheOfLeaf(4), largestCacheOfLeaf(cpuidExtended + 0x1D));
  if (cache == 0) cache = largestCacheOfSummary();
  const CpuidRegisters basic = cpuid(1);
  // The field counts units of 8 bytes, so 8 means a line of 64.
  const int line = 8 * int(bitField(basic.ebx, 8, 8));
  return {int(std::min<int64_t>(cache, INT_MAX)), line > 0 ? line : usualCacheLine,
          uint64_t{basic.edx} << 32 | basic.ecx};
}

// Read once, when the library is loaded.
const Processor processor = readProcessor();

}  // namespace
}  // namespace zub

ZubResult zubGetMaxCacheSizeB(int* pSize) {
  if (!pSize) return zubErrNullPtr;
  *pSize = zub::processor.largestCache;
  return *pSize > 0 ? zubOk : zubErrMode;
}

ZubResult zub_get_cache_line_size(int* pSize) {
  if (!pSize) return zubErrNullPtr;
  *pSize = zub::processor.cacheLine;
  return zubOk;
}

// Needs all the bits of the mask at once; ECX fills the low half and EDX the high half.
int ownGetFeature(uint64_t mask) { return (zub::processor.features & mask) == mask; }
