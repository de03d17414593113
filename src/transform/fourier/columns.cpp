// A *strip* is four columns, one in each lane of a quad, so nothing is ever transposed. Two strips
// travel together, which makes a cache line of each row.
//
// A walk down a column waits on memory at every row. Where the rows lie a multiple of
// sharedSetBytes apart, those of one walk all fall into one cache set, which bounds how many can be
// on their way. There the walk that takes one group of strips back to the image also brings in the
// next: its rows lie on the neighbouring cache line, in another set, and twice as many are fetched
// at once.
#include "transform/fourier/columns.hpp"

#include <algorithm>

#include "transform/fourier/plan.hpp"
#include "transform/fourier/strip.hpp"

namespace zub::fourier {
namespace {

/// No processor foresees a walk down a column, so rows are requested this far ahead.
constexpr int rowsAhead = 5;

/// Rows this many bytes apart fall into one set of a level-one cache of 64 sets.
constexpr Index sharedSetBytes = 4096;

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

/// Gives the rows of a column in the order of the places where the first pass wants them: row
/// leg * (length / firstRadix) + i goes to place placeOf(i) + leg. After the passes, row k of the
/// transform is at place k.
class RowCursor {
 public:
  explicit RowCursor(const Plan& plan)
      : firstRadix_(plan.firstRadix),
        butterflies_(plan.length / plan.firstRadix),
        digits_(plan.passCount) {
    // placeOf() turns the digit of pass p, whose weight in the index is the product of the radices
    // after p, into a multiple of the product of those before it.
    Index weight = 1;
    for (int p = digits_ - 1; p >= 0; --p) {
      radix_[p] = plan.passes[p].radix;
      weight_[p] = weight;
      weight *= radix_[p];
    }
  }

  ZUB_INLINE Index next() {
    const Index row = leg_ * butterflies_ + index_;
    if (++leg_ == firstRadix_) [[unlikely]] {
      leg_ = 0;
      advance();
    }
    return row;
  }

 private:
  void advance() {
    for (int p = 0; p < digits_; ++p) {
      index_ += weight_[p];
      if (++digit_[p] < radix_[p]) return;
      index_ -= radix_[p] * weight_[p];
      digit_[p] = 0;
    }
  }

  Index firstRadix_, butterflies_;
  int digits_;
  Index radix_[Factors::capacity] = {}, weight_[Factors::capacity] = {},
        digit_[Factors::capacity] = {};
  Index leg_ = 0, index_ = 0;
};

/// Takes `strips` strips of a row into their quads, which lie `stripFloats` apart. `count` is the
/// number of pairs in a strip that is not whole.
template <class Layout, int strips, class Count>
struct Gather {
  using Columns = Strip<Layout>;
  Source<f32> src;
  Count count;
  Direction direction;

  ZUB_INLINE void prefetchRow(Index y) const { prefetch(src.row(y), strips * Columns::floats); }
  ZUB_INLINE void operator()(Index y, f32* quads, Index stripFloats) const {
    unrolled<strips>([&](int s) {
      const Quad value = Columns::load(src.row(y) + s * Columns::floats, count);
      storeSplit(quads + s * stripFloats, oriented(value, direction));
    });
  }
};

/// The reverse, which also finishes the values.
template <class Layout, int strips, class Count>
struct Scatter {
  using Columns = Strip<Layout>;
  Image<f32> dst;
  Count count;
  Finish finish;

  ZUB_INLINE void prefetchRow(Index y) const { prefetch(dst.row(y), strips * Columns::floats); }
  ZUB_INLINE void operator()(Index y, f32* quads, Index stripFloats) const {
    unrolled<strips>([&](int s) {
      const Quad value = loadSplit(quads + s * stripFloats);
      Columns::store(dst.row(y) + s * Columns::floats, finish(value), count);
    });
  }
};

/// No group: the first has none before it, the last none after it.
struct Idle {
  ZUB_INLINE void prefetchRow(Index) const {}
  ZUB_INLINE void operator()(Index, f32*, Index) const {}
};

/// Puts the transformed group `out` back into the image, and fills its quads with the group `in`.
template <class Out, class In>
[[gnu::flatten]] void moveRows(const Plan& plan, Out out, In in, f32* work) {
  const Index height = plan.length, stripFloats = height * quadFloats;
  RowCursor rows(plan), rowsLater(plan);
  for (Index k = 0; k < std::min<Index>(rowsAhead, height); ++k) rowsLater.next();
  for (Index k = 0; k < height; ++k) {
    if (k + rowsAhead < height) {
      in.prefetchRow(rowsLater.next());
      out.prefetchRow(k + rowsAhead);
    }
    f32* const quads = work + k * quadFloats;
    out(k, quads, stripFloats);
    in(rows.next(), quads, stripFloats);
  }
}

/// Runs the passes on `strips` gathered strips, and returns what their scatter must do.
Finish transformGathered(const Plan& plan, Direction direction, int strips, f32* work) {
  f32 scaleDue = 1;
  for (int s = 0; s < strips; ++s) {
    scaleDue = runLanes(plan, plan.scale(direction), work + s * plan.length * quadFloats);
  }
  return {direction, scaleDue};
}

/// transformColumnPairs() with the walks joined: groups of two whole strips, then at most two
/// single strips for the rest.
template <class Layout>
void transformJoined(const Plan& plan, Direction direction, Source<f32> src, Image<f32> dst,
                     Index count, f32* work) {
  constexpr Index stripPairs = Strip<Layout>::pairs, groupPairs = 2 * stripPairs;
  const Index groups = count / groupPairs, rest = count % groupPairs;
  const int singles = rest == 0 ? 0 : rest <= stripPairs ? 1 : 2;
  const auto x = [](Index pair) { return 2 * pair * Layout::channels; };
  const auto group = [&](Index g) { return x(g * groupPairs); };
  const auto single = [&](int s) { return x(groups * groupPairs + s * stripPairs); };
  const auto pairsOf = [&](int s) { return std::min(rest - s * stripPairs, stripPairs); };
  const auto gatherGroup = [&](Index g) {
    return Gather<Layout, 2, Whole>{src.from(group(g), 0), {}, direction};
  };
  const auto gatherSingle = [&](int s) {
    return Gather<Layout, 1, Index>{src.from(single(s), 0), pairsOf(s), direction};
  };

  if (groups > 0) {
    moveRows(plan, Idle{}, gatherGroup(0), work);
  } else {
    moveRows(plan, Idle{}, gatherSingle(0), work);
  }
  for (Index g = 0; g < groups; ++g) {
    const Scatter<Layout, 2, Whole> out = {
        dst.from(group(g), 0), {}, transformGathered(plan, direction, 2, work)};
    if (g + 1 < groups) {
      moveRows(plan, out, gatherGroup(g + 1), work);
    } else if (singles > 0) {
      moveRows(plan, out, gatherSingle(0), work);
    } else {
      moveRows(plan, out, Idle{}, work);
    }
  }
  for (int s = 0; s < singles; ++s) {
    const Scatter<Layout, 1, Index> out = {dst.from(single(s), 0), pairsOf(s),
                                           transformGathered(plan, direction, 1, work)};
    if (s + 1 < singles) {
      moveRows(plan, out, gatherSingle(s + 1), work);
    } else {
      moveRows(plan, out, Idle{}, work);
    }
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
  const bool sharesSets = (src.step | dst.step) % sharedSetBytes == 0;
  if (runsInLanes && sharesSets && count > 0) {
    return transformJoined<Layout>(plan, direction, src, dst, count, work);
  }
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
