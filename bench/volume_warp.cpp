/*
 * Registers one affine warp of a small float volume onto another of the same size, with the
 * coefficients spelled out in the case name, which must be edited together with the array.
 */
#include "support/harness.hpp"
#include "support/photograph.hpp"
#include "support/volume_stack.hpp"
#include "zubip/volume.h"

namespace zub::bench {
namespace {

void addAffine(double budget) {
  addCase(
      "zubrWarpAffine_32f_C1V 128x128x32, interpolation 2, coefficients [[1.3, 0.1, 0.1, "
      "-25.0], [-0.1, 1.3, 0.1, -15.0], [0.02, -0.02, 1.3, -5.0]]",
      budget, [=](const Measure& measure) {
        const ZubVolSize size{128, 128, 32};
        const ZubVolCuboid whole{0, 0, 0, 128, 128, 32};
        // A row gives one output coordinate: three factors and a shift. The shifts hold the middle
        // nearly in place: (64, 64, 16) goes to about (66.2, 63.4, 15.8).
        const double coeffs[3][4] = {
            {1.3, 0.1, 0.1, -25.0}, {-0.1, 1.3, 0.1, -15.0}, {0.02, -0.02, 1.3, -5.0}};
        const Stack<float> src(size), dst(size);
        measure([&] {
          return zubrWarpAffine_32f_C1V(src.frame.data(), size, src.frame.step(), src.planeStep(),
                                        whole, dst.frame.data(), dst.frame.step(), dst.planeStep(),
                                        whole, coeffs, 2, nullptr);
        });
      });
}

}  // namespace

void addCases() { addAffine(70); }

}  // namespace zub::bench
