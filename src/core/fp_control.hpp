// The calling thread's SSE control and status register, MXCSR.
#pragma once

#include "core/element.hpp"

namespace zub {

namespace mxcsr {
inline constexpr u32 invalidFlag = 0x0001;
inline constexpr u32 underflowFlag = 0x0010;
inline constexpr u32 precisionFlag = 0x0020;
inline constexpr u32 allFlags = 0x003F;
inline constexpr u32 denormalsAreZero = 0x0040;
inline constexpr u32 invalidMasked = 0x0080;
inline constexpr u32 underflowMasked = 0x0800;
inline constexpr u32 allMasked = 0x1F80;
inline constexpr u32 roundNearest = 0x0000;
inline constexpr u32 roundDown = 0x2000;
inline constexpr u32 roundUp = 0x4000;
inline constexpr u32 roundTowardZero = 0x6000;
inline constexpr u32 roundingField = 0x6000;
inline constexpr u32 flushToZero = 0x8000;
inline constexpr u32 allControls = 0xFFC0;
inline constexpr u32 powerOn = allMasked;
}  // namespace mxcsr

inline u32 ownGetFPControl() {
  u32 word;
  asm volatile("stmxcsr %0" : "=m"(word) : : "memory");
  return word;
}

inline void ownRestoreFPControl(u32 word) { asm volatile("ldmxcsr %0" : : "m"(word) : "memory"); }

/// Gives the bits under `mask` those of `value`, and returns the previous word. Writing the
/// register stalls the processor, so it is written only on a change.
inline u32 ownSetFPControlBits(u32 value, u32 mask) {
  const u32 previous = ownGetFPControl();
  const u32 wanted = (previous & ~mask) | (value & mask);
  if (wanted != previous) ownRestoreFPControl(wanted);
  return previous;
}

/// Sets bits of the register for a scope. Use it through withFpControl().
class FpControlScope {
 public:
  FpControlScope(u32 value, u32 mask, u32 restored)
      : saved_(ownSetFPControlBits(value, mask)), restored_(restored) {}
  ~FpControlScope() { ownSetFPControlBits(saved_, restored_); }
  FpControlScope(const FpControlScope&) = delete;
  FpControlScope& operator=(const FpControlScope&) = delete;

 private:
  u32 saved_, restored_;
};

namespace detail {
/// The compiler does not know that arithmetic depends on the register, and would move inlined
/// work across the switch. It cannot move a call that it takes to have side effects.
template <class Work>
[[gnu::noinline]] auto callOpaquely(Work& work) {
  asm volatile("" : : : "memory");
  return work();
}
}  // namespace detail

/// Runs `work` with the bits under `mask` set to `value`, and returns its result. Afterwards those
/// bits, and the flags in `restoredFlags`, are as the caller had them.
template <class Work>
auto withFpControl(u32 value, u32 mask, u32 restoredFlags, Work work) {
  const FpControlScope scope(value, mask, mask | restoredFlags);
  return detail::callOpaquely(work);
}

template <class Work>
auto withRounding(u32 rounding, Work work) {
  return withFpControl(rounding, mxcsr::roundingField, 0, work);
}

/// Runs `work` with tiny results flushed to zero, which neither traps nor leaves a flag.
template <class Work>
auto withFlushToZero(Work work) {
  constexpr u32 bits = mxcsr::flushToZero | mxcsr::underflowMasked;
  return withFpControl(bits, bits, mxcsr::underflowFlag, work);
}

}  // namespace zub
