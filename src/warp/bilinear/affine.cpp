#include "warp/bilinear/affine.hpp"

#include "core/simd.hpp"
#include "remap/rows.hpp"
#include "warp/bilinear/kernels.hpp"

namespace zub::warp::bilinear {
namespace {

template <class T>
ZUB_INLINE const T* pixelAt(const AffineJob<T>& job, Index x, Index y, int channels) {
  return remap::rowOf(job.src, job.srcStep, y) + x * channels;
}

/// The two columns of a linear point, the last column stepping back, and the point held to the
/// image against drift in the sums.
template <class W>
ZUB_INLINE int firstOfPair(W& v, int last) {
  v = std::clamp(v, W(0), W(last));
  const int i = int(v);
  return i == last ? i - 1 : i;
}

constexpr int q14 = 16384;

/// One linear point of every type and layout but 8u C1: 8u C3 and C4 in Q14 weights from double
/// fractions, rounded (s + 2^19) >> 20; 16u C1 weighted down the columns, 32f C1 along the rows,
/// the others in differences, all in float.
template <class T, int Channels>
ZUB_INLINE void linearPoint(const AffineJob<T>& job, f64 sx, f64 sy, T* pixel) {
  const int i = firstOfPair(sx, job.xLast), j = firstOfPair(sy, job.yLast);
  const T* top = pixelAt(job, i, j, Channels);
  const T* bottom = pixelAt(job, i, j + 1, Channels);
  if constexpr (std::is_same_v<T, u8>) {
    const int wx = roundToInt((sx - i) * q14), wy = roundToInt((sy - j) * q14);
    const int ax = saturate<s16>(q14 - wx), bx = saturate<s16>(wx);
    const int ay = saturate<s16>(q14 - wy), by = saturate<s16>(wy);
    for (int c = 0; c < Channels; ++c) {
      const int t = saturate<s16>((top[c] * ax + top[Channels + c] * bx) >> 8);
      const int d = saturate<s16>((bottom[c] * ax + bottom[Channels + c] * bx) >> 8);
      pixel[c] = saturate<u8>((t * ay + d * by + (1 << 19)) >> 20);
    }
  } else {
    const f32 fx = f32(sx - i), fy = f32(sy - j);
    for (int c = 0; c < Channels; ++c) {
      const f32 p00 = f32(loadElement(top + c)), p01 = f32(loadElement(top + Channels + c));
      const f32 p10 = f32(loadElement(bottom + c)), p11 = f32(loadElement(bottom + Channels + c));
      f32 v;
      if (Channels == 1 && std::is_same_v<T, u16>) {
        const f32 left = p00 * (1 - fy) + p10 * fy, right = p01 * (1 - fy) + p11 * fy;
        v = left * (1 - fx) + right * fx;
      } else if (Channels == 1) {
        const f32 t = p00 * (1 - fx) + p01 * fx, d = p10 * (1 - fx) + p11 * fx;
        v = t * (1 - fy) + d * fy;
      } else {
        const f32 t = p00 + (p01 - p00) * fx, d = p10 + (p11 - p10) * fx;
        v = (d - t) * fy + t;
      }
      if constexpr (std::is_same_v<T, u16>)
        storeElement(pixel + c, u16(roundToInt(v)));
      else
        storeElement(pixel + c, v);
    }
  }
}

/// 8u C1 linear: the point in float, form T in float, + 0.5 truncated.
ZUB_INLINE u8 linearPoint8u(const AffineJob<u8>& job, f32 x, f32 y) {
  const int i = firstOfPair(x, job.xLast), j = firstOfPair(y, job.yLast);
  const u8* p = pixelAt(job, i, j, 1);
  const f32 fx = x - f32(i), fy = y - f32(j);
  const f32 p00 = p[0], p01 = p[1], p10 = p[job.srcStep], p11 = p[job.srcStep + 1];
  const f32 t = p00 + (p01 - p00) * fx, d = p10 + (p11 - p10) * fx;
  return u8(std::clamp(int((d - t) * fy + t + 0.5f), 0, 255));
}

/// 8u C1 linear along a span. Even and odd columns are two sequences of points, each stepping by
/// twice the map's step; four points go through the vectors at once. Without `Limit` the span
/// lies well inside the image, before its last column and row.
template <bool Limit>
void linearSpan8u(const AffineJob<u8>& job, f64 sx, f64 sy, Index n, u8* out) {
  const f64 dx = job.toSource.c[0][0], dy = job.toSource.c[1][0];
  // The x of the even and the odd sequence in one register, and their y in another.
  __m128d xs = _mm_setr_pd(sx, sx + dx), ys = _mm_setr_pd(sy, sy + dy);
  const __m128d xTwice = _mm_set1_pd(dx + dx), yTwice = _mm_set1_pd(dy + dy);
  const __m128 xHigh = _mm_set1_ps(f32(job.xLast)), yHigh = _mm_set1_ps(f32(job.yLast));
  const __m128i xLast = _mm_set1_epi32(job.xLast), yLast = _mm_set1_epi32(job.yLast);
  const __m128 half = _mm_set1_ps(0.5f);
  const __m128i low = _mm_set1_epi32(0xFF), step = _mm_set1_epi32(int(job.srcStep));
  const bool narrowOffsets = job.srcStep * (job.yLast + 1) < Index(1) << 31;
  // Four points, up to their taps; the taps of the next four are loaded while the current ones
  // are interpolated.
  struct Group {
    __m128i top, bottom;  // each point's two taps of a row in the low 16 bits of its lane
    __m128 fx, fy;
  };
  const auto prepare = [&]() __attribute__((always_inline)) {
    const __m128d xs2 = _mm_add_pd(xs, xTwice), ys2 = _mm_add_pd(ys, yTwice);
    __m128 x = _mm_movelh_ps(_mm_cvtpd_ps(xs), _mm_cvtpd_ps(xs2));
    __m128 y = _mm_movelh_ps(_mm_cvtpd_ps(ys), _mm_cvtpd_ps(ys2));
    xs = _mm_add_pd(xs2, xTwice), ys = _mm_add_pd(ys2, yTwice);
    if constexpr (Limit) {
      const __m128 zero = _mm_setzero_ps();
      x = _mm_min_ps(_mm_max_ps(x, zero), xHigh), y = _mm_min_ps(_mm_max_ps(y, zero), yHigh);
    }
    __m128i ix = _mm_cvttps_epi32(x), iy = _mm_cvttps_epi32(y);
    if constexpr (Limit) {
      ix = _mm_add_epi32(ix, _mm_cmpeq_epi32(ix, xLast));
      iy = _mm_add_epi32(iy, _mm_cmpeq_epi32(iy, yLast));
    }
    Group g;
    g.fx = _mm_sub_ps(x, _mm_cvtepi32_ps(ix)), g.fy = _mm_sub_ps(y, _mm_cvtepi32_ps(iy));
    // The byte offsets of the top-left taps, in 32 bits where every offset fits them.
    alignas(16) s64 at[4];
    if (narrowOffsets) {
      const __m128i offsets = _mm_add_epi32(_mm_mullo_epi32(iy, step), ix);
      at[0] = _mm_cvtsi128_si32(offsets), at[1] = _mm_extract_epi32(offsets, 1);
      at[2] = _mm_extract_epi32(offsets, 2), at[3] = _mm_extract_epi32(offsets, 3);
    } else {
      alignas(16) s32 cols[4], rows[4];
      _mm_store_si128(reinterpret_cast<__m128i*>(cols), ix);
      _mm_store_si128(reinterpret_cast<__m128i*>(rows), iy);
      for (int k = 0; k < 4; ++k) at[k] = rows[k] * job.srcStep + cols[k];
    }
    // Two points' taps of a row as one 64-bit number, put together outside the vector unit.
    const auto pair = [&](int k, Index down) __attribute__((always_inline)) {
      const auto tap = [&](int m) {
        return u64(loadElement(reinterpret_cast<const u16*>(job.src + at[m] + down)));
      };
      return s64(tap(k) | tap(k + 1) << 32);
    };
    const Index below = job.srcStep;
    g.top = _mm_set_epi64x(pair(2, 0), pair(0, 0));
    g.bottom = _mm_set_epi64x(pair(2, below), pair(0, below));
    return g;
  };
  const auto finish = [&](const Group& g, u8* to) __attribute__((always_inline)) {
    const __m128 p00 = _mm_cvtepi32_ps(_mm_and_si128(g.top, low));
    const __m128 p01 = _mm_cvtepi32_ps(_mm_srli_epi32(g.top, 8));
    const __m128 p10 = _mm_cvtepi32_ps(_mm_and_si128(g.bottom, low));
    const __m128 p11 = _mm_cvtepi32_ps(_mm_srli_epi32(g.bottom, 8));
    const __m128 upper = _mm_add_ps(p00, _mm_mul_ps(_mm_sub_ps(p01, p00), g.fx));
    const __m128 lower = _mm_add_ps(p10, _mm_mul_ps(_mm_sub_ps(p11, p10), g.fx));
    const __m128 v = _mm_add_ps(_mm_mul_ps(_mm_sub_ps(lower, upper), g.fy), upper);
    const __m128i r = _mm_cvttps_epi32(_mm_add_ps(v, half));
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(r, r), r);
    storeElement(reinterpret_cast<u32*>(to), u32(_mm_cvtsi128_si32(bytes)));
  };
  Index i = 0;
  if (n >= 4) {
    Group current = prepare();
    for (; i + 8 <= n; i += 4) {
      const Group next = prepare();
      finish(current, out + i);
      current = next;
    }
    finish(current, out + i);
    i += 4;
  }
  for (; i < n; ++i) {
    // The even sequence's point in the low lanes, the odd one's in the high lanes.
    const f64 x = i % 2 ? _mm_cvtsd_f64(_mm_unpackhi_pd(xs, xs)) : _mm_cvtsd_f64(xs);
    const f64 y = i % 2 ? _mm_cvtsd_f64(_mm_unpackhi_pd(ys, ys)) : _mm_cvtsd_f64(ys);
    out[i] = linearPoint8u(job, f32(x), f32(y));
    if (i % 2) xs = _mm_add_pd(xs, xTwice), ys = _mm_add_pd(ys, yTwice);
  }
}

/// 8u C3 and C4 linear along a span, four points at a time: each point's two rows of taps in one
/// load each, spread into (left, right) pairs of 16-bit lanes for pmaddwd against its Q14
/// weights. Without `Limit` the span lies well inside the image, before its last column and row.
template <int Channels, bool Limit>
void linearSpanColour8u(const AffineJob<u8>& job, f64 sx, f64 sy, Index n, u8* out) {
  const __m128d step = _mm_setr_pd(job.toSource.c[0][0], job.toSource.c[1][0]);
  const __m128d last = _mm_setr_pd(job.xLast, job.yLast), scale = _mm_set1_pd(q14);
  const __m128i lastIndex = _mm_setr_epi32(job.xLast, job.yLast, -1, -1);
  const __m128i one = _mm_set1_epi32(q14), rounding = _mm_set1_epi32(1 << 19);
  constexpr char z = char(0x80);
  const __m128i spread = Channels == 3
                             ? _mm_setr_epi8(0, z, 3, z, 1, z, 4, z, 2, z, 5, z, z, z, z, z)
                             : _mm_setr_epi8(0, z, 4, z, 1, z, 5, z, 2, z, 6, z, 3, z, 7, z);
  const auto load = [&](const u8* p) __attribute__((always_inline)) {
    // Never past the second pixel: C3 takes four bytes and then two.
    const u64 bytes = Channels == 4
                          ? loadElement(reinterpret_cast<const u64*>(p))
                          : loadElement(reinterpret_cast<const u32*>(p)) |
                                u64(loadElement(reinterpret_cast<const u16*>(p + 4))) << 32;
    return _mm_shuffle_epi8(_mm_cvtsi64_si128(s64(bytes)), spread);
  };
  __m128d point = _mm_setr_pd(sx, sy);
  const auto next = [&]() __attribute__((always_inline)) {
    __m128d p = point;
    point = _mm_add_pd(point, step);
    if constexpr (Limit) p = _mm_min_pd(_mm_max_pd(p, _mm_setzero_pd()), last);
    __m128i at = _mm_cvttpd_epi32(p);
    if constexpr (Limit) at = _mm_add_epi32(at, _mm_cmpeq_epi32(at, lastIndex));
    const __m128d fraction = _mm_sub_pd(p, _mm_cvtepi32_pd(at));
    const __m128i w = _mm_cvtpd_epi32(_mm_mul_pd(fraction, scale));
    // (16384 - w, w) as a pair of 16-bit lanes, for x in lane 0 and y in lane 1.
    const __m128i pairs = _mm_or_si128(_mm_sub_epi32(one, w), _mm_slli_epi32(w, 16));
    const u8* taps = job.src + Index(_mm_extract_epi32(at, 1)) * job.srcStep +
                     Index(_mm_cvtsi128_si32(at)) * Channels;
    const __m128i wx = _mm_shuffle_epi32(pairs, 0x00), wy = _mm_shuffle_epi32(pairs, 0x55);
    const __m128i t = _mm_srai_epi32(_mm_madd_epi16(load(taps), wx), 8);
    const __m128i b = _mm_srai_epi32(_mm_madd_epi16(load(taps + job.srcStep), wx), 8);
    const __m128i sum = _mm_madd_epi16(_mm_or_si128(t, _mm_slli_epi32(b, 16)), wy);
    return _mm_srai_epi32(_mm_add_epi32(sum, rounding), 20);
  };
  Index i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i r0 = next(), r1 = next(), r2 = next(), r3 = next();
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(r0, r1), _mm_packs_epi32(r2, r3));
    u8* const to = out + i * Channels;
    if constexpr (Channels == 4) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to), bytes);
    } else {
      const __m128i packed = _mm_shuffle_epi8(
          bytes, _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, z, z, z, z));
      _mm_storel_epi64(reinterpret_cast<__m128i*>(to), packed);
      storeElement(reinterpret_cast<u32*>(to + 8), u32(_mm_extract_epi32(packed, 2)));
    }
  }
  for (; i < n; ++i) {
    linearPoint<u8, Channels>(job, _mm_cvtsd_f64(point),
                              _mm_cvtsd_f64(_mm_unpackhi_pd(point, point)), out + i * Channels);
    point = _mm_add_pd(point, step);
  }
}

