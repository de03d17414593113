// The voxel samplers that the volume remap and warp share: nearest, trilinear and the four tabled
// cubic kinds. A sampler takes one source position and either writes its voxel or leaves it.
#pragma once

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "volume/view.hpp"

namespace zub::volume {

/// The inclusive source bounds of a call, the trimmed volume of interest.
struct Bounds {
  int x0, x1, y0, y1, z0, z1;
};

/// The source of either layout, reached plane by plane; the row step is in whole elements. A
/// plane step in bytes may leave a plane's voxels off their alignment, so they are read by copy.
template <class T, class Planes>
struct Source {
  Planes planes;
  Index rowStep;  // elements

  ZUB_INLINE const T* row(Index y, Index z) const { return planes.plane(z).data + y * rowStep; }
  ZUB_INLINE T at(Index x, Index y, Index z) const { return loadElement(row(y, z) + x); }
};

/// Plane z of a source given by a plane step.
template <class T>
struct SteppedPlanes {
  const T* data;
  Index planeStep;
  ZUB_INLINE Image<const T> plane(Index z) const { return {advanceBytes(data, z * planeStep), 0}; }
};

/// Plane z of a source given by an array of plane pointers.
template <class T>
struct ListedPlanes {
  const T* const* planes;
  ZUB_INLINE Image<const T> plane(Index z) const { return {planes[z], 0}; }
};

enum class Kind { nearest, linear, lagrange, bspline, catmullRom, b05c03 };

/// The kind for an interpolation code that the checks have accepted.
constexpr Kind kindOf(int interpolation) {
  switch (interpolation) {
    case 1: return Kind::nearest;
    case 2: return Kind::linear;
    case 4: return Kind::lagrange;
    case 5: return Kind::bspline;
    case 6: return Kind::catmullRom;
    default: return Kind::b05c03;
  }
}

/// Rounds by the mode in force (to nearest even by default).
template <class C>
ZUB_INLINE Index roundByMode(C value) {
  return Index(std::nearbyint(value));
}

template <class T>
ZUB_INLINE T storeRounded(float value) {
  if constexpr (std::is_floating_point_v<T>)
    return value;
  else
    return T(std::lrintf(value));  // a blend stays within the type's range
}

template <class T>
ZUB_INLINE T saturate(double value) {
  constexpr double top = double(std::numeric_limits<T>::max());
  return T(std::clamp(value, 0.0, top));
}

/// The nearest voxel; the caller has found the position inside.
template <class T, class S, class C>
ZUB_INLINE T sampleNearest(const S& source, C x, C y, C z) {
  return source.at(roundByMode(x), roundByMode(y), roundByMode(z));
}

/// One axis of the trilinear pair: the lower index never passes the upper bound, and a bound one
/// voxel long at index 0 serves for both taps.
struct LinearAxis {
  Index lower, upper;
  float fraction;

  template <class C>
  ZUB_INLINE LinearAxis(C c, int bound) {
    lower = Index(c);
    if (lower == bound) lower = std::max(bound - 1, 0);
    upper = std::min<Index>(lower + 1, bound);
    fraction = float(c) - float(lower);
  }
};

template <class T, class S, class C>
ZUB_INLINE float sampleLinear(const S& source, C x, C y, C z, const Bounds& b) {
  const LinearAxis ax(x, b.x1), ay(y, b.y1), az(z, b.z1);
  const Index step = source.rowStep;
  const T* front = source.planes.plane(az.lower).data;
  const T* back = source.planes.plane(az.upper).data;
  const float fx = ax.fraction, gx = 1.0f - fx;
  auto across = [&](const T* row) {
    return gx * float(loadElement(row + ax.lower)) + fx * float(loadElement(row + ax.upper));
  };
  const float a0 = across(front + ay.lower * step), a1 = across(front + ay.upper * step);
  const float a2 = across(back + ay.lower * step), a3 = across(back + ay.upper * step);
  const float fy = ay.fraction, gy = 1.0f - fy, fz = az.fraction;
  const float low = gy * a0 + fy * a1, high = gy * a2 + fy * a3;
  return (1.0f - fz) * low + fz * high;
}

/// The kernel of a cubic kind at distance d >= 0.
constexpr double cubicKernel(Kind kind, double d) {
  if (d >= 2) return 0;
  if (kind == Kind::lagrange)
    return d <= 1 ? (1 - d) * (1 + d) * (2 - d) / 2 : (1 - d) * (2 - d) * (3 - d) / 6;
  const double B = kind == Kind::bspline ? 1.0 : kind == Kind::catmullRom ? 0.0 : 0.5;
  const double C = kind == Kind::bspline ? 0.0 : kind == Kind::catmullRom ? 0.5 : 0.3;
  if (d <= 1)
    return ((12 - 9 * B - 6 * C) * d * d * d + (-18 + 12 * B + 6 * C) * d * d + (6 - 2 * B)) / 6;
  return ((-B - 6 * C) * d * d * d + (6 * B + 30 * C) * d * d + (-12 * B - 48 * C) * d +
          (8 * B + 24 * C)) /
         6;
}

/// The cubic kernel sampled every hundredth of a voxel, with one spare zero at the end.
inline constexpr int cubicTableLength = 202;
constexpr std::array<float, cubicTableLength> cubicTable(Kind kind) {
  std::array<float, cubicTableLength> table{};
  for (int j = 0; j < cubicTableLength; ++j) table[j] = float(cubicKernel(kind, j / 100.0));
  return table;
}

/// The four taps and weights of one cubic axis. Taps are held at index 0 below and at the upper
/// bound above; an axis so held is "clamped", which changes the rounding.
struct CubicAxis {
  Index tap[4];
  float weight[4];
  bool clamped;

