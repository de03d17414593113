// Address space for images whose rows lie gigabytes apart.
#pragma once

#include <sys/mman.h>

#include <new>

#include "core/element.hpp"

namespace zub::test {

/// A block of zeros that takes memory only where it is written.
class SparseBuffer {
 public:
  explicit SparseBuffer(Index size)
      : size_(size),
        data_(mmap(nullptr, size, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0)) {
    if (data_ == MAP_FAILED) throw std::bad_alloc();
  }
  ~SparseBuffer() { munmap(data_, size_); }
  SparseBuffer(const SparseBuffer&) = delete;
  SparseBuffer& operator=(const SparseBuffer&) = delete;

  u8* data() const { return static_cast<u8*>(data_); }

 private:
  Index size_;
  void* data_;
};

}  // namespace zub::test
