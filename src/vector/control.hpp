// The calling thread's x87 control and status words, and the rarer helpers of MXCSR. The usual way
// to change MXCSR is in core/fp_control.hpp.
#pragma once

#include "core/fp_control.hpp"

namespace zub {

/// Replaces the rounding field, and returns the previous word. `mode` may also be a whole word that
/// was saved earlier: its rounding comes back, and the flags raised since then stay.
u32 ownSetRoundingMode(u32 mode);

/// Loads the power-on word, and returns the previous one.
u32 ownSetDefaultFPControl();

namespace x87 {
inline constexpr u16 allMasked = 0x003F;
inline constexpr u16 precisionField = 0x0300;
inline constexpr u16 precision24 = 0x0000, precision53 = 0x0200, precision64 = 0x0300;
inline constexpr u16 roundingField = 0x0C00;
}  // namespace x87

u16 ownGetX87Control();
void ownRestoreX87Control(u16 word);

/// Gives the bits under `mask` those of `value`, and returns the previous word.
u16 ownSetX87ControlBits(u16 value, u16 mask);

/// The same, but it writes only on a change, and takes all of `value`.
u16 ownUpdateX87Control(u16 value, u16 mask);

/// Neither waits for pending exceptions. The second then clears their flags.
u16 ownGetX87Status();
u16 ownGetClearX87Status();

/// A control or status word in a form that does not depend on the positions of the x87 bits.
namespace x87::abstract {
inline constexpr u32 inexact = 0x1, underflow = 0x2, overflow = 0x4, divideByZero = 0x8;
inline constexpr u32 invalid = 0x10, denormal = 0x80000;
inline constexpr u32 roundDown = 0x100, roundUp = 0x200;  ///< Both together round toward zero.
inline constexpr u32 precision53 = 0x10000, precision24 = 0x20000;
inline constexpr u32 affineInfinity = 0x40000;
}  // namespace x87::abstract

/// In the abstract form: gives the bits under `mask` those of `value`, and returns the new word.
u32 ownControlX87(u32 value, u32 mask);

/// The exception flags in the abstract form. The first waits for pending exceptions; the second
/// does not, and clears the flags.
u32 ownStatusX87();
u32 ownClearStatusX87();

/// The x87 type with a 64-bit significand.
using f80 = long double;
static_assert(std::numeric_limits<f80>::digits == 64);

/// Runs `work` with f80 arithmetic at its full precision, and returns its result.
template <class Work>
auto withExtendedPrecision(Work work) {
  const u16 saved = ownSetX87ControlBits(x87::precision64, x87::precisionField);
  const auto result = detail::callOpaquely(work);
  ownSetX87ControlBits(saved, x87::allMasked | x87::precisionField | x87::roundingField);
  return result;
}

}  // namespace zub
