// The nearest-neighbour kernels, which depend on the size of a pixel only.
#pragma once

#include <bit>
#include <cstring>

#include "warp/affine/walker.hpp"

namespace zub::warp {

/// Copies whole source pixels of `pixelBytes` bytes. The index of a coordinate is the position
/// plus one half (the run's bias), truncated toward zero: floor(s + 0.5) for s at or above -0.5.
/// It is clamped to the source in double first, which leaves every index of the inner region as
/// it is and takes a position however far beyond an edge to that edge.
template <int pixelBytes, int chainCount, bool narrowStep>
class NearestSampler {
 public:
  static constexpr int innerChains = chainCount, edgeChains = chainCount;
  static constexpr f64 runBias = 0.5;

  explicit NearestSampler(const TileJob& job)
      : src_(job.src),
        srcStep_(job.srcStep),
        lastX_(_mm_set1_pd(job.srcLastX)),
        lastY_(_mm_set1_pd(job.srcLastY)),
        step32_(_mm_set1_epi64x(job.srcStep)),
        lastColumn_(_mm_set1_epi32(job.srcLastX)) {}

  ZUB_INLINE void inner(const Chunk& chunk, u8* row, Index x) const { copy(chunk, row, x); }
  ZUB_INLINE void edge(const Chunk& chunk, u8* row, Index x) const { copy(chunk, row, x); }

 private:
  ZUB_INLINE void copy(const Chunk& chunk, u8* row, Index x) const {
    // Locals, since a store of bytes could alias the members.
    const u8* const src = src_;
    Index offsets[4];
    const __m128d zero = _mm_setzero_pd();
    const auto indices = [&](const Vec<f64>* lanes, __m128d last) {
      const __m128i low = _mm_cvttpd_epi32(_mm_min_pd(_mm_max_pd(lanes[0], zero), last));
      const __m128i high = _mm_cvttpd_epi32(_mm_min_pd(_mm_max_pd(lanes[1], zero), last));
      return _mm_unpacklo_epi64(low, high);
    };
    const __m128i ix = indices(chunk.x, lastX_), iy = indices(chunk.y, lastY_);
    if constexpr (narrowStep) {
      // Products of 32-bit lanes: rows 0 and 2, then 1 and 3. A row's bytes fit in 31 bits.
      const __m128i columns = _mm_mullo_epi32(ix, _mm_set1_epi32(pixelBytes));
      const __m128i even = _mm_add_epi64(_mm_mul_epi32(iy, step32_),
                                         _mm_and_si128(columns, _mm_set1_epi64x(0xFFFFFFFF)));
      const __m128i odd = _mm_add_epi64(_mm_mul_epi32(_mm_srli_epi64(iy, 32), step32_),
                                        _mm_srli_epi64(columns, 32));
      offsets[0] = _mm_cvtsi128_si64(even);
      offsets[1] = _mm_cvtsi128_si64(odd);
      offsets[2] = _mm_extract_epi64(even, 1);
      offsets[3] = _mm_extract_epi64(odd, 1);
    } else {
      const Index step = srcStep_;
      offsets[0] = Index{_mm_cvtsi128_si32(iy)} * step + Index{_mm_cvtsi128_si32(ix)} * pixelBytes;
      offsets[1] =
          Index{_mm_extract_epi32(iy, 1)} * step + Index{_mm_extract_epi32(ix, 1)} * pixelBytes;
      offsets[2] =
          Index{_mm_extract_epi32(iy, 2)} * step + Index{_mm_extract_epi32(ix, 2)} * pixelBytes;
      offsets[3] =
          Index{_mm_extract_epi32(iy, 3)} * step + Index{_mm_extract_epi32(ix, 3)} * pixelBytes;
    }
    u8* const to = row + x * pixelBytes;
    if (chunk.count == 4) {
      copyFour(src, offsets, to, ix);
    } else {
      for (int i = 0; i < chunk.count; ++i)
        std::memcpy(to + i * pixelBytes, src + offsets[i], pixelBytes);
    }
  }

