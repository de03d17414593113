// Divisions by the opacity maximum of 8u and 16u, and by its square, without dividing.
#pragma once

#include <algorithm>
#include <array>

#include "core/simd.hpp"

namespace zub::alpha {

using Words = Vec<u16>;

/// Runs a formula on bytes that needs 16-bit lanes, and saturates its results.
template <class Formula, class... Bytes>
ZUB_INLINE Vec<u8> inWords(Formula formula, Bytes... bytes) {
  return narrowSaturated<u8>(bitCast<s16>(formula(widenLow(bytes)...)),
                             bitCast<s16>(formula(widenHigh(bytes)...)));
}

/// The integer nearest to x / 255 for x up to 255^2, and at least 255 beyond.
ZUB_INLINE Words nearestBy255(Words x) {
  return mulHigh(addSaturated(x, splat<u16>(128)), splat<u16>(257));
}

/// A 32-bit number in each 16-bit lane of two vectors, which spares widening a second time.
struct Halves {
  Words high, low;
};

ZUB_INLINE Halves product(Words x, Words y) { return {mulHigh(x, y), x * y}; }

/// The high half saturates.
ZUB_INLINE Halves operator+(Halves x, Halves y) {
  const Words low = x.low + y.low;
  const Words carry = less(low, x.low) >> 15;
  return {addSaturated(addSaturated(x.high, y.high), carry), low};
}

/// 1 where adding `more` to the low half takes it across one half of 2^16.
ZUB_INLINE Words crossesHalf(Words low, Words more) {
  return bitCast<u16>(greater(bitCast<s16>(low), bitCast<s16>(low + more))) >> 15;
}

/// The integer nearest to x / 65535, saturated: x / 2^16, corrected by what that divisor loses.
ZUB_INLINE Words nearestBy65535(Halves x) {
  const Words estimate = addSaturated(x.high, x.low >> 15);
  return addSaturated(estimate, crossesHalf(x.low, estimate));
}

/// x / 255^2 for x up to 255^3. Within 0.004 of a half it may round the other way; these steps
/// define the result.
ZUB_INLINE Words roughlyBy65025(Halves x) {
  const Words shifted = x.high + (x.low >> 15);
  const Words estimate = shifted + (shifted >> 7);
  return estimate + crossesHalf(x.low, subSaturated((estimate << 9) + (x.low >> 7), estimate));
}

/// The integer nearest to value * alpha / opaque.
ZUB_INLINE Vec<u8> attenuated(Vec<u8> value, Vec<u8> alpha) {
  return inWords([](Words x, Words y) { return nearestBy255(x * y); }, value, alpha);
}
ZUB_INLINE Words attenuated(Words value, Words alpha) {
  return nearestBy65535(product(value, alpha));
}

/// The same where each pair of bytes shares an alpha, given as a word: even and odd bytes then
/// need no widening shuffles.
ZUB_INLINE Vec<u8> attenuated(Vec<u8> value, Words alpha) {
  const Words pairs = bitCast<u16>(value);
  const Words even = nearestBy255((pairs & splat<u16>(0xFF)) * alpha);
  const Words odd = nearestBy255((pairs >> 8) * alpha);
  return bitCast<u8>(even | odd << 8);
}

/// For one alpha, a factor whose rounded high product with any byte b, (b * factor + 2^14) >> 15,
/// is the integer nearest to b * alpha / 255. One exists for every alpha; this is the least.
constexpr s16 byteScaleFactor(int alpha) {
  int least = 0, most = highestOf<s16>;
  for (int b = 1; b <= highestOf<u8>; ++b) {
    const int nearest = (2 * b * alpha + 255) / 510, low = 32768 * nearest - 16384;
    least = std::max(least, (low + b - 1) / b);
    most = std::min(most, (low + 32767) / b);
  }
  return least <= most ? s16(least) : s16(-1);
}

inline constexpr auto byteScaleFactors = [] {
  std::array<s16, 256> factors{};
  for (int alpha = 0; alpha < 256; ++alpha) factors[alpha] = byteScaleFactor(alpha);
  return factors;
}();
static_assert(std::ranges::none_of(byteScaleFactors, [](s16 factor) { return factor < 0; }));

/// attenuated() for an alpha that all bytes share, with one multiply for each.
struct ConstantAlpha {
  Vec<s16> factor;

  explicit ConstantAlpha(u8 alpha) : factor(splat<s16>(byteScaleFactors[alpha])) {}
};

ZUB_INLINE Vec<u8> attenuated(Vec<u8> value, ConstantAlpha alpha) {
  const Words pairs = bitCast<u16>(value);
  const auto scaled = [&](Words bytes) {
    return bitCast<u16>(Vec<s16>(_mm_mulhrs_epi16(bytes.raw, alpha.factor.raw)));
  };
  return bitCast<u8>(scaled(pairs & splat<u16>(0xFF)) | scaled(pairs >> 8) << 8);
}

/// The alpha of each four-channel pixel, in the form that attenuated() is quickest with.
template <class T>
ZUB_INLINE Words alphaWords(Vec<T> pixels) {
  return bitCast<u16>(rearrange<1>(Vecs<T, 1>{pixels}, [](int at) {
    return sizeof(T) == 1 && at % 2 == 1 ? noLane : at | 3;
  })[0]);
}

/// The integer nearest to (a * weightA + b * weightB) / opaque, saturated.
ZUB_INLINE Vec<u8> weightedSum(Vec<u8> a, Vec<u8> weightA, Vec<u8> b, Vec<u8> weightB) {
  const auto sum = [](Words x, Words u, Words y, Words v) {
    return nearestBy255(addSaturated(x * u, y * v));
  };
  return inWords(sum, a, weightA, b, weightB);
}
ZUB_INLINE Words weightedSum(Words a, Words weightA, Words b, Words weightB) {
  return nearestBy65535(product(a, weightA) + product(b, weightB));
}

using Quads = Vec<u64>;

/// The full product of lanes that hold 32-bit values.
ZUB_INLINE Quads product(Quads x, Quads y) { return _mm_mul_epu32(x, y); }

/// x / (2^bits - 1): the nearest integer for a product of two elements; for a longer one, that or
/// one less.
template <int bits>
ZUB_INLINE Quads shiftedByMaximum(Quads x) {
  const Quads t = x + splat<u64>(u64{1} << (bits - 1));
  return (t + (t >> bits)) >> bits;
}

/// x / (2^bits - 1)^2 for a product of three elements. Close to a half it may round the other way.
template <int bits>
ZUB_INLINE Quads shiftedBySquare(Quads x) {
  const Quads t = x + splat<u64>(u64{1} << (2 * bits - 1));
  return (t + (t >> (bits - 1)) - (t >> 2 * bits)) >> 2 * bits;
}

}  // namespace zub::alpha
