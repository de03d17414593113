#include "zubip/stats.h"
#include "support/harness.hpp"
#include "zubip/extrema.h"
#include "zubip/norm.h"

namespace zub::bench {

void addCases() {
  addCase("zubiMean_8u_C3R", 4, [](const Measure& measure) {
    const auto src = photograph<u8>(3);
    f64 means[3];
    measure([&] { return zubiMean_8u_C3R(src.data(), src.step(), fullHd, means); });
  });
}

}  // namespace zub::bench
