// The short forward transforms that every pass is made of. Each works in place on four independent
// sequences, one in each lane. There are no inverse forms: see oriented().
#pragma once

#include <algorithm>
#include <array>

#include "transform/fourier/factors.hpp"
#include "transform/fourier/quad.hpp"
#include "transform/fourier/unit_root.hpp"

namespace zub::fourier {

template <int n>
struct Legs {
  Quad leg[n];
  ZUB_INLINE Quad& operator[](int i) { return leg[i]; }
};

struct Unscaled {
  ZUB_INLINE Quad operator()(Quad a) const { return a; }
};

struct Scaled {
  Vec<f32> factor;
  ZUB_INLINE Quad operator()(Quad a) const { return a * factor; }
};

template <int n, class Scale = Unscaled>
ZUB_INLINE Legs<n> butterfly(Legs<n> x, Scale scale = {});

template <class Scale = Unscaled>
ZUB_INLINE Legs<4> fourPoint(Legs<4> x, Scale scale = {}) {
  const Quad evenSum = scale(x[0] + x[2]), evenDifference = scale(x[0] - x[2]);
  const Quad oddSum = scale(x[1] + x[3]), oddDifference = scale(x[1] - x[3]);
  return {evenSum + oddSum, minusI(evenDifference, oddDifference), evenSum - oddSum,
          plusI(evenDifference, oddDifference)};
}

/// The turns by one and three eighths of a circle, as the short transforms round them.
struct SumsFirst {
  static constexpr f32 halfRoot = rootOf<1, 8>.re;
  ZUB_INLINE static Quad oneEighth(Quad a) { return minusI(a, a) * halfRoot; }
  ZUB_INLINE static Quad threeEighths(Quad a) { return plusI(a, a) * -halfRoot; }
};

/// The same as the passes of a power of two round them, with the float just above sqrt(1/2).
struct ProductsFirst {
  static constexpr f32 halfRoot = 0x1.6A09E8p-1f;
  ZUB_INLINE static Quad oneEighth(Quad a) { return minusI(a * halfRoot, a * halfRoot); }
  ZUB_INLINE static Quad threeEighths(Quad a) { return plusI(a * -halfRoot, a * -halfRoot); }
};

template <class Turns>
ZUB_INLINE Legs<8> eightPoint(Legs<8> x) {
  Legs<4> even = fourPoint({x[0] + x[4], x[1] + x[5], x[2] + x[6], x[3] + x[7]});
  const Quad d0 = x[0] - x[4], d1 = x[1] - x[5], d2 = x[2] - x[6], d3 = x[3] - x[7];
  const Quad first = minusI(d0, d2), firstTurned = Turns::oneEighth(minusI(d1, d3));
  const Quad third = plusI(d0, d2), thirdTurned = Turns::threeEighths(plusI(d1, d3));
  return {even[0], first + firstTurned, even[1], third + thirdTurned,
          even[2], first - firstTurned, even[3], third - thirdTurned};
}

/// Folding legs j and n - j into a sum and a difference leaves only real factors.
template <int n>
ZUB_INLINE Legs<n> oddPrime(Legs<n> x) {
  constexpr int pairs = n / 2;
  Legs<pairs> sums, differences;
  unrolled<pairs>([&](auto j) {
    sums[j] = x[j + 1] + x[n - 1 - j];
    differences[j] = x[j + 1] - x[n - 1 - j];
  });
  Legs<n> y;
  Quad total = sums[0];
  unrolled<pairs - 1>([&](auto j) { total = total + sums[j + 1]; });
  y[0] = total + x[0];
  unrolled<pairs>([&](auto bin) {
    constexpr int k = bin + 1;
    Quad cosines = sums[0] * rootOf<k, n>.re, sines = differences[0] * rootOf<k, n>.im;
    unrolled<pairs - 1>([&](auto j) {
      constexpr f32c root = rootOf<(j + 2) * k, n>;
      cosines = cosines + sums[j + 1] * root.re;
      sines = sines + differences[j + 1] * root.im;
    });
    cosines = cosines + x[0];
    y[k] = plusI(cosines, sines);
    y[n - k] = minusI(cosines, sines);
  });
  return y;
}

/// Coprime factors need no twiddles: `outer` transforms of length `inner`, then the reverse.
template <int inner, int outer, class Scale = Unscaled>
ZUB_INLINE Legs<inner * outer> primeFactor(Legs<inner * outer> x, Scale between = {}) {
  constexpr int n = inner * outer;
  Legs<outer> columns[inner];
  unrolled<outer>([&](auto a) {
    Legs<inner> row;
    unrolled<inner>([&](auto b) { row[b] = x[(inner * a + outer * b) % n]; });
    row = butterfly<inner>(row);
    unrolled<inner>([&](auto b) { columns[b][a] = between(row[b]); });
  });
  unrolled<inner>([&](auto b) { columns[b] = butterfly<outer>(columns[b]); });
  unrolled<n>([&](auto k) { x[k] = columns[k % inner][k % outer]; });
  return x;
}

/// A square length: two rounds of length `side`, with twiddles between them.
template <int side, class SecondRound>
ZUB_INLINE Legs<side * side> square(Legs<side * side> x, SecondRound secondRound) {
  constexpr int n = side * side;
  Legs<side> columns[side];
  unrolled<side>([&](auto a) {
    Legs<side> row;
    unrolled<side>([&](auto b) { row[b] = x[a + side * b]; });
    row = butterfly<side>(row);
    unrolled<side>([&](auto b) {
      constexpr int exponent = decltype(a)::value * decltype(b)::value;
      if constexpr (exponent == 0)
        columns[b][a] = row[b];
      else if constexpr (4 * exponent == n)
        columns[b][a] = {row[b].im, negated(row[b].re)};
      else
        columns[b][a] = row[b] * splatQuad(rootOf<exponent, n>);
    });
  });
  unrolled<side>([&](auto b) {
    Legs<side> column = secondRound(columns[b]);
    unrolled<side>([&](auto a) { x[b + side * a] = column[a]; });
  });
  return x;
}

/// The transform of any length up to 16. Where the scale is applied is a part of its rounding.
template <int n, class Scale>
ZUB_INLINE Legs<n> butterfly(Legs<n> x, Scale scale) {
  if constexpr (n == 6 || n == 10 || n == 14) {
    return primeFactor<n / 2, 2>(x, scale);
  } else if constexpr (n == 16) {
    return square<4>(x, [=](Legs<4> column) { return fourPoint(column, scale); });
  } else {
    if constexpr (n == 2)
      x = {x[0] + x[1], x[0] - x[1]};
    else if constexpr (n == 4)
      x = fourPoint(x);
    else if constexpr (n == 8)
      x = eightPoint<SumsFirst>(x);
    else if constexpr (n == 9)
      x = square<3>(x, [](Legs<3> column) { return oddPrime(column); });
    else if constexpr (n == 12)
      x = primeFactor<3, 4>(x);
    else if constexpr (n == 15)
      x = primeFactor<5, 3>(x);
    else if constexpr (n > 1)
      x = oddPrime(x);
    unrolled<n>([&](auto k) { x[k] = scale(x[k]); });
    return x;
  }
}

// A *radix* runs one butterfly. It takes leg 0 from load(0), every other from
// twiddle(load(j), j), and hands bin k to store(k, value) once all legs are loaded.

template <int n>
struct FixedRadix {
  static constexpr int size = n;

