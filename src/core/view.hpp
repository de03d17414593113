// Regions, layouts and views of the caller's images, all in 64 bits.
#pragma once

#include "core/element.hpp"

namespace zub {

struct Size {
  Index width = 0, height = 0;

  constexpr Size() = default;
  constexpr Size(Index width, Index height) : width(width), height(height) {}
  constexpr Size(ZubRoiSize size) : Size(size.width, size.height) {}
  constexpr Size(ZubRoiSizeL size) : Size(size.width, size.height) {}
  constexpr bool operator==(const Size&) const = default;
};

struct Point {
  Index x = 0, y = 0;

  constexpr Point() = default;
  constexpr Point(Index x, Index y) : x(x), y(y) {}
  constexpr Point(ZubRoiPoint point) : Point(point.x, point.y) {}
  constexpr Point(ZubRoiPointL point) : Point(point.x, point.y) {}
  constexpr bool operator==(const Point&) const = default;
};

struct Rect {
  Index x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(Index x, Index y, Index width, Index height)
      : x(x), y(y), width(width), height(height) {}
  constexpr Rect(ZubRoiRect rect) : Rect(rect.x, rect.y, rect.width, rect.height) {}
  constexpr Rect(ZubRoiRectL rect) : Rect(rect.x, rect.y, rect.width, rect.height) {}
  constexpr bool operator==(const Rect&) const = default;

  constexpr Size size() const { return {width, height}; }
};

/// Interleaved pixels of `channels` elements, of which an operation writes the first `colours`.
template <int channelCount, int colourCount = channelCount>
struct Interleaved {
  static constexpr int channels = channelCount;
  static constexpr int colours = colourCount;
  static constexpr bool keepsAlpha = colours < channels;
};
using C1 = Interleaved<1>;
using C2 = Interleaved<2>;
using C3 = Interleaved<3>;
using C4 = Interleaved<4>;
using AC4 = Interleaved<4, 3>;

template <class T>
ZUB_INLINE T* advanceBytes(T* pointer, Index bytes) {
  using Byte = std::conditional_t<std::is_const_v<T>, const u8, u8>;
  return reinterpret_cast<T*>(reinterpret_cast<Byte*>(pointer) + bytes);
}

/// The first pixel of a region and the signed distance in bytes between its rows. Neither need be
/// a multiple of the element size.
template <class T>
struct Image {
  T* data = nullptr;
  Index step = 0;

  T* row(Index y) const { return advanceBytes(data, y * step); }

  /// The view that starts `elements` into row y.
  Image from(Index elements, Index y) const { return {row(y) + elements, step}; }

  /// The same rows, last first.
  Image upsideDown(Index height) const { return {row(height - 1), -step}; }

  /// The same memory as elements of another type.
  template <class U>
  auto as() const {
    using Element = std::conditional_t<std::is_const_v<T>, const U, U>;
    return Image<Element>{reinterpret_cast<Element*>(data), step};
  }

  operator Image<const T>() const { return {data, step}; }
};

template <class T>
using Source = Image<const T>;

template <class T>
auto asBits(Image<T> image) {
  return image.template as<Bits<T>>();
}

template <class T>
auto asBytes(Image<T> image) {
  return image.template as<u8>();
}

}  // namespace zub
