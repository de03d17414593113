#include "resize/fixed_patterns.hpp"
#include "resize/float_passes.hpp"
#include "resize/separable.hpp"

namespace zub::resize {
namespace {

/// A function of a source row and the row to fill.
template <int channels, int taps, class Weight>
auto horizontalPass(TapTable<Weight> columns, Arena& scratch) {
  if constexpr (isFloat<Weight>) {
    return [=](const auto* row, Weight* out) { owniResizeHorz<channels, taps>(row, columns, out); };
  } else {
    // Filtered rows of s16 leave half of the ring's room, where this pass keeps its shuffles.
    return FixedHorizontalPass<channels, taps>(columns, scratch);
  }
}

/// Calls run(pass) with the horizontal pass for the table: one without gathers where its pattern
/// allows it.
template <int channels, int taps, class Weight, class Run>
void withHorizontalPass(TapTable<Weight> columns, TablePattern pattern, Arena& scratch, Run run) {
  if constexpr (isOneOf<Weight, s16> && taps == 2) {
    switch (pattern) {
      case TablePattern::doubled: return run(DoublingPass<channels>(columns));
      case TablePattern::copied: return run(CopyingPass<channels>(columns));
      case TablePattern::general: break;
    }
  }
  run(horizontalPass<channels, taps>(columns, scratch));
}

/// The filtered rows of one window, top first.
template <class Value, int taps>
struct Ring {
  Value* rows[taps];

  Ring(Index length, Arena& scratch) {
    for (Value*& row : rows) row = scratch.take<Value>(length);
  }

  /// Drops the top row, and returns its memory as the new bottom row.
  Value* advance() {
    Value* const freed = rows[0];
    unrolled<taps - 1>([&](auto i) { rows[i] = rows[i + 1]; });
    return rows[taps - 1] = freed;
  }
};

}  // namespace

template <class T, int channels, int taps, class Weight>
void owniResizeInner(Source<T> src, Image<T> dst, TapTable<Weight> rows, TapTable<Weight> columns,
                     Arena scratch) {
  const Index length = columns.count * channels;
  Ring<Weight, taps> ring(length, scratch);
  TablePattern columnPattern = TablePattern::general;
  if constexpr (isOneOf<Weight, s16> && taps == 2) {
    const TablePattern rowPattern = tablePatternOf(rows);
    columnPattern = tablePatternOf(columns);
    if (rowPattern == TablePattern::doubled && columnPattern == TablePattern::doubled &&
        DoubledRows<channels>::fits(columns.count, length)) {
      const DoubledRows<channels> filter(columns, ring.rows[0]);
      for (Index y = 0; y < rows.count; ++y) {
        const Index k = rows.index[y];
        filter(src.row(k), src.row(k + 1), *rows.weightsOf(y), dst.row(y));
      }
      return;
    }
    // A row of weight 0 is its upper source row, filtered and descaled.
    if (rowPattern == TablePattern::copied) {
      if (columnPattern == TablePattern::doubled) {
        const DoublingPass<channels> filter(columns);
        for (Index y = 0; y < rows.count; ++y) filter.toBytes(src.row(rows.index[y]), dst.row(y));
        return;
      }
      withHorizontalPass<channels, taps>(
          columns, columnPattern, scratch, [&](const auto& filterRow) {
            for (Index y = 0; y < rows.count; ++y) {
              filterRow(src.row(rows.index[y]), ring.rows[0]);
              owniResizeVert<taps>(ring.rows, rows.weightsOf(y), dst.row(y), length);
            }
          });
      return;
    }
  }
  withHorizontalPass<channels, taps>(columns, columnPattern, scratch, [&](const auto& filterRow) {
    // The ring only moves down the source, so a falling table is visited from its end.
    const bool falls = rows.index[rows.count - 1] < rows.index[0];
    Index next = lowestOf<Index>;  // the source row below those in the ring
    for (Index visited = 0; visited < rows.count; ++visited) {
      const Index y = falls ? rows.count - 1 - visited : visited;
      const Index top = Index{rows.index[y]} - tapsBefore<taps>;
      for (next = std::max(next, top); next < top + taps; ++next) {
        filterRow(src.row(next), ring.advance());
      }
      owniResizeVert<taps>(ring.rows, rows.weightsOf(y), dst.row(y), length);
    }
  });
}

#define ZUB_INNER(T, channels, taps, Weight)                                              \
  template void owniResizeInner<T, channels, taps>(Source<T>, Image<T>, TapTable<Weight>, \
                                                   TapTable<Weight>, Arena);
#define ZUB_INNER_LAYOUTS(T, taps, Weight) \
  ZUB_INNER(T, 1, taps, Weight) ZUB_INNER(T, 3, taps, Weight) ZUB_INNER(T, 4, taps, Weight)
#define ZUB_INNER_TAPS(T, Weight) \
  ZUB_INNER_LAYOUTS(T, 2, Weight) ZUB_INNER_LAYOUTS(T, 4, Weight) ZUB_INNER_LAYOUTS(T, 6, Weight)

ZUB_INNER_TAPS(u8, s16)
ZUB_INNER_TAPS(u8, f32)
ZUB_INNER_TAPS(u16, f32)
ZUB_INNER_TAPS(s16, f32)
ZUB_INNER_TAPS(f32, f32)
ZUB_INNER_LAYOUTS(f64, 2, f64)
ZUB_INNER(u8, 2, 4, f32)
ZUB_INNER(u8, 2, 6, f32)

}  // namespace zub::resize
