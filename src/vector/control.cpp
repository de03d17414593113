/*
 * Reads and writes the calling thread's MXCSR rounding and x87 control and status words, and
 * translates the x87 words to and from an abstract form. One table of paired bits serves both
 * directions; precision is handled apart, because it is a two-bit field rather than a set of
 * flags. The abstract functions wait, read, translate, merge and write back in that order, except
 * the clearing one, which does not wait.
 */
#include "vector/control.hpp"

namespace zub {
namespace {

namespace abstract = x87::abstract;

/// The bits that have one place in each form. Masks and flags share their positions.
constexpr struct {
  u16 x87;
  u32 abstract;
} counterparts[] = {
    {0x0001, abstract::invalid},        {0x0002, abstract::denormal},
    {0x0004, abstract::divideByZero},   {0x0008, abstract::overflow},
    {0x0010, abstract::underflow},      {0x0020, abstract::inexact},
    {0x0400, abstract::roundDown},      {0x0800, abstract::roundUp},
    {0x1000, abstract::affineInfinity},
};

u32 abstractBits(u16 word) {
  u32 bits = 0;
  for (const auto& bit : counterparts) bits |= word & bit.x87 ? bit.abstract : 0;
  return bits;
}

// No precision bit means 64 bits. For example, 0x027F becomes 0x9001F: the six masks and
// precision53.
u32 abstractControl(u16 word) {
  switch (word & x87::precisionField) {
    case x87::precision24: return abstractBits(word) | abstract::precision24;
    case x87::precision53: return abstractBits(word) | abstract::precision53;
    default: return abstractBits(word);
  }
}

// If both precision bits are set, 24 bits win. Control bits outside the table and the precision
// field come out as zero.
u16 concreteControl(u32 bits) {
  u16 word = bits & abstract::precision24   ? x87::precision24
             : bits & abstract::precision53 ? x87::precision53
                                            : x87::precision64;
  for (const auto& bit : counterparts) word |= bits & bit.abstract ? bit.x87 : 0;
  return word;
}

void waitForX87() { asm volatile("fwait" : : : "memory"); }

}  // namespace

u32 ownSetRoundingMode(u32 mode) {
  const u32 previous = ownGetFPControl();
  // A saved whole word usually differs from the bare field, so it is written even when its
  // rounding is already in force.
  if ((previous & mxcsr::roundingField) != mode) {
    ownRestoreFPControl((previous & ~mxcsr::roundingField) | mode);
  }
  return previous;
}

u32 ownSetDefaultFPControl() { return ownSetFPControlBits(mxcsr::powerOn, ~u32{0}); }

u16 ownGetX87Control() {
  u16 word;
  asm volatile("fnstcw %0" : "=m"(word) : : "memory");
  return word;
}

void ownRestoreX87Control(u16 word) { asm volatile("fldcw %0" : : "m"(word) : "memory"); }

// The update compares and merges all of `value`, so bits outside the mask must be removed first.
u16 ownSetX87ControlBits(u16 value, u16 mask) { return ownUpdateX87Control(value & mask, mask); }

u16 ownUpdateX87Control(u16 value, u16 mask) {
  const u16 previous = ownGetX87Control();
  if ((previous & mask) != value) ownRestoreX87Control(u16((previous & ~mask) | value));
  return previous;
}

u16 ownGetX87Status() {
  u16 word;
  asm volatile("fnstsw %0" : "=m"(word) : : "memory");
  return word;
}

u16 ownGetClearX87Status() {
  const u16 word = ownGetX87Status();
  asm volatile("fnclex" : : : "memory");
  return word;
}

u32 ownControlX87(u32 value, u32 mask) {
  waitForX87();
  const u32 wanted = (value & mask) | (abstractControl(ownGetX87Control()) & ~mask);
  ownRestoreX87Control(concreteControl(wanted));
  return wanted;
}

u32 ownStatusX87() {
  waitForX87();
  // Without this mask the condition codes and the stack top would be taken for rounding and
  // infinity bits.
  return abstractBits(ownGetX87Status() & mxcsr::allFlags);
}

u32 ownClearStatusX87() { return abstractBits(ownGetClearX87Status() & mxcsr::allFlags); }

}  // namespace zub
