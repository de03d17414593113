// Nearest neighbour: the pixel at x + 0.5 and y + 0.5, truncated, copied bit for bit.
#include <cstring>
#include <type_traits>

#include "core/simd.hpp"
#include "remap/rows.hpp"

namespace zub::remap {
namespace {

template <class T, int Stride, int Channels>
struct Nearest {
  static constexpr NanPoint nanPoint = NanPoint::keepsPixel;
  const Job<T>& job;
  bool hasFour;  // the byte offset of every pixel fits 32 bits
  __m128 xMin, yMin, xMax, yMax;
  __m128i step;

  explicit Nearest(const Job<T>& job) : job(job) {
    const Limits& l = job.limits;
    hasFour = !std::is_same_v<T, f64> && fitsOffsets(job.srcStep, l, Stride * bytesOf<T>);
    xMin = _mm_set1_ps(f32(l.xMin)), yMin = _mm_set1_ps(f32(l.yMin));
    xMax = _mm_set1_ps(f32(l.xMax)), yMax = _mm_set1_ps(f32(l.yMax));
    step = _mm_set1_epi32(int(job.srcStep));
  }

  /// Four points inside the region at once; below 2^23 the rounded point stays in the region.
  ZUB_INLINE bool four(const f32* xs, const f32* ys, T* out) const
      requires(!std::is_same_v<T, f64>) {
    const __m128 x = _mm_loadu_ps(xs), y = _mm_loadu_ps(ys);
    const __m128 inside = _mm_and_ps(_mm_and_ps(_mm_cmpge_ps(x, xMin), _mm_cmple_ps(x, xMax)),
                                     _mm_and_ps(_mm_cmpge_ps(y, yMin), _mm_cmple_ps(y, yMax)));
    const __m128 small = _mm_cmplt_ps(_mm_max_ps(x, y), _mm_set1_ps(8388608.0f));
    if (_mm_movemask_ps(_mm_and_ps(inside, small)) != 15) return false;
    const __m128 half = _mm_set1_ps(0.5f);
    const __m128i ix = _mm_cvttps_epi32(_mm_add_ps(x, half));
    const __m128i iy = _mm_cvttps_epi32(_mm_add_ps(y, half));
    alignas(16) u32 at[4];  // offsets, never negative: widened for free
    _mm_store_si128(reinterpret_cast<__m128i*>(at),
                    _mm_add_epi32(_mm_mullo_epi32(iy, step),
                                  _mm_mullo_epi32(ix, _mm_set1_epi32(Stride * bytesOf<T>))));
    const char* base = reinterpret_cast<const char*>(job.src);
    for (int k = 0; k < 4; ++k) std::memcpy(out + k * Stride, base + at[k], Channels * sizeof(T));
    return true;
  }

  ZUB_INLINE void operator()(MapOf<T> x, MapOf<T> y, T* pixel) const {
    const Limits& l = job.limits;
    // From 2^23 on a float sum can round past the region's last column or row.
    const int ix = std::min(int(x + MapOf<T>(0.5)), l.xMax);
    const int iy = std::min(int(y + MapOf<T>(0.5)), l.yMax);
    const T* from = rowOf(job.src, job.srcStep, iy) + Index(ix) * Stride;
    std::memcpy(pixel, from, Channels * sizeof(T));
  }
};

}  // namespace

template <class T, int Stride, int Channels>
void remapNearest(const Job<T>& job, bool smooth) {
  const Nearest<T, Stride, Channels> sample(job);
  if (smooth)
    remapRows<T, Stride, Channels, true>(job, sample);
  else
    remapRows<T, Stride, Channels, false>(job, sample);
}

#define ZUB_INSTANTIATE(T, S, C) template void remapNearest<T, S, C>(const Job<T>&, bool);
ZUB_REMAP_EACH(ZUB_INSTANTIATE)

}  // namespace zub::remap
