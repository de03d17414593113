// The vector forms of the volume filter kernels. Each pass over the taps computes a group of
// adjacent outputs of a row, held in registers; a row's last outputs run the same code on partial
// loads. The values are those of the plain kernels in kernels.hpp, which serve the cases without
// a vector form.
#pragma once

#include <cstring>

#include "core/simd.hpp"
#include "filter/rank/median_networks.hpp"
#include "volume/filter/kernels.hpp"

namespace zub {

/// The byte offset of every tap from the first voxel of its window, in tap order.
struct TapOffsets {
  const Index* offsets;
  Index count;

  /// Writes the table at `table`, which has room for one offset a tap.
  template <class T>
  static TapOffsets build(Volume<const T> window, VolSize kernel, Index* table) {
    Index t = 0;
    for (Index l = 0; l < kernel.depth; ++l)
      for (Index j = 0; j < kernel.height; ++j)
        for (Index i = 0; i < kernel.width; ++i)
          table[t++] = l * window.planeStep + j * window.rowStep + i * Index(sizeof(T));
    return {table, t};
  }
};

template <class T>
ZUB_INLINE const T* tapAt(const T* first, Index offset) {
  return advanceBytes(first, offset);
}

/// Lanes of a partial group that a vector holds, 0 to its lane count.
template <int lanes>
ZUB_INLINE Index lanesIn(Index count, int vector) {
  return std::clamp<Index>(count - Index{vector} * lanes, 0, lanes);
}

/// Stores the first `count` lanes of `v`, whole where `count` covers them all.
template <bool whole, class T>
ZUB_INLINE void storeLanes(T* out, Vec<T> v, Index count) {
  if (whole || count >= lanesOf<T>)
    store(out, v);
  else if (count > 0)
    store(out, v, count);
}

/// The first `count` of `lanes` elements at `p` as a vector of U, whole where `count` covers
/// them all.
template <class U, int lanes, class T>
ZUB_INLINE Vec<U> loadLanes(const T* p, Index count) {
  return count >= lanes ? loadAs<U>(p) : loadAs<U>(p, count);
}

/// Rounds s32 lanes of values already within T's range and stores `count` of them.
template <bool whole, class T, int vectors>
ZUB_INLINE void storeRounded(T* out, const Vec<s32> (&sums)[vectors], Index count) {
  if constexpr (sizeof(T) == 1) {
    static_assert(vectors == 4);
    const Vec<u8> bytes = narrowSaturated<u8>(narrowSaturated<s16>(sums[0], sums[1]),
                                              narrowSaturated<s16>(sums[2], sums[3]));
    storeLanes<whole>(out, bytes, count);
  } else {
    for (int v = 0; v < vectors; v += 2)
      storeLanes<whole>(out + 8 * (v / 2), narrowSaturated<T>(sums[v], sums[v + 1]),
                        lanesIn<8>(count, v / 2));
  }
}

template <class T>
ZUB_INLINE Vec<f32> clampTo(Vec<f32> v) {
  // max() takes its second operand for a NaN, which thus becomes T's lowest.
  return _mm_min_ps(_mm_max_ps(v.raw, splat<f32>(f32(lowestOf<T>)).raw),
                    splat<f32>(f32(highestOf<T>)).raw);
}
template <class T>
ZUB_INLINE Vec<f64> clampTo(Vec<f64> v) {
  return _mm_min_pd(_mm_max_pd(v.raw, splat<f64>(f64(lowestOf<T>)).raw),
                    splat<f64>(f64(highestOf<T>)).raw);
}

/// Outputs of the wide and the narrow group of single-precision taps: enough independent sums to
/// hide the latency of an addition, and no more than the registers hold.
inline constexpr int floatTapOutputs = 48, floatTapNarrow = 16;

/// Single-precision taps, broadcast once a call where the kernel is small enough.
struct FloatTaps {
  static constexpr Index tabled = 256;
  alignas(16) f32 table[tabled][4];
  const u8* raw;
  bool isTabled;

