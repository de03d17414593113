// The bilateral filter over a square mask: its specification record, and the filter.
#include <cstddef>
#include <cstring>
#include <optional>

#include "border/neighbourhood/neighbourhood.hpp"
#include "core/checked_size.hpp"
#include "core/checks.hpp"
#include "core/export.hpp"
#include "filter/bilateral/square_kernel.hpp"
#include "vector/scalar.hpp"
#include "zubip/bilateral.h"

namespace zub::bilateral {
namespace {

// Three steps serve a caller: a size query, an init that writes a record and its table of spatial
// weights into the caller's block, and filter calls that read both back. The public functions pack
// their arguments into a Setup or a Call, so that the int and the `_L` forms share one
// implementation. A filter call is checked against the identifier in the record, then cut into
// bands; each band gets its source windows from the image itself or from a bordered strip in the
// caller's buffer, and SquareKernel computes its pixels. Init must come before filtering, with the
// same data type and channel count.
constexpr Index recordAlignment = 64, headerBytes = 128, stripAlignment = 32;
// The limit holds for the 64-bit queries as well, which is what lets the int query narrow its
// results without loss.
constexpr Index largestSize = 0x7FFFFFFF;

/// The record; the spatial table follows at byte 128.
struct Record {
  // Holds the value of specIdOf and sits at offset 0, where check() reads it without loading the
  // rest of the record.
  s32 specId;
  s32 unused;
  s64 maskWidth, maskHeight;
  // Both weight pointers hold the same table address; the data type decides which one has the
  // right element type. The filter reads neither, but finds the table at headerBytes past the
  // aligned record.
  const f32* weights32f;
  const f64* weights64f;
  // One past the table after its size is rounded up to 64 bytes, so it can lie beyond the last
  // weight: a 5 by 5 table of floats takes 100 bytes, and this points 128 past its start.
  const u8* weightsEnd;
  s64 reserved;
  f64 valSquareSigma, posSquareSigma;
  s32 numChannels, distMethod;
};
// The record is copied to and from raw bytes, so a change of field order or size would alter its
// layout in the block. These two offsets pin the tail of the record.
static_assert(offsetof(Record, valSquareSigma) == 56 && offsetof(Record, distMethod) == 76);

// Rounds an address up to a multiple of `alignment`: with 64, address 1000 becomes 1024, and 1024
// stays. Init, check and filter each apply it to the caller's pointer with the same alignment, and
// so arrive at the same record. The pointer moves by at most alignment - 1 bytes, which the size
// queries add as slack.
template <class P>
P* alignedUp(P* pointer, Index alignment) {
  const auto address = reinterpret_cast<uintptr_t>(pointer);
  return reinterpret_cast<P*>((address + alignment - 1) / alignment * alignment);
}

/// The identifier of a type and a channel count.
constexpr s32 specIdOf(ZubDataType type, Index channels) {
  // Bytes give 0 or 1, floats 2 or 3, doubles 4 or 5, the odd number standing for three channels.
  // Planar and interleaved images share an identifier, so one record serves both layouts.
  const s32 base = type == zubType8u ? 0 : type == zubType32f ? 2 : 4;
  return base + (channels == 3 ? 1 : 0);
}

// Whatever is neither bytes nor floats counts as 8 bytes, so isDataType has to pass first.
Index elementBytes(ZubDataType type) { return type == zubType8u ? 1 : type == zubType32f ? 4 : 8; }

// The arguments common to the size queries and init, widened to Index where the int and `_L` forms
// differ. The entry points fill it by position, so the order of the members matters.
struct Setup {
  s32 filterType;
  Size roi;
  Index mask;
  ZubDataType dataType;
  s32 channels, distMethod;
};

bool isDataType(ZubDataType type) {
  return type == zubType8u || type == zubType32f || type == zubType64f;
}
// One channel takes L1 alone, three channels take L1 or L2. With a single channel both would
// square the same difference.
bool isDistance(const Setup& s) {
  return s.distMethod == zubNormL1 || (s.channels == 3 && s.distMethod == zubNormL2);
}
// An odd side gives the window a centre pixel with (k - 1) / 2 neighbours on either side.
bool isMaskSize(Index k) { return k >= 1 && k % 2 == 1; }

// The 191 bytes are the 128 of the header and up to 63 lost in aligning the block to 64. A 5 by 5
// mask of floats needs 100 bytes, rounded to 128, so 319 in all. Bytes use float weights, hence 4
// bytes an entry for both.
CheckedSize specBytes(const Setup& s) {
  const Index table = s.dataType == zubType64f ? 8 : 4;
  return (CheckedSize(s.mask) * s.mask * table).roundedUp(64) + 191;
}

// Room for the bordered strips. A mask smaller than the roi both ways needs k + h - 1 lines along
// the longer side, each widened by k - 1; otherwise the whole bordered roi is counted. For k = 5
// and 640 by 480 single bytes, that is 6 * 644 = 3864 elements, which becomes 3872 + 32 = 3904
// and, with 63 for alignment, 3967.
CheckedSize bufferBytes(const Setup& s) {
  const Index k = s.mask, h = (k - 1) / 2, w = s.roi.width, ht = s.roi.height;
  CheckedSize count;
  if (k < w && k < ht) {
    count = max((CheckedSize(k) + h - 1) * (CheckedSize(w) + k - 1),
                (CheckedSize(k) + h - 1) * (CheckedSize(ht) + k - 1));
  } else {
    count = (CheckedSize(w) + k - 1) * (CheckedSize(ht) + k - 1);
  }
  const CheckedSize b = (count * s.channels * elementBytes(s.dataType)).roundedUp(32) + 32;
  return b.roundedUp(64) + 63;
}

/// The checks of the `_L` query, which tests its outputs last.
ZubResult getSizes(const Setup& s, s64* specSize, s64* bufferSize) {
  // The order of the tests decides which error a call with several bad arguments gets, and it
  // differs from the order in init.
  if (s.filterType != zubFilterBilateralGauss) return zubErrMode;
  if (!isMaskSize(s.mask)) return zubErrMaskSize;
  if (isEmpty(s.roi)) return zubErrSize;
  if (!isDataType(s.dataType)) return zubErrDataType;
  if (s.channels != 1 && s.channels != 3) return zubErrNumChannels;
  if (!isDistance(s)) return zubErrMode;
  if (specSize == nullptr || bufferSize == nullptr) return zubErrNullPtr;
  const CheckedSize buffer = bufferBytes(s);
  // A total that overflowed is caught by fits() before value() is used. On this path only the
  // buffer size is set to 0, and the spec size is left as it was; the later failure zeroes the
  // spec size after the buffer size has been written.
  if (!buffer.fits() || buffer.value() > largestSize) {
    *bufferSize = 0;
    return zubErrTooBig;
  }
  *bufferSize = buffer.value();
  const CheckedSize spec = specBytes(s);
  if (!spec.fits() || spec.value() > largestSize) {
    *specSize = 0;
    return zubErrTooBig;
  }
  *specSize = spec.value();
  return zubOk;
}

// The int form tests its outputs first, unlike the 64-bit one. It works on locals, so on an error
// the caller's two values stay untouched, even for zubErrTooBig.
ZubResult getSizes(const Setup& s, int* specSize, int* bufferSize) {
  if (specSize == nullptr || bufferSize == nullptr) return zubErrNullPtr;
  s64 spec = 0, buffer = 0;
  const ZubResult status = getSizes(s, &spec, &buffer);
  if (status != zubOk) return status;
  *specSize = int(spec);
  *bufferSize = int(buffer);
  return zubOk;
}

// Fills the k by k table row by row, the order in which SquareKernel steps through it. With k = 3
// and a squared sigma of 2, q is 0.25: the centre gets exp(0), the four edge cells exp(-0.25) and
// the corners exp(-0.5).
template <class E>
void writeSpatial(E* table, Index k, f64 posSquareSigma) {
  const f64 q = 0.5 / posSquareSigma;
  const Index m = (k - 1) / 2;
  for (Index r = 0; r < k; ++r) {
    for (Index c = 0; c < k; ++c) {
      // The squared distance is formed in integers and scaled in double precision, so a float
      // table is rounded only once before the exponential. A squared sigma of 0 makes q infinite
      // and the centre 0 * infinity, a NaN, which the kernel answers by keeping the centre pixel.
      const f64 t = f64(-((c - m) * (c - m) + (r - m) * (r - m))) * q;
      if constexpr (isOneOf<E, f32>)
        *table++ = ownExp_32f(f32(t));
      else
        *table++ = ownExp_64f(t);
    }
  }
}

ZubResult init(const Setup& s, f64 valSquareSigma, f64 posSquareSigma, void* block) {
  if (block == nullptr) return zubErrNullPtr;
  // The roi is only tested here. Nothing of it goes into the record, and the filter takes its size
  // from each call.
  if (isEmpty(s.roi)) return zubErrSize;
  if (!isMaskSize(s.mask)) return zubErrMaskSize;
  if (s.filterType != zubFilterBilateralGauss) return zubErrMode;
  if (!isDataType(s.dataType)) return zubErrDataType;
  if (s.channels != 1 && s.channels != 3) return zubErrNumChannels;
  if (!isDistance(s)) return zubErrMode;

  u8* const record = alignedUp(static_cast<u8*>(block), recordAlignment);
  u8* const table = record + headerBytes;
  // Must agree with the entry size in specBytes, which sized the block.
  const Index entryBytes = s.dataType == zubType64f ? 8 : 4;
  if (s.dataType == zubType64f)
    writeSpatial(reinterpret_cast<f64*>(table), s.mask, posSquareSigma);
  else
    writeSpatial(reinterpret_cast<f32*>(table), s.mask, posSquareSigma);

  Record fields;
  std::memcpy(&fields, record, sizeof fields);  // the bytes that no field names stay as they were
  fields.specId = specIdOf(s.dataType, s.channels);
  fields.maskWidth = fields.maskHeight = s.mask;
  fields.weights32f = reinterpret_cast<const f32*>(table);
  fields.weights64f = reinterpret_cast<const f64*>(table);
  fields.weightsEnd = table + (CheckedSize(s.mask) * s.mask * entryBytes).roundedUp(64).value();
  fields.valSquareSigma = valSquareSigma;
  fields.posSquareSigma = posSquareSigma;
  fields.numChannels = s.channels;
  fields.distMethod = s.distMethod;
  std::memcpy(record, &fields, sizeof fields);
  return zubOk;
}

// One filter call, with steps in bytes. `value` points to one border value for each channel, in
// either layout, and may be null unless the border is constant.
template <class T, int channels, bool planar>
struct Call {
  Windows<T, channels, planar> src;
  Outputs<T, channels, planar> dst;
  Size roi;
  ZubBorderType border;
  const T* value;
  const void* spec;
  u8* buffer;
};

// Tests pointers, then roi, steps, border and last the record, so the identifier is read only once
// `spec` is known not to be null.
template <class T, int channels, bool planar>
ZubResult check(const Call<T, channels, planar>& call) {
  constexpr int planes = planar ? channels : 1;
  constexpr Index pixelBytes = (planar ? 1 : channels) * bytesOf<T>;
  if (call.spec == nullptr || call.buffer == nullptr) return zubErrNullPtr;
  for (int p = 0; p < planes; ++p) {
    if (call.src.data[p] == nullptr || call.dst.data[p] == nullptr) return zubErrNullPtr;
  }
  if (borderModeOf(call.border) == zubBorderConstant && call.value == nullptr) return zubErrNullPtr;
  if (isEmpty(call.roi)) return zubErrSize;
  for (int p = 0; p < planes; ++p) {
    if (call.src.step[p] < 1) return zubErrStep;
  }
  for (int p = 0; p < planes; ++p) {
    // An output row has to hold the whole roi: ten pixels of three interleaved floats need a step
    // of at least 120 bytes, a plane of them 40. A source step only has to be positive.
    if (call.dst.step[p] < call.roi.width * pixelBytes) return zubErrStep;
  }
  if (!isBorderOneOf(call.border, {zubBorderReplicate, zubBorderMirror, zubBorderConstant})) {
    return zubErrBorder;
  }
  s32 id;
  std::memcpy(&id, alignedUp(static_cast<const u8*>(call.spec), recordAlignment), sizeof id);
  if (id != specIdOf(isOneOf<T, u8>    ? zubType8u
                     : isOneOf<T, f32> ? zubType32f
                                       : zubType64f,
                     channels)) {
    return zubErrSpecMismatch;
  }
  return zubOk;
}

// Filters the roi band by band. The mask size and range sigma come from the record, the spatial
// weights from `table`, whose element type A is double for doubles and float otherwise, as init
// wrote them.
template <class T, int channels, bool planar, Distance distance>
void run(const Call<T, channels, planar>& call, const Record& record, const u8* table) {
  using A = std::conditional_t<isOneOf<T, f64>, f64, f32>;
  constexpr int planes = planar ? channels : 1;
  constexpr int pixelBytes = (planar ? 1 : channels) * bytesOf<T>;
  const Index k = record.maskWidth, h = (k - 1) / 2;
  const SquareKernel<T, channels, planar, distance> kernel({record.maskWidth, record.maskHeight,
                                                            reinterpret_cast<const A*>(table),
                                                            record.valSquareSigma});

  // A mask of one pixel needs no border.
  const ZubBorderType border = k == 1 ? ZubBorderType(zubBorderInMem) : call.border;
  // One neighbourhood for each plane, or a single one for an interleaved image whose pixels are
  // moved as blocks of bytes. The optionals let the array exist before each plane's arguments are
  // put together.
  std::optional<Neighbourhood> around[planes];
  for (int p = 0; p < planes; ++p) {
    const T* value = call.value ? call.value + (planar ? p : 0) : nullptr;
    around[p].emplace(Source<u8>{reinterpret_cast<const u8*>(call.src.data[p]), call.src.step[p]},
                      call.roi, pixelBytes, Reach{h, h, h, h}, border,
                      static_cast<const void*>(value), (planar ? 1 : channels) * bytesOf<T>);
  }
  u8* const strip = alignedUp(call.buffer, stripAlignment);
  // Plane 0 decides the bands for all planes, because the kernel reads the same rectangle from
  // each of them in one call.
  for (const Piece& band : around[0]->cut(Cut::shrinking, {k + 1, k + 1})) {
    Windows<T, channels, planar> windows;
    Outputs<T, channels, planar> out;
    // Every band starts again at the head of the buffer, so its strips last only until the next
    // band builds its own. Within a band the planes' strips lie one after another.
    u8* planeStrip = strip;
    for (int p = 0; p < planes; ++p) {
      const Source<u8> w = band.needsStrip ? around[p]->buildStrip(band.rect, planeStrip)
                                           : around[p]->windowsInMemory(band.rect);
      planeStrip += around[p]->stripBytes(band.rect);
      windows.data[p] = reinterpret_cast<const T*>(w.data);
      windows.step[p] = w.step;
      // The row offset is in bytes, the column offset in elements: column 4 of an interleaved
      // three-channel image lies 12 elements in.
      out.data[p] = advanceBytes(call.dst.data[p], band.rect.y * call.dst.step[p]) +
                    band.rect.x * (planar ? 1 : channels);
      out.step[p] = call.dst.step[p];
    }
    kernel(windows, out, band.rect.size());
  }
}

// Turns the distance stored at init into a template argument, so the kernel's pixel loop has no
// branch on it. The record is read only after check() has matched its identifier.
template <class T, int channels, bool planar>
ZubResult filter(const Call<T, channels, planar>& call) {
  if (const ZubResult status = check(call); status != zubOk) return status;
  const u8* record = alignedUp(static_cast<const u8*>(call.spec), recordAlignment);
  Record fields;
  std::memcpy(&fields, record, sizeof fields);
  if constexpr (channels == 1) {
    run<T, 1, planar, Distance::l1>(call, fields, record + headerBytes);
  } else {
    // Init admits only L1 and L2 for three channels, so what is not L1 here is L2.
    if (fields.distMethod == zubNormL1)
      run<T, channels, planar, Distance::l1>(call, fields, record + headerBytes);
    else
      run<T, channels, planar, Distance::l2>(call, fields, record + headerBytes);
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::bilateral

using namespace zub;
using namespace zub::bilateral;

extern "C" ZubResult zubiFilterBilateralGetBufferSize(ZubFilterBilateralType filterType,
                                                      ZubRoiSize dstRoiSize, int maskSize,
                                                      ZubDataType dataType, int numChannels,
                                                      ZubNormType distMethod, int* pSpecSize,
                                                      int* pBufferSize) {
  return getSizes({filterType, dstRoiSize, maskSize, dataType, numChannels, distMethod}, pSpecSize,
                  pBufferSize);
}

// The pointer casts select the 64-bit overload of getSizes, which tests the outputs last and caps
// both sizes at largestSize.
extern "C" ZubResult zubiFilterBilateralGetBufferSize_L(ZubFilterBilateralType filterType,
                                                        ZubRoiSizeL dstRoiSize, int64_t maskSize,
                                                        ZubDataType dataType, int numChannels,
                                                        ZubNormType distMethod, int64_t* pSpecSize,
                                                        int64_t* pBufferSize) {
  return getSizes({filterType, dstRoiSize, maskSize, dataType, numChannels, distMethod},
                  reinterpret_cast<s64*>(pSpecSize), reinterpret_cast<s64*>(pBufferSize));
}

extern "C" ZubResult zubiFilterBilateralInit(ZubFilterBilateralType filterType,
                                             ZubRoiSize dstRoiSize, int maskSize,
                                             ZubDataType dataType, int numChannels,
                                             ZubNormType distMethod, double valSquareSigma,
                                             double posSquareSigma, ZubFilterBilateralSpec* pSpec) {
  return init({filterType, dstRoiSize, maskSize, dataType, numChannels, distMethod}, valSquareSigma,
              posSquareSigma, pSpec);
}

extern "C" ZubResult zubiFilterBilateralInit_L(ZubFilterBilateralType filterType,
                                               ZubRoiSizeL dstRoiSize, int64_t maskSize,
                                               ZubDataType dataType, int numChannels,
                                               ZubNormType distMethod, double valSquareSigma,
                                               double posSquareSigma,
                                               ZubFilterBilateralSpec* pSpec) {
  return init({filterType, dstRoiSize, maskSize, dataType, numChannels, distMethod}, valSquareSigma,
              posSquareSigma, pSpec);
}

// Defines one exported function for a single channel or interleaved channels. The types of steps
// and size follow from the function's name, and the nested braces fill Call in the order of its
// members.
#define ZUB_BILATERAL(name, T, channels)                                                          \
  extern "C" ZubResult name(const T* pSrc, ZUB_INT(name) srcStep, T* pDst, ZUB_INT(name) dstStep, \
                            ZUB_SIZE(name) dstRoiSize, ZubBorderType borderType,                  \
                            const T* pBorderValue, const ZubFilterBilateralSpec* pSpec,           \
                            uint8_t* pBuffer) {                                                   \
    return filter<T, channels, false>({{{pSrc}, {srcStep}},                                       \
                                       {{pDst}, {dstStep}},                                       \
                                       dstRoiSize,                                                \
                                       borderType,                                                \
                                       pBorderValue,                                              \
                                       pSpec,                                                     \
                                       pBuffer});                                                 \
  }

// The four arrays are indexed while the Call is being built, so they are tested for null here;
// check() then tests the plane pointers inside them. `pBorderValue` holds three values, of which
// plane p takes the one at index p.
#define ZUB_BILATERAL_PLANES(name, T)                                                           \
  extern "C" ZubResult name(const T* const pSrc[3], ZUB_INT(name) srcStep[3], T* const pDst[3], \
                            ZUB_INT(name) dstStep[3], ZUB_SIZE(name) dstRoiSize,                \
                            ZubBorderType borderType, const T* pBorderValue,                    \
                            const ZubFilterBilateralSpec* pSpec, uint8_t* pBuffer) {            \
    if (pSrc == nullptr || pDst == nullptr || srcStep == nullptr || dstStep == nullptr) {       \
      return zubErrNullPtr;                                                                     \
    }                                                                                           \
    return filter<T, 3, true>(                                                                  \
        {{{pSrc[0], pSrc[1], pSrc[2]}, {srcStep[0], srcStep[1], srcStep[2]}},                   \
         {{pDst[0], pDst[1], pDst[2]}, {dstStep[0], dstStep[1], dstStep[2]}},                   \
         dstRoiSize,                                                                            \
         borderType,                                                                            \
         pBorderValue,                                                                          \
         pSpec,                                                                                 \
         pBuffer});                                                                             \
  }

ZUB_BILATERAL(zubiFilterBilateral_8u_C1R, u8, 1)
ZUB_BILATERAL(zubiFilterBilateral_8u_C1R_L, u8, 1)
ZUB_BILATERAL(zubiFilterBilateral_8u_C3R, u8, 3)
ZUB_BILATERAL(zubiFilterBilateral_8u_C3R_L, u8, 3)
ZUB_BILATERAL(zubiFilterBilateral_32f_C1R, f32, 1)
ZUB_BILATERAL(zubiFilterBilateral_32f_C1R_L, f32, 1)
ZUB_BILATERAL(zubiFilterBilateral_32f_C3R, f32, 3)
ZUB_BILATERAL(zubiFilterBilateral_32f_C3R_L, f32, 3)
ZUB_BILATERAL(zubiFilterBilateral_64f_C1R, f64, 1)
ZUB_BILATERAL(zubiFilterBilateral_64f_C1R_L, f64, 1)
ZUB_BILATERAL(zubiFilterBilateral_64f_C3R, f64, 3)
ZUB_BILATERAL(zubiFilterBilateral_64f_C3R_L, f64, 3)
ZUB_BILATERAL_PLANES(zubiFilterBilateral_8u_P3R, u8)
ZUB_BILATERAL_PLANES(zubiFilterBilateral_8u_P3R_L, u8)
ZUB_BILATERAL_PLANES(zubiFilterBilateral_32f_P3R, f32)
ZUB_BILATERAL_PLANES(zubiFilterBilateral_32f_P3R_L, f32)
ZUB_BILATERAL_PLANES(zubiFilterBilateral_64f_P3R, f64)
ZUB_BILATERAL_PLANES(zubiFilterBilateral_64f_P3R_L, f64)
