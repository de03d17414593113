// The 8x8 inverse DCT of integers: a row pass of 32-bit sums, then a saturating column pass on
// eight lanes with tangent multipliers; and the reduced inverses built from the same steps.
#include <cstring>

#include "core/checks.hpp"
#include "transform/dct/block_integer.hpp"
#include "zubip/dct.h"

namespace zub::dct {
namespace {

/// How the fixed-point range is split between the passes.
struct Split {
  s32 rounders[8];  ///< By coefficient row; row 0's becomes the rounding term of the final shift.
  int rowShift, finalShift;
};

constexpr Split standard = {{65536, 2901, 2260, 1704, 1024, 455, 512, 373}, 11, 6};
constexpr Split a10 = {{65536, 5802, 4520, 3408, 2048, 910, 1024, 746}, 12, 5};

/// The weights of the eight intermediate values against the eight coefficients of a row: even
/// parts E0 to E3 and odd parts O0 to O3, with output k = E_k + O_k and output 7 - k = E_k - O_k.
constexpr RowWeights inverseWeights = [] {
  RowWeights w{};
  for (int set = 0; set < 4; ++set) {
    const s32* c = rowCoefficients[set];
    const s32 even[4][4] = {{c[4], c[2], c[4], c[6]},
                            {c[4], c[6], -c[4], -c[2]},
                            {c[4], -c[6], -c[4], c[2]},
                            {c[4], -c[2], c[4], -c[6]}};  // on x0, x2, x4, x6
    const s32 odd[4][4] = {{c[1], c[3], c[5], c[7]},
                           {c[3], -c[7], -c[1], -c[5]},
                           {c[5], -c[1], c[7], c[3]},
                           {c[7], -c[5], c[3], -c[1]}};  // on x1, x3, x5, x7
    for (int k = 0; k < 4; ++k) {
      for (int i = 0; i < 4; ++i) {
        w.value[set][k][2 * i] = s16(even[k][i]);
        w.value[set][k][2 * i + 1] = s16(odd[k][i]);
        w.value[set][7 - k][2 * i] = s16(even[k][i]);
        w.value[set][7 - k][2 * i + 1] = s16(-odd[k][i]);
      }
    }
  }
  return w;
}();

void rowPasses(const s16* src, const Split& split, Lanes r[8]) {
  for (int u = 0; u < 8; ++u) r[u] = load(src + 8 * u);
  for (const auto& [u, v] : rowPairs) {
    rowSums(r[u], r[v], inverseWeights.value[setOfRow(u)], split.rounders[u], split.rounders[v],
            split.rowShift);
  }
}

/// The steps of the column pass that the downscaling forms share with it.
struct OddPart {
  Lanes b0, s, b3, d;
};

ZUB_INLINE OddPart oddPart(const Lanes r[8]) {
  const Lanes u5 = plus(mh(r[5], tan3), r[5]), u3 = plus(mh(r[3], tan3), r[3]);
  const Lanes p = plus(u5, r[3]), q = minus(r[5], u3);
  const Lanes f7 = plus(mh(r[7], tan1), r[1]), f1 = minus(mh(r[1], tan1), r[7]);
  return {plus(p, f7), minus(f7, p), plus(f1, q), minus(f1, q)};
}

/// g (+) g cos(pi / 4), with the product's missing operand added back.
ZUB_INLINE Lanes timesCosQuarter(Lanes g) { return plus(g, mh(g, cosQuarter)); }

/// The intermediate rows r to the samples of each column, before the final shift.
ZUB_INLINE void columnPass(Lanes r[8]) {
  const OddPart o = oddPart(r);
  const Lanes w7 = plus(mh(r[6], tan2), r[2]), w3 = minus(mh(r[2], tan2), r[6]);
  const Lanes b1 = timesCosQuarter(plus(o.s, o.d)), b2 = timesCosQuarter(minus(o.s, o.d));
  const Lanes e0 = plus(r[4], r[0]), e1 = minus(r[0], r[4]);
  const Lanes a0 = plus(e0, w7), a3 = minus(e0, w7), a1 = plus(e1, w3), a2 = minus(e1, w3);
  r[0] = plus(o.b0, a0);
  r[1] = plus(a1, b1);
  r[2] = plus(a2, b2);
  r[3] = plus(o.b3, a3);
  r[4] = minus(a3, o.b3);
  r[5] = minus(a2, b2);
  r[6] = minus(a1, b1);
  r[7] = minus(a0, o.b0);
}

/// The sample rows of a block.
void inverse(const s16* src, const Split& split, Lanes y[8]) {
  rowPasses(src, split, y);
  columnPass(y);
  for (int m = 0; m < 8; ++m) y[m] = y[m] >> split.finalShift;
}

void storeRows(const Lanes* y, s16* dst, Index step) {
  for (int m = 0; m < 8; ++m) store(advanceBytes(dst, m * step), y[m]);
}

ZUB_INLINE Vec<u8> toBytes(Lanes v) { return _mm_packus_epi16(v.raw, v.raw); }

void storeBytes(const Lanes* y, u8* dst, Index step) {
  for (int m = 0; m < 8; ++m) storeFirst<8>(dst + m * step, toBytes(y[m]));
}

/// A copy of the corner of n x n coefficients in an otherwise zero block.
void inverseOfCorner(const s16* src, int n, s16* dst) {
  alignas(16) s16 block[64] = {};
  for (int u = 0; u < n; ++u) std::memcpy(block + 8 * u, src + 8 * u, n * sizeof(s16));
  Lanes y[8];
  inverse(block, standard, y);
  storeRows(y, dst, 16);
}

// The downscaling forms weigh each row for the means of groups of its samples.

/// round(2^14 S sqrt(2) cos(k pi / 16) cos((2m + 1) k pi / 8)) for the pair m and the odd and even
/// frequencies; the DC weight is c4 of the set.
struct PairWeights {
  s32 dc, even[2][2], odd[2][4];  ///< even: k = 2, 6; odd: k = 1, 3, 5, 7.
};

constexpr PairWeights pairWeights[4] = {
    {16384,
     {{15137, -6270}, {-15137, 6270}},
     {{20995, 7373, -4926, -4176}, {8697, -17799, 11893, -1730}}},
    {22725,
     {{20995, -8697}, {-20995, 8697}},
     {{29121, 10226, -6833, -5793}, {12063, -24688, 16496, -2399}}},
    {21407,
     {{19777, -8192}, {-19777, 8192}},
     {{27432, 9633, -6436, -5457}, {11363, -23256, 15539, -2260}}},
    {19266,
     {{17799, -7373}, {-17799, 7373}},
     {{24688, 8669, -5793, -4911}, {10226, -20929, 13985, -2034}}},
};

/// round(2^14 S sqrt(2) / 4 sum over n < 4 of cos((2n + 1) k pi / 16)) for k = 1, 3, 5, 7, by set;
/// set 2 serves only even rows, which have no weight.
constexpr s32 quadWeights[4][4] = {
    {14846, -5213, 3483, -2953},
    {20592, -7231, 4832, -4096},
    {},
    {17457, -6130, 4096, -3472},
};

constexpr s32 pairRounders[8] = {66560, 5802, 4520, 3408, 0, 910, 1024, 746};
constexpr s32 quadRounders[8] = {67072, 5802, 0, 3408, 0, 910, 0, 746};
constexpr int downscaleRowShift = 12;

void inverseTo4x4(const s16* src, s16* dst) {
  alignas(16) s16 t[64] = {};
  for (int u : {0, 1, 2, 3, 5, 6, 7}) {
    const s16* x = src + 8 * u;
    const PairWeights& h = pairWeights[setOfRow(u)];
    for (int m = 0; m < 2; ++m) {
      const s64 e =
          s64(h.dc) * x[0] + s64(h.even[m][0]) * x[2] + s64(h.even[m][1]) * x[6] + pairRounders[u];
      const s64 o = s64(h.odd[m][0]) * x[1] + s64(h.odd[m][1]) * x[3] + s64(h.odd[m][2]) * x[5] +
                    s64(h.odd[m][3]) * x[7];
      t[8 * u + m] = saturate16(wrap32(e + o) >> downscaleRowShift);
      t[8 * u + 3 - m] = saturate16(wrap32(e - o) >> downscaleRowShift);
    }
  }
  Lanes r[8];
  for (int u = 0; u < 8; ++u) r[u] = load(t + 8 * u);
  const OddPart o = oddPart(r);
  const Lanes w7 = plus(mh(r[6], tan2), r[2]), w3 = minus(mh(r[2], tan2), r[6]);
  const Lanes b1 = timesCosQuarter(plus(o.s, o.d)), b2 = timesCosQuarter(minus(o.s, o.d));
  const Lanes w = plus(w3, w7), b01 = plus(b1, o.b0), b23 = plus(b2, o.b3);
  const Lanes v = plus(r[0], r[0]), p = plus(w, v), m = minus(v, w);
  const Lanes z[4] = {plus(b01, p), plus(b23, m), minus(m, b23), minus(p, b01)};
  s16 out[16];
  for (int i = 0; i < 4; ++i) storeFirst<4>(out + 4 * i, z[i] >> 6);
  std::memcpy(dst, out, sizeof out);
}

void inverseTo2x2(const s16* src, s16* dst) {
  alignas(16) s16 t[64] = {};
  for (int u : {0, 1, 3, 5, 7}) {
    const s16* x = src + 8 * u;
    const s32* g = quadWeights[setOfRow(u)];
    const s64 e = s64(rowCoefficients[setOfRow(u)][0]) * x[0] + quadRounders[u];
    const s64 o = s64(g[0]) * x[1] + s64(g[1]) * x[3] + s64(g[2]) * x[5] + s64(g[3]) * x[7];
    t[8 * u] = saturate16(wrap32(e + o) >> downscaleRowShift);
    t[8 * u + 1] = saturate16(wrap32(e - o) >> downscaleRowShift);
  }
  Lanes r[8];
  for (int u = 0; u < 8; ++u) r[u] = load(t + 8 * u);
  const OddPart o = oddPart(r);
  const Lanes k1 = timesCosQuarter(o.s), k2 = plus(k1, k1);
  const Lanes f1 = plus(r[0], r[0]), f = plus(f1, f1);
  const Lanes z = plus(plus(o.b0, o.b3), k2);
  alignas(16) s16 top[8], bottom[8];
  store(top, plus(f, z) >> 7);
  store(bottom, minus(f, z) >> 7);
  const s16 out[4] = {top[0], top[1], bottom[0], bottom[1]};
  std::memcpy(dst, out, sizeof out);
}

void standardInverse(const s16* src, s16* dst) {
  Lanes y[8];
  inverse(src, standard, y);
  storeRows(y, dst, 16);
}

void splitInverse(const s16* src, s16* dst) {
  Lanes y[8];
  inverse(src, a10, y);
  storeRows(y, dst, 16);
}

void inverseOf2x2(const s16* src, s16* dst) { inverseOfCorner(src, 2, dst); }
void inverseOf4x4(const s16* src, s16* dst) { inverseOfCorner(src, 4, dst); }

/// The checks of the forms without a step, then the kernel; in place, src is dst.
ZubResult contiguous(const s16* src, s16* dst, void (*kernel)(const s16*, s16*)) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  kernel(src, dst);
  return zubOk;
}

/// The checks of the forms with a destination step, then the inverse and its store.
template <class T, class Store>
ZubResult stepped(const s16* src, T* dst, int step, Store storeSamples) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (step < 1) return zubErrStep;
  Lanes y[8];
  inverse(src, standard, y);
  storeSamples(y, dst, step);
  return zubOk;
}

}  // namespace
}  // namespace zub::dct

