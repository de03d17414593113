// The volumes that speed is measured on.
#pragma once

#include "support/photograph.hpp"
#include "zubip/types.h"

namespace zub::bench {

/// The photograph cut into planes of `size`, one after another.
template <class T>
struct Stack {
  ZubVolSize size;
  Frame<T> frame;
  explicit Stack(ZubVolSize size)
      : size(size), frame(photograph<T>(1, {size.width, size.height * size.depth})) {}
  int planeStep() const { return frame.step() * size.height; }
};

}  // namespace zub::bench
