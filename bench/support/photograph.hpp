// The images that speed is measured on.
#pragma once

#include <memory>

#include "core/checked_size.hpp"
#include "core/view.hpp"
#include "zubcore.h"

namespace zub::bench {

inline constexpr ZubRoiSize fullHd = {1920, 1080};

/// A zeroed, aligned block: a work buffer or a specification record.
class Block {
 public:
  explicit Block(Index bytes) : data_(static_cast<u8*>(zubMalloc_L(bytes + 1)), zubFree) {
    std::memset(data(), 0, bytes);
  }

  u8* data() const { return data_.get(); }

  template <class T>
  T* as() const {
    return reinterpret_cast<T*>(data());
  }

 private:
  std::unique_ptr<u8, void (*)(void*)> data_;
};

/// A zeroed image, with rows as zubiMalloc lays them out.
template <class T>
class Frame {
 public:
  explicit Frame(int channels, ZubRoiSize size = fullHd)
      : step_(int(roundUp(size.width * channels * bytesOf<T>, 64))),
        block_(Index{step_} * size.height) {}

  T* data() const { return block_.as<T>(); }
  int step() const { return step_; }
  T* row(Index y) const { return advanceBytes(data(), y * step_); }

 private:
  int step_;
  Block block_;
};

/// A sample of a made-up scene with the makings of a photograph: smooth shading, sharp edges,
/// texture and sensor noise. It lies in 1..254.
int sceneValue(int x, int y, int channel, int scene);

/// The scene's values as they are, whatever T is.
template <class T>
Frame<T> photograph(int channels, ZubRoiSize size = fullHd, int scene = 0) {
  Frame<T> frame(channels, size);
  for (int y = 0; y < size.height; ++y) {
    for (int i = 0; i < size.width * channels; ++i) {
      frame.row(y)[i] = T(sceneValue(i / channels, y, i % channels, scene));
    }
  }
  return frame;
}

}  // namespace zub::bench
