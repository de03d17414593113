// The main program of every test: it checks what each test leaves behind, and can run the tests on
// a small stack.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "support/fp_control.hpp"
#include "support/small_stack.hpp"

namespace zub::test {
namespace {

/// Fails a test after which the floating-point control differs from what it was before, and
/// brings the control back for the next test. It may start each test with another control.
class FpControlListener : public testing::EmptyTestEventListener {
 public:
  explicit FpControlListener(bool unusual) : unusual_(unusual) {}

 private:
  void OnTestStart(const testing::TestInfo&) override {
    if (unusual_) loadFpControl(unusualFpControl);
    before_ = currentFpControl();
  }

  void OnTestEnd(const testing::TestInfo&) override {
    // The listeners hear of the end in reverse order, so this failure is counted and printed
    // before the test's result.
    const FpControl after = currentFpControl();
    if (after == before_) return;
    ADD_FAILURE() << "the test left the floating-point control at " << after << ", not " << before_;
    loadFpControl(before_);
  }

  bool unusual_;
  FpControl before_{};
};

/// On a small stack, fails a test that took more than `limit` bytes of it, and names those that
/// took more than a quarter.
class StackListener : public testing::EmptyTestEventListener {
 public:
  explicit StackListener(Index limit) : limit_(limit) {}

 private:
  void OnTestStart(const testing::TestInfo&) override { markUnusedStack(); }

  void OnTestEnd(const testing::TestInfo& test) override {
    const Index used = stackUsedSinceMark();
    if (used > limit_) {
      ADD_FAILURE() << "the test took " << used << " bytes of stack, more than " << limit_;
    } else if (used > limit_ / 4) {
      std::printf("[ STACK    ] %s.%s: %lld bytes\n", test.test_suite_name(), test.name(),
                  static_cast<long long>(used));
    }
  }

  Index limit_;
};

}  // namespace
}  // namespace zub::test

/// ZUB_TEST_STACK=<bytes> runs the tests on a thread with that much stack above a guard page, and
/// fails a test that takes more.
/// ZUB_TEST_FP_CONTROL=unusual starts each test with an unusual floating-point control, as a search
/// for calls that do not bring it back; results that depend on the control then fail too.
int main(int argc, char** argv) {
  using namespace zub::test;
  testing::InitGoogleTest(&argc, argv);
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  const char* control = std::getenv("ZUB_TEST_FP_CONTROL");
  listeners.Append(
      new FpControlListener(control != nullptr && std::string_view(control) == "unusual"));
  const char* stack = std::getenv("ZUB_TEST_STACK");
  if (stack == nullptr) return RUN_ALL_TESTS();
  const zub::Index limit = std::atoll(stack);
  listeners.Append(new StackListener(limit));
  int status = 1;
  runOnStack(limit, [&] { status = RUN_ALL_TESTS(); });
  return status;
}