  FloatTaps(const u8* raw, Index count) : raw(raw), isTabled(count <= tabled) {
    if (isTabled)
      for (Index t = 0; t < count; ++t) {
        f32 tap;
        std::memcpy(&tap, raw + 4 * t, 4);
        for (f32& lane : table[t]) lane = tap;
      }
  }
};

/// `outputs` outputs of single-precision taps, added in tap order, for any data type but 64f. A
/// group that is not `whole` has `count` outputs. The taps run in rows of `width` adjacent ones,
/// the kernel's width or 1.
template <bool whole, int outputs, bool tabled, int width, class T>
ZUB_INLINE void floatTapGroup(const T* first, TapOffsets taps, const FloatTaps& weights, T* out,
                              Index count) {
  constexpr int vectors = outputs / 4;
  Vec<f32> sums[vectors];
  for (auto& sum : sums) sum = splat<f32>(0.0f);
  for (Index t = 0; t < taps.count; t += width) {
    const T* row = tapAt(first, taps.offsets[t]);
    unrolled<width>([&](auto i) {
      Vec<f32> weight;
      if constexpr (tabled) {
        weight = Vec<f32>(_mm_load_ps(weights.table[t + i]));
      } else {
        f32 tap;
        std::memcpy(&tap, weights.raw + 4 * (t + i), 4);
        weight = splat<f32>(tap);
      }
      const T* p = row + i;
      unrolled<vectors>([&](auto v) {
        if constexpr (whole)
          sums[v] += loadAs<f32>(p + 4 * v) * weight;
        else if (lanesIn<4>(count, v) > 0)
          sums[v] += loadLanes<f32, 4>(p + 4 * v, lanesIn<4>(count, v)) * weight;
      });
    });
  }
  if constexpr (std::is_same_v<T, f32>) {
    unrolled<vectors>(
        [&](auto v) { storeLanes<whole>(out + 4 * v, sums[v], lanesIn<4>(count, v)); });
  } else {
    unrolled<vectors / 4>([&](auto q) {
      Vec<s32> rounded[4];
      unrolled<4>([&](auto v) { rounded[v] = roundToInt(clampTo<T>(sums[4 * q + v])); });
      const Index inThis = lanesIn<16>(count, q);
      if (whole || inThis > 0) storeRounded<whole, T>(out + 16 * q, rounded, inThis);
    });
  }
}

/// 16 outputs of double taps on 64f data, added in tap order.
template <bool whole>
ZUB_INLINE void doubleTapGroup(const f64* first, TapOffsets taps, const u8* weights, f64* out,
                               Index count) {
  constexpr int vectors = 8;
  Vec<f64> sums[vectors];
  for (auto& sum : sums) sum = splat<f64>(0.0);
  for (Index t = 0; t < taps.count; ++t) {
    f64 tap;
    std::memcpy(&tap, weights + 8 * t, 8);
    const Vec<f64> weight = splat<f64>(tap);
    const f64* p = tapAt(first, taps.offsets[t]);
    unrolled<vectors>([&](auto v) {
      if constexpr (whole)
        sums[v] += load(p + 2 * v) * weight;
      else if (lanesIn<2>(count, v) > 0)
        sums[v] += loadLanes<f64, 2>(p + 2 * v, lanesIn<2>(count, v)) * weight;
    });
  }
  unrolled<vectors>([&](auto v) { storeLanes<whole>(out + 2 * v, sums[v], lanesIn<2>(count, v)); });
}

/// 16 outputs of 16-bit taps on 16u data whose sums stay within s32, one 32-bit product a tap.
template <bool whole>
ZUB_INLINE void wideTapGroup(const u16* first, TapOffsets taps, const u8* weights, u16* out,
                             Index count, const IntegerTaps<u16, s32>& finish) {
  Vec<s32> sums[4];
  for (auto& sum : sums) sum = splat<s32>(0);
  for (Index t = 0; t < taps.count; ++t) {
    s16 tap;
    std::memcpy(&tap, weights + 2 * t, 2);
    const Vec<s32> weight = splat<s32>(tap);
    const u16* p = tapAt(first, taps.offsets[t]);
    unrolled<4>([&](auto v) {
      if constexpr (whole)
        sums[v] += Vec<s32>(_mm_mullo_epi32(loadAs<s32>(p + 4 * v).raw, weight.raw));
      else if (lanesIn<4>(count, v) > 0)
        sums[v] += Vec<s32>(
            _mm_mullo_epi32(loadLanes<s32, 4>(p + 4 * v, lanesIn<4>(count, v)).raw, weight.raw));
    });
  }
  Vec<s32> rounded[4];
  unrolled<4>([&](auto v) {
    const Vecs<f64, 2> wide = toDouble(sums[v]);
    const Vec<f64> reciprocal = splat<f64>(finish.reciprocal64);
    rounded[v] = roundToInt(clampTo<u16>(wide[0] * reciprocal), clampTo<u16>(wide[1] * reciprocal));
  });
  storeRounded<whole, u16>(out, rounded, count);
}

/// Adds to 16 sums the products of 16-bit taps on 8u or 16s data, whose sums stay within s32:
/// pairs of taps in one multiply-add. `pairs` holds each pair's taps, the even one low, as one
/// 32-bit word.
template <bool whole, class T>
ZUB_INLINE void addPairSums(Vec<s32> (&sums)[4], const T* first, TapOffsets taps, const s32* pairs,
                            Index count) {
  for (Index t = 0; t < taps.count; t += 2) {
    const Vec<s16> weight = bitCast<s16>(splat<s32>(pairs[t / 2]));
    const T* p0 = tapAt(first, taps.offsets[t]);
    // An odd last tap pairs with itself under a weight of 0.
    const T* p1 = t + 1 < taps.count ? tapAt(first, taps.offsets[t + 1]) : p0;
    unrolled<2>([&](auto half) {
      Vec<s16> a, b;
      if constexpr (whole) {
        a = loadAs<s16>(p0 + 8 * half);
        b = loadAs<s16>(p1 + 8 * half);
      } else {
        const Index lanes = lanesIn<8>(count, half);
        if (lanes == 0) return;
        a = loadLanes<s16, 8>(p0 + 8 * half, lanes);
        b = loadLanes<s16, 8>(p1 + 8 * half, lanes);
      }
      sums[2 * half] += mulAddPairs(_mm_unpacklo_epi16(a.raw, b.raw), weight);
      sums[2 * half + 1] += mulAddPairs(_mm_unpackhi_epi16(a.raw, b.raw), weight);
    });
  }
}

/// The taps of a list, two to a 32-bit word, the even one low; an odd last tap pairs with 0.
template <class Tap>
void pairTaps(const Tap& tapAtIndex, Index count, s32* pairs) {
  for (Index t = 0; t < count; t += 2) {
    const s16 low = s16(tapAtIndex(t)), high = t + 1 < count ? s16(tapAtIndex(t + 1)) : s16(0);
    pairs[t / 2] = s32(u32(u16(low)) | u32(u16(high)) << 16);
  }
}

/// 16 outputs of 16-bit taps on 8u or 16s data whose sums stay within s32.
template <bool whole, class T>
ZUB_INLINE void pairTapGroup(const T* first, TapOffsets taps, const s32* pairs, T* out, Index count,
                             const IntegerTaps<T, s32>& finish) {
  Vec<s32> sums[4];
  for (auto& sum : sums) sum = splat<s32>(0);
  addPairSums<whole>(sums, first, taps, pairs, count);
  Vec<s32> rounded[4];
  unrolled<4>([&](auto v) {
    if (finish.single) {
      rounded[v] = roundToInt(clampTo<T>(toFloat(sums[v]) * splat<f32>(finish.reciprocal32)));
    } else {
      const Vecs<f64, 2> wide = toDouble(sums[v]);
      const Vec<f64> reciprocal = splat<f64>(finish.reciprocal64);
      rounded[v] = roundToInt(clampTo<T>(wide[0] * reciprocal), clampTo<T>(wide[1] * reciprocal));
    }
  });
  storeRounded<whole, T>(out, rounded, count);
}

/// The middle of n window values, one output a lane, by minimum and maximum alone. For integers
/// this is the exchange sort's middle element, and so it is for floats without NaN or zeros,
/// where equal values have equal bits: a group with either returns false and writes nothing.
template <int n, bool whole, class T>
ZUB_INLINE bool medianGroup(const T* first, TapOffsets taps, T* out, Index count) {
  Vec<T> window[n];
#pragma GCC unroll 128
  for (int t = 0; t < n; ++t) {
    const T* p = tapAt(first, taps.offsets[t]);
    if constexpr (whole)
      window[t] = load(p);
    else
      window[t] = load(p, count);
  }
  if constexpr (isFloat<T>) {
    if constexpr (!whole) return false;  // the lanes past the row hold zeros
    const Vec<T> zero = splat<T>(T(0));
    Vec<T> special = zero;
    for (int t = 0; t < n; ++t) {
      if constexpr (std::is_same_v<T, f32>)
        special = _mm_or_ps(special.raw, _mm_or_ps(_mm_cmpunord_ps(window[t].raw, window[t].raw),
                                                   _mm_cmpeq_ps(window[t].raw, zero.raw)));
      else
        special = _mm_or_pd(special.raw, _mm_or_pd(_mm_cmpunord_pd(window[t].raw, window[t].raw),
                                                   _mm_cmpeq_pd(window[t].raw, zero.raw)));
    }
    if (_mm_movemask_epi8(bitCast<u8>(special).raw) != 0) return false;
  }
  if constexpr (whole)
    store(out, rank::medianOf<n>(window));
  else
    store(out, rank::medianOf<n>(window), count);
  return true;
}

/// The exchange sort's middle element for each output of a group, one at a time. The voxels lie
/// wherever the caller's steps put them, so they are reached by copy.
template <class T>
void medianOneByOne(const T* first, TapOffsets taps, T* out, Index count, T* gathered) {
  for (Index x = 0; x < count; ++x) {
    for (Index t = 0; t < taps.count; ++t)
      gathered[t] = loadElement(tapAt(first + x, taps.offsets[t]));
    storeElement(out + x, middleOf(gathered, taps.count));
  }
}

/// Rows of groups of `wide` outputs, then of twice `narrow` and of `narrow` ones:
/// group.operator()<whole, outputs>(first window voxel, output, count). A row at least `narrow`
/// wide ends with a whole group that overlaps the one before it, as in forEachGroup.
template <int wide, int narrow, class T, class Group>
void forEachGroupOf(Volume<const T> window, Volume<T> dst, VolSize block, const Group& group) {
  for (Index z = 0; z < block.depth; ++z)
    for (Index y = 0; y < block.height; ++y) {
      const T* first = window.voxel(0, y, z);
      T* out = dst.voxel(0, y, z);
      if (block.width < narrow) {
        group.template operator()<false, narrow>(first, out, block.width);
        continue;
      }
      Index x = 0;
      for (; x + wide <= block.width; x += wide)
        group.template operator()<true, wide>(first + x, out + x, Index{wide});
      constexpr int middle = 2 * narrow;
      if constexpr (middle < wide) {
        if (x + middle <= block.width) {
          group.template operator()<true, middle>(first + x, out + x, Index{middle});
          x += middle;
        }
      }
      for (; x + narrow <= block.width; x += narrow)
        group.template operator()<true, narrow>(first + x, out + x, Index{narrow});
      if (x < block.width) {
        x = block.width - narrow;
        group.template operator()<true, narrow>(first + x, out + x, Index{narrow});
      }
    }
}

/// Rows of groups of `width` outputs: group.operator()<whole>(first window voxel, output, count).
/// A row at least one group wide ends with a whole group that overlaps the one before it: the
/// destination never overlaps the source, so outputs computed twice get the same value.
template <int width = 16, class T, class Group>
void forEachGroup(Volume<const T> window, Volume<T> dst, VolSize block, const Group& group) {
  for (Index z = 0; z < block.depth; ++z)
    for (Index y = 0; y < block.height; ++y) {
      const T* first = window.voxel(0, y, z);
      T* out = dst.voxel(0, y, z);
      if (block.width < width) {
        group.template operator()<false>(first, out, block.width);
        continue;
      }
      Index x = 0;
      for (; x + width <= block.width; x += width)
        group.template operator()<true>(first + x, out + x, Index{width});
      if (x < block.width) {
        x = block.width - width;
        group.template operator()<true>(first + x, out + x, Index{width});
      }
    }
}

}  // namespace zub
