// The vector sine, cosine, and both at once, of floats. Each takes a whole or half multiple of pi
// off |x| and evaluates a sine. The three differ in small ways, all of which show in the last bit.
#include "vector/call_frame.hpp"
#include "vector/tables.hpp"

namespace zub::math {
namespace {

constexpr f32 largeAngle = 10000;
constexpr f32 inversePi = floatOf(0x3EA2F983), halfPi = floatOf(0x3FC90FDB);

/// Pi in parts so short that all but the last have exact products with a multiple up to largeAngle.
constexpr f32 piParts[] = {floatOf(0x40490000), floatOf(0x3A7DA000), floatOf(0x34222000),
                           floatOf(0x2CB4611A)};
// The third and fourth parts added and rounded to one float, which saves the fast variant a step.
constexpr f32 lastOfThreePiParts = floatOf(0x34222169);

// The larger part has to go first: it cancels most of a, and the smaller part then corrects a
// small number without being rounded away.
ZUB_INLINE Vec<f32> lessRoughPi(Vec<f32> a, Vec<f32> multiple) {
  return (a - multiple * piParts[0]) - multiple * piParts[1];
}

template <MathVariant variant>
ZUB_INLINE Vec<f32> lessRestOfPi(Vec<f32> rough, Vec<f32> multiple) {
  if (variant == mathFast) return rough - multiple * lastOfThreePiParts;
  return (rough - multiple * piParts[2]) - multiple * piParts[3];
}

template <MathVariant variant>
ZUB_INLINE Vec<f32> lessPi(Vec<f32> a, Vec<f32> multiple) {
  return lessRestOfPi<variant>(lessRoughPi(a, multiple), multiple);
}

// (sin r - c r) / r^3 in r^2, for |r| <= pi / 2. The slope c is 1 but in the fast variant.
constexpr f32 c9 = floatOf(0x362EDEF8), c7 = floatOf(0xB94FB7FF);
constexpr f32 sineTerms[] = {c9, c7, floatOf(0x3C088766), floatOf(0xBE2AAAA6)};
// Differs from sineTerms by a few units in the last place of the last two terms. Merging the two
// sets would change results.
constexpr f32 pairTerms[] = {c9, c7, floatOf(0x3C08876A), floatOf(0xBE2AAAA7)};
constexpr f32 fastSineTerms[] = {floatOf(0x3BF84524), floatOf(0xBE29E72F)};
constexpr f32 fastCosineTerms[] = {floatOf(0x3BF84524), floatOf(0xBE29E73F)};
// Slightly below 1, at about 0.99989, so the fast sine of even a tiny r isn't r itself.
constexpr f32 fastSlope = floatOf(0x3F7FF87C);

template <MathVariant variant>
ZUB_INLINE Vec<f32> sineOfReduced(Vec<f32> r, const f32 (&defaultTerms)[4]) {
  const Vec<f32> r2 = r * r;
  if (variant == mathFast) return horner(r2, fastSineTerms) * r2 * r + r * fastSlope;
  // r is added last, so the rounding errors of the small correction hardly reach the result.
  return horner(r2, defaultTerms) * r2 * r + r;
}

ZUB_INLINE Vecs<f64, 2> lessPiInDoubles(Vec<f32> a, Vec<f32> multiple) {
  constexpr Split<f64> pi = {3.1415926535846666, 5.126688303189038e-12};
  const auto wide = toDouble(a), n = toDouble(multiple);
  // Pi.high falls short of pi by about 5.1e-12, which the second step takes off.
  const auto half = [&](int i) { return (wide[i] - n[i] * pi.high) - n[i] * pi.low; };
  return {half(0), half(1)};
}

ZUB_INLINE Vec<f32> sineOfDoubles(Vecs<f64, 2> reduced) {
  constexpr f64 terms[] = {2.605780638722852e-6, -1.9809602902257352e-4, 0.00833306624608569,
                           -0.1666665955042783};
  const auto sine = [&](Vec<f64> r) { return horner(r * r, terms) * (r * r) * r + r; };
  return toFloat(sine(reduced[0]), sine(reduced[1]));
}

/// The multiple of pi that is nearest to an angle, and the sign that taking it off gives the sine.
struct HalfTurns {
  Vec<f32> count, sign;

