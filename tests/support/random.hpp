// Random test data. Every test starts from the same seed, so a failure repeats when run alone.
#pragma once

#include "core/element.hpp"

namespace zub::test {

u64 randomBits();

/// Where the sequence stands, so that some of it can be drawn again.
u64 randomState();
void setRandomState(u64 state);

/// From low to high, both included.
inline s64 randomInt(s64 low, s64 high) { return low + s64(randomBits() % u64(high - low + 1)); }

inline f64 randomReal(f64 low, f64 high) {
  return low + (high - low) * f64(randomBits() >> 11) * 0x1p-53;
}

/// Integers from the whole range, with extremes and small values more often than by chance. Floats
/// are finite, within +-1000.
template <class T>
T randomValue() {
  if constexpr (isFloat<T>) {
    return T(randomReal(-1000, 1000));
  } else {
    const u64 bits = randomBits();
    switch (bits >> 61) {
      case 0: return T(bits & 1 ? highestOf<T> - T(bits >> 1 & 1) : lowestOf<T> + T(bits >> 1 & 1));
      case 1: return T(s64(bits % 9) - (std::is_signed_v<T> ? 4 : 0));
      case 2: return T(T(bits) >> (bits >> 40) % bitsOf<T>);
      default: return T(bits);
    }
  }
}

}  // namespace zub::test
