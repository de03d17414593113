// The one allocator for the caller's work buffers and specification records.
#pragma once

#include <cassert>

#include "core/checked_size.hpp"
#include "core/view.hpp"

namespace zub {

/// The distance from `address` to the next multiple of `alignment`, a power of two.
inline Index bytesToAlignment(const void* address, Index alignment) {
  return Index(-reinterpret_cast<std::uintptr_t>(address) & std::uintptr_t(alignment - 1));
}

template <class T>
T* alignUp(T* address, Index alignment) {
  return advanceBytes(address, bytesToAlignment(address, alignment));
}

/// Hands out consecutive parts of a block. A copy of an arena hands out the same memory again,
/// which is how two stages of a call share scratch space.
class Arena {
 public:
  /// `size` is what the family's query reports for the block.
  Arena(void* block, CheckedSize size)
      : next_(static_cast<u8*>(block)), left_(size.fits() ? size.value() : highestOf<Index>) {}

  template <class T>
  T* take(Index count, Index alignment = 16) {
    u8* const start = alignUp(next_, alignment);
    u8* const end = start + count * bytesOf<T>;
    left_ -= end - next_;
    next_ = end;
    assert(count >= 0 && left_ >= 0);
    return reinterpret_cast<T*>(start);
  }

  /// Rows of `elements` elements, each starting on a multiple of `alignment`.
  template <class T>
  Image<T> takeImage(Index elements, Index rows, Index alignment = 16) {
    const Index step = roundUp(elements * bytesOf<T>, alignment);
    return {reinterpret_cast<T*>(take<u8>(step * rows, alignment)), step};
  }

  Index bytesLeft() const { return left_; }

 private:
  u8* next_;
  Index left_;
};

}  // namespace zub
