// The orders in which term(0) to term(count - 1) are added. Terms are scalars or vectors.
#pragma once

#include "core/element.hpp"

namespace zub::box {

/// Whole numbers up to this are exact in a float, so that no order shows in their sums.
inline constexpr Index exactFloatLimit = Index{1} << 24;

template <class Term>
using SumOf = std::invoke_result_t<Term, Index>;

template <class Term>
SumOf<Term> addUpwards(SumOf<Term> sum, Index first, Index end, Term term) {
  for (Index i = first; i < end; ++i) sum += term(i);
  return sum;
}

template <class Term>
SumOf<Term> addDownwards(SumOf<Term> sum, Index first, Index end, Term term) {
  for (Index i = end - 1; i >= first; --i) sum += term(i);
  return sum;
}

template <class Term>
SumOf<Term> sumInOrder(Index count, Term term) {
  return addUpwards({}, 0, count, term);
}

/// The terms of the whole groups of four; the caller adds the rest.
template <class Term>
SumOf<Term> sumOfFours(Index count, Term term) {
  SumOf<Term> sum{};
  for (Index i = 0; i + 4 <= count; i += 4) {
    sum = term(i + 3) + ((term(i + 1) + term(i + 2)) + (sum + term(i)));
  }
  return sum;
}

/// The terms that groups of four leave over, last first.
template <class Term>
SumOf<Term> addRestOfFours(SumOf<Term> sum, Index count, Term term) {
  return addDownwards(sum, count / 4 * 4, count, term);
}

template <class Term>
SumOf<Term> sumByFours(Index count, Term term) {
  return addRestOfFours(sumOfFours(count, term), count, term);
}

template <class Term>
SumOf<Term> sumByEights(Index count, Term term) {
  SumOf<Term> sum{};
  Index i = 0;
  for (; i + 8 <= count; i += 8) {
    const auto side = ((term(i + 1) + term(i + 2)) + term(i + 4)) + term(i + 6);
    sum = ((((sum + term(i)) + term(i + 3)) + term(i + 5)) + term(i + 7)) + side;
  }
  return addDownwards(sum, i, count, term);
}

/// Six or twelve chains that take the terms in turn, and are then added as three rows of lanes.
template <int chains, class Term>
SumOf<Term> sumByChains(Index count, Term term) {
  static_assert(chains == 6 || chains == 12);
  constexpr int lanes = chains / 3;
  const Index chained = count / chains * chains;

  SumOf<Term> chain[chains] = {};
  for (Index i = 0; i < chained; ++i) chain[i % chains] += term(i);

  const auto laneSum = [&](int l) { return (chain[l] + chain[lanes + l]) + chain[2 * lanes + l]; };
  if constexpr (lanes == 2) {
    return addUpwards(laneSum(0) + laneSum(1), chained, count, term);
  } else {
    return addUpwards((laneSum(0) + laneSum(2)) + (laneSum(1) + laneSum(3)), chained, count, term);
  }
}

}  // namespace zub::box
