// The direct 32f convolution sums. Every layout and shape adds its products in a fixed grouping,
// so that results are reproducible bit for bit. A grouping is written once over a value type that
// is a float or a vector of four; the vector path keeps a run of outputs in registers across every
// kernel row, and interleaved channels stay a flat row whose taps lie one pixel apart.
#include <algorithm>

#include "correlation/convolution/float_passes.hpp"

namespace zub::convolution {
namespace {

// ---- Groupings of the valid shape and of four channels ------------------------------------------

/// Valid shape, three channels: the products become items that join the running value one at a
/// time. A block of eight gives P0, P3, (P1 + P2), P4, P5, (P6 + P7); narrower runs their own.
template <int n>
struct ValidOrder {
  template <class T>
  ZUB_INLINE static T apply(T v, const T* p, bool stores) {
    Running<T> a{v, !stores};
    a.add(p[0]);
    if constexpr (n == 2) a.add(p[1]);
    if constexpr (n == 3) a.add(p[1] + p[2]);
    if constexpr (n == 5) {
      a.add(p[4]);
      a.add(p[3]);
      a.add(p[1] + p[2]);
    }
    if constexpr (n == 4 || n >= 6) {
      a.add(p[3]);
      a.add(p[1] + p[2]);
    }
    if constexpr (n >= 6) {
      a.add(p[4]);
      a.add(p[5]);
    }
    if constexpr (n == 7) a.add(p[6]);
    if constexpr (n == 8) a.add(p[6] + p[7]);
    return a.value;
  }
};

/// Full shape, four channels, a group of at most four taps: (p0 + d) + ((p1 + p2) + p3).
template <int n>
struct FullOrder4 {
  template <class T>
  ZUB_INLINE static T apply(T d, const T* p, bool) {
    const T head = p[0] + d;
    if constexpr (n == 1) return head;
    if constexpr (n == 2) return head + p[1];
    if constexpr (n == 3) return head + (p[1] + p[2]);
    if constexpr (n == 4) return head + ((p[1] + p[2]) + p[3]);
    return head;
  }
};

/// Valid shape, four channels, a group of at most four taps: ((p2 + p1) + p0) + (p3 + d).
template <int n>
struct ValidOrder4 {
  template <class T>
  ZUB_INLINE static T apply(T d, const T* p, bool) {
    if constexpr (n == 1) return d + p[0];
    if constexpr (n == 2) return (d + p[1]) + p[0];
    if constexpr (n == 3) return (p[1] + p[0]) + (p[2] + d);
    if constexpr (n == 4) return ((p[2] + p[1]) + p[0]) + (p[3] + d);
    return d;
  }
};

// ---- Passes -------------------------------------------------------------------------------------

/// One pass over `count` vectors `stride` floats apart that share a channel phase: the pass's taps
/// of that phase stay in registers, and each source vector is loaded once per tap.
template <int channels, template <int> class Order, int n, bool stores, int count>
ZUB_INLINE void passVectors(v4* d, const f32* src, Index stride, Index step, const v4* taps) {
  v4 t[n];
#pragma GCC unroll 8
  for (int q = 0; q < n; ++q) t[q] = taps[q * channels];
#pragma GCC unroll 8
  for (int k = 0; k < count; ++k) {
    v4 p[n];
#pragma GCC unroll 8
    for (int q = 0; q < n; ++q) p[q] = loadValue<v4>(src + k * stride + q * step) * t[q];
    d[k] = Order<n>::apply(d[k], p, stores);
  }
}
template <int channels, template <int> class Order, int n>
f32 passScalar(f32 d, const Pass& pass, const Taps<channels>& taps, Index index, Index step,
               Index srcLength, int channel) {
  f32 p[n];
  for (int q = 0; q < n; ++q) {
    const Index at = index + q * step;
    p[q] = at >= 0 && at < srcLength
               ? loadElement(pass.src + at) * taps.at(pass.kernelRow, pass.first + q, channel)
               : 0.0f;
  }
  return Order<n>::apply(d, p, pass.stores);
}
/// One destination row of `length` floats from the passes that `passes(visit)` lists in order.
/// Runs of whole vectors whose every source element lies in [lowest, end) of the source run in
/// registers; the rest element by element, with zeros for products outside the source row.
template <int channels, template <int> class Order, class Passes>
void gatherRow(f32* out, Index length, Index srcLength, Index offsetSign, Index lowest, Index end,
               const Taps<channels>& taps, const Passes& listPasses) {
  // The row's passes are listed once when they fit, so that the runs loop over an array.
  constexpr int listed = 64;
  Pass list[listed];
  int count = 0;
  listPasses([&](const Pass& pass) ZUB_LAMBDA_INLINE {
    if (count < listed) list[count] = pass;
    ++count;
  });
  const auto passes = [&](const auto& visit) ZUB_LAMBDA_INLINE {
    if (count > listed) return listPasses(visit);
    for (int i = 0; i < count; ++i) visit(list[i]);
  };
  // Runs of 16 pixels for three channels, in three groups of four vectors that share a channel
  // phase; runs of four vectors otherwise.
  constexpr int groups = channels == 3 ? 3 : 1;
  constexpr int perGroup = 4;
  constexpr Index stride = channels == 3 ? 12 : 4, run = perGroup * stride;
  const Index step = offsetSign * channels;
  Index e = 0;
  for (; e + run <= length; e += run) {
    if (e < lowest || e + run > end) {
      for (Index k = e; k < e + run; ++k) {
        f32 d = 0;
        passes([&](const Pass& pass) ZUB_LAMBDA_INLINE {
          withWidth(pass.n, [&](auto n) ZUB_LAMBDA_INLINE {
            d = passScalar<channels, Order, n>(d, pass, taps, k + pass.first * step, step,
                                               srcLength, int(k % channels));
          });
        });
        storeElement(out + k, d);
      }
      continue;
    }
    for (int h = 0; h < groups; ++h) {
      const int phase = (4 * h) % channels;
      v4 d[perGroup] = {};
      v4 scratch[8 * channels];
      passes([&](const Pass& pass) ZUB_LAMBDA_INLINE {
        const v4* t = taps.vectors(pass.kernelRow, pass.first, pass.n, scratch) + phase;
        const f32* src = pass.src + e + 4 * h + pass.first * step;
        withWidth(pass.n, [&](auto n) ZUB_LAMBDA_INLINE {
          // Whether the pass stores is fixed here, so that the grouping folds to additions.
          if (pass.stores)
            passVectors<channels, Order, n, true, perGroup>(d, src, stride, step, t);
          else
            passVectors<channels, Order, n, false, perGroup>(d, src, stride, step, t);
        });
      });
#pragma GCC unroll 8
      for (int k = 0; k < perGroup; ++k) _mm_storeu_ps(out + e + 4 * h + k * stride, __m128(d[k]));
    }
  }
  for (; e < length; ++e) {
    f32 d = 0;
    passes([&](const Pass& pass) ZUB_LAMBDA_INLINE {
      withWidth(pass.n, [&](auto n) ZUB_LAMBDA_INLINE {
        d = passScalar<channels, Order, n>(d, pass, taps, e + pass.first * step, step, srcLength,
                                           int(e % channels));
      });
    });
    storeElement(out + e, d);
  }
}
/// Four channels, valid shape, outputs under 8 pixels wide: each kernel row's sum is formed from 0
/// in ascending taps, then added to the pixel.
void validNarrow4(const Job<f32>& job) {
  const Plan& p = job.plan;
  const Index kw = p.kernel.width, kh = p.kernel.height;
  for (Index y = 0; y < p.dst.height; ++y)
    for (Index e = 0; e < p.dst.width * 4; ++e) {
      const Index x = e / 4;
      const int c = int(e % 4);
      f32 d = 0;
      for (Index j = 0; j < kh; ++j) {
        const f32* src = job.image.row(y + j);
        const f32* taps = job.kernel.row(kh - 1 - j);
        f32 s = 0;
        for (Index i = 0; i < kw; ++i)
          s = s + loadElement(src + (x + i) * 4 + c) * loadElement(taps + (kw - 1 - i) * 4 + c);
        d = s + d;
      }
      storeElement(job.dst.row(y) + e, d);
    }
}

}  // namespace

template <int channels>
void sumFloat(const Job<f32>& job) {
  const Plan& p = job.plan;
  const Index w = p.image.width, h = p.image.height, kw = p.kernel.width, kh = p.kernel.height;
  const bool valid = p.valid();
  if (channels == 4 && valid && p.dst.width < 8) return validNarrow4(job);
  Taps<channels> taps(job.kernel, kw, valid);
  taps.prepare(kh);
  if constexpr (channels != 4)
    if (!valid && kw < 8 && kh <= listedRows && taps.tabled)
      return sumFullNarrow<channels>(job, taps);
  const Index length = channels * p.dst.width, srcLength = channels * w;
  constexpr Index block = 8;
  const Index blocks = kw / block, rest = kw % block;
  for (Index y = 0; y < p.dst.height; ++y) {
    f32* out = job.dst.row(y);
    if (valid) {
      const auto rowOf = [&](Index v) {
        return Pass{job.image.row(y + v), kh - 1 - v, 0, 0, false};
      };
      if constexpr (channels == 4) {
        // Groups of four taps a pass, kernel rows from the last.
        const auto passes = [&](const auto& visit) ZUB_LAMBDA_INLINE {
          for (Index v = 0; v < kh; ++v) {
            Pass pass = rowOf(v);
            for (pass.first = 0; pass.first < kw; pass.first += 4) {
              pass.n = int(std::min<Index>(4, kw - pass.first));
              visit(pass);
            }
          }
        };
        gatherRow<channels, ValidOrder4>(out, length, srcLength, 1, 0, length, taps, passes);
      } else {
        // Blocks of eight taps for every row offset, then the last columns for every row offset.
        const auto passes = [&](const auto& visit) ZUB_LAMBDA_INLINE {
          for (Index v = 0; v < kh; ++v) {
            Pass pass = rowOf(v);
            if (blocks == 0) {
              pass.n = int(kw);
              pass.stores = v == 0;
              visit(pass);
            }
            for (Index b = 0; b < blocks; ++b) {
              pass.first = b * block;
              pass.n = int(block);
              pass.stores = v == 0 && b == 0;
              visit(pass);
            }
          }
          if (blocks > 0 && rest > 0)
            for (Index v = 0; v < kh; ++v) {
              Pass pass = rowOf(v);
              pass.first = blocks * block;
              pass.n = int(rest);
              visit(pass);
            }
        };
        gatherRow<channels, ValidOrder>(out, length, srcLength, 1, 0, length, taps, passes);
      }
      continue;
    }
    // Full shape: image rows from first to last meet kernel rows y - r.
    const Index first = std::max<Index>(0, y - kh + 1), last = std::min<Index>(h - 1, y);
    const Index lowest = channels * (kw - 1);
    if constexpr (channels == 4) {
      // Kernel rows in ascending order; groups of four taps, or single taps for narrow images.
      const Index group = w >= 4 ? 4 : 1;
      const auto passes = [&](const auto& visit) ZUB_LAMBDA_INLINE {
        for (Index j = y - last; j <= y - first; ++j)
          for (Index i = 0; i < kw; i += group)
            visit(Pass{job.image.row(y - j), j, i, int(std::min(group, kw - i)), false});
      };
      gatherRow<channels, FullOrder4>(out, length, srcLength, -1, lowest, srcLength, taps, passes);
    } else {
      // Image rows in ascending order, blocks of eight taps within each; the last kernel columns
      // for every image row after all the blocks. Image row 0 stores.
      const auto passes = [&](const auto& visit) ZUB_LAMBDA_INLINE {
        for (Index r = first; r <= last; ++r) {
          if (blocks == 0) visit(Pass{job.image.row(r), y - r, 0, int(kw), r == 0});
          for (Index b = 0; b < blocks; ++b)
            visit(Pass{job.image.row(r), y - r, b * block, int(block), r == 0 && b == 0});
        }
        if (blocks > 0 && rest > 0)
          for (Index r = first; r <= last; ++r)
            visit(Pass{job.image.row(r), y - r, blocks * block, int(rest), false});
      };
      gatherRow<channels, FullOrder>(out, length, srcLength, -1, lowest, srcLength, taps, passes);
    }
  }
}

template void sumFloat<1>(const Job<f32>&);
template void sumFloat<3>(const Job<f32>&);
template void sumFloat<4>(const Job<f32>&);

}  // namespace zub::convolution
