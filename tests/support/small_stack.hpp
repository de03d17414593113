// Tests on a thread with a small stack, and how much of it they take.
#pragma once

#include <functional>

#include "core/element.hpp"

namespace zub::test {

/// Runs `work` on a new thread with `size` bytes of stack, and a little more for the thread's own
/// start, above an inaccessible page, so that a runaway call faults; and waits for it.
void runOnStack(Index size, const std::function<void()>& work);

/// On a thread of runOnStack: marks the stack below the caller as unused.
void markUnusedStack();

/// On a thread of runOnStack: the deepest that the stack was used below the last marking.
Index stackUsedSinceMark();

}  // namespace zub::test