/// The next point of a span as its top-left tap and its fractions (fx, fy, 0, 0) in float.
template <bool Limit>
struct PointStepper {
  __m128d point, step, last;
  __m128i lastIndex;

  template <class T>
  PointStepper(const AffineJob<T>& job, f64 sx, f64 sy)
      : point(_mm_setr_pd(sx, sy)),
        step(_mm_setr_pd(job.toSource.c[0][0], job.toSource.c[1][0])),
        last(_mm_setr_pd(job.xLast, job.yLast)),
        lastIndex(_mm_setr_epi32(job.xLast, job.yLast, -1, -1)) {}

  ZUB_INLINE __m128 next(__m128i& at) {
    __m128d p = point;
    point = _mm_add_pd(point, step);
    if constexpr (Limit) p = _mm_min_pd(_mm_max_pd(p, _mm_setzero_pd()), last);
    at = _mm_cvttpd_epi32(p);
    if constexpr (Limit) at = _mm_add_epi32(at, _mm_cmpeq_epi32(at, lastIndex));
    return _mm_cvtpd_ps(_mm_sub_pd(p, _mm_cvtepi32_pd(at)));
  }
};

/// The channels of one 16u or 32f pixel as floats, reading no further than the pixel.
template <class T, int Channels>
ZUB_INLINE __m128 pixelOf(const T* p) {
  if constexpr (std::is_same_v<T, f32>) {
    if constexpr (Channels == 4) return _mm_loadu_ps(p);
    const __m128 xy = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
    return _mm_movelh_ps(xy, _mm_set_ss(loadElement(p + 2)));
  } else {
    const u64 bits = Channels == 4 ? loadElement(reinterpret_cast<const u64*>(p))
                                   : loadElement(reinterpret_cast<const u32*>(p)) |
                                         u64(loadElement(p + 2)) << 32;
    return _mm_cvtepi32_ps(_mm_cvtepu16_epi32(_mm_cvtsi64_si128(s64(bits))));
  }
}

