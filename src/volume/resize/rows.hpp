// The row kernels of the volume resize: gathers along x through the column tables, blends of
// gathered rows and of slices, and the stores that turn float results into voxels.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/simd.hpp"

namespace zub::volume_rows {

/// How a float result becomes a voxel: the frame rounds, the interior truncates.
template <class T>
T storeFrame(f32 v) {
  if constexpr (std::is_same_v<T, f32>) {
    return v;
  } else {
    constexpr double half = 0.5000001;
    const double r = std::is_signed_v<T> && !(v > 0) ? double(v) - half : double(v) + half;
    const double t = std::trunc(r);
    return T(std::clamp(t, double(lowestOf<T>), double(highestOf<T>)));
  }
}

template <class T>
T storeInterior(f32 v) {
  if constexpr (std::is_same_v<T, f32>) {
    return v;
  } else {
    const f32 t = std::trunc(v);
    return T(std::clamp(t, f32(lowestOf<T>), f32(highestOf<T>)));
  }
}

/// Truncates and saturates a row of floats into the interior of a destination row.
template <class T>
void storeInteriorRow(T* out, const f32* values, Index n) {
  Index i = 0;
  if constexpr (!std::is_same_v<T, f32>) {
    constexpr int lanes = lanesOf<T>;
    for (; i + lanes <= n; i += lanes) {
      Vecs<s32, lanes / 4> whole;
      for (int k = 0; k < lanes / 4; ++k) whole[k] = truncateToInt(load(values + i + 4 * k));
      store(out + i, narrowSaturated<T>(whole));
    }
  }
  for (; i < n; ++i) out[i] = storeInterior<T>(values[i]);
}

/// The 8u linear gather along x over the interior columns. For each group of four outputs,
/// `base` names the first tap column and `shuffle` widens the four tap pairs out of one 16-byte
/// load at that column; a base of -1 marks a group whose pairs lie further apart, or whose load
/// would pass the end of the row. `weights` holds (16384 - w, w) for each column.
struct Gather8u {
  s32* base = nullptr;
  u8* shuffle = nullptr;
  s16* weights = nullptr;
  Index count = 0;
};

inline void buildGather8u(Gather8u& g, const s32* index, const s32* q14, Index width) {
  for (Index i = 0; i < g.count; ++i) {
    g.weights[2 * i] = s16(16384 - q14[i]);
    g.weights[2 * i + 1] = s16(q14[i]);
  }
  for (Index group = 0; 4 * group < g.count; ++group) {
    const Index first = 4 * group, base = index[first];
    bool fits = first + 4 <= g.count && base + 16 <= width;
    u8* mask = g.shuffle + 16 * group;
    for (Index k = 0; k < 4; ++k) {
      const Index at = first + k < g.count ? index[first + k] - base : 0;
      fits = fits && at >= 0 && at + 1 < 16;
      const u8 zero = 0x80;
      mask[4 * k] = u8(at & 15);
      mask[4 * k + 1] = zero;
      mask[4 * k + 2] = u8((at + 1) & 15);
      mask[4 * k + 3] = zero;
    }
    g.base[group] = fits ? s32(base) : -1;
  }
}

/// One source row along x in 1/64 units: (p[c] (16384 - w) + p[c + 1] w + 128) >> 8, the pairs
/// gathered by pshufb and weighted by pmaddwd.
inline void gatherRow8u(u16* out, const u8* row, const s32* index, const Gather8u& g) {
  const __m128i round = _mm_set1_epi32(128);
  const auto sums = [&](Index group, Index i) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + g.base[group]));
    const __m128i pairs = _mm_shuffle_epi8(
        bytes, _mm_load_si128(reinterpret_cast<const __m128i*>(g.shuffle + 16 * group)));
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(g.weights + 2 * i));
    return _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(pairs, w), round), 8);
  };
  for (Index group = 0, i = 0; i < g.count; ++group, i += 4) {
    if (i + 8 <= g.count && g.base[group] >= 0 && g.base[group + 1] >= 0) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                       _mm_packs_epi32(sums(group, i), sums(group + 1, i + 4)));
      ++group;
      i += 4;
      continue;
    }
    if (g.base[group] >= 0) {
      const __m128i sum = sums(group, i);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packs_epi32(sum, sum));
      continue;
    }
    for (Index k = i; k < std::min(i + 4, g.count); ++k) {
      const u8* p = row + index[k];
      out[k] = u16((p[0] * g.weights[2 * k] + p[1] * g.weights[2 * k + 1] + 128) >> 8);
    }
  }
}

/// (a (16384 - f) + b f) over a run of 16-bit values, rounded half up: to 1/64 units from 1/64
/// units (`u16`), or to bytes. Both inputs lie within 0 to 16320 and the weights within 0 to
/// 16384, so pmaddwd forms each sum exactly in 31 bits.
template <class Out>
void blendRows8u(Out* out, const u16* a, const u16* b, s32 f, Index n) {
  constexpr bool bytes = std::is_same_v<Out, u8>;
  constexpr int shift = bytes ? 20 : 14;
  const __m128i w = _mm_set1_epi32(s32(u32(f) << 16 | u32(16384 - f)));
  const __m128i half = _mm_set1_epi32(1 << (shift - 1));
  const auto words = [&](Index at) {
    const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + at));
    const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + at));
    const auto blend = [&](__m128i pairs) {
      return _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(pairs, w), half), shift);
    };
    return _mm_packs_epi32(blend(_mm_unpacklo_epi16(va, vb)), blend(_mm_unpackhi_epi16(va, vb)));
  };
  Index i = 0;
  if constexpr (bytes)
    for (; i + 16 <= n; i += 16)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                       _mm_packus_epi16(words(i), words(i + 8)));
  for (; i + 8 <= n; i += 8) {
    if constexpr (bytes)
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(words(i), words(i)));
    else
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), words(i));
  }
  for (; i < n; ++i) {
    const s32 v = (a[i] * (16384 - f) + b[i] * f + (1 << (shift - 1))) >> shift;
    out[i] = Out(bytes ? std::min(v, 255) : v);
  }
}

