// The 4:2:0 record: its size, the two Inits and the queries about tiles. Every length is used
// with its lowest bit cleared; chroma uses the same tables at half the even lengths.
#include "resize/yuv/record420.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "resize/super/period.hpp"
#include "resize/weights.hpp"
#include "vector/scalar.hpp"

namespace zub::yuv {
namespace {

// Leaves room to add the 64 bytes of alignment slack and still fit an int: 0x7FFFFFBE + 64 =
// 0x7FFFFFFE.
constexpr Index largestSize = 0x7FFFFFBE;

constexpr Index aligned32(Index n) { return (n + 31) / 32 * 32; }
// Rounds down, so callers add their slack first: 4 * 1 + 124 = 128 stays 128, and 4 * 2 + 124 =
// 132 also gives 128.
constexpr Index floor128(Index n) { return n / 128 * 128; }
// The mask clears the sign bit too, so a negative length would become a large positive one;
// callers reject lengths below 2 first. 7 becomes 6.
constexpr int32_t even(int32_t n) { return n & 0x7FFFFFFE; }
constexpr bool isOdd(int32_t n) { return (n & 1) != 0; }

// Euclid's algorithm: 1920 and 1280 leave the rest 640, which divides 1280, so the result is 640.
// It is zero only if both arguments are zero.
uint32_t greatestCommonDivisor(uint32_t a, uint32_t b) {
  while (b != 0) {
    const uint32_t rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}

// Callers test this before the minimum length of 2, so that a zero length yields the no-operation
// warning and not a size error.
bool anyZero(ZubRoiSize a, ZubRoiSize b) {
  return a.width == 0 || a.height == 0 || b.width == 0 || b.height == 0;
}

bool anyOdd(ZubRoiSize a, ZubRoiSize b) {
  return isOdd(a.width) || isOdd(a.height) || isOdd(b.width) || isOdd(b.height);
}

// Both lengths must be at least 2, or a period could be zero and later divisions by it would fail.
// 1921 to 1280 is taken as 1920 to 1280, with periods 3 and 2. Halving both lengths keeps the
// ratio, which is why chroma can share the periods.
Yuv420Axis axisOf(int32_t src, int32_t dst) {
  Yuv420Axis axis{};
  axis.src = even(src);
  axis.dst = even(dst);
  const uint32_t g = greatestCommonDivisor(uint32_t(axis.src), uint32_t(axis.dst));
  axis.srcPeriod = int32_t(uint32_t(axis.src) / g);
  axis.dstPeriod = int32_t(uint32_t(axis.dst) / g);
  return axis;
}

/// Entries of one period of a super-sampling axis.
Index superEntries(const Yuv420Axis& axis) {
  // Widened to Index before the multiplication, so the product is not formed in 32 bits.
  return Index(resize::superTaps(axis.srcPeriod, axis.dstPeriod)) * axis.dstPeriod;
}

// Rounds the address up to a multiple of 32 and leaves an aligned one as it is. Each use can skip
// up to 31 bytes, which the reported record size must cover.
template <class T>
T* alignedAfter(const void* end) {
  const auto address = reinterpret_cast<uintptr_t>(end);
  return reinterpret_cast<T*>((address + 31) & ~uintptr_t(31));
}

Yuv420Record& writeHeader(ZubResizeYUV420Spec* block, ZubRoiSize src, ZubRoiSize dst,
                          ZubInterpolation interpolation) {
  Yuv420Record& record = *record420At(block);
  // Clearing the whole record gives super-sampling its zero border and lobe count. The table
  // pointers stay null until the Init sets them.
  record = Yuv420Record{};
  record.identifier = yuv420Identifier;
  record.interpolation = interpolation;
  record.rows = axisOf(src.height, dst.height);
  record.cols = axisOf(src.width, dst.width);
  return record;
}

/// Indices, edge counts and weights of one Lanczos axis.
void lanczosAxis(Yuv420Axis& axis, int lobes, f32* fractions) {
  const double scale = double(axis.srcPeriod) / double(axis.dstPeriod);
  for (int32_t i = 0; i < axis.dst; ++i) {
    // Maps pixel centres. With periods 3 and 2, positions 0 and 1 fall at 0.25 and 1.75; with
    // periods 1 and 2, position 0 falls at -0.25, which gives index -1 and fraction 0.75.
    const double x = (i + 0.5) * scale - 0.5;
    const double floor = ownFloor_64f(x);
    axis.index[i] = int32_t(floor);
    fractions[i] = f32(x - floor);
  }
  int32_t low = 0, lumaHigh = 0, chromaHigh = 0;
  for (int32_t i = 0; i < axis.dst; ++i) {
    // The taps run from index - lobes + 1 to index + lobes. With three lobes, an index below 2
    // starts before the source, and with 12 source pixels an index of 9 or more ends beyond it.
    low += axis.index[i] < lobes - 1;
    lumaHigh += axis.index[i] >= axis.src - lobes;
    // Chroma uses the first half of the same table against half the source length, so its far edge
    // is met at smaller indices.
    chromaHigh += i < axis.dst / 2 && axis.index[i] >= axis.src / 2 - lobes;
  }
  axis.low = low;
  // One count serves both planes, so it has to cover the plane with more positions at the far
  // edge.
  axis.high = std::max(lumaHigh, chromaHigh);
  axis.taps = 2 * lobes;
  resize::owniResizeLanczosCoef(fractions, axis.dst, lobes, axis.weight);
}

// The periods have no common factor, so equal periods are both 1: each pixel is copied with a
// single weight of one, and no table has to be computed.
void superAxis(Yuv420Axis& axis) {
  axis.taps = resize::superTaps(axis.srcPeriod, axis.dstPeriod);
  if (axis.srcPeriod == axis.dstPeriod) {
    axis.index[0] = 0;
    axis.weight[0] = 1.0f;
  } else {
    resize::owniResizeSuperAxisTable(axis.srcPeriod, axis.dstPeriod, axis.taps, axis.index,
                                     axis.weight);
  }
}

// Range is tested before parity, so an offset of -1 is out of range and not misaligned. The limits
// are the even lengths: for a destination width of 7, offset 6 is already outside.
ZubResult checkOffset(const Yuv420Record& record, ZubRoiPoint offset) {
  if (offset.x < 0 || offset.y < 0) return zubErrOutOfRange;
  if (offset.x >= record.cols.dst || offset.y >= record.rows.dst) return zubErrOutOfRange;
  if (isOdd(offset.x) || isOdd(offset.y)) return zubErrOffsetAlign;
  return zubOk;
}

/// The last source index that positions x .. x + n - 1 of the axis read, n clipped to the axis.
int32_t sourceLast(const Yuv420Record& record, const Yuv420Axis& axis, int32_t x, int32_t n) {
  // Clipping n against the remaining length first avoids forming x + n, which could overflow for a
  // huge tile.
  const int32_t end = x + std::min(n, axis.dst - x);
  if (record.interpolation != zubInterpSuper) return axis.index[end - 1];
  // The table covers one period, so the period's source start is added back. With periods 3 and 2
  // and end 4, the last position is 3, start is 3 and at is 0: the period is complete and the last
  // index is 3 + 2 = 5.
  const int32_t start = (end - 1) / axis.dstPeriod * axis.srcPeriod;
  const int32_t at = end % axis.dstPeriod;
  return start + (at != 0 ? axis.index[at * axis.taps - 1] : axis.srcPeriod - 1);
}

}  // namespace

int32_t sourceOrigin(const Yuv420Record& record, const Yuv420Axis& axis, int32_t x) {
  if (record.interpolation != zubInterpSuper)
    return int32_t(ownFloor_64f(double(axis.srcPeriod) * x / double(axis.dstPeriod)));
  // Whole periods before x advance the source by srcPeriod each; the remainder selects the first
  // tap of its position. With periods 3 and 2, x = 3 gives 3 + index[taps].
  return x / axis.dstPeriod * axis.srcPeriod + axis.index[x % axis.dstPeriod * axis.taps];
}

Index workBufferSize420(const Yuv420Record& record, ZubRoiSize size) {
  // Clipped as the resize clips, so a tile larger than the destination asks for no more than the
  // whole destination needs.
  const Index w = std::min(even(size.width), record.cols.dst);
  const Index h = std::min(even(size.height), record.rows.dst);
  Index bytes = 4 * (aligned32(w) + aligned32(h));
  if (record.interpolation == zubInterpLanczos) {
    if (record.lobes == 3)
      bytes += floor128(24 * w + 764);
    else if (record.lobes == 2)
      bytes += floor128(16 * w + 508);
    else
      return -1;
  } else if (record.interpolation == zubInterpSuper) {
    const Index sX = record.cols.srcPeriod, dX = record.cols.dstPeriod;
    // Bounds the source columns under the tile: one more period for a single leftover position,
    // two for more, since these may straddle a period boundary. With periods 5 and 3 and w = 8, q
    // = 2 and r = 2 give 10 + 10 = 20, then capped at the source width.
    const Index q = w / dX, r = w % dX;
    const Index m = q * sX + (r == 1 ? sX : r >= 2 ? 2 * sX : 0);
    bytes +=
        8 * Index(record.rows.dstPeriod) * (aligned32(std::min<Index>(record.cols.src, m)) + 1);
  }
  return bytes + 64;
}

ZubResult checkTile420(const void* const* pointers, int count, const Yuv420Record* record,
                       ZubInterpolation method, ZubRoiPoint offset, ZubRoiSize size) {
  // An empty tile returns before the pointer checks, so it gives the warning even with null
  // pointers.
  if (size.width == 0 || size.height == 0) return zubWarnNoOperation;
  if (size.width < 2 || size.height < 2) return zubErrSize;
  for (int i = 0; i < count; ++i)
    if (!pointers[i]) return zubErrNullPtr;
  if (!record) return zubErrNullPtr;
  // The identifier comes before the other fields, which mean nothing in a block that no Init has
  // filled.
  if (record->identifier != yuv420Identifier) return zubErrSpecMismatch;
  if (record->interpolation != method) return zubErrSpecMismatch;
  return checkOffset(*record, offset);
}

ZubResult tileStatus420(const Yuv420Record& record, ZubRoiSize size) {
  const bool adjusted = isOdd(size.width) || isOdd(size.height) || size.width > record.cols.dst ||
                        size.height > record.rows.dst;
  return adjusted ? zubWarnSizeAdjusted : zubOk;
}

}  // namespace zub::yuv

using namespace zub;
using namespace zub::yuv;

extern "C" ZubResult zubiResizeYUV420GetSize(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                             ZubInterpolation interpolation, int antialiasing,
                                             int* pSpecSize, int* pInitBufSize) {
  if (!pSpecSize || !pInitBufSize) return zubErrNullPtr;
  if (anyZero(srcSize, dstSize)) return zubWarnNoOperation;
  if (srcSize.width < 2 || srcSize.height < 2 || dstSize.width < 2 || dstSize.height < 2)
    return zubErrSize;
  // Known modes that this family does not offer give zubErrMode; unknown values give
  // zubErrInterpolation.
  switch (uint32_t(interpolation)) {
    case 0:
    case zubInterpNearest:
    case zubInterpLinear:
    case zubInterpCubicBC: return zubErrMode;
    case zubInterpSuper:
      // Compares the lengths as given, before rounding: 6 to 7 is refused although both round to
      // 6.
      if (srcSize.width < dstSize.width || srcSize.height < dstSize.height) return zubErrSize;
      break;
    case zubInterpLanczos:
      if (antialiasing != 0) return zubErrMode;
      // The lobe count is not known here, so this is the two-lobe minimum. The Init asks for 12
      // with three lobes and can still refuse a size accepted here.
      if (srcSize.width < 8 || srcSize.height < 8) return zubErrSize;
      break;
    default: return zubErrInterpolation;
  }
  const Index dW = even(dstSize.width), dH = even(dstSize.height);
  Index spec = 0, init = 64;
  if (interpolation == zubInterpLanczos) {
    // Sized for three lobes, whose six 4-byte weights take 24 bytes per position; two lobes fit in
    // the same block.
    spec = 336 + 4 * (aligned32(dW) + aligned32(dH)) + floor128(24 * dW + 772) +
           floor128(24 * dH + 772);
    init = 64 + 4 * (aligned32(dW) + aligned32(dH));
  } else {
    const Index nX = superEntries(axisOf(srcSize.width, dstSize.width));
    const Index nY = superEntries(axisOf(srcSize.height, dstSize.height));
    spec = 336 + floor128(4 * nY + 124) + floor128(4 * nX + 124) +
           4 * (aligned32(dW) + aligned32(dH) + nX + nY);
  }
  // Tested before either output is written, so a failure leaves both untouched. init already
  // includes its 64 bytes.
  if (spec > largestSize || init > 0x7FFFFFFE) return zubErrTooBig;
  *pSpecSize = int(spec + 64);
  *pInitBufSize = int(init);
  if (anyOdd(srcSize, dstSize)) return zubWarnSizeAdjusted;
  return antialiasing != 0 ? zubWarnAntialiasingIgnored : zubOk;
}

extern "C" ZubResult zubiResizeYUV420SuperInit(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                               ZubResizeYUV420Spec* pSpec) {
  if (!pSpec) return zubErrNullPtr;
  if (anyZero(srcSize, dstSize)) return zubWarnNoOperation;
  if (srcSize.width < 2 || srcSize.height < 2 || dstSize.width < 2 || dstSize.height < 2 ||
      srcSize.width < dstSize.width || srcSize.height < dstSize.height)
    return zubErrSize;
  // The periods must be in place before the tables are laid out, because superEntries reads them.
  Yuv420Record& record = writeHeader(pSpec, srcSize, dstSize, zubInterpSuper);
  record.rows.index = reinterpret_cast<int32_t*>(reinterpret_cast<u8*>(&record) + yuv420Header);
  record.cols.index = record.rows.index + superEntries(record.rows);
  // The two index tables are packed together, then each weight table starts on a 32-byte boundary.
  record.rows.weight = alignedAfter<f32>(record.cols.index + superEntries(record.cols));
  record.cols.weight = alignedAfter<f32>(record.rows.weight + superEntries(record.rows));
  superAxis(record.rows);
  superAxis(record.cols);
  return anyOdd(srcSize, dstSize) ? zubWarnSizeAdjusted : zubOk;
}

extern "C" ZubResult zubiResizeYUV420LanczosInit(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                                 uint32_t numLobes, ZubResizeYUV420Spec* pSpec,
                                                 uint8_t* pInitBuf) {
  if (!pSpec || !pInitBuf) return zubErrNullPtr;
  if (anyZero(srcSize, dstSize)) return zubWarnNoOperation;
  if (srcSize.width < 2 || srcSize.height < 2 || dstSize.width < 2 || dstSize.height < 2)
    return zubErrSize;
  if (numLobes != 2 && numLobes != 3) return zubErrMode;
  // Tested before anything is written, so that a failed Init leaves no record a resize accepts.
  const int32_t least = numLobes == 2 ? 8 : 12;
  if (srcSize.width < least || srcSize.height < least) return zubErrSize;
  const int lobes = int(numLobes);
  Yuv420Record& record = writeHeader(pSpec, srcSize, dstSize, zubInterpLanczos);
  record.lobes = lobes;
  const auto margin = uint32_t(lobes);
  // The border is one pixel per lobe on each side, so two lobes report 2 everywhere.
  record.border = {margin, margin, margin, margin};
  const Index taps = 2 * lobes;
  record.rows.index = reinterpret_cast<int32_t*>(reinterpret_cast<u8*>(&record) + yuv420Header);
  record.cols.index = record.rows.index + record.rows.dst;
  record.rows.weight = alignedAfter<f32>(record.cols.index + record.cols.dst);
  record.cols.weight = alignedAfter<f32>(record.rows.weight + taps * record.rows.dst);
  // Holds the row fractions followed by the column fractions. The record keeps no pointer to it,
  // so it is needed only during this call.
  auto* fractions = reinterpret_cast<f32*>(pInitBuf);
  lanczosAxis(record.rows, lobes, fractions);
  lanczosAxis(record.cols, lobes, fractions + record.rows.dst);
  return anyOdd(srcSize, dstSize) ? zubWarnSizeAdjusted : zubOk;
}

extern "C" ZubResult zubiResizeYUV420GetBufferSize(const ZubResizeYUV420Spec* pSpec,
                                                   ZubRoiSize dstSize, int* pBufSize) {
  if (!pSpec || !pBufSize) return zubErrNullPtr;
  if (dstSize.width == 0 || dstSize.height == 0) return zubWarnNoOperation;
  const Yuv420Record& record = *record420At(pSpec);
  if (record.identifier != yuv420Identifier) return zubErrSpecMismatch;
  if (dstSize.width < 2 || dstSize.height < 2) return zubErrSize;
  const Index size = workBufferSize420(record, dstSize);
  if (size < 0) return zubErrMode;
  // The size already includes the 64 bytes of slack, hence the higher limit.
  if (size > largestSize + 64) return zubErrTooBig;
  *pBufSize = int(size);
  return tileStatus420(record, dstSize);
}

extern "C" ZubResult zubiResizeYUV420GetBorderSize(const ZubResizeYUV420Spec* pSpec,
                                                   ZubBorderSize* pBorderSize) {
  if (!pSpec || !pBorderSize) return zubErrNullPtr;
  const Yuv420Record& record = *record420At(pSpec);
  if (record.identifier != yuv420Identifier) return zubErrSpecMismatch;
  *pBorderSize = record.border;
  return zubOk;
}

extern "C" ZubResult zubiResizeYUV420GetSrcOffset(const ZubResizeYUV420Spec* pSpec,
                                                  ZubRoiPoint dstOffset, ZubRoiPoint* pSrcOffset) {
  if (!pSpec || !pSrcOffset) return zubErrNullPtr;
  const Yuv420Record& record = *record420At(pSpec);
  if (record.identifier != yuv420Identifier) return zubErrSpecMismatch;
  // The origins are rounded down to even below, so that the luma start falls on a whole chroma
  // pair: with periods 3 and 2, offset 2 maps to 3 and is reported as 2.
  if (const ZubResult status = checkOffset(record, dstOffset); status != zubOk) return status;
  *pSrcOffset = {sourceOrigin(record, record.cols, dstOffset.x) & ~1,
                 sourceOrigin(record, record.rows, dstOffset.y) & ~1};
  return zubOk;
}

extern "C" ZubResult zubiResizeYUV420GetSrcRoi(const ZubResizeYUV420Spec* pSpec,
                                               ZubRoiPoint dstRoiOffset, ZubRoiSize dstRoiSize,
                                               ZubRoiPoint* pSrcRoiOffset,
                                               ZubRoiSize* pSrcRoiSize) {
  if (!pSpec || !pSrcRoiOffset || !pSrcRoiSize) return zubErrNullPtr;
  const Yuv420Record& record = *record420At(pSpec);
  if (record.identifier != yuv420Identifier) return zubErrSpecMismatch;
  // The status is held back because a size error ranks between the two offset errors: offset 1
  // with width 1 reports zubErrSize, not zubErrOffsetAlign.
  const ZubResult offsetStatus = checkOffset(record, dstRoiOffset);
  if (offsetStatus == zubErrOutOfRange) return offsetStatus;
  if (dstRoiSize.width < 2 || dstRoiSize.height < 2) return zubErrSize;
  if (offsetStatus != zubOk) return offsetStatus;
  const auto span = [&](const Yuv420Axis& axis, int32_t x, int32_t n, int32_t& start,
                        int32_t& length) {
    const int32_t first = sourceOrigin(record, axis, x);
    const int32_t last = sourceLast(record, axis, x, n);
    start = first & ~1;
    // Rounds the exclusive end up to even: first 3 and last 5 give start 2, end 6 and length 4.
    length = ((last + 2) & ~1) - start;
  };
  span(record.cols, dstRoiOffset.x, dstRoiSize.width, pSrcRoiOffset->x, pSrcRoiSize->width);
  span(record.rows, dstRoiOffset.y, dstRoiSize.height, pSrcRoiOffset->y, pSrcRoiSize->height);
  return tileStatus420(record, dstRoiSize);
}
