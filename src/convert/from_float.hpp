// Conversions of floats to integers under a rounding mode. Nothing here checks.
#pragma once

#include "convert/driver.hpp"
#include "convert/power_of_two.hpp"
#include "core/fp_control.hpp"

namespace zub::conversion {

constexpr bool isHalfAway(ZubRoundMode mode) {
  return mode != zubRoundTowardZero && mode != zubRoundNearestEven;
}

/// Halves go away from zero by adding one half and truncating, which is exact if the addition
/// truncates too.
constexpr u32 roundingFieldFor(ZubRoundMode mode) {
  return mode == zubRoundNearestEven ? mxcsr::roundNearest : mxcsr::roundTowardZero;
}

/// Runs a kernel under a rounding field and none of the caller's settings. To saturate is no
/// exception, so it neither traps nor leaves a flag.
template <class Layout, class From, class To, class Kernel>
ZubResult mapRounding(u32 rounding, Source<From> src, Image<To> dst, Size roi,
                      const Kernel& kernel) {
  return withFpControl(mxcsr::powerOn | rounding, mxcsr::allControls,
                       mxcsr::allFlags & ~mxcsr::precisionFlag,
                       [&] { return mapBlocks<Layout>(src, dst, roi, kernel); });
}

template <class Real>
ZUB_INLINE Vec<Real> addHalfToMagnitude(Vec<Real> v) {
  return v + ((v & splat<Real>(-0.0)) | splat<Real>(0.5));
}

/// What a NaN converts to. In s32, `highest` holds only if its sign bit is clear: else the lowest.
enum class NaNGives { zero, highest };

/// f32 to any integer but u32, under roundingFieldFor() the mode.
template <class To, bool halfAway, NaNGives nan, class Scale = Unscaled>
struct RoundFloat {
  Scale scale;

  Block<To> operator()(const f32* src) const {
    return saturateBlock<To>(eachVector(loadBlock<f32>(src), [&](Vec<f32> v) {
      v = scale(v);
      if constexpr (halfAway) v = addHalfToMagnitude(v);
      return toInteger(v);
    }));
  }

  static Vec<s32> toInteger(Vec<f32> v) {
    const Vec<f32> ceiling = splat<f32>(ceilingOf<To, f32>);
    if constexpr (nan == NaNGives::zero && std::is_signed_v<To>) v = without(v, isNaN(v));

    if constexpr (isOneOf<To, s32>) {
      // What lies above the ceiling converts to -2^31, the complement of the highest value.
      return roundToInt(v) ^ greater(bitCast<s32>(v), bitCast<s32>(ceiling));
    } else {
      // A NaN that gets past min() ends as the lowest value, which is 0 if To is unsigned.
      return roundToInt(nan == NaNGives::highest ? min(v, ceiling) : min(ceiling, v));
    }
  }
};

/// f32 to u32, under roundingFieldFor() the mode.
class RoundFloatToUnsigned {
  /// From these scale factors on everything but NaN gives 0, and everything positive saturates.
  static constexpr int vanishingScale = 129, saturatingScale = -160;

 public:
  RoundFloatToUnsigned(ZubRoundMode mode, int scaleFactor)
      : scale_(scaleFactor <= saturatingScale ? lowestOf<int> : scaleFactor),
        limit_(splat<f32>(scaleFactor >= vanishingScale ? 0 : infinity)),
        addend_(splat<f32>(isHalfAway(mode) ? 0.5f : 0)),
        nanResult_(splat<u32>(nanGivesZero(mode, scaleFactor) ? 0 : highestOf<u32>)) {}

  Block<u32> operator()(const f32* src) const {
    return eachVector(loadBlock<f32>(src), [&](Vec<f32> v) {
      const Vec<f32> scaled = scale_(clamp(v, zeros<f32>(), limit_));
      return toInteger(scaled + addend_) | (bitCast<u32>(isNaN(v)) & nanResult_);
    });
  }

 private:
  static constexpr f32 infinity = std::numeric_limits<f32>::infinity();

  static bool nanGivesZero(ZubRoundMode mode, int scaleFactor) {
    if (scaleFactor == 0 || scaleFactor >= vanishingScale) return false;
    return scaleFactor <= saturatingScale || mode == zubRoundTowardZero;
  }

