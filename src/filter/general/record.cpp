// The record of the general filter: its size query, its three initialisations and SetMode, and the
// buffer query of the older filter of doubles.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "core/checks.hpp"
#include "filter/general/general.hpp"
#include "zubcore.h"

namespace zub::general {
namespace {

// Tested in rowWorkSize, where the feature can raise the work area for integer 8u data but not
// shrink it.
constexpr u64 wideWorkFeature = 0x8000000;

constexpr bool isAny(ZubDataType type, std::initializer_list<ZubDataType> types) {
  return std::ranges::find(types, type) != types.end();
}

// Integer division truncates, so this rounds a non-negative value down. The size formulas add
// their slack first: down(4 * w + 28, 16) gives 48 for both w = 5 and w = 6.
constexpr Index down(Index value, Index multiple) { return value / multiple * multiple; }

// The 0 for other types doesn't reach a size, because getSize rejects such types before it calls
// this.
Index elementBytesOf(ZubDataType type) {
  switch (type) {
    case zubType8u: return 1;
    case zubType16u:
    case zubType16s: return 2;
    case zubType32f: return 4;
    case zubType64f: return 8;
    default: return 0;
  }
}

/// Whether a kernel of 16-bit taps stays integer. For 32f data nothing builds such a record, but
/// the sizes still count it so.
bool staysInteger(ZubDataType data, int channels, Size mask) {
  // 16u data falls through to false, so its 16-bit taps are sized and stored as floats. For 16s
  // data a 3x3 kernel stays integer with one or two channels, while a kernel 2 wide and 3 high
  // does so with two channels but not with one.
  if (data == zubType8u || data == zubType32f) return true;
  return data == zubType16s && (channels == 1 || channels == 2) && mask.width >= 2 &&
         mask.height >= 2 && !(channels == 1 && mask.width == 2);
}

/// The row drivers' work area. The table is keyed by the kernel's form, not by the type of taps.
CheckedSize rowWorkSize(Size mask, Size roi, ZubDataType data, bool isInteger, int channels) {
  const Index kw = mask.width, kh = mask.height, taps = kw * kh, w = roi.width;
  // A kernel of 2^31 taps or more has a record beyond an int, and the products below would wrap.
  if (taps >= Index{1} << 31) return CheckedSize(highestOf<Index>) + 1;
  // A form that no case below matches keeps 0, which means that it needs no row area.
  Index t = 0;
  if (!isInteger) {
    if (data == zubType32f) {
      // A 3x3 kernel on one channel gives 32 * 9 = 288 bytes. The return below pads that to 416
      // and rounds it up to 448.
      t = channels == 1 ? 32 * taps : channels == 2 ? 0 : 16 * taps;
    } else if (channels == 1) {
      t = data == zubType16s && kw == 1 ? down(4 * w + 28, 16)
                                        : down(8 * w + 24, 32) + down(16 * taps + 8 * w + 40, 16);
    } else if (channels == 3) {
      t = down(24 * w + 24, 32) + down(16 * taps + 24 * w + 40, 16);
    } else if (channels == 4) {
      t = 64 * w + 16 * taps;
    }
  } else if (data == zubType16s) {
    // With w = 10 and 9 taps, 4 * (10 + 72) + 12 = 340 is rounded down to 336. Two channels need
    // no row area.
    t = channels == 1 ? down(4 * (w + 8 * taps) + 12, 16) : 0;
  } else if (data == zubType8u) {
    if (channels == 1) {
      // A single column, a single row and a 2-D kernel each have their own formula. For a 3x3
      // kernel and w = 10, each kernel row takes down(32, 16) = 32, so the sum is 4 * (96 + 10) +
      // 28 = 452, rounded down to 448.
      t = kw == 1   ? down(8 * w + 24, 32) + 80 * kh
          : kh == 1 ? down(16 * kw + 4 * w + 12, 16)
                    : down(4 * (down(8 * kw + 8, 16) * kh + w) + 28, 32);
    } else if (channels == 3) {
      t = kw == 1 ? 3 * (down(8 * w + 24, 32) + 80 * kh) : down(4 * (3 * w + 4 * taps) + 12, 16);
    } else if (channels == 4) {
      t = kw == 1 ? down(32 * w + 96, 128) + 320 * kh : 16 * (w + taps);
    }
    // Two-channel data matches none of the cases above, so t is still 0 here and this maximum
    // alone decides its size.
    if (channels != 0 && ownGetFeature(wideWorkFeature)) t = std::max(t, 64 * kh * divideUp(kw, 4));
  }
  // A zero stays zero without padding, so forms that need no row area add nothing to the buffer.
  return t == 0 ? CheckedSize(0) : CheckedSize(t + 128).roundedUp(64);
}

/// The inputs are at most 2^31 - 1, so that none of these products can wrap 64 bits.
CheckedSize recordSize(Size mask, Index tapBytes, bool hasBroadcast) {
  const Index kw = mask.width, kh = mask.height, taps = kw * kh;
  // The first term counts 80 bytes a tap with the kernel width rounded up to even, and the second
  // holds the taps themselves. The 191 covers the 128 header bytes plus up to 63 bytes that
  // recordIn skips to reach a 64-byte boundary. A 3x3 kernel of 2-byte taps gives 960 + 64 + 191 =
  // 1215.
  CheckedSize size = (CheckedSize(kh) * ((kw + 1) / 2 * 2) * 80).roundedUp(64) +
                     (CheckedSize(taps) * tapBytes).roundedUp(64) + 191;
  if (hasBroadcast) size += (CheckedSize(taps) * 16).roundedUp(64);
  return size;
}

// Shared by getSize, for data of doubles, and getOlderBufferSize, so a change here moves both
// answers. A single column needs nothing below 3 rows or a width of 16. A 3x3 kernel gives 3 * (64
// + 12) + 15 = 243.
CheckedSize olderBufferSize(Size mask, Index width) {
  const Index kw = mask.width, kh = mask.height;
  if (kw == 1) return kh < 3 || width < 16 ? 0 : 32 * kh;
  return CheckedSize(kh) * (down(16 * kw + 32, 32) + 4 * kw) + 15;
}

}  // namespace

CheckedSize owniFilterBorderStripSize(Size mask, Size roi, Index elementBytes, Index channels) {
  const Index kw = mask.width, kh = mask.height, w = roi.width, h = roi.height;
  CheckedSize pixels;
  // When the kernel is at least as large as the region along either axis, the area holds the whole
  // region with its border.
  if (kw >= w || kh >= h) {
    pixels = CheckedSize(w + kw - 1) * (h + kh - 1);
  } else {
    // Half of the kh - 1 border rows, rounded up, is what counts below: 0 for kh = 1, 1 for kh =
    // 3, 2 for kh = 5. A kernel of 2 rows would give 1 and is raised to 2.
    const Index below = kh == 2 ? 2 : kh - 1 - (kh - 1) / 2;
    const Index right = kw == 2 ? 2 : kw - 1 - (kw - 1) / 2;
    // A kernel of one row has no border above or below, hence no strip of rows.
    const CheckedSize rows = below == 0 ? 0 : CheckedSize(kh - 1 + below) * (w + kw - 1);
    const CheckedSize columns = right == 0 ? 0 : CheckedSize(kw - 1 + right) * (h + kh - 1);
    pixels = max(rows, columns);
  }
  // For a 3x3 kernel on a 10x8 region of one-byte pixels, rows take 3 * 12 = 36 and columns 3 * 10
  // = 30. The larger, 36, rounds up to 64, and the final 32 makes 96.
  return (pixels * elementBytes * channels).roundedUp(32) + 32;
}

namespace {

ZubResult getSize(Size mask, Size roi, ZubDataType data, ZubDataType tapType, int channels,
                  int* specSize, int* bufferSize) {
  // Pointers are checked last here, unlike in the initialisations, so an empty size is reported
  // even when an output pointer is null.
  if (isEmpty(mask) || isEmpty(roi)) return zubErrSize;
  const bool isDouble = data == zubType64f;
  const bool validTypes = isDouble
                              ? tapType == zubType64f
                              : (isAny(data, {zubType8u, zubType16u, zubType16s, zubType32f}) &&
                                 isAny(tapType, {zubType16s, zubType32f}));
  if (!validTypes) return zubErrDataType;
  if (isDouble ? channels != 1 : (channels < 1 || channels > 4)) return zubErrChannel;
  if (anyNull(specSize, bufferSize)) return zubErrNullPtr;

  const Index elementBytes = elementBytesOf(data);
  const CheckedSize strips = owniFilterBorderStripSize(mask, roi, elementBytes, channels);
  CheckedSize spec, buffer;
  if (isDouble) {
    // The kernel of 8-byte taps follows the header, and 191 is again 128 header bytes plus 63 for
    // alignment.
    spec = (CheckedSize(mask.width) * mask.height * 8).roundedUp(64) + 191;
    buffer = strips + olderBufferSize(mask, roi.width) + 126;
  } else {
    // This must make the same choice as initInteger, since it decides whether a tap is stored in 2
    // bytes or 4. A block sized for one data type or channel count may be too small for another.
    const bool isInteger = tapType == zubType16s && staysInteger(data, channels, mask);
    const bool hasBroadcast = !isInteger && channels != 2;
    spec = recordSize(mask, isInteger ? 2 : 4, hasBroadcast);
    buffer = strips + rowWorkSize(mask, roi, data, isInteger, channels) + 63;
  }
  // Both sizes must fit an int. On failure the buffer size is set to 0 and the specification size
  // is left as it was.
  if (!buffer.fits<int>() || !spec.fits<int>()) {
    *bufferSize = 0;
    return zubErrTooBig;
  }
  *bufferSize = int(buffer.value());
  *specSize = int(spec.value());
  return zubOk;
}

/// A divisor of 2^shift, shift at least 1, or 0 if it is none.
int shiftOf(int divisor) {
  // Clearing the lowest set bit leaves 0 just for a power of two: 8 & 7 is 0 and gives shift 3,
  // while 12 & 11 is 8 and gives 0. Negative divisors and 1 also give 0.
  if (divisor < 2 || (divisor & (divisor - 1)) != 0) return 0;
  return std::countr_zero(unsigned(divisor));
}

Divisor divisorOf(int d) {
  Divisor divisor;
  divisor.value = d;
  divisor.asDouble = d;
  divisor.asFloat = f32(d);
  // The defaults already describe a division by 1. Without this return, 1 would fall into the
  // general class, because shiftOf gives 0 for it.
  if (d == 1) return divisor;
  if (const int shift = shiftOf(d)) {
    divisor.kind = DivisorClass::powerOfTwo;
    divisor.shift = shift;
    divisor.scale = std::ldexp(1.0f, -shift);
    // In this class asDouble becomes the reciprocal, while value and asFloat keep the divisor. For
    // 8 they are 0.125, 8 and 8.
    divisor.asDouble = std::ldexp(1.0, -shift);
  } else {
    // Negative divisors land here too, even -8, and scale keeps their sign.
    divisor.kind = DivisorClass::general;
    divisor.scale = 1.0f / f32(d);
  }
  return divisor;
}

// The unsigned cast turns negative modes into large numbers, so one comparison rejects them as
// well. Modes 0 to 2 pass with or without the accurate flag: 17 passes as 1, and 3 fails.
bool isBadMode(ZubRoundMode mode) { return u32(mode & ~accurateFlag) > 2; }

// The offset goes back to 0 on each initialisation, so setMode has to run afterwards. The tap
// statistics get neutral values that initInteger then refines, and the divisor is not written
// here.
void writeHeader(Record* record, Kind kind, Size mask, int channels, s32 mode) {
  record->kind = kind;
  record->kw = mask.width;
  record->kh = mask.height;
  record->channels = channels;
  record->roundMode = mode;
  record->offset = 0;
  record->scaledOffset = 0;
  record->pairsComplete = 1;
  record->tapMagnitude = 0;
  record->byteTaps = 0;
}

ZubResult initFloat(const f32* kernel, Size mask, ZubDataType data, int channels, ZubRoundMode mode,
                    void* block) {
  if (anyNull(kernel, block)) return zubErrNullPtr;
  if (isEmpty(mask)) return zubErrSize;
  if (!isAny(data, {zubType8u, zubType16u, zubType16s, zubType32f})) return zubErrDataType;
  if (channels < 1 || channels > 4) return zubErrChannel;
  if (isBadMode(mode)) return zubErrRoundMode;

  // The record sits at the first 64-byte boundary in the block, so its place depends on the
  // block's address. Copying the bytes to a block with another remainder modulo 64 would make
  // recordIn look in the wrong place.
  Record* const record = recordIn(block);
  const Kind kind = data == zubType8u    ? Kind::float8u
                    : data == zubType16s ? Kind::float16s
                    : data == zubType16u ? Kind::float16u
                                         : Kind::float32f;
  f32* const copy = const_cast<f32*>(record->kernel<f32>());
  // initInteger passes taps that it has already written in place, and then there is nothing to
  // copy. Otherwise memmove allows the kernel to overlap the block.
  if (kernel != copy) std::memmove(copy, kernel, mask.width * Index(mask.height) * sizeof(f32));
  // Masking with 3 drops the accurate flag, so float records don't carry it. The warning returned
  // below comes with a complete record.
  writeHeader(record, kind, mask, channels, mode & 3);
  record->divisor = Divisor{};
  return (mode & accurateFlag) ? zubWarnAccurateModeIgnored : zubOk;
}

ZubResult initInteger(const s16* kernel, Size mask, int divisor, ZubDataType data, int channels,
                      ZubRoundMode mode, void* block) {
  if (anyNull(kernel, block)) return zubErrNullPtr;
  if (isEmpty(mask)) return zubErrSize;
  if (!isAny(data, {zubType8u, zubType16u, zubType16s})) return zubErrDataType;
  if (channels < 1 || channels > 4) return zubErrChannel;
  if (isBadMode(mode)) return zubErrRoundMode;
  if (divisor == 0) return zubErrDivisor;

  Record* const record = recordIn(block);
  const Index taps = Index(mask.width) * mask.height;
  if (data == zubType16u || !staysInteger(data, channels, mask)) {
    // The divisor moves into the taps, each rounded once from its exact quotient.
    f32* const copy = const_cast<f32*>(record->kernel<f32>());
    const f64 reciprocal = 1.0 / divisor;
    for (Index i = 0; i < taps; ++i) copy[i] = f32(f64(kernel[i]) * reciprocal);
    // The nested call writes the header and a divisor of 1, as the taps already include the
    // division. Its warning about the accurate flag is passed on.
    return initFloat(copy, mask, data, channels, mode, block);
  }

  s16* const copy = const_cast<s16*>(record->kernel<s16>());
  std::memcpy(copy, kernel, taps * sizeof(s16));
  writeHeader(record, data == zubType8u ? Kind::integer8u : Kind::integer16s, mask, channels, mode);
  record->divisor = divisorOf(divisor);
  s32* const pairs = const_cast<s32*>(record->pairs());
  const Index kw = mask.width, perRow = record->pairsPerRow();
  for (Index r = 0; r < mask.height; ++r) {
    for (Index m = 0; m < perRow; ++m) {
      const s16 first = copy[r * kw + 2 * m];
      // An odd row's last pair is filled with 0, so the row {1, 2, 3} becomes the pairs (1, 2) and
      // (3, 0).
      const s16 second = 2 * m + 1 < kw ? copy[r * kw + 2 * m + 1] : s16(0);
      // The first tap takes the low half. Going through u16 stops a negative first tap from
      // spreading its sign into the upper half: -1 and 2 pack to 0x0002FFFF.
      pairs[r * perRow + m] = s32(u32(u16(first)) | (u32(u16(second)) << 16));
    }
  }
  for (Index i = 0; i < taps; ++i) {
    // The widening to s32 comes before the absolute value, so -32768 counts as 32768.
    record->tapMagnitude += std::abs(s32(copy[i]));
    if (copy[i] == 32767 || copy[i] == -32768) record->pairsComplete = 0;
  }
  // With pixels up to 255, the sum of magnitudes may be at most 128: 255 * 128 = 32640 fits, 255 *
  // 129 = 32895 does not.
  record->byteTaps = data == zubType8u && 255 * record->tapMagnitude <= 32767;
  // The sum alone is not enough: a single tap of 128 passes it but does not fit a signed byte.
  for (Index i = 0; i < taps; ++i) record->byteTaps &= copy[i] >= -128 && copy[i] <= 127;
  const bool ignoresFlag = data == zubType16s && channels != 1;
  return (mode & accurateFlag) && ignoresFlag ? zubWarnAccurateModeIgnored : zubOk;
}

ZubResult initDouble(const f64* kernel, Size mask, ZubDataType data, int channels,
                     ZubRoundMode mode, void* block) {
  if (anyNull(kernel, block)) return zubErrNullPtr;
  if (isEmpty(mask)) return zubErrSize;
  if (data != zubType64f) return zubErrDataType;
  if (channels != 1) return zubErrChannel;
  // Half to even is the one rounding mode accepted for doubles. The accurate flag is tolerated and
  // dropped without a warning, since the header stores plain 1.
  if ((mode & ~accurateFlag) != 1) return zubErrRoundMode;

  Record* const record = recordIn(block);
  std::memcpy(const_cast<f64*>(record->kernel<f64>()), kernel,
              Index(mask.width) * mask.height * sizeof(f64));
  writeHeader(record, Kind::double64f, mask, 1, 1);
  return zubOk;
}

// The record must be initialised already, because its kind decides what is allowed. A rejected
// offset leaves the record unchanged.
ZubResult setMode(ZubHint hint, int offset, void* block) {
  if (isNull(block)) return zubErrNullPtr;
  Record* const record = recordIn(block);
  const Kind kind = record->kind;
  const bool takesOffset =
      kind == Kind::integer8u || kind == Kind::float8u || kind == Kind::float16u;
  if (!takesOffset && offset != 0) return zubErrMode;
  if (kind == Kind::double64f) return zubOk;

  // Hint 2 sets the accurate flag for integer 8u records and one-channel integer 16s records, and
  // leaves the mode of the others alone. Any other hint clears the flag and keeps the rounding
  // mode.
  if (hint == 2) {
    if (kind == Kind::integer8u || (kind == Kind::integer16s && record->channels == 1)) {
      record->roundMode |= accurateFlag;
    }
  } else {
    record->roundMode &= 3;
  }
  record->offset = offset;
  // For integer kinds the offset is scaled to be added before the division: offset 10 with divisor
  // 9 is stored as 90. The product is formed in 64 bits because two ints can overflow 32. Float
  // taps already contain the division, so their offset stays as it is.
  record->scaledOffset =
      holdsIntegers(kind) ? f32(s64(offset) * record->divisor.value) : f32(offset);
  return zubOk;
}

ZubResult getOlderBufferSize(Size mask, int width, int* size) {
  if (isNull(size)) return zubErrNullPtr;
  if (isEmpty(mask) || width < 1) return zubErrSize;
  // This is the bare formula, without the strips and the extra 126 bytes that getSize adds for
  // doubles.
  return reportSize(olderBufferSize(mask, width), size);
}

}  // namespace
}  // namespace zub::general

