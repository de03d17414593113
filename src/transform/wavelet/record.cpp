/*
 * Sizes and builds the record that holds a pair of wavelet filters, for either direction and for
 * one or three channels. The size functions report how many bytes the caller must provide for the
 * record and for the work buffer. The init functions then check the same arguments again, copy
 * both sets of taps into the caller's memory and write a header that points to them. Those
 * pointers lead into the block itself, so a record copied byte by byte to another address would
 * still refer to the old one.
 */
#include "transform/wavelet/record.hpp"

#include <algorithm>

#include "core/checks.hpp"
#include "zubip/wavelet.h"

namespace zub::wavelet {
namespace {

constexpr Index specAlignment = 16;
/// The columns of a strip: destination columns forward, source columns inverse.
constexpr Index forwardStripRow = 512, inverseStripRow = 256;

/// 16 (x / 16), rounded up.
CheckedSize blocksOf16(CheckedSize bytes) { return bytes.roundedUp(16); }

// For length 5, one channel gives 32 + 32 + 16 * 3 = 112 bytes, and three channels give 64 + 16 =
// 80.
CheckedSize forwardRowTaps(Index length, int channels) {
  if (channels == 1)
    return CheckedSize(32) + blocksOf16(CheckedSize(4) * length) +
           CheckedSize(16) * divideUp(length, 2);
  return blocksOf16(CheckedSize(12) * length) + 16;
}

// For length 5, one channel gives 32 + 32 + 16 * 6 = 160 bytes, and three channels give 48 + 32 +
// 16 + 16 = 112.
CheckedSize inverseRowTaps(Index length, int channels) {
  if (channels == 1)
    return CheckedSize(32) + blocksOf16(CheckedSize(4) * length) +
           CheckedSize(16) * roundUp(length, 2);
  return CheckedSize(48) + blocksOf16(CheckedSize(4) * length) +
         blocksOf16(CheckedSize(4) * divideUp(length, 2)) +
         blocksOf16(CheckedSize(4) * (length / 2));
}

struct Sizes {
  CheckedSize spec, work;
};

// Shared by getSize and init, so that the arena in init has the very size reported to the caller.
// CheckedSize carries the sums, and the callers test whether they fit an int.
Sizes sizesOf(Direction direction, int channels, const Filter& low, const Filter& high) {
  const Index floats = channels;
  const CheckedSize second = secondRowOffset(direction, channels, low, high);
  if (direction == Direction::forward) {
    const Index border = Index{std::max(low.leftExtent(), high.leftExtent())} +
                         std::max(low.anchor, high.anchor) - 1;
    const auto filterSize = [&](const Filter& f) {
      return forwardRowTaps(f.length, channels) + CheckedSize(16) * f.length + 16;
    };
    // The work buffer is two rows, the second starting at `second`. For one channel and a border
    // of 7, the first row takes 519 * 4 = 2076 bytes, rounded up to 2080, and the total is 2080 +
    // 2076 + 16 = 4172.
    return {filterSize(low) + filterSize(high) + 128,
            second + CheckedSize(4 * floats) * (CheckedSize(border) + forwardStripRow) + 16};
  }
  const auto filterSize = [&](const Filter& f) {
    return inverseRowTaps(f.length, channels) + CheckedSize(16) * f.length + 32;
  };
  // Here the rows differ in length: secondRowOffset sizes the first by the lag and lead of the low
  // filter, and this adds the second by those of the high one.
  return {filterSize(low) + filterSize(high) + (channels == 1 ? 224 : 240),
          second +
              CheckedSize(4 * floats) * (CheckedSize(high.lag()) + high.lead() + inverseStripRow) +
              16};
}

// Both lengths are checked before either anchor, so a short high filter is reported ahead of a bad
// low anchor. An anchor must index one of the taps, 0 to length - 1.
ZubResult checkFilters(const Filter& low, const Filter& high) {
  if (low.length < 2 || high.length < 2) return zubErrSize;
  for (const Filter& f : {low, high}) {
    if (f.anchor < 0 || f.anchor >= f.length) return zubErrAnchor;
  }
  return zubOk;
}

ZubResult getSize(Direction direction, int channels, Filter low, Filter high, int* specSize,
                  int* bufSize) {
  if (anyNull(specSize, bufSize)) return zubErrNullPtr;
  if (channels != 1 && channels != 3) return zubErrNumChannels;
  if (const ZubResult status = checkFilters(low, high); status != zubOk) return status;
  const Sizes sizes = sizesOf(direction, channels, low, high);
  // Both sizes must fit before either is written, so on failure the outputs keep their old values.
  if (!sizes.spec.fits<int>() || !sizes.work.fits<int>()) return zubErrTooBig;
  *specSize = int(sizes.spec.value());
  *bufSize = int(sizes.work.value());
  return zubOk;
}

/// A filter's record and its copy of the taps.
const Filter* buildFilter(Arena& arena, const Filter& given) {
  Filter* const record = arena.take<Filter>(1, specAlignment);
  f32* const taps = arena.take<f32>(given.length, specAlignment);
  // The record keeps its own copy, so the caller may release or change the taps after init.
  std::memcpy(taps, given.taps, given.length * sizeof(f32));
  *record = {given.length, given.anchor, taps};
  return record;
}

// Every check comes before the first write, so a failed call leaves the record as it was.
ZubResult init(Direction direction, int channels, u8* spec, Filter low, Filter high) {
  if (anyNull(spec, low.taps, high.taps)) return zubErrNullPtr;
  if (const ZubResult status = checkFilters(low, high); status != zubOk) return status;
  const Sizes sizes = sizesOf(direction, channels, low, high);
  if (!sizes.spec.fits<int>() || !sizes.work.fits<int>()) return zubErrTooBig;
  Arena arena(spec, sizes.spec);
  // Skips to the next multiple of 16 and past the room for the header, so the filter records start
  // aligned even when `spec` is not.
  arena.take<u8>(bytesToAlignment(spec, specAlignment) + headerRoom, 1);
  Header header{identifierOf(direction, channels), nullptr, nullptr};
  header.low = buildFilter(arena, low);
  header.high = buildFilter(arena, high);
  // The header goes to the very start of `spec`, which may be unaligned, hence the byte copy. It
  // is written last, once both filter pointers are known.
  std::memcpy(spec, &header, sizeof header);
  return zubOk;
}

}  // namespace

// The first row's length in bytes, rounded up to a multiple of 32. For the inverse with three
// channels, a lag of 2 and a lead of 1, that is 259 * 12 = 3108, rounded up to 3136.
CheckedSize secondRowOffset(Direction direction, int channels, const Filter& low,
                            const Filter& high) {
  const CheckedSize pixels = direction == Direction::forward
                                 ? CheckedSize(std::max(low.leftExtent(), high.leftExtent())) +
                                       std::max(low.anchor, high.anchor) - 1 + forwardStripRow
                                 : CheckedSize(low.lag()) + low.lead() + inverseStripRow;
  return (pixels * (4 * channels)).roundedUp(32);
}

}  // namespace zub::wavelet

