// Speed cases, measured in yardsticks: the time of a plain, unrolled saturating add of two
// 1920x1080 byte frames into a third, taken in the same run.
#pragma once

#include <functional>
#include <string>

#include "support/photograph.hpp"

namespace zub::bench {

/// Times a call, which must not fail, and keeps the least of many repeats.
using Measure = std::function<void(const std::function<ZubResult()>&)>;

inline constexpr double noBudget = 0;

/// `run` prepares its data and hands the call to `measure`.
void addCase(const std::string& name, double budget,
             std::function<void(const Measure& measure)> run);

/// Each benchmark program defines this, and calls addCase() from it.
void addCases();

}  // namespace zub::bench
