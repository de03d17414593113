/*
 * Describes timed cases for sums, differences, products, quotients, elementary functions and dot
 * products. Helper functions, one for each shape of signature, take an export as a function
 * pointer and wrap it in a callback that makes the images and then measures the call. addCases
 * names the exports and gives their budgets and trailing arguments. The compiler checks the
 * pointer against the shape, so an export given to the wrong helper does not compile.
 */
#include "support/harness.hpp"
#include "zubip/add.h"
#include "zubip/div.h"
#include "zubip/dot.h"
#include "zubip/elementary.h"
#include "zubip/mul.h"
#include "zubip/sub.h"

namespace zub::bench {
namespace {

/// A case of the shape (src, dst, size, rest...), on a photograph.
template <class T, class... Rest>
void addUnaryCase(const char* name, double budget,
                  ZubResult (*function)(const T*, int, T*, int, ZubRoiSize, Rest...),
                  Rest... rest) {
  // rest is captured by value and expanded again after fullHd. Rest is deduced both from the
  // function pointer and from the trailing arguments, and the two must agree: zubiSqrt_8u_C1RSfs
  // with -4 gives one int, zubiSqrt_32f_C1R gives an empty pack.
  addCase(name, budget, [=](const Measure& measure) {
    const auto src = photograph<T>(1), dst = Frame<T>(1);
    measure(
        [&] { return function(src.data(), src.step(), dst.data(), dst.step(), fullHd, rest...); });
  });
}

/// A case of the shape (src1, src2, dst, size, rest...), on two photographs.
template <class T, class... Rest>
void addBinaryCase(const char* name, double budget, int channels,
                   ZubResult (*function)(const T*, int, const T*, int, T*, int, ZubRoiSize,
                                         Rest...),
                   Rest... rest) {
  addCase(name, budget, [=](const Measure& measure) {
    const auto a = photograph<T>(channels), b = photograph<T>(channels, fullHd, 1);
    // A Frame hands out a writable pointer even when it is const, which is why dst can be const
    // and still receive the result.
    const Frame<T> dst(channels);
    measure([&] {
      return function(a.data(), a.step(), b.data(), b.step(), dst.data(), dst.step(), fullHd,
                      rest...);
    });
  });
}

/// An 8u C3 photograph and a constant, at scale factor 0.
void addConstantCase(const char* name, double budget, decltype(zubiAddC_8u_C3RSfs)* function) {
  // The parameter type comes from zubiAddC_8u_C3RSfs, so an export passed here must have exactly
  // that signature, as zubiSubC_8u_C3RSfs has.
  addCase(name, budget, [=](const Measure& measure) {
    const auto src = photograph<u8>(3), dst = Frame<u8>(3);
    const u8 value[] = {10, 20, 30};
    measure(
        [&] { return function(src.data(), src.step(), value, dst.data(), dst.step(), fullHd, 0); });
  });
}

template <class T>
void addDotCase(const char* name, int channels,
                ZubResult (*function)(const T*, int, const T*, int, ZubRoiSize, f64*)) {
  addCase(name, noBudget, [=](const Measure& measure) {
    const auto a = photograph<T>(channels), b = photograph<T>(channels, fullHd, 1);
    // Room for four channels; the exports timed below use three and one.
    f64 sums[4];
    measure([&] { return function(a.data(), a.step(), b.data(), b.step(), fullHd, sums); });
  });
}

}  // namespace

void addCases() {
  addBinaryCase("zubiAdd_8u_C1RSfs, scale factor 0", 1.2, 1, zubiAdd_8u_C1RSfs, 0);
  addBinaryCase("zubiAdd_32f_C1R", 4.9, 1, zubiAdd_32f_C1R);
  addConstantCase("zubiAddC_8u_C3RSfs, scale factor 0", 2.6, zubiAddC_8u_C3RSfs);

  addBinaryCase("zubiSub_8u_C1RSfs, scale factor 0", 1.2, 1, zubiSub_8u_C1RSfs, 0);
  addConstantCase("zubiSubC_8u_C3RSfs, scale factor 0", 2.6, zubiSubC_8u_C3RSfs);

  addBinaryCase("zubiMul_8u_C1RSfs, scale factor 8", 3, 1, zubiMul_8u_C1RSfs, 8);
  addBinaryCase("zubiMul_16s_C1RSfs, scale factor 8", noBudget, 1, zubiMul_16s_C1RSfs, 8);
  addBinaryCase("zubiMulScale_8u_C4R", 9.7, 4, zubiMulScale_8u_C4R);

  addBinaryCase("zubiDiv_8u_C1RSfs, scale factor -4", 6.4, 1, zubiDiv_8u_C1RSfs, -4);
  addBinaryCase("zubiDiv_16s_C1RSfs, scale factor -4", noBudget, 1, zubiDiv_16s_C1RSfs, -4);
  addBinaryCase("zubiDiv_32f_C1R", 5.6, 1, zubiDiv_32f_C1R);

  addUnaryCase("zubiSqrt_8u_C1RSfs, scale factor -4", noBudget, zubiSqrt_8u_C1RSfs, -4);
  addUnaryCase("zubiSqrt_32f_C1R", 12, zubiSqrt_32f_C1R);
  addUnaryCase("zubiExp_16u_C1RSfs, scale factor 0", noBudget, zubiExp_16u_C1RSfs, 0);
  addUnaryCase("zubiLn_8u_C1RSfs, scale factor 0", noBudget, zubiLn_8u_C1RSfs, 0);
  addUnaryCase("zubiLn_8u_C1RSfs, scale factor -5", noBudget, zubiLn_8u_C1RSfs, -5);
  addUnaryCase("zubiLn_32f_C1R", 29, zubiLn_32f_C1R);

  addDotCase("zubiDotProd_8u64f_C3R", 3, zubiDotProd_8u64f_C3R);
  addDotCase("zubiDotProd_32f64f_C1R", 1, zubiDotProd_32f64f_C1R);
}

}  // namespace zub::bench
