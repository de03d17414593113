// The wide kernels of the disc bilateral filter for bytes: eight pixels of a row a step. Differences
// are taken in bytes, and each pixel runs exactly the float operations of the four-lane kernel, so
// a pixel's value does not depend on which of the two computed it.
#pragma once

#include <algorithm>

#include "core/simd.hpp"
#include "core/view.hpp"

namespace zub::bilateral {

template <int channels>
class ByteDiscKernel {
 public:
  static constexpr Index pixels = 8;

  /// `range` holds the weights by difference; `spatial` the list of the record.
  ByteDiscKernel(Index radius, const f32* range, const f32* spatial)
      : radius_(radius), range_(range), spatial_(spatial) {}

  /// `src` is the centre of the first pixel's window; `size.width` is at least `pixels`. The last
  /// step of a row overlaps the one before, and writes the same values again.
  void operator()(Source<u8> src, Image<u8> dst, Size size) const {
    for (Index y = 0; y < size.height; ++y) {
      for (Index x = 0;; x += pixels) {
        const Index at = std::min(x, size.width - pixels);
        step(src, y, at, dst.row(y) + at * channels);
        if (at + pixels >= size.width) break;
      }
    }
  }

 private:
  using Floats = Vec<f32>[2];

  /// Eight pixels: their channels as bytes (one channel in the low half; three as channels 0 and 1
  /// in the first vector, channel 2 in the low half of the second), and as floats.
  struct Eight {
    Vec<u8> bytes[channels == 1 ? 1 : 2];
    Vec<f32> value[channels][2];
  };

  ZUB_INLINE static Eight loadEight(const u8* at) {
    Eight p;
    if constexpr (channels == 1) {
      p.bytes[0] = loadFirst<8>(at);
      const auto f = widen<f32>(p.bytes[0]);
      p.value[0][0] = f[0];
      p.value[0][1] = f[1];
    } else {
      const Vecs<u8, 2> raw = {load(at), loadFirst<8>(at + 16)};
      const auto planes = rearrange<2>(raw, [](int i) { return i < 24 ? i % 8 * 3 + i / 8 : 0; });
      p.bytes[0] = planes[0];
      p.bytes[1] = planes[1];
      const auto a = widen<f32>(planes[0]), b = widen<f32>(planes[1]);
      p.value[0][0] = a[0], p.value[0][1] = a[1];
      p.value[1][0] = a[2], p.value[1][1] = a[3];
      p.value[2][0] = b[0], p.value[2][1] = b[1];
    }
    return p;
  }

  ZUB_INLINE static Vec<u8> absDiff(Vec<u8> a, Vec<u8> b) {
    return subSaturated(a, b) | subSaturated(b, a);
  }

  /// Four table entries by the indices in the bytes or words of `bits`, built in a register:
  /// through memory, the lanes would wait on stores that cannot be forwarded.
  template <int bitsPerIndex>
  ZUB_INLINE Vec<f32> lookUp(u64 bits) const {
    constexpr u64 mask = (u64(1) << bitsPerIndex) - 1;
    return _mm_setr_ps(range_[bits & mask], range_[(bits >> bitsPerIndex) & mask],
                       range_[(bits >> 2 * bitsPerIndex) & mask],
                       range_[(bits >> 3 * bitsPerIndex) & mask]);
  }

  /// The range weight of each pixel: one look-up by the difference, or by the sum of three.
  ZUB_INLINE void rangeWeights(const Eight& n, const Eight& c, Floats& w) const {
    if constexpr (channels == 1) {
      const u64 bits = u64(_mm_cvtsi128_si64(absDiff(n.bytes[0], c.bytes[0]).raw));
      w[0] = lookUp<8>(bits);
      w[1] = lookUp<8>(bits >> 32);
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
    for (int h = 0; h < 2; ++h) {
      for (int c = 0; c < channels; ++c) s.num[c][h] += w[h] * n.value[c][h];
      s.den[h] += w[h];
    }
  }

  ZUB_INLINE static Sums startingAt(const Eight& centre) {
    Sums s;
    for (int h = 0; h < 2; ++h) {
      for (int c = 0; c < channels; ++c) s.num[c][h] = centre.value[c][h];
      s.den[h] = splat<f32>(1);
    }
    return s;
  }

  ZUB_INLINE static Sums zeroSums() {
    Sums s;
    for (int h = 0; h < 2; ++h) {
      for (int c = 0; c < channels; ++c) s.num[c][h] = zeros<f32>();
      s.den[h] = zeros<f32>();
    }
    return s;
  }

  ZUB_INLINE void step(Source<u8> src, Index y, Index x, u8* out) const {
    const u8* centreAt = src.row(y) + x * channels;
    const Eight centre = loadEight(centreAt);
    const auto neighbour = [&](Index dx, Index dy) {
      return loadEight(advanceBytes(centreAt, dy * src.step) + dx * channels);
    };
    Sums s;
    if (radius_ == 1) {
      // The table holds the spatial weight too.
      s = startingAt(centre);
      const Index offsets[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
      for (const auto& o : offsets) {
        const Eight n = neighbour(o[0], o[1]);
        Floats w;
        rangeWeights(n, centre, w);
        add(s, n, w);
      }
    } else if (radius_ == 2) {
      // The farthest group first: squared distances 4, 2 and 1, each summed from range weights.
      const Index groups[3][4][2] = {{{0, -2}, {-2, 0}, {2, 0}, {0, 2}},
                                     {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
                                     {{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};
      s = startingAt(centre);
      for (int g = 0; g < 3; ++g) {
        Sums group = zeroSums();
        for (const auto& o : groups[g]) {
          const Eight n = neighbour(o[0], o[1]);
          Floats w;
          rangeWeights(n, centre, w);
          add(group, n, w);
        }
        const Vec<f32> weight = splat<f32>(spatial_[g]);
        for (int h = 0; h < 2; ++h) {
          for (int c = 0; c < channels; ++c) s.num[c][h] = s.num[c][h] + weight * group.num[c][h];
          s.den[h] = s.den[h] + weight * group.den[h];
        }
      }
    } else {
      s = zeroSums();
      const f32* spatial = spatial_;
      const Index r = radius_;
      for (Index dy = -r; dy <= r; ++dy) {
        Index reach = r;
        while (reach * reach + dy * dy > r * r) --reach;
        for (Index dx = -reach; dx <= reach; ++dx) {
          const Eight n = neighbour(dx, dy);
          Floats w;
          rangeWeights(n, centre, w);
          const Vec<f32> weight = splat<f32>(*spatial++);
          w[0] = w[0] * weight;
          w[1] = w[1] * weight;
          add(s, n, w);
        }
      }
    }
    finish(centre, s, out);
  }

  /// The quotient, rounded to the nearest byte with halves to even.
  ZUB_INLINE void finish(const Eight& centre, const Sums& s, u8* out) const {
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
      const Vecs<u8, 2> split = {bitCast<u8>(zipLow(bitCast<u64>(planes[0]), bitCast<u64>(planes[1]))),
                                 planes[2]};
      const auto pixels = rearrange<2>(split, [](int i) { return i < 24 ? i % 3 * 8 + i / 3 : 0; });
      store(out, pixels[0]);
      storeFirst<8>(out + 16, pixels[1]);
    }
  }

  Index radius_;
  const f32* range_;
  const f32* spatial_;
};

}  // namespace zub::bilateral
