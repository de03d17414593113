// Four complex values in two registers: the value type of every butterfly.
#pragma once

#include "core/simd.hpp"

namespace zub::fourier {

inline constexpr int quadLanes = 4;
inline constexpr int quadFloats = 2 * quadLanes;

struct Quad {
  Vec<f32> re, im;
};

ZUB_INLINE Quad operator+(Quad a, Quad b) { return {a.re + b.re, a.im + b.im}; }
ZUB_INLINE Quad operator-(Quad a, Quad b) { return {a.re - b.re, a.im - b.im}; }
ZUB_INLINE Quad operator*(Quad a, Vec<f32> factor) { return {a.re * factor, a.im * factor}; }
ZUB_INLINE Quad operator*(Quad a, f32 factor) { return a * splat<f32>(factor); }
ZUB_INLINE Quad operator*(Quad a, Quad b) {
  return {a.re * b.re - a.im * b.im, a.im * b.re + a.re * b.im};
}

/// a + i b.
ZUB_INLINE Quad plusI(Quad a, Quad b) { return {a.re - b.im, a.im + b.re}; }
/// a - i b.
ZUB_INLINE Quad minusI(Quad a, Quad b) { return {a.re + b.im, a.im - b.re}; }

ZUB_INLINE Vec<f32> negated(Vec<f32> v) { return v ^ splat<f32>(-0.0f); }
ZUB_INLINE Quad conjugate(Quad a) { return {a.re, negated(a.im)}; }
ZUB_INLINE Quad reversed(Quad a) { return {shuffle<3, 2, 1, 0>(a.re), shuffle<3, 2, 1, 0>(a.im)}; }
ZUB_INLINE Quad splatQuad(f32c value) { return {splat<f32>(value.re), splat<f32>(value.im)}; }

/// The split layout: four real parts, then four imaginary parts.
ZUB_INLINE Quad loadSplit(const f32* src) { return {load(src), load(src + quadLanes)}; }
ZUB_INLINE void storeSplit(f32* dst, Quad a) { store(dst, Vecs<f32, 2>{a.re, a.im}); }

/// The first `count` of four complex values, each of two floats, and zeros after them; a count
/// below 1 moves nothing. Whole loads and stores where they fit, since a partial one costs a call.
ZUB_INLINE Vecs<f32, 2> loadPairs(const f32* src, Index count) {
  if (count >= quadLanes) return loadVecs<2>(src);
  if (count >= 2) return {load(src), count == 2 ? zeros<f32>() : loadFirst<2>(src + quadLanes)};
  return {count == 1 ? loadFirst<2>(src) : zeros<f32>(), zeros<f32>()};
}

ZUB_INLINE void storePairs(f32* dst, Vecs<f32, 2> run, Index count) {
  if (count >= quadLanes) return store(dst, run);
  if (count < 2) {
    if (count == 1) storeFirst<2>(dst, run[0]);
    return;
  }
  store(dst, run[0]);
  if (count == 3) storeFirst<2>(dst + quadLanes, run[1]);
}

/// The interleaved layout of f32c. `count` is a number of complex values, or Whole.
template <class Count = Whole>
ZUB_INLINE Quad loadInterleaved(const f32* src, Count count = {}) {
  Vecs<f32, 2> run;
  if constexpr (std::is_same_v<Count, Whole>)
    run = loadVecs<2>(src);
  else
    run = loadPairs(src, count);
  return {_mm_shuffle_ps(run[0], run[1], _MM_SHUFFLE(2, 0, 2, 0)),
          _mm_shuffle_ps(run[0], run[1], _MM_SHUFFLE(3, 1, 3, 1))};
}

template <class Count = Whole>
ZUB_INLINE void storeInterleaved(f32* dst, Quad a, Count count = {}) {
  const Vecs<f32, 2> run = interleave(Vecs<f32, 2>{a.re, a.im});
  if constexpr (std::is_same_v<Count, Whole>)
    store(dst, run);
  else
    storePairs(dst, run, count);
}

/// The same for a loop that is too large to be compiled a second time for its tail.
ZUB_INLINE Quad loadUpTo(const f32* src, Index count) {
  if (count >= quadLanes) [[likely]]
    return loadInterleaved(src);
  return loadInterleaved(src, count);
}

ZUB_INLINE void storeUpTo(f32* dst, Quad a, Index count) {
  if (count >= quadLanes) [[likely]]
    storeInterleaved(dst, a);
  else
    storeInterleaved(dst, a, count);
}

inline f32c* asComplex(f32* floats) { return reinterpret_cast<f32c*>(floats); }
inline const f32c* asComplex(const f32* floats) { return reinterpret_cast<const f32c*>(floats); }
inline f32* asFloats(f32c* values) { return reinterpret_cast<f32*>(values); }
inline const f32* asFloats(const f32c* values) { return reinterpret_cast<const f32*>(values); }

}  // namespace zub::fourier
