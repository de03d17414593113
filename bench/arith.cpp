#include "support/harness.hpp"
#include "zubip/add.h"

namespace zub::bench {
namespace {

/// A case of the shape (src1, src2, dst, size, rest...), on two photographs.
template <class T, class... Rest>
void addBinaryCase(const char* name, double budget, int channels,
                   ZubResult (*function)(const T*, int, const T*, int, T*, int, ZubRoiSize,
                                         Rest...),
                   Rest... rest) {
  addCase(name, budget, [=](const Measure& measure) {
    const auto a = photograph<T>(channels), b = photograph<T>(channels, fullHd, 1);
    const Frame<T> dst(channels);
    measure([&] {
      return function(a.data(), a.step(), b.data(), b.step(), dst.data(), dst.step(), fullHd,
                      rest...);
    });
  });
}

}  // namespace

void addCases() {
  addBinaryCase("zubiAdd_8u_C1RSfs, scale factor 0", 1.2, 1, zubiAdd_8u_C1RSfs, 0);
  addBinaryCase("zubiAdd_32f_C1R", 4.9, 1, zubiAdd_32f_C1R);

  addCase("zubiAddC_8u_C3RSfs, scale factor 0", 2.6, [](const Measure& measure) {
    const auto src = photograph<u8>(3), dst = Frame<u8>(3);
    const u8 value[] = {10, 20, 30};
    measure([&] {
      return zubiAddC_8u_C3RSfs(src.data(), src.step(), value, dst.data(), dst.step(), fullHd, 0);
    });
  });
}

}  // namespace zub::bench