/// Stores the channels of one pixel: 32f as they are, 16u rounded in the mode in force.
template <class T, int Channels>
ZUB_INLINE void storePixel(T* p, __m128 v) {
  if constexpr (std::is_same_v<T, f32>) {
    if constexpr (Channels == 4) {
      _mm_storeu_ps(p, v);
    } else {
      _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_castps_si128(v));
      storeElement(p + 2, _mm_cvtss_f32(_mm_movehl_ps(v, v)));
    }
  } else {
    const __m128i r = _mm_packus_epi32(_mm_cvtps_epi32(v), _mm_setzero_si128());
    if constexpr (Channels == 4) {
      _mm_storel_epi64(reinterpret_cast<__m128i*>(p), r);
    } else {
      storeElement(reinterpret_cast<u32*>(p), u32(_mm_cvtsi128_si32(r)));
      storeElement(p + 2, u16(_mm_extract_epi16(r, 2)));
    }
  }
}

/// 16u and 32f linear along a span in float. C3 and C4 take all channels of a point in one
/// vector, in differences; C1 takes four points at once, 16u weighted down the columns and 32f
/// along the rows. Without `Limit` the span lies well inside the image, before its last column
/// and row.
template <class T, int Channels, bool Limit>
void linearSpanFloat(const AffineJob<T>& job, f64 sx, f64 sy, Index n, T* out) {
  PointStepper<Limit> points(job, sx, sy);
  const Index below = job.srcStep;
  const auto tapsAt = [&](__m128i at) {
    return pixelAt(job, _mm_cvtsi128_si32(at), _mm_extract_epi32(at, 1), Channels);
  };
  Index i = 0;
  if constexpr (Channels > 1) {
    for (; i < n; ++i) {
      __m128i at;
      const __m128 f = points.next(at);
      const __m128 fx = _mm_shuffle_ps(f, f, 0x00), fy = _mm_shuffle_ps(f, f, 0x55);
      const T* top = tapsAt(at);
      const T* bottom = remap::rowOf(top, below, 1);
      const __m128 p00 = pixelOf<T, Channels>(top), p01 = pixelOf<T, Channels>(top + Channels);
      const __m128 p10 = pixelOf<T, Channels>(bottom);
      const __m128 p11 = pixelOf<T, Channels>(bottom + Channels);
      const __m128 t = _mm_add_ps(p00, _mm_mul_ps(_mm_sub_ps(p01, p00), fx));
      const __m128 b = _mm_add_ps(p10, _mm_mul_ps(_mm_sub_ps(p11, p10), fx));
      storePixel<T, Channels>(out + i * Channels, _mm_add_ps(_mm_mul_ps(_mm_sub_ps(b, t), fy), t));
    }
  } else {
    const __m128 ones = _mm_set1_ps(1);
    for (; i + 4 <= n; i += 4) {
      __m128 f[4];
      f32 p[4][4];
      for (int k = 0; k < 4; ++k) {
        __m128i at;
        f[k] = points.next(at);
        const T* top = tapsAt(at);
        const T* bottom = remap::rowOf(top, below, 1);
        p[0][k] = f32(loadElement(top)), p[1][k] = f32(loadElement(top + 1));
        p[2][k] = f32(loadElement(bottom)), p[3][k] = f32(loadElement(bottom + 1));
      }
      // (fx, fy) of four points into a vector of each.
      const __m128 low = _mm_unpacklo_ps(f[0], f[1]), high = _mm_unpacklo_ps(f[2], f[3]);
      const __m128 fx = _mm_movelh_ps(low, high), fy = _mm_movehl_ps(high, low);
      const __m128 gx = _mm_sub_ps(ones, fx), gy = _mm_sub_ps(ones, fy);
      const __m128 p00 = _mm_loadu_ps(p[0]), p01 = _mm_loadu_ps(p[1]);
      const __m128 p10 = _mm_loadu_ps(p[2]), p11 = _mm_loadu_ps(p[3]);
      __m128 v;
      if constexpr (std::is_same_v<T, u16>) {
        const __m128 left = _mm_add_ps(_mm_mul_ps(p00, gy), _mm_mul_ps(p10, fy));
        const __m128 right = _mm_add_ps(_mm_mul_ps(p01, gy), _mm_mul_ps(p11, fy));
        v = _mm_add_ps(_mm_mul_ps(left, gx), _mm_mul_ps(right, fx));
        const __m128i r = _mm_packus_epi32(_mm_cvtps_epi32(v), _mm_setzero_si128());
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), r);
      } else {
        const __m128 t = _mm_add_ps(_mm_mul_ps(p00, gx), _mm_mul_ps(p01, fx));
        const __m128 b = _mm_add_ps(_mm_mul_ps(p10, gx), _mm_mul_ps(p11, fx));
        _mm_storeu_ps(out + i, _mm_add_ps(_mm_mul_ps(t, gy), _mm_mul_ps(b, fy)));
      }
    }
    for (; i < n; ++i) {
      const __m128d p = points.point;
      linearPoint<T, 1>(job, _mm_cvtsd_f64(p), _mm_cvtsd_f64(_mm_unpackhi_pd(p, p)), out + i);
      points.point = _mm_add_pd(p, points.step);
    }
  }
}

