/*
 * Applies small per-vector lambdas to whole runs of numbers, with mapRow or forEachGroup walking
 * the run. The functions that return a status pass their work to ifValidRun with the length and
 * pointers; the void ones do the work unchecked, so their callers must validate first. Complex
 * runs are mostly handled through partsOf as twice as many real parts, with re and im in alternate
 * lanes. The 16-bit scaled magnitude first picks a formula by scale factor, because the general
 * one holds only between the extremes.
 */
#include "vector/arithmetic.hpp"

#include "core/fp_control.hpp"
#include "core/pointwise.hpp"
#include "vector/floats.hpp"
#include "vector/move.hpp"

namespace zub {

using namespace math;

namespace {

template <class T>
void ownsMulCImpl(const T* src, T factor, T* dst, Index len) {
  const auto product = [factors = splat<T>(factor)](Vec<T> v) { return v * factors; };
  mapRow(len, dst, product, src);
}

template <class T>
ZubResult ownsMulC(const T* src, T factor, T* dst, Index len) {
  const auto work = [&] {
    // A factor of -0 also takes this branch, while a NaN factor fails both tests and is
    // multiplied. With a factor of 1 in place, nothing is written.
    if (factor == 0)
      ownsZeroImpl(dst, len);
    else if (factor != 1)
      ownsMulCImpl(src, factor, dst, len);
    else if (src != dst)
      ownsCopyImpl(src, dst, len);
  };
  return ifValidRun(work, len, src, dst);
}

/// A run of complex elements as the run of their parts.
template <class Complex>
auto* partsOf(Complex* run) {
  // The inner parentheses make decltype see an lvalue expression, which keeps the const of `run`;
  // without them the cast would drop it and fail to compile for sources.
  return reinterpret_cast<std::remove_reference_t<decltype((run->re))>*>(run);
}

/// re^2 + im^2, to be read as unsigned: it reaches 2^31.
ZUB_INLINE Vecs<s32, 2> squaredMagnitudes(Vec<s16> re, Vec<s16> im) {
  // Interleaving puts re beside im, so multiplying a vector by itself and adding neighbours gives
  // re^2 + im^2 per lane. Only re = im = -32768 reaches 2^31.
  const Vec<s16> low = zipLow(re, im), high = zipHigh(re, im);
  return {mulAddPairs(low, low), mulAddPairs(high, high)};
}

/// Beyond these scale factors a magnitude is either saturated or zero.
constexpr int saturatingScale = -15, vanishingScale = 17;

/// A refined estimate of the root gives the right integer or the one below. Comparing the squares
/// then tells which; their difference is small, so it survives the wrapping of each.
template <bool scaled>
class MagnitudeRsqrt {
 public:
  // The factor joins the 1/2 of the Newton step with 2^-scale. A negative scale enlarges the
  // square, a positive one the midpoint, so the comparison stays in integers. Scale 1 gives a root
  // shift of 2 and a quarter of 1.
  explicit MagnitudeRsqrt(int scale)
      : halfFactor_(splat<f32>(powerOfTwo<f32>(-1 - scale))),
        squareShift_(std::max(-2 * scale, 0)),
        rootShift_(std::max(2 * scale, 0)),
        quarter_(splat<s32>(scale > 0 ? 1 << (2 * scale - 2) : 0)),
        tieBit_(splat<s32>(scale > 0)) {}

  Vec<s16> operator()(Vec<s16> re, Vec<s16> im) const {
    const auto squares = squaredMagnitudes(re, im);
    return narrowSaturated<s16>(root(squares[0]), root(squares[1]));
  }

