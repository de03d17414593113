// The bordered bilateral filter over a disc: its specification record, and the filter.
#include <cstring>

#include "border/neighbourhood/neighbourhood.hpp"
#include "core/checked_size.hpp"
#include "core/checks.hpp"
#include "core/export.hpp"
#include "filter/bilateral/disc_kernel.hpp"
#include "zubip/bilateral.h"

namespace zub::bilateral {
namespace {

// Sizes, builds and reads the record that drives the disc bilateral filter, then runs the filter
// band by band. A caller asks for the two sizes, has the record written into its own block, and
// hands that block and a work buffer to a filter call. The record is a header followed by range
// weights and then spatial weights, and the writers here must list the weights in the order in
// which the kernels walk the disc. Sizing, init and filter must use the same header form, because
// the tables start right after the header.
constexpr u32 discId = 0x4B61738D;
constexpr s32 gaussian = zubFilterBilateralGauss;
constexpr s32 sumOfDifferences = zubNormL1;

/// The record of the 32-bit forms.
struct Header {
  u32 id;
  s32 filterType, distMethod, dataType, channels, radius;
  f32 valSquareSigma, posSquareSigma;
};
/// The record of the `_L` forms, whose channel count and radius are 64-bit.
struct LargeHeader {
  // The first four fields sit at the same offsets as in Header, so id, filter, norm and data type
  // match even when the wrong form is read. Only the channel count and radius tell the two forms
  // apart.
  u32 id;
  s32 filterType, distMethod, dataType;
  s64 channels, radius;
  f32 valSquareSigma, posSquareSigma;
};
static_assert(sizeof(Header) == 32 && sizeof(LargeHeader) == 40);

/// The record lies at the first multiple of 8 above the block; the block's first byte says where.
u8* recordIn(void* block) {
  // Init stores an offset from 1 to 8 here, so the byte lies in front of the record. The block
  // must have been through init before this is called.
  u8* const bytes = static_cast<u8*>(block);
  return bytes + bytes[0];
}
const u8* recordIn(const void* block) { return recordIn(const_cast<void*>(block)); }

// The entry points fill this by position, so the field order must match their braces.
struct Setup {
  s32 filterType;
  Size roi;
  Index radius;
  s32 dataType;
  Index channels;
  s32 distMethod;
};

// Shared by sizing and init, so both refuse the same arguments. When several are bad, the first
// test decides the status: size, radius, mode, data type, then channels.
ZubResult checkSetup(const Setup& s) {
  if (isEmpty(s.roi)) return zubErrSize;
  if (s.radius < 1) return zubErrMaskSize;
  if (s.filterType != gaussian || s.distMethod != sumOfDifferences) return zubErrMode;
  if (s.dataType != zubType32f && s.dataType != zubType8u) return zubErrDataType;
  if (s.channels != 1 && s.channels != 3) return zubErrNumChannels;
  return zubOk;
}

/// The entries that size the spatial list: the disc's bounding square from radius 3 on.
CheckedSize spatialEntries(Index radius) {
  if (radius <= 2) return radius == 1 ? 1 : 3;
  // An upper bound: radius 3 gives 49 entries, while the byte list fills 29 and the three-channel
  // float list 7. Converting to CheckedSize before multiplying keeps a huge radius from
  // overflowing unnoticed.
  return (CheckedSize(radius) * 2 + 1) * (CheckedSize(radius) * 2 + 1);
}

// Bytes need 256 range weights per channel, since the index for three channels is a sum of
// differences up to 765; floats need one exponent factor. The final 8 covers the largest offset
// init can choose. One byte channel at radius 3 with the 32-byte header takes (49 + 256) * 4 + 32
// + 8 = 1260.
CheckedSize specBytes(const Setup& s, int headerBytes) {
  const CheckedSize tables = s.dataType == zubType8u ? CheckedSize(256) * s.channels : 1;
  return (spatialEntries(s.radius) + tables) * 4 + headerBytes + 8;
}

CheckedSize bufferBytes(const Setup& s) {
  const Index r = s.radius, w = s.roi.width, h = s.roi.height;
  const Index pixel = s.channels * (s.dataType == zubType8u ? 1 : 4);
  CheckedSize scratch = 0;
  if (s.dataType == zubType32f && r <= 2) scratch = (CheckedSize(w) * 8 + 70) / 64 * 64;
  const CheckedSize window = CheckedSize(r) * 2 + 1;
  // If the window is wider or higher than the region, room is made for the whole region with its
  // border. For one byte channel, radius 3 and a 5 by 20 region, 7 > 5 gives 11 * 26 = 286,
  // rounded up to 288. A window that does not fit counts as too large, and testing that first
  // keeps value() from being read.
  if (!window.fits() || window.value() > w || window.value() > h) {
    const CheckedSize framed =
        CheckedSize(pixel) * (CheckedSize(w) + r * 2) * (CheckedSize(h) + r * 2);
    return framed.roundedUp(32) + scratch;
  }
  // Otherwise only strips along the edges are sized. For one byte channel, radius 3 and 100 by 100
  // pixels: 600 becomes 640 twice, and 9 * 106 = 954 becomes 960, 2240 in all.
  const CheckedSize side = CheckedSize(r) * 2 * pixel;
  return (side * h).roundedUp(64) + (side * w).roundedUp(64) +
         (CheckedSize(r) * 3 * pixel * (CheckedSize(std::max(w, h)) + r * 2)).roundedUp(32) +
         scratch;
}

template <class Int>
ZubResult getSizes(const Setup& s, int headerBytes, Int* specSize, Int* bufferSize) {
  if (specSize == nullptr || bufferSize == nullptr) return zubErrNullPtr;
  if (const ZubResult status = checkSetup(s); status != zubOk) return status;
  // The record's size is not held to the buffer's limit: it wraps only in the 32-bit form.
  const CheckedSize spec = specBytes(s, headerBytes);
  // Failing here leaves both outputs untouched; a failure on the buffer below comes after the
  // record size has been written.
  if (!spec.fits<Int>()) return zubErrTooBig;
  *specSize = Int(spec.value());
  const CheckedSize buffer = bufferBytes(s);
  // The buffer is held to 32 bits even when Int is 64-bit.
  if (!buffer.fits<s32>()) {
    *bufferSize = 0;
    return zubErrTooBig;
  }
  *bufferSize = Int(buffer.value());
  return zubOk;
}

/// The spatial weight of an exponent.
f32 weightOf(f32 exponent) { return exponent > cutOff ? ownExp_32f(exponent) : 0.0f; }

/// Writes the spatial list and returns its end.
f32* writeSpatial(f32* out, Index r, f32 posSquareSigma, bool quadrants) {
  // A posSquareSigma of zero makes this minus infinity. The centre's exponent is then 0 times
  // infinity, a NaN, which fails the comparison in weightOf and gives weight 0. This is one way
  // all weights of a disc can be 0, which the kernels handle by keeping the pixel.
  const f32 s = -0.5f / posSquareSigma;
  if (r == 1) {
    *out++ = weightOf(s);
  } else if (r == 2) {
    *out++ = weightOf(4.0f * s);
    *out++ = weightOf(s + s);
    *out++ = weightOf(s);
  } else if (!quadrants) {
    // Row by row, left to right, centre included, as the kernels step their pointer through the
    // list. The test must admit the same points as their row reach, or later weights would go to
    // the wrong neighbours.
    for (Index dy = -r; dy <= r; ++dy) {
      for (Index dx = -r; dx <= r; ++dx) {
        if (dx * dx + dy * dy <= r * r) *out++ = weightOf(f32(dx * dx + dy * dy) * s);
      }
    }
  } else {
    // One weight serves four mirrored points: first the axes from the far end inwards, then one
    // quadrant. Radius 3 gives 3 + 4 = 7 weights for 28 neighbours; the centre has no entry, as
    // the kernel adds it with weight 1.
    for (Index k = r; k >= 1; --k) *out++ = weightOf(f32(k) * f32(k) * s);
    for (Index dy = r - 1; dy >= 1; --dy) {
      for (Index dx = r - 1; dx >= 1; --dx) {
        if (dx * dx + dy * dy <= r * r) *out++ = weightOf(f32(dx * dx + dy * dy) * s);
      }
    }
  }
  return out;
}

/// Range weights of bytes by difference, zero from the first that is negligible.
void writeRangeTable(f32* table, Index entries, f32 valSquareSigma) {
  constexpr f32 negligible = 1e-10f;
  const f32 v = 1 / valSquareSigma;
  Index k = 0;
  for (; k < entries; ++k) {
    const f32 e = f32(k * k) * -0.5f * v;
    // Written as a negation so that a NaN also stops the loop: a valSquareSigma of zero does so at
    // k = 0 and leaves the table all zero.
    if (!(e > cutOff)) break;
    table[k] = ownExp_32f(e);
    // The entry just written is below the limit, and since k has not advanced, the next loop
    // overwrites it with 0. With valSquareSigma 100, entry 10 is exp(-0.5), about 0.61, and
    // entries from 68 on are 0.
    if (table[k] < negligible) break;
  }
  for (; k < entries; ++k) table[k] = 0;
}

/// For radius 1 the table takes in the spatial weight of the four neighbours.
void foldSpatialWeight(f32* table, Index entries, f32 weight) {
  constexpr f32 negligible = 1e-10f;
  Index k = 0;
  for (; k < entries; ++k) {
    table[k] = table[k] * weight;
    if (table[k] < negligible) break;
  }
  for (; k < entries; ++k) table[k] = 0;
}

// Checks the arguments again but does not store the region, so a filter call cannot tell whether
// its region matches the one used for sizing. The sigmas are taken as given.
template <class H>
ZubResult init(const Setup& s, f32 valSquareSigma, f32 posSquareSigma, void* block) {
  if (block == nullptr) return zubErrNullPtr;
  if (const ZubResult status = checkSetup(s); status != zubOk) return status;
  // An address that is already a multiple of 8 gets 8, not 0, which keeps the first byte free for
  // the offset; an address 3 past a multiple gets 5.
  const u8 offset = u8(8 - reinterpret_cast<uintptr_t>(block) % 8);
  static_cast<u8*>(block)[0] = offset;
  u8* record = static_cast<u8*>(block) + offset;
  H header = {};
  header.id = discId;
  header.filterType = s.filterType;
  header.distMethod = s.distMethod;
  header.dataType = s.dataType;
  header.channels = decltype(header.channels)(s.channels);
  header.radius = decltype(header.radius)(s.radius);
  header.valSquareSigma = valSquareSigma;
  header.posSquareSigma = posSquareSigma;
  std::memcpy(record, &header, sizeof header);

  f32* tables = reinterpret_cast<f32*>(record + sizeof header);
  if (s.dataType == zubType8u) {
    const Index entries = 256 * s.channels;
    writeRangeTable(tables, entries, valSquareSigma);
    f32* spatial = tables + entries;
    writeSpatial(spatial, s.radius, posSquareSigma, false);
    // Has to follow both writers, as it multiplies the finished range table by the first spatial
    // weight. The radius 1 byte kernels then read the range table alone.
    if (s.radius == 1) foldSpatialWeight(tables, entries, spatial[0]);
  } else {
    tables[0] = -0.5f / valSquareSigma;
    writeSpatial(tables + 1, s.radius, posSquareSigma, s.channels == 3);
  }
  return zubOk;
}

/// The record's fields that a filter depends on, from either form.
struct Record {
  Header fields;
  Index radius, channels;
  const f32* tables;
};

// Channel count and radius are left 0 in `fields` and must be taken from the Record's own members,
// which hold either form's values. `tables` points into the caller's block, so the block must
// outlive the Record.
template <class H>
Record readRecord(const void* block) {
  const u8* record = recordIn(block);
  H header;
  std::memcpy(&header, record, sizeof header);
  Header fields = {header.id, header.filterType,     header.distMethod,    header.dataType, 0,
                   0,         header.valSquareSigma, header.posSquareSigma};
  return {fields, Index(header.radius), Index(header.channels),
          reinterpret_cast<const f32*>(record + sizeof header)};
}

template <class T, class Layout, class H>
ZubResult filter(Source<T> src, Image<T> dst, Size roi, ZubBorderType border, const T* value,
                 const void* spec, u8* buffer) {
  constexpr s32 dataType = isOneOf<T, u8> ? zubType8u : zubType32f;
  if (anyNull(src, dst, spec, buffer)) return zubErrNullPtr;
  if (isEmpty(roi)) return zubErrSize;
  if (!isBorderOneOf(border, {zubBorderReplicate, zubBorderMirror, zubBorderConstant})) {
    return zubErrBorder;
  }
  // Reading the other form is caught by the numbers: a 32-bit record with 1 channel and radius 3
  // shows 1 + 3 * 2^32 channels as 64-bit, and a 64-bit record shows radius 0 as 32-bit, the upper
  // half of its channel count.
  const Record record = readRecord<H>(spec);
  if (record.fields.id != discId || record.fields.filterType != gaussian ||
      record.fields.distMethod != sumOfDifferences || record.fields.dataType != dataType) {
    return zubErrSpecMismatch;
  }
  // A record of the other form shows a channel count or a radius out of range.
  if (record.channels != Layout::channels || record.radius < 1) return zubErrSpecMismatch;

  const Index r = record.radius, channels = Layout::channels;
  // Splits the tables where init joined them: spatial weights start after 256 entries per channel
  // for bytes, after one for floats.
  DiscTables tables = {r, record.tables, record.tables + (isOneOf<T, u8> ? 256 * channels : 1)};
  const DiscKernel<T, Layout::channels> wide(tables, Kind::wide), narrow(tables, Kind::narrow);
  const auto around = Neighbourhood::of<Layout>(src, roi, {r, r, r, r}, border, value);
  const Pieces bands = around.cut(Cut::shrinking, {2 * r + 1, 2 * r + 1});
  const bool framed = bands.size() == 1 && bands[0].needsStrip;
  for (const Piece& band : bands) {
    // Side bands and framed regions take the narrow kernel, as do regions under 16 pixels wide.
    const bool isSide = band.rect.width < roi.width;
    const bool isNarrow = roi.width < 16 || (band.needsStrip && (framed || isSide));
    const Source<T> windows =
        (band.needsStrip ? around.buildStrip(band.rect, buffer) : around.windowsInMemory(band.rect))
            .template as<T>();
    // Horizontal offsets count elements, not pixels, hence the factor `channels`. The window
    // origin likewise moves r pixels right and r rows down to reach the first centre, 9 elements
    // and 3 rows for three channels at radius 3.
    const Image<T> out = dst.from(band.rect.x * channels, band.rect.y);
    (isNarrow ? narrow : wide)(windows.from(r * channels, r), out, band.rect.size());
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::bilateral

using namespace zub;
using namespace zub::bilateral;

extern "C" ZubResult zubiFilterBilateralBorderGetBufferSize(ZubFilterBilateralType filterType,
                                                            ZubRoiSize dstRoiSize, int radius,
                                                            ZubDataType dataType, int numChannels,
                                                            ZubNormType distMethod, int* pSpecSize,
                                                            int* pBufferSize) {
  return getSizes<int>({filterType, dstRoiSize, radius, dataType, numChannels, distMethod},
                       sizeof(Header), pSpecSize, pBufferSize);
}

extern "C" ZubResult zubiFilterBilateralBorderGetBufferSize_L(
    ZubFilterBilateralType filterType, ZubRoiSizeL dstRoiSize, int radius, ZubDataType dataType,
    int numChannels, ZubNormType distMethod, int64_t* pSpecSize, int64_t* pBufferSize) {
  return getSizes<int64_t>({filterType, dstRoiSize, radius, dataType, numChannels, distMethod},
                           sizeof(LargeHeader), pSpecSize, pBufferSize);
}

extern "C" ZubResult zubiFilterBilateralBorderInit(ZubFilterBilateralType filterType,
                                                   ZubRoiSize dstRoiSize, int radius,
                                                   ZubDataType dataType, int numChannels,
                                                   ZubNormType distMethod, float valSquareSigma,
                                                   float posSquareSigma,
                                                   ZubFilterBilateralBorderSpec* pSpec) {
  return init<Header>({filterType, dstRoiSize, radius, dataType, numChannels, distMethod},
                      valSquareSigma, posSquareSigma, pSpec);
}

extern "C" ZubResult zubiFilterBilateralBorderInit_L(ZubFilterBilateralType filterType,
                                                     ZubRoiSizeL dstRoiSize, int radius,
                                                     ZubDataType dataType, int numChannels,
                                                     ZubNormType distMethod, float valSquareSigma,
                                                     float posSquareSigma,
                                                     ZubFilterBilateralBorderSpec* pSpec) {
  return init<LargeHeader>({filterType, dstRoiSize, radius, dataType, numChannels, distMethod},
                           valSquareSigma, posSquareSigma, pSpec);
}

// H must be the header form that init wrote into the block; with the other one the call returns
// zubErrSpecMismatch.
#define ZUB_BILATERAL_BORDER(name, T, Layout, H)                                                  \
  extern "C" ZubResult name(const T* pSrc, ZUB_INT(name) srcStep, T* pDst, ZUB_INT(name) dstStep, \
                            ZUB_SIZE(name) dstRoiSize, ZubBorderType borderType,                  \
                            const T* pBorderValue, const ZubFilterBilateralBorderSpec* pSpec,     \
                            uint8_t* pBuffer) {                                                   \
    return filter<T, Layout, H>({pSrc, srcStep}, {pDst, dstStep}, dstRoiSize, borderType,         \
                                pBorderValue, pSpec, pBuffer);                                    \
  }

ZUB_BILATERAL_BORDER(zubiFilterBilateralBorder_8u_C1R, u8, C1, Header)
ZUB_BILATERAL_BORDER(zubiFilterBilateralBorder_8u_C3R, u8, C3, Header)
ZUB_BILATERAL_BORDER(zubiFilterBilateralBorder_32f_C1R, f32, C1, Header)
ZUB_BILATERAL_BORDER(zubiFilterBilateralBorder_32f_C3R, f32, C3, Header)
ZUB_BILATERAL_BORDER(zubiFilterBilateralBorder_8u_C1R_L, u8, C1, LargeHeader)
ZUB_BILATERAL_BORDER(zubiFilterBilateralBorder_8u_C3R_L, u8, C3, LargeHeader)
