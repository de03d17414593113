/*
 * Cuts a polygon down to a box and turns a convex one into a span of columns per whole row.
 * Trimming clips against the box sides that the polygon's bound crosses, then repairs rounding and
 * drops repeated vertices. Scan conversion walks two Chain objects down from the topmost vertex,
 * one each way round the outline, and fills rows as far as the nearer edge end before a chain
 * moves on. owniGetPolygonRowRange runs both steps and returns the rows that the table describes.
 */
#include "warp/geometry/polygon.hpp"

namespace zub::warp {
namespace {

using Axis = f64 Vertex::*;

constexpr Axis otherThan(Axis axis) { return axis == &Vertex::x ? &Vertex::y : &Vertex::x; }

bool isUsable(const Polygon& polygon) {
  return polygon.count() > 0 && std::ranges::all_of(polygon, [](Vertex v) { return isFinite(v); });
}

/// The points whose coordinate on an axis is at least, or at most, a limit.
struct HalfPlane {
  Axis axis;
  f64 limit;
  bool isLowerLimit;

  /// 1 inside, 0 on the line, -1 outside.
  int sideOf(Vertex v) const {
    if (v.*axis == limit) return 0;
    return (v.*axis > limit) == isLowerLimit ? 1 : -1;
  }

  // The ends must lie strictly on opposite sides, or the divisor could be zero. The limit is
  // stored rather than computed, so sideOf() of the new point is exactly 0.
  Vertex crossing(Vertex from, Vertex to) const {
    const Axis other = otherThan(axis);
    Vertex point;
    point.*axis = limit;
    point.*other = from.*other + (to - from).*other * (limit - from.*axis) / (to - from).*axis;
    return point;
  }
};

Polygon cut(const Polygon& polygon, HalfPlane kept) {
  Polygon result;
  for (int i = 0; i < polygon.count(); ++i) {
    const Vertex from = polygon[i], to = polygon.after(i);
    // The product is negative only for sides 1 and -1, so a vertex on the line is kept once, by
    // the next test, and gets no crossing beside it.
    if (kept.sideOf(from) * kept.sideOf(to) < 0) result.append(kept.crossing(from, to));
    if (kept.sideOf(to) >= 0) result.append(to);
  }
  return result;
}

// Unsigned wrap-around folds differences of -2 to 2 into 0 to 4: one step below gives -1 + 2 = 1,
// while three steps below wraps to a huge number.
bool withinTwoUlps(f64 a, f64 b) { return std::bit_cast<u64>(a) - std::bit_cast<u64>(b) + 2 <= 4; }

/// Moves a vertex onto a side of the box, if both neighbours lie on it and rounding alone put the
/// vertex beside one of them.
void snapToSide(Vertex before, Vertex& vertex, Vertex after, Axis axis, f64 low, f64 high) {
  const f64 side = before.*axis;
  const Axis other = otherThan(axis);
  const bool onSide = after.*axis == side && (side == low || side == high);
  const bool beside = before.*other == vertex.*other || vertex.*other == after.*other;
  if (onSide && beside && withinTwoUlps(vertex.*axis, side)) vertex.*axis = side;
}

Polygon withoutRepeats(const Polygon& polygon) {
  Polygon result;
  for (int i = 0; i < polygon.count(); ++i) {
    if (i == 0 || polygon[i] != polygon[i - 1]) result.append(polygon[i]);
  }
  return result;
}

s32 narrowed(f64 whole) { return s32(clampedIndex(whole, lowestOf<s32>, highestOf<s32>)); }

/// One of the two ways down from the top of a convex polygon, and its current edge.
class Chain {
 public:
  // Both chains start with their end at the top and no edge yet, so advance() must succeed before
  // xAt() is used.
  Chain(const Polygon& polygon, int top, int direction)
      : polygon_(polygon), direction_(direction), end_(top) {}

  f64 endY() const { return polygon_[end_].y; }
  bool meets(const Chain& other) const { return end_ == other.end_; }
  f64 xAt(f64 y) const { return start_.x + (y - start_.y) * slope_; }

  /// Takes the next edge that is not horizontal. Fails if the other chain's end comes first.
  bool advance(const Chain& other) {
    do {
      start_ = polygon_[end_];
      end_ = (end_ + direction_ + polygon_.count()) % polygon_.count();
      // A horizontal edge that ends where the other chain ends is the flat bottom, so no edge is
      // left to scan.
      if (endY() == start_.y && meets(other)) return false;
    } while (endY() == start_.y);
    const Vertex edge = polygon_[end_] - start_;
    slope_ = edge.x / edge.y;
    return true;
  }

