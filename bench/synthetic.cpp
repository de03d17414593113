/*
 * Registers in-place noise cases on a one-channel photograph. Image and seed are set up once,
 * outside the timed call, so repeated calls add noise to an already noisy image and share one seed
 * variable.
 */
#include "zubip/synthetic.h"

#include "support/harness.hpp"

namespace zub::bench {
namespace {

template <class T>
void addNoiseCase(const char* name, double budget,
                  ZubResult (*addNoise)(T*, int, ZubRoiSize, T, T, u32*), int first, int second) {
  addCase(name, budget, [=](const Measure& measure) {
    const auto image = photograph<T>(1);
    u32 seed = 1;
    measure(
        [&] { return addNoise(image.data(), image.step(), fullHd, T(first), T(second), &seed); });
  });
}

}  // namespace

// The other bench sources define this same function, so a program can link just one of them.
void addCases() {
  addNoiseCase("zubiAddRandUniform_8u_C1IR", 39, zubiAddRandUniform_8u_C1IR, 0, 20);
  addNoiseCase("zubiAddRandUniform_32f_C1IR", 55, zubiAddRandUniform_32f_C1IR, -5, 5);
  addNoiseCase("zubiAddRandGauss_16s_C1IR", 200, zubiAddRandGauss_16s_C1IR, 0, 10);
}

}  // namespace zub::bench
