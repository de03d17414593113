// The questions that argument checks are made of. Each family asks them in its own order.
#pragma once

#include "core/view.hpp"

namespace zub {

constexpr bool isNull(const void* pointer) { return pointer == nullptr; }

template <class T>
constexpr bool isNull(Image<T> image) {
  return image.data == nullptr;
}

/// Takes pointers and views.
template <class... Arguments>
constexpr bool anyNull(const Arguments&... arguments) {
  return (isNull(arguments) || ...);
}

constexpr bool isEmpty(Size size) { return size.width < 1 || size.height < 1; }

/// No memory holds a longer row, and the bytes of a row this long still fit an Index many times.
inline constexpr Index longestRow = Index{1} << 56;

/// The usual reason for zubErrSize: an empty region, or one so wide that it cannot exist.
constexpr bool isBadSize(Size size) { return isEmpty(size) || size.width > longestRow; }

template <class... T>
constexpr bool anyStepBelow(Index least, Image<T>... images) {
  return ((images.step < least) || ...);
}

/// Whether a step is not a whole number of its image's elements.
template <class... T>
constexpr bool anyStepMisaligned(Image<T>... images) {
  return ((images.step % bytesOf<T> != 0) || ...);
}

}  // namespace zub
