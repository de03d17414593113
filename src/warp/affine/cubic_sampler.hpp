// The two-parameter cubic at one source position: the 4 x 4 window around it, its weights and
// its sums, for each way in which a border supplies the taps that leave the source.
//
// A position is a pair of doubles in source pixels, pixel (i, j) having its centre at (i, j). The
// window of a position is the columns and rows base - 1 to base + 2 of each axis, weighted by the
// cubic at the fraction s - base. The sums and their grouping are in cubic_sums.hpp.
#pragma once

#include <algorithm>
#include <cmath>

#include "core/rounding.hpp"
#include "core/view.hpp"
#include "warp/affine/cubic_sums.hpp"
#include "warp/affine/cubic_weights.hpp"

namespace zub::warp {

/// How the taps that leave the readable rectangle are found.
enum class CubicBorder {
  inMemory,     ///< They do not: the rectangle holds every window that is asked for.
  replicate,    ///< Each tap index is clamped into the rectangle on its own.
  constant,     ///< Such a tap is the border value.
  transparent,  ///< As replicate; only the pixels that the caller asks for are written.
};

/// The source pixels that may be read: columns xLow to xHigh and rows yLow to yHigh, where a low
/// bound is -1 or 0 and a high bound is the source's last pixel or the one beyond it.
struct Readable {
  s32 xLow, xHigh, yLow, yHigh;
};

namespace cubic {

/// The tap at offset 0, and the fraction beyond it.
template <class Real>
struct Axis {
  s32 base;
  Real t;
};

/// A window that lies inside: the base by truncation, moved into low + 1 to high - 2. Where it is
/// moved, the fraction leaves [0, 1) and the polynomials are evaluated there as they stand.
template <class Real>
ZUB_INLINE Axis<Real> innerAxis(f64 s, s32 low, s32 high) {
  const s32 base = std::min(std::max(truncateToInt(s), low + 1), high - 2);
  return {base, Real(s - base)};
}

/// A window that may leave the rectangle: the base by floor or by rounding s - 0.5 to nearest, and
/// the fraction from it, in [0, 1]. The fraction is that of the position itself, however far
/// outside it lies, since it weighs the edge pixels that its taps take. Only a position beyond
/// 2^30 is first brought to that bound, where it has the same taps, so that it takes the near edge
/// whatever its magnitude and its base fits 32 bits; a NaN takes the low edge.
template <class Real, bool byFloor>
ZUB_INLINE Axis<Real> edgeAxis(f64 s) {
  constexpr f64 reach = 1 << 30;
  s = s > -reach ? s : -reach;
  s = s < reach ? s : reach;
  const s32 base = byFloor ? s32(std::floor(s)) : roundToInt(s - 0.5);
  return {base, Real(s - base)};
}

}  // namespace cubic

/// Computes and stores single pixels of a cubic warp of T images with `channels` channels.
///
/// inner() serves positions whose window the caller has found to lie inside the readable
/// rectangle; its base is clamped so that the window stays there. A position whose window does
/// not fit after all, as where a table lists the whole source while a side without a flag has no
/// pixel beyond it, or where the rectangle is narrower than four pixels, takes the edge rule.
template <class T, int channels, CubicBorder border>
class CubicSampler {
  using Real = std::conditional_t<isOneOf<T, f64>, f64, f32>;
  /// The base of an edge position: floor for a constant border, else s - 0.5 rounded to nearest,
  /// which gives an odd whole s the fraction 1 from the pixel before it.
  static constexpr bool edgeByFloor = border == CubicBorder::constant && !isOneOf<T, f64>;
  using Weights = std::conditional_t<isOneOf<T, f64>, CubicWeights64, CubicWeights>;

