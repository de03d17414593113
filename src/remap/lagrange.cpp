// Four-point Lagrange cubic. The window of four taps slides inward at the image's edges, so it
// never leaves the image, and the cubic through those taps is evaluated at the point itself.
//
// Plain 8u takes Q14 weights from a table in steps of 1/512; every other kernel, and 8u with a
// smooth edge, computes the weights in the map's precision.
#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

#include "core/simd.hpp"
#include "remap/rows.hpp"
#include "remap/window_sums.hpp"

namespace zub::remap {
namespace {

constexpr int tableSteps = 1536;  // [0, 3] in steps of 1/512

constexpr int roundedQ14(double v) { return int(v < 0 ? v * 16384 - 0.5 : v * 16384 + 0.5); }

/// a(u) and b(u): the Lagrange basis of nodes 0 and 1 at s = u / 512. Nodes 2 and 3 take the
/// mirrored entry, since L2(s) = L1(3 - s) and L3(s) = L0(3 - s).
struct WeightPair {
  s16 a, b;
};
constexpr std::array<WeightPair, tableSteps + 1> cubicWeights = [] {
  std::array<WeightPair, tableSteps + 1> table{};
  for (int u = 0; u <= tableSteps; ++u) {
    const double s = u / 512.0;
    table[u] = {s16(roundedQ14(-(s - 1) * (s - 2) * (s - 3) / 6)),
                s16(roundedQ14(s * (s - 2) * (s - 3) / 2))};
  }
  return table;
}();
static_assert(cubicWeights[256].a == 5120 && cubicWeights[256].b == 15360);
static_assert(cubicWeights[1].a == 16325 && cubicWeights[1].b == 96);
static_assert(cubicWeights[1535].a == 11 && cubicWeights[1535].b == -48);

/// The first of the four taps, kept inside the image.
template <class W>
ZUB_INLINE int firstTap(W v, int last) {
  return std::max(0, std::min(int(v), last - 2) - 1);
}

/// The four weights at offset t from the second tap (taps at -1, 0, 1, 2).
template <class W>
ZUB_INLINE std::array<W, 4> lagrangeWeights(W t) {
  const W sixth = W(1) / W(6), third = W(1) / W(3), t2 = t * t;
  return {(W(0.5) - t * sixth) * t2 - t * third, (t * W(0.5) - 1) * (t2 - 1),
          (t - t2) * (t * W(0.5)) + t, (t2 - 1) * (t * sixth)};
}

/// Two Q14 weights as one pair of 16-bit lanes.
ZUB_INLINE __m128i weightPair(int first, int second) {
  return _mm_set1_epi32(int(u32(u16(first)) | u32(u16(second)) << 16));
}

template <class T, int Stride, int Channels, bool Smooth>
struct Lagrange {
  static constexpr NanPoint nanPoint = NanPoint::keepsPixel;
  using W = MapOf<T>;
  const Job<T>& job;

