// The weights of the two-parameter cubic at the four taps around a position, -1 to 2, from the
// fraction of the position beyond tap 0.
#pragma once

#include "core/simd.hpp"

namespace zub::warp {

/// The polynomials in the fraction t as a table of four rows of four: the coefficients of t^3,
/// then of t^2, of t and the constants; column k belongs to the tap at k - 1. Each entry is formed
/// in f64 and rounded once.
void owniCubicPolyBC_32f(f64 b, f64 c, f32* table);

/// The table in four vectors, whose lanes are the taps.
class CubicWeights {
 public:
  CubicWeights(f64 b, f64 c) {
    f32 table[16];
    owniCubicPolyBC_32f(b, c, table);
    unrolled<4>([&](auto power) {
      rows_[power] = load(table + 4 * power);
      unrolled<4>([&](auto k) { entries_[k][power] = splat<f32>(table[4 * power + k]); });
    });
  }

  /// t^3 * cubes + (t^2 * squares + (t * lines + constants)), with t^3 = t * (t * t).
  ZUB_INLINE Vec<f32> operator()(f32 fraction) const {
    const Vec<f32> t = splat<f32>(fraction), square = t * t, cube = t * square;
    return cube * rows_[0] + (square * rows_[1] + (t * rows_[2] + rows_[3]));
  }

  /// The same for four fractions at once, the weights of fraction i in w[i].
  ZUB_INLINE void operator()(Vec<f32> t, Vec<f32> (&w)[4]) const {
    const Vecs<f32, 4> byFraction = transposed(byTap(t));
    unrolled<4>([&](auto i) __attribute__((always_inline)) { w[i] = byFraction[i]; });
  }

  /// The same, the weight of tap k for fraction i in lane i of the result's vector k.
  ZUB_INLINE Vecs<f32, 4> byTap(Vec<f32> t) const {
    const Vec<f32> square = t * t, cube = t * square;
    Vecs<f32, 4> taps;
    unrolled<4>([&](auto k) __attribute__((always_inline)) {
      const Vec<f32>(&e)[4] = entries_[k];
      taps[k] = cube * e[0] + (square * e[1] + (t * e[2] + e[3]));
    });
    return taps;
  }

 private:
  Vec<f32> rows_[4];
  Vec<f32> entries_[4][4];  ///< Each entry of the table in every lane, by tap and power.
};

/// The same polynomials in f64 for 64f images, each weight grouped in its own way.
class CubicWeights64 {
 public:
  CubicWeights64(f64 b, f64 c)
      : k1_(0.5 * b + c),
        b6_(1.0 / 6 * b),
        a_(-1.0 / 6 * b - c),
        d_(-1.0 / 3 * b + 1),
        e_((c + c) + 0.5 * b),
        g_((c - 3) + (b + b)),
        h_((2 - c) + -1.5 * b),
        n_((-2.5 * b + 3) - (c + c)),
        c_(c) {}

  ZUB_INLINE void operator()(f64 t, f64 (&w)[4]) const {
    const f64 square = t * t, cube = t * square;
    w[0] = (square * e_ + (b6_ - t * k1_)) + cube * a_;
    w[1] = (square * g_ + d_) + cube * h_;
    w[2] = (square * n_ - (-t * k1_ - b6_)) - cube * h_;
    w[3] = square * -c_ - cube * a_;
  }

 private:
  f64 k1_, b6_, a_, d_, e_, g_, h_, n_, c_;
};

}  // namespace zub::warp