 public:
  /// `borderValue`, one element for each channel, is read for a constant border only.
  CubicSampler(Source<T> src, Readable readable, f64 b, f64 c, const T* borderValue = nullptr)
      : src_(src),
        readable_(readable),
        weights_(b, c),
        borderValue_(borderValue),
        fits_{f64(readable.xLow) + 1, f64(readable.xHigh) - 1, f64(readable.yLow) + 1,
              f64(readable.yHigh) - 1},
        innerLow_(
            vecOf<s32>(readable.xLow + 1, readable.xLow + 1, readable.yLow + 1, readable.yLow + 1)),
        innerHigh_(vecOf<s32>(readable.xHigh - 2, readable.xHigh - 2, readable.yHigh - 2,
                              readable.yHigh - 2)) {
    // A rectangle narrower than four pixels holds no window, and none fits.
    if (Index{readable.xHigh} - readable.xLow < 3 || Index{readable.yHigh} - readable.yLow < 3) {
      fits_ = {1, 0, 1, 0};
    }
  }

  ZUB_INLINE void inner(f64 sx, f64 sy, T* dst) const {
    if constexpr (border != CubicBorder::inMemory) {
      if (!fitsInside(sx, sy)) return edge(sx, sy, dst);
    }
    const auto x = cubic::innerAxis<Real>(sx, readable_.xLow, readable_.xHigh);
    const auto y = cubic::innerAxis<Real>(sy, readable_.yLow, readable_.yHigh);
    if constexpr (isOneOf<T, f64>) {
      const T* const corner = cornerOf(x.base, y.base);
      interpolate(
          x.t, y.t,
          [&](int r, int k) __attribute__((always_inline)) {
            return advanceBytes(corner, r * src_.step) + k * channels;
          },
          dst);
    } else {
      cubic::storeRounded<channels>(dst, inside(x.base, y.base, weights_(x.t), weights_(y.t)));
    }
  }

  /// inner() for the first `count` of two positions, 1 or 2, whose lanes give the same bases,
  /// fractions and weights as one position at a time.
  ZUB_INLINE void innerPair(Vec<f64> sx, Vec<f64> sy, int count, T* dst) const {
    static_assert(!isOneOf<T, f64>);
    const int lanes = count == 1 ? 1 : 3;
    if constexpr (border != CubicBorder::inMemory) {
      if ((_mm_movemask_pd(fitMask(sx, sy)) & lanes) != lanes) {
        inner(lane<0>(sx), lane<0>(sy), dst);
        if (count > 1) inner(lane<1>(sx), lane<1>(sy), dst + channels);
        return;
      }
    }
    // Lanes: the column bases of both, then the row bases.
    const Vec<s32> bases = min(max(truncateToInt(sx, sy), innerLow_), innerHigh_);
    const Vecs<f64, 2> whole = toDouble(bases);
    Vec<f32> w[4];
    weights_(toFloat(sx - whole[0], sy - whole[1]), w);
    const Vec<f32> first = inside(lane<0>(bases), lane<2>(bases), w[0], w[2]);
    const Vec<f32> second =
        count > 1 ? inside(lane<1>(bases), lane<3>(bases), w[1], w[3]) : zeros<f32>();
    cubic::storeRoundedPair<channels>(dst, first, second, count);
  }

  /// The windows and weights of a run of up to `capacity` inner pixels, found ahead of their sums
  /// so that the loads of a pixel wait on nothing but its entry. One channel fills four entries
  /// at a time and more channels two, so the capacity is a multiple of that.
  template <int capacity>
  struct Block {
    static_assert(capacity % (channels == 1 ? 4 : 2) == 0 && capacity <= 64);
    const T* corner[capacity];  ///< The window's top left tap.
    /// Four channels: the weights of each pixel's columns and rows. One: entry j + k holds those
    /// of tap k of pixels j to j + 3, for each multiple j of four. Three: those of each pair by
    /// tap, untransposed.
    alignas(16) f32 wx[channels == 3 ? 1 : capacity][4], wy[channels == 3 ? 1 : capacity][4];
    alignas(16) f32 taps[channels == 3 ? capacity / 2 : 1][4][4];
    u32 written;  ///< Bit p: pixels 2p and 2p + 1 are written already.
  };

