#include "zubip/geometry.h"
#include "support/harness.hpp"

namespace zub::bench {
namespace {

constexpr ZubRoiSize upright = {fullHd.height, fullHd.width};
constexpr int reversedOrder[] = {2, 1, 0};

template <class T, class Function, class... Extra>
void addMove(const std::string& name, double budget, int channels, ZubRoiSize dstSize,
             Function function, Extra... extra) {
  addCase(name, budget, [=](const Measure& measure) {
    const auto src = photograph<T>(channels), dst = Frame<T>(channels, dstSize);
    measure(
        [&] { return function(src.data(), src.step(), dst.data(), dst.step(), fullHd, extra...); });
  });
}

}  // namespace

void addCases() {
  addMove<u8>("zubiMirror_8u_C1R, axis 1", 0.9, 1, fullHd, zubiMirror_8u_C1R, zubAxisVertical);
  addMove<u8>("zubiMirror_8u_C3R, axis 1", 2.9, 3, fullHd, zubiMirror_8u_C3R, zubAxisVertical);
  addMove<u8>("zubiTranspose_8u_C1R", 3.1, 1, upright, zubiTranspose_8u_C1R);
  addMove<u8>("zubiTranspose_8u_C3R", noBudget, 3, upright, zubiTranspose_8u_C3R);
  addMove<u16>("zubiTranspose_16u_C1R", noBudget, 1, upright, zubiTranspose_16u_C1R);
  addMove<f32>("zubiTranspose_32f_C1R", 10, 1, upright, zubiTranspose_32f_C1R);
  addMove<u8>("zubiSwapChannels_8u_C3R, order {2, 1, 0}", 3.7, 3, fullHd, zubiSwapChannels_8u_C3R,
              reversedOrder);
}

}  // namespace zub::bench
