// Bilinear interpolation over the two-by-two pixels around the point.
//
// Plain 8u runs in Q14 weights and rounds down (addend 33); plain 16u and 32f C1 use weighted sums,
// every other plain kernel differences. Plain 8u, 16u and 32f step back at the region's last column
// and row, the others at the image's. With a smooth edge every type uses the difference form in
// the map's precision and steps back at the image's last column and row.
#include <bit>
#include <cstring>
#include <type_traits>

#include "core/simd.hpp"
#include "remap/rows.hpp"

namespace zub::remap {
namespace {

template <class T>
inline constexpr bool stepsBackAtRegion =
    std::is_same_v<T, u8> || std::is_same_v<T, u16> || std::is_same_v<T, f32>;

/// The two columns (or rows) and the fraction of the second one. At the step-back column the
/// fraction is 1; a step-back column of 0 serves for both taps.
template <class W>
struct Axis {
  Index first, second;
  W fraction;
};

template <class W>
ZUB_INLINE Axis<W> axisAt(W v, int stepBack) {
  int i = int(v);
  if (i == stepBack) --i;
  const W fraction = v - W(i);
  if (i < 0) return {0, 0, fraction};
  return {i, i + 1, fraction};
}

constexpr int q14 = 16384;

/// Four points of a plain 8u, 16-bit or 32f kernel at once: the tests, integer parts, fractions and
/// weights in vectors, then the taps of each point. It declines unless all four lie in the region
/// and before the step-back column and row, which the one-by-one path handles.
template <class T, int Stride, int Channels>
struct FourPoints {
  static constexpr bool exists = isOneOf<T, u8, u16, s16, f32>;
  bool hasFour;  // the byte offset of every pixel fits 32 bits
  __m128 xMin, yMin, xMax, yMax;
  __m128i step;
  Index wideLimit;  // the last top-left offset from which a row pair may take eight bytes

  explicit FourPoints(const Job<T>& job) {
    const Limits& l = job.limits;
    hasFour = fitsOffsets(job.srcStep, l, Stride * bytesOf<T>);
    xMin = _mm_set1_ps(f32(l.xMin)), yMin = _mm_set1_ps(f32(l.yMin));
    xMax = _mm_set1_ps(f32(l.xMax)), yMax = _mm_set1_ps(f32(l.yMax));
    step = _mm_set1_epi32(int(job.srcStep));
    const Index end = job.srcStep * l.yLast + Index(l.xLast + 1) * Stride * bytesOf<T>;
    wideLimit = Index(std::max<Index>(end - job.srcStep - 8, -1));
  }

  /// Offsets in bytes of each point's top-left tap; fractions as floats.
  ZUB_INLINE bool place(const f32* xs, const f32* ys, __m128i& offsets, __m128& fx,
                        __m128& fy) const {
    const __m128 x = _mm_loadu_ps(xs), y = _mm_loadu_ps(ys);
    // In the region and before its last column and row: as xMax is a whole number, x < xMax
    // is the integer part's being below it.
    const __m128 inside = _mm_and_ps(_mm_and_ps(_mm_cmpge_ps(x, xMin), _mm_cmplt_ps(x, xMax)),
                                     _mm_and_ps(_mm_cmpge_ps(y, yMin), _mm_cmplt_ps(y, yMax)));
    if (_mm_movemask_ps(inside) != 15) return false;
    const __m128i ix = _mm_cvttps_epi32(x), iy = _mm_cvttps_epi32(y);
    fx = _mm_sub_ps(x, _mm_cvtepi32_ps(ix)), fy = _mm_sub_ps(y, _mm_cvtepi32_ps(iy));
    offsets = _mm_add_epi32(_mm_mullo_epi32(iy, step), timesPixel(ix));
    return true;
  }

  /// Column indices times the pixel's bytes, by shifts and adds where they serve.
  ZUB_INLINE static __m128i timesPixel(__m128i ix) {
    constexpr int bytes = Stride * bytesOf<T>;
    if constexpr (bytes == 3 || bytes == 6 || bytes == 12) {
      constexpr int shift = bytes == 3 ? 0 : bytes == 6 ? 1 : 2;
      return _mm_slli_epi32(_mm_add_epi32(ix, _mm_slli_epi32(ix, 1)), shift);
    } else if constexpr ((bytes & (bytes - 1)) == 0) {
      return _mm_slli_epi32(ix, std::countr_zero(unsigned(bytes)));
    } else {
      return _mm_mullo_epi32(ix, _mm_set1_epi32(bytes));
    }
  }
};

/// `Planes`: one plane of a planar image, which takes the difference form in every type.
template <class T, int Stride, int Channels, bool Smooth, bool Planes = false>
struct Linear : FourPoints<T, Stride, Channels> {
  static constexpr NanPoint nanPoint = NanPoint::keepsPixel;
  using W = MapOf<T>;
  const Job<T>& job;

