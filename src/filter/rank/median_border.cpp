// The bordered median filter and the size of its work buffer.
#include "border/neighbourhood/neighbourhood.hpp"
#include "core/checked_size.hpp"
#include "core/checks.hpp"
#include "filter/rank/bordered_call.hpp"
#include "filter/rank/median_kernels.hpp"
#include "filter/rank/sort_area.hpp"
#include "zubip/rank.h"

namespace zub::rank {
namespace {

// Filters an image by the median of a centred mask, with replicated or constant borders, and
// reports how large the caller's work buffer has to be. A filter call validates its arguments,
// cuts the ROI into pieces, builds a bordered copy of the source for the pieces that need one, and
// hands the windows to medianOfBlock(). With one channel, the filter divides the buffer by the
// same areasOf() that the size query sums, so those areas and the offsets in runOneChannel() have
// to change together. The query must be asked with the ROI, mask, type and channels of the filter
// call.
template <class T>
using Call = BorderedCall<T>;

constexpr bool isMedianBorder(ZubBorderType border) {
  return isBorderOneOf(border, {zubBorderReplicate, zubBorderConstant});
}

// These shapes get no method scratch in areasOf(). 3x5 and 5x3 are not among them and are charged
// for: 4 * 15 = 60 bytes, rounded up to 64, for 8u.
constexpr bool isSmallShape(Size mask) {
  for (Size small : {Size{1, 1}, {1, 3}, {1, 5}, {3, 1}, {5, 1}, {3, 3}, {5, 5}}) {
    if (mask == small) return true;
  }
  return false;
}

// An odd count has a middle value: 3x5 holds 15 pixels, seven on either side of the median.
constexpr bool isOdd(Size mask) { return mask.width % 2 == 1 && mask.height % 2 == 1; }

/// The sizes of the areas of the work buffer, as the query counts them.
struct Areas {
  // `bands` holds two blocks of finished rows for in-place work, `sides` the results of the edge
  // pieces, `border` one bordered strip at a time, and `method` the scratch of medianOfBlock().
  CheckedSize bands, sides, border, method;
  CheckedSize total() const { return bands + sides + border + method; }
};

Areas areasOf(Size roi, Size mask, ZubDataType type) {
  const auto [width, height] = roi;
  const Index es = elementBytes(type), count = mask.width * mask.height;
  const Index hw = mask.width / 2, hh = mask.height / 2;
  const CheckedSize bw = CheckedSize(width) + mask.width - 1;
  const CheckedSize bh = CheckedSize(height) + mask.height - 1;
  // Side results get room only under this test, so it has to hold whenever cut() returns strips
  // beside an interior.
  const bool strips = mask.width < width && mask.height < height;
  Areas areas;
  areas.bands = (CheckedSize(width) * es).roundedUp(32) * (2 * mask.height);
  if (strips) {
    // Each side is rounded up by itself, as runOneChannel() advances through them. For 16u, a
    // 100x80 ROI and a 5x5 mask: 2 * 320 for left and right, 2 * 416 (from 400) for top and
    // bottom, 1472 bytes in all.
    areas.sides = (CheckedSize(hw) * height * es).roundedUp(32) * 2 +
                  (CheckedSize(hh) * width * es).roundedUp(32) * 2;
    // The windows of hh output rows span hh + mask.height - 1 source rows, one fewer than counted
    // here. Strips are built one after another in the same place, so the larger kind suffices.
    areas.border = (max(bw * (mask.height + hh), bh * (mask.width + hw)) * es).roundedUp(32);
  } else {
    areas.border = (bw * bh * es).roundedUp(32);
  }
  const Index longer = std::max(mask.width, mask.height);
  if (type == zubType8u) {
    // The windows cover width + mask.width - 1 columns; medianByColumnHistograms() needs one more,
    // which stays empty. At 256 bytes each, a width of 100 and a 7x7 mask take 107 * 256 = 27392.
    const CheckedSize columns = CheckedSize(mask.width) + width;
    if (longer >= 257)
      areas.method = columns * 1024;
    else if (longer >= 17)
      areas.method = columns * 512;
    else if (longer >= 7)
      areas.method = columns * 256;
    else if (!isSmallShape(mask))
      areas.method = CheckedSize(4 * count).roundedUp(32);
  } else if (type != zubType32f) {
    if (!isSmallShape(mask)) areas.method = CheckedSize(8 * count).roundedUp(32);
  } else if (!isSmallShape(mask)) {
    // A 7x7 mask has 49 values: 196 bytes round up to 256, three times, plus 64 for the longer
    // side, 832 in all. The sort adds nothing below 51 values.
    const CheckedSize n = count;
    CheckedSize keys;
    if (mask.width == 1 || mask.height == 1)
      keys = n * 4;
    else if (count > 624)
      keys = (n * 8).roundedUp(128) + 28672;
    else
      keys = (n * 4).roundedUp(64) * 3 + CheckedSize(4 * longer).roundedUp(64);
    int sortBytes = 0;
    if (count >= 51 && count <= 624) ownsSortGetBufferSize(int(count), zubType32f, &sortBytes);
    const CheckedSize sort = sortBytes;
    areas.method = (keys + sort).roundedUp(32);
  }
  return areas;
}

/// The query writes 0 when the size does not fit.
ZubResult reportOrZero(CheckedSize size, int* output) {
  if (reportSize(size, output) == zubOk) return zubOk;
  *output = 0;
  // Whatever status reportSize() failed with, the caller sees this one.
  return zubErrTooBig;
}

// The argument errors return before anything is written, so `*size` then keeps its old value.
ZubResult getBufferSize(Size roi, Size mask, ZubDataType type, int channels, int* size) {
  if (isNull(size)) return zubErrNullPtr;
  if (isEmpty(roi)) return zubErrSize;
  if (isEmpty(mask) || !isOdd(mask)) return zubErrMaskSize;
  const bool isIntegerType = type == zubType8u || type == zubType16u || type == zubType16s;
  if (channels == 3 || channels == 4) {
    if (!isIntegerType) return zubErrDataType;
  } else if (channels == 1) {
    if (!isIntegerType && type != zubType32f) return zubErrDataType;
  } else {
    return zubErrNumChannels;
  }
  if (channels == 1) return reportOrZero(areasOf(roi, mask, type).total(), size);

  const CheckedSize bw = CheckedSize(roi.width) + mask.width - 1;
  const CheckedSize bh = CheckedSize(roi.height) + mask.height - 1;
  const bool strips = mask.width < roi.width && mask.height < roi.height;
  // With several channels only one strip is in the buffer at a time, and results go straight to
  // the destination, so neither bands nor side results are counted.
  const CheckedSize pixels =
      strips ? max(bw * (mask.height + mask.height / 2 - 1), bh * (mask.width + mask.width / 2 - 1))
             : bw * bh;
  CheckedSize bytes = (pixels * channels * elementBytes(type)).roundedUp(32);
  if (type != zubType8u && !isSmallShape(mask)) bytes += CheckedSize(8) * mask.width * mask.height;
  return reportOrZero(bytes, size);
}

template <class T, class Layout>
ZubResult check(const Call<T>& call) {
  if (anyNull(call.src, call.dst, call.buffer)) return zubErrNullPtr;
  if (isEmpty(call.roi)) return zubErrSize;
  if (Layout::channels == 1 && !isOneOf<T, u8> && anyStepMisaligned(call.src, call.dst))
    return zubErrStepAlign;
  if (isEmpty(call.mask) || !isOdd(call.mask)) return zubErrMaskSize;
  if (!isMedianBorder(call.border)) return zubErrBorder;
  // One channel passes the address of its own by-value argument, which cannot be null; only the
  // other layouts need this test.
  if (Layout::channels > 1 && call.border != zubBorderInMem &&
      lacksBorderValue(call.border, call.borderValue))
    return zubErrNullPtr;
  return zubOk;
}

template <class T, class Layout>
class Median {
 public:
  static constexpr int channels = Layout::channels;

