// What lies around a region, in its plainest form.
#pragma once

#include "border/extend.hpp"
#include "support/test_image.hpp"

namespace zub::test {

/// Steps back into the row, one reflection or one period at a time.
inline Index foldedIndex(ZubBorderType mode, Index at, Index length) {
  while (at < 0 || at >= length) {
    if (mode == borderWrap)
      at += at < 0 ? length : -length;
    else if (mode == zubBorderMirrorRepeat)
      at = at < 0 ? -1 - at : 2 * length - 1 - at;
    else if (mode == zubBorderMirror && length > 1)
      at = at < 0 ? -at : 2 * length - 2 - at;
    else
      at = at < 0 ? 0 : length - 1;
  }
  return at;
}

/// Extends random pixels, taken as bytes, by margins from none to several times the region.
/// `extend` gets the source and the whole destination; in place, the source lies inside that.
inline void expectExtension(
    Steps steps, PixelFormat format, ZubBorderType mode, bool inPlace,
    const std::function<void(Source<u8>, Image<u8>, Size, Margins, const u8* value)>& extend) {
  const int colourBytes = format.keepsAlpha ? format.bytes / 4 * 3 : format.bytes;
  sweep(steps, {{1, 1}, {2, 3}, {3, 2}, {19, 2}}, [&](const Shape& shape) {
    const auto side = [] { return randomInt(0, randomInt(0, 1) ? 2 : 40); };
    const Margins margins = {side(), randomInt(0, 5), side(), randomInt(0, 5)};
    const Index width = Size(shape.size).width, height = Size(shape.size).height;
    const Size whole = {margins.left + width + margins.right,
                        margins.top + height + margins.bottom};
    const TestImage<u8> src(shape, format.bytes), value({{1, 1}}, colourBytes);
    TestImage<u8> dst(shape.resized(whole), format.bytes);

    const Image<u8> region = dst.view().from(margins.left * format.bytes, margins.top);
    for (Index y = 0; inPlace && y < height; ++y) {
      copyElements(src.address(0, y), region.row(y), width * format.bytes);
    }
    const TestImage<u8> before = dst;
    extend(inPlace ? region : src.view(), dst.view(), shape.size, margins, value.data());

    EXPECT_TRUE(matches(dst, [&](Index x, Index y, int c) {
      if (c >= colourBytes) return before(x, y, c);
      x -= margins.left;
      y -= margins.top;
      const Index column = foldedIndex(mode, x, width), row = foldedIndex(mode, y, height);
      const bool isConstant = mode == zubBorderConstant && (column != x || row != y);
      return isConstant ? value(0, 0, c) : src(column, row, c);
    }));
  });
}

}  // namespace zub::test
