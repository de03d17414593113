// The volume resize: every destination plane is a blend along z of slices, each slice one source
// plane resampled along x and then y. A slice is kept whole in a float slot of the work buffer;
// its frame (the voxels whose taps are clamped at the faces of the source volume) and its interior
// differ only in arithmetic and, for integers, in the final rounding.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/arena.hpp"
#include "core/fp_control.hpp"
#include "core/simd.hpp"
#include "resize/cubic_weights.hpp"
#include "volume/resize/mapping.hpp"
#include "volume/view.hpp"
#include "zubip/volume.h"

namespace zub {
namespace {

/// Element (0, 0) of each plane, for both layouts.
template <class T>
struct PlaneArray {
  const T* first;
  const T* const* planes;
  Index planeStep;  // elements; unused for plane lists
  const T* operator()(Index z) const { return planes ? planes[z] : first + z * planeStep; }
};

template <class T>
struct DstPlanes {
  T* first;
  T* const* planes;
  Index planeStep;
  T* operator()(Index z) const { return planes ? planes[z] : first + z * planeStep; }
};

template <class T>
constexpr int stepShift = sizeof(T) == 1   ? 0
                          : sizeof(T) == 2 ? 1
                                           : 2;

/// How a float result becomes a voxel: the frame rounds, the interior truncates.
template <class T>
T storeFrame(f32 v) {
  if constexpr (std::is_same_v<T, f32>) {
    return v;
  } else {
    constexpr double half = 0.5000001;
    const double r = std::is_signed_v<T> && !(v > 0) ? double(v) - half : double(v) + half;
    const double t = std::trunc(r);
    return T(std::clamp(t, double(lowestOf<T>), double(highestOf<T>)));
  }
}

template <class T>
T storeInterior(f32 v) {
  if constexpr (std::is_same_v<T, f32>) {
    return v;
  } else {
    const f32 t = std::trunc(v);
    return T(std::clamp(t, f32(lowestOf<T>), f32(highestOf<T>)));
  }
}

/// Truncates and saturates a row of floats into the interior of a destination row.
template <class T>
void storeInteriorRow(T* out, const f32* values, Index n) {
  Index i = 0;
  if constexpr (!std::is_same_v<T, f32>) {
    constexpr int lanes = lanesOf<T>;
    for (; i + lanes <= n; i += lanes) {
      Vecs<s32, lanes / 4> whole;
      for (int k = 0; k < lanes / 4; ++k) whole[k] = truncateToInt(load(values + i + 4 * k));
      store(out + i, narrowSaturated<T>(whole));
    }
  }
  for (; i < n; ++i) out[i] = storeInterior<T>(values[i]);
}

/// The 8u depth blend of two rows in 1/64 units, rounded half up to bytes.
void blendRow8u(u8* out, const s32* a, const s32* b, s32 f, Index n) {
  const Vec<s32> wa = splat<s32>(16384 - f), wb = splat<s32>(f), half = splat<s32>(524288);
  Index i = 0;
  for (; i + 16 <= n; i += 16) {
    Vecs<s32, 4> v;
    for (int k = 0; k < 4; ++k)
      v[k] = (load(a + i + 4 * k) * wa + load(b + i + 4 * k) * wb + half) >> 20;
    store(out + i, narrowSaturated<u8>(v));
  }
  for (; i < n; ++i) out[i] = u8(std::min((a[i] * (16384 - f) + b[i] * f + 524288) >> 20, 255));
}

/// Row blend u + (l - u) * t, as subtract, multiply, add.
void lerpRow(f32* out, const f32* u, const f32* l, f32 t, Index n) {
  const Vec<f32> weight = splat<f32>(t);
  Index i = 0;
  for (; i + 4 <= n; i += 4) {
    const Vec<f32> a = load(u + i);
    store(out + i, (load(l + i) - a) * weight + a);
  }
  for (; i < n; ++i) out[i] = (l[i] - u[i]) * t + u[i];
}

/// Linear gather along a float row: each output loads its pair of neighbours with one 8-byte
/// load. Every index lies in [0, width - 2].
void gatherLerpRow(f32* out, const f32* row, const s32* index, const f32* frac, Index n) {
  Index i = 0;
  for (; i + 4 <= n; i += 4) {
    const auto pair = [&](__m128 v, int k, bool high) {
      const auto* at = reinterpret_cast<const __m64*>(row + index[i + k]);
      return high ? _mm_loadh_pi(v, at) : _mm_loadl_pi(v, at);
    };
    const __m128 p01 = pair(pair(_mm_setzero_ps(), 0, false), 1, true);
    const __m128 p23 = pair(pair(_mm_setzero_ps(), 2, false), 3, true);
    const Vec<f32> a = _mm_shuffle_ps(p01, p23, _MM_SHUFFLE(2, 0, 2, 0));
    const Vec<f32> b = _mm_shuffle_ps(p01, p23, _MM_SHUFFLE(3, 1, 3, 1));
    store(out + i, (b - a) * load(frac + i) + a);
  }
  for (; i < n; ++i) {
    const f32 a = row[index[i]], b = row[index[i] + 1];
    out[i] = (b - a) * frac[i] + a;
  }
}

/// Four consecutive voxels as floats.
template <class T>
Vec<f32> loadFour(const T* p) {
  if constexpr (std::is_same_v<T, f32>) {
    return _mm_loadu_ps(p);
  } else if constexpr (std::is_same_v<T, u8>) {
    s32 bytes;
    std::memcpy(&bytes, p, 4);
    return _mm_cvtepi32_ps(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(bytes)));
  } else {
    const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    return _mm_cvtepi32_ps(std::is_signed_v<T> ? _mm_cvtepi16_epi32(v) : _mm_cvtepu16_epi32(v));
  }
}

/// Cubic gather along a row: (p0 w0 + p1 w1) + (p2 w2 + p3 w3) over the taps index - 1 to
/// index + 2, which all lie inside the row.
template <class T>
void gatherCubicRow(f32* out, const T* row, const s32* index, const f32* weights, Index n) {
  Index i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128 m[4];
    for (int k = 0; k < 4; ++k)
      m[k] = (loadFour(row + index[i + k] - 1) * load(weights + 4 * (i + k))).raw;
    _mm_storeu_ps(out + i, _mm_hadd_ps(_mm_hadd_ps(m[0], m[1]), _mm_hadd_ps(m[2], m[3])));
  }
  for (; i < n; ++i) {
    const T* p = row + index[i] - 1;
    const f32* w = weights + 4 * i;
    out[i] = (f32(p[0]) * w[0] + f32(p[1]) * w[1]) + (f32(p[2]) * w[2] + f32(p[3]) * w[3]);
  }
}

