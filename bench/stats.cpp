/*
 * Times functions that reduce a whole 1920x1080 image to a few numbers: mean, sum, extremes, norms
 * of a difference, moments and a histogram. The results go to locals that nothing reads
 * afterwards. The harness issues a memory clobber after a call, so that such writes are not taken
 * for dead. Most cases need a source image alone; moments and histogram first initialise a state
 * or a record.
 */
#include "zubip/stats.h"
#include "support/harness.hpp"
#include "zubip/extrema.h"
#include "zubip/norm.h"

// The photographs lie in 1..254.
namespace zub::bench {

void addCases() {
  addCase("zubiMean_8u_C3R", 4, [](const Measure& measure) {
    const auto src = photograph<u8>(3);
    f64 means[3];
    measure([&] { return zubiMean_8u_C3R(src.data(), src.step(), fullHd, means); });
  });
  addCase("zubiSum_32f_C1R", 4.4, [](const Measure& measure) {
    const auto src = photograph<f32>(1);
    f64 sum;
    measure([&] { return zubiSum_32f_C1R(src.data(), src.step(), fullHd, &sum, zubHintFast); });
  });
  addCase("zubiMinMax_8u_C1R", 1.2, [](const Measure& measure) {
    const auto src = photograph<u8>(1);
    u8 low, high;
    measure([&] { return zubiMinMax_8u_C1R(src.data(), src.step(), fullHd, &low, &high); });
  });
  addCase("zubiMaxIndx_32f_C1R", 4, [](const Measure& measure) {
    const auto src = photograph<f32>(1);
    f32 value;
    int x, y;
    measure([&] { return zubiMaxIndx_32f_C1R(src.data(), src.step(), fullHd, &value, &x, &y); });
  });
  addCase("zubiNormDiff_L1_8u_C1R", 1.5, [](const Measure& measure) {
    // The last argument picks another scene, so `b` differs from `a` and the norm has real
    // differences to add up.
    const auto a = photograph<u8>(1), b = photograph<u8>(1, fullHd, 1);
    f64 value;
    measure([&] {
      return zubiNormDiff_L1_8u_C1R(a.data(), a.step(), b.data(), b.step(), fullHd, &value);
    });
  });
  addCase("zubiNormDiff_L2_8u_C1R", 3, [](const Measure& measure) {
    const auto a = photograph<u8>(1), b = photograph<u8>(1, fullHd, 1);
    f64 value;
    measure([&] {
      return zubiNormDiff_L2_8u_C1R(a.data(), a.step(), b.data(), b.step(), fullHd, &value);
    });
  });
  addCase("zubiMoments64f_8u_C1R", 6.2, [](const Measure& measure) {
    const auto src = photograph<u8>(1);
    const Block state(400);
    // Done once before timing, so the repeats share one state and the init is not part of the
    // time.
    zubiMomentInit_64f(state.as<ZubMomentState>(), zubHintNone);
    measure([&] {
      return zubiMoments64f_8u_C1R(src.data(), src.step(), fullHd, state.as<ZubMomentState>());
    });
  });
  addCase("zubiHistogram_8u_C1R", 14, [](const Measure& measure) {
    const auto src = photograph<u8>(1);
    // 257 levels bound 256 bins. Spread evenly from 0 to 256 they give bins of width 1, one for
    // each byte value, which is why `bins` has 256 entries.
    const int levels[] = {257};
    const f32 lower[] = {0}, upper[] = {256};
    int specSize, bufferSize;
    zubiHistogramGetBufferSize(zubType8u, fullHd, levels, 1, 1, &specSize, &bufferSize);
    const Block spec(specSize), buffer(bufferSize);
    zubiHistogramUniformInit(zubType8u, lower, upper, levels, 1, spec.as<ZubHistogramSpec>());
    s32 bins[256];
    measure([&] {
      return zubiHistogram_8u_C1R(src.data(), src.step(), fullHd, bins, spec.as<ZubHistogramSpec>(),
                                  buffer.data());
    });
  });
}

}  // namespace zub::bench
