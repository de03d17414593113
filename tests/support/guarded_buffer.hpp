// Memory that faults when it is overrun.
#pragma once

#include "core/element.hpp"

namespace zub::test {

/// The end of a block that touches an inaccessible page.
enum class Edge { back, front };

/// Exactly `size` bytes of junk, with one end against a guard page. The slack at the other end
/// holds canaries, which the destructor checks. At the back, the block is as misaligned as its size
/// makes it; at the front, `gap` bytes of canary misalign it.
class GuardedBuffer {
 public:
  static constexpr u8 canary = 0xA5;

  explicit GuardedBuffer(Index size, Edge guarded = Edge::back, Index gap = 0);
  ~GuardedBuffer();
  GuardedBuffer(const GuardedBuffer&) = delete;
  GuardedBuffer& operator=(const GuardedBuffer&) = delete;

  u8* data() const { return data_; }
  Index size() const { return size_; }

  template <class T>
  T* as() const {
    return reinterpret_cast<T*>(data_);
  }

 private:
  u8* pages_;
  Index pagesSize_;
  u8* data_;
  Index size_;
};

}  // namespace zub::test