/// One axis of the mapping: tap index, fraction and edge counts.
struct Axis {
  s32* index = nullptr;
  f32* frac = nullptr;     // float fraction (not 8u linear)
  s32* q14 = nullptr;      // 14-bit weight of the upper tap (8u linear)
  f32* weights = nullptr;  // four per entry (cubic)
  Index count = 0;         // destination positions
  Index length = 0;        // source samples
  Index low = 0, high = 0;
  Index outerLow = 0, outerHigh = 0;  // cubic: s < 0 and s >= length - 1
};

double sourceCoordinate(Index c, double inv, double offset) {
  return (offset + (-0.5)) + (double(c) + 0.5) * inv;
}

Index nearestIndex(Index c, double inv, double offset, Index length) {
  const double n = std::trunc((double(c) + 0.5) * inv + (offset + (-1e-10)));
  return Index(std::clamp(n, 0.0, double(length - 1)));
}

/// Linear and cubic tables. `lowEdge` and `highEdge` are where the frame classes begin.
void buildAxis(Axis& a, Index origin, double inv, double offset, bool cubic) {
  for (Index p = 0; p < a.count; ++p) {
    const double s = sourceCoordinate(origin + p, inv, offset);
    const double f = std::floor(s);
    a.index[p] = s32(std::clamp(f, -1.0, double(a.length)));
    if (a.frac) a.frac[p] = f32(s - f);
    if (a.q14) a.q14[p] = s32(std::clamp(std::trunc((s - f) * 16384 + 0.0000001), 0.0, 16384.0));
    if (!cubic) {
      a.low += s < 0;
      a.high += s >= double(a.length - 1);
    } else {
      a.outerLow += s < 0;
      a.low += s < 1;
      a.outerHigh += s >= double(a.length - 1);
      a.high += s >= double(a.length - 2);
    }
  }
  // A short source puts positions in both end classes; the frame then takes them all.
  if (a.low + a.high > a.count) a.high = a.count - a.low;
}

