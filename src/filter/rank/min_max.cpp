// The bordered minimum and maximum filters.
#include "border/neighbourhood/neighbourhood.hpp"
#include "core/checked_size.hpp"
#include "core/checks.hpp"
#include "filter/rank/bordered_call.hpp"
#include "filter/rank/extremum.hpp"
#include "zubip/rank.h"

namespace zub::rank {
namespace {

template <class T>
using Call = BorderedCall<T>;

template <class Layout, class T>
ZubResult check(const Call<T>& call) {
  if (anyNull(call.src, call.dst, call.buffer)) return zubErrNullPtr;
  if (isEmpty(call.roi)) return zubErrSize;
  if (isEmpty(call.mask)) return zubErrMaskSize;
  if (!isFilterBorder(call.border)) return zubErrBorder;
  const bool valueIsPointer = Layout::channels > 1;
  if (valueIsPointer && call.border != zubBorderInMem &&
      lacksBorderValue(call.border, call.borderValue))
    return zubErrNullPtr;
  return zubOk;
}

/// Filters the region of one call: the strips along its sides, and its interior where it lies.
template <class T, class Layout, class Op>
class Extremum {
 public:
  static constexpr int channels = Layout::channels;

  Extremum(const Call<T>& call, Size roi, ZubBorderType border)
      : call_(call), roi_(roi), border_(border) {}

  void run(bool cutIntoStrips) const {
    const Neighbourhood around = Neighbourhood::of<Layout>(
        call_.src, roi_, Reach::centred(call_.mask), border_, call_.borderValue);
    const Pieces pieces =
        cutIntoStrips ? around.cut(Cut::shrinking, {1, 1}) : around.cut(Cut::shrinking);
    for (const Piece& piece : pieces) {
      const Image<T> dst = call_.dst.from(piece.rect.x * channels, piece.rect.y);
      if (piece.needsStrip) {
        const Source<u8> strip = around.buildStrip(piece.rect, call_.buffer);
        filterStrip({reinterpret_cast<T*>(call_.buffer), strip.step}, dst, piece.rect.size());
      } else {
        filterFromSource(around.windowsInMemory(piece.rect).template as<T>(), dst,
                         piece.rect.size());
      }
    }
  }

 private:
  /// A strip is ours and its rows are packed, so they are folded where they lie, as one run: the
  /// outputs whose windows straddle two rows are never read. A strip narrower than a vector folds
  /// its columns the same way, a row's length apart, before its outputs are copied out.
  void filterStrip(Image<T> windows, Image<T> dst, Size size) const {
    const Index rowLength = windows.step / Index(sizeof(T)), length = size.width * channels;
    const Index bordered = size.height + call_.mask.height - 1;
    T* const run = windows.row(0);
    fold(run, run, (bordered - 1) * rowLength + length, call_.mask.width, channels);
    if (length >= lanesOf<T>) {
      foldRowsOfWindows(
          dst, size, [](Index) {}, [&](Index r) { return windows.row(r); });
      return;
    }
    fold(run, run, (size.height - 1) * rowLength + length, call_.mask.height, rowLength);
    copyColours<T, Layout>(windows, dst, size);
  }

  /// The caller's rows pass the row fold once each, into a ring of as many rows as the mask has.
  void filterFromSource(Source<T> windows, Image<T> dst, Size size) const {
    const Index rows = call_.mask.height, stride = size.width * channels;
    if (!isFloat<T> && rows >= tallestPaired) return foldInBlocks(windows, dst, size);
    if (!isFloat<T> && rows == 3 && call_.mask.width == 3) return foldSquare3(windows, dst, size);
    T* const ring = reinterpret_cast<T*>(call_.buffer);
    const auto slot = [&](Index r) { return ring + r % rows * stride; };
    for (Index k = 0; k + 1 < rows; ++k) foldRow(windows.row(k), slot(k), size.width);
    const auto fill = [&](Index r) { foldRow(windows.row(r), slot(r), size.width); };
    foldRowsOfWindows(dst, size, fill, slot);
  }

