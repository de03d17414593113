// Tests on a thread whose stack is no larger than what the library promises to need.
#pragma once

#include <functional>

#include "core/element.hpp"

namespace zub::test {

/// The most stack that a call may take.
inline constexpr Index stackLimit = 64 * 1024;

/// Whether frames here are as large as those of the shipped library: sanitizers and assertions
/// make them larger.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
inline constexpr bool framesAsShipped = true;
#else
inline constexpr bool framesAsShipped = false;
#endif

/// Runs `work` on a new thread with `size` bytes of stack above an inaccessible page, so that a
/// deeper call faults, and waits for it.
void runOnStack(Index size, const std::function<void()>& work);

/// On a thread of runOnStack: marks the stack below the caller as unused.
void markUnusedStack();

/// On a thread of runOnStack: the deepest that the stack was used below the last marking.
Index stackUsedSinceMark();

}  // namespace zub::test
