// The direct 32f convolution sums. Every layout and shape adds its products in a fixed grouping,
// so that results are reproducible bit for bit. A grouping is written once over a value type that
// is a float or a vector of four; the vector path keeps a run of outputs in registers across every
// kernel row, and interleaved channels stay a flat row whose taps lie one pixel apart.
#include <algorithm>
#include <cstring>

#include "core/simd.hpp"
#include "correlation/convolution/job.hpp"

namespace zub::convolution {
namespace {

using v4 = f32 __attribute__((vector_size(16)));

// The passes of a row reach the sums through lambdas, which must fold into one loop so that the
// sums stay in registers.
#define ZUB_LAMBDA_INLINE __attribute__((always_inline))

template <class T>
ZUB_INLINE T loadValue(const f32* address) {
  T value;
  std::memcpy(&value, address, sizeof(T));
  return value;
}

/// The sum of a group of products as one item: absent until something is added.
template <class T>
struct Running {
  T value;
  bool present;
  ZUB_INLINE void add(T x) {
    value = present ? value + x : x;
    present = true;
  }
};

// ---- Groupings ----------------------------------------------------------------------------------
// Each takes the value before a pass (absent when the pass stores) and the pass's n products.

/// Full shape, one and three channels: (((v + H) + t0) + t3) + (t1 + t2), H = (t4 + t5) + (t6 +
/// t7), each group over the taps that the pass has.
template <int n>
struct FullOrder {
  template <class T>
  ZUB_INLINE static T apply(T v, const T* t, bool stores) {
    return applyWith(
        v, [&](int q) ZUB_LAMBDA_INLINE { return t[q]; }, stores);
  }
  /// The same with product q formed by t(q) where the grouping first needs it, so that few
  /// products are held at once.
  template <class T, class Product>
  ZUB_INLINE static T applyWith(T v, const Product& t, bool stores) {
    Running<T> a{v, !stores};
    if constexpr (n >= 5) {
      T h = t(4);
      if constexpr (n >= 6) h = h + t(5);
      if constexpr (n == 7) h = h + t(6);
      if constexpr (n == 8) h = h + (t(6) + t(7));
      a.add(h);
    }
    a.add(t(0));
    if constexpr (n >= 4) a.add(t(3));
    if constexpr (n >= 3) a.add(t(1) + t(2));
    if constexpr (n == 2) a.add(t(1));
    return a.value;
  }
};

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

/// One pass: `n` taps of kernel row `kernelRow`, from position `first` in the pass order, against
/// one source row. Destination element e meets source element e + offset + q * step for tap q.
struct Pass {
  const f32* src;
  Index kernelRow, first;
  int n;
  bool stores;
};

/// The kernel's taps in the order that passes read them (reversed along each row in the valid
/// shape), and for vectors the taps of each channel phase: lane l of phase h holds channel
/// (h + l) mod channels.
template <int channels>
struct Taps {
  // Room for every kernel under 225 taps of four channels, which holds what the automatic choice
  // sends to the direct sums but for the full shape's small outputs: a kernel past it builds its
  // vectors again in every run, at several times the cost of a tap.
  static constexpr Index tableVectors = 1024;

  Image<const f32> kernel;
  Index width;
  bool reversed;
  bool tabled = false;
  v4 table[tableVectors];

  Taps(Image<const f32> k, Index w, bool r) : kernel(k), width(w), reversed(r) {}

