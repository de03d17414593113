// Area averaging of one tile: a copy, one reduced axis, a ratio with fixed weights or the tables.
//
// Each destination row is accumulated over its source rows in floats, vertically first with the
// rows' weights in table order, and then reduced along the row. The weights are not normalised:
// one float scale multiplies each sum at the end.
#include "resize/super/driver.hpp"

#include <algorithm>
#include <cstring>

#include "resize/average.hpp"
#include "resize/super/accumulate.hpp"
#include "resize/super/binary.hpp"
#include "resize/super/general.hpp"
#include "resize/super/halving.hpp"
#include "resize/super/row_pass.hpp"

namespace zub::resize {
namespace {

using namespace pass;

using Span = SuperSpan;

/// Where a row pass puts its floats: the destination row itself for 32f, else the start of the
/// accumulated row, which storeRow then converts.
template <class T>
f32* outputRow(Image<T> dst, Index y, f32* acc) {
  // Callers skip storeRow under this same type test, so the two must change together: for 32f
  // nothing is left in `acc` to convert.
  if constexpr (isOneOf<T, f32>)
    return dst.row(y);
  else
    return acc;
}

// Exactly two source pixels to one output, which lets the halving branches start at source row 2 *
// block.y without reading the tables.
bool halves(const SuperAxis& axis) { return axis.src == 2 && axis.dst == 1; }

}  // namespace

/// The general pass over a block of the destination, with the record's tables or the shifted
/// ones. Table column c is source column c + the span's anchor.
template <class T, int channels>
void owniResizeSuperGeneral(const Tile& tile, Source<T> src, Image<T> dst, Rect block,
                            SuperSpan cols, Index anchorY, f32 scale, Ratio fixed,
                            bool tablesInCutPeriods) {
  const SuperAxis columns(tile.spec.axisX), rows(tile.spec.axisY);
  Arena scratch = tile.scratch;
  const Index elements = cols.length * channels;
  // For integer types the row pass writes its results over the front of the buffer it reads, so
  // the room must fit the longer of the two. Ten outputs of three channels from 25 columns need
  // max(75, 30) = 75 floats.
  f32* const acc = scratch.take<f32>(std::max<Index>(elements, block.width * channels), 32);
  // acc[0] thus stands for table column cols.first, and the row passes are given cols.first to
  // find their columns in `acc`.
  const T* const columnsStart = src.data + (cols.first + cols.anchor) * channels;
  const RowPass<T, channels> pass{columns,    block.x,  block.width,
                                  cols.first, elements, tablesInCutPeriods};
  const Grouping grouping = groupingOf<T, channels>(true, columns.taps);
  TurnedTables turnedRoom;
  // Built once for the whole block, for one integer channel without a fixed ratio. Where this is
  // null, `done` stays 0 below and pass.run makes the whole row.
  const TurnedTables* const turned = channels == 1 && !isOneOf<T, f32> && !fixed.src
                                         ? TurnedTables::build(columns, scratch, turnedRoom)
                                         : nullptr;
  for (Index y = 0; y < block.height; ++y) {
    // The tables take whole-destination rows, hence block.y + y, while `dst` counts its rows from
    // the top of the block.
    accumulateRows(src, rows, block.y + y, anchorY, columnsStart, elements, acc);
    f32* const out = outputRow(dst, y, acc);
    if (fixed.src)
      withRatio(fixed, [&](auto r) {
        // r() is a constant expression although `r` is a parameter, so the ratio can choose the
        // branches below at compile time.
        constexpr Ratio ratio = r();
        // Outputs already made by the pass of four; pass.run goes on from there. With one channel,
        // pixels and elements are the same count.
        Index done = 0;
        if constexpr (channels == 1 && ratio.dst == 1 && ratio.src != 8)
          done = wholeRatioFour<ratio.src>(acc, elements, block.width, scale, out);
        else if constexpr (channels == 1 && ratio.dst == 1)
          done = wholeRatioFour<8>(acc, elements, block.width, scale, out);
        pass.run(out, ratioPixel<T, channels, ratio>(acc, scale), done);
      });
    else
      withPassKind(grouping, columns.taps, [&](auto kind) {
        Index done = 0;
        if constexpr (channels == 1 && !isOneOf<T, f32>) {
          if (turned) {
            done = fourAtOnce<kind.grouping, kind.taps>(columns, *turned, acc, elements, block.x,
                                                        block.width, cols.first, scale, out);
          }
        }
        pass.run(out, tablePixel<T, channels>(columns, acc, scale, kind), done);
      });
    if constexpr (!isOneOf<T, f32>) storeRow(acc, dst.row(y), block.width * channels);
  }
}

namespace {

/// Only the rows are reduced: each accumulated element, scaled.
template <class T, int channels>
void heightOnly(const Tile& tile, Source<T> src, Image<T> dst, Rect block, Span cols) {
  const SuperAxis rows(tile.spec.axisY);
  Arena scratch = tile.scratch;
  const Index elements = block.width * channels;
  f32* const acc = scratch.take<f32>(elements, 32);
  // The weights of one output add up to src / dst, and this brings them back to 1. For 3:2 the
  // weights 1 and 0.5 add up to 1.5, and 1.5 * 2/3 = 1.
  const f32 scale = f32(rows.dst) / f32(rows.src);
  const T* const columnsStart = src.data + cols.first * channels;
  for (Index y = 0; y < block.height; ++y) {
    accumulateRows(src, rows, block.y + y, 0, columnsStart, elements, acc);
    f32* const out = outputRow(dst, y, acc);
    // `n` goes to both the load and the store, so a short last group touches just its own floats;
    // for 32f `out` is the destination row itself.
    forEachGroup<4>(elements, [&](Index i, auto n) {
      store(out + i, load(acc + i, n) * splat<f32>(scale), n);
    });
    if constexpr (!isOneOf<T, f32>) storeRow(acc, dst.row(y), elements);
  }
}

/// Only the columns are reduced: each source row, as floats, through the tables.
template <class T, int channels>
void widthOnly(const Tile& tile, Source<T> src, Image<T> dst, Rect block, Span cols) {
  const SuperAxis columns(tile.spec.axisX);
  Arena scratch = tile.scratch;
  const Index elements = cols.length * channels;
  f32* const acc = scratch.take<f32>(elements, 32);
  const f32 scale = f32(columns.dst) / f32(columns.src);
  const RowPass<T, channels> pass{columns, block.x, block.width, cols.first, elements};
  const Grouping grouping = groupingOf<T, channels>(false, columns.taps);
  for (Index y = 0; y < block.height; ++y) {
    const T* const line = src.row(block.y + y) + cols.first * channels;
    forEachGroup<4>(elements, [&](Index i, auto n) {
      // Adding to zero turns a 32f -0.0 into +0.0, unless the caller rounds down, so this is not a
      // plain copy.
      store(acc + i, zeros<f32>() + loadAs<f32>(line + i, n), n);
    });
    withPassKind(grouping, columns.taps, [&](auto kind) {
      pass.run(outputRow(dst, y, acc), tablePixel<T, channels>(columns, acc, scale, kind));
    });
    if constexpr (!isOneOf<T, f32>) storeRow(acc, dst.row(y), block.width * channels);
  }
}

template <class T, int channels>
void copyRows(Source<T> src, Image<T> dst, Rect block, Span cols) {
  for (Index y = 0; y < block.height; ++y) {
    // The bytes are copied without a trip through floats, so 32f values keep their exact bits,
    // NaNs included.
    std::memcpy(dst.row(y), src.row(block.y + y) + cols.first * channels,
                block.width * channels * sizeof(T));
  }
}

}  // namespace

template <class T, int channels>
ZubResult owniResizeSuperUnshifted(const Tile& tile, bool tablesInCutPeriods) {
  const SuperAxis columns(tile.spec.axisX), rows(tile.spec.axisY);
  const Rect block = tile.area;
  const Source<T> src = tile.src.as<T>();
  const Image<T> dst = tile.dst.as<T>();
  const Index first = columns.firstColumn(block.x);
  const Span cols{first, columns.endColumn(block.x + block.width) - first, 0};

  // The order matters: once the first three tests have failed, both axes are known to be reduced,
  // and the remaining branches rely on that.
  if (!columns.isReduced() && !rows.isReduced()) {
    copyRows<T, channels>(src, dst, block, cols);
  } else if (!columns.isReduced()) {
    heightOnly<T, channels>(tile, src, dst, block, cols);
  } else if (!rows.isReduced()) {
    widthOnly<T, channels>(tile, src, dst, block, cols);
  } else if (halves(columns) && halves(rows) && isOneOf<T, u16, s16>) {
    // The 16-bit halving rounds half to even whatever the caller's rounding mode.
    if constexpr (isOneOf<T, u16, s16>)
      owniResizeAverage2x2<T, channels>(src.from(cols.first * channels, 2 * block.y), dst,
                                        block.size());
  } else if (halves(columns) && halves(rows) && isOneOf<T, u8> && roundsToNearest()) {
    // This branch is compiled for every T, so it takes the tile's own byte views instead of `src`
    // and `dst`. In other rounding modes a 2x2 halving of 8u goes on to the last branch.
    owniResizeSuperHalve<channels>(tile.src.from(cols.first * channels, 2 * block.y), tile.dst,
                                   block.size());
  } else {
    // The limit of 16 keeps the cast to int in range. The next line tests the unlimited
    // columns.src, so a source period of 1000, held here as 16, cannot pass for a real 16.
    const Ratio r{int(std::min<Index>(columns.src, 16)), int(columns.dst)};
    const bool fixed = columns.src <= 10 && hasFixedWeights<channels>(r);
    const f32 folded = fixed ? foldedRatio(r) : 0;
    // A folded factor of 0 means there is none, and the plain product of both axes is used. With
    // 3:2 on both axes that is 2 * 2 / (3 * 3) = 4/9; owniResizeSuperBinary divides it by 2 * 2
    // again, as its weights are whole units, and scales by 1/9.
    const f32 scale = folded
                          ? f32(rows.dst) * folded / f32(rows.src)
                          : f32(rows.dst) * f32(columns.dst) / (f32(rows.src) * f32(columns.src));
    if constexpr (isOneOf<T, u8>) {
      // A refusal leaves the tile unwritten, so falling through to the general pass is sound.
      if (owniResizeSuperBinary<channels>(tile, scale)) return zubOk;
    }
    // A zero `src` in the ratio selects the tables.
    owniResizeSuperGeneral<T, channels>(tile, src, dst, block, cols, 0, scale,
                                        fixed ? r : Ratio{0, 0}, tablesInCutPeriods);
  }
  return zubOk;
}

template <class T, int channels>
ZubResult owniResizeSuperDriver(const Tile& tile) {
  // An exact comparison is enough, since superShiftInit stores negligible shifts as 0.0. A NaN
  // differs from 0 and so takes the shifted path.
  if (tile.spec.shiftX != 0 || tile.spec.shiftY != 0)
    return owniResizeSuperShifted<T, channels>(tile);
  return owniResizeSuperUnshifted<T, channels>(tile);
}

// For combinations without a driver, such as two channels of 8u: instantiating the driver would
// also call for owniResizeSuperShifted with that channel count.
#define ZUB_SUPER_UNSHIFTED(T, channels)                                                    \
  template ZubResult owniResizeSuperUnshifted<T, channels>(const Tile&, bool);              \
  template void owniResizeSuperGeneral<T, channels>(const Tile&, Source<T>, Image<T>, Rect, \
                                                    SuperSpan, Index, f32, Ratio, bool);
// The unshifted pass is not named here because the driver's own call instantiates it. The general
// pass is named so that other sources, which see just its declaration, can link to it.
#define ZUB_SUPER_DRIVER(T, channels)                                                       \
  template ZubResult owniResizeSuperDriver<T, channels>(const Tile&);                       \
  template void owniResizeSuperGeneral<T, channels>(const Tile&, Source<T>, Image<T>, Rect, \
                                                    SuperSpan, Index, f32, Ratio, bool);

#define ZUB_SUPER_DRIVERS(T) ZUB_SUPER_DRIVER(T, 1) ZUB_SUPER_DRIVER(T, 3) ZUB_SUPER_DRIVER(T, 4)
ZUB_SUPER_DRIVERS(u8)
ZUB_SUPER_DRIVERS(u16)
ZUB_SUPER_DRIVERS(s16)
ZUB_SUPER_DRIVERS(f32)
ZUB_SUPER_UNSHIFTED(u8, 2)

}  // namespace zub::resize