using namespace zub;
using namespace zub::general;

extern "C" ZubResult zubiFilterBorderGetSize(ZubRoiSize kernelSize, ZubRoiSize dstRoiSize,
                                             ZubDataType dataType, ZubDataType kernelType,
                                             int numChannels, int* pSpecSize, int* pBufferSize) {
  return getSize(kernelSize, dstRoiSize, dataType, kernelType, numChannels, pSpecSize, pBufferSize);
}

extern "C" ZubResult zubiFilterBorderInit_16s(const int16_t* pKernel, ZubRoiSize kernelSize,
                                              int divisor, ZubDataType dataType, int numChannels,
                                              ZubRoundMode roundMode, ZubFilterBorderSpec* pSpec) {
  return initInteger(pKernel, kernelSize, divisor, dataType, numChannels, roundMode, pSpec);
}

extern "C" ZubResult zubiFilterBorderInit_32f(const float* pKernel, ZubRoiSize kernelSize,
                                              ZubDataType dataType, int numChannels,
                                              ZubRoundMode roundMode, ZubFilterBorderSpec* pSpec) {
  return initFloat(pKernel, kernelSize, dataType, numChannels, roundMode, pSpec);
}

extern "C" ZubResult zubiFilterBorderInit_64f(const double* pKernel, ZubRoiSize kernelSize,
                                              ZubDataType dataType, int numChannels,
                                              ZubRoundMode roundMode, ZubFilterBorderSpec* pSpec) {
  return initDouble(pKernel, kernelSize, dataType, numChannels, roundMode, pSpec);
}

extern "C" ZubResult zubiFilterBorderSetMode(ZubHint hint, int offset, ZubFilterBorderSpec* pSpec) {
  return setMode(hint, offset, pSpec);
}

extern "C" ZubResult zubiFilterGetBufSize_64f_C1R(ZubRoiSize kernelSize, int dstWidth,
                                                  int* pBufferSize) {
  return getOlderBufferSize(kernelSize, dstWidth, pBufferSize);
}