/// The geometry of a slice: w x h voxels, of which rows [top, h - bottom) and columns
/// [left, w - right) are the interior.
struct Slice {
  Index w, h, top, bottom, left, right;
  bool frame(Index i, Index j) const {
    return j < top || j >= h - bottom || i < left || i >= w - right;
  }
};

template <class T>
struct Plane {
  const T* data;
  Index step;
  f32 at(Index x, Index y) const { return f32(data[y * step + x]); }
};

/// Linear slice of one source plane, as floats: the interior gathers rows and blends them, the
/// frame clamps its taps at the plane's edges.
template <class T>
f32 linearVoxel(Plane<T> src, Index width, Index height, const Axis& x, const Axis& y,
                const Slice& g, Index i, Index j) {
  const Index xi = x.index[i];
  if (j < g.top || j >= g.h - g.bottom) {
    const Index row = j < g.top ? 0 : height - 1;
    const Index first = xi < 0 ? 0 : xi > width - 2 ? width - 1 : xi;
    const Index second = xi < 0 ? 0 : std::min(xi, width - 2) + 1;
    const f32 a = src.at(first, row), b = src.at(second, row);
    return (b - a) * x.frac[i] + a;
  }
  const Index yi = y.index[j];
  if (i < g.left || i >= g.w - g.right) {
    const Index column = i < g.left ? 0 : width - 1;
    const f32 a = src.at(column, yi), b = src.at(column, yi + 1);
    return (b - a) * y.frac[j] + a;
  }
  const f32 u = (src.at(xi + 1, yi) - src.at(xi, yi)) * x.frac[i] + src.at(xi, yi);
  const f32 l = (src.at(xi + 1, yi + 1) - src.at(xi, yi + 1)) * x.frac[i] + src.at(xi, yi + 1);
  return (l - u) * y.frac[j] + u;
}

/// The 8u linear slice in 14-bit fixed point. The frame is rounded to whole voxels and the
/// interior kept in 1/64 units; `direct` gives the interior as a byte instead.
s32 linearVoxel8u(Plane<u8> src, Index width, Index height, const Axis& x, const Axis& y,
                  const Slice& g, Index i, Index j, bool direct, bool& frame) {
  constexpr s32 one = 16384;
  const Index xi = x.index[i];
  frame = true;
  if (j < g.top || j >= g.h - g.bottom) {
    const Index row = j < g.top ? 0 : height - 1;
    const Index first = xi < 0 ? 0 : xi > width - 2 ? width - 1 : xi;
    const Index second = xi < 0 ? 0 : std::min(xi, width - 2) + 1;
    const u8* r = src.data + row * src.step;
    return (r[first] * (one - x.q14[i]) + r[second] * x.q14[i] + 8192) >> 14;
  }
  const Index yi = y.index[j];
  const s32 f = y.q14[j];
  if (i < g.left || i >= g.w - g.right) {
    const Index column = i < g.left ? 0 : width - 1;
    const u8* r = src.data + yi * src.step + column;
    return (r[src.step] * f + r[0] * (one - f) + 8192) >> 14;
  }
  frame = false;
  const auto gather = [&](Index row) {
    const u8* r = src.data + row * src.step + xi;
    return (r[0] * (one - x.q14[i]) + r[1] * x.q14[i] + 128) >> 8;
  };
  const s32 sum = gather(yi) * (one - f) + gather(yi + 1) * f;
  return direct ? std::min((sum + 524288) >> 20, 255) : (sum + 8192) >> 14;
}

/// The cubic slice: four taps along x, then four rows along y, each tap clamped into the plane.
template <class T>
f32 cubicVoxel(Plane<T> src, Index width, Index height, const Axis& x, const Axis& y, Index i,
               Index j) {
  const f32* wx = x.weights + 4 * i;
  const f32* wy = y.weights + 4 * j;
  f32 rows[4];
  for (int k = 0; k < 4; ++k) {
    const Index row = std::clamp<Index>(y.index[j] - 1 + k, 0, height - 1);
    f32 p[4];
    for (int m = 0; m < 4; ++m)
      p[m] = src.at(std::clamp<Index>(x.index[i] - 1 + m, 0, width - 1), row) * wx[m];
    rows[k] = (p[0] + p[1]) + (p[2] + p[3]);
  }
  return (rows[0] * wy[0] + rows[1] * wy[1]) + (rows[2] * wy[2] + rows[3] * wy[3]);
}

struct Call {
  VolResizeMap map;
  VolSize source;
  int interpolation;
  u8* buffer;
  Index bufferSize;
};

