#include "warp/affine/linear_scale.hpp"

#include "core/rounding.hpp"
#include "resize/separable.hpp"

namespace zub::warp {
namespace {

/// P + (Q - P) * w, the difference of 16-bit values exact in integers.
template <class T>
ZUB_INLINE f32 tapBlend(T p, T q, f32 w) {
  if constexpr (isOneOf<T, f32>)
    return p + (q - p) * w;
  else
    return f32(p) + f32(s32(q) - s32(p)) * w;
}

template <class T>
ZUB_INLINE T stored(f32 r) {
  if constexpr (isOneOf<T, f32>)
    return r;
  else
    return saturate<T>(roundToInt(r));
}

}  // namespace

template <class T, int channels>
void owniWarpAffineLinearScaleEdge(Source<T> src, Image<T> dst, f32 xScale, f32 yScale,
                                   Size srcSize, Size rect, const s32* rowIndex,
                                   const s32* columnIndex, const f32* rowWeight,
                                   const f32* columnWeight, Index top, Index bottom, Index left,
                                   Index right, const T* border) {
  const Index width = srcSize.width, height = srcSize.height;
  const Index cols = rect.width, rows = rect.height;
  // Zero and NaN count as not positive.
  const bool rowsRise = yScale > 0, columnsRise = xScale > 0;
  const T* const topEdge = src.row(rowsRise ? 0 : height - 1);
  const T* const bottomEdge = src.row(rowsRise ? height - 1 : 0);
  const bool outsideOnLeft = left > 0 && columnIndex[0] < 0;
  const bool outsideOnRight = right > 0 && columnIndex[cols - 1] >= width - 1;
  const bool unmirrored = outsideOnLeft || outsideOnRight;
  const Index lastElement = (width - 1) * channels;

  // The horizontal blend of column i on an edge row, for channel k.
  const auto alongRow = [&](const T* row, Index i, int k) {
    const T b = border[k];
    const f32 w = columnWeight[i];
    if (i < left) {
      return unmirrored ? tapBlend(b, row[k], w) : tapBlend(row[lastElement + k], b, w);
    }
    if (i >= cols - right) {
      return unmirrored ? tapBlend(row[lastElement + k], b, w) : tapBlend(b, row[k], w);
    }
    const Index at = Index{columnIndex[i]} * channels + k;
    return tapBlend(row[at], row[at + channels], w);
  };

  const auto stripRow = [&](Index j, bool above) {
    const T* const edge = above ? topEdge : bottomEdge;
    const f32 w = rowWeight[j];
    T* const out = dst.row(j);
    for (Index i = 0; i < cols; ++i) {
      for (int k = 0; k < channels; ++k) {
        const f32 h = alongRow(edge, i, k), b = f32(border[k]);
        f32 r;
        if (above) {
          const f32 inside = rowIndex[j] < 0 ? w : 1 - w;
          r = (h - b) * inside + b;
        } else {
          const f32 outside = rowIndex[j] >= 0 ? w : 1 - w;
          r = (b - h) * outside + h;
        }
        out[i * channels + k] = stored<T>(r);
      }
    }
  };

  // The columns [from, to) of the middle rows, read in source column `edge`.
  const auto stripColumns = [&](Index from, Index to, Index edge, bool outsideFirst) {
    for (Index j = top; j < rows - bottom; ++j) {
      const T* const upper = src.row(rowIndex[j]) + edge * channels;
      const T* const lower = src.row(Index{rowIndex[j]} + 1) + edge * channels;
      T* const out = dst.row(j);
      for (Index i = from; i < to; ++i) {
        const f32 wx = columnWeight[i];
        for (int k = 0; k < channels; ++k) {
          const f32 v = tapBlend(upper[k], lower[k], rowWeight[j]), b = f32(border[k]);
          out[i * channels + k] = stored<T>(outsideFirst ? (v - b) * wx + b : (b - v) * wx + v);
        }
      }
    }
  };

  for (Index j = 0; j < top; ++j) stripRow(j, true);
  stripColumns(0, left, columnsRise ? 0 : width - 1, columnIndex[0] < 0);
  stripColumns(cols - right, cols, columnsRise ? width - 1 : 0, !outsideOnRight);
  for (Index j = rows - bottom; j < rows; ++j) stripRow(j, false);
}

template <class T, int channels>
ZubResult owniWarpAffineLinearScale(Source<T> src, Image<T> dst, const Index (&rect)[4],
                                    u32 borderType, const T* borderValue,
                                    const ZubWarpResizePlan& plan, void* buffer) {
  const ZubWarpResizeAxis &x = plan.xAxis, &y = plan.yAxis;
  const Index cols = rect[2] - rect[0] + 1, rows = rect[3] - rect[1] + 1;
  const Index xOff = rect[0] - x.first, yOff = rect[1] - y.first;

  const auto interior = [&](Index top, Index bottom, Index left, Index right) {
    const Index innerRows = rows - top - bottom, innerCols = cols - left - right;
    if (innerRows < 1 || innerCols < 1) return;
    const resize::TapTable<f32> rowTable = {innerRows, y.index + yOff + top, y.weights + yOff + top,
                                            1};
    const resize::TapTable<f32> columnTable = {innerCols, x.index + xOff + left,
                                               x.weights + xOff + left, 1};
    const Index rowBytes = innerCols * channels * Index{sizeof(f32)} + 32;
    resize::owniResizeInner<T, channels, 2>(src, dst.from(left * channels, top), rowTable,
                                            columnTable, Arena(buffer, CheckedSize(rowBytes) * 2));
  };

  if (y.leadCount == 0 && y.tailCount == 0 && x.leadCount == 0 && x.tailCount == 0) {
    interior(0, 0, 0, 0);
    return zubOk;
  }
  const auto within = [](Index count, Index length) {
    return std::min(length, std::max<Index>(0, count));
  };
  Index top = within(y.leadCount - yOff, rows);
  Index bottom = within(y.tailCount - (y.last - rect[3]), rows);
  Index left = within(x.leadCount - xOff, cols);
  Index right = within(x.tailCount - (x.last - rect[2]), cols);
  // Where the strips meet, each entry goes to the side of the source that its tap leaves by.
  const auto onLowSide = [](const s32* index, Index length, bool rises) {
    Index n = 0;
    for (Index i = 0; i < length; ++i) n += (index[i] < 0) == rises;
    return n;
  };
  if (top + bottom >= rows) {
    top = onLowSide(y.index + yOff, rows, y.invScale > 0);
    bottom = rows - top;
  }
  if (left + right >= cols) {
    left = onLowSide(x.index + xOff, cols, x.invScale > 0);
    right = cols - left;
  }
  if ((borderType & zubBorderModeMask) == zubBorderConstant) {
    owniWarpAffineLinearScaleEdge<T, channels>(src, dst, f32(x.invScale), f32(y.invScale),
                                               {x.srcLen, y.srcLen}, {cols, rows}, y.index + yOff,
                                               x.index + xOff, y.weights + yOff, x.weights + xOff,
                                               top, bottom, left, right, borderValue);
  }
  interior(top, bottom, left, right);
  return zubOk;
}

#define ZUB_LINEAR_SCALE(T, channels)                                                            \
  template void owniWarpAffineLinearScaleEdge<T, channels>(                                      \
      Source<T>, Image<T>, f32, f32, Size, Size, const s32*, const s32*, const f32*, const f32*, \
      Index, Index, Index, Index, const T*);                                                     \
  template ZubResult owniWarpAffineLinearScale<T, channels>(                                     \
      Source<T>, Image<T>, const Index(&)[4], u32, const T*, const ZubWarpResizePlan&, void*);
#define ZUB_LINEAR_SCALE_LAYOUTS(T) \
  ZUB_LINEAR_SCALE(T, 1) ZUB_LINEAR_SCALE(T, 3) ZUB_LINEAR_SCALE(T, 4)

ZUB_LINEAR_SCALE_LAYOUTS(s16)
ZUB_LINEAR_SCALE_LAYOUTS(u16)
ZUB_LINEAR_SCALE_LAYOUTS(f32)

}  // namespace zub::warp
