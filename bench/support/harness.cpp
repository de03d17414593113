/*
 * Runs the cases and prints their times. main() calls addCases(), whose addCase() calls register
 * benchmarks without running them. When one runs, the case prepares its data and hands a call to
 * the measuring lambda, which leaves its results in the counters "seconds", "yardstick" and
 * "budget". BudgetReporter reads them back by those names, so both sides must change together.
 */
#include "support/harness.hpp"

#include <benchmark/benchmark.h>
#include <emmintrin.h>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace zub::bench {
namespace {

constexpr double secondsForEachCase = 0.3;
constexpr int yardstickRepeats = 200;

// The clobber makes the compiler treat memory as read, so it cannot drop the writes of the call or
// move them past the second clock reading.
template <class Call>
double secondsOf(const Call& call) {
  const auto start = std::chrono::steady_clock::now();
  call();
  benchmark::ClobberMemory();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Dereferencing __m128i needs 16-byte alignment. One run over 1920 * 1080 / 16 = 129600 vectors is
// enough because a row of 1920 bytes is already a multiple of 64, so the frames have no padding.
[[gnu::noinline]] void addFrames(const u8* a, const u8* b, u8* sum) {
  const auto* x = reinterpret_cast<const __m128i*>(a);
  const auto* y = reinterpret_cast<const __m128i*>(b);
  auto* out = reinterpret_cast<__m128i*>(sum);
#pragma GCC unroll 4
  for (int i = 0; i < fullHd.width * fullHd.height / 16; ++i) out[i] = _mm_adds_epu8(x[i], y[i]);
}

/// Taken beside every case, so that both see the machine in the same state.
double yardstickSeconds() {
  // Static, so the frames are built on the first call and shared by the later ones.
  static const auto a = photograph<u8>(1), b = photograph<u8>(1, fullHd, 1);
  static const Frame<u8> sum(1);
  double least = INFINITY;
  for (int i = 0; i < yardstickRepeats; ++i) {
    least = std::min(least, secondsOf([] { addFrames(a.data(), b.data(), sum.data()); }));
  }
  return least;
}

class BudgetReporter : public benchmark::BenchmarkReporter {
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const char* name = run.run_name.function_name.c_str();
      // A case whose first call failed leaves no counters, and at() would throw for it.
      if (!run.counters.contains("seconds")) {
        std::printf("%-72s FAILED\n", name);
        continue;
      }
      const double seconds = run.counters.at("seconds"), budget = run.counters.at("budget");
      // A call of 1.2 ms beside a yardstick of 0.1 ms counts as 12 yardsticks, which is over a
      // budget of 9.2.
      const double yardsticks = seconds / run.counters.at("yardstick");
      std::printf("%-72s %9.3f ms %8.2f yardsticks", name, seconds * 1e3, yardsticks);
      if (budget != noBudget)
        std::printf(", budget %g%s", budget, yardsticks > budget ? "  OVER" : "");
      std::printf("\n");
      std::fflush(stdout);
    }
  }
};

}  // namespace

// Copies `run` and `budget` into the benchmark, because it runs after addCase() has returned.
void addCase(const std::string& name, double budget, std::function<void(const Measure&)> run) {
  const auto measureCase = [=](benchmark::State& state) {
    run([&](const std::function<ZubResult()>& call) {
      // The first call is not timed. It checks the status, where only values below zubOk count as
      // failure, and touches the data once before the timing.
      if (call() < zubOk) return state.SkipWithError("the call failed");
      const double yardstickBefore = yardstickSeconds();
      double least = INFINITY;
      for (auto _ : state) {
        // Counts only time spent in the call. A call of 10 ms is repeated about 30 times, and one
        // longer than 0.3 s is timed once.
        for (double spent = 0; spent < secondsForEachCase;) {
          const double seconds = secondsOf(call);
          least = std::min(least, seconds);
          spent += seconds;
        }
      }
      state.counters["seconds"] = least;
      state.counters["yardstick"] = std::min(yardstickBefore, yardstickSeconds());
      state.counters["budget"] = budget;
    });
  };
  // One iteration, since the loop above does its own repeating.
  benchmark::RegisterBenchmark(name.c_str(), measureCase)->Iterations(1);
}

}  // namespace zub::bench

/// The one argument, if there is one, is a regular expression that picks cases by name.
int main(int argc, char** argv) {
  // Removes the library's own flags from argv, so that argv[1] below is the pattern.
  benchmark::Initialize(&argc, argv);
  zub::bench::addCases();
  zub::bench::BudgetReporter reporter;
  std::ostream silence(nullptr);  // a filter that matches nothing in this program is no error
  reporter.SetErrorStream(&silence);
  benchmark::RunSpecifiedBenchmarks(&reporter, argc > 1 ? argv[1] : ".");
}
