// The wide kernels of the disc bilateral filter for bytes and for one channel of floats: eight
// pixels of a row a step. Byte differences are taken in bytes. Each pixel runs exactly the float
// operations of the four-lane kernel, so its value does not depend on which of the two computed it.
#pragma once

#include <algorithm>

#include "core/simd.hpp"
#include "core/view.hpp"
#include "vector/packed_exp.hpp"

namespace zub::bilateral {

/// Exponents at or below this give a weight of 0.
inline constexpr f32 cutOff = -25.0f;

template <class T, int channels>
class WideDiscKernel {
  static_assert(isOneOf<T, u8> || channels == 1);

 public:
  static constexpr Index pixels = 8;

  /// `range` holds the weights by difference (bytes), or the factor of the squared difference in
  /// the range exponent (floats); `spatial` is the list of the record.
  WideDiscKernel(Index radius, const f32* range, const f32* spatial)
      : radius_(radius), range_(range), spatial_(spatial) {
    for (Index dy = 0; dy <= std::min(radius, tabledRadius); ++dy)
      halfWidths_[dy] = halfWidth(radius, dy);
  }

  /// `src` is the centre of the first pixel's window; `size.width` is at least `pixels`. The last
  /// step of a row overlaps the one before, and writes the same values again.
  void operator()(Source<T> src, Image<T> dst, Size size) const {
    if (paired(src, dst, size)) return;
    const auto direct = [&](Index, Index, Index, Index, const Eight& n, const Eight& centre,
                            Floats& w) __attribute__((always_inline)) {
      rangeWeights(n, centre, w);
    };
    for (Index y = 0; y < size.height; ++y) {
      for (Index x = 0;; x += pixels) {
        const Index at = std::min(x, size.width - pixels);
        step(y, at, dst.row(y) + at * channels, direct, inSource(src, y, at));
        if (at + pixels >= size.width) break;
      }
    }
  }

 private:
  using Floats = Vec<f32>[2];

