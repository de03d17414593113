// Constant fills, for the exports and for every family that needs one. Nothing here checks.
#pragma once

#include "core/pattern.hpp"
#include "core/rows.hpp"

namespace zub {

/// Fills a run of bytes from the bytes() of a Pattern. With `stream` it writes past the cache, and
/// the caller fences.
void owniSetRow(const u8* pattern, u8* dst, Index bytes, bool stream);

/// Fills `size.height` rows of `size.width` bytes, past the cache if they are many.
void owniSet2D(const u8* pattern, Image<u8> dst, Size size);

/// Stores to the first `colours` channels of each pixel and to nothing else, since another thread
/// may own the rest.
template <int colours, int channels, class T>
void fillChannels(const T* values, Image<T> dst, Size roi) {
  T pixel[colours];
  copyElements(values, pixel, colours);
  const auto fillRow = [&](Index width, T* row) {
#pragma GCC unroll 4
    for (Index x = 0; x < width; ++x) copyElements(pixel, row + x * channels, colours);
  };
  forEachRow(roi, fillRow, Pixels{dst, channels});
}

/// Fills a region with one value for each colour. Returns zubOk, so that a body can end with it.
template <class Layout, class T>
ZubResult fillPixels(const T* values, Image<T> dst, Size roi) {
  const auto* bits = reinterpret_cast<const Bits<T>*>(values);
  if constexpr (Layout::keepsAlpha) {
    fillChannels<Layout::colours, Layout::channels>(bits, asBits(dst), roi);
  } else {
    owniSet2D(patternOf<Layout>(bits).bytes(), asBytes(dst),
              {roi.width * Layout::channels * bytesOf<T>, roi.height});
  }
  return zubOk;
}

/// The same with one value for all colours.
template <class Layout, class T>
ZubResult fillUniformly(std::type_identity_t<T> value, Image<T> dst, Size roi) {
  const T values[] = {value, value, value, value};
  return fillPixels<Layout>(values, dst, roi);
}

}  // namespace zub