template <class T>
class Resizer {
 public:
  Resizer(const Call& call, PlaneArray<T> src, Index srcStep, DstPlanes<T> dst, Index dstStep)
      : c_(call),
        src_(src),
        srcStep_(srcStep),
        dst_(dst),
        dstStep_(dstStep),
        arena_(call.buffer, call.bufferSize) {}

  ZubResult run() {
    const VolResizeMap& m = c_.map;
    const int interp = c_.interpolation;
    const bool cubic = interp >= zubInterpCubic;
    const bool fixed = std::is_same_v<T, u8> && interp == zubInterpLinear;
    Axis axes[3];
    const Index counts[3] = {m.width, m.height, m.depth};
    const Index lengths[3] = {c_.source.width, c_.source.height, c_.source.depth};
    for (int a = 0; a < 3; ++a) {
      axes[a].count = counts[a];
      axes[a].length = lengths[a];
      axes[a].index = arena_.take<s32>(counts[a]);
    }
    x_ = &axes[0];
    y_ = &axes[1];
    z_ = &axes[2];
    if (interp == zubInterpNearest) return nearest();
    for (int a = 0; a < 3; ++a) {
      if (fixed)
        axes[a].q14 = arena_.take<s32>(counts[a], 64);
      else
        axes[a].frac = arena_.take<f32>(counts[a], 64);
    }
    const double inv[3] = {m.invX, m.invY, m.invZ};
    const double off[3] = {m.offsetX, m.offsetY, m.offsetZ};
    const Index origin[3] = {m.x0, m.y0, m.z0};
    if (cubic)
      for (int a = 0; a < 3; ++a) axes[a].weights = arena_.take<f32>(4 * counts[a], 64);
    for (int a = 0; a < 3; ++a) {
      buildAxis(axes[a], origin[a], inv[a], off[a], cubic);
      if (cubic) cubicWeights(interp, axes[a].frac, counts[a], axes[a].weights);
    }
    slice_ = {m.width, m.height, y_->low, y_->high, x_->low, x_->high};
    slotStep_ = roundUp(m.width, 64);
    const int slots = cubic ? 4 : 2;
    for (int s = 0; s < slots; ++s) rowBuffers_[s] = arena_.take<f32>(m.width, 64);
    for (int s = 0; s < slots; ++s) slots_[s] = arena_.take<f32>(slotStep_ * m.height, 64);
    if (!cubic) return linear();
    const u32 saved = ownSetFPControlBits(mxcsr::flushToZero | mxcsr::underflowMasked,
                                          mxcsr::flushToZero | mxcsr::underflowMasked);
    cubicPlanes();
    ownSetFPControlBits(saved, mxcsr::flushToZero | mxcsr::underflowMasked | mxcsr::underflowFlag);
    return zubOk;
  }

 private:
  Plane<T> source(Index z) const { return {src_(z), srcStep_}; }
  T* target(Index k) const { return dst_(c_.map.z0 + k) + c_.map.y0 * dstStep_ + c_.map.x0; }

  ZubResult nearest() {
    const VolResizeMap& m = c_.map;
    const VolSize& s = c_.source;
    for (Index i = 0; i < m.width; ++i)
      x_->index[i] = s32(nearestIndex(m.x0 + i, m.invX, m.offsetX, s.width));
    for (Index j = 0; j < m.height; ++j)
      y_->index[j] = s32(nearestIndex(m.y0 + j, m.invY, m.offsetY, s.height));
    for (Index k = 0; k < m.depth; ++k) {
      z_->index[k] = s32(nearestIndex(m.z0 + k, m.invZ, m.offsetZ, s.depth));
      T* out = target(k);
      if (k > 0 && z_->index[k] == z_->index[k - 1]) {
        const T* previous = target(k - 1);
        for (Index j = 0; j < m.height; ++j)
          std::memcpy(out + j * dstStep_, previous + j * dstStep_, size_t(m.width) * sizeof(T));
        continue;
      }
      const T* plane = src_(z_->index[k]);
      for (Index j = 0; j < m.height; ++j) {
        const T* row = plane + y_->index[j] * srcStep_;
        T* o = out + j * dstStep_;
        for (Index i = 0; i < m.width; ++i) o[i] = row[x_->index[i]];
      }
    }
    return zubOk;
  }

