// Loads and stores at any address, of whole vectors and of a row's last few elements.
//
// Each takes a count of elements, or Whole. A loop body that is generic in the count therefore
// serves the main loop and the remainder alike: see forEachGroup().
#pragma once

#include "core/simd/vec.hpp"

namespace zub {

/// The count of a full group. Scaling or offsetting it leaves it full.
struct Whole {
  constexpr Whole operator*(Index) const { return {}; }
  constexpr Whole operator-(Index) const { return {}; }
};

/// Reads exactly `bytes` bytes, limited to 0..16; the rest of the vector is zero.
__m128i owniLoadPartial_8u(const void* src, Index bytes);

/// Writes exactly `bytes` bytes, limited to 0..16.
void owniStorePartial_8u(void* dst, __m128i v, Index bytes);

template <class T>
ZUB_INLINE Vec<T> load(const T* src, Whole = {}) {
  return bitCast<T>(Vec<u8>(_mm_loadu_si128(reinterpret_cast<const __m128i_u*>(src))));
}

/// Up to `count` elements, then zeros.
template <class T>
ZUB_INLINE Vec<T> load(const T* src, Index count) {
  return bitCast<T>(Vec<u8>(owniLoadPartial_8u(src, count * bytesOf<T>)));
}

template <class T>
ZUB_INLINE void store(T* dst, Vec<T> v, Whole = {}) {
  _mm_storeu_si128(reinterpret_cast<__m128i_u*>(dst), bitCast<u8>(v).raw);
}

template <class T>
ZUB_INLINE void store(T* dst, Vec<T> v, Index count) {
  owniStorePartial_8u(dst, bitCast<u8>(v).raw, count * bytesOf<T>);
}

/// A fixed number of elements, such as one pixel, then zeros.
template <int count, class T>
ZUB_INLINE Vec<T> loadFirst(const T* src) {
  constexpr int bytes = count * bytesOf<T>;
  const auto* at = reinterpret_cast<const u8*>(src);
  if constexpr (bytes == vectorBytes) {
    return load(src);
  } else if constexpr (std::has_single_bit(u32{bytes})) {
    const auto bits = loadElement(reinterpret_cast<const UnsignedOfSize<bytes>*>(at));
    if constexpr (bytes == 8)
      return bitCast<T>(Vec<u8>(_mm_cvtsi64_si128(s64(bits))));
    else
      return bitCast<T>(Vec<u8>(_mm_cvtsi32_si128(s32(bits))));
  } else {
    constexpr int head = std::bit_floor(u32{bytes});
    const Vec<u8> rest = _mm_slli_si128(loadFirst<bytes - head>(at + head).raw, head);
    return bitCast<T>(loadFirst<head>(at) | rest);
  }
}

template <int count, class T>
ZUB_INLINE void storeFirst(T* dst, Vec<T> v) {
  constexpr int bytes = count * bytesOf<T>;
  auto* at = reinterpret_cast<u8*>(dst);
  if constexpr (bytes == vectorBytes) {
    store(dst, v);
  } else if constexpr (std::has_single_bit(u32{bytes})) {
    using Piece = UnsignedOfSize<bytes>;
    storeElement(reinterpret_cast<Piece*>(at), lane<0>(bitCast<Piece>(v)));
  } else {
    constexpr int head = std::bit_floor(u32{bytes});
    storeFirst<head>(at, bitCast<u8>(v));
    storeFirst<bytes - head>(at + head, Vec<u8>(_mm_srli_si128(bitCast<u8>(v).raw, head)));
  }
}

template <int vectors, class T, class Count = Whole>
ZUB_INLINE Vecs<T, vectors> loadVecs(const T* src, Count count = {}) {
  Vecs<T, vectors> run;
  unrolled<vectors>([&](auto i) { run[i] = load(src + i * lanesOf<T>, count - i * lanesOf<T>); });
  return run;
}

template <class T, int vectors, class Count = Whole>
ZUB_INLINE void store(T* dst, Vecs<T, vectors> run, Count count = {}) {
  unrolled<vectors>([&](auto i) { store(dst + i * lanesOf<T>, run[i], count - i * lanesOf<T>); });
}

/// Calls body(first, Whole) for each full group of `size` items, then body(first, count) for the
/// rest, if there is one.
template <int size, class Body>
[[gnu::always_inline, gnu::flatten]] inline void forEachGroup(Index count, Body body) {
  Index first = 0;
  for (; first <= count - size; first += size) body(first, Whole{});
  if (first < count) body(first, count - first);
}

/// Writes past the cache, to an address that is a multiple of 16. Call storeFence() after the last.
template <class T>
ZUB_INLINE void storeStreaming(T* dst, Vec<T> v) {
  _mm_stream_si128(reinterpret_cast<__m128i*>(dst), bitCast<u8>(v).raw);
}

ZUB_INLINE void storeFence() { _mm_sfence(); }

}  // namespace zub