  /// From 2^31 on a signed conversion yields just the top bit, and a second one the others.
  static Vec<u32> toInteger(Vec<f32> v) {
    const Vec<s32> low = roundToInt(v);
    const Vec<s32> excess = roundToInt(v - splat<f32>(0x1p31f)) & (low >> 31);
    return bitCast<u32>(low | excess) | bitCast<u32>(greaterOrEqual(v, splat<f32>(0x1p32f)));
  }

  PowerOfTwo<f32> scale_;
  Vec<f32> limit_, addend_;
  Vec<u32> nanResult_;
};

/// f64 to an integer: in the current rounding mode, or by adding one half and truncating.
template <class To, bool halfAway, class Scale>
struct RoundDouble {
  Scale scale;
  Vec<f64> nanResult;

  Block<To> operator()(const f64* src) const {
    const Block<f64> limited = eachVector(loadBlock<f64>(src), [&](Vec<f64> v) {
      v = scale(v);
      if constexpr (halfAway) v = addHalfToMagnitude(v);
      return select(isNaN(v), nanResult, min(v, splat<f64>(ceilingOf<To, f64>)));
    });
    return saturateBlock<To>(halfAway ? truncateBlock(limited) : roundBlock(limited));
  }
};

template <class To, class Layout>
inline constexpr NaNGives nanWhenHalfAway =
    isOneOf<To, u16> && !Layout::keepsAlpha ? NaNGives::zero : NaNGives::highest;

/// f32 to an integer of 8 or 16 bits.
template <class Layout, class To>
ZubResult roundPixels(Source<f32> src, Image<To> dst, Size roi, ZubRoundMode mode) {
  const auto map = [&](auto kernel) {
    return mapRounding<Layout>(roundingFieldFor(mode), src, dst, roi, kernel);
  };
  if (isHalfAway(mode)) return map(RoundFloat<To, true, nanWhenHalfAway<To, Layout>>{});
  return map(RoundFloat<To, false, NaNGives::highest>{});
}

/// src * 2^-scaleFactor, rounded and saturated, for one channel.
template <class To>
ZubResult convertScaledPixels(Source<f32> src, Image<To> dst, Size roi, ZubRoundMode mode,
                              int scaleFactor) {
  const auto map = [&](const auto& kernel) {
    return mapRounding<C1>(roundingFieldFor(mode), src, dst, roi, kernel);
  };
  if constexpr (isOneOf<To, u32>) {
    return map(RoundFloatToUnsigned(mode, scaleFactor));
  } else {
    return withScale<f32>(scaleFactor, [&]<class Scale>(Scale scale) {
      if (isHalfAway(mode)) return map(RoundFloat<To, true, nanWhenHalfAway<To, C1>, Scale>{scale});
      return map(RoundFloat<To, false, NaNGives::zero, Scale>{scale});
    });
  }
}

template <class To>
To resultOfDoubleNaN(ZubRoundMode mode, int scaleFactor) {
  if (!isHalfAway(mode)) return isOneOf<To, s16> ? lowestOf<To> : 0;
  return isOneOf<To, s16, s32> || scaleFactor != 0 ? highestOf<To> : 0;
}

template <class To>
ZubResult convertScaledPixels(Source<f64> src, Image<To> dst, Size roi, ZubRoundMode mode,
                              int scaleFactor) {
  u32 rounding = roundingFieldFor(mode);
  if constexpr (sizeof(To) <= 2) {
    // These limit the scale factor, and round the added half to nearest.
    constexpr int lowestScale = -1008, highestScale = 1022;
    scaleFactor = std::clamp(scaleFactor, lowestScale, highestScale);
    if (isHalfAway(mode)) rounding = mxcsr::roundNearest;
  }

  const Vec<f64> nanResult = splat<f64>(resultOfDoubleNaN<To>(mode, scaleFactor));
  const auto map = [&](const auto& kernel) {
    return mapRounding<C1>(rounding, src, dst, roi, kernel);
  };
  return withScale<f64>(scaleFactor, [&]<class Scale>(Scale scale) {
    if (isHalfAway(mode)) return map(RoundDouble<To, true, Scale>{scale, nanResult});
    return map(RoundDouble<To, false, Scale>{scale, nanResult});
  });
}

}  // namespace zub::conversion