  explicit Linear(const Job<T>& job) : FourPoints<T, Stride, Channels>(job), job(job) {}

  ZUB_INLINE bool four(const f32* xs, const f32* ys, T* out) const
      requires(!Smooth && FourPoints<T, Stride, Channels>::exists) {
    __m128i offsets;
    __m128 fx, fy;
    if (!this->place(xs, ys, offsets, fx, fy)) return false;
    alignas(16) u32 at[4];  // offsets, never negative: widened for free
    _mm_store_si128(reinterpret_cast<__m128i*>(at), offsets);
    const char* base = reinterpret_cast<const char*>(job.src);
    const Index below = job.srcStep;
    constexpr int right = Stride * bytesOf<T>;
    if constexpr (std::is_same_v<T, u8>) {
      const __m128i one = _mm_set1_epi32(q14);
      const __m128i wx = _mm_cvtps_epi32(_mm_mul_ps(fx, _mm_set1_ps(f32(q14))));
      const __m128i wy = _mm_cvtps_epi32(_mm_mul_ps(fy, _mm_set1_ps(f32(q14))));
      // (16384 - w, w) as pairs of 16-bit lanes, for pmaddwd against (left, right) taps.
      const __m128i xPair = _mm_or_si128(_mm_sub_epi32(one, wx), _mm_slli_epi32(wx, 16));
      const __m128i yPair = _mm_or_si128(_mm_sub_epi32(one, wy), _mm_slli_epi32(wy, 16));
      if constexpr (Stride > 1) {
        // Per point: the two pixels of a row in one load, spread into (left, right) pairs of
        // 16-bit lanes per channel, so that one pmaddwd yields every channel's row sum.
        constexpr char z = char(0x80);
        const __m128i spread = Stride == 3
                                   ? _mm_setr_epi8(0, z, 3, z, 1, z, 4, z, 2, z, 5, z, z, z, z, z)
                                   : _mm_setr_epi8(0, z, 4, z, 1, z, 5, z, 2, z, 6, z, 3, z, 7, z);
        // C3 may load eight bytes where they end inside the image: not near its last pixel.
        const bool wide = Stride == 3 && std::max(std::max(at[0], at[1]), std::max(at[2], at[3])) <=
                                             this->wideLimit;
        const auto load = [&](const char* p) {
          if (wide)
            return _mm_shuffle_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), spread);
          // Never past the second pixel: C3 takes four bytes and then two.
          const u64 bytes = Stride == 4
                                ? loadElement(reinterpret_cast<const u64*>(p))
                                : loadElement(reinterpret_cast<const u32*>(p)) |
                                      u64(loadElement(reinterpret_cast<const u16*>(p + 4))) << 32;
          return _mm_shuffle_epi8(_mm_cvtsi64_si128(s64(bytes)), spread);
        };
        // Each point's weights are one lane of the pairs, spread over the register. The bottom
        // row sum shifted left by 8 holds the shifted sum in its upper half, as it stays below
        // 2^22; beside the top one's it forms the pairs of the vertical step.
        const auto point = [&]<int k>(std::integral_constant<int, k>) {
          const char* p = base + at[k];
          const __m128i wx = _mm_shuffle_epi32(xPair, k * 0x55);
          const __m128i t = _mm_srai_epi32(_mm_madd_epi16(load(p), wx), 8);
          const __m128i b = _mm_slli_epi32(_mm_madd_epi16(load(p + below), wx), 8);
          const __m128i sum =
              _mm_madd_epi16(_mm_blend_epi16(t, b, 0xAA), _mm_shuffle_epi32(yPair, k * 0x55));
          return _mm_srai_epi32(_mm_add_epi32(sum, _mm_set1_epi32(33)), 20);
        };
        const __m128i r0 = point(std::integral_constant<int, 0>{});
        const __m128i r1 = point(std::integral_constant<int, 1>{});
        const __m128i r2 = point(std::integral_constant<int, 2>{});
        const __m128i r3 = point(std::integral_constant<int, 3>{});
        // Four pixels' channels as bytes, in order, each in its own four bytes.
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(r0, r1), _mm_packs_epi32(r2, r3));
        if constexpr (Channels == 4) {
          _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
        } else if constexpr (Stride == 3) {
          const __m128i packed = _mm_shuffle_epi8(
              bytes, _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, z, z, z, z));
          _mm_storel_epi64(reinterpret_cast<__m128i*>(out), packed);
          storeElement(reinterpret_cast<u32*>(out + 8), u32(_mm_extract_epi32(packed, 2)));
        } else {
          // The fourth channel is not written.
          alignas(16) u32 pixels[4];
          _mm_store_si128(reinterpret_cast<__m128i*>(pixels), bytes);
          for (int k = 0; k < 4; ++k) std::memcpy(out + k * Stride, pixels + k, Channels);
        }
        return true;
      }
      {
        // Each row's two taps in one 16-bit load, widened into (left, right) pairs.
        const auto taps = [&](int k, Index down) {
          return short(loadElement(reinterpret_cast<const u16*>(base + at[k] + down)));
        };
        const __m128i both =
            _mm_setr_epi16(taps(0, 0), taps(1, 0), taps(2, 0), taps(3, 0), taps(0, below),
                           taps(1, below), taps(2, below), taps(3, below));
        const __m128i top = _mm_unpacklo_epi8(both, _mm_setzero_si128());
        const __m128i bottom = _mm_unpackhi_epi8(both, _mm_setzero_si128());
        // As for several channels, the bottom row sum shifted left by 8 holds the shifted sum in
        // its upper half.
        const __m128i t = _mm_srai_epi32(_mm_madd_epi16(top, xPair), 8);
        const __m128i b = _mm_slli_epi32(_mm_madd_epi16(bottom, xPair), 8);
        const __m128i sum = _mm_madd_epi16(_mm_blend_epi16(t, b, 0xAA), yPair);
        const __m128i r = _mm_srai_epi32(_mm_add_epi32(sum, _mm_set1_epi32(33)), 20);
        storeElement(reinterpret_cast<u32*>(out),
                     u32(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(r, r), r))));
      }
    } else if constexpr (Stride > 1 && sizeof(T) == 2) {
      // Per point: both pixels of a row in one load, each widened to floats with its channels in
      // the lanes. Each lane then takes the steps of the one-by-one difference form.
      const auto widened = [](__m128i elements) {
        if constexpr (std::is_same_v<T, u16>)
          return _mm_cvtepi32_ps(_mm_cvtepu16_epi32(elements));
        else
          return _mm_cvtepi32_ps(_mm_cvtepi16_epi32(elements));
      };
      const auto point = [&]<int k>(std::integral_constant<int, k>) {
        const T* top = reinterpret_cast<const T*>(base + at[k]);
        const T* bottom = reinterpret_cast<const T*>(base + at[k] + below);
        const __m128i upper = loadFirst<2 * Stride>(top).raw;
        const __m128i lower = loadFirst<2 * Stride>(bottom).raw;
        const __m128 p00 = widened(upper), p01 = widened(_mm_srli_si128(upper, right));
        const __m128 p10 = widened(lower), p11 = widened(_mm_srli_si128(lower, right));
        const __m128 wx = _mm_shuffle_ps(fx, fx, k * 0x55), wy = _mm_shuffle_ps(fy, fy, k * 0x55);
        const __m128 t = _mm_add_ps(_mm_mul_ps(_mm_sub_ps(p01, p00), wx), p00);
        const __m128 b = _mm_add_ps(_mm_mul_ps(_mm_sub_ps(p11, p10), wx), p10);
        const __m128i q = _mm_cvtps_epi32(_mm_add_ps(_mm_mul_ps(_mm_sub_ps(b, t), wy), t));
        // A bilinear value stays in the range of its taps, which saturation keeps in every mode.
        const __m128i packed =
            std::is_same_v<T, u16> ? _mm_packus_epi32(q, q) : _mm_packs_epi32(q, q);
        storeFirst<Channels>(out + k * Stride, Vec<T>(packed));
      };
      point(std::integral_constant<int, 0>{});
      point(std::integral_constant<int, 1>{});
      point(std::integral_constant<int, 2>{});
      point(std::integral_constant<int, 3>{});
    } else {
      for (int c = 0; c < Channels; ++c) {
        const auto tap = [&](int k, Index down, int across) {
          const char* element = base + at[k] + down + across + c * bytesOf<T>;
          return f32(loadElement(reinterpret_cast<const T*>(element)));
        };
        const __m128 p00 = _mm_setr_ps(tap(0, 0, 0), tap(1, 0, 0), tap(2, 0, 0), tap(3, 0, 0));
        const __m128 p01 =
            _mm_setr_ps(tap(0, 0, right), tap(1, 0, right), tap(2, 0, right), tap(3, 0, right));
        const __m128 p10 =
            _mm_setr_ps(tap(0, below, 0), tap(1, below, 0), tap(2, below, 0), tap(3, below, 0));
        const __m128 p11 = _mm_setr_ps(tap(0, below, right), tap(1, below, right),
                                       tap(2, below, right), tap(3, below, right));
        __m128 r;
        if constexpr (Stride == 1 && !Planes && !std::is_same_v<T, s16>) {
          const __m128 gx = _mm_sub_ps(_mm_set1_ps(1), fx), gy = _mm_sub_ps(_mm_set1_ps(1), fy);
          const __m128 t = _mm_add_ps(_mm_mul_ps(p00, gx), _mm_mul_ps(p01, fx));
          const __m128 b = _mm_add_ps(_mm_mul_ps(p10, gx), _mm_mul_ps(p11, fx));
          r = _mm_add_ps(_mm_mul_ps(t, gy), _mm_mul_ps(b, fy));
        } else {
          const __m128 t = _mm_add_ps(_mm_mul_ps(_mm_sub_ps(p01, p00), fx), p00);
          const __m128 b = _mm_add_ps(_mm_mul_ps(_mm_sub_ps(p11, p10), fx), p10);
          r = _mm_add_ps(_mm_mul_ps(_mm_sub_ps(b, t), fy), t);
        }
        if constexpr (sizeof(T) == 2) {
          // To nearest in the mode in force; a bilinear value stays in the range of its taps.
          const __m128i q = std::is_same_v<T, u16>
                                ? _mm_packus_epi32(_mm_cvtps_epi32(r), _mm_setzero_si128())
                                : _mm_packs_epi32(_mm_cvtps_epi32(r), _mm_setzero_si128());
          storeElement(out + c, T(_mm_extract_epi16(q, 0)));
          storeElement(out + Stride + c, T(_mm_extract_epi16(q, 1)));
          storeElement(out + 2 * Stride + c, T(_mm_extract_epi16(q, 2)));
          storeElement(out + 3 * Stride + c, T(_mm_extract_epi16(q, 3)));
        } else {
          alignas(16) f32 v[4];
          _mm_store_ps(v, r);
          for (int k = 0; k < 4; ++k) storeElement(out + k * Stride + c, v[k]);
        }
      }
    }
    return true;
  }

  ZUB_INLINE void operator()(W x, W y, T* pixel) const {
    const Limits& l = job.limits;
    const bool atRegion = !Smooth && stepsBackAtRegion<T>;
    const Axis<W> ax = axisAt(x, atRegion ? l.xMax : l.xLast);
    const Axis<W> ay = axisAt(y, atRegion ? l.yMax : l.yLast);
    const T* top = rowOf(job.src, job.srcStep, ay.first);
    const T* bottom = rowOf(job.src, job.srcStep, ay.second);
    const Index a = ax.first * Stride, b = ax.second * Stride;
    const W fx = ax.fraction, fy = ay.fraction;
    for (int c = 0; c < Channels; ++c) {
      const W p00 = W(loadElement(top + a + c)), p01 = W(loadElement(top + b + c));
      const W p10 = W(loadElement(bottom + a + c)), p11 = W(loadElement(bottom + b + c));
      if constexpr (!Smooth && std::is_same_v<T, u8>) {
        const int wx = roundToInt(fx * W(q14)), wy = roundToInt(fy * W(q14));
        const int t = (loadElement(top + a + c) * (q14 - wx) + loadElement(top + b + c) * wx) >> 8;
        const int d =
            (loadElement(bottom + a + c) * (q14 - wx) + loadElement(bottom + b + c) * wx) >> 8;
        storeElement(pixel + c, u8((t * (q14 - wy) + d * wy + 33) >> 20));
      } else if constexpr (!Smooth && !Planes && Channels == 1 && Stride == 1 &&
                           (std::is_same_v<T, u16> || std::is_same_v<T, f32>)) {
        const W gx = 1 - fx, gy = 1 - fy;
        const W t = p00 * gx + p01 * fx, d = p10 * gx + p11 * fx;
        storeElement(pixel + c, roundSaturated<T>(t * gy + d * fy));
      } else {
        const W t = (p01 - p00) * fx + p00, d = (p11 - p10) * fx + p10;
        storeElement(pixel + c, roundSaturated<T>((d - t) * fy + t));
      }
    }
  }
};

}  // namespace

template <class T, int Stride, int Channels>
void remapLinear(const Job<T>& job, bool smooth) {
  if (smooth)
    remapRows<T, Stride, Channels, true>(job, Linear<T, Stride, Channels, true>{job});
  else
    remapRows<T, Stride, Channels, false>(job, Linear<T, Stride, Channels, false>{job});
}

template <class T>
void remapLinearPlane(const Job<T>& job) {
  remapRows<T, 1, 1, false>(job, Linear<T, 1, 1, false, true>{job});
}

template void remapLinearPlane<u8>(const Job<u8>&);
template void remapLinearPlane<u16>(const Job<u16>&);
template void remapLinearPlane<f32>(const Job<f32>&);

#define ZUB_INSTANTIATE(T, S, C) template void remapLinear<T, S, C>(const Job<T>&, bool);
ZUB_REMAP_EACH(ZUB_INSTANTIATE)

}  // namespace zub::remap