 private:
  const Polygon& polygon_;
  int direction_, end_;
  Vertex start_ = {};
  f64 slope_ = 0;
};

Span columnsBetween(f64 left, f64 right) {
  constexpr f64 snap = 1e-13;
  f64 first = ownCeil_64f(left), last = ownFloor_64f(right);
  // A left edge at 3 + 1e-14 has the ceiling 4, but lies within the snap of 3, so column 3 is
  // included. The right edge mirrors this.
  if (1 - (first - left) < snap) first -= 1;
  if (1 - (right - last) < snap) last += 1;
  return {narrowed(first), narrowed(last)};
}

}  // namespace

Span wholeNumbersBetween(f64 low, f64 high) {
  return {narrowed(ownCeil_64f(low)), narrowed(ownFloor_64f(high))};
}

Box Polygon::bound() const {
  Box box = {vertices_[0].x, vertices_[0].y, vertices_[0].x, vertices_[0].y};
  for (Vertex v : *this) {
    box = {std::min(box.left, v.x), std::min(box.top, v.y), std::max(box.right, v.x),
           std::max(box.bottom, v.y)};
  }
  return box;
}

Polygon owniTrimPolygonToRect(const Polygon& polygon, const Box& box) {
  if (!isUsable(polygon)) return {};
  const Box bound = polygon.bound();
  if (box.misses(bound)) return {};
  if (box.contains(bound)) return polygon;

  Polygon part = polygon;
  if (bound.top < box.top) part = cut(part, {&Vertex::y, box.top, true});
  if (bound.bottom > box.bottom) part = cut(part, {&Vertex::y, box.bottom, false});
  if (bound.left < box.left) part = cut(part, {&Vertex::x, box.left, true});
  if (bound.right > box.right) part = cut(part, {&Vertex::x, box.right, false});
  // Overlapping bounds do not ensure a remainder: the triangle (0,3), (3,0), (3,3) overlaps the
  // bound of a box from 0 to 1, yet the cuts leave nothing.
  if (!isUsable(part)) return {};

  for (int i = 1; i < part.count(); ++i) {
    snapToSide(part[i - 1], part[i], part.after(i), &Vertex::x, box.left, box.right);
    snapToSide(part[i - 1], part[i], part.after(i), &Vertex::y, box.top, box.bottom);
  }
  return withoutRepeats(part);
}

void owniPolygonRowRanges(const Polygon& polygon, bool clockwise, Span* table) {
  const Box bound = polygon.bound();
  const Span rows = wholeNumbersBetween(bound.top, bound.bottom);
  // A polygon without height has no edge to scan.
  const bool isFlat = bound.top == bound.bottom;
  // The table lies in a caller's block, which need not be aligned.
  const Span filler = isFlat ? wholeNumbersBetween(bound.left, bound.right) : Span{};
  for (Index i = 0; i < rows.count(); ++i) storeElement(table + i, filler);
  if (isFlat) return;

  const int top = int(std::ranges::min_element(polygon, {}, &Vertex::y) - polygon.begin());
  Chain descending(polygon, top, -1), ascending(polygon, top, 1);
  // These are references, so they follow each advance. With y downward, a clockwise outline runs
  // from the top along its right side, which is the ascending chain.
  const Chain& left = clockwise ? descending : ascending;
  const Chain& right = clockwise ? ascending : descending;
  f64 level = bound.top;  // where the shorter of the two current edges ends
  Index y = rows.first;
  do {
    // Both ends equal the level at first, so both chains take an edge. Later, if the ends are at 4
    // and 7, rows up to 4 are written and only the chain ending at 4 advances.
    if (descending.endY() <= level && !descending.advance(ascending)) return;
    if (ascending.endY() <= level && !ascending.advance(descending)) return;
    level = std::min(descending.endY(), ascending.endY());
    for (; f64(y) <= level; ++y) {
      storeElement(table + (y - rows.first), columnsBetween(left.xAt(f64(y)), right.xAt(f64(y))));
    }
  } while (!descending.meets(ascending));
}

Span owniGetPolygonRowRange(const Polygon& polygon, const Box& area, bool clockwise, Span* table) {
  const Polygon part = owniTrimPolygonToRect(polygon, area);
  if (part.count() == 0) return {};
  const Box bound = part.bound();
  const Span rows = wholeNumbersBetween(bound.top, bound.bottom);
  if (rows.isEmpty() || wholeNumbersBetween(bound.left, bound.right).isEmpty()) return {};
  if (table) owniPolygonRowRanges(part, clockwise, table);
  return rows;
}

}  // namespace zub::warp