  /// One channel's findPair(): the first `count` of four positions, 1 to 4, as entries j to
  /// j + 3 of a block, j a multiple of four, pixels 0 and 1 in the lanes of x[0] and y[0]. Where
  /// all of their windows fit, their corners and weights by tap are kept for sumBlock(), which
  /// sums the four at once with the pixels in lanes, so that no pixel pays for a sum across
  /// lanes; where one does not, innerPair() writes them at `dst` now, pair by pair.
  template <int capacity>
  ZUB_INLINE void findFour(const Vec<f64> (&x)[2], const Vec<f64> (&y)[2], int count,
                           Block<capacity>& block, int j, T* dst) const
      requires(channels == 1 && !isOneOf<T, f64>) {
    if constexpr (border != CubicBorder::inMemory) {
      const int lanes = (1 << count) - 1;
      const int first = _mm_movemask_pd(fitMask(x[0], y[0]));
      const int second = _mm_movemask_pd(fitMask(x[1], y[1]));
      if (((first | second << 2) & lanes) != lanes) {
        innerPair(x[0], y[0], std::min(count, 2), dst);
        if (count > 2) innerPair(x[1], y[1], count - 2, dst + 2);
        block.written |= 3u << (j / 2);
        return;
      }
    }
    // The bases, fractions and weights of each lane as innerPair() finds them.
    const Vec<s32> columns = min(max(truncateToInt(x[0], x[1]), splat<s32>(readable_.xLow + 1)),
                                 splat<s32>(readable_.xHigh - 2));
    const Vec<s32> rows = min(max(truncateToInt(y[0], y[1]), splat<s32>(readable_.yLow + 1)),
                              splat<s32>(readable_.yHigh - 2));
    const Vecs<f64, 2> wholeX = toDouble(columns), wholeY = toDouble(rows);
    const Vecs<f32, 4> wx = weights_.byTap(toFloat(x[0] - wholeX[0], x[1] - wholeX[1]));
    const Vecs<f32, 4> wy = weights_.byTap(toFloat(y[0] - wholeY[0], y[1] - wholeY[1]));
    unrolled<4>([&](auto k) __attribute__((always_inline)) {
      store(block.wx[j + k], wx[k]), store(block.wy[j + k], wy[k]);
    });
    alignas(16) s32 column[4], row[4];
    store(column, columns), store(row, rows);
    // Lanes past the count read the first pixel's window, which is there to be read.
    for (int i = 0; i < 4; ++i)
      block.corner[j + i] = i < count ? cornerOf(column[i], row[i]) : block.corner[j];
  }

  /// For three or four channels, innerPair() of the first `count` of two positions, 1 or 2, as
  /// entries j and j + 1 of a block: where both windows fit, their corners and weights are kept for
  /// sumBlock(); where one does not, innerPair() writes them at `dst` now.
  template <int capacity>
  ZUB_INLINE void findPair(Vec<f64> sx, Vec<f64> sy, int count, Block<capacity>& block, int j,
                           T* dst) const {
    static_assert(!isOneOf<T, f64> && channels > 1);
    if constexpr (border != CubicBorder::inMemory) {
      const int lanes = count == 1 ? 1 : 3;
      if ((_mm_movemask_pd(fitMask(sx, sy)) & lanes) != lanes) {
        innerPair(sx, sy, count, dst);
        block.written |= 1u << (j / 2);
        return;
      }
    }
    const Vec<s32> bases = min(max(truncateToInt(sx, sy), innerLow_), innerHigh_);
    const Vecs<f64, 2> whole = toDouble(bases);
    const Vec<f32> fractions = toFloat(sx - whole[0], sy - whole[1]);
    block.corner[j] = cornerOf(lane<0>(bases), lane<2>(bases));
    if (count > 1) block.corner[j + 1] = cornerOf(lane<1>(bases), lane<3>(bases));
    if constexpr (channels == 3) {
      const Vecs<f32, 4> taps = weights_.byTap(fractions);
      unrolled<4>([&](auto k)
                      __attribute__((always_inline)) { store(block.taps[j / 2][k], taps[k]); });
    } else {
      Vec<f32> w[4];
      weights_(fractions, w);
      store(block.wx[j], w[0]), store(block.wy[j], w[2]);
      if (count > 1) store(block.wx[j + 1], w[1]), store(block.wy[j + 1], w[3]);
    }
  }

