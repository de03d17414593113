// The queries of sizes: of a record, of a work buffer and of the border, for every method.
#include <algorithm>
#include <numeric>

#include "core/checks.hpp"
#include "core/export.hpp"
#include "resize/record.hpp"

namespace zub::resize {
namespace {

/// The header, and the slack for aligning it and the tables.
constexpr Index fixedRecordBytes = 400, fixedRecordBytes64f = 384;
constexpr Index bufferSlack = 64;
// One below the largest 32-bit int, so a size of exactly 0x7FFFFFFF is refused too.
constexpr Index largestPlainSize = 0x7FFFFFFE;

CheckedSize rounded32(CheckedSize size) { return size.roundedUp(32); }
CheckedSize rounded128(CheckedSize size) { return size.roundedUp(128); }

/// The rows and the columns of a destination, each with room to spare.
CheckedSize positionsOf(Size dst) { return rounded32(dst.width) + rounded32(dst.height); }

/// The most taps that a method has without antialiasing; 0 if it has no kernel.
int tapsOf(ZubInterpolation method) {
  // Other helpers use the 0 as a test: a method without taps is never antialiased and needs no
  // fractions in the init buffer.
  switch (method) {
    case zubInterpLinear: return 2;
    case zubInterpCubicBC: return 4;
    case zubInterpLanczos: return 6;
    default: return 0;
  }
}

/// The entries in one period of a super-sampling axis, with the extra tap of a shift.
CheckedSize superEntries(Index srcLen, Index dstLen) {
  const Index divisor = std::gcd(srcLen, dstLen);
  const Index src = srcLen / divisor, dst = dstLen / divisor;
  // Whole source pixels, up to two partly covered ones, and the spare. For 1920 to 1280, reduced
  // to 3 and 2, that is 1 + 1 + 1 = 3 entries for each of 2 positions, so 6; for 4 to 1 it is 4 +
  // 0 + 1 = 5.
  return CheckedSize(src / dst + std::min<Index>(src % dst, 2) + 1) * dst;
}

CheckedSize superTableBytes(Size src, Size dst) {
  // Each entry takes 4 bytes twice, for its s32 index and its f32 weight, and only one of the two
  // shares is rounded up. Six entries on an axis count as 24 + 128 bytes.
  const CheckedSize x = superEntries(src.width, dst.width) * 4;
  const CheckedSize y = superEntries(src.height, dst.height) * 4;
  return x + y + rounded128(x) + rounded128(y);
}

CheckedSize antialiasingTableBytes(const Request& request) {
  const int taps = tapsOf(request.method);
  const int weightBytes = request.dataType == zubType64f ? 8 : 4;
  const auto axisBytes = [&](Index srcLen, Index dstLen) {
    const f64 ratio = f64(srcLen) / f64(dstLen);
    // Each axis is judged alone: one that is enlarged keeps its plain taps, and one that shrinks
    // gets a kernel widened by the ratio. Linear from 300 to 200 has ratio 1.5, so 2 * ceil(3) = 6
    // weights are reserved for each position.
    const Index widened = ratio <= 1 ? taps : 2 * Index(ownCeil_64f(taps * ratio));
    return rounded32(CheckedSize(widened) * weightBytes * dstLen);
  };
  const Size src = request.src, dst = request.dst;
  // Room for one more weight per column, needed only where the horizontal axis does not shrink and
  // linear keeps its two taps. The vertical axis has no say in this.
  const bool keepsSecondWeights = request.method == zubInterpLinear && src.width <= dst.width;
  return axisBytes(src.width, dst.width) + axisBytes(src.height, dst.height) +
         positionsOf(dst) * 4 + (keepsSecondWeights ? rounded32(weightBytes * dst.width) : 0);
}

CheckedSize tableBytes(const Request& request) {
  const Size dst = request.dst;
  // `perPosition` is in bytes: 16 is four f32 weights for cubic and 24 is six for Lanczos,
  // matching tapsOf.
  const auto weightBytes = [&](int perPosition) {
    return rounded128(perPosition * dst.width) + rounded128(perPosition * dst.height);
  };
  switch (request.method) {
    case zubInterpLinear: return positionsOf(dst) * 8;
    case zubInterpCubicBC: return positionsOf(dst) * 4 + weightBytes(16) + 768;
    case zubInterpLanczos: return positionsOf(dst) * 4 + weightBytes(24) + 1280;
    case zubInterpSuper: return superTableBytes(request.src, dst);
    // Nearest needs nothing but the s32 index of each row and column.
    default: return positionsOf(dst) * 4;
  }
}

bool isAntialiased(const Request& request) {
  return request.antialiasing && tapsOf(request.method) > 0;
}

/// Room for a fraction at each position, where the method needs that.
CheckedSize initBufferBytes(const Request& request) {
  // An f64 for each position with antialiasing, an f32 for plain cubic and Lanczos, and nothing
  // for the rest, which still ask for the slack. Plain cubic to 100 by 50 gives (128 + 64) * 4 +
  // 64 = 832 bytes.
  const int fractionBytes = isAntialiased(request) ? 8 : tapsOf(request.method) > 2 ? 4 : 0;
  return positionsOf(request.dst) * fractionBytes + bufferSlack;
}

constexpr ZubInterpolation noMethod = 0;

bool isKnownMethod(ZubInterpolation method) {
  return method == noMethod || method == zubInterpNearest || method == zubInterpSuper ||
         tapsOf(method) > 0;
}

Size leastSource(const Request& request) {
  // Super-sampling cannot enlarge, so neither source length may be below its destination length.
  if (request.method == zubInterpSuper) return request.dst;
  // Lanczos is accepted from 4 pixels although it has 6 taps. Nearest gets 0, which no positive
  // length falls below.
  const Index least = std::min(tapsOf(request.method), 4);
  return {least, least};
}

// The order decides which error is reported when several apply: an f64 cubic request with an axis
// that is too long gets zubErrDataType, not zubErrTooBig.
ZubResult checkLargeRequest(const Request& request, u32 antialiasing) {
  const bool isDouble = request.dataType == zubType64f;
  if (elementBytes(request.dataType) == 0) return zubErrDataType;
  if (isDouble && request.method != zubInterpLinear) return zubErrDataType;
  if (isDouble && antialiasing == 1) return zubErrMode;
  return isTooBig(request) ? zubErrTooBig : zubOk;
}

template <class Int>
bool fitsOutput(CheckedSize size) {
  // A 64-bit output needs no limit beyond the checked arithmetic itself. The overflow test comes
  // first, so that value() is read only from a size that fits.
  return size.fits() && (sizeof(Int) == sizeof(Index) || size.value() <= largestPlainSize);
}

// Both outputs are written only once every check has passed, so an error, or the warning for a
// zero length, leaves the caller's variables untouched. The warning about ignored antialiasing is
// the one nonzero status that comes with valid sizes.
template <class Int>
ZubResult owniResizeGetSize(Request request, u32 antialiasing, Int* specSize, Int* initBufSize) {
  request.antialiasing = antialiasing != 0;
  if (anyNull(specSize, initBufSize)) return zubErrNullPtr;
  if (const ZubResult status = checkLengths(request.src, request.dst)) return status;
  if (!isKnownMethod(request.method)) return zubErrInterpolation;
  if (request.id == largeId) {
    if (const ZubResult status = checkLargeRequest(request, antialiasing)) return status;
  }
  // f64 images can be resized with linear, or with cubic and Lanczos if antialiased. For the `_L`
  // form the check above has already narrowed this to linear.
  const bool hasDoubleForm = request.method == zubInterpLinear || isAntialiased(request);
  // isKnownMethod lets this value through on purpose of the status: it is reported as a wrong
  // mode, not as an unknown interpolation, and after the checks of the `_L` form.
  if (request.method == noMethod) return zubErrMode;
  if (request.dataType == zubType64f && !hasDoubleForm) return zubErrMode;
  if (isSmallerThan(request.src, leastSource(request))) return zubErrSize;

  const CheckedSize record = recordBytes(request), buffer = initBufferBytes(request);
  if (!fitsOutput<Int>(record) || !fitsOutput<Int>(buffer)) return zubErrTooBig;
  *specSize = Int(record.value());
  *initBufSize = Int(buffer.value());
  return request.antialiasing && !isAntialiased(request) ? zubWarnAntialiasingIgnored : zubOk;
}

/// Antialiasing adds a row of sums, the ring's pointers and tables for the four edge strips.
CheckedSize antialiasingBufferBytes(const ZubResizeSpec& spec, CheckedSize rowBytes) {
  // An end without edge positions adds nothing. The radius comes in as a CheckedSize, so the whole
  // product is checked for overflow.
  const auto stripBytes = [](const ZubResizeAxis& axis, CheckedSize radius) {
    return rounded32(radius * 16 * axis.lowCount) + rounded32(radius * 16 * axis.highCount);
  };
  // The ring has 2 * radiusY + 1 pointers of 8 bytes: a radius of 3 gives 7 * 8 = 56, rounded up
  // to 64.
  return rowBytes + rounded32((CheckedSize(spec.radiusY) * 2 + 1) * 8) +
         stripBytes(spec.axisX, spec.radiusX) + stripBytes(spec.axisY, spec.radiusY);
}

/// A float row over the source columns of the tile, and its pointer, for each row of a period.
CheckedSize superBufferBytes(const ZubResizeSpec& spec, Index width, Index height, int channels) {
  const ZubResizeAxis& x = spec.axisX;
  // The source columns under the tile, with 3 spare for partly covered pixels and rounding. A
  // width of 100 at 3 to 2 gives 153, and the next line makes that 154 and then 160, provided the
  // axis is long enough.
  const f32 covered = f32(width) * f32(x.srcReduced) / f32(x.dstReduced) + 3;
  const Index columns = roundUp(std::min<Index>(x.srcLen, Index(covered)) + 1, 32);
  // Phases repeat after dstReduced rows, so a taller tile needs no more rows than one period.
  const Index rows = std::min<Index>(height, spec.axisY.dstReduced);
  return (CheckedSize(columns) * 4 * channels + 8) * rows + bufferSlack;
}

template <class Int>
ZubResult getBufferSize(u32 id, ZubDataType type, const void* block, Size tile, u32 channels,
                        Int* size) {
  if (anyNull(block, size)) return zubErrNullPtr;
  // Answered before the record is looked at, so an empty tile gives this warning even with a
  // record of another form.
  if (tile.width == 0 || tile.height == 0) return zubWarnNoOperation;
  const ZubResizeSpec& spec = headerOf(block);
  if (!queryAccepts(spec, id, type)) return zubErrSpecMismatch;
  if (channels != 1 && channels != 3 && channels != 4) return zubErrNumChannels;
  // Zero lengths have already returned, so this catches negative ones.
  if (isEmpty(tile)) return zubErrSize;
  if (spec.interpolation == noMethod) return zubErrMode;
  if (spec.tableType == zubType64f && spec.interpolation == zubInterpSuper) return zubErrMode;

  const CheckedSize bytes = owniResizeGetBufferSize(spec, tile, int(channels));
  if (!fitsOutput<Int>(bytes)) return zubErrTooBig;
  *size = Int(bytes.value());
  // A tile larger than the destination still gets its size, computed for the clipped tile,
  // together with a warning.
  return tileStatus(spec, tile);
}

// Reports what NewRecord::setRadii stored. If the radii were never set, the border is zero,
// because beginRecord clears the header.
ZubResult owniResizeGetBorderSize(u32 id, ZubDataType type, const void* block,
                                  ZubBorderSize* size) {
  if (anyNull(block, size)) return zubErrNullPtr;
  if (!queryAccepts(headerOf(block), id, type)) return zubErrSpecMismatch;
  *size = headerOf(block).borderSize;
  return zubOk;
}

}  // namespace

CheckedSize recordBytes(const Request& request) {
  // Antialiasing must be tested first, as its tables depend on the precision themselves. What
  // reaches the f64 line is then plain linear, with an s32 index and an f64 weight for each
  // position: 12 bytes.
  if (isAntialiased(request)) return antialiasingTableBytes(request) + fixedRecordBytes;
  if (request.dataType == zubType64f) return positionsOf(request.dst) * 12 + fixedRecordBytes64f;
  return tableBytes(request) + fixedRecordBytes;
}

CheckedSize owniResizeGetBufferSize(const ZubResizeSpec& spec, Size tile, int channels) {
  // Clipped as if the tile began at the origin, since its offset is not known here. The result is
  // the largest area that a tile of this size can cover at any offset.
  const Size inside = clippedTile(spec, {}, tile).size();
  const CheckedSize base = rounded32(4 * inside.width) + rounded32(4 * inside.height) + bufferSlack;
  if (spec.interpolation == zubInterpSuper) {
    // The height may go in unclipped, because the rows are limited to one period there.
    return base + superBufferBytes(spec, inside.width, tile.height, channels);
  }

  const bool isDouble = spec.tableType == zubType64f;
  const CheckedSize row = rounded32(inside.width * channels * (isDouble ? 8 : 4));
  const CheckedSize extra = spec.antialiasing ? antialiasingBufferBytes(spec, row) : 0;
  const CheckedSize taps = CheckedSize(spec.radiusY) * 2;
  // The ring holds 2 * radiusY rows. For f32 linear with radius 1, three channels and a 100 by 50
  // tile, the base is 416 + 224 + 64 = 704 and a row is 1216, so the total is 704 + 2 * 1216 =
  // 3136 bytes.
  if (!isDouble) return base + extra + row * taps;

  const int bytesPerRingRow = spec.interpolation == zubInterpLinear ? 8 : 1;
  // f64 gets one row more than its taps, and a small table with an entry for each of those rows.
  return base + extra + row * (taps + 1) + rounded32((taps + 1) * bytesPerRingRow);
}

}  // namespace zub::resize

