#include "support/harness.hpp"
#include "zubip/dct.h"

namespace zub::bench {
namespace {

/// A frame as consecutive blocks of 64 elements.
constexpr int blocksInFrame = 1920 * 1080 / 64;

void addBlockCases() {
  addCase("zubiDCT8x8Fwd_32f_C1", 25, [](const Measure& measure) {
    const auto src = photograph<f32>(1), dst = Frame<f32>(1);
    measure([&] {
      for (int i = 0; i < blocksInFrame; ++i) zubiDCT8x8Fwd_32f_C1(src.data() + 64 * i, dst.data() + 64 * i);
      return zubOk;
    });
  });
  addCase("zubiDCT8x8Inv_16s_C1", 26, [](const Measure& measure) {
    const auto samples = photograph<s16>(1);
    Frame<s16> src(1);
    for (int i = 0; i < blocksInFrame; ++i) {
      zubiDCT8x8Fwd_16s_C1(samples.data() + 64 * i, src.data() + 64 * i);
    }
    const Frame<s16> dst(1);
    measure([&] {
      for (int i = 0; i < blocksInFrame; ++i) zubiDCT8x8Inv_16s_C1(src.data() + 64 * i, dst.data() + 64 * i);
      return zubOk;
    });
  });
}

}  // namespace

void addCases() { addBlockCases(); }

}  // namespace zub::bench
