// The integer weights of the window-filter resize.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <span>

#include "core/rounding.hpp"
#include "resize/window_filter.hpp"
#include "vector/scalar.hpp"

namespace zub::resize {
namespace {

constexpr int lobes = 3;
constexpr f64 negligible = 1e-7;

/// The kernel at x, which is pi times a distance. `third` is x / 3, in the caller's precision.
f64 windowedSinc(ZubResizeFilterType filter, f64 x, f64 third) {
  if (std::abs(x) < negligible) return 1;
  if (filter == zubResizeFilterHann) return ((ownCos_64f(third) + 1) * (ownSin_64f(x) * 0.5)) / x;
  return (ownSin_64f(third) * ownSin_64f(x)) / (third * x);
}

s16 roundedHalfAway(f64 value) {
  return saturate<s16>(truncateToInt(value + std::copysign(0.5, value)));
}

/// Moves the sum of a phase's weights to `one`, a unit at a time, and keeps their symmetry. A phase
/// between two pixels has no tap 0. Each unit goes to the first tap with the best merit(tap, step).
template <class Merit>
void correctSum(std::span<s16> weights, bool onPixel, int one, Merit merit) {
  const Index first = onPixel ? 0 : 1, last = std::ssize(weights) - 1;
  const bool symmetric = std::equal(weights.begin() + first, weights.end(), weights.rbegin());
  const Index missing = one - std::accumulate(weights.begin(), weights.end(), Index{0});
  const int step = missing > 0 ? 1 : -1;
  Index units = std::abs(missing);

  if (onPixel && !symmetric) return;
  if (symmetric && units % 2 != 0) {
    if (!onPixel) return;
    weights[last / 2] += step;
    --units;
  }
  const Index end = symmetric ? first + last / 2 : last + 1;
  for (; units > 0; units -= symmetric ? 2 : 1) {
    Index best = first;
    for (Index tap = first + 1; tap < end; ++tap) {
      if (merit(tap, step) > merit(best, step)) best = tap;
    }
    weights[best] += step;
    if (symmetric) weights[first + last - best] += step;
  }
}

f64 exactPosition(const ZubResizeFilterAxis& axis, Index phase) {
  return (f64(phase) + 0.5) * f64(axis.srcReduced) / f64(axis.dstReduced) - 0.5;
}

/// The source coordinates of the phases, in single precision. The Hann filter sums them up step by
/// step, unless the axis is so long that the sum would drift away from the taps.
class Positions {
 public:
  Positions(const ZubResizeFilterAxis& axis, ZubResizeFilterType filter)
      : s_(f32(axis.srcReduced)), d_(f32(axis.dstReduced)), start_(s_ / (d_ + d_) - 0.5f) {
    accumulates_ = filter == zubResizeFilterHann;
    f32 position = start_;
    for (Index phase = 0; phase < axis.dstReduced && accumulates_; ++phase) {
      accumulates_ = std::abs(position - exactPosition(axis, phase)) <= 0.5;
      position += s_ / d_;
    }
  }

  f32 first() const { return start_; }

  f32 after(Index phase, f32 position) const {
    return accumulates_ ? position + s_ / d_ : (f32(phase + 1) * s_) * (1 / d_) + start_;
  }

