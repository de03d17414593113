// The one row walker of the warps: it takes the rows of a tile one by one, cuts each into runs
// of pixels, finds the source position of every pixel of a run and hands the positions, four
// pixels at a time, to a sampler that reads the source and writes the pixels.
//
// Three policies make a kernel of it:
//
// - The walk (`Walk`) says which rows and columns are written and which of them are edge pixels,
//   from the regions of the warp record. It stands for the border: in memory and transparent
//   write the inner region only, replicate writes the whole tile, constant (and the cubic
//   transparent border) write the outer region.
// - The coordinate source (`AffineSums` here) gives the source position of the first pixel of a
//   run and steps along the run. Positions are restarted by a product at the first pixel of every
//   run and then carried as running sums.
// - The sampler computes the pixels from their positions. It is a class with
//
//     static constexpr int innerChains;  // running sums along an inner run: 1, 2 or 4
//     static constexpr int edgeChains;   // the same along an edge run
//     static constexpr f64 runBias;      // added once to the first position of every run
//     static constexpr FourthChain fourthChain;  // optional: where a fourth chain starts
//     void inner(const Chunk& chunk, u8* row, Index x) const;
//     void edge(const Chunk& chunk, u8* row, Index x) const;
//
//   Each call gets the positions of the pixels x .. x + chunk.count - 1 of one row, where `row`
//   is the address of column 0 of that row in the whole destination (so pixel x lies at
//   row + x * pixelBytes), and writes exactly those pixels. `inner` serves the pixels of the
//   inner region, whose whole footprint lies in the source as far as the record's region says;
//   `edge` the others, which follow the border's rule: clamped indices, border-valued taps or
//   taps kept within the readable rectangle. A sampler first turns the four positions into
//   offsets and fractions in a small array on the stack, then gathers and blends; it knows its
//   element type, channel count and border rule, and reads the source and the border value from
//   its own members. It must not read the source for lanes past chunk.count.
//
//   A sampler may also take a whole inner run, with
//
//     template <class Run> void innerRun(Run& run, u8* row, Index first, Index last) const;
//
//   which draws the run's chunks itself, in the walker's order: next() while four or more
//   pixels are left, then last() with the rest.
//
// A perspective coordinate source adds another class with the same members as `AffineSums`. It
// is told each row's span (the columns that the row's runs cover, together) before the runs.
#pragma once

#include "core/simd.hpp"
#include "warp/affine/tile.hpp"

namespace zub::warp {

/// Source positions of up to four consecutive pixels of a run: pixels 0 and 1 in the lanes of
/// x[0] and y[0], pixels 2 and 3 in those of x[1] and y[1]. Lanes past `count` hold positions that
/// a sampler may compute with but must not read the source at.
struct Chunk {
  Vec<f64> x[2], y[2];
  int count;      ///< 1 to 4
  bool opensRun;  ///< The first chunk of its run.

  f64 xAt(int i) const { return lane(x[i >> 1], i & 1); }
  f64 yAt(int i) const { return lane(y[i >> 1], i & 1); }

 private:
  static f64 lane(Vec<f64> v, int i) {
    return i ? _mm_cvtsd_f64(_mm_unpackhi_pd(v, v)) : _mm_cvtsd_f64(v);
  }
};

/// Where the fourth of four chains starts: pixel 0 plus 3c (c + 2c), or pixel 1 plus 2c. The
/// nearest warps take the first, the linear ones the second.
enum class FourthChain { fromFirst, fromSecond };

template <class Sampler>
inline constexpr FourthChain fourthChainOf = [] {
  if constexpr (requires { Sampler::fourthChain; })
    return Sampler::fourthChain;
  else
    return FourthChain::fromFirst;
}();

/// How the start of a row is found: carried (c1 y + c2 and c4 y + c5 for the first row, then c1
/// and c4 added after every row, written or not) or recomputed for every row.
enum class RowStart { carried, recomputed };

/// The positions of an affine map as running double sums, in runs of one, two or four chains. A
/// run starting at column x0 begins at (c0 x0 + row start) + bias, one product and two additions
/// per coordinate. With one chain every pixel is the one before plus c. With two, pixel 1 is
/// c + pixel 0, and each chain advances by 2c. With four, pixels 1 to 3 are c, 2c (c + c) and 3c
/// (c + 2c) plus pixel 0, or pixel 3 is 2c plus pixel 1, each chain advancing by 4c (2c + 2c), and
/// a run's last one to three pixels go on in pairs from the first two chains by 2c.
template <RowStart rowStart = RowStart::carried>
class AffineSums {
 public:
  template <int chains, FourthChain fourth = FourthChain::fromFirst>
  class Run;

