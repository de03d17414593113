// Area averaging of a picture moved by a part of a pixel.
//
// The destination pixels that the moved picture covers (fully, with smoothEdge; otherwise at least
// half) are the window. Its inside goes through the tables, anchored once per axis at the source
// pixel of table column 0; its first and last lines on a moved axis, and any line whose tables
// would leave the source, are averaged one pixel at a time in double precision from the footprint,
// with the source's edge repeated. Pixels outside the window keep their values, except the partly
// covered line that smoothEdge blends towards its inner neighbour.
#include <algorithm>
#include <cmath>

#include "core/rounding.hpp"
#include "resize/super/axis.hpp"
#include "resize/super/general.hpp"
#include "resize/super/period.hpp"

namespace zub::resize {
namespace {

constexpr f64 tolerance = 1e-10;
/// Without smoothEdge, a pixel whose centre lies on the picture's edge counts as inside, at
/// either end.
constexpr f64 startCentre = 0.4999999999, endCentre = 0.5000000001;

template <class T>
void storeAverage(T* at, f64 value) {
  if constexpr (isOneOf<T, f32>)
    *at = f32(value);
  else
    *at = saturate<T>(roundToInt(std::clamp(value, f64(lowestOf<T>) - 1, f64(highestOf<T>) + 1)));
}

/// One axis of the moved picture, in whole-destination coordinates.
struct MovedAxis {
  f64 shift, ratio;  ///< ratio = srcReduced / dstReduced
  Index srcLen, dstLen;

  f64 start(Index position) const { return (f64(position) - shift) * ratio; }
  Index firstPixel(Index position) const { return Index(std::floor(start(position) + tolerance)); }
  Index endPixel(Index position) const { return Index(std::ceil(start(position) - tolerance)); }
};

struct Footprint {
  Index first, last;
  f64 start, end;
  f64 weight(Index pixel) const {
    if (pixel == first) return f64(first + 1) - start;
    return pixel == last ? end - f64(last) : 1.0;
  }
};

/// The footprint of a position, or none when it misses the source.
bool footprintOf(const MovedAxis& axis, Index position, Footprint& f) {
  f.start = axis.start(position);
  f.end = f.start + axis.ratio;
  const f64 first = std::floor(f.start + tolerance), last = std::floor(f.end - tolerance);
  if (!(last >= 0 && first < f64(axis.srcLen) && first <= last)) return false;
  f.first = Index(first);
  f.last = Index(last);
  return true;
}

template <class T, int channels>
class ShiftedTile {
 public:
  explicit ShiftedTile(const Tile& tile)
      : tile_(tile),
        src_(tile.src.as<T>()),
        dst_(tile.dst.as<T>()),
        x_{tile.spec.shiftX, ratioOf(tile.spec.axisX), tile.spec.srcSize.width,
           tile.spec.dstSize.width},
        y_{tile.spec.shiftY, ratioOf(tile.spec.axisY), tile.spec.srcSize.height,
           tile.spec.dstSize.height} {}

  ZubResult run() {
    const Rect& area = tile_.area;
    const bool smooth = tile_.spec.smoothEdge != 0;
    // In double first, where a shift of any size gives an empty window; a NaN or an infinity
    // moves the picture out of sight.
    if (!std::isfinite(x_.shift) || !std::isfinite(y_.shift)) return zubWarnNoOperation;
    const f64 xs = std::max(f64(area.x), x_.shift), ys = std::max(f64(area.y), y_.shift);
    const f64 xe = std::min(f64(area.x + area.width), f64(x_.dstLen) + x_.shift);
    const f64 ye = std::min(f64(area.y + area.height), f64(y_.dstLen) + y_.shift);
    const f64 x0 = smooth ? std::ceil(xs - tolerance) : std::trunc(xs + startCentre);
    const f64 y0 = smooth ? std::ceil(ys - tolerance) : std::trunc(ys + startCentre);
    const f64 x1 = smooth ? std::floor(xe + tolerance) : std::trunc(xe + endCentre);
    const f64 y1 = smooth ? std::floor(ye + tolerance) : std::trunc(ye + endCentre);
    if (!(x0 < x1) || !(y0 < y1)) return zubWarnNoOperation;
    window_ = {Index(x0), Index(y0), Index(x1) - Index(x0), Index(y1) - Index(y0)};

    const Rect inside = interior();
    if (inside.width > 0 && inside.height > 0) general(inside);
    averageBands(inside);
    if (smooth) blendEdges();
    return zubOk;
  }