  /// Gathered source rows, kept while consecutive slice rows use them.
  struct RowCache {
    f32* rows[4] = {};
    Index held[4] = {-1, -1, -1, -1};
  };

  template <class Gather>
  const f32* cachedRow(RowCache& cache, Index row, const Index* keep, int taps,
                       Gather gather) const {
    for (int r = 0; r < taps; ++r)
      if (cache.held[r] == row) return cache.rows[r];
    for (int r = 0; r < taps; ++r) {
      bool needed = false;
      for (int k = 0; k < taps; ++k) needed |= cache.held[r] == keep[k];
      if (needed) continue;
      gather(row, cache.rows[r]);
      cache.held[r] = row;
      return cache.rows[r];
    }
    return nullptr;  // not reached: there are as many rows as taps
  }

  /// The linear slice of source plane z into `slot`, rows of floats (8u: integers). 8u stores
  /// its frame times 64 so that one depth blend serves frame and interior; with `direct` it
  /// keeps whole frame voxels and the interior's raw 28-bit sums instead.
  void linearSlice(Index z, f32* slot, bool direct) {
    const Plane<T> src = source(z);
    const VolSize& s = c_.source;
    const Slice& g = slice_;
    const Index innerEnd = g.w - g.right;
    RowCache cache;
    for (int r = 0; r < 2; ++r) cache.rows[r] = rowBuffers_[r];
    for (Index j = 0; j < g.h; ++j) {
      f32* row = slot + j * slotStep_;
      s32* fixedRow = reinterpret_cast<s32*>(row);
      const bool frameRow = j < g.top || j >= g.h - g.bottom;
      const Index yi = y_->index[j];
      if constexpr (std::is_same_v<T, u8>) {
        const s32 scale = direct ? 1 : 64;
        bool frame;
        if (frameRow) {
          for (Index i = 0; i < g.w; ++i)
            fixedRow[i] =
                scale * linearVoxel8u(src, s.width, s.height, *x_, *y_, g, i, j, direct, frame);
          continue;
        }
        const s32 lo =
            scale * linearVoxel8u(src, s.width, s.height, *x_, *y_, g, 0, j, direct, frame);
        const s32 hi =
            scale * linearVoxel8u(src, s.width, s.height, *x_, *y_, g, g.w - 1, j, direct, frame);
        for (Index i = 0; i < g.left; ++i) fixedRow[i] = lo;
        for (Index i = innerEnd; i < g.w; ++i) fixedRow[i] = hi;
        const auto gather = [&](Index sy, f32* out) {
          const u8* r = src.data + sy * src.step;
          s32* o = reinterpret_cast<s32*>(out);
          for (Index i = g.left; i < innerEnd; ++i) {
            const s32 w = x_->q14[i];
            const u8* p = r + x_->index[i];
            o[i] = (p[0] * (16384 - w) + p[1] * w + 128) >> 8;
          }
        };
        const Index keep[2] = {yi, yi + 1};
        const s32* u = reinterpret_cast<const s32*>(cachedRow(cache, yi, keep, 2, gather));
        const s32* l = reinterpret_cast<const s32*>(cachedRow(cache, yi + 1, keep, 2, gather));
        const s32 f = y_->q14[j], e = 16384 - f;
        // The raw sum stays below 2^28: gathered rows are at most 16320.
        const Vec<s32> ve = splat<s32>(e), vf = splat<s32>(f), half = splat<s32>(8192);
        Index i = g.left;
        if (direct)
          for (; i + 4 <= innerEnd; i += 4)
            store(fixedRow + i, load(u + i) * ve + load(l + i) * vf);
        else
          for (; i + 4 <= innerEnd; i += 4)
            store(fixedRow + i, (load(u + i) * ve + load(l + i) * vf + half) >> 14);
        for (; i < innerEnd; ++i)
          fixedRow[i] = direct ? u[i] * e + l[i] * f : (u[i] * e + l[i] * f + 8192) >> 14;
      } else {
        if (frameRow) {
          for (Index i = 0; i < g.w; ++i)
            row[i] = linearVoxel(src, s.width, s.height, *x_, *y_, g, i, j);
          continue;
        }
        const f32 lo = linearVoxel(src, s.width, s.height, *x_, *y_, g, 0, j);
        const f32 hi = linearVoxel(src, s.width, s.height, *x_, *y_, g, g.w - 1, j);
        for (Index i = 0; i < g.left; ++i) row[i] = lo;
        for (Index i = innerEnd; i < g.w; ++i) row[i] = hi;
        const auto gather = [&](Index sy, f32* out) {
          const T* r = src.data + sy * src.step;
          if constexpr (std::is_same_v<T, f32>) {
            gatherLerpRow(out + g.left, r, x_->index + g.left, x_->frac + g.left,
                          innerEnd - g.left);
            return;
          }
          for (Index i = g.left; i < innerEnd; ++i) {
            const T* p = r + x_->index[i];
            const f32 a = f32(p[0]), b = f32(p[1]);
            out[i] = (b - a) * x_->frac[i] + a;
          }
        };
        const Index keep[2] = {yi, yi + 1};
        const f32* u = cachedRow(cache, yi, keep, 2, gather);
        const f32* l = cachedRow(cache, yi + 1, keep, 2, gather);
        const f32 t = y_->frac[j];
        lerpRow(row + g.left, u + g.left, l + g.left, t, innerEnd - g.left);
      }
    }
  }