  /// Integer 3x3 windows straight from the source, two rows a pass that share their middle rows:
  /// a ring would cost more in stores and loads than the folds it saves.
  void foldSquare3(Source<T> windows, Image<T> dst, Size size) const {
    constexpr Index lanes = lanesOf<T>;
    const Index length = size.width * channels;
    const Op op;
    for (Index y = 0; y < size.height; y += 2) {
      const bool pair = y + 1 < size.height;
      const T* const r[4] = {windows.row(y), windows.row(y + 1), windows.row(y + 2),
                             pair ? windows.row(y + 3) : nullptr};
      T* const out[2] = {dst.row(y), pair ? dst.row(y + 1) : nullptr};
      const auto across = [&](const T* row, Index i, auto count) __attribute__((always_inline)) {
        return op(op(load(row + i, count), load(row + i + channels, count)),
                  load(row + i + 2 * channels, count));
      };
      const auto put = [&](T * to, Vec<T> v, auto count) __attribute__((always_inline)) {
        if constexpr (Layout::keepsAlpha) v = select(alphaLanes<T>(), load(to, count), v);
        store(to, v, count);
      };
      const auto filter = [&](Index i, auto count) __attribute__((always_inline)) {
        const Vec<T> middle = op(across(r[1], i, count), across(r[2], i, count));
        const Vec<T> top = op(across(r[0], i, count), middle);
        if (pair) put(out[1] + i, op(middle, across(r[3], i, count)), count);
        put(out[0] + i, top, count);
      };
      if (length < lanes) {
        filter(0, length);
        continue;
      }
      // The columns first, whose folds of the next block give the right neighbours of this one.
      const T* const last = pair ? r[3] : r[2];
      const auto middle = [&](Index i) __attribute__((always_inline)) {
        return op(load(r[1] + i), load(r[2] + i));
      };
      const auto along = [&](Vec<T> v, Vec<T> next) __attribute__((always_inline)) {
        return op(op(v, slide<channels>(v, next)), slide<2 * channels>(v, next));
      };
      Vec<T> shared = middle(0);
      Vec<T> top = op(load(r[0]), shared), bottom = op(shared, load(last));
      Index i = 0;
      // The next block is read whole while it lies in the rows, which hold 2 * channels more.
      for (; i + lanes <= length && i + 2 * lanes <= length + 2 * channels; i += lanes) {
        shared = middle(i + lanes);
        const Vec<T> nextTop = op(load(r[0] + i + lanes), shared);
        const Vec<T> nextBottom = op(shared, load(last + i + lanes));
        put(out[0] + i, along(top, nextTop), Whole{});
        if (pair) put(out[1] + i, along(bottom, nextBottom), Whole{});
        top = nextTop;
        bottom = nextBottom;
      }
      for (; i + lanes <= length; i += lanes) filter(i, Whole{});
      if (i < length) filter(length - lanes, Whole{});
    }
  }

  /// From this height on, integer columns are folded in blocks.
  static constexpr Index tallestPaired = 6;

  /// Integer columns in blocks of as many rows as the mask has, so that a result costs a few
  /// operations whatever the height: a window starting at row t of a block is the fold of the
  /// block's rows from t on, kept in the ring, and of the next block's rows before t, kept in a row
  /// of its own after the ring.
  void foldInBlocks(Source<T> windows, Image<T> dst, Size size) const {
    const Index rows = call_.mask.height, length = size.width * channels;
    T* const ring = reinterpret_cast<T*>(call_.buffer);
    T* const before = ring + rows * length;
    const auto slot = [&](Index t) { return ring + t * length; };
    const auto combine = [&](const T* a, const T* b, T* out) {
      const T* both[2] = {a, b};
      foldAcrossRows<2, false>(both, 2, false, out, length, Op{});
    };
    const auto finish = [&](const T* a, const T* b, T* out) {
      const T* both[2] = {a, b};
      foldAcrossRows<0, Layout::keepsAlpha>(both, b ? 2 : 1, false, out, length, Op{});
    };
    for (Index t = 0; t < rows; ++t) foldRow(windows.row(t), slot(t), size.width);
    for (Index first = 0; first < size.height; first += rows) {
      for (Index t = rows - 2; t >= 0; --t) combine(slot(t), slot(t + 1), slot(t));
      finish(slot(0), nullptr, dst.row(first));
      for (Index t = 1; t < rows && first + t < size.height; ++t) {
        foldRow(windows.row(first + rows + t - 1), slot(t - 1), size.width);
        if (t == 1) {
          std::copy(slot(0), slot(0) + length, before);
        } else {
          combine(before, slot(t - 1), before);
        }
        finish(slot(t), before, dst.row(first + t));
      }
      if (first + rows < size.height) {
        foldRow(windows.row(first + 2 * rows - 1), slot(rows - 1), size.width);
      }
    }
  }

