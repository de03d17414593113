// The two window functions. Each gives the rising half of its one-dimensional form, and the weights
// of its elliptical form from the distance to the centre, measured in columns.
#pragma once

#include <numbers>

#include "vector/elementary.hpp"
#include "vector/floats.hpp"

namespace zub::spectrum {

class Bartlett {
 public:
  /// The ramp advances four values at a time, and its last few values one at a time.
  static void fillRisingHalf(f32* weights, Index length) {
    const f32 slope = f32(2.0 / f64(length - 1));
    Vec<f32> ramp = vecOf<f32>(0, 1, 2, 3) * splat<f32>(slope);
    Index i = 0;
    for (; i + 4 <= length / 2; i += 4, ramp += splat<f32>(4 * slope)) store(weights + i, ramp);
    for (f32 weight = lane<0>(ramp); i < length / 2; ++i, weight += slope) weights[i] = weight;
  }

  explicit Bartlett(Index width) : scale_(splat<f32>(f32(2.0 / f64(width)))) {}

  ZUB_INLINE Vec<f32> operator()(Vec<f32> radius, Vec<f32> isInside) const {
    return (splat<f32>(1) - radius * scale_) & isInside;
  }

 private:
  Vec<f32> scale_;
};

class Hamming {
 public:
  /// The cosines follow from cos(x + d) = 2 cos(d) cos(x) - cos(x - d), two values apart.
  static void fillRisingHalf(f32* weights, Index length) {
    const f64 reciprocal = 1.0 / f64(length - 1);
    f64 cosines[] = {2 * std::numbers::pi * reciprocal, 4 * std::numbers::pi * reciprocal};
    ownsCos_64f(cosines, cosines, 2);
    const f64 byOne = 2 * cosines[0], byTwo = 2 * cosines[1];
    f64 wave[4] = {amplitude, amplitude * byOne - amplitude * cosines[0]};
    wave[2] = wave[1] * byOne - wave[0];
    wave[3] = wave[2] * byOne - wave[1];
    for (Index i = 0; i < length / 2; ++i) {
      weights[i] = f32(pedestal - wave[i % 4]);
      wave[i % 4] = wave[(i + 2) % 4] * byTwo - wave[i % 4];
    }
  }

  explicit Hamming(Index width)
      : halfWidth_(splat<f32>(f32(width) / 2)),
        scale_(splat<f32>(f32(2 * std::numbers::pi / f64(width)))) {}

  ZUB_INLINE Vec<f32> operator()(Vec<f32> radius, Vec<f32> isInside) const {
    const Vec<f32> angle = ((halfWidth_ - radius) * scale_) & isInside;
    return splat<f32>(f32(pedestal)) - splat<f32>(f32(amplitude)) * cosine(angle);
  }

 private:
  static constexpr f64 pedestal = 0.54, amplitude = 0.46;

  /// For angles from 0 to pi: the sine of the distance to pi / 2, with the cosine's sign.
  ZUB_INLINE static Vec<f32> cosine(Vec<f32> angle) {
    using namespace math;
    static constexpr f32 partsOfPi[] = {3.140625f, 9.675025939941406e-4f, 1.5099067240953445e-7f,
                                        5.115907697472721e-12f, 1.078060505991553e-14f};
    static constexpr f32 sineSeries[] = {2.630033804962295e-6f, -0.00019820664601866156f,
                                         0.008333215489983559f, -0.1666666567325592f};
    const Vec<f32> halfTurns = angle * std::numbers::inv_pi_v<f32>;
    const Vec<f32> nearestZero = toFloat(truncateToInt(halfTurns)) + 0.5f;
    unrolled<std::size(partsOfPi)>([&](int i) { angle -= nearestZero * partsOfPi[i]; });
    const Vec<f32> z = abs(angle), square = z * z;
    const Vec<f32> sine = horner(square, sineSeries) * (square * z) + z;
    return sine ^ bitCast<f32>(roundToInt(halfTurns) << 31);
  }

  Vec<f32> halfWidth_, scale_;
};

}  // namespace zub::spectrum
