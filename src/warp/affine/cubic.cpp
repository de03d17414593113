// The cubic warp of one tile: the whole-pixel shift, or the cubic sampler on the row walker under
// flush-to-zero, then the smooth edges.
#include "core/fp_control.hpp"
#include "warp/affine/cubic_sampler.hpp"
#include "warp/affine/exact_shift.hpp"
#include "warp/affine/paths.hpp"
#include "warp/affine/walker.hpp"

namespace zub::warp {
namespace {

/// The walker's sampler: inner pixels two at a time, edge pixels one by one. Positions run in two
/// chains along inner runs and in one along edge runs; 64f takes one chain and one pixel at a time
/// throughout.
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
Readable readableOf(const TileJob& job, u32 borderWord, CubicBorder border) {
  const auto beyond = [&](u32 side) { return borderWord & side ? 1 : 0; };
  const bool lowSides = border == CubicBorder::transparent || border == CubicBorder::inMemory;
  return {lowSides ? -beyond(leftInMemory) : 0, job.srcLastX + beyond(rightInMemory),
          lowSides ? -beyond(topInMemory) : 0, job.srcLastY + beyond(bottomInMemory)};
}

template <class T, int channels, CubicBorder border>
ZubResult cubicKernel(const TileJob& job, u32 borderWord, f64 b, f64 c) {
  const CubicRuns<T, channels, border> sampler(job, readableOf(job, borderWord, border), b, c);
  if constexpr (border == CubicBorder::inMemory)
    return walkTile<Walk::inner>(job, sampler) ? zubOk : zubWarnNoIntersection;
  else if constexpr (border == CubicBorder::transparent)
    return walkTile<Walk::outer>(job, sampler) ? zubOk : zubWarnNoIntersection;
  else if constexpr (border == CubicBorder::replicate)
    walkTile<Walk::tile>(job, sampler);
  else
    walkTile<Walk::outer>(job, sampler);
  return zubOk;
}

}  // namespace

template <class T, int channels>
ZubResult cubicTile(const TileCall& call) {
  if (call.spec->exactShift) return exactShiftTile<T, channels>(call);
  const TileJob job = jobOf(call, int(sizeof(T)) * channels);
  const u32 word = call.border();
  const f64 b = call.spec->cubicB, c = call.spec->cubicC;
  const ZubResult status = withFlushToZero([&]() -> ZubResult {
    if (allSidesInMemory(word))
      return cubicKernel<T, channels, CubicBorder::inMemory>(job, word, b, c);
    switch (borderMode(word)) {
      case 7: return cubicKernel<T, channels, CubicBorder::transparent>(job, word, b, c);
      case 6: return cubicKernel<T, channels, CubicBorder::constant>(job, word, b, c);
      case 1: return cubicKernel<T, channels, CubicBorder::replicate>(job, word, b, c);
      default: return zubOk;
    }
  });
  smoothEdgesOf(call, {dataTypeOf<T>, channels});
  return status;
}

#define ZUB_CUBIC_TILES(T)                                  \
  template ZubResult cubicTile<T, 1>(const TileCall& call); \
  template ZubResult cubicTile<T, 3>(const TileCall& call); \
  template ZubResult cubicTile<T, 4>(const TileCall& call);
ZUB_CUBIC_TILES(u8)
ZUB_CUBIC_TILES(u16)
ZUB_CUBIC_TILES(s16)
ZUB_CUBIC_TILES(f32)
ZUB_CUBIC_TILES(f64)

}  // namespace zub::warp
