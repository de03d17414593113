/*
 * Registers benchmarks for the Wiener filter and for decimation along columns and rows. These
 * functions take no border mode, so their source is a region set inside a larger photograph, with
 * real pixels around it. The region pointer is used with the step of the enclosing frame.
 */
#include "support/harness.hpp"
#include "zubip/decimate.h"
#include "zubip/wiener.h"

namespace zub::bench {
namespace {

/// A full-HD region inside a photograph with `margin` pixels on every side.
template <class T>
struct Framed {
  explicit Framed(int channels, int margin)
      : margin(margin),
        channels(channels),
        frame(photograph<T>(channels, {fullHd.width + 2 * margin, fullHd.height + 2 * margin})) {}

  // Skips margin rows down and margin pixels right, counted in elements. The pointer refers to
  // frame and must not outlive it.
  const T* region() const { return frame.row(margin) + margin * channels; }

  int margin, channels;
  Frame<T> frame;
};

void addWiener() {
  addCase("zubiFilterWiener_8u_C1R, mask 5x5, anchor (2, 2), noise 0.002", 71,
          [](const Measure& measure) {
            // A 5x5 mask anchored at (2, 2) reaches two pixels to every side, exactly the margin
            // given. A wider mask needs a wider margin.
            const Framed<u8> src(1, 2);
            const Frame<u8> dst(1);
            int size = 0;
            zubiFilterWienerGetBufferSize(fullHd, {5, 5}, 1, &size);
            const Block buffer(size);
            measure([&] {
              // The noise is passed by address, so it is set anew inside the lambda and every run
              // starts from 0.002.
              float noise = 0.002f;
              return zubiFilterWiener_8u_C1R(src.region(), src.frame.step(), dst.data(), dst.step(),
                                             fullHd, {5, 5}, {2, 2}, &noise, buffer.data());
            });
          });
}

using Decimate = ZubResult (*)(const u8*, int, ZubRoiSize, u8*, int, ZubFraction);

void addDecimate(const std::string& name, Decimate f, double budget) {
  addCase(name + ", fraction 1/2", budget, [=](const Measure& measure) {
    const Framed<u8> src(1, 4);
    const Frame<u8> dst(1);
    measure([&] {
      return f(src.region(), src.frame.step(), fullHd, dst.data(), dst.step(), zubFraction1_2);
    });
  });
}

}  // namespace

void addCases() {
  addWiener();
  addDecimate("zubiDecimateFilterColumn_8u_C1R", zubiDecimateFilterColumn_8u_C1R, 10);
  addDecimate("zubiDecimateFilterRow_8u_C1R", zubiDecimateFilterRow_8u_C1R, 15);
}

}  // namespace zub::bench