  ZUB_INLINE explicit HalfTurns(Vec<f32> angle) {
    // Adding the shifter pushes the fraction bits out, so the sum is rounded to a whole number
    // whose parity sits in the lowest bit. For an angle of 4, 4 / pi = 1.27 gives count 1, which
    // is odd: sin 4 = -sin(4 - pi).
    const Vec<f32> shifted = angle * inversePi + shifter<f32>;
    count = shifted - shifter<f32>;
    sign = signIfOdd(shifted);
  }
};

/// |x| as the nearest of the 256 points of a turn, and a small offset from there.
class LargeAngle {
 public:
  explicit LargeAngle(f32 x) {
    constexpr f32 shifterOf256ths = shifter<f32> / 256;
    constexpr u32 fractionField = (1 << fractionBits<f32>)-1;
    // The 64 bits are split without overlap as 23 + 23 + 18, so each piece fits a float exactly.
    const u64 turn = u64(fractionOfTurn(x) >> 64);
    // Filling the fraction field of 1.0 gives 1 plus the top 23 bits. The extra 1 is 256 steps, so
    // it drops out of the index modulo 256 and cancels in the offset.
    const f32 leading = floatOf(encoding(1.0f) | u32(turn >> 41));
    const f32 middle = f32(turn >> 18 & fractionField) * 0x1p-46f;
    const f32 trailing = f32(turn % (1 << 18)) * 0x1p-64f;
    const f32 shifted = leading + shifterOf256ths;
    const Split<f32> turns = orderedSum(leading - (shifted - shifterOf256ths), middle);
    // The low 8 bits are the nearest point. A quarter of a turn gives 1.25, or 320 steps, and 320
    // % 256 = 64.
    point_ = encoding(shifted);
    offset_ = inRadians({turns.high, turns.low + trailing});
  }

  /// sin(|x| + quarterTurns * pi / 2). A pair adds its corrections in an order of its own.
  template <bool ofPair>
  f32 sine(int quarterTurns) const {
    const auto& [value, slope] = turnOfFloats[(point_ + 64 * quarterTurns) % 256];
    const f32 r = offset_.high, r2 = r * r;
    // odd is about sin r / r - 1 and even about cos r - 1. Being small corrections, they can be
    // worked out in plain floats.
    const f32 odd = horner(r2, {floatOf(0x3C08885C), floatOf(0xBE2AAAAB)}) * r2;
    const f32 even = horner(r2, {floatOf(0x3D2AAA7C), -0.5f}) * r2;
    // The high part of the slope is a power of two, so this product is exact and orderedSum can
    // keep the rounding error of the addition.
    const Split<f32> first = orderedSum(value.high, slope.high * r);
    const Split<f32> second = orderedSum(first.high, slope.low * r);

    // The slope at the offset rather than at the table point, to first order in r. It scales the
    // low part of the offset.
    const f32 slopeThere = (slope.high + slope.low) - r * value.high;
    const f32 rounding = second.low + first.low, cubic = slopeThere * (odd * r);
    const f32 others = even * value.high + (offset_.low * slopeThere + value.low);
    // The two orders can round differently, so a sine from a pair may differ in the last bit from
    // a single one. Keep both.
    return (ofPair ? (cubic + others) + rounding : (cubic + rounding) + others) + second.high;
  }

 private:
  static Split<f32> inRadians(Split<f32> turns) {
    constexpr f32 twoPi = floatOf(0x40C90FDB);
    constexpr f32 shortTwoPi = floatOf(0x40C91000), excess = floatOf(0x3795777A);
    // head keeps 12 significant bits and shortTwoPi has 12, so their product fits the 24 bits of a
    // float exactly. 2 pi is shortTwoPi - excess.
    const f32 head = withoutLowBits(turns.high, 12), tail = turns.high - head;
    const f32 rest = (turns.low * twoPi - tail * excess) + (tail * shortTwoPi - head * excess);
    return orderedSum(head * shortTwoPi, rest);
  }

  u32 point_;
  Split<f32> offset_;
};

struct MarksLargeAngles {
  static Vec<f32> marked(Vec<f32> x) {
    // Compared as integers, infinity and NaN exceed largeAngle as well, so they are marked too.
    // Exactly 10000 is not.
    return bitCast<f32>(greater(bitCast<s32>(abs(x)), splat<s32>(encoding(largeAngle))));
  }
};

template <MathVariant variant>
struct Sin : MarksLargeAngles {
  static Vec<f32> ordinary(Vec<f32> x) {
    const Vec<f32> a = abs(x);
    const HalfTurns n(a);
    if (variant == mathPrecise) {
      return sineOfDoubles(lessPiInDoubles(a, n.count)) ^ n.sign ^ signBits(x);
    }
    // The sine is odd, so it is taken of |x| and gets the sign of x back at the end. This also
    // keeps -0.
    return sineOfReduced<variant>(lessPi<variant>(a, n.count) ^ n.sign, sineTerms) ^ signBits(x);
  }

  static ZubResult settle(f32* result, f32 x) {
    if (!isFinite(x)) return settleNonFiniteAngle(result, x);
    const f32 sine = LargeAngle(x).sine<false>(0);
    *result = x < 0 ? -sine : sine;
    return zubOk;
  }
};

template <MathVariant variant>
struct Cos : MarksLargeAngles {
  static Vec<f32> ordinary(Vec<f32> x) {
    const Vec<f32> a = abs(x), advanced = a + halfPi;
    const HalfTurns n(advanced);
    // cos a = sin(a + pi / 2), so half a multiple less is taken off a itself. The rounding of
    // `advanced` then affects only the choice of n. For a = 3, n is 1 and the result -sin(3 - pi /
    // 2).
    const Vec<f32> multiple = n.count - 0.5f;
    if (variant == mathPrecise) return sineOfDoubles(lessPiInDoubles(a, multiple)) ^ n.sign;

    const Vec<f32> r = lessPi<variant>(a, multiple) ^ n.sign, r2 = r * r;
    const Vec<f32> cosine = variant == mathFast
                                ? r2 * r * horner(r2, fastCosineTerms) + r * fastSlope
                                : r2 * r * horner(r2, sineTerms) + r;
    // If |x| is too small to change halfPi in the sum, the cosine is exactly 1, which the
    // polynomial near pi / 2 might miss.
    return select(equal(advanced, splat<f32>(halfPi)), splat<f32>(1), cosine);
  }

