/*
 * Sizes and fills the caller-owned records that describe a bordered volume filter or a volume
 * median. A caller first asks a GetSize entry point for the record and buffer byte counts,
 * allocates both, then passes the record to the matching Init. Each extern "C" function only
 * forwards to a shared routine, so the validation and layout rules live in the anonymous
 * namespace. A filter record is an 80-byte header followed by a copy of the taps, while a median
 * record is the header alone. Failed checks return an error code before anything is written to the
 * caller's memory.
 */
#include "volume/filter/records.hpp"

#include "core/checks.hpp"
#include "volume/export.hpp"
#include "zubip/volume.h"

namespace zub {

// Eight bytes a tap hold the offset table. Each part is rounded to 64 separately, so the window
// can start at a multiple of 64 from the table. For a 3x3x3 kernel on 16u data, 27 taps need 216
// bytes, rounded to 256, and the window's 54 bytes become 64, giving 320 in all.
CheckedSize volWorkSize(VolSize kernel, ZubDataType type, bool withWindow) {
  // The first factor is wrapped so that the whole product is computed as a CheckedSize, not as
  // plain Index arithmetic that could overflow before the callers' fits test.
  const CheckedSize taps = CheckedSize(kernel.width) * kernel.height * kernel.depth;
  CheckedSize size = (taps * 8).roundedUp(64);
  if (withWindow) size += (taps * elementBytesOf(type)).roundedUp(64);
  return size;
}

// Takes the largest of three element counts, then converts to bytes, rounds to 64 and adds 32. The
// whole bordered volume does not always win: a 1x5x1 kernel over a 4x1x1 region has 4 * 5 * 1 = 20
// elements in whole, but rows needs 4 * 1 * (4 + 2) = 24. On 8u data that gives 64 + 32 = 96
// bytes.
CheckedSize volBorderSize(VolSize kernel, VolSize region, ZubDataType type) {
  // Half the extent, except that 2 counts as 2 and not 1; an extent of 1 gives 0, which drops that
  // face from the maximum.
  const Index wx = kernel.width == 2 ? 2 : kernel.width / 2;
  const Index hy = kernel.height == 2 ? 2 : kernel.height / 2;
  const CheckedSize bordered = CheckedSize(kernel.width) + region.width - 1;
  const CheckedSize tall = CheckedSize(kernel.height) + region.height - 1;
  const CheckedSize whole = bordered * tall * (CheckedSize(kernel.depth) + region.depth - 1);
  const CheckedSize rows =
      hy == 0 ? CheckedSize(0) : bordered * region.depth * (CheckedSize(kernel.height) - 1 + hy);
  const CheckedSize columns =
      wx == 0 ? CheckedSize(0) : (CheckedSize(kernel.width) - 1 + wx) * tall * region.depth;
  return (max(max(whole, rows), columns) * elementBytesOf(type)).roundedUp(64) + 32;
}

namespace {

constexpr bool isDataType(ZubDataType type) {
  return type == zubType8u || type == zubType16u || type == zubType16s || type == zubType32f ||
         type == zubType64f;
}

// 64f taps go only with 64f data and the other two tap types only with the four narrower data
// types. 16-bit taps on 32f data pass here, and filterBorderInit turns that pair away itself.
constexpr bool isTapPair(ZubDataType tapType, ZubDataType dataType) {
  const bool integerOrSingle = dataType == zubType8u || dataType == zubType16u ||
                               dataType == zubType16s || dataType == zubType32f;
  if (tapType == zubType16s || tapType == zubType32f) return integerOrSingle;
  return tapType == zubType64f && dataType == zubType64f;
}

// Anything but 16s and 32f counts as 8 bytes, so the tap type must have passed isTapPair first.
constexpr Index tapBytesOf(ZubDataType tapType) {
  return tapType == zubType16s ? 2 : tapType == zubType32f ? 4 : 8;
}

// Int is deduced from the output pointers and sets the limit for zubErrTooBig. The order of the
// checks decides which error a call with several bad arguments gets. A 3x3x3 kernel of 16-bit taps
// needs 27 * 2 + 80 = 134 record bytes.
template <class Int>
ZubResult filterBorderGetSize(VolSize kernel, VolSize dst, ZubDataType dataType,
                              ZubDataType tapType, int channels, Int* specSize, Int* bufferSize) {
  if (isNull(specSize) || isNull(bufferSize)) return zubErrNullPtr;
  if (kernel.isEmpty() || dst.isEmpty()) return zubErrSize;
  if (!isTapPair(tapType, dataType)) return zubErrDataType;
  if (channels != 1) return zubErrChannel;
  const CheckedSize spec =
      CheckedSize(kernel.width) * kernel.height * kernel.depth * tapBytesOf(tapType) +
      volSpecHeader;
  const CheckedSize buffer =
      volBorderSize(kernel, dst, dataType) + volWorkSize(kernel, dataType, false);
  // Both sizes are tested before either is stored, so the caller never gets one without the other.
  if (!spec.fits<Int>() || !buffer.fits<Int>()) return zubErrTooBig;
  *specSize = Int(spec.value());
  *bufferSize = Int(buffer.value());
  return zubOk;
}

/// What the filter's kinds are for each data type.
constexpr VolKind filterKindOf(ZubDataType tapType, ZubDataType dataType) {
  if (tapType == zubType64f) return VolKind::taps64f;
  const bool narrow = tapType == zubType16s;
  switch (dataType) {
    case zubType8u: return narrow ? VolKind::taps16s8u : VolKind::taps32f8u;
    case zubType16s: return narrow ? VolKind::taps16s16s : VolKind::taps32f16s;
    case zubType16u: return narrow ? VolKind::taps16s16u : VolKind::taps32f16u;
    default: return VolKind::taps32f32f;
  }
}

// Measures the member's offset on a local layout and copies the bytes there, so the record is
// never accessed through a typed pointer. The value is converted to the field's own type first,
// which makes the copy exactly as wide as the field, as when an Index anchor goes into an int32_t.
template <class Field, class Tap>
void store(void* record, Field ZubVolFilterBorderSpec::*member, Tap value) {
  ZubVolFilterBorderSpec layout;
  const auto offset = reinterpret_cast<const std::byte*>(&(layout.*member)) -
                      reinterpret_cast<const std::byte*>(&layout);
  const Field field = Field(value);
  std::memcpy(static_cast<std::byte*>(record) + offset, &field, sizeof field);
}

// The record must have the room reported by filterBorderGetSize for the same kernel and tap type.
// The taps are copied in, so the caller's array is not needed afterwards. No region is passed:
// only the buffer size depends on it.
template <class Tap>
ZubResult filterBorderInit(const Tap* taps, VolSize kernel, int divisor, ZubDataType dataType,
                           int channels, void* record) {
  constexpr ZubDataType tapType = std::is_same_v<Tap, int16_t> ? zubType16s
                                  : std::is_same_v<Tap, float> ? zubType32f
                                                               : zubType64f;
  if (isNull(taps) || isNull(record)) return zubErrNullPtr;
  if (kernel.isEmpty()) return zubErrSize;
  const bool typeOk = tapType == zubType16s ? isTapPair(tapType, dataType) && dataType != zubType32f
                                            : isTapPair(tapType, dataType);
  if (!typeOk) return zubErrDataType;
  if (channels != 1) return zubErrChannel;
  // Only 16-bit taps use the divisor; the floating-point entry points pass 1, which is neither
  // tested nor stored.
  if (tapType == zubType16s && divisor == 0) return zubErrDivisor;
  auto* copy = static_cast<std::byte*>(record) + volSpecHeader;
  const Index count = kernel.width * kernel.height * kernel.depth;
  std::memcpy(copy, taps, size_t(count) * sizeof(Tap));
  store(record, &ZubVolFilterBorderSpec::width, kernel.width);
  store(record, &ZubVolFilterBorderSpec::height, kernel.height);
  store(record, &ZubVolFilterBorderSpec::depth, kernel.depth);
  if constexpr (tapType == zubType16s) {
    Index sum = 0;
    for (Index t = 0; t < count; ++t) sum += taps[t];
    // The pointer refers to the copy inside this very record, so a bytewise copy of the record
    // elsewhere would still point at the taps in the first one.
    store(record, &ZubVolFilterBorderSpec::taps16s, reinterpret_cast<const int16_t*>(copy));
    // The sum is signed and taken in Index. A sum of 8421504 gives 2147483520 and leaves the flag
    // at 0; 8421505 gives 2147483775 and sets it.
    store(record, &ZubVolFilterBorderSpec::wideFlag, 255 * sum > 2147483646 ? 1 : 0);
    store(record, &ZubVolFilterBorderSpec::divisor, divisor);
  } else if constexpr (tapType == zubType32f) {
    store(record, &ZubVolFilterBorderSpec::taps32f, reinterpret_cast<const float*>(copy));
  } else {
    store(record, &ZubVolFilterBorderSpec::taps64f, reinterpret_cast<const double*>(copy));
  }
  // An even extent puts the smaller share before the voxel: width 4 gives anchor 1, with 2 voxels
  // after it.
  store(record, &ZubVolFilterBorderSpec::anchorX, anchorOf(kernel.width));
  store(record, &ZubVolFilterBorderSpec::anchorY, anchorOf(kernel.height));
  store(record, &ZubVolFilterBorderSpec::anchorZ, anchorOf(kernel.depth));
  // The kind tells a reader which tap pointer is valid. The other two, and for floating-point taps
  // also divisor and wideFlag, keep whatever bytes the record held before.
  store(record, &ZubVolFilterBorderSpec::kind, int32_t(filterKindOf(tapType, dataType)));
  return zubOk;
}

// Zero counts as even and fails, but a negative odd extent passes, so this does not replace the
// isEmpty test.
constexpr bool allOdd(VolSize mask) {
  return (mask.width & 1) && (mask.height & 1) && (mask.depth & 1);
}

// The record size is constant because a median has no taps. A 3x3x3 mask with a 1x1x1 destination
// of 16u needs 96 bytes of border and 320 of work space, 416 together.
ZubResult medianGetSize(VolSize mask, VolSize dst, ZubDataType dataType, int channels,
                        int* specSize, int* bufferSize) {
  if (isNull(specSize) || isNull(bufferSize)) return zubErrNullPtr;
  if (dst.isEmpty()) return zubErrSize;
  // Parity is tested before emptiness here, so a zero extent reports zubErrMaskSize; medianInit
  // tests in the opposite order.
  if (!allOdd(mask)) return zubErrMaskSize;
  if (!isDataType(dataType)) return zubErrDataType;
  if (channels != 1) return zubErrChannel;
  if (mask.isEmpty()) return zubErrSize;
  const CheckedSize buffer = volBorderSize(mask, dst, dataType) + volWorkSize(mask, dataType, true);
  if (!buffer.fits<int>()) return zubErrTooBig;
  *specSize = int(volSpecHeader);
  *bufferSize = int(buffer.value());
  return zubOk;
}

ZubResult medianInit(VolSize mask, ZubDataType dataType, int channels, ZubVolMedianSpec* record) {
  if (isNull(record)) return zubErrNullPtr;
  if (mask.isEmpty()) return zubErrSize;
  if (!allOdd(mask)) return zubErrMaskSize;
  if (!isDataType(dataType)) return zubErrDataType;
  if (channels != 1) return zubErrChannel;
  ZubVolMedianSpec value{};
  // Starting from the record's present contents keeps its reserved bytes as they were when the
  // whole struct is written back.
  std::memcpy(&value, record, sizeof value);
  value.width = mask.width;
  value.height = mask.height;
  value.depth = mask.depth;
  value.anchorX = int32_t(anchorOf(mask.width));
  value.anchorY = int32_t(anchorOf(mask.height));
  value.anchorZ = int32_t(anchorOf(mask.depth));
  // Paired by index with types, so both arrays must keep the same order. isDataType admits exactly
  // these five types, so one entry matches; a new type has to be added there, in both arrays and
  // in the loop bound.
  const VolKind kinds[] = {VolKind::median8u, VolKind::median16u, VolKind::median16s,
                           VolKind::median32f, VolKind::median64f};
  const ZubDataType types[] = {zubType8u, zubType16u, zubType16s, zubType32f, zubType64f};
  for (int i = 0; i < 5; ++i)
    if (types[i] == dataType) value.kind = int32_t(kinds[i]);
  std::memcpy(record, &value, sizeof value);
  return zubOk;
}

}  // namespace
}  // namespace zub

