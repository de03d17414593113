#include "warp/bilinear/kernels.hpp"

#include "core/simd.hpp"

namespace zub::warp::bilinear {
namespace {

/// Copies the pixel nearest to each point of the limits; ties go to the even pixel in the default
/// rounding mode. The test looks at the unrounded point, and a NaN fails it.
template <class T, int Channels>
void nearestRow(const remap::Job<T>& job) {
  const remap::Limits& l = job.limits;
  const f32 xMin = f32(l.xMin), yMin = f32(l.yMin), xMax = f32(l.xMax), yMax = f32(l.yMax);
  for (Index k = 0; k < job.width; ++k) {
    const f32 x = loadElement(job.xMap + k), y = loadElement(job.yMap + k);
    if (!(x >= xMin && x <= xMax && y >= yMin && y <= yMax)) continue;
    // A bound beyond 2^24 can round up as a float, so the pixel is held to the limits too.
    const int ix = std::clamp(roundToInt(x), l.xMin, l.xMax);
    const int iy = std::clamp(roundToInt(y), l.yMin, l.yMax);
    copyElements(remap::rowOf(job.src, job.srcStep, iy) + Index(ix) * Channels,
                 job.dst + k * Channels, Channels);
  }
}

}  // namespace

void limitPoints(f32* values, Index n, f32 low, f32 high) {
  // v + (v - v) is v when finite and NaN otherwise; max and min return their second operand when
  // one is NaN, so the NaN survives them.
  const __m128 lo = _mm_set1_ps(low), hi = _mm_set1_ps(high);
  Index i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128 v = _mm_loadu_ps(values + i);
    const __m128 tamed = _mm_add_ps(v, _mm_sub_ps(v, v));
    _mm_storeu_ps(values + i, _mm_min_ps(hi, _mm_max_ps(lo, tamed)));
  }
  for (; i < n; ++i) {
    const __m128 v = _mm_load_ss(values + i);
    const __m128 tamed = _mm_add_ss(v, _mm_sub_ss(v, v));
    _mm_store_ss(values + i, _mm_min_ss(hi, _mm_max_ss(lo, tamed)));
  }
}

template <class T, int Channels>
void sampleRow(const Sampling<T>& s, f32* xs, f32* ys, Index n, T* dst, bool limited) {
  if (n < 1) return;
  remap::Limits limits = {int(s.region.x),
                          int(s.region.y),
                          int(s.region.x + s.region.width - 1),
                          int(s.region.y + s.region.height - 1),
                          s.xLast,
                          s.yLast};
  if (!s.bounded) {
    const Box box = pointLimitsOf(s);
    limits = {int(box.left), int(box.top), int(box.right), int(box.bottom), s.xLast, s.yLast};
    if (!limited) {
      limitPoints(xs, n, f32(box.left), f32(box.right));
      limitPoints(ys, n, f32(box.top), f32(box.bottom));
    }
  }
  const remap::Job<T> job{s.src, s.srcStep, dst, 0, xs, 0, ys, 0, int(n), 1, limits};
  switch (s.method) {
    case Method::nearest: nearestRow<T, Channels>(job); break;
    case Method::linear: remap::remapLinear<T, Channels, Channels>(job, false); break;
    case Method::cubic: remap::remapLagrange<T, Channels, Channels>(job, false); break;
  }
}

template <class T, int Channels>
void nearestArea(const Sampling<T>& s, const Bilinear& map, Rect area, Image<T> dst) {
  const auto& c = map.c;
  const f64 x0 = f64(area.x), y0 = f64(area.y);
  f64 ax = c[0][1] + c[0][0] * y0, ay = c[1][1] + c[1][0] * y0;
  f64 bx = c[0][3] + c[0][2] * y0, by = c[1][3] + c[1][2] * y0;
  const f64 xLast = s.xLast, yLast = s.yLast;
  for (Index r = 0; r < area.height; ++r) {
    T* out = dst.row(r);
    f64 x = ax * x0 + bx, y = ay * x0 + by;
    for (Index i = 0; i < area.width; ++i, x += ax, y += ay) {
      // The sums may drift out of the image by a rounding, or overflow.
      if (!ownIsFinite_64f(x) || !ownIsFinite_64f(y)) continue;
      const int ix = roundToInt(std::clamp(x, 0.0, xLast));
      const int iy = roundToInt(std::clamp(y, 0.0, yLast));
      copyElements(remap::rowOf(s.src, s.srcStep, iy) + Index(ix) * Channels, out + i * Channels,
                   Channels);
    }
    ax += c[0][0], ay += c[1][0], bx += c[0][2], by += c[1][2];
  }
}

#define ZUB_INSTANTIATE(T, C)                                                     \
  template void sampleRow<T, C>(const Sampling<T>&, f32*, f32*, Index, T*, bool); \
  template void nearestArea<T, C>(const Sampling<T>&, const Bilinear&, Rect, Image<T>);
ZUB_BILINEAR_EACH(ZUB_INSTANTIATE)

}  // namespace zub::warp::bilinear
