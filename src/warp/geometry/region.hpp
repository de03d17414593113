// Sets of pixels, in the coordinates of the whole destination. All limits are inclusive.
#pragma once

#include "warp/geometry/quad.hpp"

namespace zub::warp {

/// Consecutive columns or rows.
struct Span {
  s32 first = -1, last = -2;

  bool isEmpty() const { return last < first; }
  Index count() const { return isEmpty() ? 0 : Index{last} - first + 1; }
  bool contains(Index at) const { return at >= first && at <= last; }
  bool operator==(const Span&) const = default;

  friend Span operator&(Span a, Span b) {
    return {std::max(a.first, b.first), std::min(a.last, b.last)};
  }
};

/// A rectangle of pixels.
struct Area {
  Span columns, rows;

  bool isEmpty() const { return columns.isEmpty() || rows.isEmpty(); }
  Size size() const { return {columns.count(), rows.count()}; }
  Box box() const {
    return {f64(columns.first), f64(rows.first), f64(columns.last), f64(rows.last)};
  }

  friend Area operator&(Area a, Area b) { return {a.columns & b.columns, a.rows & b.rows}; }
};

/// The coordinates must fit 32 bits.
inline Area areaOf(Point first, Size size) {
  return {{s32(first.x), s32(first.x + size.width - 1)},
          {s32(first.y), s32(first.y + size.height - 1)}};
}

/// A convex set of pixels: a table with the columns of each of its rows.
struct Region {
  Span rows;
  const Span* columns = nullptr;

  /// The table may lie at any address.
  Span columnsOf(Index y) const {
    return rows.contains(y) ? loadElement(columns + (y - rows.first)) : Span{};
  }
  bool contains(Point pixel) const { return columnsOf(pixel.y).contains(pixel.x); }
};

struct PixelFormat {
  ZubDataType type;
  int channels;

  int bytes() const { return elementBytes(type) * channels; }
};

/// The part of the destination that one call writes.
struct Tile {
  Image<u8> pixels;  ///< Starts at the first pixel of the area.
  Area area;
  PixelFormat format;

  u8* at(Index x, Index y) const {
    return pixels.row(y - area.rows.first) + (x - area.columns.first) * format.bytes();
  }

  /// `inside` lies in the tile and is not empty.
  Tile part(Area inside) const {
    return {{at(inside.columns.first, inside.rows.first), pixels.step}, inside, format};
  }
};

/// Returns visit(T{}) for the element type T with the given code, which is a valid one.
template <class Visit>
auto withElementType(ZubDataType type, Visit visit) {
  switch (type) {
    case zubType8u: return visit(u8{});
    case zubType16u: return visit(u16{});
    case zubType16s: return visit(s16{});
    case zubType32f: return visit(f32{});
    default: return visit(f64{});
  }
}

}  // namespace zub::warp
