/*
 * Transforms images as one-dimensional runs along the rows and along the columns, with the plans
 * of an ImagePlan and one work buffer that the stages reuse in turn. Rows and real columns are
 * first offered to routines that do several in lanes; where these return false, a loop does them
 * one at a time. The second stage works in place on what the first left in the destination. A real
 * image goes rows first forward and columns first on the way back, because its columns are defined
 * on the packed rows.
 */
#include "transform/fourier/image_transform.hpp"

#include <cstring>

#include "core/cache.hpp"

#include "transform/fourier/columns.hpp"
#include "transform/fourier/plan.hpp"
#include "transform/fourier/row_lanes.hpp"

namespace zub::fourier {
namespace {

// Uses up part of the slack that the queried work size includes.
f32* alignedFloats(void* work) { return static_cast<f32*>(alignUp(work, blockAlignment)); }

/// Asks for row y + 1 of an image while row y is transformed: no processor foresees that jump.
template <class T>
void prefetchNextRow(Source<T> image, Index y, Index height, Index bytes) {
  if (y + 1 == height) return;
  const u8* const next = reinterpret_cast<const u8*>(image.row(y + 1));
  for (Index at = 0; at < bytes; at += cacheLineBytes) __builtin_prefetch(next + at);
}

/// Transforms each colour of `length` pixels that lie a step apart: a column, or a row of several
/// channels. Alpha is neither read nor written.
template <class Layout>
void transformPixelRun(const Plan& plan, Direction direction, Source<f32> src, Image<f32> dst,
                       f32* work) {
  // The work buffer holds one vector of `length` floats for each colour, and behind them the
  // transform's own buffer. With four lanes and 10 pixels, inBlocks is 8, and pixels 8 and 9 are
  // moved singly.
  constexpr int colours = Layout::colours, block = lanesOf<f32>;
  const Index length = plan.realLength, inBlocks = length / block * block;
  for (Index i = 0; i < inBlocks; i += block) {
    // One register for each pixel; after the transposition, one for each colour with consecutive
    // pixels in its lanes.
    Vecs<f32, block> run;
    unrolled<block>([&](int p) { run[p] = loadFirst<colours>(src.row(i + p)); });
    run = transposed<f32>(run);
    unrolled<colours>([&](int c) { store(work + c * length + i, run[c]); });
  }
  for (int c = 0; c < colours; ++c) {
    f32* const vector = work + c * length;
    // All blocks have been read before anything is stored. The tail of a colour is read just
    // before its transform and stored just after it, touching no other colour, so src may be dst.
    for (Index i = inBlocks; i < length; ++i) vector[i] = loadElement(src.row(i) + c);
    transformReal(plan, direction, vector, vector, work + colours * length);
    for (Index i = inBlocks; i < length; ++i) storeElement(dst.row(i) + c, vector[i]);
  }
  for (Index i = 0; i < inBlocks; i += block) {
    // The transposition reads all registers, so those beyond the colours need a value;
    // storeFirst() then drops their lanes, which leaves alpha as it was.
    Vecs<f32, block> run = {};
    unrolled<colours>([&](int c) { run[c] = load(work + c * length + i); });
    run = transposed<f32>(run);
    unrolled<block>([&](int p) { storeFirst<colours>(dst.row(i + p), run[p]); });
  }
}

/// Transforms the real pixel columns of a packed spectrum, `first` and, if it is not negative,
/// `second`.
template <class Layout>
void transformRealColumns(const Plan& plan, Direction direction, Source<f32> src, Image<f32> dst,
                          Index first, Index second, void* work) {
  constexpr int channels = Layout::channels, colours = Layout::colours;
  const auto inLanes = [&](Index x, int lines, Index apart) {
    Index columns[quadLanes];
    // Positions in floats, not pixels: pixel column 5 of three channels gives 15, 16 and 17.
    for (int l = 0; l < lines; ++l) columns[l] = x * channels + l * apart;
    return transformRealColumnsInLanes(plan, direction, src, dst, columns, lines,
                                       alignedFloats(work));
  };
  if constexpr (channels == 1) {
    // With one channel, the two real columns share the lanes as two lines.
    if (second < 0 ? inLanes(first, 1, 0) : inLanes(first, 2, second - first)) return;
  } else {
    if (inLanes(first, colours, 1)) {
      // The answer goes unchecked: this call has the same plan and number of lines as the one just
      // accepted.
      if (second >= 0) inLanes(second, colours, 1);
      return;
    }
  }
  // Nothing has been accepted in lanes here, so each column is done by itself. An absent second
  // column is -1.
  for (const Index x : {first, second}) {
    if (x < 0) continue;
    transformPixelRun<Layout>(plan, direction, src.from(x * channels, 0), dst.from(x * channels, 0),
                              alignedFloats(work));
  }
}

}  // namespace

void transformComplexImage(const ImagePlan& plan, Direction direction, Source<f32c> src,
                           Image<f32c> dst, void* work) {
  if (!transformComplexRowsInLanes(*plan.rows, direction, src.as<f32>(), dst.as<f32>(),
                                   plan.size.height)) {
    for (Index y = 0; y < plan.size.height; ++y) {
      prefetchNextRow(src, y, plan.size.height, plan.size.width * bytesOf<f32c>);
      transformComplex(*plan.rows, direction, asFloats(src.row(y)), asFloats(dst.row(y)), work);
    }
  }
  // A column of one value is its own transform, so the rows are already the result.
  if (plan.size.height == 1) return;
  // The complex values count as pairs of one-channel columns, one pair for each pixel of the
  // width.
  transformColumnPairs<C1>(*plan.complexColumns, direction, dst.as<f32>(), dst.as<f32>(),
                           plan.size.width, alignedFloats(work));
}

template <class Layout>
void transformRealRows(const ImagePlan& plan, Direction direction, Source<f32> src, Image<f32> dst,
                       Index count, void* work) {
  constexpr Index pixelBytes = Layout::channels * bytesOf<f32>;
  // The 0 says that rows are in plain Pack order; transformAlignedRealImage() passes 1 for rows
  // turned by one float.
  if (transformRealRowsInLanes<Layout>(*plan.rows, direction, src, dst, count, 0,
                                       alignedFloats(work)))
    return;
  for (Index y = 0; y < count; ++y) {
    prefetchNextRow(src, y, count, plan.size.width * pixelBytes);
    if constexpr (Layout::channels == 1) {
      transformReal(*plan.rows, direction, src.row(y), dst.row(y), work);
    } else {
      // The row poses as an image one pixel wide whose step is a pixel, so that the column code
      // walks along it.
      transformPixelRun<Layout>(*plan.rows, direction, {src.row(y), pixelBytes},
                                {dst.row(y), pixelBytes}, alignedFloats(work));
    }
  }
}

template <class Layout>
void transformPackedColumns(const ImagePlan& plan, Direction direction, Source<f32> src,
                            Image<f32> dst, void* work) {
  constexpr int channels = Layout::channels;
  const Index width = plan.size.width;
  // Column 0 is real, and so is the last one if the width is even; between them lie real and
  // imaginary columns in pairs. Width 8 has real columns 0 and 7 and three pairs from column 1;
  // width 7 has column 0 and three pairs.
  transformRealColumns<Layout>(*plan.realColumns, direction, src, dst, 0,
                               width % 2 == 0 ? width - 1 : -1, work);
  transformColumnPairs<Layout>(*plan.complexColumns, direction, src.from(channels, 0),
                               dst.from(channels, 0), (width - 1) / 2, alignedFloats(work));
}

namespace {

/// Moves the first of `width` floats behind the others, or the last in front of them.
void rotateRow(f32* row, Index width, Direction direction) {
  // Forward turns a b c d into b c d a, and inverse undoes it. The moved ranges overlap, hence
  // memmove().
  if (direction == Direction::forward) {
    const f32 first = row[0];
    std::memmove(row, row + 1, (width - 1) * bytesOf<f32>);
    row[width - 1] = first;
  } else {
    const f32 last = row[width - 1];
    std::memmove(row + 1, row, (width - 1) * bytesOf<f32>);
    row[0] = last;
  }
}

}  // namespace

// The pairs of a packed row start at its second float, so that each 64 bytes of them straddle two
// cache lines, and the column pass would fetch every line twice. Here the column pass works on rows
// whose first float has moved to their end, and the rows then turn back. The values are the same.
// Below fewestFloats, the turns cost more than the whole lines save.
bool transformAlignedRealImage(const ImagePlan& plan, Direction direction, Source<f32> src,
                               Image<f32> dst, void* work) {
  constexpr Index fewestPairs = 8, fewestRows = 8, fewestFloats = 256 * 256;
  const Index width = plan.size.width, height = plan.size.height;
  // A low bit set in the address or in the step survives the OR, so one remainder tests both.
  const bool isAligned =
      (reinterpret_cast<std::uintptr_t>(dst.data) | std::uintptr_t(dst.step)) % cacheLineBytes == 0;
  // Refuses rows that overlap, and with them a negative step.
  const bool rowsApart = dst.step >= width * Index{bytesOf<f32>};
  if (!isAligned || !rowsApart || (width - 1) / 2 < fewestPairs || height < fewestRows ||
      width * height < fewestFloats)
    return false;

  const auto transformColumns = [&] {
    // In turned rows column 0 is at width - 1, the last column of an even width is at width - 2,
    // and the pairs start at 0. Width 512 has real columns 511 and 510 and 255 pairs in front of
    // them.
    transformRealColumns<C1>(*plan.realColumns, direction, dst, dst, width - 1,
                             width % 2 == 0 ? width - 2 : -1, work);
    transformColumnPairs<C1>(*plan.complexColumns, direction, dst, dst, (width - 1) / 2,
                             alignedFloats(work));
  };
  constexpr int shifted = 1;
  if (direction == Direction::forward) {
    // The lanes store their rows already turned. Otherwise each row is turned right after its
    // transform, while it is still in the cache.
    if (!transformRealRowsInLanes<C1>(*plan.rows, direction, src, dst, height, shifted,
                                      alignedFloats(work))) {
      for (Index y = 0; y < height; ++y) {
        prefetchNextRow(src, y, height, width * bytesOf<f32>);
        transformReal(*plan.rows, direction, src.row(y), dst.row(y), work);
        rotateRow(dst.row(y), width, Direction::forward);
      }
    }
    transformColumns();
    for (Index y = 0; y < height; ++y) rotateRow(dst.row(y), width, Direction::inverse);
  } else {
    for (Index y = 0; y < height; ++y) {
      // In place the row turns within itself. Otherwise the copy does the turn on the way, and the
      // source stays unchanged.
      if (src.data == dst.data) {
        rotateRow(dst.row(y), width, Direction::forward);
      } else {
        copyElements(src.row(y) + 1, dst.row(y), width - 1);
        dst.row(y)[width - 1] = loadElement(src.row(y));
      }
    }
    transformColumns();
    if (!transformRealRowsInLanes<C1>(*plan.rows, direction, dst, dst, height, shifted,
                                      alignedFloats(work))) {
      for (Index y = 0; y < height; ++y) {
        prefetchNextRow(Source<f32>(dst), y, height, width * bytesOf<f32>);
        // transformReal() needs Pack order, so the row turns back first; the lanes read turned
        // rows directly.
        rotateRow(dst.row(y), width, Direction::inverse);
        transformReal(*plan.rows, direction, dst.row(y), dst.row(y), work);
      }
    }
  }
  return true;
}

// The templates are defined in this source file, so a layout that is used elsewhere must be listed
// here to link.
#define INSTANTIATE(Layout)                                                                     \
  template void transformRealRows<Layout>(const ImagePlan&, Direction, Source<f32>, Image<f32>, \
                                          Index, void*);                                        \
  template void transformPackedColumns<Layout>(const ImagePlan&, Direction, Source<f32>,        \
                                               Image<f32>, void*);

INSTANTIATE(C1)
INSTANTIATE(C3)
INSTANTIATE(C4)
INSTANTIATE(AC4)

}  // namespace zub::fourier
