// The source of a bordered filter, and the definition of what lies around it.
#pragma once

#include <array>

#include "support/test_image.hpp"

namespace zub::test {

/// zubBorderInMem alone, and each of the modes with every combination of sides.
inline std::vector<ZubBorderType> everyBorder(std::vector<ZubBorderType> modes = {
                                                  zubBorderReplicate, zubBorderMirror,
                                                  zubBorderConstant}) {
  std::vector<ZubBorderType> words = {zubBorderInMem};
  for (ZubBorderType mode : modes) {
    for (int sides = 0; sides <= zubBorderInMem; sides += zubBorderInMemTop) {
      words.push_back(mode | sides);
    }
  }
  return words;
}

/// A random region and border value. Around the region, memory has exactly the pixels that the
/// border word promises to a centred mask, of which an even one reaches further right and down.
template <class T>
class BorderedImage {
 public:
  BorderedImage(const Shape& shape, int channels, Size mask, ZubBorderType border)
      : size_(shape.size),
        border_(border),
        origin_(margin(zubBorderInMemLeft, (mask.width - 1) / 2),
                margin(zubBorderInMemTop, (mask.height - 1) / 2)),
        memory_(shape.resized(
                    {origin_.x + size_.width + margin(zubBorderInMemRight, mask.width / 2),
                     origin_.y + size_.height + margin(zubBorderInMemBottom, mask.height / 2)}),
                channels) {
    for (T& element : value) element = randomValue<T>();
  }

  /// The constant border's pixel.
  std::array<T, 4> value;

  T* data() const { return memory_.address(origin_.x, origin_.y); }
  int step() const { return memory_.step(); }
  Image<T> view() const { return {data(), memory_.view().step}; }
  Roi size() const { return size_; }
  ZubBorderType border() const { return border_; }

  /// The region with the sides that lie in memory, and the place of the region in that.
  TestImage<T>& memory() { return memory_; }
  const TestImage<T>& memory() const { return memory_; }
  Point origin() const { return origin_; }

  /// The pixel at (x, y) of the region, or beyond it under the border word.
  T operator()(Index x, Index y, int c = 0) const {
    x += origin_.x;
    y += origin_.y;
    const Index column = folded(x, memory_.width()), row = folded(y, memory_.height());
    if (mode() == zubBorderConstant && (column != x || row != y)) return value[c];
    return memory_(column, row, c);
  }

 private:
  ZubBorderType mode() const { return border_ & zubBorderModeMask; }
  Index margin(ZubBorderType side, Index reach) const { return border_ & side ? reach : 0; }

  Index folded(Index at, Index length) const {
    if (mode() != zubBorderMirror || length == 1) return std::clamp<Index>(at, 0, length - 1);
    while (at < 0 || at >= length) at = at < 0 ? -at : 2 * (length - 1) - at;
    return at;
  }

  Roi size_;
  ZubBorderType border_;
  Point origin_;
  TestImage<T> memory_;
};

}  // namespace zub::test
