/*
 * Registers box filter and window sum benchmarks on full-HD photographs. A single template takes
 * the library function, deduces source and destination types from it, and handles titles, buffers
 * and the measured call. Channel count is passed by hand and must agree with the function.
 */
#include "support/harness.hpp"
#include "zubip/box.h"

namespace zub::bench {
namespace {

// Out is separate from T because the window sum reads u8 and writes s32. A 7x7 window can total 49
// * 255 = 12495, far above the u8 range.
template <class T, class Out>
using Bordered = ZubResult (*)(const T*, int, Out*, int, ZubRoiSize, ZubRoiSize, ZubBorderType,
                               const T*, u8*);

template <class T, class Out>
void addBordered(const std::string& name, Bordered<T, Out> filter, int channels, int side,
                 double budget) {
  const std::string mask = std::to_string(side) + "x" + std::to_string(side);
  addCase(name + ", mask " + mask + ", replicate", budget, [=](const Measure& measure) {
    const auto src = photograph<T>(channels);
    const Frame<Out> dst(channels);
    int size = 0;
    // This query also sizes the buffer for zubiSumWindow_8u32s_C1R, which is registered through
    // the same template. It is told the source type only.
    zubiFilterBoxBorderGetBufferSize(fullHd, {side, side}, dataTypeOf<T>, channels, &size);
    const Block buffer(size);
    measure([&] {
      return filter(src.data(), src.step(), dst.data(), dst.step(), fullHd, {side, side},
                    zubBorderReplicate, nullptr, buffer.data());
    });
  });
}

}  // namespace

void addCases() {
  addBordered("zubiFilterBoxBorder_8u_C1R", zubiFilterBoxBorder_8u_C1R, 1, 3, 5);
  addBordered("zubiFilterBoxBorder_8u_C1R", zubiFilterBoxBorder_8u_C1R, 1, 5, 7);
  addBordered("zubiFilterBoxBorder_8u_C1R", zubiFilterBoxBorder_8u_C1R, 1, 15, 10);
  addBordered("zubiFilterBoxBorder_8u_C3R", zubiFilterBoxBorder_8u_C3R, 3, 5, 22);
  addBordered("zubiFilterBoxBorder_16u_C1R", zubiFilterBoxBorder_16u_C1R, 1, 5, 15);
  addBordered("zubiFilterBoxBorder_32f_C1R", zubiFilterBoxBorder_32f_C1R, 1, 5, 16);
  addBordered("zubiFilterBoxBorder_32f_C3R", zubiFilterBoxBorder_32f_C3R, 3, 9, 60);
  addBordered("zubiSumWindow_8u32s_C1R", zubiSumWindow_8u32s_C1R, 1, 7, 9);
}

}  // namespace zub::bench
