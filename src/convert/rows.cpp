/*
 * Narrows a run of 64-bit integers to 32 bits, rounding the magnitude so that both signs behave
 * alike.
 */
#include "convert/rows.hpp"

#include "core/rounding.hpp"

namespace zub {

void ownsConvertHalfAwayImpl_64s32s_Sfs(const s64* src, s32* dst, Index length, int scaleFactor) {
  // For scale factor 1, half is 1: -3 has magnitude 3, (3 + 1) >> 1 = 2, and the result is -2.
  const u64 half = u64{1} << (scaleFactor - 1);
  for (Index i = 0; i < length; ++i) {
    const s64 value = loadElement(src + i);
    // Negated as unsigned, the lowest s64 gives 2^63 without overflow.
    const u64 magnitude = value < 0 ? -u64(value) : u64(value);
    const auto quotient = s64((magnitude + half) >> scaleFactor);
    storeElement(dst + i, saturate<s32>(value < 0 ? -quotient : quotient));
  }
}

}  // namespace zub
