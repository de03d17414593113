// The direct 16s convolution sums. Products are exact 32-bit integers; two neighbouring taps are
// added exactly and their sum converted to float, and the floats join single-precision cells in
// an order that each path fixes. Each kernel row sweeps the whole accumulator row once per group
// of taps, so that every cell sees its additions in the stated order.
#include <algorithm>
#include <cmath>

#include "core/simd.hpp"
#include "correlation/convolution/job.hpp"

namespace zub::convolution {
namespace {

/// The float of the exact sum of two products. The one sum that 32 bits cannot hold, 2^31 (four
/// values of -32768), is the only one that wraps to the lowest int; it converts to 2^31.
ZUB_INLINE f32 pairFloat(s32 a, s32 b) {
  const s32 sum = s32(u32(a) + u32(b));
  return sum == lowestOf<s32> ? 0x1p31f : f32(sum);
}

/// A scaled cell rounded in the caller's mode and saturated; values of 2^31 and more give the
/// limit.
ZUB_INLINE s16 inMode(f32 value) {
  const f32 r = std::nearbyint(value);
  return r >= 32767.0f ? highestOf<s16> : r <= -32768.0f ? lowestOf<s16> : s16(r);
}

/// The same rounded to nearest with ties to even, whatever the caller's mode.
ZUB_INLINE s16 nearestEven(f32 value) {
  f32 r = std::floor(value);
  const f32 rest = value - r;
  if (rest > 0.5f || (rest == 0.5f && std::fmod(r, 2.0f) != 0)) r += 1.0f;
  return r >= 32767.0f ? highestOf<s16> : r <= -32768.0f ? lowestOf<s16> : s16(r);
}

/// One sweep of a tap pair over the cells [from, end) of a row of interleaved channels:
/// cells[e] += float(src[e + first] * a + src[e + second] * b), the taps a and b of the cell's
/// channel, products outside [0, srcLength) zero. A single tap is a pair whose second tap is 0.
/// Four cells a step by 16-bit multiply-adds; the pair sum 2^31 wraps to the lowest int there and
/// is put back.
template <int channels>
void addPairs(f32* cells, Index from, Index end, const s16* src, Index srcLength, Index first,
              Index second, const s32* a, const s32* b) {
  const auto one = [&](Index e) {
    const int c = int(e % channels);
    const auto product = [&](Index at, s32 tap) {
      return at >= 0 && at < srcLength ? s32(loadElement(src + at)) * tap : 0;
    };
    cells[e] = cells[e] + pairFloat(product(e + first, a[c]), product(e + second, b[c]));
  };
  // Cells whose two sources lie inside the row, from a start of four.
  const Index low = std::clamp<Index>(-std::min(first, second), from, end);
  const Index high = std::clamp<Index>(srcLength - std::max(first, second), low, end);
  Index e = from;
  for (; e < low; ++e) one(e);
  if (high - e >= 4) {
    __m128i pattern[channels];
    for (int h = 0; h < channels; ++h) {
      alignas(16) s16 words[8];
      for (int l = 0; l < 4; ++l) {
        words[2 * l] = s16(a[(h + l) % channels]);
        words[2 * l + 1] = s16(b[(h + l) % channels]);
      }
      pattern[h] = _mm_load_si128(reinterpret_cast<const __m128i*>(words));
    }
    const __m128i lowest = _mm_set1_epi32(lowestOf<s32>);
    const __m128 wrapped = _mm_set1_ps(0x1p31f);
    int phase = int(e % channels);
    for (; e + 4 <= high; e += 4) {
      const __m128i x = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + e + first));
      const __m128i y = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + e + second));
      const __m128i sums = _mm_madd_epi16(_mm_unpacklo_epi16(x, y), pattern[phase]);
      const __m128 f = _mm_blendv_ps(_mm_cvtepi32_ps(sums), wrapped,
                                     _mm_castsi128_ps(_mm_cmpeq_epi32(sums, lowest)));
      _mm_storeu_ps(cells + e, _mm_add_ps(_mm_loadu_ps(cells + e), f));
      phase = (phase + 4) % channels;
    }
  }
  for (; e < end; ++e) one(e);
}