  AffineSums(const f64* c, Index firstRow, f64 bias)
      : c0_(c[0]), c1_(c[1]), c2_(c[2]), c3_(c[3]), c4_(c[4]), c5_(c[5]), bias_(bias) {
    startRow(firstRow);
  }
  AffineSums(const TileJob& job, Index firstRow, f64 bias)
      : AffineSums(job.coeffs, firstRow, bias) {}

  /// Called with each row before its runs, in order, and once with the first row by the
  /// constructor.
  void startRow(Index y) {
    if (rowStart == RowStart::carried && started_) return;
    started_ = true;
    const f64 fy = f64(y);
    rowX_ = c1_ * fy + c2_;
    rowY_ = c4_ * fy + c5_;
  }

  /// Called with the columns of each row that its runs cover, after startRow; empty for none.
  void startSpan(Span) {}

  /// Called after each row.
  void endRow() {
    if constexpr (rowStart == RowStart::carried) {
      rowX_ += c1_;
      rowY_ += c4_;
    }
  }

  template <int chains, FourthChain fourth = FourthChain::fromFirst>
  Run<chains, fourth> run(Index x0) const {
    return Run<chains, fourth>(*this, x0);
  }

  template <int chains, FourthChain fourth>
  class Run {
    static_assert(chains == 1 || chains == 2 || chains == 4);

   public:
    Run(const AffineSums& m, Index x0) {
      const f64 fx = f64(x0);
      const f64 px = (m.c0_ * fx + m.rowX_) + m.bias_;
      const f64 py = (m.c3_ * fx + m.rowY_) + m.bias_;
      if constexpr (chains == 1) {
        sx_ = px;
        sy_ = py;
        cx_ = m.c0_;
        cy_ = m.c3_;
      } else {
        const __m128d c = _mm_set_pd(m.c0_, 0.0), cy = _mm_set_pd(m.c3_, 0.0);
        // Lane 1 is c + lane 0; the addition of 0 leaves lane 0 as it is.
        x_[0] = _mm_add_pd(c, _mm_set1_pd(px));
        y_[0] = _mm_add_pd(cy, _mm_set1_pd(py));
        const __m128d cx1 = _mm_set1_pd(m.c0_), cy1 = _mm_set1_pd(m.c3_);
        step2x_ = _mm_add_pd(cx1, cx1);
        step2y_ = _mm_add_pd(cy1, cy1);
        if constexpr (chains == 4 && fourth == FourthChain::fromSecond) {
          // Lanes 2 and 3 are pixels 0 and 1 plus 2c.
          x_[1] = _mm_add_pd(x_[0], step2x_);
          y_[1] = _mm_add_pd(y_[0], step2y_);
          step4x_ = _mm_add_pd(step2x_, step2x_);
          step4y_ = _mm_add_pd(step2y_, step2y_);
        } else if constexpr (chains == 4) {
          // Lanes 2 and 3 are 2c and 3c = c + 2c, plus pixel 0.
          const __m128d twoThree = _mm_add_pd(_mm_set_pd(m.c0_, 0.0), step2x_);
          const __m128d twoThreeY = _mm_add_pd(_mm_set_pd(m.c3_, 0.0), step2y_);
          x_[1] = _mm_add_pd(twoThree, _mm_set1_pd(px));
          y_[1] = _mm_add_pd(twoThreeY, _mm_set1_pd(py));
          step4x_ = _mm_add_pd(step2x_, step2x_);
          step4y_ = _mm_add_pd(step2y_, step2y_);
        }
      }
    }

    /// The next four pixels of the run.
    ZUB_INLINE Chunk next() {
      Chunk chunk;
      chunk.count = 4;
      chunk.opensRun = opens_;
      opens_ = false;
      if constexpr (chains == 1) {
        fillOneByOne(chunk);
      } else if constexpr (chains == 2) {
        chunk.x[0] = x_[0];
        chunk.y[0] = y_[0];
        chunk.x[1] = _mm_add_pd(x_[0], step2x_);
        chunk.y[1] = _mm_add_pd(y_[0], step2y_);
        x_[0] = _mm_add_pd(chunk.x[1], step2x_);
        y_[0] = _mm_add_pd(chunk.y[1], step2y_);
      } else {
        chunk.x[0] = x_[0];
        chunk.y[0] = y_[0];
        chunk.x[1] = x_[1];
        chunk.y[1] = y_[1];
        x_[0] = _mm_add_pd(x_[0], step4x_);
        y_[0] = _mm_add_pd(y_[0], step4y_);
        x_[1] = _mm_add_pd(x_[1], step4x_);
        y_[1] = _mm_add_pd(y_[1], step4y_);
      }
      return chunk;
    }