 private:
  f32 s_, d_, start_;
  bool accumulates_;
};

/// The limit matters only on axes so long that a float cannot tell their pixels apart.
s32 centreOf(const ZubResizeFilterAxis& axis, Index phase) {
  const Index numerator = (2 * phase + 1) * axis.srcReduced - axis.dstReduced;
  const f32 coordinate = f32(numerator) / (2 * f32(axis.dstReduced));
  return s32(std::min(Index(ownFloor_64f(coordinate)), axis.srcReduced));
}

void sampleKernel(const ZubResizeFilterAxis& axis, ZubResizeFilterType filter, f32 position,
                  f32 centre, std::span<f32> samples) {
  const bool reduces = axis.srcLen > axis.dstLen;
  const f32 stretch = reduces ? f32(axis.dstReduced) * (1 / f32(axis.srcReduced)) : 1;
  for (Index tap = 0; tap < axis.taps(); ++tap) {
    const f32 distance = (f32(tap - axis.radius) - position) + centre;
    const f32 x = f32(distance * std::numbers::pi) * stretch;
    samples[tap] = f32(windowedSinc(filter, x, x * (1.0f / lobes)));
  }
}

/// The correction favours the weights that rounding moved furthest the other way.
void owniResizeFilterCoefQ9(std::span<f32> samples, bool onPixel, std::span<s16> weights) {
  constexpr int one = 1 << q9Bits;
  if (!onPixel) samples[0] = 0;
  const f32 inverseSum = 1 / std::accumulate(samples.begin(), samples.end(), 0.0f);
  const auto exact = [&](Index tap) { return (samples[tap] * one) * inverseSum; };
  for (Index tap = 0; tap < std::ssize(weights); ++tap) weights[tap] = roundedHalfAway(exact(tap));
  correctSum(weights, onPixel, one,
             [&](Index tap, int step) { return f32(step) * (exact(tap) - weights[tap]); });
}

s16* takeWeights(const ZubResizeFilterAxis& axis, Arena& arena) {
  const Index count = axis.dstReduced * axis.paddedTaps();
  s16* const weights = arena.take<s16>(count);
  std::fill_n(weights, count, 0);
  return weights;
}

std::span<s16> phaseWeights(const ZubResizeFilterAxis& axis, s16* table, Index phase) {
  return {table + phase * axis.paddedTaps(), std::size_t(axis.taps())};
}

/// A ratio with coarse weights, which cover as many whole blocks of pixels as fit the row.
struct CommonRatio {
  u8 dst, src, block;
};

constexpr CommonRatio commonRatios[] = {
    {1, 2, 8},  {1, 3, 4},   {1, 4, 4},    {1, 5, 4},   {2, 3, 8},   {2, 5, 8},    {3, 4, 12},
    {3, 5, 12}, {3, 8, 6},   {4, 5, 16},   {4, 9, 8},   {5, 6, 10},  {7, 10, 7},   {8, 9, 16},
    {8, 15, 8}, {9, 16, 9},  {10, 11, 10}, {2, 1, 16},  {3, 1, 12},  {4, 1, 16},   {5, 1, 10},
    {3, 2, 12}, {5, 2, 10},  {4, 3, 16},   {5, 3, 10},  {8, 3, 16},  {5, 4, 10},   {9, 4, 9},
    {6, 5, 12}, {10, 7, 10}, {9, 8, 9},    {15, 8, 15}, {16, 9, 16}, {11, 10, 11},
};
constexpr int mostCommonTaps = 2 * lobes * 5 + 1;

/// Wholly in double precision, and the correction favours the largest weight.
void fillCoarsePhase(const ZubResizeFilterAxis& axis, ZubResizeFilterType filter, Index phase) {
  constexpr int one = 1 << (q9Bits - 1);
  const f64 position = exactPosition(axis, phase);
  const bool onPixel = std::abs(position - axis.centre[phase]) <= negligible;
  const f64 stretch = std::min(f64(axis.dstReduced) / f64(axis.srcReduced), 1.0);

  f64 samples[mostCommonTaps] = {}, sum = 0;
  for (Index tap = onPixel ? 0 : 1; tap < axis.taps(); ++tap) {
    const f64 distance = f64(axis.centre[phase] - axis.radius + tap) - position;
    const f64 x = std::numbers::pi * distance * stretch;
    sum += samples[tap] = windowedSinc(filter, x, x / lobes);
  }
  const std::span<s16> weights = phaseWeights(axis, axis.coarseWeights, phase);
  for (Index tap = 0; tap < axis.taps(); ++tap) {
    weights[tap] = roundedHalfAway(samples[tap] * one / sum);
  }
  correctSum(weights, onPixel, one, [&](Index tap, int) { return weights[tap]; });
  for (s16& weight : weights) weight *= 2;
}

}  // namespace

void owniResizeFilterCoef(ZubResizeFilterAxis& axis, ZubResizeFilterType filter, Arena& arena) {
  axis.centre = arena.take<s32>(axis.dstReduced);
  axis.weights = takeWeights(axis, arena);
  const std::span<f32> samples(Arena(arena).take<f32>(axis.taps()), axis.taps());

  const Positions positions(axis, filter);
  f32 position = positions.first();
  for (Index phase = 0; phase < axis.dstReduced; ++phase) {
    axis.centre[phase] = centreOf(axis, phase);
    const f32 centre = f32(axis.centre[phase]);
    sampleKernel(axis, filter, position, centre, samples);
    owniResizeFilterCoefQ9(samples, std::abs(position - centre) <= negligible,
                           phaseWeights(axis, axis.weights, phase));
    position = positions.after(phase, position);
  }
}

void owniResizeFilterCoefQ8(ZubResizeFilterAxis& axis, ZubResizeFilterType filter, Arena& arena) {
  for (const CommonRatio ratio : commonRatios) {
    if (ratio.dst != axis.dstReduced || ratio.src != axis.srcReduced) continue;
    axis.coarseLen = axis.dstLen / ratio.block * ratio.block;
    axis.coarseWeights = takeWeights(axis, arena);
    for (Index phase = 0; phase < axis.dstReduced; ++phase) fillCoarsePhase(axis, filter, phase);
  }
}

}  // namespace zub::resize

ZubResizeFilterAxis::ZubResizeFilterAxis(int64_t srcLen, int64_t dstLen)
    : srcLen(srcLen),
      dstLen(dstLen),
      srcReduced(srcLen / std::gcd(srcLen, dstLen)),
      dstReduced(dstLen / std::gcd(srcLen, dstLen)),
      radius(zub::resize::lobes) {
  if (srcLen > dstLen) radius = int64_t(float(srcReduced) * zub::resize::lobes / float(dstReduced));
}
