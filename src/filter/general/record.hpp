// The general filter's record: the kernel in the form that the entries of one data type read, and
// how its sums become pixels.
#pragma once

#include "core/arena.hpp"
#include "core/view.hpp"

namespace zub::general {

/// What the record holds, and for which data. The numbers are part of the record's contract with
/// earlier builds, which is why 2 is missing.
enum class Kind : s32 {
  integer8u = 0,   ///< 16-bit taps with a divisor, for 8u data.
  integer16s = 1,  ///< 16-bit taps with a divisor, for 16s data.
  float8u = 3,
  float16s = 4,
  float16u = 5,
  float32f = 6,
  double64f = 7,
};

constexpr bool holdsIntegers(Kind kind) {
  return kind == Kind::integer8u || kind == Kind::integer16s;
}
constexpr bool holdsFloats(Kind kind) { return kind >= Kind::float8u && kind <= Kind::float32f; }

/// How an integer sum is divided: 0 by 1, 1 by a positive power of two, 2 by anything else.
enum class DivisorClass : s32 { one = 0, powerOfTwo = 1, general = 2 };

inline constexpr s32 accurateFlag = 16;
inline constexpr Index recordAlignment = 64;
inline constexpr Index headerBytes = 128;

struct Divisor {
  DivisorClass kind = DivisorClass::one;
  s32 shift = 0;
  f32 scale = 1;  ///< 2^-shift, or the float reciprocal of the divisor.
  s32 value = 1;
  f64 asDouble = 1;
  f32 asFloat = 1;
};

struct Record {
  Kind kind;
  s32 kw, kh, channels;
  Divisor divisor;
  s32 roundMode;  ///< 0 toward zero, 1 half to even, 2 half away; plus accurateFlag.
  s32 offset;
  f32 scaledOffset;   ///< The offset times the divisor for integer kinds, else the offset.
  s32 pairsComplete;  ///< No tap of a 2-D integer kernel is 32767 or -32768.
  s64 tapMagnitude;   ///< The sum of the taps' absolute values, integer kinds.
  s32 byteTaps;       ///< Every tap fits a signed byte and every 8u sum an int16.

  Size kernelSize() const { return {kw, kh}; }
  Index taps() const { return Index(kw) * kh; }
  s32 mode() const { return roundMode & 15; }
  bool isAccurate() const { return (roundMode & accurateFlag) != 0; }

  /// The kernel in the caller's order, row after row.
  template <class Tap>
  const Tap* kernel() const {
    return reinterpret_cast<const Tap*>(reinterpret_cast<const u8*>(this) + headerBytes);
  }
  /// For integer kinds: each kernel row as ceil(kw / 2) pairs of taps, the second of an odd row's
  /// last pair 0, packed for a multiply-add of interleaved 16-bit pixels.
  const s32* pairs() const {
    return reinterpret_cast<const s32*>(reinterpret_cast<const u8*>(this) + headerBytes +
                                        roundUp(taps() * 2, 64));
  }
  Index pairsPerRow() const { return (kw + 1) / 2; }
};
static_assert(sizeof(Record) <= headerBytes);

inline Record* recordIn(void* block) {
  return static_cast<Record*>(alignUp(block, recordAlignment));
}
inline const Record* recordIn(const void* block) {
  return static_cast<const Record*>(alignUp(block, recordAlignment));
}

/// The bytes of the strip area, for the whole bordered region or the deepest of the side strips.
CheckedSize owniFilterBorderStripSize(Size mask, Size roi, Index elementBytes, Index channels);

}  // namespace zub::general