using namespace zub;

extern "C" ZubResult zubrFilterBorderGetSize(ZubVolSize kernelVolume, ZubVolSize dstVolume,
                                             ZubDataType dataType, ZubDataType kernelType,
                                             int nChannels, int* pSpecSize, int* pBufferSize) {
  return filterBorderGetSize(kernelVolume, dstVolume, dataType, kernelType, nChannels, pSpecSize,
                             pBufferSize);
}

// The 64-bit outputs select the int64_t instance, which accepts sizes that the int form rejects as
// too big.
extern "C" ZubResult zubrFilterBorderGetSize_L(ZubVolSizeL kernelVolume, ZubVolSizeL dstVolume,
                                               ZubDataType dataType, ZubDataType kernelType,
                                               int nChannels, int64_t* pSpecSize,
                                               int64_t* pBufferSize) {
  return filterBorderGetSize(kernelVolume, dstVolume, dataType, kernelType, nChannels, pSpecSize,
                             pBufferSize);
}

extern "C" ZubResult zubrFilterBorderInit_16s(const int16_t* pKernel, ZubVolSize kernelVolume,
                                              int divisor, ZubDataType dataType, int nChannels,
                                              ZubVolFilterBorderSpec* pSpec) {
  return filterBorderInit(pKernel, kernelVolume, divisor, dataType, nChannels, pSpec);
}

