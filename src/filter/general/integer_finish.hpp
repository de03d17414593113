// How the exact sum of an integer kernel becomes a pixel. Each path has its own rule; every rule
// computes in 64 bits and saturates on the side of the true value.
#pragma once

#include <cmath>

#include "filter/general/record.hpp"

namespace zub::general {

/// A float or double held as a 64-bit integer without wrapping, the NaN as 0.
template <class F>
inline s64 saturatingInteger(F value) {
  if (!(value == value)) return 0;
  constexpr F limit = F(0x1p62);
  return value >= limit ? s64(limit) : value <= -limit ? -s64(limit) : s64(value);
}

template <class T>
constexpr T saturated(s64 value) {
  return value < s64(lowestOf<T>)    ? lowestOf<T>
         : value > s64(highestOf<T>) ? highestOf<T>
                                     : T(value);
}

/// The quotient t / d rounded by the mode: 0 toward zero, 1 half to even, 2 half away from zero.
inline s64 roundedQuotient(s64 t, s64 d, int mode) {
  if (d < 0) t = -t, d = -d;
  s64 q = t / d, r = t % d;
  if (mode == 0 || r == 0) return q;
  const s64 twice = 2 * (r < 0 ? -r : r);
  const bool up = twice > d || (twice == d && (mode == 2 || (q & 1) != 0));
  return up ? q + (t < 0 ? -1 : 1) : q;
}

/// The shift of a power of two that rounds half to even, for either sign.
inline s64 shiftedHalfEven(s64 t, int shift) {
  return (t + (s64(1) << (shift - 1)) - 1 + ((t >> shift) & 1)) >> shift;
}

/// The fast scaler: a shift that rounds half to even, or a float reciprocal in the caller's mode.
inline s64 fastQuotient(s64 t, const Divisor& divisor) {
  if (divisor.shift > 0) return shiftedHalfEven(t, divisor.shift);
  return saturatingInteger(std::nearbyint(f32(t) * divisor.scale));
}

/// The accurate scaler of 8u: exact quotients. A shift rounds toward minus infinity in mode 0 and
/// half up in mode 2; the class passed may differ from the record's.
inline s64 accurateQuotient8u(s64 t, const Divisor& divisor, DivisorClass kind, int mode) {
  if (kind == DivisorClass::one) return t;
  if (kind == DivisorClass::powerOfTwo) {
    const int s = divisor.shift;
    if (mode == 0) return t >> s;
    if (mode == 1) return shiftedHalfEven(t, s);
    return (t + (s64(1) << (s - 1))) >> s;
  }
  return roundedQuotient(t, divisor.value, mode);
}

/// The per-pixel rule of 8u: the offset joins the sum as a float before the division.
inline u8 perPixel8u(s64 sum, const Record& record) {
  const Divisor& d = record.divisor;
  const s64 v = saturatingInteger(f32(sum) + record.scaledOffset);
  const int m = record.mode();
  s64 q = v;
  if (d.kind == DivisorClass::powerOfTwo) {
    const int s = d.shift;
    if (v <= 0) return 0;
    q = m == 0   ? v >> s
        : m == 1 ? (v >> s) +
                       (((v & ((s64(1) << s) - 1)) + (s64(1) << (s - 1)) - 1 + ((v >> s) & 1)) >> s)
                 : (v + (s64(1) << (s - 1))) >> s;
  } else if (d.kind == DivisorClass::general) {
    if (m == 0) {
      q = v / d.value;
    } else {
      const f64 x = f64(v) / d.asDouble;
      if (x >= 255.0) return 255;
      if (m == 1 ? x <= 0.5 : x < 0.5) return 0;
      q = s64(x + 0.5);
      if (m == 1 && (q & 1) && f64(q) - x == 0.5) --q;
    }
  }
  return saturated<u8>(q);
}

/// The per-pixel rule of 16s, on the exact sum.
inline s16 perPixel16s(s64 t, const Record& record) {
  const Divisor& d = record.divisor;
  const int m = record.mode();
  s64 q = t;
  if (d.kind == DivisorClass::powerOfTwo) {
    const int s = d.shift;
    const s64 half = s64(1) << (s - 1), mask = (s64(1) << s) - 1;
    if (m == 0) {
      q = t >= 0 ? t >> s : (t + mask) >> s;
    } else if (m == 1) {
      q = (t >> s) + (((t & mask) + half - 1 + ((t >> s) & 1)) >> s);
    } else {
      q = t > 0 ? (t + half) >> s : t == 0 ? 0 : (t >> s) + (((t & mask) + half - 1) >> s);
    }
  } else if (d.kind == DivisorClass::general) {
    if (m == 0) {
      q = t / d.value;
    } else {
      const f64 x = f64(t) / d.asDouble;
      if (x >= 32767.0) return 32767;
      if (x <= -32768.0) return -32768;
      if (m == 1) {
        if (std::fabs(x) <= 0.5) return 0;
        if (x > 0) {
          q = s64(x + 0.5);
          if ((q & 1) && f64(q) - x == 0.5) --q;
        } else {
          q = s64(x - 0.5);
          if ((q & 1) && x - f64(q) == 0.5) ++q;
        }
      } else {
        q = x >= 0.5 ? s64(x + 0.5) : s64(x - 0.5);
      }
    }
  }
  return saturated<s16>(q);
}

/// q rounded half away from zero in mode 2, otherwise in the caller's rounding mode.
template <class F>
inline s64 roundedAwayOrByCaller(F q, int mode) {
  if (mode == 2) {
    const F magnitude = std::trunc(std::fabs(q) + F(0.5));
    return saturatingInteger(q < 0 ? -magnitude : magnitude);
  }
  return saturatingInteger(std::nearbyint(q));
}

/// The accurate scaler of 16s, in double precision under the rounding mode that the caller set:
/// the sum divided by `value` when `shift` is 0, else times `value`.
inline s16 accurate16s(s64 t, f32 value, int shift, int mode) {
  const f64 x = shift == 0 ? f64(t) / f64(value) : f64(t) * f64(value);
  return saturated<s16>(roundedAwayOrByCaller(x, mode));
}

inline s16 accurate16s(s64 t, const Record& record) {
  const Divisor& d = record.divisor;
  return accurate16s(t, d.shift == 0 ? d.asFloat : d.scale, d.shift, record.mode());
}

}  // namespace zub::general
