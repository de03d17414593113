/*
 * Registers the thresholding benchmarks on one-channel full-HD images. A case body creates its
 * images, sizes and fills any work memory, then hands measure a lambda that holds just the library
 * call, so setup stays out of the measured callable. The adaptive cases query sizes before they
 * allocate, and the Gaussian case must also initialise its spec before the call that reads it.
 */
#include "support/harness.hpp"
#include "zubip/threshold.h"

namespace zub::bench {

void addCases() {
  addCase("zubiThreshold_GT_8u_C1R, threshold 128", 0.8, [](const Measure& measure) {
    const auto src = photograph<u8>(1);
    const Frame<u8> dst(1);
    measure([&] {
      return zubiThreshold_GT_8u_C1R(src.data(), src.step(), dst.data(), dst.step(), fullHd, 128);
    });
  });
  addCase("zubiThreshold_LTVal_32f_C1R, values 0 to 255, threshold 127.5, value 0", 3.9,
          [](const Measure& measure) {
            const auto src = photograph<f32>(1);
            const Frame<f32> dst(1);
            measure([&] {
              return zubiThreshold_LTVal_32f_C1R(src.data(), src.step(), dst.data(), dst.step(),
                                                 fullHd, 127.5f, 0.0f);
            });
          });
  addCase("zubiComputeThreshold_Otsu_8u_C1R, a photograph", 8.7, [](const Measure& measure) {
    const auto src = photograph<u8>(1);
    // The threshold is the call's one output, so there is no destination image. The lambda
    // captures this local by reference and is valid only while the case body runs.
    u8 threshold = 0;
    measure([&] {
      return zubiComputeThreshold_Otsu_8u_C1R(src.data(), src.step(), fullHd, &threshold);
    });
  });
  addCase("zubiThresholdAdaptiveBox_8u_C1R, mask 11x11, delta 2, replicate", 24,
          [](const Measure& measure) {
            const auto src = photograph<u8>(1);
            const Frame<u8> dst(1);
            int size = 0;
            // The query takes the same image size and 11x11 mask as the measured call. Change them
            // together, or the buffer no longer matches the work.
            zubiThresholdAdaptiveBoxGetBufferSize(fullHd, {11, 11}, zubType8u, 1, &size);
            const Block buffer(size);
            measure([&] {
              return zubiThresholdAdaptiveBox_8u_C1R(src.data(), src.step(), dst.data(), dst.step(),
                                                     fullHd, {11, 11}, 2, 255, 0,
                                                     zubBorderReplicate, 0, buffer.data());
            });
          });
  addCase(
      "zubiThresholdAdaptiveGauss_8u_C1R, mask 11x11, default sigma, delta 2, replicate", 46,
      [](const Measure& measure) {
        const auto src = photograph<u8>(1);
        const Frame<u8> dst(1);
        int specSize = 0, size = 0;
        zubiThresholdAdaptiveGaussGetBufferSize(fullHd, {11, 11}, zubType8u, 1, &specSize, &size);
        const Block spec(specSize), buffer(size);
        auto* record = reinterpret_cast<ZubThresholdAdaptiveSpec*>(spec.data());
        // This must run before the measured call, which takes no mask size and gets it through
        // record. The 0 before record selects the default sigma named in the title. record points
        // into spec, so spec has to stay alive as long as it is used.
        zubiThresholdAdaptiveGaussInit(fullHd, {11, 11}, zubType8u, 1, 0, record);
        measure([&] {
          return zubiThresholdAdaptiveGauss_8u_C1R(src.data(), src.step(), dst.data(), dst.step(),
                                                   fullHd, 2, 255, 0, zubBorderReplicate, 0, record,
                                                   buffer.data());
        });
      });
}

}  // namespace zub::bench
