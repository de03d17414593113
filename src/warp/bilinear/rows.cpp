#include "warp/bilinear/rows.hpp"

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

template <class T, int Channels>
void backwardRows(const Sampling<T>& s, const Bilinear& map, Rect area, Image<T> dst, f32* maps) {
  const f64* c = &map.c[0][0];
  const f64 x0 = f64(area.x), y0 = f64(area.y);
  f64 ax = c[0] * y0 + c[1], bx = c[2] * y0 + c[3], ay = c[4] * y0 + c[5], by = c[6] * y0 + c[7];
  f32* const xs = maps;
  f32* const ys = maps + area.width;
  for (Index j = 0; j < area.height; ++j) {
    f64 x = ax * x0 + bx, y = ay * x0 + by;
    for (Index i = 0; i < area.width; ++i) {
      xs[i] = f32(x), ys[i] = f32(y);
      x += ax, y += ay;
    }
    sampleRow<T, Channels>(s, xs, ys, area.width, dst.row(j));
    ax += c[0], bx += c[2], ay += c[4], by += c[6];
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
ZUB_INSTANTIATE(u8, 1)
ZUB_INSTANTIATE(u8, 3)
ZUB_INSTANTIATE(u8, 4)
ZUB_INSTANTIATE(u16, 1)
ZUB_INSTANTIATE(u16, 3)
ZUB_INSTANTIATE(u16, 4)
ZUB_INSTANTIATE(f32, 1)
ZUB_INSTANTIATE(f32, 3)
ZUB_INSTANTIATE(f32, 4)

}  // namespace zub::warp::bilinear
