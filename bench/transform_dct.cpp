/*
 * Registers DCT cases of two kinds: 8x8 blocks taken one after another from a frame, and whole
 * images. Each case allocates and prepares its data inside the registered callback but before
 * `measure`, so that the timed lambda holds the transform calls alone. The image cases first query
 * sizes, then allocate, then initialise the spec that the transform reads.
 */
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
      // A frame gives 2073600 / 64 = 32400 blocks. Block i is the 64 consecutive elements from 64
      // * i, not an 8x8 square of the picture.
      for (int i = 0; i < blocksInFrame; ++i)
        zubiDCT8x8Fwd_32f_C1(src.data() + 64 * i, dst.data() + 64 * i);
      return zubOk;
    });
  });
  addCase("zubiDCT8x8Inv_16s_C1", 26, [](const Measure& measure) {
    const auto samples = photograph<s16>(1);
    Frame<s16> src(1);
    // The forward transform runs untimed, to give the inverse real coefficients as input.
    for (int i = 0; i < blocksInFrame; ++i) {
      zubiDCT8x8Fwd_16s_C1(samples.data() + 64 * i, src.data() + 64 * i);
    }
    const Frame<s16> dst(1);
    measure([&] {
      for (int i = 0; i < blocksInFrame; ++i)
        zubiDCT8x8Inv_16s_C1(src.data() + 64 * i, dst.data() + 64 * i);
      return zubOk;
    });
  });
}

void addImageCase(const char* name, double budget, ZubRoiSize size, bool inverse) {
  addCase(name, budget, [=](const Measure& measure) {
    int specSize, initSize, bufSize;
    (inverse ? zubiDCTInvGetSize_32f : zubiDCTFwdGetSize_32f)(size, &specSize, &initSize, &bufSize);
    const Block spec(specSize), init(initSize), buffer(bufSize);
    auto* const record = spec.as<ZubDCT2DSpec>();
    (inverse ? zubiDCTInvInit_32f : zubiDCTFwdInit_32f)(record, size, init.data());
    const auto src = photograph<f32>(1, size);
    const Frame<f32> dst(1, size);
    // `inverse` selects the size query, the initialiser and the transform alike, because the spec
    // has to come from the same direction as the call that uses it.
    const auto call = inverse ? zubiDCTInv_32f_C1R : zubiDCTFwd_32f_C1R;
    measure([&] {
      return call(src.data(), src.step(), dst.data(), dst.step(), record, buffer.data());
    });
  });
}

}  // namespace

void addCases() {
  addBlockCases();
  addImageCase("zubiDCTFwd_32f_C1R 512x512", 22, {512, 512}, false);
  addImageCase("zubiDCTInv_32f_C1R 512x512", 28, {512, 512}, true);
  addImageCase("zubiDCTFwd_32f_C1R 1920x1080", 530, fullHd, false);
}

}  // namespace zub::bench