/// The full shape: image rows ascending meet kernel rows y - r. Images of four pixels and more
/// fold groups of four taps from the left, each (cell + pair) + pair, the last group's third tap
/// alone; narrower images add every product alone, in ascending taps.
template <int channels>
void fullShape(const Job<s16>& job, f32* cells) {
  const Plan& p = job.plan;
  const Index w = p.image.width, h = p.image.height, kw = p.kernel.width, kh = p.kernel.height;
  const Index n = p.dst.width * channels, srcLength = w * channels;
  const bool narrow = w < 4;
  for (Index y = 0; y < p.dst.height; ++y) {
    std::fill(cells, cells + n, 0.0f);
    const Index first = std::max<Index>(0, y - kh + 1), last = std::min<Index>(h - 1, y);
    for (Index r = first; r <= last; ++r) {
      const s16* src = job.image.row(r);
      const s16* taps = job.kernel.row(y - r);
      s32 tap[4][channels];
      const s32 none[channels] = {};
      for (Index b = 0; b < kw; b += narrow ? 1 : 4) {
        const Index group = narrow ? 1 : std::min<Index>(4, kw - b);
        for (Index t = 0; t < group; ++t)
          for (int c = 0; c < channels; ++c) tap[t][c] = loadElement(taps + (b + t) * channels + c);
        // Cell m meets image pixel m - t for tap t.
        const auto offset = [&](Index t) { return -(b + t) * channels; };
        if (group == 1)
          addPairs<channels>(cells, 0, n, src, srcLength, offset(0), offset(0), tap[0], none);
        if (group >= 2)
          addPairs<channels>(cells, 0, n, src, srcLength, offset(0), offset(1), tap[0], tap[1]);
        if (group == 3)
          addPairs<channels>(cells, 0, n, src, srcLength, offset(2), offset(2), tap[2], none);
        if (group == 4)
          addPairs<channels>(cells, 0, n, src, srcLength, offset(2), offset(3), tap[2], tap[3]);
      }
    }
    s16* out = job.dst.row(y);
    for (Index e = 0; e < n; ++e) {
      const f32 value = cells[e] * job.invDivisor;
      storeElement(out + e, narrow ? nearestEven(value) : inMode(value));
    }
  }
}

/// The row sum of one kernel row for one output of one channel, in four partial sums: blocks of
/// sixteen taps as two groups of four pairs, then runs of 8, 4, 2 and 1 taps by the bits of
/// what remains; then (p0 + p2) + (p1 + p3).
f32 partialRowSum(const s16* src, const s16* taps, Index kw) {
  const auto product = [&](Index i) {
    return s32(loadElement(src + i)) * s32(loadElement(taps + kw - 1 - i));
  };
  f32 partial[4] = {0, 0, 0, 0};
  Index i = 0;
  const auto pairs = [&](Index count) {
    for (Index l = 0; l < count; ++l, i += 2)
      partial[l] = partial[l] + pairFloat(product(i), product(i + 1));
  };
  while (i + 16 <= kw) {
    pairs(4);
    pairs(4);
  }
  const Index rest = kw - i;
  if (rest & 8) pairs(4);
  if (rest & 4) pairs(2);
  if (rest & 2) pairs(1);
  if (rest & 1) partial[0] = partial[0] + f32(product(i));
  return (partial[0] + partial[2]) + (partial[1] + partial[3]);
}

/// The valid shape of one channel for large kernels: each kernel row's partial sums join the cell,
/// then the cells are scaled and rounded to nearest with ties to even.
void validOne(const Job<s16>& job, f32* cells) {
  const Plan& p = job.plan;
  const Index kw = p.kernel.width, kh = p.kernel.height;
  for (Index y = 0; y < p.dst.height; ++y) {
    std::fill(cells, cells + p.dst.width, 0.0f);
    for (Index j = 0; j < kh; ++j) {
      const s16* src = job.image.row(y + j);
      const s16* taps = job.kernel.row(kh - 1 - j);
      for (Index x = 0; x < p.dst.width; ++x)
        cells[x] = cells[x] + partialRowSum(src + x, taps, kw);
    }
    s16* out = job.dst.row(y);
    for (Index x = 0; x < p.dst.width; ++x)
      storeElement(out + x, nearestEven(cells[x] * job.invDivisor));
  }
}

/// The valid shape of three and four channels. One call adds one kernel row to the outputs
/// [from, end) of a row: short calls of three channels (outputs plus kernel columns under 12) form
/// each row sum from 0 and add it to the cell; the others fold groups of four taps from the
/// right end of the kernel row, each (cell + pair) + pair. Single taps, of a last group of three
/// or in the short form after the groups, join alone.
template <int channels>
struct ValidCall {
  const Job<s16>& job;
  f32* cells;