  /// Folds the rows of each window, row r of the bordered block being rowAt(r), after fill(r)
  /// has put the last of them there. Integer folds take two results a pass, which share all rows
  /// but the outermost: the shared fold is held in the lower result's row.
  template <class Fill, class RowAt>
  void foldRowsOfWindows(Image<T> dst, Size size, Fill fill, RowAt rowAt) const {
    const Index rows = call_.mask.height, length = size.width * channels;
    const bool pairs = !isFloat<T> && rows >= 3;
    for (Index y = 0; y < size.height; y += pairs ? 2 : 1) {
      fill(y + rows - 1);
      if (!pairs || y + 1 == size.height) {
        foldColumns([&](Index r) { return rowAt(y + r); }, dst.row(y), size.width);
        continue;
      }
      T* const lower = dst.row(y + 1);
      foldColumns([&](Index r) { return rowAt(y + 1 + r); }, lower, size.width, rows - 1);
      const T* top[2] = {rowAt(y), lower};
      foldAcrossRows<2, Layout::keepsAlpha>(top, 2, false, dst.row(y), length, Op{});
      fill(y + rows);
      const T* bottom[1] = {rowAt(y + rows)};
      foldAcrossRows<0, Layout::keepsAlpha>(bottom, 1, true, lower, length, Op{});
    }
  }

  void foldRow(const T* in, T* out, Index width) const {
    fold(in, out, width * channels, call_.mask.width, channels);
  }

  /// out[i] = the fold of `taps` elements from in[i] on, `step` apart, for `length` outputs.
  static void fold(const T* in, T* out, Index length, Index taps, Index step) {
    if (taps == 3) return foldAlongRow<3>(in, out, length, taps, step, Op{});
    if (taps == 5) return foldAlongRow<5>(in, out, length, taps, step, Op{});
    if constexpr (!isFloat<T>) {
      if (taps > 5) return foldAlongRowDoubling(in, out, length, taps, step, Op{});
    }
    foldAlongRow<0>(in, out, length, taps, step, Op{});
  }

  template <class RowAt>
  void foldColumns(RowAt rowAt, T* dst, Index width, Index rows = 0) const {
    const Index count = rows > 0 ? rows : call_.mask.height;
    foldWindowRows<Layout::keepsAlpha>(count, rowAt, dst, width * channels, Op{});
  }

