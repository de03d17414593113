// The few vector operations that the row passes need beyond the core's.
#pragma once

#include "core/simd.hpp"

namespace zub::resize {

/// Eight bytes from each of two places.
template <class T>
ZUB_INLINE Vec<T> loadHalves(const T* low, const T* high) {
  const Vec<f32> first = bitCast<f32>(loadFirst<lanesOf<T> / 2>(low));
  return bitCast<T>(Vec<f32>(_mm_loadh_pi(first, reinterpret_cast<const __m64*>(high))));
}

/// a[i], a[j], b[i], b[j].
template <int i, int j, class T>
ZUB_INLINE Vec<T> twoOfEach(Vec<T> a, Vec<T> b) {
  static_assert(sizeof(T) == 4);
  constexpr int order = _MM_SHUFFLE(j, i, j, i);
  return bitCast<T>(Vec<f32>(_mm_shuffle_ps(bitCast<f32>(a), bitCast<f32>(b), order)));
}

ZUB_INLINE Vec<f32> lowHalves(Vec<f32> a, Vec<f32> b) { return twoOfEach<0, 1>(a, b); }
ZUB_INLINE Vec<f32> highHalves(Vec<f32> a, Vec<f32> b) { return twoOfEach<2, 3>(a, b); }

/// a0 + a1, a2 + a3, b0 + b1, b2 + b3. Two shuffles are faster than the instruction for it.
template <class T>
ZUB_INLINE Vec<T> pairSums(Vec<T> a, Vec<T> b) {
  return twoOfEach<0, 2>(a, b) + twoOfEach<1, 3>(a, b);
}

/// The sum of the lanes of each of four vectors, as (v0 + v1) + (v2 + v3).
template <class T>
ZUB_INLINE Vec<T> laneSums(const Vec<T>* v) {
  return pairSums(pairSums(v[0], v[1]), pairSums(v[2], v[3]));
}

/// (a * b + 2^14) >> 15.
ZUB_INLINE Vec<s16> mulRounded(Vec<s16> a, Vec<s16> b) { return _mm_mulhrs_epi16(a, b); }

}  // namespace zub::resize