 private:
  ZUB_INLINE Vec<s32> root(Vec<s32> square) const {
    const Vec<f32> f = abs(toFloat(square));
    // The floor of 1 keeps a zero square from giving an infinite reciprocal; the product with f is
    // then still 0.
    const Vec<f32> reciprocal = _mm_rsqrt_ps(max(f, splat<f32>(1)));
    const Vec<f32> rough = f * reciprocal;
    const Vec<f32> refined = rough * (3.0f - rough * reciprocal) * halfFactor_;
    // The clamp keeps m within 16 bits, as the squaring by mulAddPairs below needs.
    const Vec<s32> m = min(truncateToInt(refined), splat<s32>(highestOf<s16>));

    // (m + 1/2)^2 = m^2 + m + 1/4
    const Vec<s32> midpoint = mulAddPairs(bitCast<s16>(m), bitCast<s16>(m)) + m;
    // A positive excess means the root lies above m + 1/2. For square 7 and m = 2 it is 7 - 6 = 1,
    // giving 3. Ties occur only at positive scales: at scale 1, square 9 is 1.5, and 9 - 8 - 1 = 0
    // plus the odd bit of m = 1 rounds up to 2, while square 25 stays at 2.
    const Vec<s32> excess =
        scaled ? (square << squareShift_) - (midpoint << rootShift_) - quarter_ + (m & tieBit_)
               : square - midpoint;
    return m - greater(excess, zeros<s32>());
  }

