// The histogram specification: its size, its two initialisations and its levels.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/checked_size.hpp"
#include "core/checks.hpp"
#include "stats/histogram_spec.hpp"

namespace zub::stats {
namespace {

bool isHistogramType(ZubDataType type) {
  return type == zubType8u || type == zubType16u || type == zubType16s || type == zubType32f;
}

bool isHistogramChannels(int channels) { return channels == 1 || channels == 3 || channels == 4; }

/// Integer levels saturate to the range of a 32-bit integer; a NaN becomes its least value.
s32 saturated(f64 value) {
  // The bounds are tested before the cast because converting an out-of-range double to an integer
  // is undefined.
  if (value >= 2147483647.0) return INT32_MAX;
  // The negated comparison is true for a NaN as well, which is how a NaN ends at the least value.
  if (!(value > -2147483648.0)) return INT32_MIN;
  return s32(value);
}

/// The least integer not below the level.
s32 roundedUp(f32 level) {
  // Truncation goes toward zero, so only a positive fraction needs the step up: 2.5 gives 2 and
  // then 3, while -2.5 gives -2 at once.
  const f64 truncated = std::trunc(f64(level));
  return saturated(f64(level) > truncated ? truncated + 1 : truncated);
}

/// Writes the fixed part and the levels, `level(c, k)` giving the 4 bytes of level k of channel c.
template <class Level>
void writeRecord(ZubDataType type, int channels, bool uniform, const int* counts, const f32* steps,
                 ZubHistogramSpec* spec, Level level) {
  u8* bytes = reinterpret_cast<u8*>(spec);
  HistogramHead head = {};
  head.dataType = type;
  head.channels = channels;
  head.uniform = uniform;
  Index at = sizeof head;
  // Steps already in the caller's memory are carried over, since the whole head is copied back
  // below. Without `steps` they stay as they were; with it, only the entries of the channels in
  // use are replaced.
  std::memcpy(head.uniformSteps, bytes + offsetof(HistogramHead, uniformSteps),
              sizeof head.uniformSteps);
  for (int c = 0; c < channels; ++c) {
    head.levelCounts[c] = counts[c];
    // This is an absolute address inside this very record, so a byte copy made elsewhere would
    // still point at the levels of the original.
    head.levels[c] = bytes + at;
    if (steps) head.uniformSteps[c] = steps[c];
    // `at` runs on across channels, so the levels lie packed one channel after another: with
    // counts 3 and 2, the second channel starts 12 bytes after the first.
    for (int k = 0; k < counts[c]; ++k, at += 4) {
      const auto value = level(c, k);
      std::memcpy(bytes + at, &value, 4);
    }
  }
  // The tag goes last, so that a record is whole once it has one.
  std::memcpy(bytes, &head, sizeof head);
  const s32 tag = histogramTag;
  std::memcpy(bytes + offsetof(HistogramHead, tag), &tag, sizeof tag);
}

}  // namespace
}  // namespace zub::stats

using namespace zub;
using namespace zub::stats;

extern "C" ZubResult zubiHistogramGetBufferSize(ZubDataType dataType, ZubRoiSize roiSize,
                                                const int nLevels[], int numChannels, int,
                                                int* pSpecSize, int* pBufferSize) {
  if (anyNull(nLevels, pSpecSize, pBufferSize)) return zubErrNullPtr;
  if (isBadSize(roiSize)) return zubErrSize;
  if (!isHistogramChannels(numChannels)) return zubErrNumChannels;
  // The counts are added up in this type and tested once by `fits<int>` below, before the size is
  // narrowed to int.
  CheckedSize levels = 0;
  for (int c = 0; c < numChannels; ++c) {
    // Two levels bound one bin, the fewest a channel can have.
    if (nLevels[c] < 2) return zubErrHistLevels;
    levels += nLevels[c];
  }
  const CheckedSize specSize = CheckedSize(sizeof(HistogramHead)) + levels * 4;
  if (!specSize.fits<int>()) return zubErrTooBig;
  *pSpecSize = int(specSize.value());
  // The record's size is reported also for a type that cannot be counted.
  *pBufferSize = 0;
  if (!isHistogramType(dataType)) return zubErrDataType;
  // These are the table lengths that the counting functions fill, with 4 bytes a counter: three
  // channels of 8 bits need 256 * 4 * 3 = 3072 bytes. Float images are searched by level and need
  // no tables.
  const int counters = dataType == zubType8u ? 256 : dataType == zubType32f ? 0 : 65536;
  *pBufferSize = counters * 4 * numChannels;
  return zubOk;
}

