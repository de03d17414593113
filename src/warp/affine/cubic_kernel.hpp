// The cubic kernel of a tile on the row walker: the sampler's pixels for each border, over the
// walk that the border asks for. The coordinate source is a parameter, so that other maps than
// the affine one share the pixels.
#pragma once

#include "warp/affine/cubic_sampler.hpp"
#include "warp/affine/walker.hpp"

namespace zub::warp {

/// The walker's sampler: inner pixels four at a time for one channel and two at a time for more,
/// edge pixels one by one. Positions run in two chains along inner runs and in one along edge
/// runs; 64f takes one chain and one pixel at a time throughout.
template <class T, int channels, CubicBorder border>
class CubicRuns {
 public:
  static constexpr int innerChains = isOneOf<T, f64> ? 1 : 2, edgeChains = 1;
  static constexpr f64 runBias = 0;

  CubicRuns(const TileJob& job, Readable readable, f64 b, f64 c)
      : pixels_({reinterpret_cast<const T*>(job.src), job.srcStep}, readable, b, c,
                static_cast<const T*>(job.value)) {}

  ZUB_INLINE void inner(const Chunk& chunk, u8* row, Index x) const {
    T* const to = reinterpret_cast<T*>(row) + x * channels;
    if constexpr (isOneOf<T, f64>) {
      for (int i = 0; i < chunk.count; ++i)
        pixels_.inner(chunk.xAt(i), chunk.yAt(i), to + i * channels);
    } else {
      pixels_.innerPair(chunk.x[0], chunk.y[0], std::min(chunk.count, 2), to);
      if (chunk.count > 2)
        pixels_.innerPair(chunk.x[1], chunk.y[1], chunk.count - 2, to + 2 * channels);
    }
  }

  /// A whole inner run, in blocks whose windows are all found before the first is summed.
  template <class Run>
  ZUB_INLINE void innerRun(Run& run, u8* row, Index first, Index last) const
      requires(!isOneOf<T, f64>) {
    constexpr int capacity = 32;
    typename CubicSampler<T, channels, border>::template Block<capacity> block;
    T* out = reinterpret_cast<T*>(row) + first * channels;
    for (Index left = last - first + 1; left > 0; left -= capacity, out += capacity * channels) {
      const int count = int(std::min<Index>(left, capacity));
      block.written = 0;
      for (int j = 0; j < count; j += 4) {
        const int n = std::min(count - j, 4);
        const Chunk chunk = n == 4 ? run.next() : run.last(n);
        if constexpr (channels == 1) {
          pixels_.findFour(chunk.x, chunk.y, n, block, j, out + j);
        } else {
          pixels_.findPair(chunk.x[0], chunk.y[0], std::min(n, 2), block, j, out + j * channels);
          if (n > 2)
            pixels_.findPair(chunk.x[1], chunk.y[1], n - 2, block, j + 2, out + (j + 2) * channels);
        }
      }
      pixels_.sumBlock(block, count, out);
    }
  }

  ZUB_INLINE void edge(const Chunk& chunk, u8* row, Index x) const {
    if constexpr (border != CubicBorder::inMemory) {
      T* const to = reinterpret_cast<T*>(row) + x * channels;
      for (int i = 0; i < chunk.count; ++i)
        pixels_.edge(chunk.xAt(i), chunk.yAt(i), to + i * channels);
    }
  }

 private:
  CubicSampler<T, channels, border> pixels_;
};

/// The readable rectangle of a border: the source, with the row or column beyond each side whose
/// flag says that it lies in memory; a constant border and replicate do not read left or above.
inline Readable readableOf(const TileJob& job, u32 borderWord, CubicBorder border) {
  const auto beyond = [&](u32 side) { return borderWord & side ? 1 : 0; };
  const bool lowSides = border == CubicBorder::transparent || border == CubicBorder::inMemory;
  return {lowSides ? -beyond(leftInMemory) : 0, job.srcLastX + beyond(rightInMemory),
          lowSides ? -beyond(topInMemory) : 0, job.srcLastY + beyond(bottomInMemory)};
}

template <class T, int channels, CubicBorder border, class Coords = AffineSums<>>
ZubResult cubicKernel(const TileJob& job, u32 borderWord, f64 b, f64 c) {
  const CubicRuns<T, channels, border> sampler(job, readableOf(job, borderWord, border), b, c);
  if constexpr (border == CubicBorder::inMemory)
    return walkTile<Walk::inner, Coords>(job, sampler) ? zubOk : zubWarnNoIntersection;
  else if constexpr (border == CubicBorder::transparent)
    return walkTile<Walk::outer, Coords>(job, sampler) ? zubOk : zubWarnNoIntersection;
  else if constexpr (border == CubicBorder::replicate)
    walkTile<Walk::tile, Coords>(job, sampler);
  else
    walkTile<Walk::outer, Coords>(job, sampler);
  return zubOk;
}

/// The kernel of a border word: all sides in memory, else by the mode; zubOk for other modes.
template <class T, int channels, class Coords = AffineSums<>>
ZubResult cubicKernelOf(const TileJob& job, u32 word, f64 b, f64 c) {
  if (allSidesInMemory(word))
    return cubicKernel<T, channels, CubicBorder::inMemory, Coords>(job, word, b, c);
  switch (borderMode(word)) {
    case 7: return cubicKernel<T, channels, CubicBorder::transparent, Coords>(job, word, b, c);
    case 6: return cubicKernel<T, channels, CubicBorder::constant, Coords>(job, word, b, c);
    case 1: return cubicKernel<T, channels, CubicBorder::replicate, Coords>(job, word, b, c);
    default: return zubOk;
  }
}

}  // namespace zub::warp
