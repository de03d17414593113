#include "filter/box/rows_first.hpp"

#include "filter/box/row_rules.hpp"
#include "frame/copy.hpp"

namespace zub::box {
namespace {

/// What becomes of the sums of one source row. A null row is a step that this row does not take.
template <class T>
struct ColumnStep {
  const T* totalsIn = nullptr;  ///< The sums of the window's rows above this one.
  T* out = nullptr;             ///< The results that this row completes.
  const T* leaving = nullptr;   ///< The sums of the first row of their windows.
  T* totalsOut = nullptr;
  T* kept = nullptr;  ///< Where this row's sums wait until they leave.
  T scale;

  /// All but the first and last few rows take every step.
  bool isSteady() const { return totalsIn && out && leaving && totalsOut && kept; }

  /// `out` may be `leaving` or `totalsIn`.
  template <bool steady, class Count>
  ZUB_INLINE void take(Index x, Vec<T> sums, Count count) const {
    const Vec<T> total = steady || totalsIn ? load(totalsIn + x, count) + sums : sums;
    const Vec<T> remaining = steady || leaving ? total - load(leaving + x, count) : total;
    if (steady || totalsOut) store(totalsOut + x, remaining, count);
    if (steady || kept) store(kept + x, sums, count);
    if (steady || out) store(out + x, total * splat<T>(scale), count);
  }
};

template <class T>
using RowPass = void (*)(const T* row, Index width, Index maskWidth, const ColumnStep<T>& step);

template <auto rule, class T>
[[gnu::flatten]] void passOverRow(const T* row, Index width, Index maskWidth,
                                  const ColumnStep<T>& prototype) {
  constexpr int lanes = lanesOf<T>;
  const ColumnStep<T> step = prototype;  // a copy, which no store can alias
  Vec<T> sums{};
  Index x = 0;
  const auto advance = [&](auto steady, auto count) {
    sums = rule(Taps<T, decltype(count)>{row + x, count, maskWidth, x == 0}, sums);
    step.template take<steady>(x, sums, count);
    x += lanes;
  };

  if (step.isSteady()) {
    while (x <= width - lanes) advance(std::true_type{}, Whole{});
  }
  while (x <= width - lanes) advance(std::false_type{}, Whole{});
  if (x < width) advance(std::false_type{}, width - x);
}

/// Where the column totals are, and the sums of the rows that will have to leave them.
template <class T>
struct SumStore {
  T* totals;
  Image<T> ring;
  Index ringRows;

  T* sumsOf(Index row) const { return ring.row(row % ringRows); }
};

/// Each row's sums wait in the row of results that they leave after, and the totals in the last.
template <class T>
SumStore<T> storeInDestination(Image<T> dst, Index height) {
  return {dst.row(height - 1), dst, height};
}

template <class T>
void filterPiece(Source<T> windows, Image<T> dst, Size size, Size mask, RowPass<T> pass, T scale,
                 SumStore<T> store) {
  const Index lastY = size.height - 1;
  for (Index row = 0; row < size.height + mask.height - 1; ++row) {
    const Index y = row - (mask.height - 1);
    ColumnStep<T> step{.scale = scale};
    if (y >= 0) step.out = dst.row(y);
    if (mask.height > 1) {
      if (row > 0) step.totalsIn = store.totals;
      if (row < lastY) step.kept = store.sumsOf(row);
      if (y < lastY) step.totalsOut = store.totals;
      if (y < lastY && y >= 0) step.leaving = store.sumsOf(y);
    }
    pass(windows.row(row), size.width, mask.width, step);
  }
}

RowPass<f32> singlePass(Size size, Size mask) {
  constexpr Index narrowestForQuads = 5;
  if (mask.width == 1) return passOverRow<oneWide>;
  if (size.width < narrowestForQuads || size.height == 1 || mask.height == 1) {
    return passOverRow<RunningRule{}>;
  }
  switch (mask.width) {
    case 3: return passOverRow<threeWide>;
    case 5: return passOverRow<fiveWide>;
    case 7: return passOverRow<sevenWide>;
  }
  switch (mask.width % 4) {
    case 0: return passOverRow<quadsWide>;
    case 1: return passOverRow<quadsAndOneWide>;
    case 2: return passOverRow<quadsAndTwoWide>;
    default: return passOverRow<quadsAndThreeWide>;
  }
}

RowPass<f64> doublePass(Size mask) {
  if (mask.height == 1 || mask.width <= 2) return passOverRow<RunningRule{}>;
  if (mask.width == 3) return passOverRow<threeWide>;
  if (mask.width == 5) return passOverRow<quadAndOneWide>;
  return passOverRow<paired>;
}

/// The widths with rules of their own divide twice.
f64 doubleScale(Size mask) {
  const f64 width = f64(mask.width), height = f64(mask.height);
  return mask.width == 3 || mask.width == 5 ? 1 / width / height : 1 / (height * width);
}

}  // namespace

void sumRowsFirst(Source<f32> windows, Image<f32> dst, Size size, const Plan& plan,
                  Scratch scratch) {
  const Size mask = plan.mask;
  const bool inPlace = scratch.heldRows != nullptr;
  if (plan.area() == 1) {
    if (!inPlace) copyPixels<C1>(windows, dst, size);
    return;
  }

  const RowPass<f32> pass = singlePass(size, mask);
  const f32 scale =
      plan.method.finish == Finish::sum ? 1 : 1 / (f32(mask.height) * f32(mask.width));
  if (!inPlace) {
    return filterPiece(windows, dst, size, mask, pass, scale, storeInDestination(dst, size.height));
  }

  f32* const spareRow = reinterpret_cast<f32*>(scratch.columnSums);
  if (mask.height > 1) {
    const Image<f32> ring = {reinterpret_cast<f32*>(scratch.heldRows), size.width * bytesOf<f32>};
    return filterPiece(windows, dst, size, mask, pass, scale, {spareRow, ring, mask.height});
  }
  // Each row of results replaces the very row that it is made of.
  for (Index y = 0; y < size.height; ++y) {
    pass(windows.row(y), size.width, mask.width, {.out = spareRow, .scale = scale});
    copyElements(spareRow, dst.row(y), size.width);
  }
}

void meanRowsFirst(Source<f64> windows, Image<f64> dst, Size size, Size mask) {
  filterPiece(windows, dst, size, mask, doublePass(mask), doubleScale(mask),
              storeInDestination(dst, size.height));
}

}  // namespace zub::box