  /// The cubic slice: the frame with its taps clamped voxel by voxel, the interior from four
  /// gathered rows.
  void cubicSlice(Index z, f32* slot) {
    const Plane<T> src = source(z);
    const VolSize& s = c_.source;
    const Slice& g = slice_;
    const Index innerEnd = g.w - g.right;
    RowCache cache;
    for (int r = 0; r < 4; ++r) cache.rows[r] = rowBuffers_[r];
    for (Index j = 0; j < g.h; ++j) {
      f32* row = slot + j * slotStep_;
      if (j < g.top || j >= g.h - g.bottom) {
        for (Index i = 0; i < g.w; ++i) row[i] = cubicVoxel(src, s.width, s.height, *x_, *y_, i, j);
        continue;
      }
      for (Index i = 0; i < g.left; ++i)
        row[i] = cubicVoxel(src, s.width, s.height, *x_, *y_, i, j);
      for (Index i = innerEnd; i < g.w; ++i)
        row[i] = cubicVoxel(src, s.width, s.height, *x_, *y_, i, j);
      const auto gather = [&](Index sy, f32* out) {
        gatherCubicRow(out + g.left, src.data + sy * src.step, x_->index + g.left,
                       x_->weights + 4 * g.left, innerEnd - g.left);
      };
      const Index yi = y_->index[j];
      const Index keep[4] = {yi - 1, yi, yi + 1, yi + 2};
      const f32* r[4];
      for (int k = 0; k < 4; ++k) r[k] = cachedRow(cache, keep[k], keep, 4, gather);
      const f32* w = y_->weights + 4 * j;
      const Vec<f32> v0 = splat<f32>(w[0]), v1 = splat<f32>(w[1]), v2 = splat<f32>(w[2]),
                     v3 = splat<f32>(w[3]);
      Index i = g.left;
      for (; i + 4 <= innerEnd; i += 4)
        store(row + i, (load(r[0] + i) * v0 + load(r[1] + i) * v1) +
                           (load(r[2] + i) * v2 + load(r[3] + i) * v3));
      for (; i < innerEnd; ++i)
        row[i] = (r[0][i] * w[0] + r[1][i] * w[1]) + (r[2][i] * w[2] + r[3][i] * w[3]);
    }
  }

  /// The slot that holds the slice of source plane z, computed on a miss into a slot that no
  /// plane of `keep` needs.
  const f32* cachedSlice(Index z, const Index* keep, int taps) {
    for (int s = 0; s < taps; ++s)
      if (held_[s] == z) return slots_[s];
    for (int s = 0; s < taps; ++s) {
      bool needed = false;
      for (int k = 0; k < taps; ++k) needed |= held_[s] == keep[k];
      if (needed) continue;
      if (c_.interpolation == zubInterpLinear)
        linearSlice(z, slots_[s], false);
      else
        cubicSlice(z, slots_[s]);
      held_[s] = z;
      return slots_[s];
    }
    return nullptr;  // not reached: there are as many slots as taps
  }

