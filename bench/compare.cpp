/*
 * Registers benchmark cases that compare an image with another image or with constants. Each
 * export goes to one of two templates, which deduce the element type from its signature. A case
 * builds its images before it calls measure, so only the comparison is inside the measured
 * function.
 */
#include "zubip/compare.h"
#include "support/harness.hpp"

namespace zub::bench {
namespace {

template <class T>
void addImagesCase(const char* name, double budget, int channels,
                   ZubResult (*function)(const T*, int, const T*, int, u8*, int, ZubRoiSize,
                                         ZubCompareOp),
                   ZubCompareOp code) {
  // Captured by value, so that the case can still run after this function has returned.
  addCase(name, budget, [=](const Measure& measure) {
    const auto a = photograph<T>(channels), b = photograph<T>(channels, fullHd, 1);
    // One channel even when the sources have four, as in the C4R case.
    const Frame<u8> dst(1);
    measure([&] {
      return function(a.data(), a.step(), b.data(), b.step(), dst.data(), dst.step(), fullHd, code);
    });
  });
}

template <class T>
void addConstantCase(const char* name, int channels,
                     ZubResult (*function)(const T*, int, const T*, u8*, int, ZubRoiSize,
                                           ZubCompareOp),
                     ZubCompareOp code) {
  addCase(name, noBudget, [=](const Measure& measure) {
    const auto src = photograph<T>(channels);
    const Frame<u8> dst(1);
    // Four entries cover the three- and four-channel cases, and each value fits u8, s16 and f32
    // exactly.
    const T values[] = {T(100), T(120), T(140), T(160)};
    measure([&] {
      return function(src.data(), src.step(), values, dst.data(), dst.step(), fullHd, code);
    });
  });
}

}  // namespace

void addCases() {
  // The only case here with a budget.
  addImagesCase("zubiCompare_8u_C1R, greater", 1.2, 1, zubiCompare_8u_C1R, zubCmpGreater);
  addImagesCase("zubiCompare_16u_C4R, less or equal", noBudget, 4, zubiCompare_16u_C4R,
                zubCmpLessEq);
  addImagesCase("zubiCompare_32f_C1R, less", noBudget, 1, zubiCompare_32f_C1R, zubCmpLess);
  addConstantCase("zubiCompareC_8u_C3R, greater", 3, zubiCompareC_8u_C3R, zubCmpGreater);
  addConstantCase("zubiCompareC_32f_C3R, equal", 3, zubiCompareC_32f_C3R, zubCmpEq);
  addConstantCase("zubiCompareC_16s_AC4R, greater or equal", 4, zubiCompareC_16s_AC4R,
                  zubCmpGreaterEq);
}

}  // namespace zub::bench
