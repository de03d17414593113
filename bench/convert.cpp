/*
 * Registers benchmarks for pixel type conversion and scaling on one-channel full-HD images. Two
 * templates cover the two signature shapes and deduce the pixel types from the library function
 * they receive. The images are built inside the case body, ahead of the lambda given to measure.
 */
#include "zubip/convert.h"

#include "support/harness.hpp"
#include "zubip/scale.h"

namespace zub::bench {
namespace {

// Options is deduced from the function pointer alone, because type_identity_t keeps the trailing
// arguments out of deduction. They convert to the declared parameter types, and a conversion
// without options gets an empty pack.
template <class From, class To, class... Options>
void addConversion(const char* name, double budget,
                   ZubResult (*convert)(const From*, int, To*, int, ZubRoiSize, Options...),
                   std::type_identity_t<Options>... options) {
  addCase(name, budget, [=](const Measure& measure) {
    const auto src = photograph<From>(1);
    const Frame<To> dst(1);
    measure([&] {
      return convert(src.data(), src.step(), dst.data(), dst.step(), fullHd, options...);
    });
  });
}

template <class To>
void addScaleC(const char* name, double budget,
               ZubResult (*scale)(const u8*, int, f64, f64, To*, int, ZubRoiSize, ZubHint),
               f64 factor, f64 addend) {
  addCase(name, budget, [=](const Measure& measure) {
    const auto src = photograph<u8>(1);
    const Frame<To> dst(1);
    measure([&] {
      return scale(src.data(), src.step(), factor, addend, dst.data(), dst.step(), fullHd,
                   zubHintFast);
    });
  });
}

}  // namespace

void addCases() {
  addConversion("zubiConvert_8u32f_C1R", 2.9, zubiConvert_8u32f_C1R);
  addConversion("zubiConvert_32f8u_C1R, nearest even", 3, zubiConvert_32f8u_C1R,
                zubRoundNearestEven);
  addConversion("zubiConvert_16s8u_C1R", 1.2, zubiConvert_16s8u_C1R);
  addConversion("zubiConvert_16s32f_C1R", 2.9, zubiConvert_16s32f_C1R);
  addConversion("zubiConvert_8u16u_C1R", 1.1, zubiConvert_8u16u_C1R);
  addScaleC("zubiScaleC_8u_C1R, fast", 4.8, zubiScaleC_8u_C1R, 1.2, 10);
  // The factor maps 255 to 1. It needs the floating literal, since 1 / 255 would be integer 0.
  addScaleC("zubiScaleC_8u32f_C1R, fast", 4.5, zubiScaleC_8u32f_C1R, 1.0 / 255, 0);
}

}  // namespace zub::bench
