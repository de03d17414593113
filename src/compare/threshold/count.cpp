// Counts of the values in a range, and the between-class-variance threshold of a histogram.
#include <algorithm>

#include <cmath>
#include <cstring>
#include <utility>

#include "core/checks.hpp"
#include "core/export.hpp"
#include "core/pattern.hpp"
#include "core/simd.hpp"
#include "zubip/threshold.h"

namespace zub::threshold {
namespace {

/// One slot for each element of a pattern's period, which holds whole pixels of every layout.
template <class T>
inline constexpr int slots = patternVectors* lanesOf<T>;

/// Lane counters are narrow; they are emptied into 64-bit totals before they can wrap.
template <class T>
using Counter = std::conditional_t<sizeof(T) == 1, u8, u32>;
// A vector step adds at most one to a lane, so a u8 lane reaches at most 255 after 255 periods,
// and the next one could wrap it. The wide counters are emptied at 2^30, well inside 32 bits.
template <class T>
inline constexpr Index periodsBeforeFlush = sizeof(T) == 1 ? 255 : Index{1} << 30;

/// lower <= v <= upper. For floats !(v < lower), so that a NaN lower bound passes.
template <class T>
ZUB_INLINE Vec<T> inRange(Vec<T> v, Vec<T> lower, Vec<T> upper) {
  // A NaN pixel fails the upper test, and so does every pixel against a NaN upper bound.
  if constexpr (isFloat<T>)
    return without(lessOrEqual(v, upper), less(v, lower));
  else
    return equal(max(v, lower), v) & equal(min(v, upper), v);
}

// The scalar twin of inRange, for the end of a row. Both must treat NaN alike, or a pixel's result
// would depend on its position.
template <class T>
bool isInRange(T v, T lower, T upper) {
  if constexpr (isFloat<T>)
    return !(v < lower) && v <= upper;
  else
    return v >= lower && v <= upper;
}

/// Adds the counts of each slot of a row to totals[slot].
template <class T>
void countRow(const T* row, Index elements, const Pattern<T>& lower, const Pattern<T>& upper,
              u64 (&totals)[slots<T>]) {
  using C = Counter<T>;
  constexpr int period = slots<T>;
  Vec<C> counters[patternVectors] = {zeros<C>(), zeros<C>(), zeros<C>()};
  // Counter lane j of vector i belongs to slot i * lanes + j, which holds only while Counter<T> is
  // as wide as T, as it is for u8 and f32.
  const auto flush = [&] {
    for (int i = 0; i < patternVectors; ++i) {
      alignas(vectorBytes) C lanes[lanesOf<C>];
      store(lanes, counters[i]);
      for (int j = 0; j < lanesOf<C>; ++j) totals[i * lanesOf<C> + j] += lanes[j];
      counters[i] = zeros<C>();
    }
  };
  Index e = 0, periods = 0;
  for (; e + period <= elements; e += period) {
    unrolled<patternVectors>([&](auto i) {
      const Vec<T> v = load(row + e + i * lanesOf<T>);
      // A passing lane is all ones: minus one.
      counters[i] = counters[i] - bitCast<C>(inRange(v, lower.vector(i), upper.vector(i)));
    });
    if (++periods == periodsBeforeFlush<T>) flush(), periods = 0;
  }
  flush();
  // Whole periods came before, so the tail starts at slot 0 again, and being shorter than a period
  // it stays inside the pattern.
  for (int slot = 0; e < elements; ++e, ++slot) {
    totals[slot] += isInRange(loadElement(row + e), lower.elements[slot], upper.elements[slot]);
  }
}

// Counts per slot over the whole region, then folds the slots into channels. The order of the
// checks decides which error is returned when several apply.
template <class T, class Layout>
ZubResult countInRange(Source<T> src, Size roi, int* counts, const T* lower, const T* upper) {
  if (anyNull(src, counts) || (Layout::channels > 1 && anyNull(lower, upper))) {
    return zubErrNullPtr;
  }
  if (anyStepBelow(1, src)) return zubErrStep;
  if (isBadSize(roi)) return zubErrSize;
  for (int c = 0; c < Layout::colours; ++c) {
    // Comparisons with NaN are false, so a NaN bound is not refused here.
    if (loadElement(lower + c) > loadElement(upper + c)) return zubErrRangeOrder;
  }

  const Pattern<T> low = patternOf<Layout>(lower), high = patternOf<Layout>(upper);
  u64 totals[slots<T>] = {};
  for (Index y = 0; y < roi.height; ++y) {
    countRow(src.row(y), roi.width * Layout::channels, low, high, totals);
  }
  u64 perChannel[Layout::colours] = {};
  // The period holds whole pixels, so the remainder gives the channel: of 48 byte slots with three
  // channels, 0, 3, .. 45 go to channel 0. Counts of a channel beyond the colours are dropped.
  for (int slot = 0; slot < slots<T>; ++slot) {
    const int c = slot % Layout::channels;
    if (c < Layout::colours) perChannel[c] += totals[slot];
  }
  // Tested before anything is stored, so that a count too big for int leaves the caller's array
  // untouched.
  if (std::ranges::any_of(perChannel, [](u64 n) { return n > u64(highestOf<int>); })) {
    return zubErrTooBig;
  }
  for (int c = 0; c < Layout::colours; ++c) storeElement(counts + c, int(perChannel[c]));
  return zubOk;
}

// The between-class-variance threshold.

inline constexpr int levels = 256;
inline constexpr f64 leastWeight = 0x1p-23;

/// Eight tables taken in turn keep repeated values from waiting on one counter. Their 32-bit
/// counters are added into 64-bit ones before any can wrap.
void histogram(Source<u8> src, Size roi, u64 (&counts)[levels]) {
  constexpr int tables = 8;
  constexpr Index chunk = tables * 4096, mostPerTable = highestOf<u32>;
  u32 partial[tables][levels] = {};
  Index load = 0;  ///< The most that any counter can hold.
  const auto flush = [&] {
    for (auto& table : partial) {
      for (int i = 0; i < levels; ++i) counts[i] += std::exchange(table[i], 0);
    }
    load = 0;
  };
  for (Index y = 0; y < roi.height; ++y) {
    const u8* row = src.row(y);
    for (Index start = 0; start < roi.width; start += chunk) {
      // Table 0 also takes the last 15 pixels.
      const Index end = std::min(roi.width, start + chunk), most = (end - start) / tables + 16;
      // The bound assumes that all pixels share one value. A full chunk of 32768 pixels then adds
      // at most 32768 / 8 + 16 = 4112 to a counter.
      if (load + most > mostPerTable) flush();
      load += most;
      Index x = start;
      for (; x + 16 <= end; x += 16) {
        u64 halves[2];
        std::memcpy(halves, row + x, 16);
        // Pixel i goes to table i % 8, so equal neighbours meet the same counter only eight pixels
        // apart.
        unrolled<16>([&](auto i) { ++partial[i % tables][u8(halves[i / 8] >> 8 * (i % 8))]; });
      }
      for (; x < end; ++x) ++partial[0][row[x]];
    }
  }
  flush();
}

// Returns the level i whose split into 0 .. i and the rest has the greatest variance between
// classes. With one pixel at 10 and one at 20, level 10 gives omega 0.5, mu 5.25 and sigma 25;
// levels 11 to 19 only equal it, so the result is 10. A constant image has no split and gives 0.
int otsuLevel(const u64 (&counts)[levels]) {
  f64 h[levels], n[4] = {}, w[4] = {};
  for (int i = 0; i < levels; ++i) {
    h[i] = f64(counts[i]);
    n[i % 4] += h[i];
    w[i % 4] += (i + 0.5) * h[i];
  }
  const f64 total = (n[0] + n[1]) + (n[2] + n[3]), weighted = (w[0] + w[1]) + (w[2] + w[3]);
  // With r = 0 every p is 0, and the loop below skips all levels.
  const f64 r = std::abs(total) > leastWeight ? 1 / total : 0;
  const f64 meanTotal = weighted * r;

  f64 omega = 0, mu = 0, best = 0;
  int threshold = 0;
  for (int i = 0; i < levels; ++i) {
    const f64 p = h[i] * r;
    omega = omega + p;
    const f64 omega1 = 1 - omega;
    // Keeps the divisor omega1 * omega away from zero where one class is all but empty.
    if (std::min(omega, omega1) < leastWeight || std::max(omega, omega1) > 1 - leastWeight) {
      continue;
    }
    mu = mu + p * (i + 0.5);
    // As omega + omega1 is 1, this equals mu - meanTotal * omega; keep the form, since another may
    // round differently.
    const f64 between = mu * omega1 + (mu - meanTotal) * omega;
    const f64 sigma = between * between / (omega1 * omega);
    // The strict comparison keeps the lowest of equal levels.
    if (sigma > best) best = sigma, threshold = i;
  }
  return threshold;
}

ZubResult computeOtsu(Source<u8> src, Size roi, u8* threshold) {
  if (anyNull(src, threshold)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  // Pixels are single bytes, so a step below the width would make rows overlap; countInRange asks
  // only for a step of at least 1.
  if (src.step < roi.width) return zubErrStep;
  u64 counts[levels] = {};
  histogram(src, roi, counts);
  *threshold = u8(otsuLevel(counts));
  return zubOk;
}

}  // namespace
}  // namespace zub::threshold

using namespace zub;
using namespace zub::threshold;

#define ZUB_COUNT(name, T, Layout)                                                              \
  extern "C" ZubResult name(const T* pSrc, int srcStep, ZubRoiSize roiSize, int* counts,        \
                            ZUB_VALUE(T, Layout) lowerBound, ZUB_VALUE(T, Layout) upperBound) { \
    return countInRange<T, Layout>({pSrc, srcStep}, roiSize, counts, valuesOf(lowerBound),      \
                                   valuesOf(upperBound));                                       \
  }

ZUB_COUNT(zubiCountInRange_8u_C1R, u8, C1)
ZUB_COUNT(zubiCountInRange_8u_C3R, u8, C3)
ZUB_COUNT(zubiCountInRange_8u_AC4R, u8, AC4)
ZUB_COUNT(zubiCountInRange_32f_C1R, f32, C1)
ZUB_COUNT(zubiCountInRange_32f_C3R, f32, C3)
ZUB_COUNT(zubiCountInRange_32f_AC4R, f32, AC4)

extern "C" ZubResult zubiComputeThreshold_Otsu_8u_C1R(const uint8_t* pSrc, int srcStep,
                                                      ZubRoiSize roiSize, uint8_t* pThreshold) {
  return computeOtsu({pSrc, srcStep}, roiSize, pThreshold);
}