  /// The first `count` pixels of a block, written from `dst` on, but for those that findPair() or
  /// findFour() wrote: the same pixels as innerPair() gives.
  template <int capacity>
  ZUB_INLINE void sumBlock(const Block<capacity>& block, int count, T* dst) const {
    if constexpr (channels == 1) {
      for (int j = 0; j < count; j += 4) {
        if (block.written >> (j / 2) & 1) continue;
        Vecs<f32, 4> wx, wy;
        unrolled<4>([&](auto k) __attribute__((always_inline)) {
          wx[k] = load(block.wx[j + k]), wy[k] = load(block.wy[j + k]);
        });
        const T* const corners[4] = {block.corner[j], block.corner[j + 1], block.corner[j + 2],
                                     block.corner[j + 3]};
        cubic::storeRounded(dst + j, cubic::sumFourOneChannel(corners, src_.step, wx, wy),
                            std::min(count - j, 4));
      }
      return;
    }
    for (int j = 0; j < count; j += 2) {
      if (block.written >> (j / 2) & 1) continue;
      const int pair = std::min(count - j, 2);
      Vec<f32> first, second = zeros<f32>();
      if constexpr (channels == 3) {
        Vecs<f32, 4> taps;
        unrolled<4>([&](auto k)
                        __attribute__((always_inline)) { taps[k] = load(block.taps[j / 2][k]); });
        first = threeAt(block.corner[j], cubic::ThreeChannelWeights::ofPair<0>(taps));
        if (pair > 1)
          second = threeAt(block.corner[j + 1], cubic::ThreeChannelWeights::ofPair<1>(taps));
      } else {
        first = insideAt(block.corner[j], load(block.wx[j]), load(block.wy[j]));
        if (pair > 1)
          second = insideAt(block.corner[j + 1], load(block.wx[j + 1]), load(block.wy[j + 1]));
      }
      cubic::storeRoundedPair<channels>(dst + j * channels, first, second, pair);
    }
  }

  ZUB_INLINE void edge(f64 sx, f64 sy, T* dst) const {
    static_assert(border != CubicBorder::inMemory);
    const auto x = cubic::edgeAxis<Real, edgeByFloor>(sx);
    const auto y = cubic::edgeAxis<Real, edgeByFloor>(sy);
    // Element offsets of the tap columns and addresses of the tap rows. A constant border marks
    // the taps outside with null rows and negative columns.
    const T* rows[4];
    Index columns[4];
    for (int k = 0; k < 4; ++k) {
      const Index column = Index{x.base} - 1 + k, row = Index{y.base} - 1 + k;
      if constexpr (border == CubicBorder::constant) {
        columns[k] = column >= 0 && column <= readable_.xHigh ? column * channels : -1;
        rows[k] = row >= 0 && row <= readable_.yHigh ? src_.row(row) : nullptr;
      } else {
        columns[k] = std::clamp<Index>(column, readable_.xLow, readable_.xHigh) * channels;
        rows[k] = src_.row(std::clamp<Index>(row, readable_.yLow, readable_.yHigh));
      }
    }
    const auto at = [&](int r, int k) __attribute__((always_inline))->const T* {
      if constexpr (border == CubicBorder::constant) {
        if (rows[r] == nullptr || columns[k] < 0) return borderValue_;
      }
      return rows[r] + columns[k];
    };
    if constexpr (isOneOf<T, f64>) {
      interpolate(x.t, y.t, at, dst);
    } else if constexpr (channels == 1) {
      const auto row = [&](int r) __attribute__((always_inline)) {
        const auto value = [&](int k) __attribute__((always_inline)) {
          return f32(loadElement(at(r, k)));
        };
        return vecOf<f32>(value(0), value(1), value(2), value(3));
      };
      const f32 value = cubic::sumOneChannel(row, weights_(x.t), weights_(y.t));
      cubic::storeRounded<1>(dst, splat<f32>(value));
    } else {
      const auto tap = [&](int r, int k) __attribute__((always_inline)) {
        return cubic::floatsAt<channels>(at(r, k));
      };
      cubic::storeRounded<channels>(dst,
                                    cubic::sumChannels<false>(tap, weights_(x.t), weights_(y.t)));
    }
  }

