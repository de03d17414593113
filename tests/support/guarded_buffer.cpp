/*
 * Hands out blocks that lie against an inaccessible page, so that an overrun there faults at once,
 * and fills their pages with canaries. The destructor checks the canaries around the block, then
 * either keeps the mapping, guards included, for the thread's next block of the same rounded size
 * or unmaps it.
 */
#include "support/guarded_buffer.hpp"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <map>

#include "core/checked_size.hpp"

namespace zub::test {
namespace {

constexpr Index pageSize = 4096;

/// Mapping pages costs more than most tests' work, so small mappings are kept for the next block.
constexpr Index largestKept = 64 * pageSize;
thread_local std::multimap<Index, u8*> spareMappings;

u8* mapBetweenGuards(Index size) {
  if (auto spare = spareMappings.extract(size)) return spare.mapped();
  void* mapping = mmap(nullptr, size + 2 * pageSize, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) throw std::bad_alloc();
  u8* pages = static_cast<u8*>(mapping) + pageSize;
  if (mprotect(pages, size, PROT_READ | PROT_WRITE) != 0) throw std::bad_alloc();
  return pages;
}

bool holdsCanaries(const u8* begin, const u8* end) {
  // Comparing the range with itself one byte further on shows that each byte equals its neighbour,
  // and so the first.
  return begin == end ||
         (*begin == GuardedBuffer::canary && std::memcmp(begin, begin + 1, end - begin - 1) == 0);
}

}  // namespace

GuardedBuffer::GuardedBuffer(Index size, Edge guarded, Index gap)
    : pagesSize_(roundUp(std::max<Index>(size + gap, 1), pageSize)), size_(size) {
  pages_ = mapBetweenGuards(pagesSize_);
  // With one page and 100 bytes at the back, the block starts at offset 3996 and ends where the
  // guard begins.
  data_ = guarded == Edge::front ? pages_ + gap : pages_ + pagesSize_ - size - gap;
  std::memset(pages_, canary, pagesSize_);
}

GuardedBuffer::~GuardedBuffer() {
  EXPECT_TRUE(holdsCanaries(pages_, data_)) << "written before a block of " << size_ << " bytes";
  EXPECT_TRUE(holdsCanaries(data_ + size_, pages_ + pagesSize_))
      << "written after a block of " << size_ << " bytes";
  if (pagesSize_ <= largestKept)
    spareMappings.emplace(pagesSize_, pages_);
  else
    munmap(pages_ - pageSize, pagesSize_ + 2 * pageSize);
}

}  // namespace zub::test
