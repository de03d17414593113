// The full shape of one and three channels for narrow kernels, whose taps all fit the table: the
// interior of a row runs in blocks of vectors that share their source loads, and the ends in the
// same vectors over a masked copy of the row's edge.
#include <algorithm>
#include <cstring>

#include "correlation/convolution/float_passes.hpp"

namespace zub::convolution {
namespace {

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

}  // namespace

template <int channels>
void sumFullNarrow(const Job<f32>& job, const Taps<channels>& taps) {
  withWidth(int(job.plan.kernel.width), [&](auto n) { fullNarrow<channels, n>(job, taps); });
}

template void sumFullNarrow<1>(const Job<f32>&, const Taps<1>&);
template void sumFullNarrow<3>(const Job<f32>&, const Taps<3>&);

}  // namespace zub::convolution
