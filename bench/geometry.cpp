/*
 * Registers benchmarks for mirroring, transposing and swapping channels. All of them run through
 * addMove, which creates a source and a destination of separately given sizes and measures one
 * call. Transposes reach it through a wrapper that swaps width and height for the destination.
 */
#include "zubip/geometry.h"
#include "support/harness.hpp"

namespace zub::bench {
namespace {

constexpr ZubRoiSize small = {320, 240};
// At namespace scope because the case lambda keeps only a pointer to it, so it has to outlive
// addCases.
constexpr int reversedOrder[] = {2, 1, 0};

constexpr ZubRoiSize uprightOf(ZubRoiSize size) { return {size.height, size.width}; }

// The function is told srcSize only, and dstSize merely shapes the destination frame, so a wrong
// dstSize would go unnoticed here. Extra arguments follow the size in the call.
template <class T, class Function, class... Extra>
void addMove(const std::string& name, double budget, int channels, ZubRoiSize srcSize,
             ZubRoiSize dstSize, Function function, Extra... extra) {
  addCase(name, budget, [=](const Measure& measure) {
    const auto src = photograph<T>(channels, srcSize), dst = Frame<T>(channels, dstSize);
    measure([&] {
      return function(src.data(), src.step(), dst.data(), dst.step(), srcSize, extra...);
    });
  });
}

template <class T, class Function>
void addTranspose(const std::string& name, double budget, int channels, ZubRoiSize size,
                  Function function) {
  // A 320x240 source gets a 240x320 destination.
  addMove<T>(name, budget, channels, size, uprightOf(size), function);
}

}  // namespace

void addCases() {
  addMove<u8>("zubiMirror_8u_C1R, axis 1", 0.9, 1, fullHd, fullHd, zubiMirror_8u_C1R,
              zubAxisVertical);
  addMove<u8>("zubiMirror_8u_C3R, axis 1", 2.9, 3, fullHd, fullHd, zubiMirror_8u_C3R,
              zubAxisVertical);
  addTranspose<u8>("zubiTranspose_8u_C1R", 3.1, 1, fullHd, zubiTranspose_8u_C1R);
  addTranspose<u8>("zubiTranspose_8u_C3R", 6, 3, fullHd, zubiTranspose_8u_C3R);
  addTranspose<u16>("zubiTranspose_16u_C1R", noBudget, 1, fullHd, zubiTranspose_16u_C1R);
  addTranspose<u16>("zubiTranspose_16u_C3R", 11, 3, fullHd, zubiTranspose_16u_C3R);
  addTranspose<f32>("zubiTranspose_32f_C1R", 10, 1, fullHd, zubiTranspose_32f_C1R);
  addTranspose<f32>("zubiTranspose_32f_C3R", 27, 3, fullHd, zubiTranspose_32f_C3R);
  addTranspose<f32>("zubiTranspose_32f_C3R 320x240", 0.45, 3, small, zubiTranspose_32f_C3R);
  addMove<u8>("zubiSwapChannels_8u_C3R, order {2, 1, 0}", 3.7, 3, fullHd, fullHd,
              zubiSwapChannels_8u_C3R, reversedOrder);
}

}  // namespace zub::bench