/// Catmull-Rom. Points whose window of 4 by 4 stays inside the image are summed in float with
/// the weights in float; the others over taps clamped to the image, in double, halves up.
template <class T, int Channels>
ZUB_INLINE void catmullRomPoint(const AffineJob<T>& job, f64 sx, f64 sy, T* pixel) {
  const f64 px = sx + 1e-7, py = sy + 1e-7;
  const int i = int(std::clamp(px, 0.0, f64(job.xLast)));
  const int j = int(std::clamp(py, 0.0, f64(job.yLast)));
  const f32 fx = f32(px) - f32(i), fy = f32(py) - f32(j);
  if (i >= 1 && j >= 1 && i < job.xLast - 1 && j < job.yLast - 1) {
    const auto weights = [](f32 f) {
      const f32 h = 0.5f * f, g = h * (f - 1), f2 = f * f;
      return std::array<f32, 4>{-(f - 1) * g, (f2 * 3 - f * 5) * h + 1, (f * 4 - f2 * 3 + 1) * h,
                                f * g};
    };
    const auto wx = weights(fx), wy = weights(fy);
    for (int c = 0; c < Channels; ++c) {
      f32 h[4];
      for (int k = 0; k < 4; ++k) {
        const T* q = pixelAt(job, i - 1, j - 1 + k, Channels) + c;
        const auto tap = [&](int m) { return f32(loadElement(q + m * Channels)); };
        h[k] = (tap(0) * wx[0] + tap(1) * wx[1]) + (tap(2) * wx[2] + tap(3) * wx[3]);
      }
      const f32 v = (h[0] * wy[0] + h[2] * wy[2]) + (h[1] * wy[1] + h[3] * wy[3]);
      storeElement(pixel + c, remap::roundSaturated<T>(v));
    }
    return;
  }
  const auto weights = [](f64 f, f64(&w)[4]) {
    const f64 f2 = f * f, f3 = f2 * f;
    w[0] = -0.5 * f3 + f2 - 0.5 * f;
    w[1] = 1.5 * f3 - 2.5 * f2 + 1;
    w[2] = -1.5 * f3 + 2 * f2 + 0.5 * f;
    w[3] = 0.5 * f3 - 0.5 * f2;
  };
  f64 wx[4], wy[4];
  weights(fx, wx);
  weights(fy, wy);
  Index columns[4];
  const T* rows[4];
  for (int k = 0; k < 4; ++k) {
    columns[k] = Index(std::clamp(i - 1 + k, 0, job.xLast)) * Channels;
    rows[k] = pixelAt(job, 0, std::clamp(j - 1 + k, 0, job.yLast), Channels);
  }
  for (int c = 0; c < Channels; ++c) {
    f64 v = 0;
    for (int k = 0; k < 4; ++k) {
      f64 h = 0;
      for (int m = 0; m < 4; ++m) h += wx[m] * f64(loadElement(rows[k] + columns[m] + c));
      v += wy[k] * h;
    }
    storeElement(pixel + c, remap::storeHalfUp<T>(v));
  }
}

