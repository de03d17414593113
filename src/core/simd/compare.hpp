// Comparisons and masks. A mask is a vector whose lanes are all ones or all zeros.
#pragma once

#include "core/simd/arithmetic.hpp"

namespace zub {

template <class T>
ZUB_INLINE Vec<T> equal(Vec<T> a, Vec<T> b) {
  if constexpr (isOneOf<T, f32>)
    return _mm_cmpeq_ps(a.raw, b.raw);
  else if constexpr (isOneOf<T, f64>)
    return _mm_cmpeq_pd(a.raw, b.raw);
  else if constexpr (sizeof(T) == 1)
    return _mm_cmpeq_epi8(a.raw, b.raw);
  else if constexpr (sizeof(T) == 2)
    return _mm_cmpeq_epi16(a.raw, b.raw);
  else if constexpr (sizeof(T) == 4)
    return _mm_cmpeq_epi32(a.raw, b.raw);
  else
    return _mm_cmpeq_epi64(a.raw, b.raw);
}

/// The only comparison that a NaN satisfies.
template <class T>
ZUB_INLINE Vec<T> notEqual(Vec<T> a, Vec<T> b) {
  if constexpr (isOneOf<T, f32>)
    return _mm_cmpneq_ps(a.raw, b.raw);
  else if constexpr (isOneOf<T, f64>)
    return _mm_cmpneq_pd(a.raw, b.raw);
  else
    return ~equal(a, b);
}

/// Maps unsigned lanes onto signed ones, or back, in the same order.
template <class T>
ZUB_INLINE auto flipSign(Vec<T> v) {
  using Other = std::conditional_t<std::is_signed_v<T>, Bits<T>, std::make_signed_t<T>>;
  return bitCast<Other>(v ^ splat<T>(T(Bits<T>{1} << (bitsOf<T> - 1))));
}

template <class T>
ZUB_INLINE Vec<T> greater(Vec<T> a, Vec<T> b) {
  if constexpr (isOneOf<T, f32>)
    return _mm_cmpgt_ps(a.raw, b.raw);
  else if constexpr (isOneOf<T, f64>)
    return _mm_cmpgt_pd(a.raw, b.raw);
  else if constexpr (std::is_unsigned_v<T>)
    return bitCast<T>(greater(flipSign(a), flipSign(b)));
  else if constexpr (sizeof(T) == 1)
    return _mm_cmpgt_epi8(a.raw, b.raw);
  else if constexpr (sizeof(T) == 2)
    return _mm_cmpgt_epi16(a.raw, b.raw);
  else if constexpr (sizeof(T) == 4)
    return _mm_cmpgt_epi32(a.raw, b.raw);
  else
    return _mm_cmpgt_epi64(a.raw, b.raw);
}

template <class T>
ZUB_INLINE Vec<T> greaterOrEqual(Vec<T> a, Vec<T> b) {
  if constexpr (isOneOf<T, f32>)
    return _mm_cmpge_ps(a.raw, b.raw);
  else if constexpr (isOneOf<T, f64>)
    return _mm_cmpge_pd(a.raw, b.raw);
  else if constexpr (sizeof(T) <= 4)
    return equal(max(a, b), a);
  else
    return ~greater(b, a);
}

template <class T>
ZUB_INLINE Vec<T> less(Vec<T> a, Vec<T> b) {
  return greater(b, a);
}

template <class T>
ZUB_INLINE Vec<T> lessOrEqual(Vec<T> a, Vec<T> b) {
  return greaterOrEqual(b, a);
}

template <class T>
ZUB_INLINE Vec<T> isNaN(Vec<T> v) {
  if constexpr (isOneOf<T, f32>)
    return _mm_cmpunord_ps(v.raw, v.raw);
  else
    return _mm_cmpunord_pd(v.raw, v.raw);
}

template <class T>
ZUB_INLINE Vec<T> select(Vec<T> mask, Vec<T> ifSet, Vec<T> ifClear) {
  if constexpr (isOneOf<T, f32>)
    return _mm_blendv_ps(ifClear.raw, ifSet.raw, mask.raw);
  else if constexpr (isOneOf<T, f64>)
    return _mm_blendv_pd(ifClear.raw, ifSet.raw, mask.raw);
  else
    return _mm_blendv_epi8(ifClear.raw, ifSet.raw, mask.raw);
}

/// Lane i of `ifSet` where bit i of `lanes` is set, else of `ifClear`: a select whose mask is
/// known when compiling, for lanes of 16 bits or more.
template <unsigned lanes, class T>
ZUB_INLINE Vec<T> selectLanes(Vec<T> ifSet, Vec<T> ifClear) {
  static_assert(sizeof(T) >= 2);
  constexpr int wordsPerLane = int(sizeof(T)) / 2;
  constexpr int words = [] {
    int mask = 0;
    for (int word = 0; word < 8; ++word) mask |= int(lanes >> (word / wordsPerLane) & 1) << word;
    return mask;
  }();
  return bitCast<T>(
      Vec<u16>(_mm_blend_epi16(bitCast<u16>(ifClear).raw, bitCast<u16>(ifSet).raw, words)));
}

/// Bit i is the top bit of lane i.
template <class T>
ZUB_INLINE int laneBits(Vec<T> mask) {
  if constexpr (sizeof(T) == 1)
    return _mm_movemask_epi8(mask.raw);
  else if constexpr (sizeof(T) == 2)
    return _mm_movemask_epi8(_mm_packs_epi16(mask.raw, _mm_setzero_si128()));
  else if constexpr (sizeof(T) == 4)
    return _mm_movemask_ps(bitCast<f32>(mask).raw);
  else
    return _mm_movemask_pd(bitCast<f64>(mask).raw);
}

template <class T>
ZUB_INLINE bool anySet(Vec<T> mask) {
  return laneBits(bitCast<u8>(mask)) != 0;
}

template <class T>
ZUB_INLINE bool allSet(Vec<T> mask) {
  return laneBits(bitCast<u8>(mask)) == 0xFFFF;
}

/// The mask of the first `count` lanes, for 0 to all of them.
template <class T>
ZUB_INLINE Vec<T> firstLanes(Index count) {
  const auto byteIndex = vecOf<s8>(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  return bitCast<T>(less(byteIndex, splat<s8>(s8(count * bytesOf<T>))));
}

/// The mask of every fourth lane: the alpha channel in a vector of whole four-channel pixels.
template <class T>
ZUB_INLINE Vec<T> alphaLanes() {
  static_assert(sizeof(T) <= 4);
  if constexpr (sizeof(T) == 1)
    return bitCast<T>(splat<u32>(0xFFu << 24));
  else if constexpr (sizeof(T) == 2)
    return bitCast<T>(splat<u64>(u64{0xFFFF} << 48));
  else
    return bitCast<T>(vecOf<s32>(0, 0, 0, -1));
}

}  // namespace zub
