#include "warp/affine/cubic_inner.hpp"

#include "resize/separable.hpp"

namespace zub::warp {
namespace {

constexpr Index bufferAlignment = 64, rowSlack = 15;  // each scratch row is aligned to 16

/// `count` entries of a table from `first` on. The record's tables may lie at any address, and the
/// copies are aligned.
s32* copyIndices(const s32* table, Index first, Index count, s32* to) {
  for (Index i = 0; i < count; ++i) to[i] = loadElement(table + first + i);
  return to + count;
}

}  // namespace

CheckedSize owniWarpAffineCubicInnerBytes(Corners rect, int channels) {
  const CheckedSize indices = (CheckedSize(rect.columns()) + rect.rows()) * 4;
  const CheckedSize row = CheckedSize(rect.columns()) * channels * 4 + rowSlack;
  return indices + row * 4 + (bufferAlignment - 1);
}

template <class T, int channels>
ZubResult owniWarpAffineCubicInner(Source<T> src, Image<T> dst, Corners rect,
                                   const ZubWarpResizePlan* at, void* buffer) {
  const ZubWarpResizePlan plan = loadElement(at);
  const Index columns = rect.columns(), rows = rect.rows();
  const Index firstColumn = rect.x0 - plan.xAxis.first, firstRow = rect.y0 - plan.yAxis.first;

  s32* const columnIndex = alignUp(static_cast<s32*>(buffer), bufferAlignment);
  s32* const rowIndex = copyIndices(plan.xAxis.index, firstColumn, columns, columnIndex);
  s32* const end = copyIndices(plan.yAxis.index, firstRow, rows, rowIndex);
  const Arena scratch(end, (CheckedSize(columns) * channels * 4 + rowSlack) * 4);

  const resize::TapTable<f32> rowTable = {rows, rowIndex, plan.yAxis.weights + 4 * firstRow, 4};
  const resize::TapTable<f32> columnTable = {columns, columnIndex,
                                             plan.xAxis.weights + 4 * firstColumn, 4};
  resize::owniResizeInner<T, channels, 4>(src, dst, rowTable, columnTable, scratch);
  return zubOk;
}

#define ZUB_CUBIC_INNER(T, channels)                                                     \
  template ZubResult owniWarpAffineCubicInner<T, channels>(Source<T>, Image<T>, Corners, \
                                                           const ZubWarpResizePlan*, void*);
#define ZUB_CUBIC_INNER_LAYOUTS(T) ZUB_CUBIC_INNER(T, 1) ZUB_CUBIC_INNER(T, 3) ZUB_CUBIC_INNER(T, 4)
ZUB_CUBIC_INNER_LAYOUTS(u8)
ZUB_CUBIC_INNER_LAYOUTS(u16)
ZUB_CUBIC_INNER_LAYOUTS(s16)
ZUB_CUBIC_INNER_LAYOUTS(f32)

}  // namespace zub::warp
