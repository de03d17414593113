// The one-channel valid 8u convolution over pairs of reversed taps. Sixteen outputs a pass keep
// their exact sums in registers across every kernel row: each 16-bit multiply-add applies two taps
// to four outputs, the even outputs from one load and the odd ones from the next byte.
#include <algorithm>
#include <bit>
#include <cmath>

#include "core/simd.hpp"
#include "correlation/convolution/job.hpp"
#include "filter/general/integer_finish.hpp"

namespace zub::convolution {
namespace {

/// Kernels of at most this many taps keep exact sums in 32 bits (255 * 255 * 33025 < 2^31).
constexpr Index largestExactArea = 33025;
constexpr Index leastKernelWidth = 3, leastOutputWidth = 16;
constexpr Index outputs = 16;

/// How a sum becomes a byte: a shift that rounds half to even, or a float factor rounded in the
/// caller's mode.
struct PairScale {
  f32 factor = 1.0f;
  int shift = 0;
};

/// The divisor is recovered from the float reciprocal, then a power of two from 2 to 2^30 shifts
/// and any other divisor but 1 multiplies by its own float reciprocal.
PairScale scaleOf(f32 invDivisor) {
  const f32 back = 1.0f / invDivisor;
  const f32 rounded = invDivisor > 0 ? back + 0.5f : back - 0.5f;
  // Past the int range the divisor saturates: a huge divisor stays huge and keeps its sign.
  const s64 divisor = rounded >= 0x1p31f    ? highestOf<s32>
                      : rounded <= -0x1p31f ? lowestOf<s32>
                                            : s64(std::trunc(rounded));
  PairScale scale;
  if (divisor > 1 && divisor <= (s64{1} << 30) && std::has_single_bit(u64(divisor)))
    scale.shift = std::countr_zero(u64(divisor));
  else if (divisor != 1)
    scale.factor = 1.0f / f32(divisor);
  return scale;
}

u8 finish(s64 sum, const PairScale& scale) {
  if (scale.shift > 0) return general::saturated<u8>(general::shiftedHalfEven(sum, scale.shift));
  return general::saturated<u8>(
      general::saturatingInteger(std::nearbyint(f32(sum) * scale.factor)));
}

/// Eight sums (lanes 0..3 the even outputs, then the odd ones interleaved) as eight bytes.
ZUB_INLINE __m128i finishEight(__m128i even, __m128i odd, const PairScale& scale) {
  __m128i low = _mm_unpacklo_epi32(even, odd), high = _mm_unpackhi_epi32(even, odd);
  if (scale.shift > 0) {
    // The sums are not negative and below 2^31, so the rounding addend cannot carry out of 32
    // bits and logical shifts are exact.
    const __m128i count = _mm_cvtsi32_si128(scale.shift);
    const __m128i addend = _mm_set1_epi32(s32((u32{1} << (scale.shift - 1)) - 1));
    const __m128i one = _mm_set1_epi32(1);
    const auto shifted = [&](__m128i s) {
      const __m128i parity = _mm_and_si128(_mm_srl_epi32(s, count), one);
      return _mm_srl_epi32(_mm_add_epi32(_mm_add_epi32(s, addend), parity), count);
    };
    low = shifted(low);
    high = shifted(high);
  } else {
    // Rounded in the caller's mode; values of 256 and more all saturate, so they are capped
    // first to stay inside the conversion's range.
    const __m128 factor = _mm_set1_ps(scale.factor), cap = _mm_set1_ps(256.0f);
    low = _mm_cvtps_epi32(_mm_min_ps(_mm_mul_ps(_mm_cvtepi32_ps(low), factor), cap));
    high = _mm_cvtps_epi32(_mm_min_ps(_mm_mul_ps(_mm_cvtepi32_ps(high), factor), cap));
  }
  return _mm_packs_epi32(low, high);
}

ZUB_INLINE __m128i widen(const u8* p) {
  return _mm_cvtepu8_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
}

}  // namespace

bool sumTapPairs(const Job<u8>& job) {
  const Plan& p = job.plan;
  const Index kw = p.kernel.width, kh = p.kernel.height, dstW = p.dst.width;
  if (kw < leastKernelWidth || dstW < leastOutputWidth) return false;
  const PairScale scale = scaleOf(job.invDivisor);
  const Index perRow = (kw + 1) / 2;
  // Record m of table row j: taps 2m and 2m + 1 of the reversed kernel row kh - 1 - j, four times;
  // an odd row ends with a zero tap.
  auto* table = reinterpret_cast<__m128i*>(
      job.buffer + (16 - reinterpret_cast<uintptr_t>(job.buffer) % 16) % 16);
  for (Index j = 0; j < kh; ++j) {
    const u8* row = job.kernel.row(kh - 1 - j);
    for (Index m = 0; m < perRow; ++m) {
      const u32 a = loadElement(row + kw - 1 - 2 * m);
      const u32 b = 2 * m + 1 < kw ? loadElement(row + kw - 2 - 2 * m) : 0;
      table[j * perRow + m] = _mm_set1_epi32(s32(a | b << 16));
    }
  }
  const auto tap = [&](Index j, Index i) -> s64 {
    return loadElement(job.kernel.row(kh - 1 - j) + kw - 1 - i);
  };
  const bool exact32 = kw * kh <= largestExactArea;
  // A pass reads 16 + 2 * perRow - 1 bytes from its first output.
  const Index lastFull = exact32 ? dstW - (outputs + 2 * perRow - kw) : -1;
  for (Index y = 0; y < p.dst.height; ++y) {
    u8* out = job.dst.row(y);
    Index x = 0;
    for (; x <= lastFull; x += outputs) {
      __m128i even0 = _mm_setzero_si128(), odd0 = even0, even1 = even0, odd1 = even0;
      for (Index j = 0; j < kh; ++j) {
        const u8* s = job.image.row(y + j) + x;
        const __m128i* taps = table + j * perRow;
        for (Index m = 0; m < perRow; ++m, s += 2) {
          const __m128i t = _mm_load_si128(taps + m);
          even0 = _mm_add_epi32(even0, _mm_madd_epi16(widen(s), t));
          odd0 = _mm_add_epi32(odd0, _mm_madd_epi16(widen(s + 1), t));
          even1 = _mm_add_epi32(even1, _mm_madd_epi16(widen(s + 8), t));
          odd1 = _mm_add_epi32(odd1, _mm_madd_epi16(widen(s + 9), t));
        }
      }
      const __m128i bytes =
          _mm_packus_epi16(finishEight(even0, odd0, scale), finishEight(even1, odd1, scale));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), bytes);
    }
    // The last outputs, and every output of kernels whose sums need 64 bits, one at a time.
    for (; x < dstW; ++x) {
      s64 sum = 0;
      for (Index j = 0; j < kh; ++j) {
        const u8* s = job.image.row(y + j) + x;
        for (Index i = 0; i < kw; ++i) sum += s64(loadElement(s + i)) * tap(j, i);
      }
      storeElement(out + x, finish(sum, scale));
    }
  }
  return true;
}

}  // namespace zub::convolution