using namespace zub;
using namespace zub::wavelet;

// The taps are null because a size query has none to give; getSize does not test them, whereas
// init does.
extern "C" ZubResult zubiWTFwdGetSize_32f(int numChannels, int lenLow, int anchorLow, int lenHigh,
                                          int anchorHigh, int* pSpecSize, int* pBufSize) {
  return getSize(Direction::forward, numChannels, {lenLow, anchorLow, nullptr},
                 {lenHigh, anchorHigh, nullptr}, pSpecSize, pBufSize);
}

extern "C" ZubResult zubiWTInvGetSize_32f(int numChannels, int lenLow, int anchorLow, int lenHigh,
                                          int anchorHigh, int* pSpecSize, int* pBufSize) {
  return getSize(Direction::inverse, numChannels, {lenLow, anchorLow, nullptr},
                 {lenHigh, anchorHigh, nullptr}, pSpecSize, pBufSize);
}

// Direction and channel count are fixed by the exported name and stored in the header through
// identifierOf.
#define ZUB_WT_INIT(name, direction, channels)                                                \
  extern "C" ZubResult name(uint8_t* pSpec, const float* pTapsLow, int lenLow, int anchorLow, \
                            const float* pTapsHigh, int lenHigh, int anchorHigh) {            \
    return init(direction, channels, pSpec, {lenLow, anchorLow, pTapsLow},                    \
                {lenHigh, anchorHigh, pTapsHigh});                                            \
  }

ZUB_WT_INIT(zubiWTFwdInit_32f_C1R, Direction::forward, 1)
ZUB_WT_INIT(zubiWTFwdInit_32f_C3R, Direction::forward, 3)
ZUB_WT_INIT(zubiWTInvInit_32f_C1R, Direction::inverse, 1)
ZUB_WT_INIT(zubiWTInvInit_32f_C3R, Direction::inverse, 3)
