// The caller's floating-point control, which no call may change.
#pragma once

#include <ostream>

#include "core/fp_control.hpp"

namespace zub::test {

/// The control bits of MXCSR, without its flags, and the x87 control word.
struct FpControl {
  u32 mxcsr;
  u16 x87;

  bool operator==(const FpControl&) const = default;
};

std::ostream& operator<<(std::ostream& out, const FpControl& control);

FpControl currentFpControl();
void loadFpControl(FpControl control);

/// The x87 control word at power-on, and the rounding field's value that rounds up.
inline constexpr u16 x87PowerOn = 0x037F, x87RoundUp = 0x0800;

/// A caller that rounds up, and in SSE also flushes denormals, so that a call which sets the
/// control and then "restores" the power-on word is caught.
inline constexpr FpControl unusualFpControl = {
    mxcsr::allMasked | mxcsr::roundUp | mxcsr::flushToZero | mxcsr::denormalsAreZero,
    x87PowerOn | x87RoundUp};

/// Loads a control for a scope, and brings back the previous one at its end.
class CallerFpControl {
 public:
  explicit CallerFpControl(FpControl control) : saved_(currentFpControl()) {
    loadFpControl(control);
  }
  ~CallerFpControl() { loadFpControl(saved_); }
  CallerFpControl(const CallerFpControl&) = delete;
  CallerFpControl& operator=(const CallerFpControl&) = delete;

 private:
  FpControl saved_;
};

}  // namespace zub::test