  static ZubResult settle(f32* result, f32 x) {
    if (!isFinite(x)) return settleNonFiniteAngle(result, x);
    *result = LargeAngle(x).sine<false>(1);
    return zubOk;
  }
};

/// The cosine comes from the odd multiple of pi / 2 on the side where the sine's remainder lies.
template <MathVariant variant>
struct SinCos : MarksLargeAngles {
  static Vecs<f32, 2> ordinary(Vec<f32> x) {
    const Vec<f32> a = abs(x), minus = splat<f32>(-0.0f);
    const HalfTurns n(a);
    if constexpr (variant == mathPrecise) {
      const auto r = lessPiInDoubles(a, n.count);
      const auto beside = [&](int i) {
        // Moves by pi / 2 towards zero. For a = 1 this gives 1 - pi / 2 = -0.571, whose sine is
        // -0.540. `side` and `minus` below turn that into cos 1 = 0.540.
        return r[i] - (signBits(r[i]) | splat<f64>(1.5707963267948966));
      };
      const Vec<f32> side = signBits(toFloat(r[0], r[1]));
      return {sineOfDoubles(r) ^ n.sign ^ signBits(x),
              sineOfDoubles({beside(0), beside(1)}) ^ n.sign ^ side ^ minus};
    } else {
      const Vec<f32> rough = lessRoughPi(a, n.count), side = signBits(rough);
      const Vec<f32> r = lessRestOfPi<variant>(rough, n.count);
      // Reduced afresh from a, not from the rounded r, so a cosine near zero keeps its accuracy.
      // OR-ing the sign into 0.5 gives a half with the sign of the rough remainder.
      const Vec<f32> beside = lessPi<variant>(a, (side | splat<f32>(0.5f)) + n.count);
      const Vec<f32> cosine = sineOfReduced<variant>(beside ^ n.sign ^ side ^ minus, pairTerms);
      return {sineOfReduced<variant>(r ^ n.sign, pairTerms) ^ signBits(x),
              select(equal(a, zeros<f32>()), splat<f32>(1), cosine)};
    }
  }

  static ZubResult settle(f32* results, f32 x) {
    if (!isFinite(x)) {
      // Both results must be written. The status of this call can be dropped, because the next one
      // judges the same x.
      settleNonFiniteAngle(results, x);
      return settleNonFiniteAngle(results + 1, x);
    }
    // One reduction serves both results; the cosine merely reads the table 64 points further on.
    const LargeAngle angle(x);
    results[0] = x < 0 ? -angle.sine<true>(0) : angle.sine<true>(0);
    results[1] = angle.sine<true>(1);
    return zubOk;
  }
};

template <MathVariant variant>
ZubResult ownsSinCos(const f32* src, f32* sines, f32* cosines, Index len) {
  return runKernel<SinCos<variant>>(len, std::array{sines, cosines}, src);
}

}  // namespace
}  // namespace zub::math

namespace zub {

using namespace math;

// The entries stand in the order default, precise, fast, and the functions below pick them by
// MathVariant, so the order must match that enum.
constexpr ZubVecMathDispatch<decltype(ownsSin_32f)> ownsSinDispatch_32f = {
    {runUnary<Sin<mathDefault>>, runUnary<Sin<mathPrecise>>, runUnary<Sin<mathFast>>},
    {5.51f, 9.95f, 4.9f}};

constexpr ZubVecMathDispatch<decltype(ownsSin_32f)> ownsCosDispatch_32f = {
    {runUnary<Cos<mathDefault>>, runUnary<Cos<mathPrecise>>, runUnary<Cos<mathFast>>},
    {6.35f, 8.87f, 5.42f}};

constexpr ZubVecMathDispatch<decltype(ownsSinCos_32f)> ownsSinCosDispatch_32f = {
    {ownsSinCos<mathDefault>, ownsSinCos<mathPrecise>, ownsSinCos<mathFast>},
    {10.34f, 17.43f, 8.79f}};

ZubResult ownsSin_32f(const f32* src, f32* dst, Index len) {
  return ownsSinDispatch_32f.impl[mathDefault](src, dst, len);
}

ZubResult ownsSinAccurate_32f(const f32* src, f32* dst, Index len) {
  return ownsSinDispatch_32f.impl[mathPrecise](src, dst, len);
}

ZubResult ownsCosAccurate_32f(const f32* src, f32* dst, Index len) {
  return ownsCosDispatch_32f.impl[mathPrecise](src, dst, len);
}

ZubResult ownsSinCos_32f(const f32* src, f32* sines, f32* cosines, Index len) {
  return ownsSinCosDispatch_32f.impl[mathDefault](src, sines, cosines, len);
}

}  // namespace zub
