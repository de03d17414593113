// What a border word says, and the questions that argument checks ask of it.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "core/element.hpp"

namespace zub {

constexpr ZubBorderType borderModeOf(ZubBorderType border) { return border & zubBorderModeMask; }

/// Whether all of `sides`, one or more zubBorderInMem flags, are set.
constexpr bool liesInMemory(ZubBorderType border, ZubBorderType sides = zubBorderInMem) {
  return (border & sides) == sides;
}

/// Whether the word is zubBorderInMem alone, or one of `modes` with any of the four side flags.
constexpr bool isBorderOneOf(ZubBorderType border, std::initializer_list<ZubBorderType> modes) {
  const ZubBorderType withoutSides = border & ~zubBorderInMem;
  return border == zubBorderInMem || std::ranges::find(modes, withoutSides) != modes.end();
}

/// The same for the modes that most filters accept.
constexpr bool isFilterBorder(ZubBorderType border) {
  return isBorderOneOf(border, {zubBorderReplicate, zubBorderMirror, zubBorderConstant});
}

/// A constant border wants its value even when every side lies in memory.
constexpr bool lacksBorderValue(ZubBorderType border, const void* value) {
  return borderModeOf(border) == zubBorderConstant && value == nullptr;
}

}  // namespace zub