using namespace zub;
using namespace zub::dct;

extern "C" ZubResult zubiDCT8x8Inv_16s_C1(const int16_t* pSrc, int16_t* pDst) {
  return contiguous(pSrc, pDst, standardInverse);
}

extern "C" ZubResult zubiDCT8x8Inv_16s_C1I(int16_t* pSrcDst) {
  return contiguous(pSrcDst, pSrcDst, standardInverse);
}

extern "C" ZubResult zubiDCT8x8Inv_16s_C1R(const int16_t* pSrc, int16_t* pDst, int dstStep) {
  return stepped(pSrc, pDst, dstStep, storeRows);
}

extern "C" ZubResult zubiDCT8x8Inv_16s8u_C1R(const int16_t* pSrc, uint8_t* pDst, int dstStep) {
  return stepped(pSrc, pDst, dstStep, storeBytes);
}

/// The level shift saturates, so that a large addVal cannot turn a bright sample dark.
extern "C" ZubResult zubiDCT8x8InvLSClip_16s8u_C1R(const int16_t* pSrc, uint8_t* pDst, int dstStep,
                                                   int16_t addVal, uint8_t lowerClip,
                                                   uint8_t upperClip) {
  return stepped(pSrc, pDst, dstStep, [=](const Lanes* y, u8* dst, Index step) {
    const Vec<u8> lower = splat<u8>(lowerClip), upper = splat<u8>(upperClip);
    for (int m = 0; m < 8; ++m) {
      const Vec<u8> bytes = toBytes(plus(y[m], splat<s16>(addVal)));
      storeFirst<8>(dst + m * step, min(max(bytes, lower), upper));
    }
  });
}

