/*
 * Registers one forward and one inverse wavelet case with the same pair of filters. The forward
 * case splits a full frame into four half-size bands, and the inverse builds a full frame from
 * four photographs rather than from the forward result. Sources carry a border in memory, and the
 * calls get a pointer past it.
 */
#include "support/harness.hpp"
#include "zubip/wavelet.h"

namespace zub::bench {
namespace {

// A 9/7 pair of filters.
constexpr float lowPass[9] = {0.026749f, -0.016864f, -0.078223f, 0.266864f, 0.602949f,
                              0.266864f, -0.078223f, -0.016864f, 0.026749f};
// These taps sum to about 0 and the low-pass taps to about 1, so a flat area keeps its level in
// the low band and vanishes from the detail.
constexpr float highPass[7] = {0.091272f,  -0.057544f, -0.591272f, 1.115087f,
                               -0.591272f, -0.057544f, 0.091272f};
// Nine taps with the middle one at index 4 reach 4 samples to either side, so 8 leaves them real
// samples to read outside the region.
constexpr int border = 8;
// Half the frame in each direction: four bands of 960x540 hold as many samples as 1920x1080.
constexpr ZubRoiSize band = {960, 540};

}  // namespace

void addCases() {
  addCase("zubiWTFwd_32f_C1R", 70, [](const Measure& measure) {
    int specSize, bufSize;
    zubiWTFwdGetSize_32f(1, 9, 4, 7, 3, &specSize, &bufSize);
    const Block spec(specSize), buffer(bufSize);
    zubiWTFwdInit_32f_C1R(spec.data(), lowPass, 9, 4, highPass, 7, 3);
    const auto src = photograph<f32>(1, {1920 + 2 * border, 1080 + 2 * border});
    const Frame<f32> d1(1, band), d2(1, band), d3(1, band), d4(1, band);
    const float* origin = src.row(border) + border;
    measure([&] {
      return zubiWTFwd_32f_C1R(origin, src.step(), d1.data(), d1.step(), d2.data(), d2.step(),
                               d3.data(), d3.step(), d4.data(), d4.step(), band, spec.data(),
                               buffer.data());
    });
  });
  addCase("zubiWTInv_32f_C1R", 70, [](const Measure& measure) {
    int specSize, bufSize;
    zubiWTInvGetSize_32f(1, 9, 4, 7, 3, &specSize, &bufSize);
    const Block spec(specSize), buffer(bufSize);
    zubiWTInvInit_32f_C1R(spec.data(), lowPass, 9, 4, highPass, 7, 3);
    // 976x556: the band plus 8 samples on each side.
    const ZubRoiSize bordered = {band.width + 2 * border, band.height + 2 * border};
    const auto b1 = photograph<f32>(1, bordered, 0), b2 = photograph<f32>(1, bordered, 1);
    const auto b3 = photograph<f32>(1, bordered, 2), b4 = photograph<f32>(1, bordered, 3);
    const Frame<f32> dst(1);
    const auto at = [](const Frame<f32>& f) { return f.row(border) + border; };
    measure([&] {
      return zubiWTInv_32f_C1R(at(b1), b1.step(), at(b2), b2.step(), at(b3), b3.step(), at(b4),
                               b4.step(), band, dst.data(), dst.step(), spec.data(), buffer.data());
    });
  });
}

}  // namespace zub::bench