 private:
  static f64 ratioOf(const ZubResizeAxis& axis) {
    return f64(axis.srcReduced) / f64(axis.dstReduced);
  }

  /// The source pixel of table column 0.
  static Index anchorOf(const MovedAxis& axis) {
    return Index(std::floor(-axis.shift * f64(axis.srcLen) / f64(axis.dstLen) + tolerance));
  }

  /// [first, end) without the window's first and last line when the axis is moved, and without
  /// the lines whose tables name a pixel outside the source.
  static void narrow(Index& first, Index& end, const MovedAxis& moved, const SuperAxis& table) {
    if (moved.shift != 0) {
      ++first;
      --end;
    }
    const Index anchor = anchorOf(moved);
    while (first < end && table.firstColumn(first) + anchor < 0) ++first;
    while (first < end && table.endColumn(end) + anchor > moved.srcLen) --end;
  }

  Rect interior() const {
    Index x0 = window_.x, x1 = window_.x + window_.width;
    Index y0 = window_.y, y1 = window_.y + window_.height;
    narrow(x0, x1, x_, SuperAxis(tile_.spec.axisX));
    narrow(y0, y1, y_, SuperAxis(tile_.spec.axisY));
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
  }

  T* pixel(Index x, Index y) const {
    return dst_.row(y - tile_.area.y) + (x - tile_.area.x) * channels;
  }

  void general(Rect inside) const {
    const SuperAxis columns(tile_.spec.axisX), rows(tile_.spec.axisY);
    const Index first = columns.firstColumn(inside.x);
    const SuperSpan cols{first, columns.endColumn(inside.x + inside.width) - first, anchorOf(x_)};
    const f32 scale = f32(rows.dst) * f32(columns.dst) / (f32(rows.src) * f32(columns.src));
    const Image<T> dst{pixel(inside.x, inside.y), dst_.step};
    owniResizeSuperGeneral<T, channels>(tile_, src_, dst, inside, cols, anchorOf(y_), scale, {});
  }

  /// The mean of the source under the footprint; a pixel whose footprint misses the source keeps
  /// its value.
  void average(Index x, Index y) const {
    Footprint fx, fy;
    if (!footprintOf(x_, x, fx) || !footprintOf(y_, y, fy)) return;
    const Index count = fx.last - fx.first + 1, eights = count / 8 * 8;
    T* const out = pixel(x, y);
    for (int c = 0; c < channels; ++c) {
      f64 weights = 0, sum = 0;
      for (Index r = fy.first; r <= fy.last; ++r) {
        const f64 wy = fy.weight(r);
        const T* const line = src_.row(std::clamp<Index>(r, 0, y_.srcLen - 1));
        const auto add = [&](Index column) {
          const f64 w = fx.weight(column) * wy;
          weights += w;
          sum += f64(line[std::clamp<Index>(column, 0, x_.srcLen - 1) * channels + c]) * w;
        };
        for (Index i = 0; i < eights; ++i) add(fx.first + i);
        for (Index i = count - 1; i >= eights; --i) add(fx.first + i);
      }
      if (weights > 0) storeAverage(out + c, sum / weights);
    }
  }

  void averageBands(Rect inside) const {
    const Index wx0 = window_.x, wx1 = window_.x + window_.width;
    const Index wy0 = window_.y, wy1 = window_.y + window_.height;
    const Index ix1 = inside.x + inside.width, iy1 = inside.y + inside.height;
    const bool empty = inside.width == 0 || inside.height == 0;
    // An empty inside leaves the whole window to the top band.
    const Index bandTop = empty ? wy1 : inside.y, bandBottom = empty ? wy1 : iy1;
    for (Index x = wx0; x < (empty ? wx0 : inside.x); ++x)
      for (Index y = bandTop; y < bandBottom; ++y) average(x, y);
    for (Index x = empty ? wx1 : ix1; x < wx1; ++x)
      for (Index y = bandTop; y < bandBottom; ++y) average(x, y);
    for (Index y = wy0; y < bandTop; ++y)
      for (Index x = wx0; x < wx1; ++x) average(x, y);
    for (Index y = bandBottom; y < wy1; ++y)
      for (Index x = wx0; x < wx1; ++x) average(x, y);
  }