/// Row blend u + (l - u) * t, as subtract, multiply, add.
inline void lerpRow(f32* out, const f32* u, const f32* l, f32 t, Index n) {
  const Vec<f32> weight = splat<f32>(t);
  Index i = 0;
  for (; i + 4 <= n; i += 4) {
    const Vec<f32> a = load(u + i);
    store(out + i, (load(l + i) - a) * weight + a);
  }
  for (; i < n; ++i) out[i] = (l[i] - u[i]) * t + u[i];
}

/// Linear gather along a float row: each output loads its pair of neighbours with one 8-byte
/// load. Every index lies in [0, width - 2].
inline void gatherLerpRow(f32* out, const f32* row, const s32* index, const f32* frac, Index n) {
  Index i = 0;
  for (; i + 4 <= n; i += 4) {
    const auto pair = [&](__m128 v, int k, bool high) {
      const auto* at = reinterpret_cast<const __m64*>(row + index[i + k]);
      return high ? _mm_loadh_pi(v, at) : _mm_loadl_pi(v, at);
    };
    const __m128 p01 = pair(pair(_mm_setzero_ps(), 0, false), 1, true);
    const __m128 p23 = pair(pair(_mm_setzero_ps(), 2, false), 3, true);
    const Vec<f32> a = _mm_shuffle_ps(p01, p23, _MM_SHUFFLE(2, 0, 2, 0));
    const Vec<f32> b = _mm_shuffle_ps(p01, p23, _MM_SHUFFLE(3, 1, 3, 1));
    store(out + i, (b - a) * load(frac + i) + a);
  }
  for (; i < n; ++i) {
    const f32 a = row[index[i]], b = row[index[i] + 1];
    out[i] = (b - a) * frac[i] + a;
  }
}

/// Linear gather along a 16-bit row: each output loads its pair of neighbours with one 4-byte
/// load and widens both exactly to float. Every index lies in [0, width - 2].
template <class T>
void gatherLerpRow16(f32* out, const T* row, const s32* index, const f32* frac, Index n) {
  const auto pair = [&](Index i) {
    s32 bits;
    std::memcpy(&bits, row + index[i], 4);
    return _mm_cvtsi32_si128(bits);
  };
  Index i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i v = _mm_unpacklo_epi64(_mm_unpacklo_epi32(pair(i), pair(i + 1)),
                                         _mm_unpacklo_epi32(pair(i + 2), pair(i + 3)));
    __m128i lo, hi;
    if constexpr (std::is_signed_v<T>) {
      lo = _mm_srai_epi32(_mm_slli_epi32(v, 16), 16);
      hi = _mm_srai_epi32(v, 16);
    } else {
      lo = _mm_and_si128(v, _mm_set1_epi32(0xFFFF));
      hi = _mm_srli_epi32(v, 16);
    }
    const Vec<f32> a = _mm_cvtepi32_ps(lo), b = _mm_cvtepi32_ps(hi);
    store(out + i, (b - a) * load(frac + i) + a);
  }
  for (; i < n; ++i) {
    const f32 a = f32(row[index[i]]), b = f32(row[index[i] + 1]);
    out[i] = (b - a) * frac[i] + a;
  }
}

/// Asks for a source row two rows ahead of the one being gathered, so that its lines arrive
/// while the current row is computed.
template <class T>
void prefetchRow(const T* row, Index width) {
  for (Index i = 0; i < width; i += 64 / Index(sizeof(T)))
    _mm_prefetch(reinterpret_cast<const char*>(row + i), _MM_HINT_T0);
}

/// Four consecutive voxels as floats.
template <class T>
Vec<f32> loadFour(const T* p) {
  if constexpr (std::is_same_v<T, f32>) {
    return _mm_loadu_ps(p);
  } else if constexpr (std::is_same_v<T, u8>) {
    s32 bytes;
    std::memcpy(&bytes, p, 4);
    return _mm_cvtepi32_ps(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(bytes)));
  } else {
    const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    return _mm_cvtepi32_ps(std::is_signed_v<T> ? _mm_cvtepi16_epi32(v) : _mm_cvtepu16_epi32(v));
  }
}

/// Cubic gather along a row: (p0 w0 + p1 w1) + (p2 w2 + p3 w3) over the taps index - 1 to
/// index + 2, which all lie inside the row.
template <class T>
void gatherCubicRow(f32* out, const T* row, const s32* index, const f32* weights, Index n) {
  Index i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128 m[4];
    for (int k = 0; k < 4; ++k)
      m[k] = (loadFour(row + index[i + k] - 1) * load(weights + 4 * (i + k))).raw;
    _mm_storeu_ps(out + i, _mm_hadd_ps(_mm_hadd_ps(m[0], m[1]), _mm_hadd_ps(m[2], m[3])));
  }
  for (; i < n; ++i) {
    const T* p = row + index[i] - 1;
    const f32* w = weights + 4 * i;
    out[i] = (f32(p[0]) * w[0] + f32(p[1]) * w[1]) + (f32(p[2]) * w[2] + f32(p[3]) * w[3]);
  }
}

}  // namespace zub::volume_rows
