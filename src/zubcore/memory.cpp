/*
 * Hands out blocks aligned to 64 bytes, pairing each platform's aligned allocator with the release
 * call that it requires.
 */
#include <cstdlib>

#ifdef _WIN32
#include <malloc.h>
#endif

#include "zubcore.h"

namespace {
constexpr std::size_t blockAlignment = 64;
}

void* zubMalloc(int size) { return zubMalloc_L(size); }

void* zubMalloc_L(int64_t size) {
  if (size < 1) return nullptr;
#ifdef _WIN32
  return _aligned_malloc(std::size_t(size), blockAlignment);
#else
  // std::aligned_alloc wants a multiple of the alignment: 64 stays 64, and 65 becomes 128.
  const std::size_t padded = (std::size_t(size) + blockAlignment - 1) & ~(blockAlignment - 1);
  return std::aligned_alloc(blockAlignment, padded);
#endif
}

void zubFree(void* pBlock) {
#ifdef _WIN32
  _aligned_free(pBlock);
#else
  std::free(pBlock);
#endif
}
