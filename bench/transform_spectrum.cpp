/*
 * Registers cases for the conjugate product of two packed spectra and for the magnitude of complex
 * values, with photograph samples in place of real spectra.
 */
#include "support/harness.hpp"
#include "zubip/spectrum.h"

void zub::bench::addCases() {
  addCase("zubiMulPackConj_32f_C1R", 10, [](const Measure& measure) {
    const auto a = photograph<f32>(1), b = photograph<f32>(1, fullHd, 1), dst = Frame<f32>(1);
    measure([&] {
      return zubiMulPackConj_32f_C1R(a.data(), a.step(), b.data(), b.step(), dst.data(), dst.step(),
                                     fullHd);
    });
  });
  addCase("zubiMagnitude_32fc32f_C1R", 7.6, [](const Measure& measure) {
    // Two channels per pixel let the source be read as 1920 complex values a row.
    const auto src = photograph<f32>(2), dst = Frame<f32>(1);
    measure([&] {
      return zubiMagnitude_32fc32f_C1R(reinterpret_cast<const f32c*>(src.data()), src.step(),
                                       dst.data(), dst.step(), fullHd);
    });
  });
}
