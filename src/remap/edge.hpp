// The scalar path of Catmull-Rom and Lanczos for points whose window reaches past the image: taps
// clamped to the image, so that its edge pixels repeat, sums in double, halves rounded up.
#pragma once

#include <algorithm>

#include "remap/rows.hpp"

namespace zub::remap {

/// The window of `Taps` taps per axis around the integer part (ix, iy) that the kernel formed
/// itself, with the given weights.
template <class T, int Stride, int Channels, int Taps>
void edgePixel(const Job<T>& job, int ix, int iy, const f64 (&wx)[Taps], const f64 (&wy)[Taps],
               T* pixel) {
  constexpr int before = Taps / 2 - 1;
  const Limits& l = job.limits;
  Index columns[Taps];
  const T* rows[Taps];
  for (int k = 0; k < Taps; ++k) {
    columns[k] = Index(std::clamp(ix - before + k, 0, l.xLast)) * Stride;
    rows[k] = rowOf(job.src, job.srcStep, std::clamp(iy - before + k, 0, l.yLast));
  }
  for (int c = 0; c < Channels; ++c) {
    f64 v = 0;
    for (int j = 0; j < Taps; ++j) {
      f64 h = 0;
      for (int k = 0; k < Taps; ++k) h += wx[k] * f64(loadElement(rows[j] + columns[k] + c));
      v += wy[j] * h;
    }
    storeElement(pixel + c, storeHalfUp<T>(v));
  }
}

}  // namespace zub::remap
