// A volume of the caller's kind in guarded memory: padded steps, exactly sized, with one voxel
// accessor for the plain definitions.
#pragma once

#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "support/guarded_buffer.hpp"
#include "support/random.hpp"
#include "volume/view.hpp"

namespace zub::test {

template <class T>
struct TestVolume {
  VolSize size;
  Index rowStep, planeStep;
  std::unique_ptr<GuardedBuffer> memory;

  /// `rowPad` and `planePad` elements after each row and plane.
  explicit TestVolume(VolSize size, Index rowPad = 3, Index planePad = 5)
      : size(size),
        rowStep((size.width + rowPad) * Index(sizeof(T))),
        planeStep(rowStep * size.height + planePad * Index(sizeof(T))),
        memory(std::make_unique<GuardedBuffer>((size.depth - 1) * planeStep +
                                               (size.height - 1) * rowStep +
                                               size.width * Index(sizeof(T)))) {}

  T* data() const { return memory->as<T>(); }
  Volume<T> view() const { return {data(), planeStep, rowStep}; }
  T& at(Index x, Index y, Index z) const { return *view().voxel(x, y, z); }

  void randomise() {
    for (Index z = 0; z < size.depth; ++z)
      for (Index y = 0; y < size.height; ++y)
        for (Index x = 0; x < size.width; ++x) at(x, y, z) = randomValue<T>();
  }
  /// Small values, so that sums of many stay in range of the plain definitions.
  void randomise(s64 low, s64 high) {
    for (Index z = 0; z < size.depth; ++z)
      for (Index y = 0; y < size.height; ++y)
        for (Index x = 0; x < size.width; ++x) at(x, y, z) = T(randomInt(low, high));
  }
};

/// A volume whose steps need not be whole elements, so that its rows and planes may start at any
/// byte; its voxels are reached only by copies.
template <class T>
struct ByteVolume {
  VolSize size;
  Index rowStep, planeStep;
  std::unique_ptr<GuardedBuffer> memory;

  /// `rowPad` and `planePad` bytes after each row and plane.
  ByteVolume(VolSize size, Index rowPad, Index planePad)
      : size(size),
        rowStep(size.width * Index(sizeof(T)) + rowPad),
        planeStep(rowStep * size.height + planePad),
        memory(std::make_unique<GuardedBuffer>((size.depth - 1) * planeStep +
                                               (size.height - 1) * rowStep +
                                               size.width * Index(sizeof(T)))) {}

  T* data() const { return memory->as<T>(); }
  Volume<T> view() const { return {data(), planeStep, rowStep}; }
  T get(Index x, Index y, Index z) const { return loadElement(view().voxel(x, y, z)); }
  void set(Index x, Index y, Index z, T value) const { storeElement(view().voxel(x, y, z), value); }
  std::vector<T*> planes() const {
    std::vector<T*> list;
    for (Index z = 0; z < size.depth; ++z) list.push_back(view().plane(z).data);
    return list;
  }
};

template <class T>
bool sameBits(T a, T b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

/// The voxels of `odd`, with their bits, are those of `whole`; returns how many differ from
/// `untouched`, the value both were filled with before the call.
template <class T>
Index expectSameVoxels(const ByteVolume<T>& odd, const TestVolume<T>& whole, T untouched, int code,
                       bool planar) {
  Index written = 0;
  for (Index z = 0; z < odd.size.depth; ++z)
    for (Index y = 0; y < odd.size.height; ++y)
      for (Index x = 0; x < odd.size.width; ++x) {
        EXPECT_TRUE(sameBits(odd.get(x, y, z), whole.at(x, y, z)))
            << "code " << code << " planar " << planar << " at " << x << ' ' << y << ' ' << z;
        written += whole.at(x, y, z) != untouched;
      }
  return written;
}

}  // namespace zub::test
