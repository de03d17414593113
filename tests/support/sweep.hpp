// The sizes and memory layouts that every operation is tried on.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/view.hpp"
#include "support/guarded_buffer.hpp"

/// The name and the address of an export, for a row of a table.
#define NAMED(function) #function, function

namespace zub::test {

/// A size that converts to the argument of the 32-bit and of the `_L` form alike.
struct Roi : Size {
  using Size::Size;
  Roi(Size size) : Size(size) {}
  operator ZubRoiSize() const { return {int(width), int(height)}; }
  operator ZubRoiSizeL() const { return {width, height}; }
};

/// Where an image lies in memory.
struct Placement {
  bool padded = false;    ///< Each image gets its own amount, so steps differ.
  bool oddBytes = false;  ///< The step and the address are no multiples of the element size.
  bool upsideDown = false;
  Edge guarded = Edge::back;
};

struct Shape {
  Roi size;
  Placement placement = {};

  Shape resized(Size other) const { return {other, placement}; }
};

/// The steps and addresses that an operation accepts.
enum class Steps { wholeElements, positive, any };

using ShapeCheck = std::function<void(const Shape&)>;

/// Runs `check` on each size, gapless and padded, against a guard page at either end. It names the
/// shape in failures and stops at the first.
void sweep(Steps steps, const std::vector<Size>& sizes, const ShapeCheck& check);

/// The same on small sizes with widths around the multiples of a vector.
void sweep(Steps steps, const ShapeCheck& check);

/// A layout as values.
struct Channels {
  int count, colours;
};

/// The first layout that an export's name spells out.
Channels channelsOf(std::string_view name);

}  // namespace zub::test
