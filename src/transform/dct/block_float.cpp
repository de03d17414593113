#include "transform/dct/block_float.hpp"

#include <numbers>

#include "core/checks.hpp"
#include "core/simd.hpp"
#include "zubip/dct.h"

namespace zub::dct {
namespace {

// The multipliers of the networks, each the float nearest to its expression.
constexpr f32 cosQuarter = 0.707106769f;         // cos(pi/4)
constexpr f32 tanEighth = 0.414213568f;          // tan(pi/8)
constexpr f32 rootTwo = 1.41421354f;             // sqrt(2)
constexpr f32 twiceSinEighth = 0.765366852f;     // 2 sin(pi/8)
constexpr f32 rootTwoCos3Eighth = 0.541196108f;  // sqrt(2) cos(3pi/8)
constexpr f32 secEighth = 1.08239222f;           // 1 / cos(pi/8)

/// cos(k pi / 16), to double precision.
constexpr f64 cosSixteenth[8] = {1.0,
                                 0.9807852804032304,
                                 0.9238795325112867,
                                 0.8314696123025452,
                                 0.7071067811865476,
                                 0.5555702330196023,
                                 0.38268343236508984,
                                 0.19509032201612833};

/// The factor that removes the forward network's gain for frequency k, and the one that the inverse
/// network needs.
constexpr f64 forwardFactor(int k) {
  if (k == 0 || k == 4) return 1 / (2 * std::numbers::sqrt2);
  if (k == 2 || k == 6) return 1 / (4 * cosSixteenth[k]);
  return cosSixteenth[2] / (4 * cosSixteenth[k]);
}
constexpr f64 inverseFactor(int k) {
  if (k == 0 || k == 4) return 1 / (2 * std::numbers::sqrt2);
  if (k == 2 || k == 6) return cosSixteenth[k] / 2;
  return cosSixteenth[k] * cosSixteenth[2];
}

struct FactorTable {
  alignas(16) f32 value[64];
};

template <f64 (*factor)(int)>
constexpr FactorTable table = [] {
  FactorTable t{};
  for (int v = 0; v < 8; ++v) {
    for (int u = 0; u < 8; ++u) t.value[8 * v + u] = f32(factor(v) * factor(u));
  }
  return t;
}();

using V = Vec<f32>;

/// Eight values of four lanes, each lane a row or a column of its own.
struct Octet {
  V x[8];
};

ZUB_INLINE Octet forwardNetwork(const Octet& in) {
  const V* x = in.x;
  const V t07 = x[0] + x[7], d07 = x[0] - x[7], t16 = x[1] + x[6], d16 = x[1] - x[6];
  const V t25 = x[2] + x[5], d25 = x[2] - x[5], t34 = x[3] + x[4], d34 = x[3] - x[4];
  const V e0 = t07 + t34, e1 = t07 - t34, e2 = t16 + t25, e3 = t16 - t25;
  Octet y;
  y.x[0] = e0 + e2;
  y.x[4] = e0 - e2;
  const V z = (e3 + e1) * splat<f32>(cosQuarter);
  y.x[2] = e1 + z;
  y.x[6] = e1 - z;
  const V o1 = d34 + d25, o2 = d25 + d16, o3 = d16 + d07;
  const V p = o2 * splat<f32>(twiceSinEighth);
  const V q = o1 * splat<f32>(tanEighth) + o3;
  const V r = d07 * splat<f32>(secEighth);
  const V s = o1 - o3 * splat<f32>(tanEighth);
  const V m = p + r, n = r - p;
  y.x[1] = q + m;
  y.x[7] = m - q;
  y.x[3] = n - s;
  y.x[5] = s + n;
  return y;
}

/// x[0] and x[4] are replaced by h0 and h1.
ZUB_INLINE Octet inverseNetwork(const Octet& in, V h0, V h1) {
  const V* x = in.x;
  const V a = x[3] - x[5], b = x[3] + x[5], e1 = x[1] + x[7], d = x[1] - x[7];
  const V s = b + e1, t = e1 - b;
  V e = a * splat<f32>(tanEighth) + d;
  V f = d * splat<f32>(tanEighth) - a;
  const V s1 = s * splat<f32>(rootTwoCos3Eighth);
  const V t1 = t * splat<f32>(twiceSinEighth);
  e = e - s1;
  const V g = t1 - e;
  f = f - g;
  const V m = x[2] + x[6];
  const V n = (x[2] - x[6]) * splat<f32>(rootTwo) - m;
  const V k0 = h0 + m, k1 = h0 - m, l0 = n + h1, l1 = h1 - n;
  Octet out;
  out.x[0] = k0 + s1;
  out.x[7] = k0 - s1;
  out.x[1] = l0 + e;
  out.x[6] = l0 - e;
  out.x[2] = l1 + g;
  out.x[5] = l1 - g;
  out.x[3] = k1 + f;
  out.x[4] = k1 - f;
  return out;
}

/// A block as two halves of four columns: half h holds x[i] = row i, columns 4h to 4h + 3.
struct Block {
  Octet half[2];
};

ZUB_INLINE Block loadBlock(const f32* src) {
  Block b;
  for (int h = 0; h < 2; ++h) {
    for (int i = 0; i < 8; ++i) b.half[h].x[i] = load(src + 8 * i + 4 * h);
  }
  return b;
}

ZUB_INLINE void storeBlock(f32* dst, const Block& b) {
  for (int h = 0; h < 2; ++h) {
    for (int i = 0; i < 8; ++i) store(dst + 8 * i + 4 * h, b.half[h].x[i]);
  }
}

/// Rows become columns.
ZUB_INLINE Block transposedBlock(const Block& b) {
  Block t;
  for (int rh = 0; rh < 2; ++rh) {
    for (int ch = 0; ch < 2; ++ch) {
      const Vecs<f32, 4> square =
          transposed<f32>({b.half[ch].x[4 * rh], b.half[ch].x[4 * rh + 1], b.half[ch].x[4 * rh + 2],
                           b.half[ch].x[4 * rh + 3]});
      for (int i = 0; i < 4; ++i) t.half[rh].x[4 * ch + i] = square[i];
    }
  }
  return t;
}

}  // namespace

void owniDCT8x8Fwd_32f_C1(const f32* src, f32* dst) {
  // Transposed, each lane is a row: the first network runs along the rows.
  Block rows = transposedBlock(loadBlock(src));
  for (auto& half : rows.half) half = forwardNetwork(half);
  Block columns = transposedBlock(rows);
  for (auto& half : columns.half) half = forwardNetwork(half);
  const f32* factors = table<forwardFactor>.value;
  for (int h = 0; h < 2; ++h) {
    for (int i = 0; i < 8; ++i) columns.half[h].x[i] *= load(factors + 8 * i + 4 * h);
  }
  storeBlock(dst, columns);
}

void owniDCT8x8Inv_32f_C1(const f32* src, f32* dst) {
  const f32* factors = table<inverseFactor>.value;
  Block rows = transposedBlock(loadBlock(src));
  // Lane r of rows.half[h].x[k] is F(4h + r, k); the factors Q(r, k) are Q(k, r) by symmetry.
  for (int h = 0; h < 2; ++h) {
    Octet& x = rows.half[h];
    // Columns 0 and 4 are scaled after their sum and difference.
    Octet scaled = x;
    for (int k : {1, 2, 3, 5, 6, 7}) scaled.x[k] = x.x[k] * load(factors + 8 * k + 4 * h);
    const V q0 = load(factors + 4 * h);
    const V h0 = (x.x[0] + x.x[4]) * q0, h1 = (x.x[0] - x.x[4]) * q0;
    x = inverseNetwork(scaled, h0, h1);
  }
  Block columns = transposedBlock(rows);
  for (auto& half : columns.half)
    half = inverseNetwork(half, half.x[0] + half.x[4], half.x[0] - half.x[4]);
  storeBlock(dst, columns);
}

}  // namespace zub::dct

using namespace zub;
using namespace zub::dct;

extern "C" ZubResult zubiDCT8x8Fwd_32f_C1(const float* pSrc, float* pDst) {
  if (anyNull(pSrc, pDst)) return zubErrNullPtr;
  owniDCT8x8Fwd_32f_C1(pSrc, pDst);
  return zubOk;
}

extern "C" ZubResult zubiDCT8x8Fwd_32f_C1I(float* pSrcDst) {
  if (isNull(pSrcDst)) return zubErrNullPtr;
  owniDCT8x8Fwd_32f_C1(pSrcDst, pSrcDst);
  return zubOk;
}

extern "C" ZubResult zubiDCT8x8Inv_32f_C1(const float* pSrc, float* pDst) {
  if (anyNull(pSrc, pDst)) return zubErrNullPtr;
  owniDCT8x8Inv_32f_C1(pSrc, pDst);
  return zubOk;
}

extern "C" ZubResult zubiDCT8x8Inv_32f_C1I(float* pSrcDst) {
  if (isNull(pSrcDst)) return zubErrNullPtr;
  owniDCT8x8Inv_32f_C1(pSrcDst, pSrcDst);
  return zubOk;
}
