/*
 * Registers bilateral filter benchmarks on full-HD photographs for 8-bit and float pixels. One
 * template serves all of them, since the filters share a signature whatever the channel count. The
 * case body queries both sizes, allocates, initialises the spec and then measures the filter,
 * which depends on that order.
 */
#include "support/harness.hpp"
#include "zubip/bilateral.h"

namespace zub::bench {
namespace {

template <class T>
using Disc = ZubResult (*)(const T*, int, T*, int, ZubRoiSize, ZubBorderType, const T*,
                           const ZubFilterBilateralBorderSpec*, u8*);

template <class T>
void addDisc(const std::string& name, Disc<T> filter, int channels, int radius, double budget) {
  addCase(name + ", values 0..255, radius " + std::to_string(radius) +
              ", valSquareSigma 900, posSquareSigma 4, replicate",
          budget, [=](const Measure& measure) {
            const auto src = photograph<T>(channels);
            const Frame<T> dst(channels);
            // Every non-float T maps to the 8-bit type, so a filter on another integer pixel type
            // would need a further branch here.
            const ZubDataType type = isFloat<T> ? zubType32f : zubType8u;
            int specSize = 0, bufferSize = 0;
            zubiFilterBilateralBorderGetBufferSize(zubFilterBilateralGauss, fullHd, radius, type,
                                                   channels, zubNormL1, &specSize, &bufferSize);
            const Block spec(specSize), buffer(bufferSize);
            auto* record = spec.as<ZubFilterBilateralBorderSpec>();
            // Image size, radius, type, channels and norm repeat the size query and must stay
            // equal to it. The sigmas are passed squared: 900 stands for 30 in pixel value and 4
            // for 2 pixels in distance.
            zubiFilterBilateralBorderInit(zubFilterBilateralGauss, fullHd, radius, type, channels,
                                          zubNormL1, 900, 4, record);
            measure([&] {
              return filter(src.data(), src.step(), dst.data(), dst.step(), fullHd,
                            zubBorderReplicate, nullptr, record, buffer.data());
            });
          });
}

}  // namespace

void addCases() {
  addDisc("zubiFilterBilateralBorder_8u_C1R", zubiFilterBilateralBorder_8u_C1R, 1, 2, 210);
  addDisc("zubiFilterBilateralBorder_8u_C3R", zubiFilterBilateralBorder_8u_C3R, 3, 2, 300);
  addDisc("zubiFilterBilateralBorder_8u_C1R", zubiFilterBilateralBorder_8u_C1R, 1, 4, 610);
  addDisc("zubiFilterBilateralBorder_32f_C1R", zubiFilterBilateralBorder_32f_C1R, 1, 2, 350);
}

}  // namespace zub::bench