using namespace zub;
using namespace zub::resize;

// The element type is fixed by the name, and the int outputs make fitsOutput apply the 32-bit
// limit.
#define ZUB_RESIZE_GET_SIZE(name, T)                                                               \
  extern "C" ZubResult name(ZubRoiSize srcSize, ZubRoiSize dstSize,                                \
                            ZubInterpolation interpolation, uint32_t antialiasing, int* pSpecSize, \
                            int* pInitBufSize) {                                                   \
    return owniResizeGetSize({plainId, srcSize, dstSize, interpolation, dataTypeOf<T>},            \
                             antialiasing, pSpecSize, pInitBufSize);                               \
  }

// The exported name itself selects the record identifier at compile time: a name ending in `_L`
// accepts only records made by the `_L` forms. Those pass void as T, which does no harm because
// queryAccepts ignores the type for them.
#define ZUB_RESIZE_GET_BUFFER_SIZE(name, T)                                                        \
  extern "C" ZubResult name(const ZubResizeSpec* pSpec, ZUB_SIZE(name) dstSize,                    \
                            uint32_t numChannels, ZUB_INT(name) * pBufSize) {                      \
    return getBufferSize(idOfExport(#name), dataTypeOf<T>, pSpec, dstSize, numChannels, pBufSize); \
  }

#define ZUB_RESIZE_GET_BORDER_SIZE(name, T)                                               \
  extern "C" ZubResult name(const ZubResizeSpec* pSpec, ZubBorderSize* pBorderSize) {     \
    return owniResizeGetBorderSize(idOfExport(#name), dataTypeOf<T>, pSpec, pBorderSize); \
  }

extern "C" ZubResult zubiResizeGetSize_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                         ZubDataType dataType, ZubInterpolation interpolation,
                                         uint32_t antialiasing, int64_t* pSpecSize,
                                         int64_t* pInitBufSize) {
  // Takes the data type as an argument, unlike the plain forms, so it has to be validated at run
  // time by checkLargeRequest.
  return owniResizeGetSize({largeId, srcSize, dstSize, interpolation, dataType}, antialiasing,
                           pSpecSize, pInitBufSize);
}

ZUB_RESIZE_GET_SIZE(zubiResizeGetSize_8u, u8)
ZUB_RESIZE_GET_SIZE(zubiResizeGetSize_16u, u16)
ZUB_RESIZE_GET_SIZE(zubiResizeGetSize_16s, s16)
ZUB_RESIZE_GET_SIZE(zubiResizeGetSize_32f, f32)
ZUB_RESIZE_GET_SIZE(zubiResizeGetSize_64f, f64)

ZUB_RESIZE_GET_BUFFER_SIZE(zubiResizeGetBufferSize_8u, u8)
ZUB_RESIZE_GET_BUFFER_SIZE(zubiResizeGetBufferSize_16u, u16)
ZUB_RESIZE_GET_BUFFER_SIZE(zubiResizeGetBufferSize_16s, s16)
ZUB_RESIZE_GET_BUFFER_SIZE(zubiResizeGetBufferSize_32f, f32)
ZUB_RESIZE_GET_BUFFER_SIZE(zubiResizeGetBufferSize_64f, f64)
ZUB_RESIZE_GET_BUFFER_SIZE(zubiResizeGetBufferSize_L, void)

ZUB_RESIZE_GET_BORDER_SIZE(zubiResizeGetBorderSize_8u, u8)
ZUB_RESIZE_GET_BORDER_SIZE(zubiResizeGetBorderSize_16u, u16)
ZUB_RESIZE_GET_BORDER_SIZE(zubiResizeGetBorderSize_16s, s16)
ZUB_RESIZE_GET_BORDER_SIZE(zubiResizeGetBorderSize_32f, f32)
ZUB_RESIZE_GET_BORDER_SIZE(zubiResizeGetBorderSize_64f, f64)
ZUB_RESIZE_GET_BORDER_SIZE(zubiResizeGetBorderSize_L, void)
