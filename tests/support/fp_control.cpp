/*
 * Reads, loads and prints the control bits of MXCSR together with the x87 control word. Reading
 * masks the MXCSR flags out, so two snapshots compare equal whatever exceptions were raised in
 * between.
 */
#include "support/fp_control.hpp"

namespace zub::test {

std::ostream& operator<<(std::ostream& out, const FpControl& control) {
  return out << std::hex << std::showbase << "MXCSR " << control.mxcsr << ", x87 " << control.x87
             << std::dec << std::noshowbase;
}

FpControl currentFpControl() {
  u16 x87;
  asm volatile("fnstcw %0" : "=m"(x87) : : "memory");
  return {ownGetFPControl() & ~mxcsr::allFlags, x87};
}

/// The flags stay as they are.
void loadFpControl(FpControl control) {
  ownRestoreFPControl((ownGetFPControl() & mxcsr::allFlags) | (control.mxcsr & ~mxcsr::allFlags));
  asm volatile("fldcw %0" : : "m"(control.x87) : "memory");
}

}  // namespace zub::test
