#include <cmath>
#include <vector>

#include "support/harness.hpp"
#include "zubip/lut.h"

namespace zub::bench {

void addCases() {
  addCase("zubiLUT_8u_C1R, nearest, 257 levels of a gamma curve", 9.2, [](const Measure& measure) {
    std::vector<s32> levels, values;
    for (int i = 0; i <= 256; ++i) {
      levels.push_back(i);
      values.push_back(int(std::lround(255 * std::pow(i / 255.0, 1 / 2.2))));
    }
    const s32 *l[1] = {levels.data()}, *v[1] = {values.data()};
    const int counts[1] = {257};
    int size = 0;
    zubiLUT_GetSize(zubInterpNearest, zubType8u, zubChannelsC1, fullHd, counts, &size);
    const Block spec(size);
    auto* record = reinterpret_cast<ZubLutSpec*>(spec.data());
    zubiLUT_Init_8u(zubInterpNearest, zubChannelsC1, fullHd, v, l, counts, record);
    const auto src = photograph<u8>(1);
    const Frame<u8> dst(1);
    measure([&] {
      return zubiLUT_8u_C1R(src.data(), src.step(), dst.data(), dst.step(), fullHd, record);
    });
  });
  addCase(
      "zubiLUT_32f_C1R, linear, 65 levels of a gamma curve", noBudget, [](const Measure& measure) {
        std::vector<f32> levels, values;
        for (int i = 0; i <= 64; ++i) {
          levels.push_back(f32(i * 4));
          values.push_back(f32(255 * std::pow(i / 64.0, 1 / 2.2)));
        }
        const f32 *l[1] = {levels.data()}, *v[1] = {values.data()};
        const int counts[1] = {65};
        int size = 0;
        zubiLUT_GetSize(zubInterpLinear, zubType32f, zubChannelsC1, fullHd, counts, &size);
        const Block spec(size);
        auto* record = reinterpret_cast<ZubLutSpec*>(spec.data());
        zubiLUT_Init_32f(zubInterpLinear, zubChannelsC1, fullHd, v, l, counts, record);
        const auto src = photograph<f32>(1);
        const Frame<f32> dst(1);
        measure([&] {
          return zubiLUT_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), fullHd, record);
        });
      });
}

}  // namespace zub::bench
