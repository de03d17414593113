// The float norms: their terms, the lanes in which the fast ones add or compare in single
// precision, and the accurate sums in double precision.
//
// A fast norm keeps its running values in float lanes over the whole region. Which lane takes
// which element, and the order of the folds, are part of the result: they decide the last bits of
// a sum and which NaN shows in a maximum. Tails are zero-filled, and a zero term changes nothing.
#pragma once

#include "stats/reduce.hpp"

namespace zub::stats {

struct InfNorm {};
struct L1Norm {};
struct L2Norm {};

/// Adds terms, or keeps the greatest: r > t ? r : t with the running value first, so that a NaN
/// term replaces it and the next term replaces a NaN.
struct Add {
  ZUB_INLINE Vec<f32> operator()(Vec<f32> r, Vec<f32> t) const { return r + t; }
  static f32 fold(f32 a, f32 b) { return a + b; }
};
struct Greater {
  ZUB_INLINE Vec<f32> operator()(Vec<f32> r, Vec<f32> t) const { return max(r, t); }
  static f32 fold(f32 a, f32 b) { return a > b ? a : b; }
};

template <class Norm>
using CombineOf = std::conditional_t<std::is_same_v<Norm, InfNorm>, Greater, Add>;

/// The term of one sample, or of the difference of two, in single precision.
template <class Norm>
struct FloatTerm {
  ZUB_INLINE Vec<f32> operator()(Vec<f32> x) const {
    if constexpr (std::is_same_v<Norm, L2Norm>)
      return x * x;
    else
      return abs(x);
  }
  ZUB_INLINE Vec<f32> operator()(Vec<f32> a, Vec<f32> b) const { return (*this)(a - b); }
};

/// The terms of `count` elements from `at` of each row, zero-filled past the end.
template <class Term, class Count, class... Rows>
ZUB_INLINE Vec<f32> termAt(const Term& term, Index at, Count count, const Rows*... rows) {
  return term(load(rows + at, count)...);
}

/// One channel in two vectors: eight elements at a time, then four and the rest into the first.
/// T = P op Q; the result is (T0 op T2) op (T1 op T3).
template <class Combine, class Term, class... Rows>
f32 pairedLanes(Size roi, const Term& term, Image<Rows>... images) {
  Combine combine;
  Vec<f32> p = zeros<f32>(), q = p;
  for (Index y = 0; y < roi.height; ++y) {
    Index x = 0;
    for (; x + 8 <= roi.width; x += 8) {
      p = combine(p, termAt(term, x, Whole{}, images.row(y)...));
      q = combine(q, termAt(term, x + 4, Whole{}, images.row(y)...));
    }
    if (x + 4 <= roi.width) p = combine(p, termAt(term, x, Whole{}, images.row(y)...)), x += 4;
    if (x < roi.width) p = combine(p, termAt(term, x, roi.width - x, images.row(y)...));
  }
  f32 t[4];
  store(t, combine(p, q));
  return Combine::fold(Combine::fold(t[0], t[2]), Combine::fold(t[1], t[3]));
}

/// One channel in one vector, four elements at a time and the rest.
template <class Combine, class Term, class... Rows>
f32 singleLanes(Size roi, const Term& term, Image<Rows>... images) {
  Combine combine;
  Vec<f32> p = zeros<f32>();
  for (Index y = 0; y < roi.height; ++y) {
    forEachGroup<4>(roi.width, [&](Index x, auto count) {
      p = combine(p, termAt(term, x, count, images.row(y)...));
    });
  }
  f32 t[4];
  store(t, p);
  return Combine::fold(Combine::fold(t[0], t[2]), Combine::fold(t[1], t[3]));
}

/// Three channels in three vectors, which take groups of four pixels.
template <class Combine, class Term, class... Rows>
void tripleLanes(Size roi, const Term& term, f64* out, Image<Rows>... images) {
  Combine combine;
  Vecs<f32, 3> acc = {zeros<f32>(), zeros<f32>(), zeros<f32>()};
  for (Index y = 0; y < roi.height; ++y) {
    forEachGroup<12>(roi.width * 3, [&](Index x, auto count) {
      unrolled<3>([&](auto i) {
        acc[i] = combine(acc[i], termAt(term, x + 4 * i, count - 4 * i, images.row(y)...));
      });
    });
  }
  f32 p[4], q[4], r[4];
  store(p, acc[0]);
  store(q, acc[1]);
  store(r, acc[2]);
  const auto f = [](f32 a, f32 b) { return Combine::fold(a, b); };
  if constexpr (std::is_same_v<Combine, Greater>) {
    out[0] = f(f(f(p[0], p[3]), q[2]), r[1]);
    out[1] = f(f(f(p[1], q[0]), q[3]), r[2]);
    out[2] = f(f(f(p[2], q[1]), r[0]), r[3]);
  } else {
    out[0] = f(f(q[2], f(p[3], p[0])), r[1]);
    out[1] = f(f(q[3], f(q[0], p[1])), r[2]);
    out[2] = f(f(r[0], f(q[1], p[2])), r[3]);
  }
}

/// Four channels: the even pixels of each row into one vector and the odd ones into another, an
/// odd last pixel with the even ones.
template <class Combine, class Term, class... Rows>
void evenOddLanes(Size roi, const Term& term, f64* out, Image<Rows>... images) {
  Combine combine;
  Vec<f32> even = zeros<f32>(), odd = even;
  for (Index y = 0; y < roi.height; ++y) {
    Index x = 0;
    for (; x + 2 <= roi.width; x += 2) {
      even = combine(even, termAt(term, 4 * x, Whole{}, images.row(y)...));
      odd = combine(odd, termAt(term, 4 * x + 4, Whole{}, images.row(y)...));
    }
    if (x < roi.width) even = combine(even, termAt(term, 4 * x, Whole{}, images.row(y)...));
  }
  f32 e[4], o[4];
  store(e, even);
  store(o, odd);
  for (int c = 0; c < 4; ++c) out[c] = Combine::fold(e[c], o[c]);
}

/// Four channels, every pixel into one vector in turn; with `pairsByColumn`, pixels go in pairs
/// of columns, each pair down all rows before the next.
template <class Combine, class Term, class... Rows>
void pixelLanes(Size roi, bool pairsByColumn, const Term& term, f64* out, Image<Rows>... images) {
  Combine combine;
  Vec<f32> acc = zeros<f32>();
  if (pairsByColumn) {
    for (Index x = 0; x < roi.width; x += 2) {
      for (Index y = 0; y < roi.height; ++y) {
        acc = combine(acc, termAt(term, 4 * x, Whole{}, images.row(y)...));
        acc = combine(acc, termAt(term, 4 * x + 4, Whole{}, images.row(y)...));
      }
    }
  } else {
    for (Index y = 0; y < roi.height; ++y) {
      for (Index x = 0; x < roi.width; ++x)
        acc = combine(acc, termAt(term, 4 * x, Whole{}, images.row(y)...));
    }
  }
  f32 l[4];
  store(l, acc);
  for (int c = 0; c < 4; ++c) out[c] = l[c];
}

// The accurate sums, in double precision.

/// The L1 term of a difference is rounded to single precision; the L2 difference is exact.
template <class Norm>
f64 accurateTerm(f32 x) {
  return std::is_same_v<Norm, L2Norm> ? f64(x) * f64(x) : std::abs(f64(x));
}
template <class Norm>
f64 accurateTerm(f32 a, f32 b) {
  if constexpr (std::is_same_v<Norm, L2Norm>)
    return (f64(a) - f64(b)) * (f64(a) - f64(b));
  else
    return std::abs(f64(a - b));
}

/// The same for two lanes of floats, in the two lanes of a vector of doubles.
template <class Norm>
ZUB_INLINE Vec<f64> accurateTerms(Vec<f32> x) {
  const Vec<f64> d = toDouble(x)[0];
  if constexpr (std::is_same_v<Norm, L2Norm>)
    return d * d;
  else
    return abs(d);
}
template <class Norm>
ZUB_INLINE Vec<f64> accurateTerms(Vec<f32> a, Vec<f32> b) {
  if constexpr (std::is_same_v<Norm, L2Norm>) {
    const Vec<f64> d = toDouble(a)[0] - toDouble(b)[0];
    return d * d;
  } else {
    return toDouble(abs(a - b))[0];
  }
}

/// One sum for each channel, each taking its elements in order. One channel has either one sum, or,
/// with `evenOdd`, one of the even and one of the odd columns, the odd added to the even at the
/// end. Two channels at a time share a vector.
template <class Norm, int channels, class... Rows>
void accurateSums(Size roi, bool evenOdd, f64* out, Image<Rows>... images) {
  Vec<f64> low = zeros<f64>(), high = low;
  f64 single = 0;
  for (Index y = 0; y < roi.height; ++y) {
    if constexpr (channels == 1) {
      Index x = 0;
      for (; x + 2 <= roi.width; x += 2) {
        const Vec<f64> t = accurateTerms<Norm>(Vec<f32>(loadFirst<2>(images.row(y) + x))...);
        if (evenOdd) {
          low += t;
        } else {
          single += lane<0>(t);
          single += lane<1>(t);
        }
      }
      if (x < roi.width) {
        // The last column is an even one.
        const f64 t = accurateTerm<Norm>(loadElement(images.row(y) + x)...);
        if (evenOdd)
          low += Vec<f64>(_mm_set_pd(-0.0, t));
        else
          single += t;
      }
    } else {
      for (Index x = 0; x < roi.width; ++x) {
        low += accurateTerms<Norm>(Vec<f32>(loadFirst<2>(images.row(y) + channels * x))...);
        if constexpr (channels == 4) {
          high += accurateTerms<Norm>(Vec<f32>(loadFirst<2>(images.row(y) + channels * x + 2))...);
        } else {
          single += accurateTerm<Norm>(loadElement(images.row(y) + channels * x + 2)...);
        }
      }
    }
  }
  if constexpr (channels == 1) {
    out[0] = evenOdd ? lane<1>(low) + lane<0>(low) : single;
  } else {
    out[0] = lane<0>(low), out[1] = lane<1>(low);
    out[2] = channels == 4 ? lane<0>(high) : single;
    if constexpr (channels == 4) out[3] = lane<1>(high);
  }
}

}  // namespace zub::stats