  /// All channels of an 8u pixel together: each window row in one load, spread into pairs of taps
  /// for pmaddwd. C3 loads twelve bytes, so nothing past the window's last pixel is read.
  ZUB_INLINE void multiChannel(const T* const (&rows)[4], const int (&wx)[4], const int (&wy)[4],
                               T* pixel) const {
    constexpr char z = char(0x80);
    const __m128i low = Stride == 3 ? _mm_setr_epi8(0, z, 3, z, 1, z, 4, z, 2, z, 5, z, z, z, z, z)
                                    : _mm_setr_epi8(0, z, 4, z, 1, z, 5, z, 2, z, 6, z, 3, z, 7, z);
    const __m128i high = Stride == 3
                             ? _mm_setr_epi8(6, z, 9, z, 7, z, 10, z, 8, z, 11, z, z, z, z, z)
                             : _mm_setr_epi8(8, z, 12, z, 9, z, 13, z, 10, z, 14, z, 11, z, 15, z);
    const __m128i x01 = weightPair(wx[0], wx[1]), x23 = weightPair(wx[2], wx[3]);
    __m128i h[4];
    for (int j = 0; j < 4; ++j) {
      const u8* p = rows[j];
      const __m128i row =
          Stride == 4 ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(p))
                      : _mm_set_epi64x(s64(loadElement(reinterpret_cast<const u32*>(p + 8))),
                                       s64(loadElement(reinterpret_cast<const u64*>(p))));
      const __m128i sum = _mm_add_epi32(_mm_madd_epi16(_mm_shuffle_epi8(row, low), x01),
                                        _mm_madd_epi16(_mm_shuffle_epi8(row, high), x23));
      h[j] = _mm_srai_epi32(sum, 8);
    }
    const __m128i mask = _mm_set1_epi32(0xFFFF);
    const auto pairOf = [&](__m128i a, __m128i b) {
      return _mm_or_si128(_mm_and_si128(a, mask), _mm_slli_epi32(b, 16));
    };
    const __m128i v = _mm_add_epi32(_mm_madd_epi16(pairOf(h[0], h[1]), weightPair(wy[0], wy[1])),
                                    _mm_madd_epi16(pairOf(h[2], h[3]), weightPair(wy[2], wy[3])));
    const __m128i r = _mm_srai_epi32(_mm_add_epi32(v, _mm_set1_epi32(1 << 19)), 20);
    const u32 packed = u32(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(r, r), r)));
    std::memcpy(pixel, &packed, Channels);
  }

  /// One 8u channel: the four window rows in one vector, each row's taps in pmaddwd pairs. The
  /// sums are exact, so their grouping is free.
  ZUB_INLINE static void oneChannel(const T* const (&rows)[4], const int (&wx)[4],
                                    const int (&wy)[4], T* pixel) {
    const auto row = [&](int j) { return int(loadElement(reinterpret_cast<const u32*>(rows[j]))); };
    const __m128i taps = _mm_setr_epi32(row(0), row(1), row(2), row(3));
    // Each pair of weights formed whole: lanes built from 16-bit pieces go through memory.
    const int x01 = int(u32(u16(wx[0])) | u32(u16(wx[1])) << 16);
    const int x23 = int(u32(u16(wx[2])) | u32(u16(wx[3])) << 16);
    const __m128i x = _mm_setr_epi32(x01, x23, x01, x23);
    const __m128i upper = _mm_madd_epi16(_mm_cvtepu8_epi16(taps), x);  // rows 0 and 1
    const __m128i lower = _mm_madd_epi16(_mm_unpackhi_epi8(taps, _mm_setzero_si128()), x);
    const __m128i h = _mm_srai_epi32(_mm_hadd_epi32(upper, lower), 8);  // each row's sum >> 8
    const __m128i v = _mm_mullo_epi32(h, _mm_setr_epi32(wy[0], wy[1], wy[2], wy[3]));
    const __m128i halves = _mm_add_epi32(v, _mm_shuffle_epi32(v, 0x4E));
    const int sum = _mm_cvtsi128_si32(_mm_add_epi32(halves, _mm_shuffle_epi32(halves, 0xB1)));
    storeElement(pixel, u8(std::clamp((sum + (1 << 19)) >> 20, 0, 255)));
  }

  ZUB_INLINE void operator()(W x, W y, T* pixel) const {
    const Limits& l = job.limits;
    const int c0 = firstTap(x, l.xLast), r0 = firstTap(y, l.yLast);
    const T* rows[4];
    for (int j = 0; j < 4; ++j) rows[j] = rowOf(job.src, job.srcStep, r0 + j) + Index(c0) * Stride;
    if constexpr (!Smooth && std::is_same_v<T, u8>) {
      // The index stays in the table also for points that only the warps' wider bounds admit.
      const auto indexOf = [](float s) {
        return std::clamp(roundToInt(512.0f * s), 0, tableSteps);
      };
      const int ux = indexOf(x - f32(c0)), uy = indexOf(y - f32(r0));
      const int wx[4] = {cubicWeights[ux].a, cubicWeights[ux].b, cubicWeights[tableSteps - ux].b,
                         cubicWeights[tableSteps - ux].a};
      const int wy[4] = {cubicWeights[uy].a, cubicWeights[uy].b, cubicWeights[tableSteps - uy].b,
                         cubicWeights[tableSteps - uy].a};
      if constexpr (Stride > 1)
        multiChannel(rows, wx, wy, pixel);
      else
        oneChannel(rows, wx, wy, pixel);
    } else {
      const auto wx = lagrangeWeights(x - W(c0) - 1), wy = lagrangeWeights(y - W(r0) - 1);
      if constexpr (Channels > 1 && isOneOf<W, f32>) {
        windowPixel<4, T, Stride, Channels>(rows[0], job.srcStep, wx.data(), wy.data(), pixel);
        return;
      }
      for (int c = 0; c < Channels; ++c) {
        W v = 0;
        for (int j = 0; j < 4; ++j) {
          W h = 0;
          for (int k = 0; k < 4; ++k) h += wx[k] * W(loadElement(rows[j] + k * Stride + c));
          v += wy[j] * h;
        }
        storeElement(pixel + c, roundSaturated<T>(v));
      }
    }
  }
};

}  // namespace

template <class T, int Stride, int Channels>
void remapLagrange(const Job<T>& job, bool smooth) {
  if (smooth)
    remapRows<T, Stride, Channels, true>(job, Lagrange<T, Stride, Channels, true>{job});
  else
    remapRows<T, Stride, Channels, false>(job, Lagrange<T, Stride, Channels, false>{job});
}

#define ZUB_INSTANTIATE(T, S, C) template void remapLagrange<T, S, C>(const Job<T>&, bool);
ZUB_REMAP_EACH(ZUB_INSTANTIATE)

}  // namespace zub::remap
