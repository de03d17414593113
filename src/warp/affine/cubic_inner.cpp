// The inner rectangle of a cubic warp that only scales and shifts, through the separable resize:
// each source row that the rectangle needs is filtered once, and the plan's tables give every row
// and column its taps and weights. It runs under the caller's floating-point control: the results
// round in the caller's mode, and tiny values are not flushed.
#include "resize/separable.hpp"
#include "warp/affine/paths.hpp"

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

/// The work buffer holds, from its first multiple of 64: the column indices, the row indices and
/// four filtered rows of the rectangle's width.
template <class T, int channels>
void cubicScaleKernel(const u8* src, Index srcStep, u8* dst, Index dstStep, const Corners& corners,
                      const ZubWarpResizePlan& plan, u8* buffer) {
  const Index columns = corners.columns(), rows = corners.rows();
  const Index firstColumn = corners.x0 - plan.xAxis.first, firstRow = corners.y0 - plan.yAxis.first;

  s32* const columnIndex = reinterpret_cast<s32*>(alignUp(buffer, bufferAlignment));
  s32* const rowIndex = copyIndices(plan.xAxis.index, firstColumn, columns, columnIndex);
  s32* const end = copyIndices(plan.yAxis.index, firstRow, rows, rowIndex);
  const Arena scratch(end, (CheckedSize(columns) * channels * 4 + rowSlack) * 4);

  const resize::TapTable<f32> rowTable = {rows, rowIndex, plan.yAxis.weights + 4 * firstRow, 4};
  const resize::TapTable<f32> columnTable = {columns, columnIndex,
                                             plan.xAxis.weights + 4 * firstColumn, 4};
  resize::owniResizeInner<T, channels, 4>({reinterpret_cast<const T*>(src), srcStep},
                                          {reinterpret_cast<T*>(dst), dstStep}, rowTable,
                                          columnTable, scratch);
}

#define ZUB_CUBIC_SCALE(T, channels)                                                        \
  template void cubicScaleKernel<T, channels>(const u8*, Index, u8*, Index, const Corners&, \
                                              const ZubWarpResizePlan&, u8*);
#define ZUB_CUBIC_SCALE_LAYOUTS(T) ZUB_CUBIC_SCALE(T, 1) ZUB_CUBIC_SCALE(T, 3) ZUB_CUBIC_SCALE(T, 4)
ZUB_CUBIC_SCALE_LAYOUTS(u8)
ZUB_CUBIC_SCALE_LAYOUTS(u16)
ZUB_CUBIC_SCALE_LAYOUTS(s16)
ZUB_CUBIC_SCALE_LAYOUTS(f32)

}  // namespace zub::warp