extern "C" ZubResult zubiDCT8x8Inv_A10_16s_C1(const int16_t* pSrc, int16_t* pDst) {
  return contiguous(pSrc, pDst, splitInverse);
}

extern "C" ZubResult zubiDCT8x8Inv_A10_16s_C1I(int16_t* pSrcDst) {
  return contiguous(pSrcDst, pSrcDst, splitInverse);
}

extern "C" ZubResult zubiDCT8x8Inv_2x2_16s_C1(const int16_t* pSrc, int16_t* pDst) {
  return contiguous(pSrc, pDst, inverseOf2x2);
}

extern "C" ZubResult zubiDCT8x8Inv_2x2_16s_C1I(int16_t* pSrcDst) {
  return contiguous(pSrcDst, pSrcDst, inverseOf2x2);
}

extern "C" ZubResult zubiDCT8x8Inv_4x4_16s_C1(const int16_t* pSrc, int16_t* pDst) {
  return contiguous(pSrc, pDst, inverseOf4x4);
}

extern "C" ZubResult zubiDCT8x8Inv_4x4_16s_C1I(int16_t* pSrcDst) {
  return contiguous(pSrcDst, pSrcDst, inverseOf4x4);
}

extern "C" ZubResult zubiDCT8x8To4x4Inv_16s_C1(const int16_t* pSrc, int16_t* pDst) {
  return contiguous(pSrc, pDst, inverseTo4x4);
}

extern "C" ZubResult zubiDCT8x8To4x4Inv_16s_C1I(int16_t* pSrcDst) {
  return contiguous(pSrcDst, pSrcDst, inverseTo4x4);
}

extern "C" ZubResult zubiDCT8x8To2x2Inv_16s_C1(const int16_t* pSrc, int16_t* pDst) {
  return contiguous(pSrc, pDst, inverseTo2x2);
}

extern "C" ZubResult zubiDCT8x8To2x2Inv_16s_C1I(int16_t* pSrcDst) {
  return contiguous(pSrcDst, pSrcDst, inverseTo2x2);
}
