// The median of large one-channel 8u masks by a histogram for each column: a column's histogram
// moves down a row by two counts, and the window's moves right by adding the entering column and
// subtracting the leaving one, so that the cost of a pixel does not grow with the mask.
#pragma once

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/simd.hpp"

namespace zub::rank {

/// The longest side of a mask whose windows these histograms serve. A column then holds at most
/// 255 values, so its counts are bytes.
inline constexpr Index longestCountedSide = 255;

/// While neither side is longer, a window holds at most 225 values, and its counts are bytes too.
inline constexpr Index longestByteCountedSide = 15;

/// Columns of output that one stripe serves. The coarse counts of its columns live on the stack.
inline constexpr Index stripeOutputs = 256;

/// A histogram of 256 values is 16 runs of 16 counts: `runs` of them hold one count a value, and
/// the coarse histogram one count a run.
inline constexpr int runs = 16, runLength = 16;

/// Sixteen counts of a window, as `Count`, in one vector of bytes or two of 16-bit lanes. Counts
/// and their sums stay below the type's range, so wrapping additions and subtractions are exact.
template <class Count>
struct Counts {
  static constexpr int parts = sizeof(Count);
  Vec<Count> part[parts];

  ZUB_INLINE static Counts zero() {
    Counts c;
    for (Vec<Count>& p : c.part) p = zeros<Count>();
    return c;
  }

  /// Sixteen byte counts of a column.
  ZUB_INLINE static Counts of(const u8* bytes) {
    const Vec<u8> v = load(bytes);
    if constexpr (parts == 1) {
      return {{v}};
    } else {
      return {{bitCast<Count>(zipLow(v, zeros<u8>())), bitCast<Count>(zipHigh(v, zeros<u8>()))}};
    }
  }

  ZUB_INLINE Counts operator+(Counts other) const {
    for (int p = 0; p < parts; ++p) other.part[p] = part[p] + other.part[p];
    return other;
  }
  ZUB_INLINE Counts operator-(Counts other) const {
    for (int p = 0; p < parts; ++p) other.part[p] = part[p] - other.part[p];
    return other;
  }

  /// Each count replaced by the sum of itself and the counts before it.
  ZUB_INLINE Counts runningSums() const {
    constexpr int lanes = lanesOf<Count>;
    Counts sums = *this;
    for (Vec<Count>& p : sums.part) {
      unrolled<std::countr_zero(u32{lanes})>(
          [&](auto round) { p += slide<lanes - (1 << round)>(zeros<Count>(), p); });
    }
    if constexpr (parts == 2) {
      const Vec<u8> lastLane =
          vecOf<u8>(14, 15, 14, 15, 14, 15, 14, 15, 14, 15, 14, 15, 14, 15, 14, 15);
      sums.part[1] += shuffleBytes(sums.part[0], lastLane);
    }
    return sums;
  }

  /// The first count, of running sums, that exceeds `rank`; there is one.
  ZUB_INLINE int firstAbove(Index rank) const {
    const Vec<Count> least = splat<Count>(Count(rank + 1));
    u32 bits = 0;
    for (int p = 0; p < parts; ++p) {
      bits |= u32(laneBits(greaterOrEqual(part[p], least))) << (p * lanesOf<Count>);
    }
    return std::countr_zero(bits);
  }

  /// Of running sums: the sum before count `index` in every lane, 0 before the first.
  ZUB_INLINE Counts before(int index) const {
    if constexpr (parts == 1) {
      // An index of 0xFF gives 0.
      return {{shuffleBytes(part[0], splat<u8>(u8(index - 1)))}};
    } else {
      alignas(16) Count sums[runLength];
      store(sums, part[0]);
      store(sums + lanesOf<Count>, part[1]);
      const Count sum = index > 0 ? sums[index - 1] : 0;
      return {{splat<Count>(sum), splat<Count>(sum)}};
    }
  }
};

/// The histograms of the columns of a stripe, in byte counts: `fine` one count a value and
/// `coarse` one count a run, `histogram` and `runs` bytes apart.
struct StripeColumns {
  static constexpr Index histogram = runs * runLength;
  u8* fine;
  u8* coarse;
};

/// The window of one output of a row, which moves right along it. Its coarse counts are always
/// those of its columns; a run of its fine counts is brought up to date only when the median falls
/// into it, from where it was last used.
template <class Count>
class WindowHistogram {
 public:
  WindowHistogram(StripeColumns columns, Index width, Index rank, Index at)
      : columns_(columns), width_(width), rank_(rank), at_(at) {
    for (Index j = at; j < at + width; ++j) coarse_ = coarse_ + coarseOf(j);
    std::fill_n(validAt_, runs, at - width - 1);  // Too far back to be brought up to date.
  }

