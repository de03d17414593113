// Catmull-Rom cubic (a = -0.5) over the four-by-four window around the point. A window inside the
// image is summed in the map's precision and rounds ties to even; one that reaches past the image
// takes the double edge path over replicated taps.
#include <array>

#include "core/simd.hpp"

#include "remap/edge.hpp"
#include "remap/window_sums.hpp"

namespace zub::remap {
namespace {

/// The interior form, in the kernel's precision.
template <class W>
ZUB_INLINE std::array<W, 4> interiorWeights(W t) {
  const W h = t * W(0.5), u = t - 1, g = u * h;
  return {(-u) * g, (t * W(-5) + (t * t) * W(3)) * h + 1, ((t * W(4) - (t * t) * W(3)) + 1) * h,
          t * g};
}

/// The edge form, in double; `square` is the fraction's square in the map's precision.
ZUB_INLINE void edgeWeights(f64 t, f64 square, f64 (&w)[4]) {
  const f64 q = t * t;
  w[0] = square + q * (-0.5 * t) - 0.5 * t;
  w[1] = q * (1.5 * t) - (2.5 * t) * t + 1;
  w[2] = (2 * t) * t + q * (-1.5 * t) + 0.5 * t;
  w[3] = t * ((0.5 * t) * t) - (0.5 * t) * t;
}

template <class T, int Stride, int Channels>
struct CatmullRom {
  static constexpr NanPoint nanPoint = NanPoint::sampled;
  using W = MapOf<T>;
  const Job<T>& job;

  /// An interior pixel of one channel in float: the window turned so that a lane holds a row, each
  /// row's sum in a lane, and the rows added in order.
  ZUB_INLINE void interiorElement(const T* first, const std::array<f32, 4>& wx,
                                  const std::array<f32, 4>& wy, T* pixel) const {
    Vecs<f32, 4> rows;
    for (int j = 0; j < 4; ++j) rows[j] = loadAs<f32>(rowOf(first, job.srcStep, j));
    const Vecs<f32, 4> taps = transposed<f32>(rows);
    Vec<f32> h = zeros<f32>();
    for (int k = 0; k < 4; ++k) h = h + splat<f32>(wx[k]) * taps[k];
    alignas(16) f32 products[4];
    store(products, load(wy.data()) * h);
    f32 v = 0;
    for (int j = 0; j < 4; ++j) v += products[j];
    storeElement(pixel, roundSaturated<T>(v));
  }

  ZUB_INLINE void operator()(W x, W y, T* pixel) const {
    if (std::isnan(x) || std::isnan(y)) {
      for (int c = 0; c < Channels; ++c) storeElement(pixel + c, nanResult<T>());
      return;
    }
    const Limits& l = job.limits;
    const W nudge = W(1e-7);
    const int ix = int(x + nudge), iy = int(y + nudge);
    const W tx = x - W(ix), ty = y - W(iy);
    if (ix >= 1 && ix <= l.xLast - 2 && iy >= 1 && iy <= l.yLast - 2) {
      const auto wx = interiorWeights(tx), wy = interiorWeights(ty);
      const T* first = rowOf(job.src, job.srcStep, iy - 1) + Index(ix - 1) * Stride;
      if constexpr (isOneOf<W, f32>) {
        if constexpr (Channels > 1)
          windowPixel<4, T, Stride, Channels>(first, job.srcStep, wx.data(), wy.data(), pixel);
        else
          interiorElement(first, wx, wy, pixel);
        return;
      }
      for (int c = 0; c < Channels; ++c) {
        W v = 0;
        for (int j = 0; j < 4; ++j) {
          const T* row = rowOf(first, job.srcStep, j);
          W h = 0;
          for (int k = 0; k < 4; ++k) h += wx[k] * W(loadElement(row + k * Stride + c));
          v += wy[j] * h;
        }
        storeElement(pixel + c, roundSaturated<T>(v));
      }
      return;
    }
    f64 wx[4], wy[4];
    edgeWeights(tx, f64(tx * tx), wx);
    edgeWeights(ty, f64(ty * ty), wy);
    edgePixel<T, Stride, Channels>(job, ix, iy, wx, wy, pixel);
  }
};

}  // namespace

template <class T, int Stride, int Channels>
void remapCatmullRom(const Job<T>& job, bool smooth) {
  const CatmullRom<T, Stride, Channels> sample{job};
  if (smooth)
    remapRows<T, Stride, Channels, true>(job, sample);
  else
    remapRows<T, Stride, Channels, false>(job, sample);
}

#define ZUB_INSTANTIATE(T, S, C) template void remapCatmullRom<T, S, C>(const Job<T>&, bool);
ZUB_REMAP_EACH(ZUB_INSTANTIATE)

}  // namespace zub::remap
