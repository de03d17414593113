/*
 * Keeps a 64-bit random sequence for each thread; a listener puts it back to zero on the thread
 * that starts a test.
 */
#include "support/random.hpp"

#include <gtest/gtest.h>

namespace zub::test {
namespace {

thread_local u64 state = 0;

class Reseeder : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { state = 0; }
};

// Initialising this constant is what registers the listener, which GoogleTest then owns and
// deletes.
const bool reseederIsListening = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new Reseeder);
  return true;
}();

}  // namespace

u64 randomState() { return state; }
void setRandomState(u64 saved) { state = saved; }

// SplitMix64.
u64 randomBits() {
  u64 z = state += 0x9E3779B97F4A7C15;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

}  // namespace zub::test
