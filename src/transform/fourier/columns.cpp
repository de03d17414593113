// A *strip* is four columns, one in each lane of a quad, so nothing is ever transposed. Two strips
// travel together, which makes a cache line of each row.
#include "transform/fourier/columns.hpp"

#include <algorithm>

#include "transform/fourier/plan.hpp"
#include "transform/fourier/strip.hpp"

namespace zub::fourier {
namespace {

/// No processor foresees a walk down a column, so rows are requested this far ahead.
constexpr int rowsAhead = 5;

ZUB_INLINE void prefetch(const f32* first, int floats) {
  __builtin_prefetch(first);
  __builtin_prefetch(first + floats - 1);
}

/// `count` is the number of pairs in a strip that is not whole.
template <class Layout, int strips, class Count>
[[gnu::flatten]] void transformStrips(const Plan& plan, Direction direction, Source<f32> src,
                                      Image<f32> dst, Count count, f32* work) {
  using Columns = Strip<Layout>;
  const Index height = plan.length, stripFloats = height * quadFloats;
  const Index butterflies = height / plan.firstRadix;
  for (Index leg = 0, y = 0; y < height; ++leg) {
    PlaceCursor places(plan);
    for (const Index end = y + butterflies; y < end; ++y) {
      f32* const quad = work + (places.next() + leg) * quadFloats;
      prefetch(src.row(y + rowsAhead), strips * Columns::floats);
      unrolled<strips>([&](int s) {
        const Quad value = Columns::load(src.row(y) + s * Columns::floats, count);
        storeSplit(quad + s * stripFloats, oriented(value, direction));
      });
    }
  }

  f32 scaleDue = 1;
  for (int s = 0; s < strips; ++s) {
    scaleDue = runLanes(plan, plan.scale(direction), work + s * stripFloats);
  }

  const Finish finish = {direction, scaleDue};
  for (Index y = 0; y < height; ++y) {
    prefetch(dst.row(y + rowsAhead), strips * Columns::floats);
    unrolled<strips>([&](int s) {
      const Quad value = loadSplit(work + y * quadFloats + s * stripFloats);
      Columns::store(dst.row(y) + s * Columns::floats, finish(value), count);
    });
  }
}

/// For the plans that cannot run side by side: a strip's columns become contiguous vectors.
template <class Layout>
void transformOneByOne(const Plan& plan, Direction direction, Source<f32> src, Image<f32> dst,
                       Index pairs, f32* work) {
  const Index height = plan.length, columns = pairs * Layout::colours;
  const auto forEachFloat = [&](auto move) {
    for (Index y = 0; y < height; ++y) {
      for (Index column = 0; column < columns; ++column) {
        const Index re = column / Layout::colours * 2 * Layout::channels + column % Layout::colours;
        f32* const value = work + 2 * (column * height + y);
        move(y, re, value[0]);
        move(y, re + Layout::channels, value[1]);
      }
    }
  };
  forEachFloat([&](Index y, Index x, f32& value) { value = loadElement(src.row(y) + x); });
  for (Index column = 0; column < columns; ++column) {
    f32* const vector = work + 2 * column * height;
    transformComplex(plan, direction, vector, vector, work + quadFloats * height);
  }
  forEachFloat([&](Index y, Index x, f32 value) { storeElement(dst.row(y) + x, value); });
}

}  // namespace

template <class Layout>
void transformColumnPairs(const Plan& plan, Direction direction, Source<f32> src, Image<f32> dst,
                          Index count, f32* work) {
  constexpr int stripPairs = Strip<Layout>::pairs;
  const bool runsInLanes = plan.method == Method::single || plan.method == Method::passes;
  for (Index pair = 0; pair < count; pair += stripPairs) {
    const Index x = 2 * pair * Layout::channels;
    const Index pairs = std::min<Index>(count - pair, stripPairs);
    if (!runsInLanes) {
      transformOneByOne<Layout>(plan, direction, src.from(x, 0), dst.from(x, 0), pairs, work);
    } else if (count - pair < 2 * stripPairs) {
      transformStrips<Layout, 1>(plan, direction, src.from(x, 0), dst.from(x, 0), pairs, work);
    } else {
      transformStrips<Layout, 2>(plan, direction, src.from(x, 0), dst.from(x, 0), Whole{}, work);
      pair += stripPairs;
    }
  }
}

template void transformColumnPairs<C1>(const Plan&, Direction, Source<f32>, Image<f32>, Index,
                                       f32*);
template void transformColumnPairs<C3>(const Plan&, Direction, Source<f32>, Image<f32>, Index,
                                       f32*);
template void transformColumnPairs<C4>(const Plan&, Direction, Source<f32>, Image<f32>, Index,
                                       f32*);
template void transformColumnPairs<AC4>(const Plan&, Direction, Source<f32>, Image<f32>, Index,
                                        f32*);

void owniGetColumns8_32fc(Source<f32c> src, f32c* vectors, Index height) {
  for (Index y = 0; y < height; ++y) {
    unrolled<8>([&](int x) { copyElements(src.row(y) + x, vectors + x * height + y, 1); });
  }
}

void owniPutColumns8_32fc(Image<f32c> dst, const f32c* vectors, Index height) {
  for (Index y = 0; y < height; ++y) {
    unrolled<8>([&](int x) { copyElements(vectors + x * height + y, dst.row(y) + x, 1); });
  }
}

}  // namespace zub::fourier
