// From window sums to results. A finisher takes a group of sums, and returns as many results in as
// few vectors as hold them.
#pragma once

#include <algorithm>

#include "core/checked_size.hpp"
#include "core/simd.hpp"
#include "filter/box/method.hpp"

namespace zub::box {

/// A group of sums in 32-bit lanes of the type To.
template <class To, class Sum, int vectors>
ZUB_INLINE auto widened(Vecs<Sum, vectors> sums) {
  if constexpr (isOneOf<Sum, To>) {
    return sums;
  } else if constexpr (isOneOf<Sum, u16>) {
    Vecs<s32, 2 * vectors> wide;
    unrolled<vectors>([&](int i) {
      wide[2 * i] = bitCast<s32>(widenLow(sums[i]));
      wide[2 * i + 1] = bitCast<s32>(widenHigh(sums[i]));
    });
    return widened<To>(wide);
  } else {
    Vecs<f32, vectors> floats;
    unrolled<vectors>([&](int i) { floats[i] = toFloat(sums[i]); });
    return floats;
  }
}

template <class Out>
struct PlainSum {
  template <class Sum, int vectors>
  auto operator()(Vecs<Sum, vectors> sums) const {
    if constexpr (isFloat<Sum> && !isFloat<Out>) {
      // The conversion turns a sum beyond s32 into -2^31, whose complement is the largest s32.
      Vecs<s32, vectors> results;
      unrolled<vectors>([&](int i) {
        const Vec<f32> isBeyond = greaterOrEqual(sums[i], splat<f32>(0x1p31f));
        results[i] = truncateToInt(sums[i]) ^ bitCast<s32>(isBeyond);
      });
      return results;
    } else {
      return widened<Out>(sums);
    }
  }
};

template <class Out>
class Mean {
 public:
  explicit Mean(const Plan& plan)
      : reciprocal_(splat<f32>(1.0f / f32(plan.area()))),
        halfUp_(plan.method.finish != Finish::mean) {}

  template <class Sums>
  auto operator()(Sums sums) const {
    return meansOf(widened<f32>(sums));
  }

 private:
  template <int vectors>
  auto meansOf(Vecs<f32, vectors> means) const {
    unrolled<vectors>([&](int i) { means[i] *= reciprocal_; });
    if constexpr (isFloat<Out>) {
      return means;
    } else {
      Vecs<s32, vectors> rounded;
      if (halfUp_)
        unrolled<vectors>([&](int i) { rounded[i] = roundHalfUp(means[i]); });
      else
        unrolled<vectors>([&](int i) { rounded[i] = roundToInt(means[i]); });
      return narrowed(rounded);
    }
  }

  static Vec<s32> roundHalfUp(Vec<f32> mean) {
    const Vec<s32> rounded = truncateToInt(mean + splat<f32>(0.5f));
    return isOneOf<Out, s16> ? rounded - splat<s32>(signBias) : rounded;
  }

  /// The last vector is filled up with repeats.
  template <int vectors>
  static auto narrowed(Vecs<s32, vectors> wide) {
    constexpr int ratio = lanesOf<Out> / lanesOf<s32>, count = divideUp(vectors, ratio);
    Vecs<Out, count> results;
    unrolled<count>([&](int i) {
      Vecs<s32, ratio> part;
      unrolled<ratio>([&](int j) { part[j] = wide[std::min(i * ratio + j, vectors - 1)]; });
      results[i] = narrowSaturated<Out>(part);
    });
    return results;
  }

  Vec<f32> reciprocal_;
  bool halfUp_;
};

/// The nearest byte to sum / area, for an odd area from 3 to 257. No such mean comes closer to a
/// tie than 1/514, so every way of rounding the float product to nearest gives the same.
class OddMean {
 public:
  explicit OddMean(Index area) : shift_(log2(area)) {
    // The multiplier errs by less than 2^log2(area) parts in `one`, too little to show in a 16-bit
    // dividend, provided that the dividend is raised by one where the multiplier is too small.
    const Index one = Index{1} << (bitsOf<u16> + log2(area));
    const Index multiplier = (one + area / 2) / area;
    multiplier_ = splat<u16>(u16(multiplier));
    offset_ = splat<u16>(u16(area / 2 + (multiplier * area < one)));
  }

  Vecs<u8, 1> operator()(Vecs<u16, 2> sums) const {
    return {narrowSaturated<u8>(divided(sums[0]), divided(sums[1]))};
  }

 private:
  static int log2(Index area) { return std::bit_width(u64(area)) - 1; }

  Vec<s16> divided(Vec<u16> sum) const {
    return bitCast<s16>(mulHigh(addSaturated(sum, offset_), multiplier_) >> shift_);
  }

  ShiftCount shift_;
  Vec<u16> multiplier_, offset_;
};

/// The same for the odd areas whose sums fit 15 bits and whose multiplier is near enough to 2^15 /
/// area: one rounding multiply-high a vector. The product errs from the mean by less than half the
/// distance 1/area from any mean to a tie.
class SmallOddMean {
 public:
  static constexpr Index one = Index{1} << 15;

  static constexpr Index multiplierOf(Index area) { return (one + area / 2) / area; }

  /// Whether the largest error, 255 x area x |multiplier / one - 1 / area|, is below 1 / (2 area).
  static constexpr bool serves(Index area) {
    if (area % 2 == 0 || area == 1 || highestOf<u8> * area >= one) return false;
    const Index misfit = multiplierOf(area) * area - one;
    return 2 * highestOf<u8> * area * (misfit < 0 ? -misfit : misfit) < one;
  }

  explicit SmallOddMean(Index area) : multiplier_(splat<s16>(s16(multiplierOf(area)))) {}

  Vecs<u8, 1> operator()(Vecs<u16, 2> sums) const {
    return {narrowSaturated<u8>(divided(sums[0]), divided(sums[1]))};
  }

 private:
  /// (sum x multiplier + 2^14) >> 15.
  Vec<s16> divided(Vec<u16> sum) const {
    return _mm_mulhrs_epi16(bitCast<s16>(sum).raw, multiplier_.raw);
  }

  Vec<s16> multiplier_;
};

}  // namespace zub::box
