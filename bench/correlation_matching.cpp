/*
 * Registers template matching benchmarks: normalised cross-correlation, squared distance and sum
 * of absolute differences. The template is cut from the searched photograph itself, so an exact
 * match exists in the image. The first three cases follow the order of size query, buffer
 * allocation and measured call, while the last one passes no buffer.
 */
#include <vector>

#include "support/harness.hpp"
#include "zubip/matching.h"

namespace {

using namespace zub;
using namespace zub::bench;

// Copies a square patch whose top left corner is at column 900, row 500. The indexing assumes one
// channel and nothing checks bounds, so src must be at least 900 + side wide and 500 + side high.
// The 100x100 template ends at column 999, row 599, well inside full HD.
template <class T>
Frame<T> templateOf(const Frame<T>& src, int side) {
  Frame<T> tpl(1, {side, side});
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      advanceBytes(tpl.data(), y * tpl.step())[x] =
          advanceBytes(src.data(), (500 + y) * src.step())[900 + x];
  return tpl;
}

}  // namespace

void zub::bench::addCases() {
  addCase("zubiCrossCorrNorm_8u32f_C1R 32x32 coefficient", 460, [](const Measure& measure) {
    const auto src = photograph<u8>(1), tpl = templateOf(src, 32);
    const auto dst = Frame<f32>(1);
    // One constant feeds both the size query and the measured call, so the buffer is sized for the
    // mode that runs.
    const ZubAlgType algType = 0x10200;
    int size = 0;
    zubiCrossCorrNormGetBufferSize(fullHd, {32, 32}, algType, &size);
    std::vector<u8> buffer(size);
    measure([&] {
      return zubiCrossCorrNorm_8u32f_C1R(src.data(), src.step(), fullHd, tpl.data(), tpl.step(),
                                         {32, 32}, dst.data(), dst.step(), algType, buffer.data());
    });
  });
  addCase("zubiCrossCorrNorm_32f_C1R 100x100 plain", 650, [](const Measure& measure) {
    const auto src = photograph<f32>(1), tpl = templateOf(src, 100);
    const auto dst = Frame<f32>(1);
    const ZubAlgType algType = 0x10100;
    int size = 0;
    zubiCrossCorrNormGetBufferSize(fullHd, {100, 100}, algType, &size);
    std::vector<u8> buffer(size);
    measure([&] {
      return zubiCrossCorrNorm_32f_C1R(src.data(), src.step(), fullHd, tpl.data(), tpl.step(),
                                       {100, 100}, dst.data(), dst.step(), algType, buffer.data());
    });
  });
  addCase("zubiSqrDistanceNorm_8u32f_C1R 16x16", 360, [](const Measure& measure) {
    const auto src = photograph<u8>(1), tpl = templateOf(src, 16);
    const auto dst = Frame<f32>(1);
    const ZubAlgType algType = 0x10000;
    int size = 0;
    zubiSqrDistanceNormGetBufferSize(fullHd, {16, 16}, algType, &size);
    std::vector<u8> buffer(size);
    measure([&] {
      return zubiSqrDistanceNorm_8u32f_C1R(src.data(), src.step(), fullHd, tpl.data(), tpl.step(),
                                           {16, 16}, dst.data(), dst.step(), algType,
                                           buffer.data());
    });
  });
  addCase("zubiSAD_8u32s_C1RSfs 16x16", 220, [](const Measure& measure) {
    const auto src = photograph<u8>(1), tpl = templateOf(src, 16);
    // A 16x16 sum of 8-bit differences can reach 256 * 255 = 65280, which is beyond s16 but fits
    // s32 without scaling.
    const auto dst = Frame<s32>(1);
    measure([&] {
      // The last argument is a null buffer, which is why no size query comes first.
      return zubiSAD_8u32s_C1RSfs(src.data(), src.step(), fullHd, tpl.data(), tpl.step(), {16, 16},
                                  dst.data(), dst.step(), 0x10000, 0, nullptr);
    });
  });
}