  /// Stores a plane of float results, which `fill(values, offset, n)` computes row by row: the
  /// frame rounds and the interior truncates.
  template <class Fill>
  void storePlane(Index k, Fill fill) const {
    T* out = target(k);
    const Slice& g = slice_;
    f32* values = rowBuffers_[0];
    for (Index j = 0; j < g.h; ++j) {
      T* o = out + j * dstStep_;
      fill(values, j * slotStep_, g.w);
      if (j < g.top || j >= g.h - g.bottom) {
        for (Index i = 0; i < g.w; ++i) o[i] = storeFrame<T>(values[i]);
        continue;
      }
      for (Index i = 0; i < g.left; ++i) o[i] = storeFrame<T>(values[i]);
      storeInteriorRow(o + g.left, values + g.left, g.w - g.right - g.left);
      for (Index i = g.w - g.right; i < g.w; ++i) o[i] = storeFrame<T>(values[i]);
    }
  }

  /// A plane beyond the source's front or back face: the slice of the edge plane, stored.
  void linearEdgePlane(Index k, Index z) {
    held_[0] = -1;
    linearSlice(z, slots_[0], true);
    const f32* slot = slots_[0];
    if constexpr (std::is_same_v<T, u8>) {
      const Slice& g = slice_;
      const s32* v = reinterpret_cast<const s32*>(slot);
      T* out = target(k);
      for (Index j = 0; j < g.h; ++j) {
        T* o = out + j * dstStep_;
        const s32* r = v + j * slotStep_;
        const bool frameRow = j < g.top || j >= g.h - g.bottom;
        for (Index i = 0; i < g.w; ++i)
          o[i] = u8(frameRow || i < g.left || i >= g.w - g.right
                        ? r[i]
                        : std::min((r[i] + 524288) >> 20, 255));
      }
    } else {
      storePlane(k, [slot](f32* values, Index o, Index n) {
        std::memcpy(values, slot + o, size_t(n) * sizeof(f32));
      });
    }
  }

  ZubResult linear() {
    const Index d = c_.map.depth, depth = c_.source.depth;
    const Index front = z_->low, back = z_->high;
    for (Index k = 0; k < front; ++k) linearEdgePlane(k, 0);
    for (Index k = d - back; k < d; ++k) linearEdgePlane(k, depth - 1);
    for (Index k = front; k < d - back; ++k) {
      const Index zi = z_->index[k];
      const Index pair[2] = {zi, zi + 1};
      const f32* a = cachedSlice(zi, pair, 2);
      const f32* b = cachedSlice(zi + 1, pair, 2);
      blendLinear(k, a, b);
    }
    return zubOk;
  }

  void blendLinear(Index k, const f32* a, const f32* b) const {
    if constexpr (std::is_same_v<T, u8>) {
      const s32 f = z_->q14[k];
      T* out = target(k);
      for (Index j = 0; j < slice_.h; ++j) {
        const s32* ra = reinterpret_cast<const s32*>(a + j * slotStep_);
        const s32* rb = reinterpret_cast<const s32*>(b + j * slotStep_);
        blendRow8u(out + j * dstStep_, ra, rb, f, slice_.w);
      }
    } else {
      const f32 t = z_->frac[k], u = 1.0f - t;
      storePlane(k, [=](f32* values, Index o, Index n) {
        const Vec<f32> vu = splat<f32>(u), vt = splat<f32>(t);
        Index i = 0;
        for (; i + 4 <= n; i += 4) store(values + i, load(a + o + i) * vu + load(b + o + i) * vt);
        for (; i < n; ++i) values[i] = a[o + i] * u + b[o + i] * t;
      });
    }
  }

  void cubicPlanes() {
    const Index depth = c_.source.depth;
    for (Index k = 0; k < c_.map.depth; ++k) {
      Index taps[4];
      for (int m = 0; m < 4; ++m) taps[m] = std::clamp<Index>(z_->index[k] - 1 + m, 0, depth - 1);
      const f32* s[4];
      for (int m = 0; m < 4; ++m) s[m] = cachedSlice(taps[m], taps, 4);
      const f32* wz = z_->weights + 4 * k;
      const f32 w0 = wz[0], w1 = wz[1], w2 = wz[2], w3 = wz[3];
      const f32 *a = s[0], *b = s[1], *c = s[2], *d = s[3];
      storePlane(k, [=](f32* values, Index o, Index n) {
        const Vec<f32> v0 = splat<f32>(w0), v1 = splat<f32>(w1), v2 = splat<f32>(w2),
                       v3 = splat<f32>(w3);
        Index i = 0;
        for (; i + 4 <= n; i += 4)
          store(values + i, (load(a + o + i) * v0 + load(b + o + i) * v1) +
                                (load(c + o + i) * v2 + load(d + o + i) * v3));
        for (; i < n; ++i)
          values[i] = (a[o + i] * w0 + b[o + i] * w1) + (c[o + i] * w2 + d[o + i] * w3);
      });
    }
  }

