// Volumes of the caller: a stack of planes of one-channel voxels, found by a plane step or by an
// array of plane pointers. Every offset is formed in 64 bits.
#pragma once

#include "core/view.hpp"

namespace zub {

struct VolSize {
  Index width = 0, height = 0, depth = 0;

  constexpr VolSize() = default;
  constexpr VolSize(Index width, Index height, Index depth)
      : width(width), height(height), depth(depth) {}
  constexpr VolSize(ZubVolSize size) : VolSize(size.width, size.height, size.depth) {}
  constexpr VolSize(ZubVolSizeL size) : VolSize(size.width, size.height, size.depth) {}

  constexpr Size plane() const { return {width, height}; }
  constexpr bool isEmpty() const { return width < 1 || height < 1 || depth < 1; }
};

/// Planes one step apart: plane z starts `z * planeStep` bytes after the first voxel.
template <class T>
struct Volume {
  T* data = nullptr;
  Index planeStep = 0, rowStep = 0;

  Image<T> plane(Index z) const { return {advanceBytes(data, z * planeStep), rowStep}; }
  T* voxel(Index x, Index y, Index z) const { return plane(z).row(y) + x; }

  /// The view that starts at voxel (x, y, z).
  Volume from(Index x, Index y, Index z) const { return {voxel(x, y, z), planeStep, rowStep}; }

  template <class U>
  auto as() const {
    using Element = std::conditional_t<std::is_const_v<T>, const U, U>;
    return Volume<Element>{reinterpret_cast<Element*>(data), planeStep, rowStep};
  }

  operator Volume<const T>() const { return {data, planeStep, rowStep}; }
};

/// Planes anywhere in memory: entry z of the array is the first voxel of plane z, and the entry
/// may lie before the array's address. All planes share one row step.
template <class T>
struct PlaneList {
  T* const* planes = nullptr;
  Index rowStep = 0;

  Image<T> plane(Index z) const { return {planes[z], rowStep}; }
};

}  // namespace zub
