/*
 * Times the super-sampling resize from 1920x1080 to smaller sizes. addSuper() sizes and fills the
 * record, asks for the work buffer with that record, and times the resize alone. The functions
 * take no border arguments, so the call is shorter than in the other resize cases.
 */
#include "support/harness.hpp"
#include "zubip/resize.h"

namespace zub::bench {
namespace {

template <class T>
void addSuper(const std::string& name, double budget,
              ZubResult (*resize)(const T*, int, T*, int, ZubRoiPoint, ZubRoiSize,
                                  const ZubResizeSpec*, uint8_t*),
              int channels, ZubRoiSize dstSize) {
  addCase(name, budget, [=](const Measure& measure) {
    int specSize = 0, initSize = 0, bufferSize = 0;
    // The query reports an init size as well, but the super init takes no buffer, so no block is
    // made for it.
    zubiResizeGetSize_8u(fullHd, dstSize, zubInterpSuper, 0, &specSize, &initSize);
    const Block record(specSize);
    auto* const spec = record.as<ZubResizeSpec>();
    zubiResizeSuperInit_8u(fullHd, dstSize, spec);
    // Must follow the init, because it reads the record. The channel count enters here and not
    // before.
    zubiResizeGetBufferSize_8u(spec, dstSize, channels, &bufferSize);
    const Block buffer(bufferSize);
    const auto src = photograph<T>(channels, fullHd), dst = Frame<T>(channels, dstSize);
    measure([&] {
      return resize(src.data(), src.step(), dst.data(), dst.step(), {0, 0}, dstSize, spec,
                    buffer.data());
    });
  });
}

}  // namespace

// The sizes mix whole and fractional reductions. 960x540, 640x360 and 480x270 divide both axes by
// 2, 3 and 4. 1280x720 divides them by 1.5, so three source pixels meet two destination pixels,
// and 1366x768 divides them by about 1.406.
void addCases() {
  addSuper("zubiResizeSuper_8u_C1R, to 960x540", 0.7, zubiResizeSuper_8u_C1R, 1, {960, 540});
  addSuper("zubiResizeSuper_8u_C3R, to 960x540", 4.8, zubiResizeSuper_8u_C3R, 3, {960, 540});
  addSuper("zubiResizeSuper_8u_C4R, to 480x270", 3.2, zubiResizeSuper_8u_C4R, 4, {480, 270});
  addSuper("zubiResizeSuper_8u_C3R, to 1280x720", 45, zubiResizeSuper_8u_C3R, 3, {1280, 720});
  addSuper("zubiResizeSuper_8u_C1R, to 1366x768", 40, zubiResizeSuper_8u_C1R, 1, {1366, 768});
  addSuper("zubiResizeSuper_32f_C1R, to 640x360", 8.3, zubiResizeSuper_32f_C1R, 1, {640, 360});
  // Siblings of the cases above, without budgets of their own.
  addSuper("zubiResizeSuper_16u_C3R, to 1280x720", noBudget, zubiResizeSuper_16u_C3R, 3,
           {1280, 720});
  addSuper("zubiResizeSuper_32f_C3R, to 1280x720", noBudget, zubiResizeSuper_32f_C3R, 3,
           {1280, 720});
  addSuper("zubiResizeSuper_32f_C4R, to 480x270", noBudget, zubiResizeSuper_32f_C4R, 4, {480, 270});
  addSuper("zubiResizeSuper_16s_C1R, to 1366x768", noBudget, zubiResizeSuper_16s_C1R, 1,
           {1366, 768});
  addSuper("zubiResizeSuper_8u_C4R, to 1280x720", noBudget, zubiResizeSuper_8u_C4R, 4, {1280, 720});
}

}  // namespace zub::bench