  explicit Median(const Call<T>& call) : call_(call) {}

  ZubResult run() const {
    if (call_.mask == Size{1, 1}) {
      if (channels == 1 && call_.src.data == call_.dst.data) return zubOk;
      copyColours<T, Layout>(call_.src, call_.dst, call_.roi);
      return zubOk;
    }
    const Neighbourhood around = Neighbourhood::of<Layout>(
        call_.src, call_.roi, Reach::centred(call_.mask), call_.border, call_.borderValue);
    const Pieces pieces = around.cut(Cut::shrinking);
    if constexpr (channels == 1) return runOneChannel(around, pieces);
    // Each strip overwrites the one before it in the buffer, so a piece must be filtered before
    // the next is built.
    for (const Piece& piece : pieces) {
      const Image<T> dst = call_.dst.from(piece.rect.x * channels, piece.rect.y);
      const Source<u8> windows = piece.needsStrip ? around.buildStrip(piece.rect, call_.buffer)
                                                  : around.windowsInMemory(piece.rect);
      medianOfBlock<T, Layout>(windows.as<T>(), dst, piece.rect.size(), call_.mask, nullptr);
    }
    return zubOk;
  }

 private:
  /// The sides are filtered into the buffer before the interior, and copied after it, so that
  /// the source may be the destination.
  ZubResult runOneChannel(const Neighbourhood& around, const Pieces& pieces) const {
    const Areas areas = areasOf(call_.roi, call_.mask, dataTypeOf<T>);
    // Out of place the bands are not needed, and the interior's scratch starts at the bottom of
    // the buffer instead.
    const bool inPlace = call_.src.data == call_.dst.data;
    const Index bands = inPlace ? areas.bands.value() : 0;
    u8* const method = call_.buffer + bands;
    // The strip then holds a copy of every pixel the windows read, so writing the destination
    // directly is harmless even in place.
    const bool isWhole = pieces.size() == 1 && pieces[0].needsStrip;
    if (isWhole) {
      const Source<u8> windows = around.buildStrip(pieces[0].rect, call_.buffer);
      medianOfBlock<T, Layout>(windows.as<T>(), call_.dst, call_.roi, call_.mask,
                               call_.buffer + areas.border.value());
      return zubOk;
    }

    u8* side = call_.buffer + areas.bands.value() + areas.method.value();
    // With a cut ROI the buffer runs: bands, method scratch, side results, strip.
    u8* const strip = call_.buffer + (areas.total() - areas.border).value();
    Image<T> outputs[Pieces::capacity];
    for (int i = 0; i < pieces.size(); ++i) {
      const Piece& piece = pieces[i];
      if (!piece.needsStrip) continue;
      outputs[i] = {reinterpret_cast<T*>(side), piece.rect.width * Index(sizeof(T))};
      side += CheckedSize(piece.rect.width * piece.rect.height * Index(sizeof(T)))
                  .roundedUp(32)
                  .value();
      const Source<u8> windows = around.buildStrip(piece.rect, strip);
      // The scratch may lie over the bands here, since filterInBands() has not run yet, and it
      // ends before the side results begin.
      medianOfBlock<T, Layout>(windows.as<T>(), outputs[i], piece.rect.size(), call_.mask,
                               call_.buffer);
    }
    for (const Piece& piece : pieces) {
      if (piece.needsStrip) continue;
      const Source<T> windows = around.windowsInMemory(piece.rect).as<T>();
      const Image<T> dst = call_.dst.from(piece.rect.x, piece.rect.y);
      if (inPlace) {
        filterInBands(windows, dst, piece.rect.size(), method);
      } else {
        medianOfBlock<T, Layout>(windows, dst, piece.rect.size(), call_.mask, method);
      }
    }
    for (int i = 0; i < pieces.size(); ++i) {
      const Rect rect = pieces[i].rect;
      if (pieces[i].needsStrip)
        copyColours<T, Layout>(outputs[i], call_.dst.from(rect.x, rect.y), rect.size());
    }
    return zubOk;
  }

