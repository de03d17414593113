#include "support/small_stack.hpp"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace zub::test {

namespace {

/// Room for the thread's descriptor and thread-local data, which live at the top of a stack that
/// the caller provides, and for the frames that start the thread.
constexpr Index startRoom = 16 * 1024;
/// What is left alone below the stack pointer when marking: the red zone and more.
constexpr Index spared = 512;
constexpr u8 unused = 0x5A;

/// The stack that runOnStack made, and where the last mark ended.
u8* stackBottom = nullptr;
u8* markTop = nullptr;

[[gnu::noinline]] u8* stackPointer() {
  u8* sp;
  asm volatile("mov %%rsp, %0" : "=r"(sp));
  return sp;
}

void* runWork(void* work) {
  (*static_cast<const std::function<void()>*>(work))();
  return nullptr;
}

}  // namespace

void runOnStack(Index size, const std::function<void()>& work) {
  const Index page = sysconf(_SC_PAGESIZE);
  const Index whole = (size + startRoom + page - 1) / page * page;
  void* block = mmap(nullptr, std::size_t(page + whole), PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
  if (block == MAP_FAILED) throw std::runtime_error("no memory for a stack");
  u8* const stack = static_cast<u8*>(block) + page;
  mprotect(block, std::size_t(page), PROT_NONE);

  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstack(&attributes, stack, std::size_t(whole));
  pthread_t thread;
  stackBottom = stack;
  const bool started =
      pthread_create(&thread, &attributes, runWork, const_cast<std::function<void()>*>(&work)) == 0;
  pthread_attr_destroy(&attributes);
  if (started) pthread_join(thread, nullptr);
  stackBottom = markTop = nullptr;
  munmap(block, std::size_t(page + whole));
  if (!started) throw std::runtime_error("no thread");
}

void markUnusedStack() {
  if (stackBottom == nullptr) return;
  markTop = stackPointer() - spared;
  std::memset(stackBottom, unused, std::size_t(markTop - stackBottom));
}

Index stackUsedSinceMark() {
  if (markTop == nullptr) return 0;
  const u8* lowest = stackBottom;
  while (lowest < markTop && *lowest == unused) ++lowest;
  return markTop + spared - lowest;
}

}  // namespace zub::test
