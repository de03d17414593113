// Nearest neighbour: the pixel at x + 0.5 and y + 0.5, truncated, copied bit for bit.
#include <cstring>

#include "remap/rows.hpp"

namespace zub::remap {
namespace {

template <class T, int Stride, int Channels>
struct Nearest {
  static constexpr NanPoint nanPoint = NanPoint::keepsPixel;
  const Job<T>& job;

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
  const Nearest<T, Stride, Channels> sample{job};
  if (smooth)
    remapRows<T, Stride, Channels, true>(job, sample);
  else
    remapRows<T, Stride, Channels, false>(job, sample);
}

#define ZUB_INSTANTIATE(T, S, C) template void remapNearest<T, S, C>(const Job<T>&, bool);
ZUB_REMAP_EACH(ZUB_INSTANTIATE)

}  // namespace zub::remap
