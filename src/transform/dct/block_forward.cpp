// The 8x8 forward DCT of integers: a column pass on eight lanes with tangent multipliers, then a row
// pass of 32-bit sums.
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

/// The coefficients of one intermediate row.
void rowPass(const s16 w[8], const s32 c[8], s16* out) {
  const auto add = [](s16 a, s16 b) { return saturate16(a + b); };
  const auto sub = [](s16 a, s16 b) { return saturate16(a - b); };
  const s64 s07 = add(w[0], w[7]), s16_ = add(w[1], w[6]), s25 = add(w[2], w[5]);
  const s64 s34 = add(w[3], w[4]);
  const s64 d07 = sub(w[0], w[7]), d16 = sub(w[1], w[6]), d25 = sub(w[2], w[5]);
  const s64 d34 = sub(w[3], w[4]);
  const s64 sums[8] = {
      c[4] * s07 + c[4] * s16_ + c[4] * s25 + c[4] * s34,
      c[1] * d07 + c[3] * d16 + c[5] * d25 + c[7] * d34,
      c[2] * s07 + c[6] * s16_ - c[6] * s25 - c[2] * s34,
      c[3] * d07 - c[7] * d16 - c[1] * d25 - c[5] * d34,
      c[4] * s07 - c[4] * s16_ - c[4] * s25 + c[4] * s34,
      c[5] * d07 - c[1] * d16 + c[7] * d25 + c[3] * d34,
      c[6] * s07 - c[2] * s16_ + c[2] * s25 - c[6] * s34,
      c[7] * d07 - c[5] * d16 + c[3] * d25 - c[1] * d34,
  };
  for (int k = 0; k < 8; ++k) out[k] = saturate16(wrap32(sums[k] + rowRounder) >> rowShift);
}

/// The block whose rows are x, into 64 coefficients.
void transform(Lanes x[8], s16* dst) {
  columnPass(x);
  alignas(16) s16 rows[64];
  for (int r = 0; r < 8; ++r) store(rows + 8 * r, x[r]);
  s16 out[64];
  for (int r = 0; r < 8; ++r) rowPass(rows + 8 * r, rowCoefficients[setOfRow(r)], out + 8 * r);
  for (int r = 0; r < 8; ++r) store(dst + 8 * r, load(out + 8 * r));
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
