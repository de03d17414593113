/*
 * Decides whether a write is large enough to bypass the cache. shouldStream() compares the byte
 * count with half the largest cache. That size comes from zubGetMaxCacheSizeB(), or, if the call
 * fails and the vendor check passes, from matching CPUID leaf 2 against a table of descriptors.
 */
#include "core/cache.hpp"

#include "core/cache_descriptors.hpp"
#include "core/checked_size.hpp"
#include "zubcore.h"

namespace zub {
namespace {

constexpr Index KiB = 1024, MiB = 1024 * KiB;

struct CacheClass {
  Index bytes;
  u8 descriptors[9];  // padded with zeros
};

/// Largest first.
constexpr CacheClass cacheClasses[] = {
    {24 * MiB, {0xEC}},
    {18 * MiB, {0xEB}},
    {16 * MiB, {0x4D}},
    {12 * MiB, {0xEA, 0x4C}},
    {8 * MiB, {0xE4, 0xDE, 0x4B, 0x47}},
    {6 * MiB, {0x4E, 0x4A}},
    {4 * MiB, {0xE3, 0xDD, 0xD8, 0x49, 0x29, 0x46}},
    {3 * MiB, {0x48}},
    {2 * MiB, {0xE2, 0xDC, 0xD7, 0xD2, 0x25, 0x7D, 0x85, 0x45}},
    {1 * MiB, {0xD6, 0xD1, 0x23, 0x87, 0x7C, 0x78, 0x84, 0x44}},
    {512 * KiB, {0xD0, 0x22, 0x7B, 0x80, 0x86, 0x3E, 0x7F, 0x83, 0x43}},
};

/// 0 if it is unknown.
Index largestCache() {
  int bytes = 0;
  if (zubGetMaxCacheSizeB(&bytes) == zubOk) return bytes;
  return ownCpuCheckVendor() ? largestDescribedCache(cpuid(2)) : 0;
}

}  // namespace

bool ownCpuCheckVendor() {
  constexpr char expected[13] = ZUBIP_CPU_VENDOR;
  if (expected[0] == '\0') return true;
  const CpuidRegisters leaf = cpuid(0);
  // CPUID leaf 0 spells the vendor's twelve characters in the order EBX, EDX, ECX.
  const u32 vendor[] = {leaf.ebx, leaf.edx, leaf.ecx};
  return std::memcmp(vendor, expected, sizeof vendor) == 0;
}

Index largestDescribedCache(CpuidRegisters descriptors) {
  // The table runs from largest to smallest, so the first match is the largest cache described.
  for (const CacheClass& cache : cacheClasses) {
    for (u8 descriptor : cache.descriptors) {
      if (descriptor != 0 && holdsDescriptor(descriptors, descriptor)) return cache.bytes;
    }
  }
  return 0;
}

bool shouldStream(Size bytes) {
  const CheckedSize total = CheckedSize(bytes.width) * bytes.height;
  if (!total.fits()) return true;
  // Small regions return here, before any cache query.
  if (total.value() <= 128 * KiB) return false;
  const Index cache = largestCache();
  // An unknown cache size of 0 means no streaming. With 8 MiB, streaming starts above 4 MiB.
  return cache > 0 && total.value() > cache / 2;
}

}  // namespace zub