  Call c_;
  PlaneArray<T> src_;
  Index srcStep_;
  DstPlanes<T> dst_;
  Index dstStep_;
  Arena arena_;
  Axis *x_ = nullptr, *y_ = nullptr, *z_ = nullptr;
  Slice slice_{};
  Index slotStep_ = 0;
  f32* slots_[4] = {};
  f32* rowBuffers_[4] = {};
  Index held_[4] = {-1, -1, -1, -1};
};

template <class T>
ZubResult resizeVolume(const T* src, const T* const* srcPlanes, ZubVolSize srcVolume, int srcStep,
                       int srcPlaneStep, ZubVolCuboid srcVoi, T* dst, T* const* dstPlanes,
                       int dstStep, int dstPlaneStep, ZubVolCuboid dstVoi, VolResizeFactors f,
                       int interpolation, u8* buffer) {
  Call call{};
  const void* anySrc = srcPlanes ? static_cast<const void*>(srcPlanes) : src;
  const void* anyDst = dstPlanes ? static_cast<const void*>(dstPlanes) : dst;
  const ZubResult status = checkAndMapVolumeResize(anySrc, srcVolume, srcVoi, anyDst, dstVoi, f,
                                                   interpolation, buffer, call.map);
  if (status != zubOk) return status;
  int size = 0;
  volumeResizeBufferSize(dstVoi.width, dstVoi.height, dstVoi.depth, interpolation, &size);
  call.source = srcVolume;
  call.interpolation = interpolation;
  call.buffer = alignUp(buffer, 64);
  call.bufferSize = size - 64;
  constexpr int shift = stepShift<T>;
  Resizer<T> resizer(call, {src, srcPlanes, Index(srcPlaneStep >> shift)}, srcStep >> shift,
                     {dst, dstPlanes, Index(dstPlaneStep >> shift)}, dstStep >> shift);
  return resizer.run();
}

}  // namespace
}  // namespace zub

#define ZUB_RESIZE_V(name, T)                                                                    \
  extern "C" ZubResult name(const T* pSrc, ZubVolSize srcVolume, int srcStep, int srcPlaneStep,  \
                            ZubVolCuboid srcVoi, T* pDst, int dstStep, int dstPlaneStep,         \
                            ZubVolCuboid dstVoi, double xFactor, double yFactor, double zFactor, \
                            double xShift, double yShift, double zShift, int interpolation,      \
                            uint8_t* pBuffer) {                                                  \
    return zub::resizeVolume<T>(pSrc, nullptr, srcVolume, srcStep, srcPlaneStep, srcVoi, pDst,   \
                                nullptr, dstStep, dstPlaneStep, dstVoi,                          \
                                {xFactor, yFactor, zFactor, xShift, yShift, zShift},             \
                                interpolation, pBuffer);                                         \
  }
#define ZUB_RESIZE_PV(name, T)                                                                     \
  extern "C" ZubResult name(const T* const* pSrc, ZubVolSize srcVolume, int srcStep,               \
                            ZubVolCuboid srcVoi, T* const* pDst, int dstStep, ZubVolCuboid dstVoi, \
                            double xFactor, double yFactor, double zFactor, double xShift,         \
                            double yShift, double zShift, int interpolation, uint8_t* pBuffer) {   \
    return zub::resizeVolume<T>(                                                                   \
        nullptr, pSrc, srcVolume, srcStep, 0, srcVoi, nullptr, pDst, dstStep, 0, dstVoi,           \
        {xFactor, yFactor, zFactor, xShift, yShift, zShift}, interpolation, pBuffer);              \
  }

ZUB_RESIZE_V(zubrResize_8u_C1V, uint8_t)
ZUB_RESIZE_V(zubrResize_16u_C1V, uint16_t)
ZUB_RESIZE_V(zubrResize_16s_C1V, int16_t)
ZUB_RESIZE_V(zubrResize_32f_C1V, float)
ZUB_RESIZE_PV(zubrResize_8u_C1PV, uint8_t)
ZUB_RESIZE_PV(zubrResize_16u_C1PV, uint16_t)
ZUB_RESIZE_PV(zubrResize_16s_C1PV, int16_t)
ZUB_RESIZE_PV(zubrResize_32f_C1PV, float)
