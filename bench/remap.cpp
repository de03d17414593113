#include "support/harness.hpp"
namespace zub::bench {
void addCases() {}
}  // namespace zub::bench