template <class T, int Channels>
void span(const AffineJob<T>& job, f64 sx, f64 sy, Index n, T* out) {
  const f64 dx = job.toSource.c[0][0], dy = job.toSource.c[1][0];
  switch (job.method) {
    case AffineMethod::nearest:
      for (Index i = 0; i < n; ++i, sx += dx, sy += dy) {
        const Index x = clampedIndex(sx + 0.5, 0, job.xLast);
        const Index y = clampedIndex(sy + 0.5, 0, job.yLast);
        copyElements(pixelAt(job, x, y, Channels), out + i * Channels, Channels);
      }
      return;
    case AffineMethod::linear: {
      // Between its ends a span's sums drift by far less than the margin, which also keeps the
      // points of 8u C1, rounded to float, off the last column and row.
      const auto inside = [&](f64 from, f64 step, int last) {
        const f64 to = from + step * f64(n - 1), margin = 1e-3 + f64(last) * 0x1p-22;
        return std::min(from, to) > margin && std::max(from, to) < last - margin;
      };
      const bool limit = !inside(sx, dx, job.xLast) || !inside(sy, dy, job.yLast);
      if constexpr (std::is_same_v<T, u8>) {
        if constexpr (Channels == 1) {
          if (limit)
            linearSpan8u<true>(job, sx, sy, n, out);
          else
            linearSpan8u<false>(job, sx, sy, n, out);
        } else {
          if (limit)
            linearSpanColour8u<Channels, true>(job, sx, sy, n, out);
          else
            linearSpanColour8u<Channels, false>(job, sx, sy, n, out);
        }
      } else {
        if (limit)
          linearSpanFloat<T, Channels, true>(job, sx, sy, n, out);
        else
          linearSpanFloat<T, Channels, false>(job, sx, sy, n, out);
      }
      return;
    }
    case AffineMethod::cubic: {
      f32* const xs = job.maps;
      f32* const ys = job.maps + n;
      for (Index i = 0; i < n; ++i, sx += dx, sy += dy) xs[i] = f32(sx), ys[i] = f32(sy);
      const Sampling<T> s{job.src, job.srcStep, job.xLast, job.yLast, {}, Method::cubic, false};
      sampleRow<T, Channels>(s, xs, ys, n, out);
      return;
    }
    case AffineMethod::catmullRom:
      for (Index i = 0; i < n; ++i, sx += dx, sy += dy)
        catmullRomPoint<T, Channels>(job, sx, sy, out + i * Channels);
      return;
  }
}

}  // namespace