  /// The neighbours of a disc of radius 2 by squared distance: 1, 2 and 4.
  static constexpr Index nearestFirst[3][4][2] = {{{0, -1}, {-1, 0}, {1, 0}, {0, 1}},
                                                  {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
                                                  {{0, -2}, {-2, 0}, {2, 0}, {0, 2}}};

  /// Eight pixels: their channels as bytes (one channel in the low half; three as channels 0 and 1
  /// in the first vector, channel 2 in the low half of the second), and as floats.
  struct Eight {
    Vec<u8> bytes[channels == 1 ? 1 : 2];
    Vec<f32> value[channels][2];
  };

  /// The bytes of channel c of pixels 4h to 4h + 3, one to a 32-bit lane.
  template <int c, int h>
  struct ChannelOfFour {
    constexpr int operator()(int i) const { return i % 4 == 0 ? (4 * h + i / 4) * 3 + c : noLane; }
  };

  ZUB_INLINE static Eight loadEight(const T* at) {
    Eight p;
    if constexpr (isFloat<T>) {
      p.value[0][0] = load(at);
      p.value[0][1] = load(at + 4);
    } else if constexpr (channels == 1) {
      p.bytes[0] = loadFirst<8>(at);
      // The floats straight from memory: widening the loaded bytes would take shuffles as well.
      p.value[0][0] = loadAs<f32>(at);
      p.value[0][1] = loadAs<f32>(at + 4);
    } else {
      const Vecs<u8, 2> raw = {load(at), loadFirst<8>(at + 16)};
      const auto planes = rearrange<2>(raw, [](int i) { return i < 24 ? i % 8 * 3 + i / 8 : 0; });
      p.bytes[0] = planes[0];
      p.bytes[1] = planes[1];
      // Each channel of four pixels straight into 32-bit lanes.
      unrolled<channels>([&](auto c) {
        unrolled<2>([&](auto h) {
          const auto lanes = rearrange<1>(raw, ChannelOfFour<c, h>{});
          p.value[c][h] = toFloat(bitCast<s32>(lanes[0]));
        });
      });
    }
    return p;
  }

  ZUB_INLINE static Vec<u8> absDiff(Vec<u8> a, Vec<u8> b) {
    return subSaturated(a, b) | subSaturated(b, a);
  }

  /// Four table entries by the indices in the bytes or words of `bits`, built in a register:
  /// through memory, the lanes would wait on stores that cannot be forwarded. Byte indices come
  /// in 32 bits, whose bytes take fewer shifts and masks than those of a 64-bit word.
  template <int bitsPerIndex, class Bits>
  ZUB_INLINE Vec<f32> lookUp(Bits bits) const {
    constexpr Bits mask = (Bits(1) << bitsPerIndex) - 1;
    return _mm_setr_ps(range_[bits & mask], range_[(bits >> bitsPerIndex) & mask],
                       range_[(bits >> 2 * bitsPerIndex) & mask],
                       range_[(bits >> 3 * bitsPerIndex) & mask]);
  }

  /// The range weight of each pixel: one look-up by the difference, or by the sum of three.
  /// `inOrdinaryRange` says that the factor is at most 0, so that each kept exponent lies in
  /// (cutOff, 0] and its exponential needs no check for special values.
  template <bool inOrdinaryRange = false>
  ZUB_INLINE void rangeWeights(const Eight& n, const Eight& c, Floats& w) const {
    if constexpr (isFloat<T>) {
      const Vec<f32> factor = splat<f32>(range_[0]);
      math::VecPair safe;
      Vec<f32> kept[2];
      unrolled<2>([&](auto h) {
        const Vec<f32> d = n.value[0][h] - c.value[0][h];
        const Vec<f32> e = (d * d) * factor;
        kept[h] = greater(e, splat<f32>(cutOff));
        safe.v[h] = e & kept[h];
      });
      if (inOrdinaryRange) {
        const math::VecPair exp = math::ordinaryExp(safe);
        unrolled<2>([&](auto h) { w[h] = exp.v[h] & kept[h]; });
      } else {
        unrolled<2>([&](auto h) { w[h] = ownExpPacked_32f(safe.v[h]) & kept[h]; });
      }
    } else if constexpr (channels == 1) {
      const u64 bits = u64(_mm_cvtsi128_si64(absDiff(n.bytes[0], c.bytes[0]).raw));
      w[0] = lookUp<8>(u32(bits));
      w[1] = lookUp<8>(u32(bits >> 32));
    } else {
      const Vec<u8> a = absDiff(n.bytes[0], c.bytes[0]), b = absDiff(n.bytes[1], c.bytes[1]);
      const Vec<u16> distance = (widenLow(a) + widenHigh(a)) + widenLow(b);
      w[0] = lookUp<16>(u64(_mm_cvtsi128_si64(distance.raw)));
      w[1] = lookUp<16>(u64(_mm_extract_epi64(distance.raw, 1)));
    }
  }

  struct Sums {
    Vec<f32> num[channels][2];
    Vec<f32> den[2];
  };

  /// num += w * n and den += w, as the four-lane kernel adds them.
  ZUB_INLINE static void add(Sums& s, const Eight& n, const Floats& w) {
    unrolled<2>([&](auto h) {
      unrolled<channels>([&](auto c) { s.num[c][h] += w[h] * n.value[c][h]; });
      s.den[h] += w[h];
    });
  }

  ZUB_INLINE static Sums startingAt(const Eight& centre) {
    Sums s;
    unrolled<2>([&](auto h) {
      unrolled<channels>([&](auto c) { s.num[c][h] = centre.value[c][h]; });
      s.den[h] = splat<f32>(1);
    });
    return s;
  }

  ZUB_INLINE static Sums zeroSums() {
    Sums s;
    unrolled<2>([&](auto h) {
      unrolled<channels>([&](auto c) { s.num[c][h] = zeros<f32>(); });
      s.den[h] = zeros<f32>();
    });
    return s;
  }

  /// The eight pixels from (x + dx, y + dy) of the source, by (dx, dy).
  ZUB_INLINE static auto inSource(Source<T> src, Index y, Index x) {
    const T* centreAt = src.row(y) + x * channels;
    return [=](Index dx, Index dy) __attribute__((always_inline)) {
      return loadEight(advanceBytes(centreAt, dy * src.step) + dx * channels);
    };
  }

  /// `weigh(x, y, dx, dy, n, centre, w)` gives the range weights between the eight pixels from
  /// (x, y) and those from (x + dx, y + dy), which `neighbour(dx, dy)` gives.
  template <class Weigh, class Neighbour>
  ZUB_INLINE void step(Index y, Index x, T* out, const Weigh& weigh,
                       const Neighbour& neighbour) const {
    const Eight centre = neighbour(0, 0);
    Sums s;
    if (isFloat<T> && radius_ <= 2) {
      const auto weights = [&](Index dx, Index dy, const Eight& n, Floats& w)
          __attribute__((always_inline)) {
        weigh(x, y, dx, dy, n, centre, w);
      };
      s = radius_ == 1 ? radius1(centre, neighbour, weights) : radius2(centre, neighbour, weights);
    } else if (radius_ == 1) {
      // The table holds the spatial weight too.
      s = startingAt(centre);
      const Index offsets[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
      for (const auto& o : offsets) {
        const Eight n = neighbour(o[0], o[1]);
        Floats w;
        weigh(x, y, o[0], o[1], n, centre, w);
        add(s, n, w);
      }
    } else if (radius_ == 2) {
      // The farthest group first: squared distances 4, 2 and 1, each summed from range weights.
      s = startingAt(centre);
      for (int g = 0; g < 3; ++g) {
        Sums group = zeroSums();
        const auto addNeighbour = [&](Index dx, Index dy) __attribute__((always_inline)) {
          const Eight n = neighbour(dx, dy);
          Floats w;
          weigh(x, y, dx, dy, n, centre, w);
          add(group, n, w);
        };
        // One channel unrolls, so that each offset and where its weights lie are constants; the
        // loads of three channels would then be hoisted and spilled.
        if constexpr (channels == 1) {
          unrolled<4>(
              [&](auto i) { addNeighbour(nearestFirst[2 - g][i][0], nearestFirst[2 - g][i][1]); });
        } else {
          for (const auto& o : nearestFirst[2 - g]) addNeighbour(o[0], o[1]);
        }
        const Vec<f32> weight = splat<f32>(spatial_[g]);
        unrolled<2>([&](auto h) {
          unrolled<channels>([&](auto c) { s.num[c][h] = s.num[c][h] + weight * group.num[c][h]; });
          s.den[h] = s.den[h] + weight * group.den[h];
        });
      }
    } else {
      s = zeroSums();
      const f32* spatial = spatial_;
      const Index r = radius_;
      for (Index dy = -r; dy <= r; ++dy) {
        const Index ady = dy < 0 ? -dy : dy;
        const Index reach = ady <= tabledRadius ? halfWidths_[ady] : halfWidth(r, ady);
        for (Index dx = -reach; dx <= reach; ++dx) {
          const Eight n = neighbour(dx, dy);
          Floats w;
          weigh(x, y, dx, dy, n, centre, w);
          const Vec<f32> weight = splat<f32>(*spatial++);
          w[0] = w[0] * weight;
          w[1] = w[1] * weight;
          add(s, n, w);
        }
      }
    }
    finish(centre, s, out);
  }

  /// Floats: the spatial weight once for the four neighbours, after their sums.
  template <class Neighbour, class Weights>
  ZUB_INLINE Sums radius1(const Eight& centre, const Neighbour& neighbour,
                          const Weights& weights) const {
    const Index offsets[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    Eight n[4];
    Floats r[4];
    for (int i = 0; i < 4; ++i) {
      n[i] = neighbour(offsets[i][0], offsets[i][1]);
      weights(offsets[i][0], offsets[i][1], n[i], r[i]);
    }
    const Vec<f32> s1 = splat<f32>(spatial_[0]);
    Sums s;
    unrolled<2>([&](auto h) {
      const Vec<f32> sumN =
          ((n[0].value[0][h] * r[0][h] + n[1].value[0][h] * r[1][h]) + n[2].value[0][h] * r[2][h]) +
          n[3].value[0][h] * r[3][h];
      const Vec<f32> sumD = ((r[0][h] + r[1][h]) + r[2][h]) + r[3][h];
      s.num[0][h] = s1 * sumN + centre.value[0][h];
      s.den[h] = s1 * sumD + splat<f32>(1);
    });
    return s;
  }

  /// Floats: the nearest group first, squared distances 1, 2 and 4.
  template <class Neighbour, class Weights>
  ZUB_INLINE Sums radius2(const Eight& centre, const Neighbour& neighbour,
                          const Weights& weights) const {
    Sums s = startingAt(centre);
    for (int g = 0; g < 3; ++g) {
      Sums group = zeroSums();
      // Unrolled, so that each offset and where its weights lie are constants.
      unrolled<4>([&](auto i) {
        const Index dx = nearestFirst[g][i][0], dy = nearestFirst[g][i][1];
        const Eight n = neighbour(dx, dy);
        Floats w;
        weights(dx, dy, n, w);
        add(group, n, w);
      });
      const Vec<f32> weight = splat<f32>(spatial_[2 - g]);  // the list holds S4, S2, S1
      unrolled<2>([&](auto h) {
        s.num[0][h] = s.num[0][h] + weight * group.num[0][h];
        s.den[h] = s.den[h] + weight * group.den[h];
      });
    }
    return s;
  }

  /// The quotient; bytes round to the nearest, halves to even.
  ZUB_INLINE void finish(const Eight& centre, const Sums& s, T* out) const {
    if constexpr (isFloat<T>) {
      unrolled<2>([&](auto h) {
        const Vec<f32> mean = s.num[0][h] / s.den[h];
        // With every weight 0, the centre included, the pixel keeps its value.
        store(out + 4 * h,
              radius_ > 2 ? select(equal(s.den[h], zeros<f32>()), centre.value[0][h], mean) : mean);
      });
    } else {
      finishBytes(centre, s, out);
    }
  }

  ZUB_INLINE void finishBytes(const Eight& centre, const Sums& s, u8* out) const {
    Vec<u8> planes[channels];
    for (int c = 0; c < channels; ++c) {
      Vec<s32> rounded[2];
      for (int h = 0; h < 2; ++h) {
        Vec<f32> mean = s.num[c][h] / s.den[h];
        // With every weight 0, the centre included, the pixel keeps its value.
        if (radius_ > 2) mean = select(equal(s.den[h], zeros<f32>()), centre.value[c][h], mean);
        rounded[h] = truncateToInt(
            Vec<f32>(_mm_round_ps(mean, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC)));
      }
      const Vec<s16> words = narrowSaturated<s16>(rounded[0], rounded[1]);
      planes[c] = narrowSaturated<u8>(words, words);
    }
    if constexpr (channels == 1) {
      storeFirst<8>(out, planes[0]);
    } else {
      // Channels 0 and 1 side by side, channel 2 after them, then back to pixels.
      const Vecs<u8, 2> split = {
          bitCast<u8>(zipLow(bitCast<u64>(planes[0]), bitCast<u64>(planes[1]))), planes[2]};
      const auto pixels = rearrange<2>(split, [](int i) { return i < 24 ? i % 3 * 8 + i / 3 : 0; });
      store(out, pixels[0]);
      storeFirst<8>(out + 16, pixels[1]);
    }
  }

  /// The weight of a pair of pixels is the same from either end. Walking down columns of a tile,
  /// each pair of a forward offset (below, or right on the same row) is weighed once, and kept in
  /// rows of stack scratch for the pixel at its other end, which takes it as the opposite offset.
  /// Returns false, having done nothing, where that would not pay or the scratch holds too narrow a
  /// tile.
  bool paired(Source<T> src, Image<T> dst, Size size) const {
    constexpr Index scratchFloats = 2048, largestRadius = 4, largestByteRadius = 2,
                    mostForward = 40;
    const Index r = radius_;
    // A byte's weight is one look-up, which costs little more than keeping it does: only over
    // small discs is the pair worth keeping.
    if (r > (isFloat<T> ? largestRadius : largestByteRadius)) return false;
    struct Forward {
      Index dx, dy, lead, length;  // lead: columns weighed left of the tile
      f32* rows;                   // dy + 1 rows of `length`, by row modulo dy + 1
    };
    Forward forward[mostForward];
    int count = 0;
    Index rows = 0, extra = 0;
    for (Index dy = 0; dy <= r; ++dy) {
      for (Index dx = -r; dx <= r; ++dx) {
        if ((dy == 0 && dx <= 0) || dx * dx + dy * dy > r * r) continue;
        forward[count++] = {dx, dy, std::max<Index>(dx, 0), 0, nullptr};
        rows += dy + 1;
        extra += (dy + 1) * (dx < 0 ? -dx : dx);
      }
    }
    Index tile = (scratchFloats - extra) / rows / pixels * pixels;
    if (tile < 2 * pixels) return false;
    // Three channels of bytes are converted to floats once a row, into planes of the tile's
    // columns and margins, rather than by shuffles at each of the pixel's windows.
    constexpr bool converts = !isFloat<T> && channels == 3;
    constexpr Index convertedTile = 128;
    constexpr Index ring = 2 * largestByteRadius + 1, planeLength = convertedTile + ring - 1;
    // Over the four neighbours of radius 1, the shuffles cost less than the conversion.
    const bool converting = converts && r == largestByteRadius;
    if (converting) tile = std::min(tile, convertedTile);
    alignas(16) f32 planes[converts ? channels * ring * planeLength : 1];
    alignas(16) f32 scratch[scratchFloats];
    f32* next = scratch;
    for (int i = 0; i < count; ++i) {
      Forward& f = forward[i];
      f.length = tile + (f.dx < 0 ? -f.dx : f.dx);
      f.rows = next;
      next += (f.dy + 1) * f.length;
    }
    Index x0 = 0;
    const auto rowOf = [&](const Forward& f, Index y) {
      const Index m = f.dy + 1;
      return f.rows + ((y % m) + m) % m * f.length;
    };
    // A factor of at most 0, as from any positive sigma, keeps every exponent ordinary. A NaN
    // factor takes the checked exponential.
    const bool ordinary = isFloat<T> && range_[0] <= 0;
    // Weighs the pairs of row y and row y + dy over the columns of the tile that need them.
    const auto weighRow = [&](const Forward& f, Index y, Index width) {
      f32* out = rowOf(f, y);
      const Index first = x0 - f.lead, length = width + (f.dx < 0 ? -f.dx : f.dx);
      const T* p = src.row(y) + first * channels;
      const T* q = advanceBytes(p, f.dy * src.step) + f.dx * channels;
      const auto weighAll = [&](auto inOrdinaryRange) __attribute__((always_inline)) {
        for (Index i = 0;; i += pixels) {
          const Index at = std::min(i, length - pixels);
          Floats w;
          rangeWeights<inOrdinaryRange>(loadEight(q + at * channels), loadEight(p + at * channels),
                                        w);
          store(out + at, w[0]);
          store(out + at + 4, w[1]);
          if (at + pixels >= length) break;
        }
      };
      if (ordinary)
        weighAll(std::true_type{});
      else
        weighAll(std::false_type{});
    };
    const auto planeOf = [&](int c, Index y) {
      const Index m = 2 * r + 1;
      return planes + (c * ring + ((y % m) + m) % m) * planeLength;
    };
    // Row y's pixels of the tile and r columns either side into the planes.
    const auto convertRow = [&](Index y, Index width) {
      const T* p = src.row(y) + (x0 - r) * channels;
      const Index length = width + 2 * r;
      f32* out[channels];
      for (int c = 0; c < channels; ++c) out[c] = planeOf(c, y);
      for (Index i = 0;; i += pixels) {
        const Index at = std::min(i, length - pixels);
        const Eight e = loadEight(p + at * channels);
        unrolled<channels>([&](auto c) {
          store(out[c] + at, e.value[c][0]);
          store(out[c] + at + 4, e.value[c][1]);
        });
        if (at + pixels >= length) break;
      }
    };
    // The planes of the rows around the row being filtered, by row offset and channel.
    const f32* planeRows[ring][channels];
    // The eight pixels from column x, as floats only: the pairs' weights are kept.
    const auto converted = [&](Index x) __attribute__((always_inline)) {
      return [&, x ](Index dx, Index dy) __attribute__((always_inline)) {
        Eight e;
        unrolled<(channels == 1 ? 1 : 2)>([&](auto i) { e.bytes[i] = zeros<u8>(); });
        unrolled<channels>([&](auto c) {
          const f32* from = planeRows[dy + r][c] + (x - x0 + r + dx);
          e.value[c][0] = load(from);
          e.value[c][1] = load(from + 4);
        });
        return e;
      };
    };
    // For the row being filtered: where the weights to each offset lie, less the pixel's column.
    constexpr Index side = 2 * largestRadius + 1;
    const f32* weightsAt[side * side];
    const auto at = [&](Index dx, Index dy) { return (dy + r) * side + dx + r; };
    const auto kept = [&](Index x, Index, Index dx, Index dy, const Eight& n, const Eight& centre,
                          Floats& w) __attribute__((always_inline)) {
      if (dx == 0 && dy == 0) return rangeWeights(n, centre, w);  // the disc's own centre
      const f32* from = weightsAt[at(dx, dy)] + x;
      w[0] = load(from);
      w[1] = load(from + 4);
    };
    for (x0 = 0; x0 < size.width; x0 += tile) {
      x0 = std::min(x0, size.width - pixels);
      const Index width = std::min(tile, size.width - x0);
      for (int i = 0; i < count; ++i) {
        for (Index y = -forward[i].dy; y < 0; ++y) weighRow(forward[i], y, width);
      }
      if (converting) {
        for (Index y = -r; y < r; ++y) convertRow(y, width);
      }
      for (Index y = 0; y < size.height; ++y) {
        if (converting) {
          convertRow(y + r, width);
          for (Index dy = -r; dy <= r; ++dy) {
            for (int c = 0; c < channels; ++c) planeRows[dy + r][c] = planeOf(c, y + dy);
          }
        }
        for (int i = 0; i < count; ++i) {
          const Forward& f = forward[i];
          weighRow(f, y, width);
          weightsAt[at(f.dx, f.dy)] = rowOf(f, y) + f.lead - x0;
          weightsAt[at(-f.dx, -f.dy)] = rowOf(f, y - f.dy) + f.lead - f.dx - x0;
        }
        for (Index x = x0;; x += pixels) {
          const Index at = std::min(x, x0 + width - pixels);
          if (converting) {
            if constexpr (converts) step(y, at, dst.row(y) + at * channels, kept, converted(at));
          } else {
            step(y, at, dst.row(y) + at * channels, kept, inSource(src, y, at));
          }
          if (at + pixels >= x0 + width) break;
        }
      }
    }
    return true;
  }

  /// The disc's half-width at row dy.
  static Index halfWidth(Index radius, Index dy) {
    Index dx = radius;
    while (dx * dx + dy * dy > radius * radius) --dx;
    return dx;
  }

  /// Half-widths by row, kept for the discs that most calls use: found afresh at each step,
  /// they would cost a few percent of a disc of radius 4.
  static constexpr Index tabledRadius = 32;

  Index radius_;
  const f32* range_;
  const f32* spatial_;
  Index halfWidths_[tabledRadius + 1];
};

}  // namespace zub::bilateral