  Call<T> call_;
  Size roi_;
  ZubBorderType border_;
};

template <class T, class Layout, class Op>
ZubResult filterBordered(const Call<T>& call) {
  if (const ZubResult status = check<Layout>(call)) return status;
  if (call.mask == Size{1, 1}) {
    copyColours<T, Layout>(call.src, call.dst, call.roi);
    return zubOk;
  }

  // A mirrored mask side of two gives the last row or column the window of the one before it, so
  // that row or column is copied, and the one before it reads its neighbour from memory.
  const auto [width, height] = call.roi;
  const bool cutIntoStrips = call.mask.width < width && call.mask.height < height;
  const bool isMirror = borderModeOf(call.border) == zubBorderMirror;
  const bool copiesColumn = cutIntoStrips && isMirror && call.mask.width == 2 &&
                            !liesInMemory(call.border, zubBorderInMemRight);
  const bool copiesRow = cutIntoStrips && isMirror && call.mask.height == 2 &&
                         !liesInMemory(call.border, zubBorderInMemBottom);
  const Size roi = {width - copiesColumn, height - copiesRow};
  const ZubBorderType border = call.border | (copiesColumn ? zubBorderInMemRight : 0) |
                               (copiesRow ? zubBorderInMemBottom : 0);

  Extremum<T, Layout, Op>(call, roi, border).run(cutIntoStrips);
  if (copiesRow)
    copyColours<T, Layout>(call.dst.from(0, height - 2), call.dst.from(0, height - 1),
                           {roi.width, 1});
  if (copiesColumn) {
    constexpr int channels = Layout::channels;
    copyColours<T, Layout>(call.dst.from((width - 2) * channels, 0),
                           call.dst.from((width - 1) * channels, 0), {1, height});
  }
  return zubOk;
}

ZubResult getBufferSize(Size roi, Size mask, ZubDataType type, int channels, int* size) {
  if (isNull(size)) return zubErrNullPtr;
  if (isEmpty(roi)) return zubErrSize;
  if (isEmpty(mask)) return zubErrMaskSize;
  if (channels != 1 && channels != 3 && channels != 4) return zubErrNumChannels;
  if (elementBytes(type) == 0 || type == zubType64f) return zubErrDataType;

  const auto [width, height] = roi;
  const Reach reach = Reach::centred(mask);
  const CheckedSize pixelBytes = CheckedSize(channels) * elementBytes(type);
  const CheckedSize borderedWidth = CheckedSize(width) + mask.width - 1;
  const CheckedSize borderedHeight = CheckedSize(height) + mask.height - 1;
  CheckedSize elements;
  if (mask.width >= width || mask.height >= height) {
    elements = borderedWidth * borderedHeight;
  } else {
    const CheckedSize bottom =
        reach.bottom == 0 ? 0 : (CheckedSize(mask.height) - 1 + reach.bottom) * borderedWidth;
    const CheckedSize right =
        reach.right == 0 ? 0 : (CheckedSize(mask.width) - 1 + reach.right) * borderedHeight;
    elements = max(bottom, right);
  }
  const CheckedSize bytes =
      (elements * pixelBytes).roundedUp(32) + (pixelBytes * width).roundedUp(32) * mask.height +
      (pixelBytes * mask.width).roundedUp(32) + (type == zubType32f ? 64 : 0) + 32;
  return reportSize(bytes, size);
}

}  // namespace
}  // namespace zub::rank

using namespace zub;
using namespace zub::rank;

#define ZUB_EXTREMUM_QUERY(name)                                                           \
  extern "C" ZubResult name(ZubRoiSize roiSize, ZubRoiSize maskSize, ZubDataType dataType, \
                            int numChannels, int* pBufferSize) {                           \
    return getBufferSize(roiSize, maskSize, dataType, numChannels, pBufferSize);           \
  }

