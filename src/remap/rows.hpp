// The one row walk that every remap runs: the map point of each destination pixel is tested
// against the source region, and against the band one pixel wide around it when the edge is
// smooth; a sampler computes the points inside, the band blend those around it.
#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "core/element.hpp"
#include "core/rounding.hpp"

namespace zub::remap {

/// Maps hold doubles for 64f images and floats for every other type.
template <class T>
using MapOf = std::conditional_t<std::is_same_v<T, f64>, f64, f32>;

/// The inclusive source region and the image's last column and row. The front end guarantees
/// 0 <= xMin <= xMax <= xLast and 0 <= yMin <= yMax <= yLast.
struct Limits {
  int xMin, yMin, xMax, yMax, xLast, yLast;
};

/// Everything that one remap call works on; steps are in bytes.
template <class T>
struct Job {
  using Map = MapOf<T>;
  const T* src;
  Index srcStep;
  T* dst;
  Index dstStep;
  const Map* xMap;
  Index xMapStep;
  const Map* yMap;
  Index yMapStep;
  int width, height;
  Limits limits;
};

/// Whether the byte offset of every source pixel fits 32 bits, for paths that form offsets in
/// vector lanes.
inline bool fitsOffsets(Index srcStep, const Limits& l, int pixelBytes) {
  return srcStep * (l.yLast + 1) + Index(l.xLast + 1) * pixelBytes < Index(1) << 31;
}

template <class T>
ZUB_INLINE const T* rowOf(const T* base, Index step, Index y) {
  return reinterpret_cast<const T*>(reinterpret_cast<const char*>(base) + y * step);
}
template <class T>
ZUB_INLINE T* rowOf(T* base, Index step, Index y) {
  return reinterpret_cast<T*>(reinterpret_cast<char*>(base) + y * step);
}

template <class T>
inline constexpr bool isIntegral = std::is_integral_v<T>;

/// A floating value to an integer element: to nearest in the mode in force (ties to even by
/// default), saturated. A NaN gives 0.
template <class T, class W>
ZUB_INLINE T roundSaturated(W r) {
  if constexpr (!isIntegral<T>) {
    return T(r);
  } else {
    if (r != r) return T(0);
    return T(roundToInt(std::clamp(r, W(lowestOf<T>), W(highestOf<T>))));
  }
}

/// The scalar edge helpers' store: an integer tests the upper bound, then the lower one, then takes
/// the greatest integer not above v + 0.5; a NaN gives 0. 32f flushes magnitudes below the least
/// normal float to +0.
template <class T>
ZUB_INLINE T storeHalfUp(f64 v) {
  if constexpr (isIntegral<T>) {
    if (v > f64(highestOf<T>)) return highestOf<T>;
    if (v < f64(lowestOf<T>)) return lowestOf<T>;
    if (v != v) return T(0);
    return T(std::floor(v + 0.5));
  } else if constexpr (std::is_same_v<T, f32>) {
    if (std::fabs(v) < f64(std::numeric_limits<f32>::min())) return 0.0f;
    return f32(v);
  } else {
    return v;
  }
}

/// What a Catmull-Rom or Lanczos point with a NaN coordinate stores: its weights are all NaN.
template <class T>
ZUB_INLINE T nanResult() {
  if constexpr (isIntegral<T>)
    return T(0);
  else
    return std::numeric_limits<T>::quiet_NaN();
}

/// A region's last column or row in the map's type, never above it: from 2^24 on a float can round
/// up, and a point admitted there would lie past the bound, beyond the image when it is the last.
template <class W>
ZUB_INLINE W upperBound(int bound) {
  const W b = W(bound);
  return f64(b) > f64(bound) ? std::nextafter(b, std::numeric_limits<W>::lowest()) : b;
}

/// How the band blends the edge pixel p into the old value d.
enum class Blend {
  towardOld,  ///< (d - p) f + p in the map's precision
  weighted,   ///< p g + d f in double, the form of the 64f Lanczos routines
};

/// The point lies at most one pixel outside the region and is not NaN. Along an axis inside the
/// region the edge pixel is the one at or before the point (truncated, for nearest too).
template <class T, int Stride, int Channels, Blend How>
ZUB_INLINE void blendBand(const Job<T>& job, MapOf<T> x, MapOf<T> y, T* pixel) {
  using W = MapOf<T>;
  const Limits& l = job.limits;
  int cx, cy;
  W dx = 0, dy = 0;
  bool xOut = true, yOut = true;
  if (x < W(l.xMin)) {
    cx = l.xMin, dx = W(l.xMin) - x;
  } else if (x > upperBound<W>(l.xMax)) {
    cx = l.xMax, dx = x - W(l.xMax);
  } else {
    cx = int(x), xOut = false;
  }
  if (y < W(l.yMin)) {
    cy = l.yMin, dy = W(l.yMin) - y;
  } else if (y > upperBound<W>(l.yMax)) {
    cy = l.yMax, dy = y - W(l.yMax);
  } else {
    cy = int(y), yOut = false;
  }
  const T* edge = rowOf(job.src, job.srcStep, cy) + Index(cx) * Stride;
  W f, g = 0;
  if (xOut && yOut) {
    if constexpr (How == Blend::weighted) {
      g = (1 - dx) * (1 - dy);
      f = 1 - g;
    } else {
      f = (dy - 1) * (1 - dx) + 1;
    }
  } else {
    f = xOut ? dx : dy;
    g = 1 - f;
  }
  for (int c = 0; c < Channels; ++c) {
    const W p = W(loadElement(edge + c)), d = W(loadElement(pixel + c));
    W r;
    if constexpr (How == Blend::weighted)
      r = p * g + d * f;
    else
      r = (d - p) * f + p;
    storeElement(pixel + c, roundSaturated<T>(r));
  }
}

/// What a sampler tells the walk about points with a NaN coordinate inside the region.
enum class NanPoint {
  keepsPixel,  ///< left unchanged
  sampled,     ///< handed to the sampler, which stores its own result
};

/// Runs the sampler over every destination pixel. A sampler has `void operator()(Map x, Map y,
/// T* pixel) const` for points in the region, and `nanPoint`.
template <class T, int Stride, int Channels, bool Smooth, Blend How = Blend::towardOld,
          class Sampler>
void remapRows(const Job<T>& job, const Sampler& sample) {
  using W = MapOf<T>;
  if (job.width < 1 || job.height < 1) return;
  const Limits& l = job.limits;
  const W xMin = W(l.xMin), yMin = W(l.yMin);
  const W xMax = upperBound<W>(l.xMax), yMax = upperBound<W>(l.yMax);
  const W xLow = xMin - 1, yLow = yMin - 1, xHigh = W(l.xMax) + 1, yHigh = W(l.yMax) + 1;
  for (Index r = 0; r < job.height; ++r) {
    const W* xs = rowOf(job.xMap, job.xMapStep, r);
    const W* ys = rowOf(job.yMap, job.yMapStep, r);
    T* out = rowOf(job.dst, job.dstStep, r);
    const auto point = [&](Index i) {
      const W x = loadElement(xs + i), y = loadElement(ys + i);
      T* pixel = out + i * Stride;
      if constexpr (!Smooth && Sampler::nanPoint == NanPoint::keepsPixel) {
        // The positive test fails for a NaN as well.
        if (x >= xMin && x <= xMax && y >= yMin && y <= yMax) sample(x, y, pixel);
        return;
      }
      if constexpr (Smooth) {
        if (x < xLow || y < yLow || xHigh < x || yHigh < y) return;
      }
      const bool inside = !(x < xMin || y < yMin || xMax < x || yMax < y);
      const bool nan = std::isnan(x) || std::isnan(y);
      if (inside) {
        if (nan && Sampler::nanPoint == NanPoint::keepsPixel) return;
        sample(x, y, pixel);
      } else if constexpr (Smooth) {
        if (!nan) blendBand<T, Stride, Channels, How>(job, x, y, pixel);
      }
    };
    Index i = 0;
    if constexpr (!Smooth && requires { sample.four(xs, ys, out); }) {
      // Four points a step where all lie well inside; the others one by one.
      if (sample.hasFour) {
        for (; i + 4 <= job.width; i += 4) {
          if (!sample.four(xs + i, ys + i, out + i * Stride))
            for (int k = 0; k < 4; ++k) point(i + k);
        }
      }
    }
    for (; i < job.width; ++i) point(i);
  }
}

/// The element types and layouts of the remap, for explicit instantiation.
#define ZUB_REMAP_EACH_LAYOUT(X, T) X(T, 1, 1) X(T, 3, 3) X(T, 4, 4) X(T, 4, 3)
#define ZUB_REMAP_EACH(X)       \
  ZUB_REMAP_EACH_LAYOUT(X, u8)  \
  ZUB_REMAP_EACH_LAYOUT(X, u16) \
  ZUB_REMAP_EACH_LAYOUT(X, s16) ZUB_REMAP_EACH_LAYOUT(X, f32) ZUB_REMAP_EACH_LAYOUT(X, f64)

/// One entry per interpolation; each lives in its sampler's file.
template <class T, int Stride, int Channels>
void remapNearest(const Job<T>& job, bool smooth);
template <class T, int Stride, int Channels>
void remapLinear(const Job<T>& job, bool smooth);
template <class T, int Stride, int Channels>
void remapLagrange(const Job<T>& job, bool smooth);
template <class T, int Stride, int Channels>
void remapCatmullRom(const Job<T>& job, bool smooth);
template <class T, int Stride, int Channels>
void remapLanczos(const Job<T>& job, bool smooth);

/// Linear over one plane of a planar image: as one channel, but in the difference form for every
/// type.
template <class T>
void remapLinearPlane(const Job<T>& job);

/// The planar remaps: each of `planes` one-channel images, all with the job's steps, maps, sizes
/// and limits, by nearest neighbour, linear in the difference form, or Lagrange cubic. A job one
/// row high remaps a row. The job's own image pointers are not used. No export reaches these.
template <class T>
void remapPlanes(int method, const T* const* src, T* const* dst, int planes, const Job<T>& shape);

}  // namespace zub::remap
