// The nearest-neighbour kernels, which depend on the size of a pixel only.
#pragma once

#include "warp/affine/walker.hpp"

namespace zub::warp {

/// Copies whole source pixels of `pixelBytes` bytes. The index of a coordinate is the position
/// plus one half (the run's bias), truncated toward zero: floor(s + 0.5) for s at or above -0.5.
/// It is clamped to the source in double first, which leaves every index of the inner region as
/// it is and takes a position however far beyond an edge to that edge.
template <int pixelBytes, int chainCount>
class NearestSampler {
 public:
  static constexpr int innerChains = chainCount, edgeChains = chainCount;
  static constexpr f64 runBias = 0.5;

  explicit NearestSampler(const TileJob& job)
      : src_(job.src),
        srcStep_(job.srcStep),
        lastX_(_mm_set1_pd(job.srcLastX)),
        lastY_(_mm_set1_pd(job.srcLastY)) {}

  ZUB_INLINE void inner(const Chunk& chunk, u8* row, Index x) const { copy(chunk, row, x); }
  ZUB_INLINE void edge(const Chunk& chunk, u8* row, Index x) const { copy(chunk, row, x); }

 private:
  ZUB_INLINE void copy(const Chunk& chunk, u8* row, Index x) const {
    Index offsets[4];
    unrolled<2>([&](auto half) {
      const __m128d zero = _mm_setzero_pd();
      const __m128d sx = _mm_min_pd(_mm_max_pd(chunk.x[half], zero), lastX_);
      const __m128d sy = _mm_min_pd(_mm_max_pd(chunk.y[half], zero), lastY_);
      const __m128i ix = _mm_cvttpd_epi32(sx), iy = _mm_cvttpd_epi32(sy);
      offsets[2 * half] =
          Index{_mm_cvtsi128_si32(iy)} * srcStep_ + Index{_mm_cvtsi128_si32(ix)} * pixelBytes;
      offsets[2 * half + 1] =
          Index{_mm_extract_epi32(iy, 1)} * srcStep_ + Index{_mm_extract_epi32(ix, 1)} * pixelBytes;
    });
    u8* const to = row + x * pixelBytes;
    for (int i = 0; i < chunk.count; ++i)
      std::memcpy(to + i * pixelBytes, src_ + offsets[i], pixelBytes);
  }

  const u8* src_;
  Index srcStep_;
  __m128d lastX_, lastY_;
};

/// Four running sums for one-channel doubles, two for the rest.
template <class T, int channels>
inline constexpr int nearestChains = isOneOf<T, f64>&& channels == 1 ? 4 : 2;

/// The walk of a border word: the inner region for all sides in memory and for the transparent
/// border, the whole tile for replicate, the outer region for constant.
inline Walk nearestWalkOf(u32 border) {
  if (allSidesInMemory(border) || borderMode(border) == 7) return Walk::inner;
  return borderMode(border) == 1 ? Walk::tile : Walk::outer;
}

/// One kernel over a tile: zubWarnNoIntersection when the inner walk writes nothing, else zubOk.
template <int pixelBytes, int chains>
ZubResult nearestKernel(const TileJob& job, Walk walk) {
  using Sampler = NearestSampler<pixelBytes, chains>;
  const Sampler sampler(job);
  switch (walk) {
    case Walk::inner: return walkTile<Walk::inner>(job, sampler) ? zubOk : zubWarnNoIntersection;
    case Walk::tile: walkTile<Walk::tile>(job, sampler); return zubOk;
    default: walkTile<Walk::outer>(job, sampler); return zubOk;
  }
}

}  // namespace zub::warp