  f32 at(Index row, Index position, int channel) const {
    const Index column = reversed ? width - 1 - position : position;
    return loadElement(kernel.row(row) + column * channels + channel);
  }
  void fill(v4* to, Index row, Index position, int n) const {
    for (int q = 0; q < n; ++q)
      for (int h = 0; h < channels; ++h)
        for (int l = 0; l < 4; ++l)
          to[q * channels + h][l] = at(row, position + q, (h + l) % channels);
  }
  void prepare(Index height) {
    tabled = height * width * channels <= tableVectors;
    if (tabled)
      for (Index j = 0; j < height; ++j) fill(table + j * width * channels, j, 0, int(width));
  }
  /// The phase vectors of n taps from `position`, from the table or built into `scratch`.
  const v4* vectors(Index row, Index position, int n, v4* scratch) const {
    if (tabled) return table + (row * width + position) * channels;
    fill(scratch, row, position, n);
    return scratch;
  }
};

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

/// `passVectors` for neighbouring vectors of a narrow full-shape run, `stride` floats apart, whose
/// taps lie `channels` floats apart downwards: tap q of one vector reads the address of tap q - 4
/// of the one before, so that load is taken over instead of made again.
template <int channels, int n, bool stores, int count>
ZUB_INLINE void passNeighbours(v4* d, const f32* src, const v4* taps) {
  constexpr Index stride = channels == 3 ? 12 : 4, step = -channels;
  constexpr int shift = int(stride / channels);
  v4 t[n];
#pragma GCC unroll 8
  for (int q = 0; q < n; ++q) t[q] = taps[q * channels];
  v4 before[n], s[n];
#pragma GCC unroll 8
  for (int k = 0; k < count; ++k) {
    const auto product = [&](int q) ZUB_LAMBDA_INLINE {
      if (k > 0 && q >= shift) {
        s[q] = before[q - shift];
      } else {
        s[q] = loadValue<v4>(src + k * stride + q * step);
        // Opaque, so that the compiler keeps the value rather than loading it again.
        asm("" : "+x"(s[q]));
      }
      return s[q] * t[q];
    };
    d[k] = FullOrder<n>::applyWith(d[k], product, stores);
#pragma GCC unroll 8
    for (int q = 0; q < n; ++q) before[q] = s[q];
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

/// Calls body(std::integral_constant<int, n>) for a pass width of 1 to 8.
template <class Body>
ZUB_INLINE void withWidth(int n, Body&& body) {
  switch (n) {
    case 1: return body(std::integral_constant<int, 1>{});
    case 2: return body(std::integral_constant<int, 2>{});
    case 3: return body(std::integral_constant<int, 3>{});
    case 4: return body(std::integral_constant<int, 4>{});
    case 5: return body(std::integral_constant<int, 5>{});
    case 6: return body(std::integral_constant<int, 6>{});
    case 7: return body(std::integral_constant<int, 7>{});
    default: return body(std::integral_constant<int, 8>{});
  }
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

/// `count` vectors of each channel phase of a narrow full-shape row, from element `e`, where every
/// pass's taps lie inside the row. Only image row 0 stores, and it is the first pass when present:
/// taking it before the loop leaves the loop over passes without a branch, so that the sums stay
/// in registers.
template <int channels, int n, int count>
ZUB_INLINE void narrowRun(f32* out, const Pass* list, const v4* const* rowTaps, int passes,
                          Index e) {
  constexpr int groups = channels == 3 ? 3 : 1;
  constexpr Index stride = channels == 3 ? 12 : 4;
  for (int g = 0; g < groups; ++g) {
    const int phase = (4 * g) % channels;
    v4 d[count] = {};
    int i = 0;
    if (list[0].stores) {
      passNeighbours<channels, n, true, count>(d, list[0].src + e + 4 * g, rowTaps[0] + phase);
      i = 1;
    }
    for (; i < passes; ++i) {
      const f32* src = list[i].src + e + 4 * g;
      // Held in a register, so that the loads take their offsets as displacements from it
      // rather than as one register for each offset.
      asm("" : "+r"(src));
      passNeighbours<channels, n, false, count>(d, src, rowTaps[i] + phase);
    }
#pragma GCC unroll 8
    for (int k = 0; k < count; ++k) _mm_storeu_ps(out + e + 4 * g + k * stride, __m128(d[k]));
  }
}

/// Elements [from, to) of a narrow full-shape row at its ends, where some taps fall outside the
/// source row: the vectors of `narrowRun` over a copy of the row's edge, with each product whose
/// sample lies outside the row masked to +0, the item that the element loop forms for it. `from`
/// is a whole number of phase patterns into the row, and the span is at most `edgeMost` elements.
constexpr Index edgeMost = 48;

template <int channels, int n>
void edgeRun(f32* out, Index from, Index to, const Pass* list, int passes, const v4* table,
             Index srcLength) {
  constexpr int phases = channels == 3 ? 3 : 1;
  constexpr Index stride = channels == 3 ? 12 : 4, step = -channels, reach = channels * (n - 1);
  const Index groups = (to - from + stride - 1) / stride;
  alignas(16) f32 row[reach + edgeMost], keep[reach + edgeMost];
  alignas(16) f32 sums[edgeMost];
  v4 d[edgeMost / 4] = {};
  // Which samples lie inside the row is the same for every pass; only the inside part of the
  // copy changes from pass to pass.
  const Index low = from - reach, span = reach + groups * stride;
  const Index inFirst = std::max<Index>(low, 0), inEnd = std::min(low + span, srcLength);
  for (Index k = 0; k < span; ++k) {
    const Index at = low + k;
    const u32 bits = at >= 0 && at < srcLength ? ~u32(0) : 0;
    row[k] = 0.0f;
    std::memcpy(keep + k, &bits, sizeof bits);
  }
  for (int i = 0; i < passes; ++i) {
    if (inEnd > inFirst)
      std::memcpy(row + (inFirst - low), list[i].src + inFirst,
                  size_t(inEnd - inFirst) * sizeof(f32));
    for (Index g = 0; g < groups; ++g)
      for (int h = 0; h < phases; ++h) {
        const v4* t = table + list[i].kernelRow * n * channels + (4 * h) % channels;
        const Index at = reach + g * stride + 4 * h;
        v4 p[n];
        for (int q = 0; q < n; ++q)
          p[q] = v4(_mm_and_ps(__m128(loadValue<v4>(row + at + q * step) * t[q * channels]),
                               __m128(loadValue<v4>(keep + at + q * step))));
        v4& sum = d[g * phases + h];
        sum = FullOrder<n>::apply(sum, p, list[i].stores);
      }
  }
  for (Index g = 0; g < groups * phases; ++g) _mm_store_ps(sums + 4 * g, __m128(d[g]));
  for (Index k = from; k < to; ++k) storeElement(out + k, sums[k - from]);
}

/// The full shape of one and three channels with kernels under 8 columns and at most
/// `listedRows` rows, whose taps fit the table: the passes of each row are listed once, and the
/// interior runs with the pass width fixed for the whole call.
constexpr Index listedRows = 64;

template <int channels, int n>
void fullNarrow(const Job<f32>& job, const Taps<channels>& taps) {
  const Plan& p = job.plan;
  const Index w = p.image.width, h = p.image.height, kh = p.kernel.height;
  const Index length = channels * p.dst.width, srcLength = channels * w;
  const Index lowest = channels * (n - 1);
  constexpr int runVectors = 8;
  constexpr Index stride = channels == 3 ? 12 : 4, run = runVectors * stride;
  Pass list[listedRows];
  // The tap vectors of each listed pass's kernel row, found once a row rather than once a run.
  const v4* rowTaps[listedRows];
  for (Index y = 0; y < p.dst.height; ++y) {
    f32* out = job.dst.row(y);
    const Index first = std::max<Index>(0, y - kh + 1), last = std::min<Index>(h - 1, y);
    const int passes = int(last - first + 1);
    for (int i = 0; i < passes; ++i) {
      const Index r = first + i;
      list[i] = Pass{job.image.row(r), y - r, 0, n, r == 0};
      rowTaps[i] = taps.table + (y - r) * n * channels;
    }
    // Vectors run from the first whole phase pattern whose taps all lie inside the row, in
    // blocks of eight vectors a phase, enough sums in flight to hide the latency of their
    // additions.
    const auto vectors = [&](Index e, auto count) ZUB_LAMBDA_INLINE {
      narrowRun<channels, n, count>(out, list, rowTaps, passes, e);
    };
    // The ends, where taps fall outside the source row, in masked vectors. The head is the
    // kernel's reach rounded up to a phase pattern, and the tail what is left of the row past its
    // last whole pattern, plus the reach: both fit the edge copy.
    static_assert(channels * (n - 1) + stride - 1 <= edgeMost);
    const auto ends = [&](Index from, Index to) {
      edgeRun<channels, n>(out, from, to, list, passes, taps.table, srcLength);
    };
    const Index end = std::min(length, srcLength);
    // A row shorter than the head is all head.
    const Index head = std::min(length, (lowest + stride - 1) / stride * stride);
    ends(0, head);
    const Index tail = head + std::max<Index>(0, (end - head) / stride) * stride;
    Index e = head;
    for (; e + run <= tail; e += run) vectors(e, std::integral_constant<int, runVectors>{});
    if (e < tail) {
      // The last vectors as one block that overlaps the block before, whose values it writes
      // again unchanged, rather than one at a time, each waiting on its own additions.
      if (tail - head >= run)
        vectors(tail - run, std::integral_constant<int, runVectors>{});
      else
        for (; e < tail; e += stride) vectors(e, std::integral_constant<int, 1>{});
    }
    if (tail < length) ends(tail, length);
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
      return withWidth(int(kw), [&](auto n) { fullNarrow<channels, n>(job, taps); });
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