extern "C" ZubResult zubiHistogramInit(ZubDataType dataType, const float* const pLevels[],
                                       const int nLevels[], int numChannels,
                                       ZubHistogramSpec* pSpec) {
  if (!isHistogramType(dataType)) return zubErrDataType;
  if (anyNull(pLevels, nLevels, pSpec)) return zubErrNullPtr;
  if (!isHistogramChannels(numChannels)) return zubErrNumChannels;
  for (int c = 0; c < numChannels; ++c) {
    if (isNull(pLevels[c])) return zubErrNullPtr;
    if (nLevels[c] < 2) return zubErrHistLevels;
    for (int k = 0; k + 1 < nLevels[c]; ++k) {
      // Equal neighbours are refused too. A comparison with a NaN is false, so levels holding one
      // pass, and the float histogram has separate searches for them.
      if (pLevels[c][k] >= pLevels[c][k + 1]) return zubErrRangeOrder;
    }
  }
  if (dataType == zubType32f) {
    writeRecord(dataType, numChannels, false, nLevels, nullptr, pSpec,
                [&](int c, int k) { return pLevels[c][k]; });
  } else {
    // For an integer v, v >= 2.5 is the same as v >= 3, so rounding up keeps each bin's members.
    // Levels such as 2.2 and 2.7 both become 3 and leave an empty bin.
    writeRecord(dataType, numChannels, false, nLevels, nullptr, pSpec,
                [&](int c, int k) { return roundedUp(pLevels[c][k]); });
  }
  return zubOk;
}

extern "C" ZubResult zubiHistogramUniformInit(ZubDataType dataType, const float lowerLevel[],
                                              const float upperLevel[], const int nLevels[],
                                              int numChannels, ZubHistogramSpec* pSpec) {
  if (!isHistogramType(dataType)) return zubErrDataType;
  if (anyNull(lowerLevel, upperLevel, nLevels, pSpec)) return zubErrNullPtr;
  if (!isHistogramChannels(numChannels)) return zubErrNumChannels;
  f64 steps[maxHistogramChannels];
  bool closerThanOne = false;
  for (int c = 0; c < numChannels; ++c) {
    if (nLevels[c] < 2) return zubErrHistLevels;
    if (lowerLevel[c] >= upperLevel[c]) return zubErrRangeOrder;
    steps[c] = (f64(upperLevel[c]) - f64(lowerLevel[c])) / f64(nLevels[c] - 1);
    // Integer levels closer than one can coincide after the cut: 0 to 2 in five levels has step
    // 0.5 and is stored as 0, 0, 1, 1, 2, so two of the four bins stay empty. The record is still
    // written, and the result is a warning.
    closerThanOne = closerThanOne || steps[c] < 1.0;
  }
  // The levels between the bounds, in double precision.
  const auto level = [&](int c, int k) {
    if (k == 0) return f64(lowerLevel[c]);
    // Both ends are returned as given, so rounding in k * step cannot move the outer bounds.
    if (k == nLevels[c] - 1) return f64(upperLevel[c]);
    return f64(k) * steps[c] + f64(lowerLevel[c]);
  };
  if (dataType == zubType32f) {
    f32 floatSteps[maxHistogramChannels];
    for (int c = 0; c < numChannels; ++c) floatSteps[c] = f32(steps[c]);
    writeRecord(dataType, numChannels, true, nLevels, floatSteps, pSpec,
                [&](int c, int k) { return f32(level(c, k)); });
    return zubOk;
  }
  // Integer levels are cut toward zero.
  writeRecord(dataType, numChannels, true, nLevels, nullptr, pSpec,
              [&](int c, int k) { return saturated(level(c, k)); });
  return closerThanOne ? zubWarnSizeAdjusted : zubOk;
}

extern "C" ZubResult zubiHistogramGetLevels(const ZubHistogramSpec* pSpec, float* const pLevels[]) {
  if (anyNull(pSpec, pLevels)) return zubErrNullPtr;
  if (!hasTag(pSpec)) return zubErrBadArgument;
  const HistogramHead head = headOf(pSpec);
  // The clamp keeps the loops within the head's arrays whatever count the record holds.
  const int channels = std::clamp(head.channels, 0, maxHistogramChannels);
  for (int c = 0; c < channels; ++c) {
    // All destinations are checked before the first store, so a null one leaves every output
    // untouched.
    if (head.levelCounts[c] > 0 && isNull(pLevels[c])) return zubErrNullPtr;
  }
  for (int c = 0; c < channels; ++c) {
    for (int k = 0; k < head.levelCounts[c]; ++k) {
      const u8* at = static_cast<const u8*>(head.levels[c]) + 4 * k;
      if (head.dataType == zubType32f) {
        storeElement(pLevels[c] + k, loadElement(reinterpret_cast<const f32*>(at)));
      } else {
        // Levels come back as stored, not as first given: 2.5 passed to `zubiHistogramInit` for an
        // integer type reads as 3. Beyond 2^24 the conversion to float may round.
        storeElement(pLevels[c] + k, f32(loadElement(reinterpret_cast<const s32*>(at))));
      }
    }
  }
  return zubOk;
}
