// Four-point Lagrange cubic. The window of four taps slides inward at the image's edges, so it
// never leaves the image, and the cubic through those taps is evaluated at the point itself.
//
// Plain 8u takes Q14 weights from a table in steps of 1/512; every other kernel, and 8u with a
// smooth edge, computes the weights in the map's precision.
#include <algorithm>
#include <array>
#include <type_traits>

#include "remap/rows.hpp"

namespace zub::remap {
namespace {

constexpr int tableSteps = 1536;  // [0, 3] in steps of 1/512

constexpr int roundedQ14(double v) { return int(v < 0 ? v * 16384 - 0.5 : v * 16384 + 0.5); }

/// a(u) and b(u): the Lagrange basis of nodes 0 and 1 at s = u / 512. Nodes 2 and 3 take the
/// mirrored entry, since L2(s) = L1(3 - s) and L3(s) = L0(3 - s).
struct WeightPair {
  s16 a, b;
};
constexpr std::array<WeightPair, tableSteps + 1> cubicWeights = [] {
  std::array<WeightPair, tableSteps + 1> table{};
  for (int u = 0; u <= tableSteps; ++u) {
    const double s = u / 512.0;
    table[u] = {s16(roundedQ14(-(s - 1) * (s - 2) * (s - 3) / 6)),
                s16(roundedQ14(s * (s - 2) * (s - 3) / 2))};
  }
  return table;
}();
static_assert(cubicWeights[256].a == 5120 && cubicWeights[256].b == 15360);
static_assert(cubicWeights[1].a == 16325 && cubicWeights[1].b == 96);
static_assert(cubicWeights[1535].a == 11 && cubicWeights[1535].b == -48);

/// The first of the four taps, kept inside the image.
template <class W>
ZUB_INLINE int firstTap(W v, int last) {
  return std::max(0, std::min(int(v), last - 2) - 1);
}

/// The four weights at offset t from the second tap (taps at -1, 0, 1, 2).
template <class W>
ZUB_INLINE std::array<W, 4> lagrangeWeights(W t) {
  const W sixth = W(1) / W(6), third = W(1) / W(3), t2 = t * t;
  return {(W(0.5) - t * sixth) * t2 - t * third, (t * W(0.5) - 1) * (t2 - 1),
          (t - t2) * (t * W(0.5)) + t, (t2 - 1) * (t * sixth)};
}

template <class T, int Stride, int Channels, bool Smooth>
struct Lagrange {
  static constexpr NanPoint nanPoint = NanPoint::keepsPixel;
  using W = MapOf<T>;
  const Job<T>& job;

  ZUB_INLINE void operator()(W x, W y, T* pixel) const {
    const Limits& l = job.limits;
    const int c0 = firstTap(x, l.xLast), r0 = firstTap(y, l.yLast);
    const T* rows[4];
    for (int j = 0; j < 4; ++j) rows[j] = rowOf(job.src, job.srcStep, r0 + j) + Index(c0) * Stride;
    if constexpr (!Smooth && std::is_same_v<T, u8>) {
      // The index stays in the table also for points that only the warps' wider bounds admit.
      const auto indexOf = [](float s) {
        return std::clamp(roundToInt(512.0f * s), 0, tableSteps);
      };
      const int ux = indexOf(x - f32(c0)), uy = indexOf(y - f32(r0));
      const int wx[4] = {cubicWeights[ux].a, cubicWeights[ux].b, cubicWeights[tableSteps - ux].b,
                         cubicWeights[tableSteps - ux].a};
      const int wy[4] = {cubicWeights[uy].a, cubicWeights[uy].b, cubicWeights[tableSteps - uy].b,
                         cubicWeights[tableSteps - uy].a};
      for (int c = 0; c < Channels; ++c) {
        int v = 0;
        for (int j = 0; j < 4; ++j) {
          int s = 0;
          for (int k = 0; k < 4; ++k) s += rows[j][k * Stride + c] * wx[k];
          v += (s >> 8) * wy[j];
        }
        pixel[c] = u8(std::clamp((v + (1 << 19)) >> 20, 0, 255));
      }
    } else {
      const auto wx = lagrangeWeights(x - W(c0) - 1), wy = lagrangeWeights(y - W(r0) - 1);
      for (int c = 0; c < Channels; ++c) {
        W v = 0;
        for (int j = 0; j < 4; ++j) {
          W h = 0;
          for (int k = 0; k < 4; ++k) h += wx[k] * W(rows[j][k * Stride + c]);
          v += wy[j] * h;
        }
        pixel[c] = roundSaturated<T>(v);
      }
    }
  }
};

}  // namespace

template <class T, int Stride, int Channels>
void remapLagrange(const Job<T>& job, bool smooth) {
  if (smooth)
    remapRows<T, Stride, Channels, true>(job, Lagrange<T, Stride, Channels, true>{job});
  else
    remapRows<T, Stride, Channels, false>(job, Lagrange<T, Stride, Channels, false>{job});
}

#define ZUB_INSTANTIATE(T, S, C) template void remapLagrange<T, S, C>(const Job<T>&, bool);
ZUB_REMAP_EACH(ZUB_INSTANTIATE)

}  // namespace zub::remap