    /// The run's last one to three pixels.
    ZUB_INLINE Chunk last(int count) {
      Chunk chunk;
      if constexpr (chains == 1) {
        fillOneByOne(chunk);
      } else {
        chunk.x[0] = x_[0];
        chunk.y[0] = y_[0];
        chunk.x[1] = _mm_add_pd(x_[0], step2x_);
        chunk.y[1] = _mm_add_pd(y_[0], step2y_);
      }
      chunk.count = count;
      chunk.opensRun = opens_;
      return chunk;
    }

   private:
    ZUB_INLINE void fillOneByOne(Chunk& chunk) {
      if constexpr (chains == 1) {
        f64 xs[4], ys[4];
        for (int i = 0; i < 4; ++i) {
          xs[i] = sx_;
          ys[i] = sy_;
          sx_ += cx_;
          sy_ += cy_;
        }
        chunk.x[0] = _mm_set_pd(xs[1], xs[0]);
        chunk.x[1] = _mm_set_pd(xs[3], xs[2]);
        chunk.y[0] = _mm_set_pd(ys[1], ys[0]);
        chunk.y[1] = _mm_set_pd(ys[3], ys[2]);
      }
    }

    // One chain: the next position and the steps. More: the chains' lanes and steps.
    f64 sx_ = 0, sy_ = 0, cx_ = 0, cy_ = 0;
    __m128d x_[2]{}, y_[2]{};
    __m128d step2x_{}, step2y_{}, step4x_{}, step4y_{};
    bool opens_ = true;
  };

 private:
  f64 c0_, c1_, c2_, c3_, c4_, c5_, bias_;
  f64 rowX_ = 0, rowY_ = 0;
  bool started_ = false;
};

/// Which pixels of a tile a kernel writes, and which of them are edge pixels.
enum class Walk {
  /// The inner region only (transparent border and all sides in memory).
  inner,
  /// Every pixel of the tile; those outside the inner region are edge pixels (replicate).
  tile,
  /// The outer region; its pixels outside the inner region are edge pixels (constant, and the
  /// cubic transparent border).
  outer,
};

template <class Coords, class Sampler>
ZUB_INLINE void walkRun(const Coords& coords, const Sampler& sampler, bool edge, u8* row,
                        Index first, Index last) {
  if (last < first) return;
  Index x = first;
  if (edge) {
    auto run = coords.template run<Sampler::edgeChains, fourthChainOf<Sampler>>(first);
    for (; x + 3 <= last; x += 4) sampler.edge(run.next(), row, x);
    if (x <= last) sampler.edge(run.last(int(last - x + 1)), row, x);
  } else {
    auto run = coords.template run<Sampler::innerChains, fourthChainOf<Sampler>>(first);
    if constexpr (requires { sampler.innerRun(run, row, first, last); }) {
      sampler.innerRun(run, row, first, last);
    } else {
      for (; x + 3 <= last; x += 4) sampler.inner(run.next(), row, x);
      if (x <= last) sampler.inner(run.last(int(last - x + 1)), row, x);
    }
  }
}

/// Walks the rows of a tile and returns how many pixels it wrote. Each run of a row starts its
/// positions afresh: the inner run of a row, and its edge runs left and right of it.
template <Walk walk, class Coords = AffineSums<>, class Sampler>
Index walkTile(const TileJob& job, const Sampler& sampler) {
  const Span rows = walk == Walk::inner  ? job.inner.rows
                    : walk == Walk::tile ? job.rows
                                         : job.outer.rows;
  if (rows.isEmpty()) return 0;
  Coords coords(job, rows.first, Sampler::runBias);
  const Region& table = walk == Walk::inner ? job.inner : job.outer;
  Index written = 0;
  for (Index y = rows.first; y <= rows.last; ++y) {
    coords.startRow(y);
    u8* const row = job.row(y);
    const Span extent = walk == Walk::tile
                            ? job.columns
                            : loadElement(table.columns + (y - rows.first)) & job.columns;
    coords.startSpan(extent);
    if (!extent.isEmpty()) {
      written += extent.count();
      if constexpr (walk == Walk::inner) {
        walkRun(coords, sampler, false, row, extent.first, extent.last);
      } else {
        const Span inner = job.inner.columnsOf(y) & extent;
        if (inner.isEmpty()) {
          walkRun(coords, sampler, true, row, extent.first, extent.last);
        } else {
          walkRun(coords, sampler, true, row, extent.first, inner.first - 1);
          walkRun(coords, sampler, false, row, inner.first, inner.last);
          walkRun(coords, sampler, true, row, inner.last + 1, extent.last);
        }
      }
    }
    coords.endRow();
  }
  return written;
}

}  // namespace zub::warp