  template <class C>
  ZUB_INLINE CubicAxis(C c, int bound, const float* table) {
    const Index n = std::isnan(c) ? 0 : Index(c);
    const float f = float(c) - float(n);
    const Index u = bound;
    clamped = true;
    if (n <= 0)
      tap[0] = 0, tap[1] = 0, tap[2] = 1, tap[3] = 2;
    else if (n == u - 1)
      tap[0] = n - 1, tap[1] = n, tap[2] = u, tap[3] = u;
    else if (n >= u)
      tap[0] = n - 1, tap[1] = n, tap[2] = n, tap[3] = n;
    else
      tap[0] = n - 1, tap[1] = n, tap[2] = n + 1, tap[3] = n + 2, clamped = false;
    const float distance[4] = {1.0f + f, f, 1.0f - f, 2.0f - f};
    for (int k = 0; k < 4; ++k) {
      const float d = std::isnan(distance[k]) ? 2.0f : std::min(distance[k], 2.0f);
      const float s = d * 100.0f;
      const int j = int(s);
      weight[k] = (table[j + 1] - table[j]) * (s - float(j)) + table[j];
    }
  }
};

/// Four weighted terms: paired where no axis is held, in order otherwise.
ZUB_INLINE float sumOfFour(const float t[4], bool paired, bool across) {
  if (!paired) return ((t[0] + t[1]) + t[2]) + t[3];
  return across ? (t[0] + t[1]) + (t[2] + t[3]) : (t[0] + t[2]) + (t[1] + t[3]);
}

/// `pairs`: the interior sums pair their terms (the remap); otherwise they run in order (the warp).
template <class T, bool pairs, class S, class C>
ZUB_INLINE T sampleCubic(const S& source, C x, C y, C z, const Bounds& b, const float* table) {
  const CubicAxis ax(x, b.x1, table), ay(y, b.y1, table), az(z, b.z1, table);
  const bool interior = !(ax.clamped || ay.clamped || az.clamped);
  const bool paired = pairs && interior;
  float planeTerms[4];
  for (int k = 0; k < 4; ++k) {
    float rowTerms[4];
    for (int j = 0; j < 4; ++j) {
      float terms[4];
      for (int i = 0; i < 4; ++i)
        terms[i] = float(source.at(ax.tap[i], ay.tap[j], az.tap[k])) * ax.weight[i];
      rowTerms[j] = sumOfFour(terms, paired, true) * ay.weight[j];
    }
    planeTerms[k] = sumOfFour(rowTerms, paired, true) * az.weight[k];
  }
  const float v = sumOfFour(planeTerms, paired, false);
  if constexpr (std::is_floating_point_v<T>)
    return v;
  else if (interior)
    return saturate<T>(std::nearbyint(double(v)));
  else
    return saturate<T>(std::trunc(double(v) + 0.5000001));
}

/// Samples one voxel of any kind at a position inside the bounds.
template <Kind kind, class T, bool pairs, class S, class C>
ZUB_INLINE T sample(const S& source, C x, C y, C z, const Bounds& b) {
  if constexpr (kind == Kind::nearest)
    return sampleNearest<T>(source, x, y, z);
  else if constexpr (kind == Kind::linear)
    return storeRounded<T>(sampleLinear<T>(source, x, y, z, b));
  else {
    static constexpr auto table = cubicTable(kind);
    return sampleCubic<T, pairs>(source, x, y, z, b, table.data());
  }
}

/// The inside test, bounds included. A coordinate that is not a number is outside for nearest
/// and trilinear, so that it never becomes an address; the cubic kinds let it in and give 0.
/// The lower bounds are compared in single precision. The upper ones are compared exactly: a
/// bound above 2^24 may round up in single precision, which would let in a position past the
/// last voxel.
template <Kind kind>
ZUB_INLINE bool inside(float x, float y, float z, const Bounds& b) {
  const auto below = [](float c, int bound) { return double(c) <= double(bound); };
  if constexpr (kind == Kind::nearest || kind == Kind::linear)
    return x >= float(b.x0) && below(x, b.x1) && y >= float(b.y0) && below(y, b.y1) &&
           z >= float(b.z0) && below(z, b.z1);
  else
    return !(x < float(b.x0) || double(x) > double(b.x1) || y < float(b.y0) ||
             double(y) > double(b.y1) || z < float(b.z0) || double(z) > double(b.z1));
}

}  // namespace zub::volume
