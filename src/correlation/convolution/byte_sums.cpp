// The direct 8u convolution sums of every layout and shape but the one-channel tap pairs. The
// products are exact, and so are the 32-bit sums of one destination row: each pair of
// neighbouring taps sweeps a run of cells with 16-bit multiply-adds, eight cells a step.
// Interleaved channels are a flat row whose taps lie one pixel apart. Where the sums of kernel
// rows are added in float, each kernel row's exact sum joins a float total in its turn.
#include <algorithm>
#include <cmath>

#include "core/simd.hpp"
#include "correlation/convolution/job.hpp"

namespace zub::convolution {
namespace {

/// Flat cells summed at once, on the stack.
constexpr Index runCells = 512;

/// cells[e - from] += src[e + first] * a + src[e + second] * b for e in [from, end), with the taps
/// a and b of the cell's channel and products outside [0, srcLength) zero. A single tap is a pair
/// whose second tap is 0.
template <int channels>
void sweepPair(s32* cells, Index from, Index end, const u8* src, Index srcLength, Index first,
               Index second, const s32* a, const s32* b) {
  const auto one = [&](Index e) {
    const int c = int(e % channels);
    const auto product = [&](Index at, s32 tap) {
      return at >= 0 && at < srcLength ? s32(loadElement(src + at)) * tap : 0;
    };
    cells[e - from] += product(e + first, a[c]) + product(e + second, b[c]);
  };
  // Cells whose eight-byte loads lie inside the row.
  const Index low = std::clamp<Index>(-std::min(first, second), from, end);
  const Index high = std::clamp<Index>(srcLength - std::max(first, second), low, end);
  Index e = from;
  for (; e < low; ++e) one(e);
  if (high - e >= 8) {
    __m128i pattern[channels];
    for (int h = 0; h < channels; ++h) {
      alignas(16) s16 words[8];
      for (int l = 0; l < 4; ++l) {
        words[2 * l] = s16(a[(h + l) % channels]);
        words[2 * l + 1] = s16(b[(h + l) % channels]);
      }
      pattern[h] = _mm_load_si128(reinterpret_cast<const __m128i*>(words));
    }
    int phase = int(e % channels);
    for (; e + 8 <= high; e += 8) {
      const auto widened = [&](Index at) {
        return _mm_cvtepu8_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + at)));
      };
      const __m128i x = widened(e + first), y = widened(e + second);
      const __m128i low4 = _mm_madd_epi16(_mm_unpacklo_epi16(x, y), pattern[phase]);
      const __m128i high4 =
          _mm_madd_epi16(_mm_unpackhi_epi16(x, y), pattern[(phase + 4) % channels]);
      auto* to = reinterpret_cast<__m128i*>(cells + (e - from));
      _mm_storeu_si128(to, _mm_add_epi32(_mm_loadu_si128(to), low4));
      _mm_storeu_si128(to + 1, _mm_add_epi32(_mm_loadu_si128(to + 1), high4));
      phase = (phase + 8) % channels;
    }
  }
  for (; e < end; ++e) one(e);
}

/// A scaled sum as a byte: rounded in the caller's mode, or halves up for narrow full images.
u8 finishByte(f32 sum, f32 invDivisor, bool halvesUp) {
  const f32 value = sum * invDivisor;
  if (halvesUp) return value <= 0 ? 0 : value > 255 ? 255 : u8(s32(value + 0.5f));
  const f32 r = std::nearbyint(value);
  return !(r > 0) ? 0 : r >= 255 ? 255 : u8(r);
}

}  // namespace

template <int channels>
void sumBytes(const Job<u8>& job, bool halvesUp, bool floatRows) {
  const Plan& p = job.plan;
  const Index w = p.image.width, h = p.image.height, kw = p.kernel.width, kh = p.kernel.height;
  const bool valid = p.valid();
  const Index n = channels * p.dst.width, srcLength = channels * w;
  s32 cells[runCells];
  f32 rows[runCells];
  s32 a[channels], b[channels];
  const s32 none[channels] = {};
  for (Index y = 0; y < p.dst.height; ++y) {
    // Image rows from the top; kernel rows from the bottom in the valid shape.
    const Index first = valid ? 0 : std::max<Index>(0, y - kh + 1);
    const Index last = valid ? kh - 1 : std::min<Index>(h - 1, y);
    u8* out = job.dst.row(y);
    for (Index from = 0; from < n; from += runCells) {
      const Index end = std::min(n, from + runCells);
      std::fill(cells, cells + (end - from), 0);
      std::fill(rows, rows + (end - from), 0.0f);
      for (Index r = first; r <= last; ++r) {
        const u8* src = job.image.row(valid ? y + r : r);
        const u8* taps = job.kernel.row(valid ? kh - 1 - r : y - r);
        // Tap t: the image pixel t to the left of a full-shape cell, or t to the right of a valid
        // one meeting kernel pixel kw - 1 - t.
        const auto offset = [&](Index t) { return (valid ? t : -t) * channels; };
        const auto tapOf = [&](Index t, s32* to) {
          const Index column = valid ? kw - 1 - t : t;
          for (int c = 0; c < channels; ++c) to[c] = loadElement(taps + column * channels + c);
        };
        for (Index t = 0; t < kw; t += 2) {
          tapOf(t, a);
          const bool pair = t + 1 < kw;
          if (pair) tapOf(t + 1, b);
          sweepPair<channels>(cells, from, end, src, srcLength, offset(t), offset(pair ? t + 1 : t),
                              a, pair ? b : none);
        }
        if (floatRows) {
          for (Index e = 0; e < end - from; ++e) rows[e] += f32(cells[e]);
          std::fill(cells, cells + (end - from), 0);
        }
      }
      for (Index e = from; e < end; ++e)
        storeElement(out + e, finishByte(floatRows ? rows[e - from] : f32(cells[e - from]),
                                         job.invDivisor, halvesUp));
    }
  }
}

template void sumBytes<1>(const Job<u8>&, bool, bool);
template void sumBytes<3>(const Job<u8>&, bool, bool);
template void sumBytes<4>(const Job<u8>&, bool, bool);

}  // namespace zub::convolution
