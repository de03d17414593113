#include "warp/bilinear/rows.hpp"

#include "core/simd.hpp"

namespace zub::warp::bilinear {
namespace {

/// A point (u, v) of the rectangle under the map; the grouping follows the shape of the inverse
/// that gave it.
ZUB_INLINE Vertex mappedPoint(const Bilinear& map, BilinearInverse::Shape shape, Vertex uv) {
  const f64 u = uv.x, v = uv.y;
  const auto& c = map.c;
  if (shape == BilinearInverse::general)
    return {(c[0][1] * u + c[0][3]) + (c[0][0] * u + c[0][2]) * v,
            (c[1][1] * u + c[1][3]) + (c[1][0] * u + c[1][2]) * v};
  return {(c[0][2] * v + c[0][3]) + (c[0][0] * v + c[0][1]) * u,
          (c[1][2] * v + c[1][3]) + (c[1][0] * v + c[1][1]) * u};
}

}  // namespace

/// Up to eight rows go through together, in strips of columns, each row in its own stretch of the
/// buffer: their sums do not wait on one another, and the source pixels of a strip stay in the
/// cache. Every row keeps its own running sums from strip to strip.
constexpr Index bandRows = 8;

/// The next n points of `Rows` rows, two a step, each row's x then y at maps + 2 n j. With
/// `Limit` the points are held to [low, high]: p + (p - p) is NaN unless p is finite, and max and
/// min keep a NaN in their second operand.
template <int Rows, bool Limit>
ZUB_INLINE void storePoints(__m128d* point, const __m128d* step, Index n, f32* maps, __m128d low,
                            __m128d high) {
  const auto held = [&](__m128d v) __attribute__((always_inline)) {
    return Limit ? _mm_min_pd(high, _mm_max_pd(low, _mm_add_pd(v, _mm_sub_pd(v, v)))) : v;
  };
  __m128d p[Rows], d[Rows];
  for (int j = 0; j < Rows; ++j) p[j] = point[j], d[j] = step[j];
  Index i = 0;
  for (; i + 2 <= n; i += 2) {
    for (int j = 0; j < Rows; ++j) {
      const __m128d a = p[j], b = _mm_add_pd(a, d[j]);
      p[j] = _mm_add_pd(b, d[j]);
      const __m128 xy = _mm_unpacklo_ps(_mm_cvtpd_ps(held(a)), _mm_cvtpd_ps(held(b)));
      f32* const xs = maps + j * 2 * n;
      _mm_storel_pi(reinterpret_cast<__m64*>(xs + i), xy);
      _mm_storeh_pi(reinterpret_cast<__m64*>(xs + n + i), xy);
    }
  }
  for (; i < n; ++i) {
    for (int j = 0; j < Rows; ++j) {
      const __m128 xy = _mm_cvtpd_ps(held(p[j]));
      p[j] = _mm_add_pd(p[j], d[j]);
      f32* const xs = maps + j * 2 * n;
      _mm_store_ss(xs + i, xy);
      _mm_store_ss(xs + n + i, _mm_shuffle_ps(xy, xy, 1));
    }
  }
  for (int j = 0; j < Rows; ++j) point[j] = p[j];
}

/// The points of an unbounded run need holding only where the ends of a row's strip come near
/// the limits: between them the sums drift by far less than the margin.
template <int Rows>
void storeBand(__m128d* point, const __m128d* step, Index n, f32* maps, bool bounded, __m128d low,
               __m128d high) {
  bool limit = false;
  if (!bounded) {
    const __m128d margin = _mm_set1_pd(1e-6), last = _mm_set1_pd(f64(n - 1));
    const __m128d inner = _mm_add_pd(low, margin), outer = _mm_sub_pd(high, margin);
    for (int j = 0; j < Rows; ++j) {
      const __m128d end = _mm_add_pd(point[j], _mm_mul_pd(step[j], last));
      const __m128d least = _mm_min_pd(point[j], end), most = _mm_max_pd(point[j], end);
      const __m128d safe = _mm_and_pd(_mm_cmpgt_pd(least, inner), _mm_cmplt_pd(most, outer));
      limit |= _mm_movemask_pd(safe) != 3;
    }
  }
  if (limit)
    storePoints<Rows, true>(point, step, n, maps, low, high);
  else
    storePoints<Rows, false>(point, step, n, maps, low, high);
}

template <class T, int Channels>
void backwardRows(const Sampling<T>& s, const Bilinear& map, Rect area, Image<T> dst, f32* maps) {
  const f64* c = &map.c[0][0];
  const f64 x0 = f64(area.x), y0 = f64(area.y);
  f64 ax = c[0] * y0 + c[1], bx = c[2] * y0 + c[3], ay = c[4] * y0 + c[5], by = c[6] * y0 + c[7];
  const Index band = std::clamp<Index>(area.width / 32, 1, bandRows);
  const Index strip = area.width / band;
  const Box box = pointLimitsOf(s);
  const __m128d low = _mm_setr_pd(box.left, box.top), high = _mm_setr_pd(box.right, box.bottom);
  for (Index first = 0; first < area.height; first += band) {
    const Index rows = std::min(band, area.height - first);
    __m128d point[bandRows], step[bandRows];
    for (Index j = 0; j < rows; ++j) {
      point[j] = _mm_setr_pd(ax * x0 + bx, ay * x0 + by), step[j] = _mm_setr_pd(ax, ay);
      ax += c[0], bx += c[2], ay += c[4], by += c[6];
    }
    for (Index column = 0; column < area.width; column += strip) {
      const Index n = std::min(strip, area.width - column);
      if (rows == bandRows)
        storeBand<bandRows>(point, step, n, maps, s.bounded, low, high);
      else
        for (Index j = 0; j < rows; ++j)
          storeBand<1>(point + j, step + j, n, maps + j * 2 * n, s.bounded, low, high);
      // The next band's source pixels of this strip, on every other row, come into the cache
      // while this band is sampled.
      for (Index j = 0; j < band && first + band + j < area.height; j += 2) {
        const f64 rx = ax + f64(j) * c[0], ry = ay + f64(j) * c[4];
        const f64 tx = bx + f64(j) * c[2], ty = by + f64(j) * c[6];
        for (Index i = 0; i < n; i += 16) {
          const f64 x = x0 + f64(column + i);
          const Index sx = clampedIndex(rx * x + tx, 0, s.xLast);
          const Index sy = clampedIndex(ry * x + ty, 0, s.yLast);
          const char* p = reinterpret_cast<const char*>(s.src + sx * Channels) + sy * s.srcStep;
          _mm_prefetch(p, _MM_HINT_T0);
          if (sy < s.yLast) _mm_prefetch(p + s.srcStep, _MM_HINT_T0);
        }
      }
      for (Index j = 0; j < rows; ++j) {
        f32* const xs = maps + j * 2 * n;
        sampleRow<T, Channels>(s, xs, xs + n, n, dst.row(first + j) + column * Channels, true);
      }
    }
  }
}

template <class T, int Channels>
void inverseRows(const Sampling<T>& s, const BilinearInverse& inverse, const Bilinear* forward,
                 Span rows, const Span* table, Image<T> dst, f32* maps) {
  const f64* t = inverse.t;
  f64 qRow = t[8] + t[6] * rows.first, rRow = t[9] + t[7] * rows.first;
  for (Index j = 0; j < rows.count(); ++j, qRow += t[6], rRow += t[7]) {
    const Span span = loadElement(table + j);
    const Index n = span.count();
    if (n < 1) continue;
    const f64 first = f64(span.first), y = f64(rows.first + j);
    f64 p = first * t[0] + (y * t[1] + t[2]), q = t[4] * first + qRow, r = rRow + t[5] * first;
    f32* const xs = maps;
    f32* const ys = maps + n;
    for (Index i = 0; i < n; ++i, p += t[0], q += t[4], r += t[5]) {
      Vertex point = invertedPoint(inverse, p, q, r);
      if (forward) point = mappedPoint(*forward, inverse.shape, point);
      xs[i] = f32(point.x), ys[i] = f32(point.y);
    }
    sampleRow<T, Channels>(s, xs, ys, n, dst.row(j) + Index(span.first) * Channels);
  }
}

#define ZUB_INSTANTIATE(T, C)                                                                  \
  template void backwardRows<T, C>(const Sampling<T>&, const Bilinear&, Rect, Image<T>, f32*); \
  template void inverseRows<T, C>(const Sampling<T>&, const BilinearInverse&, const Bilinear*, \
                                  Span, const Span*, Image<T>, f32*);
ZUB_BILINEAR_EACH(ZUB_INSTANTIATE)

}  // namespace zub::warp::bilinear
