// The 8x8 block transforms against their arithmetic written out one value at a time: every form
// must match it bit for bit, also where sums saturate and shifts wrap.
#include <cstring>
#include <numbers>

#include "support/test_image.hpp"
#include "zubip/dct.h"

namespace zub::test {
namespace {

using Samples = std::array<s16, 64>;

// Callers widen to 64 bits first, so the value arrives exact and is limited only here.
s16 sat(s64 v) { return s16(std::clamp<s64>(v, -32768, 32767)); }
// Sums stop at the ends of the range: 32767 + 1 stays 32767. This makes the grouping of additions
// matter, since (32767 + 1) - 1 is 32766 while 32767 + (1 - 1) is 32767. Regrouping the steps
// below can therefore change results.
s16 add(s16 a, s16 b) { return sat(s64(a) + b); }
s16 sub(s16 a, s16 b) { return sat(s64(a) - b); }
/// The low 16 bits of a 2^n.
s16 shl(s16 a, int n) { return s16(u16(u32(a) << n)); }
/// floor(a b / 65536).
s16 mh(s16 a, s16 b) { return s16((s32(a) * b) >> 16); }
// Sets the lowest bit, which leaves odd values alone and raises even ones by one: 4 becomes 5 and
// -4 becomes -3.
s16 odd(s16 a) { return s16(a | 1); }
/// A sum taken modulo 2^32.
s32 wrap(s64 v) { return s32(u32(u64(v))); }

// Multipliers for mh, in units of 1/65536. T3 and K are negative because the intended factors do
// not fit in 16 bits, so their users add the operand back: mh(a, T3) + a scales by 43790/65536,
// and mh(g, K) + g by 46341/65536, about 0.7071.
constexpr s16 T1 = 13036, T2 = 27146, T3 = -21746, K = -19195, W = 23170;

/// The row scale of coefficient set s.
f64 scaleOfSet(int s) { return s == 0 ? 1 : std::sqrt(2.0) * std::cos(s * std::numbers::pi / 16); }
// Rows that mirror each other around row 4 share a set: 5 uses set 3, 6 uses set 2 and 7 uses set
// 1. Rows 0 and 4 both use set 0, whose scale is 1.
int setOf(int row) { return row == 0 || row == 4 ? 0 : row < 4 ? row : 8 - row; }

/// c_k of coefficient set s, from its formula; c_0 is c_4.
s32 c(int s, int k) {
  // For set 0 this gives c_4 = 16384 exactly, and c_1 = 16384 * 1.41421 * 0.98079, which rounds to
  // 22725.
  return s32(std::lround(16384 * scaleOfSet(s) * std::sqrt(2.0) *
                         std::cos((k == 0 ? 4 : k) * std::numbers::pi / 16)));
}

/// The forward transform of 16-bit samples.
Samples forward(const Samples& x) {
  // Holds the result of the column pass, indexed by row and then column. The forward transform
  // does columns first and rows second, the inverse the other way round.
  s16 y[8][8];
  for (int n = 0; n < 8; ++n) {
    const auto v = [&](int r) { return x[8 * r + n]; };
    // The sum saturates first and the shift then wraps, so the order counts: a sum of 5000 shifted
    // by 3 is 40000, which becomes -25536.
    const s16 a16 = shl(add(v(1), v(6)), 3), a25 = shl(add(v(2), v(5)), 3);
    const s16 t07 = add(v(0), v(7)), t34 = add(v(3), v(4));
    const s16 m = sub(a16, a25), s = add(a16, a25);
    const s16 e = shl(sub(t07, t34), 3), f = shl(add(t07, t34), 3);
    y[0][n] = add(f, s);
    y[4][n] = sub(f, s);
    y[2][n] = odd(add(mh(m, T2), e));
    y[6][n] = odd(sub(mh(e, T2), m));
    // These two are shifted by 4 and the next two by 3, because W is only about 0.3536. Since 16 *
    // 0.3536 equals 8 * 0.7071, p and q end up on the same scale as b34 and b07.
    const s16 b16 = shl(sub(v(1), v(6)), 4), b25 = shl(sub(v(2), v(5)), 4);
    const s16 b34 = shl(sub(v(3), v(4)), 3), b07 = shl(sub(v(0), v(7)), 3);
    const s16 p = odd(mh(add(b16, b25), W)), q = mh(sub(b16, b25), W);
    const s16 g = add(b34, q), h = sub(b34, q);
    const s16 a = sub(b07, p), b = add(b07, p);
    y[1][n] = odd(add(mh(g, T1), b));
    y[7][n] = sub(mh(b, T1), g);
    // The operand is added back to its T3 product before the subtraction; taking the two parts
    // away one by one could saturate at a different point.
    y[3][n] = sub(a, add(mh(h, T3), h));
    y[5][n] = add(add(mh(a, T3), a), h);
  }
  Samples out;
  for (int r = 0; r < 8; ++r) {
    // The factors are widened to 64 bits so that the products and sums below are exact. The
    // reduction to 32 bits happens once, in wrap.
    const auto k = [&](int i) { return s64(c(setOf(r), i)); };
    const s16* w = y[r];
    // The sums and differences saturate to 16 bits before they are multiplied, and are widened
    // only afterwards.
    const s64 s07 = add(w[0], w[7]), s16_ = add(w[1], w[6]), s25 = add(w[2], w[5]),
              s34 = add(w[3], w[4]);
    const s64 d07 = sub(w[0], w[7]), d16 = sub(w[1], w[6]), d25 = sub(w[2], w[5]),
              d34 = sub(w[3], w[4]);
    // Even outputs use the four sums and odd outputs the four differences, all with the
    // coefficient set of this row.
    const s64 S[8] = {
        k(4) * s07 + k(4) * s16_ + k(4) * s25 + k(4) * s34,
        k(1) * d07 + k(3) * d16 + k(5) * d25 + k(7) * d34,
        k(2) * s07 + k(6) * s16_ - k(6) * s25 - k(2) * s34,
        k(3) * d07 - k(7) * d16 - k(1) * d25 - k(5) * d34,
        k(4) * s07 - k(4) * s16_ - k(4) * s25 + k(4) * s34,
        k(5) * d07 - k(1) * d16 + k(7) * d25 + k(3) * d34,
        k(6) * s07 - k(2) * s16_ + k(2) * s25 - k(6) * s34,
        k(7) * d07 - k(5) * d16 + k(3) * d25 - k(1) * d34,
    };
    // Adding 524288, half of 2^20, rounds to nearest. The total can pass 2^31: with set 0 and all
    // four sums at 32767 it is 2147942400, which wraps to a negative number, and the output is
    // -2048 instead of 2048.
    for (int i = 0; i < 8; ++i) out[8 * r + i] = sat(wrap(S[i] + 524288) >> 20);
  }
  return out;
}

// How the scaling is divided between the two inverse passes. The shifts add up to 17 in both
// versions, and each row has its own rounder because each row has its own coefficient scale.
struct Split {
  s32 rounder[8];
  int rowShift, finalShift;
};
// Row 0 carries the rounding of the final shift as well: 65536 >> 11 is 32, half of 2^6. That
// value reaches every output through the column pass, which then needs no rounding term.
constexpr Split standard = {{65536, 2901, 2260, 1704, 1024, 455, 512, 373}, 11, 6};
// One more bit is kept back for the row shift, so the rounders of rows 1 to 7 are doubled. Row 0
// keeps 65536, as 65536 >> 12 is 16, half of 2^5.
constexpr Split a10 = {{65536, 5802, 4520, 3408, 2048, 910, 1024, 746}, 12, 5};

/// The row pass of the inverse on row u.
std::array<s16, 8> inverseRow(const s16* x, int u, const Split& split) {
  const auto k = [&](int i) { return s64(c(setOf(u), i)); };
  // The rounder is added to the even part only, from where it enters both E + O and E - O below.
  const s64 R = split.rounder[u];
  // Here x[0] + x[4] is an exact sum, unlike in the forward row pass, where the inputs are
  // combined with saturation.
  const s64 E[4] = {k(4) * (s64(x[0]) + x[4]) + k(2) * x[2] + k(6) * x[6] + R,
                    k(4) * (s64(x[0]) - x[4]) + k(6) * x[2] - k(2) * x[6] + R,
                    k(4) * (s64(x[0]) - x[4]) - k(6) * x[2] + k(2) * x[6] + R,
                    k(4) * (s64(x[0]) + x[4]) - k(2) * x[2] - k(6) * x[6] + R};
  const s64 O[4] = {k(1) * x[1] + k(3) * x[3] + k(5) * x[5] + k(7) * x[7],
                    k(3) * x[1] - k(7) * x[3] - k(1) * x[5] - k(5) * x[7],
                    k(5) * x[1] - k(1) * x[3] + k(7) * x[5] + k(3) * x[7],
                    k(7) * x[1] - k(5) * x[3] + k(3) * x[5] - k(1) * x[7]};
  std::array<s16, 8> t;
  for (int i = 0; i < 4; ++i) {
    // One even and one odd sum give a mirrored pair of outputs. For row 0 of the standard split, a
    // lone x[0] of 64 gives (16384 * 64 + 65536) >> 11 = 544, of which 32 is the rounding for the
    // final shift.
    t[i] = sat(wrap(E[i] + O[i]) >> split.rowShift);
    t[7 - i] = sat(wrap(E[i] - O[i]) >> split.rowShift);
  }
  return t;
}

/// Steps 1 to 4 of the inverse column pass.
struct Odd {
  // p and q come from rows 3 and 5, f7 and f1 from rows 1 and 7. b0, b3, s and d are their
  // saturated sums and differences, which the callers combine with the even rows.
  s16 p, q, f7, f1, b0, s, b3, d;
};
// Reads rows 1, 3, 5 and 7 only, so the full and the two size-reducing inverses can share it.
Odd oddSteps(const s16* r) {
  const s16 u5 = add(mh(r[5], T3), r[5]), u3 = add(mh(r[3], T3), r[3]);
  Odd o;
  o.p = add(u5, r[3]);
  o.q = sub(r[5], u3);
  o.f7 = add(mh(r[7], T1), r[1]);
  o.f1 = sub(mh(r[1], T1), r[7]);
  o.b0 = add(o.p, o.f7);
  o.s = sub(o.f7, o.p);
  o.b3 = add(o.f1, o.q);
  o.d = sub(o.f1, o.q);
  return o;
}

/// The full inverse, with the samples before any output stage.
Samples inverse(const Samples& X, const Split& split) {
  s16 t[8][8];
  for (int u = 0; u < 8; ++u) {
    // Every row is transformed and saturated to 16 bits before a column is touched. The row index
    // selects the coefficient set and the rounder.
    const auto row = inverseRow(X.data() + 8 * u, u, split);
    for (int n = 0; n < 8; ++n) t[u][n] = row[n];
  }
  Samples x;
  for (int n = 0; n < 8; ++n) {
    s16 r[8];
    for (int u = 0; u < 8; ++u) r[u] = t[u][n];
    const Odd o = oddSteps(r);
    const s16 w7 = add(mh(r[6], T2), r[2]), w3 = sub(mh(r[2], T2), r[6]);
    // Adding mh(g, K) to g multiplies it by about 0.7071. The saturating sum g is formed first, so
    // a large s and d can be clipped before the scaling.
    const s16 g = add(o.s, o.d), b1 = add(g, mh(g, K));
    const s16 h = sub(o.s, o.d), b2 = add(h, mh(h, K));
    const s16 e0 = add(r[4], r[0]), e1 = sub(r[0], r[4]);
    const s16 a0 = add(e0, w7), a3 = sub(e0, w7), a1 = add(e1, w3), a2 = sub(e1, w3);
    // Outputs m and 7 - m use the same pair of terms, once added and once subtracted.
    const s16 y[8] = {add(o.b0, a0), add(a1, b1), add(a2, b2), add(o.b3, a3),
                      sub(a3, o.b3), sub(a2, b2), sub(a1, b1), sub(a0, o.b0)};
    // A plain shift, which rounds down. The rounding was already brought in by the rounder of row
    // 0.
    for (int m = 0; m < 8; ++m) x[8 * m + n] = s16(y[m] >> split.finalShift);
  }
  return x;
}

/// The sparse 2x2 inverse as its own steps define it.
Samples inverse2x2(const Samples& X) {
  // Reads only the coefficients at 0, 1, 8 and 9, and ignores whatever the others hold.
  Samples x;
  for (int n = 0; n < 8; ++n) {
    s16 r[2];
    for (int u = 0; u < 2; ++u) {
      // c(n) runs c1, c3, c5, c7, -c7, -c5, -c3, -c1.
      const int index[8] = {1, 3, 5, 7, 7, 5, 3, 1};
      const s64 cn = (n < 4 ? 1 : -1) * s64(c(u, index[n]));
      r[u] = sat(wrap(s64(c(u, 4)) * X[8 * u] + cn * X[8 * u + 1] + standard.rounder[u]) >> 11);
    }
    // With rows 3, 5 and 7 at zero, the s and d of oddSteps reduce to r[1] and f1.
    const s16 f1 = mh(r[1], T1);
    const s16 g = add(r[1], f1), b1 = add(g, mh(g, K));
    const s16 h = sub(r[1], f1), b2 = add(h, mh(h, K));
    // The 1 is what row 2 holds when its coefficients are zero, 2260 >> 11. As in the full
    // inverse, it is added for outputs 0 and 7 and subtracted for 3 and 4. For the other four it
    // is scaled by T2 and vanishes, as mh(1, T2) is 0.
    const s16 y[8] = {add(r[1], add(r[0], 1)), add(b1, r[0]),          add(b2, r[0]),
                      add(f1, sub(r[0], 1)),   sub(sub(r[0], 1), f1),  sub(r[0], b2),
                      sub(r[0], b1),           sub(add(r[0], 1), r[1])};
    for (int m = 0; m < 8; ++m) x[8 * m + n] = s16(y[m] >> 6);
  }
  return x;
}

/// The sparse 4x4 inverse as its own steps define it.
Samples inverse4x4(const Samples& X) {
  // Four rows are enough: with zero coefficients, rows 4 to 7 hold just their rounders, the
  // largest of which is 1024, and 1024 >> 11 is 0.
  s16 t[4][8];
  for (int u = 0; u < 4; ++u) {
    s16 row[8] = {};
    // Copies 8 bytes, the first four coefficients. The other four stay zero even if the input has
    // values there.
    std::memcpy(row, X.data() + 8 * u, 8);
    const auto out = inverseRow(row, u, standard);
    for (int n = 0; n < 8; ++n) t[u][n] = out[n];
  }
  Samples x;
  for (int n = 0; n < 8; ++n) {
    const s16 r0 = t[0][n], r1 = t[1][n], r2 = t[2][n], r3 = t[3][n];
    const s16 u3 = add(mh(r3, T3), r3), f1 = mh(r1, T1), w = mh(r2, T2);
    // z, j and l, with e below, stand for s, d, b3 and b0 of oddSteps when rows 5 and 7 are zero.
    const s16 z = sub(r1, r3), j = add(f1, u3), l = sub(f1, u3);
    const s16 G = add(z, j), b1 = add(G, mh(G, K)), H = sub(z, j), b2 = add(H, mh(H, K));
    const s16 a0 = add(r0, r2), a3 = sub(r0, r2), a1 = add(r0, w), a2 = sub(r0, w);
    const s16 e = add(r1, r3);
    const s16 y[8] = {add(a0, e), add(a1, b1), add(a2, b2), add(a3, l),
                      sub(a3, l), sub(a2, b2), sub(a1, b1), sub(a0, e)};
    for (int m = 0; m < 8; ++m) x[8 * m + n] = s16(y[m] >> 6);
  }
  return x;
}

// The angle is given in units of pi / 16, so cosine(4) is the cosine of 45 degrees and cosine(8)
// is zero up to rounding.
f64 cosine(f64 turnsOfSixteenth) { return std::cos(turnsOfSixteenth * std::numbers::pi / 16); }

/// The 4x4 means, with the pair weights from their formula.
std::array<s16, 16> inverseTo4x4(const Samples& X) {
  // Row 0 gives 66560 >> 12 = 16. V doubles this to 32, half of the 2^6 that the last shift
  // divides by.
  const s32 rounder[8] = {66560, 5802, 4520, 3408, 0, 910, 1024, 746};
  s16 t[8][4] = {};
  // Row 4 cancels when two neighbouring outputs are added, so it is skipped. Its entries of t stay
  // zero and nothing below uses them.
  for (int u : {0, 1, 2, 3, 5, 6, 7}) {
    const f64 S = scaleOfSet(setOf(u));
    // The mean of two neighbouring cosines as one product: (cosine((4m + 1)k) + cosine((4m + 3)k))
    // / 2 equals cosine(k) * cosine((4m + 2)k). For k = 4 the second factor is zero, which is why
    // x[4] does not appear below.
    const auto hw = [&](int k, int m) {
      return s64(std::lround(16384 * S * std::sqrt(2.0) * cosine(k) * cosine(2 * (2 * m + 1) * k)));
    };
    const s16* x = X.data() + 8 * u;
    for (int m = 0; m < 2; ++m) {
      const s64 E = s64(c(setOf(u), 4)) * x[0] + hw(2, m) * x[2] + hw(6, m) * x[6] + rounder[u];
      const s64 O = hw(1, m) * x[1] + hw(3, m) * x[3] + hw(5, m) * x[5] + hw(7, m) * x[7];
      t[u][m] = sat(wrap(E + O) >> 12);
      t[u][3 - m] = sat(wrap(E - O) >> 12);
    }
  }
  std::array<s16, 16> y;
  for (int j = 0; j < 4; ++j) {
    s16 r[8];
    for (int u = 0; u < 8; ++u) r[u] = t[u][j];
    const Odd o = oddSteps(r);
    const s16 w7 = add(mh(r[6], T2), r[2]), w3 = sub(mh(r[2], T2), r[6]);
    const s16 g = add(o.s, o.d), b1 = add(g, mh(g, K));
    const s16 h = sub(o.s, o.d), b2 = add(h, mh(h, K));
    // Sums of neighbouring outputs of the full column pass. For the first pair, (b0 + a0) + (b1 +
    // a1) is B01 plus w3 + w7 + 2 r[0], with r[4] cancelled.
    const s16 Wt = add(w3, w7), B01 = add(b1, o.b0), B23 = add(b2, o.b3), V = add(r[0], r[0]);
    const s16 P = add(Wt, V), M = sub(V, Wt);
    const s16 z[4] = {add(B01, P), add(B23, M), sub(M, B23), sub(P, B01)};
    // The row shift of 12 goes with a final shift of 5, as in `a10`. The sixth bit halves the sum
    // of two into a mean.
    for (int i = 0; i < 4; ++i) y[4 * i + j] = s16(z[i] >> 6);
  }
  return y;
}

/// The 2x2 means, with the quad weights from their formula.
std::array<s16, 4> inverseTo2x2(const Samples& X) {
  // Row 0 gives 67072 >> 12 = 16, and F takes it four times, which makes 64, half of the final
  // 2^7.
  const s32 rounder[8] = {67072, 5802, 0, 3408, 0, 910, 0, 746};
  s16 t[8][2] = {};
  // The even rows other than 0 cancel in a sum over four outputs, so their entries of t stay zero
  // and are not used.
  for (int u : {0, 1, 3, 5, 7}) {
    const f64 S = scaleOfSet(setOf(u));
    // The weight is the mean of four neighbouring cosines. For k = 2, 4 and 6 these add up to
    // zero, so only the odd coefficients and x[0] take part.
    const auto gw = [&](int k) {
      f64 sum = 0;
      for (int n = 0; n < 4; ++n) sum += cosine((2 * n + 1) * k);
      return s64(std::lround(16384 * S * std::sqrt(2.0) / 4 * sum));
    };
    const s16* x = X.data() + 8 * u;
    const s64 E = s64(c(setOf(u), 4)) * x[0] + rounder[u];
    const s64 O = gw(1) * x[1] + gw(3) * x[3] + gw(5) * x[5] + gw(7) * x[7];
    t[u][0] = sat(wrap(E + O) >> 12);
    t[u][1] = sat(wrap(E - O) >> 12);
  }
  std::array<s16, 4> y;
  for (int j = 0; j < 2; ++j) {
    s16 r[8];
    for (int u = 0; u < 8; ++u) r[u] = t[u][j];
    const Odd o = oddSteps(r);
    // Adding b1 and b2 of the full inverse cancels d and leaves twice s * 0.7071. Here s is scaled
    // first and then doubled, both with saturation.
    const s16 k1 = add(o.s, mh(o.s, K)), k2 = add(k1, k1);
    const s16 F1 = add(r[0], r[0]), F = add(F1, F1);
    const s16 Z = add(add(o.b0, o.b3), k2);
    // Five bits of final shift and two more to turn the sum of four outputs into their mean.
    y[j] = s16(add(F, Z) >> 7);
    y[2 + j] = s16(sub(F, Z) >> 7);
  }
  return y;
}

/// Values from every corner of the 16-bit range: small, large, extreme.
s16 anyValue(int range) {
  // The choice is made for each value, so one block can mix ordinary and extreme samples. In the
  // last case a range of 4096 reaches 32768, which the cast turns into -32768.
  switch (randomInt(0, 3)) {
    case 0: return s16(randomInt(-range, range));
    case 1: return s16(randomInt(-32768, 32767));
    case 2: return std::array<s16, 6>{-32768, 32767, 0, 1, -1, -256}[randomInt(0, 5)];
    default: return s16(randomInt(-8 * range, 8 * range));
  }
}

Samples randomSamples(int range) {
  Samples x;
  for (auto& v : x) v = anyValue(range);
  return x;
}

TEST(BlockArithmetic, ForwardIntegersMatchTheirStepsBitForBit) {
  for (int round = 0; round < 3000; ++round) {
    // Odd rounds stay near the size of ordinary samples, even rounds use a range that makes the
    // sums saturate and the shifts wrap more often.
    const Samples x = randomSamples(round % 2 ? 256 : 4096);
    const Samples expected = forward(x);
    Samples out{}, inPlace = x;
    ASSERT_EQ(zubiDCT8x8Fwd_16s_C1(x.data(), out.data()), zubOk);
    ASSERT_EQ(out, expected) << round;
    ASSERT_EQ(zubiDCT8x8Fwd_16s_C1I(inPlace.data()), zubOk);
    ASSERT_EQ(inPlace, expected) << round;

    // Steps are in bytes. A row takes 16, and the even extra keeps the rows aligned for s16.
    const int step = 16 + 2 * int(randomInt(0, 5));
    // There is no padding after the last row, so a read beyond its 16 bytes leaves the buffer.
    const GuardedBuffer rows(7 * step + 16, Edge::back);
    for (int r = 0; r < 8; ++r) std::memcpy(rows.data() + r * step, x.data() + 8 * r, 16);
    ASSERT_EQ(zubiDCT8x8Fwd_16s_C1R(rows.as<s16>(), step, out.data()), zubOk);
    ASSERT_EQ(out, expected) << round;

    // Bytes, plain and shifted by any amount, which wraps.
    const GuardedBuffer bytes(7 * step + 8, Edge::back);
    Samples zeroExtended, shifted;
    const s16 addVal = anyValue(128);
    for (int i = 0; i < 64; ++i) {
      const u8 b = u8(randomInt(0, 255));
      bytes.data()[i / 8 * step + i % 8] = b;
      zeroExtended[i] = b;
      // The shift wraps and does not saturate: 255 + 32767 = 33022 becomes -32514.
      shifted[i] = s16(u16(b + addVal));
    }
    ASSERT_EQ(zubiDCT8x8Fwd_8u16s_C1R(bytes.data(), step, out.data()), zubOk);
    ASSERT_EQ(out, forward(zeroExtended)) << round;
    ASSERT_EQ(zubiDCT8x8FwdLS_8u16s_C1R(bytes.data(), step, out.data(), addVal), zubOk);
    ASSERT_EQ(out, forward(shifted)) << round << " " << addVal;
  }
}

TEST(BlockArithmetic, InverseIntegersMatchTheirStepsBitForBit) {
  for (int round = 0; round < 3000; ++round) {
    const Samples X = randomSamples(round % 2 ? 300 : 4096);
    const Samples expected = inverse(X, standard);
    Samples out{}, inPlace = X;
    ASSERT_EQ(zubiDCT8x8Inv_16s_C1(X.data(), out.data()), zubOk);
    ASSERT_EQ(out, expected) << round;
    ASSERT_EQ(zubiDCT8x8Inv_16s_C1I(inPlace.data()), zubOk);
    ASSERT_EQ(inPlace, expected) << round;
    const Samples expectedA10 = inverse(X, a10);
    ASSERT_EQ(zubiDCT8x8Inv_A10_16s_C1(X.data(), out.data()), zubOk);
    ASSERT_EQ(out, expectedA10) << round;
    // The call before has overwritten the block, so the input is restored first.
    inPlace = X;
    ASSERT_EQ(zubiDCT8x8Inv_A10_16s_C1I(inPlace.data()), zubOk);
    ASSERT_EQ(inPlace, expectedA10) << round;

    // This step may be odd, so rows of s16 can be misaligned. They are read back with loadElement
    // and not through a plain dereference.
    const int step = 16 + int(randomInt(0, 9));
    const GuardedBuffer rows(7 * step + 16, Edge::back);
    ASSERT_EQ(zubiDCT8x8Inv_16s_C1R(X.data(), reinterpret_cast<s16*>(rows.data()), step), zubOk);
    for (int i = 0; i < 64; ++i) {
      ASSERT_EQ(loadElement(reinterpret_cast<const s16*>(rows.data() + i / 8 * step + i % 8 * 2)),
                expected[i])
          << i;
    }
    const GuardedBuffer bytes(7 * step + 8, Edge::back);
    ASSERT_EQ(zubiDCT8x8Inv_16s8u_C1R(X.data(), bytes.data(), step), zubOk);
    for (int i = 0; i < 64; ++i) {
      // The bytes are the 16-bit results limited to 0 to 255, with no level added.
      ASSERT_EQ(bytes.data()[i / 8 * step + i % 8], std::clamp<int>(expected[i], 0, 255)) << i;
    }
    const s16 addVal = anyValue(128);
    const u8 lower = u8(randomInt(0, 255)), upper = u8(randomInt(0, 255));
    ASSERT_EQ(zubiDCT8x8InvLSClip_16s8u_C1R(X.data(), bytes.data(), step, addVal, lower, upper),
              zubOk);
    for (int i = 0; i < 64; ++i) {
      // The level is added with saturation at 16 bits, and the sum is then limited to a byte
      // before the caller's bounds apply.
      const int shifted = std::clamp<int>(add(expected[i], addVal), 0, 255);
      // The bounds are drawn independently, so the lower may exceed the upper. The upper is
      // applied last and wins: with 200 and 50 every output is 50.
      ASSERT_EQ(bytes.data()[i / 8 * step + i % 8],
                std::min<int>(std::max<int>(shifted, lower), upper))
          << i;
    }
  }
}

TEST(BlockArithmetic, ReducedInversesMatchTheirStepsBitForBit) {
  for (int round = 0; round < 3000; ++round) {
    const Samples X = randomSamples(round % 2 ? 300 : 4096);
    Samples out{}, inPlace = X;
    const Samples expected2 = inverse2x2(X), expected4 = inverse4x4(X);
    ASSERT_EQ(zubiDCT8x8Inv_2x2_16s_C1(X.data(), out.data()), zubOk);
    ASSERT_EQ(out, expected2) << round;
    ASSERT_EQ(zubiDCT8x8Inv_2x2_16s_C1I(inPlace.data()), zubOk);
    ASSERT_EQ(inPlace, expected2) << round;
    ASSERT_EQ(zubiDCT8x8Inv_4x4_16s_C1(X.data(), out.data()), zubOk);
    ASSERT_EQ(out, expected4) << round;
    inPlace = X;
    ASSERT_EQ(zubiDCT8x8Inv_4x4_16s_C1I(inPlace.data()), zubOk);
    ASSERT_EQ(inPlace, expected4) << round;

    const auto to4 = inverseTo4x4(X);
    // Room for exactly 16 and 4 values of two bytes.
    const GuardedBuffer dst4(32, Edge::back), dst2(8, Edge::back);
    ASSERT_EQ(zubiDCT8x8To4x4Inv_16s_C1(X.data(), dst4.as<s16>()), zubOk);
    ASSERT_EQ(std::memcmp(dst4.data(), to4.data(), 32), 0) << round;
    inPlace = X;
    ASSERT_EQ(zubiDCT8x8To4x4Inv_16s_C1I(inPlace.data()), zubOk);
    ASSERT_EQ(std::memcmp(inPlace.data(), to4.data(), 32), 0) << round;
    // In place, the means take the first 32 of the block's 128 bytes, and the remaining 96 must
    // keep the input.
    ASSERT_EQ(std::memcmp(inPlace.data() + 16, X.data() + 16, 96), 0) << round;

    const auto to2 = inverseTo2x2(X);
    ASSERT_EQ(zubiDCT8x8To2x2Inv_16s_C1(X.data(), dst2.as<s16>()), zubOk);
    ASSERT_EQ(std::memcmp(dst2.data(), to2.data(), 8), 0) << round;
    // A 16-bit value shifted right by 7 lies in -256 to 255, so this holds for every expected
    // result.
    for (const s16 v : to2) ASSERT_TRUE(v >= -256 && v <= 255);
    inPlace = X;
    ASSERT_EQ(zubiDCT8x8To2x2Inv_16s_C1I(inPlace.data()), zubOk);
    ASSERT_EQ(std::memcmp(inPlace.data(), to2.data(), 8), 0) << round;
    ASSERT_EQ(std::memcmp(inPlace.data() + 4, X.data() + 4, 120), 0) << round;
  }
}

/// The float networks, one operation at a time in the stated grouping.
struct Float8 {
  f32 v[8];
};

// Each assignment fixes an order of rounding. Regrouping a sum or fusing a product with an
// addition could change the last bit and fail the comparison. The outputs are unscaled;
// forwardFloats applies the factors.
Float8 forwardNetwork(const Float8& in) {
  const f32* x = in.v;
  // The constants are given as bit patterns so that no conversion from decimal has a say in their
  // exact value.
  const f32 c4 = std::bit_cast<f32>(0x3F3504F3u), tan8 = std::bit_cast<f32>(0x3ED413CDu);
  const f32 sin8 = std::bit_cast<f32>(0x3F43EF15u), sec8 = std::bit_cast<f32>(0x3F8A8BD4u);
  const f32 t07 = x[0] + x[7], d07 = x[0] - x[7], t16 = x[1] + x[6], d16 = x[1] - x[6];
  const f32 t25 = x[2] + x[5], d25 = x[2] - x[5], t34 = x[3] + x[4], d34 = x[3] - x[4];
  const f32 e0 = t07 + t34, e1 = t07 - t34, e2 = t16 + t25, e3 = t16 - t25;
  Float8 y;
  y.v[0] = e0 + e2;
  y.v[4] = e0 - e2;
  const f32 z = (e3 + e1) * c4;
  y.v[2] = e1 + z;
  y.v[6] = e1 - z;
  const f32 o1 = d34 + d25, o2 = d25 + d16, o3 = d16 + d07;
  const f32 p = o2 * sin8;
  const f32 o1t = o1 * tan8, o3t = o3 * tan8;
  const f32 q = o1t + o3, r = d07 * sec8, s = o1 - o3t;
  const f32 m = p + r, n = r - p;
  y.v[1] = q + m;
  y.v[7] = m - q;
  y.v[3] = n - s;
  y.v[5] = s + n;
  return y;
}

// h0 and h1 stand for the sum and difference of elements 0 and 4. The network does not read those
// two from `in`, because the two passes form them differently.
Float8 inverseNetwork(const Float8& in, f32 h0, f32 h1) {
  const f32* x = in.v;
  const f32 tan8 = std::bit_cast<f32>(0x3ED413CDu), root2 = std::bit_cast<f32>(0x3FB504F3u);
  const f32 sin8 = std::bit_cast<f32>(0x3F43EF15u), cos38 = std::bit_cast<f32>(0x3F0A8BD4u);
  const f32 A = x[3] - x[5], B = x[3] + x[5], E = x[1] + x[7], D = x[1] - x[7];
  const f32 S = B + E, T = E - B;
  const f32 at = A * tan8, dt = D * tan8;
  f32 e = at + D, f = dt - A;
  const f32 S1 = S * cos38, T1v = T * sin8;
  // The order matters from here: g needs the updated e, and f needs g.
  e = e - S1;
  const f32 g = T1v - e;
  f = f - g;
  const f32 m = x[2] + x[6], diff = x[2] - x[6], scaled = diff * root2, n = scaled - m;
  const f32 k0 = h0 + m, k1 = h0 - m, l0 = n + h1, l1 = h1 - n;
  Float8 out;
  out.v[0] = k0 + S1;
  out.v[7] = k0 - S1;
  out.v[1] = l0 + e;
  out.v[6] = l0 - e;
  out.v[2] = l1 + g;
  out.v[5] = l1 - g;
  out.v[3] = k1 + f;
  out.v[4] = k1 - f;
  return out;
}

// These bring the outputs of the network to their final scale. For k = 0 the network returns the
// plain sum, and the factor is 1 / (2 * 1.41421), about 0.3536.
f64 forwardFactor(int k) {
  if (k == 0 || k == 4) return 1 / (2 * std::sqrt(2.0));
  if (k == 2 || k == 6) return 1 / (4 * cosine(k));
  return cosine(2) / (4 * cosine(k));
}
f64 inverseFactor(int k) {
  if (k == 0 || k == 4) return 1 / (2 * std::sqrt(2.0));
  if (k == 2 || k == 6) return cosine(k) / 2;
  return cosine(k) * cosine(2);
}

using Floats = std::array<f32, 64>;

Floats forwardFloats(const Floats& x) {
  Floats y, z;
  for (int r = 0; r < 8; ++r) {
    Float8 row;
    for (int i = 0; i < 8; ++i) row.v[i] = x[8 * r + i];
    const Float8 out = forwardNetwork(row);
    for (int i = 0; i < 8; ++i) y[8 * r + i] = out.v[i];
  }
  for (int k = 0; k < 8; ++k) {
    Float8 column;
    for (int i = 0; i < 8; ++i) column.v[i] = y[8 * i + k];
    const Float8 out = forwardNetwork(column);
    for (int v = 0; v < 8; ++v) {
      // Both factors are multiplied in double precision and rounded to float once, so each output
      // takes a single float multiplication after both passes.
      z[8 * v + k] = out.v[v] * f32(forwardFactor(v) * forwardFactor(k));
    }
  }
  return z;
}

Floats inverseFloats(const Floats& F) {
  Floats y, x;
  // The factors of both passes go in before the row pass, so the column pass needs no scaling.
  const auto Q = [](int v, int u) { return f32(inverseFactor(v) * inverseFactor(u)); };
  for (int r = 0; r < 8; ++r) {
    Float8 row;
    for (int i = 0; i < 8; ++i) row.v[i] = F[8 * r + i] * Q(r, i);
    // The inputs are added first and scaled afterwards. Q(r, 0) serves both because elements 0 and
    // 4 have the same factor; scaling each one before the addition would round differently.
    const f32 sum = F[8 * r] + F[8 * r + 4], difference = F[8 * r] - F[8 * r + 4];
    const Float8 out = inverseNetwork(row, sum * Q(r, 0), difference * Q(r, 0));
    for (int i = 0; i < 8; ++i) y[8 * r + i] = out.v[i];
  }
  for (int k = 0; k < 8; ++k) {
    Float8 column;
    for (int i = 0; i < 8; ++i) column.v[i] = y[8 * i + k];
    // The columns are already scaled, so the sum and difference are taken directly.
    const Float8 out = inverseNetwork(column, column.v[0] + column.v[4], column.v[0] - column.v[4]);
    for (int m = 0; m < 8; ++m) x[8 * m + k] = out.v[m];
  }
  return x;
}

TEST(BlockArithmetic, FloatNetworksMatchTheirStepsBitForBit) {
  for (int round = 0; round < 2000; ++round) {
    Floats x;
    // Every third round uses whole numbers from -128 to 127, the others real values up to 1000 in
    // size.
    for (auto& v : x) v = round % 3 ? f32(randomReal(-1000, 1000)) : f32(randomInt(-128, 127));
    const Floats forwardExpected = forwardFloats(x), inverseExpected = inverseFloats(x);
    Floats out, inPlace = x;
    ASSERT_EQ(zubiDCT8x8Fwd_32f_C1(x.data(), out.data()), zubOk);
    for (int i = 0; i < 64; ++i) ASSERT_TRUE(sameBits(out[i], forwardExpected[i])) << i;
    ASSERT_EQ(zubiDCT8x8Fwd_32f_C1I(inPlace.data()), zubOk);
    // `out` has just been checked against the expected bits, so the in-place result is compared
    // with it, all 64 floats or 256 bytes.
    EXPECT_EQ(std::memcmp(inPlace.data(), out.data(), 256), 0);
    ASSERT_EQ(zubiDCT8x8Inv_32f_C1(x.data(), out.data()), zubOk);
    for (int i = 0; i < 64; ++i) ASSERT_TRUE(sameBits(out[i], inverseExpected[i])) << i;
    inPlace = x;
    ASSERT_EQ(zubiDCT8x8Inv_32f_C1I(inPlace.data()), zubOk);
    EXPECT_EQ(std::memcmp(inPlace.data(), out.data(), 256), 0);
  }
}

}  // namespace
}  // namespace zub::test
