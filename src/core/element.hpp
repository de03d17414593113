// Element types, their relatives, and access to single elements at any address.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "zubip/types.h"

/// For the small functions that a kernel is made of, whose cost as calls would exceed their work.
#define ZUB_INLINE [[gnu::always_inline]] inline

namespace zub {

using u8 = std::uint8_t;
using s8 = std::int8_t;
using u16 = std::uint16_t;
using s16 = std::int16_t;
using u32 = std::uint32_t;
using s32 = std::int32_t;
using u64 = std::uint64_t;
using s64 = std::int64_t;
using f32 = float;
using f64 = double;
using f32c = ZubComplex32f;
using s32c = ZubComplex32s;

/// The type of every count, offset and step inside the library.
using Index = std::int64_t;

/// sizeof as a signed number, so that it mixes with negative steps.
template <class T>
inline constexpr int bytesOf = sizeof(T);
template <class T>
inline constexpr int bitsOf = 8 * sizeof(T);

template <class T>
inline constexpr T lowestOf = std::numeric_limits<T>::lowest();
template <class T>
inline constexpr T highestOf = std::numeric_limits<T>::max();

template <class T, class... Choices>
inline constexpr bool isOneOf = (std::is_same_v<T, Choices> || ...);
template <class T>
inline constexpr bool isFloat = std::is_floating_point_v<T>;

template <int bytes>
using UnsignedOfSize = std::conditional_t<
    bytes == 1, u8, std::conditional_t<bytes == 2, u16, std::conditional_t<bytes == 4, u32, u64>>>;

/// The type that stands for T in code that only moves bits, so that types of one size share it.
template <class T>
using Bits = UnsignedOfSize<sizeof(T)>;

/// The integer twice as wide as T, with its signedness.
template <class T>
using Wide =
    std::conditional_t<std::is_signed_v<T>, std::make_signed_t<UnsignedOfSize<2 * sizeof(T)>>,
                       UnsignedOfSize<2 * sizeof(T)>>;

/// A caller's image need not be aligned to its elements, so scalar code goes through these two.
template <class T>
ZUB_INLINE T loadElement(const T* address) {
  T value;
  std::memcpy(&value, static_cast<const void*>(address), sizeof(T));
  return value;
}

template <class T>
ZUB_INLINE void storeElement(T* address, std::type_identity_t<T> value) {
  std::memcpy(static_cast<void*>(address), &value, sizeof(T));
}

/// Copies elements between runs that do not overlap. A constant count becomes plain moves.
template <class T>
ZUB_INLINE void copyElements(const T* src, T* dst, Index count) {
  std::memcpy(static_cast<void*>(dst), static_cast<const void*>(src), count * sizeof(T));
}

/// The size of the element that a code names, or 0 for an unknown code.
constexpr int elementBytes(ZubDataType type) {
  switch (type) {
    case zubType8u: return 1;
    case zubType16u:
    case zubType16s: return 2;
    case zubType32f: return 4;
    case zubType64f: return 8;
    default: return 0;
  }
}

/// The code of an element type, or 0 if it has none.
template <class T>
inline constexpr ZubDataType dataTypeOf = isOneOf<T, u8>    ? zubType8u
                                          : isOneOf<T, u16> ? zubType16u
                                          : isOneOf<T, s16> ? zubType16s
                                          : isOneOf<T, f32> ? zubType32f
                                          : isOneOf<T, f64> ? zubType64f
                                                            : ZubDataType{0};

}  // namespace zub
