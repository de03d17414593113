// The fixed-point arithmetic that the integer 8x8 transforms share.
#pragma once

#include <algorithm>

#include "core/simd.hpp"

namespace zub::dct {

/// Eight 16-bit lanes: the eight columns of a row of a block.
using Lanes = Vec<s16>;

/// Saturating sums and differences.
ZUB_INLINE Lanes plus(Lanes a, Lanes b) { return addSaturated(a, b); }
ZUB_INLINE Lanes minus(Lanes a, Lanes b) { return subSaturated(a, b); }
/// floor(a m / 65536).
ZUB_INLINE Lanes mh(Lanes a, s16 m) { return mulHigh(a, splat<s16>(m)); }

// Tangent multipliers round(2^16 tan(k pi / 16)), less 2^16 where they pass one half, and
// round(2^16 cos(pi / 4)) - 2^16; the operand is added back after such a product.
constexpr s16 tan1 = 13036, tan2 = 27146, tan3 = -21746, cosQuarter = -19195;
/// round(2^15 cos(pi / 4)), applied to values one bit further to the left.
constexpr s16 cosQuarterHalf = 23170;

/// round(2^14 S sqrt(2) cos(k pi / 16)) for k = 0 to 7 (entry 0 is c4), for the row scales
/// S = 1 and sqrt(2) cos(k pi / 16), k = 1, 2, 3.
constexpr s32 rowCoefficients[4][8] = {
    {16384, 22725, 21407, 19266, 16384, 12873, 8867, 4520},
    {22725, 31521, 29692, 26722, 22725, 17855, 12299, 6270},
    {21407, 29692, 27969, 25172, 21407, 16819, 11585, 5906},
    {19266, 26722, 25172, 22654, 19266, 15137, 10426, 5315},
};

/// The coefficient set of row r: rows r and 8 - r share one.
constexpr int setOfRow(int r) { return r == 0 || r == 4 ? 0 : r < 4 ? r : 8 - r; }

constexpr s16 saturate16(s32 v) { return s16(std::clamp<s32>(v, -32768, 32767)); }

/// A 32-bit sum taken modulo 2^32, as the fixed-point row passes take it.
constexpr s32 wrap32(s64 v) { return s32(u32(v)); }

/// Weights of one row pass: for each of four coefficient sets, eight vectors of eight, one for each
/// output, each against the eight inputs of a row.
struct RowWeights {
  alignas(16) s16 value[4][8][8];
};

/// Each output of two rows of one coefficient set as one sum of eight products, plus the row's
/// rounder, shifted and saturated; each weight is loaded once for both rows. The 32-bit sums wrap,
/// as the row passes define them.
ZUB_INLINE void rowSums(Lanes& a, Lanes& b, const s16 (&weights)[8][8], s32 rounderA, s32 rounderB,
                        int shift) {
  __m128i ma[8], mb[8];
  for (int k = 0; k < 8; ++k) {
    const Lanes w = load(weights[k]);
    ma[k] = mulAddPairs(a, w).raw;
    mb[k] = mulAddPairs(b, w).raw;
  }
  const auto finish = [shift](const __m128i(&m)[8], s32 rounder) __attribute__((always_inline)) {
    const Vec<s32> low = _mm_hadd_epi32(_mm_hadd_epi32(m[0], m[1]), _mm_hadd_epi32(m[2], m[3]));
    const Vec<s32> high = _mm_hadd_epi32(_mm_hadd_epi32(m[4], m[5]), _mm_hadd_epi32(m[6], m[7]));
    const Vec<s32> r = splat<s32>(rounder);
    return Lanes(_mm_packs_epi32(((low + r) >> shift).raw, ((high + r) >> shift).raw));
  };
  a = finish(ma, rounderA);
  b = finish(mb, rounderB);
}

/// Rows r and 8 - r share a coefficient set, and row 0 shares one with row 4.
constexpr int rowPairs[4][2] = {{0, 4}, {1, 7}, {2, 6}, {3, 5}};

}  // namespace zub::dct