extern "C" ZubResult zubrFilterBorderInit_16s_L(const int16_t* pKernel, ZubVolSizeL kernelVolume,
                                                int divisor, ZubDataType dataType, int nChannels,
                                                ZubVolFilterBorderSpec* pSpec) {
  return filterBorderInit(pKernel, kernelVolume, divisor, dataType, nChannels, pSpec);
}

extern "C" ZubResult zubrFilterBorderInit_32f(const float* pKernel, ZubVolSize kernelVolume,
                                              ZubDataType dataType, int nChannels,
                                              ZubVolFilterBorderSpec* pSpec) {
  // The 1 only fills the shared signature.
  return filterBorderInit(pKernel, kernelVolume, 1, dataType, nChannels, pSpec);
}

extern "C" ZubResult zubrFilterBorderInit_32f_L(const float* pKernel, ZubVolSizeL kernelVolume,
                                                ZubDataType dataType, int nChannels,
                                                ZubVolFilterBorderSpec* pSpec) {
  return filterBorderInit(pKernel, kernelVolume, 1, dataType, nChannels, pSpec);
}

extern "C" ZubResult zubrFilterBorderInit_64f(const double* pKernel, ZubVolSize kernelVolume,
                                              ZubDataType dataType, int nChannels,
                                              ZubVolFilterBorderSpec* pSpec) {
  return filterBorderInit(pKernel, kernelVolume, 1, dataType, nChannels, pSpec);
}

extern "C" ZubResult zubrFilterBorderInit_64f_L(const double* pKernel, ZubVolSizeL kernelVolume,
                                                ZubDataType dataType, int nChannels,
                                                ZubVolFilterBorderSpec* pSpec) {
  return filterBorderInit(pKernel, kernelVolume, 1, dataType, nChannels, pSpec);
}

extern "C" ZubResult zubrFilterMedianGetSize(ZubVolSize maskVolume, ZubVolSize dstVolume,
                                             ZubDataType dataType, int nChannels, int* pSpecSize,
                                             int* pBufferSize) {
  return medianGetSize(maskVolume, dstVolume, dataType, nChannels, pSpecSize, pBufferSize);
}

extern "C" ZubResult zubrFilterMedianInit(ZubVolSize maskVolume, ZubDataType dataType,
                                          int nChannels, ZubVolMedianSpec* pSpec) {
  return medianInit(maskVolume, dataType, nChannels, pSpec);
}
