// What the deconvolutions share: their checks, and the way in and out of their extended frame.
#pragma once

#include "core/checks.hpp"

namespace zub::deconvolution {

inline constexpr f32 lowestThreshold = std::numeric_limits<f32>::epsilon();

/// One channel of an image whose pixels are `stride` floats apart.
template <class T>
struct Channel {
  Image<T> image;
  int stride;

  T* at(Index x, Index y) const { return image.row(y) + x * stride; }
};

/// One channel of a square blur kernel, with the threshold below which a value counts as zero.
struct Blur {
  Channel<const f32> weights;
  int side;
  f32 threshold;

  /// Channel `c` of a kernel that is laid out as the caller passes it.
  static Blur of(const f32* kernel, int side, int channels, int c, f32 threshold) {
    return {{{kernel + c, Index{side} * channels * bytesOf<f32>}, channels}, side, threshold};
  }

  /// The margin above and left of the region, and that below and right of it.
  int before() const { return side / 2; }
  int after() const { return (side - 1) / 2; }
};

/// Copies a region into a frame that is larger by side - 1, and fills the margin with what the blur
/// would have carried there from the region's edge.
void fillFrame(Channel<const f32> src, Size roi, const Blur& blur, Channel<f32> frame);

/// Copies a region, with +0 for each value that is a NaN or at most `threshold` in magnitude.
void copyAbove(f32 threshold, Channel<const f32> src, Channel<f32> dst, Size roi);

/// The checks of a run, after those of its pointers.
inline ZubResult checkRun(Source<f32> src, Image<f32> dst, Size roi, int channels, int kernelSize,
                          Size frameLimit) {
  if (isEmpty(roi)) return zubErrSize;
  if (roi.width + kernelSize - 1 > frameLimit.width) return zubErrSize;
  if (roi.height + kernelSize - 1 > frameLimit.height) return zubErrSize;
  if (anyStepBelow(roi.width * channels * bytesOf<f32>, src, dst)) return zubErrStep;
  return anyStepMisaligned(src, dst) ? zubErrStepAlign : zubOk;
}

}  // namespace zub::deconvolution
