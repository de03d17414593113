/*
 * Describes timed cases for copies that put a border round a fullHd image, made by one template
 * that allocates the larger destination and forwards whatever arguments follow the margins.
 */
#include "zubip/border.h"
#include "support/harness.hpp"

namespace zub::bench {
namespace {

constexpr int margin = 16;
// A margin lies on both sides, so each dimension grows by 2 * 16 = 32 pixels.
constexpr ZubRoiSize bordered = {fullHd.width + 2 * margin, fullHd.height + 2 * margin};

template <class T, class Function, class... Value>
void addBorderCase(const std::string& name, double budget, int channels, Function function,
                   Value... value) {
  addCase(name + ", margins 16", budget, [=](const Measure& measure) {
    const auto src = photograph<T>(channels), dst = Frame<T>(channels, bordered);
    measure([&] {
      return function(src.data(), src.step(), fullHd, dst.data(), dst.step(), bordered, margin,
                      margin, value...);
    });
  });
}

}  // namespace

void addCases() {
  addBorderCase<u8>("zubiCopyReplicateBorder_8u_C1R", 0.9, 1, zubiCopyReplicateBorder_8u_C1R);
  addBorderCase<u8>("zubiCopyReplicateBorder_8u_AC4R", noBudget, 4,
                    zubiCopyReplicateBorder_8u_AC4R);
  addBorderCase<u8>("zubiCopyMirrorBorder_8u_C3R", 2.6, 3, zubiCopyMirrorBorder_8u_C3R);
  // The constant border is the one case here with a trailing value; for the others Value is an
  // empty pack.
  addBorderCase<f32>("zubiCopyConstBorder_32f_C1R", 3.7, 1, zubiCopyConstBorder_32f_C1R, 1.0f);
}

}  // namespace zub::bench
