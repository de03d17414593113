// A row of sums down the columns of an image: formed once, then moved down a row at a time.
//
// Float sums touch exactly `count` elements, since they may lie in the caller's image. Integer sums
// lie in the work buffer, are rounded up to whole vectors, and may wrap.
#pragma once

#include "core/simd.hpp"
#include "filter/box/method.hpp"
#include "filter/box/sum_orders.hpp"

namespace zub::box {

template <class Sum, class Count>
ZUB_INLINE auto sumsTouched(Count count) {
  if constexpr (isFloat<Sum>)
    return count;
  else
    return Whole{};
}

template <class Sum, class Term>
Vec<Sum> sumDownColumn(ColumnStart order, Index rows, Term term) {
  if constexpr (isFloat<Sum>) {
    if (order == ColumnStart::eights) return sumByEights(rows, term);
    if (order == ColumnStart::fours) {
      return addUpwards(sumOfFours(rows, term), rows / 4 * 4, rows, term);
    }
  }
  return sumInOrder(rows, term);
}

/// Sums the first `rows` rows, with `bias` added to every element.
template <class Sum, class T>
[[gnu::noinline]] void startColumnSums(Source<T> src, Index rows, Index count, ColumnStart order,
                                       Sum bias, Sum* sums) {
  forEachGroup<lanesOf<Sum>>(count, [&](Index x, auto part) {
    const auto term = [&](Index y) { return loadAs<Sum>(src.row(y) + x, part) + splat<Sum>(bias); };
    store(sums + x, sumDownColumn<Sum>(order, rows, term), sumsTouched<Sum>(part));
  });
}

/// entering - leaving, which is exact for integer sources.
template <class Sum, class T, class Count = Whole>
ZUB_INLINE Vec<Sum> columnChange(const T* entering, const T* leaving, Count count = {}) {
  if constexpr (isFloat<Sum> && !isFloat<T>)
    return toFloat(columnChange<s32>(entering, leaving, count));
  else
    return loadAs<Sum>(entering, count) - loadAs<Sum>(leaving, count);
}

/// to = from + (entering - leaving), where the two rows of sums may be one.
template <class Sum, class T>
[[gnu::noinline]] void moveColumnSums(const T* entering, const T* leaving, Index count,
                                      const Sum* from, Sum* to) {
  forEachGroup<lanesOf<Sum>>(count, [&](Index x, auto part) {
    const Vec<Sum> change = columnChange<Sum>(entering + x, leaving + x, part);
    const auto touched = sumsTouched<Sum>(part);
    store(to + x, load(from + x, touched) + change, touched);
  });
}

/// The same for a few whole vectors of sums, where they lie.
template <int vectors, class Sum, class T>
ZUB_INLINE void moveColumnGroup(const T* entering, const T* leaving, Sum* sums) {
  Vecs<Sum, vectors> moved = loadVecs<vectors>(sums);
  if constexpr (isOneOf<Sum, u16> && vectors == 2) {
    // Multiplying byte pairs by 1 and -1 widens and subtracts at once.
    const Vec<s8> plusMinus = bitCast<s8>(splat<u16>(0xFF01));
    const auto pairs = interleave(Vecs<u8, 2>{load(entering), load(leaving)});
    unrolled<vectors>([&](int i) { moved[i] += Vec<u16>(_mm_maddubs_epi16(pairs[i], plusMinus)); });
  } else {
    unrolled<vectors>([&](int i) {
      moved[i] += columnChange<Sum>(entering + i * lanesOf<Sum>, leaving + i * lanesOf<Sum>);
    });
  }
  store(sums, moved);
}

}  // namespace zub::box