 private:
  const T* cornerOf(s32 xBase, s32 yBase) const {
    return src_.row(yBase - 1) + (Index{xBase} - 1) * channels;
  }

  /// insideAt() of three channels, with their weights as the sums take them.
  ZUB_INLINE Vec<f32> threeAt(const T* corner, const cubic::ThreeChannelWeights& w) const {
    const Index step = src_.step;
    const T* const rows[4] = {corner, advanceBytes(corner, step), advanceBytes(corner, 2 * step),
                              advanceBytes(corner, 3 * step)};
    return cubic::sumThreeChannels(rows, w);
  }

  /// Whether the windows of two positions fit, lane by lane, as fitsInside() says.
  ZUB_INLINE Vec<f64> fitMask(Vec<f64> sx, Vec<f64> sy) const {
    return _mm_and_pd(_mm_and_pd(_mm_cmpge_pd(sx, _mm_set1_pd(fits_.xLow)),
                                 _mm_cmple_pd(sx, _mm_set1_pd(fits_.xHigh))),
                      _mm_and_pd(_mm_cmpge_pd(sy, _mm_set1_pd(fits_.yLow)),
                                 _mm_cmple_pd(sy, _mm_set1_pd(fits_.yHigh))));
  }

  /// The value of the window at the bases, which lies in the readable rectangle.
  ZUB_INLINE Vec<f32> inside(s32 xBase, s32 yBase, Vec<f32> wx, Vec<f32> wy) const {
    return insideAt(cornerOf(xBase, yBase), wx, wy);
  }

  /// The same from the window's top left tap.
  ZUB_INLINE Vec<f32> insideAt(const T* corner, Vec<f32> wx, Vec<f32> wy) const {
    const Index step = src_.step;
    const auto rowAt = [&](int r) __attribute__((always_inline)) {
      return advanceBytes(corner, r * step);
    };
    if constexpr (channels == 1) {
      const auto row = [&](int r) __attribute__((always_inline)) {
        return cubic::floatsAt<4>(rowAt(r));
      };
      return splat<f32>(cubic::sumOneChannel(row, wx, wy));
    } else if constexpr (channels == 3) {
      return threeAt(corner, cubic::ThreeChannelWeights(wx, wy));
    } else {
      Vec<f32> window[4][4];
      unrolled<4>([&](auto r) __attribute__((always_inline)) {
        cubic::windowRow<4, 4>(rowAt(r), window[r]);
      });
      const auto tap = [&](int r, int k) __attribute__((always_inline)) { return window[r][k]; };
      return cubic::sumChannels<true>(tap, wx, wy);
    }
  }

  /// Whether the window of the position, with its base by floor, lies in the readable rectangle;
  /// a position on the last whole column or row but one counts, since its clamped base gives it
  /// the weights of the unclamped one.
  ZUB_INLINE bool fitsInside(f64 sx, f64 sy) const {
    return sx >= fits_.xLow && sx <= fits_.xHigh && sy >= fits_.yLow && sy <= fits_.yHigh;
  }

  template <class Tap>
  ZUB_INLINE void interpolate(f64 tx, f64 ty, Tap tap, T* dst) const {
    f64 wx[4], wy[4];
    weights_(tx, wx);
    weights_(ty, wy);
    cubic::sumDoubles<channels>(tap, wx, wy, dst);
  }

  Source<T> src_;
  Readable readable_;
  Weights weights_;
  const T* borderValue_;
  /// The positions whose windows fit.
  struct {
    f64 xLow, xHigh, yLow, yHigh;
  } fits_;
  /// The bounds of the bases of inner windows, for two columns and two rows.
  Vec<s32> innerLow_, innerHigh_;
};

}  // namespace zub::warp