  void blend(Index tx, Index ty, Index nx, Index ny, f64 weight) const {
    T* const target = pixel(tx, ty);
    const T* const inner = pixel(nx, ny);
    for (int c = 0; c < channels; ++c) {
      const f64 old = f64(target[c]);
      storeAverage(target + c, (f64(inner[c]) - old) * weight + old);
    }
  }

  /// The line beside the window that the moved picture covers in part, where it does.
  void blendEdges() const {
    const Rect& area = tile_.area;
    const f64 dx = x_.shift, dy = y_.shift;
    const f64 fx = std::fabs(std::trunc(dx) - dx), fy = std::fabs(std::trunc(dy) - dy);
    const f64 left = dx > 0 ? 1 - fx : fx, right = dx < 0 ? 1 - fx : fx;
    const f64 top = dy > 0 ? 1 - fy : fy, bottom = dy < 0 ? 1 - fy : fy;
    const Index l = Index(std::floor(std::max(f64(area.x), dx) + tolerance));
    const Index r =
        Index(std::ceil(std::min(f64(area.x + area.width), f64(x_.dstLen) + dx) - tolerance));
    const Index t = Index(std::floor(std::max(f64(area.y), dy) + tolerance));
    const Index b =
        Index(std::ceil(std::min(f64(area.y + area.height), f64(y_.dstLen) + dy) - tolerance));
    const Index wx0 = window_.x, wx1 = window_.x + window_.width;
    const Index wy0 = window_.y, wy1 = window_.y + window_.height;
    const bool hasLeft = l < wx0 && x_.firstPixel(l) < 0;
    const bool hasRight = wx1 < r && x_.endPixel(r) > x_.srcLen;
    const bool hasTop = t < wy0 && y_.firstPixel(t) < 0;
    const bool hasBottom = wy1 < b && y_.endPixel(b) > y_.srcLen;
    if (hasLeft) {
      for (Index y = wy0; y < wy1; ++y) blend(l, y, wx0, y, left);
      if (hasTop) blend(l, t, wx0, wy0, top * left);
      if (hasBottom) blend(l, b - 1, wx0, wy1 - 1, bottom * left);
    }
    if (hasRight) {
      for (Index y = wy0; y < wy1; ++y) blend(r - 1, y, wx1 - 1, y, right);
      if (hasTop) blend(r - 1, t, wx1 - 1, wy0, top * right);
      if (hasBottom) blend(r - 1, b - 1, wx1 - 1, wy1 - 1, bottom * right);
    }
    if (hasTop)
      for (Index x = wx0; x < wx1; ++x) blend(x, t, x, wy0, top);
    if (hasBottom)
      for (Index x = wx0; x < wx1; ++x) blend(x, b - 1, x, wy1 - 1, bottom);
  }

  const Tile& tile_;
  Source<T> src_;
  Image<T> dst_;
  MovedAxis x_, y_;
  Rect window_;
};

}  // namespace

template <class T, int channels>
ZubResult owniResizeSuperShifted(const Tile& tile) {
  return ShiftedTile<T, channels>(tile).run();
}

#define ZUB_SUPER_SHIFTED(T)                                    \
  template ZubResult owniResizeSuperShifted<T, 1>(const Tile&); \
  template ZubResult owniResizeSuperShifted<T, 3>(const Tile&); \
  template ZubResult owniResizeSuperShifted<T, 4>(const Tile&);
ZUB_SUPER_SHIFTED(u8)
ZUB_SUPER_SHIFTED(u16)
ZUB_SUPER_SHIFTED(s16)
ZUB_SUPER_SHIFTED(f32)

}  // namespace zub::resize
