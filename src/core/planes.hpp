// Images that have a plane for each channel.
#pragma once

#include "core/view.hpp"

namespace zub {

/// The caller's array of planes, which share a step.
template <class T, int count>
struct Planes {
  T* const* data;
  Index step;

  Image<T> operator[](int plane) const { return {data[plane], step}; }
};

/// Whether the array or one of its planes is null; anyNull() takes planes through this.
template <class T, int count>
bool isNull(Planes<T, count> planes) {
  if (!planes.data) return true;
  for (int plane = 0; plane < count; ++plane) {
    if (!planes.data[plane]) return true;
  }
  return false;
}

}  // namespace zub
