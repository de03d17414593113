/*
 * Describes timed cases for alpha compositing, alpha premultiplication and colour-key compositing
 * of 8-bit images of size fullHd. addCases hands addCase a name, a budget and a callback for each
 * case; the callback makes its images and then passes measure a function that holds the library
 * call alone. Making the images thus stays outside the measured function.
 */
#include "zubip/alpha.h"

#include "support/harness.hpp"

namespace zub::bench {
namespace {

// The type of the one-channel export serves the three-channel one too, as their signatures agree;
// a parameter of function type becomes a pointer. The images are made from channels, so it must
// match the layout of composite.
void addConstantCase(const char* name, double budget, int channels,
                     decltype(zubiAlphaCompC_8u_C1R) composite, u8 alpha2, ZubAlphaType type) {
  addCase(name, budget, [=](const Measure& measure) {
    const auto a = photograph<u8>(channels), b = photograph<u8>(channels, fullHd, 1);
    const Frame<u8> dst(channels);
    measure([&] {
      return composite(a.data(), a.step(), 77, b.data(), b.step(), alpha2, dst.data(), dst.step(),
                       fullHd, type);
    });
  });
}

}  // namespace

void addCases() {
  addCase("zubiAlphaComp_8u_AC4IR, premultiplied over", 7.8, [](const Measure& measure) {
    // b is source and destination at once, so a repeated call composites over the result of the
    // call before.
    const auto a = photograph<u8>(4), b = photograph<u8>(4, fullHd, 1);
    measure([&] {
      return zubiAlphaComp_8u_AC4IR(a.data(), a.step(), b.data(), b.step(), fullHd,
                                    zubAlphaOverPremul);
    });
  });

  addConstantCase("zubiAlphaCompC_8u_C3R, over, alphas 77 and 255", 5.5, 3, zubiAlphaCompC_8u_C3R,
                  255, zubAlphaOver);
  addConstantCase("zubiAlphaCompC_8u_C1R, plus, alphas 77 and 210", 4, 1, zubiAlphaCompC_8u_C1R,
                  210, zubAlphaPlus);

  addCase("zubiAlphaPremul_8u_AC4R", 6.8, [](const Measure& measure) {
    const auto src = photograph<u8>(4), dst = Frame<u8>(4);
    measure([&] {
      return zubiAlphaPremul_8u_AC4R(src.data(), src.step(), dst.data(), dst.step(), fullHd);
    });
  });

  addCase("zubiAlphaPremulC_8u_C4R, alpha 77", 5.3, [](const Measure& measure) {
    const auto src = photograph<u8>(4), dst = Frame<u8>(4);
    measure([&] {
      return zubiAlphaPremulC_8u_C4R(src.data(), src.step(), 77, dst.data(), dst.step(), fullHd);
    });
  });

  addCase("zubiCompColorKey_8u_C3R, black key", 9, [](const Measure& measure) {
    const auto a = photograph<u8>(3), b = photograph<u8>(3, fullHd, 1), dst = Frame<u8>(3);
    const u8 black[3] = {};
    measure([&] {
      return zubiCompColorKey_8u_C3R(a.data(), a.step(), b.data(), b.step(), dst.data(), dst.step(),
                                     fullHd, black);
    });
  });
}

}  // namespace zub::bench