ZUB_EXTREMUM_QUERY(zubiFilterMaxBorderGetBufferSize)
ZUB_EXTREMUM_QUERY(zubiFilterMinBorderGetBufferSize)
ZUB_RANK_BORDERED_C1(zubiFilterMaxBorder_8u_C1R, (filterBordered<u8, C1, Larger>), u8)
ZUB_RANK_BORDERED(zubiFilterMaxBorder_8u_C3R, (filterBordered<u8, C3, Larger>), u8)
ZUB_RANK_BORDERED(zubiFilterMaxBorder_8u_C4R, (filterBordered<u8, C4, Larger>), u8)
ZUB_RANK_BORDERED(zubiFilterMaxBorder_8u_AC4R, (filterBordered<u8, AC4, Larger>), u8)
ZUB_RANK_BORDERED_C1(zubiFilterMaxBorder_16u_C1R, (filterBordered<u16, C1, Larger>), u16)
ZUB_RANK_BORDERED(zubiFilterMaxBorder_16u_C3R, (filterBordered<u16, C3, Larger>), u16)
ZUB_RANK_BORDERED(zubiFilterMaxBorder_16u_C4R, (filterBordered<u16, C4, Larger>), u16)
ZUB_RANK_BORDERED(zubiFilterMaxBorder_16u_AC4R, (filterBordered<u16, AC4, Larger>), u16)
ZUB_RANK_BORDERED_C1(zubiFilterMaxBorder_16s_C1R, (filterBordered<s16, C1, Larger>), s16)
ZUB_RANK_BORDERED(zubiFilterMaxBorder_16s_C3R, (filterBordered<s16, C3, Larger>), s16)
ZUB_RANK_BORDERED(zubiFilterMaxBorder_16s_C4R, (filterBordered<s16, C4, Larger>), s16)
ZUB_RANK_BORDERED(zubiFilterMaxBorder_16s_AC4R, (filterBordered<s16, AC4, Larger>), s16)
ZUB_RANK_BORDERED_C1(zubiFilterMaxBorder_32f_C1R, (filterBordered<f32, C1, Larger>), f32)
ZUB_RANK_BORDERED(zubiFilterMaxBorder_32f_C3R, (filterBordered<f32, C3, Larger>), f32)
ZUB_RANK_BORDERED(zubiFilterMaxBorder_32f_C4R, (filterBordered<f32, C4, Larger>), f32)
ZUB_RANK_BORDERED(zubiFilterMaxBorder_32f_AC4R, (filterBordered<f32, AC4, Larger>), f32)
ZUB_RANK_BORDERED_C1(zubiFilterMinBorder_8u_C1R, (filterBordered<u8, C1, Smaller>), u8)
ZUB_RANK_BORDERED(zubiFilterMinBorder_8u_C3R, (filterBordered<u8, C3, Smaller>), u8)
ZUB_RANK_BORDERED(zubiFilterMinBorder_8u_C4R, (filterBordered<u8, C4, Smaller>), u8)
ZUB_RANK_BORDERED(zubiFilterMinBorder_8u_AC4R, (filterBordered<u8, AC4, Smaller>), u8)
ZUB_RANK_BORDERED_C1(zubiFilterMinBorder_16u_C1R, (filterBordered<u16, C1, Smaller>), u16)
ZUB_RANK_BORDERED(zubiFilterMinBorder_16u_C3R, (filterBordered<u16, C3, Smaller>), u16)
ZUB_RANK_BORDERED(zubiFilterMinBorder_16u_C4R, (filterBordered<u16, C4, Smaller>), u16)
ZUB_RANK_BORDERED(zubiFilterMinBorder_16u_AC4R, (filterBordered<u16, AC4, Smaller>), u16)
ZUB_RANK_BORDERED_C1(zubiFilterMinBorder_16s_C1R, (filterBordered<s16, C1, Smaller>), s16)
ZUB_RANK_BORDERED(zubiFilterMinBorder_16s_C3R, (filterBordered<s16, C3, Smaller>), s16)
ZUB_RANK_BORDERED(zubiFilterMinBorder_16s_C4R, (filterBordered<s16, C4, Smaller>), s16)
ZUB_RANK_BORDERED(zubiFilterMinBorder_16s_AC4R, (filterBordered<s16, AC4, Smaller>), s16)
ZUB_RANK_BORDERED_C1(zubiFilterMinBorder_32f_C1R, (filterBordered<f32, C1, Smaller>), f32)
ZUB_RANK_BORDERED(zubiFilterMinBorder_32f_C3R, (filterBordered<f32, C3, Smaller>), f32)
ZUB_RANK_BORDERED(zubiFilterMinBorder_32f_C4R, (filterBordered<f32, C4, Smaller>), f32)
ZUB_RANK_BORDERED(zubiFilterMinBorder_32f_AC4R, (filterBordered<f32, AC4, Smaller>), f32)