  template <class Load, class Twiddle, class Store>
  ZUB_INLINE void operator()(Load load, Twiddle twiddle, Store store) const {
    Legs<n> x;
    x[0] = load(0);
    unrolled<n - 1>([&](auto j) { x[j + 1] = twiddle(load(j + 1), j + 1); });
    if constexpr (n == 8)
      x = eightPoint<ProductsFirst>(x);
    else
      x = butterfly<n>(x);
    unrolled<n>([&](auto k) { store(k, x[k]); });
  }
};

/// Any odd radix up to largestRadix, from its definition.
struct AnyRadix {
  int size;
  const f32c* roots;  ///< exp(-2 pi i k / size).

  template <class Load, class Twiddle, class Store>
  ZUB_INLINE void operator()(Load load, Twiddle twiddle, Store store) const {
    Quad x[largestRadix];
    x[0] = load(0);
    for (int j = 1; j < size; ++j) x[j] = twiddle(load(j), j);
    Quad total = x[0];
    for (int j = 1; 2 * j < size; ++j) {
      const Quad sum = x[j] + x[size - j];
      x[size - j] = x[j] - x[size - j];
      x[j] = sum;
      total = total + sum;
    }
    store(0, total);
    for (int k = 1; 2 * k < size; ++k) {
      Legs<2> bins = binPair(x, k);
      store(k, bins[0]);
      store(size - k, bins[1]);
    }
  }

  /// Bins k and size - k, from the sums folded[j] and the differences folded[size - j].
  Legs<2> binPair(const Quad* folded, int k) const;
};

inline constexpr auto noTwiddle = [](Quad leg, int) { return leg; };

/// Calls body(std::integral_constant) for the choice that equals `value`, if there is one.
template <int... choices, class Body>
bool withConstant(int value, Body body) {
  return ((value == choices && (body(std::integral_constant<int, choices>{}), true)) || ...);
}

/// Calls body(radix), with a FixedRadix if `size` is among `fixed`.
template <int... fixed, class Body>
void withRadix(int size, const f32c* roots, Body body) {
  const bool done = withConstant<fixed...>(size, [&](auto n) { body(FixedRadix<n>{}); });
  if (!done) body(AnyRadix{size, roots});
}

}  // namespace zub::fourier
