// The one-byte cache descriptors of CPUID leaf 2.
#pragma once

#include "core/element.hpp"
#include "zubcore/cpuid.hpp"

namespace zub {

/// A leaf that asks to be read more than once is taken to hold nothing.
inline bool holdsDescriptor(CpuidRegisters leaf, u8 descriptor) {
  // The low byte of EAX is a repeat count, and a register with its top bit set holds nothing.
  if (u8(leaf.eax) != 1) return false;
  const u32 words[] = {leaf.eax & ~0xFFu, leaf.ebx, leaf.ecx, leaf.edx};
  for (u32 word : words) {
    if (word >> 31) continue;
    for (; word != 0; word >>= 8) {
      if (u8(word) == descriptor) return true;
    }
  }
  return false;
}

}  // namespace zub
