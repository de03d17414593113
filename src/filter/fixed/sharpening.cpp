// The Laplace, high-pass and sharpening filters.
#include "zubip/filter_fixed.h"

#include "border/neighbourhood/neighbourhood.hpp"
#include "core/arena.hpp"
#include "core/checks.hpp"
#include "filter/fixed/sharpening_rows.hpp"

namespace zub::fixed {
namespace {

// Filters images with the Laplace, high-pass and sharpening masks, and tells callers how large a
// work buffer each needs. An exported filter packs its arguments into a Call; filter() checks
// them, turns family and mask into a Set, and run() cuts the region into pieces that filterPiece()
// hands to the row routines. Pieces read the source directly or through a strip holding the pixels
// and their border. All pieces share the caller's buffer, aligned sums first and the strip behind
// them, so the size queries have to agree with the layout in run().
enum class Family { laplace, hipass, sharpen };

// Aligning the caller's buffer up to 32 bytes can skip as many as 31 of them, and this pays for
// it.
constexpr Index addressSlack = 32;

// The 3x3 high-pass shares the 3x3 Laplace set, so the two give the same results; only at 5x5 do
// they part. Masks are not validated here: a mask other than 3x3 counts as 5x5, so check() has to
// run first.
constexpr Set setOf(Family family, ZubMaskSize mask) {
  if (family == Family::sharpen) return Set::sharpen3x3;
  if (mask == zubMask3x3) return Set::laplace3x3;
  return family == Family::laplace ? Set::laplace5x5 : Set::hipass5x5;
}

// Sharpening exists at 3x3 only, which is why setOf() can ignore the mask for it.
constexpr bool acceptsMask(Family family, ZubMaskSize mask) {
  return mask == zubMask3x3 || (mask == zubMask5x5 && family != Family::sharpen);
}

/// The bytes of the sums that a piece `width` pixels wide keeps, each row a multiple of 32.
CheckedSize sumRowBytes(Set set, Index width, int channels, Index sumBytes) {
  const CheckedSize row = CheckedSize(width + extraPixelsOf(set)) * channels * sumBytes;
  // Rounding comes before the multiplication, so that every row, not just the first, starts on a
  // 32-byte boundary.
  return row.roundedUp(32) * sumRowsOf(set);
}

/// The strip of the largest side, or of the whole region where it is not larger than the mask.
CheckedSize stripPixels(Size roi, int mask) {
  const Index r = mask / 2;
  // One side no longer than the mask is enough to copy the whole region with r pixels around it:
  // 100x3 under a 3x3 mask takes 102 * 5 = 510 pixels.
  if (roi.width <= mask || roi.height <= mask) {
    return CheckedSize(roi.width + 2 * r) * (roi.height + 2 * r);
  }
  // Results r rows deep need windows of r + 2r rows, hence 3r. A 100x50 region under a 5x5 mask
  // takes (100 + 4) * 6 = 624 pixels, and the longer side covers both rows and columns.
  return CheckedSize(std::max(roi.width, roi.height) + 2 * r) * (3 * r);
}

/// A strip that every region at least as large as `roi` has room for. A thin region, which is
/// copied whole, is filtered in bands of this size.
Index stripBudget(Size roi, int mask) {
  // The floor of mask + 1 is the smallest side that is not thin. For 3x3 pixels under a 3x3 mask
  // it gives (4 + 2) * 3 = 18 pixels, enough for a band one pixel wide, which takes 3 * 5 = 15.
  const Index r = mask / 2, longer = std::max({roi.width, roi.height, Index(mask) + 1});
  return (longer + 2 * r) * 3 * r;
}

// Adds up the layout that run() carves out of the buffer: slack, sums, strip. A change to either
// has to be made in both. For 100x50 pixels of three bytes under a 3x3 mask the strip is 306 * 3 =
// 918 bytes, rounded up to 928.
CheckedSize bufferBytes(Set set, Size roi, int channels, Index elementBytes, Index sumBytes) {
  const int mask = reachOf(set) * 2 + 1;
  const CheckedSize strip = (stripPixels(roi, mask) * channels * elementBytes).roundedUp(32);
  return sumRowBytes(set, roi.width, channels, sumBytes) + strip + addressSlack;
}

bool isFixedType(ZubDataType type) {
  return type == zubType8u || type == zubType16s || type == zubType32f;
}

// Types other than 32f and 16s count as one byte, which the 5x5 high-pass query relies on, since
// it does not check its types.
Index elementBytesOf(ZubDataType type) {
  return type == zubType32f ? 4 : type == zubType16s ? 2 : 1;
}

// The order of the checks decides which error a caller sees when several arguments are wrong:
// pointer, size, mask, type, then channels.
ZubResult laplaceBufferSize(Size roi, ZubMaskSize mask, ZubDataType srcType, ZubDataType dstType,
                            int channels, int* size) {
  if (isNull(size)) return zubErrNullPtr;
  if (roi.width < 1 || roi.height < 1) return zubErrSize;
  if (mask != zubMask3x3 && mask != zubMask5x5) return zubErrMaskSize;
  if (!isFixedType(srcType) || dstType != srcType) return zubErrDataType;
  if (channels != 1 && channels != 3 && channels != 4) return zubErrNumChannels;
  const Index e = elementBytesOf(srcType);
  const Set set = mask == zubMask3x3 ? Set::laplace3x3 : Set::laplace5x5;
  // Sums of bytes take 2 bytes each, those of 16s and 32f take 4.
  return reportSize(bufferBytes(set, roi, channels, e, e == 1 ? 2 : 4), size);
}

/// The 5x5 high-pass query asks only for a result pointer, a size that is not negative and a
/// channel at least, and takes its element sizes from the destination type.
ZubResult hipassBufferSize(Size roi, ZubMaskSize mask, ZubDataType srcType, ZubDataType dstType,
                           int channels, int* size) {
  if (mask == zubMask3x3) return laplaceBufferSize(roi, mask, srcType, dstType, channels, size);
  // Unlike the Laplace query, the mask is judged before the pointer here, so a bad mask with a
  // null pointer reports the mask.
  if (mask != zubMask5x5) return zubErrMaskSize;
  if (isNull(size)) return zubErrNullPtr;
  if (roi.width < 0 || roi.height < 0) return zubErrSize;
  if (channels < 1) return zubErrNumChannels;
  const Index sumBytes = dstType == zubType16s || dstType == zubType32f ? 4 : 2;
  const CheckedSize rows = (CheckedSize(roi.width + 4) * sumBytes * channels).roundedUp(32);
  // The same count as stripPixels() with r = 2: a side below 6 is one not larger than the mask,
  // and max * 6 + 24 is (max + 4) * 6. For 100x50 single bytes the total is 224 for the sums, 640
  // for the strip and 32 of slack, 896 in all.
  const CheckedSize pixels = roi.width < 6 || roi.height < 6
                                 ? CheckedSize(roi.width + 4) * (roi.height + 4)
                                 : CheckedSize(std::max(roi.width, roi.height)) * 6 + 24;
  const CheckedSize strip = (pixels * elementBytesOf(dstType) * channels).roundedUp(32);
  return reportSize(rows + strip + addressSlack, size);
}

// The mask goes first because the Laplace query would accept 5x5.
ZubResult sharpenBufferSize(Size roi, ZubMaskSize mask, ZubDataType srcType, ZubDataType dstType,
                            int channels, int* size) {
  if (mask != zubMask3x3) return zubErrMaskSize;
  return laplaceBufferSize(roi, mask, srcType, dstType, channels, size);
}

// The arguments of one filter call. It owns nothing; for one channel `value` points to the entry
// point's own by-value parameter, so it is not null and lives as long as the call.
template <class T>
struct Call {
  Source<T> src;
  Image<T> dst;
  Size roi;
  ZubMaskSize mask;
  ZubBorderType border;
  const T* value;  ///< One element for each colour.
  u8* buffer;
};

template <class T, class Layout>
ZubResult check(Family family, const Call<T>& call) {
  if (anyNull(call.src, call.dst, call.buffer)) return zubErrNullPtr;
  if (call.roi.width < 1 || call.roi.height < 1) return zubErrSize;
  if (!acceptsMask(family, call.mask)) return zubErrMaskSize;
  // The unsigned cast also turns negative values into large ones, so they fail here along with
  // those that have bits above the low byte.
  if (u32(call.border) > 0xFF) return zubErrBorder;
  if (!isBorderOneOf(call.border, {zubBorderReplicate, zubBorderConstant})) return zubErrBorder;
  // The border value is read only for a constant border with a side that does not lie in memory,
  // so a null pointer is accepted otherwise.
  const bool wantsValue =
      borderModeOf(call.border) == zubBorderConstant && !liesInMemory(call.border);
  if (Layout::channels > 1 && wantsValue && call.value == nullptr) return zubErrNullPtr;
  return zubOk;
}

/// Calls each(rect) for bands of a region that is copied whole, each with a strip of at most
/// `budget` pixels.
template <class Each>
void forEachBand(Size roi, Index reach, Index budget, Each&& each) {
  // Cutting across the longer side keeps `across`, the fixed side of each strip, as short as it
  // can be.
  const bool alongRows = roi.width >= roi.height;
  const Index length = alongRows ? roi.width : roi.height;
  const Index across = (alongRows ? roi.height : roi.width) + 2 * reach;
  // The strip of a band is (band + 2 * reach) by `across`. For 100x3 under a 3x3 mask the budget
  // is 306: 306 / 5 - 2 = 59, so the bands are 59 and 41 wide, and the first strip has 61 * 5 =
  // 305 pixels. The minimum of 1 keeps the loop moving.
  const Index band = std::max<Index>(1, budget / across - 2 * reach);
  for (Index start = 0; start < length; start += band) {
    const Index size = std::min(band, length - start);
    each(alongRows ? Rect{start, 0, size, roi.height} : Rect{0, start, roi.width, size});
  }
}

template <Set set, class T, class Layout>
void filterPiece(Source<T> windows, Image<T> dst, Size size, Sum<T>* sums, BandCarry& carry) {
  if constexpr (set == Set::hipass5x5) {
    hipassFiveByFive<T, Layout>(windows, dst, size, sums, carry);
  } else if constexpr (set == Set::laplace5x5) {
    // The stride is rounded in bytes but passed in elements: 100 single bytes have 200 bytes of
    // sums, rounded to 224, thus a stride of 112.
    const Index stride = roundUp(size.width * Layout::channels * bytesOf<Sum<T>>, 32);
    laplaceFiveByFive<T, Layout>(windows, dst, size, sums, stride / bytesOf<Sum<T>>);
  } else {
    threeByThree<set, T, Layout>(windows, dst, size, sums);
  }
}

// Pieces run one after another, because each reuses the same sums and overwrites the strip of the
// one before.
template <Set set, class T, class Layout>
void run(const Call<T>& call) {
  constexpr int n = Layout::channels, r = reachOf(set), mask = 2 * r + 1;
  u8* const base = alignUp(call.buffer, 32);
  auto* const sums = reinterpret_cast<Sum<T>*>(base);
  // Placed by the width of the whole region rather than of a piece, so the strip stays put and
  // clear of the sums for all pieces.
  u8* const strip = base + sumRowBytes(set, call.roi.width, n, bytesOf<Sum<T>>).value();

  const Neighbourhood around = Neighbourhood::of<Layout>(
      call.src, call.roi, Reach::centred({mask, mask}), call.border, call.value);
  BandCarry carry;
  const auto filterRect = [&](Rect rect, bool needsStrip) {
    const Source<u8> windows =
        needsStrip ? around.buildStrip(rect, strip) : around.windowsInMemory(rect);
    // Horizontal positions in `dst` count elements, not pixels, hence the factor n.
    filterPiece<set, T, Layout>(windows.as<T>(), call.dst.from(rect.x * n, rect.y), rect.size(),
                                sums, carry);
  };
  const Pieces pieces = around.cut(Cut::shrinking);
  const Index budget = stripBudget(call.roi, mask);
  const bool isThin = pieces.size() == 1 && pieces[0].needsStrip;
  // A caller may have sized the buffer for a larger region whose strip is smaller than this thin
  // one's full copy. Bands keep within that; a copy that fits the budget is filtered in one go
  // below.
  if (isThin && around.stripBytes(pieces[0].rect) > budget * n * bytesOf<T>) {
    forEachBand(call.roi, r, budget, [&](Rect band) {
      const bool first = band.x == 0 && band.y == 0;
      const bool last =
          band.x + band.width == call.roi.width && band.y + band.height == call.roi.height;
      // Bands as wide as the region are stacked downwards, others run left to right. A single band
      // is both first and last, so all four flags stay false whichever way it is classed.
      const bool down = band.width == call.roi.width;
      // The flags have to be set before filterRect(), which passes `carry` on by reference. With
      // bands 59 and 41 wide, the first has only onRight set and the second only fromLeft.
      carry.fromAbove = down && !first, carry.onBelow = down && !last;
      carry.fromLeft = !down && !first, carry.onRight = !down && !last;
      filterRect(band, true);
    });
    return;
  }
  for (const Piece& piece : pieces) filterRect(piece.rect, piece.needsStrip);
}

template <class T, class Layout>
ZubResult filter(Family family, const Call<T>& call) {
  if (const ZubResult status = check<T, Layout>(family, call)) return status;
  // Turns the run-time choice into a template argument, so each set gets its own instance of
  // run().
  switch (setOf(family, call.mask)) {
    case Set::laplace3x3: run<Set::laplace3x3, T, Layout>(call); break;
    case Set::sharpen3x3: run<Set::sharpen3x3, T, Layout>(call); break;
    case Set::hipass5x5: run<Set::hipass5x5, T, Layout>(call); break;
    case Set::laplace5x5: run<Set::laplace5x5, T, Layout>(call); break;
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::fixed

using namespace zub;
using namespace zub::fixed;

// Defines an exported query that passes its arguments on unchanged, so the checks and their order
// are those of `body`.
#define ZUB_FIXED_QUERY(name, body)                                                        \
  extern "C" ZubResult name(ZubRoiSize roiSize, ZubMaskSize mask, ZubDataType srcDataType, \
                            ZubDataType dstDataType, int numChannels, int* pBufferSize) {  \
    return body(roiSize, mask, srcDataType, dstDataType, numChannels, pBufferSize);        \
  }

ZUB_FIXED_QUERY(zubiFilterLaplaceBorderGetBufferSize, laplaceBufferSize)
ZUB_FIXED_QUERY(zubiFilterHipassBorderGetBufferSize, hipassBufferSize)
ZUB_FIXED_QUERY(zubiFilterSharpenBorderGetBufferSize, sharpenBufferSize)

#define ZUB_FIXED_C1(name, family, T)                                                             \
  extern "C" ZubResult name(const T* pSrc, int srcStep, T* pDst, int dstStep, ZubRoiSize roiSize, \
                            ZubMaskSize mask, ZubBorderType borderType, T borderValue,            \
                            uint8_t* pBuffer) {                                                   \
    return filter<T, C1>(                                                                         \
        Family::family,                                                                           \
        {{pSrc, srcStep}, {pDst, dstStep}, roiSize, mask, borderType, &borderValue, pBuffer});    \
  }

#define ZUB_FIXED(name, family, T, Layout)                                                        \
  extern "C" ZubResult name(const T* pSrc, int srcStep, T* pDst, int dstStep, ZubRoiSize roiSize, \
                            ZubMaskSize mask, ZubBorderType borderType, const T* borderValue,     \
                            uint8_t* pBuffer) {                                                   \
    return filter<T, Layout>(                                                                     \
        Family::family,                                                                           \
        {{pSrc, srcStep}, {pDst, dstStep}, roiSize, mask, borderType, borderValue, pBuffer});     \
  }

#define ZUB_FIXED_FAMILY(stem, family)                           \
  ZUB_FIXED_C1(zubiFilter##stem##Border_8u_C1R, family, u8)      \
  ZUB_FIXED(zubiFilter##stem##Border_8u_C3R, family, u8, C3)     \
  ZUB_FIXED(zubiFilter##stem##Border_8u_C4R, family, u8, C4)     \
  ZUB_FIXED(zubiFilter##stem##Border_8u_AC4R, family, u8, AC4)   \
  ZUB_FIXED_C1(zubiFilter##stem##Border_16s_C1R, family, s16)    \
  ZUB_FIXED(zubiFilter##stem##Border_16s_C3R, family, s16, C3)   \
  ZUB_FIXED(zubiFilter##stem##Border_16s_C4R, family, s16, C4)   \
  ZUB_FIXED(zubiFilter##stem##Border_16s_AC4R, family, s16, AC4) \
  ZUB_FIXED_C1(zubiFilter##stem##Border_32f_C1R, family, f32)    \
  ZUB_FIXED(zubiFilter##stem##Border_32f_C3R, family, f32, C3)   \
  ZUB_FIXED(zubiFilter##stem##Border_32f_C4R, family, f32, C4)   \
  ZUB_FIXED(zubiFilter##stem##Border_32f_AC4R, family, f32, AC4)

ZUB_FIXED_FAMILY(Laplace, laplace)
ZUB_FIXED_FAMILY(Hipass, hipass)
ZUB_FIXED_FAMILY(Sharpen, sharpen)
