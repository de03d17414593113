// The median of large one-channel 8u masks by a histogram for each column: a column's histogram
// moves down a row by two counts, and the window's moves right by adding the entering column and
// subtracting the leaving one, so that the cost of a pixel does not grow with the mask.
#pragma once

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/simd.hpp"

namespace zub::rank {

/// While neither side of the mask is longer, every count of a column (at most 15) and of a window
/// (at most 225) fits a byte, and so does every sum of counts that the search forms.
inline constexpr Index longestByteCountedSide = 15;

/// Columns of output that one stripe serves. The coarse counts of its columns live on the stack.
inline constexpr Index stripeOutputs = 256;

/// A histogram of 256 values is 16 runs of 16 counts: `runs` of them hold one count a value, and
/// the coarse histogram one count a run.
inline constexpr int runs = 16, runLength = 16;

/// Each lane holds the sum of itself and the lanes below it.
ZUB_INLINE Vec<u8> runningSums(Vec<u8> v) {
  v += slide<lanesOf<u8> - 1>(zeros<u8>(), v);
  v += slide<lanesOf<u8> - 2>(zeros<u8>(), v);
  v += slide<lanesOf<u8> - 4>(zeros<u8>(), v);
  v += slide<lanesOf<u8> - 8>(zeros<u8>(), v);
  return v;
}

/// The first lane whose running sum exceeds `rank`; there is one.
ZUB_INLINE int firstAbove(Vec<u8> sums, Index rank) {
  return std::countr_zero(u32(laneBits(greaterOrEqual(sums, splat<u8>(u8(rank + 1))))));
}

/// The histograms of the columns of a stripe: `fine` one count a value and `coarse` one count a
/// run, `histogram` and `runs` bytes apart.
struct StripeColumns {
  static constexpr Index histogram = runs * runLength;
  u8* fine;
  u8* coarse;
};

/// The window of one output of a row, which moves right along it. Its coarse counts are always
/// those of its columns; a run of its fine counts is brought up to date only when the median falls
/// into it, from where it was last used.
class WindowHistogram {
 public:
  WindowHistogram(StripeColumns columns, Index width, Index rank, Index at)
      : columns_(columns), width_(width), rank_(rank), at_(at) {
    for (Index j = at; j < at + width; ++j) coarse_ += load(columns.coarse + j * runs);
    std::fill_n(validAt_, runs, at - width - 1);  // Too far back to be brought up to date.
  }

  /// The median of the window, which then moves one column right.
  ZUB_INLINE u8 medianThenMove() {
    const Vec<u8> sums = runningSums(coarse_);
    const int run = firstAbove(sums, rank_);
    // The counts of the runs below, in every lane; an index of 0xFF gives 0.
    const Vec<u8> below = shuffleBytes(sums, splat<u8>(u8(run - 1)));
    const Vec<u8> counts = fineRun(run);
    const int value = run * runLength + firstAbove(runningSums(counts) + below, rank_);
    const Index leaving = at_, entering = at_ + width_;
    coarse_ += load(columns_.coarse + entering * runs) - load(columns_.coarse + leaving * runs);
    ++at_;
    return u8(value);
  }

 private:
  ZUB_INLINE Vec<u8> fineRun(int run) {
    constexpr Index histogram = StripeColumns::histogram;
    const u8* const column = columns_.fine + run * runLength;
    const auto step = [&](Index from) __attribute__((always_inline)) {
      return load(column + (from + width_) * histogram) - load(column + from * histogram);
    };
    Vec<u8> counts;
    const Index from = validAt_[run];
    if (from == at_ - 1) [[likely]] {
      counts = load(fineRuns_[run]) + step(from);
    } else if (at_ - from < width_) {
      counts = load(fineRuns_[run]);
      for (Index j = from; j < at_; ++j) counts += step(j);
    } else {
      counts = zeros<u8>();
      for (Index j = at_; j < at_ + width_; ++j) counts += load(column + j * histogram);
    }
    store(fineRuns_[run], counts);
    validAt_[run] = at_;
    return counts;
  }

  StripeColumns columns_;
  Index width_, rank_, at_;
  Vec<u8> coarse_ = zeros<u8>();
  alignas(16) u8 fineRuns_[runs][runLength];
  Index validAt_[runs];
};

/// `windows` is the top left pixel of the first window; `scratch` holds (width + mask width - 1)
/// histograms of 256 bytes, at any address. Both sides of the mask are at most
/// longestByteCountedSide.
inline void medianByColumnHistograms(Source<u8> windows, Image<u8> dst, Size size, Size mask,
                                     u8* scratch) {
  constexpr Index histogram = StripeColumns::histogram;
  const Index kw = mask.width, kh = mask.height, rank = kw * kh / 2;
  alignas(16) u8 coarse[(stripeOutputs + longestByteCountedSide) * runs];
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
      WindowHistogram left(stripe, kw, rank, 0), right(stripe, kw, rank, half);
      u8* const out = dst.row(y) + first;
      for (Index x = 0; x < half; ++x) {
        out[x] = left.medianThenMove();
        out[half + x] = right.medianThenMove();
      }
      if (outputs % 2) out[outputs - 1] = right.medianThenMove();
    }
  }
}

}  // namespace zub::rank