  void add(Index y, Index v, Index from, Index end, bool shortForm) const {
    const Index kw = job.plan.kernel.width, kh = job.plan.kernel.height;
    const s16* src = job.image.row(y + v);
    const s16* taps = job.kernel.row(kh - 1 - v);
    if (!shortForm) {
      // Image pixel x + i meets kernel pixel kw - 1 - i.
      const Index srcLength = (job.plan.dst.width + kw - 1) * channels;
      const s32 none[channels] = {};
      s32 a[channels], b[channels];
      const auto tapOf = [&](Index i, s32* to) {
        for (int c = 0; c < channels; ++c) to[c] = loadElement(taps + (kw - 1 - i) * channels + c);
      };
      const auto sweep = [&](Index i, bool pair) {
        tapOf(i, a);
        if (pair) tapOf(i + 1, b);
        addPairs<channels>(cells, from * channels, end * channels, src, srcLength, i * channels,
                           (pair ? i + 1 : i) * channels, a, pair ? b : none);
      };
      Index g = 0;
      for (; g + 4 <= kw; g += 4) {
        sweep(g, true);
        sweep(g + 2, true);
      }
      const Index rest = kw - g;
      if (rest >= 2) sweep(g, true);
      if (rest == 3) sweep(g + 2, false);
      if (rest == 1) sweep(g, false);
      return;
    }
    for (Index x = from; x < end; ++x)
      for (int c = 0; c < channels; ++c) {
        const auto at = [&](Index i) {
          return s32(loadElement(src + (x + i) * channels + c)) *
                 s32(loadElement(taps + (kw - 1 - i) * channels + c));
        };
        f32& cell = cells[x * channels + c];
        f32 sum = 0;
        Index g = 0;
        for (; g + 4 <= kw; g += 4) {
          sum = sum + pairFloat(at(g), at(g + 1));
          sum = sum + pairFloat(at(g + 2), at(g + 3));
        }
        for (; g < kw; ++g) sum = sum + f32(at(g));
        cell = sum + cell;
      }
  }

  /// The four-channel single pixel: every product alone, in ascending taps, from 0.
  void addAlone(Index y, Index v, Index x) const {
    const Index kw = job.plan.kernel.width, kh = job.plan.kernel.height;
    const s16* src = job.image.row(y + v);
    const s16* taps = job.kernel.row(kh - 1 - v);
    for (int c = 0; c < channels; ++c) {
      f32 sum = 0;
      for (Index i = 0; i < kw; ++i)
        sum = sum + f32(s32(loadElement(src + (x + i) * channels + c)) *
                        s32(loadElement(taps + (kw - 1 - i) * channels + c)));
      cells[x * channels + c] = sum + cells[x * channels + c];
    }
  }
};

template <int channels>
void validMany(const Job<s16>& job, f32* cells) {
  const Plan& p = job.plan;
  const Index kw = p.kernel.width, kh = p.kernel.height, dstW = p.dst.width;
  const ValidCall<channels> call{job, cells};
  constexpr Index shortLimit = 12;
  const auto shortForm = [&](Index outputs) { return channels == 3 && outputs + kw < shortLimit; };
  for (Index y = 0; y < p.dst.height; ++y) {
    std::fill(cells, cells + dstW * channels, 0.0f);
    const bool lastRow = y == p.dst.height - 1;
    if (lastRow && channels == 4) {
      // The last row of four channels takes the image's last row with kernel row 0 first, its
      // last pixel product by product.
      call.addAlone(y, kh - 1, dstW - 1);
      call.add(y, kh - 1, 0, dstW - 1, false);
      for (Index v = 0; v + 1 < kh; ++v) call.add(y, v, 0, dstW, false);
    } else if (lastRow && dstW > 1) {
      // The last row's last pixel of three channels takes kernel row 0 in a call of its own.
      for (Index v = 0; v + 1 < kh; ++v) call.add(y, v, 0, dstW, shortForm(dstW));
      call.add(y, kh - 1, dstW - 1, dstW, shortForm(1));
      call.add(y, kh - 1, 0, dstW - 1, shortForm(dstW - 1));
    } else {
      for (Index v = 0; v < kh; ++v) call.add(y, v, 0, dstW, shortForm(dstW));
    }
    s16* out = job.dst.row(y);
    for (Index e = 0; e < dstW * channels; ++e)
      storeElement(out + e, inMode(cells[e] * job.invDivisor));
  }
}

}  // namespace

template <int channels>
void sumShort(const Job<s16>& job) {
  auto* cells =
      reinterpret_cast<f32*>(job.buffer + (16 - reinterpret_cast<uintptr_t>(job.buffer) % 16) % 16);
  if (!job.plan.valid()) return fullShape<channels>(job, cells);
  if constexpr (channels == 1)
    validOne(job, cells);
  else
    validMany<channels>(job, cells);
}

template void sumShort<1>(const Job<s16>&);
template void sumShort<3>(const Job<s16>&);
template void sumShort<4>(const Job<s16>&);

}  // namespace zub::convolution