  /// Blocks of as many rows as the mask reach the destination one block late, when no window
  /// reads them any more.
  void filterInBands(Source<T> windows, Image<T> dst, Size size, u8* method) const {
    const Index rows = call_.mask.height;
    const Index rowBytes = roundUp(size.width * Index(sizeof(T)), 32);
    const Image<T> bands[2] = {{reinterpret_cast<T*>(call_.buffer), rowBytes},
                               {reinterpret_cast<T*>(call_.buffer + rows * rowBytes), rowBytes}};
    const Index blocks = divideUp(size.height, rows);
    // The extra round only copies. With 12 rows and a mask height of 5, blocks of 5, 5 and 2 rows
    // are filtered in rounds 0 to 2 and copied in rounds 1 to 3.
    for (Index b = 0; b <= blocks; ++b) {
      if (b < blocks) {
        const Index height = std::min(rows, size.height - b * rows);
        // Filtering comes before the copy below because these windows still reach into the
        // previous block: at height 5, block 1 reads from row 3 of the source.
        medianOfBlock<T, Layout>(windows.from(0, b * rows), bands[b % 2], {size.width, height},
                                 call_.mask, method);
      }
      if (b > 0) {
        const Index done = b - 1, height = std::min(rows, size.height - done * rows);
        copyColours<T, Layout>(bands[done % 2], dst.from(0, done * rows), {size.width, height});
      }
    }
  }

