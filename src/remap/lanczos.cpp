// Three-lobe Lanczos over the six-by-six window around the point: L(t) = sinc(t) sinc(t / 3) for
// |t| < 3, each axis's weights divided by their sum.
//
// Inside the image 8u, 16u, 16s and 32f interpolate L from a table in single precision and round
// ties to even; near its edge they evaluate L in double over replicated taps. 64f evaluates L in
// double everywhere and, with a smooth edge, blends the band as p g + d f.
#include <array>
#include <type_traits>

#include "remap/edge.hpp"
#include "remap/window_sums.hpp"
#include "vector/scalar.hpp"

namespace zub::remap {
namespace {

constexpr f64 pi = 3.141592653589793;
constexpr int lobes = 3;

ZUB_INLINE f64 sincFactor(f64 v) {
  const f64 a = v * pi;
  return a == 0 ? 1.0 : ownSin_64f(a) / a;
}

/// sin(pi t) for t >= 0, by the series on the nearest half turn, as a constant expression.
constexpr f64 sinOfTurns(f64 t) {
  const Index n = Index(t + 0.5);
  const f64 r = (t - f64(n)) * pi, r2 = r * r;
  f64 term = r, sum = r;
  for (int k = 1; k < 12; ++k) term *= -r2 / ((2 * k) * (2 * k + 1)), sum += term;
  return n % 2 ? -sum : sum;
}
constexpr f64 sincOfTurns(f64 t) { return t == 0 ? 1.0 : sinOfTurns(t) / (pi * t); }

/// L(k / 100) for k = 0 .. 300, then zeros, so that an interpolation at 300 reads 0 beyond it.
/// The zeros of L are exact.
constexpr std::array<f32, 304> lanczosTable = [] {
  std::array<f32, 304> table{};
  for (int k = 0; k <= 300; ++k) {
    const f64 t = k / 100.0;
    table[k] = k % 100 == 0 ? (k == 0 ? 1.0f : 0.0f) : f32(sincOfTurns(t) * sincOfTurns(t / lobes));
  }
  return table;
}();

ZUB_INLINE f32 tableWeight(f32 d) {
  const f32 s = 100.0f * std::min(std::fabs(d), 3.0f);
  const int j = int(s);
  const f32* t = lanczosTable.data();
  return t[j] + (t[j + 1] - t[j]) * (s - f32(j));
}

/// The six weights in double from the first tap's distance, each distance one more than the last
/// in the distance's own precision; D is f32 for the single-precision kernels, f64 for 64f.
template <class D>
ZUB_INLINE void edgeWeights(D first, f64 (&w)[6]) {
  D d = first;
  f64 sum = 0;
  for (int k = 0; k < 6; ++k, d += 1) {
    const f64 v = f64(d);
    w[k] = v > -lobes && v < lobes ? sincFactor(v) * sincFactor(f64(d / D(lobes))) : 0.0;
    sum += w[k];
  }
  for (f64& weight : w) weight /= sum;
}

template <class T, int Stride, int Channels, bool Smooth>
struct Lanczos {
  using W = MapOf<T>;
  static constexpr bool isDouble = std::is_same_v<T, f64>;
  // The 64f routines test the region in the positive sense, so a NaN point keeps its pixel; the
  // smooth-edge C4 and AC4 ones compute it and store NaN.
  static constexpr NanPoint nanPoint =
      isDouble && !(Smooth && Stride == 4) ? NanPoint::keepsPixel : NanPoint::sampled;
  const Job<T>& job;

  ZUB_INLINE void operator()(W x, W y, T* pixel) const {
    if (std::isnan(x) || std::isnan(y)) {
      for (int c = 0; c < Channels; ++c) storeElement(pixel + c, nanResult<T>());
      return;
    }
    const Limits& l = job.limits;
    const int ix = int(x + W(1e-7)), iy = int(y + W(1e-7));
    const bool interior = ix >= 2 && ix <= l.xLast - 3 && iy >= 2 && iy <= l.yLast - 3;
    if constexpr (isDouble) {
      // The smooth-edge C1 and C3 routines measure the first distance from the first tap, which
      // rounds once; the others go from the point, which rounds twice where -2 - x gains a bit.
      constexpr bool fromTap = Smooth && Stride != 4;
      const auto first = [](f64 v, int i) { return fromTap ? f64(i - 2) - v : (-2 - v) + i; };
      f64 wx[6], wy[6];
      edgeWeights(first(x, ix), wx);
      edgeWeights(first(y, iy), wy);
      edgePixel<T, Stride, Channels>(job, ix, iy, wx, wy, pixel);
    } else {
      const f32 d0x = -(x - f32(ix)) - 2, d0y = -(y - f32(iy)) - 2;
      if (!interior) {
        f64 wx[6], wy[6];
        edgeWeights(d0x, wx);
        edgeWeights(d0y, wy);
        edgePixel<T, Stride, Channels>(job, ix, iy, wx, wy, pixel);
        return;
      }
      f32 wx[6], wy[6], sx = 0, sy = 0;
      for (int k = 0; k < 6; ++k) {
        wx[k] = tableWeight(d0x + f32(k)), sx += wx[k];
        wy[k] = tableWeight(d0y + f32(k)), sy += wy[k];
      }
      for (int k = 0; k < 6; ++k) wx[k] /= sx, wy[k] /= sy;
      const T* first = rowOf(job.src, job.srcStep, iy - 2) + Index(ix - 2) * Stride;
      if constexpr (Channels > 1) {
        windowPixel<6, T, Stride, Channels>(first, job.srcStep, wx, wy, pixel);
        return;
      }
      for (int c = 0; c < Channels; ++c) {
        f32 v = 0;
        for (int m = 0; m < 6; ++m) {
          const T* row = rowOf(first, job.srcStep, m);
          f32 h = 0;
          for (int k = 0; k < 6; ++k) h += wx[k] * f32(loadElement(row + k * Stride + c));
          v += wy[m] * h;
        }
        storeElement(pixel + c, roundSaturated<T>(v));
      }
    }
  }
};

}  // namespace

template <class T, int Stride, int Channels>
void remapLanczos(const Job<T>& job, bool smooth) {
  constexpr Blend band = std::is_same_v<T, f64> ? Blend::weighted : Blend::towardOld;
  if (smooth)
    remapRows<T, Stride, Channels, true, band>(job, Lanczos<T, Stride, Channels, true>{job});
  else
    remapRows<T, Stride, Channels, false>(job, Lanczos<T, Stride, Channels, false>{job});
}

#define ZUB_INSTANTIATE(T, S, C) template void remapLanczos<T, S, C>(const Job<T>&, bool);
ZUB_REMAP_EACH(ZUB_INSTANTIATE)

}  // namespace zub::remap