  /// The median of the window, which then moves one column right.
  ZUB_INLINE u8 medianThenMove() {
    const Counts<Count> sums = coarse_.runningSums();
    const int run = sums.firstAbove(rank_);
    const Counts<Count> counts = fineRun(run);
    const int value = run * runLength + (counts.runningSums() + sums.before(run)).firstAbove(rank_);
    coarse_ = coarse_ + (coarseOf(at_ + width_) - coarseOf(at_));
    ++at_;
    return u8(value);
  }

 private:
  ZUB_INLINE Counts<Count> coarseOf(Index column) const {
    return Counts<Count>::of(columns_.coarse + column * runs);
  }

  ZUB_INLINE Counts<Count> fineRun(int run) {
    constexpr Index histogram = StripeColumns::histogram;
    const u8* const column = columns_.fine + run * runLength;
    const auto at = [&](Index j) __attribute__((always_inline)) {
      return Counts<Count>::of(column + j * histogram);
    };
    Counts<Count> counts;
    const Index from = validAt_[run];
    if (from == at_ - 1) [[likely]] {
      counts = fineRuns_[run] + (at(from + width_) - at(from));
    } else if (at_ - from < width_) {
      counts = fineRuns_[run];
      for (Index j = from; j < at_; ++j) counts = counts + (at(j + width_) - at(j));
    } else {
      counts = Counts<Count>::zero();
      for (Index j = at_; j < at_ + width_; ++j) counts = counts + at(j);
    }
    fineRuns_[run] = counts;
    validAt_[run] = at_;
    return counts;
  }

  StripeColumns columns_;
  Index width_, rank_, at_;
  Counts<Count> coarse_ = Counts<Count>::zero();
  Counts<Count> fineRuns_[runs];
  Index validAt_[runs];
};

/// `windows` is the top left pixel of the first window; `scratch` holds (width + mask width)
/// histograms of 256 bytes, at any address. Neither side of the mask is longer than
/// longestCountedSide.
template <class Count>
void medianByColumnHistograms(Source<u8> windows, Image<u8> dst, Size size, Size mask,
                              u8* scratch) {
  constexpr Index histogram = StripeColumns::histogram;
  constexpr Index longestSide = isOneOf<Count, u8> ? longestByteCountedSide : longestCountedSide;
  const Index kw = mask.width, kh = mask.height, rank = kw * kh / 2;
  alignas(16) u8 coarse[(stripeOutputs + longestSide) * runs];
  const StripeColumns stripe = {scratch, coarse};

  for (Index first = 0; first < size.width; first += stripeOutputs) {
    const Index outputs = std::min(stripeOutputs, size.width - first);
    // One column more than the windows cover, which stays empty, so that the last window may move.
    const Index columns = outputs + kw;
    const auto count = [&](Index row, Index j, u8 by) __attribute__((always_inline)) {
      const u8 value = windows.row(row)[first + j];
      stripe.fine[j * histogram + value] += by;
      stripe.coarse[j * runs + value / runLength] += by;
    };
    std::memset(stripe.fine, 0, size_t(columns * histogram));
    std::memset(stripe.coarse, 0, size_t(columns * runs));
    for (Index r = 0; r < kh; ++r) {
      for (Index j = 0; j + 1 < columns; ++j) count(r, j, 1);
    }

    for (Index y = 0; y < size.height; ++y) {
      if (y > 0) {
        for (Index j = 0; j + 1 < columns; ++j) {
          count(y - 1, j, u8(-1));
          count(y - 1 + kh, j, 1);
        }
      }
      // Two halves of the row at once, whose searches do not wait for each other.
      const Index half = outputs / 2;
      WindowHistogram<Count> left(stripe, kw, rank, 0), right(stripe, kw, rank, half);
      u8* const out = dst.row(y) + first;
      for (Index x = 0; x < half; ++x) {
        out[x] = left.medianThenMove();
        out[half + x] = right.medianThenMove();
      }
      if (outputs % 2) out[outputs - 1] = right.medianThenMove();
    }
  }
}

/// Calls medianByColumnHistograms() with the narrowest counts that suit the mask, and returns
/// whether it did.
inline bool medianByNarrowestColumnHistograms(Source<u8> windows, Image<u8> dst, Size size,
                                              Size mask, u8* scratch) {
  const Index longer = std::max(mask.width, mask.height);
  if (longer <= longestByteCountedSide) {
    medianByColumnHistograms<u8>(windows, dst, size, mask, scratch);
  } else if (longer <= longestCountedSide) {
    medianByColumnHistograms<u16>(windows, dst, size, mask, scratch);
  } else {
    return false;
  }
  return true;
}

}  // namespace zub::rank
