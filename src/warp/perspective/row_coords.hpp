// The source positions of a perspective map along the rows of a tile: a row generator that shares
// its divisions between pixels, and the row walker's coordinate source built on it.
#pragma once

#include "warp/affine/walker.hpp"

namespace zub::warp {

/// Two doubles at a 16-byte boundary: lane 0 belongs to the source row, lane 1 to the column.
struct alignas(16) LanePair {
  f64 lane[2];
};

/// Writes the source positions of columns x0 to x1 of one row, the row of column x0 + k to
/// `rows[k]` and its column to `columns[k]` (both arrays 16-byte aligned), and nothing else;
/// nothing at all when x1 < x0. `numBase` holds the two numerators at column 0, `denBase` the
/// denominators at columns 0 and 1; the steps are their changes from one column to the next. Each
/// position is a numerator times a reciprocal of its denominator:
///
/// - the first four pixels of a run of five or more take their reciprocals from two divisions of
///   a pair each;
/// - from the fifth pixel on, blocks of four share one division of a pair, 1 / (d(x) d(x + 2)) in
///   lanes x and x + 1, times d(x + 2) or d(x) (so a position may differ from the plain quotient in
///   its last bit) until at most four pixels are left;
/// - those go in pairs, one division of a pair each, and a last odd one by a scalar division.
///
/// Numerators and denominators are running sums started at x0, advanced by four or two steps per
/// block or pair. A pixel's position thus depends on where its run starts.
void perspectiveRowCoords(s32 x0, s32 x1, const LanePair& numBase, const LanePair& numStep,
                          const LanePair& denBase, const LanePair& denStep, f64* rows,
                          f64* columns);

/// The row walker's coordinate source for a perspective map: each row's span is generated once
/// into the work buffer, as a plane of rows and a plane of columns (8 bytes a column and four spare
/// positions each, set to zero once a call), and its runs read their positions from there. A run's
/// bias is added to each position after the division. The row terms start at the walker's first row
/// and advance by one addition a row.
class PerspectiveRows {
 public:
  PerspectiveRows(const TileJob& job, Index firstRow, f64 bias);

  void startRow(Index) {}
  void startSpan(Span span) {
    first_ = span.first;
    perspectiveRowCoords(span.first, span.last, numBase_, numStep_, denBase_, denStep_, rows_,
                         columns_);
  }
  void endRow() {
    for (int i = 0; i < 2; ++i) {
      numBase_.lane[i] += numRowStep_.lane[i];
      denBase_.lane[i] += denRowStep_;
    }
  }

  template <int chains>
  class Run;

  /// The chain count and where the chains start are the affine sums' business; positions here
  /// come from the row's table.
  template <int chains, FourthChain = FourthChain::fromFirst>
  Run<chains> run(Index x0) const {
    return Run<chains>(rows_ + (x0 - first_), columns_ + (x0 - first_), bias_);
  }

  /// The positions of a run in chunks of four; the chain count of the sampler plays no part.
  template <int chains>
  class Run {
   public:
    Run(const f64* rows, const f64* columns, f64 bias)
        : rows_(rows), columns_(columns), bias_(_mm_set1_pd(bias)), biased_(bias != 0) {}

    ZUB_INLINE Chunk next() {
      Chunk chunk = read(4);
      rows_ += 4;
      columns_ += 4;
      opens_ = false;
      return chunk;
    }

    /// The last one to three; the positions beyond them lie in the planes' spare room.
    ZUB_INLINE Chunk last(int count) { return read(count); }

   private:
    ZUB_INLINE Chunk read(int count) const {
      Chunk chunk;
      chunk.count = count;
      chunk.opensRun = opens_;
      for (int i = 0; i < 2; ++i) {
        chunk.y[i] = _mm_loadu_pd(rows_ + 2 * i);
        chunk.x[i] = _mm_loadu_pd(columns_ + 2 * i);
        if (biased_) {
          chunk.y[i] = _mm_add_pd(chunk.y[i], bias_);
          chunk.x[i] = _mm_add_pd(chunk.x[i], bias_);
        }
      }
      return chunk;
    }

    const f64* rows_;
    const f64* columns_;
    __m128d bias_;
    bool biased_;
    bool opens_ = true;
  };

 private:
  /// The doubles of one plane: the columns rounded up to even, and four spare.
  static Index planeOf(Index columns) { return (columns + 1) / 2 * 2 + 4; }

  f64* rows_;
  f64* columns_;
  Index first_ = 0;
  f64 bias_;
  LanePair numBase_, numStep_, denBase_, denStep_, numRowStep_;
  f64 denRowStep_;
};

}  // namespace zub::warp
