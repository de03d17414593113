#pragma once

#include <cstdint>

namespace zub {

struct CpuidRegisters {
  std::uint32_t eax, ebx, ecx, edx;
};

/// Slow: it serialises the processor, and traps in a virtual machine.
inline CpuidRegisters cpuid(std::uint32_t leaf, std::uint32_t subleaf = 0) {
  CpuidRegisters r;
  asm volatile("cpuid"
               : "=a"(r.eax), "=b"(r.ebx), "=c"(r.ecx), "=d"(r.edx)
               : "a"(leaf), "c"(subleaf));
  return r;
}

/// The first of the extended leaves, which are numbered apart from the basic ones.
inline constexpr std::uint32_t cpuidExtended = 0x80000000;

inline bool hasCpuidLeaf(std::uint32_t leaf) { return cpuid(leaf & cpuidExtended).eax >= leaf; }

/// `count` bits of a register, from bit `first` up.
constexpr std::uint32_t bitField(std::uint32_t word, int first, int count) {
  return (word >> first) & ((1u << count) - 1);
}

}  // namespace zub
