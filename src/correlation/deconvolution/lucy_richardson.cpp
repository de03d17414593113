// Lucy-Richardson deconvolution: an estimate is blurred, compared with the observation, and
// corrected by the ratio filtered with the adjoint of the blur, as many times as the caller asks.
#include "core/arena.hpp"
#include "correlation/deconvolution/frame.hpp"
#include "filter/general/general.hpp"
#include "vector/move.hpp"
#include "zubip/deconvolution.h"

namespace zub::deconvolution {
namespace {

/// Products whose factors are this small count as zero: 0x26A96816.
constexpr f32 productGuard = 1.1754943e-15f;

constexpr Index blockAlignment = 64;
// The size must be the same in getStateSizes and init, which both take it from here.
constexpr Index headerBytesOf(int channels) { return channels == 1 ? 128 : 192; }

/// Lies at the caller's address as it is, so it is copied in and out.
struct State {
  int kernelSize, channels;
  // Bounds the extended frame, not the region alone: see the check in deconvolve.
  int maxWidth, maxHeight;
  int rowLength;  ///< Of every plane, in floats.
  f32 threshold;
  const f32* kernel;  ///< As the caller gave it.
  f32* observations;  ///< One plane for each channel.
  // Shared by all channels, which therefore run one after the other.
  f32 *estimate, *ratio, *correction;
  const ZubFilterBorderSpec* blur[3];
  const ZubFilterBorderSpec* adjoint[3];
  u8* filterBuffer;

