// Deconvolution by dividing the spectrum of one square tile by that of the kernel.
#include "core/arena.hpp"
#include "correlation/deconvolution/frame.hpp"
#include "transform/fourier/image_transform.hpp"
#include "transform/fourier/quad.hpp"
#include "vector/arithmetic.hpp"
#include "vector/move.hpp"
#include "zubip/deconvolution.h"

namespace zub::deconvolution {
namespace {

using namespace fourier;

// The State goes to the very start of the block, so its bytes are taken first; the alignment
// applies to the spec that follows.
constexpr int headerBytes = 64, blockAlignment = 64;

/// Lies at the caller's address as it is, so it is copied in and out.
struct State {
  int side, kernelSize;
  f32 threshold;
  // These pointers lead into the same block, so a block that has moved to another address needs a
  // new init.
  const f32* kernel;
  const ImagePlan* plan;
  u8* work;
  f32c* tile;
  f32c* filters;  ///< One tile of reciprocals for each channel.

  Index area() const { return Index{side} * side; }
  Image<f32c> tileImage() const { return {tile, Index{side} * bytesOf<f32c>}; }
  // Steps over the imaginary parts, which a write through this view leaves as they were. The tile
  // is therefore cleared before each real image goes in.
  Channel<f32> realParts() const { return {tileImage().as<f32>(), 2}; }
  void transformTile(Direction direction) const {
    transformComplexImage(*plan, direction, tileImage(), tileImage(), work);
  }
};

static_assert(sizeof(State) <= headerBytes);

struct StateSizes {
  Index spec, work;
  int total;
};

ZubResult getStateSizes(int channels, int kernelSize, int order, StateSizes& sizes) {
  // An order of 31 or more skips the comparison, as 1 << order would no longer fit an int. A
  // kernel of 5 needs at least order 3, whose side is 8.
  if (order < 0 || (order < 31 && kernelSize > 1 << order)) return zubErrSize;
  Sizes fft;
  if (const ZubResult status =
          getImageSizes(Kind::complexFft, {order, order}, zubFftDivInverseByN, fft)) {
    return status;
  }
  sizes.spec = fft.spec;
  // One work area serves both the plan's initialization and the later transforms, so it takes the
  // larger of the two sizes.
  sizes.work = std::max(fft.init, fft.work);
  const CheckedSize kernel = CheckedSize(kernelSize) * kernelSize * channels * bytesOf<f32>;
  const CheckedSize tile = CheckedSize(Index{1} << 2 * order) * bytesOf<f32c>;
  // Three tiles are counted for each channel, though init takes one shared tile and one filter per
  // channel: of nine tiles for three channels it uses four.
  const CheckedSize data = kernel.roundedUp(16) + tile.roundedUp(16) * 3 * channels;
  // The extra blockAlignment bytes let the spec move up to its boundary wherever the caller's
  // block starts.
  return reportSize(data + headerBytes + blockAlignment + sizes.spec + sizes.work, &sizes.total);
}

// Writes `size` only on success, so a failed call leaves the caller's value as it was.
ZubResult getSize(int channels, int kernelSize, int order, int* size) {
  if (isNull(size)) return zubErrNullPtr;
  if (kernelSize < 1) return zubErrSize;
  if (channels != 1 && channels != 3) return zubErrNumChannels;
  StateSizes sizes;
  const ZubResult status = getStateSizes(channels, kernelSize, order, sizes);
  if (status == zubOk) *size = sizes.total;
  return status;
}

/// Parts below the threshold count as zero, and a frequency without a part above it passes as is.
void invertSpectrum(const f32c* spectrum, f32 threshold, f32c* filter, Index count) {
  // Computes conj(z) / |z|^2 from the parts that remain: 3 + 4i has the norm 25 and gives 0.12 -
  // 0.16i.
  const Vec<f32> limit = splat<f32>(threshold), one = splat<f32>(1);
  forEachGroup<quadLanes>(count, [=](Index i, auto part) {
    const Quad z = loadInterleaved(asFloats(spectrum + i), part);
    const Vec<f32> re = without(z.re, less(abs(z.re), limit));
    const Vec<f32> im = without(z.im, less(abs(z.im), limit));
    const Vec<f32> divides = greater(abs(re), limit) | greater(abs(im), limit);
    // Lanes that do not divide get the norm 1, so that no lane divides by zero; their result is
    // then replaced by 1 + 0i.
    const Vec<f32> norm = select(divides, re * re + im * im, one);
    const Quad reciprocal = {select(divides, re / norm, one), (negated(im) / norm) & divides};
    storeInterleaved(asFloats(filter + i), reciprocal, part);
  });
}

// Each failing check returns before the block is written, so a rejected call leaves its contents
// untouched.
ZubResult init(int channels, void* block, const f32* kernel, int kernelSize, int order,
               f32 threshold) {
  if (anyNull(kernel, block)) return zubErrNullPtr;
  if (kernelSize < 1) return zubErrSize;
  // The threshold has to be positive: a divisor must exceed it in magnitude, which is what keeps
  // zero out of the divisions.
  if (threshold < lowestThreshold) return zubErrBadArgument;
  StateSizes sizes;
  if (const ZubResult status = getStateSizes(channels, kernelSize, order, sizes)) return status;

  Arena arena(block, sizes.total);
  arena.take<u8>(headerBytes, 1);
  u8 *const spec = arena.take<u8>(sizes.spec, blockAlignment), *const work =
                                                                   arena.take<u8>(sizes.work);
  // Kind, orders and flag must match those in getStateSizes, because the spec and work areas were
  // sized for them.
  initImagePlan(Kind::complexFft, {order, order}, zubFftDivInverseByN, spec, work);
  const Index area = Index{1} << 2 * order, weights = Index{kernelSize} * kernelSize * channels;
  f32c *const tile = arena.take<f32c>(area), *const filters = arena.take<f32c>(area * channels);
  // The weights are kept beside their spectrum because fillFrame needs them in every run, in the
  // caller's interleaved layout.
  f32* const copy = ownsCopyImpl(kernel, arena.take<f32>(weights), weights);
  const State state = {1 << order,         kernelSize, threshold, copy,
                       &imagePlanAt(spec), work,       tile,      filters};

  for (int c = 0; c < channels; ++c) {
    const Blur blur = Blur::of(copy, kernelSize, channels, c, threshold);
    // The previous channel's spectrum still fills the tile, and copyAbove writes just the real
    // parts of the kernel's square at the origin.
    ownsZeroImpl(tile, area);
    copyAbove(threshold, blur.weights, state.realParts(), {kernelSize, kernelSize});
    state.transformTile(Direction::forward);
    invertSpectrum(tile, threshold, filters + c * area, area);
  }
  storeElement(static_cast<State*>(block), state);
  return zubOk;
}

// The block is const here, yet the tile and work area inside it are overwritten, so two runs must
// not use one block at the same time.
ZubResult deconvolve(int channels, Source<f32> src, Image<f32> dst, Size roi, const void* block) {
  if (anyNull(src, dst, block)) return zubErrNullPtr;
  const State state = loadElement(static_cast<const State*>(block));
  const Size tileSize = {state.side, state.side};
  // The region and its margin must fit the tile: with a side of 512 and a kernel of 5, a region
  // may be at most 508 wide, as 508 + 4 = 512.
  if (const ZubResult status = checkRun(src, dst, roi, channels, state.kernelSize, tileSize)) {
    return status;
  }
  for (int c = 0; c < channels; ++c) {
    const Blur blur = Blur::of(state.kernel, state.kernelSize, channels, c, state.threshold);
    // Clears what the last channel or run left in the imaginary parts and beyond the frame, which
    // fillFrame does not write.
    ownsZeroImpl(state.tile, state.area());
    fillFrame({src.from(c, 0), channels}, roi, blur, state.realParts());
    state.transformTile(Direction::forward);
    // The filters hold reciprocals, so this product is the division by the kernel's spectrum.
    ownsMulImpl_32fc(state.tile, state.filters + c * state.area(), state.tile, state.area());
    state.transformTile(Direction::inverse);
    // The kernel was not centred, so the result has moved by the margin, to the tile's origin.
    copyAbove(state.threshold, {state.realParts().image, 2}, {dst.from(c, 0), channels}, roi);
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::deconvolution

using namespace zub;
using namespace zub::deconvolution;

extern "C" ZubResult zubiDeconvFFTGetSize_32f(int numChannels, int kernelSize, int fftOrder,
                                              int* pSize) {
  return getSize(numChannels, kernelSize, fftOrder, pSize);
}

#define INIT(name, State, channels)                                                          \
  extern "C" ZubResult name(State* pState, const f32* pKernel, int kernelSize, int fftOrder, \
                            f32 threshold) {                                                 \
    return init(channels, pState, pKernel, kernelSize, fftOrder, threshold);                 \
  }

// The State records no channel count, so a block must go to the variant with the same count as its
// init; otherwise the filters and weights would be looked up in the wrong places.
#define DECONVOLVE(name, State, channels)                                           \
  extern "C" ZubResult name(const f32* pSrc, int srcStep, f32* pDst, int dstStep,   \
                            ZubRoiSize roiSize, State* pState) {                    \
    return deconvolve(channels, {pSrc, srcStep}, {pDst, dstStep}, roiSize, pState); \
  }

INIT(zubiDeconvFFTInit_32f_C1R, ZubDeconvFFTState_32f_C1R, 1)
INIT(zubiDeconvFFTInit_32f_C3R, ZubDeconvFFTState_32f_C3R, 3)
DECONVOLVE(zubiDeconvFFT_32f_C1R, ZubDeconvFFTState_32f_C1R, 1)
DECONVOLVE(zubiDeconvFFT_32f_C3R, ZubDeconvFFTState_32f_C3R, 3)
