/*
 * Registers the speed cases for table lookups on a 1920x1080 image. A case built on levels fills
 * its arrays, asks for the size of the lookup record, has the record initialised in a zeroed block
 * and makes its frames; the palette case needs no record. Only the lookup itself goes to
 * measure(), so the setup is not timed. measure() runs the call before it returns, which lets the
 * lambdas refer to locals.
 */
#include <cmath>
#include <vector>

#include "support/harness.hpp"
#include "zubip/lut.h"

namespace zub::bench {

void addCases() {
  addCase("zubiLUT_8u_C1R, nearest, 257 levels of a gamma curve", 9.2, [](const Measure& measure) {
    // The levels step by one from 0 to 256, so a byte has a level of its own value and the last
    // level lies above the largest byte.
    std::vector<s32> levels, values;
    for (int i = 0; i <= 256; ++i) {
      levels.push_back(i);
      // Level 64 gets about 136.03, stored as 136. Level 256 lies just past the end of the curve
      // and gives about 255.45, which still rounds to 255.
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
  addCase("zubiLUT_8u_C3R, nearest, 257 levels of a gamma curve", noBudget,
          [](const Measure& measure) {
            std::vector<s32> levels, values;
            for (int i = 0; i <= 256; ++i) {
              levels.push_back(i);
              values.push_back(int(std::lround(255 * std::pow(i / 255.0, 1 / 2.2))));
            }
            // The three channels share one curve, so the same two arrays are passed three times.
            const s32* l[3] = {levels.data(), levels.data(), levels.data()};
            const s32* v[3] = {values.data(), values.data(), values.data()};
            const int counts[3] = {257, 257, 257};
            int size = 0;
            zubiLUT_GetSize(zubInterpNearest, zubType8u, zubChannelsC3, fullHd, counts, &size);
            const Block spec(size);
            auto* record = reinterpret_cast<ZubLutSpec*>(spec.data());
            zubiLUT_Init_8u(zubInterpNearest, zubChannelsC3, fullHd, v, l, counts, record);
            const auto src = photograph<u8>(3);
            const Frame<u8> dst(3);
            measure([&] {
              return zubiLUT_8u_C3R(src.data(), src.step(), dst.data(), dst.step(), fullHd, record);
            });
          });
  addCase(
      "zubiLUT_16u_C1R, linear, 257 levels of a gamma curve", noBudget, [](const Measure& measure) {
        std::vector<s32> levels, values;
        for (int i = 0; i <= 256; ++i) {
          // The last level is 256 * 256 = 65536, one more than a u16 holds, hence the s32 arrays.
          levels.push_back(i * 256);
          // Dividing by the last index, 256, makes the curve end at exactly 65535.
          values.push_back(int(std::lround(65535 * std::pow(i / 256.0, 1 / 2.2))));
        }
        const s32 *l[1] = {levels.data()}, *v[1] = {values.data()};
        const int counts[1] = {257};
        int size = 0;
        zubiLUT_GetSize(zubInterpLinear, zubType16u, zubChannelsC1, fullHd, counts, &size);
        const Block spec(size);
        auto* record = reinterpret_cast<ZubLutSpec*>(spec.data());
        zubiLUT_Init_16u(zubInterpLinear, zubChannelsC1, fullHd, v, l, counts, record);
        const auto src = photograph<u16>(1);
        const Frame<u16> dst(1);
        measure([&] {
          return zubiLUT_16u_C1R(src.data(), src.step(), dst.data(), dst.step(), fullHd, record);
        });
      });
  addCase("zubiLUTPalette_8u_C3R, 8 bits", noBudget, [](const Measure& measure) {
    std::vector<u8> palette(256);
    // The palette inverts the image: 200 becomes 55. Its 256 entries cover the 2^8 values of an
    // 8-bit sample.
    for (int i = 0; i < 256; ++i) palette[i] = u8(255 - i);
    const u8* tables[3] = {palette.data(), palette.data(), palette.data()};
    const auto src = photograph<u8>(3);
    const Frame<u8> dst(3);
    measure([&] {
      return zubiLUTPalette_8u_C3R(src.data(), src.step(), dst.data(), dst.step(), fullHd, tables,
                                   8);
    });
  });
  addCase(
      "zubiLUT_32f_C1R, linear, 65 levels of a gamma curve", noBudget, [](const Measure& measure) {
        std::vector<f32> levels, values;
        for (int i = 0; i <= 64; ++i) {
          // Sixty-four steps of 4 reach from 0 to 256, so the photograph's samples stay between
          // the first and the last level.
          levels.push_back(f32(i * 4));
          // Float values stay unrounded: level 64, at i = 16, gets about 135.79.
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
