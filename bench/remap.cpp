#include "support/harness.hpp"
namespace zub::bench { void addCases() {} }
