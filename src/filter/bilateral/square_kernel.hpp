// The pixel kernel of the square bilateral filter: every neighbour of the k by k window, corners
// included, added strictly in raster order. The lanes of a vector hold neighbouring pixels of a
// row, and each lane runs the operations of one pixel alone.
#pragma once

#include <algorithm>

#include "core/rounding.hpp"
#include "core/simd.hpp"
#include "core/view.hpp"
#include "vector/packed_exp.hpp"

namespace zub::bilateral {

/// How three channels make one distance: the square of the sum of absolute differences, or the
/// sum of squared differences.
enum class Distance { l1, l2 };

/// What a kernel reads of a square specification.
template <class A>
struct SquareTables {
  Index width, height;
  const A* spatial;
  f64 valSquareSigma;
};

/// Three planes, or one image of interleaved channels, seen through the same accessors.
template <class T, int channels, bool planar>
struct Windows {
  const T* data[planar ? channels : 1];
  Index step[planar ? channels : 1];

  T at(Index x, Index y, int c) const {
    if constexpr (planar)
      return loadElement(advanceBytes(data[c], y * step[c]) + x);
    else
      return loadElement(advanceBytes(data[0], y * step[0]) + x * channels + c);
  }

  /// Row y of plane p, or of the interleaved image.
  const T* row(Index y, int p = 0) const { return advanceBytes(data[p], y * step[p]); }
};

template <class T, int channels, bool planar>
struct Outputs {
  T* data[planar ? channels : 1];
  Index step[planar ? channels : 1];

  void set(Index x, Index y, int c, T value) const {
    if constexpr (planar)
      storeElement(advanceBytes(data[c], y * step[c]) + x, value);
    else
      storeElement(advanceBytes(data[0], y * step[0]) + x * channels + c, value);
  }
};

template <class T, int channels, bool planar, Distance distance>
class SquareKernel {
  using A = std::conditional_t<isOneOf<T, f64>, f64, f32>;
  static constexpr int lanes = lanesOf<A>;

 public:
  explicit SquareKernel(const SquareTables<A>& t) : t_(t) {}

  /// `src` holds the top-left neighbour of output pixel (0, 0).
  void operator()(const Windows<T, channels, planar>& src, const Outputs<T, channels, planar>& dst,
                  Size size) const {
    for (Index y = 0; y < size.height; ++y) {
      Index x = 0;
      for (; x + lanes <= size.width; x += lanes) filterGroup<true>(src, dst, x, y, lanes);
      if (x < size.width) filterGroup<false>(src, dst, x, y, int(size.width - x));
    }
  }

 private:
  using V = Vec<A>;

  /// Lanes beyond `count` repeat the last pixel.
  V gather(const Windows<T, channels, planar>& src, Index x, Index y, int count, int c) const {
    alignas(16) A values[lanes];
    for (int l = 0; l < lanes; ++l) values[l] = A(src.at(x + std::min(l, count - 1), y, c));
    return load(values);
  }

  /// A whole group of pixels, one vector for each channel. A vector built lane by lane through
  /// memory waits for the stores of its lanes; loaded whole, the group costs a load or three.
  void loadGroup(const Windows<T, channels, planar>& src, Index x, Index y,
                 V (&v)[channels]) const {
    if constexpr (planar || channels == 1) {
      for (int c = 0; c < channels; ++c) v[c] = loadAs<A>(src.row(y, c) + x);
    } else if constexpr (isOneOf<T, u8>) {
      const Vec<u8> pixels = loadFirst<channels * lanes>(src.row(y) + x * channels);
      unrolled<channels>([&](auto c) {
        // Channel c of pixel l to the low byte of lane l, the other bytes zero.
        constexpr auto ofChannel = [](int at) {
          return at % 4 == 0 ? at / 4 * channels + decltype(c)::value : noLane;
        };
        v[c] = toFloat(bitCast<s32>(rearrange<1>(Vecs<u8, 1>{pixels}, ofChannel)[0]));
      });
    } else {
      const auto planes = deinterleave<T, channels>(loadVecs<channels>(src.row(y) + x * channels));
      for (int c = 0; c < channels; ++c) v[c] = planes[c];
    }
  }

  /// The pixels of a group: all lanes of them when `whole`, else `count`, the rest repeating the
  /// last.
  template <bool whole>
  void pixels(const Windows<T, channels, planar>& src, Index x, Index y, int count,
              V (&v)[channels]) const {
    if constexpr (whole)
      loadGroup(src, x, y, v);
    else
      for (int c = 0; c < channels; ++c) v[c] = gather(src, x, y, count, c);
  }

  template <bool whole>
  void filterGroup(const Windows<T, channels, planar>& src, const Outputs<T, channels, planar>& dst,
                   Index x, Index y, int count) const {
    const Index cx = (t_.width - 1) / 2, cy = (t_.height - 1) / 2;
    V centre[channels];
    pixels<whole>(src, x + cx, y + cy, count, centre);
    const V scale = splat<A>(A(-0.5 / t_.valSquareSigma)), cutOff = splat<A>(A(-35));
    V weights = zeros<A>(), sums[channels];
    for (int c = 0; c < channels; ++c) sums[c] = zeros<A>();
    const A* spatial = t_.spatial;
    for (Index ky = 0; ky < t_.height; ++ky) {
      for (Index kx = 0; kx < t_.width; ++kx) {
        V v[channels], d2;
        pixels<whole>(src, x + kx, y + ky, count, v);
        if constexpr (channels == 1) {
          const V d = v[0] - centre[0];
          d2 = d * d;
        } else if constexpr (distance == Distance::l1) {
          const V d = (abs(v[0] - centre[0]) + abs(v[1] - centre[1])) + abs(v[2] - centre[2]);
          d2 = d * d;
        } else {
          const V d0 = v[0] - centre[0], d1 = v[1] - centre[1], d2c = v[2] - centre[2];
          d2 = (d0 * d0 + d1 * d1) + d2c * d2c;
        }
        const V t = d2 * scale;
        const V kept = greater(t, cutOff);
        V r;
        if constexpr (isOneOf<A, f32>)
          r = ownExpPacked_32f(t & kept) & kept;
        else
          r = ownExpPacked_64f(t & kept) & kept;
        const V w = r * splat<A>(*spatial++);
        weights = weights + w;
        for (int c = 0; c < channels; ++c) sums[c] = sums[c] + w * v[c];
      }
    }
    alignas(16) A out[channels][lanes];
    for (int c = 0; c < channels; ++c) {
      // With every weight 0, the centre's too, the pixel keeps its value. So it does where a
      // squared spatial sigma of 0 makes the centre's spatial weight NaN.
      const V mean =
          select(equal(weights, zeros<A>()) | isNaN(weights), centre[c], sums[c] / weights);
      store(out[c], mean);
    }
    for (int l = 0; l < count; ++l) {
      for (int c = 0; c < channels; ++c) {
        if constexpr (isOneOf<T, u8>) {
          dst.set(x + l, y, c, saturate<u8>(roundToInt(out[c][l])));
        } else {
          dst.set(x + l, y, c, T(out[c][l]));
        }
      }
    }
  }

  SquareTables<A> t_;
};

}  // namespace zub::bilateral
