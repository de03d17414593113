// Sixteen values of any type: the unit in which conversions load, compute and pack.
#pragma once

#include "core/simd.hpp"

namespace zub::conversion {

inline constexpr int blockLength = vectorBytes;

template <class T>
using Block = Vecs<T, bytesOf<T>>;

/// The block whose vector i is vectorAt(i).
template <class T, class VectorAt>
ZUB_INLINE Block<T> blockOf(VectorAt vectorAt) {
  Block<T> block;
  unrolled<bytesOf<T>>([&](auto i) { block[i] = vectorAt(i); });
  return block;
}

/// Applies an operation that keeps the width of the lanes to each vector.
template <class T, class Operation>
ZUB_INLINE auto eachVector(Block<T> block, Operation operation) {
  using Result = typename decltype(operation(block[0]))::Lane;
  return blockOf<Result>([&](int i) { return operation(block[i]); });
}

/// Both halves convert exactly, so the sum is the only rounding.
ZUB_INLINE Vec<f32> unsignedToFloat(Vec<u32> v) {
  const Vec<f32> high = toFloat(bitCast<s32>(v >> 16));
  const Vec<f32> low = toFloat(bitCast<s32>(v & splat<u32>(0xFFFF)));
  return high * splat<f32>(0x1p16f) + low;
}

/// From one floating-point type to either, in the current rounding mode.
template <class To, class From>
ZUB_INLINE Block<To> changePrecision(Block<From> block) {
  if constexpr (isOneOf<To, From>)
    return block;
  else if constexpr (isOneOf<To, f32>)
    return blockOf<f32>([&](int i) { return toFloat(block[2 * i], block[2 * i + 1]); });
  else
    return blockOf<f64>([&](int i) { return toDouble(block[i / 2])[i % 2]; });
}

/// Reads a block as To: an integer that is no narrower, or a float in the current rounding mode.
template <class To, class From>
ZUB_INLINE Block<To> loadBlock(const From* src) {
  if constexpr (isFloat<From>) {
    return changePrecision<To>(loadVecs<bytesOf<From>>(src));
  } else if constexpr (isOneOf<To, f64>) {
    const Block<s32> integers = loadBlock<s32>(src);
    return blockOf<f64>([&](int i) { return toDouble(integers[i / 2])[i % 2]; });
  } else if constexpr (isOneOf<From, u32> && isOneOf<To, f32>) {
    return blockOf<f32>([&](int i) { return unsignedToFloat(load(src + i * lanesOf<To>)); });
  } else {
    return blockOf<To>([&](int i) { return loadAs<To>(src + i * lanesOf<To>); });
  }
}

/// Clamps integers to the range of To, which is no wider.
template <class To, class From>
ZUB_INLINE Block<To> saturateBlock(Block<From> block) {
  if constexpr (isOneOf<To, From>) {
    return block;
  } else if constexpr (std::is_unsigned_v<From>) {
    // The packing instructions read their lanes as signed.
    return saturateBlock<To>(eachVector(block, [](Vec<From> v) {
      return bitCast<std::make_signed_t<From>>(min(v, splat<From>(highestOf<To>)));
    }));
  } else if constexpr (sizeof(To) == sizeof(From)) {
    return eachVector(block, [](Vec<From> v) { return bitCast<To>(max(v, zeros<From>())); });
  } else if constexpr (2 * sizeof(To) == sizeof(From)) {
    return blockOf<To>([&](int i) { return narrowSaturated<To>(block[2 * i], block[2 * i + 1]); });
  } else {
    return {narrowSaturated<To>(block)};
  }
}

/// In the current rounding mode. Here and in truncateBlock, NaN and values beyond s32 give -2^31.
template <class Real>
ZUB_INLINE Block<s32> roundBlock(Block<Real> block) {
  if constexpr (isOneOf<Real, f32>)
    return blockOf<s32>([&](int i) { return roundToInt(block[i]); });
  else
    return blockOf<s32>([&](int i) { return roundToInt(block[2 * i], block[2 * i + 1]); });
}

template <class Real>
ZUB_INLINE Block<s32> truncateBlock(Block<Real> block) {
  if constexpr (isOneOf<Real, f32>)
    return blockOf<s32>([&](int i) { return truncateToInt(block[i]); });
  else
    return blockOf<s32>([&](int i) { return truncateToInt(block[2 * i], block[2 * i + 1]); });
}

/// The largest Real that the integer To holds. It is the only clamp that a float needs: whatever is
/// too low converts to -2^31 at worst, which saturateBlock() turns into the lowest To.
template <class To, class Real>
inline constexpr Real ceilingOf = Real(highestOf<To>);

template <>
inline constexpr f32 ceilingOf<s32, f32> = 0x1p31f - 128;

}  // namespace zub::conversion
