// The 8x8 forward DCT of integers: a column pass on eight lanes with tangent multipliers, then a
// row pass of 32-bit sums.
#include "core/checks.hpp"
#include "transform/dct/block_integer.hpp"
#include "zubip/dct.h"

namespace zub::dct {
namespace {

constexpr s32 rowRounder = 1 << 19;
constexpr int rowShift = 20;

ZUB_INLINE Lanes withLowBit(Lanes a) { return a | splat<s16>(1); }

/// The columns of x, rows 0 to 7, to eight times their transform in a scale that each row's
/// coefficient set removes.
ZUB_INLINE void columnPass(Lanes x[8]) {
  const Lanes a16 = plus(x[1], x[6]) << 3, a25 = plus(x[2], x[5]) << 3;
  const Lanes t07 = plus(x[0], x[7]), t34 = plus(x[3], x[4]);
  const Lanes m = minus(a16, a25), s = plus(a16, a25);
  const Lanes e = minus(t07, t34) << 3, f = plus(t07, t34) << 3;
  const Lanes b16 = minus(x[1], x[6]) << 4, b25 = minus(x[2], x[5]) << 4;
  const Lanes b34 = minus(x[3], x[4]) << 3, b07 = minus(x[0], x[7]) << 3;
  const Lanes p = withLowBit(mh(plus(b16, b25), cosQuarterHalf));
  const Lanes q = mh(minus(b16, b25), cosQuarterHalf);
  const Lanes g = plus(b34, q), h = minus(b34, q);
  const Lanes a = minus(b07, p), b = plus(b07, p);
  x[0] = plus(f, s);
  x[4] = minus(f, s);
  x[2] = withLowBit(plus(mh(m, tan2), e));
  x[6] = withLowBit(minus(mh(e, tan2), m));
  x[1] = withLowBit(plus(mh(g, tan1), b));
  x[7] = minus(mh(b, tan1), g);
  x[3] = minus(a, plus(mh(h, tan3), h));
  x[5] = plus(plus(mh(a, tan3), a), h);
}

/// The weights of S0 to S7 against (s07, s16, s25, s34, d07, d16, d25, d34).
constexpr RowWeights forwardWeights = [] {
  RowWeights w{};
  for (int set = 0; set < 4; ++set) {
    const s32* c = rowCoefficients[set];
    const s32 table[8][8] = {
        {c[4], c[4], c[4], c[4], 0, 0, 0, 0},   {0, 0, 0, 0, c[1], c[3], c[5], c[7]},
        {c[2], c[6], -c[6], -c[2], 0, 0, 0, 0}, {0, 0, 0, 0, c[3], -c[7], -c[1], -c[5]},
        {c[4], -c[4], -c[4], c[4], 0, 0, 0, 0}, {0, 0, 0, 0, c[5], -c[1], c[7], c[3]},
        {c[6], -c[2], c[2], -c[6], 0, 0, 0, 0}, {0, 0, 0, 0, c[7], -c[5], c[3], -c[1]},
    };
    for (int k = 0; k < 8; ++k) {
      for (int i = 0; i < 8; ++i) w.value[set][k][i] = s16(table[k][i]);
    }
  }
  return w;
}();

/// The block whose rows are x, into 64 coefficients.
void transform(Lanes x[8], s16* dst) {
  columnPass(x);
  Lanes out[8];
  for (int r = 0; r < 8; ++r) {
    // Sums and differences of w[i] and w[7 - i], side by side.
    const Lanes reversed =
        shuffleBytes(x[r], vecOf<u8>(14, 15, 12, 13, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1));
    out[r] = _mm_unpacklo_epi64(plus(x[r], reversed).raw, minus(x[r], reversed).raw);
  }
  for (const auto& [r, s] : rowPairs) {
    rowSums(out[r], out[s], forwardWeights.value[setOfRow(r)], rowRounder, rowRounder, rowShift);
  }
  for (int r = 0; r < 8; ++r) store(dst + 8 * r, out[r]);
}

void forwardRows(const s16* src, Index step, s16* dst) {
  Lanes x[8];
  for (int r = 0; r < 8; ++r) x[r] = load(advanceBytes(src, r * step));
  transform(x, dst);
}

void forwardBytes(const u8* src, Index step, s16 addVal, s16* dst) {
  Lanes x[8];
  for (int r = 0; r < 8; ++r) {
    const Vec<u8> bytes = loadFirst<8>(src + r * step);
    x[r] = bitCast<s16>(zipLow(bytes, zeros<u8>())) + splat<s16>(addVal);  // wraps
  }
  transform(x, dst);
}

}  // namespace
}  // namespace zub::dct

using namespace zub;
using namespace zub::dct;

extern "C" ZubResult zubiDCT8x8Fwd_16s_C1(const int16_t* pSrc, int16_t* pDst) {
  if (anyNull(pSrc, pDst)) return zubErrNullPtr;
  forwardRows(pSrc, 16, pDst);
  return zubOk;
}

extern "C" ZubResult zubiDCT8x8Fwd_16s_C1I(int16_t* pSrcDst) {
  if (isNull(pSrcDst)) return zubErrNullPtr;
  forwardRows(pSrcDst, 16, pSrcDst);
  return zubOk;
}

extern "C" ZubResult zubiDCT8x8Fwd_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst) {
  if (anyNull(pSrc, pDst)) return zubErrNullPtr;
  if (srcStep < 1) return zubErrStep;
  forwardRows(pSrc, srcStep, pDst);
  return zubOk;
}

extern "C" ZubResult zubiDCT8x8Fwd_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst) {
  if (anyNull(pSrc, pDst)) return zubErrNullPtr;
  if (srcStep < 1) return zubErrStep;
  forwardBytes(pSrc, srcStep, 0, pDst);
  return zubOk;
}

extern "C" ZubResult zubiDCT8x8FwdLS_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst,
                                               int16_t addVal) {
  if (anyNull(pSrc, pDst)) return zubErrNullPtr;
  if (srcStep < 1) return zubErrStep;
  forwardBytes(pSrc, srcStep, addVal, pDst);
  return zubOk;
}
