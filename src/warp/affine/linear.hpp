// The bilinear sampler of the row walker, for every element type and layout: the walker's policy
// that turns the positions of a run into pixels.
#pragma once

#include "warp/affine/linear_pixels.hpp"
#include "warp/affine/walker.hpp"

namespace zub::warp {

/// What becomes of the taps of an edge pixel. The inner walk has no edge pixels.
enum class LinearEdge { none, replicate, constant };

/// Running sums along an inner run: four for one channel, two for three and four, and half as
/// many for 64f. Edge runs carry one. 64f computes every row's start afresh.
template <class T, int channels>
inline constexpr int linearInnerChains = (channels == 1 ? 4 : 2) / (isOneOf<T, f64> ? 2 : 1);
template <class T>
using LinearSums = AffineSums<isOneOf<T, f64> ? RowStart::recomputed : RowStart::carried>;

template <class T, int channels, LinearEdge edgeRule>
class LinearWarpSampler {
 public:
  static constexpr int innerChains = linearInnerChains<T, channels>, edgeChains = 1;
  static constexpr f64 runBias = 0;
  static constexpr FourthChain fourthChain = FourthChain::fromSecond;

  explicit LinearWarpSampler(const TileJob& job)
      : sampler_{{reinterpret_cast<const T*>(job.src), job.srcStep},
                 job.srcLastX,
                 job.srcLastY,
                 static_cast<const T*>(job.value)} {}

  ZUB_INLINE void inner(const Chunk& chunk, u8* row, Index x) const {
    T* const out = reinterpret_cast<T*>(row) + x * channels;
    // 8u takes every position in single precision, and 16s those of the first two pixels of a
    // one-channel run shorter than four.
    constexpr bool single = isOneOf<T, u8>;
    if constexpr (channels == 1 && !isOneOf<T, f64>) {
      const int singles = single ? 4 : isOneOf<T, s16> && chunk.opensRun && chunk.count < 4 ? 2 : 0;
      if (chunk.count == 4) {
        sampler_.innerFour(chunk.x, chunk.y, 4, singles, out);
      } else {
        Vec<f64> xs[2], ys[2];
        readableLanes(chunk, xs, ys);
        sampler_.innerFour(xs, ys, chunk.count, singles, out);
      }
    } else if constexpr (!isOneOf<T, f64>) {
      sampler_.innerFourPixels(chunk.x, chunk.y, chunk.count, out);
    } else {
      for (int i = 0; i < chunk.count; ++i)
        sampler_.template inner<single>(chunk.xAt(i), chunk.yAt(i), out + i * channels);
    }
  }

  /// A whole inner run of three or four channels, from `first` to `last`, in blocks whose taps
  /// are all found before the first is blended.
  template <class Run>
  ZUB_INLINE void innerRun(Run& run, u8* row, Index first, Index last) const
      requires(channels > 1 && !isOneOf<T, f64>) {
    constexpr int capacity = 32;
    linear::InnerBlock<T, capacity> block;
    T* out = reinterpret_cast<T*>(row) + first * channels;
    for (Index left = last - first + 1; left > 0; left -= capacity, out += capacity * channels) {
      const int count = int(std::min<Index>(left, capacity));
      block.lastPairs = 0;
      int j = 0;
      for (; j + 4 <= count; j += 4) {
        const Chunk chunk = run.next();
        sampler_.findFour(chunk.x, chunk.y, block, j);
      }
      if (j < count) {
        const Chunk chunk = run.last(count - j);
        sampler_.findFour(chunk.x, chunk.y, block, j);
      }
      sampler_.blendBlock(block, count, out);
    }
  }

  ZUB_INLINE void edge(const Chunk& chunk, u8* row, Index x) const {
    // The inner walk has no edge runs.
    if constexpr (edgeRule == LinearEdge::none) return inner(chunk, row, x);
    T* const out = reinterpret_cast<T*>(row) + x * channels;
    for (int i = 0; i < chunk.count; ++i) {
      if constexpr (edgeRule == LinearEdge::replicate)
        sampler_.clamped(chunk.xAt(i), chunk.yAt(i), out + i * channels);
      else
        sampler_.bordered(chunk.xAt(i), chunk.yAt(i), out + i * channels);
    }
  }

 private:
  /// The chunk's positions with those past its count replaced by its first.
  ZUB_INLINE static void readableLanes(const Chunk& chunk, Vec<f64> (&xs)[2], Vec<f64> (&ys)[2]) {
    alignas(16) f64 x[4], y[4];
    store(x, chunk.x[0]), store(x + 2, chunk.x[1]);
    store(y, chunk.y[0]), store(y + 2, chunk.y[1]);
    for (int i = chunk.count; i < 4; ++i) x[i] = x[0], y[i] = y[0];
    xs[0] = load(x), xs[1] = load(x + 2);
    ys[0] = load(y), ys[1] = load(y + 2);
  }

  linear::LinearSampler<T, channels> sampler_;
};

}  // namespace zub::warp