  Size maxRoi() const { return {maxWidth, maxHeight}; }
  // Leaves room for the frame and a border of kernelSize - 1 in all. For a maximum of 100 x 80 and
  // a kernel of 5, a row has 105 floats, of which 2 + 100 + 2 are needed, and the plane has 105 *
  // 85 = 8925.
  Index planeFloats() const { return Index{rowLength} * (maxHeight + kernelSize); }
  Image<f32> plane(f32* start) const { return {start, Index{rowLength} * bytesOf<f32>}; }
  int before() const { return kernelSize / 2; }
  int after() const { return (kernelSize - 1) / 2; }
};

// Compares with the smaller header, that of one channel, so the State fits the larger one too.
static_assert(sizeof(State) <= 128);

struct StateSizes {
  int spec, buffer, total;
};

ZubResult getStateSizes(int channels, int kernelSize, Size maxRoi, StateSizes& sizes) {
  const ZubResult status =
      zubiFilterBorderGetSize({kernelSize, kernelSize}, {int(maxRoi.width), int(maxRoi.height)},
                              zubType32f, zubType32f, 1, &sizes.spec, &sizes.buffer);
  if (status != zubOk) return status;
  // Counts bytes, four for each weight. The total below includes more than init takes for the
  // kernel and its scratch copy: for one 5 x 5 channel, 224 + 200 bytes against 100 + 100.
  const CheckedSize taps = CheckedSize(kernelSize) * kernelSize * 4 * channels;
  const CheckedSize plane =
      CheckedSize(maxRoi.width + kernelSize) * (maxRoi.height + kernelSize) * bytesOf<f32>;
  // One channel needs four planes, its observation and the three shared ones; three channels need
  // 3 + 3 = 6.
  const CheckedSize planes = channels == 1 ? (plane * 4).roundedUp(64) : plane.roundedUp(16) * 6;
  const CheckedSize total = (taps * 2).roundedUp(32) + taps * 2 + planes + sizes.buffer +
                            CheckedSize(sizes.spec) * 2 * channels + headerBytesOf(channels) +
                            blockAlignment;
  return reportSize(total, &sizes.total);
}

ZubResult checkSizes(int kernelSize, Size maxRoi) {
  if (kernelSize < 1 || isEmpty(maxRoi)) return zubErrSize;
  // Even a region of one pixel has a frame of kernelSize x kernelSize, so a smaller maximum would
  // leave no region that deconvolve accepts.
  return kernelSize > maxRoi.height || kernelSize > maxRoi.width ? zubErrSize : zubOk;
}

// Writes `size` only on success. The sizes are checked before the channel count, so they decide
// the status when both are wrong.
ZubResult getSize(int channels, int kernelSize, Size maxRoi, int* size) {
  if (isNull(size)) return zubErrNullPtr;
  if (const ZubResult status = checkSizes(kernelSize, maxRoi)) return status;
  if (channels != 1 && channels != 3) return zubErrNumChannels;
  StateSizes sizes;
  const ZubResult status = getStateSizes(channels, kernelSize, maxRoi, sizes);
  if (status == zubOk) *size = sizes.total;
  return status;
}

ZubResult init(int channels, void* block, const f32* kernel, int kernelSize, Size maxRoi,
               f32 threshold) {
  if (anyNull(kernel, block)) return zubErrNullPtr;
  if (const ZubResult status = checkSizes(kernelSize, maxRoi)) return status;
  // A positive threshold keeps zero from becoming a divisor in restoreChannel, where the blurred
  // estimate must exceed it in magnitude.
  if (threshold < lowestThreshold) return zubErrBadArgument;
  StateSizes sizes;
  if (const ZubResult status = getStateSizes(channels, kernelSize, maxRoi, sizes)) return status;

  Arena arena(block, sizes.total);
  arena.take<u8>(headerBytesOf(channels), 1);
  const Index taps = Index{kernelSize} * kernelSize;
  // Clears the spec pointers too, so those of channels 1 and 2 stay null in a block for one
  // channel.
  State state = {};
  state.kernelSize = kernelSize;
  state.channels = channels;
  state.maxWidth = int(maxRoi.width);
  state.maxHeight = int(maxRoi.height);
  state.rowLength = int(maxRoi.width + kernelSize);
  state.threshold = threshold;
  state.kernel =
      ownsCopyImpl(kernel, arena.take<f32>(taps * channels, blockAlignment), taps * channels);
  // Nothing below needs more alignment than its elements: the filter aligns its own parts.
  state.observations = arena.take<f32>(state.planeFloats() * channels, 4);
  state.estimate = arena.take<f32>(state.planeFloats(), 4);
  state.ratio = arena.take<f32>(state.planeFloats(), 4);
  state.correction = arena.take<f32>(state.planeFloats(), 4);
  // The blur and its adjoint run in turn, so one buffer serves both.
  state.filterBuffer = arena.take<u8>(sizes.buffer, 1);
  // Holds the taps of one channel without gaps. It is refilled for each spec, so a spec must not
  // depend on it after its init.
  f32* const taken = arena.take<f32>(taps, 4);
  // For channel 1 of a 3 x 3 kernel with three channels, the turned copy starts with weight (9 - 1
  // - 0) * 3 + 1 = 25 and ends with weight 1.
  for (int c = 0; c < channels; ++c) {
    auto* const blur = reinterpret_cast<ZubFilterBorderSpec*>(arena.take<u8>(sizes.spec, 1));
    auto* const adjoint = reinterpret_cast<ZubFilterBorderSpec*>(arena.take<u8>(sizes.spec, 1));
    // The filter correlates: the blur takes the kernel turned by a half, its adjoint the kernel.
    for (Index i = 0; i < taps; ++i) taken[i] = state.kernel[(taps - 1 - i) * channels + c];
    zubiFilterBorderInit_32f(taken, {kernelSize, kernelSize}, zubType32f, 1, 1, blur);
    for (Index i = 0; i < taps; ++i) taken[i] = state.kernel[i * channels + c];
    zubiFilterBorderInit_32f(taken, {kernelSize, kernelSize}, zubType32f, 1, 1, adjoint);
    state.blur[c] = blur;
    state.adjoint[c] = adjoint;
  }
  // Stored last, once all the pointers into the block are known.
  storeElement(static_cast<State*>(block), state);
  return zubOk;
}

/// Runs one channel through all iterations.
void restoreChannel(const State& state, Channel<const f32> src, Size roi, int c, int iterations,
                    Channel<f32> dst) {
  // These differ for even kernels only: a size of 4 gives 2 and 1, a size of 5 gives 2 and 2.
  const int before = state.before(), after = state.after();
  const Size frame = {roi.width + state.kernelSize - 1, roi.height + state.kernelSize - 1};
  // This frame starts at the plane's origin, without a border, because it is only read pixel by
  // pixel and never filtered.
  const Image<f32> observed = state.plane(state.observations + c * state.planeFloats());
  // The other planes hold the frame at (before, before), with zeros all round it.
  const auto framed = [&](f32* plane) { return state.plane(plane).from(before, before); };
  const Image<f32> estimate = framed(state.estimate), ratio = framed(state.ratio),
                   correction = framed(state.correction);
  // The planes still hold the previous channel or run, perhaps with a larger region. The
  // iterations write within the frame alone, so old values round it would otherwise leak into the
  // filters.
  for (f32* plane : {state.estimate, state.ratio, state.correction}) {
    ownsZeroImpl(plane, state.planeFloats());
  }

  const Blur blur = Blur::of(state.kernel, state.kernelSize, state.channels, c, state.threshold);
  fillFrame(src, roi, blur, {observed, 1});
  // The observation itself is the first estimate.
  for (Index y = 0; y < frame.height; ++y)
    ownsCopyImpl(observed.row(y), estimate.row(y), frame.width);

  const int step = int(state.rowLength * bytesOf<f32>);
  const f32 zero = 0;
  const f32 t = state.threshold;
  for (int i = 0; i < iterations; ++i) {
    // The blur's windows start `before` - `after` earlier than those of its adjoint.
    const f32* blurred = state.plane(state.estimate).from(after, after).data;
    // The ratio plane first receives the blurred estimate, which the next loop turns into the
    // ratio in place.
    zubiFilterBorder_32f_C1R(blurred, step, ratio.data, step, {int(frame.width), int(frame.height)},
                             zubBorderInMem, &zero, state.blur[c], state.filterBuffer);
    for (Index y = 0; y < frame.height; ++y) {
      const f32* e = observed.row(y);
      f32* q = ratio.row(y);
      // An observed 6 over a blurred 4 gives 1.5 and raises the estimate. Where the blurred value
      // is too small or a NaN, the ratio is 0 and adds nothing to the correction.
      for (Index x = 0; x < frame.width; ++x) q[x] = std::abs(q[x]) > t ? e[x] / q[x] : 0.0f;
    }
    zubiFilterBorder_32f_C1R(ratio.data, step, correction.data, step,
                             {int(frame.width), int(frame.height)}, zubBorderInMem, &zero,
                             state.adjoint[c], state.filterBuffer);
    for (Index y = 0; y < frame.height; ++y) {
      f32* v = estimate.row(y);
      const f32* z = correction.row(y);
      for (Index x = 0; x < frame.width; ++x) {
        // The guard tests each factor: two that just pass it give about 1.4e-30, still a normal
        // float. An estimate that has become 0 stays 0 in all later iterations.
        v[x] = std::abs(v[x]) > productGuard && std::abs(z[x]) > productGuard ? v[x] * z[x] : 0.0f;
      }
    }
  }
  // The region lies `before` pixels inside the frame, which itself lies `before` pixels inside the
  // plane: with a kernel of 5 it starts at (4, 4) of the plane.
  copyAbove(t, {estimate.from(before, before), 1}, dst, roi);
}

// The planes and filter buffer in the block are overwritten despite the const pointer, so runs
// that share a block must not overlap in time.
ZubResult deconvolve(int channels, Source<f32> src, Image<f32> dst, Size roi, int iterations,
                     const void* block) {
  if (anyNull(src, dst, block)) return zubErrNullPtr;
  const State state = loadElement(static_cast<const State*>(block));
  // The region plus kernelSize - 1 must fit the maximum given to init: with a maximum width of 100
  // and a kernel of 5, a region may be at most 96 wide.
  if (const ZubResult status =
          checkRun(src, dst, roi, channels, state.kernelSize, state.maxRoi())) {
    return status;
  }
  if (iterations < 1) return zubErrBadArgument;
  for (int c = 0; c < channels; ++c) {
    // Each channel is read completely before its result is written, and touches no floats of the
    // others.
    restoreChannel(state, {src.from(c, 0), channels}, roi, c, iterations,
                   {dst.from(c, 0), channels});
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::deconvolution

using namespace zub;
using namespace zub::deconvolution;

extern "C" ZubResult zubiDeconvLRGetSize_32f(int numChannels, int kernelSize, ZubRoiSize maxRoiSize,
                                             int* pSize) {
  return getSize(numChannels, kernelSize, maxRoiSize, pSize);
}

#define INIT(name, State, channels)                                            \
  extern "C" ZubResult name(State* pState, const f32* pKernel, int kernelSize, \
                            ZubRoiSize maxRoiSize, f32 threshold) {            \
    return init(channels, pState, pKernel, kernelSize, maxRoiSize, threshold); \
  }

// The channel count comes from the entry point and is not compared with the State's, so init and
// run must be of the same variant.
#define DECONVOLVE(name, State, channels)                                                    \
  extern "C" ZubResult name(const f32* pSrc, int srcStep, f32* pDst, int dstStep,            \
                            ZubRoiSize roiSize, int numIter, State* pState) {                \
    return deconvolve(channels, {pSrc, srcStep}, {pDst, dstStep}, roiSize, numIter, pState); \
  }

INIT(zubiDeconvLRInit_32f_C1R, ZubDeconvLRState_32f_C1R, 1)
INIT(zubiDeconvLRInit_32f_C3R, ZubDeconvLRState_32f_C3R, 3)
DECONVOLVE(zubiDeconvLR_32f_C1R, ZubDeconvLRState_32f_C1R, 1)
DECONVOLVE(zubiDeconvLR_32f_C3R, ZubDeconvLRState_32f_C3R, 3)
