/*
 * Resamples a destination rectangle with two taps per axis, taking source indices and weights from
 * a plan's tables. linearScaleKernel turns byte addresses into typed views for
 * owniWarpAffineLinearScale, which first counts the rows and columns at each side whose taps
 * straddle a source edge. Under a constant border owniWarpAffineLinearScaleEdge writes those
 * strips, and the resize kernel fills the interior block by block. The two parts cover disjoint
 * pixels, so both must be given the same four counts. Only the interior uses the caller's work
 * buffer.
 */
#include "warp/affine/linear_scale.hpp"

#include <cstring>

#include "core/rounding.hpp"
#include "resize/separable.hpp"
#include "warp/affine/paths.hpp"

namespace zub::warp {
namespace {

/// P + (Q - P) * w, the difference of 16-bit values exact in integers.
template <class T>
ZUB_INLINE f32 tapBlend(T p, T q, f32 w) {
  // The 16-bit branch widens before subtracting: -32768 to 32767 differ by 65535, which overflows
  // 16 bits but is exact in both s32 and f32.
  if constexpr (isOneOf<T, f32>)
    return p + (q - p) * w;
  else
    return f32(p) + f32(s32(q) - s32(p)) * w;
}

/// Entries of a table at any address.
template <class E>
void copyEntries(E* to, const E* from, Index count) {
  std::memcpy(to, from, count * sizeof(E));
}

/// The entries of the tables that the resize kernel takes at once: a few KiB of stack.
inline constexpr Index tableBlock = 256;

template <class T>
ZUB_INLINE T stored(f32 r) {
  // Floats pass unrounded and unclamped. Integers are clamped after rounding, so -3.2 is stored as
  // 0 in a u16.
  if constexpr (isOneOf<T, f32>)
    return r;
  else
    return saturate<T>(roundToInt(r));
}

}  // namespace

// Corner pixels belong to the row strips, so alongRow must also handle the outer columns, while
// stripColumns keeps to the rows between.
template <class T, int channels>
void owniWarpAffineLinearScaleEdge(Source<T> src, Image<T> dst, f32 xScale, f32 yScale,
                                   Size srcSize, Size rect, const s32* rowIndex,
                                   const s32* columnIndex, const f32* rowWeight,
                                   const f32* columnWeight, Index top, Index bottom, Index left,
                                   Index right, const T* border) {
  const Index width = srcSize.width, height = srcSize.height;
  const Index cols = rect.width, rows = rect.height;
  // The tables lie in the caller's block, at any address.
  const auto rowAt = [&](Index j) { return Index{loadElement(rowIndex + j)}; };
  const auto columnAt = [&](Index i) { return Index{loadElement(columnIndex + i)}; };
  const auto rowWeightAt = [&](Index j) { return loadElement(rowWeight + j); };
  const auto columnWeightAt = [&](Index i) { return loadElement(columnWeight + i); };
  // Zero and NaN count as not positive.
  const bool rowsRise = yScale > 0, columnsRise = xScale > 0;
  // On a mirrored axis the first destination rows leave the source by its last row, so the two
  // edge rows swap.
  const T* const topEdge = src.row(rowsRise ? 0 : height - 1);
  const T* const bottomEdge = src.row(rowsRise ? height - 1 : 0);
  // An unmirrored left strip has entry -1, a mirrored one width - 1. The count is tested first
  // because without a strip the entry says nothing about direction. With no side columns
  // `unmirrored` stays false, and alongRow then takes neither side branch.
  const bool outsideOnLeft = left > 0 && columnAt(0) < 0;
  const bool outsideOnRight = right > 0 && columnAt(cols - 1) >= width - 1;
  const bool unmirrored = outsideOnLeft || outsideOnRight;
  const Index lastElement = (width - 1) * channels;

  // The horizontal blend of column i on an edge row, for channel k.
  const auto alongRow = [&](const T* row, Index i, int k) {
    const T b = border[k];
    const f32 w = columnWeightAt(i);
    if (i < left) {
      // Unmirrored, the left tap is the border and the right tap is pixel 0: border 100, pixel 200
      // and weight 0.25 give 125. Mirrored, the last pixel is the left tap and the border the
      // right one.
      return unmirrored ? tapBlend(b, row[k], w) : tapBlend(row[lastElement + k], b, w);
    }
    if (i >= cols - right) {
      return unmirrored ? tapBlend(row[lastElement + k], b, w) : tapBlend(b, row[k], w);
    }
    // Both taps lie in the row here, so reading one pixel further needs no clamp.
    const Index at = columnAt(i) * channels + k;
    return tapBlend(row[at], row[at + channels], w);
  };

  const auto stripRow = [&](Index j, bool above) {
    const T* const edge = above ? topEdge : bottomEdge;
    const f32 w = rowWeightAt(j);
    T* const out = dst.row(j);
    for (Index i = 0; i < cols; ++i) {
      for (int k = 0; k < channels; ++k) {
        const f32 h = alongRow(edge, i, k), b = f32(border[k]);
        f32 r;
        if (above) {
          // The weight belongs to the lower tap. With entry -1 that tap is inside; otherwise the
          // upper one is, with the complement. For h = 50, b = 10, w = 0.25 the result is 20, or
          // 40 when mirrored.
          const f32 inside = rowAt(j) < 0 ? w : 1 - w;
          r = (h - b) * inside + b;
        } else {
          // Here the border's share is wanted: an entry at or above 0 means that the lower tap is
          // outside. The blend starts from h, not from b, and float rounding can differ between
          // the two forms, so they are not interchangeable bit for bit.
          const f32 outside = rowAt(j) >= 0 ? w : 1 - w;
          r = (b - h) * outside + h;
        }
        out[i * channels + k] = stored<T>(r);
      }
    }
  };

  // The columns [from, to) of the middle rows, read in source column `edge`.
  const auto stripColumns = [&](Index from, Index to, Index edge, bool outsideFirst) {
    for (Index j = top; j < rows - bottom; ++j) {
      const T* const upper = src.row(rowAt(j)) + edge * channels;
      // The next row exists because rows with a tap outside the source are left to stripRow.
      const T* const lower = src.row(rowAt(j) + 1) + edge * channels;
      T* const out = dst.row(j);
      for (Index i = from; i < to; ++i) {
        const f32 wx = columnWeightAt(i);
        for (int k = 0; k < channels; ++k) {
          const f32 v = tapBlend(upper[k], lower[k], rowWeightAt(j)), b = f32(border[k]);
          // The right tap's weight goes to v when the border is the left tap, else to b. With v =
          // 80, b = 0, wx = 0.25 that stores 20 or 60.
          out[i * channels + k] = stored<T>(outsideFirst ? (v - b) * wx + b : (b - v) * wx + v);
        }
      }
    }
  };

  for (Index j = 0; j < top; ++j) stripRow(j, true);
  // The first column entry is read even when `left` is 0, so the rectangle needs at least one
  // column.
  stripColumns(0, left, columnsRise ? 0 : width - 1, columnAt(0) < 0);
  stripColumns(cols - right, cols, columnsRise ? width - 1 : 0, !outsideOnRight);
  for (Index j = rows - bottom; j < rows; ++j) stripRow(j, false);
}

template <class T, int channels>
ZubResult owniWarpAffineLinearScale(Source<T> src, Image<T> dst, const Index (&rect)[4],
                                    u32 borderType, const T* borderValue,
                                    const ZubWarpResizePlan& plan, void* buffer) {
  const ZubWarpResizeAxis &x = plan.xAxis, &y = plan.yAxis;
  const Index cols = rect[2] - rect[0] + 1, rows = rect[3] - rect[1] + 1;
  // Tables start at the plan's first row and column, not at the rectangle: first 4 and rect[0] 10
  // give offset 6.
  const Index xOff = rect[0] - x.first, yOff = rect[1] - y.first;

  // The resize kernel reads its tables as aligned arrays, so their entries are copied in blocks.
  // A block restarts the filtered rows, which changes no pixel.
  const auto interior = [&](Index top, Index bottom, Index left, Index right) {
    const Index innerRows = rows - top - bottom, innerCols = cols - left - right;
    // Strips that cover the rectangle leave nothing to resize.
    if (innerRows < 1 || innerCols < 1) return;
    s32 columnIndex[tableBlock], rowIndex[tableBlock];
    f32 columnWeight[tableBlock], rowWeight[tableBlock];
    // Sized for the widest block, so narrower ones fit too: 1000 columns of three channels need
    // 256 * 3 * 4 + 32 = 3104 bytes a row.
    const Index rowBytes = std::min(tableBlock, innerCols) * channels * Index{sizeof(f32)} + 32;
    for (Index c0 = 0; c0 < innerCols; c0 += tableBlock) {
      const Index n = std::min(tableBlock, innerCols - c0);
      copyEntries(columnIndex, x.index + xOff + left + c0, n);
      copyEntries(columnWeight, x.weights + xOff + left + c0, n);
      for (Index r0 = 0; r0 < innerRows; r0 += tableBlock) {
        const Index m = std::min(tableBlock, innerRows - r0);
        copyEntries(rowIndex, y.index + yOff + top + r0, m);
        copyEntries(rowWeight, y.weights + yOff + top + r0, m);
        // Index entries are absolute source positions, so only `dst` advances with the block. Each
        // call starts a new arena over the same buffer.
        resize::owniResizeInner<T, channels, 2, f32>(
            src, dst.from((left + c0) * channels, top + r0), {m, rowIndex, rowWeight, 1},
            {n, columnIndex, columnWeight, 1}, Arena(buffer, CheckedSize(rowBytes) * 2));
      }
    }
  };

  if (y.leadCount == 0 && y.tailCount == 0 && x.leadCount == 0 && x.tailCount == 0) {
    interior(0, 0, 0, 0);
    return zubOk;
  }
  const auto within = [](Index count, Index length) {
    return std::min(length, std::max<Index>(0, count));
  };
  // Counts the plan's lead rows that fall inside the rectangle: 5 lead rows at offset 3 leave 2,
  // and at offset 8 the negative count becomes 0.
  Index top = within(y.leadCount - yOff, rows);
  Index bottom = within(y.tailCount - (y.last - rect[3]), rows);
  Index left = within(x.leadCount - xOff, cols);
  Index right = within(x.tailCount - (x.last - rect[2]), cols);
  // Where the strips meet, each entry goes to the side of the source that its tap leaves by.
  const auto onLowSide = [](const s32* index, Index length, bool rises) {
    Index n = 0;
    // Counts negative entries on a rising axis and the others on a mirrored one.
    for (Index i = 0; i < length; ++i) n += (loadElement(index + i) < 0) == rises;
    return n;
  };
  // A row in both strips would be written twice. Rising entries -1, 0, 0 over a one-row source
  // split into top 1 and bottom 2, and the counts then add up to `rows`.
  if (top + bottom >= rows) {
    top = onLowSide(y.index + yOff, rows, y.invScale > 0);
    bottom = rows - top;
  }
  if (left + right >= cols) {
    left = onLowSide(x.index + xOff, cols, x.invScale > 0);
    right = cols - left;
  }
  // Under other border modes the strip pixels keep their contents.
  if ((borderType & zubBorderModeMask) == zubBorderConstant) {
    owniWarpAffineLinearScaleEdge<T, channels>(src, dst, f32(x.invScale), f32(y.invScale),
                                               {x.srcLen, y.srcLen}, {cols, rows}, y.index + yOff,
                                               x.index + xOff, y.weights + yOff, x.weights + xOff,
                                               top, bottom, left, right, borderValue);
  }
  interior(top, bottom, left, right);
  return zubOk;
}

template <class T, int channels>
void linearScaleKernel(const u8* src, Index srcStep, u8* dst, Index dstStep, const Corners& corners,
                       u32 border, const T* value, const ZubWarpResizePlan& plan, u8* buffer) {
  // The callee reads entries 0 and 2 as columns, 1 and 3 as rows, both ends inclusive.
  const Index rect[4] = {corners.x0, corners.y0, corners.x1, corners.y1};
  owniWarpAffineLinearScale<T, channels>({reinterpret_cast<const T*>(src), srcStep},
                                         {reinterpret_cast<T*>(dst), dstStep}, rect, border, value,
                                         plan, buffer);
}

// The template bodies are visible only in this source file, so other callers link against these
// instantiations.
#define ZUB_LINEAR_SCALE(T, channels)                                                             \
  template void owniWarpAffineLinearScaleEdge<T, channels>(                                       \
      Source<T>, Image<T>, f32, f32, Size, Size, const s32*, const s32*, const f32*, const f32*,  \
      Index, Index, Index, Index, const T*);                                                      \
  template ZubResult owniWarpAffineLinearScale<T, channels>(                                      \
      Source<T>, Image<T>, const Index(&)[4], u32, const T*, const ZubWarpResizePlan&, void*);    \
  template void linearScaleKernel<T, channels>(const u8*, Index, u8*, Index, const Corners&, u32, \
                                               const T*, const ZubWarpResizePlan&, u8*);
#define ZUB_LINEAR_SCALE_LAYOUTS(T) \
  ZUB_LINEAR_SCALE(T, 1) ZUB_LINEAR_SCALE(T, 3) ZUB_LINEAR_SCALE(T, 4)

ZUB_LINEAR_SCALE_LAYOUTS(s16)
ZUB_LINEAR_SCALE_LAYOUTS(u16)
ZUB_LINEAR_SCALE_LAYOUTS(f32)

}  // namespace zub::warp