  Call<T> call_;
};

template <class T, class Layout>
ZubResult filterBordered(const Call<T>& call) {
  // Relies on zubOk converting to false.
  if (const ZubResult status = check<T, Layout>(call)) return status;
  return Median<T, Layout>(call).run();
}

}  // namespace
}  // namespace zub::rank

using namespace zub;
using namespace zub::rank;

extern "C" ZubResult zubiFilterMedianBorderGetBufferSize(ZubRoiSize roiSize, ZubRoiSize maskSize,
                                                         ZubDataType dataType, int numChannels,
                                                         int* pBufferSize) {
  return getBufferSize(roiSize, maskSize, dataType, numChannels, pBufferSize);
}

// The parentheses keep the comma between the template arguments from splitting the macro argument.
// 32f exists for one channel only, as in getBufferSize().
ZUB_RANK_BORDERED_C1(zubiFilterMedianBorder_8u_C1R, (filterBordered<u8, C1>), u8)
ZUB_RANK_BORDERED(zubiFilterMedianBorder_8u_C3R, (filterBordered<u8, C3>), u8)
ZUB_RANK_BORDERED(zubiFilterMedianBorder_8u_C4R, (filterBordered<u8, C4>), u8)
ZUB_RANK_BORDERED(zubiFilterMedianBorder_8u_AC4R, (filterBordered<u8, AC4>), u8)
ZUB_RANK_BORDERED_C1(zubiFilterMedianBorder_16u_C1R, (filterBordered<u16, C1>), u16)
ZUB_RANK_BORDERED(zubiFilterMedianBorder_16u_C3R, (filterBordered<u16, C3>), u16)
ZUB_RANK_BORDERED(zubiFilterMedianBorder_16u_C4R, (filterBordered<u16, C4>), u16)
ZUB_RANK_BORDERED(zubiFilterMedianBorder_16u_AC4R, (filterBordered<u16, AC4>), u16)
ZUB_RANK_BORDERED_C1(zubiFilterMedianBorder_16s_C1R, (filterBordered<s16, C1>), s16)
ZUB_RANK_BORDERED(zubiFilterMedianBorder_16s_C3R, (filterBordered<s16, C3>), s16)
ZUB_RANK_BORDERED(zubiFilterMedianBorder_16s_C4R, (filterBordered<s16, C4>), s16)
ZUB_RANK_BORDERED(zubiFilterMedianBorder_16s_AC4R, (filterBordered<s16, AC4>), s16)
ZUB_RANK_BORDERED_C1(zubiFilterMedianBorder_32f_C1R, (filterBordered<f32, C1>), f32)
