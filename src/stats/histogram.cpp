// Histograms: each pixel counted into the bin of its level.
#include <algorithm>
#include <cmath>

#include "stats/histogram_spec.hpp"
#include "stats/reduce.hpp"

namespace zub::stats {
namespace {

/// The levels of one channel of a record.
template <class Level>
struct Levels {
  const u8* at;
  int count;
  Level operator[](int k) const { return loadElement(reinterpret_cast<const Level*>(at) + k); }
};

template <class Level>
Levels<Level> levelsOf(const HistogramHead& head, int c) {
  return {static_cast<const u8*>(head.levels[c]), head.levelCounts[c]};
}

/// The bins of each channel.
template <int channels>
struct Bins {
  s32* channel[channels];
};

/// A record fits a function when it has the function's channels, and levels of its kind.
template <class T>
bool fits(const HistogramHead& head, int channels) {
  const bool floatLevels = head.dataType == zubType32f;
  if (floatLevels != isFloat<T> || head.channels < channels) return false;
  for (int c = 0; c < channels; ++c) {
    if (head.levelCounts[c] < 2 || !head.levels[c]) return false;
  }
  return true;
}

template <class T, int channels>
ZubResult checkHistogram(Source<T> src, Size roi, const Bins<channels>& bins,
                         const ZubHistogramSpec* spec, const u8* buffer) {
  if (anyNull(src, spec) || (!isFloat<T> && isNull(buffer))) return zubErrNullPtr;
  for (s32* b : bins.channel) {
    if (isNull(b)) return zubErrNullPtr;
  }
  if (isBadSize(roi)) return zubErrSize;
  if (src.step < 1 || src.step < roi.width * channels * bytesOf<T>) return zubErrStep;
  if (!hasTag(spec)) return zubErrBadArgument;
  return fits<T>(headOf(spec), channels) ? zubOk : zubErrBadArgument;
}

// Integer images: a table of counters for each channel, whose ranges are summed into the bins.

template <class T>
constexpr Index tableLength = isOneOf<T, u8> ? 256 : 65536;
/// The counter of value v is v - least.
template <class T>
constexpr s64 least = lowestOf<T>;

/// Spreads the counts of bytes of one channel over several tables, so that equal neighbours do not
/// wait for one another's increments. The channels of more do that already.
template <int channels>
constexpr int byteTables = channels == 1 ? 4 : 1;

template <int channels>
void countBytes(Source<u8> src, Size roi, u8* buffer) {
  constexpr int byteTables = stats::byteTables<channels>;
  alignas(16) u32 spread[channels][byteTables][256] = {};
  for (Index y = 0; y < roi.height; ++y) {
    const u8* row = src.row(y);
    const Index count = roi.width * channels;
    Index i = 0;
    // Whole pixels of eight bytes in a register, so that no count can change them.
    constexpr int taken = channels == 3 ? 6 : 8;
    for (; i + 8 <= count; i += taken) {
      const u64 bytes = loadElement(reinterpret_cast<const u64*>(row + i));
      unrolled<taken>([&](auto k) {
        constexpr int channel = k % channels, table = k / channels % byteTables;
        ++spread[channel][table][(bytes >> (8 * k)) & 0xFF];
      });
    }
    for (; i < count; ++i) ++spread[i % channels][0][row[i]];
  }
  for (int c = 0; c < channels; ++c) {
    for (int v = 0; v < 256; ++v) {
      u32 total = 0;
      for (int t = 0; t < byteTables; ++t) total += spread[c][t][v];
      storeElement(reinterpret_cast<u32*>(buffer) + 256 * c + v, total);
    }
  }
}

template <class T, int channels>
void countWords(Source<T> src, Size roi, u8* buffer) {
  std::memset(buffer, 0, channels * tableLength<T> * 4);
  u32* tables = reinterpret_cast<u32*>(buffer);
  for (Index y = 0; y < roi.height; ++y) {
    const T* row = src.row(y);
    for (Index x = 0; x < roi.width; ++x) {
      for (int c = 0; c < channels; ++c) {
        u32* counter =
            tables + c * tableLength<T> + (s64(loadElement(row + x * channels + c)) - least<T>);
        storeElement(counter, loadElement(counter) + 1);
      }
    }
  }
}

/// Bin b takes the counters of the values from L[b] to L[b + 1] - 1 within the type's range.
template <class T>
void sumBins(const u8* table, Levels<s32> levels, s32* bins) {
  const s64 bottom = least<T>, top = least<T> + tableLength<T>;
  for (int b = 0; b + 1 < levels.count; ++b) {
    const s64 lo = std::clamp<s64>(levels[b], bottom, top), hi = std::min<s64>(levels[b + 1], top);
    u32 sum = 0;
    for (s64 v = lo; v < hi; ++v)
      sum += loadElement(reinterpret_cast<const u32*>(table) + (v - bottom));
    storeElement(bins + b, s32(sum));
  }
}

/// Evenly spaced levels of 16-bit images over a small region are counted by division, without
/// the tables, when every stored level lies on the grid between the first and the last.
constexpr Index smallRegion = 65536;

bool onGrid(Levels<s32> levels, s64& step) {
  const s64 first = levels[0], span = s64(levels[levels.count - 1]) - first;
  if (span % (levels.count - 1) != 0) return false;
  step = span / (levels.count - 1);
  if (step == 0) return false;
  for (int k = 0; k < levels.count; ++k) {
    if (levels[k] != first + k * step) return false;
  }
  return true;
}

template <class T, int channels>
ZubResult histogram(Source<T> src, Size roi, Bins<channels> bins, const ZubHistogramSpec* spec,
                    u8* buffer) {
  if (const ZubResult error = checkHistogram<T>(src, roi, bins, spec, buffer)) return error;
  const HistogramHead head = headOf(spec);
  if constexpr (!isOneOf<T, u8>) {
    s64 steps[channels];
    bool divides = head.uniform != 0 && roi.width * roi.height < smallRegion;
    for (int c = 0; c < channels && divides; ++c)
      divides = onGrid(levelsOf<s32>(head, c), steps[c]);
    if (divides) {
      for (int c = 0; c < channels; ++c) std::fill_n(bins.channel[c], head.levelCounts[c] - 1, 0);
      for (Index y = 0; y < roi.height; ++y) {
        for (Index x = 0; x < roi.width; ++x) {
          for (int c = 0; c < channels; ++c) {
            const Levels<s32> levels = levelsOf<s32>(head, c);
            const s64 d = s64(loadElement(src.row(y) + x * channels + c)) - levels[0];
            if (d >= 0 && d < s64(levels[levels.count - 1]) - levels[0])
              ++bins.channel[c][d / steps[c]];
          }
        }
      }
      return zubOk;
    }
    countWords<T, channels>(src, roi, buffer);
  } else {
    countBytes<channels>(src, roi, buffer);
  }
  for (int c = 0; c < channels; ++c) {
    sumBins<T>(buffer + c * tableLength<T> * 4, levelsOf<s32>(head, c), bins.channel[c]);
  }
  return zubOk;
}

/// How the bin of a float value is found. Levels that increase strictly give the same bin by every
/// method, and are taken the fastest way; only levels with NaNs tell the methods apart.
enum class Search { linear, binary, uniform };

bool increasing(const f32* level, int count) {
  for (int k = 0; k + 1 < count; ++k) {
    if (!(loadElement(level + k) < loadElement(level + k + 1))) return false;
  }
  return true;
}

/// The method of the record: the search through long lists of levels is binary, and the evenly
/// spaced levels of one channel start from an estimate.
template <int channels>
Search searchOf(const HistogramHead& head) {
  int total = 0;
  for (int c = 0; c < channels; ++c) total += head.levelCounts[c];
  if constexpr (channels == 1) {
    if (head.uniform == 1) return total >= 4 ? Search::uniform : Search::linear;
    return total > 102 ? Search::binary : Search::linear;
  }
  return total > (channels == 3 ? 321 : 427) ? Search::binary : Search::linear;
}

/// The first level above v ends its bin: v lies at or above the first level and below the last.
Index binarySearch(const f32* first, Index binCount, f32 v) {
  Index lo = 0, count = binCount;
  while (count > 1) {
    const Index half = count / 2;
    if (loadElement(first + lo + half) > v) {
      count = half;
    } else {
      lo += half;
      count -= half;
    }
  }
  return lo;
}

/// The bin of v by the method itself, for levels that do not increase strictly; -1 for none.
Index searchAsStated(Search search, const f32* first, Index binCount, f32 v, f32 inverse,
                     f32 offset) {
  if (search == Search::binary) return binarySearch(first, binCount, v);
  if (search == Search::linear) {
    Index b = 0;
    while (!(v < loadElement(first + b + 1))) ++b;
    return b;
  }
  // The estimate is trusted away from the edges of its bin, and checked near them.
  const f32 t = inverse * v - offset;
  const s32 i = lane<0>(truncateToInt(splat<f32>(t)));
  const f32 f = std::abs(t - std::trunc(t));
  if (!(f < 0.001f || f > 0.999f || i < 0 || i > binCount - 1)) return i;
  for (Index b = std::max<Index>(i, 1) - 1; b <= std::min<Index>(Index(i) + 1, binCount - 1); ++b) {
    if (loadElement(first + b) <= v && v < loadElement(first + b + 1)) return b;
  }
  return -1;
}

/// Float images: the bin of each value is found among the levels.
template <int channels>
ZubResult floatHistogram(Source<f32> src, Size roi, Bins<channels> bins,
                         const ZubHistogramSpec* spec) {
  if (const ZubResult error = checkHistogram<f32>(src, roi, bins, spec, nullptr)) return error;
  const HistogramHead head = headOf(spec);
  const f32* level[channels];
  bool ordered = true;
  for (int c = 0; c < channels; ++c) {
    std::fill_n(bins.channel[c], head.levelCounts[c] - 1, 0);
    level[c] = static_cast<const f32*>(head.levels[c]);
    ordered = ordered && increasing(level[c], head.levelCounts[c]);
  }
  const Search search = searchOf<channels>(head);
  const bool estimates = search == Search::uniform && (!ordered || head.uniformSteps[0] > 0);
  const f32 inverse = estimates ? 1 / head.uniformSteps[0] : 0;
  const f32 offset = inverse * loadElement(level[0]);
  // Strictly increasing levels give the same bin by every method, so each channel of evenly
  // spaced ones starts from its own estimate, which the levels then correct.
  f32 inverses[channels], offsets[channels];
  for (int c = 0; c < channels; ++c) {
    const bool even = ordered && head.uniform == 1 && head.uniformSteps[c] > 0;
    inverses[c] = even ? 1 / head.uniformSteps[c] : 0;
    offsets[c] = inverses[c] * loadElement(level[c]);
  }
  for (Index y = 0; y < roi.height; ++y) {
    for (Index x = 0; x < roi.width; ++x) {
      for (int c = 0; c < channels; ++c) {
        const f32 v = loadElement(src.row(y) + x * channels + c);
        const f32* first = level[c];
        const f32* last = first + head.levelCounts[c] - 1;
        if (!(loadElement(first) <= v && v < loadElement(last))) continue;
        const Index binCount = head.levelCounts[c] - 1;
        Index lo = 0;
        if (!ordered) {
          lo = searchAsStated(search, first, binCount, v, inverse, offset);
          if (lo < 0) continue;
        } else if (inverses[c] != 0) {
          const f32 t = inverses[c] * v - offsets[c];
          lo = t >= 0 ? std::min<Index>(Index(std::min(t, f32(binCount))), binCount - 1) : 0;
          while (lo > 0 && v < loadElement(first + lo)) --lo;
          while (lo + 1 < binCount && v >= loadElement(first + lo + 1)) ++lo;
        } else {
          lo = binarySearch(first, binCount, v);
        }
        ++bins.channel[c][lo];
      }
    }
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::stats

using namespace zub;
using namespace zub::stats;

#define ZUB_HISTOGRAM_C1(name, T)                                                           \
  extern "C" ZubResult name(const T* pSrc, int srcStep, ZubRoiSize roiSize, int32_t* pHist, \
                            const ZubHistogramSpec* pSpec, uint8_t* pBuffer) {              \
    return histogram<T, 1>({pSrc, srcStep}, roiSize, {{pHist}}, pSpec, pBuffer);            \
  }
#define ZUB_HISTOGRAM(name, T, n)                                                   \
  extern "C" ZubResult name(const T* pSrc, int srcStep, ZubRoiSize roiSize,         \
                            int32_t* const pHist[n], const ZubHistogramSpec* pSpec, \
                            uint8_t* pBuffer) {                                     \
    if (isNull(pHist)) return zubErrNullPtr;                                        \
    Bins<n> bins;                                                                   \
    std::copy_n(pHist, n, bins.channel);                                            \
    return histogram<T, n>({pSrc, srcStep}, roiSize, bins, pSpec, pBuffer);         \
  }
#define ZUB_FLOAT_HISTOGRAM_C1(name)                                                            \
  extern "C" ZubResult name(const float* pSrc, int srcStep, ZubRoiSize roiSize, int32_t* pHist, \
                            const ZubHistogramSpec* pSpec, uint8_t*) {                          \
    return floatHistogram<1>({pSrc, srcStep}, roiSize, {{pHist}}, pSpec);                       \
  }
#define ZUB_FLOAT_HISTOGRAM(name, n)                                                            \
  extern "C" ZubResult name(const float* pSrc, int srcStep, ZubRoiSize roiSize,                 \
                            int32_t* const pHist[n], const ZubHistogramSpec* pSpec, uint8_t*) { \
    if (isNull(pHist)) return zubErrNullPtr;                                                    \
    Bins<n> bins;                                                                               \
    std::copy_n(pHist, n, bins.channel);                                                        \
    return floatHistogram<n>({pSrc, srcStep}, roiSize, bins, pSpec);                            \
  }

ZUB_HISTOGRAM_C1(zubiHistogram_8u_C1R, u8)
ZUB_HISTOGRAM(zubiHistogram_8u_C3R, u8, 3)
ZUB_HISTOGRAM(zubiHistogram_8u_C4R, u8, 4)
ZUB_HISTOGRAM_C1(zubiHistogram_16u_C1R, u16)
ZUB_HISTOGRAM(zubiHistogram_16u_C3R, u16, 3)
ZUB_HISTOGRAM(zubiHistogram_16u_C4R, u16, 4)
ZUB_HISTOGRAM_C1(zubiHistogram_16s_C1R, s16)
ZUB_HISTOGRAM(zubiHistogram_16s_C3R, s16, 3)
ZUB_HISTOGRAM(zubiHistogram_16s_C4R, s16, 4)
ZUB_FLOAT_HISTOGRAM_C1(zubiHistogram_32f_C1R)
ZUB_FLOAT_HISTOGRAM(zubiHistogram_32f_C3R, 3)
ZUB_FLOAT_HISTOGRAM(zubiHistogram_32f_C4R, 4)