  Vec<f32> halfFactor_;
  ShiftCount squareShift_, rootShift_;
  Vec<s32> quarter_, tieBit_;
};

void ownsMagnitudeRsqrt_16s_Sfs(const s16* re, const s16* im, s16* dst, Index len, int scale) {
  if (scale == 0) return mapRow(len, dst, MagnitudeRsqrt<false>(0), re, im);
  mapRow(len, dst, MagnitudeRsqrt<true>(scale), re, im);
}

void ownsMagnitudeImpl_16s_Sfs(const s16* re, const s16* im, s16* dst, Index len, int scale) {
  const auto saturatedUnlessZero = [](Vec<s16> a, Vec<s16> b) {
    return without(splat<s16>(highestOf<s16>), equal(a | b, zeros<s16>()));
  };
  const auto oneAboveHalf = [](Vec<s16> a, Vec<s16> b) {
    const auto squares = squaredMagnitudes(a, b);
    const auto above = [&](int i) {
      // At scale 16 the result is 1 only for squares above 2^30, as exactly half goes to even 0.
      // Subtracting 1 from both sides turns a wrapped 2^31 into the highest positive value, so it
      // compares correctly.
      return greater(squares[i] - 1, splat<s32>((1 << 30) - 1)) & 1;
    };
    return narrowSaturated<s16>(above(0), above(1));
  };
  // At -15 a magnitude of 1 already becomes 32768 and saturates; at 17 the largest, about 46341,
  // falls below 1/2. The general case is left with scales -14 to 15, which keeps its shifts below
  // 32.
  if (scale <= saturatingScale)
    mapRow(len, dst, saturatedUnlessZero, re, im);
  else if (scale >= vanishingScale)
    ownsZeroImpl(dst, len);
  else if (scale == vanishingScale - 1)
    mapRow(len, dst, oneAboveHalf, re, im);
  else
    ownsMagnitudeRsqrt_16s_Sfs(re, im, dst, len, scale);
}

}  // namespace

void ownsMulCImpl_32f(const f32* src, f32 factor, f32* dst, Index len) {
  ownsMulCImpl(src, factor, dst, len);
}

ZubResult ownsMulC_32f(const f32* src, f32 factor, f32* dst, Index len) {
  return ownsMulC(src, factor, dst, len);
}

ZubResult ownsMulC_64f(const f64* src, f64 factor, f64* dst, Index len) {
  return ownsMulC(src, factor, dst, len);
}

ZubResult ownsMulC_32f_I(f32 factor, f32* srcDst, Index len) {
  return ownsMulC_32f(srcDst, factor, srcDst, len);
}

void ownsMulImpl_32fc(const f32c* src1, const f32c* src2, f32c* dst, Index len) {
  const auto product = [](Vec<f32> a, Vec<f32> b) -> Vec<f32> {
    // Even lanes subtract and odd lanes add. For (1 + 2i)(3 + 4i) the products are (3, 6) and (8,
    // 4), giving -5 + 10i.
    return _mm_addsub_ps(a * shuffle<0, 0, 2, 2>(b),
                         shuffle<1, 0, 3, 2>(a) * shuffle<1, 1, 3, 3>(b));
  };
  mapRow(2 * len, partsOf(dst), product, partsOf(src1), partsOf(src2));
}

ZubResult ownsMul_32fc(const f32c* src1, const f32c* src2, f32c* dst, Index len) {
  return ifValidRun([&] { ownsMulImpl_32fc(src1, src2, dst, len); }, len, src1, src2, dst);
}

ZubResult ownsMul_32fc_I(const f32c* src, f32c* srcDst, Index len) {
  return ownsMul_32fc(src, srcDst, srcDst, len);
}

void ownsConjImpl_32fc(const f32c* src, f32c* dst, Index len) {
  const auto conjugate = [](Vec<f32> v) { return v ^ vecOf<f32>(0, -0.0f, 0, -0.0f); };
  mapRow(2 * len, partsOf(dst), conjugate, partsOf(src));
}

ZubResult ownsConj_32fc(const f32c* src, f32c* dst, Index len) {
  return ifValidRun([&] { ownsConjImpl_32fc(src, dst, len); }, len, src, dst);
}

void ownsConjImpl_16sc(const s16c* src, s16c* dst, Index len) {
  const auto conjugate = [](Vec<s16> v) {
    const Vec<s16> imaginary = bitCast<s16>(splat<u32>(0xFFFF0000));
    // Inverting and then subtracting -1 negates the imaginary lanes, and saturation turns -32768
    // into 32767. Real lanes meet zeros and pass unchanged.
    return subSaturated(v ^ imaginary, imaginary);
  };
  mapRow(2 * len, partsOf(dst), conjugate, partsOf(src));
}

ZubResult ownsMagnitude_32f(const f32* re, const f32* im, f32* dst, Index len) {
  const auto magnitude = [](Vec<f32> a, Vec<f32> b) { return sqrt(b * b + a * a); };
  return ifValidRun([=] { mapRow(len, dst, magnitude, re, im); }, len, re, im, dst);
}

ZubResult ownsMagnitude_16s_Sfs(const s16* re, const s16* im, s16* dst, Index len,
                                int scaleFactor) {
  const auto work = [&] { ownsMagnitudeImpl_16s_Sfs(re, im, dst, len, scaleFactor); };
  return ifValidRun(work, len, re, im, dst);
}

void ownsMagnitudeImpl_32sc_Sfs(const s32c* src, s32* dst, Index len, int scaleFactor) {
  const auto magnitudes = [factor = powerOfTwo<f64>(-scaleFactor)](Vec<s32> twoElements) {
    const auto parts = toDouble(twoElements);
    const Vec<f64> squares = _mm_hadd_pd(parts[0] * parts[0], parts[1] * parts[1]);
    // The limit is applied before the conversion, which could not represent a larger value.
    return min(sqrt(squares) * factor, splat<f64>(highestOf<s32>));
  };
  // Fixes rounding to nearest even for the conversion, whatever mode the caller has set.
  withRounding(mxcsr::roundNearest, [&] {
    forEachGroup<lanesOf<s32>>(len, [&](Index at, auto count) {
      const auto elements = loadVecs<2>(partsOf(src + at), count * 2);
      store(dst + at, roundToInt(magnitudes(elements[0]), magnitudes(elements[1])), count);
    });
  });
}

void ownsConvertImpl_16s32s(const s16* src, s32* dst, Index len) {
  mapRow(
      len, dst, [](Vec<s16> v) { return widen<s32>(v); }, src);
}

ZubResult ownsConvert_16s32s(const s16* src, s32* dst, Index len) {
  return ifValidRun([&] { ownsConvertImpl_16s32s(src, dst, len); }, len, src, dst);
}

void ownsConvertImpl_32s16s(const s32* src, s16* dst, Index len) {
  // Two source vectors fill one destination vector, and 40000 becomes 32767.
  mapRow(
      len, dst, [](Vecs<s32, 2> v) { return narrowSaturated<s16>(v); }, src);
}

void ownsConvertImpl_8s32f(const s8* src, f32* dst, Index len) {
  mapRow(
      len, dst, [](Vec<s8> v) { return widen<f32>(v); }, src);
}

}  // namespace zub
