// How a length is split into the radices of its passes.
#pragma once

#include <bit>

#include "core/element.hpp"

namespace zub::fourier {

/// Up to this length a transform is one straight-line butterfly.
inline constexpr int longestShort = 16;
/// Up to this length one without factors is computed from its definition.
inline constexpr int longestDirect = 50;
/// The largest prime that a pass can have as its radix.
inline constexpr int largestRadix = 149;
/// Powers of two from this order on have no room for a full table of twiddles.
inline constexpr int firstLargeOrder = 18;

constexpr bool isPowerOfTwo(Index length) { return std::has_single_bit(u64(length)); }
constexpr int orderOf(Index powerOfTwo) { return std::countr_zero(u64(powerOfTwo)); }

/// A large transform combines 2^columnBits shorter ones.
constexpr int columnBits(int order) { return order < 20 ? 4 : 8; }

/// The radices of a length, from that of the last pass to that of the first.
struct Factors {
  static constexpr int capacity = 20;
  int radix[capacity] = {};
  int count = 0;  ///< 0 if the length has no suitable factors.

  constexpr void append(int factor) { radix[count++] = factor; }
  constexpr int ofFirstPass() const { return radix[count - 1]; }
};

/// For a length above longestShort that is no power of two. If 4 divides the length, it divides the
/// radix of the first pass.
Factors ownsDFTFactorize(Index length);

/// The length of the cyclic convolution by which a length without factors is transformed.
Index chirpPaddedLength(Index length);

}  // namespace zub::fourier
