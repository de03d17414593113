// Bilinear interpolation over the two-by-two pixels around the point.
//
// Plain 8u runs in Q14 weights and rounds down (addend 33); plain 16u and 32f C1 use weighted sums,
// every other plain kernel differences. Plain 8u, 16u and 32f step back at the region's last column
// and row, the others at the image's. With a smooth edge every type uses the difference form in
// the map's precision and steps back at the image's last column and row.
#include <type_traits>

#include "remap/rows.hpp"

namespace zub::remap {
namespace {

template <class T>
inline constexpr bool stepsBackAtRegion =
    std::is_same_v<T, u8> || std::is_same_v<T, u16> || std::is_same_v<T, f32>;

/// The two columns (or rows) and the fraction of the second one. At the step-back column the
/// fraction is 1; a step-back column of 0 serves for both taps.
template <class W>
struct Axis {
  Index first, second;
  W fraction;
};

template <class W>
ZUB_INLINE Axis<W> axisAt(W v, int stepBack) {
  int i = int(v);
  if (i == stepBack) --i;
  const W fraction = v - W(i);
  if (i < 0) return {0, 0, fraction};
  return {i, i + 1, fraction};
}

constexpr int q14 = 16384;

template <class T, int Stride, int Channels, bool Smooth>
struct Linear {
  static constexpr NanPoint nanPoint = NanPoint::keepsPixel;
  using W = MapOf<T>;
  const Job<T>& job;

  ZUB_INLINE void operator()(W x, W y, T* pixel) const {
    const Limits& l = job.limits;
    const bool atRegion = !Smooth && stepsBackAtRegion<T>;
    const Axis<W> ax = axisAt(x, atRegion ? l.xMax : l.xLast);
    const Axis<W> ay = axisAt(y, atRegion ? l.yMax : l.yLast);
    const T* top = rowOf(job.src, job.srcStep, ay.first);
    const T* bottom = rowOf(job.src, job.srcStep, ay.second);
    const Index a = ax.first * Stride, b = ax.second * Stride;
    const W fx = ax.fraction, fy = ay.fraction;
    for (int c = 0; c < Channels; ++c) {
      const W p00 = W(top[a + c]), p01 = W(top[b + c]);
      const W p10 = W(bottom[a + c]), p11 = W(bottom[b + c]);
      if constexpr (!Smooth && std::is_same_v<T, u8>) {
        const int wx = int(std::nearbyint(fx * W(q14))), wy = int(std::nearbyint(fy * W(q14)));
        const int t = (top[a + c] * (q14 - wx) + top[b + c] * wx) >> 8;
        const int d = (bottom[a + c] * (q14 - wx) + bottom[b + c] * wx) >> 8;
        pixel[c] = u8((t * (q14 - wy) + d * wy + 33) >> 20);
      } else if constexpr (!Smooth && Channels == 1 && Stride == 1 &&
                           (std::is_same_v<T, u16> || std::is_same_v<T, f32>)) {
        const W gx = 1 - fx, gy = 1 - fy;
        const W t = p00 * gx + p01 * fx, d = p10 * gx + p11 * fx;
        pixel[c] = roundSaturated<T>(t * gy + d * fy);
      } else {
        const W t = (p01 - p00) * fx + p00, d = (p11 - p10) * fx + p10;
        pixel[c] = roundSaturated<T>((d - t) * fy + t);
      }
    }
  }
};

}  // namespace

template <class T, int Stride, int Channels>
void remapLinear(const Job<T>& job, bool smooth) {
  if (smooth)
    remapRows<T, Stride, Channels, true>(job, Linear<T, Stride, Channels, true>{job});
  else
    remapRows<T, Stride, Channels, false>(job, Linear<T, Stride, Channels, false>{job});
}

#define ZUB_INSTANTIATE(T, S, C) template void remapLinear<T, S, C>(const Job<T>&, bool);
ZUB_REMAP_EACH(ZUB_INSTANTIATE)

}  // namespace zub::remap
