// The volume resize: every destination plane is a blend along z of slices, each slice one source
// plane resampled along x and then y. A slice is kept whole in a slot of the work buffer, as
// floats or, for 8u linear, in 16-bit fixed point; its frame (the voxels whose taps are clamped at
// the faces of the source volume) and its interior differ only in arithmetic and, for integers,
// in the final rounding.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/arena.hpp"
#include "core/fp_control.hpp"
#include "core/simd.hpp"
#include "resize/cubic_weights.hpp"
#include "volume/resize/mapping.hpp"
#include "volume/resize/rows.hpp"
#include "volume/view.hpp"
#include "zubip/volume.h"

namespace zub {
namespace {

using namespace volume_rows;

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

/// One axis of the mapping: tap index, fraction and edge counts.
struct Axis {
  s32* index = nullptr;
  f32* frac = nullptr;      // float fraction (not 8u linear)
  s32* q14 = nullptr;       // 14-bit weight of the upper tap (8u linear)
  f32* weights = nullptr;   // four per entry (cubic)
  Index count = 0;          // destination positions
  Index length = 0;         // source samples
  Index low = 0, high = 0;  // the frame's positions at each end
};

double sourceCoordinate(Index c, double inv, double offset) {
  return (offset + (-0.5)) + (double(c) + 0.5) * inv;
}

Index nearestIndex(Index c, double inv, double offset, Index length) {
  const double n = std::trunc((double(c) + 0.5) * inv + (offset + (-1e-10)));
  return Index(std::clamp(n, 0.0, double(length - 1)));
}

/// Linear and cubic tables. The frame takes the positions whose taps reach past a face: linear
/// s < 0 and s >= length - 1, cubic s < 1 and s >= length - 2.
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
      a.low += s < 1;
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

/// A frame voxel of the 8u linear slice: one 14-bit interpolation between clamped taps, rounded
/// half up to a whole voxel.
s32 frameVoxel8u(Plane<u8> src, Index width, Index height, const Axis& x, const Axis& y,
                 const Slice& g, Index i, Index j) {
  constexpr s32 one = 16384;
  if (j < g.top || j >= g.h - g.bottom) {
    const Index xi = x.index[i];
    const Index row = j < g.top ? 0 : height - 1;
    const Index first = xi < 0 ? 0 : xi > width - 2 ? width - 1 : xi;
    const Index second = xi < 0 ? 0 : std::min(xi, width - 2) + 1;
    const u8* r = src.data + row * src.step;
    return (r[first] * (one - x.q14[i]) + r[second] * x.q14[i] + 8192) >> 14;
  }
  const s32 f = y.q14[j];
  const Index column = i < g.left ? 0 : width - 1;
  const u8* r = src.data + y.index[j] * src.step + column;
  return (r[src.step] * f + r[0] * (one - f) + 8192) >> 14;
}

/// A frame voxel of the cubic slice: four taps along x, then four rows along y, each tap clamped
/// into the plane. Where taps coincide at a face of a plane of at least 3 x 3 voxels, floats add
/// the weights of the coinciding taps first, and 8u does so in the rows above the interior; the
/// tap class follows from the index, -1 and 0 low, length - 2 and beyond high.
template <class T>
f32 cubicVoxel(Plane<T> src, Index width, Index height, const Axis& x, const Axis& y, Index i,
               Index j) {
  const f32* wx = x.weights + 4 * i;
  const f32* wy = y.weights + 4 * j;
  const Index xi = x.index[i], yi = y.index[j];
  Index columns[4];
  for (int m = 0; m < 4; ++m) columns[m] = std::clamp<Index>(xi - 1 + m, 0, width - 1);
  const auto along = [&](Index row) {
    const T* r = src.data + row * src.step;
    return (wx[0] * f32(r[columns[0]]) + wx[1] * f32(r[columns[1]])) +
           (wx[2] * f32(r[columns[2]]) + wx[3] * f32(r[columns[3]]));
  };
  const bool grouped = width >= 3 && height >= 3;
  if constexpr (std::is_same_v<T, f32> || std::is_same_v<T, u8>) {
    if (grouped && yi < 0) return wy[3] * along(1) + ((wy[0] + wy[1]) + wy[2]) * along(0);
    if (grouped && yi == 0)
      return ((wy[0] + wy[1]) * along(0) + wy[2] * along(1)) + wy[3] * along(2);
  }
  if constexpr (std::is_same_v<T, f32>) {
    if (grouped && yi >= height - 2) {
      const Index r0 = yi == height - 2 ? height - 3 : height - 2;
      const f32 a = along(r0), b = along(r0 + 1), c = along(std::min(r0 + 2, height - 1)),
                d = along(height - 1);
      return (wy[0] * a + wy[2] * c) + (wy[1] * b + wy[3] * d);
    }
    if (grouped) {
      // A middle row, so the column lies in a side band.
      const auto across = [&](Index row) {
        const T* r = src.data + row * src.step;
        if (xi < 0) return wx[3] * r[1] + ((wx[0] + wx[1]) + wx[2]) * r[0];
        if (xi == 0) return (wx[3] * r[2] + (wx[0] + wx[1]) * r[0]) + wx[2] * r[1];
        if (xi == width - 2)
          return (wx[2] + wx[3]) * r[width - 1] + (wx[0] * r[width - 3] + wx[1] * r[width - 2]);
        return ((wx[1] + wx[2]) + wx[3]) * r[width - 1] + wx[0] * r[width - 2];
      };
      return (wy[0] * across(yi - 1) + wy[2] * across(yi + 1)) +
             (wy[1] * across(yi) + wy[3] * across(yi + 2));
    }
  }
  f32 rows[4];
  for (int k = 0; k < 4; ++k) rows[k] = along(std::clamp<Index>(yi - 1 + k, 0, height - 1));
  return (wy[0] * rows[0] + wy[1] * rows[1]) + (wy[2] * rows[2] + wy[3] * rows[3]);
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
    for (int a = 0; a < 3; ++a) buildAxis(axes[a], origin[a], inv[a], off[a], cubic);
    slice_ = {m.width, m.height, y_->low, y_->high, x_->low, x_->high};
    slotStep_ = roundUp(m.width, 64);
    const int slots = cubic ? 4 : 2;
    for (int s = 0; s < slots; ++s) rowBuffers_[s] = arena_.take<f32>(m.width, 64);
    for (int s = 0; s < slots; ++s) slots_[s] = arena_.take<f32>(slotStep_ * m.height, 64);
    if (fixed) {
      gather_.count = std::max<Index>(m.width - x_->low - x_->high, 0);
      const Index groups = (gather_.count + 3) / 4;
      gather_.base = arena_.take<s32>(groups);
      gather_.shuffle = arena_.take<u8>(16 * groups);
      gather_.weights = arena_.take<s16>(2 * gather_.count);
      buildGather8u(gather_, x_->index + x_->low, x_->q14 + x_->low, c_.source.width);
    }
    if (!cubic) return linear();
    // The weights are built under flush-to-zero as well.
    const u32 saved = ownSetFPControlBits(mxcsr::flushToZero | mxcsr::underflowMasked,
                                          mxcsr::flushToZero | mxcsr::underflowMasked);
    for (int a = 0; a < 3; ++a) cubicWeights(interp, axes[a].frac, counts[a], axes[a].weights);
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

  /// The 8u linear slice of source plane z in 14-bit fixed point. Into `slot` its frame goes
  /// times 64 and its interior in 1/64 units, so that one depth blend serves both; into `out`, a
  /// destination plane, it goes as whole voxels.
  void linearSlice8u(Index z, u16* slot, u8* out) {
    const Plane<u8> src = source(z);
    const VolSize& s = c_.source;
    const Slice& g = slice_;
    const Index innerEnd = g.w - g.right, n = innerEnd - g.left;
    u16* rows[2] = {reinterpret_cast<u16*>(rowBuffers_[0]), reinterpret_cast<u16*>(rowBuffers_[1])};
    Index held[2] = {-1, -1};  // interior rows gather source rows 0 and up
    const auto gathered = [&](Index row, Index keep) -> const u16* {
      for (int r = 0; r < 2; ++r)
        if (held[r] == row) return rows[r];
      const int r = held[0] == keep ? 1 : 0;
      gatherRow8u(rows[r], src.data + row * src.step, x_->index + g.left, gather_);
      held[r] = row;
      return rows[r];
    };
    for (Index j = 0; j < g.h; ++j) {
      u8* o8 = out ? out + j * dstStep_ : nullptr;
      u16* o16 = out ? nullptr : slot + j * slotStep_;
      const auto put = [&](Index i, s32 v) {
        if (o8)
          o8[i] = u8(v);
        else
          o16[i] = u16(64 * v);
      };
      const auto frame = [&](Index i) {
        return frameVoxel8u(src, s.width, s.height, *x_, *y_, g, i, j);
      };
      if (j < g.top || j >= g.h - g.bottom) {
        for (Index i = 0; i < g.w; ++i) put(i, frame(i));
        continue;
      }
      if (g.left > 0)
        for (Index i = 0, v = frame(0); i < g.left; ++i) put(i, s32(v));
      if (g.right > 0)
        for (Index i = innerEnd, v = frame(g.w - 1); i < g.w; ++i) put(i, s32(v));
      if (n < 1) continue;
      const Index yi = y_->index[j];
      const u16* u = gathered(yi, yi + 1);
      const u16* l = gathered(yi + 1, yi);
      if (o8)
        blendRows8u(o8 + g.left, u, l, y_->q14[j], n);
      else
        blendRows8u(o16 + g.left, u, l, y_->q14[j], n);
    }
  }

  /// The linear slice of source plane z as floats, into rows `outStep` apart.
  void linearSlice(Index z, f32* out, Index outStep) {
    const Plane<T> src = source(z);
    const VolSize& s = c_.source;
    const Slice& g = slice_;
    const Index innerEnd = g.w - g.right;
    RowCache cache;
    for (int r = 0; r < 2; ++r) cache.rows[r] = rowBuffers_[r];
    for (Index j = 0; j < g.h; ++j) {
      f32* row = out + j * outStep;
      const bool frameRow = j < g.top || j >= g.h - g.bottom;
      const Index yi = y_->index[j];
      {
        if (frameRow) {
          for (Index i = 0; i < g.w; ++i)
            row[i] = linearVoxel(src, s.width, s.height, *x_, *y_, g, i, j);
          continue;
        }
        if (g.left > 0) {
          const f32 lo = linearVoxel(src, s.width, s.height, *x_, *y_, g, 0, j);
          for (Index i = 0; i < g.left; ++i) row[i] = lo;
        }
        if (g.right > 0) {
          const f32 hi = linearVoxel(src, s.width, s.height, *x_, *y_, g, g.w - 1, j);
          for (Index i = innerEnd; i < g.w; ++i) row[i] = hi;
        }
        if (innerEnd == g.left) continue;
        const auto gather = [&](Index sy, f32* to) {
          const T* r = src.data + sy * src.step;
          if (sy + 2 < s.height) prefetchRow(r + 2 * src.step, s.width);
          if constexpr (std::is_same_v<T, f32>) {
            gatherLerpRow(to + g.left, r, x_->index + g.left, x_->frac + g.left, innerEnd - g.left);
          } else if constexpr (sizeof(T) == 2) {
            gatherLerpRow16(to + g.left, r, x_->index + g.left, x_->frac + g.left,
                            innerEnd - g.left);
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
      if (c_.interpolation != zubInterpLinear)
        cubicSlice(z, slots_[s]);
      else if constexpr (std::is_same_v<T, u8>)
        linearSlice8u(z, reinterpret_cast<u16*>(slots_[s]), nullptr);
      else
        linearSlice(z, slots_[s], slotStep_);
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
      if constexpr (std::is_same_v<T, f32>) {
        fill(o, j * slotStep_, g.w);
        continue;
      }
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
    if constexpr (std::is_same_v<T, u8>) {
      linearSlice8u(z, nullptr, target(k));
    } else if constexpr (std::is_same_v<T, f32>) {
      linearSlice(z, target(k), dstStep_);
    } else {
      held_[0] = -1;
      linearSlice(z, slots_[0], slotStep_);
      const f32* slot = slots_[0];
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
        const u16* ra = reinterpret_cast<const u16*>(a) + j * slotStep_;
        const u16* rb = reinterpret_cast<const u16*>(b) + j * slotStep_;
        blendRows8u(out + j * dstStep_, ra, rb, f, slice_.w);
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
  Gather8u gather_;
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
  // The layout takes what the query reports for the region, which is never more than what it
  // reports for dstVoi, and which a dstVoi too large for the query still has.
  int size = 0;
  const bool sized = volumeResizeBufferSize(call.map.width, call.map.height, call.map.depth,
                                            interpolation, &size) == zubOk;
  call.source = srcVolume;
  call.interpolation = interpolation;
  call.buffer = alignUp(buffer, 64);
  call.bufferSize = sized ? size - 64 : highestOf<Index>;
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
