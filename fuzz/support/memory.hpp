// Blocks and images at exactly their stated size, against an inaccessible page.
#pragma once

#include <cstddef>
#include <cstdint>

#include "support/input.hpp"

namespace zub::fuzz {

/// The most bytes that one block may take; a call that would need more is skipped.
constexpr int64_t largestBlock = 64 << 20;

/// Exactly `size` bytes, with one end against an inaccessible page. The slack at the other end
/// holds canaries, which the destructor checks; a damaged one aborts the run.
class Block {
 public:
  Block() = default;
  Block(int64_t size, bool guardFront);
  ~Block();
  Block(Block&& other) noexcept;
  Block& operator=(Block&& other) noexcept;

  uint8_t* data() const { return data_; }
  int64_t size() const { return size_; }
  template <class T>
  T* as() const {
    return reinterpret_cast<T*>(data_);
  }

 private:
  uint8_t* pages_ = nullptr;
  int64_t pagesSize_ = 0;
  uint8_t* data_ = nullptr;
  int64_t size_ = 0;
};

/// Whether a queried size can be allocated: not negative and not above `largestBlock`.
inline bool allocatable(int64_t size) { return size >= 0 && size <= largestBlock; }

/// A block of a queried size, with its guard at a drawn end.
Block block(Input& in, int64_t size);

/// What a new image holds.
enum class Pixels { bytes, floats, doubles };

/// How many pixels an in-memory border may read beyond each side of an image.
struct Margins {
  int left = 0, top = 0, right = 0, bottom = 0;
};

/// An image of `width` by `height` pixels of `pixelBytes` each, with `margins` around it, rows
/// `step` bytes apart; the last row ends at the end of its block. `origin` is its first pixel.
struct Image {
  Block block;
  uint8_t* origin = nullptr;
  int step = 0;
  int width = 0, height = 0;

  template <class T>
  T* at() const {
    return reinterpret_cast<T*>(origin);
  }
  /// The address of pixel (x, y), computed without undefined behaviour for any x and y.
  template <class T>
  T* at(int64_t x, int64_t y, int pixelBytes) const {
    return reinterpret_cast<T*>(reinterpret_cast<uintptr_t>(origin) + y * step + x * pixelBytes);
  }
};

/// An image whose rows are padded by a drawn amount, usually a whole number of elements, and
/// whose pixels are drawn from `in` as bytes or as floats with infinities and NaNs among them.
/// Sides below 1 give an empty block. Returns false if it would be too large.
bool image(Input& in, Image& out, int width, int height, int pixelBytes, int elementSize,
           Pixels pixels, Margins margins = {});

/// Fills `size` bytes with drawn values of the given kind.
void fill(Input& in, void* data, int64_t size, Pixels pixels);

}  // namespace zub::fuzz
