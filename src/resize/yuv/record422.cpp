// The 4:2:2 record: its size, the two Inits and the queries about tiles.
#include "resize/yuv/record422.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/checked_size.hpp"

namespace zub::yuv {
namespace {

/// The largest record or buffer that the family reports, before the 64 bytes of rounding.
constexpr Index largestSize = 0x7FFFFFBE;

// Rounds a non-negative count up to a multiple of 32: 33 gives 64, and 32 stays 32.
constexpr Index aligned32(Index n) { return (n + 31) / 32 * 32; }

// Euclid's algorithm: 1080 and 720 leave 360, which divides 720, so the result is 360. Both Inits
// refuse zero lengths first, so the divisions by it are valid.
uint32_t greatestCommonDivisor(uint32_t a, uint32_t b) {
  while (b != 0) {
    const uint32_t rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}

bool anyZero(ZubRoiSize a, ZubRoiSize b) {
  return a.width == 0 || a.height == 0 || b.width == 0 || b.height == 0;
}

bool isOdd(int32_t n) { return (n & 1) != 0; }

/// The source cell of destination index i, rounding a boundary down.
int32_t nearestCell(double i, double ratio) { return int32_t((i + 0.5) * ratio - 1e-10); }

/// The header fields that both Inits write alike, and the table pointers from offset 128 on.
Yuv422Record& writeHeader(ZubResizeYUV422Spec* block, ZubRoiSize src, ZubRoiSize dst,
                          ZubInterpolation interpolation) {
  Yuv422Record& record = *recordAt(block);
  // The linear Init counts its edge rows and columns by adding to these fields, so they must start
  // at zero. The nearest Init relies on it for its zero border.
  record = Yuv422Record{};
  record.identifier = yuv422Identifier;
  record.interpolation = interpolation;
  const uint32_t gh = greatestCommonDivisor(uint32_t(src.height), uint32_t(dst.height));
  const uint32_t gw = greatestCommonDivisor(uint32_t(src.width), uint32_t(dst.width));
  record.srcHeight = src.height;
  record.dstHeight = dst.height;
  record.srcHeightReduced = int32_t(uint32_t(src.height) / gh);
  record.dstHeightReduced = int32_t(uint32_t(dst.height) / gh);
  record.srcWidth = src.width;
  record.dstWidth = dst.width;
  record.srcWidthReduced = int32_t(uint32_t(src.width) / gw);
  record.dstWidthReduced = int32_t(uint32_t(dst.width) / gw);
  // An odd width leaves its last column without a pair: width 5 has two pairs.
  const Index pairs = dst.width / 2;
  auto* next = reinterpret_cast<int32_t*>(reinterpret_cast<u8*>(&record) + headerBytes);
  record.rows = next;
  // Advances first, then stores, so each pointer starts where the previous table ends. For a 5 x 3
  // destination, rows start at byte 128, luma at 140 and chroma at 160.
  record.luma = next += dst.height;
  record.chroma = next += dst.width;
  next += pairs;
  // Each fraction table has as many entries as its index table. For nearest, the three pointers
  // stay null.
  if (interpolation == zubInterpLinear) {
    record.rowFractions = reinterpret_cast<float*>(next);
    record.lumaFractions = record.rowFractions + dst.height;
    record.chromaFractions = record.lumaFractions + dst.width;
    record.border = {2, 1, 2, 1};
  }
  return record;
}

/// The chroma of the unpaired last pixel of an odd row would take V from beyond the row: the
/// last whole pair serves instead.
int32_t lastPair(int32_t srcWidth) { return srcWidth / 2 - 1; }

// Only widths count, because 4:2:2 chroma is halved horizontally and keeps every row; an odd
// height needs no adjustment.
ZubResult initStatus(ZubRoiSize src, ZubRoiSize dst) {
  return isOdd(src.width) || isOdd(dst.width) ? zubWarnSizeAdjusted : zubOk;
}

}  // namespace

ZubResult checkOffset(const Yuv422Record& record, ZubRoiPoint offset) {
  if (offset.x < 0 || offset.y < 0) return zubErrOutOfRange;
  if (offset.x >= record.dstWidth || offset.y >= record.dstHeight) return zubErrOutOfRange;
  // Only x has to fall on a pair boundary, so any y inside the destination is accepted.
  if (isOdd(offset.x)) return zubErrOffsetAlign;
  return zubOk;
}

// The offset must lie inside the destination, which keeps both clipped lengths at 1 or more. At
// offset 4 of a width of 5, the tile is one pixel wide and has no pair.
Yuv422Tile clipTile(const Yuv422Record& record, ZubRoiPoint offset, ZubRoiSize size) {
  Yuv422Tile tile{};
  tile.x = offset.x;
  tile.y = offset.y;
  tile.width = int32_t(std::min<Index>(size.width, Index(record.dstWidth) - offset.x));
  tile.height = int32_t(std::min<Index>(size.height, Index(record.dstHeight) - offset.y));
  tile.pairs = tile.width / 2;
  // The product is formed in double, where it cannot overflow an int. Reduced widths 3 and 2 take
  // offset 2 to source column 3.
  tile.srcX = int32_t(
      std::floor(double(record.srcWidthReduced) * offset.x / double(record.dstWidthReduced)));
  tile.srcY = int32_t(
      std::floor(double(record.srcHeightReduced) * offset.y / double(record.dstHeightReduced)));
  return tile;
}

ZubResult tileStatus(const Yuv422Record& record, ZubRoiSize size) {
  const bool adjusted =
      isOdd(size.width) || size.width > record.dstWidth || size.height > record.dstHeight;
  return adjusted ? zubWarnSizeAdjusted : zubOk;
}

}  // namespace zub::yuv

using namespace zub;
using namespace zub::yuv;

extern "C" ZubResult zubiResizeYUV422GetSize(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                             ZubInterpolation interpolation, int antialiasing,
                                             int* pSpecSize, int* pInitBufSize) {
  if (!pSpecSize || !pInitBufSize) return zubErrNullPtr;
  if (anyZero(srcSize, dstSize)) return zubWarnNoOperation;
  if (srcSize.width < 2 || srcSize.height < 1 || dstSize.width < 2 || dstSize.height < 1)
    return zubErrSize;
  // Only separates known modes from unknown values; the next test refuses the known ones that this
  // family does not offer.
  switch (interpolation) {
    case 0:
    case zubInterpNearest:
    case zubInterpLinear:
    case zubInterpCubicBC:
    case zubInterpSuper:
    case zubInterpLanczos: break;
    default: return zubErrInterpolation;
  }
  if (interpolation != zubInterpNearest && interpolation != zubInterpLinear) return zubErrMode;
  const bool linear = interpolation == zubInterpLinear;
  if (linear && antialiasing != 0) return zubErrMode;
  // These minimums match the linear Init, which needs two rows and four columns, while nearest
  // accepts a single row.
  if (linear && (srcSize.width < 4 || srcSize.height == 1)) return zubErrSize;
  const Index rounded = aligned32(dstSize.width);
  // Entries for luma, chroma and rows, the chroma share being half the rounded width. A 5 x 3
  // destination gives 32 + 16 + 32 = 80.
  const Index units = rounded + rounded / 2 + aligned32(dstSize.height);
  // Four bytes per entry, doubled for linear because each index has a fraction beside it. 80 units
  // give 512 bytes for nearest and 832 for linear.
  const Index size = (linear ? 8 : 4) * units + 192;
  if (size > largestSize) return zubErrTooBig;
  *pSpecSize = int(size + recordAlignment);
  *pInitBufSize = int(recordAlignment);
  // The size warning takes precedence when antialiasing was requested as well.
  if (isOdd(srcSize.width) || isOdd(dstSize.width)) return zubWarnSizeAdjusted;
  return antialiasing != 0 ? zubWarnAntialiasingIgnored : zubOk;
}

extern "C" ZubResult zubiResizeYUV422NearestInit(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                                 ZubResizeYUV422Spec* pSpec) {
  if (!pSpec) return zubErrNullPtr;
  if (anyZero(srcSize, dstSize)) return zubWarnNoOperation;
  if (srcSize.width < 2 || srcSize.height < 1 || dstSize.width < 2 || dstSize.height < 1)
    return zubErrSize;
  Yuv422Record& record = writeHeader(pSpec, srcSize, dstSize, zubInterpNearest);
  const double rowScale = 1.0 / dstSize.height;
  // The small subtraction moves an exact boundary to the lower row: 4 rows to 2 puts row 0 at 1.0,
  // which becomes source row 0. For 3 rows to 2, the results are 0 and 2.
  for (int32_t i = 0; i < dstSize.height; ++i)
    record.rows[i] = int32_t((i + 0.5) * srcSize.height * rowScale - 1e-10);
  const double ratio = double(srcSize.width) / double(dstSize.width);
  for (int32_t x = 0; x < dstSize.width; ++x) record.luma[x] = 2 * nearestCell(x, ratio);
  // Pairs use the ratio of the full widths. For widths 3 to 4, pair 1 falls at 1.125, but the
  // source has only pair 0, so the clamp keeps it there.
  for (int32_t p = 0; p < dstSize.width / 2; ++p)
    record.chroma[p] = 4 * std::min(nearestCell(p, ratio), lastPair(srcSize.width));
  return initStatus(srcSize, dstSize);
}

extern "C" ZubResult zubiResizeYUV422LinearInit(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                                ZubResizeYUV422Spec* pSpec) {
  if (!pSpec) return zubErrNullPtr;
  if (anyZero(srcSize, dstSize)) return zubWarnNoOperation;
  // With at least four source columns, the left and right edge columns stay in separate halves of
  // the destination, as the column loop below requires.
  if (srcSize.width < 4 || srcSize.height < 2 || dstSize.width < 2 || dstSize.height < 1)
    return zubErrSize;
  Yuv422Record& record = writeHeader(pSpec, srcSize, dstSize, zubInterpLinear);
  const double rowRatio = srcSize.height * (1.0 / dstSize.height);
  for (int32_t i = 0; i < dstSize.height; ++i) {
    // For 3 rows to 6, row 0 falls at -0.25, stored as row -1 with fraction 0.75 and counted in
    // top; row 5 falls at 2.25 and is counted in bottom, since its second tap would be row 3.
    const double pos = (i + 0.5) * rowRatio - 0.5;
    const double floor = std::floor(pos);
    record.rows[i] = int32_t(floor);
    record.rowFractions[i] = float(pos - floor);
    record.top += pos < 0;
    record.bottom += pos >= srcSize.height - 1;
  }
  const double ratio = double(srcSize.width) / double(dstSize.width);
  const int32_t pairs = dstSize.width / 2;
  // One pass fills both planes, because chroma pair j lies at the same position among pairs as
  // luma column j among columns. For widths 4 to 8, column 0 stores luma offset -2 and chroma
  // offset -4, both with fraction 0.75.
  for (int32_t j = 0; j < dstSize.width; ++j) {
    const double pos = (j + 0.5) * ratio - 0.5;
    const double floor = std::floor(pos);
    record.luma[j] = 2 * int32_t(floor);
    record.lumaFractions[j] = float(pos - floor);
    if (j < pairs) {
      record.chroma[j] = 4 * int32_t(floor);
      record.chromaFractions[j] = record.lumaFractions[j];
      // Positions grow with j, so left edges can only occur in the first half and right edges in
      // the second; each half needs just one test.
      record.left += pos < 0;
    } else {
      record.right += pos >= srcSize.width - 1;
    }
  }
  return initStatus(srcSize, dstSize);
}

extern "C" ZubResult zubiResizeYUV422GetBufSize(const ZubResizeYUV422Spec* pSpec,
                                                ZubRoiSize dstSize, int* pBufSize) {
  const Yuv422Record* record = recordAt(pSpec);
  // recordAt returns null for a null block, so this also covers pSpec.
  if (!record || !pBufSize) return zubErrNullPtr;
  if (dstSize.width == 0 || dstSize.height == 0) return zubWarnNoOperation;
  if (record->identifier != yuv422Identifier) return zubErrSpecMismatch;
  if (dstSize.width < 2 || dstSize.height < 1) return zubErrSize;
  const Index w = dstSize.width, h = dstSize.height;
  // Uses the requested size without clipping it to the destination, so an oversized tile gets a
  // larger buffer than it needs.
  Index size = 4 * (aligned32(w) + aligned32(h) + aligned32(w / 2));
  // Linear adds two rounded areas that depend on the width alone: for w = 6 they are 512 and 256
  // bytes.
  if (record->interpolation == zubInterpLinear)
    size += (8 * (w & ~Index(1)) + 504) / 256 * 256 + (8 * w + 252) / 128 * 128;
  if (size > largestSize) return zubErrTooBig;
  *pBufSize = int(size + recordAlignment);
  return tileStatus(*record, dstSize);
}

extern "C" ZubResult zubiResizeYUV422GetBorderSize(const ZubResizeYUV422Spec* pSpec,
                                                   ZubBorderSize* pBorderSize) {
  const Yuv422Record* record = recordAt(pSpec);
  if (!record || !pBorderSize) return zubErrNullPtr;
  if (record->identifier != yuv422Identifier) return zubErrSpecMismatch;
  *pBorderSize = record->border;
  return zubOk;
}

extern "C" ZubResult zubiResizeYUV422GetSrcOffset(const ZubResizeYUV422Spec* pSpec,
                                                  ZubRoiPoint dstOffset, ZubRoiPoint* pSrcOffset) {
  const Yuv422Record* record = recordAt(pSpec);
  if (!record || !pSrcOffset) return zubErrNullPtr;
  if (record->identifier != yuv422Identifier) return zubErrSpecMismatch;
  // Any status other than zero returns here, which relies on zubOk being zero.
  if (const ZubResult status = checkOffset(*record, dstOffset)) return status;
  // Only the source position is used; {2, 1} is the smallest size that a tile may have.
  const Yuv422Tile tile = clipTile(*record, dstOffset, {2, 1});
  *pSrcOffset = {tile.srcX & ~1, tile.srcY};
  return zubOk;
}

extern "C" ZubResult zubiResizeYUV422GetSrcRoi(const ZubResizeYUV422Spec* pSpec,
                                               ZubRoiPoint dstOffset, ZubRoiSize dstSize,
                                               ZubRoiPoint* srcRoiOffset, ZubRoiSize* srcRoiSize) {
  const Yuv422Record* record = recordAt(pSpec);
  if (!record || !srcRoiOffset || !srcRoiSize) return zubErrNullPtr;
  if (record->identifier != yuv422Identifier) return zubErrSpecMismatch;
  if (dstOffset.x < 0 || dstOffset.y < 0) return zubErrOutOfRange;
  if (dstOffset.x >= record->dstWidth || dstOffset.y >= record->dstHeight) return zubErrOutOfRange;
  // The offset checks are written out here because the size error comes between the range and the
  // parity error.
  if (dstSize.width < 2 || dstSize.height < 1) return zubErrSize;
  if (isOdd(dstOffset.x)) return zubErrOffsetAlign;
  // Clipping keeps the two table reads below inside their tables, even when the requested tile
  // reaches past the destination.
  const Yuv422Tile tile = clipTile(*record, dstOffset, dstSize);
  // Luma entries are byte offsets, so halving gives the column back; row entries are plain
  // indices.
  const int32_t lastX = record->luma[tile.x + tile.width - 1] / 2;
  const int32_t lastY = record->rows[tile.y + tile.height - 1];
  const int32_t firstX = tile.srcX & ~1;
  *srcRoiOffset = {firstX, tile.srcY};
  *srcRoiSize = {((lastX + 2) & ~1) - firstX, lastY - tile.srcY + 1};
  // The region is written even when the status is a warning, and it then describes the clipped
  // tile.
  return tileStatus(*record, dstSize);
}
