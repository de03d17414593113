// Address space for images whose rows lie gigabytes apart.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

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

/// Gigabytes of addresses that all lead to the same few pages. Its last stretch has pages of its
/// own, so a run that stops short of the end leaves them as they were.
class EchoingBuffer {
 public:
  static constexpr Index period = 1 << 22, size = (Index{1} << 31) + period;

  EchoingBuffer() {
    const int file = memfd_create("echo", 0);
    if (file < 0 || ftruncate(file, 2 * period) != 0) throw std::bad_alloc();
    for (Index at = 0; at < size; at += period) {
      const Index offset = at + period < size ? 0 : period;
      if (mmap(space_.data() + at, period, PROT_READ | PROT_WRITE,
               MAP_SHARED | MAP_FIXED | MAP_POPULATE, file, offset) == MAP_FAILED) {
        throw std::bad_alloc();
      }
    }
    close(file);
  }

  u8* data() const { return space_.data(); }

  template <class T>
  T* as() const {
    return reinterpret_cast<T*>(data());
  }

 private:
  SparseBuffer space_{size};
};

}  // namespace zub::test
