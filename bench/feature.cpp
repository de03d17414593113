/*
 * Registers benchmarks for HOG descriptors and for a local binary pattern image. The HOG helper
 * works in stages: the config gives the spec size, the initialised spec gives the descriptor and
 * buffer sizes, and only then can the measured call run. The pattern case needs nothing but a
 * source and a destination.
 */
#include "zubip/feature.h"

#include "support/harness.hpp"

namespace zub::bench {
namespace {

/// One window that covers the whole image.
template <class Function, class Value>
void addHogCase(const char* name, double budget, Function hog, int channels, ZubRoiSize size,
                Value borderValue) {
  addCase(name, budget, [=](const Measure& measure) {
    // The last field is the window size, set to the image size.
    const ZubHOGConfig config = {0, 8, 16, 8, 9, 4, 0.2f, size};
    int specSize = 0, descriptorSize = 0, bufferSize = 0;
    zubiHOGGetSize(&config, &specSize);
    const Block record(specSize);
    ZubHOGSpec* const spec = record.as<ZubHOGSpec>();
    zubiHOGInit(&config, spec);
    // These two queries read the spec, so they must follow zubiHOGInit.
    zubiHOGGetDescriptorSize(spec, &descriptorSize);
    zubiHOGGetBufferSize(spec, size, &bufferSize);
    const Block descriptor(descriptorSize), buffer(bufferSize);
    const auto src = photograph<u8>(channels, size);
    measure([&] {
      return hog(src.data(), src.step(), size, nullptr, 1, descriptor.as<f32>(), spec,
                 zubBorderMirror, borderValue, buffer.data());
    });
  });
}

}  // namespace

void addCases() {
  // Static because the array decays to a pointer and the case lambda copies only that pointer,
  // which must stay valid after addCases returns.
  static const u8 black[3] = {};
  // The explicit u8 makes Value a pixel type, where a plain 0 would deduce int.
  addHogCase("zubiHOG_8u32f_C1R", 390, zubiHOG_8u32f_C1R, 1, fullHd, u8{0});
  addHogCase("zubiHOG_8u32f_C3R, 64x128", 2.2, zubiHOG_8u32f_C3R, 3, {64, 128}, black);

  addCase("zubiLBPImageMode3x3_8u_C1R", 7, [](const Measure& measure) {
    const auto src = photograph<u8>(1), dst = Frame<u8>(1);
    measure([&] {
      return zubiLBPImageMode3x3_8u_C1R(src.data(), src.step(), dst.data(), dst.step(), fullHd,
                                        zubLBPClockwise, zubBorderReplicate);
    });
  });
}

}  // namespace zub::bench