  /// Four pixels, each loaded and stored whole, so that no store is read back. One or two bytes
  /// a pixel are gathered into one store. A pixel of three, six, twelve or 24 bytes moves as the
  /// power of two above it, which reaches into the next pixel of its source row and is overwritten
  /// by the next pixel in the destination; where a source pixel is the last of its row, or for the
  /// last of the four, it moves as it is.
  ZUB_INLINE void copyFour(const u8* src, const Index (&offsets)[4], u8* to, __m128i ix) const {
    if constexpr (pixelBytes <= 2) {
      using Pixel = UnsignedOfSize<pixelBytes>;
      using Four = UnsignedOfSize<4 * pixelBytes>;
      Four four = 0;
      unrolled<4>([&](auto i) {
        four |= Four(loadElement(reinterpret_cast<const Pixel*>(src + offsets[i])))
                << (8 * pixelBytes * i);
      });
      storeElement(reinterpret_cast<Four*>(to), four);
    } else if constexpr (std::has_single_bit(unsigned(pixelBytes))) {
      unrolled<4>([&](auto i) { std::memcpy(to + i * pixelBytes, src + offsets[i], pixelBytes); });
    } else {
      constexpr int wide = int(std::bit_ceil(unsigned(pixelBytes)));
      if (_mm_movemask_ps(_mm_castsi128_ps(_mm_cmplt_epi32(ix, lastColumn_))) == 0xF) {
        unrolled<3>([&](auto i) { std::memcpy(to + i * pixelBytes, src + offsets[i], wide); });
      } else {
        unrolled<3>(
            [&](auto i) { std::memcpy(to + i * pixelBytes, src + offsets[i], pixelBytes); });
      }
      std::memcpy(to + 3 * pixelBytes, src + offsets[3], pixelBytes);
    }
  }

  const u8* src_;
  Index srcStep_;
  __m128d lastX_, lastY_;
  __m128i step32_;  ///< The step in the low half of each 64-bit lane, when it fits.
  __m128i lastColumn_;
};

/// Four running sums for one-channel doubles, two for the rest.
template <class T, int channels>
inline constexpr int nearestChains = (isOneOf<T, f64> && channels == 1) ? 4 : 2;

/// The walk of a border word: the inner region for all sides in memory and for the transparent
/// border, the whole tile for replicate, the outer region for constant.
inline Walk nearestWalkOf(u32 border) {
  if (allSidesInMemory(border) || borderMode(border) == 7) return Walk::inner;
  return borderMode(border) == 1 ? Walk::tile : Walk::outer;
}

/// One kernel over a tile: zubWarnNoIntersection when the inner walk writes nothing, else zubOk.
template <int pixelBytes, int chains, bool narrowStep, class Coords>
ZubResult nearestKernelFor(const TileJob& job, Walk walk) {
  using Sampler = NearestSampler<pixelBytes, chains, narrowStep>;
  const Sampler sampler(job);
  switch (walk) {
    case Walk::inner:
      return walkTile<Walk::inner, Coords>(job, sampler) ? zubOk : zubWarnNoIntersection;
    case Walk::tile: walkTile<Walk::tile, Coords>(job, sampler); return zubOk;
    default: walkTile<Walk::outer, Coords>(job, sampler); return zubOk;
  }
}

/// The offsets of rows take 32-bit products when the source step and a row's bytes fit, else
/// 64-bit ones; the pixels are the same.
template <int pixelBytes, int chains, class Coords = AffineSums<>>
ZubResult nearestKernel(const TileJob& job, Walk walk) {
  if (job.srcStep >= -0x7FFFFFFF && job.srcStep <= 0x7FFFFFFF &&
      (Index{job.srcLastX} + 1) * pixelBytes <= 0x7FFFFFFF)
    return nearestKernelFor<pixelBytes, chains, true, Coords>(job, walk);
  return nearestKernelFor<pixelBytes, chains, false, Coords>(job, walk);
}

}  // namespace zub::warp