template <class T, int Channels>
void affineRows(const AffineJob<T>& job) {
  const auto& b = job.toSource.c;
  f64 rx = b[0][1] * job.rows.first + b[0][2], ry = b[1][1] * job.rows.first + b[1][2];
  // The source pixels of the row some rows ahead come into the cache while a row is written.
  constexpr Index ahead = 4;
  for (Index k = 0; k < job.rows.count(); ++k, rx += b[0][1], ry += b[1][1]) {
    if (k + ahead < job.rows.count()) {
      const Span later = loadElement(job.table + k + ahead);
      const f64 lx = rx + f64(ahead) * b[0][1], ly = ry + f64(ahead) * b[1][1];
      for (Index x = later.first; x <= later.last; x += 32 / (bytesOf<T> * Channels) + 1) {
        const Index sx = clampedIndex(b[0][0] * f64(x) + lx, 0, job.xLast);
        const Index sy = clampedIndex(b[1][0] * f64(x) + ly, 0, job.yLast);
        _mm_prefetch(reinterpret_cast<const char*>(pixelAt(job, sx, sy, Channels)), _MM_HINT_T0);
      }
    }
    const Span columns = loadElement(job.table + k);
    if (columns.isEmpty()) continue;
    const f64 first = columns.first;
    span<T, Channels>(job, b[0][0] * first + rx, b[1][0] * first + ry, columns.count(),
                      job.dst.row(k) + Index(columns.first) * Channels);
  }
}

#define ZUB_INSTANTIATE(T, C) template void affineRows<T, C>(const AffineJob<T>&);
ZUB_BILINEAR_EACH(ZUB_INSTANTIATE)

}  // namespace zub::warp::bilinear
